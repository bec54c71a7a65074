#pragma once

// Captions in capitals.

#include <QString>

namespace qiv {

// `text` in capitals with every combining mark kept (the Yoruba "ìgbésẹ̀" gives
// "ÌGBÉSẸ̀"), precomposed wherever Unicode has the letter (NFC).
QString upperCaseLabel(const QString &text);

} // namespace qiv
