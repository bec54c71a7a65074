#pragma once

#include <QString>

class QWidget;

namespace qiv {

class RevozoruvEngine;

// Gives a scene group's chip its right-click menu ("SceneChipMenu"): trigger, rename, stage
// layout, stream and recording, delete. The engine and the id are held by value.
void installSceneChipMenu(QWidget *chip, RevozoruvEngine *engine, const QString &sceneId);

// Asks for a name ("Scene N" suggested) and captures the live state as a new scene group:
// its id, or empty without an engine or when cancelled or left blank.
QString captureNewScene(RevozoruvEngine *engine, QWidget *parent);
// The new-scene dialog over `parent`: the trimmed answer, or empty when cancelled.
QString askNewSceneName(QWidget *parent, const QString &suggestion);
// The rename dialog over `parent`: the trimmed answer, or empty when cancelled.
QString askSceneRename(QWidget *parent, const QString &current);

} // namespace qiv
