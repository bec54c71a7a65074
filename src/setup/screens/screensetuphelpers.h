#pragma once

#include "engine/screenmodel.h"
#include "outputs/splitslice.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QVariantList>

class QLabel;
class QWidget;

namespace qiv {

// White at an alpha from 0 to 255, the pages' text colour.
inline QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// "stage" for 1, "audience" for every other role index.
QString roleKey(int role);

// The mode of the first assignment that names the output (screens, then assignments, in
// order); single with no group when none does.
OutputGroup firstAssignmentMode(const ScreenModel &model, const QString &outputId);

// The stored form of a slice: index, count, axis, pan x, pan y, edge blend (0..0.3), as doubles.
QVariantList sliceToList(const SplitSlice &slice);
// Slice 1 of 2 across, no pan, no blend.
SplitSlice defaultSlice();
// The slider value / 100 with two decimals; "+" before non-negative values when sign is "+".
QString sliceValueText(const QString &sign, int value);

// "16:9", "16:10", "4:3", "21:9", else "<r>:1" with two decimals; "—" without a height.
QString aspectRatioText(const QSize &size);

// The state line of an output row: "LIVE  1920×1080", "DISABLED  NDI", "UNASSIGNED  —", ...
// display is the display name the output uses (empty for none); connected tells whether a
// display of that name is connected, sizeText its "<w>×<h>".
QString outputStateLine(OutputKind kind, const QString &display, bool disabled,
                        const QString &sizeText, bool connected);

// "background:<#rrggbb>;border:1px solid rgba(255,255,255,0.25);border-radius:3px;"
void setSwatchColor(QWidget *swatch, const QColor &colour);

// A monoLabel of the screen setup pages, with an optional word wrap.
QLabel *setupMonoLabel(const QString &text, int pixelSize, qreal letterSpacing, int alpha,
                       bool wordWrap = false);

} // namespace qiv
