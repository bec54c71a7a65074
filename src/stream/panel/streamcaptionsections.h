#pragma once

// The small sections of the Sound, Captions & chapters and Recording pages: the stream's audio
// encoding, how captions reach the stream, the YouTube chapter lists and the recording's
// separate tracks.

#include <QPointer>
#include <QWidget>

#include <utility>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qiv {

class ProgramRecorder;
class QivSwitch;

class StreamAudioEncodingSection : public QWidget
{
    Q_OBJECT
public:
    explicit StreamAudioEncodingSection(QWidget *parent = nullptr);
    ~StreamAudioEncodingSection() override;

private:
    QComboBox *m_bitrate = nullptr;
    QComboBox *m_sampleRate = nullptr;
};

class StreamCaptionsSection : public QWidget
{
    Q_OBJECT
public:
    explicit StreamCaptionsSection(QWidget *parent = nullptr);
    ~StreamCaptionsSection() override;

private:
    void onStyleChosen();
    void refreshHint();

    QComboBox *m_style = nullptr;
    QLabel *m_hint = nullptr;
};

// The chapter list of the stream's run, or of the program recording's.
class ChapterTextBlock : public QWidget
{
    Q_OBJECT
public:
    explicit ChapterTextBlock(bool recording, QWidget *parent = nullptr);
    ~ChapterTextBlock() override;

private:
    void refresh();

    bool m_recording = false;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_copy = nullptr;
    QLabel *m_status = nullptr;
};

class StreamChaptersSection : public QWidget
{
    Q_OBJECT
public:
    explicit StreamChaptersSection(QWidget *parent = nullptr);
    ~StreamChaptersSection() override;

private:
    void refresh();

    QLabel *m_explanation = nullptr;
    ChapterTextBlock *m_block = nullptr;
};

class RecordingTracksSection : public QWidget
{
    Q_OBJECT
public:
    // The recorder may be null and is not owned.
    explicit RecordingTracksSection(ProgramRecorder *recorder, QWidget *parent = nullptr);
    ~RecordingTracksSection() override;

private:
    void refresh();

    QPointer<ProgramRecorder> m_recorder;
    QivSwitch *m_switch = nullptr;
    ChapterTextBlock *m_block = nullptr;
};

// The loudness, microphone clean-up and stream audio sections in one column.
class StreamAudioStandardSections : public QWidget
{
    Q_OBJECT
public:
    explicit StreamAudioStandardSections(QWidget *parent = nullptr);
    ~StreamAudioStandardSections() override;
};

// An unknown bitrate becomes 128 kb/s, an unknown sample rate 48000 Hz.
std::pair<int, int> validStreamAudioEncoding(int kbps, int sampleRate);
void saveStreamAudioEncoding(int kbps, int sampleRate);

} // namespace qiv
