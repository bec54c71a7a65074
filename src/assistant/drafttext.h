#pragma once

// The small text operations the check of a reply measures, cuts and compares
// a draft's texts with. Lengths count grapheme clusters, so accented letters
// and emoji are never split.

#include "assistant/draft.h"
#include "assistant/draftcolour.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace qiv::askqiv {

// What the check collects while it fixes a payload.
struct DraftFixer
{
    QList<DraftNotice> notices;
    int shortenedCount = 0; // texts cut so far
};

QStringList graphemes(const QString &text);
// At most n graphemes, the ellipsis included; cut at a word when the last
// space lies in the second half.
QString shortenText(const QString &text, int n);
// Simplified white space; absent when blank; cut (and counted) beyond n graphemes.
std::optional<QString> clampOptionalText(DraftFixer &fixer, const std::optional<QString> &text, int n);
QString clampText(DraftFixer &fixer, const QString &text, int n);
QList<QStringList> chunkPoints(const QStringList &items, int n);
// Case-folded letter and digit runs without accents, joined by single spaces.
QString comparisonKey(const QString &text);
// The first chapter-and-verse reference of the text, written as the assistant writes it.
std::optional<QString> normaliseReference(const std::optional<QString> &text);
RgbF colourOrDefault(DraftFixer &fixer, const QString &text, const QString &defaultText);
// The list's spelling of the font, compared without case and outer spaces.
std::optional<QString> matchFont(const QStringList &fonts, const QString &name);
void noteFontReplaced(DraftFixer &fixer, const QString &asked, const QString &used);

template<typename Range>
bool allBlank(const Range &texts)
{
    return std::all_of(std::begin(texts), std::end(texts),
                       [](const QString &text) { return text.trimmed().isEmpty(); });
}

template<typename Range>
bool hasLyricsLayout(const Range &slides)
{
    return std::any_of(std::begin(slides), std::end(slides), [](const DraftPayload::Slide &slide) {
        return slide.layout.toLower() == QLatin1String("lyrics");
    });
}

} // namespace qiv::askqiv
