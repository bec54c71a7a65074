#pragma once

#include "model/cue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

class QUdpSocket;

namespace qiv {

class RevozoruvEngine;

// A switcher setting: "prefs/<key>" when set and not blank (blank gives the fallback), else the
// older bare key, else the fallback.
QVariant prefsValue(const QString &key, const QVariant &fallback);

// The least of the ATEM UDP control protocol a program cut needs: the hello, the session id
// from the switcher's reply, and "CPgI" commands. Connected only once the switcher answered.
class AtemClient : public QObject
{
    Q_OBJECT

public:
    enum Status { Disconnected = 0, Connecting = 1, Connected = 2, Failed = 3 };
    Q_ENUM(Status)

    static constexpr int defaultReplyTimeoutMs = 5000;

    explicit AtemClient(QObject *parent = nullptr);

    void connectToSwitcher(const QString &host, quint16 port);
    void disconnectFromSwitcher();
    // False when not connected or the datagram was not written whole.
    bool setProgramInput(int input);
    Status status() const { return m_status; }
    quint16 sessionId() const { return m_sessionId; }
    quint16 packetId() const { return m_packetId; }

    // How long a hello waits for its first reply before the switcher counts as unreachable.
    void setReplyTimeoutMs(int ms) { m_replyTimeout.setInterval(ms); }

    static QByteArray helloPacket();
    static QByteArray programInputPacket(quint16 sessionId, quint16 packetId, int input);

Q_SIGNALS:
    void statusChanged(qiv::AtemClient::Status status);

private:
    void setStatus(Status status);
    void readDatagrams();

    QUdpSocket *m_socket = nullptr;
    QString m_host;
    quint16 m_port = 9910;
    quint16 m_sessionId = 0;
    quint16 m_packetId = 0;
    Status m_status = Disconnected;
    QTimer m_replyTimeout;
};

// Keeps the switcher connected as the preferences say, cuts when a cue with an input goes live,
// and warns once per outage when a cut was asked for while it is not connected.
class AtemDirector : public QObject
{
    Q_OBJECT

public:
    AtemDirector(RevozoruvEngine *engine, QObject *parent);

    void reloadSettings();
    void onLiveChanged();
    // A script marker's cut: no enabled check, warns when the switcher is off or unreachable.
    void fireTrigger(const AtemTrigger &trigger, const QString &label);

    AtemClient *client() const { return m_client; }

Q_SIGNALS:
    void warning(const QString &text);

private:
    void cut(const AtemTrigger &trigger, const QString &label);

    QPointer<RevozoruvEngine> m_engine;
    AtemClient *m_client = nullptr;
    bool m_enabled = false;
    bool m_warned = false;
};

} // namespace qiv
