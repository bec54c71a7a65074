/*
 * Connects signals to method indexes past QObject's own and catches the calls in qt_metacall,
 * which turns each index back into a name. m_signalNames gains one entry per connection and is
 * never trimmed, so positions stay matched across several sources.
 */
#include "support/signallog.h"

#include <QMetaMethod>

namespace qiv::test {

SignalLog::SignalLog(QObject *source)
    : QObject(nullptr)
{
    listen(source, nullptr);
}

void SignalLog::listen(QObject *source, const QStringList *only)
{
    const QMetaObject *meta = source->metaObject();
    const int base = QObject::staticMetaObject.methodCount();
    for (int i = base; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        // liveChangedAfterOutputs always follows liveChanged (tst_live checks the pair): left
        // out, so that a log reads as the changes themselves.
        if (method.methodType() != QMetaMethod::Signal
            || name == QLatin1String("liveChangedAfterOutputs")
            || (only && !only->contains(name)))
            continue;
        // The index is taken before the name is appended: with two names stored, the next signal
        // gets base + 2 and its name lands at position 2.
        QMetaObject::connect(source, i, this, base + int(m_signalNames.size()),
                             Qt::DirectConnection, nullptr);
        m_signalNames.append(name);
    }
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject subtracts its own method count, so base + 2 comes back as 2.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signalNames.size())
        m_names.append(m_signalNames.at(id));
    return -1;
}

} // namespace qiv::test
