#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QScreen;

namespace qiv {

// A frameless card shown on one display for a moment: a big number or role word, a caption
// and the display's name and size. It never takes the focus.
class IdentifyCard : public QWidget
{
    Q_OBJECT
public:
    IdentifyCard(const QString &headline, const QString &caption, const QString &detail,
                 const QColor &accent, QScreen *screen);

    QString headline() const { return m_headline; }
    QString caption() const { return m_caption; }
    QString detail() const { return m_detail; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_headline;
    QString m_caption;
    QString m_detail;
    QColor m_accent;
};

// Colour bars, a grey ramp and a grid with a centre cross, full screen on one display.
class TestPatternCard : public QWidget
{
    Q_OBJECT
public:
    explicit TestPatternCard(QScreen *screen);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A card on every connected display for 3000 ms: its number from 1, name and size; the
// primary display's card is red and reads "· primary".
void identifyScreens();
// The role word on the displays of "screen/audienceDisplay" and "screen/stageDisplay" when
// connected; identifyScreens() when neither is.
void identifyOutputs();
// With a screen, one test pattern on it shown through showBriefly (which also closes it);
// without, one on every connected display, each closed after 3000 ms.
void showTestPattern(QScreen *screen, const std::function<void(QWidget *)> &showBriefly);

} // namespace qiv
