// The output panel's TRANSCRIPT / SERMON / NOTES area on the real engine and library database.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "ui/usagemode.h"
#include "workspaces/outputpanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;

// Each test gets its own engine and a panel made on first use. After the first call to panel() the
// tests also use m_panel directly, which would be null before it.
class TestOutputPanelTranscript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void partialAndFinalLines();
    void keepsTheLastTwoHundredLines();
    void followsTheBottomOnly();
    void tabsAndReId();
    void sermonTabFollowsTheUsageMode();
    void notesAreStoredAndFollowedWithoutWriteBack();

private:
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<OutputPanel> m_panel;

    OutputPanel *panel()
    {
        if (!m_panel) {
            m_panel = std::make_unique<OutputPanel>(m_fixture->engine());
            m_panel->resize(480, 1000);
            m_panel->show();
        }
        return m_panel.get();
    }
    QPlainTextEdit *view()
    {
        // The panel holds several plain text editors, so this one is found by its object name and
        // not by type alone.
        return panel()->findChild<QPlainTextEdit *>(QStringLiteral("TranscriptView"));
    }
    QLabel *status() { return panel()->findChild<QLabel *>(QStringLiteral("TranscriptStatus")); }
};

void TestOutputPanelTranscript::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestOutputPanelTranscript::init()
{
    m_fixture = std::make_unique<EngineFixture>();
}

void TestOutputPanelTranscript::cleanup()
{
    // The panel goes first because it was built on the fixture's engine.
    m_panel.reset();
    m_fixture.reset();
}

void TestOutputPanelTranscript::partialAndFinalLines()
{
    const QString idle = QStringLiteral("Start detection to see live transcription");
    QCOMPARE(view()->toPlainText(), idle);
    QCOMPARE(status()->text(), QStringLiteral("TRANSCRIPT IDLE"));
    panel()->setTranscriptListening(true);
    QCOMPARE(status()->text(), QStringLiteral("TRANSCRIPT LIVE"));
    QVERIFY(status()->styleSheet().contains(QStringLiteral("#ff22c55e")));
    QCOMPARE(view()->toPlainText(), QStringLiteral("Listening…"));
    // Hints are set in 12 pixels and heard speech in 13, so the font size tells which of the two
    // the view is showing.
    QCOMPARE(view()->font().pixelSize(), 12);

    // A partial of nothing but spaces counts as nothing heard, so the hint stays.
    m_panel->appendTranscript(QStringLiteral("   "), false);
    QCOMPARE(view()->toPlainText(), QStringLiteral("Listening…"));
    // The spaces around the text are trimmed before it is shown.
    m_panel->appendTranscript(QStringLiteral(" turn with me to "), false);
    QCOMPARE(view()->toPlainText(), QStringLiteral("turn with me to"));
    QCOMPARE(view()->font().pixelSize(), 13);
    // A final line takes the place of the partial before it. If it were added below, the same
    // words would stand there twice.
    m_panel->appendTranscript(QStringLiteral("turn with me to Romans eight"), true);
    QCOMPARE(view()->toPlainText(), QStringLiteral("turn with me to Romans eight"));
    // A partial that follows a final line gets a line of its own, and the tag must appear as
    // typed.
    m_panel->appendTranscript(QStringLiteral("verse one <b>"), false);
    QCOMPARE(view()->toPlainText(), QStringLiteral("turn with me to Romans eight\nverse one <b>"));

    // Listening twice changes nothing; stopping clears what was heard.
    m_panel->setTranscriptListening(true);
    QCOMPARE(view()->toPlainText(), QStringLiteral("turn with me to Romans eight\nverse one <b>"));
    m_panel->setTranscriptListening(false);
    QCOMPARE(view()->toPlainText(), idle);
    QCOMPARE(view()->font().pixelSize(), 12);
    // Starting again shows the hint and not the earlier lines, so stopping really discarded them.
    m_panel->setTranscriptListening(true);
    QCOMPARE(view()->toPlainText(), QStringLiteral("Listening…"));
}

void TestOutputPanelTranscript::keepsTheLastTwoHundredLines()
{
    panel()->setTranscriptListening(true);
    for (int i = 1; i <= 201; ++i)
        m_panel->appendTranscript(QStringLiteral("line %1").arg(i), true);
    const QStringList lines = view()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 200);
    QCOMPARE(lines.first(), QStringLiteral("line 2"));
    QCOMPARE(lines.last(), QStringLiteral("line 201"));
}

void TestOutputPanelTranscript::followsTheBottomOnly()
{
    panel()->setTranscriptListening(true);
    for (int i = 1; i <= 80; ++i)
        m_panel->appendTranscript(QStringLiteral("line %1").arg(i), true);
    QScrollBar *bar = view()->verticalScrollBar();
    // Makes sure the text overflows the view; otherwise position 3, used below, would not be
    // clearly away from the bottom.
    QVERIFY(bar->maximum() > 10);
    QCOMPARE(bar->value(), bar->maximum());
    m_panel->appendTranscript(QStringLiteral("line 81"), true);
    QCOMPARE(bar->value(), bar->maximum());

    // Stands for an operator who has scrolled up to read. Neither a final nor a partial line may
    // then move the view.
    bar->setValue(3);
    m_panel->appendTranscript(QStringLiteral("line 82"), true);
    m_panel->appendTranscript(QStringLiteral("partial"), false);
    QCOMPARE(bar->value(), 3);
}

void TestOutputPanelTranscript::tabsAndReId()
{
    auto *reId = panel()->findChild<QToolButton *>(QStringLiteral("ReIdButton"));
    QVERIFY(reId && reId->isVisible());
    // The spy needs the live panel, which the panel() call above has already created.
    QSignalSpy requested(m_panel.get(), &OutputPanel::reIdRequested);
    reId->click();
    QCOMPARE(requested.size(), 1);

    auto *notes = m_panel->findChild<QPlainTextEdit *>(QStringLiteral("OperatorNotes"));
    auto *sermon = m_panel->findChild<QPlainTextEdit *>(QStringLiteral("SermonNotes"));
    // The second argument picks the lower tab: 2 opens the operator notes here and 0 opens the
    // transcript at the end.
    m_panel->openInspector(-1, 2);
    QVERIFY(notes->isVisible());
    QVERIFY(!reId->isVisible());
    m_panel->showMacrosWithSermon();
    QVERIFY(sermon->isVisible());
    // openTab() does not count the same tabs as that second argument: it is 2 while the sermon
    // notes are on show, whereas 2 above opened the operator notes.
    QCOMPARE(m_panel->openTab(), 2);
    QVERIFY(!reId->isVisible());
    m_panel->openInspector(-1, 0);
    QVERIFY(view()->isVisible());
    QVERIFY(reId->isVisible());
}

void TestOutputPanelTranscript::sermonTabFollowsTheUsageMode()
{
    // Stored before the panel is created, so the tab takes its name from the mode while it is
    // being built.
    QSettings().setValue(usageModeSettingKey(), usageModeKey(UsageMode::Events));
    auto *tab = panel()->findChild<QToolButton *>(QStringLiteral("ModeSermonTab"));
    QVERIFY(tab);
    QCOMPARE(tab->text(), QStringLiteral("TALK"));
}

void TestOutputPanelTranscript::notesAreStoredAndFollowedWithoutWriteBack()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // Set before the panel exists, so the editor must fill itself from the engine when it is
    // built.
    engine->runningOrder().setSermonNotes(QStringLiteral("Romans 8 outline"));
    auto *notes = panel()->findChild<QPlainTextEdit *>(QStringLiteral("OperatorNotes"));
    auto *sermon = m_panel->findChild<QPlainTextEdit *>(QStringLiteral("SermonNotes"));
    QCOMPARE(sermon->toPlainText(), QStringLiteral("Romans 8 outline"));
    QCOMPARE(notes->placeholderText(),
             QStringLiteral(
                     "Operator scratchpad — pre-service reminders, cue tweaks, audio notes…"));

    // Each keystroke is stored at once, in the library database.
    m_panel->openInspector(-1, 2);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Mic 3"));
    // Read straight after typing, with no save call and no wait in between.
    QCOMPARE(engine->runningOrder().presentation().operatorNotes, QStringLiteral("Mic 3"));
    RevozoruvEngine *reopened = nullptr;
    // The panel must not outlive the engine it was built on, so it is destroyed before the fixture
    // reopens. From here on the test uses the pointer that reopen() returns.
    m_panel.reset();
    reopened = m_fixture->reopen();
    QCOMPARE(reopened->runningOrder().presentation().operatorNotes, QStringLiteral("Mic 3"));
    QCOMPARE(reopened->runningOrder().presentation().sermonNotes, QStringLiteral("Romans 8 outline"));

    // A change made elsewhere shows here and is not written back.
    notes = panel()->findChild<QPlainTextEdit *>(QStringLiteral("OperatorNotes"));
    // The editors found earlier died with the first panel, so both are looked up again in the new
    // one.
    sermon = m_panel->findChild<QPlainTextEdit *>(QStringLiteral("SermonNotes"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("Mic 3"));
    QSignalSpy changed(&reopened->runningOrder(), &RunningOrderModel::notesChanged);
    reopened->runningOrder().setSermonNotes(QStringLiteral("From the preaching manager"));
    QCOMPARE(sermon->toPlainText(), QStringLiteral("From the preaching manager"));
    // The single signal comes from setSermonNotes itself; another would mean that the panel had
    // stored the text again.
    QCOMPARE(changed.size(), 1);

    // An equal text from the engine leaves the cursor where it is.
    QTextCursor cursor = notes->textCursor();
    // Position 2 lies inside "Mic 3". Setting the text again would send the cursor back to the
    // start, so a needless refresh shows up as 0.
    cursor.setPosition(2);
    notes->setTextCursor(cursor);
    Q_EMIT reopened->runningOrder().notesChanged();
    QCOMPARE(notes->textCursor().position(), 2);
}

QTEST_MAIN(TestOutputPanelTranscript)
#include "tst_outputpaneltranscript.moc"
