/*
 * Tests checkDraft, which takes a payload already read and a context (mode, pasted text, current
 * draft, fonts) and returns either a draft or a reason. Instead of refusing, it mostly repairs:
 * layouts are replaced, long slides split, lyrics compared with their source, and colours and
 * fonts corrected. Nearly every repair leaves a notice on the draft, so the tests compare the
 * order of notice kinds as closely as the slides. Fixtures go through the real reader first, so
 * they must satisfy its rules before the check sees them.
 */
#include "assistant/draftcheck.h"
#include "assistant/drafttext.h"

#include <QTest>

using namespace qiv::askqiv;

namespace {

// A fixture the reader refuses ends the whole run through qFatal, with the reader's message. That
// keeps a mistake in a test's JSON from passing for a result of the check.
DraftPayload payloadOf(const char *json)
{
    const PayloadReading reading = readDraftPayload(QByteArray(json));
    if (!reading.payload)
        qFatal("fixture refused: %s", qPrintable(reading.error));
    return *reading.payload;
}

// Reduces notices to their kinds, so one comparison covers both which notices appear and their
// order.
QList<int> kinds(const QList<DraftNotice> &notices)
{
    QList<int> list;
    for (const DraftNotice &notice : notices)
        list.append(notice.kind);
    return list;
}

QList<Layout> layouts(const Draft &draft)
{
    QList<Layout> list;
    for (const Draft::Slide &slide : draft.slides)
        list.append(slide.layout);
    return list;
}

// The lines carry commas and a heading on purpose: songRules sends them back with other
// punctuation and capitals, and they must still match.
const char *pastedHymn = "Verse 1\nAmazing grace, how sweet the sound\nThat saved a wretch like me\n"
                         "I once was lost but now am found\nWas blind but now I see";

} // namespace

class TstDraftCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownLayouts();
    void splits();
    void quoteToBible();
    void songRules();
    void songWithoutLyrics();
    void reviseKeepsLyricsAndPictures();
    void emptyAndCapped();
    void reasons();
    void theme();
    void warningsLast();
};

void TstDraftCheck::unknownLayouts()
{
    // The replacement depends on what the slide holds: with points it becomes Points, otherwise
    // Title. " Image_Full " counts as unknown here too, although layoutFields accepts an
    // underscore in Image_Left.
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"deck","slides":[
        {"layout":"carousel","title":"Plan","points":["a","b","c"]},
        {"layout":"Hero","body":"Welcome home"},
        {"layout":" Image_Full ","caption":"x","imageQuery":"hills"}]})"),
                                          CheckContext{});
    QVERIFY(result.draft);
    QCOMPARE(layouts(*result.draft), (QList<Layout>{Layout::Points, Layout::Title, Layout::Title}));
    // The Hero slide had only a body. Title needs a title to show, so the body text moves there.
    QCOMPARE(result.draft->slides[1].title, QStringLiteral("Welcome home"));
    QCOMPARE(kinds(result.draft->notices),
             (QList<int>{DraftNotice::UnknownLayout, DraftNotice::UnknownLayout, DraftNotice::UnknownLayout}));
    // The notice keeps the name the reply used and the layout chosen instead, the two parts
    // noticeText puts in its sentence.
    QCOMPARE(result.draft->notices[0].text, QStringLiteral("carousel"));
    QCOMPARE(result.draft->notices[0].layout, Layout::Points);
    QCOMPARE(result.draft->notices[1].layout, Layout::Title);
}

void TstDraftCheck::splits()
{
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"deck","slides":[
        {"layout":"points","title":"Nine","points":["1","2","3","4","5"," ","6","7","8","9"],"notes":"n"},
        {"layout":"stats","title":"Year","points":["1 a","2 b","3 c","4 d","5 e"]},
        {"layout":"giving","title":"Give","points":["a","b","c","d","e","f"],"caption":"Thanks"}]})"),
                                          CheckContext{});
    QVERIFY(result.draft);
    const Draft &draft = *result.draft;
    // The blank point is dropped first, leaving nine, which split 4, 4 and 1. Five stats make two
    // slides, the second with 2. Giving isn't split: its six points are cut to four.
    QCOMPARE(layouts(draft), (QList<Layout>{Layout::Points, Layout::Points, Layout::Points, Layout::Stats,
                                            Layout::Stats, Layout::Giving}));
    QCOMPARE(draft.slides[0].points.size(), 4);
    QCOMPARE(draft.slides[2].points, QStringList{"9"});
    // The title is repeated on every part so none stands without a heading, but the notes stay on
    // the first.
    QCOMPARE(draft.slides[2].title, QStringLiteral("Nine"));
    QCOMPARE(draft.slides[0].notes, QStringLiteral("n"));
    QVERIFY(!draft.slides[1].notes);
    QCOMPARE(draft.slides[4].points.size(), 2);
    QCOMPARE(draft.slides[5].points, (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(kinds(draft.notices), (QList<int>{DraftNotice::PointsSplit, DraftNotice::StatsSplit, DraftNotice::Shortened}));
    // Two points were cut from the giving slide and the count is 1, so it doesn't count the points
    // lost.
    QCOMPARE(draft.notices.last().count, 1);
}

void TstDraftCheck::quoteToBible()
{
    // An attribution that reads as a Bible reference turns the quote into a Bible slide. The
    // quoted words are dropped, so the verse text can come from the Bible and not from the reply.
    // "Pastor Ade" is no reference, and that slide stays a quote.
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"deck","slides":[
        {"layout":"quote","quote":"For God so loved","attribution":"John 3:16"},
        {"layout":"quote","quote":"Be kind","attribution":"Pastor Ade"}]})"),
                                          CheckContext{});
    QVERIFY(result.draft);
    QCOMPARE(layouts(*result.draft), (QList<Layout>{Layout::Bible, Layout::Quote}));
    QCOMPARE(result.draft->slides[0].reference, QStringLiteral("John 3:16"));
    QVERIFY(!result.draft->slides[0].quote);
    QCOMPARE(kinds(result.draft->notices), QList<int>{DraftNotice::QuoteToBible});
    QCOMPARE(result.draft->notices[0].text, QStringLiteral("John 3:16"));
}

void TstDraftCheck::songRules()
{
    // In a song, lyric lines must come from the pasted text. Case and punctuation are ignored, and
    // "Amazing grace" passes though it is just the start of a pasted line.
    CheckContext context;
    context.mode = Mode::Song;
    context.pasted = QString::fromUtf8(pastedHymn);
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"song","title":"Amazing Grace","slides":[
        {"layout":"title","title":"Amazing Grace"},
        {"layout":"lyrics","section":"Verse 1","lines":["Amazing grace how sweet the sound!","THAT SAVED A WRETCH LIKE ME",
         "I once was lost, but now am found","Was blind but now I see","Amazing grace"]},
        {"layout":"lyrics","lines":["Through many dangers, toils and snares"]},
        {"layout":"lyrics","lines":["..."]},
        {"layout":"title","title":"Second title"},
        {"layout":"announcement","title":"Coffee"}]})"),
                                          context);
    QVERIFY(result.draft);
    const Draft &draft = *result.draft;
    QCOMPARE(draft.kind, Mode::Song);
    // Six slides become three. The five matching lines split into 4 and 1, the slides left without
    // lines disappear, and the second title and the announcement don't belong in a song.
    QCOMPARE(layouts(draft), (QList<Layout>{Layout::Title, Layout::Lyrics, Layout::Lyrics}));
    QCOMPARE(draft.slides[1].lines.size(), 4);
    QCOMPARE(draft.slides[2].lines, QStringList{"Amazing grace"});
    // The section name is carried to the second part, so both show which verse they belong to.
    QCOMPARE(draft.slides[2].section, QStringLiteral("Verse 1"));
    QCOMPARE(kinds(draft.notices), (QList<int>{DraftNotice::LyricsNotPasted, DraftNotice::SongSlidesDropped}));
    // The two are the line from another verse and "...", which has no words to match.
    QCOMPARE(draft.notices[0].count, 2);
    QCOMPARE(draft.notices[1].count, 2);
}

void TstDraftCheck::songWithoutLyrics()
{
    CheckContext context;
    context.mode = Mode::Song;
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"song","slides":[]})"), context);
    // A song with no lyrics to work from is still a draft, with no slides and a notice. A deck
    // that ends up without slides is refused instead, as reasons shows.
    QVERIFY2(result.draft, qPrintable(result.reason));
    QVERIFY(result.draft->slides.isEmpty());
    QCOMPARE(kinds(result.draft->notices), QList<int>{DraftNotice::NoLyrics});

    // A deck naming lyrics with nothing to take them from.
    const CheckResult deck = checkDraft(payloadOf(R"({"kind":"deck","slides":[
        {"layout":"title","title":"Hi"},{"layout":"Lyrics","lines":["Amazing grace"]}]})"),
                                        CheckContext{});
    QVERIFY(deck.draft);
    QCOMPARE(kinds(deck.draft->notices), QList<int>{DraftNotice::NoLyrics});
}

void TstDraftCheck::reviseKeepsLyricsAndPictures()
{
    Draft current;
    current.kind = Mode::Song;
    Draft::Slide lyrics;
    lyrics.layout = Layout::Lyrics;
    // Nothing is pasted in this test, so the current draft's own lines have to serve as the source
    // for the revised lyrics.
    lyrics.lines = QStringList{QStringLiteral("Amazing grace how sweet the sound")};
    Draft::Slide picture;
    picture.layout = Layout::ImageFull;
    picture.imageQuery = QStringLiteral("hills");
    picture.picture = QStringLiteral("/p/hills.jpg");
    current.slides = {lyrics, picture};
    DraftTheme theme;
    theme.name = QStringLiteral("Kept");
    current.theme = theme;

    CheckContext context;
    context.mode = Mode::Revise;
    context.current = current;
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"revise","slides":[
        {"layout":"lyrics","lines":["amazing grace, how sweet the sound"]}]})"),
                                          context);
    QVERIFY(result.draft);
    // The reply says "revise", which tells how it was asked for; the finished draft takes its kind
    // from the current one.
    QCOMPARE(result.draft->kind, Mode::Song);
    QCOMPARE(result.draft->slides.size(), 1);
    // The reply gives no theme, so the current one carries over.
    QCOMPARE(result.draft->theme->name, QStringLiteral("Kept"));

    current.kind = Mode::Deck;
    // The context holds its own copy of the draft, so the changed kind has to be assigned again to
    // reach the check.
    context.current = current;
    const CheckResult deck = checkDraft(payloadOf(R"({"kind":"revise","slides":[
        {"layout":"image-full","imageQuery":"hills"},{"layout":"welcome","title":"Hi","imageQuery":"sea"}]})"),
                                        context);
    QVERIFY(deck.draft);
    QCOMPARE(deck.draft->slides.size(), 2);
    // The picture already found for "hills" is reused because the query is the same. "sea" has no
    // earlier picture and stays without one.
    QCOMPARE(deck.draft->slides[0].picture, QStringLiteral("/p/hills.jpg"));
    QVERIFY(!deck.draft->slides[1].picture);
}

void TstDraftCheck::emptyAndCapped()
{
    // Makes 48 slides: two with nothing to show, 45 numbered statements and a section with a title
    // of 70 letters.
    QByteArray json = R"({"kind":"deck","slides":[{"layout":"statement","title":"  "},{"layout":"image-left"},)";
    for (int i = 0; i < 45; ++i)
        json += QByteArray(R"({"layout":"statement","title":"Slide )") + QByteArray::number(i) + "\"},";
    json += QByteArray(R"({"layout":"section","title":")") + QByteArray(70, 'x') + "\"}]}";
    const CheckResult result = checkDraft(payloadOf(json.constData()), CheckContext{});
    QVERIFY(result.draft);
    QCOMPARE(result.draft->slides.size(), 40);
    // The last title proves the order of steps. Empty slides go before the cap is applied, leaving
    // Slide 0 to Slide 39; capping first would have ended at Slide 37.
    QCOMPARE(result.draft->slides.last().title, QStringLiteral("Slide 39"));
    // The overlong title sits on the last slide, beyond the cap, and Shortened still appears.
    // Texts are therefore shortened before the extra slides are cut.
    QCOMPARE(kinds(result.draft->notices),
             (QList<int>{DraftNotice::EmptySlidesDropped, DraftNotice::SlidesCapped, DraftNotice::Shortened}));
    QCOMPARE(result.draft->notices[0].count, 2);
    QCOMPARE(result.draft->notices[1].count, 40);
}

void TstDraftCheck::reasons()
{
    // The single point is blank, so the slide is empty and gets dropped. With nothing left there
    // is no draft, only a reason.
    CheckResult result = checkDraft(payloadOf(R"({"kind":"deck","slides":[{"layout":"points","points":[" "]}]})"),
                                    CheckContext{});
    QVERIFY(!result.draft);
    QCOMPARE(result.reason, QStringLiteral("the reply had no slides"));

    CheckContext themeRequest;
    themeRequest.mode = Mode::Theme;
    // The reader takes a blank name as no theme, and a theme request has nothing else to offer.
    result = checkDraft(payloadOf(R"({"kind":"theme","theme":{"name":" "},"slides":[]})"), themeRequest);
    QVERIFY(!result.draft);
    QCOMPARE(result.reason, QStringLiteral("a theme request came back with no theme"));

    // A revise of a theme draft keeps the theme it had.
    Draft current;
    current.kind = Mode::Theme;
    DraftTheme old;
    old.name = QStringLiteral("Old");
    current.theme = old;
    CheckContext revise;
    revise.mode = Mode::Revise;
    revise.current = current;
    // The same lack of a theme is accepted here, because the current draft has one to fall back
    // on.
    result = checkDraft(payloadOf(R"({"kind":"theme","slides":[]})"), revise);
    QVERIFY(result.draft);
    QCOMPARE(result.draft->theme->name, QStringLiteral("Old"));
}

void TstDraftCheck::theme()
{
    CheckContext context;
    context.mode = Mode::Theme;
    context.fonts = QStringList{QStringLiteral("Inter"), QStringLiteral("Lora")};
    // Nearly every field needs a repair: spaces in the name, a colour word, two colours too dark
    // for the background, a font outside the list and an image style without a query.
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"theme","slides":[],"theme":{
        "name":"  Harvest   Gold ","background":"navy","foreground":"#222222","accent":"#151a1e",
        "displayFont":"Papyrus","bodyFont":" lora ","backgroundStyle":"image","backgroundImageQuery":"  ",
        "decoration":"frame"}})"),
                                          context);
    QVERIFY2(result.draft, qPrintable(result.reason));
    const DraftTheme &theme = *result.draft->theme;
    QCOMPARE(theme.name, QStringLiteral("Harvest Gold"));
    // "navy" isn't a hex colour, so the background falls back to this value. It has to be settled
    // first, since the accent and text colours are measured against it.
    QCOMPARE(theme.background, QStringLiteral("#101418"));
    QCOMPARE(theme.bodyFont, QStringLiteral("Lora"));
    // A missing display font takes the body font, not the first in the list, which would be Inter.
    // " lora " matches after trimming and ignoring case, and brings no notice.
    QCOMPARE(theme.displayFont, QStringLiteral("Lora"));
    QCOMPARE(theme.backgroundStyle, BackgroundStyle::Solid);
    QVERIFY(!theme.backgroundImageQuery);
    QCOMPARE(kinds(result.draft->notices), (QList<int>{DraftNotice::ColourUnreadable, DraftNotice::ColourChanged,
                                                       DraftNotice::ColourChanged, DraftNotice::FontReplaced}));
    QCOMPARE(result.draft->notices[0].text, QStringLiteral("navy"));
    QVERIFY(result.draft->notices[1].accent);
    // The notice gives the old colour in the tidied, upper-case form, not as the reply wrote it.
    QCOMPARE(result.draft->notices[1].from, QStringLiteral("#151A1E"));
    QCOMPARE(result.draft->notices[1].to, theme.accent);
    QVERIFY(!result.draft->notices[2].accent);
    QCOMPARE(result.draft->notices[2].from, QStringLiteral("#222222"));
    const RgbF background = *parseHexColour(theme.background);
    // The accent has to reach a contrast of 3.0 and the text 4.5, so the text colour is held to
    // the stricter limit.
    QVERIFY(lowestContrast(*parseHexColour(theme.accent), {background}) >= 3.0);
    QVERIFY(lowestContrast(*parseHexColour(theme.foreground), {background}) >= 4.5);
    QCOMPARE(result.draft->notices[3].text, QStringLiteral("Papyrus"));
    QCOMPARE(result.draft->notices[3].to, QStringLiteral("Lora"));

    // With no font list both fonts become the fallback.
    DraftFixer fixer;
    DraftTheme plain;
    plain.name = QStringLiteral("Plain");
    plain.background = QStringLiteral("#000000");
    plain.foreground = QStringLiteral("#FFFFFF");
    plain.accent = QStringLiteral("#F2B33D");
    plain.displayFont = QStringLiteral("Inter");
    plain.bodyFont = QStringLiteral("Helvetica neue");
    // The body font differs from the fallback only in case, so it is respelled without a notice.
    // Inter is really replaced, which leaves one FontReplaced; the colours already stand out on
    // black and add none.
    plain = checkDraftTheme(plain, {}, QStringLiteral("Helvetica Neue"), fixer);
    QCOMPARE(plain.displayFont, QStringLiteral("Helvetica Neue"));
    QCOMPARE(plain.bodyFont, QStringLiteral("Helvetica Neue"));
    QCOMPARE(kinds(fixer.notices), QList<int>{DraftNotice::FontReplaced});
    QCOMPARE(fixer.notices[0].text, QStringLiteral("Inter"));
}

void TstDraftCheck::warningsLast()
{
    const CheckResult result = checkDraft(payloadOf(R"({"kind":"deck","slides":[{"layout":"carousel","title":"t"}],
        "warnings":["one"," ","two","three","four","five","six","seven"]})"),
                                          CheckContext{});
    QVERIFY(result.draft);
    // Eight warnings came in. The blank one is skipped and the first five of the other seven are
    // kept, after the single layout notice: 1 + 5 = 6. "six" and "seven" go without a notice.
    QCOMPARE(result.draft->notices.size(), 6);
    QCOMPARE(result.draft->notices[0].kind, int(DraftNotice::UnknownLayout));
    QCOMPARE(result.draft->notices[1].text, QStringLiteral("one"));
    QCOMPARE(result.draft->notices[5].text, QStringLiteral("five"));
    QCOMPARE(result.draft->notices[5].kind, int(DraftNotice::Warning));
}

QTEST_GUILESS_MAIN(TstDraftCheck)
#include "tst_draftcheck.moc"
