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

StreamCaptionStyle streamCaptionStyle()
{
    const QString style
            = keptSettings().value(QStringLiteral("v3/captions/streamStyle")).toString();
    if (style == QLatin1String("closed"))
        return StreamCaptionStyle::closed;
    if (style == QLatin1String("off"))
        return StreamCaptionStyle::off;
    return StreamCaptionStyle::burnedIn;
}

void saveStreamCaptionStyle(StreamCaptionStyle style)
{
    const QString text = style == StreamCaptionStyle::closed ? QStringLiteral("closed")
                         : style == StreamCaptionStyle::off  ? QStringLiteral("off")
                                                             : QStringLiteral("burnedIn");
    QSettings().setValue(QStringLiteral("v3/captions/streamStyle"), text);
}

} // namespace qiv
