#include "model/labelcase.h"

namespace qiv {

QString upperCaseLabel(const QString &text)
{
    // QString's full case mapping keeps combining marks as they stand ("ẹ̀" as "Ẹ" and a
    // combining grave); NFC then joins each capital and its marks where Unicode has one letter.
    return text.toUpper().normalized(QString::NormalizationForm_C);
}

} // namespace qiv
