#pragma once

#include <QCheckBox>
#include <QColor>

namespace qiv {

// A check box drawn as a sliding switch; the whole widget toggles it.
class QivSwitch : public QCheckBox
{
    Q_OBJECT
public:
    explicit QivSwitch(QWidget *parent = nullptr);
    explicit QivSwitch(const QString &text, QWidget *parent = nullptr);

    // Track colour while checked; callers that change it call update().
    QColor onColor{0xC8, 0x10, 0x2E};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qiv
