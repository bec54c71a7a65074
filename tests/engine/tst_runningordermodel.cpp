// The running order on its own, on a real store: ids kept unique on append and on load, the
// index through moves, the batch's one save, the plans and the notes as stored.

#include "engine/runningordermodel.h"
#include "support/enginefixture.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

// Exercises the running order model against a real store and compares three views of each edit:
// the model's own list, what the store gives back, and the signals sent. The fixture inherits the
// store, so the store is built before the model that is bound to it and destroyed after it.
// Outside a batch an append is written and announced at once; inside one, both wait for the
// outermost end.
struct Fixture : TempStore
{
    RunningOrderModel model{store};
};

// Without a title the id serves as one. The id is set after `textCue` has made the cue, so an
// empty id really reaches the model and tests how it fills one in.
Cue cueWithId(const QString &id, const QString &title = QString())
{
    Cue made = qiv::test::textCue(title.isEmpty() ? id : title, 1);
    made.id = id;
    return made;
}

// Keeps the order of the list, so comparing two results checks positions as well as ids.
QStringList ids(const QList<Cue> &cues)
{
    QStringList out;
    for (const Cue &cue : cues)
        out.append(cue.id);
    return out;
}

} // namespace

class TestRunningOrderModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendKeepsIdsUniqueAndFindable();
    void loadRenewsDuplicateIds();
    void batchSavesOnceAtItsOutermostEnd();
    void plansAreStored();
    void notesAreStoredAndAnnouncedOnChange();
    void equivalentCues_data();
    void equivalentCues();
};

// `append` returns the id the cue ended up with, which need not be the one it came with: an empty
// id is filled in, and one already taken gets a suffix. Callers have to go on with the returned
// id.
void TestRunningOrderModel::appendKeepsIdsUniqueAndFindable()
{
    Fixture f;
    SignalLog log(&f.model);
    const QString a = f.model.append(cueWithId(QStringLiteral("a")));
    const QString fresh = f.model.append(cueWithId(QString(), QStringLiteral("Untitled")));
    const QString again = f.model.append(cueWithId(QStringLiteral("a"), QStringLiteral("Copy")));
    QCOMPARE(a, QStringLiteral("a"));
    QVERIFY(!fresh.isEmpty());
    QVERIFY(again.startsWith(QStringLiteral("a-")));
    // `a-` and six more characters, so the id still shows which one it was made from.
    QCOMPARE(again.size(), 8);
    QCOMPARE(log.names(), QStringList(3, QStringLiteral("presentationChanged")));
    // Read from the store and not from the model: each append outside a batch has already been
    // written.
    QCOMPARE(ids(f.store.loadRunningOrder()), (QStringList{a, fresh, again}));

    QCOMPARE(f.model.indexOf(again), 2);
    QCOMPARE(f.model.find(again)->title, QStringLiteral("Copy"));
    QVERIFY(!f.model.find(QStringLiteral("none")));

    // A move keeps the index in step with the list.
    log.clear();
    f.model.move(2, 0);
    // Taking the cue at 2 and putting it at 0 turns a, fresh, again into again, a, fresh, so all
    // three positions change and a stale index would show up in the lookups below.
    QCOMPARE(ids(f.model.cues()), (QStringList{again, a, fresh}));
    QCOMPARE(f.model.indexOf(again), 0);
    QCOMPARE(f.model.indexOf(a), 1);
    QCOMPARE(f.model.indexOf(fresh), 2);
    // `move` sends no signal itself, so a caller that needs others to know has to see to it.
    QVERIFY(log.names().isEmpty());
}

void TestRunningOrderModel::loadRenewsDuplicateIds()
{
    Fixture f;
    // Written straight to the store, since `append` would have renewed the second `x` before it
    // was saved.
    f.store.saveRunningOrder({cueWithId(QStringLiteral("x"), QStringLiteral("One")),
                              cueWithId(QStringLiteral("x"), QStringLiteral("Two")),
                              cueWithId(QStringLiteral("y"))});
    SignalLog log(&f.model);
    f.model.load();
    const QStringList loaded = ids(f.model.cues());
    QCOMPARE(loaded.size(), 3);
    // The first cue keeps its id and only the later one is renewed, so anything that refers to `x`
    // still finds `One`.
    QCOMPARE(loaded.at(0), QStringLiteral("x"));
    QVERIFY(loaded.at(1).startsWith(QStringLiteral("x-")));
    QCOMPARE(loaded.at(2), QStringLiteral("y"));
    QCOMPARE(f.model.find(loaded.at(1))->title, QStringLiteral("Two"));
    // The renewed ids are stored at once, so that the next start finds the same ones.
    QCOMPARE(ids(f.store.loadRunningOrder()), loaded);
    // Loading is silent even when it renews ids and writes them back.
    QVERIFY(log.names().isEmpty());
}

// Batches nest by depth. With two begins, the first end only brings the depth down to 1, and
// saving and announcing wait until the second brings it to 0.
void TestRunningOrderModel::batchSavesOnceAtItsOutermostEnd()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.beginBatch();
    f.model.beginBatch();
    for (int i = 0; i < 300; ++i)
        f.model.append(cueWithId(QStringLiteral("c%1").arg(i)));
    // A note and a plan are changed within the same batch, so the single signal at the end has to
    // stand for three kinds of change.
    f.model.setCueOperatorNote(QStringLiteral("c7"), QStringLiteral("Key change"));
    f.model.saveServiceTemplateFromCues(QStringLiteral("Morning"), {QStringLiteral("c1")});
    f.model.endBatch();
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.model.changePending());
    // Still empty after 300 appends: until the outermost end the cues are in memory only.
    QVERIFY(f.store.loadRunningOrder().isEmpty());
    f.model.endBatch();
    QCOMPARE(log.names(), QStringList{"presentationChanged"});
    QVERIFY(!f.model.changePending());
    const QList<Cue> stored = f.store.loadRunningOrder();
    QCOMPARE(stored.size(), 300);
    // The cues were appended in order from `c0`, so `c7` is at index 7, and its note was saved
    // along with it.
    QCOMPARE(stored.at(7).operatorNote, QStringLiteral("Key change"));
    QCOMPARE(f.store.loadServiceTemplates().size(), 1);

    // An end without a begin changes nothing.
    log.clear();
    f.model.endBatch();
    // The depth stays at 0 instead of dropping to -1, from where the next begin would only get
    // back to 0 and not open a batch.
    QCOMPARE(f.model.batchDepth(), 0);
    QVERIFY(log.names().isEmpty());
}

void TestRunningOrderModel::plansAreStored()
{
    Fixture f;
    f.model.append(cueWithId(QStringLiteral("a")));
    f.model.append(cueWithId(QStringLiteral("b")));
    // Names are trimmed before they are stored or compared. That is why the plain `Morning` below
    // finds this plan and returns its id.
    const QString morning = f.model.saveServiceTemplateFromCues(QStringLiteral("  Morning "),
                                                                {QStringLiteral("a")});
    // The same name replaces the plan's cues and keeps its id.
    QCOMPARE(f.model.saveServiceTemplateFromCues(QStringLiteral("Morning"),
                                                 {QStringLiteral("b"), QStringLiteral("a")}),
             morning);
    // A blank name does not stop the save: the plan is called `Service Plan` and takes the whole
    // running order, a and b.
    f.model.saveRunningOrderAsServiceTemplate(QStringLiteral("   "));
    f.model.renameServiceTemplate(morning, QStringLiteral(" Evening  "));
    // An unknown id is ignored; the stored list below has no plan called `Nothing`.
    f.model.renameServiceTemplate(QStringLiteral("none"), QStringLiteral("Nothing"));

    const QList<ServiceTemplate> stored = f.store.loadServiceTemplates();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).id, morning);
    QCOMPARE(stored.at(0).name, QStringLiteral("Evening"));
    // The cue ids stay in the order given at the second save, b before a, and not in the order of
    // the running order.
    QCOMPARE(stored.at(0).cueIDs, (QStringList{"b", "a"}));
    QCOMPARE(stored.at(1).name, QStringLiteral("Service Plan"));
    QCOMPARE(stored.at(1).cueIDs, (QStringList{"a", "b"}));

    SignalLog log(&f.model);
    f.model.deleteServiceTemplate(QStringLiteral("none"));
    // Deleting a plan that is not there is not announced; deleting a real one is, once.
    QVERIFY(log.names().isEmpty());
    f.model.deleteServiceTemplate(morning);
    QCOMPARE(log.names(), QStringList{"presentationChanged"});
    QCOMPARE(f.store.loadServiceTemplates().size(), 1);
}

void TestRunningOrderModel::notesAreStoredAndAnnouncedOnChange()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.setSermonNotes(QStringLiteral("Grace \"alone\""));
    f.model.setSermonNotes(QStringLiteral("Grace \"alone\""));
    f.model.setOperatorNotes(QStringLiteral("Mic 3 is spare"));
    f.model.setUsageMode(QStringLiteral("church"));
    f.model.setServiceTitle(QStringLiteral("Easter Sunday"));
    // Five calls give three signals. Setting the same sermon notes again is silent, and the last
    // two calls together give one `presentationChanged`.
    QCOMPARE(log.names(), (QStringList{"notesChanged", "notesChanged", "presentationChanged"}));

    // A second model on the same store knows only what was written, so it tells stored values from
    // those kept in memory. The quotation marks in the notes have to survive the round trip too.
    RunningOrderModel reread(f.store);
    reread.load();
    QCOMPARE(reread.presentation().sermonNotes, QStringLiteral("Grace \"alone\""));
    QCOMPARE(reread.presentation().operatorNotes, QStringLiteral("Mic 3 is spare"));
    QCOMPARE(reread.presentation().usageMode, QStringLiteral("church"));
    // The title is the service's own for this run, not stored.
    QCOMPARE(reread.presentation().name, Presentation().name);
}

// `found` is the index in the running order, or -1 for no match. The rows set the id against the
// content: `other` is found when passage or source agree, while `verse` and `video` are missed
// when translation or file differ, although cues with those ids exist.
void TestRunningOrderModel::equivalentCues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("found");

    // The cue in the list carries `kjv` and this one `KJV`, so the translation is matched without
    // regard to case.
    QTest::newRow("scripture by passage, not id") << int(CueKind::scripture) << "other"
                                                  << ""
                                                  << "KJV" << 1;
    QTest::newRow("scripture in another translation") << int(CueKind::scripture) << "verse"
                                                      << ""
                                                      << "WEB" << -1;
    QTest::newRow("media by source, not id") << int(CueKind::media) << "other"
                                             << "/m/a.mp4"
                                             << "" << 2;
    QTest::newRow("media of another file") << int(CueKind::media) << "video"
                                           << "/m/b.mp4"
                                           << "" << -1;
    QTest::newRow("a song by id") << int(CueKind::song) << "song"
                                  << ""
                                  << "" << 0;
    QTest::newRow("a song of another id") << int(CueKind::song) << "hymn"
                                          << ""
                                          << "" << -1;
}

void TestRunningOrderModel::equivalentCues()
{
    QFETCH(int, kind);
    QFETCH(QString, id);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(int, found);

    auto make = [](CueKind kind, const QString &id, const QString &source,
                   const QString &translation) {
        Cue cue;
        cue.id = id;
        cue.kind = kind;
        // Scripture cues share one passage and one verse text, so only the id and the translation
        // can tell them apart. The others are titled by their id, so the media row also finds its
        // cue under a different title.
        cue.title = kind == CueKind::scripture ? QStringLiteral("John 3:16") : id;
        Slide slide;
        slide.kind = kind == CueKind::scripture ? SlideKind::scripture
                     : kind == CueKind::media   ? SlideKind::video
                                                : SlideKind::text;
        slide.source = source;
        slide.translation = translation;
        slide.verses = {QStringLiteral("For God so loved the world")};
        cue.slides.append(slide);
        return cue;
    };
    Fixture f;
    // The order of these three appends fixes the indexes in the table: song 0, scripture 1, media
    // 2.
    f.model.append(make(CueKind::song, QStringLiteral("song"), QString(), QString()));
    f.model.append(
            make(CueKind::scripture, QStringLiteral("verse"), QString(), QStringLiteral("kjv")));
    f.model.append(
            make(CueKind::media, QStringLiteral("video"), QStringLiteral("/m/a.mp4"), QString()));
    QCOMPARE(f.model.findEquivalent(make(CueKind(kind), id, source, translation)), found);
}

QTEST_GUILESS_MAIN(TestRunningOrderModel)
#include "tst_runningordermodel.moc"
