#pragma once

namespace qiv::test {

// Installs the program's English translator, as the program does at start, so that counted
// texts read "1 slide" and "3 slides". Call once the application object exists.
void useEnglishPlurals();

// Installs the real compiled catalogues of an interface language ("de"), as the program does
// for that language; useEnglishPlurals() goes back.
void useInterfaceLanguage(const char *code);

} // namespace qiv::test
