#include "outputs/outputkinds.h"

#include <QCoreApplication>

namespace qiv {

QString outputKindLabel(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("NDI");
    case 2:
        return QStringLiteral("SDI");
    case 3:
        return QStringLiteral("Spout");
    case 4:
        return QCoreApplication::translate("qiv::OutputKindLabel", "not connected");
    default:
        return QStringLiteral("HDMI");
    }
}

QSet<int> &availableOutputKinds()
{
    static QSet<int> kinds{1};
    return kinds;
}

bool isOutputKindAvailable(int kind)
{
    return availableOutputKinds().contains(kind);
}

void setOutputKindAvailable(int kind, bool available)
{
    if (available)
        availableOutputKinds().insert(kind);
    else
        availableOutputKinds().remove(kind);
}

} // namespace qiv
