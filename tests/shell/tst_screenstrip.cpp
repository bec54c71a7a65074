/*
 * Checks how the word, tag, dot and text of each output chip follow from the screen model, the
 * blanking state and the connected displays. Two of the tests pass a StripInputs built by show()
 * to screenStripChips(); its callbacks and display list take the place of hardware, so no window
 * is needed. The last test puts a model into a real ShellWindow, emits the change signal and
 * checks that the strip fills, empties and hides. Chips are compared by position, so the order of
 * the outputs in show() matters to the expected lists.
 */
#include "engine/revozoruvengine.h"
#include "shell/screenstatusstrip.h"
#include "shell/shellwindow.h"
#include "support/temphome.h"

#include <QSettings>
#include <QtTest>

using namespace qiv;

// Lets the struct be a column type for addColumn() and QFETCH. The macro has to stand at global
// scope, hence the qualified name.
Q_DECLARE_METATYPE(qiv::StripBlankState)

namespace {

// The name is built from the id, so "hall" becomes "hall out", which the expected chip lines and
// tooltips rely on.
Output output(const QString &id, OutputKind kind, bool enabled = true)
{
    Output o;
    o.id = id;
    o.name = id + QStringLiteral(" out");
    o.kind = kind;
    o.enabled = enabled;
    return o;
}

// Outputs are tied to the screen by id alone, so the ids given here must match those passed to
// output().
Screen screen(const QString &id, ScreenRole role, const QStringList &outputs)
{
    Screen s;
    s.id = id;
    s.role = role;
    for (const QString &o : outputs)
        s.outputAssignments.append(OutputAssignment{o, {}});
    return s;
}

// An audience display "hall", a stage display "wedge", an NDI feed, an unassigned display.
StripInputs show(StripBlankState blank, bool ndiSending, bool hallConnected, bool stageEnabled)
{
    StripInputs in;
    in.model.outputs = {output(QStringLiteral("hall"), OutputKind::hdmi),
                        output(QStringLiteral("wedge"), OutputKind::hdmi, stageEnabled),
                        output(QStringLiteral("feed"), OutputKind::ndi),
                        output(QStringLiteral("spare"), OutputKind::hdmi)};
    // The spare output gets an empty display setting below, so it can only be matched by its
    // number, through the "2" in the connected list. No screen uses it, which is why no blank
    // reaches it and its word is "live" in every row.
    in.model.outputs[3].displayID = 2;
    in.model.screens = {screen(QStringLiteral("a"), ScreenRole::audience,
                               {QStringLiteral("hall"), QStringLiteral("feed")}),
                        screen(QStringLiteral("s"), ScreenRole::stage, {QStringLiteral("wedge")})};
    in.blank = blank;
    // The flag is captured by value because the callback outlives this function inside the
    // returned struct. It can report sending only for an NDI output.
    in.feedSending = [ndiSending](int kind, const QString &) {
        return kind == int(OutputKind::ndi) && ndiSending;
    };
    in.displaySetting = [](const QString &id) {
        return id == QStringLiteral("hall") ? QStringLiteral("HDMI-1")
               : id == QStringLiteral("wedge") ? QStringLiteral("HDMI-2")
                                               : QString();
    };
    // HDMI-2 is present in every case, so the wedge never lacks a display; only the hall's HDMI-1
    // comes and goes.
    in.connectedDisplays = {QStringLiteral("HDMI-2"), QStringLiteral("2")};
    if (hallConnected)
        in.connectedDisplays << QStringLiteral("HDMI-1");
    return in;
}

} // namespace

class TestScreenStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void states_data()
    {
        QTest::addColumn<StripBlankState>("blank");
        QTest::addColumn<bool>("ndiSending");
        QTest::addColumn<bool>("hallConnected");
        QTest::addColumn<bool>("stageEnabled");
        QTest::addColumn<QStringList>("words"); // hall, wedge, feed, spare

        // The default state has neither a blank nor a quick screen.
        const StripBlankState none;
        QTest::newRow("all live") << none << true << true << true
                                  << QStringList{"live", "live", "live", "live"};
        // An NDI feed that is not sending gets the same word as a missing display.
        QTest::newRow("hall display gone, feed stopped")
                << none << false << false << true
                << QStringList{"no display", "live", "no display", "live"};
        QTest::newRow("stage switched off") << none << true << true << false
                                            << QStringList{"live", "disabled", "live", "live"};
        // The first pair of values is the blank and its target: 0 reaches both screens, 1 the
        // audience, 2 the stage. The feed belongs to the audience screen, so it is blanked
        // together with the hall.
        QTest::newRow("blank everywhere") << StripBlankState{true, 0, false, 0} << true << true
                                          << true
                                          << QStringList{"blanked", "blanked", "blanked", "live"};
        QTest::newRow("blank audience only") << StripBlankState{true, 1, false, 0} << true << true
                                             << true
                                             << QStringList{"blanked", "live", "blanked", "live"};
        QTest::newRow("blank stage only") << StripBlankState{true, 2, false, 0} << true << true
                                          << true
                                          << QStringList{"live", "blanked", "live", "live"};
        // The second pair is the quick screen and its target, numbered the other way round from
        // the blank: 2 is the audience and 1 the stage. Here the blank covers the audience and the
        // quick screen lifts it there, so everything is live.
        QTest::newRow("audience quick screen over an audience blank")
                << StripBlankState{true, 1, true, 2} << true << true << true
                << QStringList{"live", "live", "live", "live"};
        // The blank covers both screens and the quick screen lifts only the stage, so the wedge is
        // live while hall and feed stay blanked.
        QTest::newRow("stage quick screen over a blank")
                << StripBlankState{true, 0, true, 1} << true << true << true
                << QStringList{"blanked", "live", "blanked", "live"};
        QTest::newRow("disabled beats no display")
                << none << true << false << false
                << QStringList{"no display", "disabled", "live", "live"};
    }

    void states()
    {
        QFETCH(StripBlankState, blank);
        QFETCH(bool, ndiSending);
        QFETCH(bool, hallConnected);
        QFETCH(bool, stageEnabled);
        QStringList words;
        for (const OutputStripChip &chip :
             screenStripChips(show(blank, ndiSending, hallConnected, stageEnabled)))
            words << chip.word;
        // Compares the whole list with the row's column, so a missing, extra or misplaced chip
        // fails as well.
        QTEST(words, "words");
    }

    void chipsAndTags()
    {
        // With no blank, a stopped feed and the hall's display gone, chip 0 is "no display" and
        // chip 1 is "live", which the checks on dots and lines below use.
        StripInputs in = show({}, false, false, true);
        in.model.outputs.append(output(QStringLiteral("sdi"), OutputKind::sdi));
        in.model.outputs.append(output(QStringLiteral("sp"), OutputKind::spout));
        in.model.outputs.append(output(QStringLiteral("ph"), OutputKind::placeholder));
        // An empty name makes the chip line fall back to the tag, so the last chip reads "PLA — no
        // display".
        in.model.outputs.last().name.clear();
        const QList<OutputStripChip> chips = screenStripChips(in);
        QStringList tags;
        for (const OutputStripChip &chip : chips)
            tags << chip.tag;
        QCOMPARE(tags, QStringList({"HDM", "HDM", "NDI", "HDM", "SDI", "SPO", "PLA"}));
        // A missing display gets a faint white dot, alpha 38 of 255 or about 15 percent; a live
        // output gets a solid green one.
        QCOMPARE(chips[0].dot, QColor(255, 255, 255, 38));
        QCOMPARE(chips[0].chipToolTip, QStringLiteral("HDM — no display"));
        QCOMPARE(chips[0].line, QStringLiteral("hall out — no display"));
        QCOMPARE(chips[1].dot, QColor(0x22, 0xC5, 0x5E));
        QCOMPARE(chips[6].line, QStringLiteral("PLA — no display"));
    }

    // The window's strip follows the screen model and hides without outputs.
    void windowStrip()
    {
        // Declared before the window, so it is destroyed after it and the window never outlives
        // its home folder.
        test::TempHome home;
        home.keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        ShellWindow window;
        QWidget *strip = window.findChild<QWidget *>(QStringLiteral("OutHealthPill"));
        QVERIFY(strip);
        RevozoruvEngine *engine = window.engine();
        ScreenModel model;
        model.outputs = {output(QStringLiteral("feed"), OutputKind::ndi)};
        model.screens = {screen(QStringLiteral("a"), ScreenRole::audience, {QStringLiteral("feed")})};
        // The model is replaced through a reference and the test emits the signal itself. The
        // checks follow without running the event loop, so the strip has to update within the
        // signal.
        engine->lookModel().screenModel() = model;
        Q_EMIT engine->lookModel().screensChanged();
        QCOMPARE(strip->findChildren<QWidget *>(QStringLiteral("OutHealthChip")).size(), 1);
        QCOMPARE(strip->toolTip(), QStringLiteral("feed out — no display"));
        QVERIFY(!strip->isHidden());
        engine->lookModel().screenModel() = ScreenModel{};
        Q_EMIT engine->lookModel().screensChanged();
        // findChildren() still returns widgets that are only waiting for deleteLater(), so old
        // chips must be gone from the strip at once.
        QVERIFY(strip->findChildren<QWidget *>(QStringLiteral("OutHealthChip")).isEmpty());
        QVERIFY(strip->isHidden());
    }
};

QTEST_MAIN(TestScreenStrip)
#include "tst_screenstrip.moc"
