// Archives past 4 GiB, checked by Info-ZIP and Python: a file of exactly
// 0xFFFFFFFF bytes gets ZIP64 sizes, a file after a large one a ZIP64 offset,
// and a directory past 4 GiB the ZIP64 end records.
#include "store/zipreader.h"
#include "store/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

class TestZipLarge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zip64_data();
    void zip64();
};

void TestZipLarge::zip64_data()
{
    QTest::addColumn<qint64>("bigSize");
    QTest::addColumn<QString>("smallName");
    // Info-ZIP's unzip 6.0 misreads an entry that follows one of exactly
    // 0xFFFFFFFF bytes (it keeps that size as a marker), so the exact size goes
    // last and the entry with a ZIP64 offset follows a larger file.
    QTest::newRow("exactly 0xFFFFFFFF bytes") << qint64(0xFFFFFFFF) << QStringLiteral("a.txt");
    QTest::newRow("entry after 4 GiB") << qint64(0x100000000) << QStringLiteral("c.txt");
}

void TestZipLarge::zip64()
{
    QFETCH(qint64, bigSize);
    QFETCH(QString, smallName);
    QTemporaryDir dir;
    if (QStorageInfo(dir.path()).bytesAvailable() < qint64(10) * 1024 * 1024 * 1024)
        QSKIP("needs 10 GiB of free disk");
    const QString source = dir.filePath(QStringLiteral("src"));
    QVERIFY(QDir().mkpath(source));
    {
        QFile big(source + QStringLiteral("/big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(bigSize)); // sparse: reads as zeros
        QFile small(source + QLatin1Char('/') + smallName);
        QVERIFY(small.open(QIODevice::WriteOnly));
        QCOMPARE(small.write("the small one"), 13);
    }
    const QString archive = dir.filePath(QStringLiteral("large.zip"));
    QString error;
    QVERIFY2(writeZip(source, archive, &error), qPrintable(error));
    QVERIFY(QDir(source).removeRecursively());

    QProcess unzip;
    unzip.setProcessChannelMode(QProcess::MergedChannels);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive});
    QVERIFY(unzip.waitForFinished(600000));
    QVERIFY2(unzip.exitCode() == 0, unzip.readAll().constData());

    QProcess python;
    python.start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                     "import sys, zipfile, json\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "assert z.testzip() is None\n"
                     "print(json.dumps({'small': z.read(sys.argv[2]).decode(), 'entries': "
                     "[[i.filename, i.create_version, i.file_size, i.header_offset, len(i.extra)]"
                     " for i in z.infolist()]}))\n"),
             archive, smallName});
    QVERIFY(python.waitForFinished(600000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject listed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(listed.value(QLatin1String("small")).toString(), QStringLiteral("the small one"));
    QJsonArray entries = listed.value(QLatin1String("entries")).toArray();
    QCOMPARE(entries.size(), 2);
    const bool bigFirst = smallName > QLatin1String("big.bin");
    const QJsonArray big = entries[bigFirst ? 0 : 1].toArray();
    const QJsonArray small = entries[bigFirst ? 1 : 0].toArray();
    QCOMPARE(big[1].toInt(), 45);
    QCOMPARE(big[2].toInteger(), bigSize);
    QCOMPARE(big[4].toInt(), 4 + 16);
    if (bigFirst) {
        QCOMPARE(small[1].toInt(), 45); // carries a ZIP64 offset
        QVERIFY(small[3].toInteger() > qint64(0xFFFFFFFF));
        QCOMPARE(small[4].toInt(), 4 + 8);
    } else {
        QCOMPARE(small[1].toInt(), 20);
        QCOMPARE(small[4].toInt(), 0);
    }

    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<ZipEntry> read;
    QVERIFY2(readZipDirectory(&file, read, &error), qPrintable(error));
    QCOMPARE(read.size(), 2);
    const ZipEntry &readBig = read[bigFirst ? 0 : 1];
    QCOMPARE(qint64(readBig.compressedSize), bigSize);
    QCOMPARE(qint64(readBig.uncompressedSize), bigSize);
    QCOMPARE(qint64(read[bigFirst ? 1 : 0].localHeaderOffset), small[3].toInteger());
}

QTEST_GUILESS_MAIN(TestZipLarge)
#include "tst_zip_large.moc"
