// Moves through a passage by words: relative moves from the last verse reference ("skip two
// verses", "the next chapter") and, with spoken verse navigation on, slide steps within the
// live scripture cue ("read on"). Neither acts twice on the same words.

#include "bible/bibleservice.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "engine/revozoruvengine.h"
#include "model/biblefeatures.h"
#include "scripture/relativereference.h"
#include "scripture/versestep.h"

#include <QSettings>

#include <cstdlib>
#include <limits>

namespace qiv {

namespace {

namespace rel = RelativeScriptureReference;

bool spokenVerseNavOn()
{
    return QSettings().value(QStringLiteral("detection/spokenVerseNav"), false).toBool();
}

QString moveTag(const rel::Move &move)
{
    return QStringLiteral("%1:%2")
            .arg(move.unit == rel::Unit::Chapter ? QStringLiteral("chapters")
                                                 : QStringLiteral("verses"))
            .arg(move.delta);
}

} // namespace

QString DetectionController::positionKey() const
{
    QString live = QStringLiteral("-");
    if (m_engine) {
        const int cue = m_live->cueIndex();
        if (cue >= 0 && cue < m_engine->runningOrder().cues().size())
            live = QStringLiteral("%1#%2")
                           .arg(m_engine->runningOrder().cues().at(cue).id)
                           .arg(m_live->slideIndex());
    }
    return QStringLiteral("%1|%2 %3:%4")
            .arg(live, m_lastVerseReference.book)
            .arg(m_lastVerseReference.chapter)
            .arg(m_lastVerseReference.verse);
}

QList<int> DetectionController::admitSpokenMoves(const QList<HeardPhrase> &phrases, int lineWords)
{
    const QList<TimedPhraseGroup> groups = timeHeardPhrases(phrases, lineWords, m_lineTiming);
    return newHeardPhrases(m_spokenMoveGuard, groups, positionKey(), now());
}

bool DetectionController::readSpokenVerseNav(const QString &line)
{
    if (!bibleFeaturesShown() || !spokenVerseNavOn() || !m_engine)
        return false;
    const int cue = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (cue < 0 || cue >= cues.size() || cues.at(cue).kind != CueKind::scripture)
        return false;
    const VerseStep step = classifyVerseStep(line);
    if (step == VerseStep::None)
        return false;
    const int target = m_live->slideIndex() + (step == VerseStep::Next ? 1 : -1);
    return target >= 0 && target < cues.at(cue).slides.size();
}

void DetectionController::spokenVerseNav(const QString &line)
{
    assertGuiThread();
    if (!bibleFeaturesShown() || !spokenVerseNavOn() || !m_engine)
        return;
    if (!mayMove(follow::stepVerses))
        return;
    const int cue = m_live->cueIndex();
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    if (cue < 0 || cue >= cues.size() || cues.at(cue).kind != CueKind::scripture)
        return;
    const VerseStep step = classifyVerseStep(line);
    if (step == VerseStep::None)
        return;
    const int direction = step == VerseStep::Next ? 1 : -1;
    const int slides = int(cues.at(cue).slides.size());
    const int first = m_live->slideIndex() + direction;
    if (first < 0 || first >= slides) {
        writeDetectionLog(QStringLiteral("verse-nav: at the end of the passage — not moving"));
        return;
    }
    const QList<VerseStepOccurrence> occurrences = verseStepOccurrences(line);
    QList<HeardPhrase> phrases;
    const QString tag = step == VerseStep::Next ? QStringLiteral("nav:next")
                                                : QStringLiteral("nav:previous");
    for (const VerseStepOccurrence &o : occurrences)
        phrases.append({tag, o.firstWord, o.endWord});
    const QList<int> admitted
            = admitSpokenMoves(phrases, occurrences.isEmpty() ? 0 : occurrences.first().wordCount);
    if (admitted.isEmpty()) {
        writeDetectionLog(
                QStringLiteral(
                        "verse-nav: \"%1\" — the same words heard again (same audio), nothing moved")
                        .arg(line));
        return;
    }
    int target = first;
    for (qsizetype i = 1; i < admitted.size(); ++i) {
        const int next = target + direction;
        if (next < 0 || next >= slides)
            break;
        target = next;
    }
    const int steps = std::abs(target - first) + 1;
    writeDetectionLog(QStringLiteral("verse-nav: %1%2 from \"%3\"")
                              .arg(step == VerseStep::Next ? QStringLiteral("next")
                                                           : QStringLiteral("previous"),
                                   steps > 1 ? QStringLiteral(" x%1").arg(steps) : QString(),
                                   line));
    moveLive(cue, target);
    m_spokenMoveGuard.positionAfterMove = positionKey();
}

bool DetectionController::tryRelative(const QString &line)
{
    assertGuiThread();
    if (m_lastVerseReference.book.isEmpty() || readSpokenVerseNav(line))
        return false;
    const QList<rel::Occurrence> occurrences = rel::parse(line);
    if (occurrences.isEmpty())
        return false;
    followBibleTranslation();
    const VersePosition from = m_lastVerseReference;
    const rel::VerseExists exists = [this](const QString &book, int chapter, int verse) {
        BibleService &b = bible();
        return !b.verseTextIn(b.currentTranslation, book, chapter, verse).isEmpty();
    };
    if (occurrences.size() == 1
        && !rel::apply(occurrences.first().move, from.book, from.chapter, from.verse, exists))
        return false;

    QList<HeardPhrase> phrases;
    for (const rel::Occurrence &o : occurrences)
        phrases.append({moveTag(o.move), o.firstWord, o.endWord});
    const QList<int> admitted = admitSpokenMoves(phrases, occurrences.first().wordCount);
    if (admitted.isEmpty()) {
        writeDetectionLog(
                QStringLiteral("bible: relative — \"%1\" heard again (same audio), nothing moved")
                        .arg(line));
        return true;
    }
    bool versesOnly = true;
    qint64 sum = 0;
    for (int index : admitted) {
        const rel::Move &move = occurrences.at(index).move;
        versesOnly = versesOnly && move.unit == rel::Unit::Verse;
        sum += move.delta;
    }
    rel::Move move = occurrences.at(admitted.last()).move;
    if (versesOnly) {
        if (sum == 0 || sum < std::numeric_limits<int>::min()
            || sum > std::numeric_limits<int>::max())
            return false;
        move = rel::Move{rel::Unit::Verse, int(sum)};
    }
    const std::optional<BibleReference> target
            = rel::apply(move, from.book, from.chapter, from.verse, exists);
    if (!target)
        return false;
    writeReferenceDiagnostics(line, target->toString(),
                              QStringLiteral("relative to %1 %2:%3")
                                      .arg(from.book)
                                      .arg(from.chapter)
                                      .arg(from.verse));
    const bool handled = takeScripture(line, *target, std::nullopt, false);
    m_spokenMoveGuard.positionAfterMove = positionKey();
    return handled;
}

} // namespace qiv
