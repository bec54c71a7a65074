#pragma once

#include <QObject>

namespace qiv {

// The process-wide column count of the song grids ("stage/columns", 2..8).
class GridColumns : public QObject
{
    Q_OBJECT
public:
    static GridColumns *instance();

    static int songColumns();
    static void setSongColumns(int n);

Q_SIGNALS:
    void songColumnsChanged(int columns);

private:
    GridColumns() = default;
};

} // namespace qiv
