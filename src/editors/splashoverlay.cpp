/*
 * Draws and times the start-up card. The constructor lays out the contents, showEvent() centres
 * the card and fades it in, and paintEvent() paints the shadow and the rounded body behind the
 * child widgets. finishSplash() later repeats the fade-in and sets the timer that ends the card. A
 * click and that timer both lead to dismiss(), which fades out and closes the window, and closing
 * deletes it.
 */
#include "editors/splashoverlay.h"

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

QLabel *styledLabel(const QString &text, const QFont &font, const QString &style)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

// The widget owns the animation, so closing the widget mid-fade ends both; otherwise the animation
// deletes itself when it stops. It runs from 0 whatever the opacity is now.
void fadeIn(QWidget *widget)
{
    auto *animation = new QPropertyAnimation(widget, "windowOpacity", widget);
    animation->setDuration(300);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Right-to-left interface languages use the normal interface font. For the others, the style hint
// asks Qt for another monospaced font if the named family isn't installed.
QFont footerFont()
{
    if (isRightToLeftUiLanguage())
        return uiFont(11);
    QFont font(QStringLiteral("Geist Mono"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

// The bar is 0.3 of the width, so a run from -0.3 to 1.0 starts just outside the left edge and
// ends just outside the right one. The jump back at each loop is therefore out of sight. The loop
// count of -1 repeats until the widget is destroyed.
ProgressHairline::ProgressHairline(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(2);
    auto *motion = new QVariantAnimation(this);
    motion->setStartValue(-0.3);
    motion->setEndValue(1.0);
    motion->setDuration(1400);
    motion->setEasingCurve(QEasingCurve::InOutQuad);
    motion->setLoopCount(-1);
    QObject::connect(motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
    motion->start();
}

void ProgressHairline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 20));
    painter.drawRoundedRect(QRectF(rect()), 1, 1);
    painter.setClipRect(rect());
    painter.setBrush(kAccent);
    // At a width of 400 the bar is 120 wide and its left edge travels from -120 to 400.
    painter.drawRoundedRect(QRectF(width() * m_position, 0, 0.3 * width(), height()), 1, 1);
}

// Draws in a 44-unit square whatever the ratio, with the pixel size scaled to match: a ratio of
// 1.5 gives 66 by 66 pixels that still lay out as 44 by 44.
QPixmap SplashOverlay::logoPixmap(qreal ratio)
{
    const qreal h = 44;
    const int side = int(std::lround(h * ratio));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    // Set before the painter is opened, so that the painter scales the 44-unit coordinates to the
    // real pixels.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0a, 0x0a, 0x0a));
    painter.drawRoundedRect(QRectF(0, 0, h, h), 0.22 * h, 0.22 * h);
    const qreal square = 0.36 * h;
    painter.setBrush(kAccent);
    painter.drawRoundedRect(QRectF(0.16 * h, 0.16 * h, square, square), 0.06 * h, 0.06 * h);
    // Mirrors the first square's margin: 44 - 7.04 - 15.84 = 21.12. The first square ends at
    // 22.88, so the two overlap by 1.76, and the white one, drawn later, lies on top.
    const qreal far = h - 0.16 * h - square;
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(far, far, square, square), 0.06 * h, 0.06 * h);
    return pixmap;
}

SplashOverlay::SplashOverlay(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The window frees itself, so it has to be created with new, and pointers kept to it need a
    // guard such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Starts invisible, so the card doesn't flash at full opacity before showEvent() begins the
    // fade.
    setWindowOpacity(0.0);
    setFixedWidth(508);

    auto *layout = new QVBoxLayout(this);
    // Of these 56 pixels, 24 lie outside the card and leave room for the shadow; the other 32 are
    // padding inside it.
    layout->setContentsMargins(56, 56, 56, 56);
    layout->setSpacing(0);
    // Keeps the window at the layout's size hint, so its height follows the contents and the user
    // can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *mark = new QLabel;
    mark->setObjectName(QStringLiteral("splashMark"));
    mark->setFixedSize(44, 44);
    mark->setPixmap(logoPixmap(devicePixelRatioF()));
    layout->addWidget(mark);

    layout->addSpacing(16);
    QFont nameFont = uiFont(28);
    nameFont.setWeight(QFont::DemiBold);
    layout->addWidget(styledLabel(QStringLiteral("QIV Vavozarar"), nameFont,
                                  QStringLiteral("color:white;background:transparent;")));
    layout->addSpacing(6);
    layout->addWidget(styledLabel(tr("the room speaks. the slides follow."), uiFont(14),
                                  QStringLiteral("color:rgba(255,255,255,140);background:transparent;")));

    layout->addSpacing(28);
    auto *verseRow = new QHBoxLayout;
    verseRow->setContentsMargins(0, 0, 0, 0);
    verseRow->setSpacing(14);
    auto *bar = new QFrame;
    bar->setFixedWidth(2);
    bar->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(kAccent.name()));
    verseRow->addWidget(bar);
    auto *verseColumn = new QVBoxLayout;
    verseColumn->setContentsMargins(0, 0, 0, 0);
    verseColumn->setSpacing(8);
    QFont verseFont;
    verseFont.setFamilies({QStringLiteral("Georgia"), QStringLiteral("Cambria"),
                           QStringLiteral("Times New Roman")});
    verseFont.setPixelSize(15);
    verseFont.setItalic(true);
    QLabel *verse = styledLabel(
            tr("Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto "
               "the Father, but by me."),
            verseFont, QStringLiteral("color:rgba(255,255,255,209);background:transparent;"));
    verse->setWordWrap(true);
    verseColumn->addWidget(verse);
    verseColumn->addWidget(styledLabel(
            tr("John 14:6"), monoFont(11, 1.5),
            QStringLiteral("color:%1;background:transparent;").arg(kAccent.name())));
    verseRow->addLayout(verseColumn, 1);
    layout->addLayout(verseRow);

    layout->addSpacing(28);
    layout->addWidget(new ProgressHairline);

    layout->addSpacing(12);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    const QString footerStyle
            = QStringLiteral("color:rgba(255,255,255,102);background:transparent;");
    footer->addWidget(styledLabel(tr("Starting…"), footerFont(), footerStyle));
    footer->addStretch();
    footer->addWidget(styledLabel(
            tr("Version %1").arg(QCoreApplication::applicationVersion()), footerFont(),
            footerStyle));
    layout->addLayout(footer);
}

void SplashOverlay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred in the screen area left free by task bars and docks. Without a screen the window
    // stays where it is.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    fadeIn(this);
}

void SplashOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF card = QRectF(rect()).adjusted(24, 24, -24, -24);
    // Eight stacked rectangles make the soft shadow, widest first, so their alphas add up towards
    // the card. The alpha is 0 at a = 24, 12 at a = 12 and 21 at a = 3. The corner radius grows
    // with a to keep the curves parallel, and the shift of 8 drops the shadow downwards.
    for (int a = 24; a >= 3; a -= 3) {
        const int alpha = int(std::floor((1.0 - a / 24.0) * 70 * 0.35));
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawRoundedRect(card.adjusted(-a, -a, a, a).translated(0, 8), a + 14, a + 14);
    }
    painter.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1));
    painter.setBrush(QColor(0x1a, 0x1a, 0x1a));
    // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps its straight
    // edges sharp.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

void SplashOverlay::mousePressEvent(QMouseEvent *)
{
    dismiss();
}

void SplashOverlay::dismiss()
{
    // A click may be followed by the timer or by further clicks; the flag keeps these from
    // starting a second fade.
    if (m_dismissing)
        return;
    m_dismissing = true;
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(300);
    // Starts from the present opacity, so a click during the fade-in doesn't make the card jump to
    // full brightness first.
    fade->setStartValue(windowOpacity());
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, &QWidget::close);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Does nothing when splash is null or some other kind of widget.
void finishSplash(QWidget *splash, Clock &clock)
{
    auto *overlay = qobject_cast<SplashOverlay *>(splash);
    if (!overlay)
        return;
    overlay->setWindowOpacity(0.0);
    fadeIn(overlay);
    // A click can close and delete the card before the 4500 ms are over; the QPointer then turns
    // null and the callback does nothing. The time includes the 300 ms fade-in, which leaves about
    // 4200 ms at full opacity before the fade-out.
    const QPointer<SplashOverlay> held(overlay);
    clock.startTimer(4500, false, [held] {
        if (held)
            held->dismiss();
    });
}

} // namespace qiv
