// Decks filed as presentations, and media going live: media cues reused or appended,
// decks presented through their presentation, the background layer, and the audio and
// lower-third cues of library items.

#include "engine/revozoruvengine.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/signallog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
namespace decks = qiv::test::decks;

namespace {

// Runs a whole engine through `EngineFixture` and checks what importing and presenting leave
// behind in the library, the running order, the live cue and the background layer. The tests build
// a fresh fixture each, so the counts of songs and cues start from nothing and no test depends on
// another. Decks that must really be read are written into a temporary folder first, while the
// `/m/` and `/p/` paths only serve as names to compare. Signals are recorded by spies or logs set
// up just before the step under test, because those hold only what is sent after they exist.
MediaAsset asset(const QString &id, MediaAssetKind kind, const QString &url)
{
    MediaAsset a;
    a.id = id;
    a.kind = kind;
    a.url = url;
    // The name is the last part of the path, so `/m/Walk.mp4` becomes `Walk.mp4`; the cue titles
    // checked further down come from it.
    a.name = QFileInfo(url).fileName();
    return a;
}

} // namespace

class TestPresentMedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pdfBecomesAPresentationOfPageImages();
    void pptxWithoutConverterIsFiledAsText();
    void unconvertibleDeckFails();
    void presetIdReplacesAndAddToPlanAddsOnce();
    void presentingTheSameMediaReusesItsCue();
    void loopingOnTheSlideLayer_data();
    void loopingOnTheSlideLayer();
    void backgroundLayer();
    void slideWithWordsShowsItsOwnBackground_data();
    void slideWithWordsShowsItsOwnBackground();
    void presentingADeckFilesItOnce();
    void deckWithoutPagesThatCannotBeImportedShowsTheFile();
    void audioAndLowerThirdCues();
};

// Qt Test runs this slot before the others. The two names become part of `AppDataLocation`, from
// which the PDF test builds the folder it expects, so they have to be set before an engine is
// made.
void TestPresentMedia::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

// Follows one PDF from import to library entry to picture files. `HiddenConverters` is in scope
// and the pages still come out as images, whereas the same setting leaves a `.pptx` with its text
// only.
void TestPresentMedia::pdfBecomesAPresentationOfPageImages()
{
    EngineFixture f;
    decks::HiddenConverters none;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Easter Talk.pdf"));
    // The last page is upright and the others are wide, so the three slides expected below also
    // cover a deck of mixed page sizes.
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540), QSizeF(960, 540), QSizeF(612, 792)}));
    QSignalSpy filed(f.engine(), &RevozoruvEngine::deckFiledInLibrary);

    const DeckImportResult result = f->importPresentationDeck(pdf, false, QString(), true);
    QCOMPARE(result.outcome, DeckImportOutcome::pageImages);
    QCOMPARE(result.title, QStringLiteral("Easter Talk"));
    QCOMPARE(result.slideCount, 3);
    QVERIFY(result.id.startsWith(QLatin1String("lib-")));
    // Four characters of `lib-` and eight after it. The folder check below drops the prefix with
    // `mid(4)`, so `lib-1a2b3c4d` would keep its pages in `ImportedDecks/1a2b3c4d`.
    QCOMPARE(result.id.size(), 12);
    QCOMPARE(filed.size(), 1);
    // The second signal argument is the outcome as a number: 0 here for page images, 2 in
    // `unconvertibleDeckFails`.
    QCOMPARE(filed.first().at(1).toInt(), 0);

    const LibraryEntry *entry = f->songLibrary().find(result.id);
    // A failed `QVERIFY` leaves the test function at once, so the lines below do not follow a null
    // pointer.
    QVERIFY(entry);
    QCOMPARE(entry->kind, CueKind::presentation);
    QCOMPARE(entry->slides.size(), 3);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/ImportedDecks/") + result.id.mid(4);
    for (const Slide &slide : entry->slides) {
        QCOMPARE(slide.kind, SlideKind::image);
        QCOMPARE(slide.fit, ScalingMode::fit);
        QVERIFY(slide.source.startsWith(folder + QStringLiteral("/page-")));
        // The slides hold paths and not pictures, so an entry is only of use while its files stay
        // in that folder.
        QVERIFY(QFile::exists(slide.source));
    }
    // The second argument of the import was false, so the deck is filed in the library and the
    // running order is left alone.
    QVERIFY(f->runningOrder().cues().isEmpty());
    f.reopen();
    // Looked up again by id, since `entry` was taken before the reopen and should not be used
    // after it.
    QVERIFY(f->songLibrary().find(result.id));
}

void TestPresentMedia::pptxWithoutConverterIsFiledAsText()
{
    EngineFixture f;
    decks::HiddenConverters none;
    QTemporaryDir dir;
    const QString pptx = dir.filePath(QStringLiteral("Notices.pptx"));
    // The first slide has one line and a note; the second has no words and its flag set. They come
    // back as a text slide and an image slide, so the kind is chosen slide by slide even when the
    // outcome is `textOnly`.
    QVERIFY(decks::makePptx(
            pptx,
            {{{QStringLiteral("Welcome")}, false, QStringLiteral("Smile")}, {{}, true, QString()}},
            {1, 2}));
    // The package is read while the caller keeps handling its timers.
    int ticks = 0;
    QTimer ticker;
    // A timer with interval 0 fires whenever an event loop gets round to it. Between `start()` and
    // `stop()` only the import can run one, so a count above zero shows that events are handled
    // inside the call. Other slots can therefore run before `importPresentationDeck` returns.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start();
    const DeckImportResult result = f->importPresentationDeck(pptx, false, QString(), false);
    ticker.stop();
    QVERIFY(ticks > 0);
    QCOMPARE(result.outcome, DeckImportOutcome::textOnly);
    QCOMPARE(result.slideCount, 2);
    const LibraryEntry *entry = f->songLibrary().find(result.id);
    QCOMPARE(entry->slides.at(0).kind, SlideKind::text);
    QCOMPARE(entry->slides.at(0).lines, QStringList{QStringLiteral("Welcome")});
    QCOMPARE(entry->slides.at(0).notes, QStringLiteral("Smile"));
    QCOMPARE(entry->slides.at(1).kind, SlideKind::image);
}

// A deck that nothing can read must leave no trace: no id, no library entry and, although the
// second argument asks for a cue, no cue either.
void TestPresentMedia::unconvertibleDeckFails()
{
    EngineFixture f;
    decks::HiddenConverters none;
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("Keynote.key"));
    QFile file(key);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keynote");
    // Closed before the import so that the bytes are on disk and not still in the buffer.
    file.close();
    QSignalSpy filed(f.engine(), &RevozoruvEngine::deckFiledInLibrary);
    const DeckImportResult result = f->importPresentationDeck(key, true, QString(), true);
    QCOMPARE(result.outcome, DeckImportOutcome::failed);
    QVERIFY(result.id.isEmpty());
    QVERIFY(result.error.isEmpty()); // no converter was even tried
    QVERIFY(f->songLibrary().songs().isEmpty());
    QVERIFY(f->runningOrder().cues().isEmpty());
    // The signal is sent on failure too, so a receiver has to look at its second argument before
    // it counts on an entry being there.
    QCOMPARE(filed.size(), 1);
    QCOMPARE(filed.first().at(1).toInt(), 2);
}

// Without a preset id each import of the same file makes a new entry; with one, the entry under
// that id is replaced. Two free imports and two under `deck-1` therefore leave three entries, not
// four, and the two calls that ask for a cue leave one.
void TestPresentMedia::presetIdReplacesAndAddToPlanAddsOnce()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Deck.pdf"));
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540)}));
    const QString first = f->importPresentationDeck(pdf, false, QString(), false).id;
    const QString second = f->importPresentationDeck(pdf, false, QString(), false).id;
    QVERIFY(first != second);

    QCOMPARE(f->importPresentationDeck(pdf, true, QStringLiteral("deck-1"), false).id,
             QStringLiteral("deck-1"));
    QCOMPARE(f->songLibrary().find(QStringLiteral("deck-1"))->rev, 1);
    // The file is rewritten with two pages under the same path, so the page count tells the old
    // contents from the new.
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540), QSizeF(960, 540)}));
    f->importPresentationDeck(pdf, true, QStringLiteral("deck-1"), false);
    QCOMPARE(f->songLibrary().find(QStringLiteral("deck-1"))->rev, 2);
    QCOMPARE(f->songLibrary().songs().size(), 3);
    QCOMPARE(f->runningOrder().cues().size(), 1);
    QCOMPARE(f->runningOrder().cues().first().slides.size(), 2); // the cue follows the replaced entry
}

// The song takes index 0 and the video index 1, so a reused cue shows in two ways: the list stays
// at two and the live index returns to 1.
void TestPresentMedia::presentingTheSameMediaReusesItsCue()
{
    EngineFixture f;
    f->mediaModel().addRecord(asset("v", MediaAssetKind::video, "/m/Walk.mp4"));
    f->runningOrder().append(test::textCue(QStringLiteral("Song"), 2, CueKind::song));
    f->presentMediaAsset(QStringLiteral("v"));
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->live().cueIndex(), 1);
    // Taken as a copy, since the calls below can add to the list and a reference into it might not
    // survive that.
    const Cue media = f->runningOrder().cues().at(1);
    QCOMPARE(media.kind, CueKind::media);
    QCOMPARE(media.title, QStringLiteral("Walk.mp4"));
    QCOMPARE(media.slides.size(), 1);
    QCOMPARE(media.slides.first().kind, SlideKind::video);
    QCOMPARE(media.slides.first().fit, ScalingMode::fill);

    // Going back to the song first makes the next two calls find the media cue again, rather than
    // merely leave it live.
    f->live().goLive(0);
    f->presentMediaAsset(QStringLiteral("v"));
    // The same file given by path instead of by asset id lands on the same cue, so the match rests
    // on the source.
    f->presentMedia(QStringLiteral("/m/Walk.mp4"), true);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->live().cueIndex(), 1);
    f->presentMedia(QStringLiteral("/m/Walk.mp4"), false); // a picture is another cue
    QCOMPARE(f->runningOrder().cues().size(), 2);
    // A path that no cue holds yet is appended and goes live as the third cue, index 2.
    f->presentMedia(QStringLiteral("/m/still.png"), false);
    QCOMPARE(f->runningOrder().cues().size(), 3);
    QCOMPARE(f->live().liveSlide().kind, SlideKind::image);
    // An id the media model does not hold is ignored, and the picture at index 2 stays live.
    f->presentMediaAsset(QStringLiteral("unknown"));
    QCOMPARE(f->live().cueIndex(), 2);
}

// As the row names tell, loop mode 0 is unset, 1 is loop and 2 is once. Left unset, a motion loops
// on the slide layer and a video does not, but both loop in the background. A mode that was set
// wins on both layers, as `motion once` shows.
void TestPresentMedia::loopingOnTheSlideLayer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loopMode");
    QTest::addColumn<bool>("slideLoops");
    QTest::addColumn<bool>("backgroundLoops");
    QTest::newRow("motion unset") << int(MediaAssetKind::motion) << 0 << true << true;
    QTest::newRow("video unset") << int(MediaAssetKind::video) << 0 << false << true;
    QTest::newRow("video loop") << int(MediaAssetKind::video) << 1 << true << true;
    QTest::newRow("motion once") << int(MediaAssetKind::motion) << 2 << false << false;
}

// One asset is used on both layers in turn, so a row can show the same unset mode giving different
// answers, as it does for `video unset`.
void TestPresentMedia::loopingOnTheSlideLayer()
{
    QFETCH(int, kind);
    QFETCH(int, loopMode);
    QFETCH(bool, slideLoops);
    QFETCH(bool, backgroundLoops);
    EngineFixture f;
    MediaAsset a = asset("a", MediaAssetKind(kind), "/m/a.mp4");
    a.loopMode = LoopMode(loopMode);
    a.scaling = ScalingMode::tile;
    // With the flag set, the tile scaling reaches the slide; an asset that leaves scaling alone is
    // presented with fill, as the cue reuse test expects.
    a.scalingChosen = true;
    f->mediaModel().addRecord(a);
    f->presentMediaAsset(QStringLiteral("a"));
    QCOMPARE(f->live().liveSlide().kind, SlideKind::video);
    QCOMPARE(f->live().liveSlide().loops, slideLoops);
    QCOMPARE(f->live().liveSlide().fit, ScalingMode::tile);
    f->mediaModel().setBackgroundAsset(QStringLiteral("a"));
    QCOMPARE(f->mediaModel().background().loops, backgroundLoops);
    QCOMPARE(f->mediaModel().background().kind, BackgroundMedia::Kind::video);
}

void TestPresentMedia::backgroundLayer()
{
    // Declared before the fixture because locals are destroyed in reverse order: the clock has to
    // outlive the engine that is given it.
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(1234, Qt::UTC));
    EngineFixture f;
    f->setClock(clock);
    f->mediaModel().addRecord(asset("p", MediaAssetKind::photo, "/m/sky.jpg"));
    f->mediaModel().addRecord(asset("d", MediaAssetKind::slides, "/m/deck.pdf"));
    SignalLog log(f.engine());
    // The log starts after the two records are added, so signals from adding them cannot slip into
    // the exact list compared below.
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    f->mediaModel().setBackgroundAsset(QStringLiteral("p"));
    f->mediaModel().setBackgroundAsset(QStringLiteral("p"));
    f->mediaModel().setBackgroundAsset(QStringLiteral("d")); // decks never go to the background
    // Three calls give one pair of signals: the repeat of `p` changes nothing and the deck is
    // refused. The order counts as well, because the lists are compared item by item.
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "backgroundMediaChanged"}));
    const BackgroundMedia &bg = f->mediaModel().background();
    QCOMPARE(bg.source, QStringLiteral("/m/sky.jpg"));
    QCOMPARE(bg.kind, BackgroundMedia::Kind::image);
    QCOMPARE(bg.scaling, ScalingMode::fill);
    QVERIFY(bg.muted);
    // The fake clock's 1234 milliseconds are stored as the time of last use, so putting an asset
    // in the background counts as using it.
    QCOMPARE(f->mediaModel().findAsset(QStringLiteral("p"))->lastUsedAt, qint64(1234));
    QCOMPARE(f->effectiveBackgroundMedia().source, bg.source);

    f->setMediaAssetScaling(QStringLiteral("p"), ScalingMode::blurFill);
    log.clear();
    // The same asset is set again, yet this time it is announced. Skipping a repeat must therefore
    // depend on more than the asset id, or a new scaling would not reach the background.
    f->mediaModel().setBackgroundAsset(QStringLiteral("p"));
    QVERIFY(log.names().contains(QStringLiteral("backgroundMediaChanged")));
    QCOMPARE(f->mediaModel().background().scaling, ScalingMode::blurFill);

    // A media slide on top hides the background from the decoder.
    f->presentMedia(QStringLiteral("/m/other.jpg"), false);
    QVERIFY(f->effectiveBackgroundMedia().source.isEmpty());

    log.clear();
    // The picture slide hid the background only from the effective result; the model still held
    // it, so the first clear has something to announce. The second finds it empty and stays
    // silent.
    f->mediaModel().clearBackground();
    f->mediaModel().clearBackground();
    QCOMPARE(log.names(), QStringList{"backgroundMediaChanged"});
    QCOMPARE(f->mediaModel().background(), BackgroundMedia());
}

void TestPresentMedia::slideWithWordsShowsItsOwnBackground_data()
{
    QTest::addColumn<int>("slideKind");
    QTest::addColumn<QString>("source");
    // An empty value here means that no background is to be shown at all; the kind is then not
    // compared.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    QTest::newRow("picture behind words") << int(SlideKind::text) << "/m/cross.png"
                                          << "/m/cross.png" << int(BackgroundMedia::Kind::image);
    // The capital extension and the `file:` form check that a video is still recognised as one and
    // that its source is passed on unchanged.
    QTest::newRow("video behind verses")
            << int(SlideKind::scripture) << "file:///m/waves.MP4"
            << "file:///m/waves.MP4" << int(BackgroundMedia::Kind::video);
    QTest::newRow("words without media") << int(SlideKind::text) << ""
                                         << "/m/sky.jpg" << int(BackgroundMedia::Kind::image);
    // The slide draws this picture itself, so the background is empty rather than showing the same
    // picture twice or `sky.jpg` behind it.
    QTest::newRow("a picture slide shows itself") << int(SlideKind::image) << "/m/cross.png"
                                                  << "" << int(BackgroundMedia::Kind::image);
}

// A text or scripture slide with media of its own shows it behind its words, in place of the
// background layer; the layer's own media comes back on the next slide.
void TestPresentMedia::slideWithWordsShowsItsOwnBackground()
{
    QFETCH(int, slideKind);
    QFETCH(QString, source);
    EngineFixture f;
    f->mediaModel().addRecord(asset("p", MediaAssetKind::photo, "/m/sky.jpg"));
    f->mediaModel().setBackgroundAsset(QStringLiteral("p"));
    Cue cue = test::textCue(QStringLiteral("Words"), 2);
    // Only the first slide is given media. The second keeps none, which is what lets `next()` at
    // the end bring the layer back.
    cue.slides[0].kind = SlideKind(slideKind);
    cue.slides[0].source = source;
    cue.slides[0].fit = ScalingMode::fit;
    f->runningOrder().append(cue);
    // The index of the cue just appended: with one cue in the list, 1 - 1 = 0. The second 0 picks
    // the slide that was changed.
    f->live().goLive(int(f->runningOrder().cues().size()) - 1, 0);
    const BackgroundMedia shown = f->effectiveBackgroundMedia();
    QTEST(shown.source, "shown");
    if (!shown.source.isEmpty())
        QTEST(int(shown.kind), "kind");
    // The slide's own fit applies only where its media is what is shown, so this holds for the
    // first two rows. In the third the layer's picture is shown, and in the fourth nothing is.
    if (!source.isEmpty() && !shown.source.isEmpty())
        QCOMPARE(shown.scaling, ScalingMode::fit);
    f->live().next();
    QCOMPARE(f->effectiveBackgroundMedia().source, QStringLiteral("/m/sky.jpg"));
}

void TestPresentMedia::presentingADeckFilesItOnce()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Sermon.pdf"));
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540), QSizeF(960, 540)}));
    f->mediaModel().addRecord(asset("deck", MediaAssetKind::slides, pdf));
    MediaAsset paged
            = asset("paged", MediaAssetKind::slides, dir.filePath(QStringLiteral("Old.key")));
    // This asset already has its page pictures, and its `.key` file is not written to the folder,
    // so the entry can only be built from these three paths.
    paged.slidePaths
            = {QStringLiteral("/p/1.png"), QStringLiteral("/p/2.png"), QStringLiteral("/p/3.png")};
    f->mediaModel().addRecord(paged);

    // The library id is worked out from the asset id and comes out the same each time. That is how
    // presenting the deck again can find the entry already filed.
    const QString id = deckLibraryId(QStringLiteral("deck"));
    QCOMPARE(id, deckLibraryId(QStringLiteral("deck")));
    QVERIFY(id != deckLibraryId(QStringLiteral("paged")));
    QCOMPARE(id.size(), 12);

    f->presentMediaAsset(QStringLiteral("deck")); // a slides asset goes through presentDeck
    QVERIFY(f->songLibrary().find(id));
    QCOMPARE(f->live().liveCue()->id, id);
    QCOMPARE(f->live().liveCue()->slides.size(), 2);
    f->presentDeck(QStringLiteral("paged"));
    f->presentDeck(QStringLiteral("deck"));
    // Three presentations of two decks leave two entries and two cues, and the third brings the
    // first deck's cue back live.
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->live().liveCue()->id, id);

    const LibraryEntry *fromPages
            = f->songLibrary().find(deckLibraryId(QStringLiteral("paged")));
    // The title is the file name without its extension, `Old.key` giving `Old`.
    QCOMPARE(fromPages->title, QStringLiteral("Old"));
    QCOMPARE(fromPages->slides.size(), 3);
    QCOMPARE(fromPages->slides.at(2).source, QStringLiteral("/p/3.png"));
    QCOMPARE(fromPages->slides.at(2).fit, ScalingMode::fit);
}

// The last resort of `presentDeck`: with no page pictures and an import that fails, nothing is
// filed and the deck's own path goes live in a media cue, as an image slide.
void TestPresentMedia::deckWithoutPagesThatCannotBeImportedShowsTheFile()
{
    EngineFixture f;
    decks::HiddenConverters none;
    f->mediaModel().addRecord(asset("k", MediaAssetKind::slides, "/m/missing.key"));
    f->presentDeck(QStringLiteral("k"));
    QVERIFY(f->songLibrary().songs().isEmpty());
    QCOMPARE(f->live().liveCue()->kind, CueKind::media);
    QCOMPARE(f->live().liveSlide().kind, SlideKind::image);
    QCOMPARE(f->live().liveSlide().source, QStringLiteral("/m/missing.key"));
}

void TestPresentMedia::audioAndLowerThirdCues()
{
    EngineFixture f;
    const MediaAsset hymn = asset("hymn", MediaAssetKind::audio, "/m/hymn.mp3");
    f->mediaModel().addRecord(hymn);
    // Adding the asset twice returns the id of the first cue, so a caller can repeat the call
    // without checking the plan.
    const QString cueId = f->addAudioCueForAsset(hymn);
    QCOMPARE(f->addAudioCueForAsset(hymn), cueId);
    QCOMPARE(f->runningOrder().cues().size(), 1);
    const Cue &cue = *f->runningOrder().find(cueId);
    QVERIFY(isAudioTrigger(cue));
    QCOMPARE(cue.title, QStringLiteral("hymn.mp3"));
    // The asset set none of these, so they are the values an audio cue starts with: a fade of 0.6
    // seconds, ducking on and no loop.
    QCOMPARE(cue.audioTrigger->fadeOutSeconds, 0.6);
    QVERIFY(cue.audioTrigger->ducksOnQuickScreen);
    QVERIFY(!cue.audioTrigger->loops);
    QSignalSpy audio(&f.engine()->live(), &LiveModel::audioCueRequested);
    // Going live is what asks for the sound; adding the cue alone is not tested to do so, as the
    // spy is made after it.
    f->live().goLive(0);
    QCOMPARE(audio.size(), 1);

    LowerThird lt;
    lt.id = QStringLiteral("lt-speaker");
    lt.title = QStringLiteral("Pastor Ann");
    f->saveLowerThird(lt); // files its own banner cue, which the operator then deletes
    // The cue made by saving has to go first, or `addLowerThirdCue` would have one to return and
    // its making of a new cue would go untested.
    f->removeCuesWhere([&](const Cue &c) { return c.lowerThirdRef == lt.id; });
    QVERIFY(!f->runningOrder().isLowerThirdInPlan(lt.id));
    QVERIFY(f->addLowerThirdCue(QStringLiteral("absent")).isEmpty());
    // An empty id must answer no even while the hymn's cue, which was given no lower third, stands
    // in the plan.
    QVERIFY(!f->runningOrder().isLowerThirdInPlan(QString()));
    const QString ltCue = f->addLowerThirdCue(lt.id);
    QCOMPARE(f->addLowerThirdCue(lt.id), ltCue);
    QVERIFY(f->runningOrder().isLowerThirdInPlan(lt.id));
    const Cue *made = f->runningOrder().find(ltCue);
    QCOMPARE(made->kind, CueKind::lowerThird);
    QCOMPARE(made->title, QStringLiteral("Pastor Ann"));
    // A lower-third cue has no slides, so code that takes a cue's first slide has to allow for an
    // empty list.
    QVERIFY(made->slides.isEmpty());
    QCOMPARE(ltCue.size(), 36);
}

QTEST_MAIN(TestPresentMedia)
#include "tst_presentmedia.moc"
