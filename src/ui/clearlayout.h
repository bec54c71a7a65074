#pragma once

class QLayout;

namespace qiv {

// Empties a layout for rebuilding. Widgets are hidden and deleted through the
// event loop, so a panel may rebuild from inside a handler of its own widget;
// nested layouts are emptied the same way. The layout itself stays.
void clearLayout(QLayout *layout);

} // namespace qiv
