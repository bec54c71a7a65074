// The Extra outputs page: the vertical section's bitrate, destinations and live lock, the crop
// picker's pointer and keys, and the clean feeds, on the real engine and stream extras.

#include "stream/panel/extraoutputsections.h"
#include "stream/panel/streampaneldialog.h"

#include "outputs/outputkinds.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/core/streamtargets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// Builds an entry whose stream key follows from its id, so id "b" gets key "k-b".
// destinationSwitchesSave relies on that to see that a saved key comes back with its own entry.
// The vertical flag keeps its default.
StreamDestinationEntry destination(const QString &id, const QString &name)
{
    StreamDestinationEntry entry;
    entry.id = id;
    entry.name = name;
    entry.url = QStringLiteral("rtmp://live.example/app");
    entry.key = QStringLiteral("k-") + id;
    return entry;
}

} // namespace

// Each test builds its section, picker or panel as a local variable, so it is gone before
// cleanup() takes away the controller it points to.
class TestExtraOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The stored groups are cleared before the controller
    // is built, so neither it nor a section made later starts from values an earlier test saved.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        QSettings().remove(QStringLiteral("stream"));
        QSettings().remove(QStringLiteral("vertical"));
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    // The controller was built on the fixture's engine, so it has to go first.
    void cleanup()
    {
        m_stream.reset();
        m_fixture.reset();
    }

    // The height is that of the landscape main stream and becomes the width of the vertical
    // picture: 720 gives 720×1280. In the 1080p30 row both bitrates read 6 Mb/s, yet the vertical
    // one still comes from height and frame rate.
    void automaticBitrate_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QString>("automatic");
        QTest::addColumn<QString>("info");
        QTest::newRow("1080p60") << 1080 << 60 << "Automatic (8 Mb/s)"
                                 << "1080×1920 at 60 fps goes out at 8 Mb/s — its own, not the "
                                    "main stream's 6 Mb/s.";
        QTest::newRow("1080p30") << 1080 << 30 << "Automatic (6 Mb/s)"
                                 << "1080×1920 at 30 fps goes out at 6 Mb/s — its own, not the "
                                    "main stream's 6 Mb/s.";
        QTest::newRow("720p30") << 720 << 30 << "Automatic (3.5 Mb/s)"
                                << "720×1280 at 30 fps goes out at 3.5 Mb/s — its own, not the "
                                   "main stream's 6 Mb/s.";
        QTest::newRow("720p60") << 720 << 60 << "Automatic (5 Mb/s)"
                                << "720×1280 at 60 fps goes out at 5 Mb/s — its own, not the "
                                   "main stream's 6 Mb/s.";
    }
    // Saves a main stream of the row's size and rate, then reads the texts of a newly built
    // section.
    void automaticBitrate()
    {
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(QString, automatic);
        QFETCH(QString, info);
        // The main bitrate stays at 6000 kb/s in every row, which is the "main stream's 6 Mb/s" in
        // the expected texts.
        saveStreamSettings(makeStreamSettings(height, fps, 6000, StreamVideoSettings()));
        QList<StreamDestinationEntry> list;
        // The section gets a pointer to the list, so the list is declared first and outlives it.
        VerticalOutputSection section(m_stream.get(), &list, {}, nullptr);
        auto *bitrate = section.findChild<QComboBox *>(QStringLiteral("VerticalBitrate"));
        QCOMPARE(bitrate->itemText(0), automatic);
        // With no stored bitrate, the first entry, Automatic, is the selected one.
        QCOMPARE(bitrate->currentIndex(), 0);
        QCOMPARE(section.findChild<QLabel *>(QStringLiteral("VerticalInfo"))->text(), info);
        // The empty list must give a label in place of destination switches.
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("VerticalNoDestinations")));
    }

    // A stored 7000 is not a choice: it is added and selected; Automatic removes the key.
    void storedBitrate()
    {
        // Stored before the section is built, because the combo box is checked straight after
        // construction.
        QSettings().setValue(QStringLiteral("vertical/bitrateKbps"), 7000);
        QList<StreamDestinationEntry> list;
        VerticalOutputSection section(m_stream.get(), &list, {}, nullptr);
        auto *bitrate = section.findChild<QComboBox *>(QStringLiteral("VerticalBitrate"));
        QCOMPARE(bitrate->currentText(), QStringLiteral("7 Mb/s"));
        // The entries carry their value in kb/s as item data. If 4500 were not offered, findData
        // would return -1, nothing would be selected and the next check would fail.
        bitrate->setCurrentIndex(bitrate->findData(4500));
        QCOMPARE(QSettings().value(QStringLiteral("vertical/bitrateKbps")).toInt(), 4500);
        bitrate->setCurrentIndex(0);
        // Tests that the key is absent rather than its value, since toInt() would give 0 for a
        // missing key as well as for a stored 0.
        QVERIFY(!QSettings().contains(QStringLiteral("vertical/bitrateKbps")));
    }

    // The panel's switches set the destinations' vertical flags and save the list.
    void destinationSwitchesSave()
    {
        // Saved before the panel is built, so that the panel has both destinations to show.
        saveStreamDestinations({destination("a", "Main"), destination("b", "Shorts")},
                               streamSecretStore());
        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *section = panel.findChild<VerticalOutputSection *>();
        QVERIFY(section);
        QList<QivSwitch *> switches =
                section->findChildren<QivSwitch *>(QStringLiteral("VerticalDestination"));
        QCOMPARE(switches.size(), 2);
        QCOMPARE(switches.at(1)->text(), QStringLiteral("Shorts"));
        // Only the second switch is turned on, and nothing here asks for a save: the toggle alone
        // must write the list.
        switches.at(1)->setChecked(true);
        // Reads the list afresh from the settings and the secret store, so the checks see what was
        // saved and not the panel's own copy.
        const QList<StreamDestinationEntry> stored = loadStreamDestinations(streamSecretStore());
        QVERIFY(!stored.at(0).vertical);
        QVERIFY(stored.at(1).vertical);
        // Saving a changed flag must not lose the key: "b" still has "k-b".
        QCOMPARE(stored.at(1).key, QStringLiteral("k-b"));
    }

    // The press rows give an x in a picker 176 pixels wide, so 88 is its centre. A plain arrow key
    // moves the crop by 0.02 and one with Shift by 0.1; from 0.95 that would be 1.05, which is
    // held to 1.
    void cropPointerAndKeys_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("stored");
        QTest::newRow("press at the left edge") << 0.5 << "press:0" << 0.0;
        QTest::newRow("press at the centre") << 0.0 << "press:88" << 0.5;
        QTest::newRow("press at the right edge") << 0.5 << "press:176" << 1.0;
        QTest::newRow("Left") << 0.5 << "key:left" << 0.48;
        QTest::newRow("Right") << 0.5 << "key:right" << 0.52;
        QTest::newRow("Shift+Right held to 1") << 0.95 << "key:shift-right" << 1.0;
        QTest::newRow("Shift+Left") << 0.5 << "key:shift-left" << 0.4;
    }
    // Each row starts from its own position, set before the picker is built, and sends one press
    // or one key.
    void cropPointerAndKeys()
    {
        QFETCH(double, start);
        QFETCH(QString, input);
        QFETCH(double, stored);
        StreamExtras *extras = StreamExtras::of(m_stream.get());
        extras->setCropPosition(start);
        VerticalCropPicker picker(extras, m_stream.get(), nullptr);
        // The x values in the rows hold only for this width.
        QCOMPARE(picker.size(), QSize(176, 99));
        if (input.startsWith(QLatin1String("press:"))) {
            // Drops the six characters of "press:" and reads the rest as x. The y of 50 is about
            // half way down the 99 pixels.
            QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(input.mid(6).toInt(), 50));
        } else {
            // "key:shift-left" also ends in "left", so one test of the ending serves both the
            // plain and the shifted rows.
            const bool shift = input.contains(QLatin1String("shift"));
            QTest::keyClick(&picker, input.endsWith(QLatin1String("left")) ? Qt::Key_Left
                                                                            : Qt::Key_Right,
                            shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
        // The crop can travel about 120 picker pixels (176 less its own 55.7), so one pixel is
        // about 0.008. The tolerance takes up that rounding.
        QVERIFY2(qAbs(extras->cropPosition() - stored) < 0.02,
                 qPrintable(QString::number(extras->cropPosition())));
    }

    // Without a camera the crop is 608 of 1920 pixels; a portrait camera leaves no room.
    void cropRectAndPortraitCamera()
    {
        // A 9:16 crop of a 1080 high picture is 607.5 wide, here 608. Centred, it starts at (1920
        // − 608) / 2 = 656. In the picker that makes about 55.7 wide and 60.1 from the left.
        StreamExtras *extras = StreamExtras::of(m_stream.get());
        extras->setCropPosition(0.5);
        VerticalCropPicker picker(extras, m_stream.get(), nullptr);
        const QRectF crop = picker.cropRectInPicker();
        QVERIFY(qAbs(crop.width() - 608.0 * 176 / 1920) < 0.1);
        QVERIFY(qAbs(crop.left() - 656.0 * 176 / 1920) < 0.1);

        // This picture is already 9:16, so the crop takes its full width and has nowhere to move.
        QImage portrait(1080, 1920, QImage::Format_RGB32);
        portrait.fill(Qt::darkGreen);
        m_stream->setCameraPicture(portrait);
        QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(10, 50));
        QCOMPARE(extras->cropPosition(), 0.5);
        // The button has not been released, so this is the drag that follows the press. It must
        // leave the position alone too.
        QTest::mouseMove(&picker, QPoint(160, 50));
        QCOMPARE(extras->cropPosition(), 0.5);
        QCOMPARE(picker.cropRectInPicker().width(), 176.0);
    }

    // While the vertical stream runs the switches and bitrate lock, the live line shows and
    // Stop Vertical ends it; a record switch follows only the vertical recorder.
    void liveLock()
    {
        QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
        // One destination, hence one switch and the "of 1" in the live line.
        QList<StreamDestinationEntry> list{destination("a", "Main")};
        VerticalOutputSection section(m_stream.get(), &list, {}, nullptr);
        auto *toggle = section.findChild<QivSwitch *>(QStringLiteral("VerticalDestination"));
        auto *bitrate = section.findChild<QComboBox *>(QStringLiteral("VerticalBitrate"));
        auto *live = section.findChild<QLabel *>(QStringLiteral("VerticalLive"));
        auto *stop = section.findChild<QPushButton *>(QStringLiteral("VerticalStop"));
        // isHidden() tells whether the widget itself was hidden, so it works although the section
        // is never shown; isVisible() would be false for every child.
        QVERIFY(toggle->isEnabled() && bitrate->isEnabled() && live->isHidden());

        StreamExtras *extras = StreamExtras::of(m_stream.get());
        // Removes a file left by an earlier run, so the check below speaks only of this one.
        QFile::remove(QStringLiteral("NUL"));
        // Started on the extras and not through the section, which therefore has to notice the
        // change by itself.
        QVERIFY(extras->goLiveVertical({localTestDestination().toTarget()}, StreamLiveOptions()));
        QTRY_VERIFY(!live->isHidden());
        // The local test sends nothing anywhere, not even into a file named after the null device.
        QVERIFY(!QFileInfo::exists(QStringLiteral("NUL")));
        QVERIFY(!toggle->isEnabled() && !bitrate->isEnabled());
        // Recording stays available while the vertical stream is live.
        QVERIFY(section.findChild<QivSwitch *>(QStringLiteral("VerticalRecord"))->isEnabled());
        QVERIFY(live->text().startsWith(QStringLiteral("Vertical: live to ")));
        // Only the total is checked; how many destinations are already live at this moment is left
        // open.
        QVERIFY(live->text().endsWith(QStringLiteral(" of 1")));
        QVERIFY(!stop->isHidden());
        stop->click();
        // Stopping is not immediate, so the test waits for Idle first and then for the section to
        // catch up.
        QTRY_COMPARE_WITH_TIMEOUT(extras->verticalController()->status(),
                                  StreamController::Status::Idle, 15000);
        QTRY_VERIFY(live->isHidden());
        QVERIFY(toggle->isEnabled() && bitrate->isEnabled());
    }

    // The number at the end of each button's object name is the output kind it adds.
    void cleanFeeds()
    {
        CleanFeedSection section(m_stream.get(), nullptr);
        auto *list = section.findChild<QLabel *>(QStringLiteral("CleanFeedList"));
        QVERIFY(list->isHidden());
        // The button for kind 3 must exist exactly when that kind is available, so the check holds
        // either way.
        QCOMPARE(bool(section.findChild<QPushButton *>(QStringLiteral("AddCleanFeed3"))),
                 isOutputKindAvailable(3));
        auto *ndi = section.findChild<QPushButton *>(QStringLiteral("AddCleanFeed1"));
        // Two clicks add two feeds, and the second gets a number so that their names differ.
        ndi->click();
        ndi->click();
        QVERIFY(!list->isHidden());
        QCOMPARE(list->text(), QStringLiteral("Clean feeds: QIV Clean Feed, QIV Clean Feed 2. "
                                              "Change one in Screen Setup."));
    }

private:
    // Members are destroyed in reverse order, so here too the controller goes before the fixture.
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

QTEST_MAIN(TestExtraOutputs)
#include "tst_extraoutputs.moc"
