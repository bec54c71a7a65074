#pragma once

#include <QObject>

namespace qiv {

// Process-wide notice that overlay settings changed; listeners re-read what they show.
class OverlayBus : public QObject
{
    Q_OBJECT

public:
    static OverlayBus *instance();

Q_SIGNALS:
    void changed();

private:
    OverlayBus() = default;
};

} // namespace qiv
