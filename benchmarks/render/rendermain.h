#pragma once

// What a render benchmark's main does: offscreen unless a platform is named, the built-in fonts
// registered, then the benchmarks.

#include "resources/builtinfonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace qiv {

inline int runRenderBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerBuiltInFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qiv
