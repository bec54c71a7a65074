#pragma once

#include <QObject>

#include <functional>

namespace qiv {

// Turns a click or a double click on a status pill into a callback.
class PillClick : public QObject
{
    Q_OBJECT
public:
    explicit PillClick(QObject *parent = nullptr);

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace qiv
