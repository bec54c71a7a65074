#pragma once

#include "outputs/coloradjustments.h"
#include "outputs/cornerpin.h"
#include "outputs/splitslice.h"

#include <QGraphicsEffect>
#include <QImage>

#include <optional>

namespace qiv {

// The last step of an audience picture: colour grade, video-wall slice and corner pin, each
// only when set and not the identity. GUI thread only.
class OutputGradeEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit OutputGradeEffect(QObject *parent = nullptr);

    void setColorAdjustments(const std::optional<ColorAdjustments> &grade);
    void setCornerPin(const std::optional<CornerPin> &pin);
    // Only valid slices are kept; anything else clears the slice.
    void setWallSlice(const std::optional<SplitSlice> &slice);

    std::optional<ColorAdjustments> colorAdjustments() const { return m_grade; }
    std::optional<CornerPin> cornerPin() const { return m_cornerPin; }
    std::optional<SplitSlice> wallSlice() const { return m_slice; }

protected:
    void draw(QPainter *painter) override;

private:
    std::optional<ColorAdjustments> m_grade;
    std::optional<CornerPin> m_cornerPin;
    std::optional<SplitSlice> m_slice;
};

// Grades an image of format ARGB32 in place; alpha is kept.
void applyGrade(QImage &image, const ColorAdjustments &grade);
// This display's part of the frame stretched over the wall, with soft inner edges.
QImage sliceFrame(const QImage &frame, const SplitSlice &slice);
// Draws image at offset warped onto the corner pin; unwarped when no transform exists.
void drawCornerPinned(QPainter *painter, const QPoint &offset, const QImage &image,
                      const CornerPin &pin);

} // namespace qiv
