/*
 * Listens to the lower third, quick-screen, live and background media models and warns when
 * something goes up on a layer the audience does not get. The handlers compare new state with
 * remembered state to pick out real appearances, then call announce, which evaluates the layer,
 * turns the verdict into a notice and shows a toast. For a layer hidden by a Look the toast
 * carries an action that leads to showAnyway, which stores overrides that evaluateLayer reads next
 * time. Playback errors skip the evaluation and go straight to a toast.
 */
#include "shell/layernoticewatch.h"

#include "engine/look.h"
#include "engine/lowerthird.h"
#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "ui/toasthost.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace qiv {

namespace {

template<typename Engine>
bool engineLooksInUse(const Engine &engine)
{
    // The choice is made at compile time. It has to sit in a template, where the branch not taken
    // is discarded, so an engine type without looksInUse still compiles.
    if constexpr (requires { engine.looksInUse(); })
        return engine.looksInUse();
    else
        return true; // the engine applies looks whenever it has them
}

bool diagnosticsOn()
{
    // Only "true" in any letter case or "1" switches the log file on; a missing setting reads as
    // an empty string and leaves it off. The setting is read again for each log line.
    const QString value = QSettings().value(QStringLiteral("detection/diagnostics")).toString();
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || value == QLatin1String("1");
}

} // namespace

// The engine must not be null, and it and its models must outlive this object, which keeps
// references to them; the toast host may be null or go away. The remembered state starts from what
// is already up, so a lower third or message showing at construction is not reported as new.
LayerNoticeWatch::LayerNoticeWatch(RevozoruvEngine *engine, ToastHost *toasts, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_toasts(toasts)
    , m_overlays(engine->overlays())
    , m_lowerThirds(engine->lowerThirdModel())
    , m_looks(engine->lookModel())
    , m_live(engine->live())
    , m_lowerThirdId(m_lowerThirds.showingId())
    , m_lowerThirdShownAtMs(m_lowerThirds.shownAtMs())
    , m_quickScreenMessage(m_overlays.quickScreenActive()
                                           && m_overlays.quickScreenMode() != MessageRoute::stage
                                   ? m_overlays.quickScreenMessage()
                                   : QString())
{
    connect(&m_lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this,
            &LayerNoticeWatch::onLowerThirdStateChanged);
    connect(&m_overlays, &OverlayModel::quickScreenChanged, this,
            &LayerNoticeWatch::onQuickScreenChanged);
    connect(&engine->live(), &LiveModel::liveChangedAfterOutputs, this,
            &LayerNoticeWatch::onLiveChanged);
    connect(&engine->mediaModel(), &MediaLibraryModel::backgroundMediaChanged, this,
            &LayerNoticeWatch::onBackgroundMediaChanged);
    connect(&engine->live(), &LiveModel::mediaError, this, &LayerNoticeWatch::onMediaError);
}

void LayerNoticeWatch::onMediaError(const QString &why)
{
    // Each error is logged, even when the same notice is still on screen and no second toast is
    // shown.
    log(QStringLiteral("media cannot be played: %1").arg(why));
    const QString notice
            = tr("This media cannot be played, so the audience does not see it: %1").arg(why);
    if (m_toasts && !m_toasts->isShowing(notice))
        m_toasts->show(ToastHost::Kind::Warning, notice, std::nullopt, 8);
}

bool LayerNoticeWatch::looksInUse() const
{
    return engineLooksInUse(*m_engine);
}

QString LayerNoticeWatch::lowerThirdTitle(const QString &id) const
{
    const LowerThird *lowerThird = m_lowerThirds.find(id);
    // The id may no longer be in the model, for example when a lower third was deleted while up;
    // the log then shows "?" beside the id.
    return lowerThird ? lowerThird->title : QStringLiteral("?");
}

void LayerNoticeWatch::onLowerThirdStateChanged()
{
    const QString id = m_lowerThirds.showingId();
    const qint64 shownAt = m_lowerThirds.shownAtMs();
    // The time counts as well as the id, so showing the same lower third again is a new
    // appearance. A change signal with both unchanged is ignored.
    const bool wentUp = !id.isEmpty() && (id != m_lowerThirdId || shownAt != m_lowerThirdShownAtMs);
    // Kept before the members are overwritten, since the "down" line needs the old id. Going
    // straight from A to B logs only that B is up.
    const QString previous = m_lowerThirdId;
    m_lowerThirdId = id;
    m_lowerThirdShownAtMs = shownAt;
    if (wentUp) {
        log(QStringLiteral("lower third up: “%1” (%2) — %3")
                    .arg(lowerThirdTitle(id), id, verdictText(evaluateLayer(LayerKind::props))));
        announce(LayerKind::props);
    } else if (id.isEmpty() && !previous.isEmpty()) {
        log(QStringLiteral("lower third down: “%1” (%2)").arg(lowerThirdTitle(previous), previous));
    }
}

void LayerNoticeWatch::onQuickScreenChanged()
{
    // A message for the stage alone is treated as no message, as the audience is not meant to see
    // it. Switching it from stage to another mode therefore counts as a new message.
    const QString message
            = m_overlays.quickScreenActive() && m_overlays.quickScreenMode() != MessageRoute::stage
                      ? m_overlays.quickScreenMessage()
                      : QString();
    const bool changed = !message.isEmpty() && message != m_quickScreenMessage;
    m_quickScreenMessage = message;
    if (changed)
        announce(LayerKind::messages);
}

void LayerNoticeWatch::onLiveChanged()
{
    const int index = m_live.cueIndex();
    const bool live = m_live.liveCue() != nullptr;
    // The slide is read only when a cue is live; otherwise the kind stands as text and the code
    // falls through to the reset below.
    const SlideKind kind = live ? m_live.liveSlide().kind : SlideKind::text;
    if (live && (kind == SlideKind::image || kind == SlideKind::video)) {
        // One announcement per cue: an image at cue 4 announces once, further signals for cue 4
        // are silent, and a video at cue 5 announces again. A text slide or an empty output in
        // between clears the flag, so returning to cue 4 announces anew.
        if (index == m_liveCueIndex && m_mediaNoticeGiven)
            return;
        m_liveCueIndex = index;
        m_mediaNoticeGiven = true;
        announce(LayerKind::media);
        return;
    }
    m_liveCueIndex = index;
    m_mediaNoticeGiven = false;
}

void LayerNoticeWatch::onBackgroundMediaChanged()
{
    // Removing the background also raises the signal; an empty source has nothing to announce.
    if (!m_engine->mediaModel().background().source.isEmpty())
        announce(LayerKind::media);
}

QList<const Screen *> LayerNoticeWatch::audienceScreens() const
{
    // Audience screens with an output count first; if none has one, all audience screens are used.
    // The pointers refer into the screen model's own list, so use them at once and do not keep
    // them past a change to that list.
    QList<const Screen *> all;
    QList<const Screen *> withOutput;
    for (const Screen &screen : m_looks.screenModel().screens) {
        if (screen.role != ScreenRole::audience)
            continue;
        all.append(&screen);
        if (!screen.outputAssignments.isEmpty())
            withOutput.append(&screen);
    }
    return withOutput.isEmpty() ? all : withOutput;
}

// An operator's clear outranks any Look. After that, one audience screen that shows the layer is
// enough for Shown, and HiddenByLook needs every screen to lack it and at least one to have a
// Look. With no audience screens, or none with a Look, the verdict stays Shown and no notice
// follows.
LayerVerdict LayerNoticeWatch::evaluateLayer(LayerKind layer) const
{
    LayerVerdict verdict;
    verdict.layer = layer;
    // The audience output's entry of the layers the operator switched off at run time.
    if (clearedLayersByScreen()
                .value(QStringLiteral("audience"))
                .contains(layerKey(layer))) {
        verdict.reason = LayerVerdict::ClearedByOperator;
        return verdict;
    }
    const bool looks = looksInUse();
    const QString activeId = looks ? m_looks.activeLookId() : QString();
    const QString cueLookId = looks ? m_engine->liveCueLookId() : QString();
    const QList<Look> current = m_engine->currentLooks();
    const auto &overrides = m_looks.layersShownAnyway();

    const QList<const Screen *> screens = audienceScreens();
    std::optional<LookForScreen> firstHiding;
    for (const Screen *screen : screens) {
        const std::optional<LookForScreen> look
                = resolveLookForScreen(current, activeId, cueLookId, screen->id);
        QSet<LayerKind> visible;
        if (look) {
            visible = look->assignment.visibleLayers;
            // Adds the layers that showAnyway stored for this Look: a Look showing only media,
            // with props stored, counts as showing both.
            visible.unite(overrides.value(look->id));
            // If several Looks hide the layer, the notice names the one on the first screen
            // checked.
            if (!firstHiding)
                firstHiding = look;
        } else {
            visible = screen->visibleLayers;
        }
        if (visible.contains(layer))
            return verdict;
    }
    // Reached only when no screen shows the layer.
    if (firstHiding) {
        verdict.reason = LayerVerdict::HiddenByLook;
        verdict.lookId = firstHiding->id;
        verdict.lookName = firstHiding->name;
    }
    return verdict;
}

// This text goes to the log and is not translated; noticeText holds the wording for the operator.
QString LayerNoticeWatch::verdictText(const LayerVerdict &verdict)
{
    switch (verdict.reason) {
    case LayerVerdict::HiddenByLook:
        return QStringLiteral("hidden by the look “%1” (%2)").arg(verdict.lookName, verdict.lookId);
    case LayerVerdict::ClearedByOperator:
        return QStringLiteral("layer cleared by the operator");
    case LayerVerdict::Shown:
        break;
    }
    return QStringLiteral("shown");
}

QString LayerNoticeWatch::noticeText(const LayerVerdict &verdict)
{
    // An empty result means "say nothing", and announce relies on that. Among cleared layers only
    // media gets a notice; cleared lower thirds and messages stay silent.
    if (verdict.reason == LayerVerdict::HiddenByLook) {
        switch (verdict.layer) {
        case LayerKind::media:
            return tr("The “%1” look hides media.").arg(verdict.lookName);
        case LayerKind::props:
            return tr("The “%1” look hides lower thirds.").arg(verdict.lookName);
        case LayerKind::messages:
            return tr("The “%1” look hides messages.").arg(verdict.lookName);
        default:
            return QString();
        }
    }
    if (verdict.reason == LayerVerdict::ClearedByOperator && verdict.layer == LayerKind::media)
        return tr("Media is cleared (%1).").arg(tr("MEDIA"));
    return QString();
}

void LayerNoticeWatch::announce(LayerKind layer)
{
    const LayerVerdict verdict = evaluateLayer(layer);
    const QString notice = noticeText(verdict);
    if (notice.isEmpty())
        return;
    // Logged before the toast checks, so the notice leaves a trace even without a toast host or
    // with the same toast already up.
    log(QStringLiteral("layer notice: %1 — %2").arg(layerKey(layer), verdictText(verdict)));
    if (!m_toasts || m_toasts->isShowing(notice))
        return;
    if (verdict.reason == LayerVerdict::HiddenByLook) {
        ToastAction action;
        action.label = tr("Show anyway");
        // The toast can outlive this object, hence the guarded pointer. Only the layer is
        // captured; showAnyway works out the Looks again at the time of the click.
        action.run = [watch = QPointer<LayerNoticeWatch>(this), layer] {
            if (watch)
                watch->showAnyway(layer);
        };
        m_toasts->show(ToastHost::Kind::Warning, notice, action, 15);
    } else {
        m_toasts->show(ToastHost::Kind::Info, notice, std::nullopt, 3.5);
    }
}

void LayerNoticeWatch::showAnyway(LayerKind layer)
{
    if (looksInUse()) {
        const QList<Look> current = m_engine->currentLooks();
        const QString activeId = m_looks.activeLookId();
        const QString cueLookId = m_engine->liveCueLookId();
        for (const Screen *screen : audienceScreens()) {
            const std::optional<LookForScreen> look
                    = resolveLookForScreen(current, activeId, cueLookId, screen->id);
            // Overrides are kept per Look id in a set, so two screens sharing a Look, or a second
            // click, store the layer once. The Look's own layers are not changed.
            if (look && !look->assignment.visibleLayers.contains(layer))
                m_looks.layersShownAnyway()[look->id].insert(layer);
        }
        // The override was written straight into the model's map, so the signal is sent by hand to
        // tell listeners that the effective layers differ.
        Q_EMIT m_looks.activeLookChanged();
    }
    log(QStringLiteral("layer notice: show anyway — %1 back on the audience screens for this Look")
                .arg(layerKey(layer)));
}

void LayerNoticeWatch::log(const QString &line)
{
    // The line goes in as an argument, not as the format, because titles may contain percent
    // signs.
    qInfo("%s", qPrintable(line));
    if (!diagnosticsOn())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // If the folder or the file is unavailable, the line is left out of the file without a
    // message; it has already gone to qInfo.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QFile file(folder + QStringLiteral("/detection-diag.log"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral("  ")
                + line + QLatin1Char('\n'))
                       .toUtf8());
}

} // namespace qiv
