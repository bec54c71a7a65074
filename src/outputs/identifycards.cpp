#include "outputs/identifycards.h"

#include "render/renderfonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace qiv {

namespace {

constexpr int kShowMs = 3000;

void placeOn(QWidget *card, QScreen *screen, const QSize &size)
{
    if (!screen)
        return;
    card->setScreen(screen);
    const QRect area = screen->geometry();
    if (size.isEmpty()) {
        card->setGeometry(area);
        return;
    }
    card->resize(size);
    card->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void showFor(QWidget *card, int ms)
{
    card->show();
    card->raise();
    QTimer::singleShot(ms, card, [card] { card->close(); });
}

QString displayName(const QScreen *screen)
{
    return screen->name().isEmpty() ? QCoreApplication::translate("qiv::IdentifyCard", "Display")
                                    : screen->name();
}

QString sizeText(const QScreen *screen)
{
    return QStringLiteral("%1 × %2").arg(screen->size().width()).arg(screen->size().height());
}

QScreen *screenNamed(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

IdentifyCard::IdentifyCard(const QString &headline, const QString &caption,
                           const QString &detail, const QColor &accent, QScreen *screen)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                      | Qt::WindowDoesNotAcceptFocus)
    , m_headline(headline)
    , m_caption(caption)
    , m_detail(detail)
    , m_accent(accent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    placeOn(this, screen, QSize(420, 300));
}

void IdentifyCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x0F, 0x0F, 0x0F));
    p.setPen(QPen(m_accent, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    p.setPen(m_accent);
    p.setFont(uiFontSemibold(m_headline.size() > 3 ? 48 : 120));
    p.drawText(QRect(0, 20, width(), 170), Qt::AlignCenter, m_headline);
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(uiFontSemibold(16));
    p.drawText(QRect(0, 190, width(), 40), Qt::AlignCenter, m_caption);
    p.setPen(QColor(255, 255, 255, 140));
    p.setFont(uiFontSemibold(13));
    p.drawText(QRect(0, 232, width(), 40), Qt::AlignCenter, m_detail);
}

TestPatternCard::TestPatternCard(QScreen *screen)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                      | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    placeOn(this, screen, QSize());
}

void TestPatternCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    static const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                                  Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int barsHeight = h * 2 / 3;
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRect(i * w / 8, 0, (i + 1) * w / 8 - i * w / 8, barsHeight), bars[i]);
    for (int i = 0; i < 16; ++i) {
        const int grey = i * 255 / 15;
        p.fillRect(QRect(i * w / 16, barsHeight, (i + 1) * w / 16 - i * w / 16, h - barsHeight),
                   QColor(grey, grey, grey));
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    for (int x = 0; x <= w; x += std::max(1, w / 16))
        p.drawLine(x, 0, x, h);
    for (int y = 0; y <= h; y += std::max(1, h / 9))
        p.drawLine(0, y, w, y);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(w / 2 - 40, h / 2, w / 2 + 40, h / 2);
    p.drawLine(w / 2, h / 2 - 40, w / 2, h / 2 + 40);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void identifyScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *primary = QGuiApplication::primaryScreen();
    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        const bool isPrimary = screen == primary;
        const QString name = isPrimary
                ? QCoreApplication::translate("qiv::IdentifyCard", "%1 · primary")
                          .arg(displayName(screen))
                : displayName(screen);
        auto *card = new IdentifyCard(QString::number(i + 1), name, sizeText(screen),
                                      isPrimary ? QColor(0xC8, 0x10, 0x2E) : QColor(Qt::white),
                                      screen);
        showFor(card, kShowMs);
    }
}

void identifyOutputs()
{
    const QSettings settings;
    bool shown = false;
    const std::pair<const char *, QString> roles[] = {
            {"audience", QCoreApplication::translate("qiv::IdentifyCard", "AUDIENCE")},
            {"stage", QCoreApplication::translate("qiv::IdentifyCard", "STAGE")}};
    for (const auto &[key, word] : roles) {
        QScreen *screen = screenNamed(
                settings.value(QStringLiteral("screen/%1Display").arg(QLatin1String(key)))
                        .toString());
        if (!screen)
            continue;
        auto *card = new IdentifyCard(word, QCoreApplication::translate("qiv::IdentifyCard",
                                                                        "OUTPUT"),
                                      displayName(screen), QColor(0xC8, 0x10, 0x2E), screen);
        showFor(card, kShowMs);
        shown = true;
    }
    if (!shown)
        identifyScreens();
}

void showTestPattern(QScreen *screen, const std::function<void(QWidget *)> &showBriefly)
{
    if (screen) {
        auto *card = new TestPatternCard(screen);
        if (showBriefly)
            showBriefly(card);
        else
            showFor(card, kShowMs);
        return;
    }
    for (QScreen *each : QGuiApplication::screens())
        showFor(new TestPatternCard(each), kShowMs);
}

} // namespace qiv
