#pragma once

// A temporary home with a real library database and a presentation engine on it.

#include "engine/revozoruvengine.h"
#include "support/temphome.h"

#include <QColor>
#include <QString>

#include <memory>

namespace qiv::test {

class EngineFixture
{
public:
    EngineFixture();
    ~EngineFixture();

    QString databasePath() const { return m_databasePath; }
    RevozoruvEngine *engine() const { return m_engine.get(); }
    RevozoruvEngine *operator->() const { return m_engine.get(); }

    // A new engine on the same database (the previous one is destroyed first).
    RevozoruvEngine *reopen();
    void close() { m_engine.reset(); }

    // The text stored under key, read with the sqlite3 program; empty when absent.
    QString storedJson(const QString &key) const;
    // Writes a key/value row with the sqlite3 program; only while no engine is open.
    void putStoredJson(const QString &key, const QString &text) const;
    // Writes cues as the stored running order; only while no engine is open.
    void putRunningOrder(const QList<Cue> &cues) const;

private:
    TempHome m_home;
    QString m_databasePath;
    std::unique_ptr<RevozoruvEngine> m_engine;
};

// A cue with n text slides whose first line is "<title> <index>".
Cue textCue(const QString &title, int n, CueKind kind = CueKind::custom);
// The first built-in theme on a solid background of the colour.
Theme solidTheme(const QString &id, QColor colour);

} // namespace qiv::test
