#pragma once

#include <QFrame>

#include <functional>

namespace qiv {

// A frame that runs one function when the left button is released inside it; a press
// that ends outside does nothing.
class ClickCard : public QFrame
{
public:
    explicit ClickCard(QWidget *parent = nullptr);

    void setClickFunction(std::function<void()> function) { m_click = std::move(function); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_click;
};

} // namespace qiv
