#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace qiv {

// The one update check of the program, behind a small interface so another
// back-end (or none) can stand in.
class Updater
{
public:
    virtual ~Updater() = default;
    // Where the appcast feed is.
    virtual void start(const QString &feedUrl) = 0;
    // Checks for a newer version, with the sheet (true) or quietly (false).
    virtual void check(bool withInterface) = 0;
};

struct AppcastItem
{
    QString version; // "sparkle:version" of the item or its enclosure
    QString shortVersion;
    QString title;
    QUrl releaseNotes;
    QUrl download; // the item's link, else the enclosure's address
};

struct UpdateOutcome
{
    enum Kind { Checking, Newer, UpToDate, Failed };
    Kind kind = Checking;
    AppcastItem item; // the newest item, for Newer
    QString reason; // the plain reason, for Failed
};

// The items of an appcast feed; false with the reason for a feed that cannot be read.
bool parseAppcast(const QByteArray &feed, QList<AppcastItem> *items, QString *error);
// Dotted versions compared number by number ("3.0.10" > "3.0.9"; a missing part is 0).
int compareVersions(const QString &a, const QString &b);
// The interface language as the feed expects it: zh-Hans as zh_CN, zh-Hant as zh_TW.
QString updaterLanguage(const QString &uiLanguage);

// Reads the appcast over Qt Network and compares with the running version. It
// never downloads or installs. Outcomes go to the reporter; a quiet check
// reports only a newer version and logs the rest as one "update:" line.
class FeedUpdater : public Updater
{
public:
    using Reporter = std::function<void(const UpdateOutcome &, bool withInterface)>;

    FeedUpdater(QString language, Reporter reporter);
    ~FeedUpdater() override;

    void start(const QString &feedUrl) override;
    void check(bool withInterface) override;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    QString language() const { return m_language; }

private:
    void finished(QNetworkReply *reply, bool withInterface);
    void report(const UpdateOutcome &outcome, bool withInterface);

    QString m_language;
    Reporter m_reporter;
    QUrl m_feed;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply *m_reply = nullptr;
    bool m_replyWithInterface = false;
    int m_timeoutMs = 15000;
};

// The program's updater; language is the interface language in effect.
std::unique_ptr<Updater> makeUpdater(const QString &language, FeedUpdater::Reporter reporter);

} // namespace qiv
