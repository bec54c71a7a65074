/*
 * Fetches service types, plans, plan items and song lyrics from Planning Center and turns the JSON
 * into plain structs. The Client methods check the ids, build a path and hand it to get, which
 * adds the authorization, guards size and status, and passes the body to a callback that runs the
 * matching parser. Lists are answered through done or failed, possibly before the call returns, so
 * callers must be ready for an immediate answer. fetchLyrics instead chains one request per song
 * and reports no errors, just the lyrics it found.
 */
#include "import/pcoclient.h"

#include "import/authhub.h"
#include "cloud/serviceorigins.h"
#include "model/jsonvalue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace qiv::pco {

namespace {

QString text(const QJsonObject &object, const char *key)
{
    // A missing key, a null and a value of another type, such as a number, all come out as an
    // empty string.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

std::optional<qint32> integer(const QJsonObject &object, const char *key)
{
    return json::checkedInteger<qint32>(object.value(QLatin1String(key)), 0);
}

QString relationshipId(const QJsonObject &element, const char *name)
{
    // toObject gives an empty object for a missing or wrongly typed step, so an element without
    // this relationship ends in an empty id with no check on the way.
    return text(element.value(QLatin1String("relationships"))
                        .toObject()
                        .value(QLatin1String(name))
                        .toObject()
                        .value(QLatin1String("data"))
                        .toObject(),
                "id");
}

QJsonObject attributes(const QJsonObject &element)
{
    return element.value(QLatin1String("attributes")).toObject();
}

} // namespace

QJsonArray dataArray(const QByteArray &body, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonValue data = document.object().value(QLatin1String("data"));
    // An empty array is readable: "no entries" and "not understood" both return an empty array,
    // and only ok tells them apart.
    const bool readable = error.error == QJsonParseError::NoError && document.isObject()
            && data.isArray();
    if (ok)
        *ok = readable;
    return readable ? data.toArray() : QJsonArray();
}

QList<Named> parseServiceTypes(const QByteArray &body, bool *ok)
{
    QList<Named> result;
    for (const QJsonValue &value : dataArray(body, ok)) {
        const QJsonObject element = value.toObject();
        Named named{text(element, "id"), text(attributes(element), "name")};
        if (named.name.isEmpty())
            named.name = QStringLiteral("Untitled");
        result.append(named);
    }
    return result;
}

QList<Plan> parsePlans(const QByteArray &body, bool *ok)
{
    QList<Plan> result;
    for (const QJsonValue &value : dataArray(body, ok)) {
        const QJsonObject element = value.toObject();
        const QJsonObject fields = attributes(element);
        result.append({text(element, "id"), text(fields, "title"), text(fields, "dates"),
                       text(fields, "sort_date")});
    }
    return result;
}

QList<Item> parseItems(const QByteArray &body, bool *ok)
{
    QList<Item> result;
    // Kept locally because dataArray judges just the outer shape; ok is written once, after the
    // items have been checked too.
    bool readable = false;
    for (const QJsonValue &value : dataArray(body, &readable)) {
        const QJsonObject element = value.toObject();
        const QJsonObject fields = attributes(element);
        Item item;
        item.id = text(element, "id");
        item.title = text(fields, "title");
        item.itemType = text(fields, "item_type");
        item.description = text(fields, "description");
        const std::optional<qint32> sequence = integer(fields, "sequence");
        const std::optional<qint32> length = integer(fields, "length");
        // One item with an unusable number voids the whole list, so a plan is never returned with
        // items silently left out.
        if (!sequence || !length) {
            readable = false;
            result.clear();
            break;
        }
        item.sequence = *sequence;
        item.length = *length;
        // Stays empty for an item that links to no song; fetchLyrics passes over those.
        item.songId = relationshipId(element, "song");
        item.arrangementId = relationshipId(element, "arrangement");
        result.append(item);
    }
    if (ok)
        *ok = readable;
    return result;
}

QString parseLyrics(const QByteArray &body)
{
    // Malformed JSON gives an empty document and thus empty lyrics, the same as a song that has
    // none.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return text(attributes(document.object().value(QLatin1String("data")).toObject()), "lyrics");
}

QString planLabel(const Plan &plan)
{
    // A plan with dates "May 4" and title "Easter" reads "May 4 — Easter"; with one of them
    // missing the other stands alone, and the id serves when both are.
    if (!plan.dates.isEmpty() && !plan.title.isEmpty())
        return plan.dates + QStringLiteral(" — ") + plan.title;
    if (!plan.title.isEmpty())
        return plan.title;
    if (!plan.dates.isEmpty())
        return plan.dates;
    return QStringLiteral("Plan ") + plan.id;
}

// Ids are put into the URL path as they are, where a "/", "?" or "%" would change which address is
// asked for and an empty id would leave a segment blank. The ranges are spelled out because
// QChar's own letter test also accepts letters outside ASCII.
bool isPlainId(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        if (!plain)
            return false;
    }
    return true;
}

// Replies are connected with the client as context, so their callbacks no longer run once it is
// destroyed.
Client::Client(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

QString Client::unreadable() const
{
    return tr("Couldn't read Planning Center's answer.");
}

void Client::serviceTypes(std::function<void(QList<Named>)> done, Failed failed)
{
    get(QStringLiteral("/services/v2/service_types"), {{QStringLiteral("per_page"), QStringLiteral("100")}},
        [this, done, failed](const QByteArray &body) {
            bool ok = false;
            const QList<Named> types = parseServiceTypes(body, &ok);
            if (ok)
                done(types);
            else
                failed(unreadable());
        },
        failed);
}

void Client::plans(const QString &serviceTypeId, std::function<void(QList<Plan>)> done, Failed failed)
{
    // The failure is reported from inside this call, before any request is made.
    if (!isPlainId(serviceTypeId)) {
        failed(unreadable());
        return;
    }
    get(QStringLiteral("/services/v2/service_types/%1/plans").arg(serviceTypeId),
        {{QStringLiteral("order"), QStringLiteral("sort_date")},
         {QStringLiteral("filter"), QStringLiteral("future,past")},
         {QStringLiteral("per_page"), QStringLiteral("50")}},
        [this, done, failed](const QByteArray &body) {
            bool ok = false;
            const QList<Plan> list = parsePlans(body, &ok);
            if (ok)
                done(list);
            else
                failed(unreadable());
        },
        failed);
}

void Client::items(const QString &serviceTypeId, const QString &planId,
                   std::function<void(QList<Item>)> done, Failed failed)
{
    if (!isPlainId(serviceTypeId) || !isPlainId(planId)) {
        failed(unreadable());
        return;
    }
    get(QStringLiteral("/services/v2/service_types/%1/plans/%2/items").arg(serviceTypeId, planId),
        {{QStringLiteral("per_page"), QStringLiteral("100")}},
        [this, done, failed](const QByteArray &body) {
            bool ok = false;
            // A list over maxPlanItems is refused as a whole instead of being cut short. The %n in
            // its message lets the translation pick the plural form.
            const QList<Item> list = parseItems(body, &ok);
            if (!ok)
                failed(unreadable());
            else if (list.size() > maxPlanItems)
                failed(tr("Planning Center's answer lists more than %n items for one plan; "
                          "it was not imported.",
                          nullptr, int(maxPlanItems)));
            else
                done(list);
        },
        failed);
}

// The state of one lyrics run. The callbacks hold it through a shared_ptr, so it lives as long as
// a request may still answer, and several runs can go on side by side.
struct Client::LyricsFetch
{
    QList<Item> songs;
    // Moved on before the request goes out, so a song that fails is not tried again.
    qsizetype next = 0;
    // Keyed by item id, not song id: a song used twice in a plan is fetched twice and gets two
    // entries.
    QHash<QString, QString> lyrics;
    std::function<void(QHash<QString, QString>)> done;
    bool stepping = false; // nextLyrics is on the stack
    bool waiting = false; // a request is out
};

void Client::fetchLyrics(QList<Item> items, std::function<void(QHash<QString, QString>)> done)
{
    auto fetch = std::make_shared<LyricsFetch>();
    for (const Item &item : items) {
        if (item.itemType.toLower() == QLatin1String("song") && !item.songId.isEmpty()
            && !item.arrangementId.isEmpty())
            fetch->songs.append(item);
    }
    fetch->done = std::move(done);
    // With no suitable songs, done is called with an empty hash before this returns.
    nextLyrics(fetch);
}

// Runs the songs one after another. Normally get returns with waiting still true, the loop leaves,
// and the callback later clears the flag and calls back in. If get answers at once, the inner call
// returns because stepping is set, waiting is already false, and the loop takes the next song.
void Client::nextLyrics(const std::shared_ptr<LyricsFetch> &fetch)
{
    // A request that fails before it is sent answers at once: the loop below then goes on
    // with the next song instead of this call nesting once per song.
    if (fetch->stepping)
        return;
    fetch->stepping = true;
    while (fetch->next < fetch->songs.size()) {
        const Item item = fetch->songs.at(fetch->next++);
        if (!isPlainId(item.songId) || !isPlainId(item.arrangementId))
            continue;
        // Must be set before get, which may answer before it returns; set afterwards, it would
        // wait for an answer that has already come.
        fetch->waiting = true;
        get(QStringLiteral("/services/v2/songs/%1/arrangements/%2").arg(item.songId, item.arrangementId),
            {},
            [this, fetch, id = item.id](const QByteArray &body) {
                const QString text = parseLyrics(body);
                if (!text.isEmpty())
                    fetch->lyrics.insert(id, text);
                fetch->waiting = false;
                nextLyrics(fetch);
            },
            [this, fetch](const QString &) {
                // A failed song is treated like one without lyrics: its message is dropped and the
                // run goes on.
                fetch->waiting = false;
                nextLyrics(fetch);
            });
        if (fetch->waiting) {
            fetch->stepping = false;
            return;
        }
    }
    fetch->stepping = false;
    // Taken out first so that it is called at most once. A moved-from std::function has no defined
    // content, hence the explicit nullptr.
    const auto done = std::move(fetch->done);
    fetch->done = nullptr;
    if (done)
        done(fetch->lyrics);
}

void Client::get(const QString &path, const Query &query,
                 std::function<void(const QByteArray &)> onBody, Failed onError)
{
    const QByteArray authorization = authorizationHeader();
    // This error arrives before get returns, which is the case the loop in nextLyrics is built
    // for.
    if (authorization.isEmpty()) {
        onError(tr("Connect Planning Center, or enter an App ID and Secret."));
        return;
    }
    QUrl url(planningCenterOrigin() + path);
    if (!query.isEmpty()) {
        QUrlQuery items;
        for (const auto &[name, value] : query)
            items.addQueryItem(name, value);
        url.setQuery(items);
    }
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", authorization);
    request.setRawHeader("Accept", "application/json");
    // Limits the time without any data moving, not the length of the whole transfer.
    request.setTransferTimeout(m_transferTimeoutMs);
    // Noted when sending, so that the answer is judged by the sign-in it was sent with, even if
    // that has changed since.
    const bool bearer = authorization.startsWith("Bearer ");

    QNetworkReply *reply = m_network->get(request);
    // Shared by the three handlers below. abort() makes the reply finish with an error, possibly
    // before it returns, so the flag is set first; otherwise the finished handler would take an
    // oversized answer for a network failure.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
        // A reply without a declared length gives 0 here and passes; the progress handler then
        // catches it by the bytes received.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxReplyBytes
            && !*tooLarge) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, tooLarge](qint64 received, qint64) {
        if (received > maxReplyBytes && !*tooLarge) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, bearer, tooLarge, onBody, onError] {
        // Deleted later because the reply is still emitting the signal that runs this handler.
        reply->deleteLater();
        if (*tooLarge) {
            onError(unreadable());
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A status of 0 means no HTTP answer came at all, which the last branch reports as a
        // connection problem.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            if (status == 401) {
                // Only a bearer sign-in is ended by a 401; with another kind of authorization the
                // user just gets the message.
                if (bearer) {
                    signOut();
                    Q_EMIT signedOut();
                }
                onError(tr("Planning Center didn't accept the sign-in. Connect again."));
            } else if (status != 0) {
                onError(tr("Planning Center request failed (HTTP %1).").arg(status));
            } else {
                onError(tr("Couldn't reach Planning Center. Check the internet connection."));
            }
            return;
        }
        const QByteArray body = reply->readAll();
        // Measures the bytes actually held, whatever the header and the progress signals said.
        if (body.size() > maxReplyBytes) {
            onError(unreadable());
            return;
        }
        onBody(body);
    });
}

} // namespace qiv::pco
