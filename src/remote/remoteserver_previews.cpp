// The pictures phones fetch over HTTP: the audience picture, the next slide and media
// thumbnails, each rendered once and kept until what it shows changes.

#include "remote/remoteserver.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "remote/minihttp.h"
#include "remote/remoteaccessstore.h"
#include "remote/remotelog.h"
#include "render/animatedobjects.h"
#include "render/sliderenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace qiv {

namespace {

// Fits the picture inside the preview box without cropping or padding, so a picture of another
// shape comes out smaller than the box on one side.
QImage fitPreview(const QImage &image)
{
    return image.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

// The transform has to be switched on before read(), or a photo that stores its rotation as
// metadata would come out lying on its side. A file that cannot be read gives a null image, which
// thumbnail() tests for.
QImage readOriented(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

minihttp::Response emptyResponse(int status)
{
    minihttp::Response response;
    response.status = status;
    response.contentType = "application/x-empty";
    return response;
}

} // namespace

// An image that cannot be written, such as a null one, leaves the bytes empty. The kept pictures
// use empty to mean "not rendered yet", so such a result is tried again on the next request.
QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return bytes;
}

// The revision is part of the address, so a new revision gives a new address and a phone does not
// show an older picture from its own cache. Revision 7 ends in "?rev=7".
QJsonObject RemoteServer::previewEntry(const QString &path) const
{
    const QString url =
            baseUrl() + path + QStringLiteral("?rev=") + QString::number(m_previewRevision);
    return {{QStringLiteral("url"), url},
            {QStringLiteral("width"), kPreviewWidth},
            {QStringLiteral("height"), kPreviewHeight}};
}

// The current picture is offered even when no cue is live; cueID is then empty and slideIndex 0.
QJsonObject RemoteServer::previewMessage() const
{
    const Cue *cue = m_live->liveCue();
    QJsonObject message{
            {QStringLiteral("type"), QStringLiteral("preview")},
            {QStringLiteral("cueID"), cue ? cue->id : QString()},
            {QStringLiteral("slideIndex"), cue ? m_live->slideIndex() : 0},
            {QStringLiteral("rev"), m_previewRevision},
            {QStringLiteral("current"), previewEntry(QStringLiteral("/preview/current.png"))}};
    // Left out when nothing follows, which is how the phone can tell. The address itself would
    // still answer, with a blank slide.
    if (nextSlide())
        message.insert(QStringLiteral("next"), previewEntry(QStringLiteral("/preview/next.png")));
    return message;
}

std::optional<Slide> RemoteServer::nextSlide() const
{
    // What the phone's next and the Right key put up, also the verse a reading steps on to.
    if (!m_live->liveCue())
        return std::nullopt;
    std::optional<NextStep> ahead = m_live->nextStep();
    // The engine stands a placeholder in for a cue without slides; that is not a next slide.
    if (!ahead || ahead->cue.slides.isEmpty())
        return std::nullopt;
    return std::move(ahead->slide);
}

// What the current and the next picture show, read from the engine on the GUI thread.
struct RemoteServer::PictureParts
{
    Slide slide;
    Theme theme;
    // The objects held in their shown state for the moment in time below. They must be painted
    // with that same time, since their start was worked out from it.
    AnimatedObjects settled;
    qint64 time = 0;
    // The engine clock reading from which the current picture is out of date. The next picture has
    // no such limit.
    qint64 validUntil = 0;
    Slide next;
    Theme nextTheme;
};

namespace {

// Any thread: the renderers share nothing unguarded.
QByteArray paintCurrentPicture(const Slide &slide, const Theme &theme,
                               const AnimatedObjects &settled, qint64 time)
{
    QImage picture = SlideRenderer::renderPreviewImage(slide, theme);
    // Objects are painted on the full render before it is shrunk, so slide and objects are scaled
    // together. The inner block ends the painter before the picture is read again for encoding.
    if (!settled.isEmpty()) {
        QPainter painter(&picture);
        paintAnimatedObjects(painter, QRectF(picture.rect()), settled, time);
    }
    return encodePng(fitPreview(picture));
}

QByteArray paintNextPicture(const Slide &slide, const Theme &theme)
{
    return encodePng(fitPreview(SlideRenderer::renderPreviewImage(slide, theme)));
}

} // namespace

// Clearing the kept pictures is not enough, because a job already running would put old ones back.
// Raising the generation makes takePreparedPictures() refuse its result. Thumbnails are left
// alone, as they are checked against their file.
void RemoteServer::dropPictures()
{
    ++m_pictureGeneration;
    m_currentPng.clear();
    m_currentValidUntil.reset();
    m_nextPng.clear();
}

RemoteServer::PictureParts RemoteServer::pictureParts() const
{
    PictureParts parts;
    const QString screenId = audienceScreenId(m_engine);
    // Without an audience screen the active theme is used, and screenObjectsById() below gets the
    // empty id and leaves out content lower thirds.
    parts.theme = screenId.isEmpty() ? m_engine->themeModel().activeTheme()
                                     : m_engine->themeForScreen(screenId);
    parts.slide = m_live->displayedSlide();
    // That content is drawn as the screen's content lower third below.
    if (!screenId.isEmpty() && m_engine->showsContentLowerThird(screenId))
        parts.slide = Slide();
    parts.time = m_engine->clock();
    const AnimatedObjects objects = screenObjectsById(m_engine, screenId, true, true);
    parts.settled = settledObjectStates(objects, parts.time);
    // The picture holds until the next start or end among the objects. With nothing due it gets
    // the largest time, so it stays until dropPictures().
    const std::optional<qint64> next = objects.nextEventAfter(parts.time);
    parts.validUntil = next ? *next : std::numeric_limits<qint64>::max();
    if (const std::optional<Slide> following = nextSlide())
        parts.next = *following;
    else
        parts.next.kind = SlideKind::blank;
    // The next picture uses the active theme and not the audience screen's own, here as in
    // renderNextPicture(). Keep the two alike, or the picture would depend on which path made it.
    parts.nextTheme = m_engine->themeModel().activeTheme();
    return parts;
}

// Renders at once on the calling thread and reads the engine through pictureParts(). validUntil is
// written without a check, so it must point at a variable.
QByteArray RemoteServer::renderCurrentPicture(qint64 *validUntil)
{
    ++m_renderCount;
    const PictureParts parts = pictureParts();
    *validUntil = parts.validUntil;
    return paintCurrentPicture(parts.slide, parts.theme, parts.settled, parts.time);
}

QByteArray RemoteServer::renderNextPicture()
{
    ++m_renderCount;
    Slide slide;
    if (const std::optional<Slide> next = nextSlide())
        slide = *next;
    else
        slide.kind = SlideKind::blank;
    return paintNextPicture(slide, m_engine->themeModel().activeTheme());
}

// Renders both pictures in the background ahead of the phones' requests. If either is missing,
// both are made anew.
void RemoteServer::preparePictures()
{
    m_picturesAsked = false;
    // A phone that asked first had them made on its request.
    if (!m_currentPng.isEmpty() && !m_nextPng.isEmpty())
        return;
    if (!m_pictureJob) {
        m_pictureJob = std::make_unique<LatestJob<PreparedPictures>>(
                QStringLiteral("qiv-remote-pics"), this, [this] {
                    // Runs when a job is done: the pictures are stored first, so the held requests
                    // that are then resumed find them. Requests are resumed even if the result was
                    // refused as outdated.
                    takePreparedPictures(false);
                    if (m_httpServer)
                        m_httpServer->resumeHeld();
                });
    }
    m_renderCount += 2;
    // The engine is read here, while the captures are built, and the job works on its own copies
    // without touching a member. The generation is taken at the same moment, so a later
    // dropPictures() shows up as a difference.
    m_pictureJob->post([parts = pictureParts(), generation = m_pictureGeneration] {
        return PreparedPictures{generation,
                                paintCurrentPicture(parts.slide, parts.theme, parts.settled,
                                                    parts.time),
                                parts.validUntil, paintNextPicture(parts.next, parts.nextTheme)};
    });
}

void RemoteServer::takePreparedPictures(bool wait)
{
    if (!m_pictureJob)
        return;
    auto taken = wait ? m_pictureJob->waitForNewest() : m_pictureJob->take();
    // A job posted at generation 4 is thrown away if dropPictures() has since moved on to 5. The
    // kept pictures then stay as they are, and the next request renders what it lacks.
    if (!taken || taken->second.generation != m_pictureGeneration)
        return;
    m_currentPng = std::move(taken->second.current);
    m_currentValidUntil = taken->second.validUntil;
    m_nextPng = std::move(taken->second.next);
}

QByteArray RemoteServer::currentPicture()
{
    // Waiting for the running job avoids rendering the same picture twice. If its result is
    // refused, the check below still renders a fresh one.
    if (m_pictureJob && m_pictureJob->pending())
        takePreparedPictures(true);
    // The end time itself is already too late: with 5000 kept, the picture is served at 4999 and
    // rendered again at 5000.
    if (m_currentPng.isEmpty() || !m_currentValidUntil || m_engine->clock() >= *m_currentValidUntil) {
        qint64 until = 0;
        m_currentPng = renderCurrentPicture(&until);
        m_currentValidUntil = until;
    }
    return m_currentPng;
}

QByteArray RemoteServer::nextPicture()
{
    if (m_pictureJob && m_pictureJob->pending())
        takePreparedPictures(true);
    // No time check is needed here, since the next slide is painted without animated objects.
    if (m_nextPng.isEmpty())
        m_nextPng = renderNextPicture();
    return m_nextPng;
}

// Returns empty bytes for an unknown id, which serveHttp() answers with 404. A known item without
// a readable picture gets a dark grey one instead.
QByteArray RemoteServer::thumbnail(const QString &assetId)
{
    const MediaAsset *asset = m_media->findAsset(assetId);
    if (!asset)
        return {};
    // Read from the thumbnail file, or a photo's own file; keyed by that file and its time.
    QString path;
    if (!asset->thumbnailPath.isEmpty() && QFileInfo::exists(asset->thumbnailPath))
        path = asset->thumbnailPath;
    else if (asset->kind == MediaAssetKind::photo)
        path = asset->url;
    const QDateTime fileTime = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
    const auto kept = m_thumbnails.constFind(assetId);
    // An item without any file has an empty path and a null time, and these compare equal, so its
    // grey picture is found again too. Once a thumbnail file appears the path differs and the
    // picture is made anew.
    if (kept != m_thumbnails.constEnd() && kept->path == path && kept->fileTime == fileTime) {
        // Moves the id to the end of the order, which keeps the least recently asked one at the
        // front, where removal starts.
        m_thumbnailOrder.removeOne(assetId);
        m_thumbnailOrder.append(assetId);
        return kept->png;
    }

    ++m_renderCount;
    QImage image;
    if (!asset->thumbnailPath.isEmpty() && QFileInfo::exists(asset->thumbnailPath))
        image = readOriented(asset->thumbnailPath);
    // Also reached when a thumbnail file exists but cannot be decoded; a photo then falls back to
    // its own file.
    if (image.isNull() && asset->kind == MediaAssetKind::photo)
        image = readOriented(asset->url);
    if (image.isNull()) {
        image = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
        image.fill(QColor(20, 20, 20));
    } else {
        image = fitPreview(image);
    }
    Thumbnail entry{path, fileTime, encodePng(image)};
    // Each id may stand in the order only once; an older second entry would later remove a picture
    // that is still in use.
    m_thumbnailOrder.removeOne(assetId);
    m_thumbnailOrder.append(assetId);
    m_thumbnails.insert(assetId, entry);
    while (m_thumbnailOrder.size() > kMaxThumbnails)
        m_thumbnails.remove(m_thumbnailOrder.takeFirst());
    return entry.png;
}

// The order of the checks decides the answer: host and origin first, then approval, then path,
// then method. A phone that is not approved gets 403 for any path, and an unknown path gives 404
// whatever the method.
minihttp::Response RemoteServer::serveHttp(const minihttp::Request &request)
{
    const QString id = remoteIdentity(request.peerAddress);
    // A page elsewhere, reaching this computer under another name (DNS rebinding) or from
    // its own origin, reads nothing.
    if (const int status = checkHostAndOrigin(request)) {
        logRemoteRefusal(id + QStringLiteral(" host"),
                         QStringLiteral("refused an HTTP request from %1: Host or Origin is not this "
                                        "computer")
                                 .arg(id));
        return emptyResponse(status);
    }
    if (!isApproved(id))
        return emptyResponse(403);

    enum class Route { none, current, next, thumbnail } route = Route::none;
    QString mediaId;
    const QByteArray &path = request.path;
    // "/media/a1/thumb.png" has 19 characters, 7 before the id and 10 after it, which leaves "a1".
    // "/media/thumb.png" matches both ends by sharing a slash, but its 16 characters fail the
    // length check.
    static const QByteArray mediaPrefix("/media/");
    static const QByteArray thumbSuffix("/thumb.png");
    if (path == "/preview/current.png") {
        route = Route::current;
    } else if (path == "/preview/next.png") {
        route = Route::next;
    } else if (path.size() > mediaPrefix.size() + thumbSuffix.size() && path.startsWith(mediaPrefix)
               && path.endsWith(thumbSuffix)) {
        // Only a path longer than both ends together has an id between them.
        mediaId = QString::fromUtf8(
                path.mid(mediaPrefix.size(), path.size() - mediaPrefix.size() - thumbSuffix.size()));
        // A slash inside would mean a deeper path and not an id, so "/media/a/b/thumb.png" stays
        // without a route.
        if (!mediaId.isEmpty() && !mediaId.contains(QLatin1Char('/')))
            route = Route::thumbnail;
    }
    if (route == Route::none)
        return emptyResponse(404);
    if (request.method != "GET" && request.method != "HEAD") {
        minihttp::Response response = emptyResponse(405);
        response.headers.append({QByteArray("allow"), QByteArray("GET, HEAD")});
        return response;
    }

    QByteArray png;
    switch (route) {
    case Route::current: png = currentPicture(); break;
    case Route::next: png = nextPicture(); break;
    case Route::thumbnail:
        png = thumbnail(mediaId);
        if (png.isEmpty())
            return emptyResponse(404);
        break;
    case Route::none: break;
    }
    minihttp::Response response;
    response.status = 200;
    response.contentType = "image/png";
    response.body = png;
    return response;
}

} // namespace qiv
