#include "speech/streamcaptionstyle.h"

#include "model/keptsettings.h"

#include <QSettings>

namespace qiv {

CaptionTarget parseCaptionTarget(const QString &text)
{
    if (text == QLatin1String("screens"))
        return CaptionTarget::screens;
    if (text == QLatin1String("stream"))
        return CaptionTarget::stream;
    if (text == QLatin1String("both"))
        return CaptionTarget::both;
    return CaptionTarget::off;
}

QString captionSettingKey()
{
    return QStringLiteral("v3/captions");
}

int streamCaptionStyle()
{
    const QString style
            = keptSettings().value(QStringLiteral("v3/captions/streamStyle")).toString();
    if (style == QLatin1String("closed"))
        return 1;
    if (style == QLatin1String("off"))
        return 2;
    return 0;
}

void saveStreamCaptionStyle(int style)
{
    const QString text = style == 1   ? QStringLiteral("closed")
                         : style == 2 ? QStringLiteral("off")
                                      : QStringLiteral("burnedIn");
    QSettings().setValue(QStringLiteral("v3/captions/streamStyle"), text);
}

} // namespace qiv
