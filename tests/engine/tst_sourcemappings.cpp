// Source mappings: keys, fingerprints, the mappings file, imported songs and pruning.

#include "engine/importcontext.h"
#include "engine/revozoruvengine.h"
#include "store/sourcemappingstore.h"
#include "support/enginefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;

namespace {

// Writes the bytes to the path for the tests to read back. QFile does not create folders, so the
// parent is made first; paths such as data/source-mappings.json depend on that. WriteOnly
// truncates, so a second call replaces the old content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from this helper alone, which is why the helper must return void. The test
    // is marked as failed, but the calling function carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Works out the expected hash apart from the engine: the first 32 hex digits of the SHA-256, which
// is 16 of its 32 bytes.
QString hash32(const QByteArray &bytes)
{
    return QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// A song with a single one-line section. The artist stays unset, which importedSongs() uses to see
// whether an update keeps the old one.
LibraryEntry song(const QString &title, const QString &line)
{
    LibraryEntry entry;
    entry.title = title;
    SongSection section;
    section.label = QStringLiteral("V1");
    section.lines = {line};
    entry.sections.append(section);
    return entry;
}

// The time is the current one, so a test that compares updatedAt has to set its own value
// afterwards.
SourceMapping mapping(const QString &source, SourceMapping::Target::Kind kind, const QString &id)
{
    SourceMapping m;
    m.source = source;
    m.target = {kind, id};
    m.updatedAt = QDateTime::currentDateTimeUtc();
    return m;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Those that touch the disk make their own
// temporary folder, so no slot depends on what another one wrote.
class TestSourceMappings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fingerprints();
    void folderFingerprint();
    void keys();
    void fileRoundTrip();
    void importedSongs();
    void pruneOnlyWithAHealthyStore();
};

void TestSourceMappings::fingerprints()
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    writeFile(small, "0123456789");
    // The form is the size in decimal, a dash and the hash, here 10- and 32 hex digits.
    QCOMPARE(fileFingerprint(small), QStringLiteral("10-") + hash32("0123456789"));
    QCOMPARE(bytesFingerprint("0123456789"), fileFingerprint(small));

    // More than one block of 1048576 bytes but less than two, so the first and last blocks
    // overlap. The tail starts at 1500000 - 1048576 = 451424, and 597152 bytes in the middle are
    // hashed twice.
    QByteArray big(1500000, '\0');
    // The pattern repeats every 251 bytes, so a block read from a wrong offset gives another hash
    // unless it is off by a multiple of 251. Zeros would look the same from any offset.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 % 251);
    const QString large = dir.filePath(QStringLiteral("large"));
    writeFile(large, big);
    QCOMPARE(fileFingerprint(large),
             QStringLiteral("1500000-") + hash32(big.left(1048576) + big.mid(1500000 - 1048576)));
    // A file that cannot be found gives an empty fingerprint.
    QVERIFY(fileFingerprint(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestSourceMappings::folderFingerprint()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    writeFile(root.filePath(QStringLiteral(".hidden/a.txt")), "a");
    // A folder whose only file lies in a hidden folder counts as empty, and has no fingerprint
    // rather than the hash of nothing.
    QVERIFY(qiv::folderFingerprint(dir.path()).isEmpty());
    writeFile(root.filePath(QStringLiteral("sub/b.txt")), "b");
    // A file adds its path below the folder, with a leading slash, then an equals sign and its own
    // fingerprint. The hidden file is still there and must add nothing.
    const QString lines = QStringLiteral("/sub/b.txt=") + bytesFingerprint("b");
    QCOMPARE(qiv::folderFingerprint(dir.path()), QStringLiteral("dir-") + hash32(lines.toUtf8()));
    // The new content has the same length, so only the hash part of the file's fingerprint can
    // reveal the change.
    writeFile(root.filePath(QStringLiteral("sub/b.txt")), "c");
    QVERIFY(qiv::folderFingerprint(dir.path()) != QStringLiteral("dir-") + hash32(lines.toUtf8()));
}

void TestSourceMappings::keys()
{
    // Backslashes count as separators, b and the .. after it cancel out, and the double slash
    // becomes one.
    QCOMPARE(normalizedSourcePath(QStringLiteral("/a\\b\\..\\c//song.qivsong")),
             QStringLiteral("file:/a/c/song.qivsong"));
    // The second argument follows a # sign, so several items from one file can each have their own
    // key.
    QCOMPARE(normalizedSourcePath(QStringLiteral("/a/./c/song.qivsong"),
                                  QStringLiteral("playlist:7")),
             QStringLiteral("file:/a/c/song.qivsong#playlist:7"));
}

void TestSourceMappings::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/source-mappings.json"));
    // Only file:/a can be read. The target of file:/b is of an unknown kind and that of file:/c is
    // empty, so both are skipped without losing the good entry.
    writeFile(path, R"({"mappings":{
        "file:/a":{"source":"file:/a","target":{"theme":{"_0":"t1"}},"updatedAt":0,"fingerprint":"1-x"},
        "file:/b":{"target":{"gadget":{"_0":"g"}},"updatedAt":5},
        "file:/c":{"target":{},"updatedAt":5}}})");
    {
        SourceMappingStore store(path);
        QCOMPARE(store.mappings().size(), 1);
        const auto a = store.lookup(QStringLiteral("file:/a"));
        QVERIFY(a);
        QCOMPARE(a->target.kind, SourceMapping::Target::Kind::theme);
        QCOMPARE(a->target.id, QStringLiteral("t1"));
        QCOMPARE(a->fingerprint, QStringLiteral("1-x"));
        // Stored times count from the start of 2001 in UTC, not from 1970, so 0 is a real date.
        QCOMPARE(a->updatedAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        // An empty list leaves the file alone.
        store.record({});
        QVERIFY(QFile(path).size() > 0);
        // Broken text parses to a null document, which serialises to nothing. A non-empty result
        // therefore means the file still holds JSON.
        QVERIFY(!QJsonDocument::fromJson([&] {
                     QFile f(path);
                     f.open(QIODevice::ReadOnly);
                     return f.readAll();
                 }())
                         .toJson()
                         .isEmpty());
        SourceMapping m
                = mapping(QStringLiteral("file:/d"), SourceMapping::Target::Kind::serviceTemplate,
                          QStringLiteral("s1"));
        // The 123 milliseconds show that the stored time is not cut to whole seconds.
        m.updatedAt = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::UTC);
        store.record({m});
    }
    SourceMappingStore reread(path);
    // The two are file:/a from the first file and the new file:/d: recording adds to what was
    // loaded.
    QCOMPARE(reread.mappings().size(), 2);
    const auto d = reread.lookup(QStringLiteral("file:/d"));
    QVERIFY(d);
    QCOMPARE(d->updatedAt, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::UTC));
    QCOMPARE(d->target.kind, SourceMapping::Target::Kind::serviceTemplate);
    QVERIFY(d->fingerprint.isEmpty());

    writeFile(dir.filePath(QStringLiteral("broken.json")), "{not json");
    QVERIFY(SourceMappingStore(dir.filePath(QStringLiteral("broken.json"))).mappings().isEmpty());
}

void TestSourceMappings::importedSongs()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore store(dir.filePath(QStringLiteral("m.json")));
    // The context gets the address of the store, so mappings recorded later are seen by the next
    // import.
    const ImportContext context{f.engine(), &store};
    const QString key = normalizedSourcePath(dir.filePath(QStringLiteral("song.txt")));

    QVERIFY(!upsertImportedSong(LibraryEntry{}, key, {}, context).hasMapping);

    LibraryEntry first = song(QStringLiteral("Abide"), QStringLiteral("first words"));
    first.artist = QStringLiteral("Lyte");
    QString title;
    const PendingMapping added
            = upsertImportedSong(first, key, QStringLiteral("1-a"), context, &title);
    QVERIFY(added.hasMapping);
    QCOMPARE(title, QStringLiteral("Abide"));
    QVERIFY(added.mapping.target.id.startsWith(QStringLiteral("lib-")));
    // Four characters of prefix and eight more.
    QCOMPARE(added.mapping.target.id.size(), 12);
    QCOMPARE(f->songLibrary().songs().size(), 1);
    // The test records the mapping itself, so that the next import meets a key that already has a
    // song.
    store.record({added.mapping});

    // A changed source updates the song it made, keeping its artist.
    const PendingMapping updated
            = upsertImportedSong(song(QStringLiteral("Abide"), QStringLiteral("changed words")),
                                 key, QStringLiteral("1-b"), context);
    QCOMPARE(updated.mapping.target.id, added.mapping.target.id);
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->songLibrary().songs().first().sections.first().lines,
             QStringList{QStringLiteral("changed words")});
    QCOMPARE(f->songLibrary().songs().first().artist, QStringLiteral("Lyte"));
    // The add and one update leave rev at 2. The matching import below must leave it there.
    QCOMPARE(f->songLibrary().songs().first().rev, 2);

    // Another source with the same song maps to it without saving.
    const PendingMapping matched
            = upsertImportedSong(song(QStringLiteral("Abide"), QStringLiteral("changed words")),
                                 normalizedSourcePath(QStringLiteral("/other")), {}, context);
    QCOMPARE(matched.mapping.target.id, added.mapping.target.id);
    QCOMPARE(f->songLibrary().songs().first().rev, 2);
}

void TestSourceMappings::pruneOnlyWithAHealthyStore()
{
    EngineFixture f;
    const LibraryEntry kept
            = f->songLibrary().add(song(QStringLiteral("Kept"), QStringLiteral("x")));
    QTemporaryDir dir;
    SourceMappingStore store(dir.filePath(QStringLiteral("m.json")));
    // One target exists in the library, one does not, and one is a theme. Pruning may drop only
    // the second, so it has to look up each target by its kind.
    store.record({mapping(QStringLiteral("file:/kept"), SourceMapping::Target::Kind::libraryEntry,
                          kept.id),
                  mapping(QStringLiteral("file:/gone"), SourceMapping::Target::Kind::libraryEntry,
                          QStringLiteral("lib-gone")),
                  mapping(QStringLiteral("file:/theme"), SourceMapping::Target::Kind::theme,
                          f->themeModel().themes().first().id)});

    // A closed store: its empty library in memory must not clear the record.
    f->store().close();
    pruneSourceMappings(store, *f.engine());
    QCOMPARE(store.mappings().size(), 3);
    QVERIFY(f->store().open());

    pruneSourceMappings(store, *f.engine());
    QCOMPARE(store.mappings().size(), 2);
    QVERIFY(!store.lookup(QStringLiteral("file:/gone")));
    // A second store reads the same path, which shows that pruning also changed the file.
    QCOMPARE(SourceMappingStore(store.path()).mappings().size(), 2);
}

QTEST_GUILESS_MAIN(TestSourceMappings)
#include "tst_sourcemappings.moc"
