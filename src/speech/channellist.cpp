#include "speech/channellist.h"

#include <QStringList>

#include <algorithm>

namespace qiv {

ChannelList normalizeChannelList(ChannelList list)
{
    list.removeIf([](int c) { return c < 0; });
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

ChannelList parseChannelList(const QString &text)
{
    if (text == QLatin1String("all"))
        return {};
    ChannelList list;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok, 10);
        if (ok)
            list.append(n - 1);
    }
    return normalizeChannelList(list);
}

ChannelList usableChannelSelection(const ChannelList &list, int channelCount)
{
    if (channelCount <= 1 || list.isEmpty() || list.size() == channelCount)
        return {};
    for (int c : list) {
        if (c < 0 || c >= channelCount)
            return {};
    }
    return list;
}

QString channelListText(const ChannelList &list)
{
    if (list.isEmpty())
        return QStringLiteral("all");
    QStringList parts;
    for (int c : list)
        parts.append(QString::number(c + 1));
    return parts.join(QLatin1Char(','));
}

namespace {

bool selectionFits(const ChannelList &selection, int channels)
{
    if (selection.isEmpty())
        return false;
    for (int c : selection) {
        if (c < 0 || c >= channels)
            return false;
    }
    return true;
}

template<typename Sample, typename Sum>
void mixToMono(const Sample *in, int frames, int channels, Sample *out,
               const ChannelList &selection, Sum lo, Sum hi)
{
    channels = std::max(channels, 1);
    const bool selected = selectionFits(selection, channels);
    for (int f = 0; f < frames; ++f) {
        const Sample *frame = in + qsizetype(f) * channels;
        Sum sum = 0;
        if (selected) {
            for (int c : selection)
                sum += frame[c];
        } else {
            for (int c = 0; c < channels; ++c)
                sum += frame[c];
        }
        out[f] = Sample(std::clamp(sum, lo, hi));
    }
}

} // namespace

void mixToMonoFloat(const float *interleaved, int frames, int channels, float *out,
                    const ChannelList &selection)
{
    mixToMono<float, float>(interleaved, frames, channels, out, selection, -1.0f, 1.0f);
}

void mixToMonoInt16(const int16_t *interleaved, int frames, int channels, int16_t *out,
                    const ChannelList &selection)
{
    mixToMono<int16_t, int32_t>(interleaved, frames, channels, out, selection, -32768, 32767);
}

} // namespace qiv
