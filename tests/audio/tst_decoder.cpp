#include "audio/mediadecoder.h"
#include "model/mediasource.h"
#include "audio/playeraudiotap.h"
#include "model/cuestorejson.h"
#include "model/mediastorejson.h"
#include "support/enginefixture.h"
#include "support/mediafixtures.h"
#include "support/pulseaudioserver.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;
using namespace qiv::test;

namespace {

Cue videoCue(const QString &source, bool loops, bool muted, ScalingMode fit = ScalingMode::fit)
{
    Cue cue;
    cue.title = QStringLiteral("Clip");
    cue.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = source;
    slide.loops = loops;
    slide.muted = muted;
    slide.fit = fit;
    cue.slides = {slide};
    return cue;
}

// Names of this process's threads.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

} // namespace

class TestDecoder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip; // 1 s with sound
    QString m_long; // 4 s with sound
    QString m_broken; // a clip cut short
    QString m_poster; // a JPEG turned by EXIF

    // An engine whose running order is cues and whose media library is assets.
    static void load(EngineFixture &fixture, const QList<Cue> &cues,
                     const QList<MediaAsset> &assets = {})
    {
        fixture.close();
        // The stored form of a slide keeps its loop and mute flags only when written out.
        QJsonArray order;
        for (const Cue &cue : cues) {
            QJsonObject object = cueToJson(cue);
            QJsonArray slides = object.value(QLatin1String("slides")).toArray();
            for (int i = 0; i < slides.size(); ++i) {
                QJsonObject slide = slides.at(i).toObject();
                slide.insert(QLatin1String("loops"), cue.slides.at(i).loops);
                slide.insert(QLatin1String("muted"), cue.slides.at(i).muted);
                slides.replace(i, slide);
            }
            object.insert(QLatin1String("slides"), slides);
            order.append(object);
        }
        fixture.putStoredJson(
                QStringLiteral("runningOrder"),
                QString::fromUtf8(QJsonDocument(order).toJson(QJsonDocument::Compact)));
        QJsonArray array;
        for (const MediaAsset &asset : assets)
            array.append(mediaAssetToJson(asset));
        fixture.putStoredJson(
                QStringLiteral("mediaLibrary"),
                QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
        fixture.reopen();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(media::available(&why), qPrintable(why));
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
        m_long = m_media.filePath(QStringLiteral("long.mp4"));
        m_broken = m_media.filePath(QStringLiteral("broken.mp4"));
        m_poster = m_media.filePath(QStringLiteral("poster.jpg"));
        QVERIFY(media::makeClip(m_clip, 1));
        QVERIFY(media::makeClip(m_long, 4));
        QVERIFY(media::truncateFile(m_long, m_broken, 0.05));
        QVERIFY(media::makeRotatedJpeg(m_poster));
    }

    void unboundIgnoresEngine()
    {
        EngineFixture fixture;
        load(fixture, {videoCue(m_clip, false, true)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        fixture->live().goLive(0);
        QTest::qWait(300);
        QVERIFY(frames.isEmpty());
        QVERIFY(decoder.player()->source().isEmpty());

        // A second engine is ignored once one is bound.
        decoder.bindEngine(fixture.engine());
        EngineFixture other;
        decoder.bindEngine(other.engine());
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 0, 10000);
    }

    // Once its engine is gone the decoder reads nothing of it and takes the next one.
    void rebindsAfterTheEngineIsGone()
    {
        MediaDecoder decoder(MediaDecoder::videoLayer);
        {
            EngineFixture first;
            load(first, {videoCue(m_clip, false, true)});
            decoder.bindEngine(first.engine());
        }
        QTest::qWait(100); // the player's own signals arrive with no engine to report to
        EngineFixture second;
        load(second, {videoCue(m_clip, false, true)});
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        decoder.bindEngine(second.engine());
        second->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 0, 10000);
    }

    // Play, report thinned positions, end once and blank on leaving.
    void playEndAndLeave()
    {
        EngineFixture fixture;
        QList<Cue> cues{
                videoCue(QUrl::fromLocalFile(m_clip).toString(), false, true, ScalingMode::stretch),
                textCue(QStringLiteral("Words"), 1)};
        load(fixture, cues);
        MediaDecoder decoder(MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        QSignalSpy states(&fixture.engine()->live(), &LiveModel::videoStateChanged);
        QSignalSpy ended(&fixture.engine()->live(), &LiveModel::videoEnded);
        fixture->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(media::pictures(frames) > 0, 10000);
        QCOMPARE(frames.first().at(1).value<MediaFit>(), ScalingMode::stretch);
        QCOMPARE(decoder.currentFrame().size(), QSize(320, 180));
        QCOMPARE(decoder.currentFit(), ScalingMode::stretch);
        const auto playingReported = [&states] {
            return std::any_of(states.cbegin(), states.cend(),
                               [](const QList<QVariant> &args) { return args.at(0).toBool(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(playingReported(), 5000);

        // The player paces the clip by the sound device's clock, which on the test server
        // starts well behind: the end is awaited, not timed.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 90000);
        QCOMPARE(ended.first().at(0).toString(), QUrl::fromLocalFile(m_clip).toString());
        // One second of playing gives a handful of position reports, not one per frame.
        QVERIFY2(states.size() < 15, qPrintable(QString::number(states.size())));
        QVERIFY(!states.last().at(0).toBool());

        // The live state again: an ended clip plays again.
        Q_EMIT fixture->live().liveChanged();
        QTRY_COMPARE_WITH_TIMEOUT(decoder.player()->playbackState(), QMediaPlayer::PlayingState,
                                  5000);

        // Leaving the video slide blanks the layer once.
        frames.clear();
        fixture->live().goLive(1);
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 5000);
        QVERIFY(frames.last().at(0).value<QImage>().isNull());
        QVERIFY(decoder.currentFrame().isNull());
        QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::StoppedState);
        QTest::qWait(200);
        QCOMPARE(int(frames.size()), 1);
        Q_EMIT fixture->live().liveChanged();
        QCOMPARE(int(frames.size()), 1);
    }

    void loops()
    {
        EngineFixture fixture;
        load(fixture, {videoCue(m_clip, true, true)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        QSignalSpy ended(&fixture.engine()->live(), &LiveModel::videoEnded);
        QSignalSpy positions(decoder.player(), &QMediaPlayer::positionChanged);
        fixture->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(decoder.player()->position() > 500, 90000);
        // Past the end of the one-second clip it starts over and goes on playing.
        const auto wrapped = [&positions] {
            for (int i = 1; i < positions.size(); ++i) {
                if (positions.at(i).at(0).toLongLong() < positions.at(i - 1).at(0).toLongLong())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(wrapped(), 90000);
        QVERIFY(ended.isEmpty());
        // Between an end and its start-over the player says it stopped, for one turn of the
        // event loop.
        QTRY_COMPARE_WITH_TIMEOUT(decoder.player()->playbackState(), QMediaPlayer::PlayingState,
                                  5000);

        // Pause holds across a new announcement of the live state.
        fixture->live().videoPause();
        QTRY_COMPARE_WITH_TIMEOUT(decoder.player()->playbackState(), QMediaPlayer::PausedState,
                                  5000);
        Q_EMIT fixture->live().liveChanged();
        QTest::qWait(100);
        QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::PausedState);
        // The clip's end reported just after the pause (the player's own timing) keeps it paused.
        Q_EMIT decoder.player()->mediaStatusChanged(QMediaPlayer::EndOfMedia);
        QTest::qWait(100);
        QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::PausedState);
        Q_EMIT fixture->live().liveChanged();
        QTest::qWait(100);
        QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::PausedState);
        // Play starts it again, and the clip goes on (the state alone turns at once).
        fixture->live().videoPlay();
        QTRY_COMPARE_WITH_TIMEOUT(decoder.player()->playbackState(), QMediaPlayer::PlayingState,
                                  5000);
        const qint64 resumedAt = decoder.player()->position();
        QTRY_VERIFY_WITH_TIMEOUT(decoder.player()->position() != resumedAt, 10000);
    }

    void errorNamesTheFile()
    {
        EngineFixture fixture;
        load(fixture, {videoCue(m_broken, false, true)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        QSignalSpy errors(&fixture.engine()->live(), &LiveModel::mediaError);
        fixture->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
        QVERIFY2(errors.first().at(0).toString().startsWith(QStringLiteral("broken.mp4: ")),
                 qPrintable(errors.first().at(0).toString()));
    }

    // A clip that cannot be decoded, taken live after one that played: the layer goes blank
    // (the background, or black, shows) rather than keep the last picture of the clip before,
    // and the error names the file.
    void undecodableClipLeavesNothingBehind()
    {
        const QString random = m_media.filePath(QStringLiteral("RANDOM.MKV"));
        QByteArray noise(256 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        QFile file(random);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noise);
        file.close();
        EngineFixture fixture;
        load(fixture, {videoCue(m_long, false, true), videoCue(random, false, true)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        QSignalSpy errors(&fixture.engine()->live(), &LiveModel::mediaError);
        fixture->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(!decoder.currentFrame().isNull(), 10000);
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        fixture->live().goLive(1);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
        QVERIFY2(errors.last().at(0).toString().startsWith(QStringLiteral("RANDOM.MKV: ")),
                 qPrintable(errors.last().at(0).toString()));
        QVERIFY(decoder.currentFrame().isNull());
        QVERIFY(!frames.isEmpty());
        QVERIFY(frames.last().at(0).value<QImage>().isNull());
    }

    // A video whose media asset has a thumbnail shows it upright at once.
    void posterFirst()
    {
        EngineFixture fixture;
        MediaAsset asset;
        asset.kind = MediaAssetKind::video;
        asset.url = QUrl::fromLocalFile(m_long).toString();
        asset.thumbnailPath = m_poster;
        load(fixture, {videoCue(m_long, false, true)}, {asset});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        decoder.bindEngine(fixture.engine());
        fixture->live().goLive(0);
        QVERIFY(!frames.isEmpty());
        const QImage poster = frames.first().at(0).value<QImage>();
        QCOMPARE(poster.size(), QSize(32, 64));
        QVERIFY(poster.pixelColor(16, 5).red() > 200); // left half of the stored picture on top
        QVERIFY(poster.pixelColor(16, 58).blue() > 200);
        QTRY_VERIFY_WITH_TIMEOUT(decoder.currentFrame().size() == QSize(320, 180), 10000);
    }

    void requestsWithoutSource()
    {
        EngineFixture fixture;
        load(fixture, {textCue(QStringLiteral("Words"), 1)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        decoder.bindEngine(fixture.engine());
        fixture->live().goLive(0);
        fixture->live().videoPlay();
        fixture->live().videoTogglePlay();
        fixture->live().videoSeek(500);
        QTest::qWait(100);
        QCOMPARE(decoder.player()->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(decoder.player()->position(), 0);
    }

    void backgroundEmptyIsBlank()
    {
        EngineFixture fixture;
        MediaDecoder decoder(MediaDecoder::backgroundLayer);
        QSignalSpy frames(&decoder, &MediaDecoder::frameReady);
        decoder.bindEngine(fixture.engine());
        Q_EMIT fixture->mediaModel().backgroundMediaChanged();
        QVERIFY(frames.isEmpty());
        QVERIFY(decoder.player()->source().isEmpty());
    }

    // The tap hands over 48 kHz stereo float sound in step with the player, on the GUI thread.
    void audioTap()
    {
        EngineFixture fixture;
        load(fixture, {videoCue(m_long, false, false)});
        MediaDecoder decoder(MediaDecoder::videoLayer);
        qint64 frames = 0;
        qint64 lastStart = -1;
        qint64 decodedToMs = 0; // the player position the last block handed over reaches
        bool formatOk = true;
        bool onGuiThread = true;
        double peak = 0;
        decoder.setAudioTap([&](const QAudioBuffer &buffer) {
            formatOk &= buffer.format() == PlayerAudioTap::format();
            onGuiThread &= QThread::currentThread() == qApp->thread();
            frames += buffer.frameCount();
            lastStart = buffer.startTime();
            decodedToMs = lastStart / 1000 + buffer.frameCount() * 1000 / 48000;
            const float *samples = buffer.constData<float>();
            for (int i = 0; i < buffer.sampleCount(); ++i)
                peak = std::max(peak, double(std::abs(samples[i])));
        });
        QVERIFY(decoder.audioTap());
        QTRY_VERIFY(threadNames().contains(QStringLiteral("qiv-playout-tap")));
        decoder.bindEngine(fixture.engine());
        fixture->live().goLive(0);
        QTRY_VERIFY_WITH_TIMEOUT(decoder.player()->position() > 1000, 90000);
        QVERIFY(formatOk);
        QVERIFY(onGuiThread);
        QVERIFY2(peak > 0.05,
                 qPrintable(QStringLiteral("%1 frames, peak %2").arg(frames).arg(peak)));
        // Paced by the player: no more than the lead ahead of its position. (Measured by where
        // the sound handed over reaches, not by how much was handed over: a player that
        // crawled is started again, and its sound is decoded again from there.)
        const qint64 position = decoder.player()->position();
        QVERIFY2(decodedToMs <= position + PlayerAudioTap::leadMs
                                        + PlayerAudioTap::maxExtrapolationMs + 100,
                 qPrintable(
                         QStringLiteral("decoded to %1 ms at %2").arg(decodedToMs).arg(position)));
        QVERIFY2(decodedToMs > position - 500,
                 qPrintable(
                         QStringLiteral("decoded to %1 ms at %2").arg(decodedToMs).arg(position)));

        // After a seek the sound starts again at the new position.
        fixture->live().videoSeek(3000);
        QTRY_VERIFY_WITH_TIMEOUT(lastStart >= 3000 * 1000, 5000);

        // Muted sound feeds nobody.
        decoder.audioOutput()->setMuted(true);
        QTest::qWait(100);
        const qint64 mutedFrom = frames;
        QTest::qWait(300);
        QCOMPARE(frames, mutedFrom);

        decoder.setAudioTap({});
        QVERIFY(!decoder.audioTap());
        QTRY_VERIFY_WITH_TIMEOUT(!threadNames().contains(QStringLiteral("qiv-playout-tap")), 5000);
    }

    void localPaths()
    {
        QCOMPARE(localPathFromSource(QString()), QString());
        QCOMPARE(localPathFromSource(QStringLiteral("file:///tmp/a%20b.mp4")),
                 QStringLiteral("/tmp/a b.mp4"));
        QCOMPARE(localPathFromSource(QStringLiteral("/tmp/c.mp4")),
                 QStringLiteral("/tmp/c.mp4"));
    }
};

QTEST_MAIN(TestDecoder)
#include "tst_decoder.moc"
