#pragma once

// The canvas moved to render/widgets; this include keeps older includes building.
#include "render/widgets/slidecanvaswidget.h"
