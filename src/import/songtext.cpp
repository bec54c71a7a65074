#include "import/songtext.h"

#include "model/sectionlabels.h"

#include "import/songselectimport.h"
#include "model/cuedocumentjson.h"
#include "model/ids.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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
           || name == QLatin1String("lyricist") || name == QLatin1String("arranger")
           || name == QLatin1String("copyright") || name == QLatin1String("ccli");
}

// A directive's value written in quotes ({artist: "Hope & Harmony"}) reads without them.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front() && !value.mid(1, value.size() - 2).contains(value.front()))
        return trimSpaces(value.mid(1, value.size() - 2));
    return value;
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
        directive.text = unquoted(value.value_or(QString()));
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
            directive.text = space < 0 ? QString() : unquoted(trimSpaces(value->mid(space)));
            return directive;
        }
    }
    if (isMetaName(name)) {
        directive.kind = ChordProDirective::Meta;
        directive.name = name;
        directive.text = unquoted(value.value_or(QString()));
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
           || name == QLatin1String("svg");
}

// A section's name without the instrument it is marked for ({start_of_verse-guitar}): the
// words are the same for the screens.
QString withoutInstrument(const QString &name)
{
    static const QRegularExpression selector(QStringLiteral(
            "-!?(?:guitar|ukulele|uke|keyboard|keys|piano|bass|mandolin|banjo|vocals?|singer)$"));
    return QString(name).remove(selector);
}

// The old chord file's directives written as comments: "-- Start of chorus", "-- End of
// chorus", "-- New page", "-- Chorus" (the chorus again), "-- Title: …".
std::optional<ChordProDirective> dashDirective(const QString &line)
{
    if (!line.startsWith(QLatin1String("--")))
        return std::nullopt;
    static const QRegularExpression re(
            QStringLiteral("^-{2,}\\s*([A-Za-z][A-Za-z ]{0,30}?)\\s*(?::\\s*(.*))?$"));
    const QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = match.captured(1).toLower().simplified().replace(u' ', u'_');
    const QString value = match.captured(2);
    const std::optional<ChordProDirective> directive = parseChordProDirective(
            QStringLiteral("{%1%2}").arg(name, value.isEmpty() ? QString() : QString(QStringLiteral(": ") + value)));
    static const QSet<QString> otherNames{"new_page", "np", "new_physical_page", "npp", "chorus",
                                          "column_break", "colb", "subtitle", "st", "key",
                                          "tempo", "time", "capo", "columns", "col"};
    if (!directive || (directive->kind == ChordProDirective::Other && !otherNames.contains(name)))
        return std::nullopt;
    return directive;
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

// The label of a line that names a section in another interface language
// ("Estrofe 1", "[Refrão]", "Припев:", "1절").
std::optional<QString> otherLanguageSectionLabel(const QString &line)
{
    QString words = line;
    if (words.endsWith(u':') || words.endsWith(QChar(0xFF1A)))
        words.chop(1);
    words = trimSpaces(words);
    if (words.size() > 2
        && ((words.front() == u'[' && words.back() == u']')
            || (words.front() == u'(' && words.back() == u')')))
        words = words.mid(1, words.size() - 2);
    const QString label = sectionLabelOfHeading(words);
    return label.isEmpty() ? std::nullopt : std::optional<QString>(label);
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
        return otherLanguageSectionLabel(line);
    const QString word = match.captured(2);
    const QString number = match.captured(3);
    if (word.size() == 1 && number.isEmpty() && match.captured(4).isEmpty()
        && (!match.captured(1).isEmpty() || (chordSheet && word.compare(QLatin1String("v"), Qt::CaseInsensitive) != 0)))
        return std::nullopt;
    const QString label = SongSelectImport::canonicalSectionLabel(word.toLower());
    return number.isEmpty() ? label : label + u' ' + number;
}

// A comment's section name without the repeat mark after it ("Chorus x2", "Chorus (2x)",
// "Chorus (repeat)").
QString withoutRepeatMark(const QString &text)
{
    static const QRegularExpression mark(
            QStringLiteral("\\s*(?:\\(\\s*)?(?:[x\u00D7]\\s*\\d|\\d\\s*[x\u00D7]|repeat)(?:\\s*\\))?\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(mark);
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

// One song's lines as the splitter hands them over: trimmed, a blank-looking line empty.
struct SongPiece
{
    QStringList lines;
    QList<qsizetype> blankLooking; // the lines, in order, that held spaces or invisible marks only
    qsizetype longestLine = 0;
    bool overflow = false;        // more lines than a song has: the rest were not kept
    bool hasContent = false;      // a line that is neither blank nor a comment
    bool hasTitle = false;        // a {title}
    bool lyricAfterTitle = false; // and a lyric line after it
    bool startedByTitle = false;  // split off the song before at its {title}
    qsizetype lastLyric = -1;
};

// A blank run's strength: 2 for two blank lines or more, 1 for one truly empty line, 0
// for one line of spaces or invisible marks.
int blankRunStrength(const SongPiece &piece, qsizetype first, qsizetype end)
{
    if (end - first >= 2)
        return 2;
    return std::binary_search(piece.blankLooking.cbegin(), piece.blankLooking.cend(), first) ? 0 : 1;
}

// The weakest blank run that splits a song without section marks. Every run splits, unless
// the runs are of two strengths, the weaker at least as many as the stronger and no more
// than four times as many, and the paragraphs they part hold two lines or fewer on average:
// a double-spaced text, or couplets set apart by lines of spaces.
int splittingStrength(const SongPiece &piece)
{
    int runs[3] = {0, 0, 0};
    qsizetype lyricLines = 0;
    bool seen = false;
    const QStringList &lines = piece.lines;
    for (qsizetype i = 0; i < lines.size();) {
        const QString &line = lines.at(i);
        if (line.isEmpty()) {
            qsizetype end = i + 1;
            while (end < lines.size() && lines.at(end).isEmpty())
                ++end;
            if (seen && end < lines.size())
                ++runs[blankRunStrength(piece, i, end)];
            i = end;
            continue;
        }
        if (const std::optional<ChordProDirective> directive = parseChordProDirective(line)) {
            if (directive->kind == ChordProDirective::StartSection)
                return 0;
        } else if (!line.startsWith(u'#')) {
            ++lyricLines;
        }
        seen = true;
        ++i;
    }
    const int strongest = runs[2] > 0 ? 2 : runs[1] > 0 ? 1 : 0;
    int weaker = 0;
    for (int s = 0; s < strongest; ++s)
        weaker += runs[s];
    const int strong = runs[strongest];
    if (weaker == 0 || strong < 2 || weaker < strong || weaker > 4 * strong
        || lyricLines > 2 * (weaker + strong + 1))
        return 0;
    return strongest;
}

enum class HeaderField { Title, People, Copyright, Ccli, Ignored };

// A label line above the lyrics ("Title: …", "-- Author: …", "CCLI: 22025", "Key: G").
std::optional<std::pair<HeaderField, QString>> headerLabel(const QString &line)
{
    if (!line.contains(u':'))
        return std::nullopt;
    static const QRegularExpression re(
            QStringLiteral("^(?:-{2,}|/{2,}|#+)?\\s*([A-Za-z][A-Za-z &.#]{0,30}?)\\s*:\\s*(\\S.*)$"));
    const QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    static const QHash<QString, HeaderField> fields = [] {
        QHash<QString, HeaderField> f;
        for (const char *name : {"title", "song title", "song"})
            f.insert(QString::fromLatin1(name), HeaderField::Title);
        for (const char *name : {"author", "authors", "artist", "artists", "writer", "writers",
                                 "songwriter", "songwriters", "words", "words by", "lyrics by",
                                 "music", "music by", "composer", "composers", "lyricist",
                                 "lyricists", "words and music", "words & music",
                                 "words and music by", "words & music by", "text", "text by", "by"})
            f.insert(QString::fromLatin1(name), HeaderField::People);
        f.insert(QStringLiteral("copyright"), HeaderField::Copyright);
        for (const char *name : {"ccli", "ccli #", "ccli no.", "ccli no", "ccli number", "ccli song",
                                 "ccli song #", "ccli song number", "ccli song no."})
            f.insert(QString::fromLatin1(name), HeaderField::Ccli);
        for (const char *name : {"key", "tempo", "bpm", "capo", "time", "time signature", "tune",
                                 "meter", "metre", "book", "number", "hymn", "hymn number",
                                 "song number", "duration", "album", "year", "ccli license",
                                 "ccli licence", "subtitle"})
            f.insert(QString::fromLatin1(name), HeaderField::Ignored);
        return f;
    }();
    const QString name = match.captured(1).toLower().simplified();
    const auto field = fields.constFind(name);
    if (field == fields.constEnd())
        return std::nullopt;
    return std::make_pair(*field, trimSpaces(withoutMarkup(match.captured(2))));
}

// A line of authors' names as a plain-text hymn writes it under its title: "John Newton",
// "Words: Isaac Watts, 1707", "by Fanny Crosby (1820-1915)".
bool looksLikeAuthors(const QString &line)
{
    static const QRegularExpression credit(
            QStringLiteral("^(?:(?:words|music|text|lyrics)(?:\\s*(?:and|&)\\s*music)?\\s*(?:by\\b|:)|by\\s)\\s*\\S"),
            QRegularExpression::CaseInsensitiveOption);
    if (credit.match(line).hasMatch())
        return line.size() <= 160;
    if (line.size() > 80)
        return false;
    static const QRegularExpression years(QStringLiteral("\\(?\\b\\d{3,4}\\s*(?:[-\u2013\u2014]\\s*\\d{2,4})?\\b\\)?"));
    static const QRegularExpression separators(QStringLiteral("[\\s,&/|]+"));
    static const QSet<QString> particles{"and", "von", "van", "de", "der", "den", "du", "da",
                                         "di", "la", "le", "y", "st.", "jr.", "sr."};
    // Words that open or fill a lyric line, never a name.
    static const QSet<QString> lyricWords{
            "the", "a", "an", "in", "to", "my", "your", "his", "her", "our", "you", "me", "i", "we",
            "he", "she", "it", "is", "are", "be", "all", "for", "with", "on", "at", "from", "o",
            "oh", "lord", "god", "jesus", "christ", "holy", "love", "grace", "come", "praise",
            "sing", "king", "glory", "how", "what", "when", "where", "who", "this", "that", "so",
            "now", "not", "no"};
    QString names = line;
    names.remove(years);
    int capitalised = 0;
    for (const QString &word : names.split(separators, Qt::SkipEmptyParts)) {
        const QString lower = word.toLower();
        if (particles.contains(lower))
            continue;
        if (lyricWords.contains(lower) || !word.at(0).isUpper())
            return false;
        for (const QChar c : word) {
            if (c == u'!' || c == u'?' || c == u':' || c == u';' || c == u'"')
                return false;
        }
        ++capitalised;
    }
    return capitalised >= 2 && capitalised <= 12;
}

// An author's dates as a hymn book adds them: "(d. 1807)", "(1725-1807)", "(b. 1820)".
QString withoutLifeDates(const QString &line)
{
    static const QRegularExpression dates(QStringLiteral(
            "\\s*\\((?:(?:b|d|c|fl)\\.\\s*)?\\d{3,4}(?:\\s*[-\u2013\u2014]\\s*\\d{2,4})?\\)\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
    return QString(line).remove(dates);
}

// Authors on the last line of a plain-text hymn, which could also be a closing line of
// praise ("Alleluia, Amen"): names, and no word twice.
bool looksLikeTrailingAuthors(const QString &line)
{
    if (!looksLikeAuthors(line))
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\s,&/|]+"));
    static const QSet<QString> praise{"amen", "alleluia", "hallelujah", "hosanna", "maranatha",
                                      "selah", "gloria", "glory"};
    QSet<QString> seen;
    for (const QString &word : line.split(separators, Qt::SkipEmptyParts)) {
        const QString lower = word.toLower();
        if (praise.contains(lower) || seen.contains(lower))
            return false;
        seen.insert(lower);
    }
    return true;
}

// A book's or a publisher's note of where the words come from, printed under the song.
bool isCreditLine(const QString &line)
{
    static const QRegularExpression credit(
            QStringLiteral("^(?:\u00A9|\\(c\\)\\s|copyright\\b|(?:reproduced|reprinted|used)\\s+"
                           "(?:from|by|with)\\b|taken\\s+from\\b)"),
            QRegularExpression::CaseInsensitiveOption);
    return credit.match(line).hasMatch();
}

// Slides whose first is an unnamed paragraph of one line, short and not running on into the
// next (no trailing comma, colon or dash), above a verse of several lines, or above a line of
// authors and a verse: that line is the song's title, not a verse.
bool opensWithTitleLine(const QList<Slide> &slides)
{
    if (slides.size() < 2 || !slides.first().sectionLabel.isEmpty()
        || slides.first().lines.size() != 1)
        return false;
    const QString &line = slides.first().lines.first();
    static const QRegularExpression runsOn(QStringLiteral("[,;:\\-–—]$"));
    if (line.size() > maxSongTitleLength || runsOn.match(line).hasMatch()
        || titleFromLyricLine(line).isEmpty())
        return false;
    const QStringList &next = slides.at(1).lines;
    return next.size() >= 2
           || (slides.size() >= 3 && slides.at(1).sectionLabel.isEmpty() && next.size() == 1
               && looksLikeAuthors(next.first()) && slides.at(2).lines.size() >= 2);
}

// One song's lines (trimmed, comments and blank lines included) into its title and slides.
ParsedSongText parseSong(const SongPiece &piece)
{
    const QStringList &songLines = piece.lines;
    const bool chordSheet = isChordSheet(songLines);
    const int splitAt = splittingStrength(piece);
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
    qsizetype sectionCount = 0;
    qsizetype lyricLineCount = 0;
    bool tooLong = piece.overflow;

    const auto flush = [&] {
        // A hymn book's verse number hung before the first line ("1   Amazing grace"): the
        // verse's number, not its words.
        static const QRegularExpression hungNumber(QStringLiteral("^(\\d{1,2})[ \\t]{2,}(?=\\S)"));
        if (!label && !pending.isEmpty()) {
            if (const QRegularExpressionMatch number = hungNumber.match(pending.first());
                number.hasMatch()) {
                label = QStringLiteral("Verse ") + number.captured(1);
                pending.first().remove(0, number.capturedLength());
            }
        }
        QStringList lines;
        for (const QString &line : std::as_const(pending)) {
            const QString cleaned = cleanLyricLine(line);
            if (!cleaned.isEmpty())
                lines.append(cleaned);
        }
        if (!lines.isEmpty()) {
            if (firstLyric.isEmpty())
                firstLyric = lines.first();
            ++sectionCount;
            lyricLineCount += lines.size();
            if (slides.size() < maxSongSections && lyricLineCount <= maxSongLines) {
                Slide slide;
                slide.kind = SlideKind::text;
                slide.lines = lines;
                slide.sectionLabel = label.value_or(QString());
                slides.append(slide);
            } else {
                tooLong = true;
            }
        }
        pending.clear();
        label.reset();
    };

    qsizetype start = 0;
    if (const auto header = hymnBookHeader(songLines)) {
        textTitle = header->first;
        start = header->second + 1;
    }

    for (qsizetype i = start; i < songLines.size(); ++i) {
        const QString &line = songLines.at(i);
        if (line.isEmpty()) {
            if (inMarkedSection)
                continue;
            qsizetype end = i + 1;
            while (end < songLines.size() && songLines.at(end).isEmpty())
                ++end;
            if (blankRunStrength(piece, i, end) >= splitAt)
                flush();
            i = end - 1;
            continue;
        }
        // Label lines above the lyrics, also written as comments; with a {title} they are lyrics.
        if (!title && !inMarkedSection && !leftOut && slides.isEmpty() && pending.isEmpty()) {
            if (const auto header = headerLabel(line)) {
                const QString &value = header->second;
                switch (header->first) {
                case HeaderField::Title:
                    if (!textTitle)
                        textTitle = value;
                    break;
                case HeaderField::People:
                    appendOnce(artists, value);
                    break;
                case HeaderField::Copyright:
                    appendOnce(copyrights, value);
                    break;
                case HeaderField::Ccli: {
                    static const QRegularExpression digits(QStringLiteral("\\d+"));
                    if (const QRegularExpressionMatch number = digits.match(value); number.hasMatch())
                        ccli = number.captured();
                    break;
                }
                case HeaderField::Ignored:
                    break;
                }
                continue;
            }
        }
        if (line.startsWith(u'#'))
            continue;
        std::optional<ChordProDirective> directive = parseChordProDirective(line);
        if (!directive)
            directive = dashDirective(line);
        if (directive) {
            switch (directive->kind) {
            case ChordProDirective::Title:
                title = withoutMarkup(directive->text);
                break;
            case ChordProDirective::StartSection: {
                flush();
                const QString name = withoutInstrument(directive->text);
                leftOut = isLeftOutSection(name);
                inMarkedSection = !leftOut;
                // A text block names no part of the song.
                if (directive->label)
                    label = *directive->label;
                else if (!leftOut && name != QLatin1String("textblock"))
                    label = titleCaseWords(name);
                break;
            }
            case ChordProDirective::EndSection:
                leftOut = false;
                inMarkedSection = false;
                flush();
                break;
            case ChordProDirective::Comment:
                // A comment that names a section starts it, also inside a marked one: some
                // programs mark a whole song as one verse and name its parts in comments.
                if (!leftOut) {
                    if (const std::optional<QString> named = sectionNameLabel(
                                withoutRepeatMark(trimSpaces(withoutMarkup(directive->text))), false)) {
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
        pending.append(line);
    }
    flush();

    // A plain-text hymn's first line may be its title alone, standing above the first verse.
    if (!title && !textTitle && opensWithTitleLine(slides)) {
        textTitle = titleFromLyricLine(slides.first().lines.first());
        slides.removeFirst();
    }
    // A plain-text hymn's first paragraph may be its title and its authors, or, under a
    // title line, its authors alone.
    if (!title && slides.size() >= 2 && slides.first().sectionLabel.isEmpty()) {
        const QStringList &first = slides.first().lines;
        if (!textTitle && first.size() == 2 && first.at(0).size() <= maxSongTitleLength
            && looksLikeAuthors(first.at(1))) {
            textTitle = titleFromLyricLine(first.at(0));
            appendOnce(artists, first.at(1));
            slides.removeFirst();
        } else if (textTitle && artists.isEmpty() && first.size() == 1 && looksLikeAuthors(first.at(0))) {
            appendOnce(artists, first.at(0));
            slides.removeFirst();
        }
    }

    // Below a plain-text hymn's verses, a hymn book prints the author and its own credit, each
    // a line of its own.
    while (!title && slides.size() >= 2 && slides.last().sectionLabel.isEmpty()
           && slides.last().lines.size() == 1) {
        const QString &line = slides.last().lines.first();
        if (isCreditLine(line))
            appendOnce(copyrights, line);
        else if (artists.isEmpty() && looksLikeTrailingAuthors(withoutLifeDates(line)))
            appendOnce(artists, withoutLifeDates(line));
        else
            break;
        slides.removeLast();
        --sectionCount;
    }

    ParsedSongText result;
    if (title) {
        result.title = sensibleSongTitle(*title);
    } else if (textTitle && !textTitle->isEmpty()) {
        result.title = sensibleSongTitle(*textTitle);
    } else if (const QString fromLyric = titleFromLyricLine(firstLyric); !fromLyric.isEmpty()) {
        result.title = sensibleSongTitle(fromLyric);
    } else {
        result.title = QStringLiteral("Imported Song");
        result.untitled = !slides.isEmpty();
    }
    result.artist = artists.join(QStringLiteral(", "));
    result.copyright = copyrights.join(QLatin1Char(' '));
    result.ccli = ccli;
    result.chordLinesLeftOut = chordLines;
    result.tabLinesLeftOut = tabLines;
    result.tooLong = tooLong;
    result.sectionCount = sectionCount;
    result.longestLine = piece.longestLine;
    if (slides.isEmpty()) {
        Slide blank;
        blank.kind = SlideKind::blank;
        slides.append(blank);
    }
    result.slides = slides;
    return result;
}

// Whether every character of the line is a space or an invisible mark (a zero-width
// space, a byte order mark, a soft hyphen).
bool isBlankLooking(QStringView line)
{
    for (const QChar c : line) {
        if (!isTrimmedSpace(c) && c.category() != QChar::Other_Format)
            return false;
    }
    return true;
}

// Splits a text into trimmed lines and into songs: at {new_song}, and at a {title} that
// follows lyrics under an earlier {title} (the lines after the last lyric, such as the
// next song's {artist}, go with it); a title with no lyrics after it stays with the song
// before, which it renames. `take` gets each song as soon as it is known to be whole, so
// that a songbook's lines are never all held at once; it returns false to stop.
// A piece without a single line of content (such as before a leading {new_song}) is no
// song; a text without any gives one empty piece. False when stopped.
template <typename Take>
bool splitSongs(const QString &text, const std::function<bool()> &keepGoing, Take &&take)
{
    constexpr qsizetype maxPieceLines = 4 * maxSongLines;
    std::optional<SongPiece> held;
    SongPiece piece;
    bool anySong = false;
    const auto give = [&](SongPiece &&song) {
        anySong = true;
        return take(std::move(song));
    };
    const auto append = [](SongPiece &to, QString line, bool blankLooking, qsizetype length) {
        to.longestLine = qMax(to.longestLine, length);
        if (to.lines.size() >= maxPieceLines) {
            to.overflow = true;
            return;
        }
        if (blankLooking)
            to.blankLooking.append(to.lines.size());
        to.lines.append(std::move(line));
    };
    const auto endPiece = [&] {
        if (held) {
            if (piece.startedByTitle && piece.lastLyric < 0) {
                for (qsizetype i = 0; i < piece.lines.size(); ++i)
                    append(*held, piece.lines.at(i), std::binary_search(piece.blankLooking.cbegin(), piece.blankLooking.cend(), i), 0);
                held->longestLine = qMax(held->longestLine, piece.longestLine);
                held->overflow = held->overflow || piece.overflow;
                piece = SongPiece();
            }
            if (!give(*std::exchange(held, std::nullopt)))
                return false;
        }
        if (piece.hasContent && !give(std::exchange(piece, SongPiece())))
            return false;
        piece = SongPiece();
        return !keepGoing || keepGoing();
    };

    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype lineCount = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !isLineBreak(text.at(i)))
            continue;
        // A songbook of many megabytes splits for a while: its caller may serve events.
        if (++lineCount % 4096 == 0 && keepGoing && !keepGoing())
            return false;
        const qsizetype length = i - start;
        QString line;
        bool blankLooking = false;
        if (length <= maxSongLineLength) {
            const QStringView raw = QStringView(text).mid(start, length);
            line = trimSpaces(raw.toString());
            blankLooking = line.isEmpty() ? length > 0 : isBlankLooking(line);
            if (blankLooking)
                line.clear();
        }
        // A carriage return and line feed end one line, not two: the blank lines
        // that split a song are real ones.
        if (i + 1 < size && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
        if (length > maxSongLineLength) {
            // Kept as its length only: the song that holds it is refused.
            piece.hasContent = true;
            append(piece, QString(), false, length);
            continue;
        }
        const std::optional<ChordProDirective> directive = parseChordProDirective(line);
        if (directive && directive->kind == ChordProDirective::NewSong) {
            if (!endPiece())
                return false;
            continue;
        }
        if (directive && directive->kind == ChordProDirective::Title) {
            if (piece.hasTitle && piece.lyricAfterTitle) {
                if (held && !give(*std::exchange(held, std::nullopt)))
                    return false;
                SongPiece next;
                next.startedByTitle = true;
                for (qsizetype k = piece.lastLyric + 1; k < piece.lines.size(); ++k) {
                    const QString &moved = piece.lines.at(k);
                    append(next, moved, std::binary_search(piece.blankLooking.cbegin(), piece.blankLooking.cend(), k), 0);
                    next.hasContent = next.hasContent || (!moved.isEmpty() && !moved.startsWith(u'#'));
                }
                piece.lines.resize(qMin(piece.lines.size(), piece.lastLyric + 1));
                while (!piece.blankLooking.isEmpty() && piece.blankLooking.last() > piece.lastLyric)
                    piece.blankLooking.removeLast();
                held = std::exchange(piece, std::move(next));
            }
            piece.hasTitle = true;
        }
        const bool content = !line.isEmpty() && !line.startsWith(u'#');
        piece.hasContent = piece.hasContent || content;
        if (content && !directive) {
            if (held && !give(*std::exchange(held, std::nullopt)))
                return false;
            piece.lastLyric = piece.lines.size();
            piece.lyricAfterTitle = piece.lyricAfterTitle || piece.hasTitle;
        }
        append(piece, std::move(line), blankLooking, length);
    }
    if (!endPiece())
        return false;
    if (!anySong)
        take(SongPiece());
    return true;
}

} // namespace

QString sensibleSongTitle(const QString &title)
{
    if (title.size() <= maxSongTitleLength)
        return title;
    QString cut = title.left(maxSongTitleLength - 1);
    const qsizetype space = cut.lastIndexOf(u' ');
    if (space > maxSongTitleLength / 2)
        cut.truncate(space);
    static const QRegularExpression trailing(QStringLiteral("[\\s.,;:\\-\u2013\u2014]+$"));
    cut.remove(trailing);
    return cut + QChar(0x2026);
}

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
    QList<ParsedSongText> songs;
    splitSongs(text, keepGoing, [&](SongPiece &&piece) {
        songs.append(parseSong(piece));
        return true;
    });
    return songs;
}

qsizetype countChordProSongs(const QString &text)
{
    qsizetype songs = 0;
    splitSongs(text, {}, [&](SongPiece &&) {
        ++songs;
        return true;
    });
    return songs;
}

ParsedSongText parseChordProText(const QString &text)
{
    ParsedSongText first;
    splitSongs(text, {}, [&](SongPiece &&piece) {
        first = parseSong(piece);
        return false;
    });
    return first;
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
