/*
 * Checks the hymn pack loader in two ways: the built-in pack is loaded and held to fixed counts,
 * titles and limits on its sections, and a small JSON file written to a temporary folder shows
 * which entries the loader keeps, trims or drops. Both go through loadHymnPack(), without a path
 * for the built-in pack and with one for the file. Input that cannot be used gives an empty list.
 */
#include "detection/lyrics/hymnpack.h"
#include "detection/lyrics/songtitles.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

class TestHymnPack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInPack()
    {
        const QList<LibraryEntry> first = loadHymnPack();
        // The second load shows that titles, sections and order stay the same, while every entry
        // gets a new id each time.
        const QList<LibraryEntry> second = loadHymnPack();
        QCOMPARE(first.size(), 83);
        QCOMPARE(first.at(0).title, QStringLiteral("Amazing Grace"));
        // Titles at fixed positions pin the order of the pack, so inserting or moving a hymn means
        // updating these indexes.
        QCOMPARE(first.at(47).title, QStringLiteral("Hark! The Herald Angels Sing"));
        QCOMPARE(first.at(78).title, QStringLiteral("Low in the Grave He Lay (Christ Arose)"));
        QCOMPARE(first.last().title, QStringLiteral("Lead, Kindly Light"));
        QSet<QString> folded, ids;
        for (int i = 0; i < first.size(); ++i) {
            const LibraryEntry &hymn = first.at(i);
            QCOMPARE(second.at(i).title, hymn.title);
            QVERIFY(second.at(i).id != hymn.id);
            QCOMPARE(second.at(i).sections.size(), hymn.sections.size());
            QCOMPARE(second.at(i).sections.last().lines, hymn.sections.last().lines);
            QVERIFY2(hymn.sections.size() >= 3 && hymn.sections.size() <= 15, qPrintable(hymn.title));
            QVERIFY(!hymn.artist.isEmpty());
            QCOMPARE(hymn.kind, CueKind::song);
            QVERIFY(hymn.arrangement.isEmpty());
            for (const SongSection &section : hymn.sections) {
                QVERIFY2(section.lines.size() >= 2 && section.lines.size() <= 8, qPrintable(hymn.title));
                QVERIFY(section.label == "Refrain" || section.label.startsWith("Verse "));
                ids.insert(section.id);
            }
            folded.insert(foldedName(hymn.title));
        }
        QCOMPARE(folded.size(), 83); // no two hymns fold to one title
        // Section ids from all hymns are pooled in one set, so a single section without an id
        // would put the empty string in it.
        QVERIFY(!ids.contains(QString()));
        QVERIFY(!ids.begin()->startsWith('{'));
    }

    void readsThePackForm()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pack.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four entries, of which two survive: the one without a title and the one whose only
        // section has no lines are dropped.
        file.write(R"([
          {"title": "Two Authors", "authors": [{"name": "A. One", "died": 1900}, {"name": "B. Two", "died": 1901}],
           "firstPublished": 1850,
           "sections": [{"label": "Verse 1", "lines": ["one", "two"]}, {"label": "Verse 2", "lines": []}]},
          {"title": "", "authors": [], "sections": [{"label": "Verse 1", "lines": ["x", "y"]}]},
          {"title": "No Sections", "authors": [], "sections": [{"label": "Verse 1", "lines": []}]},
          {"title": "Nameless Author", "authors": [{"died": 1800}, {"name": "C"}],
           "sections": [{"label": "Refrain", "lines": ["z", "w"]}]}
        ])");
        // Closing flushes the text to disk before the loader opens the same path.
        file.close();
        const QList<LibraryEntry> songs = loadHymnPack(path);
        QCOMPARE(songs.size(), 2);
        QCOMPARE(songs.at(0).artist, QStringLiteral("A. One, B. Two"));
        // "Verse 2" has no lines and is left out, while the song itself stays because "Verse 1"
        // has some.
        QCOMPARE(songs.at(0).sections.size(), 1);
        QCOMPARE(songs.at(0).sections.at(0).lines, (QStringList{"one", "two"}));
        QCOMPARE(songs.at(1).artist, QStringLiteral(", C"));
        QVERIFY(loadHymnPack(dir.filePath("missing.json")).isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"title\": \"not an array\"}");
        file.close();
        // Valid JSON, but the top level is an object where the loader expects an array.
        QVERIFY(loadHymnPack(path).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHymnPack)
#include "tst_hymnpack.moc"
