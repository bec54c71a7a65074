#pragma once

// Lines heard one after another, at set times, by a controller listening through the scripted
// back-end.

#include "detection/controller/detectioncontroller.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace qiv::test {

// Each line "seconds|text" is heard that many seconds after the one before it: the wall of
// `clock` (the controller's clock) moves on by them, and each line is handled before the next
// is queued; "seconds|~text" is a running line. Listening starts first when it has not.
inline void hearTimed(DetectionController &controller, FakeClock &clock, const QStringList &lines)
{
    if (!controller.isListening())
        controller.start();
    auto *transcriber = static_cast<TestTranscriber *>(controller.transcriber());
    QSignalSpy finals(&controller, &DetectionController::transcriptFinal);
    QSignalSpy partials(&controller, &DetectionController::transcriptPartial);
    for (const QString &line : lines) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        clock.setWallNow(clock.wallNow().addSecs(line.left(bar).toInt()));
        const QString text = line.mid(bar + 1);
        if (text.startsWith(QLatin1Char('~'))) {
            const int before = int(partials.count());
            transcriber->queuePartial(text.mid(1));
            QTRY_COMPARE(partials.count(), before + 1);
            continue;
        }
        const int before = int(finals.count());
        transcriber->queueLine(text);
        QTRY_COMPARE(finals.count(), before + 1);
    }
}

} // namespace qiv::test
