/*
 * Reads numbers spoken in several languages from a list of words. parseSpokenNumber() values a
 * single word by trying digits, the word table, digit ordinals, German compounds and English
 * ordinals in turn; readSpokenNumberAt() combines such values into one number and reports where it
 * ends. Table keys pass through normalizeSpokenReference(), so callers should pass words
 * normalised the same way. The lookup tables are built on first use and shared by the functions
 * here.
 */
#include "scripture/spokennumbers.h"

#include "scripture/spokentext.h"
#include "scripture/spokenwordlists.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace qiv {

namespace {

struct WordValue
{
    const char16_t *word;
    int value;
};

// A spelling shared by languages needs one row: "six" also serves French and "seis" Portuguese. If
// two rows normalise to the same key, the later one wins in numberWordTable().
constexpr WordValue builtInNumberWords[] = {
        // English
        {u"zero", 0},
        {u"one", 1},
        {u"two", 2},
        {u"three", 3},
        {u"four", 4},
        {u"five", 5},
        {u"six", 6},
        {u"seven", 7},
        {u"eight", 8},
        {u"nine", 9},
        {u"ten", 10},
        {u"eleven", 11},
        {u"twelve", 12},
        {u"thirteen", 13},
        {u"fourteen", 14},
        {u"fifteen", 15},
        {u"sixteen", 16},
        {u"seventeen", 17},
        {u"eighteen", 18},
        {u"nineteen", 19},
        {u"twenty", 20},
        {u"thirty", 30},
        {u"forty", 40},
        {u"fifty", 50},
        {u"sixty", 60},
        {u"seventy", 70},
        {u"eighty", 80},
        {u"ninety", 90},
        {u"hundred", 100},
        {u"first", 1},
        {u"second", 2},
        {u"third", 3},
        // Spanish
        {u"cero", 0},
        {u"uno", 1},
        {u"dos", 2},
        {u"tres", 3},
        {u"cuatro", 4},
        {u"cinco", 5},
        {u"seis", 6},
        {u"siete", 7},
        {u"ocho", 8},
        {u"nueve", 9},
        {u"diez", 10},
        {u"once", 11},
        {u"doce", 12},
        {u"trece", 13},
        {u"catorce", 14},
        {u"quince", 15},
        {u"dieciséis", 16},
        {u"dieciseis", 16},
        {u"diecisiete", 17},
        {u"dieciocho", 18},
        {u"diecinueve", 19},
        {u"veinte", 20},
        {u"veintiuno", 21},
        {u"veintidós", 22},
        {u"veintidos", 22},
        {u"veintitrés", 23},
        {u"veintitres", 23},
        {u"veinticuatro", 24},
        {u"veinticinco", 25},
        {u"veintiséis", 26},
        {u"veintiseis", 26},
        {u"veintisiete", 27},
        {u"veintiocho", 28},
        {u"veintinueve", 29},
        {u"treinta", 30},
        {u"cuarenta", 40},
        {u"cincuenta", 50},
        {u"sesenta", 60},
        {u"setenta", 70},
        {u"ochenta", 80},
        {u"noventa", 90},
        {u"cien", 100},
        {u"ciento", 100},
        {u"veintiún", 21},
        // Portuguese
        {u"dois", 2},
        {u"duas", 2},
        {u"três", 3},
        {u"quatro", 4},
        {u"sete", 7},
        {u"oito", 8},
        {u"nove", 9},
        {u"dez", 10},
        {u"catorze", 14},
        {u"quatorze", 14},
        {u"dezesseis", 16},
        {u"dezasseis", 16},
        {u"dezessete", 17},
        {u"dezassete", 17},
        {u"dezoito", 18},
        {u"dezenove", 19},
        {u"dezanove", 19},
        {u"vinte", 20},
        {u"trinta", 30},
        {u"quarenta", 40},
        {u"cinquenta", 50},
        {u"sessenta", 60},
        {u"oitenta", 80},
        {u"cem", 100},
        {u"cento", 100},
        // French
        {u"deux", 2},
        {u"trois", 3},
        {u"quatre", 4},
        {u"cinq", 5},
        {u"sept", 7},
        {u"huit", 8},
        {u"neuf", 9},
        {u"dix", 10},
        {u"onze", 11},
        {u"douze", 12},
        {u"treize", 13},
        {u"seize", 16},
        {u"vingt", 20},
        {u"vingts", 20},
        {u"trente", 30},
        {u"quarante", 40},
        {u"cinquante", 50},
        {u"soixante", 60},
        {u"cent", 100},
        // German
        {u"eins", 1},
        {u"zwei", 2},
        {u"drei", 3},
        {u"vier", 4},
        {u"fünf", 5},
        {u"sechs", 6},
        {u"sieben", 7},
        {u"acht", 8},
        {u"neun", 9},
        {u"zehn", 10},
        {u"elf", 11},
        {u"zwölf", 12},
        {u"dreizehn", 13},
        {u"vierzehn", 14},
        {u"fünfzehn", 15},
        {u"sechzehn", 16},
        {u"siebzehn", 17},
        {u"achtzehn", 18},
        {u"neunzehn", 19},
        {u"zwanzig", 20},
        {u"dreißig", 30},
        {u"dreissig", 30},
        {u"vierzig", 40},
        {u"fünfzig", 50},
        {u"sechzig", 60},
        {u"siebzig", 70},
        {u"achtzig", 80},
        {u"neunzig", 90},
        {u"hundert", 100},
};
// Adding or removing a row means changing this count too.
static_assert(std::size(builtInNumberWords) == 149);

// Ordinals whose cardinal does not appear by cutting off "th": "fifth" would leave "fif" and
// "ninth" would leave "nin".
const QHash<QString, QString> &englishOrdinalTable()
{
    static const QHash<QString, QString> table = {
            {QStringLiteral("first"), QStringLiteral("one")},
            {QStringLiteral("second"), QStringLiteral("two")},
            {QStringLiteral("third"), QStringLiteral("three")},
            {QStringLiteral("fifth"), QStringLiteral("five")},
            {QStringLiteral("eighth"), QStringLiteral("eight")},
            {QStringLiteral("ninth"), QStringLiteral("nine")},
            {QStringLiteral("twelfth"), QStringLiteral("twelve")},
    };
    return table;
}

// Unit before ten in one word, as in "dreiundzwanzig". "funf" is written without its umlaut, so a
// raw "fünfundzwanzig" does not match.
const QRegularExpression &germanCompoundPattern()
{
    static const QRegularExpression re(QStringLiteral(
            "^(ein|zwei|drei|vier|funf|sechs|sieben|acht|neun)und(zwanzig|dreissig|dreißig|"
            "vierzig|funfzig|sechzig|siebzig|achtzig|neunzig)$"));
    return re;
}

const QSet<QString> &numberJoinWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        // Normalised like the number table's keys, so that the words compare equal to normalised
        // input.
        for (const QString &word : spokenWordLists().numberJoins)
            set.insert(normalizeSpokenReference(word));
        return set;
    }();
    return words;
}

bool isJoiningWord(const QString &word)
{
    return word == QLatin1String("and") || word == QLatin1String("y") || word == QLatin1String("e")
           || word == QLatin1String("et") || numberJoinWords().contains(word);
}

// Words that can be an article as well as 1. readSpokenNumberAt() accepts them as 1 after a
// joining word even when the number table lacks them.
bool isArticleOne(const QString &word)
{
    return word == QLatin1String("un") || word == QLatin1String("um")
           || word == QLatin1String("une") || word == QLatin1String("uno");
}

// Joining words that can put a unit onto a ten to make a teen: 10, "sha", 2 gives 12.
bool isTeenJoin(const QString &word)
{
    return word == QLatin1String("na") || word == QLatin1String("sha");
}

const QString &arabicAnd()
{
    static const QString word(QChar(0x0648));
    return word;
}

bool isArabicTeenWord(const QString &word)
{
    // The longer form ends in heh, so a spelling with teh marbuta matches only once it has been
    // folded to this one.
    static const QString ten = QStringLiteral("عشر");
    static const QString tenFeminine = QStringLiteral("عشره");
    return word == ten || word == tenFeminine;
}

bool isRoundTen(int v)
{
    return v >= 20 && v <= 90 && v % 10 == 0;
}

} // namespace

std::optional<int> parseDecimalInteger(const QString &word)
{
    const qsizetype size = word.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (word.at(i) == u'+' || word.at(i) == u'-')) {
        negative = word.at(i) == u'-';
        ++i;
    }
    // Refuses an empty word or a lone sign. Eleven digits at most also keep the sum below well
    // inside long long, and the int range is checked afterwards.
    if (i == size || size - i > 11)
        return std::nullopt;
    long long value = 0;
    for (; i < size; ++i) {
        const char16_t c = word.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

const QHash<QString, int> &numberWordTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> hash;
        for (const WordValue &entry : builtInNumberWords) {
            const QString key = normalizeSpokenReference(QString::fromUtf16(entry.word));
            if (!key.isEmpty())
                hash.insert(key, entry.value);
        }
        const QMap<QString, QMap<QString, int>> &numbers = spokenWordLists().numbers;
        for (auto language = numbers.cbegin(); language != numbers.cend(); ++language) {
            for (auto word = language->cbegin(); word != language->cend(); ++word) {
                const QString key = normalizeSpokenReference(word.key());
                // Built-in words keep their value over the word lists, and among the lists the
                // language that comes first in key order wins.
                if (!key.isEmpty() && !hash.contains(key))
                    hash.insert(key, word.value());
            }
        }
        return hash;
    }();
    return table;
}

// Spoken and written forms of the number in front of a numbered book, keyed by 1 to 3. They are
// stored as spelled, accents included, and not passed through normalizeSpokenReference() here.
const QMap<int, QStringList> &numberedBookOrdinalWords()
{
    static const QMap<int, QStringList> words = {
            {1,
             {QStringLiteral("1"), QStringLiteral("1st"), QStringLiteral("first"),
              QStringLiteral("i"), QStringLiteral("primera"), QStringLiteral("primero"),
              QStringLiteral("primeira"), QStringLiteral("primeiro"), QStringLiteral("première"),
              QStringLiteral("premier"), QStringLiteral("erste"), QStringLiteral("erster"),
              QStringLiteral("ersten"), QStringLiteral("erstes"), QStringLiteral("prima"),
              QStringLiteral("primo"), QStringLiteral("первое"), QStringLiteral("первая"),
              QStringLiteral("первой")}},
            {2,
             {QStringLiteral("2"), QStringLiteral("2nd"), QStringLiteral("second"),
              QStringLiteral("ii"), QStringLiteral("segunda"), QStringLiteral("segundo"),
              QStringLiteral("deuxième"), QStringLiteral("deux"), QStringLiteral("zweite"),
              QStringLiteral("zweiter"), QStringLiteral("zweiten"), QStringLiteral("zweites"),
              QStringLiteral("seconda"), QStringLiteral("secondo"), QStringLiteral("второе"),
              QStringLiteral("вторая"), QStringLiteral("второй")}},
            {3,
             {QStringLiteral("3"), QStringLiteral("3rd"), QStringLiteral("third"),
              QStringLiteral("iii"), QStringLiteral("tercera"), QStringLiteral("tercero"),
              QStringLiteral("terceira"), QStringLiteral("terceiro"), QStringLiteral("troisième"),
              QStringLiteral("dritte"), QStringLiteral("dritten"), QStringLiteral("drittes"),
              QStringLiteral("terza"), QStringLiteral("terzo"), QStringLiteral("третье"),
              QStringLiteral("третья"), QStringLiteral("третьей")}},
    };
    return words;
}

// "21st" gives 21. A spelled ordinal such as "sixth" also has the suffix, but "six" is not made of
// digits, so it yields nothing here and is left to ordinalToCardinalWord().
std::optional<int> parseDigitOrdinal(const QString &word)
{
    if (word.size() <= 2)
        return std::nullopt;
    const QStringView suffix = QStringView(word).right(2);
    if (suffix != QLatin1String("st") && suffix != QLatin1String("nd")
        && suffix != QLatin1String("rd") && suffix != QLatin1String("th"))
        return std::nullopt;
    return parseDecimalInteger(word.left(word.size() - 2));
}

QString ordinalToCardinalWord(const QString &word)
{
    const QHash<QString, QString> &table = englishOrdinalTable();
    const auto found = table.constFind(word);
    if (found != table.cend())
        return *found;
    // Must come before the plain "th" case: "twentieth" becomes "twent" + "y", whereas cutting two
    // letters would leave "twentie".
    if (word.endsWith(QLatin1String("ieth")))
        return word.left(word.size() - 4) + QLatin1Char('y');
    // The result need not be a number: "month" gives "mon". The caller has to look it up in the
    // number table.
    if (word.endsWith(QLatin1String("th")) && word.size() > 3)
        return word.left(word.size() - 2);
    return QString();
}

std::optional<int> parseGermanCompoundNumber(const QString &word)
{
    if (!word.contains(QLatin1String("und")))
        return std::nullopt;
    const QRegularExpressionMatch m = germanCompoundPattern().match(word);
    if (!m.hasMatch())
        return std::nullopt;
    // The table has the free-standing form "eins", not the "ein" used inside compounds.
    QString unit = m.captured(1);
    if (unit == QLatin1String("ein"))
        unit = QStringLiteral("eins");
    const QHash<QString, int> &table = numberWordTable();
    const auto u = table.constFind(unit);
    const auto t = table.constFind(m.captured(2));
    if (u == table.cend() || t == table.cend())
        return std::nullopt;
    // "dreiundzwanzig" is 3 + 20 = 23.
    return *u + *t;
}

// Values one word by itself and may return 0 or a negative number, as for "zero" or "-3";
// readSpokenNumberAt() is the one that insists on at least 1.
std::optional<int> parseSpokenNumber(const QString &word)
{
    if (const std::optional<int> n = parseDecimalInteger(word))
        return n;
    const QHash<QString, int> &table = numberWordTable();
    const auto found = table.constFind(word);
    if (found != table.cend())
        return *found;
    if (const std::optional<int> n = parseDigitOrdinal(word))
        return n;
    if (const std::optional<int> n = parseGermanCompoundNumber(word))
        return n;
    const QString cardinal = ordinalToCardinalWord(word);
    if (!cardinal.isEmpty()) {
        const auto c = table.constFind(cardinal);
        if (c != table.cend())
            return *c;
    }
    return std::nullopt;
}

// Judges the word without its neighbours, so true means possible: "and" passes although it belongs
// to a number only between suitable words.
bool mayContinueNumber(const QString &word)
{
    return isJoiningWord(word) || isArticleOne(word) || parseSpokenNumber(word).has_value();
}

// Reads the longest number its rules allow from start and returns it with the index of the first
// word after it. "Two hundred and five" sets U = 2, then H = 200 and U = 0, accepts "and" because
// a hundred came just before, and sets U = 5: the result is 205, ending at start + 4.
std::optional<NumberAt> readSpokenNumberAt(const QStringList &words, int start)
{
    const int count = static_cast<int>(words.size());
    if (start < 0 || start >= count)
        return std::nullopt;
    // A word in digits is a complete number and does not combine with what follows: "20 3" reads
    // as 20, leaving 3 for the next call.
    if (const std::optional<int> n = parseDecimalInteger(words.at(start))) {
        if (*n >= 1)
            return NumberAt{*n, start + 1};
        return std::nullopt;
    }
    if (const std::optional<int> n = parseDigitOrdinal(words.at(start))) {
        if (*n >= 1)
            return NumberAt{*n, start + 1};
        return std::nullopt;
    }

    // The number so far is H + T + U: H holds whole hundreds, T a round ten and U anything up to
    // 19. afterHundred is true while the last word taken was a hundred; joined is true right after
    // an accepted joining word.
    long long H = 0;
    int T = 0;
    int U = 0;
    bool taken = false;
    bool afterHundred = false;
    bool joined = false;
    int i = start;

    // Looks one word ahead to decide whether a joining word belongs to the number. If not, reading
    // stops on that word, so in "three and then" the "and" is not consumed.
    auto joins = [&](const QString &join, int at) {
        const QString next = at + 1 < count ? words.at(at + 1) : QString();
        if (parseDecimalInteger(next))
            return false;
        std::optional<int> n = parseSpokenNumber(next);
        if (!n && isArticleOne(next))
            n = 1;
        // Without a number before it, a joining word cannot start one.
        if (!n || !taken)
            return false;
        if (afterHundred)
            return true;
        if (isTeenJoin(join) && T == 0 && U == 10 && *n < 10)
            return true;
        // Arabic order puts the unit first: 5, "and", 20 makes 25.
        if (join == arabicAnd() && T == 0 && U >= 1 && U <= 9 && isRoundTen(*n))
            return true;
        // English "and" does not join tens and units: "twenty and three" stays 20 followed by 3,
        // while "treinta y cinco" is 35 and "vingt et un" is 21.
        return join != QLatin1String("and") && T >= 1 && U == 0 && *n < 10;
    };

    while (i < count) {
        const QString &W = words.at(i);
        if (isJoiningWord(W)) {
            if (!joins(W, i))
                break;
            joined = true;
            ++i;
            continue;
        }
        std::optional<int> read;
        if (joined && isArticleOne(W))
            read = 1;
        else
            read = parseSpokenNumber(W);
        // A word in digits ends a spelled number, so "twenty 3" stops at 20.
        if (!read || parseDecimalInteger(W))
            break;
        const int v = *read;
        const QString P = i > start ? words.at(i - 1) : QString();

        // The order of the cases matters: the special combinations come first because the general
        // ones below would refuse the word once U or T is set. A refused word ends the number and
        // stays unread.
        bool take = true;
        if (joined && T == 0 && U == 10 && v < 10 && isTeenJoin(P)) {
            U = 10 + v;
        } else if (joined && P == arabicAnd() && T == 0 && U >= 1 && U <= 9 && isRoundTen(v)) {
            T = v;
        } else if (isArabicTeenWord(W) && T == 0 && U >= 1 && U <= 9) {
            // A unit directly followed by the Arabic ten word is a teen: 3 becomes 13.
            U += 10;
        } else if (P == QLatin1String("iri") && T == 0 && U == 10 && v >= 2 && v <= 9) {
            // Directly after "iri", read as 10, a unit multiplies: 10 then 3 gives 30. With the
            // joining word "na" between them, the teen case above gives 13 instead.
            T = 10 * v;
            U = 0;
        } else if (v == 100) {
            const int s = T + U;
            // A second hundred, or one after a spoken zero, does not belong to this number.
            if (H != 0 || (s <= 0 && taken)) {
                take = false;
            } else {
                // What was read so far is the multiplier, so "two hundred" is 200; a bare
                // "hundred" counts as 100.
                H = 100LL * std::max(s, 1);
                T = U = 0;
                afterHundred = true;
            }
        } else if (v < 20 && U == 10 && P == QLatin1String("dix") && v >= 7 && v <= 9) {
            // French 17 to 19 in two words. It has to precede the 60/80 case, which refuses a set
            // U: "quatre vingt dix sept" goes T = 80, U = 10, then U = 17, giving 97.
            U = 10 + v;
        } else if (v < 20 && (T == 60 || T == 80)) {
            if (U != 0) {
                take = false;
            } else if (v < 10) {
                U = v;
                afterHundred = false;
            } else if (P == QLatin1String("soixante") || P == QLatin1String("vingt")) {
                U = v;
                afterHundred = false;
            } else {
                take = false;
            }
        } else if (v < 20) {
            // One unit per number, and no teen on top of a ten: "twenty three" is 23, but "twenty
            // twelve" stops at 20 and "three five" at 3.
            if (U != 0 || (T != 0 && v >= 10)) {
                take = false;
            } else {
                U = v;
                afterHundred = false;
            }
        } else if (v < 100 && v % 10 != 0) {
            if (T != 0 || U != 0) {
                take = false;
            } else {
                // Words that carry ten and unit together, such as "veintitrés", are split into 20
                // and 3. With both parts filled, a following unit is refused.
                T = v - v % 10;
                U = v % 10;
                afterHundred = false;
            }
        } else if (v == 20 && T == 0 && U == 4 && P == QLatin1String("quatre")) {
            // French "quatre vingt(s)" is 80; English "four twenty" is a four
            // and then a twenty (chapter four, verse twenty).
            T = 80;
            U = 0;
            afterHundred = false;
        } else {
            // Takes a round ten when no ten or unit is set yet, so "one hundred twenty" is 120
            // while "twenty thirty" stops at 20. Values above 100 from the word lists are refused.
            if (T != 0 || U != 0 || v % 10 != 0 || v > 100) {
                take = false;
            } else {
                T = v;
                afterHundred = false;
            }
        }
        if (!take)
            break;
        taken = true;
        joined = false;
        ++i;
    }

    const long long total = H + T + U;
    // A lone "zero" is taken but totals 0, so it gives no number.
    if (taken && total >= 1 && total <= std::numeric_limits<int>::max())
        return NumberAt{static_cast<int>(total), i};
    return std::nullopt;
}

} // namespace qiv
