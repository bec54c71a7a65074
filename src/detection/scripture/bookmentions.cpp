/*
 * Splits a heard line into comparable words and builds the table that maps spoken book names to
 * canonical books. Both sides pass through normalizeSpokenReference, so the words of a line and
 * the keys of the table have the same form.
 */
#include "detection/scripture/bookmentions.h"

#include "detection/scripture/biblereference.h"
#include "detection/scripture/booklexicon.h"
#include "detection/scripture/spokennumbers.h"
#include "detection/scripture/spokentext.h"

#include <QRegularExpression>

namespace qiv {

QStringList spokenWords(const QString &line)
{
    const QString normalised = normalizeSpokenReference(line);
    QStringList words;
    QString current;
    for (const QChar unit : normalised) {
        // Half of a surrogate pair or a combining mark is neither letter nor number, so it ends a
        // word just as a space does.
        if (unit.isLetterOrNumber()) {
            current.append(unit);
        } else if (!current.isEmpty()) {
            words.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

void buildBookMentionLexicon(QHash<QString, QSet<QString>> &map)
{
    static const QRegularExpression excludedScripts(
            QStringLiteral("[\\p{Han}\\p{Hangul}\\p{Arabic}]"),
            QRegularExpression::UseUnicodePropertiesOption);
    map[QStringLiteral("psalmist")].insert(QStringLiteral("Psalms"));
    for (const QString &book : canonicalBookNames()) {
        QStringList names{book};
        names.append(localizedBookNames(book));
        if (book == QLatin1String("Psalms"))
            names.append(QStringLiteral("Psalm"));
        for (const QString &name : names) {
            const QString key = normalizeSpokenReference(name);
            if (key.size() < 3 || excludedScripts.match(key).hasMatch())
                continue;
            map[key].insert(book);
            const qsizetype space = key.indexOf(u' ');
            // A numbered book is also filed under its bare name: a key "1 john" adds its book to
            // "john" as well. Several books can share such a key, which is why the value is a set.
            if (space > 0 && parseDecimalInteger(key.left(space))) {
                const QString rest = key.mid(space + 1);
                if (rest.size() >= 3)
                    map[rest].insert(book);
            }
        }
    }
}

const QHash<QString, QSet<QString>> &bookMentionLexicon()
{
    // Built once, even when several threads ask first at the same time; the reference stays valid
    // afterwards.
    static const QHash<QString, QSet<QString>> lexicon = [] {
        QHash<QString, QSet<QString>> map;
        buildBookMentionLexicon(map);
        return map;
    }();
    return lexicon;
}

} // namespace qiv
