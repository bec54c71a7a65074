/*
 * Finds requests to step one verse on or back in a heard line by looking for fixed English
 * phrases. Both classifyVerseStep() and verseStepOccurrences() normalise the line first, then test
 * the phrase lists in one order: same verse, previous, next. The former gives just the verdict,
 * the latter also the word positions, counted with countSpaceWords(). The two orders must stay
 * alike, or one line could get two different answers.
 */
#include "scripture/versestep.h"

#include "scripture/spokentext.h"

namespace qiv {

// Entries must be written as normalizeVerseStepText() leaves a line (lower case, straight
// apostrophes, single spaces), or they cannot match. Order matters too: verseStepOccurrences()
// takes the first entry the line holds, so "moving on to the next verse" is located by its last
// two words alone.
const QStringList &nextVersePhrases()
{
    static const QStringList phrases{
            QStringLiteral("next verse"),           QStringLiteral("the next verse"),
            QStringLiteral("next verse says"),      QStringLiteral("the next verse says"),
            QStringLiteral("next verse reads"),     QStringLiteral("verse after that"),
            QStringLiteral("the verse after that"), QStringLiteral("read on"),
            QStringLiteral("reading on"),           QStringLiteral("continue reading"),
            QStringLiteral("let us continue"),      QStringLiteral("let's continue"),
            QStringLiteral("moving on to the next verse"),
            QStringLiteral("look at the next verse"),
            QStringLiteral("go to the next verse"), QStringLiteral("keep reading"),
            QStringLiteral("keep going"),           QStringLiteral("carry on reading"),
            QStringLiteral("carry on"),             QStringLiteral("on to the next one"),
            QStringLiteral("the verse after this")};
    return phrases;
}

const QStringList &previousVersePhrases()
{
    static const QStringList phrases{
            QStringLiteral("previous verse"),     QStringLiteral("the previous verse"),
            QStringLiteral("verse before that"),  QStringLiteral("the verse before that"),
            QStringLiteral("go back a verse"),    QStringLiteral("back one verse"),
            QStringLiteral("go back one verse"),  QStringLiteral("back a verse"),
            QStringLiteral("back up a verse"),    QStringLiteral("one verse back"),
            QStringLiteral("the verse before this")};
    return phrases;
}

// A new entry must not be part of a next-verse or previous-verse phrase, since it would then
// silence that phrase. "the next verse says" does not contain "the verse says", so it still steps
// on.
const QStringList &sameVersePhrases()
{
    static const QStringList phrases{
            QStringLiteral("the verse says"),     QStringLiteral("the verse reads"),
            QStringLiteral("that verse says"),    QStringLiteral("this verse says"),
            QStringLiteral("the verse tells us"), QStringLiteral("same verse"),
            QStringLiteral("that same verse")};
    return phrases;
}

int countSpaceWords(QStringView text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

QString normalizeVerseStepText(const QString &line)
{
    QString s = line.toLower();
    // Has to come before the loop, which would turn the typographic apostrophe into a space and
    // leave "let s continue".
    s.replace(QChar(0x2019), QLatin1Char('\''));
    for (QChar &c : s) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('\''))
            c = QLatin1Char(' ');
    }
    // Lets "Lets continue" match the listed "let's continue".
    s.replace(QLatin1String("lets "), QLatin1String("let's "));
    return s.simplified();
}

VerseStep classifyVerseStep(const QString &line)
{
    const QString text = normalizeVerseStepText(line);
    // A quoting phrase cancels the whole line: "the verse says read on" gives None.
    if (text.isEmpty() || containsAnyPhrase(text, sameVersePhrases()))
        return VerseStep::None;
    if (containsAnyPhrase(text, previousVersePhrases()))
        return VerseStep::Previous;
    if (containsAnyPhrase(text, nextVersePhrases()))
        return VerseStep::Next;
    return VerseStep::None;
}

QList<VerseStepOccurrence> verseStepOccurrences(const QString &line)
{
    const QString text = normalizeVerseStepText(line);
    QList<VerseStepOccurrence> result;
    if (text.isEmpty() || containsAnyPhrase(text, sameVersePhrases()))
        return result;
    VerseStep step = VerseStep::None;
    const QStringList *phrases = nullptr;
    if (containsAnyPhrase(text, previousVersePhrases())) {
        step = VerseStep::Previous;
        phrases = &previousVersePhrases();
    } else if (containsAnyPhrase(text, nextVersePhrases())) {
        step = VerseStep::Next;
        phrases = &nextVersePhrases();
    } else {
        return result;
    }
    QString phrase;
    for (const QString &candidate : *phrases) {
        if (text.contains(candidate)) {
            phrase = candidate;
            break;
        }
    }
    const int wordCount = countSpaceWords(text);
    const QStringView view(text);
    // Moves on by the phrase's length, so matches never overlap; an empty phrase would find the
    // same place forever.
    for (qsizetype at = text.indexOf(phrase); at >= 0;
         at = text.indexOf(phrase, at + phrase.size())) {
        VerseStepOccurrence occurrence;
        occurrence.step = step;
        // For "read on to the next verse" the phrase is "next verse": firstWord 4, endWord 6,
        // wordCount 6.
        occurrence.firstWord = countSpaceWords(view.left(at));
        occurrence.endWord = countSpaceWords(view.left(at + phrase.size()));
        occurrence.wordCount = wordCount;
        result.append(occurrence);
    }
    return result;
}

} // namespace qiv
