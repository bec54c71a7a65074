#include "stream/core/uploadseen.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

const QString kUploadSeenKey = QStringLiteral("stream/uploadSeen");

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::UploadSeen", text);
}

} // namespace

UploadSeen loadUploadSeen()
{
    UploadSeen seen;
    const QJsonObject object
            = QJsonDocument::fromJson(QSettings().value(kUploadSeenKey).toByteArray()).object();
    seen.carriedKbps = object.value(QLatin1String("carriedKbps")).toInt(0);
    if (object.contains(QLatin1String("limitKbps")))
        seen.limitKbps = object.value(QLatin1String("limitKbps")).toInt(0);
    return seen;
}

void UploadSeen::save() const
{
    QJsonObject object{{QStringLiteral("carriedKbps"), carriedKbps}};
    if (limitKbps)
        object.insert(QStringLiteral("limitKbps"), *limitKbps);
    QSettings().setValue(kUploadSeenKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void UploadSeen::note(int kbps, bool limited)
{
    if (kbps <= 0)
        return;
    if (limited) {
        limitKbps = kbps;
        return;
    }
    carriedKbps = std::max(carriedKbps, kbps);
    if (limitKbps && *limitKbps < kbps)
        limitKbps.reset();
}

QString UploadSeen::advice(int needKbps) const
{
    if (limitKbps) {
        if (*limitKbps < needKbps)
            return tr("Last time your upload got only about %1 out; this needs about %2. Lower "
                      "the bitrate, or stream to fewer places.")
                    .arg(bitrateText(*limitKbps), bitrateText(needKbps));
        return {};
    }
    // Figures are shown to a tenth of a Mb/s: what rounds to the need has carried it, and
    // "carried 2.6, needs 2.6" would warn about nothing.
    const auto tenths = [](int kbps) { return QString::number(kbps / 1000.0, 'f', 1).toDouble(); };
    if (carriedKbps > 0 && tenths(carriedKbps) < tenths(needKbps))
        return tr("Your upload has carried up to %1 so far; this needs about %2. Try it before "
                  "the service.")
                .arg(bitrateText(carriedKbps), bitrateText(needKbps));
    return {};
}

int lastUploadTestKbps()
{
    return std::max(0, QSettings().value(QStringLiteral("stream/preflight/lastKbps"), 0).toInt());
}

UploadNeedLines uploadNeedLines(const QList<StreamDestinationEntry> &destinations,
                                const StreamSettings &settings, int lastTestKbps, bool onAir)
{
    const auto ready = std::count_if(destinations.begin(), destinations.end(),
                                     [](const StreamDestinationEntry &d) { return d.isUsable(); });
    const int need = uploadNeedKbps(destinations, settings);
    QStringList parts;
    if (ready > 0)
        parts.append(QCoreApplication::translate("qiv", "Needs about %1 Mb/s of upload")
                             .arg(QLocale().toString(need / 1000.0, 'f', 1)));
    if (lastTestKbps > 0)
        parts.append(QCoreApplication::translate("qiv", "last test: %1 available")
                             .arg(bitrateText(lastTestKbps)));
    UploadNeedLines lines;
    lines.header = parts.join(QStringLiteral(" \u00b7 "));
    if (ready > 0) {
        const UploadSeen seen = loadUploadSeen();
        // A test that found room for this stream has done what the advice asks ("try it").
        const bool testedEnough = lastTestKbps >= need && !seen.limitKbps;
        if (!testedEnough)
            lines.warning = seen.advice(need);
    }
    lines.warningVisible = !lines.warning.isEmpty() && !onAir;
    return lines;
}

} // namespace qiv
