#pragma once

#include "engine/holdingscreen.h"
#include "model/slide.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace qiv {

class RevozoruvEngine;

// The kinds of holding screen with their key words, labels and default titles, and the text
// slide every surface draws for one.
// (kindKey and kindFromKey: engine/holdingscreen.h)
namespace HoldingScreens {
QString kindLabel(HoldingScreen::Kind kind);
QString defaultTitle(HoldingScreen::Kind kind);
// "m:ss" or "h:mm:ss" up to the end, rounded up; empty without an end.
QString countdownText(const HoldingScreen &holding, const QDateTime &now);
QStringList lines(const HoldingScreen &holding, const QString &title, const QDateTime &now);
QString slideId(const HoldingScreen &holding, const QString &title, const QDateTime &now);
Slide toSlide(const HoldingScreen &holding, const QDateTime &now);
} // namespace HoldingScreens

// Covers an audience window with the engine's holding screen while one is up for the room.
// Mouse-transparent; GUI thread only.
class HoldingScreenLayer : public QWidget
{
    Q_OBJECT

public:
    HoldingScreenLayer(RevozoruvEngine *engine, std::function<QString()> screenId,
                       QWidget *parent = nullptr);

    void refresh();
    QImage image() const { return m_image; }
    bool isCountdownTimerActive() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RevozoruvEngine *m_engine = nullptr;
    std::function<QString()> m_screenId;
    QTimer *m_timer = nullptr;
    QImage m_image;
};

} // namespace qiv
