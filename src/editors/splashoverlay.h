#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace qiv {

// The start-up splash: a frameless card on top of everything that fades in,
// dismisses itself after a while or on a click, and deletes itself on close.
class SplashOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit SplashOverlay(QWidget *parent = nullptr);

    // Fades the splash in over 300 ms and dismisses it after 4500 ms.
    static void present(SplashOverlay *splash);

    // Fades out over 300 ms and closes; runs once.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPropertyAnimation *m_fade = nullptr;
    bool m_dismissing = false;
};

} // namespace qiv
