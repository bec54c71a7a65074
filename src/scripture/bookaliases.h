#pragma once

// The book alias table: every written and spoken name of each canonical book
// (English and Spanish names, abbreviations, mishearings, the spoken-words
// file's and the lexicon's names, ordinal variants of numbered books), each
// with its compiled matching pattern, and the candidate look-up of the scan.

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qiv {

// One compiled book alias.
struct BookAlias
{
    QString alias; // normalised alias text
    QString book; // canonical English book name
    QRegularExpression pattern; // finds `alias` in normalised text
    bool numbered = false; // "1 ", "2 " or "3 " followed by a name
    bool hanOrHangul = false; // holds a Han or Hangul character
    // The space-separated parts of `alias` made only of letters and digits:
    // wherever `pattern` matches, each is a whole word of the text (none for
    // Han and Hangul aliases, whose patterns need no boundary on the right).
    QStringList wholeWords;
    // A printed abbreviation ("jn", "1 cor"): a full stop may follow it in written text.
    bool abbreviation = false;
    // Found only in written text, never in heard text.
    bool writtenOnly = false;
    // Interface language -> the book this alias names there, where its glossary gives another
    // book than `book` or the alias is only that language's short form.
    QHash<QString, QString> languageBooks;
    // Only a short form of the languages in `languageBooks`: no book in any other language.
    bool languageOnly = false;
};

// The book `alias` names with the interface in `language`; empty when it names none there.
QString aliasBookIn(const BookAlias &alias, const QString &language);

// Entries of the alias table that may occur in `text` (already normalised), in
// table order: longer aliases first, then by UTF-16 code units. The pointers
// stay valid for the life of the program.
QList<const BookAlias *> candidateBookAliases(const QString &text);
// The same for a text whose `splitReferenceWords` are already at hand.
QList<const BookAlias *> candidateBookAliases(const QString &text, const QStringList &words);

// The compiled table in alias order (the aliases, then the abbreviations that are not also
// aliases); built on the first call.
const QList<BookAlias> &bookAliasTable();
// Normalised alias -> canonical book; built on the first call.
const QHash<QString, QString> &bookAliasMap();
// Normalised abbreviation of written references -> canonical book, with the ordinal forms of
// the numbered books and the glossaries' book names that are not aliases; built on the first
// call.
const QHash<QString, QString> &bookAbbreviationMap();
// First word of an alias -> ascending table positions (Han and Hangul aliases
// are not in it).
const QHash<QString, QList<int>> &aliasFirstWordIndex();
// Table positions of the aliases that hold Han or Hangul characters.
const QList<int> &hanOrHangulAliasPositions();

// Every raw alias string of one canonical book, before normalisation.
QStringList aliasesForBook(const QString &book);
// The spoken-words file's names of one book with their suffix forms, lower-cased.
QStringList extraLanguageBookAliases(const QString &book);
// The built-in aliases by canonical book name, lower case.
const QMap<QString, QStringList> &builtInBookAliases();

} // namespace qiv
