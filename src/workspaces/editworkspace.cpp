/*
 * Builds the editing page: a cue list on the left and, for the selected cue, a header with buttons
 * above a three-column grid of slide tiles. m_selectedCueId ties the two sides together: a row
 * click or addNewCue() sets it, then rebuildCueList() and showDetail() draw both from the engine's
 * running order. A change of the running order redraws both as well, while a live change goes to
 * refreshLiveMarks(), which swaps just the rows whose mark differs. Slides are edited in a modal
 * dialog and written back through the engine by cue id and slide index. Click handlers keep such
 * ids instead of pointers to cues, because the running order can change while the page is up.
 */
#include "workspaces/editworkspace.h"

#include "editors/addcuedialog.h"
#include "editors/refloweditordialog.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "engine/screenmodel.h"
#include "model/contentfields.h"
#include "model/cuedocumentjson.h"
#include "model/ids.h"
#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "model/slidelayouts.h"
#include "render/animatedobjects.h"
#include "render/renderfonts.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/slideeditdialog.h"
#include "workspaces/slidegriddialog.h"
#include "workspaces/slidetables.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

// Created without a parent; the layout it is added to gives it one.
QFrame *ruleLine()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    return line;
}

// Widgets are made as children of their final parent, top down: a subtree reparented
// later is restyled whole, once per level it moves through.
QLabel *pixmapLabel(const QPixmap &pixmap, QWidget *parent = nullptr)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

// A plain-text label in a font and style, no word wrap.
QLabel *textLabel(const QString &text, const QFont &font, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Has to come before setText(): with the default format Qt guesses, and a title such as
    // "<b>Intro</b>" would be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QLabel *chipLabel(const QString &text, int pixelSize, qreal spacing, const QString &style,
                  QWidget *parent)
{
    return textLabel(text, monoFont(pixelSize, spacing), style, parent);
}

// HexArgb keeps the alpha channel: white at alpha 102 becomes #66ffffff, where the plain name()
// would drop it and give solid white.
QString labelStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

// The style hint steers Qt to a similar font when the named family is not installed.
QFont geist(int pixelSize, QFont::StyleHint hint, const QString &family = QStringLiteral("Geist"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(hint);
    return font;
}

// A tool button as large as its layout asks (QToolButton sizes itself by its own text,
// so a tile without wrapped words would collapse).
class TileButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QToolButton::sizeHint(); }
    QSize minimumSizeHint() const override
    {
        return layout() ? layout()->minimumSize() : QToolButton::minimumSizeHint();
    }
};

// Joins the cue fields that makeCueRow() draws, so refreshLiveMarks() can tell whether a row is
// out of date. Selection and live state are left out because they are handled apart. The separator
// keeps neighbours from running together: without it, title "A1" with kind 2 and title "A" with
// kind 12 would both begin "A12". A further cue field shown in the row must be added here too.
QString rowSignature(const Cue &cue)
{
    return cue.title + QChar(0x1f) + QString::number(int(cue.kind)) + QChar(0x1f)
           + QString::number(cue.slides.size()) + QChar(0x1f) + cue.labelColor;
}

// Lines are joined with spaces and the label wraps them anew, so the slide's own line breaks do
// not show. A text slide without lines gives an empty string; "(blank)" is for the blank kind.
QString tileBody(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::text:
        return slide.lines.join(QLatin1Char(' '));
    case SlideKind::scripture:
        return slide.verses.join(QLatin1Char(' '));
    case SlideKind::image:
        return EditWorkspace::tr("Image");
    case SlideKind::video:
        return EditWorkspace::tr("Video");
    case SlideKind::blank:
        break;
    }
    return EditWorkspace::tr("(blank)");
}

} // namespace

EditWorkspace::EditWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent), m_engine(engine)
{
    // Kept as a replaceable function rather than a direct call. The file dialog returns an empty
    // string when it is cancelled, so an empty result means that nothing was chosen.
    m_mediaChooser = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(
                owner, tr("Choose background media"), QString(),
                tr("Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)"));
    };

    setObjectName(QStringLiteral("EditRoot"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EditRoot{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *sidebar = new QWidget;
    sidebar->setObjectName(QStringLiteral("Sidebar"));
    sidebar->setFixedWidth(240);
    sidebar->setStyleSheet(QStringLiteral("#Sidebar{background:%1;}").arg(QStringLiteral("#080808")));
    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    // The header and the list host share the sidebar's object name, so the one #Sidebar rule set
    // above colours them too.
    header->setObjectName(QStringLiteral("Sidebar"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->setSpacing(6);
    headerRow->addWidget(pixmapLabel(iconPixmap(QStringLiteral("pencil"), kAccent, 13)));
    headerRow->addWidget(monoLabel(tr("EDIT"), 10, 2, QColor(255, 255, 255, 153)));
    headerRow->addStretch();
    m_count = monoLabel(QString(), 9, 0, QColor(255, 255, 255, 102));
    m_count->setObjectName(QStringLiteral("EditCueCount"));
    headerRow->addWidget(m_count);
    column->addWidget(header);
    column->addWidget(ruleLine());

    auto *listScroll = new QScrollArea;
    listScroll->setWidgetResizable(true);
    listScroll->setFrameShape(QFrame::NoFrame);
    // The host lives as long as the page. rebuildCueList() replaces only its layout and rows, so
    // the scroll area keeps its widget.
    m_listHost = new QWidget;
    m_listHost->setObjectName(QStringLiteral("Sidebar"));
    listScroll->setWidget(m_listHost);
    column->addWidget(listScroll, 1);
    column->addWidget(ruleLine());

    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("AddCueRow"));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setIcon(icon(QStringLiteral("record.circle"), kAccent, 13));
    add->setText(tr("Add Cue"));
    add->setFont(uiFont(11));
    add->setCursor(Qt::PointingHandCursor);
    add->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    add->setStyleSheet(QStringLiteral(
            "QToolButton#AddCueRow{background:transparent;color:rgba(255,255,255,0.85);"
            "border:none;padding:8px 12px;text-align:left;}"
            "QToolButton#AddCueRow:hover{background:#141414;}"));
    connect(add, &QToolButton::clicked, this, &EditWorkspace::addNewCue);
    column->addWidget(add);
    root->addWidget(sidebar);

    auto *vertical = new QFrame;
    vertical->setFrameShape(QFrame::VLine);
    vertical->setFixedWidth(1);
    vertical->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    root->addWidget(vertical);

    m_detail = new QScrollArea;
    m_detail->setWidgetResizable(true);
    m_detail->setFrameShape(QFrame::NoFrame);
    // Pages come and go inside one host: a page moved in or out of the area would be
    // restyled whole.
    m_detailHost = new QWidget;
    m_detailHost->setObjectName(QStringLiteral("CenterStage"));
    auto *hostLayout = new QVBoxLayout(m_detailHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);
    m_detail->setWidget(m_detailHost);
    root->addWidget(m_detail, 1);

    if (m_engine) {
        // Titles, slides or their order may have changed, so both sides are drawn again. The
        // selection is kept by id and therefore survives a reorder.
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this, [this] {
            rebuildCueList();
            showDetail();
        });
        // The detail page shows nothing about what is live, so only the list needs an update here.
        connect(&m_engine->live(), &LiveModel::liveChangedAfterOutputs, this,
                &EditWorkspace::refreshLiveMarks);
        // The live cue is selected first, else the first of the running order. With no cues the id
        // stays empty and showDetail() falls back to the empty state.
        if (const Cue *live = m_engine->live().liveCue())
            m_selectedCueId = live->id;
        else if (!m_engine->runningOrder().cues().isEmpty())
            m_selectedCueId = m_engine->runningOrder().cues().first().id;
    }
    rebuildCueList();
    showDetail();
}

// Draws the list from scratch, reading the selection from m_selectedCueId and the live cue from
// the engine. Set the selection before calling it. Without an engine the list is empty and the
// count reads 0.
void EditWorkspace::rebuildCueList()
{
    const QList<Cue> cues = m_engine ? m_engine->runningOrder().cues() : QList<Cue>();
    m_count->setText(QString::number(cues.size()));
    // A widget accepts one layout at a time, so the old one must be emptied and deleted before the
    // new one can be installed on the host.
    if (QLayout *old = m_listHost->layout()) {
        clearLayout(old);
        delete old;
    }
    auto *list = new QVBoxLayout(m_listHost);
    list->setContentsMargins(8, 8, 8, 8);
    list->setSpacing(2);
    const Cue *liveCue = m_engine ? m_engine->live().liveCue() : nullptr;
    const QString liveId = liveCue ? liveCue->id : QString();
    m_rows.clear();
    for (const Cue &cue : cues) {
        // The check for an empty id keeps a cue without an id from being marked live when nothing
        // is live.
        const bool live = !liveId.isEmpty() && cue.id == liveId;
        QToolButton *row = makeCueRow(cue, cue.id == m_selectedCueId, live, m_listHost);
        list->addWidget(row);
        // Entries are appended in running order, so m_rows.at(i) describes cues.at(i).
        // refreshLiveMarks() depends on this match by position.
        m_rows.append({cue.id, rowSignature(cue), live, row});
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    list->addStretch(1);
}

// Moves the LIVE mark without rebuilding the list where it can. It uses m_engine unchecked, which
// holds because the constructor connects it only when there is an engine.
void EditWorkspace::refreshLiveMarks()
{
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    // Compares ids and signatures by position. If sizes differ, the loop never starts, so neither
    // list is read past its end; a swap of the first two cues already fails at index 0.
    bool same = cues.size() == m_rows.size();
    for (int i = 0; same && i < cues.size(); ++i)
        same = cues.at(i).id == m_rows.at(i).cueId && rowSignature(cues.at(i)) == m_rows.at(i).signature;
    if (!same) {
        // The full rebuild sets the live marks itself, so nothing is left to do after it.
        rebuildCueList();
        return;
    }
    const Cue *liveCue = m_engine->live().liveCue();
    const QString liveId = liveCue ? liveCue->id : QString();
    QLayout *list = m_listHost->layout();
    for (int i = 0; i < m_rows.size(); ++i) {
        RowState &state = m_rows[i];
        const bool live = !liveId.isEmpty() && state.cueId == liveId;
        // Going live from the third cue to the seventh of forty remakes those two rows and leaves
        // the other 38 widgets alone.
        if (live == state.live)
            continue;
        QToolButton *row
                = makeCueRow(cues.at(i), state.cueId == m_selectedCueId, live, m_listHost);
        // replaceWidget() hands back the layout item of the old row, which the caller owns.
        // Deleting it frees the item but not the row widget, which is dealt with next.
        delete list->replaceWidget(state.row, row);
        // Out of the layout the old row is still a child of the host and would be drawn over the
        // new one, so it is hidden at once. Deletion waits for the event loop, in case an event of
        // that row is still being handled.
        state.row->hide();
        state.row->deleteLater();
        // The record must follow the swap, or the next live change would compare with the old mark
        // and replace a deleted row.
        state.row = row;
        state.live = live;
    }
}

// Makes a row but does not place it; both callers put it into the list layout and record it in
// m_rows. The two flags are independent: selected gives the tint, the bar and a full white title,
// live gives the red icon and the chip, and a row can have both.
QToolButton *EditWorkspace::makeCueRow(const Cue &cue, bool selected, bool live, QWidget *parent)
{
    auto *row = new QToolButton(parent);
    row->setObjectName(QStringLiteral("CueRow"));
    row->setCheckable(false);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A plain tool button ignores its layout when it sizes itself and the vertical policy is
    // fixed, so this height is what makes room for the two lines of text.
    row->setMinimumHeight(44);
    row->setStyleSheet(QStringLiteral("QToolButton#CueRow{border:none;border-radius:4px;padding:0;"
                                      "text-align:left;background:%1;}")
                               .arg(selected ? QStringLiteral("rgba(200,16,46,0.20)")
                                             : QStringLiteral("transparent")));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(6);
    if (selected) {
        auto *bar = new QFrame(row);
        bar->setObjectName(QStringLiteral("CueRowBar"));
        bar->setFixedWidth(2);
        bar->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#c8102e")));
        layout->addWidget(bar);
    }
    QLabel *kindIcon = pixmapLabel(iconPixmap(cueKindIconName(cue.kind),
                                              live ? kAccent : QColor(255, 255, 255, 140), 13),
                                   row);
    // One pixel wider than the icon and the same for each kind, so the titles of the rows line up.
    kindIcon->setFixedWidth(14);
    layout->addWidget(kindIcon);

    auto *text = new QVBoxLayout;
    text->setSpacing(1);
    text->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(text, 1);
    QLabel *title = textLabel(cue.title, geist(12, QFont::SansSerif),
                              QStringLiteral("color:rgba(255,255,255,%1);")
                                      .arg(selected ? QStringLiteral("1.0") : QStringLiteral("0.85")),
                              row);
    title->setObjectName(QStringLiteral("CueRowTitle"));
    text->addWidget(title);
    const QFont detailFont = isRightToLeftUiLanguage()
                                     ? geist(9, QFont::SansSerif)
                                     : geist(9, QFont::Monospace, QStringLiteral("Geist Mono"));
    // tr() fills in %n from the last argument, choosing the plural form, and arg() then fills in
    // %1. A translation may therefore put the kind and the count in either order.
    QLabel *detail = textLabel(tr("%1 · %n slide(s)", nullptr, int(cue.slides.size()))
                                       .arg(cueKindDocumentName(cue.kind)),
                               detailFont, QStringLiteral("color:rgba(255,255,255,0.4);"), row);
    detail->setObjectName(QStringLiteral("CueRowDetail"));
    text->addWidget(detail);

    if (live) {
        QLabel *chip = chipLabel(tr("LIVE"), 8, 0,
                                 QStringLiteral("color:white;background:%1;border-radius:6px;"
                                                "padding:1px 4px;")
                                         .arg(QStringLiteral("#c8102e")),
                                 row);
        chip->setObjectName(QStringLiteral("CueRowLive"));
        layout->addWidget(chip);
    }
    if (!cue.labelColor.isEmpty()) {
        QLabel *dot = pixmapLabel(colorDotPixmap(parseHexColor(cue.labelColor), 10), row);
        dot->setObjectName(QStringLiteral("CueRowColor"));
        dot->setFixedWidth(10);
        layout->addWidget(dot);
    }

    // A copy for the handlers, which run long after the cue reference is gone. The click stores
    // the id first, because both redraws read it.
    const QString cueId = cue.id;
    connect(row, &QToolButton::clicked, this, [this, cueId] {
        m_selectedCueId = cueId;
        rebuildCueList();
        showDetail();
    });
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    // Capturing the row pointer is sound because the row is itself the sender: the handler cannot
    // run once the row is destroyed. The point is in the row's own coordinates.
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, cueId, row](const QPoint &point) { showCueMenu(cueId, row, point); });
    return row;
}

// Replaces the detail page with one for m_selectedCueId. When the running order has no such cue,
// after a deletion for instance, the empty state is shown and the stored id is left as it is.
void EditWorkspace::showDetail()
{
    const Cue *selected = nullptr;
    if (m_engine) {
        for (const Cue &cue : m_engine->runningOrder().cues()) {
            if (cue.id == m_selectedCueId) {
                selected = &cue;
                break;
            }
        }
    }
    // The old page may hold the tile or button whose click led here: delete it later.
    if (m_detailRoot) {
        // Hidden first, since deletion waits for the event loop and both pages would otherwise
        // share the host until then.
        m_detailRoot->hide();
        m_detailRoot->deleteLater();
    }
    auto *root = new QWidget(m_detailHost);
    m_detailRoot = root;
    root->setObjectName(QStringLiteral("CenterStage"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!selected) {
        layout->addWidget(buildEmptyState(root));
    } else {
        // selected points into the engine's list, so the page is built from a copy that does not
        // depend on that list staying unchanged.
        const Cue cue = *selected;
        layout->addWidget(buildHeader(cue, root));
        auto *rule = new QFrame(root);
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
        layout->addWidget(rule);
        auto *grid = new QWidget(root);
        grid->setObjectName(QStringLiteral("CenterStage"));
        layout->addWidget(grid, 1);
        auto *gridLayout = new QGridLayout(grid);
        gridLayout->setContentsMargins(16, 16, 16, 16);
        gridLayout->setHorizontalSpacing(12);
        gridLayout->setVerticalSpacing(12);
        // Equal stretch keeps the three columns the same width, even when a cue has a single slide
        // and two columns are empty.
        for (int c = 0; c < 3; ++c)
            gridLayout->setColumnStretch(c, 1);
        // storage owns the theme the pointer refers to, so it has to outlive the loop below. The
        // theme is looked up once for the page, not once per tile.
        Theme storage;
        const Theme *lowerThirdTheme = contentLowerThirdTheme(storage);
        // Fills the grid row by row: slide index 7 goes to row 2, column 1.
        for (int i = 0; i < cue.slides.size(); ++i)
            gridLayout->addWidget(makeSlideTile(cue, i, lowerThirdTheme, grid), i / 3, i % 3);
        // Gives the spare height to a row below the tiles. Seven slides fill rows 0 to 2 and row 3
        // stretches; six fill rows 0 and 1, and row 3 again lies below them.
        gridLayout->setRowStretch(int(cue.slides.size() / 3) + 1, 1);
    }
    m_detailHost->layout()->addWidget(root);
}

QWidget *EditWorkspace::buildEmptyState(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("EditEmptyState"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(
            pixmapLabel(iconPixmap(QStringLiteral("pencil"), QColor(255, 255, 255, 64), 28), box));
    auto *heading = new QLabel(tr("Pick a cue to edit"), box);
    heading->setFont(uiFontSemibold(22));
    heading->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.75);"));
    layout->addWidget(heading);
    auto *note = new QLabel(tr("Edit is the authoring surface. Click any cue on the left to "
                               "inspect or rewrite its slides; the live cursor is never disturbed."),
                            box);
    note->setFont(uiFont(13));
    // Without wrapping, this long sentence would force the page to be as wide as its single line.
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.45);"));
    layout->addWidget(note);
    layout->addStretch();
    return box;
}

// Shows the cue's icon, title and kind, and the buttons that open dialogs on it. The handlers
// capture the cue id and nothing of the cue itself.
QWidget *EditWorkspace::buildHeader(const Cue &cue, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("CenterStage"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(8);
    row->addWidget(pixmapLabel(iconPixmap(cueKindIconName(cue.kind), kAccent, 15), header));
    QLabel *title = textLabel(cue.title, uiFontSemibold(18), QStringLiteral("color:white;"), header);
    title->setObjectName(QStringLiteral("EditCueTitle"));
    row->addWidget(title);
    row->addWidget(chipLabel(upperCaseLabel(cueKindDocumentName(cue.kind)), 9, 1.5,
                             labelStyle(QColor(255, 255, 255, 102)), header));
    row->addStretch();

    const QString cueId = cue.id;
    // Captures by reference, which is fine because it is called only while the header is being
    // built. The click handlers outlive this method and so capture by value.
    const auto addButton = [&](const QString &text, const QString &toolTip, const char *name) {
        auto *button = new QPushButton(text, header);
        button->setObjectName(QString::fromLatin1(name));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(uiFont(12));
        button->setToolTip(toolTip);
        row->addWidget(button);
        return button;
    };
    // Reflowing works on lyrics by section, so the button is offered for songs only.
    if (cue.kind == CueKind::song) {
        QPushButton *reflow = addButton(tr("Reflow…"),
                                        tr("In-place lyric editor with per-section slides."),
                                        "EditReflow");
        connect(reflow, &QPushButton::clicked, this, [this, cueId] {
            // exec() returns when the dialog is closed, so the dialog can live on the stack. The
            // event loop keeps running meanwhile and the page may be rebuilt behind it.
            ReflowEditorDialog dialog(m_engine, this, cueId);
            dialog.exec();
        });
    }
    QPushButton *grid = addButton(tr("Slide Grid…"),
                                  tr("Full slide-grid view — click a slide to take it live."),
                                  "EditSlideGrid");
    connect(grid, &QPushButton::clicked, this, [this, cueId] {
        SlideGridDialog dialog(m_engine, cueId, this);
        dialog.exec();
    });
    QPushButton *edit = addButton(tr("Edit Cue…"), tr("Edit this cue's title, kind, and slides."),
                                  "EditCue");
    connect(edit, &QPushButton::clicked, this, [this, cueId] {
        // Looked up again at the click, since the cue may have been removed or changed after the
        // header was built. If it is gone, no dialog opens.
        if (const Cue *found = m_engine->runningOrder().find(cueId)) {
            AddCueDialog dialog(m_engine, this, found);
            dialog.exec();
        }
    });
    return header;
}

// Finds the theme against which tiles check whether their text fits. The first screen in order
// with content lower thirds enabled wins: with A off and B and C on, B's theme is used. The result
// points into the caller's storage, or is null when no screen qualifies or there is no engine.
const Theme *EditWorkspace::contentLowerThirdTheme(Theme &storage) const
{
    if (!m_engine)
        return nullptr;
    for (const Screen &screen : m_engine->lookModel().screenModel().screens) {
        Theme theme = m_engine->themeForScreen(screen.id);
        // The settings are optional, so their presence is tested before enabled is read.
        if (theme.contentLowerThirds && theme.contentLowerThirds->enabled) {
            // Moved out of the loop's local variable, which ends with this pass and would leave
            // the returned pointer dangling.
            storage = std::move(theme);
            return &storage;
        }
    }
    return nullptr;
}

// Builds the tile of one slide. index must be valid for cue.slides. The handlers remember this
// position rather than a slide id, so a page has to be rebuilt when its slides move. A null
// lowerThirdTheme turns the length check off.
QWidget *EditWorkspace::makeSlideTile(const Cue &cue, int index, const Theme *lowerThirdTheme,
                                      QWidget *parent)
{
    const Slide &slide = cue.slides.at(index);
    // Scripture is labelled by its reference, which is shown as stored; other kinds use the
    // section label, which goes through shownSectionLabel() for display.
    const QString storedLabel
            = slide.kind == SlideKind::scripture ? slide.reference : slide.sectionLabel;
    const QString labelText
            = slide.kind == SlideKind::scripture ? storedLabel : shownSectionLabel(storedLabel);
    // Taken from the stored label rather than the shown one, so the colour does not depend on how
    // the label is worded on screen.
    const QColor sectionColour = slideSectionColor(storedLabel);
    const QColor labelColour = parseHexColor(slide.labelColor);
    // The slide's own colour wins when it parses to a valid one, else the section's colour is
    // used. This choice affects the left edge; the label chip keeps the section colour.
    const QColor accent = labelColour.isValid() ? labelColour : sectionColour;
    // Image and video slides count even with an empty source, and a text slide counts once it has
    // one. The context menu is given the same flag.
    const bool hasMedia = !slide.source.isEmpty() || slide.kind == SlideKind::image
                          || slide.kind == SlideKind::video;

    auto *tile = new TileButton(parent);
    tile->setObjectName(QStringLiteral("SlideTile"));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // border-left has to follow border, because the shorthand would otherwise reset the coloured
    // left edge.
    tile->setStyleSheet(QStringLiteral("QToolButton#SlideTile{background:%1;border:1px solid %2;"
                                       "border-left:3px solid %3;border-radius:8px;"
                                       "text-align:left;padding:0;}")
                                .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"),
                                     accent.name(QColor::HexArgb)));
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    layout->addLayout(top);
    top->addWidget(chipLabel(QString::number(index + 1), 9, 1, labelStyle(QColor(255, 255, 255, 102)),
                             tile));
    if (!labelText.isEmpty()) {
        QLabel *label = chipLabel(upperCaseLabel(labelText), 9, 1, labelStyle(sectionColour), tile);
        label->setObjectName(QStringLiteral("SlideTileLabel"));
        top->addWidget(label);
    }
    top->addStretch();
    if (slide.disabled) {
        QLabel *skip = chipLabel(tr("SKIP"), 8, 1,
                                 QStringLiteral("color:white;background:rgba(255,255,255,0.18);"
                                                "border-radius:4px;padding:1px 4px;"),
                                 tile);
        skip->setObjectName(QStringLiteral("SlideSkip"));
        top->addWidget(skip);
    }
    if (lowerThirdTheme) {
        const std::optional<ContentFields> content = slideContentFields(slide, cue.kind);
        // Some slides yield no content fields, so that is tested before the value is used. The
        // chip only warns; the tile still opens the slide as usual.
        if (content && contentLowerThirdOverflows(*content, *lowerThirdTheme)) {
            QLabel *tooLong = chipLabel(
                    tr("TOO LONG"), 8, 1,
                    QStringLiteral("color:#FFB400;border:1px solid rgba(255,180,0,0.7);"
                                   "border-radius:4px;padding:1px 4px;background:transparent;"),
                    tile);
            tooLong->setObjectName(QStringLiteral("SlideTooLong"));
            tooLong->setToolTip(tr("Too long for a lower third. Right-click → Split in Two."));
            top->addWidget(tooLong);
        }
    }
    if (!slide.layout.isEmpty()) {
        const QString name = slideLayoutDisplayName(slide.layout);
        QLabel *badge = chipLabel(upperCaseLabel(name), 8, 1,
                                  labelStyle(QColor(255, 255, 255, 153)), tile);
        badge->setObjectName(QStringLiteral("SlideLayoutBadge"));
        badge->setToolTip(plainTextToolTip(tr("Layout: %1").arg(name)));
        top->addWidget(badge);
    }
    if (hasMedia)
        top->addWidget(pixmapLabel(iconPixmap(slide.kind == SlideKind::video
                                                      ? QStringLiteral("play.rectangle")
                                                      : QStringLiteral("photo"),
                                              QColor(255, 255, 255, 150), 12),
                                   tile));
    if (slide.kind == SlideKind::text)
        top->addWidget(pixmapLabel(
                iconPixmap(QStringLiteral("pencil"), QColor(255, 255, 255, 128), 12), tile));

    auto *body = new QLabel(tile);
    body->setObjectName(QStringLiteral("SlideTileBody"));
    body->setTextFormat(Qt::PlainText);
    body->setText(tileBody(slide));
    body->setWordWrap(true);
    body->setFont(geist(13, QFont::SansSerif));
    // Keeps a tile with little or no text tall enough to read as a tile and to click.
    body->setMinimumHeight(70);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->setStyleSheet(QStringLiteral("color:rgba(255,255,255,%1);")
                                .arg(slide.disabled ? QStringLiteral("0.4") : QStringLiteral("0.85")));
    layout->addWidget(body);

    const QString cueId = cue.id;
    connect(tile, &QToolButton::clicked, this, [this, cueId, index] { editSlide(cueId, index); });
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    // The handler is given the tile because the point it receives is relative to the tile, not to
    // the page.
    connect(tile, &QWidget::customContextMenuRequested, this,
            [this, cueId, index, tile, hasMedia](const QPoint &point) {
                showSlideMenu(cueId, index, tile, hasMedia, point);
            });
    return tile;
}

// Appends a cue with one empty text slide, so the new page has a tile to click. The slide holds
// one empty line rather than no lines.
void EditWorkspace::addNewCue()
{
    if (!m_engine)
        return;
    Cue cue;
    cue.id = newId();
    cue.title = QStringLiteral("New Cue");
    cue.kind = CueKind::custom;
    Slide slide;
    slide.kind = SlideKind::text;
    slide.lines = QStringList{QString()};
    slide.sectionLabel.clear();
    cue.slides.append(slide);
    // Selects the id that append() returns, not cue.id. A redraw set off from within append()
    // would still use the old selection, so both sides are drawn again below.
    m_selectedCueId = m_engine->runningOrder().append(cue);
    rebuildCueList();
    showDetail();
}

// Opens the editor for one slide and writes the result back if it is accepted. The page is not
// redrawn here; it follows the running order's presentationChanged signal.
void EditWorkspace::editSlide(const QString &cueId, int slideIndex)
{
    if (!m_engine)
        return;
    const Cue *cue = nullptr;
    for (const Cue &candidate : m_engine->runningOrder().cues()) {
        if (candidate.id == cueId) {
            cue = &candidate;
            break;
        }
    }
    // The index was stored when the tile was built, so both the cue and the position are checked
    // against the current running order.
    if (!cue || slideIndex < 0 || slideIndex >= cue->slides.size())
        return;
    // The last use of the cue pointer. The dialog runs its own event loop, during which the
    // running order may change, so after it only the id and the index are used.
    SlideEditDialog dialog(cue->slides.at(slideIndex), this,
                           m_engine->lowerThirdModel().lowerThirds(), m_engine->scenes().groups());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // For a picture only the notes are written. Taking the path below would also send lines and a
    // section label to a slide that is not being edited as text.
    if (dialog.isPicture()) {
        // An empty optional means there are no notes to store, and the slide is left untouched; an
        // empty string is still a value and is written.
        if (const std::optional<QString> notes = dialog.notes())
            m_engine->setSlideNotes(cueId, slideIndex, *notes);
        return;
    }
    m_engine->setSlideText(cueId, slideIndex, dialog.lines(), dialog.sectionLabel(),
                           dialog.notes());
}

} // namespace qiv
