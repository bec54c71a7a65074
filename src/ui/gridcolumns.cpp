/*
 * Keeps the song grids' column count in QSettings, read afresh at each call; the single instance
 * is there to send the change signal.
 */
#include "ui/gridcolumns.h"

#include <QSettings>

#include <algorithm>

namespace qiv {
namespace {

const QString &key()
{
    static const QString k = QStringLiteral("stage/columns");
    return k;
}

} // namespace

GridColumns *GridColumns::instance()
{
    static auto *columns = new GridColumns;
    return columns;
}

int GridColumns::songColumns()
{
    bool ok = false;
    int value = QSettings().value(key(), 3).toInt(&ok);
    if (!ok)
        value = 3;
    return std::clamp(value, 2, 8);
}

void GridColumns::setSongColumns(int n)
{
    const int limited = std::clamp(n, 2, 8);
    QSettings settings;
    // With nothing stored, setting 3 equals the default but is still written and announced.
    if (settings.contains(key()) && songColumns() == limited)
        return;
    settings.setValue(key(), limited);
    Q_EMIT instance()->songColumnsChanged(limited);
}

} // namespace qiv
