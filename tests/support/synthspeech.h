#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv::test {

// Speech made at test time with festival's text2wave: raw s16le mono at `rate`, followed by
// `trailingSilence` seconds of silence; empty when festival is missing or fails. `voice` is a
// festival voice command ("voice_kal_diphone", "voice_cmu_us_slt_arctic_hts").
QByteArray festivalSpeech(const QString &text, int rate = 16000,
                          const QString &voice = QStringLiteral("voice_kal_diphone"),
                          double trailingSilence = 1.0);

// The lines sung by festival's singing mode to a plain tune in G (a beat a word, the last word
// of a line held, a rest after it) over a steady G major chord at `chordLevel` (0 for none) that
// rests with the voice: raw s16le mono at `rate`, empty when festival is missing or fails.
// `bpm` is the tune's beats a minute.
QByteArray festivalSinging(const QStringList &lines, int rate = 16000, double chordLevel = 0.1,
                           int bpm = 100);

// One line sung by festival's singing voice at `bpm` over a piano playing the tune, each note
// struck and dying away, a G struck in the bass at each bar. Raw s16le mono at `rate`, ending
// with a second of silence; empty when festival is missing or fails.
QByteArray festivalSingingOverPiano(const QString &line, int rate, int bpm);

// A room singing one line in unison: festival's singing voice several times over, each copy
// a few cents off in pitch (one an octave up) and a few tens of milliseconds late, over an
// organ that plays the same tune with a held bass note. Raw s16le mono at `rate`, ending with
// a second of silence; empty when festival or sox is missing or fails.
QByteArray festivalChoir(const QString &line, int rate = 16000);

// One voice of such a room: cents off the tune, seconds late, and its share of the mix.
struct ChoirSinger
{
    int cents = 0;
    double late = 0;
    double level = 0;
};

// The same room with other singers.
QByteArray festivalChoir(const QString &line, int rate, const QList<ChoirSinger> &singers);

// `mono` (s16le at `rate`) through sox's reverb with `reverb`'s settings ("reverb", "85", …),
// with noise made by `noise` ("pinknoise", "vol", "0.06") mixed in, the same noise every time;
// empty when sox fails.
QByteArray inRoom(const QByteArray &mono, int rate, const QStringList &reverb,
                  const QStringList &noise);

} // namespace qiv::test
