/*
 * Turns slide drafts into JSON, reads JSON replies back, and works out which texts a slide shows.
 * Names pass both ways through constant tables whose positions are the enum values. A Draft goes
 * out by toPayload and then toJson, where absent values leave no key. A reply comes in through
 * readDraftPayload, which parses the bytes and hands the object to readDraftPayloadValue. The
 * readers below that throw Refused at the first fault, and that function alone catches it and
 * returns the message.
 */
#include "assistant/draft.h"

#include "render/placeholders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>

namespace qiv::askqiv {

namespace {

// The enum value is the index, so a table's order must follow its enum. A value outside the table
// gives the first name, so a Mode of 9 gives "deck" and nothing is read past the end.
template<typename E, std::size_t N>
QString nameIn(const std::array<const char *, N> &names, E value)
{
    const auto index = static_cast<int>(value);
    if (index < 0 || index >= int(N))
        return QString::fromLatin1(names[0]);
    return QString::fromLatin1(names[std::size_t(index)]);
}

// The inverse of nameIn: the position of the matching name becomes the enum value, so "theme" at
// index 2 of modeNames gives the Mode with value 2. The comparison is exact in case and spacing.
// An unknown name gives nullopt, so callers can tell it from the first entry.
template<typename E, std::size_t N>
std::optional<E> valueIn(const std::array<const char *, N> &names, const QString &name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return static_cast<E>(int(i));
    }
    return std::nullopt;
}

// These strings are the words used in the JSON, and a new enumerator needs its name at the same
// position. A size larger than the number of names would leave null pointers at the end.
constexpr std::array<const char *, 4> modeNames{"deck", "song", "theme", "revise"};
constexpr std::array<const char *, 3> artNames{"photo", "illustration", "vector"};
constexpr std::array<const char *, 3> styleNames{"solid", "gradient", "image"};
constexpr std::array<const char *, 6> decorationNames{"none", "frame", "corners", "pattern", "shapes", "watercolour"};
// Lower case with hyphens, the form normaliseLayoutText produces; a name spelled otherwise could
// not be matched after that step.
constexpr std::array<const char *, 13> layoutNames{"title", "points", "quote", "bible", "image-left",
                                                   "image-full", "announcement", "lyrics", "section",
                                                   "statement", "welcome", "giving", "stats"};

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QJsonArray stringArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &text : list)
        array.append(text);
    return array;
}

// An absent value leaves no key, which optionalText reads back as nullopt. A present but empty
// string is still written.
void putOptional(QJsonObject &object, const char *key, const std::optional<QString> &text)
{
    if (text)
        object.insert(QLatin1String(key), *text);
}

void putOptional(QJsonObject &object, const char *key, const std::optional<QStringList> &list)
{
    if (list)
        object.insert(QLatin1String(key), stringArray(*list));
}

// Draft slides hold plain lists, payload slides optional ones. Turning an empty list into nullopt
// keeps its key out of the JSON, where putOptional would otherwise write [].
std::optional<QStringList> nonEmpty(const QStringList &list)
{
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

// Brings loosely written names to the table's spelling: " Image_Left " becomes "image_left" and
// then "image-left". Each space gives its own hyphen, so two spaces inside a name give two hyphens
// and match no layout.
QString normaliseLayoutText(const QString &text)
{
    QString normal = text.trimmed().toLower();
    normal.replace(QLatin1Char('_'), QLatin1Char('-'));
    normal.replace(QLatin1Char(' '), QLatin1Char('-'));
    return normal;
}

} // namespace

QString draftModeName(Mode mode) { return nameIn(modeNames, mode); }
std::optional<Mode> modeFromName(const QString &name) { return valueIn<Mode>(modeNames, name); }
QString artName(Art art) { return nameIn(artNames, art); }
std::optional<Art> artFromName(const QString &name) { return valueIn<Art>(artNames, name); }
QString backgroundStyleName(BackgroundStyle style) { return nameIn(styleNames, style); }
std::optional<BackgroundStyle> backgroundStyleFromName(const QString &name)
{
    return valueIn<BackgroundStyle>(styleNames, name);
}
QString decorationName(Decoration decoration) { return nameIn(decorationNames, decoration); }
std::optional<Decoration> decorationFromName(const QString &name)
{
    return valueIn<Decoration>(decorationNames, name);
}
QString layoutName(Layout layout) { return nameIn(layoutNames, layout); }
std::optional<Layout> layoutFromName(const QString &name) { return valueIn<Layout>(layoutNames, name); }

// Built once, on the first call, by casting each table index to a Layout, so the list follows the
// order of layoutNames.
const QList<Layout> &allLayouts()
{
    static const QList<Layout> layouts = [] {
        QList<Layout> all;
        for (int i = 0; i < int(layoutNames.size()); ++i)
            all.append(static_cast<Layout>(i));
        return all;
    }();
    return layouts;
}

// ---- Writing ----

QJsonObject DraftTheme::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("background"), background);
    object.insert(QStringLiteral("foreground"), foreground);
    object.insert(QStringLiteral("accent"), accent);
    object.insert(QStringLiteral("displayFont"), displayFont);
    object.insert(QStringLiteral("bodyFont"), bodyFont);
    object.insert(QStringLiteral("backgroundStyle"), backgroundStyleName(backgroundStyle));
    // The one key that may be left out. Colours, fonts and style are written even when empty,
    // because readTheme requires their keys in a named theme.
    putOptional(object, "backgroundImageQuery", backgroundImageQuery);
    object.insert(QStringLiteral("decoration"), decorationName(decoration));
    return object;
}

// The layout is plain text here, so a name outside the table is written as it stands. The keys
// must stay among those readSlide allows, since checkKeys refuses others.
QJsonObject DraftPayload::Slide::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("layout"), layout);
    putOptional(object, "title", title);
    putOptional(object, "subtitle", subtitle);
    putOptional(object, "points", points);
    putOptional(object, "reference", reference);
    putOptional(object, "quote", quote);
    putOptional(object, "attribution", attribution);
    putOptional(object, "body", body);
    putOptional(object, "caption", caption);
    putOptional(object, "when", when);
    putOptional(object, "imageQuery", imageQuery);
    putOptional(object, "section", section);
    putOptional(object, "lines", lines);
    putOptional(object, "notes", notes);
    return object;
}

QJsonObject DraftPayload::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), draftModeName(kind));
    putOptional(object, "title", title);
    object.insert(QStringLiteral("art"), artName(art));
    if (theme)
        object.insert(QStringLiteral("theme"), theme->toJson());
    QJsonArray slideArray;
    for (const Slide &slide : slides)
        slideArray.append(slide.toJson());
    // Written even when there are no slides: readTop refuses a reply without this key but accepts
    // an empty array.
    object.insert(QStringLiteral("slides"), slideArray);
    if (!warnings.isEmpty())
        object.insert(QStringLiteral("warnings"), stringArray(warnings));
    return object;
}

// Verses and picture are not copied, so a Bible slide goes out with its reference and a picture
// slide with its imageQuery.
DraftPayload::Slide Draft::Slide::toPayload() const
{
    DraftPayload::Slide slide;
    slide.layout = layoutName(layout);
    slide.title = title;
    slide.subtitle = subtitle;
    slide.points = nonEmpty(points);
    slide.reference = reference;
    slide.quote = quote;
    slide.attribution = attribution;
    slide.body = body;
    slide.caption = caption;
    slide.when = when;
    slide.imageQuery = imageQuery;
    slide.section = section;
    slide.lines = nonEmpty(lines);
    slide.notes = notes;
    return slide;
}

// Leaves warnings unfilled, so toJson writes no such key for a payload made here.
DraftPayload Draft::toPayload() const
{
    DraftPayload payload;
    payload.kind = kind;
    payload.title = title;
    payload.art = art;
    payload.theme = theme;
    for (const Slide &slide : slides)
        payload.slides.append(slide.toPayload());
    return payload;
}

// ---- Layouts and slide texts ----

QStringList layoutPlaceholders(const QString &layout)
{
    // Normalised first, so "Bible " is found as well as "bible". Text that still matches no layout
    // gives an empty list.
    const auto value = layoutFromName(normaliseLayoutText(layout));
    if (!value)
        return {};
    switch (*value) {
    case Layout::Title:
        return {QStringLiteral("{{title}}"), QStringLiteral("{{subtitle}}")};
    case Layout::Points:
        return {QStringLiteral("{{title}}"), QStringLiteral("{{points}}")};
    case Layout::Quote:
        return {QStringLiteral("{{quote}}"), QStringLiteral("{{attribution}}")};
    case Layout::Bible:
        return {QStringLiteral("{{verse}}"), QStringLiteral("{{reference}}")};
    case Layout::ImageLeft:
        return {QStringLiteral("{{image}}"), QStringLiteral("{{title}}"), QStringLiteral("{{body}}")};
    case Layout::ImageFull:
        return {QStringLiteral("{{image}}"), QStringLiteral("{{caption}}")};
    case Layout::Announcement:
        return {QStringLiteral("{{title}}"), QStringLiteral("{{body}}"), QStringLiteral("{{when}}"),
                QStringLiteral("{{image}}")};
    case Layout::Lyrics:
        return {QStringLiteral("{{lyrics}}")};
    case Layout::Section:
        return {QStringLiteral("{{subtitle}}"), QStringLiteral("{{title}}")};
    case Layout::Statement:
        return {QStringLiteral("{{title}}")};
    case Layout::Welcome:
        return {QStringLiteral("{{image}}"), QStringLiteral("{{title}}"), QStringLiteral("{{subtitle}}")};
    case Layout::Giving:
        return {QStringLiteral("{{title}}"), QStringLiteral("{{points}}"), QStringLiteral("{{caption}}")};
    // After the title, numbers and labels alternate: {{stat1}}, {{stat1-label}} and so on up to
    // {{stat3-label}}, seven placeholders in all.
    case Layout::Stats: {
        QStringList placeholders{QStringLiteral("{{title}}")};
        for (int n = 1; n <= 3; ++n) {
            placeholders.append(QStringLiteral("{{stat%1}}").arg(n));
            placeholders.append(QStringLiteral("{{stat%1-label}}").arg(n));
        }
        return placeholders;
    }
    }
    // The switch has no default case, so a compiler that warns about unhandled enumerators can
    // point out a layout without placeholders.
    return {};
}

QStringList layoutFields(const QString &layout)
{
    // Stats differs because its placeholders are numbered while the slide holds the same content
    // as points. Without this case fieldValues would find no "points" field and drop them.
    if (normaliseLayoutText(layout) == QLatin1String("stats"))
        return {QStringLiteral("title"), QStringLiteral("points")};
    QStringList fields = layoutPlaceholders(layout);
    // Strips the braces in place, so {{image}} becomes image.
    for (QString &field : fields) {
        field.remove(QStringLiteral("{{"));
        field.remove(QStringLiteral("}}"));
    }
    return fields;
}

QStringList layoutFields(Layout layout)
{
    return layoutFields(layoutName(layout));
}

// By the placeholder table this is true for image-left, image-full, announcement and welcome. A
// layout that gains {{image}} there is picked up here without further change.
bool layoutShowsPicture(Layout layout)
{
    return layoutFields(layout).contains(QLatin1String("image"));
}

// A slide can hold more than its layout shows. A Quote slide with a title keeps that title, but
// the map leaves it out, because the fields of that layout are quote and attribution.
QMap<QString, QString> Draft::Slide::fieldValues() const
{
    const QStringList fields = layoutFields(layout);
    QMap<QString, QString> values;
    // Every value below passes through here, so the map holds no empty texts and no names foreign
    // to the layout.
    auto put = [&](const char *name, const QString &text) {
        if (!text.isEmpty() && fields.contains(QLatin1String(name)))
            values.insert(QLatin1String(name), text);
    };
    auto putOpt = [&](const char *name, const std::optional<QString> &text) {
        if (text)
            put(name, *text);
    };
    putOpt("title", title);
    putOpt("subtitle", subtitle);
    putOpt("quote", quote);
    putOpt("attribution", attribution);
    putOpt("reference", reference);
    putOpt("body", body);
    putOpt("caption", caption);
    putOpt("when", when);
    // Points and lyrics keep one entry per line, while verses run together with spaces: three
    // points give three lines, three verses one paragraph.
    put("points", points.join(QLatin1Char('\n')));
    put("verse", verses.join(QLatin1Char(' ')));
    // Takes picture, not imageQuery, so the key is absent until a picture has been set.
    putOpt("image", picture);
    put("lyrics", lines.join(QLatin1Char('\n')));
    return values;
}

// Bible and Lyrics are handled apart because fieldValues would join their verses or lines into one
// string. Other layouts go through fieldValues, so texts the layout has no field for are left out.
QStringList Draft::Slide::textLines() const
{
    if (layout == Layout::Bible) {
        if (!verses.isEmpty())
            return verses;
        // The reference stands in only when there are no verses; with verses present it is not
        // returned.
        if (reference && !reference->isEmpty())
            return {*reference};
        return {};
    }
    if (layout == Layout::Lyrics) {
        QStringList shown;
        for (const QString &line : lines) {
            if (!line.isEmpty())
                shown.append(line);
        }
        return shown;
    }
    return fieldDisplayLines(fieldValues());
}

// Keeps empty lines, unlike textLines, and follows slide order. Lines held by a slide of another
// layout are passed over.
QStringList Draft::lyricLines() const
{
    QStringList all;
    for (const Slide &slide : slides) {
        if (slide.layout == Layout::Lyrics)
            all.append(slide.lines);
    }
    return all;
}

// The query text is the link between a picture and its slides: each slide with exactly this query
// gets the picture, and a later call with the same query replaces it. A query that no slide has
// changes nothing.
void Draft::setPicture(const QString &picture, const QString &query)
{
    for (Slide &slide : slides) {
        if (slide.imageQuery && *slide.imageQuery == query)
            slide.picture = picture;
    }
}

// ---- Notices ----

QString noticeText(const DraftNotice &notice)
{
    // The context is part of the lookup key. When no translation is found, translate returns the
    // English source text.
    auto tr = [](const char *text) { return QCoreApplication::translate("qiv::askqiv", text); };
    // The count fills %n and also picks the plural form of the language. QT_TRANSLATE_N_NOOP at
    // the calls marks the literals for the translation tools, which cannot see a text passed in a
    // variable.
    const auto counted = [&notice](const char *text) {
        return QCoreApplication::translate("qiv::askqiv", text, nullptr, int(notice.count));
    };
    switch (notice.kind) {
    case DraftNotice::NoLyrics:
        return tr("I didn't write any lyrics. Paste the words, or pick the song from your library or SongSelect.");
    case DraftNotice::LyricsNotPasted:
        return counted(QT_TRANSLATE_N_NOOP(
                "qiv::askqiv",
                "Lyric slides left out: %n. Their words aren't in the lyrics you pasted."));
    case DraftNotice::SongSlidesDropped:
        return counted(QT_TRANSLATE_N_NOOP("qiv::askqiv",
                                           "Slides left out: %n. A song draft holds only "
                                           "its title and the lyrics you pasted."));
    case DraftNotice::UnknownLayout:
        // Here layout is the replacement and text the name that was asked for. Any replacement
        // other than Points is worded as Title.
        if (notice.layout == Layout::Points)
            return tr("A slide asked for a layout QIV doesn't have (\u201C%1\u201D), so it uses Points.")
                .arg(notice.text);
        return tr("A slide asked for a layout QIV doesn't have (\u201C%1\u201D), so it uses Title.").arg(notice.text);
    case DraftNotice::PointsSplit:
        return tr("A slide had more than 4 points, so the rest moved to the next slide.");
    case DraftNotice::StatsSplit:
        return tr("A Stats slide had more than 3 numbers, so the rest moved to the next slide.");
    case DraftNotice::Shortened:
        return counted(QT_TRANSLATE_N_NOOP("qiv::askqiv", "Text shortened to fit the screen: %n."));
    case DraftNotice::ColourChanged:
        // The accent flag picks which of the two colours the sentence is about; from and to are
        // the old and new values.
        if (notice.accent)
            return tr("The accent colour was hard to see on the background, so QIV changed it from %1 to %2.")
                .arg(notice.from, notice.to);
        return tr("The text colour was hard to read on the background, so QIV changed it from %1 to %2.")
            .arg(notice.from, notice.to);
    case DraftNotice::FontReplaced:
        // Both values go into one arg call, which fills the markers in a single pass. With two
        // chained calls, a "%2" inside the font name would be filled in as well.
        return tr("The font \u201C%1\u201D isn't on this PC, so QIV used %2.").arg(notice.text, notice.to);
    case DraftNotice::ColourUnreadable:
        return tr("QIV couldn't read the colour \u201C%1\u201D, so it used its own.").arg(notice.text);
    case DraftNotice::VerseNotFound:
        return tr("QIV couldn't find %1 in your Bible. The slide shows the reference only.").arg(notice.text);
    case DraftNotice::QuoteToBible:
        return tr("A quote from %1 is now a Bible slide, with the words from your Bible.").arg(notice.text);
    case DraftNotice::PassageCut:
        return tr("%1 is long, so the slide shows its first 8 verses.").arg(notice.text);
    case DraftNotice::EmptySlidesDropped:
        return counted(QT_TRANSLATE_N_NOOP("qiv::askqiv", "Empty slides left out: %n."));
    case DraftNotice::SlidesCapped:
        // Uses a different translation context from the other notices, so the two helpers above,
        // which fix theirs, cannot serve here.
        return QCoreApplication::translate("AskQIVText", "Only the first %n slide(s) were kept.",
                                          nullptr, int(notice.count));
    // A kind with no sentence of its own shows its text as it stands.
    default:
        return notice.text;
    }
}

// ---- The strict reader ----

// The first fault of a reply; ends the reading.
struct Refused
{
    // Becomes the error of the PayloadReading unchanged, so it has to name the place of the fault
    // itself.
    QString message;
};

namespace {

using Path = QStringList;

// Keys and array indexes are joined with dots, so the first point of the third slide reads
// slides.2.points.0. An empty path stands for the whole reply.
QString pathText(const Path &path)
{
    return path.isEmpty() ? QStringLiteral("the top") : path.join(QLatin1Char('.'));
}

// Works on a copy, so the caller's path stays usable for the next key or element.
Path child(const Path &path, const QString &segment)
{
    Path next = path;
    next.append(segment);
    return next;
}

// Never returns, which is why callers go on to use a value such as *parsed without an else branch.
// It must run under the try block in readDraftPayloadValue, the one place that catches Refused.
[[noreturn]] void refuse(const QString &message)
{
    throw Refused{message};
}

[[noreturn]] void refuseAt(const char *pattern, const Path &path)
{
    refuse(QString::fromLatin1(pattern).arg(pathText(path)));
}

// Null is told apart from other wrong types: a slides array of [null] gives "null at slides.0",
// while [5] gives "wrong type at slides.0".
QJsonObject expectObject(const QJsonValue &value, const Path &path)
{
    if (value.isNull())
        refuseAt("null at %1", path);
    if (!value.isObject())
        refuseAt("wrong type at %1", path);
    return value.toObject();
}

// Gathers the unknown keys before refusing, so one message names them all. The readers call this
// before they read a field, so an unknown key is reported ahead of a missing one. The label names
// the kind of object, not its path.
void checkKeys(const QJsonObject &object, const QStringList &allowed, const char *label)
{
    QStringList unknown;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            unknown.append(it.key());
    }
    if (unknown.isEmpty())
        return;
    std::sort(unknown.begin(), unknown.end()); // QString's operator< compares UTF-16 code units
    refuse(QStringLiteral("unknown key(s) in %1: %2").arg(QLatin1String(label), unknown.join(QStringLiteral(", "))));
}

// Missing, null and non-text are three separate faults. An empty string passes, so a caller that
// needs content must test for it.
QString requiredText(const QJsonObject &object, const QString &key, const Path &path)
{
    if (!object.contains(key))
        refuse(QStringLiteral("missing %1 at %2").arg(key, pathText(path)));
    const QJsonValue value = object.value(key);
    if (value.isNull())
        refuseAt("null at %1", child(path, key));
    if (!value.isString())
        refuseAt("wrong type at %1", child(path, key));
    return value.toString();
}

// A missing key gives an undefined value, so missing and null both mean absent. A number or other
// type is refused, not ignored.
std::optional<QString> optionalText(const QJsonObject &object, const QString &key, const Path &path)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        refuseAt("wrong type at %1", child(path, key));
    return value.toString();
}

// Text of spaces alone counts as absent, but other text is returned untrimmed.
std::optional<QString> optionalNonBlank(const QJsonObject &object, const QString &key, const Path &path)
{
    auto text = optionalText(object, key, path);
    if (text && isBlank(*text))
        return std::nullopt;
    return text;
}

// One bad element refuses the whole reply: points of ["a", null] in the first slide give "null at
// slides.0.points.1". Empty strings are kept, and an empty array stays a present, empty list.
std::optional<QStringList> optionalList(const QJsonObject &object, const QString &key, const Path &path)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const Path listPath = child(path, key);
    if (!value.isArray())
        refuseAt("wrong type at %1", listPath);
    const QJsonArray array = value.toArray();
    QStringList list;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (element.isNull())
            refuseAt("null at %1", child(listPath, QString::number(i)));
        if (!element.isString())
            refuseAt("wrong type at %1", child(listPath, QString::number(i)));
        list.append(element.toString());
    }
    return list;
}

// Reads [] as absent, matching what nonEmpty does on the way out.
std::optional<QStringList> optionalNonEmptyList(const QJsonObject &object, const QString &key, const Path &path)
{
    auto list = optionalList(object, key, path);
    if (list && list->isEmpty())
        return std::nullopt;
    return list;
}

DraftTheme readTheme(const QJsonValue &value)
{
    const Path path{QStringLiteral("theme")};
    const QJsonObject object = expectObject(value, path);
    checkKeys(object,
              {QStringLiteral("name"), QStringLiteral("background"), QStringLiteral("foreground"),
               QStringLiteral("accent"), QStringLiteral("displayFont"), QStringLiteral("bodyFont"),
               QStringLiteral("backgroundStyle"), QStringLiteral("backgroundImageQuery"),
               QStringLiteral("decoration")},
              "theme");
    DraftTheme theme;
    theme.name = requiredText(object, QStringLiteral("name"), path);
    // A blank name means no theme, and readTop then drops the result, so the other keys may be
    // missing. With a real name the colours, fonts and style must be present, though they may be
    // empty strings.
    const bool named = !isBlank(theme.name);
    auto colourOrFont = [&](const char *key) {
        const QString name = QLatin1String(key);
        if (named)
            return requiredText(object, name, path);
        return optionalText(object, name, path).value_or(QString());
    };
    theme.background = colourOrFont("background");
    theme.foreground = colourOrFont("foreground");
    theme.accent = colourOrFont("accent");
    theme.displayFont = colourOrFont("displayFont");
    theme.bodyFont = colourOrFont("bodyFont");
    const QString style = colourOrFont("backgroundStyle");
    // An empty style keeps the default of DraftTheme; other text must match a table name exactly,
    // even in a theme that will be dropped.
    if (!style.isEmpty()) {
        const auto parsed = backgroundStyleFromName(style);
        if (!parsed)
            refuseAt("bad value at %1", child(path, QStringLiteral("backgroundStyle")));
        theme.backgroundStyle = *parsed;
    }
    theme.backgroundImageQuery = optionalNonBlank(object, QStringLiteral("backgroundImageQuery"), path);
    // Unlike the style, this key may be missing from a named theme too, and the default then
    // stays.
    const QString decoration = optionalText(object, QStringLiteral("decoration"), path).value_or(QString());
    if (!decoration.isEmpty()) {
        const auto parsed = decorationFromName(decoration);
        if (!parsed)
            refuseAt("bad value at %1", child(path, QStringLiteral("decoration")));
        theme.decoration = *parsed;
    }
    return theme;
}

DraftPayload::Slide readSlide(const QJsonValue &value, const Path &path)
{
    const QJsonObject object = expectObject(value, path);
    // This list, the reads below and the slide's toJson have to agree. A field that is read but
    // not listed could not arrive, because its key would be refused first.
    checkKeys(object,
              {QStringLiteral("layout"), QStringLiteral("title"), QStringLiteral("subtitle"),
               QStringLiteral("points"), QStringLiteral("reference"), QStringLiteral("quote"),
               QStringLiteral("attribution"), QStringLiteral("body"), QStringLiteral("caption"),
               QStringLiteral("when"), QStringLiteral("imageQuery"), QStringLiteral("section"),
               QStringLiteral("lines"), QStringLiteral("notes")},
              "a slide");
    DraftPayload::Slide slide;
    // Kept as text and not checked against the layout table, so an unknown layout does not refuse
    // the reply, whereas an unknown kind, art, style or decoration does.
    slide.layout = requiredText(object, QStringLiteral("layout"), path);
    slide.title = optionalNonBlank(object, QStringLiteral("title"), path);
    slide.subtitle = optionalNonBlank(object, QStringLiteral("subtitle"), path);
    slide.points = optionalNonEmptyList(object, QStringLiteral("points"), path);
    slide.reference = optionalNonBlank(object, QStringLiteral("reference"), path);
    slide.quote = optionalNonBlank(object, QStringLiteral("quote"), path);
    slide.attribution = optionalNonBlank(object, QStringLiteral("attribution"), path);
    slide.body = optionalNonBlank(object, QStringLiteral("body"), path);
    slide.caption = optionalNonBlank(object, QStringLiteral("caption"), path);
    slide.when = optionalNonBlank(object, QStringLiteral("when"), path);
    slide.imageQuery = optionalNonBlank(object, QStringLiteral("imageQuery"), path);
    slide.section = optionalNonBlank(object, QStringLiteral("section"), path);
    slide.lines = optionalNonEmptyList(object, QStringLiteral("lines"), path);
    slide.notes = optionalNonBlank(object, QStringLiteral("notes"), path);
    return slide;
}

// The first fault met is the one reported, and the order is keys, kind, title, art, theme, slides,
// warnings. A bad theme therefore hides a bad slide.
DraftPayload readTop(const QJsonValue &value)
{
    const Path top;
    const QJsonObject object = expectObject(value, top);
    checkKeys(object,
              {QStringLiteral("kind"), QStringLiteral("title"), QStringLiteral("art"), QStringLiteral("theme"),
               QStringLiteral("slides"), QStringLiteral("warnings")},
              "the reply");
    DraftPayload payload;
    const auto kind = modeFromName(requiredText(object, QStringLiteral("kind"), top));
    if (!kind)
        refuseAt("bad value at %1", {QStringLiteral("kind")});
    payload.kind = *kind;
    payload.title = optionalNonBlank(object, QStringLiteral("title"), top);
    const QString art = optionalText(object, QStringLiteral("art"), top).value_or(QString());
    // An empty art keeps the default, whereas an empty kind is refused as a bad value.
    if (!art.isEmpty()) {
        const auto parsed = artFromName(art);
        if (!parsed)
            refuseAt("bad value at %1", {QStringLiteral("art")});
        payload.art = *parsed;
    }
    const QJsonValue theme = object.value(QStringLiteral("theme"));
    if (!theme.isUndefined() && !theme.isNull()) {
        DraftTheme read = readTheme(theme);
        // Tested after readTheme, so a theme without a name must still have known keys and correct
        // types before it is left out.
        if (!isBlank(read.name))
            payload.theme = read;
    }
    // Asked with contains so that a missing key and an explicit null give different messages.
    if (!object.contains(QStringLiteral("slides")))
        refuse(QStringLiteral("missing %1 at %2").arg(QStringLiteral("slides"), pathText(top)));
    const QJsonValue slides = object.value(QStringLiteral("slides"));
    const Path slidesPath{QStringLiteral("slides")};
    if (slides.isNull())
        refuseAt("null at %1", slidesPath);
    if (!slides.isArray())
        refuseAt("wrong type at %1", slidesPath);
    const QJsonArray slideArray = slides.toArray();
    // Indexes in messages count from 0, as in the array. One bad slide ends the reading, so no
    // partial list is returned.
    for (qsizetype i = 0; i < slideArray.size(); ++i)
        payload.slides.append(readSlide(slideArray.at(i), child(slidesPath, QString::number(i))));
    if (auto warnings = optionalList(object, QStringLiteral("warnings"), top))
        payload.warnings = *warnings;
    return payload;
}

// Starts from a fresh PayloadReading, so nothing read before the fault goes out with the message.
PayloadReading refusal(const QString &message)
{
    PayloadReading reading;
    reading.error = message;
    return reading;
}

} // namespace

// Broken JSON and a wrong top-level type get different messages: "{" gives "bad value at the top",
// while "[]" gives "wrong type at the top". Empty input is a parse error and gives the first.
PayloadReading readDraftPayload(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return refusal(QStringLiteral("bad value at the top"));
    if (!document.isObject())
        return refusal(QStringLiteral("wrong type at the top"));
    return readDraftPayloadValue(document.object());
}

// Turns a Refused into an ordinary result, so callers check the error and need no try block for
// it. It also takes values parsed elsewhere, which is why readTop tests for an object again.
PayloadReading readDraftPayloadValue(const QJsonValue &value)
{
    try {
        PayloadReading reading;
        reading.payload = readTop(value);
        return reading;
    } catch (const Refused &refused) {
        return refusal(refused.message);
    }
}

} // namespace qiv::askqiv
