#include "cloud/gatewayclient.h"

#include "cloud/accountsignin.h"
#include "cloud/serviceorigins.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace qiv {

namespace {

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray bearer()
{
    return "Bearer " + GatewayClient::accountToken().toUtf8();
}

} // namespace

GatewayClient::GatewayClient(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

GatewayClient *GatewayClient::instance()
{
    static GatewayClient *client = new GatewayClient;
    return client;
}

QString GatewayClient::accountToken()
{
    return AccountSignIn::instance().token();
}

QString GatewayClient::bearerToken()
{
    return accountToken();
}

bool GatewayClient::isSignedIn() const
{
    return AccountSignIn::instance().isSignedIn();
}

QNetworkRequest GatewayClient::requestFor(const QString &pathAndQuery, int timeoutMs) const
{
    QNetworkRequest request(QUrl(gatewayOrigin() + pathAndQuery));
    request.setTransferTimeout(timeoutMs);
    return request;
}

QNetworkReply *GatewayClient::postJson(const QString &path, const QByteArray &body, int timeoutMs,
                                       const HeaderPairs &extraHeaders)
{
    QNetworkRequest request = requestFor(path, timeoutMs);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", bearer());
    for (const auto &[name, value] : extraHeaders)
        request.setRawHeader(name, value);
    return m_network->post(request, body);
}

void GatewayClient::postMetered(const QString &path, const QByteArray &body, int timeoutMs,
                                const HeaderPairs &extraHeaders,
                                std::function<void(MeteredReply)> callback)
{
    QNetworkReply *reply = postJson(path, body, timeoutMs, extraHeaders);
    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        callback({statusOf(reply), int(reply->error()), reply->readAll()});
    });
}

QNetworkReply *GatewayClient::askQIVDraft(const QByteArray &body, const QString &draftId,
                                          int timeoutMs,
                                          std::function<void(AskQIVDraftReply)> callback)
{
    QNetworkReply *reply = postJson(QStringLiteral("/v1/askqiv/draft"), body, timeoutMs,
                                    {{"X-QIV-Draft-Id", draftId.toLatin1()}});
    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        if (reply->property("qivAborted").toBool())
            return;
        callback({statusOf(reply), int(reply->error()), reply->readAll()});
    });
    return reply;
}

void GatewayClient::claudeRequest(const QByteArray &body, int timeoutMs,
                                  std::function<void(MeteredReply)> callback)
{
    postMetered(QStringLiteral("/v1/identify/claude"), body, timeoutMs, {}, std::move(callback));
}

void GatewayClient::requestWithService(const QString &path, const QByteArray &body,
                                       const QString &service, const QString &requestId,
                                       int timeoutMs, std::function<void(MeteredReply)> callback)
{
    postMetered(path, body, timeoutMs,
                {{"X-QIV-Service", service.toUtf8()}, {"X-QIV-Lookup-Id", requestId.toUtf8()}},
                std::move(callback));
}

void GatewayClient::authorizedGet(const QString &path, const QList<QPair<QString, QString>> &query,
                                  const QString &bibleKey,
                                  std::function<void(QByteArray)> bodyCallback)
{
    const QString token = accountToken();
    QNetworkRequest request = requestFor(path, m_bibleTimeoutMs);
    if (!query.isEmpty()) {
        QUrl url = request.url();
        QUrlQuery items;
        items.setQueryItems(query);
        url.setQuery(items);
        request.setUrl(url);
    }
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!bibleKey.isEmpty())
        request.setRawHeader("X-QIV-Bible-Key", bibleKey.toUtf8());
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, bodyCallback = std::move(bodyCallback)] {
        reply->deleteLater();
        const int status = statusOf(reply);
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            bodyCallback({});
            return;
        }
        bodyCallback(reply->readAll());
    });
}

void GatewayClient::libraryRequest(const QByteArray &method, const QString &path,
                                   const QByteArray &body, const HeaderPairs &headers,
                                   LibraryCallback callback)
{
    const QString token = accountToken();
    QNetworkRequest request = requestFor(path, m_libraryTimeoutMs);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    if (method == "PUT")
        request.setRawHeader("Content-Type", "application/octet-stream");
    QNetworkReply *reply = nullptr;
    if (method == "GET")
        reply = m_network->get(request);
    else if (body.isEmpty())
        reply = m_network->sendCustomRequest(request, method);
    else
        reply = m_network->sendCustomRequest(request, method, body);
    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        if (!callback)
            return;
        LibraryReply result;
        result.httpStatus = statusOf(reply);
        // A connection that broke (mid-body too) or timed out is no answer, whatever
        // status line came before.
        const int error = reply->error();
        if ((error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
            || (error >= QNetworkReply::ProtocolUnknownError
                && error <= QNetworkReply::ProtocolFailure))
            result.httpStatus = 0;
        if (reply->isOpen())
            result.body = reply->readAll();
        for (const auto &[name, value] : reply->rawHeaderPairs())
            result.headers.insert(name.toLower(), value);
        callback(std::move(result));
    });
}

void GatewayClient::libraryChanges(qint64 since, LibraryCallback callback)
{
    libraryRequest("GET", QStringLiteral("/v1/library/changes?since=%1").arg(since), {}, {},
                   std::move(callback));
}

void GatewayClient::libraryItem(const QString &kind, const QString &id, LibraryCallback callback)
{
    libraryRequest("GET", libraryItemPath(kind, id), {}, {}, std::move(callback));
}

void GatewayClient::putLibraryItem(const QString &kind, const QString &id, const QByteArray &body,
                                   int baseVersion, const QString &contentHash,
                                   const QString &deviceId, const QString &deviceName,
                                   LibraryCallback callback)
{
    libraryRequest("PUT", libraryItemPath(kind, id), body,
                   {{"X-QIV-Base-Version", QByteArray::number(baseVersion)},
                    {"X-QIV-Device-Id", deviceId.toUtf8()},
                    {"X-QIV-Device-Name", encodeDeviceName(deviceName)},
                    {"X-QIV-Content-Hash", contentHash.toLatin1()}},
                   std::move(callback));
}

void GatewayClient::deleteLibraryItem(const QString &kind, const QString &id, int baseVersion,
                                      const QString &deviceId, const QString &deviceName,
                                      LibraryCallback callback)
{
    libraryRequest("DELETE", libraryItemPath(kind, id), {},
                   {{"X-QIV-Base-Version", QByteArray::number(baseVersion)},
                    {"X-QIV-Device-Id", deviceId.toUtf8()},
                    {"X-QIV-Device-Name", encodeDeviceName(deviceName)}},
                   std::move(callback));
}

void GatewayClient::bibleList(const QString &bibleKey,
                              std::function<void(QList<BibleListEntry>)> callback)
{
    authorizedGet(QStringLiteral("/v1/bible/list"), {}, bibleKey,
                  [callback = std::move(callback)](const QByteArray &body) {
                      callback(parseBibleList(body));
                  });
}

void GatewayClient::biblePassage(const QString &bibleId, const QString &passageId,
                                 const QString &bibleKey, std::function<void(QStringList)> callback)
{
    authorizedGet(QStringLiteral("/v1/bible/passage"),
                  {{QStringLiteral("bibleId"), bibleId}, {QStringLiteral("passageId"), passageId}},
                  bibleKey, [callback = std::move(callback)](const QByteArray &body) {
                      callback(parsePassageContent(body));
                  });
}

void GatewayClient::esvPassage(const QString &query, std::function<void(QStringList)> callback)
{
    authorizedGet(QStringLiteral("/v1/bible/esv/passage"), {{QStringLiteral("q"), query}}, {},
                  [callback = std::move(callback)](const QByteArray &body) {
                      callback(parseEsvPassages(body));
                  });
}

QString libraryItemPath(const QString &kind, const QString &id)
{
    return QStringLiteral("/v1/library/items/%1/%2").arg(kind, id);
}

QByteArray encodeDeviceName(const QString &deviceName)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : deviceName.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '%') {
            out.append(c);
        } else {
            out.append('%');
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 0xf]);
        }
    }
    return out;
}

} // namespace qiv
