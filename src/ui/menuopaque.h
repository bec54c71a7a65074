#pragma once

#include <QObject>

namespace qiv {

// Makes every pop-up menu paint an opaque surface, whatever the platform does
// with translucent pop-ups. With QIV_LAYOUT_SPY set, logs each menu it polishes.
class MenuOpaque : public QObject
{
    Q_OBJECT
public:
    explicit MenuOpaque(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace qiv
