#pragma once

class QWidget;

namespace qiv {

// With QIV_LAYOUT_SPY set when the program started, appends the geometry of the widget,
// its parent's layout and its siblings to "layout-spy.log" in the application data folder.
// Fails silently.
void logLayoutSpy(QWidget *widget);

} // namespace qiv
