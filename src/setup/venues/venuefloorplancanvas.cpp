/*
 * Paints the editor's room model and turns mouse gestures into edits of it. Painting, hit testing
 * and dragging share one scale from metres to pixels, so what is drawn and what can be grabbed
 * stay aligned. A press records the target, moves only change a pixel offset that painting adds to
 * the dragged item, and the release converts the whole offset to metres, clamps it and hands the
 * editor a changed copy of the room. The frame and captions come from a cached pixmap, while
 * zones, speakers and the listener are painted afresh each time.
 */
#include "setup/venues/venuefloorplancanvas.h"

#include "setup/venues/stagelayouteditor.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(0xC8, 0x10, 0x2E);

// Looks the text up in the editor's translation context. The QT_TRANSLATE_NOOP marks at the call
// sites must name the same context, or the lookup finds no translation.
QString editorText(const char *text)
{
    return QCoreApplication::translate("qiv::StageLayoutEditor", text);
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// The listener mark already at the size it is drawn, so that a frame scales no picture.
QPixmap listenerIcon(qreal ratio)
{
    static QPixmap cached;
    // One picture is kept, for the last ratio asked for, and another ratio replaces it. At a ratio
    // of 2 it is 28 pixels wide and still covers 14 logical pixels.
    if (cached.isNull() || !qFuzzyCompare(cached.devicePixelRatio(), ratio)) {
        const QPixmap source =
                iconPixmap(QStringLiteral("person.crop.circle"), QColor(255, 255, 255, 217), 14);
        const int side = qRound(14 * ratio);
        cached = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cached.setDevicePixelRatio(ratio);
    }
    return cached;
}

} // namespace

VenueFloorplanCanvas::VenueFloorplanCanvas(StageLayoutEditor *editor)
    : QWidget(editor)
    , m_editor(editor)
{
}

// The smaller of the two scales makes the whole room fit: 600 by 400 pixels for a room of 12 by 10
// metres gives min(50, 40) = 40, so the room covers 480 of the 600 pixels, starting at the left
// edge. Without a usable room the result is 1, which avoids a division by zero here.
double VenueFloorplanCanvas::pixelsPerMeter() const
{
    const auto &room = m_editor->profile().roomModel;
    if (!room || room->widthMeters <= 0 || room->depthMeters <= 0)
        return 1;
    return std::min(width() / room->widthMeters, height() / room->depthMeters);
}

bool VenueFloorplanCanvas::hitListener(QPointF point) const
{
    const auto &room = m_editor->profile().roomModel;
    if (!room)
        return false;
    const double s = pixelsPerMeter();
    const QPointF at(room->listenerPosition.x * s, room->listenerPosition.z * s);
    // The reach is in pixels, so the target keeps its size at any room scale. It extends one pixel
    // past the drawn circle of radius 11.
    return std::hypot(point.x() - at.x(), point.y() - at.y()) <= 12;
}

// Writes zoneId and index only on a hit. The reach of 7 pixels is wider than the drawn dot of
// radius 4.5, to make it easier to grab; where speakers overlap, the first in list order wins.
bool VenueFloorplanCanvas::speakerAt(QPointF point, QString &zoneId, int &index) const
{
    const auto &room = m_editor->profile().roomModel;
    if (!room)
        return false;
    const double s = pixelsPerMeter();
    for (const Zone &zone : room->zones) {
        for (int i = 0; i < zone.speakers.size(); ++i) {
            const RoomPoint &p = zone.speakers.at(i);
            if (std::hypot(point.x() - p.x * s, point.y() - p.z * s) <= 7) {
                zoneId = zone.id;
                index = i;
                return true;
            }
        }
    }
    return false;
}

QString VenueFloorplanCanvas::zoneAt(QPointF point) const
{
    const auto &room = m_editor->profile().roomModel;
    if (!room)
        return QString();
    const double s = pixelsPerMeter();
    // Goes backwards because paintEvent() draws the zones in list order, so the last one lies on
    // top and should take the click.
    for (auto it = room->zones.crbegin(); it != room->zones.crend(); ++it) {
        const QRectF rect(it->origin.x * s, it->origin.z * s, it->widthMeters * s,
                          it->depthMeters * s);
        if (rect.contains(point))
            return it->id;
    }
    return QString();
}

bool VenueFloorplanCanvas::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    QString text;
    QString zoneId;
    int index = -1;
    // Tested in the same order as in mousePressEvent(), so the tip names the item a press would
    // grab. Zones have no tip.
    if (hitListener(help->pos())) {
        text = editorText(QT_TRANSLATE_NOOP("qiv::StageLayoutEditor",
                                            "Listener position — drag to relocate"));
    } else if (speakerAt(help->pos(), zoneId, index)) {
        QString name;
        // The room needs no check here, since speakerAt() returns true only when there is one.
        for (const Zone &zone : m_editor->profile().roomModel->zones) {
            if (zone.id == zoneId) {
                name = zone.name;
                break;
            }
        }
        // The number is shown from 1. The name is filled in last, so a percent sign in it is not
        // taken for a placeholder.
        text = editorText(QT_TRANSLATE_NOOP("qiv::StageLayoutEditor", "Speaker %1 in %2"))
                       .arg(index + 1)
                       .arg(name);
    }
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

void VenueFloorplanCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_editor->profile().roomModel)
        return;
    m_pressPos = event->position();
    m_dragDelta = QPointF();
    m_dragKind = none;
    QString zoneId;
    int index = -1;
    // Small targets come before large ones: a speaker usually lies within a zone, and testing the
    // zone first would make it impossible to grab. Only a press on a zone changes the selection.
    if (hitListener(m_pressPos)) {
        m_dragKind = listener;
    } else if (speakerAt(m_pressPos, zoneId, index)) {
        m_dragKind = speaker;
        m_dragZoneId = zoneId;
        m_dragSpeakerIndex = index;
    } else if (const QString hit = zoneAt(m_pressPos); !hit.isEmpty()) {
        m_editor->selectZone(hit);
        m_dragKind = zone;
        m_dragZoneId = hit;
    }
}

void VenueFloorplanCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragKind == none)
        return;
    // Measured from the press point instead of being added up move by move, so it always equals
    // the full distance of the drag.
    m_dragDelta = event->position() - m_pressPos;
    update();
}

void VenueFloorplanCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragKind == none)
        return;
    // The drag state is cleared before the commit, so a repaint that follows does not add the
    // offset to a position already moved.
    const int kind = m_dragKind;
    m_dragKind = none;
    m_dragDelta = QPointF();
    const QPointF moved = event->position() - m_pressPos;
    const auto &current = m_editor->profile().roomModel;
    // Less than one pixel on both axes is a click: nothing is committed, and the repaint removes
    // any offset still showing.
    if ((std::abs(moved.x()) < 1 && std::abs(moved.y()) < 1) || !current) {
        update();
        return;
    }
    // The edits go into a copy, and the editor receives the complete room in one call at the end.
    RoomModel room = *current;
    const double s = pixelsPerMeter();
    // At 40 pixels per metre, a drag of 80 pixels is 2 metres.
    const double dx = moved.x() / s;
    const double dz = moved.y() / s;
    // The lower bound is applied last, so a negative upper bound gives 0. A zone wider than the
    // room therefore ends up at the room's edge.
    const auto clampTo = [](double v, double high) { return std::max(0.0, std::min(high, v)); };
    if (kind == listener) {
        room.listenerPosition.x = clampTo(room.listenerPosition.x + dx, room.widthMeters);
        room.listenerPosition.z = clampTo(room.listenerPosition.z + dz, room.depthMeters);
    }
    // The zone id may be left over from an earlier drag when the listener was moved, which is why
    // the branches below test the kind as well.
    for (Zone &z : room.zones) {
        if (z.id != m_dragZoneId)
            continue;
        if (kind == zone) {
            // The zone's own size is taken off the limit to keep its far edge inside the room.
            // Speakers are stored in room coordinates, so they stay where they are when their zone
            // moves.
            z.origin.x = clampTo(z.origin.x + dx, room.widthMeters - z.widthMeters);
            z.origin.z = clampTo(z.origin.z + dz, room.depthMeters - z.depthMeters);
        } else if (kind == speaker && m_dragSpeakerIndex >= 0
                   && m_dragSpeakerIndex < z.speakers.size()) {
            // The limits are those of the room, so a speaker can be dragged out of its zone's
            // rectangle.
            RoomPoint &p = z.speakers[m_dragSpeakerIndex];
            p.x = clampTo(p.x + dx, room.widthMeters);
            p.z = clampTo(p.z + dz, room.depthMeters);
        }
    }
    m_editor->commitRoomModel(room);
}

void VenueFloorplanCanvas::paintEvent(QPaintEvent *)
{
    // The frame and its captions change only with the size: drawn once, then copied.
    const qreal ratio = devicePixelRatioF();
    // A pixmap's size is in device pixels, hence the multiplication: a 600 by 400 widget at a
    // ratio of 2 needs 1200 by 800.
    if (m_background.size() != size() * ratio || m_background.devicePixelRatio() != ratio) {
        m_rightToLeft = isRightToLeftUiLanguage();
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        m_background.fill(Qt::transparent);
        QPainter back(&m_background);
        back.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the centre of the one-pixel border on pixel centres, which
        // keeps it sharp.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        back.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), 1));
        back.setBrush(QColor(0x08, 0x08, 0x08));
        back.drawRoundedRect(frame, 4, 4);
        back.setPen(Qt::NoPen);
        back.setBrush(withAlpha(QColor(0x1A, 0x1A, 0x1A), 0.3));
        back.drawRoundedRect(frame, 4, 4);
        back.setFont(monoFont(9, m_rightToLeft ? 0 : 2));
        back.setPen(QColor(255, 255, 255, 102));
        back.drawText(QRectF(0, 4, width(), 14), Qt::AlignHCenter | Qt::AlignTop,
                      editorText(QT_TRANSLATE_NOOP("qiv::StageLayoutEditor", "STAGE")));
        back.setPen(QColor(255, 255, 255, 77));
        back.drawText(QRectF(0, height() - 18, width(), 14), Qt::AlignHCenter | Qt::AlignBottom,
                      editorText(QT_TRANSLATE_NOOP("qiv::StageLayoutEditor", "REAR")));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rightToLeft = m_rightToLeft;

    const auto &room = m_editor->profile().roomModel;
    if (!room)
        return;
    const double s = pixelsPerMeter();
    const QString selected = m_editor->selectedZoneId();
    const QFont nameFont = monoFont(9, rightToLeft ? 0 : 1);
    const QPen dotPen(QColor(255, 255, 255, 153), 1);
    for (const Zone &z : room->zones) {
        const bool isSelected = z.id == selected;
        // The offset is shown unclamped, so an item can follow the mouse past the room's edge and
        // jump back inside on release.
        QPointF offset;
        if (m_dragKind == zone && z.id == m_dragZoneId)
            offset = m_dragDelta;
        const QRectF box = QRectF(z.origin.x * s, z.origin.z * s, z.widthMeters * s,
                                  z.depthMeters * s)
                                   .translated(offset);
        painter.setBrush(withAlpha(kAccent, isSelected ? 0.35 : 0.18));
        painter.setPen(isSelected ? QPen(kAccent, 2) : QPen(withAlpha(kAccent, 0.6), 1));
        painter.drawRect(box);
        painter.setFont(nameFont);
        painter.setPen(QColor(255, 255, 255, 217));
        painter.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, z.name);
        painter.setPen(dotPen);
        painter.setBrush(QColor(0x22, 0xC5, 0x5E));
        for (int i = 0; i < z.speakers.size(); ++i) {
            QPointF at(z.speakers.at(i).x * s, z.speakers.at(i).z * s);
            if (m_dragKind == speaker && z.id == m_dragZoneId && i == m_dragSpeakerIndex)
                at += m_dragDelta;
            painter.drawEllipse(at, 4.5, 4.5);
        }
    }

    // Painted last so that the listener stays visible above zones and speakers, matching its
    // priority in the hit tests.
    QPointF at(room->listenerPosition.x * s, room->listenerPosition.z * s);
    if (m_dragKind == listener)
        at += m_dragDelta;
    painter.setPen(dotPen);
    painter.setBrush(QColor(0x08, 0x08, 0x08));
    painter.drawEllipse(at, 11, 11);
    // Shifting by 7 centres the 14-pixel icon, and rounding to whole coordinates avoids blurring
    // it.
    painter.drawPixmap(QRect(qRound(at.x()) - 7, qRound(at.y()) - 7, 14, 14),
                       listenerIcon(painter.device()->devicePixelRatioF()));
}

} // namespace qiv
