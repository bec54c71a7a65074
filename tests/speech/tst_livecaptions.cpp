// The caption target word, the 4 s and 30 s rules and the backwards line filling.

#include "speech/livecaptions.h"
#include "speech/streamcaptionfeed.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

// Each case drives the single LiveCaptions instance of the process and passes its own line times,
// so the 4 s and 30 s limits are checked to the millisecond without waiting. Because that instance
// and the caption feed outlive a case, init() and freshFeed() have to clear what the case before
// left behind.
class TestLiveCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void targets_data();
    void targets();
    void showsForFourSeconds();
    void dropsOldLines();
    void blankLineChangesNothing();
    void offEmptiesTheLines();
    void wrapping_data();
    void wrapping();
    void closedCaptions_data();
    void closedCaptions();
    void erasedOnceWhenCaptionsLeaveTheStream();

private:
    std::unique_ptr<test::TempHome> m_home;
    test::FakeClock m_clock;
};

namespace {

// The feed lives for the whole process; each case starts it afresh.
StreamCaptionFeed &freshFeed()
{
    // The locker ends when this function returns, so the reference comes back unlocked. A caller
    // has to take feed.lock again before it reads a field, and should do so after its addLine()
    // calls.
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    QMutexLocker locker(&feed.lock);
    feed.encoder = Cea608Encoder();
    feed.enabled = false;
    feed.textShown = false;
    feed.lastTextNs = 0;
    return feed;
}

QDateTime at(qint64 ms)
{
    // Offsets are milliseconds from one fixed UTC moment, so at(14001) is exactly one millisecond
    // after at(14000), whatever the local time zone or the real time.
    return QDateTime::fromMSecsSinceEpoch(1700000000000 + ms, Qt::UTC);
}

} // namespace

void TestLiveCaptions::init()
{
    m_home = std::make_unique<test::TempHome>();
    LiveCaptions::instance()->setClock(m_clock);
    // Going to off and then giving a line while off leaves no lines behind, which
    // offEmptiesTheLines() checks. Without this pair, text from the previous case could join the
    // text expected in the next one.
    LiveCaptions::instance()->setTarget(CaptionTarget::off);
    LiveCaptions::instance()->addLine(QStringLiteral("reset"), at(0));
}

void TestLiveCaptions::targets_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("target");
    QTest::newRow("unset") << QVariant() << 0;
    QTest::newRow("screens") << QVariant(QStringLiteral("screens")) << 1;
    QTest::newRow("stream") << QVariant(QStringLiteral("stream")) << 2;
    QTest::newRow("both") << QVariant(QStringLiteral("both")) << 3;
    // The stored word has to match in exact case: "Both" gives 0, the same as no setting at all,
    // and not 3.
    QTest::newRow("capital") << QVariant(QStringLiteral("Both")) << 0;
}

void TestLiveCaptions::targets()
{
    QFETCH(QVariant, stored);
    QFETCH(int, target);
    QSettings settings;
    // An invalid QVariant stands for a key that was never written, so the key is removed instead
    // of storing an empty value.
    if (stored.isValid())
        settings.setValue(captionSettingKey(), stored);
    else
        settings.remove(captionSettingKey());
    // The word went straight into the settings without setTarget(), and init() had chosen off. The
    // rows expecting 1 to 3 pass only if target() reads the stored word again.
    QCOMPARE(int(LiveCaptions::instance()->target()), target);
}

void TestLiveCaptions::showsForFourSeconds()
{
    auto *captions = LiveCaptions::instance();
    captions->setTarget(CaptionTarget::screens);
    // The spy starts after setTarget(), so only signals caused by the lines and the clock are
    // counted.
    QSignalSpy changed(captions, &LiveCaptions::changed);
    captions->addLine(QStringLiteral("grace and peace"), at(0));
    captions->addLine(QStringLiteral("to you"), at(10000));
    QCOMPARE(changed.size(), 2);
    // The first line is 13.9 s old here but still shows, because the 4 s run from the newest line,
    // given at 10000.
    QCOMPARE(captions->textAt(at(13900)), QStringLiteral("grace and peace to you"));
    // The limit is inclusive: 4000 ms after the last line the text still stands, and one
    // millisecond later it is gone.
    QCOMPARE(captions->textAt(at(14000)), QStringLiteral("grace and peace to you"));
    QVERIFY(captions->textAt(at(14001)).isEmpty());
    // The expiry tick asks consumers again after the text is gone.
    m_clock.advance(4000);
    QCOMPARE(changed.size(), 2);
    // At exactly 4000 ms the text is still due, so a signal then would make consumers read it once
    // more and keep it. By 4100 ms the signal must have come, and only once for the two lines.
    m_clock.advance(100);
    QCOMPARE(changed.size(), 3);
}

void TestLiveCaptions::dropsOldLines()
{
    auto *captions = LiveCaptions::instance();
    captions->setTarget(CaptionTarget::both);
    captions->addLine(QStringLiteral("first"), at(0));
    captions->addLine(QStringLiteral("second"), at(30000));
    // "first" is exactly 30000 ms old and stays. When "third" arrives at 61000, "second" is 31000
    // ms old and is dropped.
    QCOMPARE(captions->textAt(at(30000)), QStringLiteral("first second"));
    captions->addLine(QStringLiteral("third"), at(61000));
    QCOMPARE(captions->textAt(at(61000)), QStringLiteral("third"));
}

void TestLiveCaptions::blankLineChangesNothing()
{
    auto *captions = LiveCaptions::instance();
    captions->setTarget(CaptionTarget::screens);
    QSignalSpy changed(captions, &LiveCaptions::changed);
    captions->addLine(QStringLiteral("   "), at(0));
    QCOMPARE(changed.size(), 0);
    QVERIFY(captions->textAt(at(0)).isEmpty());
}

void TestLiveCaptions::offEmptiesTheLines()
{
    auto *captions = LiveCaptions::instance();
    captions->setTarget(CaptionTarget::screens);
    captions->addLine(QStringLiteral("kept"), at(0));
    captions->setTarget(CaptionTarget::off);
    QSignalSpy changed(captions, &LiveCaptions::changed);
    captions->addLine(QStringLiteral("dropped"), at(100));
    QCOMPARE(changed.size(), 0);
    captions->setTarget(CaptionTarget::screens);
    // At 200 ms "kept" would be well inside both time limits, so the empty text can only come from
    // the time spent in off.
    QVERIFY(captions->textAt(at(200)).isEmpty());
}

void TestLiveCaptions::wrapping_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty.append(QString(QChar(u'a' + i % 26)));
    // A row of 42 characters holds 21 single letters with 20 spaces, 41 in all; another letter
    // would need 43. Two rows hold 42 letters, so the oldest 8 of the 50 fall away and both rows
    // are full.
    const QStringList last42 = fifty.mid(8);
    QTest::newRow("fifty letters")
            << QStringList{fifty.join(QLatin1Char(' '))}
            << (QStringList(last42.mid(0, 21)).join(QLatin1Char(' ')) + QLatin1Char('\n')
                + QStringList(last42.mid(21)).join(QLatin1Char(' ')));
    // A word of 60 characters is wider than the 42 allowed. It is neither cut nor dropped but gets
    // a row to itself.
    const QString longWord(60, QLatin1Char('x'));
    QTest::newRow("long word") << QStringList{longWord, QStringLiteral("ok")}
                               << (longWord + QStringLiteral("\nok"));
    QTest::newRow("white space") << QStringList{QStringLiteral(" a \t b ")}
                                 << QStringLiteral("a b");
    QTest::newRow("empty") << QStringList{QStringLiteral("  ")} << QString();
}

void TestLiveCaptions::wrapping()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(wrapCaptionLines(lines, 42, 2), expected);
}

void TestLiveCaptions::closedCaptions_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("queued");
    // Text is queued only when the target includes the stream and the style is "closed"; each
    // later row breaks one of these two conditions.
    QTest::newRow("stream, closed") << int(CaptionTarget::stream) << QStringLiteral("closed") << true;
    QTest::newRow("both, closed") << int(CaptionTarget::both) << QStringLiteral("closed") << true;
    QTest::newRow("screens, closed") << int(CaptionTarget::screens) << QStringLiteral("closed")
                                     << false;
    QTest::newRow("stream, burned in") << int(CaptionTarget::stream) << QStringLiteral("burnedIn")
                                       << false;
    QTest::newRow("stream, off") << int(CaptionTarget::stream) << QStringLiteral("off") << false;
    QTest::newRow("off, closed") << int(CaptionTarget::off) << QStringLiteral("closed") << false;
}

void TestLiveCaptions::closedCaptions()
{
    QFETCH(int, target);
    QFETCH(QString, style);
    QFETCH(bool, queued);
    StreamCaptionFeed &feed = freshFeed();
    QSettings().setValue(QStringLiteral("v3/captions/streamStyle"), style);
    LiveCaptions::instance()->setTarget(CaptionTarget(target));
    LiveCaptions::instance()->addLine(QStringLiteral("  Hello world "), at(0));

    QMutexLocker locker(&feed.lock);
    QCOMPARE(feed.enabled, queued);
    QCOMPARE(feed.textShown, queued);
    // Preamble (six pairs) and the five and a half pairs of the trimmed line.
    QCOMPARE(feed.encoder.pending.size(), queued ? size_t(12) : size_t(0));
    if (queued) {
        // The first character of a pair sits in the low byte: 0x48 is "H" and 0x65 is "e", with no
        // parity bit added. Index 6 is the first pair after the preamble, so this also shows that
        // the leading blanks were trimmed.
        QCOMPARE(feed.encoder.pending.at(6), uint16_t(0x6548)); // "He"
        // freshFeed() set this to 0, so a larger value was stamped by the line just given.
        QVERIFY(feed.lastTextNs > 0);
        QVERIFY(feed.encoder.shown);
    }
}

void TestLiveCaptions::erasedOnceWhenCaptionsLeaveTheStream()
{
    StreamCaptionFeed &feed = freshFeed();
    auto *captions = LiveCaptions::instance();
    QSettings().setValue(QStringLiteral("v3/captions/streamStyle"), QStringLiteral("closed"));
    captions->setTarget(CaptionTarget::both);
    captions->addLine(QStringLiteral("on the stream"), at(0));

    // Leaving the stream needs one erase. The second line for the screens must not queue another,
    // which is why two lines follow.
    captions->setTarget(CaptionTarget::screens);
    captions->addLine(QStringLiteral("screens only"), at(1000));
    captions->addLine(QStringLiteral("still screens"), at(2000));
    {
        // The inner block gives the lock back before the next setTarget() and addLine(), which
        // change the feed again.
        QMutexLocker locker(&feed.lock);
        QVERIFY(!feed.enabled);
        QVERIFY(!feed.encoder.shown);
        // What was waiting is dropped for one erase, sent as a doubled control code.
        QCOMPARE(feed.encoder.pending, (std::deque<uint16_t>{0x2C14, 0x2C14}));
    }
    // Changing from both to screens keeps the lines already held; only the stream side was erased.
    QCOMPARE(captions->textAt(at(2000)), QStringLiteral("on the stream screens only still screens"));

    // Back on the stream the roll-up starts again with its preamble.
    captions->setTarget(CaptionTarget::stream);
    captions->addLine(QStringLiteral("back"), at(3000));
    QMutexLocker locker(&feed.lock);
    // Nothing drains the queue in this test, so the two erase codes still wait in front of the six
    // preamble pairs and the two pairs of "back", ten in all. Index 2 is therefore where the
    // preamble begins.
    QCOMPARE(feed.encoder.pending.size(), size_t(2 + 6 + 2));
    QCOMPARE(feed.encoder.pending.at(2), uint16_t(0x2514));
}

QTEST_GUILESS_MAIN(TestLiveCaptions)
#include "tst_livecaptions.moc"
