/*
 * Holds the venue profiles in memory and mirrors them to one JSON file. The constructor reads that
 * file once; from then on edits run through change(), which applies them, saves and emits the
 * signals, while setActiveId() performs the same sequence itself. A file that cannot be read is
 * renamed or, failing that, blocks saving for the life of the store. Top-level keys with no member
 * of their own travel from load() to save() in m_extra.
 */
#include "setup/venues/venuestore.h"

#include "audio/audiorouter.h"
#include "audio/room/mergejson.h"
#include "setup/venues/venuecapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace qiv {

Q_LOGGING_CATEGORY(lcVenues, "qiv.venues")

namespace {

// The settings list of the old venue names; INI reads a list of one as a plain string.
QStringList storedNames(const QSettings &settings, const QString &key)
{
    // A missing key gives an invalid QVariant, which falls through to toStringList() and yields an
    // empty list, so the caller needs a single isEmpty() test.
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QString) {
        const QString one = value.toString();
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    return value.toStringList();
}

// "venues.json" becomes "venues.damaged-20240501-080000.json" beside it (numbered when taken).
QString asideName(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-")
                                             + stamp);
    QString candidate = base + QStringLiteral(".json");
    // Two files set aside within the same second share a stamp: the first gets the plain name, the
    // next "-2", then "-3".
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1.json").arg(n);
    return candidate;
}

} // namespace

VenueStore &VenueStore::instance()
{
    // The first call reads the file from disk, and may write it when old names are migrated.
    static VenueStore *store = new VenueStore(defaultPath());
    return *store;
}

QString VenueStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/QIV/venues.json");
}

VenueStore::VenueStore(const QString &path)
    : m_path(path)
{
    // Nothing can be connected to the signals yet, so problems found here are kept for
    // loadProblem() and saveFailing().
    load();
}

const VenueProfile *VenueStore::profile(const QString &id) const
{
    // An empty id stands for "no active venue", so it must not match a profile that was read
    // without an id.
    if (id.isEmpty())
        return nullptr;
    for (const VenueProfile &p : m_profiles) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

VenueProfile *VenueStore::findProfile(const QString &id)
{
    return const_cast<VenueProfile *>(profile(id));
}

std::optional<RoomModel> VenueStore::activeRoomModel() const
{
    const VenueProfile *active = activeProfile();
    return active ? active->roomModel : std::nullopt;
}

// Serves as a comparison key for change(). No active venue and a venue without a room model both
// give an empty array, so switching between those two states does not count as a model change.
QByteArray VenueStore::activeRoomModelJson() const
{
    const VenueProfile *active = activeProfile();
    if (!active || !active->roomModel)
        return {};
    return QJsonDocument(roomModelToJson(*active->roomModel)).toJson(QJsonDocument::Compact);
}

// Runs one edit synchronously, so the callers' lambdas may capture by reference. The room model is
// compared as JSON from before and after: renaming the active venue emits just changed(),
// replacing its model emits both signals. A failed save does not undo the edit, and changed() is
// still emitted.
template<typename Change>
void VenueStore::change(Change &&apply)
{
    const QByteArray before = activeRoomModelJson();
    apply();
    save();
    Q_EMIT changed();
    if (activeRoomModelJson() != before)
        Q_EMIT activeRoomModelChanged();
}

QString VenueStore::createProfile(const QString &name)
{
    VenueProfile created;
    created.id = newVenueId();
    created.name = name;
    created.createdAt = QDateTime::currentDateTimeUtc();
    change([&] { m_profiles.append(created); });
    return created.id;
}

void VenueStore::updateFromSnapshot(const QString &id, const VenueSnapshot &snapshot)
{
    // Checked outside change() so that an unknown id causes no write and no signal; the lambda
    // relies on it when it dereferences findProfile().
    if (!profile(id))
        return;
    change([&] {
        // Assigned field by field because the snapshot covers part of a profile: name, room model
        // and translation azimuths keep their values.
        VenueProfile *p = findProfile(id);
        p->outputDisplayMap = snapshot.outputDisplayMap;
        p->disabledOutputIDs = snapshot.disabledOutputIDs;
        p->ndiEnabled = snapshot.ndiEnabled;
        p->ndiName = snapshot.ndiName;
        p->metalBackgroundEnabled = snapshot.metalBackgroundEnabled;
        p->metalCrossfadeEnabled = snapshot.metalCrossfadeEnabled;
        p->audioRoles = snapshot.audioRoles;
        p->spatialEnabled = snapshot.spatialEnabled;
        p->lastUsedAt = QDateTime::currentDateTimeUtc();
    });
}

void VenueStore::markUsed(const QString &id)
{
    if (!profile(id))
        return;
    change([&] { findProfile(id)->lastUsedAt = QDateTime::currentDateTimeUtc(); });
}

void VenueStore::renameProfile(const QString &id, const QString &name)
{
    if (!profile(id))
        return;
    change([&] { findProfile(id)->name = name; });
}

void VenueStore::removeProfile(const QString &id)
{
    change([&] {
        for (qsizetype i = 0; i < m_profiles.size(); ++i) {
            if (m_profiles.at(i).id == id) {
                m_profiles.removeAt(i);
                break;
            }
        }
        // Cleared within the same change, so the saved file does not name a removed venue as
        // active. If that venue had a room model, the comparison in change() then announces its
        // loss.
        if (m_activeId == id)
            m_activeId.clear();
    });
}

void VenueStore::setActiveId(const QString &id)
{
    // An unknown id means "no active venue", the same as passing an empty one.
    const QString target = profile(id) ? id : QString();
    if (target == m_activeId)
        return;
    // The model signal is sent on every real switch, without comparing the two venues' models.
    m_activeId = target;
    save();
    Q_EMIT changed();
    Q_EMIT activeRoomModelChanged();
}

void VenueStore::updateProfile(const VenueProfile &updated)
{
    if (!profile(updated.id))
        return;
    change([&] { *findProfile(updated.id) = updated; });
}

void VenueStore::upsertProfile(const VenueProfile &given)
{
    // profile() never finds an empty id, so such an entry would be appended again at each call.
    if (given.id.isEmpty())
        return;
    change([&] {
        if (VenueProfile *p = findProfile(given.id))
            *p = given;
        else
            m_profiles.append(given);
    });
}

bool VenueStore::applyActiveAudioRouting(AudioRouter &router)
{
    const VenueProfile *active = activeProfile();
    if (!active)
        return false;
    // The pointer from activeProfile() holds only until the store next changes; the copy stays
    // valid even if the store changes while the routing is applied.
    applyVenueAudioRouting(VenueProfile(*active), router);
    return true;
}

void VenueStore::syncActiveAudioRouting(AudioRouter &router, const QString &removedLanguage)
{
    const VenueProfile *active = activeProfile();
    if (!active)
        return;
    VenueProfile copy = *active;
    // The captured roles replace the whole struct, so the venue's own extra JSON is saved first
    // and put back afterwards.
    const QJsonObject keptExtra = copy.audioRoles.extra;
    copy.audioRoles = captureAudioRoles(router);
    copy.audioRoles.extra = keptExtra;
    copy.spatialEnabled = router.spatialEnabled();
    // The key is normalised before the lookup: " DE " removes the azimuth stored under "de".
    if (!removedLanguage.isEmpty())
        copy.translationAzimuths.remove(removedLanguage.trimmed().toLower());
    copy.lastUsedAt = QDateTime::currentDateTimeUtc();
    updateProfile(copy);
}

void VenueStore::load()
{
    QFile file(m_path);
    const QFileInfo info(m_path);
    if (!info.exists()) {
        // First start with this file: carry the venue names of older versions over.
        QSettings settings;
        const QStringList names = storedNames(settings, QStringLiteral("venues/profiles"));
        if (names.isEmpty())
            return;
        const QString active = settings.value(QStringLiteral("venues/active")).toString();
        for (const QString &name : names) {
            VenueProfile migrated;
            migrated.id = newVenueId();
            migrated.name = name;
            migrated.createdAt = QDateTime::currentDateTimeUtc();
            // When several old venues share the active name, each match overwrites the previous
            // one and the last stays active.
            if (name == active)
                m_activeId = migrated.id;
            m_profiles.append(migrated);
        }
        // Once the file exists, the next start takes the normal path and does not migrate again.
        // With no old names nothing is written.
        save();
        return;
    }

    QJsonParseError error{};
    QJsonDocument document;
    bool readable = info.isFile() && file.open(QIODevice::ReadOnly);
    if (readable)
        document = QJsonDocument::fromJson(file.readAll(), &error);
    // Closed before the rename below, since Windows generally refuses to rename a file that is
    // open.
    file.close();
    // An empty file is a parse error and a top-level array fails isObject(), so both are set
    // aside. readable is tested separately because error still says NoError when nothing was
    // parsed.
    if (!readable || error.error != QJsonParseError::NoError || !document.isObject()) {
        // Never saved over: the operator's venues may still be recovered from it.
        const QString aside = asideName(m_path);
        const bool moved = QFile::rename(m_path, aside);
        qCWarning(lcVenues).noquote()
                << "venues: could not read" << m_path
                << (moved ? QStringLiteral("— moved aside to %1").arg(aside)
                          : QStringLiteral("— and could not move it aside to %1").arg(aside));
        m_loadProblem = moved ? tr("The venues file couldn’t be read. It was kept as %1; QIV "
                                   "starts without venues.")
                                        .arg(QDir::toNativeSeparators(aside))
                              : tr("The venues file %1 couldn’t be read, and couldn’t be moved "
                                   "aside. Venue changes won’t be saved.")
                                        .arg(QDir::toNativeSeparators(m_path));
        // Makes every later save() return early, so edits last only as long as the process.
        m_damagedInPlace = !moved;
        m_saveFailing = !moved; // the message above already tells the operator
        return;
    }

    QJsonObject top = document.object();
    const QJsonValue profiles = top.value(QLatin1String("profiles"));
    if (profiles.isArray()) {
        for (const QJsonValue &element : profiles.toArray())
            m_profiles.append(venueProfileFromJson(element.toObject()));
    }
    m_activeId = top.value(QLatin1String("activeID")).toString();
    // An active id that matches no loaded profile is dropped rather than kept dangling.
    if (!profile(m_activeId))
        m_activeId.clear();
    // Both keys have members of their own. Left in m_extra, an old active id could be merged back
    // by save() after the venue was deactivated.
    top.remove(QLatin1String("profiles"));
    top.remove(QLatin1String("activeID"));
    m_extra = top;
}

bool VenueStore::save()
{
    if (m_damagedInPlace) {
        // The damaged file could not be moved aside: it is never written over.
        qCWarning(lcVenues).noquote() << "venues: could not save" << m_path;
        m_saveFailing = true;
        return false;
    }
    // The room editor saves at every slider step: only the profiles that changed since the
    // last save are written to JSON again (unchanged ones share their data, so the
    // comparison is quick).
    QJsonArray profiles;
    QList<WrittenProfile> written;
    written.reserve(m_profiles.size());
    for (qsizetype i = 0; i < m_profiles.size(); ++i) {
        const VenueProfile &p = m_profiles.at(i);
        // Entries are matched by position. After removing A from A, B, C, index 0 compares B with
        // A, so the profiles behind the gap are converted again; that costs time but the output
        // stays correct.
        const bool same = i < m_written.size() && m_written.at(i).profile == p;
        written.append(same ? m_written.at(i) : WrittenProfile{p, venueProfileToJson(p)});
        profiles.append(written.last().json);
    }
    // Pairs each profile with its JSON and says nothing about the disk, so it stays usable when
    // the write below fails.
    m_written = std::move(written);
    QJsonObject top{{QLatin1String("profiles"), profiles}};
    if (!m_activeId.isEmpty())
        top.insert(QLatin1String("activeID"), m_activeId);
    mergeMissingJsonKeys(top, m_extra);

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
    // midway leaves the previous file intact. commit() also reports an earlier failed write().
    QSaveFile file(m_path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (!ok) {
        qCWarning(lcVenues).noquote() << "venues: could not write" << m_path;
    } else {
        file.write(QJsonDocument(top).toJson(QJsonDocument::Indented));
        ok = file.commit();
        if (!ok)
            qCWarning(lcVenues).noquote() << "venues: could not save" << m_path;
    }
    const bool wasFailing = m_saveFailing;
    m_saveFailing = !ok;
    // Signals only the step from working to failing: three failed saves in a row emit once, and a
    // success arms it again.
    if (!ok && !wasFailing)
        Q_EMIT saveFailed(m_path);
    return ok;
}

} // namespace qiv
