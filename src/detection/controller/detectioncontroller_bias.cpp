// What the recogniser listens for: the library, the translation and the live song.
#include "bible/bibleservice.h"
#include "bible/verbatimverseindex.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/scripturecuelookup.h"
#include "engine/revozoruvengine.h"
#include "speech/audiosceneclassifier.h"
#include "speech/transcriber.h"

namespace qiv {

namespace {

// How long after the last line read of the verse on Program the reading counts as going on:
// the recogniser's lines of one verse follow each other within a pause or two.
constexpr qint64 kReadingJustHeardMs = 8000;

QStringList songLines(const Cue &cue)
{
    QStringList lines;
    for (const Slide &slide : cue.slides)
        lines += slide.lines;
    return lines;
}

} // namespace

void DetectionController::updateSpeechBias()
{
    assertGuiThread();
    if (!m_transcriber || !m_engine)
        return;
    const QList<Cue> cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    m_speechBiasLiveCue = live >= 0 && live < cues.size() ? cues.at(live).id : QString();
    SpeechBias bias;
    // Speech heard while a song is live (a welcome, a prayer, the sermon over a song left up)
    // goes to the mixed model; singing, or nothing settled yet, to the song's grammar.
    const bool sung = m_heardScene != AudioScene::churchSpeech;
    const bool liveValid = live >= 0 && live < cues.size();
    const int next = sung ? nextSongInPlan() : -1;
    if (sung && (liveValid || next >= 0)) {
        // With a verse, a notice or nothing up, the room's singing is the next song starting.
        const bool songLive = liveValid && cues.at(live).kind == CueKind::song;
        if (songLive)
            bias.liveSongLines = songLines(cues.at(live));
        else if (next >= 0)
            bias.liveSongLines = songLines(cues.at(next));
        if (next >= 0 && songLive && next != live)
            bias.nextSongLines = songLines(cues.at(next));
        // With no song up, the room may begin any song of the plan not sung yet (the next one
        // skipped, or missed): held to the next one's words alone, the grammar gives them
        // whatever is sung.
        if (!songLive && next >= 0)
            for (int i = 0; i < cues.size(); ++i)
                if (i != next && cues.at(i).kind == CueKind::song
                    && !m_songsSung.contains(cues.at(i).id))
                    bias.nextSongLines += songLines(cues.at(i));
    }
    size_t lyrics = 0;
    for (const LibraryEntry &song : m_engine->songLibrary().songs()) {
        for (const SongSection &section : song.sections) {
            bias.domainText += section.lines;
            for (const QString &line : section.lines)
                lyrics = lyrics * 31 + qHash(line);
        }
    }
    for (const Cue &cue : cues) {
        if (cue.kind != CueKind::song)
            continue;
        for (const Slide &slide : cue.slides) {
            bias.domainText += slide.lines;
            for (const QString &line : slide.lines)
                lyrics = lyrics * 31 + qHash(line);
        }
    }
    BibleService &b = bible();
    const QString translation = b.onlineIds.contains(b.currentTranslation) ? QString()
                                                                           : b.currentTranslation;
    bias.domainKey = QStringLiteral("%1/%2").arg(translation).arg(lyrics);
    const QString key = bias.domainKey + QLatin1Char('/')
            + QString::number(qHashRange(bias.liveSongLines.cbegin(), bias.liveSongLines.cend()))
            + QLatin1Char('/')
            + QString::number(qHashRange(bias.nextSongLines.cbegin(), bias.nextSongLines.cend()));
    if (key == m_speechBiasKey)
        return;
    m_speechBiasKey = key;
    // Only a back-end that builds a new domain model asks for the verses.
    if (!translation.isEmpty()) {
        bias.moreDomainText = [library = BibleService(b), translation] {
            QStringList text;
            for (const Verse &verse : library.allVerses(translation))
                text.append(verse.text);
            return text;
        };
    }
    m_transcriber->setBias(bias);
}

void DetectionController::onHeardSceneChanged(AudioScene scene)
{
    assertGuiThread();
    m_musicTurnHeld = false;
    if (scene == m_heardScene)
        return;
    // A slow reader in a reverberant hall sounds now and then as steady as singing; while the
    // verse on Program is being read word for word, the words say the room still speaks.
    if (scene == AudioScene::worshipMusic && m_heardScene == AudioScene::churchSpeech
        && m_readingHeardAt.isValid() && m_readingHeardAt.msecsTo(now()) <= kReadingJustHeardMs) {
        m_musicTurnHeld = true;
        writeDetectionLog(QStringLiteral("scene: music heard while the reading on Program is "
                                         "followed; held until a line is not the reading"));
        return;
    }
    if (scene == AudioScene::worshipMusic && m_heardScene == AudioScene::churchSpeech)
        m_musicAfterSpeechAt = now();
    // The live song's lines in its order are counted afresh in each stretch of music or speech:
    // a reading heard as music ends with it.
    if (!m_liveSongBegun)
        m_liveOrder = ChangeEvidence();
    m_heardScene = scene;
    noteMusicWhileLive();
    if (m_listening)
        updateSpeechBias();
}

void DetectionController::hearReadingInFreeLine(const QString &line, const LineTiming &timing)
{
    if (!m_listening || m_heardScene == AudioScene::idle)
        return;
    if (!m_musicTurnHeld && m_heardScene != AudioScene::worshipMusic)
        return;
    const bool readsProgram = lineReadsVerseOnProgram(line);
    // Voices reading together are heard as music too: a verse of the chapter just announced,
    // read while a song is up, begins its reading.
    const std::optional<int> announced
            = readsProgram || m_musicTurnHeld ? std::nullopt : verseOfAnnouncedChapterRead(line);
    if (!readsProgram && !announced) {
        noteReadingLine(line);
        return;
    }
    if (!m_musicTurnHeld) {
        // Heard as music, the room reads on: the song's grammar gave song words over it.
        writeDetectionLog(
                announced ? QStringLiteral("scene: the free model heard %1 %2:%3 read, its chapter "
                                           "just announced, under the song's grammar; held until "
                                           "a line is not the reading")
                                    .arg(m_announcedChapter.book)
                                    .arg(m_announcedChapter.chapter)
                                    .arg(*announced)
                          : QStringLiteral("scene: the free model heard the reading on Program "
                                           "under the song's grammar; held until a line is not "
                                           "the reading"));
        m_musicTurnHeld = true;
        m_heardScene = AudioScene::churchSpeech;
        updateSpeechBias();
    }
    m_readingHeardAt = now();
    if (announced)
        beginAnnouncedReading(line);
    ingestFrom(line, Channel::speech, timing);
}

bool DetectionController::lineReadsVerseOnProgram(const QString &line)
{
    const std::optional<scripturelookup::SlideVerse> shown = verseOnProgram();
    // Verse 0 holds nothing: all the runs of the verse count.
    return shown
           && (runsOnlyIn(line, shown->book, shown->chapter, shown->verse, 0) > 0
               || runsOnlyIn(line, shown->book, shown->chapter, shown->verse + 1, 0) > 0);
}

std::optional<int> DetectionController::verseOfAnnouncedChapterRead(const QString &line)
{
    const QString &book = m_announcedChapter.book;
    const int chapter = m_announcedChapter.chapter;
    // Only by a song's slide: a reading just before or after the singing.
    const Cue *live = m_live->liveCue();
    if (!chapterAnnounced(book, chapter) || !live || live->kind != CueKind::song)
        return std::nullopt;
    int best = 0, bestRuns = 0;
    bool tied = false;
    for (int verse = 1, last = bible().verseCount(book, chapter); verse <= last; ++verse) {
        const int runs = runsOnlyIn(line, book, chapter, verse, 0);
        if (runs > bestRuns) {
            best = verse;
            bestRuns = runs;
            tied = false;
        } else if (runs > 0 && runs == bestRuns) {
            tied = true;
        }
    }
    constexpr int kFewestRuns = 2;
    if (bestRuns < kFewestRuns || tied)
        return std::nullopt;
    return best;
}

void DetectionController::noteReadingLine(const QString &line, bool constrained)
{
    const bool reading = !constrained && lineReadsVerseOnProgram(line);
    if (reading)
        m_readingHeardAt = now();
    if (!m_musicTurnHeld || reading)
        return;
    // A word or two between the reader's lines says nothing either way.
    constexpr qsizetype kFewestWords = 4;
    const bool justRead = m_readingHeardAt.msecsTo(now()) <= kReadingJustHeardMs;
    if ((constrained || VerbatimVerseIndex::words(line).size() < kFewestWords) && justRead)
        return;
    m_musicTurnHeld = false;
    writeDetectionLog(QStringLiteral("scene: a line that is not the reading; the turn to music "
                                     "stands"));
    if (m_heardScene == AudioScene::churchSpeech)
        m_musicAfterSpeechAt = now();
    m_heardScene = AudioScene::worshipMusic;
    noteMusicWhileLive();
    if (m_listening)
        updateSpeechBias();
}

} // namespace qiv
