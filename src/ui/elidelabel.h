#pragma once

#include <QLabel>

class QAbstractButton;

namespace qiv {

// A label that shortens its fixed text with an ellipsis to fit its width and
// shows the whole text as a tooltip when it had to.
class ElideLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElideLabel(const QString &text, QWidget *parent = nullptr);

    QString fullText() const { return m_fullText; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};

// Keeps the text of a label or a button that cannot grow within its width: shortened with an
// ellipsis, the whole text as its tooltip. A text set later is taken in before it paints;
// when the window changes size, or a widget beside it or beside one of its parents is shown or
// hidden, the whole text comes back for the layout to size it by.
void elideToWidth(QLabel *label);
void elideToWidth(QAbstractButton *button);

} // namespace qiv
