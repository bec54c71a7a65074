#pragma once

#include "model/slide.h"
#include "model/theme.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <utility>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace qiv {

class LiveModel;
class RevozoruvEngine;
class SlideCanvasWidget;
template<typename Result>
class LatestJob;

// The 140 x 80 strip picture of one slide: a media card (the rendered preview with a label
// badge) for an image or video slide with a source, else a text card; the live one is
// outlined in red. Kept in a small cache by what it shows, its number and its live mark.
QPixmap stageStripPixmap(const Slide &slide, int index, bool live, const Theme &theme);
// Whether that picture is in the cache (drawn already, or ahead of its step).
bool stageStripPictureKept(const Slide &slide, int index, bool live, const Theme &theme);

// The centre page of what is on air: the live cue's header and counter, the live picture
// over the video frame, what comes next, and the live cue's slides as a strip whose click
// takes a slide live.
class StageWorkspace : public QWidget
{
    Q_OBJECT

public:
    StageWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~StageWorkspace() override;

    void refresh();
    void rebuildStrip();

    QLabel *kindIcon() const { return m_kindIcon; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *sectionLabel() const { return m_sectionLabel; }
    QLabel *counterLabel() const { return m_counterLabel; }
    SlideCanvasWidget *canvas() const { return m_canvas; }
    QWidget *emptyState() const { return m_emptyState; }
    QLabel *nextText() const { return m_nextText; }
    QLabel *nextCueLabel() const { return m_nextCueLabel; }
    QListWidget *strip() const { return m_strip; }

private:
    using StripPictures = QList<std::pair<QByteArray, QImage>>;

    // Draws the strip pictures a step either way shows on a worker, so the step finds them.
    void drawStripAhead(const QList<Slide> &slides, int liveIndex);
    // The strip's picture of card i (and its tooltip), drawn once; the cards in view and a
    // few either side.
    void setStripPicture(QListWidgetItem *item, int i, int liveIndex);
    void drawStripInView();
    static constexpr int stripPicturesAhead = 12;
    void keepStripAhead();

    RevozoruvEngine *m_engine = nullptr;
    LiveModel *m_live = nullptr;
    QLabel *m_kindIcon = nullptr;
    // The icon the kind label shows.
    QString m_kindIconName;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_sectionLabel = nullptr;
    QLabel *m_counterLabel = nullptr;
    SlideCanvasWidget *m_canvas = nullptr;
    QWidget *m_emptyState = nullptr;
    QLabel *m_nextText = nullptr;
    QLabel *m_nextCueLabel = nullptr;
    QListWidget *m_strip = nullptr;
    // What the strip was built from, and its live row then.
    QString m_stripCueId;
    Theme m_stripTheme;
    qreal m_stripRatio = 0;
    int m_stripLive = -1;
    // The strip's pictures of those slides without and with the live mark, each drawn when
    // first shown.
    QList<QIcon> m_stripPictures[2];
    QList<Slide> m_stripSlides;
    std::unique_ptr<LatestJob<StripPictures>> m_stripAhead;
};

} // namespace qiv
