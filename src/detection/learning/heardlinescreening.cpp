/*
 * Judges and tidies single transcribed lines with regular expressions, a phrase list and word
 * counts. Cleaning and the noise test strip the same bracketed stretches and music signs, but the
 * noise test strips a copy and looks for phrases and counts words in the text with its brackets
 * still in. The noise and repeat tests both split their words through plainWords. Nothing but the
 * compiled patterns lasts between calls.
 */
#include "detection/learning/heardlinescreening.h"

#include "model/constants.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qiv {

namespace {

constexpr QChar eighthNote{0x266A};
constexpr QChar beamedNotes{0x266B};

// The three stage-direction patterns, in the order they are removed. Brackets
// do not nest.
struct BracketPatterns
{
    QRegularExpression square{QStringLiteral("\\[[^\\]]*\\]")};
    QRegularExpression round{QStringLiteral("\\([^)]*\\)")};
    QRegularExpression starred{QStringLiteral("\\*[^*]*\\*")};

    // A match runs to the first closing bracket, so "[a [b] c]" leaves " c]", and an opening
    // bracket without a partner stays in the text.
    void removeFrom(QString &text) const
    {
        text.remove(square);
        text.remove(round);
        text.remove(starred);
    }
};

const BracketPatterns &cleanPatterns()
{
    static const BracketPatterns patterns;
    return patterns;
}

const BracketPatterns &noisePatterns()
{
    static const BracketPatterns patterns;
    return patterns;
}

void removeMusicSigns(QString &text)
{
    text.remove(eighthNote);
    text.remove(beamedNotes);
}

bool holdsLetter(const QString &text)
{
    // Whole code points are tested because a letter outside the basic plane is stored as two
    // units, neither of which is a letter alone.
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(),
                       [](uint codePoint) { return QChar::isLetter(char32_t(codePoint)); });
}

} // namespace

QString cleanHeardLine(const QString &line)
{
    // Without Unicode properties \s is the ASCII white space set.
    static const QRegularExpression whiteRun(QStringLiteral("\\s{2,}"));
    QString text = line;
    cleanPatterns().removeFrom(text);
    removeMusicSigns(text);
    // Removing a stretch leaves the blanks on both of its sides: "amazing (x2) grace" holds two
    // spaces until this step.
    text.replace(whiteRun, QStringLiteral(" "));
    return text.trimmed();
}

bool isNoiseLine(const QString &line, double span, bool songMode)
{
    const QString lowered = line.toLower().trimmed();
    if (lowered.isEmpty())
        return true;

    QString unbracketed = lowered;
    noisePatterns().removeFrom(unbracketed);
    removeMusicSigns(unbracketed);
    if (!holdsLetter(unbracketed))
        return true;

    for (const QLatin1String &phrase : hallucinationPhrases) {
        if (lowered.contains(phrase))
            return true;
    }

    const QStringList words = plainWords(lowered);
    // Spans under 4 seconds count as 4, so a 2-second line may hold 48 words, while 49 give 12.25
    // per second and make it noise.
    if (double(words.size()) / std::max(span, 4.0) > 12.0)
        return true;

    if (songMode)
        return false;

    return std::all_of(words.cbegin(), words.cend(), [](const QString &word) {
        return containsText(transcriptFillerWords, word);
    });
}

bool isNearRepeat(const QString &previous, const QString &current, double overlap)
{
    const QStringList previousWords = plainWords(previous.toLower());
    const QStringList currentWords = plainWords(current.toLower());
    const QSet<QString> seen(previousWords.cbegin(), previousWords.cend());
    const QSet<QString> heard(currentWords.cbegin(), currentWords.cend());
    if (seen.isEmpty() || heard.isEmpty())
        return false;
    qsizetype fresh = 0;
    for (const QString &word : heard) {
        if (!seen.contains(word))
            ++fresh;
    }
    // With overlap 0.75 and four distinct heard words, one new word gives 0.25, which is not below
    // 0.25, so only a line without new words is a repeat.
    return 1.0 - overlap > double(fresh) / double(heard.size());
}

QStringList plainWords(const QString &text)
{
    // Every other character stays a space, so "Don't" becomes "don" and "t".
    QString spaced(text.size(), QChar(u' '));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isLetterOrNumber())
            spaced[i] = unit.toLower();
    }
    return spaced.split(QChar(u' '), Qt::SkipEmptyParts);
}

} // namespace qiv
