#pragma once

// The section headings a song sheet of each interface language prints, with the
// labels a song reader stores for them; shared by the readers' tests.

#include <QStringList>
#include <QTest>

namespace qiv::test {

// Columns "headings" (the heading lines, one per section, in order) and "labels".
inline void addSectionWordRows()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("labels");
    const QStringList five{"Verse 1", "Chorus", "Bridge", "Pre-Chorus", "Ending"};
    const auto row = [&five](const char *language, const QStringList &headings,
                             const QStringList &labels = {}) {
        QTest::newRow(language) << headings
                                << (labels.isEmpty() ? five.mid(0, headings.size()) : labels);
    };
    row("en", {"Verse 1", "Chorus", "Bridge", "Pre-chorus"});
    row("ar", {"المقطع 1", "القرار", "الجسر", "ما قبل القرار", "الخاتمة"});
    row("ar digits", {"مقطع ١", "قرار:"});
    row("de", {"Strophe 1", "Kehrvers", "Brücke", "Vorrefrain", "Schluss"});
    row("de number first", {"1. Strophe"});
    row("es", {"Estrofa 1", "Coro", "Puente", "Precoro", "Final"});
    row("fil", {"Taludtod 1", "Koro", "Tulay", "Pre-koro", "Wakas"});
    // "Refrain" is the English readers' own word
    row("fr", {"Couplet 2", "Pont", "Pré-refrain", "Fin"},
        {"Verse 2", "Bridge", "Pre-Chorus", "Ending"});
    row("ha", {"Baiti 1", "Amshi", "Gada", "Kafin Amshi", "Ƙarshe"});
    row("id", {"Bait 1", "Reff", "Jembatan", "Pra-Reff", "Penutup"});
    row("ig", {"Ngalaba 1", "Nkwughachi", "Àkwà mmiri", "Tupu nkwughachi", "Njedebe"});
    row("it", {"Strofa 1", "Ritornello", "Ponte", "Pre-ritornello", "Chiusura"});
    row("ja", {"1番", "サビ", "ブリッジ", "プレコーラス", "エンディング"});
    row("ko", {"1절", "후렴", "브릿지", "프리코러스", "엔딩"});
    row("nl", {"Couplet 1", "Refrein", "Brug", "Voorrefrein", "Slot"});
    row("pt", {"Estrofe 1", "Refrão", "Ponte", "Pré-refrão", "Final"});
    row("pt unaccented, in capitals", {"ESTROFE 1", "REFRAO:"});
    row("ro", {"Strofa 1", "Refren", "Punte", "Pre-refren", "Încheiere"});
    row("ru", {"Куплет 1", "Припев", "Бридж", "Предприпев", "Концовка"});
    row("sw", {"Ubeti 1", "Kiitikio", "Daraja", "Kabla ya kiitikio", "Mwisho"});
    row("uk", {"Куплет 1", "Приспів", "Брідж", "Передприспів", "Кінцівка"});
    row("yo", {"Ẹsẹ 1", "Ègbè", "Afárá", "Ṣáájú ègbè", "Ìparí"});
    row("zh-Hans", {"主歌1", "副歌", "桥段", "导歌", "尾声"});
    row("zh-Hant", {"第一節", "副歌：", "橋段", "導歌", "尾聲"});
}

} // namespace qiv::test
