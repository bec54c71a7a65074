#pragma once

// Song section headings in the interface languages, and stored labels as shown.

#include <QString>

namespace qiv {

// The stored label that a heading in one of the interface languages names, or
// empty: "Estrofe 1", "1절", "第2节", "2. Strophe" and "Refrão" give "Verse 1",
// "Verse 1", "Verse 2", "Verse 2" and "Chorus". `heading` is the heading's words
// alone, without brackets or a colon; case and accents do not count.
QString sectionLabelOfHeading(const QString &heading);

// A stored label in the interface language ("Verse 2" reads "Strophe 2" in
// German); a label the program does not make is shown as it stands.
QString shownSectionLabel(const QString &label);

} // namespace qiv
