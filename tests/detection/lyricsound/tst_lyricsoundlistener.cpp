/*
 * Tests lyric listening from the model folder up to scored chunks, with a scripted inference
 * standing in for the real network. A test writes a model folder, reads its labels into a model,
 * gives that model to a listener and pushes audio. Scoring runs on the listener's own thread, and
 * chunks and log lines come back through callbacks into a locked collector that the test polls.
 * Audio counts only once the listener is enabled and has built an index from the candidates, so
 * the tests wait for both before pushing. The label file, the folder search and the window
 * arithmetic are checked without a listener.
 */
#include "detection/lyricsound/lyricsoundlistener.h"
#include "detection/lyricsound/lyricsoundmodel.h"
#include "lyricemission.h"
#include "scriptedinference.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

using namespace qiv;

namespace {

// Starts from the labels file of the lyrics tests and lets the caller edit its root object, so a
// test states just the one thing it breaks. An unopened file gives empty bytes.
QByteArray modelLabelsJson(const std::function<void(QJsonObject &)> &change = {})
{
    QFile file(QFINDTESTDATA("../lyrics/data/labels.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (change)
        change(root);
    return QJsonDocument(root).toJson();
}

// What the listener hands back, collected across threads.
struct Received
{
    // Guards both lists, because the callbacks append while the test thread polls.
    std::mutex mutex;
    QList<LyricScoreChunk> chunks;
    QStringList logs;

    // The callbacks capture this, so the collector must outlive the listener. The tests declare it
    // first, which makes it the last of the two to be destroyed.
    void wire(LyricSoundListener &listener)
    {
        listener.onChunk = [this](const LyricScoreChunk &chunk) {
            std::lock_guard lock(mutex);
            chunks.append(chunk);
        };
        listener.onLog = [this](const QString &line) {
            std::lock_guard lock(mutex);
            logs.append(line);
        };
    }
    int chunkCount()
    {
        std::lock_guard lock(mutex);
        return int(chunks.size());
    }
    // Returns a copy taken under the lock, so the caller can index it while further lines arrive.
    QStringList logLines()
    {
        std::lock_guard lock(mutex);
        return logs;
    }
};

// The order matters: listens() expects the keys back as grace, river, and builds its emission from
// the first slide of the first song.
const QList<LyricSoundCandidate> kSongs{
        {"grace", {{"Amazing grace how sweet the sound"}, {"That saved a wretch like me"}}},
        {"river", {{"Shall we gather at the river"}, {"Where bright angel feet have trod"}}}};

} // namespace

class TestLyricSoundListener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced on each call of scriptedModel(), so the session and run counts seen by one test do
    // not carry over from another.
    std::shared_ptr<testing::ScriptedInference> m_inference;

    // Call this before touching m_inference, since the script, the failures and the counters
    // belong to the instance made here. The model holds the same instance, so a script set
    // afterwards still takes effect.
    std::shared_ptr<LyricSoundModel> scriptedModel()
    {
        m_inference = std::make_shared<testing::ScriptedInference>();
        const QString folder = testing::writeModelFolder(m_dir.path(), modelLabelsJson());
        return LyricSoundModel::readLabels(folder, m_inference);
    }

private Q_SLOTS:
    // A samples value of -1 means that no model may come back; the delimiter is then not looked
    // at. The valid rows expect 80000 samples, which is 5 s at 16000 Hz.
    void labelsFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("delimiter");
        QTest::newRow("as written") << "" << 80000 << 4;
        // Leaving the key out still gives label 4, the same as the file as written, whereas a
        // delimiter missing from the vocabulary gives 0 and the model stays usable.
        QTest::newRow("no word delimiter") << "noDelimiter" << 80000 << 4;
        QTest::newRow("delimiter outside the vocabulary") << "otherDelimiter" << 80000 << 0;
        QTest::newRow("zero seconds") << "zeroSeconds" << -1 << 0;
        QTest::newRow("no sample rate") << "noRate" << -1 << 0;
        QTest::newRow("no blank") << "noBlank" << -1 << 0;
        QTest::newRow("empty vocabulary") << "noVocab" << -1 << 0;
        QTest::newRow("not JSON") << "garbage" << -1 << 0;
    }
    void labelsFile()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        // The garbage row bypasses the JSON editing, because its bytes cannot be parsed into an
        // object to change.
        const QByteArray json = change == "garbage" ? QByteArray("{ not json")
                                                    : modelLabelsJson([&change](QJsonObject &o) {
                                                          if (change == "noDelimiter")
                                                              o.remove("wordDelimiter");
                                                          if (change == "otherDelimiter")
                                                              o.insert("wordDelimiter", "#");
                                                          if (change == "zeroSeconds")
                                                              o.insert("seconds", 0);
                                                          if (change == "noRate")
                                                              o.remove("sampleRate");
                                                          if (change == "noBlank")
                                                              o.remove("blank");
                                                          if (change == "noVocab")
                                                              o.insert("vocab", QJsonObject());
                                                      });
        const QString folder = testing::writeModelFolder(dir.path(), json);
        // Reading labels needs no inference, so null is enough here.
        const auto model = LyricSoundModel::readLabels(folder, nullptr);
        QFETCH(int, samples);
        if (samples < 0) {
            QVERIFY(!model);
            return;
        }
        QVERIFY(model);
        QCOMPARE(model->samples, samples);
        QCOMPARE(model->sampleRate, 16000.0);
        QTEST(model->labels.wordDelimiter, "delimiter");
        QCOMPARE(model->modelPath, folder + "/wav2vec2-lyrics.onnx");
        // Good labels are not enough: with the network file gone, the same folder must be refused.
        QFile::remove(model->modelPath);
        QVERIFY(!LyricSoundModel::readLabels(folder, nullptr));
    }

    // Walks the search order by changing the folders step by step, so the steps depend on each
    // other: nothing there, then only Resources complete, then both complete.
    void modelFolder()
    {
        QTemporaryDir dir;
        const QString program = dir.path() + "/bin";
        QDir().mkpath(program);
        QVERIFY(lyricModelFolder(program).isEmpty());
        QVERIFY(!lyricModelInstalled(program));
        // Beside the program without labels, complete under ../Resources: the second is used.
        const QString beside = testing::writeModelFolder(program, modelLabelsJson());
        QFile::remove(beside + "/labels.json");
        testing::writeModelFolder(dir.path() + "/Resources", modelLabelsJson());
        QCOMPARE(lyricModelFolder(program), QDir::cleanPath(dir.path() + "/Resources/LyricModel"));
        // Both places are now complete, and the one beside the program wins.
        testing::writeModelFolder(program, modelLabelsJson());
        QCOMPARE(lyricModelFolder(program), program + "/LyricModel");
        QVERIFY(lyricModelFolder(QString()).isEmpty());
        // This build has no runtime: the model is not installed, whatever the files say.
        QCOMPARE(lyricModelInstalled(program), runtimeLyricInference() != nullptr);
    }

    // The length is checked before any session is made, which is why the session count must still
    // be 0 after the refusal.
    void runChecksTheLength()
    {
        const auto model = scriptedModel();
        QVERIFY(model);
        std::vector<float> logp;
        int frames = 0;
        int letters = 0;
        QString error;
        QVERIFY(!model->run(std::vector<float>(79999), logp, frames, letters, error));
        QCOMPARE(error, QStringLiteral("the model takes 80000 samples, not 79999"));
        QCOMPARE(m_inference->sessions.load(), 0);
    }

    // A window is 80000 samples and a hop 56000, so chunks fall due at 80000, 136000 and 192000
    // samples. 200000 samples therefore give three, and 79999 none.
    void windowsAndHops_data()
    {
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<int>("chunks");
        QTest::newRow("one window") << QList<int>{80000} << 1;
        QTest::newRow("one sample short") << QList<int>{79999} << 0;
        QTest::newRow("window and a hop in small blocks") << QList<int>(136000 / 1000, 1000) << 2;
        // The running totals are 33333, 100000, 155999 and 156000. The marks at 80000 and 136000
        // are both crossed inside a block, so the split must not change the count.
        QTest::newRow("odd blocks") << QList<int>{33333, 66667, 55999, 1} << 2;
        QTest::newRow("all at once") << QList<int>{200000} << 3;
    }
    void windowsAndHops()
    {
        QFETCH(QList<int>, blocks);
        AudioWindow window;
        int due = 0;
        // Each sample holds its own position in the stream, so the first value of a chunk tells
        // where that chunk starts. A float holds whole numbers of this size exactly.
        float next = 0;
        std::vector<float> last;
        for (const int size : blocks) {
            std::vector<float> block(static_cast<size_t>(size));
            for (float &s : block)
                s = next++;
            // One push can return several chunks: the 200000 block yields three at once.
            for (const std::vector<float> &chunk : window.push(block.data(), block.size())) {
                QCOMPARE(chunk.size(), size_t(80000));
                last = chunk;
                ++due;
            }
        }
        QTEST(due, "chunks");
        if (due > 0) // each chunk is the newest window of audio when it fell due
            QCOMPARE(last.front(), float(80000 + 56000 * (due - 1) - 80000));
    }

    // Follows one listener through its life: off, on without an index, scoring, off and on again,
    // destroyed. Each stage relies on the counts left by the one before.
    void listens()
    {
        const auto model = scriptedModel();
        const LyricModelLabels labels = model->labels;
        const QList<int> ids = normaliseForCtc(labels, kSongs.at(0).slides.at(0).join(' '));
        // The script captures labels and ids by reference and is called from the listener's
        // thread, so both must outlive the listener. The emission spells the first slide of grace,
        // which is what makes that song win below.
        m_inference->script = [&](const std::vector<float> &, std::vector<float> &logp,
                                  int &frames, int &letters, QString &) {
            // 250 frames over a 5 s window are 20 ms each.
            frames = 250;
            letters = labels.size;
            logp = testing::emissionFor(ids, labels, frames, letters);
            return true;
        };
        Received received;
        {
            // The inner scope ends the listener while the collector is still alive, so the count
            // can be checked after the thread has gone.
            LyricSoundListener listener(model);
            received.wire(listener);
            QCOMPARE(listener.thread()->objectName(), QStringLiteral("qiv-lyric-sound"));
            QCOMPARE(listener.thread()->priority(), QThread::LowPriority);
            QCOMPARE(listener.scoring().chunkSeconds, 5.0);
            const std::vector<float> audio(200000, 0.1f);

            // Disabled, and then before the first index: dropped.
            listener.pushAudio(audio.data(), audio.size(), 16000);
            listener.setEnabled(true);
            // Loading happens after setEnabled() returns, so the log line is the sign that it has
            // finished.
            QTRY_COMPARE(received.logLines().size(), 1);
            QVERIFY2(received.logLines().first().startsWith("lyric-sound: model loaded on DirectML in "),
                     qPrintable(received.logLines().first()));
            listener.pushAudio(audio.data(), audio.size(), 16000);
            QCOMPARE(m_inference->runs.load(), 0);

            listener.setCandidates(kSongs);
            // The index is built in the background too; a generation above 0 says that the first
            // one is ready.
            QTRY_VERIFY(listener.indexGeneration() > 0);
            // Focusing on river does not remove grace from the result: both keys are expected in
            // the chunk.
            listener.setFocusKeys({"river"});
            // Another rate is ignored; of three due chunks only the first is scored.
            listener.pushAudio(audio.data(), audio.size(), 48000);
            listener.pushAudio(audio.data(), audio.size(), 16000);
            QTRY_COMPARE(received.chunkCount(), 1);
            QCOMPARE(m_inference->runs.load(), 1);
            QCOMPARE(m_inference->runThread, QStringLiteral("qiv-lyric-sound"));
            const LyricScoreChunk chunk = received.chunks.first();
            QCOMPARE(chunk.keys, (QStringList{"grace", "river"}));
            QCOMPARE(chunk.generation, listener.indexGeneration());
            // Index 0 is grace, whose words the emission spells, so it must score above river.
            QVERIFY(chunk.best.at(0) > chunk.best.at(1));
            QCOMPARE(chunk.slideTail.size(), 2);

            // Off empties the window; on again loads once more, the session already made.
            listener.setEnabled(false);
            QVERIFY(!listener.isEnabled());
            // Audio pushed while off must not be kept. If these 60000 samples stayed, the 60000
            // pushed after switching on would make 120000 and complete a window.
            listener.pushAudio(audio.data(), 60000, 16000);
            listener.setEnabled(true);
            QTRY_COMPARE(received.logLines().size(), 2);
            QVERIFY(received.logLines().at(1).startsWith("lyric-sound: model loaded on DirectML in 0.0 s"));
            // Switching on again logs a second load but reuses the session, hence 0.0 s and a
            // session count still at 1.
            QCOMPARE(m_inference->sessions.load(), 1);
            listener.pushAudio(audio.data(), 60000, 16000);
            // A chunk that must not come cannot be waited for, so this allows a short time for a
            // wrong one to show up.
            QTest::qWait(50);
            QCOMPARE(m_inference->runs.load(), 1); // 60000 is less than one window
        }
        // The destructor joined the thread: nothing arrives afterwards.
        QCOMPARE(received.chunkCount(), 1);
    }

    // Three chunks in a row: the run itself fails, then it returns too few letters, then it
    // succeeds. Each one is awaited before the next push, because a chunk falling due during
    // scoring would be dropped.
    void failures()
    {
        const auto model = scriptedModel();
        // Set before the listener is enabled, so that the load tries DirectML, fails and falls
        // back to the CPU. The reason then ends the log line.
        m_inference->directMlFailure = "no adapter";
        int calls = 0;
        m_inference->script = [&](const std::vector<float> &, std::vector<float> &logp,
                                  int &frames, int &letters, QString &error) {
            if (++calls == 1) {
                error = "logp is not frames × letters";
                return false;
            }
            frames = 10;
            letters = calls == 2 ? 8 : 32; // 8 letters do not reach the index's labels
            logp.assign(size_t(frames * letters), -1.0f);
            return true;
        };
        Received received;
        LyricSoundListener listener(model);
        received.wire(listener);
        listener.setCandidates(kSongs);
        QTRY_VERIFY(listener.indexGeneration() > 0);
        listener.setEnabled(true);
        QTRY_COMPARE(received.logLines().size(), 1);
        QVERIFY(received.logLines().first().startsWith("lyric-sound: model loaded on CPU in "));
        QVERIFY(received.logLines().first().endsWith(" s (DirectML: no adapter; running on the CPU)"));

        // The first chunk needs a full window; after that each hop of 56000 samples makes exactly
        // one more fall due.
        const std::vector<float> audio(80000, 0.0f);
        const std::vector<float> hop(56000, 0.0f);
        listener.pushAudio(audio.data(), audio.size(), 16000);
        QTRY_COMPARE(received.logLines().size(), 2);
        QCOMPARE(received.logLines().at(1),
                 QStringLiteral("lyric-sound: chunk failed: logp is not frames × letters"));
        listener.pushAudio(hop.data(), hop.size(), 16000);
        QTRY_COMPARE(received.logLines().size(), 3);
        QVERIFY(received.logLines().at(2).startsWith("lyric-sound: chunk failed: the letter index uses label"));
        // Busy was cleared each time: the next chunk is scored.
        listener.pushAudio(hop.data(), hop.size(), 16000);
        QTRY_COMPARE(received.chunkCount(), 1);
    }

    // With neither provider working, the load reports both causes joined by a semicolon. The
    // listener keeps taking audio, and the next chunk fails with the same two causes instead of
    // ending in silence.
    void bothProvidersFail()
    {
        const auto model = scriptedModel();
        m_inference->directMlFailure = "no adapter";
        m_inference->cpuFailure = "bad model";
        Received received;
        LyricSoundListener listener(model);
        received.wire(listener);
        listener.setCandidates(kSongs);
        QTRY_VERIFY(listener.indexGeneration() > 0);
        listener.setEnabled(true);
        QTRY_COMPARE(received.logLines().size(), 1);
        QCOMPARE(received.logLines().first(),
                 QStringLiteral("lyric-sound: model failed to load: DirectML: no adapter; bad model"));
        const std::vector<float> audio(80000, 0.0f);
        listener.pushAudio(audio.data(), audio.size(), 16000);
        QTRY_COMPARE(received.logLines().size(), 2);
        QCOMPARE(received.logLines().at(1),
                 QStringLiteral("lyric-sound: chunk failed: DirectML: no adapter; bad model"));
    }

    // Holds the listener's thread inside the script with two semaphores: entered tells the test
    // that scoring has begun, and release lets it go on. They are declared before the listener
    // because its thread uses them.
    void onlyTheNewestCandidatesAreBuilt()
    {
        const auto model = scriptedModel();
        QSemaphore entered;
        QSemaphore release;
        m_inference->script = [&](const std::vector<float> &, std::vector<float> &logp,
                                  int &frames, int &letters, QString &) {
            entered.release();
            release.acquire();
            frames = 10;
            letters = 32;
            logp.assign(320, -1.0f);
            return true;
        };
        Received received;
        LyricSoundListener listener(model);
        received.wire(listener);
        listener.setCandidates(kSongs);
        QTRY_VERIFY(listener.indexGeneration() > 0);
        // Kept as the base for comparison, so the test does not depend on which number the first
        // index gets.
        const int first = listener.indexGeneration();
        listener.setEnabled(true);
        const std::vector<float> audio(80000, 0.0f);
        listener.pushAudio(audio.data(), audio.size(), 16000);
        // Waiting here makes sure the thread is busy before the two lists are set; otherwise the
        // first list could be built before the second arrives.
        QVERIFY(entered.tryAcquire(1, 5000));
        // Two lists while the thread scores: only the second is built.
        listener.setCandidates(kSongs.mid(0, 1));
        listener.setCandidates(kSongs.mid(1, 1));
        release.release();
        QTRY_COMPARE(received.chunkCount(), 1);
        QCOMPARE(received.chunks.first().generation, first); // scored with the index it had
        // Two lists but one step up: building both would have ended at first + 2.
        QTRY_COMPARE(listener.indexGeneration(), first + 1);
        // One hop makes the second chunk due. The temporary vector lives until the call returns.
        listener.pushAudio(std::vector<float>(56000).data(), 56000, 16000);
        QVERIFY(entered.tryAcquire(1, 5000));
        release.release();
        QTRY_COMPARE(received.chunkCount(), 2);
        // The key shows that the list which survived is the later one.
        QCOMPARE(received.chunks.at(1).keys, QStringList{"river"});
    }
};

QTEST_GUILESS_MAIN(TestLyricSoundListener)
#include "tst_lyricsoundlistener.moc"
