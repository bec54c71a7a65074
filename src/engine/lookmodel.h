#pragma once

#include "engine/look.h"
#include "engine/screenmodel.h"
#include "engine/stagelayout.h"
#include "model/looklayers.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace qiv {

class Store;

// The looks with the active one and the working copy the screens show, the stage layouts with
// the active one, and the screens and outputs (`ScreenModel`): kept in the store under "looks",
// "activeLookId", "stageLayouts", "activeStageLayoutId", "screens" and "outputs", and brought
// up to date from older libraries and settings as they load. What the live cue and the themes
// make of a look is the engine's. GUI thread.
class LookModel : public QObject
{
    Q_OBJECT

public:
    explicit LookModel(Store &store, QObject *parent = nullptr);

    // Reads everything from the store and migrates what older versions kept.
    void load();

    // --- Looks -------------------------------------------------------------------------
    const QList<Look> &looks() const { return m_looks; }
    QString activeLookId() const { return m_activeLookId; }
    // The copy the screens show; none for no or a dangling active id.
    const std::optional<Look> &activeLook() const { return m_activeLook; }
    // Look id to the layers shown on the audience screens although the look hides them.
    QHash<QString, QSet<LayerKind>> &layersShownAnyway() { return m_layersShownAnyway; }
    std::optional<Look> findLook(const QString &id) const;
    // Writes "looks"; announces nothing.
    void saveLooks();
    // Replaces the look with the same id or appends it; forgets what was shown anyway for
    // it; saves; announces looksChanged.
    void upsertLook(const Look &look);
    // Removes every look with the id (and the active one with it); saves; announces
    // looksChanged.
    void removeLook(const QString &id);
    void refreshActiveLook();
    // A new id is stored and announced; the same id announces only when its copy differs
    // from the library's. True when activeLookChanged was announced.
    bool setActiveLook(const QString &id);
    // Makes the id active with a fresh copy, stores it, drops the layer overrides and
    // announces activeLookChanged, also when the id was already active.
    void setActiveLookId(const QString &id);
    // Takes the active look and its copy off; false, and nothing announced, when none is.
    bool takeLookOff();
    // A theme made active takes any look off: the copy and the layer overrides go, and a
    // look id that was active is cleared, stored and announced.
    void giveWayToTheme();
    // The library, with the working copy of the active look in its place (unless the live
    // cue's own look is that look).
    QList<Look> currentLooks(const QString &liveCueLookId) const;
    // The first look of the live cue's and the active one that assigns the screen.
    std::optional<LookForScreen> resolveForScreen(const QString &screenId,
                                                  const QString &liveCueLookId) const;
    QSet<LayerKind> visibleLayersForScreen(const QString &screenId,
                                           const QString &liveCueLookId) const;

    // --- Stage layouts -----------------------------------------------------------------
    const QList<StageLayout> &stageLayouts() const { return m_stageLayouts; }
    QString activeStageLayoutId() const { return m_activeStageLayoutId; }
    // Writes "stageLayouts"; announces nothing.
    void saveStageLayouts();
    // Replaces the layout with the same id or appends it; saves; announces
    // stageLayoutsChanged.
    void upsertStageLayout(const StageLayout &layout);
    // Keeps at least one layout; a removed active layout hands over to the first one.
    void removeStageLayout(const QString &id);
    // Unchecked; stores "activeStageLayoutId" and announces stageLayoutsChanged.
    void setActiveStageLayout(const QString &id);

    // --- Screens and outputs -----------------------------------------------------------
    ScreenModel &screenModel() { return m_screenModel; }
    const ScreenModel &screenModel() const { return m_screenModel; }
    // Writes "screens" and then "outputs"; announces nothing.
    void saveScreens();
    // Moves the output off the first screen that carries it onto a new screen of that role
    // (its name, the old screen's layers); every look assigning the old screen, and the
    // active copy, assign the new one alike. Saves screens and looks, announces
    // screensChanged, looksChanged, screensRestructured; the new id. Empty, and nothing
    // changed, when no screen carries the output, that screen has one output, or the output
    // is not in the list.
    QString splitOutputToOwnScreen(const QString &outputId);

Q_SIGNALS:
    void looksChanged();
    void activeLookChanged();
    void stageLayoutsChanged();
    void screensChanged();
    void screensRestructured();

private:
    void loadStageLayouts();
    void loadScreens();

    Store &m_store;
    QList<StageLayout> m_stageLayouts;
    QString m_activeStageLayoutId;
    QList<Look> m_looks;
    QString m_activeLookId;
    std::optional<Look> m_activeLook;
    QHash<QString, QSet<LayerKind>> m_layersShownAnyway;
    ScreenModel m_screenModel;
};

} // namespace qiv
