#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QToolButton;

namespace qiv {

// A small mono-font push pill ("CtlPill") sized to its text plus padding.
QToolButton *ctlPill(const QString &text, int pixelSize, qreal letterSpacing, int padX, int padY);

// The look of an OUTPUTS pill: a dot in the role colour when on, "<label> ON/OFF".
void styleOutputPill(QToolButton *pill, const QString &label, bool on);

// The screen roles a clear target acts on: 1 audience, 2 stage, anything else both.
QStringList clearTargetRoles(int target);
// As above for the target stored in "output/clearTarget".
QStringList clearTargetRoles();

// The content layers the all-clear switches: "slide", "media", "videoInput", "props".
QStringList contentLayerKeys();

// Whether the role hides the layer: by its output's own hidden layers or switched off at
// run time (a mirror id shares its base's switches).
bool roleHidesLayer(const QString &role, const QString &layer);

// True when there are target roles and every one of them hides the layer.
bool layerHiddenOnTargets(const QString &layer);

// True when every role has all content layers switched off (and the list is not empty).
bool allContentLayersCleared(const QStringList &roles);
// True when some role has any layer switched off.
bool anyLayerCleared(const QStringList &roles);

// Clears every content layer on the roles, or, when all of them are already off
// everywhere, switches every layer of the roles back on. Each change of a role's set is
// announced with OutputBus::changed.
void toggleAllClear(const QStringList &roles);

} // namespace qiv
