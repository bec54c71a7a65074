#include "editors/arrangementeditordialog.h"

#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);
const QLatin1String kDragPrefix("ord:");

QLabel *caption(const QString &text)
{
    return monoLabel(text, 9, 1.5, QColor(255, 255, 255, 128));
}

QFrame *rule()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    return line;
}

QLabel *pixmapLabel(const QPixmap &pixmap)
{
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    label->setStyleSheet(QStringLiteral("background:transparent;"));
    return label;
}

QToolButton *iconButton(const QString &name)
{
    auto *button = new QToolButton;
    button->setIcon(icon(name, QColor(255, 255, 255, 120), 13));
    button->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString slideName(const Slide &slide, int index)
{
    return slide.sectionLabel.isEmpty() ? ArrangementEditorDialog::tr("SLIDE %1").arg(index + 1)
                                        : upperCaseLabel(shownSectionLabel(slide.sectionLabel));
}

// One entry of the order strip; rows are dragged onto each other to reorder.
class OrderRow : public QFrame
{
public:
    int index = 0;
    std::function<void(int, int)> onMove;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->position().toPoint();
        QFrame::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if ((event->buttons() & Qt::LeftButton)
            && (event->position().toPoint() - m_pressPos).manhattanLength()
                       >= QApplication::startDragDistance()) {
            auto *drag = new QDrag(this);
            auto *data = new QMimeData;
            data->setText(QStringLiteral("ord:%1").arg(index));
            drag->setMimeData(data);
            drag->exec(Qt::MoveAction);
            return;
        }
        QFrame::mouseMoveEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        if (m_indicator == 0)
            return;
        QPainter painter(this);
        painter.fillRect(QRect(0, m_indicator == 1 ? 0 : height() - 2, width(), 2), kAccent);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (!accepts(event))
            return;
        event->acceptProposedAction();
        m_indicator = indicatorAt(event->position().y());
        update();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (!accepts(event)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        const int indicator = indicatorAt(event->position().y());
        if (indicator != m_indicator) {
            m_indicator = indicator;
            update();
        }
    }

    void dragLeaveEvent(QDragLeaveEvent *) override
    {
        m_indicator = 0;
        update();
    }

    void dropEvent(QDropEvent *event) override
    {
        m_indicator = 0;
        update();
        if (!accepts(event))
            return;
        bool ok = false;
        int from = event->mimeData()->text().mid(kDragPrefix.size()).toInt(&ok, 10);
        if (!ok)
            from = 0;
        const int to = qRound(event->position().y()) >= height() / 2.0 ? index + 1 : index;
        if (onMove)
            onMove(from, to);
        event->acceptProposedAction();
    }

private:
    // Only a row of this strip may be dropped here: text from elsewhere that happens to
    // begin with the prefix would otherwise move entries.
    bool accepts(const QDropEvent *event) const
    {
        const auto *source = dynamic_cast<const OrderRow *>(event->source());
        return source && source->parentWidget() == parentWidget() && event->mimeData()->hasText()
               && event->mimeData()->text().startsWith(kDragPrefix);
    }

    int indicatorAt(qreal y) const { return y < height() / 2.0 ? 1 : 2; }

    QPoint m_pressPos;
    int m_indicator = 0;
};

} // namespace

bool moveOrderEntry(QList<int> &list, int from, int to)
{
    if (from < 0 || from >= list.size())
        return false;
    to = std::clamp(to, 0, int(list.size()));
    if (to == from || to == from + 1)
        return false;
    const int value = list.takeAt(from);
    list.insert(from < to ? to - 1 : to, value);
    return true;
}

QString slideSummary(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::scripture:
        return slide.reference.isEmpty() ? ArrangementEditorDialog::tr("Scripture") : slide.reference;
    case SlideKind::video:
        return ArrangementEditorDialog::tr("\u25b6 Video");
    case SlideKind::image:
        return ArrangementEditorDialog::tr("\U0001F5BC Image");
    case SlideKind::blank:
        return QStringLiteral("\u2014");
    case SlideKind::text:
        break;
    }
    for (const QString &line : slide.lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return ArrangementEditorDialog::tr("(empty)");
}

QPixmap labelDot(const QString &colour, int size)
{
    QColor fill = parseHexColor(colour);
    if (!fill.isValid())
        fill = QColor(255, 255, 255, 90);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return pixmap;
}

ArrangementEditorDialog::ArrangementEditorDialog(RevozoruvEngine *engine, const QString &cueId,
                                                 QWidget *parent)
    : QDialog(parent), m_engine(engine), m_cueId(cueId)
{
    setWindowTitle(tr("Arrangements"));
    setFixedSize(660, 580);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    header->setSpacing(8);
    header->addWidget(pixmapLabel(iconPixmap(QStringLiteral("music.note"), kAccent, 15)));
    header->addWidget(monoLabel(tr("ARRANGEMENTS"), 13, 2, Qt::white));
    header->addStretch();
    m_title = monoLabel(cue ? upperCaseLabel(cue->title) : QString(), 11, 1, kAccent);
    m_title->setObjectName(QStringLiteral("arrangementCueTitle"));
    header->addWidget(m_title);
    // Another song of the running order may be chosen here.
    m_cuePicker = new QComboBox;
    m_cuePicker->setObjectName(QStringLiteral("arrangementCuePicker"));
    m_cuePicker->setToolTip(tr("The song whose arrangements you edit"));
    m_cuePicker->setFont(uiFont(11));
    if (m_engine) {
        for (const Cue &candidate : m_engine->runningOrder().cues()) {
            if (candidate.kind == CueKind::song || candidate.id == m_cueId)
                m_cuePicker->addItem(candidate.title, candidate.id);
        }
    }
    m_cuePicker->setCurrentIndex(m_cuePicker->findData(m_cueId));
    const bool choice = m_cuePicker->count() > 1;
    m_cuePicker->setVisible(choice);
    m_title->setVisible(!choice);
    header->addWidget(m_cuePicker);
    connect(m_cuePicker, &QComboBox::activated, this, [this](int index) {
        chooseCue(m_cuePicker->itemData(index).toString());
    });
    main->addLayout(header);
    main->addWidget(rule());

    m_savedPanel = new QWidget;
    m_savedPanel->setObjectName(QStringLiteral("arrangementSavedPanel"));
    auto *saved = new QVBoxLayout(m_savedPanel);
    saved->setContentsMargins(16, 8, 16, 8);
    saved->setSpacing(6);
    saved->addWidget(caption(tr("SAVED ARRANGEMENTS")));
    m_chips = new QHBoxLayout;
    m_chips->setContentsMargins(0, 0, 0, 0);
    m_chips->setSpacing(6);
    m_chips->addStretch();
    saved->addLayout(m_chips);
    main->addWidget(m_savedPanel);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(16, 8, 16, 8);
    body->setSpacing(12);
    auto *paletteColumn = new QWidget;
    paletteColumn->setFixedWidth(250);
    auto *paletteBox = new QVBoxLayout(paletteColumn);
    paletteBox->setContentsMargins(0, 0, 0, 0);
    paletteBox->setSpacing(6);
    paletteBox->addWidget(caption(tr("SECTIONS  (TAP TO ADD)")));
    auto *paletteScroll = new QScrollArea;
    paletteScroll->setWidgetResizable(true);
    paletteScroll->setFrameShape(QFrame::NoFrame);
    paletteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *palette = new QWidget;
    palette->setObjectName(QStringLiteral("Pal"));
    palette->setStyleSheet(QStringLiteral("#Pal{background:transparent;}"));
    m_palette = new QVBoxLayout(palette);
    m_palette->setContentsMargins(0, 0, 0, 0);
    m_palette->setSpacing(3);
    paletteScroll->setWidget(palette);
    paletteBox->addWidget(paletteScroll, 1);
    body->addWidget(paletteColumn);

    auto *orderBox = new QVBoxLayout;
    orderBox->setContentsMargins(0, 0, 0, 0);
    orderBox->setSpacing(6);
    m_orderCaption = caption(tr("ORDER  (%1)").arg(0));
    m_orderCaption->setObjectName(QStringLiteral("arrangementOrderCaption"));
    orderBox->addWidget(m_orderCaption);
    auto *orderScroll = new QScrollArea;
    orderScroll->setWidgetResizable(true);
    orderScroll->setFrameShape(QFrame::NoFrame);
    orderScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    orderScroll->setStyleSheet(
            QStringLiteral("QScrollArea{background:%1;border:1px solid %2;border-radius:4px;}")
                    .arg(QStringLiteral("#0f0f0f"), QStringLiteral("#2a2a2a")));
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("Ord"));
    strip->setStyleSheet(QStringLiteral("#Ord{background:transparent;}"));
    m_strip = new QVBoxLayout(strip);
    orderScroll->setWidget(strip);
    orderBox->addWidget(orderScroll, 1);
    body->addLayout(orderBox, 1);
    main->addLayout(body, 1);
    main->addWidget(rule());

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 8, 16, 12);
    footer->setSpacing(8);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("arrangementName"));
    m_name->setPlaceholderText(tr("Arrangement name (e.g. Short Version)"));
    m_name->setFont(uiFont(12));
    m_name->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border:1px solid %2;border-radius:"
                                         "4px;color:white;padding:6px 10px;}")
                                  .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
    footer->addWidget(m_name, 1);
    const QString quiet = QStringLiteral("QPushButton{background:transparent;color:rgba(255,255,255,"
                                         "0.7);border:1px solid %1;border-radius:6px;padding:6px "
                                         "14px;}")
                                  .arg(QStringLiteral("#2a2a2a"));
    auto *clear = new QPushButton(tr("Clear"));
    clear->setObjectName(QStringLiteral("arrangementClear"));
    clear->setCursor(Qt::PointingHandCursor);
    clear->setStyleSheet(quiet);
    footer->addWidget(clear);
    m_save = primaryButton(tr("Save Arrangement"));
    footer->addWidget(m_save);
    auto *close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(quiet);
    footer->addWidget(close);
    main->addLayout(footer);

    connect(m_name, &QLineEdit::textChanged, this, &ArrangementEditorDialog::updateSaveButton);
    connect(clear, &QPushButton::clicked, this, &ArrangementEditorDialog::clearEditor);
    connect(m_save, &QPushButton::clicked, this, &ArrangementEditorDialog::saveArrangement);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    rebuildPalette();
    rebuildSaved();
    rebuildOrder();
}

void ArrangementEditorDialog::keyPressEvent(QKeyEvent *event)
{
    // Not a shortcut: a window-wide Escape would also fire while the song list is open,
    // closing the dialog with the order not yet saved.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ArrangementEditorDialog::chooseCue(const QString &cueId)
{
    if (cueId.isEmpty() || cueId == m_cueId)
        return;
    m_cueId = cueId;
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;
    m_title->setText(cue ? upperCaseLabel(cue->title) : QString());
    rebuildPalette();
    clearEditor();
}

void ArrangementEditorDialog::rebuildPalette()
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;
    clearLayout(m_palette);
    if (!cue) {
        m_palette->addStretch();
        return;
    }
    for (int i = 0; i < cue->slides.size(); ++i) {
        const Slide &slide = cue->slides.at(i);
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("arrangementPaletteButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(34);
        button->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:1px solid %2;"
                                             "border-radius:4px;text-align:left;}QToolButton:"
                                             "hover{background:rgba(255,255,255,0.06);}")
                                      .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
        auto *row = new QHBoxLayout(button);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(6);
        row->addWidget(pixmapLabel(labelDot(slide.labelColor, 8)));
        auto *names = new QVBoxLayout;
        names->setSpacing(0);
        names->addWidget(monoLabel(slideName(slide, i), 9, 1, QColor(255, 255, 255, 200)));
        QLabel *summary = toolsDialogLabel(slideSummary(slide), 10, QColor(255, 255, 255, 120),
                                           false);
        summary->setMaximumWidth(180);
        names->addWidget(summary);
        row->addLayout(names, 1);
        row->addWidget(pixmapLabel(iconPixmap(QStringLiteral("plus.circle"), kAccent, 13)));
        connect(button, &QToolButton::clicked, this, [this, i] {
            m_order.append(i);
            rebuildOrder();
        });
        m_palette->addWidget(button);
    }
    m_palette->addStretch();
}

void ArrangementEditorDialog::updateSaveButton()
{
    m_save->setEnabled(!m_order.isEmpty() && !m_name->text().trimmed().isEmpty());
}

void ArrangementEditorDialog::rebuildOrder()
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;
    clearLayout(m_strip);
    m_strip->setContentsMargins(4, 4, 4, 4);
    m_strip->setSpacing(2);
    m_orderCaption->setText(tr("ORDER  (%1)").arg(m_order.size()));
    if (m_order.isEmpty()) {
        QLabel *hint = toolsDialogLabel(
                tr("Tap sections on the left to build the order. Repeats are allowed."), 11,
                QColor(255, 255, 255, 110), true);
        hint->setAlignment(Qt::AlignCenter);
        hint->setContentsMargins(16, 24, 16, 24);
        m_strip->addWidget(hint);
    } else if (cue) {
        QWidget *strip = m_strip->parentWidget();
        for (int k = 0; k < m_order.size(); ++k) {
            const int i = m_order.at(k);
            auto *row = new OrderRow;
            row->setParent(strip);
            row->setObjectName(QStringLiteral("arrangementOrderRow"));
            row->setAcceptDrops(true);
            row->index = k;
            row->onMove = [this](int from, int to) {
                if (moveOrderEntry(m_order, from, to))
                    QTimer::singleShot(0, this, &ArrangementEditorDialog::rebuildOrder);
            };
            row->setStyleSheet(
                    QStringLiteral("background:%1;border-radius:4px;").arg(QStringLiteral("#1a1a1a")));
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(8, 5, 8, 5);
            line->setSpacing(8);
            QLabel *position = monoLabel(QString::number(k + 1), 10, 0, QColor(255, 255, 255, 120));
            position->setFixedWidth(20);
            position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            line->addWidget(position);
            line->addWidget(pixmapLabel(
                    iconPixmap(QStringLiteral("line.3.horizontal"), QColor(255, 255, 255, 80), 12)));
            if (i >= 0 && i < cue->slides.size()) {
                const Slide &slide = cue->slides.at(i);
                line->addWidget(pixmapLabel(labelDot(slide.labelColor, 8)));
                line->addWidget(monoLabel(slideName(slide, i), 9, 1, QColor(255, 255, 255, 210)));
                line->addWidget(toolsDialogLabel(slideSummary(slide), 10,
                                                 QColor(255, 255, 255, 110), false),
                                1);
            } else {
                QLabel *missing = toolsDialogLabel(tr("(missing)"), 10, QColor(255, 255, 255, 90),
                                                   false);
                missing->setObjectName(QStringLiteral("arrangementMissing"));
                line->addWidget(missing, 1);
            }
            QToolButton *remove = iconButton(QStringLiteral("minus.circle.fill"));
            remove->setObjectName(QStringLiteral("arrangementRemoveEntry"));
            connect(remove, &QToolButton::clicked, this, [this, k] {
                if (k < m_order.size()) {
                    m_order.removeAt(k);
                    rebuildOrder();
                }
            });
            line->addWidget(remove);
            m_strip->addWidget(row);
        }
    }
    m_strip->addStretch();
    updateSaveButton();
}

void ArrangementEditorDialog::rebuildSaved()
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;
    clearLayout(m_chips);
    m_chips->addStretch();
    m_savedPanel->setVisible(cue && !cue->arrangements.isEmpty());
    if (!cue)
        return;
    for (const CueArrangement &arrangement : cue->arrangements) {
        const QString id = arrangement.id;
        auto *chip = new QWidget;
        chip->setObjectName(QStringLiteral("arrangementChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        chip->setStyleSheet(QStringLiteral("background:%1;border-radius:11px;")
                                    .arg(id == m_editingId ? QStringLiteral("rgba(200,16,46,0.25)")
                                                           : QStringLiteral("#1a1a1a")));
        auto *row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 3, 6, 3);
        row->setSpacing(4);
        auto *name = new QToolButton;
        name->setObjectName(QStringLiteral("arrangementChipName"));
        name->setText(arrangement.name);
        name->setFont(uiFont(11));
        name->setStyleSheet(
                QStringLiteral("QToolButton{background:transparent;border:none;color:white;}"));
        name->setCursor(Qt::PointingHandCursor);
        connect(name, &QToolButton::clicked, this, [this, id] { loadArrangement(id); });
        row->addWidget(name);
        QToolButton *remove = iconButton(QStringLiteral("xmark.circle.fill"));
        remove->setObjectName(QStringLiteral("arrangementChipDelete"));
        connect(remove, &QToolButton::clicked, this, [this, id] { deleteArrangement(id); });
        row->addWidget(remove);
        m_chips->insertWidget(m_chips->count() - 1, chip);
    }
}

void ArrangementEditorDialog::loadArrangement(const QString &id)
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(m_cueId) : nullptr;
    if (!cue)
        return;
    for (const CueArrangement &arrangement : cue->arrangements) {
        if (arrangement.id != id)
            continue;
        m_editingId = id;
        m_order = arrangement.order;
        m_name->setText(arrangement.name);
        m_save->setText(tr("Update"));
        rebuildSaved();
        rebuildOrder();
        return;
    }
}

void ArrangementEditorDialog::deleteArrangement(const QString &id)
{
    if (m_engine)
        m_engine->deleteCueArrangement(m_cueId, id);
    if (id == m_editingId)
        clearEditor();
    rebuildSaved();
}

void ArrangementEditorDialog::clearEditor()
{
    m_editingId.clear();
    m_order.clear();
    m_name->clear();
    m_save->setText(tr("Save Arrangement"));
    rebuildSaved();
    rebuildOrder();
}

void ArrangementEditorDialog::saveArrangement()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty() || m_order.isEmpty())
        return;
    CueArrangement arrangement;
    arrangement.id = !m_editingId.isEmpty()
                             ? m_editingId
                             : QStringLiteral("arr-%1-%2")
                                       .arg(qHash(name, 0) % 1000000)
                                       .arg(m_order.size());
    arrangement.name = name;
    arrangement.order = m_order;
    if (m_engine)
        m_engine->saveCueArrangement(m_cueId, arrangement);
    clearEditor();
}

} // namespace qiv
