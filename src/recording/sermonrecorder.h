#pragma once

#include "model/clock.h"
#include "recording/sermonsession.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace qiv {

class WavFileWriter;

// Records one sermon session at a time: stamps transcript lines and chapter markers with the
// seconds since the session began, writes the heard audio through a WavFileWriter and keeps
// the session's JSON file up to date (at the start, at most once a second while lines or
// markers come in, and at stop). GUI thread only.
class SermonRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 wavSampleRate = 16000;

    explicit SermonRecorder(QObject *parent = nullptr);
    ~SermonRecorder() override;

    // The clock of every time the recorder takes and of its once-a-second tick (the system's
    // by default).
    void setClock(Clock &clock);

    bool start(const QString &title, const QString &languageCode, bool withAudio,
               QString *error = nullptr);
    // Ends, saves and returns the running session; empty while idle. error receives why the
    // audio or the session file could not be written (empty when both were).
    std::optional<SermonSession> stop(QString *error = nullptr);

    bool isRecording() const { return m_recording; }
    const SermonSession &session() const { return m_session; }
    std::shared_ptr<WavFileWriter> wavWriter() const { return m_wav; }

    void addTranscriptLine(const QString &text, double confidence);
    void addChapterMarker(const QString &label, const QString &kind);
    double elapsedSeconds() const;

    // The recordings folder, created when missing.
    QString folder() const;
    static QString defaultFolder();
    // Writes "<id>.json" beside the session's audio path, atomically.
    bool saveSession(const SermonSession &session);
    static QList<SermonSession> listSessions(const QString &folder);

Q_SIGNALS:
    void recordingChanged(bool recording);
    void tick(double elapsedSeconds);

private:
    void onTick();

    bool m_recording = false;
    SermonSession m_session;
    std::shared_ptr<WavFileWriter> m_wav;
    Clock *m_clock = &Clock::system();
    ClockTimer m_tickTimer{*m_clock};
    bool m_unsaved = false;
};

} // namespace qiv
