#pragma once

#include "engine/scenegroup.h"
#include "model/cue.h"
#include "model/ids.h"
#include "model/servicetemplate.h"

#include <QList>
#include <QString>

namespace qiv {

// The service being run: the running order with its plans, scene groups and notes.
struct Presentation
{
    QString id = newId();
    QString name = QStringLiteral("Untitled Service");
    QList<Cue> cues;
    QList<ServiceTemplate> serviceTemplates;
    QList<enginefallback::SceneGroup> sceneGroups;
    QString sermonNotes;
    QString operatorNotes;
    QString usageMode;
};

} // namespace qiv
