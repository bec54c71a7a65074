#include "scripture/bookaliases.h"

#include "scripture/biblereference.h"
#include "scripture/bookglossary.h"
#include "scripture/booklexicon.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"
#include "scripture/spokenwordlists.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace qiv {

namespace {

struct AliasRow
{
    const char16_t *book;
    std::initializer_list<const char16_t *> aliases;
};

// clang-format off
const AliasRow builtInAliasRows[] = {
        {u"Genesis", {u"genesis", u"gen", u"génesis"}},
        {u"Exodus", {u"exodus", u"exod", u"exo", u"éxodo", u"exodo"}},
        {u"Leviticus", {u"leviticus", u"lev", u"levítico", u"levitico"}},
        {u"Numbers", {u"numbers", u"num", u"numb", u"números", u"numeros", u"number"}},
        {u"Deuteronomy", {u"deuteronomy", u"deut", u"deu", u"deuteronomio"}},
        {u"Joshua", {u"joshua", u"josh", u"josué", u"josue"}},
        {u"Judges", {u"judges", u"judg", u"jdg", u"jueces", u"judge"}},
        {u"Ruth", {u"ruth", u"rut", u"root"}},
        {u"1 Samuel", {u"1 samuel", u"1samuel", u"1st samuel", u"first samuel", u"i samuel"}},
        {u"2 Samuel", {u"2 samuel", u"2samuel", u"2nd samuel", u"second samuel", u"ii samuel"}},
        {u"1 Kings", {u"1 kings", u"1kings", u"1st kings", u"first kings", u"i kings", u"1 reyes"}},
        {u"2 Kings", {u"2 kings", u"2kings", u"2nd kings", u"second kings", u"ii kings", u"2 reyes"}},
        {u"1 Chronicles", {u"1 chronicles", u"1chronicles", u"1 chron", u"1chron", u"1 crónicas", u"1 cronicas"}},
        {u"2 Chronicles", {u"2 chronicles", u"2chronicles", u"2 chron", u"2chron", u"2 crónicas", u"2 cronicas"}},
        {u"Ezra", {u"ezra", u"ésdras", u"esdras"}},
        {u"Nehemiah", {u"nehemiah", u"neh", u"nehemías", u"nehemias"}},
        {u"Esther", {u"esther", u"esth", u"ester"}},
        {u"Job", {u"job"}},
        {u"Psalms", {u"psalms", u"psalm", u"psa", u"salmos", u"salmo"}},
        {u"Proverbs", {u"proverbs", u"prov", u"pro", u"proverbios", u"proverb", u"traverbs", u"prove ups"}},
        {u"Ecclesiastes", {u"ecclesiastes", u"eccl", u"eccles", u"ecc", u"eclesiástes", u"eclesiastes"}},
        {u"Song of Solomon", {u"song of solomon", u"song of songs", u"song", u"sos", u"canticles", u"cantares", u"cantar de los cantares"}},
        {u"Isaiah", {u"isaiah", u"isa", u"isaías", u"isaias", u"isaac", u"a sao", u"a say a"}},
        {u"Jeremiah", {u"jeremiah", u"jer", u"jeremías", u"jeremias"}},
        {u"Lamentations", {u"lamentations", u"lam", u"lamentaciones"}},
        {u"Ezekiel", {u"ezekiel", u"ezek", u"eze", u"ezequiel"}},
        {u"Daniel", {u"daniel", u"dan"}},
        {u"Hosea", {u"hosea", u"hos", u"oséas", u"oseas"}},
        {u"Joel", {u"joel"}},
        {u"Amos", {u"amos", u"amós"}},
        {u"Obadiah", {u"obadiah", u"obad", u"oba", u"abdías", u"abdias"}},
        {u"Jonah", {u"jonah", u"jon", u"jonás", u"jonas"}},
        {u"Micah", {u"micah", u"mic", u"miquéas", u"miqueas"}},
        {u"Nahum", {u"nahum", u"nah"}},
        {u"Habakkuk", {u"habakkuk", u"hab", u"habacuc"}},
        {u"Zephaniah", {u"zephaniah", u"zeph", u"zep", u"sofonías", u"sofonias"}},
        {u"Haggai", {u"haggai", u"hag", u"aggeo"}},
        {u"Zechariah", {u"zechariah", u"zech", u"zec", u"zacarías", u"zacarias"}},
        {u"Malachi", {u"malachi", u"mal", u"malaquías", u"malaquias"}},
        {u"Matthew", {u"matthew", u"matt", u"mat", u"san mateo", u"mateo", u"mathew", u"matthews", u"march"}},
        {u"Mark", {u"mark", u"san márcos", u"san marcos", u"marcos"}},
        {u"Luke", {u"luke", u"san lúcas", u"san lucas", u"lucas"}},
        {u"John", {u"john", u"san juan", u"juan"}},
        {u"Acts", {u"acts", u"los actos", u"actos", u"hechos", u"act"}},
        {u"Romans", {u"romans", u"rom", u"romanos", u"roman"}},
        {u"1 Corinthians", {u"1 corinthians", u"1corinthians", u"1 cor", u"1cor", u"1 corintios", u"west corinthians"}},
        {u"2 Corinthians", {u"2 corinthians", u"2corinthians", u"2 cor", u"2cor", u"2 corintios"}},
        {u"Galatians", {u"galatians", u"gal", u"gálatas", u"galatas", u"galatian"}},
        {u"Ephesians", {u"ephesians", u"eph", u"efesios", u"ephesian", u"efesús"}},
        {u"Philippians", {u"philippians", u"phil", u"filipenses", u"philippian", u"philippines"}},
        {u"Colossians", {u"colossians", u"col", u"colosenses", u"colossian"}},
        {u"1 Thessalonians", {u"1 thessalonians", u"1thessalonians", u"1 thess", u"1thess", u"1 thes", u"1thes", u"1 tesalonicenses"}},
        {u"2 Thessalonians", {u"2 thessalonians", u"2thessalonians", u"2 thess", u"2thess", u"2 thes", u"2thes", u"2 tesalonicenses"}},
        {u"1 Timothy", {u"1 timothy", u"1timothy", u"1 tim", u"1tim", u"1 timoteo"}},
        {u"2 Timothy", {u"2 timothy", u"2timothy", u"2 tim", u"2tim", u"2 timoteo"}},
        {u"Titus", {u"titus", u"tit", u"tito"}},
        {u"Philemon", {u"philemon", u"philem", u"phm", u"filemón", u"filemon"}},
        {u"Hebrews", {u"hebrews", u"heb", u"hebreos", u"hebrew"}},
        {u"James", {u"james", u"jas", u"santiago"}},
        {u"1 Peter", {u"1 peter", u"1peter", u"1 pet", u"1pet", u"1 san pedro", u"1 pedro"}},
        {u"2 Peter", {u"2 peter", u"2peter", u"2 pet", u"2pet", u"2 san pedro", u"2 pedro"}},
        {u"1 John", {u"1 john", u"1john", u"1 san juan"}},
        {u"2 John", {u"2 john", u"2john", u"2 san juan"}},
        {u"3 John", {u"3 john", u"3john", u"3 san juan"}},
        {u"Jude", {u"jude", u"san júdas", u"san judas", u"judas"}},
        {u"Revelation", {u"revelation", u"revelations", u"rev", u"revelación", u"revelacion", u"apocalipsis"}},
};
// Abbreviations of written references: the SBL Handbook of Style (2nd ed., 8.3.1 and 8.3.3)
// forms, its shorter forms, and the short forms bulletins and Bible software print. Each may be
// written with a full stop. Forms that are everyday words ("is", "am", "ex") are left out.
const AliasRow abbreviationRows[] = {
        {u"Genesis", {u"gen", u"gn"}},
        {u"Exodus", {u"exod", u"exo"}},
        {u"Leviticus", {u"lev", u"lv"}},
        {u"Numbers", {u"num", u"nm", u"numb"}},
        {u"Deuteronomy", {u"deut", u"dt", u"deu"}},
        {u"Joshua", {u"josh", u"jos", u"jsh"}},
        {u"Judges", {u"judg", u"jdg", u"jgs"}},
        {u"Ruth", {u"ruth", u"rth"}},
        {u"1 Samuel", {u"1 sam", u"1 sm", u"1 sa"}},
        {u"2 Samuel", {u"2 sam", u"2 sm", u"2 sa"}},
        {u"1 Kings", {u"1 kgs", u"1 ki", u"1 kin"}},
        {u"2 Kings", {u"2 kgs", u"2 ki", u"2 kin"}},
        {u"1 Chronicles", {u"1 chr", u"1 ch", u"1 chron"}},
        {u"2 Chronicles", {u"2 chr", u"2 ch", u"2 chron"}},
        {u"Ezra", {u"ezra", u"ezr"}},
        {u"Nehemiah", {u"neh"}},
        {u"Esther", {u"esth", u"est"}},
        {u"Job", {u"job", u"jb"}},
        {u"Psalms", {u"ps", u"pss", u"psa", u"psm", u"pslm"}},
        {u"Proverbs", {u"prov", u"prv", u"pro"}},
        {u"Ecclesiastes", {u"eccl", u"eccles", u"ecc", u"qoh"}},
        {u"Song of Solomon", {u"song", u"sg", u"cant", u"sos", u"song of sol"}},
        {u"Isaiah", {u"isa"}},
        {u"Jeremiah", {u"jer"}},
        {u"Lamentations", {u"lam"}},
        {u"Ezekiel", {u"ezek", u"ezk", u"eze"}},
        {u"Daniel", {u"dan", u"dn"}},
        {u"Hosea", {u"hos"}},
        {u"Joel", {u"joel", u"jl"}},
        {u"Amos", {u"amos"}},
        {u"Obadiah", {u"obad", u"oba"}},
        {u"Jonah", {u"jonah", u"jnh"}},
        {u"Micah", {u"mic"}},
        {u"Nahum", {u"nah"}},
        {u"Habakkuk", {u"hab"}},
        {u"Zephaniah", {u"zeph", u"zep", u"zph"}},
        {u"Haggai", {u"hag", u"hg"}},
        {u"Zechariah", {u"zech", u"zec"}},
        {u"Malachi", {u"mal"}},
        {u"Matthew", {u"matt", u"mt", u"mat"}},
        {u"Mark", {u"mark", u"mk", u"mrk"}},
        {u"Luke", {u"luke", u"lk", u"luk"}},
        {u"John", {u"john", u"jn", u"jhn", u"joh"}},
        {u"Acts", {u"acts"}},
        {u"Romans", {u"rom", u"rm"}},
        {u"1 Corinthians", {u"1 cor", u"1 co"}},
        {u"2 Corinthians", {u"2 cor", u"2 co"}},
        {u"Galatians", {u"gal"}},
        {u"Ephesians", {u"eph", u"ephes"}},
        {u"Philippians", {u"phil", u"php"}},
        {u"Colossians", {u"col"}},
        {u"1 Thessalonians", {u"1 thess", u"1 thes", u"1 th"}},
        {u"2 Thessalonians", {u"2 thess", u"2 thes", u"2 th"}},
        {u"1 Timothy", {u"1 tim", u"1 tm"}},
        {u"2 Timothy", {u"2 tim", u"2 tm"}},
        {u"Titus", {u"titus", u"tit"}},
        {u"Philemon", {u"phlm", u"philem", u"phm"}},
        {u"Hebrews", {u"heb"}},
        {u"James", {u"jas"}},
        {u"1 Peter", {u"1 pet", u"1 pt", u"1 pe"}},
        {u"2 Peter", {u"2 pet", u"2 pt", u"2 pe"}},
        {u"1 John", {u"1 john", u"1 jn", u"1 jhn", u"1 joh"}},
        {u"2 John", {u"2 john", u"2 jn", u"2 jhn", u"2 joh"}},
        {u"3 John", {u"3 john", u"3 jn", u"3 jhn", u"3 joh"}},
        {u"Jude", {u"jude", u"jud", u"jd"}},
        {u"Revelation", {u"rev", u"rv"}},
};

// The usual abbreviations of the Indonesian (LAI), Italian (CEI), Romanian (Cornilescu) and
// Ukrainian (Ohienko) Bibles, typed only like the English ones.
const AliasRow otherLanguageAbbreviationRows[] = {
        {u"Genesis", {u"kej", u"бут"}},
        {u"Exodus", {u"kel", u"вих"}},
        {u"Numbers", {u"bil", u"чис"}},
        {u"Deuteronomy", {u"повт"}},
        {u"Joshua", {u"yos"}},
        {u"Judges", {u"hak", u"gdc"}},
        {u"1 Samuel", {u"1 sam", u"1 сам"}},
        {u"2 Samuel", {u"2 sam", u"2 сам"}},
        {u"1 Kings", {u"1 raj", u"1 împ", u"1 цар"}},
        {u"2 Kings", {u"2 raj", u"2 împ", u"2 цар"}},
        {u"1 Chronicles", {u"1 taw", u"1 cr", u"1 cron", u"1 хр"}},
        {u"2 Chronicles", {u"2 taw", u"2 cr", u"2 cron", u"2 хр"}},
        {u"Ezra", {u"ezr", u"esd", u"езд"}},
        {u"Nehemiah", {u"neem", u"неем"}},
        {u"Job", {u"ayb"}},
        {u"Psalms", {u"mzm", u"sal"}},
        {u"Proverbs", {u"ams", u"прип"}},
        {u"Ecclesiastes", {u"pkh", u"ecl", u"екл"}},
        {u"Jeremiah", {u"yer", u"ger", u"ier", u"єр"}},
        {u"Ezekiel", {u"yeh", u"ezec", u"єз"}},
        {u"Obadiah", {u"abd"}},
        {u"Jonah", {u"yun"}},
        {u"Zephaniah", {u"zef", u"sof"}},
        {u"Matthew", {u"мт"}},
        {u"Mark", {u"mrk", u"мр"}},
        {u"Luke", {u"лк"}},
        {u"John", {u"yoh", u"ів"}},
        {u"Acts", {u"kis"}},
        {u"Romans", {u"рим"}},
        {u"1 Corinthians", {u"1 kor", u"1 cor", u"1 кор"}},
        {u"2 Corinthians", {u"2 kor", u"2 cor", u"2 кор"}},
        {u"Galatians", {u"гал"}},
        {u"Ephesians", {u"еф"}},
        {u"Philippians", {u"flp", u"фил"}},
        {u"Colossians", {u"кол"}},
        {u"1 Thessalonians", {u"1 tes", u"1 ts", u"1 сол"}},
        {u"2 Thessalonians", {u"2 tes", u"2 ts", u"2 сол"}},
        {u"1 Timothy", {u"1 tim", u"1 tm", u"1 тим"}},
        {u"2 Timothy", {u"2 tim", u"2 tm", u"2 тим"}},
        {u"Philemon", {u"flm", u"флм"}},
        {u"Hebrews", {u"ibr", u"євр"}},
        {u"James", {u"як"}},
        {u"1 Peter", {u"1 ptr", u"1 pt", u"1 pet", u"1 пет"}},
        {u"2 Peter", {u"2 ptr", u"2 pt", u"2 pet", u"2 пет"}},
        {u"1 John", {u"1 yoh", u"1 gv", u"1 ів"}},
        {u"2 John", {u"2 yoh", u"2 gv", u"2 ів"}},
        {u"3 John", {u"3 yoh", u"3 gv", u"3 ів"}},
        {u"Jude", {u"юд"}},
        {u"Revelation", {u"ap", u"apoc", u"об"}},
};
// clang-format on

bool isBookDigit(QChar c)
{
    return c == u'1' || c == u'2' || c == u'3';
}

// An alias that is at least 3 units long, starts with 1, 2 or 3 and a space.
bool isNumberedAlias(const QString &alias)
{
    return alias.size() >= 3 && isBookDigit(alias.at(0)) && alias.at(1) == u' ';
}

bool aliasOrder(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return a < b;
}

QRegularExpression aliasPattern(const QString &alias, bool han, bool hangul)
{
    const QString escaped = QRegularExpression::escape(alias);
    if (han)
        return QRegularExpression(escaped);
    if (hangul)
        return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])") + escaped);
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])") + escaped
                              + QStringLiteral("(?![\\p{L}\\p{N}])"));
}

// The index key of an alias: the part before its first space. When that part
// is not itself a run of letters and digits ("4. mose", "4-я царств"), the
// alias is indexed by its first such run, so that it can still be found.
QString firstWordKey(const QString &alias)
{
    const qsizetype space = alias.indexOf(QLatin1Char(' '));
    const QString head = space < 0 ? alias : alias.left(space);
    const QStringList runs = splitReferenceWords(head);
    if (runs.size() == 1 && runs.front() == head)
        return head;
    return runs.isEmpty() ? head : runs.front();
}

struct AliasIndex
{
    QHash<QString, QList<int>> byFirstWord;
    QList<int> hanOrHangul;
};

const AliasIndex &aliasIndex()
{
    static const AliasIndex index = [] {
        AliasIndex built;
        const QList<BookAlias> &table = bookAliasTable();
        for (int j = 0; j < table.size(); ++j) {
            if (table.at(j).hanOrHangul)
                built.hanOrHangul.append(j);
            else
                built.byFirstWord[firstWordKey(table.at(j).alias)].append(j);
        }
        return built;
    }();
    return index;
}

} // namespace

const QMap<QString, QStringList> &builtInBookAliases()
{
    static const QMap<QString, QStringList> map = [] {
        QMap<QString, QStringList> rows;
        for (const AliasRow &row : builtInAliasRows) {
            QStringList aliases;
            for (const char16_t *alias : row.aliases)
                aliases.append(QString::fromUtf16(alias));
            rows.insert(QString::fromUtf16(row.book), aliases);
        }
        return rows;
    }();
    return map;
}

QStringList extraLanguageBookAliases(const QString &book)
{
    const SpokenWordLists &lists = spokenWordLists();
    QStringList out;
    for (auto language = lists.books.cbegin(); language != lists.books.cend(); ++language) {
        const auto names = language->constFind(book);
        if (names == language->cend())
            continue;
        for (const QString &name : *names) {
            const QString lower = name.toLower();
            out.append(lower);
            if (!isNumberedAlias(lower))
                continue;
            const QString base = lower.mid(2);
            const QStringList suffixes
                    = lists.numberedBookSuffixes.value(language.key()).value(QString(lower.at(0)));
            for (const QString &suffix : suffixes)
                out.append(base + QLatin1Char(' ') + suffix.toLower());
        }
    }
    return out;
}

QStringList aliasesForBook(const QString &book)
{
    QStringList out = builtInBookAliases().value(book);
    out += extraLanguageBookAliases(book);
    static const QString from = QStringLiteral("от ");
    static const QString bookOf = QStringLiteral("книга ");
    for (const QString &name : localizedBookNames(book)) {
        const QString lower = name.toLower();
        out.append(lower);
        if (lower.startsWith(from))
            out.append(lower.mid(from.size()));
        if (lower.startsWith(bookOf))
            out.append(lower.mid(bookOf.size()));
    }
    return out;
}

namespace {

// Normalised ordinal words of the numbered books, by number.
const QMap<int, QStringList> &ordinalForms()
{
    static const QMap<int, QStringList> forms = [] {
        QMap<int, QStringList> built;
        const QMap<int, QStringList> &ordinals = numberedBookOrdinalWords();
        for (auto it = ordinals.cbegin(); it != ordinals.cend(); ++it) {
            QStringList words;
            for (const QString &word : *it)
                words.append(normalizeSpokenReference(word));
            built.insert(it.key(), words);
        }
        return built;
    }();
    return forms;
}

// Inserts a normalised alias and, for a numbered one ("1 samuel"), its ordinal forms
// ("first samuel", "1 de samuel", "i of samuel", ...).
void insertAlias(QHash<QString, QString> &aliases, const QString &key, const QString &book)
{
    aliases.insert(key, book);
    const QMap<int, QStringList> &forms = ordinalForms();
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        const QString digit = QString::number(it.key());
        if (!key.startsWith(digit + QLatin1Char(' ')))
            continue;
        const QString rest = key.mid(2);
        aliases.insert(digit + QLatin1String(" de ") + rest, book);
        for (const QString &word : *it) {
            if (word == digit)
                continue;
            aliases.insert(word + QLatin1Char(' ') + rest, book);
            aliases.insert(word + QLatin1String(" de ") + rest, book);
            aliases.insert(word + QLatin1String(" of ") + rest, book);
        }
    }
}

} // namespace

const QHash<QString, QString> &bookAliasMap()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> aliases;
        for (const QString &book : canonicalBookNames()) {
            for (const QString &alias : aliasesForBook(book)) {
                const QString key = normalizeSpokenReference(alias);
                if (!key.isEmpty())
                    insertAlias(aliases, key, book);
            }
        }
        // Where another language's name folds to a built-in alias ("Jọn" to "jon"), the
        // built-in one keeps its book; the interface language may still read it as its own.
        for (auto row = builtInBookAliases().cbegin(); row != builtInBookAliases().cend(); ++row) {
            for (const QString &alias : *row) {
                const QString key = normalizeSpokenReference(alias);
                if (!key.isEmpty())
                    insertAlias(aliases, key, row.key());
            }
        }
        return aliases;
    }();
    return map;
}

const QHash<QString, QString> &bookAbbreviationMap()
{
    // The English ways of writing a book's number before an abbreviation: "1 Sam", "1st Sam",
    // "First Sam", "I Sam".
    static const QStringList numberWords[] = {
            {QStringLiteral("1st"), QStringLiteral("first"), QStringLiteral("i")},
            {QStringLiteral("2nd"), QStringLiteral("second"), QStringLiteral("ii")},
            {QStringLiteral("3rd"), QStringLiteral("third"), QStringLiteral("iii")}};
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> aliases;
        std::vector<const AliasRow *> rows;
        for (const AliasRow &row : abbreviationRows)
            rows.push_back(&row);
        for (const AliasRow &row : otherLanguageAbbreviationRows)
            rows.push_back(&row);
        for (const AliasRow *rowOf : rows) {
            const AliasRow &row = *rowOf;
            const QString book = QString::fromUtf16(row.book);
            for (const char16_t *alias : row.aliases) {
                const QString key = normalizeSpokenReference(QString::fromUtf16(alias));
                aliases.insert(key, book);
                if (!isNumberedAlias(key))
                    continue;
                const int number = key.at(0).digitValue();
                for (const QString &word : numberWords[number - 1])
                    aliases.insert(word + key.mid(1), book);
            }
        }
        // Each glossary's book names, in language order; an English name or alias keeps its book.
        const QHash<QString, QString> &spoken = bookAliasMap();
        for (const LanguageBookNames &language : glossaryBookNames()) {
            for (auto it = language.names.cbegin(); it != language.names.cend(); ++it) {
                if (!spoken.contains(it.key()) && !aliases.contains(it.key()))
                    aliases.insert(it.key(), it.value());
            }
        }
        return aliases;
    }();
    return map;
}

const QList<BookAlias> &bookAliasTable()
{
    static const QList<BookAlias> table = [] {
        const QHash<QString, QString> &map = bookAliasMap();
        const QHash<QString, QString> &abbreviations = bookAbbreviationMap();
        const QMap<QString, LanguageBookNames> &glossaries = glossaryBookNames();
        QStringList keys = map.keys();
        for (auto it = abbreviations.cbegin(); it != abbreviations.cend(); ++it) {
            if (!map.contains(it.key()))
                keys.append(it.key());
        }
        QSet<QString> shortOnly;
        for (const LanguageBookNames &language : glossaries) {
            for (auto it = language.shortForms.cbegin(); it != language.shortForms.cend(); ++it) {
                if (!map.contains(it.key()) && !abbreviations.contains(it.key()))
                    shortOnly.insert(it.key());
            }
        }
        keys.append(QStringList(shortOnly.cbegin(), shortOnly.cend()));
        std::sort(keys.begin(), keys.end(), aliasOrder);
        QList<BookAlias> entries;
        entries.reserve(keys.size());
        for (const QString &key : std::as_const(keys)) {
            const bool han = containsUnspacedScript(key);
            const bool hangul = !han && containsHangul(key);
            QStringList wholeWords;
            if (!han && !hangul) {
                for (const QString &part : key.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const QStringList runs = splitReferenceWords(part);
                    if (runs.size() == 1 && runs.front() == part)
                        wholeWords.append(part);
                }
            }
            const bool spoken = map.contains(key);
            const bool languageOnly = shortOnly.contains(key);
            BookAlias entry;
            entry.alias = key;
            entry.book = spoken ? map.value(key) : abbreviations.value(key);
            entry.pattern = aliasPattern(key, han, hangul);
            entry.numbered = isNumberedAlias(key);
            entry.hanOrHangul = han || hangul;
            entry.wholeWords = wholeWords;
            entry.abbreviation = abbreviations.contains(key)
                                 || std::any_of(glossaries.cbegin(), glossaries.cend(),
                                                [&](const LanguageBookNames &language) {
                                                    return language.shortForms.contains(key);
                                                });
            entry.writtenOnly = !spoken;
            entry.languageOnly = languageOnly;
            for (auto language = glossaries.cbegin(); language != glossaries.cend(); ++language) {
                QString book = language->names.value(key);
                if (book.isEmpty())
                    book = language->shortForms.value(key);
                if (!book.isEmpty() && (languageOnly || book != entry.book))
                    entry.languageBooks.insert(language.key(), book);
            }
            entries.append(entry);
        }
        return entries;
    }();
    return table;
}

QString aliasBookIn(const BookAlias &alias, const QString &language)
{
    const auto own = alias.languageBooks.constFind(language);
    if (own != alias.languageBooks.cend())
        return *own;
    return alias.languageOnly ? QString() : alias.book;
}

const QHash<QString, QList<int>> &aliasFirstWordIndex()
{
    return aliasIndex().byFirstWord;
}

const QList<int> &hanOrHangulAliasPositions()
{
    return aliasIndex().hanOrHangul;
}

QList<const BookAlias *> candidateBookAliases(const QString &text)
{
    return candidateBookAliases(text, splitReferenceWords(text));
}

QList<const BookAlias *> candidateBookAliases(const QString &text, const QStringList &words)
{
    const AliasIndex &index = aliasIndex();
    const QList<BookAlias> &table = bookAliasTable();
    QList<int> positions;
    QSet<QString> seen; // a word said again adds no candidate
    for (const QString &word : words) {
        const auto found = index.byFirstWord.constFind(word);
        if (found != index.byFirstWord.cend() && !seen.contains(word)) {
            seen.insert(word);
            positions += *found;
        }
    }
    if (!index.hanOrHangul.isEmpty() && (containsUnspacedScript(text) || containsHangul(text))) {
        for (int j : index.hanOrHangul) {
            if (text.contains(table.at(j).alias))
                positions.append(j);
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<const BookAlias *> out;
    out.reserve(positions.size());
    for (int j : std::as_const(positions))
        out.append(&table.at(j));
    return out;
}

} // namespace qiv
