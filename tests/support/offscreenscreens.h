#pragma once

// A fixed list of displays for Qt's offscreen platform: written to a configuration file and
// named in QT_QPA_PLATFORM. Call before the QGuiApplication is made. The platform orders the
// displays by name and takes the first as primary.

#include <QList>
#include <QRect>
#include <QString>

namespace qiv::test {

struct OffscreenScreen
{
    QString name;
    QRect geometry;
};

// Returns false when the file could not be written.
bool useOffscreenScreens(const QList<OffscreenScreen> &screens);

} // namespace qiv::test
