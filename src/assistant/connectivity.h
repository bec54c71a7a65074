#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace qiv::askqiv {

// Whether this computer is online, as the assistant and the main window show it.
class Connectivity : public QObject
{
    Q_OBJECT
public:
    static Connectivity &instance();

    // Starts following the network state; only the first call does anything.
    void watch();
    // True unless a loaded network-information backend reports no network.
    bool isOnline() const;

Q_SIGNALS:
    void changed(bool online);

private:
    Connectivity() = default;

    bool m_watching = false;
};

// The interface language code in use, as the main window resolves it.
QString interfaceLanguage();
// The system's font families, without hidden ("."), and private ones, sorted without case.
QStringList installedFontFamilies();

} // namespace qiv::askqiv
