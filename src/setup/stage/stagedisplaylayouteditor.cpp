/*
 * Builds the stage editor, a dialog with a layout list, a canvas and an inspector, and saves edits
 * into the engine's look model as they are made. The canvas holds the working copy of the layout
 * named by m_currentLayoutId, and saveCurrentLayout stores it when its JSON differs from
 * m_lastSavedJson. Canvas changes, a timer and the end of the dialog lead to that save. Methods
 * that switch, add, copy or delete layouts save first, because loadLayout replaces the canvas
 * content. Without an engine the dialog still opens on a default layout, but stores nothing.
 */
#include "setup/stage/stagedisplaylayouteditor.h"

#include "engine/revozoruvengine.h"
#include "setup/stage/stagelayoutcanvas.h"
#include "setup/stage/stagelayoutpresets.h"
#include "ui/editorwindows.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace qiv {

namespace {

// The form in which two states of a layout are compared: the same JSON value is written as the
// same bytes, so a plain comparison shows whether there is something to save.
QByteArray compactJson(const StageLayout &layout)
{
    return QJsonDocument(layout.toJson()).toJson(QJsonDocument::Compact);
}

QPushButton *topButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(11));
    return button;
}

// Builds an id from the prefix and the current time in milliseconds, counting up while the id is
// taken. At 1000 ms with "layout-1000" and "layout-1001" in use, the result is "layout-1002".
// taken has to answer false at some point, or the loop doesn't end.
QString uniqueStamp(const QString &prefix, const std::function<bool(const QString &)> &taken)
{
    qint64 ms = QDateTime::currentMSecsSinceEpoch();
    QString id = prefix + QString::number(ms);
    while (taken(id))
        id = prefix + QString::number(++ms);
    return id;
}

} // namespace

// engine may be null. m_looks is then null too, so each use of it has to be guarded by a test of
// m_engine. m_looks is set from m_engine, which therefore has to be declared before it in the
// class.
StageDisplayLayoutEditor::StageDisplayLayoutEditor(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_looks(m_engine ? &m_engine->lookModel() : nullptr)
{
    setWindowTitle(tr("Stage Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("CenterStage"));
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(12, 8, 12, 8);
    topRow->setSpacing(8);
    topRow->addWidget(monoLabel(tr("STAGE EDITOR"), 13, 2, QColor(255, 255, 255, 150)));
    topRow->addStretch();
    QPushButton *addText = topButton(tr("+ Text"), top);
    QPushButton *addLive = topButton(tr("+ Live"), top);
    QPushButton *addShape = topButton(tr("+ Shape"), top);
    QPushButton *addImage = topButton(tr("+ Image"), top);
    QPushButton *addVideo = topButton(tr("+ Video"), top);
    for (QPushButton *button : {addText, addLive, addShape, addImage, addVideo})
        topRow->addWidget(button);
    m_makeLiveButton = new QPushButton(tr("Make Live"), top);
    m_makeLiveButton->setObjectName(QStringLiteral("StageMakeLive"));
    m_makeLiveButton->setCursor(Qt::PointingHandCursor);
    m_makeLiveButton->setIcon(icon(QStringLiteral("checkmark"), Qt::white, 12));
    topRow->addWidget(m_makeLiveButton);
    auto *close = new QPushButton(tr("Close"), top);
    close->setCursor(Qt::PointingHandCursor);
    topRow->addWidget(close);
    root->addWidget(top);
    root->addWidget(hairline(true));

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    root->addLayout(body, 1);

    auto *sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("Sidebar"));
    sidebar->setFixedWidth(220);
    sidebar->setStyleSheet(QStringLiteral("#Sidebar{background:%1;}").arg(u"#080808"));
    auto *side = new QVBoxLayout(sidebar);
    side->setContentsMargins(8, 8, 8, 8);
    side->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(monoLabel(tr("LAYOUTS"), 10, 2, QColor(255, 255, 255, 140)));
    header->addStretch();
    auto *newLayout = new QToolButton(sidebar);
    newLayout->setObjectName(QStringLiteral("StageNewLayout"));
    newLayout->setText(QStringLiteral("+"));
    newLayout->setCursor(Qt::PointingHandCursor);
    newLayout->setPopupMode(QToolButton::InstantPopup);
    newLayout->setToolTip(tr("New layout — pick a preset or start blank"));
    newLayout->setStyleSheet(QStringLiteral(
            "QToolButton{color:white;background:rgba(255,255,255,0.10);border:1px solid "
            "rgba(255,255,255,0.18);border-radius:4px;padding:0px 7px;font-size:14px;}"
            "QToolButton::menu-indicator{image:none;}"));
    auto *newMenu = new QMenu(newLayout);
    newMenu->addSection(tr("New from preset"));
    QList<StageLayout> presets = builtInStageLayoutPresets();
    presets.append(voiceTeleprompterStageLayout());
    for (const StageLayout &preset : presets) {
        // The translated name serves twice, as the menu entry and as the name of the layout made
        // from it.
        const QString name = tr(preset.name.toUtf8().constData());
        // The handler copies the preset, because the list it comes from ends with the constructor.
        connect(newMenu->addAction(name), &QAction::triggered, this,
                [this, preset, name] { addLayout(preset, name); });
    }
    newMenu->addSeparator();
    connect(newMenu->addAction(tr("Blank Layout")), &QAction::triggered, this,
            &StageDisplayLayoutEditor::addBlankLayout);
    newLayout->setMenu(newMenu);
    header->addWidget(newLayout);
    side->addLayout(header);
    m_layoutList = new QListWidget(sidebar);
    m_layoutList->setObjectName(QStringLiteral("StageLayoutList"));
    // Several layouts can be selected at once, for deleting them together from the context menu.
    m_layoutList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_layoutList->setContextMenuPolicy(Qt::CustomContextMenu);
    side->addWidget(m_layoutList, 1);
    QLabel *hint = monoLabel(
            tr("Click a layout to edit it. Changes save as you go; Make Live puts it on the stage."),
            9, 0, QColor(255, 255, 255, 110));
    hint->setWordWrap(true);
    side->addWidget(hint);
    body->addWidget(sidebar);
    body->addWidget(hairline(false));

    auto *host = new QWidget(this);
    host->setObjectName(QStringLiteral("CenterStage"));
    host->setStyleSheet(QStringLiteral("#CenterStage{background:%1;}").arg(u"#080808"));
    auto *hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(24, 24, 24, 24);
    m_canvas = new StageLayoutCanvas(host);
    hostLayout->addWidget(m_canvas);
    body->addWidget(host, 1);
    body->addWidget(hairline(false));

    auto *right = new QWidget(this);
    right->setObjectName(QStringLiteral("RightPanel"));
    right->setFixedWidth(300);
    right->setStyleSheet(QStringLiteral("#RightPanel{background:%1;}").arg(u"#080808"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(12, 12, 12, 12);
    rightLayout->setSpacing(8);
    rightLayout->addWidget(monoLabel(tr("INSPECTOR"), 10, 2, QColor(0xc8, 0x10, 0x2e)));
    auto *inspector = new QWidget(right);
    inspector->setObjectName(QStringLiteral("RightPanel"));
    m_inspectorLayout = new QVBoxLayout(inspector);
    m_inspectorLayout->setContentsMargins(0, 0, 0, 0);
    m_inspectorLayout->setSpacing(8);
    rightLayout->addWidget(inspector);
    rightLayout->addStretch();
    body->addWidget(right);

    // With an engine, the autosave timer takes its time from the engine's time source.
    if (m_engine)
        m_autosaveTimer.setClock(m_engine->timeSource());
    m_autosaveTimer.setInterval(400);

    connect(addText, &QPushButton::clicked, this, &StageDisplayLayoutEditor::addTextObject);
    connect(addLive, &QPushButton::clicked, this, &StageDisplayLayoutEditor::addLiveObject);
    connect(addShape, &QPushButton::clicked, this, &StageDisplayLayoutEditor::addShapeObject);
    connect(addImage, &QPushButton::clicked, this, &StageDisplayLayoutEditor::addImageObject);
    connect(addVideo, &QPushButton::clicked, this, &StageDisplayLayoutEditor::addVideoObject);
    // The id is read when the button is clicked, so the button acts on the layout being edited at
    // that moment.
    connect(m_makeLiveButton, &QPushButton::clicked, this,
            [this] { makeLive(m_currentLayoutId); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_layoutList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A click with Ctrl or Shift changes the selection and must not swap the layout on the
        // canvas.
        if (QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            return;
        loadLayout(item->data(Qt::UserRole).toString());
    });
    // itemChanged reports every change to an item, not just a finished rename. Code that sets
    // texts, data or fonts on the items therefore has to block the list's signals, as
    // rebuildLayoutList and startRename do.
    connect(m_layoutList, &QListWidget::itemChanged, this, &StageDisplayLayoutEditor::applyRename);
    connect(m_layoutList, &QListWidget::customContextMenuRequested, this,
            &StageDisplayLayoutEditor::showLayoutMenu);
    connect(m_canvas, &StageLayoutCanvas::selectionChanged, this,
            &StageDisplayLayoutEditor::rebuildInspector);
    connect(m_canvas, &StageLayoutCanvas::changed, this, [this] {
        rebuildInspector();
        saveCurrentLayout();
    });
    // A tick without edits ends at the JSON comparison and doesn't touch the model.
    m_autosaveTimer.callOnTimeout([this] { saveCurrentLayout(); });
    // finished follows both accept and reject, so the last edits are stored whether the dialog is
    // left by Close or by Escape.
    connect(this, &QDialog::finished, this, &StageDisplayLayoutEditor::saveCurrentLayout);
    if (m_engine) {
        // Keeps the names, object counts and live mark in step with the model, whichever code
        // changed it.
        connect(m_looks, &LookModel::stageLayoutsChanged, this, [this] {
            rebuildLayoutList();
            updateMakeLiveButton();
        });
    }

    m_autosaveTimer.start();
    // Comes last because it fills widgets made above. m_currentLayoutId is still empty here, so
    // the save at the start of loadLayout does nothing, and the editor opens on the live layout.
    loadLayout(m_engine ? m_looks->activeStageLayoutId() : QString());
}

StageDisplayLayoutEditor::~StageDisplayLayoutEditor() = default;

// Stores the canvas content under m_currentLayoutId if it has changed since it was last loaded or
// saved. It can be called freely: without an engine, a current layout or a change it returns
// early.
void StageDisplayLayoutEditor::saveCurrentLayout()
{
    if (!m_engine || m_currentLayoutId.isEmpty())
        return;
    StageLayout layout = m_canvas->stageLayout();
    layout.id = m_currentLayoutId;
    const QByteArray json = compactJson(layout);
    if (json == m_lastSavedJson)
        return;
    // Set before the model is changed, so a save reached again through the model's signals would
    // find nothing new.
    m_lastSavedJson = json;
    m_looks->upsertStageLayout(layout);
}

// Puts a layout on the canvas and makes it the current one. An unknown id falls back to the first
// layout of the model; without an engine or any layouts, the default layout is used.
void StageDisplayLayoutEditor::loadLayout(const QString &id)
{
    // Has to run before m_currentLayoutId changes; later, the old canvas content would be stored
    // under the new layout's id.
    saveCurrentLayout();
    StageLayout chosen = defaultStageLayout();
    if (m_engine && !m_looks->stageLayouts().isEmpty()) {
        const QList<StageLayout> &layouts = m_looks->stageLayouts();
        const auto found = std::find_if(layouts.cbegin(), layouts.cend(),
                                        [&](const StageLayout &l) { return l.id == id; });
        chosen = found != layouts.cend() ? *found : layouts.constFirst();
    }
    m_currentLayoutId = chosen.id;
    // The id and the saved text are set before the canvas gets the layout. A save during or after
    // the load then uses the right id and writes nothing as long as the canvas gives the layout
    // back unchanged.
    m_lastSavedJson = compactJson(chosen);
    m_canvas->setStageLayout(chosen);
    rebuildLayoutList();
    updateMakeLiveButton();
    rebuildInspector();
}

// An id that no layout in the model has. Without an engine no id counts as taken, so the first
// stamp is used.
QString StageDisplayLayoutEditor::newLayoutId() const
{
    return uniqueStamp(QStringLiteral("layout-"), [this](const QString &id) {
        return m_engine
               && std::any_of(m_looks->stageLayouts().cbegin(), m_looks->stageLayouts().cend(),
                              [&](const StageLayout &l) { return l.id == id; });
    });
}

// An id that is unique within the layout on the canvas, which is as far as the search goes. Two
// texts added in the same millisecond get stamps one apart.
QString StageDisplayLayoutEditor::newObjectId(const QString &prefix) const
{
    const StageLayout layout = m_canvas->stageLayout();
    const QList<StageObject> &objects = layout.objects;
    return uniqueStamp(prefix + QLatin1Char('-'), [&](const QString &id) {
        return std::any_of(objects.cbegin(), objects.cend(),
                           [&](const StageObject &o) { return o.id == id; });
    });
}

// Stores the layout as a new one and opens it. It is taken by value because duplicateLayout passes
// an element of the model's own list, which must stay as it is while the copy gets its own id and
// name.
void StageDisplayLayoutEditor::addLayout(StageLayout layout, const QString &name)
{
    saveCurrentLayout();
    if (!m_engine)
        return;
    // A preset or a duplicate arrives with the id of its source; under that id it would share the
    // identity of the original instead of being a new layout.
    layout.id = newLayoutId();
    layout.name = name;
    m_looks->upsertStageLayout(layout);
    loadLayout(layout.id);
}

void StageDisplayLayoutEditor::duplicateLayout(const QString &id)
{
    // If the layout to copy is the one on the canvas, its latest edits have to be in the model
    // before the copy is taken.
    saveCurrentLayout();
    if (!m_engine)
        return;
    for (const StageLayout &layout : m_looks->stageLayouts()) {
        if (layout.id == id) {
            addLayout(layout, tr("%1 Copy").arg(layout.name));
            // Leaves the loop at once, since addLayout has just added to the list it runs over.
            return;
        }
    }
}

void StageDisplayLayoutEditor::addBlankLayout()
{
    addLayout(StageLayout(), tr("New Layout"));
}

// Makes a layout the live one without changing which layout is edited; the context menu can pass a
// layout other than the current one.
void StageDisplayLayoutEditor::makeLive(const QString &id)
{
    if (!m_engine || id.isEmpty())
        return;
    // Stores pending edits first, so that the layout goes live as the canvas shows it.
    saveCurrentLayout();
    m_looks->setActiveStageLayout(id);
    rebuildLayoutList();
    updateMakeLiveButton();
}

void StageDisplayLayoutEditor::deleteLayouts(const QStringList &ids)
{
    // Besides keeping the edits, this makes m_lastSavedJson match the canvas. The save at the
    // start of loadLayout below then writes nothing; with a pending edit it would store the
    // current layout again just after its removal.
    saveCurrentLayout();
    if (!m_engine)
        return;
    for (const QString &id : ids) {
        // Keeps one layout in the model: with three layouts and all three ids given, two are
        // removed and the third stays.
        if (m_looks->stageLayouts().size() <= 1)
            break;
        m_looks->removeStageLayout(id);
    }
    const QList<StageLayout> &layouts = m_looks->stageLayouts();
    const bool editedKept = std::any_of(layouts.cbegin(), layouts.cend(), [this](const StageLayout &l) {
        return l.id == m_currentLayoutId;
    });
    // The edited layout stays open if it survived; otherwise the editor moves to the live one, or
    // to the first if loadLayout doesn't find that id.
    loadLayout(editedKept ? m_currentLayoutId : m_looks->activeStageLayoutId());
}

// Opens the inline editor on the row with this id; the new name arrives in applyRename through
// itemChanged.
void StageDisplayLayoutEditor::startRename(const QString &id)
{
    for (int row = 0; row < m_layoutList->count(); ++row) {
        QListWidgetItem *item = m_layoutList->item(row);
        if (item->data(Qt::UserRole).toString() != id)
            continue;
        // The row's text also holds the live mark and the object count, so the bare name for the
        // editor comes from the model.
        QString name;
        if (m_engine) {
            for (const StageLayout &layout : m_looks->stageLayouts()) {
                if (layout.id == id) {
                    name = layout.name;
                    break;
                }
            }
        }
        {
            // Without the blocker, setText would call applyRename with an unchanged name. That
            // rebuilds the list and deletes the item still in use here. The block ends before
            // editItem, because the finished edit has to be reported.
            const QSignalBlocker blocker(m_layoutList);
            item->setText(name);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        m_layoutList->editItem(item);
        return;
    }
}

void StageDisplayLayoutEditor::applyRename(QListWidgetItem *item)
{
    if (!m_engine || !item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    const QString name = item->text().trimmed();
    const QList<StageLayout> &layouts = m_looks->stageLayouts();
    const auto found = std::find_if(layouts.cbegin(), layouts.cend(),
                                    [&](const StageLayout &l) { return l.id == id; });
    if (found == layouts.cend())
        return;
    if (name.isEmpty() || name == found->name) {
        rebuildLayoutList();
        return;
    }
    saveCurrentLayout();
    StageLayout renamed = *found;
    renamed.name = name;
    m_looks->upsertStageLayout(renamed);
    // The canvas holds its own copy with the old name, and the next save would write that back. So
    // the copy is renamed as well.
    if (id == m_currentLayoutId) {
        // The selected object is remembered and set again, as the canvas is given a whole new
        // layout in between.
        const int index = m_canvas->selectedIndex();
        StageLayout edited = m_canvas->stageLayout();
        edited.name = name;
        m_canvas->setStageLayout(edited);
        m_canvas->setSelectedIndex(index);
        edited.id = m_currentLayoutId;
        // Records the renamed state, with the id set as saveCurrentLayout sets it, so the rename
        // alone doesn't cause another save.
        m_lastSavedJson = compactJson(edited);
    }
    // With a zero delay the rebuild runs once control is back in the event loop; it returns the
    // live mark and the object count to the row.
    QTimer::singleShot(0, this, &StageDisplayLayoutEditor::rebuildLayoutList);
}

void StageDisplayLayoutEditor::showLayoutMenu(const QPoint &pos)
{
    QListWidgetItem *item = m_layoutList->itemAt(pos);
    if (!item)
        return;
    // The menu runs its own event loop, in which the list may be rebuilt and the item deleted. The
    // handlers therefore work with copied ids and not with the item.
    const QString id = item->data(Qt::UserRole).toString();
    // A right click on a selected row targets the whole selection, on another row just that row.
    // The targets matter for Delete; the other entries act on the clicked layout.
    QStringList targets = item->isSelected() ? selectedLayoutIds() : QStringList();
    if (targets.isEmpty())
        targets = {id};
    const bool live = m_engine && m_looks->activeStageLayoutId() == id;
    QMenu menu(m_layoutList);
    connect(menu.addAction(tr("Rename")), &QAction::triggered, this, [this, id] { startRename(id); });
    connect(menu.addAction(tr("Duplicate")), &QAction::triggered, this,
            [this, id] { duplicateLayout(id); });
    if (!live) {
        connect(menu.addAction(tr("Make Live")), &QAction::triggered, this,
                [this, id] { makeLive(id); });
    }
    menu.addSeparator();
    QAction *remove = menu.addAction(targets.size() < 2
                                             ? tr("Delete")
                                             : tr("Delete %1 Layouts").arg(targets.size()));
    // The last layout can't be deleted; deleteLayouts keeps to the same limit when the whole
    // selection is given.
    remove->setEnabled(m_engine && m_looks->stageLayouts().size() > 1);
    connect(remove, &QAction::triggered, this, [this, targets] { deleteLayouts(targets); });
    menu.exec(m_layoutList->mapToGlobal(pos));
}

// Fills the list anew from the model: the arrow and green mark the live layout, bold the edited
// one, and one row can have both.
void StageDisplayLayoutEditor::rebuildLayoutList()
{
    // The items are in the list from their construction, so setData would fire itemChanged.
    // applyRename would then take a row text such as "Main   4" for a new name and rename the
    // layout "Main" to it.
    const QSignalBlocker blocker(m_layoutList);
    // Read before clear() drops the items, and kept as ids because a layout's row may have
    // changed.
    const QStringList selected = selectedLayoutIds();
    m_layoutList->clear();
    if (!m_engine)
        return;
    const QString active = m_looks->activeStageLayoutId();
    for (const StageLayout &layout : m_looks->stageLayouts()) {
        const bool isActive = layout.id == active;
        auto *item = new QListWidgetItem(QStringLiteral("%1%2   %3")
                                                 .arg(isActive ? QStringLiteral("▶ ")
                                                               : QStringLiteral("    "),
                                                      layout.name)
                                                 .arg(layout.objects.size()),
                                         m_layoutList);
        item->setData(Qt::UserRole, layout.id);
        if (isActive) {
            item->setToolTip(tr("Live"));
            item->setForeground(QColor(34, 197, 94));
        }
        if (layout.id == m_currentLayoutId) {
            QFont font = item->font();
            font.setWeight(QFont::Bold);
            item->setFont(font);
            // NoUpdate makes the row current without selecting it, so the selection stays what the
            // user had.
            m_layoutList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        }
        if (selected.contains(layout.id))
            item->setSelected(true);
    }
}

QStringList StageDisplayLayoutEditor::selectedLayoutIds() const
{
    QStringList ids;
    for (const QListWidgetItem *item : m_layoutList->selectedItems())
        ids.append(item->data(Qt::UserRole).toString());
    return ids;
}

void StageDisplayLayoutEditor::updateMakeLiveButton()
{
    const bool live = m_engine && m_looks->activeStageLayoutId() == m_currentLayoutId;
    m_makeLiveButton->setText(live ? tr("Live") : tr("Make Live"));
    m_makeLiveButton->setEnabled(!live);
    m_makeLiveButton->setToolTip(live ? tr("This layout is currently driving the stage display.")
                                      : tr("Push this layout to the live stage display."));
    // The disabled state doubles as the live badge: the button is red while the layout can be made
    // live and turns green when it is.
    m_makeLiveButton->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;"
                           "padding:5px 12px;}QPushButton:disabled{background:%2;color:white;}")
                    .arg(QStringLiteral("#c8102e"), QStringLiteral("#22c55e")));
}

void StageDisplayLayoutEditor::addTextObject()
{
    StageObject object;
    object.id = newObjectId(QStringLiteral("text"));
    object.type = StageObjectType::text;
    // The centre is at 960, 540 (760 + 400 / 2 and 480 + 120 / 2), the middle of a 1920×1080 area.
    // Live and file objects get the same centre with other sizes.
    object.frame = QRectF(760, 480, 400, 120);
    object.text = QStringLiteral("Text");
    object.fontSize = 48;
    object.fontColor = Qt::white;
    object.align = StageTextAlign::center;
    // Saving isn't done here; it follows from the canvas's changed signal or the next autosave
    // tick.
    m_canvas->addObject(object);
}

void StageDisplayLayoutEditor::addLiveObject()
{
    StageObject object;
    object.id = newObjectId(QStringLiteral("live"));
    object.type = StageObjectType::linkedText;
    object.frame = QRectF(560, 440, 800, 200);
    // A live object gets a source where a text object gets its fixed text.
    object.source = StageObjectSource::current_slide;
    object.fontSize = 64;
    object.fontColor = Qt::white;
    object.fontWeight = QStringLiteral("bold");
    object.align = StageTextAlign::center;
    m_canvas->addObject(object);
}

void StageDisplayLayoutEditor::addShapeObject()
{
    StageObject object;
    object.id = newObjectId(QStringLiteral("shape"));
    object.type = StageObjectType::shape;
    object.frame = QRectF(760, 480, 400, 200);
    object.fill = QColor(51, 51, 51);
    m_canvas->addObject(object);
}

void StageDisplayLayoutEditor::addImageObject()
{
    addFileObject(StageObjectType::image);
}

void StageDisplayLayoutEditor::addVideoObject()
{
    addFileObject(StageObjectType::video);
}

// Shared by image and video; a type other than video gets the image filter and id prefix.
void StageDisplayLayoutEditor::addFileObject(StageObjectType type)
{
    const bool video = type == StageObjectType::video;
    const QString path = QFileDialog::getOpenFileName(
            this, video ? tr("Choose video") : tr("Choose image"), QString(),
            video ? tr("Video (*.mp4 *.mov *.m4v *.webm)")
                  : tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    // The path is empty when the file dialog is cancelled, and no object is added.
    if (path.isEmpty())
        return;
    StageObject object;
    object.id = newObjectId(video ? QStringLiteral("video") : QStringLiteral("image"));
    object.type = type;
    object.frame = QRectF(660, 340, 600, 400);
    // The object refers to the chosen file by its path; the content isn't read or copied here.
    object.src = path;
    object.opacity = 1.0;
    m_canvas->addObject(object);
}

QDialog *openStageLayoutEditor(RevozoruvEngine *engine, QWidget *parent)
{
    // The slot outlives the call, so a later call can find the dialog that is still open. As a
    // QPointer it becomes null when that dialog is deleted.
    static QPointer<QDialog> slot;
    return editorwindows::open<StageDisplayLayoutEditor>(slot, QStringLiteral("stageLayout"),
                                                         engine, parent);
}

} // namespace qiv
