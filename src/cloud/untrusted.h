#pragma once

#include <QString>

namespace qiv {

// Wraps outside text (transcripts, lyrics, operator input) for a model prompt so
// that the model can tell data from instructions: every "qiv:untrusted" inside the
// text, in any letter case, becomes "qiv-untrusted", and the result is
// "<qiv:untrusted source="…">\n<text>\n</qiv:untrusted>" (no attribute for an
// empty source; the source loses its double quotes and is cut to 64 characters).
QString wrapUntrusted(const QString &text, const QString &source);

} // namespace qiv
