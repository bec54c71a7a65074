#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace qiv {
class AskQIVGateway;
}

namespace qiv::askqiv {

// The reading of a refusing reply's body.
struct Rejection
{
    int status = 0;
    QString error; // the gateway's error code, at most 80 characters
    QString type; // the Anthropic error type, at most 80 characters
    QString message; // the Anthropic error message, at most 300 characters
    bool anthropicShaped = false; // "error" was an object

    // One line for the log, such as "status 502, no JSON error in the body".
    QString describe() const;
};

struct TransportResult
{
    enum class Kind { Ok, Rejected, NoKey, Offline, TimedOut, Cancelled, NetworkFailed };

    Kind kind = Kind::NetworkFailed;
    int status = 0; // 200 for any 2xx; as received for Rejected; else 0
    QByteArray body; // Ok only
    std::optional<Rejection> rejection; // Rejected only
    bool direct = false; // a refusal straight from the Messages API (own-key route)
};

// Carries one request body of the slide assistant to the Messages API and back.
class Transport
{
public:
    virtual ~Transport() = default;
    // Starts one request, replacing any in flight; done is called at most once.
    virtual void send(const QByteArray &body, const QString &draftId,
                      std::function<void(TransportResult)> done) = 0;
    // Drops the request in flight; its done is never called.
    virtual void abort() = 0;
};

// Through the gateway while the user is signed in to the maker's account,
// otherwise straight to the Messages API with the user's own key.
class LiveTransport : public QObject, public Transport
{
    Q_OBJECT
public:
    explicit LiveTransport(AskQIVGateway *gateway = nullptr, QObject *parent = nullptr);

    void send(const QByteArray &body, const QString &draftId,
              std::function<void(TransportResult)> done) override;
    void abort() override;

    static bool canSend(AskQIVGateway *gateway = nullptr);
    // "prefs/anthropicKey", unsealed and trimmed; empty when unset.
    static QString readAnthropicKey();
    static QByteArray withFallbacks(const QByteArray &body);
    static void logRejection(const Rejection &rejection, const QString &route);
    static Rejection readRejection(int status, const QByteArray &body);
    static TransportResult classifyReply(int status, int networkError, const QByteArray &body);

    std::function<QString()> apiKey;
    std::function<void(const Rejection &, const QString &)> onRejection;

    // The transfer time-out of both routes; tests shorten it.
    int timeoutMs = 120000;

private:
    AskQIVGateway *m_gateway;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_inFlight;
};

} // namespace qiv::askqiv
