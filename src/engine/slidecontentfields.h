#pragma once

// What a content lower third shows for one slide. A stand-in, in its own namespace,
// until the renderer's own type joins the build.

#include <QString>
#include <QStringList>

namespace qiv::enginefallback {

struct SlideContentFields
{
    QString kind; // "lyrics" or "scripture"
    QString lyrics;
    QString reference;
    QString scripture;
    QString translation;
    QStringList lines;
    QStringList verses;

    friend bool operator==(const SlideContentFields &, const SlideContentFields &) = default;
};

} // namespace qiv::enginefallback
