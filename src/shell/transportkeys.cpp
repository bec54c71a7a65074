#include "shell/transportkeys.h"

#include "engine/revozoruvengine.h"
#include "ui/deletekeyrouter.h"
#include "ui/gridcolumns.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace qiv {

namespace {

enum class Transport {
    None,
    Delete,
    Previous,
    Next,
    RowDown,
    RowUp,
    HookDown,
    HookUp,
    Blank,
    Play
};

Transport classify(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::AltModifier) {
        if (key == Qt::Key_Down)
            return Transport::HookDown;
        if (key == Qt::Key_Up)
            return Transport::HookUp;
        return Transport::None;
    }
    if (mods != Qt::NoModifier)
        return Transport::None;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return Transport::Delete;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return Transport::Previous;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return Transport::Next;
    case Qt::Key_Down:
        return Transport::RowDown;
    case Qt::Key_Up:
        return Transport::RowUp;
    case Qt::Key_B:
    case Qt::Key_Period:
        return Transport::Blank;
    case Qt::Key_Space:
        return Transport::Play;
    default:
        return Transport::None;
    }
}

bool windowIsPopup(const QObject *watched)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window()->windowType() == Qt::Popup;
}

bool isMovingKey(Transport transport)
{
    switch (transport) {
    case Transport::Previous:
    case Transport::Next:
    case Transport::RowDown:
    case Transport::RowUp:
    case Transport::HookDown:
    case Transport::HookUp:
        return true;
    default:
        return false;
    }
}

// A widget that walks its own items with the arrow and page keys while it has the keyboard.
bool takesArrowKeys(const QObject *object)
{
    return isTextEntryWidget(object) || qobject_cast<const QAbstractItemView *>(object);
}

} // namespace

bool isTextEntryWidget(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object)
           || qobject_cast<const QPlainTextEdit *>(object)
           || qobject_cast<const QAbstractSpinBox *>(object)
           || qobject_cast<const QComboBox *>(object);
}

bool isModalContext(const QObject *watched)
{
    if (QApplication::activeModalWidget())
        return true;
    if (qobject_cast<QDialog *>(QApplication::activeWindow()))
        return true;
    if (const auto *widget = qobject_cast<const QWidget *>(watched)) {
        const QWidget *window = widget->window();
        if (qobject_cast<const QDialog *>(window) || window->windowModality() != Qt::NonModal)
            return true;
    }
    return false;
}

bool isEditableTextWithContent(const QObject *object)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(object))
        return !line->isReadOnly() && !line->text().isEmpty();
    if (const auto *text = qobject_cast<const QTextEdit *>(object))
        return !text->isReadOnly() && !text->document()->isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        return !plain->isReadOnly() && !plain->document()->isEmpty();
    return false;
}

bool isTextWithContent(const QObject *object)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(object))
        return !line->text().isEmpty();
    if (const auto *text = qobject_cast<const QTextEdit *>(object))
        return !text->document()->isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        return !plain->document()->isEmpty();
    return false;
}

TransportKeys::TransportKeys(QObject *parent, RevozoruvEngine *engine)
    : QObject(parent)
    , m_engine(engine)
{ }

bool TransportKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the filter once per widget of the chain (and once for the
    // window); acting only on the widget it was sent to keeps it to one action.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return keyPress(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        mousePress(watched, static_cast<QMouseEvent *>(event));
    return false;
}

void TransportKeys::mousePress(QObject *watched, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (!takesArrowKeys(focus))
        return;
    auto *pressed = static_cast<QWidget *>(watched);
    const QWidget *window = pressed->window();
    if (qobject_cast<const QDialog *>(window) || window->windowType() == Qt::Popup)
        return;
    for (const QWidget *w = pressed; w; w = w->parentWidget()) {
        if (takesArrowKeys(w))
            return;
    }
    QPointer<QWidget> guarded(focus);
    QTimer::singleShot(0, qApp, [guarded] {
        if (guarded && guarded->hasFocus())
            guarded->clearFocus();
    });
}

bool TransportKeys::tryRowStepHook(int rows, bool alt) const
{
    const auto &hook = m_engine->live().rowStepHook();
    return hook ? hook(rows, alt) : false;
}

bool TransportKeys::keyPress(QObject *watched, QKeyEvent *event)
{
    if (!m_engine)
        return false;
    // Deliver once: to the focus widget when there is one, else to the window.
    QWidget *focus = QApplication::focusWidget();
    if (focus ? watched != focus : !static_cast<QWidget *>(watched)->isWindow())
        return false;

    // An open menu or list pop-up, and the menu bar walked from the keyboard, take every key.
    if (QApplication::activePopupWidget() || qobject_cast<const QMenuBar *>(focus))
        return false;

    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();

    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (m_escapeAction && !isModalContext(watched) && !isTextWithContent(focus)
            && m_engine->overlays().quickScreenActive()) {
            m_escapeAction();
            return true;
        }
        return false;
    }

    if (key >= Qt::Key_F2 && key <= Qt::Key_F5 && mods == Qt::NoModifier) {
        if (!m_clearKeyAction || isModalContext(watched) || windowIsPopup(watched)
            || isEditableTextWithContent(focus))
            return false;
        if (event->isAutoRepeat())
            return true;
        m_clearKeyAction(static_cast<ClearKey>(key - Qt::Key_F2 + 1));
        return true;
    }

    const Transport transport = classify(event);
    if (transport == Transport::None || isModalContext(watched))
        return false;

    if (transport == Transport::Delete) {
        if (isTextEntryWidget(focus))
            return false;
        DeleteKeyRouter &router = DeleteKeyRouter::shared();
        if (!router.hasHandler(router.currentScope))
            return false;
        QTimer::singleShot(0, qApp, [] { DeleteKeyRouter::shared().trigger(); });
        return true;
    }

    if (isMovingKey(transport) && qobject_cast<const QAbstractItemView *>(focus))
        return false;

    if (isTextEntryWidget(focus) && transport != Transport::Blank) {
        const auto *line = qobject_cast<const QLineEdit *>(focus);
        if (!line || !line->text().isEmpty())
            return false;
    } else if (isTextEntryWidget(focus)) {
        return false;
    }

    switch (transport) {
    case Transport::Next:
        m_engine->live().nextOrStepVerse();
        return true;
    case Transport::Previous:
        m_engine->live().previousOrStepVerse();
        return true;
    case Transport::RowDown:
    case Transport::RowUp: {
        const int rows = transport == Transport::RowDown ? 1 : -1;
        if (!tryRowStepHook(rows, false))
            m_engine->live().stepSlideRow(rows, GridColumns::songColumns());
        return true;
    }
    case Transport::HookDown:
        return tryRowStepHook(1, true);
    case Transport::HookUp:
        return tryRowStepHook(-1, true);
    case Transport::Blank:
        m_engine->live().setBlank(!m_engine->live().blank());
        return true;
    case Transport::Play:
        if (m_engine->live().displayedSlide().kind == SlideKind::video) {
            Q_EMIT m_engine->live().videoTogglePlayRequested();
            return true;
        }
        return false;
    case Transport::None:
    case Transport::Delete:
        break;
    }
    return false;
}

} // namespace qiv
