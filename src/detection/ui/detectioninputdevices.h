#pragma once

#include "model/clock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMediaDevices;

namespace qiv {

// One audio input as the detection settings list it.
struct DetectionInputDevice
{
    QString id; // the system's device id, read as UTF-8
    QString name;
    int channelCount = 0;
    bool isDefault = false;

    bool operator==(const DetectionInputDevice &) const = default;
};

// The system's audio inputs as plain records, refreshed when the system's inputs change. The
// lister can be replaced, so the model runs without audio hardware.
class DetectionInputDevices : public QObject
{
    Q_OBJECT

public:
    using Lister = std::function<QList<DetectionInputDevice>()>;

    explicit DetectionInputDevices(Lister lister = {}, QObject *parent = nullptr);

    const QList<DetectionInputDevice> &inputs() const { return m_inputs; }
    std::optional<DetectionInputDevice> find(const QString &id) const;
    void ensureLoaded();
    // Asks the lister again; emits devicesChanged on the first call and on every real change.
    void refresh();
    // Follows the system's input changes. Qt's PulseAudio back-end never reports them, so the
    // list is also asked again once a second.
    void watchSystemChanges();
    // The clock of that once a second; the system clock unless set.
    void setClock(Clock &clock);
    int refreshCount() const { return m_refreshes; }

    static QString rememberedInputName();
    static void rememberInputName(const QString &name);
    // The name of the input chosen for detection, as the system lists it while it is connected
    // (and remembered from there), else as remembered; empty when none is chosen (the system
    // default). The lister is asked only when an input is chosen.
    static QString chosenInputName(const Lister &lister = {});
    static QList<DetectionInputDevice> systemAudioInputs();

Q_SIGNALS:
    void devicesChanged();

private:
    Lister m_lister;
    QList<DetectionInputDevice> m_inputs;
    int m_refreshes = 0;
    QMediaDevices *m_watcher = nullptr;
    ClockTimer m_poll{Clock::system()};
};

} // namespace qiv
