/*
 * Builds a dialog that edits one list of canvas objects and keeps snapshots of that list for undo.
 * Edits reach the canvas in two stages: inspector fields change the selected object live, and a
 * finished edit emits the canvas's committed signal, which pushHistory answers with a snapshot.
 * Undo and redo load a snapshot back into the canvas and rebuild the inspector, whose fields read
 * their values just once, when built. Settings are read in the constructor and written only by
 * makeLive, so closing the dialog stores nothing.
 */
#include "editors/stageeditordialog.h"

#include "editors/theme/objectcanvaswidget.h"
#include "ui/clearlayout.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The constructor reads this key and makeLive writes it; changing it leaves layouts stored earlier
// unread.
const QString kLayoutKey = QStringLiteral("stage/customLayout");
const QColor kAccent(200, 16, 46);

// One entry of the sidebar's object list: its name and the text a new object of that kind starts
// with.
struct StageKind
{
    // Untranslated source text. It is shown through tr() but also kept as the item's key, so
    // lookups work in any language.
    const char *name;
    const char *text; // nullptr: the blank object's text stays
};

// QT_TRANSLATE_NOOP only marks the names for extraction; tr() translates them when the list is
// filled. The context must stay the qualified class name, or tr() finds no translation.
// addObjectOfKind compares against "Shape", so renaming that entry needs a change there too.
const StageKind kKinds[] = {
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Current Slide"), "{{lyrics}}"},
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Next Cue"), "{{next}}"},
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Cue Title"), "{{cue.title}}"},
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Clock"), "{{clock}}"},
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Text"), "Text"},
        {QT_TRANSLATE_NOOP("qiv::StageEditorDialog", "Shape"), nullptr},
};

QLabel *sectionLabel(const QString &text)
{
    return monoLabel(text, 9, 1, QColor(255, 255, 255, 140));
}

// QColor::name() gives "#rrggbb", so 200, 16, 46 becomes "#c8102e" and any alpha is not shown.
void setSwatchStyle(QPushButton *swatch, const QColor &colour)
{
    swatch->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;")
                                  .arg(colour.name(), QStringLiteral("#2a2a2a")));
}

// The button starts without a parent and gets one when it is added to a layout installed on a
// widget.
QToolButton *historyButton(const QString &iconName, const QString &tip)
{
    auto *button = new QToolButton;
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    button->setIcon(icon(iconName, QColor(255, 255, 255, 180), 14));
    button->setToolTip(tip);
    return button;
}

} // namespace

// Absent keys fall back to fixed values: an empty object yields kind 0 with empty text, a rect of
// 0, 0, 0.4, 0.15 and size 48. Fields without a key here keep the CanvasObject defaults.
CanvasObject StageEditorDialog::stageObjectFromJson(const QJsonObject &json)
{
    CanvasObject object;
    object.kind = json.value(QStringLiteral("kind")).toInt(0);
    object.text = json.value(QStringLiteral("text")).toString();
    object.rect = QRectF(json.value(QStringLiteral("x")).toDouble(0),
                         json.value(QStringLiteral("y")).toDouble(0),
                         json.value(QStringLiteral("w")).toDouble(0.4),
                         json.value(QStringLiteral("h")).toDouble(0.15));
    // Without a colour string the object keeps its default white.
    const QString colour = json.value(QStringLiteral("color")).toString();
    if (!colour.isEmpty())
        object.color = QColor::fromString(colour);
    object.fontSize = json.value(QStringLiteral("fontSize")).toDouble(48);
    return object;
}

// Only these eight values survive storing and reloading. A further field needs the same key here
// and in stageObjectFromJson, and name() writes the colour without its alpha.
QJsonObject StageEditorDialog::stageObjectToJson(const CanvasObject &object)
{
    return QJsonObject{
            {QStringLiteral("kind"), object.kind},
            {QStringLiteral("text"), object.text},
            {QStringLiteral("x"), object.rect.x()},
            {QStringLiteral("y"), object.rect.y()},
            {QStringLiteral("w"), object.rect.width()},
            {QStringLiteral("h"), object.rect.height()},
            {QStringLiteral("color"), object.color.name()},
            {QStringLiteral("fontSize"), object.fontSize},
    };
}

// Builds the widgets, loads the stored layout, connects the signals and then starts the history.
// The last three steps depend on that order.
StageEditorDialog::StageEditorDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Stage Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->addWidget(monoLabel(tr("Stage Editor"), 13, 2, QColor(255, 255, 255, 150)));
    headerRow->addStretch(1);
    QToolButton *undoButton = historyButton(QStringLiteral("arrow.counterclockwise"), tr("Undo (Ctrl+Z)"));
    undoButton->setObjectName(QStringLiteral("StageUndo"));
    QToolButton *redoButton = historyButton(QStringLiteral("arrow.clockwise"), tr("Redo (Ctrl+Shift+Z)"));
    redoButton->setObjectName(QStringLiteral("StageRedo"));
    headerRow->addWidget(undoButton);
    headerRow->addWidget(redoButton);
    m_makeLive = new QPushButton(tr("Make Live"));
    m_makeLive->setObjectName(QStringLiteral("StageMakeLive"));
    m_makeLive->setStyleSheet(
            QStringLiteral("background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;")
                    .arg(kAccent.name()));
    headerRow->addWidget(m_makeLive);
    auto *close = new QPushButton(tr("Close"));
    headerRow->addWidget(close);
    // Return in an inspector field finishes the edit; it never presses a button.
    for (QPushButton *button : {m_makeLive, close})
        button->setAutoDefault(false);
    column->addWidget(header);
    column->addWidget(hairline(true));

    // The side panels have fixed widths and the centre takes the rest: at the minimum width of
    // 1200 that is 1200 - 240 - 280 = 680, less the two hairlines.
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *left = new QWidget;
    left->setFixedWidth(240);
    left->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#1a1a1a")));
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(8, 8, 8, 8);
    leftColumn->setSpacing(8);
    leftColumn->addWidget(monoLabel(tr("LAYOUTS"), 9, 1, QColor(255, 255, 255, 140)));
    auto *layouts = new QListWidget;
    layouts->addItem(tr("Default"));
    leftColumn->addWidget(layouts, 1);
    leftColumn->addWidget(monoLabel(tr("OBJECTS"), 9, 1, QColor(255, 255, 255, 140)));
    auto *kinds = new QListWidget;
    kinds->setObjectName(QStringLiteral("StageObjectKinds"));
    for (const StageKind &kind : kKinds) {
        auto *item = new QListWidgetItem(tr(kind.name), kinds);
        // The visible text is translated, so the untranslated name travels in the user role for
        // addObjectOfKind to match.
        item->setData(Qt::UserRole, QString::fromLatin1(kind.name));
    }
    leftColumn->addWidget(kinds, 1);
    body->addWidget(left);
    body->addWidget(hairline(false));
    auto *centre = new QWidget;
    centre->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#080808")));
    auto *centreColumn = new QVBoxLayout(centre);
    centreColumn->setContentsMargins(24, 24, 24, 24);
    m_canvas = new ObjectCanvasWidget;
    m_canvas->setMinimumHeight(360);
    m_canvas->backgroundColor = Qt::black;
    centreColumn->addWidget(m_canvas);
    body->addWidget(centre, 1);
    body->addWidget(hairline(false));
    auto *right = new QWidget;
    right->setFixedWidth(280);
    right->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#1a1a1a")));
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(12, 12, 12, 12);
    rightColumn->setSpacing(8);
    rightColumn->addWidget(monoLabel(tr("INSPECTOR"), 10, 2, kAccent));
    // The fields get a widget and layout of their own, so that clearing m_inspector leaves the
    // panel's title and stretch in place.
    auto *inspector = new QWidget;
    inspector->setObjectName(QStringLiteral("StageInspector"));
    m_inspector = new QVBoxLayout(inspector);
    m_inspector->setContentsMargins(0, 0, 0, 0);
    m_inspector->setSpacing(8);
    rightColumn->addWidget(inspector);
    rightColumn->addStretch(1);
    body->addWidget(right);
    column->addLayout(body, 1);

    // A missing value, unparsable JSON and a stored "[]" all end with no objects, and the canvas
    // then keeps what it started with.
    const QByteArray stored = QSettings().value(kLayoutKey).toByteArray();
    if (!stored.isEmpty()) {
        QList<CanvasObject> objects;
        // An entry that is not a JSON object becomes an empty one and loads with the fallback
        // values of stageObjectFromJson.
        for (const QJsonValue &value : QJsonDocument::fromJson(stored).array())
            objects.append(stageObjectFromJson(value.toObject()));
        if (!objects.isEmpty())
            m_canvas->setObjects(objects);
    }

    // Connected after the stored layout is loaded, so nothing the canvas emits while loading
    // reaches the history or the inspector.
    connect(kinds, &QListWidget::itemDoubleClicked, this, &StageEditorDialog::addObjectOfKind);
    connect(m_canvas, &ObjectCanvasWidget::selectionChanged, this, &StageEditorDialog::rebuildInspector);
    // The canvas's own commits and those of commit() arrive through this one connection, which
    // makes it the single route to a new snapshot after construction.
    connect(m_canvas, &ObjectCanvasWidget::committed, this, &StageEditorDialog::pushHistory);
    connect(undoButton, &QToolButton::clicked, this, &StageEditorDialog::undo);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &StageEditorDialog::undo);
    connect(redoButton, &QToolButton::clicked, this, &StageEditorDialog::redo);
    connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, &StageEditorDialog::redo);
    connect(m_makeLive, &QPushButton::clicked, this, &StageEditorDialog::makeLive);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    rebuildInspector();
    // The loaded layout becomes snapshot 0, the point where undo stops. An index of -1 tells
    // pushHistory that there is no later branch to cut off.
    m_history.clear();
    m_historyIndex = -1;
    pushHistory();
}

// Emits the canvas's signal on its behalf, so inspector edits take the same path as edits made on
// the canvas. The connection is direct, so the snapshot exists when this returns.
void StageEditorDialog::commit()
{
    Q_EMIT m_canvas->committed();
}

// Adds a blank object, then fills in the text of the chosen kind through the selection. This
// relies on the canvas having selected the object it just added.
void StageEditorDialog::addObjectOfKind(QListWidgetItem *item)
{
    const QString name = item->data(Qt::UserRole).toString();
    const bool shape = name == QStringLiteral("Shape");
    // Shape is kind 1; the other entries are kind 0, text objects that differ only in their
    // starting text.
    m_canvas->addObject(shape ? 1 : 0);
    CanvasObject *object = m_canvas->selectedObject();
    if (!object)
        return;
    // "Clock" sets "{{clock}}", for example, while the null text of "Shape" leaves the object's
    // text alone.
    for (const StageKind &kind : kKinds) {
        if (name == QLatin1String(kind.name) && kind.text)
            object->text = QString::fromLatin1(kind.text);
    }
    // The text was written straight into the object, so the canvas has to be told to repaint.
    m_canvas->update();
    // Committed after the text is set, so that the snapshot holds the finished object.
    commit();
    // The inspector was built for the blank object's text.
    rebuildInspector();
}

// Stores the canvas's current list as the newest snapshot. With five snapshots and the index at 2,
// entries 3 and 4 are erased first, so the new one lands at index 3 and redo has nowhere to go.
void StageEditorDialog::pushHistory()
{
    if (m_historyIndex >= 0 && m_historyIndex < m_history.size() - 1)
        m_history.erase(m_history.begin() + m_historyIndex + 1, m_history.end());
    // Lists are implicitly shared, so a snapshot is cheap until one of the copies is changed.
    m_history.append(m_canvas->objects());
    // At the limit the oldest snapshot goes: 100 entries become 101, then 100 again, and the index
    // ends at 99.
    if (m_history.size() > historyLimit)
        m_history.removeFirst();
    m_historyIndex = int(m_history.size()) - 1;
}

// Steps back without dropping anything, so the later snapshots stay available to redo until the
// next pushHistory. Index 0 is the layout the dialog opened with.
void StageEditorDialog::undo()
{
    if (m_historyIndex <= 0)
        return;
    --m_historyIndex;
    m_canvas->setObjects(m_history[m_historyIndex]);
    // The fields still show the values from before the step and must be built again.
    rebuildInspector();
}

// Goes forward through snapshots that undo has passed. After a push the index is already the last
// one, so this does nothing.
void StageEditorDialog::redo()
{
    if (m_historyIndex >= m_history.size() - 1)
        return;
    ++m_historyIndex;
    m_canvas->setObjects(m_history[m_historyIndex]);
    rebuildInspector();
}

// Stores what the canvas holds now, whatever the history index is. An empty canvas is stored as
// "[]", which the constructor treats like no stored layout.
void StageEditorDialog::makeLive()
{
    QJsonArray array;
    for (const CanvasObject &object : m_canvas->objects())
        array.append(stageObjectToJson(object));
    QSettings().setValue(kLayoutKey, QJsonDocument(array).toJson(QJsonDocument::Compact));
    m_makeLive->setText(tr("Live ✓"));
}

// Throws away the fields and builds new ones for the selected object, or a hint when nothing is
// selected. The pointer taken here serves only for reading initial values; the handlers fetch the
// object again when they run.
void StageEditorDialog::rebuildInspector()
{
    clearLayout(m_inspector);
    const CanvasObject *selected = m_canvas->selectedObject();
    if (!selected) {
        m_inspector->addWidget(toolsDialogLabel(tr("Select an object to edit, or add one from the sidebar."),
                                                12, QColor(255, 255, 255, 140), true));
        return;
    }
    // Edits look the object up afresh: the canvas may have replaced its list meanwhile.
    const auto edit = [this](const std::function<void(CanvasObject &)> &change) {
        // Without a selection the change is dropped. There is no commit here: typing shows on the
        // canvas at once, but becomes one undo step when the field's editing finishes.
        if (CanvasObject *object = m_canvas->selectedObject()) {
            change(*object);
            m_canvas->update();
        }
    };
    // Text and size fields exist for text objects only; colour, position and deletion are offered
    // for the other kinds as well.
    if (selected->kind == 0) {
        m_inspector->addWidget(sectionLabel(tr("TEXT")));
        auto *text = new QLineEdit(selected->text);
        text->setObjectName(QStringLiteral("StageText"));
        // textEdited reports the user's typing, not text set by code.
        connect(text, &QLineEdit::textEdited, this,
                [edit](const QString &value) { edit([&](CanvasObject &o) { o.text = value; }); });
        connect(text, &QLineEdit::editingFinished, this, &StageEditorDialog::commit);
        m_inspector->addWidget(text);
        auto *sizeRow = new QHBoxLayout;
        sizeRow->addWidget(sectionLabel(tr("SIZE")));
        auto *size = new QSpinBox;
        size->setObjectName(QStringLiteral("StageFontSize"));
        size->setRange(8, 200);
        // The fraction is cut off and the range applies, so 48.6 shows as 48 and 4 as 8. The
        // object keeps its own value, because the handler is connected afterwards.
        size->setValue(int(selected->fontSize));
        connect(size, &QSpinBox::valueChanged, this,
                [edit](int value) { edit([&](CanvasObject &o) { o.fontSize = value; }); });
        connect(size, &QSpinBox::editingFinished, this, &StageEditorDialog::commit);
        sizeRow->addWidget(size, 1);
        m_inspector->addLayout(sizeRow);
    }
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(sectionLabel(tr("COLOR")));
    colourRow->addStretch(1);
    auto *swatch = new QPushButton;
    swatch->setObjectName(QStringLiteral("StageColor"));
    swatch->setFixedSize(40, 18);
    swatch->setCursor(Qt::PointingHandCursor);
    // This button is created anew on each rebuild, so the constructor's loop cannot cover it.
    swatch->setAutoDefault(false);
    setSwatchStyle(swatch, selected->color);
    connect(swatch, &QPushButton::clicked, this, [this, swatch, edit] {
        const CanvasObject *object = m_canvas->selectedObject();
        if (!object)
            return;
        // A cancelled dialog returns an invalid colour, and then neither the object nor the
        // history changes.
        const QColor chosen = QColorDialog::getColor(object->color, this, tr("Object Color"));
        if (!chosen.isValid())
            return;
        // The object is looked up again here, because the pointer taken before the modal dialog
        // may no longer be valid.
        edit([&](CanvasObject &o) { o.color = chosen; });
        setSwatchStyle(swatch, chosen);
        // A picked colour is a finished edit in itself, so it is committed at once.
        commit();
    });
    colourRow->addWidget(swatch);
    m_inspector->addLayout(colourRow);
    m_inspector->addWidget(sectionLabel(tr("POSITION")));
    const QRectF rect = selected->rect;
    // moveLeft and moveTop shift the rect and keep its size: with x 0.1 and width 0.4, entering
    // 0.3 puts the right edge at 0.7. setLeft would shrink the width to 0.2 instead.
    addRectFieldRow(QStringLiteral("X"), rect.x(), [](CanvasObject &o, double v) { o.rect.moveLeft(v); });
    addRectFieldRow(QStringLiteral("Y"), rect.y(), [](CanvasObject &o, double v) { o.rect.moveTop(v); });
    // Width and height grow from the left and top edges, which stay where they are.
    addRectFieldRow(QStringLiteral("W"), rect.width(), [](CanvasObject &o, double v) { o.rect.setWidth(v); });
    addRectFieldRow(QStringLiteral("H"), rect.height(), [](CanvasObject &o, double v) { o.rect.setHeight(v); });
    auto *remove = new QPushButton(tr("Delete object"));
    remove->setObjectName(QStringLiteral("StageDelete"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setAutoDefault(false);
    remove->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:1px solid %1;"
                                         "border-radius:4px;padding:4px;")
                                  .arg(kAccent.name()));
    connect(remove, &QPushButton::clicked, m_canvas, &ObjectCanvasWidget::deleteSelected);
    m_inspector->addWidget(remove);
}

// Adds one labelled number field for a part of the rect, limited to 0 to 1. The setter decides
// which part a new value changes.
void StageEditorDialog::addRectFieldRow(const QString &letter, double value,
                                        const std::function<void(CanvasObject &, double)> &setter)
{
    auto *row = new QHBoxLayout;
    row->addWidget(monoLabel(letter, 9, 0, QColor(255, 255, 255, 120)));
    auto *field = new QDoubleSpinBox;
    field->setObjectName(QStringLiteral("StageRect") + letter);
    field->setRange(0, 1);
    field->setSingleStep(0.01);
    field->setDecimals(3);
    // Set before the handler is connected, so rounding to three decimals affects the display only:
    // 0.12345 shows as 0.123 and the rect keeps 0.12345.
    field->setValue(value);
    // The setter is captured by value, since the caller's function object is gone once this method
    // returns.
    connect(field, &QDoubleSpinBox::valueChanged, this, [this, setter](double v) {
        if (CanvasObject *object = m_canvas->selectedObject()) {
            setter(*object, v);
            m_canvas->update();
        }
    });
    // Stepping the value moves the object live; the snapshot waits until the field is left or
    // Return is pressed.
    connect(field, &QDoubleSpinBox::editingFinished, this, &StageEditorDialog::commit);
    row->addWidget(field, 1);
    m_inspector->addLayout(row);
}

} // namespace qiv
