#pragma once

#include <QString>

namespace qiv {

// One verse of a translation, as listed for the verse indexes.
struct Verse
{
    QString book; // canonical English name
    int chapter = 0;
    int verse = 0;
    QString text;
};

} // namespace qiv
