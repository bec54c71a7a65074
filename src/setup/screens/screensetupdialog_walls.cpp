// Wall modes (Single, Mirror, Grouped), the stored slice and the split-slice section.

#include "setup/screens/screensetupdialog.h"

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "outputs/screenoutputsettings.h"
#include "setup/screens/screensetuphelpers.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

// Settings key for a role's wall mode; a role of "stage" would give "screen/stageMode". The code
// here writes "wall" or "mirror" to it, not the button names Grouped and Mirror.
QString modeKeyOf(const QString &role)
{
    return QStringLiteral("screen/%1Mode").arg(role);
}

// Settings key for the names of a role's additional displays. The role's own display is stored
// under a separate key, which is why the wall size is computed as this list's size plus one.
QString mirrorsKeyOf(const QString &role)
{
    return QStringLiteral("screen/%1Mirrors").arg(role);
}

// Checkable but not exclusive by itself: a click flips just this button. Callers either put the
// buttons in a QButtonGroup or rebuild the detail page, which sets the checked states afresh.
QToolButton *segmentButton(const QString &text, const QFont &font, int height)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("SegBtn"));
    button->setText(text);
    button->setCheckable(true);
    button->setFont(font);
    button->setFixedHeight(height);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString wallValueText(int value, double scale, const QString &suffix)
{
    QString text = QString::number(value * scale, 'f', 2);
    text += suffix;
    return text;
}

} // namespace

// Where an output's own slice is stored. The presence of a readable slice is itself a state, as
// currentWallMode then reports Grouped whatever the screen model says.
QString ScreenSetupDialog::sliceKey(const QString &outputId)
{
    return QStringLiteral("screen/%1Slice").arg(outputId);
}

// True when the role-wide wall setting applies to the selected output. That takes three things:
// the output is the role's own one, its mode is "wall", and at least one mirror display is listed.
// Additional outputs have a different key and fail the first test.
bool ScreenSetupDialog::olderWallHolds() const
{
    const QSettings settings;
    return currentOutputKey() == selectedRole
            && settings.value(modeKeyOf(selectedRole)).toString() == QLatin1String("wall")
            && !settings.value(mirrorsKeyOf(selectedRole)).toStringList().isEmpty();
}

// Returns one of three untranslated names, "Single", "Mirror" or "Grouped", which addModeRow
// compares with its buttons. With enginePath the answer comes from the output's slice and screen
// assignments; otherwise from the role's settings.
QString ScreenSetupDialog::currentWallMode(const QString &outputId, bool enginePath) const
{
    const QSettings settings;
    if (enginePath) {
        // Checked before the assignment, so a stored slice or the older wall setting wins over a
        // model that says single or mirror.
        if (readWallSlice(settings, outputId) || olderWallHolds())
            return QStringLiteral("Grouped");
        switch (firstAssignmentMode(looks->screenModel(), outputId).kind) {
        case OutputGroupKind::mirror:
            return QStringLiteral("Mirror");
        case OutputGroupKind::grouped:
        // Edge blend has no button of its own and is shown as Grouped.
        case OutputGroupKind::edgeBlend:
            return QStringLiteral("Grouped");
        case OutputGroupKind::single:
            break;
        }
        return QStringLiteral("Single");
    }
    // Without a second display there is nothing to mirror or split, so a leftover "wall" in the
    // mode key still reads as Single.
    if (settings.value(mirrorsKeyOf(selectedRole)).toStringList().isEmpty())
        return QStringLiteral("Single");
    // With mirrors listed, a mode other than "wall" counts as Mirror, including one that was never
    // set.
    return settings.value(modeKeyOf(selectedRole)).toString() == QLatin1String("wall")
            ? QStringLiteral("Grouped")
            : QStringLiteral("Mirror");
}

// Falls back to the default slice for display without storing it; setOutputWallMode and writeSlice
// do the storing.
SplitSlice ScreenSetupDialog::sliceOnShow() const
{
    return readWallSlice(QSettings(), currentOutputKey()).value_or(defaultSlice());
}

// Adds the three mode buttons and, when the mode is Grouped, the section that fits how the split
// is stored. On the engine path a click changes the selected output through setOutputWallMode; on
// the other it changes the role's settings through setRoleWallMode.
void ScreenSetupDialog::addModeRow(QVBoxLayout *layout, bool enginePath)
{
    const QString key = currentOutputKey();
    const QString mode = currentWallMode(key, enginePath);
    const bool noMirrors
            = QSettings().value(mirrorsKeyOf(selectedRole)).toStringList().isEmpty();
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("ModeRow"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    // The name is the fixed identifier used for comparison and passed to the handlers, while the
    // label and tip are translated for display. Comparing labels instead would fail in another
    // language.
    const struct
    {
        QString name;
        QString label;
        QString tip;
    } modes[] = {{QStringLiteral("Single"), tr("Single"),
                  tr("Single: this output shows the whole picture.")},
                 {QStringLiteral("Mirror"), tr("Mirror"),
                  tr("Mirror: this output shows the same picture as the others.")},
                 {QStringLiteral("Grouped"), tr("Grouped"),
                  tr("Grouped: this output shows one slice of the picture. Set which slice "
                     "below.")}};
    QFont buttonFont = uiFont(11);
    const QString roleWord = selectedRole == stageRoleKey() ? tr("stage") : tr("audience");
    for (const auto &m : modes) {
        QToolButton *button = segmentButton(m.label, buttonFont, 24);
        button->setProperty("wallMode", m.name);
        button->setChecked(m.name == mode);
        // Copied because the handlers run long after this local table is gone.
        const QString name = m.name;
        if (enginePath) {
            button->setToolTip(m.tip);
            connect(button, &QToolButton::clicked, this, [this, key, name] {
                setOutputWallMode(key, name, selectedRole, modeKeyOf(selectedRole));
            });
        } else {
            if (noMirrors && name != QLatin1String("Single"))
                button->setToolTip(tr("Pick a second %1 display.").arg(roleWord));
            connect(button, &QToolButton::clicked, this, [this, button, name] {
                setRoleWallMode(button, modeKeyOf(selectedRole), name);
            });
        }
        rowLayout->addWidget(button);
    }
    rowLayout->addStretch();
    layout->addWidget(row);

    if (mode != QLatin1String("Grouped"))
        return;
    // Three cases: role settings get the wall controls, the older wall without a slice of its own
    // gets an explanation, and the rest get the per-output slice controls. Once a slice is stored,
    // the explanation gives way to the controls.
    if (!enginePath)
        addSettingsSliceSection(layout);
    else if (olderWallHolds() && !readWallSlice(QSettings(), key))
        addOlderWallExplanation(layout);
    else
        addEngineSliceSection(layout);
}

// Mirror and Grouped need a second display. If none is listed yet, this opens a menu of candidates
// and leaves the settings untouched; the choice is then stored by pickFirstMirrorDisplay. If
// mirrors exist, the mode is written straight away.
void ScreenSetupDialog::setRoleWallMode(QToolButton *button, const QString &modeKey,
                                        const QString &mode)
{
    QSettings settings;
    const QString mirrorsKey = mirrorsKeyOf(selectedRole);
    const QStringList mirrors = settings.value(mirrorsKey).toStringList();
    if (mode != QLatin1String("Single") && mirrors.isEmpty()) {
        const QString own
                = settings.value(QStringLiteral("screen/%1Display").arg(selectedRole)).toString();
        QStringList names;
        for (const QScreen *screen : QGuiApplication::screens()) {
            // The role's own display is left out, as it cannot be its own mirror.
            if (screen->name() != own)
                names.append(screen->name());
        }
        if (names.isEmpty()) {
            // The click has already checked the button, so the check is taken back when there is
            // no display to offer.
            button->setChecked(false);
            button->setToolTip(tr("No other display is connected."));
            return;
        }
        auto *menu = new QMenu(button);
        menu->setObjectName(QStringLiteral("FirstMirrorMenu"));
        for (const QString &name : std::as_const(names)) {
            menu->addAction(name, this, [this, mirrorsKey, modeKey, mode, name] {
                pickFirstMirrorDisplay(mirrorsKey, modeKey, mode, name);
            });
        }
        // Picking an entry rebuilds the detail page, which can delete this button. The QPointer
        // becomes null in that case, so the handler does not touch a deleted object.
        QPointer<QToolButton> guard(button);
        connect(menu, &QMenu::aboutToHide, this, [guard] {
            // Closing the menu clears the check left by the click. After a pick, the rebuild sets
            // the checks from the stored mode.
            if (guard)
                guard->setChecked(false);
        });
        // popup returns at once, unlike exec, so this method ends while the menu is still open.
        // The menu is on the heap as a child of the button for that reason.
        menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
        return;
    }
    if (mode != QLatin1String("Single"))
        settings.setValue(modeKey, mode == QLatin1String("Grouped") ? QStringLiteral("wall")
                                                                     : QStringLiteral("mirror"));
    rebuildDetail();
}

// Stores the display and the mode together, since a mode without mirrors would still read as
// Single. Grouped is saved as "wall" and Mirror as "mirror".
void ScreenSetupDialog::pickFirstMirrorDisplay(const QString &mirrorsKey, const QString &modeKey,
                                               const QString &mode, const QString &displayName)
{
    QSettings settings;
    QStringList mirrors = settings.value(mirrorsKey).toStringList();
    // The list is read again at the moment of the pick, and a name already in it is not added
    // twice.
    if (!mirrors.contains(displayName))
        mirrors.append(displayName);
    settings.setValue(mirrorsKey, mirrors);
    settings.setValue(modeKey, mode == QLatin1String("Grouped") ? QStringLiteral("wall")
                                                                 : QStringLiteral("mirror"));
    rebuildLeftPane();
    rebuildDetail();
}

// Three stores have to agree after this call: the role's mode key, the output's slice and the mode
// on its assignments. Both settings are brought in line first, because currentWallMode gives them
// priority over the assignments.
void ScreenSetupDialog::setOutputWallMode(const QString &outputId, const QString &mode,
                                          const QString &roleKey, const QString &modeKey)
{
    QSettings settings;
    // Ends the older wall for the role's own output. Left at "wall" with mirrors listed,
    // olderWallHolds would stay true and the page would show Grouped even after Single was
    // pressed. The mirror list itself is kept.
    if (outputId == roleKey && settings.value(modeKey).toString() == QLatin1String("wall"))
        settings.setValue(modeKey, QStringLiteral("mirror"));
    OutputGroup group;
    if (mode == QLatin1String("Grouped")) {
        // A slice already stored is kept, so pressing Grouped again does not reset its position,
        // pan or blend.
        if (!readWallSlice(settings, outputId))
            settings.setValue(sliceKey(outputId), sliceToList(defaultSlice()));
        group.kind = OutputGroupKind::grouped;
        // Outputs set to Grouped under the same role get the same group name, which ties them
        // together.
        group.group = roleKey;
    } else {
        // Must go when leaving Grouped, as a remaining slice would make currentWallMode report
        // Grouped again.
        settings.remove(sliceKey(outputId));
        group.kind = mode == QLatin1String("Mirror") ? OutputGroupKind::mirror
                                                     : OutputGroupKind::single;
    }
    // An output may be assigned in more than one screen, so each matching assignment gets the new
    // mode, not just the first.
    for (Screen &screen : looks->screenModel().screens) {
        for (OutputAssignment &assignment : screen.outputAssignments) {
            if (assignment.outputID == outputId)
                assignment.mode = group;
        }
    }
    // Settings and model are both stored before the signals go out, so listeners that read either
    // one find the finished state.
    looks->saveScreens();
    emit looks->screensChanged();
    emit outputsSwitched();
    rebuildDetail();
}

// Common end of the steppers, axis buttons and sliders in the engine slice section. The rebuild
// matters here: those controls hold copies of the slice they were built with, and without fresh
// ones the next click would start from old values.
void ScreenSetupDialog::writeSlice(const QString &outputId, const SplitSlice &slice)
{
    QSettings().setValue(sliceKey(outputId), sliceToList(slice));
    emit outputsSwitched();
    rebuildDetail();
}

// Adds a caption with a minus and a plus button. The caller decides at build time which are
// enabled and what they do; nothing here tracks the value, so the callbacks have to trigger a
// rebuild to refresh the caption and the limits.
void ScreenSetupDialog::addSliceStepper(QHBoxLayout *row, const QString &label, bool canDecrease,
                                        bool canIncrease, std::function<void()> onDecrease,
                                        std::function<void()> onIncrease)
{
    QLabel *caption = monoLabel(label, 11, 0, white(230));
    caption->setMinimumWidth(84);
    row->addWidget(caption);
    const QString style = QStringLiteral(
            "QToolButton{background:rgba(255,255,255,0.10);color:white;border:1px solid "
            "rgba(255,255,255,0.28);border-radius:4px;padding:0;font-size:14px;font-weight:600;}"
            "QToolButton:hover{background:rgba(255,255,255,0.20);}QToolButton:pressed{background:"
            "#C8102E;}QToolButton:disabled{color:rgba(255,255,255,0.25);border-color:rgba(255,"
            "255,255,0.10);background:transparent;}");
    const struct
    {
        const char *name;
        QString text;
        QString tip;
        bool enabled;
        std::function<void()> run;
    } buttons[] = {{"SliceStepDown", QStringLiteral("\u2212"), tr("Fewer / earlier"), canDecrease,
                    std::move(onDecrease)},
                   {"SliceStepUp", QStringLiteral("+"), tr("More / later"), canIncrease,
                    std::move(onIncrease)}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(b.name));
        button->setText(b.text);
        button->setToolTip(b.tip);
        button->setEnabled(b.enabled);
        button->setFixedSize(26, 22);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(style);
        button->setProperty("stepperLabel", label);
        // The connection stores its own copy of the callback, so it outlives the local table.
        connect(button, &QToolButton::clicked, this, b.run);
        row->addWidget(button);
    }
    row->addSpacing(10);
}

// Each control keeps a copy of the slice as it is now, alters one field of it and passes the
// result to writeSlice. As that rebuilds the page, one edit cannot overwrite another with stale
// fields.
void ScreenSetupDialog::addEngineSliceSection(QVBoxLayout *layout)
{
    const QString key = currentOutputKey();
    const SplitSlice slice = sliceOnShow();
    layout->addWidget(setupMonoLabel(tr("SPLIT SLICE"), 10, 1.5, 140));
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("SliceRow"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    const auto write = [this, key](SplitSlice changed) { writeSlice(key, changed); };
    // A split has 2 to 8 slices. The buttons are disabled at the ends, and the callbacks clamp to
    // the same limits.
    addSliceStepper(
            rowLayout, tr("%n slices", nullptr, slice.count), slice.count > 2, slice.count < 8,
            [slice, write] {
                SplitSlice s = slice; // fewerSlices
                s.count = std::max(s.count - 1, 2);
                // Lowering the count can leave the index past the end. With 4 slices and index 3,
                // the count becomes 3 and the index 2, still the last slice.
                s.index = std::min(s.index, s.count - 1);
                write(s);
            },
            [slice, write] {
                SplitSlice s = slice; // moreSlices
                s.count = std::min(s.count + 1, 8);
                write(s);
            });
    // The index counts from 0 and is shown from 1: index 0 of 3 reads "Slice 1 / 3", and the
    // highest index allowed is count - 1.
    addSliceStepper(
            rowLayout, tr("Slice %1 / %2").arg(slice.index + 1).arg(slice.count), slice.index > 0,
            slice.index < slice.count - 1,
            [slice, write] {
                SplitSlice s = slice; // earlierSlice
                s.index = std::max(s.index - 1, 0);
                write(s);
            },
            [slice, write] {
                SplitSlice s = slice; // laterSlice
                s.index = std::min(s.index + 1, s.count - 1);
                write(s);
            });
    const QFont axisFont = monoFont(8, 1);
    int axis = 0;
    for (const QString &text : {tr("HORIZONTAL"), tr("VERTICAL")}) {
        QToolButton *button = segmentButton(text, axisFont, 20);
        button->setProperty("sliceAxis", axis);
        // Axis 1 is vertical and any other value counts as horizontal, so exactly one of the two
        // buttons is checked whatever is stored.
        button->setChecked((slice.axis == 1) == (axis == 1));
        // axis is captured by value, as the loop goes on to increment it; a reference would also
        // dangle once this method returns.
        connect(button, &QToolButton::clicked, this, [slice, write, axis] {
            SplitSlice s = slice; // setSliceAxis
            s.axis = axis;
            write(s);
        });
        rowLayout->addWidget(button);
        ++axis;
    }
    rowLayout->addStretch();
    layout->addWidget(row);

    // Slider positions are hundredths: pan runs from -0.50 to 0.50 and edge blend from 0 to 0.30.
    // The callbacks return a changed copy and leave the writing to addSliceSliderRow.
    addSliceSliderRow(layout, tr("Pan X"), slice.panX, -50, 50, QStringLiteral("+"),
                      [slice](double v) {
                          SplitSlice s = slice;
                          s.panX = v;
                          return s;
                      });
    addSliceSliderRow(layout, tr("Pan Y"), slice.panY, -50, 50, QStringLiteral("+"),
                      [slice](double v) {
                          SplitSlice s = slice;
                          s.panY = v;
                          return s;
                      });
    addSliceSliderRow(layout, tr("Edge blend"), slice.edgeBlend, 0, 30, QString(),
                      [slice](double v) {
                          SplitSlice s = slice;
                          s.edgeBlend = v;
                          return s;
                      });

    QStringList sentences;
    sentences << (slice.axis == 1 ? tr("Slice %1 of %2 along the vertical axis.")
                                  : tr("Slice %1 of %2 along the horizontal axis."))
                         .arg(slice.index + 1)
                         .arg(slice.count);
    // The blend is a fraction shown as a percentage: 0.12 reads 12%. Zero gets its own sentence
    // about hard cuts.
    sentences << (slice.edgeBlend > 0
                          ? tr("Edge blend %1% softens inner boundaries.")
                                    .arg(qRound(slice.edgeBlend * 100))
                          : tr("Hard-cut at slice boundaries."));
    sentences << tr("Configure other group displays similarly.");
    QLabel *summary = uiLabel(sentences.join(QLatin1Char(' ')), 11, white(100), true);
    summary->setObjectName(QStringLiteral("SliceSummary"));
    layout->addWidget(summary);
}

// Shows the value live while the slider moves but stores it on release. The change callback turns
// the final fraction into a whole slice, so this method need not know which field it edits.
void ScreenSetupDialog::addSliceSliderRow(QVBoxLayout *layout, const QString &label, double value,
                                          int minimum, int maximum, const QString &sign,
                                          std::function<SplitSlice(double)> change)
{
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    QLabel *caption = setupMonoLabel(upperCaseLabel(label), 9, 1.5, 130);
    caption->setMinimumWidth(80);
    rowLayout->addWidget(caption);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("SliceSlider"));
    slider->setProperty("sliderLabel", label);
    slider->setRange(minimum, maximum);
    // A stored 0.25 becomes position 25. Values outside the range are clamped by the slider, and
    // the value label is then made from the clamped position.
    slider->setValue(int(std::lround(value * 100)));
    slider->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(slider, 1);
    QLabel *valueLabel = setupMonoLabel(sliceValueText(sign, slider->value()), 11, 0, 215);
    valueLabel->setObjectName(QStringLiteral("SliceValue"));
    valueLabel->setMinimumWidth(56);
    rowLayout->addWidget(valueLabel);
    connect(slider, &QSlider::valueChanged, valueLabel,
            [valueLabel, sign](int v) { valueLabel->setText(sliceValueText(sign, v)); });
    // The output key is fixed when the row is built, so a release writes to the output whose slice
    // this row displays.
    const QString key = currentOutputKey();
    // writeSlice rebuilds the detail page, so calling it on valueChanged would replace the slider
    // in the middle of a drag.
    connect(slider, &QSlider::sliderReleased, this, [this, slider, key, change] {
        writeSlice(key, change(slider->value() / 100.0));
    });
    layout->addWidget(row);
}

// Text in place of controls while the older role-wide wall applies. Pressing Grouped stores a
// slice for this output, after which addModeRow shows the engine slice section instead.
void ScreenSetupDialog::addOlderWallExplanation(QVBoxLayout *layout)
{
    // The mirrors plus the role's own display: two mirrors give "slice 1 of 3".
    const int displays = QSettings().value(mirrorsKeyOf(selectedRole)).toStringList().size() + 1;
    layout->addWidget(setupMonoLabel(tr("SPLIT SLICE"), 10, 1.5, 140));
    QLabel *text = uiLabel(
            tr("Split with its mirror displays (the older wall setting): this display is slice 1 "
               "of %1.")
                            .arg(displays)
                    + QLatin1Char(' ')
                    + tr("Press Grouped to set this display's slice here; its mirror displays then "
                         "show the whole picture. To split across more displays, add them with + "
                         "→ Another output and set each to Grouped."),
            11, white(150), true);
    text->setObjectName(QStringLiteral("OlderWallText"));
    layout->addWidget(text);
}

// Wall controls for the path without the engine. They edit role-wide settings, one key per value,
// rather than a SplitSlice belonging to an output. The slice count is not editable here, as it
// follows from the number of mirror displays.
void ScreenSetupDialog::addSettingsSliceSection(QVBoxLayout *layout)
{
    const QSettings settings;
    const int displays = settings.value(mirrorsKeyOf(selectedRole)).toStringList().size() + 1;
    layout->addWidget(setupMonoLabel(tr("SPLIT SLICE"), 10, 1.5, 140));
    QLabel *text = uiLabel(
            tr("%n slices — this display is slice 1 of %n. Order follows the screen list.", nullptr,
               int(displays)),
            11, white(150), true);
    text->setObjectName(QStringLiteral("WallText"));
    layout->addWidget(text);

    auto *axisRow = new QWidget;
    auto *axisLayout = new QHBoxLayout(axisRow);
    axisLayout->setContentsMargins(0, 0, 0, 0);
    axisLayout->setSpacing(6);
    axisLayout->addWidget(uiLabel(tr("Axis"), 11, white(180), false));
    axisLayout->addStretch();
    const QString axisKey = QStringLiteral("screen/%1WallAxis").arg(selectedRole);
    bool ok = false;
    // A missing entry defaults to 0, horizontal. An entry that is not a number clears ok, and then
    // neither button is checked.
    const int stored = settings.value(axisKey, 0).toInt(&ok);
    const QFont axisFont = monoFont(8, 1);
    auto *group = new QButtonGroup(axisRow);
    int index = 0;
    for (const QString &label : {tr("HORIZONTAL"), tr("VERTICAL")}) {
        QToolButton *button = segmentButton(label, axisFont, 20);
        button->setProperty("sliceAxis", index);
        // Checked before the group's signal is connected, so showing the stored axis neither
        // writes it nor starts a rebuild.
        button->setChecked(ok && stored == index);
        group->addButton(button, index);
        axisLayout->addWidget(button);
        ++index;
    }
    connect(group, &QButtonGroup::idToggled, this, [this, axisKey](int id, bool checked) {
        // Changing the axis toggles two buttons in this exclusive group, one off and one on.
        // Skipping the first kind leaves one write and one rebuild per change.
        if (!checked)
            return;
        QSettings().setValue(axisKey, id);
        rebuildDetail();
    });
    layout->addWidget(axisRow);

    addWallSliderRow(layout, tr("Pan X"), QStringLiteral("screen/%1WallPanX").arg(selectedRole),
                     -50, 50, 0.01, QString());
    addWallSliderRow(layout, tr("Pan Y"), QStringLiteral("screen/%1WallPanY").arg(selectedRole),
                     -50, 50, 0.01, QString());
    addWallSliderRow(layout, tr("Edge blend"),
                     QStringLiteral("screen/%1WallBlend").arg(selectedRole), 0, 30, 0.01,
                     QString());
}

// Edits one number directly under its settings key. The scale converts both ways: dividing on load
// and multiplying on save, so position 30 at 0.01 is stored as 0.3 and comes back as 30. It must
// not be zero.
void ScreenSetupDialog::addWallSliderRow(QVBoxLayout *layout, const QString &label,
                                         const QString &key, int minimum, int maximum,
                                         double scale, const QString &suffix)
{
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    rowLayout->addWidget(uiLabel(label, 11, white(180), false));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("WallSlider"));
    slider->setProperty("sliderLabel", label);
    slider->setRange(minimum, maximum);
    // Rounded to the nearest position, since the division can land slightly off a whole number. A
    // key not yet stored reads as 0.
    slider->setValue(int(std::lround(QSettings().value(key, 0.0).toDouble() / scale)));
    slider->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(slider, 1);
    QLabel *value = setupMonoLabel(wallValueText(slider->value(), scale, suffix), 9, 0, 150);
    value->setObjectName(QStringLiteral("WallValue"));
    value->setMinimumWidth(46);
    rowLayout->addWidget(value);
    connect(slider, &QSlider::valueChanged, value, [value, scale, suffix](int v) {
        value->setText(wallValueText(v, scale, suffix));
    });
    // Stored on release, not during the drag, because the rebuild that follows replaces this row.
    connect(slider, &QSlider::sliderReleased, this, [this, slider, key, scale] {
        QSettings().setValue(key, slider->value() * scale);
        rebuildDetail();
    });
    layout->addWidget(row);
}

} // namespace qiv
