// Feeds hostile bytes to the phone remote's HTTP head parser and checks what it
// claims about a complete head.
#include "remote/minihttp.h"

#include <cstdlib>

using namespace qiv::minihttp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Limits limits;
    const QByteArray buffer(reinterpret_cast<const char *>(data), qsizetype(size));
    // The cut lets the parser see one byte more than a head may have, enough to notice a head that
    // is too long without copying the rest of a large input.
    const ParseResult result = parseHead(buffer.left(limits.maxHeaderBytes + 1), limits);
    switch (result.kind) {
    case ParseResult::Incomplete:
        if (buffer.size() > limits.maxHeaderBytes + 1)
            std::abort();
        break;
    case ParseResult::Error:
        switch (result.status) {
        // These are the statuses the parser may refuse with. A new one in the parser has to be
        // listed here too, or the target aborts on it.
        case 400: case 413: case 414: case 431: case 505:
            break;
        default:
            std::abort();
        }
        break;
    case ParseResult::Complete: {
        const Request &request = result.request;
        // The head's length counts its closing line feed. The range is tested first, so a length
        // of 0 aborts before it could make at() look up index -1.
        if (result.headLength <= 0 || result.headLength > limits.maxHeaderBytes
            || buffer.at(result.headLength - 1) != '\n')
            std::abort();
        if (request.contentLength < 0 || request.contentLength > limits.maxBodyBytes)
            std::abort();
        if (!isToken(request.method) || request.target.size() > limits.maxTargetBytes)
            std::abort();
        if (request.version != "HTTP/1.1" && request.version != "HTTP/1.0")
            std::abort();
        if (request.headers.size() > limits.maxHeaderCount)
            std::abort();
        for (const auto &header : request.headers) {
            if (!isToken(header.first) || header.first != header.first.toLower())
                std::abort();
        }
        (void)serializeResponse(Response(), request.version, true, 15, request.method == "HEAD");
        break;
    }
    }
    return 0;
}
