#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace qiv {

// A row that hides optional children, first registered first, when it is too
// narrow for all of them. The caller gives it a box layout and fills it.
class FitRow : public QWidget
{
    Q_OBJECT
public:
    explicit FitRow(QWidget *parent = nullptr);

    void addHideable(QWidget *widget);
    // The width needed with the first `hidden` hideables hidden.
    int widthNeeded(int hidden) const;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QPointer<QWidget>> m_hideables;
    bool m_fitting = false;
};

} // namespace qiv
