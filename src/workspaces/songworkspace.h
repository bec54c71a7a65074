#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMenu;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class ClickCard;
class RevozoruvEngine;
class SlideThumbWidget;

// One tile of the Song workspace's grid; the widgets belong to the content widget.
struct SongTile
{
    ClickCard *card = nullptr;
    SlideThumbWidget *thumbnail = nullptr;
    QWidget *caption = nullptr;
    QColor accentColor;
    int slideIndex = 0;
    QStringList lines;
    QString sectionLabel;
};

// The song last shown in the Song workspace ("song/lastShown") becomes the engine's previewed
// song when none is and the library still holds it; an id the library lost is forgotten.
void restoreLastShownSong(RevozoruvEngine *engine);

// The centre page that previews the engine's previewed song: header with pickers, column
// pill and "Add to Plan", then one tile per slide; a click on a tile takes that slide live.
class SongWorkspace : public QWidget
{
    Q_OBJECT

public:
    SongWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuild();

    QString shownSongId() const { return m_shownSongId; }
    const QList<SongTile> &tiles() const { return m_tiles; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

private:
    // What the outputs show now, read once per live change.
    struct LiveView
    {
        bool blanked = false;
        QString cueId;
        int slideIndex = 0;
        QStringList lines;
        QString sectionLabel;
    };

    void rebuildSoon();
    void buildHeader(QVBoxLayout *content, const QString &title, const QString &artist,
                     int slideCount);
    QWidget *pickerGroup(const QString &caption, const QString &text, const QString &toolTip,
                         const QString &role, QMenu **menu);
    QToolButton *addToPlanButton();
    void buildEmptyState(QVBoxLayout *content);
    LiveView liveView() const;
    bool isTileLive(const SongTile &tile, const LiveView &live) const;
    void applyTileLiveState(const SongTile &tile, bool live);
    void updateLiveMarks();

    RevozoruvEngine *m_engine;
    QWidget *m_content = nullptr;
    QPointer<QScrollArea> m_scrollArea;
    QString m_shownSongId;
    QList<SongTile> m_tiles;
    QList<QByteArray> m_tileKeys; // thumbnail key of each tile
    // Everything the shown page was built from; a rebuild that would build the same page
    // keeps it.
    QByteArray m_shownSignature;
};

} // namespace qiv
