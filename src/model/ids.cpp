#include "model/ids.h"

#include <QUuid>

namespace qiv {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace qiv
