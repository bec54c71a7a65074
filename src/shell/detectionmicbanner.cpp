/*
 * Turns the state of the detection input into a line of text and shows or hides a strip
 * accordingly. messageFor() keeps no state and only picks the wording; its result is meant for
 * setMessage(), where an empty text means hide. The strip starts hidden.
 */
#include "shell/detectionmicbanner.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qiv {

DetectionMicBanner::DetectionMicBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetectionMicBanner"));
    // A QWidget subclass needs this to paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DetectionMicBanner{background:%1;}")
                          .arg(QColor(245, 158, 11).name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);
    auto *icon = new QLabel(this);
    icon->setPixmap(iconPixmap(QStringLiteral("waveform.slash"), Qt::white, 15));
    row->addWidget(icon);
    m_text = new QLabel(tr("Detection microphone lost — QIV hears nothing until it is back"), this);
    m_text->setFont(uiFont(12));
    m_text->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    hide();
}

// A lost input outranks the other flags, even when running is false.
QString DetectionMicBanner::messageFor(bool inputLost, bool running, bool onFallbackInput,
                                       bool fallbackSilent, const QString &chosenInputName)
{
    // Listening goes on, waiting for the microphone: the START button still reads STOP.
    if (inputLost)
        return tr("Detection microphone lost — QIV hears nothing until it is back");
    // Nothing is due while stopped or on the chosen input.
    if (!running || !onFallbackInput)
        return QString();
    // The fallback is delivering sound, so the text names the missing input.
    if (!fallbackSilent)
        return tr("%1 isn't connected — listening on the default input until it's back")
                .arg(chosenInputName.isEmpty() ? tr("Unknown input") : chosenInputName);
    return tr("Detection microphone lost — QIV hears nothing until it is back");
}

void DetectionMicBanner::setMessage(const QString &text)
{
    // Unchanged text is not set again.
    if (!text.isEmpty() && text != m_text->text())
        m_text->setText(text);
    setVisible(!text.isEmpty());
}

QString DetectionMicBanner::text() const
{
    return m_text->text();
}

} // namespace qiv
