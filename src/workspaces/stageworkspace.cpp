#include "workspaces/stageworkspace.h"

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "model/latestjob.h"
#include "model/sectionlabels.h"
#include "render/sliderenderer.h"
#include "render/widgets/slidecanvaswidget.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/slidethumbwidget.h"

#include <QApplication>
#include <QCache>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);

// Holds a row whose labels change with every step. A label's new text lays its row out again
// and goes no further: a widget with a layout passes every change up to the main window, which
// then lays out all its panels again. The row asks for no width of its own (its labels are cut
// at the workspace's edge, not widening it).
class RowHolder : public QWidget
{
public:
    explicit RowHolder(QWidget *row) : m_row(row)
    {
        setFixedHeight(row->maximumHeight());
        row->setParent(this);
    }
    QSize sizeHint() const override { return m_row->sizeHint(); }
    QSize minimumSizeHint() const override { return {0, height()}; }

protected:
    void resizeEvent(QResizeEvent *) override { m_row->setGeometry(rect()); }

private:
    QWidget *m_row;
};

// Holds a label whose text changes with a step at the whole width its row leaves it. Being
// of a fixed size, the label's new text lays nothing out again (its left-aligned text is drawn
// where it was, and cut at the same place).
class SpanHolder : public QWidget
{
public:
    explicit SpanHolder(QLabel *label, const QString &rowName) : m_label(label)
    {
        // Styled as the row it sits in: the label's ground stays the row's. Opaque like the row,
        // so a new text paints only the holder and its label.
        setObjectName(rowName);
        setAutoFillBackground(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setParent(this);
    }
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *) override { m_label->setFixedSize(size()); }

private:
    QLabel *m_label;
};

QWidget *stageRow(QHBoxLayout **layout)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("CenterStage"));
    row->setAutoFillBackground(true);
    row->setFixedHeight(36);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(12, 0, 12, 0);
    (*layout)->setSpacing(8);
    return new RowHolder(row);
}

// What the next slide or a text card shows.
QString slideBody(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::scripture:
        return slide.reference;
    case SlideKind::video:
        return StageWorkspace::tr("▶ Video");
    case SlideKind::image:
        return StageWorkspace::tr("🖼 Image");
    case SlideKind::blank:
        return QStringLiteral("—");
    default:
        return slide.lines.mid(0, 2).join(QLatin1Char(' '));
    }
}

QCache<QByteArray, QPixmap> &stripCache()
{
    static QCache<QByteArray, QPixmap> cache(256);
    return cache;
}

// The centred part of the rendered preview that covers the card, by what the slide shows
// (its live mark and number are drawn over it).
QImage mediaCardPicture(const Slide &slide, const Theme &theme, const QSize &device)
{
    static QCache<QByteArray, QImage> cache(64);
    QByteArray key = thumbnailKey(slide, theme);
    key += QByteArray::number(device.width()) + 'x' + QByteArray::number(device.height());
    if (const QImage *cached = cache.object(key))
        return *cached;
    const QImage preview = SlideRenderer::renderPreviewImage(slide, theme);
    const QImage scaled = preview.scaled(device, Qt::KeepAspectRatioByExpanding,
                                         Qt::SmoothTransformation);
    const QImage part = scaled.copy((scaled.width() - device.width()) / 2,
                                    (scaled.height() - device.height()) / 2, device.width(),
                                    device.height());
    cache.insert(key, new QImage(part));
    return part;
}

// The fonts a strip picture is drawn with, made on the GUI thread (the label's reads the
// interface language).
struct StripFonts
{
    QFont label;
    QFont body;
};

StripFonts stripFonts()
{
    return {monoFont(9, 1.5), uiFont(11)};
}

bool isMediaCard(const Slide &slide)
{
    return (slide.kind == SlideKind::image || slide.kind == SlideKind::video)
           && !slide.source.isEmpty();
}

// Any thread for a text card; a media card takes the GUI thread's preview cache.
QImage drawStripPicture(const Slide &slide, int index, bool live, const Theme &theme,
                        qreal ratio, const StripFonts &fonts)
{
    const QSize device = scaledToDevice(QSize(140, 80), ratio);
    QImage picture(device, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, 140, 80);
    QPainterPath clip;
    clip.addRoundedRect(whole, 4, 4);
    painter.setClipPath(clip);

    QString label = slide.kind == SlideKind::scripture ? slide.reference
                                                       : shownSectionLabel(slide.sectionLabel);
    if (label.isEmpty())
        label = QString::number(index + 1);
    label = upperCaseLabel(label);
    const QColor slideAccent = slideAccentColor(slide);
    const QFont &labelFont = fonts.label;

    if (isMediaCard(slide)) {
        painter.drawImage(whole, mediaCardPicture(slide, theme, device));
        painter.setFont(labelFont);
        const QFontMetrics metrics(labelFont);
        const QRectF badge(4, 4, metrics.horizontalAdvance(label) + 10, metrics.height() + 4);
        painter.fillRect(badge, QColor(0, 0, 0, 140));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, label);
    } else {
        painter.fillRect(whole, live ? QColor(15, 15, 15) : QColor(0x1a, 0x1a, 0x1a));
        if (live)
            painter.fillRect(whole, QColor(200, 16, 46, 38));
        QString body;
        if (slide.kind == SlideKind::scripture)
            body = slide.lines.isEmpty() ? slide.reference : slide.lines.first().left(60);
        else
            body = slideBody(slide);
        const QRectF inner = whole.adjusted(8, 8, -8, -8);
        painter.setFont(labelFont);
        const QFontMetrics metrics(labelFont);
        painter.setPen(live ? accent : (slideAccent.isValid() ? slideAccent : QColor(255, 255, 255, 153)));
        const QRectF labelLine(inner.left(), inner.top(), inner.width(), metrics.height());
        painter.drawText(labelLine, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(label, Qt::ElideRight, int(inner.width())));
        painter.setFont(fonts.body);
        painter.setPen(QColor(255, 255, 255, live ? 242 : 179));
        painter.drawText(inner.adjusted(0, metrics.height() + 4, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
    }
    painter.fillRect(QRectF(0, 0, 4, 80), slideAccent.isValid() ? slideAccent : QColor(0x2a, 0x2a, 0x2a));
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    const qreal penWidth = live ? 1.5 : 1.0;
    painter.setPen(QPen(live ? QColor(0xc8, 0x10, 0x2e) : QColor(0x2a, 0x2a, 0x2a), penWidth));
    painter.drawRoundedRect(whole.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2),
                            4, 4);
    painter.end();
    return picture;
}

QByteArray stripPictureKey(const Slide &slide, int index, bool live, const Theme &theme,
                           qreal ratio)
{
    QByteArray key = thumbnailKey(slide, theme);
    key += QByteArray::number(index) + (live ? "|L|" : "|-|") + QByteArray::number(ratio);
    return key;
}

qreal stripRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap stageStripPixmap(const Slide &slide, int index, bool live, const Theme &theme)
{
    const qreal ratio = stripRatio();
    const QByteArray key = stripPictureKey(slide, index, live, theme, ratio);
    if (const QPixmap *cached = stripCache().object(key))
        return *cached;
    const QPixmap pixmap
            = QPixmap::fromImage(drawStripPicture(slide, index, live, theme, ratio, stripFonts()));
    stripCache().insert(key, new QPixmap(pixmap));
    return pixmap;
}

bool stageStripPictureKept(const Slide &slide, int index, bool live, const Theme &theme)
{
    return stripCache().contains(stripPictureKey(slide, index, live, theme, stripRatio()));
}

StageWorkspace::StageWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_live(engine ? &engine->live() : nullptr)
    , m_stripAhead(std::make_unique<LatestJob<StripPictures>>(QStringLiteral("qiv-stage-strip"),
                                                              this, [this] { keepStripAhead(); }))
{
    setObjectName(QStringLiteral("CenterStage"));
    // Opaque, as its ground is: a step's repaints inside the page paint nothing of the window
    // beneath it.
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *topStrip = new QWidget;
    topStrip->setFixedHeight(3);
    topStrip->setAttribute(Qt::WA_StyledBackground, true);
    topStrip->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#080808")));
    outer->addWidget(topStrip);

    QHBoxLayout *headerRow = nullptr;
    QWidget *header = stageRow(&headerRow);
    m_kindIcon = new QLabel;
    m_kindIcon->setFixedWidth(16);
    m_titleLabel = monoLabel(QString(), 12, 2, Qt::white, false);
    m_sectionLabel = monoLabel(QString(), 10, 1.5, QColor(255, 255, 255, 166), false);
    m_counterLabel = monoLabel(QStringLiteral("—"), 10, 1, QColor(255, 255, 255, 64), false);
    // The row's full height, as its layout gives it: a new count then lays nothing out again.
    m_counterLabel->setFixedSize(60, 36);
    m_counterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerRow->addWidget(m_kindIcon);
    headerRow->addWidget(m_titleLabel);
    headerRow->addWidget(new SpanHolder(m_sectionLabel, headerRow->parentWidget()->objectName()));
    headerRow->addWidget(m_counterLabel);
    outer->addWidget(header);
    outer->addWidget(divider());

    auto *stage = new QWidget;
    auto *stack = new QStackedLayout(stage);
    stack->setStackingMode(QStackedLayout::StackAll);
    m_canvas = new SlideCanvasWidget;
    m_canvas->setAnimated(true);
    m_canvas->setDeferredPictures(true);
    m_emptyState = new QWidget;
    m_emptyState->setObjectName(QStringLiteral("StageEmptyState"));
    m_emptyState->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *empty = new QVBoxLayout(m_emptyState);
    // Held in one short block: the stage is low on the smallest window.
    empty->setContentsMargins(24, 12, 24, 12);
    empty->setSpacing(6);
    empty->addStretch();
    auto *glyph = new QLabel(QStringLiteral("♫"));
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.25);font-size:32px;"));
    auto *nothing = new QLabel(tr("No cue live"));
    nothing->setAlignment(Qt::AlignCenter);
    nothing->setFont(uiFont(14));
    nothing->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.55);"));
    auto *hint = new QLabel(tr("Pick a cue from the sidebar, or sing — auto-detection will jump here."));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setFont(uiFont(11));
    hint->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    auto *title = new QHBoxLayout;
    title->setSpacing(10);
    title->addStretch();
    title->addWidget(glyph);
    title->addWidget(nothing);
    title->addStretch();
    empty->addLayout(title);
    empty->addWidget(hint);
    empty->addStretch();
    stack->addWidget(m_canvas);
    stack->addWidget(m_emptyState);
    m_emptyState->raise();
    outer->addWidget(stage, 1);
    outer->addWidget(divider());

    QHBoxLayout *nextRow = nullptr;
    QWidget *next = stageRow(&nextRow);
    QLabel *nextWord = monoLabel(tr("NEXT"), 9, 1.5, QColor(255, 255, 255, 115), false);
    nextWord->setFixedWidth(std::max(40, QFontMetrics(nextWord->font()).horizontalAdvance(nextWord->text()) + 6));
    m_nextText = new QLabel;
    m_nextText->setTextFormat(Qt::PlainText);
    m_nextText->setFont(uiFont(12));
    m_nextText->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);"));
    m_nextCueLabel = monoLabel(QString(), 9, 1.5, QColor(200, 16, 46, 217), false);
    nextRow->addWidget(nextWord);
    nextRow->addWidget(new SpanHolder(m_nextText, nextRow->parentWidget()->objectName()));
    nextRow->addWidget(m_nextCueLabel);
    outer->addWidget(next);
    outer->addWidget(divider());

    m_strip = new QListWidget;
    m_strip->setObjectName(QStringLiteral("StageStrip"));
    // A click takes a slide live; the arrow keys keep stepping the live slides.
    m_strip->setFocusPolicy(Qt::NoFocus);
    m_strip->setFixedHeight(96);
    m_strip->setViewMode(QListView::IconMode);
    m_strip->setFlow(QListView::LeftToRight);
    m_strip->setWrapping(false);
    m_strip->setMovement(QListView::Static);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setIconSize(QSize(140, 80));
    m_strip->setGridSize(QSize(148, 88));
    m_strip->setSpacing(4);
    // Every card is the same size: a strip of thousands is laid out without asking each one.
    m_strip->setUniformItemSizes(true);
    m_strip->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_strip->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &StageWorkspace::drawStripInView);
    m_strip->setStyleSheet(QStringLiteral(
            "QListWidget{background:transparent;border:none;}QListWidget::item,"
            "QListWidget::item:selected,QListWidget::item:hover{background:transparent;border:none;}"));
    outer->addWidget(m_strip);

    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) {
                if (!m_canvas->isVisible())
                    return;
                if (frame.isNull())
                    m_canvas->clearMediaFrame();
                else
                    m_canvas->setMediaFrame(frame, fit);
            });
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this,
            [this](const QImage &frame, MediaFit fit) {
                if (frame.isNull())
                    m_canvas->clearBackgroundFrame();
                else
                    m_canvas->setBackgroundFrame(frame, fit);
            });
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this, &StageWorkspace::refresh);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &StageWorkspace::refresh);
    connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
            &StageWorkspace::rebuildStrip);
    connect(m_strip, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int cue = m_live->cueIndex();
        m_live->goLive(cue < 0 ? 0 : cue, m_strip->row(item));
    });
    refresh();
}

void StageWorkspace::refresh()
{
    const Cue *live = m_live->liveCue();
    m_emptyState->setVisible(live == nullptr);
    const Slide displayed = m_live->displayedSlide();
    m_canvas->setTheme(m_engine->themeModel().activeTheme());
    m_canvas->setSlide(displayed);
    if (displayed.kind != SlideKind::video || displayed.source.isEmpty()) {
        // Clearing a frame that is not there would repaint the whole picture as it stands.
        if (!m_canvas->mediaFrame().isNull())
            m_canvas->clearMediaFrame();
        // The pictures a step either way shows are made now, so the step paints once.
        if (!m_live->blank() && !m_live->audienceCleared())
            m_canvas->prefetch(m_live->slidesAStepAway());
    } else {
        const QImage last = MediaDecoder::video()->currentFrame();
        if (!last.isNull())
            m_canvas->setMediaFrame(last, displayed.fit);
    }

    QList<Slide> slides;
    if (live) {
        slides = LiveModel::slidesForCue(*live);
        // A new pixmap repaints the label and lays its row out again: only when the kind changed.
        const QString kindIcon = cueKindIcon(live->kind);
        if (kindIcon != m_kindIconName) {
            m_kindIcon->setPixmap(iconPixmap(kindIcon, accent, 14));
            m_kindIconName = kindIcon;
        }
        m_titleLabel->setText(upperCaseLabel(live->title));
        m_sectionLabel->setText(
                displayed.sectionLabel.isEmpty()
                        ? QString()
                        : QStringLiteral("·  ")
                                  + upperCaseLabel(shownSectionLabel(displayed.sectionLabel)));
        m_counterLabel->setText(
                QStringLiteral("%1 / %2").arg(m_live->slideIndex() + 1).arg(slides.size()));
        setStyleSheetIfChanged(
                m_counterLabel,
                QStringLiteral("color:rgba(255,255,255,0.55);background:transparent;"));
    } else {
        m_kindIcon->clear();
        m_kindIconName.clear();
        m_titleLabel->clear();
        m_sectionLabel->clear();
        m_counterLabel->setText(QStringLiteral("—"));
    }

    QString nextText;
    QString nextCue;
    // What Right puts up, also the verse a reading steps on to past its last slide.
    if (const std::optional<NextStep> ahead = live ? m_live->nextStep() : std::nullopt) {
        if (ahead->sameCue && ahead->slide)
            nextText = slideBody(*ahead->slide);
        else if (!ahead->sameCue)
            nextCue = upperCaseLabel(ahead->cue.title);
    }
    m_nextText->setText(nextText);
    m_nextCueLabel->setText(nextCue);
    rebuildStrip();
}

void StageWorkspace::rebuildStrip()
{
    const Cue *live = m_live->liveCue();
    if (!live) {
        m_strip->clear();
        m_stripCueId.clear();
        m_stripSlides.clear();
        for (QList<QIcon> &pictures : m_stripPictures)
            pictures.clear();
        return;
    }
    const QList<Slide> slides = LiveModel::slidesForCue(*live);
    const int liveIndex = m_live->slideIndex();
    const Theme &theme = m_engine->themeModel().activeTheme();
    const qreal ratio = stripRatio();
    // The slides the strip was built from: at a step, the live cue's very list (shared, so
    // unchanged), which is not gone through again; compared slide by slide only when the
    // cue's list was made anew.
    const bool sameStrip = live->id == m_stripCueId && ratio == m_stripRatio
                           && m_strip->count() == slides.size() && theme == m_stripTheme
                           && (slides.constData() == m_stripSlides.constData()
                               || slides == m_stripSlides);
    m_stripSlides = slides;
    const auto setPicture
            = [&](QListWidgetItem *item, int i) { setStripPicture(item, i, liveIndex); };
    if (sameStrip) {
        // Same slides: only the pictures whose live mark moved change.
        for (int i : {m_stripLive, liveIndex}) {
            if (i >= 0 && i < m_strip->count())
                setPicture(m_strip->item(i), i);
        }
    } else {
        for (QList<QIcon> &pictures : m_stripPictures)
            pictures = QList<QIcon>(slides.size());
        m_strip->clear();
        // The cards in one insertion. Pictures (and with them tooltips) are drawn for the
        // cards in view and the live one's neighbours only: a cue of thousands of slides gets
        // its cards' pictures as they are scrolled to.
        m_strip->addItems(QStringList(slides.size()));
        const int from = std::max(0, liveIndex - stripPicturesAhead);
        const int to = std::min(int(slides.size()) - 1, liveIndex + stripPicturesAhead);
        for (int i = from; i <= to; ++i)
            setPicture(m_strip->item(i), i);
        m_stripCueId = live->id;
        m_stripTheme = theme;
        m_stripRatio = ratio;
    }
    m_stripLive = liveIndex;
    if (liveIndex >= 0 && liveIndex < m_strip->count())
        m_strip->setCurrentRow(liveIndex);
    drawStripAhead(slides, liveIndex);
    QTimer::singleShot(0, this, &StageWorkspace::drawStripInView);
}

void StageWorkspace::setStripPicture(QListWidgetItem *item, int i, int liveIndex)
{
    if (i < 0 || i >= m_stripSlides.size() || i >= m_stripPictures[0].size())
        return;
    if (item->toolTip().isEmpty())
        item->setToolTip(plainTextToolTip(shownSectionLabel(m_stripSlides.at(i).sectionLabel)));
    QIcon &picture = m_stripPictures[i == liveIndex ? 1 : 0][i];
    if (picture.isNull()) {
        const QPixmap pixmap = stageStripPixmap(m_stripSlides.at(i), i, i == liveIndex,
                                                m_engine->themeModel().activeTheme());
        picture.addPixmap(pixmap, QIcon::Normal);
        picture.addPixmap(pixmap, QIcon::Selected);
    }
    item->setIcon(picture);
}

void StageWorkspace::drawStripInView()
{
    const int count = m_strip->count();
    if (count == 0)
        return;
    // The strip is one row of fixed cells scrolled by the pixel: the cells under the viewport.
    const int cell = std::max(1, m_strip->gridSize().width());
    const int offset = m_strip->horizontalScrollBar()->value();
    const int first = offset / cell;
    const int last = (offset + m_strip->viewport()->width()) / cell;
    const int from = std::max(0, first - stripPicturesAhead);
    const int to = std::min(count - 1, last + stripPicturesAhead);
    for (int i = from; i <= to; ++i) {
        QListWidgetItem *item = m_strip->item(i);
        if (item->icon().isNull())
            setStripPicture(item, i, m_stripLive);
    }
}

void StageWorkspace::drawStripAhead(const QList<Slide> &slides, int liveIndex)
{
    struct Wanted
    {
        Slide slide;
        int index;
        bool live;
        QByteArray key;
    };
    const Theme &theme = m_engine->themeModel().activeTheme();
    const qreal ratio = stripRatio();
    QList<Wanted> wanted;
    const auto want = [&](const Slide &slide, int index, bool live) {
        if (isMediaCard(slide))
            return;
        QByteArray key = stripPictureKey(slide, index, live, theme, ratio);
        if (!stripCache().contains(key))
            wanted.append({slide, index, live, std::move(key)});
    };
    // The cards of the cue a step leads into that its new strip draws at once (the entered
    // one live and those beside it), however long the cue.
    const auto wantCue = [&](int cueIndex, bool enterAtEnd) {
        if (cueIndex < 0 || cueIndex >= m_engine->runningOrder().cues().size())
            return;
        const QList<Slide> cue = LiveModel::slidesForCue(m_engine->runningOrder().cues().at(cueIndex));
        const int entered = enterAtEnd ? int(cue.size()) - 1 : 0;
        const int from = std::max(0, entered - stripPicturesAhead);
        const int to = std::min(int(cue.size()) - 1, entered + stripPicturesAhead);
        for (int i = from; i <= to; ++i)
            want(cue.at(i), i, i == entered);
    };
    const int cueIndex = m_live->cueIndex();
    const int count = int(slides.size());
    // The live slide without its mark, for a step either way: after a strip made anew (a cue
    // entered), the only one of its cards that was never drawn so.
    if (liveIndex >= 0 && liveIndex < count)
        want(slides.at(liveIndex), liveIndex, false);
    if (liveIndex + 1 >= 0 && liveIndex + 1 < count)
        want(slides.at(liveIndex + 1), liveIndex + 1, true);
    else
        wantCue(cueIndex + 1, false);
    if (liveIndex > 0 && liveIndex - 1 < count)
        want(slides.at(liveIndex - 1), liveIndex - 1, true);
    else
        wantCue(cueIndex - 1, true);
    if (wanted.isEmpty())
        return;
    m_stripAhead->post([wanted, theme, ratio, fonts = stripFonts()] {
        StripPictures pictures;
        for (const Wanted &w : wanted)
            pictures.append({w.key, drawStripPicture(w.slide, w.index, w.live, theme, ratio, fonts)});
        return pictures;
    });
}

void StageWorkspace::keepStripAhead()
{
    const auto result = m_stripAhead->take();
    if (!result)
        return;
    for (const auto &[key, picture] : result->second) {
        if (!stripCache().contains(key))
            stripCache().insert(key, new QPixmap(QPixmap::fromImage(picture)));
    }
}

StageWorkspace::~StageWorkspace() = default;

} // namespace qiv
