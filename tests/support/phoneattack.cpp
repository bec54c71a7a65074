#include "support/phoneattack.h"

#include "support/rawwebsocket.h"

namespace qiv::test {

PhoneAttack::PhoneAttack(quint16 port, const Plan &plan) : m_port(port), m_plan(plan)
{
    for (int a = 1; a <= plan.addresses; ++a)
        m_addresses << plan.prefix + QString::number(a);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_clock.start();
    m_timer.start(10);
}

PhoneAttack::~PhoneAttack() = default;

bool PhoneAttack::settled() const
{
    for (const QString &address : m_addresses) {
        const auto it = m_sockets.find(address);
        if (it == m_sockets.end() || int(it->second.size()) < m_plan.held)
            return false;
        for (const auto &raw : it->second) {
            if (!raw->upgraded())
                return false;
        }
    }
    return true;
}

void PhoneAttack::open(const QString &address)
{
    // A device opens again no more than every 50 ms.
    QElapsedTimer &last = m_lastOpen[address];
    if (last.isValid() && last.elapsed() < 50)
        return;
    last.start();
    auto raw = std::make_unique<RawWebSocket>(address, m_port, false);
    raw->setAnswerPings(true);
    raw->send(upgradeRequest(m_port));
    m_sockets[address].push_back(std::move(raw));
}

void PhoneAttack::tick()
{
    const bool turn = m_clock.elapsed() >= m_plan.everyMs;
    if (turn)
        m_clock.restart();
    for (int a = 0; a < m_addresses.size(); ++a) {
        const QString &address = m_addresses[a];
        auto &sockets = m_sockets[address];
        for (const auto &raw : sockets) {
            const bool wasUpgraded = raw->upgraded();
            raw->pump();
            m_upgrades += !wasUpgraded && raw->upgraded() ? 1 : 0;
        }
        std::erase_if(sockets, [](const auto &raw) { return !raw->isConnected(); });
        if (turn && a < m_plan.cycling)
            sockets.clear();
        if (turn && m_plan.rotating)
            open(address);
        for (int i = int(sockets.size()); !m_plan.rotating && i < m_plan.held; ++i)
            open(address);
    }
}

} // namespace qiv::test
