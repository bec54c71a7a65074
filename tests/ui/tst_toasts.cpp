/*
 * Drives a ToastHost without real waiting: the tests of lifetimes, the four-toast limit and the
 * action button hand it a ManualClock's scheduler before the first show(), then fire the stored
 * callbacks or click buttons and read the messages back. The corner and LibreOffice tests keep the
 * host's own scheduler, since they look only at geometry and at where an offer appears. Closed
 * rows may outlive their toast until deferred deletes are flushed, so child lookups by object name
 * come after flushDeletes() when an earlier toast had the same child.
 */
#include "ui/toasthost.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace qiv;
using Kind = ToastHost::Kind;

namespace {

// Runs the toasts' timers by hand.
struct ManualClock
{
    struct Timer
    {
        int msec;
        std::function<void()> fire;
    };
    // Entries stay after firing, in the order of scheduling, so front() remains the first toast's
    // timer even when that toast is long gone.
    std::vector<Timer> timers;

    ToastHost::Scheduler scheduler()
    {
        // The function keeps a pointer to this clock, so the clock must stay where it is for as
        // long as the host shows toasts.
        return [this](int msec, std::function<void()> fire) {
            timers.push_back({msec, std::move(fire)});
        };
    }
};

// Without a counter the action has a label but an empty run, which is the case of a button that
// only closes its toast.
ToastAction plainAction(int *runs = nullptr)
{
    ToastAction action;
    action.label = QStringLiteral("Do");
    if (runs)
        action.run = [runs] { ++*runs; };
    return action;
}

void flushDeletes()
{
    // processEvents() does not deliver DeferredDelete events posted while no event loop runs, so
    // they are sent by type first. Until then findChild() can still return a closed row's button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestToasts : public QObject
{
    Q_OBJECT

private slots:
    void durations_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("action"); // 0 none, 1 plain, 2 auto-move undo, 3 assistant undo
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("msec");
        QTest::newRow("info") << 0 << 0 << 0.0 << 3500;
        QTest::newRow("success") << 1 << 0 << 0.0 << 3000;
        QTest::newRow("warning") << 2 << 0 << 0.0 << 5000;
        // A negative number of seconds means the same as 0: the kind's own time applies, here 6000
        // ms.
        QTest::newRow("error") << 3 << 0 << -1.0 << 6000;
        QTest::newRow("action") << 0 << 1 << 0.0 << 15000;
        QTest::newRow("auto-move undo") << 1 << 2 << 0.0 << 30000;
        QTest::newRow("assistant undo") << 1 << 3 << 0.0 << 30000;
        // 10.0 seconds become 10000 ms and beat the 30000 ms an auto-move undo would get.
        QTest::newRow("explicit wins") << 1 << 2 << 10.0 << 10000;
    }

    void durations()
    {
        QFETCH(int, kind);
        QFETCH(int, action);
        QFETCH(double, seconds);
        QFETCH(int, msec);
        QWidget window;
        ToastHost host(&window);
        ManualClock clock;
        host.setScheduler(clock.scheduler());
        std::optional<ToastAction> given;
        if (action) {
            given = plainAction();
            given->undoesAutoMove = action == 2;
            given->undoesAssistantInsert = action == 3;
        }
        host.show(Kind(kind), QStringLiteral("m"), given, seconds);
        QCOMPARE(int(clock.timers.size()), 1);
        QCOMPARE(clock.timers.front().msec, msec);
        QVERIFY(host.isShowing(QStringLiteral("m")));
        clock.timers.front().fire();
        QVERIFY(!host.isShowing(QStringLiteral("m")));
        // The window is never shown, so isVisible() would be false throughout; isHidden() tells
        // whether the host hid itself with its last toast.
        QVERIFY(host.isHidden());
    }

    void atMostFourNewestFirst()
    {
        QWidget window;
        window.resize(800, 600);
        ToastHost host(&window);
        ManualClock clock;
        host.setScheduler(clock.scheduler());
        ToastAction undo = plainAction();
        undo.undoesAutoMove = true;
        host.show(Kind::Success, QStringLiteral("moved"), undo);
        QVERIFY(host.hasAutoMoveUndoToast());
        for (const char *text : {"b", "c", "d"})
            host.show(Kind::Info, QString::fromLatin1(text));
        QCOMPARE(host.messages(), (QStringList{"d", "c", "b", "moved"}));
        host.show(Kind::Info, QStringLiteral("e"));
        // The fifth toast pushes out the oldest, even though that one is an undo with the longest
        // time.
        QCOMPARE(host.messages(), (QStringList{"e", "d", "c", "b"}));
        QVERIFY(!host.hasAutoMoveUndoToast());
        // The pushed-out toast's timer finds nothing.
        clock.timers.front().fire();
        QCOMPARE(host.messages().size(), 4);
        // Same message twice shows twice.
        host.show(Kind::Info, QStringLiteral("e"));
        QCOMPARE(host.messages().count(QStringLiteral("e")), 2);
        // Pushed-out rows may still await deletion, and findChildren() would count them along with
        // the four that remain.
        flushDeletes();
        QCOMPARE(host.findChildren<QFrame *>(QStringLiteral("ToastRow")).size(), 4);
    }

    void actionRunsOnceAndCloses()
    {
        QWidget window;
        ToastHost host(&window);
        ManualClock clock;
        host.setScheduler(clock.scheduler());
        int runs = 0;
        host.show(Kind::Warning, QStringLiteral("w"), plainAction(&runs));
        host.findChild<QPushButton *>(QStringLiteral("ToastAction"))->click();
        QCOMPARE(runs, 1);
        QVERIFY(!host.isShowing(QStringLiteral("w")));
        // The timer of a toast closed by its button still fires later; it must neither run the
        // action again nor fail.
        clock.timers.front().fire();
        QCOMPARE(runs, 1);
        flushDeletes();

        // Clicking must not call the empty run, which as an empty std::function would throw.
        host.show(Kind::Warning, QStringLiteral("empty"), plainAction());
        host.findChild<QPushButton *>(QStringLiteral("ToastAction"))->click();
        QVERIFY(!host.isShowing(QStringLiteral("empty")));
        flushDeletes();

        host.show(Kind::Info, QStringLiteral("x"));
        host.findChild<QToolButton *>(QStringLiteral("ToastClose"))->click();
        QVERIFY(host.messages().isEmpty());
    }

    void stackFollowsCorner()
    {
        QWidget window;
        window.resize(900, 700);
        ToastHost host(&window);
        window.show();
        host.show(Kind::Error, QStringLiteral("Something failed"));
        // right() is left + width - 1, hence the + 1: the stack ends at 876, 24 short of the
        // window's 900, and 32 above its bottom. As the window is shown, resize() delivers its
        // event at once and the new place can be checked without waiting.
        QCOMPARE(host.geometry().right() + 1, 900 - 24);
        QCOMPARE(host.geometry().bottom() + 1, 700 - 32);
        window.resize(1000, 800);
        QCOMPARE(host.geometry().right() + 1, 1000 - 24);
        QCOMPARE(host.geometry().bottom() + 1, 800 - 32);
        host.show(Kind::Success, QStringLiteral("Added"));
        ToastAction undo = plainAction();
        undo.label = QStringLiteral("Undo (Ctrl+Z)");
        host.show(Kind::Warning, QStringLiteral("A layer is hidden"), undo);
        QCoreApplication::processEvents();
        // A picture to look at; the result of save() is not checked, so a path that cannot be
        // written fails nothing.
        window.grab().save(QStringLiteral("/tmp/toasts.png"));
    }

    void libreOfficeOfferThenToast()
    {
        QWidget window;
        ToastHost host(&window);
        LibreOfficePrompt::offer(&window, &host, QStringLiteral("LibreOffice is needed"));
        // The question waits for the event loop; no toast the first time.
        QVERIFY(host.messages().isEmpty());
        bool asked = false;
        // Queued after the offer, so the box is already open when this looks through the top-level
        // windows. Rejecting it keeps the test from waiting for a user.
        QTimer::singleShot(0, &window, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    asked = box->text() == QStringLiteral("LibreOffice is needed");
                    box->reject();
                }
        });
        QTRY_VERIFY(asked);
        LibreOfficePrompt::offer(&window, &host, QStringLiteral("LibreOffice is needed"));
        QVERIFY(host.isShowing(QStringLiteral("LibreOffice is needed")));
        QCOMPARE(host.findChild<QPushButton *>(QStringLiteral("ToastAction"))->text(),
                 QStringLiteral("Download"));
        // Without a host there is nowhere to put a toast; the call only has to return.
        LibreOfficePrompt::offer(&window, nullptr, QStringLiteral("again"));
    }
};

QTEST_MAIN(TestToasts)
#include "tst_toasts.moc"
