#include "ui/elidelabel.h"

#include "ui/labels.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>
#include <utility>

namespace qiv {

ElideLabel::ElideLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_fullText(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    elide();
    updateGeometry();
}

void ElideLabel::elide()
{
    const QString shown
            = fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, width()));
    if (shown != text())
        setText(shown);
    setToolTip(shown != m_fullText ? plainTextToolTip(m_fullText) : QString());
}

QSize ElideLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int advance = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_fullText)));
    return {advance + 2 * margin() + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

QSize ElideLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")),
            QLabel::minimumSizeHint().height()};
}

namespace {

class TextElider : public QObject
{
public:
    TextElider(QLabel *label, QAbstractButton *button, QWidget *widget)
        : QObject(widget)
        , m_label(label)
        , m_button(button)
        , m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget) {
            const QEvent::Type type = event->type();
            if (type != QEvent::LayoutRequest && type != QEvent::Resize)
                return false;
            // The window grew or shrank, or a neighbour somewhere up the row was shown or
            // hidden: the whole text goes back, so that the layout sizes the widget by it, and
            // is shortened again at its next resize or paint if need be. The layout requests
            // that our own shortening causes leave the neighbours as they were, so they never
            // bring the text back (no loop).
            // While the layouts take the whole text in, it is not shortened: the window's own
            // layout request comes last (each layout passes its request up), and the layouts
            // have placed everything by the time a filter sees it.
            if (m_waiting && type == QEvent::LayoutRequest && watched == m_window) {
                m_waiting = false;
                refresh();
                return false;
            }
            if (m_shown == m_full || m_busy)
                return false;
            if ((type == QEvent::Resize && watched == m_window)
                || (type == QEvent::LayoutRequest && neighbours() != m_neighbours)) {
                showWhole();
                m_waiting = true;
                // A parent without a layout of its own passes no request up.
                QTimer::singleShot(250, this, [this] {
                    if (std::exchange(m_waiting, false))
                        refresh();
                });
            }
            return false;
        }
        // A fixed width is final; any other is the layout's once the widget is shown.
        const bool settled
                = m_widget->isVisible() || m_widget->minimumWidth() == m_widget->maximumWidth();
        switch (event->type()) {
        case QEvent::Show:
            watchWindow();
            refresh();
            break;
        case QEvent::Resize:
            if (settled)
                refresh();
            break;
        case QEvent::FontChange:
            m_widget->update();
            break;
        case QEvent::Paint:
            refresh();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString text() const { return m_label ? m_label->text() : m_button->text(); }

    int room() const
    {
        if (m_label)
            return m_label->contentsRect().width() - 2 * std::max(0, m_label->indent());
        // The button's padding and icon: what its size hint adds to the letters.
        const int padding = m_button->sizeHint().width()
                            - m_button->fontMetrics().horizontalAdvance(m_button->text());
        return m_button->width() - std::max(0, padding);
    }

    void watchWindow()
    {
        for (const QPointer<QWidget> &ancestor : std::as_const(m_ancestors)) {
            if (ancestor)
                ancestor->removeEventFilter(this);
        }
        m_ancestors.clear();
        m_window = m_widget->window();
        if (m_window == m_widget)
            return;
        for (QWidget *ancestor = m_widget->parentWidget(); ancestor;
             ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
            ancestor->installEventFilter(this);
            m_ancestors.append(ancestor);
        }
    }

    // The widgets shown beside the widget and beside each of its ancestors up to the window:
    // what decides how much room the layouts can give it.
    QList<const QWidget *> neighbours() const
    {
        QList<const QWidget *> shown;
        for (const QPointer<QWidget> &ancestor : m_ancestors) {
            if (!ancestor)
                continue;
            for (const QObject *child : ancestor->children()) {
                if (child->isWidgetType()) {
                    const auto *widget = static_cast<const QWidget *>(child);
                    if (!widget->isWindow() && !widget->isHidden())
                        shown.append(widget);
                }
            }
        }
        return shown;
    }

    void showWhole()
    {
        m_shown = m_full;
        if (m_label)
            m_label->setText(m_full);
        else
            m_button->setText(m_full);
    }

    void refresh()
    {
        if (m_busy || m_waiting)
            return;
        m_busy = true;
        const QString now = text();
        if (now != m_shown)
            m_full = now;
        const QFontMetrics metrics = m_widget->fontMetrics();
        const int space = std::max(0, room());
        const QString shown = metrics.horizontalAdvance(m_full) <= space
                                      ? m_full
                                      : metrics.elidedText(m_full, Qt::ElideRight, space);
        if (shown != now) {
            if (m_label)
                m_label->setText(shown);
            else
                m_button->setText(shown);
        }
        m_shown = shown;
        if (shown != m_full)
            m_neighbours = neighbours();
        if (shown != m_full && (m_widget->toolTip().isEmpty() || m_ownToolTip)) {
            m_widget->setToolTip(plainTextToolTip(m_full));
            m_ownToolTip = true;
        } else if (shown == m_full && m_ownToolTip) {
            m_widget->setToolTip(QString());
            m_ownToolTip = false;
        }
        m_busy = false;
    }

    QLabel *m_label = nullptr;
    QAbstractButton *m_button = nullptr;
    QWidget *m_widget = nullptr;
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_ancestors;
    QList<const QWidget *> m_neighbours;
    QString m_full;
    QString m_shown;
    bool m_ownToolTip = false;
    bool m_busy = false;
    bool m_waiting = false;
};

} // namespace

void elideToWidth(QLabel *label)
{
    new TextElider(label, nullptr, label);
}

void elideToWidth(QAbstractButton *button)
{
    new TextElider(nullptr, button, button);
}

void ElideLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

} // namespace qiv
