// The audio scene of a room, heard the way detection hears it: festival's speech and singing
// put into rooms by sox (reverb and noise), classified second by second and turned into scene
// changes.
#include "speech/audiosceneclassifier.h"
#include "speech/audioscenestatemachine.h"

#include "support/synthspeech.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace qiv;

namespace {

// The samples here are mono and 16 bits wide, so a second takes 2 * kRate = 32000 bytes. The
// length helpers below count on this.
constexpr int kRate = 16000;

QByteArray inRoom(const QByteArray &mono, const QStringList &reverb, const QStringList &noise)
{
    return test::inRoom(mono, kRate, reverb, noise);
}

std::vector<float> floats(const QByteArray &pcm)
{
    // The bytes are read as 16-bit samples in the machine's own byte order and scaled to the range
    // from -1 up to just under 1: -32768 becomes -1.0 and 16384 becomes 0.5.
    const auto *in = reinterpret_cast<const qint16 *>(pcm.constData());
    std::vector<float> out(size_t(pcm.size() / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(in[i]) / 32768.0f;
    return out;
}

const QStringList kSmallRoom = {"reverb", "30", "50", "40"};
const QStringList kSmallRoomNoise = {"pinknoise", "vol", "0.02"};
// The arguments go to sox as they stand. The hall asks for a reverberance of 85 against 30 in the
// small room, and its noise has three times the volume.
const QStringList kHall = {"reverb", "85", "50", "100", "100", "20"};
const QStringList kHallNoise = {"pinknoise", "vol", "0.06"};

QByteArray silence(double seconds)
{
    // The sample count is cut to a whole number before it is doubled, so the result never ends in
    // half a sample. 2.5 seconds are 40000 samples, or 80000 bytes.
    return QByteArray(qsizetype(seconds * kRate) * 2, '\0');
}

double seconds(const QByteArray &pcm)
{
    return double(pcm.size()) / (2 * kRate);
}

// A loud G major chord held over `pcm`, its words at a fifth of their level under it.
QByteArray underChord(QByteArray pcm)
{
    // The array was passed by value and data() detaches it, so the caller's recording keeps its
    // own samples.
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        const double t = double(i) / kRate;
        double chord = 0;
        // Four tones of 6000 reach 24000 at most. The words add at most 0.2 * 32768, about 6554,
        // so the sum stays within 16 bits; the clamp keeps the conversion valid if these levels
        // are raised.
        for (const double hz : {196.0, 246.94, 293.66, 392.0})
            chord += 6000 * std::sin(2 * M_PI * hz * t);
        samples[i] = qint16(std::clamp(0.2 * samples[i] + chord, -32768.0, 32767.0));
    }
    return pcm;
}

// Five voices in unison, one an octave down, each a little off the tune and late.
const QList<test::ChoirSinger> kHallSingers = {
        {0, 0.0, 0.4}, {+22, 0.06, 0.35}, {-25, 0.11, 0.3}, {-1200, 0.04, 0.25}, {+9, 0.14, 0.2}};

} // namespace

// Both tests work alike: the data slot synthesises the recording and places it in a room, and the
// test runs it through a new classifier and a new state machine. The first asks which scene a room
// settles on, the second when it turns to another.
class TestAudioScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip at this point skips every test of the class, so a machine without the two tools
    // reports no failures.
    void initTestCase()
    {
        if (test::festivalSpeech(QStringLiteral("test")).isEmpty())
            QSKIP("festival (text2wave) is not installed");
        // QProcess::execute() returns a negative number when the program can't be started, so the
        // comparison with 0 covers a missing sox as well as a failing one.
        if (QProcess::execute(QStringLiteral("sox"), {QStringLiteral("--version")}) != 0)
            QSKIP("sox is not installed");
    }

    void roomScenes_data()
    {
        QTest::addColumn<QByteArray>("heard");
        QTest::addColumn<AudioScene>("scene");

        const QString notice = QStringLiteral(
                "The youth group meets in the church hall on Friday evening at seven, and "
                "everyone is welcome to bring a friend along. After the service there will be "
                "tea and cake in the side room.");
        // The same notice is spoken by two voices, so the hall rows differ only in the speaker.
        const QByteArray sentences
                = test::festivalSpeech(notice, kRate, QStringLiteral("voice_kal_diphone"));
        const QByteArray otherVoice = test::festivalSpeech(
                notice, kRate, QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        // The sung lines are joined without a gap, so the choir gives one continuous stretch of
        // music.
        QByteArray choir;
        for (const QString &line :
             {QStringLiteral("Immortal invisible God only wise"),
              QStringLiteral("In light inaccessible hid from our eyes"),
              QStringLiteral("Most blessed most glorious the Ancient of Days")}) {
            choir += test::festivalChoir(line, kRate, kHallSingers);
        }
        // Checked before any row is added, so a failed synthesis shows up here and not as a
        // puzzling scene later.
        QVERIFY(!sentences.isEmpty() && !otherVoice.isEmpty() && !choir.isEmpty());

        QTest::newRow("speech in a small room")
                << inRoom(otherVoice, kSmallRoom, kSmallRoomNoise) << AudioScene::churchSpeech;
        // The hall's reverb fills the dips between syllables: the energy varies less.
        QTest::newRow("speech in a large hall")
                << inRoom(sentences, kHall, kHallNoise) << AudioScene::churchSpeech;
        QTest::newRow("the other voice in a large hall")
                << inRoom(otherVoice, kHall, kHallNoise) << AudioScene::churchSpeech;
        QTest::newRow("a choir over an organ in a large hall")
                << inRoom(choir, kHall, kHallNoise) << AudioScene::worshipMusic;
    }

    // The room settles on its scene, and never turns to the other one.
    void roomScenes()
    {
        QFETCH(QByteArray, heard);
        QFETCH(AudioScene, scene);
        QVERIFY(!heard.isEmpty());
        // The test is for speech or music only; idle counts as neither the right scene nor the
        // wrong one.
        const AudioScene other = scene == AudioScene::churchSpeech ? AudioScene::worshipMusic
                                                            : AudioScene::churchSpeech;
        AudioSceneClassifier classifier(0.006f);
        AudioSceneStateMachine machine;
        AudioScene current = AudioScene::idle;
        int secondsInScene = 0;
        int secondsHeard = 0;
        QStringList changes;
        // The whole recording is fed in one call and comes back as one frame for each full second;
        // a shorter remainder is not returned.
        for (const AudioSceneFrame &second : classifier.feed(floats(heard))) {
            // Only the scene is handed on here, without the held flag; turns() passes the complete
            // frame.
            const AudioSceneTransition change = machine.push(second.scene);
            if (change.changed) {
                current = change.to;
                changes << describeSceneTransition(change);
            }
            // Idle seconds have gone into the state machine, but they are left out of the count,
            // so pauses don't lower the share.
            if (second.scene == AudioScene::idle)
                continue;
            ++secondsHeard;
            // Counted after the push, so the second that brings the change already belongs to the
            // new scene.
            secondsInScene += current == scene ? 1 : 0;
            QVERIFY2(current != other, qPrintable(changes.join(QLatin1String("; "))));
        }
        // Guarantees that something is left to judge after the four seconds allowed for settling.
        // With 8 seconds heard at least (8 - 4) * 3 / 4 = 3 must be in the scene, with 12 at least
        // 6.
        QVERIFY(secondsHeard >= 8);
        // Four seconds to settle; most of the rest in the scene.
        QVERIFY2(secondsInScene >= (secondsHeard - 4) * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2 s: %3")
                                    .arg(secondsInScene)
                                    .arg(secondsHeard)
                                    .arg(changes.join(QLatin1String("; ")))));
    }

    // changeAt is the second at which the recording turns from one scene to the other. A negative
    // value means that it never turns, and "before" and "after" are then the same.
    void turns_data()
    {
        QTest::addColumn<QByteArray>("heard");
        QTest::addColumn<double>("changeAt");
        QTest::addColumn<AudioScene>("before");
        QTest::addColumn<AudioScene>("after");

        const auto say = [](const QString &text) {
            return test::festivalSpeech(text, kRate, QStringLiteral("voice_kal_diphone"), 0.0);
        };
        const QByteArray welcome = say(QStringLiteral(
                "Good morning and welcome, it is good to be together in the house of the Lord. "
                "Let us stand and sing together."));
        const QByteArray prayer = say(QStringLiteral(
                "Let us pray. Heavenly Father, we thank you for this day and for every blessing "
                "you have given us."));
        // Two lines sung in a row, so the hymn lasts long enough to be recognised after the turn.
        const QByteArray sung
                = test::festivalChoir(QStringLiteral("Amazing grace how sweet the sound"), kRate)
                + test::festivalChoir(QStringLiteral("That saved a wretch like me"), kRate);
        const QByteArray announced
                = say(QStringLiteral("Our reading is from John chapter three, verses sixteen "
                                     "to eighteen."));
        const QByteArray read = say(QStringLiteral(
                "For God so loved the world, that he gave his only begotten Son, that whosoever "
                "believeth in him should not perish, but have everlasting life."));
        QVERIFY(!welcome.isEmpty() && !prayer.isEmpty() && !sung.isEmpty()
                && !announced.isEmpty() && !read.isEmpty());

        // The room turns from one to the other after `gap` seconds of quiet.
        const auto addTurn = [](const char *name, const QByteArray &from, double gap,
                                const QByteArray &to, AudioScene before, AudioScene after) {
            // The turn is placed where the new sound begins, after the gap. A welcome of 7 seconds
            // and a gap of 2.5 would give 9.5. It is measured on the dry sound, before the room
            // adds its reverb.
            const QByteArray first = from + silence(gap);
            QTest::newRow(name) << inRoom(first + to, kSmallRoom, kSmallRoomNoise)
                                << seconds(first) << before << after;
        };
        addTurn("the welcome, then the hymn", welcome, 2.5, sung, AudioScene::churchSpeech,
                AudioScene::worshipMusic);
        addTurn("the hymn, then the prayer", sung, 1.5, prayer, AudioScene::worshipMusic,
                AudioScene::churchSpeech);

        // The reader announces the reading over a chord held to its first words.
        const QByteArray underTheChord
                = welcome + silence(1.5) + underChord(announced + silence(0.5)) + read;
        // The chord covers the announcement and half a second beyond it, and the verses that
        // follow are spoken without it. The room must not be taken for music at any point.
        QTest::newRow("a reading announced over a held chord")
                << inRoom(underTheChord, kSmallRoom, kSmallRoomNoise) << -1.0
                << AudioScene::churchSpeech << AudioScene::churchSpeech;

        // Between the sentences the hall rings on and hisses.
        const QByteArray sermon = welcome + silence(2.5) + prayer + silence(3) + announced
                + silence(2.5) + read;
        // The pauses of 2.5 and 3 seconds are silent only until the hall adds its reverb and
        // noise, and that remainder must not pass for music.
        QTest::newRow("a sermon's pauses in a large hall")
                << inRoom(sermon, kHall, kHallNoise) << -1.0 << AudioScene::churchSpeech
                << AudioScene::churchSpeech;
    }

    // The room's turn to the other scene is taken within three and three quarter seconds of it
    // (whatever the seconds' alignment), and no other scene is ever taken: speech over a held
    // chord and a hall's pauses stay speech.
    void turns()
    {
        QFETCH(QByteArray, heard);
        QFETCH(double, changeAt);
        QFETCH(AudioScene, before);
        QFETCH(AudioScene, after);
        QVERIFY(!heard.isEmpty());
        // The classifier cuts its seconds from the start of the stream. A lead of silence shifts
        // the cuts against the words, so each recording is tried at four alignments, each with a
        // new classifier and state machine.
        for (const double lead : {0.0, 0.25, 0.5, 0.75}) {
            AudioSceneClassifier classifier(0.006f);
            AudioSceneStateMachine machine;
            QStringList changes;
            QString labels; // a letter a second: speech, music, held, idle
            double turnedAt = -1;
            bool settled = false;
            for (const AudioSceneFrame &second : classifier.feed(floats(silence(lead) + heard))) {
                // The whole frame is pushed, so a held chord can be told from moving music.
                const AudioSceneTransition change = machine.push(second);
                // Held is asked first: such a second also carries a scene and would otherwise
                // appear under that letter.
                labels += second.held                                  ? QLatin1Char('h')
                          : second.scene == AudioScene::churchSpeech ? QLatin1Char('S')
                          : second.scene == AudioScene::worshipMusic ? QLatin1Char('M')
                                                                     : QLatin1Char('.');
                // A fall to idle is allowed at any time, before or after the turn, so it isn't
                // recorded or judged.
                if (!change.changed || change.to == AudioScene::idle)
                    continue;
                // The frame number counts the seconds heard up to the change, the lead included.
                // Frame 12 with a lead of 0.25 is therefore 11.75 seconds into the recording
                // itself.
                const double at = double(change.frame) - lead;
                changes << QStringLiteral("%1 at %2 s").arg(audioSceneWord(change.to)).arg(at);
                const QString why = QStringLiteral("lead %1 s: %2 (%3)")
                                            .arg(lead)
                                            .arg(changes.join(QLatin1String("; ")), labels);
                settled = true;
                // Without a turn, or ahead of it, each change must lead to the first scene. This
                // also allows the room to fall idle in a pause and return to the same scene.
                if (changeAt < 0 || at < changeAt) {
                    QVERIFY2(change.to == before, qPrintable(why));
                } else {
                    // Only the first change to the new scene sets the time. With the turn at 9.5
                    // and a change at 12 the delay is 2.5 seconds, within the limit; changes after
                    // that must lead to the same scene.
                    if (turnedAt < 0 && change.to == after)
                        turnedAt = at;
                    QVERIFY2(turnedAt >= 0, qPrintable(why));
                    QVERIFY2(change.to == after, qPrintable(why));
                }
            }
            // In a recording without a turn, a run that reports no change at all would skip the
            // checks in the loop, so at least one scene has to be taken.
            QVERIFY2(settled, qPrintable(QStringLiteral("lead %1 s: no scene").arg(lead)));
            if (changeAt >= 0)
                QVERIFY2(turnedAt >= 0 && turnedAt - changeAt <= 3.75,
                         qPrintable(QStringLiteral("lead %1 s, the change at %2 s: %3 (%4)")
                                            .arg(lead)
                                            .arg(changeAt)
                                            .arg(changes.join(QLatin1String("; ")), labels)));
        }
    }
};

// No widgets are used, so a main without a graphical application is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestAudioScene)
#include "tst_audioscene.moc"
