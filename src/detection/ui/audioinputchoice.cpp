#include "detection/ui/audioinputchoice.h"

#include "speech/detectioninput.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QString kChannelsKey = QStringLiteral("detection/inputChannelsByDevice");

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

QString rounded(double value)
{
    return QString::number(std::lround(value));
}

} // namespace

QString inputItemText(const DetectionInputDevice &device)
{
    QString text = tr("%1 — %2 ch").arg(device.name).arg(device.channelCount);
    if (device.isDefault)
        text += QStringLiteral(" · ") + tr("default input");
    return text;
}

QString channelSummary(const ChannelList &choice)
{
    if (choice.isEmpty())
        return tr("All inputs, mixed together");
    if (choice.size() == 1)
        return tr("Input %1").arg(choice.first() + 1);
    if (choice.size() == 2 && choice[1] == choice[0] + 1)
        return tr("Inputs %1–%2").arg(choice[0] + 1).arg(choice[1] + 1);
    QStringList numbers;
    for (int channel : choice)
        numbers.append(QString::number(channel + 1));
    return tr("Inputs %1").arg(numbers.join(QStringLiteral(", ")));
}

QList<ChannelList> channelChoices(int count)
{
    QList<ChannelList> choices;
    if (count < 2)
        return choices;
    for (int first = 0; first + 1 < count; first += 2)
        choices.append(ChannelList{first, first + 1});
    for (int channel = 0; channel < count; ++channel)
        choices.append(ChannelList{channel});
    return choices;
}

ChannelList toggleChannel(const ChannelList &choice, int channel)
{
    ChannelList result = choice;
    if (result.contains(channel))
        result.removeAll(channel);
    else
        result.append(channel);
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void saveInputChannels(const QString &inputId, const ChannelList &choice, QSettings &settings)
{
    QVariantMap map = settings.value(kChannelsKey).toMap();
    if (choice.isEmpty())
        map.remove(inputId);
    else
        map.insert(inputId, channelListText(choice));
    settings.setValue(kChannelsKey, map);
    ++detectionInputsGeneration;
}

void saveInputChannels(const QString &inputId, const ChannelList &choice)
{
    QSettings settings;
    saveInputChannels(inputId, choice, settings);
}

QString inputCheckHeadlineText(InputHealth::Verdict verdict)
{
    switch (verdict) {
    case InputHealth::good:
        return tr("Input is good — QIV can hear the voices.");
    case InputHealth::mostlyMusic:
        return tr("Mostly music — QIV will miss words.");
    case InputHealth::tooQuiet:
        return tr("Too quiet for QIV to hear the words well.");
    case InputHealth::tooLoud:
        return tr("Too loud — the input is distorting.");
    case InputHealth::noSound:
        return tr("No sound is reaching QIV.");
    default:
        return tr("Checking the input…");
    }
}

QString inputCheckAdviceText(InputHealth::Verdict verdict)
{
    switch (verdict) {
    case InputHealth::mostlyMusic:
        return tr("Feed QIV a vocals-only send from the sound desk instead of a room mic or the "
                  "full mix.");
    case InputHealth::tooQuiet:
        return tr("Raise the input gain on the interface, or the send level on the desk.");
    case InputHealth::tooLoud:
        return tr("Turn the desk send or the interface gain down until the peaks stay below full "
                  "scale.");
    case InputHealth::noSound:
        return tr("Check the input device above, the cable, and that the desk send is up.");
    default:
        return QString();
    }
}

QString inputCheckReadoutText(const InputHealth &health)
{
    QStringList parts{tr("peak %1 dBFS").arg(rounded(health.peakDb))};
    if (health.hasVoiceShare)
        parts.append(tr("voice band %1%").arg(rounded(health.voiceShare * 100)));
    if (health.hasMusicShare)
        parts.append(tr("music %1%").arg(rounded(health.musicShare * 100)));
    return parts.join(QStringLiteral(" · "));
}

} // namespace qiv
