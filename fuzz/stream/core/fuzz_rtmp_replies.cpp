// Feeds hostile RTMP servers to the pre-stream probe. The first byte picks the reader:
// 0 AMF0 values, 1 the chunk stream's messages, 2 the connect/createStream/publish
// exchange with the rest as everything the server says.
#include "stream/core/streampreflight.h"

#include "support/fuzzhome.h"

#include <cstdlib>

using namespace qiv;
using namespace qiv::streampreflight;

namespace {

class ScriptedServer : public PreflightSocket
{
public:
    explicit ScriptedServer(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    std::optional<double> connectTo(const QString &, quint16, bool, QString &) override { return 0.0; }
    bool write(const QByteArray &, QString &) override { return true; }
    std::optional<QByteArray> read(int count, QString &error) override
    {
        if (count < 0 || m_at + count > m_bytes.size()) {
            error = QStringLiteral("closed");
            return std::nullopt;
        }
        m_at += count;
        return m_bytes.mid(m_at - count, count);
    }
    void close() override {}

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        (void)decodeAmf0(rest);
        break;
    case 1: {
        ScriptedServer server(rest);
        RtmpMessageReader reader(server);
        QString error;
        // Every message takes at least one byte of the stream, so the loop ends.
        for (int i = 0; i <= rest.size(); ++i) {
            const std::optional<RtmpMessage> message = reader.next(error);
            if (!message)
                break;
            if (message->body.size() > kMaxAnswerBytes)
                std::abort();
            (void)decodeAmf0(message->body);
        }
        break;
    }
    default: {
        ScriptedServer server(rest);
        const PublishAnswer answer
                = rtmpPublishCheck(server, QStringLiteral("rtmp://127.0.0.1/live"), QStringLiteral("key"));
        if (answer.accepted == (answer.failure != StreamFailure::none))
            std::abort();
        // A reply refused says why.
        if (answer.replyRefused && (answer.accepted || answer.error.isEmpty()))
            std::abort();
        break;
    }
    }
    return 0;
}
