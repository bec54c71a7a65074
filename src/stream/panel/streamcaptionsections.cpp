#include "stream/panel/streamcaptionsections.h"

#include "recording/programchapters.h"
#include "recording/programrecorder.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionfeed.h"
#include "speech/streamcaptionstyle.h"
#include "stream/engine/streamaudio.h"
#include "stream/panel/micprocessingsection.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streamloudnesssection.h"
#include "stream/panel/youtubechapters.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace qiv {

namespace {

QLabel *explanationLabel(const QString &text)
{
    return uiLabel(text, 10, QColor(255, 255, 255, 110), true);
}

QLabel *captionLabel(const QString &text)
{
    return uiLabel(text, 12, Qt::white, false);
}

QVBoxLayout *sectionColumn(QWidget *section, int spacing)
{
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

const int kBitrates[] = {128, 160, 192, 256, 320};
const int kSampleRates[] = {48000, 44100};

std::optional<double> runDuration(const ProgramChapters::Timeline &run)
{
    if (!run.endedAt)
        return std::nullopt;
    return run.startedAt.msecsTo(*run.endedAt) / 1000.0;
}

} // namespace

std::pair<int, int> validStreamAudioEncoding(int kbps, int sampleRate)
{
    if (std::find(std::begin(kBitrates), std::end(kBitrates), kbps) == std::end(kBitrates))
        kbps = 128;
    if (sampleRate != 48000 && sampleRate != 44100)
        sampleRate = 48000;
    return {kbps, sampleRate};
}

void saveStreamAudioEncoding(int kbps, int sampleRate)
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/audioKbps"), kbps);
    settings.setValue(QStringLiteral("stream/audioSampleRate"), sampleRate);
}

// --- stream audio ---

StreamAudioEncodingSection::StreamAudioEncodingSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionColumn(this, 6);
    layout->addWidget(sectionTitleLabel(tr("Stream audio")));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(captionLabel(tr("AAC bitrate")));
    m_bitrate = new QComboBox;
    styleAudioCombo(m_bitrate);
    m_bitrate->setAccessibleName(tr("AAC bitrate"));
    for (int kbps : kBitrates)
        m_bitrate->addItem(tr("%1 kb/s").arg(kbps), kbps);
    row->addWidget(m_bitrate);
    row->addStretch(1);
    row->addWidget(captionLabel(tr("Sample rate")));
    m_sampleRate = new QComboBox;
    styleAudioCombo(m_sampleRate);
    m_sampleRate->setAccessibleName(tr("Sample rate"));
    for (int rate : kSampleRates)
        m_sampleRate->addItem(tr("%1 kHz").arg(QString::number(rate / 1000.0, 'f', 1)), rate);
    row->addWidget(m_sampleRate);
    layout->addLayout(row);
    layout->addWidget(explanationLabel(tr("128 kb/s at 48 kHz suits YouTube and Facebook; "
                                          "160–320 kb/s for music-heavy services. Applies from "
                                          "the next Go Live.")));

    const StreamAudioSettings current = readStreamAudioSettings();
    m_bitrate->setCurrentIndex(std::max(0, m_bitrate->findData(current.kbps)));
    m_sampleRate->setCurrentIndex(std::max(0, m_sampleRate->findData(current.sampleRate)));
    auto save = [this] {
        const auto [kbps, rate] = validStreamAudioEncoding(m_bitrate->currentData().toInt(),
                                                           m_sampleRate->currentData().toInt());
        saveStreamAudioEncoding(kbps, rate);
    };
    connect(m_bitrate, &QComboBox::currentIndexChanged, this, save);
    connect(m_sampleRate, &QComboBox::currentIndexChanged, this, save);
}

StreamAudioEncodingSection::~StreamAudioEncodingSection() = default;

// --- captions ---

StreamCaptionsSection::StreamCaptionsSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionColumn(this, 6);
    layout->addWidget(sectionTitleLabel(tr("Captions")));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(captionLabel(tr("On the stream")));
    row->addStretch(1);
    m_style = new QComboBox;
    styleAudioCombo(m_style);
    m_style->setAccessibleName(tr("Captions on the stream"));
    m_style->addItem(tr("Burned in"), int(StreamCaptionStyle::burnedIn));
    m_style->addItem(tr("Closed captions"), int(StreamCaptionStyle::closed));
    m_style->addItem(tr("Off"), int(StreamCaptionStyle::off));
    row->addWidget(m_style);
    layout->addLayout(row);
    m_hint = explanationLabel(QString());
    m_hint->setObjectName(QStringLiteral("CaptionsHint"));
    layout->addWidget(m_hint);

    m_style->setCurrentIndex(std::max(0, m_style->findData(int(streamCaptionStyle()))));
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] { onStyleChosen(); });
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this, [this] { refreshHint(); });
    refreshHint();
}

StreamCaptionsSection::~StreamCaptionsSection() = default;

void StreamCaptionsSection::onStyleChosen()
{
    saveStreamCaptionStyle(StreamCaptionStyle(m_style->currentData().toInt()));
    const CaptionTarget target = LiveCaptions::instance()->target();
    const bool goesOut = (target == CaptionTarget::stream || target == CaptionTarget::both)
                         && streamCaptionStyle() == StreamCaptionStyle::closed;
    {
        StreamCaptionFeed &feed = StreamCaptionFeed::instance();
        QMutexLocker locker(&feed.lock);
        // Stopping clears what the viewers' decoders still show.
        feed.setEnabledLocked(goesOut);
    }
    Q_EMIT LiveCaptions::instance()->changed();
    refreshHint();
}

void StreamCaptionsSection::refreshHint()
{
    const CaptionTarget target = LiveCaptions::instance()->target();
    QString text;
    if (target != CaptionTarget::stream && target != CaptionTarget::both) {
        text = tr("Live captions are not set to reach the stream. Turn them on in Settings › "
                  "Live captions (“Stream and recording only” or “Screens and stream”).");
    } else {
        switch (streamCaptionStyle()) {
        case StreamCaptionStyle::closed:
            text = tr("Sent as CEA-608 closed captions inside the video: viewers switch them on "
                      "with the CC button. On YouTube, set Closed captions to “Embedded 608/708” "
                      "in Live Control Room. Latin-script languages only.");
            break;
        case StreamCaptionStyle::off:
            text = tr("The stream carries no captions; the screens still show them if Settings "
                      "says so.");
            break;
        case StreamCaptionStyle::burnedIn:
            text = tr("Drawn into the picture: every viewer sees them, and so do the recording "
                      "and video feeds.");
            break;
        }
    }
    m_hint->setText(text);
}

// --- chapters ---

ChapterTextBlock::ChapterTextBlock(bool recording, QWidget *parent)
    : QWidget(parent)
    , m_recording(recording)
{
    QVBoxLayout *layout = sectionColumn(this, 4);
    m_text = new QPlainTextEdit;
    m_text->setReadOnly(true);
    m_text->setFont(monoFont(10));
    m_text->setMaximumHeight(90);
    m_text->setAccessibleName(tr("Chapters"));
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:rgba(255,255,255,"
                                         "0.85);border:none;border-radius:4px;padding:4px;}")
                                  .arg(QStringLiteral("#1A1A1A")));
    layout->addWidget(m_text);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_copy = new QPushButton(tr("Copy YouTube chapters"));
    m_copy->setObjectName(QStringLiteral("CopyChapters"));
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setFont(uiFont(12));
    m_copy->setAutoDefault(false);
    m_copy->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;"
                                         "color:white;text-align:left;}QPushButton:disabled{"
                                         "color:rgba(255,255,255,0.3);}"));
    row->addWidget(m_copy);
    row->addStretch(1);
    m_status = monoLabel(QString(), 9, 0, QColor(255, 255, 255, 115));
    m_status->setObjectName(QStringLiteral("ChapterStatus"));
    row->addWidget(m_status);
    layout->addLayout(row);

    connect(m_copy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(m_text->toPlainText());
        m_copy->setText(tr("Copied"));
    });
    connect(&ProgramChapters::instance(), &ProgramChapters::changed, this, [this] { refresh(); });
    refresh();
}

ChapterTextBlock::~ChapterTextBlock() = default;

void ChapterTextBlock::refresh()
{
    const ProgramChapters &chapters = ProgramChapters::instance();
    const std::optional<ProgramChapters::Timeline> run
            = m_recording ? chapters.recordingTimeline() : chapters.streamTimeline();
    const std::optional<double> duration = run ? runDuration(*run) : std::nullopt;
    const QString text = run ? youtubeChapterText(run->chapters, duration) : QString();
    if (text != m_text->toPlainText()) {
        m_text->setPlainText(text);
        m_copy->setText(tr("Copy YouTube chapters"));
    }
    m_copy->setEnabled(!text.isEmpty());
    if (run && run->isOpen()) {
        m_status->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.45);background:transparent;"));
        m_status->setText(tr("Still running — more chapters as cues go live"));
    } else if (run && youtubeChapters(run->chapters, duration).size() < 3) {
        m_status->setStyleSheet(QStringLiteral("color:#f59e0b;background:transparent;"));
        m_status->setText(tr("YouTube needs at least three chapters of ten seconds or more"));
    } else {
        m_status->setText(QString());
    }
}

StreamChaptersSection::StreamChaptersSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionColumn(this, 6);
    layout->addWidget(sectionTitleLabel(tr("Chapters")));
    m_explanation = explanationLabel(tr("Every cue that goes live while streaming becomes a "
                                        "chapter. After the stream, copy them into the YouTube "
                                        "video’s description."));
    layout->addWidget(m_explanation);
    m_block = new ChapterTextBlock(false);
    layout->addWidget(m_block);
    connect(&ProgramChapters::instance(), &ProgramChapters::changed, this, [this] { refresh(); });
    refresh();
}

StreamChaptersSection::~StreamChaptersSection() = default;

void StreamChaptersSection::refresh()
{
    const bool hasRun = ProgramChapters::instance().streamTimeline().has_value();
    m_explanation->setVisible(!hasRun);
    m_block->setVisible(hasRun);
}

// --- recording tracks ---

RecordingTracksSection::RecordingTracksSection(ProgramRecorder *recorder, QWidget *parent)
    : QWidget(parent)
    , m_recorder(recorder)
{
    QVBoxLayout *layout = sectionColumn(this, 6);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_switch = new QivSwitch;
    m_switch->setAccessibleName(tr("Separate audio tracks"));
    m_switch->setChecked(
            QSettings().value(QStringLiteral("recording/multitrackAudio"), false).toBool());
    row->addWidget(m_switch);
    row->addWidget(captionLabel(tr("Separate audio tracks")));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(explanationLabel(tr("Track 1 the program mix, track 2 the microphone alone, "
                                          "track 3 QIV’s sound alone — for editing afterwards. "
                                          "Players play track 1. Recordings mark a chapter at "
                                          "every cue.")));
    m_block = new ChapterTextBlock(true);
    layout->addWidget(m_block);

    connect(m_switch, &QCheckBox::toggled, this, [](bool on) {
        QSettings().setValue(QStringLiteral("recording/multitrackAudio"), on);
    });
    if (recorder)
        connect(recorder, &ProgramRecorder::stateChanged, this, [this] { refresh(); });
    connect(&ProgramChapters::instance(), &ProgramChapters::changed, this, [this] { refresh(); });
    refresh();
}

RecordingTracksSection::~RecordingTracksSection() = default;

void RecordingTracksSection::refresh()
{
    m_switch->setEnabled(!(m_recorder && m_recorder->state() == RecordingState::Recording));
    const auto run = ProgramChapters::instance().recordingTimeline();
    m_block->setVisible(run && !run->chapters.isEmpty());
}

// --- the stacked column ---

StreamAudioStandardSections::StreamAudioStandardSections(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionColumn(this, 16);
    layout->addWidget(new StreamLoudnessSection);
    layout->addWidget(new MicProcessingSection);
    layout->addWidget(new StreamAudioEncodingSection);
}

StreamAudioStandardSections::~StreamAudioStandardSections() = default;

} // namespace qiv
