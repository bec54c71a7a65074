#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace qiv {

// One running copy per user: a second start hands its files and "qiv://" links
// (or, with none, a request to come forward) to the running copy over a local
// socket that only this user can reach, and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Limits of one request; anything beyond them is dropped unread.
    static constexpr quint32 MaxItems = 1024;
    static constexpr quint32 MaxItemBytes = 64 * 1024;
    static constexpr qint64 MaxRequestBytes = 1024 * 1024;
    static constexpr int MaxConnections = 16;
    static constexpr int RequestTimeoutMs = 5000;

    enum class Decoded { Complete, Incomplete, Malformed };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Full path of this user's hand-over socket, in a folder only the user can
    // enter; empty when no such folder can be had.
    static QString serverName();

    // True when a running copy of this user acknowledged the items. An empty
    // list asks the running copy to come forward.
    static bool sendToRunningInstance(const QStringList &items, int timeoutMs);

    // Starts serving. False when the socket cannot be made or another copy
    // answers on it (otherInstanceRunning() then tells which).
    bool listen();
    bool otherInstanceRunning() const { return m_otherInstanceRunning; }

    // Parses one request (a serialised string list) within the limits above.
    // Complete sets `items` (null and empty strings left out) and `used`.
    static Decoded decodeRequest(const QByteArray &bytes, QStringList *items,
                                 qint64 *used = nullptr);

Q_SIGNALS:
    // A non-empty list of files and links from another start, in sent order.
    void filesReceived(const QStringList &items);
    // Another start without items: the window should come forward.
    void activationRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    bool m_otherInstanceRunning = false;
};

} // namespace qiv
