// The program watch tile: the program (or one watched output), its LIVE / IDLE state, the
// live cue's title, the live video transport and the audio cue strip.

#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "outputs/allscreenswindow.h"
#include "outputs/flushsettler.h"
#include "outputs/outputkinds.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaycompositor.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/watchmonitor.h"
#include "render/widgets/slidecanvaswidget.h"
#include "stream/engine/streamcontroller.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/audiotransportbar.h"
#include "workspaces/layoutspy.h"
#include "workspaces/outputpanel.h"
#include "workspaces/panelhelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

// Draws the small monitor at the panel's program tile: either a canvas that follows the live
// slide, or a monitor of one chosen output. Engine, model and decoder signals lead to narrow
// refresh methods, one for the slide, theme and caption, others for the overlay's objects, message
// and countdown. What the audience role hides is read from the stored output settings whenever it
// is needed and applied to slides, frames and overlay objects alike. Slide refreshes and decoder
// frames first bring the cross fade up to date. Choosing what to watch changes only which of the
// two widgets is visible.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Works on a record the caller already holds, so that asking about several layers needs just one
// load of the settings.
bool audienceHides(const Output &stored, const char *layer)
{
    return screenRoleIncludes(stored, QStringLiteral("audience"), QString::fromLatin1(layer));
}

Output audienceRecord()
{
    return loadScreenOutput(QStringLiteral("audience"));
}

// Loads the record for a single question. The frame handlers use it, so a changed setting counts
// from the next frame on.
bool audienceHides(const char *layer)
{
    return audienceHides(audienceRecord(), layer);
}

// The id may be empty; refreshProgramTile then falls back to the active theme.
QString programScreen(const RevozoruvEngine *engine)
{
    return StreamController::programScreenId(engine);
}

// The output the tile watches: the first output of a listed screen with that id, else none.
std::optional<Output> watchedOutput(const QList<ScreenOutputGroup> &groups, const QString &id)
{
    // The empty id is what the Program entry of the watch menu stores, so it means that no single
    // output is watched.
    if (id.isEmpty())
        return std::nullopt;
    for (const ScreenOutputGroup &group : groups) {
        for (const Output &output : group.outputs) {
            if (output.id == id)
                return output;
        }
    }
    return std::nullopt;
}

} // namespace

// Builds the tile from top to bottom. Signals report only later changes, so the overlay parts are
// also refreshed once by hand next to their connections. The overlay needs the canvas it is
// attached to, and refreshWatchTarget runs at the end, when both the canvas and the monitor exist.
QWidget *OutputPanel::buildProgramTile()
{
    m_programTile = new QWidget;
    m_programTile->setObjectName(QStringLiteral("RightPanel"));
    m_programTile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(m_programTile);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    auto *tv = new QLabel;
    tv->setPixmap(iconPixmap(QStringLiteral("tv"), QColor(0xC8, 0x10, 0x2E), 13));
    header->addWidget(tv);
    m_watchMenuButton = new QToolButton;
    m_watchMenuButton->setObjectName(QStringLiteral("WatchMenu"));
    m_watchMenuButton->setCursor(Qt::PointingHandCursor);
    m_watchMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_watchMenuButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right-to-left layout puts the icon after the text, so the chevron stands to the right of the
    // name.
    m_watchMenuButton->setLayoutDirection(Qt::RightToLeft);
    m_watchMenuButton->setIcon(icon(QStringLiteral("chevron.down"), white(128), 8));
    m_watchMenuButton->setIconSize(QSize(8, 8));
    m_watchMenuButton->setFont(monoFont(11, 2));
    auto *menu = new QMenu(m_watchMenuButton);
    m_watchMenuButton->setMenu(menu);
    // Filled each time it opens, so the outputs and the check mark are those of the moment.
    connect(menu, &QMenu::aboutToShow, this, &OutputPanel::rebuildWatchMenu);
    connect(WatchNotifier::instance(), &WatchNotifier::changed, this,
            &OutputPanel::refreshWatchTarget);
    header->addWidget(m_watchMenuButton);
    header->addStretch();
    m_liveDot = new QLabel;
    m_liveDot->setFixedSize(6, 6);
    m_liveDot->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.2);border-radius:3px;"));
    header->addWidget(m_liveDot);
    m_stateLabel = monoLabel(tr("IDLE"), 9, 1, white(77), false);
    header->addWidget(m_stateLabel);
    layout->addLayout(header);

    m_programCanvas = new SlideCanvasWidget;
    m_programCanvas->setObjectName(QStringLiteral("ProgramCanvas"));
    m_programCanvas->setOutlined(true);
    m_programCanvas->setAnimated(true);
    m_programCanvas->setDeferredPictures(true);
    // The main window's backing store takes its round trip to the window system a while after
    // the tile's last paint (a step, a fade), not in the next step's first paint.
    new FlushSettler(m_programCanvas);
    // Starts from the current serial, so a change made before the tile existed does not set off a
    // fade at the first sync.
    m_seenTransitionSerial = m_engine->outputChange().serial;
    // Video and background have separate decoders, and each feeds its own layer of the canvas.
    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) { onVideoFrame(frame, fit); });
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) { onBackgroundFrame(frame, fit); });
    layout->addWidget(m_programCanvas);

    m_watchMonitor = new WatchMonitor(m_engine);
    m_watchMonitor->hide();
    LookModel &looks = m_engine->lookModel();
    connect(&looks, &LookModel::screensChanged, this, &OutputPanel::refreshWatchTarget);
    layout->addWidget(m_watchMonitor);

    m_overlay = new OverlayCompositor(m_programCanvas);
    m_overlay->attachTo(m_programCanvas);
    connect(&m_lowerThirds, &LowerThirdModel::lowerThirdsChanged, m_overlay,
            [this] { refreshOverlayObjects(); });
    connect(m_engine, &RevozoruvEngine::themeChanged, m_overlay,
            [this] { refreshOverlayObjects(); });
    connect(&m_engine->themeModel(), &ThemeModel::themesChanged, m_overlay,
            [this] { refreshOverlayObjects(); });
    connect(&looks, &LookModel::activeLookChanged, m_overlay, [this] { refreshOverlayObjects(); });
    connect(OutputBus::instance(), &OutputBus::changed, m_overlay,
            [this] { refreshOverlayObjects(); });
    connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this,
            &OutputPanel::refreshProgramTile);
    for (auto signal : {&LookModel::activeLookChanged, &LookModel::looksChanged})
        connect(&looks, signal, this, &OutputPanel::refreshProgramTile);
    connect(&m_engine->mediaModel(), &MediaLibraryModel::backgroundMediaChanged, this,
            &OutputPanel::refreshProgramTile);
    // The content lower third following a live change is taken with the rest of that change,
    // once, after the outputs had it (liveChangedAfterOutputs).
    connect(&m_lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this, [this] {
        if (m_engine->lowerThirdFollowsLive()) {
            m_lowerThirdChangedInLiveChange = true;
            return;
        }
        // Both are needed: the overlay draws the lower third, and the tile empties its slide while
        // the content lower third is showing.
        refreshOverlayObjects();
        refreshProgramTile();
    });
    // The hidden layers of the audience role change with the output bus too.
    connect(OutputBus::instance(), &OutputBus::changed, this, &OutputPanel::refreshProgramTile);
    refreshOverlayObjects();
    connect(&m_overlays, &OverlayModel::quickScreenChanged, this,
            &OutputPanel::refreshOverlayQuickScreen);
    refreshOverlayQuickScreen();
    connect(m_engine, &RevozoruvEngine::timersChanged, this, &OutputPanel::refreshOverlayCountdown);
    refreshOverlayCountdown();

    auto *overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    m_emptyLabel = monoLabel(tr("(empty)"), 10, 0, white(77), false);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    // Keeps the label from catching clicks meant for what lies beneath it.
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlayLayout->addWidget(m_emptyLabel, 0, Qt::AlignCenter);
    reloadOverlaySettings();
    connect(OverlayBus::instance(), &OverlayBus::changed, this,
            &OutputPanel::reloadOverlaySettings);

    layout->addWidget(buildVideoTransport());
    // Hidden until refreshProgramTile finds a video slide to control.
    m_transportRow->hide();

    m_audioStrip = new AudioTransportBar;
    layout->addWidget(m_audioStrip);

    m_caption = monoLabel(QString(), 9, 0, white(140), false);
    m_caption->setFixedHeight(14);
    // With an ignored width hint a long title cannot widen the panel; refreshProgramTile shortens
    // the text to the width the label gets.
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(m_caption);

    refreshWatchTarget();
    return m_programTile;
}

// Brings the canvas, transport row, state label and caption in line with the engine. It can be
// called at any time and as often as needed: the fade starts once per change, and the caption is
// laid out again only when its title or width differs.
void OutputPanel::refreshProgramTile()
{
    // The canvas stands for the whole tile, whose other parts are made in the same call of
    // buildProgramTile.
    if (!m_programCanvas)
        return;
    // Comes before the new theme and slide are set, while the canvas still holds the old picture
    // to fade from.
    syncTileFade();
    logLayoutSpy(m_programCanvas);

    const QString screenId = programScreen(m_engine);
    m_programCanvas->setTheme(screenId.isEmpty() ? m_engine->themeModel().activeTheme()
                                                 : m_engine->themeForScreen(screenId));
    const bool contentLowerThird
            = !screenId.isEmpty() && m_engine->showsContentLowerThird(screenId);
    const Output audience = audienceRecord();
    const bool hidesMedia = audienceHides(audience, "media");
    const bool hidesBible = audienceHides(audience, "bible");
    const bool hidesSlide = audienceHides(audience, "slide");
    // What the audience role shows of a slide.
    const auto shown = [&](const Slide &slide) {
        const bool isMedia = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
        const bool isText = slide.kind == SlideKind::text;
        const bool isScripture = slide.kind == SlideKind::scripture;
        // The slide layer covers text and scripture, the bible layer scripture only, the media
        // layer images and videos. With only the slide layer hidden, a scripture slide comes out
        // empty and an image passes. A content lower third empties the slide whatever its kind.
        if (contentLowerThird || (hidesMedia && isMedia) || (hidesBible && isScripture)
            || (hidesSlide && (isText || isScripture)))
            return Slide();
        return slide;
    };
    const Slide slide = shown(m_engine->live().displayedSlide());
    m_programCanvas->setSlide(slide);
    // Clearing a frame that is not there would repaint the whole picture as it stands.
    const auto clearMediaFrame = [this] {
        if (!m_programCanvas->mediaFrame().isNull())
            m_programCanvas->clearMediaFrame();
    };
    // Frames already on the canvas would outlast the change of setting, so both media layers are
    // emptied here as well.
    if (hidesMedia) {
        m_programCanvas->clearBackgroundFrame();
        clearMediaFrame();
    }

    // Tests the filtered slide, so a live video that the audience role hides takes this branch and
    // loses its transport row too.
    if (slide.kind != SlideKind::video || slide.source.isEmpty()) {
        clearMediaFrame();
        m_transportRow->hide();
        // The pictures a step either way shows are made now, so the step paints once.
        if (!m_engine->live().blank() && !m_engine->live().audienceCleared()) {
            // The neighbours pass through the same filter as the live slide, so the pictures
            // prepared are the ones setSlide will ask for.
            QList<Slide> ahead;
            for (const Slide &next : m_engine->live().slidesAStepAway())
                ahead.append(shown(next));
            m_programCanvas->prefetch(ahead);
        }
    } else {
        // Takes the decoder's latest frame now, so a paused video has a picture without waiting
        // for the next frameReady.
        const QImage last = MediaDecoder::video()->currentFrame();
        if (!last.isNull() && !hidesMedia)
            m_programCanvas->setMediaFrame(last, slide.fit);
        m_transportRow->show();
        refreshTransport();
    }

    const Cue *cue = m_engine->live().liveCue();
    // A blanked output counts as idle even with a cue loaded; the caption still names that cue,
    // and the empty label stays hidden.
    const bool live = cue && !m_engine->live().blank();
    setStyleSheetIfChanged(m_liveDot, QStringLiteral("background:%1;border-radius:3px;")
                                              .arg(live ? QStringLiteral("#c8102e")
                                                        : QStringLiteral("rgba(255,255,255,0.2)")));
    // A background alone is enough to make the tile not empty.
    m_emptyLabel->setVisible(!cue && m_engine->mediaModel().background().source.isEmpty());
    m_stateLabel->setText(live ? tr("LIVE") : tr("IDLE"));

    const QString title = cue ? cue->title : QString();
    // Two pixels are kept free, and 40 is the least width used: a label 300 wide gives 298, one
    // not yet laid out at 10 gives 40.
    const int width = std::max(m_caption->width() - 2, 40);
    // The width is compared too, because the same title must be shortened anew after the panel is
    // resized.
    if (title != m_captionTitle || width != m_captionWidth) {
        const QString shown = m_caption->fontMetrics().elidedText(title, Qt::ElideMiddle, width);
        m_caption->setText(shown);
        // Only a shortened title needs the tooltip; otherwise an empty one removes what the last
        // title left.
        m_caption->setToolTip(shown != title ? plainTextToolTip(title) : QString());
        m_captionTitle = title;
        m_captionWidth = width;
    }

    refreshLiveState();
}

// Starts the tile's fade once for each output change. Refreshes and decoder frames may arrive in
// any order, so all of them call this; the first to see a new serial starts the fade and the rest
// return early.
void OutputPanel::syncTileFade()
{
    const OutputChange &change = m_engine->outputChange();
    if (change.serial == m_seenTransitionSerial)
        return;
    m_seenTransitionSerial = change.serial;
    // The fade runs on the clock of its start, which may have been set since.
    m_programCanvas->setClock(m_engine->timeSource());
    // Passes the time of the change rather than the present, so a tile that notices late joins the
    // fade at the right point.
    m_programCanvas->startCrossFade(change.atMs,
                                    m_engine->transitionDurationMs(programScreen(m_engine), true));
}

void OutputPanel::onVideoFrame(const QImage &frame, ScalingMode fit)
{
    // Done before the visibility check, so the serial keeps up while another output is being
    // watched.
    syncTileFade();
    // Asks whether the canvas would show within the tile, whatever the state of the widgets above
    // it. It is false while the watch monitor has taken its place, and the frame is then skipped.
    if (!m_programCanvas->isVisibleTo(m_programTile))
        return;
    if (frame.isNull() || audienceHides("media"))
        m_programCanvas->clearMediaFrame();
    else
        m_programCanvas->setMediaFrame(frame, fit);
}

// Has no visibility check, unlike onVideoFrame: refreshProgramTile fetches the current video frame
// again but no background frame, so this layer is kept up to date behind the monitor too.
void OutputPanel::onBackgroundFrame(const QImage &frame, ScalingMode fit)
{
    syncTileFade();
    if (frame.isNull() || audienceHides("media"))
        m_programCanvas->clearBackgroundFrame();
    else
        m_programCanvas->setBackgroundFrame(frame, fit);
}

void OutputPanel::refreshOverlayObjects()
{
    const Output audience = audienceRecord();
    // The record says what is hidden while the call takes what is shown, hence the negations.
    m_overlay->setObjects(screenObjectsById(m_engine, programScreen(m_engine),
                                            !audienceHides(audience, "props"),
                                            !audienceHides(audience, "slide")));
}

void OutputPanel::refreshOverlayQuickScreen()
{
    // A message for the stage only is not part of the audience picture this tile shows. The empty
    // text passed otherwise takes down an earlier message.
    const bool shown
            = m_overlays.quickScreenMode() != MessageRoute::stage && m_overlays.quickScreenActive();
    m_overlay->setQuickScreenText(shown ? m_overlays.quickScreenMessage() : QString());
}

void OutputPanel::refreshOverlayCountdown()
{
    m_overlay->setCountdown(audienceCountdown(m_engine));
}

void OutputPanel::reloadOverlaySettings()
{
    m_overlay->reloadSettings();
    // Puts the overlay back above its sibling widgets after the settings are reloaded.
    m_overlay->raise();
}

// Looks the stored id up among the present outputs. If that output is gone, the tile shows the
// program but the stored id is left as it is, so the output is watched again once it is back.
void OutputPanel::refreshWatchTarget()
{
    // WatchNotifier is connected before the monitor is made, so both are checked. The canvas is
    // created between the two and needs no check of its own.
    if (!m_watchMenuButton || !m_watchMonitor)
        return;
    const QList<ScreenOutputGroup> groups
            = outputGroupsByScreen(m_engine->lookModel().screenModel());
    const std::optional<Output> watched = watchedOutput(groups, watchedOutputId());
    const QString text = watched ? upperCaseLabel(watched->name) : tr("PROGRAM");
    m_watchMenuButton->setText(
            QFontMetrics(m_watchMenuButton->font()).elidedText(text, Qt::ElideRight, 180));
    m_watchMenuButton->setToolTip(tr("Watch what any screen is sending out. Watching never "
                                     "changes what is live or streamed."));
    m_watchMenuButton->setStyleSheet(
            QStringLiteral("QToolButton#WatchMenu{background:transparent;border:none;padding:0;"
                           "color:%1;}QToolButton#WatchMenu::menu-indicator{image:none;width:0;}")
                    .arg(watched ? QStringLiteral("rgba(255,255,255,0.95)")
                                 : QStringLiteral("rgba(255,255,255,0.55)")));
    m_watchMonitor->setOutputId(watched ? watched->id : QString());
    // Exactly one of the two widgets is left unhidden.
    m_programCanvas->setVisible(!watched);
    m_watchMonitor->setVisible(bool(watched));
}

void OutputPanel::rebuildWatchMenu()
{
    if (!m_watchMenuButton || !m_watchMenuButton->menu())
        return;
    QMenu *menu = m_watchMenuButton->menu();
    // Clearing deletes the actions the menu owns, and their connections with them, so reopening
    // does not pile up handlers.
    menu->clear();
    const QList<ScreenOutputGroup> groups
            = outputGroupsByScreen(m_engine->lookModel().screenModel());
    const QString watchedId = watchedOutputId();
    // An id that matches no present output leaves Program checked, which agrees with what
    // refreshWatchTarget displays.
    const bool held = watchedOutput(groups, watchedId).has_value();

    // Borrows the window's own translation context, so the entry and that window can share one
    // translation.
    QAction *all
            = menu->addAction(QCoreApplication::translate("qiv::AllScreensWindow", "All Screens"));
    connect(all, &QAction::triggered, this, [this] { AllScreensWindow::open(m_engine, window()); });
    menu->addSeparator();
    QAction *program = menu->addAction(tr("Program"));
    program->setCheckable(true);
    program->setChecked(!held);
    connect(program, &QAction::triggered, this, [this] {
        setWatchedOutputId(QString());
        refreshWatchTarget();
    });
    for (const ScreenOutputGroup &group : groups) {
        menu->addSection(menuText(group.screen.name));
        for (const Output &output : group.outputs) {
            QAction *entry = menu->addAction(menuText(
                    QStringLiteral("%1 · %2").arg(output.name, outputKindLabel(int(output.kind)))));
            entry->setCheckable(true);
            entry->setChecked(held && output.id == watchedId);
            // The id is copied, since the groups are local to this method and gone by the time an
            // entry is chosen.
            connect(entry, &QAction::triggered, this, [this, id = output.id] {
                setWatchedOutputId(id);
                refreshWatchTarget();
            });
        }
    }
}

} // namespace qiv
