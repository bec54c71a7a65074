/*
 * Exercises the Deepgram back-end by calling its functions directly and handing it result messages
 * as text. The address and authorisation tests write settings first and then check what is built
 * from them, so settings are emptied after each row. The audio tests follow two separate paths
 * from the same kind of captured bytes: 16-bit samples at the device's rate for the stream, and a
 * 16 kHz float copy. The message tests connect to the transcriber's signals and compare what it
 * emits, and in which order, with the table.
 */
#include "cloud/secretseal.h"
#include "speech/deepgramtranscriber.h"
#include "speech/monoconverter.h"
#include "support/accounttoken.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

using namespace qiv;

namespace {

// Copies the samples as they lie in memory, the form in which captured audio reaches the
// converters. The result owns its bytes, so a temporary vector may be passed in.
QByteArray floatBytes(const std::vector<float> &samples)
{
    QByteArray bytes(qsizetype(samples.size() * sizeof(float)), '\0');
    std::memcpy(bytes.data(), samples.data(), size_t(bytes.size()));
    return bytes;
}

QByteArray int16Bytes(const std::vector<int16_t> &samples)
{
    QByteArray bytes(qsizetype(samples.size() * sizeof(int16_t)), '\0');
    std::memcpy(bytes.data(), samples.data(), size_t(bytes.size()));
    return bytes;
}

} // namespace

// The cloud back-end's pure parts: authorisation, the stream address, audio conversions and
// the reading of result messages.
class TestDeepgram : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // A default QSettings finds its storage by these two names, so they must be set before the
        // first one is created, three lines down.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
    }

    // Runs after every data row, not just after every test, so a language, model or key stored by
    // one row can't change the next.
    void cleanup() { QSettings().clear(); }

    void languageValue_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        // No language chosen and "auto" in either case all ask for multilingual recognition.
        QTest::newRow("unset") << QVariant() << "nova-3" << "multi";
        QTest::newRow("auto") << QVariant("auto") << "nova-3" << "multi";
        QTest::newRow("AUTO") << QVariant("AUTO") << "nova-3" << "multi";
        // With this model a language other than English is not passed on, and "multi" is asked for
        // instead. The longer model name in the next row is treated alike, while nova-2 gets the
        // plain "de".
        QTest::newRow("de, nova-3") << QVariant("de") << "nova-3" << "multi";
        QTest::newRow("de, nova-3-general") << QVariant("de") << "nova-3-general" << "multi";
        QTest::newRow("de, nova-2") << QVariant("de") << "nova-2" << "de";
        // English keeps its region, but in lower case.
        QTest::newRow("en-GB") << QVariant("en-GB") << "nova-3" << "en-gb";
        QTest::newRow("en") << QVariant("en") << "nova-3" << "en";
        // Starting with "en" is not enough: "english" is not a language code of the form en or
        // en-XX, so it counts as any other value.
        QTest::newRow("english") << QVariant("english") << "nova-3" << "multi";
    }

    // The whole query, in order, with the language rule applied to the stored settings.
    void languageValue()
    {
        QFETCH(QVariant, language);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        QSettings settings;
        // An invalid variant stands for a setting that was never written, which is not the same as
        // an empty one.
        if (language.isValid())
            settings.setValue(QStringLiteral("detection/language"), language);
        // The nova-3 rows leave the model unset, so they also check that it is the default.
        if (model != QLatin1String("nova-3"))
            settings.setValue(QStringLiteral("detection/deepgramModel"), model);
        // The address comes with a query of its own. It must be replaced, not added to, so old=1
        // may not show up in the comparison below.
        const QUrl url = DeepgramTranscriber::streamUrl(
                QUrl(QStringLiteral("wss://api.example.org/v1/listen?old=1")), 48000);
        QCOMPARE(url.path(), QStringLiteral("/v1/listen"));
        // Compares the whole string, so a parameter that is added, dropped or moved fails every
        // row. The sample rate must be the one passed in, as the samples are sent without a header
        // that could tell it.
        QCOMPARE(url.query(QUrl::FullyDecoded),
                 QStringLiteral("model=%1&encoding=linear16&sample_rate=48000&channels=1"
                                "&interim_results=true&smart_format=false&endpointing=10"
                                "&mip_opt_out=true&utterance_end_ms=1000&language=%2")
                         .arg(model, expected));
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain key") << "0123abcdEF" << "" << true << QByteArray("Token 0123abcdEF")
                                   << "wss://api.deepgram.com/v1/listen";
        // Keys are often pasted with quotes, blanks or a line break. Only the hex digits are kept,
        // and the two halves join to ab12cd34.
        QTest::newRow("blanks, quotes, line break")
                << " \"ab12\"\r\n cd34 " << "" << true << QByteArray("Token ab12cd34")
                << "wss://api.deepgram.com/v1/listen";
        // The Arabic-Indic and the full-width digit one are digits in Unicode but not ASCII hex
        // digits, so they go, as does g. What is left is ab9.
        QTest::newRow("non-Latin-1 and hex-like letters")
                << QString::fromUtf8("a\u0661b\uff11g9") << "" << true << QByteArray("Token ab9")
                << "wss://api.deepgram.com/v1/listen";
        // Nothing remains of this key after the filtering, so it counts as no key: the account
        // token is used, with the gateway's address and a Bearer header.
        QTest::newRow("no hex digit: gateway") << "xyz-?" << "account" << true
                                               << QByteArray("Bearer ")
                                               << "wss://gateway.example.org/v1/asr/deepgram/stream";
        // With neither key nor token the call returns false, and both header and address stay
        // empty.
        QTest::newRow("nothing") << "" << "" << false << QByteArray() << "";
    }

    void authorization()
    {
        QFETCH(QString, storedKey);
        QFETCH(QString, token);
        QFETCH(bool, ok);
        QFETCH(QByteArray, header);
        QFETCH(QString, url);
        QSettings settings;
        if (!storedKey.isEmpty())
            QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"), storedKey));
        // The token column is just a switch, its text is never used. The real token is made here,
        // so the row can hold only the "Bearer " prefix, and the token is added to it.
        if (!token.isEmpty()) {
            const QString fresh = test::freshAccountToken();
            QVERIFY(SecretSeal::writeSecret(QStringLiteral("app/accountToken"), fresh));
            header += fresh.toUtf8();
        }
        // Set for every row, so the key rows also show that a usable key goes before the gateway,
        // and the last row that an origin alone is not enough. The https origin turns into a wss
        // address.
        settings.setValue(QStringLiteral("app/gatewayOrigin"),
                          QStringLiteral("https://gateway.example.org"));
        DeepgramTranscriber::Authorization auth;
        QCOMPARE(DeepgramTranscriber::authorize(&auth), ok);
        QCOMPARE(auth.header, header);
        QCOMPARE(auth.url.toString(), url);
        // The key is stored sealed, never in the clear.
        if (!storedKey.isEmpty())
            QVERIFY(SecretSeal::isSealed(
                    settings.value(QStringLiteral("detection/deepgramApiKey")).toString()));
    }

    void safeAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("safe");
        QTest::newRow("wss") << "wss://api.deepgram.com/v1/listen" << true;
        // Unencrypted ws is accepted when the host is this machine itself, by IPv4, IPv6 or name.
        // The same scheme with a remote host is refused.
        QTest::newRow("ws loopback v4") << "ws://127.0.0.1:9000/v1/listen" << true;
        QTest::newRow("ws localhost") << "ws://localhost:9000/v1/listen" << true;
        QTest::newRow("ws loopback v6") << "ws://[::1]:9000/v1/listen" << true;
        QTest::newRow("ws remote") << "ws://api.deepgram.com/v1/listen" << false;
        // Encrypted, but not a WebSocket address, so it is refused.
        QTest::newRow("https") << "https://api.deepgram.com/v1/listen" << false;
        // The right scheme doesn't help when there is no host to connect to.
        QTest::newRow("no host") << "wss:///v1/listen" << false;
    }

    void safeAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, safe);
        QCOMPARE(DeepgramTranscriber::isSafeStreamUrl(QUrl(url)), safe);
    }

    // Stream samples: the chosen channels summed, floats scaled by 32767 and truncated, 16-bit
    // sums clamped.
    void streamSamples()
    {
        // Both vectors are reused by all the calls below, so each call must replace what the one
        // before left behind: the results go from four samples down to none.
        std::vector<int16_t> mono;
        std::vector<float> scratch;
        // Four stereo frames: (1, -1), (-1, 0.25), (0.5, 0.5) and (0.00002, 0).
        const std::vector<float> stereo{1.0f, -1.0f, -1.0f, 0.25f, 0.5f, 0.5f, 0.00002f, 0};
        DeepgramTranscriber::toStreamSamples(floatBytes(stereo), QAudioFormat::Float, 2, {1},
                                             &mono, &scratch);
        // The second channel alone: 0.25 * 32767 = 8191.75 gives 8191, and 0.5 * 32767 = 16383.5
        // gives 16383.
        QCOMPARE(mono, (std::vector<int16_t>{-32767, 8191, 16383, 0}));
        DeepgramTranscriber::toStreamSamples(floatBytes(stereo), QAudioFormat::Float, 2, {},
                                             &mono, &scratch);
        // The sums are 0, -0.75, 1 and 0.00002. -24575.25 becomes -24575, so the cut goes toward
        // zero, and 0.655 becomes 0 where rounding would give 1.
        QCOMPARE(mono, (std::vector<int16_t>{0, -24575, 32767, 0}));
        // A channel the device lacks: all channels are summed.
        DeepgramTranscriber::toStreamSamples(floatBytes(stereo), QAudioFormat::Float, 2, {3},
                                             &mono, &scratch);
        QCOMPARE(mono, (std::vector<int16_t>{0, -24575, 32767, 0}));
        DeepgramTranscriber::toStreamSamples(floatBytes({1.0f, -1.0f}), QAudioFormat::Float, 1,
                                             {}, &mono, &scratch);
        // Scaling by 32767 makes both ends symmetrical: a float of -1 gives -32767, not -32768.
        QCOMPARE(mono, (std::vector<int16_t>{32767, -32767}));

        const std::vector<int16_t> loud{32767, 32767, -32768, -32768, 100, -40};
        DeepgramTranscriber::toStreamSamples(int16Bytes(loud), QAudioFormat::Int16, 2, {}, &mono,
                                             &scratch);
        // 65534 and -65536 are clamped to the ends of the 16-bit range, and 100 - 40 = 60 passes
        // unchanged.
        QCOMPARE(mono, (std::vector<int16_t>{32767, -32768, 60}));
        DeepgramTranscriber::toStreamSamples(int16Bytes(loud), QAudioFormat::Int16, 2, {0},
                                             &mono, &scratch);
        // A single chosen channel is copied as it is, so -32768 survives here.
        QCOMPARE(mono, (std::vector<int16_t>{32767, -32768, 100}));
        // A half frame at the end is left out; another sample format gives nothing.
        DeepgramTranscriber::toStreamSamples(int16Bytes({1, 2, 3}), QAudioFormat::Int16, 2, {},
                                             &mono, &scratch);
        // Three samples hold one whole stereo frame, 1 + 2 = 3. The third sample has no partner.
        QCOMPARE(mono, (std::vector<int16_t>{3}));
        DeepgramTranscriber::toStreamSamples(QByteArray(64, '\1'), QAudioFormat::Int32, 1, {},
                                             &mono, &scratch);
        // The result must be emptied, not left alone, or the samples of the call before would be
        // sent a second time.
        QVERIFY(mono.empty());
    }

    // The 16 kHz copy: 960 samples at 48 kHz give positions 0, 3, ..., 957 and no carried
    // phase; 44.1 kHz carries its read position into the next chunk.
    void resampling()
    {
        MonoConverter at48;
        std::vector<float> ramp(960);
        // The values rise with the index, so each output tells which sample it was read from:
        // 0.957 is sample 957.
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = float(i) / 1000.0f;
        const std::vector<float> out = at48.convert(floatBytes(ramp), 48000, 1,
                                                    QAudioFormat::Float, {});
        QCOMPARE(out.size(), size_t(320));
        QCOMPARE(out.front(), 0.0f);
        QCOMPARE(out.back(), 0.957f);
        QCOMPARE(at48.phase(), 0.0);

        MonoConverter at441;
        std::vector<float> chunk(441);
        // These values go far beyond the range of audio. That does no harm, since this part checks
        // just the number of outputs and the phase.
        for (size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = float(i);
        size_t total = 0;
        double lastPhase = -1;
        for (int round = 0; round < 100; ++round) {
            total += at441.convert(floatBytes(chunk), 44100, 1, QAudioFormat::Float, {}).size();
            // The position left over must lie within one step, 2.75625 samples, of the next
            // chunk's start. Outside that range outputs would be skipped or made twice.
            QVERIFY(at441.phase() >= 0 && at441.phase() < 44100.0 / 16000.0);
            if (round == 0)
                lastPhase = at441.phase();
        }
        QVERIFY(lastPhase > 0);
        // One second of audio gives one second at 16 kHz, give or take the chunk edges.
        QVERIFY2(total >= 15900 && total <= 16000, qPrintable(QString::number(total)));
    }

    void results_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("partials");
        QTest::addColumn<QStringList>("finals");
        QTest::addColumn<int>("timings");
        // -1 marks the rows without a timing, where the end is not compared.
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("emptyFinals");
        // The slots are the final flag, extra fields with their own trailing comma, and the
        // alternatives. An empty third slot makes an empty list.
        const QString alt = QStringLiteral(
                R"({"type":"Results","is_final":%1,%2"channel":{"alternatives":[%3]}})");
        QTest::newRow("interim") << alt.arg("false", "", R"({"transcript":" and the Lord "})")
                                 << QStringList{"and the Lord"} << QStringList() << 0 << -1.0 << 0
                                 << 0;
        // Without the flag a result counts as interim, so text that may still change is not taken
        // as final.
        QTest::newRow("missing is_final")
                << QStringLiteral(R"({"type":"Results","channel":{"alternatives":[{"transcript":"x"}]}})")
                << QStringList{"x"} << QStringList() << 0 << -1.0 << 0 << 0;
        // The end is start plus duration, 2.5 + 1.25 = 3.75. Of the three words the one without an
        // end time is left out, which gives 2, and the second alternative is ignored.
        QTest::newRow("final with words")
                << alt.arg("true", R"("start":2.5,"duration":1.25,)",
                           R"({"transcript":"amazing grace","words":[{"word":"amazing","start":2.5,"end":3.0},{"word":"grace","start":3.1},{"word":"grace","start":3.1,"end":3.7}]},{"transcript":"other"})")
                << QStringList() << QStringList{"amazing grace"} << 1 << 3.75 << 2 << 0;
        // The text is still delivered when there is nothing to time it by; just the timing signal
        // stays out.
        QTest::newRow("final, no start, no words")
                << alt.arg("true", "", R"({"transcript":"hello"})") << QStringList()
                << QStringList{"hello"} << 0 << -1.0 << 0 << 0;
        // Blanks alone count as no text: nothing is emitted, but the empty final is counted.
        QTest::newRow("empty final") << alt.arg("true", "", R"({"transcript":"  "})")
                                     << QStringList() << QStringList() << 0 << -1.0 << 0 << 1;
        // An empty interim result is nothing unusual and is not counted.
        QTest::newRow("empty interim") << alt.arg("false", "", R"({"transcript":""})")
                                       << QStringList() << QStringList() << 0 << -1.0 << 0 << 0;
        // A final result with no alternatives at all is not counted as an empty final, unlike one
        // whose transcript is blank.
        QTest::newRow("no alternatives") << alt.arg("true", "", "") << QStringList()
                                         << QStringList() << 0 << -1.0 << 0 << 0;
        QTest::newRow("utterance end") << QStringLiteral(R"({"type":"UtteranceEnd","last_word_end":2.1})")
                                       << QStringList() << QStringList() << 0 << -1.0 << 0 << 0;
        QTest::newRow("not JSON") << QStringLiteral("Results {") << QStringList() << QStringList()
                                  << 0 << -1.0 << 0 << 0;
        // The message must be an object at its top level, so a valid result wrapped in an array is
        // ignored.
        QTest::newRow("array") << QStringLiteral(R"([{"type":"Results"}])") << QStringList()
                               << QStringList() << 0 << -1.0 << 0 << 0;
    }

    void results()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, partials);
        QFETCH(QStringList, finals);
        QFETCH(int, timings);
        QFETCH(double, end);
        QFETCH(int, words);
        QFETCH(int, emptyFinals);
        DeepgramTranscriber t(16000, QAudioFormat::Float, QStringLiteral("auto"));
        QStringList seenPartials, seenFinals, order;
        QList<LineTiming> seenTimings;
        connect(&t, &Transcriber::partial, this, [&](const QString &s) { seenPartials << s; });
        // Both this slot and the timing slot write to order, which records the sequence across two
        // different signals.
        connect(&t, &Transcriber::finalText, this, [&](const QString &s) {
            seenFinals << s;
            order << QStringLiteral("text");
        });
        connect(&t, &Transcriber::finalTiming, this, [&](const LineTiming &timing) {
            seenTimings << timing;
            order << QStringLiteral("timing");
        });
        t.handleResults(message);
        // The signals are emitted on this same thread, so the lists are complete as soon as
        // handleResults returns and no waiting is needed.
        QCOMPARE(seenPartials, partials);
        QCOMPARE(seenFinals, finals);
        QCOMPARE(seenTimings.size(), timings);
        if (timings) {
            // The timing has to come before its text, so a receiver already has it when the line
            // arrives.
            QCOMPARE(order.first(), QStringLiteral("timing"));
            QCOMPARE(seenTimings.first().end, end);
            QCOMPARE(seenTimings.first().words.size(), words);
            QVERIFY(seenTimings.first().segments.isEmpty());
        }
        const EngineHealth health = t.takeHealth();
        QCOMPARE(health.emptyFinals, emptyFinals);
        // For these messages the activity count moves with the empty finals alone: rows that
        // deliver text expect 0 here.
        QCOMPARE(health.activity, emptyFinals);
        // Taking the health also resets it, so a second call must not report the same empty final
        // again.
        QCOMPARE(t.takeHealth().emptyFinals, 0);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDeepgram)
#include "tst_deepgram.moc"
