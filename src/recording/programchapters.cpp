/*
 * Keeps one timeline for the stream and one for the recording, and adds a chapter to each open one
 * when another cue goes live. Both begin methods set the timeline, watch the engine and then add
 * the first chapter from the live cue. After that, liveChanged leads to onLiveChanged(), which
 * also passes recording chapters to the recorder.
 */
#include "recording/programchapters.h"

#include "engine/revozoruvengine.h"
#include "recording/programrecorder.h"

#include <QRegularExpression>

namespace qiv {

ProgramChapters &ProgramChapters::instance()
{
    // Never deleted, so no destructor runs for it while the process exits.
    static ProgramChapters *chapters = new ProgramChapters;
    return *chapters;
}

QString ProgramChapters::cleanTitle(const QString &text)
{
    QString clean = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                        .join(QLatin1Char(' '));
    if (clean.size() > 100)
        clean = clean.left(99) + QChar(0x2026);
    return clean;
}

QString ProgramChapters::chapterTitle(const QString &text)
{
    const QString clean = cleanTitle(text);
    return clean.isEmpty() ? tr("Start") : clean;
}

void ProgramChapters::addChapter(std::optional<Timeline> &timeline, const QString &title,
                                 const QDateTime &atUtc)
{
    if (!timeline)
        return;
    const QString chapter = chapterTitle(title);
    // A new cue with the title of the last chapter adds none to the timeline.
    if (!timeline->chapters.isEmpty() && timeline->chapters.last().title == chapter)
        return;
    // A time before the start, as after a clock was set back, counts as 0.
    const double seconds = std::max(double(timeline->startedAt.msecsTo(atUtc)) / 1000.0, 0.0);
    timeline->chapters.append({seconds, chapter});
    Q_EMIT changed();
}

QString ProgramChapters::liveCueTitle() const
{
    const Cue *cue = m_engine ? m_engine->live().liveCue() : nullptr;
    return cue ? cue->title : QString();
}

void ProgramChapters::watchEngine(RevozoruvEngine *engine)
{
    const Cue *cue = engine ? engine->live().liveCue() : nullptr;
    // Noted even when the connection stays, so a later signal for the cue already live adds no
    // second chapter.
    m_lastLiveCueId = cue ? cue->id : QString();
    if (engine && m_engine == engine && m_liveConnection)
        return;
    disconnect(m_liveConnection);
    m_liveConnection = {};
    m_engine = engine;
    if (engine)
        m_liveConnection = connect(&engine->live(), &LiveModel::liveChanged, this,
                                   &ProgramChapters::onLiveChanged);
}

void ProgramChapters::beginStream(RevozoruvEngine *engine)
{
    const QDateTime now = m_clock->wallNow();
    m_stream = Timeline{now, std::nullopt, {}};
    Q_EMIT changed();
    // Must come before liveCueTitle(), which reads the engine set here. The shared now puts the
    // first chapter at 0 seconds.
    watchEngine(engine);
    addChapter(m_stream, liveCueTitle(), now);
}

void ProgramChapters::endStream(const QDateTime &atUtc)
{
    // The first end counts; a second call leaves the time as it is.
    if (m_stream && m_stream->isOpen()) {
        m_stream->endedAt = atUtc.toUTC();
        Q_EMIT changed();
    }
}

void ProgramChapters::beginRecording(RevozoruvEngine *engine, ProgramRecorder *recorder)
{
    const QDateTime now = m_clock->wallNow();
    m_recording = Timeline{now, std::nullopt, {}};
    m_recorder = recorder;
    watchEngine(engine);
    const QString title = liveCueTitle();
    addChapter(m_recording, title, now);
    if (recorder)
        recorder->addChapter(chapterTitle(title));
}

void ProgramChapters::endRecording(const QDateTime &atUtc)
{
    if (m_recording && m_recording->isOpen()) {
        m_recording->endedAt = atUtc.toUTC();
        Q_EMIT changed();
    }
    m_recorder = nullptr;
}

void ProgramChapters::onLiveChanged()
{
    const Cue *cue = m_engine ? m_engine->live().liveCue() : nullptr;
    // With no live cue the last id is kept, so the same cue coming back after a gap isn't a new
    // chapter.
    if (!cue || cue->id == m_lastLiveCueId)
        return;
    m_lastLiveCueId = cue->id;
    const QString title = cue->title;
    const QDateTime now = m_clock->wallNow();
    if (m_stream && m_stream->isOpen())
        addChapter(m_stream, title, now);
    if (m_recording && m_recording->isOpen()) {
        addChapter(m_recording, title, now);
        if (m_recorder)
            m_recorder->addChapter(chapterTitle(title));
    }
}

} // namespace qiv
