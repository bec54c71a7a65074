/*
 * Answers library requests from one in-memory map of items. Every stored change, whether a PUT, a
 * DELETE or a test's put(), raises the item's own version and takes the next number of the
 * library-wide revision. Change lists are filtered by that revision, while a PUT or DELETE of a
 * known item must name its current version or gets a 409 with the entry as it stands. The fault
 * counters go down by one for each request they affect.
 */
#include "support/fakesharedlibrary.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace qiv::test {

FakeSharedLibrary::FakeSharedLibrary(FakeHttpServer &server)
{
    // The server keeps a callback holding `this`, so this object must stay alive and at the same
    // address while requests can arrive.
    server.setFallback([this](const RecordedRequest &request) { return answer(request); });
}

qint64 FakeSharedLibrary::nowSeconds() const
{
    return clock ? clock() : QDateTime::currentSecsSinceEpoch();
}

QList<FakeSharedLibrary::Item> FakeSharedLibrary::live(const QString &kind) const
{
    QList<Item> out;
    for (const Item &item : m_items) {
        if (item.kind == kind && !item.deleted)
            out.append(item);
    }
    return out;
}

void FakeSharedLibrary::put(const QString &kind, const QString &id, const QByteArray &bytes,
                            const QString &hash, const QString &deviceName)
{
    // A new key starts as a blank item of version 0, so its first put gives version 1. A known or
    // deleted item counts on from its old version, with no base-version check.
    Item &item = m_items[kind + QLatin1Char(':') + id];
    item.kind = kind;
    item.id = id;
    item.version += 1;
    item.deleted = false;
    item.bytes = bytes;
    item.hash = hash;
    item.deviceId = QStringLiteral("OTHER-DEVICE");
    item.deviceName = deviceName;
    item.updatedAt = nowSeconds();
    item.rev = ++m_rev;
}

void FakeSharedLibrary::goBackTo(qint64 revision)
{
    // Older states are not kept, so an item made at revision 2 and changed at 5 is gone after
    // goBackTo(3), not restored to its earlier content.
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->rev > revision)
            it = m_items.erase(it);
        else
            ++it;
    }
    m_rev = revision;
}

QJsonObject FakeSharedLibrary::entryJson(const Item &item) const
{
    return QJsonObject{{QStringLiteral("kind"), item.kind},
                       {QStringLiteral("id"), item.id},
                       {QStringLiteral("version"), item.version},
                       {QStringLiteral("deleted"), item.deleted},
                       {QStringLiteral("updatedAt"), double(item.updatedAt)},
                       {QStringLiteral("updatedBy"),
                        QJsonObject{{QStringLiteral("deviceId"), item.deviceId},
                                    {QStringLiteral("deviceName"), item.deviceName}}},
                       {QStringLiteral("hash"), item.hash}};
}

FakeResponse FakeSharedLibrary::answer(const RecordedRequest &request)
{
    const QString path = QString::fromUtf8(request.path);
    const qsizetype at = path.indexOf(QLatin1String("/v1/library/"));
    if (at < 0)
        return FakeResponse::empty(404);
    // 12 is the length of "/v1/library/", and whatever stands before it is ignored:
    // "/gw/v1/library/changes" leaves "changes".
    const QString rest = path.mid(at + 12);

    // These two faults come before the routing, so an unknown library path uses them up too. With
    // both set to 1, the first request gets the 500 and the second gets silence.
    if (answer500 > 0) {
        --answer500;
        return FakeResponse::json(R"({"error":"server"})", 500);
    }
    if (stall > 0) {
        --stall;
        FakeResponse silent;
        silent.silent = true;
        return silent;
    }

    if (rest == QLatin1String("changes") && request.method == "GET") {
        ++changeCount;
        // A missing or unreadable "since" becomes 0, which lists everything, because revisions
        // start at 1.
        const qint64 since = QUrlQuery(QString::fromUtf8(request.query))
                                     .queryItemValue(QStringLiteral("since"))
                                     .toLongLong();
        const bool hugeVersions = hugeItemVersion > 0;
        if (hugeVersions)
            --hugeItemVersion;
        QJsonArray list;
        for (const Item &item : m_items) {
            // Tombstones pass this test as well, which is how a client learns of deletions. The
            // list follows the map's key order, not the revisions.
            if (item.rev <= since)
                continue;
            QJsonObject entry = entryJson(item);
            if (hugeVersions)
                entry.insert(QStringLiteral("version"), 1e300);
            list.append(entry);
        }
        QJsonObject object{{QStringLiteral("rev"), hugeRev > 0 ? 1e300 : double(m_rev)}};
        if (hugeRev > 0)
            --hugeRev;
        if (changeListWithoutItems > 0)
            --changeListWithoutItems;
        else
            object.insert(QStringLiteral("items"), list);
        if (itemBytesLimit > 0)
            object.insert(QStringLiteral("limits"),
                          QJsonObject{{QStringLiteral("itemBytes"), double(itemBytesLimit)}});
        FakeResponse response = FakeResponse::json(QJsonDocument(object).toJson());
        // The body is already serialised, so what the hook changes shows only in a later list. The
        // member is cleared before the call, so that it runs once and may set a new hook itself.
        if (afterChangeList) {
            const auto run = std::move(afterChangeList);
            afterChangeList = nullptr;
            run();
        }
        if (cutChangeList > 0) {
            --cutChangeList;
            response.closeMidBody = true;
        }
        return response;
    }

    const QStringList parts = rest.split(QLatin1Char('/'));
    // Exactly "items/<kind>/<id>" is accepted; an id containing a slash makes four parts and gets
    // 404.
    if (parts.size() != 3 || parts[0] != QLatin1String("items"))
        return FakeResponse::empty(404);
    const QString kind = parts[1];
    const QString id = parts[2];
    const QString key = kind + QLatin1Char(':') + id;
    const auto found = m_items.find(key);
    // For a key never stored, the 409 reports version 0, the base a client must send to create the
    // item. A tombstone is reported with its own version.
    const auto current = [&] {
        QJsonObject object;
        if (found != m_items.end())
            object = entryJson(*found);
        else
            object = QJsonObject{{QStringLiteral("version"), 0},
                                 {QStringLiteral("deleted"), false}};
        return FakeResponse::json(
                QJsonDocument(QJsonObject{{QStringLiteral("current"), object}}).toJson(), 409);
    };

    if (request.method == "GET") {
        ++pullCount;
        if (found == m_items.end() || found->deleted)
            return FakeResponse::empty(404);
        FakeResponse response;
        response.status = 200;
        response.body = found->bytes;
        response.headers.append(
                qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
        response.headers.append(
                qMakePair(QByteArray("x-qiv-version"), QByteArray::number(found->version)));
        // A cut pull goes ahead of a doubled one: with both set, this request is cut and the
        // doubled answer waits for a later pull.
        if (cutPull > 0) {
            --cutPull;
            response.closeMidBody = true;
        } else if (answerPullTwice > 0) {
            --answerPullTwice;
            response.answerTwice = true;
        }
        return response;
    }

    // A missing header reads as 0, which matches only an item never stored. A tombstone keeps its
    // version, so bringing back an item deleted at version 3 needs base 3 and gives version 4.
    const qint32 base = request.header("X-QIV-Base-Version").toInt();
    const qint32 version = found == m_items.end() ? 0 : found->version;
    if (request.method == "PUT") {
        ++putCount;
        if (base != version)
            return current();
        // Checked after the version and before the store, so a refused PUT leaves the item and the
        // revision as they were.
        if (refuseAboveBytes > 0 && request.body.size() > refuseAboveBytes)
            return FakeResponse::json(R"({"error":"too large"})", 413);
        Item &item = m_items[key];
        item.kind = kind;
        item.id = id;
        item.version = version + 1;
        item.deleted = false;
        item.bytes = request.body;
        item.hash = QString::fromLatin1(request.header("X-QIV-Content-Hash"));
        item.deviceId = QString::fromUtf8(request.header("X-QIV-Device-Id"));
        item.deviceName = QString::fromUtf8(request.header("X-QIV-Device-Name"));
        item.updatedAt = nowSeconds();
        item.rev = ++m_rev;
        // The item is already stored here. If it was at version 4, a retry with base 4 gets a 409
        // showing version 5, and the client has to recognise its own upload.
        if (losePutReply > 0) {
            --losePutReply;
            FakeResponse lost;
            lost.closeWithoutAnswer = true;
            return lost;
        }
        double answered = item.version;
        if (hugePutVersion > 0) {
            --hugePutVersion;
            answered = 1e300;
        }
        return FakeResponse::json(
                QJsonDocument(QJsonObject{{QStringLiteral("version"), answered}}).toJson());
    }
    if (request.method == "DELETE") {
        ++deleteCount;
        if (found == m_items.end())
            return FakeResponse::empty(404);
        if (base != version)
            return current();
        // The entry stays in the map with its content cleared, so that its new revision carries
        // the deletion into later change lists.
        found->version += 1;
        found->deleted = true;
        found->bytes.clear();
        found->hash.clear();
        found->deviceId = QString::fromUtf8(request.header("X-QIV-Device-Id"));
        found->deviceName = QString::fromUtf8(request.header("X-QIV-Device-Name"));
        found->updatedAt = nowSeconds();
        found->rev = ++m_rev;
        return FakeResponse::json(
                QJsonDocument(QJsonObject{{QStringLiteral("version"), found->version}}).toJson());
    }
    return FakeResponse::empty(405);
}

} // namespace qiv::test
