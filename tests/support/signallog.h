#pragma once

// Records the names of every signal an object emits, in the order emitted (but the engine's
// liveChangedAfterOutputs, which always follows its liveChanged).

#include <QObject>
#include <QStringList>

namespace qiv::test {

class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *source);

    const QStringList &names() const { return m_names; }
    void clear() { m_names.clear(); }

    // Each signal is connected to its own index past QObject's methods.
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    QStringList m_signalNames;
    QStringList m_names;
};

} // namespace qiv::test
