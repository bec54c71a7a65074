#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

namespace qiv {

// A song named by the AI model; empty title, empty artist and 0 for none.
struct SongIdentification
{
    QString title;
    QString artist;
    double confidence = 0;
};

// "prefs/anthropicKey", unsealed and trimmed.
QString anthropicKeySetting();

// The title, artist and confidence of a model's text answer (fences allowed).
SongIdentification parseSongIdentification(const QString &text);

// Asks the Anthropic Messages API which song a sung transcript belongs to.
class OnlineSongIdentifier : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const SongIdentification &)>;

    explicit OnlineSongIdentifier(QObject *parent = nullptr);

    bool isAvailable() const;
    // done runs exactly once: at once when there is nothing to ask, else on the GUI thread.
    void identify(const QString &transcript, Done done);

    static QByteArray requestBody(const QString &transcript);
    static SongIdentification replyText(const QByteArray &reply);

private:
    QNetworkAccessManager *m_network;
};

} // namespace qiv
