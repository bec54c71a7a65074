/*
 * Makes and styles the small output pills, and answers which content layers are hidden or cleared
 * on which screen roles. The cleared layers sit in one shared table, clearedLayersByScreen(),
 * which holds a set of layer keys per screen. The queries here only read it; toggleAllClear writes
 * it and announces each change of a set through OutputBus. Hiding is wider than clearing, since it
 * also counts the layers an output's own settings leave out.
 */
#include "workspaces/outputcontrols.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "ui/fonts.h"
#include "engine/routes.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QToolButton>

#include <cmath>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// The key a screen id's switches are kept under: a mirror ("<base>-mirror-<n>") shares
// its base's.
QString switchKey(const QString &roleOrId)
{
    // "audience-mirror-2" gives "audience". Testing for > 0 rather than >= 0 keeps an id that
    // starts with the marker whole, so the key never becomes empty.
    const int at = roleOrId.indexOf(QLatin1String("-mirror-"));
    return at > 0 ? roleOrId.left(at) : roleOrId;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

QToolButton *ctlPill(const QString &text, int pixelSize, qreal letterSpacing, int padX, int padY)
{
    // Created without a parent, so the caller owns it until a layout or parent takes it.
    auto *pill = new QToolButton;
    pill->setText(text);
    pill->setFont(monoFont(pixelSize, letterSpacing));
    pill->setCursor(Qt::PointingHandCursor);
    pill->setCheckable(false);
    pill->setObjectName(QStringLiteral("CtlPill"));
    const QFontMetricsF metrics(pill->font());
    // Rounded up so that a fractional text width is not clipped. The size is fixed for this text:
    // whoever changes the text later must set the size again.
    pill->setFixedSize(int(std::ceil(metrics.horizontalAdvance(text))) + 2 * padX,
                       int(std::ceil(metrics.height())) + 2 * padY);
    return pill;
}

void styleOutputPill(QToolButton *pill, const QString &label, bool on)
{
    if (!pill)
        return;
    // Only the exact key "AUD" selects the red role; any other label is drawn and worded as stage.
    const QColor role
            = label == QLatin1String("AUD") ? QColor(0xC8, 0x10, 0x2E) : QColor(0x22, 0xC5, 0x5E);
    const QColor dot = on ? role : QColor(255, 255, 255, 51);

    // The dot is drawn in device pixels to stay sharp on scaled screens: at ratio 2 the pixmap is
    // 20 by 12 but still paints and lays out as 10 by 6. The dot takes 6 of the 10 units of width,
    // and the rest is the gap before the text.
    const qreal ratio = pill->devicePixelRatioF();
    QPixmap pixmap(QSize(int(std::lround(10 * ratio)), int(std::lround(6 * ratio))));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // icon takes it.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(0, 0, 6, 6));
    }
    pill->setIcon(QIcon(pixmap));
    pill->setIconSize(QSize(10, 6));
    pill->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // `label` is the role key; the pill shows the role's word in the interface language.
    const QString shown = label == QLatin1String("AUD")
                                  ? QCoreApplication::translate("qiv::domain", "AUD")
                                  : QCoreApplication::translate("qiv::domain", "STG");
    const QString format = QStringLiteral("%1 %2");
    const QString onText = format.arg(shown, tr("ON"));
    const QString offText = format.arg(shown, tr("OFF"));
    pill->setText(on ? onText : offText);
    pill->setFont(monoFont(9, 1));
    const QFontMetricsF metrics(pill->font());
    // Sized for the wider of the two texts, so the pill keeps its minimum width when it switches
    // between ON and OFF.
    pill->setMinimumWidth(
            int(std::max(metrics.horizontalAdvance(offText), metrics.horizontalAdvance(onText)))
            + 32);
    const QColor text(255, 255, 255, on ? 230 : 128);
    const QColor border = on ? withAlpha(role, 153) : QColor(0x2A, 0x2A, 0x2A);
    // HexArgb is needed because the default colour name drops the alpha, which would make the
    // dimmed text and border opaque.
    pill->setStyleSheet(QStringLiteral("QToolButton{color:%1;background:transparent;border:1px "
                                       "solid %2;border-radius:3px;padding:2px 8px;}")
                                .arg(text.name(QColor::HexArgb), border.name(QColor::HexArgb)));
}

QStringList clearTargetRoles(int target)
{
    const QString audience = QStringLiteral("audience");
    const QString stage = QStringLiteral("stage");
    switch (target) {
    case int(ClearTarget::audience):
        return {audience};
    case int(ClearTarget::stage):
        return {stage};
    default:
        return {audience, stage};
    }
}

QStringList clearTargetRoles()
{
    // With nothing stored, or a value that is not a number, this is 0 and so means both roles.
    return clearTargetRoles(QSettings().value(QStringLiteral("output/clearTarget"), 0).toInt());
}

QStringList contentLayerKeys()
{
    return {QStringLiteral("slide"), QStringLiteral("media"), QStringLiteral("videoInput"),
            QStringLiteral("props")};
}

bool roleHidesLayer(const QString &role, const QString &layer)
{
    const Output output = loadScreenOutput(role);
    if (output.hiddenLayers && output.hiddenLayers->contains(layer))
        return true;
    return isLayerHiddenOn(role, layer);
}

bool layerHiddenOnTargets(const QString &layer)
{
    const QStringList roles = clearTargetRoles();
    if (roles.isEmpty())
        return false;
    // One role that still shows the layer settles it: with both roles as target, a slide hidden on
    // audience alone gives false.
    for (const QString &role : roles) {
        if (!roleHidesLayer(role, layer))
            return false;
    }
    return true;
}

bool allContentLayersCleared(const QStringList &roles)
{
    if (roles.isEmpty())
        return false;
    const auto &cleared = clearedLayersByScreen();
    const QStringList layers = contentLayerKeys();
    for (const QString &role : roles) {
        // A screen without an entry yields an empty set, so it counts as not cleared.
        const QSet<QString> set = cleared.value(switchKey(role));
        for (const QString &layer : layers) {
            if (!set.contains(layer))
                return false;
        }
    }
    return true;
}

bool anyLayerCleared(const QStringList &roles)
{
    const auto &cleared = clearedLayersByScreen();
    for (const QString &role : roles) {
        // An entry can exist with an empty set, because a restore empties sets without removing
        // them; both cases mean nothing is cleared.
        const auto it = cleared.constFind(role);
        if (it != cleared.constEnd() && !it->isEmpty())
            return true;
    }
    return false;
}

void toggleAllClear(const QStringList &roles)
{
    auto &cleared = clearedLayersByScreen();
    if (allContentLayersCleared(roles)) {
        // RESTORE: every layer of the roles comes back, also those switched off one by one.
        for (const QString &role : roles) {
            auto it = cleared.find(role);
            if (it == cleared.end() || it->isEmpty())
                continue;
            // Empties the whole set, so keys other than the four content layers go too, and the
            // role is announced once.
            it->clear();
            Q_EMIT OutputBus::instance()->changed(role);
        }
        return;
    }
    // ALL CLR: whatever is still showing on the roles goes off.
    const QStringList layers = contentLayerKeys();
    for (const QString &role : roles) {
        for (const QString &layer : layers) {
            // Looked up again for each layer, so no reference is held over from before the last
            // signal. If only "slide" was off, this pass adds the other three and emits three
            // times; the next call then restores.
            QSet<QString> &set = cleared[role];
            if (set.contains(layer))
                continue;
            set.insert(layer);
            Q_EMIT OutputBus::instance()->changed(role);
        }
    }
}

} // namespace qiv
