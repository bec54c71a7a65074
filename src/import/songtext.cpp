#include "import/songtext.h"

#include "import/songselectimport.h"
#include "model/cuedocumentjson.h"
#include "model/ids.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace qiv {
namespace {

bool isTrimmedSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// ChordPro's inline markup (a subset of Pango's) reduced to its text.
QString withoutMarkup(const QString &text)
{
    if (!text.contains(u'<'))
        return text;
    static const QRegularExpression tag(
            QStringLiteral("</?(?:b|big|i|s|sub|sup|small|tt|u|span)(?:\\s[^<>]*)?/?>"),
            QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.remove(tag);
    return out;
}

// Chords out, markup out, runs of blanks folded, trimmed.
QString cleanLyricLine(const QString &line)
{
    QString lyric;
    lyric.reserve(line.size());
    bool inChord = false;
    for (const QChar c : line) {
        if (c == u'[')
            inChord = true;
        else if (c == u']')
            inChord = false;
        else if (!inChord)
            lyric.append(c);
    }
    lyric = withoutMarkup(lyric);

    QString out;
    out.reserve(lyric.size());
    bool lastWasBlank = false;
    for (const QChar c : std::as_const(lyric)) {
        if (c == u' ' || c == u'\t') {
            if (!lastWasBlank)
                out.append(u' ');
            lastWasBlank = true;
            continue;
        }
        lastWasBlank = false;
        out.append(c);
    }
    return trimSpaces(out);
}

} // namespace

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString titleCaseWords(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lower = i > 0 && (text.at(i - 1).isLetter() || text.at(i - 1) == u'\'');
        out.append(lower ? c.toLower() : c.toUpper());
    }
    return out;
}

namespace {

// The arguments of a section start written as attributes (label="Verse 2").
const QRegularExpression &attributesPattern()
{
    static const QRegularExpression re(
            QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_-]*\\s*=\\s*(?:\"[^\"]*\"|'[^']*')\\s*)+$"));
    return re;
}

std::optional<QString> labelAttribute(const QString &attributes)
{
    static const QRegularExpression re(
            QStringLiteral("(?:^|\\s)label\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(attributes);
    if (!match.hasMatch())
        return std::nullopt;
    const QString label = trimSpaces(match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    if (label.isEmpty())
        return std::nullopt;
    return label;
}

bool isMetaName(const QString &name)
{
    return name == QLatin1String("artist") || name == QLatin1String("composer")
           || name == QLatin1String("lyricist") || name == QLatin1String("copyright")
           || name == QLatin1String("ccli");
}

qsizetype firstSpace(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isTrimmedSpace(text.at(i)))
            return i;
    }
    return -1;
}

} // namespace

std::optional<ChordProDirective> parseChordProDirective(const QString &line)
{
    if (line.size() < 2 || !line.startsWith(u'{') || !line.endsWith(u'}'))
        return std::nullopt;
    const QString inside = trimSpaces(line.mid(1, line.size() - 2));
    QString name;
    std::optional<QString> value;
    const qsizetype colon = inside.indexOf(u':');
    const QString head = trimSpaces(colon >= 0 ? inside.left(colon) : inside);
    // The argument follows a colon, or whitespace after the name.
    if (const qsizetype space = firstSpace(head); space >= 0) {
        name = head.left(space).toLower();
        value = trimSpaces(inside.mid(space)); // inside is trimmed, so head starts it
    } else if (colon >= 0) {
        name = head.toLower();
        value = trimSpaces(inside.mid(colon + 1));
    } else {
        name = head.toLower();
    }

    ChordProDirective directive;
    if (name == QLatin1String("title") || name == QLatin1String("t")) {
        directive.kind = ChordProDirective::Title;
        directive.text = value.value_or(QString());
        return directive;
    }
    if (name == QLatin1String("comment") || name == QLatin1String("c")
        || name == QLatin1String("comment_italic") || name == QLatin1String("ci")
        || name == QLatin1String("comment_box") || name == QLatin1String("cb")
        || name == QLatin1String("highlight")) {
        directive.kind = ChordProDirective::Comment;
        directive.text = value.value_or(QString());
        return directive;
    }
    if (name == QLatin1String("new_song") || name == QLatin1String("ns")) {
        directive.kind = ChordProDirective::NewSong;
        return directive;
    }
    if (name == QLatin1String("meta") && value) {
        // {meta: artist Name}
        const qsizetype space = firstSpace(*value);
        const QString key = (space < 0 ? *value : value->left(space)).toLower();
        if (isMetaName(key)) {
            directive.kind = ChordProDirective::Meta;
            directive.name = key;
            directive.text = space < 0 ? QString() : trimSpaces(value->mid(space));
            return directive;
        }
    }
    if (isMetaName(name)) {
        directive.kind = ChordProDirective::Meta;
        directive.name = name;
        directive.text = value.value_or(QString());
        return directive;
    }
    const auto startSection = [&](const QString &sectionName) {
        directive.kind = ChordProDirective::StartSection;
        directive.text = sectionName;
        if (value && attributesPattern().match(*value).hasMatch())
            directive.label = labelAttribute(*value);
        else if (value && !value->isEmpty())
            directive.label = *value;
        return directive;
    };
    if (name.startsWith(QLatin1String("start_of_")))
        return startSection(name.mid(9));
    if (name.startsWith(QLatin1String("sov")))
        return startSection(QStringLiteral("verse"));
    if (name.startsWith(QLatin1String("soc")))
        return startSection(QStringLiteral("chorus"));
    if (name.startsWith(QLatin1String("sob")))
        return startSection(QStringLiteral("bridge"));
    if (name == QLatin1String("sot"))
        return startSection(QStringLiteral("tab"));
    if (name == QLatin1String("sog"))
        return startSection(QStringLiteral("grid"));
    if (name.startsWith(QLatin1String("end_of_")) || name == QLatin1String("eov")
        || name == QLatin1String("eoc") || name == QLatin1String("eob")
        || name == QLatin1String("eot") || name == QLatin1String("eog")) {
        directive.kind = ChordProDirective::EndSection;
        return directive;
    }
    directive.kind = ChordProDirective::Other;
    return directive;
}

namespace {

// Sections that hold notation or other non-lyric content, never shown as slides.
bool isLeftOutSection(const QString &name)
{
    return name == QLatin1String("tab") || name == QLatin1String("grid")
           || name == QLatin1String("abc") || name == QLatin1String("ly")
           || name == QLatin1String("svg") || name == QLatin1String("textblock");
}

void appendOnce(QStringList &values, const QString &value)
{
    if (value.isEmpty())
        return;
    for (const QString &known : std::as_const(values)) {
        if (known.compare(value, Qt::CaseInsensitive) == 0)
            return;
    }
    values.append(value);
}

const QRegularExpression &chordTokenPattern()
{
    // Root, accidental, quality, extensions and alterations, an optional
    // parenthesised addition, an optional slash bass.
    static const QRegularExpression re(QStringLiteral(
            "^[A-G](?:#|b|\u266F|\u266D)?"
            "(?:maj|Maj|M|min|mi|m|dim|aug|sus|add|\u00B0|\u00F8|\\+|-)?"
            "(?:[1-9]\\d?)?"
            "(?:(?:maj|M|sus|add|b|#|\u266F|\u266D|\\+|-)[1-9]\\d?)*"
            "(?:\\([^()\\s]*\\))?"
            "(?:/[A-G](?:#|b|\u266F|\u266D)?)?$"));
    return re;
}

bool isBarMark(const QString &token)
{
    return token == QLatin1String("|") || token == QLatin1String("||")
           || token == QLatin1String("|:") || token == QLatin1String(":|")
           || token == QLatin1String("/") || token == QLatin1String("%")
           || token == QLatin1String("."); // a beat in a chord grid
}

// A guitar tablature staff line: "E-----5--5-", "B|--5--5-5-|".
bool isTabLine(const QString &line)
{
    static const QRegularExpression re(
            QStringLiteral("^[A-Ga-g][#b]?\\s*[|:]?[-0-9|:hpbrsxX/\\\\~^().*<> ]+$"));
    return line.count(u'-') >= 3 && re.match(line).hasMatch();
}

// A line of dashes, equals signs or the like that rules off a header.
bool isRuleLine(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^[-=_*~\u2013\u2014\u2500 ]{3,}$"));
    return re.match(line).hasMatch();
}

// A hymn number such as "A06", "123", "No. 45" or "#7".
bool isHymnNumberLine(const QString &line)
{
    static const QRegularExpression re(
            QStringLiteral("^(?:No\\.?\\s*|#\\s*)?[A-Z]{0,3}\\s?\\d{1,4}[a-z]?\\.?$"),
            QRegularExpression::CaseInsensitiveOption);
    return re.match(line).hasMatch();
}

// The label of a line that only names a section ("Verse 1", "Chorus:", "V1",
// "[Bridge]"). In a chord sheet a bare "B" or "C" is a chord, not a label.
std::optional<QString> sectionNameLabel(const QString &line, bool chordSheet)
{
    static const QRegularExpression re(
            QStringLiteral("^([\\[(]?)\\s*(verse|chorus|bridge|pre[- ]?chorus|prechorus|tag|vamp|"
                           "outro|intro|interlude|refrain|ending|coda|v|b|c|ch|br|pc)\\s*(\\d{1,2})?"
                           "\\s*[\\])]?\\s*(:?)\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QString word = match.captured(2);
    const QString number = match.captured(3);
    if (word.size() == 1 && number.isEmpty() && match.captured(4).isEmpty()
        && (!match.captured(1).isEmpty() || (chordSheet && word.compare(QLatin1String("v"), Qt::CaseInsensitive) != 0)))
        return std::nullopt;
    const QString label = SongSelectImport::canonicalSectionLabel(word.toLower());
    return number.isEmpty() ? label : label + u' ' + number;
}

// A lyric line as a title: a leading verse number and the punctuation around it out.
QString titleFromLyricLine(const QString &line)
{
    static const QRegularExpression leading(QStringLiteral("^[\\d\\s.):;,\\-\u2013\u2014]+"));
    static const QRegularExpression trailing(QStringLiteral("[\\s.,;:\\-\u2013\u2014]+$"));
    QString title = line;
    title.remove(leading);
    title.remove(trailing);
    return trimSpaces(title);
}

// The title a hymn-book header gives (a rule line, the number, the title, a rule
// line at the top of the song), and the index of the header's last line.
std::optional<std::pair<QString, qsizetype>> hymnBookHeader(const QStringList &lines)
{
    qsizetype first = 0;
    while (first < lines.size() && lines.at(first).isEmpty())
        ++first;
    if (first >= lines.size() || !isRuleLine(lines.at(first)))
        return std::nullopt;
    static const QRegularExpression numberThenTitle(
            QStringLiteral("^(?:No\\.?\\s*|#\\s*)?[A-Z]{0,3}\\s?\\d{1,4}[a-z]?[.:]?\\s+(.+)$"),
            QRegularExpression::CaseInsensitiveOption);
    QString title;
    for (qsizetype i = first + 1; i < lines.size() && i <= first + 5; ++i) {
        const QString &line = lines.at(i);
        if (isRuleLine(line)) {
            if (title.isEmpty())
                return std::nullopt;
            return std::make_pair(title, i);
        }
        if (line.isEmpty() || isHymnNumberLine(line) || !title.isEmpty())
            continue;
        const QRegularExpressionMatch match = numberThenTitle.match(line);
        title = match.hasMatch() ? trimSpaces(match.captured(1)) : line;
    }
    return std::nullopt;
}

// Whether a song's lines hold chord-name lines other than a lone "B" or "C",
// which could as well name a section.
bool isChordSheet(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.size() > 1 && isChordLine(line))
            return true;
    }
    return false;
}

// One song's lines (trimmed, comments and blank lines included) into its title and slides.
ParsedSongText parseSong(const QStringList &songLines)
{
    const bool chordSheet = isChordSheet(songLines);
    std::optional<QString> title;
    std::optional<QString> textTitle; // a "Title:" line or a hymn-book header
    QString firstLyric;
    QStringList pending;
    std::optional<QString> label;
    QList<Slide> slides;
    QStringList artists;
    QStringList copyrights;
    QString ccli;
    bool leftOut = false;
    bool inMarkedSection = false;
    int chordLines = 0;
    int tabLines = 0;

    const auto flush = [&] {
        QStringList lines;
        for (const QString &line : std::as_const(pending)) {
            const QString cleaned = cleanLyricLine(line);
            if (!cleaned.isEmpty())
                lines.append(cleaned);
        }
        if (!lines.isEmpty()) {
            if (firstLyric.isEmpty())
                firstLyric = lines.first();
            Slide slide;
            slide.kind = SlideKind::text;
            slide.lines = lines;
            slide.sectionLabel = label.value_or(QString());
            slides.append(slide);
        }
        pending.clear();
        label.reset();
    };

    qsizetype start = 0;
    if (const auto header = hymnBookHeader(songLines)) {
        textTitle = header->first;
        start = header->second + 1;
    }
    static const QRegularExpression titleLine(QStringLiteral("^title\\s*:\\s*(\\S.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);

    for (qsizetype i = start; i < songLines.size(); ++i) {
        const QString &line = songLines.at(i);
        if (line.isEmpty()) {
            if (!inMarkedSection)
                flush();
            continue;
        }
        if (line.startsWith(u'#'))
            continue;
        if (const std::optional<ChordProDirective> directive = parseChordProDirective(line)) {
            switch (directive->kind) {
            case ChordProDirective::Title:
                title = withoutMarkup(directive->text);
                break;
            case ChordProDirective::StartSection:
                flush();
                leftOut = isLeftOutSection(directive->text);
                inMarkedSection = !leftOut;
                if (!leftOut)
                    label = directive->label ? *directive->label : titleCaseWords(directive->text);
                break;
            case ChordProDirective::EndSection:
                leftOut = false;
                inMarkedSection = false;
                flush();
                break;
            case ChordProDirective::Comment:
                // A comment that names a section labels the paragraph after it.
                if (!inMarkedSection && !leftOut) {
                    if (const std::optional<QString> named =
                                sectionNameLabel(trimSpaces(withoutMarkup(directive->text)), false)) {
                        flush();
                        label = named;
                    }
                }
                break;
            case ChordProDirective::Meta: {
                const QString value = trimSpaces(withoutMarkup(directive->text));
                if (directive->name == QLatin1String("copyright"))
                    appendOnce(copyrights, value);
                else if (directive->name == QLatin1String("ccli"))
                    ccli = value.isEmpty() ? ccli : value;
                else
                    appendOnce(artists, value);
                break;
            }
            case ChordProDirective::NewSong:
            case ChordProDirective::Other:
                break;
            }
            continue;
        }
        if (leftOut)
            continue;
        if (!inMarkedSection) {
            if (const std::optional<QString> named = sectionNameLabel(line, chordSheet)) {
                flush();
                label = named;
                continue;
            }
        }
        if (isTabLine(line)) {
            ++tabLines;
            continue;
        }
        if (isChordLine(line)) {
            ++chordLines;
            continue;
        }
        if (isRuleLine(line))
            continue;
        if (!inMarkedSection) {
            if (!title && !textTitle && slides.isEmpty() && pending.isEmpty()) {
                const QRegularExpressionMatch match = titleLine.match(line);
                if (match.hasMatch()) {
                    textTitle = trimSpaces(match.captured(1));
                    continue;
                }
            }
        }
        pending.append(line);
    }
    flush();

    ParsedSongText result;
    if (title) {
        result.title = *title;
    } else if (textTitle && !textTitle->isEmpty()) {
        result.title = *textTitle;
    } else if (const QString fromLyric = titleFromLyricLine(firstLyric); !fromLyric.isEmpty()) {
        result.title = fromLyric;
    } else {
        result.title = QStringLiteral("Imported Song");
        result.untitled = !slides.isEmpty();
    }
    result.artist = artists.join(QStringLiteral(", "));
    result.copyright = copyrights.join(QLatin1Char(' '));
    result.ccli = ccli;
    result.chordLinesLeftOut = chordLines;
    result.tabLinesLeftOut = tabLines;
    if (slides.isEmpty()) {
        Slide blank;
        blank.kind = SlideKind::blank;
        slides.append(blank);
    }
    result.slides = slides;
    return result;
}

} // namespace

bool isChordLine(const QString &trimmedLine)
{
    if (trimmedLine.isEmpty())
        return false;
    bool anyChord = false;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : trimmedLine.split(blanks, Qt::SkipEmptyParts)) {
        if (isBarMark(word))
            continue;
        if (word == QLatin1String("N.C.") || word == QLatin1String("NC")
            || chordTokenPattern().match(word).hasMatch()) {
            anyChord = true;
            continue;
        }
        return false;
    }
    return anyChord;
}

QList<ParsedSongText> parseChordProSongs(const QString &text, const std::function<bool()> &keepGoing)
{
    // Split into trimmed lines and into songs at {new_song}, each song parsed as soon as it
    // ends, so that a songbook's lines are not all held at once; a piece without a single
    // line of content (such as before a leading {new_song}) is no song.
    QList<ParsedSongText> songs;
    QStringList piece;
    QStringList firstPiece;
    bool hasContent = false;
    bool first = true;
    const auto endPiece = [&] {
        if (hasContent)
            songs.append(parseSong(piece));
        if (first)
            firstPiece = piece;
        first = false;
        piece = QStringList();
        hasContent = false;
        return !keepGoing || keepGoing();
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype lines = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !isLineBreak(text.at(i)))
            continue;
        // A songbook of many megabytes splits for a while: its caller may serve events.
        if (++lines % 4096 == 0 && keepGoing && !keepGoing())
            return songs;
        const QString line = trimSpaces(text.mid(start, i - start));
        // A carriage return and line feed end one line, not two: the blank lines
        // that split a song are real ones.
        if (i + 1 < size && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
        const std::optional<ChordProDirective> directive = parseChordProDirective(line);
        if (directive && directive->kind == ChordProDirective::NewSong) {
            if (!endPiece())
                return songs;
            continue;
        }
        if (!line.isEmpty() && !line.startsWith(u'#'))
            hasContent = true;
        piece.append(line);
    }
    if (!endPiece())
        return songs;
    if (songs.isEmpty())
        songs.append(parseSong(firstPiece));
    return songs;
}

ParsedSongText parseChordProText(const QString &text)
{
    return parseChordProSongs(text).first();
}

LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides)
{
    QJsonArray slideArray;
    for (Slide slide : slides) {
        if (slide.id.isEmpty())
            slide.id = newId();
        slideArray.append(slideToDocumentJson(slide));
    }
    QJsonObject object;
    object.insert(QStringLiteral("id"), newId());
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("kind"), QStringLiteral("song"));
    object.insert(QStringLiteral("slides"), slideArray);

    LibraryEntry entry;
    if (!libraryEntryFromDocumentJson(object, entry))
        entry = LibraryEntry();
    entry.title = title;
    return entry;
}

LibraryEntry songEntryFromText(const ParsedSongText &song)
{
    LibraryEntry entry = songEntryFromSlides(song.title, song.slides);
    entry.artist = song.artist;
    entry.copyright = song.copyright;
    entry.ccli = song.ccli;
    return entry;
}

} // namespace qiv
