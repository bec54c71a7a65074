// The main window's wiring of the output panel: detection's transcript and RE-ID, the layer
// clear entries, "Toggle Right Panel", the usage modes' pages and the Stream preset.

#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "shell/shellwindow.h"
#include "support/temphome.h"
#include "testtranscriber.h"
#include "ui/usagemode.h"
#include "workspaces/outputpanel.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

// The search goes through the whole tree of children, so menu actions nested at any depth are
// found. A name that no child carries gives null.
QAction *action(const QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

// Each test builds its own ShellWindow on the home that init() has just made. The layer record
// behind clearedLayersByScreen() is reached without a window, so the test that uses it empties it
// itself.
class TestOutputPanelWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void transcriptAndReIdRestartDetection();
    void clearEntriesAndRightPanelToggle();
    void usageModesAndStreamPresetOpenPages();

private:
    // Replaced in init() and dropped in cleanup(). The windows are locals of the test methods, so
    // they are destroyed before their home goes.
    std::unique_ptr<test::TempHome> m_home;
};

void TestOutputPanelWiring::initTestCase()
{
    // A default-constructed QSettings finds its storage through these two names, so they are set
    // before init() writes its first setting.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestOutputPanelWiring::init()
{
    // The order counts: first the home, then the settings, and last the window in the test body,
    // so that ShellWindow starts with both in place.
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestOutputPanelWiring::cleanup()
{
    m_home.reset();
}

void TestOutputPanelWiring::transcriptAndReIdRestartDetection()
{
    ShellWindow window;
    auto *detection = window.findChild<DetectionController *>();
    auto *panel = window.findChild<OutputPanel *>();
    QVERIFY(detection && panel);
    // These are plain pointers for looking on: ownership goes out with the unique_ptr the factory
    // returns. last() is the newest transcriber made.
    QList<test::TestTranscriber *> made;
    detection->setTranscriberFactory([&made] {
        auto transcriber = std::make_unique<test::TestTranscriber>();
        made.append(transcriber.get());
        return transcriber;
    });
    // Reloading after the factory is set gets the back end built through it. The isEmpty() check
    // further down confirms that the factory was called.
    detection->reloadBackend();
    auto *view = panel->findChild<QPlainTextEdit *>(QStringLiteral("TranscriptView"));

    detection->start();
    QTRY_VERIFY_WITH_TIMEOUT(detection->isListening(), 5000);
    QCOMPARE(view->toPlainText(), QStringLiteral("Listening…"));
    QVERIFY(!made.isEmpty());
    made.last()->queueLine(QStringLiteral("please turn to the book of Ruth"));
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("book of Ruth")), 5000);

    // RE-ID stops detection and starts it afresh: the heard lines go, listening returns.
    QSignalSpy listening(detection, &DetectionController::listeningChanged);
    // Taken before the click, because the count after it is judged against this one. If it was 1,
    // the newest transcriber must then show 2, which a new one started once would not reach.
    const int starts = made.last()->startCount();
    panel->findChild<QToolButton *>(QStringLiteral("ReIdButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(detection->isListening(), 5000);
    // isListening() was already true before the click and cannot show a restart by itself. The
    // first recorded signal carrying false and the last carrying true show that listening went off
    // and came back.
    QVERIFY(listening.size() >= 2);
    QCOMPARE(listening.first().first().toBool(), false);
    QCOMPARE(listening.last().first().toBool(), true);
    QCOMPARE(made.last()->startCount(), starts + 1);
    QCOMPARE(view->toPlainText(), QStringLiteral("Listening…"));

    detection->stop();
    // The idle prompt replaces the text some time after stop() returns, so it is polled for.
    QTRY_COMPARE_WITH_TIMEOUT(view->toPlainText(),
                              QStringLiteral("Start detection to see live transcription"), 5000);
}

void TestOutputPanelWiring::clearEntriesAndRightPanelToggle()
{
    ShellWindow window;
    window.show();
    for (const char *name : {"outputClearTextAction", "outputClearMediaAction",
                             "outputClearLowerThirdAction", "outputClearAllAction"}) {
        QVERIFY2(action(window, name)->isEnabled(), name);
        // A property that was not set also reads as an empty string, so this holds for an entry
        // without the property as well as for one where it is blank.
        QVERIFY(action(window, name)->property("waitsFor").toString().isEmpty());
    }
    // Emptied at the start so that the first trigger below adds the layer rather than taking away
    // a leftover one, and again at the end for the tests that follow.
    clearedLayersByScreen().clear();
    action(window, "outputClearTextAction")->trigger();
    QVERIFY(clearedLayersByScreen()
                    .value(QStringLiteral("audience"))
                    .contains(QStringLiteral("slide")));
    // The entry works as a toggle: the first trigger puts "slide" under "audience" and this one
    // takes it out. value() gives an empty result for a missing screen, so it does not matter
    // whether the screen's entry stays behind.
    action(window, "outputClearTextAction")->trigger();
    QVERIFY(!clearedLayersByScreen()
                     .value(QStringLiteral("audience"))
                     .contains(QStringLiteral("slide")));

    QAction *toggle = nullptr;
    // This entry is found by its exact text, not by an object name, so a changed label leaves
    // toggle null and fails the check below.
    for (QAction *a : window.findChildren<QAction *>())
        if (a->text() == QStringLiteral("Toggle Right Panel"))
            toggle = a;
    QVERIFY(toggle && toggle->isEnabled());
    auto *panel = window.findChild<OutputPanel *>();
    // Limited to direct children, so that a widget of the same name deeper in the panel cannot be
    // taken for the body.
    QWidget *body
            = panel->findChild<QWidget *>(QStringLiteral("RightPanel"), Qt::FindDirectChildrenOnly);
    QVERIFY(body && body->isVisible());
    toggle->trigger();
    QVERIFY(!body->isVisible());
    // Just the body is hidden. The panel around it has to stay visible.
    QVERIFY(panel->isVisible());
    toggle->trigger();
    QVERIFY(body->isVisible());
    clearedLayersByScreen().clear();
}

void TestOutputPanelWiring::usageModesAndStreamPresetOpenPages()
{
    ShellWindow window;
    window.show();
    auto *panel = window.findChild<OutputPanel *>();
    auto *notes = panel->findChild<QPlainTextEdit *>(QStringLiteral("OperatorNotes"));
    auto *sermon = panel->findChild<QPlainTextEdit *>(QStringLiteral("SermonNotes"));

    window.switchWorkspace(UsageMode::Events);
    // The page numbers here are positions in the panel, so inserting or moving a page means
    // changing them.
    QCOMPARE(panel->openTab(), 0);
    window.switchWorkspace(UsageMode::Education);
    // isVisible() is true only if all the parents are visible too. The notes' page must therefore
    // be the open one, and the window must have been shown first.
    QVERIFY(notes->isVisible());
    window.switchWorkspace(UsageMode::Stage);
    QCOMPARE(panel->openTab(), 5);

    // The Stage mode has left page 5 open, so arriving at page 2 shows that the preset changes the
    // page itself.
    window.applyLayoutPreset(QStringLiteral("Stream"));
    QCOMPARE(panel->openTab(), 2);
    QVERIFY(sermon->isVisible());
}

QTEST_MAIN(TestOutputPanelWiring)
#include "tst_outputpanelwiring.moc"
