#include "shell/operatorvoicecontroller.h"

#include "bible/bibleservice.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/scripturecuelookup.h"
#include "engine/revozoruvengine.h"
#include "scripture/referencescan.h"
#include "speech/speechmodels.h"
#include "speech/transcriberfactory.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>

#include <cmath>

namespace qiv {

namespace {

constexpr int toastBottomGap = 28;

void placeToast(QWidget *toast, const QWidget *window)
{
    toast->adjustSize();
    toast->move((window->width() - toast->width()) / 2,
                window->height() - toast->height() - toastBottomGap);
}

// Keeps the toast at the window's bottom centre through resizes.
class ToastFollower : public QObject
{
public:
    explicit ToastFollower(QWidget *toast)
        : QObject(toast)
        , m_toast(toast)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            placeToast(m_toast, static_cast<QWidget *>(watched));
        return false;
    }

private:
    QWidget *m_toast;
};

std::unique_ptr<Transcriber> voiceCommandTranscriber()
{
    return makeVoiceCommandTranscriber();
}

} // namespace

std::pair<QString, QString> spokenTranslationCode(const QString &text)
{
    static const QList<std::pair<QString, QString>> table = {
            {QStringLiteral("in english"), QStringLiteral("kjv")},
            {QStringLiteral("in spanish"), QStringLiteral("es")},
            {QStringLiteral("en español"), QStringLiteral("es")},
            {QStringLiteral("en espanol"), QStringLiteral("es")},
            {QStringLiteral("in french"), QStringLiteral("fr")},
            {QStringLiteral("en français"), QStringLiteral("fr")},
            {QStringLiteral("en francais"), QStringLiteral("fr")},
            {QStringLiteral("in german"), QStringLiteral("de")},
            {QStringLiteral("in portuguese"), QStringLiteral("pt")},
            {QStringLiteral("in italian"), QStringLiteral("it")},
    };
    const QString lower = text.toLower();
    for (const auto &[phrase, id] : table) {
        const qsizetype at = lower.indexOf(phrase);
        if (at >= 0)
            return {text.left(at).trimmed(), id};
    }
    return {text, QString()};
}

QSet<QString> nameWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QStringList parts = text.toLower().split(separators, Qt::SkipEmptyParts);
    return QSet<QString>(parts.cbegin(), parts.cend());
}

OperatorVoiceController::OperatorVoiceController(RevozoruvEngine *engine,
                                                 DetectionController *detection,
                                                 BibleService *bible, QWidget *window,
                                                 QObject *parent)
    : OperatorVoiceController(engine, detection, bible, window, voiceCommandTranscriber, parent)
{
}

OperatorVoiceController::OperatorVoiceController(RevozoruvEngine *engine,
                                                 DetectionController *detection,
                                                 BibleService *bible, QWidget *window,
                                                 OperatorMicSession::TranscriberFactory factory,
                                                 QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_live(engine ? &engine->live() : nullptr)
    , m_detection(detection)
    , m_bible(bible)
    , m_window(window)
{
    m_mic = new OperatorMicSession(std::move(factory), &OperatorVoiceController::operatorModelPath,
                                   this);
    connect(m_mic, &OperatorMicSession::runningChanged, this,
            &OperatorVoiceController::stateChanged);
    connect(m_mic, &OperatorMicSession::loadingChanged, this,
            &OperatorVoiceController::stateChanged);
    connect(m_mic, &OperatorMicSession::commandRecognised, this,
            &OperatorVoiceController::onCommand);
    connect(m_mic, &OperatorMicSession::failed, this, &OperatorVoiceController::onFailure);
}

OperatorVoiceController::~OperatorVoiceController() = default;

QString OperatorVoiceController::operatorModelPath()
{
    for (const char *name : {"ggml-tiny.en.bin", "ggml-tiny.bin", "ggml-base.bin",
                             "ggml-base.en.bin", "ggml-small.en.bin", "ggml-small.bin"}) {
        const QString file = QString::fromLatin1(name);
        const QString path = installedModelPath(file);
        if (!path.isEmpty())
            return path;
    }
    const QString chosen = QSettings().value(QStringLiteral("detection/modelPath")).toString();
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile())
        return chosen;
    return QString();
}

void OperatorVoiceController::onFailure(OperatorMicSession::Failure reason)
{
    QString text;
    switch (reason) {
    case OperatorMicSession::NoWhisper:
        text = tr("Voice commands need on-device Whisper, which this build doesn't include.");
        break;
    case OperatorMicSession::NoModel:
        text = tr("Voice commands need a Whisper model. Choose one in Detection Settings.");
        break;
    case OperatorMicSession::ModelFailed:
        text = tr("The voice-command model could not be loaded.");
        break;
    case OperatorMicSession::NoMicrophone:
        text = tr("No microphone could be opened for voice commands. Check that one is connected "
                  "and chosen in Detection Settings.");
        break;
    }
    Q_EMIT message(text);
    Q_EMIT stateChanged();
}

void OperatorVoiceController::onCommand(const VoiceCommand &command)
{
    if (QSettings().value(QStringLiteral("detection/voiceCommandToast"), true).toBool())
        showToast(command);
    if (!m_engine)
        return;
    switch (command.kind) {
    case VoiceCommand::NextSlide:
        m_live->next();
        break;
    case VoiceCommand::PreviousSlide:
        m_live->previous();
        break;
    case VoiceCommand::BlackScreen:
        m_live->setBlank(true);
        break;
    case VoiceCommand::ClearBlack:
    case VoiceCommand::ClearAll:
    case VoiceCommand::GoLive:
        m_live->setBlank(false);
        break;
    case VoiceCommand::StartDetection:
        if (m_detection && !m_detection->isListening())
            m_detection->start();
        break;
    case VoiceCommand::StopDetection:
        if (m_detection)
            m_detection->stop(QStringLiteral("operator: voice command"));
        break;
    case VoiceCommand::NextVerse:
        stepVerse(1);
        break;
    case VoiceCommand::PreviousVerse:
        stepVerse(-1);
        break;
    case VoiceCommand::JumpToSection:
        jumpToSection(command.argument);
        break;
    case VoiceCommand::ShowReference:
        showReference(command.argument);
        break;
    case VoiceCommand::StartTimer:
        m_engine->overlays().startCountdown(int(command.seconds), MessageRoute::stage, QString());
        break;
    case VoiceCommand::StopTimer:
        m_engine->overlays().stopCountdown();
        break;
    case VoiceCommand::GoTo:
        goToByName(command.argument);
        break;
    case VoiceCommand::ClearAudience:
        clearBlankOn(1);
        break;
    case VoiceCommand::ClearStage:
        clearBlankOn(0);
        break;
    }
}

void OperatorVoiceController::stepVerse(int step)
{
    const Cue *live = m_live->liveCue();
    if (!live || live->kind != CueKind::scripture)
        return;
    const int target = m_live->slideIndex() + step;
    if (target >= 0 && target < LiveModel::slidesForCue(*live).size())
        m_live->goLive(m_live->cueIndex(), target);
}

void OperatorVoiceController::jumpToSection(const QString &name)
{
    const Cue *live = m_live->liveCue();
    const QString wanted = name.toLower().trimmed();
    if (!live || wanted.isEmpty())
        return;
    const QList<Slide> slides = LiveModel::slidesForCue(*live);
    for (int i = 0; i < slides.size(); ++i) {
        const Slide &slide = slides.at(i);
        const QString label = slide.sectionLabel.toLower();
        if (slide.kind != SlideKind::text || label.isEmpty())
            continue;
        if (label == wanted || label.contains(wanted) || wanted.contains(label)) {
            m_live->goLive(m_live->cueIndex(), i);
            return;
        }
    }
}

void OperatorVoiceController::showReference(const QString &text)
{
    const auto [referenceText, spokenId] = spokenTranslationCode(text);
    const QList<BibleReference> references = parseBibleReferences(referenceText);
    if (references.isEmpty())
        return;
    const BibleReference &reference = references.first();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (m_bibleSource)
        m_bible = m_bibleSource();
    if (!m_bible) {
        const int cue = scripturelookup::findCueBySlideText(reference, cues);
        if (cue >= 0)
            m_live->goLive(cue, 0);
        return;
    }
    QString id = m_bible->currentTranslation;
    QString name = m_bible->translationName();
    if (!spokenId.isEmpty()) {
        for (const TranslationInfo &info : m_bible->catalogue) {
            if (info.id.compare(spokenId, Qt::CaseInsensitive) == 0) {
                id = info.id;
                name = info.name;
                break;
            }
        }
    }
    const int existing = scripturelookup::findScriptureCue(reference, cues, {id, name});
    if (existing >= 0) {
        m_live->goLive(existing, 0);
        return;
    }
    const int verse = reference.verse.value_or(1);
    const QString verseText = m_bible->verseTextIn(id, reference.book, reference.chapter, verse);
    if (verseText.isEmpty())
        return;
    QString label = QStringLiteral("%1 %2").arg(reference.book).arg(reference.chapter);
    if (reference.verse)
        label += QStringLiteral(":%1").arg(*reference.verse);
    if (reference.endVerse && reference.endVerse != reference.verse)
        label += QStringLiteral("-%1").arg(*reference.endVerse);
    m_engine->showQuickScreen(label + QLatin1Char('\n') + verseText, MessageRoute::audience);
}

void OperatorVoiceController::goToByName(const QString &name)
{
    const QSet<QString> heard = nameWords(name);
    if (heard.isEmpty())
        return;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < cues.size(); ++i) {
        const QSet<QString> title = nameWords(cues.at(i).title);
        if (title.isEmpty())
            continue;
        int found = 0;
        for (const QString &word : heard)
            found += title.contains(word) ? 1 : 0;
        const double score = double(found) / double(heard.size());
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best >= 0 && bestScore >= 0.5)
        m_live->goLive(best, 0);
}

void OperatorVoiceController::clearBlankOn(int side)
{
    if (!m_live->blank())
        return;
    const ClearTarget target = m_live->clearTarget();
    if (target == ClearTarget::all) {
        m_live->setClearTarget(ClearTarget(side + 1));
        m_live->announce();
    } else if (target == (side == 1 ? ClearTarget::audience : ClearTarget::stage)) {
        m_live->setBlank(false);
    }
}

void OperatorVoiceController::showToast(const VoiceCommand &command)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.callOnTimeout([this] {
        if (m_toast)
            m_toast->hide();
    });
    m_lastDescription = describeVoiceCommand(command);
    m_hideTimer.start(2500);
    if (!m_window)
        return;
    if (!m_toast) {
        const QColor accent(200, 16, 46);
        m_toast = new QWidget(m_window);
        m_toast->setObjectName(QStringLiteral("VoiceCommandToast"));
        m_toast->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_toast->setAttribute(Qt::WA_StyledBackground);
        m_toast->setStyleSheet(
                QStringLiteral("#VoiceCommandToast{background:rgba(0,0,0,217);border:1px solid "
                               "%1;border-radius:15px;}")
                        .arg(QColor(200, 16, 46, 128).name(QColor::HexArgb)));
        auto *row = new QHBoxLayout(m_toast);
        row->setContentsMargins(14, 8, 14, 8);
        row->setSpacing(8);
        auto *icon = new QLabel(m_toast);
        icon->setPixmap(iconPixmap(QStringLiteral("waveform"), accent, 11));
        row->addWidget(icon);
        auto *heard = new QLabel(tr("Heard:"), m_toast);
        heard->setFont(monoFont(11, 1.5));
        heard->setStyleSheet(QStringLiteral("color:rgba(255,255,255,140);background:transparent;"));
        row->addWidget(heard);
        m_commandLabel = new QLabel(m_toast);
        QFont sans(QStringLiteral("Geist"));
        sans.setPixelSize(13);
        sans.setStyleHint(QFont::SansSerif);
        m_commandLabel->setFont(sans);
        m_commandLabel->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        row->addWidget(m_commandLabel);
        m_confidenceLabel = new QLabel(m_toast);
        m_confidenceLabel->setFont(monoFont(9, 1));
        m_confidenceLabel->setStyleSheet(
                QStringLiteral("color:rgba(255,255,255,115);background:transparent;"));
        row->addWidget(m_confidenceLabel);
        // The heard words come from outside: never read as rich text.
        for (QLabel *label : {icon, heard, m_commandLabel, m_confidenceLabel})
            label->setTextFormat(Qt::PlainText);
        m_window->installEventFilter(new ToastFollower(m_toast));
    }
    m_commandLabel->setText(m_lastDescription);
    m_confidenceLabel->setText(QStringLiteral("%1%").arg(std::lround(command.confidence * 100)));
    placeToast(m_toast, m_window);
    m_toast->raise();
    m_toast->show();
}

} // namespace qiv
