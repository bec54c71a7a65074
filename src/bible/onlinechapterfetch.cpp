#include "bible/onlinechapterfetch.h"

#include "bible/bibleservice.h"
#include "bible/canonicalbooks.h"
#include "cloud/gatewayclient.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace qiv {

namespace {

void post(QObject *context, const std::function<void()> &done)
{
    if (done)
        QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
}

} // namespace

void fetchOnlineChapter(BibleService *bible, const QString &translationId, const QString &book,
                        int chapter, QObject *context, std::function<void()> done)
{
    if (!bible || !context || book.isEmpty() || !bible->onlineIds.contains(translationId)
        || bible->hasChapter(translationId, book, chapter))
        return;
    bible->clearChapterUnavailable(translationId, book, chapter);
    if (bible->loadCachedChapter(translationId, book, chapter)) {
        post(context, done);
        return;
    }
    const OnlineTranslation entry = bible->onlineEntries.value(translationId);
    const bool esv = entry.source == QLatin1String("esv");
    const QString code = bookCode(book);
    if (!esv && code.isEmpty()) {
        bible->markChapterUnavailable(translationId, book, chapter);
        post(context, done);
        return;
    }
    const QPointer<QObject> guard(context);
    auto arrived = [guard, bible, translationId, book, chapter, done](const QStringList &verses) {
        if (!guard)
            return;
        if (verses.isEmpty())
            bible->markChapterUnavailable(translationId, book, chapter);
        else
            bible->storeCachedChapter(translationId, book, chapter, verses);
        if (done)
            done();
    };
    GatewayClient *gateway = GatewayClient::instance();
    if (esv)
        gateway->esvPassage(QStringLiteral("%1 %2").arg(book).arg(chapter), arrived);
    else
        gateway->biblePassage(entry.remoteId, QStringLiteral("%1.%2").arg(code).arg(chapter),
                              entry.key, arrived);
}

} // namespace qiv
