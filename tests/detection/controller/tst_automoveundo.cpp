#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

class TestAutoMoveUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_songA = (*m_fixture)
                          ->runningOrder()
                          .append(test::textCue(QStringLiteral("Amazing Grace"), 4));
        m_songB = (*m_fixture)
                          ->runningOrder()
                          .append(test::textCue(QStringLiteral("How Great"), 4));
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_undo = std::make_unique<AutoMoveUndo>();
        m_undo->setClock(m_clock);
    }

    void cleanup()
    {
        m_undo.reset();
        m_fixture.reset();
    }

    void undoWindow_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("undone");
        QTest::newRow("just inside") << 29900 << true;
        QTest::newRow("at the end") << 30000 << false;
        QTest::newRow("long after") << 45000 << false;
    }

    void undoWindow()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, undone);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(0, 2);
        m_undo->record(m_songB, QStringLiteral("How Great"), true, engine);
        engine->live().goLive(1, 0);
        QCOMPARE(m_undo->undoLabel(),
                 QStringLiteral("Undo (Ctrl+Z) — back to Amazing Grace, slide 3"));

        QSignalSpy notices(m_undo.get(), &AutoMoveUndo::notice);
        QSignalSpy lines(m_undo.get(), &AutoMoveUndo::logLine);
        later(afterMs);
        QCOMPARE(m_undo->canUndo(), undone);
        QCOMPARE(m_undo->undo(), undone);
        if (undone) {
            QCOMPARE(engine->live().cueIndex(), 0);
            QCOMPARE(engine->live().slideIndex(), 2);
            QVERIFY(!m_undo->lastMove());
            QVERIFY(m_undo->isBlocked(m_songB));
            QCOMPARE(notices.value(0).value(0).toString(),
                     QStringLiteral("Back to Amazing Grace, slide 3. QIV won't take “How Great” "
                                    "again for 3 minutes."));
        } else {
            QCOMPARE(engine->live().cueIndex(), 1);
            QVERIFY(m_undo->lastMove());
            QVERIFY(!m_undo->isBlocked(m_songB));
            QCOMPARE(notices.count(), 0);
            QCOMPARE(lines.value(0).value(0).toString(),
                     QStringLiteral("auto-move: undo asked %1 s after taking How Great — too "
                                    "late (30 s)")
                             .arg(afterMs / 1000));
        }
    }

    void secondMoveReplacesFirst()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(0, 0);
        m_undo->record(m_songA, QStringLiteral("Amazing Grace"), true, engine);
        engine->live().goLive(0, 1);
        later(5000);
        m_undo->record(m_songB, QStringLiteral("How Great"), true, engine);
        engine->live().goLive(1, 0);
        QCOMPARE(m_undo->lastMove()->serial, qint64(2));
        QVERIFY(m_undo->undo());
        QCOMPARE(engine->live().cueIndex(), 0);
        QCOMPARE(engine->live().slideIndex(), 1);
        QVERIFY(!m_undo->undo());
    }

    // A move is forgotten 30 s after it was made; the next move's 30 s begin at that move.
    void forgottenAfterThirtySeconds()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QSignalSpy changed(m_undo.get(), &AutoMoveUndo::changed);
        m_undo->record(m_songA, QStringLiteral("Amazing Grace"), true, engine);
        m_clock.advance(10000);
        m_undo->record(m_songB, QStringLiteral("How Great"), true, engine);
        m_clock.advance(29999);
        QCOMPARE(m_undo->lastMove()->cueId, m_songB);
        QCOMPARE(changed.count(), 2);
        m_clock.advance(1);
        QVERIFY(!m_undo->lastMove());
        QCOMPARE(changed.count(), 3);
    }

    void nothingLiveBefore()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        m_undo->record(m_songA, QStringLiteral("Amazing Grace"), false, engine);
        engine->live().goLive(0, 0);
        QCOMPARE(m_undo->lastMove()->fromLabel, QStringLiteral("nothing on screen"));
        QSignalSpy notices(m_undo.get(), &AutoMoveUndo::notice);
        QVERIFY(m_undo->undo());
        QVERIFY(!engine->live().liveCue());
        QCOMPARE(notices.value(0).value(0).toString(),
                 QStringLiteral("Back to nothing on screen."));
        QVERIFY(!m_undo->isBlocked(m_songA));
    }

    void removedCueClearsInstead()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const QString extra
                = engine->runningOrder().append(test::textCue(QStringLiteral("Notices"), 1));
        engine->live().goLive(2, 0);
        m_undo->record(m_songA, QStringLiteral("Amazing Grace"), true, engine);
        engine->live().goLive(0, 0);
        engine->removeCue(extra);
        QVERIFY(m_undo->undo());
        QVERIFY(!engine->live().liveCue());
    }

    void operatorTakes_data()
    {
        QTest::addColumn<bool>("blockable");
        QTest::addColumn<int>("afterSeconds");
        QTest::addColumn<bool>("sameCue");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("song, another cue after 10 s") << true << 10 << false << true << false;
        QTest::newRow("song, another cue after 30 s") << true << 30 << false << false << false;
        QTest::newRow("scripture, another cue") << false << 10 << false << false << false;
        QTest::newRow("song, same cue again") << true << 10 << true << false << true;
    }

    void operatorTakes()
    {
        QFETCH(bool, blockable);
        QFETCH(int, afterSeconds);
        QFETCH(bool, sameCue);
        QFETCH(bool, blocked);
        QFETCH(bool, remembered);
        QList<bool> refusals;
        m_undo->setOnRefused(
                [&](const AutoMoveUndo::Move &, bool byUndo) { refusals.append(byUndo); });
        QSignalSpy notices(m_undo.get(), &AutoMoveUndo::notice);
        m_undo->record(m_songB, QStringLiteral("How Great"), blockable, m_fixture->engine());
        later(afterSeconds * 1000);
        m_undo->operatorTook(sameCue ? m_songB : m_songA);
        QCOMPARE(bool(m_undo->lastMove()), remembered);
        QCOMPARE(m_undo->isBlocked(m_songB), blocked);
        QCOMPARE(refusals, blocked ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(notices.count(), blocked ? 1 : 0);
        if (blocked)
            QCOMPARE(notices.value(0).value(0).toString(),
                     QStringLiteral("QIV won't take “How Great” again for 3 minutes."));
    }

    void blockExpires()
    {
        m_undo->block(m_songA);
        later(179999);
        QVERIFY(m_undo->isBlocked(m_songA));
        later(1);
        QVERIFY(!m_undo->isBlocked(m_songA));
        QVERIFY(!m_undo->blockedUntil().contains(m_songA));
    }

    void ctrlZ_data()
    {
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("takes");
        QTest::newRow("all clear") << true << true << false << false << false << true << true;
        QTest::newRow("nothing to undo")
                << false << true << false << false << false << true << false;
        QTest::newRow("no toast") << true << false << false << false << false << true << false;
        QTest::newRow("edit workspace") << true << true << true << false << false << true << false;
        QTest::newRow("dialog") << true << true << false << true << false << true << false;
        QTest::newRow("typing") << true << true << false << false << true << true << false;
        QTest::newRow("window inactive")
                << true << true << false << false << false << false << false;
    }

    void ctrlZ()
    {
        QFETCH(bool, canUndo);
        QFETCH(bool, toast);
        QFETCH(bool, edit);
        QFETCH(bool, dialog);
        QFETCH(bool, typing);
        QFETCH(bool, active);
        QFETCH(bool, takes);
        QCOMPARE(shouldUndoTakeCtrlZ(canUndo, toast, edit, dialog, typing, active), takes);
    }

    void ctrlZLeftAloneLogsOnlyWithAMove()
    {
        QSignalSpy lines(m_undo.get(), &AutoMoveUndo::logLine);
        m_undo->logCtrlZLeftAlone(true, false, false, true, true);
        QCOMPARE(lines.count(), 0);
        m_undo->record(m_songA, QStringLiteral("Amazing Grace"), true, m_fixture->engine());
        lines.clear();
        m_undo->logCtrlZLeftAlone(true, false, false, true, true);
        QCOMPARE(lines.value(0).value(0).toString(),
                 QStringLiteral("auto-move: Ctrl+Z left Amazing Grace alone — canUndo=true "
                                "toast=true editWorkspace=false dialog=false typing=true "
                                "activeWindow=true"));
    }

    // On the controller: its own move is recorded, the operator's next take forgets it.
    void controllerTellsOwnMovesFromOperatorTakes()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        DetectionController controller(engine, nullptr,
                                       [] { return std::make_unique<test::TestTranscriber>(); });
        controller.setClock(m_clock);
        AutoMoveUndo *undo = controller.autoMoveUndo();
        engine->live().goLive(0, 0);
        undo->record(m_songB, QStringLiteral("How Great"), true, engine);
        controller.moveLive(1, 0);
        QVERIFY(undo->canUndo());
        later(3000);
        engine->live().goLive(0, 1);
        QVERIFY(!undo->lastMove());
        QVERIFY(undo->isBlocked(m_songB));
    }

private:
    // Time passes on the wall alone: no timer fires.
    void later(qint64 ms) { m_clock.setWallNow(m_clock.wallNow().addMSecs(ms)); }

    test::FakeClock m_clock; // outlives the undo
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<AutoMoveUndo> m_undo;
    QString m_songA;
    QString m_songB;
};

QTEST_GUILESS_MAIN(TestAutoMoveUndo)
#include "tst_automoveundo.moc"
