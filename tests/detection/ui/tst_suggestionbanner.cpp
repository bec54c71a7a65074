/*
 * Checks the banner that shows what detection suggests: its text, its age label, the menu of
 * earlier suggestions and when it hides. Nearly all tests go through Fixture, which puts the
 * banner in a shown window on a fake clock, then call setSuggestion() and read the labels back.
 * Ages are measured against kNow, where that clock starts, and advance() moves time on. The last
 * test connects the banner to a DetectionController and follows a suggestion there and a dismissal
 * back.
 */
#include "detection/controller/detectioncontroller.h"
#include "detection/ui/detectionsuggestionbanner.h"
#include "detection/ui/suggestionage.h"
#include "resources/builtinfonts.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace qiv;

namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// `ageSeconds` is counted back from kNow, so 88 stands for a suggestion made 88 seconds before the
// clock's start.
DetectionSuggestion offer(quint64 id, const QString &text, const QString &detail, qint64 ageSeconds)
{
    DetectionSuggestion s;
    s.id = id;
    s.text = text;
    s.detail = detail;
    s.time = kNow.addSecs(-ageSeconds);
    return s;
}

// A banner on an injected clock, inside a shown window as in the main window.
struct Fixture
{
    // The clock is set before any suggestion arrives, so no age is measured against real time. The
    // window has to be shown because isVisible() on the banner is true only when its window is
    // visible too.
    Fixture()
    {
        banner = new DetectionSuggestionBanner(&window);
        banner->setClock(clock);
        window.resize(700, 60);
        window.show();
    }

    QLabel *label(const char *name) const
    {
        return banner->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QToolButton *button(const char *name) const
    {
        return banner->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // The ages' refresh.
    bool refreshing() const { return clock.runningTimers() == 1; }

    // Members are destroyed in reverse order, so the window, which owns the banner as its child,
    // goes first and the clock last.
    test::FakeClock clock{kNow}; // outlives the banner
    QWidget window;
    DetectionSuggestionBanner *banner = nullptr;
};

} // namespace

class TestSuggestionBanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerBuiltInFonts();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    // Pins both sides of each limit. Below 5 s, or in the future, the text is "now"; seconds are
    // used up to 99; from 100 s on it is whole minutes, cut and not rounded: 100 / 60 = 1 and 150
    // / 60 = 2.
    void ageText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("future") << qint64(-30) << "now";
        QTest::newRow("4 s") << qint64(4) << "now";
        QTest::newRow("5 s") << qint64(5) << "5 s ago";
        QTest::newRow("99 s") << qint64(99) << "99 s ago";
        QTest::newRow("100 s") << qint64(100) << "1 min ago";
        QTest::newRow("150 s") << qint64(150) << "2 min ago";
    }

    void ageText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(suggestionAgeText(kNow.addSecs(-seconds), kNow), text);
        // An invalid time has no age and reads "now" as well.
        QCOMPARE(suggestionAgeText(QDateTime(), kNow), QStringLiteral("now"));
    }

    // The line is the title alone, or title and detail joined by a dash when there is a detail.
    // The last row checks that markup in a title is shown as typed.
    void texts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ageLabel");
        QTest::newRow("title only") << "Amazing Grace"
                                    << "" << qint64(3) << "Amazing Grace"
                                    << "now";
        QTest::newRow("with detail")
                << "John 3:16"
                << "heard: for god so loved" << qint64(45) << "John 3:16 — heard: for god so loved"
                << "45 s ago";
        QTest::newRow("markup stays text") << "<b>Holy</b>"
                                           << "" << qint64(0) << "<b>Holy</b>"
                                           << "now";
    }

    void texts()
    {
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(qint64, age);
        QFETCH(QString, line);
        QFETCH(QString, ageLabel);
        Fixture f;
        QVERIFY(f.banner->isHidden());
        f.banner->setSuggestion(true, offer(1, title, detail, age), {});
        QVERIFY(f.banner->isVisible());
        QCOMPARE(f.label("DetectionSuggestionText")->text(), line);
        QCOMPARE(f.label("DetectionSuggestionText")->textFormat(), Qt::PlainText);
        QCOMPARE(f.label("DetectionSuggestionAge")->text(), ageLabel);
        // The accessible name carries the title without the detail or the age.
        QCOMPARE(f.banner->accessibleName(), QStringLiteral("Detection suggests ") + title);
        QVERIFY(f.refreshing());
    }

    // The menu keeps the order of the list it is given and leaves out the current suggestion. Its
    // entries may be older than the 90 seconds after which the current one is hidden: the first is
    // 150 s old and reads "2 min ago".
    void earlierMenu()
    {
        Fixture f;
        f.banner->setSuggestion(true, offer(9, QStringLiteral("Now"), QString(), 0), {});
        QVERIFY(f.button("DetectionSuggestionEarlier")->isHidden());

        const QList<DetectionSuggestion> earlier{
                offer(3, QStringLiteral("First"), QString(), 150),
                offer(5, QStringLiteral("Second"), QStringLiteral("verse 2"), 45),
                offer(7, QStringLiteral("Third"), QString(), 2),
        };
        f.banner->setSuggestion(true, offer(9, QStringLiteral("Now"), QString(), 0), earlier);
        QToolButton *button = f.button("DetectionSuggestionEarlier");
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("3 earlier"));
        QStringList texts;
        for (QAction *action : button->menu()->actions())
            texts.append(action->text());
        QCOMPARE(texts, (QStringList{QStringLiteral("Take live: First (2 min ago)"),
                                     QStringLiteral("Take live: Second — verse 2 (45 s ago)"),
                                     QStringLiteral("Take live: Third (now)")}));

        QSignalSpy earlierTaken(f.banner, &DetectionSuggestionBanner::takeEarlierRequested);
        button->menu()->actions().at(1)->trigger();
        QCOMPARE(earlierTaken.count(), 1);
        // The signal carries the suggestion's id, 5, and not its position in the menu, 1.
        QCOMPARE(earlierTaken.at(0).at(0).value<quint64>(), quint64(5));
    }

    // Neither button hides the banner; each only emits its signal. The owner has to answer with
    // another setSuggestion() call, as the feed in fedByTheController() does.
    void takeAndDismissOnlyReport()
    {
        Fixture f;
        f.banner->setSuggestion(true, offer(1, QStringLiteral("Amazing Grace"), QString(), 0), {});
        QSignalSpy take(f.banner, &DetectionSuggestionBanner::takeRequested);
        QSignalSpy dismissed(f.banner, &DetectionSuggestionBanner::dismissed);
        QTest::mouseClick(f.button("DetectionSuggestionTake"), Qt::LeftButton);
        QTest::mouseClick(f.button("DetectionSuggestionDismiss"), Qt::LeftButton);
        QCOMPARE(take.count(), 1);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(f.banner->isVisible());
    }

    // Starts at an age of 88 s. One second later it is 89 and still shown; at 90 it hides and the
    // refresh stops. The label keeps its last text, since an age is not written on the refresh
    // that hides the banner.
    void hidesAfterNinetySeconds()
    {
        Fixture f;
        f.banner->setSuggestion(true, offer(1, QStringLiteral("Amazing Grace"), QString(), 88), {});
        f.clock.advance(1000);
        QCOMPARE(f.label("DetectionSuggestionAge")->text(), QStringLiteral("89 s ago"));
        QVERIFY(f.banner->isVisible());
        f.clock.advance(1000);
        QVERIFY(f.banner->isHidden());
        QVERIFY(!f.refreshing());
        QCOMPARE(f.label("DetectionSuggestionAge")->text(), QStringLiteral("89 s ago"));
    }

    // The age limit applies on arrival too: at 120 s the banner does not appear and no refresh is
    // started.
    void notShownWhenAlreadyStale()
    {
        Fixture f;
        f.banner->setSuggestion(true, offer(1, QStringLiteral("Old"), QString(), 120), {});
        QVERIFY(f.banner->isHidden());
        QVERIFY(!f.refreshing());
    }

    void invalidTimeNeverHides()
    {
        Fixture f;
        DetectionSuggestion s = offer(1, QStringLiteral("Amazing Grace"), QString(), 0);
        s.time = QDateTime();
        f.banner->setSuggestion(true, s, {});
        // setWallNow() moves the time of day on by an hour, and advance() then lets the refresh
        // run. With a valid time this would be far beyond 90 seconds; with none the suggestion
        // stays and reads "now".
        f.clock.setWallNow(kNow.addSecs(3600));
        f.clock.advance(1000);
        QVERIFY(f.banner->isVisible());
        QCOMPARE(f.label("DetectionSuggestionAge")->text(), QStringLiteral("now"));
    }

    void notShownHidesAtOnce()
    {
        Fixture f;
        const DetectionSuggestion s = offer(1, QStringLiteral("Amazing Grace"), QString(), 0);
        f.banner->setSuggestion(true, s, {});
        QVERIFY(f.banner->isVisible());
        // The same suggestion with `false` is enough to hide it, whatever its age.
        f.banner->setSuggestion(false, s, {});
        QVERIFY(f.banner->isHidden());
        QVERIFY(!f.refreshing());
    }

    // Wired as the main window wires it: the controller's suggestions reach the
    // banner, and taking or dismissing goes back to the controller.
    void fedByTheController()
    {
        test::EngineFixture fixture;
        // The controller and the banner run on separate fake clocks that both start at kNow, so a
        // suggestion stamped by the controller's clock has age zero for the banner.
        test::FakeClock clock(kNow);
        DetectionController controller(fixture.engine(), nullptr,
                                       [] { return std::make_unique<test::TestTranscriber>(); });
        controller.setClock(clock);
        Fixture f;
        // Passes on the controller's whole state at every change. The banner is shown only when
        // there is a current suggestion and the mode is not hold; otherwise a default suggestion
        // fills the argument and the flag hides it.
        const auto feed = [&] {
            const std::optional<DetectionSuggestion> current = controller.currentSuggestion();
            f.banner->setSuggestion(current && controller.followMode() != follow::hold,
                                    current.value_or(DetectionSuggestion()),
                                    controller.earlierSuggestions());
        };
        // The banner is the context object, so this connection ends with it. `f` is declared after
        // the controller and destroyed before it, so the feed cannot run on a banner that is gone.
        connect(&controller, &DetectionController::suggestionsChanged, f.banner, feed);
        connect(f.banner, &DetectionSuggestionBanner::dismissed, &controller,
                [&] { controller.dismissSuggestion({}); });

        controller.setFollowMode(follow::suggest);
        PendingSuggestion first;
        first.text = QStringLiteral("Amazing Grace");
        controller.gateMove(follow::takeSongOrOtherCue, first);
        PendingSuggestion second;
        second.text = QStringLiteral("How Great Thou Art");
        second.detail = QStringLiteral("verse 1");
        // The second suggestion becomes the current one and pushes the first into the earlier
        // list, hence "1 earlier" below.
        controller.gateMove(follow::takeSongOrOtherCue, second);

        QVERIFY(f.banner->isVisible());
        QCOMPARE(f.label("DetectionSuggestionText")->text(),
                 QStringLiteral("How Great Thou Art — verse 1"));
        QCOMPARE(f.button("DetectionSuggestionEarlier")->text(), QStringLiteral("1 earlier"));

        // The click goes from the banner's signal to dismissSuggestion(), and the controller's
        // change signal runs the feed, which hides the banner. The earlier suggestion does not
        // move up to take its place.
        QTest::mouseClick(f.button("DetectionSuggestionDismiss"), Qt::LeftButton);
        QVERIFY(!controller.currentSuggestion());
        QVERIFY(f.banner->isHidden());
    }
};

QTEST_MAIN(TestSuggestionBanner)
#include "tst_suggestionbanner.moc"
