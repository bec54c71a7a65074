#pragma once

#include <QObject>
#include <QString>

namespace qiv {

class RevozoruvEngine;

// Plays a media playlist item by item through the engine. Playout is not built
// yet: the object exists so that the engine owns it from construction on.
class MediaPlayout : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayout(RevozoruvEngine *engine);

    RevozoruvEngine *engine() const { return m_engine; }
    QString playlistId() const { return m_playlistId; }

Q_SIGNALS:
    void audioRequested(const QString &assetId);

private:
    RevozoruvEngine *m_engine;
    QString m_playlistId;
};

} // namespace qiv
