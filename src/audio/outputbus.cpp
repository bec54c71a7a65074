#include "audio/outputbus.h"

namespace qiv {

OutputBus *OutputBus::instance()
{
    static OutputBus bus;
    return &bus;
}

} // namespace qiv
