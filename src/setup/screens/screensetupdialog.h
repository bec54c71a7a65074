#pragma once

#include "audio/room/roommodel.h"
#include "audio/routingplan.h"
#include "engine/screenmodel.h"
#include "outputs/splitslice.h"
#include "setup/screens/setupundo.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QHBoxLayout;
class QSlider;
class QScreen;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class LookModel;
class RevozoruvEngine;

// The modal screen setup: where each audience and stage output goes, which are on, how they
// are grouped, their colour, keystone and layers. Every change is saved when it is made.
class ScreenSetupDialog : public QDialog
{
    Q_OBJECT
public:
    ScreenSetupDialog(QWidget *parent, RevozoruvEngine *engine);
    ~ScreenSetupDialog() override;

    // The selected output id, else the selected role key.
    QString currentOutputKey() const;
    // "screen/<current output key>Display".
    QString displayKey() const;
    // The connected display named by displayKey(), else null.
    QScreen *currentDisplayScreen() const;
    // "<name> — <w>×<h>[ · primary]"; the prompt to choose one without a display.
    static QString displayLabel(const QScreen *screen);

    // Shows the card, raises it and closes it 3000 ms later.
    void showCardBriefly(QWidget *card);

    // Builds the Audio tab again from the router, the engine's plan and the active venue.
    void rebuildAudioTab();

signals:
    // Which outputs are on, off or grouped changed.
    void outputsSwitched();

protected:
    // Commits an azimuth still waiting for its settle timer.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Frame.
    QWidget *buildScreenPage();
    void rebuildLeftPane();
    void rebuildDetail();
    void selectOutput(const QString &outputId);
    void showTestPatternForSelection();
    void buildAudioTab(QVBoxLayout *layout);

    // Audio tab.
    void buildZonesSection(QVBoxLayout *layout, const AudioRoutingSnapshot &snapshot);
    void commitTranslationAzimuth(const QString &language, int degrees);
    void commitPendingAzimuths();

    // Left column.
    void addOutputRows(QVBoxLayout *layout, const Screen &screen, const QColor &roleColor);
    QToolButton *buildAddMenuButton(int role, const QString &roleLabel);
    QWidget *buildRoleSwitch(int role, const QString &roleLabel, const QColor &roleColor);
    void switchRole(int role, const QString &roleLabel, bool on);
    void commitRename(const QString &outputId, const QString &text);

    // Undo.
    QWidget *buildUndoBar();
    void showUndo(const SetupUndo &change);
    void dismissUndo();
    void undo();

    // Detail page.
    QWidget *buildDetail();
    void addDestinationCard(QVBoxLayout *layout, const Output *listed, QScreen *display,
                            const QColor &accent);
    void chooseDestination(OutputKind kind, const QString &displayName);
    void addNdiSection(QVBoxLayout *layout, const Output &listed);
    void addStageLayoutRow(QVBoxLayout *layout, const Output *listed);
    void addSubTabs(QVBoxLayout *layout);
    void addDisplayMode(QVBoxLayout *layout);
    void pickScreenColor(const QString &key, QWidget *swatch);
    void changeListedOutput(const std::function<void(Output &)> &change);
    void removeOutputWithUndo(const QString &outputId, const QString &name);

    // Wall modes and slices.
    bool olderWallHolds() const;
    QString currentWallMode(const QString &outputId, bool enginePath) const;
    void addModeRow(QVBoxLayout *layout, bool enginePath);
    void setRoleWallMode(QToolButton *button, const QString &modeKey, const QString &mode);
    void pickFirstMirrorDisplay(const QString &mirrorsKey, const QString &modeKey,
                                const QString &mode, const QString &displayName);
    void setOutputWallMode(const QString &outputId, const QString &mode, const QString &roleKey,
                           const QString &modeKey);
    void writeSlice(const QString &outputId, const SplitSlice &slice);
    static QString sliceKey(const QString &outputId);
    SplitSlice sliceOnShow() const;
    void addSliceStepper(QHBoxLayout *row, const QString &label, bool canDecrease,
                         bool canIncrease, std::function<void()> onDecrease,
                         std::function<void()> onIncrease);
    void addEngineSliceSection(QVBoxLayout *layout);
    void addOlderWallExplanation(QVBoxLayout *layout);
    void addSettingsSliceSection(QVBoxLayout *layout);
    void addSliceSliderRow(QVBoxLayout *layout, const QString &label, double value, int minimum,
                           int maximum, const QString &sign,
                           std::function<SplitSlice(double)> change);
    void addWallSliderRow(QVBoxLayout *layout, const QString &label, const QString &key,
                          int minimum, int maximum, double scale, const QString &suffix);

    // Sub-pages.
    void applyToCurrentOutput(const std::function<void(Output &)> &change);
    QWidget *buildSubTabHardware();
    QWidget *buildSubTabColor();
    QWidget *buildSubTabCornerPin();
    QWidget *buildSubTabLayers();
    QWidget *buildStageThemePage();
    void addColorSlider(QVBoxLayout *layout, int index, const QString &label, int minimum,
                        int maximum, int value);
    void addInfoRow(QVBoxLayout *layout, const QString &label, const QString &value);
    void fitDetailTabsToCurrentPage();

    // Advanced section.
    QWidget *buildAdvancedSection();

    SetupUndo pendingUndo;
    QTimer *undoTimer = nullptr;
    QWidget *undoBar = nullptr;
    RevozoruvEngine *engine = nullptr;
    LookModel *looks = nullptr;
    QString selectedOutputId;
    QString renamingOutputId;
    QString selectedRole;
    QWidget *leftPane = nullptr;
    QWidget *detailHost = nullptr;
    QStackedWidget *pages = nullptr;
    QStackedWidget *detailTabs = nullptr;
    QToolButton *destinationButton = nullptr;
    QWidget *audioPage = nullptr;
    QSlider *colorSliders[3] = {nullptr, nullptr, nullptr};
};

// Applies an edit to the output of one zone of the active venue, saves the venue and rebuilds
// the dialog's Audio tab; nothing without an active venue with that zone.
void editActiveZoneOutput(ScreenSetupDialog *dialog, const QString &zone,
                          std::function<void(std::optional<AudioOutputTarget> &)> edit);

} // namespace qiv
