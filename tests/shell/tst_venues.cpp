// Venues through the real main window on two fixed displays: the start applies the active
// venue's routing and room zones and names it on the pill; the switch puts outputs on the
// venue's displays, switches off its outputs and asks about its detection language; a venue
// made elsewhere applies only its audio; Output › Venues… and the pill open the dialog.

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/screenoutputsettings.h"
#include "setup/venues/venuesdialog.h"
#include "setup/venues/venuestore.h"
#include "shell/shellwindow.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;

namespace {

// Answers the next message box with the button of that text, and keeps what it asked.
void answerNextBox(const QString &button, QString *seenText)
{
    // The zero timer fires once an event loop runs, which here is the loop of the message box
    // itself. This has to be called before the code that opens the box, because that code blocks
    // until the box is answered. The button text is copied, but seenText is only a pointer, so its
    // string must still exist when the timer fires.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *seenText = box->windowTitle() + QLatin1Char('|') + box->text();
        // The text must match exactly; with no matching button the box stays open and the caller
        // stays blocked.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button)
                b->click();
        }
    });
}

QString pillText(const ShellWindow &window)
{
    const QWidget *pill = window.findChild<QWidget *>(QStringLiteral("VenuePill"));
    const QList<QLabel *> labels = pill->findChildren<QLabel *>();
    // The first label with text wins, and labels without text are passed over.
    for (const QLabel *label : labels) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return {};
}

QString setting(const QString &key)
{
    // A missing key and a stored empty text both come back as an empty string.
    return QSettings().value(key).toString();
}

} // namespace

// Runs the main window against one venue file, one settings store and the process-wide audio
// objects. These are shared by all tests, which run in the order declared, so each test sets the
// values it depends on. Building a ShellWindow applies the active venue, so each test begins with
// the hall's audio in effect and then applies further venues or opens the dialog.
class TestVenues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startAppliesTheActiveVenue();
    void switchPutsTheVenueIntoEffect();
    void venueMadeElsewhereAppliesOnlyItsAudio();
    void menuAndPillOpenTheDialog();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TestVenues::initTestCase()
{
    // QSettings objects made without arguments take their location from these two names, so they
    // are set before any settings are used.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    // One home for the whole run: the store is process-wide.
    m_home = std::make_unique<test::TempHome>();
    const QString path = VenueStore::defaultPath();
    // QFile creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure in initTestCase stops the whole run, so no test goes on without the venue file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when this function returns, before the first window is built.
    // The hall routes front of house to "sink-hall" on channels first 2, count 2, and has one
    // zone, the foyer.
    file.write(R"({"activeID": "venue-hall", "profiles": [
        {"id": "venue-hall", "name": "Main Hall",
         "audioRoles": {"foh": "sink-hall", "fohChannels": {"first": 2, "count": 2}},
         "spatialEnabled": true,
         "roomModel": {"zones": [{"id": "zone-foyer", "name": "Foyer", "trimDB": -6,
                                  "output": {"device": "sink-foyer"}}]}}]})");
}

void TestVenues::startAppliesTheActiveVenue()
{
    // A different device is stored beforehand, so finding "sink-hall" afterwards proves that the
    // start replaced it.
    AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, "sink-old");
    ShellWindow window;
    AudioRouter *router = AudioRouter::instance();
    QCOMPARE(router->deviceIdForRole(AudioRouter::frontOfHouse), QByteArray("sink-hall"));
    QCOMPARE(router->storedChannels(AudioRouter::frontOfHouse), std::optional(AudioChannelRange{2, 2}));
    QVERIFY(router->spatialEnabled());
    QCOMPARE(AudioEngine::instance()->zoneName(QStringLiteral("zone-foyer")), QStringLiteral("Foyer"));
    QCOMPARE(pillText(window), QStringLiteral("MAIN HALL"));

    // The store's changes reach the pill and the audio engine.
    VenueStore &store = VenueStore::instance();
    // Only the store is touched from here on. The pill and the zones have to follow its signals
    // without a new call to the window.
    store.renameProfile(QStringLiteral("venue-hall"), QStringLiteral("Hall"));
    QCOMPARE(pillText(window), QStringLiteral("HALL"));
    store.setActiveId(QString());
    QCOMPARE(pillText(window), QStringLiteral("NO VENUE"));
    QVERIFY(AudioEngine::instance()->zones().isEmpty());
    // Brings the zones back and also leaves the hall active for the tests that follow.
    store.setActiveId(QStringLiteral("venue-hall"));
    QVERIFY(!AudioEngine::instance()->zones().isEmpty());
}

void TestVenues::switchPutsTheVenueIntoEffect()
{
    ShellWindow window;
    window.show();
    RevozoruvEngine *engine = window.engine();
    // Guards the call to first below, which needs a list that is not empty.
    QVERIFY(!engine->lookModel().screenModel().outputs.isEmpty());
    const QString firstOutput = engine->lookModel().screenModel().outputs.first().id;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
    // An empty stored language counts as English: the question further down names "en" as the
    // current one.
    QSettings().setValue(QStringLiteral("detection/language"), QString());

    VenueProfile chapel;
    chapel.id = QStringLiteral("venue-chapel");
    chapel.name = QStringLiteral("Chapel");
    // One display exists and the other does not, so a single switch covers both cases: audience
    // moves from DISPLAY2 to DISPLAY1, while stage keeps what is stored.
    chapel.outputDisplayMap = {{QStringLiteral("audience"), QStringLiteral("DISPLAY1")},
                               {QStringLiteral("stage"), QStringLiteral("DISPLAY9")}};
    // The list mixes two kinds of output, the fixed "stage" screen and an output from the engine's
    // screen model. Each is checked in its own place below.
    chapel.disabledOutputIDs = {QStringLiteral("stage"), firstOutput};
    chapel.audioRoles.foh = QStringLiteral("sink-chapel");
    chapel.transcriptionLanguage = QStringLiteral("de");
    QSettings().setValue(QStringLiteral("screen/stageDisplay"), QStringLiteral("DISPLAY2"));

    QString asked;
    // Queued first because applyVenue does not return until the question is answered.
    answerNextBox(QStringLiteral("Apply venue"), &asked);
    window.applyVenue(chapel);
    QCOMPARE(asked, QStringLiteral("Venue language differs from global|This venue prefers de. Your "
                                   "current global detection language is en. Apply venue "
                                   "setting?"));
    QCOMPARE(setting(QStringLiteral("detection/language")), QStringLiteral("de"));
    QCOMPARE(setting(QStringLiteral("screen/audienceDisplay")), QStringLiteral("DISPLAY1"));
    // A display that is not connected leaves the stored one.
    QCOMPARE(setting(QStringLiteral("screen/stageDisplay")), QStringLiteral("DISPLAY2"));
    QVERIFY(!loadScreenOutput(QStringLiteral("stage")).enabled);
    QVERIFY(!engine->lookModel().screenModel().findOutput(firstOutput)->enabled);
    QCOMPARE(AudioRouter::instance()->deviceIdForRole(AudioRouter::frontOfHouse),
             QByteArray("sink-chapel"));
    QVERIFY(AudioEngine::instance()->zones().isEmpty()); // the chapel has no room model
    // The audience window may not exist. If it does, the check retries, since the move to the
    // other display may need some turns of the event loop.
    if (window.audienceWindow())
        QTRY_COMPARE(window.audienceWindow()->screen()->name(), QStringLiteral("DISPLAY1"));

    // The same language again asks nothing; "Keep global" keeps the setting.
    asked.clear();
    // No answer is queued this time. The stored language is already "de", so there is no
    // difference to ask about.
    window.applyVenue(chapel);
    QVERIFY(asked.isEmpty());
    // "auto" differs from the stored "de", so the question returns, with the value spelled out as
    // "Auto-detect". Declining it must leave "de" in place.
    chapel.transcriptionLanguage = QStringLiteral("auto");
    answerNextBox(QStringLiteral("Keep global"), &asked);
    window.applyVenue(chapel);
    QVERIFY(asked.contains(QLatin1String("This venue prefers Auto-detect.")));
    QCOMPARE(setting(QStringLiteral("detection/language")), QStringLiteral("de"));

    // Switching to a venue with nothing switched off turns everything on again.
    VenueProfile open;
    // This venue has no display map at all. That clears the stored audience display, unlike the
    // DISPLAY9 entry above, which named a missing display and left the stored one.
    open.id = QStringLiteral("venue-open");
    window.applyVenue(open);
    QVERIFY(loadScreenOutput(QStringLiteral("stage")).enabled);
    QVERIFY(engine->lookModel().screenModel().findOutput(firstOutput)->enabled);
    QVERIFY(setting(QStringLiteral("screen/audienceDisplay")).isEmpty());
}

void TestVenues::venueMadeElsewhereAppliesOnlyItsAudio()
{
    ShellWindow window;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
    VenueProfile mac;
    mac.id = QStringLiteral("venue-mac");
    // Neither this display name nor the output names belong to this machine's setup, which is what
    // makes the venue count as made elsewhere.
    mac.outputDisplayMap = {{QStringLiteral("mac-screen-1"), QStringLiteral("Built-in Retina")}};
    mac.disabledOutputIDs = {QStringLiteral("mac-screen-2")};
    mac.audioRoles.monitor = QStringLiteral("sink-monitor");
    RoomModel room;
    Zone zone;
    zone.id = QStringLiteral("zone-balcony");
    zone.name = QStringLiteral("Balcony");
    room.zones = {zone};
    mac.roomModel = room;
    QVERIFY(!window.venueMatchesCurrentScreens(mac));
    window.applyVenue(mac);
    // The venue has no entry for audience, which would clear this setting for a local venue as in
    // the previous test. Here the stored display has to survive.
    QCOMPARE(setting(QStringLiteral("screen/audienceDisplay")), QStringLiteral("DISPLAY2"));
    QVERIFY(loadScreenOutput(QStringLiteral("audience")).enabled);
    QCOMPARE(AudioRouter::instance()->deviceIdForRole(AudioRouter::stageMonitor),
             QByteArray("sink-monitor"));
    QCOMPARE(AudioEngine::instance()->zoneName(QStringLiteral("zone-balcony")),
             QStringLiteral("Balcony"));
}

void TestVenues::menuAndPillOpenTheDialog()
{
    ShellWindow window;
    window.show();
    auto *action = window.findChild<QAction *>(QStringLiteral("VenuesAction"));
    QVERIFY(action && action->isEnabled());
    QVERIFY(action->property("waitsFor").toString().isEmpty());
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));

    QString seen;
    // Has to be called before the dialog is opened, as the dialog blocks its opener. The timer
    // captures by reference and uses window and seen while both are still in scope.
    const auto closeDialog = [&] {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<VenuesDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The window's capture is the dialog's.
            const VenueSnapshot snapshot = dialog->captureSnapshot();
            // The id is recorded only if the dialog belongs to this window and its snapshot shows
            // the hall's routing. Otherwise seen keeps its old value and the comparison after
            // closing fails.
            if (dialog->parentWidget() == &window
                && snapshot.audioRoles.foh == QLatin1String("sink-hall"))
                seen = dialog->selectedId();
            // Accepted whether or not the check passed, so a wrong dialog makes the test fail
            // instead of hang.
            dialog->accept();
        });
    };
    closeDialog();
    action->trigger();
    QCOMPARE(seen, VenueStore::instance().activeId());

    // Without this reset the pill check could pass on the id left over from the menu.
    seen = QStringLiteral("unset");
    closeDialog();
    QWidget *pill = window.findChild<QWidget *>(QStringLiteral("VenuePill"));
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(seen, VenueStore::instance().activeId());
    // Waits for the dialogs to be deleted, not just hidden, so that opening them repeatedly does
    // not pile up children of the window.
    QTRY_VERIFY(window.findChildren<VenuesDialog *>().isEmpty());
}

int main(int argc, char **argv)
{
    // Set up before QApplication is built, because that is when Qt loads its platform plugin. The
    // two displays lie side by side, the second starting at x 1920 where the first ends.
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestVenues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_venues.moc"
