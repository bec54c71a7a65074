/*
 * Reads the spoken-words JSON file into two shapes: plain per-language lists kept as written, and
 * one record per extra language with normalised words and sound keys for its book names. Both
 * loaders accept incomplete data, since a missing or wrongly typed part counts as empty and a bad
 * number as 0. soundKey folds spellings that sound alike into one key, so a misheard name can
 * still meet its book. The two accessors load on first use and hand out the same lists from then
 * on.
 */
#include "scripture/spokenwordlists.h"

#include "scripture/spokentext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qiv {

namespace {

// The file's top-level object; nothing when it cannot be read or is not a
// JSON object.
std::optional<QJsonObject> readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Text that fails to parse gives a null document, which is no object either, so both cases end
    // here.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// A missing or wrongly typed value becomes an empty object, so the loops over it simply do
// nothing.
QJsonObject objectOf(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

QJsonArray arrayOf(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

// Keys in ascending UTF-16 order, whatever order the JSON object keeps.
QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue element : arrayOf(value))
        out.append(element.isString() ? element.toString() : QString());
    return out;
}

// 3.0 gives 3, while 3.5, text and a missing value give 0. A caller cannot tell these from a real
// 0.
int integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(d);
}

// At least three characters, so something is left of the name once the digit and the space are cut
// off.
bool startsWithBookDigit(const QString &text)
{
    return text.size() >= 3 && (text.at(0) == u'1' || text.at(0) == u'2' || text.at(0) == u'3')
           && text.at(1) == u' ';
}

} // namespace

bool isPlainVowel(QChar c)
{
    switch (c.unicode()) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
        return true;
    default:
        return false;
    }
}

// "yohane" and "dyohani" both give "juani": the onset becomes j, o becomes u, h is dropped and e
// becomes i. Only lower-case letters are folded, so the text should be normalised first.
QString soundKey(const QString &text)
{
    QString s;
    s.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            if (QChar::isLetter(QChar::surrogateToUcs4(c, text.at(i + 1)))) {
                s.append(c);
                s.append(text.at(i + 1));
            }
            ++i;
        } else if (c.isLetter()) {
            s.append(c);
        }
    }
    // An n before a consonant is dropped, so "njohani" and "johani" share a key. Words of up to
    // three letters keep it, as does one like "numeri" with a vowel next. This runs before the
    // onsets are tested, so that they are seen at the start.
    if (s.size() > 3 && s.at(0) == u'n' && !isPlainVowel(s.at(1)))
        s.remove(0, 1);

    static const QLatin1String onsets[]
            = {QLatin1String("dzh"), QLatin1String("dj"), QLatin1String("dy"), QLatin1String("dz"),
               QLatin1String("ty")};
    bool replaced = false;
    for (const QLatin1String &onset : onsets) {
        if (s.startsWith(onset)) {
            s.replace(0, onset.size(), QStringLiteral("j"));
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        // Without a listed onset, d or t before o or u also counts as j, and so does a leading y:
        // "doshua" and "yoshua" both start like "joshua".
        if (s.size() >= 2 && (s.at(0) == u'd' || s.at(0) == u't')
            && (s.at(1) == u'o' || s.at(1) == u'u'))
            s[0] = QLatin1Char('j');
        else if (s.startsWith(u'y'))
            s[0] = QLatin1Char('j');
    }

    QString key;
    key.reserve(s.size());
    for (const QChar c : std::as_const(s)) {
        QChar w = c;
        switch (c.unicode()) {
        case u'h':
        case u'w':
            continue;
        case u'e':
            w = QLatin1Char('i');
            break;
        case u'l':
            w = QLatin1Char('r');
            break;
        case u'o':
            w = QLatin1Char('u');
            break;
        default:
            break;
        }
        // Compared after folding and dropping, so letters that only now meet are merged too:
        // "ahab" loses its h and gives "ab".
        if (key.isEmpty() || key.back() != w)
            key.append(w);
    }
    return key;
}

// Keeps the order of the file; of words that normalise to the same text only the first stays.
QStringList normalizedWordList(const QJsonValue &value)
{
    QStringList out;
    for (const QString &word : stringsOf(value)) {
        const QString normal = normalizeSpokenReference(word);
        if (!out.contains(normal))
            out.append(normal);
    }
    return out;
}

// Joins the lists of all languages in sorted key order, which keeps the result the same from run
// to run. Words are neither normalised nor freed of duplicates.
QStringList mergedWordList(const QJsonValue &value)
{
    const QJsonObject object = objectOf(value);
    QStringList out;
    for (const QString &key : sortedKeys(object))
        out += stringsOf(object.value(key));
    return out;
}

// An unreadable file gives empty lists and no error. The strings stay as written, so whoever
// compares them with heard text has to normalise them.
SpokenWordLists loadSpokenWordLists(const QString &path)
{
    const QJsonObject root = readDocument(path).value_or(QJsonObject());
    SpokenWordLists lists;

    const QJsonObject books = objectOf(root.value(QLatin1String("books")));
    for (const QString &language : sortedKeys(books)) {
        const QJsonObject perBook = objectOf(books.value(language));
        // Indexing creates the entry, so a language with no usable books is still present, with an
        // empty map.
        QMap<QString, QStringList> &target = lists.books[language];
        for (const QString &book : sortedKeys(perBook))
            target.insert(book, stringsOf(perBook.value(book)));
    }

    const QJsonObject numbers = objectOf(root.value(QLatin1String("numbers")));
    for (const QString &language : sortedKeys(numbers)) {
        const QJsonObject words = objectOf(numbers.value(language));
        QMap<QString, int> &target = lists.numbers[language];
        for (const QString &word : sortedKeys(words))
            target.insert(word, integerOf(words.value(word)));
    }

    const QJsonObject suffixes = objectOf(root.value(QLatin1String("numberedBookSuffixes")));
    for (const QString &language : sortedKeys(suffixes)) {
        const QJsonObject perNumber = objectOf(suffixes.value(language));
        QMap<QString, QStringList> &target = lists.numberedBookSuffixes[language];
        for (const QString &number : sortedKeys(perNumber))
            target.insert(number, stringsOf(perNumber.value(number)));
    }

    lists.chapterWords = mergedWordList(root.value(QLatin1String("chapterWords")));
    lists.verseWords = mergedWordList(root.value(QLatin1String("verseWords")));
    lists.fillers = mergedWordList(root.value(QLatin1String("fillers")));
    lists.numberJoins = mergedWordList(root.value(QLatin1String("numberJoins")));
    // A flat array, not an object of languages like the lists above.
    lists.verseRequired = stringsOf(root.value(QLatin1String("verseRequired")));
    return lists;
}

const SpokenWordLists &spokenWordLists()
{
    // Loaded once, on the first call; later changes to the file are not seen while the program
    // runs.
    static const SpokenWordLists lists = loadSpokenWordLists();
    return lists;
}

// An unreadable file gives an empty hash, but a readable one gives a record for each code in
// extraLanguageCodes, even where it holds no words for that language.
QHash<QString, ExtraLanguageWords> loadExtraLanguageWords(const QString &path)
{
    QHash<QString, ExtraLanguageWords> result;
    const std::optional<QJsonObject> document = readDocument(path);
    if (!document)
        return result;
    const QJsonObject &root = *document;
    const QJsonObject numbers = objectOf(root.value(QLatin1String("numbers")));
    const QJsonObject books = objectOf(root.value(QLatin1String("books")));
    const QJsonObject suffixes = objectOf(root.value(QLatin1String("numberedBookSuffixes")));
    const QJsonObject chapterWords = objectOf(root.value(QLatin1String("chapterWords")));
    const QJsonObject verseWords = objectOf(root.value(QLatin1String("verseWords")));
    const QJsonObject fillers = objectOf(root.value(QLatin1String("fillers")));

    for (const QLatin1String &code : extraLanguageCodes) {
        ExtraLanguageWords record;
        record.code = code;

        const QJsonObject words = objectOf(numbers.value(code));
        // Two spellings that normalise alike share one entry, and the later in sorted order sets
        // the value.
        for (const QString &word : sortedKeys(words))
            record.numbers.insert(normalizeSpokenReference(word), integerOf(words.value(word)));

        const QJsonObject perBook = objectOf(books.value(code));
        for (const QString &key : sortedKeys(perBook)) {
            // The book is stored without its number: the key "1 kings" gives "kings". The names
            // lose theirs below in the same way.
            const QString book = startsWithBookDigit(key) ? key.mid(2) : key;
            for (const QString &name : stringsOf(perBook.value(key))) {
                QString normal = normalizeSpokenReference(name);
                if (startsWithBookDigit(normal))
                    normal.remove(0, 2);
                const QStringList parts = normal.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                // Appended and not keyed, so one sound key can lead to several books.
                record.bookKeys.append({soundKey(parts.join(QString())), book});
                if (parts.size() >= 2) {
                    const QString last = soundKey(parts.back());
                    // The last word of a longer name may stand for the whole. "barua ya yohane"
                    // adds "juani", but a name ending in "yona" adds nothing, since "juna" has
                    // only four letters and short keys match too easily.
                    if (last.size() >= 5)
                        record.bookKeys.append({last, book});
                }
            }
        }

        const QJsonObject perNumber = objectOf(suffixes.value(code));
        for (const QString &key : sortedKeys(perNumber)) {
            bool ok = false;
            // A key that is not a number files its words under 0.
            int number = key.toInt(&ok, 10);
            if (!ok)
                number = 0;
            for (const QString &phrase : stringsOf(perNumber.value(key))) {
                // The table is looked up by a single word, so phrases with a space are left out.
                if (!phrase.contains(QLatin1Char(' ')))
                    record.bookSuffixes.insert(normalizeSpokenReference(phrase), number);
            }
        }

        record.chapterWords = normalizedWordList(chapterWords.value(code));
        record.verseWords = normalizedWordList(verseWords.value(code));
        const QStringList fillerList = normalizedWordList(fillers.value(code));
        record.fillers = QSet<QString>(fillerList.begin(), fillerList.end());
        result.insert(record.code, record);
    }
    return result;
}

const QHash<QString, ExtraLanguageWords> &extraLanguageWords()
{
    static const QHash<QString, ExtraLanguageWords> words = loadExtraLanguageWords();
    return words;
}

} // namespace qiv
