// Song identification: the lyric scorer's song decision, the Song Bank
// recogniser's acoustic lock and online identification.

#include "detection/controller/detectioncontroller.h"

#include "detection/controller/automoveundo.h"
#include "detection/controller/detectionlog.h"
#include "detection/learning/lyricwordfolding.h"
#include "detection/lyrics/learnedtimings.h"
#include "detection/lyrics/lyrictext.h"
#include "detection/lyrics/songtitles.h"
#include "detection/lyrics/wordindex.h"
#include "detection/songid/onlinesongidentifier.h"
#include "detection/songid/songrecognizer.h"
#include "engine/revozoruvengine.h"
#include "import/songselectimport.h"
#include "speech/audiosceneclassifier.h"
#include "speech/transcriber.h"

#include <QCoreApplication>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qiv {

namespace {

QString trc(const char *text)
{
    return QCoreApplication::translate("DetectionController", text);
}

constexpr int releaseAfterSeconds = 15;
// Two lines of one song heard further apart than this are not one line after another.
constexpr int evidenceSeconds = 20;
// Under a piano the grammar's pieces of a song's lines come further apart.
constexpr int piecesGapSeconds = 40;
// The quiet after the live song's last line heard that may end it.
constexpr double kSongPauseSeconds = 5.0;
// How much better per frame the grammar's path must fit the audio than the free model's, as a
// share of the free model's score, for the grammar's words to count by themselves (a line sung
// as the grammar has it fits some 12-30 % better; the next song's words forced onto the live
// song's line, 6-11 %).
constexpr double kGrammarClearlyBetter = 0.12;
// How much better per frame a constrained path scores than the free model's of the same audio,
// as a share of the latter; NaN where either is unknown (0).
double fitOver(double constrained, double free)
{
    return constrained < 0 && free < 0 ? (constrained - free) / -free : std::numeric_limits<double>::quiet_NaN();
}
// A line's first word heard within this of its utterance's start (a running line's start).
constexpr double kOneUtteranceSeconds = 2.0;

// The lyric lines of a cue's text slides, with the slide each is on.
QStringList cueLines(const Cue &cue, QList<int> *slides)
{
    QStringList lines;
    for (int i = 0; i < cue.slides.size(); ++i) {
        const Slide &slide = cue.slides.at(i);
        if (slide.kind != SlideKind::text)
            continue;
        lines += slide.lines;
        for (qsizetype l = 0; l < slide.lines.size(); ++l)
            slides->append(i);
    }
    return lines;
}

// Whether the heard words tell which of the lines they are: three of its words heard that are
// not common words (a run of "the", "is", "and", "it" fits a line of any song).
bool tellsLine(const QStringList &heard, const QStringList &lines)
{
    constexpr qsizetype kTellingWords = 3;
    QSet<QString> words;
    for (const QString &line : lines)
        for (const QString &word : matchTokens(line))
            if (!isStopWord(word))
                words.insert(word);
    QSet<QString> shared;
    for (const QString &word : heard)
        if (words.contains(word))
            shared.insert(word);
    return shared.size() >= kTellingWords;
}

} // namespace

bool DetectionController::planOrderOn()
{
    return QSettings().value(QStringLiteral("detection/planOrder"), true).toBool();
}

void DetectionController::setSongMode(bool on)
{
    m_songMode = on;
    if (m_transcriber)
        m_transcriber->setSongMode(on);
    if (m_songEar)
        m_songEar->setSongMode(on);
}

int DetectionController::nextSongInPlan() const
{
    if (!m_engine)
        return -1;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    const bool songLive = live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song;
    const auto indexOf = [&cues](const QString &id) {
        for (int i = 0; i < cues.size(); ++i)
            if (cues.at(i).id == id)
                return i;
        return -1;
    };
    // The plan goes on from the last song sung and followed: a song up that the room has not
    // sung (made ready, or taken by mistake) does not move it on. Before any song is sung, the
    // live cue (or the locked song) is where the service stands.
    int from = -1;
    if (!m_songsSung.isEmpty())
        from = songLive && m_songsSung.constLast() == cues.at(live).id ? live
                                                                       : indexOf(m_songsSung.constLast());
    else if (live >= 0 && live < cues.size())
        from = live;
    else if (!m_lockedSongId.isEmpty())
        from = indexOf(m_lockedSongId);
    // The first song after it not sung yet; with none after a cue put up beyond the plan's
    // songs (heard verses go to the end of the running order), the first one not sung.
    const auto firstUnsung = [&](int after) {
        for (int i = after + 1; i < cues.size(); ++i)
            if (cues.at(i).kind == CueKind::song && !m_songsSung.contains(cues.at(i).id))
                return i;
        return -1;
    };
    const int next = firstUnsung(from);
    if (next >= 0 || from < 0 || cues.at(from).kind == CueKind::song)
        return next;
    return firstUnsung(-1);
}

bool DetectionController::liveSongStillFollowed() const
{
    if (!m_engine)
        return false;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    if (live < 0 || live >= cues.size() || cues.at(live).kind != CueKind::song
        || !m_songsSung.contains(cues.at(live).id))
        return false;
    const qsizetype last = LiveModel::slidesForCue(cues.at(live)).size() - 1;
    if (m_live->slideIndex() >= last || (m_furthestCue == live && m_furthestSlide >= last))
        return false;
    // Speech since its last line (a prayer, a reading) ends its singing; a pause may not. A
    // song sung with no line of it heard is ended by speech since its singing.
    if (m_liveFitCueId != cues.at(live).id || !m_liveFitAt.isValid())
        return !spokenSinceSungUnheard(cues.at(live).id);
    return m_speechRunsHeard.load(std::memory_order_relaxed) <= m_liveFitSpeechRuns
           && !(m_lastSpeechLineAt.isValid() && m_lastSpeechLineAt > m_liveFitAt);
}

bool DetectionController::spokenSinceSungUnheard(const QString &cueId) const
{
    return m_musicSungCueId == cueId
           && m_speechRunsHeard.load(std::memory_order_relaxed) > m_musicSungSpeechRuns;
}

bool DetectionController::grammarMayTakeNext(int next) const
{
    if (liveSongStillFollowed())
        return false;
    // A song that was up while the room sang line after line none of which fit it: the
    // recogniser does not hear this room, or the room sang another song. Its grammar's words
    // alone do not bring it back.
    constexpr int kUnfitLines = 6;
    const QList<Cue> &all = m_engine->runningOrder().cues();
    if (next >= 0 && next < all.size() && !m_songsSung.contains(all.at(next).id)
        && m_unfitWhileLive.value(all.at(next).id) >= kUnfitLines)
        return false;
    // A song up before anything was sung is the one about to be sung.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    const bool songLive = live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song;
    if (!songLive || !m_songsSung.isEmpty())
        return true;
    const qsizetype last = LiveModel::slidesForCue(cues.at(live)).size() - 1;
    return m_live->slideIndex() >= last || (m_furthestCue == live && m_furthestSlide >= last);
}

bool DetectionController::songHeardInPieces(int cueIndex, int next, const QString &key,
                                            const QString &line, const LineInOrder &run,
                                            const LineInOrder &onLive, const QDateTime &now,
                                            bool scorerConfirms, bool scorerLeads, QString &why)
{
    // Under a piano or in a reverberant room the grammar gives a few words of a line at a time,
    // and whatever the room sings it gives them of the songs it holds: its pieces tell the song
    // only where the plan leaves no other to sing.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (cueIndex < 0 || cueIndex >= cues.size() || cues.at(cueIndex).kind != CueKind::song
        || m_songsSung.contains(cues.at(cueIndex).id))
        return false;
    bool lastLeft = true;
    for (int i = 0; i < cues.size(); ++i)
        if (i != cueIndex && cues.at(i).kind == CueKind::song && !m_songsSung.contains(cues.at(i).id))
            lastLeft = false;
    // Or the plan's next song, with no song live (a reading, a verse, nothing) or once the room
    // has sung the live song and spoken since or reached its last slide (not a pause only): the
    // service has moved on from it.
    const int live = m_live->cueIndex();
    const bool songLive = live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song;
    QString ended;
    const bool movedOn = cueIndex == next && (!songLive || m_songsSung.contains(cues.at(live).id))
                         && liveSongEnded(&ended) && !liveSongStillFollowed();
    if (!lastLeft && !movedOn)
        return false;
    if (songLive && !movedOn) {
        const qsizetype last = LiveModel::slidesForCue(cues.at(live)).size() - 1;
        if (m_live->slideIndex() < last && !(m_furthestCue == live && m_furthestSlide >= last))
            return false;
    }
    // A word alone tells no song; once a piece of two words or more has begun the stretch, the
    // scorer confirming the song again on a word of it is one more piece.
    const auto begun = m_changeEvidence.constFind(key);
    const bool confirmedWord = run.words == 1 && begun != m_changeEvidence.cend()
                               && begun->pieces > 0 && scorerConfirms
                               && std::any_of(begun->piecesFit.cbegin(), begun->piecesFit.cend(),
                                              [this](const ChangeEvidence::PieceFit &piece) {
                                                  return !piece.word && pieceSung(piece);
                                              });
    // In a ringing room the grammar gives a word a line of the plan's next song, and the free
    // model a word or two over the same seconds, where speech gives it several a second: with
    // the scorer leading on that song, such a word is a piece too.
    const int freeWords = m_songLineTiming.end >= 0 ? freeWordsOver(m_songLineTiming) : -1;
    const bool sparseWord = run.words == 1 && !confirmedWord && movedOn && scorerLeads
                            && m_songLineTiming.end >= 0
                            && freeWords <= sparseWordsOver(m_songLineTiming);
    const bool word = confirmedWord || sparseWord;
    if ((run.words < 2 && !word) || run.words <= onLive.words || !(scorerConfirms || sparseWord)
        || !grammarMayTakeNext(cueIndex))
        return false;
    // Speech heard as music (a verse quoted after its reference) is not the room singing on: a
    // piece right after the room spoke counts once the free model's words over it are few.
    const bool afterSpeech = rightAfterSpeech(now);
    ChangeEvidence &evidence = m_changeEvidence[key];
    // The pieces of one stretch of singing: the room speaking between begins them anew.
    if (evidence.pieces > 0 && spokeSinceLastPiece(evidence))
        evidence.pieces = 0;
    if (confirmedWord && evidence.pieces == 0)
        return false;
    if (evidence.pieces == 0) {
        evidence.piecesFrom = now;
        evidence.piecesFit.clear();
    }
    ++evidence.pieces;
    evidence.at = now;
    // A word's path fits its audio as any short path does: it counts towards three pieces only.
    if (!word)
        evidence.piecesFit.append({m_songLineTiming, grammarFit(m_songLineTiming), now, false,
                                   afterSpeech ? freeWords : -1, afterSpeech});
    else if (sparseWord)
        evidence.piecesFit.append({m_songLineTiming, std::numeric_limits<double>::quiet_NaN(), now,
                                   true, freeWords, afterSpeech});
    const PiecesContext context{cueIndex, live, key, line, lastLeft, ended};
    if (piecesTellSong(evidence, context, now, why))
        return true;
    // A piece whose free model's line is still to come is counted again when it comes.
    if (std::any_of(evidence.piecesFit.cbegin(), evidence.piecesFit.cend(),
                    [](const ChangeEvidence::PieceFit &piece) {
                        return (piece.word || piece.afterSpeech) && piece.freeWords < 0;
                    }))
        m_piecesAwaitingFree = {context, now};
    return false;
}

bool DetectionController::piecesTellSong(ChangeEvidence &evidence, const PiecesContext &context,
                                         const QDateTime &now, QString &why)
{
    constexpr int kPieces = 3;
    constexpr qint64 kPiecesMs = 8000;
    constexpr int kPiecesThatFit = 2;
    constexpr qint64 kPiecesThatFitMs = 6000;
    // How well each piece's path fits its audio against the free model's line of it, which may
    // come after the piece. Speech heard as music gives pieces that fit worse.
    for (ChangeEvidence::PieceFit &piece : evidence.piecesFit) {
        if (std::isnan(piece.fit) && !piece.word)
            piece.fit = grammarFit(piece.timing);
        // The free model's lines are kept a short while: a word's are counted once known.
        if ((piece.word || piece.afterSpeech) && piece.freeWords < 0)
            piece.freeWords = freeWordsOver(piece.timing);
    }
    int fitting = 0;
    int words = 0;
    int unsung = 0; // pieces whose free model's words are not known yet, or too many
    bool backed = false;
    QDateTime fittingFrom;
    for (const ChangeEvidence::PieceFit &piece : std::as_const(evidence.piecesFit)) {
        if (!piece.word && !pieceSung(piece)) {
            ++unsung;
            continue;
        }
        if (piece.word) {
            // The free model's line of a word may come after it: it counts once known.
            ++words;
            if (piece.freeWords < 0 || piece.freeWords > sparseWordsOver(piece.timing))
                ++unsung;
            continue;
        }
        if (piece.fit < 0)
            continue;
        if (fitting++ == 0)
            fittingFrom = piece.at;
        backed = backed || piece.fit >= 0;
    }
    const qint64 sungMs = evidence.piecesFrom.msecsTo(now);
    // Two pieces of lines apart that fit their audio, one as well as the free model's line of it
    // at least, or three of any fit.
    const bool twoThatFit = fitting >= kPiecesThatFit && backed && fittingFrom.msecsTo(now) >= kPiecesThatFitMs;
    const int pieces = evidence.pieces - unsung;
    if (!twoThatFit && (pieces < kPieces || sungMs < kPiecesMs)) {
        why += QStringLiteral("; %1 pieces of its lines over %2 s").arg(pieces).arg(sungMs / 1000);
        if (unsung > 0)
            why += QStringLiteral(" (%1 of them not known sung yet)").arg(unsung);
        return false;
    }
    why = (context.lastLeft ? QStringLiteral("the plan's last song not sung yet")
                            : QStringLiteral("the plan's next song, the live song ended (%1)")
                                      .arg(context.ended))
          + (twoThatFit
                     ? QStringLiteral(": %1 pieces of its lines fitting their audio over %2 s of "
                                      "singing, the scorer confirming each, and no song being sung "
                                      "is live")
                               .arg(fitting)
                               .arg(fittingFrom.msecsTo(now) / 1000)
                     : QStringLiteral(": %1 pieces of its lines over %2 s of singing, the scorer "
                                      "%3 each, and no song being sung is live")
                               .arg(pieces)
                               .arg(sungMs / 1000)
                               .arg(words > 0 ? QStringLiteral("leading on")
                                              : QStringLiteral("confirming")));
    return true;
}

void DetectionController::noteLiveSongInOrder(const Cue &cue, const QString &heard)
{
    if (m_liveOrderCueId != cue.id) {
        m_liveOrderCueId = cue.id;
        m_liveOrder = ChangeEvidence();
        m_liveSongBegun = false;
    }
    if (m_liveSongBegun)
        return;
    const QStringList tokens = matchTokens(heard);
    QList<int> unused;
    const QStringList lines = cueLines(cue, &unused);
    const LineInOrder run = bestLineInOrder(tokens, lines);
    // Any words of it right after the room spoke mark the stretch, though they name no line.
    const QDateTime t = now();
    if (run.words >= 2 && rightAfterSpeech(t))
        m_liveOrder.afterSpeech = true;
    if (!namesLine(run))
        return;
    // Lines far apart are not in order; the stretch still began right after the room spoke.
    if (m_liveOrder.at.isValid() && m_liveOrder.at.secsTo(t) > evidenceSeconds) {
        const bool afterSpeech = m_liveOrder.afterSpeech;
        m_liveOrder = ChangeEvidence();
        m_liveOrder.afterSpeech = afterSpeech;
    }
    noteLinesInOrder(m_liveOrder, tokens, run, lines, t);
    m_liveSongBegun = m_liveOrder.inOrder >= 2;
}

bool DetectionController::rightAfterSpeech(const QDateTime &now) const
{
    const auto justNow = [&now](const QDateTime &at) {
        return at.isValid() && at.msecsTo(now) < kRightAfterSpeechMs;
    };
    return justNow(m_lastSpeechLineAt) || justNow(m_musicAfterSpeechAt);
}

bool DetectionController::liveSongUnbegunAfterSpeech(const QString &cueId) const
{
    return m_liveOrderCueId == cueId && !m_liveSongBegun && m_liveOrder.afterSpeech;
}

void DetectionController::noteSongSung(const QString &cueId)
{
    if (cueId != m_fitLinesCueId) {
        m_fitLinesCueId = cueId;
        m_fitLines = 0;
    }
    if (++m_fitLines < 2 || (!m_songsSung.isEmpty() && m_songsSung.constLast() == cueId))
        return;
    m_songsSung.removeAll(cueId);
    m_songsSung.append(cueId);
    // The next song to listen for moves on with it.
    if (m_listening)
        updateSpeechBias();
}

void DetectionController::noteMusicWhileLive()
{
    const Cue *live = m_engine ? m_live->liveCue() : nullptr;
    const QString liveSong = live && live->kind == CueKind::song ? live->id : QString();
    const bool music = m_heardScene == AudioScene::worshipMusic;
    // Half a minute is more than an introduction, less than any hymn's verse.
    constexpr qint64 kSungMs = 30000;
    if (!m_musicSongId.isEmpty() && (!music || liveSong != m_musicSongId)) {
        const qint64 upMs = m_musicSince.msecsTo(now());
        // Ended later by speech with none of its lines heard only after three quarters of a
        // minute of it, though it counted as sung before: a psalm read in unison, heard as music
        // while the hymn is made ready, is shorter; a hymn of two verses is longer.
        constexpr qint64 kSungUnheardMs = 45000;
        if (upMs >= kSungUnheardMs) {
            m_musicSungCueId = m_musicSongId;
            m_musicSungSpeechRuns = m_musicSinceSpeechRuns;
        }
        if (upMs >= kSungMs && !m_songsSung.contains(m_musicSongId)) {
            m_songsSung.append(m_musicSongId);
            writeDetectionLog(QStringLiteral("song-id: %1 counts as sung: it was up through %2 s "
                                             "of singing")
                                      .arg(m_musicSongId)
                                      .arg(upMs / 1000));
        }
        // The singing goes on: a song taken now may be a mistake, and is counted by its lines.
        m_musicSongId.clear();
    }
    if (!music) {
        m_musicSince = QDateTime();
        return;
    }
    // Unless it was taken once what was up had ended: its stretch of singing begins here.
    if (m_musicSongId.isEmpty() && !liveSong.isEmpty() && liveSong == m_takenAfterEndId) {
        m_takenAfterEndId.clear();
        m_musicSince = now();
        m_musicSongId = liveSong;
        m_musicSinceSpeechRuns = m_speechRunsHeard.load(std::memory_order_relaxed);
        return;
    }
    if (!m_musicSince.isValid()) {
        m_musicSince = now();
        m_musicSongId = liveSong;
        m_musicSinceSpeechRuns = m_speechRunsHeard.load(std::memory_order_relaxed);
    }
}

MatchCertainty DetectionController::matchCertainty(const MatchEvidence &evidence)
{
    return matchConfidenceLevel(evidence.score, evidence.isSongLead, evidence.ratio,
                                evidence.threshold);
}

QString DetectionController::certaintyWord(MatchCertainty level)
{
    switch (level) {
    case MatchCertainty::sure:
        return trc(QT_TRANSLATE_NOOP("DetectionController", "sure"));
    case MatchCertainty::guessing:
        return trc(QT_TRANSLATE_NOOP("DetectionController", "guessing"));
    case MatchCertainty::unsure:
        return trc(QT_TRANSLATE_NOOP("DetectionController", "unsure"));
    default:
        return {};
    }
}

QString DetectionController::foldSongTitle(const QString &text)
{
    return foldedName(text);
}

bool DetectionController::roomIsSinging() const
{
    // Lines from a source without captured audio carry no scene to read.
    if (m_sceneSecondsHeard.load(std::memory_order_relaxed) == 0)
        return true;
    return m_heardScene == AudioScene::worshipMusic;
}

bool DetectionController::songChangeHeard(int cueIndex, int next, const QString &line,
                                          const QDateTime &now, SlideHint &hint, QString &why,
                                          bool scorerConfirms, bool scorerLeads)
{
    if (m_lineIsSpeech) {
        why = QStringLiteral("the line was spoken");
        return false;
    }
    if (!roomIsSinging()) {
        why = QStringLiteral("the room is not singing");
        return false;
    }
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const QList<LibraryEntry> &library = m_engine->songLibrary().songs();
    QString key;
    QStringList lines;
    QList<int> slideOfLine;
    if (cueIndex >= 0 && cueIndex < cues.size()) {
        key = cues.at(cueIndex).id;
        lines = cueLines(cues.at(cueIndex), &slideOfLine);
    } else if (cueIndex <= -2 && -2 - cueIndex < library.size()) {
        const LibraryEntry &song = library.at(-2 - cueIndex);
        key = song.id;
        for (const SongSection &section : song.sections)
            lines += section.lines;
    }
    if (key.isEmpty())
        return false;
    const QStringList heard = matchTokens(line);
    const LineInOrder run = bestLineInOrder(heard, lines);
    const int live = m_live->cueIndex();
    LineInOrder onLive;
    if (live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song) {
        QList<int> unused;
        onLive = bestLineInOrder(heard, cueLines(cues.at(live), &unused));
    }
    for (auto it = m_changeEvidence.begin(); it != m_changeEvidence.end();) {
        const int window = it->lines == 0 && it->pieces > 0 ? piecesGapSeconds : evidenceSeconds;
        if (it->at.secsTo(now) > window)
            it = m_changeEvidence.erase(it);
        else
            ++it;
    }
    if (run.words > 0 && onLive.words >= run.words) {
        // The live song is still being sung. One word alone tells no song, and a few words the
        // two songs share do not end the pieces of a stretch: a line of the live song does.
        if (onLive.words >= 2) {
            const ChangeEvidence was = m_changeEvidence.take(key);
            if (was.pieces > 0 && !namesLine(onLive)) {
                ChangeEvidence &pieces = m_changeEvidence[key];
                pieces.pieces = was.pieces;
                pieces.piecesFrom = was.piecesFrom;
                pieces.at = was.at;
            }
        }
        why = QStringLiteral("the line is the live song's as much");
        return false;
    }
    if (!namesLine(run)) {
        // A line misheard between two of the song's lines is passed over.
        why = QStringLiteral("no line of it heard");
        return songHeardInPieces(cueIndex, next, key, line, run, onLive, now, scorerConfirms,
                                 scorerLeads || scorerConfirms, why);
    }
    noteLinesInOrder(m_changeEvidence[key], heard, run, lines, now);
    // Words a grammar gives are always its own: they count only where what could have come
    // out otherwise bears them out.
    QStringList liveLines;
    if (live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song) {
        QList<int> unused;
        liveLines = cueLines(cues.at(live), &unused);
    }
    // The grammar gives the next song's words in place of a followed song's line; with no such
    // song live, they are the next song's own once the scorer weighs them so too.
    // Its path must fit the audio at least as well as the free model's line of it: the grammar
    // forcing its words onto speech (a reading heard again at a turn to music) fits worse.
    bool grammarAlone = false;
    double fit = std::numeric_limits<double>::quiet_NaN();
    if (!heardFreely(heard, lines, liveLines, why, &fit)) {
        const bool mayAlone = cueIndex == next && grammarMayTakeNext(next);
        if (!mayAlone || !(fit >= 0)) {
            if (cueIndex == next && m_songLineTiming.end >= 0)
                m_unbackedChange = {cueIndex, live, line, m_songLineTiming, now, scorerConfirms};
            if (mayAlone && fit < 0)
                why += QStringLiteral("; its path fits worse than the free model's");
            return false;
        }
        grammarAlone = true;
    }
    ChangeEvidence &evidence = m_changeEvidence[key];
    // The running words of one utterance, and its line at the end, are one line of it, though
    // the words so far may name another of its lines than all of them do.
    const LineTiming &timing = m_songLineTiming;
    const bool running = timing.start >= 0 && timing.end < 0;
    const bool sameUtterance = evidence.runningFrom >= 0 && timing.start >= 0
                               && timing.start - evidence.runningFrom < kOneUtteranceSeconds;
    if (evidence.lines > 0 && evidence.line != run.line && !sameUtterance)
        ++evidence.lines;
    else if (evidence.lines == 0)
        evidence.lines = 1;
    evidence.line = run.line;
    evidence.at = now;
    evidence.runningFrom = running ? timing.start : -1;
    if (run.line < slideOfLine.size() && tellsLine(heard, {lines.at(run.line)}))
        hint = SlideHint{slideOfLine.at(run.line), true};
    if (evidence.lines < 2 && cueIndex != next) {
        why = QStringLiteral("one line of it heard");
        return false;
    }
    QString ended;
    if (evidence.lines < 2 && !liveSongEnded(&ended)) {
        why = QStringLiteral("one line of it heard while the live song may still be sung");
        return false;
    }
    // While the live song is sung and followed (the line before this one was its), one line
    // takes the next song only when it is one of that song's first two: held to both songs'
    // words, the recogniser hears a line of the live song as a later line of the next.
    const bool liveFollowed = live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song
                              && m_lockedSongCue == live && m_linesOffSong <= 1;
    if (evidence.lines < 2 && liveFollowed && run.line >= 2) {
        why = QStringLiteral("one line of it heard, not one of its first, while the live song is sung");
        return false;
    }
    // Right after a spoken line the room may still be speaking, heard as music (a verse quoted
    // after its reference): forced onto speech, the grammar gives lines from all over the song;
    // sung, it gives them in the song's order.
    if (grammarAlone && evidence.afterSpeech && evidence.inOrder < 2) {
        why += QStringLiteral("; its lines began right after a spoken line, and not two came in "
                              "their order yet");
        return false;
    }
    if (grammarAlone && !scorerConfirms) {
        if (m_songLineTiming.end >= 0)
            m_unbackedChange = {cueIndex, live, line, m_songLineTiming, now, false};
        why += QStringLiteral("; the scorer does not confirm it yet");
        return false;
    }
    if (grammarAlone)
        why = QStringLiteral("the song's grammar heard it, the scorer confirms it and no song being "
                             "followed is live (%1)")
                      .arg(why);
    if (!ended.isEmpty())
        why += QStringLiteral("; the live song ended: ") + ended;
    return true;
}

void DetectionController::noteLinesInOrder(ChangeEvidence &evidence, const QStringList &heard,
                                           const LineInOrder &run, const QStringList &lines,
                                           const QDateTime &now)
{
    if (!evidence.at.isValid())
        evidence.at = now;
    if (rightAfterSpeech(now))
        evidence.afterSpeech = true;
    const int last = evidence.orderLine;
    if (last < 0 || last >= lines.size()) {
        evidence.inOrder = 1;
        evidence.orderLine = run.line;
        evidence.at = now;
        return;
    }
    // The same line again: its running words, or its end.
    if (run.line == last)
        return;
    // One of the two lines after it (a refrain's line is written more than once, so the words
    // are held to those two rather than to the best line's index). A line of a few common words
    // that fits elsewhere neither goes on nor breaks the order.
    const LineInOrder after = bestLineInOrder(heard, lines.mid(last + 1, 2));
    if (namesLine(after)) {
        ++evidence.inOrder;
        evidence.orderLine = last + 1 + after.line;
        evidence.at = now;
    } else if (tellsLine(heard, {lines.at(run.line)})) {
        evidence.inOrder = 1;
        evidence.orderLine = run.line;
    }
}

double DetectionController::freeModelAcoustic(const LineTiming &t, QStringList *words) const
{
    // The free model's words of the same audio: its lines that overlap this one, and its
    // running words of the utterance this one is in (a running line's start is its utterance's).
    constexpr double slack = 0.5;
    const bool running = t.end < 0;
    const double end = running ? std::numeric_limits<double>::infinity() : t.end;
    double freeAcoustic = 0;
    const auto fitOf = [&freeAcoustic](double acoustic) {
        if (acoustic < 0)
            freeAcoustic = freeAcoustic < 0 ? std::max(freeAcoustic, acoustic) : acoustic;
    };
    for (const FreeLine &free : m_freeLines) {
        if (free.timing.start > end + slack || free.timing.end < t.start - slack)
            continue;
        if (words)
            *words += matchTokens(free.text);
        // The best fit of the free model's lines of that audio: at least half of this line's
        // time, or, for a running line (its start its utterance's), begun in its utterance. A
        // neighbour within the slack scored other audio.
        const double shared = std::min(end, free.timing.end) - std::max(t.start, free.timing.start);
        if (running ? free.timing.start >= t.start - slack : shared >= 0.5 * (t.end - t.start))
            fitOf(free.timing.acousticPerFrame);
    }
    // Running words come every few hundred milliseconds while their utterance lasts: older
    // ones are of an utterance given up.
    const double runningStart = m_freeRunning.timing.start;
    if (m_freeRunning.at.isValid() && m_freeRunning.at.msecsTo(now()) <= 2500
        && runningStart <= end + slack && runningStart >= t.start - (running ? slack : 1.0)) {
        if (words)
            *words += matchTokens(m_freeRunning.text);
        // The free model's running words of the same utterance, for a running line.
        if (running && std::abs(runningStart - t.start) <= slack)
            fitOf(m_freeRunning.timing.acousticPerFrame);
    }
    return freeAcoustic;
}

int DetectionController::freeWordsOver(const LineTiming &t) const
{
    // The free model's lines over at least half of that audio; its neighbours scored other audio.
    int words = -1;
    bool before = false;
    bool after = false;
    for (const FreeLine &free : m_freeLines) {
        const double shared
                = std::min(t.end, free.timing.end) - std::max(t.start, free.timing.start);
        if (shared >= 0.5 * (t.end - t.start))
            words = std::max(words, 0) + int(matchTokens(free.text).size());
        before = before || free.timing.start <= t.start;
        after = after || free.timing.start >= t.end;
    }
    // Its lines kept from before that audio and from after it, none over it: the free model
    // heard no words there.
    return words < 0 && before && after ? 0 : words;
}

bool DetectionController::pieceSung(const ChangeEvidence::PieceFit &piece) const
{
    if (!piece.afterSpeech)
        return true;
    // The free model's line of it may come after it.
    const int words = piece.freeWords >= 0 ? piece.freeWords : freeWordsOver(piece.timing);
    return words >= 0 && words <= sparseWordsOver(piece.timing);
}

int DetectionController::sparseWordsOver(const LineTiming &t)
{
    // Speech gives the free model two or three words a second; singing in a ringing room or
    // under a choir, a word or two a line, or a word a second.
    return int(std::max(1.0, 1.5 * (t.end - t.start)));
}

double DetectionController::grammarFit(const LineTiming &t) const
{
    return fitOver(t.acousticPerFrame, freeModelAcoustic(t, nullptr));
}

bool DetectionController::heardFreely(const QStringList &heard, const QStringList &lines,
                                      const QStringList &liveLines, QString &why, double *fit) const
{
    const LineTiming &t = m_songLineTiming;
    if (!t.constrained)
        return true;
    QStringList words;
    const double freeAcoustic = freeModelAcoustic(t, &words);
    const double pathFit = fitOver(t.acousticPerFrame, freeAcoustic);
    if (fit)
        *fit = pathFit;
    // The two agree on a line: one that both name (a free line naming another line of the
    // song holds words the grammar did not hear there).
    const LineInOrder freeOnLive = bestLineInOrder(words, liveLines);
    const bool agree = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        const LineInOrder free = bestLineInOrder(words, {line});
        return namesLine(free) && free.words > freeOnLive.words
               && namesLine(bestLineInOrder(heard, {line}));
    });
    if (agree) {
        why = QStringLiteral("the free model heard it too (\"%1\")").arg(words.join(QLatin1Char(' ')));
        return true;
    }
    // The grammar's path fits the audio clearly better than the free model's own.
    const QString audio = t.end < 0 ? QStringLiteral("%1 s on").arg(t.start, 0, 'f', 1)
                                    : QStringLiteral("%1–%2 s").arg(t.start, 0, 'f', 1).arg(t.end, 0, 'f', 1);
    if (pathFit >= kGrammarClearlyBetter) {
        why = QStringLiteral("the grammar's path fits clearly better (acoustic %1 against %2, %3)")
                      .arg(t.acousticPerFrame, 0, 'f', 1)
                      .arg(freeAcoustic, 0, 'f', 1)
                      .arg(audio);
        return true;
    }
    why = QStringLiteral("only the song's grammar heard it (free: \"%1\", acoustic %2 against %3, %4)")
                  .arg(words.join(QLatin1Char(' ')))
                  .arg(t.acousticPerFrame, 0, 'f', 1)
                  .arg(freeAcoustic, 0, 'f', 1)
                  .arg(audio);
    return false;
}

bool DetectionController::liveSongEnded(QString *why) const
{
    const auto ended = [why](const QString &how) {
        if (why)
            *why = how;
        return true;
    };
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    if (live < 0 || live >= cues.size() || cues.at(live).kind != CueKind::song)
        return ended(QStringLiteral("no song live"));
    const Cue &cue = cues.at(live);
    // Its last slide up, or reached before (a refrain sung after the last verse).
    const qsizetype last = LiveModel::slidesForCue(cue).size() - 1;
    if (m_live->slideIndex() >= last || (m_furthestCue == live && m_furthestSlide >= last))
        return ended(QStringLiteral("its last slide reached"));
    // Put up and not begun (no line of it heard since, nor taken on its lines): the speech and
    // the pause before the room sings it do not end it. Up through a minute of singing,
    // though, it was sung where the recogniser heard no line of it, and the room speaking
    // since ends it.
    if (m_liveFitCueId != cue.id || !m_liveFitAt.isValid()
        || (!m_liveFitHeard && !(m_liveOrderCueId == cue.id && m_liveSongBegun)))
        return spokenSinceSungUnheard(cue.id) && ended(QStringLiteral("speech since it was sung"));
    if (m_speechRunsHeard.load(std::memory_order_relaxed) > m_liveFitSpeechRuns)
        return ended(QStringLiteral("speech since its last line"));
    if (m_lastSpeechLineAt.isValid() && m_lastSpeechLineAt > m_liveFitAt)
        return ended(QStringLiteral("a line spoken since its last line"));
    // A pause: nothing sung since the last line that fit it (a line that fit nothing is still
    // singing). On the audio clock where the lines have their times, else on the clock (a
    // line's own length in between).
    const double start = m_songLineTiming.start;
    double quietFrom = m_liveFitEnd;
    QDateTime quietAt = m_liveFitAt;
    for (const SungLine &sung : m_sungLines) {
        if (start >= 0 ? sung.start < 0 || sung.start >= start - 0.1 : sung.at >= now())
            continue;
        quietFrom = std::max(quietFrom, sung.end);
        quietAt = std::max(quietAt, sung.at);
    }
    if (start >= 0 && quietFrom >= 0)
        return start - quietFrom >= kSongPauseSeconds
               && ended(QStringLiteral("quiet from %1 s to %2 s").arg(quietFrom, 0, 'f', 1).arg(start, 0, 'f', 1));
    return quietAt.msecsTo(now()) >= qint64((kSongPauseSeconds + 4) * 1000)
           && ended(QStringLiteral("nothing sung for %1 s").arg(quietAt.msecsTo(now()) / 1000));
}

void DetectionController::noteLiveSongHeard(const QString &cueId, double lineEnd, bool sung)
{
    m_liveFitHeard = sung;
    m_liveFitCueId = cueId;
    m_liveFitAt = now();
    m_liveFitEnd = lineEnd;
    m_liveFitSpeechRuns = m_speechRunsHeard.load(std::memory_order_relaxed);
    // A song just put up, or listening begun: what was sung before is not its.
    if (lineEnd < 0)
        m_sungLines.clear();
}

void DetectionController::onFreeHeard(const QString &text, const LineTiming &timing, bool ended)
{
    assertGuiThread();
    const QDateTime t = now();
    if (!ended) {
        m_freeRunning = {text, timing, t};
        return;
    }
    // Its line ends the running words of that utterance.
    if (m_freeRunning.at.isValid() && m_freeRunning.timing.start <= timing.start)
        m_freeRunning = FreeLine();
    writeDetectionLog(QStringLiteral("free: \"%1\" (%2–%3 s, acoustic %4)")
                              .arg(text)
                              .arg(timing.start, 0, 'f', 1)
                              .arg(timing.end, 0, 'f', 1)
                              .arg(timing.acousticPerFrame, 0, 'f', 1));
    noteFreeLine(text, timing);
    retryUnbackedChange(timing);
    retryPiecesOnFreeLine(timing);
    noteDisplacedReadingHeard(text);
    hearReadingInFreeLine(text, timing);
}

void DetectionController::noteDisplacedReadingHeard(const QString &line)
{
    // Words of the verse on Program or of the few after it: the reading goes on, however
    // garbled the steps between.
    constexpr int kVersesOn = 4;
    if (m_readySongDisplaced.songId.isEmpty())
        return;
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    if (!shown)
        return;
    for (int verse = shown->verse; verse <= shown->verse + kVersesOn; ++verse) {
        if (runsOnlyIn(line, shown->book, shown->chapter, verse, 0) > 0) {
            m_readySongDisplaced.passageHeardAt = now();
            m_readySongDisplaced.sungLines = 0;
            return;
        }
    }
}

bool DetectionController::readySongBackAfterReading(const QString &line)
{
    constexpr int kSungLines = 2;
    constexpr qint64 kReadingStoppedMs = 8000;
    ReadySongDisplaced &displaced = m_readySongDisplaced;
    if (displaced.songId.isEmpty())
        return false;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    int song = -1;
    for (int i = 0; i < cues.size(); ++i)
        if (cues.at(i).id == displaced.songId)
            song = i;
    if (song < 0 || live < 0 || live >= cues.size() || cues.at(live).kind != CueKind::scripture
        || m_songsSung.contains(displaced.songId)) {
        displaced = ReadySongDisplaced();
        return false;
    }
    const std::optional<scripturelookup::SlideVerse> onProgram = verseOnProgram();
    if (onProgram && onProgram->verse != displaced.verseShown) {
        // The verse put up over the song was shown from the moment it was displaced.
        if (displaced.verseShown >= 0 || !displaced.verseShownAt.isValid())
            displaced.verseShownAt = now();
        displaced.verseShown = onProgram->verse;
    }
    const bool readingUnheard = std::max(m_readingHeardAt, displaced.passageHeardAt).msecsTo(now())
                                >= kReadingStoppedMs;
    const qint64 passageLeft = readingUnheard ? passageLeftMs(cues.at(live)) : 0;
    const bool readingStopped
            = readingUnheard && displaced.verseShownAt.msecsTo(now()) >= passageLeft;
    if (readingUnheard && !readingStopped && !m_lineIsSpeech && roomIsSinging()
        && !displaced.passageWaitLogged) {
        displaced.passageWaitLogged = true;
        writeDetectionLog(
                QStringLiteral("song-id: '%1', made ready, not back yet — the rest of "
                               "the passage may still be read (%2 s of it left)")
                        .arg(cues.at(song).title)
                        .arg((passageLeft - displaced.verseShownAt.msecsTo(now())) / 1000));
    }
    if (m_lineIsSpeech || !roomIsSinging() || !readingStopped) {
        displaced.sungLines = 0;
        return false;
    }
    if (++displaced.sungLines < kSungLines)
        return false;
    displaced = ReadySongDisplaced();
    const std::optional<scripturelookup::SlideVerse> &shown = onProgram;
    writeDetectionLog(QStringLiteral("song-id: the room sings after the reading: '%1', made ready "
                                     "before it, goes back up")
                              .arg(cues.at(song).title));
    const bool decided = takeSong(song, 1.0, SlideHint{-1, true}, line);
    // Offered, refused or held: the reading stays as it was.
    if (m_live->cueIndex() != song)
        return decided;
    // Still as made ready: the rest of the reading heard after it does not end it, nor begin
    // the chapter's reading afresh, nor put its verses up over the song for a while.
    m_liveSongBegun = false;
    m_announcedChapterAt = QDateTime();
    if (shown) {
        m_readingLeftForSong = {shown->book, shown->chapter};
        m_readingLeftForSongAt = now();
    }
    return decided;
}

void DetectionController::noteFreeLine(const QString &text, const LineTiming &timing)
{
    const QDateTime t = now();
    m_freeLines.append({text, timing, t});
    while (!m_freeLines.isEmpty() && m_freeLines.first().at.secsTo(t) > evidenceSeconds)
        m_freeLines.removeFirst();
}

bool DetectionController::changeStillOpen(int cue, int liveCue, const QDateTime &at) const
{
    return cue >= 0 && m_engine && m_listening && m_live->cueIndex() == liveCue
           && at.secsTo(now()) <= 10 && m_followMode != follow::hold && m_acousticLockCue < 0;
}

void DetectionController::retryUnbackedChange(const LineTiming &freeTiming)
{
    const UnbackedChange change = std::exchange(m_unbackedChange, UnbackedChange());
    if (!changeStillOpen(change.cue, change.liveCue, change.at)
        || freeTiming.start > change.timing.end + 0.5 || freeTiming.end < change.timing.start - 0.5
        || change.cue != nextSongInPlan())
        return;
    const LineTiming saved = m_songLineTiming;
    m_songLineTiming = change.timing;
    m_lineIsSpeech = false;
    SlideHint hint;
    QString why;
    const bool heard = songChangeHeard(change.cue, change.cue, change.line, now(), hint, why,
                                       change.confirmed);
    m_songLineTiming = saved;
    if (!heard) {
        writeDetectionLog(QStringLiteral("song-id: %1 not taken — %2 (heard: %3)")
                                  .arg(change.cue)
                                  .arg(why, change.line));
        return;
    }
    takeOnFreeLine(change.cue, hint, change.line, why);
}

void DetectionController::retryPiecesOnFreeLine(const LineTiming &freeTiming)
{
    const PiecesAwaitingFree awaiting = m_piecesAwaitingFree;
    const PiecesContext &context = awaiting.context;
    if (!changeStillOpen(context.cue, context.liveCue, awaiting.at))
        return;
    const auto found = m_changeEvidence.find(context.key);
    if (found == m_changeEvidence.end() || found->pieces == 0)
        return;
    ChangeEvidence &evidence = *found;
    const auto over = [&freeTiming](const ChangeEvidence::PieceFit &piece) {
        return (piece.word || piece.afterSpeech) && piece.freeWords < 0
               && freeTiming.start <= piece.timing.end + 0.5
               && freeTiming.end >= piece.timing.start - 0.5;
    };
    if (std::none_of(evidence.piecesFit.cbegin(), evidence.piecesFit.cend(), over))
        return;
    // The room spoke since the last piece, or the plan moved on: those pieces are done with.
    if (!roomIsSinging() || spokeSinceLastPiece(evidence)
        || (!context.lastLeft && context.cue != nextSongInPlan()))
        return;
    QString why;
    if (!piecesTellSong(evidence, context, now(), why))
        return;
    m_piecesAwaitingFree = PiecesAwaitingFree();
    takeOnFreeLine(context.cue, SlideHint(), context.line, why);
}

bool DetectionController::spokeSinceLastPiece(const ChangeEvidence &evidence) const
{
    const auto since
            = [&evidence](const QDateTime &at) { return at.isValid() && at > evidence.at; };
    return since(m_lastSpeechLineAt) || since(m_musicAfterSpeechAt);
}

void DetectionController::takeOnFreeLine(int cue, SlideHint hint, const QString &line,
                                         const QString &why)
{
    writeDetectionLog(
            QStringLiteral(
                    "song-id: the next song heard once the free model's line came — %1 (heard: %2)")
                    .arg(why, line));
    m_onlineNoMatchCount = 0;
    if (takeSong(cue, 1.0, hint, line, true))
        reloadStructureFollow();
}

void DetectionController::noteSongLineFit(const QString &line)
{
    const QDateTime t = now();
    if (matchTokens(line).size() >= 4)
        m_sungLines.append({m_lineTiming.start, m_lineTiming.end, t});
    while (!m_sungLines.isEmpty() && m_sungLines.first().at.secsTo(t) > evidenceSeconds)
        m_sungLines.removeFirst();
    // The last line that fit the live song: a pause or speech after it may end the song.
    if (m_engine) {
        const QList<Cue> &cues = m_engine->runningOrder().cues();
        const int live = m_live->cueIndex();
        if (m_heardScene != AudioScene::churchSpeech && live >= 0 && live < cues.size()
            && cues.at(live).kind == CueKind::song) {
            noteLiveSongInOrder(cues.at(live), line);
            const SlideMatch m = m_wordIndex.bestCandidate(line, live);
            if (liveSongUnbegunAfterSpeech(cues.at(live).id)) {
                // Speech heard as music, forced through the song's grammar: not its singing.
            } else if (m.isMatch() && isHeardSongLine(line, m.slideIndex, m.score, cues.at(live))) {
                noteLiveSongHeard(cues.at(live).id, m_lineTiming.end);
                noteSongSung(cues.at(live).id);
            } else if (roomIsSinging()) {
                ++m_unfitWhileLive[cues.at(live).id];
            }
        }
    }

    const int cueCount = m_engine ? int(m_engine->runningOrder().cues().size()) : 0;
    if (m_lockedSongCue < 0 || m_lockedSongCue >= cueCount) {
        m_linesOffSong = 0;
        return;
    }
    // A short misheard line (a fragment of three words or fewer, as a loaded machine gives
    // them) is no sign that the song has moved on.
    if (matchTokens(line).size() < 4)
        return;
    const Cue &locked = m_engine->runningOrder().cues().at(m_lockedSongCue);
    const SlideMatch m = m_wordIndex.bestCandidate(line, m_lockedSongCue);
    if (m.isMatch() && isHeardSongLine(line, m.slideIndex, m.score, locked)) {
        m_linesOffSong = 0;
        return;
    }
    if (++m_linesOffSong != 2)
        return;
    // The song has moved on: its earlier lines leave the window, so the next song is
    // weighed on its own lines rather than against the whole last verse of this one.
    m_lyricScorer.reset();
    const qsizetype from = std::max<qsizetype>(0, m_recentSongLines.size() - 2);
    for (qsizetype i = from; i < m_recentSongLines.size(); ++i)
        m_lyricScorer.hear(m_recentSongLines.at(i).first, m_recentSongLines.at(i).second);
    writeDetectionLog(QStringLiteral("song-id: two lines off '%1' — weighing the songs afresh")
                              .arg(locked.title));
}

bool DetectionController::decideSong(const QString &line, const QDateTime &now)
{
    noteSongForLessons();
    if (m_focus == Focus::bible /* Bible */ || m_lyricScorer.indexedSongs().isEmpty()
        || m_acousticLockCue >= 0)
        return false;
    if (readySongBackAfterReading(line))
        return true;
    const bool p = planOrderOn();
    if (m_lyricScorer.preferExpected != p || m_lyricScorer.expectedBoost != 2.0
        || m_lyricScorer.expectedMinScore != 6.0) {
        m_lyricScorer.preferExpected = p;
        m_lyricScorer.expectedBoost = 2.0;
        m_lyricScorer.expectedMinScore = 6.0;
    }
    const int next = p ? nextSongInPlan() : -1;
    // A locked song the last lines fit nowhere is no longer the one being sung.
    const int current = m_linesOffSong >= 2 ? -1 : m_lockedSongCue;
    const SongPlacement placement = m_lyricScorer.placeInSong(
            current, now, confidenceToVoteRatio(m_minMatchConfidence), next);
    if (placement.topCueIndex != -1) {
        QStringList top;
        for (const auto &[cue, score] : placement.top)
            top << QStringLiteral("%1 %2").arg(cue).arg(score, 0, 'f', 1);
        writeDetectionLog(
                QStringLiteral("song-id: %1 lead=%2% score=%3 runnerUp=%4 top=[%5]")
                        .arg(placement.verdict == SongPlacement::confirm ? QStringLiteral("confirm")
                             : placement.verdict == SongPlacement::hold  ? QStringLiteral("hold")
                                                                         : QStringLiteral("none"))
                        .arg(int(placement.lead * 100))
                        .arg(placement.topScore, 0, 'f', 1)
                        .arg(placement.runnerUpScore, 0, 'f', 1)
                        .arg(top.join(QStringLiteral(", "))));
    }
    m_period.noteMatch(placement.topCueIndex == -1 ? 0.0 : placement.lead, true, m_minMatchConfidence);

    // Another song is taken only on its words sung: the next song of the plan on its first
    // line heard, any other on two of its lines in a row.
    const int live = m_engine ? m_live->cueIndex() : -1;
    SlideHint nextHint;
    QString nextWhy;
    const bool nextConfirmed = placement.verdict == SongPlacement::confirm && placement.cueIndex == next;
    const bool nextHeard = next >= 0 && next != live
                           && songChangeHeard(next, next, line, now, nextHint, nextWhy,
                                              nextConfirmed, placement.topCueIndex == next);
    // The lines of any other song are weighed as they come, for its confirmation.
    SlideHint topHint;
    QString topWhy;
    const int top = placement.topCueIndex;
    const bool topHeard = top != -1 && top != live && top != next
                          && songChangeHeard(top, next, line, now, topHint, topWhy);
    if (nextHeard && (placement.verdict != SongPlacement::confirm || placement.cueIndex == next)) {
        writeDetectionLog(QStringLiteral("song-id: the next song heard — %1 (heard: %2)")
                                  .arg(nextWhy.isEmpty() ? QStringLiteral("an unconstrained line")
                                                         : nextWhy,
                                       line));
        m_onlineNoMatchCount = 0;
        const double lead = placement.topCueIndex == next ? placement.lead : 1.0;
        return takeSong(next, lead, nextHint, line, true);
    }
    if (placement.verdict == SongPlacement::none && m_lockedSongCue < 0) {
        ++m_onlineNoMatchCount;
        maybeIdentifyOnline();
    } else {
        m_onlineNoMatchCount = 0;
    }
    if (placement.verdict == SongPlacement::hold) {
        m_lockedSongAt = now;
        setSongMode(true);
        Q_EMIT decision(QStringLiteral("songHeld"), m_lockedSongCue, -1, -1, placement.lead);
        return false;
    }
    if (placement.verdict == SongPlacement::confirm) {
        const int cue = placement.cueIndex;
        // The next song heard would have been taken above; a plan song confirmed through its
        // library copy was weighed on the copy's lines.
        const bool heard = cue == live || (cue != next && topHeard);
        if (!heard) {
            writeDetectionLog(QStringLiteral("song-id: %1 not taken — %2 (heard: %3)")
                                      .arg(cue)
                                      .arg(cue == next ? nextWhy : topWhy, line));
            return false;
        }
        return takeSong(cue, placement.lead, cue == top ? topHint : SlideHint{}, line, true);
    }

    const int cueCount = m_engine ? int(m_engine->runningOrder().cues().size()) : 0;
    if (m_lockedSongCue >= 0 && m_lockedSongCue < cueCount
        && m_lyricScorer.settings().minScore > placement.topScore) {
        const SlideMatch m = m_wordIndex.bestCandidate(line, m_lockedSongCue);
        if (m.isMatch()
            && isHeardSongLine(line, m.slideIndex, m.score, m_engine->runningOrder().cues().at(m_lockedSongCue))) {
            m_lockedSongAt = now;
            Q_EMIT decision(QStringLiteral("lineHeld"), m_lockedSongCue, -1, m.slideIndex, m.score);
            return false;
        }
    }
    if (m_lockedSongCue >= 0 && m_lockedSongAt.isValid()
        && m_lockedSongAt.secsTo(now) > releaseAfterSeconds) {
        writeDetectionLog(QStringLiteral("song-id: lock released after %1s without the song")
                                  .arg(releaseAfterSeconds));
        Q_EMIT decision(QStringLiteral("released"), m_lockedSongCue, -1, -1, 0);
        m_lockedSongCue = -1;
        setSongMode(false);
    }
    return false;
}

bool DetectionController::takeSong(int cueIndex, double confidence, SlideHint hint, const QString &line,
                                   bool offerFromLibrary)
{
    if (!m_engine)
        return false;
    const QDateTime t = now();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const QList<LibraryEntry> &library = m_engine->songLibrary().songs();
    const int liveCue = m_live->cueIndex();
    const QString liveId = liveCue >= 0 && liveCue < cues.size() ? cues.at(liveCue).id : QString();

    MatchEvidence evidence{0, true, confidenceToVoteRatio(m_minMatchConfidence), m_minMatchConfidence};
    if (m_period.matchValid)
        evidence = {m_period.matchScore, m_period.matchIsLead, m_period.matchRatio, m_period.matchThreshold};
    PendingSuggestion suggestion;
    suggestion.detail = trc(QT_TRANSLATE_NOOP("DetectionController", "Song · %1"))
                                .arg(certaintyWord(matchCertainty(evidence)));

    QString title, cueId, libraryId;
    bool alreadyLive = false;
    const int libraryPosition = -2 - cueIndex;
    if (cueIndex <= -2 && libraryPosition < library.size()) {
        title = library.at(libraryPosition).title;
        libraryId = library.at(libraryPosition).id;
        suggestion.songId = libraryId;
        alreadyLive = liveId == libraryId;
    } else if (cueIndex >= 0 && cueIndex < cues.size()) {
        title = cues.at(cueIndex).title;
        cueId = cues.at(cueIndex).id;
        suggestion.cueId = cueId;
        alreadyLive = cueIndex == liveCue;
    }
    suggestion.text = title;
    const QString key = libraryId.isEmpty() ? cueId : libraryId;

    if (!alreadyLive) {
        // Lyrics heard of a song the plan does not hold may be a line of another song: the
        // operator decides before it reaches the screens.
        const bool offerOnly = offerFromLibrary && !libraryId.isEmpty() && m_followMode == follow::follow;
        if (offerOnly)
            offer(suggestion);
        if (offerOnly || !gateMove(follow::takeSongOrOtherCue, suggestion)) {
            if (m_followMode != follow::hold && !key.isEmpty())
                m_lessonRecorder->noteSuggested(key);
            return true;
        }
        if (!key.isEmpty() && m_autoMoveUndo->isBlocked(key)) {
            writeDetectionLog(QStringLiteral("song-id: %1 confirmed but the operator refused it — not taken")
                                      .arg(title));
            return true;
        }
    }
    if (cueIndex <= -2 && libraryPosition < library.size()) {
        m_engine->addSongToService(libraryPosition);
        cueIndex = -1;
        const QList<Cue> &now = m_engine->runningOrder().cues();
        for (int i = 0; i < now.size(); ++i)
            if (now.at(i).id == libraryId) {
                cueIndex = i;
                break;
            }
        if (cueIndex < 0)
            return false;
        writeDetectionLog(QStringLiteral("song-id: added '%1' from the library").arg(now.at(cueIndex).title));
    } else if (cueIndex < 0 || cueIndex >= cues.size()) {
        return false;
    }

    const Cue cue = m_engine->runningOrder().cues().at(cueIndex); // a copy: the move below changes the engine
    m_lockedSongCue = cueIndex;
    m_linesOffSong = 0;
    m_lockedSongId = cue.id;
    m_lockedSongAt = t;
    setSongMode(true);
    Q_EMIT decision(QStringLiteral("locked"), cueIndex, -1, -1, confidence);
    if (cueIndex == m_live->cueIndex())
        return false;

    const int slide = startingSlide(cue, cueIndex, hint);
    Q_EMIT decision(QStringLiteral("songConfirm"), cueIndex, -1, slide, confidence);
    m_autoMoveUndo->record(cue.id, cue.title, true, m_engine);
    m_lessonRecorder->noteAutoMove(cue.id);
    // Taken once what was up had ended (not while another song was still sung): the singing
    // from here on is its own.
    m_takenAfterEndId = liveSongEnded() ? cue.id : QString();
    moveLive(cueIndex, slide);
    // The starting slide's lines heard before the take were sung while it was due: they count
    // towards its end.
    m_linesOnLiveCue = cueIndex;
    m_linesOnLiveSlideIndex = slide;
    m_linesOnLiveSlide.clear();
    if (const QList<Slide> slides = LiveModel::slidesForCue(cue); slide < slides.size())
        for (const QString &heard : m_songLinesForOnlineId.mid(std::max<qsizetype>(0, m_songLinesForOnlineId.size() - 4)))
            if (heldLineCount(heard, slides.at(slide)) >= 1)
                m_linesOnLiveSlide.append(heard);
    Q_EMIT autoMoved(trc(QT_TRANSLATE_NOOP("DetectionController", "Matched %1 • %2%"))
                             .arg(cue.title)
                             .arg(std::lround(confidence * 100)));
    m_songStartCue = cueIndex;
    m_songStartSlide = slide;
    // Taken on its lines: the room is singing it.
    m_liveOrderCueId = cue.id;
    m_liveOrder = ChangeEvidence();
    m_liveSongBegun = true;
    Q_EMIT confidenceChanged(confidence);
    Q_EMIT jumped(cueIndex, slide, confidence);
    writeDetectionLog(QStringLiteral("song-id: took '%1' live at slide %2 (heard: %3)")
                              .arg(cue.title)
                              .arg(slide)
                              .arg(line));
    return true;
}

int DetectionController::startingSlide(const Cue &cue, int cueIndex, SlideHint hint) const
{
    const QList<Slide> slides = LiveModel::slidesForCue(cue);
    if (hint.set && hint.slide >= 0 && hint.slide < slides.size())
        return hint.slide;
    if (!hint.set) {
        // Not a line whose path through the grammar fits its audio worse than the free
        // model's line of it: speech heard as music, the grammar's words made up over it.
        QStringList recent;
        for (qsizetype i = std::max<qsizetype>(0, m_songLinesForOnlineId.size() - 4);
             i < m_songLinesForOnlineId.size(); ++i) {
            const LineTiming timing = m_songLineTimings.value(i);
            if (!(timing.constrained && grammarFit(timing) < 0))
                recent.append(m_songLinesForOnlineId.at(i));
        }
        const QString text = recent.join(QLatin1Char(' '));
        const SlideMatch m = m_wordIndex.bestCandidate(text, cueIndex);
        // One line heard tells it: common words gathered from several lines do not.
        if (m.isMatch() && m.slideIndex < slides.size()
            && std::any_of(recent.cbegin(), recent.cend(), [&](const QString &heard) {
                   return tellsLine(matchTokens(heard), slides.at(m.slideIndex).lines);
               }))
            return m.slideIndex;
    }
    // The words do not tell the verse: the room starts where the plan does.
    for (int i = 0; i < slides.size(); ++i)
        if (slides.at(i).kind == SlideKind::text && !slides.at(i).lines.isEmpty())
            return i;
    return 0;
}

void DetectionController::maybeIdentifyOnline()
{
    if (m_onlineNoMatchCount <= 5 || m_onlineIdAttempted)
        return;
    if (!QSettings().value(QStringLiteral("detection/onlineSongID"), true).toBool()
        || !m_onlineIdentifier->isAvailable())
        return;
    const QString text = m_songLinesForOnlineId.join(QLatin1Char(' '));
    if (text.size() < 30)
        return;
    m_onlineIdAttempted = true;
    m_onlineNoMatchCount = 0;
    QPointer<DetectionController> self(this);
    m_onlineIdentifier->identify(text, [self](const SongIdentification &result) {
        if (self)
            self->identifyOnline(result);
    });
}

void DetectionController::identifyOnline(const SongIdentification &result)
{
    m_onlineIdAttempted = false;
    if (result.title.isEmpty() || result.confidence < 0.55)
        return;
    const QString folded = foldSongTitle(result.title);
    const QDateTime t = now();
    if (folded == m_lastOnlineTitle && m_lastOnlineAt.isValid() && m_lastOnlineAt.secsTo(t) < 600)
        return;
    m_lastOnlineTitle = folded;
    m_lastOnlineAt = t;
    writeDetectionLog(QStringLiteral("online-id: heard '%1' (%2, %3%)")
                              .arg(result.title, result.artist)
                              .arg(int(result.confidence * 100)));
    if (m_followMode == follow::hold) {
        writeDetectionLog(QStringLiteral("online-id: held (HOLD) -- not added, not offered"));
        return;
    }
    if (m_engine) {
        const QList<LibraryEntry> &library = m_engine->songLibrary().songs();
        for (int i = 0; i < library.size(); ++i) {
            const LibraryEntry &entry = library.at(i);
            if (entry.kind != CueKind::song || foldSongTitle(entry.title) != folded)
                continue;
            const QString title = entry.title;
            const QString id = entry.id;
            bool planned = false;
            for (const Cue &cue : m_engine->runningOrder().cues())
                planned |= cue.id == id;
            if (!planned)
                m_engine->addSongToService(i);
            Q_EMIT songHeardOnline(title, QString());
            return;
        }
    }
    const QString name = result.artist.isEmpty() ? result.title : result.title + QLatin1Char(' ') + result.artist;
    Q_EMIT songHeardOnline(result.title, songSelectSearchUrl(name));
}

void DetectionController::loadSongBank()
{
    if (!QSettings().value(QStringLiteral("detection/acousticId"), true).toBool())
        return;
    if (!m_songRecognizer) {
        m_songRecognizer = new SongRecognizer(this);
        m_songRecognizer->setClock(*m_clock);
        connect(m_songRecognizer, &SongRecognizer::identified, this,
                [this](const QString &title, const QString &) { onAcousticMatch(title); });
        connect(m_songRecognizer, &SongRecognizer::offset, this, &DetectionController::onAcousticTiming);
        connect(m_songRecognizer, &SongRecognizer::attempted, this,
                [](const IdentifyTrace &trace) { writeAcousticDiagnostics(trace); });
        connect(m_songRecognizer, &SongRecognizer::lost, this, &DetectionController::onAcousticLost);
        connect(m_songRecognizer, &SongRecognizer::bankLoaded, this,
                &DetectionController::startSongRecognizer);
    }
    wireAudioToRecognizer();
    m_songRecognizer->loadBankInBackground();
}

void DetectionController::startSongRecognizer()
{
    if (!m_listening || !m_songRecognizer)
        return;
    if (m_songRecognizer->bankSize() > 0) {
        m_recognizerFeed.store(m_songRecognizer);
        m_songRecognizer->startPolling();
        writeDetectionLog(QStringLiteral("acoustic: song bank loaded (%1 songs)").arg(m_songRecognizer->bankSize()));
    } else {
        m_recognizerFeed.store(nullptr);
        writeDetectionLog(QStringLiteral("acoustic: off — the Song Bank is empty"));
    }
}

void DetectionController::songBankChanged()
{
    if (!m_listening)
        return;
    if (m_songRecognizer)
        m_songRecognizer->stopPolling();
    loadSongBank();
}

void DetectionController::onAcousticMatch(const QString &title)
{
    if (!m_engine)
        return;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int cueIndex = findByTitle(cues, title);
    if (cueIndex < 0) {
        writeDetectionLog(QStringLiteral("acoustic: heard '%1', not in the running order").arg(title));
        return;
    }
    const Cue cue = cues.at(cueIndex);
    const bool live = cueIndex == m_live->cueIndex();
    if (!live && m_autoMoveUndo->isBlocked(cue.id)) {
        writeDetectionLog(QStringLiteral("acoustic: %1 matched but the operator refused it — not taken").arg(cue.title));
        return;
    }
    m_acousticLockCue = cueIndex;
    m_acousticLockSlide = -1;
    writeDetectionLog(QStringLiteral("acoustic: '%1' -> cue %2").arg(title, cue.title));
    Q_EMIT songIdentified(title, cueIndex);
    if (live)
        return;
    PendingSuggestion suggestion;
    suggestion.text = cue.title;
    suggestion.detail = trc(QT_TRANSLATE_NOOP("DetectionController", "Song Bank"));
    suggestion.cueId = cue.id;
    if (!gateMove(follow::takeSongOrOtherCue, suggestion))
        return;
    m_autoMoveUndo->record(cue.id, cue.title, true, m_engine);
    m_lessonRecorder->noteAutoMove(cue.id);
    moveLive(cueIndex, 0);
    Q_EMIT jumped(cueIndex, 0, 1.0);
    Q_EMIT autoMoved(trc(QT_TRANSLATE_NOOP("DetectionController", "On screen: %1")).arg(cue.title));
}

void DetectionController::onAcousticTiming(const QString &, double seconds)
{
    if (m_acousticLockCue < 0 || !m_engine)
        return;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (m_acousticLockCue >= cues.size()) {
        m_acousticLockCue = -1;
        m_acousticLockSlide = -1;
        return;
    }
    const Cue cue = cues.at(m_acousticLockCue);
    const LearnedTimings timings = loadLearnedTimings(learnedTimingSongKey(cue));
    if (timings.starts.isEmpty() || m_acousticLockCue != m_live->cueIndex())
        return;
    const int slide = slideAtTime(timings, seconds);
    if (slide < 0 || slide == m_acousticLockSlide || slide >= LiveModel::slidesForCue(cue).size()
        || !mayMove(follow::slideOfLiveCue))
        return;
    m_acousticLockSlide = slide;
    moveLive(m_acousticLockCue, slide);
    Q_EMIT jumped(m_acousticLockCue, slide, 1.0);
    writeDetectionLog(QStringLiteral("acoustic-timing: %1 -> slide %2 @ %3s")
                              .arg(cue.title)
                              .arg(slide)
                              .arg(seconds, 0, 'f', 1));
}

void DetectionController::onAcousticLost()
{
    if (m_acousticLockCue >= 0)
        writeDetectionLog(QStringLiteral("acoustic: lock released"));
    m_acousticLockCue = -1;
    m_acousticLockSlide = -1;
    Q_EMIT songLost();
}

void DetectionController::releaseLocksForCue(const QString &cueId)
{
    if (cueId.isEmpty() || !m_engine)
        return;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    auto cueAt = [&](int index) -> const Cue * {
        return index >= 0 && index < cues.size() ? &cues.at(index) : nullptr;
    };
    if (const Cue *c = cueAt(m_lockedSongCue); (c && c->id == cueId) || (m_lockedSongCue >= 0 && m_lockedSongId == cueId)) {
        writeDetectionLog(QStringLiteral("song-id: lock on %1 released — the operator took it back")
                                  .arg(c ? c->title : cueId));
        m_lockedSongCue = -1;
        m_lockedSongAt = QDateTime();
        setSongMode(false);
    }
    if (const Cue *c = cueAt(m_acousticLockCue); c && c->id == cueId) {
        writeDetectionLog(QStringLiteral("acoustic: lock on %1 released — the operator took it back").arg(c->title));
        m_acousticLockCue = -1;
        m_acousticLockSlide = -1;
    }
    if (const Cue *c = cueAt(m_songStartCue); c && c->id == cueId) {
        m_songStartCue = -1;
        m_songStartSlide = -1;
    }
    if (m_lastBuiltScriptureCue && m_lastBuiltScriptureCue->cueId == cueId)
        m_lastBuiltScriptureCue.reset();
}

} // namespace qiv
