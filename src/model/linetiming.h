#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace qiv {

// A word or segment of a final line, in seconds on the back-end's clock.
struct TimedText
{
    QString text;
    double start = 0;
    double end = 0;
};

// The timing of one final transcript line; -1 marks a time the back-end did not have.
struct LineTiming
{
    double start = -1;
    double end = -1;
    QList<TimedText> words;
    QList<TimedText> segments;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::LineTiming)
