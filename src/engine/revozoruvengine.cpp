#include "engine/revozoruvengine.h"

#include "engine/mediaplayout.h"
#include "engine/runningordermodel.h"
#include "engine/scenemodel.h"
#include "store/backuppolicy.h"

#include <QDateTime>
#include <QScopedValueRollback>
#include <QThread>

namespace qiv {

RevozoruvEngine::RevozoruvEngine(QObject *parent)
    : RevozoruvEngine(databasePath(), parent)
{ }

RevozoruvEngine::RevozoruvEngine(const QString &path, QObject *parent)
    : QObject(parent)
    , m_store(path, BackupPolicy(path, 10, 14, 524288000))
    , m_lookModel(m_store)
    , m_themeModel(m_store)
    , m_lowerThirdModel(m_store)
    , m_songLibrary(m_store)
    , m_mediaModel(m_store)
    , m_runningOrder(std::make_unique<RunningOrderModel>(m_store))
    , m_presentation(m_runningOrder->m_presentation)
    , m_scenes(std::make_unique<SceneModel>(m_store, m_presentation.sceneGroups))
    , m_live(m_presentation.cues, m_overlays)
{
    construct();
}

// Members go in reverse order of declaration; everything is saved already.
RevozoruvEngine::~RevozoruvEngine() = default;

void RevozoruvEngine::construct()
{
    connect(&m_overlays, &OverlayModel::countdownChanged, this, &RevozoruvEngine::timersChanged);
    connect(&m_themeModel, &ThemeModel::activeThemeChanged, this, &RevozoruvEngine::themeChanged);
    connect(&m_mediaModel, &MediaLibraryModel::assetRemoved, this,
            &RevozoruvEngine::removeCuesOfAsset);
    connect(&m_mediaModel, &MediaLibraryModel::playlistsStopped, this,
            &RevozoruvEngine::stopPlayoutOf);
    m_mediaModel.setDeckHandler(
            [this](const QString &path) { importPresentationDeck(path, false, QString(), true); });

    m_store.open();
    // Songs that could not be written at first are announced again once they are in the file,
    // so that the library and the phones show them as saved; after the operation that wrote
    // them, whose own announcements may be held back meanwhile.
    m_store.setWrittenListener([this](const QStringList &songIds) {
        QMetaObject::invokeMethod(
                this, [this, songIds] { m_songLibrary.noteWritten(songIds); },
                Qt::QueuedConnection);
    });

    m_mediaPlayout = new MediaPlayout(this);
    connect(&m_live, &LiveModel::liveChanged, this, &RevozoruvEngine::noteLiveChange);
    connect(&m_mediaModel, &MediaLibraryModel::backgroundMediaChanged, this,
            &RevozoruvEngine::noteBackgroundMediaChange);

    if (m_store.isOpen()) {
        m_songLibrary.load();

        m_runningOrder->load();
        m_mediaModel.load();
        m_scenes->load();

        m_themeModel.load();
        m_lookModel.load();
    }

    m_lowerThirdModel.load();
    backfillLowerThirdCues();
    seedLowerThirdThemes();
    m_themeModel.upgradeOnLoad();

    // First on liveChanged: the slots after it see the content lower third of the new slide.
    connect(&m_live, &LiveModel::liveChanged, this, [this] {
        const QScopedValueRollback following(m_lowerThirdFollowsLive, true);
        followLiveForLowerThirds();
    });
    connect(m_runningOrder.get(), &RunningOrderModel::presentationChanged, this,
            &RevozoruvEngine::followLiveForLowerThirds);

    connectLive();
}

void RevozoruvEngine::assertGuiThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "RevozoruvEngine",
               "the engine is used from the GUI thread only");
}

void RevozoruvEngine::setClock(Clock &clock)
{
    m_clock = &clock;
    m_lowerThirdModel.setClock(clock);
    m_mediaModel.setClock(clock);
    m_live.setClock(clock);
    m_overlays.setClock(clock);
    m_mediaPlayout->setClock(clock);
}

void RevozoruvEngine::announceLibraryChange()
{
    m_songLibrary.announceChange();
}

void RevozoruvEngine::announcePlanChange()
{
    m_runningOrder->announceChange();
}

} // namespace qiv
