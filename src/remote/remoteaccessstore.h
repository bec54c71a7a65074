#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

namespace qiv {

// One phone, known by its network address.
struct RemoteDevice
{
    QString id;
    QString name;
    QDateTime approvedAt;
};

// Which phones may control the show: the remote's switches and the approved phones
// in the settings, the waiting and turned-away phones for this run only.
class RemoteAccessStore : public QObject
{
    Q_OBJECT
public:
    enum Status { Approved = 0, Denied = 1, Pending = 2, Unknown = 3 };

    // The process-wide store, loaded from the settings on first use.
    static RemoteAccessStore *instance();
    // A store of its own, loaded from the settings now (tests make fresh ones).
    explicit RemoteAccessStore(QObject *parent = nullptr);

    bool isServerEnabled() const { return m_serverEnabled; }
    bool autoApprove() const { return m_autoApprove; }
    QList<RemoteDevice> approved() const { return m_approved; }
    // Waiting phones in the order they first asked: a phone that went and came back keeps
    // its place (for a while after it was last seen).
    QList<RemoteDevice> pending() const { return m_pending; }
    QList<RemoteDevice> denied() const { return m_denied; }
    Status status(const QString &id) const;

    bool request(const QString &id, const QString &name);
    bool approve(const QString &id, const QString &name);
    void deny(const QString &id);
    void forget(const QString &id);
    void rename(const QString &name, const QString &id);
    void dropPending(const QString &id);
    // A connection try of a phone not approved: one that got in, or one turned back while the
    // phone held a place already (the server does not count a phone turned back for want of
    // places).
    void noteAttempt(const QString &id);
    // Whether the phone tried again and again lately (closing and coming back, or trying
    // again while it holds a place), as a phone that waits does not.
    bool isChurning(const QString &id) const;
    // The phone was closed for not being approved within its wait; how often lately.
    void noteWaitedOut(const QString &id);
    int timesWaitedOut(const QString &id) const;
    void setServerEnabled(bool on);
    void setAutoApprove(bool on);
    // Empty when the phone may send this message type, else the text to send back.
    QString refusalFor(const QString &type, const QString &id) const;

Q_SIGNALS:
    void serverEnabledChanged(bool enabled);
    void deviceApproved(const QString &id);
    void deviceDenied(const QString &id);
    void changed();

private:
    void load();
    void save() const;
    // Tries lately, each fading over some seconds.
    double churnOf(const QString &id) const;
    void forgetOldAsks();

    // What is remembered of a phone that asked or tried: when it first asked (0: not yet),
    // its recent tries, how often it waited its time out, when it was last seen.
    struct Asked
    {
        quint64 order = 0;
        double tries = 0;
        int waitedOut = 0;
        QElapsedTimer seen;
    };
    QHash<QString, Asked> m_asked;
    quint64 m_askCount = 0;

    QList<RemoteDevice> m_approved;
    QList<RemoteDevice> m_denied;
    QList<RemoteDevice> m_pending;
    bool m_serverEnabled = true;
    bool m_autoApprove = false;
    bool m_approvingAutomatically = false;
};

QString remoteIdentity(const QHostAddress &address);
QString normaliseRemoteAddress(const QString &text);
QString remoteNameFromHost(const QString &hostName, const QString &id);
bool isReadOnlyRemoteType(const QString &type);
QString remoteNotApprovedCode();
QString remoteDeviceLabel(const RemoteDevice &device);
// A phone's name as it may be stored and shown: no control or direction-override
// characters, trimmed, at most 64 characters.
QString cleanRemoteName(const QString &name);

} // namespace qiv
