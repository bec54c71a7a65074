// The sound of the lyrics and the structure follow: the lyric-sound listener's candidates,
// switch and chunks, and the slide scorer that decides moves within the live song.

#include "detection/controller/detectioncontroller.h"

#include "detection/controller/detectionlog.h"
#include "detection/lyrics/learnedtimings.h"
#include "detection/lyricsound/lyricsoundlistener.h"
#include "detection/lyricsound/lyricsoundmodel.h"
#include "engine/revozoruvengine.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

const QString kLibraryPrefix = QStringLiteral("libsong-");

// A structure move goes to a slide the line fits about as well as its best slide: the
// tolerance of the near-best matches.
constexpr double kStructureMatchLead = 0.08;

DetectionController::LyricSoundModelFactory &modelFactory()
{
    static DetectionController::LyricSoundModelFactory factory;
    return factory;
}

QStringList linesOf(const Slide &slide)
{
    return slide.kind == SlideKind::text ? slide.lines : QStringList();
}

// "<source>: structure nav slide 3 in <title> from 2 (belief 91%, match 80%)".
void logStructureMove(const QString &source, const SlidePlacement &placement, const QString &title,
                      int liveSlide)
{
    writeDetectionLog(QStringLiteral("%1: structure nav slide %2 in %3 from %4 (belief %5%, match %6%)")
                              .arg(source)
                              .arg(placement.slide)
                              .arg(title)
                              .arg(liveSlide)
                              .arg(int(placement.belief * 100))
                              .arg(int(placement.match * 100)));
}

double secondsOf(const QDateTime &t)
{
    return double(t.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

void DetectionController::setLyricSoundModelFactory(LyricSoundModelFactory factory)
{
    modelFactory() = std::move(factory);
}

void DetectionController::makeLyricSound()
{
    std::shared_ptr<LyricSoundModel> model
            = modelFactory() ? modelFactory()()
                             : LyricSoundModel::open([](const QString &line) { writeDetectionLog(line); });
    if (model) {
        m_lyricSoundListener = std::make_unique<LyricSoundListener>(std::move(model));
        wireLyricSound();
    }
}

void DetectionController::wireLyricSound()
{
    if (!m_lyricSoundListener)
        return;
    m_lyricSoundListener->onChunk = [this](const LyricScoreChunk &chunk) {
        // The scoring thread: only a queued copy reaches the controller, which Qt drops once
        // the controller is gone.
        QMetaObject::invokeMethod(
                this,
                [this, chunk] {
                    applyLyricSoundSetting();
                    if (m_listening && m_lyricSoundOn) {
                        onLyricSoundChunk(chunk);
                        if (m_lyricSoundListener)
                            m_lyricSoundListener->setFocusKeys(lyricSoundFocusKeys());
                    }
                },
                Qt::QueuedConnection);
    };
    m_lyricSoundListener->onLog = [](const QString &line) { writeDetectionLog(line); };
}

void DetectionController::applyLyricSoundSetting()
{
    assertGuiThread();
    const bool on = m_listening
                    && QSettings().value(QStringLiteral("detection/lyricSound"), true).toBool();
    m_lyricSoundOn = on;
    if (m_lyricSoundListener && on != m_lyricSoundListener->isEnabled()) {
        m_lyricSoundListener->setEnabled(on);
        m_lyricSoundListener->clearAudio();
        if (on) {
            m_lyricSoundListener->setFocusKeys(lyricSoundFocusKeys());
            writeDetectionLog(QStringLiteral("lyric-sound: listening"));
        } else {
            writeDetectionLog(QStringLiteral("lyric-sound: off"));
        }
    }
}

void DetectionController::resetLyricSoundState()
{
    m_lyricSoundConfirmation.reset();
    if (m_slideScorer)
        m_slideScorer->clearCaches();
}

void DetectionController::refreshLyricSoundCandidates()
{
    if (!m_lyricSoundListener)
        return;
    m_lyricSoundListener->setCandidates(lyricSoundCandidates());
    m_lyricSoundListener->setFocusKeys(lyricSoundFocusKeys());
}

QList<LyricSoundCandidate> DetectionController::lyricSoundCandidates() const
{
    QList<LyricSoundCandidate> candidates;
    if (!m_engine)
        return candidates;
    QSet<QString> cueIds;
    for (const Cue &cue : m_engine->runningOrder().cues()) {
        cueIds.insert(cue.id);
        if (cue.kind != CueKind::song)
            continue;
        LyricSoundCandidate candidate{cue.id, {}};
        for (const Slide &slide : LiveModel::slidesForCue(cue))
            candidate.slides.append(linesOf(slide));
        candidates.append(candidate);
    }
    for (const LibraryEntry &song : m_engine->songLibrary().songs()) {
        if (song.kind != CueKind::song || cueIds.contains(song.id))
            continue;
        LyricSoundCandidate candidate{kLibraryPrefix + song.id, {}};
        for (const Slide &slide : song.effectiveSlides())
            if (!slide.disabled)
                candidate.slides.append(linesOf(slide));
        candidates.append(candidate);
    }
    return candidates;
}

QSet<QString> DetectionController::lyricSoundFocusKeys() const
{
    QSet<QString> keys;
    if (!m_engine)
        return keys;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    for (const Cue &cue : cues)
        if (cue.kind == CueKind::song)
            keys.insert(cue.id);
    const int live = m_live->cueIndex();
    if (live >= 0 && live < cues.size())
        keys.insert(cues.at(live).id);
    return keys;
}

int DetectionController::resolveCandidateKey(const QString &key) const
{
    if (!m_engine)
        return -1;
    const bool fromLibrary = key.startsWith(kLibraryPrefix);
    const QString id = fromLibrary ? key.mid(kLibraryPrefix.size()) : key;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    for (int i = 0; i < cues.size(); ++i)
        if (cues.at(i).id == id)
            return i;
    if (fromLibrary) {
        const QList<LibraryEntry> &songs = m_engine->songLibrary().songs();
        for (int i = 0; i < songs.size(); ++i)
            if (songs.at(i).id == id)
                return -2 - i;
    }
    return -1;
}

void DetectionController::reloadStructureFollow()
{
    const bool on = QSettings().value(QStringLiteral("detection/structureFollow"), true).toBool();
    if (on == bool(m_slideScorer))
        return;
    if (on)
        m_slideScorer = std::make_unique<SlideScorer>(m_slideScorerSettings);
    else
        m_slideScorer.reset();
}

DetectionController::StructureFollow DetectionController::followStructure(
        const QString &line, int liveCue, int liveSlide, SlideMatch &match, bool &repeating)
{
    const auto pin = [&] {
        if (match.isMatch())
            match.slideIndex = liveSlide;
        return StructureFollow::undecided;
    };
    if (!m_engine || !m_slideScorer)
        return pin();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (liveCue < 0 || liveCue >= cues.size())
        return pin();
    const Cue cue = cues.at(liveCue);
    if ((m_focus == Focus::song && cue.kind != CueKind::song)
        || (m_focus == Focus::bible && cue.kind != CueKind::scripture)
        || m_followMode == follow::suggest || m_followMode == follow::hold)
        return pin();

    const QList<Slide> slides = LiveModel::slidesForCue(cue);
    QMap<int, double> evidence;
    for (const SlideMatch &m : scoreSlidesOfCue(stripFillerTokens(line), slides, liveCue)) {
        if (m.slideIndex < 0)
            continue;
        auto it = evidence.find(m.slideIndex);
        if (it == evidence.end())
            evidence.insert(m.slideIndex, m.score);
        else
            it.value() = std::max(it.value(), m.score);
    }
    double best = 0.0;
    for (const double e : std::as_const(evidence))
        best = std::max(best, e);
    const LearnedTimings timings = loadLearnedTimings(learnedTimingSongKey(cue));
    const std::optional<int> placedSlide = m_slideScorer->currentSlide;
    const std::optional<double> placedAt = m_slideScorer->slideStart;
    const SlidePlacement placement
            = m_slideScorer->score(cue, slides, liveSlide, evidence, line,
                                   slideDurationsFromTimings(timings), secondsOf(now()),
                                   m_minMatchConfidence);
    if (placement.verdict == SlidePlacement::move && placement.match + kStructureMatchLead < best) {
        // The time-flow of the belief chose a slide the line fits clearly worse than another
        // (the next verse while the refrain is sung): the words decide.
        m_slideScorer->currentSlide = liveSlide;
        m_slideScorer->slideStart = placedSlide == liveSlide ? placedAt : std::optional(secondsOf(now()));
        writeDetectionLog(QStringLiteral("lyric-follow: structure move to slide %1 in %2 set aside "
                                         "(match %3%, the best slide %4%)")
                                  .arg(placement.slide)
                                  .arg(cue.title)
                                  .arg(int(placement.match * 100))
                                  .arg(int(best * 100)));
        return StructureFollow::wordVote;
    }
    if (placement.verdict == SlidePlacement::move) {
        match = {liveCue, placement.slide, placement.match};
        repeating = placement.repeatJump;
        m_voteTargetCue = -1;
        m_voteTargetSlide = -1;
        m_voteAt = QDateTime();
        logStructureMove(QStringLiteral("lyric-follow"), placement, cue.title, liveSlide);
        return StructureFollow::moved;
    }
    if (placement.verdict == SlidePlacement::hold) {
        match = {liveCue, placement.slide, placement.match};
        writeDetectionLog(QStringLiteral("lyric-follow: structure holds slide %1 in %2 "
                                         "(belief %3%, match %4%) — under the floor")
                                  .arg(placement.slide)
                                  .arg(cue.title)
                                  .arg(int(placement.belief * 100))
                                  .arg(int(placement.match * 100)));
        return StructureFollow::held;
    }
    // Where the belief sees no move, a line the words place surely (the next slide, a
    // return to the refrain) still moves.
    return StructureFollow::wordVote;
}

void DetectionController::onLyricSoundChunk(const LyricScoreChunk &chunk)
{
    assertGuiThread();
    if (!m_engine)
        return;
    const QDateTime t = now();

    if (m_lyricSoundConfirmation.confirmSongs) {
        QSet<QString> planKeys;
        for (const Cue &cue : m_engine->runningOrder().cues())
            planKeys.insert(cue.id);
        const LyricSoundVerdict verdict = m_lyricSoundConfirmation.update(chunk, planKeys);
        if (verdict.valid && verdict.fire && m_lockedSongCue < 0 && m_acousticLockCue < 0
            && m_focus != Focus::bible && roomIsSinging() && verdict.candidate >= 0
            && verdict.candidate < chunk.keys.size()) {
            const QString key = chunk.keys.at(verdict.candidate);
            const QList<double> tail = chunk.slideTail.value(key);
            const int slide = tail.isEmpty()
                                      ? 0
                                      : int(std::max_element(tail.cbegin(), tail.cend()) - tail.cbegin());
            const int target = resolveCandidateKey(key);
            if (target != -1) {
                writeDetectionLog(QStringLiteral("lyric-sound: confirm %1 score=%2 runnerUp=%3 slide %4")
                                          .arg(key)
                                          .arg(verdict.score, 0, 'f', 1)
                                          .arg(verdict.runnerUp, 0, 'f', 1)
                                          .arg(slide));
                const double lead = verdict.score > 0
                                            ? verdict.score / (std::max(0.0, verdict.runnerUp) + verdict.score)
                                            : 0.0;
                m_period.noteMatch(lead, true, m_minMatchConfidence);
                Q_EMIT confidenceChanged(lead);
                m_onlineNoMatchCount = 0;
                takeSong(target, lead, SlideHint{slide, true},
                         QStringLiteral("(the sound of its lyrics)"));
            }
        }
    }

    if (!m_lyricSoundConfirmation.followSlides)
        return;
    reloadStructureFollow();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    if (!m_slideScorer || liveCue < 0 || liveCue >= cues.size()
        || cues.at(liveCue).kind != CueKind::song || liveCue != m_lockedSongCue || liveSlide < 0
        || !cueAllowedByFocus(liveCue) || m_followMode != follow::follow)
        return;
    const Cue cue = cues.at(liveCue);
    const LearnedTimings timings = loadLearnedTimings(learnedTimingSongKey(cue));
    if (liveCue == m_acousticLockCue && !timings.starts.isEmpty())
        return; // the learned timings drive the slides
    const QList<Slide> slides = LiveModel::slidesForCue(cue);
    QList<double> tail = chunk.slideTail.value(cue.id);
    if (!chunk.slideTail.contains(cue.id))
        tail = chunk.slideTail.value(kLibraryPrefix + cue.id);
    if (slides.isEmpty() || tail.size() != slides.size())
        return;

    static const QRegularExpression threeLetters(QStringLiteral("\\p{L}{3}"));
    QString text = m_songLinesForOnlineId.isEmpty() ? QString() : m_songLinesForOnlineId.last();
    if (!text.contains(threeLetters)) {
        QStringList lines;
        for (const auto &line : std::as_const(m_recentSongLines))
            lines.append(line.first);
        text = lines.join(QLatin1Char(' '));
    }
    const SlidePlacement placement = m_slideScorer->score(
            cue, slides, liveSlide, m_lyricSoundConfirmation.slideEvidence(tail), text,
            slideDurationsFromTimings(timings), secondsOf(t), m_minMatchConfidence);
    if (placement.verdict == SlidePlacement::move) {
        m_voteTargetCue = -1;
        m_voteTargetSlide = -1;
        m_voteAt = QDateTime();
        Q_EMIT decision(placement.repeatJump ? QStringLiteral("slideMoveRepeating")
                                             : QStringLiteral("slideMove"),
                        liveCue, liveSlide, placement.slide, placement.match);
        moveLive(liveCue, placement.slide);
        m_period.noteMatch(placement.match, true, m_minMatchConfidence);
        Q_EMIT confidenceChanged(placement.match);
        Q_EMIT jumped(liveCue, placement.slide, placement.match);
        logStructureMove(QStringLiteral("lyric-sound"), placement, cue.title, liveSlide);
    } else if (placement.verdict == SlidePlacement::hold) {
        Q_EMIT decision(QStringLiteral("slideVote"), liveCue, liveSlide, placement.slide,
                        placement.match);
    }
}

} // namespace qiv
