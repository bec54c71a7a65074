#include "shell/windowspy.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QWidget>

namespace qiv {

WindowSpy::WindowSpy(QObject *parent, const QString &logPath)
    : QObject(parent)
    , m_logPath(logPath)
{ }

bool WindowSpy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    QFile log(m_logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&log);
    out << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << "  SHOW  "
        << widget->metaObject()->className() << "  name=" << widget->objectName()
        << "  title=" << widget->windowTitle() << "  " << widget->width() << 'x' << widget->height()
        << "  at " << widget->x() << ',' << widget->y() << "  flags=0x"
        << QString::number(quint64(widget->windowFlags()), 16) << '\n';
    return false;
}

} // namespace qiv
