// Feeds hostile phone traffic to the phone remote on a real engine with a library of its
// own. The first byte picks the road and whether the phone is approved:
// - messages: the rest, split at line feeds (at most 16), each handled as a phone's
//   WebSocket text message;
// - an HTTP head: parsed, checked as a WebSocket upgrade and served as a picture request;
// - words: read as the remote's scripture reference and as a seek position.
// An unapproved phone changes nothing of the show; an answer's status is one HTTP knows.
#include "bible/bibleservice.h"
#include "engine/revozoruvengine.h"
#include "remote/minihttp.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"

#include "support/fuzzhome.h"

#include <QJsonDocument>
#include <QWebSocket>

#include <cstdlib>

using namespace qiv;

namespace {

// The upgrade check is private to the server; an explicit instantiation may name it and
// hands it out here.
using UpgradeCheck = int (RemoteServer::*)(const minihttp::Request &);
UpgradeCheck upgradeCheck();
template<UpgradeCheck member>
struct Grant
{
    friend UpgradeCheck upgradeCheck() { return member; }
};
template struct Grant<&RemoteServer::checkUpgrade>;

struct Remote
{
    RevozoruvEngine *engine = nullptr;
    BibleService *bible = nullptr;
    RemoteAccessStore *store = nullptr;
    RemoteServer *server = nullptr;
    QWebSocket *phone = nullptr;
};

Remote &remote()
{
    static Remote made = [] {
        fuzz::application();
        Remote r;
        r.engine = new RevozoruvEngine(fuzz::privateHome() + QStringLiteral("/data/qiv.db"), nullptr);
        Cue welcome;
        welcome.title = QStringLiteral("Welcome");
        for (int i = 0; i < 3; ++i)
            welcome.slides.append(Slide::fromLines({QStringLiteral("Line %1").arg(i)}, QString()));
        r.engine->runningOrder().append(welcome);
        r.bible = new BibleService;
        r.store = new RemoteAccessStore;
        r.server = new RemoteServer(r.engine);
        r.server->setAccessStore(r.store);
        r.server->setBibleService(r.bible);
        r.phone = new QWebSocket;
        // Taken down at exit before the statics they use: the library's checkpoint thread
        // must not outlive Qt's SQL drivers.
        std::atexit([] {
            Remote &made = remote();
            delete made.server;
            delete made.phone;
            delete made.store;
            delete made.bible;
            delete made.engine;
        });
        return r;
    }();
    return made;
}

// The phone: a socket the server knows by no connection ("unknown"), and a picture request
// from no address.
void setApproved(Remote &r, bool approved)
{
    for (const QString &id : {r.server->deviceIdOf(r.phone), remoteIdentity(QHostAddress())}) {
        if (approved)
            r.store->approve(id, QStringLiteral("Fuzz phone"));
        else
            r.store->forget(id);
    }
}

// What earlier inputs added is taken away again once it piles up, so that runs stay
// alike and quick.
void trim(Remote &r)
{
    if (r.engine->runningOrder().cues().size() > 24) {
        const QString first = r.engine->runningOrder().cues().first().id;
        r.engine->removeCuesWhere([&first](const Cue &cue) { return cue.id != first; });
    }
    if (r.engine->songLibrary().songs().size() > 24) {
        const QList<LibraryEntry> songs = r.engine->songLibrary().songs();
        for (const LibraryEntry &song : songs)
            r.engine->songLibrary().remove(song.id, song.rev);
    }
}

void messages(Remote &r, bool approved, const QByteArray &bytes)
{
    trim(r);
    const int cues = int(r.engine->runningOrder().cues().size());
    const int songs = int(r.engine->songLibrary().songs().size());
    int handled = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        if (++handled > 16)
            break;
        r.server->handleMessage(r.phone, QString::fromUtf8(line));
    }
    if (!approved
        && (r.engine->runningOrder().cues().size() != cues
            || r.engine->songLibrary().songs().size() != songs))
        std::abort();
}

void httpHead(Remote &r, const QByteArray &bytes)
{
    const minihttp::Limits limits;
    const minihttp::ParseResult parsed = minihttp::parseHead(bytes.left(limits.maxHeaderBytes + 1), limits);
    if (parsed.kind != minihttp::ParseResult::Complete)
        return;
    // Without exactly one Host the request is refused as malformed; with one it is let in,
    // refused as from elsewhere or turned away while full.
    const int upgrade = (r.server->*upgradeCheck())(parsed.request);
    const bool oneHost = parsed.request.values("host").size() == 1;
    if (oneHost ? upgrade != 0 && upgrade != 403 && upgrade != 503 : upgrade != 400)
        std::abort();
    const minihttp::Response response = r.server->serveHttp(parsed.request);
    if (response.status < 200 || response.status > 599)
        std::abort();
}

void words(const QByteArray &bytes)
{
    if (const auto reference = parseRemoteScriptureReference(QString::fromUtf8(bytes))) {
        if (reference->book.isEmpty())
            std::abort();
    }
    const QJsonDocument document = QJsonDocument::fromJson("[" + bytes + "]");
    if (document.isArray() && !document.array().isEmpty()) {
        if (seekMilliseconds(document.array().first()) < 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Remote &r = remote();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytesOf(data + 1, size - 1);
    const bool approved = (data[0] / 3) % 2 == 0;
    setApproved(r, approved);
    switch (data[0] % 3) {
    case 0:
        messages(r, approved, rest);
        break;
    case 1:
        httpHead(r, rest);
        break;
    default:
        words(rest);
        break;
    }
    return 0;
}
