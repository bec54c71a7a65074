#include "render/widgets/slidecanvaswidget.h"

#include "engine/revozoruvengine.h"
#include "render/sliderenderer.h"
#include "render/changedregion.h"
#include "render/widgets/devicesize.h"

#include <QDateTime>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace qiv {

namespace {

constexpr int designWidth = SlideRenderer::canvasWidth;
constexpr int designHeight = SlideRenderer::canvasHeight;
constexpr int tickMs = 16;

Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::blank;
    return slide;
}

Theme firstBuiltinTheme()
{
    const QList<Theme> themes = ThemeModel::builtinThemes();
    return themes.isEmpty() ? Theme() : themes.first();
}

// One thread blends the cross-fade frames of every canvas, in turn.
QThreadPool &fadePool()
{
    struct Pool
    {
        Pool() { pool.setMaxThreadCount(1); }
        QThreadPool pool;
    };
    static Pool fade;
    return fade.pool;
}

// The two opaque pictures have the same colours over the region.
bool sameOver(const QImage &a, const QImage &b, const QRegion &region)
{
    if (a.isNull() || a.size() != b.size() || a.depth() != 32 || b.depth() != 32)
        return false;
    const QRect bounds = a.rect();
    for (const QRect &rect : region) {
        const QRect part = rect & bounds;
        if (part != rect)
            return false;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y)) + part.left();
            const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y)) + part.left();
            for (int x = 0; x < part.width(); ++x) {
                if ((p[x] ^ q[x]) & 0x00ffffff)
                    return false;
            }
        }
    }
    return true;
}

double easeInOutCubic(double t)
{
    if (t < 0.5)
        return 4 * t * t * t;
    const double u = 2 - 2 * t;
    return 1 - u * u * u / 2;
}

} // namespace

QSize previewRenderSize(const QSize &targetSize, qreal devicePixelRatio)
{
    const QSize device = scaledToDevice(targetSize, devicePixelRatio);
    return {std::clamp(device.width(), designWidth, 4 * designWidth),
            std::clamp(device.height(), designHeight, 4 * designHeight)};
}

QRect slideContentRect(const QSize &widgetSize)
{
    const QSize size = QSize(designWidth, designHeight).scaled(widgetSize, Qt::KeepAspectRatio);
    return {(widgetSize.width() - size.width()) / 2, (widgetSize.height() - size.height()) / 2,
            size.width(), size.height()};
}

void drawMediaFrame(QPainter &painter, const QRect &target, const QImage &image,
                    ScalingMode scalingMode)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0 || target.isEmpty())
        return;
    switch (scalingMode) {
    case ScalingMode::fill:
    case ScalingMode::tile: { // drawn as fill
        const QSize s = image.size().scaled(target.size(), Qt::KeepAspectRatioByExpanding);
        if (s.width() <= 0 || s.height() <= 0)
            return;
        const qint64 iw = image.width();
        const qint64 ih = image.height();
        const QRect source(int((qint64(s.width() - target.width()) / 2) * iw / s.width()),
                           int((qint64(s.height() - target.height()) / 2) * ih / s.height()),
                           int(qint64(target.width()) * iw / s.width()),
                           int(qint64(target.height()) * ih / s.height()));
        painter.drawImage(target, image, source);
        return;
    }
    case ScalingMode::stretch:
        painter.drawImage(target, image);
        return;
    case ScalingMode::fit:
    case ScalingMode::blurFill: // drawn as fit
    default: {
        const QSize s = image.size().scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(target.x() + (target.width() - s.width()) / 2,
                                target.y() + (target.height() - s.height()) / 2, s.width(),
                                s.height()),
                          image);
        return;
    }
    }
}

SlideCanvasWidget::SlideCanvasWidget(QWidget *parent)
    : QWidget(parent)
    , m_slide(blankSlide())
    , m_theme(firstBuiltinTheme())
    , m_themeBytes(themePictureBytes(m_theme))
    , m_fadeChannel(std::make_shared<FadeChannel>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// A blend still running keeps its channel, which nobody reads any more.
SlideCanvasWidget::~SlideCanvasWidget() = default;

QRect SlideCanvasWidget::pictureRect() const
{
    // The picture with the outline's ring around it; the bars beside it keep their fill.
    return slideContentRect(size()).adjusted(-1, -1, 1, 1);
}

void SlideCanvasWidget::updatePicture()
{
    m_changeRegion = pictureRect();
    update(m_changeRegion);
}

QByteArray SlideCanvasWidget::stillKeyAtDevice(const QSize &device) const
{
    if (m_keyMode != SlidePictureMode::preview || m_keyOnBlack != fillsBlack()
        || m_keySize != previewRenderSize(device, 1.0))
        return {};
    if (blitsPicture(device))
        return m_key;
    return m_composedKeySize == device ? m_composedKey : QByteArray();
}

void SlideCanvasWidget::updateChangedPicture()
{
    const QRect content = slideContentRect(size());
    std::optional<QRegion> changed;
    if (!m_screenKey.isEmpty() && !m_outlined && devicePixelRatioF() == 1
        && fadeOpacity() <= 0 && m_mediaFrame.isNull() && m_backgroundFrame.isNull()
        && !animating()) {
        const QByteArray key = stillKeyAtDevice(content.size());
        if (!key.isEmpty())
            changed = SlidePictures::shared().changedRegion(m_screenKey, key);
    }
    if (!changed) {
        updatePicture();
        return;
    }
    m_changeRegion = changed->translated(content.topLeft());
    update(m_changeRegion);
}

qint64 SlideCanvasWidget::now() const
{
    return m_clock->wallNow().toMSecsSinceEpoch();
}

bool SlideCanvasWidget::animating() const
{
    return m_animated && m_animationEnd.isActive();
}

void SlideCanvasWidget::setClock(Clock &clock)
{
    if (&clock == m_clock)
        return;
    const bool building = m_animationEnd.isActive();
    m_clock = &clock;
    m_animationEnd.setClock(clock);
    m_fadeEnd.setClock(clock);
    if (building)
        endAnimation();
    if (!m_fadeSnapshot.isNull())
        armFadeEnd();
}

void SlideCanvasWidget::dropCaches()
{
    m_key.clear();
    m_composedKey.clear();
    m_composedCache = QImage();
}

void SlideCanvasWidget::setDeferredPictures(bool deferred)
{
    if (deferred == bool(m_pictures))
        return;
    if (!deferred) {
        m_pictures.reset();
        update();
        return;
    }
    m_pictures = std::make_unique<SlidePictureClient>([this] {
        m_composedCache = QImage();
        // Painted and flushed now: a new picture waits for no later update request.
        updateChangedPicture();
        if (isVisible() && !m_changeRegion.isEmpty())
            repaint(m_changeRegion);
    });
}

void SlideCanvasWidget::prefetch(const QList<Slide> &slides)
{
    if (!m_pictures || !isVisible() || !m_mediaFrame.isNull() || !m_backgroundFrame.isNull())
        return;
    const QSize device = scaledToDevice(slideContentRect(size()).size(), devicePixelRatioF());
    // What the screen shows, when a step can repaint only where the next picture differs.
    const QByteArray shownKey = devicePixelRatioF() == 1 && !m_outlined
                                        ? stillKeyAtDevice(device)
                                        : QByteArray();
    while (m_ahead.size() < size_t(slides.size()))
        m_ahead.push_back(std::make_unique<SlidePictureClient>(std::function<void()>()));
    for (size_t i = 0; i < m_ahead.size(); ++i) {
        if (i >= size_t(slides.size())) {
            m_ahead[i]->cancel();
            continue;
        }
        SlidePictureSpec spec;
        const QByteArray key = stillPictureKey(slides.at(qsizetype(i)), device, spec);
        m_ahead[i]->request(key, spec, true);
        // A step to it then repaints only where it differs from the picture shown now.
        SlidePictures::shared().compareLater(shownKey, key);
    }
}

bool SlideCanvasWidget::blitsPicture(const QSize &device) const
{
    return fillsBlack() && previewRenderSize(device, 1.0) == device;
}

QByteArray SlideCanvasWidget::stillPictureKey(const Slide &slide, const QSize &device,
                                              SlidePictureSpec &spec) const
{
    const QSize renderSize = previewRenderSize(device, 1.0);
    spec = SlidePictureSpec{slide, m_theme, SlidePictureMode::preview, renderSize, fillsBlack()};
    const QByteArray key = slidePictureKey(slide, m_themeBytes, SlidePictureMode::preview,
                                           renderSize, spec.onBlack);
    if (blitsPicture(device))
        return key;
    spec.composedSize = device;
    spec.composedFill = m_fillColor;
    spec.pictureKey = key;
    return composedPictureKey(key, device, m_fillColor);
}

QImage SlideCanvasWidget::composedPicture(const QSize &device)
{
    const QSize renderSize = previewRenderSize(device, 1.0);
    const bool onBlack = fillsBlack();
    if (m_key.isEmpty() || m_keyMode != SlidePictureMode::preview || m_keySize != renderSize
        || m_keyOnBlack != onBlack) {
        m_key = slidePictureKey(m_slide, m_themeBytes, SlidePictureMode::preview, renderSize,
                                onBlack);
        m_keyMode = SlidePictureMode::preview;
        m_keySize = renderSize;
        m_keyOnBlack = onBlack;
        m_composedKey.clear();
    }
    if (m_composedKey.isEmpty() || m_composedKeySize != device) {
        m_composedKey = composedPictureKey(m_key, device, m_fillColor);
        m_composedKeySize = device;
    }
    SlidePictureSpec spec{m_slide, m_theme, SlidePictureMode::preview, renderSize, onBlack};
    spec.composedSize = device;
    spec.composedFill = m_fillColor;
    spec.pictureKey = m_key;
    QImage picture = m_pictures ? m_pictures->request(m_composedKey, spec)
                                : SlidePictures::shared().picture(m_composedKey, spec);
    if (picture.isNull())
        return m_shownComposed.size() == device ? m_shownComposed : QImage();
    m_shownComposed = picture;
    m_shownComposedKey = m_composedKey;
    return picture;
}

bool SlideCanvasWidget::isWaitingForPicture() const
{
    return m_pictures && !m_pictures->waitingFor().isEmpty();
}

bool SlideCanvasWidget::fillsBlack() const
{
    return m_fillColor.isValid() && m_fillColor.rgba() == qRgba(0, 0, 0, 255);
}

QImage SlideCanvasWidget::slidePicture(SlidePictureMode mode, const QSize &size, bool onBlack)
{
    if (m_key.isEmpty() || m_keyMode != mode || m_keySize != size || m_keyOnBlack != onBlack) {
        m_key = slidePictureKey(m_slide, m_themeBytes, mode, size, onBlack);
        m_keyMode = mode;
        m_keySize = size;
        m_keyOnBlack = onBlack;
    }
    const SlidePictureSpec spec{m_slide, m_theme, mode, size, onBlack};
    QImage picture = m_pictures ? m_pictures->request(m_key, spec)
                                : SlidePictures::shared().picture(m_key, spec);
    if (picture.isNull())
        return m_shownMode == mode && m_shownOnBlack == onBlack ? m_shown : QImage();
    m_shown = picture;
    m_shownKey = m_key;
    m_shownMode = mode;
    m_shownOnBlack = onBlack;
    return picture;
}

qint64 SlideCanvasWidget::lastBuildEndMs() const
{
    qint64 end = 0;
    bool built = false;
    for (const ThemeObject &object : SlideRenderer::layoutObjects(m_theme, m_slide)) {
        if (object.buildStyle == BuildStyle::none)
            continue;
        built = true;
        end = std::max<qint64>(end, qint64(object.buildDelayMs) + object.buildDurationMs);
    }
    return built ? end : -1;
}

void SlideCanvasWidget::setSlide(const Slide &slide)
{
    m_slide = slide;
    dropCaches();
    if (m_animated) {
        m_animationClock.start(*m_clock);
        if (!m_animationTimer) {
            m_animationTimer = new QTimer(this);
            m_animationTimer->setObjectName(QStringLiteral("animationTimer"));
            m_animationTimer->setInterval(tickMs);
            connect(m_animationTimer, &QTimer::timeout, this, &SlideCanvasWidget::animationTick);
            m_animationEnd.setSingleShot(true);
            m_animationEnd.callOnTimeout([this] { endAnimation(); });
        }
        if (lastBuildEndMs() >= 0) {
            armAnimationEnd();
            m_animationTimer->start();
        } else {
            m_animationEnd.stop();
            m_animationTimer->stop();
        }
    }
    pictureChanged();
}

void SlideCanvasWidget::setTheme(const Theme &theme)
{
    // Every step hands the same theme again: compared field by field, with the files it
    // paints, it is not serialised.
    if (theme == m_theme && m_themeBytes.endsWith(themeFileStamps(theme)))
        return;
    QByteArray bytes = themePictureBytes(theme);
    m_theme = theme;
    // A running build ends by the builds of the new theme.
    if (m_animationEnd.isActive())
        armAnimationEnd();
    if (bytes == m_themeBytes)
        return;
    m_themeBytes = std::move(bytes);
    dropCaches();
    pictureChanged();
}

void SlideCanvasWidget::pictureChanged()
{
    if (!m_pictures || animating() || !isVisible()) {
        updatePicture();
        return;
    }
    // The worker starts on the picture the next paint takes; the canvas repaints once it is
    // ready, and at once when it is finished already.
    const QSize device = scaledToDevice(slideContentRect(size()).size(), devicePixelRatioF());
    if (m_mediaFrame.isNull() && m_backgroundFrame.isNull()) {
        if (blitsPicture(device)) {
            slidePicture(SlidePictureMode::preview, device, true);
        } else {
            const QImage picture = composedPicture(device);
            // The screen still shows the picture the fade starts from: with the new one at
            // hand, the fade's frames are all there is to paint.
            if (m_fadeFromScreen && fadeOpacity() > 0 && !picture.isNull()
                && m_shownComposedKey == m_composedKey) {
                m_composedCache = picture;
                m_cachedPictureKey = m_composedKey;
                m_changeRegion = QRegion();
                return;
            }
        }
    } else
        slidePicture(SlidePictureMode::output, QSize(designWidth, designHeight));
    if (m_pictures->waitingFor().isEmpty())
        updateChangedPicture();
}

void SlideCanvasWidget::setMediaFrame(const QImage &frame, ScalingMode scalingMode)
{
    m_mediaFrame = frame;
    m_mediaMode = scalingMode;
    m_composedCache = QImage();
    updatePicture();
}

void SlideCanvasWidget::clearMediaFrame()
{
    m_mediaFrame = QImage();
    m_composedCache = QImage();
    updatePicture();
}

void SlideCanvasWidget::setBackgroundFrame(const QImage &frame, ScalingMode scalingMode)
{
    m_backgroundFrame = frame;
    m_backgroundMode = scalingMode;
    m_composedCache = QImage();
    updatePicture();
}

void SlideCanvasWidget::clearBackgroundFrame()
{
    if (m_backgroundFrame.isNull())
        return;
    m_backgroundFrame = QImage();
    m_composedCache = QImage();
    updatePicture();
}

void SlideCanvasWidget::setAnimated(bool animated)
{
    m_animated = animated;
}

void SlideCanvasWidget::setOutlined(bool outlined)
{
    m_outlined = outlined;
    update();
}

void SlideCanvasWidget::setFillColor(const QColor &colour)
{
    m_fillColor = colour;
    m_composedKey.clear();
    m_shownComposed = QImage();
    m_shownComposedKey.clear();
    m_composedCache = QImage();
    update();
}

qreal SlideCanvasWidget::fadeOpacity() const
{
    return fadeOpacityAt(now());
}

qreal SlideCanvasWidget::fadeOpacityAt(qint64 ms) const
{
    if (m_fadeSnapshot.isNull() || m_fadeDurationMs <= 0)
        return 0;
    const double t = std::clamp(double(ms - m_fadeStartMs) / double(m_fadeDurationMs), 0.0, 1.0);
    if (t >= 1)
        return 0;
    return 1 - easeInOutCubic(t);
}

void SlideCanvasWidget::startCrossFade(qint64 startedAtMs, int durationMs)
{
    if (durationMs <= 0 || now() - startedAtMs >= durationMs) {
        const bool wasFading = !m_fadeSnapshot.isNull();
        m_fadeSnapshot = QImage();
        m_fadeFromScreen = false;
        if (m_fadeTimer)
            m_fadeTimer->stop();
        m_fadeEnd.stop();
        if (wasFading) {
            // The half-blended picture must not stay on screen.
            m_composedCache = QImage();
            updatePicture();
        }
        return;
    }
    QSize size = scaledToDevice(slideContentRect(this->size()).size(), devicePixelRatioF());
    if (size.isEmpty())
        size = QSize(designWidth, designHeight);
    // The screen shows the composed picture the snapshot is taken from, as it stands.
    const bool fromScreen = m_pictures && isVisible() && !animating() && m_mediaFrame.isNull()
                            && m_backgroundFrame.isNull() && fadeOpacity() <= 0
                            && devicePixelRatioF() == 1 && !blitsPicture(size)
                            && m_composedCache.size() == size && !m_screenKey.isEmpty()
                            && m_screenKey == m_cachedPictureKey;

    QImage snapshot;
    if (fromScreen && m_composedCache.format() == QImage::Format_RGB32) {
        // An opaque picture's pixels read as premultiplied ones: the snapshot shares them.
        auto *keep = new QImage(m_composedCache);
        snapshot = QImage(
                keep->constBits(), keep->width(), keep->height(), keep->bytesPerLine(),
                QImage::Format_ARGB32_Premultiplied,
                [](void *info) { delete static_cast<QImage *>(info); }, keep);
    } else {
        snapshot = QImage(size, QImage::Format_ARGB32_Premultiplied);
        snapshot.fill(m_fillColor);
        QPainter painter(&snapshot);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The still picture on screen is composed at this size already.
        if (!animating() && m_mediaFrame.isNull() && m_backgroundFrame.isNull()
            && m_composedCache.size() == size)
            painter.drawImage(0, 0, m_composedCache);
        else
            paintContent(painter, snapshot.rect(), 1.0);
        const qreal running = fadeOpacity();
        if (running > 0) {
            painter.setOpacity(running);
            painter.drawImage(snapshot.rect(), m_fadeSnapshot);
        }
    }
    m_fadeSnapshot = snapshot;
    m_composedCache = QImage();
    m_fadeUnsettled = QRegion();
    m_fadeExactRegion = QRegion();
    m_fadeBandsSize = QSize();
    m_fadeSettlesWhole = false;
    m_fadePaintedComposedKey = 0;
    m_shownFadeFrameKey = 0;
    m_fadeShowsFinal = false;
    m_fadeStartMs = startedAtMs;
    m_fadeDurationMs = durationMs;
    if (!m_fadeTimer) {
        m_fadeTimer = new QTimer(this);
        m_fadeTimer->setObjectName(QStringLiteral("fadeTimer"));
        m_fadeTimer->setInterval(tickMs);
        connect(m_fadeTimer, &QTimer::timeout, this, &SlideCanvasWidget::fadeTick);
        m_fadeEnd.setSingleShot(true);
        // The fade is timed by its start on the wall: one moved back since waits for it.
        m_fadeEnd.callOnTimeout([this] {
            if (fadeOpacity() <= 0)
                endFade();
            else
                armFadeEnd();
        });
    }
    m_fadeTimer->start();
    armFadeEnd();
    // Its first paint would show that picture again: the new picture is taken without one.
    m_fadeFromScreen = fromScreen;
    if (!fromScreen)
        updatePicture();
}

void SlideCanvasWidget::fadeTick()
{
    const qint64 at = now();
    // Where the next tick will find the clock: as far on as it went since the last one (a clock
    // that stands still, or jumped, gives the frame of this moment).
    const qint64 step = m_lastFadeTickMs >= 0 && at >= m_lastFadeTickMs
                                && at - m_lastFadeTickMs <= 4 * tickMs
                        ? at - m_lastFadeTickMs
                        : 0;
    m_lastFadeTickMs = at;
    if (fadeOpacityAt(at) <= 0) {
        endFade();
        return;
    }
    if (!blendsFadeFramesAhead()) {
        updatePicture();
        return;
    }
    // The next ticks' frames are blended in one go, while the last of them is still to come
    // (a held clock gives the frame of this moment once).
    if (showBlendedFadeFrame(at, step) && fadeOpacityAt(at + step) > 0)
        requestFadeFrames(at, step);
}

void SlideCanvasWidget::armFadeEnd()
{
    const qint64 left = m_fadeStartMs + m_fadeDurationMs - now();
    m_fadeEnd.start(int(std::clamp<qint64>(left, 0, std::numeric_limits<int>::max())));
}

void SlideCanvasWidget::endFade()
{
    m_fadeTimer->stop();
    m_fadeEnd.stop();
    m_fadeFromScreen = false;
    const QRegion settle = fadeSettleRegion();
    m_fadeSnapshot = QImage();
    m_fadeFrame = QImage();
    // With nothing left to repaint the screen shows the composed picture as it stands.
    if (settle.isEmpty() && !m_composedCache.isNull() && !m_cachedPictureKey.isEmpty())
        m_screenKey = m_cachedPictureKey;
    else
        m_composedCache = QImage();
    {
        const QMutexLocker lock(&m_fadeChannel->mutex);
        m_fadeChannel->frames.clear();
        m_fadeChannel->previousFrame = QImage();
    }
    // Only what does not show the new picture yet: where the two pictures are alike every
    // frame showed it already, and where they differ the last frame may have.
    m_changeRegion = settle;
    if (!settle.isEmpty())
        update(settle);
}

bool SlideCanvasWidget::blendsFadeFramesAhead() const
{
    // Both pictures at the size the last paint composed at (a paint at another size blends
    // on its own).
    const QSize device = m_composedCache.size();
    // A full-size picture on black is blended by the paint, which Qt splits over its threads:
    // faster than one worker, and the audience sees each frame at once.
    return m_pictures && isVisible() && !animating() && m_mediaFrame.isNull()
           && m_backgroundFrame.isNull() && !device.isEmpty() && !blitsPicture(device)
           && m_composedCache.format() == QImage::Format_RGB32 && m_fadeSnapshot.size() == device;
}

bool SlideCanvasWidget::showBlendedFadeFrame(qint64 atMs, qint64 stepMs)
{
    FadeFrame frame;
    QRegion changed;
    bool more = false;
    {
        const QMutexLocker lock(&m_fadeChannel->mutex);
        QList<FadeFrame> &frames = m_fadeChannel->frames;
        if (m_fadeChannel->composedKey != m_composedCache.cacheKey()
            || m_fadeChannel->snapshotKey != m_fadeSnapshot.cacheKey()) {
            // Frames of another pair: none of them is shown.
            frames.clear();
            m_shownFadeFrameAtMs = std::numeric_limits<qint64>::min();
        }
        if (frames.isEmpty()) {
            // Nothing to show; a blend still running hands over its frames by the next tick.
            const bool held = stepMs == 0 && m_shownFadeFrameAtMs == atMs;
            return !m_fadeChannel->blending && !held;
        }
        // The frame blended for the moment nearest this tick; those before it are late.
        qsizetype nearest = 0;
        for (qsizetype i = 1; i < frames.size(); ++i) {
            if (std::abs(frames.at(i).atMs - atMs) < std::abs(frames.at(nearest).atMs - atMs))
                nearest = i;
        }
        frame = frames.at(nearest);
        frames.remove(0, nearest + 1);
        more = !frames.isEmpty();
        changed = m_fadeChannel->changed;
    }
    m_shownFadeFrameAtMs = frame.atMs;
    const bool held = stepMs == 0 && frame.atMs == atMs;
    const bool request = !more && !held;
    if (frame.sameAsPrevious && frame.previousKey != 0
        && frame.previousKey == m_shownFadeFrameKey) {
        // The screen shows this blend already (the curve moved less than a colour step).
        m_shownFadeFrameKey = frame.image.cacheKey();
        return request;
    }
    const qint64 composedKey = m_composedCache.cacheKey();
    const qint64 snapshotKey = m_fadeSnapshot.cacheKey();
    const bool isFinal = frame.isFinal;
    m_fadeFrame = frame.image;
    m_fadeFrameComposedKey = composedKey;
    m_fadeFrameSnapshotKey = snapshotKey;
    m_fadeFrameIsFinal = isFinal;
    // Only where the two pictures differ: elsewhere every frame has the pixels of both.
    const QRegion region = fadeBandsRegion(changed);
    // Painted and flushed within the tick: no update request waits for a later pass.
    if (!region.isEmpty()) {
        repaint(region);
    } else {
        m_shownFadeFrameKey = frame.image.cacheKey();
        m_fadeShowsFinal = isFinal;
    }
    return request;
}

QRegion SlideCanvasWidget::fadeBandsRegion(const QRegion &changed)
{
    // Every frame of a pair brings the same region.
    if (m_fadeBandsSize == size() && m_fadeBandsChanged == changed)
        return m_fadeBands;
    const QRect content = slideContentRect(size());
    const qreal dpr = devicePixelRatioF();
    QRegion region;
    if (dpr == 1) {
        region = changed.translated(content.topLeft());
    } else {
        for (const QRect &part : changed)
            region += QRectF(content.x() + part.x() / dpr, content.y() + part.y() / dpr,
                             part.width() / dpr, part.height() / dpr)
                              .toAlignedRect();
    }
    m_fadeBandsChanged = changed;
    m_fadeBandsSize = size();
    m_fadeBands = region;
    return region;
}

QRegion SlideCanvasWidget::fadeSettleRegion()
{
    QRegion bands;
    bool known = false;
    {
        const QMutexLocker lock(&m_fadeChannel->mutex);
        known = m_fadeChannel->pairComposedKey == m_composedCache.cacheKey()
                && m_fadeChannel->pairSnapshotKey == m_fadeSnapshot.cacheKey();
        if (known)
            bands = m_fadeChannel->pairChanged;
    }
    const qint64 composedKey = m_composedCache.cacheKey();
    if (!known || m_composedCache.isNull() || m_fadeSettlesWhole
        || (m_fadePaintedComposedKey != 0 && m_fadePaintedComposedKey != composedKey)
        || devicePixelRatioF() != 1 || m_composedCache.size() != slideContentRect(size()).size())
        return pictureRect();
    QRegion settle = m_fadeUnsettled;
    if (!m_fadeShowsFinal)
        settle += fadeBandsRegion(bands);
    return settle & slideContentRect(size());
}

void SlideCanvasWidget::notePaintDuringFade(const QRegion &painted, bool exact, bool frame)
{
    const QRegion part = painted & slideContentRect(size());
    if (exact) {
        const qint64 key = m_composedCache.cacheKey();
        if (key != m_fadePaintedComposedKey) {
            // What was painted over another picture (the one before, while a worker painted
            // this one) does not show this one.
            m_fadeUnsettled += m_fadeExactRegion;
            m_fadeExactRegion = QRegion();
            m_fadePaintedComposedKey = key;
        }
        m_fadeExactRegion += part;
        m_fadeUnsettled -= part;
    } else {
        m_fadeExactRegion -= part;
        m_fadeUnsettled += part;
        m_fadeSettlesWhole = m_fadeSettlesWhole || frame;
    }
    if (frame) {
        m_shownFadeFrameKey = m_fadeFrame.cacheKey();
        m_fadeShowsFinal = m_fadeFrameIsFinal;
    } else {
        m_shownFadeFrameKey = 0;
        m_fadeShowsFinal = false;
    }
}

void SlideCanvasWidget::requestFadeFrames(qint64 atMs, qint64 stepMs)
{
    {
        // The blend before this one is still running: its frames come first.
        const QMutexLocker lock(&m_fadeChannel->mutex);
        if (m_fadeChannel->blending)
            return;
        m_fadeChannel->blending = true;
    }
    // The moments of the next ticks while the fade runs: one wake of the fade thread for a few
    // frames, at most a few megabytes of them.
    QList<std::pair<qint64, qreal>> moments;
    const qsizetype frameBytes = std::max<qsizetype>(1, m_composedCache.sizeInBytes());
    const int most = stepMs > 0 ? int(std::clamp<qsizetype>((4 << 20) / frameBytes, 1, 4)) : 1;
    for (int i = 1; i <= most; ++i) {
        const qint64 at = atMs + i * stepMs;
        const qreal opacity = fadeOpacityAt(at);
        if (opacity <= 0)
            break;
        moments.append({at, opacity});
    }
    if (moments.isEmpty())
        moments.append({atMs, fadeOpacityAt(atMs)});
    fadePool().start([channel = m_fadeChannel, composed = m_composedCache,
                      snapshot = m_fadeSnapshot, moments] {
        const qint64 composedKey = composed.cacheKey();
        const qint64 snapshotKey = snapshot.cacheKey();
        QRegion changed;
        QImage previous;
        bool known = false;
        {
            const QMutexLocker lock(&channel->mutex);
            known = channel->pairComposedKey == composedKey
                    && channel->pairSnapshotKey == snapshotKey;
            if (known) {
                changed = channel->pairChanged;
                previous = channel->previousFrame;
            }
        }
        // Rows of a few pixels: a slide's lines of text leave the rows between them alike.
        if (!known)
            changed = changedRegion(snapshot, composed, 8);
        QList<FadeFrame> frames;
        for (const auto &[at, opacity] : moments) {
            // The same two draws a paint makes, the old picture only where the two differ (the
            // only part of a frame a tick shows; elsewhere both pictures have the same pixels).
            FadeFrame frame;
            frame.atMs = at;
            frame.image = QImage(composed.size(), QImage::Format_RGB32);
            {
                QPainter painter(&frame.image);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(0, 0, composed);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setClipRegion(changed);
                painter.setOpacity(opacity);
                painter.drawImage(frame.image.rect(), snapshot);
            }
            // Near the ends of the curve a frame often has the pixels of the one before, or of
            // the new picture.
            frame.sameAsPrevious = sameOver(previous, frame.image, changed);
            frame.isFinal = sameOver(composed, frame.image, changed);
            frame.previousKey = previous.cacheKey();
            previous = frame.image;
            frames.append(frame);
        }
        const QMutexLocker lock(&channel->mutex);
        channel->pairChanged = changed;
        channel->pairComposedKey = composedKey;
        channel->pairSnapshotKey = snapshotKey;
        channel->frames = frames;
        channel->changed = changed;
        channel->composedKey = composedKey;
        channel->snapshotKey = snapshotKey;
        channel->previousFrame = previous;
        channel->blending = false;
    });
}

void SlideCanvasWidget::animationTick()
{
    if (!m_animated) {
        m_animationTimer->stop();
        m_animationEnd.stop();
        return;
    }
    updatePicture();
}

void SlideCanvasWidget::armAnimationEnd()
{
    // The frame after the last build's end is the still picture.
    const qint64 left
            = std::max<qint64>(lastBuildEndMs(), 0) + 1 - m_animationClock.elapsed();
    m_animationEnd.start(int(std::clamp<qint64>(left, 0, std::numeric_limits<int>::max())));
}

void SlideCanvasWidget::endAnimation()
{
    m_animationEnd.stop();
    m_animationTimer->stop();
    if (m_animated)
        updatePicture();
}

void SlideCanvasWidget::paintContent(QPainter &painter, const QRect &target, qreal devicePixelRatio)
{
    const bool running = animating();
    const QImage &frame = !m_mediaFrame.isNull() ? m_mediaFrame : m_backgroundFrame;
    const ScalingMode mode = !m_mediaFrame.isNull() ? m_mediaMode : m_backgroundMode;
    const qint64 elapsed = running ? m_animationClock.elapsed() : -1;

    if (frame.isNull()) {
        const QSize renderSize = previewRenderSize(target.size(), devicePixelRatio);
        if (elapsed < 0) {
            // Over a black fill the picture painted on black is the same.
            const QImage picture
                    = slidePicture(SlidePictureMode::preview, renderSize, fillsBlack());
            if (!picture.isNull())
                painter.drawImage(target, picture);
            return;
        }
        // A build animation changes every frame: painted here, never kept.
        QImage image(renderSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter render(&image);
            render.setRenderHint(QPainter::Antialiasing);
            render.setRenderHint(QPainter::SmoothPixmapTransform);
            render.scale(double(renderSize.width()) / designWidth,
                         double(renderSize.height()) / designHeight);
            SlideRenderer::paint(render, m_slide, m_theme, true, elapsed);
        }
        painter.drawImage(target, image);
        return;
    }

    drawMediaFrame(painter, target, frame, mode);
    if (elapsed >= 0) {
        painter.drawImage(target, SlideRenderer::renderImage(m_slide, m_theme, elapsed));
        return;
    }
    const QImage picture = slidePicture(SlidePictureMode::output, QSize(designWidth, designHeight));
    if (!picture.isNull())
        painter.drawImage(target, picture);
}

void SlideCanvasWidget::paintEvent(QPaintEvent *event)
{
    m_fadeFromScreen = false;
    QPainter painter(this);
    const QRect content = slideContentRect(size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal dpr = devicePixelRatioF();
    qreal fade = fadeOpacity();
    const bool framed = !m_mediaFrame.isNull() || !m_backgroundFrame.isNull();
    // The still picture this paint leaves on screen, when it is one of the store's as it stands.
    QByteArray screenKey;

    // A still slide is composed once at the device size and blitted by every later paint
    // (the layers above the canvas repaint it too); frames and build animations change too
    // often for that.
    // During a fade: whether this paint left the new picture's own pixels where the two
    // pictures are alike, and whether it showed a worker's frame.
    bool exactBeneath = false;
    bool showedFrame = false;
    const bool fading = fade > 0;
    if (animating() || (framed && fade <= 0)) {
        painter.fillRect(rect(), m_fillColor);
        paintContent(painter, content, dpr);
    } else {
        // Only the bars this paint covers: a new picture repaints the picture's own rectangle.
        const QRegion bars = event->region().subtracted(content);
        for (const QRect &bar : bars)
            painter.fillRect(bar, m_fillColor);
        const QSize device = scaledToDevice(content.size(), dpr);
        if (m_composedCache.size() != device && !device.isEmpty() && !framed
            && !blitsPicture(device)) {
            // Composed by a worker: one blit here; until it is ready, the fill.
            m_composedCache = composedPicture(device);
            m_cachedPictureKey = m_composedCache.isNull() ? QByteArray() : m_shownComposedKey;
        } else if (m_composedCache.size() != device && !device.isEmpty() && !framed && fade <= 0
                   && blitsPicture(device)) {
            // A picture painted on black at the device size is the composed picture itself;
            // being opaque, its pixels read as RGB32, which is blitted without blending.
            const QImage picture = slidePicture(SlidePictureMode::preview, device, true);
            if (picture.size() == device
                && picture.format() == QImage::Format_ARGB32_Premultiplied) {
                auto *keep = new QImage(picture);
                m_cachedPictureKey = m_shownKey;
                m_composedCache = QImage(
                        keep->constBits(), keep->width(), keep->height(), keep->bytesPerLine(),
                        QImage::Format_RGB32,
                        [](void *info) { delete static_cast<QImage *>(info); }, keep);
            }
        }
        if (m_composedCache.size() != device && !device.isEmpty()
            && (framed || blitsPicture(device))) {
            m_composedCache = QImage(device, m_fillColor.alpha() == 255
                                                     ? QImage::Format_RGB32
                                                     : QImage::Format_ARGB32_Premultiplied);
            m_composedCache.fill(m_fillColor);
            m_cachedPictureKey.clear();
            QPainter cache(&m_composedCache);
            cache.setRenderHint(QPainter::SmoothPixmapTransform);
            paintContent(cache, m_composedCache.rect(), 1.0);
        }
        if (fade > 0 && !framed && m_fadeFrame.size() == device
            && m_fadeFrameComposedKey == m_composedCache.cacheKey()
            && m_fadeFrameSnapshotKey == m_fadeSnapshot.cacheKey()) {
            // A worker blended this frame: one blit, at one device pixel a pixel of only the
            // parts this paint covers (copies of rows, not a transformed draw).
            if (m_fadeFrame.size() == content.size()) {
                for (const QRect &part : event->region() & content)
                    painter.drawImage(part.topLeft(), m_fadeFrame,
                                      part.translated(-content.topLeft()));
                exactBeneath = true;
            } else {
                painter.drawImage(content, m_fadeFrame);
            }
            showedFrame = true;
            fade = 0;
        } else if (m_composedCache.isNull()) {
            painter.fillRect(content, m_fillColor);
        } else if (m_composedCache.size() == content.size()) {
            // One device pixel a pixel: only the parts this paint covers are copied.
            for (const QRect &part : event->region() & content)
                painter.drawImage(part.topLeft(), m_composedCache,
                                  part.translated(-content.topLeft()));
            exactBeneath = !framed;
            if (!framed)
                screenKey = m_cachedPictureKey;
        } else {
            painter.drawImage(content, m_composedCache);
        }
    }

    if (fade > 0) {
        painter.setOpacity(fade);
        painter.drawImage(content, m_fadeSnapshot);
        painter.setOpacity(1);
        screenKey.clear();
    }
    if (fading) {
        notePaintDuringFade(event->region(), exactBeneath && m_fadeSnapshot.size() == content.size(),
                            showedFrame);
        m_fadeFrame = QImage();
    }
    m_screenKey = screenKey;

    if (m_outlined) {
        // The outline is stroked once per size and blitted.
        const QSize device = scaledToDevice(size(), dpr);
        if (m_outlineCache.size() != device || m_outlineRect != content) {
            m_outlineRect = content;
            m_outlineCache = QImage(device, QImage::Format_ARGB32_Premultiplied);
            m_outlineCache.fill(Qt::transparent);
            m_outlineCache.setDevicePixelRatio(dpr);
            QPainter outline(&m_outlineCache);
            outline.setRenderHint(QPainter::Antialiasing);
            outline.setBrush(Qt::NoBrush);
            outline.setPen(QPen(QColor(200, 16, 46, 153), 1));
            outline.drawRoundedRect(QRectF(content).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        // Only the bands along the edges hold the outline.
        constexpr int band = 6;
        const QRect outer = content.adjusted(-1, -1, 1, 1);
        for (const QRect &edge :
             {QRect(outer.left(), outer.top(), outer.width(), band),
              QRect(outer.left(), outer.bottom() - band + 1, outer.width(), band),
              QRect(outer.left(), outer.top() + band, band, outer.height() - 2 * band),
              QRect(outer.right() - band + 1, outer.top() + band, band,
                    outer.height() - 2 * band)}) {
            const QRect part = edge.intersected(rect());
            if (!event->region().intersects(part))
                continue;
            // In runs of few rows: Qt hands a blend of many rows to its thread pool, which for
            // a band a few pixels wide costs more than the blend.
            const int rows = std::max(1, int(64 / dpr));
            for (int y = part.top(); y <= part.bottom(); y += rows) {
                const QRect run(part.left(), y, part.width(),
                                std::min(rows, part.bottom() + 1 - y));
                painter.drawImage(run, m_outlineCache,
                                  QRectF(run.x() * dpr, run.y() * dpr, run.width() * dpr,
                                         run.height() * dpr));
            }
        }
    }
}

} // namespace qiv
