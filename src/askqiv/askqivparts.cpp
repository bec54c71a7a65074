/*
 * Draws and wires the small pieces of a dark-themed window. A timer drives the spinner's repaint,
 * while the clickable frame and the two event filters turn Qt events into calls to a callback,
 * which may be left unset. The label, icon, text box and banner makers return widgets already
 * styled. Those made without a parent belong to the caller until a layout or parent takes them.
 */
#include "askqiv/askqivparts.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace qiv::askqivui {

// The timer is a child of the spinner, so it ends with it. Each tick of 33 ms adds 12 degrees, so
// 30 ticks make a full turn in about one second, and the modulo keeps angle within 0 to 359.
Spinner::Spinner(int side, QWidget *parent) : QWidget(parent)
{
    setFixedSize(side, side);
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        angle = (angle + 12) % 360;
        update();
    });
    timer->start(33);
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is a tenth of the width but at least 2 pixels: a side of 40 gives 4, a side of 12
    // gives 2. The area is inset by the same amount so the round stroke isn't clipped at the
    // widget's edge.
    const int w = std::max(width() / 10, 2);
    const QRectF area = QRectF(rect()).adjusted(w, w, -w, -w);
    QPen pen(QColor(255, 255, 255, 40), w);
    painter.setPen(pen);
    painter.drawEllipse(area);
    pen.setColor(QColor(255, 255, 255, 200));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise. The minus sign therefore
    // makes the 100-degree arc run clockwise as angle grows.
    painter.drawArc(area, -angle * 16, 100 * 16);
}

// Acts on the press, not the release. The left button is consumed even with no onClick set; other
// buttons take the default QFrame path.
void ClickFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (onClick)
            onClick();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

namespace {

// Gives the path of the first local file and skips web links before it. Empty means there is none,
// which the filter below reads as "not ours".
QString firstLocalFile(const QMimeData *data)
{
    if (!data)
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. Without
        // acceptance here Qt would not deliver the drop.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (firstLocalFile(drag->mimeData()).isEmpty())
            break;
        drag->setDropAction(drag->proposedAction());
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = firstLocalFile(drop->mimeData());
        if (path.isEmpty())
            break;
        // The drop is answered before onFile runs, and returning true keeps the watched widget
        // from handling it too, such as a text box inserting the path as text.
        drop->setDropAction(drop->proposedAction());
        drop->accept();
        if (onFile)
            onFile(path);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ReturnKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Enter is the keypad key. Modifiers aren't looked at, so Shift+Return counts as well,
        // and the key is swallowed even when onReturn is unset.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (onReturn)
                onReturn();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString white(int percent)
{
    // QString::number writes a decimal point in every locale, as a style sheet needs: 55 becomes
    // 0.55.
    return QStringLiteral("rgba(255,255,255,%1)").arg(QString::number(percent / 100.0));
}

QString argbText(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

QFont semibold(int px)
{
    QFont font = uiFont(px);
    font.setWeight(QFont::Weight(600));
    return font;
}

QLabel *textLabel(const QString &text, const QFont &font, const QString &colour, bool wrap, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps angle brackets in the text visible instead of having them read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:none;").arg(colour));
    return label;
}

QLabel *caption(const QString &text)
{
    // Letter spacing is left out for right-to-left languages, since it would pull apart the joined
    // letters of scripts such as Arabic.
    QFont font = monoFont(11);
    if (!isRightToLeftUiLanguage())
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    return textLabel(upperCaseLabel(text), font, white(55));
}

QLabel *iconLabel(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(iconPixmap(name, colour, size));
    label->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    // Leaves 2 pixels around the picture on each side: size 13 gives a 17 by 17 label.
    label->setFixedSize(size + 4, size + 4);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPlainTextEdit *textBox(const QString &placeholder, int height)
{
    auto *box = new QPlainTextEdit;
    box->setPlaceholderText(placeholder);
    box->setFont(uiFont(14));
    box->setFixedHeight(height);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:white;border:1px solid %2;"
                                      "border-radius:%3px;padding:%4px;}QPlainTextEdit:focus{border-color:%5;}")
                               .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"))
                               .arg(8)
                               .arg(4)
                               .arg(QStringLiteral("#c8102e")));
    QPalette palette = box->palette();
    // Set for all three colour groups so the hint looks the same when the window loses focus or
    // the box is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::PlaceholderText, QColor(255, 255, 255, 89));
    box->setPalette(palette);
    return box;
}

QWidget *errorBanner(const QString &text)
{
    auto *banner = new QWidget;
    // The style rule selects by this name, so the tinted background applies to the banner alone
    // and not to the labels inside it.
    banner->setObjectName(QStringLiteral("AskQIVError"));
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("QWidget#AskQIVError{background:%1;border-radius:%2px;}")
                                  .arg(argbText(QColor::fromRgbF(239 / 255.0, 68 / 255.0, 68 / 255.0, 0.12)))
                                  .arg(8));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->addWidget(iconLabel(QStringLiteral("xmark.octagon.fill"), QColor(239, 68, 68), 13), 0, Qt::AlignTop);
    QLabel *message = textLabel(text, uiFont(12), QStringLiteral("white"), true);
    message->setObjectName(QStringLiteral("AskQIVErrorText"));
    row->addWidget(message, 1);
    return banner;
}

QWidget *divider()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    return line;
}

} // namespace qiv::askqivui
