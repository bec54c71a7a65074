/*
 * Checks how VideoThumbnailer turns queued requests into picture files and ready signals, using
 * short clips made on the spot. Apart from the seek table, the tests build their own thumbnailer,
 * attach a QSignalSpy before the first enqueue, then run the event loop until ready arrives with
 * the id, the picture path and the duration in milliseconds. Clips and pictures share one
 * temporary folder, so the tests are kept apart by file name. The cases run from normal scaling to
 * refused requests, unreadable input, cached pictures and a read that never ends.
 */
#include "media/videothumbnailer.h"

#include "support/mediafixtures.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qiv;
namespace media = qiv::test::media;

class TestThumbnailer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void seekTargets_data();
    void seekTargets();
    void sizesAndDuration_data();
    void sizesAndDuration();
    void refusesEmptyAndDuplicateRequests();
    void skipsMissingAndVideoLessFiles();
    void answersFromTheCache();
    void remakesAStaleOrBrokenCache();
    void timeLimitEndsAStuckRead();

private:
    QString clip(const QString &name, double seconds, QSize size);
    // A clip left here by an earlier test is taken again by clip(), so a new size or length needs
    // a new file name. The folder goes away with the test object.
    QTemporaryDir m_dir;
};

void TestThumbnailer::initTestCase()
{
    // A skip in initTestCase skips the whole run, so a machine that cannot make clips reports the
    // reason instead of failing test after test.
    QString why;
    if (!media::available(&why))
        QSKIP(qPrintable(why));
}

QString TestThumbnailer::clip(const QString &name, double seconds, QSize size)
{
    const QString path = m_dir.filePath(name);
    // Encoding is done once per name: an existing file is returned without a look at its length or
    // size. An empty path tells the caller that the clip could not be made.
    if (!QFile::exists(path) && !media::makeClip(path, seconds, size, 25))
        return {};
    return path;
}

void TestThumbnailer::seekTargets_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("target");
    // The rows fit half the duration with a ceiling of 1000 ms: 1500 gives 750, while half of
    // 600000 is 300000 and is cut to 1000. A duration of zero or below gives 0 instead of a
    // negative seek.
    QTest::newRow("unknown") << qint64(0) << qint64(0);
    QTest::newRow("negative") << qint64(-5) << qint64(0);
    QTest::newRow("1.5 s") << qint64(1500) << qint64(750);
    QTest::newRow("10 min") << qint64(600000) << qint64(1000);
}

void TestThumbnailer::seekTargets()
{
    QFETCH(qint64, duration);
    QFETCH(qint64, target);
    QCOMPARE(VideoThumbnailer::seekTargetMs(duration), target);
}

void TestThumbnailer::sizesAndDuration_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QSize>("written");
    // 1920 by 1080 shrinks by three to 640 by 360. A source 480 wide is already below 640 and
    // keeps its size, so pictures are not enlarged.
    QTest::newRow("1080p is scaled to 640") << QSize(1920, 1080) << 1.5 << QSize(640, 360);
    QTest::newRow("small kept") << QSize(480, 270) << 2.0 << QSize(480, 270);
}

void TestThumbnailer::sizesAndDuration()
{
    QFETCH(QSize, source);
    QFETCH(double, seconds);
    QFETCH(QSize, written);
    const QString video = clip(QStringLiteral("%1x%2.mp4").arg(source.width()).arg(source.height()), seconds, source);
    QVERIFY(!video.isEmpty());
    // Nothing in this test makes the thumbs folder, so the picture can only appear if the folder
    // is created on the way.
    const QString thumb = m_dir.filePath(QStringLiteral("thumbs/%1.png").arg(source.width()));
    VideoThumbnailer thumbnailer;
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    QVERIFY(thumbnailer.enqueue(QStringLiteral("a"), video, thumb));
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("a"));
    QCOMPARE(ready.first().at(1).toString(), thumb);
    // Leaves room for a container length that is not exactly the one asked for: 1.5 s passes from
    // 1401 to 1599 ms.
    QVERIFY(qAbs(ready.first().at(2).toLongLong() - qint64(seconds * 1000)) < 100);
    const QImage image(thumb);
    QCOMPARE(image.size(), written);
    // testsrc2 is colourful everywhere: a black or grey still would mean a failed decode.
    QVERIFY(image.pixelColor(image.width() / 4, image.height() / 4).saturation() > 40);
}

void TestThumbnailer::refusesEmptyAndDuplicateRequests()
{
    const QString video = clip(QStringLiteral("dup.mp4"), 1, QSize(160, 90));
    QVERIFY(!video.isEmpty());
    VideoThumbnailer thumbnailer;
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    // A refusal shows at once in the return value, and the final count of three signals also
    // proves that these two calls queued nothing.
    QVERIFY(!thumbnailer.enqueue(QString(), video, m_dir.filePath(QStringLiteral("x.png"))));
    QVERIFY(!thumbnailer.enqueue(QStringLiteral("x"), QString(), m_dir.filePath(QStringLiteral("x.png"))));
    QStringList accepted;
    for (const char *id : {"d1", "d2", "d1", "d2", "d3"})
        if (thumbnailer.enqueue(QLatin1String(id), video, m_dir.filePath(QLatin1String(id) + QStringLiteral(".png"))))
            accepted << QLatin1String(id);
    // The first one may already be in progress or queued: either way it is refused again.
    QCOMPARE(accepted, (QStringList{"d1", "d2", "d3"}));
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 3, 15000);
    QStringList order;
    for (const QList<QVariant> &args : std::as_const(ready))
        order << args.at(0).toString();
    QCOMPARE(order, accepted);
    // Gives a wrongly queued fourth request time to answer before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(ready.size(), 3);
}

void TestThumbnailer::skipsMissingAndVideoLessFiles()
{
    const QString video = clip(QStringLiteral("ok.mp4"), 1, QSize(160, 90));
    const QString tone = m_dir.filePath(QStringLiteral("tone.m4a"));
    QVERIFY(media::makeTone(tone, 1));
    const QString truncated = m_dir.filePath(QStringLiteral("cut.mp4"));
    QVERIFY(media::truncateFile(video, truncated, 0.1));
    VideoThumbnailer thumbnailer;
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    thumbnailer.enqueue(QStringLiteral("gone"), m_dir.filePath(QStringLiteral("nothing.mp4")),
                        m_dir.filePath(QStringLiteral("gone.png")));
    thumbnailer.enqueue(QStringLiteral("tone"), tone, m_dir.filePath(QStringLiteral("tone.png")));
    thumbnailer.enqueue(QStringLiteral("cut"), truncated, m_dir.filePath(QStringLiteral("cut.png")));
    // The good clip goes last. Requests are answered in order, so its signal means that the three
    // before it have been given up; in another order the checks for absent pictures could run too
    // early.
    thumbnailer.enqueue(QStringLiteral("ok"), video, m_dir.filePath(QStringLiteral("ok.png")));
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("ok"));
    for (const char *name : {"gone.png", "tone.png", "cut.png"})
        QVERIFY2(!QFile::exists(m_dir.filePath(QLatin1String(name))), name);
}

void TestThumbnailer::answersFromTheCache()
{
    const QString video = clip(QStringLiteral("cached.mp4"), 2, QSize(160, 90));
    const QString thumb = m_dir.filePath(QStringLiteral("cached.png"));
    // A marker picture the decoder could never make: answered without decoding.
    QImage marker(8, 8, QImage::Format_RGB32);
    marker.fill(Qt::magenta);
    QVERIFY(marker.save(thumb));
    QFile file(thumb);
    // setFileTime needs an open file, and ReadWrite keeps the picture just saved where WriteOnly
    // would empty it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A minute ahead makes the picture clearly newer than the clip, even where file times are
    // coarse.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    VideoThumbnailer thumbnailer;
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    thumbnailer.enqueue(QStringLiteral("c"), video, thumb);
    QVERIFY(ready.wait(10000));
    // The length is still that of the 2 s clip, which the marker picture cannot supply. Its
    // unchanged 8 by 8 size then shows that nothing was written over it.
    QVERIFY(qAbs(ready.first().at(2).toLongLong() - 2000) < 100);
    QCOMPARE(QImage(thumb).size(), QSize(8, 8));
}

void TestThumbnailer::remakesAStaleOrBrokenCache()
{
    const QString video = clip(QStringLiteral("stale.mp4"), 1, QSize(160, 90));
    const QString thumb = m_dir.filePath(QStringLiteral("stale.png"));
    QFile broken(thumb);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a png");
    // Must come before setFileTime: data still buffered would be written by close() and set the
    // time back to now.
    broken.flush();
    QVERIFY(broken.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    broken.close();
    VideoThumbnailer thumbnailer;
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    thumbnailer.enqueue(QStringLiteral("s"), video, thumb);
    QVERIFY(ready.wait(10000));
    QCOMPARE(QImage(thumb).size(), QSize(160, 90));
}

void TestThumbnailer::timeLimitEndsAStuckRead()
{
    const QString fifo = m_dir.filePath(QStringLiteral("stuck.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A writer that never writes: reads wait for data that never comes.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    // O_RDWR lets Linux open the pipe with no reader present, where a write-only non-blocking open
    // would fail. While this descriptor stays open, a reader gets no end of file and just waits.
    QVERIFY(writer >= 0);
    const QString video = clip(QStringLiteral("after.mp4"), 1, QSize(160, 90));
    VideoThumbnailer thumbnailer;
    // Far below the 10 s wait further down, so the stuck request is ended in time for the next one
    // to answer.
    thumbnailer.setRequestTimeoutMs(300);
    QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
    thumbnailer.enqueue(QStringLiteral("stuck"), fifo, m_dir.filePath(QStringLiteral("stuck.png")));
    thumbnailer.enqueue(QStringLiteral("after"), video, m_dir.filePath(QStringLiteral("after.png")));
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("after"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("stuck.png"))));
    ::close(writer);
}

QTEST_GUILESS_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
