// The zones of the active venue's room model at the bottom of the Audio tab, and the box of
// routing problems the audio engine found.

#include "setup/screens/screensetupdialog.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "setup/screens/audiotabtexts.h"
#include "setup/screens/audiotabwidgets.h"
#include "setup/screens/screensetuphelpers.h"
#include "setup/venues/venuestore.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The warning colour of the problem box: the triangle marks use it as it is, the fill and border
// take it at two strengths through hexArgb.
const QColor kAmber(245, 158, 11);

// Writes the colour as #AARRGGBB, the hex form in which Qt style sheets read an alpha: kAmber at
// 0.15 becomes #26f59e0b. The colour comes in by value, so the caller's own keeps its alpha.
QString hexArgb(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour.name(QColor::HexArgb);
}

// The caption of a zone's device button. No output and an output with an empty device id are two
// different states: the first has no route, the second follows the front-of-house device.
QString zoneDeviceText(const AudioRoutingSnapshot &snapshot, const Zone &zone)
{
    if (!zone.output)
        return ScreenSetupDialog::tr("Not routed");
    if (zone.output->device.isEmpty())
        return ScreenSetupDialog::tr("The front-of-house device");
    const QAudioDevice device =
            AudioRouter::instance()->findOutputDevice(zone.output->device.toUtf8());
    // The zone keeps the id of a device that isn't found. Showing its first 12 characters tells
    // this state apart from a zone without a route.
    if (device.isNull())
        return ScreenSetupDialog::tr("(missing — %1…)").arg(zone.output->device.left(12));
    return deviceEntryText(snapshot, device);
}

QString issueText(const RoutingProblem &issue)
{
    const QString bus = busDisplayName(issue.bus);
    switch (issue.kind) {
    case RoutingProblem::deviceMissing:
        return ScreenSetupDialog::tr("%1: its audio device isn’t connected — silent.").arg(bus);
    case RoutingProblem::outputsBeyondDevice:
        return ScreenSetupDialog::tr("%1: outputs %2 don’t exist on that device (it has %3) — silent.")
                .arg(bus, channelRangeText(issue.range))
                .arg(issue.deviceChannels);
    case RoutingProblem::outputsTaken:
        return ScreenSetupDialog::tr("%1: those outputs are already used by %2 — silent.")
                .arg(bus, busDisplayName(issue.otherBus));
    case RoutingProblem::tooManyZones:
        return ScreenSetupDialog::tr("%1: too many zones or languages — not routed.").arg(bus);
    }
    return QString();
}

} // namespace

// Runs edit on the output of one zone and stores the result in the active venue. edit gets the
// optional itself, so it can clear, create or change the output. Without an active venue, a room
// model or a zone with that id, nothing is edited or stored.
void editActiveZoneOutput(ScreenSetupDialog *dialog, const QString &zone,
                          std::function<void(std::optional<AudioOutputTarget> &)> edit)
{
    VenueStore &store = VenueStore::instance();
    const VenueProfile *active = store.activeProfile();
    if (!active || !active->roomModel)
        return;
    // The active profile is read through a const pointer, so the edit goes into a copy, which
    // updateProfile then takes as a whole.
    VenueProfile copy = *active;
    auto it = std::find_if(copy.roomModel->zones.begin(), copy.roomModel->zones.end(),
                           [&](const Zone &z) { return z.id == zone; });
    if (it == copy.roomModel->zones.end())
        return;
    edit(it->output);
    copy.lastUsedAt = QDateTime::currentDateTimeUtc();
    store.updateProfile(copy);
    // The rows show the state they were built from, so the tab has to be rebuilt after the store
    // has the new output. A null dialog skips this.
    if (dialog)
        dialog->rebuildAudioTab();
}

// Appends the heading, a row per zone and, last, the problem box. The box doesn't depend on the
// zones: a venue without a room model gets no heading and no rows, but its routing problems still
// show.
void ScreenSetupDialog::buildZonesSection(QVBoxLayout *layout, const AudioRoutingSnapshot &snapshot)
{
    AudioRouter *router = AudioRouter::instance();
    AudioEngine *engine = AudioEngine::instance();
    const VenueProfile *active = VenueStore::instance().activeProfile();
    const QList<Zone> zones =
            active && active->roomModel ? active->roomModel->zones : QList<Zone>();

    if (!zones.isEmpty()) {
        layout->addSpacing(16);
        layout->addWidget(setupMonoLabel(tr("ZONES"), 11, 2, 128));
        layout->addWidget(setupMonoLabel(tr("Each zone plays only on its own outputs, delayed to "
                                            "line up with the main speakers. A zone with no "
                                            "outputs is silent."),
                                         10, 0, 120, true));
    }
    for (const Zone &zone : zones) {
        // The handlers below run after this method has returned, when the local zone list is gone,
        // so they hold a copy of the id and look the zone up again in editActiveZoneOutput.
        const QString id = zone.id;
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("ZoneRow"));
        // The rows share one object name; this property tells which zone a row belongs to.
        row->setProperty("qivZone", id);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        // The label is made without text first, because shortening the name to 110 pixels needs
        // the metrics of the label's own font.
        QLabel *name = uiLabel(QString(), 11, white(230), false);
        name->setFixedWidth(110);
        name->setText(name->fontMetrics().elidedText(zone.name, Qt::ElideRight, 110));
        rowLayout->addWidget(name);

        auto *device = new QToolButton;
        device->setObjectName(QStringLiteral("ZoneDevice"));
        device->setPopupMode(QToolButton::InstantPopup);
        device->setCursor(Qt::PointingHandCursor);
        device->setMinimumWidth(220);
        device->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        device->setIcon(icon(QStringLiteral("speaker.wave.2"), white(140), 12));
        device->setText(zoneDeviceText(snapshot, zone));
        device->setStyleSheet(audioPickerStyle());
        auto *menu = new QMenu(device);
        // Adds one checkable line to the device menu. The helper may capture by reference since it
        // is called during the build alone; the handler inside it runs later and so copies id and
        // edit.
        const auto entry = [&](const QString &text, bool checked,
                               std::function<void(std::optional<AudioOutputTarget> &)> edit) {
            QAction *action = menu->addAction(text);
            action->setCheckable(true);
            action->setChecked(checked);
            connect(action, &QAction::triggered, this,
                    [this, id, edit] { editActiveZoneOutput(this, id, edit); });
        };
        entry(tr("Not routed"), !zone.output, [](std::optional<AudioOutputTarget> &o) { o.reset(); });
        entry(tr("The front-of-house device"), zone.output && zone.output->device.isEmpty(),
              [](std::optional<AudioOutputTarget> &o) {
                  // A change of device keeps the channels: a zone on {4, 2} stays on {4, 2}. The
                  // range {2, 2} is the start for a zone that had no output; the entries of the
                  // listed devices start from {0, 2}.
                  o = AudioOutputTarget{QString(), o ? o->channels : AudioChannelRange{2, 2}};
              });
        menu->addSeparator();
        for (const QAudioDevice &output : router->audioOutputDevices()) {
            const QString deviceId = QString::fromUtf8(output.id());
            entry(deviceEntryText(snapshot, output),
                  zone.output && zone.output->device == deviceId,
                  [deviceId](std::optional<AudioOutputTarget> &o) {
                      o = AudioOutputTarget{deviceId, o ? o->channels : AudioChannelRange{0, 2}};
                  });
        }
        device->setMenu(menu);
        rowLayout->addWidget(device);

        if (zone.output) {
            // An empty device id stands for the front-of-house device, but the channel picker
            // needs a real one, so the snapshot's id is put in.
            const QString pickerDevice =
                    zone.output->device.isEmpty() ? snapshot.fohDeviceId : zone.output->device;
            QToolButton *channels = makeChannelPicker(
                    snapshot, pickerDevice, zone.output->channels,
                    [this, id](const AudioChannelRange &range) {
                        editActiveZoneOutput(this, id, [range](std::optional<AudioOutputTarget> &o) {
                            // The zone is read afresh from the store when a range is picked. If it
                            // has lost its output by then, there is nothing to hold the channels
                            // and the edit leaves it unrouted.
                            if (o)
                                o->channels = range;
                        });
                    });
            channels->setObjectName(QStringLiteral("ZoneChannels"));
            rowLayout->addWidget(channels);

            rowLayout->addWidget(makeTestToneButton(QStringLiteral("zone:") + id));
        }
        rowLayout->addStretch();
        layout->addWidget(row);
    }

    QStringList texts;
    // This line comes from the router's state and not from the engine's plan: spatial audio is on,
    // yet no device is set for the headphones role.
    if (router->spatialEnabled() && router->deviceIdForRole(AudioRouter::binauralHeadphones).isEmpty())
        texts << tr("Headphones: Off — pick your headphones in that row to hear Spatial Audio.");
    for (const RoutingProblem &issue : engine->routingPlan().problems)
        texts << issueText(issue);
    if (texts.isEmpty())
        return;
    layout->addSpacing(8);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("ZoneIssues"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box, so its fill and border stay on it. Declarations without a
    // selector would also apply to the labels inside.
    box->setStyleSheet(QStringLiteral("QWidget#ZoneIssues{background:%1;border:1px solid %2;"
                                      "border-radius:4px;}")
                               .arg(hexArgb(kAmber, 0.15), hexArgb(kAmber, 0.45)));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(8, 5, 8, 5);
    boxLayout->setSpacing(4);
    for (const QString &text : std::as_const(texts)) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        auto *mark = new QLabel;
        mark->setPixmap(iconPixmap(QStringLiteral("exclamationmark.triangle.fill"), kAmber, 11));
        mark->setStyleSheet(QStringLiteral("background:transparent;"));
        line->addWidget(mark, 0, Qt::AlignTop);
        QLabel *label = uiLabel(text, 11, white(217), true);
        label->setObjectName(QStringLiteral("ZoneIssue"));
        line->addWidget(label, 1);
        boxLayout->addLayout(line);
    }
    layout->addWidget(box);
}

} // namespace qiv
