#pragma once

// The Bible's book names and short forms of each interface language, as its glossary lists
// them (translations/glossary/<code>.books.tsv, compiled in), and the interface language
// whose short forms a written reference is read with.

#include <QHash>
#include <QMap>
#include <QString>

namespace qiv {

struct LanguageBookNames
{
    QHash<QString, QString> names; // normalised book name -> canonical book
    QHash<QString, QString> shortForms; // normalised short form -> canonical book
    QHash<QString, QString> spelled; // normalised name -> the name in lower case, as written
};

// Language code ("nl", "zh-Hans") -> that language's names; built on the first call.
const QMap<QString, LanguageBookNames> &glossaryBookNames();

// The book that `key` names in `language` when the language gives it to a name and to another
// book's short form ("Jó" and "Jo" in Portuguese): the name's where `lowerText` spells the name
// as written, else the short form's. Empty where the language has no such pair.
QString spelledBookIn(const QString &language, const QString &key, const QString &lowerText);

// The normal form under which a glossary name is looked up: `normalizeSpokenReference` with
// the typographic apostrophes written as "'".
QString glossaryBookKey(const QString &name);

// The code of the interface language as the default locale names it ("uk", "zh-Hans"); the
// shell sets the default locale to the interface language at start.
QString interfaceBookLanguage();

} // namespace qiv
