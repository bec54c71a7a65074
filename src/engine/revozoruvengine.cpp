#include "engine/revozoruvengine.h"

#include "engine/mediaplayout.h"
#include "store/backuppolicy.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopedValueRollback>
#include <QSettings>
#include <QThread>
#include <QUuid>

namespace qiv {

bool isAudioTrigger(const Cue &cue)
{
    if (!cue.audioTrigger || cue.audioTrigger->mediaAssetID.isEmpty())
        return false;
    for (const Slide &slide : cue.slides) {
        if (slide.kind != SlideKind::blank)
            return false;
    }
    return true;
}

namespace {

// A notes text is kept as a JSON array holding it as its only element.
QString storedNotes(Store &store, const QString &key)
{
    const QJsonArray array = QJsonDocument::fromJson(store.getJson(key).toUtf8()).array();
    return array.isEmpty() ? QString() : array.first().toString();
}

} // namespace

RevozoruvEngine::RevozoruvEngine(QObject *parent)
    : RevozoruvEngine(databasePath(), parent)
{ }

RevozoruvEngine::RevozoruvEngine(const QString &path, QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_themes(builtinThemes())
    , m_activeTheme(m_themes.first())
    , m_store(path, BackupPolicy(path, 10, 14, 524288000))
    , m_lowerThirdModel(m_store, [this] { return clock(); })
{
    construct();
}

// Members go in reverse order of declaration; everything is saved already.
RevozoruvEngine::~RevozoruvEngine() = default;

void RevozoruvEngine::construct()
{
    connect(&m_overlays, &OverlayModel::quickScreenChanged, this,
            &RevozoruvEngine::quickScreenChanged);
    connect(&m_overlays, &OverlayModel::holdingScreenChanged, this,
            &RevozoruvEngine::holdingScreenChanged);
    connect(&m_overlays, &OverlayModel::countdownChanged, this, &RevozoruvEngine::timersChanged);
    connect(&m_overlays, &OverlayModel::lanesChanged, this, &RevozoruvEngine::lanesChanged);
    connect(&m_lowerThirdModel, &LowerThirdModel::lowerThirdsChanged, this,
            &RevozoruvEngine::lowerThirdsChanged);
    connect(&m_lowerThirdModel, &LowerThirdModel::lowerThirdStateChanged, this,
            &RevozoruvEngine::lowerThirdStateChanged);

    {
        QSettings settings;
        m_songCreditPlacement = songCreditPlacementFromName(
                settings.value(QStringLiteral("song/creditPlacement")).toString());
    }

    m_store.open();
    // Songs that could not be written at first are announced again once they are in the file,
    // so that the library and the phones show them as saved; after the operation that wrote
    // them, whose own announcements may be held back meanwhile.
    m_store.setWrittenListener([this](const QStringList &songIds) {
        QMetaObject::invokeMethod(
                this,
                [this, songIds] {
                    for (const QString &id : songIds)
                        Q_EMIT songChanged(id);
                    announceLibraryChange();
                },
                Qt::QueuedConnection);
    });

    m_mediaPlayout = new MediaPlayout(this);
    connect(this, &RevozoruvEngine::liveChanged, this, &RevozoruvEngine::noteLiveChange);
    connect(this, &RevozoruvEngine::backgroundMediaChanged, this,
            &RevozoruvEngine::noteBackgroundMediaChange);

    if (m_store.isOpen()) {
        m_songs = m_store.loadLibraryEntries();
        songsChanged();

        m_presentation.cues = m_store.loadRunningOrder();
        cuesReordered();
        QSet<QString> seen;
        bool renewed = false;
        for (Cue &cue : m_presentation.cues) {
            if (seen.contains(cue.id)) {
                cue.id = renewCueId(cue.id, seen);
                renewed = true;
            }
            seen.insert(cue.id);
        }
        if (renewed) {
            qInfo("engine: duplicate cue ids in the running order were renewed");
            m_store.saveRunningOrder(m_presentation.cues);
        }

        m_mediaLibrary.mediaAssets = m_store.loadMediaLibrary();
        m_presentation.serviceTemplates = m_store.loadServiceTemplates();
        m_presentation.usageMode = m_store.getJson(QStringLiteral("usageMode"));
        m_presentation.sermonNotes = storedNotes(m_store, QStringLiteral("sermonNotes"));
        m_presentation.operatorNotes = storedNotes(m_store, QStringLiteral("operatorNotes"));
        loadSceneGroups();
        m_mediaLibrary.mediaPlaylists = m_store.loadMediaPlaylists();

        for (const Theme &stored : m_store.loadThemes()) {
            auto it = std::find_if(m_themes.begin(), m_themes.end(),
                                   [&](const Theme &t) { return t.id == stored.id; });
            if (it != m_themes.end())
                *it = stored;
            else
                m_themes.append(stored);
        }
        dropRemovedBuiltinThemes();
        // A stored copy of the first built-in theme wins over the built-in one.
        m_activeTheme = m_themes.first();
        const QString activeId = m_store.loadActiveThemeId();
        if (!activeId.isEmpty()) {
            for (const Theme &theme : std::as_const(m_themes)) {
                if (theme.id == activeId) {
                    m_activeTheme = theme;
                    break;
                }
            }
        }

        loadScreensAndLooks();
    }

    m_lowerThirdModel.load();
    backfillLowerThirdCues();
    seedLowerThirdThemes();
    upgradeThemesOnLoad();

    // First on liveChanged: the slots after it see the content lower third of the new slide.
    connect(this, &RevozoruvEngine::liveChanged, this, [this] {
        const QScopedValueRollback following(m_lowerThirdFollowsLive, true);
        followLiveForLowerThirds();
    });
    connect(this, &RevozoruvEngine::presentationChanged, this,
            &RevozoruvEngine::followLiveForLowerThirds);

    m_autoAdvanceTimer.setSingleShot(true);
    connect(&m_autoAdvanceTimer, &QTimer::timeout, this, &RevozoruvEngine::autoAdvanceStep);
}

void RevozoruvEngine::assertGuiThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "RevozoruvEngine",
               "the engine is used from the GUI thread only");
}

void RevozoruvEngine::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

QString RevozoruvEngine::renewCueId(const QString &id, const QSet<QString> &ids)
{
    QString candidate;
    do {
        const QString hex = QUuid::createUuid().toString(QUuid::Id128).toUpper();
        candidate = id + QLatin1Char('-') + hex.left(6);
    } while (ids.contains(candidate));
    return candidate;
}

void RevozoruvEngine::savePlan()
{
    m_store.saveRunningOrder(m_presentation.cues);
    m_store.saveServiceTemplates(m_presentation.serviceTemplates);
}

void RevozoruvEngine::announceLibraryChange()
{
    if (m_libraryBatchOpen)
        m_libraryChangePending = true;
    else
        Q_EMIT libraryChanged();
}

void RevozoruvEngine::announcePlanChange()
{
    if (m_planBatchDepth > 0) {
        m_planChangePending = true;
        return;
    }
    savePlan();
    Q_EMIT presentationChanged();
}

void RevozoruvEngine::beginPlanBatch()
{
    assertGuiThread();
    ++m_planBatchDepth;
}

void RevozoruvEngine::endPlanBatch()
{
    assertGuiThread();
    if (m_planBatchDepth == 0)
        return;
    --m_planBatchDepth;
    if (m_planBatchDepth == 0)
        m_cuesToPrepare.clear();
    if (m_planBatchDepth == 0 && m_planChangePending) {
        m_planChangePending = false;
        savePlan();
        Q_EMIT presentationChanged();
    }
}

void RevozoruvEngine::beginMediaBatch()
{
    assertGuiThread();
    ++m_mediaBatchDepth;
}

void RevozoruvEngine::endMediaBatch()
{
    assertGuiThread();
    if (m_mediaBatchDepth == 0)
        return;
    --m_mediaBatchDepth;
    if (m_mediaBatchDepth == 0 && m_mediaChangePending) {
        m_mediaChangePending = false;
        m_store.saveMediaLibrary(m_mediaLibrary.mediaAssets);
        m_store.saveMediaPlaylists(m_mediaLibrary.mediaPlaylists);
        Q_EMIT mediaChanged();
    }
}

} // namespace qiv
