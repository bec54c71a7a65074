#include "speech/detectioninput.h"

#include "speech/systemdefaultinput.h"

#include <QMediaDevices>
#include <QSettings>

namespace qiv {

std::atomic<int> detectionInputsGeneration{0};

QByteArray storedDetectionInputId()
{
    QSettings settings;
    return settings.value(QStringLiteral("detection/audioInputId")).toString().toUtf8();
}

QAudioDevice chooseDetectionInput(bool *onFallback)
{
    const QByteArray preferred = storedDetectionInputId();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    const QAudioDevice defaultInput = systemDefaultAudioInput();
    QByteArray target = defaultInput.id();
    bool fallback = false;
    if (preferred.isEmpty() || inputs.isEmpty()) {
        fallback = !preferred.isEmpty();
    } else {
        const bool present = std::any_of(inputs.begin(), inputs.end(), [&](const QAudioDevice &d) {
            return d.id() == preferred;
        });
        if (present)
            target = preferred;
        else
            fallback = true;
    }
    if (onFallback)
        *onFallback = fallback;
    if (fallback) {
        const QString description
                = defaultInput.isNull() ? QStringLiteral("(none)") : defaultInput.description();
        QStringList present;
        for (const QAudioDevice &d : inputs)
            present << QString::fromUtf8(d.id());
        qWarning().noquote() << "detection: preferred input" << QString::fromUtf8(preferred)
                             << "is not connected -- using the system default" << description
                             << "(inputs:" << (present.isEmpty() ? QStringLiteral("none")
                                                                 : present.join(QStringLiteral(", ")))
                             << ")";
    }
    for (const QAudioDevice &d : inputs) {
        if (d.id() == target)
            return d;
    }
    return defaultInput;
}

QString detectionInputDescription()
{
    const QByteArray preferred = storedDetectionInputId();
    const auto named = [](const QAudioDevice &device) {
        return QStringLiteral("\u201c%1\u201d (%2)")
                .arg(device.description(), QString::fromUtf8(device.id()));
    };
    if (!preferred.isEmpty()) {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice &device : inputs) {
            if (device.id() == preferred)
                return QStringLiteral("the chosen input ") + named(device);
        }
    }
    const QAudioDevice fallback = systemDefaultAudioInput();
    if (fallback.isNull())
        return QStringLiteral("no input: the system has none");
    QString text = QStringLiteral("the system's default input ") + named(fallback);
    if (!preferred.isEmpty())
        text += QStringLiteral("; the chosen input %1 is not connected")
                        .arg(QString::fromUtf8(preferred));
    return text;
}

ChannelList channelsForDevice(const QString &deviceId, QSettings &settings)
{
    const QVariantMap map
            = settings.value(QStringLiteral("detection/inputChannelsByDevice")).toMap();
    const auto it = map.constFind(deviceId);
    if (it == map.constEnd())
        return {};
    return parseChannelList(it->toString());
}

int deviceChannelCount(const QAudioDevice &device)
{
    const int maximum = device.maximumChannelCount();
    const int preferred = device.preferredFormat().channelCount();
    return preferred > 0 ? std::min(maximum, preferred) : maximum;
}

CaptureSpec chooseCaptureFormat(const QAudioDevice &device, bool onFallback,
                                bool followChannelChoice)
{
    ChannelList wanted;
    if (followChannelChoice && !onFallback) {
        QSettings settings;
        wanted = channelsForDevice(QString::fromUtf8(storedDetectionInputId()), settings);
    }
    const int count = deviceChannelCount(device);
    const ChannelList usable = usableChannelSelection(wanted, count);

    CaptureSpec spec;
    if (usable.isEmpty()) {
        if (!wanted.isEmpty() && count > 0 && wanted.last() >= count) {
            qWarning().noquote() << "detection: chosen inputs" << channelListText(wanted)
                                 << "not on this" << count << "-channel input -- summing all";
        }
        QAudioFormat mono;
        mono.setSampleFormat(QAudioFormat::Float);
        mono.setChannelCount(1);
        mono.setSampleRate(16000);
        spec.format = device.isFormatSupported(mono) ? mono : device.preferredFormat();
        return spec;
    }
    // Keep the device's own channel positions when its format carries them: with positions of
    // our own, PulseAudio remixes the channels the device lacks and the chosen ones lose their
    // audio.
    QAudioFormat all = device.preferredFormat();
    if (all.channelCount() != count) {
        all.setChannelConfig(QAudioFormat::ChannelConfigUnknown);
        all.setChannelCount(count);
    }
    spec.format = device.isFormatSupported(all) ? all : device.preferredFormat();
    spec.channels = usableChannelSelection(wanted, spec.format.channelCount());
    return spec;
}

} // namespace qiv
