#include "outputs/holdingscreenlayer.h"

#include "engine/revozoruvengine.h"
#include "render/sliderenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace qiv {

namespace HoldingScreens {

QString kindLabel(HoldingScreen::Kind kind)
{
    switch (kind) {
    case HoldingScreen::beRightBack:
        return QCoreApplication::translate("qiv::HoldingScreens", "Be right back");
    case HoldingScreen::ended:
        return QCoreApplication::translate("qiv::HoldingScreens", "Ended");
    default:
        return QCoreApplication::translate("qiv::HoldingScreens", "Starting soon");
    }
}

QString defaultTitle(HoldingScreen::Kind kind)
{
    switch (kind) {
    case HoldingScreen::beRightBack:
        return QCoreApplication::translate("qiv::HoldingScreens", "Be right back");
    case HoldingScreen::ended:
        return QCoreApplication::translate("qiv::HoldingScreens", "Thank you for watching");
    default:
        return QCoreApplication::translate("qiv::HoldingScreens", "Starting soon");
    }
}

QString countdownText(const HoldingScreen &holding, const QDateTime &now)
{
    if (!holding.endsAt)
        return QString();
    const qint64 secs = std::max<qint64>(
            0, qint64(std::ceil(double(now.msecsTo(*holding.endsAt)) / 1000.0 - 1e-9)));
    const qint64 hours = secs / 3600;
    const qint64 minutes = (secs % 3600) / 60;
    const qint64 seconds = secs % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
                .arg(hours)
                .arg(minutes, 2, 10, QLatin1Char('0'))
                .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

QStringList lines(const HoldingScreen &holding, const QString &title, const QDateTime &now)
{
    QStringList result = title.split(QLatin1Char('\n'));
    const QString countdown = countdownText(holding, now);
    if (!countdown.isEmpty())
        result.append(countdown);
    return result;
}

QString slideId(const HoldingScreen &holding, const QString &title, const QDateTime &now)
{
    return QStringLiteral("holding-") + kindKey(holding.kind) + QLatin1Char('-')
           + lines(holding, title, now).join(QLatin1Char('|'));
}

Slide toSlide(const HoldingScreen &holding, const QDateTime &now)
{
    QString title = holding.message.trimmed();
    if (title.isEmpty())
        title = defaultTitle(holding.kind);
    Slide slide = Slide::fromLines(lines(holding, title, now), QString());
    slide.id = slideId(holding, title, now);
    return slide;
}

} // namespace HoldingScreens

HoldingScreenLayer::HoldingScreenLayer(RevozoruvEngine *engine, std::function<QString()> screenId,
                                       QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_screenId(std::move(screenId))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("HoldingScreenLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &HoldingScreenLayer::refresh);
    if (m_engine) {
        connect(&m_engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &HoldingScreenLayer::refresh);
        connect(m_engine, &RevozoruvEngine::themeChanged, this, &HoldingScreenLayer::refresh);
        connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this,
                &HoldingScreenLayer::refresh);
        for (auto signal : {&LookModel::screensChanged, &LookModel::activeLookChanged})
            connect(&m_engine->lookModel(), signal, this, &HoldingScreenLayer::refresh);
    }
    refresh();
}

bool HoldingScreenLayer::isCountdownTimerActive() const
{
    return m_timer->isActive();
}

void HoldingScreenLayer::refresh()
{
    const auto &holding
            = m_engine ? m_engine->overlays().holdingScreen() : std::optional<HoldingScreen>();
    if (!holding || !holding->onRoom) {
        m_timer->stop();
        m_image = QImage();
        hide();
        return;
    }
    const QString screenId = m_screenId ? m_screenId() : QString();
    const Theme theme = screenId.isEmpty() ? m_engine->themeModel().activeTheme()
                                           : m_engine->themeForScreen(screenId);
    m_image = SlideRenderer::renderPreviewImage(
            HoldingScreens::toSlide(*holding, QDateTime::currentDateTime()), theme);
    if (!holding->endsAt)
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    update();
}

void HoldingScreenLayer::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                       scaled.width(), scaled.height());
    painter.drawImage(target, m_image);
}

} // namespace qiv
