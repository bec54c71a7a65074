// The Destinations page: the card state and grade table, statuses matched by destination id,
// the fields saved on each keystroke with keys sealed, a change of kind while typing the
// address, adding and removing, and the reveal action of password fields.

#include "stream/panel/destinationcard.h"
#include "stream/panel/streamdestinationextras.h"
#include "stream/panel/streamdestinationoutputrow.h"
#include "stream/panel/streampaneldialog.h"

#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamtargets.h"
#include "stream/core/uploadseen.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"
#include "ui/qivswitch.h"
#include "ui/revealaction.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// The colours expected on the cards. cardState compares them exactly, so a changed shade in the
// panel has to be changed here too.
const QColor kRed(0xe5, 0x48, 0x4d);
const QColor kAmber(0xf5, 0xa5, 0x24);
const QColor kGreen(0x46, 0xc3, 0x7b);
const QColor kQuiet(0x8a, 0x8a, 0x8f);

// Builds a complete RTMP entry whose id is also its name, so texts such as "Stream to A" follow
// from the id. Pass an empty QString for a destination without a key.
StreamDestinationEntry rtmp(const QString &id, const QString &key = QStringLiteral("k-1234"))
{
    StreamDestinationEntry d;
    d.id = id;
    d.name = id;
    d.url = QStringLiteral("rtmp://127.0.0.1:1/live");
    d.key = key;
    return d;
}

// Builds a status from plain numbers that are cast to the enums. In the table below the states are
// 0 connecting, 1 live, 2 behind, 3 reconnecting and 4 failed, and the levels 0 good, 1 warning
// and 2 bad, so reordering either enum changes what the rows mean.
StreamDestinationHealth status(int state, bool known = false, int level = 0, int lowered = 0)
{
    StreamDestinationHealth s;
    s.state = StreamDestinationState(state);
    s.healthKnown = known;
    s.healthLevel = StreamHealthLevel(level);
    s.reducedKbps = lowered;
    // Fixed numbers that matter while reconnecting, where the card reads "RECONNECTING 2/20".
    // outageText sets its own.
    s.reconnectAttempt = 2;
    s.reconnectLimit = 20;
    return s;
}

// Takes the container's direct children alone; a recursive search would return the fields and
// labels inside the cards as well.
QList<QWidget *> cards(StreamPanelDialog &panel)
{
    QWidget *container = panel.findChild<QWidget *>("DestinationCards");
    return container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The panel on its Destinations page, tall enough for every card, active.
bool showDestinationsPage(StreamPanelDialog &panel)
{
    panel.showPage(StreamPanelPage::destinations);
    // At this height the cards need no scrolling, so positions measured in the panel change only
    // when the layout itself moves something.
    panel.resize(900, 1400);
    panel.show();
    panel.activateWindow();
    return QTest::qWaitForWindowActive(&panel);
}

// Finds a card by the id it carries as a dynamic property and gives null when there is none. Cards
// are rebuilt during the tests, so callers look them up again after a change instead of keeping
// the pointer.
QWidget *cardOf(StreamPanelDialog &panel, const QString &id)
{
    for (QWidget *card : cards(panel))
        if (card->property("destinationId").toString() == id)
            return card;
    return nullptr;
}

} // namespace

// Both types travel through data table columns as QVariants, which needs these declarations
// outside any namespace.
Q_DECLARE_METATYPE(qiv::StreamDestinationEntry)
Q_DECLARE_METATYPE(qiv::StreamDestinationHealth)

class TestStreamPanelDestinations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test and each table row gets a new engine and a new controller, so a failure kept by
    // one controller does not reach the next test.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    // The controller is built on the fixture's engine and therefore has to go first.
    void cleanup()
    {
        m_stream.reset();
        m_fixture.reset();
    }

    // The rows show an order of precedence. A status decides first, even off air; without one it
    // matters whether a stream is running; after that the entry's own settings decide, from
    // switched off through missing fields to ready.
    void cardState_data()
    {
        QTest::addColumn<StreamDestinationEntry>("entry");
        QTest::addColumn<bool>("hasStatus");
        QTest::addColumn<StreamDestinationHealth>("s");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");

        StreamDestinationEntry ready = rtmp("A");
        StreamDestinationEntry test = ready;
        test.isTest = true;
        StreamDestinationEntry off = ready;
        off.enabled = false;
        StreamDestinationEntry noServer = ready;
        // Spaces only: a blank address counts as no address, and the blank key below as no key.
        noServer.url = "  ";
        StreamDestinationEntry noKey = ready;
        noKey.key = " ";
        // Copied from the entry without a key, as is the next one, so that both show that SRT and
        // WHIP destinations are ready without it while an RTMP one is not.
        StreamDestinationEntry srt = noKey;
        srt.url = "srt://127.0.0.1:9000";
        StreamDestinationEntry whip = noKey;
        whip.url = "https://whip.example/endpoint";
        StreamDestinationEntry vertical = ready;
        vertical.vertical = true;
        // Only fills the column. In the rows that use it hasStatus is false, so cardState passes a
        // null pointer instead.
        const StreamDestinationHealth none;

        QTest::newRow("connecting") << ready << true << status(0) << true << false
                                    << "CONNECTING…" << kAmber;
        // Until the health is known the card says no more than LIVE; the word HEALTHY needs
        // healthKnown to be true.
        QTest::newRow("live, health unknown") << ready << true << status(1) << true << false
                                              << "LIVE" << kGreen;
        QTest::newRow("live, healthy") << ready << true << status(1, true, 0) << true << false
                                       << "HEALTHY" << kGreen;
        // The level changes the colour and not the word: warning and bad still read HEALTHY, in
        // amber and in red.
        QTest::newRow("live, warning") << ready << true << status(1, true, 1) << true << false
                                       << "HEALTHY" << kAmber;
        QTest::newRow("live, bad") << ready << true << status(1, true, 2) << true << false
                                   << "HEALTHY" << kRed;
        // A lowered bitrate takes over the text when the health is good or unknown. The warning
        // row below shows the limit: with level 1 the card keeps HEALTHY in amber although 2500
        // kb/s are set as lowered.
        QTest::newRow("live, lowered") << ready << true << status(1, true, 0, 2500) << true
                                       << false << "BITRATE LOWERED" << kAmber;
        QTest::newRow("live, lowered, unknown") << ready << true << status(1, false, 0, 2500)
                                                << true << false << "BITRATE LOWERED" << kAmber;
        QTest::newRow("live, lowered, warning") << ready << true << status(1, true, 1, 2500)
                                                << true << false << "HEALTHY" << kAmber;
        // In the behind state the lowered bitrate is left out of the text: the card reads LIVE and
        // the amber colour carries the news.
        QTest::newRow("behind, lowered") << ready << true << status(2, false, 0, 2500) << true
                                         << false << "LIVE" << kAmber;
        QTest::newRow("reconnecting") << ready << true << status(3) << true << false
                                      << "RECONNECTING 2/20" << kAmber;
        QTest::newRow("failed") << ready << true << status(4) << true << false << "FAILED"
                                << kRed;
        // The stream is over, but the status is still given, so the card goes on saying FAILED and
        // does not fall back to READY.
        QTest::newRow("failed, off air") << ready << true << status(4) << false << false
                                         << "FAILED" << kRed;
        QTest::newRow("vertical live") << vertical << true << status(1) << true << false
                                       << "LIVE" << kGreen;
        // A test destination belongs to a stream in test mode, so a missing status means it is not
        // connected. Outside test mode, in the next row, it was not meant to be used and reads
        // OFF.
        QTest::newRow("streaming, test, test mode")
                << test << false << none << true << true << "NOT CONNECTED" << kQuiet;
        QTest::newRow("streaming, test") << test << false << none << true << false << "OFF"
                                         << kQuiet;
        // An entry that could stream but has no status while a stream runs, as when it was added
        // or switched on after the start.
        QTest::newRow("streaming, not in it")
                << ready << false << none << true << false << "NOT IN THIS STREAM" << kQuiet;
        QTest::newRow("off") << off << false << none << false << false << "OFF" << kQuiet;
        QTest::newRow("needs a server") << noServer << false << none << false << false
                                        << "NEEDS A SERVER" << kQuiet;
        QTest::newRow("needs a key") << noKey << false << none << false << false
                                     << "NEEDS A KEY" << kQuiet;
        QTest::newRow("srt without key") << srt << false << none << false << false << "READY"
                                         << kQuiet;
        QTest::newRow("whip without token") << whip << false << none << false << false
                                            << "READY" << kQuiet;
        QTest::newRow("test, test mode") << test << false << none << false << true
                                         << "USED IN TEST MODE" << kQuiet;
        QTest::newRow("test") << test << false << none << false << false << "OFF" << kQuiet;
        QTest::newRow("ready") << ready << false << none << false << false << "READY"
                               << kQuiet;
    }
    void cardState()
    {
        QFETCH(StreamDestinationEntry, entry);
        QFETCH(bool, hasStatus);
        QFETCH(StreamDestinationHealth, s);
        QFETCH(bool, streaming);
        QFETCH(bool, testMode);
        // Without a status the function gets null and not an empty status, since a default status
        // would itself be read as a state.
        const DestinationCardState state =
                destinationCardState(entry, hasStatus ? &s : nullptr, streaming, testMode);
        QTEST(state.text, "text");
        QTEST(state.colour, "colour");
    }

    // Two destinations that read alike each take their own status; a backup connection and
    // statuses of no destination are told apart.
    void statusesMatchById()
    {
        // All four statuses carry the same name, so a match by name would mix them up; the ids and
        // the backup flag are what tells them apart.
        StreamDestinationHealth first = status(1);
        first.name = "YouTube";
        first.destinationId = "one";
        StreamDestinationHealth second = status(4);
        second.name = "YouTube";
        second.destinationId = "two";
        StreamDestinationHealth backup = status(3);
        backup.name = "YouTube";
        backup.destinationId = "two";
        backup.onBackup = true;
        // This one has no destination id. It stands first in the list, where a match by name would
        // pick it before the right ones.
        StreamDestinationHealth engine = status(1);
        engine.name = "YouTube";
        // The backup of "two" comes before its main connection, so taking the first status with
        // the right id would return the wrong one.
        const QList<StreamDestinationHealth> statuses{engine, first, backup, second};
        const DestinationStatusMatch one = matchDestinationStatus("one", statuses);
        const DestinationStatusMatch two = matchDestinationStatus("two", statuses);
        // Compares addresses: the match points into the list it was given, so that list has to
        // outlive the match and must not be changed meanwhile.
        QCOMPARE(one.main, &statuses[1]);
        QVERIFY(!one.backup);
        QCOMPARE(two.main, &statuses[3]);
        QCOMPARE(two.backup, &statuses[2]);
        QVERIFY(!matchDestinationStatus("", statuses).main);
        // The id reaches the status from the destination's target, the backup's too.
        StreamDestinationEntry withBackup = rtmp("three");
        withBackup.backupURL = "rtmp://127.0.0.1:2/live";
        withBackup.backupMode = StreamBackupMode::both;
        // Covers the main target and the backup target alike. Without the id on the backup, its
        // status could not be matched to a card at all.
        for (const StreamTarget &target : targetsWithBackups({withBackup}))
            QCOMPARE(target.destinationId, QString("three"));
    }

    // Each keystroke in a field stores the list; the settings file never holds a key.
    void keystrokesSaveKeysSealed()
    {
        // Starts without a key, so whatever is read back later can only come from the typing
        // below.
        QVERIFY(saveStreamDestinations({rtmp("A", QString())}, streamSecretStore()));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        panel.show();
        QTest::mouseClick(cardOf(panel, "A")->findChild<QPushButton *>("DestinationEdit"),
                          Qt::LeftButton);
        // Opening the fields rebuilds the card, so the test waits for the field and then fetches
        // it from the current card.
        QTRY_VERIFY(cardOf(panel, "A")->findChild<QLineEdit *>("DestinationKey"));
        auto *key = cardOf(panel, "A")->findChild<QLineEdit *>("DestinationKey");
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        QTest::keyClicks(key, "live_5ecret-KEY");
        auto *name = cardOf(panel, "A")->findChild<QLineEdit *>("DestinationName");
        name->selectAll();
        QTest::keyClicks(name, "Church <b>main</b>");

        // Reads through a newly made secret store, so the key has to come from what was written
        // and not from something the panel's store still holds in memory.
        const std::unique_ptr<StreamSecretStore> fresh = makeSettingsSecrets();
        const QList<StreamDestinationEntry> stored = loadStreamDestinations(*fresh);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().key, QString("live_5ecret-KEY"));
        QCOMPARE(stored.first().name, QString("Church <b>main</b>"));
        // QSettings writes to disk with a delay; without sync() the file read next could still be
        // the old one.
        QSettings().sync();
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // Shows that the right file was read and does hold the list, without which the next check
        // would pass on an unrelated or empty file. The short form allows for a format that stores
        // the group name apart from the key.
        QVERIFY(raw.contains("stream/destinations") || raw.contains("destinations"));
        // A run of letters and a digit from the middle of the key, which the settings format would
        // write unescaped, so a key stored as typed would be found.
        QVERIFY(!raw.contains("5ecret"));

        // Done: the title shows the name as plain text.
        QTest::mouseClick(cardOf(panel, "A")->findChild<QPushButton *>("DestinationEdit"),
                          Qt::LeftButton);
        QTRY_VERIFY(!cardOf(panel, "A")->findChild<QWidget *>("DestinationFields"));
        auto *title = cardOf(panel, "A")->findChild<QLabel *>("DestinationTitle");
        QCOMPARE(title->text(), QString("Church <b>main</b>"));
        // The name contains markup on purpose: as plain text the title shows the tags and does not
        // make the word bold.
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QCOMPARE(cardOf(panel, "A")->findChild<QLabel *>("DestinationState")->text(),
                 QString("READY"));
    }

    // Typing "srt://" over an RTMP address rebuilds nothing under the field while the focus
    // is in the card; once it leaves, the card is rebuilt once with the SRT fields, and typing
    // on in the same kind rebuilds nothing more.
    void kindChangeWaitsForTheFocusToLeave()
    {
        QVERIFY(saveStreamDestinations({rtmp("A")}, streamSecretStore()));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QTest::mouseClick(cardOf(panel, "A")->findChild<QPushButton *>("DestinationEdit"),
                          Qt::LeftButton);
        QTRY_VERIFY(cardOf(panel, "A")->findChild<QLineEdit *>("DestinationUrl"));
        // Turns null when the card is destroyed, which is how the test tells a rebuilt card from
        // one that was kept.
        QPointer<QWidget> before = cardOf(panel, "A");
        auto *url = before->findChild<QLineEdit *>("DestinationUrl");
        // The position of the field below the address. It would move if fields were added or a
        // hint vanished while typing.
        const QPoint keyAt = before->findChild<QLineEdit *>("DestinationKey")->mapTo(&panel, QPoint());
        url->setFocus();
        url->selectAll();
        QTest::keyClicks(url, "srt://");
        // Gives a deferred rebuild the chance to run, so that the checks below do not pass merely
        // because it was still waiting.
        QTest::qWait(50);
        QVERIFY(before);
        QCOMPARE(panel.focusWidget(), url);
        QCOMPARE(before->findChild<QLineEdit *>("DestinationKey")->mapTo(&panel, QPoint()), keyAt);
        QVERIFY(!before->findChild<QLineEdit *>("SrtPassphrase"));
        // The address is stored straight away even though the card still has its RTMP fields: the
        // data is up to date and just the widgets wait.
        QCOMPARE(panel.destinations().first().url, QString("srt://"));

        // The Add button lies outside the cards, so focusing it is what lets the waiting rebuild
        // happen.
        panel.findChild<QPushButton *>("AddDestination")->setFocus();
        QTRY_VERIFY(!before);
        QWidget *after = cardOf(panel, "A");
        QVERIFY(after->findChild<QLineEdit *>("SrtPassphrase"));
        QVERIFY(after->findChild<QWidget *>("SrtLatency"));
        // The old field was destroyed together with its card, so the pointer has to be fetched
        // again before it is used.
        url = after->findChild<QLineEdit *>("DestinationUrl");
        QCOMPARE(url->text(), QString("srt://"));
        // The card notes on the field which kind of address it was built for. It now says SRT, so
        // further typing of an SRT address calls for no other fields.
        QCOMPARE(url->property("builtSrt").toBool(), true);
        QPointer<QWidget> same = after;
        url->setFocus();
        url->end(false);
        QTest::keyClicks(url, "127.0.0.1:9000");
        QTest::qWait(20);
        QVERIFY(same);
        QCOMPARE(panel.destinations().first().url, QString("srt://127.0.0.1:9000"));
        // The key field keeps its object name for both kinds of address; its accessible name tells
        // what it holds, which for SRT is the stream ID.
        QCOMPARE(after->findChild<QLineEdit *>("DestinationKey")->accessibleName(),
                 QString("Stream ID"));
    }

    // Adding opens the new card's fields; at four the button is off; the remove button is
    // there only while two or more are listed.
    void addAndRemove()
    {
        QVERIFY(saveStreamDestinations({rtmp("A")}, streamSecretStore()));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *add = panel.findChild<QPushButton *>("AddDestination");
        QCOMPARE(panel.findChild<QLabel *>("StreamPlanLine")->text(),
                 QString("Up to 4 places at once"));
        QVERIFY(add->isEnabled());
        // A click by code works on a panel that was never shown, and the new entry is in the list
        // as soon as the call returns.
        add->click();
        QCOMPARE(panel.destinations().size(), 2);
        const QString added = panel.destinations().last().id;
        // A new destination gets a UUID as its id. Statuses and cards are matched by id, so two
        // new entries must not share one.
        QVERIFY(!QUuid::fromString(added).isNull());
        QVERIFY(cardOf(panel, added)->findChild<QWidget *>("DestinationFields"));
        QVERIFY(cardOf(panel, added)->findChild<QToolButton *>("DestinationRemove"));
        QCOMPARE(cardOf(panel, added)->findChild<QLabel *>("DestinationState")->text(),
                 QString("NEEDS A SERVER"));
        // The list grows from two to four, which is the limit the plan line states; the button has
        // to switch itself off there.
        add->click();
        add->click();
        QCOMPARE(panel.destinations().size(), 4);
        QVERIFY(!add->isEnabled());
        QCOMPARE(loadStreamDestinations(streamSecretStore()).size(), 4);

        // Removes the last entry three times, so the added ones go and "A" remains. The list
        // shrinks first and the card may go later, hence the wait in each round.
        for (int i = 0; i < 3; ++i) {
            const QString id = panel.destinations().last().id;
            cardOf(panel, id)->findChild<QToolButton *>("DestinationRemove")->click();
            QTRY_VERIFY(!cardOf(panel, id));
        }
        QCOMPARE(panel.destinations().size(), 1);
        QVERIFY(add->isEnabled());
        QCOMPARE(loadStreamDestinations(streamSecretStore()).size(), 1);
        // The last card keeps its fields but offers no remove.
        QTest::mouseClick(cardOf(panel, "A")->findChild<QPushButton *>("DestinationEdit"),
                          Qt::LeftButton);
        QTRY_VERIFY(cardOf(panel, "A")->findChild<QWidget *>("DestinationFields"));
        // With one destination left the remove button is not built at all, so the search finds
        // nothing, not a hidden button.
        QVERIFY(!cardOf(panel, "A")->findChild<QToolButton *>("DestinationRemove"));

        // Switching a destination off stores it and dims the card.
        auto *toggle = cardOf(panel, "A")->findChild<QivSwitch *>("DestinationSwitch");
        QCOMPARE(toggle->accessibleName(), QString("Stream to A"));
        toggle->click();
        // The card is refreshed after the click and not necessarily within it, so it is looked up
        // again on each try.
        QTRY_COMPARE(cardOf(panel, "A")->findChild<QLabel *>("DestinationState")->text(),
                     QString("OFF"));
        QVERIFY(cardOf(panel, "A")->graphicsEffect());
        QVERIFY(!loadStreamDestinations(streamSecretStore()).first().enabled);
    }

    // The output row: no size above the stream's, nothing emitted when re-choosing, one
    // clearing emit, the summary of a codec-only override, a platform's warning on the URL.
    void outputRow()
    {
        StreamSettings stream = makeStreamSettings(1080, 30, 6000, {});
        // Just the codec is overridden. The size and bitrate in the button's text, 1080p and 6
        // Mb/s, therefore come from the stream's settings.
        StreamDestinationOutput codecOnly;
        codecOnly.codec = "hevc";
        StreamDestinationOutputRow row("rtmp://a.rtmp.youtube.com/live2", codecOnly, stream);
        auto *button = row.findChild<QToolButton *>("StreamDestinationOutputMenu");
        QCOMPARE(button->text(), QString("1080p · 6 Mb/s · HEVC (H.265)  ▾"));
        QSignalSpy changed(&row, &StreamDestinationOutputRow::outputChanged);
        // The menu is filled when it is about to show. The test emits that signal itself, so the
        // menu never has to pop up and block.
        emit row.menu()->aboutToShow();
        QStringList sizes;
        QAction *checkedCodec = nullptr;
        QAction *reset = nullptr;
        QString section;
        // The actions come as one flat list in which a separator with a text opens a section. The
        // name of the last separator is remembered, so each action can be assigned to its section.
        for (QAction *action : row.menu()->actions()) {
            if (action->isSeparator()) {
                section = action->text();
                continue;
            }
            if (section == "Size")
                sizes.append(action->text());
            if (section == "Codec" && action->isChecked())
                checkedCodec = action;
            if (action->text() == "Use the stream's settings")
                reset = action;
        }
        QCOMPARE(sizes, QStringList({"Same as the stream", "720p", "1080p"}));
        QVERIFY(checkedCodec && checkedCodec->text() == "HEVC (H.265)");
        // Triggering the entry that is already chosen must not report a change, as that would
        // store the same output again.
        checkedCodec->trigger();
        QCOMPARE(changed.count(), 0);
        QVERIFY(reset);
        reset->trigger();
        QCOMPARE(changed.count(), 1);
        // The reset reports an output with nothing set, which means follow the stream, and not a
        // copy of the stream's current values.
        QVERIFY(changed.first().first().value<StreamDestinationOutput>().isUnset());
        QCOMPARE(button->text(), QString("Same as the stream  ▾"));
        // Showing the menu again fills it anew. Nothing is overridden now, so the entry for
        // resetting must be gone, and the actions collected above are not used any more.
        emit row.menu()->aboutToShow();
        for (QAction *action : row.menu()->actions())
            QVERIFY(action->text() != "Use the stream's settings");

        // Facebook above 1080 lines: its warning shows, the output stays.
        row.setStreamSettings(makeStreamSettings(2160, 30, 20000, {}));
        row.setDestinationUrl("rtmps://live-api-s.facebook.com:443/rtmp/");
        QTRY_VERIFY(row.findChildren<QLabel *>("StreamVideoHint").size() > 0);
        bool amber = false;
        // Several hints can share this name, so it is enough that one has the amber colour in its
        // style sheet.
        for (QLabel *hint : row.findChildren<QLabel *>("StreamVideoHint"))
            amber = amber || hint->styleSheet().contains("#fff59e0b");
        QVERIFY(amber);
        // Still the one change from the reset: the warning informs and leaves the choice of output
        // alone.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(bitrateLoweredText(4500),
                 QString("Bitrate lowered to 4.5 Mb/s — its network can't take more. It goes "
                         "back up on its own."));
    }

    // The extras: a YouTube address suggests its backup and "Use" fills it; typed spaces are
    // kept; the mode row follows the field; an SRT address shows only the test switch.
    // While a field of a card has focus nothing in the card moves, whatever the typing shows
    // or hides: the platform hint and the upload line above the cards keep their room and
    // follow at once; the backup rows, the refusal line and the fields of another kind of
    // address wait for the focus to leave the cards.
    void fieldsStayPutWhileFocused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("settled"); // an object that shows or hides afterwards
        QTest::addColumn<bool>("heldBack");   // it waits for the focus to leave
        // The platform hint goes at once, since its room is kept and nothing below can move. The
        // other three rows would change the height of the card and therefore wait.
        QTest::newRow("server address loses the hint") << "DestinationUrl"
                                                       << "rtmp://live.example.org/app"
                                                       << "PlatformHint" << false;
        QTest::newRow("an srt address brings its fields afterwards")
                << "DestinationUrl" << "srt://127.0.0.1:9000" << "SrtLatency" << true;
        QTest::newRow("backup address brings its mode") << "DestinationBackupUrl"
                                                        << "rtmp://b.example.org/live2"
                                                        << "DestinationBackupMode" << true;
        QTest::newRow("a key in the backup field") << "DestinationBackupUrl" << "xq7-key-99a"
                                                   << "DestinationBackupRefused" << true;
    }
    void fieldsStayPutWhileFocused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, settled);
        QFETCH(bool, heldBack);
        // The YouTube address makes the platform hint visible to begin with. The second card
        // stands below the first, so any change in the first one's height would show in its
        // positions.
        StreamDestinationEntry youtube = rtmp("Y");
        youtube.url = "rtmp://a.rtmp.youtube.com/live2";
        QVERIFY(saveStreamDestinations({youtube, rtmp("B")}, streamSecretStore()));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QVERIFY(showDestinationsPage(panel));
        for (const QString id : {"Y", "B"}) {
            QTest::mouseClick(cardOf(panel, id)->findChild<QPushButton *>("DestinationEdit"),
                              Qt::LeftButton);
            QTRY_VERIFY(cardOf(panel, id)->findChild<QLineEdit *>("DestinationUrl"));
        }
        QWidget *card = cardOf(panel, "Y");
        QTRY_VERIFY(card->findChild<QLabel *>("PlatformHint")->isVisible());
        // Lets the pending layout work finish, so that the positions taken next are the settled
        // ones.
        QCoreApplication::processEvents();
        // Records where the line edits and buttons of all cards stand. A hidden one counts as (-1,
        // -1), so appearing and disappearing is noticed as well as moving.
        const auto positions = [&panel] {
            QList<QPoint> at;
            for (QWidget *c : cards(panel))
                for (QWidget *w : c->findChildren<QWidget *>())
                    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w))
                        at.append(w->isVisible() ? w->mapTo(&panel, QPoint()) : QPoint(-1, -1));
            return at;
        };
        const QList<QPoint> before = positions();
        // Looks up the card and the object afresh, because a change of kind replaces the card. An
        // object that does not exist yet, such as the SRT latency, counts as hidden.
        const auto settledVisible = [&panel, &settled] {
            QWidget *c = cardOf(panel, "Y");
            QWidget *w = c ? c->findChild<QWidget *>(settled) : nullptr;
            return w && w->isVisible();
        };
        const bool wasVisible = settledVisible();
        auto *edit = card->findChild<QLineEdit *>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // The card's own switch and the test switch too: they change the upload need.
        QTest::mouseClick(card->findChild<QivSwitch *>("DestinationIsTest"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The switches must not have taken the focus out of the cards, or what is held back would
        // already have been released and the comparison below would mean nothing.
        QVERIFY(panel.findChild<QWidget *>("DestinationCards")
                        ->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(positions(), before);
        // The platform hint starts visible and must be hidden by now. "SrtLatency" starts missing
        // and must still be so, until the focus leaves the cards.
        QCOMPARE(settledVisible(), heldBack ? wasVisible : !wasVisible);
        // The focus leaves the cards: what waited catches up.
        panel.findChild<QPushButton *>("AddDestination")->setFocus();
        QTRY_COMPARE(settledVisible(), !wasVisible);
        // What was held back changes the layout once it is released. For the hint no such move is
        // expected, because its room is kept.
        if (heldBack)
            QVERIFY(positions() != before);
    }

    // The upload line above the cards keeps its room and says at once what the header says:
    // a destination switched off changes both, and no field moves as the line comes and goes.
    void uploadLineAgreesWithTheHeader()
    {
        UploadSeen seen;
        // An upload of 0.5 Mb/s is less than even one of the two destinations needs, so the
        // warning still shows after one is switched off. It is saved before the panel is built.
        seen.carriedKbps = 500;
        seen.save();
        QVERIFY(saveStreamDestinations({rtmp("A"), rtmp("B")}, streamSecretStore()));
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QVERIFY(showDestinationsPage(panel));
        auto *warning = panel.findChild<QLabel *>("StreamUploadWarning");
        QVERIFY(warning);
        // The header's label is found by its wording. The capital letter tells it from the
        // warning, which has the same phrase in the middle of a sentence.
        const auto header = [&panel] {
            for (QLabel *label : panel.findChildren<QLabel *>())
                if (label->text().startsWith("Needs about "))
                    return label->text();
            return QString();
        };
        const QRegularExpression need("needs about ([0-9.]+) Mb/s");
        const QRegularExpression headerNeed("Needs about ([0-9.]+) Mb/s");
        QTRY_VERIFY(warning->isVisible());
        // The two texts are compared by the number they name and not by a fixed value, so the test
        // holds whatever margin the need is worked out with.
        const QString both = need.match(warning->text()).captured(1);
        QVERIFY2(!both.isEmpty(), qPrintable(warning->text()));
        QCOMPARE(headerNeed.match(header()).captured(1), both);
        // The second card's position shows a move of the line above the cards as well as a change
        // in the height of the first card.
        const QPoint before = cardOf(panel, "B")->mapTo(&panel, QPoint());

        // A off, the focus still on its switch: the line says at once what the header says.
        auto *toggle = cardOf(panel, "A")->findChild<QivSwitch *>("DestinationSwitch");
        toggle->setFocus();
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QString one = need.match(warning->text()).captured(1);
        // The need must have changed and not vanished; if the line had gone, the captured text
        // would be empty.
        QVERIFY(!one.isEmpty() && one != both);
        QCOMPARE(headerNeed.match(header()).captured(1), one);
        QTRY_COMPARE(cardOf(panel, "B")->mapTo(&panel, QPoint()), before);

        // The line goes (enough upload seen) and comes back: the cards stay where they are.
        seen.carriedKbps = 100000;
        seen.save();
        panel.refreshUploadNeed();
        QVERIFY(!warning->isVisible());
        QCOMPARE(cardOf(panel, "B")->mapTo(&panel, QPoint()), before);
        // Releases whatever might still wait for the focus, to show that no delayed move follows
        // the hidden line.
        panel.findChild<QPushButton *>("AddDestination")->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(cardOf(panel, "B")->mapTo(&panel, QPoint()), before);
    }

    void extras()
    {
        StreamDestinationEntry entry = rtmp("Y");
        entry.url = "rtmp://a.rtmp.youtube.com/live2";
        int edits = 0;
        // The widget reports an edit as a function to apply to the entry. This one applies it to
        // the local entry and counts it, in place of the panel's saving.
        const auto edit = [&entry, &edits](const StreamDestinationExtras::Change &change) {
            change(entry);
            ++edits;
        };
        StreamDestinationExtras extras(entry, edit);
        // Shown because the checks below use isVisible(), which is false for any child of a hidden
        // parent.
        extras.show();
        auto *backup = extras.findChild<QLineEdit *>("DestinationBackupUrl");
        auto *use = extras.findChild<QPushButton *>("DestinationBackupUse");
        auto *mode = extras.findChild<QComboBox *>("DestinationBackupMode");
        QCOMPARE(backup->placeholderText(), QString("rtmp://b.rtmp.youtube.com/live2?backup=1"));
        QVERIFY(use->isVisible());
        QVERIFY(!mode->isVisible());
        // One click fills the field, stores the address and swaps the button for the mode row, and
        // all of that counts as a single edit.
        use->click();
        QCOMPARE(entry.backupURL, QString("rtmp://b.rtmp.youtube.com/live2?backup=1"));
        QCOMPARE(backup->text(), entry.backupURL);
        QVERIFY(!use->isVisible());
        QVERIFY(mode->isVisible());
        QCOMPARE(edits, 1);
        mode->setCurrentIndex(1);
        QCOMPARE(entry.backupMode, StreamBackupMode::both);
        QVERIFY(extras.findChild<QLabel *>("DestinationBackupHint")->text().startsWith(
                "The platform's redundant mode"));

        backup->selectAll();
        // Deleting the selected text takes the address out of the entry again, and the suggestion
        // returns in place of the mode row.
        QTest::keyClick(backup, Qt::Key_Backspace);
        QVERIFY(entry.backupURL.isEmpty());
        QVERIFY(use->isVisible() && !mode->isVisible());
        const int before = edits;
        QTest::keyClicks(backup, "  ");
        // Each typed space is reported as an edit, but a field of nothing but spaces is stored as
        // no address, so the mode row stays away.
        QCOMPARE(edits, before + 2);
        QVERIFY(entry.backupURL.isEmpty());
        QVERIFY(!mode->isVisible());
        QTest::keyClicks(backup, "rtmp://x ");
        // The two spaces from before and the one behind are stored as typed. Trimming while typing
        // would pull characters out from under the cursor.
        QCOMPARE(entry.backupURL, QString("  rtmp://x "));
        QVERIFY(mode->isVisible());

        extras.findChild<QivSwitch *>("DestinationIsTest")->click();
        QVERIFY(entry.isTest);

        // This address belongs to no platform with a known backup, so the field shows a general
        // placeholder and there is nothing for the button to fill in.
        StreamDestinationEntry other = rtmp("O");
        StreamDestinationExtras plain(other, edit);
        plain.show();
        QCOMPARE(plain.findChild<QLineEdit *>("DestinationBackupUrl")->placeholderText(),
                 QString("Backup server URL"));
        QVERIFY(!plain.findChild<QPushButton *>("DestinationBackupUse")->isVisible());
        // The suggestion follows the main address as it is typed, both ways.
        plain.setMainUrl("rtmp://a.rtmp.youtube.com/live2");
        QCOMPARE(plain.findChild<QLineEdit *>("DestinationBackupUrl")->placeholderText(),
                 QString("rtmp://b.rtmp.youtube.com/live2?backup=1"));
        QVERIFY(plain.findChild<QPushButton *>("DestinationBackupUse")->isVisible());
        plain.setMainUrl("rtmp://live.example.org/app");
        QCOMPARE(plain.findChild<QLineEdit *>("DestinationBackupUrl")->placeholderText(),
                 QString("Backup server URL"));
        QVERIFY(!plain.findChild<QPushButton *>("DestinationBackupUse")->isVisible());

        // A backup address pasted with the stream key in it keeps the key in neither the field
        // nor the stored address: the key comes from its own field.
        StreamDestinationEntry keyed = rtmp("K");
        keyed.key = "abcd-efgh-ijkl";
        const auto editKeyed = [&keyed](const StreamDestinationExtras::Change &change) {
            change(keyed);
        };
        StreamDestinationExtras pasted(keyed, editKeyed);
        pasted.show();
        auto *keyedField = pasted.findChild<QLineEdit *>("DestinationBackupUrl");
        keyedField->setFocus();
        // As soon as the last part of the path equals the entry's key, it is cut off together with
        // its slash, from the field and from what is stored.
        QTest::keyClicks(keyedField, "rtmp://b.example.org/live2/abcd-efgh-ijkl");
        QCOMPARE(keyed.backupURL, QString("rtmp://b.example.org/live2"));
        QCOMPARE(keyedField->text(), QString("rtmp://b.example.org/live2"));
        // The note about the removed key appears after the focus has left the field, in line with
        // the rule that nothing in a card moves while typing.
        keyedField->clearFocus();
        QVERIFY(pasted.findChild<QLabel *>("DestinationBackupKeyNote")->isVisible());

        // A key typed into the backup field by mistake is refused as soon as it cannot become
        // an address, and never stored; so is an address left without its server.
        keyedField->setFocus();
        keyedField->selectAll();
        QTest::keyClicks(keyedField, "live_8f3k-29xq-ab12");
        QVERIFY(keyed.backupURL.isEmpty());
        // The typing goes on after the refusal, so the field need not be empty at this point, but
        // most of the typed key must be gone from it.
        QVERIFY(keyedField->text().size() < 4);
        keyedField->clearFocus();
        QVERIFY(keyedField->text().isEmpty() || keyedField->text() == "l");
        auto *refused = pasted.findChild<QLabel *>("DestinationBackupRefused");
        QVERIFY(refused->isVisible());
        keyedField->setFocus();
        keyedField->selectAll();
        // A scheme by itself could still become an address, so it may stay in the field while
        // typing, though nothing is stored.
        QTest::keyClicks(keyedField, "rtmp://");
        QVERIFY(keyed.backupURL.isEmpty());
        // Return makes the field emit editingFinished while it keeps the focus. An address still
        // without a server is then cleared and refused.
        QTest::keyClick(keyedField, Qt::Key_Return); // editing ends
        QVERIFY(keyedField->text().isEmpty());
        QVERIFY(keyed.backupURL.isEmpty());
        QVERIFY(refused->isVisible());
        keyedField->setFocus();
        QTest::keyClicks(keyedField, "rtmps://b.example.org/live2");
        keyedField->clearFocus();
        // A complete address is accepted after the refusals, and the refusal line disappears with
        // it.
        QCOMPARE(keyed.backupURL, QString("rtmps://b.example.org/live2"));
        QVERIFY(!refused->isVisible());
        // The key is also cut when it follows a query: "?backup=1/abcd-efgh-ijkl" keeps
        // "?backup=1". With no key, in the next check, there is nothing to cut and the address
        // comes back unchanged.
        QCOMPARE(backupUrlWithoutKey("rtmp://b/live2?backup=1/abcd-efgh-ijkl", keyed.key),
                 QString("rtmp://b/live2?backup=1"));
        QCOMPARE(backupUrlWithoutKey("rtmp://b/live2", QString()), QString("rtmp://b/live2"));

        StreamDestinationEntry srt = rtmp("S");
        srt.url = "srt://127.0.0.1:9000";
        StreamDestinationExtras srtExtras(srt, edit);
        // Searched without a name, so any line edit or combo box at all would be found: for SRT
        // the backup rows are not built, not merely hidden.
        QVERIFY(!srtExtras.findChild<QLineEdit *>());
        QVERIFY(!srtExtras.findChild<QComboBox *>());
        QVERIFY(srtExtras.findChild<QivSwitch *>("DestinationIsTest"));
    }

    // A Go live that fails: the card says connecting while it connects, then what failed, and
    // keeps saying it until the next attempt; the banner keeps the failure across panels
    // until it is dismissed.
    void failureStaysOnTheCardAndTheBanner()
    {
        StreamDestinationEntry closed = rtmp("Closed");
        QTcpServer port;
        // Listening briefly gets a free port from the system. Once the server is closed nobody
        // listens there, so the connection is refused quickly and does not run into a timeout.
        port.listen(QHostAddress::LocalHost);
        closed.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port.serverPort());
        port.close();
        QVERIFY(saveStreamDestinations({closed}, streamSecretStore()));
        {
            StreamPanelDialog panel(m_stream.get(), nullptr);
            panel.show();
            panel.toggleLive();
            // Checked with no event loop run in between: the card has to say so directly after
            // toggleLive, before the refusal can arrive.
            QCOMPARE(cardOf(panel, "Closed")->findChild<QLabel *>("DestinationState")->text(),
                     QString("CONNECTING…"));
            QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), StreamController::Status::Error, 15000);
            // The controller reaches the error first and the card follows, so the card's text gets
            // its own wait.
            QTRY_COMPARE(cardOf(panel, "Closed")->findChild<QLabel *>("DestinationState")->text(),
                         QString("FAILED"));
            auto *description
                    = cardOf(panel, "Closed")->findChild<QLabel *>("DestinationDescription");
            QVERIFY(description);
            QCOMPARE(description->text(), streamFailureText(StreamFailure::refusedConnection));
            // The card can still be edited and switched off while it says so.
            QVERIFY(cardOf(panel, "Closed")->findChild<QivSwitch *>("DestinationSwitch"));
            // The banner holds the same reason as the card, inside a longer sentence.
            QVERIFY(panel.findChild<QLabel *>("StreamBannerText")->text().contains(
                    streamFailureText(StreamFailure::refusedConnection)));
        }
        StreamPanelDialog reopened(m_stream.get(), nullptr);
        // Starts on another page, so that showFailure has to switch to the destinations page
        // itself.
        reopened.showPage(StreamPanelPage::sound);
        reopened.show();
        // Opened from the failed pill: at the failed destination, the reason above.
        reopened.showFailure();
        QCOMPARE(reopened.currentPage(), StreamPanelPage::destinations);
        QCOMPARE(reopened.focusWidget(),
                 cardOf(reopened, "Closed")->findChild<QPushButton *>("DestinationEdit"));
        auto *banner = reopened.findChild<QLabel *>("StreamBannerText");
        QVERIFY(banner->isVisible());
        // "Closed" is the name of the destination here and not a description: the banner names who
        // failed before it gives the reason.
        QVERIFY(banner->text().startsWith("Couldn't start the stream. Closed: "));
        QCOMPARE(cardOf(reopened, "Closed")->findChild<QLabel *>("DestinationState")->text(),
                 QString("FAILED"));
        reopened.findChild<QPushButton *>("StreamDismissFailure")->click();
        QVERIFY(!banner->isVisible());
        // The failure is kept by the controller, which is how the second panel could show it.
        // Dismissing therefore has to clear it there and not just hide the banner.
        QVERIFY(m_stream->lastFailure().isEmpty());
    }

    // While a destination reconnects its card says since when, what the last attempt met and
    // when the next comes.
    void outageText()
    {
        StreamDestinationHealth row = status(3);
        row.reconnectAttempt = 5;
        row.reconnectLimit = 45;
        // A fixed local time handed to the function, so the expected text depends neither on the
        // clock nor on the time zone.
        const qint64 now = QDateTime(QDate(2025, 3, 2), QTime(10, 43, 0)).toMSecsSinceEpoch();
        // 47 seconds before 10:43:00 is 10:42:13, the time in the expected text.
        row.downSinceMs = now - 47000;
        // 1200 ms is shown as 2 s: the wait is rounded up, so it does not promise an attempt too
        // early.
        row.nextAttemptInMs = 1200;
        row.attemptError = streamFailureText(StreamFailure::refusedConnection);
        QCOMPARE(destinationOutageText(row, now),
                 QString("Down since 10:42:13 (47 s) — %1. Next attempt in 2 s (attempt 5 of 45).")
                         .arg(row.attemptError));
        row.nextAttemptInMs = 0;
        // 600000 ms is ten minutes, so the start moves to 10:33:00 and the length is given in
        // minutes instead of seconds. With no wait left, the text says the attempt is under way.
        row.downSinceMs = now - 600000;
        QCOMPARE(destinationOutageText(row, now),
                 QString("Down since 10:33:00 (10 min) — %1. Trying now (attempt 5 of 45).")
                         .arg(row.attemptError));
        // A live destination has no outage, and the text is then empty.
        QVERIFY(destinationOutageText(status(1), now).isEmpty());
    }

    // The reveal action shows the text while checked and hides it when editing finishes.
    void revealAction()
    {
        QLineEdit edit;
        edit.setEchoMode(QLineEdit::Password);
        addRevealAction(&edit);
        // A null field is accepted and ignored, and the count below shows that it added nothing to
        // the first one.
        addRevealAction(nullptr);
        const QList<QAction *> actions = edit.actions();
        QCOMPARE(actions.size(), 1);
        QAction *reveal = actions.first();
        QVERIFY(reveal->isCheckable() && !reveal->isChecked());
        QCOMPARE(reveal->toolTip(), QString("Show password"));
        reveal->toggle();
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        QCOMPARE(reveal->toolTip(), QString("Hide password"));
        // Emitted by hand in place of leaving the field. It must uncheck the action too, or the
        // icon and tip would go on offering to hide a text that is already hidden.
        emit edit.editingFinished();
        QVERIFY(!reveal->isChecked());
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(reveal->toolTip(), QString("Show password"));
    }

private:
    // Declared before the controller and therefore destroyed after it, the same order that cleanup
    // follows.
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

// Provides main() with a QApplication for the widgets; the moc output is included because the test
// class lives in this source file.
QTEST_MAIN(TestStreamPanelDestinations)
#include "tst_streampaneldestinations.moc"
