#include "media/stock/stockmediaclient.h"

#include "cloud/secretseal.h"
#include "cloud/serviceorigins.h"
#include "model/jsonvalue.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QUrlQuery>

#include <memory>

namespace qiv {

namespace {

// What went wrong, without the request's query: a search URL carries the key.
QString failureText(QNetworkReply *reply)
{
    // The transfer time-out aborts the reply, which Qt reports as a cancellation.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return StockMediaClient::tr("The server did not answer in time.");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return StockMediaClient::tr("The server answered HTTP %1 %2").arg(status).arg(reason).trimmed();
    }
    QString text = reply->errorString();
    const QUrl url = reply->request().url();
    const QString bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    for (const QUrl::ComponentFormattingOptions format :
         {QUrl::ComponentFormattingOptions(QUrl::PrettyDecoded), QUrl::ComponentFormattingOptions(QUrl::FullyEncoded)})
        text.replace(url.toString(format), bare);
    const QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        text.replace(query, QString());
    return text;
}

// A text or a whole number as text; none for a number that does not fit in 64 bits.
std::optional<QString> idText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return QString();
    const std::optional<qint64> number = json::checkedInteger<qint64>(value, 0);
    if (!number)
        return std::nullopt;
    return QString::number(*number);
}

} // namespace

StockMediaClient::StockMediaClient(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

StockMediaClient::~StockMediaClient() = default;

QString StockMediaClient::apiKey() const
{
    QSettings settings;
    const QString stored = SecretSeal::readSecret(settings, QStringLiteral("stock/pixabayKey"));
    if (!stored.isEmpty())
        return stored;
    return qEnvironmentVariable("QIV_PIXABAY_KEY");
}

const QList<StockCategory> &StockMediaClient::categories()
{
    // The labels are shown translated (stockCategoryLabel); the search words stay English,
    // the language Pixabay is searched in.
    static const QList<StockCategory> list{
            {QStringLiteral(QT_TRANSLATE_NOOP("qiv::StockMediaClient", "Backgrounds")),
             QStringLiteral("abstract background")},
            {QStringLiteral(QT_TRANSLATE_NOOP("qiv::StockMediaClient", "Worship")),
             QStringLiteral("worship church cross")},
            {QStringLiteral(QT_TRANSLATE_NOOP("qiv::StockMediaClient", "Nature")),
             QStringLiteral("nature landscape")},
            {QStringLiteral(QT_TRANSLATE_NOOP("qiv::StockMediaClient", "Abstract")),
             QStringLiteral("abstract light")},
    };
    return list;
}

QString StockMediaClient::categoryLabel(const StockCategory &category)
{
    return QCoreApplication::translate("qiv::StockMediaClient",
                                       category.first.toUtf8().constData());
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

QList<StockAsset> StockMediaClient::parseResults(const QJsonObject &object, StockKind kind, bool *ok)
{
    QList<StockAsset> assets;
    // A number that does not fit makes the whole answer unreadable.
    const auto refuse = [ok] {
        if (ok)
            *ok = false;
        return QList<StockAsset>();
    };
    const QJsonArray hits = object.value(QLatin1String("hits")).toArray();
    for (const QJsonValue &value : hits) {
        const QJsonObject hit = value.toObject();
        StockAsset asset;
        asset.kind = int(kind);
        asset.tags = hit.value(QLatin1String("tags")).toString();
        const std::optional<qint64> id = json::checkedInteger<qint64>(hit.value(QLatin1String("id")), 0);
        const std::optional<qint32> width
                = json::checkedInteger<qint32>(hit.value(QLatin1String("imageWidth")), 0);
        const std::optional<qint32> height
                = json::checkedInteger<qint32>(hit.value(QLatin1String("imageHeight")), 0);
        if (!id || !width || !height)
            return refuse();
        asset.id = QString::number(*id);
        asset.user = hit.value(QLatin1String("user")).toString();
        asset.width = *width;
        asset.height = *height;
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
            const std::optional<QString> pictureId = idText(hit.value(QLatin1String("picture_id")));
            if (!pictureId)
                return refuse();
            if (asset.previewUrl.isEmpty() && !pictureId->isEmpty())
                asset.previewUrl = pixabayStillOrigin() + QStringLiteral("/video/%1_295x166.jpg").arg(*pictureId);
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
    if (ok)
        *ok = true;
    return assets;
}

QNetworkReply *StockMediaClient::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(inactivityTimeoutMs);
    return m_network->get(request);
}

void StockMediaClient::limitAnswerSize(QNetworkReply *reply)
{
    const auto check = [reply](qint64 size) {
        if (size > maxAnswerBytes && reply->isRunning()) {
            reply->setProperty("qivTooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] {
        check(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [check](qint64 received, qint64 total) { check(std::max(received, total)); });
}

void StockMediaClient::search(const QString &query, StockKind kind, int perPage,
                              const QString &imageType, const QString &colours)
{
    const QString key = apiKey();
    if (key.isEmpty()) {
        Q_EMIT failed(tr("No Pixabay API key configured."));
        return;
    }
    QNetworkReply *reply = get(searchUrl(key, query, kind, perPage, imageType, colours));
    limitAnswerSize(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind] {
        reply->deleteLater();
        if (reply->property("qivTooLarge").toBool()) {
            Q_EMIT failed(tr("The search answer was too large."));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            Q_EMIT failed(failureText(reply));
            return;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()
            || !document.object().value(QLatin1String("hits")).isArray()) {
            Q_EMIT failed(tr("The stock media service sent an answer that could not be read."));
            return;
        }
        bool ok = false;
        const QList<StockAsset> assets = parseResults(document.object(), kind, &ok);
        if (!ok) {
            Q_EMIT failed(tr("The stock media service sent an answer that could not be read."));
            return;
        }
        Q_EMIT results(assets);
    });
}

void StockMediaClient::download(const QString &url, const QString &path)
{
    if (url.isEmpty()) {
        Q_EMIT failed(tr("Empty download URL."));
        return;
    }
    if (!isSafeServiceUrl(QUrl(url))) {
        Q_EMIT failed(tr("Only https addresses are downloaded."));
        return;
    }
    QNetworkReply *reply = get(QUrl(url));
    reply->setReadBufferSize(4 * 1024 * 1024);
    // The body goes to a temporary file beside path as it arrives; path is replaced only
    // when every byte was written.
    auto file = std::make_shared<QSaveFile>(path);
    auto writeFailed = std::make_shared<bool>(false);
    auto written = std::make_shared<qint64>(0);
    const auto writeAvailable = [reply, file, writeFailed, written] {
        if (*writeFailed)
            return;
        if (!file->isOpen() && !file->open(QIODevice::WriteOnly)) {
            *writeFailed = true;
            return;
        }
        const QByteArray bytes = reply->readAll();
        if (!bytes.isEmpty() && file->write(bytes) != bytes.size())
            *writeFailed = true;
        *written += bytes.size();
    };
    connect(reply, &QNetworkReply::readyRead, reply, [reply, writeAvailable, writeFailed] {
        if (reply->error() != QNetworkReply::NoError)
            return;
        writeAvailable();
        if (*writeFailed)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, file, writeFailed, written, writeAvailable, path] {
        reply->deleteLater();
        if (*writeFailed) {
            file->cancelWriting();
            Q_EMIT failed(tr("Can't write %1").arg(path));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            file->cancelWriting();
            Q_EMIT failed(failureText(reply));
            return;
        }
        writeAvailable();
        // A connection closed before the announced length is no download.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() != *written) {
            file->cancelWriting();
            Q_EMIT failed(tr("The download ended early."));
            return;
        }
        if (*writeFailed || !file->commit()) {
            file->cancelWriting();
            Q_EMIT failed(tr("Can't write %1").arg(path));
            return;
        }
        Q_EMIT downloaded(path);
    });
}

void StockMediaClient::fetchThumbnail(const QString &url, QObject *context,
                                      std::function<void(const QPixmap &)> callback)
{
    if (url.isEmpty() || !isSafeServiceUrl(QUrl(url)))
        return;
    QNetworkReply *reply = get(QUrl(url));
    limitAnswerSize(reply);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject *owner = context ? context : this;
    if (context)
        connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, owner, [reply, callback = std::move(callback)] {
        if (reply->error() != QNetworkReply::NoError || reply->property("qivTooLarge").toBool())
            return;
        QPixmap picture;
        if (picture.loadFromData(reply->readAll()) && !picture.isNull())
            callback(picture);
    });
}

} // namespace qiv
