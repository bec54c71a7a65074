// The phone remote under a full room of phones: a go-live reaching 20 approved phones, the 20
// fetching the current and next pictures over keep-alive, one uncached current picture with
// a lower third, a search of a large library, and the event loop's lateness and the memory
// while one approved phone sends 1,000 commands a second, while 200 slow connections are
// held, while devices nobody approved flood pings, and while every place is held from many
// addresses as new phones come; an approved phone whose connections died without a close
// connecting again, and a waiting phone's card while devices keep coming back. Runs only in a
// network namespace (tests/support/netns-run.sh); the phones are raw WebSocket clients on a
// thread of their own, each from its own loopback address so that each counts as its own phone.

#include "engine/revozoruvengine.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteapprovalbanner.h"
#include "remote/remoteserver.h"
#include "support/enginefixture.h"
#include "support/generatedlibrary.h"
#include "support/approvalcards.h"
#include "support/phoneattack.h"
#include "support/rawwebsocket.h"
#include "support/residentmemory.h"
#include "support/tcpfaultproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QHostAddress>
#include <QWidget>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace qiv;

namespace {

constexpr int kPhones = 20;

QString phoneAddress(int i)
{
    return QStringLiteral("127.0.0.%1").arg(10 + i);
}

// The phones, living on their own thread: one WebSocket and one HTTP keep-alive connection
// each.
class Phones : public QObject
{
public:
    std::atomic<int> ready{0};
    std::atomic<int> answers{0};

    void open(quint16 port)
    {
        m_port = port;
        m_host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
        for (int i = 0; i < kPhones; ++i) {
            // A phone answers the server's pings, as the phone app's WebSocket does.
            m_ws.push_back(std::make_unique<test::RawWebSocket>(phoneAddress(i), port));
            m_ws.back()->setAnswerPings(true);
            m_ws.back()->send(test::upgradeRequest(port, {}, "127.0.0.1"));
            m_seen.append(0);
            connect(&m_ws.back()->socket(), &QTcpSocket::readyRead, this, [this, i] { readSocket(i); });

            auto *http = new QTcpSocket(this);
            http->bind(QHostAddress(phoneAddress(i)), 0);
            http->connectToHost(QHostAddress::LocalHost, port);
            http->waitForConnected(3000);
            m_http.append(http);
            m_httpBuffer.append(QByteArray());
            m_httpStep.append(0);
            connect(http, &QTcpSocket::readyRead, this, [this, i] { readHttp(i); });
        }
    }

    // From now on, count the phones that have seen both "state" and "preview".
    void arm()
    {
        ready = 0;
        for (int i = 0; i < kPhones; ++i) {
            m_ws[i]->pump();
            m_ws[i]->takeMessages();
            m_seen[i] = 0;
        }
    }

    // The phones' picture connections close; the next fetch opens them again.
    void dropHttp()
    {
        for (QTcpSocket *socket : std::as_const(m_http))
            socket->abort();
    }

    void fetch()
    {
        answers = 0;
        for (int i = 0; i < kPhones; ++i) {
            m_httpStep[i] = 0;
            m_httpBuffer[i].clear();
            // A keep-alive connection the server closed for idleness is opened again.
            if (m_http[i]->state() != QAbstractSocket::ConnectedState) {
                m_http[i]->abort();
                m_http[i]->bind(QHostAddress(phoneAddress(i)), 0);
                m_http[i]->connectToHost(QHostAddress::LocalHost, m_port);
            }
            m_http[i]->write("GET /preview/current.png HTTP/1.1\r\n" + m_host + "\r\n");
        }
    }

private:
    void readSocket(int i)
    {
        test::RawWebSocket &ws = *m_ws[i];
        ws.pump();
        for (const QJsonObject &message : ws.takeMessages()) {
            const QString type = message.value(QLatin1String("type")).toString();
            if (type == QLatin1String("state"))
                m_seen[i] |= 1;
            else if (type == QLatin1String("preview"))
                m_seen[i] |= 2;
        }
        if (m_seen[i] == 3) {
            m_seen[i] = 4;
            ++ready;
        }
    }

    void readHttp(int i)
    {
        QByteArray &buffer = m_httpBuffer[i];
        buffer += m_http[i]->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const qsizetype at = buffer.toLower().indexOf("content-length:");
        const qsizetype lineEnd = buffer.indexOf("\r\n", at);
        const qint64 length = buffer.mid(at + 15, lineEnd - at - 15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        buffer.remove(0, end + 4 + length);
        ++answers;
        if (++m_httpStep[i] == 1)
            m_http[i]->write("GET /preview/next.png HTTP/1.1\r\n" + m_host + "\r\n");
    }

    quint16 m_port = 0;
    QByteArray m_host;
    std::vector<std::unique_ptr<test::RawWebSocket>> m_ws;
    QList<int> m_seen;
    QList<QTcpSocket *> m_http;
    QList<QByteArray> m_httpBuffer;
    QList<int> m_httpStep;
};

struct Room
{
    test::EngineFixture engine;
    RemoteAccessStore store;
    std::unique_ptr<RemoteServer> server;
    QThread thread;
    Phones *phones = nullptr;

    Room()
    {
        for (int i = 0; i < 50; ++i)
            engine->runningOrder().append(
                    test::textCue(QStringLiteral("Cue %1").arg(i), 4, CueKind::song));
        server = std::make_unique<RemoteServer>(engine.engine());
        server->setAccessStore(&store);
        server->start(0);
        for (int i = 0; i < kPhones; ++i)
            store.approve(phoneAddress(i), QString());
        phones = new Phones;
        phones->moveToThread(&thread);
        thread.start();
        const quint16 port = server->port();
        QMetaObject::invokeMethod(phones, [this, port] { phones->open(port); },
                                  Qt::BlockingQueuedConnection);
        waitFor([this] { return server->clientCount() == kPhones; });
    }
    ~Room()
    {
        QMetaObject::invokeMethod(phones, [this] { delete phones; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    template<typename F>
    static void waitFor(F done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
};

Room *room()
{
    static Room *shared = new Room;
    return shared;
}

// Go-live to every phone's "state" and "preview" (aim: within 50 ms).
void goLiveReachesEveryPhone(benchmark::State &state)
{
    Room *r = room();
    int cue = 0;
    for (auto _ : state) {
        QMetaObject::invokeMethod(r->phones, [r] { r->phones->arm(); }, Qt::BlockingQueuedConnection);
        QElapsedTimer timer;
        timer.start();
        r->engine->live().goLive(cue++ % 50, 1);
        Room::waitFor([r] { return r->phones->ready == kPhones; });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (r->phones->ready != kPhones)
            state.SkipWithError("not every phone was told");
    }
}
BENCHMARK(goLiveReachesEveryPhone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// All 20 fetch current and next after a change (aim: 40 answers within 60 ms, one render of
// each picture).
void phonesFetchPictures(benchmark::State &state)
{
    Room *r = room();
    int cue = 0;
    int rendersPerRound = 0;
    for (auto _ : state) {
        r->engine->live().goLive(cue++ % 50, 0);
        const int before = r->server->renderCount();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(r->phones, [r] { r->phones->fetch(); }, Qt::BlockingQueuedConnection);
        Room::waitFor([r] { return r->phones->answers == 2 * kPhones; });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        rendersPerRound = r->server->renderCount() - before;
        if (r->phones->answers != 2 * kPhones)
            state.SkipWithError("not every picture was answered");
    }
    state.counters["renders"] = rendersPerRound;
}
BENCHMARK(phonesFetchPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One uncached current picture with a lower third in (aim: under 25 ms).
void uncachedCurrentWithLowerThird(benchmark::State &state)
{
    Room *r = room();
    LowerThird banner;
    banner.id = QStringLiteral("bench-banner");
    banner.title = QStringLiteral("Pastor Ade Okafor");
    banner.subtitle = QStringLiteral("Lead pastor");
    r->engine->saveLowerThird(banner);
    r->engine->live().goLive(3, 0);
    r->engine->lowerThirdModel().show(banner.id);
    for (auto _ : state) {
        state.PauseTiming();
        r->server->pushLiveState(); // drops the kept pictures
        state.ResumeTiming();
        benchmark::DoNotOptimize(r->server->currentPicture());
    }
    r->engine->lowerThirdModel().hide();
}
BENCHMARK(uncachedCurrentWithLowerThird)->Unit(benchmark::kMillisecond);

// A search over 5,000 songs and 2,000 media (aim: under 20 ms).
void searchLargeLibrary(benchmark::State &state)
{
    test::EngineFixture fixture;
    fixture.close();
    test::storeGeneratedSongs(fixture.databasePath(), 5000);
    RevozoruvEngine *engine = fixture.reopen();
    engine->mediaModel().beginBatch();
    for (int i = 0; i < 2000; ++i) {
        MediaAsset asset;
        asset.name = QStringLiteral("Background %1").arg(i);
        asset.url = QStringLiteral("/media/background-%1.jpg").arg(i);
        asset.tags = {QStringLiteral("loop"), QStringLiteral("worship")};
        engine->mediaModel().addRecord(asset);
    }
    engine->mediaModel().endBatch();
    RemoteAccessStore store;
    RemoteServer server(engine);
    server.setAccessStore(&store);
    store.approve(QStringLiteral("unknown"), QString());
    QWebSocket unconnected;
    const QString command = QStringLiteral(R"({"type":"search","query":"grace"})");
    for (auto _ : state)
        server.handleMessage(&unconnected, command);
}
BENCHMARK(searchLargeLibrary)->Unit(benchmark::kMillisecond);

// Runs the event loop for `ms` and returns how late a 2 ms timer came at worst.
qint64 worstLateness(int ms)
{
    QElapsedTimer since;
    qint64 worst = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { worst = qMax(worst, since.restart()); });
    since.start();
    probe.start(2);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return worst;
}

// Another device on its own thread: one approved phone sending "next" and "prev" in turn, ten
// every 10 ms, reading and dropping what comes back; or many connections that send a request
// head a byte at a time and never finish it.
class Device : public QObject
{
public:
    void flood(quint16 port)
    {
        auto *socket = new QTcpSocket(this);
        socket->bind(QHostAddress(QStringLiteral("127.0.0.200")), 0);
        socket->connectToHost(QHostAddress::LocalHost, port);
        socket->waitForConnected(3000);
        socket->write(test::upgradeRequest(port));
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [socket] {
            // A device's own backlog is not the computer's memory.
            if (socket->bytesToWrite() > 64 * 1024)
                return;
            for (int i = 0; i < 10; ++i)
                socket->write(test::clientFrame(i % 2 ? R"({"type":"prev"})" : R"({"type":"next"})"));
        });
        timer->start(10);
    }

    void holdSlow(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *socket = new QTcpSocket(this);
            socket->bind(QHostAddress(QStringLiteral("127.0.3.%1").arg(1 + i / 8)), 0);
            socket->connectToHost(QHostAddress::LocalHost, port);
            socket->write("GET /preview/current.png HTTP/1.1\r\n");
            m_slow.append(socket);
        }
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QTcpSocket *socket : std::as_const(m_slow))
                socket->write("x");
        });
        timer->start(200);
    }

    // Connections that ping as fast as they can and never read, each opened again when the
    // server closes it.
    void pingFlood(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i)
            openPinger(port, QStringLiteral("127.0.20.%1").arg(1 + i));
        auto *timer = new QTimer(this);
        const QByteArray pings = test::clientFrame(QByteArray(125, 'p'), true, 9).repeated(100);
        connect(timer, &QTimer::timeout, this, [this, pings] {
            for (QTcpSocket *socket : std::as_const(m_pingers)) {
                if (socket->state() == QAbstractSocket::ConnectedState
                    && socket->bytesToWrite() < 64 * 1024)
                    socket->write(pings);
            }
        });
        timer->start(5);
    }

    // Every place there is to hold: 16 waiting WebSocket connections from 8 addresses and 300
    // slow HTTP requests from 60, each opened again when the server closes it.
    void holdEverything(quint16 port)
    {
        for (int i = 0; i < 16; ++i)
            openHolder(port, QStringLiteral("127.0.21.%1").arg(1 + i / 2), true);
        for (int i = 0; i < 300; ++i)
            openHolder(port, QStringLiteral("127.0.22.%1").arg(1 + i / 5), false);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QTcpSocket *socket : std::as_const(m_slow))
                socket->write("x");
        });
        timer->start(200);
    }

    void stop()
    {
        m_stopping = true;
        for (QObject *child : children())
            delete child;
        m_slow.clear();
        m_pingers.clear();
    }

private:
    void openPinger(quint16 port, const QString &from)
    {
        auto *socket = new QTcpSocket(this);
        socket->setReadBufferSize(4096);
        socket->bind(QHostAddress(from), 0);
        socket->connectToHost(QHostAddress::LocalHost, port);
        socket->write(test::upgradeRequest(port));
        m_pingers.append(socket);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, port, from] {
            if (m_stopping)
                return;
            m_pingers.removeAll(socket);
            socket->deleteLater();
            openPinger(port, from);
        });
    }

    void openHolder(quint16 port, const QString &from, bool webSocket)
    {
        auto *socket = new QTcpSocket(this);
        socket->bind(QHostAddress(from), 0);
        socket->connectToHost(QHostAddress::LocalHost, port);
        if (webSocket) {
            socket->write(test::upgradeRequest(port));
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        } else {
            socket->write("GET /preview/current.png HTTP/1.1\r\n");
            m_slow.append(socket);
        }
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, port, from, webSocket] {
            if (m_stopping)
                return;
            m_slow.removeAll(socket);
            socket->deleteLater();
            // Not at once: a refused holder would otherwise spin.
            QTimer::singleShot(50, this, [this, port, from, webSocket] {
                if (!m_stopping)
                    openHolder(port, from, webSocket);
            });
        });
    }

    QList<QTcpSocket *> m_slow;
    QList<QTcpSocket *> m_pingers;
    bool m_stopping = false;
};

struct DeviceThread
{
    QThread thread;
    Device *device = new Device;
    DeviceThread()
    {
        device->moveToThread(&thread);
        thread.start();
    }
    ~DeviceThread()
    {
        run([](Device *gone) { delete gone; });
        thread.quit();
        thread.wait();
    }
    // Runs the job on the device's thread and waits for it.
    void run(const std::function<void(Device *)> &job)
    {
        QMetaObject::invokeMethod(device, [this, &job] { job(device); }, Qt::BlockingQueuedConnection);
    }
};

// What a change of slide costs the outputs and the network feeds on the GUI thread.
QMetaObject::Connection costlySlideChanges(RevozoruvEngine *engine)
{
    return QObject::connect(&engine->live(), &LiveModel::liveChanged, [] {
        QElapsedTimer render;
        render.start();
        while (render.elapsed() < 15) {
        }
    });
}

// The figures every load benchmark gives: the event loop's worst lateness, the memory growth.
void reportLoad(benchmark::State &state, qint64 worst, double growthMiB)
{
    state.counters["worst_lateness_ms"] = double(worst);
    state.counters["rss_growth_MiB"] = growthMiB;
}

// An approved phone sending 1,000 commands a second for 5 s (aims: the event loop never late
// by 50 ms, memory growth under 20 MB).
void approvedPhoneFloods(benchmark::State &state)
{
    Room *r = room();
    r->store.approve(QStringLiteral("127.0.0.200"), QString());
    r->engine->live().goLive(10, 1);
    const QMetaObject::Connection costly = costlySlideChanges(r->engine.engine());
    qint64 worst = 0;
    double growth = 0;
    for (auto _ : state) {
        const qint64 before = test::residentBytes();
        QElapsedTimer timer;
        timer.start();
        {
            DeviceThread device;
            const quint16 port = r->server->port();
            device.run([port](Device *phone) { phone->flood(port); });
            worst = worstLateness(5000);
            growth = double(test::residentBytes() - before) / (1024.0 * 1024.0);
            device.run([](Device *phone) { phone->stop(); });
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // What the flood left behind is worked off before the next benchmark.
        Room::waitFor([] { return false; });
    }
    QObject::disconnect(costly);
    reportLoad(state, worst, growth);
}
BENCHMARK(approvedPhoneFloods)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 200 connections holding half a request head, a byte every 200 ms, for 5 s, while the 20
// phones fetch their pictures (aims: the event loop never late by 50 ms, memory growth under
// 20 MB, every picture answered).
void slowConnectionsHeld(benchmark::State &state)
{
    Room *r = room();
    qint64 worst = 0;
    double growth = 0;
    int answered = 0;
    // Rendering the first pictures is not what is measured.
    r->engine->live().goLive(19, 0);
    QMetaObject::invokeMethod(r->phones, [r] { r->phones->fetch(); }, Qt::BlockingQueuedConnection);
    Room::waitFor([r] { return r->phones->answers == 2 * kPhones; });
    for (auto _ : state) {
        const qint64 before = test::residentBytes();
        QElapsedTimer timer;
        timer.start();
        {
            DeviceThread device;
            const quint16 port = r->server->port();
            // The phones come for their pictures after the slow connections are in.
            QMetaObject::invokeMethod(r->phones, [r] { r->phones->dropHttp(); }, Qt::BlockingQueuedConnection);
            device.run([port](Device *slow) { slow->holdSlow(port, 200); });
            worst = worstLateness(2500);
            r->engine->live().goLive(20, 0);
            QMetaObject::invokeMethod(r->phones, [r] { r->phones->fetch(); }, Qt::BlockingQueuedConnection);
            worst = qMax(worst, worstLateness(2500));
            answered = r->phones->answers;
            growth = double(test::residentBytes() - before) / (1024.0 * 1024.0);
            device.run([](Device *slow) { slow->stop(); });
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    reportLoad(state, worst, growth);
    // Of 40 (20 phones, two pictures each).
    state.counters["pictures_answered"] = answered;
}
BENCHMARK(slowConnectionsHeld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Four devices nobody approved pinging as fast as they can and never reading, for 5 s, while
// the slides change (aims: memory growth under 20 MB, the event loop never late by 50 ms).
void unapprovedPingFlood(benchmark::State &state)
{
    Room *r = room();
    const QMetaObject::Connection costly = costlySlideChanges(r->engine.engine());
    qint64 worst = 0;
    double growth = 0;
    for (auto _ : state) {
        const qint64 before = test::residentBytes();
        qint64 most = before;
        QElapsedTimer timer;
        timer.start();
        {
            DeviceThread device;
            const quint16 port = r->server->port();
            device.run([port](Device *pinger) { pinger->pingFlood(port, 4); });
            for (int i = 0; i < 10; ++i) {
                r->engine->live().goLive(i, 0);
                worst = qMax(worst, worstLateness(500));
                most = qMax(most, test::residentBytes());
            }
            growth = double(most - before) / (1024.0 * 1024.0);
            device.run([](Device *pinger) { pinger->stop(); });
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    QObject::disconnect(costly);
    reportLoad(state, worst, growth);
}
BENCHMARK(unapprovedPingFlood)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Every waiting place and every shared HTTP place held from many addresses, refilled as they
// are closed; five new phones come one after another (aims: each card within 2 s, the event
// loop never late by 50 ms, memory growth under 20 MB).
void manyAddressHold(benchmark::State &state)
{
    Room *r = room();
    qint64 worst = 0;
    qint64 slowestCard = 0;
    int cards = 0;
    double growth = 0;
    for (auto _ : state) {
        const qint64 before = test::residentBytes();
        QElapsedTimer timer;
        timer.start();
        {
            DeviceThread device;
            const quint16 port = r->server->port();
            device.run([port](Device *holder) { holder->holdEverything(port); });
            worst = worstLateness(2000);
            for (int i = 0; i < 5; ++i) {
                const QString id = QStringLiteral("127.0.23.%1").arg(1 + i);
                QElapsedTimer card;
                card.start();
                test::RawWebSocket phone(id, port, false);
                phone.send(test::upgradeRequest(port));
                Room::waitFor([&] {
                    phone.pump();
                    return r->store.status(id) == RemoteAccessStore::Pending;
                });
                if (r->store.status(id) == RemoteAccessStore::Pending) {
                    ++cards;
                    slowestCard = qMax(slowestCard, card.elapsed());
                }
                worst = qMax(worst, worstLateness(300));
            }
            growth = double(test::residentBytes() - before) / (1024.0 * 1024.0);
            device.run([](Device *holder) { holder->stop(); });
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    reportLoad(state, worst, growth);
    state.counters["slowest_card_ms"] = double(slowestCard);
    // Of 5.
    state.counters["cards"] = cards;
}
BENCHMARK(manyAddressHold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// An approved phone whose connections went dead without a close (every packet of them
// dropped), as many as its address may hold, connects again, trying once a second as the phone
// app does (aims: connected again within 30 s; the dead connections closed by the server
// within 30 s).
void blackHoledApprovedPhone(benchmark::State &state)
{
    Room *r = room();
    const QString id = QStringLiteral("127.0.0.1");
    r->store.approve(id, QStringLiteral("Pastor"));
    const quint16 port = r->server->port();
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    qint64 again = -1;
    qint64 closed = -1;
    for (auto _ : state) {
        // What earlier benchmarks left closing is gone first.
        Room::waitFor([r] { return r->server->clientCount() <= kPhones; });
        const int before = r->server->clientCount();
        test::TcpFaultProxy link(port);
        std::vector<std::unique_ptr<test::RawWebSocket>> lost;
        for (int i = 0; i < RemoteServer::kMaxClientsPerAddress; ++i) {
            lost.push_back(std::make_unique<test::RawWebSocket>(id, link.port()));
            lost.back()->upgrade({}, host);
        }
        Room::waitFor([&] { return r->server->clientCount() == before + RemoteServer::kMaxClientsPerAddress; });
        link.blackHoleOpen();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<test::RawWebSocket> phone;
        QElapsedTimer lastTry;
        while (again < 0 && timer.elapsed() < 60000) {
            if (!phone || (!phone->isConnected() && lastTry.elapsed() >= 1000)) {
                phone = std::make_unique<test::RawWebSocket>(id, port, false);
                phone->setAnswerPings(true);
                phone->send(test::upgradeRequest(port));
                lastTry.start();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            phone->pump();
            if (phone->types().contains(QStringLiteral("cues")))
                again = timer.elapsed();
        }
        while (closed < 0 && timer.elapsed() < 90000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            phone->pump();
            if (r->server->clientCount() == before + 1)
                closed = timer.elapsed();
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        phone.reset();
    }
    r->store.forget(id);
    state.counters["connected_again_ms"] = double(again);
    state.counters["dead_closed_ms"] = double(closed);
}
BENCHMARK(blackHoledApprovedPhone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A phone waiting for approval for a minute while devices nobody approved take every waiting
// place and keep coming back: its card's lowest place among those shown, how often it was out
// of sight, and how often its connection was closed (aims: always shown, closed never).
void waitingPhoneUnderAttack(benchmark::State &state, const test::PhoneAttack::Plan &plan,
                             bool phoneFirst)
{
    Room *r = room();
    const quint16 port = r->server->port();
    QWidget window;
    window.resize(1600, 1000);
    RemoteApprovalBanner banner(&r->store, &window);
    const QString id = QStringLiteral("127.0.60.1");
    int worst = 0;
    int hidden = 0;
    int samples = 0;
    int evictions = 0;
    for (auto _ : state) {
        std::unique_ptr<test::RawWebSocket> phone;
        const auto ask = [&] {
            phone = std::make_unique<test::RawWebSocket>(id, port, false);
            phone->setAnswerPings(true);
            phone->send(test::upgradeRequest(port));
        };
        DeviceThread device;
        std::unique_ptr<test::PhoneAttack> attack;
        if (phoneFirst) {
            ask();
            Room::waitFor([&] { return phone->pump() && test::cardPosition(banner, id) == 0; });
        }
        device.run([&](Device *) { attack = std::make_unique<test::PhoneAttack>(port, plan); });
        if (!phoneFirst) {
            Room::waitFor([] { return false; }); // the attack takes every place first
            ask();
        }
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer sampled;
        sampled.start();
        while (timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!phone->pump()) {
                ++evictions;
                ask();
            }
            if (sampled.elapsed() >= 100) {
                sampled.restart();
                ++samples;
                const int position = test::cardPosition(banner, id);
                if (position < 0)
                    ++hidden;
                worst = qMax(worst, position);
            }
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        device.run([&](Device *) { attack.reset(); });
        phone.reset();
        Room::waitFor([r] { return r->store.pending().isEmpty(); });
    }
    state.counters["worst_card_position"] = worst;
    state.counters["hidden_samples"] = hidden;
    state.counters["samples"] = samples;
    state.counters["evictions"] = evictions;
}

// Eight addresses hold two waiting connections each, one of them closing and coming back every
// second; the phone asks after them.
void cycleAttack(benchmark::State &state)
{
    waitingPhoneUnderAttack(state, {QStringLiteral("127.0.61."), 8, 2, 1, false, 1000}, false);
}
BENCHMARK(cycleAttack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Sixty addresses each make a new try every 0.2 s; the phone was waiting before they came.
void rotateAttack(benchmark::State &state)
{
    waitingPhoneUnderAttack(state, {QStringLiteral("127.0.62."), 60, 1, 0, true, 200}, true);
}
BENCHMARK(rotateAttack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QIV_IN_NETNS") != "1") {
        std::fprintf(stderr, "bench_remote_server: run it under tests/support/netns-run.sh\n");
        return 77;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QIV Bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_remote_server"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0); // the room's teardown is not what is measured
}
