#pragma once

#include "model/clock.h"
#include "speech/streamcaptionstyle.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qiv {

// Joins the lines and breaks them again into at most maxLines lines of width characters,
// keeping the newest words; a word longer than width stands alone, uncut.
QString wrapCaptionLines(const QStringList &lines, int width, int maxLines);

// The caption text of the last heard speech: two short lines for the room's screens and the
// video feeds, gone 4 s after the last line. Process-wide; GUI thread only.
class LiveCaptions : public QObject
{
    Q_OBJECT

public:
    static LiveCaptions *instance();

    CaptionTarget target() const;
    void setTarget(CaptionTarget target);
    void addLine(const QString &text, const QDateTime &time);
    QString textAt(const QDateTime &time) const;
    // The clock of the expiry tick; the system clock unless set.
    void setClock(Clock &clock) { m_expiryTimer.setClock(clock); }

Q_SIGNALS:
    // Ask for the caption text again.
    void changed();

private:
    LiveCaptions();

    struct Line
    {
        QDateTime time;
        QString text;
    };

    QList<Line> m_lines;
    ClockTimer m_expiryTimer{Clock::system()};
};

} // namespace qiv
