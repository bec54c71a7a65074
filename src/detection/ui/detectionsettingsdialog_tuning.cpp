// The tuning sections of the detection settings dialog: "Listening level", "Song matching",
// "What QIV learned", "Advanced — voice-activity thresholds", "Demo / troubleshooting", and
// "Restore recommended settings".

#include "detection/ui/detectionsettingsdialog.h"

#include "detection/controller/detectioncontroller.h"
#include "detection/learning/songlessonstore.h"
#include "detection/lyricsound/lyricsoundmodel.h"
#include "detection/ui/detectionsettingsblocks.h"
#include "detection/ui/detectiontuning.h"
#include "detection/ui/tunedslider.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// These keys are shared by the switch rows, refreshTuning and restoreRecommended. Each must stay
// the same in all its uses, or a switch would show one setting while the reset writes another.
const QString kVadKey = QStringLiteral("detection/vadEnabled");
const QString kPlanOrderKey = QStringLiteral("detection/planOrder");
const QString kStructureKey = QStringLiteral("detection/structureFollow");
const QString kLyricSoundKey = QStringLiteral("detection/lyricSound");
const QString kMatchKey = QStringLiteral("detection/minMatchConfidence");
const QString kWarningIcon = QStringLiteral("exclamationmark.triangle.fill");

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QVBoxLayout *cardLayout(QWidget *card)
{
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    return layout;
}

QWidget *sectionWith(const QString &header, QWidget *card, const QString &objectName)
{
    auto *section = new QWidget;
    section->setObjectName(objectName);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(header));
    layout->addWidget(card);
    return section;
}

// Takes out and deletes everything in a layout, so that refreshTuning can fill it with fresh
// warnings.
void emptyLayout(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Taking an item out of a layout leaves its widget alive under its parent, so the widget
        // needs its own deletion. deleteLater puts that off until control is back in the event
        // loop.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // takeAt hands the item over to the caller, and the item doesn't own the widget it wraps.
        delete item;
    }
}

QWidget *warningNote(const QString &text)
{
    return detectionNote(text, kWarningIcon, detectioncolours::amber, true);
}

// A switch row bound to a setting (default true), named for tests and style.
QHBoxLayout *namedSwitchRow(const QString &title, const QString &description, const QString &key,
                            const QString &objectName, QivSwitch **made)
{
    // switchRow fills in the pointer that the next statement uses, so callers must pass a real
    // address for it.
    QHBoxLayout *row = switchRow(title, description, key, true, made);
    (*made)->setObjectName(objectName);
    return row;
}

// The title label of a switch row.
QLabel *switchRowTitle(QHBoxLayout *row)
{
    // Depends on how switchRow nests its parts: the first item of the row must be a layout whose
    // first item holds the title. Neither step is checked, so a change to that nesting has to be
    // matched here.
    return qobject_cast<QLabel *>(row->itemAt(0)->layout()->itemAt(0)->widget());
}

} // namespace

// Builds the room presets and the places for the hint and the warnings. Which card is marked, what
// the hint says and which warnings appear are all left to refreshTuning.
QWidget *DetectionSettingsDialog::buildListeningLevel()
{
    QWidget *card = settingsCard();
    QVBoxLayout *layout = cardLayout(card);

    m_roomPresetRow = new QWidget;
    m_roomPresetRow->setObjectName(QStringLiteral("roomPresetRow"));
    auto *row = new QHBoxLayout(m_roomPresetRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const RoomPresetInfo &preset : roomPresets()) {
        const bool recommended = preset.preset == RoomPreset::normal;
        QPushButton *button = presetCard(QString::fromLatin1(preset.objectName), preset.title,
                                         preset.description, recommended,
                                         recommended ? tr("Recommended") : QString());
        // The two levels are copied into the click handler because the preset is a reference into
        // a list that needn't outlive the loop.
        const float floor = preset.floor;
        const float ceiling = preset.ceiling;
        connect(button, &QPushButton::clicked, this, [this, floor, ceiling] {
            // Both levels are stored first, since refreshTuning reads them back from the settings
            // to decide which card is marked.
            setAudioGateLevels(floor, ceiling);
            refreshTuning();
        });
        row->addWidget(button, 1);
        // Cards are kept in the order of roomPresets(). refreshTuning pairs them with that list by
        // index, so no card may be skipped or added out of turn.
        m_roomCards.append(button);
    }
    layout->addWidget(m_roomPresetRow);
    m_roomCustom = tagNoteRow(QStringLiteral("roomCustom"),
                              tr("Your own values (set under Advanced). Pick a preset to go back."),
                              tr("CUSTOM"));
    layout->addWidget(m_roomCustom);
    m_levelHint = uiLabel(QString(), 11, white(153), true);
    m_levelHint->setObjectName(QStringLiteral("listeningLevelHint"));
    layout->addWidget(m_levelHint);
    m_levelWarnings = new QVBoxLayout;
    m_levelWarnings->setSpacing(4);
    layout->addLayout(m_levelWarnings);
    return sectionWith(tr("Listening level"), card, QStringLiteral("listeningLevelSection"));
}

// Builds the fold-out part with the voice-activity switch and the two raw thresholds. These edit
// the same stored pair as the room presets, so a change here can turn a chosen preset into the
// custom state.
QWidget *DetectionSettingsDialog::buildAdvanced()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("advancedSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton *disclosure = disclosureButton(tr("Advanced — voice-activity thresholds"));
    disclosure->setObjectName(QStringLiteral("advancedDisclosure"));
    layout->addWidget(disclosure, 0, Qt::AlignLeft);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("advancedBody"));
    body->setVisible(false);
    auto *bodyLayout = new QVBoxLayout(body);
    // The gap under the disclosure button belongs to the body, while the section's own spacing is
    // 0. A closed body therefore leaves no empty strip.
    bodyLayout->setContentsMargins(0, 8, 0, 0);
    bodyLayout->setSpacing(12);
    bodyLayout->addLayout(
            namedSwitchRow(tr("Voice-activity detection"),
                           tr("Skip chunks of silence to save CPU and avoid hallucinations."),
                           kVadKey, QStringLiteral("vadSwitch"), &m_vadSwitch));
    // refreshTuning reads the stored setting and not the switch, so the value has to be saved by
    // the time this runs. Slots run in the order they were connected, and the row was bound to its
    // setting before this connection is made.
    connect(m_vadSwitch, &QivSwitch::toggled, this, [this] { refreshTuning(); });

    // The default of 0.005 here, like 0.02 for the ceiling and 0.5 for the match slider, is the
    // same number restoreRecommended writes. Change them together.
    m_floorSlider = new TunedSlider(tr("Silence floor"), 0.0, 0.05, 500, 0.005,
                                    [](double v) { return QString::asprintf("%.4f", v); });
    m_floorSlider->setObjectName(QStringLiteral("silenceSlider"));
    // Keeps the floor at least 0.002 below the ceiling. With a stored ceiling of 0.02, a drag to
    // 0.03 gives min(0.03, 0.018) = 0.018. The ceiling is read anew on each call, so the limit
    // follows the other slider.
    m_floorSlider->setClamp([](double value) {
        const float ceiling = storedAudioGateLevels().second;
        return double(std::min(float(value), ceiling - 0.002f));
    });
    // Stores one end of the pair; the refresh then works out again whether the pair still equals a
    // preset and which warnings apply.
    connect(m_floorSlider, &TunedSlider::committed, this, [this](double value) {
        setAudioGateLevel(float(value), GateLevel::floor);
        refreshTuning();
    });
    bodyLayout->addWidget(m_floorSlider);

    m_ceilingSlider = new TunedSlider(tr("Bypass ceiling"), 0.0, 0.1, 1000, 0.02,
                                      [](double v) { return QString::asprintf("%.3f", v); });
    m_ceilingSlider->setObjectName(QStringLiteral("bypassSlider"));
    // The mirror of the floor's limit: with a stored floor of 0.005, a drag down to 0.001 gives
    // max(0.001, 0.007) = 0.007.
    m_ceilingSlider->setClamp([](double value) {
        const float floor = storedAudioGateLevels().first;
        return double(std::max(float(value), floor + 0.002f));
    });
    connect(m_ceilingSlider, &TunedSlider::committed, this, [this](double value) {
        setAudioGateLevel(float(value), GateLevel::ceiling);
        refreshTuning();
    });
    bodyLayout->addWidget(m_ceilingSlider);
    bodyLayout->addWidget(uiLabel(
            tr("Voice-activity detection skips chunks below the silence floor and "
               "force-transcribes chunks above the bypass ceiling. The floor always stays below "
               "the ceiling. Tweak only if you're seeing dropouts on quiet voices or "
               "hallucinations on instrumentals."),
            11, white(153), true));
    layout->addWidget(body);
    // The body was hidden above, so it starts closed; from here on the button governs it.
    bindDisclosure(disclosure, body);
    return section;
}

// Builds the match presets, the slider for the same value, and three switches that shape how songs
// are followed. Presets and slider both go through setMinMatchConfidence, so the stored value and
// the running controller change together.
QWidget *DetectionSettingsDialog::buildSongMatching()
{
    QWidget *card = settingsCard();
    QVBoxLayout *layout = cardLayout(card);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (const MatchPresetInfo &preset : matchPresets()) {
        const bool recommended = preset.preset == MatchPreset::balanced;
        QPushButton *button = presetCard(QString::fromLatin1(preset.objectName), preset.title,
                                         preset.description, recommended,
                                         recommended ? tr("Recommended") : QString());
        // Copied for the handler, as the preset reference ends with the loop.
        const double value = preset.confidence;
        connect(button, &QPushButton::clicked, this, [this, value] {
            setMinMatchConfidence(value);
            refreshTuning();
        });
        row->addWidget(button, 1);
        // Same rule as for the room cards: the order must stay that of matchPresets(), because
        // refreshTuning matches them by index.
        m_matchCards.append(button);
    }
    layout->addLayout(row);
    m_matchCustom = tagNoteRow(QStringLiteral("matchCustom"),
                               tr("Your own value (set with the slider below). Pick a preset to go "
                                  "back."),
                               tr("CUSTOM"));
    layout->addWidget(m_matchCustom);

    // The value is a fraction and is shown as a rounded percentage: 0.5 reads 50%, and 0.333 reads
    // 33%.
    m_matchSlider
            = new TunedSlider(tr("Minimum match confidence"), 0.2, 0.9, 700, 0.5, [](double v) {
                  return QStringLiteral("%1%").arg(std::lround(v * 100));
              });
    m_matchSlider->setObjectName(QStringLiteral("matchSlider"));
    connect(m_matchSlider, &TunedSlider::committed, this, [this](double value) {
        setMinMatchConfidence(value);
        refreshTuning();
    });
    layout->addWidget(m_matchSlider);
    layout->addWidget(noteLabel(tr("A song match below this is ignored. Raise it if the wrong song "
                                   "is picked; lower it if real songs aren't detected.")));
    m_matchWarnings = new QVBoxLayout;
    m_matchWarnings->setSpacing(4);
    layout->addLayout(m_matchWarnings);

    layout->addLayout(namedSwitchRow(
            tr("Expect the next song in the plan"),
            tr("Most services run in order: the song after the one that's up is found a little "
               "sooner. Other songs in the plan are unchanged."),
            kPlanOrderKey, QStringLiteral("planOrderSwitch"), &m_planOrderSwitch));
    // refreshTuning doesn't touch this switch. It is called so that the restore button can be
    // enabled or disabled after the change; the structure switch below does the same.
    connect(m_planOrderSwitch, &QivSwitch::toggled, this, [this] { refreshTuning(); });
    layout->addLayout(namedSwitchRow(
            tr("Follow the song's structure"),
            tr("Slides follow the song's order (verse, chorus, bridge) as well as the words heard: "
               "the right repeat of a chorus goes up and fewer slides jump by mistake. Off: "
               "slides follow the words alone."),
            kStructureKey, QStringLiteral("structureFollowSwitch"), &m_structureSwitch));
    connect(m_structureSwitch, &QivSwitch::toggled, this, [this] { refreshTuning(); });
    QHBoxLayout *lyricRow = namedSwitchRow(
            tr("Match sung words to the sound"),
            tr("QIV also listens for the sound of each song's own lyrics, not just the words it "
               "hears: songs are found sooner and slides keep up better when the words come "
               "through unclear. Uses a little more of the PC's graphics processor."),
            kLyricSoundKey, QStringLiteral("lyricSoundSwitch"), &m_lyricSoundSwitch);
    layout->addLayout(lyricRow);
    // Unlike the two switches above, this one also has to reach the controller, which is told to
    // apply the setting before the tuning is redrawn.
    connect(m_lyricSoundSwitch, &QivSwitch::toggled, this, [this] {
        if (m_controller)
            m_controller->applyLyricSoundSetting();
        refreshTuning();
    });
    // Without the model the row stays visible but greyed, with its switch disabled and a note
    // giving the reason. The stored setting isn't changed here.
    if (!lyricModelInstalled(m_folders.program)) {
        // The colour is written with its alpha, since the plain name would drop it and give solid
        // white. Alpha 102 is 66 in hex, so the style reads #66ffffff, which is 40% opaque.
        switchRowTitle(lyricRow)->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                                        .arg(white(102).name(QColor::HexArgb)));
        m_lyricSoundSwitch->setEnabled(false);
        QWidget *note
                = detectionNote(tr("Not available in this copy of QIV: its sound model isn't "
                                   "installed."),
                                QStringLiteral("info.circle.fill"), detectioncolours::amber, true);
        note->setObjectName(QStringLiteral("lyricSoundMissing"));
        layout->addWidget(note);
    }
    return sectionWith(tr("Song matching"), card, QStringLiteral("songMatchingSection"));
}

// Saves the value for refreshTuning and later runs, and hands it to the controller if there is
// one, so detection that is already running uses it too.
void DetectionSettingsDialog::setMinMatchConfidence(double value)
{
    QSettings().setValue(kMatchKey, value);
    if (m_controller)
        m_controller->setLiveMinMatchConfidence(value);
}

// Builds the row with the lesson counts and the reset button. The counts are filled in once here
// and again whenever the controller reports a change.
QWidget *DetectionSettingsDialog::buildLessons()
{
    QWidget *card = settingsCard();
    QVBoxLayout *layout = cardLayout(card);
    layout->addWidget(noteLabel(
            tr("QIV learns from your corrections: putting up a different song than it took or "
               "offered, taking back one of its takes, or taking a suggestion. Each new batch is "
               "first replayed on your recent services and kept only if detection gets no worse. "
               "Everything stays on this computer, as text. Nothing is uploaded.")));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    m_lessonsInUse = uiLabel(QString(), 12, white(217), false);
    m_lessonsInUse->setObjectName(QStringLiteral("lessonsInUse"));
    row->addWidget(m_lessonsInUse);
    m_lessonsWaiting = uiLabel(QString(), 12, white(153), false);
    m_lessonsWaiting->setObjectName(QStringLiteral("lessonsWaiting"));
    row->addWidget(m_lessonsWaiting);
    row->addStretch();
    m_lessonsReset = new QPushButton(tr("Reset what QIV learned"));
    m_lessonsReset->setObjectName(QStringLiteral("lessonsReset"));
    m_lessonsReset->setCursor(Qt::PointingHandCursor);
    // In a dialog a push button is auto-default, so Enter could trigger it. Turning that off keeps
    // a stray Enter from opening the reset question.
    m_lessonsReset->setAutoDefault(false);
    connect(m_lessonsReset, &QPushButton::clicked, this, &DetectionSettingsDialog::askResetLessons);
    row->addWidget(m_lessonsReset);
    layout->addLayout(row);

    // Has to come after both labels and the button are made, because refreshLessonCounts uses all
    // three without testing them.
    refreshLessonCounts();
    if (m_controller) {
        connect(m_controller, &DetectionController::lessonsChanged, this,
                &DetectionSettingsDialog::refreshLessonCounts);
    }
    return sectionWith(tr("What QIV learned"), card, QStringLiteral("lessonsSection"));
}

// Reads both counts from the controller's lesson store. With no controller or no store they stay
// 0, which hides the waiting label and disables the reset.
void DetectionSettingsDialog::refreshLessonCounts()
{
    int inUse = 0;
    int waiting = 0;
    if (m_controller && m_controller->songLessons()) {
        inUse = int(m_controller->songLessons()->activeLessons().size());
        waiting = int(m_controller->songLessons()->pendingLessons().size());
    }
    m_lessonsInUse->setText(tr("Lessons in use: %1").arg(inUse));
    m_lessonsWaiting->setText(tr("Waiting for the replay check: %1").arg(waiting));
    m_lessonsWaiting->setVisible(waiting > 0);
    // Waiting lessons count too: with 0 in use and 2 waiting, the reset is still offered.
    m_lessonsReset->setEnabled(inUse + waiting > 0);
}

// Nothing is forgotten until the operator confirms. The counts are then read again directly,
// without relying on the controller's signal.
void DetectionSettingsDialog::askResetLessons()
{
    if (!m_controller)
        return;
    if (!askConfirmation(this, tr("Reset what QIV learned?"),
                         tr("QIV forgets every lesson and the services it saved to check them. "
                            "Song detection goes back to what it knew when it was installed."),
                         tr("Reset")))
        return;
    m_controller->resetLessons();
    refreshLessonCounts();
}

// Builds the fold-out part with the demo switch. The switch doesn't change the backend itself; it
// goes through switchDemo, which may first have to ask.
QWidget *DetectionSettingsDialog::buildDemo()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("demoSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_demoDisclosure = disclosureButton(tr("Demo / troubleshooting"));
    m_demoDisclosure->setObjectName(QStringLiteral("demoDisclosure"));
    layout->addWidget(m_demoDisclosure, 0, Qt::AlignLeft);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("demoBody"));
    body->setVisible(false);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 8, 0, 0);
    bodyLayout->setSpacing(8);
    bodyLayout->addLayout(namedSwitchRow(
            tr("Sample phrases (demo)"),
            tr("Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of "
               "the microphone, for a demo or when there's no microphone."),
            QString(), QStringLiteral("demoSwitch"), &m_demoSwitch));
    bodyLayout->addWidget(noteLabel(tr("While it's on, detection only suggests (SUGGEST) and the "
                                       "pill reads DEMO. It turns off when QIV restarts.")));
    layout->addWidget(body);
    bindDisclosure(m_demoDisclosure, body);
    // Opens the section from the start when the stored backend is the demo one, so an active demo
    // isn't hidden. It comes after the binding so that the body follows the button.
    m_demoDisclosure->setChecked(QSettings().value(QStringLiteral("detection/backend")).toString()
                                 == QLatin1String("stub"));
    connect(m_demoSwitch, &QivSwitch::toggled, this, &DetectionSettingsDialog::switchDemo);
    return section;
}

// Turning the demo on picks the "stub" backend. Turning it off goes back to the one stored under
// "detection/demoBackendBefore", or to "whisperkit" if nothing is stored there.
void DetectionSettingsDialog::switchDemo(bool on)
{
    const QString target = on ? QStringLiteral("stub")
                              : QSettings().value(QStringLiteral("detection/demoBackendBefore"),
                                                  QStringLiteral("whisperkit"))
                                           .toString();
    // The change itself is passed along as a callback and isn't made here. On a false result the
    // backend rows are refreshed, because the switch has already moved while the backend has not.
    if (!askRestartListening([this, target] { applyBackend(target); }))
        refreshBackendRows();
}

// The question lists what will be reset, so its text has to be kept in step with the values in
// restoreRecommended.
void DetectionSettingsDialog::askRestoreRecommended()
{
    if (!askConfirmation(this, tr("Restore recommended settings?"),
                         tr("Listening level: Normal. Song matching: Balanced, expecting the next "
                            "song in the plan. Voice-activity detection on. Speech model: "
                            "Automatic."),
                         tr("Restore")))
        return;
    restoreRecommended();
}

// Writes every recommended value first and redraws last, because the refresh reads the stored
// settings. The voice-activity switch and the sliders aren't set here; refreshTuning moves them.
void DetectionSettingsDialog::restoreRecommended()
{
    QSettings().setValue(kVadKey, true);
    setAudioGateLevels(0.005f, 0.02f);
    setMinMatchConfidence(0.5);
    // The three switches must be set by hand, since refreshTuning doesn't update them.
    for (const auto &[key, toggle] :
         {std::pair{kPlanOrderKey, m_planOrderSwitch}, std::pair{kStructureKey, m_structureSwitch},
          std::pair{kLyricSoundKey, m_lyricSoundSwitch}}) {
        QSettings().setValue(key, true);
        // Blocks the switch's handlers, which would otherwise run refreshTuning for each switch
        // while the reset is half done. That also mutes the lyric switch's call to the controller,
        // so it is made once after the loop.
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(true);
    }
    if (m_controller)
        m_controller->applyLyricSoundSetting();
    // A model that was already picked automatically is left alone; just a choice made by the
    // operator is undone.
    if (modelChosenByOperator())
        useAutomaticModel(m_folders);
    refreshModelRows();
    refreshModelStatus();
    refreshTuning();
}

// Redraws the presets, hints, warnings, sliders and voice-activity switch from the stored
// settings, so the screen shows what was saved and not what was clicked. The widgets are used
// without null tests, so every tuning section and the restore button must be built before the
// first call.
void DetectionSettingsDialog::refreshTuning()
{
    const bool vadOn = QSettings().value(kVadKey, true).toBool();
    const auto [floor, ceiling] = storedAudioGateLevels();

    // Empty when the stored pair fits no preset. Then no card is marked and the custom row appears
    // instead.
    const std::optional<RoomPreset> room = findRoomPreset(floor, ceiling);
    const QList<RoomPresetInfo> rooms = roomPresets();
    for (int i = 0; i < m_roomCards.size(); ++i) {
        m_roomCards[i]->setChecked(room && *room == rooms[i].preset);
        // With voice-activity detection off the levels have no effect, so the cards are disabled
        // but still show the stored choice.
        m_roomCards[i]->setEnabled(vadOn);
    }
    m_roomCustom->setVisible(!room);
    m_levelHint->setText(vadOn ? tr("How loud the room is decides which sound QIV listens to. "
                                    "Fine-tune under Advanced.")
                               : tr("Voice-activity detection is off (Advanced), so every chunk "
                                    "is transcribed."));
    // Old warnings are cleared first, or each refresh would add the same notes again.
    emptyLayout(m_levelWarnings);
    for (const TuningWarning warning : audioGateWarnings(floor, ceiling, vadOn))
        m_levelWarnings->addWidget(warningNote(audioGateWarningText(warning)));

    const double confidence = storedMinMatchConfidence();
    const std::optional<MatchPreset> match = findMatchPreset(confidence);
    const QList<MatchPresetInfo> matches = matchPresets();
    for (int i = 0; i < m_matchCards.size(); ++i)
        m_matchCards[i]->setChecked(match && *match == matches[i].preset);
    m_matchCustom->setVisible(!match);
    // Brings the slider along when the value came from a preset card or from the reset.
    m_matchSlider->setValue(confidence);
    emptyLayout(m_matchWarnings);
    if (const std::optional<TuningWarning> warning = matchWarning(confidence))
        m_matchWarnings->addWidget(warningNote(matchWarningText(*warning)));

    m_floorSlider->setValue(floor);
    m_ceilingSlider->setValue(ceiling);
    m_floorSlider->setEnabled(vadOn);
    m_ceilingSlider->setEnabled(vadOn);
    {
        // Without the blocker, moving the switch would emit toggled, whose handler calls this
        // method again.
        const QSignalBlocker blocker(m_vadSwitch);
        m_vadSwitch->setChecked(vadOn);
    }
    // There is nothing to restore when the recommended settings are already in use, so the button
    // is off then.
    m_restoreRecommended->setEnabled(!recommendedSettingsInUse());
}

} // namespace qiv
