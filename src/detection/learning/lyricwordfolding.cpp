/*
 * Cuts lyric text into words and brings words into a form in which they can be compared.
 * splitLyricWords leaves case and accents alone, so its words need foldWord before they are
 * compared or looked up with isStopWord.
 */
#include "detection/learning/lyricwordfolding.h"

namespace qiv {

namespace {

constexpr QChar plainApostrophe{u'\''};
constexpr QChar typographicApostrophe{0x2019};

bool isApostrophe(QChar unit)
{
    return unit == plainApostrophe || unit == typographicApostrophe;
}

// Apostrophes inside a word stay, as in "don't". A run of nothing but apostrophes, or an empty
// one, adds no word.
void appendTrimmedWord(QStringList &words, const QString &word)
{
    qsizetype begin = 0;
    qsizetype end = word.size();
    while (begin < end && isApostrophe(word.at(begin)))
        ++begin;
    while (end > begin && isApostrophe(word.at(end - 1)))
        --end;
    if (end > begin)
        words.append(word.mid(begin, end - begin));
}

} // namespace

QString foldWord(const QString &word)
{
    QString text = word;
    text.replace(typographicApostrophe, plainApostrophe);
    // Decomposition splits an accented letter into its base and its marks, so that dropping the
    // marks leaves the base: "É" ends as "e". The result is not composed again.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar unit : decomposed) {
        switch (unit.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            break;
        default:
            kept.append(unit);
        }
    }
    return kept.toLower();
}

QStringList splitLyricWords(const QString &text)
{
    QStringList words;
    QString current;
    for (const QChar unit : text) {
        if (unit.isLetter() || isApostrophe(unit)) {
            current.append(unit);
        } else if (!current.isEmpty()) {
            appendTrimmedWord(words, current);
            current.clear();
        }
    }
    // The last word has no separator after it to close it; if the text ended with one, the empty
    // run adds nothing.
    appendTrimmedWord(words, current);
    return words;
}

const QSet<QString> &stopWords()
{
    // The entries are in folded form and the lookup is exact, so "The" is not found but "the" is.
    static const QSet<QString> words{
            QStringLiteral("a"),   QStringLiteral("an"),   QStringLiteral("the"),
            QStringLiteral("and"), QStringLiteral("or"),   QStringLiteral("of"),
            QStringLiteral("to"),  QStringLiteral("in"),   QStringLiteral("on"),
            QStringLiteral("is"),  QStringLiteral("are"),  QStringLiteral("be"),
            QStringLiteral("you"), QStringLiteral("your"), QStringLiteral("i"),
            QStringLiteral("me"),  QStringLiteral("my"),   QStringLiteral("we"),
            QStringLiteral("us"),  QStringLiteral("our"),  QStringLiteral("he"),
            QStringLiteral("him"), QStringLiteral("his"),  QStringLiteral("it"),
            QStringLiteral("oh"),  QStringLiteral("o"),    QStringLiteral("so"),
            QStringLiteral("for")};
    return words;
}

bool isStopWord(const QString &word)
{
    return stopWords().contains(word);
}

} // namespace qiv
