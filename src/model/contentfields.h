#pragma once

// The texts a lyric, scripture or compare slide offers to a content layout,
// and the placeholder map a layout's text objects are filled from.

#include "model/cue.h"
#include "model/slide.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace qiv {

// Space, U+00B7 MIDDLE DOT, space: between the translations of a compare slide.
inline constexpr QStringView compareSeparator{u" \u00B7 "};

struct ContentFields
{
    QString kind; // "lyrics" or "scripture"
    QString lyrics;
    QString section;
    QString verse;
    QString reference;
    QString translation;
    QStringList verses; // one per translation of a compare slide
    QStringList translations;

    // "{{lyrics}}", "{{section}}", "{{verse}}", "{{reference}}", "{{translation}}"
    // and "{{verse:N}}", "{{translation:N}}" for N = 1..4: always these 13 keys.
    QMap<QString, QString> placeholders() const;

    friend bool operator==(const ContentFields &, const ContentFields &) = default;
};

// None for a disabled slide, a slide of another kind, or one with nothing to show.
std::optional<ContentFields> slideContentFields(const Slide &slide,
                                                const std::optional<CueKind> &cueKind);
ContentFields compareContentFields(const QStringList &verses, const QStringList &translations,
                                   const QString &reference);
ContentFields scriptureContentFields(const QString &verse, const QString &reference,
                                     const QString &translation);

// Splits a line at the sentence or clause break nearest its middle, else at
// the space nearest its middle; none when that leaves an empty half.
std::optional<QPair<QString, QString>> splitLineInTwo(const QString &text);

} // namespace qiv
