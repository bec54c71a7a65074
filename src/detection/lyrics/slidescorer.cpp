/*
 * Keeps a share of belief for the slides of a song and decides from it whether the live slide
 * should stay or change. score() is the entry point: it starts afresh when the song or its slide
 * ids change, and learns from a live slide that changed since the last call. It then lets belief
 * flow to likely successors as time passes, weights it by the text match, and tests the strongest
 * slide against several floors. The successors come from slide order, section labels, common song
 * forms and learned moves. Learned moves and dwell times are kept per song key and survive
 * reset(), while the belief and structure do not.
 */
#include "detection/lyrics/slidescorer.h"

#include "detection/lyrics/lyrictext.h"
#include "detection/lyrics/wordindex.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

SectionStep step(SectionType type, int number)
{
    return {int(type), number};
}

} // namespace

QList<int> SongStructure::sectionStartsOf(SectionType type, int number) const
{
    QList<int> starts;
    for (int i = 0; i < count; ++i) {
        const SectionKind &kind = kinds.at(i);
        // Slides before the first label also have a start of 0, but their kind is invalid, so they
        // are not returned. The result is in ascending order, which successors() relies on to find
        // the next one after a slide.
        if (sectionStart.at(i) == i && kind.valid && kind.type == type && kind.number == number)
            starts.append(i);
    }
    return starts;
}

const QList<QList<SectionStep>> &typicalSongForms()
{
    static const QList<QList<SectionStep>> forms = [] {
        const auto V = [](int n) { return step(SectionType::verse, n); };
        const auto C = [](int n) { return step(SectionType::chorus, n); };
        const auto PC = [](int n) { return step(SectionType::preChorus, n); };
        const auto B = [](int n) { return step(SectionType::bridge, n); };
        const auto I = [](int n) { return step(SectionType::intro, n); };
        const auto O = [](int n) { return step(SectionType::outro, n); };
        return QList<QList<SectionStep>>{
                {V(1), C(1), V(2), C(1), B(1), C(1)},
                {V(1), PC(1), C(1), V(2), PC(1), C(1), B(1), C(1)},
                {V(1), C(1), V(2), C(1)},
                {V(1), C(1), V(2), C(1), V(3), C(1), B(1), C(1), C(1)},
                {V(1), V(2), V(3), V(4)},
                {V(1), C(1), V(2), C(1), V(3), C(1), V(4), C(1)},
                {V(1), C(1), V(2), C(1), B(1), B(1), C(1)},
                {I(1), V(1), C(1), V(2), C(1), B(1), C(1), O(1)},
        };
    }();
    return forms;
}

const FormSuccessors &formSuccessors()
{
    // Turns the forms into shares of what follows a step. Verse 1 is followed by chorus 1 in six
    // forms, by pre-chorus 1 in one and by verse 2 in one, giving 0.75, 0.125 and 0.125. A step
    // that only ends forms, such as the outro, gets no entry, so lookups must allow for a miss.
    static const FormSuccessors table = [] {
        QMap<SectionStep, QMap<SectionStep, int>> counts;
        for (const QList<SectionStep> &form : typicalSongForms())
            for (int i = 0; i + 1 < form.size(); ++i)
                ++counts[form.at(i)][form.at(i + 1)];
        FormSuccessors result;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            int total = 0;
            for (const int c : it.value())
                total += c;
            QList<QPair<SectionStep, int>> followers;
            for (auto f = it.value().cbegin(); f != it.value().cend(); ++f)
                followers.append({f.key(), f.value()});
            // The map is in ascending (type, number) order, so a stable sort keeps ties in it.
            std::stable_sort(followers.begin(), followers.end(),
                             [](const auto &a, const auto &b) { return a.second > b.second; });
            QList<QPair<SectionStep, double>> list;
            for (const auto &f : followers)
                list.append({f.first, double(f.second) / double(total)});
            result.insert(it.key(), list);
        }
        return result;
    }();
    return table;
}

// Takes the first run of ASCII digits after the section name, so "2b" gives 2 and "10-2" gives 10.
// No digits, a zero or a number too large for int all give 1, which makes a plain "Verse" the same
// as "Verse 1".
int sectionNumber(const QString &rest)
{
    static const QString cut = QStringLiteral(":-_/. ");
    int from = 0;
    int to = rest.size();
    while (from < to && cut.contains(rest.at(from)))
        ++from;
    while (to > from && cut.contains(rest.at(to - 1)))
        --to;
    int i = from;
    while (i < to && !(rest.at(i) >= QLatin1Char('0') && rest.at(i) <= QLatin1Char('9')))
        ++i;
    int end = i;
    while (end < to && rest.at(end) >= QLatin1Char('0') && rest.at(end) <= QLatin1Char('9'))
        ++end;
    if (end == i)
        return 1;
    bool ok = false;
    const int value = rest.mid(i, end - i).toInt(&ok);
    return ok && value > 1 ? value : 1;
}

// An empty label leaves the kind invalid, while an unknown one is valid with type other, so the
// two cases stay apart for callers.
SectionKind sectionKind(const QString &label)
{
    SectionKind kind;
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty())
        return kind;
    kind.valid = true;
    struct Row
    {
        QStringList prefixes;
        SectionType type;
    };
    // Rows are tried in order and the first matching prefix wins. Interlude has to stay ahead of
    // intro, whose prefix "i" would match it too.
    static const QList<Row> rows{
            {{QStringLiteral("pre-chorus"), QStringLiteral("prechorus"), QStringLiteral("pc")},
             SectionType::preChorus},
            {{QStringLiteral("chorus"), QStringLiteral("c")}, SectionType::chorus},
            {{QStringLiteral("verse"), QStringLiteral("v")}, SectionType::verse},
            {{QStringLiteral("bridge"), QStringLiteral("b")}, SectionType::bridge},
            {{QStringLiteral("interlude"), QStringLiteral("instrumental")}, SectionType::interlude},
            {{QStringLiteral("intro"), QStringLiteral("i")}, SectionType::intro},
            {{QStringLiteral("outro"), QStringLiteral("o"), QStringLiteral("ending")},
             SectionType::outro},
    };
    const QString lower = trimmed.toLower();
    for (const Row &row : rows) {
        for (const QString &prefix : row.prefixes) {
            if (lower.startsWith(prefix)) {
                kind.type = row.type;
                kind.number = sectionNumber(lower.mid(prefix.size()).trimmed());
                return kind;
            }
        }
    }
    kind.type = SectionType::other;
    kind.number = 1;
    return kind;
}

SongStructure slideLabels(const QList<Slide> &slides)
{
    SongStructure s;
    s.count = int(slides.size());
    QString label;
    int start = 0;
    for (int i = 0; i < s.count; ++i) {
        const Slide &slide = slides.at(i);
        const bool isText = slide.kind == SlideKind::text;
        const QString own = isText ? slide.sectionLabel.trimmed() : QString();
        // A slide with a label starts a new section even if the label equals the previous one;
        // slides without one continue the section. Labels "Verse 1", none, "Chorus" give the
        // starts 0, 0, 2.
        if (!own.isEmpty()) {
            label = own;
            start = i;
        }
        s.labels.append(label);
        s.sectionStart.append(start);
        if (isText) {
            const QString words = lyricWords(slide.lines.join(QLatin1Char(' '))).join(QLatin1Char(' '));
            // Slides without words get a text built from their index, so that two of them do not
            // count as the same text when score() pools equal slides.
            s.texts.append(words.isEmpty() ? QStringLiteral("#%1").arg(i) : words);
        } else {
            s.texts.append(QStringLiteral("#%1").arg(i));
        }
    }
    // This needs a second pass, because the end of a section is known only from the start stored
    // for the following slide.
    for (int i = 0; i < s.count; ++i) {
        s.sectionEnds.append(i + 1 == s.count || s.sectionStart.at(i) != s.sectionStart.at(i + 1));
        s.kinds.append(sectionKind(s.labels.at(i)));
        if (s.sectionStart.at(i) == i && isRepeatingSectionLabel(s.labels.at(i)))
            s.repeatStarts.append(i);
    }
    return s;
}

QMap<int, double> slideDurationsFromTimings(const LearnedTimings &timings)
{
    QMap<int, double> durations;
    for (int i = 0; i + 1 < timings.starts.size(); ++i) {
        const int slide = i < timings.slides.size() ? timings.slides.at(i) : i;
        // The last start has no successor and so yields no duration. Written as a negated test,
        // the check below drops NaN as well as zero and negative gaps.
        const double d = timings.starts.at(i + 1) - timings.starts.at(i);
        if (!(d > 0))
            continue;
        auto it = durations.find(slide);
        if (it == durations.end())
            durations.insert(slide, d);
        else
            it.value() = (it.value() + d) * 0.5;
    }
    return durations;
}

QString stripFillerTokens(const QString &heard)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList kept;
    for (const QString &token : heard.split(blanks, Qt::SkipEmptyParts)) {
        const QStringList words = lyricWords(token);
        // A token stays if at least one of its words is not a filler. One that holds no words at
        // all, such as a lone dash, is dropped too, because any_of is false for an empty list.
        if (std::any_of(words.cbegin(), words.cend(),
                        [](const QString &w) { return !isFillerWord(w); }))
            kept.append(token);
    }
    return kept.join(QLatin1Char(' '));
}

QList<double> normaliseBelief(const QList<double> &values)
{
    double sum = 0.0;
    for (const double v : values)
        sum += v;
    QList<double> result(values.size());
    // A sum of zero, infinity or NaN cannot be divided by, so belief falls back to equal shares.
    // The max below keeps an empty list from dividing by zero.
    if (sum > 0.0 && std::isfinite(sum)) {
        for (int i = 0; i < values.size(); ++i)
            result[i] = values.at(i) / sum;
    } else {
        const double even = 1.0 / double(std::max<qsizetype>(values.size(), 1));
        result.fill(even);
    }
    return result;
}

SlideScorer::SlideScorer(const SlideScorerSettings &s) : settings(s) {}

// Forgets the current song but leaves the learned moves and dwell times, which clearCaches() drops
// as well.
void SlideScorer::reset()
{
    songKey.reset();
    structure.reset();
    lastUpdate.reset();
    currentSlide.reset();
    slideStart.reset();
    pendingTake.reset();
    slideIds.clear();
    belief.clear();
}

void SlideScorer::clearCaches()
{
    reset();
    learnedMoves->clear();
    dwellTimes->clear();
}

// Gives one slide the share and splits the rest evenly: 0.8 on one of five slides leaves 0.05 for
// each other slide. The slide should be in range, or the shares no longer add up to 1; score()
// checks this before calling.
void SlideScorer::setBelief(int slide, double share)
{
    const int n = int(belief.size());
    if (n <= 1) {
        belief = {1.0};
        return;
    }
    belief.fill((1.0 - share) / double(n - 1));
    if (slide >= 0 && slide < n)
        belief[slide] = share;
}

void SlideScorer::startSong(const QString &key, const QList<Slide> &slides, const QStringList &ids,
                            int current, double share, double now)
{
    songKey = key;
    slideIds = ids;
    structure = slideLabels(slides);
    // The list must have its full size before setBelief() runs, which takes the number of slides
    // from it.
    belief = QList<double>(slides.size(), 0.0);
    setBelief(current, share);
    lastUpdate = now;
    currentSlide = current;
    slideStart = now;
}

void SlideScorer::learnMove(const QString &key, int from, int to, double dwell)
{
    if (from == to)
        return;
    (*learnedMoves)[key][from][to] += 1.0;
    // A dwell outside this range is left out of the average, but the move itself has already been
    // counted.
    if (dwell > 0 && dwell < 600) {
        QPair<int, double> &d = (*dwellTimes)[key][from];
        d.first += 1;
        d.second += dwell;
    }
}

QList<double> SlideScorer::expectedDurations(const QString &key, const QList<Slide> &slides,
                                             const QMap<int, double> &durations) const
{
    QList<double> result;
    result.reserve(slides.size());
    const auto dwellIt = dwellTimes->constFind(key);
    for (int i = 0; i < slides.size(); ++i) {
        double d = durations.value(i, 0.0);
        // A known duration wins outright. Otherwise the estimate from the line count is blended
        // with the learned dwells as if it were dwellPriorWeight observations: with a weight of 2,
        // an estimate of 12 and three dwells totalling 60 seconds give (24 + 60) / 5 = 16.8.
        if (!(d > 0)) {
            const Slide &slide = slides.at(i);
            const int lines
                    = slide.kind == SlideKind::text ? std::max<int>(1, int(slide.lines.size())) : 1;
            d = lines * settings.secondsPerLine;
            if (dwellIt != dwellTimes->constEnd()) {
                const auto dwell = dwellIt->constFind(i);
                if (dwell != dwellIt->constEnd() && dwell->first > 0)
                    d = (settings.dwellPriorWeight * d + dwell->second)
                        / (dwell->first + settings.dwellPriorWeight);
            }
        }
        // score() divides by these values, so minSlideSeconds has to stay above zero.
        result.append(std::clamp(d, settings.minSlideSeconds, settings.maxSlideSeconds));
    }
    return result;
}

// Builds the shares of where the song goes after each slide. Several rules may name the same
// target, and their weights then add up before the list is scaled to a sum of 1.
QList<QList<QPair<int, double>>> SlideScorer::successors(const QString &key,
                                                         const SongStructure &s) const
{
    QList<QList<QPair<int, double>>> result;
    result.reserve(s.count);
    const auto learnedIt = learnedMoves->constFind(key);
    for (int i = 0; i < s.count; ++i) {
        QMap<int, double> weights;
        if (i + 1 < s.count)
            weights[i + 1] += settings.nextWeight;
        if (i + 2 < s.count)
            weights[i + 2] += settings.skipWeight;
        // Repeats, jumps and song forms apply only at the end of a section; inside one, just the
        // next two slides and learned moves count.
        if (s.sectionEnds.at(i)) {
            const int start = s.sectionStart.at(i);
            if (start != i)
                weights[start] += settings.repeatSectionWeight;
            QList<int> others;
            for (const int b : s.repeatStarts)
                if (b != start)
                    others.append(b);
            for (const int b : others) {
                if (b == i)
                    continue;
                // The jump weight is shared among the other repeating sections, so a song with
                // many of them does not jump more readily: four sections get a quarter each, and
                // those behind are scaled again by backJumpFactor.
                double w = settings.jumpWeight / double(others.size());
                if (b < i)
                    w *= settings.backJumpFactor;
                weights[b] += w;
            }
            const SectionKind &kind = s.kinds.at(i);
            if (kind.valid) {
                const FormSuccessors &forms = formSuccessors();
                const auto it = forms.constFind(step(kind.type, kind.number));
                if (it != forms.constEnd()) {
                    for (const auto &next : it.value()) {
                        const QList<int> starts = s.sectionStartsOf(SectionType(next.first.first),
                                                                    next.first.second);
                        if (starts.isEmpty())
                            continue;
                        int target = -1;
                        // Prefers the next such section ahead and otherwise goes back to the first
                        // in the song. With starts at 2 and 9, slide 6 leads to 9 and slide 10
                        // leads to 2.
                        for (const int b : starts) {
                            if (b > i) {
                                target = b;
                                break;
                            }
                        }
                        if (target < 0 && starts.first() != i)
                            target = starts.first();
                        if (target >= 0)
                            weights[target] += settings.formWeight * next.second;
                    }
                }
            }
        }
        if (learnedIt != learnedMoves->constEnd()) {
            const auto moves = learnedIt->constFind(i);
            if (moves != learnedIt->constEnd() && !moves->isEmpty()) {
                double sum = 0.0;
                for (const double c : *moves)
                    sum += c;
                for (auto m = moves->cbegin(); m != moves->cend(); ++m)
                    if (m.key() != i && sum > 0)
                        weights[m.key()] += m.value() * settings.learnedWeight / sum;
            }
        }
        // Learned moves are stored by song key and may point past the end if the song has since
        // become shorter, so such targets are left out of both the sum and the list.
        double total = 0.0;
        for (auto w = weights.cbegin(); w != weights.cend(); ++w)
            if (w.key() >= 0 && w.key() < s.count)
                total += w.value();
        QList<QPair<int, double>> list;
        if (total > 0) {
            for (auto w = weights.cbegin(); w != weights.cend(); ++w)
                if (w.key() >= 0 && w.key() < s.count)
                    list.append({w.key(), w.value() / total});
        }
        result.append(list);
    }
    return result;
}

SlidePlacement SlideScorer::score(const Cue &cue, const QList<Slide> &slides, int liveSlide,
                                  const QMap<int, double> &match, const QString &heard,
                                  const QMap<int, double> &durations, double now, double minMatch)
{
    const int n = int(slides.size());
    if (n == 0 || liveSlide < 0 || liveSlide >= n)
        return {};
    QStringList ids;
    ids.reserve(n);
    for (const Slide &slide : slides)
        ids.append(slide.id);

    // The ids are compared in order, so adding, removing or rearranging slides restarts the song
    // as well.
    if (!songKey || *songKey != cue.id || slideIds != ids) {
        startSong(cue.id, slides, ids, liveSlide, settings.startBelief, now);
    } else if (!currentSlide || *currentSlide != liveSlide) {
        // A live slide that differs from the remembered one is taken as a move made elsewhere. It
        // is learned and given takeBelief, and the clocks are set to the time of the take, so that
        // the step below covers just the time since then.
        const double t = pendingTake.value_or(now);
        if (currentSlide)
            learnMove(*songKey, *currentSlide, liveSlide, t - slideStart.value_or(now));
        setBelief(liveSlide, settings.takeBelief);
        slideStart = t;
        lastUpdate = t;
    }
    pendingTake.reset();

    if (n == 1) {
        currentSlide = liveSlide;
        lastUpdate = now;
        return {};
    }

    // Capping the step keeps a long pause between calls from spreading the belief in one go; a
    // clock running backwards counts as no time.
    const double dt = std::min(settings.maxStepSeconds, std::max(0.0, now - lastUpdate.value_or(now)));
    lastUpdate = now;
    if (dt > 0) {
        const QList<double> L = expectedDurations(*songKey, slides, durations);
        const QList<QList<QPair<int, double>>> S = successors(*songKey, *structure);
        QList<double> flow(n, 0.0);
        for (int i = 0; i < n; ++i) {
            const double b = belief.at(i);
            if (!(b > 0))
                continue;
            // The share leaving grows with the time passed against the expected duration: 2
            // seconds on a 20 second slide move 1 - exp(-0.1), about 9.5 percent.
            const double leave = (1.0 - std::exp(-dt / L.at(i))) * b;
            flow[i] += b - leave;
            // Part of what leaves is spread over all other slides, so that an unexpected jump
            // keeps some belief to build on. A slide without successors sends everything this way,
            // which keeps the total unchanged.
            const double leak = S.at(i).isEmpty() ? leave : leave * settings.leakShare;
            for (const auto &[j, p] : S.at(i))
                flow[j] += (leave - leak) * p;
            const double even = leak / double(n - 1);
            for (int j = 0; j < n; ++j)
                if (j != i)
                    flow[j] += even;
        }
        belief = normaliseBelief(flow);
    }

    if (!match.isEmpty()) {
        double top = 0.0;
        for (const double m : match)
            top = std::max(top, m);
        if (top > 0) {
            // The best match keeps its belief and the others shrink by their distance from it; a
            // slide missing from match counts as 0. With a sharpness of 5, a match of 0.4 against
            // a top of 0.8 is multiplied by exp(-2), about 0.14.
            for (int i = 0; i < n; ++i)
                belief[i] *= std::exp((match.value(i, 0.0) - top) * settings.matchSharpness);
            belief = normaliseBelief(belief);
        }
    }

    currentSlide = liveSlide;

    const QStringList &texts = structure->texts;
    int target = 0;
    for (int i = 1; i < n; ++i)
        if (belief.at(i) > belief.at(target))
            target = i;
    // The strongest slide shows the same words as the live one, so there is nothing to change on
    // screen.
    if (texts.at(target) == texts.at(liveSlide))
        return {};

    // Belief is pooled over slides with the target's text, so a repeated chorus is not weakened by
    // being split among its copies. place is the likeliest copy of the live slide: if slides 2 and
    // 7 share a text, 2 is live and 7 is stronger, a target of 8 counts as next.
    double mass = 0.0;
    int place = -1;
    for (int i = 0; i < n; ++i) {
        if (texts.at(i) == texts.at(target))
            mass += belief.at(i);
        if (texts.at(i) == texts.at(liveSlide) && (place < 0 || belief.at(i) > belief.at(place)))
            place = i;
    }
    const bool next = target == place + 1;
    if (mass < (next ? settings.nextMassFloor : settings.jumpMassFloor))
        return {};

    SlidePlacement placement;
    placement.slide = target;
    placement.match = match.value(target, 0.0);
    placement.belief = mass;
    // From here on a placement is returned even when the move is refused, so the caller can tell a
    // held candidate from the empty result above.
    placement.verdict = SlidePlacement::hold;
    const double g = placement.match;
    if (next) {
        // With weakNextMoves, the slide directly after the live one may pass below nextMatchFloor,
        // but it still has to reach minMatch further down.
        if (g < settings.nextMatchFloor && !(settings.weakNextMoves && target == liveSlide + 1))
            return placement;
    } else {
        if (g < settings.jumpMatchFloor)
            return placement;
        if (settings.jumpNeedsWords && sharedWordCount(heard, slides.at(target)) < 3)
            return placement;
    }
    if (g < minMatch)
        return placement;

    // The target is remembered as current, so when the next call finds it live, the move is
    // neither learned nor allowed to reset the belief.
    currentSlide = target;
    slideStart = now;
    placement.verdict = SlidePlacement::move;
    placement.repeatJump = !next && isRepeatingSectionLabel(structure->labels.at(target));
    return placement;
}

} // namespace qiv
