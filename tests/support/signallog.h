#pragma once

// Records the names of every signal an object emits, in the order emitted (but the engine's
// liveChangedAfterOutputs, which always follows its liveChanged); given several objects (the
// engine and its models), the signals of all of them in one list.

#include <QObject>
#include <QStringList>

#include <initializer_list>

namespace qiv::test {

class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *source);
    explicit SignalLog(std::initializer_list<QObject *> sources);

    const QStringList &names() const { return m_names; }
    void clear() { m_names.clear(); }
    // Also the named signals of another object, in the same list.
    void add(QObject *source, const QStringList &signalNames);

    // Each signal is connected to its own index past QObject's methods.
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    void listen(QObject *source);

    QStringList m_signalNames;
    QStringList m_names;
};

} // namespace qiv::test
