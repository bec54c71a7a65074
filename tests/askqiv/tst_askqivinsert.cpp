// Inserting a reviewed draft into the plan and the library of a real engine on
// a real qiv.db, the pictures saved from the Pixabay fake, and the one-step undo
// with its toasts and its Ctrl+Z rule.

#include "askqivharness.h"

#include "askqiv/askqivinsertundo.h"
#include "assistant/draftslides.h"
#include "support/enginefixture.h"
#include "ui/toasthost.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWidget>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::AssistantHarness;
using qiv::test::deckJson;
using qiv::test::EngineFixture;
using qiv::test::PixabayHit;
using Insert = std::optional<RevozoruvEngine::PlanInsert>;

namespace {

// What an insert or its undo may change.
struct ShowState
{
    QStringList cues;
    QStringList songs;
    QStringList themes;
    int live = -1;
    // The defaulted comparison covers all four members, so one QCOMPARE of two states checks plan,
    // songs, themes and live position. The lists keep their order, so a cue put back in the wrong
    // place counts as a difference.
    bool operator==(const ShowState &) const = default;
};

// Copies ids instead of keeping references, so a state taken earlier stays valid after the engine
// changes its lists or is reopened.
ShowState stateOf(const RevozoruvEngine &engine)
{
    ShowState state;
    for (const Cue &cue : engine.runningOrder().cues())
        state.cues << cue.id;
    for (const LibraryEntry &entry : engine.songLibrary().songs())
        state.songs << entry.id;
    for (const Theme &theme : engine.themeModel().themes())
        state.themes << theme.id;
    state.live = engine.live().cueIndex();
    return state;
}

// A song with traps for the song library: the "Tag" slide holds nothing but spaces and the last
// slide is not a lyrics slide. Four slides should therefore become two song sections.
Draft songDraft()
{
    Draft draft;
    draft.kind = Mode::Song;
    draft.title = QStringLiteral("Morning Light");
    // The spelled-out std::pair fixes the element type of the list; the two braced entries after
    // it are converted to that type.
    for (const auto &[label, lines] : {std::pair{QStringLiteral("Verse 1"), QStringList{"Wake up", "and sing"}},
                                       {QStringLiteral("Chorus"), QStringList{"Light", "has come"}},
                                       {QStringLiteral("Tag"), QStringList{"  "}}}) {
        Draft::Slide slide;
        slide.layout = Layout::Lyrics;
        slide.section = label;
        slide.lines = lines;
        draft.slides.append(slide);
    }
    Draft::Slide title;
    title.title = QStringLiteral("Morning Light");
    draft.slides.append(title);
    return draft;
}

} // namespace

class TstAskQIVInsert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deckWithPicturesAfterTheAnchor();
    void songOrPresentationBySwitches_data();
    void songOrPresentationBySwitches();
    void newLookOrCurrentTheme();
    void keepThemeOnly();
    void refusedAndGone();
    void undoRestoresTheShow();
    void twentyOneInserts();
    void toastTexts_data();
    void toastTexts();
    void ctrlZRouting_data();
    void ctrlZRouting();

private:
    std::unique_ptr<AssistantHarness> h;
    std::unique_ptr<EngineFixture> f;
    QString folder;
};

void TstAskQIVInsert::init()
{
    // The engine's home first: the harness's home then holds the settings of the fakes.
    f = std::make_unique<EngineFixture>();
    h = std::make_unique<AssistantHarness>();
    // Each test starts with these two cues, at indexes 0 and 1. The expected plan sizes and
    // positions build on them.
    f->engine()->runningOrder().append(qiv::test::textCue(QStringLiteral("Welcome"), 1));
    f->engine()->runningOrder().append(qiv::test::textCue(QStringLiteral("Sermon"), 2));
    folder = h->services->home().path() + QStringLiteral("/QIV/stock");
    // The undo is one object for the whole process, so records of an earlier test, made on an
    // engine that is gone by now, would otherwise leak into the next one.
    AskQIVInsertUndo::instance().last.reset();
}

// The reverse of init(): the harness, whose home was set up on top of the engine's, goes first.
void TstAskQIVInsert::cleanup()
{
    h.reset();
    f.reset();
}

void TstAskQIVInsert::deckWithPicturesAfterTheAnchor()
{
    // The file names run against the query order, zeta for query 0 and alpha for query 1, so
    // saving by file name would give a different sequence from saving by query text.
    h->pixabay->setHits(QStringLiteral("query 0"), {{51, true, true, QStringLiteral("zeta.png")}});
    h->pixabay->setHits(QStringLiteral("query 1"), {{52, true, true, QStringLiteral("alpha.png")}});
    h->replyDraft(deckJson(3, QStringLiteral("Harvest"), {0, 1, 2}));
    AskQIVPanelModel &m = *h->model;
    m.prompt = QStringLiteral("Harvest");
    m.make();
    QVERIFY(h->waitIdle());
    // The candidates come from searches that are still running once the draft is there, so they
    // need a wait of their own. One entry is expected for each of the three queries.
    QVERIFY(QTest::qWaitFor([&] { return m.candidates.size() == 3; }, 5000));
    // Picked in the opposite order to the queries, so the save order checked below cannot come
    // from the order of the picks.
    m.setPick(m.candidates.value(QStringLiteral("query 1")).first(), QStringLiteral("query 1"));
    m.setPick(m.candidates.value(QStringLiteral("query 0")).first(), QStringLiteral("query 0"));
    // A pick whose picture cannot be had is skipped.
    m.setPick(ImageCandidate{QStringLiteral("pixabay-9"), QString(),
                             QStringLiteral("http://127.0.0.1:%1/x.png").arg(qiv::test::FakeHttpServer::refusedPort())},
              QStringLiteral("query 2"));
    // Previews fetch pictures too. They have to be finished before the request log is cleared, or
    // a late one would be mixed up with the downloads of the insert.
    QVERIFY(QTest::qWaitFor([&] { return m.pendingPreviews.isEmpty(); }, 5000));
    h->fake().clearRequests();

    const QString anchor = f->engine()->runningOrder().cues().first().id;
    const int live = f->engine()->live().cueIndex();
    QStringList saved;
    Insert record;
    bool done = false;
    m.insert(f->engine(), anchor, folder, [&saved](QString path) { saved << path; },
             [&](Insert insert) {
                 record = insert;
                 done = true;
             });
    // Downloads need the event loop, so insert() returns with the work still open. The flag covers
    // the time until the callback has been called.
    QVERIFY(m.inserting);
    QVERIFY(QTest::qWaitFor([&] { return done; }, 8000));
    QVERIFY(!m.inserting);
    QVERIFY(record);
    // Saved one at a time in the order of the query texts.
    QCOMPARE(h->picturePaths(), (QStringList{"/img/zeta.png", "/img/alpha.png"}));
    QCOMPARE(saved, (QStringList{folder + "/zeta.png", folder + "/alpha.png"}));

    const QList<Cue> &cues = f->engine()->runningOrder().cues();
    QCOMPARE(cues.size(), 3);
    // The anchor is the first cue, so the new one lands right behind it, between "Welcome" and
    // "Sermon".
    const Cue &cue = cues.at(1);
    QCOMPARE(cue.id, record->cueId);
    QCOMPARE(cue.title, QStringLiteral("Harvest"));
    QCOMPARE(cue.kind, CueKind::presentation);
    QVERIFY(cue.aiAssisted);
    // The theme choice was left alone, so the cue names no theme of its own.
    QVERIFY(cue.themeID.isEmpty());
    QCOMPARE(cue.slides.size(), 3);
    // The slides point to the copies in the given folder, not to the addresses they came from, so
    // the plan can be shown without the network.
    QCOMPARE(cue.slides.at(0).fields.value(QStringLiteral("image")), folder + "/zeta.png");
    QCOMPARE(cue.slides.at(1).fields.value(QStringLiteral("image")), folder + "/alpha.png");
    // The failed pick leaves this field empty, while the slide itself is kept, as the count of
    // three above shows.
    QVERIFY(cue.slides.at(2).fields.value(QStringLiteral("image")).isEmpty());
    // Slide ids are a fixed prefix and eight uppercase hex digits.
    for (const Slide &slide : cue.slides)
        QVERIFY(QRegularExpression(QStringLiteral("^askqiv-[0-9A-F]{8}$")).match(slide.id).hasMatch());
    QCOMPARE(f->engine()->live().cueIndex(), live); // nothing goes live
    const LibraryEntry *entry = f->engine()->songLibrary().find(record->createdSongId);
    QVERIFY(entry);
    QVERIFY(entry->id.startsWith(QLatin1String("lib-pres-askqiv-")));
    QCOMPARE(entry->kind, CueKind::presentation);
    QCOMPARE(entry->slides.size(), 3);
}

void TstAskQIVInsert::songOrPresentationBySwitches_data()
{
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("library");
    // An empty prefix means that no library entry is expected.
    QTest::addColumn<QString>("prefix");
    QTest::newRow("song library") << true << true << "song-askqiv-";
    // The library switch is for presentations. With a song draft it creates nothing, so this row
    // expects the same as the one with both switches off.
    QTest::newRow("library only: no entry for a song") << false << true << "";
    QTest::newRow("neither") << false << false << "";
}

void TstAskQIVInsert::songOrPresentationBySwitches()
{
    QFETCH(bool, song);
    QFETCH(bool, library);
    QFETCH(QString, prefix);
    AskQIVPanelModel &m = *h->model;
    m.draft = songDraft();
    m.alsoSaveSong = song;
    m.alsoSaveLibrary = library;
    Insert record;
    bool done = false;
    // Without picks the insert finishes before it returns.
    m.insert(f->engine(), QString(), folder, nullptr, [&](Insert insert) {
        record = insert;
        done = true;
    });
    QVERIFY(done && record);
    const Cue &cue = f->engine()->runningOrder().cues().last(); // no anchor: at the end
    QCOMPARE(cue.kind, CueKind::song);
    QCOMPARE(cue.title, QStringLiteral("Morning Light"));
    // Without an entry the record must not name one either, since the undo works from what the
    // record says was created.
    if (prefix.isEmpty()) {
        QVERIFY(record->createdSongId.isEmpty());
        return;
    }
    // The library is asked for the id in the record, which checks both that the entry exists and
    // that the record points to it.
    const LibraryEntry *entry = f->engine()->songLibrary().find(record->createdSongId);
    QVERIFY(entry);
    QVERIFY(entry->id.startsWith(prefix));
    QCOMPARE(entry->sections.size(), 2); // only lyrics slides with a line that is not blank
    QCOMPARE(entry->sections.at(0).label, QStringLiteral("Verse 1"));
    QCOMPARE(entry->sections.at(0).lines, (QStringList{"Wake up", "and sing"}));
    // The section's colour is filled in by the insert; the draft gives no more than the label
    // "Chorus".
    QCOMPARE(entry->sections.at(1).labelColor, QStringLiteral("#F97316"));
}

void TstAskQIVInsert::newLookOrCurrentTheme()
{
    h->pixabay->setHits(QStringLiteral("wheat field"), {{61, true, true, QStringLiteral("wheat.png")}});
    // The slides ask for no pictures here, so "wheat field" comes from the theme, and the pick
    // made for it becomes the theme's background.
    h->replyDraft(deckJson(1, QStringLiteral("Harvest"), {}, qiv::test::pictureThemeJson()));
    AskQIVPanelModel &m = *h->model;
    m.prompt = QStringLiteral("Harvest");
    // 1 stands for the draft's own look, 0 for the current theme. Set to 1, the insert adds a
    // theme to the library and ties the new cue to it.
    m.themeChoice = 1;
    m.make();
    QVERIFY(h->waitIdle());
    QVERIFY(QTest::qWaitFor([&] { return m.candidates.contains(QStringLiteral("wheat field")); }, 5000));
    m.setPick(m.candidates.value(QStringLiteral("wheat field")).first(), QStringLiteral("wheat field"));
    // Taken before the insert because a new engine may already have themes; the test checks the
    // growth by one, not a fixed total.
    const int themes = int(f->engine()->themeModel().themes().size());
    Insert record;
    m.insert(f->engine(), QString(), folder, nullptr, [&](Insert insert) { record = insert; });
    // This insert has a pick to download, so the record arrives later, through the event loop.
    QVERIFY(QTest::qWaitFor([&] { return record.has_value(); }, 8000));
    QCOMPARE(f->engine()->themeModel().themes().size(), themes + 1);
    const Theme &theme = f->engine()->themeModel().themes().last();
    QVERIFY(theme.id.startsWith(QLatin1String("theme-askqiv-")));
    QCOMPARE(record->createdThemeId, theme.id);
    QCOMPARE(f->engine()->runningOrder().cues().last().themeID, theme.id);
    QCOMPARE(theme.backgroundImagePath, folder + QStringLiteral("/wheat.png"));
    QCOMPARE(h->picturePaths().count(QStringLiteral("/img/wheat.png")), 1); // saved once

    // With the current theme in slides mode the draft's look is left out.
    m.themeChoice = 0;
    Insert plain;
    // Inserts the same draft a second time: an insert leaves the draft and its picks in the model,
    // and the theme choice is read anew on each call.
    m.insert(f->engine(), QString(), folder, nullptr, [&](Insert insert) { plain = insert; });
    QVERIFY(QTest::qWaitFor([&] { return plain.has_value(); }, 8000));
    QVERIFY(plain->createdThemeId.isEmpty());
    QVERIFY(f->engine()->runningOrder().cues().last().themeID.isEmpty());
}

void TstAskQIVInsert::keepThemeOnly()
{
    h->replyDraft(deckJson(1, QStringLiteral("Harvest"), {}, qiv::test::pictureThemeJson()));
    AskQIVPanelModel &m = *h->model;
    m.prompt = QStringLiteral("Harvest");
    m.make();
    QVERIFY(h->waitIdle());
    QVERIFY(!m.wantsNewTheme()); // "Current theme" is chosen, yet the look can be kept
    // Compared with the state afterwards to show that the plan stays untouched and that the themes
    // grow by one.
    const ShowState before = stateOf(*f->engine());
    Insert record;
    m.keepThemeOnly(f->engine(), folder, nullptr, [&](Insert insert) { record = insert; });
    // No picture was picked, so there is nothing to download and the callback has already run when
    // the call returns.
    QVERIFY(record);
    QVERIFY(record->cueId.isEmpty());
    // The record is labelled with the theme's name and not with the draft's title, "Harvest",
    // because the theme is all that was added.
    QCOMPARE(record->label, QStringLiteral("Autumn"));
    QCOMPARE(stateOf(*f->engine()).cues, before.cues);
    QCOMPARE(f->engine()->themeModel().themes().size(), before.themes.size() + 1);
}

void TstAskQIVInsert::refusedAndGone()
{
    AskQIVPanelModel &m = *h->model;
    int calls = 0;
    Insert record;
    // Counts its calls, because a refused insert must still report back. Without a call, whoever
    // waits for the result would wait forever.
    const auto done = [&](Insert insert) {
        ++calls;
        record = insert;
    };
    m.insert(f->engine(), QString(), folder, nullptr, done); // no draft
    m.keepThemeOnly(f->engine(), folder, nullptr, done);
    m.draft = songDraft();
    m.insert(nullptr, QString(), folder, nullptr, done);
    m.keepThemeOnly(f->engine(), folder, nullptr, done); // no theme
    // Four refusals for three reasons: no draft, no engine and no theme in the draft. Each one
    // calls back before returning, with an empty record.
    QCOMPARE(calls, 4);
    QVERIFY(!record && !m.inserting);

    // The engine going while a picture downloads: no record. The model going: no call.
    ImageCandidate slow{QStringLiteral("pixabay-7"), QString(), h->fake().origin() + QStringLiteral("/img/slow.png")};
    qiv::test::FakeResponse stalled = qiv::test::FakeResponse::text(qiv::test::FakePixabay::png());
    // Holds the download open for 200 ms, long enough to remove first the engine and later the
    // model in the middle of an insert.
    stalled.delayMs = 200;
    h->pixabay->setPictureResponse(stalled);
    Draft::Slide pictured;
    pictured.layout = Layout::ImageLeft;
    pictured.title = QStringLiteral("T");
    pictured.imageQuery = QStringLiteral("q");
    // The song draft has no slide that asks for a picture. This one uses the query "q", which ties
    // the slow pick to the insert.
    m.draft->slides.append(pictured);
    m.setPick(slow, QStringLiteral("q"));
    calls = 0;
    m.insert(f->engine(), QString(), folder, nullptr, done);
    // The download is still running here. When it ends, the insert finds the engine gone and
    // reports once, without a record, instead of writing to it.
    f->close();
    QVERIFY(QTest::qWaitFor([&] { return calls == 1; }, 5000));
    QVERIFY(!record);

    bool called = false;
    f = std::make_unique<EngineFixture>();
    m.insert(f->engine(), QString(), folder, nullptr, [&called](Insert) { called = true; });
    // The callback belongs to the model's insert, so it must not run after the model is destroyed.
    // The wait of 400 ms outlasts the 200 ms download, so a late call would show up.
    h->model.reset();
    QTest::qWait(400);
    QVERIFY(!called);
}

void TstAskQIVInsert::undoRestoresTheShow()
{
    // The second cue goes live, and the insert goes in after the first. The live index must
    // therefore move from 1 to 2 for the same cue to stay live, and back to 1 on undo.
    f->engine()->live().goLive(1, 0);
    const ShowState before = stateOf(*f->engine());
    AskQIVPanelModel &m = *h->model;
    h->replyDraft(deckJson(2, QStringLiteral("Harvest"), {}, qiv::test::pictureThemeJson()));
    m.prompt = QStringLiteral("Harvest");
    // Chosen so that the insert also adds a theme. The undo then has a cue, a library entry and a
    // theme to take back in one step.
    m.themeChoice = 1;
    m.make();
    QVERIFY(h->waitIdle());
    Insert record;
    m.insert(f->engine(), f->engine()->runningOrder().cues().first().id, folder, nullptr, [&](Insert insert) { record = insert; });
    QVERIFY(record);
    const ShowState after = stateOf(*f->engine());
    QCOMPARE(after.cues.size(), before.cues.size() + 1);
    QCOMPARE(after.live, before.live + 1); // the live cue moved down, still the same cue
    QCOMPARE(after.songs.size(), before.songs.size() + 1);
    QCOMPARE(after.themes.size(), before.themes.size() + 1);

    AskQIVInsertUndo &undo = AskQIVInsertUndo::instance();
    QSignalSpy changed(&undo, &AskQIVInsertUndo::changed);
    undo.record(*record, f->engine(), nullptr);
    QCOMPARE(changed.size(), 1);
    QVERIFY(undo.canUndo());
    QVERIFY(undo.undo());
    // Compares the whole state, including the order of the cues and the live index, so anything
    // left behind by the undo fails here.
    QCOMPARE(stateOf(*f->engine()), before);
    // Recording and undoing each sent changed() once. The failed undo further down leaves nothing
    // to take back.
    QCOMPARE(changed.size(), 2);
    QVERIFY(!undo.canUndo());
    QVERIFY(!undo.undo());
    // The plan on disk is the plan before the insert too.
    f->reopen();
    QCOMPARE(stateOf(*f->engine()).cues, before.cues);
}

void TstAskQIVInsert::twentyOneInserts()
{
    AskQIVPanelModel &m = *h->model;
    m.draft = songDraft();
    // With both switches off an insert adds just a cue, so the count of cues alone tells how many
    // inserts are left.
    m.alsoSaveSong = false;
    m.alsoSaveLibrary = false;
    const ShowState before = stateOf(*f->engine());
    AskQIVInsertUndo &undo = AskQIVInsertUndo::instance();
    for (int i = 0; i < 21; ++i) {
        m.draft->title = QStringLiteral("Song %1").arg(i);
        m.insert(f->engine(), QString(), folder, nullptr, [&](Insert insert) {
            // QVERIFY returns from the function it stands in, which here is the lambda: a failure
            // is recorded and the loop goes on.
            QVERIFY(insert);
            undo.record(*insert, f->engine(), nullptr);
        });
    }
    int taken = 0;
    // undo() returns false when no record is left, which ends the loop.
    while (undo.undo())
        ++taken;
    // The undo keeps the latest 20 records. The 21st pushes out the oldest, so "Song 0" can no
    // longer be taken back and stays in the plan as the third cue, after the two from init().
    QCOMPARE(taken, 20);
    QCOMPARE(f->engine()->runningOrder().cues().size(), before.cues.size() + 1);
    QCOMPARE(f->engine()->runningOrder().cues().last().title, QStringLiteral("Song 0"));
    QVERIFY(!undo.canUndo());
}

void TstAskQIVInsert::toastTexts_data()
{
    QTest::addColumn<int>("kind"); // 0 theme only, 1 presentation, 2 song, 3 no entry
    QTest::addColumn<QString>("text");
    QTest::newRow("theme only") << 0 << "Added the theme “Autumn” to your library.";
    QTest::newRow("presentation") << 1 << "Added “Harvest” to the plan and the Library. Nothing is live.";
    QTest::newRow("song") << 2 << "Added “Morning Light” to the plan and the Song Library. Nothing is live.";
    QTest::newRow("no entry") << 3 << "Added “Morning Light” to the plan. Nothing is live.";
}

void TstAskQIVInsert::toastTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QWidget window;
    window.resize(800, 600);
    // Owned by the window, which is a local of the test and deletes it at the end.
    auto *toasts = new ToastHost(&window);
    AskQIVPanelModel &m = *h->model;
    // Kinds 0 and 1 need the same draft with slides and a look; they differ in which call is made
    // below.
    if (kind == 0 || kind == 1) {
        h->replyDraft(deckJson(1, QStringLiteral("Harvest"), {}, qiv::test::pictureThemeJson()));
        m.prompt = QStringLiteral("Harvest");
        m.make();
        QVERIFY(h->waitIdle());
    } else {
        m.draft = songDraft();
        // Switches the song library entry on for kind 2 and off for kind 3, where the text must
        // then leave out the library.
        m.alsoSaveSong = kind == 2;
    }
    Insert record;
    const auto done = [&](Insert insert) { record = insert; };
    if (kind == 0)
        m.keepThemeOnly(f->engine(), folder, nullptr, done);
    else
        m.insert(f->engine(), QString(), folder, nullptr, done);
    // None of the four kinds has a picture pick, so the callback has run by now and the record can
    // be used directly.
    QVERIFY(record);
    AskQIVInsertUndo &undo = AskQIVInsertUndo::instance();
    undo.record(*record, f->engine(), toasts);
    QCOMPARE(toasts->messages().first(), text);
    QVERIFY(toasts->hasAssistantUndoToast());
    const QString title = kind == 0 ? QStringLiteral("Autumn") : kind == 1 ? QStringLiteral("Harvest")
                                                                            : QStringLiteral("Morning Light");
    QVERIFY(undo.undo());
    // The message of the undo is now the first in the list. It names what the insert was labelled
    // with: the theme for kind 0, otherwise the draft's title.
    QCOMPARE(toasts->messages().first(), QStringLiteral("Took “%1” back out.").arg(title));
}

void TstAskQIVInsert::ctrlZRouting_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("toast");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("takes");
    // The one row in which Ctrl+Z is taken. Every row below differs from it in a single column, so
    // each condition is shown to be enough on its own to leave the key to others.
    QTest::newRow("toast showing") << true << true << false << false << false << true << true;
    QTest::newRow("no toast") << true << false << false << false << false << true << false;
    QTest::newRow("edit workspace") << true << true << true << false << false << true << false;
    QTest::newRow("modal dialog") << true << true << false << true << false << true << false;
    QTest::newRow("typing") << true << true << false << false << true << true << false;
    QTest::newRow("other window active") << true << true << false << false << false << false << false;
    // A toast alone is not enough: without a recorded insert the key is not taken.
    QTest::newRow("nothing to undo") << false << true << false << false << false << true << false;
}

void TstAskQIVInsert::ctrlZRouting()
{
    QFETCH(bool, recorded);
    QFETCH(bool, toast);
    QFETCH(bool, edit);
    QFETCH(bool, modal);
    QFETCH(bool, typing);
    QFETCH(bool, active);
    QFETCH(bool, takes);
    AskQIVInsertUndo &undo = AskQIVInsertUndo::instance();
    if (recorded) {
        h->model->draft = songDraft();
        // The song draft has no picks, so the insert calls back before it returns and the record
        // exists when the rule is asked.
        h->model->insert(f->engine(), QString(), folder, nullptr,
                         [&](Insert insert) { undo.record(*insert, f->engine(), nullptr); });
    }
    // Pure decision: the state of the window is passed in as flags, so no real toast, dialog or
    // focus is needed to test it.
    QCOMPARE(undo.shouldTakeCtrlZ(toast, edit, modal, typing, active), takes);
}

QTEST_MAIN(TstAskQIVInsert)
#include "tst_askqivinsert.moc"
