// The whisper.cpp decoder built into the program, on a weightless model the test writes.
#include "speech/speechdecoder.h"
#include "speech/whispercpptranscriber.h"
#include "support/temphome.h"
#include "support/weightlesswhisper.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace qiv;

namespace {

constexpr int kRate = 16000;

// Gives a 220 Hz tone that switches between loud and faint every 1600 samples, a tenth of a second
// at kRate. Samples 0 to 1599 peak at 0.2 and samples 1600 to 3199 at 0.004, so the result has
// pauses without being silent.
std::vector<float> speechLike(double seconds)
{
    std::vector<float> out(size_t(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double envelope = (i / 1600) % 2 ? 0.02 : 1.0;
        out[i] = float(0.2 * envelope * std::sin(2 * M_PI * 220.0 * double(i) / kRate));
    }
    return out;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An empty array writes 0 bytes, which equals its size, so creating an empty file counts as
    // success; a failed open or a short write gives false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestWhisperDecoder : public QObject
{
    Q_OBJECT

    test::TempHome m_home;
    QTemporaryDir m_dir;

    // Writes the model on the first request and hands out the same file afterwards. The flag
    // matters only on that first request, so a name must keep to one value: "ggml-base.en.bin" is
    // used by two tests, both times with false.
    QString model(const QString &name, bool multilingual = false)
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path))
            test::writeWeightlessWhisperModel(path, multilingual);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        // A default QSettings finds its store through the two names set just above, so clearing
        // has to come after them.
        QSettings().clear();
        qRegisterMetaType<LineTiming>();
        QVERIFY(m_dir.isValid());
    }

    void decodesWithAWeightlessModel_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::newRow("English") << false;
        QTest::newRow("multilingual") << true;
    }

    void decodesWithAWeightlessModel()
    {
        QFETCH(bool, multilingual);
        const std::shared_ptr<SpeechDecoder> decoder = whisperDecoderLoader()(
                model(multilingual ? "ggml-base.bin" : "ggml-base.en.bin", multilingual));
        QVERIFY(decoder);
        QCOMPARE(decoder->isMultilingual(), multilingual);
        const std::vector<float> window = speechLike(2.0);
        SpeechDecoder::Request request;
        request.language = multilingual ? QStringLiteral("auto") : QStringLiteral("en");
        request.prompt = QStringLiteral("turn with me to John");
        request.threads = 2;
        QList<SpeechDecoder::Segment> segments;
        QVERIFY(decoder->decode(window, request, &segments));
        // Hearing nothing is a success with an empty list, not a failed decode.
        QVERIFY(segments.isEmpty());
    }

    // A file that is not a model never becomes one: no decoder, no crash.
    void refusesWhatIsNoModel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("this is no model\n") << true;
        QTest::newRow("magic only") << QByteArray("lmgg") << true;
        // The first 200 bytes of a written model begin correctly and then stop, a case that a
        // check of the opening bytes alone would let through.
        QByteArray truncated;
        {
            const QString whole = m_dir.filePath(QStringLiteral("whole.bin"));
            test::writeWeightlessWhisperModel(whole);
            QFile file(whole);
            file.open(QIODevice::ReadOnly);
            truncated = file.readAll().left(200);
        }
        QTest::newRow("truncated") << truncated << true;
    }

    void refusesWhatIsNoModel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        // The row's tag is part of the name, so rows share no file. The row "missing" writes
        // nothing and relies on its path being unused.
        const QString path = m_dir.filePath(QStringLiteral("ggml-damaged-%1.bin")
                                                    .arg(QTest::currentDataTag()));
        if (exists)
            QVERIFY(writeBytes(path, bytes));
        QVERIFY(!whisperDecoderLoader()(path));

        WhisperCppTranscriber transcriber(WhisperCppTranscriber::Options(),
                                          {whisperDecoderLoader(), false}, nullptr);
        QSignalSpy preloaded(&transcriber, &Transcriber::modelPreloaded);
        transcriber.preloadModel(path);
        // The result arrives as a signal, so this wait keeps the event loop running until it
        // comes; its first argument is the success flag.
        QTRY_COMPARE(preloaded.count(), 1);
        QCOMPARE(preloaded.first().at(0).toBool(), false);
        // The warning has to be announced before the calls that may print it, and Qt fails the
        // test if it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("could not load the speech model")));
        QVERIFY(!transcriber.isModelLoaded(path));
        transcriber.start();
        QVERIFY(!transcriber.isRunning());
    }

    // The on-device pipeline end to end: audio in, a decode pass over the window, no line for
    // a model that hears nothing, and the pass in the health figures.
    void transcriberRunsPassesOnTheModel()
    {
        WhisperCppTranscriber::Options options;
        options.language = QStringLiteral("en");
        WhisperCppTranscriber transcriber(options, {whisperDecoderLoader(), false}, nullptr);
        // Nothing was preloaded, so a true answer means that asking loads the model.
        QVERIFY(transcriber.isModelLoaded(model(QStringLiteral("ggml-base.en.bin"))));
        QSignalSpy finals(&transcriber, &Transcriber::finalText);
        QSignalSpy captured(&transcriber, &Transcriber::audioCaptured);
        transcriber.start();
        QVERIFY(transcriber.isRunning());
        // 4.5 s at 16000 samples per second is 72000 floats, handed over as 288000 bytes of one
        // channel.
        const std::vector<float> audio = speechLike(4.5);
        transcriber.feedAudio(QByteArray(reinterpret_cast<const char *>(audio.data()),
                                         qsizetype(audio.size() * sizeof(float))),
                              kRate, 1, QAudioFormat::Float);
        QTRY_VERIFY(captured.count() >= 1);
        int passes = 0;
        // The macro evaluates its expression repeatedly, also after it first holds, so the figures
        // are summed. The exact count of 1 below therefore also requires that a pass already taken
        // is not reported again.
        QTRY_VERIFY_WITH_TIMEOUT((passes += transcriber.takeHealth().activity) >= 1, 60000);
        QCOMPARE(passes, 1);
        // Waiting for the pass to end before stop() ties the count of zero lines to a finished
        // pass, not to an early stop.
        QVERIFY(transcriber.waitPassIdle(60000));
        transcriber.stop();
        QCOMPARE(finals.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWhisperDecoder)
#include "tst_whisperdecoder.moc"
