// The panel model behind the Ask QIV window, driving the real draft service
// against the Messages API fake and the stock pictures against the Pixabay fake.

#include "askqivharness.h"

#include "assistant/connectivity.h"
#include "assistant/draftreply.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::AssistantHarness;
using qiv::test::deckJson;
using qiv::test::FakeResponse;
using qiv::test::PixabayHit;

namespace {

// Returns the whole JSON body as text, not a parsed field. The tests can therefore only look for
// substrings, and a character may appear in its JSON-escaped form.
QString userText(const qiv::test::RecordedRequest &request)
{
    return QString::fromUtf8(request.body);
}

} // namespace

// Each test builds its own AssistantHarness, so queued replies and model state do not carry over.
// Replies are queued before the call that uses them, and the result is read after waitIdle(),
// because drafts arrive through the event loop.
class TstAskQIVPanelModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsAndGates();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row.
    void makeSendsTheLookSentence_data();
    void makeSendsTheLookSentence();
    void draftArrivesWithSelectionAndPictures();
    void failureKeepsTheDraft();
    void cancelMakesLateOutcomesStale();
    void changeRevisesTheDraft();
    void redoSplicesTwoSlides();
    void redoRequestTexts_data();
    void redoRequestTexts();
    void discardKeepsTheInputs();
    void addedFiles();
    void lyricsWithoutTheModel();
    void layoutChangeSearchesNewPicture();
    void picksShowInThePreview();
    void piecesLabels_data();
    void piecesLabels();
};

// The gates are read straight after fields are set, with no signal or update call in between, so
// they have to be worked out from the current field values.
void TstAskQIVPanelModel::defaultsAndGates()
{
    AssistantHarness h;
    AskQIVPanelModel &m = *h.model;
    QCOMPARE(m.mode, Mode::Deck);
    QCOMPARE(m.themeChoice, 0);
    QVERIFY(m.alsoSaveSong && m.alsoSaveLibrary);
    QVERIFY(!m.draft && !m.hasSelection);
    QVERIFY(m.blockingNotice().isEmpty());
    // A prompt of blanks and line ends counts as empty. make() is called anyway to show that it
    // checks the gate itself: busy stays false and nothing starts.
    m.prompt = QStringLiteral("   \n ");
    QVERIFY(!m.canMake());
    m.make();
    QVERIFY(!m.busy);
    m.prompt = QStringLiteral("Slides for Sunday");
    QVERIFY(m.canMake());
    QVERIFY(!m.canChange() && !m.canRedoSlide());
    QVERIFY(!m.canLyricsToSlides());
    // Lyrics to slides opens here once the mode is Song and the box holds text. The prompt plays
    // no part in opening it.
    m.mode = Mode::Song;
    m.pastedText = QStringLiteral("la la");
    QVERIFY(m.canLyricsToSlides());
    // The network coming or going makes the window read the gates again.
    QSignalSpy changed(&m, &AskQIVPanelModel::changed);
    // The signal is emitted by hand on the shared instance, so no real network change is needed.
    // The spy is made just before it, which is why exactly one change is expected.
    Q_EMIT Connectivity::instance().changed(false);
    QCOMPARE(changed.size(), 1);

    // Without a drafting route the model says why, and only lyrics to slides works.
    AssistantHarness closed(true, false);
    Failure noAccess;
    noAccess.kind = Failure::Kind::NoAccess;
    // The notice has to be the same text that a NoAccess failure would give, so the wording has
    // one source.
    QCOMPARE(closed.model->blockingNotice(), failureText(noAccess));
    // Without this check, two empty strings would satisfy the comparison above.
    QVERIFY(!closed.model->blockingNotice().isEmpty());
    closed.model->prompt = QStringLiteral("Slides");
    QVERIFY(!closed.model->canMake());
    closed.model->mode = Mode::Song;
    closed.model->pastedText = QStringLiteral("Wake up\nand sing");
    // This route runs locally: the draft is there as soon as the call returns, with no waitIdle(),
    // and aiAssisted stays false because no model took part.
    closed.model->lyricsToSlides();
    QVERIFY(closed.model->draft);
    QVERIFY(!closed.model->aiAssisted);
}

// Modes are stored as ints and cast back with Mode(mode), so these rows depend on the order of the
// enum. The sentence is expected for modes 0 and 1 with theme choice 1. Mode 2 already asks for a
// look, and choice 0 keeps the current theme.
void TstAskQIVPanelModel::makeSendsTheLookSentence_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("themeChoice");
    QTest::addColumn<bool>("sentence");
    QTest::newRow("slides, new look") << 0 << 1 << true;
    QTest::newRow("song, new look") << 1 << 1 << true;
    QTest::newRow("slides, current theme") << 0 << 0 << false;
    QTest::newRow("a look") << 2 << 1 << false;
}

void TstAskQIVPanelModel::makeSendsTheLookSentence()
{
    QFETCH(int, mode);
    QFETCH(int, themeChoice);
    QFETCH(bool, sentence);
    AssistantHarness h;
    h.replyDraft(deckJson(1));
    h.model->mode = Mode(mode);
    h.model->themeChoice = themeChoice;
    h.model->prompt = QStringLiteral("  Harvest thanksgiving  ");
    h.model->make();
    QVERIFY(h.model->busy);
    QVERIFY(h.fake().waitForRequests(1));
    const QString body = userText(h.messageRequests().first());
    QVERIFY(body.contains(QLatin1String("Harvest thanksgiving")));
    // Comparing with the flag tests both directions: the sentence must be there in the first two
    // rows and absent in the last two.
    QCOMPARE(body.contains(QLatin1String("Also make a new look (a theme) for these slides.")), sentence);
    // Lets the queued reply come in before the harness is destroyed.
    QVERIFY(h.waitIdle());
}

void TstAskQIVPanelModel::draftArrivesWithSelectionAndPictures()
{
    AssistantHarness h;
    // The index list {1} given to deckJson puts a picture query on the slide at index 1, and its
    // text is "query 1". The fake has to know that exact text to return the two hits.
    h.pixabay->setHits(QStringLiteral("query 1"), {{21}, {22}});
    h.replyDraft(deckJson(3, QStringLiteral("Harvest"), {1}));
    QSignalSpy changed(h.model.get(), &AskQIVPanelModel::changed);
    h.model->prompt = QStringLiteral("Harvest slides");
    h.model->make();
    QVERIFY(h.model->busy && !h.model->revising);
    QVERIFY(h.waitIdle());
    QVERIFY(h.model->error.isEmpty());
    QVERIFY(h.model->draft);
    QCOMPARE(h.model->draft->slides.size(), 3);
    QVERIFY(h.model->aiAssisted);
    QVERIFY(h.model->hasSelection);
    QCOMPARE(h.model->selectedIndex, 0);
    QVERIFY(h.model->offersLibrarySave() && !h.model->offersSongSave());
    // The candidates are searched and their previews fetched, once each.
    QVERIFY(QTest::qWaitFor([&] { return h.model->previews.size() == 2; }, 5000));
    // Candidates are filed under the query text and previews under the candidate's id. One query
    // with two hits therefore gives one list of two candidates and two previews.
    QCOMPARE(h.model->candidates.value(QStringLiteral("query 1")).size(), 2);
    QVERIFY(h.model->pendingPreviews.isEmpty());
    // A lower bound, so that additional signals while pictures arrive do not fail the test.
    QVERIFY(changed.size() >= 3);

    // A later draft keeps the selected index, cut to its last slide.
    h.model->selectedIndex = 2;
    // The prompt is still in the model, so a second make() needs only a new reply.
    h.replyDraft(deckJson(2));
    h.model->make();
    QVERIFY(h.waitIdle());
    QCOMPARE(h.model->draft->slides.size(), 2);
    // Index 2 lies past the end of a deck of two, so it becomes 2 - 1 = 1.
    QCOMPARE(h.model->selectedIndex, 1);
}

void TstAskQIVPanelModel::failureKeepsTheDraft()
{
    AssistantHarness h;
    h.model->mode = Mode::Song;
    h.model->pastedText = QStringLiteral("Wake up\nand sing");
    // Lyrics give a draft without a request, which leaves the failing reply below as the answer to
    // the first message sent.
    h.model->lyricsToSlides();
    // A copy, so it still holds the old slides if the model's own draft is replaced or cleared.
    const std::optional<Draft> before = h.model->draft;
    QVERIFY(before);
    h.reply(FakeResponse::json(R"({"type":"error","error":{"type":"overloaded_error","message":"busy"}})", 529));
    h.model->prompt = QStringLiteral("Make a song");
    h.model->make();
    QVERIFY(h.waitIdle(30000));
    QVERIFY(!h.model->error.isEmpty());
    QCOMPARE(h.model->draft->slides, before->slides);
    // The failed run was a plain make(), and neither of the flags for the other two kinds of run
    // may be left set.
    QVERIFY(!h.model->revising && !h.model->redoing);
}

// The reply is held back for 300 ms so that cancel() falls between request and answer. The 600 ms
// wait then runs past the moment the answer would land, and neither a draft nor an error may
// appear.
void TstAskQIVPanelModel::cancelMakesLateOutcomesStale()
{
    AssistantHarness h;
    FakeResponse late = qiv::test::draftReply(deckJson(4));
    late.delayMs = 300;
    h.reply(late);
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    // Without this wait, cancel() could run before anything was sent, and no late answer would
    // exist to be ignored.
    QVERIFY(h.fake().waitForRequests(1));
    h.model->cancel();
    QVERIFY(!h.model->busy);
    QTest::qWait(600);
    QVERIFY(!h.model->draft);
    QVERIFY(h.model->error.isEmpty());
}

void TstAskQIVPanelModel::changeRevisesTheDraft()
{
    AssistantHarness h;
    h.replyDraft(deckJson(2, QStringLiteral("First")));
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    QVERIFY(h.waitIdle());
    // A draft alone does not open this gate; the change box needs words too.
    QVERIFY(!h.model->canChange());
    h.model->changeText = QStringLiteral(" make it bolder ");
    QVERIFY(h.model->canChange());
    h.replyDraft(deckJson(3, QStringLiteral("Bolder")));
    h.model->change();
    // busy is set for every kind of run, while revising tells a change from a make(), which leaves
    // it false.
    QVERIFY(h.model->busy && h.model->revising);
    QVERIFY(h.waitIdle());
    QCOMPARE(h.model->draft->title, std::optional<QString>(QStringLiteral("Bolder")));
    // The box is emptied once the change has succeeded, so the same words are not sent again by
    // accident.
    QVERIFY(h.model->changeText.isEmpty());
    // last() picks the request of the change, since the first one recorded belongs to make().
    const QString body = userText(h.messageRequests().last());
    QVERIFY(body.contains(QLatin1String("make it bolder")));
    QVERIFY(body.contains(QLatin1String("First"))); // the current draft goes along
}

// The slide at index 1 is replaced by at most two slides from the reply. Three are offered here,
// so "New C" is dropped and the deck grows from 3 to 3 - 1 + 2 = 4 slides.
void TstAskQIVPanelModel::redoSplicesTwoSlides()
{
    AssistantHarness h;
    h.replyDraft(deckJson(3));
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    QVERIFY(h.waitIdle());
    h.model->selectedIndex = 1;
    h.model->redoText = QStringLiteral("shorter");
    QVERIFY(h.model->canRedoSlide());
    h.replyDraft(R"({"kind":"deck","title":"Harvest","art":"photo","slides":[
        {"layout":"title","title":"New A"},{"layout":"title","title":"New B"},{"layout":"title","title":"New C"}]})");
    h.model->redoSlide();
    // While the run lasts, redoing holds the index of the slide being replaced; it is empty again
    // afterwards.
    QCOMPARE(h.model->redoing, std::optional<int>(1));
    QVERIFY(h.waitIdle());
    QStringList titles;
    for (const Draft::Slide &slide : h.model->draft->slides)
        titles << slide.title.value_or(QString());
    QCOMPARE(titles, (QStringList{"Point 1", "New A", "New B", "Point 3"}));
    // The selection stays at index 1, which is now the first of the new slides.
    QCOMPARE(h.model->selectedIndex, 1);
    QVERIFY(h.model->hasSelection && !h.model->redoing);
    QVERIFY(h.model->redoText.isEmpty());
    const QString body = userText(h.messageRequests().last());
    QVERIFY(body.contains(QStringLiteral("This is slide 2 of 3 of \\u201cHarvest\\u201d"))
            || body.contains(QStringLiteral("This is slide 2 of 3 of “Harvest”")));
    QVERIFY(body.contains(QLatin1String("The operator asks: shorter")));
}

void TstAskQIVPanelModel::redoRequestTexts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ask");
    QTest::addColumn<QString>("text");
    const QString rest = QStringLiteral(". Give a fresh version of this one slide only: return just it (two slides only "
                                        "if it must split), in the same language, and keep the theme as it is.");
    QTest::newRow("titled") << "Harvest" << "" << QStringLiteral("This is slide 3 of 7 of “Harvest”") + rest;
    QTest::newRow("untitled, with an ask") << "" << "more joy"
                                           << QStringLiteral("This is slide 3 of 7") + rest
                    + QStringLiteral("\nThe operator asks: more joy");
}

void TstAskQIVPanelModel::redoRequestTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, ask);
    QFETCH(QString, text);
    // The first argument is an index, so 2 of 7 reads "slide 3 of 7". An empty title drops the
    // quoted deck name, and an empty ask drops the whole last line.
    QCOMPARE(AskQIVPanelModel::redoRequestText(2, 7, title, ask), text);
}

void TstAskQIVPanelModel::discardKeepsTheInputs()
{
    AssistantHarness h;
    h.replyDraft(deckJson(2));
    AskQIVPanelModel &m = *h.model;
    m.prompt = QStringLiteral("Slides");
    m.pastedText = QStringLiteral("notes");
    m.make();
    QVERIFY(h.waitIdle());
    // These are filled in after the draft has arrived, so that startOver() has something to clear.
    m.changeText = QStringLiteral("c");
    m.redoText = QStringLiteral("r");
    m.error = QStringLiteral("old error");
    // Clears what belongs to the draft, including its picks, candidates and follow-up texts. The
    // prompt and the pasted text stay, so the user can make another draft from the same words.
    m.startOver();
    QVERIFY(!m.draft && !m.hasSelection && !m.aiAssisted);
    QVERIFY(m.changeText.isEmpty() && m.redoText.isEmpty() && m.error.isEmpty());
    QVERIFY(m.picks.isEmpty() && m.candidates.isEmpty());
    QCOMPARE(m.prompt, QStringLiteral("Slides"));
    QCOMPARE(m.pastedText, QStringLiteral("notes"));
}

void TstAskQIVPanelModel::addedFiles()
{
    AssistantHarness h;
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Notes.txt"));
    QFile file(good);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("From the file");
    // Closing writes out the buffered bytes before the model opens the file by its path.
    file.close();
    AskQIVPanelModel &m = *h.model;
    m.pastedText = QStringLiteral("  my notes \n");
    QSignalSpy changed(&m, &AskQIVPanelModel::changed);
    m.addFile(good);
    // The text already in the box is trimmed, then one blank line parts it from the new words. The
    // notice names the file without its folder.
    QCOMPARE(m.pastedText, QStringLiteral("my notes\n\nFrom the file"));
    QCOMPARE(m.fileNotice, QStringLiteral("Added the words of Notes.txt."));
    QCOMPARE(changed.size(), 1);

    const QString before = m.pastedText;
    m.addFile(dir.filePath(QStringLiteral("gone.txt")));
    QCOMPARE(m.fileNotice, QStringLiteral("QIV couldn't open gone.txt."));
    // This file does not exist either, yet the notice speaks of its type: the suffix is judged
    // before the file is opened.
    m.addFile(dir.filePath(QStringLiteral("x.rtf")));
    QCOMPARE(m.fileNotice, QStringLiteral("QIV can't read x.rtf. Try a PowerPoint, Word, PDF or text file."));
    // A replaced reader reports a cut text without needing a long PDF, so the path below does not
    // have to exist.
    m.readFile = [](const QString &) { return askqivinputs::Reading{QStringLiteral("long"), true}; };
    m.pastedText.clear();
    m.addFile(QStringLiteral("/x/Big.pdf"));
    QCOMPARE(m.fileNotice, QStringLiteral("Added the first part of Big.pdf (it's long)."));
    QCOMPARE(m.pastedText, QStringLiteral("long"));
    Q_UNUSED(before);
}

void TstAskQIVPanelModel::lyricsWithoutTheModel()
{
    AssistantHarness h;
    AskQIVPanelModel &m = *h.model;
    m.mode = Mode::Song;
    m.pastedText = QStringLiteral("\n\n");
    m.lyricsToSlides(); // blank: refused by its gate
    // A call refused by the gate is silent: it leaves no error behind.
    QVERIFY(m.error.isEmpty());
    // A section label is enough to open the gate but holds no words to sing, so the call runs and
    // reports an error.
    m.pastedText = QStringLiteral("[Chorus]");
    m.lyricsToSlides();
    QCOMPARE(m.error, QStringLiteral("There are no lyrics in the box to make slides from."));
    // The prompt sets the lines for each slide. Two slides fit a and b on one and c on the next,
    // with "Morning Light" taking no slide of its own.
    m.prompt = QStringLiteral("2 lines a slide");
    m.pastedText = QStringLiteral("Morning Light\n\na\nb\nc");
    m.lyricsToSlides();
    // A run that succeeds also clears the error left by the one before.
    QVERIFY(m.error.isEmpty());
    QCOMPARE(m.draft->slides.size(), 2);
    QVERIFY(m.offersSongSave() && !m.offersLibrarySave());
    QCOMPARE(h.messageRequests().size(), 0);
}

void TstAskQIVPanelModel::layoutChangeSearchesNewPicture()
{
    AssistantHarness h;
    h.pixabay->setHits(QStringLiteral("Point 1"), {{31}});
    h.replyDraft(deckJson(2));
    h.model->prompt = QStringLiteral("Slides");
    h.model->make();
    QVERIFY(h.waitIdle());
    QVERIFY(h.model->candidates.isEmpty());
    QCOMPARE(h.model->layoutChoices().size(), 11);
    // A layout with a picture needs a query, and the slide has none yet, so its title "Point 1" is
    // used. Layout and query change at once; the search answers later and has to be waited for.
    h.model->setSlideLayout(int(Layout::ImageLeft));
    QCOMPARE(h.model->draft->slides.first().layout, Layout::ImageLeft);
    QCOMPARE(h.model->draft->slides.first().imageQuery, std::optional<QString>(QStringLiteral("Point 1")));
    QVERIFY(QTest::qWaitFor([&] { return h.model->candidates.contains(QStringLiteral("Point 1")); }, 5000));
    h.model->setSlideLayout(int(Layout::Bible)); // no choice: nothing changes
    QCOMPARE(h.model->draft->slides.first().layout, Layout::ImageLeft);
}

void TstAskQIVPanelModel::picksShowInThePreview()
{
    AssistantHarness h;
    h.pixabay->setHits(QStringLiteral("query 0"), {{41}, {42}});
    h.pixabay->setHits(QStringLiteral("wheat field"), {{43}});
    h.replyDraft(deckJson(2, QStringLiteral("Harvest"), {0}, qiv::test::pictureThemeJson()));
    AskQIVPanelModel &m = *h.model;
    m.prompt = QStringLiteral("Slides");
    m.themeChoice = 1;
    m.make();
    QVERIFY(h.waitIdle());
    QVERIFY(m.wantsNewTheme());
    QCOMPARE(m.themePictureKey(), std::optional<QString>(QStringLiteral("wheat field")));
    // Two previews for "query 0" and one for the theme's "wheat field" make three.
    QVERIFY(QTest::qWaitFor([&] { return m.previews.size() == 3; }, 5000));

    // Without a pick no picture shows and the theme background stays solid.
    QVERIFY(m.previewPieces().first().first().fields.value(QStringLiteral("image")).isEmpty());
    // A copy taken before any pick, so its empty background path can still be checked after the
    // picks are made.
    const Theme solid = *m.previewTheme();
    QCOMPARE(solid.id, QStringLiteral("askqiv-preview"));

    // The second candidate is picked, so a preview that merely showed the first one would fail.
    const ImageCandidate picture = m.candidates.value(QStringLiteral("query 0")).at(1);
    m.setPick(picture, QStringLiteral("query 0"));
    // The theme's background uses the same pick store as the slides; only the query text tells
    // them apart.
    m.setPick(m.candidates.value(QStringLiteral("wheat field")).first(), QStringLiteral("wheat field"));
    QCOMPARE(m.pickFor(QStringLiteral("query 0")), picture);
    QCOMPARE(m.previewPieces().first().first().fields.value(QStringLiteral("image")), m.previews.value(picture.id));
    QVERIFY(solid.backgroundImagePath.isEmpty());
    QCOMPARE(m.previewTheme()->backgroundImagePath,
             m.previews.value(m.candidates.value(QStringLiteral("wheat field")).first().id));

    // With the current theme the draft's own look is not used.
    m.themeChoice = 0;
    QVERIFY(!m.wantsNewTheme());
    QVERIFY(!m.themePictureKey());
    QVERIFY(!m.previewTheme());
    m.setPick(std::nullopt, QStringLiteral("query 0"));
    // Passing nullopt removes the pick, and a query without one yields a default-constructed
    // candidate.
    QCOMPARE(m.pickFor(QStringLiteral("query 0")), ImageCandidate());
}

// A single reference needs no label. From the second on, the book is left out when it is the same
// as before. The number in "1 John" belongs to the book, so "1 John 1:4" shortens to "1:4".
void TstAskQIVPanelModel::piecesLabels_data()
{
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QString>("label");
    QTest::newRow("one") << QStringList{"John 3:16"} << "";
    QTest::newRow("same chapter") << QStringList{"John 3:16", "John 3:17-18"} << "John 3:16 · 3:17-18";
    QTest::newRow("other book") << QStringList{"John 3:16", "Acts 1:8"} << "John 3:16 · Acts 1:8";
    QTest::newRow("numbered book") << QStringList{"1 John 1:1-3", "1 John 1:4"} << "1 John 1:1-3 · 1:4";
}

void TstAskQIVPanelModel::piecesLabels()
{
    QFETCH(QStringList, references);
    QFETCH(QString, label);
    QList<Slide> piece;
    for (const QString &reference : references) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = reference;
        piece.append(slide);
    }
    piece.append(Slide()); // text slides do not count
    QCOMPARE(AskQIVPanelModel::piecesLabel(piece), label);
}

// The generated main() creates the application object that timers and network replies need. The
// moc file must follow because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstAskQIVPanelModel)
#include "tst_askqivpanelmodel.moc"
