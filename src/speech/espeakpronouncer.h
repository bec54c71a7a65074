#pragma once

#include <QString>

namespace qiv {

// A pronunciation in the recogniser's English phone set ("F IH L IH P IY AH N Z") for a word
// that its dictionary lacks, made from espeak-ng's American English phonemes. Empty when
// espeak-ng cannot be started or gives nothing. Safe from any thread (calls are serialised).
QString espeakSphinxPhones(const QString &word);

// espeak-ng's IPA phonemes, separated by '_', in the recogniser's phone set.
QString sphinxPhonesFromIpa(const QString &ipa);

} // namespace qiv
