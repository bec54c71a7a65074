#include "editors/splashoverlay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace qiv {

SplashOverlay::SplashOverlay(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SplashOverlay"));
    resize(520, 300);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashOverlay::present(SplashOverlay *splash)
{
    if (!splash)
        return;
    splash->setWindowOpacity(0.0);
    auto *fadeIn = new QPropertyAnimation(splash, "windowOpacity", splash);
    fadeIn->setDuration(300);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->setEasingCurve(QEasingCurve::OutCubic);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    QTimer::singleShot(4500, splash, &SplashOverlay::dismiss);
}

void SplashOverlay::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(300);
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::close);
    m_fade->start();
}

void SplashOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(card, QColor(0x0F, 0x0F, 0x0F));
    p.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), 1));
    p.drawPath(card);
    p.fillRect(QRect(32, 120, 4, 56), QColor(0xC8, 0x10, 0x2E));

    QFont title(QStringLiteral("Geist"));
    title.setPixelSize(34);
    title.setWeight(QFont::DemiBold);
    p.setFont(title);
    p.setPen(QColor(0xEB, 0xEB, 0xEB));
    p.drawText(QRect(52, 112, width() - 80, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::applicationName());

    QFont version(QStringLiteral("Geist Mono"));
    version.setPixelSize(12);
    version.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(version);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawText(QRect(52, 156, width() - 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("VERSION ") + QCoreApplication::applicationVersion());
}

void SplashOverlay::mousePressEvent(QMouseEvent *)
{
    dismiss();
}

} // namespace qiv
