#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace qiv {

// Streaming decoder for raw DEFLATE data (no zlib or gzip wrapper). Input is
// pulled from a source, output goes to a sink in chunks while a 32 KiB window is
// kept for back references, so memory stays small whatever the output size.
class RawInflater
{
public:
    enum class Status {
        Done, // the final block ended
        BadData, // not a valid DEFLATE stream
        InputEnded, // the input ran out before the final block ended
        OutputLimit, // the output would pass the limit
        ReadFailed, // the source reported an error
        WriteFailed, // the sink refused data
    };

    // Fills `buffer` with up to `capacity` bytes; 0 at the end, -1 on error.
    using Source = std::function<qint64(char *buffer, qint64 capacity)>;
    // Takes the next piece of output; false stops decoding.
    using Sink = std::function<bool(const char *data, qsizetype size)>;

    RawInflater(Source source, Sink sink, quint64 outputLimit);
    RawInflater(QByteArrayView input, Sink sink, quint64 outputLimit);
    ~RawInflater();

    Status run();

    quint64 produced() const;
    // Input bytes up to the end of the final block.
    quint64 consumed() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qiv
