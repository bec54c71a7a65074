// The top status bar: its composition, the venue pill and the NDI pill's
// colours, counts and tooltips for the outputs and feeds it is given.

#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "shell/shellwindow.h"
#include "shell/statuspill.h"
#include "support/englishplurals.h"
#include "support/temphome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

using namespace qiv;

namespace {

// Alpha runs to 255: white(51) is one fifth opaque, white(102) two fifths.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Walks the layout instead of searching children, so the labels come in layout order and can be
// picked by index: 0 is the dot, 1 the text and, in the NDI pill, 2 the count. Spacers have no
// widget, and the cast passes their null through.
QList<QLabel *> pillLabels(QWidget *pill)
{
    QList<QLabel *> labels;
    for (int i = 0; i < pill->layout()->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(pill->layout()->itemAt(i)->widget()))
            labels << label;
    }
    return labels;
}

Output ndiOutput(const QString &id, bool enabled)
{
    Output output;
    output.id = id;
    output.kind = OutputKind::ndi;
    output.enabled = enabled;
    return output;
}

} // namespace

class TestStatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ndiLook_data();
    void ndiLook();
    void composition();
    void venuePill();
    void venuePillInTheInterfaceLanguage();
    void ndiPillCountsEnabledOutputs();
    void recPillRecordsASermon();

private:
    // Made in init() and dropped in cleanup(), which QtTest runs around each test and each data
    // row.
    std::unique_ptr<test::TempHome> m_home;
};

void TestStatusBar::initTestCase()
{
    qiv::test::useEnglishPlurals();
    // A default QSettings takes its place from these two names, so they are set before init()
    // first writes one.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestStatusBar::init()
{
    // The home comes first, so that the window tests' settings and services are set up inside it.
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    // No update check or privacy sheet reaches out of a window test.
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestStatusBar::cleanup()
{
    // Dropped here and not left to the next init(), where make_unique would build the new home
    // while the old one still existed.
    m_home.reset();
}

void TestStatusBar::ndiLook_data()
{
    QTest::addColumn<bool>("runtime");
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("live");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("countShown");

    const QColor amber(0xF5, 0x9E, 0x0B);
    const QColor teal(0, 199, 199);
    // A missing runtime outranks the counts: even with 2 of 2 live the dot is faint, the tooltip
    // is about installing, and no number shows.
    QTest::newRow("no runtime, feeds counted")
            << false << 2 << 2 << white(51) << 0.4
            << "NDI SDK not installed. Click to see install instructions." << false;
    QTest::newRow("one of two sending")
            << true << 2 << 1 << amber << 0.95 << "1 of 2 NDI screens are sending." << true;
    // Amber stays because two screens are set up, but with none live the label fades from 0.95 to
    // 0.6 and the count is hidden.
    QTest::newRow("none of two sending")
            << true << 2 << 0 << amber << 0.6 << "0 of 2 NDI screens are sending." << false;
    QTest::newRow("ready, nothing set up")
            << true << 0 << 0 << white(102) << 0.6
            << "NDI ready — set a screen's destination to NDI in Screen Setup." << false;
    // Teal needs every configured screen to be live. The tooltip then gives a plain number, whose
    // singular and plural forms this row and the next cover.
    QTest::newRow("both sending") << true << 2 << 2 << teal << 0.95 << "2 screens on the network."
                                  << true;
    QTest::newRow("one sending") << true << 1 << 1 << teal << 0.95 << "1 screen on the network."
                                 << true;
}

void TestStatusBar::ndiLook()
{
    QFETCH(bool, runtime);
    QFETCH(int, configured);
    QFETCH(int, live);
    const NdiPillLook look = ndiPillLook(runtime, configured, live);
    QTEST(look.dotColour, "dot");
    QTEST(look.labelOpacity, "opacity");
    QTEST(look.toolTip, "toolTip");
    QTEST(look.countVisible, "countShown");
    // The text carries the live count even in rows where the label is hidden, such as "2" in the
    // first one.
    QCOMPARE(look.countText, QString::number(live));
}

void TestStatusBar::composition()
{
    ShellWindow window;
    QWidget *bar = window.findChild<QWidget *>(QStringLiteral("TopStatusBar"));
    QVERIFY(bar);
    QCOMPARE(bar->height(), 32);
    QStringList names;
    // Turns the layout into a list of names: the object name, or the label's text where there is
    // none, and "|" for a spacer. An unnamed widget in the bar must therefore be a QLabel.
    for (int i = 0; i < bar->layout()->count(); ++i) {
        if (QWidget *w = bar->layout()->itemAt(i)->widget())
            names << (w->objectName().isEmpty() ? qobject_cast<QLabel *>(w)->text()
                                                : w->objectName());
        else if (bar->layout()->itemAt(i)->spacerItem())
            names << QStringLiteral("|");
    }
    // The list is compared whole, so adding or moving a pill means changing it here too. Hidden
    // widgets keep their place in the layout and are listed as well.
    QCOMPARE(names, (QStringList{"●", "qiv", "|", "QIV Vavozarar", "|", "VenuePill", "NdiPill",
                                 "OutHealthPill", "ListenPill", "InputCheckWarning", "MatcherPill",
                                 "DetectionFollowControl", "OpMicPill", "RecPill"}));
    for (const char *name : {"VenuePill", "NdiPill", "ListenPill", "RecPill"}) {
        QWidget *pill = bar->findChild<QWidget *>(QString::fromLatin1(name));
        QCOMPARE(pill->height(), 18);
        QCOMPARE(pill->layout()->contentsMargins(), QMargins(6, 0, 6, 0));
    }
    // The window is never shown, so isVisible() would be false for everything in it. isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("MatcherPill"))->isHidden());
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("InputCheckWarning"))->isHidden());
}

void TestStatusBar::venuePill()
{
    ShellWindow window;
    QWidget *pill = window.findChild<QWidget *>(QStringLiteral("VenuePill"));
    QLabel *text = pillLabels(pill).at(1);
    QCOMPARE(text->text(), QStringLiteral("NO VENUE"));
    QCOMPARE(text->styleSheet(), pillTextStyle(white(102)));
    QCOMPARE(pill->toolTip(), QStringLiteral("Pick a venue (Ctrl+Shift+V)"));

    QString venue = QStringLiteral("Main Hall");
    // The window keeps a function, not a text, and asks it for the name. Setting the source
    // refreshes the pill at once; a later change of venue shows only after updateVenuePill(), as
    // the end of this test relies on.
    window.setVenueSource([&venue] { return venue; });
    QCOMPARE(text->text(), QStringLiteral("MAIN HALL"));
    // In #AARRGGBB form d9 is 217 of 255, so a chosen venue is white at about 85 percent, against
    // 40 percent for NO VENUE.
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#d9ffffff;background:transparent;"));
    QCOMPARE(pill->toolTip(), QStringLiteral("Venue: Main Hall — click to switch (Ctrl+Shift+V)"));
    venue.clear();
    window.updateVenuePill();
    QCOMPARE(text->text(), QStringLiteral("NO VENUE"));
}

// The pill's texts go through a helper of their file; with the real German catalogue they
// are looked up under the context the catalogue holds them in, and show in German.
void TestStatusBar::venuePillInTheInterfaceLanguage()
{
    test::useInterfaceLanguage("de");
    const VenuePillLook none = venuePillLook(QString());
    const VenuePillLook named = venuePillLook(QStringLiteral("Kapelle"));
    // English comes back before the first comparison. A failing one returns at once and would
    // leave German switched on for the tests that follow.
    test::useEnglishPlurals();
    QCOMPARE(none.text, QStringLiteral("KEIN ORT"));
    QCOMPARE(none.toolTip, QStringLiteral("Ort wählen (Ctrl+Shift+V)"));
    QVERIFY2(named.toolTip.startsWith(QStringLiteral("Ort: Kapelle")), qPrintable(named.toolTip));
}

void TestStatusBar::ndiPillCountsEnabledOutputs()
{
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    QWidget *pill = window.findChild<QWidget *>(QStringLiteral("NdiPill"));
    const QList<QLabel *> labels = pillLabels(pill);
    QLabel *dot = labels.at(0);
    QLabel *ndi = labels.at(1);
    QLabel *count = labels.at(2);
    // No runtime on this machine until the feeds hand theirs in.
    QCOMPARE(pill->toolTip(),
             QStringLiteral("NDI SDK not installed. Click to see install instructions."));
    QCOMPARE(ndi->styleSheet(),
             QStringLiteral("color:rgba(255,255,255,0.4);background:transparent;"));
    QVERIFY(count->isHidden());

    // Three outputs are set up but the third is disabled, so the tooltip below must say "1 of 2".
    // The list is changed without a signal; the pill picks it up when setNdiSources refreshes it.
    engine->lookModel().screenModel().outputs << ndiOutput(QStringLiteral("ndi-1"), true)
                                              << ndiOutput(QStringLiteral("ndi-2"), true)
                                              << ndiOutput(QStringLiteral("ndi-3"), false);
    int live = 1;
    window.setNdiSources([] { return true; }, [&live] { return live; });
    QCOMPARE(pill->toolTip(), QStringLiteral("1 of 2 NDI screens are sending."));
    QCOMPARE(count->text(), QStringLiteral("1"));
    QVERIFY(!count->isHidden());
    QCOMPARE(dot->styleSheet(),
             QStringLiteral("color:#fff59e0b;font-size:6px;background:transparent;"));

    // The engine's screens signal refreshes the pill.
    live = 2;
    // Raising live notifies nobody, so the signal is sent by hand. With 2 of 2 live the dot goes
    // from amber f59e0b to teal 00c7c7, which is 0, 199, 199.
    Q_EMIT engine->lookModel().screensChanged();
    QCOMPARE(pill->toolTip(), QStringLiteral("2 screens on the network."));
    QCOMPARE(dot->styleSheet(),
             QStringLiteral("color:#ff00c7c7;font-size:6px;background:transparent;"));
    QCOMPARE(ndi->styleSheet(),
             QStringLiteral("color:rgba(255,255,255,0.95);background:transparent;"));
}

void TestStatusBar::recPillRecordsASermon()
{
    // Written before the window is built, so that the pill's first tooltip already speaks of
    // transcript-only recording.
    QSettings().setValue(QStringLiteral("record/transcriptOnly"), true);
    ShellWindow window;
    QWidget *pill = window.findChild<QWidget *>(QStringLiteral("RecPill"));
    QLabel *text = pillLabels(pill).at(1);
    QCOMPARE(text->text(), QStringLiteral("REC"));
    QCOMPARE(pill->toolTip(), QStringLiteral("Start transcript-only recording. Right-click for options."));
    QTest::mouseClick(pill, Qt::LeftButton);
    // Compared without waiting: the click must switch the text before it returns, and the clock
    // then still stands at zero. The second click ends the recording and brings back REC.
    QCOMPARE(text->text(), QStringLiteral("00:00"));
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(text->text(), QStringLiteral("REC"));
    // This is the main window's own status bar with its passing messages, not the top bar that
    // holds the pills.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Recording saved — see Past Recordings."));
}

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
