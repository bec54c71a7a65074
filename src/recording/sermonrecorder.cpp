/*
 * Runs one session at a time: starting fills m_session, opens the WAV writer if audio is wanted
 * and starts the tick; stopping closes the audio, saves the final JSON and returns to idle. Lines
 * and markers are only added in memory and set m_unsaved, and the next tick writes the whole
 * session. Audio samples are not written here; the writer is handed out through wavWriter(). The
 * times come from m_clock, so timestamps and the start and end times share one time base.
 */
#include "recording/sermonrecorder.h"

#include "recording/recordingnaming.h"
#include "recording/wavfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

SermonRecorder::SermonRecorder(QObject *parent)
    : QObject(parent)
{
    m_tickTimer.setInterval(1000);
    m_tickTimer.callOnTimeout([this] { onTick(); });
}

SermonRecorder::~SermonRecorder()
{
    // A session still running gets its end time and its last unsaved lines written here.
    if (m_recording)
        stop();
}

void SermonRecorder::setClock(Clock &clock)
{
    // Kept by address: the clock has to outlive the recorder or be replaced before it goes away.
    m_clock = &clock;
    const bool ticking = m_tickTimer.isActive();
    m_tickTimer.setClock(clock);
    if (ticking)
        m_tickTimer.start();
}

QString SermonRecorder::defaultFolder()
{
    return defaultRecordingsFolder();
}

QString SermonRecorder::folder() const
{
    return defaultFolder();
}

bool SermonRecorder::start(const QString &title, const QString &languageCode, bool withAudio,
                           QString *error)
{
    // The running session is ended and saved before anything is checked, so a start that then
    // fails leaves the recorder idle.
    if (m_recording)
        stop();
    const QString dir = folder();
    if (!QFileInfo(dir).isDir()) {
        if (error)
            *error = tr("Couldn't create the recordings folder.");
        return false;
    }
    // Built in locals and moved into the members only once the audio file is open; a failure above
    // that point leaves m_session and m_wav untouched.
    SermonSession session;
    // The first 8 characters of the id are the hex digits before the first dash. The id also names
    // the WAV and JSON files.
    session.id = QStringLiteral("rec-") + newId().left(8);
    session.title = title;
    session.languageCode = languageCode;
    session.startedAt = m_clock->wallNow();
    // Set even without audio, because saveSession() takes the folder of the JSON file from it.
    session.audioPath = dir + QLatin1Char('/') + session.id + QStringLiteral(".wav");
    session.hasAudio = withAudio;

    std::shared_ptr<WavFileWriter> wav;
    if (withAudio) {
        wav = std::make_shared<WavFileWriter>();
        if (!wav->open(session.audioPath, wavSampleRate)) {
            if (error)
                *error = tr("Couldn't create the audio file.");
            return false;
        }
    }
    m_wav = std::move(wav);
    m_session = std::move(session);
    m_recording = true;
    // Saved at once, so a crash keeps the session.
    m_unsaved = !saveSession(m_session);
    m_tickTimer.start();
    Q_EMIT recordingChanged(true);
    return true;
}

std::optional<SermonSession> SermonRecorder::stop(QString *error)
{
    if (!m_recording)
        return std::nullopt;
    m_tickTimer.stop();
    m_session.endedAt = m_clock->wallNow();
    QStringList problems;
    if (m_wav) {
        m_wav->close();
        // A WAV without a single frame is deleted, and hasAudio is cleared before the save below
        // so that the JSON does not promise a file.
        if (m_wav->framesWritten() == 0) {
            QFile::remove(m_session.audioPath);
            m_session.hasAudio = false;
        } else if (m_wav->writeFailed()) {
            problems.append(tr("the audio file %1 could not be written completely.")
                                    .arg(QFileInfo(m_session.audioPath).fileName()));
        }
        m_wav.reset();
    }
    if (!saveSession(m_session))
        problems.append(tr("the session file %1.json could not be written.").arg(m_session.id));
    // Cleared even if the save failed: the timer is stopped, so no tick would retry it, and the
    // caller learns of it through error.
    m_unsaved = false;
    if (error)
        *error = problems.join(QLatin1Char(' '));
    // Changed before the signal, so that its receivers already see an idle recorder.
    m_recording = false;
    Q_EMIT recordingChanged(false);
    return m_session;
}

void SermonRecorder::onTick()
{
    // A failed save leaves the flag set, and the next tick tries again.
    if (m_unsaved)
        m_unsaved = !saveSession(m_session);
    Q_EMIT tick(elapsedSeconds());
}

void SermonRecorder::addTranscriptLine(const QString &text, double confidence)
{
    if (!m_recording)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // The time is that of this call, not of when the words were spoken.
    m_session.transcript.append({newId(), elapsedSeconds(), trimmed, confidence});
    m_unsaved = true;
}

void SermonRecorder::addChapterMarker(const QString &label, const QString &kind)
{
    if (!m_recording)
        return;
    const double t = elapsedSeconds();
    if (!m_session.chapterMarkers.isEmpty()) {
        const SermonChapterMarker &last = m_session.chapterMarkers.constLast();
        // Only the latest marker is compared, by kind and time and not by label. After one at
        // 10.0, the same kind at 10.4 is dropped and at 10.5 is kept.
        if (last.kind == kind && std::abs(last.timestamp - t) < 0.5)
            return;
    }
    m_session.chapterMarkers.append({newId(), t, label, kind});
    m_unsaved = true;
}

double SermonRecorder::elapsedSeconds() const
{
    if (!m_recording)
        return 0;
    return static_cast<double>(m_session.startedAt.msecsTo(m_clock->wallNow())) / 1000.0;
}

bool SermonRecorder::saveSession(const SermonSession &session)
{
    const QString path = QFileInfo(session.audioPath).absolutePath() + QLatin1Char('/') + session.id
                         + QStringLiteral(".json");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() needs no check here: QSaveFile remembers a write error, and commit()
    // then returns false and leaves the earlier file in place.
    file.write(QJsonDocument(session.toJson()).toJson(QJsonDocument::Indented));
    return file.commit();
}

QList<SermonSession> SermonRecorder::listSessions(const QString &folder)
{
    QList<SermonSession> sessions;
    const QDir dir(folder);
    const QFileInfoList entries =
            dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // Text that is not a JSON object yields an empty object, which fromJson() turns down, so
        // unrelated .json files are skipped.
        if (std::optional<SermonSession> session = SermonSession::fromJson(document.object()))
            sessions.append(std::move(*session));
    }
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const SermonSession &a, const SermonSession &b) {
                         // Newest first; sessions with equal start times keep the order the
                         // directory gave them.
                         return a.startedAt > b.startedAt;
                     });
    return sessions;
}

} // namespace qiv
