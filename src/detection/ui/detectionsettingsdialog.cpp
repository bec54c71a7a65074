/*
 * Builds the detection settings window and keeps its controls in step with the stored settings.
 * QSettings is the shared state: the refresh methods read the back-end and language from it again
 * each time, so a control shows what is stored, not what was last clicked. A choice of back-end or
 * language first passes through askRestartListening; when it is refused, the control is set back
 * from the settings. The controller is optional, and the calls to it here are guarded. build() has
 * to finish before any refresh runs, because the refreshes use the widgets it creates.
 */
#include "detection/ui/detectionsettingsdialog.h"
#include "speech/transcriberfactory.h"

#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/ui/detectionsettingsblocks.h"
#include "help/helpwindow.h"
#include "help/opensourcelicensesdialog.h"
#include "render/renderfonts.h"
#include "scripture/spokenlanguages.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"
#include "ui/wheelguard.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The key is read through storedBackend() and written here only when there is no controller to do
// it.
const QString kBackendKey = QStringLiteral("detection/backend");
// refreshEngineLine spells this same key out as a literal, so a rename has to be made in both
// places.
const QString kLanguageKey = QStringLiteral("detection/language");
// This is both the fallback for an unset key and the id that makes the model section visible, so
// changing it alters both.
const QString kDefaultBackend = QStringLiteral("whisperkit");

// The alpha runs from 0 to 255, not 0 to 1: white(166) is about 65 % opaque.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Nothing is cached, so a caller sees a back-end change as soon as it has been stored. With no
// stored value the answer is "whisperkit", which is why its row is checked on a first run.
QString storedBackend()
{
    return QSettings().value(kBackendKey, kDefaultBackend).toString();
}

// The line has no parent when it is returned; the layout it is added to gives it one. The frame
// shape is switched off so that the one-pixel height is filled by the background alone, here
// "#2a2a2a" from the colour (42, 42, 42).
QFrame *rule()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(detectioncolours::rule.name()));
    return line;
}

// An unchecked row carries a transparent one-pixel border so that its contents do not shift when
// the checked state colours that border. The numbers 200, 16, 46 repeat detectioncolours::accent
// by hand, so a new accent colour has to be entered here too.
const QString kRowStyle = QStringLiteral(
        "QPushButton{border:1px solid transparent;background:transparent;text-align:left;"
        "padding:6px 8px;border-radius:6px;}QPushButton:hover{background:rgba(255,255,255,0.04);}"
        "QPushButton:checked{background:rgba(200,16,46,0.14);border:1px solid "
        "rgba(200,16,46,0.6);}");

} // namespace

DetectionSettingsDialog::DetectionSettingsDialog(DetectionController *controller, QWidget *parent)
    : DetectionSettingsDialog(controller, parent, ModelFolders::current())
{
}

// The body depends on its order: widgets first, then the section rule, then the refreshes that use
// both, and last the timer and the controller's signal, which call those refreshes again later.
DetectionSettingsDialog::DetectionSettingsDialog(DetectionController *controller, QWidget *parent,
                                                 const ModelFolders &folders)
    : QDialog(parent)
    , m_controller(controller)
    , m_folders(folders)
{
    build();

    // For "whisperkit" this shows the model and audio input sections, for "deepgram" the cloud and
    // audio input sections, and for "stub" none of the three. It has to be assigned before
    // applyBackend can run, since calling an empty std::function throws.
    m_refreshSections = [this] {
        const QString backend = storedBackend();
        m_modelSection->setVisible(backend == kDefaultBackend);
        m_cloudSection->setVisible(backend == QLatin1String("deepgram"));
        m_audioInputSection->setVisible(backend != QLatin1String("stub"));
    };
    refreshBackendRows();
    m_refreshSections();
    refreshTuning();
    refreshModelStatus();

    // Polling once a second picks up status changes that no signal connected here reports. The
    // timer is a child of the dialog, so it ends with it.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(1000);
    connect(m_statusTimer, &QTimer::timeout, this, &DetectionSettingsDialog::refreshModelStatus);
    m_statusTimer->start();
    if (m_controller) {
        // The back-end rows are refreshed as well because the restart note among them is shown
        // only while listening. Passing the dialog as context drops the connection when the dialog
        // is destroyed.
        connect(m_controller, &DetectionController::listeningChanged, this, [this] {
            refreshModelStatus();
            refreshBackendRows();
        });
    }
}

// Header, scroll area and footer are stacked in one outer layout, and only the middle part
// scrolls. Sections whose visibility follows the back-end are kept in members; the others are
// handed straight to the layout, which takes them over.
void DetectionSettingsDialog::build()
{
    setWindowTitle(tr("Detection Settings"));
    setMinimumSize(840, 540);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(detectioncolours::background.name()));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(24, 16, 24, 12);
    header->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto *title = new QLabel(tr("Detection Settings"));
    title->setFont(uiFontSemibold(22));
    title->setStyleSheet(QStringLiteral("color:white;"));
    titleRow->addWidget(title);
    titleRow->addWidget(makeHelpButton(QStringLiteral("detection-overview"), 18), 0,
                        Qt::AlignVCenter);
    titleRow->addStretch();
    header->addLayout(titleRow);
    header->addWidget(uiLabel(tr("Pick the speech-recognition backend and how it should listen "
                                 "for songs and scripture."),
                              12, white(166), true));
    outer->addLayout(header);
    outer->addWidget(rule());

    auto *scroll = new QScrollArea;
    // The content follows the width of the viewport, so the wrapped notes reflow when the window
    // is resized instead of needing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *contentWidget = new QWidget;
    contentWidget->setObjectName(QStringLiteral("detectionSettingsContent"));
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(16);
    scroll->setWidget(contentWidget);
    // With the only stretch factor in the outer layout, the scroll area takes the spare height
    // while header and footer keep theirs.
    outer->addWidget(scroll, 1);

    // The sections, top to bottom. The song bank's sections take the places marked below.
    addSection(content, tr("Backend"), buildBackendCard());
    m_modelSection = buildModelSection();
    content->addWidget(m_modelSection);
    m_cloudSection = buildCloudSection();
    content->addWidget(m_cloudSection);
    m_audioInputSection = buildAudioInputSection();
    content->addWidget(m_audioInputSection);
    content->addWidget(buildLanguageSection());
    content->addWidget(buildListeningLevel());
    content->addWidget(buildSongMatching());
    content->addWidget(buildLearnedEntry());
    content->addWidget(buildLessons());
    content->addWidget(buildSongBankSection());
    content->addWidget(buildSwitchSection(
            tr("Operator Voice Commands"), tr("Show command toast"),
            tr("Flashes recognised commands at the bottom of the dashboard so you can confirm "
               "what was heard. Turn off once you're confident."),
            QStringLiteral("detection/voiceCommandToast"), true,
            tr("Toggle the operator mic via the toolbar's microphone-circle icon. Vocab "
               "supported: next / previous / blank / clear / take / live / next verse / show "
               "John 3 16 / start timer five minutes / etc.")));
    content->addWidget(buildSwitchSection(
            tr("Spoken Verse Navigation"), tr("Let the preacher move the reading"),
            tr("While a reading is live, \"next verse\" or \"go back a verse\" moves it. Quoting "
               "the passage — \"the verse says…\" — does not."),
            QStringLiteral("detection/spokenVerseNav"), false,
            tr("Only while scripture is already on screen, only within that passage, and at "
               "most one move every few seconds. The operator can always override.")));
    content->addWidget(buildSwitchSection(
            tr("Online Song ID"), tr("Look up unknown songs online"),
            tr("When a song isn't in your plan or Library, ask an online provider to name it "
               "from the lyrics being sung. Sends a short transcript off your machine."),
            QStringLiteral("detection/onlineSongID"), true,
            tr("Names the song only — never its lyrics. A song already in your Library is added "
               "to your plan; anything else is pointed to SongSelect, where you import it under "
               "your CCLI licence. Nothing is taken live on its own.")));
    content->addWidget(buildSwitchSection(
            tr("Spoken Scripture"), tr("Send a heard verse straight to Program"),
            tr("A reference already in your running order always jumps to that cue — you put it "
               "there, so it is meant to be shown. This adds the step further: a verse with NO "
               "cue is built and sent live on the spot. Off by default, because most operators "
               "want to see it before the congregation does."),
            QStringLiteral("detection/autoProgramBibleRegex"), false, QString()));
    content->addWidget(buildDiagnosticsSection());
    content->addWidget(buildAdvanced());
    content->addWidget(buildDemo());
    content->addLayout(buildLicencesRow());
    // The stretch keeps the sections packed at the top when they are shorter than the viewport,
    // for example after some have been hidden.
    content->addStretch();
    // Scrolling the page over a combo box or a number field scrolls; it changes nothing.
    WheelGuard::install(contentWidget);

    outer->addWidget(buildFooter());
}

// The section widget is not handed back, so this suits only a section that is never hidden later;
// one that comes and goes needs a pointer to its outer widget, title included.
void DetectionSettingsDialog::addSection(QVBoxLayout *content, const QString &title, QWidget *card)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(title));
    layout->addWidget(card);
    content->addWidget(section);
}

QWidget *DetectionSettingsDialog::buildBackendCard()
{
    QWidget *card = settingsCard();
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    m_demoNote = detectionNote(tr("Demo is on: detection hears sample phrases, not the "
                                  "microphone, and only suggests. Turn it off under Demo / "
                                  "troubleshooting."),
                               QStringLiteral("play.rectangle.fill"), detectioncolours::amber, true);
    layout->addWidget(m_demoNote);

    m_backendGroup = new QButtonGroup(this);
    m_backendGroup->setExclusive(true);
    // Each id is the value that gets stored, and m_refreshSections compares against the same
    // strings, so a new row also needs its visibility rules there. "stub" has no row: while it is
    // stored no row is checked, and the demo note and the demo switch show the state instead.
    const struct
    {
        const char *id;
        QString title;
        QString description;
    } rows[] = {
            {"whisperkit", tr("WhisperKit (on-device)"),
             tr("Default. Listens on this computer: offline, free and private. With a Whisper "
                "model it hears many languages; without one, its built-in model hears English "
                "only and is weaker on real voices.")},
            {"deepgram", tr("Deepgram (cloud)"),
             tr("Cloud streaming via Deepgram's nova-3 model. Lower latency than on-device; "
                "needs the internet and a signed-in QIV account, no key of your own.")},
    };
    for (const auto &row : rows) {
        const QString id = QString::fromLatin1(row.id);
        auto *button = new QPushButton;
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setObjectName(QStringLiteral("backendRow_%1").arg(id));
        button->setAccessibleName(row.title);
        // refreshBackendRows finds the row to check by comparing this property with the stored id.
        button->setProperty("bid", id);
        growWithText(button, 64);
        button->setStyleSheet(kRowStyle);
        auto *inner = new QHBoxLayout(button);
        inner->setContentsMargins(8, 8, 8, 8);
        inner->setSpacing(8);
        auto *dot = new QLabel;
        // This matches the unchecked button; toggled is emitted only on a change, so it would not
        // set the first picture.
        dot->setPixmap(radioDot(false));
        inner->addWidget(dot, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(uiLabel(row.title, 13, Qt::white, false));
        QLabel *description = noteLabel(row.description);
        description->setMinimumHeight(30);
        texts->addWidget(description);
        inner->addLayout(texts, 1);
        m_backendGroup->addButton(button);
        // The dot follows toggled, so it also changes when refreshBackendRows checks a row from
        // code. The choice below hangs on clicked, which setChecked does not emit, so a refresh
        // never starts a back-end change.
        connect(button, &QPushButton::toggled, dot,
                [dot](bool on) { dot->setPixmap(radioDot(on)); });
        connect(button, &QPushButton::clicked, this, [this, id] { chooseBackend(id); });
        layout->addWidget(button);
    }

    m_engineLine = noteLabel(QString());
    m_engineLine->setObjectName(QStringLiteral("engineInUse"));
    layout->addWidget(m_engineLine);

    m_restartNote = noteLabel(tr("Changing the backend restarts listening. QIV asks first."));
    m_restartNote->setObjectName(QStringLiteral("backendRestartNote"));
    layout->addWidget(m_restartNote);
    return card;
}

// By the time this runs, the click has already checked the new row. If the operator declines the
// restart, the refresh moves the check back: with "whisperkit" stored and "deepgram" clicked, a
// refusal checks the WhisperKit row again. When the change is accepted, applyBackend does the
// refreshing itself.
void DetectionSettingsDialog::chooseBackend(const QString &id)
{
    if (id == storedBackend()) {
        refreshBackendRows();
        return;
    }
    if (!askRestartListening([this, id] { applyBackend(id); }))
        refreshBackendRows();
}

// Brings the rows, the notes and the demo switch in line with the stored back-end. It uses
// m_demoNote, m_restartNote and m_demoSwitch without a null check, so it may run only once build()
// has made them.
void DetectionSettingsDialog::refreshBackendRows()
{
    const QString stored = storedBackend();
    // An exclusive group refuses to uncheck its checked button, so with "stub" stored the last row
    // would stay lit. Exclusivity is lifted while the rows are set one by one and restored
    // afterwards, which leaves an empty selection as it is.
    m_backendGroup->setExclusive(false);
    for (QAbstractButton *button : m_backendGroup->buttons())
        button->setChecked(button->property("bid").toString() == stored);
    m_backendGroup->setExclusive(true);
    m_demoNote->setVisible(stored == QLatin1String("stub"));
    refreshEngineLine();
    m_restartNote->setVisible(m_controller && m_controller->isListening());
    // Setting the switch from code must not look like a toggle by the operator, so its signals
    // stay blocked until the end of the method.
    const QSignalBlocker blocker(m_demoSwitch);
    m_demoSwitch->setChecked(stored == QLatin1String("stub"));
}

void DetectionSettingsDialog::refreshEngineLine()
{
    if (!m_engineLine)
        return;
    // The line names an on-device engine, so it is hidden for every other back-end, "stub"
    // included.
    if (storedBackend() != QLatin1String("whisperkit")) {
        m_engineLine->hide();
        return;
    }
    QString text = tr("Listening with: %1").arg(onDeviceEngineName());
    const QString note
            = onDeviceLanguageNote(QSettings().value(QStringLiteral("detection/language")).toString());
    // The note goes on a second line of the same label; without one the label holds just the
    // engine's name.
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    m_engineLine->setText(text);
    m_engineLine->show();
}

// Without a controller the id is simply stored. With one, storing is left to setBackend, and the
// refreshes that follow depend on the setting being up to date by then, because they read it back
// rather than use the id.
void DetectionSettingsDialog::applyBackend(const QString &id)
{
    if (m_controller)
        m_controller->setBackend(id);
    else
        QSettings().setValue(kBackendKey, id);
    refreshBackendRows();
    m_refreshSections();
    refreshModelStatus();
}

QWidget *DetectionSettingsDialog::buildCloudSection()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("deepgramCloudSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(tr("Deepgram Cloud")));
    QWidget *card = settingsCard();
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(6);
    cardLayout->addWidget(detectionNote(tr("Cloud transcription runs through the QIV cloud "
                                           "service: it needs the internet and a signed-in QIV "
                                           "account, and no key of your own."),
                                        QStringLiteral("checkmark"), detectioncolours::green,
                                        false));
    layout->addWidget(card);
    return section;
}

// Each item carries the value to be stored as its data, so the display names can be translated
// without affecting the setting.
QWidget *DetectionSettingsDialog::buildLanguageSection()
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(tr("Language")));
    m_languageCombo = new QComboBox;
    m_languageCombo->setObjectName(QStringLiteral("detectionLanguage"));
    styleDetectionCombo(m_languageCombo);
    m_languageCombo->addItem(tr("English (default)"), QString());
    m_languageCombo->addItem(tr("Auto (multilingual)"), QStringLiteral("auto"));
    for (const QString &code : spokenLanguageCodes())
        m_languageCombo->addItem(spokenLanguageName(code), code);
    layout->addWidget(m_languageCombo);
    m_languageHint = noteLabel(QString());
    m_languageHint->setObjectName(QStringLiteral("detectionLanguageHint"));
    layout->addWidget(m_languageHint);

    // The stored language is selected before the signals are connected, so opening the dialog does
    // not count as a language change. That is also why the hint is updated once by hand below.
    selectStoredLanguage();
    // Slots run in the order they were connected, and the hint relies on it. If English is stored
    // and the operator picks Auto but declines the restart, changeLanguage first puts the combo
    // back to English, and updateLanguageHint then reads English and hides the hint. In the
    // reverse order the Auto hint would stay on screen.
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this,
            &DetectionSettingsDialog::changeLanguage);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this,
            &DetectionSettingsDialog::updateLanguageHint);
    updateLanguageHint();
    return section;
}

void DetectionSettingsDialog::selectStoredLanguage()
{
    // Without the blocker, putting the selection back after a refusal would call changeLanguage
    // again and repeat the question.
    const QSignalBlocker blocker(m_languageCombo);
    const QString stored = QSettings().value(kLanguageKey).toString();
    const int index = m_languageCombo->findData(stored);
    // A stored code that is not in the list leaves the current selection alone instead of clearing
    // the combo.
    if (index >= 0)
        m_languageCombo->setCurrentIndex(index);
}

void DetectionSettingsDialog::changeLanguage(int index)
{
    const QString code = m_languageCombo->itemData(index).toString();
    // The language is stored first because neither of the next two calls is handed it, and the
    // model path is reconciled before the reload so that the back-end does not start from the old
    // one. Nothing is written if the operator declines.
    const bool applied = askRestartListening([this, code] {
        QSettings().setValue(kLanguageKey, code);
        reconcileModelPath(m_folders);
        if (m_controller)
            m_controller->reloadBackend();
    });
    if (!applied)
        selectStoredLanguage();
    // These run whether or not the change was accepted, so the model section always ends up
    // matching the settings.
    refreshModelNote();
    refreshModelRows();
    refreshModelStatus();
}

void DetectionSettingsDialog::updateLanguageHint()
{
    if (m_languageCombo->currentData().toString() == QLatin1String("auto"))
        m_languageHint->setText(tr("Whisper auto-detects the spoken language each chunk. "
                                   "Slightly slower but useful for bilingual services."));
    else
        m_languageHint->setText(QString());
    // An empty label would still take up layout spacing, so it is hidden altogether.
    m_languageHint->setVisible(!m_languageHint->text().isEmpty());
}

QWidget *DetectionSettingsDialog::buildLearnedEntry()
{
    QWidget *card = settingsCard();
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto *button = new QPushButton(tr("Learned Transcriptions…"));
    button->setObjectName(QStringLiteral("learnedTranscriptionsButton"));
    button->setCursor(Qt::PointingHandCursor);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press this
    // one while it has the focus. Turning that off leaves Enter to the default button, "Done".
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            &DetectionSettingsDialog::openLearnedTranscriptions);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addWidget(noteLabel(tr("Teach song detection a line it keeps mishearing")));
    return card;
}

// The dialog borrows an action of the window that opened it, looked up by object name, so renaming
// the action breaks this link without a compile error. With no parent or no such action the click
// does nothing.
void DetectionSettingsDialog::openLearnedTranscriptions()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    if (auto *action = owner->window()->findChild<QAction *>(
                QStringLiteral("learnedTranscriptionsAction")))
        action->trigger();
}

// Builds a titled card around one switch bound to a setting. A caller that wants more rows under
// the switch passes cardLayoutOut and appends to it; the layout still belongs to the card.
QWidget *DetectionSettingsDialog::buildSwitchSection(const QString &header, const QString &title,
                                                     const QString &description,
                                                     const QString &key, bool fallback,
                                                     const QString &closingNote,
                                                     QVBoxLayout **cardLayoutOut)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(header));
    QWidget *card = settingsCard();
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(8);
    QivSwitch *toggle = nullptr;
    cardLayout->addLayout(switchRow(title, description, key, fallback, &toggle));
    // The object name is the part of the key after the first slash plus "Switch":
    // "detection/spokenVerseNav" gives "spokenVerseNavSwitch". Renaming a key therefore renames
    // its switch, and a key without a slash would give just "Switch".
    toggle->setObjectName(key.section(QLatin1Char('/'), 1) + QStringLiteral("Switch"));
    if (!closingNote.isEmpty())
        cardLayout->addWidget(noteLabel(closingNote));
    layout->addWidget(card);
    if (cardLayoutOut)
        *cardLayoutOut = cardLayout;
    return section;
}

QWidget *DetectionSettingsDialog::buildDiagnosticsSection()
{
    QVBoxLayout *cardLayout = nullptr;
    // The closing note is left empty so that the log path row added below comes directly after the
    // switch.
    QWidget *section = buildSwitchSection(
            tr("Detection Diagnostics"), tr("Log detection trace"),
            tr("Writes every heard transcript chunk + the references it parsed to a log file, "
               "for tuning accuracy. Turn off after capturing — it grows over time."),
            QStringLiteral("detection/diagnostics"), false, QString(), &cardLayout);
    auto *logRow = new QHBoxLayout;
    // Native separators are for display only; the path is shown as text and can be selected for
    // copying.
    QLabel *path = uiLabel(QDir::toNativeSeparators(detectionDiagnosticsLogPath()), 11,
                           white(153), false);
    path->setObjectName(QStringLiteral("diagnosticsLogPath"));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    logRow->addWidget(path, 1);
    auto *reveal = new QPushButton(tr("Reveal"));
    reveal->setObjectName(QStringLiteral("revealDiagnosticsLog"));
    reveal->setCursor(Qt::PointingHandCursor);
    reveal->setAutoDefault(false);
    connect(reveal, &QPushButton::clicked, this, &DetectionSettingsDialog::revealDiagnosticsFolder);
    logRow->addWidget(reveal);
    cardLayout->addLayout(logRow);
    return section;
}

void DetectionSettingsDialog::revealDiagnosticsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return;
    // The folder may not exist yet, and a file manager cannot open a missing one. mkpath also
    // succeeds when it is already there.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QLayout *DetectionSettingsDialog::buildLicencesRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 0);
    auto *licences = new QPushButton(tr("Open Source Licenses"));
    licences->setObjectName(QStringLiteral("openSourceLicenses"));
    // The icon's alpha of 217 is the same as that of the button text in the style sheet below, so
    // the two have to be changed together.
    licences->setIcon(icon(QStringLiteral("doc.text"), white(217), 14));
    licences->setFont(uiFont(12));
    licences->setCursor(Qt::PointingHandCursor);
    licences->setStyleSheet(QStringLiteral(
            "QPushButton{padding:3px 10px;border-radius:6px;color:rgba(255,255,255,217);}"));
    licences->setAutoDefault(false);
    // The licences window lives on the stack: exec() blocks until it is closed, and it is
    // destroyed right after.
    connect(licences, &QPushButton::clicked, this, [this] { OpenSourceLicensesDialog(this).exec(); });
    row->addWidget(licences);
    row->addStretch();
    return row;
}

QWidget *DetectionSettingsDialog::buildFooter()
{
    auto *footer = new QWidget;
    footer->setAttribute(Qt::WA_StyledBackground);
    // A style sheet without a selector also applies to the child widgets, so the buttons in the
    // footer set backgrounds of their own.
    footer->setStyleSheet(QStringLiteral("background:%1;").arg(detectioncolours::footer.name()));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 12, 24, 12);
    m_restoreRecommended = new QPushButton(tr("Restore recommended settings"));
    m_restoreRecommended->setObjectName(QStringLiteral("restoreRecommended"));
    m_restoreRecommended->setIcon(icon(QStringLiteral("arrow.uturn.backward"), Qt::white, 12));
    m_restoreRecommended->setCursor(Qt::PointingHandCursor);
    m_restoreRecommended->setFont(uiFont(12));
    m_restoreRecommended->setAutoDefault(false);
    // The values are written out as text, so a change to what restoreRecommended sets has to be
    // repeated here.
    m_restoreRecommended->setToolTip(
            tr("Listening level: Normal. Song matching: Balanced, expecting the next song in the "
               "plan. Voice-activity detection on. Speech model: Automatic."));
    m_restoreRecommended->setStyleSheet(
            QStringLiteral("QPushButton{background:transparent;color:white;border:1px solid %1;"
                           "border-radius:6px;padding:5px 12px;}QPushButton:disabled{color:rgba("
                           "255,255,255,0.35);}")
                    .arg(detectioncolours::rule.name()));
    connect(m_restoreRecommended, &QPushButton::clicked, this,
            &DetectionSettingsDialog::askRestoreRecommended);
    row->addWidget(m_restoreRecommended);
    row->addStretch();
    auto *done = new QPushButton(tr("Done"));
    done->setObjectName(QStringLiteral("detectionSettingsDone"));
    done->setCursor(Qt::PointingHandCursor);
    done->setDefault(true);
    done->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                       "border-radius:6px;padding:6px 16px;}")
                                .arg(detectioncolours::accent.name()));
    // Accepting only closes the window. The controls have stored their values along the way, so
    // there is nothing left to commit and no way to cancel from here.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(done);
    return footer;
}

} // namespace qiv
