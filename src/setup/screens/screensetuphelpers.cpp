/*
 * Turns screen, slice and output values into the texts, lists and styles that the setup pages use.
 * The functions keep no state and can be called in any order; the two at the end work on labels
 * and swatches, the others on plain values.
 */
#include "setup/screens/screensetuphelpers.h"

#include "ui/labels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Free functions have no QObject::tr, so this one looks texts up in the translation context "qiv".
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

} // namespace

QString roleKey(int role)
{
    return role == 1 ? QStringLiteral("stage") : QStringLiteral("audience");
}

OutputGroup firstAssignmentMode(const ScreenModel &model, const QString &outputId)
{
    for (const Screen &screen : model.screens) {
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            if (assignment.outputID == outputId)
                return assignment.mode;
        }
    }
    return OutputGroup();
}

QVariantList sliceToList(const SplitSlice &slice)
{
    // Zero and negative blends become 0 and larger ones stop at 0.3, so 0.5 is stored as 0.3.
    const double blend = slice.edgeBlend > 0 ? std::min(slice.edgeBlend, 0.3) : 0.0;
    return {double(slice.index), double(slice.count), slice.axis == 1 ? 1.0 : 0.0, slice.panX,
            slice.panY, blend};
}

SplitSlice defaultSlice()
{
    SplitSlice slice;
    slice.index = 0;
    slice.count = 2;
    return slice;
}

QString sliceValueText(const QString &sign, int value)
{
    const QString text = QString::number(value / 100.0, 'f', 2);
    // A negative number brings its own minus. With sign "+", 25 gives "+0.25", 0 gives "+0.00" and
    // -25 gives "-0.25".
    return sign == QLatin1String("+") && value >= 0 ? QLatin1Char('+') + text : text;
}

QString aspectRatioText(const QSize &size)
{
    if (size.height() <= 0)
        return QStringLiteral("—");
    const double r = double(size.width()) / size.height();
    // The tolerances let near sizes take the common name: 1366×768 is 1.779 and counts as 16:9.
    // The ranges don't overlap, so the order of the tests doesn't matter.
    if (std::abs(r - 16.0 / 9.0) <= 0.05)
        return QStringLiteral("16:9");
    if (std::abs(r - 1.6) <= 0.05)
        return QStringLiteral("16:10");
    if (std::abs(r - 4.0 / 3.0) <= 0.05)
        return QStringLiteral("4:3");
    // The wider tolerance is needed for sizes such as 3440×1440: 2.389 is 0.056 away from 7/3.
    if (std::abs(r - 7.0 / 3.0) <= 0.1)
        return QStringLiteral("21:9");
    return QStringLiteral("%1:1").arg(r, 0, 'f', 2);
}

QString outputStateLine(OutputKind kind, const QString &display, bool disabled,
                        const QString &sizeText, bool connected)
{
    QString word;
    QString detail = QStringLiteral("—");
    switch (kind) {
    case OutputKind::ndi:
        word = tr("LIVE");
        detail = QStringLiteral("NDI");
        break;
    case OutputKind::sdi:
        word = tr("LIVE");
        detail = QStringLiteral("SDI");
        break;
    case OutputKind::spout:
        word = tr("LIVE");
        detail = QStringLiteral("Spout");
        break;
    case OutputKind::placeholder:
        word = tr("UNASSIGNED");
        break;
    case OutputKind::hdmi:
        if (display.isEmpty()) {
            word = tr("UNASSIGNED");
        } else if (connected) {
            word = tr("LIVE");
            detail = sizeText;
        } else {
            word = tr("ASSIGNED");
        }
        break;
    }
    // Runs after the switch because being disabled overrides the word of every kind. NDI, SDI and
    // Spout keep their name as the detail; the other kinds show the size if connected, else the
    // dash.
    if (disabled) {
        word = tr("DISABLED");
        if (kind != OutputKind::ndi && kind != OutputKind::sdi && kind != OutputKind::spout)
            detail = connected ? sizeText : QStringLiteral("—");
    }
    return word + QStringLiteral("  ") + detail;
}

void setSwatchColor(QWidget *swatch, const QColor &colour)
{
    swatch->setStyleSheet(QStringLiteral("background:%1;border:1px solid "
                                         "rgba(255,255,255,0.25);border-radius:3px;")
                                  .arg(colour.name(QColor::HexRgb)));
}

QLabel *setupMonoLabel(const QString &text, int pixelSize, qreal letterSpacing, int alpha,
                       bool wordWrap)
{
    QLabel *label = monoLabel(text, pixelSize, letterSpacing, QColor(255, 255, 255, alpha));
    label->setWordWrap(wordWrap);
    return label;
}

} // namespace qiv
