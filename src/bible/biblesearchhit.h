#pragma once

#include <QString>

namespace qiv {

// One verse found by a text search of the current translation.
struct BibleSearchHit
{
    QString book;
    int chapter = 0;
    int verse = 0;
    QString reference; // "John 3:16"
    QString text;
};

} // namespace qiv
