#include "engine/mediaplayout.h"

#include "engine/revozoruvengine.h"

namespace qiv {

MediaPlayout::MediaPlayout(RevozoruvEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{ }

} // namespace qiv
