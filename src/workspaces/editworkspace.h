#pragma once

#include "model/cue.h"
#include "model/theme.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;

// The label colour entries (checked by value, ignoring case), a separator and "Clear";
// the setter gets the table's value, or an empty text for Clear.
void fillLabelColorMenu(QMenu *menu, const QString &current,
                        const std::function<void(const QString &)> &setter);
// The layout names a theme offers for a text slide: the theme's own layouts (no lower
// thirds, no compare layouts), else the built-in names.
QStringList themeLayoutChoices(const Theme *theme);

// The authoring surface: the running order on the left, the slides of one selected cue as
// tiles on the right, with the cue and slide editors. It edits stored cues through the
// engine and never changes what is live.
class EditWorkspace : public QWidget
{
    Q_OBJECT

public:
    EditWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuildCueList();
    void showDetail();
    void addNewCue();
    void editSlide(const QString &cueId, int slideIndex);

    // The context menus, built from the engine's state at the call; the slide menu is
    // null when the cue or the slide is gone. The show functions run them modally.
    QMenu *buildCueMenu(const QString &cueId, QWidget *parent);
    QMenu *buildSlideMenu(const QString &cueId, int slideIndex, bool hasMedia, QWidget *parent);
    void showCueMenu(const QString &cueId, QWidget *row, const QPoint &point);
    void showSlideMenu(const QString &cueId, int slideIndex, QWidget *tile, bool hasMedia,
                       const QPoint &point);

    // Stores one edit of one slide through replaceCue; nothing for a missing cue or slide.
    void applySlideEdit(const QString &cueId, int slideIndex,
                        const std::function<void(Slide &)> &edit);
    // Puts the chosen file behind the slide's words, or makes a slide without words a picture
    // or video slide; either change can be taken back once with undoBackground.
    void chooseBackgroundMedia(const QString &cueId, int slideIndex);
    // Whether the last background change can be taken back: the slide is as it left it.
    bool canUndoBackground() const;
    void undoBackground();
    // "Automatic", the theme's layout choices and, for a layout the theme lacks, a
    // disabled checked entry.
    void fillSlideLayoutMenu(QMenu *menu, const Cue &cue, int slideIndex);

    // Asks for the background media file (the file dialog by default); empty cancels.
    using MediaChooser = std::function<QString(QWidget *parent)>;
    void setMediaChooser(MediaChooser chooser) { m_mediaChooser = std::move(chooser); }

    QString selectedCueId() const { return m_selectedCueId; }

Q_SIGNALS:
    // A background change that undoBackground can take back; text tells what it did.
    void backgroundChanged(const QString &text);

public:
    QLabel *countLabel() const { return m_count; }
    QWidget *cueListHost() const { return m_listHost; }
    QScrollArea *detailArea() const { return m_detail; }
    // The page of the selected cue (or the empty state) inside the detail area.
    QWidget *detailPage() const { return m_detailRoot; }

private:
    // What a cue row shows, to refill only the rows whose marks changed.
    struct RowState
    {
        QString cueId;
        QString signature; // title, kind, slide count and label colour
        bool live = false;
        QToolButton *row = nullptr;
    };

    void refreshLiveMarks();
    QToolButton *makeCueRow(const Cue &cue, bool selected, bool live, QWidget *parent);
    QWidget *makeSlideTile(const Cue &cue, int index, const Theme *lowerThirdTheme,
                           QWidget *parent);
    QWidget *buildEmptyState(QWidget *parent);
    QWidget *buildHeader(const Cue &cue, QWidget *parent);
    // The theme of the first screen that shows content lower thirds, or null.
    const Theme *contentLowerThirdTheme(Theme &storage) const;

    RevozoruvEngine *m_engine;
    QString m_selectedCueId;
    QLabel *m_count = nullptr;
    QWidget *m_listHost = nullptr;
    QScrollArea *m_detail = nullptr;
    QWidget *m_detailHost = nullptr;
    QPointer<QWidget> m_detailRoot;
    QList<RowState> m_rows;
    MediaChooser m_mediaChooser;

    // What the last background change did to one slide.
    struct BackgroundUndo
    {
        QString cueId;
        QString slideId;
        SlideKind beforeKind;
        QString beforeSource;
        SlideKind afterKind;
        QString afterSource;

        Slide *slideIn(Cue &cue) const;
    };
    std::optional<BackgroundUndo> m_backgroundUndo;
};

} // namespace qiv
