#pragma once

#include <QString>

namespace qiv {

// One book of the canon as the Bible library holds it.
struct BibleBook
{
    QString name; // canonical English name
    int chapters = 0;
};

} // namespace qiv
