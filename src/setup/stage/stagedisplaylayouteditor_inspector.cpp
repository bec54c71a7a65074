// The inspector column: the current object's controls, rebuilt after every change.

#include "setup/stage/stagedisplaylayouteditor.h"

#include "model/labelcase.h"
#include "outputs/stagelayoutrenderer.h"
#include "setup/stage/stagelayoutcanvas.h"
#include "ui/clearlayout.h"
#include "ui/editorwindows.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace qiv {

namespace {

// Pairs a picker entry's label with the source it stands for. The label stays untranslated here,
// because the table is a compile-time constant; tr() translates it when the combo box is filled.
struct SourceEntry
{
    const char *label;
    StageObjectSource source;
};

// The order here is the order in the picker. Each item carries its enum value as item data, so
// entries can be moved or inserted without changing what an existing choice means. The context
// string has to stay the class name, or tr() in rebuildInspector() no longer finds the
// translations.
constexpr SourceEntry offeredSources[] = {
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Current Slide"),
         StageObjectSource::current_slide},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Next Slide"),
         StageObjectSource::next_slide},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Timer"), StageObjectSource::timer},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "System Clock"),
         StageObjectSource::system_clock},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Presentation Name"),
         StageObjectSource::presentation_name},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "AI Confidence"),
         StageObjectSource::ai_confidence},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Stage Message"),
         StageObjectSource::stage_message},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Operator Note"),
         StageObjectSource::operator_note},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Slide Count"),
         StageObjectSource::slide_count},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Playlist Position"),
         StageObjectSource::playlist},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Scripture — Reference"),
         StageObjectSource::scripture_reference},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Scripture — Translation"),
         StageObjectSource::scripture_translation},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Scripture — Verse Text"),
         StageObjectSource::scripture_verse},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Next Scripture — Reference"),
         StageObjectSource::next_scripture_reference},
        {QT_TRANSLATE_NOOP("qiv::StageDisplayLayoutEditor", "Next Scripture — Verse Text"),
         StageObjectSource::next_scripture_verse},
};

QLabel *sectionLabel(const QString &text)
{
    return monoLabel(text, 9, 1, QColor(255, 255, 255, 140));
}

// Only shows a colour; the caller connects the click and calls setSwatchStyle() again once a new
// colour is picked.
QPushButton *swatch(const QColor &colour)
{
    auto *button = new QPushButton;
    button->setFixedSize(40, 18);
    button->setCursor(Qt::PointingHandCursor);
    setSwatchStyle(button, colour);
    return button;
}

// The range is set before the value, since a new QSpinBox stops at 99 and would cut a larger value
// down. With keyboard tracking on, valueChanged fires while the user types, so callers pair it
// with a handler that only repaints.
QSpinBox *spinBox(int low, int high, int value)
{
    auto *box = new QSpinBox;
    box->setRange(low, high);
    box->setValue(value);
    box->setKeyboardTracking(true);
    return box;
}

} // namespace

// Empties the column, then builds controls for the canvas's current object. The handlers keep the
// raw pointer from selectedObject(), which points into the canvas's object list. Adding, removing
// or replacing objects can invalidate it, so the column has to be rebuilt after such a change,
// before an old control is used again.
void StageDisplayLayoutEditor::rebuildInspector()
{
    // takeAt() only unhooks an item from the layout; its widget stays a child of the window.
    // Hiding takes the widget off the screen at once, and deleteLater() puts off its destruction
    // because it may be the control whose signal is still being delivered.
    while (QLayoutItem *item = m_inspectorLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout *inner = item->layout()) {
            // Rows such as label plus spin box are layouts inside the column, so their widgets
            // need the same deferred deletion. Anything nested deeper goes to clearLayout().
            while (QLayoutItem *child = inner->takeAt(0)) {
                if (QWidget *widget = child->widget()) {
                    widget->hide();
                    widget->deleteLater();
                } else if (QLayout *nested = child->layout()) {
                    clearLayout(nested);
                }
                delete child;
            }
        }
        // For a row this deletes the QHBoxLayout itself, since a layout is its own layout item.
        // For a widget it frees only the wrapper.
        delete item;
    }
    if (m_deleteShortcut) {
        // It may be the sender of the call that got here.
        m_deleteShortcut->setEnabled(false);
        // Deletion waits for the event loop, while a new Delete shortcut may be created further
        // down in this same call. Two active shortcuts on one key in a window are ambiguous to Qt,
        // which then does not emit activated(); hence the disabling first.
        m_deleteShortcut->deleteLater();
    }

    // Null when nothing is selected or the index is out of range. The column then holds just the
    // hint, and no Delete shortcut is created.
    StageObject *object = m_canvas->selectedObject();
    if (!object) {
        m_inspectorLayout->addWidget(
                monoLabel(tr("Select a slot to edit"), 10, 0, QColor(255, 255, 255, 110)));
        return;
    }
    StageLayoutCanvas *canvas = m_canvas;
    QVBoxLayout *column = m_inspectorLayout;
    // For edits that are complete in one step, such as a tick or a picked colour: repaint, then
    // announce the change.
    const auto commit = [canvas] {
        canvas->update();
        Q_EMIT canvas->changed();
    };
    // For edits still in progress, such as typing: repaint only. The changed() signal follows
    // separately when the field reports editingFinished.
    const auto live = [canvas] { canvas->update(); };
    // With stretchAfterFirst the first widget stays left and the others are pushed right at their
    // natural width, as for a label and its swatch. Without it the widgets after the first share
    // the remaining width, as for a label and its spin box.
    const auto addRow = [column](std::initializer_list<QWidget *> widgets, bool stretchAfterFirst) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        bool first = true;
        for (QWidget *widget : widgets) {
            row->addWidget(widget, first || stretchAfterFirst ? 0 : 1);
            if (first && stretchAfterFirst)
                row->addStretch();
            first = false;
        }
        column->addLayout(row);
        return row;
    };
    // Completes a box whose valueChanged handler only repaints: changed() goes out once, on Enter
    // or loss of focus, however many values were passed on the way.
    const auto spinRow = [&](QLabel *label, QSpinBox *box) {
        addRow({label, box}, false);
        connect(box, &QSpinBox::editingFinished, canvas, [canvas] { Q_EMIT canvas->changed(); });
    };

    const bool isText = object->type == StageObjectType::text;
    const bool isLinked = object->type == StageObjectType::linkedText;
    column->addWidget(sectionLabel(isLinked ? tr("LIVE TEXT") : isText ? tr("TEXT") : tr("OBJECT")));

    if (isLinked) {
        auto *sources = new QComboBox;
        // Row 0 is also what shows when the object has no source or one that the table lacks. That
        // is display only; the object's source is written when the user picks an entry.
        int current = 0;
        for (int i = 0; i < int(std::size(offeredSources)); ++i) {
            sources->addItem(tr(offeredSources[i].label), int(offeredSources[i].source));
            if (object->source && *object->source == offeredSources[i].source)
                current = i;
        }
        sources->setCurrentIndex(current);
        // activated fires for a user's choice and not for setCurrentIndex(), so building the
        // column never counts as an edit.
        connect(sources, &QComboBox::activated, this, [object, sources, commit](int index) {
            object->source = StageObjectSource(sources->itemData(index).toInt());
            commit();
        });
        column->addWidget(sources);
        // The teleprompter controls belong to the current slide source alone. Choosing another
        // source hides them but does not clear the two flags, so they show their earlier state
        // when Current Slide is chosen again.
        if (object->source && *object->source == StageObjectSource::current_slide) {
            auto *prompter = new QCheckBox(tr("Teleprompter — scrolls as the speaker talks"));
            prompter->setObjectName(QStringLiteral("StageTeleprompter"));
            prompter->setChecked(object->teleprompter);
            connect(prompter, &QCheckBox::toggled, this, [object, commit](bool on) {
                object->teleprompter = on;
                commit();
            });
            column->addWidget(prompter);
            // Checked while the column is built, so the mirror box appears or goes away with the
            // next rebuild, not through the toggle handler itself.
            if (object->teleprompter) {
                auto *mirror = new QCheckBox(tr("Mirror for teleprompter glass"));
                mirror->setObjectName(QStringLiteral("StageMirrored"));
                mirror->setChecked(object->mirrored);
                connect(mirror, &QCheckBox::toggled, this, [object, commit](bool on) {
                    object->mirrored = on;
                    commit();
                });
                column->addWidget(mirror);
            }
        }
    } else if (isText) {
        auto *edit = new QLineEdit(object->text);
        // textEdited reports typing by the user, not text set from code. Each keystroke updates
        // the object and the canvas; changed() waits for editingFinished below.
        connect(edit, &QLineEdit::textEdited, this, [object, live](const QString &text) {
            object->text = text;
            live();
        });
        connect(edit, &QLineEdit::editingFinished, canvas, [canvas] { Q_EMIT canvas->changed(); });
        column->addWidget(edit);
    } else if (object->type == StageObjectType::shape) {
        // A shape without a fill shows dark grey here, and the dialog opens on the same grey. The
        // fill stays unset until a colour is actually accepted.
        QPushButton *fill = swatch(object->fill.value_or(QColor(51, 51, 51)));
        connect(fill, &QPushButton::clicked, this, [this, object, fill, commit] {
            const QColor colour
                    = QColorDialog::getColor(object->fill.value_or(QColor(51, 51, 51)), this,
                                             tr("Fill Color"), QColorDialog::ShowAlphaChannel);
            // A cancelled colour dialog returns an invalid colour, which must not overwrite the
            // present fill.
            if (!colour.isValid())
                return;
            object->fill = colour;
            setSwatchStyle(fill, colour);
            commit();
        });
        addRow({sectionLabel(tr("FILL")), fill}, true);
    } else {
        // Taken by each type that is not text, linked text or shape. Such objects are defined by a
        // file path in src, of which just the file name is shown.
        column->addWidget(sectionLabel(tr("SOURCE")));
        const QString name = QFileInfo(object->src).fileName();
        QLabel *file = monoLabel(name.isEmpty() ? QStringLiteral("(none)") : name, 9, 0,
                                 QColor(255, 255, 255, 150));
        file->setWordWrap(true);
        column->addWidget(file);
        auto *choose = new QPushButton(tr("Choose file…"));
        choose->setCursor(Qt::PointingHandCursor);
        // Picks both the dialog title and the file filter; a type other than video gets the image
        // filter.
        const bool video = object->type == StageObjectType::video;
        connect(choose, &QPushButton::clicked, this, [this, object, file, video, commit] {
            const QString path = QFileDialog::getOpenFileName(
                    this, tr("Choose %1").arg(video ? QStringLiteral("video") : QStringLiteral("image")), QString(),
                    video ? tr("Video (*.mp4 *.mov *.m4v *.webm)")
                          : tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
            // An empty path means the dialog was cancelled, so the old file stays.
            if (path.isEmpty())
                return;
            object->src = path;
            file->setText(QFileInfo(path).fileName());
            commit();
        });
        column->addWidget(choose);
    }

    if (isText || isLinked) {
        // The value is cut to a whole number and held within 8 to 240 for display only, because
        // the handler is connected afterwards. An object with size 300 shows 240 and keeps 300
        // until the box is changed.
        QSpinBox *size = spinBox(8, 240, int(object->fontSize));
        // Typing 120 into an emptied box passes through 12, so the canvas briefly paints at 12 and
        // then at 120. Neither step emits changed().
        connect(size, &QSpinBox::valueChanged, this, [object, live](int value) {
            object->fontSize = value;
            live();
        });
        spinRow(sectionLabel(tr("SIZE")), size);

        QPushButton *colour = swatch(object->fontColor);
        connect(colour, &QPushButton::clicked, this, [this, object, colour, commit] {
            const QColor chosen = QColorDialog::getColor(object->fontColor, this, tr("Text Color"));
            if (!chosen.isValid())
                return;
            object->fontColor = chosen;
            setSwatchStyle(colour, chosen);
            commit();
        });
        addRow({sectionLabel(tr("COLOR")), colour}, true);

        auto *bold = new QCheckBox(tr("Bold"));
        // Only the exact string "bold" counts as bold. Another weight shows as unticked and is
        // kept until the box is toggled, which writes "bold" or "regular".
        bold->setChecked(object->fontWeight == QLatin1String("bold"));
        connect(bold, &QCheckBox::toggled, this, [object, commit](bool on) {
            object->fontWeight = on ? QStringLiteral("bold") : QStringLiteral("regular");
            commit();
        });
        column->addWidget(bold);

        column->addWidget(sectionLabel(tr("ALIGN")));
        auto *pill = new QWidget;
        pill->setObjectName(QStringLiteral("SegPill"));
        auto *pillRow = new QHBoxLayout(pill);
        pillRow->setContentsMargins(0, 0, 0, 0);
        pillRow->setSpacing(0);
        // Owned by the pill, so the group goes away together with its buttons when the column is
        // cleared.
        auto *group = new QButtonGroup(pill);
        group->setExclusive(true);
        const char *aligns[] = {"Left", "Center", "Right"};
        // The button id doubles as the StageTextAlign value, both when checking the current button
        // and when casting back in the click handler. The labels therefore have to stay in the
        // enum's order.
        for (int id = 0; id < 3; ++id) {
            auto *button = new QToolButton(pill);
            button->setObjectName(QStringLiteral("SegBtn"));
            button->setText(QString::fromLatin1(aligns[id]));
            button->setCheckable(true);
            button->setChecked(int(object->align) == id);
            group->addButton(button, id);
            pillRow->addWidget(button);
        }
        connect(group, &QButtonGroup::idClicked, this, [object, commit](int id) {
            object->align = StageTextAlign(id);
            commit();
        });
        column->addWidget(pill);

        // The controls show the scaling the renderer says it applies to this object, rather than
        // reading object->scaling directly.
        const TextScaling effective = StageLayoutRenderer::effectiveScaling(*object);
        auto *modes = new QComboBox;
        modes->addItem(tr("None"), int(TextScalingMode::none));
        modes->addItem(tr("Text up or down"), int(TextScalingMode::upOrDown));
        modes->addItem(tr("Text up"), int(TextScalingMode::up));
        modes->addItem(tr("Text down"), int(TextScalingMode::down));
        modes->setCurrentIndex(modes->findData(int(effective.mode)));
        modes->setToolTip(tr("Text down keeps long verses inside the box instead of cutting them off."));
        connect(modes, &QComboBox::activated, this, [object, modes, commit](int index) {
            // Read again at the moment of the choice, not taken from the value above, so bounds
            // edited since the column was built are kept. The next lines ensure 1 <= min <= max
            // before storing: bounds of 0 and 0 become 1 and 1.
            TextScaling scaling = StageLayoutRenderer::effectiveScaling(*object);
            scaling.mode = TextScalingMode(modes->itemData(index).toInt());
            scaling.minFontSize = std::max(1.0, scaling.minFontSize);
            scaling.maxFontSize = std::max(scaling.minFontSize, scaling.maxFontSize);
            object->scaling = scaling;
            commit();
        });
        addRow({sectionLabel(upperCaseLabel(tr("Scaling"))), modes}, false);

        // Without scaling the bounds have no role, so their row is left out. Like the mirror box,
        // it comes and goes with a rebuild.
        if (effective.mode != TextScalingMode::none) {
            // Unlike spinBox(), keyboard tracking is off, because each value is committed and can
            // move the other bound. With a minimum of 20, typing 48 as the maximum would pass
            // through 4, pull the minimum down to 4 and leave it there.
            const auto bound = [](int low, double value) {
                auto *box = new QSpinBox;
                box->setRange(low, 1000);
                box->setValue(int(std::round(value)));
                box->setKeyboardTracking(false);
                return box;
            };
            QSpinBox *minBox = bound(1, effective.minFontSize);
            QSpinBox *maxBox = bound(1, effective.maxFontSize);
            // A minimum above the maximum takes the maximum along: entering 60 with a maximum of
            // 48 stores 60 and 60.
            connect(minBox, &QSpinBox::valueChanged, this, [object, commit](int value) {
                TextScaling scaling = StageLayoutRenderer::effectiveScaling(*object);
                scaling.minFontSize = std::max(1, value);
                scaling.maxFontSize = std::max(scaling.maxFontSize, double(value));
                object->scaling = scaling;
                commit();
            });
            // The mirror case: entering a maximum of 30 with a minimum of 40 stores 30 and 30. The
            // minimum is settled first, since the maximum is then checked against it.
            connect(maxBox, &QSpinBox::valueChanged, this, [object, commit](int value) {
                TextScaling scaling = StageLayoutRenderer::effectiveScaling(*object);
                scaling.minFontSize = std::max(1.0, std::min(double(value), scaling.minFontSize));
                scaling.maxFontSize = std::max(scaling.minFontSize, double(value));
                object->scaling = scaling;
                commit();
            });
            auto *row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(sectionLabel(upperCaseLabel(tr("Min"))));
            row->addWidget(minBox, 1);
            row->addSpacing(8);
            row->addWidget(sectionLabel(upperCaseLabel(tr("Max"))));
            row->addWidget(maxBox, 1);
            column->addLayout(row);
        }
    }

    // The object stores opacity as a fraction while the box works in percent, so entering 35
    // stores 0.35.
    QSpinBox *opacity = spinBox(0, 100, int(object->opacity * 100));
    opacity->setSuffix(QStringLiteral("%"));
    connect(opacity, &QSpinBox::valueChanged, this, [object, live](int value) {
        object->opacity = value / 100.0;
        live();
    });
    spinRow(sectionLabel(tr("OPACITY")), opacity);

    column->addWidget(sectionLabel(tr("FRAME (1920×1080)")));
    const QRectF frame = object->frame;
    // Each row carries its own way of applying a value, so one loop serves all four fields.
    // moveLeft() and moveTop() keep the size, while setWidth() and setHeight() keep the top left
    // corner. With left 100 and width 400, entering X 300 gives a frame from 300 to 700.
    const struct
    {
        const char *label;
        int high;
        double value;
        std::function<void(QRectF &, int)> apply;
    } rows[] = {
            {"X", 1920, frame.left(), [](QRectF &f, int v) { f.moveLeft(v); }},
            {"Y", 1080, frame.top(), [](QRectF &f, int v) { f.moveTop(v); }},
            {"W", 1920, frame.width(), [](QRectF &f, int v) { f.setWidth(v); }},
            {"H", 1080, frame.height(), [](QRectF &f, int v) { f.setHeight(v); }},
    };
    for (const auto &entry : rows) {
        QSpinBox *box = spinBox(0, entry.high, int(entry.value));
        // The function is copied into the handler because rows is a local array and is gone once
        // this method returns. The handler edits the object's own frame, not the copy taken above.
        connect(box, &QSpinBox::valueChanged, this, [object, live, apply = entry.apply](int v) {
            apply(object->frame, v);
            live();
        });
        spinRow(monoLabel(QString::fromLatin1(entry.label), 9, 0, QColor(255, 255, 255, 120)), box);
    }

    auto *remove = new QPushButton(tr("Delete slot"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:1px solid %1;"
                                         "border-radius:4px;padding:4px;")
                                  .arg(QStringLiteral("#c8102e")));
    // The removal may lead to a rebuild that discards this very button during its own click, which
    // is why the clearing code at the top defers deletion.
    connect(remove, &QPushButton::clicked, canvas, &StageLayoutCanvas::removeSelected);
    column->addWidget(remove);

    // Parented to the delete button so that it lives no longer than the controls for this slot.
    // The window-wide context lets the key work while the canvas or another control has the focus.
    m_deleteShortcut = new QShortcut(QKeySequence::Delete, remove, nullptr, nullptr,
                                     Qt::WindowShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, canvas, &StageLayoutCanvas::removeSelected);
}

} // namespace qiv
