#pragma once

#include <QObject>
#include <QString>

namespace qiv {

// Process-wide notice that what one output shows or plays has changed.
class OutputBus : public QObject
{
    Q_OBJECT

public:
    static OutputBus *instance();

Q_SIGNALS:
    // The output's role key or id ("ndiOverlays" for the overlay network feed).
    void changed(const QString &role);

private:
    OutputBus() = default;
};

} // namespace qiv
