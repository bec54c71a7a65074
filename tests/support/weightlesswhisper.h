#pragma once

#include <QString>
#include <QStringList>

namespace qiv::test {

// Writes a whisper.cpp model file with the header, tiny hyper-parameters, mel filters and a
// small vocabulary but no tensors: whisper.cpp loads it as an empty model and decodes with it,
// finding no speech. The vocabulary holds " ", " -" and " '", which decoding looks up, and
// `extraTokens`. `multilingual` writes the multilingual vocabulary size. Returns false when
// the file cannot be written.
bool writeWeightlessWhisperModel(const QString &path, bool multilingual = false,
                                 const QStringList &extraTokens = {});

} // namespace qiv::test
