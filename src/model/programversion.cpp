#include "model/programversion.h"

namespace qiv {

QString programVersion()
{
    return QStringLiteral(QIV_PROGRAM_VERSION);
}

} // namespace qiv
