#pragma once

// Made-up lyrics for the detection benchmarks: a vocabulary of 3,000 words of two or three
// syllables and lines in which common words come up far more often than rare ones.

#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "model/libraryentry.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <memory>
#include <random>
#include <vector>

namespace qiv::bench {

inline QStringList vocabulary()
{
    static const char *const syllables[]
            = {"ba",  "lo", "ri", "sen", "ta", "mor", "hal", "vi", "de",  "gra", "shi", "nu",
               "kel", "fa", "ro", "ti",  "an", "pe",  "lu",  "mi", "zor", "ca",  "wen", "dy"};
    std::mt19937 random(7);
    QSet<QString> seen;
    QStringList words;
    while (words.size() < 3000) {
        QString w;
        const int parts = 2 + int(random() % 2);
        for (int i = 0; i < parts; ++i)
            w += QLatin1String(syllables[random() % 24]);
        if (!seen.contains(w)) {
            seen.insert(w);
            words.append(w);
        }
    }
    return words;
}

inline QString line(std::mt19937 &random, const QStringList &words, int length)
{
    static std::discrete_distribution<int> pick = [&] {
        std::vector<double> weights(size_t(words.size()));
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] = 1.0 / double(i + 10);
        return std::discrete_distribution<int>(weights.begin(), weights.end());
    }();
    QStringList out;
    for (int i = 0; i < length; ++i)
        out.append(words.at(pick(random)));
    return out.join(QLatin1Char(' '));
}

// A library song of six sections ("Verse n", the second a "Chorus") of seven-word lines.
inline LibraryEntry librarySong(std::mt19937 &random, const QStringList &words, int n,
                                int linesPerSection)
{
    LibraryEntry entry;
    entry.title = QStringLiteral("Song %1").arg(n);
    for (int s = 0; s < 6; ++s) {
        SongSection section;
        section.label = s == 1 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(s + 1);
        for (int l = 0; l < linesPerSection; ++l)
            section.lines.append(line(random, words, 7));
        entry.sections.append(section);
    }
    return entry;
}

// A song cue of two-line slides; with `labelled`, every fourth from the second is a chorus.
inline Cue planSong(std::mt19937 &random, const QStringList &words, int n, int slides,
                    bool labelled)
{
    Cue cue;
    cue.title = QStringLiteral("Plan song %1").arg(n);
    cue.kind = CueKind::song;
    for (int s = 0; s < slides; ++s)
        cue.slides.append(Slide::fromLines({line(random, words, 7), line(random, words, 7)},
                                           labelled && s % 4 == 1 ? QStringLiteral("Chorus")
                                                                  : QString()));
    return cue;
}

// A temporary home on a memory file system (the setup writes thousands of songs) and an
// engine with a made-up library and plan: song cues, then notices of one-line slides.
struct MadeUpShow
{
    struct Size
    {
        int librarySongs;
        int linesPerSection;
        int planSongs;
        int slidesPerSong;
        bool labelled;
        int notices;
        int noticeSlides;
    };

    explicit MadeUpShow(const Size &size)
        : dir(QStringLiteral("/dev/shm/qiv-bench-XXXXXX"))
        , random(11)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
        engine = std::make_unique<RevozoruvEngine>(dir.path() + QStringLiteral("/qiv.db"), nullptr);
        words = vocabulary();
        engine->songLibrary().setBatchOpen(true);
        for (int i = 0; i < size.librarySongs; ++i)
            engine->songLibrary().add(librarySong(random, words, i, size.linesPerSection));
        engine->songLibrary().setBatchOpen(false);
        engine->songLibrary().setChangePending(false);
        for (int i = 0; i < size.planSongs; ++i)
            engine->runningOrder().append(
                    planSong(random, words, i, size.slidesPerSong, size.labelled));
        for (int i = 0; i < size.notices; ++i) {
            Cue cue;
            cue.title = QStringLiteral("Notice %1").arg(i);
            cue.kind = CueKind::custom;
            for (int s = 0; s < size.noticeSlides; ++s)
                cue.slides.append(Slide::fromLines({line(random, words, 9)}, QString()));
            engine->runningOrder().append(cue);
        }
    }

    QTemporaryDir dir;
    std::mt19937 random;
    QStringList words;
    std::unique_ptr<RevozoruvEngine> engine;
};

} // namespace qiv::bench
