#pragma once

// Whether the Bible features are on for the chosen usage mode, for code below the shell.

namespace qiv {

// True in the church usage mode ("v3/usageMode"); in any other mode the setting
// "v3/showBible" (default off).
bool bibleFeaturesShown();

} // namespace qiv
