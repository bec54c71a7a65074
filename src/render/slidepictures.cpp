#include "render/slidepictures.h"

#include "model/mediasource.h"
#include "model/themestorejson.h"
#include "render/changedregion.h"
#include "render/mappedimage.h"
#include "render/sliderenderer.h"
#include "render/songfooter.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace qiv {

namespace {

// A file's modification time, so that a picture replaced on disk is painted again.
void addFileStamp(QCryptographicHash &hash, const QString &source)
{
    const QString path = localPathFromSource(source.trimmed());
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    addHashPart(hash, path + u'@'
                          + QString::number(info.exists() ? info.lastModified().toMSecsSinceEpoch()
                                                          : -1));
}

void addObjectFiles(QCryptographicHash &hash, const QList<ThemeObject> &objects)
{
    for (const ThemeObject &object : objects) {
        if (object.kind == ThemeObjectKind::image && object.imagePath != QLatin1String("{{image}}"))
            addFileStamp(hash, object.imagePath);
    }
}

qint64 pictureCost(const QImage &image)
{
    return image.sizeInBytes() / 1024 + 1;
}

} // namespace

void addHashPart(QCryptographicHash &hash, const QString &text)
{
    hash.addData(text.toUtf8());
    hash.addData(QByteArrayView("\x1f", 1));
}

void addSlidePictureParts(QCryptographicHash &hash, const Slide &slide, bool footer)
{
    addHashPart(hash, QString::number(int(slide.kind)));
    addHashPart(hash, slide.lines.join(u'\n'));
    addHashPart(hash, slide.sectionLabel);
    addHashPart(hash, slide.reference);
    addHashPart(hash, slide.translation);
    addHashPart(hash, slide.verses.join(u'\n'));
    addHashPart(hash, slide.source);
    addHashPart(hash, QString::number(int(slide.fit)));
    if (footer)
        addHashPart(hash, slide.creditLine);
    addHashPart(hash, slide.layout);
    for (auto it = slide.fields.cbegin(); it != slide.fields.cend(); ++it) {
        addHashPart(hash, it.key());
        addHashPart(hash, it.value());
    }
    // The song footer is drawn only on the displayed copy of a song slide; stored slides
    // never set it, so their keys are unchanged.
    if (footer && slide.showSongFooter)
        addHashPart(hash, QStringLiteral("songFooter"));
}

QByteArray themeFileStamps(const Theme &theme)
{
    QCryptographicHash files(QCryptographicHash::Sha1);
    addFileStamp(files, theme.backgroundImagePath);
    addObjectFiles(files, theme.objects);
    for (const ThemeLayout &layout : theme.slides)
        addObjectFiles(files, layout.objects);
    return files.result();
}

QByteArray themePictureBytes(const Theme &theme)
{
    return QJsonDocument(themeToJson(theme)).toJson(QJsonDocument::Compact) + '\x1e'
           + themeFileStamps(theme);
}

QByteArray slidePictureKey(const Slide &slide, const QByteArray &themeBytes,
                           SlidePictureMode mode, const QSize &size, bool onBlack)
{
    // Without a licence number the footer paints nothing, credit line or not.
    const QString licence = slide.kind == SlideKind::text && slide.showSongFooter
                                    ? ccliLicenceNumber()
                                    : QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addSlidePictureParts(hash, slide, !licence.isEmpty());
    hash.addData(themeBytes);
    addHashPart(hash, mode == SlidePictureMode::preview ? QStringLiteral("preview")
                                                     : QStringLiteral("output"));
    addHashPart(hash, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    addHashPart(hash, onBlack ? QStringLiteral("black") : QStringLiteral("clear"));
    if (!licence.isEmpty())
        addHashPart(hash, licence);
    if (mode == SlidePictureMode::preview)
        addFileStamp(hash, slide.source);
    addFileStamp(hash, slide.fields.value(QStringLiteral("image")));
    return hash.result();
}

QByteArray slidePictureKey(const SlidePictureSpec &spec)
{
    return slidePictureKey(spec.slide, themePictureBytes(spec.theme), spec.mode, spec.size,
                           spec.onBlack);
}

QByteArray composedPictureKey(const QByteArray &pictureKey, const QSize &size, const QColor &fill)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(pictureKey);
    addHashPart(hash, QStringLiteral("composed %1x%2 %3 %4")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(fill.isValid() ? 1 : 0)
                              .arg(fill.rgba(), 8, 16, QLatin1Char('0')));
    return hash.result();
}

QImage composeSlidePicture(const QImage &picture, const QSize &size, const QColor &fill)
{
    QImage image = mappedImage(size, fill.alpha() == 255 ? QImage::Format_RGB32
                                                         : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(fill);
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(image.rect(), picture);
    }
    return image;
}

QImage paintSlidePicture(const SlidePictureSpec &spec)
{
    QImage image = mappedImage(spec.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(spec.onBlack ? QColor(Qt::black) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(double(spec.size.width()) / SlideRenderer::canvasWidth,
                  double(spec.size.height()) / SlideRenderer::canvasHeight);
    SlideRenderer::paint(painter, spec.slide, spec.theme, spec.mode == SlidePictureMode::preview,
                         -1);
    return image;
}

// One picture queued for a worker or being painted.
struct PictureJob
{
    SlidePictureSpec spec;
    quint64 order = 0; // the newest request is painted first
    bool ahead = true; // asked for ahead of need only: painted after the others
    bool started = false;
    QList<SlidePictureClient *> clients;
};

struct SlidePictures::Private
{
    std::mutex mutex;
    std::condition_variable queued;
    std::condition_variable finished;
    QCache<QByteArray, QImage> cache{costLimitKiB};
    QHash<QByteArray, PictureJob> jobs;
    std::vector<std::unique_ptr<QThread>> workers;
    quint64 nextOrder = 0;
    quint64 painted = 0;
    bool stopping = false;
    // Where two finished pictures differ, by pairKey; the pairs being compared.
    QCache<QByteArray, QRegion> regions{64};
    QSet<QByteArray> comparing;
    QThreadPool comparer;

    static QByteArray pairKey(const QByteArray &from, const QByteArray &to)
    {
        // Either order: a difference is the same both ways.
        return from < to ? from + '\x1d' + to : to + '\x1d' + from;
    }

    // On the comparer: waits (a while at most) for both pictures to be finished, then finds
    // and keeps where they differ.
    void compare(const QByteArray &from, const QByteArray &to)
    {
        const QByteArray key = pairKey(from, to);
        std::unique_lock lock(mutex);
        finished.wait_for(lock, std::chrono::seconds(5), [&] {
            return stopping || (!jobs.contains(from) && !jobs.contains(to));
        });
        const QImage *a = cache.object(from);
        const QImage *b = cache.object(to);
        if (stopping || !a || !b) {
            comparing.remove(key);
            return;
        }
        const QImage before = *a;
        const QImage after = *b;
        lock.unlock();
        const QRegion region = qiv::changedRegion(before, after);
        lock.lock();
        regions.insert(key, new QRegion(region));
        comparing.remove(key);
    }

    // Under the lock: a queued job whose clients all left is dropped.
    void leave(SlidePictureClient *client, const QByteArray &key)
    {
        const auto it = jobs.find(key);
        if (it == jobs.end())
            return;
        it->clients.removeAll(client);
        if (!it->clients.isEmpty() || it->started)
            return;
        const QByteArray picture = it->spec.pictureKey;
        jobs.erase(it);
        // The picture it was to scale, unless someone else waits for that.
        const auto scaled = jobs.find(picture);
        if (picture.isEmpty() || scaled == jobs.end() || scaled->started
            || !scaled->clients.isEmpty())
            return;
        if (std::none_of(jobs.cbegin(), jobs.cend(),
                         [&](const PictureJob &job) { return job.spec.pictureKey == picture; }))
            jobs.erase(scaled);
    }

    void startWorkers()
    {
        if (!workers.empty() || stopping)
            return;
        for (int i = 0; i < workerCount; ++i) {
            workers.emplace_back(QThread::create([this] { work(); }));
            workers.back()->setObjectName(QStringLiteral("qiv-render-%1").arg(i + 1));
            workers.back()->start();
        }
        qAddPostRoutine([] { SlidePictures::shared().d->stop(); });
    }

    void stop()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            for (auto it = jobs.begin(); it != jobs.end();) {
                if (it->started)
                    ++it;
                else
                    it = jobs.erase(it);
            }
        }
        queued.notify_all();
        finished.notify_all();
        for (const auto &worker : workers)
            worker->wait();
        workers.clear();
        comparer.waitForDone();
    }

    // Under the lock, once a picture is painted: kept, and its waiting clients told.
    void finish(const QByteArray &key, const QImage &image, bool composed)
    {
        if (!composed)
            ++painted;
        if (!image.isNull())
            cache.insert(key, new QImage(image), pictureCost(image));
        const PictureJob job = jobs.take(key);
        for (SlidePictureClient *client : job.clients) {
            QMetaObject::invokeMethod(
                    client->m_receiver.get(),
                    [client, key, image] { client->finished(key, image); },
                    Qt::QueuedConnection);
        }
        finished.notify_all();
        // A composition waiting for this picture can start.
        queued.notify_all();
    }

    // Under the lock: a composition waits until the picture it scales is painted.
    bool runnable(const PictureJob &job) const
    {
        return !job.started
               && (!composes(job.spec) || !jobs.contains(job.spec.pictureKey));
    }

    static bool composes(const SlidePictureSpec &spec) { return !spec.composedSize.isEmpty(); }

    static SlidePictureSpec uncomposed(SlidePictureSpec spec)
    {
        spec.composedSize = QSize();
        spec.composedFill = QColor();
        spec.pictureKey.clear();
        return spec;
    }

    // Under the lock, for a composition that is not finished: the picture it scales is
    // painted first, by a job of its own that any view asking for it shares.
    void queuePicture(const PictureJob &composition)
    {
        const QByteArray &key = composition.spec.pictureKey;
        if (cache.contains(key))
            return;
        PictureJob &job = jobs[key];
        if (!job.started) {
            if (job.clients.isEmpty())
                job.spec = uncomposed(composition.spec);
            job.order = std::max(job.order, composition.order);
            job.ahead = job.ahead && composition.ahead;
        }
    }

    // Unlocked: paints the picture of `spec`; a composition takes the picture it scales from
    // the store, or paints and stores it.
    QImage paint(std::unique_lock<std::mutex> &lock, const SlidePictureSpec &spec)
    {
        lock.unlock();
        if (!composes(spec)) {
            QImage image = paintSlidePicture(spec);
            lock.lock();
            return image;
        }
        lock.lock();
        QImage picture;
        if (const QImage *found = cache.object(spec.pictureKey))
            picture = *found;
        lock.unlock();
        if (picture.isNull()) {
            picture = paintSlidePicture(uncomposed(spec));
            lock.lock();
            ++painted;
            if (!picture.isNull() && !cache.contains(spec.pictureKey))
                cache.insert(spec.pictureKey, new QImage(picture), pictureCost(picture));
            lock.unlock();
        }
        QImage image = composeSlidePicture(picture, spec.composedSize, spec.composedFill);
        lock.lock();
        return image;
    }

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            queued.wait(lock, [this] {
                return stopping
                       || std::any_of(jobs.cbegin(), jobs.cend(),
                                      [this](const PictureJob &job) { return runnable(job); });
            });
            if (stopping)
                return;
            auto newest = jobs.end();
            for (auto it = jobs.begin(); it != jobs.end(); ++it) {
                if (!runnable(*it))
                    continue;
                if (newest == jobs.end() || (newest->ahead && !it->ahead)
                    || (newest->ahead == it->ahead && it->order > newest->order))
                    newest = it;
            }
            newest->started = true;
            const QByteArray key = newest.key();
            const SlidePictureSpec spec = newest->spec;
            const QImage image = paint(lock, spec);
            finish(key, image, composes(spec));
        }
    }
};

SlidePictures::SlidePictures()
    : d(std::make_unique<Private>())
{
    d->comparer.setMaxThreadCount(1);
    d->comparer.setObjectName(QStringLiteral("qiv-render-compare"));
}

SlidePictures::~SlidePictures()
{
    d->stop();
}

SlidePictures &SlidePictures::shared()
{
    static SlidePictures pictures;
    return pictures;
}

QImage SlidePictures::find(const QByteArray &key)
{
    const std::lock_guard lock(d->mutex);
    if (const QImage *image = d->cache.object(key))
        return *image;
    return {};
}

QImage SlidePictures::picture(const QByteArray &key, const SlidePictureSpec &spec)
{
    std::unique_lock lock(d->mutex);
    for (;;) {
        if (const QImage *image = d->cache.object(key))
            return *image;
        const auto it = d->jobs.find(key);
        if (it == d->jobs.end() || !it->started)
            break;
        d->finished.wait(lock, [&] { return !d->jobs.contains(key); });
        // Finished; a picture too large to keep is painted here below.
        if (const QImage *image = d->cache.object(key))
            return *image;
        if (!d->jobs.contains(key))
            break;
    }
    if (Private::composes(spec)) {
        // The picture it scales first, waited for or painted here as any other.
        lock.unlock();
        const QImage picture = this->picture(spec.pictureKey, Private::uncomposed(spec));
        lock.lock();
        if (const QImage *image = d->cache.object(key))
            return *image;
        if (const auto it = d->jobs.find(key); it != d->jobs.end() && it->started)
            d->finished.wait(lock, [&] { return !d->jobs.contains(key); });
        if (const QImage *image = d->cache.object(key))
            return *image;
        d->jobs[key].started = true;
        lock.unlock();
        const QImage image = composeSlidePicture(picture, spec.composedSize, spec.composedFill);
        lock.lock();
        d->finish(key, image, true);
        return image;
    }
    d->jobs[key].started = true;
    lock.unlock();
    const QImage image = paintSlidePicture(spec);
    lock.lock();
    d->finish(key, image, false);
    return image;
}

bool SlidePictures::isPending(const QByteArray &key)
{
    const std::lock_guard lock(d->mutex);
    return d->jobs.contains(key);
}

quint64 SlidePictures::paintedCount()
{
    const std::lock_guard lock(d->mutex);
    return d->painted;
}

void SlidePictures::clear()
{
    const std::lock_guard lock(d->mutex);
    d->cache.clear();
}

void SlidePictures::compareLater(const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty() || to.isEmpty() || from == to)
        return;
    const QByteArray key = Private::pairKey(from, to);
    {
        const std::lock_guard lock(d->mutex);
        if (d->stopping || d->regions.contains(key) || d->comparing.contains(key))
            return;
        d->comparing.insert(key);
    }
    d->comparer.start([this, from, to] { d->compare(from, to); });
}

std::optional<QRegion> SlidePictures::changedRegion(const QByteArray &from, const QByteArray &to)
{
    const std::lock_guard lock(d->mutex);
    if (from == to)
        return QRegion();
    if (const QRegion *region = d->regions.object(Private::pairKey(from, to)))
        return *region;
    return std::nullopt;
}

SlidePictureClient::SlidePictureClient(std::function<void()> ready)
    : m_ready(std::move(ready))
    , m_receiver(std::make_unique<QObject>())
{
}

SlidePictureClient::~SlidePictureClient()
{
    cancel();
}

QImage SlidePictureClient::request(const QByteArray &key, const SlidePictureSpec &spec,
                                   bool ahead)
{
    SlidePictures::Private &d = *SlidePictures::shared().d;
    if (key == m_finishedKey && !m_finished.isNull())
        return m_finished;
    const std::lock_guard lock(d.mutex);
    if (const QImage *image = d.cache.object(key)) {
        if (!m_waiting.isEmpty())
            d.leave(this, m_waiting);
        m_waiting.clear();
        return *image;
    }
    if (m_waiting == key)
        return {};
    if (!m_waiting.isEmpty())
        d.leave(this, m_waiting);
    m_waiting = key;
    PictureJob &job = d.jobs[key];
    if (!job.started) {
        if (job.clients.isEmpty())
            job.spec = spec;
        job.order = ++d.nextOrder;
        job.ahead = job.ahead && ahead;
    }
    job.clients.append(this);
    if (!job.started && SlidePictures::Private::composes(job.spec)) {
        // A copy: queuing the picture it scales may move the jobs.
        const PictureJob composition = job;
        d.queuePicture(composition);
    }
    d.startWorkers();
    d.queued.notify_one();
    return {};
}

void SlidePictureClient::cancel()
{
    if (m_waiting.isEmpty())
        return;
    SlidePictures::Private &d = *SlidePictures::shared().d;
    const std::lock_guard lock(d.mutex);
    d.leave(this, m_waiting);
    m_waiting.clear();
}

QByteArray SlidePictureClient::waitingFor() const
{
    return m_waiting;
}

void SlidePictureClient::finished(const QByteArray &key, const QImage &image)
{
    if (key != m_waiting)
        return;
    m_waiting.clear();
    m_finishedKey = key;
    m_finished = image;
    if (m_ready)
        m_ready();
}

} // namespace qiv
