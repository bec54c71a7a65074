#pragma once

// Records the names of every signal an object emits, in the order emitted (but the live
// model's liveChangedAfterOutputs, which always follows its liveChanged).

#include <QByteArrayList>
#include <QObject>
#include <QStringList>

#include <utility>

namespace qiv::test {

class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *source);
    // An engine's log also takes the signals of the show its models raise: what is live
    // (LiveModel) and the running order (RunningOrderModel).
    template<typename Engine,
             typename = decltype(std::declval<Engine &>().live().liveChanged())>
    explicit SignalLog(Engine *engine)
        : SignalLog(static_cast<QObject *>(engine))
    {
        add(&engine->live(),
            {"liveChanged", "audioCueRequested", "videoPlayRequested", "videoPauseRequested",
             "videoTogglePlayRequested", "videoSeekRequested", "videoStateChanged", "mediaError",
             "videoEnded"});
        add(&engine->runningOrder(), {"presentationChanged", "notesChanged"});
    }

    // Also records the named signals of another object, in the same log.
    void add(QObject *source, const QByteArrayList &signalNames);

    const QStringList &names() const { return m_names; }
    void clear() { m_names.clear(); }

    // Each signal is connected to its own index past QObject's methods.
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    QStringList m_signalNames;
    QStringList m_names;
};

} // namespace qiv::test
