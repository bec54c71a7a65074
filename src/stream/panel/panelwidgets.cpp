/*
 * Builds and styles the stream panel's shared pieces, and holds back layout changes while someone
 * is typing. The make functions hand back widgets with no parent, so the caller places them in a
 * layout or gives them an owner; the style functions replace the style sheet of a widget that
 * already exists. whenFocusLeaves either runs a change at once or leaves it with a FocusSettler, a
 * child object of the scope, which runs it when the keyboard focus moves out or settleFocusChanges
 * is called.
 */
#include "stream/panel/panelwidgets.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace qiv {

namespace {

const QString kPageGround = QStringLiteral("#121213");

// HexArgb keeps the alpha, which a plain #rrggbb name would lose: white at alpha 128 becomes
// #80ffffff.
QString colourStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

} // namespace

ElidedLabel::~ElidedLabel() = default;

QSize ElidedLabel::minimumSizeHint() const
{
    // Only the width is cut down; the height stays QLabel's, so a full line of text still fits.
    return QSize(24, QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    // The text is drawn here without QLabel::paintEvent, which would cut it off with no ellipsis.
    // Eliding on every paint fits it to the current width, and text() stays whole for whoever
    // reads it.
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, int(alignment()), shown);
}

LazyCombo::~LazyCombo() = default;

void LazyCombo::showPopup()
{
    // The list must be filled before the base class opens the popup, which is laid out from the
    // items present then. An empty std::function would throw when called, hence the test.
    if (beforePopup)
        beforePopup();
    QComboBox::showPopup();
}

// Returns the scroll area, which owns the page and its layout. The column pointer lets the caller
// add cards below the title row; either out pointer may be null.
QWidget *makePanelPage(const QString &title, QVBoxLayout **column, ElidedLabel **headerLine)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:%1;}").arg(kPageGround));

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("StreamPage"));
    // The selector names the page itself, so the ground colour isn't inherited by the widgets
    // placed on it.
    page->setStyleSheet(QStringLiteral("QWidget#StreamPage{background:%1;}").arg(kPageGround));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(26, 22, 26, 22);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    QLabel *heading = uiLabel(title, 20, QColor(0xec, 0xec, 0xec), false);
    QFont font = uiFont(20);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    header->addWidget(heading);
    if (headerLine) {
        ElidedLabel *line = makeElidedLabel(QString(), 13, QColor(0xa1, 0xa1, 0xa6));
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Stretch 1 gives the line all the width the heading leaves, and its text elides within
        // that. Without a line, the plain stretch below keeps the heading at the left.
        header->addWidget(line, 1);
        *headerLine = line;
    } else {
        header->addStretch(1);
    }
    layout->addLayout(header);

    // The page gets its layout before it goes into the scroll area; QScrollArea needs that order
    // to show the content. Widgets added to the column later still resize the page.
    scroll->setWidget(page);
    if (column)
        *column = layout;
    return scroll;
}

// The card comes with a QVBoxLayout, reached through layout(). A dashed card ignores border and
// uses its own grey.
QFrame *makePanelCard(bool dashed, const QColor &border)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("StreamPanelCard"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    card->setStyleSheet(
            QStringLiteral("QFrame#StreamPanelCard{background:%1;border:1px %2 %3;"
                           "border-radius:12px;}")
                    .arg(dashed ? QStringLiteral("#151517") : QStringLiteral("#18181a"),
                         dashed ? QStringLiteral("dashed") : QStringLiteral("solid"),
                         dashed ? QStringLiteral("#333336") : border.name(QColor::HexArgb)));
    return card;
}

QPushButton *makePanelButton(const QString &text, bool large)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    // Keeps Enter in a dialog from pressing this button just because it has the focus or comes
    // first.
    button->setAutoDefault(false);
    QFont font = uiFont(large ? 14 : 13);
    font.setWeight(large ? QFont::DemiBold : QFont::Medium);
    button->setFont(font);
    button->setMinimumHeight(large ? 44 : 36);
    // The checked colours show only if the caller makes the button checkable. The seven values go
    // in with one arg call, in the order of their numbers: for a large button %4 is 10 and %5 is
    // "10px 16px".
    button->setStyleSheet(
            QStringLiteral("QPushButton{color:%1;background:%2;border:1px solid %3;"
                           "border-radius:%4px;padding:%5;}"
                           "QPushButton:checked{background:%6;border-color:%7;}"
                           "QPushButton:disabled{color:rgba(255,255,255,0.35);}")
                    .arg(QStringLiteral("#ececec"),
                         large ? QStringLiteral("#1c1c1e") : QStringLiteral("transparent"),
                         QStringLiteral("#333336"), QString::number(large ? 10 : 8),
                         large ? QStringLiteral("10px 16px") : QStringLiteral("7px 12px"),
                         QStringLiteral("#2a1316"), QStringLiteral("#c8102e")));
    return button;
}

void stylePanelCombo(QComboBox *combo)
{
    combo->setFont(uiFont(12));
    combo->setCursor(Qt::PointingHandCursor);
    combo->setStyleSheet(
            QStringLiteral("QComboBox{background:%1;color:white;border:1px solid %2;"
                           "border-radius:4px;padding:6px 8px;}"
                           "QComboBox::drop-down{border:none;} QComboBox QAbstractItemView{"
                           "background:%1;color:white;selection-background-color:%3;}")
                    .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"),
                         QStringLiteral("#c8102e")));
}

void stylePanelLineEdit(QLineEdit *edit)
{
    edit->setFont(uiFont(12));
    edit->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:1px solid %2;"
                                       "border-radius:4px;padding:7px 8px;}")
                                .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
}

QLabel *pageCaption(const QString &text)
{
    return monoLabel(upperCaseLabel(text), 10, 1.5, QColor(255, 255, 255, 128));
}

ElidedLabel *makeElidedLabel(const QString &text, int px, const QColor &colour)
{
    auto *label = new ElidedLabel(text);
    // Names and messages are shown as typed; with automatic detection, text that looks like HTML
    // would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(px));
    label->setStyleSheet(colourStyle(colour));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The tool tip carries the full text that eliding may hide. It is taken from the text given
    // here; setText doesn't touch it.
    label->setToolTip(plainTextToolTip(text));
    return label;
}

// Replaces the widget's whole style sheet, so any other rule set on it is gone afterwards.
void setLabelColour(QWidget *widget, const QColor &colour)
{
    widget->setStyleSheet(colourStyle(colour));
}

namespace {

// The scope itself counts as inside. isAncestorOf looks only within one window, so focus in a
// separate dialog counts as outside even if the dialog is a child of the scope.
bool focusInside(const QWidget *scope)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == scope || scope->isAncestorOf(focus));
}

// The changes held back for one scope, run when the focus leaves it.
class FocusSettler : public QObject
{
public:
    // The scope is the parent, so the settler and its connection end with it and m_scope stays
    // valid for the settler's use.
    explicit FocusSettler(QWidget *scope)
        : QObject(scope)
        , m_scope(scope)
    {
        setObjectName(QStringLiteral("FocusSettler"));
        // focusWidget() already names the new widget when this signal arrives, so moving between
        // two fields of the scope keeps the changes waiting. When the application loses the focus
        // there is no focus widget, and they run.
        connect(qApp, &QApplication::focusChanged, this, [this] {
            if (!focusInside(m_scope))
                settle();
        });
    }

    void hold(QObject *target, std::function<void()> apply)
    {
        // One entry per target: insert replaces the earlier change. The raw pointer is only a key;
        // the QPointer beside it tells whether the target still exists.
        m_waiting.insert(target, {QPointer<QObject>(target), std::move(apply)});
    }

    void drop(QObject *target) { m_waiting.remove(target); }

    void settle()
    {
        // The table is emptied before anything runs, so a change that calls hold again writes to a
        // fresh table and not to the one being walked. A change whose target is gone is dropped.
        // Different targets run in no set order, as QHash has none.
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &[target, apply] : waiting)
            if (target)
                apply();
    }

private:
    QWidget *m_scope;
    QHash<QObject *, std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// Direct children only, so a settler of a scope nested inside this one isn't taken by mistake.
// Gives null until a first change has been held.
FocusSettler *settlerOf(QWidget *scope)
{
    return scope->findChild<FocusSettler *>(QStringLiteral("FocusSettler"),
                                            Qt::FindDirectChildrenOnly);
}

} // namespace

void whenFocusLeaves(QWidget *scope, QObject *target, std::function<void()> apply)
{
    if (!scope || !focusInside(scope)) {
        if (FocusSettler *settler = scope ? settlerOf(scope) : nullptr)
            settler->drop(target); // a waiting change is overtaken by this one
        apply();
        return;
    }
    // The settler is made on first need and then kept for the scope's later changes.
    FocusSettler *settler = settlerOf(scope);
    if (!settler)
        settler = new FocusSettler(scope);
    settler->hold(target, std::move(apply));
}

// The nearest widget carrying the destinationId property wins, starting with the widget itself.
// Only the presence of the property counts; its value isn't read.
QWidget *destinationCardOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (w->property("destinationId").isValid())
            return w;
    return widget;
}

void reserveLineSpace(QLabel *label, int lines)
{
    // Measured with the font the label has now, so set the font first. With a line spacing of 16,
    // two lines and no margins, the minimum height is 32 px.
    const QMargins margins = label->contentsMargins();
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines + margins.top()
                            + margins.bottom());
    QSizePolicy policy = label->sizePolicy();
    // A minimum height alone has no effect on a hidden widget; this flag makes layouts keep its
    // place.
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

// Does nothing for a null scope or one that never held a change.
void settleFocusChanges(QWidget *scope)
{
    if (FocusSettler *settler = scope ? settlerOf(scope) : nullptr)
        settler->settle();
}

} // namespace qiv
