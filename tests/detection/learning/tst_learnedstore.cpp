// The store of captured lines: what it refuses as a repeat, what it writes and what it reads
// back from "LearnedTranscriptions.json".

#include "detection/learning/learnedtranscriptionstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

namespace {

// Numbered words make the overlap of two lines plain arithmetic: words(0, 20) and words(3, 20)
// share word3 to word19, which is 17 of 20.
QString words(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << QStringLiteral("word%1").arg(i);
    return list.join(u' ');
}

// The 999 ms are there to show that saving cuts the fraction off: rounding would give 10:15:01,
// while savesAndLoads expects 10:15:00.
const QDateTime kAt(QDate(2026, 3, 1), QTime(10, 15, 0, 999), Qt::UTC);

} // namespace

class TestLearnedStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("slide");
        QTest::addColumn<bool>("added");
        QTest::newRow("other order and case") << "morning light comes" << "Comes LIGHT morning" << 0
                                              << false;
        // All 2 words of the shorter line are shared but only 2 of the 4 in the longer, so the
        // overlap has to be measured against the shorter line.
        QTest::newRow("longer line with the shorter's words")
                << "morning light" << "morning light comes again" << 0 << false;
        // This row and the next pin the cutoff from both sides: 0.85 shared is a repeat, 0.80 is a
        // new line.
        QTest::newRow("17 of 20 shared") << words(0, 20) << words(3, 20) << 0 << false;
        QTest::newRow("16 of 20 shared") << words(0, 20) << words(4, 20) << 0 << true;
        // Even an identical line is kept here, because very short words don't count and nothing is
        // left to compare.
        QTest::newRow("short words only") << "oh my" << "oh my" << 0 << true;
        // Repeats are looked for within one slide of a cue, so the same words on slide 1 are
        // stored again.
        QTest::newRow("another slide") << "morning light" << "morning light" << 1 << true;
    }
    void refusals()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, slide);
        QFETCH(bool, added);
        LearnedTranscriptionStore store{QString()};
        int changes = 0;
        store.onChanged = [&] { ++changes; };
        QVERIFY(store.add(QStringLiteral("cue"), 0, QString(), first, 0.9, kAt));
        QCOMPARE(store.add(QStringLiteral("cue"), slide, QString(), second, 0.9, kAt), added);
        QCOMPARE(store.entries().size(), added ? 2 : 1);
        QCOMPARE(changes, added ? 2 : 1);
        // Slide 5 holds no lines yet, so the refusal can only come from the text being blank.
        QVERIFY(!store.add(QStringLiteral("cue"), 5, QString(), QStringLiteral(" \n "), 0.9, kAt));
        store.remove(QStringLiteral("no such id"));
        // Neither a refused add nor the removal of an unknown id may call onChanged.
        QCOMPARE(changes, added ? 2 : 1);
    }

    void savesAndLoads()
    {
        QTemporaryDir dir;
        {
            // The inner scope destroys this store before the file is read, so the checks below see
            // only what reached the disk.
            LearnedTranscriptionStore store(dir.path());
            QVERIFY(store.add(QStringLiteral("c1"), 2, QStringLiteral("Chorus"),
                              QStringLiteral("  how sweet the sound "), 0.65, kAt));
            QVERIFY(store.add(QStringLiteral("c2"), 0, QString(), QStringLiteral("for god so"),
                              0.9, kAt));
        }
        QFile file(dir.filePath(QStringLiteral("LearnedTranscriptions.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\"capturedAt\": \"2026-03-01T10:15:00Z\""));
        // Two entries but one key: an empty label is left out of the file rather than written as
        // an empty string.
        QCOMPARE(bytes.count("sectionLabel"), 1);

        LearnedTranscriptionStore again(dir.path());
        const QList<LearnedTranscription> entries = again.entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).text, QStringLiteral("how sweet the sound"));
        QCOMPARE(entries.at(0).sectionLabel, QStringLiteral("Chorus"));
        QCOMPARE(entries.at(0).slideIndex, 2);
        QCOMPARE(entries.at(0).confidence, 0.65);
        QCOMPARE(entries.at(0).capturedAt, QDateTime(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC));
        // Ids are upper-case UUIDs without braces, unlike the default form of QUuid::toString().
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                        .match(entries.at(0).id)
                        .hasMatch());
        again.clear();
        // A fresh store on the same folder proves that clear() also emptied the saved data, not
        // just the list in memory.
        QVERIFY(LearnedTranscriptionStore(dir.path()).entries().isEmpty());
    }

    void parseDropsBadElements()
    {
        // Each bad element is dropped alone and the rest still load. Entry A also shows that a
        // time with a fraction is accepted on reading.
        const QByteArray bytes = R"([
            {"id": "A", "cueID": "c", "text": "kept", "slideIndex": 1, "confidence": 0.5,
             "capturedAt": "2026-03-01T10:15:00.250Z"},
            {"id": "B", "cueID": "c", "text": "slide as text", "slideIndex": "1", "confidence": 0.5,
             "capturedAt": "2026-03-01T10:15:00Z"},
            {"id": "C", "cueID": "c", "text": "bad time", "slideIndex": 1, "confidence": 0.5,
             "capturedAt": "yesterday"},
            {"id": "D", "cueID": "", "text": "no cue", "slideIndex": 1, "confidence": 0.5,
             "capturedAt": "2026-03-01T10:15:00Z"},
            7
        ])";
        const QList<LearnedTranscription> list = parseLearnedTranscriptions(bytes);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).id, QStringLiteral("A"));
        QCOMPARE(list.at(0).sectionLabel, QString());
        // Valid JSON whose top level is an object, not an array, gives an empty list.
        QVERIFY(parseLearnedTranscriptions("{\"id\": 1}").isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLearnedStore)
#include "tst_learnedstore.moc"
