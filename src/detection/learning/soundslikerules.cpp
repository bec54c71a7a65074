/*
 * Turns lyrics into rewrite rules and applies them to heard lines. collectIndexedPhrases gathers
 * the lyric lines, buildSoundsLikeRules looks in them for the table's target words and notes their
 * neighbours and spelling, and SoundsLikeRules::apply replaces a heard variant when a heard word
 * beside it is one of those neighbours. Lyric and heard words both pass through foldWord, so they
 * are compared in the same form. Rules are a snapshot of the lines they were built from, so
 * changed lyrics need a new build.
 */
#include "detection/learning/soundslikerules.h"

#include "detection/learning/lyricwordfolding.h"

#include <algorithm>

namespace qiv {

namespace {

// A stretch of the heard line to overwrite, as offsets into the original text; apply() collects
// these in ascending order and without overlap.
struct Replacement
{
    qint32 start = 0;
    qint32 end = 0; // exclusive
    QString text;
};

struct WordSpan
{
    qint32 start = 0;
    qint32 end = 0; // exclusive
};

// Accepts the straight and the typographic apostrophe, so a contraction stays one word with
// either.
bool isHeardWordUnit(QChar unit)
{
    return unit.isLetter() || unit == u'\'' || unit == QChar(0x2019);
}

// Runs of letters and apostrophes; digits belong to no word.
QList<WordSpan> heardWordSpans(const QString &heard)
{
    QList<WordSpan> spans;
    const qint32 size = qint32(heard.size());
    qint32 at = 0;
    while (at < size) {
        if (!isHeardWordUnit(heard.at(at))) {
            ++at;
            continue;
        }
        qint32 end = at + 1;
        while (end < size && isHeardWordUnit(heard.at(end)))
            ++end;
        spans.append({at, end});
        at = end;
    }
    return spans;
}

void appendSacredName(SoundsLikeTable &table, const char *target,
                      std::initializer_list<const char *> variants)
{
    QStringList list;
    list.reserve(qsizetype(variants.size()));
    for (const char *variant : variants)
        list.append(QString::fromUtf8(variant));
    table.insert(QString::fromUtf8(target), list);
}

SoundsLikeTable makeSacredNameMishearings()
{
    SoundsLikeTable table;
    appendSacredName(table, "yeshua",
                     {"is you", "issue", "yes you", "yeshu", "yeshwa", "yashua", "yahshua",
                      "a shoe", "ye shua", "yes hua"});
    appendSacredName(table, "yahweh",
                     {"yah way", "ya way", "yahwe", "yaweh", "yawe", "jahweh", "yah weh"});
    appendSacredName(table, "elohim",
                     {"elo him", "hello him", "allow him", "elohem", "eloheem", "elo heem"});
    appendSacredName(table, "adonai", {"adonay", "adoni", "adon i", "add on i", "adonis"});
    appendSacredName(table, "shaddai",
                     {"shadai", "shaddei", "shadow i", "shad i", "sha dai", "shaday"});
    appendSacredName(table, "jireh", {"jira", "jirah", "jaira", "yireh", "jire", "jaire"});
    appendSacredName(table, "nissi", {"nisi", "nissy", "nicey", "nissie"});
    appendSacredName(table, "rapha", {"rafa", "rapa", "rafah"});
    appendSacredName(table, "hosanna", {"hosana", "ho sanna", "osanna", "hosannah", "who's anna"});
    appendSacredName(table, "maranatha", {"maranata", "marana tha", "mara natha", "marana ta"});
    appendSacredName(table, "ebenezer", {"ebeneezer", "eben ezer", "ebenezar"});
    appendSacredName(table, "emmanuel", {"immanuel", "emanuel", "imanuel"});
    appendSacredName(table, "golgotha", {"golgatha", "gol gotha"});
    return table;
}

void appendTextLines(QStringList &lines, const QList<Slide> &slides)
{
    for (const Slide &slide : slides) {
        if (slide.kind == SlideKind::text && !slide.disabled)
            lines.append(slide.lines);
    }
}

} // namespace

const SoundsLikeTable &sacredNameMishearings()
{
    static const SoundsLikeTable table = makeSacredNameMishearings();
    return table;
}

QStringList collectIndexedPhrases(const QList<Cue> &runningOrder,
                                  const QList<LibraryEntry> &library)
{
    // The ids of all cues go in, not only those of songs. A library song that is also in the
    // running order is taken from there, so its lines are not collected twice.
    QSet<QString> cueIds;
    QStringList lines;
    for (const Cue &cue : runningOrder) {
        cueIds.insert(cue.id);
        if (cue.kind == CueKind::song)
            appendTextLines(lines, cue.slides);
    }
    for (const LibraryEntry &entry : library) {
        if (entry.kind == CueKind::song && !cueIds.contains(entry.id))
            appendTextLines(lines, entry.effectiveSlides());
    }
    return lines;
}

SoundsLikeRules buildSoundsLikeRules(const QStringList &lines, const SoundsLikeTable &table)
{
    SoundsLikeRules built;
    for (const QString &line : lines) {
        const QStringList written = splitLyricWords(line);
        QStringList folded;
        folded.reserve(written.size());
        // One folded entry per written word, so the index i below names the same word in both
        // lists.
        for (const QString &word : written)
            folded.append(foldWord(word));
        for (qsizetype i = 0; i < folded.size(); ++i) {
            const QString &target = folded.at(i);
            if (!table.contains(target))
                continue;
            const QString &form = written.at(i);
            // The first spelling seen stays until a capitalised one appears, and a later
            // capitalised one replaces that: yahweh, Yahweh, yahweh ends as Yahweh.
            if (!built.writtenForms.contains(target) || form.at(0).isUpper())
                built.writtenForms.insert(target, form);
            // operator[] creates the set even when the target stands alone on its line, so a
            // target can own an empty set; the rule pass below checks for that.
            QSet<QString> &context = built.contextWords[target];
            if (i > 0)
                context.insert(folded.at(i - 1));
            if (i + 1 < folded.size())
                context.insert(folded.at(i + 1));
        }
    }

    for (QSet<QString> &context : built.contextWords) {
        for (const QString &stop : stopWords())
            context.remove(stop);
    }

    // Targets without a neighbour left after the stop words are gone get no rules, because apply()
    // could never find agreement for them.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const auto context = built.contextWords.constFind(it.key());
        if (context == built.contextWords.cend() || context->isEmpty())
            continue;
        for (const QString &variant : it.value()) {
            const QStringList words = variant.split(QChar(u' '), Qt::SkipEmptyParts);
            if (!words.isEmpty())
                built.rules.append({words, it.key()});
        }
    }

    // apply() takes the first rule that fits, so a longer variant must come before a shorter one
    // that begins with the same words. Comparing the text orders equally long rules independently
    // of the hash's iteration order.
    std::sort(built.rules.begin(), built.rules.end(),
              [](const SoundsLikeRule &a, const SoundsLikeRule &b) {
                  if (a.words.size() != b.words.size())
                      return a.words.size() > b.words.size();
                  return a.words.join(QString()) < b.words.join(QString());
              });
    return built;
}

QString SoundsLikeRules::apply(const QString &heard) const
{
    if (rules.isEmpty())
        return heard;

    // Spans and words share their index: matching works on the folded words, and the spans lead
    // back to the characters to replace.
    const QList<WordSpan> spans = heardWordSpans(heard);
    QStringList words;
    words.reserve(spans.size());
    for (const WordSpan &span : spans)
        words.append(foldWord(heard.mid(span.start, span.end - span.start)));

    QList<Replacement> replacements;
    const qsizetype count = words.size();
    qsizetype p = 0;
    while (p < count) {
        bool fired = false;
        for (const SoundsLikeRule &rule : rules) {
            const qsizetype k = rule.words.size();
            // std::equal reads k words from p without a bound of its own, so this check has to
            // come first.
            if (p + k > count)
                continue;
            if (!std::equal(rule.words.cbegin(), rule.words.cend(), words.cbegin() + p))
                continue;
            const auto context = contextWords.constFind(rule.target);
            if (context == contextWords.cend())
                continue;
            // One agreeing side is enough. With "praise" as a neighbour of yeshua, "praise is you"
            // matches at p = 1 with k = 2, and words.at(0) agrees, so characters 7 to 13 are
            // replaced. A variant that makes up the whole line has no neighbour and stays as
            // heard.
            const bool agrees = (p > 0 && context->contains(words.at(p - 1)))
                                || (p + k < count && context->contains(words.at(p + k)));
            if (!agrees)
                continue;
            replacements.append({spans.at(p).start, spans.at(p + k - 1).end,
                                 writtenForms.value(rule.target, rule.target)});
            // Continuing behind the matched words keeps replacements from overlapping, which the
            // copy loop below relies on.
            p += k;
            fired = true;
            break;
        }
        if (!fired)
            ++p;
    }

    if (replacements.isEmpty())
        return heard;
    QString out;
    out.reserve(heard.size());
    qint32 from = 0;
    for (const Replacement &replacement : replacements) {
        // Copies the untouched text between the previous replacement and this one, with its
        // original case and punctuation.
        out += QStringView(heard).mid(from, replacement.start - from);
        out += replacement.text;
        from = replacement.end;
    }
    out += QStringView(heard).mid(from);
    return out;
}

} // namespace qiv
