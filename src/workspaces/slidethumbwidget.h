#pragma once

#include "model/slide.h"
#include "model/theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

namespace qiv {

// The cache key of a slide drawn with a theme: a SHA-1 over what the picture shows (raw
// 20 bytes). Slides that differ only in id, notes, flags or label colour share it.
QByteArray thumbnailKey(const Slide &slide, const Theme &theme);
// One key over a list of slides with a theme: what each shows, its id, label colour and
// playlist trigger. A view whose key is unchanged may keep what it built.
QByteArray slideListKey(const QList<Slide> &slides, const Theme &theme);

// The 640 x 360 picture of a slide with a theme, from the process-wide cache of the
// most recently used thumbnails (48 MiB); rendered on a miss. GUI thread only.
QImage slideThumbnail(const Slide &slide, const Theme &theme);

// The colour that marks a slide's section: its label colour, else the colour of the
// section keyword in its label (or a scripture slide's reference); may be invalid.
QColor slideAccentColor(const Slide &slide);
// Verse, chorus, bridge, interlude/instrumental, intro/outro; invalid for anything else.
QColor sectionKeywordColor(const QString &label);

// A small picture of one slide in a rounded 16:9 frame, taken from the thumbnail cache
// when built; can carry the live outline and "LIVE" badge. Clicks pass through it.
class SlideThumbWidget : public QWidget
{
public:
    SlideThumbWidget(const Slide &slide, const Theme &theme, QWidget *parent = nullptr);
    // A thumbnail of a picture that slideThumbnail gave before.
    explicit SlideThumbWidget(const QImage &picture, QWidget *parent = nullptr);

    void setCornerRadius(int radius);
    void setRoundBottomCorners(bool round);
    void setLive(bool live, bool outline);

    bool isLive() const { return m_live; }
    bool liveOutline() const { return m_liveOutline; }
    const QImage &image() const { return m_image; }

    QSize sizeHint() const override { return {320, 180}; }
    QSize minimumSizeHint() const override { return {96, 54}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_live = false;
    bool m_liveOutline = true;
    bool m_roundBottomCorners = true;
    int m_cornerRadius = 4;
};

} // namespace qiv
