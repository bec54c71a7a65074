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

// The texts logged after the first `mark` (a logTexts().size() taken before a step): what the
// step logged. Work done off the GUI thread (the other versions' verse index, the Song Bank's
// read) logs whenever it lands, so the log's last line need not be the step's.
inline QStringList logTextsSince(qsizetype mark)
{
    return logTexts().mid(mark);
}

} // namespace qiv::test
