/*
 * Runs SongRecognizer through a real bank of one generated recording, kept in a temporary data
 * folder that XDG_DATA_HOME points to. initTestCase() enrols and saves that bank; the later tests
 * load it, and two of them redirect the variable to an empty folder for a while. Most tests move a
 * fake clock and hand results straight to takeAttemptResult(), so confirming, losing and
 * interpolating are exact to the millisecond. The last test takes the real path instead: decoded
 * audio fed from another thread, then attempts whose results come back through the event loop.
 */
#include "detection/songid/songrecognizer.h"

#include "songaudiofixture.h"
#include "support/fakeclock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

using namespace qiv;

namespace {

// The id is the lower-case title, so "A" gets id "a" and a test can tell which of the two a signal
// carries.
SongBankMatch matchOf(const QString &title, double offset = 10)
{
    SongBankMatch m;
    m.id = title.toLower();
    m.title = title;
    m.offsetSeconds = offset;
    m.votes = 9;
    return m;
}

IdentifyTrace traceOf(const QString &verdict)
{
    IdentifyTrace t;
    t.verdict = verdict;
    return t;
}

} // namespace

// The tests share the environment variable and the saved bank, so a test that redirects
// XDG_DATA_HOME sets it back before the next one loads.
class TestSongRecognizer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::FakeClock m_clock; // outlives the recognisers

    // A recogniser running on a one-recording bank, with a clock the test moves.
    std::unique_ptr<SongRecognizer> running()
    {
        auto r = std::make_unique<SongRecognizer>();
        // QVERIFY returns from the enclosing function without a value, which a function returning
        // a pointer can't do, hence the void lambda. A failed load is recorded, yet running()
        // still goes on and returns the recogniser.
        [&] { QVERIFY(r->loadBank()); }();
        // Set before polling starts, so the attempts go by the test's clock from the first one.
        r->setClock(m_clock);
        r->startPolling();
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the bank is saved, as this decides the folder that save() writes to and
        // that each loadBank() reads later.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        const QString song = m_dir.filePath("Morning Song.wav");
        QVERIFY(songaudio::melody(song, 11, 48000, 20));
        QVERIFY(songaudio::noisyExcerpt(song, m_dir.filePath("live.wav"), 6, 8));
        SongBank bank;
        QString error;
        QVERIFY2(bank.enrol(song, &error), qPrintable(error));
        QVERIFY(bank.save());
    }

    void idleWithoutBank()
    {
        qputenv("XDG_DATA_HOME", m_dir.filePath("empty").toUtf8());
        SongRecognizer r;
        QVERIFY(!r.loadBank());
        QCOMPARE(r.bankSize(), 0);
        // Without a bank, starting is refused and audio fed afterwards isn't even buffered.
        r.startPolling();
        QVERIFY(!r.isRunning());
        r.feedAudio(std::vector<float>(100, 0.5f), 16000);
        QVERIFY(r.bufferedAudio().empty());
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
    }

    // The bank is read on a worker thread; a later load wins over one still reading.
    void loadsInTheBackground()
    {
        {
            SongRecognizer r;
            QSignalSpy loaded(&r, &SongRecognizer::bankLoaded);
            r.loadBankInBackground();
            // Still 0 right after the call: the result is taken over only once the event loop
            // runs, which wait() does.
            QCOMPARE(r.bankSize(), 0);
            QVERIFY(loaded.wait(10000));
            QCOMPARE(loaded.first().first().toBool(), true);
            QCOMPARE(r.bankSize(), 1);
        }
        {
            SongRecognizer r;
            QSignalSpy loaded(&r, &SongRecognizer::bankLoaded);
            r.loadBankInBackground();
            // The background load began with the full bank's folder. The direct load now finds
            // nothing, and that newer answer must stand: no bankLoaded within 300 ms, and the size
            // stays 0.
            qputenv("XDG_DATA_HOME", m_dir.filePath("empty").toUtf8());
            QVERIFY(!r.loadBank());
            qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
            QVERIFY(!loaded.wait(300));
            QCOMPARE(r.bankSize(), 0);
        }
        {
            auto r = std::make_unique<SongRecognizer>();
            r->loadBankInBackground();
            r.reset(); // its load reports to nobody
            QTest::qWait(100);
        }
    }

    // Ten seconds at 16 kHz go in and eight stay: 160000 - 128000 = 32000 is the oldest sample
    // held. Each sample's value is its own index, which a float holds exactly at this size, and
    // the uneven split makes the second piece push out part of the first.
    void ring()
    {
        auto r = running();
        std::vector<float> tenSeconds(160000);
        for (size_t i = 0; i < tenSeconds.size(); ++i)
            tenSeconds[i] = float(i);
        r->feedAudio(std::vector<float>(tenSeconds.begin(), tenSeconds.begin() + 50000), 16000);
        r->feedAudio(std::vector<float>(tenSeconds.begin() + 50000, tenSeconds.end()), 16000);
        const std::vector<float> held = r->bufferedAudio();
        QCOMPARE(held.size(), size_t(128000));
        QCOMPARE(held.front(), 32000.0f);
        QCOMPARE(held.back(), 159999.0f);

        // A new sample rate empties the buffer, since samples of two rates can't share one window.
        r->feedAudio({1.0f}, 48000);
        const std::vector<float> reset = r->bufferedAudio();
        QCOMPARE(reset.size(), size_t(1));

        // An attempt a second.
        QSignalSpy attempted(r.get(), &SongRecognizer::attempted);
        // With the one sample already held this makes 144000, exactly 3.0 s at 48 kHz and below
        // the 4 s an attempt needs.
        r->feedAudio(std::vector<float>(3 * 48000 - 1, 0.1f), 48000);
        m_clock.advance(999);
        QCOMPARE(attempted.size(), 0);
        m_clock.advance(1);
        QCOMPARE(attempted.size(), 1);
        QCOMPARE(attempted.at(0).at(0).value<IdentifyTrace>().verdict,
                 QStringLiteral("only 3.0s of audio buffered (need 4s)"));
    }

    void confirmsAfterThree()
    {
        auto r = running();
        QSignalSpy identified(r.get(), &SongRecognizer::identified);
        QSignalSpy offset(r.get(), &SongRecognizer::offset);
        QSignalSpy attempted(r.get(), &SongRecognizer::attempted);
        QStringList order;
        // Each spy knows only its own signal; this shared list shows the order between the three.
        connect(r.get(), &SongRecognizer::attempted, this, [&] { order << "attempted"; });
        connect(r.get(), &SongRecognizer::identified, this, [&] { order << "identified"; });
        connect(r.get(), &SongRecognizer::offset, this, [&] { order << "offset"; });

        r->takeAttemptResult(matchOf("A"), traceOf("MATCH A"));
        QCOMPARE(attempted.last().at(0).value<IdentifyTrace>().verdict,
                 QStringLiteral("MATCH A  (holding 1/3 -- not live yet)"));
        r->takeAttemptResult(matchOf("A"), traceOf("MATCH A"));
        // An attempt without a match breaks the run, so the next "A" counts as 1/3 again although
        // two came before it.
        r->takeAttemptResult({}, traceOf("no landmarks in the window"));
        r->takeAttemptResult(matchOf("A"), traceOf("MATCH A"));
        QCOMPARE(attempted.last().at(0).value<IdentifyTrace>().verdict,
                 QStringLiteral("MATCH A  (holding 1/3 -- not live yet)"));
        QCOMPARE(identified.size(), 0);
        QCOMPARE(r->songPosition(), -1.0);
        order.clear();
        // Second and third match in a row. The third one's offset, 12, is the one sent out, after
        // attempted and identified.
        r->takeAttemptResult(matchOf("A"), traceOf("MATCH A"));
        r->takeAttemptResult(matchOf("A", 12), traceOf("MATCH A"));
        QCOMPARE(order, (QStringList{"attempted", "attempted", "identified", "offset"}));
        QCOMPARE(identified.last().at(0).toString(), QStringLiteral("A"));
        QCOMPARE(identified.last().at(1).toString(), QStringLiteral("a"));
        QCOMPARE(offset.last().at(1).toDouble(), 12.0);

        // Confirmed: one match is enough and names nothing new.
        order.clear();
        r->takeAttemptResult(matchOf("A", 13), traceOf("MATCH A"));
        QCOMPARE(order, (QStringList{"attempted", "offset"}));
        // Between attempts the position moves on with the clock: 13 s at the last match plus 5 s
        // gives 18.
        m_clock.advance(5000);
        QCOMPARE(r->songPosition(), 18.0);
    }

    void losesAfterTwelveSeconds()
    {
        auto r = running();
        QSignalSpy identified(r.get(), &SongRecognizer::identified);
        QSignalSpy lost(r.get(), &SongRecognizer::lost);
        for (int i = 0; i < 3; ++i)
            r->takeAttemptResult(matchOf("A", 20), traceOf("MATCH A"));
        QCOMPARE(identified.size(), 1);
        // Still confirmed at exactly 12 s, with the position at 20 + 12 = 32; one millisecond more
        // and the next attempt without "A" loses it. The matches of "B" count from the first one,
        // before the loss, so the third confirms "B".
        m_clock.advance(12000);
        r->takeAttemptResult(matchOf("B"), traceOf("MATCH B"));
        QCOMPARE(lost.size(), 0); // exactly 12 s
        QCOMPARE(r->songPosition(), 32.0);
        m_clock.advance(1);
        r->takeAttemptResult(matchOf("B"), traceOf("MATCH B"));
        QCOMPARE(lost.size(), 1);
        QCOMPARE(r->songPosition(), -1.0);
        r->takeAttemptResult(matchOf("B"), traceOf("MATCH B"));
        QCOMPARE(identified.size(), 2);
        QCOMPARE(identified.last().at(0).toString(), QStringLiteral("B"));
        m_clock.advance(20001);
        QCOMPARE(r->songPosition(), -1.0);
    }

    void stoppedAttemptOnlyReports()
    {
        auto r = running();
        QSignalSpy identified(r.get(), &SongRecognizer::identified);
        QSignalSpy offset(r.get(), &SongRecognizer::offset);
        QSignalSpy attempted(r.get(), &SongRecognizer::attempted);
        r->stopPolling();
        // Three matches would confirm a running recogniser; a stopped one reports the attempts and
        // goes no further.
        for (int i = 0; i < 3; ++i)
            r->takeAttemptResult(matchOf("A"), traceOf("MATCH A"));
        QCOMPARE(attempted.size(), 3);
        QCOMPARE(identified.size() + offset.size(), 0);
    }

    // Room audio from another thread, attempts on worker threads, a reload and
    // the recogniser's end while an attempt may be in flight.
    void recognisesRoomAudio()
    {
        int rate = 0;
        std::vector<float> live;
        QVERIFY(SongBank::decodeFile(m_dir.filePath("live.wav"), live, rate));
        auto r = std::make_unique<SongRecognizer>();
        QVERIFY(r->loadBank());
        r->startPolling();
        QSignalSpy identified(r.get(), &SongRecognizer::identified);
        QSignalSpy attempted(r.get(), &SongRecognizer::attempted);
        std::thread capture([&] { r->feedAudio(live, rate); });
        capture.join();
        for (int i = 0; i < 3; ++i) {
            // Nothing new is fed between the rounds, so all three attempts hear the same buffer
            // and the third confirms. The result arrives through the event loop, so each round
            // waits for it before asking again.
            r->poll();
            QVERIFY(attempted.wait(10000));
            QVERIFY2(attempted.last().at(0).value<IdentifyTrace>().verdict.startsWith("MATCH Morning Song"),
                     qPrintable(attempted.last().at(0).value<IdentifyTrace>().verdict));
        }
        QCOMPARE(identified.size(), 1);
        QCOMPARE(identified.last().at(0).toString(), QStringLiteral("Morning Song"));
        const double position = r->songPosition();
        // The clock is the real one here, so the range leaves room for the time the attempts take.
        QVERIFY2(position >= 13.9 && position < 16, qPrintable(QString::number(position)));

        r->poll();          // an attempt in flight ...
        QVERIFY(r->loadBank()); // ... keeps its own bank
        r.reset();          // ... and reports to nobody
        // Gives the attempt time to end after its recogniser is gone.
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestSongRecognizer)
#include "tst_songrecognizer.moc"
