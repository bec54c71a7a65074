/*
 * Measures, cuts and compares draft texts. graphemes is the common measure: shortenText and
 * clampOptionalText count with it, so a limit means visible characters, not UTF-16 units.
 * Functions that change or replace a value take a DraftFixer and leave a count or a notice there,
 * which the caller carries from one text to the next. The others depend on their arguments alone.
 */
#include "assistant/drafttext.h"

#include "assistant/draftbible.h"
#include "scripture/referencescan.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace qiv::askqiv {

QStringList graphemes(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder starts at position 0 and each call moves it to the end of the next cluster, until
    // -1 says that the text is used up.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start)
            pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

namespace {

bool isTrimmedAway(QChar c)
{
    return c.isPunct() || c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimPunctuationAndSpace(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAway(text[begin]))
        ++begin;
    while (end > begin && isTrimmedAway(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString shortenText(const QString &text, int n)
{
    const QStringList pieces = graphemes(text);
    if (pieces.size() <= n)
        return text;
    // One place is kept for the ellipsis. With n = 10, "Amazing grace how" keeps "Amazing g"; its
    // last space is at index 7, not below 10 / 2, so the result is "Amazing" plus the ellipsis.
    const QStringList kept = pieces.mid(0, std::max(0, n - 1));
    const QChar ellipsis(0x2026);
    const qsizetype space = kept.lastIndexOf(QStringLiteral(" "));
    // A space in the first half would cost too much text, so the cut then falls inside the word.
    if (space >= 0 && space >= n / 2)
        return trimPunctuationAndSpace(kept.mid(0, space).join(QString())) + ellipsis;
    return kept.join(QString()) + ellipsis;
}

std::optional<QString> clampOptionalText(DraftFixer &fixer, const std::optional<QString> &text, int n)
{
    if (!text)
        return std::nullopt;
    const QString simple = text->simplified();
    if (simple.isEmpty())
        return std::nullopt;
    // The length is taken after simplifying, so surplus white space alone does not cause a cut or
    // raise the count.
    if (graphemes(simple).size() > n) {
        ++fixer.shortenedCount;
        return shortenText(simple, n);
    }
    return simple;
}

QString clampText(DraftFixer &fixer, const QString &text, int n)
{
    return clampOptionalText(fixer, text, n).value_or(QString());
}

QList<QStringList> chunkPoints(const QStringList &items, int n)
{
    QList<QStringList> chunks;
    // A step of zero would keep the loop below from ending. Otherwise the last chunk takes what is
    // left: five items with n = 2 give 2, 2 and 1.
    if (n < 1)
        return chunks;
    for (qsizetype i = 0; i < items.size(); i += n)
        chunks.append(items.mid(i, n));
    return chunks;
}

QString comparisonKey(const QString &text)
{
    // Compatibility decomposition parts an accent from its letter, so the mark can be dropped
    // below without ending the word: "Él está!" becomes "el esta".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    bool separatorPending = false;
    for (const char32_t codePoint : decomposed.toUcs4()) {
        const QChar::Category category = QChar::category(codePoint);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        if (QChar::isLetter(codePoint) || QChar::isDigit(codePoint)) {
            // The space is written only when another letter or digit follows, so the key has none
            // at either end and a run of separators gives one.
            if (separatorPending && !key.isEmpty())
                key.append(QLatin1Char(' '));
            separatorPending = false;
            key.append(QString::fromUcs4(&codePoint, 1).toCaseFolded());
        } else {
            separatorPending = true;
        }
    }
    return key;
}

std::optional<QString> normaliseReference(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Text without a chapter and verse pair is refused before parsing: "John 3" gives nothing,
    // while "John 3:16" goes on to the parser.
    static const QRegularExpression chapterAndVerse(QStringLiteral("\\d+\\s*[:.]\\s*\\d+"));
    if (!chapterAndVerse.match(*text).hasMatch())
        return std::nullopt;
    const QList<BibleReference> references = parseWrittenReferences(*text);
    if (references.isEmpty())
        return std::nullopt;
    return referenceText(references.first());
}

RgbF colourOrDefault(DraftFixer &fixer, const QString &text, const QString &defaultText)
{
    if (const auto colour = parseHexColour(text))
        return *colour;
    // The notice quotes at most 20 characters of the unreadable text. Should the default be
    // unreadable too, a default-built RgbF is returned.
    DraftNotice notice;
    notice.kind = DraftNotice::ColourUnreadable;
    notice.text = text.left(20);
    fixer.notices.append(notice);
    return parseHexColour(defaultText).value_or(RgbF{});
}

std::optional<QString> matchFont(const QStringList &fonts, const QString &name)
{
    const QString wanted = name.trimmed().toLower();
    for (const QString &font : fonts) {
        if (font.toLower() == wanted)
            return font;
    }
    return std::nullopt;
}

void noteFontReplaced(DraftFixer &fixer, const QString &asked, const QString &used)
{
    // A difference in case or outer spaces is the same font, so it raises no notice.
    if (asked.trimmed().toLower() == used.toLower())
        return;
    DraftNotice notice;
    notice.kind = DraftNotice::FontReplaced;
    notice.text = asked.left(64);
    notice.to = used;
    fixer.notices.append(notice);
}

} // namespace qiv::askqiv
