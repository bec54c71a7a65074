#pragma once

// The larger editors are non-modal tool windows kept beside the main window:
// at most one per kind, reappearing where the operator last left it.

#include <QColor>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QWidget;

namespace qiv {

class RevozoruvEngine;

namespace editorwindows {

// Writes the watched window's geometry to "editorWindow/<key>" whenever it is
// hidden or closed; never consumes an event.
class GeometrySaver : public QObject
{
    Q_OBJECT
public:
    GeometrySaver(const QString &key, QWidget *window);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_key;
};

// The settings key of a window key.
QString geometryKey(const QString &key);
// Restores a minimised window, then shows, raises and activates it.
void bringForward(QDialog *window);
// Configures a new window (delete on close, non-modal, maximise button, no
// context help, size grip, saved geometry, geometry saver), stores it in the
// slot and brings it forward.
void present(QPointer<QDialog> &slot, QDialog *window, const QString &key);

// The one window of `Dialog` kept in `slot`: the open one brought forward,
// else a new `Dialog(engine, parent)`.
template<class Dialog>
QDialog *open(QPointer<QDialog> &slot, const QString &key, RevozoruvEngine *engine,
              QWidget *parent)
{
    if (slot) {
        bringForward(slot);
        return slot;
    }
    QDialog *window = new Dialog(engine, parent);
    present(slot, window, key);
    return window;
}

} // namespace editorwindows

// "background:<colour, alpha dropped>;border:1px solid #2a2a2a;"
void setSwatchStyle(QWidget *swatch, const QColor &colour);

} // namespace qiv
