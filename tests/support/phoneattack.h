#pragma once

// Devices nobody approved, each from its own loopback address, holding the phone remote's
// waiting places and coming back again and again; they answer pings as a phone does. Lives on
// the thread that makes it, driven by a timer of its own.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace qiv::test {

class RawWebSocket;

class PhoneAttack
{
public:
    struct Plan
    {
        QString prefix;      // addresses prefix + 1, prefix + 2, ...
        int addresses = 8;
        int held = 2;        // connections each address keeps, opening one again when one is closed
        int cycling = 0;     // of the addresses, these close theirs and come back every `everyMs`
        bool rotating = false; // every address makes a new try every `everyMs`, whatever it holds
        int everyMs = 1000;
    };

    PhoneAttack(quint16 port, const Plan &plan);
    ~PhoneAttack();

    // Upgrades answered with 101.
    int upgrades() const { return m_upgrades; }
    // Every address holds its connections, none waiting for an answer.
    bool settled() const;

private:
    void open(const QString &address);
    void tick();

    quint16 m_port;
    Plan m_plan;
    QStringList m_addresses;
    std::map<QString, std::vector<std::unique_ptr<RawWebSocket>>> m_sockets;
    std::map<QString, QElapsedTimer> m_lastOpen;
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_upgrades = 0;
};

} // namespace qiv::test
