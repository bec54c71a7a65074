/*
 * Shows editor dialogs as independent windows that remember their geometry by key. present
 * prepares a new dialog, restores its stored geometry and attaches a GeometrySaver, which writes
 * it back when the window hides or closes.
 */
#include "ui/editorwindows.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace qiv::editorwindows {

GeometrySaver::GeometrySaver(const QString &key, QWidget *window)
    : QObject(window)
    , m_key(key)
{ }

bool GeometrySaver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            QSettings().setValue(geometryKey(m_key), widget->saveGeometry());
    }
    // False lets the event go on to the window; the filter only watches.
    return false;
}

QString geometryKey(const QString &key)
{
    return QStringLiteral("editorWindow/%1").arg(key);
}

void bringForward(QDialog *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void present(QPointer<QDialog> &slot, QDialog *window, const QString &key)
{
    // Closing deletes the dialog, and the caller's QPointer then turns null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->setWindowModality(Qt::NonModal);
    window->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window->setSizeGripEnabled(true);
    const QByteArray geometry = QSettings().value(geometryKey(key)).toByteArray();
    // Restored before the window is first shown, so it does not jump.
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    // Owned by the window, so it lives exactly as long as needed.
    window->installEventFilter(new GeometrySaver(key, window));
    slot = window;
    bringForward(window);
}

} // namespace qiv::editorwindows

namespace qiv {

void setSwatchStyle(QWidget *swatch, const QColor &colour)
{
    // HexRgb leaves out alpha, so a translucent colour shows opaque.
    swatch->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;")
                                  .arg(colour.name(QColor::HexRgb), QColor(42, 42, 42).name()));
}

} // namespace qiv
