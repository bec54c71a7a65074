// The launch prompt queue and pill on a test clock, the sheets the window opens, the usage-mode
// picker, and the window's notices for deck imports, songs heard online and verses taken live.

#include "editors/onboardingdialog.h"
#include "editors/usagemodepickerdialog.h"
#include "editors/whatsnewdialog.h"
#include "engine/revozoruvengine.h"
#include "prefs/telemetryconsentdialog.h"
#include "shell/launchpromptpill.h"
#include "shell/shellwindow.h"
#include "support/fakeclock.h"
#include "support/temphome.h"
#include "telemetry/telemetry.h"
#include "ui/toasthost.h"
#include "ui/usagemode.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace qiv;

// Registers the enum with Qt's meta-type system, which windowQueue() uses: its Kinds column
// carries a QList of this type through a QVariant.
Q_DECLARE_METATYPE(qiv::LaunchPrompt)

namespace {

using Kinds = QList<LaunchPrompt>;

// Closes every modal window that opens while it lives, noting its class.
class ModalCloser : public QObject
{
public:
    // A blocking dialog runs its own event loop, so this timer still fires while the caller waits
    // inside it. That lets a test open several sheets in a row from plain sequential calls. The
    // closer has to be created before the first call that may open a modal window.
    ModalCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // The name is read before close(), while the window surely still exists. It comes
                // with its namespace, as in qiv::OnboardingDialog, so expected lists have to spell
                // it that way.
                seen << QString::fromLatin1(modal->metaObject()->className());
                // For a dialog, close() counts as rejecting it, so a test using this class sees
                // what happens when the operator dismisses a sheet without answering.
                modal->close();
            }
        });
        m_timer.start();
    }
    // Class names in the order the windows were closed. Repeats are kept, so the size also tells
    // how many were seen.
    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace

// Qt Test runs the private slots as tests. Where a slot has a partner ending in _data, the partner
// fills a table first and the test runs once per row. init() and cleanup() surround every row, not
// just every function, so no row may count on settings left by an earlier one.
class TestLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A default-constructed QSettings finds its storage by these two names, so they are set
        // once, before any test reads or writes a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        // The home comes first, ahead of the settings write below and of any window a test builds.
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        // Keeps the windows built by the other tests from queueing sheets at start. Only
        // windowQueue() changes the variable, and it puts this value back.
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    // Runs after the test function has returned, so its local windows and dialogs are already
    // destroyed when the home goes away. It also runs after a failed check.
    void cleanup() { m_home.reset(); }

    // One entry per kind, stable by priority.
    void queueOrder()
    {
        LaunchPromptQueue queue;
        queue.add(LaunchPrompt::PrivacyChoice, 3, 0);
        queue.add(LaunchPrompt::Tour, 1, 0);
        queue.add(LaunchPrompt::WhatsNew, 1, 0);
        queue.add(LaunchPrompt::UsageModePick, 0, 0);
        queue.add(LaunchPrompt::Tour, 0, 0);
        // The repeated Tour leaves a single entry. Tour and WhatsNew both came in with priority 1
        // and keep the order they were added in, while PrivacyChoice, added first but with 3, goes
        // last: a lower number is served earlier.
        QCOMPARE(queue.kinds(), (Kinds{LaunchPrompt::UsageModePick, LaunchPrompt::Tour,
                                       LaunchPrompt::WhatsNew, LaunchPrompt::PrivacyChoice}));
    }

    void quietClock_data()
    {
        // Each step: ms since start, liveness (0 quiet, 1 on air, 2 listening, 3 live on the
        // audience output, 4 quiet with a key or click of the operator), modal open, and the
        // kind taken (-1 none).
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("live");
        QTest::addColumn<QList<bool>>("modal");
        QTest::addColumn<QList<int>>("taken");
        // The limit is inclusive: nothing at 9999, the first sheet at 10000. Tour follows at
        // 10001, so taking a sheet does not start a new ten-second wait.
        QTest::newRow("ten quiet seconds")
                << QList<int>{0, 9999, 10000, 10001} << QList<int>{0, 0, 0, 0}
                << QList<bool>{false, false, false, false} << QList<int>{-1, -1, 3, 0};
        // The ten seconds count from the first quiet step after listening, not from the listening
        // itself: 6000 + 10000 = 16000, so 15999 still gives nothing.
        QTest::newRow("listening restarts the clock")
                << QList<int>{0, 5000, 6000, 15999, 16000} << QList<int>{0, 2, 0, 0, 0}
                << QList<bool>{false, false, false, false, false} << QList<int>{-1, -1, -1, -1, 3};
        // Input counts from its own moment: the key at 9000 moves the opening to 19000, although
        // the next step is only at 18999.
        QTest::newRow("a key or click restarts the clock")
                << QList<int>{0, 9000, 18999, 19000} << QList<int>{0, 4, 0, 0}
                << QList<bool>{false, false, false, false} << QList<int>{-1, -1, -1, 3};
        // Going from on air to live output is no quiet gap. The first quiet step is 12000, hence
        // 22000.
        QTest::newRow("on air, then live output")
                << QList<int>{0, 11000, 12000, 22000} << QList<int>{1, 3, 0, 0}
                << QList<bool>{false, false, false, false} << QList<int>{-1, -1, -1, 3};
        // Ten seconds are full at 10000, but the modal window holds the sheet at 10000 and 11000.
        // At 11500 it opens at once, because the clock kept running from 0.
        QTest::newRow("a modal window holds but keeps the clock")
                << QList<int>{0, 10000, 11000, 11500} << QList<int>{0, 0, 0, 0}
                << QList<bool>{false, true, true, false} << QList<int>{-1, -1, -1, 3};
        // At 10000 the usage-mode sheet ranks first but is due only at 20000, so Tour with its
        // 2000 goes ahead of it.
        QTest::newRow("a sheet not yet due is passed over")
                << QList<int>{0, 10000, 19999, 20000} << QList<int>{0, 0, 0, 0}
                << QList<bool>{false, false, false, false} << QList<int>{-1, 0, -1, 3};
    }

    // The quiet clock with the usage-mode sheet due at 20 s and the tour at 2 s.
    void quietClock()
    {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, live);
        QFETCH(QList<bool>, modal);
        QFETCH(QList<int>, taken);
        LaunchPromptQueue queue;
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // The delay hangs on the row's name: only the row starting with these words gets 20000.
        // Renaming that row without changing this line would give it 2000 and alter what it tests.
        queue.add(LaunchPrompt::UsageModePick, 0,
                  row.startsWith(u"a sheet not yet due"_qs) ? 20000 : 2000);
        queue.add(LaunchPrompt::Tour, 1, 2000);
        for (qsizetype i = 0; i < times.size(); ++i) {
            // Built anew for each step, so no flag carries over. Codes 0 and 4 set none of the
            // three.
            LaunchLiveness liveness;
            liveness.onAir = live.at(i) == 1;
            liveness.listening = live.at(i) == 2;
            liveness.showingLive = live.at(i) == 3;
            if (live.at(i) == 4)
                queue.noteInput(times.at(i));
            // The queue learns the liveness of a step only through this call. Input is noted just
            // before it, so a key at the same millisecond already holds the sheet back.
            const std::optional<LaunchPrompt> due = queue.takeDue(times.at(i), liveness, modal.at(i));
            // An empty result becomes -1, which cannot be confused with Tour, whose value is 0.
            QCOMPARE(due ? int(*due) : -1, taken.at(i));
        }
    }

    // The pill's label, the quiet open, the click and the modal guard, on a test clock.
    void pill()
    {
        // Declared before the pill so that it is destroyed after it. The pill's callbacks capture
        // the locals by reference, so changing liveness or modal below takes effect without
        // telling the pill.
        test::FakeClock clock;
        bool modal = false;
        LaunchLiveness liveness;
        QList<LaunchPrompt> opened;
        LaunchPromptPill pill([&] { return liveness; }, [&] { return modal; },
                              [&](LaunchPrompt kind) { opened << kind; });
        pill.setClock(clock);
        // Its clock ticks only while a sheet waits.
        QVERIFY(pill.isHidden());
        QCOMPARE(clock.runningTimers(), 0);
        pill.enqueue(LaunchPrompt::PrivacyChoice, 3, 12000);
        QCOMPARE(clock.runningTimers(), 1);
        pill.enqueue(LaunchPrompt::UsageModePick, 0, 2000);
        pill.enqueue(LaunchPrompt::Tour, 1, 2000);
        QVERIFY(!pill.isHidden());
        // The label names the sheet that is next by priority, not the one added first, and the
        // suffix counts those waiting behind it: three queued gives +2. A lone sheet has no
        // suffix.
        QCOMPARE(pill.text(), u"USE QIV FOR  +2"_qs);

        // A modal window swallows the click.
        modal = true;
        // The click is dropped, not remembered: once the modal window is gone, nothing opens until
        // the next click.
        pill.click();
        QVERIFY(opened.isEmpty());
        modal = false;

        // A click opens the first sheet at once, due or not, live or not.
        liveness.onAir = true;
        pill.click();
        // The test clock still stands at 0 here, so the sheet's own 2 s delay has not passed and
        // the window is on air. Neither stops a click.
        QCOMPARE(opened, (Kinds{LaunchPrompt::UsageModePick}));
        QCOMPARE(pill.text(), u"TOUR  +1"_qs);
        liveness.onAir = false;

        // Eleven seconds cover the ten quiet ones Tour needs, with one to spare. They end short of
        // PrivacyChoice's 12000: adding 999 gives 11999 and still nothing, and one more
        // millisecond opens it. No further ten-second wait follows Tour.
        clock.advance(11'000);
        QCOMPARE(opened, (Kinds{LaunchPrompt::UsageModePick, LaunchPrompt::Tour}));
        QCOMPARE(pill.text(), u"PRIVACY CHOICE"_qs);
        // Its 12 s delay has not passed yet.
        clock.advance(999);
        QCOMPARE(opened.size(), 2);
        clock.advance(1);
        QCOMPARE(opened.size(), 3);
        QVERIFY(pill.isHidden());
        QCOMPARE(clock.runningTimers(), 0);
    }

    // Keys and clicks anywhere keep the sheet back, and it never opens by itself while the
    // focus is in a field typed in and nothing was clicked since.
    void typingKeepsTheSheetBack()
    {
        test::FakeClock clock;
        QList<LaunchPrompt> opened;
        QWidget window;
        auto *search = new QLineEdit(&window);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        button->move(0, 40);
        auto *label = new QLabel(QStringLiteral("Library"), &window);
        label->move(0, 120);
        // The pill is a local with a parent. Being declared after the window, it is destroyed
        // first and leaves the window's child list; the other way round the window would delete an
        // object living on the stack.
        LaunchPromptPill pill([] { return LaunchLiveness(); }, [] { return false; },
                              [&](LaunchPrompt kind) { opened << kind; }, &window);
        pill.move(0, 80);
        pill.setClock(clock);
        window.show();
        window.activateWindow();
        // Keyboard focus is reported only for the active window, so the focus checks below have to
        // wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        search->setFocus();
        QCOMPARE(QApplication::focusWidget(), search);
        pill.enqueue(LaunchPrompt::UsageModePick, 0, 2000);
        const auto secondsOf = [&](int seconds) { clock.advance(seconds * 1000); };

        secondsOf(9);
        // Splits 18 seconds into two stretches of 9, neither of which reaches the ten quiet
        // seconds.
        QTest::mouseClick(button, Qt::LeftButton);
        secondsOf(9);
        QVERIFY(opened.isEmpty());
        // The click may have moved the focus to the button, so it is put back before typing.
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("amazing"));
        // Three times the quiet span, so what holds the sheet back here is the typing focus and no
        // longer the clock.
        secondsOf(30);
        // Still in the field typed in: the pill waits for a click.
        QVERIFY(opened.isEmpty());
        QVERIFY(!pill.isHidden());
        // A click elsewhere ends the typing, though the focus stays in the field.
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), search);
        // The label click also restarts the clock: 9 seconds are too few, and 2 more make 11.
        secondsOf(9);
        QVERIFY(opened.isEmpty());
        secondsOf(2);
        QCOMPARE(opened, (Kinds{LaunchPrompt::UsageModePick}));
        QCOMPARE(search->text(), u"amazing"_qs);
    }

    void windowQueue_data()
    {
        // An invalid variant means the environment variable is unset, while one holding a string
        // means it is set, even to nothing.
        QTest::addColumn<QVariant>("noSheets");
        QTest::addColumn<bool>("seenOnboarding");
        QTest::addColumn<QString>("shownFor");
        QTest::addColumn<bool>("modeChosen");
        // 0 leaves the consent untouched; other values are cast to Telemetry::Consent.
        QTest::addColumn<int>("consent");
        QTest::addColumn<Kinds>("kinds");
        QTest::newRow("first start") << QVariant() << false << "" << false << 0
                                     << Kinds{LaunchPrompt::UsageModePick, LaunchPrompt::Tour,
                                              LaunchPrompt::PrivacyChoice};
        // An earlier version in shownFor brings WhatsNew; the row below with 3.0.0 does not. On a
        // first start the Tour is queued and WhatsNew is not.
        QTest::newRow("updated installation")
                << QVariant() << true << "2.9.0" << true << 1 << Kinds{LaunchPrompt::WhatsNew};
        QTest::newRow("nothing left") << QVariant() << true << "3.0.0" << true << 2 << Kinds{};
        QTest::newRow("switched off, even empty")
                << QVariant(QString()) << false << "" << false << 0 << Kinds{};
    }

    // What the window queues at start.
    void windowQueue()
    {
        QFETCH(QVariant, noSheets);
        QFETCH(bool, seenOnboarding);
        QFETCH(QString, shownFor);
        QFETCH(bool, modeChosen);
        QFETCH(int, consent);
        if (noSheets.isValid())
            qputenv("QIV_NO_LAUNCH_SHEETS", noSheets.toString().toUtf8());
        else
            qunsetenv("QIV_NO_LAUNCH_SHEETS");
        QSettings settings;
        settings.setValue(QStringLiteral("app/seenOnboarding"), seenOnboarding);
        settings.setValue(QStringLiteral("app/whatsNewShownFor"), shownFor);
        settings.setValue(QStringLiteral("v3/usageModeChosen"), modeChosen);
        if (consent)
            Telemetry::instance().setConsent(static_cast<Telemetry::Consent>(consent));
        // The window fills its queue while it is being built, so the environment, settings and
        // consent must all be in place before this line.
        ShellWindow window;
        QTEST(window.launchPill()->queue().kinds(), "kinds");
        QCOMPARE(window.launchPill()->isHidden(), window.launchPill()->queue().isEmpty());
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    // What each sheet writes and when it opens.
    void sheets()
    {
        ModalCloser closer;
        ShellWindow window;
        // QSettings objects for the same application share their values within a process, so this
        // one sees what the sheets write.
        QSettings settings;
        // The argument is the enum's integer value: 0 Tour, 1 WhatsNew, 2 PrivacyChoice, 3
        // UsageModePick. The tour also marks the news as shown, so a newcomer does not get
        // WhatsNew at the next start.
        window.openLaunchSheet(0);
        QVERIFY(settings.value(QStringLiteral("app/seenOnboarding")).toBool());
        QCOMPARE(settings.value(QStringLiteral("app/whatsNewShownFor")).toString(), u"3.0.0"_qs);
        // Sets the version back, so the check after the next sheet proves that WhatsNew writes it
        // by itself.
        settings.setValue(QStringLiteral("app/whatsNewShownFor"), QStringLiteral("2.0"));
        window.openLaunchSheet(1);
        QCOMPARE(settings.value(QStringLiteral("app/whatsNewShownFor")).toString(), u"3.0.0"_qs);
        window.openLaunchSheet(3);
        window.openLaunchSheet(2);
        QCOMPARE(closer.seen, (QStringList{u"qiv::OnboardingDialog"_qs, u"qiv::WhatsNewDialog"_qs,
                                           u"qiv::UsageModePickerDialog"_qs,
                                           u"qiv::TelemetryConsentDialog"_qs}));
        // Closing the picker chose nothing; once a mode and the consent are settled, the two
        // sheets no longer open.
        QVERIFY(usageModeChoicePending());
        UsageModeChoice::instance().choose(UsageMode::Events);
        Telemetry::instance().setConsent(Telemetry::Denied);
        window.openLaunchSheet(3);
        window.openLaunchSheet(2);
        // 7 matches no sheet and is ignored; the count stays at the four windows seen before.
        window.openLaunchSheet(7);
        QCOMPARE(closer.seen.size(), 4);
    }

    void pickerPreselection_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("intro");
        const QString fresh = u"QIV sets its words"_qs;
        const QString existing = u"QIV now runs events"_qs;
        // A stored mode is used only for an existing show: the same stage key checks card 3 there
        // but card 0 here. Unset and unknown keys also fall back to 0.
        QTest::newRow("new installation") << false << QVariant(u"stage"_qs) << 0 << fresh;
        QTest::newRow("existing show, stage") << true << QVariant(u"stage"_qs) << 3 << existing;
        QTest::newRow("existing show, unset") << true << QVariant() << 0 << existing;
        QTest::newRow("existing show, unknown key") << true << QVariant(u"opera"_qs) << 0
                                                    << existing;
    }

    void pickerPreselection()
    {
        QFETCH(bool, existing);
        QFETCH(QVariant, stored);
        QFETCH(QString, intro);
        // The unset row writes nothing and relies on the fresh settings of its own run.
        if (stored.isValid())
            QSettings().setValue(usageModeSettingKey(), stored);
        UsageModePickerDialog picker(existing, nullptr);
        QCOMPARE(picker.windowTitle(), u"What will you use QIV for?"_qs);
        auto *group = picker.findChild<QButtonGroup *>();
        QCOMPARE(group->buttons().size(), 5);
        QTEST(group->checkedId(), "checked");
        bool found = false;
        for (QLabel *label : picker.findChildren<QLabel *>())
            found = found || label->text().startsWith(intro);
        QVERIFY(found);
    }

    // A click on a card's text checks it and restyles its tick; Continue chooses.
    void pickerChooses()
    {
        UsageModePickerDialog picker(false, nullptr);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        auto *group = picker.findChild<QButtonGroup *>();
        QAbstractButton *stage = group->button(3);
        QLabel *tick = stage->findChild<QLabel *>(u"ModeTick"_qs);
        // Keeps the tick's picture before the click; the later comparison is by pixels.
        const QImage before = tick->pixmap().toImage();
        QLabel *name = nullptr;
        for (QLabel *label : stage->findChildren<QLabel *>())
            if (label->text() == ModeVocabulary::modeName(UsageMode::Stage))
                name = label;
        QVERIFY(name);
        QTest::mouseClick(stage, Qt::LeftButton, {}, name->geometry().center());
        QCOMPARE(group->checkedId(), 3);
        QVERIFY(tick->pixmap().toImage() != before);

        // Continue with Church left selected still records the choice.
        QTest::mouseClick(group->button(0), Qt::LeftButton);
        // The spy must exist before the click, since the choice is signalled while click() runs.
        QSignalSpy chosen(&UsageModeChoice::instance(), &UsageModeChoice::chosen);
        QPushButton *go = nullptr;
        for (QPushButton *b : picker.findChildren<QPushButton *>())
            if (b->text() == u"Continue"_qs)
                go = b;
        go->click();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(QSettings().value(usageModeSettingKey()).toString(), u"church"_qs);
        QVERIFY(QSettings().value(QStringLiteral("v3/usageModeChosen")).toBool());
    }

    void deckOutcomes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("outcome");
        // The offer to install LibreOffice is tracked in its own column and left out of the toasts
        // one.
        QTest::addColumn<bool>("withLibreOffice");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("offered");
        const QString filed = u"“Talk” is in the Library as a presentation."_qs;
        QTest::newRow("slides") << "talk.pptx" << 0 << false << QStringList{filed} << false;
        QTest::newRow("text only, no LibreOffice")
                << "talk.pptx" << 1 << false << QStringList{filed} << true;
        QTest::newRow("text only, LibreOffice failed")
                << "talk.pptx" << 1 << true
                << QStringList{u"LibreOffice conversion failed"_qs, filed} << false;
        // The upper-case suffix still counts as a PDF, and a PDF never leads to the offer, even
        // with no LibreOffice found. A .key file in the same position gets the offer and no other
        // toast.
        QTest::newRow("text-only PDF") << "talk.PDF" << 1 << false
                                       << QStringList{u"LibreOffice conversion failed"_qs, filed}
                                       << false;
        QTest::newRow("render failed, no LibreOffice") << "talk.key" << 2 << false << QStringList{}
                                                       << true;
        QTest::newRow("corrupt PDF")
                << "talk.pdf" << 2 << false
                << QStringList{u"Couldn't render Talk. The file may be corrupt or password-protected."_qs}
                << false;
    }

    // The three deck outcomes, with and without LibreOffice.
    void deckOutcomes()
    {
        QFETCH(QString, file);
        QFETCH(int, outcome);
        QFETCH(bool, withLibreOffice);
        QFETCH(bool, offered);
        // /bin/true stands in for an installed LibreOffice that converts nothing. In the other
        // rows PATH is emptied of real folders too, so a copy on the test machine cannot be found.
        qputenv("QIV_SOFFICE", withLibreOffice ? "/bin/true" : "/nonexistent/soffice");
        const QByteArray path = qgetenv("PATH");
        if (!withLibreOffice)
            qputenv("PATH", "/nonexistent");
        ModalCloser closer;
        {
            ShellWindow window;
            window.onDeckFiled(u"Talk"_qs, DeckImportOutcome(outcome), u"/decks/"_qs + file);
            // Lets the event loop run, so that a message box can appear and the 20 ms closer can
            // dismiss it.
            QTest::qWait(100);
            // The offer asks once per run, then comes as a toast.
            const QStringList toasts = window.toasts()->messages();
            if (offered)
                QVERIFY(closer.seen.contains(u"QMessageBox"_qs)
                        || toasts.first().startsWith(u"LibreOffice isn't installed"_qs));
            else
                QVERIFY(closer.seen.isEmpty());
            QStringList rest = toasts;
            rest.removeIf([](const QString &t) { return t.startsWith(u"LibreOffice isn't"_qs); });
            QTEST(rest, "toasts");
        }
        // The window is gone by the end of the inner block, so the real PATH returns only after
        // its last use.
        qputenv("PATH", path);
        qunsetenv("QIV_SOFFICE");
    }

    // A song heard online fills the song banner.
    void songHeardOnline()
    {
        ShellWindow window;
        window.onSongHeardOnline(u"Be Thou My Vision"_qs, QString());
        QWidget *banner = window.findChild<QWidget *>(u"SongSuggestionBanner"_qs);
        QVERIFY(banner);
        bool found = false;
        for (QLabel *label : banner->findChildren<QLabel *>())
            found = found
                    || label->text()
                               == u"Be Thou My Vision is in your Library — added to the plan, not taken live."_qs;
        QVERIFY(found);
    }

    // A verse suggestion goes live as a new cue each time; a verse the translation lacks does
    // nothing.
    void verseSuggestion()
    {
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        // Counts are compared with this start value, so cues already in the running order do not
        // matter.
        const qsizetype before = engine->runningOrder().cues().size();
        window.takeVerseSuggestionLive(u"John"_qs, 3, 16);
        window.takeVerseSuggestionLive(u"John"_qs, 3, 16);
        QCOMPARE(engine->runningOrder().cues().size(), before + 2);
        const Cue &cue = engine->runningOrder().cues().last();
        QVERIFY(cue.id.startsWith(u"bible-"_qs));
        // Six characters of prefix plus eight more that tell apart cues made from the same verse.
        QCOMPARE(cue.id.size(), 14);
        QCOMPARE(cue.title, u"John 3:16"_qs);
        QCOMPARE(cue.kind, CueKind::scripture);
        QCOMPARE(cue.slides.size(), 1);
        QVERIFY(cue.slides.first().lines.first().startsWith(u"16. For God so loved"_qs));
        QCOMPARE(cue.slides.first().translation, u"KJV"_qs);
        QVERIFY(!cue.slides.first().isLicensed);
        // The live position is the last cue, so the second call moved on to its own new cue and
        // did not return to the first.
        QCOMPARE(engine->live().cueIndex(), int(engine->runningOrder().cues().size()) - 1);
        QCOMPARE(window.statusBar()->currentMessage(), u"John 3:16 is live."_qs);

        // John 3 has no verse 99, so the cue count must stay at before + 2.
        window.takeVerseSuggestionLive(u"John"_qs, 3, 99);
        QCOMPARE(engine->runningOrder().cues().size(), before + 2);
    }

private:
    // Holds a home only between init() and cleanup(), a new one for each row.
    std::unique_ptr<test::TempHome> m_home;
};

// Supplies main() with an application object, which the widgets need. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
