// Lyric follow: from a final heard line to a slide move, and the indexes it reads.

#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/learning/heardlinescreening.h"
#include "detection/learning/lessoncompilation.h"
#include "detection/lyrics/followsession.h"
#include "engine/revozoruvengine.h"
#include "platform/heapreturn.h"
#include "speech/audiosceneclassifier.h"
#include "speech/livecaptions.h"
#include "speech/transcriber.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

namespace qiv {

namespace {

// The recogniser hands the same audio back at most this soon after the line it first gave.
constexpr qint64 kEchoWindowMs = 2000;
constexpr qint64 kIndexesKeptIdleMs = 600 * 1000;

// Keeps the entries of the last 12 whole seconds before `t`.
void cutToTwelveSeconds(QList<QPair<QString, QDateTime>> &lines, const QDateTime &t)
{
    while (!lines.isEmpty() && lines.first().second.secsTo(t) > 12)
        lines.removeFirst();
}

// A line of digits and verse punctuation only, with at least one digit ("3:16", "16-18").
bool isBareVerseNumber(const QString &trimmed)
{
    bool digit = false;
    for (const QChar c : trimmed) {
        if (c.isDigit()) {
            digit = true;
            continue;
        }
        if (!(c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.')
              || c == QLatin1Char(':') || c == QChar(0x2013)))
            return false;
    }
    return digit;
}

// A slide holding only the last line of `slide`.
Slide lastLineOf(const Slide &slide)
{
    Slide last = slide;
    last.lines = slide.lines.mid(slide.lines.size() - 1);
    return last;
}

} // namespace

void DetectionController::resetLineHistories()
{
    m_lastLineByChannel.clear();
    m_lastLineAtByChannel.clear();
    m_lastLineEndByChannel.clear();
    m_recentSongLines.clear();
    m_songLinesForOnlineId.clear();
    m_songLineTimings.clear();
    m_lyricScorer.reset();
    m_songStartCue = -1;
    m_songStartSlide = -1;
    m_voteTargetCue = -1;
    m_voteTargetSlide = -1;
    m_voteAt = QDateTime();
    m_furthestCue = -1;
    m_furthestSlide = -1;
    m_linesOffSong = 0;
    m_changeEvidence.clear();
    m_linesOnLiveSlide.clear();
    m_linesOnLiveCue = -1;
    m_linesOnLiveSlideIndex = -1;
    m_slideEndCue = -1;
    m_slideEndPlaced = false;
    m_freeLines.clear();
    m_freeRunning = FreeLine();
    m_unbackedChange = UnbackedChange();
    m_piecesAwaitingFree = PiecesAwaitingFree();
    m_songLineTiming = LineTiming();
    m_partialTiming = LineTiming();
    m_liveFitAt = QDateTime();
    m_liveFitCueId.clear();
    m_songsSung.clear();
    m_musicSongId.clear();
    m_musicSince = QDateTime();
    m_musicSungCueId.clear();
    m_takenAfterEndId.clear();
    m_musicAfterSpeechAt = QDateTime();
    m_unfitWhileLive.clear();
    m_fitLinesCueId.clear();
    m_fitLines = 0;
    dropSlideEndWait();
}

double DetectionController::jumpFloor(int toSlide, int liveSlide) const
{
    return std::max(m_minMatchConfidence, toSlide < liveSlide ? 0.75 : 0.6);
}

bool DetectionController::isEcho(Channel channel, const LineTiming &timing) const
{
    // Lines on the audio clock are the same audio only where they overlap; a line sung
    // again is later audio.
    const double previousEnd = m_lastLineEndByChannel.value(channel, -1.0);
    if (timing.start >= 0 && previousEnd >= 0)
        return timing.start < previousEnd;
    const QDateTime at = m_lastLineAtByChannel.value(channel);
    return at.isValid() && at.msecsTo(now()) < kEchoWindowMs;
}

void DetectionController::refreshLearnedLines()
{
    m_learnedLinesWanted = false;
    QList<LearnedLine> learned;
    if (m_learnedLines) {
        const QList<LearnedTranscription> entries = m_learnedLines->entries();
        learned.reserve(entries.size());
        for (const LearnedTranscription &entry : entries)
            learned.append({entry.cueID, entry.slideIndex, entry.text});
    }
    m_wordIndex.build(m_engine ? m_engine->runningOrder().cues() : QList<Cue>(), learned);
}

void DetectionController::rebuildIndexes()
{
    assertGuiThread();
    m_indexesWanted = false;
    if (!m_engine) {
        m_lyricScorer.rebuild(QList<Cue>(), {});
        m_soundsLike = SoundsLikeRules();
        m_soundsLikeBuilt = false;
        return;
    }
    // The worker rebuilds a copy of the scorer (its per-song caches make most rebuilds
    // small) from a copy of the show; the copies share their data until one side changes.
    const QList<Cue> cues = m_engine->runningOrder().cues();
    const QList<LibraryEntry> songs = m_engine->songLibrary().songs();
    const bool rulesBuilt = m_soundsLikeBuilt;
    const size_t rulesLyrics = m_soundsLikeLyrics;
    const SoundsLikeTable rulesLearned = m_soundsLikeLearned;
    applyLessons();
    m_indexJob->post([scorer = m_lyricScorer, cues, songs, rulesBuilt, rulesLyrics, rulesLearned,
                      lessons = m_lessonsToCompile, at = now()]() mutable {
        BuiltIndexes built{std::move(scorer), false, {}, 0, {}};
        built.scorer.rebuild(cues, songs);
        built.lyrics = built.scorer.contentFingerprint();
        built.lessons = compileSongLessons(lessons, cues, songs, at);
        // Most changes of the show leave the lyrics and the learned substitutions, and so the
        // rules they lead to, as they were.
        const SoundsLikeTable &learned = built.lessons.phraseCorrections;
        if (!rulesBuilt || built.lyrics != rulesLyrics || learned != rulesLearned) {
            built.soundsLike = buildSoundsLikeRules(
                    collectIndexedPhrases(cues, songs),
                    learned.isEmpty() ? sacredNameMishearings()
                                      : built.lessons.mergedSoundsLike(sacredNameMishearings()));
            built.soundsLikeRebuilt = true;
        }
        return built;
    });
    refreshLyricSoundCandidates();
}

void DetectionController::indexesOutdated(bool learnedLines)
{
    assertGuiThread();
    if (m_listening) {
        if (learnedLines)
            refreshLearnedLines();
        rebuildIndexes();
        return;
    }
    // Not listening: what is built is let go, and built again for whatever reads it next. The
    // lessons (learned lines become typed corrections) are taken in at once.
    if (learnedLines && !m_learnedLinesWanted) {
        m_wordIndex = WordIndex();
        m_learnedLinesWanted = true;
    }
    m_indexesWanted = true;
    applyLessons();
}

void DetectionController::dropIdleIndexes()
{
    assertGuiThread();
    if (m_listening || m_startPendingOnReload || !m_stoppedAt.isValid()
        || m_stoppedAt.msecsTo(now()) < kIndexesKeptIdleMs || (m_indexJob && m_indexJob->pending()))
        return;
    m_stoppedAt = QDateTime();
    {
        // The indexes were built on the pool's threads, in their heaps.
        const HeapReturn giveBack;
        m_lyricScorer.dropIndex();
        m_soundsLike = SoundsLikeRules();
        m_soundsLikeBuilt = false;
        m_wordIndex = WordIndex();
        m_learnedLinesWanted = true;
        m_indexesWanted = true;
        dropVerseIndexes();
    }
    writeDetectionLog(QStringLiteral("indexes: dropped (idle 10 min)"));
}

bool DetectionController::indexesHeld() const
{
    return !m_lyricScorer.indexedSongs().isEmpty() || !m_wordIndex.entries().isEmpty()
           || (m_indexJob && m_indexJob->pending());
}

void DetectionController::ensureIndexes()
{
    assertGuiThread();
    ensureVerseIndexes();
    if (m_learnedLinesWanted)
        refreshLearnedLines();
    if (m_indexesWanted)
        rebuildIndexes();
    if (!m_indexJob || !m_indexJob->pending())
        return;
    if (auto built = m_indexJob->waitForNewest())
        adoptIndexes(std::move(built->second));
}

void DetectionController::adoptIndexes(BuiltIndexes &&built)
{
    m_lyricScorer.adoptIndex(std::move(built.scorer));
    if (built.soundsLikeRebuilt) {
        m_soundsLike = std::move(built.soundsLike);
        m_soundsLikeLyrics = built.lyrics;
        m_soundsLikeLearned = built.lessons.phraseCorrections;
        m_soundsLikeBuilt = true;
    }
    m_lyricScorer.applyLessons(built.lessons);
}

bool DetectionController::cueAllowedByFocus(int cueIndex) const
{
    if (!m_engine || cueIndex < 0 || cueIndex >= m_engine->runningOrder().cues().size())
        return false;
    const CueKind kind = m_engine->runningOrder().cues().at(cueIndex).kind;
    if (m_focus == Focus::song)
        return kind == CueKind::song;
    if (m_focus == Focus::bible)
        return kind == CueKind::scripture;
    return true;
}

void DetectionController::ingestFrom(const QString &line, Channel channel, const LineTiming &timing)
{
    assertGuiThread();
    // The next line heard: the slide end waiting for its last note is over.
    endSlideEndWait();
    ensureIndexes();
    if (!cleanHeardLine(line).trimmed().isEmpty())
        noteHeardAfterStep(timing.start, line, false);
    m_lineTiming = timing;
    const QStringList running = std::exchange(m_runningSpeech, QStringList());
    const double runningFrom = std::exchange(m_runningSpeechFrom, -1);
    checkTurboSpeed();
    if (!cleanHeardLine(line).trimmed().isEmpty()) {
        if (m_listening)
            m_period.lastWordsAt = now();
        // Speech rests the song ear.
        if (channel == Channel::speech && m_songEar && m_songEar->isRunning()) {
            m_lastSpeechAt = now();
            if (!m_songEarResting)
                setSpeechHeard(true);
        }
    }

    if (isNoiseLine(line, 4, m_songMode)) {
        const QString trimmed = line.trimmed();
        if (channel != Channel::song && m_focus != Focus::song && isBareVerseNumber(trimmed))
            hearScripture(trimmed);
        return;
    }

    const QString cleaned = cleanHeardLine(line);
    const QString heard = m_soundsLike.apply(cleaned);
    if (heard != cleaned)
        writeDetectionLog(QStringLiteral("sounds-like: \"%1\" -> \"%2\"").arg(cleaned, heard));
    if (heard.isEmpty())
        return;

    const QString previous = m_lastLineByChannel.value(channel);
    if (!previous.isEmpty() && isNearRepeat(previous, heard, 0.75)
        && !namesNewReference(previous, heard) && isEcho(channel, timing)) {
        // The same audio heard again: only a spoken move in it may still be new.
        if (channel != Channel::song && m_focus != Focus::song) {
            if (readSpokenVerseNav(heard))
                spokenVerseNav(heard);
            else
                tryRelative(heard);
        }
        return;
    }

    m_lastLineByChannel.insert(channel, heard);
    const QDateTime t = now();
    m_lastLineAtByChannel.insert(channel, t);
    m_lastLineEndByChannel.insert(channel, timing.end);

    if (channel == Channel::speech) {
        m_lastSpeechLineAt = t;
    } else {
        m_lessonRecorder->noteHeard(heard, t);
        m_lyricScorer.hear(heard, t);
        m_songLinesForOnlineId.append(heard);
        m_songLineTimings.append(timing);
        while (m_songLinesForOnlineId.size() > 8) {
            m_songLinesForOnlineId.removeFirst();
            m_songLineTimings.removeFirst();
        }
        m_recentSongLines.append({heard, t});
        cutToTwelveSeconds(m_recentSongLines, t);
        noteSongLineFit(heard);
        // A song line right after speech may name the song but moves no slide.
        if (channel == Channel::song && m_lastSpeechLineAt.isValid()
            && m_lastSpeechLineAt.msecsTo(t) < kRightAfterSpeechMs)
            return;
    }

    m_recentWords.observe(heard);

    if (channel == Channel::song) {
        Q_EMIT transcriptFinal(heard);
    } else {
        m_previousLine = m_lastLine;
        m_lastLine = heard;
        Q_EMIT transcriptFinal(heard);
        LiveCaptions::instance()->addLine(heard, QDateTime::currentDateTimeUtc());
        // A spoken cue followed by voice takes the line whole.
        if (m_engine
            && follow::session().hear(heard, m_engine, 4.0, QDateTime::currentDateTimeUtc()))
            return;

        m_recentLines.append({heard, t});
        cutToTwelveSeconds(m_recentLines, t);
        if (hearScripture(scriptureLineOf(heard, running, runningFrom, timing)))
            return;
        const bool scriptureFirst = m_focus == Focus::bible || m_lockedSongCue < 0;
        // A room heard speaking over a locked song may be reading aloud: a verse read word for
        // word is still tried. The song itself changes only on sung lines.
        const bool readAloud
                = scriptureFirst
                  || (m_focus != Focus::song && m_heardScene == AudioScene::churchSpeech);
        if (readAloud && stepAtVerseEnd(heard, timing.constrained))
            return;
        const VerseOffer offered = readAloud ? offerVerseSuggestions(heard) : VerseOffer::none;
        if (offered == VerseOffer::taken)
            return;
        if (offered == VerseOffer::offered) {
            spokenVerseNav(heard);
        } else {
            // A chapter just named, its verse not heard: the words said after it may give it.
            if (!(readAloud && offerVerseSaidAfterChapter(heard)) && scriptureFirst)
                searchVerseText(heard);
            spokenVerseNav(heard);
        }
    }

    // The song decision: which song is being sung, and its take or offer. A song just taken
    // live has its slide placed on the same line by the structure follow.
    const int before = m_engine ? m_live->cueIndex() : -1;
    m_lineIsSpeech = channel == Channel::speech;
    m_songLineTiming = timing;
    // A free search's line is what could have come out otherwise when a grammar hears that
    // audio again (the turn to singing decodes the last lines again through the song's words).
    if (!timing.constrained && timing.start >= 0 && channel != Channel::speech)
        noteFreeLine(heard, timing);
    const bool songTaken = m_engine && decideSong(heard, t);
    if (songTaken) {
        reloadStructureFollow();
        if (!m_slideScorer || m_lockedSongCue < 0 || before == m_lockedSongCue
            || m_live->cueIndex() != m_lockedSongCue)
            return;
    }
    if (!m_engine)
        return;
    // Decoded again through the song's words at the room's turn to music, from audio it was
    // heard speaking over: it may name the song (and place the song it took), but moves no
    // slide (a prayer after a verse heard as the verse after it).
    if (timing.heardAgain && !songTaken && rightAfterSpeech(t)) {
        writeDetectionLog(
                QStringLiteral("lyric-follow: no slide moved — the line is audio heard "
                               "as speech, decoded again at the turn to music (heard: %1)")
                        .arg(heard));
        return;
    }
    const int cueBefore = m_live->cueIndex();
    const int slideBefore = m_live->slideIndex();
    followLyrics(heard);
    if (m_live->cueIndex() == cueBefore && m_live->slideIndex() == slideBefore)
        followToSlideEnd(heard);
}

int DetectionController::slideSungAfter(const QList<Slide> &slides, int liveCue, int liveSlide) const
{
    const SongStructure s = slideLabels(slides);
    const int n = s.count;
    const auto isRefrain = [&s](int slide) {
        const QString label = s.labels.at(slide).trimmed().toLower();
        return s.kinds.at(slide).type == SectionType::chorus || label.startsWith(QLatin1String("refrain"));
    };
    const int next = liveSlide + 1 < n ? liveSlide + 1 : -1;
    if (!s.sectionEnds.at(liveSlide))
        return next;
    // After the refrain, the verse after the furthest one sung.
    if (isRefrain(liveSlide)) {
        const int furthest = m_furthestCue == liveCue ? std::max(m_furthestSlide, liveSlide) : liveSlide;
        return furthest + 1 < n ? furthest + 1 : -1;
    }
    // After a verse, a refrain written once before it is sung again, unless the song's order
    // writes it out again next.
    if (next >= 0 && s.sectionStart.at(next) == next && isRefrain(next))
        return next;
    for (const int start : s.repeatStarts)
        if (start < liveSlide && isRefrain(start))
            return start;
    return next;
}

bool DetectionController::goesOnFromSungSlide(const QList<Slide> &slides, int liveCue, int liveSlide,
                                              int toSlide) const
{
    // The refrain written once before the live verse is where the song goes next, not a jump
    // back, once the verse was sung through: all its lines but one heard while it was live.
    if (liveSlide < 0 || liveSlide >= slides.size() || toSlide < 0 || toSlide >= liveSlide
        || m_linesOnLiveCue != liveCue || m_linesOnLiveSlideIndex != liveSlide)
        return false;
    const Slide &live = slides.at(liveSlide);
    return slideSungAfter(slides, liveCue, liveSlide) == toSlide && live.lines.size() >= 2
            && heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live) >= live.lines.size() - 1;
}

QList<Slide> DetectionController::liveSlideHeardSlides() const
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    if (liveCue < 0 || liveCue >= cues.size() || cues.at(liveCue).kind != CueKind::song
        || liveSlide < 0 || m_linesOnLiveCue != liveCue || m_linesOnLiveSlideIndex != liveSlide
        || !cueAllowedByFocus(liveCue))
        return {};
    const QList<Slide> slides = LiveModel::slidesForCue(cues.at(liveCue));
    if (liveSlide >= slides.size() || slides.at(liveSlide).kind != SlideKind::text
        || slides.at(liveSlide).lines.isEmpty())
        return {};
    return slides;
}

void DetectionController::followToSlideEnd(const QString &heard)
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    // Only singing of the live song, heard while the slide has been live.
    if (m_lineIsSpeech || m_heardScene == AudioScene::churchSpeech)
        return;
    const QList<Slide> slides = liveSlideHeardSlides();
    if (slides.isEmpty())
        return;
    const Cue cue = cues.at(liveCue);
    const Slide &live = slides.at(liveSlide);
    const Slide lastLine = lastLineOf(live);
    const QStringList tokens = matchTokens(heard);
    // More lines heard while it was live than it holds (this one the last of them), all its
    // lines but one among them: a line naming the first line of the slide sung after it is
    // that slide's, though the slide's last line was misheard and this line's words are its
    // own as much. (Fragments heard as the singing begins are lines too, but hold none.)
    // More lines of a whole line's length heard than it holds: its lines are used up, though
    // misheard as other slides' words, and the line naming that first line is that slide's.
    const int after = slideSungAfter(slides, liveCue, liveSlide);
    const auto wholeLines = std::count_if(m_linesOnLiveSlide.cbegin(), m_linesOnLiveSlide.cend(),
                                          [](const QString &l) { return matchTokens(l).size() >= 6; });
    const bool usedUp = wholeLines > live.lines.size();
    const bool pastItsLines = m_linesOnLiveSlide.size() > live.lines.size() && after >= 0
            && (usedUp
                || heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live) >= live.lines.size() - 1)
            && after != liveSlide && slides.at(after).kind == SlideKind::text
            && !slides.at(after).lines.isEmpty()
            && [&] {
                   const LineInOrder run = bestLineInOrder(tokens, slides.at(after).lines.mid(0, 1));
                   return namesLine(run) && (usedUp || run.words >= bestLineInOrder(tokens, live.lines).words);
               }();
    // Or the line runs from the slide's last line on into the first line of the slide sung
    // after it, two words or more of each in their order, the later words more that line's
    // than the live slide's and not running on into that slide's next lines, once the slide
    // was sung while live: its lines but one heard at half their words at least. (Held to the
    // song's words, the recogniser makes up lines across the two and runs ahead through the
    // next slide while the slide is still sung.)
    const qsizetype lastWords = matchTokens(lastLine.lines.constFirst()).size();
    const bool intoNext = !pastItsLines && after >= 0 && after != liveSlide
            && slides.at(after).kind == SlideKind::text && !slides.at(after).lines.isEmpty()
            && live.lines.size() >= 2
            && heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live, 0.5) >= live.lines.size() - 1
            && [&] {
                   const QStringList first = slides.at(after).lines.mid(0, 1);
                   const int needEnd = int(std::max<qsizetype>(2, (lastWords + 1) / 2));
                   for (qsizetype k = needEnd; k + 2 <= tokens.size(); ++k) {
                       const QStringList later = tokens.mid(k);
                       const int begun = bestLineInOrder(later, first).words;
                       if (begun >= 2 && bestLineInOrder(tokens.mid(0, k), lastLine.lines).words >= needEnd
                           && begun > bestLineInOrder(later, live.lines).words
                           && bestLineInOrder(later, slides.at(after).lines.mid(1)).words < 2)
                           return true;
                   }
                   return false;
               }();
    // Else its last line, in its order with at most one word missed, ends the line heard now
    // (up to three words after it are the recogniser running ahead), and the slide was sung
    // through: two of its lines heard while live.
    const LineInOrder ending = bestLineInOrder(
            tokens.mid(std::max<qsizetype>(0, tokens.size() - lastWords - 3)), lastLine.lines);
    if (!pastItsLines && !intoNext
        && (lastWords == 0 || ending.words < std::max<qsizetype>(1, lastWords - 1)
            || heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live)
                       < std::min<qsizetype>(2, live.lines.size())))
        return;
    // A last line that an earlier line of the slide repeats ends it only once the slide's
    // other lines have been heard too.
    const QString lastText = matchTokens(lastLine.lines.constFirst()).join(QLatin1Char(' '));
    const bool repeated = std::any_of(live.lines.cbegin(), live.lines.cend() - 1, [&](const QString &l) {
        return matchTokens(l).join(QLatin1Char(' ')) == lastText;
    });
    if (!pastItsLines && !intoNext && repeated && m_linesOnLiveSlide.size() < live.lines.size() - 1)
        return;
    const int next = after;
    if (next < 0 || next == liveSlide || slides.at(next).kind != SlideKind::text)
        return;
    if (!gateMove(follow::slideOfLiveCue, PendingSuggestion()))
        return;
    const double score = m_wordIndex.bestCandidate(heard, liveCue).score;
    // The recogniser ends a sung line while its last note is still held: the slide stays up
    // until the note has died away (or the next line is heard), the words still on the screen.
    if (!pastItsLines && !intoNext && m_heldSound.held()) {
        dropSlideEndWait();
        m_slideEndWait = {liveCue, liveSlide, next, score, now()};
        m_slideEndFramesLeft.store(20); // a second of audio
        m_slideEndWaiting.store(true);
        m_slideEndTimer.start(250);
        return;
    }
    if (intoNext)
        writeDetectionLog(QStringLiteral("lyric-follow: the line ran on from the end of slide %1 into "
                                         "the first line of slide %2 (heard: %3)")
                                  .arg(liveSlide)
                                  .arg(next)
                                  .arg(heard));
    moveAtSlideEnd(liveCue, liveSlide, next, score);
    if (pastItsLines || intoNext) {
        // The line was (or began) the new slide's first.
        m_linesOnLiveSlideIndex = next;
        m_linesOnLiveSlide = {heard};
    }
}

void DetectionController::moveAtSlideEnd(int cue, int from, int to, double score)
{
    m_slideEndCue = cue;
    m_slideEndFrom = from;
    m_slideEndTo = to;
    m_slideEndPlaced = false;
    writeDetectionLog(QStringLiteral("lyric-follow: slide %1 in %2 sung to its end, on to slide %3")
                              .arg(from)
                              .arg(m_engine->runningOrder().cues().at(cue).title)
                              .arg(to));
    m_voteTargetCue = -1;
    m_voteTargetSlide = -1;
    m_voteAt = QDateTime();
    Q_EMIT decision(QStringLiteral("slideMove"), cue, from, to, score);
    moveLive(cue, to);
    Q_EMIT jumped(cue, to, score);
}

// Every quarter second while a slide end waits: 1.5 s on the clock ends it (the audio stopped).
void DetectionController::checkSlideEndWait()
{
    if (m_slideEndWait.cue >= 0 && m_slideEndWait.since.msecsTo(now()) >= 1500)
        endSlideEndWait();
}

void DetectionController::endSlideEndWait()
{
    const SlideEndWait wait = m_slideEndWait;
    dropSlideEndWait();
    // Only while the slide sung to its end is still live.
    if (wait.cue < 0 || !m_engine || m_live->cueIndex() != wait.cue
        || m_live->slideIndex() != wait.from || wait.cue >= m_engine->runningOrder().cues().size()
        || !mayMove(follow::slideOfLiveCue))
        return;
    moveAtSlideEnd(wait.cue, wait.from, wait.to, wait.score);
}

void DetectionController::dropSlideEndWait()
{
    m_slideEndWaiting.store(false);
    m_slideEndWait.cue = -1;
    m_slideEndTimer.stop();
}

void DetectionController::hearPartial(const QString &text)
{
    assertGuiThread();
    if (!m_partialTiming.constrained) {
        if (m_partialTiming.start != m_runningSpeechFrom)
            m_runningSpeech.clear();
        m_runningSpeech.append(text);
        m_runningSpeechFrom = m_partialTiming.start;
    }
    // The next line begun: the slide end waiting for its last note is over.
    endSlideEndWait();
    noteHeardAfterStep(m_partialTiming.start, text, true);
    if (followReadingAhead(text))
        return;
    // Moves only in follow mode, on the one back-end that hears the room, while the room is
    // heard singing (the scene takes four seconds to turn). The next song is taken only with no
    // second of speech in the last two; the slide begun within the live song also with one (a
    // sung line's start heard as speech).
    if (!m_listening || !m_engine || m_followMode != follow::follow || m_focus == Focus::bible
        || m_acousticLockCue >= 0 || (m_songEar && m_songEar->isRunning())
        || m_sceneSecondsHeard.load(std::memory_order_relaxed) == 0
        || m_heardScene != AudioScene::worshipMusic)
        return;
    const QString heard = m_soundsLike.apply(cleanHeardLine(text));
    // Three words may begin the slide sung next; the other moves need four.
    if (matchTokens(heard).size() < 3)
        return;
    ensureIndexes();
    m_lineIsSpeech = false;
    m_songLineTiming = m_partialTiming;
    const bool speechJustHeard = m_secondsSinceSpeech.load(std::memory_order_relaxed) < 2;
    if (!speechJustHeard && takeNextSongHeardEarly(heard))
        return;
    const int slideBefore = m_live->slideIndex();
    placeSlideBegunAfterEnd(heard);
    if (m_live->slideIndex() == slideBefore)
        beginSlideInRunningLine(heard);
}

void DetectionController::beginSlideInRunningLine(const QString &heard)
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    // Only a slide whose lines were heard while it was live, all but one of them: the room has
    // sung it through, and the line begun now is the next slide's (its end was not heard).
    const QList<Slide> slides = liveSlideHeardSlides();
    if (slides.isEmpty())
        return;
    const Cue cue = cues.at(liveCue);
    const Slide &live = slides.at(liveSlide);
    const QStringList tokens = matchTokens(heard);
    const int after = slideSungAfter(slides, liveCue, liveSlide);
    // Nothing is sung after it and it was put up at the end of the furthest slide sung (the
    // last verse, then its refrain): the song is over, and words heard through its grammar now
    // begin none of its slides again.
    if (after < 0 && m_slideEndCue == liveCue && m_slideEndTo == liveSlide
        && m_furthestCue == liveCue && m_slideEndFrom == m_furthestSlide)
        return;
    if (heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live)
        < std::max<qsizetype>(1, live.lines.size() - 1)) {
        // As many lines of a whole line's length heard as it holds: its lines are used up,
        // though misheard as other slides' words, and the line begun now is the slide's sung
        // after it, on three words of that slide's first line in order, though the live slide
        // ends on the same words (a verse ending on the refrain's line).
        const auto wholeLines = std::count_if(m_linesOnLiveSlide.cbegin(), m_linesOnLiveSlide.cend(),
                                              [](const QString &l) { return matchTokens(l).size() >= 6; });
        if (wholeLines < live.lines.size() || after < 0 || slides.at(after).kind != SlideKind::text
            || slides.at(after).lines.isEmpty())
            return;
        const QStringList first = slides.at(after).lines.mid(0, 1);
        const LineInOrder run
                = bestLineInOrder(tokens.mid(0, matchTokens(first.constFirst()).size() + 2), first);
        if (run.line < 0 || run.words < 3 || !gateMove(follow::slideOfLiveCue, PendingSuggestion()))
            return;
        dropSlideEndWait();
        m_slideEndCue = liveCue;
        m_slideEndFrom = liveSlide;
        putUpSlideBegun(liveCue, liveSlide, after, heard, QStringLiteral("after"));
        return;
    }
    // The slide whose first line opens the running line: three of its words in order for the
    // slide sung after this one, four for any other (a refrain again, a verse skipped), more
    // of it than of any line of another slide, and more than of any line of the live slide (a
    // line two slides share moves nowhere, and never back).
    int to = -1;
    LineInOrder begun;
    for (int i = 0; i < slides.size(); ++i) {
        if (i == liveSlide || slides.at(i).kind != SlideKind::text || slides.at(i).lines.isEmpty()
            || (i < liveSlide && i != after))
            continue;
        const QStringList first = slides.at(i).lines.mid(0, 1);
        const LineInOrder run
                = bestLineInOrder(tokens.mid(0, matchTokens(first.constFirst()).size() + 2), first);
        if (run.line < 0 || run.words < (i == after ? 3 : 4))
            continue;
        if (run.words > begun.words || (run.words == begun.words && i == after)) {
            begun = run;
            to = i;
        }
    }
    if (to < 0 || bestLineInOrder(tokens, live.lines).words >= begun.words)
        return;
    const QString firstText = matchTokens(slides.at(to).lines.constFirst()).join(QLatin1Char(' '));
    QStringList others;
    for (int i = 0; i < slides.size(); ++i)
        if (i != to && slides.at(i).kind == SlideKind::text)
            for (const QString &l : slides.at(i).lines)
                // The copies of a refrain are one place.
                if (matchTokens(l).join(QLatin1Char(' ')) != firstText)
                    others.append(l);
    if (bestLineInOrder(tokens, others).words >= begun.words
        || !gateMove(follow::slideOfLiveCue, PendingSuggestion()))
        return;
    dropSlideEndWait();
    m_slideEndCue = liveCue;
    m_slideEndFrom = liveSlide;
    putUpSlideBegun(liveCue, liveSlide, to, heard, QStringLiteral("after"));
}

bool DetectionController::takeNextSongHeardEarly(const QString &heard)
{
    if (m_lyricScorer.indexedSongs().isEmpty() || !planOrderOn())
        return false;
    const int live = m_live->cueIndex();
    const int next = nextSongInPlan();
    // While the lines heard are still the live song's, its next waits for a whole line: held
    // to both songs' words, the recogniser hears the next song in a running line misheard.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song
        && m_lockedSongCue == live && m_linesOffSong == 0)
        return false;
    SlideHint hint;
    QString why;
    if (next < 0 || next == live || !songChangeHeard(next, next, heard, now(), hint, why))
        return false;
    writeDetectionLog(QStringLiteral("song-id: the next song heard in the running line — %1 (heard: %2)")
                              .arg(why, heard));
    m_onlineNoMatchCount = 0;
    takeSong(next, 1.0, hint, heard, true);
    if (m_live->cueIndex() != next)
        return false;
    reloadStructureFollow();
    return true;
}

void DetectionController::placeSlideBegunAfterEnd(const QString &heard)
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    // Only the slide put up at the end of the one before, before any line of it was heard
    // (the line that ended the slide before was the last one followed).
    const bool nothingHeardOnIt = m_linesOnLiveCue == liveCue
            && (m_linesOnLiveSlideIndex == m_slideEndFrom
                || (m_linesOnLiveSlideIndex == liveSlide && m_linesOnLiveSlide.isEmpty()));
    if (m_slideEndCue != liveCue || m_slideEndTo != liveSlide || m_slideEndPlaced || liveCue < 0
        || liveCue >= cues.size() || cues.at(liveCue).kind != CueKind::song || !nothingHeardOnIt
        || !cueAllowedByFocus(liveCue))
        return;
    const Cue cue = cues.at(liveCue);
    const QList<Slide> slides = LiveModel::slidesForCue(cue);
    if (liveSlide < 0 || liveSlide >= slides.size())
        return;
    const QStringList tokens = matchTokens(heard);
    // A running line naming a line of the slide put up is the room singing it, though its
    // final line may not come (the recogniser's turns between its searches): it stays.
    if (slides.at(liveSlide).kind == SlideKind::text
        && namesLine(bestLineInOrder(tokens, slides.at(liveSlide).lines))) {
        m_slideEndPlaced = true;
        return;
    }
    // The slide whose first line the words begin, four of its words in order, more of it
    // than of any line of another slide (the slide put up included). A slide of the live
    // song, at the start of a slide: four words are enough where a new song needs most of
    // its line.
    int to = -1;
    LineInOrder begun;
    for (int i = 0; i < slides.size(); ++i) {
        // Not the slide just sung to its end, begun again.
        if (i == liveSlide || i == m_slideEndFrom || slides.at(i).kind != SlideKind::text
            || slides.at(i).lines.isEmpty())
            continue;
        const LineInOrder run = bestLineInOrder(tokens, slides.at(i).lines.mid(0, 1));
        if (run.line >= 0 && run.words >= 4 && run.words > begun.words) {
            begun = run;
            to = i;
        }
    }
    if (to < 0)
        return;
    QStringList others;
    for (int i = 0; i < slides.size(); ++i)
        if (i != to && slides.at(i).kind == SlideKind::text)
            others += slides.at(i).lines;
    if (bestLineInOrder(tokens, others).words >= begun.words
        || !gateMove(follow::slideOfLiveCue, PendingSuggestion()))
        return;
    putUpSlideBegun(liveCue, liveSlide, to, heard, QStringLiteral("not"));
}

void DetectionController::putUpSlideBegun(int cue, int liveSlide, int to, const QString &heard,
                                          const QString &how)
{
    m_slideEndPlaced = true;
    m_slideEndTo = to;
    m_linesOnLiveSlideIndex = to;
    m_linesOnLiveSlide.clear();
    m_voteTargetCue = -1;
    m_voteTargetSlide = -1;
    m_voteAt = QDateTime();
    const double score = m_wordIndex.bestCandidate(heard, cue).score;
    writeDetectionLog(QStringLiteral("lyric-follow: slide %1 in %2 begun in the running line, %3 slide %4")
                              .arg(to)
                              .arg(m_engine->runningOrder().cues().at(cue).title, how)
                              .arg(liveSlide));
    Q_EMIT decision(QStringLiteral("slideMove"), cue, liveSlide, to, score);
    moveLive(cue, to);
    Q_EMIT jumped(cue, to, score);
}

void DetectionController::followLyrics(const QString &heard)
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int liveCue = m_live->cueIndex();
    const int liveSlide = m_live->slideIndex();
    if (m_furthestCue != liveCue) {
        m_furthestCue = liveCue;
        m_furthestSlide = liveSlide;
    } else {
        m_furthestSlide = std::max(m_furthestSlide, liveSlide);
    }
    const bool liveIsSong
            = liveCue >= 0 && liveCue < cues.size() && cues.at(liveCue).kind == CueKind::song;
    if (m_slideUpCue != liveCue || m_slideUpIndex != liveSlide) {
        m_slideUpCue = liveCue;
        m_slideUpIndex = liveSlide;
        m_slideUpSince = now();
    }
    if (m_linesOnLiveCue != liveCue || m_linesOnLiveSlideIndex != liveSlide) {
        m_linesOnLiveCue = liveCue;
        m_linesOnLiveSlideIndex = liveSlide;
        m_linesOnLiveSlide.clear();
    }
    // Kept for the next line: this one is heard while the slide is live, or is the first line
    // of the slide of the live song it moved to; sung, not spoken (a welcome heard while the
    // first song is up does not use up its first slide's lines).
    const bool spoken = m_lineIsSpeech || m_heardScene == AudioScene::churchSpeech;
    // The line moved the song on from a slide sung through: it may be that slide's last line.
    bool wentOnFromSungSlide = false;
    const auto noteLine = qScopeGuard([&] {
        if (m_live->cueIndex() != liveCue || spoken)
            return;
        if (m_live->slideIndex() != liveSlide) {
            m_linesOnLiveSlideIndex = m_live->slideIndex();
            m_linesOnLiveSlide.clear();
            if (wentOnFromSungSlide)
                return;
        }
        m_linesOnLiveSlide.append(heard);
        while (m_linesOnLiveSlide.size() > 8)
            m_linesOnLiveSlide.removeFirst();
    });

    SlideMatch match;
    if (liveIsSong)
        match = m_wordIndex.bestCandidate(heard, liveCue);
    // A line that fits no line of the live song can only lead to a cue that is not a song.
    if (!match.isMatch() && (m_lockedSongCue < 0 || m_lockedSongCue != liveCue))
        match = m_wordIndex.best(heard, -1, true);

    // The structure follow decides first within the live song.
    reloadStructureFollow();
    StructureFollow verdict = StructureFollow::wordVote;
    bool repeating = false;
    bool guessedStart = false;
    if (m_slideScorer && liveIsSong && liveSlide >= 0
        && (!match.isMatch() || match.cueIndex == liveCue)) {
        verdict = followStructure(heard, liveCue, liveSlide, match, repeating);
        if (verdict == StructureFollow::held) {
            const LyricMatch diag{match.cueIndex, match.slideIndex, match.score};
            writeMatchDiagnostics(heard, diag, m_minMatchConfidence, false);
            Q_EMIT decision(QStringLiteral("slideVote"), liveCue, liveSlide, match.slideIndex,
                            match.score);
            return;
        }
    }

    if (verdict == StructureFollow::wordVote && match.isMatch() && match.cueIndex == liveCue
        && liveSlide >= 0) {
        const QList<SlideMatch> near = liveIsSong ? m_wordIndex.nearBestLines(heard, 0.08, liveCue)
                                                  : m_wordIndex.nearBest(heard, 0.08, liveCue);
        match = preferNearestInCue(match, near, liveCue, liveSlide);
        // A line that the slide the song goes on to holds as well as another slide (a refrain
        // line that a later verse's last line also holds) is that slide's; so is a line that
        // confirms a pending vote for another slide.
        const QList<Slide> slides
                = liveIsSong ? LiveModel::slidesForCue(cues.at(liveCue)) : QList<Slide>();
        const int after = liveSlide < slides.size() ? slideSungAfter(slides, liveCue, liveSlide) : -1;
        const auto onAfter = std::find_if(near.cbegin(), near.cend(), [&](const SlideMatch &m) {
            return after >= 0 && m.cueIndex == liveCue && m.slideIndex == after;
        });
        if (onAfter != near.cend() && match.slideIndex != liveSlide)
            match = *onAfter;
        if (m_voteTargetCue == liveCue && m_voteAt.isValid() && m_voteAt.secsTo(now()) <= 20) {
            for (const SlideMatch &m : near)
                if (m.cueIndex == liveCue && m.slideIndex == m_voteTargetSlide)
                    match = onAfter != near.cend() ? *onAfter : m;
        }
        const Cue &cue = cues.at(liveCue);
        // A line the live slide holds too (a verse ending on a line of the refrain) keeps it,
        // unless the line holds more of the other slide or the live slide's last line was
        // the line heard before.
        if (liveSlide < cue.slides.size() && match.slideIndex >= 0
            && match.slideIndex < cue.slides.size()) {
            const Slide &live = cue.slides.at(liveSlide);
            const Slide lastLine = lastLineOf(live);
            // Sung to its end: a line heard while it was live held its last line.
            const bool finished = std::any_of(
                    m_linesOnLiveSlide.cbegin(), m_linesOnLiveSlide.cend(),
                    [&](const QString &earlier) { return heldLineCount(earlier, lastLine) >= 1; });
            if (match.slideIndex != liveSlide) {
                const int onLive = heldLineCount(heard, live);
                if (!finished && onLive >= 1
                    && onLive >= heldLineCount(heard, cue.slides.at(match.slideIndex)))
                    match.slideIndex = liveSlide;
            } else if (finished && heldLineCount(heard, lastLine) >= 1) {
                // The slide was sung to its end: its last words again belong to another slide.
                QList<SlideMatch> others;
                for (const SlideMatch &m : near)
                    if (m.slideIndex != liveSlide && m.slideIndex >= 0 && m.slideIndex < cue.slides.size()
                        && heldLineCount(heard, cue.slides.at(m.slideIndex)) >= 1)
                        others.append(m);
                if (!others.isEmpty())
                    match = preferNearestInCue(others.first(), others, liveCue, liveSlide);
            }
        }
        if (match.slideIndex != liveSlide) {
            const int shared = match.slideIndex >= 0 && match.slideIndex < cue.slides.size()
                                       ? sharedWordCount(heard, cue.slides.at(match.slideIndex))
                                       : 0;
            const QString label = sectionLabelAt(cue, match.slideIndex);
            LyricJump kind = lyricJumpKind(liveSlide, match.slideIndex, match.score, label, shared);
            // Back in a refrain, the slide after the furthest one sung is the song's next.
            if (kind == LyricJump::other && m_furthestCue == liveCue
                && match.slideIndex == m_furthestSlide + 1 && match.slideIndex > liveSlide)
                kind = LyricJump::next;
            if (kind == LyricJump::other && goesOnFromSungSlide(slides, liveCue, liveSlide, match.slideIndex)) {
                kind = LyricJump::next;
                wentOnFromSungSlide = true;
            }
            repeating = kind == LyricJump::repeatingSection;
            if (kind == LyricJump::other) {
                if (liveCue == m_songStartCue && liveSlide == m_songStartSlide
                    && match.score >= 0.75 && shared >= 3) {
                    guessedStart = true;
                } else if (match.score < jumpFloor(match.slideIndex, liveSlide)) {
                    // A weak match casts no vote and leaves a pending one standing.
                    writeMatchDiagnostics(heard, LyricMatch{match.cueIndex, match.slideIndex, match.score},
                                          jumpFloor(match.slideIndex, liveSlide), false);
                    return;
                } else {
                    const QDateTime v = now();
                    // A transcript holding two sung lines of the slide is two lines' evidence.
                    const bool secondVote = (match.cueIndex == m_voteTargetCue
                                             && match.slideIndex == m_voteTargetSlide
                                             && m_voteAt.isValid() && m_voteAt.secsTo(v) <= 20)
                                            || (match.slideIndex < cue.slides.size()
                                                && heldLineCount(heard, cue.slides.at(match.slideIndex)) >= 2);
                    if (!secondVote) {
                        m_voteTargetCue = match.cueIndex;
                        m_voteTargetSlide = match.slideIndex;
                        m_voteAt = v;
                        LyricMatch diag{match.cueIndex, match.slideIndex, match.score};
                        writeMatchDiagnostics(heard, diag, m_minMatchConfidence, false);
                        Q_EMIT decision(QStringLiteral("slideVote"), match.cueIndex, liveSlide,
                                        match.slideIndex, match.score);
                        return;
                    }
                }
            }
            m_voteTargetCue = -1;
            m_voteTargetSlide = -1;
            m_voteAt = QDateTime();
        }
    }

    const bool withinLive = liveIsSong && (!match.isMatch() || match.cueIndex == liveCue);
    const double score = match.isMatch() ? match.score : 0.0;
    m_period.noteMatch(score, withinLive, m_minMatchConfidence);
    Q_EMIT confidenceChanged(score);

    const LyricMatch diag{match.cueIndex, match.slideIndex, match.score};
    double floor = m_minMatchConfidence;
    if (verdict == StructureFollow::wordVote) {
        if (!match.isMatch()) {
            writeMatchDiagnostics(heard, diag, floor, false);
            return;
        }
        if (match.cueIndex == liveCue && liveSlide >= 0)
            floor = jumpFloor(wentOnFromSungSlide ? liveSlide + 1 : match.slideIndex, liveSlide);
    }
    // A slide of three lines or more is left before most of them were heard only on a strong
    // match: held to the song's words, the recogniser hears a later line in a misheard one.
    // For a slide beyond the next one the line must also name one of its lines in its order.
    bool unnamedJump = false;
    if (match.isMatch() && liveIsSong && match.cueIndex == liveCue && liveSlide >= 0
        && match.slideIndex > liveSlide && liveSlide < cues.at(liveCue).slides.size()) {
        const Slide &live = cues.at(liveCue).slides.at(liveSlide);
        // Up as long as its lines take to sing, with a line sung for each of them and this one
        // after while the room sings: its lines are used up, though misheard, and the slide
        // sung after it is due.
        constexpr qint64 kSecondsPerLine = 4;
        const QList<Slide> order = LiveModel::slidesForCue(cues.at(liveCue));
        const bool usedUp = m_linesOnLiveSlide.size() >= live.lines.size()
                            && m_slideUpSince.isValid()
                            && m_slideUpSince.secsTo(now()) >= kSecondsPerLine * live.lines.size()
                            && liveSlide < order.size()
                            && match.slideIndex == slideSungAfter(order, liveCue, liveSlide)
                            && roomIsSinging();
        if (live.lines.size() >= 3 && !usedUp
            && heldLineCount(m_linesOnLiveSlide.join(QLatin1Char(' ')), live)
                       < live.lines.size() - 1) {
            floor = std::max(floor, 0.75);
            unnamedJump = match.slideIndex > liveSlide + 1
                    && match.slideIndex < cues.at(liveCue).slides.size()
                    && !namesLine(bestLineInOrder(matchTokens(heard),
                                                  cues.at(liveCue).slides.at(match.slideIndex).lines));
        }
    }
    const bool sameSlide = match.cueIndex == liveCue && match.slideIndex == liveSlide;
    // The last line of a slide just left at its end, heard again, does not take it back.
    const bool endHeardAgain = m_slideEndCue == liveCue && liveCue == match.cueIndex
            && m_slideEndTo == liveSlide && m_slideEndFrom == match.slideIndex
            && m_linesOnLiveSlide.isEmpty() && liveSlide < cues.at(liveCue).slides.size()
            && match.slideIndex >= 0 && match.slideIndex < cues.at(liveCue).slides.size()
            && heldLineCount(heard, lastLineOf(cues.at(liveCue).slides.at(match.slideIndex))) >= 1;
    if (!match.isMatch() || match.score < floor || !cueAllowedByFocus(match.cueIndex)
        || sameSlide || endHeardAgain || unnamedJump) {
        writeMatchDiagnostics(heard, diag, floor, false);
        return;
    }
    // A song up and not sung yet whose lines came right after the room spoke leaves its first
    // slide only once two of them came in its order: a reading heard as music, forced through
    // the song's grammar, gives lines of all over it.
    if (liveIsSong && match.cueIndex == liveCue && match.slideIndex > liveSlide
        && liveSongUnbegunAfterSpeech(cues.at(liveCue).id)
        && !(m_furthestCue == liveCue && m_furthestSlide > liveSlide)) {
        const QList<Slide> slides = LiveModel::slidesForCue(cues.at(liveCue));
        const bool firstSlide = std::none_of(slides.cbegin(),
                                             slides.cbegin() + std::min<qsizetype>(liveSlide, slides.size()),
                                             [](const Slide &s) { return s.kind == SlideKind::text; });
        if (firstSlide) {
            // The structure follow's belief stays where the slide does.
            if (verdict == StructureFollow::moved && m_slideScorer)
                m_slideScorer->currentSlide = liveSlide;
            writeMatchDiagnostics(heard, diag, floor, false);
            writeDetectionLog(QStringLiteral("lyric-follow: %1 stays on its first slide, not slide "
                                             "%2: its lines began right after the room spoke, and not "
                                             "two came in its order yet (heard: %3)")
                                      .arg(cues.at(liveCue).title)
                                      .arg(match.slideIndex)
                                      .arg(heard));
            return;
        }
    }
    writeMatchDiagnostics(heard, diag, floor, true);

    const Cue &target = cues.at(match.cueIndex);
    const bool otherCue = match.cueIndex != liveCue;
    const int percent = int(match.score * 100);
    if ((repeating && verdict == StructureFollow::wordVote) || guessedStart) {
        const QString title
                = liveCue >= 0 && liveCue < cues.size() ? cues.at(liveCue).title : QString();
        writeDetectionLog(
                QStringLiteral("lyric-follow: nav slide %1 in %2 (%3%, %4) from %5 (%6)")
                        .arg(match.slideIndex)
                        .arg(title)
                        .arg(percent)
                        .arg(match.slideIndex < liveSlide ? QStringLiteral("back")
                                                          : QStringLiteral("far"))
                        .arg(liveSlide)
                        .arg(guessedStart
                                     ? QStringLiteral("guessed starting slide, one strong match")
                                     : QStringLiteral("repeating section, one strong match")));
    }

    PendingSuggestion suggestion;
    suggestion.text = target.title;
    suggestion.detail = QStringLiteral("%1%").arg(percent);
    suggestion.cueId = target.id;
    suggestion.slide = match.slideIndex;
    if (!gateMove(otherCue ? follow::takeSongOrOtherCue : follow::slideOfLiveCue, suggestion))
        return;

    if (otherCue && m_autoMoveUndo->isBlocked(target.id)) {
        writeDetectionLog(
                QStringLiteral("cue-take: %1 matched but the operator refused it — not taken")
                        .arg(target.title));
        return;
    }
    // Copies: the move below changes the engine's state.
    const QString targetId = target.id;
    const QString targetTitle = target.title;
    if (otherCue)
        m_autoMoveUndo->record(targetId, targetTitle, true, m_engine);

    const QString kind = otherCue    ? QStringLiteral("cueTake")
                         : repeating ? QStringLiteral("slideMoveRepeating")
                                     : QStringLiteral("slideMove");
    Q_EMIT decision(kind, match.cueIndex, otherCue ? -1 : liveSlide, match.slideIndex, match.score);
    moveLive(match.cueIndex, match.slideIndex);
    Q_EMIT jumped(match.cueIndex, match.slideIndex, match.score);
    if (otherCue)
        Q_EMIT autoMoved(QCoreApplication::translate("DetectionController", "On screen: %1")
                                 .arg(targetTitle));
}

} // namespace qiv
