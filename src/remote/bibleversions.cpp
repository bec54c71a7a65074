/*
 * Builds a fixed table of Bible versions, grouped by language, and hands out the same table on
 * each call.
 */
#include "remote/bibleversions.h"

namespace qiv {

// The reference stays valid until static destruction and the table is const, so a caller may keep
// pointers into it but has to copy what it wants to change.
const QList<BuiltInBibleLanguage> &builtInBibleVersions()
{
    // A function-local static: built once, safely on concurrent first use.
    static const QList<BuiltInBibleLanguage> versions = [] {
        // The literals are read as UTF-8, which names such as "Français" and "中文" need to come out
        // whole.
        const auto v = [](const char *id, const char *name) {
            return BuiltInBibleVersion{QString::fromUtf8(id), QString::fromUtf8(name)};
        };
        // The list is taken by value so that it can be moved into the entry instead of being
        // copied once more.
        const auto l = [](const char *code, const char *name, QList<BuiltInBibleVersion> list) {
            return BuiltInBibleLanguage{QString::fromUtf8(code), QString::fromUtf8(name),
                                        std::move(list)};
        };
        // Callers meet the languages, and the versions within each, in the order written here.
        return QList<BuiltInBibleLanguage>{
                l("en", "English",
                  {v("kjv", "King James Version"), v("asv", "American Standard Version"),
                   v("web", "World English Bible"), v("ylt", "Young's Literal Translation"),
                   v("bbe", "Bible in Basic English"), v("darby", "Darby Bible")}),
                l("es", "Español", {v("rv1909", "Reina-Valera 1909")}),
                l("fr", "Français",
                  {v("lsg1910", "Louis Segond 1910"), v("darbyfr", "Darby (Français)")}),
                l("pt", "Português", {v("biblialivre", "Bíblia Livre (CC BY)")}),
                l("zh", "中文", {v("cuv", "Chinese Union Version")}),
                l("ar", "العربية", {v("svd", "Smith & Van Dyke")}),
                l("ru", "Русский", {v("synodal", "Russian Synodal 1876")}),
                l("de", "Deutsch", {v("luther1912", "Lutherbibel 1912")}),
                l("yo", "Yorùbá", {v("oycb", "Biblica® Open Yoruba Contemporary Bible")}),
                l("ig", "Igbo", {v("biuo", "Biblica® Open Igbo Contemporary Bible")}),
                l("ha", "Hausa", {v("bsrk", "Biblica® Open Hausa Contemporary Bible")}),
                l("sw", "Kiswahili", {v("onmm", "Biblica® Open Neno: Maandiko Matakatifu")}),
        };
    }();
    return versions;
}

} // namespace qiv
