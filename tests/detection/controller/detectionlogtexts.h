#pragma once

#include "detection/controller/detectionlog.h"

#include <QFile>
#include <QLatin1Char>
#include <QString>
#include <QStringList>

namespace qiv::test {

// The texts of "detection.log", each line without its time stamp.
inline QStringList logTexts()
{
    QFile file(detectionLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QString &line :
         QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        texts.append(line.mid(line.indexOf(QLatin1String("  ")) + 2));
    return texts;
}

} // namespace qiv::test
