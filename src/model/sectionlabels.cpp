#include "model/sectionlabels.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <optional>

namespace qiv {

namespace {

// Lower case, without accents or other combining marks, NFC: what two spellings of a
// heading word share ("Refrão" and "refrao", "Ẹsẹ" and "ese").
QString foldedWord(const QString &text)
{
    QString out;
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing && c != QChar(0x0640)) // and the Arabic tatweel
            out.append(c);
    }
    return out.normalized(QString::NormalizationForm_C);
}

// The section words that hymnals and song sheets of the interface languages print, by
// the stored label they stand for. English first; the readers know more English words.
const QHash<QString, QString> &sectionWords()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const auto add = [&t](const char *label, std::initializer_list<const char *> words) {
            for (const char *word : words)
                t.insert(foldedWord(QString::fromUtf8(word)), QString::fromLatin1(label));
        };
        // en
        add("Verse", {"verse", "stanza"});
        add("Chorus", {"chorus"});
        add("Bridge", {"bridge"});
        add("Pre-Chorus", {"pre-chorus", "pre chorus", "prechorus"});
        add("Ending", {"ending"});
        // ar
        add("Verse", {"مقطع", "المقطع"});
        add("Chorus", {"القرار", "قرار", "اللازمة", "لازمة", "الردة", "ردة"});
        add("Bridge", {"الجسر", "جسر"});
        add("Pre-Chorus", {"ما قبل القرار", "قبل القرار"});
        add("Ending", {"الخاتمة", "خاتمة", "الختام", "ختام"});
        // de
        add("Verse", {"strophe", "vers"});
        add("Chorus", {"kehrvers"}); // "Refrain" is the English reader's Refrain
        add("Bridge", {"brücke", "zwischenteil"});
        add("Pre-Chorus", {"vorrefrain", "pre-refrain"});
        add("Ending", {"schluss", "ende"});
        // es
        add("Verse", {"estrofa", "verso"});
        add("Chorus", {"coro", "estribillo"});
        add("Bridge", {"puente"});
        add("Pre-Chorus", {"precoro", "pre-coro", "pre coro"});
        add("Ending", {"final"});
        // fil
        add("Verse", {"taludtod", "berso", "saknong"});
        add("Chorus", {"koro"});
        add("Bridge", {"tulay"});
        add("Pre-Chorus", {"pre-koro", "bago ang koro"});
        add("Ending", {"wakas", "pangwakas"});
        // fr
        add("Verse", {"couplet", "strophe"});
        add("Bridge", {"pont"});
        add("Pre-Chorus", {"pré-refrain", "pré refrain", "prérefrain"});
        add("Ending", {"fin", "finale"});
        // ha
        add("Verse", {"baiti", "aya"});
        add("Chorus", {"amshi"});
        add("Bridge", {"mahaɗi", "gada"});
        add("Pre-Chorus", {"kafin amshi"});
        add("Ending", {"ƙarshe", "karshe"});
        // id
        add("Verse", {"bait"});
        add("Chorus", {"reff", "ref", "refrein", "korus"});
        add("Bridge", {"jembatan"});
        add("Pre-Chorus", {"pra-reff", "pra reff", "prareff", "pre-reff"});
        add("Ending", {"penutup", "akhir"});
        // ig
        add("Verse", {"ngalaba", "amaokwu"});
        add("Chorus", {"nkwughachi"});
        add("Bridge", {"njikọ", "àkwà mmiri"});
        add("Pre-Chorus", {"tupu nkwughachi"});
        add("Ending", {"njedebe", "mmechi"});
        // it
        add("Verse", {"strofa"});
        add("Chorus", {"ritornello"});
        add("Bridge", {"ponte"});
        add("Pre-Chorus", {"pre-ritornello", "pre ritornello", "preritornello"});
        add("Ending", {"chiusura"});
        // ja: "1番" and "第1節" are numbered verses
        add("Verse", {"番", "節", "バース", "ヴァース"});
        add("Chorus", {"サビ", "コーラス", "折り返し", "繰り返し"});
        add("Bridge", {"ブリッジ"});
        add("Pre-Chorus", {"プレコーラス", "プリコーラス", "bメロ"});
        add("Ending", {"エンディング", "アウトロ"});
        // ko: "1절"
        add("Verse", {"절", "벌스"});
        add("Chorus", {"후렴", "코러스"});
        add("Bridge", {"브릿지", "브리지"});
        add("Pre-Chorus", {"프리코러스", "프리 코러스"});
        add("Ending", {"엔딩", "아웃트로"});
        // nl
        add("Verse", {"couplet", "vers", "strofe"});
        add("Chorus", {"refrein"});
        add("Bridge", {"brug"});
        add("Pre-Chorus", {"pre-refrein", "voorrefrein"});
        add("Ending", {"slot", "einde"});
        // pt
        add("Verse", {"estrofe", "verso"});
        add("Chorus", {"refrão", "coro"});
        add("Bridge", {"ponte"});
        add("Pre-Chorus", {"pré-refrão", "pré refrão", "pre-refrão", "pré-coro"});
        add("Ending", {"final", "finalização"});
        // ro
        add("Verse", {"strofa", "strofă", "strofe"});
        add("Chorus", {"refren", "refrenul"});
        add("Bridge", {"punte", "puntea"});
        add("Pre-Chorus", {"pre-refren", "prerefren"});
        add("Ending", {"final", "încheiere"});
        // ru
        add("Verse", {"куплет", "стих"});
        add("Chorus", {"припев"});
        add("Bridge", {"бридж", "мост"});
        add("Pre-Chorus", {"предприпев", "пред-припев"});
        add("Ending", {"концовка", "окончание", "финал", "кода"});
        // sw
        add("Verse", {"ubeti", "beti"});
        add("Chorus", {"kiitikio", "kibwagizo", "korasi"});
        add("Bridge", {"daraja"});
        add("Pre-Chorus", {"kabla ya kiitikio"});
        add("Ending", {"mwisho", "hitimisho"});
        // uk
        add("Verse", {"куплет", "строфа"});
        add("Chorus", {"приспів"});
        add("Bridge", {"брідж", "міст"});
        add("Pre-Chorus", {"передприспів", "перед-приспів"});
        add("Ending", {"кінцівка", "закінчення", "фінал", "кода"});
        // yo
        add("Verse", {"ẹsẹ"});
        add("Chorus", {"ègbè", "egbe"});
        add("Bridge", {"afárá"});
        add("Pre-Chorus", {"ṣáájú ègbè"});
        add("Ending", {"ìparí"});
        // zh-Hans, zh-Hant: "第2节", "主歌1"
        add("Verse", {"主歌", "节", "節", "段"});
        add("Chorus", {"副歌"});
        add("Bridge", {"桥段", "橋段", "过门", "過門"});
        add("Pre-Chorus", {"导歌", "導歌", "预副歌", "預副歌"});
        add("Ending", {"尾声", "尾聲", "结尾", "結尾"});
        return t;
    }();
    return table;
}

// 1 to 99 written in digits of any script, or a Han numeral of one to ten ("第一节").
std::optional<int> headingNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    static const QString han = QStringLiteral("一二三四五六七八九十");
    if (text.size() == 1 && han.contains(text.front()))
        return int(han.indexOf(text.front())) + 1;
    int value = 0;
    for (const QChar c : text) {
        const int digit = c.digitValue();
        if (digit < 0)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

bool isNumberChar(QChar c)
{
    return c.digitValue() >= 0 || QStringLiteral("一二三四五六七八九十").contains(c);
}

} // namespace

QString sectionLabelOfHeading(const QString &heading)
{
    const QString text = heading.simplified();
    if (text.isEmpty() || text.size() > 40)
        return QString();
    const QHash<QString, QString> &words = sectionWords();
    const auto labelled = [&words](const QString &word, const QString &number) -> QString {
        const auto it = words.constFind(foldedWord(word.trimmed()));
        if (it == words.cend())
            return QString();
        if (number.isEmpty())
            return it.value();
        const std::optional<int> n = headingNumber(number);
        return n ? it.value() + u' ' + QString::number(*n) : QString();
    };
    // The word alone, or the word and its number after it ("Estrofe 1", "主歌1").
    if (const QString label = labelled(text, QString()); !label.isEmpty())
        return label;
    qsizetype end = text.size();
    while (end > 0 && isNumberChar(text.at(end - 1)))
        --end;
    if (end > 0 && end < text.size()) {
        QString word = text.left(end).trimmed();
        if (word.endsWith(u'.'))
            word.chop(1);
        if (const QString label = labelled(word, text.mid(end)); !label.isEmpty())
            return label;
    }
    // The number first ("2. Strophe", "1절", "1番"), perhaps after "第" ("第2节").
    qsizetype start = text.startsWith(QChar(0x7B2C)) ? 1 : 0;
    qsizetype digits = start;
    while (digits < text.size() && isNumberChar(text.at(digits)))
        ++digits;
    if (digits > start && digits < text.size()) {
        QString word = text.mid(digits);
        if (word.startsWith(u'.'))
            word.remove(0, 1);
        return labelled(word, text.mid(start, digits - start));
    }
    return QString();
}

QString shownSectionLabel(const QString &label)
{
    // The labels the readers and importers store, each alone and numbered.
    struct Shown
    {
        const char *word;
        const char *numbered;
    };
    static const Shown shown[] = {
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Verse"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Verse %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Chorus"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Chorus %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Bridge"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Bridge %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Pre-Chorus"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Pre-Chorus %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Post-Chorus"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Post-Chorus %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Refrain"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Refrain %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Tag"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Tag %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Interlude"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Interlude %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Intro"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Intro %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Outro"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Outro %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Ending"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Ending %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Coda"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Coda %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Instrumental"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Instrumental %1")},
            {QT_TRANSLATE_NOOP("qiv::SectionLabels", "Hook"),
             QT_TRANSLATE_NOOP("qiv::SectionLabels", "Hook %1")},
    };
    const QString text = label.trimmed();
    const qsizetype space = text.lastIndexOf(u' ');
    bool numbered = false;
    const int number = space > 0 ? text.mid(space + 1).toInt(&numbered) : 0;
    const QString word = numbered && number > 0 ? text.left(space) : text;
    for (const Shown &entry : shown) {
        if (word.compare(QLatin1String(entry.word), Qt::CaseInsensitive) != 0)
            continue;
        if (numbered && number > 0)
            return QCoreApplication::translate("qiv::SectionLabels", entry.numbered).arg(number);
        return QCoreApplication::translate("qiv::SectionLabels", entry.word);
    }
    return label;
}

} // namespace qiv
