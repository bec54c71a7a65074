#include "stream/panel/streammodebadge.h"

#include "stream/engine/streamcontroller.h"
#include "ui/fonts.h"

#include <QCoreApplication>

namespace qiv {

QString modeBadgeText(bool testMode, int delaySeconds)
{
    QStringList parts;
    if (testMode)
        parts.append(QCoreApplication::translate("StreamModeBadge", "TEST"));
    if (delaySeconds > 0)
        parts.append(QCoreApplication::translate("StreamModeBadge", "DELAY %1 s").arg(delaySeconds));
    return parts.join(QStringLiteral(" · "));
}

StreamModeBadge::StreamModeBadge(StreamController *controller, QWidget *parent)
    : QLabel(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("StreamModeBadge"));
    setFont(monoFont(9, 1));
    setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:8px;padding:2px 7px;")
                          .arg(QStringLiteral("#F59E0B")));
    if (controller) {
        connect(controller, &StreamController::statusChanged, this, &StreamModeBadge::refresh);
        connect(controller, &StreamController::healthChanged, this, &StreamModeBadge::refresh);
    }
    refresh();
}

StreamModeBadge::~StreamModeBadge() = default;

void StreamModeBadge::refresh()
{
    using Status = StreamController::Status;
    const Status status = m_controller ? m_controller->status() : Status::Idle;
    const bool onAir =
            status == Status::Starting || status == Status::Live || status == Status::Reconnecting;
    QString text;
    QStringList tips;
    if (onAir) {
        const bool test = m_controller->isTestMode();
        const int delay = m_controller->delaySeconds();
        text = modeBadgeText(test, delay);
        if (test)
            tips.append(tr("Test mode: a rehearsal. Only test destinations (or nowhere) receive "
                           "this stream."));
        if (delay > 0)
            tips.append(tr("Viewers see everything this many seconds after it happens."));
    }
    setText(text);
    setToolTip(tips.join(QLatin1Char('\n')));
    setVisible(!text.isEmpty());
}

} // namespace qiv
