/*
 * Builds and drives one output window: a canvas for the live slide with overlay layers above it,
 * in a container whose graphics effect grades the whole picture. Signals from the engine, the
 * media decoders and the settings buses lead to showContent, refreshScreenObjects and
 * refreshMessages, which read the current state afresh. What they show passes two filters, the
 * layers of the screen's look and the output's own role settings. placeOnDisplay decides where the
 * window goes, and its display claim and keep-awake reason are given up again when the window
 * hides or is destroyed.
 */
#include "outputs/liveoutputwindow.h"

#include "audio/audiorouter.h"
#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/displayplacement.h"
#include "outputs/flushsettler.h"
#include "outputs/holdingscreenlayer.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaycompositor.h"
#include "outputs/screenoutputsettings.h"
#include "platform/keepawake.h"
#include "render/widgets/slidecanvaswidget.h"
#include "speech/livecaptions.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace qiv {

namespace {

// Layer numbers as the callers below use them: 1 slide, 2 media, 3 props, 4 messages. An output
// with no screen gets layers 0 to 4; otherwise the engine is asked, so it must not be null then.
QSet<int> layerSetFor(const RevozoruvEngine *engine, const QString &screenId)
{
    if (screenId.isEmpty())
        return {0, 1, 2, 3, 4};
    QSet<int> set;
    const QSet<LayerKind> layers = engine->visibleLayersForScreen(screenId);
    for (LayerKind kind : layers)
        set.insert(int(kind));
    return set;
}

Slide emptySlide()
{
    return Slide();
}

} // namespace

// An empty id means the main audience output. The engine may be null: its connections are then
// left out, and the refresh methods return early.
LiveOutputWindow::LiveOutputWindow(RevozoruvEngine *engine, QWidget *parent,
                                   const QString &outputId)
    : QWidget(parent, Qt::Window)
    , m_engine(engine)
    , m_outputId(outputId.isEmpty() ? QStringLiteral("audience") : outputId)
{
    setWindowTitle(tr("QIV Output"));
    // The audience picture is never mirrored by a right-to-left interface.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background:#000;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new QWidget(this);
    layout->addWidget(m_container);
    auto *containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(m_container);
    containerLayout->addWidget(m_stack);
    m_canvas = new SlideCanvasWidget(m_stack);
    m_stack->addWidget(m_canvas);
    m_canvas->setAnimated(true);
    m_canvas->setDeferredPictures(true);
    // The next step's picture is painted without a round trip to the window system first.
    new FlushSettler(m_canvas);
    // Starting from the engine's present serial keeps a new window from fading for a change made
    // before it was opened.
    m_transitionSerialSeen = m_engine ? m_engine->outputChange().serial : 0;

    m_gradeEffect = new OutputGradeEffect(this);
    // The effect sits on the container, so it takes in the canvas and the overlay layers, which
    // are all its descendants.
    m_container->setGraphicsEffect(m_gradeEffect);

    m_videoAudio = MediaDecoder::video()->audioOutput();
    routeVideoAudio();

    connect(AudioRouter::instance(), &AudioRouter::changed, this,
            &LiveOutputWindow::routeVideoAudio);
    // The decoder is shared, so frames can arrive while this window shows no video; m_videoShown
    // keeps them off the canvas. syncTransition goes first so that a pending fade starts before
    // the picture is replaced.
    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) {
                syncTransition();
                if (!m_videoShown || frame.isNull())
                    m_canvas->clearMediaFrame();
                else
                    m_canvas->setMediaFrame(frame, fit);
            });
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) {
                syncTransition();
                if (frame.isNull() || hides(QStringLiteral("media")))
                    m_canvas->clearBackgroundFrame();
                else
                    m_canvas->setBackgroundFrame(frame, fit);
            });

    m_overlay = new OverlayCompositor(m_container);
    m_overlay->setGeometry(m_container->rect());
    m_overlay->raise();
    m_messagesLayer = new OverlayCompositor(m_container);
    m_messagesLayer->setObjectName(QStringLiteral("MessagesLayer"));
    m_messagesLayer->setGeometry(m_container->rect());
    m_messagesLayer->raise();
    m_holdingLayer = new HoldingScreenLayer(
            m_engine, [this] { return screenIdForOutput(); }, m_container);
    m_watermarkLayer = new OverlayCompositor(m_container);
    m_watermarkLayer->setObjectName(QStringLiteral("WatermarkLayer"));
    m_watermarkLayer->setGeometry(m_container->rect());
    m_watermarkLayer->raise();

    if (m_engine) {
        connect(&m_engine->overlays(), &OverlayModel::quickScreenChanged, this,
                &LiveOutputWindow::refreshMessages);
        connect(m_engine, &RevozoruvEngine::timersChanged, this,
                &LiveOutputWindow::refreshMessages);
        connect(&m_engine->live(), &LiveModel::liveChanged, this, [this] {
            refreshMessages();
            showContent();
            // A picture the store holds already goes to the screen now, not after the rest of
            // the step and the paints queued before the window's update request.
            // Only where the new picture differs from the one on screen, when that is known.
            const QRegion changed = m_canvas->pictureChangeRegion();
            if (m_canvas->isVisible() && !m_canvas->isWaitingForPicture() && !changed.isEmpty())
                m_canvas->repaint(changed);
        });
        for (auto signal :
             {&LookModel::activeLookChanged, &LookModel::looksChanged, &LookModel::screensChanged})
            connect(&m_engine->lookModel(), signal, this, [this] {
                refreshMessages();
                showContent();
                refreshScreenObjects();
            });
        connect(&m_engine->mediaModel(), &MediaLibraryModel::backgroundMediaChanged, this,
                &LiveOutputWindow::syncTransition);
        connect(&m_engine->songLibrary(), &SongLibraryModel::creditPlacementChanged, this,
                &LiveOutputWindow::showContent);
        connect(m_engine, &RevozoruvEngine::themeChanged, this, [this] {
            showContent();
            refreshScreenObjects();
        });
        connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this, [this] {
            refreshScreenObjects();
            showContent();
        });
        for (auto signal :
             {&LowerThirdModel::lowerThirdStateChanged, &LowerThirdModel::lowerThirdsChanged})
            connect(&m_engine->lowerThirdModel(), signal, this,
                    &LiveOutputWindow::refreshScreenObjects);
    }
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString &id) {
        refreshMessages();
        // A mirror follows the output it copies: a change of "audience" also reaches
        // "audience-mirror-2".
        if (id == m_outputId || m_outputId.startsWith(id + QStringLiteral("-mirror-"))) {
            applyOutputSettings();
            refreshScreenObjects();
        }
    });
    connect(OverlayBus::instance(), &OverlayBus::changed, this, [this] {
        reloadTopLayer();
        showContent();
    });
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this,
            &LiveOutputWindow::refreshCaptions);

    // First fill. applyOutputSettings stops before its full-screen step, as the window is not
    // visible yet.
    showContent();
    m_watermarkLayer->reloadSettings();
    raiseLayers();
    refreshScreenObjects();
    refreshMessages();
    applyOutputSettings();
}

// Both are dropped here as well as in hideEvent, since a hide during the base destructor no longer
// reaches this class's override.
LiveOutputWindow::~LiveOutputWindow()
{
    DisplayClaims::release(this);
    KeepAwake::shared().setReason(keepAwakeReason(), false);
}

// The address keeps the reasons of two windows of one output apart. Setting and clearing must use
// the same text, which holds because neither part changes during the window's life.
QString LiveOutputWindow::keepAwakeReason() const
{
    return QStringLiteral("output:%1:%2").arg(m_outputId).arg(quint64(quintptr(this)), 0, 16);
}

void LiveOutputWindow::setWallSlice(const SplitSlice &slice)
{
    m_gradeEffect->setWallSlice(slice.isValid() ? std::optional<SplitSlice>(slice) : std::nullopt);
}

// An output's own screen wins; one without falls back to the screen of its base output. An empty
// result makes layerSetFor return layers 0 to 4.
QString LiveOutputWindow::screenIdForOutput() const
{
    if (!m_engine)
        return QString();
    const ScreenModel &model = m_engine->lookModel().screenModel();
    const QString own = model.screenIdForOutput(m_outputId);
    if (!own.isEmpty())
        return own;
    return model.screenIdForOutput(baseOutputId(m_outputId));
}

// The callers read true as "leave this layer out". This is the output's own setting, checked
// beside the look's layers: either one can hide a layer.
bool LiveOutputWindow::hides(const QString &layerKey) const
{
    return screenRoleIncludes(m_outputId, layerKey);
}

// Widget children are listed from the bottom of the stack to the top. With m_stack and the four
// layers there are 5 widgets, and mid(5 - 4) has to equal the wanted list. Children such as the
// layout are skipped. Raising from the lowest layer up leaves the watermark on top.
void LiveOutputWindow::raiseLayers()
{
    // Raising repaints the whole picture, so it happens only when the order is wrong.
    const QObjectList &children = m_container->children();
    const QList<QObject *> layers{m_overlay, m_messagesLayer, m_holdingLayer, m_watermarkLayer};
    QList<QObject *> top;
    for (QObject *child : children) {
        if (child->isWidgetType())
            top.append(child);
    }
    if (top.size() >= layers.size() && top.mid(top.size() - layers.size()) == layers)
        return;
    m_overlay->raise();
    m_messagesLayer->raise();
    m_holdingLayer->raise();
    m_watermarkLayer->raise();
}

// Several handlers can run for one change, and the serial lets only the first start the fade: with
// 7 seen and 8 current it stores 8 and starts, and later calls return.
void LiveOutputWindow::syncTransition()
{
    if (!m_engine)
        return;
    const int serial = m_engine->outputChange().serial;
    if (serial == m_transitionSerialSeen)
        return;
    m_transitionSerialSeen = serial;
    // The fade runs on the clock of its start, which may have been set since.
    m_canvas->setClock(m_engine->timeSource());
    m_canvas->startCrossFade(m_engine->outputChange().atMs,
                             m_engine->transitionDurationMs(screenIdForOutput(), false));
}

// Sets the canvas in one of three ways: empty when the content is hidden here, the slide itself
// for text and pictures, or video frames over the background. It may run more than once per
// change.
void LiveOutputWindow::showContent()
{
    syncTransition();
    if (!m_engine)
        return;
    const Slide slide = m_engine->live().displayedSlide();
    const QString screenId = screenIdForOutput();
    const QSet<int> layers = layerSetFor(m_engine, screenId);
    const Output stored = loadScreenOutput(m_outputId);
    const auto hidden = [&](const char *layer) {
        return screenRoleIncludes(stored, m_outputId, QString::fromLatin1(layer));
    };
    const bool mediaHidden = hidden("media") || !layers.contains(2);
    const bool bibleHidden = hidden("bible");
    const bool slideHidden = hidden("slide") || !layers.contains(1);
    const bool media = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
    const bool words = slide.kind == SlideKind::text || slide.kind == SlideKind::scripture;
    // Scripture counts as words too, so either switch hides it. With layers {2, 3, 4} a scripture
    // slide is hidden by the missing 1, while the media background can stay.
    const bool contentHidden = (mediaHidden && media)
                               || (bibleHidden && slide.kind == SlideKind::scripture)
                               || (slideHidden && words);

    MediaDecoder *background = MediaDecoder::background();
    if (mediaHidden || background->currentFrame().isNull())
        m_canvas->clearBackgroundFrame();
    else
        m_canvas->setBackgroundFrame(background->currentFrame(), background->currentFit());

    const Theme theme = m_engine->themeForScreen(screenId);
    // A step clears no media frame that is not there: that would repaint the whole picture.
    const auto clearMediaFrame = [this] {
        if (!m_canvas->mediaFrame().isNull())
            m_canvas->clearMediaFrame();
    };
    if (contentHidden) {
        // With m_videoShown off, frames the decoder still sends clear the media frame instead of
        // showing.
        m_videoShown = false;
        clearMediaFrame();
        m_stack->setCurrentWidget(m_canvas);
        m_canvas->setTheme(theme);
        m_canvas->setSlide(emptySlide());
    } else if (slide.kind != SlideKind::video || slide.source.isEmpty()) {
        m_videoShown = false;
        clearMediaFrame();
        m_gradeEffect->setEnabled(true);
        m_stack->setCurrentWidget(m_canvas);
        m_canvas->setTheme(theme);
        // While the content is shown as a lower third, the canvas gets no slide, so the words are
        // not painted there as well.
        if (!screenId.isEmpty() && m_engine->showsContentLowerThird(screenId)) {
            m_canvas->setSlide(emptySlide());
        } else {
            // A slide's own background is media, which an output without media leaves out.
            Slide shown = slide;
            if (mediaHidden)
                shown.source.clear();
            m_canvas->setSlide(shown);
            prefetchNeighbours(bibleHidden, mediaHidden);
        }
    } else {
        m_gradeEffect->setEnabled(false);
        m_videoShown = true;
        m_canvas->setTheme(theme);
        // The video's pictures are the media frame: until one comes (or where none can, a
        // clip that cannot be played) the audience sees the background, never a placeholder.
        m_canvas->setSlide(emptySlide());
        m_stack->setCurrentWidget(m_canvas);
        if (m_videoAudio)
            m_videoAudio->setMuted(slide.muted);
        const QImage frame = MediaDecoder::video()->currentFrame();
        if (!frame.isNull())
            m_canvas->setMediaFrame(frame, slide.fit);
    }
    raiseLayers();
}

// Called by showContent once the current slide is on the canvas. Slides are trimmed the way
// showContent trims them, so that what is painted ahead matches what a step will ask for.
void LiveOutputWindow::prefetchNeighbours(bool bibleHidden, bool mediaHidden)
{
    if (!m_engine->live().liveCue() || m_engine->live().blank())
        return;
    // What a step either way shows (the next cue's first, the cue before's last), as
    // showContent sets it on the canvas.
    QList<Slide> ahead;
    for (Slide slide : m_engine->live().slidesAStepAway()) {
        if (slide.kind != SlideKind::text && slide.kind != SlideKind::scripture)
            continue;
        if (bibleHidden && slide.kind == SlideKind::scripture)
            continue;
        if (mediaHidden)
            slide.source.clear();
        ahead.append(slide);
    }
    m_canvas->prefetch(ahead);
}

// Fills the overlay with the props and slide objects this screen may show. The output's own
// "props" setting is not looked at here: applyOutputSettings hides the whole overlay for that.
void LiveOutputWindow::refreshScreenObjects()
{
    if (!m_engine)
        return;
    const QString screenId = screenIdForOutput();
    const QSet<int> layers = layerSetFor(m_engine, screenId);
    const bool slideVisible = layers.contains(1) && !hides(QStringLiteral("slide"));
    const bool propsVisible = layers.contains(3);
    m_overlay->setObjects(screenObjectsById(m_engine, screenId, propsVisible, slideVisible));
}

// A quick screen routed to the stage alone stays off this window. The countdown goes to the
// watermark layer, above the rest, and does not depend on the messages being visible.
void LiveOutputWindow::refreshMessages()
{
    if (!m_engine)
        return;
    const QSet<int> layers = layerSetFor(m_engine, screenIdForOutput());
    const bool messagesVisible = layers.contains(4) && !hides(QStringLiteral("messages"));
    const OverlayModel &overlays = m_engine->overlays();
    const bool quick = messagesVisible && overlays.quickScreenActive()
                       && overlays.quickScreenMode() != MessageRoute::stage;
    m_messagesLayer->setQuickScreenText(quick ? overlays.quickScreenMessage() : QString());
    m_watermarkLayer->setCountdown(audienceCountdown(m_engine));
    raiseLayers();
}

// Captions share the overlay layer with the props, so they are hidden along with it; a target
// other than screens or both takes the text off.
void LiveOutputWindow::refreshCaptions()
{
    const CaptionTarget target = LiveCaptions::instance()->target();
    if (target == CaptionTarget::screens || target == CaptionTarget::both)
        m_overlay->setMessage(LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc()));
    else
        m_overlay->setMessage(QString());
}

void LiveOutputWindow::reloadTopLayer()
{
    m_watermarkLayer->reloadSettings();
    raiseLayers();
}

void LiveOutputWindow::routeVideoAudio()
{
    // The decoder is process-wide: it routes its own output, and leaves the player without one
    // while no device is connected.
    MediaDecoder::video()->routeAudio();
}

void LiveOutputWindow::applyOutputSettings()
{
    const Output out = loadScreenOutput(m_outputId);
    m_gradeEffect->setColorAdjustments(out.colorAdjustments);
    m_gradeEffect->setCornerPin(out.cornerPin);
    m_overlay->setVisible(!hides(QStringLiteral("props")));
    const QString colourName
            = QSettings()
                      .value(QStringLiteral("screen/%1Color").arg(baseOutputId(m_outputId)))
                      .toString();
    // The colour is stored per base output, so mirrors share it; with none stored the fill is
    // opaque black.
    m_canvas->setFillColor(colourName.isEmpty() ? QColor(0, 0, 0, 255) : QColor(colourName));
    // Shown again because the role settings, which decide what is hidden, may have changed too.
    showContent();
    // showFullScreen and showNormal would make a hidden window visible, so it stops here.
    if (!isVisible())
        return;
    // Only a window meant to be full screen on a display goes full screen.
    const bool windowed = out.fullscreenMode == FullscreenMode::windowed;
    // m_fullScreenOnDisplay is not cleared when the mode turns windowed, so switching back brings
    // full screen again without a new placement.
    if (!windowed && m_fullScreenOnDisplay && !isFullScreen())
        showFullScreen();
    else if (windowed && isFullScreen())
        showNormal();
}

// A placement ends hidden if the assigned display is missing, as an inset window on the operator's
// screen, as a normal window at the display's geometry, or full screen. Only the last sets the
// keep-awake reason.
void LiveOutputWindow::placeOnDisplay(QScreen *screen)
{
    m_placed = true;
    const QString base = baseOutputId(m_outputId);
    const QString display
            = QSettings().value(QStringLiteral("screen/%1Display").arg(base)).toString();
    const auto openInset = [this] {
        // Cleared before the window is shown, because showEvent sets the keep-awake reason from
        // it.
        m_fullScreenOnDisplay = false;
        DisplayClaims::release(this);
        KeepAwake::shared().setReason(keepAwakeReason(), false);
        if (QScreen *primary = QGuiApplication::primaryScreen()) {
            if (windowHandle())
                windowHandle()->setScreen(primary);
            setGeometry(operatorScreenGeometry(this));
        }
        showOnOperatorScreen(this);
    };
    bool chosen = false;
    if (!screen) {
        // Only the audience may look for a free display on its own; other outputs need an
        // assignment.
        if (base != QLatin1String("audience") && display.isEmpty()) {
            openInset();
            return;
        }
        // The audience keeps off the displays other outputs are assigned to, and off those
        // they are shown on by assignment; an unassigned output elsewhere moves aside for it.
        QSet<QString> taken = displaysAssignedToOthers(base);
        taken.unite(DisplayClaims::claimedByOthers(this, false));
        const DisplayChoice choice = chooseConnectedDisplay(display, taken);
        switch (choice.kind) {
        case DisplayChoice::missing:
            m_fullScreenOnDisplay = false;
            DisplayClaims::release(this);
            hide();
            Q_EMIT assignedDisplayMissing(display);
            return;
        case DisplayChoice::operatorWindow:
            // Without a display of its own the output never covers the operator's screen.
            openInset();
            return;
        case DisplayChoice::display:
            break;
        }
        chosen = display.isEmpty();
        screen = connectedDisplay(choice.name);
    }
    if (screen) {
        leaveOperatorScreen(this);
        setGeometry(screen->geometry());
        if (windowHandle())
            windowHandle()->setScreen(screen);
        DisplayClaims::claim(this, screen->name(), chosen);
    }
    const Output out = loadScreenOutput(m_outputId);
    // Full screen needs both a stored display and a mode other than windowed, even when the caller
    // named the screen.
    if (display.isEmpty() || out.fullscreenMode == FullscreenMode::windowed) {
        m_fullScreenOnDisplay = false;
        KeepAwake::shared().setReason(keepAwakeReason(), false);
        showNormal();
        return;
    }
    m_fullScreenOnDisplay = true;
    showFullScreen();
    // Going full screen may not leave the window at the display's geometry, so it is checked and
    // set again on the widget and the native window.
    if (screen && geometry() != screen->geometry()) {
        setGeometry(screen->geometry());
        if (windowHandle())
            windowHandle()->setGeometry(screen->geometry());
    }
    // Needed besides showEvent, which does not run when the window was already visible.
    KeepAwake::shared().setReason(keepAwakeReason(), true);
}

// The keys act on the engine's live model, so a step or a blank changes the show itself and not
// just this window. Without an engine they go to the base class.
void LiveOutputWindow::keyPressEvent(QKeyEvent *event)
{
    if (!m_engine) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_engine->live().nextOrStepVerse();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_engine->live().previousOrStepVerse();
        break;
    case Qt::Key_B:
        m_engine->live().setBlank(!m_engine->live().blank());
        break;
    case Qt::Key_Escape:
        // close() gives a close event that is not spontaneous, for which closeEvent emits nothing,
        // so dismissed() goes out once.
        Q_EMIT dismissed();
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void LiveOutputWindow::resizeEvent(QResizeEvent *event)
{
    const QRect area = m_container->rect();
    m_overlay->setGeometry(area);
    m_overlay->raise();
    m_messagesLayer->setGeometry(area);
    m_messagesLayer->raise();
    m_holdingLayer->setGeometry(area);
    m_watermarkLayer->setGeometry(area);
    m_watermarkLayer->raise();
    QWidget::resizeEvent(event);
}

// Showing the window again after a hide sets the reason anew, as hideEvent had cleared it.
void LiveOutputWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    KeepAwake::shared().setReason(keepAwakeReason(), m_fullScreenOnDisplay);
}

void LiveOutputWindow::hideEvent(QHideEvent *event)
{
    DisplayClaims::release(this);
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::hideEvent(event);
}

// Spontaneous means the window system asked for the close; a close() from the program is not
// reported here. A visible window's display claim goes in hideEvent, which follows once the close
// is accepted.
void LiveOutputWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && m_placed)
        Q_EMIT dismissed();
    m_placed = false;
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::closeEvent(event);
}

} // namespace qiv
