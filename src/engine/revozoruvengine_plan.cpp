// The running order and cue editing, plans (service templates), and the service run
// state with its cue timing log.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::presentScripture(const QString &reference, const QString &translation,
                                       const QStringList &verses)
{
    Q_UNUSED(reference);
    Q_UNUSED(translation);
    Q_UNUSED(verses);
    // Does nothing yet: scripture cues arrive with the running-order operations.
}

} // namespace qiv
