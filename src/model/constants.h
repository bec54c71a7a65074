/*
 * Defines the program's fixed texts as inline constexpr values, so each has one definition however
 * many sources include it. Lists are std::arrays, which containsText searches by exact comparison
 * and toStringList copies into a QStringList. The suffix tests declared at the end ignore case,
 * and those that search a list lower only their input, so the lists hold lower-case entries. An
 * array's stated count has to match its entries: too many do not compile, and too few leave empty
 * members at the end, which would match an empty text.
 */
#pragma once

// Fixed texts, lists and sets shared by the whole program. They are
// compile-time values, so they are ready before any use on any thread.

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace qiv {

// Document files and packages.
inline constexpr QLatin1String songDocumentSuffix{"qivsong"};
// Mixed case works here because isPlaylistDocumentSuffix ignores case: "QIVPLAYLIST" matches too.
inline constexpr QLatin1String playlistDocumentSuffix{"qivPlaylist"};
inline constexpr QLatin1String themeDocumentSuffix{"qivTheme"};
// An array even for one entry, so that containsText can search it; isSongDocumentSuffix accepts
// these besides songDocumentSuffix.
inline constexpr std::array<QLatin1String, 1> genericDocumentSuffixes{QLatin1String("qiv")};
inline constexpr QLatin1String packageDataFileName{"data.json"};
inline constexpr QLatin1String packagePathPrefix{"qiv-package-path:"};
inline constexpr QLatin1String packageUrlPrefix{"qiv-package-url:"};
inline constexpr QLatin1String documentsMarkerFileName{".qivvavozarar"};
inline constexpr QLatin1String backupFilePrefix{"library-"};
inline constexpr QLatin1String defaultFontFamily{"Helvetica Neue"};

// Rendering presets and themes.
inline constexpr QLatin1String lowerThirdStaticThemeId{"lower-third-static"};
inline constexpr QLatin1String lowerThirdAnimatedThemeId{"lower-third-animated"};
inline constexpr QLatin1String lyricsContentKind{"lyrics"};
inline constexpr QLatin1String scriptureContentKind{"scripture"};
inline constexpr std::array<QLatin1String, 2> lowerThirdTextFields{QLatin1String("title"),
                                                                   QLatin1String("subtitle")};
// Same text as lyricsContentKind, yet one names a field and the other a kind, so they are not
// interchangeable.
inline constexpr QLatin1String lyricsContentField{"lyrics"};
inline constexpr QLatin1String verseContentField{"verse"};
inline constexpr QLatin1String referenceContentField{"reference"};
inline constexpr QLatin1String translationContentField{"translation"};

// Shared library.
inline constexpr QLatin1String sharedItemKindSong{"song"};
inline constexpr QLatin1String sharedItemKindService{"service"};
inline constexpr QLatin1String sharedItemKindTheme{"theme"};
inline constexpr QLatin1String sharedItemKindVenue{"venue"};
inline constexpr QLatin1String venueDocumentFormat{"qiv.venue"};

// Settings and devices.
inline constexpr QLatin1String inboxEnabledKey{"inbox/enabled"};
inline constexpr QLatin1String noInputDeviceValue{"@none"};
inline constexpr QLatin1String mdnsGroupAddress{"224.0.0.251"}; // IPv4 multicast group
// Lower-case and without the dot: isImageFileSuffix lowers its input and compares whole texts, so
// an entry "PNG" or ".png" would not match the suffix "png". For the same reason "jpg" and "jpeg"
// each need an entry.
inline constexpr std::array<QLatin1String, 8> imageFileSuffixes{
        QLatin1String("png"), QLatin1String("jpg"),  QLatin1String("jpeg"), QLatin1String("gif"),
        QLatin1String("bmp"), QLatin1String("webp"), QLatin1String("heic"), QLatin1String("tiff")};

// Speech.
inline constexpr std::array<QLatin1String, 14> transcriptFillerWords{
        QLatin1String("oh"),  QLatin1String("ah"), QLatin1String("aah"), QLatin1String("mm"),
        QLatin1String("mmm"), QLatin1String("na"), QLatin1String("la"),  QLatin1String("da"),
        QLatin1String("uh"),  QLatin1String("um"), QLatin1String("hmm"), QLatin1String("yeah"),
        QLatin1String("you"), QLatin1String("the")};
// The first two differ only in their commas: containsText does not strip punctuation, so each
// spelling needs its own entry.
inline constexpr std::array<QLatin1String, 8> hallucinationPhrases{
        QLatin1String("oh, jesus, i sing for"),   QLatin1String("oh jesus i sing for"),
        QLatin1String("punch punch punch"),       QLatin1String("bu bu bu"),
        QLatin1String("thank you for watching"),  QLatin1String("thanks for watching"),
        QLatin1String("subscribe to my channel"), QLatin1String("please subscribe")};
inline constexpr std::array<QLatin1String, 4> numberWordLanguages{
        QLatin1String("yo"), QLatin1String("ig"), QLatin1String("ha"), QLatin1String("sw")};
// Spelled with capitals; containsText finds "Jude" but not "jude".
inline constexpr std::array<QLatin1String, 5> singleChapterBooks{
        QLatin1String("Obadiah"), QLatin1String("Philemon"), QLatin1String("2 John"),
        QLatin1String("3 John"), QLatin1String("Jude")};

// True when `text` is one of `set`'s members (exact, case-sensitive).
template<std::size_t N>
constexpr bool containsText(const std::array<QLatin1String, N> &set, QStringView text)
{
    // A plain scan in list order, which suits lists this short; an empty text matches only an
    // empty member.
    for (const QLatin1String &member : set) {
        if (text == member)
            return true;
    }
    return false;
}

// The same set as a QStringList, for code that wants one.
template<std::size_t N>
QStringList toStringList(const std::array<QLatin1String, N> &set)
{
    QStringList out;
    out.reserve(qsizetype(N));
    for (const QLatin1String &member : set)
        out.append(QString(member));
    return out;
}

// File-kind tests on a file suffix, compared lower-cased on both sides.
bool isSongDocumentSuffix(QStringView suffix);
bool isPlaylistDocumentSuffix(QStringView suffix);
bool isThemeDocumentSuffix(QStringView suffix);
bool isImageFileSuffix(QStringView suffix);

} // namespace qiv
