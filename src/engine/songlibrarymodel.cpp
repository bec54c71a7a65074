#include "engine/songlibrarymodel.h"

#include "engine/idindex.h"
#include "model/ids.h"
#include "store/store.h"

#include <QSettings>

namespace qiv {

QString songCreditPlacementName(SongCreditPlacement placement)
{
    switch (placement) {
    case SongCreditPlacement::firstSlide:
        break;
    case SongCreditPlacement::lastSlide:
        return QStringLiteral("lastSlide");
    case SongCreditPlacement::firstAndLast:
        return QStringLiteral("firstAndLast");
    case SongCreditPlacement::everySlide:
        return QStringLiteral("everySlide");
    case SongCreditPlacement::none:
        return QStringLiteral("none");
    }
    return QStringLiteral("firstSlide");
}

SongCreditPlacement songCreditPlacementFromName(const QString &name)
{
    for (SongCreditPlacement placement :
         {SongCreditPlacement::lastSlide, SongCreditPlacement::firstAndLast,
          SongCreditPlacement::everySlide, SongCreditPlacement::none}) {
        if (name == songCreditPlacementName(placement))
            return placement;
    }
    return SongCreditPlacement::firstSlide;
}

SongLibraryModel::SongLibraryModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    QSettings settings;
    m_creditPlacement = songCreditPlacementFromName(
            settings.value(QStringLiteral("song/creditPlacement")).toString());
}

qsizetype SongLibraryModel::position(const QString &id) const
{
    return idindex::position(m_songs, m_indexById, m_indexStale, id);
}

const LibraryEntry *SongLibraryModel::find(const QString &id) const
{
    const qsizetype at = position(id);
    return at < 0 ? nullptr : &m_songs.at(at);
}

LibraryEntry *SongLibraryModel::findForEdit(const QString &id)
{
    const qsizetype at = position(id);
    return at < 0 ? nullptr : &m_songs[at];
}

void SongLibraryModel::load()
{
    m_songs = m_store.loadLibraryEntries();
    m_indexStale = true;
}

void SongLibraryModel::appendOne(const LibraryEntry &entry)
{
    m_songs.append(entry);
    idindex::appended(m_songs, m_indexById, m_indexStale);
}

LibraryEntry SongLibraryModel::add(LibraryEntry entry)
{
    if (entry.id.isEmpty() || find(entry.id)) {
        if (!entry.id.isEmpty())
            qInfo("engine: a song was added under an id already in use; it gets a new id");
        entry.id = newId();
    }
    entry.rev = 1;
    appendOne(entry);
    m_store.saveSong(entry);
    announceChange();
    return entry;
}

void SongLibraryModel::put(const LibraryEntry &entry)
{
    const qsizetype at = position(entry.id);
    if (at >= 0)
        m_songs[at] = entry;
    else
        appendOne(entry);
    m_store.saveSong(entry);
}

void SongLibraryModel::announceStored(const QString &id)
{
    announceChange();
    Q_EMIT songChanged(id);
}

bool SongLibraryModel::remove(const QString &id, qint32 expectedRevision)
{
    const LibraryEntry *stored = find(id);
    if (!stored || stored->rev != expectedRevision)
        return false;
    discard(id);
    return true;
}

void SongLibraryModel::discard(const QString &id)
{
    m_songs.removeIf([&](const LibraryEntry &e) { return e.id == id; });
    m_indexStale = true;
    m_store.deleteSong(id);
    if (m_previewedId == id)
        setPreviewed(QString());
    announceChange();
}

void SongLibraryModel::reserve(qsizetype count)
{
    if (count <= 0)
        return;
    const qsizetype songs = m_songs.size() + count;
    idindex::reserveFor(m_songs, songs);
    idindex::reserveFor(m_indexById, songs);
}

void SongLibraryModel::noteWritten(const QStringList &ids)
{
    for (const QString &id : ids)
        Q_EMIT songChanged(id);
    announceChange();
}

void SongLibraryModel::announceChange()
{
    if (m_batchOpen)
        m_changePending = true;
    else
        Q_EMIT libraryChanged();
}

void SongLibraryModel::setPreviewed(const QString &id)
{
    if (id == m_previewedId)
        return;
    m_previewedId = id;
    Q_EMIT previewedSongChanged();
}

void SongLibraryModel::setCreditPlacement(SongCreditPlacement placement)
{
    if (placement == m_creditPlacement)
        return;
    m_creditPlacement = placement;
    QSettings().setValue(QStringLiteral("song/creditPlacement"),
                         songCreditPlacementName(placement));
    Q_EMIT creditPlacementChanged();
}

QString SongLibraryModel::creditLine(const QString &title, const QString &artist,
                                     const QString &copyright, const QString &ccli)
{
    const QString a = artist.trimmed();
    const QString c = copyright.trimmed();
    const QString number = ccli.trimmed();
    if (a.isEmpty() && c.isEmpty())
        return {};
    QStringList parts;
    parts.append(a.isEmpty() ? title : title + QStringLiteral(" — ") + a);
    if (!c.isEmpty())
        parts.append(c);
    if (!number.isEmpty())
        parts.append(QStringLiteral("CCLI Song # ") + number);
    return parts.join(QStringLiteral(" · "));
}

} // namespace qiv
