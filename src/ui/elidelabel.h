#pragma once

#include <QLabel>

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

} // namespace qiv
