/*
 * Resolves each service address from its setting or a built-in default. settingOr reads the
 * setting anew on each call and passes it through isSafeServiceUrl; the public functions then
 * normalise the trailing slash so that paths can be appended, or return a full URL as it is.
 * Nothing is cached, so a changed setting applies from the next call.
 */
#include "cloud/serviceorigins.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QSettings>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcOrigins, "qiv.cloud")

const QString kGatewayOrigin = QStringLiteral("https://gateway.qiv-vavozarar.app");
const QString kPlanningCenterOrigin = QStringLiteral("https://api.planningcenteronline.com");
const QString kAnthropicOrigin = QStringLiteral("https://api.anthropic.com");
const QString kPixabayOrigin = QStringLiteral("https://pixabay.com");
const QString kPixabayStillOrigin = QStringLiteral("https://i.vimeocdn.com");
const QString kExtrasBibleBase
        = QStringLiteral("https://raw.githubusercontent.com/thiagobodruk/bible/master/json/");
const QString kExtrasModelBase
        = QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/main/");
const QString kTelemetryEndpoint
        = QStringLiteral("https://telemetry.qiv-vavozarar.app/v1/telemetry/batch");
const QString kAppcastUrl
        = QStringLiteral("https://downloads.qiv-vavozarar.app/derorivod-ozo/appcast.xml");

QString settingOr(const char *key, const QString &fallback)
{
    const QString value = QSettings().value(QLatin1String(key)).toString().trimmed();
    if (value.isEmpty())
        return fallback;
    // The warning names the setting but not its value. Defaults are returned without this check,
    // so a new default must itself satisfy it.
    if (!isSafeServiceUrl(QUrl(value))) {
        qCWarning(lcOrigins, "%s is neither https nor a loopback address; using the default", key);
        return fallback;
    }
    return value;
}

QString withoutTrailingSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

bool isSafeServiceUrl(const QUrl &url)
{
    // An address typed without a scheme, such as "localhost", parses as a relative path with no
    // host and is refused here.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // The name is compared separately because QHostAddress parses only literal addresses and does
    // no lookup.
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString gatewayOrigin()
{
    return withoutTrailingSlash(settingOr("app/gatewayOrigin", kGatewayOrigin));
}

QString planningCenterOrigin()
{
    return withoutTrailingSlash(settingOr("pco/apiBaseUrl", kPlanningCenterOrigin));
}

QString anthropicOrigin()
{
    return withoutTrailingSlash(settingOr("app/anthropicOrigin", kAnthropicOrigin));
}

QString pixabayOrigin()
{
    return withoutTrailingSlash(settingOr("stock/apiOrigin", kPixabayOrigin));
}

QString pixabayStillOrigin()
{
    return withoutTrailingSlash(settingOr("stock/videoStillOrigin", kPixabayStillOrigin));
}

QString extrasBibleBase()
{
    QString base = settingOr("app/extrasBibleBase", kExtrasBibleBase);
    // Adds the slash when a setting lacks it, so a file name can be appended directly.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString extrasModelBase()
{
    QString base = settingOr("app/extrasModelBase", kExtrasModelBase);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QUrl extrasManifestUrl()
{
    // Has no setting of its own: changing "app/gatewayOrigin" moves the manifest too.
    return QUrl(gatewayOrigin() + QLatin1String("/v1/extras/manifest"));
}

QUrl telemetryEndpoint()
{
    return QUrl(settingOr("telemetry/endpoint", kTelemetryEndpoint));
}

QUrl appcastUrl()
{
    return QUrl(settingOr("update/appcastUrl", kAppcastUrl));
}

} // namespace qiv
