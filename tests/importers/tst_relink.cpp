// Media search folders and relinking missing media: the stored list, the breadth-first
// search by name within its budget, and relinking a real engine's assets.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "importers/mediarelink.h"
#include "support/enginefixture.h"
#include "support/prolibrarywire.h"
#include "support/signallog.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
namespace lib = qiv::test::prolibrary;

namespace {

// The placeholder path only fills in the record's other fields. The url is then overwritten as it
// stands, so a test can store any spelling of a path or address. Returns the new record's id for
// urlOf.
QString addAsset(RevozoruvEngine *engine, const QString &url)
{
    MediaAsset asset = mediaAssetFromFile(QStringLiteral("/x/placeholder.mp4"));
    asset.url = url;
    return engine->mediaModel().addRecord(asset);
}

// The id must belong to a stored asset, since the result of the lookup is dereferenced at once.
QString urlOf(RevozoruvEngine *engine, const QString &id)
{
    return engine->mediaModel().findAsset(id)->url;
}

} // namespace

class TestRelink : public QObject
{
    Q_OBJECT

private slots:
    void searchPaths();
    void findByName_data();
    void findByName();
    void relinkAssets();
    void summaries();
};

void TestRelink::searchPaths()
{
    EngineFixture f; // a private home for the settings
    // Blank input is refused before anything is stored: the settings key must not even come into
    // being. The same holds for removing a folder when no list was saved.
    QVERIFY(!addMediaSearchPath(QStringLiteral("   ")));
    QVERIFY(!addMediaSearchPath(QString()));
    QVERIFY(!QSettings().contains(QStringLiteral("prefs/mediaSearchPaths")));
    removeMediaSearchPath(QStringLiteral("D:/Media"));
    QVERIFY(!QSettings().contains(QStringLiteral("prefs/mediaSearchPaths")));

    // Paths are trimmed and cleaned before they are stored and compared, so " D:/Media/ " becomes
    // D:/Media and adding that again returns false. Case counts, so d:/media is a second entry,
    // and removing it later leaves D:/Media alone.
    QVERIFY(addMediaSearchPath(QStringLiteral(" D:/Media/ ")));
    QCOMPARE(mediaSearchPaths(), QStringList{"D:/Media"});
    QVERIFY(!addMediaSearchPath(QStringLiteral("D:/Media")));
    QVERIFY(addMediaSearchPath(QStringLiteral("d:/media")));
    QVERIFY(addMediaSearchPath(QStringLiteral("/srv//show/./clips/../media")));
    QCOMPARE(mediaSearchPaths(), (QStringList{"D:/Media", "d:/media", "/srv/show/media"}));
    removeMediaSearchPath(QStringLiteral("d:/media"));
    QCOMPARE(mediaSearchPaths(), (QStringList{"D:/Media", "/srv/show/media"}));
}

void TestRelink::findByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QString>("found"); // relative to the first folder; "2:" the second

    QTest::newRow("files before folders, case ignored") << "CLIP.mp4" << 100 << "clip.mp4";
    QTest::newRow("breadth first") << "deep.mov" << 100 << "a/deep.mov";
    // The first folder's top level has five entries, hidden ones included, and a/deep.mov is the
    // sixth. A budget of 5 is used up before folder a is listed; 6 just reaches the file. The
    // second folder is still searched after that, so it does not share the first one's spent
    // budget.
    QTest::newRow("budget too small to list the folder") << "deep.mov" << 5 << "2:deep.mov";
    QTest::newRow("budget just enough") << "deep.mov" << 6 << "a/deep.mov";
    QTest::newRow("hidden folder is never entered") << "secret.mp4" << 100 << "";
    QTest::newRow("hidden file is never found") << ".dot.mp4" << 100 << "";
    QTest::newRow("empty name") << "" << 100 << "";
}

void TestRelink::findByName()
{
    QFETCH(QString, name);
    QFETCH(int, budget);
    QFETCH(QString, found);
    QTemporaryDir first;
    QTemporaryDir second;
    // In order: .dot.mp4, clip.mp4, z.txt, then the folders .hidden and a.
    for (const char *path : {"clip.mp4", "z.txt", ".dot.mp4", ".hidden/secret.mp4", "a/deep.mov",
                             "a/b/deeper.mov"})
        QVERIFY(lib::writeFile(first.filePath(QLatin1String(path)), "x"));
    QVERIFY(lib::writeFile(second.filePath(QStringLiteral("deep.mov")), "x"));
    // The middle folder does not exist; the search must step over it to reach the second one.
    const QStringList folders{first.path(), first.filePath(QStringLiteral("gone")), second.path()};
    const QString expected = found.isEmpty()                         ? QString()
                             : found.startsWith(QLatin1String("2:")) ? second.filePath(found.mid(2))
                                                                     : first.filePath(found);
    QCOMPARE(findFileByName(name, folders, budget), expected);
}

void TestRelink::relinkAssets()
{
    EngineFixture f;
    QTemporaryDir home;
    const QString backup = home.filePath(QStringLiteral("Backup"));
    QVERIFY(lib::writeFile(backup + QStringLiteral("/clips/intro.mp4"), "v"));
    QVERIFY(lib::writeFile(backup + QStringLiteral("/stills/Sky.png"), "p"));
    QVERIFY(lib::writeFile(backup + QStringLiteral("/.cache/hidden.mov"), "h"));
    const QString present = home.filePath(QStringLiteral("Show/present.png"));
    QVERIFY(lib::writeFile(present, "p"));
    // Same name as the present asset's file, but inside a search folder: an asset whose file still
    // exists must keep its own path.
    QVERIFY(lib::writeFile(backup + QStringLiteral("/present.png"), "other"));

    // Five of these seven assets are missing: the web address doesn't count, whatever the case of
    // its scheme, nor does the file that exists. Both intros and sky are matched by file name
    // alone, ignoring case and the old folder. hidden.mov lies in a dot folder, which is not
    // searched, and never.mp4 is nowhere.
    const QString web = addAsset(f.engine(), QStringLiteral("HTTPS://example.org/loop.mp4"));
    const QString intro = addAsset(f.engine(), QStringLiteral("C:/Show/Intro.MP4"));
    const QString introAgain = addAsset(f.engine(), QStringLiteral("/old/drive/intro.mp4"));
    const QString sky = addAsset(f.engine(), QStringLiteral("file:///Volumes/Show/sky.png"));
    const QString kept = addAsset(f.engine(), present);
    const QString hidden = addAsset(f.engine(), QStringLiteral("/gone/hidden.mov"));
    const QString lost = addAsset(f.engine(), QStringLiteral("/gone/never.mp4"));

    // The log starts after the assets were added, so signals from adding them can't be counted.
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    const QStringList folders{home.filePath(QStringLiteral("NoSuchFolder")), backup};
    const RelinkResult result = relinkMissingMedia(*f.engine(), folders);
    QCOMPARE(result.missing, 5);
    QCOMPARE(result.relinked, 3);
    // The relinks are saved and announced once, together.
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 1);
    QCOMPARE(urlOf(f.engine(), web), QStringLiteral("HTTPS://example.org/loop.mp4"));
    QCOMPARE(urlOf(f.engine(), intro), backup + QStringLiteral("/clips/intro.mp4"));
    QCOMPARE(urlOf(f.engine(), introAgain), backup + QStringLiteral("/clips/intro.mp4"));
    QCOMPARE(urlOf(f.engine(), sky), backup + QStringLiteral("/stills/Sky.png"));
    QCOMPARE(urlOf(f.engine(), kept), present);
    QCOMPARE(urlOf(f.engine(), hidden), QStringLiteral("/gone/hidden.mov"));
    QCOMPARE(urlOf(f.engine(), lost), QStringLiteral("/gone/never.mp4"));
    QCOMPARE(relinkSummary(result), QStringLiteral("Relinked 3 of 5 missing file(s)."));
    f.reopen();
    QCOMPARE(urlOf(f.engine(), intro), backup + QStringLiteral("/clips/intro.mp4"));

    // Without search folders every missing asset stays missing.
    const RelinkResult none = relinkMissingMedia(*f.engine(), {});
    // hidden.mov and never.mp4 are left; the three relinked assets now point at existing files and
    // no longer count as missing.
    QCOMPARE(none.missing, 2);
    QCOMPARE(none.relinked, 0);
}

void TestRelink::summaries()
{
    QCOMPARE(relinkSummary({0, 0}), QStringLiteral("No missing media to relink."));
    QCOMPARE(relinkSummary({3, 2}), QStringLiteral("Relinked 2 of 3 missing file(s)."));
    // The scheme is recognised in any case and %20 is decoded to a space. A drive letter must not
    // be taken for a scheme, so C:/x.mp4 comes back unchanged.
    QCOMPARE(localPathOf(QStringLiteral("FILE:///a/b%20c.mp4")), QStringLiteral("/a/b c.mp4"));
    QCOMPARE(localPathOf(QStringLiteral("C:/x.mp4")), QStringLiteral("C:/x.mp4"));
}

QTEST_MAIN(TestRelink)
#include "tst_relink.moc"
