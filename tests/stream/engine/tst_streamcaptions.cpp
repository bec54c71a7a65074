// Caption bytes (parity, triplets, payload, SEI, emulation prevention, insertion), the caption
// feed shared by encodes, and the redaction of secrets in FFmpeg's log.

#include "speech/streamcaptionfeed.h"
#include "stream/engine/streamcaptions.h"
#include "stream/engine/streamsecretlog.h"
#include "support/temphome.h"

#include <QSettings>
#include <QtTest>

using namespace qiv;

using Bytes = std::vector<uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

QByteArray hex(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()))
            .toHex(' ');
}

Bytes fromHex(const char *text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(raw.begin(), raw.end());
}

void resetFeed(bool enabled)
{
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    QMutexLocker locker(&feed.lock);
    feed.encoder = Cea608Encoder{};
    feed.textShown = false;
    feed.enabled = enabled;
}

} // namespace

class TestStreamCaptions : public QObject
{
    Q_OBJECT

private slots:
    void parity_data();
    void parity();
    void captionStyle_data();
    void captionStyle();
    void tripletsPerFrameRate_data();
    void tripletsPerFrameRate();
    void seiAndEmulationPrevention_data();
    void seiAndEmulationPrevention();
    void insertsBeforeTheFirstSlice_data();
    void insertsBeforeTheFirstSlice();
    void encodesTakeIdenticalPairs();
    void erasesAfterTheTimeout();
    void switchingOffErasesTheDisplay();
    void redaction_data();
    void redaction();
    void redactsBeforeCuttingTheLine();

private:
    test::TempHome m_home;
};

void TestStreamCaptions::parity_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");
    QTest::newRow("null") << 0x00 << 0x80;
    QTest::newRow("erase second byte") << 0x2C << 0x2C;
    QTest::newRow("control first byte") << 0x14 << 0x94;
    QTest::newRow("A") << 0x41 << 0xC1;
    QTest::newRow("high bit dropped") << 0xC1 << 0xC1;
    QTest::newRow("seven ones") << 0x7F << 0x7F;
}

void TestStreamCaptions::parity()
{
    QFETCH(int, byte);
    QFETCH(int, expected);
    QCOMPARE(int(cea608Parity(uint8_t(byte))), expected);
}

void TestStreamCaptions::captionStyle_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<StreamCaptionStyle>("expected");
    QTest::newRow("missing") << QVariant() << StreamCaptionStyle::burnedIn;
    QTest::newRow("burnedIn") << QVariant(QStringLiteral("burnedIn")) << StreamCaptionStyle::burnedIn;
    QTest::newRow("closed") << QVariant(QStringLiteral("closed")) << StreamCaptionStyle::closed;
    QTest::newRow("off") << QVariant(QStringLiteral("off")) << StreamCaptionStyle::off;
    QTest::newRow("other case") << QVariant(QStringLiteral("Closed")) << StreamCaptionStyle::burnedIn;
}

void TestStreamCaptions::captionStyle()
{
    QFETCH(QVariant, value);
    QFETCH(StreamCaptionStyle, expected);
    QSettings settings;
    if (value.isValid())
        settings.setValue(QStringLiteral("v3/captions/streamStyle"), value);
    else
        settings.remove(QStringLiteral("v3/captions/streamStyle"));
    settings.sync();
    QCOMPARE(streamCaptionStyle(), expected);
}

void TestStreamCaptions::tripletsPerFrameRate_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<int>("triplets");
    QTest::addColumn<QList<bool>>("fresh");
    QTest::newRow("30 fps") << 30.0 << 20 << QList<bool>{true, true, true, true};
    QTest::newRow("60 fps") << 60.0 << 10 << QList<bool>{true, false, true, false};
    QTest::newRow("25 fps") << 25.0 << 24 << QList<bool>{true, true, true, true};
    QTest::newRow("not finite") << qQNaN() << 20 << QList<bool>{true, false, false, false};
}

void TestStreamCaptions::tripletsPerFrameRate()
{
    QFETCH(double, fps);
    QFETCH(int, triplets);
    QFETCH(QList<bool>, fresh);
    resetFeed(true);
    int encodeTag = 0;
    for (int i = 0; i < fresh.size(); ++i) {
        const double pts = std::isfinite(fps) ? i / fps : 0.0;
        const auto data = StreamCaptionFeed::instance().ccDataForFrame(&encodeTag, pts, fps);
        QVERIFY(data);
        const Bytes &bytes = *data;
        // b5 0031 GA94 03, then 0x40 | count, em_data, the triplets and the marker.
        QCOMPARE(hex(Bytes(bytes.begin(), bytes.begin() + 8)),
                 QByteArray("b5 00 31 47 41 39 34 03"));
        QCOMPARE(int(bytes[8]), 0x40 | triplets);
        QCOMPARE(bytes.size(), size_t(11 + 3 * triplets));
        QCOMPARE(int(bytes.back()), 0xFF);
        QCOMPARE(hex(Bytes(bytes.begin() + 10, bytes.begin() + 13)),
                 fresh.at(i) ? QByteArray("fc 80 80") : QByteArray("fd 80 80"));
        QCOMPARE(hex(Bytes(bytes.begin() + 13, bytes.begin() + 16)),
                 triplets > 1 ? QByteArray("fa 00 00") : QByteArray("ff"));
    }
    StreamCaptionFeed::instance().forget(&encodeTag);
    resetFeed(false);
    QVERIFY(!StreamCaptionFeed::instance().ccDataForFrame(&encodeTag, 0, fps));
}

void TestStreamCaptions::seiAndEmulationPrevention_data()
{
    QTest::addColumn<Bytes>("input");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("zeros then 1") << fromHex("00 00 01") << QByteArray("00 00 03 01");
    QTest::newRow("restart after escape")
            << fromHex("00 00 00 00 00") << QByteArray("00 00 03 00 00 03 00");
    QTest::newRow("4 needs none") << fromHex("00 00 04") << QByteArray("00 00 04");
    QTest::newRow("padding triplets")
            << fromHex("fa 00 00 fa 00 00") << QByteArray("fa 00 00 fa 00 00");
}

void TestStreamCaptions::seiAndEmulationPrevention()
{
    QFETCH(Bytes, input);
    QFETCH(QByteArray, escaped);
    QCOMPARE(hex(addEmulationPrevention(input)), escaped);
    // The SEI: header, type 4, size, payload (escaped), trailing bits.
    const Bytes payload = captionPayload(ccDataTriplets({0x94, 0x2C}, true, 2));
    const Bytes h264 = captionSeiNal(payload, false);
    QCOMPARE(int(h264[0]), 0x06);
    QCOMPARE(int(h264[1]), 0x04);
    QCOMPARE(int(h264[2]), int(payload.size()));
    QCOMPARE(int(h264.back()), 0x80);
    QCOMPARE(hex(Bytes(h264.begin(), h264.begin() + 2)), QByteArray("06 04"));
    const Bytes hevc = captionSeiNal(payload, true);
    QCOMPARE(hex(Bytes(hevc.begin(), hevc.begin() + 3)), QByteArray("4e 01 04"));
    // A payload of 300 bytes has its size written as ff 2d.
    const Bytes large = captionSeiNal(Bytes(300, 0x11), false);
    QCOMPARE(hex(Bytes(large.begin(), large.begin() + 4)), QByteArray("06 04 ff 2d"));
}

void TestStreamCaptions::insertsBeforeTheFirstSlice_data()
{
    QTest::addColumn<Bytes>("packet");
    QTest::addColumn<bool>("hevc");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray sei = "00 00 00 01 aa";
    QTest::newRow("after an access unit delimiter")
            << fromHex("00 00 00 01 09 f0 00 00 01 65 88") << false
            << QByteArray("00 00 00 01 09 f0 ") + sei + " 00 00 01 65 88";
    QTest::newRow("before parameter sets' slice")
            << fromHex("00 00 01 67 42 00 00 01 68 ce 00 00 00 01 41 9a") << false
            << QByteArray("00 00 01 67 42 00 00 01 68 ce ") + sei + " 00 00 00 01 41 9a";
    QTest::newRow("hevc slice after vps")
            << fromHex("00 00 01 40 01 00 00 01 26 01") << true
            << QByteArray("00 00 01 40 01 ") + sei + " 00 00 01 26 01";
    QTest::newRow("no slice: at the end")
            << fromHex("00 00 01 09 f0") << false << QByteArray("00 00 01 09 f0 ") + sei;
    QTest::newRow("no start code") << fromHex("65 88 00") << false << QByteArray();
}

void TestStreamCaptions::insertsBeforeTheFirstSlice()
{
    QFETCH(Bytes, packet);
    QFETCH(bool, hevc);
    QFETCH(QByteArray, expected);
    QCOMPARE(hex(insertSeiBeforeSlice(packet, Bytes{0xAA}, hevc)), expected);
}

void TestStreamCaptions::encodesTakeIdenticalPairs()
{
    resetFeed(true);
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    int fast = 0;
    int slow = 0;
    int late = 0;
    // Both encodes have joined before the text comes.
    feed.nextPair(&fast, 0, 4.0);
    feed.nextPair(&slow, 0, 4.0);
    feed.nextPair(&fast, 0, 4.0); // both now wait for the next pair
    {
        QMutexLocker locker(&feed.lock);
        for (uint16_t pair : {0x2514, 0x2514, 0x4948, 0x2021})
            feed.encoder.pending.push_back(pair);
        feed.encoder.shown = true;
    }
    QList<QByteArray> fastPairs;
    for (int i = 0; i < 4; ++i) {
        const auto pair = feed.nextPair(&fast, 0, 4.0);
        fastPairs.append(hex(Bytes(pair.begin(), pair.end())));
    }
    // An encode that joins now starts with the pairs made after it joined.
    const auto first = feed.nextPair(&late, 0, 4.0);
    QCOMPARE(hex(Bytes(first.begin(), first.end())), QByteArray("80 80"));
    QList<QByteArray> slowPairs;
    for (int i = 0; i < 4; ++i) {
        const auto pair = feed.nextPair(&slow, 0, 4.0);
        slowPairs.append(hex(Bytes(pair.begin(), pair.end())));
    }
    QCOMPARE(fastPairs, (QList<QByteArray>{"94 25", "94 25", "c8 49", "a1 20"}));
    QCOMPARE(slowPairs, fastPairs);
    feed.forget(&fast);
    feed.forget(&slow);
    feed.forget(&late);
}

void TestStreamCaptions::erasesAfterTheTimeout()
{
    resetFeed(true);
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    int encode = 0;
    {
        QMutexLocker locker(&feed.lock);
        feed.encoder.shown = true;
        feed.textShown = true;
        feed.lastTextNs = 1'000'000'000;
    }
    auto pairAt = [&](qint64 ns) {
        const auto pair = feed.nextPair(&encode, ns, 4.0);
        return hex(Bytes(pair.begin(), pair.end()));
    };
    QCOMPARE(pairAt(4'900'000'000), QByteArray("80 80"));
    QCOMPARE(pairAt(5'100'000'000), QByteArray("94 2c"));
    QCOMPARE(pairAt(5'200'000'000), QByteArray("94 2c"));
    QCOMPARE(pairAt(5'300'000'000), QByteArray("80 80"));
    feed.forget(&encode);
}

void TestStreamCaptions::switchingOffErasesTheDisplay()
{
    resetFeed(true);
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    {
        QMutexLocker locker(&feed.lock);
        feed.encoder.shown = true;
        feed.encoder.pending.push_back(0x4948);
    }
    QSettings().setValue(QStringLiteral("v3/captions"), QStringLiteral("screens"));
    feed.updateEnabled();
    QVERIFY(!feed.enabled);
    // Still active until the erase has gone out.
    QVERIFY(feed.isActive());
    QCOMPARE(feed.encoder.pending, (std::deque<uint16_t>{0x2C14, 0x2C14}));
    QSettings().setValue(QStringLiteral("v3/captions"), QStringLiteral("both"));
    QSettings().setValue(QStringLiteral("v3/captions/streamStyle"), QStringLiteral("closed"));
    feed.updateEnabled();
    QVERIFY(feed.enabled);
    resetFeed(false);
}

void TestStreamCaptions::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString dots = QStringLiteral("\u2022\u2022\u2022");
    QTest::newRow("plain key") << "rtmp://host/live/live_abcd-1234 failed"
                               << "rtmp://host/live/" + dots + " failed";
    QTest::newRow("percent-encoded, any case") << "name=k%2fy+x and k%2Fy+x"
                                               << "name=" + dots + " and " + dots;
    QTest::newRow("short key kept") << "key abc here"
                                    << "key abc here";
    QTest::newRow("other case of a plain key kept") << "LIVE_ABCD-1234"
                                                    << "LIVE_ABCD-1234";
    QTest::newRow("passphrase") << "passphrase=sekrit-phrase"
                                << "passphrase=" + dots;
}

void TestStreamCaptions::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    registerSecrets({QStringLiteral(" live_abcd-1234 "), QStringLiteral("abc"),
                     QStringLiteral("k/y x"), QStringLiteral("sekrit-phrase"), QString()});
    QString encoded = text;
    encoded.replace(QStringLiteral("k%2fy+x"), QStringLiteral("k%2fy%20x"))
            .replace(QStringLiteral("k%2Fy+x"), QStringLiteral("k%2Fy%20x"));
    QCOMPARE(redactSecrets(encoded), expected);
}

void TestStreamCaptions::redactsBeforeCuttingTheLine()
{
    const QString secret = QStringLiteral("cut-across-key-0123456789");
    registerSecrets({secret});
    // The key straddles byte 1024: it must go whole, never leave its first part behind.
    const QByteArray line = QByteArray(1010, 'x') + secret.toUtf8() + QByteArray(40, 'y') + '\n';
    const QByteArray out = redactedLogLine(line);
    QVERIFY(out.size() <= 1023);
    QVERIFY(!out.contains("cut-across"));
    QVERIFY(out.contains("\u2022\u2022\u2022"));
    QVERIFY(QString::fromUtf8(out).toUtf8() == out); // cut at a character boundary
}

QTEST_GUILESS_MAIN(TestStreamCaptions)
#include "tst_streamcaptions.moc"
