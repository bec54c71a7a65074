// Listening with the built-in English recogniser as a fresh installation does: speech that
// festival makes at test time, played through the private PulseAudio server's pipe source.
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/scripturecuelookup.h"
#include "detectionlogtexts.h"
#include "scripture/referencescan.h"
#include "songcues.h"
#include "speech/pocketsphinxtranscriber.h"
#include "support/enginefixture.h"
#include "support/pulseaudioserver.h"
#include "support/synthspeech.h"
#include "support/tonefeeder.h"
#include "testbibles.h"

#include <QCoreApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

// Festival's 48 kHz mono as the pipe source's stereo.
QByteArray stereo(const QByteArray &mono)
{
    QByteArray out;
    out.reserve(mono.size() * 2);
    for (qsizetype i = 0; i + 1 < mono.size(); i += 2)
        out += mono.mid(i, 2) + mono.mid(i, 2);
    return out;
}

QByteArray stereo48k(const QStringList &sentences, const QString &voice)
{
    QByteArray out;
    for (const QString &sentence : sentences)
        out += stereo(test::festivalSpeech(sentence, 48000, voice, 1.2));
    return out;
}

// A loud G major chord over the stereo sound from byte `from` to `to`, what is said there at a
// fifth of its level under it.
void addChord(QByteArray &sound, qsizetype from, qsizetype to)
{
    auto *samples = reinterpret_cast<qint16 *>(sound.data());
    for (qsizetype frame = from / 4; frame < to / 4; ++frame) {
        const double t = double(frame) / 48000;
        double chord = 0;
        for (const double hz : {196.0, 246.94, 293.66, 392.0})
            chord += 6000 * std::sin(2 * M_PI * hz * t);
        for (int channel = 0; channel < 2; ++channel) {
            qint16 &sample = samples[2 * frame + channel];
            sample = qint16(std::clamp(0.2 * sample + chord, -32768.0, 32767.0));
        }
    }
}

bool heardReference(const QSignalSpy &finals, const QString &reference)
{
    for (const QList<QVariant> &line : finals) {
        for (const ReferenceHit &hit : scanReferences(line.at(0).toString())) {
            if (hit.reference.toString() == reference)
                return true;
        }
    }
    return false;
}

QString heardLines(const QSignalSpy &finals)
{
    QStringList lines;
    for (const QList<QVariant> &line : finals)
        lines << line.at(0).toString();
    return lines.join(QLatin1String(" | "));
}

} // namespace

class TestOnDeviceListening : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_fifo;
    int m_module = -1;
    int m_sources = 0;
    std::unique_ptr<test::EngineFixture> m_fixture;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        if (!PocketSphinxTranscriber::isModelInstalled())
            QSKIP("the en-us model (pocketsphinx-en-us) is not installed");
        if (test::festivalSpeech(QStringLiteral("test")).isEmpty())
            QSKIP("festival (text2wave) is not installed");
        std::signal(SIGPIPE, SIG_IGN);
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_t_od"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qRegisterMetaType<LineTiming>();
        QVERIFY(m_dir.isValid());
    }

    // Each case plays into a pipe source of its own: a pipe source stops reading once its
    // writer has closed.
    void init()
    {
        const QString name = QStringLiteral("qiv_t_od%1").arg(++m_sources);
        m_fifo = m_dir.filePath(name + QStringLiteral(".fifo"));
        m_module = PulseAudioServer::loadPipeSource(name, m_fifo);
        QVERIFY(m_module >= 0);
        QTRY_VERIFY([&name] {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            return std::any_of(inputs.begin(), inputs.end(), [&name](const QAudioDevice &d) {
                return d.id() == name.toUtf8();
            });
        }());
        m_fixture = std::make_unique<test::EngineFixture>();
        QSettings settings;
        settings.setValue(QStringLiteral("detection/acousticId"), false);
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"));
        settings.setValue(QStringLiteral("detection/audioInputId"), name);
    }

    void cleanup()
    {
        m_fixture.reset();
        PulseAudioServer::unloadModule(m_module);
    }

    // The preacher names a verse: the heard line holds its book, chapter and verse.
    void hearsTheNamedVerse()
    {
        m_fixture->engine()->runningOrder().append(test::offering());
        DetectionController controller(m_fixture->engine());
        QCOMPARE(QString::fromLatin1(controller.transcriber()->metaObject()->className()),
                 QStringLiteral("qiv::PocketSphinxTranscriber"));
        QSignalSpy finals(&controller, &DetectionController::transcriptFinal);
        controller.start();
        QVERIFY(controller.isListening());
        test::ToneFeeder feeder(
                m_fifo, stereo48k({QStringLiteral("Please turn with me to John chapter three "
                                                  "verse sixteen.")},
                                  QStringLiteral("voice_kal_diphone")));
        QTRY_VERIFY_WITH_TIMEOUT(heardReference(finals, QStringLiteral("John 3:16")), 120000);
        controller.stop();
    }

    // A reading announced aloud, with "verses" as the recogniser splits it, goes up on
    // Program by itself.
    void announcedReadingGoesUp_data()
    {
        QTest::addColumn<bool>("afterAHymn");
        QTest::addColumn<QStringList>("announcement");
        QTest::newRow("nothing before it")
                << false
                << QStringList{"Our reading is from John chapter three, verses sixteen to "
                               "eighteen."};
        // The room is still taken for singing while the book and the chapter are spoken.
        QTest::newRow("straight after a hymn")
                << true
                << QStringList{"Our reading is from John chapter three.",
                               "Verses sixteen to eighteen."};
    }

    void announcedReadingGoesUp()
    {
        QFETCH(bool, afterAHymn);
        QFETCH(QStringList, announcement);
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv")}, &error), qPrintable(error));
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        if (afterAHymn)
            engine->runningOrder().append(test::amazingGrace());
        engine->runningOrder().append(test::offering());
        engine->live().goLive(0, 0);
        QByteArray sound;
        if (afterAHymn) {
            sound = stereo(test::festivalSinging({QStringLiteral("Amazing grace how sweet the sound"),
                                                  QStringLiteral("That saved a wretch like me")},
                                                 48000));
            QVERIFY(!sound.isEmpty());
        }
        sound += stereo48k(announcement, QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        DetectionController controller(engine);
        QSignalSpy finals(&controller, &DetectionController::transcriptFinal);
        controller.start();
        test::ToneFeeder feeder(m_fifo, sound);
        const auto liveTitle = [engine] {
            const int live = engine->live().cueIndex();
            return live >= 0 ? engine->runningOrder().cues().at(live).title : QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(liveTitle().startsWith(QStringLiteral("John 3:16")),
                                  qPrintable(heardLines(finals) + " / live: " + liveTitle()),
                                  120000);
        QCOMPARE(liveTitle(), QStringLiteral("John 3:16-18"));
        controller.stop();
        QSettings().remove(QStringLiteral("detection/autoProgramBibleRegex"));
    }

    // The reading announced and then read aloud word for word: the passage goes up, and
    // Program steps through its verses as the reader goes. Where the announcement is lost
    // (under a chord, or in a voice the recogniser hears worse) the reading is known from its
    // words alone and goes up with the rest of its chapter; "heard" rows name the passage
    // announced and every verse of it.
    void readingFollowedAloud_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<bool>("chord");
        QTest::addColumn<bool>("heard");
        QTest::newRow("announced")
                << QStringLiteral("voice_cmu_us_slt_arctic_hts") << false << true;
        QTest::newRow("announced, another voice")
                << QStringLiteral("voice_kal_diphone") << false << false;
        QTest::newRow("announcement under a chord")
                << QStringLiteral("voice_cmu_us_slt_arctic_hts") << true << false;
    }

    void readingFollowedAloud()
    {
        QFETCH(QString, voice);
        QFETCH(bool, chord);
        QFETCH(bool, heard);
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv")}, &error), qPrintable(error));
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::offering());
        engine->live().goLive(0, 0);
        const QStringList spoken{
                QStringLiteral("Our reading is from John chapter three, verses sixteen to "
                               "eighteen."),
                QStringLiteral("For God so loved the world, that he gave his only begotten Son, "
                               "that whosoever believeth in him should not perish, but have "
                               "everlasting life."),
                QStringLiteral("For God sent not his Son into the world to condemn the world; "
                               "but that the world through him might be saved."),
                QStringLiteral("He that believeth on him is not condemned: but he that "
                               "believeth not is condemned already, because he hath not "
                               "believed in the name of the only begotten Son of God.")};
        // Where each verse starts in the sound, and where the reading ends.
        QList<qsizetype> starts;
        QByteArray sound;
        for (const QString &sentence : spoken) {
            starts << sound.size();
            sound += stereo48k({sentence}, voice);
        }
        if (chord)
            addChord(sound, 0, starts.at(1));
        const qsizetype readingEnd = sound.size();
        sound += QByteArray(48000 * 4 * 8, '\0');

        DetectionController controller(engine);
        controller.start();
        test::ToneFeeder feeder(m_fifo, sound);
        // What Program showed from which byte of the sound on: the verse of John 3 on its live
        // slide, -1 for anything else.
        QList<std::pair<qsizetype, int>> shown;
        QStringList titles;
        QStringList heardAt;
        // Declared after what the handlers touch, so it goes first and disconnects them: the
        // controller's end may still deliver a queued line.
        QObject handlers;
        connect(&engine->live(), &LiveModel::liveChanged, &handlers, [&] {
            const int live = engine->live().cueIndex();
            const std::optional<scripturelookup::SlideVerse> verse
                    = live >= 0 && live < engine->runningOrder().cues().size() ? scripturelookup::lastVerseOnSlide(
                              engine->runningOrder().cues().at(live), engine->live().slideIndex())
                                                                : std::nullopt;
            const bool john3 = verse && verse->book == QLatin1String("John") && verse->chapter == 3;
            if (john3 && !titles.contains(engine->runningOrder().cues().at(live).title))
                titles << engine->runningOrder().cues().at(live).title;
            shown.append({feeder.played(), john3 ? verse->verse : -1});
        });
        connect(&controller, &DetectionController::transcriptFinal, &handlers,
                [&](const QString &line) {
                    heardAt << QStringLiteral("%1 s: %2")
                                       .arg(double(feeder.played()) / (48000 * 4))
                                       .arg(line);
                });
        const auto trace = [&]() -> QString {
            QStringList steps;
            for (const qsizetype start : std::as_const(starts))
                steps << QString::number(double(start) / (48000 * 4));
            steps = {QStringLiteral("starts ") + steps.join(QLatin1Char(' '))};
            for (const auto &[at, verse] : std::as_const(shown))
                steps << QStringLiteral("%1 s: %2").arg(double(at) / (48000 * 4)).arg(verse);
            return heardAt.join(QLatin1String(" | "))
                   + " / shown: " + steps.join(QLatin1String(", "))
                   + " / cues: " + titles.join(QLatin1String(", "));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(feeder.played() >= sound.size() - 48000 * 4,
                                  qPrintable(trace()), 120000);
        controller.stop();
        QSettings().remove(QStringLiteral("detection/autoProgramBibleRegex"));

        QVERIFY2(!titles.isEmpty(), qPrintable(trace()));
        if (heard)
            QVERIFY2(titles == QStringList{QStringLiteral("John 3:16-18")}, qPrintable(trace()));
        QList<int> verses; // while the reading is read
        int last = -1;
        for (const auto &[at, verse] : std::as_const(shown)) {
            // A passage known from its words runs on to the chapter's end: the verse after the
            // last one read may go up at the end of the reading.
            QVERIFY2(verse < 0 || (verse >= 16 && verse <= (heard ? 18 : 19)), qPrintable(trace()));
            // Verse k goes up once verse k - 1 is being read, never further ahead.
            if (verse > 16)
                QVERIFY2(at > starts.at(std::min<qsizetype>(verse - 16, starts.size() - 1)),
                         qPrintable(trace()));
            if (at <= readingEnd && verse >= 0 && (verses.isEmpty() || verses.last() != verse))
                verses << verse;
            if (verse >= 0)
                last = verse;
        }
        if (heard)
            QVERIFY2(verses == QList<int>({16, 17, 18}), qPrintable(trace()));
        QVERIFY2(std::is_sorted(verses.cbegin(), verses.cend()), qPrintable(trace()));
        QVERIFY2(verses.contains(18), qPrintable(trace()));
        // The reader stopped: in the quiet after the reading, Program stands on its last verse.
        QVERIFY2(last == 18, qPrintable(trace()));

        // The share of the reading's seconds with the verse being read on Program.
        qsizetype right = 0;
        for (int verse = 0; verse < 3; ++verse) {
            const qsizetype from = starts.at(verse + 1);
            const qsizetype to = verse + 2 < starts.size() ? starts.at(verse + 2) : readingEnd;
            for (int i = 0; i < shown.size(); ++i) {
                const qsizetype a = std::max(from, shown.at(i).first);
                const qsizetype b = std::min(to, i + 1 < shown.size() ? shown.at(i + 1).first
                                                                      : readingEnd);
                if (b > a && shown.at(i).second == 16 + verse)
                    right += b - a;
            }
        }
        qInfo("reading on screen: %.0f %% of %.1f s; %s",
              100.0 * double(right) / double(readingEnd - starts.at(1)),
              double(readingEnd - starts.at(1)) / (48000 * 4), qPrintable(trace()));
    }

    // A song is left live into the sermon: once the room is heard speaking, the preacher's
    // verse is heard through the mixed model rather than the song's grammar.
    void hearsTheSermonWhileASongIsLive()
    {
        const auto controller = listenWithTheHymnLive();
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        test::ToneFeeder feeder(
                m_fifo,
                stereo48k({QStringLiteral("Good morning church, it is so good to be together in "
                                          "the house of the Lord on this bright and beautiful "
                                          "morning, and we have a lot to share with you today."),
                           QStringLiteral("Please turn with me to John chapter three verse "
                                          "sixteen.")},
                          QStringLiteral("voice_cmu_us_slt_arctic_hts")));
        QTRY_VERIFY2_WITH_TIMEOUT(heardReference(finals, QStringLiteral("John 3:16")),
                                  qPrintable(heardLines(finals)), 120000);
        QCOMPARE(controller->heardScene(), AudioScene::churchSpeech);
        controller->stop();
    }

    // A hymn is live: the sung lines move the live slide through the song.
    void followsTheLiveHymn()
    {
        const QByteArray sung = test::festivalSinging(
                {QStringLiteral("I once was lost but now am found"),
                 QStringLiteral("Was blind but now I see")},
                48000);
        QVERIFY(!sung.isEmpty());
        const auto controller = listenWithTheHymnLive();
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        test::ToneFeeder feeder(m_fifo, stereo(sung));
        QTRY_VERIFY2_WITH_TIMEOUT(m_fixture->engine()->live().slideIndex() == 1,
                                  qPrintable(heardLines(finals)), 120000);
        QVERIFY(controller->heardScene() != AudioScene::churchSpeech);
        controller->stop();
    }

    // Two songs in the plan and the first live: a welcome and a sermon that speak the next
    // song's words change no song; its first line sung takes it live on its first slide.
    void songsByEar()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::amazingGrace());
        engine->runningOrder().append(itIsWell());
        engine->live().goLive(0, 0);
        auto controller = std::make_unique<DetectionController>(engine);
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        controller->start();
        {
            test::ToneFeeder feeder(
                    m_fifo,
                    stereo48k({QStringLiteral("Good morning and welcome, it is good to be together "
                                              "in the house of the Lord this morning."),
                               QStringLiteral("Some of you are tired, and when sorrows like sea "
                                              "billows roll, it is well with my soul."),
                               QStringLiteral("Whatever my lot, thou hast taught me to say it is "
                                              "well.")},
                              QStringLiteral("voice_cmu_us_slt_arctic_hts")));
            QTRY_VERIFY_WITH_TIMEOUT(finals.size() >= 3, 120000);
            QTest::qWait(4000);
            QCOMPARE(engine->live().cueIndex(), 0);
        }
        finals.clear();
        const QByteArray sung = test::festivalSinging(
                {QStringLiteral("When peace like a river attendeth my way"),
                 QStringLiteral("When sorrows like sea billows roll")},
                48000);
        QVERIFY(!sung.isEmpty());
        test::ToneFeeder feeder(m_fifo, stereo(sung));
        QTRY_VERIFY2_WITH_TIMEOUT(engine->live().cueIndex() == 1, qPrintable(heardLines(finals)),
                                  120000);
        QCOMPARE(engine->live().slideIndex(), 0);
        controller->stop();
    }

    // The organ plays on its own between two verses of the live hymn, the next song in the
    // plan: the hymn stays live and its next verse is followed.
    void organInterludeKeepsTheHymn()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::amazingGrace());
        engine->runningOrder().append(itIsWell());
        engine->live().goLive(0, 0);
        const QString organ = m_dir.filePath(QStringLiteral("organ.raw"));
        QVERIFY(test::soxTone(196, 15, organ, true));
        QFile file(organ);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray interlude = file.readAll();
        const QByteArray before = test::festivalSinging(
                {QStringLiteral("Amazing grace how sweet the sound"),
                 QStringLiteral("That saved a wretch like me")},
                48000);
        const QByteArray after = test::festivalSinging(
                {QStringLiteral("I once was lost but now am found"),
                 QStringLiteral("Was blind but now I see")},
                48000);
        QVERIFY(!before.isEmpty() && !after.isEmpty());
        auto controller = std::make_unique<DetectionController>(engine);
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        controller->start();
        test::ToneFeeder feeder(m_fifo, stereo(before) + interlude + stereo(after));
        QTRY_VERIFY2_WITH_TIMEOUT(engine->live().slideIndex() == 1, qPrintable(heardLines(finals)),
                                  120000);
        QCOMPARE(engine->live().cueIndex(), 0);
        controller->stop();
    }

    // Lures sung over a chord while Amazing Grace is live: a line two library hymns share,
    // then a line the live hymn shares with one of them. No other song goes live, and the
    // live hymn is followed to the shared line's slide.
    void sharedLinesTakeNoOtherSong()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->songLibrary().add(test::oneVerseSong(QStringLiteral("Once Was Lost"),
                                                     {"I once was lost but now am found",
                                                      "Shepherd of the wandering sheep",
                                                      "Keep us in the narrow way"}));
        engine->songLibrary().add(test::oneVerseSong(
                QStringLiteral("Narrow Way"),
                {"Keep us in the narrow way", "Lead us through the stormy night"}));
        const QStringList &wentLive = playAmazingGraceBeforeItIsWell(engine);
        const QByteArray sung = test::festivalSinging(
                {QStringLiteral("Amazing grace how sweet the sound"),
                 QStringLiteral("Keep us in the narrow way"),
                 QStringLiteral("I once was lost but now am found"),
                 QStringLiteral("Keep us in the narrow way"),
                 QStringLiteral("Was blind but now I see")},
                48000);
        QVERIFY(!sung.isEmpty());
        auto controller = std::make_unique<DetectionController>(engine);
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        controller->start();
        test::ToneFeeder feeder(m_fifo, stereo(sung));
        QTRY_VERIFY2_WITH_TIMEOUT(engine->live().slideIndex() == 1, qPrintable(heardLines(finals)),
                                  120000);
        // The rest of the lines, heard once more as the feeder loops.
        QTRY_VERIFY_WITH_TIMEOUT(finals.size() >= 8, 120000);
        QVERIFY2(wentLive.isEmpty(), qPrintable(wentLive.join(", ") + " / " + heardLines(finals)));
        QCOMPARE(engine->live().cueIndex(), 0);
        controller->stop();
    }

    // A room of voices in unison, a few cents and tens of milliseconds apart, over an organ
    // playing the tune, sings the first verse of the live hymn with the next hymn in the plan:
    // whatever the song's grammar makes of it, no other song goes live.
    void choirInUnisonTakesNoOtherSong()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const QStringList &wentLive = playAmazingGraceBeforeItIsWell(engine);
        QByteArray sung;
        for (const char *line : {"Amazing grace how sweet the sound", "That saved a wretch like me",
                                 "I once was lost but now am found", "Was blind but now I see"}) {
            const QByteArray voices = test::festivalChoir(QString::fromLatin1(line), 48000);
            QVERIFY(!voices.isEmpty());
            sung += voices;
        }
        auto controller = std::make_unique<DetectionController>(engine);
        QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);
        controller->start();
        const QByteArray sound = stereo(sung);
        test::ToneFeeder feeder(m_fifo, sound);
        // The feeder plays the verse again: twice through, what a slow machine gives late of the
        // first time is heard before the check.
        QTRY_VERIFY_WITH_TIMEOUT(
                feeder.played() >= 2 * sound.size() + 48000 * 4 * 3 && !finals.isEmpty(), 120000);
        QVERIFY2(wentLive.isEmpty(), qPrintable(wentLive.join(", ") + " / " + heardLines(finals)
                                                + " / log: " + logLinesNaming(wentLive)));
        QCOMPARE(engine->live().cueIndex(), 0);
        controller->stop();
    }

private:
    // What the detection log says of the songs that went live and of song changes weighed, for
    // a failure's message.
    static QString logLinesNaming(const QStringList &titles)
    {
        QStringList lines;
        for (const QString &line : test::logTexts()) {
            if (line.startsWith(QLatin1String("song-id:"))
                || std::any_of(titles.cbegin(), titles.cend(),
                               [&line](const QString &title) { return line.contains(title); }))
                lines << line;
        }
        return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(QLatin1String(" | "));
    }

    // Amazing Grace live with It Is Well next in the plan; the titles of whatever else goes live,
    // in turn.
    const QStringList &playAmazingGraceBeforeItIsWell(RevozoruvEngine *engine)
    {
        engine->runningOrder().append(test::amazingGrace());
        engine->runningOrder().append(itIsWell());
        engine->live().goLive(0, 0);
        m_wentLive.clear();
        connect(&engine->live(), &LiveModel::liveChanged, this, [this, engine] {
            const int live = engine->live().cueIndex();
            if (live != 0)
                m_wentLive << (live >= 0 ? engine->runningOrder().cues().at(live).title : QStringLiteral("none"));
        });
        return m_wentLive;
    }

    QStringList m_wentLive;

    static Cue itIsWell()
    {
        Cue cue;
        cue.title = QStringLiteral("It Is Well with My Soul");
        cue.kind = CueKind::song;
        cue.slides.append(Slide::fromLines(
                {"When peace like a river attendeth my way", "When sorrows like sea billows roll",
                 "Whatever my lot thou hast taught me to say", "It is well it is well with my soul"},
                QStringLiteral("Verse 1")));
        cue.slides.append(Slide::fromLines({"It is well with my soul", "It is well it is well with my soul"},
                                           QStringLiteral("Refrain")));
        return cue;
    }

    // Amazing Grace live with the offering after it, and a controller listening.
    std::unique_ptr<DetectionController> listenWithTheHymnLive()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::amazingGrace());
        engine->runningOrder().append(test::offering());
        engine->live().goLive(0, 0);
        auto controller = std::make_unique<DetectionController>(engine);
        controller->start();
        return controller;
    }
};

QTEST_MAIN(TestOnDeviceListening)
#include "tst_ondevicelistening.moc"
