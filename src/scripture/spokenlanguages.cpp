/*
 * Looks up transcription language codes and their native names in one constant table.
 */
#include "scripture/spokenlanguages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qiv {

namespace {

// Codes are lower-case ASCII and names are UTF-8, which decides how the functions below decode
// them. Keep the array size equal to the number of rows: extra rows do not compile, while missing
// ones leave null entries.
constexpr std::array<std::pair<const char *, const char *>, 30> spokenLanguageTable{{
        {"am", "አማርኛ"},
        {"ar", "العربية"},
        {"de", "Deutsch"},
        {"en", "English"},
        {"es", "Español"},
        {"fr", "Français"},
        {"ha", "Hausa"},
        {"hi", "हिन्दी"},
        {"id", "Bahasa Indonesia"},
        {"ig", "Igbo"},
        {"it", "Italiano"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"ms", "Bahasa Melayu"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"pt", "Português"},
        {"ro", "Română"},
        {"ru", "Русский"},
        {"sw", "Kiswahili"},
        {"ta", "தமிழ்"},
        {"te", "తెలుగు"},
        {"tl", "Tagalog"},
        {"tr", "Türkçe"},
        {"uk", "Українська"},
        {"xh", "isiXhosa"},
        {"yo", "Yorùbá"},
        {"zh", "中文 (简体)"},
        {"zh-tw", "中文 (繁體)"},
        {"zu", "isiZulu"},
}};

} // namespace

QStringList spokenLanguageCodes()
{
    QStringList codes;
    for (const auto &row : spokenLanguageTable)
        codes.append(QString::fromLatin1(row.first));
    // Keeps the result sorted whatever the row order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString spokenLanguageName(const QString &code)
{
    // Table codes are lower-case, so "ZH-TW" finds "zh-tw"; a code without a row, such as "xx",
    // returns "XX".
    const QString lower = code.toLower();
    for (const auto &row : spokenLanguageTable) {
        if (lower == QLatin1String(row.first))
            return QString::fromUtf8(row.second);
    }
    return code.toUpper();
}

} // namespace qiv
