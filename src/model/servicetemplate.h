#pragma once

#include "model/ids.h"

#include <QString>
#include <QStringList>

namespace qiv {

// A saved service: a named subset of the running order's cues, by id.
struct ServiceTemplate
{
    QString id = newId();
    QString name;
    QStringList cueIDs;
};

} // namespace qiv
