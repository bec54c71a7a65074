#pragma once

#include "model/clock.h"

#include <QDialog>
#include <QPixmap>

class QPropertyAnimation;

namespace qiv {

// The endless 2-pixel progress line of the splash.
class ProgressHairline : public QWidget
{
public:
    explicit ProgressHairline(QWidget *parent = nullptr);
    // The moving bar's left edge as a fraction of the width.
    qreal position() const { return m_position; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_position = -0.3;
};

// The start-up card: mark, name, tagline, a verse, the hairline and the
// version. Frameless, translucent and on top; it fades in when shown, is
// dismissed once by a click or after the hold, and deletes itself on close.
class SplashOverlay : public QDialog
{
    Q_OBJECT
public:
    explicit SplashOverlay(QWidget *parent = nullptr);

    bool isDismissing() const { return m_dismissing; }
    // The mark at a device pixel ratio.
    static QPixmap logoPixmap(qreal devicePixelRatio);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend void finishSplash(QWidget *splash, Clock &clock);
    void dismiss();

    bool m_dismissing = false;
};

// Fades the splash in again over the main window and dismisses it 4500 ms later on the clock.
void finishSplash(QWidget *splash, Clock &clock = Clock::system());

} // namespace qiv
