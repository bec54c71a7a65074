#pragma once

#include <QString>

class QWidget;

namespace qiv {

class RevozoruvEngine;

// Gives a scene group's chip its right-click menu ("SceneChipMenu"): trigger, rename, stage
// layout, stream and recording, delete. The engine and the id are held by value.
void installSceneChipMenu(QWidget *chip, RevozoruvEngine *engine, const QString &sceneId);

// The rename dialog over `parent`: the trimmed answer, or empty when cancelled.
QString askSceneRename(QWidget *parent, const QString &current);

} // namespace qiv
