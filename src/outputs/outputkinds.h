#pragma once

#include <QSet>
#include <QString>

namespace qiv {

// "HDMI", "NDI", "SDI", "Spout", or the translated "not connected"; unknown kinds read as HDMI.
QString outputKindLabel(int kind);

// The output kinds screen setup may offer, process-wide; NDI is always there.
QSet<int> &availableOutputKinds();
bool isOutputKindAvailable(int kind);
void setOutputKindAvailable(int kind, bool available);

} // namespace qiv
