// Draft layouts as the operator sees them, the layout change without the
// model, and draft slides made into plan slides.

#include "assistant/draftlayouts.h"
#include "assistant/draftslides.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace qiv;
using namespace qiv::askqiv;

// QFETCH and addColumn carry a slide from change_data() to change() through Qt's metatype system,
// which has to know the type.
Q_DECLARE_METATYPE(qiv::askqiv::Draft::Slide)

namespace {

// Anchored at both ends, so an id with a ninth digit, or with lower-case hex letters, does not
// match.
const QRegularExpression askId(QStringLiteral("^askqiv-[0-9A-F]{8}$"));

Draft::Slide slideOf(Layout layout)
{
    Draft::Slide slide;
    slide.layout = layout;
    return slide;
}

// Notes are set here on purpose: planSlides() clears them for one slide to see the empty case, and
// longPassageSplits() follows them to the first part of a split passage.
Draft::Slide bibleSlide(const QString &reference, const QStringList &verses)
{
    Draft::Slide slide = slideOf(Layout::Bible);
    slide.reference = reference;
    slide.translation = QStringLiteral("KJV");
    slide.verses = verses;
    slide.notes = QStringLiteral("Read slowly");
    return slide;
}

} // namespace

class TstDraftLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayNames();
    void choices();
    void change_data();
    void change();
    void pictureQueryFromTitle();
    void planSlides();
    void longPassageSplits();
};

void TstDraftLayouts::displayNames()
{
    QStringList names;
    for (Layout layout : allLayouts())
        names << layoutDisplayName(layout);
    // Thirteen names in the order allLayouts() gives. The values 13 and -1 below match no layout
    // and must give an empty string, not a neighbour's name.
    QCOMPARE(names, (QStringList{"Title", "Points", "Quote", "Bible", "Image Left", "Image Full", "Announcement",
                                 "Lyrics", "Section", "Statement", "Welcome", "Giving", "Stats"}));
    QCOMPARE(layoutDisplayName(Layout(13)), QString());
    QCOMPARE(layoutDisplayName(Layout(-1)), QString());
}

void TstDraftLayouts::choices()
{
    // A Bible or Lyrics slide is offered nothing at all, not even the layout it already has.
    QVERIFY(layoutChoices(slideOf(Layout::Bible)).isEmpty());
    QVERIFY(layoutChoices(slideOf(Layout::Lyrics)).isEmpty());
    const QList<Layout> choices = layoutChoices(slideOf(Layout::Quote));
    // Thirteen layouts less Bible and Lyrics leave eleven. The slide's own layout, Quote here,
    // stays in the list.
    QCOMPARE(choices.size(), 11);
    QVERIFY(choices.contains(Layout::Quote) && !choices.contains(Layout::Bible) && !choices.contains(Layout::Lyrics));
    QCOMPARE(choices.first(), Layout::Title);
    Draft::Slide lyrics = slideOf(Layout::Lyrics);
    lyrics.lines = {QStringLiteral("la")};
    // A slide with no choices comes back unchanged with its lines still in place, although Title
    // is a layout that other slides may take.
    QCOMPARE(changeSlideLayout(lyrics, Layout::Title), lyrics);
}

void TstDraftLayouts::change_data()
{
    QTest::addColumn<Draft::Slide>("slide");
    // The target layout travels as an int and change() casts it back, so Layout itself needs no
    // metatype here.
    QTest::addColumn<int>("layout");
    QTest::addColumn<Draft::Slide>("expected");

    Draft::Slide points = slideOf(Layout::Points);
    points.title = QStringLiteral("Three things");
    points.points = {QStringLiteral("Love"), QStringLiteral("Joy"), QStringLiteral("Peace")};
    // The expected slide starts as a copy of the source. The change must therefore leave the old
    // fields set: title and points stay filled next to the new quote, and nothing is lost if the
    // operator switches back.
    Draft::Slide pointsAsQuote = points;
    pointsAsQuote.layout = Layout::Quote;
    pointsAsQuote.quote = points.title;
    QTest::newRow("points to quote") << points << int(Layout::Quote) << pointsAsQuote;

    Draft::Slide quote = slideOf(Layout::Quote);
    quote.quote = QStringLiteral("Be still");
    quote.attribution = QStringLiteral("Psalm 46");
    Draft::Slide quoteAsTitle = quote;
    quoteAsTitle.layout = Layout::Title;
    // The quote becomes the title and the attribution the subtitle, while both source fields keep
    // their text.
    quoteAsTitle.title = quote.quote;
    quoteAsTitle.subtitle = quote.attribution;
    QTest::newRow("quote to title") << quote << int(Layout::Title) << quoteAsTitle;

    Draft::Slide title = slideOf(Layout::Title);
    title.title = QStringLiteral("Welcome");
    // The empty line between the two sentences must not become an empty point: this subtitle gives
    // two points, not three. The title field is already filled and stays as it is.
    title.subtitle = QStringLiteral("Coffee after\n\nKids to the hall");
    Draft::Slide titleAsPoints = title;
    titleAsPoints.layout = Layout::Points;
    titleAsPoints.points = {QStringLiteral("Coffee after"), QStringLiteral("Kids to the hall")};
    QTest::newRow("title to points") << title << int(Layout::Points) << titleAsPoints;

    Draft::Slide same = title;
    QTest::newRow("own layout") << title << int(Layout::Title) << same;
    // A layout that is not among the choices is refused by returning the slide untouched, not by
    // clearing fields.
    QTest::newRow("bible is no choice") << title << int(Layout::Bible) << title;
}

void TstDraftLayouts::change()
{
    QFETCH(Draft::Slide, slide);
    QFETCH(int, layout);
    QFETCH(Draft::Slide, expected);
    QCOMPARE(changeSlideLayout(slide, Layout(layout)), expected);
}

void TstDraftLayouts::pictureQueryFromTitle()
{
    Draft::Slide slide = slideOf(Layout::Title);
    // Seventy letters show the limit: the picture query taken from the title is cut to 60 with no
    // ellipsis added. A query already on the slide, "lake" below, wins over the title.
    slide.title = QString(70, QLatin1Char('t'));
    const Draft::Slide moved = changeSlideLayout(slide, Layout::ImageLeft);
    QCOMPARE(moved.imageQuery, std::optional<QString>(QString(60, QLatin1Char('t'))));
    slide.imageQuery = QStringLiteral("lake");
    QCOMPARE(changeSlideLayout(slide, Layout::ImageFull).imageQuery, std::optional<QString>(QStringLiteral("lake")));

    // A source fills one field only: with a title, the body becomes the points.
    Draft::Slide body = slideOf(Layout::Statement);
    body.title = QStringLiteral("Notes");
    body.body = QStringLiteral("one\n\ntwo\nthree");
    QCOMPARE(changeSlideLayout(body, Layout::Points).points, (QStringList{"one", "two", "three"}));
    body.title.reset();
    const Draft::Slide untitled = changeSlideLayout(body, Layout::Points);
    // With no title the body goes there whole, line breaks included, and is then used up, so the
    // points stay empty.
    QCOMPARE(untitled.title, body.body);
    QVERIFY(untitled.points.isEmpty());
}

void TstDraftLayouts::planSlides()
{
    Draft draft;
    Draft::Slide title = slideOf(Layout::Title);
    title.title = QStringLiteral("Hope");
    title.subtitle = QStringLiteral("Romans 8");
    Draft::Slide lyrics = slideOf(Layout::Lyrics);
    lyrics.section = QStringLiteral("Chorus");
    lyrics.lines = {QStringLiteral("Sing"), QStringLiteral("Loud")};
    // A reference without verses stands for a passage that was not found. Its notes are cleared as
    // well, so the slide holds little more than the reference.
    Draft::Slide missing = bibleSlide(QStringLiteral("Hezekiah 1:1"), {});
    missing.notes.reset();
    draft.slides = {title, bibleSlide(QStringLiteral("Romans 8:28"), {QStringLiteral("And we know...")}), lyrics,
                    missing};
    // A draft without slides gives an empty list, not one blank slide.
    QVERIFY(draftToSlides(Draft(), newAskSlideId).isEmpty());

    const QList<Slide> slides = draftToSlides(draft, newAskSlideId);
    QCOMPARE(slides.size(), 4);
    QSet<QString> ids;
    for (const Slide &slide : slides) {
        QVERIFY2(askId.match(slide.id).hasMatch(), qPrintable(slide.id));
        ids.insert(slide.id);
    }
    // Equal ids would collapse in the set, so a count of four proves that each slide got its own
    // id.
    QCOMPARE(ids.size(), 4);

    QCOMPARE(slides.at(0).kind, SlideKind::text);
    QCOMPARE(slides.at(0).layout, QStringLiteral("title"));
    // The text is held twice: as plain lines in reading order, and by field name in fields,
    // checked next.
    QCOMPARE(slides.at(0).lines, (QStringList{"Hope", "Romans 8"}));
    QCOMPARE(slides.at(0).fields.value(QStringLiteral("title")), QStringLiteral("Hope"));
    // Notes that were never set on the draft slide arrive as empty text.
    QVERIFY(slides.at(0).notes.isEmpty());

    QCOMPARE(slides.at(1).kind, SlideKind::scripture);
    QCOMPARE(slides.at(1).reference, QStringLiteral("Romans 8:28"));
    QCOMPARE(slides.at(1).translation, QStringLiteral("KJV"));
    QCOMPARE(slides.at(1).verses.size(), 1);
    QCOMPARE(slides.at(1).layout, QStringLiteral("bible"));
    QCOMPARE(slides.at(1).notes, QStringLiteral("Read slowly"));
    // The scripture slide keeps its words in verses. Its lines stay empty, unlike those of the
    // text slides.
    QVERIFY(slides.at(1).lines.isEmpty());

    QCOMPARE(slides.at(2).lines, lyrics.lines);
    QCOMPARE(slides.at(2).sectionLabel, QStringLiteral("Chorus"));
    QCOMPARE(slides.at(2).layout, QStringLiteral("lyrics"));

    // Verses that were not found: a text slide showing the reference, with no layout.
    QCOMPARE(slides.at(3).kind, SlideKind::text);
    QCOMPARE(slides.at(3).lines, QStringList{QStringLiteral("Hezekiah 1:1")});
    QCOMPARE(slides.at(3).layout, QString());
}

void TstDraftLayouts::longPassageSplits()
{
    QStringList verses;
    // Each verse is 60 characters long, trailing space included, so the passage runs to 360
    // characters, enough to need more than one slide.
    for (int i = 0; i < 6; ++i)
        verses << QStringLiteral("Verse %1 of a long passage that runs on and on for the test. ").arg(i + 1);
    int made = 0;
    // The id maker is passed in, so the test can count the calls. The counter is captured by
    // reference and goes up before use, which makes the first id "id-1".
    const QList<Slide> slides = draftSlideToSlides(bibleSlide(QStringLiteral("John 3:16-21"), verses), [&made] {
        return QStringLiteral("id-%1").arg(++made);
    });
    // No exact number is asked for, so the point where a passage splits may move without breaking
    // the test. At least two slides are needed for the notes checks below, which compare the first
    // slide with a different last one.
    QVERIFY(slides.size() >= 2);
    QCOMPARE(slides.first().id, QStringLiteral("id-1"));
    QSet<QString> ids;
    for (const Slide &slide : slides) {
        QCOMPARE(slide.kind, SlideKind::scripture);
        ids.insert(slide.id);
    }
    QCOMPARE(ids.size(), slides.size());
    // The notes belong to the passage as a whole and go on its first slide. Repeating them on
    // later parts would fail the check on the last slide.
    QCOMPARE(slides.first().notes, QStringLiteral("Read slowly"));
    QVERIFY(slides.last().notes.isEmpty());
}

// Runs with a core application and no GUI, so nothing tested here may need fonts or windows.
QTEST_GUILESS_MAIN(TstDraftLayouts)
#include "tst_draftlayouts.moc"
