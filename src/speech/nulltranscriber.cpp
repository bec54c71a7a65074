#include "speech/nulltranscriber.h"

namespace qiv {

NullTranscriber::NullTranscriber(QObject *parent)
    : Transcriber(parent)
{ }

} // namespace qiv
