#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// A read-only client of the Planning Center Services API (version 2, JSON:API replies).
namespace qiv::pco {

struct Named
{
    QString id;
    QString name;
};

struct Plan
{
    QString id;
    QString title;
    QString dates;
    QString sortDate;
};

struct Item
{
    QString id;
    QString title;
    QString itemType;
    QString description;
    qint32 sequence = 0;
    qint32 length = 0; // seconds
    QString songId;
    QString arrangementId;
};

// Replies larger than this are abandoned as unreadable.
inline constexpr qint64 maxReplyBytes = 16 * 1024 * 1024;
// A plan's items are asked for 100 to a page; an answer with more than this is refused.
inline constexpr qsizetype maxPlanItems = 1000;

// The top-level "data" array; *ok only when the body is a JSON object whose "data" is an array.
QJsonArray dataArray(const QByteArray &body, bool *ok);
QList<Named> parseServiceTypes(const QByteArray &body, bool *ok);
QList<Plan> parsePlans(const QByteArray &body, bool *ok);
QList<Item> parseItems(const QByteArray &body, bool *ok);
// "data" → "attributes" → "lyrics", or empty.
QString parseLyrics(const QByteArray &body);
// "dates — title", the one that is set, or "Plan <id>".
QString planLabel(const Plan &plan);
// True for an id that may stand in a request path: letters, digits, "-" and "_".
bool isPlainId(const QString &id);

class Client : public QObject
{
    Q_OBJECT
public:
    using Failed = std::function<void(const QString &)>;

    explicit Client(QObject *parent = nullptr);

    void serviceTypes(std::function<void(QList<Named>)> done, Failed failed);
    void plans(const QString &serviceTypeId, std::function<void(QList<Plan>)> done, Failed failed);
    void items(const QString &serviceTypeId, const QString &planId,
               std::function<void(QList<Item>)> done, Failed failed);
    // Lyrics by item id, fetched one song after another; songs that fail are left out.
    void fetchLyrics(QList<Item> items, std::function<void(QHash<QString, QString>)> done);

    // The transfer time-out of each request (15 s unless changed).
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

Q_SIGNALS:
    // A request with the stored OAuth token was refused with 401 and the tokens were removed.
    void signedOut();

private:
    using Query = QList<QPair<QString, QString>>;

    void get(const QString &path, const Query &query, std::function<void(const QByteArray &)> onBody,
             Failed onError);
    struct LyricsFetch;
    // One step of the lyrics fetch: sends the next song's request, or ends the fetch.
    void nextLyrics(const std::shared_ptr<LyricsFetch> &fetch);
    QString unreadable() const;

    QNetworkAccessManager *m_network = nullptr;
    int m_transferTimeoutMs = 15000;
};

} // namespace qiv::pco
