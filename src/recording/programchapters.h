#pragma once

#include "model/clock.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace qiv {

class ProgramRecorder;
class RevozoruvEngine;

// The chapter timelines of the live stream and of the program recording: a first chapter
// when either begins, then one each time another cue goes live. Recording chapters are also
// handed to the program recorder. GUI thread only; one instance for the process.
class ProgramChapters : public QObject
{
    Q_OBJECT

public:
    struct Chapter
    {
        double seconds = 0; // since the timeline's start
        QString title;
    };

    struct Timeline
    {
        QDateTime startedAt; // UTC
        std::optional<QDateTime> endedAt;
        QList<Chapter> chapters;
        bool isOpen() const { return !endedAt.has_value(); }
    };

    static ProgramChapters &instance();
    // The clock of the chapters' times; the system's unless set (tests).
    void setClock(Clock &clock) { m_clock = &clock; }

    void beginStream(RevozoruvEngine *engine);
    void endStream(const QDateTime &atUtc);
    void beginRecording(RevozoruvEngine *engine, ProgramRecorder *recorder);
    void endRecording(const QDateTime &atUtc);

    std::optional<Timeline> streamTimeline() const { return m_stream; }
    std::optional<Timeline> recordingTimeline() const { return m_recording; }

    // White space collapsed and trimmed; over 100 characters: the first 99 and "…".
    static QString cleanTitle(const QString &text);
    // cleanTitle, or "Start" when that is empty.
    static QString chapterTitle(const QString &text);

Q_SIGNALS:
    void changed();

private:
    ProgramChapters() = default;
    void watchEngine(RevozoruvEngine *engine);
    void addChapter(std::optional<Timeline> &timeline, const QString &title,
                    const QDateTime &atUtc);
    QString liveCueTitle() const;
    void onLiveChanged();

    std::optional<Timeline> m_stream;
    std::optional<Timeline> m_recording;
    QPointer<RevozoruvEngine> m_engine;
    QMetaObject::Connection m_liveConnection;
    QPointer<ProgramRecorder> m_recorder;
    QString m_lastLiveCueId;
    Clock *m_clock = &Clock::system();
};

} // namespace qiv
