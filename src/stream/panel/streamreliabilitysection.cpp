/*
 * Builds the controls for the broadcast delay, the way a delayed stream ends and the rehearsal
 * switches, and keeps their texts in step with the stream. The constructor restores the stored
 * choices first and connects the handlers afterwards; from then on a handler writes its setting at
 * once. Whatever depends on the stream's state is worked out in refresh, which runs after a delay
 * or test choice and on the controller's status and health signals. The controller is held weakly,
 * and without one the section behaves as if the stream were idle.
 */
#include "stream/panel/streamreliabilitysection.h"

#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamtargets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streampreflightcontrols.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QString kDelayKey = QStringLiteral("qiv.stream.delaySeconds");
const QString kStopKey = QStringLiteral("qiv.stream.delayStop");
const QString kTestKey = QStringLiteral("qiv.stream.testMode");
const QString kLocalOnlyKey = QStringLiteral("qiv.stream.testLocalOnly");

const QColor kCaption(255, 255, 255, 115);
const QColor kAmber(0xf5, 0x9e, 0x0b);

// Seconds on offer, shortest first. The 0 has to stay in front, because an unknown stored value
// falls back to the first item.
constexpr int kDelays[] = {0, 5, 10, 15, 20, 30, 45, 60};

QVBoxLayout *captioned(const QString &caption, QComboBox *combo)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(sectionMonoLabel(caption, 9, kCaption, 0));
    layout->addWidget(combo);
    return layout;
}

} // namespace

// Supplies the data of both combo items. Restoring compares the setting with "drop", so a missing
// or unknown text selects the flush item.
QString delayStopValue(int index)
{
    return index == 1 ? QStringLiteral("drop") : QStringLiteral("flush");
}

StreamReliabilitySection::StreamReliabilitySection(StreamController *controller, QWidget *parent,
                                                   bool withPreflight)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("StreamReliabilitySection"));
    QSettings settings;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(sectionTitleLabel(tr("Reliability")));
    m_testBadge = sectionMonoLabel(tr("TEST"), 9, Qt::white, 1);
    m_testBadge->setObjectName(QStringLiteral("StreamTestBadge"));
    m_testBadge->setStyleSheet(
            QStringLiteral("color:white;background:%1;border-radius:3px;padding:1px 5px;")
                    .arg(kAmber.name(QColor::HexArgb)));
    header->addWidget(m_testBadge);
    header->addStretch(1);
    layout->addLayout(header);

    m_delay = new QComboBox;
    m_delay->setObjectName(QStringLiteral("StreamDelay"));
    m_delay->setAccessibleName(tr("Broadcast delay"));
    styleSectionCombo(m_delay);
    for (int seconds : kDelays)
        m_delay->addItem(delaySecondsText(seconds), seconds);
    // A stored 90 is clamped to 60 and selects the last item. A stored 25 is in range but not on
    // offer: findData gives -1, which max turns into index 0, no delay. The setting itself stays
    // as it was until the user picks another item.
    const int stored = std::clamp(settings.value(kDelayKey, 0).toInt(), 0, 60);
    m_delay->setCurrentIndex(std::max(0, m_delay->findData(stored)));

    m_stop = new QComboBox;
    m_stop->setObjectName(QStringLiteral("StreamDelayStop"));
    styleSectionCombo(m_stop);
    // Left blank here because the text quotes the delay in seconds; refresh writes it.
    m_stop->addItem(QString(), delayStopValue(0));
    m_stop->addItem(tr("End at once"), delayStopValue(1));
    m_stop->setCurrentIndex(settings.value(kStopKey).toString() == QLatin1String("drop") ? 1 : 0);

    auto *choices = new QHBoxLayout;
    choices->setSpacing(8);
    choices->addLayout(captioned(tr("Broadcast delay"), m_delay), 1);
    choices->addLayout(captioned(tr("When you stop"), m_stop), 1);
    layout->addLayout(choices);

    m_delayHint = sectionTextLabel(QString(), 10, kCaption, true);
    layout->addWidget(m_delayHint);

    m_ending = new QWidget;
    m_ending->setObjectName(QStringLiteral("StreamEnding"));
    auto *ending = new QHBoxLayout(m_ending);
    ending->setContentsMargins(0, 0, 0, 0);
    ending->setSpacing(8);
    m_endingText = sectionMonoLabel(QString(), 11, kAmber, 0);
    ending->addWidget(m_endingText);
    ending->addStretch(1);
    m_cutNow = sectionButton(tr("Cut now"), QColor(0xc8, 0x10, 0x2e));
    m_cutNow->setObjectName(QStringLiteral("StreamCutNow"));
    m_cutNow->setToolTip(tr("End the stream now. The last seconds in the delay never air."));
    ending->addWidget(m_cutNow);
    layout->addWidget(m_ending);

    auto makeSwitch = [](const QString &text, const char *name) {
        auto *toggle = new QivSwitch(text);
        toggle->setObjectName(QString::fromLatin1(name));
        toggle->setFont(uiFont(12));
        toggle->setStyleSheet(QStringLiteral("QCheckBox{color:white;}"));
        return toggle;
    };
    m_testMode = makeSwitch(tr("Test mode (rehearsal)"), "StreamTestMode");
    m_testMode->setChecked(settings.value(kTestKey, false).toBool());
    m_localOnly = makeSwitch(tr("Local only"), "StreamTestLocalOnly");
    m_localOnly->setToolTip(tr("Nothing leaves this PC: the stream is made, delayed and measured, "
                               "and goes nowhere."));
    m_localOnly->setChecked(settings.value(kLocalOnlyKey, false).toBool());
    auto *switches = new QHBoxLayout;
    switches->setSpacing(12);
    switches->addWidget(m_testMode);
    switches->addWidget(m_localOnly);
    switches->addStretch(1);
    layout->addLayout(switches);

    m_testHint = sectionTextLabel(QString(), 10, kCaption, true);
    m_testHint->setObjectName(QStringLiteral("StreamTestHint"));
    // The hint can list destination names; plain text keeps a name such as "<b>Main</b>" from
    // being read as markup.
    m_testHint->setTextFormat(Qt::PlainText);
    layout->addWidget(m_testHint);
    if (withPreflight)
        layout->addWidget(new StreamPreflightControls(controller, false));

    // Connected only now, so building the section writes nothing.
    connect(m_delay, &QComboBox::currentIndexChanged, this, [this] {
        // The refresh is needed because the delay hint and the first stop item both depend on the
        // chosen seconds.
        QSettings().setValue(kDelayKey, m_delay->currentData().toInt());
        refresh();
    });
    // No refresh here: no other text or state in the section depends on the stop choice.
    connect(m_stop, &QComboBox::currentIndexChanged, this,
            [this] { QSettings().setValue(kStopKey, m_stop->currentData().toString()); });
    connect(m_testMode, &QCheckBox::toggled, this, [this](bool on) {
        QSettings().setValue(kTestKey, on);
        refresh();
    });
    connect(m_localOnly, &QCheckBox::toggled, this, [this](bool on) {
        QSettings().setValue(kLocalOnlyKey, on);
        refresh();
    });
    connect(m_cutNow, &QPushButton::clicked, this, [this] {
        // Tested at the click and not when connecting, since the controller may be destroyed while
        // the section still exists.
        if (m_controller)
            m_controller->stop();
    });
    // There is no timer in this section, so the countdown of an ending stream moves on only when
    // one of these signals, or a changed choice, calls refresh.
    if (controller) {
        connect(controller, &StreamController::statusChanged, this,
                &StreamReliabilitySection::refresh);
        connect(controller, &StreamController::healthChanged, this,
                &StreamReliabilitySection::refresh);
    }
    // Fills the texts left empty above and hides the badge and the ending row if they don't apply
    // yet.
    refresh();
}

StreamReliabilitySection::~StreamReliabilitySection() = default;

int StreamReliabilitySection::chosenDelay() const
{
    return m_delay->currentData().toInt();
}

// Works everything out afresh from the controller and the widgets and remembers nothing, so it may
// be called at any time. It changes enabled states, visibility and texts but no selected index or
// check mark; otherwise it would set off the handlers that call it and write settings.
void StreamReliabilitySection::refresh()
{
    using Status = StreamController::Status;
    const Status status = m_controller ? m_controller->status() : Status::Idle;
    // Every status but these three counts as off air, and so leaves the choices unlocked.
    const bool offAir =
            status != Status::Starting && status != Status::Live && status != Status::Reconnecting;
    // On air the texts quote this delay, the running stream's own, and not the combo's.
    const int streamDelay = m_controller ? m_controller->delaySeconds() : 0;
    const QString nextGoLive = tr("A new delay applies from the next Go Live: changing it on air "
                                  "would skip or repeat seconds for every viewer.");

    // The stop choice is not locked with these, so how the stream ends can still be chosen while
    // it is on air.
    m_delay->setEnabled(offAir);
    m_delay->setToolTip(offAir ? QString() : nextGoLive);
    m_testMode->setEnabled(offAir);
    m_localOnly->setEnabled(offAir);

    QString hint;
    // Off air with no delay the hint stays empty and its label is hidden, so it takes no room. On
    // air a hint is shown even with a delay of 0, to explain why the combo is locked.
    if (offAir) {
        if (chosenDelay() > 0)
            hint = tr("Viewers see everything this many seconds late, so a mistake can be caught "
                      "before it airs. Platforms add their own delay on top.");
    } else if (streamDelay > 0) {
        hint = tr("On air with a %1 s delay.").arg(streamDelay) + QLatin1Char(' ') + nextGoLive;
    } else {
        hint = nextGoLive;
    }
    m_delayHint->setText(hint);
    m_delayHint->setVisible(!hint.isEmpty());

    // Off air the badge follows the switch, so it tells what the next stream would be; on air it
    // follows the running stream.
    m_testBadge->setVisible(offAir ? m_testMode->isChecked()
                                   : (m_controller && m_controller->isTestMode()));

    // An empty optional means no ending is under way. A value of 0 is still an ending, so the row
    // is shown for "Ending in 0 s" too.
    const std::optional<int> ending =
            m_controller ? m_controller->endingInSeconds() : std::optional<int>();
    m_ending->setVisible(ending.has_value());
    if (ending)
        m_endingText->setText(
                tr("Ending in %1 s: the delayed pictures are still going out.").arg(*ending));

    // Only the text changes; the item's data stays "flush", so the stored value doesn't depend on
    // the seconds. With 20 chosen off air it reads "Send the last 20 s, then end".
    m_stop->setItemText(0, tr("Send the last %1 s, then end").arg(offAir ? chosenDelay()
                                                                         : streamDelay));

    if (!m_testMode->isChecked()) {
        m_testHint->setText(tr("Go Live never streams to a destination marked as a test one."));
    } else {
        // The destinations are loaded again at each call, so a change to their list shows up here
        // at the next refresh.
        const GoLiveSelection selection = selectGoLiveDestinations(
                loadStreamDestinations(streamSecretStore()), true, m_localOnly->isChecked());
        // An empty selection gets the same text as a local run, since in neither case is there a
        // destination to name.
        if (selection.useLocalTest || selection.destinations.isEmpty()) {
            m_testHint->setText(tr("Go Live runs the whole stream here (encoder, delay, health) "
                                   "and sends it nowhere."));
        } else {
            QStringList names;
            for (const StreamDestinationEntry &entry : selection.destinations)
                names.append(entry.displayName());
            m_testHint->setText(tr("Go Live streams only to: %1. Public destinations are never "
                                   "opened.")
                                        .arg(names.join(QStringLiteral(", "))));
        }
    }
}

} // namespace qiv
