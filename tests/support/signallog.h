#pragma once

// Records the names of every signal an object emits, in the order emitted (but the live
// model's liveChangedAfterOutputs, which always follows its liveChanged); given several objects
// (the engine and its models), the signals of all of them in one list.

#include <QObject>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace qiv::test {

class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *source);
    // An engine's log also takes the signals of the show its models raise: what is live
    // (LiveModel) and the running order (RunningOrderModel); and every signal of the models
    // named beside it.
    template<typename Engine,
             typename = decltype(std::declval<Engine &>().live().liveChanged())>
    explicit SignalLog(Engine *engine, std::initializer_list<QObject *> models = {})
        : SignalLog(static_cast<QObject *>(engine))
    {
        add(&engine->live(),
            {"liveChanged", "audioCueRequested", "videoPlayRequested", "videoPauseRequested",
             "videoTogglePlayRequested", "videoSeekRequested", "videoStateChanged", "mediaError",
             "videoEnded"});
        add(&engine->runningOrder(), {"presentationChanged", "notesChanged"});
        for (QObject *model : models)
            listen(model, nullptr);
    }

    const QStringList &names() const { return m_names; }
    void clear() { m_names.clear(); }
    // Also the named signals of another object, in the same list.
    void add(QObject *source, const QStringList &signalNames) { listen(source, &signalNames); }

    // Each signal is connected to its own index past QObject's methods.
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    // Every signal of source, or only those named.
    void listen(QObject *source, const QStringList *only);

    QStringList m_signalNames;
    QStringList m_names;
};

} // namespace qiv::test
