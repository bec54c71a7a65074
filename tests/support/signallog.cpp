#include "support/signallog.h"

#include <QMetaMethod>

namespace qiv::test {

SignalLog::SignalLog(QObject *source)
    : QObject(nullptr)
{
    const QMetaObject *meta = source->metaObject();
    const int base = QObject::staticMetaObject.methodCount();
    for (int i = base; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // liveChangedAfterOutputs always follows liveChanged (tst_live checks the pair): left
        // out, so that a log reads as the changes themselves.
        if (method.methodType() != QMetaMethod::Signal
            || method.name() == QByteArrayLiteral("liveChangedAfterOutputs"))
            continue;
        QMetaObject::connect(source, i, this, base + int(m_signalNames.size()),
                             Qt::DirectConnection, nullptr);
        m_signalNames.append(QString::fromLatin1(method.name()));
    }
}

void SignalLog::add(QObject *source, const QByteArrayList &signalNames)
{
    const QMetaObject *meta = source->metaObject();
    const int base = QObject::staticMetaObject.methodCount();
    for (int i = base; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || !signalNames.contains(method.name()))
            continue;
        QMetaObject::connect(source, i, this, base + int(m_signalNames.size()),
                             Qt::DirectConnection, nullptr);
        m_signalNames.append(QString::fromLatin1(method.name()));
    }
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signalNames.size())
        m_names.append(m_signalNames.at(id));
    return -1;
}

} // namespace qiv::test
