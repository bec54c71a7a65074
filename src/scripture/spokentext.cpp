/*
 * Brings heard and typed text into one plain form, so that words from a recogniser, a keyboard or
 * a word list can be compared directly. normalizeSpokenReference runs a fixed chain of steps over
 * the text, and several steps rely on what an earlier one has already folded or split. The
 * patterns and tables it uses are built on first use and then shared. The splitting, script and
 * phrase helpers keep no state and can be called on their own.
 */
#include "scripture/spokentext.h"

#include <QChar>
#include <QHash>
#include <QRegularExpression>

#include <array>

namespace qiv {

namespace {

// ASCII characters are skipped unseen, so this suits only scripts whose letters lie outside ASCII.
// Surrogate pairs are read as one code point, which finds the rarer Han characters too.
bool containsScript(const QString &text, QChar::Script script)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80)
            continue;
        char32_t ucs4 = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ucs4 = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        }
        if (QChar::script(ucs4) == script)
            return true;
    }
    return false;
}

bool hasNonAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return true;
    }
    return false;
}

// Turns "2do reyes" into "2 reyes" and "1. könige" into "1 könige". The lookbehind keeps the 1 of
// "21." from being taken for a book number, and a letter has to follow, so a number at the end of
// the text is left alone.
const QRegularExpression &ordinalBookNumberPattern()
{
    static const QRegularExpression re(QStringLiteral(
            "(?<![\\p{L}\\p{N}])([1-3])(?:\\.\\s*[ªº°]?|[ªº°]|ère|ere|er|re|ème|eme|ra|ro|da|do|"
            "-?ое|-?ая|-?е|-?я)\\s*(?=\\p{L})"));
    return re;
}

// Matches the apostrophe in "yuhanna'ya", which becomes "yuhannaya". The ending has to be the
// whole rest of the word, so "l'un" keeps its apostrophe.
const QRegularExpression &apostropheEndingPattern()
{
    static const QRegularExpression re(
            QStringLiteral("(?<=\\p{L})['\\x{2019}](?=(?:in|ila|azi|u|a|ya)(?![\\p{L}]))"));
    return re;
}

const QRegularExpression &arabicShortVowelPattern()
{
    static const QRegularExpression re(QStringLiteral("[\\x{064B}-\\x{0652}]"));
    return re;
}

// Finds the joined "and" in front of a tens word, so that it can stand as a word of its own. The
// stems are spelled with plain alef, so the alef forms have to be folded before this is used.
const QRegularExpression &arabicJoinedAndPattern()
{
    static const QRegularExpression re(
            QStringLiteral("(?<![\\p{L}])\\x{0648}(?=(?:عشر|ثلاث|اربع|خمس|ست|سبع|ثمان|تسع)(?:ين|ون)"
                           "(?![\\p{L}]))"));
    return re;
}

// The spaces on both sides are part of the match: "juan tres dos puntos dieciseis" becomes "juan
// tres:dieciseis".
const QRegularExpression &spokenColonPattern()
{
    static const QRegularExpression re(
            QStringLiteral("\\s+(?:dos puntos|deux points|dois pontos|doppelpunkt)\\s+"));
    return re;
}

// Followed by a number, in digits or in words.
QString beforeNumber()
{
    // A lookahead, so the number itself stays out of the match and survives the replacement. The
    // closing word boundary keeps "tent" from counting as "ten"; a digit needs none, which lets
    // "3five" through before it is expanded.
    return QStringLiteral(
            "(?=\\s+(?:\\d|(?:one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve"
            "|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen|twenty|thirty|forty"
            "|fifty|sixty|seventy|eighty|ninety|a hundred|hundred)\\b))");
}

// The recogniser's splits of the reference words before a number: "verse is three", "verse as
// three" and "versus three" for "verses three", "chapter is three" for "chapters three".
const QRegularExpression &splitMarkerPattern()
{
    // Without a number after it the wording is ordinary speech, so "the verse is about love" stays
    // as it is.
    static const QRegularExpression re(
            QStringLiteral("\\b(?:verse\\s+(?:is|as)|versus|chapter\\s+is)") + beforeNumber());
    return re;
}

// "Psalm" said with its a as in "calm" comes out of the recogniser with the vowel of "sell":
// "his cell twenty three". Before a number it is the book.
const QRegularExpression &heardPsalmPattern()
{
    static const QRegularExpression re(QStringLiteral("\\b(?:cell|sell)") + beforeNumber());
    return re;
}

// "First" as the recogniser hears it before "Corinthians", a name that is never a book
// without its number: "for us corinthians thirteen".
const QRegularExpression &heardFirstPattern()
{
    static const QRegularExpression re(QStringLiteral("\\bfor\\s+us\\s+(?=corinthians\\b)"));
    return re;
}

// "chapter is three" becomes "chapter three" and "versus three" becomes "verses three".
QString joinSplitMarkers(const QString &text)
{
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = splitMarkerPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        // Each alternative of the pattern starts with "verse", "versus" or "chapter", so the first
        // letter tells which word to write.
        out += m.captured().startsWith(u'c') ? QStringLiteral("chapter")
                                              : QStringLiteral("verses");
        from = m.capturedEnd();
    }
    // A match is never empty, so from is still 0 only when nothing matched.
    return from == 0 ? text : out + QStringView(text).mid(from);
}

// Only a hyphen between two letters matches: "twenty-three" is split, while "3-5" keeps the hyphen
// that marks a range. The letters are not consumed, so both hyphens in "a-b-c" are found.
const QRegularExpression &letterHyphenPattern()
{
    static const QRegularExpression re(QStringLiteral("(?<=[\\p{L}])-(?=[\\p{L}])"));
    return re;
}

// The leading boundary lets only a single digit through, so "13five" is left alone. 0 and 1 are
// excluded because they name no tens word.
const QRegularExpression &digitUnitPattern()
{
    static const QRegularExpression re(
            QStringLiteral("\\b([2-9])(one|two|three|four|five|six|seven|eight|nine)\\b"));
    return re;
}

// Separates "3verse" into "3 verse" but leaves "3rd" whole, so that it can still be read as an
// ordinal. The suffix has to end the word: "3thing" is split.
const QRegularExpression &digitLetterPattern()
{
    static const QRegularExpression re(
            QStringLiteral("(\\d)(?!(?:st|nd|rd|th)(?![\\p{L}]))(?=\\p{L})"));
    return re;
}

// The other side of the number: a letter of these scripts directly before a digit. Latin letters
// are not listed, so "a3" stays joined.
const QRegularExpression &scriptDigitPattern()
{
    static const QRegularExpression re(
            QStringLiteral("([\\p{Han}\\p{Hangul}\\p{Cyrillic}\\p{Arabic}])(?=\\d)"));
    return re;
}

// Zero and two each have two characters. Ten and hundred are kept out of the table because they
// multiply the digit before them.
const QHash<QChar, int> &chineseNumeralTable()
{
    static const QHash<QChar, int> table = {
            {QChar(0x96F6), 0}, {QChar(0x3007), 0}, {QChar(0x4E00), 1}, {QChar(0x4E8C), 2},
            {QChar(0x4E24), 2}, {QChar(0x4E09), 3}, {QChar(0x56DB), 4}, {QChar(0x4E94), 5},
            {QChar(0x516D), 6}, {QChar(0x4E03), 7}, {QChar(0x516B), 8}, {QChar(0x4E5D), 9},
    };
    return table;
}

constexpr char16_t chineseTen = 0x5341;
constexpr char16_t chineseHundred = 0x767E;

// Indexed by the tens digit. The first two entries are empty because digitUnitPattern lets only 2
// to 9 through.
constexpr std::array<const char *, 10> tensWords
        = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

} // namespace

// Decomposing splits "é" into "e" and a mark, which is then dropped. Letters whose mark tells them
// apart are folded as well, such as Cyrillic "й" to "и", so both sides of a comparison need to
// have gone through this.
QString stripNonSpacingMarks(const QString &text)
{
    if (!hasNonAscii(text))
        return text;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    const qsizetype size = decomposed.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = decomposed.at(i);
        // The category belongs to the whole code point, so both halves are kept or dropped
        // together; half a pair would be broken text.
        if (c.isHighSurrogate() && i + 1 < size && decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t ucs4 = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::category(ucs4) != QChar::Mark_NonSpacing) {
                kept.append(c);
                kept.append(decomposed.at(i + 1));
            }
            ++i;
            continue;
        }
        if (c.category() != QChar::Mark_NonSpacing)
            kept.append(c);
    }
    // Composing again rebuilds the Hangul syllables that decomposition took apart; without it the
    // Korean literals used in normalizeSpokenReference would no longer match.
    return kept.normalized(QString::NormalizationForm_C);
}

bool containsHan(const QString &text)
{
    return containsScript(text, QChar::Script_Han);
}

bool containsUnspacedScript(const QString &text)
{
    return containsScript(text, QChar::Script_Han) || containsScript(text, QChar::Script_Hiragana)
            || containsScript(text, QChar::Script_Katakana);
}

bool containsHangul(const QString &text)
{
    return containsScript(text, QChar::Script_Hangul);
}

// "john 3:16" gives "john", "3" and "16". start holds the index where the current word began, or
// -1 between words.
QStringList splitReferenceWords(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        bool word;
        qsizetype width = 1;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            word = QChar::isLetterOrNumber(QChar::surrogateToUcs4(c, text.at(i + 1)));
            width = 2;
        } else {
            word = c.isLetterOrNumber();
        }
        if (word) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        }
        i += width - 1;
    }
    // A word that runs to the end of the text has no separator after it to close it.
    if (start >= 0)
        words.append(text.mid(start));
    return words;
}

QString expandDigitUnitWords(const QString &text)
{
    const QRegularExpression &re = digitUnitPattern();
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    if (!it.hasNext())
        return text;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        // For "2three" the digit is 2, which picks "twenty" and gives "twenty three".
        const int digit = m.capturedView(1).at(0).digitValue();
        out += QLatin1String(tensWords[digit]) + QLatin1Char(' ') + m.capturedView(2);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// A digit waits in pending until a ten or hundred multiplies it into total. "一百二十三" runs as 1,
// total 100, 2, total 120, 3, and ends as 120 + 3 = 123.
QString convertChineseNumerals(const QString &text)
{
    const QHash<QChar, int> &table = chineseNumeralTable();
    QString out;
    QString run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        long long total = 0;
        long long pending = 0;
        for (const QChar c : std::as_const(run)) {
            if (c.unicode() == chineseTen || c.unicode() == chineseHundred) {
                const int factor = c.unicode() == chineseTen ? 10 : 100;
                // A ten or hundred with no digit before it counts once, so "十五" is 10 + 5 = 15.
                total += (pending < 1 ? 1 : pending) * factor;
                pending = 0;
            } else {
                pending = table.value(c);
            }
        }
        out += QString::number(total + pending);
        run.clear();
    };
    for (const QChar c : text) {
        if (table.contains(c) || c.unicode() == chineseTen || c.unicode() == chineseHundred) {
            run.append(c);
        } else {
            flush();
            out.append(c);
        }
    }
    // Numerals at the very end have no other character after them to trigger the flush.
    flush();
    return out;
}

// The order of the steps matters, so a new one has to be placed with care. Word lists need to pass
// through here as well before they are compared with heard text.
QString normalizeSpokenReference(const QString &input)
{
    QString text = input.toLower();

    if (hasNonAscii(text)) {
        for (QChar &c : text) {
            switch (c.unicode()) {
            case 0x2013:
            case 0x2014:
            case 0xFF0D:
                c = QLatin1Char('-');
                break;
            case 0xFF1A:
                c = QLatin1Char(':');
                break;
            case 0xFF0C:
            case 0x3001:
                c = QLatin1Char(',');
                break;
            case 0x3002:
                c = QLatin1Char('.');
                break;
            case 0xFF5E:
                c = QLatin1Char('~');
                break;
            default:
                // Both sets of Arabic digits are consecutive, so the distance from their zero is
                // the value: U+0663 is 3 past U+0660 and becomes "3".
                if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
                    c = QChar(u'0' + (c.unicode() - 0x0660));
                else if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
                    c = QChar(u'0' + (c.unicode() - 0x06F0));
                break;
            }
        }
        // The stretching character only lengthens a word on the page, so it goes.
        text.remove(QChar(0x0640));
    }

    // Runs before digitLetterPattern, which would split "2do" into "2 do" and leave a stray word
    // between number and book.
    text.replace(ordinalBookNumberPattern(), QStringLiteral("\\1 "));
    text = stripNonSpacingMarks(text);

    // These hooked letters have no decomposition, so removing marks leaves them untouched. The
    // test is repeated because the text may be plain ASCII by now.
    if (hasNonAscii(text)) {
        text.replace(QChar(0x0199), QLatin1Char('k'));
        text.replace(QChar(0x01B4), QLatin1Char('y'));
        text.replace(QChar(0x0253), QLatin1Char('b'));
        text.replace(QChar(0x0257), QLatin1Char('d'));
    }

    if (text.contains(QLatin1Char('\'')) || text.contains(QChar(0x2019)))
        text.remove(apostropheEndingPattern());

    if (containsScript(text, QChar::Script_Arabic)) {
        // Alef forms become plain alef, the dotless final yeh becomes yeh and teh marbuta becomes
        // heh, so spellings that differ only there compare equal.
        text.replace(QChar(0x0623), QChar(0x0627));
        text.replace(QChar(0x0625), QChar(0x0627));
        text.replace(QChar(0x0622), QChar(0x0627));
        text.replace(QChar(0x0671), QChar(0x0627));
        text.replace(QChar(0x0649), QChar(0x064A));
        text.replace(QChar(0x0629), QChar(0x0647));
        text.remove(arabicShortVowelPattern());
        text.replace(arabicJoinedAndPattern(), QStringLiteral("\u0648 "));
    }

    text.replace(spokenColonPattern(), QStringLiteral(":"));
    // Cheap substring tests come first, so the regular expressions run only on text that holds a
    // trace of their words.
    if (text.contains(QLatin1String(" is ")) || text.contains(QLatin1String(" as "))
        || text.contains(QLatin1String("versus")))
        text = joinSplitMarkers(text);
    if (text.contains(QLatin1String("for us")))
        text.replace(heardFirstPattern(), QStringLiteral("first "));
    if (text.contains(QLatin1String("ell ")))
        text.replace(heardPsalmPattern(), QStringLiteral("psalm"));
    if (text.contains(QLatin1Char('-')))
        text.replace(letterHyphenPattern(), QStringLiteral(" "));
    // Has to come before digitLetterPattern, which would turn "3five" into "3 five" and lose the
    // thirty.
    text = expandDigitUnitWords(text);
    // Numerals become digits first, so the two spacing steps below see them: "约翰福音三章" turns into
    // "约翰福音3章" and ends as "约翰福音 3 章".
    if (containsHan(text))
        text = convertChineseNumerals(text);
    text.replace(digitLetterPattern(), QStringLiteral("\\1 "));
    if (hasNonAscii(text))
        text.replace(scriptDigitPattern(), QStringLiteral("\\1 "));
    if (containsHangul(text)) {
        // The particles for "from" and "to" are written onto the word before them; spaces make
        // them words of their own. Doubled spaces can remain, so splitting has to skip empty
        // parts.
        text.replace(QStringLiteral("부터"), QStringLiteral(" 부터 "));
        text.replace(QStringLiteral("까지"), QStringLiteral(" 까지 "));
    }
    return text;
}

// An empty list gives false, but an empty phrase is contained in any text and gives true.
bool containsAnyPhrase(const QString &text, const QStringList &phrases)
{
    for (const QString &phrase : phrases) {
        if (text.contains(phrase))
            return true;
    }
    return false;
}

} // namespace qiv
