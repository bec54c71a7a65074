#pragma once

#include "engine/revozoruvengine.h"

namespace qiv {

// Holds the engine's library announcement and its running-order saves (and, when
// asked, its media saves) for one import pass; each is announced once at the end
// when it changed.
class ImportPassBatch
{
public:
    explicit ImportPassBatch(RevozoruvEngine *engine, bool holdMedia = false)
        : m_engine(engine), m_holdsMedia(holdMedia)
    {
        if (!m_engine)
            return;
        m_ownsLibraryBatch = !m_engine->songLibrary().batchOpen();
        if (m_ownsLibraryBatch)
            m_engine->songLibrary().setBatchOpen(true);
        m_engine->runningOrder().beginBatch();
        if (m_holdsMedia)
            m_engine->mediaModel().beginBatch();
    }
    ~ImportPassBatch()
    {
        if (!m_engine)
            return;
        if (m_holdsMedia)
            m_engine->mediaModel().endBatch();
        m_engine->runningOrder().endBatch();
        if (m_ownsLibraryBatch) {
            m_engine->songLibrary().setBatchOpen(false);
            if (m_engine->songLibrary().changePending()) {
                m_engine->songLibrary().setChangePending(false);
                Q_EMIT m_engine->songLibrary().libraryChanged();
            }
        }
    }
    ImportPassBatch(const ImportPassBatch &) = delete;
    ImportPassBatch &operator=(const ImportPassBatch &) = delete;

private:
    RevozoruvEngine *m_engine;
    bool m_holdsMedia;
    bool m_ownsLibraryBatch = false;
};

} // namespace qiv
