#pragma once

#include "model/looklayers.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

enum class ScreenRole : int { audience = 0, stage = 1, multiview = 2, confidence = 3 };

enum class OutputGroupKind : int { single = 0, mirror = 1, grouped = 2, edgeBlend = 3 };

enum class OutputKind : int { hdmi = 0, ndi = 1, sdi = 2, spout = 3, placeholder = 4 };

enum class FullscreenMode : int { borderlessFullscreen = 0, nativeFullscreen = 1, windowed = 2 };

enum class StageLayoutMode : int { automatic = 0, preview = 1, teleprompter = 2 };

enum class AlphaMode : int { straight = 0, premultiplied = 1 };

// background, slide, media, props and messages: what a screen always shows.
QSet<LayerKind> baseLayerSet();

// How an output takes part in its screen.
struct OutputGroup
{
    OutputGroupKind kind = OutputGroupKind::single;
    QString group;
    double blendPercent = 0;
};

struct OutputAssignment
{
    QString outputID;
    OutputGroup mode;
};

// One screen of the show: what is shown, and the outputs that carry it.
struct Screen
{
    QString id;
    QString name;
    ScreenRole role = ScreenRole::audience;
    QSet<LayerKind> visibleLayers = baseLayerSet();
    QList<OutputAssignment> outputAssignments;
    // Absent and empty differ.
    std::optional<QStringList> multiviewSourceScreenIDs;
};

// Four-corner warp of the picture, in fractions of the picture.
struct CornerPin
{
    QPointF topLeft{0, 0};
    QPointF topRight{1, 0};
    QPointF bottomRight{1, 1};
    QPointF bottomLeft{0, 1};
};

struct ColorAdjustments
{
    double brightness = 0;
    double saturation = 1;
    double contrast = 1;
};

// One destination of a screen's picture.
struct Output
{
    QString id;
    QString name;
    OutputKind kind = OutputKind::hdmi;
    std::optional<int> displayID;
    QString displayUUID;
    FullscreenMode fullscreenMode = FullscreenMode::borderlessFullscreen;
    QString colorProfile;
    std::optional<CornerPin> cornerPin;
    bool enabled = true;
    std::optional<StageLayoutMode> stageLayout;
    QString stageDisplayLayoutID; // empty follows the live stage layout
    std::optional<AlphaMode> alphaMode; // absent draws on black
    std::optional<int> sdiDeviceIndex;
    bool sendsAudio = false;
    std::optional<bool> sdiKeyFill;
    bool cleanFeed = false;
    std::optional<ColorAdjustments> colorAdjustments;
    QString stageThemeID;
    std::optional<QStringList> hiddenLayers; // absent and empty differ
    std::optional<bool> mirrorProgram;
};

// What removing one output took from a screen model, so that it can be put back exactly.
struct RemovedOutput
{
    struct Assignment
    {
        QString screenId;
        int index = 0; // place among the screen's assignments
        OutputGroup mode;
    };
    struct PrunedScreen
    {
        int index = 0; // place in the screen list
        Screen screen; // as it was, without the removed assignments
    };
    struct Renamed
    {
        QString screenId;
        QString name; // before the removal
    };

    bool found = false; // an output with the id was in the list
    Output output;
    int outputIndex = 0;
    QList<Assignment> assignments; // screen list order, then assignment order
    QList<PrunedScreen> prunedScreens; // ascending places
    QList<Renamed> renamedScreens;
};

// The screens of the show and the outputs that carry them; a plain value.
struct ScreenModel
{
    QList<Screen> screens;
    QList<Output> outputs;

    // Unique among screens: "<role>-main", then "<role>-main-2", ...
    QString newScreenId(ScreenRole role) const;
    // Unique among outputs: "<role>-1", "<role>-2", ...
    QString newOutputId(ScreenRole role) const;
    // "<Label> Output", numbered when an output has exactly that name.
    QString defaultOutputName(ScreenRole role) const;
    // The wanted name, numbered when another output (not leftOutId) has it in any case.
    QString uniqueOutputName(const QString &wanted, const QString &leftOutId) const;
    // Appends a placeholder output to the first screen of the role (or a new one).
    QString addOutput(ScreenRole role, const QString &wantedName);
    // "<Label> Main", else "<Label> Screen <n>" from 2, unique among screens (the free
    // defaultScreenName is the unnumbered base).
    QString defaultScreenName(ScreenRole role) const;
    // Appends a new placeholder output and a screen of the role holding it; the screen's id.
    QString addScreen(ScreenRole role, const QString &wantedName);
    // An audience screen showing only slide and props, its output a clean feed of the kind
    // (NDI, SDI or Spout) with straight alpha; empty (nothing added) for any other kind.
    QString addCleanFeedScreen(OutputKind kind, const QString &name);
    // Has outputs, and every one of them exists and is a clean feed.
    bool isCleanFeedScreen(const Screen &screen) const;
    // Numbers the default-named screens of roles with several screens.
    bool normalizeScreenNames();
    // Names network feeds after the screens that carry them; true when any changed.
    bool nameFeedsAfterScreens();

    // Removes the output, its assignments and the screens left empty (the first screen of a
    // role stays), then normalizes screen names; the record puts all of it back.
    RemovedOutput removeOutput(const QString &outputId);
    // Trims and de-duplicates the name; a lone screen holding only this output follows it.
    void renameOutput(const QString &outputId, const QString &name);
    // Appends the output with one assignment: to the screen, else the role's first screen,
    // else a new screen. Nothing when the id is taken.
    void restoreOutput(const Output &output, const QString &screenId, const OutputGroup &mode,
                       ScreenRole role);
    // Undoes removeOutput exactly; false (and nothing changed) when the id is taken again.
    bool restoreRemovedOutput(const RemovedOutput &removed);
    std::optional<int> outputIndex(const QString &outputId) const;
    void setOutputKind(const QString &outputId, OutputKind kind);

    // The outputs of the first screen with that id, in assignment order.
    QList<Output> outputsForScreen(const QString &screenId) const;
    // Id of the first screen whose assignments name the output.
    QString screenIdForOutput(const QString &outputId) const;
    const Screen *findScreen(const QString &screenId) const;
    const Output *findOutput(const QString &outputId) const;
};

// Role (as int) of the first screen whose assignments name the output.
std::optional<int> screenRoleForOutput(const QList<Screen> &screens, const QString &outputId);

QString screenRoleKey(ScreenRole role);
QString screenRoleLabel(ScreenRole role);
QString defaultScreenName(ScreenRole role);
QString outputKindKey(OutputKind kind);
QString layerKey(LayerKind kind);
std::optional<LayerKind> layerFromKey(const QString &key);

Screen screenFromJson(const QJsonObject &object);
QJsonObject screenToJson(const Screen &screen);
Output outputFromJson(const QJsonObject &object);
QJsonObject outputToJson(const Output &output);
OutputGroup outputGroupFromJson(const QJsonObject &object);
QJsonObject outputGroupToJson(const OutputGroup &group);
CornerPin cornerPinFromJson(const QJsonObject &object);
ColorAdjustments colorAdjustmentsFromJson(const QJsonObject &object);
QPointF pointFromJson(const QJsonObject &object);
QJsonObject pointToJson(const QPointF &point);

// "#RRGGBB" or "#RRGGBBAA" (alpha last), "#" optional; invalid otherwise.
QColor parseHexColor(const QString &text);

} // namespace qiv
