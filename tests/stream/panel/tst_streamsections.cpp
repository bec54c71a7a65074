// The control page's holding screens and schedule sections on the real engine and a real
// control centre with its own clock, and the sidebar's page signs and holding buttons.

#include "stream/panel/streamholdingsection.h"
#include "stream/panel/streampagesigns.h"
#include "stream/panel/streampaneldialog.h"
#include "stream/panel/streamschedulesection.h"

#include "engine/revozoruvengine.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamschedule.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

template<typename T = QWidget>
T *child(QObject *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

QPushButton *screenButton(QWidget *section, int button)
{
    return child<QPushButton>(section, QStringLiteral("Holding_")
                                               + HoldingScreens::kindKey(
                                                       HoldingScreens::kinds.at(button)));
}

QStringList rowTexts(QWidget *list)
{
    QStringList texts;
    for (QWidget *row : list->findChildren<QWidget *>(QStringLiteral("StreamScheduleRow"),
                                                      Qt::FindDirectChildrenOnly)) {
        if (!row->isHidden()) {
            QStringList parts;
            for (QLabel *label : row->findChildren<QLabel *>())
                parts.append(label->text());
            texts.append(parts.join(QLatin1Char('|')));
        }
    }
    return texts;
}

StreamDestinationHealth status(int state, bool onBackup = false, int level = 0,
                               bool known = false, int reduced = 0)
{
    StreamDestinationHealth health;
    health.state = StreamDestinationState(state);
    health.onBackup = onBackup;
    health.healthLevel = StreamHealthLevel(level);
    health.healthKnown = known;
    health.reducedKbps = reduced;
    return health;
}

QString dots(QStringList colours)
{
    QString text;
    for (const QString &colour : colours)
        text += QStringLiteral("<span style='color:%1'>●</span>").arg(colour);
    return text;
}

QString span(const QString &colour, const QString &text)
{
    return QStringLiteral("<span style='color:%1'>%2</span>").arg(colour, text);
}

} // namespace

Q_DECLARE_METATYPE(qiv::PageSignInput)

class TestStreamSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    void cleanup()
    {
        m_stream.reset();
        m_fixture.reset();
    }

    // Words trimmed, the countdown's end fixed when the screen goes up, replace and take off.
    void holdingPutsUpReplacesAndTakesOff()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        StreamHoldingSection section(m_stream.get(), nullptr);
        child<QLineEdit>(&section, "HoldingText")->setText(QStringLiteral("  Doors open at ten  "));
        auto *countdown = child<QComboBox>(&section, "HoldingCountdown");
        countdown->setCurrentIndex(countdown->findData(5));
        child<QivSwitch>(&section, "HoldingOnRoom")->setChecked(true);
        QVERIFY(!engine->overlays().holdingScreen());

        const QDateTime before = QDateTime::currentDateTime();
        screenButton(&section, 0)->click();
        QVERIFY(engine->overlays().holdingScreen());
        HoldingScreen up = *engine->overlays().holdingScreen();
        QCOMPARE(up.kind, HoldingScreen::startingSoon);
        QCOMPARE(up.message, QStringLiteral("Doors open at ten"));
        QVERIFY(up.onRoom);
        QVERIFY(up.endsAt);
        QVERIFY(qAbs(before.secsTo(*up.endsAt) - 300) <= 1);
        QVERIFY(screenButton(&section, 0)->isChecked());
        QCOMPARE(screenButton(&section, 0)->toolTip(),
                 QStringLiteral("On the stream now. Click to take it off."));
        QVERIFY(!child<QPushButton>(&section, "HoldingOff")->isHidden());

        // Another countdown chosen afterwards changes nothing until a button is clicked.
        countdown->setCurrentIndex(0);
        QCOMPARE(engine->overlays().holdingScreen()->endsAt, up.endsAt);

        // Only spaces: the screen's own headline; Be right back replaces Starting soon.
        child<QLineEdit>(&section, "HoldingText")->setText(QStringLiteral("   "));
        screenButton(&section, 1)->click();
        QCOMPARE(engine->overlays().holdingScreen()->kind, HoldingScreen::beRightBack);
        QCOMPARE(engine->overlays().holdingScreen()->message, QString());
        QVERIFY(!engine->overlays().holdingScreen()->endsAt);
        QVERIFY(!screenButton(&section, 0)->isChecked());
        QVERIFY(screenButton(&section, 1)->isChecked());

        screenButton(&section, 1)->click();
        QVERIFY(!engine->overlays().holdingScreen());
        for (int kind = 0; kind < 3; ++kind)
            QVERIFY(!screenButton(&section, kind)->isChecked());
        QVERIFY(child<QPushButton>(&section, "HoldingOff")->isHidden());
    }

    // The room switch changes only onRoom; a screen put up elsewhere is mirrored, not written.
    void holdingRoomSwitchAndMirroring()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        StreamHoldingSection section(m_stream.get(), nullptr);
        HoldingScreen elsewhere;
        elsewhere.kind = HoldingScreen::ended;
        elsewhere.message = QStringLiteral("See you next week");
        elsewhere.endsAt = QDateTime::currentDateTime().addSecs(600);
        elsewhere.onRoom = true;
        QSignalSpy changed(&engine->overlays(), &OverlayModel::holdingScreenChanged);
        engine->overlays().setHoldingScreen(elsewhere);
        QCOMPARE(changed.count(), 1);
        QVERIFY(screenButton(&section, 2)->isChecked());
        QVERIFY(child<QivSwitch>(&section, "HoldingOnRoom")->isChecked());
        QCOMPARE(changed.count(), 1); // mirrored without writing back

        child<QivSwitch>(&section, "HoldingOnRoom")->setChecked(false);
        HoldingScreen expected = elsewhere;
        expected.onRoom = false;
        QCOMPARE(*engine->overlays().holdingScreen(), expected);

        child<QPushButton>(&section, "HoldingOff")->click();
        QVERIFY(!engine->overlays().holdingScreen());
    }

    void holdingWithoutEngine()
    {
        StreamHoldingSection section(nullptr, nullptr);
        screenButton(&section, 0)->click();
        QVERIFY(child<QPushButton>(&section, "HoldingOff")->isHidden());
    }

    void scheduleRolling_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<QDateTime>("stored");
        const QDateTime now(QDate(2026, 3, 4), QTime(10, 30));
        QTest::newRow("past today, once: tomorrow")
                << QDateTime(QDate(2026, 3, 4), QTime(9, 55)) << false
                << QDateTime(QDate(2026, 3, 5), QTime(9, 55));
        QTest::newRow("three days ago, weekly: same weekday")
                << QDateTime(QDate(2026, 3, 1), QTime(9, 55)) << true
                << QDateTime(QDate(2026, 3, 8), QTime(9, 55));
        QTest::newRow("ahead, seconds dropped")
                << QDateTime(QDate(2026, 3, 4), QTime(11, 15, 42, 300)) << false
                << QDateTime(QDate(2026, 3, 4), QTime(11, 15));
        QTest::newRow("now exactly moves on")
                << now << false << QDateTime(QDate(2026, 3, 5), QTime(10, 30));
    }
    void scheduleRolling()
    {
        QFETCH(QDateTime, picked);
        QFETCH(bool, weekly);
        QFETCH(QDateTime, stored);
        test::FakeClock clock(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
        StreamControlCenter centre(clock);
        StreamScheduleSection section(nullptr, &centre);
        QCOMPARE(child<QDateTimeEdit>(&section, "StreamScheduleAt")->dateTime(),
                 QDateTime(QDate(2026, 3, 5), QTime(9, 55)));
        child<QDateTimeEdit>(&section, "StreamScheduleAt")->setDateTime(picked);
        child<QivSwitch>(&section, "StreamScheduleWeekly")->setChecked(weekly);
        auto *what = child<QComboBox>(&section, "StreamScheduleWhat");
        what->setCurrentIndex(1);
        child<QPushButton>(&section, "StreamScheduleAdd")->click();
        QCOMPARE(centre.schedule().size(), 1);
        const StreamScheduleEntry entry = centre.schedule().first();
        QCOMPARE(entry.at, stored);
        QCOMPARE(entry.repeatsWeekly, weekly);
        QCOMPARE(entry.actions, (QList<StreamAction>{StreamAction::goLive,
                                                     StreamAction::startRecording}));
        centre.removeScheduleEntry(entry.id);
    }

    // Rows follow the schedule, stay put while the centre ticks, and the empty text returns.
    void scheduleRows()
    {
        QDateTime now(QDate(2026, 3, 4), QTime(10, 30));
        test::FakeClock clock(now);
        StreamControlCenter centre(clock);
        StreamScheduleSection section(nullptr, &centre);
        QWidget *list = child(&section, "StreamScheduleList");
        QLabel *empty = child<QLabel>(list, "StreamScheduleEmpty");
        QVERIFY(empty);
        QCOMPARE(empty->text(), QStringLiteral("Nothing scheduled."));
        emit centre.stateChanged();
        QCOMPARE(child<QLabel>(list, "StreamScheduleEmpty"), empty);

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        centre.addScheduleEntry(makeScheduleEntry(QDateTime(QDate(2026, 3, 8), QTime(9, 55)),
                                                  {StreamAction::goLive}, true));
        centre.addScheduleEntry(makeScheduleEntry(QDateTime(QDate(2026, 3, 5), QTime(12, 0)),
                                                  {StreamAction::endStream,
                                                   StreamAction::stopRecording},
                                                  false));
        QTest::qWait(0);
        const QStringList rows = rowTexts(list);
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows.at(0).startsWith(centre.schedule().at(0).whenText()), qPrintable(rows.at(0)));
        QVERIFY(rows.at(0).endsWith(QStringLiteral("|End stream · Stop recording")));
        QVERIFY(rows.at(1).contains(QStringLiteral(" · every week|Go live")));

        // A tick for a countdown keeps the very rows (and their switches) in place.
        QivSwitch *first = list->findChild<QivSwitch *>();
        emit centre.stateChanged();
        QCOMPARE(list->findChild<QivSwitch *>(), first);

        // Switching off keeps the row; the centre stores it.
        first->setChecked(false);
        QVERIFY(!centre.schedule().at(0).enabled);
        QTest::qWait(0);
        QCOMPARE(rowTexts(list).size(), 2);

        while (!centre.schedule().isEmpty()) {
            QToolButton *remove = nullptr;
            for (QToolButton *button : list->findChildren<QToolButton *>(
                         QStringLiteral("StreamScheduleRemove"))) {
                if (!button->parentWidget()->isHidden())
                    remove = button;
            }
            QVERIFY(remove);
            remove->click();
            QTest::qWait(0);
        }
        QTRY_VERIFY(centre.schedule().isEmpty());
        QTest::qWait(0);
        QVERIFY(child<QLabel>(list, "StreamScheduleEmpty"));
        QVERIFY(rowTexts(list).isEmpty());
        QLocale::setDefault(QLocale::c());
    }

    void pageSigns_data()
    {
        QTest::addColumn<PageSignInput>("input");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sign");
        const QString red = QStringLiteral("#e5484d"), amber = QStringLiteral("#f5a524"),
                      green = QStringLiteral("#46c37b"), grey = QStringLiteral("#a1a1a6");
        PageSignInput input;
        input.statuses = {status(3), status(1, true), status(1)};
        QTest::newRow("reconnecting, backup without dot") << input << 0 << dots({amber, green});
        input.statuses = {status(4), status(1, false, 2, true), status(1, false, 1, true),
                          status(1, false, 0, false, 1200), status(0)};
        QTest::newRow("failed, levels, lowered, connecting")
                << input << 0 << dots({red, red, amber, amber, amber});
        input = {};
        StreamDestinationEntry off, keyless, ready, test;
        off.enabled = false;
        off.url = keyless.url = ready.url = test.url = QStringLiteral("rtmp://a.example/live");
        off.key = ready.key = test.key = QStringLiteral("k");
        test.isTest = true;
        input.destinations = {off, keyless, ready, test};
        QTest::newRow("off air: ready ones grey") << input << 0 << dots({QStringLiteral("#3a3a3d")});
        input = {};
        input.muted = true;
        input.loudness = -16.24;
        QTest::newRow("muted") << input << 1 << span(red, QStringLiteral("MUTED"));
        input.muted = false;
        QTest::newRow("loudness") << input << 1
                                  << span(grey, QStringLiteral("\u221216.2 LUFS"));
        input.loudness = std::nan("");
        QTest::newRow("no loudness yet") << input << 1 << QString();
        input.height = 1080;
        input.fps = 60;
        QTest::newRow("video") << input << 2 << span(grey, QStringLiteral("1080p60"));
        input.recording = true;
        QTest::newRow("recording") << input << 3 << span(red, QStringLiteral("● REC"));
        input.captionTarget = CaptionTarget::both;
        QTest::newRow("captions burned in") << input << 4 << span(grey, QStringLiteral("ON"));
        input.captionStyle = StreamCaptionStyle::closed;
        QTest::newRow("closed captions") << input << 4 << span(grey, QStringLiteral("CC"));
        input.captionStyle = StreamCaptionStyle::off;
        QTest::newRow("caption style off") << input << 4 << QString();
        input.captionStyle = StreamCaptionStyle::burnedIn;
        input.captionTarget = CaptionTarget::screens;
        QTest::newRow("captions on screens only") << input << 4 << QString();
        input.verticalOnAir = true;
        QTest::newRow("vertical") << input << 5 << span(green, QStringLiteral("● 9:16"));
        input.delaySeconds = 90;
        QTest::newRow("delay held to 60") << input << 6 << span(grey, QStringLiteral("60 s"));
        input.testMode = true;
        QTest::newRow("test before delay") << input << 6 << span(amber, QStringLiteral("TEST"));
    }
    void pageSigns()
    {
        QFETCH(PageSignInput, input);
        QFETCH(int, page);
        QFETCH(QString, sign);
        QCOMPARE(pageSignTexts(input).at(page), sign);
    }

    // The sidebar's buttons go through the control page's section and show the engine.
    void sidebarHoldingButtons()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *side = child<QPushButton>(&panel, "SideHolding_beRightBack");
        QVERIFY(side && side->isEnabled());
        side->click();
        QCOMPARE(engine->overlays().holdingScreen()->kind, HoldingScreen::beRightBack);
        QVERIFY(side->isChecked());
        QVERIFY(screenButton(child(&panel, "StreamHoldingSection"), 1)->isChecked());
        child<QPushButton>(&panel, "SideHolding_startingSoon")->click();
        QCOMPARE(engine->overlays().holdingScreen()->kind, HoldingScreen::startingSoon);
        QVERIFY(!side->isChecked());
        child<QPushButton>(&panel, "SideHolding_startingSoon")->click();
        QVERIFY(!engine->overlays().holdingScreen());
        QVERIFY(!child<QPushButton>(&panel, "SideHolding_startingSoon")->isChecked());
        QCOMPARE(side->toolTip(), QStringLiteral("Put this on the stream. The sound carries on."));

        // A screen put up elsewhere checks the sidebar's button too.
        HoldingScreen elsewhere;
        elsewhere.kind = HoldingScreen::ended;
        engine->overlays().setHoldingScreen(elsewhere);
        QVERIFY(child<QPushButton>(&panel, "SideHolding_ended")->isChecked());
        engine->overlays().clearHoldingScreen();
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

QTEST_MAIN(TestStreamSections)
#include "tst_streamsections.moc"
