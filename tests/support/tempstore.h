#pragma once

#include "store/backuppolicy.h"
#include "store/store.h"
#include "support/temphome.h"

namespace qiv::test {

// The library database of a temporary home, open for the life of the object: the fixture of
// the engine's models, which write through the one store they are given.
struct TempStore
{
    TempStore() { store.open(); }

    TempHome home;
    Store store{databasePath(), BackupPolicy()};
};

} // namespace qiv::test
