// The built-in English recogniser on speech that festival makes at test time.
#include "scripture/referencescan.h"
#include "speech/espeakpronouncer.h"
#include "speech/ngramwriter.h"
#include "speech/pocketsphinxtranscriber.h"
#include "support/convertedbible.h"
#include "support/synthspeech.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <sphinxbase/err.h>

#include <memory>
#include <vector>

using namespace qiv;

namespace {

const QStringList kHymn = {
        QStringLiteral("Amazing grace how sweet the sound"),
        QStringLiteral("That saved a wretch like me"),
        QStringLiteral("I once was lost but now am found"),
        QStringLiteral("Was blind but now I see"),
        QStringLiteral("Twas grace that taught my heart to fear"),
        QStringLiteral("And grace my fears relieved"),
};

const QStringList kNextHymn = {
        QStringLiteral("Holy holy holy Lord God almighty"),
        QStringLiteral("Early in the morning our song shall rise to thee"),
};

QStringList finalsOf(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

class TestPocketSphinx : public QObject
{
    Q_OBJECT

    test::TempHome m_home;

    // Feeds the speech, waits for it to be decoded and returns the final lines.
    QStringList hear(PocketSphinxTranscriber &transcriber, const QByteArray &pcm)
    {
        QSignalSpy finals(&transcriber, &Transcriber::finalText);
        for (qsizetype at = 0; at < pcm.size(); at += 3200)
            transcriber.feedAudio(pcm.mid(at, 3200), 16000, 1, QAudioFormat::Int16);
        if (!transcriber.waitIdle(60000))
            return {QStringLiteral("(timed out)")};
        QCoreApplication::processEvents();
        return finalsOf(finals);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<LineTiming>();
        if (!PocketSphinxTranscriber::isModelInstalled())
            QSKIP("the en-us model (pocketsphinx-en-us) is not installed");
        if (test::festivalSpeech(QStringLiteral("test")).isEmpty())
            QSKIP("festival (text2wave) is not installed");
    }

    void writesABigramModel()
    {
        const QByteArray arpa = writeArpaBigramModel(
                {QStringLiteral("John three sixteen"), QStringLiteral("John chapter three")});
        QVERIFY(arpa.startsWith("\\data\\\nngram 1=6\nngram 2=7\n"));
        QVERIFY(arpa.contains(" <s> john\n"));
        QVERIFY(arpa.contains(" three </s>\n"));
        QVERIFY(arpa.endsWith("\\end\\\n"));
        QVERIFY(writeArpaBigramModel({QStringLiteral("3:16")}).isEmpty());
        QCOMPARE(spokenEnglishNumber(119), QStringLiteral("one hundred nineteen"));
        QCOMPARE(languageModelWords(QStringLiteral("The Lord's Prayer — 1 John 3:1")),
                 QStringList({"the", "lord's", "prayer", "john"}));
    }

    // Words the dictionary lacks are spelled from espeak-ng's phonemes in the model's phones.
    void spellsMissingWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("phones");
        QTest::newRow("Philippians") << "philippians" << "F IH L IH P IY AH N Z";
        QTest::newRow("Ephesians") << "ephesians" << "EH F IY ZH AH N Z";
        QTest::newRow("Habakkuk") << "habakkuk" << "HH AE B AH K AH K";
        QTest::newRow("Zechariah") << "zechariah" << "Z EH CH AA R AY AH";
    }

    void spellsMissingWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, phones);
        QCOMPARE(espeakSphinxPhones(word), phones);
        // Stress, length and syllabic marks; a doubled consonant across phonemes is one.
        QCOMPARE(sphinxPhonesFromIpa(QStringLiteral("b_ᵻ_ɡ_ˈɑː_ʔ_n̩")),
                 QStringLiteral("B IH G AA T AH N"));
        QCOMPARE(sphinxPhonesFromIpa(QStringLiteral("ɑːɹ_ɹ_ˈaɪə")), QStringLiteral("AA R AY AH"));
    }

    void endsOpen_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("open");
        QTest::newRow("a verse named") << "turn to john chapter three verse sixteen" << false;
        QTest::newRow("a chapter named") << "turn to john chapter three" << true;
        QTest::newRow("a book and a number") << "romans eight" << true;
        QTest::newRow("a book") << "our reading is from ephesians" << true;
        QTest::newRow("a tens word") << "verse twenty" << true;
        QTest::newRow("a number in a sentence") << "we sang three songs" << false;
        QTest::newRow("a joining word") << "the fruit of the" << true;
        QTest::newRow("a whole sentence") << "let us pray" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void endsOpen()
    {
        QFETCH(QString, words);
        QFETCH(bool, open);
        QCOMPARE(qiv::endsOpen(languageModelWords(words)), open);
    }

    // A pause after "chapter three" does not end the line: the reference stays whole.
    void keepsAReferenceWhole()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({{QStringLiteral("For God so loved the world")}, {}, {}});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        const QString voice = QStringLiteral("voice_cmu_us_slt_arctic_hts");
        // Festival pads each side with about 0.2 s: 0.4 s of quiet after "three".
        const QStringList finals
                = hear(transcriber,
                       test::festivalSpeech(QStringLiteral("Turn with me to John chapter three."),
                                            16000, voice, 0.0)
                               + test::festivalSpeech(QStringLiteral("Verse sixteen."), 16000,
                                                      voice));
        const auto whole = std::any_of(finals.begin(), finals.end(), [](const QString &line) {
            const QList<ReferenceHit> hits = scanReferences(line);
            return std::any_of(hits.begin(), hits.end(), [](const ReferenceHit &hit) {
                return hit.reference.toString() == QLatin1String("John 3:16");
            });
        });
        QVERIFY2(whole, qPrintable(finals.join(QLatin1String(" | "))));
        transcriber.stop();
    }

    void hearsTheNamedReference_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("voice");
        // The domain model also holds the King James Version's verses, as it does in use.
        QTest::addColumn<bool>("verses");
        const QString diphone = QStringLiteral("voice_kal_diphone");
        const QString hts = QStringLiteral("voice_cmu_us_slt_arctic_hts");
        QTest::newRow("John") << "Please turn with me to John chapter three verse sixteen."
                              << "John 3:16" << hts << false;
        QTest::newRow("Romans") << "Our reading this morning is from Romans chapter eight verse "
                                   "twenty eight."
                                << "Romans 8:28" << diphone << false;
        QTest::newRow("Psalm") << "Let us read together Psalm twenty three verse four."
                               << "Psalms 23:4" << diphone << false;
        // Said /s aa l m/, which the model alone hears as "some" or "themselves".
        QTest::newRow("Psalm, its l said")
                << "Our reading this morning is from Psalm twenty three, verses one to four."
                << "Psalms 23:1-4" << hts << true;
        // Said /hh eh b r uw z/, which the model alone hears as "had friends" ("and ruth" in a
        // service).
        QTest::newRow("Hebrews, its e short")
                << "Hebrews chapter eleven and verse one speaks of faith." << "Hebrews 11:1"
                << hts << true;
        // A verse named by two numbers after its book: "four thirteen", not "four thirty".
        QTest::newRow("book, chapter and verse as numbers")
                << "In Philippians four thirteen Paul says he can do all things through Christ."
                << "Philippians 4:13" << hts << false;
        // Not in the model's dictionary: heard through the spelled pronunciation.
        QTest::newRow("Ephesians") << "Turn in your Bibles to Ephesians chapter two verse eight."
                                   << "Ephesians 2:8" << hts << false;
    }

    void hearsTheNamedReference()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, reference);
        QFETCH(QString, voice);
        QFETCH(bool, verses);
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        QSignalSpy timings(&transcriber, &Transcriber::finalTiming);
        SpeechBias bias;
        bias.domainText = {QStringLiteral("For God so loved the world")};
        if (verses) {
            QString error;
            QFile kjv(test::fullKjvPath(&error));
            QVERIFY2(kjv.open(QIODevice::ReadOnly), qPrintable(error));
            const QJsonArray books = QJsonDocument::fromJson(kjv.readAll())["books"].toArray();
            for (const QJsonValue &book : books) {
                for (const QJsonValue &chapter : book["chapters"].toArray()) {
                    for (const QJsonValue &verse : chapter.toArray())
                        bias.domainText.append(verse.toString());
                }
            }
            QVERIFY(bias.domainText.size() > 30000);
        }
        transcriber.setBias(bias);
        transcriber.start();
        QVERIFY(transcriber.isRunning());
        QVERIFY(transcriber.waitIdle(300000));
        const QStringList finals = hear(transcriber, test::festivalSpeech(sentence, 16000, voice));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("mixed"));
        // The detection reads a reference across consecutive lines, as here.
        QStringList found;
        for (const ReferenceHit &hit : scanReferences(finals.join(QLatin1Char(' '))))
            found << hit.reference.toString();
        QVERIFY2(found.contains(reference), qPrintable(finals.join(QLatin1String(" | "))));
        QVERIFY(!timings.isEmpty());
        const LineTiming timing = timings.last().at(0).value<LineTiming>();
        QVERIFY(timing.start >= 0 && timing.end > timing.start);
        QVERIFY(!timing.words.isEmpty());
        EngineHealth health = transcriber.takeHealth();
        QVERIFY(health.activity >= 1);
        QVERIFY(health.rtf > 0);
        transcriber.stop();
    }

    // Freed while stopped, the decoders are made again by the next start and the bias given
    // again builds its domain model: a book name the general model lacks is heard as before.
    void hearsAgainAfterTheDecodersAreFreed()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        SpeechBias bias;
        bias.domainText = {QStringLiteral("For God so loved the world")};
        bias.domainKey = QStringLiteral("the same domain");
        const QByteArray speech = test::festivalSpeech(
                QStringLiteral("Turn in your Bibles to Ephesians chapter two verse eight."), 16000,
                QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        for (int round = 0; round < 2; ++round) {
            transcriber.setBias(bias);
            transcriber.start();
            QVERIFY(transcriber.waitIdle(300000));
            const QStringList finals = hear(transcriber, speech);
            QCOMPARE(transcriber.activeSearch(), QStringLiteral("mixed"));
            QStringList found;
            for (const ReferenceHit &hit : scanReferences(finals.join(QLatin1Char(' '))))
                found << hit.reference.toString();
            QVERIFY2(found.contains(QStringLiteral("Ephesians 2:8")),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(finals.join(QLatin1String(" | ")))));
            transcriber.stop();
            transcriber.unloadModel();
            QCOMPARE(transcriber.activeSearch(), QStringLiteral("general"));
        }
    }

    // Word times are on the audio's clock: a line after other lines and a pause starts where
    // its words were said (the decoder itself counts frames over its whole stream, without the
    // quiet it leaves out).
    void timesALaterLineByTheAudio()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({{QStringLiteral("For God so loved the world")}, {}, {}, {}, {}});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QSignalSpy timings(&transcriber, &Transcriber::finalTiming);
        const QString voice = QStringLiteral("voice_cmu_us_slt_arctic_hts");
        const QByteArray first
                = test::festivalSpeech(QStringLiteral("Let us pray together."), 16000, voice);
        const QByteArray second = test::festivalSpeech(
                QStringLiteral("Please turn with me to John chapter three."), 16000, voice);
        // Three seconds of a quiet room between them.
        QByteArray quiet(16000 * 2 * 3, '\0');
        auto *noise = reinterpret_cast<qint16 *>(quiet.data());
        for (qsizetype i = 0; i < quiet.size() / 2; ++i)
            noise[i] = qint16((i * 7919 % 61) - 30);
        hear(transcriber, first + quiet + second + quiet);
        QVERIFY(timings.size() >= 2);
        const double secondStart = double(first.size() + quiet.size()) / 32000.0;
        const LineTiming last = timings.last().at(0).value<LineTiming>();
        QVERIFY2(std::abs(last.start - secondStart) < 0.6,
                 qPrintable(QStringLiteral("%1 against %2").arg(last.start).arg(secondStart)));
        QVERIFY(!last.words.isEmpty());
        QVERIFY(last.words.first().start >= last.start && last.words.last().end <= last.end);
        QVERIFY(last.end < double(first.size() + 2 * quiet.size() + second.size()) / 32000.0);
        transcriber.stop();
    }

    void followsTheLiveSong_data()
    {
        QTest::addColumn<bool>("sung");
        QTest::addColumn<QStringList>("heardRuns");
        QTest::newRow("spoken") << false
                                << QStringList{"lost but now am found", "blind but now i see"};
        // The diphone voice's singing is rough: its first line is heard only in part.
        QTest::newRow("sung over a chord") << true << QStringList{"blind but now i see"};
    }

    // With a song live, the sung lines come back as that song's words in order.
    void followsTheLiveSong()
    {
        QFETCH(bool, sung);
        QFETCH(QStringList, heardRuns);
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({{}, kHymn, kNextHymn});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QByteArray pcm;
        if (sung)
            pcm = test::festivalSinging({kHymn.at(2), kHymn.at(3)});
        for (const int line : {2, 3}) {
            if (!sung)
                pcm += test::festivalSpeech(kHymn.at(line), 16000,
                                            QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        }
        const QStringList finals = hear(transcriber, pcm);
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        const QString heard = finals.join(QLatin1Char(' '));
        for (const QString &run : std::as_const(heardRuns))
            QVERIFY2(heard.contains(run), qPrintable(heard));

        // The song ends: back to the mixed model at the next utterance.
        transcriber.setBias({{QStringLiteral("For God so loved the world")}, {}, {}});
        QVERIFY(transcriber.waitIdle(60000));
        const QStringList spoken = hear(
                transcriber, test::festivalSpeech(QStringLiteral("Turn to John chapter three.")));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("mixed"));
        QVERIFY2(spoken.join(QLatin1Char(' ')).contains(QLatin1String("john")),
                 qPrintable(spoken.join(QLatin1Char(' '))));
    }

    void hearsASentenceBegunUnderTheSong_data()
    {
        QTest::addColumn<double>("changeAt");
        // With the domain kept, the language model heard beside the grammar; with a new
        // domain, the sentence is decoded again with it.
        QTest::addColumn<bool>("domainKept");
        // "Our reading is from John" is under way when the bias changes.
        QTest::newRow("in the middle of the sentence") << 2.0 << true;
        // The sentence has ended: it is given as the language model heard it.
        QTest::newRow("after the sentence") << -1.0 << true;
        QTest::newRow("in the middle, a new domain") << 2.0 << false;
        QTest::newRow("after the sentence, a new domain") << -1.0 << false;
    }

    // The room turns from singing to speech, and the change is known only seconds later: the
    // sentence begun under the song's grammar is heard whole by the language model, from its
    // first word, at its own time.
    void hearsASentenceBegunUnderTheSong()
    {
        QFETCH(double, changeAt);
        QFETCH(bool, domainKept);
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        const QStringList domain = {QStringLiteral("For God so loved the world")};
        SpeechBias spoken;
        spoken.domainText = domain;
        if (domainKept)
            spoken.domainKey = QStringLiteral("kept");
        SpeechBias underTheSong = spoken;
        underTheSong.liveSongLines = kHymn;
        underTheSong.nextSongLines = kNextHymn;
        transcriber.setBias(underTheSong);
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        const QByteArray pcm = test::festivalSpeech(
                QStringLiteral("Our reading is from John chapter three verse sixteen."), 16000,
                QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        const qsizetype cut = changeAt < 0 ? pcm.size() : qsizetype(changeAt * 16000) * 2;
        QVERIFY(pcm.size() > cut + cut / 2 || changeAt < 0);
        QSignalSpy finals(&transcriber, &Transcriber::finalText);
        QSignalSpy timings(&transcriber, &Transcriber::finalTiming);
        const qsizetype sung = hear(transcriber, pcm.left(cut)).size();
        transcriber.setBias(spoken);
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("mixed"));
        hear(transcriber, pcm.mid(cut));
        const QString all = finalsOf(finals).join(QLatin1String(" | "));
        const QStringList heard = finalsOf(finals).mid(sung);
        QVERIFY2(!heard.isEmpty(), qPrintable(all));
        QStringList found;
        for (const ReferenceHit &hit : scanReferences(heard.join(QLatin1Char(' '))))
            found << hit.reference.toString();
        QVERIFY2(found.contains(QStringLiteral("John 3:16")), qPrintable(all));
        QVERIFY2(heard.first().startsWith(QLatin1String("our reading")), qPrintable(all));
        // The line heard again keeps the time of the words spoken before the change.
        const LineTiming line = timings.at(sung).at(0).value<LineTiming>();
        QVERIFY2(line.start < 1.0, qPrintable(QString::number(line.start)));
    }

    // The room turns from speech to singing, known only seconds later: the line begun under the
    // language model is decoded again through the song's grammar, and comes out in its words.
    void hearsALineBegunBeforeTheSong()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        const QStringList domain = {QStringLiteral("For God so loved the world")};
        transcriber.setBias({domain, {}, {}});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("mixed"));
        const QByteArray pcm = test::festivalSpeech(kHymn.at(2) + QLatin1Char('.'), 16000,
                                                    QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        const qsizetype cut = qsizetype(1.0 * 16000) * 2;
        QVERIFY(pcm.size() > 2 * cut);
        QSignalSpy finals(&transcriber, &Transcriber::finalText);
        hear(transcriber, pcm.left(cut));
        transcriber.setBias({domain, kHymn, kNextHymn});
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        hear(transcriber, pcm.mid(cut));
        const QStringList heard = finalsOf(finals);
        const QString all = heard.join(QLatin1String(" | "));
        QVERIFY2(!heard.isEmpty(), qPrintable(all));
        QVERIFY2(heard.last().endsWith(QLatin1String("was lost but now am found")), qPrintable(all));
    }

    // The song changes while a line is under way: the new song's grammar waits for that line to
    // end, and waiting for the recogniser to be idle does not wait for audio only the caller can
    // give. The line after it is heard in the new song's words.
    void takesTheNextSongAfterTheRunningLine()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({{}, kHymn, {}});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        const QString voice = QStringLiteral("voice_cmu_us_slt_arctic_hts");
        const QByteArray line = test::festivalSpeech(kHymn.at(2) + QLatin1Char('.'), 16000, voice);
        const qsizetype cut = qsizetype(1.0 * 16000) * 2;
        QVERIFY(line.size() > 2 * cut);
        QSignalSpy finals(&transcriber, &Transcriber::finalText);
        hear(transcriber, line.left(cut));
        transcriber.setBias({{}, kNextHymn, {}});
        QVERIFY(transcriber.waitIdle(60000));
        hear(transcriber, line.mid(cut));
        const QStringList next = hear(
                transcriber, test::festivalSpeech(kNextHymn.at(0) + QLatin1Char('.'), 16000, voice));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        const QString all = finalsOf(finals).join(QLatin1String(" | "));
        QVERIFY2(!next.isEmpty() && next.join(QLatin1Char(' ')).contains(QLatin1String("holy")),
                 qPrintable(all));
    }

    // The language model beside the grammar hears every sample of a line begun before the room
    // was known to sing: its words of the line fall where they do when it hears the line from
    // its start beside the grammar.
    void hearsTheWholeLineBesideTheGrammar()
    {
        const QByteArray pcm = test::festivalSpeech(
                QStringLiteral("Our reading this morning is from the gospel of John chapter three."),
                16000, QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        // The line is under way when the song's grammar comes, its last words still to come.
        const qsizetype cut = qsizetype(2.8 * 16000) * 2;
        QVERIFY(pcm.size() > cut + 16000 * 2);
        const QStringList domain = {QStringLiteral("For God so loved the world")};
        double lastWordStarts[2] = {};
        for (const bool turned : {false, true}) {
            PocketSphinxTranscriber::Options options;
            options.captureAudio = false;
            PocketSphinxTranscriber transcriber(options, nullptr);
            if (turned)
                transcriber.setBias({domain, {}, {}});
            else
                transcriber.setBias({domain, kHymn, kNextHymn});
            transcriber.start();
            QVERIFY(transcriber.waitIdle(60000));
            // The language model's lines come from its own thread: they are taken on this one.
            QObject receiver;
            LineTiming heardLine;
            connect(
                    &transcriber, &Transcriber::freeHeard, &receiver,
                    [&heardLine](const QString &text, const LineTiming &timing, bool ended) {
                        // Not the words heard of the line up to the turn.
                        if (ended && text.contains(QLatin1String("john chapter three")))
                            heardLine = timing;
                    },
                    Qt::QueuedConnection);
            if (turned) {
                hear(transcriber, pcm.left(cut));
                transcriber.setBias({domain, kHymn, kNextHymn});
                QVERIFY(transcriber.waitIdle(60000));
                QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
            }
            hear(transcriber, pcm.mid(turned ? cut : 0) + QByteArray(16000 * 2, '\0'));
            QTRY_VERIFY_WITH_TIMEOUT(!heardLine.words.isEmpty(), 60000);
            lastWordStarts[turned] = heardLine.words.constLast().start;
        }
        QVERIFY2(std::abs(lastWordStarts[1] - lastWordStarts[0]) < 0.05,
                 qPrintable(QStringLiteral("%1 against %2")
                                    .arg(lastWordStarts[1])
                                    .arg(lastWordStarts[0])));
    }

    // The language model beside the grammar is what could have come out otherwise: the lyrics
    // in the domain lend it no words. A line of the next song spoken under the grammar comes
    // out of the grammar in the song's words, and never so of the free search.
    void hearsBesideTheGrammarWithoutTheLyrics()
    {
        const QString line = QStringLiteral("When peace like a river attendeth my way");
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        SpeechBias bias;
        bias.domainText = kHymn + QStringList{line};
        bias.liveSongLines = kHymn;
        bias.nextSongLines = {line};
        transcriber.setBias(bias);
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        QObject receiver;
        QStringList free;
        connect(
                &transcriber, &Transcriber::freeHeard, &receiver,
                [&free](const QString &text, const LineTiming &, bool ended) {
                    if (ended)
                        free << text;
                },
                Qt::QueuedConnection);
        const QByteArray pcm = test::festivalSpeech(line + QLatin1Char('.'), 16000,
                                                    QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        const QStringList heard = hear(transcriber, pcm + QByteArray(16000 * 2, '\0'));
        QTRY_VERIFY_WITH_TIMEOUT(!free.isEmpty(), 60000);
        const QString all = heard.join(QLatin1String(" | ")) + QLatin1String(" / free: ")
                + free.join(QLatin1String(" | "));
        QVERIFY2(heard.join(QLatin1Char(' ')).contains(QLatin1String("attendeth")), qPrintable(all));
        QVERIFY2(!free.join(QLatin1Char(' ')).contains(QLatin1String("attendeth")), qPrintable(all));
    }

    // The running words say how well their path fits the audio so far, the grammar's and the
    // language model's beside it on one scale, as the final lines do: a line of the live song
    // spoken under the grammar, its running fit near its final line's.
    void runningWordsSayTheirFit()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({kHymn, kHymn, kNextHymn});
        transcriber.start();
        QVERIFY(transcriber.waitIdle(60000));
        QCOMPARE(transcriber.activeSearch(), QStringLiteral("song"));
        QObject receiver;
        QList<LineTiming> running;
        QList<LineTiming> finals;
        QList<double> freeRunning;
        connect(&transcriber, &Transcriber::partialTiming, &receiver,
                [&running](const LineTiming &timing) { running << timing; }, Qt::QueuedConnection);
        connect(&transcriber, &Transcriber::finalTiming, &receiver,
                [&finals](const LineTiming &timing) { finals << timing; }, Qt::QueuedConnection);
        connect(
                &transcriber, &Transcriber::freeHeard, &receiver,
                [&freeRunning](const QString &, const LineTiming &timing, bool ended) {
                    if (!ended)
                        freeRunning << timing.acousticPerFrame;
                },
                Qt::QueuedConnection);
        const QByteArray pcm = test::festivalSpeech(kHymn.at(2) + QLatin1Char('.'), 16000,
                                                    QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        hear(transcriber, pcm + QByteArray(16000 * 2, '\0'));
        QTRY_VERIFY_WITH_TIMEOUT(!finals.isEmpty() && !freeRunning.isEmpty(), 60000);
        QVERIFY(!running.isEmpty());
        const double last = running.constLast().acousticPerFrame;
        const double final = finals.constLast().acousticPerFrame;
        QVERIFY2(running.constLast().constrained, "the grammar's running words");
        QVERIFY2(last < 0 && final < 0 && last > 2 * final && last < 0.5 * final,
                 qPrintable(QStringLiteral("running %1, final %2").arg(last).arg(final)));
        QVERIFY2(std::all_of(freeRunning.cbegin(), freeRunning.cend(), [&](double fit) {
                     return fit < 0 && fit > 4 * final && fit < 0.25 * final;
                 }),
                 qPrintable(QStringLiteral("free %1, final %2").arg(freeRunning.constLast()).arg(final)));
    }

    // sphinxbase has one log for the whole process: recognisers that make their decoders and
    // their domain model on their own threads while another decodes leave the log that one
    // writes to open, and it hears right.
    void buildsBesideOneThatDecodes()
    {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber decoding(options, nullptr);
        decoding.setBias({{QStringLiteral("For God so loved the world")}, {}, {}});
        decoding.start();
        QVERIFY(decoding.waitIdle(60000));
        FILE *const log = err_get_logfp();
        QSignalSpy finals(&decoding, &Transcriber::finalText);
        const QByteArray pcm = test::festivalSpeech(
                QStringLiteral("Please turn with me to John chapter three."), 16000,
                QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        std::vector<std::unique_ptr<PocketSphinxTranscriber>> built;
        for (int i = 0; i < 3; ++i) {
            built.push_back(std::make_unique<PocketSphinxTranscriber>(options, nullptr));
            built.back()->setBias({{QStringLiteral("The Lord is my shepherd")}, {}, {}});
            built.back()->start();
        }
        for (int round = 0; round < 3; ++round) {
            for (qsizetype at = 0; at < pcm.size(); at += 3200)
                decoding.feedAudio(pcm.mid(at, 3200), 16000, 1, QAudioFormat::Int16);
            decoding.feedAudio(QByteArray(16000, '\0'), 16000, 1, QAudioFormat::Int16);
        }
        for (const std::unique_ptr<PocketSphinxTranscriber> &transcriber : built)
            QVERIFY(transcriber->waitIdle(60000));
        QVERIFY(decoding.waitIdle(60000));
        QCoreApplication::processEvents();
        QCOMPARE(err_get_logfp(), log);
        const QString heard = finalsOf(finals).join(QLatin1String(" | "));
        QVERIFY2(heard.count(QLatin1String("john")) == 3, qPrintable(heard));
    }

    void namesItself()
    {
        PocketSphinxTranscriber transcriber;
        QCOMPARE(transcriber.engineName(), QStringLiteral("On-device (built-in English model)"));
        QVERIFY(!transcriber.needsModel());
    }
};

QTEST_GUILESS_MAIN(TestPocketSphinx)
#include "tst_pocketsphinx.moc"
