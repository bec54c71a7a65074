#include "stream/panel/streampagesigns.h"

#include "audio/loudnessmeter.h"
#include "speech/streamcaptionstyle.h"
#include "stream/panel/sectionwidgets.h"

#include <QCoreApplication>

namespace qiv {

namespace {

const QString kRed = QStringLiteral("#e5484d");
const QString kAmber = QStringLiteral("#f5a524");
const QString kGreen = QStringLiteral("#46c37b");
const QString kGrey = QStringLiteral("#a1a1a6");

QString coloured(const QString &colour, const QString &text)
{
    return QStringLiteral("<span style='color:%1'>%2</span>").arg(colour, text.toHtmlEscaped());
}

QString dot(const QString &colour)
{
    return QStringLiteral("<span style='color:%1'>●</span>").arg(colour);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

} // namespace

QString destinationGradeColour(const StreamDestinationHealth &status)
{
    if (status.state == StreamDestinationState::failed)
        return kRed;
    if (status.state == StreamDestinationState::connecting
        || status.state == StreamDestinationState::reconnecting)
        return kAmber;
    if (status.healthKnown && status.healthLevel == StreamHealthLevel::problem)
        return kRed;
    if (status.healthKnown && status.healthLevel == StreamHealthLevel::warning)
        return kAmber;
    if (status.reducedKbps > 0)
        return kAmber;
    return kGreen;
}

QStringList pageSignTexts(const PageSignInput &input)
{
    QStringList signs(7);

    QString dots;
    if (!input.statuses.isEmpty()) {
        for (const StreamDestinationHealth &status : input.statuses) {
            if (!status.onBackup)
                dots += dot(destinationGradeColour(status));
        }
    } else {
        for (const StreamDestinationEntry &entry : input.destinations) {
            if (entry.isUsable() && !entry.isTest)
                dots += dot(QStringLiteral("#3a3a3d"));
        }
    }
    signs[0] = dots;

    if (input.muted)
        signs[1] = coloured(kRed, tr("MUTED"));
    else if (std::isfinite(input.loudness))
        signs[1] = coloured(kGrey, formatLufs(input.loudness).replace(QLatin1Char('-'),
                                                                      QChar(0x2212)));

    signs[2] = coloured(kGrey, QStringLiteral("%1p%2").arg(input.height).arg(input.fps));

    if (input.recording)
        signs[3] = coloured(kRed, QStringLiteral("● ") + tr("REC"));

    const CaptionTarget target = input.captionTarget;
    if (target == CaptionTarget::stream || target == CaptionTarget::both) {
        if (input.captionStyle == StreamCaptionStyle::closed)
            signs[4] = coloured(kGrey, tr("CC"));
        else if (input.captionStyle != StreamCaptionStyle::off)
            signs[4] = coloured(kGrey, tr("ON"));
    }

    if (input.verticalOnAir)
        signs[5] = coloured(kGreen, QStringLiteral("● 9:16"));

    if (input.testMode)
        signs[6] = coloured(kAmber, tr("TEST"));
    else if (const int delay = qBound(0, input.delaySeconds, 60); delay >= 1)
        signs[6] = coloured(kGrey, delaySecondsText(delay));
    return signs;
}

} // namespace qiv
