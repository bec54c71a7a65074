/*
 * Paints a 16:9 design surface and turns mouse input into edits of its object list. Object
 * rectangles are stored as fractions of the canvas: canvasRect and toWidgetRect turn them into
 * widget pixels for painting and hit testing, and mouseMoveEvent turns pixel distances back into
 * fractions. The list, the selected index and the drag mode are shared by the editing calls, the
 * mouse handlers and the painters, so the index must be -1 or valid whenever one of them runs.
 * Live changes emit objectsChanged, while committed marks a finished edit. In lower-third mode the
 * objects first go through a placement step, and a timer repaints the looping preview, whose state
 * is worked out from the clock at each paint.
 */
#include "editors/theme/objectcanvaswidget.h"

#include "engine/lowerthird.h"
#include "model/ids.h"
#include "render/animatedobjects.h"
#include "render/background.h"
#include "render/contentblend.h"
#include "render/contentlowerthird.h"
#include "render/elementpainter.h"
#include "render/imagecache.h"
#include "render/lowerthirdlayout.h"
#include "render/placeholders.h"
#include "render/previewsamples.h"
#include "render/sliderenderer.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <numeric>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

// Objects are painted in a 1920 by 1080 space, and paintNormal scales the painter from it to the
// canvas.
constexpr double designWidth = 1920;
constexpr double designHeight = 1080;

// The loop of the lower-third preview in milliseconds, at least 100.
qint64 loopLength(double seconds)
{
    // The result is the divisor of a modulo in paintLowerThird, so the floor also rules out a
    // division by zero when all durations are tiny.
    return std::max<qint64>(100, qint64(seconds * 1000));
}

// Handed to placeLowerThird and contentLowerThirdObjects as their text-measuring callback.
QSizeF measure(const ThemeObject &object, const QString &text, double maxWidth)
{
    return measureObjectText(object, text, maxWidth);
}

// Decides which lines sampleSlide puts on its slide. One text object with a template field is
// enough; other kinds are skipped even if they carry text.
bool usesTemplateFields(const QList<ThemeObject> &objects)
{
    for (const ThemeObject &object : objects) {
        if (object.kind != ThemeObjectKind::text)
            continue;
        // Only the opening is compared, so any ending after it counts, whereas the names below
        // must match up to their closing braces.
        if (object.text.contains("{{stat"_L1))
            return true;
        for (const QString &name : structuredFieldNames()) {
            if (object.text.contains("{{"_L1 + name + "}}"_L1))
                return true;
        }
    }
    return false;
}

} // namespace

ObjectCanvasWidget::ObjectCanvasWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(320, 180);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth only when the size policy carries this flag; without it the
    // 16:9 height would be ignored.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Without tracking, move events arrive only while a button is held, and the hover cursor would
    // never change.
    setMouseTracking(true);
    // About 60 repaints a second. The interval does not set the animation speed, since each paint
    // reads the clock; a late tick drops frames but does not slow the loop.
    m_previewTimer.setInterval(16);
    connect(&m_previewTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QSize ObjectCanvasWidget::sizeHint() const
{
    return {640, 360};
}

QSize ObjectCanvasWidget::minimumSizeHint() const
{
    return {320, 180};
}

// --- Objects and selection ---------------------------------------------------------

void ObjectCanvasWidget::setObjects(const QList<CanvasObject> &objects)
{
    m_objects = objects;
    // The selection survives by index, not by id, so after a reordered list it may point at a
    // different object. An index past the new end is cleared before any signal goes out.
    if (m_selected >= m_objects.size())
        m_selected = -1;
    // A running drag holds the press rectangle of an object from the old list, so it must not go
    // on. No committed follows, as replacing the list is not an edit made here.
    m_dragMode = dragNone;
    Q_EMIT objectsChanged();
    Q_EMIT selectionChanged(m_selected);
    update();
}

// The pointer leads straight into m_objects and is good only until the list next changes. Writing
// through it emits no signal and schedules no repaint, so the caller has to see to both.
CanvasObject *ObjectCanvasWidget::objectAt(int index)
{
    return index >= 0 && index < m_objects.size() ? &m_objects[index] : nullptr;
}

CanvasObject *ObjectCanvasWidget::selectedObject()
{
    return objectAt(m_selected);
}

void ObjectCanvasWidget::setSelectedIndex(int index)
{
    // -1 is accepted and clears the selection. Setting the current index again emits nothing, so a
    // listener that echoes the index back does not start a signal loop.
    if (index < -1 || index >= m_objects.size() || index == m_selected)
        return;
    m_selected = index;
    Q_EMIT selectionChanged(index);
    update();
}

// Kind 0 is text, 1 a shape and any other value an image. The start rectangles are fractions of
// the canvas, so the text box at 0.1 with width 0.8 is centred across it.
void ObjectCanvasWidget::addObject(int kind)
{
    CanvasObject object;
    object.id = newId();
    object.kind = kind;
    if (kind == 0) {
        object.text = u"{{lyrics}}"_s;
        object.rect = QRectF(0.1, 0.4, 0.8, 0.2);
        object.label = tr("Text");
    } else if (kind == 1) {
        object.rect = QRectF(0.3, 0.3, 0.4, 0.4);
        object.color = QColor(255, 255, 255);
        object.label = tr("Shape");
    } else {
        object.rect = QRectF(0.35, 0.35, 0.3, 0.3);
        object.label = tr("Image");
    }
    // Puts the new object on top. maxZIndex never returns less than 0, so beside objects that all
    // have negative z the new one gets 1.
    object.zIndex = m_objects.isEmpty() ? 0 : maxZIndex() + 1;
    m_objects.append(object);
    // Set before the signals, so that their listeners already see the new object as the selected
    // one.
    m_selected = int(m_objects.size()) - 1;
    Q_EMIT objectsChanged();
    Q_EMIT selectionChanged(m_selected);
    Q_EMIT committed();
    update();
}

void ObjectCanvasWidget::removeObjects(const QSet<QString> &ids)
{
    if (ids.isEmpty())
        return;
    // Removal shifts the indexes, so the selection is remembered by id and looked up again
    // afterwards. With objects A, B, C and C selected, removing A moves the selection from 2 to 1.
    const QString selectedId = m_selected >= 0 ? m_objects.at(m_selected).id : QString();
    m_objects.removeIf([&](const CanvasObject &object) { return ids.contains(object.id); });
    // Stays -1 when the selected object was among those removed.
    m_selected = -1;
    if (!selectedId.isEmpty() && !ids.contains(selectedId)) {
        for (int i = 0; i < m_objects.size(); ++i) {
            if (m_objects.at(i).id == selectedId) {
                m_selected = i;
                break;
            }
        }
    }
    m_dragMode = dragNone;
    Q_EMIT objectsChanged();
    Q_EMIT selectionChanged(m_selected);
    Q_EMIT committed();
    update();
}

void ObjectCanvasWidget::deleteSelected()
{
    if (m_selected < 0)
        return;
    m_objects.removeAt(m_selected);
    m_selected = -1;
    m_dragMode = dragNone;
    Q_EMIT objectsChanged();
    Q_EMIT selectionChanged(-1);
    Q_EMIT committed();
    update();
}

int ObjectCanvasWidget::maxZIndex() const
{
    // Starting at 0 makes 0 the lower bound: z values of -3 and -1 give 0, as does an empty list.
    int z = 0;
    for (const CanvasObject &object : m_objects)
        z = std::max(z, object.zIndex);
    return z;
}

int ObjectCanvasWidget::minZIndex() const
{
    // Mirrors maxZIndex, so the result is never above 0: z values of 2 and 5 give 0.
    int z = 0;
    for (const CanvasObject &object : m_objects)
        z = std::min(z, object.zIndex);
    return z;
}

// --- Lower-third mode --------------------------------------------------------------

void ObjectCanvasWidget::setLowerThirdMode(bool on)
{
    if (on == m_lowerThirdMode)
        return;
    m_lowerThirdMode = on;
    // The preview exists only in this mode, so leaving it also stops the timer; otherwise the
    // widget would go on repainting for nothing. Entering the mode does not start playback.
    if (!on) {
        m_previewPlaying = false;
        m_previewTimer.stop();
    }
    update();
}

void ObjectCanvasWidget::setLowerThirdContent(
        const QString &content, const std::optional<ContentLowerThirdSettings> &settings)
{
    m_lowerThirdContent = content;
    m_lowerThirdSettings = settings;
    update();
}

void ObjectCanvasWidget::setPreviewPlaying(bool playing)
{
    // A request to play outside lower-third mode takes the other branch and stops playback.
    if (playing && m_lowerThirdMode) {
        m_previewPlaying = true;
        if (!m_previewTimer.isActive())
            m_previewTimer.start();
        // Set on every call, so asking to play while already playing restarts the loop from its
        // entrance.
        m_previewStart = QDateTime::currentMSecsSinceEpoch();
    } else {
        m_previewPlaying = false;
        m_previewTimer.stop();
    }
    update();
}

// Built anew from m_objects on each call, so the placement follows edits without a cache to
// invalidate.
ThemeLayout ObjectCanvasWidget::previewLayout() const
{
    ThemeLayout layout;
    layout.name.clear();
    layout.objects = toThemeObjects(m_objects);
    layout.role = lowerThirdRole;
    layout.autoPlace = false;
    layout.lowerThirdContent = m_lowerThirdContent;
    return layout;
}

// Without content the design is filled with a sample banner and the argument has no effect. With
// content it chooses between two sample field sets, which gives the loop something to change
// between.
ObjectGroup ObjectCanvasWidget::placePreview(bool second) const
{
    const ThemeLayout layout = previewLayout();
    if (m_lowerThirdContent.isEmpty()) {
        LowerThird banner;
        banner.title = tr("Jordan Ellis");
        banner.subtitle = tr("Senior Pastor");
        return placeLowerThird(layout, banner, measure);
    }
    return contentLowerThirdObjects(samplePreviewFields(layout, second), layout,
                                    m_lowerThirdSettings, measure);
}

// --- Geometry ----------------------------------------------------------------------

QRectF ObjectCanvasWidget::canvasRect() const
{
    // Fits the largest 16:9 rectangle into the widget and centres it. A 1000 by 450 widget would
    // need a height of 562.5, so the height becomes 450, the width 800 and the left margin 100.
    const double w = width();
    const double h = height();
    double cw = w;
    double ch = w * 9.0 / 16.0;
    if (ch > h) {
        ch = h;
        cw = h * 16.0 / 9.0;
    }
    return QRectF((w - cw) / 2.0, (h - ch) / 2.0, cw, ch);
}

QRectF ObjectCanvasWidget::toWidgetRect(const QRectF &r) const
{
    // On an 800 by 450 canvas starting at (100, 0), the fractions (0.1, 0.4, 0.8, 0.2) become x
    // 180, y 180, width 640 and height 90.
    const QRectF c = canvasRect();
    return QRectF(c.left() + r.x() * c.width(), c.top() + r.y() * c.height(),
                  r.width() * c.width(), r.height() * c.height());
}

QRectF ObjectCanvasWidget::objectFrame(int index) const
{
    if (index < 0 || index >= m_objects.size())
        return {};
    const CanvasObject &object = m_objects.at(index);
    // Only fitted objects in lower-third mode need the placement; the others are shown where they
    // are stored. The result is in canvas fractions, and callers pass it through toWidgetRect.
    if (!m_lowerThirdMode || !object.fit)
        return object.rect;
    // Runs the whole placement for one object, which makes this call costly inside loops. An
    // object the placement leaves out falls back to its stored rectangle.
    const ObjectGroup placed = placePreview(false);
    for (const PlacedObject &p : placed.objects) {
        if (p.object.id == object.id)
            return p.rect;
    }
    return object.rect;
}

QList<QRectF> ObjectCanvasWidget::handleRects(const QRectF &r)
{
    // Clockwise from the top left corner, 0 to 7. The position in this list is the drag mode in
    // mouseMoveEvent and the index into handleCursors, so all three must keep the same order.
    const QList<QPointF> points{r.topLeft(),
                                QPointF(r.center().x(), r.top()),
                                r.topRight(),
                                QPointF(r.right(), r.center().y()),
                                r.bottomRight(),
                                QPointF(r.center().x(), r.bottom()),
                                r.bottomLeft(),
                                QPointF(r.left(), r.center().y())};
    QList<QRectF> rects;
    for (const QPointF &p : points)
        rects.append(QRectF(p.x() - 4.5, p.y() - 4.5, 9, 9));
    return rects;
}

QList<QRectF> ObjectCanvasWidget::handleHitRects(const QRectF &r)
{
    QList<QRectF> rects = handleRects(r);
    // Grows the 9 px squares to 19 px so they are easier to grab. On a small frame they overlap,
    // and the searches then take the lowest index.
    for (QRectF &rect : rects)
        rect.adjust(-5, -5, 5, 5);
    return rects;
}

// --- Sample content ----------------------------------------------------------------

QMap<QString, QString> ObjectCanvasWidget::sampleFields()
{
    return {{u"title"_s, tr("Welcome Home")},
            {u"subtitle"_s, tr("Sunday Service · 10 am")},
            {u"points"_s,
             QStringList{tr("Love God"), tr("Love people"), tr("Serve the city")}.join(u'\n')},
            {u"quote"_s, tr("Do all the good you can, by all the means you can.")},
            {u"attribution"_s, u"John Wesley"_s},
            {u"body"_s, tr("Join us after the service for food and friends.")},
            {u"when"_s, tr("Sunday · 4 pm · Hall B")},
            {u"caption"_s, tr("Thank you for serving")}};
}

Slide ObjectCanvasWidget::sampleSlide(const QList<ThemeObject> &objects)
{
    const QMap<QString, QString> fields = sampleFields();
    // Template designs read their fields only while the slide's lines are the fields' lines.
    Slide slide = usesTemplateFields(objects)
                          ? Slide::fromLines(fieldDisplayLines(fields), tr("Verse 1"))
                          : Slide::fromLines({tr("Amazing grace, how sweet the sound"),
                                              tr("That saved a wretch like me"),
                                              tr("I once was lost, but now am found")},
                                             tr("Verse 1"));
    // Set for both kinds of slide, so the fields are present even when the lines are lyrics.
    slide.fields = fields;
    slide.reference = u"John 3:16"_s;
    slide.translation = u"KJV"_s;
    slide.verses = {tr("For God so loved the world, that he gave his only begotten Son…")};
    return slide;
}

// --- Painting ----------------------------------------------------------------------

void ObjectCanvasWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRectF canvas = canvasRect();
    if (m_lowerThirdMode)
        paintLowerThird(painter, canvas);
    else
        paintNormal(painter, canvas);
}

void ObjectCanvasWidget::paintBackground(QPainter &painter, const QRectF &canvas)
{
    switch (backgroundMode) {
    case BackgroundMode::image: {
        painter.fillRect(canvas, backgroundColor);
        // Loaded at the first paint that needs it and then kept. While loading fails the image
        // stays null, so only the colour shows and the next paint tries again.
        if (backgroundImage.isNull() && !backgroundImagePath.isEmpty())
            backgroundImage = loadImageCached(backgroundImagePath);
        if (backgroundImage.isNull())
            return;
        const ScalingMode fit = backgroundFit == BackgroundFit::stretch ? ScalingMode::stretch
                                : backgroundFit == BackgroundFit::fit   ? ScalingMode::fit
                                                                        : ScalingMode::fill;
        painter.save();
        painter.setClipRect(canvas, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(mediaTargetRect(backgroundImage.size(), canvas, fit), backgroundImage);
        painter.restore();
        // Black laid over the image: a dim of 0.5 gives alpha 127, and values above 1 count as 1.
        if (backgroundDim > 0)
            painter.fillRect(canvas, QColor(0, 0, 0, int(std::min(backgroundDim, 1.0) * 255)));
        return;
    }
    case BackgroundMode::transparent: {
        painter.save();
        painter.setClipRect(canvas, Qt::IntersectClip);
        // Rounded up so that a partly visible square still covers the edge: a width of 804 gives
        // 101 columns, and the clip cuts off the surplus.
        const int columns = int(std::ceil(canvas.width() / 8));
        const int rows = int(std::ceil(canvas.height() / 8));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QColor colour = (column + row) % 2 == 0 ? QColor(32, 32, 32)
                                                              : QColor(48, 48, 48);
                painter.fillRect(QRectF(canvas.left() + column * 8, canvas.top() + row * 8, 8, 8),
                                 colour);
            }
        }
        painter.restore();
        return;
    }
    case BackgroundMode::gradient: {
        // A temporary theme carries just the gradient settings, so that paintThemeBackground can
        // draw them.
        Theme theme;
        theme.backgroundMode = BackgroundMode::gradient;
        theme.background = backgroundColor;
        theme.gradientEnd = backgroundEndColor;
        theme.gradientAngle = gradientAngle;
        paintThemeBackground(painter, canvas, theme);
        return;
    }
    default:
        painter.fillRect(canvas, backgroundColor);
    }
}

void ObjectCanvasWidget::paintNormal(QPainter &painter, const QRectF &canvas)
{
    paintBackground(painter, canvas);
    painter.setPen(QPen(QColor(42, 42, 42), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(canvas);

    if (showGuides) {
        painter.setPen(QPen(QColor(255, 255, 255, 38), 1));
        for (int i = 1; i <= 2; ++i) {
            const double x = canvas.left() + canvas.width() * i / 3.0;
            const double y = canvas.top() + canvas.height() * i / 3.0;
            painter.drawLine(QPointF(x, canvas.top()), QPointF(x, canvas.bottom()));
            painter.drawLine(QPointF(canvas.left(), y), QPointF(canvas.right(), y));
        }
        painter.setPen(QPen(QColor(200, 16, 46, 120), 1));
        painter.drawLine(QPointF(canvas.center().x(), canvas.top()),
                         QPointF(canvas.center().x(), canvas.bottom()));
        painter.drawLine(QPointF(canvas.left(), canvas.center().y()),
                         QPointF(canvas.right(), canvas.center().y()));
    }
    if (showRulers) {
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        for (int i = 0; i <= 10; ++i) {
            // The ticks at both ends and in the middle are 8 px long, the other tenths 4 px.
            const double length = (i == 0 || i == 5 || i == 10) ? 8 : 4;
            const double x = canvas.left() + canvas.width() * i / 10.0;
            const double y = canvas.top() + canvas.height() * i / 10.0;
            painter.drawLine(QPointF(x, canvas.top()), QPointF(x, canvas.top() + length));
            painter.drawLine(QPointF(canvas.left(), y), QPointF(canvas.left() + length, y));
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Painted as the renderer paints a slide: stable z order, one context.
    QList<int> order(m_objects.size());
    // Indexes are sorted instead of objects, because the loop below compares them with m_selected.
    // Objects with equal z keep their list order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m_objects.at(a).zIndex < m_objects.at(b).zIndex;
    });
    QList<ThemeObject> shown;
    shown.reserve(m_objects.size());
    for (int i : std::as_const(order)) {
        ThemeObject object = toThemeObject(m_objects.at(i));
        // Hidden objects are left out, except the selected one, which is painted at a quarter of
        // its opacity so it can still be edited: 0.8 becomes 0.2. This changes the local copy, not
        // m_objects.
        if (!object.visible && i != m_selected)
            continue;
        if (!object.visible) {
            object.visible = true;
            object.opacity /= 4;
        }
        shown.append(object);
    }
    const bool translation
            = std::any_of(m_objects.cbegin(), m_objects.cend(), [](const CanvasObject &object) {
                  return object.kind == 0 && object.text.contains("{{translation}}"_L1);
              });
    // The slide and the render context are built from all objects, hidden ones included, not just
    // from those painted.
    const QList<ThemeObject> all = toThemeObjects(m_objects);
    const Slide slide = sampleSlide(all);
    SlideRenderContext context = SlideRenderer::makeRenderContext(slide, all);
    context.showPlaceholders = true;
    painter.save();
    painter.translate(canvas.topLeft());
    // A canvas 960 px wide gives a scale of 0.5.
    painter.scale(canvas.width() / designWidth, canvas.height() / designHeight);
    const QRectF design(0, 0, designWidth, designHeight);
    for (const ThemeObject &object : std::as_const(shown))
        SlideRenderer::paintObject(painter, object, design, &slide, -1, translation, &context);
    painter.restore();

    // Drawn after the restore and in widget pixels, so that line widths and handles keep their
    // size at any canvas scale.
    if (const CanvasObject *selected = m_selected >= 0 ? &m_objects.at(m_selected) : nullptr)
        paintSelection(painter, toWidgetRect(selected->rect), selected->locked, !selected->locked,
                       selected->locked);
}

void ObjectCanvasWidget::paintSelection(QPainter &painter, const QRectF &frame, bool locked,
                                        bool handles, bool dotted)
{
    Q_UNUSED(locked);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // A wide dark line under the thin light one keeps the frame visible on both bright and dark
    // backgrounds.
    painter.setPen(QPen(QColor(0, 0, 0, 200), 3));
    painter.drawRect(frame);
    QPen line(dotted ? QColor(255, 190, 70, 235) : QColor(255, 255, 255, 235), 1.5);
    line.setStyle(dotted ? Qt::DotLine : Qt::DashLine);
    painter.setPen(line);
    painter.drawRect(frame);
    if (handles) {
        painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
        painter.setBrush(QColor(255, 255, 255, 245));
        for (const QRectF &handle : handleRects(frame))
            painter.drawRect(handle);
    }
    painter.restore();
}

void ObjectCanvasWidget::paintLowerThird(QPainter &painter, const QRectF &canvas)
{
    QLinearGradient ground(canvas.topLeft(), canvas.bottomLeft());
    ground.setColorAt(0, QColor(77, 77, 77));
    ground.setColorAt(1, QColor(128, 128, 128));
    painter.fillRect(canvas, ground);
    painter.setPen(QPen(QColor(42, 42, 42), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(canvas);

    const ObjectGroup first = placePreview(false);
    AnimatedObjects states;
    qint64 now = 0;
    if (!m_previewPlaying) {
        states.append(stillObjectState(first));
    } else {
        now = QDateTime::currentMSecsSinceEpoch();
        AnimatedObjectState state;
        state.id = u"canvas"_s;
        if (m_lowerThirdContent.isEmpty()) {
            // Entrance, 1.8 s hold, exit and 0.6 s pause. With 0.5 s each way the loop lasts about
            // 3400 ms and endMs lies about 2300 ms after the start.
            const qint64 loop = loopLength(first.inSeconds + 1.8 + first.outSeconds + 0.6);
            // The start of the current pass. With playback begun at 1000, a loop of 3400 and the
            // clock at 8800, 7800 % 3400 is 1000, so this pass began at 7800.
            const qint64 start = now - ((now - m_previewStart) % loop);
            state.group = first;
            state.startMs = start;
            state.endMs = start + qint64((first.inSeconds + 1.8) * 1000);
        } else {
            const ObjectGroup second = placePreview(true);
            const double change = contentChangeDuration(second, first);
            // Shows the first sample for 1.6 s after its entrance, changes to the second, holds
            // 1.6 s and leaves. With 0.5 s each way and a 0.4 s change, changeAt is about 2100 ms,
            // endMs 4100 ms and the loop 5200 ms.
            const qint64 loop = loopLength(first.inSeconds + 1.6 + change + 1.6
                                           + second.outSeconds + 0.6);
            const qint64 start = now - ((now - m_previewStart) % loop);
            const qint64 changeAt = start + qint64((first.inSeconds + 1.6) * 1000);
            state.startMs = start;
            if (now < changeAt) {
                state.group = first;
            } else {
                state.group = second;
                // The change keeps the first group along with its start time, so the transition
                // can be drawn from the old content to the new.
                state.change = ContentChange{first, changeAt};
                state.endMs = changeAt + qint64((change + 1.6) * 1000);
            }
        }
        states.append(state);
    }
    painter.save();
    painter.setClipRect(canvas, Qt::IntersectClip);
    paintAnimatedObjects(painter, canvas, states, now);
    painter.restore();

    // The selection frame comes from the still placement and would not follow moving objects, so
    // it is left out during playback.
    if (m_previewPlaying || m_selected < 0)
        return;
    const CanvasObject &selected = m_objects.at(m_selected);
    // A fitted object gets a frame but no handles, since placement decides its rectangle;
    // mousePressEvent skips its handles in the same way.
    paintSelection(painter, toWidgetRect(objectFrame(m_selected)), selected.locked,
                   !selected.locked && !selected.fit, false);
}

// --- Mouse -------------------------------------------------------------------------

void ObjectCanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    // A locked selection takes no press at all; the event goes on to the parent widget and the
    // selection stays.
    if (m_selected >= 0 && m_objects.at(m_selected).locked) {
        event->ignore();
        return;
    }
    int handle = -1;
    // Handles are tested before objects, so a handle that overlaps another object still resizes
    // the selected one.
    if (m_selected >= 0 && !(m_lowerThirdMode && m_objects.at(m_selected).fit)) {
        const QList<QRectF> hits = handleHitRects(toWidgetRect(objectFrame(m_selected)));
        for (int i = 0; i < hits.size(); ++i) {
            if (hits.at(i).contains(point)) {
                handle = i;
                break;
            }
        }
    }
    int index = m_selected;
    if (handle < 0) {
        index = -1;
        for (int i = int(m_objects.size()) - 1; i >= 0; --i) {
            if (toWidgetRect(objectFrame(i)).contains(point)) {
                index = i;
                break;
            }
        }
    }
    // A press on empty canvas leaves the index at -1 and so clears the selection.
    if (index != m_selected) {
        m_selected = index;
        Q_EMIT selectionChanged(index);
    }
    // Cleared here so that a press and release without movement does not count as an edit.
    m_moved = false;
    if (index < 0)
        m_dragMode = dragNone;
    else if (handle >= 0)
        m_dragMode = handle;
    else
        m_dragMode = m_objects.at(index).locked ? int(dragNone) : int(dragMove);
    if (m_dragMode != dragNone) {
        // Each move is measured from this point and rectangle, not from the previous event, so
        // clamping adds no drift and moving the pointer back restores the old position.
        m_pressPos = point;
        m_pressRect = m_objects.at(index).rect;
    }
    update();
}

void ObjectCanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (!(event->buttons() & Qt::LeftButton)) {
        updateHoverCursor(point);
        return;
    }
    if (m_selected < 0 || m_dragMode == dragNone)
        return;
    const QRectF canvas = canvasRect();
    // Pixels become canvas fractions: 80 px on a canvas 800 px wide is 0.1.
    const double dx = (point.x() - m_pressPos.x()) / canvas.width();
    const double dy = (point.y() - m_pressPos.y()) / canvas.height();
    const QRectF p = m_pressRect;
    QRectF next;
    if (m_dragMode == dragMove) {
        // Keeps at least 0.06 of the canvas covered by the object, so it can always be caught
        // again. With a width of 0.8 the left edge may go from -0.74 to 0.94.
        const double left = std::max(std::min(p.left() + dx, 0.94), 0.06 - p.width());
        const double top = std::max(std::min(p.top() + dy, 0.94), 0.06 - p.height());
        next = QRectF(left, top, p.width(), p.height());
    } else {
        double left = p.left();
        double top = p.top();
        double right = p.left() + p.width();
        double bottom = p.top() + p.height();
        // Corner handles move two edges and side handles one; the default is handle 7, the left
        // side.
        switch (m_dragMode) {
        case 0:
            left += dx;
            top += dy;
            break;
        case 1:
            top += dy;
            break;
        case 2:
            right += dx;
            top += dy;
            break;
        case 3:
            right += dx;
            break;
        case 4:
            right += dx;
            bottom += dy;
            break;
        case 5:
            bottom += dy;
            break;
        case 6:
            left += dx;
            bottom += dy;
            break;
        default:
            left += dx;
            break;
        }
        // Keeps both sides at 0.02 or more, so the rectangle never turns inside out. Dragging the
        // left edge to 0.7 with the right one at 0.5 stops it at 0.48.
        left = std::min(left, right - 0.02);
        right = std::max(left + 0.02, right);
        top = std::min(top, bottom - 0.02);
        bottom = std::max(top + 0.02, bottom);
        next = QRectF(left, top, right - left, bottom - top);
    }
    m_objects[m_selected].rect = next;
    m_moved = true;
    // Sent for each move so listeners can follow live; committed waits for the release, which
    // makes a whole drag one edit.
    Q_EMIT objectsChanged();
    update();
}

void ObjectCanvasWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Worked out before the two members are reset, and emitted after, so listeners find the widget
    // with no drag in progress.
    const bool commit = m_dragMode != dragNone && m_moved;
    m_dragMode = dragNone;
    m_moved = false;
    if (commit)
        Q_EMIT committed();
}

void ObjectCanvasWidget::updateHoverCursor(const QPointF &point)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_selected >= 0 && !m_objects.at(m_selected).locked) {
        const QRectF frame = toWidgetRect(m_objects.at(m_selected).rect);
        const QList<QRectF> hits = handleHitRects(frame);
        int handle = -1;
        for (int i = 0; i < hits.size(); ++i) {
            if (hits.at(i).contains(point)) {
                handle = i;
                break;
            }
        }
        // In the order of handleRects. Opposite handles share a shape, so entries four apart are
        // equal.
        static constexpr Qt::CursorShape handleCursors[8]
                = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                   Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        // The handles reach beyond the frame and also overlap its inside, so they are tested
        // first.
        if (handle >= 0)
            shape = handleCursors[handle];
        else if (frame.contains(point))
            shape = Qt::SizeAllCursor;
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

} // namespace qiv
