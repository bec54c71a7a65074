#pragma once

// Scripture slide text: verse formatting, splitting long verses and long
// slides, reading and writing reference texts. Pure functions, GUI thread.

#include "model/slide.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qiv {

// How scripture slides are built; filled by the caller from the "bible/" settings.
struct ScriptureSlideOptions
{
    bool showVerseNumbers = true;
    bool showReference = true;
    bool splitLongVerses = false;
    int splitLength = 160;
};

// Where a split passage shows its reference.
enum class ReferenceMode : int { each = 0, last = 1, none = 2 };

// A reference as written on a slide: "1 John 3:16-18,20".
struct ParsedScriptureReference
{
    QString book; // exactly as written before the last space
    int chapter = 0;
    QList<int> verses; // in written order, ranges expanded; never empty
};

// Working record of the slide splitter.
struct VerseChunk
{
    QStringList texts;
    int firstVerse = 0; // indices into the source slide's verses
    int lastVerse = 0;
    bool open = false;
};

// The longest joined verse text a scripture slide holds before it is split.
inline constexpr int scriptureSlideLimit = 240;

// "16  For God so loved…" with the number shown, else the text unchanged.
QString verseSlideText(int verse, const QString &text, bool showNumber);
QStringList splitVerseText(const QString &text, const ScriptureSlideOptions &options);
// Cuts a text into pieces of at most limit characters (at least 40), at a
// sentence end, then a clause end, then a comma, then a space.
QStringList splitTextAtSpaces(const QString &text, int limit);
// "3-5,7,9-10"; the list is taken in its order.
QString verseRangeLabel(const QList<int> &numbers);
// Verse numbers after the last colon, strictly: any fault gives none.
std::optional<QList<int>> parseVerseNumbers(const QString &reference);
// Book, chapter and verses of a reference, leniently.
std::optional<ParsedScriptureReference> parseScriptureReference(const QString &text);
ReferenceMode parseReferenceMode(const QString &word, bool referencesShown);
// Sum of the lengths plus one for each gap.
int joinedLength(const QStringList &texts);
QList<Slide> splitLongScriptureSlide(const Slide &slide, ReferenceMode mode,
                                     const QString &fallbackReference,
                                     const std::function<QString()> &newId);
// Replaces each scripture slide longer than the limit by the slides it splits into.
QList<Slide> splitScriptureSlides(const QList<Slide> &slides, ReferenceMode mode,
                                  const QString &fallbackReference,
                                  const std::function<QString()> &newId);

} // namespace qiv
