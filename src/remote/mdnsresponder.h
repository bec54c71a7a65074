#pragma once

#include "model/clock.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QUdpSocket;

namespace qiv {

// One IPv4 address of one network interface.
struct LanCandidate
{
    QString name;
    QString humanReadableName;
    int index = 0;
    QHostAddress address;
    bool isUp = false;
    bool isRunning = false;
    bool isLoopBack = false;
    bool canMulticast = false;
};

// Announces the phone remote as "_qivremote._tcp.local" over multicast DNS: at start,
// every 30 s and whenever a query names the service, at most once a second.
class MdnsResponder : public QObject
{
    Q_OBJECT
public:
    explicit MdnsResponder(QObject *parent = nullptr);
    ~MdnsResponder() override;

    // The clock of the announcements and of the once-a-second limit (by default the
    // system's); before start (tests).
    void setClock(Clock &clock) { m_clock = &clock; }
    bool start(const QString &instanceName, quint16 port);
    void stop();
    // An index of 0 or less announces on every candidate interface.
    void announce(int interfaceIndex);
    bool isStarted() const { return m_socket != nullptr; }

private:
    void readQueries();

    QUdpSocket *m_socket = nullptr;
    Clock *m_clock = &Clock::system();
    std::unique_ptr<ClockTimer> m_timer;
    QString m_instanceName;
    QString m_hostLabel;
    quint16 m_port = 7001;
    ClockElapsedTimer m_lastAnswer;
};

QString remoteInstanceName();
// For a host name given without its domain.
QString remoteHostLabel(const QString &hostName);
QByteArray buildAnnouncement(const QString &instanceName, const QString &hostLabel, quint16 port,
                             const QHostAddress &address);

QList<LanCandidate> allIPv4Candidates();
int scoreLanCandidate(const LanCandidate &candidate);
QList<LanCandidate> lanCandidates();
QHostAddress pickLanAddress(const QList<LanCandidate> &candidates, const QHostAddress &routeAddress);
QHostAddress preferredLanAddress();
QHostAddress toIPv4IfMapped(const QHostAddress &address);

} // namespace qiv
