/*
 * Checks the dialog that pushes a short message to the audience, the stage or all screens and
 * keeps a shelf of recent messages. Most tests push through a dialog and then look in two places:
 * the engine's overlays for what is on screen, and quickScreenRecents() for the stored shelf. The
 * shelf lives in QSettings and outlasts each dialog, so init clears the settings and builds a new
 * engine for every test. Dialogs are shown only where visibility or key presses matter; elsewhere
 * their buttons are clicked unseen.
 */
#include "editors/quickscreensdialog.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Every route segment has the same object name, so the label decides. qFatal ends the program when
// none matches, so callers never receive null.
QToolButton *routeButton(QDialog &dialog, const QString &text)
{
    for (QToolButton *button : dialog.findChildren<QToolButton *>(QStringLiteral("SegBtn"))) {
        if (button->text() == text)
            return button;
    }
    qFatal("no route button");
}

// Rows are read from top to bottom, so the result can be compared directly with the stored order.
QStringList shelfRows(QDialog &dialog)
{
    QStringList rows;
    auto *list = part<QListWidget>(dialog, "quickScreenRecents");
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// Opens a dialog, types the message and pushes it.
void pushMessage(RevozoruvEngine *engine, const QString &message, const QString &route = {})
{
    QuickScreensDialog dialog(engine, nullptr);
    // Without a route the dialog keeps the one it starts with.
    if (!route.isEmpty())
        routeButton(dialog, route)->click();
    part<QPlainTextEdit>(dialog, "quickScreenText")->setPlainText(message);
    part<QPushButton>(dialog, "quickScreenPush")->click();
    // A failed comparison returns from this helper only; it is recorded, but the calling test runs
    // on.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

} // namespace

class TstQuickScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void targetByRoute_data();
    void targetByRoute();
    void shelfKeepsTwelveDistinctMessages();
    void twoLinesShowAsOneRowAndComeBack();
    void blankMessageCannotBePushed();
    void nullEngineStillRecords();
    void clearScreenAndClearShelf();
    void singleStringSettingReadsAsList();

private:
    std::unique_ptr<EngineFixture> m_engine;
};

void TstQuickScreens::init()
{
    m_engine = std::make_unique<EngineFixture>();
    // Removes the shelf a previous test stored, which would otherwise show up in this one's counts
    // and order.
    QSettings().clear();
}

void TstQuickScreens::cleanup()
{
    m_engine.reset();
}

// The mode column is the overlay's mode as a plain number, compared after a cast in targetByRoute.
void TstQuickScreens::targetByRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("audience") << u"Audience"_qs << 2 << u"Push to audience"_qs;
    QTest::newRow("stage") << u"Stage"_qs << 1 << u"Push to stage"_qs;
    QTest::newRow("all") << u"All"_qs << 0 << u"Push to all screens"_qs;
}

void TstQuickScreens::targetByRoute()
{
    QFETCH(QString, route);
    QFETCH(int, mode);
    QFETCH(QString, buttonText);
    QuickScreensDialog dialog(m_engine->engine(), nullptr);
    routeButton(dialog, route)->click();
    auto *push = part<QPushButton>(dialog, "quickScreenPush");
    QCOMPARE(push->text(), buttonText);
    // Blanks and line breaks around the message are removed before it is shown, so the overlay
    // holds just "Welcome!".
    part<QPlainTextEdit>(dialog, "quickScreenText")->setPlainText(u"  Welcome!\n"_qs);
    push->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The parentheses reach through the unique_ptr to the fixture, whose own arrow operator leads
    // to the engine.
    QVERIFY((*m_engine)->overlays().quickScreenActive());
    QCOMPARE((*m_engine)->overlays().quickScreenMessage(), u"Welcome!"_qs);
    QCOMPARE(int((*m_engine)->overlays().quickScreenMode()), mode);
}

void TstQuickScreens::shelfKeepsTwelveDistinctMessages()
{
    // One more than the shelf holds: "Message 1" falls off the end, which leaves 13 at the front
    // and 2 at the back.
    for (int i = 1; i <= 13; ++i)
        pushMessage(m_engine->engine(), QStringLiteral("Message %1").arg(i));
    QStringList recents = quickScreenRecents();
    QCOMPARE(recents.size(), 12);
    QCOMPARE(recents.first(), u"Message 13"_qs);
    QCOMPARE(recents.last(), u"Message 2"_qs);

    // A repeat moves to the front; a message differing only in case is its own entry.
    pushMessage(m_engine->engine(), u"Message 5"_qs);
    pushMessage(m_engine->engine(), u"message 5"_qs);
    recents = quickScreenRecents();
    // Repeating "Message 5" only moves it, so the count stays at twelve. "message 5" is new and
    // pushes out "Message 2", the oldest.
    QCOMPARE(recents.size(), 12);
    QCOMPARE(recents.mid(0, 2), QStringList({u"message 5"_qs, u"Message 5"_qs}));
    QCOMPARE(recents.count(u"Message 5"_qs), 1);

    // A newly built dialog must list the stored shelf in the same order.
    QuickScreensDialog dialog(m_engine->engine(), nullptr);
    QCOMPARE(shelfRows(dialog), recents);
}

void TstQuickScreens::twoLinesShowAsOneRowAndComeBack()
{
    pushMessage(m_engine->engine(), u"Parking lot\nis full"_qs);
    pushMessage(m_engine->engine(), u"Doors \u00b7 open"_qs);
    QuickScreensDialog dialog(m_engine->engine(), nullptr);
    // The newer message comes first, and a line break appears in the row as a middle dot between
    // spaces.
    QCOMPARE(shelfRows(dialog),
             QStringList({u"Doors \u00b7 open"_qs, u"Parking lot \u00b7 is full"_qs}));
    auto *list = part<QListWidget>(dialog, "quickScreenRecents");
    auto *editor = part<QPlainTextEdit>(dialog, "quickScreenText");
    // The signal is emitted directly, as the dialog isn't shown and has no row on screen to click.
    Q_EMIT list->itemClicked(list->item(1));
    QCOMPARE(editor->toPlainText(), u"Parking lot\nis full"_qs);
    QVERIFY(part<QPushButton>(dialog, "quickScreenPush")->isEnabled());
    Q_EMIT list->itemClicked(list->item(0));
    // The dot is read back as a line break even when it was typed, so this one-line message
    // returns as two lines.
    QCOMPARE(editor->toPlainText(), u"Doors\nopen"_qs);
}

void TstQuickScreens::blankMessageCannotBePushed()
{
    QuickScreensDialog dialog(m_engine->engine(), nullptr);
    dialog.show();
    // The key presses below are meant for an active window, so the test waits until the dialog is
    // one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *editor = part<QPlainTextEdit>(dialog, "quickScreenText");
    auto *push = part<QPushButton>(dialog, "quickScreenPush");
    editor->setPlainText(u"  \n\t \n"_qs);
    QVERIFY(!push->isEnabled());
    // The shortcut must respect the same rule as the disabled button: no push, no shelf entry, and
    // the dialog stays open.
    QTest::keyClick(&dialog, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());
    QVERIFY(!(*m_engine)->overlays().quickScreenActive());
    QVERIFY(quickScreenRecents().isEmpty());

    editor->setPlainText(u"Offering now"_qs);
    QVERIFY(push->isEnabled());
    // Enter on the keypad is a different key from Return and carries its own modifier, so it is
    // tried separately.
    QTest::keyClick(&dialog, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QVERIFY(!dialog.isVisible());
    QCOMPARE((*m_engine)->overlays().quickScreenMessage(), u"Offering now"_qs);
}

void TstQuickScreens::nullEngineStillRecords()
{
    // With no engine there is no screen to reach, yet the dialog accepts the message and puts it
    // on the shelf.
    pushMessage(nullptr, u"No engine"_qs);
    QCOMPARE(quickScreenRecents(), QStringList({u"No engine"_qs}));
    QuickScreensDialog dialog(nullptr, nullptr);
    part<QPushButton>(dialog, "quickScreenClearScreen")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstQuickScreens::clearScreenAndClearShelf()
{
    pushMessage(m_engine->engine(), u"Up now"_qs);
    QVERIFY((*m_engine)->overlays().quickScreenActive());

    QuickScreensDialog dialog(m_engine->engine(), nullptr);
    dialog.show();
    auto *hint = part<QLabel>(dialog, "quickScreenEmptyHint");
    auto *list = part<QListWidget>(dialog, "quickScreenRecents");
    auto *clearShelf = part<QPushButton>(dialog, "quickScreenClearShelf");
    QVERIFY(!hint->isVisible());
    QVERIFY(list->isVisible());
    clearShelf->click();
    // Clearing the shelf keeps the dialog open and swaps the list for the hint; clearing the
    // screen closes it.
    QVERIFY(dialog.isVisible());
    QVERIFY(hint->isVisible());
    QVERIFY(!list->isVisible());
    QVERIFY(!clearShelf->isVisible());
    // The setting is removed altogether, not stored as an empty list.
    QVERIFY(!QSettings().contains(u"quickScreens/recents"_qs));

    part<QPushButton>(dialog, "quickScreenClearScreen")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The message came from an earlier dialog, so clearing acts on the engine's state and not on
    // what this dialog pushed.
    QVERIFY(!(*m_engine)->overlays().quickScreenActive());

    // Nothing is up: the dialog still closes.
    QuickScreensDialog again(m_engine->engine(), nullptr);
    again.show();
    part<QPushButton>(again, "quickScreenClearScreen")->click();
    // A new dialog's result already equals Rejected, so closing is proved by visibility here.
    QVERIFY(!again.isVisible());
}

void TstQuickScreens::singleStringSettingReadsAsList()
{
    {
        QSettings settings;
        // QSettings writes a list of one entry to an INI file as a bare string, so a shelf with a
        // single message can come back in this form.
        settings.setValue(u"quickScreens/recents"_qs, u"Only one"_qs);
    }
    QCOMPARE(quickScreenRecents(), QStringList({u"Only one"_qs}));
    pushMessage(m_engine->engine(), u"Second"_qs);
    // The older entry survives the next push, so the bare string is extended and not overwritten.
    QCOMPARE(quickScreenRecents(), QStringList({u"Second"_qs, u"Only one"_qs}));
}

QTEST_MAIN(TstQuickScreens)
#include "tst_quickscreens.moc"
