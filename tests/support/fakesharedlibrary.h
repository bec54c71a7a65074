#pragma once

// The gateway's shared library as a stateful peer on a FakeHttpServer: revisions,
// item versions with base-version checks (409 with "current"), deletions kept as
// tombstones, "updatedBy", "limits.itemBytes" (413 above it) and the
// "x-qiv-version" header; plus one-shot faults: a change list or pulled item cut
// mid-body, a PUT stored whose reply is lost, a 500, a stall past the client's
// time-out, a pull answered twice, numbers too large for their field, and going back to a
// lower revision.

#include "support/fakehttpserver.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace qiv::test {

class FakeSharedLibrary
{
public:
    struct Item
    {
        QString kind;
        QString id;
        qint32 version = 0;
        bool deleted = false;
        qint64 updatedAt = 0;
        QString deviceId;
        QString deviceName;
        QString hash;
        QByteArray bytes;
        qint64 rev = 0; // the revision of its last change
    };

    // Answers every "/v1/library/..." request that reaches the server's fallback.
    explicit FakeSharedLibrary(FakeHttpServer &server);

    // Seconds since the epoch stamped as "updatedAt"; the system clock by default.
    std::function<qint64()> clock;
    qint64 itemBytesLimit = 0; // 0: no "limits"
    qint64 refuseAboveBytes = 0; // PUTs larger than this get 413; 0: none

    qint64 rev() const { return m_rev; }
    const QMap<QString, Item> &items() const { return m_items; }
    // Live (not deleted) items of a kind.
    QList<Item> live(const QString &kind) const;
    // Stores an item as another computer would.
    void put(const QString &kind, const QString &id, const QByteArray &bytes, const QString &hash,
             const QString &deviceName);
    // The server lost everything after `revision`: later items are dropped and the
    // revision counter goes back to it.
    void goBackTo(qint64 revision);

    // One-shot faults, each used by the next matching request.
    int cutChangeList = 0;
    int cutPull = 0;
    int losePutReply = 0; // the PUT is stored, then the connection closes
    int answer500 = 0; // any library request
    int stall = 0; // any library request: read and never answered
    int answerPullTwice = 0;
    // Runs once right after the next change list was made (another computer's edit
    // that lands between this computer's list and its push).
    std::function<void()> afterChangeList;
    // A 2xx change list without an "items" array.
    int changeListWithoutItems = 0;
    // Numbers that fit no field (1e300): the next change list's "rev"; every "version"
    // in the next change list; the "version" of the next PUT's reply (the PUT is stored).
    int hugeRev = 0;
    int hugeItemVersion = 0;
    int hugePutVersion = 0;

    int putCount = 0;
    int pullCount = 0;
    int deleteCount = 0;
    int changeCount = 0;

private:
    FakeResponse answer(const RecordedRequest &request);
    QJsonObject entryJson(const Item &item) const;
    qint64 nowSeconds() const;

    QMap<QString, Item> m_items; // "kind:id"
    qint64 m_rev = 0;
};

} // namespace qiv::test
