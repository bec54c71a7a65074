#pragma once

#include <QByteArray>
#include <QString>

namespace qiv::test {

// Speech made at test time with festival's text2wave: raw s16le mono at `rate`, followed by
// `trailingSilence` seconds of silence; empty when festival is missing or fails. `voice` is a
// festival voice command ("voice_kal_diphone", "voice_cmu_us_slt_arctic_hts").
QByteArray festivalSpeech(const QString &text, int rate = 16000,
                          const QString &voice = QStringLiteral("voice_kal_diphone"),
                          double trailingSilence = 1.0);

} // namespace qiv::test
