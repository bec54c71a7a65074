/*
 * Holds the slide draft's contract to exact texts and values: the JSON reader, the writer, the
 * schema, and the helpers that turn layouts, slides and notices into words. Bytes or a ready
 * QJsonValue go into a reader, which gives back either a payload or an error text. In the other
 * direction a Draft passes through toPayload and toJson, and the result is read in again.
 * Table-driven tests take their rows from the slot of the same name ending in _data. The tests
 * pass no data to one another, so each can be run alone after initTestCase.
 */
#include "assistant/draft.h"
#include "support/englishplurals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv::askqiv;

// Lets DraftNotice travel through QVariant, which is how Qt Test stores a data column and how
// QFETCH takes it out again. The macro specialises a Qt template, so it has to stay at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(qiv::askqiv::DraftNotice)

namespace {

// Text that doesn't parse, or parses to something other than an object, comes back as an empty
// object with no error. A typing slip in an expected value therefore shows up as {}, which is why
// the schema test first checks that its expectation isn't empty.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The smallest reply the reader accepts, with one slide of the given body.
QByteArray reply(const char *rest)
{
    // The argument follows a comma, so it must be one or more key/value pairs without the closing
    // brace. For example "slides":[] becomes {"kind":"deck","slides":[]}, while an empty argument
    // would leave a trailing comma and fail as bad JSON.
    return QByteArray(R"({"kind":"deck",)") + rest + "}";
}

} // namespace

// Qt Test finds tests by their slot names, so a new test must be declared under the private slots
// to run. A test and its _data partner are matched by name alone; rename both together or the rows
// are lost.
class TstDraft : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this name once, ahead of the tests. It has to come first because noticeTexts
    // compares messages containing counts word for word.
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void refusals_data();
    void refusals();
    void toolInputs_data();
    void toolInputs();
    void readingKeepsFields();
    void blankNamedTheme();
    void writerLeavesAbsentOut();
    void schemaIsTheGivenObject();
    void enumerationTexts();
    void layoutFieldsNormalise_data();
    void layoutFieldsNormalise();
    void fieldValuesAndTextLines();
    void draftHelpers();
    void noticeTexts_data();
    void noticeTexts();
};

// Each row pairs a reply with the exact error it must give. Places are written as dotted paths
// with zero-based indexes, so slides.1.points.1 is the second point of the second slide. Where a
// reply has several faults, the row also fixes which one is reported.
void TstDraft::refusals_data()
{
    // The cell type must match the column type exactly. A bare literal would be stored as a
    // QString, so each reply is wrapped in QByteArray or comes from reply().
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("array") << QByteArray("[]") << "wrong type at the top";
    QTest::newRow("not json") << QByteArray("here are your slides") << "bad value at the top";
    QTest::newRow("empty") << QByteArray() << "bad value at the top";
    // This reply also lacks kind and slides, yet the unknown keys win. They are listed in code
    // point order, not in the order written: capital Z sorts before small e, giving Zeta, extra,
    // slide.
    QTest::newRow("unknown keys before missing ones")
        << QByteArray(R"({"slide":[],"extra":1,"Zeta":0,"title":"x"})")
        << "unknown key(s) in the reply: Zeta, extra, slide";
    QTest::newRow("no kind") << QByteArray(R"({"slides":[]})") << "missing kind at the top";
    QTest::newRow("capital kind") << QByteArray(R"({"kind":"Deck","slides":[]})") << "bad value at kind";
    QTest::newRow("null kind") << QByteArray(R"({"kind":null,"slides":[]})") << "null at kind";
    QTest::newRow("numeric title") << reply(R"("title":3,"slides":[])") << "wrong type at title";
    QTest::newRow("capital art") << reply(R"("art":"Photo","slides":[])") << "bad value at art";
    // Two spaces are a bad value here, though readingKeepsFields shows that "" is accepted and
    // read as Photo. Blank and empty are not the same for this field.
    QTest::newRow("spaces art") << reply(R"("art":"  ","slides":[])") << "bad value at art";
    QTest::newRow("numeric art") << reply(R"("art":1,"slides":[])") << "wrong type at art";
    QTest::newRow("no slides") << reply(R"("title":"x")") << "missing slides at the top";
    QTest::newRow("null slides") << reply(R"("slides":null)") << "null at slides";
    QTest::newRow("slides object") << reply(R"("slides":{})") << "wrong type at slides";
    QTest::newRow("null slide") << reply(R"("slides":[null])") << "null at slides.0";
    QTest::newRow("slide text") << reply(R"("slides":["title"])") << "wrong type at slides.0";
    QTest::newRow("slide without layout") << reply(R"("slides":[{"title":"a"}])") << "missing layout at slides.0";
    QTest::newRow("slide unknown key") << reply(R"("slides":[{"layout":"title","verse":"x","image":"y"}])")
                                       << "unknown key(s) in a slide: image, verse";
    QTest::newRow("numeric layout") << reply(R"("slides":[{"layout":7}])") << "wrong type at slides.0.layout";
    QTest::newRow("number among points")
        << reply(R"("slides":[{"layout":"title"},{"layout":"points","points":["a",2]}])")
        << "wrong type at slides.1.points.1";
    // A null inside a list is refused, while a null text field on a slide, such as subtitle in
    // readingKeepsFields, counts as absent.
    QTest::newRow("null point") << reply(R"("slides":[{"layout":"points","points":[null]}])")
                                << "null at slides.0.points.0";
    QTest::newRow("lines text") << reply(R"("slides":[{"layout":"lyrics","lines":"a"}])")
                                << "wrong type at slides.0.lines";
    QTest::newRow("numeric notes") << reply(R"("slides":[{"layout":"title","notes":false}])")
                                   << "wrong type at slides.0.notes";
    QTest::newRow("theme text") << reply(R"("theme":"dark","slides":[])") << "wrong type at theme";
    QTest::newRow("theme unknown key") << reply(R"("theme":{"name":"","font":"x"},"slides":[])")
                                       << "unknown key(s) in theme: font";
    // An empty theme object is an error, not a way to say "no theme"; for that the reply gives a
    // blank name, a null, or leaves the key out.
    QTest::newRow("theme without name") << reply(R"("theme":{},"slides":[])") << "missing name at theme";
    QTest::newRow("theme null name") << reply(R"("theme":{"name":null},"slides":[])") << "null at theme.name";
    // A blank name means the theme will be dropped, but its other fields are still checked when
    // present. The next row shows the same for a wrong type.
    QTest::newRow("blank theme bad decoration")
        << reply(R"("theme":{"name":" ","decoration":"stars"},"slides":[])") << "bad value at theme.decoration";
    QTest::newRow("blank theme numeric accent") << reply(R"("theme":{"name":"","accent":1},"slides":[])")
                                                << "wrong type at theme.accent";
    // Once the name isn't blank, the theme needs its other fields too: leaving out accent is an
    // error, although {"name":""} alone is accepted.
    QTest::newRow("named theme without accent")
        << reply(R"("theme":{"name":"Dawn","background":"#000000","foreground":"#FFFFFF",
                 "displayFont":"A","bodyFont":"B","backgroundStyle":""},"slides":[])")
        << "missing accent at theme";
    QTest::newRow("named theme null accent")
        << reply(R"("theme":{"name":"Dawn","background":"#000000","foreground":"#FFFFFF","accent":null,
                 "displayFont":"A","bodyFont":"B","backgroundStyle":""},"slides":[])")
        << "null at theme.accent";
    // The colours and fonts are empty strings here, and the error still falls on the style. Empty
    // texts satisfy the reader for a named theme; judging colours is left to the later check.
    QTest::newRow("named theme bad style")
        << reply(R"("theme":{"name":"Dawn","background":"","foreground":"","accent":"",
                 "displayFont":"","bodyFont":"","backgroundStyle":"video"},"slides":[])")
        << "bad value at theme.backgroundStyle";
    QTest::newRow("numeric warning") << reply(R"("slides":[],"warnings":[3])") << "wrong type at warnings.0";
    QTest::newRow("warnings text") << reply(R"("slides":[],"warnings":"x")") << "wrong type at warnings";
}

void TstDraft::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const PayloadReading reading = readDraftPayload(text);
    // Both halves matter: a refused reply must give no payload at all, so a caller can't pick up a
    // half-read one along with the error.
    QVERIFY(!reading.payload);
    QCOMPARE(reading.error, message);
}

void TstDraft::toolInputs_data()
{
    QTest::addColumn<QJsonValue>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "null at the top";
    // A string holding JSON is not parsed a second time. The value itself must be an object, so
    // "{}" in quotes is a wrong type, and null has its own message.
    QTest::newRow("text") << QJsonValue(QStringLiteral("{}")) << "wrong type at the top";
    QTest::newRow("array") << QJsonValue(QJsonArray{}) << "wrong type at the top";
    QTest::newRow("object") << QJsonValue(json(R"({"kind":"song","slides":[]})")) << "";
}

void TstDraft::toolInputs()
{
    QFETCH(QJsonValue, input);
    QFETCH(QString, message);
    const PayloadReading reading = readDraftPayloadValue(input);
    QCOMPARE(reading.error, message);
    // The empty message in the last row stands for success, so this line checks that a payload
    // exists exactly when there is no error.
    QCOMPARE(bool(reading.payload), message.isEmpty());
}

void TstDraft::readingKeepsFields()
{
    // Mixes values the reader must keep as sent with ones it must turn into a default or into
    // nothing. The deck title keeps its spaces and "white" passes as a colour, while a slide title
    // of spaces, an empty quote and a null subtitle all become absent.
    const PayloadReading reading = readDraftPayload(R"({
        "kind": "revise", "title": "  Easter  ", "art": "", "warnings": ["", "Check the date"],
        "theme": {"name": "Dawn", "background": "#102030", "foreground": "white", "accent": "#abc",
                  "displayFont": "Lora", "bodyFont": "Inter", "backgroundStyle": "",
                  "backgroundImageQuery": "  ", "decoration": "watercolour"},
        "slides": [
            {"layout": "Points", "title": "   ", "points": ["", ""], "lines": [], "notes": " say hi ",
             "subtitle": null},
            {"layout": "bible", "reference": "John 3:16", "quote": "", "imageQuery": "cross"}
        ]})");
    // Stops the test with the reader's own message when there is no payload. The reference taken
    // below dereferences the optional, so this check has to come before it.
    QVERIFY2(reading.payload, qPrintable(reading.error));
    QVERIFY(reading.error.isEmpty());
    const DraftPayload &payload = *reading.payload;
    QCOMPARE(payload.kind, Mode::Revise);
    QCOMPARE(payload.title, QStringLiteral("  Easter  "));
    // The reply sent "" for art, which reads as Photo; the empty backgroundStyle below likewise
    // reads as Solid.
    QCOMPARE(payload.art, Art::Photo);
    // The empty warning survives reading; blank ones are dropped later by checkDraft. The extra
    // parentheses keep the preprocessor from splitting the braced list at its comma.
    QCOMPARE(payload.warnings, (QStringList{QString(), QStringLiteral("Check the date")}));
    QVERIFY(payload.theme);
    QCOMPARE(payload.theme->foreground, QStringLiteral("white"));
    QCOMPARE(payload.theme->accent, QStringLiteral("#abc"));
    QCOMPARE(payload.theme->backgroundStyle, BackgroundStyle::Solid);
    QVERIFY(!payload.theme->backgroundImageQuery);
    QCOMPARE(payload.theme->decoration, Decoration::Watercolour);
    QCOMPARE(payload.slides.size(), 2);

    // Built from defaults plus the fields that should survive, so the comparison also proves that
    // title, subtitle and the other fields are unset. The layout stays as the raw text "Points",
    // since the payload doesn't resolve layout names.
    DraftPayload::Slide first;
    first.layout = QStringLiteral("Points");
    first.points = QStringList{QString(), QString()};
    first.notes = QStringLiteral(" say hi ");
    QCOMPARE(payload.slides[0], first);

    DraftPayload::Slide second;
    second.layout = QStringLiteral("bible");
    second.reference = QStringLiteral("John 3:16");
    second.imageQuery = QStringLiteral("cross");
    QCOMPARE(payload.slides[1], second);
}

void TstDraft::blankNamedTheme()
{
    // Three ways of having no theme: a blank name, a null theme and no theme key. The last
    // fragment also shows that a null art is accepted, unlike a null kind, and in all three the
    // missing warnings read as an empty list.
    for (const char *theme : {R"("theme":{"name":""})", R"("theme":null)", R"("art":null)"}) {
        // The joined QByteArray is a temporary, but it lives until the end of this full
        // expression, so the pointer from constData stays valid while reply copies the text.
        const PayloadReading reading = readDraftPayload(reply(QByteArray(QByteArray(theme) + R"(,"slides":[])").constData()));
        QVERIFY2(reading.payload, theme);
        QVERIFY(!reading.payload->theme);
        QVERIFY(reading.payload->slides.isEmpty());
        QVERIFY(reading.payload->warnings.isEmpty());
    }
}

void TstDraft::writerLeavesAbsentOut()
{
    Draft draft;
    draft.kind = Mode::Song;
    draft.art = Art::Vector;
    Draft::Slide slide;
    slide.layout = Layout::Lyrics;
    slide.lines = QStringList{QStringLiteral("Amazing grace")};
    // The verses, the picture path and the licensed flag belong to the draft alone. They are set
    // here so the comparison below fails if toPayload starts to carry them out.
    slide.verses = QStringList{QStringLiteral("not carried")};
    slide.picture = QStringLiteral("not carried");
    slide.licensed = true;
    draft.slides.append(slide);
    Draft::Slide title;
    title.title = QStringLiteral("Welcome");
    draft.slides.append(title);
    draft.notices.append(DraftNotice{DraftNotice::Warning, 0, QStringLiteral("w")});

    // Unset fields and empty lists get no key at all: there is no title, theme or warnings at the
    // top, and no points on either slide. The second slide never had its layout set and still
    // writes "title". The Warning notice doesn't turn into a warning either.
    QCOMPARE(draft.toPayload().toJson(), json(R"({"kind":"song","art":"vector","slides":[
        {"layout":"lyrics","lines":["Amazing grace"]},{"layout":"title","title":"Welcome"}]})"));

    DraftTheme theme;
    theme.name = QStringLiteral("Dawn");
    theme.backgroundStyle = BackgroundStyle::Image;
    theme.backgroundImageQuery = QStringLiteral("sunrise");
    draft.theme = theme;
    draft.title = QStringLiteral("Hymn");
    DraftPayload payload = draft.toPayload();
    payload.warnings = QStringList{QStringLiteral("x")};
    const QJsonObject written = payload.toJson();
    QCOMPARE(written.value("title").toString(), QStringLiteral("Hymn"));
    QCOMPARE(written.value("warnings").toArray(), QJsonArray{QStringLiteral("x")});
    // Unlike slide fields, an unset theme colour or font is written as "". The reader demands
    // these keys for a named theme, so leaving them out would break the round trip below.
    QCOMPARE(written.value("theme").toObject(),
             json(R"({"name":"Dawn","background":"","foreground":"","accent":"","displayFont":"","bodyFont":"",
                      "backgroundStyle":"image","backgroundImageQuery":"sunrise","decoration":"none"})"));

    // What the writer gives, the reader takes back unchanged.
    const PayloadReading again = readDraftPayloadValue(written);
    QVERIFY2(again.payload, qPrintable(again.error));
    QCOMPARE(*again.payload, payload);
}

// The schema is repeated here in full, so a change to it has to be made in both places. Objects
// compare without regard to key order, but the lists under required and enum must match in order
// as well.
void TstDraft::schemaIsTheGivenObject()
{
    // In a raw string the backslashes reach the JSON parser untouched, so \"\" in a description
    // ends up as two quote marks. The text must not contain a closing parenthesis followed by a
    // quote, which would end the literal early.
    const QJsonObject expected = json(R"({
      "type": "object", "additionalProperties": false,
      "description": "Every field is always present: \"\" is no text, [] is no items.",
      "required": ["kind", "title", "art", "theme", "slides", "warnings"],
      "properties": {
        "kind": {"type": "string", "enum": ["deck", "song", "theme", "revise"]},
        "title": {"type": "string"},
        "art": {"type": "string", "enum": ["photo", "illustration", "vector"], "description": "Kind of stock picture."},
        "theme": {"type": "object", "additionalProperties": false,
          "description": "name \"\" keeps the current theme; then every field is \"\".",
          "required": ["name", "background", "foreground", "accent", "displayFont", "bodyFont",
                       "backgroundStyle", "backgroundImageQuery", "decoration"],
          "properties": {
            "name": {"type": "string"},
            "background": {"type": "string", "description": "#RRGGBB"},
            "foreground": {"type": "string", "description": "#RRGGBB"},
            "accent": {"type": "string", "description": "#RRGGBB"},
            "displayFont": {"type": "string", "description": "From the font list."},
            "bodyFont": {"type": "string", "description": "From the font list."},
            "backgroundStyle": {"type": "string", "enum": ["solid", "gradient", "image", ""]},
            "backgroundImageQuery": {"type": "string", "description": "For image, else \"\"."},
            "decoration": {"type": "string", "enum": ["none", "frame", "corners", "pattern", "shapes", "watercolour", ""]}}},
        "slides": {"type": "array", "items": {"type": "object", "additionalProperties": false,
          "description": "Fill only the layout's own fields; the rest \"\" or [].",
          "required": ["layout", "title", "subtitle", "points", "reference", "quote", "attribution", "body",
                       "caption", "when", "imageQuery", "section", "lines", "notes"],
          "properties": {
            "layout": {"type": "string", "enum": ["title", "points", "quote", "bible", "image-left", "image-full",
                       "announcement", "lyrics", "section", "statement", "welcome", "giving", "stats"]},
            "title": {"type": "string"}, "subtitle": {"type": "string"},
            "points": {"type": "array", "items": {"type": "string"}},
            "reference": {"type": "string", "description": "A Bible reference only, never verse text."},
            "quote": {"type": "string"}, "attribution": {"type": "string"}, "body": {"type": "string"},
            "caption": {"type": "string"}, "when": {"type": "string"}, "imageQuery": {"type": "string"},
            "section": {"type": "string"},
            "lines": {"type": "array", "items": {"type": "string"}, "description": "Only from the pasted lyrics."},
            "notes": {"type": "string"}}}},
        "warnings": {"type": "array", "items": {"type": "string"}}}})");
    // Guards against json() turning a mistake in the text above into {}, which would otherwise
    // look like a fault in the schema.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(draftSchemaObject(), expected);
    // Compares addresses, not contents: both calls must return a reference to the same string, so
    // the text isn't built anew for each caller.
    QCOMPARE(&draftSchemaText(), &draftSchemaText());
    // Pretty-printed with one leaf property a line and two-space indentation.
    QVERIFY(draftSchemaText().contains("\n  \"properties\": {\n    \"kind\": {"));
    QCOMPARE(draftToolName(), QStringLiteral("make_slides"));
    QVERIFY(draftToolDescription().startsWith(QStringLiteral("Hand QIV the slide draft. Call this exactly once")));
}

void TstDraft::enumerationTexts()
{
    // Numbers outside the enumeration fall back to the first choice, "title" or "none", so a stray
    // cast still gives a usable name.
    QCOMPARE(layoutName(static_cast<Layout>(99)), QStringLiteral("title"));
    QCOMPARE(decorationName(static_cast<Decoration>(-1)), QStringLiteral("none"));
    QCOMPARE(draftModeName(Mode::Revise), QStringLiteral("revise"));
    QCOMPARE(layoutFromName(QStringLiteral("image-left")), Layout::ImageLeft);
    // Looking up a name is exact: capitals and a leading space both give no value. Tidying the
    // text first is up to the caller.
    QVERIFY(!layoutFromName(QStringLiteral("Image-Left")));
    QVERIFY(!artFromName(QStringLiteral(" photo")));
    QCOMPARE(allLayouts().size(), 13);
    // Going to the name and back catches a layout without a name of its own. It would fall back to
    // "title", come back as Layout::Title and fail the comparison.
    for (Layout layout : allLayouts())
        QCOMPARE(layoutFromName(layoutName(layout)), layout);
    // Checks both directions: these four layouts show a picture and the other nine must not. A new
    // layout changes the count above, the schema's enum and perhaps this list.
    const QList<Layout> pictured{Layout::ImageLeft, Layout::ImageFull, Layout::Announcement, Layout::Welcome};
    for (Layout layout : allLayouts())
        QCOMPARE(layoutShowsPicture(layout), pictured.contains(layout));
}

// layoutFields is more forgiving than layoutFromName. It trims the ends, ignores case and takes an
// underscore or a space for a hyphen, so "  image left " finds image-left. An unknown name gives
// an empty list instead of falling back to title.
void TstDraft::layoutFieldsNormalise_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("fields");
    const QStringList imageLeft{"image", "title", "body"};
    QTest::newRow("underscore") << "Image_Left" << imageLeft;
    QTest::newRow("spaces") << "  image left " << imageLeft;
    QTest::newRow("as named") << "image-left" << imageLeft;
    QTest::newRow("stats") << "Stats" << QStringList{"title", "points"};
    QTest::newRow("bible") << "bible" << QStringList{"verse", "reference"};
    QTest::newRow("unknown") << "carousel" << QStringList{};
}

void TstDraft::layoutFieldsNormalise()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, fields);
    QCOMPARE(layoutFields(layout), fields);
    QCOMPARE(layoutPlaceholders(QStringLiteral("stats")).size(), 7);
    // Index 4 is the fifth of the seven placeholders, so this fixes their order as well as their
    // spelling. The check doesn't depend on the row and simply repeats for each.
    QCOMPARE(layoutPlaceholders(QStringLiteral("stats")).at(4), QStringLiteral("{{stat2-label}}"));
}

void TstDraft::fieldValuesAndTextLines()
{
    Draft::Slide points;
    points.layout = Layout::Points;
    points.title = QStringLiteral("A");
    points.points = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    // Points has no body field, so this text must appear neither in fieldValues nor in textLines,
    // even though the slide holds it.
    points.body = QStringLiteral("not shown by points");
    const QMap<QString, QString> expected{{"points", "x\ny"}, {"title", "A"}};
    QCOMPARE(points.fieldValues(), expected);
    // QMap sorts by key, so "points" comes before "title" whatever order the fields were inserted
    // in.
    QCOMPARE(points.fieldValues().firstKey(), QStringLiteral("points"));
    QVERIFY(points.textLines().contains(QStringLiteral("A")));
    QVERIFY(!points.textLines().join(QLatin1Char(' ')).contains(QStringLiteral("not shown")));

    Draft::Slide bible;
    bible.layout = Layout::Bible;
    bible.reference = QStringLiteral("John 3:16");
    // With no verses the reference stands in as the slide's text; once verses are set, textLines
    // returns them alone. The "verse" field joins them with a space, not a line break.
    QCOMPARE(bible.textLines(), QStringList{QStringLiteral("John 3:16")});
    bible.verses = QStringList{QStringLiteral("For God"), QStringLiteral("so loved")};
    QCOMPARE(bible.textLines(), bible.verses);
    QCOMPARE(bible.fieldValues().value("verse"), QStringLiteral("For God so loved"));
    bible.reference.reset();
    bible.verses.clear();
    QVERIFY(bible.textLines().isEmpty());

    Draft::Slide lyrics;
    lyrics.layout = Layout::Lyrics;
    lyrics.lines = QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // The two views treat an empty line differently: textLines drops it, while the "lyrics" field
    // keeps it as a blank line between a and b.
    QCOMPARE(lyrics.textLines(), (QStringList{"a", "b"}));
    QCOMPARE(lyrics.fieldValues().value("lyrics"), QStringLiteral("a\n\nb"));

    Draft::Slide welcome;
    welcome.layout = Layout::Welcome;
    welcome.picture = QStringLiteral("/pictures/door.jpg");
    welcome.points = QStringList{QString()};
    // A list holding one empty point yields no points entry at all, and the picture path is filed
    // under "image". Unset fields have no key, so the map has this one entry.
    QCOMPARE(welcome.fieldValues(), (QMap<QString, QString>{{"image", "/pictures/door.jpg"}}));
}

void TstDraft::draftHelpers()
{
    Draft draft;
    Draft::Slide a;
    a.layout = Layout::Lyrics;
    a.lines = QStringList{QStringLiteral("one"), QString()};
    a.imageQuery = QStringLiteral("hills");
    Draft::Slide b;
    b.layout = Layout::ImageFull;
    b.imageQuery = QStringLiteral("Hills");
    // The copy takes over the query "hills" as well, so two slides ask for the same picture; the
    // middle one differs by its capital H.
    Draft::Slide c = a;
    c.lines = QStringList{QStringLiteral("two")};
    draft.slides = {a, b, c};
    QCOMPARE(draft.lyricLines(), (QStringList{"one", "", "two"}));

    // Sets the path on every slide whose query matches exactly, so the first and third get it and
    // "Hills" doesn't. Layout plays no part: both matches are lyrics slides, which don't show a
    // picture.
    draft.setPicture(QStringLiteral("p.jpg"), QStringLiteral("hills"));
    QCOMPARE(draft.slides[0].picture, QStringLiteral("p.jpg"));
    QVERIFY(!draft.slides[1].picture);
    QCOMPARE(draft.slides[2].picture, QStringLiteral("p.jpg"));

    Draft::Slide changed = draft.slides[0];
    QCOMPARE(changed, draft.slides[0]);
    // Assigning a null QString still gives the optional a value, so notes is now present but
    // empty.
    changed.notes = QString();
    QVERIFY(!(changed == draft.slides[0])); // an empty text differs from none
}

void TstDraft::noticeTexts_data()
{
    QTest::addColumn<DraftNotice>("notice");
    QTest::addColumn<QString>("text");
    // Fills the aggregate by position, so the parameters follow the member order of DraftNotice.
    // The kind is a plain int, which lets the last row pass a number that has no notice of its
    // own.
    auto make = [](int kind, int count = 0, QString text = {}, QString from = {}, QString to = {},
                   Layout layout = Layout::Title, bool accent = false) {
        return DraftNotice{kind, count, text, from, to, layout, accent};
    };
    QTest::newRow("unknown layout, points")
        << make(DraftNotice::UnknownLayout, 0, "carousel", {}, {}, Layout::Points)
        << QString::fromUtf8("A slide asked for a layout QIV doesn't have (“carousel”), so it uses Points.");
    QTest::newRow("unknown layout, title")
        << make(DraftNotice::UnknownLayout, 0, "carousel")
        << QString::fromUtf8("A slide asked for a layout QIV doesn't have (“carousel”), so it uses Title.");
    // The accent flag picks between two sentences for the same kind: "hard to see" for the accent
    // colour here, "hard to read" for the text colour in the next row.
    QTest::newRow("accent changed") << make(DraftNotice::ColourChanged, 0, {}, "#111111", "#FFFFFF", Layout::Title, true)
                                    << "The accent colour was hard to see on the background, so QIV changed it "
                                       "from #111111 to #FFFFFF.";
    QTest::newRow("text colour changed")
        << make(DraftNotice::ColourChanged, 0, {}, "#111111", "#FFFFFF")
        << "The text colour was hard to read on the background, so QIV changed it from #111111 to #FFFFFF.";
    QTest::newRow("font") << make(DraftNotice::FontReplaced, 0, "Comic", {}, "Inter")
                          << QString::fromUtf8("The font “Comic” isn't on this PC, so QIV used Inter.");
    QTest::newRow("capped") << make(DraftNotice::SlidesCapped, 40) << "Only the first 40 slides were kept.";
    QTest::newRow("shortened") << make(DraftNotice::Shortened, 3) << "Text shortened to fit the screen: 3.";
    // The inserted text holds a placeholder of its own and must come through unchanged. Running
    // arg() again over the finished sentence would replace that %1.
    QTest::newRow("percent in text") << make(DraftNotice::VerseNotFound, 0, "%1 Hezekiah 1")
                                     << "QIV couldn't find %1 Hezekiah 1 in your Bible. The slide shows the "
                                        "reference only.";
    QTest::newRow("warning") << make(DraftNotice::Warning, 0, "Check the date") << "Check the date";
    // A kind with no sentence returns its text as it stands, so a message is never lost.
    QTest::newRow("outside the table") << make(42, 0, "as is") << "as is";
}

void TstDraft::noticeTexts()
{
    QFETCH(DraftNotice, notice);
    QFETCH(QString, text);
    QCOMPARE(noticeText(notice), text);
}

// Runs the tests under QCoreApplication, without a display. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstDraft)
#include "tst_draft.moc"
