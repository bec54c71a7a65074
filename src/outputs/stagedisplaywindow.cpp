#include "outputs/stagedisplaywindow.h"

#include "engine/revozoruvengine.h"
#include "model/mediasource.h"
#include "outputs/displayplacement.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagesources.h"
#include "platform/keepawake.h"
#include "render/mediastill.h"
#include "render/overlaypainters.h"
#include "render/sliderenderer.h"
#include "render/timeroverlaystyle.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cmath>

namespace qiv {

namespace {

constexpr int cachedSlidePictures = 12;
constexpr int cachedLiveMedia = 6;

bool isMediaSlide(const Slide &slide)
{
    return slide.kind == SlideKind::image || slide.kind == SlideKind::video;
}

// Draws a slide picture fitted and centred in rect.
void drawFittedImage(QPainter &painter, const QRect &rect, const QImage &image)
{
    if (image.isNull())
        return;
    const QSize size = image.size().scaled(rect.size(), Qt::KeepAspectRatio);
    const QRect target(rect.x() + (rect.width() - size.width()) / 2,
                       rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

StageDisplayWindow::StageDisplayWindow(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_engine(engine)
{
    setWindowTitle(tr("QIV Stage Display"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("background:#000;"));
    m_repaintTimer = new QTimer(this);
    m_followTimer = new QTimer(this);
    m_lookAnimationTimer = new QTimer(this);
    reloadLayout();

    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            &StageDisplayWindow::onVideoFrame);
    if (m_engine) {
        const auto repaint = [this] { update(); };
        connect(m_engine, &RevozoruvEngine::liveChanged, this, [this] {
            syncVideoFrame();
            reloadLayout();
        });
        connect(m_engine, &RevozoruvEngine::presentationChanged, this, [this] {
            clearCaches();
            update();
        });
        for (auto signal : {&RevozoruvEngine::stageLayoutsChanged, &RevozoruvEngine::screensChanged,
                            &RevozoruvEngine::activeLookChanged, &RevozoruvEngine::looksChanged})
            connect(m_engine, signal, this, &StageDisplayWindow::reloadLayout);
        for (auto signal :
             {&RevozoruvEngine::timersChanged, &RevozoruvEngine::quickScreenChanged,
              &RevozoruvEngine::themeChanged, &RevozoruvEngine::themesChanged,
              &RevozoruvEngine::lowerThirdStateChanged, &RevozoruvEngine::lowerThirdsChanged})
            connect(m_engine, signal, this, repaint);
    }

    connect(m_repaintTimer, &QTimer::timeout, this, [this] { update(); });
    m_repaintTimer->start(1000);
    m_followTimer->setInterval(16);
    connect(m_followTimer, &QTimer::timeout, this, [this] { update(); });
    updateClockInterval();
    m_lookAnimationTimer->setInterval(16);
    connect(m_lookAnimationTimer, &QTimer::timeout, this, [this] { update(); });
    syncVideoFrame();
}

StageDisplayWindow::~StageDisplayWindow()
{
    DisplayClaims::release(this);
    KeepAwake::shared().setReason(keepAwakeReason(), false);
}

QString StageDisplayWindow::keepAwakeReason() const
{
    return QStringLiteral("stage:%1").arg(quintptr(this), 0, 16);
}

int StageDisplayWindow::repaintInterval() const
{
    return m_repaintTimer->interval();
}

bool StageDisplayWindow::isFollowTimerActive() const
{
    return m_followTimer->isActive();
}

bool StageDisplayWindow::isLookAnimationTimerActive() const
{
    return m_lookAnimationTimer->isActive();
}

void StageDisplayWindow::setOutputId(const QString &id)
{
    if (id.isEmpty() || id == m_outputId)
        return;
    m_outputId = id;
    reloadLayout();
}

void StageDisplayWindow::setWallSlice(const SplitSlice &slice)
{
    const SplitSlice next = slice.isValid() ? slice : SplitSlice();
    if (next.index == m_wallSlice.index && next.count == m_wallSlice.count
        && next.axis == m_wallSlice.axis && next.panX == m_wallSlice.panX
        && next.panY == m_wallSlice.panY && next.edgeBlend == m_wallSlice.edgeBlend)
        return;
    m_wallSlice = next;
    update();
}

void StageDisplayWindow::setRenderingOffscreen(bool offscreen)
{
    m_offscreen = offscreen;
    syncVideoFrame();
}

QImage StageDisplayWindow::renderOffscreen(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paintStage(painter, QRect(QPoint(0, 0), size));
    return image;
}

void StageDisplayWindow::reloadLayout()
{
    if (m_engine) {
        m_layout = stageLayoutForOutput(m_engine, m_outputId);
    } else {
        const QByteArray bytes
                = QSettings().value(QStringLiteral("stage/layoutJSON")).toByteArray();
        m_layout = bytes.isEmpty() ? defaultStageLayout()
                                   : StageLayout::fromJson(QJsonDocument::fromJson(bytes).object());
    }
    updateClockInterval();
    update();
}

void StageDisplayWindow::updateClockInterval()
{
    const bool teleprompter = std::any_of(m_layout.objects.begin(), m_layout.objects.end(),
                                          [](const StageObject &o) { return o.teleprompter; });
    m_repaintTimer->setInterval(teleprompter ? 200 : 1000);
}

void StageDisplayWindow::syncVideoFrame()
{
    const Slide slide = stageSlide(m_engine);
    if ((!isVisible() && !m_offscreen) || !m_engine || m_engine->stageCleared()
        || !m_engine->liveCue() || slide.kind != SlideKind::video) {
        m_videoFrame = QImage();
        return;
    }
    m_videoScaling = int(slide.fit);
    if (m_videoFrame.isNull() && !MediaDecoder::video()->currentFrame().isNull())
        m_videoFrame = MediaDecoder::video()->currentFrame();
}

void StageDisplayWindow::onVideoFrame(const QImage &frame, MediaFit fit)
{
    if (!isVisible() && !m_offscreen)
        return;
    m_videoFrame = frame;
    m_videoScaling = int(fit);
    update();
}

void StageDisplayWindow::clearCaches()
{
    m_slidePictureCache.clear();
    m_liveMediaCache.clear();
}

void StageDisplayWindow::placeOnDisplay(QScreen *screen)
{
    m_placed = true;
    const QString display
            = QSettings().value(QStringLiteral("screen/%1Display").arg(m_outputId)).toString();
    const auto openWindowed = [this] {
        DisplayClaims::release(this);
        if (windowFlags() & Qt::FramelessWindowHint)
            setWindowFlag(Qt::FramelessWindowHint, false);
        reloadLayout();
        syncVideoFrame();
        if (QScreen *primary = QGuiApplication::primaryScreen()) {
            if (windowHandle())
                windowHandle()->setScreen(primary);
            setGeometry(primary->availableGeometry().adjusted(80, 80, -80, -80));
        }
        showNormal();
    };
    if (!screen && m_outputId != QLatin1String("stage") && display.isEmpty()) {
        openWindowed();
        return;
    }
    bool chosen = false;
    if (!screen) {
        // Without a display of its own the stage keeps off the displays assigned to other
        // outputs and off every display another output is shown on.
        QSet<QString> taken = displaysAssignedToOthers(m_outputId);
        taken.unite(DisplayClaims::claimedByOthers(this, true));
        const DisplayChoice choice = chooseConnectedDisplay(display, taken);
        switch (choice.kind) {
        case DisplayChoice::missing:
            DisplayClaims::release(this);
            hide();
            Q_EMIT assignedDisplayMissing(display);
            return;
        case DisplayChoice::operatorWindow:
            // Nor does it cover the operator's screen: it opens as a window there.
            openWindowed();
            return;
        case DisplayChoice::display:
            break;
        }
        chosen = display.isEmpty();
        screen = connectedDisplay(choice.name);
    }
    if (!(windowFlags() & Qt::FramelessWindowHint))
        setWindowFlag(Qt::FramelessWindowHint, true);
    reloadLayout();
    syncVideoFrame();
    setGeometry(screen->geometry());
    if (windowHandle())
        windowHandle()->setScreen(screen);
    DisplayClaims::claim(this, screen->name(), chosen);
    showFullScreen();
    if (geometry() != screen->geometry()) {
        setGeometry(screen->geometry());
        if (windowHandle())
            windowHandle()->setGeometry(screen->geometry());
    }
}

void StageDisplayWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT dismissed();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StageDisplayWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    KeepAwake::shared().setReason(keepAwakeReason(), true);
}

void StageDisplayWindow::hideEvent(QHideEvent *event)
{
    DisplayClaims::release(this);
    m_videoFrame = QImage();
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::hideEvent(event);
}

void StageDisplayWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && m_placed)
        Q_EMIT dismissed();
    m_placed = false;
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::closeEvent(event);
}

void StageDisplayWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_wallSlice.isValid()) {
        const qreal ratio = devicePixelRatioF();
        QImage frame(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::black);
        {
            QPainter framePainter(&frame);
            paintStage(framePainter, rect());
        }
        painter.fillRect(rect(), Qt::black);
        painter.drawImage(QPoint(0, 0), sliceFrame(frame, m_wallSlice));
        return;
    }
    paintStage(painter, rect());
}

QString StageDisplayWindow::stageScreenId() const
{
    return m_engine ? m_engine->screenModel().screenIdForOutput(m_outputId) : QString();
}

void StageDisplayWindow::paintStage(QPainter &painter, const QRect &rect)
{
    m_stageSize = rect.size();
    if (!m_engine) {
        painter.fillRect(rect, Qt::black);
        return;
    }
    const bool blackOut = m_engine->blank() && m_engine->clearTarget() != 1
                          && !(m_engine->quickScreenActive() && m_engine->quickScreenMode() != 2);
    if (blackOut) {
        painter.fillRect(rect, QColor(0, 0, 0));
        return;
    }
    const QString screenId = stageScreenId();
    const std::optional<Theme> lookTheme
            = screenId.isEmpty() ? std::nullopt : lookThemeForScreen(m_engine, screenId);
    if (lookTheme && lookTheme->contentLowerThirds && lookTheme->contentLowerThirds->enabled) {
        m_mediaDrawn = false;
        m_followTimer->stop();
        painter.fillRect(rect, Qt::black);
        const qint64 t = m_engine->clock();
        const AnimatedObjects objects = lookContentObjectsForScreen(m_engine, screenId);
        if (!objects.isEmpty() && !objects.allGoneAt(t))
            paintAnimatedObjects(painter, QRectF(rect), objects, t);
        if (objects.isAnimatingAt(t))
            m_lookAnimationTimer->start();
        else
            m_lookAnimationTimer->stop();
    } else if (!screenId.isEmpty() && lookTheme
               && lookStageLayoutIdForScreen(m_engine, screenId).isEmpty()) {
        paintScreenSlide(painter, rect, screenId);
    } else {
        m_lookAnimationTimer->stop();
        paintStageLayout(painter, rect);
    }

    paintQuickScreen(painter, QRectF(rect), stageQuickScreenText(m_engine));
    if (m_engine->countdownActive() && m_engine->countdownMode() != 2)
        paintCountdownTimer(painter, QRectF(rect), true, m_engine->countdownDeadline(),
                            m_engine->countdownLabel(), QDateTime::currentDateTime(),
                            TimerOverlayStyle::load());
}

void StageDisplayWindow::paintScreenSlide(QPainter &painter, const QRect &rect,
                                          const QString &screenId)
{
    m_mediaDrawn = false;
    m_followTimer->stop();
    painter.fillRect(rect, Qt::black);
    const Theme theme = m_engine->themeForScreen(screenId);
    Slide slide;
    if (m_engine->stageCleared() || !m_engine->liveCue())
        slide.kind = SlideKind::blank;
    else
        slide = stageSlide(m_engine);
    drawFittedImage(painter, rect, SlideRenderer::renderPreviewImage(slide, theme));
    m_lookAnimationTimer->stop();
}

void StageDisplayWindow::paintStageLayout(QPainter &painter, const QRect &rect)
{
    const Output *output = m_engine ? m_engine->screenModel().findOutput(m_outputId) : nullptr;
    const QString screenId = stageScreenId();
    const std::optional<Theme> stageTheme = stageThemeForScreen(m_engine, screenId, output);
    const bool defaultLayout = isDefaultStageLayout(m_layout);

    if (defaultLayout && stageTheme)
        painter.fillRect(rect, stageColorsFromTheme(*stageTheme).background);
    else
        painter.fillRect(rect, QColor(0, 0, 0));
    if (!m_engine)
        return;

    const Output stageRecord = loadScreenOutput(QStringLiteral("stage"));
    if (stageRecord.mirrorProgram.value_or(false)) {
        drawFittedImage(painter, rect,
                        SlideRenderer::renderPreviewImage(m_engine->displayedSlide(),
                                                          m_engine->activeTheme()));
        painter.fillRect(rect, QColor(0, 0, 0, 130));
    }

    m_mediaDrawn = false;
    const Slide live = m_engine->liveSlide();
    const int scaling = m_videoFrame.isNull() ? int(live.fit) : m_videoScaling;
    if (!m_videoFrame.isNull()) {
        painter.save();
        painter.setClipRect(rect);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(stageMediaTargetRect(scaling, QRectF(rect), m_videoFrame.size()),
                          m_videoFrame);
        painter.restore();
        m_mediaDrawn = true;
    } else {
        const QPixmap media = liveMediaPixmap();
        if (!media.isNull()) {
            painter.save();
            painter.setClipRect(rect);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(stageMediaTargetRect(scaling, QRectF(rect), media.size()).toRect(),
                               media);
            painter.restore();
            m_mediaDrawn = true;
        }
    }

    const Cue *liveCue = m_engine->liveCue();
    if (!m_mediaDrawn && !m_engine->stageCleared() && liveCue
        && liveCue->kind == CueKind::presentation && !isMediaSlide(live)) {
        const QString audienceId = [&] {
            const QList<Screen> audience
                    = screensOfKind(m_engine->screenModel(), int(ScreenRole::audience));
            return audience.isEmpty() ? QString() : audience.first().id;
        }();
        drawFittedImage(painter, rect,
                        SlideRenderer::renderPreviewImage(stageSlide(m_engine),
                                                          m_engine->themeForScreen(audienceId)));
        m_mediaDrawn = true;
    }
    if (m_mediaDrawn) {
        m_followTimer->stop();
        return;
    }

    StageLayout layout = defaultLayout && stageTheme
                                 ? themedDefaultLayout(m_layout, stageColorsFromTheme(*stageTheme))
                                 : m_layout;
    if (m_engine->countdownActive() && m_engine->countdownMode() != 2) {
        layout.objects.removeIf([](const StageObject &o) {
            return o.source && *o.source == StageObjectSource::timer;
        });
    }

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const std::optional<follow::TeleprompterView> followState
            = follow::session().teleprompterView(m_engine, QDateTime::currentDateTimeUtc());
    StageLayoutRenderer::paint(
            painter, QRectF(rect), layout,
            [this](StageObjectSource source) { return sourceText(source); },
            [this](StageObjectSource source) { return sourcePixmap(source); },
            followState ? &*followState : nullptr, &m_followScrollStates, now);
    const bool scrolling = std::any_of(m_followScrollStates.cbegin(), m_followScrollStates.cend(),
                                       [](const ScrollEase &s) { return s.running(); });
    if (scrolling)
        m_followTimer->start();
    else
        m_followTimer->stop();
}

const Cue *StageDisplayWindow::stageLiveCue() const
{
    if (!m_engine || m_engine->stageCleared())
        return nullptr;
    return m_engine->liveCue();
}

const Cue *StageDisplayWindow::stageNextCue() const
{
    if (!m_engine || m_engine->stageCleared())
        return nullptr;
    const int index = m_engine->liveCue() ? m_engine->liveCueIndex() + 1 : 0;
    if (index < 0 || index >= m_engine->cues().size())
        return nullptr;
    return &m_engine->cues().at(index);
}

Slide StageDisplayWindow::nextSlide() const
{
    if (const Cue *live = stageLiveCue()) {
        const QList<Slide> slides = m_engine->slidesForCue(*live);
        const int next = m_engine->liveSlideIndex() + 1;
        if (next >= 0 && next < slides.size())
            return slides.at(next);
    }
    if (const Cue *cue = stageNextCue()) {
        const QList<Slide> slides = m_engine->slidesForCue(*cue);
        if (!slides.isEmpty())
            return slides.first();
    }
    Slide blank;
    blank.kind = SlideKind::blank;
    return blank;
}

QString StageDisplayWindow::sourceText(StageObjectSource source)
{
    if (!m_engine)
        return QString();
    const Cue *live = stageLiveCue();
    switch (source) {
    case StageObjectSource::current_slide:
        return live && !m_mediaDrawn ? slideStageText(stageSlide(m_engine)) : QString();
    case StageObjectSource::next_slide:
        return slideStageText(nextSlide());
    case StageObjectSource::timer: {
        const QDateTime now = QDateTime::currentDateTime();
        if (m_engine->countdownActive())
            return stageTimerText(m_engine->countdownDeadline(), now);
        return stageTimerText(m_engine->autoAdvanceDeadline(), now);
    }
    case StageObjectSource::system_clock:
        return QTime::currentTime().toString(QStringLiteral("h:mm"));
    case StageObjectSource::presentation_name:
        return m_engine->presentation().name;
    case StageObjectSource::stage_message:
        return stageQuickScreenText(m_engine);
    case StageObjectSource::slide_count: {
        if (!live)
            return QString();
        const qsizetype count = m_engine->slidesForCue(*live).size();
        if (count == 0)
            return QString();
        return tr("Slide %1 of %2").arg(m_engine->liveSlideIndex() + 1).arg(count);
    }
    case StageObjectSource::playlist:
        if (!live)
            return QString();
        return tr("Cue %1 of %2").arg(m_engine->liveCueIndex() + 1).arg(m_engine->cues().size());
    case StageObjectSource::scripture_reference:
        return live && live->kind == CueKind::scripture ? live->title : QString();
    case StageObjectSource::scripture_verse:
        return live && live->kind == CueKind::scripture ? slideStageText(m_engine->displayedSlide())
                                                        : QString();
    case StageObjectSource::next_scripture_reference: {
        const Cue *next = stageNextCue();
        return next && next->kind == CueKind::scripture ? next->title : QString();
    }
    case StageObjectSource::next_scripture_verse: {
        const Cue *next = stageNextCue();
        if (!next || next->kind != CueKind::scripture)
            return QString();
        const QList<Slide> slides = m_engine->slidesForCue(*next);
        return slides.isEmpty() ? QString() : slideStageText(slides.first());
    }
    default:
        return QString();
    }
}

QPixmap StageDisplayWindow::slidePicture(const Slide &slide)
{
    if (!isMediaSlide(slide))
        return QPixmap();
    const QString path = localPathFromSource(slide.source);
    if (path.isEmpty())
        return QPixmap();
    const auto cached = m_slidePictureCache.constFind(path);
    if (cached != m_slidePictureCache.constEnd())
        return *cached;
    const QPixmap picture = slideMediaStill(m_engine, slide, 1920);
    if (!picture.isNull()) {
        if (m_slidePictureCache.size() > cachedSlidePictures)
            m_slidePictureCache.clear();
        m_slidePictureCache.insert(path, picture);
    }
    return picture;
}

QPixmap StageDisplayWindow::sourcePixmap(StageObjectSource source)
{
    if (!m_engine)
        return QPixmap();
    switch (source) {
    case StageObjectSource::current_slide:
        if (m_mediaDrawn || !stageLiveCue())
            return QPixmap();
        return slidePicture(stageSlide(m_engine));
    case StageObjectSource::next_slide:
        return slidePicture(nextSlide());
    default:
        return QPixmap();
    }
}

QPixmap StageDisplayWindow::liveMediaPixmap()
{
    if (!m_engine || m_engine->stageCleared() || !m_engine->liveCue())
        return QPixmap();
    const Slide slide = stageSlide(m_engine);
    if (!isMediaSlide(slide))
        return QPixmap();
    const QString path = localPathFromSource(slide.source);
    if (path.isEmpty())
        return QPixmap();
    const QSize stage = m_stageSize.isValid() ? m_stageSize : size();
    const QString key = QStringLiteral("%1|%2x%3").arg(path).arg(stage.width()).arg(stage.height());
    const auto cached = m_liveMediaCache.constFind(key);
    if (cached != m_liveMediaCache.constEnd())
        return *cached;

    QPixmap picture;
    if (slide.kind == SlideKind::image) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize own = reader.size();
        if (own.isValid() && !own.isEmpty()) {
            const QSize decode = own.scaled(stage, Qt::KeepAspectRatioByExpanding);
            if (own.width() >= decode.width() && own.height() >= decode.height())
                reader.setScaledSize(decode);
        }
        const QImage image = reader.read();
        if (!image.isNull())
            picture = QPixmap::fromImage(image);
    }
    if (picture.isNull())
        picture = slideMediaStill(m_engine, slide, std::max(stage.width(), stage.height()));
    if (picture.isNull())
        return picture;
    if (m_liveMediaCache.size() > cachedLiveMedia)
        m_liveMediaCache.clear();
    m_liveMediaCache.insert(key, picture);
    return picture;
}

} // namespace qiv
