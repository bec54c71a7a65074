#pragma once

// The small widgets and look helpers the Ask QIV window and its draft view
// share: a spinner, a clickable frame, a file-drop filter and label makers.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLayout;
class QPlainTextEdit;

namespace qiv::askqivui {

class Spinner : public QWidget
{
public:
    Spinner(int side, QWidget *parent);
    int angle = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ClickFrame : public QFrame
{
public:
    using QFrame::QFrame;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// Takes drags that carry a local file; a drop hands the first one to onFile.
class FileDropFilter : public QObject
{
public:
    using QObject::QObject;
    std::function<void(const QString &)> onFile;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Return in a line edit runs onReturn and stops there, so the dialog's default
// button ("Insert into plan") is not pressed by the same key.
class ReturnKeyFilter : public QObject
{
public:
    using QObject::QObject;
    std::function<void()> onReturn;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "rgba(255,255,255,0.6)" for 60.
QString white(int percent);
QString argbText(const QColor &colour); // #AARRGGBB
QFont semibold(int px);
// Made with their parent when it is known: a widget styled before it joins its
// parent is styled again when it does.
QLabel *textLabel(const QString &text, const QFont &font, const QString &colour, bool wrap = false,
                  QWidget *parent = nullptr);
QLabel *caption(const QString &text);
QLabel *iconLabel(const QString &name, const QColor &colour, int size, QWidget *parent = nullptr);
QPlainTextEdit *textBox(const QString &placeholder, int height);
QWidget *errorBanner(const QString &text);
QWidget *divider();

} // namespace qiv::askqivui
