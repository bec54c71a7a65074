#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qiv {

// Writes a brief sermon outline from a scripture text and an angle, through the
// gateway while signed in, otherwise straight to the Messages API.
class SermonOutlineAssistant : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        std::optional<QString> outline;
        int failure = 0; // 0 ok; 1 signed out or 401/403; 2 no answer; 3 anything else
        QString message; // translated, empty for 0
    };

    explicit SermonOutlineAssistant(QObject *parent);

    void generate(const QString &scripture, const QString &theme, std::function<void(Result)> done);

    static QString outlinePrompt();
    static QString failureMessage(int failure);
    // The result of an answer (status, network error, body), its failure logged.
    static Result readReply(int status, int networkError, const QByteArray &body);

    std::function<QString()> keySource;
    int timeoutMs = 60000;

private:

    QNetworkAccessManager *m_network = nullptr; // made on the first direct request
};

} // namespace qiv
