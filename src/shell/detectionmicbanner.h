#pragma once

#include <QWidget>

class QLabel;

namespace qiv {

// The amber strip of the central column that says the detection microphone went away:
// listening carries on through the default input, or has in effect stopped. The main window's
// listening refresh passes it its text.
class DetectionMicBanner : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionMicBanner(QWidget *parent = nullptr);

    // The banner's text for the listening health; empty when no banner is due.
    static QString messageFor(bool inputLost, bool running, bool onFallbackInput,
                              bool fallbackSilent, const QString &chosenInputName);
    // Shows the text, or hides the banner for an empty one (keeping the last text).
    void setMessage(const QString &text);
    QString text() const;

private:
    QLabel *m_text = nullptr;
};

} // namespace qiv
