/*
 * Composes the program picture for NDI and decides when to send it. Content changes go to
 * renderNdiProgramImage, which caches the still layers in m_programPicture and passes on to
 * sendNdiProgramFrame. That method paints the moving objects over a copy, sends it, and then picks
 * a steady timer, a single wake-up or no timer at all. Neither does any drawing unless the sender
 * is Live. buildProgramFeed must run first, since it creates the sender and both timers.
 */
#include "shell/shellwindow.h"
#include "shell/programpicture.h"

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/ndisender.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaypainters.h"
#include "outputs/screenoutputsettings.h"
#include "render/animatedobjects.h"
#include "render/background.h"
#include "render/sliderenderer.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"

#include <QDateTime>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

const QString ndiEnabledKey = QStringLiteral("stream/ndiEnabled");

// A missing sender and one that has not reached Live both count as not sending, so callers need no
// null test of their own.
bool programSending(const NdiSender *sender)
{
    return sender && sender->status() == NdiSender::Live;
}

} // namespace

// Returns where a media frame lands on the canvas, centred; parts may lie outside it. On a canvas
// of 1920 by 1080, a frame of 1440 by 1080 under fit starts at x = (1920 - 1440) / 2 = 240. When
// filling, it grows to 1920 by 1440 and starts at y = (1080 - 1440) / 2 = -180, which crops top
// and bottom.
QRect programMediaTarget(const QSize &frameSize, MediaFit fit)
{
    const QSize canvas(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight);
    if (fit == MediaFit::stretch || frameSize.isEmpty())
        return QRect(QPoint(0, 0), canvas);
    const QSize scaled = frameSize.scaled(canvas, fit == MediaFit::fit
                                                          ? Qt::KeepAspectRatio
                                                          : Qt::KeepAspectRatioByExpanding);
    return QRect((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2,
                 scaled.width(), scaled.height());
}

void ShellWindow::buildProgramFeed()
{
    m_programSender = new NdiSender(this);
    connect(m_programSender, &NdiSender::failed, this,
            [this](const QString &text) { statusBar()->showMessage(text, 6000); });
    connect(m_programSender, &NdiSender::statusChanged, this, [this](NdiSender::Status status) {
        if (status == NdiSender::Live)
            statusBar()->showMessage(tr("NDI broadcast started"), 4000);
    });

    connect(m_live, &LiveModel::liveChanged, this, &ShellWindow::renderNdiProgramImage);
    connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
            &ShellWindow::renderNdiProgramImage);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &ShellWindow::renderNdiProgramImage);
    connect(OverlayBus::instance(), &OverlayBus::changed, this,
            &ShellWindow::renderNdiProgramImage);
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this,
            &ShellWindow::renderNdiProgramImage);
    // The song credit placement changes what every overlay listener shows.
    connect(&m_engine->songLibrary(), &SongLibraryModel::creditPlacementChanged,
            OverlayBus::instance(), &OverlayBus::changed);
    connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this,
            &ShellWindow::renderNdiProgramImage);
    LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
    connect(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this,
            &ShellWindow::renderNdiProgramImage);

    m_programFeedTimer = new QTimer(this);
    m_programFeedTimer->setObjectName(QStringLiteral("ProgramFeedTimer"));
    // One wake-up at the next motion change between animations; restarting it replaces the
    // previous one, so waits never pile up.
    m_programFeedWake = new QTimer(this);
    m_programFeedWake->setObjectName(QStringLiteral("ProgramFeedWake"));
    m_programFeedWake->setSingleShot(true);
    // Both timers go straight to sending, so motion reuses the cached picture and does not render
    // the slide again.
    connect(m_programFeedTimer, &QTimer::timeout, this, &ShellWindow::sendNdiProgramFrame);
    connect(m_programFeedWake, &QTimer::timeout, this, &ShellWindow::sendNdiProgramFrame);
    connect(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this,
            &ShellWindow::sendNdiProgramFrame);
    connect(&lowerThirds, &LowerThirdModel::lowerThirdsChanged, this,
            &ShellWindow::sendNdiProgramFrame);
    // Every decoded frame renders and sends the picture, so playing media drives the feed without
    // the timer.
    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            &ShellWindow::renderNdiProgramImage);
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this,
            &ShellWindow::renderNdiProgramImage);

    // The feed never resumes by itself after a restart.
    m_programSender->stop();
    QSettings().remove(ndiEnabledKey);
}

// Layers go from back to front: theme background or media frame, slide, logo, caption. It uses the
// given parts for slide, media and caption.
QImage renderProgramPicture(const ProgramPictureParts &parts)
{
    QImage picture(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    const QRect whole = picture.rect();
    // Blanking leaves out the background and the slide only. The logo and the caption are still
    // painted over the black.
    if (!parts.blankedToBlack) {
        // This painter ends with the block, because a second one is opened on the same image below
        // and Qt allows only one at a time.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (parts.mediaFrame.isNull()) {
            // The theme's background under the output rendering: the preview rendering would
            // put placeholder cards for image and video slides on the air.
            paintThemeBackground(painter, QRectF(whole), parts.theme);
        } else {
            painter.save();
            painter.setClipRect(whole);
            painter.drawImage(programMediaTarget(parts.mediaFrame.size(), parts.mediaFit),
                              parts.mediaFrame);
            painter.restore();
        }
        painter.drawImage(0, 0, SlideRenderer::renderImage(parts.slide, parts.theme, -1));
    }
    QPainter painter(&picture);
    paintLogoBug(painter, whole);
    paintOverlayMessage(painter, whole, parts.caption);
    return picture;
}

ProgramPictureParts ShellWindow::programPictureParts() const
{
    ProgramPictureParts parts;
    const RevozoruvEngine &engine = *m_engine;
    parts.blankedToBlack = engine.live().coversAudienceWithBlank();
    // With content shown as a lower third, the still picture gets an empty slide under a fresh id
    // in place of the displayed one.
    if (engine.showsContentLowerThird(audienceScreenId(&engine)))
        parts.slide.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    else
        parts.slide = engine.live().displayedSlide();
    parts.theme = engine.themeModel().activeTheme();
    // A true answer means the layer is hidden from the audience, the same sense as slideHidden and
    // propsHidden in sendNdiProgramFrame.
    if (!screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("media"))) {
        // The order sets the priority: a video frame wins, and the background decoder is used only
        // when there is none.
        for (const MediaDecoder *decoder : {MediaDecoder::video(), MediaDecoder::background()}) {
            if (!decoder->currentFrame().isNull()) {
                parts.mediaFrame = decoder->currentFrame();
                parts.mediaFit = decoder->currentFit();
                break;
            }
        }
    }
    const CaptionTarget target = LiveCaptions::instance()->target();
    if ((target == CaptionTarget::stream || target == CaptionTarget::both)
        && streamCaptionStyle() == StreamCaptionStyle::burnedIn)
        parts.caption = LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc());
    return parts;
}

void ShellWindow::renderNdiProgramImage()
{
    if (!programSending(m_programSender))
        return;
    m_programPicture = renderProgramPicture(programPictureParts());
    sendNdiProgramFrame();
}

void ShellWindow::sendNdiProgramFrame()
{
    if (!programSending(m_programSender)) {
        m_programFeedTimer->stop();
        return;
    }
    // The two methods call each other here, but only once: renderProgramPicture returns an
    // allocated image, so the nested call passes this test.
    if (m_programPicture.isNull()) {
        renderNdiProgramImage();
        return;
    }
    // One reading of the clock serves the painting and the next wait, so both describe the same
    // moment.
    const qint64 now = m_engine->clock();
    const bool slideHidden = screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("slide"));
    const bool propsHidden = screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("props"));
    const AnimatedObjects objects
            = screenObjectsById(m_engine, audienceScreenId(m_engine), !propsHidden, !slideHidden);
    if (objects.isEmpty() || objects.allGoneAt(now)) {
        m_programSender->sendVideo(m_programPicture);
    } else {
        // Painting on the cached picture itself would leave each earlier position of a moving
        // object in later frames.
        QImage copy = m_programPicture.copy();
        QPainter painter(&copy);
        paintAnimatedObjects(painter, QRectF(copy.rect()), objects, now);
        // The painter must let go of the image before it is handed to the sender.
        painter.end();
        m_programSender->sendVideo(copy);
    }
    if (!objects.isAnimatingAt(now)) {
        m_programFeedTimer->stop();
        // With now at 4200 and the next event at 5000, the wake-up is set for 800 ms, or
        // programFeedMaxWaitMs if that is shorter. An early wake-up just sends again and works out
        // the rest. Clamping before the cast keeps a far-off event from overflowing int.
        if (const std::optional<qint64> next = objects.nextEventAfter(now))
            m_programFeedWake->start(int(std::clamp<qint64>(*next - now, 0, programFeedMaxWaitMs)));
        else
            m_programFeedWake->stop();
    } else if (!m_programFeedTimer->isActive()) {
        // A running timer is left alone, since restarting it on every media frame would keep
        // pushing back its next tick.
        m_programFeedWake->stop();
        m_programFeedTimer->start(programFeedFrameMs);
    }
}

// May be called before buildProgramFeed, hence the null test. A running feed timer is not stopped
// here: its next tick finds the sender no longer Live and stops it.
void ShellWindow::stopNdiProgramFeed()
{
    if (!m_programSender)
        return;
    m_programSender->stop();
    QSettings().remove(ndiEnabledKey);
}

} // namespace qiv
