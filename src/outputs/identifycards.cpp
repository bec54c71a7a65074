#include "outputs/identifycards.h"

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);

QString trId(const char *text)
{
    return QCoreApplication::translate("qiv::IdentifyOverlay", text);
}

void prepareCard(QWidget *card, QScreen *screen)
{
    card->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setScreen(screen);
    card->setGeometry(screen->geometry());
}

QFont geist(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

class IdentifyCard : public QWidget
{
public:
    IdentifyCard(QScreen *screen, const QString &title, const QString &subtitle,
                 const QString &footer, const QColor &titleColour)
    {
        setObjectName(QStringLiteral("IdentifyCard"));
        prepareCard(this, screen);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background:#000;"));
        auto *layout = new QVBoxLayout(this);
        layout->setAlignment(Qt::AlignCenter);
        layout->setSpacing(12);
        const auto add = [layout](const QString &text, const QFont &font, const QString &style,
                                  const char *name) {
            auto *label = new QLabel(text);
            label->setObjectName(QString::fromLatin1(name));
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            label->setFont(font);
            label->setStyleSheet(style);
            layout->addWidget(label);
        };
        add(title, geist(160, QFont::Bold),
            QStringLiteral("color:%1;background:transparent;").arg(titleColour.name()), "title");
        add(subtitle, monoFont(20, 3), QStringLiteral("color:white;background:transparent;"),
            "subtitle");
        add(footer, geist(16), QStringLiteral("color:rgba(255,255,255,0.6);background:transparent;"),
            "footer");
    }
};

class TestPatternCard : public QWidget
{
public:
    explicit TestPatternCard(QScreen *screen)
    {
        setObjectName(QStringLiteral("TestPatternCard"));
        prepareCard(this, screen);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        const int a = int(h * 0.7);
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                               QColor(255, 0, 255), Qt::red, Qt::blue};
        for (int i = 0; i < 7; ++i)
            painter.fillRect(QRectF(i * w / 7.0, 0, w / 7.0 + 1, a), bars[i]);
        const QColor grey(128, 128, 128);
        painter.fillRect(QRect(0, a, w / 3, h - a), grey);
        painter.fillRect(QRect(w / 3, a, w / 3, h - a), Qt::black);
        painter.fillRect(QRect((2 * w) / 3, a, w - (2 * w) / 3, h - a), grey);
    }
};

} // namespace

void showBriefly(QWidget *card, Clock &clock)
{
    card->show();
    card->raise();
    const QPointer<QWidget> shown(card);
    clock.startTimer(3000, false, [shown] {
        if (shown)
            shown->close();
    });
}

void identifyOutputs(Clock &clock)
{
    const struct
    {
        const char *word;
        const char *key;
    } roles[] = {{QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "AUDIENCE"), "screen/audienceDisplay"},
                 {QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "STAGE"), "screen/stageDisplay"}};
    QSettings settings;
    bool shown = false;
    for (const auto &role : roles) {
        const QString name = settings.value(QLatin1String(role.key)).toString();
        if (name.isEmpty())
            continue;
        QScreen *found = nullptr;
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name) {
                found = screen;
                break;
            }
        if (!found)
            continue;
        const QString footer = found->name().isEmpty()
                                       ? trId(QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "Display"))
                                       : found->name();
        showBriefly(new IdentifyCard(found, trId(role.word),
                                     trId(QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "OUTPUT")),
                                     footer, accent),
                    clock);
        shown = true;
    }
    if (!shown)
        identifyAllScreens(clock);
}

void identifyAllScreens(Clock &clock)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    int number = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        ++number;
        const QString size
                = QStringLiteral("%1 × %2").arg(screen->size().width()).arg(screen->size().height());
        const QString subtitle
                = screen->name().isEmpty()
                          ? trId(QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "Display"))
                          : screen->name();
        const bool isPrimary = screen == primary;
        const QString footer
                = isPrimary ? trId(QT_TRANSLATE_NOOP("qiv::IdentifyOverlay", "%1 · primary"))
                                      .arg(size)
                            : size;
        showBriefly(new IdentifyCard(screen, QString::number(number), subtitle, footer,
                                     isPrimary ? accent : QColor(Qt::white)),
                    clock);
    }
}

void showTestPattern(QScreen *screen, Clock &clock)
{
    if (screen) {
        showBriefly(new TestPatternCard(screen), clock);
        return;
    }
    for (QScreen *each : QGuiApplication::screens())
        showBriefly(new TestPatternCard(each), clock);
}

} // namespace qiv
