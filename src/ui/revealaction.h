#pragma once

class QLineEdit;

namespace qiv {

// Gives a password field a trailing show/hide action; the text hides again when editing
// finishes. Does nothing for a null field.
void addRevealAction(QLineEdit *edit);

} // namespace qiv
