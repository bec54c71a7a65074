/*
 * Checks how stream settings are loaded, corrected, saved and turned into encoder settings, and
 * what advice and speed verdicts follow from them. The loading cases put raw values into the
 * settings with store() and read them through the real loader, so the corrections meet the kind of
 * data a settings file can hold. Most cases are tables: a function ending in _data fills the rows,
 * and its namesake runs once for each row. The advice and label cases work on plain arguments and
 * need no stored values.
 */
#include "stream/core/streamadvice.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamsettings.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

// A test column keeps its values in QVariant, which needs this declaration for the enum. The macro
// belongs outside the namespace, hence the full name.
Q_DECLARE_METATYPE(qiv::CapacityVerdict)

// Every case runs against a real settings file in a fresh temporary home.
class TestStreamSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

    static void store(const QString &key, const QVariant &value)
    {
        // A short-lived object is enough, since QSettings objects for the same file share their
        // data within a process and the loader sees the value at once.
        QSettings settings;
        settings.setValue(key, value);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void defaultsWithNothingStored()
    {
        const StreamSettings s = loadStreamSettings();
        QCOMPARE(s.height, 720);
        QCOMPARE(s.fps, 30);
        QCOMPARE(s.bitrateKbps, 2500);
        // Zero stands for no vertical bitrate of its own; verticalBitrate() then works one out
        // from height and frame rate.
        QCOMPARE(s.verticalBitrateKbps, 0);
        QCOMPARE(s.video, StreamVideoSettings());
    }

    // Stored values are written as the INI file holds them: as text.
    void storedValuesNormalise_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("fps");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("wantFps");
        QTest::addColumn<int>("wantBitrate");
        QTest::addColumn<int>("wantVertical");
        // The resolution word is matched by case, so 1080P is unknown and gives 720, the same
        // height as with nothing stored.
        QTest::newRow("capital P") << "1080P"
                                   << "30"
                                   << "4500"
                                   << "0" << 720 << 30 << 4500 << 0;
        // 900 is not an accepted height. It falls back to 720 while the 60 and 4500 beside it
        // stand, as each value is corrected on its own.
        QTest::newRow("900p") << "900p"
                              << "60"
                              << "4500"
                              << "0" << 720 << 60 << 4500 << 0;
        QTest::newRow("2160p") << "2160p"
                               << "60"
                               << "12345"
                               << "0" << 2160 << 60 << 12345 << 0;
        // A frame rate of 25 becomes 30 and a bitrate of 100 is raised to the floor of 500. The
        // vertical -5 becomes 0, which means unset, and is not raised to 500.
        QTest::newRow("fps 25, low") << "1080p"
                                     << "25"
                                     << "100"
                                     << "-5" << 1080 << 30 << 500 << 0;
        // 50 frames go down to 30, not up to 60. The bitrate is capped at 50000, and a positive
        // vertical value below the floor is raised to 500.
        QTest::newRow("fps 50, high") << "1440p"
                                      << "50"
                                      << "80000"
                                      << "100" << 1440 << 30 << 50000 << 500;
        // Words in place of numbers end at the floor of 500, not at the 2500 that applies when no
        // entry exists.
        QTest::newRow("not numbers") << ""
                                     << "sixty"
                                     << "fast"
                                     << "90000" << 720 << 30 << 500 << 50000;
    }

    void storedValuesNormalise()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, fps);
        QFETCH(QString, bitrate);
        QFETCH(QString, vertical);
        store(QStringLiteral("stream/resolution"), resolution);
        store(QStringLiteral("stream/fps"), fps);
        store(QStringLiteral("stream/bitrateKbps"), bitrate);
        // The vertical bitrate lives in a group of its own, outside stream/.
        store(QStringLiteral("vertical/bitrateKbps"), vertical);
        const StreamSettings s = loadStreamSettings();
        QTEST(s.height, "height");
        QTEST(s.fps, "wantFps");
        QTEST(s.bitrateKbps, "wantBitrate");
        QTEST(s.verticalBitrateKbps, "wantVertical");
    }

    void videoSettingsFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("rateControl");
        QTest::addColumn<int>("keyframeSeconds");
        QTest::addColumn<bool>("dynamicBitrate");
        // The empty object shows the value each member takes when it is missing; the rows below
        // rely on the same defaults.
        QTest::newRow("missing members") << QByteArray("{}") << "h264"
                                         << "auto"
                                         << "cbr" << 2 << true;
        // A stored 0 is out of range and becomes 1, while a missing member gives 2.
        QTest::newRow("key frames 0") << QByteArray(R"({"keyframeSeconds":0})") << "h264"
                                      << "auto"
                                      << "cbr" << 1 << true;
        // 25 seconds is cut to the upper limit of 10. The JSON is written as two adjacent literals
        // that join into one object, so the comma at the end of the first is needed.
        QTest::newRow("key frames 25, words")
                << QByteArray(R"({"keyframeSeconds":25,"codec":"av1","encoder":"software",)"
                              R"("rateControl":"vbr","dynamicBitrate":false})")
                << "av1"
                << "software"
                << "vbr" << 10 << false;
        // Words match by case here as well, and each unknown word falls back to its own default.
        QTest::newRow("words in capitals")
                << QByteArray(R"({"codec":"HEVC","encoder":"NVENC","rateControl":"VBR"})") << "h264"
                << "auto"
                << "cbr" << 2 << true;
        // Broken text, and in the next row JSON whose top level is not an object, load like an
        // empty object.
        QTest::newRow("not JSON") << QByteArray("{codec") << "h264"
                                  << "auto"
                                  << "cbr" << 2 << true;
        QTest::newRow("an array") << QByteArray("[1,2]") << "h264"
                                  << "auto"
                                  << "cbr" << 2 << true;
    }

    void videoSettingsFromJson()
    {
        QFETCH(QByteArray, json);
        // The video settings share one entry that holds JSON text.
        store(QStringLiteral("stream/video"), json);
        const StreamVideoSettings v = loadStreamVideoSettings();
        QTEST(v.codec, "codec");
        QTEST(v.encoder, "encoder");
        QTEST(v.rateControl, "rateControl");
        QTEST(v.keyframeSeconds, "keyframeSeconds");
        QTEST(v.dynamicBitrate, "dynamicBitrate");
    }

    void saveAndLoadAgain()
    {
        StreamVideoSettings video;
        // This codec and the key frame interval of 4 differ from the defaults of h264 and 2, so
        // losing either on the way would show in the comparison.
        video.codec = QStringLiteral("hevc");
        video.quality = QStringLiteral("quality");
        video.bFrames = true;
        video.keyframeSeconds = 4;
        StreamSettings s = makeStreamSettings(1440, 60, 14000, video);
        s.verticalBitrateKbps = 7000;
        saveStreamSettings(s);
        QCOMPARE(loadStreamSettings(), s);
        // The height is a number in memory but is stored as a word with a p, the form the loader
        // accepts.
        QCOMPARE(QSettings().value(QStringLiteral("stream/resolution")).toString(),
                 QStringLiteral("1440p"));
        // Counts the stored members, so a video setting added to or dropped from the saved JSON
        // has to be matched here.
        QCOMPARE(QJsonDocument::fromJson(
                         QSettings().value(QStringLiteral("stream/video")).toByteArray())
                         .object()
                         .size(),
                 8);

        // The save above wrote 7000. Saving 0 must remove that entry, so that a later load finds
        // none and reads 0 again.
        s.verticalBitrateKbps = 0;
        saveStreamSettings(s);
        QVERIFY(!QSettings().contains(QStringLiteral("vertical/bitrateKbps")));
    }

    void verticalBitrate_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // A stored 0 asks for a derived bitrate. The main bitrate is 4500 in each row, yet the
        // results run from 3500 to 8000, so height and frame rate decide.
        QTest::newRow("1080p60 derived") << 1080 << 60 << 0 << 8000;
        QTest::newRow("1080p30 derived") << 1080 << 30 << 0 << 6000;
        QTest::newRow("720p30 derived") << 720 << 30 << 0 << 3500;
        QTest::newRow("720p60 derived") << 720 << 60 << 0 << 5000;
        // A value of its own replaces the derived 3500. The case sets the member directly, past
        // the loader's correction, so the cap of 50000 has to hold here too.
        QTest::newRow("own, clamped") << 720 << 30 << 90000 << 50000;
    }

    void verticalBitrate()
    {
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(int, stored);
        StreamSettings s = makeStreamSettings(height, fps, 4500, {});
        // Assigned after the settings are made, because makeStreamSettings() is not given a
        // vertical bitrate.
        s.verticalBitrateKbps = stored;
        QTEST(s.verticalBitrate(), "expected");
    }

    void overrideAndEncoding_data()
    {
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("outHeight");
        QTest::addColumn<int>("outBitrate");
        QTest::addColumn<QString>("outCodec");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bitrate");
        QTest::addColumn<QByteArray>("codec");
        // In the output columns 0 and an empty codec mean that the main setting is kept. The
        // expected width is 16:9, for example 1080 * 16 / 9 = 1920.
        QTest::newRow("no override")
                << 1080 << 0 << 0 << "" << 1920 << 1080 << 6000 << QByteArray("h264");
        // An output may shrink the picture but not enlarge it: asking for 2160 over a main height
        // of 1080 still gives 1920 by 1080.
        QTest::newRow("larger output keeps main")
                << 1080 << 2160 << 0 << "" << 1920 << 1080 << 6000 << QByteArray("h264");
        QTest::newRow("smaller output")
                << 1080 << 720 << 3000 << "hevc" << 1280 << 720 << 3000 << QByteArray("hevc");
        // Only the codec is overridden, and height and bitrate stay with the main settings: each
        // part of an output works alone.
        QTest::newRow("1440p") << 1440 << 0 << 0 << "av1" << 2560 << 1440 << 6000
                               << QByteArray("av1");
        QTest::newRow("4K") << 2160 << 0 << 20000 << "" << 3840 << 2160 << 20000
                            << QByteArray("h264");
    }

    void overrideAndEncoding()
    {
        QFETCH(int, mainHeight);
        QFETCH(int, outHeight);
        QFETCH(int, outBitrate);
        QFETCH(QString, outCodec);
        StreamVideoSettings video;
        // These three values are not part of an output override, so they must reach the encoder
        // settings unchanged in each row.
        video.encoder = QStringLiteral("nvenc");
        video.rateControl = QStringLiteral("vbr");
        video.keyframeSeconds = 3;
        StreamSettings s = makeStreamSettings(mainHeight, 60, 6000, video);
        s.verticalBitrateKbps = 4000;
        const StreamDestinationOutput out{outHeight, outBitrate, outCodec};
        // The override concerns the main picture; the vertical bitrate passes through untouched.
        QCOMPARE(applyOutputOverride(s, out).verticalBitrateKbps, 4000);
        const StreamEncodeSettings e = streamEncodingFor(s, out);
        QTEST(e.width, "width");
        QTEST(e.height, "height");
        QTEST(e.bitrateKbps, "bitrate");
        QTEST(e.codec, "codec");
        QCOMPARE(e.encoder, QByteArray("nvenc"));
        QCOMPARE(e.rateControl, QByteArray("vbr"));
        QCOMPARE(e.keyframeSeconds, 3);
    }

    void destinationOutputJson()
    {
        // An output that overrides nothing is written as an empty object, without zero or empty
        // members.
        QCOMPARE(streamDestinationOutputToJson({}), QJsonObject());
        const StreamDestinationOutput set{1080, 3000, QStringLiteral("hevc")};
        QCOMPARE(streamDestinationOutputFromJson(streamDestinationOutputToJson(set)), set);
        // Each bad member is corrected alone: the unknown height 900 becomes 0, the bitrate 90000
        // is cut to 50000 and the unknown codec is dropped. Height and codec then fall back to the
        // main settings.
        const QJsonObject stored{{QStringLiteral("height"), 900},
                                 {QStringLiteral("bitrateKbps"), 90000},
                                 {QStringLiteral("codec"), QStringLiteral("vp9")}};
        const StreamDestinationOutput read = streamDestinationOutputFromJson(stored);
        QCOMPARE(read.height, 0);
        QCOMPARE(read.bitrateKbps, 50000);
        QVERIFY(read.codec.isEmpty());
        // A negative bitrate becomes 0, no override, and is not raised to a minimum.
        QCOMPARE(streamDestinationOutputFromJson({{QStringLiteral("bitrateKbps"), -3}}).bitrateKbps,
                 0);
    }

    void bitrateText_data()
    {
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("text");
        // A whole number of megabits is shown without a decimal.
        QTest::newRow("whole") << 6000 << "6 Mb/s";
        QTest::newRow("half") << 4500 << "4.5 Mb/s";
        // 1.999 rounds to 2.0 and keeps its decimal, because 1999 is not itself a whole number of
        // megabits.
        QTest::newRow("rounds up") << 1999 << "2.0 Mb/s";
        QTest::newRow("odd") << 12345 << "12.3 Mb/s";
        QTest::newRow("below one") << 500 << "0.5 Mb/s";
    }

    void bitrateText()
    {
        QFETCH(int, kbps);
        // Inside this class the bare name finds the test method of the same name, so the function
        // under test needs its namespace.
        QTEST(qiv::bitrateText(kbps), "text");
    }

    // The number follows the interface language's locale, the default one.
    void bitrateTextInTheLocale()
    {
        // Holds the current default so it can be put back. Both texts are made before anything is
        // compared, because a failed QCOMPARE leaves the function at once, and the later cases
        // would then run with a German or Arabic default.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = qiv::bitrateText(4500);
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString arabic = qiv::bitrateText(2500);
        QLocale::setDefault(before);
        QCOMPARE(german, QStringLiteral("4,5 Mb/s"));
        // This locale changes the digits as well as the separator: the escapes are an Arabic-Indic
        // 2, the Arabic decimal separator and an Arabic-Indic 5.
        QCOMPARE(arabic, QString::fromUtf8("\u0662\u066b\u0665 Mb/s"));
    }

    void labels()
    {
        QCOMPARE(resolutionLabel(2160), QStringLiteral("2160p (4K)"));
        QCOMPARE(resolutionLabel(1080), QStringLiteral("1080p"));
        // The label of the software encoder depends on the codec: AV1 names SVT-AV1, while H.264
        // gets the general wording.
        QCOMPARE(encoderLabelFor(QStringLiteral("software"), QStringLiteral("av1")),
                 QStringLiteral("Software (SVT-AV1)"));
        QCOMPARE(encoderLabelFor(QStringLiteral("software"), QStringLiteral("h264")),
                 QStringLiteral("Software (processor)"));
        // An unknown encoder word is labelled Automatic, in line with the loader, which turns
        // unknown words into auto.
        QCOMPARE(encoderLabel(QStringLiteral("whatever")), QStringLiteral("Automatic"));
        QCOMPARE(codecLabel(QStringLiteral("hevc")), QStringLiteral("HEVC (H.265)"));
    }

    void platformAdvice_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warn");
        // 7000 is above the 6 Mb/s maximum and warns. The next row sits exactly on the limit,
        // which is still allowed, and gets only the suggestion.
        QTest::newRow("Twitch above max")
                << "rtmp://live.twitch.tv/app" << 1080 << 60 << 7000
                << "Twitch takes at most 6 Mb/s. Lower the bitrate, or it may refuse the stream."
                << true;
        QTest::newRow("Twitch at max") << "rtmp://live.twitch.tv/app" << 1080 << 60 << 6000
                                       << "Twitch suggests about 6 Mb/s for 1080p60." << false;
        // The host is recognised whatever its case. Even 50000 brings no warning here, only the
        // suggested rate.
        QTest::newRow("YouTube 720p30") << "rtmp://a.rtmp.YouTube.com/live2" << 720 << 30 << 50000
                                        << "YouTube suggests about 4 Mb/s for 720p30." << false;
        // Facebook is also recognised by its fbcdn.net host.
        QTest::newRow("Facebook cdn 1440p")
                << "rtmps://live-api-s.fbcdn.net:443/rtmp/" << 1440 << 30 << 6000
                << "Facebook suggests about 6 Mb/s for 1440p30." << false;
        // An SRT address gets no platform advice, even with youtube in its host, leading spaces
        // and a scheme in capitals.
        QTest::newRow("SRT naming youtube")
                << "  SRT://youtube.example:9000" << 1080 << 30 << 6000 << "" << false;
        QTest::newRow("other service")
                << "rtmp://ingest.example.org/live" << 1080 << 30 << 6000 << "" << false;
    }

    void platformAdvice()
    {
        QFETCH(QString, url);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(int, kbps);
        QFETCH(QString, text);
        const auto advice = qiv::platformAdvice(url, makeStreamSettings(height, fps, kbps, {}));
        // An empty text column stands for no advice at all, not for advice with an empty text.
        if (text.isEmpty()) {
            QVERIFY(!advice);
            return;
        }
        // A failed QVERIFY returns from the function, so the lines below do not read advice that
        // is not there.
        QVERIFY(advice);
        QCOMPARE(advice->text, text);
        QTEST(advice->warn, "warn");
    }

    void codecNotes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("warns");
        // Texts and warns are parallel lists: the first flag belongs to the first text. This note
        // does not warn, because the destination gets its own H.264 encode without any action by
        // the user.
        QTest::newRow("WHIP HEVC") << "https://whip.example.com/ingest" << 2160 << "hevc"
                                   << QStringList{"WebRTC (WHIP) carries H.264, so this "
                                                  "destination gets its own H.264 encode."}
                                   << QList<bool>{false};
        QTest::newRow("WHIP H.264")
                << "http://whip.example.com" << 1080 << "h264" << QStringList{} << QList<bool>{};
        // Two notes can apply at once, and their order counts: the height comes before the codec.
        QTest::newRow("Facebook 1440p AV1")
                << "rtmps://live-api-s.facebook.com:443/rtmp/" << 1440 << "av1"
                << QStringList{"Facebook takes up to 1080p. Give this destination its own 1080p "
                               "output, or it may refuse the stream.",
                               "Facebook takes H.264 only. Give this destination its own H.264 "
                               "output."}
                << QList<bool>{true, true};
        // 2160 lines bring no note for YouTube, unlike the 1440 for Facebook above; only the codec
        // is mentioned.
        QTest::newRow("YouTube HEVC")
                << "rtmp://a.rtmp.youtube.com/live2" << 2160 << "hevc"
                << QStringList{"YouTube takes HEVC (H.265) over Enhanced RTMP; about a third less "
                               "bitrate gives the same picture."}
                << QList<bool>{false};
        QTest::newRow("Twitch 1080p H.264")
                << "rtmp://live.twitch.tv/app" << 1080 << "h264" << QStringList{} << QList<bool>{};
        QTest::newRow("other RTMP AV1")
                << "rtmp://ingest.example.org/live" << 1080 << "av1"
                << QStringList{"AV1 over RTMP needs a server that takes Enhanced RTMP. Try it "
                               "before the service."}
                << QList<bool>{false};
        // The SRT rule applies although the host contains twitch, so the transport decides here.
        // HEVC over SRT, in the next row, needs no note.
        QTest::newRow("SRT AV1 naming twitch")
                << "srt://twitch.example:9000" << 2160 << "av1"
                << QStringList{"Few SRT receivers take AV1. Give this destination its own H.264 "
                               "or HEVC output unless yours does."}
                << QList<bool>{true};
        QTest::newRow("SRT HEVC") << "srt://10.0.0.2:9000" << 1080 << "hevc" << QStringList{}
                                  << QList<bool>{};
    }

    void codecNotes()
    {
        QFETCH(QString, url);
        QFETCH(int, height);
        QFETCH(QString, codec);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, warns);
        const QList<StreamAdvice> notes = qiv::codecNotes(url, height, codec);
        QStringList gotTexts;
        QList<bool> gotWarns;
        // The notes are split into two lists so that a wrong text and a wrong flag fail in
        // separate comparisons.
        for (const StreamAdvice &n : notes) {
            gotTexts.append(n.text);
            gotWarns.append(n.warn);
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotWarns, warns);
    }

    void capacityVerdicts_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("recorded"); // 0: no record
        QTest::addColumn<CapacityVerdict>("verdict");
        // Keeping up takes a tenth more than the frame rate: 30 * 1.1 = 33 passes and 32.9 does
        // not. At 60 frames the bound is 66.
        QTest::newRow("33 keeps up at 30")
                << 1440 << 30 << "h264" << 33.0 << CapacityVerdict::keepsUp;
        QTest::newRow("32.9 too slow") << 1440 << 30 << "h264" << 32.9 << CapacityVerdict::tooSlow;
        QTest::newRow("66 keeps up at 60")
                << 2160 << 60 << "hevc" << 66.0 << CapacityVerdict::keepsUp;
        // Software AV1 at 1080p60 needs a measurement, while at 30 frames it is taken to keep up
        // without one.
        QTest::newRow("AV1 software 1080p60 unmeasured")
                << 1080 << 60 << "av1-software" << 0.0 << CapacityVerdict::notMeasured;
        QTest::newRow("AV1 software 1080p30")
                << 1080 << 30 << "av1-software" << 0.0 << CapacityVerdict::keepsUp;
        // The record of 1.0 is far below 66 and still does not count against H.264 at this size.
        QTest::newRow("1080p60 always") << 1080 << 60 << "h264" << 1.0 << CapacityVerdict::keepsUp;
        QTest::newRow("4K unmeasured")
                << 2160 << 30 << "h264" << 0.0 << CapacityVerdict::notMeasured;
    }

    void capacityVerdicts()
    {
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(QString, key);
        QFETCH(double, recorded);
        CapacityRecords records;
        // A recorded value of 0 leaves the records empty, so the verdict has to come without a
        // measurement.
        if (recorded > 0)
            setCapacity(records, height, fps, key, recorded);
        saveCapacityRecords(records);
        // The records are read back from the settings, so the verdict also depends on saving and
        // loading them intact.
        QTEST(judgeCapacity(loadCapacityRecords(), height, fps, key), "verdict");
    }

    void liveCapacityStoresOnlyAboveThreshold()
    {
        // A live rate for 1080p30 in H.264 is not recorded at all, although 29 is below the frame
        // rate. The two heavier combinations below are.
        noteLiveCapacity(1080, 30, QStringLiteral("h264"), 29);
        QVERIFY(loadCapacityRecords().isEmpty());
        noteLiveCapacity(2160, 60, QStringLiteral("h264"), 48);
        noteLiveCapacity(1080, 60, QStringLiteral("av1-software"), 40);
        const CapacityRecords records = loadCapacityRecords();
        // A record is filed under height, p, frame rate, a dot and the codec key.
        QCOMPARE(records.value(QStringLiteral("2160p60.h264")), 48.0);
        QCOMPARE(records.value(QStringLiteral("1080p60.av1-software")), 40.0);
        // 48 frames fall short of the 66 that 60 frames a second call for.
        QCOMPARE(judgeCapacity(records, 2160, 60, QStringLiteral("h264")),
                 CapacityVerdict::tooSlow);

        // Overwrites the two good records with text that is not JSON; loading must then give an
        // empty set.
        store(QStringLiteral("stream/capacity"), QByteArray("not json"));
        QVERIFY(loadCapacityRecords().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStreamSettings)
#include "tst_streamsettings.moc"
