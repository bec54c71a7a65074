#include "outputs/overlaybus.h"

namespace qiv {

OverlayBus *OverlayBus::instance()
{
    static OverlayBus bus;
    return &bus;
}

} // namespace qiv
