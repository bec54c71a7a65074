#include "scripture/bookmentions.h"

#include "scripture/biblereference.h"
#include "scripture/booklexicon.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <QRegularExpression>

namespace qiv {

QStringList spokenWords(const QString &line)
{
    const QString normalised = normalizeSpokenReference(line);
    QStringList words;
    QString current;
    for (const QChar unit : normalised) {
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
            QStringLiteral("[\\p{Han}\\p{Hangul}\\p{Arabic}]"));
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
    static const QHash<QString, QSet<QString>> lexicon = [] {
        QHash<QString, QSet<QString>> map;
        buildBookMentionLexicon(map);
        return map;
    }();
    return lexicon;
}

const QSet<QString> &commonWordBookNames()
{
    static const QSet<QString> names{
            QStringLiteral("mark"),   QStringLiteral("acts"),       QStringLiteral("numbers"),
            QStringLiteral("job"),    QStringLiteral("kings"),      QStringLiteral("judges"),
            QStringLiteral("revelation"), QStringLiteral("hechos"), QStringLiteral("numeros"),
            QStringLiteral("jueces"), QStringLiteral("reyes"),      QStringLiteral("nombres"),
            QStringLiteral("actes"),  QStringLiteral("juges"),      QStringLiteral("rois"),
            QStringLiteral("atos"),   QStringLiteral("reis"),       QStringLiteral("juizes")};
    return names;
}

const QSet<QString> &mentionLeadWords()
{
    static const QSet<QString> words{QStringLiteral("of"), QStringLiteral("in"),
                                     QStringLiteral("to"), QStringLiteral("de"),
                                     QStringLiteral("en"), QStringLiteral("em"),
                                     QStringLiteral("du"), QStringLiteral("dans")};
    return words;
}

const QSet<QString> &mentionCueWords()
{
    static const QSet<QString> words{
            QStringLiteral("says"),    QStringLiteral("said"),     QStringLiteral("say"),
            QStringLiteral("writes"),  QStringLiteral("wrote"),    QStringLiteral("write"),
            QStringLiteral("records"), QStringLiteral("recorded"), QStringLiteral("record"),
            QStringLiteral("tells"),   QStringLiteral("told"),     QStringLiteral("tell"),
            QStringLiteral("puts"),    QStringLiteral("put"),      QStringLiteral("chapter"),
            QStringLiteral("gospel"),  QStringLiteral("book"),     QStringLiteral("letter")};
    return words;
}

QSet<QString> mentionedBooks(const QString &line)
{
    const QStringList words = spokenWords(line);
    const qsizetype m = words.size();
    QSet<QString> result;
    if (m == 0)
        return result;
    const QSet<QString> &common = commonWordBookNames();
    const QSet<QString> &lead = mentionLeadWords();
    const QSet<QString> &cue = mentionCueWords();
    const QHash<QString, QSet<QString>> &lexicon = bookMentionLexicon();
    for (auto entry = lexicon.cbegin(); entry != lexicon.cend(); ++entry) {
        const QStringList keyWords = entry.key().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype n = keyWords.size();
        if (n == 0 || m < n)
            continue;
        const bool everyday = n == 1 && common.contains(entry.key());
        for (qsizetype i = 0; i + n <= m; ++i) {
            bool occurs = true;
            for (qsizetype k = 0; k < n && occurs; ++k)
                occurs = words.at(i + k) == keyWords.at(k);
            if (!occurs)
                continue;
            if (everyday) {
                const bool leadBefore = i > 0 && lead.contains(words.at(i - 1));
                const bool cueAfter = i + 1 < m && cue.contains(words.at(i + 1));
                if (!leadBefore && !cueAfter)
                    continue;
            }
            result.unite(entry.value());
            break; // every book of the entry is in; further occurrences add nothing
        }
    }
    return result;
}

} // namespace qiv
