#include "media/stock/stockmediaclient.h"

#include "cloud/secretseal.h"
#include "cloud/serviceorigins.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>

namespace qiv {

StockMediaClient::StockMediaClient(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

QString StockMediaClient::apiKey() const
{
    QSettings settings;
    const QString stored = SecretSeal::readSecret(settings, QStringLiteral("stock/pixabayKey"));
    if (!stored.isEmpty())
        return stored;
    return qEnvironmentVariable("QIV_PIXABAY_KEY");
}

QUrl StockMediaClient::searchUrl(const QString &key, const QString &query, StockKind kind,
                                 int perPage, const QString &imageType, const QString &colours)
{
    QUrl url(pixabayOrigin() + (kind == StockKind::video ? QStringLiteral("/api/videos/")
                                                         : QStringLiteral("/api/")));
    QUrlQuery items;
    items.addQueryItem(QStringLiteral("key"), key);
    items.addQueryItem(QStringLiteral("q"), query);
    items.addQueryItem(QStringLiteral("per_page"), QString::number(perPage));
    items.addQueryItem(QStringLiteral("safesearch"), QStringLiteral("true"));
    if (kind == StockKind::picture) {
        if (!imageType.isEmpty())
            items.addQueryItem(QStringLiteral("image_type"), imageType);
        if (!colours.isEmpty())
            items.addQueryItem(QStringLiteral("colors"), colours);
    }
    url.setQuery(items);
    return url;
}

QList<StockAsset> StockMediaClient::parseResults(const QJsonObject &object, StockKind kind)
{
    QList<StockAsset> assets;
    const QJsonArray hits = object.value(QLatin1String("hits")).toArray();
    for (const QJsonValue &value : hits) {
        const QJsonObject hit = value.toObject();
        StockAsset asset;
        asset.kind = int(kind);
        asset.tags = hit.value(QLatin1String("tags")).toString();
        asset.id = QString::number(qint64(hit.value(QLatin1String("id")).toDouble()));
        asset.user = hit.value(QLatin1String("user")).toString();
        asset.width = hit.value(QLatin1String("imageWidth")).toInt();
        asset.height = hit.value(QLatin1String("imageHeight")).toInt();
        if (kind == StockKind::picture) {
            asset.previewUrl = hit.value(QLatin1String("previewURL")).toString();
            asset.downloadUrl = hit.value(QLatin1String("largeImageURL")).toString();
            if (asset.downloadUrl.isEmpty())
                asset.downloadUrl = hit.value(QLatin1String("webformatURL")).toString();
        } else {
            const QJsonObject videos = hit.value(QLatin1String("videos")).toObject();
            const auto rendition = [&videos](const char *name, const char *field) {
                return videos.value(QLatin1String(name)).toObject().value(QLatin1String(field)).toString();
            };
            for (const char *name : {"large", "medium", "small", "tiny"}) {
                asset.previewUrl = rendition(name, "thumbnail");
                if (!asset.previewUrl.isEmpty())
                    break;
            }
            asset.downloadUrl = rendition("medium", "url");
            for (const char *name : {"large", "small", "tiny"}) {
                if (!asset.downloadUrl.isEmpty())
                    break;
                asset.downloadUrl = rendition(name, "url");
            }
        }
        if (!asset.downloadUrl.isEmpty())
            assets.append(asset);
    }
    return assets;
}

void StockMediaClient::search(const QString &query, StockKind kind, int perPage,
                              const QString &imageType, const QString &colours)
{
    const QString key = apiKey();
    if (key.isEmpty()) {
        Q_EMIT failed(tr("No Pixabay API key configured."));
        return;
    }
    QNetworkReply *reply = m_network->get(
            QNetworkRequest(searchUrl(key, query, kind, perPage, imageType, colours)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            Q_EMIT failed(reply->errorString());
            return;
        }
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        Q_EMIT results(parseResults(object, kind));
    });
}

void StockMediaClient::download(const QString &url, const QString &path)
{
    if (url.isEmpty()) {
        Q_EMIT failed(tr("Empty download URL."));
        return;
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, path] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            Q_EMIT failed(reply->errorString());
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Q_EMIT failed(tr("Can't write %1").arg(path));
            return;
        }
        file.write(reply->readAll());
        file.close();
        Q_EMIT downloaded(path);
    });
}

} // namespace qiv
