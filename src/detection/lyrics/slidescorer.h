#pragma once

#include "detection/lyrics/learnedtimings.h"
#include "model/cue.h"
#include "model/slide.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace qiv {

enum class SectionType : int {
    verse = 0,
    chorus = 1,
    preChorus = 2,
    bridge = 3,
    intro = 4,
    outro = 5,
    interlude = 6,
    other = 7
};

// What a section label names.
struct SectionKind
{
    SectionType type = SectionType::other;
    int number = 1;
    bool valid = false;
};

// The sections of a slide list.
struct SongStructure
{
    int count = 0;
    QStringList labels;
    QList<int> sectionStart;
    QList<bool> sectionEnds;
    QList<SectionKind> kinds;
    QList<int> repeatStarts;
    QStringList texts;

    QList<int> sectionStartsOf(SectionType type, int number) const;
};

// A (type, number) step of a song form.
using SectionStep = QPair<int, int>;
// Per section, its usual followers with their probabilities, highest first.
using FormSuccessors = QMap<SectionStep, QList<QPair<SectionStep, double>>>;

const QList<QList<SectionStep>> &typicalSongForms();
const FormSuccessors &formSuccessors();

SongStructure slideLabels(const QList<Slide> &slides);
SectionKind sectionKind(const QString &label);
int sectionNumber(const QString &rest);
// Slide index -> seconds, from the starts of learned timings.
QMap<int, double> slideDurationsFromTimings(const LearnedTimings &timings);
// The heard text without the tokens that are only filler words.
QString stripFillerTokens(const QString &heard);
QList<double> normaliseBelief(const QList<double> &values);

struct SlideScorerSettings
{
    double secondsPerLine = 4.0;
    double minSlideSeconds = 6.0;
    double maxSlideSeconds = 60.0;
    double dwellPriorWeight = 1.0;
    double nextWeight = 1.0;
    double skipWeight = 0.1;
    double repeatSectionWeight = 0.25;
    double jumpWeight = 0.35;
    double backJumpFactor = 0.5;
    double formWeight = 0.25;
    double learnedWeight = 1.0;
    double leakShare = 0.05;
    double matchSharpness = 8.0;
    double startBelief = 0.6;
    double takeBelief = 0.9;
    double nextMassFloor = 0.6;
    double jumpMassFloor = 0.8;
    double nextMatchFloor = 0.5;
    double jumpMatchFloor = 0.75;
    bool jumpNeedsWords = true;
    bool weakNextMoves = false;
    double maxStepSeconds = 30.0;
};

// What the scorer decided: nothing, a move to `slide`, or a hold on it.
struct SlidePlacement
{
    enum class Verdict : int { none = 0, move = 1, hold = 2 };
    using enum Verdict;

    Verdict verdict = none;
    int slide = -1;
    double match = 0.0;
    double belief = 0.0;
    bool repeatJump = false;
};

// Where in the live song the room is: a belief over its slides that flows with time along
// the song's usual transitions and is sharpened by the lyric match.
class SlideScorer
{
public:
    using MoveTable = QHash<QString, QMap<int, QMap<int, double>>>;
    using DwellTable = QHash<QString, QMap<int, QPair<int, double>>>;

    explicit SlideScorer(const SlideScorerSettings &settings = {});

    // Times are seconds since the epoch.
    SlidePlacement score(const Cue &cue, const QList<Slide> &slides, int liveSlide,
                         const QMap<int, double> &match, const QString &heard,
                         const QMap<int, double> &durations, double now, double minMatch);
    void clearCaches();

    SlideScorerSettings settings;
    std::optional<QString> songKey;
    QStringList slideIds;
    QList<double> belief;
    std::optional<SongStructure> structure;
    std::optional<double> lastUpdate;
    std::optional<int> currentSlide;
    std::optional<double> slideStart;
    std::optional<double> pendingTake;
    std::shared_ptr<MoveTable> learnedMoves = std::make_shared<MoveTable>();
    std::shared_ptr<DwellTable> dwellTimes = std::make_shared<DwellTable>();

    // Exposed for checks.
    QList<double> expectedDurations(const QString &key, const QList<Slide> &slides,
                                    const QMap<int, double> &durations) const;
    QList<QList<QPair<int, double>>> successors(const QString &key,
                                                const SongStructure &structure) const;

private:
    void startSong(const QString &key, const QList<Slide> &slides, const QStringList &ids,
                   int current, double share, double now);
    void setBelief(int slide, double share);
    void learnMove(const QString &key, int from, int to, double dwell);
    void reset();
};

} // namespace qiv
