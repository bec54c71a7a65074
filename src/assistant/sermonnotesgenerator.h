#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qiv {

// Writes sermon notes from the transcript of a recorded sermon: through the
// gateway while signed in (one repeat after no answer or a 5xx), otherwise
// straight to the Messages API with the user's own key.
class SermonNotesGenerator : public QObject
{
    Q_OBJECT
public:
    enum class Failure { None, TooShort, SignedOut, NoNetwork, ServerError, Refused };

    struct Result
    {
        std::optional<QString> notes;
        Failure failure = Failure::None;
    };

    explicit SermonNotesGenerator(QObject *parent);

    bool canGenerate() const;
    // done runs once: at once for TooShort and a missing key, else when the answer comes.
    void generate(const QString &transcript, const QString &title, std::function<void(Result)> done);

    static QString failureName(Failure failure);
    // The result of a final answer (status, network error, body), its failure logged.
    static Result readFinalReply(int status, int networkError, const QByteArray &body);
    // The system prompt the title is appended to.
    static QString notesPrompt();

    std::function<QString()> keySource;
    int timeoutMs = 60000;

private:
    static void logFailure(Failure failure, int status, int networkError);

    QNetworkAccessManager *m_network;
};

} // namespace qiv
