#pragma once

#include "cloud/gatewayinterfaces.h"

#include <QObject>

class QNetworkAccessManager;
class QNetworkRequest;

namespace qiv {

using HeaderPairs = QList<QPair<QByteArray, QByteArray>>;

// The one client of the maker's cloud gateway. Every request carries the
// account's token as a bearer token, read anew for each request; each reply
// reaches its callback once, on the GUI thread. No retries, queue or cache:
// a caller that wants a retry sends again.
class GatewayClient : public QObject,
                      public AskQIVGateway,
                      public SharedLibraryGateway,
                      public LicensedBibleGateway,
                      public ClaudeGateway
{
    Q_OBJECT
public:
    explicit GatewayClient(QObject *parent = nullptr);

    // The process-wide client, made on first use and kept until exit.
    static GatewayClient *instance();

    // The account token ("" when signed out); both names read the same token.
    static QString accountToken();
    static QString bearerToken();

    bool isSignedIn() const override;

    QNetworkReply *askQIVDraft(const QByteArray &body, const QString &draftId, int timeoutMs,
                               std::function<void(AskQIVDraftReply)> callback) override;

    void libraryChanges(qint64 since, LibraryCallback callback) override;
    void libraryItem(const QString &kind, const QString &id, LibraryCallback callback) override;
    void putLibraryItem(const QString &kind, const QString &id, const QByteArray &body,
                        int baseVersion, const QString &contentHash, const QString &deviceId,
                        const QString &deviceName, LibraryCallback callback) override;
    void deleteLibraryItem(const QString &kind, const QString &id, int baseVersion,
                           const QString &deviceId, const QString &deviceName,
                           LibraryCallback callback) override;

    void bibleList(const QString &bibleKey,
                   std::function<void(QList<BibleListEntry>)> callback) override;
    void biblePassage(const QString &bibleId, const QString &passageId, const QString &bibleKey,
                      std::function<void(QStringList)> callback);
    void esvPassage(const QString &query, std::function<void(QStringList)> callback);

    void claudeRequest(const QByteArray &body, int timeoutMs,
                       std::function<void(MeteredReply)> callback) override;
    // A Claude request to path naming the service ("X-QIV-Service") and the request
    // ("X-QIV-Lookup-Id").
    void requestWithService(const QString &path, const QByteArray &body, const QString &service,
                            const QString &requestId, int timeoutMs,
                            std::function<void(MeteredReply)> callback);

    // Transfer time-outs (inactivity limits) of the GET kinds; tests shorten them.
    int bibleTimeoutMs() const { return m_bibleTimeoutMs; }
    void setBibleTimeoutMs(int ms) { m_bibleTimeoutMs = ms; }
    int libraryTimeoutMs() const { return m_libraryTimeoutMs; }
    void setLibraryTimeoutMs(int ms) { m_libraryTimeoutMs = ms; }

private:
    friend class AccountSignIn;

    QNetworkRequest requestFor(const QString &pathAndQuery, int timeoutMs) const;
    QNetworkReply *postJson(const QString &path, const QByteArray &body, int timeoutMs,
                            const HeaderPairs &extraHeaders);
    void postMetered(const QString &path, const QByteArray &body, int timeoutMs,
                     const HeaderPairs &extraHeaders, std::function<void(MeteredReply)> callback);
    void authorizedGet(const QString &path, const QList<QPair<QString, QString>> &query,
                       const QString &bibleKey, std::function<void(QByteArray)> bodyCallback);
    void libraryRequest(const QByteArray &method, const QString &path, const QByteArray &body,
                        const HeaderPairs &headers, LibraryCallback callback);

    QNetworkAccessManager *m_network;
    int m_bibleTimeoutMs = 30000;
    int m_libraryTimeoutMs = 60000;
};

// "/v1/library/items/<kind>/<id>", both inserted as they are.
QString libraryItemPath(const QString &kind, const QString &id);
// The device name as plain ASCII for a header: letters, digits, space and
// punctuation other than "%" stay; every other byte of its UTF-8 becomes "%XX".
QByteArray encodeDeviceName(const QString &deviceName);

} // namespace qiv
