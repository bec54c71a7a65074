#include "detection/ui/detectioninputdevices.h"

#include "speech/detectioninput.h"
#include "speech/systemdefaultinput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSettings>

namespace qiv {

namespace {

const QString kInputNameKey = QStringLiteral("detection/audioInputName");

} // namespace

DetectionInputDevices::DetectionInputDevices(Lister lister, QObject *parent)
    : QObject(parent)
    , m_lister(lister ? std::move(lister) : Lister(&DetectionInputDevices::systemAudioInputs))
{ }

std::optional<DetectionInputDevice> DetectionInputDevices::find(const QString &id) const
{
    for (const DetectionInputDevice &device : m_inputs) {
        if (device.id == id)
            return device;
    }
    return std::nullopt;
}

void DetectionInputDevices::ensureLoaded()
{
    if (m_refreshes == 0)
        refresh();
}

void DetectionInputDevices::refresh()
{
    ++m_refreshes;
    QList<DetectionInputDevice> listed = m_lister();
    if (m_refreshes > 1 && listed == m_inputs)
        return;
    m_inputs = std::move(listed);
    Q_EMIT devicesChanged();
}

void DetectionInputDevices::watchSystemChanges()
{
    if (m_watcher)
        return;
    m_watcher = new QMediaDevices(this);
    connect(m_watcher, &QMediaDevices::audioInputsChanged, this, &DetectionInputDevices::refresh);
    m_poll.setInterval(1000);
    m_poll.callOnTimeout([this] { refresh(); });
    m_poll.start();
}

void DetectionInputDevices::setClock(Clock &clock)
{
    m_poll.setClock(clock);
    if (m_watcher)
        m_poll.start();
}

QString DetectionInputDevices::rememberedInputName()
{
    return QSettings().value(kInputNameKey).toString();
}

void DetectionInputDevices::rememberInputName(const QString &name)
{
    if (name.isEmpty() || name == rememberedInputName())
        return;
    QSettings().setValue(kInputNameKey, name);
}

QString DetectionInputDevices::chosenInputName(const Lister &lister)
{
    const QString id = QString::fromUtf8(storedDetectionInputId());
    if (id.isEmpty())
        return QString();
    const QList<DetectionInputDevice> listed = lister ? lister() : systemAudioInputs();
    for (const DetectionInputDevice &device : listed) {
        if (device.id == id && !device.name.isEmpty()) {
            rememberInputName(device.name);
            return device.name;
        }
    }
    return rememberedInputName();
}

QList<DetectionInputDevice> DetectionInputDevices::systemAudioInputs()
{
    const QByteArray defaultId = systemDefaultAudioInput().id();
    QList<DetectionInputDevice> list;
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        DetectionInputDevice record;
        record.id = QString::fromUtf8(device.id());
        record.name = device.description();
        record.channelCount = deviceChannelCount(device);
        record.isDefault = device.id() == defaultId;
        list.append(record);
    }
    return list;
}

} // namespace qiv
