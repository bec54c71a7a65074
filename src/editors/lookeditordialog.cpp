/*
 * Builds the dialog's widgets once in the constructor, then moves data between those widgets and
 * m_looks in two directions. loadCurrentLook fills the editors and builds the screen cards from
 * the look at m_current, and commitEditorToLook reads them back into that same look. m_current
 * says which look the editors belong to, so a command commits before it moves the index, while
 * deletion skips the commit on purpose. The list, the badges and the title are redrawn from
 * m_looks, m_isNew and the model's active id by rebuildLookList.
 */
#include "editors/lookeditordialog.h"

#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "outputs/outputkinds.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"
#include "ui/wheelguard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

// The accent behind captions, badges and checked chips; accentAt derives the translucent shades
// from it, so a change here reaches them all.
const QColor kAccent(0xC8, 0x10, 0x2E);

QColor whiteA(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Takes the alpha as a fraction from 0 to 1, unlike whiteA, which takes 0 to 255.
QColor accentAt(double alpha)
{
    QColor colour = kAccent;
    colour.setAlphaF(float(alpha));
    return colour;
}

// A colour for a style sheet: "rgba(r,g,b,a)" with the alpha as 0..1 in two places.
QString cssRgba(const QColor &colour)
{
    // accentAt(0.6) gives "rgba(200,16,46,0.60)". QString::number ignores the user's locale, so
    // the decimal mark stays a point; a comma there would break the rgba() argument list.
    return u"rgba(%1,%2,%3,%4)"_s.arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue())
            .arg(QString::number(colour.alphaF(), 'f', 2));
}

// Handles more kinds than offeredLayers lists, so offering another of them needs no new name here.
// The switch has no default, which lets the compiler warn when a kind is added to the enum; a
// value outside the cases falls through to the plain layer key.
QString layerDisplayName(LayerKind kind)
{
    switch (kind) {
    case LayerKind::background: return LookEditorDialog::tr("Background");
    // The second argument is a translation disambiguation: it lets translators word the layer
    // "Slide" apart from other uses of the same English word.
    case LayerKind::slide: return LookEditorDialog::tr("Slide", "layer");
    case LayerKind::media: return LookEditorDialog::tr("Media");
    case LayerKind::props: return LookEditorDialog::tr("Props");
    case LayerKind::messages: return LookEditorDialog::tr("Messages");
    case LayerKind::announcements: return LookEditorDialog::tr("Announcements");
    case LayerKind::mask: return LookEditorDialog::tr("Mask");
    case LayerKind::videoInput: return LookEditorDialog::tr("Video Input");
    }
    return layerKey(kind);
}

QString layerIconName(LayerKind kind)
{
    switch (kind) {
    case LayerKind::background: return u"rectangle.fill"_s;
    case LayerKind::slide: return u"text.alignleft"_s;
    case LayerKind::media: return u"play.rectangle.fill"_s;
    case LayerKind::props: return u"star.fill"_s;
    case LayerKind::messages: return u"bubble.left.fill"_s;
    case LayerKind::announcements: return u"megaphone.fill"_s;
    case LayerKind::mask: return u"scissors"_s;
    case LayerKind::videoInput: return u"video.fill"_s;
    }
    return u"rectangle"_s;
}

// The position in this array is the item data in the blend box and is cast straight to
// LayerBlendMode on commit, so the order has to follow that enum, with the default "normal" at 0.
const char *const kBlendNames[] = {"normal", "multiply", "screen", "overlay", "add"};
// Same rule as the blend names: the position is cast to LayerTransition, and 0 is the default cut.
// QT_TRANSLATE_NOOP only marks the words for the translators; buildCard looks them up under
// "qiv::domain" when it fills the box.
const char *const kTransitionNames[] = {QT_TRANSLATE_NOOP("qiv::domain", "Cut"),
                                        QT_TRANSLATE_NOOP("qiv::domain", "Fade"),
                                        QT_TRANSLATE_NOOP("qiv::domain", "Crossfade"),
                                        QT_TRANSLATE_NOOP("qiv::domain", "Slide Up"),
                                        QT_TRANSLATE_NOOP("qiv::domain", "Slide Down")};

// A caption of the form's left column: fixed width, 12 px, white a 178.
QLabel *rowLabel(const QString &text, int width)
{
    QLabel *label = toolsDialogLabel(text, 12, whiteA(178), false);
    label->setFixedWidth(width);
    return label;
}

QLabel *sectionCaption(const QString &text)
{
    return monoLabel(text, 11, 2, kAccent);
}

// A one pixel line: only the thickness is fixed, so the layout stretches it along the other
// direction.
QFrame *rule(bool horizontal)
{
    auto *line = new QFrame;
    if (horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setStyleSheet(u"background:#2a2a2a;"_s);
    return line;
}

// "(no override)" or "(per-screen)" with an empty id, then the named items by id.
template <typename Items>
void fillIdCombo(QComboBox *box, const QString &first, const Items &items)
{
    // The empty id is the stored form of "nothing chosen": commitEditorToLook writes it as it is,
    // and updateGlobalThemeHint tests for it. It has to stay the first item, since selectId falls
    // back to index 0.
    box->addItem(first, QString());
    for (const auto &item : items)
        box->addItem(item.name, item.id);
}

// The item whose data is the id; the first item when none is.
void selectId(QComboBox *box, const QString &id)
{
    // findData gives -1 for an id that is not in the box, such as a theme that has been removed,
    // and the max below turns that into 0. The box then shows "no choice", and the next commit
    // stores the empty id in place of the old one.
    const int index = id.isEmpty() ? 0 : box->findData(id);
    box->setCurrentIndex(std::max(index, 0));
}

// For boxes whose item data is an enum value; a value that is not listed selects the first entry,
// which is the default.
void selectValue(QComboBox *box, int value)
{
    box->setCurrentIndex(std::max(box->findData(value), 0));
}

} // namespace

// The two model pointers are read through m_engine in the initialiser list, which works because
// the class declares m_engine before them. Without an engine both stay null; the dialog still
// opens and edits its own list, but has no themes or screens to offer and stores nothing.
LookEditorDialog::LookEditorDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_lookModel(m_engine ? &m_engine->lookModel() : nullptr)
    , m_themeModel(m_engine ? &m_engine->themeModel() : nullptr)
{
    setWindowTitle(tr("Look Editor"));
    setMinimumSize(980, 640);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(u"#0f0f0f"_s));
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Left: the look list.
    auto *left = new QWidget;
    left->setFixedWidth(220);
    left->setStyleSheet(u"background:%1;"_s.arg(u"#080808"_s));
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto *listHeader = new QHBoxLayout;
    listHeader->setContentsMargins(16, 12, 16, 12);
    listHeader->addWidget(monoLabel(tr("LOOKS"), 11, 2, kAccent));
    listHeader->addStretch();
    auto *add = new QToolButton;
    add->setObjectName(u"NewLook"_s);
    add->setIcon(icon(u"plus.circle"_s, whiteA(178), 16));
    add->setIconSize(QSize(16, 16));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(u"QToolButton{border:none;background:transparent;padding:0;}"_s);
    add->setToolTip(tr("New Look"));
    connect(add, &QToolButton::clicked, this, &LookEditorDialog::newLook);
    listHeader->addWidget(add);
    leftColumn->addLayout(listHeader);
    leftColumn->addWidget(rule(true));
    m_list = new QListWidget;
    m_list->setObjectName(u"LookList"_s);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(2);
    m_list->setStyleSheet(
            u"QListWidget{background:transparent;border:none;padding:%1px;outline:none;}"
            "QListWidget::item{border-radius:4px;background:transparent;color:transparent;"
            "padding:0;margin:0;border:none;}QListWidget::item:selected{background:%2;}"_s
                    .arg(8)
                    .arg(cssRgba(accentAt(0.12))));
    // Queued: the pick rebuilds the list, which must not happen inside its own signal.
    connect(m_list, &QListWidget::currentRowChanged, this, &LookEditorDialog::pickRow,
            Qt::QueuedConnection);
    leftColumn->addWidget(m_list, 1);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(u"Close"_s);
    close->setCursor(Qt::PointingHandCursor);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Return in the name
    // field could press one of them.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &LookEditorDialog::closeSaving);
    footer->addWidget(close);
    footer->addStretch();
    leftColumn->addLayout(footer);
    root->addWidget(left);
    root->addWidget(rule(false));

    // Right: the current look.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea{border:none;background:transparent;}"_s);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    scroll->setWidget(content);
    root->addWidget(scroll, 1);

    auto *header = new QHBoxLayout;
    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    QFont titleFont = uiFont(22);
    titleFont.setWeight(QFont::DemiBold);
    m_title = plainLabel(tr("Edit Look"), titleFont, u"color:white;"_s);
    m_title->setObjectName(u"LookTitle"_s);
    titleRow->addWidget(m_title);
    m_liveBadge = monoLabel(tr("ON SCREEN NOW"), 9, 1, kAccent);
    m_liveBadge->setObjectName(u"OnScreenNow"_s);
    m_liveBadge->setStyleSheet(u"color:%1;background:transparent;border:1px solid %2;"
                               "border-radius:3px;padding:2px 5px;"_s
                                       .arg(kAccent.name(), cssRgba(accentAt(0.6))));
    titleRow->addWidget(m_liveBadge, 0, Qt::AlignVCenter);
    titleRow->addStretch();
    heading->addLayout(titleRow);
    QLabel *subtitle = toolsDialogLabel(
            tr("Each screen can have its own theme and visible layers under this Look."), 12,
            whiteA(140), true);
    subtitle->setMaximumWidth(420);
    heading->addWidget(subtitle);
    m_saveNote = toolsDialogLabel(
            tr("Save keeps your changes. The screens change when you press Make Live."), 12,
            accentAt(0.85), true);
    m_saveNote->setMaximumWidth(420);
    m_saveNote->setObjectName(u"SaveWaitsNote"_s);
    heading->addWidget(m_saveNote);
    header->addLayout(heading, 1);
    header->addSpacing(12);

    // Kept as a member, like Take Off Screens and Make Live, because rebuildLookList changes its
    // state; Save has the same state throughout and stays local.
    m_delete = new QPushButton(icon(u"trash"_s, kAccent, 12), tr("Delete"));
    m_delete->setObjectName(u"DeleteLook"_s);
    m_delete->setIconSize(QSize(12, 12));
    connect(m_delete, &QPushButton::clicked, this, &LookEditorDialog::deleteCurrentLook);
    auto *save = new QPushButton(tr("Save"));
    save->setObjectName(u"SaveLook"_s);
    connect(save, &QPushButton::clicked, this, &LookEditorDialog::save);
    m_takeOff = new QPushButton(tr("Take Off Screens"));
    m_takeOff->setObjectName(u"TakeOff"_s);
    m_takeOff->setToolTip(
            tr("Take this Look off the screens. They go back to the theme that is applied."));
    connect(m_takeOff, &QPushButton::clicked, this, &LookEditorDialog::takeOffScreens);
    m_makeLive = primaryButton(tr("Make Live"));
    m_makeLive->setToolTip(tr("Save this Look and put it on the screens now."));
    connect(m_makeLive, &QPushButton::clicked, this, &LookEditorDialog::makeLive);
    for (QPushButton *button : {m_delete, save, m_takeOff, m_makeLive}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        header->addWidget(button, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    column->addSpacing(8);
    column->addWidget(sectionCaption(tr("IDENTITY")));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(rowLabel(tr("Name"), 80));
    m_name = new QLineEdit;
    m_name->setObjectName(u"LookName"_s);
    m_name->setPlaceholderText(tr("Look name"));
    nameRow->addWidget(m_name, 1);
    column->addLayout(nameRow);

    column->addSpacing(8);
    column->addWidget(sectionCaption(tr("ALL SCREENS")));
    auto *globalRow = new QHBoxLayout;
    globalRow->addWidget(rowLabel(tr("Theme"), 60));
    m_globalTheme = new QComboBox;
    m_globalTheme->setObjectName(u"GlobalTheme"_s);
    // Filled before the signal is connected: adding the first item moves the index from -1 to 0,
    // and updateGlobalThemeHint would then write to m_globalHint, which is created further down.
    fillIdCombo(m_globalTheme, tr("(per-screen)"),
                m_engine ? m_themeModel->themes() : QList<Theme>());
    connect(m_globalTheme, &QComboBox::currentIndexChanged, this,
            &LookEditorDialog::updateGlobalThemeHint);
    globalRow->addWidget(m_globalTheme, 1);
    column->addLayout(globalRow);
    m_globalHint = toolsDialogLabel(QString(), 11, whiteA(115), true);
    m_globalHint->setObjectName(u"GlobalThemeHint"_s);
    column->addWidget(m_globalHint);

    column->addSpacing(8);
    column->addWidget(sectionCaption(tr("PER-SCREEN SETTINGS")));
    // A host of its own lets rebuildScreenCards empty and refill the cards without touching the
    // rest of the column.
    m_cardsHost = new QWidget;
    m_cardsLayout = new QVBoxLayout(m_cardsHost);
    m_cardsLayout->setContentsMargins(0, 0, 0, 0);
    m_cardsLayout->setSpacing(12);
    column->addWidget(m_cardsHost);
    column->addStretch();

    // The working copy. Edits go into m_looks and are handed to the model one look at a time by
    // saveCurrentLook.
    if (m_engine)
        m_looks = m_lookModel->looks();
    // This has to come after all widgets exist, because both branches end in loadCurrentLook and
    // rebuildLookList, which write to the labels, buttons and card layout without null checks.
    if (!m_looks.isEmpty()) {
        m_current = 0;
        rebuildLookList();
        loadCurrentLook();
    } else {
        // With no looks to edit, the dialog starts one, and newLook also puts it into the model at
        // once. m_current is still -1 here, so the save at its start does nothing.
        newLook();
    }

    // Fit to the screen the dialog is on.
    QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (on) {
        // The larger of the fixed minimum and what the layout needs; the fit below does not go
        // under it, even on a small screen.
        const QSize minimum = minimumSize().expandedTo(layout()->minimumSize());
        const QRect available = on->availableGeometry();
        // Only shrinks, leaving 40 px of the screen free. A dialog 1400 wide on a screen with 1280
        // available becomes 1240; with 900 available the candidate is 860, so a minimum of 980
        // wins.
        const QSize fitted(std::min(width(), std::max(minimum.width(), available.width() - 40)),
                           std::min(height(), std::max(minimum.height(), available.height() - 40)));
        if (fitted != size())
            resize(fitted);
    }

    WheelGuard::install(this);
}

LookEditorDialog::~LookEditorDialog() = default;

// The single list that buildCard and commitEditorToLook both walk. The hashes of a card are read
// with value(kind) and dereferenced at once, so a kind walked on commit but not built into the
// card would give a null pointer.
QList<LayerKind> LookEditorDialog::offeredLayers()
{
    return {LayerKind::videoInput, LayerKind::background, LayerKind::slide,
            LayerKind::media,      LayerKind::props,      LayerKind::messages};
}

// --- Commands ----------------------------------------------------------------------------

void LookEditorDialog::newLook()
{
    // Has to run while m_current still names the old look; after the index moves, the old look's
    // edits would be written into the new one.
    saveCurrentLook();
    Look look;
    // Without braces a UUID starts with a group of eight hex digits, so the id is that group in
    // capitals: "3f2b9c1a-..." becomes "3F2B9C1A".
    look.id = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
    look.name = tr("New Look");
    m_looks.append(look);
    m_current = int(m_looks.size()) - 1;
    // Only changes what is shown: the title reads "New Look" and Delete stays hidden until the
    // look is saved, made live or left for another. The model gets the look just below in any
    // case.
    m_isNew = true;
    if (m_engine)
        m_lookModel->upsertLook(look);
    rebuildLookList();
    loadCurrentLook();
}

void LookEditorDialog::pickRow(int row)
{
    // Row -1 means that no row is current. The check against m_current matters because the call is
    // queued: by the time it runs, the row may already be the one being edited, and loading it
    // again would discard edits not yet committed.
    if (row < 0 || row >= m_looks.size() || row == m_current)
        return;
    // Commits under the old index first. The list rebuild inside it puts the selection back on the
    // old row for a moment; loadCurrentLook then selects the new one.
    saveCurrentLook();
    m_current = row;
    m_isNew = false;
    loadCurrentLook();
}

void LookEditorDialog::save()
{
    saveCurrentLook();
    m_isNew = false;
    // A second rebuild is needed: the one inside saveCurrentLook ran while m_isNew was still set,
    // so the title and the hidden Delete button were those of a new look.
    rebuildLookList();
}

void LookEditorDialog::makeLive()
{
    // The model has to hold the edits before the engine is given the id, since only the id is
    // passed on.
    saveCurrentLook();
    m_isNew = false;
    if (hasCurrent() && m_engine)
        m_engine->setActiveLookId(m_looks.at(m_current).id);
    rebuildLookList();
}

void LookEditorDialog::takeOffScreens()
{
    if (m_engine)
        m_engine->takeLookOff();
    // Refreshes the badges, the note and the button from the model's active id. The editors are
    // not committed or reloaded, so unsaved edits stay in them.
    rebuildLookList();
}

void LookEditorDialog::closeSaving()
{
    saveCurrentLook();
    accept();
}

void LookEditorDialog::deleteCurrentLook()
{
    if (!hasCurrent())
        return;
    // A copy, not a reference: the name and id are needed while the question runs its own event
    // loop, and a reference into m_looks would not survive a change of the list.
    const Look look = m_looks.at(m_current);
    QMessageBox question(QMessageBox::Question, tr("Delete Look"),
                         tr("Delete “%1”? This cannot be undone.").arg(look.name),
                         QMessageBox::Yes | QMessageBox::No, this);
    // The name is typed by the user, so something like "<b>Main</b>" has to appear as written and
    // not be taken as rich text.
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    if (m_engine)
        m_engine->removeLook(look.id);
    m_looks.removeAt(m_current);
    if (!m_looks.isEmpty()) {
        // The look that moves up into the gap becomes current, or the new last one if the end was
        // removed: deleting index 2 of 3 leaves two looks and gives min(2, 1) = 1.
        m_current = std::min(m_current, int(m_looks.size()) - 1);
        rebuildLookList();
        // Loads without committing first; the editors still hold the deleted look, and a commit
        // here would write it over its neighbour.
        loadCurrentLook();
    } else {
        // Marks the editors as belonging to no look, so the save at the start of newLook does not
        // try to store the deleted one.
        m_current = -1;
        newLook();
    }
}

void LookEditorDialog::saveCurrentLook()
{
    commitEditorToLook();
    if (!hasCurrent())
        return;
    if (m_engine)
        m_lookModel->upsertLook(m_looks.at(m_current));
    // Shows a changed name in the list; signals are blocked during the rebuild, so this does not
    // come back as a pick.
    rebuildLookList();
}

void LookEditorDialog::giveOutputOwnScreen(const QString &outputId, const QString &screenId)
{
    // The cards are rebuilt from m_looks at the end, so whatever is set in them has to be stored
    // first or it would be lost. This comes before the engine check and only touches the working
    // copy.
    commitEditorToLook();
    if (!m_engine)
        return;
    // An empty id means that no screen was split off; the cards then stay as they are.
    const QString newId = m_lookModel->splitOutputToOwnScreen(outputId);
    if (newId.isEmpty())
        return;
    // Goes through all the working looks, not just the current one, so the output keeps the theme
    // and layers it had under the old screen. Looks without an entry for that screen get none for
    // the new one either.
    for (Look &look : m_looks) {
        const auto it = look.screenAssignments.constFind(screenId);
        // The explicit copy is made before insert runs. Passing *it directly would hand over a
        // reference into the very container that insert may reorganise.
        if (it != look.screenAssignments.constEnd())
            look.screenAssignments.insert(newId, LookScreenAssignment(*it));
    }
    rebuildScreenCards();
}

// --- Editors and the working look ----------------------------------------------------------

void LookEditorDialog::commitEditorToLook()
{
    if (!hasCurrent())
        return;
    Look &look = m_looks[m_current];
    const QString name = m_name->text().trimmed();
    // A blank name, or one of spaces only, keeps the previous name, so clearing the field cannot
    // leave a look without a label in the list.
    if (!name.isEmpty())
        look.name = name;
    look.globalThemeID = m_globalTheme->currentData().toString();
    // The assignments are written anew from the cards. A screen with Override off gets no entry,
    // and it is this absence that makes buildCard show the switch as off next time.
    look.screenAssignments.clear();
    for (const ScreenCardControls &card : std::as_const(m_cards)) {
        if (!card.overrideSwitch->isChecked())
            continue;
        LookScreenAssignment assignment;
        assignment.themeID = card.theme->currentData().toString();
        // Null on cards whose screen is not a stage; the id then keeps its default.
        if (card.stageLayout)
            assignment.stageLayoutID = card.stageLayout->currentData().toString();
        // Starts from an empty set, so an unchecked chip leaves its layer out whatever a fresh
        // assignment begins with.
        assignment.visibleLayers.clear();
        for (LayerKind kind : offeredLayers()) {
            if (card.chips.value(kind)->isChecked())
                assignment.visibleLayers.insert(kind);
            // Opacity, blend and transition are stored for a hidden layer as well, so its mix is
            // still there when the chip is checked again. Only values other than the defaults get
            // an entry: 100 is left out, 35 is stored as 0.35.
            const int opacity = card.opacity.value(kind)->value();
            if (opacity != 100)
                assignment.layerOpacity.insert(kind, opacity / 100.0);
            const int blend = card.blend.value(kind)->currentData().toInt();
            // Item 0 is "normal", which is also what buildCard assumes when there is no entry.
            if (blend != 0)
                assignment.layerBlend.insert(kind, LayerBlendMode(blend));
            const int transition = card.transition.value(kind)->currentData().toInt();
            if (transition != 0)
                assignment.layerTransition.insert(kind, LayerTransition(transition));
        }
        look.screenAssignments.insert(card.screenId, assignment);
    }
}

void LookEditorDialog::loadCurrentLook()
{
    if (!hasCurrent())
        return;
    const Look &look = m_looks.at(m_current);
    m_name->setText(look.name);
    selectId(m_globalTheme, look.globalThemeID);
    // Called directly because selectId signals only when the index changes: going from one look
    // without a global theme to another sends nothing, and at first load the hint would stay
    // empty.
    updateGlobalThemeHint();
    rebuildScreenCards();
    rebuildLookList();
}

void LookEditorDialog::updateGlobalThemeHint()
{
    m_globalHint->setText(m_globalTheme->currentData().toString().isEmpty()
                                  ? tr("Every screen follows its own setting below.")
                                  : tr("Every screen uses this theme, whatever the cue says. A "
                                       "screen with its own theme below still wins."));
}

void LookEditorDialog::rebuildLookList()
{
    // clear and setCurrentRow would otherwise emit currentRowChanged and queue pickRow calls for
    // moves the user did not make.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    const QString activeId = m_engine ? m_lookModel->activeLookId() : QString();
    for (int i = 0; i < m_looks.size(); ++i) {
        const Look &look = m_looks.at(i);
        // The item carries the name as text, but the list's style sheet makes that text
        // transparent; what is seen is the row widget attached below.
        auto *item = new QListWidgetItem(look.name, m_list);
        // The height has to be given here, because the list sizes a row by its item and not by the
        // widget laid over it.
        item->setSizeHint(QSize(0, 30));
        auto *row = new QWidget;
        // The widget covers the item, so clicks have to pass through it to the list or the row
        // could not be selected.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->setStyleSheet(u"background:transparent;"_s);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 6, 12, 6);
        layout->setSpacing(8);
        auto *glyph = new QLabel;
        glyph->setPixmap(iconPixmap(u"rectangle.on.rectangle"_s, whiteA(153), 13));
        layout->addWidget(glyph);
        layout->addWidget(toolsDialogLabel(look.name, 12, whiteA(i == m_current ? 255 : 217), false),
                          1);
        // The check for an empty id keeps a look from matching when no look is active.
        if (!activeId.isEmpty() && look.id == activeId) {
            QLabel *live = monoLabel(tr("LIVE"), 8, 1, kAccent);
            live->setObjectName(u"LiveBadge"_s);
            live->setStyleSheet(u"color:%1;background:transparent;border:1px solid %2;"
                                "border-radius:3px;padding:1px 4px;"_s
                                        .arg(kAccent.name(), cssRgba(accentAt(0.6))));
            layout->addWidget(live);
        }
        m_list->setItemWidget(item, row);
    }
    if (hasCurrent())
        m_list->setCurrentRow(m_current);

    // True only when the look being edited is the active one; the badge, the note about Save and
    // the Take Off button all follow it.
    const bool live = hasCurrent() && !activeId.isEmpty() && m_looks.at(m_current).id == activeId;
    m_liveBadge->setVisible(live);
    m_saveNote->setVisible(live);
    m_takeOff->setVisible(live);
    // Stays enabled for the look that is already live, since pressing it again is how saved
    // changes to that look reach the screens.
    m_makeLive->setEnabled(true);
    m_title->setText(m_isNew ? tr("New Look") : tr("Edit Look"));
    m_delete->setVisible(!m_isNew);
}

void LookEditorDialog::rebuildScreenCards()
{
    // The layout and m_cards are emptied together: m_cards holds plain pointers to widgets in that
    // layout, and the next commit would follow them.
    clearLayout(m_cardsLayout);
    m_cards.clear();
    if (!hasCurrent())
        return;
    const QList<Screen> screens = m_engine ? m_lookModel->screenModel().screens : QList<Screen>();
    if (screens.isEmpty()) {
        m_cardsLayout->addWidget(toolsDialogLabel(
                tr("(No screens defined in this presentation)"), 12, whiteA(110), false));
        return;
    }
    for (const Screen &screen : screens)
        m_cards.append(buildCard(screen, m_cardsLayout));
    // Rebuilt cards get the guard too: the wheel scrolls the dialog, it never picks a theme.
    WheelGuard::install(m_cardsHost);
}

// Reads m_lookModel and m_themeModel without a null check. That holds because rebuildScreenCards
// calls it once per screen, and the screen list is empty without an engine. A current look is
// needed too.
ScreenCardControls LookEditorDialog::buildCard(const Screen &screen, QVBoxLayout *into)
{
    ScreenCardControls card;
    card.screenId = screen.id;
    const Look &look = m_looks.at(m_current);
    const auto assigned = look.screenAssignments.constFind(screen.id);
    // Having an entry at all is what Override means; the contents of the entry do not matter here.
    const bool hasAssignment = assigned != look.screenAssignments.constEnd();

    auto *frame = new QFrame;
    frame->setObjectName(u"ScreenCard"_s);
    frame->setStyleSheet(u"background:%1;border-radius:8px;"_s.arg(u"#1a1a1a"_s));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->addWidget(toolsDialogLabel(screen.name, 13, whiteA(235), false));
    header->addWidget(monoLabel(u"[%1]"_s.arg(screenRoleKey(screen.role)), 10, 1, kAccent));
    header->addStretch();
    header->addWidget(monoLabel(tr("Override"), 10, 0, whiteA(235)));
    card.overrideSwitch = new QivSwitch;
    card.overrideSwitch->setChecked(hasAssignment);
    header->addWidget(card.overrideSwitch);
    column->addLayout(header);

    const QList<Output> outputs = m_lookModel->screenModel().outputsForScreen(screen.id);
    for (const Output &output : outputs) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *glyph = new QLabel;
        glyph->setPixmap(iconPixmap(u"cable.connector"_s, whiteA(102), 11));
        row->addWidget(glyph);
        row->addWidget(toolsDialogLabel(
                u"%1 · %2"_s.arg(output.name, outputKindLabel(int(output.kind))), 11, whiteA(166),
                false));
        row->addStretch();
        // An output that is alone on its screen already has a screen of its own, so the button is
        // offered only from two outputs up.
        if (outputs.size() > 1) {
            auto *own = new QPushButton(tr("Give it its own screen"));
            own->setFont(uiFont(10));
            own->setCursor(Qt::PointingHandCursor);
            own->setAutoDefault(false);
            own->setToolTip(tr("Move this output to a screen of its own, so this Look can give "
                               "it a different theme and layers."));
            // Copied for the lambda, which runs long after the loop variable and the screen list
            // are gone.
            const QString outputId = output.id;
            const QString screenId = screen.id;
            // Posted: the split rebuilds the cards, and with them this button.
            connect(own, &QPushButton::clicked, this, [this, outputId, screenId] {
                QMetaObject::invokeMethod(
                        this, [this, outputId, screenId] { giveOutputOwnScreen(outputId, screenId); },
                        Qt::QueuedConnection);
            });
            card.ownScreenButtons.insert(output.id, own);
            row->addWidget(own);
        }
        column->addLayout(row);
    }
    if (outputs.size() > 1) {
        column->addWidget(toolsDialogLabel(tr("These outputs show the same picture. To treat one "
                                              "differently, give it its own screen."),
                                           10, whiteA(115), true));
    }

    card.body = new QWidget;
    auto *body = new QVBoxLayout(card.body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);

    auto *themeRow = new QHBoxLayout;
    themeRow->addWidget(rowLabel(tr("Theme"), 60));
    card.theme = new QComboBox;
    fillIdCombo(card.theme, tr("(no override)"), m_themeModel->themes());
    themeRow->addWidget(card.theme, 1);
    body->addLayout(themeRow);

    // Only stage screens get this box; elsewhere card.stageLayout stays null, and both loading and
    // committing test for that.
    if (screen.role == ScreenRole::stage) {
        auto *stageRow = new QHBoxLayout;
        // Translated under the context of another dialog, so the wording comes from that dialog's
        // entry and not from one of this class.
        QLabel *caption = toolsDialogLabel(
                QCoreApplication::translate("qiv::ScreenSetupDialog", "Stage Layout"), 12,
                whiteA(178), true);
        caption->setFixedWidth(60);
        stageRow->addWidget(caption);
        card.stageLayout = new QComboBox;
        fillIdCombo(card.stageLayout, tr("(no override)"), m_lookModel->stageLayouts());
        stageRow->addWidget(card.stageLayout, 1);
        body->addLayout(stageRow);
    }

    auto *layersRow = new QHBoxLayout;
    layersRow->addWidget(rowLabel(tr("Layers"), 60), 0, Qt::AlignTop);
    for (LayerKind kind : offeredLayers()) {
        auto *chip = new QToolButton;
        chip->setCheckable(true);
        chip->setText(layerDisplayName(kind));
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setIconSize(QSize(10, 10));
        chip->setFont(monoFont(10));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setToolTip(tr("%1 layer").arg(layerDisplayName(kind)));
        chip->setStyleSheet(u"QToolButton{background:%1;color:rgba(255,255,255,0.45);border:none;"
                            "border-radius:11px;padding:5px 9px;}"
                            "QToolButton:checked{background:%2;color:white;}"_s
                                    .arg(u"#1f1f1f"_s, kAccent.name()));
        chip->setIcon(icon(layerIconName(kind), whiteA(115), 10));
        // The icon is drawn in a given colour, so the :checked rule of the style sheet cannot
        // recolour it. Connected before the card is loaded, so that checking a chip from the look
        // also brightens its icon.
        connect(chip, &QToolButton::toggled, chip, [chip, kind](bool on) {
            chip->setIcon(icon(layerIconName(kind), whiteA(on ? 255 : 115), 10));
        });
        card.chips.insert(kind, chip);
        layersRow->addWidget(chip);
    }
    layersRow->addStretch();
    body->addLayout(layersRow);

    card.layerGrid = new QWidget;
    auto *grid = new QGridLayout(card.layerGrid);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const QColor captionColour = whiteA(90);
    grid->addWidget(monoLabel(tr("LAYER"), 8, 1, captionColour), 0, 0);
    grid->addWidget(monoLabel(tr("OPACITY"), 8, 1, captionColour), 0, 1);
    // Column 3, because column 2 holds the percent figures, which have no caption.
    grid->addWidget(monoLabel(tr("BLEND"), 8, 1, captionColour), 0, 3);
    grid->addWidget(monoLabel(tr("TRANSITION"), 8, 1, captionColour), 0, 4);
    int gridRow = 1;
    for (LayerKind kind : offeredLayers()) {
        grid->addWidget(toolsDialogLabel(layerDisplayName(kind), 10, whiteA(180), false), gridRow, 0);
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(100);
        slider->setFixedWidth(100);
        grid->addWidget(slider, gridRow, 1);
        QLabel *percent = monoLabel(u"100%"_s, 9, 0, whiteA(150));
        // Connected before the look is loaded, so a stored opacity also updates the figure. A
        // loaded 100 changes nothing and sends no signal, and the label already reads "100%".
        connect(slider, &QSlider::valueChanged, percent,
                [percent](int value) { percent->setText(u"%1%"_s.arg(value)); });
        grid->addWidget(percent, gridRow, 2);
        auto *blend = new QComboBox;
        // The index is stored as the item's data, and commit and load work with that number, not
        // with the text. The 5 has to match the length of the name array.
        for (int i = 0; i < 5; ++i)
            blend->addItem(QString::fromLatin1(kBlendNames[i]), i);
        grid->addWidget(blend, gridRow, 3);
        auto *transition = new QComboBox;
        for (int i = 0; i < 5; ++i)
            transition->addItem(QCoreApplication::translate("qiv::domain", kTransitionNames[i]), i);
        grid->addWidget(transition, gridRow, 4);
        card.opacity.insert(kind, slider);
        card.percent.insert(kind, percent);
        card.blend.insert(kind, blend);
        card.transition.insert(kind, transition);
        ++gridRow;
    }
    body->addWidget(card.layerGrid);
    column->addWidget(card.body);

    // Load the card from the look.
    if (hasAssignment) {
        const LookScreenAssignment &a = *assigned;
        selectId(card.theme, a.themeID);
        if (card.stageLayout)
            selectId(card.stageLayout, a.stageLayoutID);
        for (LayerKind kind : offeredLayers()) {
            card.chips.value(kind)->setChecked(a.visibleLayers.contains(kind));
            const auto opacity = a.layerOpacity.constFind(kind);
            // Rounded, not cut off: 29 is stored as 0.29, and 0.29 * 100 can land just under 29,
            // which truncation would turn into 28. The clamp brings values out of range onto the
            // slider, so 1.2 becomes 100 and -0.1 becomes 0.
            const int value = opacity == a.layerOpacity.constEnd()
                                      ? 100
                                      : int(std::clamp<long>(std::lround(*opacity * 100), 0, 100));
            card.opacity.value(kind)->setValue(value);
            // A missing entry stands for the default, the counterpart of commitEditorToLook
            // leaving defaults out.
            selectValue(card.blend.value(kind), int(a.layerBlend.value(kind, LayerBlendMode::normal)));
            selectValue(card.transition.value(kind),
                        int(a.layerTransition.value(kind, LayerTransition::cut)));
        }
    } else {
        // The starting point offered when Override is first switched on: everything visible except
        // video input, with the sliders and boxes at the defaults they were built with. It is not
        // stored while the switch stays off.
        for (LayerKind kind : offeredLayers())
            card.chips.value(kind)->setChecked(kind != LayerKind::videoInput);
    }

    for (LayerKind kind : offeredLayers()) {
        QToolButton *chip = card.chips.value(kind);
        QWidget *controls[] = {card.opacity.value(kind), card.percent.value(kind),
                               card.blend.value(kind), card.transition.value(kind)};
        // Captures the array by value, so the lambda keeps its own four pointers after this turn
        // of the loop has ended.
        const auto enable = [controls](bool on) {
            for (QWidget *control : controls)
                control->setEnabled(on);
        };
        // Applied once by hand, because the chips were set before this connection exists and their
        // signals have passed. Disabling does not alter the values.
        enable(chip->isChecked());
        connect(chip, &QToolButton::toggled, this, enable);
    }
    // The body already sits in the frame's layout at this point; showing it without a parent would
    // open it as a window of its own. Switching Override off only hides the body, so switching it
    // on again before a rebuild brings the same settings back.
    card.body->setVisible(hasAssignment);
    connect(card.overrideSwitch, &QivSwitch::toggled, card.body, &QWidget::setVisible);

    into->addWidget(frame);
    return card;
}

} // namespace qiv
