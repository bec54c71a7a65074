// The left column: the roles with their screens, output rows, switches and add buttons.

#include "setup/screens/screensetupdialog.h"

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "outputs/screenoutputsettings.h"
#include "setup/screens/screensetuphelpers.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

// Fills the left column from the screen model, the display settings and the connected monitors,
// discarding the previous contents each time. For each role it places a header with a switch and
// an add menu, then the outputs of that role's screens. Handlers in this column follow one
// pattern: change the model or the dialog's state first, then call rebuildLeftPane() so the rows
// show it. Renaming works this way too, with renamingOutputId deciding which output is drawn as a
// text field. Switching a role also records the outputs that were off beforehand, so that it can
// be undone.
void ScreenSetupDialog::rebuildLeftPane()
{
    // The cast is unchecked, so leftPane must already have a QVBoxLayout when this is called.
    auto *layout = static_cast<QVBoxLayout *>(leftPane->layout());
    clearLayout(layout);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    const struct
    {
        // The number is compared with the screen's role below and cast to ScreenRole when
        // something is added, so 0 and 1 have to match that enum.
        int role;
        QString label;
        QString none;
        QColor colour;
    } roles[] = {{0, tr("Audience"), tr("No audience screens."), QColor(0xC8, 0x10, 0x2E)},
                 {1, tr("Stage"), tr("No stage screens."), QColor(0x22, 0xC5, 0x5E)}};
    for (const auto &role : roles) {
        if (role.role == 1)
            layout->addSpacing(8);
        auto *header = new QWidget;
        header->setObjectName(QStringLiteral("RoleHeader-%1").arg(roleKey(role.role)));
        auto *headerLayout = new QHBoxLayout(header);
        headerLayout->setContentsMargins(8, 6, 8, 6);
        headerLayout->setSpacing(8);
        headerLayout->addWidget(buildRoleSwitch(role.role, role.label, role.colour));
        headerLayout->addWidget(uiLabel(role.label, 13, Qt::white, false));
        headerLayout->addStretch();
        headerLayout->addWidget(buildAddMenuButton(role.role, role.label));
        layout->addWidget(header);

        // The role's screens are gathered first because the rows depend on how many there are:
        // captions appear from two screens up, and a note replaces the rows when there are none.
        QList<Screen> screens;
        for (const Screen &screen : looks->screenModel().screens) {
            if (int(screen.role) == role.role)
                screens.append(screen);
        }
        for (const Screen &screen : std::as_const(screens)) {
            // With a single screen the role header already says where the rows belong, so its name
            // is left out.
            if (screens.size() >= 2) {
                QLabel *caption = setupMonoLabel(upperCaseLabel(screen.name), 9, 1, 120);
                caption->setObjectName(QStringLiteral("ScreenCaption"));
                caption->setContentsMargins(8, 4, 0, 0);
                layout->addWidget(caption);
            }
            addOutputRows(layout, screen, role.colour);
        }
        if (screens.isEmpty()) {
            QLabel *none = setupMonoLabel(role.none, 9, 0, 90);
            none->setObjectName(QStringLiteral("NoScreens"));
            layout->addWidget(none);
        }
    }

    // The stretch takes the spare height and keeps the diagnostics at the bottom of the column.
    layout->addStretch();
    layout->addWidget(setupMonoLabel(tr("DIAGNOSTICS"), 9, 1.5, 102));
    auto *patterns = new QPushButton(tr("Test Patterns…"));
    patterns->setObjectName(QStringLiteral("TestPatterns"));
    patterns->setCursor(Qt::PointingHandCursor);
    patterns->setIcon(icon(QStringLiteral("circle.grid.2x2"), QColor(255, 255, 255, 180), 13));
    patterns->setToolTip(tr("Flashes a test pattern on the selected output's assigned display."));
    connect(patterns, &QPushButton::clicked, this, &ScreenSetupDialog::showTestPatternForSelection);
    layout->addWidget(patterns);
}

// Adds one entry for each output of the screen: a text field for the output being renamed, a
// clickable row for the others. The role colour is used only to tint the selected row.
void ScreenSetupDialog::addOutputRows(QVBoxLayout *layout, const Screen &screen,
                                      const QColor &roleColor)
{
    const ScreenModel &model = looks->screenModel();
    const QSettings settings;
    const QList<QScreen *> connected = QGuiApplication::screens();
    for (const Output &output : model.outputsForScreen(screen.id)) {
        const QString id = output.id;
        if (id == renamingOutputId) {
            auto *field = new QLineEdit(output.name);
            field->setObjectName(QStringLiteral("RenameField"));
            QFont font(QStringLiteral("Geist"));
            font.setPixelSize(12);
            font.setStyleHint(QFont::SansSerif);
            field->setFont(font);
            field->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:none;"
                                                "border-left:2px solid %2;padding:6px 10px;}")
                                         .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#c8102e")));
            field->setMinimumHeight(44);
            connect(field, &QLineEdit::returnPressed, this,
                    [this, field, id] { commitRename(id, field->text()); });
            // Enter emits both returnPressed and editingFinished, while losing the focus emits
            // only the second. The check commits here only while this output is still the one
            // being renamed.
            connect(field, &QLineEdit::editingFinished, this, [this, field, id] {
                if (renamingOutputId == id)
                    commitRename(id, field->text());
            });
            layout->addWidget(field);
            // The field was put in the layout first, which makes it a child of the pane, so the
            // focus request applies inside the dialog's window. Selecting the text lets typing
            // replace the old name.
            field->setFocus();
            field->selectAll();
            continue;
        }

        // The stored setting has priority and the output's displayUUID is used only when it is
        // empty. Whichever is taken is compared with the names of the connected screens.
        QString display = settings.value(QStringLiteral("screen/%1Display").arg(id)).toString();
        if (display.isEmpty())
            display = output.displayUUID;
        // Stays null when no display is named or the named one is not connected. The size is then
        // shown as a dash, and the state line is told that the display was not found.
        const QScreen *found = nullptr;
        for (const QScreen *each : connected) {
            if (!display.isEmpty() && each->name() == display)
                found = each; // the last of several with one name
        }
        const QString sizeText = found ? QStringLiteral("%1×%2")
                                                 .arg(found->size().width())
                                                 .arg(found->size().height())
                                       : QStringLiteral("—");
        const bool disabled = isOutputDisabled(model, id);
        const bool checked = id == currentOutputKey();

        auto *row = new QToolButton;
        row->setObjectName(QStringLiteral("OutputRow"));
        row->setCheckable(true);
        row->setChecked(checked);
        row->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->setCursor(Qt::PointingHandCursor);
        // Alpha 60 of 255 is written with three digits, so the selected audience row gets
        // rgba(200,16,46,0.235). Rows that are not selected stay transparent.
        QColor fill = roleColor;
        fill.setAlpha(60);
        row->setStyleSheet(QStringLiteral("QToolButton{text-align:left;padding:6px 10px;border:none;"
                                          "border-radius:6px;background:%1;}")
                                   .arg(checked ? QStringLiteral("rgba(%1,%2,%3,%4)")
                                                          .arg(fill.red())
                                                          .arg(fill.green())
                                                          .arg(fill.blue())
                                                          .arg(fill.alphaF(), 0, 'g', 3)
                                                : QStringLiteral("transparent")));
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The button has no text of its own; two labels laid out on top of it show the name and
        // the state.
        auto *inner = new QVBoxLayout(row);
        inner->setContentsMargins(10, 6, 10, 6);
        inner->setSpacing(2);
        // Being switched off outweighs being selected: a disabled row keeps the dim 120 even when
        // checked, otherwise a checked row gets 255 and the rest 225.
        QLabel *name = uiLabel(output.name, 13,
                               QColor(255, 255, 255, disabled ? 120 : checked ? 255 : 225), false);
        name->setObjectName(QStringLiteral("OutputName"));
        // The labels cover much of the button, so they let mouse events through; otherwise clicks
        // on the text would not reach the row.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(name);
        QLabel *state = setupMonoLabel(
                outputStateLine(output.kind, display, disabled, sizeText, found != nullptr), 9, 1,
                disabled ? 80 : 120);
        state->setObjectName(QStringLiteral("OutputState"));
        state->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(state);
        // A tool button's size hint does not take account of a layout placed inside it, so the
        // height comes from the labels. A hint of 38 is raised to 44, and one of 52 is kept.
        row->setMinimumHeight(std::max(44, inner->sizeHint().height()));
        connect(row, &QToolButton::clicked, this, [this, id] { selectOutput(id); });
        // The filter passes the row's events to the dialog first, and the property lets the output
        // be identified from the widget alone.
        row->setProperty("qivOutputId", id);
        row->installEventFilter(this);
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this, [this, row, id](const QPoint &) {
            QMenu menu(row);
            menu.addAction(tr("Rename…"), this, [this, id] {
                // Setting the id only marks the output; the rebuild that follows is what swaps its
                // row for the text field.
                renamingOutputId = id;
                rebuildLeftPane();
            });
            menu.exec(QCursor::pos());
        });
        layout->addWidget(row);
    }
}

// Builds the plus button of a role header. Its menu either adds a screen to the role or adds one
// more output to it, and the button owns the menu.
QToolButton *ScreenSetupDialog::buildAddMenuButton(int role, const QString &roleLabel)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("AddButton-%1").arg(roleKey(role)));
    button->setText(QStringLiteral("+"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
            QStringLiteral("QToolButton{border:none;background:transparent;color:white;"
                           "font-size:15px;}QToolButton::menu-indicator{image:none;width:0px;}"));
    button->setToolTip(tr("Add to the %1 role: a new screen with its own content, or another "
                          "destination for the screen you already have.")
                               .arg(roleLabel.toLower()));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    // Both entries finish the same way once the model has changed: save, tell the listeners, then
    // redraw the column. Calling it before the change would save and show the old state.
    const auto added = [this] {
        looks->saveScreens();
        emit looks->screensChanged();
        rebuildLeftPane();
    };
    menu->addAction(tr("New screen — its own layers and theme"), this, [this, role, added] {
            looks->screenModel().addScreen(ScreenRole(role), QString());
            added();
        })->setObjectName(QStringLiteral("AddScreen"));
    menu->addAction(tr("Another output — same content, second destination"), this,
                    [this, role, added] {
                        looks->screenModel().addOutput(ScreenRole(role), QString());
                        added();
                    })
            ->setObjectName(QStringLiteral("AddOutput"));
    button->setMenu(menu);
    return button;
}

// Builds the switch that stands for all outputs of a role. It shows on if at least one of them is
// enabled, so three outputs with two disabled still read as on, and a role without outputs reads
// as off.
QWidget *ScreenSetupDialog::buildRoleSwitch(int role, const QString &roleLabel,
                                            const QColor &roleColor)
{
    auto *toggle = new QivSwitch;
    toggle->setObjectName(QStringLiteral("RoleSwitch-%1").arg(roleKey(role)));
    toggle->onColor = roleColor;
    // Assigning the colour field does not by itself schedule a repaint, so one is requested here.
    toggle->update();
    const ScreenModel &model = looks->screenModel();
    const QStringList ids = outputIdsForRole(model, role);
    toggle->setChecked(std::any_of(ids.begin(), ids.end(), [&model](const QString &id) {
        return !isOutputDisabled(model, id);
    }));
    toggle->setToolTip(tr("Turn every %1 output on or off").arg(roleLabel.toLower()));
    // Connected only after the starting state is set; otherwise building the column could switch
    // the outputs and rebuild the column again.
    connect(toggle, &QivSwitch::toggled, this,
            [this, role, roleLabel](bool on) { switchRole(role, roleLabel, on); });
    return toggle;
}

// Turns all outputs of a role on or off and offers an undo. One flag would not be enough to go
// back, because the outputs may have been in a mixed state.
void ScreenSetupDialog::switchRole(int role, const QString &roleLabel, bool on)
{
    SetupUndo change;
    change.kind = SetupUndo::Kind::roleSwitched;
    change.role = role;
    // Must be read before the switch. If A was on and B off, the list holds only B, and that is
    // what lets an undo restore the mix; read afterwards it would describe the new state.
    change.disabledIds = disabledOutputIds(looks->screenModel(), role);
    setRoleOutputsEnabled(engine, role, on);
    emit outputsSwitched();
    // The role's label is lowered to fit inside the sentence, so "Stage" gives "Turned every stage
    // output off".
    change.message = (on ? tr("Turned every %1 output on") : tr("Turned every %1 output off"))
                             .arg(roleLabel.toLower());
    showUndo(change);
    // The rows show whether their output is disabled, so they are redrawn after the change, and
    // the header switch is built anew from the resulting state.
    rebuildLeftPane();
}

} // namespace qiv
