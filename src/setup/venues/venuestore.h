#pragma once

#include "setup/venues/venueprofile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace qiv {

class AudioRouter;
struct VenueSnapshot;

// The venue profiles of this computer and the active one, kept in "venues.json" in the
// application data folder. Every change is written at once, then announced. GUI thread only.
class VenueStore : public QObject
{
    Q_OBJECT

public:
    // The process-wide store on defaultPath(), made on first use and never destroyed.
    static VenueStore &instance();
    // The writable application data location + "/QIV/venues.json".
    static QString defaultPath();

    // Not private so that tests and benchmarks can work on a file of their own.
    explicit VenueStore(const QString &path);

    QString path() const { return m_path; }
    const QList<VenueProfile> &profiles() const { return m_profiles; }
    QString activeId() const { return m_activeId; }
    // Valid until the next change of the store; null for an empty or unknown id.
    const VenueProfile *profile(const QString &id) const;
    const VenueProfile *activeProfile() const { return profile(m_activeId); }
    std::optional<RoomModel> activeRoomModel() const;

    QString createProfile(const QString &name);
    void updateFromSnapshot(const QString &id, const VenueSnapshot &snapshot);
    void markUsed(const QString &id);
    void renameProfile(const QString &id, const QString &name);
    void removeProfile(const QString &id);
    void setActiveId(const QString &id);
    void updateProfile(const VenueProfile &profile);
    void upsertProfile(const VenueProfile &profile);

    // Puts the active venue's routing on the router; false (nothing changed) without one.
    bool applyActiveAudioRouting(AudioRouter &router);
    // Copies the router's routing into the active venue and saves it.
    void syncActiveAudioRouting(AudioRouter &router, const QString &removedLanguage);

    // What went wrong when the file was read ("" when nothing did): a damaged file was moved
    // aside. The main window shows it once the window exists.
    QString loadProblem() const { return m_loadProblem; }
    // Whether the last save failed.
    bool saveFailing() const { return m_saveFailing; }

Q_SIGNALS:
    void changed();
    void activeRoomModelChanged();
    // A save failed after the last one that worked (once until a save succeeds again).
    void saveFailed(const QString &path);

private:
    void load();
    bool save();
    QByteArray activeRoomModelJson() const;
    VenueProfile *findProfile(const QString &id);
    template<typename Change>
    void change(Change &&apply);

    struct WrittenProfile
    {
        VenueProfile profile;
        QJsonObject json;
    };

    QString m_path;
    QList<WrittenProfile> m_written;
    QList<VenueProfile> m_profiles;
    QString m_activeId;
    QJsonObject m_extra;
    QString m_loadProblem;
    bool m_saveFailing = false;
    bool m_damagedInPlace = false;
};

} // namespace qiv
