#pragma once

// The four views of the gateway client, one per kind of caller, so that each
// caller depends only on what it sends and can be handed another implementation.
// Every one first answers the sign-in query: true while the account token's
// expiry lies more than 60 s ahead; it makes no request.

#include "cloud/biblereplies.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

class QNetworkReply;

namespace qiv {

// Reply of an AI slide draft.
struct AskQIVDraftReply
{
    int httpStatus = 0; // 0 when no HTTP answer came
    int networkError = 0; // QNetworkReply::NetworkError
    QByteArray body;
};

// Reply of a Claude request.
struct MeteredReply
{
    int httpStatus = 0;
    int networkError = 0;
    QByteArray body;
};

// Reply of a shared-library request; a network failure shows as httpStatus 0.
struct LibraryReply
{
    int httpStatus = 0;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers; // names lower-cased; the last duplicate wins
};

using LibraryCallback = std::function<void(LibraryReply)>;

class AskQIVGateway
{
public:
    virtual ~AskQIVGateway() = default;
    virtual bool isSignedIn() const = 0;
    // POST "/v1/askqiv/draft". The reply deletes itself; a caller abandons the draft
    // by setting the property "qivAborted" to true and aborting it: no callback follows.
    virtual QNetworkReply *askQIVDraft(const QByteArray &body, const QString &draftId,
                                       int timeoutMs,
                                       std::function<void(AskQIVDraftReply)> callback) = 0;
};

class SharedLibraryGateway
{
public:
    virtual ~SharedLibraryGateway() = default;
    virtual bool isSignedIn() const = 0;
    virtual void libraryChanges(qint64 since, LibraryCallback callback) = 0;
    virtual void libraryItem(const QString &kind, const QString &id, LibraryCallback callback) = 0;
    virtual void putLibraryItem(const QString &kind, const QString &id, const QByteArray &body,
                                int baseVersion, const QString &contentHash,
                                const QString &deviceId, const QString &deviceName,
                                LibraryCallback callback) = 0;
    virtual void deleteLibraryItem(const QString &kind, const QString &id, int baseVersion,
                                   const QString &deviceId, const QString &deviceName,
                                   LibraryCallback callback) = 0;
};

class LicensedBibleGateway
{
public:
    virtual ~LicensedBibleGateway() = default;
    virtual bool isSignedIn() const = 0;
    // GET "/v1/bible/list"; a failed request gives an empty list.
    virtual void bibleList(const QString &bibleKey,
                           std::function<void(QList<BibleListEntry>)> callback) = 0;
};

class ClaudeGateway
{
public:
    virtual ~ClaudeGateway() = default;
    virtual bool isSignedIn() const = 0;
    // POST "/v1/identify/claude" with a Messages API body.
    virtual void claudeRequest(const QByteArray &body, int timeoutMs,
                               std::function<void(MeteredReply)> callback) = 0;
};

} // namespace qiv
