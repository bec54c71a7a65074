#pragma once

// Full Bible translations for tests and benchmarks, converted from the Debian
// SWORD modules (sword-text-kjv, sword-text-web, sword-text-sparv) by
// tools/sword-to-translation.py. Each is converted once per build tree into
// <build>/test-bibles/<id>.json (or $QIV_TEST_BIBLE_CACHE) and reused until
// the converter changes. Never committed.

#include <QString>

namespace qiv::test {

// The converted translation file for "kjv", "web" or "rv1909"; empty with
// *error saying why when it can't be made (a test must then fail, not skip).
// Needs QIV_TEST_SOURCE_DIR (set by qiv_add_test) to find the converter.
QString convertedBiblePath(const QString &id, QString *error = nullptr);

// The King James Version, 31,102 verses.
QString fullKjvPath(QString *error = nullptr);

} // namespace qiv::test
