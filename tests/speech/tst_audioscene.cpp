// The audio scene of a room, heard the way detection hears it: festival's speech and singing
// put into rooms by sox (reverb and noise), classified second by second and turned into scene
// changes.
#include "speech/audiosceneclassifier.h"
#include "speech/audioscenestatemachine.h"

#include "support/synthspeech.h"

#include <QProcess>
#include <QTest>

#include <vector>

using namespace qiv;

namespace {

constexpr int kRate = 16000;

QByteArray inRoom(const QByteArray &mono, const QStringList &reverb, const QStringList &noise)
{
    return test::inRoom(mono, kRate, reverb, noise);
}

std::vector<float> floats(const QByteArray &pcm)
{
    const auto *in = reinterpret_cast<const qint16 *>(pcm.constData());
    std::vector<float> out(size_t(pcm.size() / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(in[i]) / 32768.0f;
    return out;
}

const QStringList kSmallRoom = {"reverb", "30", "50", "40"};
const QStringList kSmallRoomNoise = {"pinknoise", "vol", "0.02"};
const QStringList kHall = {"reverb", "85", "50", "100", "100", "20"};
const QStringList kHallNoise = {"pinknoise", "vol", "0.06"};

// Five voices in unison, one an octave down, each a little off the tune and late.
const QList<test::ChoirSinger> kHallSingers = {
        {0, 0.0, 0.4}, {+22, 0.06, 0.35}, {-25, 0.11, 0.3}, {-1200, 0.04, 0.25}, {+9, 0.14, 0.2}};

} // namespace

class TestAudioScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (test::festivalSpeech(QStringLiteral("test")).isEmpty())
            QSKIP("festival (text2wave) is not installed");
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
        const QByteArray sentences
                = test::festivalSpeech(notice, kRate, QStringLiteral("voice_kal_diphone"));
        const QByteArray otherVoice = test::festivalSpeech(
                notice, kRate, QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        QByteArray choir;
        for (const QString &line :
             {QStringLiteral("Immortal invisible God only wise"),
              QStringLiteral("In light inaccessible hid from our eyes"),
              QStringLiteral("Most blessed most glorious the Ancient of Days")}) {
            choir += test::festivalChoir(line, kRate, kHallSingers);
        }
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
        const AudioScene other = scene == AudioScene::churchSpeech ? AudioScene::worshipMusic
                                                            : AudioScene::churchSpeech;
        AudioSceneClassifier classifier(0.006f);
        AudioSceneStateMachine machine;
        AudioScene current = AudioScene::idle;
        int secondsInScene = 0;
        int secondsHeard = 0;
        QStringList changes;
        for (const AudioSceneFrame &second : classifier.feed(floats(heard))) {
            const AudioSceneTransition change = machine.push(second.scene);
            if (change.changed) {
                current = change.to;
                changes << describeSceneTransition(change);
            }
            if (second.scene == AudioScene::idle)
                continue;
            ++secondsHeard;
            secondsInScene += current == scene ? 1 : 0;
            QVERIFY2(current != other, qPrintable(changes.join(QLatin1String("; "))));
        }
        QVERIFY(secondsHeard >= 8);
        // Four seconds to settle; most of the rest in the scene.
        QVERIFY2(secondsInScene >= (secondsHeard - 4) * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2 s: %3")
                                    .arg(secondsInScene)
                                    .arg(secondsHeard)
                                    .arg(changes.join(QLatin1String("; ")))));
    }
};

QTEST_GUILESS_MAIN(TestAudioScene)
#include "tst_audioscene.moc"
