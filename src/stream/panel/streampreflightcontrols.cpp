/*
 * Runs the connection test from one button and lists a coloured line per result. Pressing it hands
 * the stored destinations and settings to the runner, or stops a test in progress. Signals from
 * the runner, the controller and the extras all lead to refresh, which redraws everything from the
 * runner's present state, so no copy of that state is kept here. refresh also cancels a test once
 * the main or vertical stream is active, and stores the best upload measured.
 */
#include "stream/panel/streampreflightcontrols.h"

#include "stream/core/streamdestinations.h"
#include "stream/core/streampreflightrunner.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/core/streamtargets.h"
#include "stream/engine/srtprobe.h"
#include "stream/engine/streamcontroller.h"
#include "stream/engine/streampreflighttwitch.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/sectionwidgets.h"
#include "stream/panel/streamcontrolhost.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <chrono>
#include <thread>

namespace qiv {

namespace {

// The default covers the remaining verdicts, so a newly added one shows red until it gets a case
// of its own.
QColor verdictColour(streampreflight::Verdict verdict)
{
    switch (verdict) {
    case streampreflight::Verdict::ok:
        return QColor(0x22, 0xc5, 0x5e);
    case streampreflight::Verdict::tight:
        return QColor(0xf5, 0x9e, 0x0b);
    case streampreflight::Verdict::notMeasured:
        return QColor(255, 255, 255, 153);
    default:
        return QColor(0xc8, 0x10, 0x2e);
    }
}

} // namespace

StreamPreflightControls::StreamPreflightControls(StreamController *controller, bool prominent,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    // Owned by this widget through its parent, so it needs no delete.
    m_runner = new StreamPreflightRunner(this);
    // Twitch's bandwidth test: a short stream in its test mode, from the program picture.
    StreamController *raw = controller;
    // The test gets the controller pointer alone and does not reach into this widget. The
    // controller has to outlive a running test; if it is null, the frames are empty images.
    m_runner->bandwidthTest = [raw](const StreamDestinationEntry &destination,
                                    const StreamSettings &settings,
                                    const std::atomic<bool> *cancel) {
        return streampreflight::twitchBandwidthTest(
                destination, settings, [] { return makeRtmpStreamOutput(); },
                [raw] { return raw ? raw->takeProgramFrame(false) : QImage(); }, Clock::system(),
                [](double seconds) {
                    // The wait blocks the thread the test runs on; zero or negative waits are
                    // skipped.
                    if (seconds > 0)
                        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                },
                cancel);
    };
    m_runner->srtCheck = [](const StreamDestinationEntry &destination) {
        return srtPreflight(destination);
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_button = sectionButton(tr("Test the connection"));
    m_button->setObjectName(QStringLiteral("StreamPreflight"));
    m_button->setToolTip(tr("A short test to each destination's server before going live: "
                            "it checks that the server takes the stream key (or the SRT "
                            "passphrase) and measures the upload. No picture is sent."));
    // In a dialog a push button is auto-default, so Enter in a text field could start the test
    // without this.
    m_button->setAutoDefault(false);
    // Changes the look alone; the button behaves the same either way.
    if (prominent) {
        m_button->setFont(uiFont(14));
        m_button->setMinimumHeight(44);
        m_button->setStyleSheet(QStringLiteral(
                "QPushButton{background:transparent;color:#ececec;border:1px solid #333336;"
                "border-radius:10px;padding:10px 16px;}"
                "QPushButton:disabled{color:rgba(255,255,255,0.35);}"));
    }
    row->addWidget(m_button);
    m_status = sectionMonoLabel(QString(), 10, QColor(255, 255, 255, 140), 0);
    m_status->setObjectName(QStringLiteral("StreamPreflightStatus"));
    // The text includes a destination's name, which would be read as markup if it looked like rich
    // text.
    m_status->setTextFormat(Qt::PlainText);
    row->addWidget(m_status, 1);
    column->addLayout(row);
    m_results = new QWidget;
    m_results->setObjectName(QStringLiteral("StreamPreflightResults"));
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(2);
    column->addWidget(m_results);

    connect(m_button, &QPushButton::clicked, this, &StreamPreflightControls::startOrStop);
    connect(m_runner, &StreamPreflightRunner::changed, this, &StreamPreflightControls::refresh);
    if (controller) {
        connect(controller, &StreamController::statusChanged, this,
                &StreamPreflightControls::refresh);
        // The vertical stream reports through the extras.
        connect(StreamExtras::of(controller), &StreamExtras::changed, this,
                &StreamPreflightControls::refresh);
    }
    // No signal has arrived yet, so this sets the button's first state.
    refresh();
}

StreamPreflightControls::~StreamPreflightControls() = default;

void StreamPreflightControls::forgetDestination(const QString &destinationId)
{
    m_runner->forget(destinationId);
}

// Covers both the main and the vertical stream. Without a controller it answers false, which
// leaves the test available.
bool StreamPreflightControls::anyOnAir() const
{
    if (!m_controller)
        return false;
    return streamIsActive(m_controller)
            || streamIsActive(StreamExtras::of(m_controller)->verticalController());
}

void StreamPreflightControls::startOrStop()
{
    // Checked before the on-air test, so a running test can still be stopped while a stream is
    // active.
    if (m_runner->isRunning()) {
        m_runner->cancel();
        return;
    }
    // Asked again although refresh disables the button, since a stream may have started after the
    // last refresh.
    if (anyOnAir())
        return;
    // Read from storage on each press, so edits made since the last test count.
    QList<StreamDestinationEntry> destinations = loadStreamDestinations(streamSecretStore());
    QSettings settings;
    if (settings.value(QStringLiteral("qiv.stream.testMode"), false).toBool()) {
        // A rehearsal tests only what its Go live would use.
        destinations = selectGoLiveDestinations(
                               destinations, true,
                               settings.value(QStringLiteral("qiv.stream.testLocalOnly"), false)
                                       .toBool())
                               .destinations;
    }
    m_runner->start(destinations, loadStreamSettings());
}

void StreamPreflightControls::refresh()
{
    const bool live = anyOnAir();
    // A test never runs beside a stream: one that is running stops when a stream starts.
    if (live && m_runner->isRunning())
        m_runner->cancel();
    // Read after the cancel above, so the button follows what the runner reports now.
    const bool running = m_runner->isRunning();
    // A stream disables the button only if no test is running: a test still winding down beside a
    // live stream keeps "Stop the test" clickable.
    m_button->setEnabled(running || !live);
    m_button->setText(running ? tr("Stop the test") : tr("Test the connection"));
    const QString current = m_runner->currentDestination();
    m_status->setText(running && !current.isEmpty() ? tr("Testing %1…").arg(current) : QString());

    QLayout *results = m_results->layout();
    // takeAt hands over the layout item but not its widget, so each is disposed of separately.
    // deleteLater waits for the event loop; hiding the old label first keeps it from showing among
    // the new ones.
    while (QLayoutItem *item = results->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    int best = 0;
    for (const streampreflight::DestinationResult &result : m_runner->results()) {
        auto *label = new QLabel(streampreflight::reportLine(result));
        label->setObjectName(QStringLiteral("StreamPreflightResult"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(monoFont(10, 0));
        label->setWordWrap(true);
        // The alpha has to be in the colour's name: the not-measured white with alpha 153 becomes
        // #99ffffff, while the default format would drop the alpha and give full white.
        label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                     .arg(verdictColour(result.verdict).name(QColor::HexArgb)));
        results->addWidget(label);
        // Destinations without a measurement are passed over. Results of 4200, none and 6100 give
        // 6100.
        if (result.uploadKbps)
            best = std::max(best, *result.uploadKbps);
    }
    m_results->setVisible(!m_runner->results().isEmpty());
    // With nothing measured the previously stored value stays. The value is written before the
    // signal, so listeners can read it from the settings. Each refresh with a measured result does
    // this again, so measured() can be emitted several times for one test.
    if (best >= 1) {
        QSettings().setValue(QStringLiteral("stream/preflight/lastKbps"), uint(best));
        emit measured();
    }
}

} // namespace qiv
