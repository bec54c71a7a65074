#pragma once

#include "engine/screenmodel.h"
#include "outputs/splitslice.h"
#include "render/animatedobjects.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace qiv {

class RevozoruvEngine;
struct Theme;

// The output record stored under "screen/output/<role or id>"; a default record (enabled,
// full screen, id and name the role) when nothing is stored.
Output loadScreenOutput(const QString &role);
// Writes the record as compact JSON; callers announce it with OutputBus::changed.
void saveScreenOutput(const QString &role, const Output &output);

// The part of a mirror id ("<base>-mirror-<n>") before the marker; the whole id otherwise.
QString baseOutputId(const QString &outputId);

// Whether the operator switched the layer off on the output at run time (mirrors share
// their base's switches).
bool isLayerHiddenOn(const QString &outputId, const QString &layerKey);
// Whether the output hides the layer: its stored hidden layers, or switched off at run time.
bool screenRoleIncludes(const QString &outputId, const QString &layerKey);
// The same with the output's record already loaded (loadScreenOutput), for several layers.
bool screenRoleIncludes(const Output &stored, const QString &outputId, const QString &layerKey);

QList<Screen> screensOfKind(const ScreenModel &model, int role);
// The screen carrying the output "audience", else the first audience screen, else empty.
QString audienceScreenId(const RevozoruvEngine *engine);

// The lower-third and content lower-third states a screen shows.
AnimatedObjects screenObjects(const RevozoruvEngine *engine, const Theme &theme, bool withProps,
                              bool withSlideContent);
AnimatedObjects screenObjectsById(const RevozoruvEngine *engine, const QString &screenId,
                                  bool withProps, bool withSlideContent);
// Lower-third states lifted over the content states they overlap, after them in paint order.
AnimatedObjects combineAnimatedObjects(const AnimatedObjects &lowerThirds,
                                       const AnimatedObjects &content);

// The role ids of the two role outputs.
QString audienceRoleKey();
QString stageRoleKey();

// The output ids carrying a role (0 audience, 1 stage, ...): the assignments of every screen of
// the role in screen and assignment order, each once, then the role id itself.
QStringList outputIdsForRole(const ScreenModel &model, int role);
// An output record that is switched off, or a role id whose stored output is switched off.
bool isOutputDisabled(const ScreenModel &model, const QString &id);
// Switches the outputs on or off: the engine's records (saved, then screensChanged) and the
// stored role outputs (then OutputBus::changed).
void setOutputsEnabled(RevozoruvEngine *engine, const QSet<QString> &ids, bool on);
void setRoleOutputsEnabled(RevozoruvEngine *engine, int role, bool on);

// The slice stored under "screen/<id>Slice": [index, count, axis] or those and
// [panX, panY, edgeBlend]; whole numbers, count above 1, index in range, axis 0 or 1. Numbers
// stored as text (INI settings) count as numbers. The blend is clamped to 0..0.3.
std::optional<SplitSlice> readWallSlice(const QSettings &settings, const QString &outputId);
// The stored slice when valid, else the output's place in its screen's grouped or edge-blend
// assignments of the same group (side by side, no pan or blend) when they are two or more.
std::optional<SplitSlice> resolveWallSlice(const ScreenModel &model, const QString &outputId,
                                           const std::optional<SplitSlice> &stored);
// "screen/<role>Mirrors" without the role's own display and without repeats, in order.
QStringList mirrorDisplaysForRole(const QSettings &settings, const QString &roleId);

} // namespace qiv
