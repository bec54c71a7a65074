// The engine object: what it loads from the library database at construction, in
// which order, the cue id renewal, and what happens when the database is not open.

#include "engine/revozoruvengine.h"
#include "model/cuestorejson.h"
#include "model/mediastorejson.h"
#include "model/themestorejson.h"
#include "store/storehealth.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Checks what an engine holds right after construction on a fresh, a prepared or an unusable
// library. Most tests follow one path: close the fixture's engine, put rows into the store,
// reopen, then compare the models with what was stored. Closing comes before the raw writes
// because the engine reads the collections when it is built, so a later change to a row would not
// be seen. The helpers turn themes into an ordered id list and JSON arrays into text for such
// rows.
QStringList themeIds(const RevozoruvEngine &engine)
{
    QStringList ids;
    for (const Theme &theme : engine.themeModel().themes())
        ids.append(theme.id);
    return ids;
}

QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

// No state is kept in members: a test that needs a library makes its own, so each can be run alone
// by name.
class TestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshLibrary();
    void duplicateCueIdsAreRenewedOnce();
    void runningOrderWithoutDuplicatesIsNotRewritten();
    void renewCueIdAvoidsTakenIds();
    void loadsEveryCollection();
    void storedThemesMergeWithBuiltIns_data();
    void storedThemesMergeWithBuiltIns();
    void closedStoreWorksInMemoryAndReportsTheSkip();
};

void TestEngine::freshLibrary()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    QVERIFY(e->store().isOpen());
    // Comparing the first three ids in order pins the built-ins' positions without fixing the
    // length of the list.
    QCOMPARE(themeIds(*e).mid(0, 3), (QStringList{"default-dark", "bold-red", "minimal-white"}));
    QCOMPARE(e->themeModel().activeTheme().name, QStringLiteral("Default Dark"));
    QVERIFY(e->runningOrder().cues().isEmpty());
    QVERIFY(e->songLibrary().songs().isEmpty());
    QVERIFY(e->mediaModel().assets().isEmpty());
    QCOMPARE(e->runningOrder().presentation().name, QStringLiteral("Untitled Service"));
    // An index of -1 means that no cue is live; 0 would already be the first cue.
    QCOMPARE(e->live().cueIndex(), -1);
    // Both names must carry the namespace, so code that finds these types by string has to write
    // qiv:: as well.
    QCOMPARE(e->metaObject()->className(), "qiv::RevozoruvEngine");
    QCOMPARE(QMetaType::fromType<Lane>().name(), "qiv::Lane");
}

void TestEngine::duplicateCueIdsAreRenewedOnce()
{
    EngineFixture f;
    // The engine must be closed before the rows are written, so that the reopened one is the first
    // to read them.
    f.close();
    Cue a1 = textCue(QStringLiteral("first"), 1);
    a1.id = QStringLiteral("a");
    Cue a2 = textCue(QStringLiteral("second"), 1);
    a2.id = QStringLiteral("a");
    Cue b = textCue(QStringLiteral("third"), 1);
    b.id = QStringLiteral("b");
    f.putRunningOrder({a1, a2, b});

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->runningOrder().cues().size(), 3);
    // The first holder of an id keeps it and later ones are renewed. With a, a, b the cues become
    // a, a-XXXXXX, b, in unchanged order.
    QCOMPARE(e->runningOrder().cues().at(0).id, QStringLiteral("a"));
    QCOMPARE(e->runningOrder().cues().at(0).title, QStringLiteral("first"));
    // The new id is the old one, a dash and six uppercase hex digits, such as a-3F09BC. The
    // anchors rule out anything before or after.
    QVERIFY(QRegularExpression(QStringLiteral("^a-[0-9A-F]{6}$"))
                    .match(e->runningOrder().cues().at(1).id)
                    .hasMatch());
    QCOMPARE(e->runningOrder().cues().at(2).id, QStringLiteral("b"));
    // Copied out now, because e is replaced by the reopened engine below and the id must outlast
    // it.
    const QString renewed = e->runningOrder().cues().at(1).id;

    // Written back at once, so the next start reads the same ids and writes nothing.
    const QString stored = f.storedJson(QStringLiteral("runningOrder"));
    QVERIFY(stored.contains(renewed));
    e = f.reopen();
    QCOMPARE(e->runningOrder().cues().at(1).id, renewed);
    // Equal text shows that the second start renewed nothing: another renewal would have left a
    // different suffix in the row.
    QCOMPARE(f.storedJson(QStringLiteral("runningOrder")), stored);
}

void TestEngine::runningOrderWithoutDuplicatesIsNotRewritten()
{
    EngineFixture f;
    f.close();
    // Two different titles and no ids set by hand, so the check for duplicates runs on the cues'
    // own ids and finds none.
    QJsonArray array{cueToJson(textCue(QStringLiteral("x"), 2)),
                     cueToJson(textCue(QStringLiteral("y"), 1))};
    // Indented on purpose: any write by the engine would make it compact.
    const QString text
            = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed();
    // Indented output ends in a newline; text has it trimmed off, so the comparison below is
    // between strings without outer white space.
    f.putStoredJson(QStringLiteral("runningOrder"), text);
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->runningOrder().cues().size(), 2);
    QCOMPARE(f.storedJson(QStringLiteral("runningOrder")), text);
}

// Calls the static function directly, without an engine or a store.
void TestEngine::renewCueIdAvoidsTakenIds()
{
    QSet<QString> ids{QStringLiteral("a")};
    // Each result joins the set, so a call has to avoid all ids handed out before it, not just the
    // original a.
    for (int i = 0; i < 50; ++i) {
        const QString id = RunningOrderModel::renewCueId(QStringLiteral("a"), ids);
        QVERIFY(!ids.contains(id));
        // One character for a, one for the dash and six for the suffix make 8.
        QCOMPARE(id.size(), 8);
        ids.insert(id);
    }
}

// Fills the library in two ways: songs, media and templates through the store's own save methods
// while it is open, the single values as raw text after closing.
void TestEngine::loadsEveryCollection()
{
    EngineFixture f;
    LibraryEntry song;
    song.title = QStringLiteral("Amazing Grace");
    f->store().saveSong(song);
    MediaAsset asset;
    asset.name = QStringLiteral("Loop");
    asset.url = QStringLiteral("/media/loop.mp4");
    f->store().saveMediaLibrary({asset});
    MediaPlaylist playlist;
    playlist.name = QStringLiteral("Walk-in");
    f->store().saveMediaPlaylists({playlist});
    ServiceTemplate plan;
    plan.name = QStringLiteral("Sunday");
    plan.cueIDs = {QStringLiteral("c1")};
    f->store().saveServiceTemplates({plan});
    f.close();
    // The usage mode is stored as bare text, while both notes are JSON arrays of strings. With one
    // element in the array, the loaded note is just that element, without brackets or quotes.
    f.putStoredJson(QStringLiteral("usageMode"), QStringLiteral("church"));
    f.putStoredJson(QStringLiteral("sermonNotes"), QStringLiteral("[\"Point one\"]"));
    f.putStoredJson(QStringLiteral("operatorNotes"), QStringLiteral("[\"Mic 3 is flaky\"]"));

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->songLibrary().songs().size(), 1);
    // The test never sets song.id, so this compares with the id the entry itself holds after
    // saving.
    QCOMPARE(e->songLibrary().songs().first().id, song.id);
    QCOMPARE(e->mediaModel().assets().size(), 1);
    QCOMPARE(e->mediaModel().assets().first().url, asset.url);
    QCOMPARE(e->mediaModel().playlists().size(), 1);
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.size(), 1);
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.first().cueIDs, plan.cueIDs);
    QCOMPARE(e->runningOrder().presentation().usageMode, QStringLiteral("church"));
    QCOMPARE(e->runningOrder().presentation().sermonNotes, QStringLiteral("Point one"));
    QCOMPARE(e->runningOrder().presentation().operatorNotes, QStringLiteral("Mic 3 is flaky"));
}

void TestEngine::storedThemesMergeWithBuiltIns_data()
{
    QTest::addColumn<QString>("activeId");
    QTest::addColumn<QString>("expectedActive");
    // A null id stands for a missing row: the test then writes no activeThemeId at all. The next
    // row stores an id that no theme has, and both must fall back to default-dark.
    QTest::newRow("no stored id") << QString() << "default-dark";
    QTest::newRow("unknown id") << "gone"
                                << "default-dark";
    QTest::newRow("stored theme") << "mine"
                                  << "mine";
    QTest::newRow("edited built-in") << "bold-red"
                                     << "bold-red";
}

// The list starts with the built-ins in their fixed order. A stored theme with a built-in's id
// replaces it in place, and one with a new id follows after them.
void TestEngine::storedThemesMergeWithBuiltIns()
{
    QFETCH(QString, activeId);
    QFETCH(QString, expectedActive);
    Theme mine;
    mine.id = QStringLiteral("mine");
    mine.name = QStringLiteral("Mine");
    // A copy of the built-in at index 1 keeps the id bold-red, which is what makes the merge treat
    // it as an edit and not as a new theme.
    Theme boldRed = ThemeModel::builtinThemes().at(1);
    boldRed.name = QStringLiteral("Bolder Red");
    boldRed.lineFontSize = 120;

    EngineFixture f;
    f.close();
    f.putStoredJson(QStringLiteral("themes"),
                    compact(QJsonArray{themeToJson(mine), themeToJson(boldRed)}));
    // Tests for null and not for empty, since only the null row means that nothing is stored.
    if (!activeId.isNull())
        f.putStoredJson(QStringLiteral("activeThemeId"), activeId);
    RevozoruvEngine *e = f.reopen();
    // The stored order is mine, bold-red, yet mine has to come fourth: the built-ins' order wins
    // over the order in the row.
    QCOMPARE(themeIds(*e).mid(0, 4),
             (QStringList{"default-dark", "bold-red", "minimal-white", "mine"}));
    QCOMPARE(e->themeModel().themes().at(1).name, QStringLiteral("Bolder Red"));
    QCOMPARE(e->themeModel().themes().at(1).lineFontSize, 120.0);
    QCOMPARE(e->themeModel().activeTheme().id, expectedActive);
    // The id is the same for the built-in and its edited copy; only the name tells that the active
    // theme is the edited one.
    if (expectedActive == QLatin1String("bold-red"))
        QCOMPARE(e->themeModel().activeTheme().name, QStringLiteral("Bolder Red"));
}

void TestEngine::closedStoreWorksInMemoryAndReportsTheSkip()
{
    // Declared before the engine so that it is destroyed after it, and the folder outlives
    // whatever the engine does while closing.
    qiv::test::TempHome home;
    const QString path = home.dataDir() + QStringLiteral("/qiv.db");
    // SQLite cannot open a directory as a database file, so the open fails whatever the user's
    // rights are.
    QVERIFY(QDir().mkpath(path)); // a folder where the database should be
    // StoreHealth is one object for the whole process, so an error recorded by an earlier test
    // would still be there.
    StoreHealth::instance().clearLastError();
    RevozoruvEngine engine(path, nullptr);
    QVERIFY(!engine.store().isOpen());
    QCOMPARE(themeIds(engine).mid(0, 3),
             (QStringList{"default-dark", "bold-red", "minimal-white"}));
    QCOMPARE(engine.themeModel().activeTheme().id, QStringLiteral("default-dark"));
    QVERIFY(engine.runningOrder().cues().isEmpty());

    // Changes still apply and are announced; the skipped write is on record for the operator.
    StoreHealth::instance().report(StoreHealth::Kind::SavingResumed, QString());
    // The paused text must be empty at this point; otherwise the check after append() could pass
    // on a notice left from construction.
    QVERIFY(StoreHealth::instance().savingPaused().isEmpty());
    // Attached after construction, so the log holds just the signals of the three changes below.
    SignalLog log(&engine);
    const QString id = engine.runningOrder().append(textCue(QStringLiteral("kept in memory"), 2));
    QVERIFY(!StoreHealth::instance().savingPaused().isEmpty());
    engine.runningOrder().setSermonNotes(QStringLiteral("notes"));
    engine.live().goLive(0, 1);
    // One signal for each call, in call order: append, setSermonNotes, goLive. An extra
    // presentationChanged from the notes would fail here.
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "notesChanged", "liveChanged"}));
    QCOMPARE(engine.runningOrder().find(id)->title, QStringLiteral("kept in memory"));
    QCOMPARE(engine.runningOrder().presentation().sermonNotes, QStringLiteral("notes"));
}

// Creates a QCoreApplication and no GUI application, so nothing tested here may need a window or a
// font.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
