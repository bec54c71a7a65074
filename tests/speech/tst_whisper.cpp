/*
 * Drives the whisper transcriber with scripted decoders in place of real models and with generated
 * sound in place of a microphone. A test writes a script, builds a transcriber on it, feeds
 * samples and then compares the emitted lines with the log the decoders keep. Decoding runs beside
 * the test's thread and its signals arrive through the event loop, so most results are awaited
 * with the QTRY_ macros. The log and the settings start empty for every test, so counts of loads,
 * live models and decodes belong to that test alone.
 */
#include "speech/whispercpptranscriber.h"
#include "support/scripteddecoder.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace qiv;
using qiv::test::ScriptedDecoderLog;

namespace {

// Samples per second of the generated sound; the window sizes checked below follow from it, such
// as 4 s = 64000 samples.
constexpr int kRate = 16000;

// Loud enough to pass the gate without the variation test.
std::vector<float> tone(double seconds, float amplitude = 0.1f)
{
    // Adding 0.5 rounds to the nearest sample; a product that lands just under a whole number
    // would otherwise lose one.
    std::vector<float> out(size_t(seconds * kRate + 0.5));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * float(std::sin(2 * M_PI * 220.0 * double(i) / kRate));
    return out;
}

std::vector<float> silence(double seconds)
{
    return std::vector<float>(size_t(seconds * kRate + 0.5), 0.0f);
}

// 100 ms on, 100 ms off: the energy of speech.
std::vector<float> bursts(double seconds, float amplitude)
{
    std::vector<float> out = tone(seconds, amplitude);
    for (size_t i = 0; i < out.size(); ++i) {
        // 1600 samples are 100 ms, so samples 0 to 1599 stay loud and 1600 to 3199 drop to 2 % of
        // their level, and so on in turn.
        if ((i / 1600) % 2 == 1)
            out[i] *= 0.02f;
    }
    return out;
}

// Copies the samples, so the vector passed in may be a temporary, as it is in feed().
QByteArray floatBytes(const std::vector<float> &samples)
{
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      qsizetype(samples.size() * sizeof(float)));
}

// Collects what a transcriber emits, on the test's thread.
struct Lines : QObject
{
    // With this object as the receiver, a signal emitted on another thread is queued to the test's
    // thread. The lists therefore need no lock, but they grow only while the event loop runs, as
    // it does in QTest::qWait and the QTRY_ macros.
    explicit Lines(Transcriber *t)
    {
        connect(t, &Transcriber::finalTiming, this,
                [this](const LineTiming &timing) { timings.append(timing); });
        connect(t, &Transcriber::finalText, this,
                [this](const QString &text) { texts.append(text); });
        connect(t, &Transcriber::audioStateChanged, this,
                [this](const QString &text) { states.append(text); });
        connect(t, &Transcriber::audioCaptured, this,
                [this](const std::vector<float> &samples) { captured += qint64(samples.size()); });
    }
    QList<LineTiming> timings;
    QStringList texts;
    QStringList states;
    // Counted in samples, not seconds, over all pieces the transcriber has passed on.
    qint64 captured = 0;
};

} // namespace

class TestWhisper : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

    QTemporaryDir m_dir;
    // Shared with the loader handed to each transcriber, so the tests can read what the decoders
    // recorded even after the transcriber is gone.
    std::shared_ptr<ScriptedDecoderLog> m_log;

    // Returns the path of the written script, which the tests then use wherever a model path is
    // expected.
    QString script(const QString &name, const QString &text, int delayMs = 0,
                   bool multilingual = false)
    {
        return test::writeDecoderScript(m_dir.path(), name, text, delayMs, multilingual);
    }

    // With scriptedClock, decodes are timed by the scripted delays instead of the wall clock.
    std::unique_ptr<WhisperCppTranscriber> make(const QString &model,
                                                WhisperCppTranscriber::Options options = {},
                                                bool scriptedClock = false)
    {
        // An empty model path gives a transcriber with no model loaded. If loading fails the
        // result is null, so callers check it before use.
        WhisperCppTranscriber::Backend backend;
        backend.loader = test::scriptedDecoderLoader(m_log);
        // The backend keeps a plain pointer into the log. It stays valid because m_log is replaced
        // only in init(), when the previous test's transcriber has already been destroyed.
        if (scriptedClock)
            backend.decodeClock = &m_log->clock;
        backend.captureAudio = false;
        auto t = std::make_unique<WhisperCppTranscriber>(options, backend, nullptr);
        if (!model.isEmpty() && !t->isModelLoaded(model))
            return nullptr;
        return t;
    }

    // Feeds the samples in pieces of the given length, letting the processing thread take each.
    static void feed(WhisperCppTranscriber *t, const std::vector<float> &samples,
                     double pieceSeconds = 0.5)
    {
        // A piece must come to at least one sample, or the loop would never advance.
        const size_t piece = size_t(pieceSeconds * kRate);
        for (size_t at = 0; at < samples.size(); at += piece) {
            // The last piece may be shorter, so no sample is lost or read past the end when the
            // length is not a multiple of the piece.
            const size_t n = std::min(piece, samples.size() - at);
            t->feedAudio(floatBytes(std::vector<float>(samples.begin() + std::ptrdiff_t(at),
                                                       samples.begin() + std::ptrdiff_t(at + n))),
                         kRate, 1, QAudioFormat::Float);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings objects built without arguments use these names to find their store, so both
        // must be set before the first one is made.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
        // Lets the type travel through queued connections.
        qRegisterMetaType<LineTiming>();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // Keeps a language or diagnostics value set by one test or data row from reaching the
        // next.
        QSettings().clear();
        m_log = std::make_shared<ScriptedDecoderLog>();
    }

    void cleanupTestCase() { QSettings().clear(); }

    void windowsFollowTheFedAudio()
    {
        const QString model
                = script(QStringLiteral("hello.json"), QStringLiteral("  Hello there. "));
        auto t = make(model);
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        QVERIFY(t->isRunning());

        // The first pass comes after 4 s and decodes those 4 s.
        feed(t.get(), tone(3.5));
        // At 3.5 s the pass is still half a second away; the wait gives one that came too early
        // the time to show.
        QTest::qWait(100);
        QCOMPARE(lines.timings.size(), 0);
        feed(t.get(), tone(0.5));
        QTRY_COMPARE(lines.texts.size(), 1);
        QCOMPARE(lines.texts.at(0), QStringLiteral("Hello there."));
        QCOMPARE(lines.timings.at(0).start, 0.0);
        QCOMPARE(lines.timings.at(0).end, 4.0);
        QCOMPARE(lines.timings.at(0).segments.size(), 1);
        QCOMPARE(lines.timings.at(0).segments.at(0).text, QStringLiteral("Hello there."));

        // Then every 4 s of new audio, each decoding the newest 5.5 s.
        feed(t.get(), tone(4.0));
        // Each pass is awaited before more audio is fed; otherwise the audio would pile up behind
        // the decode and move the window ends checked below.
        QTRY_COMPARE(lines.texts.size(), 2);
        feed(t.get(), tone(4.0));
        QTRY_COMPARE(lines.texts.size(), 3);
        // A window starts 5.5 s before its end: 8.0 - 5.5 = 2.5, and 12.0 - 5.5 = 6.5 for the
        // third. The first one had only 4 s to take.
        QCOMPARE(lines.timings.at(1).start, 2.5);
        QCOMPARE(lines.timings.at(1).end, 8.0);
        QCOMPARE(lines.timings.at(2).start, 6.5);
        QCOMPARE(lines.timings.at(2).end, 12.0);
        QCOMPARE(lines.timings.at(2).segments.at(0).start, 6.5);
        QCOMPARE(lines.timings.at(2).segments.at(0).end, 12.0);
        QTRY_COMPARE(lines.captured, qint64(12 * kRate));

        const QList<test::ScriptedDecode> decodes = m_log->decodes();
        QCOMPARE(decodes.size(), 3);
        QCOMPARE(decodes.at(0).windowSamples, qsizetype(64000));
        // 5.5 s * 16000 = 88000 samples, against 64000 for the first pass.
        QCOMPARE(decodes.at(1).windowSamples, qsizetype(88000));
        QCOMPARE(decodes.at(0).language, QStringLiteral("en"));
        QCOMPARE(decodes.at(0).prompt, QString());
        // The text of one pass becomes the prompt of the next, which is why the first has none.
        QCOMPARE(decodes.at(1).prompt, QStringLiteral("Hello there."));
        QVERIFY(decodes.at(0).threads >= 1);

        const EngineHealth health = t->takeHealth();
        QCOMPARE(health.activity, 3);
        QCOMPARE(health.drops, 0);
        QVERIFY(health.rtf > 0);
        // Taking the health resets it, so a second call straight after finds no passes.
        QCOMPARE(t->takeHealth().activity, 0);
        QCOMPARE(t->recentSpeed(), 0.0); // fewer than five passes

        // A new start is a new capture: the buffer starts afresh, the clock goes on.
        t->stop();
        QVERIFY(!t->isRunning());
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_COMPARE(lines.texts.size(), 4);
        // The window runs from 12 to 16 s. Had the old buffer been kept, it would have started at
        // 16 - 5.5 = 10.5 s.
        QCOMPARE(lines.timings.at(3).start, 12.0);
        QCOMPARE(lines.timings.at(3).end, 16.0);
    }

    void capturedFormatsBecomeMono16k()
    {
        auto t = make(script(QStringLiteral("fmt.json"), QStringLiteral("x")));
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        // 48 kHz stereo: each frame is the sum of both channels, one sample per three frames.
        std::vector<float> stereo(size_t(48000 * 2 * 4));
        for (size_t i = 0; i < stereo.size(); i += 2) {
            stereo[i] = 0.05f;
            stereo[i + 1] = 0.03f;
        }
        // One second of 48 kHz stereo is 96000 floats, as the two channels are interleaved.
        for (int second = 0; second < 4; ++second)
            t->feedAudio(floatBytes(std::vector<float>(stereo.begin() + second * 96000,
                                                       stereo.begin() + (second + 1) * 96000)),
                         48000, 2, QAudioFormat::Float);
        QTRY_COMPARE(lines.texts.size(), 1);
        const test::ScriptedDecode decode = m_log->decodes().at(0);
        // 4 s hold 192000 frames, and three frames to a sample make 64000.
        QCOMPARE(decode.windowSamples, qsizetype(64000));
        // 0.05 + 0.03 = 0.08; an average of the channels would give 0.04.
        QVERIFY(std::abs(decode.firstSample - 0.08f) < 1e-6f);
        QCOMPARE(lines.captured, qint64(64000));
    }

    void pacing_data()
    {
        QTest::addColumn<bool>("constrained");
        QTest::addColumn<double>("rest");
        QTest::addColumn<double>("firstEnd");

        // The first pass comes at the larger of the step and the rest. The step is 4 s, or 5.5 s
        // when power is constrained, so a rest of 6.25 s wins over 4 s while a rest of 5 s gives
        // way to 5.5 s.
        QTest::newRow("normal") << false << 0.0 << 4.0;
        QTest::newRow("battery saver") << true << 0.0 << 5.5;
        QTest::newRow("rest longer than the step") << false << 6.25 << 6.25;
        QTest::newRow("rest shorter than the step") << false << 2.0 << 4.0;
        QTest::newRow("rest and saver") << true << 5.0 << 5.5;
    }

    void pacing()
    {
        QFETCH(bool, constrained);
        QFETCH(double, rest);
        QFETCH(double, firstEnd);
        auto t = make(script(QStringLiteral("pace.json"), QStringLiteral("x")));
        QVERIFY(t);
        Lines lines(t.get());
        t->setPowerConstrained(constrained);
        t->setRestSeconds(rest);
        t->start();
        // Quarter-second pieces let a pass fall exactly on each expected end, all of which are
        // multiples of 0.25 s. Eight seconds are enough for the longest, 6.25 s.
        feed(t.get(), tone(8.0), 0.25);
        QTRY_VERIFY(!lines.timings.isEmpty());
        QCOMPARE(lines.timings.at(0).end, firstEnd);
    }

    void slowDecodingStretchesTheStep()
    {
        // Decodes of 2.5 s: the 90th percentile over 0.6 gives a step of 4.17 s. They are timed
        // by the script, as a loaded machine stretches the real ones.
        auto t = make(script(QStringLiteral("slow.json"), QStringLiteral("x"), 2500), {}, true);
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        for (int pass = 1; pass <= 6; ++pass) {
            feed(t.get(), tone(4.0));
            QTRY_COMPARE_WITH_TIMEOUT(lines.texts.size(), pass, 10000);
            // By the fourth pass only three have been timed, too few for a speed.
            if (pass == 4)
                QCOMPARE(t->recentSpeed(), 0.0);
        }
        // The speed is seconds of step per second of decoding, here 4.0 / 2.5 = 1.6.
        QCOMPARE(t->recentSpeed(), 4.0 / 2.5);
        // The first pass after the model became active is not timed, so only now five are.
        const double lastEnd = lines.timings.last().end;
        QCOMPARE(lastEnd, 24.0);
        // 4.0 s of new audio is now short of the 4.17 s step. The next quarter second makes it
        // 4.25 s, and the pass comes there.
        feed(t.get(), tone(4.0), 0.25);
        QTest::qWait(200);
        QCOMPARE(lines.texts.size(), 6);
        feed(t.get(), tone(0.25), 0.25);
        QTRY_COMPARE_WITH_TIMEOUT(lines.texts.size(), 7, 10000);
        QCOMPARE(lines.timings.last().end, lastEnd + 4.25);
    }

    void audioLeftUnheardCountsAsDropped_data()
    {
        QTest::addColumn<double>("silentStart");
        QTest::addColumn<double>("backlog");
        QTest::addColumn<int>("drops");

        // The first pass ends at 4 s. The second window ends at 4 + backlog + 0.25 and reaches
        // back 5.5 s, so backlog + 0.25 - 5.5 seconds go unheard: 7.0 leaves 1.75 s, 5.75 leaves
        // 0.5 s and 5.5 leaves 0.25 s, which is too little to count. In the last row the 2 s of
        // silence at the front cover the whole gap.
        QTest::newRow("1.75 s of sound") << 0.0 << 7.0 << 1;
        QTest::newRow("0.5 s of sound") << 0.0 << 5.75 << 1;
        QTest::newRow("0.25 s of sound") << 0.0 << 5.5 << 0;
        QTest::newRow("1.75 s of silence") << 2.0 << 7.0 << 0;
    }

    void audioLeftUnheardCountsAsDropped()
    {
        QFETCH(double, silentStart);
        QFETCH(double, backlog);
        QFETCH(int, drops);
        auto t = make(script(QStringLiteral("drop.json"), QStringLiteral("x"), 1000));
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        feed(t.get(), tone(4.0));
        // With a timeout of 0 this only asks whether a pass is running. The backlog must arrive
        // while the scripted one-second decode is still going on.
        QTRY_VERIFY(!t->waitPassIdle(0));
        // While the pass decodes, more than a window arrives.
        std::vector<float> more = silence(silentStart);
        const std::vector<float> loud = tone(backlog - silentStart);
        more.insert(more.end(), loud.begin(), loud.end());
        feed(t.get(), more, 0.25);
        QTRY_COMPARE_WITH_TIMEOUT(lines.texts.size(), 1, 5000);
        // The loss is not counted while the backlog waits, only once the second pass has taken its
        // window.
        QCOMPARE(t->droppedAudioCount(), 0);
        feed(t.get(), tone(0.25), 0.25);
        QTRY_COMPARE_WITH_TIMEOUT(lines.texts.size(), 2, 5000);
        QCOMPARE(t->droppedAudioCount(), drops);
        QCOMPARE(t->takeHealth().drops, drops);
        QCOMPARE(lines.timings.at(1).end - lines.timings.at(1).start, 5.5);
    }

    void audioGate_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("kind"); // 0 zeros, 1 quiet steady tone, 2 quiet bursts, 3 loud tone
        QTest::addColumn<bool>("passes");

        QTest::newRow("silence") << true << 0 << false;
        QTest::newRow("steady tone between the levels") << true << 1 << false;
        QTest::newRow("varying sound between the levels") << true << 2 << true;
        QTest::newRow("loud tone") << true << 3 << true;
        QTest::newRow("gate off, silence") << false << 0 << true;
    }

    void audioGate()
    {
        QFETCH(bool, enabled);
        QFETCH(int, kind);
        QFETCH(bool, passes);
        WhisperCppTranscriber::Options options;
        // Makes the transcriber use the gate given in these options instead of one taken from the
        // settings.
        options.gateFromSettings = false;
        options.gate.enabled = enabled;
        auto t = make(script(QStringLiteral("gate.json"), QStringLiteral("x")), options);
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        // The steady 0.014 tone has a mean level of about 0.010 and the 0.03 bursts about 0.015.
        // Both lie between the gate's two levels, where variation decides; the 0.1 tone, at about
        // 0.071, passes on loudness alone.
        const std::vector<float> audio = kind == 0   ? silence(4.0)
                                         : kind == 1 ? tone(4.0, 0.014f)
                                         : kind == 2 ? bursts(4.0, 0.03f)
                                                     : tone(4.0, 0.1f);
        feed(t.get(), audio);
        // The audio is passed on even when the gate refuses the window, so this count shows that
        // all four seconds were processed before the decodes are counted.
        QTRY_COMPARE(lines.captured, qint64(4 * kRate));
        QTest::qWait(100);
        QCOMPARE(m_log->decodes().size(), passes ? 1 : 0);
        if (passes)
            return;
        // A dropped window makes the next pass wait a full step.
        feed(t.get(), tone(3.5));
        QTest::qWait(100);
        // If a refused window left the pass due, the first new sound would be decoded at once; 3.5
        // s must still bring nothing.
        QCOMPARE(m_log->decodes().size(), 0);
        feed(t.get(), tone(0.5));
        QTRY_COMPARE(m_log->decodes().size(), 1);
    }

    void shortCommandFastPath_data()
    {
        QTest::addColumn<double>("burst");
        QTest::addColumn<bool>("fastPath");
        QTest::addColumn<bool>("constrained");
        QTest::addColumn<double>("rest");
        QTest::addColumn<bool>("early");

        // Only a burst of middling length counts as a short command: 0.2 s is too short and 3 s
        // too long. The remaining rows use a 1 s burst that would qualify, and show that the
        // switch, constrained power or a rest period each prevents the early pass.
        QTest::newRow("1 s command") << 1.0 << true << false << 0.0 << true;
        QTest::newRow("0.3 s command") << 0.33 << true << false << 0.0 << true;
        QTest::newRow("0.2 s burst") << 0.2 << true << false << 0.0 << false;
        QTest::newRow("3 s burst") << 3.0 << true << false << 0.0 << false;
        QTest::newRow("fast path off") << 1.0 << false << false << 0.0 << false;
        QTest::newRow("battery saver") << 1.0 << true << true << 0.0 << false;
        QTest::newRow("resting") << 1.0 << true << false << 4.0 << false;
    }

    void shortCommandFastPath()
    {
        QFETCH(double, burst);
        QFETCH(bool, fastPath);
        QFETCH(bool, constrained);
        QFETCH(double, rest);
        QFETCH(bool, early);
        auto t = make(script(QStringLiteral("fast.json"), QStringLiteral("x")));
        QVERIFY(t);
        Lines lines(t.get());
        t->setShortCommandFastPath(fastPath);
        t->setPowerConstrained(constrained);
        t->setRestSeconds(rest);
        t->start();
        // Fill the window, then wait for quiet: no pass is due before 4 s of new audio.
        const double step = constrained ? 5.5 : std::max(4.0, rest);
        // Two full steps put the last ordinary pass at 2 * step, so that the next one is a whole
        // step away. The 50 ms pieces let the end of an early pass be placed closely.
        feed(t.get(), tone(step), 0.05);
        QTRY_COMPARE(lines.texts.size(), 1);
        feed(t.get(), tone(step), 0.05);
        QTRY_COMPARE(lines.texts.size(), 2);
        // Quiet in front separates the command from the loud tone that filled the window.
        std::vector<float> audio = silence(0.6);
        const std::vector<float> command = tone(burst);
        audio.insert(audio.end(), command.begin(), command.end());
        // Keeps the whole addition at least 0.1 s short of a step, so a third text can only come
        // from the fast path. For the 3 s burst the tail is cut to 4 - 0.1 - 0.6 - 3 = 0.3 s.
        const std::vector<float> after = silence(std::min(0.5, step - 0.1 - 0.6 - burst));
        audio.insert(audio.end(), after.begin(), after.end());
        feed(t.get(), audio, 0.05);
        const double fed = double(audio.size()) / kRate;
        if (early) {
            QTRY_COMPARE(lines.texts.size(), 3);
            // At the chunk where the burst was over and at least 1 s had arrived.
            const double expected = 2 * step + std::max(1.0, 0.6 + burst + 0.35);
            // With a step of 4 s, the 1 s command is expected at 8 + 0.6 + 1 + 0.35 = 9.95 s and
            // the 0.33 s one at 9.28 s. The tolerance covers the chunks in which audio is
            // examined.
            QVERIFY2(std::abs(lines.timings.at(2).end - expected) <= 0.1,
                     qPrintable(QString::number(lines.timings.at(2).end)));
            QVERIFY(lines.timings.at(2).end <= 2 * step + fed + 1e-9);
        } else {
            QTest::qWait(200);
            QCOMPARE(lines.texts.size(), 2);
        }
    }

    void language_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");

        // A regional code is cut to its language and case is ignored. With nothing set the
        // language is "en", and a model that is not multilingual gets "en" whatever the setting
        // says.
        QTest::newRow("regional code") << true << QVariant("pt-BR") << QString() << "pt";
        QTest::newRow("auto") << true << QVariant("AUTO") << QString() << "auto";
        QTest::newRow("unset") << true << QVariant() << QString() << "en";
        QTest::newRow("English-only model") << false << QVariant("pt-BR") << QString() << "en";
        QTest::newRow("option over setting") << true << QVariant("pt-BR") << "De"
                                             << "de";
    }

    void language()
    {
        QFETCH(bool, multilingual);
        QFETCH(QVariant, setting);
        QFETCH(QString, option);
        QFETCH(QString, language);
        // For the unset row the key is left out altogether, so that the default is tested and not
        // a stored empty value.
        if (setting.isValid())
            QSettings().setValue(QStringLiteral("detection/language"), setting);
        WhisperCppTranscriber::Options options;
        options.language = option;
        auto t = make(script(QStringLiteral("lang.json"), QStringLiteral("x"), 0, multilingual),
                      options);
        QVERIFY(t);
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_COMPARE(m_log->decodes().size(), 1);
        QCOMPARE(m_log->decodes().at(0).language, language);
    }

    void modelsLoadPreloadAndFail()
    {
        const QString a = script(QStringLiteral("a.json"), QStringLiteral("alpha"));
        QFile empty(m_dir.filePath(QStringLiteral("empty.bin")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        auto t = make(QString());
        QVERIFY(t);
        t->start();
        // Starting without a model is refused quietly, and the same object can be started later,
        // once one has loaded.
        QVERIFY(!t->isRunning()); // no model yet
        QVERIFY(!t->isModelLoaded(empty.fileName()));
        t->start();
        QVERIFY(!t->isRunning());

        QSignalSpy preparing(t.get(), &Transcriber::modelPreparing);
        QSignalSpy preloaded(t.get(), &Transcriber::modelPreloaded);
        t->preloadModel(empty.fileName());
        // Preparing is signalled twice for a preload, at its start and at its end, also when the
        // file cannot be loaded.
        QTRY_COMPARE(preparing.size(), 2);
        QCOMPARE(preloaded.size(), 1);
        QCOMPARE(preloaded.at(0).at(0).toBool(), false);
        QVERIFY(!t->isModelLoaded(empty.fileName()));

        // A preload of another path is dropped when a different model is asked for.
        const QString b = script(QStringLiteral("b.json"), QStringLiteral("beta"));
        t->preloadModel(a);
        QVERIFY(t->isModelLoaded(b));
        // The two loads are the preload of a and the direct load of b; the three tries with the
        // empty file are not counted. One live model shows that a was let go.
        QCOMPARE(m_log->loads.load(), 2);
        QCOMPARE(m_log->live.load(), 1);
        t->start();
        QVERIFY(t->isRunning());
    }

    void preloadedModelSwapsWithoutReading()
    {
        const QString a = script(QStringLiteral("a.json"), QStringLiteral("alpha"));
        auto t = make(QString());
        QSignalSpy preparing(t.get(), &Transcriber::modelPreparing);
        QSignalSpy preloaded(t.get(), &Transcriber::modelPreloaded);
        t->preloadModel(a);
        // The first signal must already have been sent when preloadModel() returns, as no event
        // loop has run in between.
        QCOMPARE(preparing.size() >= 1, true);
        QVERIFY(preparing.at(0).at(0).toBool());
        QTRY_COMPARE(preloaded.size(), 1);
        QVERIFY(preloaded.at(0).at(0).toBool());
        QTRY_COMPARE(preparing.size(), 2);
        QVERIFY(!preparing.at(1).at(0).toBool());
        QCOMPARE(m_log->loads.load(), 1);
        QVERIFY(t->isModelLoaded(a));
        // Still one load: the model was read during the preload, and asking for it only made it
        // active.
        QCOMPARE(m_log->loads.load(), 1);
        // With a model active a preload does nothing at all.
        t->preloadModel(a);
        QCOMPARE(preparing.size(), 2);
        QCOMPARE(m_log->loads.load(), 1);
        // The same path again reloads the file.
        QVERIFY(t->isModelLoaded(a));
        QCOMPARE(m_log->loads.load(), 2);
        // The reload must free the earlier copy, or two would be live.
        QCOMPARE(m_log->live.load(), 1);
        t->unloadModel();
        QCOMPARE(m_log->live.load(), 0);
    }

    void modelSwapDuringAPass()
    {
        const QString a = script(QStringLiteral("a.json"), QStringLiteral("alpha"), 500);
        const QString b = script(QStringLiteral("b.json"), QStringLiteral("beta"));
        auto t = make(a);
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_VERIFY(!t->waitPassIdle(0));
        // Stopping does not wait for the pass; the swap lets go of the model it decodes with.
        t->stop();
        t->unloadModel(); // waits for the pass, then frees
        // The pass has finished, but its text is still queued for this thread and arrives only
        // when the next check runs the event loop. A stop does not discard it.
        QCOMPARE(lines.texts.size(), 0);
        QTRY_COMPARE(lines.texts, QStringList{QStringLiteral("alpha")});
        QCOMPARE(m_log->live.load(), 0);

        QVERIFY(t->isModelLoaded(a));
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_VERIFY(!t->waitPassIdle(0));
        t->stop();
        QVERIFY(t->isModelLoaded(b));
        // Loading b does not wait for the pass as unloadModel() does, so for a moment both models
        // are live.
        QCOMPARE(m_log->live.load(), 2); // the pass still holds the old model
        QTRY_COMPARE(lines.texts.size(), 2);
        // Once the old pass has delivered its text its model must be freed, leaving only b.
        QTRY_COMPARE(m_log->live.load(), 1);
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_COMPARE(lines.texts.size(), 3);
        QCOMPARE(lines.texts.at(2), QStringLiteral("beta"));
    }

    void destructionWaitsForThePass()
    {
        const QString a = script(QStringLiteral("a.json"), QStringLiteral("alpha"), 400);
        auto t = make(a);
        QVERIFY(t);
        t->start();
        feed(t.get(), tone(4.0));
        QTRY_VERIFY(!t->waitPassIdle(0));
        // The destructor has to block until the decode is over, since the pass still uses the
        // transcriber's model. The checks below can therefore be made at once, without waiting.
        t.reset();
        QCOMPARE(m_log->decodes().size(), 1);
        QCOMPARE(m_log->live.load(), 0);
    }

    void sceneChangesWithDiagnostics()
    {
        QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
        auto t = make(script(QStringLiteral("scene.json"), QStringLiteral("x")));
        QVERIFY(t);
        Lines lines(t.get());
        t->start();
        feed(t.get(), bursts(5.0, 0.1f));
        // The change is reported after three frames agree on the same scene. The sound goes on in
        // the same way, so no second change follows.
        QTRY_COMPARE(lines.states.size(), 1);
        QCOMPARE(lines.states.at(0),
                 QStringLiteral("idle → churchSpeech at frame 3 "
                                "history=[churchSpeech,churchSpeech,churchSpeech]"));

        // The same transcriber is stopped and started again, which shows that the setting is read
        // anew at a start.
        QSettings().setValue(QStringLiteral("detection/diagnostics"), false);
        t->stop();
        t->start();
        feed(t.get(), bursts(5.0, 0.1f));
        // Waiting for both runs, 5 s + 5 s, makes sure the second was processed; otherwise the
        // missing report could just mean that it was still to come.
        QTRY_COMPARE(lines.captured, qint64(10 * kRate));
        QCOMPARE(lines.states.size(), 1);
    }
};

// Supplies a QCoreApplication without a GUI, whose event loop the queued signals need.
QTEST_GUILESS_MAIN(TestWhisper)
#include "tst_whisper.moc"
