// The Sound, Captions & chapters and Recording pages' texts and rules: level and decibel texts,
// channel choices, loudness colours, YouTube chapters, the recording choices' stored form.

#include "recording/recordingoutput.h"
#include "recording/segmentedrecordingoutput.h"
#include "stream/panel/recordingsections.h"
#include "stream/panel/streamaudiosection.h"
#include "stream/panel/streamcaptionsections.h"
#include "stream/panel/streamloudnesssection.h"
#include "stream/panel/youtubechapters.h"
#include "support/temphome.h"

#include <QSettings>
#include <QtTest>

#include <limits>
#include <memory>
#include <optional>

using namespace qiv;

// Lets an optional double travel as a test data column; chapters_data() passes an empty one for a
// recording whose length is not known yet.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Turns a short literal list into chapter marks, decoding the titles as UTF-8. Order and times
// stay as given, so a case can pass overlong gaps, blanks or repeats straight to the code under
// test.
QList<ChapterMark> marks(std::initializer_list<std::pair<double, const char *>> list)
{
    QList<ChapterMark> out;
    for (const auto &[seconds, title] : list)
        out.append(ChapterMark{seconds, QString::fromUtf8(title)});
    return out;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, and QFETCH reads the
// row's columns by name and exact type. Cases without such a table run once. A new row therefore
// needs a value for each column, in the order the columns were added.
class TestStreamPanelTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    // Made before the first case and held until the last has run, because recordingSettings() and
    // split() clear and rewrite the default QSettings store.
    void initTestCase() { m_home = std::make_unique<test::TempHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void levelText_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("text");
        // -60 dB is the bottom of the scale: that level and anything lower read as Off.
        QTest::newRow("silence") << -60.0 << "Off";
        QTest::newRow("below silence") << -75.0 << "Off";
        // Silence is judged on the exact level, before rounding: -59.6 rounds to -60 but is still
        // above the bottom, so it shows a number instead of Off.
        QTest::newRow("just above") << -59.6 << "-60 dB";
        QTest::newRow("zero") << 0.0 << "0 dB";
        // Halves round away from zero on both sides, so 0.5 gives +1 and -0.5 gives -1. Plain zero
        // carries no sign.
        QTest::newRow("half rounds up") << 0.5 << "+1 dB";
        QTest::newRow("minus half away") << -0.5 << "-1 dB";
        QTest::newRow("five") << 5.0 << "+5 dB";
        QTest::newRow("minus seven") << -7.0 << "-7 dB";
    }
    void levelText()
    {
        QFETCH(double, level);
        QFETCH(QString, text);
        QCOMPARE(formatLevelDb(level), text);
    }

    void channelChoice_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        // Channel indexes count from 0 and the label from 1, so index 4 reads as 5. Equal left and
        // right indexes mean one channel feeding both sides.
        QTest::newRow("mono") << 0 << 0 << "1 (mono, both sides)";
        QTest::newRow("fifth") << 4 << 4 << "5 (mono, both sides)";
        QTest::newRow("stereo") << 0 << 1 << "1–2 (stereo)";
        QTest::newRow("second pair") << 2 << 3 << "3–4 (stereo)";
    }
    void channelChoice()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, text);
        QCOMPARE(channelChoiceLabel(left, right), text);
    }

    // The number of decimals is the caller's choice, and a plus sign appears only above zero.
    // Unlike the level text, zero keeps its decimals here: 0.0 dB.
    void signedDb_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("plus") << 1.5 << 1 << "+1.5 dB";
        QTest::newRow("zero") << 0.0 << 1 << "0.0 dB";
        QTest::newRow("minus") << -3.0 << 1 << "-3.0 dB";
        QTest::newRow("gate") << -45.0 << 0 << "-45 dB";
        QTest::newRow("eq end") << -12.0 << 1 << "-12.0 dB";
    }
    void signedDb()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(formatSignedDb(value, decimals), text);
    }

    // The colour follows the distance from the target in either direction. Both limits belong to
    // the milder colour: 2 LU away is still green and 6 LU still amber, while 6.1 LU turns red,
    // whether too quiet (-20.1) or too loud (-7.9) for -14.
    void colours_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("target");
        QTest::addColumn<QColor>("colour");
        const QColor green(0x22, 0xC5, 0x5E), amber(0xF5, 0x9E, 0x0B), red(0xEF, 0x44, 0x44);
        QTest::newRow("exactly 2 LU") << -16.0 << -14.0 << green;
        QTest::newRow("3.5 LU") << -17.5 << -14.0 << amber;
        QTest::newRow("exactly 6 LU") << -20.0 << -14.0 << amber;
        QTest::newRow("6.1 LU") << -20.1 << -14.0 << red;
        QTest::newRow("louder amber") << -8.0 << -14.0 << amber;
        QTest::newRow("louder red") << -7.9 << -14.0 << red;
        QTest::newRow("broadcast") << -23.4 << -23.0 << green;
        // A reading that is not finite gives a valid but fully transparent colour. QColor() would
        // not compare equal to it, because an invalid colour differs from a transparent black one.
        QTest::newRow("no value") << -std::numeric_limits<double>::infinity() << -14.0
                                  << QColor(0, 0, 0, 0);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << -14.0
                             << QColor(0, 0, 0, 0);
    }
    void colours()
    {
        QFETCH(double, reading);
        QFETCH(double, target);
        QFETCH(QColor, colour);
        QCOMPARE(loudnessColour(reading, target), colour);
    }

    void meterColours_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << -2.0 << QColor(0xEF, 0x44, 0x44);
        QTest::newRow("amber") << -10.0 << QColor(0xF5, 0x9E, 0x0B);
        QTest::newRow("green") << -30.0 << QColor(0x22, 0xC5, 0x5E);
        // Below the meter's range the answer is an invalid colour, not the transparent one
        // loudnessColour() gives, so a caller can test it with isValid().
        QTest::newRow("empty") << -61.0 << QColor();
    }
    void meterColours()
    {
        QFETCH(double, level);
        QFETCH(QColor, colour);
        QCOMPARE(meterColour(level), colour);
    }

    void chapters_data()
    {
        QTest::addColumn<QList<ChapterMark>>("input");
        QTest::addColumn<std::optional<double>>("duration");
        QTest::addColumn<QString>("text");
        // Song lasts only 5 seconds, from 30 to 35, and is dropped. Welcome then runs on until
        // Sermon, which keeps its own start.
        QTest::newRow("short middle chapter")
                << marks({{0, "Welcome"}, {30, "Song"}, {35, "Sermon"}})
                << std::optional<double>(600) << "00:00 Welcome\n00:35 Sermon";
        // Dropping B, 5 seconds long, leaves two chapters called A side by side. They become one
        // that starts at 0, so merging has to come after the short ones are gone.
        QTest::newRow("neighbours merge")
                << marks({{0, "A"}, {20, "B"}, {25, "A"}, {60, "C"}})
                << std::optional<double>(100) << "00:00 A\n01:00 C";
        // X runs from 3 to 8 and is dropped, which makes Y the first chapter. YouTube wants the
        // first one at 00:00, so Y moves from 8 to 0 while Z stays at 30.
        QTest::newRow("short first moves the next to zero")
                << marks({{3, "X"}, {8, "Y"}, {30, "Z"}}) << std::optional<double>(100)
                << "00:00 Y\n00:30 Z";
        // Without a duration the last chapter has no known end, so it cannot be called too short.
        QTest::newRow("running keeps a young last chapter")
                << marks({{0, "Welcome"}, {40, "Song"}}) << std::optional<double>()
                << "00:00 Welcome\n00:40 Song";
        // A duration of exactly one hour already switches all the lines to the form with hours,
        // even though both chapters start in the first minute.
        QTest::newRow("hours from the duration")
                << marks({{0, "Welcome"}, {40, "Song"}}) << std::optional<double>(3600)
                << "0:00:00 Welcome\n0:00:40 Song";
        // With no duration the last start decides the form: 3725 seconds is 1 hour, 2 minutes and
        // 5 seconds.
        QTest::newRow("hours from the last chapter")
                << marks({{0, "Welcome"}, {3725, "Blessing"}}) << std::optional<double>()
                << "0:00:00 Welcome\n1:02:05 Blessing";
        // Line breaks and runs of spaces shrink to one space and the ends are trimmed. A title
        // that is then empty drops its chapter, so the first one runs on to 40.
        QTest::newRow("blank and spaced titles")
                << marks({{0, "  Call\n to   worship "}, {20, "   "}, {40, "Song"}})
                << std::optional<double>(100) << "00:00 Call to worship\n00:40 Song";
        // Input need not be sorted. The negative time counts as 0, the mark without a usable time
        // does not reach the text, and the others come out in time order.
        QTest::newRow("unsorted, negative and nan times")
                << QList<ChapterMark>{{std::numeric_limits<double>::quiet_NaN(), "Start"},
                                      {90, "Sermon"},
                                      {-4, "Welcome"},
                                      {45, "Song"}}
                << std::optional<double>(200) << "00:00 Welcome\n00:45 Song\n01:30 Sermon";
        // The sole chapter lasts 3 seconds, from 5 to 8, yet stays and moves to zero, so a list
        // with a usable title does not end up empty.
        QTest::newRow("only one too short") << marks({{5, "Only"}}) << std::optional<double>(8)
                                            << "00:00 Only";
        QTest::newRow("none") << QList<ChapterMark>() << std::optional<double>(50) << "";
    }
    void chapters()
    {
        QFETCH(QList<ChapterMark>, input);
        QFETCH(std::optional<double>, duration);
        QFETCH(QString, text);
        QCOMPARE(youtubeChapterText(input, duration), text);
    }

    void longTitle()
    {
        QString title;
        // Fifteen pieces of ten characters make 150, with spaces and line breaks taking turns as
        // separators, so one title tests both the cut and the whitespace clean-up.
        for (int i = 0; i < 15; ++i)
            title += QStringLiteral("abcdefghi") + (i % 2 ? QStringLiteral("\n") : QStringLiteral(" "));
        const QList<ChapterMark> out = youtubeChapters({{0, title}, {60, "Next"}}, 200);
        QCOMPARE(out.size(), 2);
        // The limit of 100 includes the ellipsis: 99 characters of the title are kept and the
        // ellipsis is the last one.
        QCOMPARE(out[0].title.size(), 100);
        QVERIFY(out[0].title.endsWith(QChar(0x2026)));
        QVERIFY(!out[0].title.contains(QLatin1Char('\n')));
    }

    void timestamps_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << false << "00:00";
        // Fractions are cut off, not rounded: 330.9 seconds is 5 minutes and 30 seconds. A marker
        // therefore never points past the moment it names.
        QTest::newRow("5:30") << 330.9 << false << "05:30";
        QTest::newRow("zero with hours") << 0.0 << true << "0:00:00";
        QTest::newRow("1:02:03") << 3723.0 << true << "1:02:03";
        // Times before the start are held at zero instead of printing a minus sign.
        QTest::newRow("negative") << -3.0 << false << "00:00";
    }
    void timestamps()
    {
        QFETCH(double, seconds);
        QFETCH(bool, hours);
        QFETCH(QString, text);
        QCOMPARE(chapterTimestamp(seconds, hours), text);
    }

    void elapsed_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << qint64(59) << "0:59";
        // Minutes do not roll over into hours, so 3600 seconds is 60:00 and 3725 is 62:05.
        QTest::newRow("an hour") << qint64(3600) << "60:00";
        QTest::newRow("62:05") << qint64(3725) << "62:05";
    }
    void elapsed()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(recordingElapsedText(seconds), text);
    }

    // Bitrate and sample rate are corrected independently: 150 kbps becomes 128 while 48000 stays,
    // and 32000 Hz becomes 48000 while 320 stays.
    void audioEncoding_data()
    {
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("validKbps");
        QTest::addColumn<int>("validRate");
        QTest::newRow("kept") << 256 << 44100 << 256 << 44100;
        QTest::newRow("odd bitrate") << 150 << 48000 << 128 << 48000;
        QTest::newRow("odd rate") << 320 << 32000 << 320 << 48000;
    }
    void audioEncoding()
    {
        QFETCH(int, kbps);
        QFETCH(int, rate);
        QFETCH(int, validKbps);
        QFETCH(int, validRate);
        QCOMPARE(validStreamAudioEncoding(kbps, rate), std::make_pair(validKbps, validRate));
    }

    // What the Recording page writes reads back the same, and odd stored values read as the
    // defaults.
    void recordingSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("fps");
        QTest::newRow("25 fps") << "recording/fps" << QVariant(25) << 0 << 30;
        // Stored names match by exact case, so 1080P is unknown and falls back to choice 0, which
        // matches the stream.
        QTest::newRow("capital 1080P") << "recording/resolution" << QVariant("1080P") << 0 << 30;
        QTest::newRow("60 fps") << "recording/fps" << QVariant(60) << 0 << 60;
        QTest::newRow("720p") << "recording/resolution" << QVariant("720p") << 1 << 30;
    }
    void recordingSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, resolution);
        QFETCH(int, fps);
        QSettings settings;
        // Clearing first leaves just the row's key in the store, so the other value read back has
        // to come from its default.
        settings.clear();
        settings.setValue(key, stored);
        const RecordingSettings read = readRecordingSettings(settings);
        QCOMPARE(read.resolution, resolution);
        QCOMPARE(read.fps, fps);

        RecordingSettings written;
        // Resolution is an index in the struct (1 is 720p, 2 is 1080p) but a name in the store.
        // Reordering the choices must not change what a stored name means.
        written.resolution = 2;
        written.fps = 60;
        written.codec = RecordingCodec::ProRes4444;
        writeRecordingSettings(settings, written);
        QCOMPARE(settings.value("recording/resolution").toString(), QStringLiteral("1080p"));
        QCOMPARE(settings.value("recording/codec").toString(), QStringLiteral("prores4444"));
        const RecordingSettings back = readRecordingSettings(settings);
        QCOMPARE(back.resolution, 2);
        QCOMPARE(back.fps, 60);
        QCOMPARE(back.codec, RecordingCodec::ProRes4444);
        // Choice 0 is written out under its own name and replaces the earlier 1080p; the key is
        // not simply left alone.
        written.resolution = 0;
        writeRecordingSettings(settings, written);
        QCOMPARE(settings.value("recording/resolution").toString(), QStringLiteral("matchStream"));
    }

    void split()
    {
        QSettings settings;
        settings.clear();
        settings.setValue("recording/split/mode", "Size"); // another case reads as off
        QCOMPARE(readRecordingSplit(settings).mode, RecordingSplitMode::off);
        RecordingSplit split;
        split.mode = RecordingSplitMode::time;
        // Only mode and minutes are changed here, so the 4 GB read back below is the struct's
        // default surviving the round trip.
        split.minutes = 90;
        writeRecordingSplit(settings, split);
        QCOMPARE(settings.value("recording/split/mode").toString(), QStringLiteral("time"));
        QCOMPARE(readRecordingSplit(settings).minutes, 90);
        QCOMPARE(readRecordingSplit(settings).sizeGB, 4);
        // A mode outside the known values is stored as off, so a bad number cannot leave a name in
        // the store that no reader knows.
        split.mode = RecordingSplitMode(7);
        writeRecordingSplit(settings, split);
        QCOMPARE(settings.value("recording/split/mode").toString(), QStringLiteral("off"));
    }
};

// Supplies main() and runs the slots. The moc file is included below because the class with
// Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestStreamPanelTexts)
#include "tst_streampaneltexts.moc"
