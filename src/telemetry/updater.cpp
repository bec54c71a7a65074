/*
 * Fetches an appcast feed and compares its versions with the running one. start has to store the
 * feed address before check, which sends at most one request at a time. When the reply ends,
 * finished turns it into an outcome: parseAppcast yields the items, compareVersions finds the
 * highest, and report chooses between the callback and the log. The pointer to the running reply
 * ties these together: check reads it to avoid a second request, finished clears it, and the
 * destructor uses it to cancel.
 */
#include "telemetry/updater.h"

#include "cloud/serviceorigins.h"
#include "model/programversion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace qiv {

namespace {

const QString kSparkleNs = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

} // namespace

// Walks the XML once and appends each item at its end tag, so a feed that breaks off later returns
// false with the earlier items already in the list. error may be null.
bool parseAppcast(const QByteArray &feed, QList<AppcastItem> *items, QString *error)
{
    QXmlStreamReader xml(feed);
    bool sawChannel = false;
    AppcastItem item;
    bool inItem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            const bool sparkle = xml.namespaceUri() == kSparkleNs;
            if (name == QLatin1String("channel") || name == QLatin1String("rss")) {
                sawChannel = true;
            } else if (name == QLatin1String("item")) {
                inItem = true;
                item = AppcastItem();
            } else if (inItem && name == QLatin1String("enclosure")) {
                // Attributes fill only what is still empty, while the elements below overwrite.
                // With version 5 on the enclosure and 6 in a sparkle:version element the result is
                // 6, whichever comes first.
                const QXmlStreamAttributes attributes = xml.attributes();
                if (item.version.isEmpty())
                    item.version = attributes.value(kSparkleNs, QStringLiteral("version")).toString();
                if (item.shortVersion.isEmpty())
                    item.shortVersion = attributes.value(kSparkleNs, QStringLiteral("shortVersionString"))
                                                .toString();
                if (item.download.isEmpty())
                    item.download = QUrl(attributes.value(QStringLiteral("url")).toString());
            } else if (inItem && sparkle && name == QLatin1String("version")) {
                // readElementText leaves the reader on the end tag, so the loop goes on behind the
                // element. A child element inside it raises an XML error, which fails the whole
                // feed.
                item.version = xml.readElementText().trimmed();
            } else if (inItem && sparkle && name == QLatin1String("shortVersionString")) {
                item.shortVersion = xml.readElementText().trimmed();
            } else if (inItem && sparkle && name == QLatin1String("releaseNotesLink")) {
                item.releaseNotes = QUrl(xml.readElementText().trimmed());
            } else if (inItem && !sparkle && name == QLatin1String("title")) {
                item.title = xml.readElementText().trimmed();
            } else if (inItem && !sparkle && name == QLatin1String("link")) {
                item.download = QUrl(xml.readElementText().trimmed());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            inItem = false;
            // Without a version there is nothing to compare, so the item is dropped.
            if (!item.version.isEmpty())
                items->append(item);
        }
    }
    // Well-formed XML with neither rss nor channel is refused too; otherwise some unrelated page
    // would pass for a feed without updates.
    if (xml.hasError() || !sawChannel) {
        if (error)
            *error = QStringLiteral("the update feed could not be read");
        return false;
    }
    return true;
}

int compareVersions(const QString &a, const QString &b)
{
    // For "3.2" and "3.10" the second parts decide: 2 < 10 gives -1. A part that is not a whole
    // number counts as 0.
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const qlonglong x = i < left.size() ? left[i].trimmed().toLongLong() : 0;
        const qlonglong y = i < right.size() ? right[i].trimmed().toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString updaterLanguage(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("zh-Hans"))
        return QStringLiteral("zh_CN");
    if (uiLanguage == QLatin1String("zh-Hant"))
        return QStringLiteral("zh_TW");
    return uiLanguage;
}

FeedUpdater::FeedUpdater(QString language, Reporter reporter)
    : m_language(std::move(language))
    , m_reporter(std::move(reporter))
{ }

FeedUpdater::~FeedUpdater()
{
    if (m_reply) {
        // Disconnecting comes first because abort emits finished at once, which would call back
        // into an object being destroyed.
        m_reply->disconnect();
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FeedUpdater::start(const QString &feedUrl)
{
    m_feed = QUrl(feedUrl);
}

void FeedUpdater::check(bool withInterface)
{
    // Comes before every early return, so the interface sees Checking even when the check joins a
    // running one or fails right away.
    if (withInterface)
        report({UpdateOutcome::Checking, {}, {}}, true);
    if (m_reply) {
        // One check at a time; the running one answers with the sheet when asked.
        m_replyWithInterface = m_replyWithInterface || withInterface;
        return;
    }
    if (!isSafeServiceUrl(m_feed)) {
        report({UpdateOutcome::Failed, {}, QStringLiteral("the update feed address is not https")},
               withInterface);
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_feed);
    // When the time-out strikes, Qt aborts the request and finished sees it as a cancelled
    // operation.
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The request names the language and nothing that identifies the user.
    request.setRawHeader("Accept-Language", updaterLanguage(m_language).toLatin1());
    m_reply = m_network->get(request);
    m_replyWithInterface = withInterface;
    // The flag is read when the reply ends, not here: a check begun quietly and joined by one with
    // the interface reports with the interface.
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply,
                     [this, reply = m_reply] { finished(reply, m_replyWithInterface); });
}

void FeedUpdater::finished(QNetworkReply *reply, bool withInterface)
{
    // Cleared before the report, so the reporter may start another check from inside its callback.
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    UpdateOutcome outcome;
    outcome.kind = UpdateOutcome::Failed;
    // Status 0 means no HTTP answer arrived. The status is tested ahead of the general error
    // because a 404 sets both, and the number makes the better reason.
    if (reply->error() == QNetworkReply::OperationCanceledError && status == 0) {
        outcome.reason = QStringLiteral("the update server did not answer in time");
    } else if (status != 0 && (status < 200 || status > 299)) {
        outcome.reason = QStringLiteral("the update server answered HTTP %1").arg(status);
    } else if (reply->error() != QNetworkReply::NoError) {
        outcome.reason = QStringLiteral("no connection to the update server (%1)")
                                 .arg(reply->errorString());
    } else {
        QList<AppcastItem> items;
        if (parseAppcast(reply->readAll(), &items, &outcome.reason)) {
            // Points into items, so the winner is copied into the outcome while the list still
            // lives. Among equal versions the first in the feed stays.
            const AppcastItem *newest = nullptr;
            for (const AppcastItem &item : items) {
                if (!newest || compareVersions(item.version, newest->version) > 0)
                    newest = &item;
            }
            if (newest && compareVersions(newest->version, programVersion()) > 0) {
                outcome.kind = UpdateOutcome::Newer;
                outcome.item = *newest;
                // The version is still reported as newer, but with an empty download address.
                if (outcome.item.download.scheme() != QLatin1String("https"))
                    outcome.item.download.clear();
            } else {
                outcome.kind = UpdateOutcome::UpToDate;
            }
        }
    }
    report(outcome, withInterface);
}

void FeedUpdater::report(const UpdateOutcome &outcome, bool withInterface)
{
    if (!withInterface && outcome.kind != UpdateOutcome::Newer) {
        if (outcome.kind == UpdateOutcome::UpToDate)
            qInfo("update: version %s is up to date", qPrintable(programVersion()));
        else if (outcome.kind == UpdateOutcome::Failed)
            qInfo("update: couldn't check for updates: %s", qPrintable(outcome.reason));
        return;
    }
    if (m_reporter)
        m_reporter(outcome, withInterface);
}

std::unique_ptr<Updater> makeUpdater(const QString &language, FeedUpdater::Reporter reporter)
{
    return std::make_unique<FeedUpdater>(language, std::move(reporter));
}

} // namespace qiv
