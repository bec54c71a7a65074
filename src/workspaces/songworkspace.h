#pragma once

#include "model/slide.h"
#include "model/theme.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QMenu;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class ClickCard;
class RevozoruvEngine;
class SlideThumbWidget;
class SongLibraryModel;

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
// Tiles exist only for the rows in view and a few screens around them (at least 30 rows): a
// song of thousands of slides costs the widgets of one window, which moves with the scroll
// bar while the rows outside it keep their room.
class SongWorkspace : public QWidget
{
    Q_OBJECT

public:
    SongWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuild();

    QString shownSongId() const { return m_shownSongId; }
    // The tiles that exist now, in slide order from the window's first slide.
    const QList<SongTile> &tiles() const { return m_tiles; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    // Replaces the tiles with those of the window starting at slide first.
    void fillTiles(int first);
    void followScroll();
    // The grid's margins hold the rows outside the window, at the laid-out tiles' pitch.
    void placeWindow();
    int rowPitch() const;
    int windowRows() const;

    RevozoruvEngine *m_engine;
    SongLibraryModel &m_songs;
    QWidget *m_content = nullptr;
    QPointer<QScrollArea> m_scrollArea;
    QString m_shownSongId;
    QList<SongTile> m_tiles;
    QList<QByteArray> m_tileKeys; // thumbnail key of each tile
    // The shown page's slides and theme, the grid and the window of tiles in it.
    QList<Slide> m_slides;
    Theme m_theme;
    QWidget *m_grid = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    int m_columns = 1;
    int m_firstTile = 0;
    int m_tilePitch = 0; // a laid-out tile's height plus the spacing; 0 until one is
    QHash<QByteArray, QImage> m_pictures; // pictures handed from old tiles to new ones
    // Everything the shown page was built from; a rebuild that would build the same page
    // keeps it.
    QByteArray m_shownSignature;
};

} // namespace qiv
