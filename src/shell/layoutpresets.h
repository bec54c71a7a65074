#pragma once

#include <QStringList>

namespace qiv {

// The layout presets, by their stored English names.
QStringList layoutPresetNames();
QString presetIconName(const QString &preset);
QString presetDisplayName(const QString &preset);

} // namespace qiv
