// The screen setup's Audio tab on the test sound server: null sinks of one, two and six
// outputs, the real router, audio engine and routing plan, and a venue file in a temporary
// home. Role rows, pickers, translations, azimuths, test signals heard on the sinks' monitors,
// zone rows and the issues box.

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "setup/screens/audiotabtexts.h"
#include "setup/screens/screensetupdialog.h"
#include "setup/venues/venuestore.h"
#include "support/enginefixture.h"
#include "support/eventspin.h"
#include "support/pulseaudioserver.h"
#include "support/sinkrecorder.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

// Makes Zone known to Qt's metatype system, through which Qt Test stores the QList<Zone> cells of
// issuesBox_data(). The macro specialises a Qt template, so it stands at global scope, ahead of
// the anonymous namespace.
Q_DECLARE_METATYPE(qiv::Zone)

using namespace qiv;
using qiv::test::PulseAudioServer;
using qiv::test::spin;
using qiv::test::waitFor;

namespace {

// Carries out pending deleteLater() calls now. A test function doesn't return to the event loop
// between its steps, so widgets given up that way would otherwise still turn up in findChildren().
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both the six-output sink and its recorder are set up with this order, so index n means the same
// output on either side: index 4 is rear-left, which the pickers show as output 5.
const QString kSixMap = QStringLiteral("front-left,front-right,front-center,lfe,rear-left,rear-right");

// Records a sink's monitor in the order of its channel map.
class SinkRecorder : public test::SinkRecorder
{
public:
    // A count other than six gets the stereo map, so the recorder fits sinks of two or six
    // outputs.
    SinkRecorder(const QString &sink, int channels)
        : test::SinkRecorder(sink, channels,
                             channels == 6 ? kSixMap : QStringLiteral("front-left,front-right"))
    {
    }
};

// Section headings are separators with a text and come out in brackets, such as "[Mono]"; a plain
// separator comes out as a dash. Tests can then compare a whole menu, layout included.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? (action->text().isEmpty() ? QStringLiteral("—")
                                                                     : QStringLiteral("[%1]").arg(action->text()))
                                        : action->text());
    return texts;
}

QStringList checkedTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (action->isChecked())
            texts << action->text();
    return texts;
}

// The entry with exactly that text, else the first that starts with it.
QAction *entry(const QMenu *menu, const QString &startsWith)
{
    // The exact match has to come first. In the menu of a six-output device "5–6" stands before
    // "5", so a search by start alone would pick the pair when the single output was meant.
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->text() == startsWith)
            return action;
    // Serves device entries, whose text goes on after the description, for example with " — 6 ch"
    // or " · default". Null means that neither pass found an entry, which some tests check for.
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->text().startsWith(startsWith))
            return action;
    return nullptr;
}

// Closes the next message box and keeps its text.
void answerNextBox(QString *seen)
{
    // Must be called before the click that opens the box. A modal box runs its own event loop, so
    // the click doesn't return until the box closes; the timer fires inside that loop. The string
    // has to outlive the timer, and it stays empty if no box appears.
    QTimer::singleShot(0, [seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *seen = box->text();
            box->accept();
        }
    });
}

// Rows of one kind share an object name and differ in a dynamic property, such as the role,
// language or zone id. Callers look a row up again after each edit, because the tab is rebuilt and
// the old pointer no longer belongs to it.
QWidget *rowWith(const QWidget &dialog, const QString &name, const char *property,
                 const QVariant &value)
{
    flush();
    // isVisibleTo() asks whether the widget would show if its window did, so it works on a dialog
    // that was never shown.
    for (QWidget *w : dialog.findChildren<QWidget *>(name))
        if (w->property(property) == value && w->isVisibleTo(w->window()))
            return w;
    // The second pass also takes a row whose own flag is fine but which sits inside something
    // hidden, such as a page that isn't the current one.
    for (QWidget *w : dialog.findChildren<QWidget *>(name))
        if (w->property(property) == value && !w->isHidden())
            return w;
    return nullptr;
}

// Just the id, name and output matter to these tests; the size is a fixed 4 by 4 m. Without an
// output the zone counts as not routed.
Zone zone(const QString &id, const QString &name, std::optional<AudioOutputTarget> output)
{
    Zone z;
    z.id = id;
    z.name = name;
    z.widthMeters = 4;
    z.depthMeters = 4;
    z.output = output;
    return z;
}

} // namespace

// Drives the dialog's widgets as a user would and follows each edit through the router into the
// venue profile, the engine and the rebuilt tab. Router, engine and venue store are shared by the
// whole process, so init() puts routing and room back to a known state before each test. The sinks
// are loaded once and identified by short names such as "six". Tests normally set up router and
// room first and open the dialog afterwards, then find rows again after every edit that rebuilds
// them.
class TestAudioTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    // Full sink name to the number of the module that made it, which is needed to unload it.
    QMap<QString, int> m_sinks;
    // Short name to the channel count that Qt reported when the sink was plugged in, not the count
    // that was asked for.
    QMap<QString, int> m_channels;
    // The process id, part of each sink name, keeps two runs on the same sound server apart.
    QString m_tag;
    QString m_venue;

    AudioRouter *router() { return AudioRouter::instance(); }
    AudioEngine *engine() { return AudioEngine::instance(); }
    VenueStore &store() { return VenueStore::instance(); }
    // sink("six") gives "qiv_t_tab_six_" followed by the process id. id() is the same name as
    // bytes, the form in which the router takes and returns device ids.
    QString sink(const QString &what) { return QStringLiteral("qiv_t_tab_%1_%2").arg(what, m_tag); }
    QByteArray id(const QString &what) { return sink(what).toUtf8(); }

    // Loads a null sink and returns its full name, or an empty string if the server refused. The
    // sink is noted for cleanup before the wait, so it is unloaded even if Qt never lists it.
    QString plug(const QString &what, int channels)
    {
        const QString name = sink(what);
        bool ok = false;
        // Named after what it is, so that menus tell the sinks apart; six outputs in the order
        // Qt uses for six channels, so that a 6-channel stream reaches them unmixed.
        QStringList arguments{QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=") + name,
                              QStringLiteral("channels=%1").arg(channels),
                              QStringLiteral("sink_properties=device.description=") + what};
        if (channels == 6)
            arguments << QStringLiteral("channel_map=") + kSixMap;
        // On success pactl prints the new module's number, so text that isn't a number means that
        // no sink was made.
        const int module = PulseAudioServer::pactl(arguments).trimmed().toInt(&ok);
        if (!ok)
            return QString();
        m_sinks.insert(name, module);
        // Qt hears of new sinks with a delay. Reading the format any earlier could find no device
        // yet, and a wrong channel count would be noted.
        waitFor([&] { return !router()->findOutputDevice(name.toUtf8()).isNull(); }, 5000);
        const QAudioDevice device = router()->findOutputDevice(name.toUtf8());
        m_channels.insert(what, device.preferredFormat().channelCount());
        return name;
    }
    // take() also removes the entry, so cleanupTestCase() doesn't unload the same module again.
    // The wait ends once the router has stopped listing the device.
    void unplug(const QString &what)
    {
        const QString name = sink(what);
        PulseAudioServer::unloadModule(m_sinks.take(name));
        waitFor([&] { return router()->findOutputDevice(name.toUtf8()).isNull(); }, 5000);
    }

    // Undoes what a test may have left in the router, starting with a test voice that could still
    // be playing.
    void resetRouting()
    {
        engine()->stopTestVoice();
        router()->setSpatialEnabled(false);
        // keys() is a list of its own, so removing routes inside the loop doesn't disturb the
        // iteration.
        for (const QString &lang : router()->translationRoutes().keys())
            router()->removeTranslation(lang);
        for (auto role : {AudioRouter::frontOfHouse, AudioRouter::stageMonitor,
                          AudioRouter::binauralHeadphones}) {
            router()->setDeviceForRole(role, QByteArray());
            router()->setChannels(role, std::nullopt);
        }
        // With an empty id front of house would follow the system default, whichever output that
        // is. Putting it on "stereo" leaves the outputs of "six" free for the test at hand.
        router()->setDeviceForRole(AudioRouter::frontOfHouse, id(QStringLiteral("stereo")));
    }
    // Replaces the room in a copy of the profile and hands the copy to the store, which then
    // announces it to the engine as long as the venue is the active one. The azimuths are cleared
    // too, so that an angle stored by one test can't reach the next.
    void setRoom(const QList<Zone> &zones)
    {
        VenueProfile copy = *store().profile(m_venue);
        RoomModel room;
        room.zones = zones;
        copy.roomModel = room;
        copy.translationAzimuths.clear();
        store().updateProfile(copy);
    }
    const VenueProfile &venue() { return *store().profile(m_venue); }
    // The raw bytes on disk, which show whether an edit was really written. A file that can't be
    // opened reads as empty.
    QByteArray venueFile()
    {
        QFile file(store().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds the dialog without showing it. Tests set routing and room beforehand, so the rows are
    // built from that state.
    std::unique_ptr<ScreenSetupDialog> open()
    {
        auto dialog = std::make_unique<ScreenSetupDialog>(nullptr, m_fixture->engine());
        flush();
        return dialog;
    }
    QWidget *roleRow(const QWidget &dialog, AudioRouter::Role role)
    {
        return rowWith(dialog, QStringLiteral("RoleRow"), "qivRole", int(role));
    }
    QWidget *translationRow(const QWidget &dialog, const QString &lang)
    {
        return rowWith(dialog, QStringLiteral("TranslationRow"), "qivLanguage", lang);
    }
    QWidget *zoneRow(const QWidget &dialog, const QString &zoneId)
    {
        return rowWith(dialog, QStringLiteral("ZoneRow"), "qivZone", zoneId);
    }
    // The texts in the order of the box, which is the order of the zones; issuesBox() compares the
    // whole list.
    QStringList issues(const QWidget &dialog)
    {
        flush();
        QStringList texts;
        for (QWidget *box : dialog.findChildren<QWidget *>(QStringLiteral("ZoneIssues")))
            for (QLabel *label : box->findChildren<QLabel *>(QStringLiteral("ZoneIssue")))
                texts << label->text();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // Without the test sound server nothing below can work; a failure here makes Qt Test skip
        // the test functions.
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        // Qt derives settings and data paths from these two names, so they are set before the
        // fixture and the singletons come into use.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_fixture = std::make_unique<test::EngineFixture>();
        // Needed before the first plug(), since sink names contain it.
        m_tag = QString::number(QCoreApplication::applicationPid());
        QVERIFY(!plug(QStringLiteral("mono"), 1).isEmpty());
        QVERIFY(!plug(QStringLiteral("stereo"), 2).isEmpty());
        QVERIFY(!plug(QStringLiteral("six"), 6).isEmpty());
        // The main window's part: the active room model goes to the engine.
        connect(&store(), &VenueStore::activeRoomModelChanged, this,
                [] { AudioEngine::instance()->setRoomModel(VenueStore::instance().activeRoomModel()); });
        m_venue = store().createProfile(QStringLiteral("Main hall"));
        // Activated after the connection above, so the engine follows the active room from the
        // first change on.
        store().setActiveId(m_venue);
    }

    void cleanupTestCase()
    {
        flush();
        // The engine lets go of the zones before the sinks they play on disappear.
        engine()->setRoomModel(std::nullopt);
        // A sink that a failed test didn't unplug is still in the map and is unloaded here as
        // well.
        for (int module : std::as_const(m_sinks))
            PulseAudioServer::unloadModule(module);
    }

    // Qt Test also calls this before each row of a data table, so rows don't inherit routes or
    // zones from each other.
    void init()
    {
        resetRouting();
        setRoom({});
    }

    // Negative angles are to the left. Angles are rounded to whole degrees before the text is
    // chosen, so -0.4 reads as Centre and 12.6 as 13° right; beyond 90 degrees the text stays at
    // the side, as for -120.
    void texts_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        QTest::newRow("far left") << -120.0 << "Left";
        QTest::newRow("left") << -90.0 << "Left";
        QTest::newRow("30 left") << -30.0 << "30° left";
        QTest::newRow("centre") << 0.0 << "Centre";
        QTest::newRow("almost centre") << -0.4 << "Centre";
        QTest::newRow("13 right") << 12.6 << "13° right";
        QTest::newRow("right") << 90.0 << "Right";
    }
    void texts()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QCOMPARE(azimuthText(degrees), text);
        // The range texts and bus names beside them.
        QCOMPARE(channelRangeText({0, 1}), QStringLiteral("1"));
        // A range is a zero-based first output and a count, but texts count from one: {4, 2}
        // covers indexes 4 and 5 and reads 5–6.
        QCOMPARE(channelRangeText({4, 2}), QStringLiteral("5–6"));
        QCOMPARE(busDisplayName(QStringLiteral("binaural")), QStringLiteral("Headphones"));
        QCOMPARE(busDisplayName(QStringLiteral("foh")), QStringLiteral("Front-of-house"));
        // After the "tr:" prefix comes the language code, shown in capitals. A bus name that fits
        // no known form comes back unchanged, as the next line shows.
        QCOMPARE(busDisplayName(QStringLiteral("tr:es")), QStringLiteral("ES"));
        QCOMPARE(busDisplayName(QStringLiteral("odd")), QStringLiteral("odd"));
    }

    // What Qt reports for the null sinks: the fixtures below rest on it.
    void sinksAsQtReportsThem()
    {
        QCOMPARE(m_channels.value(QStringLiteral("mono")), 1);
        QCOMPARE(m_channels.value(QStringLiteral("stereo")), 2);
        QCOMPARE(m_channels.value(QStringLiteral("six")), 6);
        const AudioRoutingSnapshot snapshot = AudioEngine::routingSnapshot();
        QCOMPARE(deviceChannelCount(snapshot, sink(QStringLiteral("six"))), 6);
        // A device missing from the snapshot counts as stereo, so an unplugged device can still
        // offer outputs to pick from.
        QCOMPARE(deviceChannelCount(snapshot, QStringLiteral("not-listed")), 2);
    }

    void roleRows_data()
    {
        // The number is cast to AudioRouter::Role: 0 is front of house, 1 the stage monitor and 2
        // the headphones.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("device"); // "", "gone" or a sink
        QTest::addColumn<int>("first");      // -1: nothing stored
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<bool>("amber");
        QTest::addColumn<QString>("picker"); // empty: no picker and no test tone
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<int>("monos");
        QTest::addColumn<QStringList>("checked");

        const QStringList one{"1–2"};
        // Front of house has no Off state: an empty id means the system default. The row expects a
        // default output with no more than two channels, as a larger one would offer more pairs.
        QTest::newRow("front of house default") << 0 << "" << -1 << 0 << "default" << false
                                                << "Out 1–2" << one << 2 << QStringList{"1–2"};
        QTest::newRow("front of house unplugged")
                << 0 << "gone" << -1 << 0 << "Assigned device not connected" << true << "Out 1–2"
                << one << 2 << QStringList{"1–2"};
        // Unlike front of house, a monitor without a device is simply off, and a row that is off
        // has neither picker nor test tone.
        QTest::newRow("monitor off") << 1 << "" << -1 << 0 << "Off" << false << "" << QStringList()
                                     << 0 << QStringList();
        QTest::newRow("monitor on six, 5–6")
                << 1 << "six" << 4 << 2 << "six" << false << "Out 5–6"
                << QStringList{"1–2", "3–4", "5–6"} << 6 << QStringList{"5–6"};
        // The stored range 7–8 lies beyond this two-output device. The menu grows to four pairs
        // and eight single outputs so that the stored choice can still be shown and checked.
        QTest::newRow("monitor past a stereo device")
                << 1 << "stereo" << 6 << 2 << "stereo" << false << "Out 7–8"
                << QStringList{"1–2", "3–4", "5–6", "7–8"} << 8 << QStringList{"7–8"};
        QTest::newRow("front of house mono output 1")
                << 0 << "six" << 0 << 1 << "six" << false << "Out 1"
                << QStringList{"1–2", "3–4", "5–6"} << 6 << QStringList{"1"};
        // Even a one-output device is offered the pair 1–2 and two single outputs, the least that
        // a menu holds.
        QTest::newRow("mono device") << 0 << "mono" << -1 << 0 << "mono" << false << "Out 1–2"
                                     << one << 2 << QStringList{"1–2"};
        QTest::newRow("headphones unplugged")
                << 2 << "gone" << -1 << 0 << "Assigned device not connected" << true << "Out 1–2"
                << one << 2 << QStringList{"1–2"};
    }
    void roleRows()
    {
        QFETCH(int, role);
        QFETCH(QString, device);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, buttonText);
        QFETCH(bool, amber);
        QFETCH(QString, picker);
        QFETCH(QStringList, pairs);
        QFETCH(int, monos);
        QFETCH(QStringList, checked);

        const auto r = AudioRouter::Role(role);
        // "gone" becomes an id that no connected device has, which is how an unplugged device
        // looks to the router.
        router()->setDeviceForRole(r, device.isEmpty() ? QByteArray()
                                      : device == QLatin1String("gone") ? QByteArray("qiv-gone-device")
                                                                        : id(device));
        // In rows with -1 no range is stored, and a role that has a device then shows 1–2.
        if (first >= 0)
            router()->setChannels(r, AudioChannelRange{first, count});
        auto dialog = open();
        QWidget *row = roleRow(*dialog, r);
        QVERIFY(row);
        auto *button = row->findChild<QToolButton *>(QStringLiteral("RoleDevice"));
        // The default output depends on the machine, so its description is asked for at run time.
        const QString expected = buttonText == QLatin1String("default")
                                         ? QMediaDevices::defaultAudioOutput().description()
                                         : buttonText;
        QCOMPARE(button->text(), expected);
        // The amber text colour marks an assigned device that isn't connected; in the other cases
        // it must be absent.
        QCOMPARE(button->styleSheet().contains(QLatin1String("#F3B761")), amber);
        // The menu: the first entry, a separator, every connected output.
        const QStringList entries = menuTexts(button->menu());
        QCOMPARE(entries.first(), role == 0 ? QStringLiteral("System default") : QStringLiteral("Off"));
        // Two entries more than there are devices: the opening entry and the separator after it.
        QCOMPARE(entries.size(), 2 + router()->audioOutputDevices().size());

        auto *out = row->findChild<QToolButton *>(QStringLiteral("ChannelPicker"));
        auto *tone = row->findChild<QPushButton *>(QStringLiteral("TestTone"));
        if (picker.isEmpty()) {
            QVERIFY(!out);
            QVERIFY(!tone);
            return;
        }
        QVERIFY(out && tone);
        QCOMPARE(out->text(), picker);
        QStringList offered = menuTexts(out->menu());
        QCOMPARE(offered.takeFirst(), QStringLiteral("[Stereo pair]"));
        QCOMPARE(offered.mid(0, pairs.size()), pairs);
        QCOMPARE(offered.at(pairs.size()), QStringLiteral("[Mono]"));
        // What is left after the pairs and the second heading are the single outputs. For "six"
        // that is 10 entries after the first heading is taken, less 3 pairs, less 1 heading: 6.
        QCOMPARE(offered.size() - pairs.size() - 1, monos);
        QCOMPARE(checkedTexts(out->menu()), checked);
        // Whether the tone can play is the engine's decision, by the bus name the button carries;
        // the row should just mirror it.
        QCOMPARE(tone->isEnabled(), engine()->canTestBus(tone->property("qivBus").toString()));
    }

    // Each control's effect on the router, the venue file and the rebuilt tab.
    void controlsReachRouterAndVenue()
    {
        auto dialog = open();
        QWidget *monitor = roleRow(*dialog, AudioRouter::stageMonitor);
        auto *button = monitor->findChild<QToolButton *>(QStringLiteral("RoleDevice"));
        entry(button->menu(), router()->findOutputDevice(id(QStringLiteral("six"))).description())->trigger();
        QCOMPARE(router()->deviceIdForRole(AudioRouter::stageMonitor), id(QStringLiteral("six")));
        // The router identifies the device by bytes and the profile by a string; both hold the
        // sink's name.
        QCOMPARE(venue().audioRoles.monitor, sink(QStringLiteral("six")));
        // Choosing a device rebuilt the tab, so the row is fetched again. The picker exists only
        // in the new row.
        monitor = roleRow(*dialog, AudioRouter::stageMonitor);
        auto *out = monitor->findChild<QToolButton *>(QStringLiteral("ChannelPicker"));
        QVERIFY2(out, "picking a device adds the picker");
        entry(out->menu(), QStringLiteral("3–4"))->trigger();
        // The entry 3–4 is stored zero-based, as first output 2 and count 2.
        QCOMPARE(router()->storedChannels(AudioRouter::stageMonitor), AudioChannelRange({2, 2}));
        QCOMPARE(roleRow(*dialog, AudioRouter::stageMonitor)
                         ->findChild<QToolButton *>(QStringLiteral("ChannelPicker"))
                         ->text(),
                 QStringLiteral("Out 3–4"));
        // Looks in the file itself, since the profile in memory could be right without having been
        // saved.
        QVERIFY(venueFile().contains("\"monitor\""));

        // Back to Off: no picker.
        entry(roleRow(*dialog, AudioRouter::stageMonitor)
                      ->findChild<QToolButton *>(QStringLiteral("RoleDevice"))
                      ->menu(),
              QStringLiteral("Off"))
                ->trigger();
        QVERIFY(router()->deviceIdForRole(AudioRouter::stageMonitor).isEmpty());
        QVERIFY(!roleRow(*dialog, AudioRouter::stageMonitor)->findChild<QToolButton *>(QStringLiteral("ChannelPicker")));

        // The spatial switch.
        auto *spatial = dialog->findChild<QivSwitch *>(QStringLiteral("SpatialSwitch"));
        spatial->click();
        QVERIFY(router()->spatialEnabled());
        QVERIFY(venue().spatialEnabled);

        // A translation: device, range, then removal, which leaves the venue's azimuths too.
        router()->setTranslationDevice(QStringLiteral("es"), QByteArray());
        // The route was added directly in the router, past the dialog, so a new dialog is opened
        // to show it.
        dialog = open();
        QWidget *es = translationRow(*dialog, QStringLiteral("es"));
        QVERIFY(es);
        auto *device = es->findChild<QToolButton *>(QStringLiteral("TranslationDevice"));
        QCOMPARE(device->text(), QStringLiteral("No device"));
        // "No device" is what the button says, not something to choose: a language is given a
        // device or removed altogether.
        QVERIFY(!entry(device->menu(), QStringLiteral("No device")));
        entry(device->menu(), router()->findOutputDevice(id(QStringLiteral("six"))).description())->trigger();
        QCOMPARE(router()->translationRoutes().value(QStringLiteral("es")), id(QStringLiteral("six")));
        QCOMPARE(venue().audioRoles.translations.value(QStringLiteral("es")), sink(QStringLiteral("six")));
        es = translationRow(*dialog, QStringLiteral("es"));
        // Needs the exact match in entry(), because "5–6" comes earlier in this menu. Output 5
        // alone is then stored as {4, 1}.
        entry(es->findChild<QToolButton *>(QStringLiteral("ChannelPicker"))->menu(), QStringLiteral("5"))->trigger();
        QCOMPARE(router()->storedTranslationChannels(QStringLiteral("es")), AudioChannelRange({4, 1}));

        // The azimuth is put in through the store, so that the removal below has an entry to clear
        // from the venue as well as the route.
        VenueProfile withAzimuth = venue();
        withAzimuth.translationAzimuths.insert(QStringLiteral("es"), -30);
        store().updateProfile(withAzimuth);
        translationRow(*dialog, QStringLiteral("es"))
                ->findChild<QToolButton *>(QStringLiteral("RemoveLanguage"))
                ->click();
        QVERIFY(!router()->translationRoutes().contains(QStringLiteral("es")));
        QVERIFY(!venue().translationAzimuths.contains(QStringLiteral("es")));
        QVERIFY(!translationRow(*dialog, QStringLiteral("es")));
    }

    // The language fr is listed before anything is typed, so it is part of each expected list.
    // Refused input leaves the list alone and shows a message; blank input also leaves it alone,
    // but silently.
    void addLanguage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("message");
        QTest::newRow("trimmed, lower case") << " ES " << QStringList{"es", "fr"} << false;
        // Compared after lowering the case, so FR is the fr already there.
        QTest::newRow("already listed") << "FR" << QStringList{"fr"} << true;
        QTest::newRow("a tag with a region") << "pt-br" << QStringList{"fr", "pt-br"} << false;
        QTest::newRow("not a tag") << "e/s" << QStringList{"fr"} << true;
        // Slashes and dots aren't part of a language tag, so text that reads like a path doesn't
        // become a key.
        QTest::newRow("a settings path") << "../x" << QStringList{"fr"} << true;
        QTest::newRow("too long") << QString(17, QLatin1Char('a')) << QStringList{"fr"} << true;
        QTest::newRow("empty") << "   " << QStringList{"fr"} << false;
    }
    void addLanguage()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, languages);
        QFETCH(bool, message);
        // A real device on fr makes it visible below if adding "FR" again were to replace the
        // route with an empty one.
        router()->setTranslationDevice(QStringLiteral("fr"), id(QStringLiteral("six")));
        auto dialog = open();
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("LanguageField"));
        field->setText(typed);
        dialog->findChild<QPushButton *>(QStringLiteral("AddLanguage"))->click();
        QCOMPARE(router()->translationRoutes().keys(), languages);
        // A listed language keeps its device: a live feed is never un-routed by "Add".
        QCOMPARE(router()->translationRoutes().value(QStringLiteral("fr")), id(QStringLiteral("six")));
        flush();
        auto *problem = dialog->findChild<QLabel *>(QStringLiteral("LanguageProblem"));
        // No message may mean that the label doesn't exist or that it is hidden; both are
        // accepted.
        QCOMPARE(problem && !problem->isHidden(), message);
        if (!message && !typed.trimmed().isEmpty())
            QVERIFY(translationRow(*dialog, typed.trimmed().toLower()));
    }

    void azimuthPreviewAndCommit()
    {
        // Connected headphones and Spatial Audio switched on are the setting in which these
        // language rows are tested with their azimuth sliders.
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, id(QStringLiteral("six")));
        router()->setSpatialEnabled(true);
        router()->setTranslationDevice(QStringLiteral("es"), QByteArray());
        router()->setTranslationDevice(QStringLiteral("fr"), QByteArray());
        auto dialog = open();
        auto *slider = translationRow(*dialog, QStringLiteral("es"))->findChild<QSlider *>(QStringLiteral("AzimuthSlider"));
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), -90);
        QCOMPARE(slider->maximum(), 90);

        // A keyboard step: heard at once, stored 400 ms later.
        slider->setValue(-30);
        // The two values differ on purpose for a moment: the engine already plays at -30 while the
        // router, which holds the stored angle, still says 0.
        QCOMPARE(engine()->azimuthForLanguage(QStringLiteral("es")), -30.0);
        QCOMPARE(router()->azimuth(QStringLiteral("es")), 0.0);
        QCOMPARE(translationRow(*dialog, QStringLiteral("es"))->findChild<QLabel *>(QStringLiteral("AzimuthText"))->text(),
                 QStringLiteral("30° left"));
        // Waits for up to 2 s, well beyond the delay, so a slow machine doesn't fail the test.
        QVERIFY(waitFor([&] { return router()->azimuth(QStringLiteral("es")) == -30; }, 2000));
        QCOMPARE(venue().translationAzimuths.value(QStringLiteral("es")), -30.0);

        // Released after a drag: at once.
        slider->setSliderDown(true);
        // While the handle is held down, a change is a preview for the engine. Letting go commits
        // it, so the router is checked below without a wait.
        slider->setValue(45);
        QCOMPARE(engine()->azimuthForLanguage(QStringLiteral("es")), 45.0);
        slider->setSliderDown(false);
        QCOMPARE(router()->azimuth(QStringLiteral("es")), 45.0);
        QCOMPARE(venue().translationAzimuths.value(QStringLiteral("es")), 45.0);

        // The same value again leaves the venue file as it is.
        const QByteArray before = venueFile();
        // A press and release without movement. Comparing the file's bytes would also reveal a
        // rewrite that changed nothing but a time stamp.
        slider->setSliderDown(true);
        slider->setSliderDown(false);
        QCOMPARE(venueFile(), before);

        // Pending when the tab is rebuilt by another edit: committed, not dropped.
        auto *fr = translationRow(*dialog, QStringLiteral("fr"))->findChild<QSlider *>(QStringLiteral("AzimuthSlider"));
        fr->setValue(60);
        // Action 0 is the "Stereo pair" heading, so action 1 is the pair 1–2. Choosing it for es
        // rebuilds the tab while the new angle of fr is still waiting for its delay.
        translationRow(*dialog, QStringLiteral("es"))->findChild<QToolButton *>(QStringLiteral("ChannelPicker"))
                ->menu()->actions().at(1)->trigger();
        // Checked at once, so the angle was committed by the rebuild and not by the delay running
        // out.
        QCOMPARE(router()->azimuth(QStringLiteral("fr")), 60.0);
        QCOMPARE(venue().translationAzimuths.value(QStringLiteral("fr")), 60.0);

        // Pending when the dialog closes.
        fr = translationRow(*dialog, QStringLiteral("fr"))->findChild<QSlider *>(QStringLiteral("AzimuthSlider"));
        // The rebuilt slider starts from the committed angle, which shows that the new row was
        // filled after the commit.
        QCOMPARE(fr->value(), 60);
        fr->setValue(-75);
        // Cancelling the dialog doesn't undo an angle that was already heard: the pending value is
        // stored on the way out.
        dialog->reject();
        QCOMPARE(router()->azimuth(QStringLiteral("fr")), -75.0);
        QCOMPARE(venue().translationAzimuths.value(QStringLiteral("fr")), -75.0);
    }

    void testToneLandsOnItsOutputs_data()
    {
        QTest::addColumn<QString>("what"); // "foh", "monitor", "zone"
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("front of house, 3–4") << "foh" << 2 << 2;
        QTest::newRow("monitor, 5–6") << "monitor" << 4 << 2;
        QTest::newRow("zone, output 3") << "zone" << 2 << 1;
    }
    void testToneLandsOnItsOutputs()
    {
        QFETCH(QString, what);
        QFETCH(int, first);
        QFETCH(int, count);
        QString bus = what;
        if (what == QLatin1String("zone")) {
            // A zone carries its output in the room model, unlike the roles, which get theirs from
            // the router.
            setRoom({zone(QStringLiteral("zone-a"), QStringLiteral("Foyer"),
                          AudioOutputTarget{sink(QStringLiteral("six")), {first, count}})});
            // The bus name of a zone is "zone:" and the zone's id; the role buses are plainly
            // "foh" and "monitor", the same words as in the table.
            bus = QStringLiteral("zone:zone-a");
        } else {
            const auto role = what == QLatin1String("foh") ? AudioRouter::frontOfHouse
                                                           : AudioRouter::stageMonitor;
            router()->setDeviceForRole(role, id(QStringLiteral("six")));
            router()->setChannels(role, AudioChannelRange{first, count});
        }
        auto dialog = open();
        QPushButton *tone = nullptr;
        // Tone buttons share one object name across role and zone rows, so the right one is found
        // by its bus. Hidden buttons are passed over.
        for (QPushButton *b : dialog->findChildren<QPushButton *>(QStringLiteral("TestTone")))
            if (b->property("qivBus").toString() == bus && !b->isHidden())
                tone = b;
        QVERIFY(tone);
        QVERIFY(tone->isEnabled());
        // A new tone stops one still playing from the row before: record only after the click.
        tone->click();
        SinkRecorder recorder(sink(QStringLiteral("six")), 6);
        QVERIFY(recorder.started());
        // Starting the stream takes a while, so the first expected output is awaited before the
        // others are judged.
        QVERIFY(waitFor([&] { return recorder.peak(first) > 0.2f; }, 5000));
        // Gives a tone on a wrong output time to show up too; right after the first peak the other
        // channels might not have been recorded yet.
        spin(300);
        for (int channel = 0; channel < 6; ++channel) {
            // For the monitor on {4, 2}, channels 4 and 5 must be loud and 0 to 3 must not. Sound
            // on too many outputs fails just like sound on too few.
            const bool lands = channel >= first && channel < first + count;
            QVERIFY2((recorder.peak(channel) > 0.2f) == lands, qPrintable(QString::number(channel)));
        }
    }

    void testToneWarnsWhenItCannotPlay()
    {
        // A sink of its own, since it disappears during the test while the shared ones have to
        // stay.
        const QString name = plug(QStringLiteral("brief"), 2);
        router()->setDeviceForRole(AudioRouter::stageMonitor, name.toUtf8());
        auto dialog = open();
        QPushButton *tone = roleRow(*dialog, AudioRouter::stageMonitor)->findChild<QPushButton *>(QStringLiteral("TestTone"));
        QVERIFY(tone->isEnabled());
        // Unplugged after the dialog was built, so the tone button is clicked in the state it had
        // while the device was there.
        unplug(QStringLiteral("brief"));
        QString seen;
        // Armed before the click, because the click returns only once the warning has been closed.
        answerNextBox(&seen);
        tone->click();
        QCOMPARE(seen, QStringLiteral("That output isn’t routed yet — pick a device and free outputs first."));
        // Rebuilt: the missing device is named and its tone is off.
        dialog = open();
        auto *button = roleRow(*dialog, AudioRouter::stageMonitor)->findChild<QToolButton *>(QStringLiteral("RoleDevice"));
        QCOMPARE(button->text(), QStringLiteral("Assigned device not connected"));
        QVERIFY(!roleRow(*dialog, AudioRouter::stageMonitor)->findChild<QPushButton *>(QStringLiteral("TestTone"))->isEnabled());
    }

    void headphoneProblems_data()
    {
        QTest::addColumn<QString>("headphones"); // "", "gone", "stereo"
        QTest::addColumn<QString>("problem");
        QTest::newRow("off") << "" << "Pick your headphones in the Headphones row first.";
        QTest::newRow("unplugged") << "gone"
                                   << "The headphones aren’t connected — plug them in, or pick them "
                                      "again in the Headphones row.";
        // Front of house is on "stereo" after init() and neither role has a stored range, so both
        // want outputs 1–2 and front of house keeps them.
        QTest::newRow("on front of house's outputs")
                << "stereo" << "The headphones’ outputs are taken by Front-of-house — move it to another output.";
    }
    void headphoneProblems()
    {
        QFETCH(QString, headphones);
        QFETCH(QString, problem);
        router()->setSpatialEnabled(true);
        router()->setDeviceForRole(AudioRouter::binauralHeadphones,
                                   headphones.isEmpty() ? QByteArray()
                                   : headphones == QLatin1String("gone") ? QByteArray("qiv-gone-phones")
                                                                         : id(headphones));
        // The test voice button sits in a language row, so one language is needed even though its
        // device stays empty.
        router()->setTranslationDevice(QStringLiteral("es"), QByteArray());
        // The problem is read from the routing itself, before a dialog exists; the message box
        // further down must give the same text.
        QCOMPARE(headphoneTestProblem(), problem);
        auto dialog = open();
        QString seen;
        answerNextBox(&seen);
        translationRow(*dialog, QStringLiteral("es"))->findChild<QPushButton *>(QStringLiteral("TestVoice"))->click();
        QCOMPARE(seen, problem);
        // A refused click must not leave a language marked as playing.
        QVERIFY(engine()->testVoiceLanguage().isEmpty());
    }

    void testVoiceFollowsTheLanguage()
    {
        router()->setDeviceForRole(AudioRouter::binauralHeadphones, id(QStringLiteral("six")));
        router()->setSpatialEnabled(true);
        router()->setTranslationDevice(QStringLiteral("es"), QByteArray());
        router()->setTranslationDevice(QStringLiteral("fr"), QByteArray());
        auto dialog = open();
        // Looks the button up at each call, since a click may rebuild the rows and a stored
        // pointer would then be stale.
        const auto voice = [&](const QString &lang) {
            return translationRow(*dialog, lang)->findChild<QPushButton *>(QStringLiteral("TestVoice"));
        };
        QCOMPARE(voice(QStringLiteral("es"))->text(), QStringLiteral("Test voice"));
        SinkRecorder recorder(sink(QStringLiteral("six")), 6);
        QVERIFY(recorder.started());
        voice(QStringLiteral("es"))->click();
        QCOMPARE(engine()->testVoiceLanguage(), QStringLiteral("es"));
        QCOMPARE(voice(QStringLiteral("es"))->text(), QStringLiteral("Stop"));
        // The headphones have no stored range and so use outputs 1–2. The threshold is far below
        // the tone's 0.2, because here any sound on either side is enough.
        QVERIFY(waitFor([&] { return recorder.peak(0) > 0.001f || recorder.peak(1) > 0.001f; }, 5000));
        // One voice plays at a time: starting fr ends es, and both labels have to follow.
        voice(QStringLiteral("fr"))->click();
        QCOMPARE(voice(QStringLiteral("fr"))->text(), QStringLiteral("Stop"));
        QCOMPARE(voice(QStringLiteral("es"))->text(), QStringLiteral("Test voice"));
        // Spatial Audio off stops it and takes the azimuth lines away.
        dialog->findChild<QivSwitch *>(QStringLiteral("SpatialSwitch"))->click();
        QVERIFY(engine()->testVoiceLanguage().isEmpty());
        flush();
        // The language row itself stays; just its slider goes.
        QVERIFY(!translationRow(*dialog, QStringLiteral("fr"))->findChild<QSlider *>(QStringLiteral("AzimuthSlider")));
    }

    void zoneMenus_data()
    {
        QTest::addColumn<QString>("device"); // "none", "foh", or a sink
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("chosen"); // a device entry's start, or a channel entry
        QTest::addColumn<QString>("afterDevice");
        QTest::addColumn<int>("afterFirst");
        QTest::addColumn<int>("afterCount");
        // A zone routed for the first time starts on 3–4 when it shares front of house's device,
        // since outputs 1–2 are what front of house uses without a stored range. On a device of
        // its own, as in the next row, it starts on 1–2.
        QTest::newRow("not routed to front of house: 3–4") << "none" << 0 << 0 << "The front-of-house device" << "" << 2 << 2;
        QTest::newRow("not routed to a device: 1–2") << "none" << 0 << 0 << "six" << "six" << 0 << 2;
        // Changing device keeps the range even where it doesn't fit: {4, 1} stays on a two-output
        // device, and the issues box is the place that reports such a mismatch.
        QTest::newRow("between devices keeps channels") << "six" << 4 << 1 << "stereo" << "stereo" << 4 << 1;
        QTest::newRow("to front of house keeps channels") << "six" << 4 << 2 << "The front-of-house device" << "" << 4 << 2;
        QTest::newRow("not routed again") << "six" << 0 << 2 << "Not routed" << "none" << 0 << 0;
        // The "out:" prefix sends the rest of the text to the channel menu; the other choices go
        // to the device menu.
        QTest::newRow("a pair") << "six" << 0 << 1 << "out:3–4" << "six" << 2 << 2;
        QTest::newRow("a mono output") << "six" << 0 << 2 << "out:6" << "six" << 5 << 1;
        // Choosing what is already checked leaves the target as it was but still counts as an
        // edit, with a new time in the venue.
        QTest::newRow("the checked entry again") << "six" << 0 << 2 << "six" << "six" << 0 << 2;
    }
    void zoneMenus()
    {
        QFETCH(QString, device);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, chosen);
        QFETCH(QString, afterDevice);
        QFETCH(int, afterFirst);
        QFETCH(int, afterCount);
        std::optional<AudioOutputTarget> output;
        if (device != QLatin1String("none"))
            output = AudioOutputTarget{device == QLatin1String("foh") ? QString() : sink(device), {first, count}};
        setRoom({zone(QStringLiteral("zone-a"), QStringLiteral("Foyer"), output)});
        auto dialog = open();
        QWidget *row = zoneRow(*dialog, QStringLiteral("zone-a"));
        QVERIFY(row);
        auto *button = row->findChild<QToolButton *>(QStringLiteral("ZoneDevice"));
        auto *channels = row->findChild<QToolButton *>(QStringLiteral("ZoneChannels"));
        // An unrouted zone has nothing to pick outputs on or to test, so both controls are absent.
        QCOMPARE(channels != nullptr, output.has_value());
        QCOMPARE(row->findChild<QPushButton *>(QStringLiteral("TestTone")) != nullptr, output.has_value());
        // value(0) gives an empty text when nothing is checked, so a missing check mark shows up
        // as a failed comparison.
        const QString checked = checkedTexts(button->menu()).value(0);
        if (!output)
            QCOMPARE(checked, QStringLiteral("Not routed"));
        else
            QVERIFY(checked.startsWith(router()->findOutputDevice(sink(device).toUtf8()).description()));
        QCOMPARE(button->text(), checked);

        // A venue without a time gives an invalid QDateTime, which sorts before any valid one, so
        // the comparison below works in that case too.
        const QDateTime usedBefore = venue().lastUsedAt.value_or(QDateTime());
        // Lets a few milliseconds pass, so that a new time stamp is really later than the old one
        // and not equal to it.
        spin(5);
        if (chosen.startsWith(QLatin1String("out:"))) {
            entry(channels->menu(), chosen.mid(4))->trigger();
        } else {
            // Short sink names are turned into the description shown in the menu; other words are
            // menu texts already.
            const QString text = m_sinks.contains(sink(chosen))
                                         ? router()->findOutputDevice(id(chosen)).description()
                                         : chosen;
            entry(button->menu(), text)->trigger();
        }
        // Read after the edit, because the store has replaced the profile and a reference taken
        // earlier would not be reliable.
        const Zone &after = venue().roomModel->zones.first();
        if (afterDevice == QLatin1String("none")) {
            QVERIFY(!after.output);
        } else {
            QVERIFY(after.output);
            // An empty device name in a target means the device of front of house, whichever that
            // is at the time.
            QCOMPARE(after.output->device, afterDevice.isEmpty() ? QString() : sink(afterDevice));
            QCOMPARE(after.output->channels, AudioChannelRange({afterFirst, afterCount}));
        }
        // Always written, with a new time; the tab is built again and the engine has the room.
        QVERIFY(venue().lastUsedAt.value_or(QDateTime()) > usedBefore);
        // Shows that the edit went on from the store to the engine through the connection made in
        // initTestCase().
        QCOMPARE(engine()->zones().first().output, after.output);
        QVERIFY(zoneRow(*dialog, QStringLiteral("zone-a")) != row);
    }

    void zoneButtonTexts()
    {
        // The device of front of house is missing here, so zone-b, which follows it, depends on
        // the fallback to the system default.
        router()->setDeviceForRole(AudioRouter::frontOfHouse, QByteArray("qiv-gone-device"));
        setRoom({zone(QStringLiteral("zone-a"), QStringLiteral("Foyer"), std::nullopt),
                 zone(QStringLiteral("zone-b"), QStringLiteral("Balcony"), AudioOutputTarget{QString(), {0, 2}}),
                 zone(QStringLiteral("zone-c"), QStringLiteral("Overflow"),
                      AudioOutputTarget{QStringLiteral("alsa_output.pci-0000_00_1f"), {0, 2}}),
                 zone(QStringLiteral("zone-d"), QStringLiteral("Cry room"),
                      AudioOutputTarget{sink(QStringLiteral("six")), {0, 2}})});
        auto dialog = open();
        const auto text = [&](const QString &zoneId) {
            return zoneRow(*dialog, zoneId)->findChild<QToolButton *>(QStringLiteral("ZoneDevice"))->text();
        };
        QCOMPARE(text(QStringLiteral("zone-a")), QStringLiteral("Not routed"));
        QCOMPARE(text(QStringLiteral("zone-b")), QStringLiteral("The front-of-house device"));
        // A device that isn't connected has no description to show, so the start of its stored
        // name stands in for it.
        QCOMPARE(text(QStringLiteral("zone-c")), QStringLiteral("(missing — alsa_output.…)"));
        const QString six = router()->findOutputDevice(id(QStringLiteral("six"))).description();
        QCOMPARE(text(QStringLiteral("zone-d")), six + QStringLiteral(" — 6 ch"));
        // Front of house on its fallback: the zone's picker counts the default's outputs.
        const QString fallback = QString::fromUtf8(QMediaDevices::defaultAudioOutput().id());
        const int defaultCount = deviceChannelCount(AudioEngine::routingSnapshot(), fallback);
        auto *picker = zoneRow(*dialog, QStringLiteral("zone-b"))->findChild<QToolButton *>(QStringLiteral("ZoneChannels"));
        int pairs = 0;
        // The same count of pairs as in the picker, with at least one: two outputs give first = 0
        // and so 1 pair; six give 0, 2 and 4 and so 3.
        for (int first = 0; first < std::max(defaultCount - 1, 1); first += 2)
            ++pairs;
        // Two headings, the pairs and the single outputs. With a default of two outputs that is 2
        // + 1 + 2 = 5.
        QCOMPARE(menuTexts(picker->menu()).size(), 2 + pairs + defaultCount);
        // The default output's entry says so.
        QVERIFY(menuTexts(zoneRow(*dialog, QStringLiteral("zone-a"))->findChild<QToolButton *>(QStringLiteral("ZoneDevice"))->menu())
                        .filter(QStringLiteral(" · default"))
                        .size() == 1);
    }

    void issuesBox_data()
    {
        QTest::addColumn<QList<Zone>>("zones");
        QTest::addColumn<bool>("spatialWithoutPhones");
        QTest::addColumn<QStringList>("texts");
        // Builds a target on a test sink. An empty name stays empty, which means the device of
        // front of house.
        const auto on = [this](const QString &what, int first, int count) {
            return std::optional(AudioOutputTarget{what.isEmpty() ? QString() : sink(what), {first, count}});
        };
        QTest::newRow("nothing wrong") << QList<Zone>{zone("zone-a", "Foyer", on("six", 0, 2))} << false << QStringList();
        // Spatial Audio is on while the headphones are off, as init() left them. The box therefore
        // also appears for a venue without zones.
        QTest::newRow("headphones off, no zones")
                << QList<Zone>() << true
                << QStringList{"Headphones: Off — pick your headphones in that row to hear Spatial Audio."};
        QTest::newRow("device missing")
                << QList<Zone>{zone("zone-a", "Foyer", std::optional(AudioOutputTarget{"qiv-gone", {0, 2}}))} << false
                << QStringList{"Foyer: its audio device isn’t connected — silent."};
        // The text counts from one, so {6, 2} reads as outputs 7–8, and it names the count the
        // device really has.
        QTest::newRow("outputs out of range")
                << QList<Zone>{zone("zone-a", "Foyer", on("mono", 6, 2))} << false
                << QStringList{"Foyer: outputs 7–8 don’t exist on that device (it has 1) — silent."};
        // Foyer holds outputs 0 and 1, and Balcony asks for 1. The zone that comes first in the
        // list keeps the output, so the order of the zones matters.
        QTest::newRow("taken by an earlier zone")
                << QList<Zone>{zone("zone-a", "Foyer", on("six", 0, 2)), zone("zone-b", "Balcony", on("six", 1, 1))}
                << false << QStringList{"Balcony: those outputs are already used by Foyer — silent."};
        // The empty device leads to "stereo", where front of house already has outputs 1–2; roles
        // come before zones.
        QTest::newRow("taken by front of house")
                << QList<Zone>{zone("zone-a", "Foyer", on("", 0, 2))} << false
                << QStringList{"Foyer: those outputs are already used by Front-of-house — silent."};
        QList<Zone> many;
        // Thirteen zones share six outputs. Z0 to Z5 each get one, and from Z6 on the outputs
        // repeat.
        for (int i = 0; i < 13; ++i)
            many << zone(QStringLiteral("zone-%1").arg(i), QStringLiteral("Z%1").arg(i), on("six", i % 6, 1));
        QStringList manyTexts;
        // Z6 wants the output of Z0, Z7 that of Z1 and so on up to Z11 and Z5, hence i - 6.
        for (int i = 6; i < 12; ++i)
            manyTexts << QStringLiteral("Z%1: those outputs are already used by Z%2 — silent.").arg(i).arg(i - 6);
        // Z12 would clash with Z0 as well, but it is past the limit on zones, and that reason is
        // the one reported.
        manyTexts << QStringLiteral("Z12: too many zones or languages — not routed.");
        QTest::newRow("too many zones") << many << false << manyTexts;
    }
    void issuesBox()
    {
        QFETCH(QList<Zone>, zones);
        QFETCH(bool, spatialWithoutPhones);
        QFETCH(QStringList, texts);
        router()->setSpatialEnabled(spatialWithoutPhones);
        setRoom(zones);
        auto dialog = open();
        QCOMPARE(issues(*dialog), texts);
        flush();
        bool heading = false;
        // The heading has no object name to search for, so it is found by its text among the
        // dialog's labels. It must be absent in a room without zones.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            heading = heading || label->text() == QLatin1String("ZONES");
        QCOMPARE(heading, !zones.isEmpty());
        // Without issues there may be no box to look at, so its tint is checked only when texts
        // are expected.
        if (!texts.isEmpty())
            QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("ZoneIssues"))->styleSheet().contains(
                    QLatin1String("#26f59e0b")));
    }

    void withoutVenueNoZones()
    {
        // The zone is stored while the venue is active, so the missing row below is due to the
        // missing active venue and not to an empty room.
        setRoom({zone(QStringLiteral("zone-a"), QStringLiteral("Foyer"), std::nullopt)});
        store().setActiveId(QString());
        auto dialog = open();
        QVERIFY(!zoneRow(*dialog, QStringLiteral("zone-a")));
        // The callback would route the zone if it were run on it. With no active venue the edit
        // must not reach the profile, which the next line reads directly.
        editActiveZoneOutput(dialog.get(), QStringLiteral("zone-a"),
                             [](std::optional<AudioOutputTarget> &o) { o = AudioOutputTarget{}; });
        QVERIFY(!store().profile(m_venue)->roomModel->zones.first().output);
        // Later tests need the venue active again, because the store passes rooms to the engine
        // for the active venue.
        store().setActiveId(m_venue);
    }
};

// Widgets need a QApplication, which this macro creates; the guiless variant wouldn't do here.
QTEST_MAIN(TestAudioTab)
#include "tst_audiotab.moc"
