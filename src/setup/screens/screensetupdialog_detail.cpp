// The output detail page on the right, its destination menu and the removal with undo.

#include "setup/screens/screensetupdialog.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/ndiruntime.h"
#include "outputs/outputkinds.h"
#include "outputs/screenoutputsettings.h"
#include "render/renderfonts.h"
#include "render/sliderenderer.h"
#include "setup/screens/screensetuphelpers.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Builds the page for the selected output and stores what the user picks on it. buildDetail()
// resolves currentOutputKey() against the screen model and hands the result down to helpers that
// each append one section, so their call order is the order on screen. Edits leave by three
// routes: fields of a listed output through changeListedOutput(), the display and colour through
// QSettings keys that contain the output key, and the fullscreen mode through
// applyToCurrentOutput(). Choosing a destination or removing an output rebuilds both panes, while
// the NDI, stage layout, stage theme and colour controls update themselves in place.
void refreshOutputPreview(RevozoruvEngine *engine, QToolButton *button, const QString &screenId)
{
    // An output that belongs to no screen has an empty screen id and is drawn with the active
    // theme; otherwise the screen's own theme decides.
    const Theme theme = screenId.isEmpty() ? engine->themeModel().activeTheme()
                                           : engine->themeForScreen(screenId);
    const QImage image = SlideRenderer::renderPreviewImage(engine->live().displayedSlide(), theme);
    // The picture is fitted inside 236 × 96 without distortion, so one side usually stays short. A
    // 1920 × 1080 picture is limited by its height and becomes 170 × 96.
    const QImage scaled = image.scaled(QSize(236, 96), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    button->setIcon(QIcon(QPixmap::fromImage(scaled)));
}

} // namespace

// Returns a page without a parent, so whoever places it takes ownership. It can be built when the
// selected key names no output of the model: the title then falls back to the role, the sections
// that need a listed output are left out, and the remaining helpers receive a null pointer.
QWidget *ScreenSetupDialog::buildDetail()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("DetailPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    const QString key = currentOutputKey();
    const ScreenModel &model = looks->screenModel();
    const auto index = model.outputIndex(key);
    // This is a copy, not a pointer into the model's list. The helpers get its address, which is
    // valid only until this method returns, so no signal handler may keep it; handlers capture ids
    // and names by value or look the output up again.
    const std::optional<Output> listed
            = index ? std::optional<Output>(model.outputs.at(*index)) : std::nullopt;
    const bool stage = selectedRole == stageRoleKey();
    // True only for an output in the model, shown under the audience or stage role, whose key has
    // no "-mirror-" part. It affects nothing but the mode row.
    const bool enginePath = listed
            && (selectedRole == audienceRoleKey() || selectedRole == stageRoleKey())
            && !key.contains(QLatin1String("-mirror-"));
    QScreen *display = currentDisplayScreen();
    // The same green and red mark the stage and audience roles in the left column, where they are
    // written in hexadecimal: 34, 197, 94 is 22 C5 5E. Change both places together.
    const QColor accent = stage ? QColor(34, 197, 94) : QColor(200, 16, 46);

    auto *title = new QLabel(listed ? listed->name : stage ? tr("Stage") : tr("Audience"));
    title->setObjectName(QStringLiteral("DetailTitle"));
    // Output names are typed by the user, so plain text keeps a name such as "<b>Hall</b>" from
    // being read as markup.
    title->setTextFormat(Qt::PlainText);
    title->setFont(uiFontSemibold(22));
    title->setStyleSheet(QStringLiteral("color:white;"));
    layout->addWidget(title);

    // The size is in device-independent pixels, as QScreen reports it. A 3840 × 2160 display with
    // a scale factor of 2 therefore reads 1920 × 1080 here.
    QLabel *subtitle = setupMonoLabel(
            display ? QStringLiteral("%1 × %2").arg(display->size().width()).arg(display->size().height())
                    : tr("Windowed — no display assigned"),
            11, 0, 140);
    subtitle->setObjectName(QStringLiteral("DetailSubtitle"));
    layout->addWidget(subtitle);

    addModeRow(layout, enginePath);
    addDestinationCard(layout, listed ? &*listed : nullptr, display, accent);
    if (listed && listed->kind == OutputKind::ndi)
        addNdiSection(layout, *listed);
    addStageLayoutRow(layout, listed ? &*listed : nullptr);
    addSubTabs(layout);
    addDisplayMode(layout);

    // Only an output of the screen model can be removed and put back.
    if (listed) {
        auto *removeRow = new QHBoxLayout;
        removeRow->addStretch();
        auto *remove = new QPushButton(tr("Remove this output"));
        remove->setObjectName(QStringLiteral("RemoveOutput"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(icon(QStringLiteral("trash"), QColor(255, 140, 140), 12));
        // The click comes long after this method has returned, so the handler holds its own copies
        // of the key and the name. Looking them up at click time could also find a different
        // selection.
        const QString name = listed->name;
        connect(remove, &QPushButton::clicked, this,
                [this, key, name] { removeOutputWithUndo(key, name); });
        removeRow->addWidget(remove);
        layout->addLayout(removeRow);
    }

    layout->addStretch();
    // The scroll area takes ownership of the content here, and with it of the sections added to
    // its layout.
    scroll->setWidget(content);
    return scroll;
}

// Appends the card with the colour swatch, the destination button and its menu. A null listed
// means the output is not in the model and a null display means no monitor is assigned; both are
// normal. The button is also stored in destinationButton, which thus refers to the most recently
// built page.
void ScreenSetupDialog::addDestinationCard(QVBoxLayout *layout, const Output *listed,
                                           QScreen *display, const QColor &accent)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("DestinationCard"));
    card->setFixedHeight(140);
    // A card with a display gets the role colour at half opacity, for instance rgba(34,197,94,0.5)
    // for stage; one without gets solid grey, rgba(42,42,42,1).
    const QColor border = display ? QColor(accent.red(), accent.green(), accent.blue())
                                  : QColor(42, 42, 42);
    // The id selector limits the background and border to the card. A bare declaration would also
    // be inherited by the widgets inside it.
    card->setStyleSheet(QStringLiteral("#DestinationCard{background:#0D0D0D;border-radius:6px;"
                                       "border:1px solid rgba(%1,%2,%3,%4);}")
                                .arg(border.red())
                                .arg(border.green())
                                .arg(border.blue())
                                .arg(display ? QStringLiteral("0.5") : QStringLiteral("1")));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setAlignment(Qt::AlignCenter);

    // Screen colour row.
    const QString key = currentOutputKey();
    auto *colourRow = new QHBoxLayout;
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addStretch();
    colourRow->addWidget(uiLabel(tr("Screen Color"), 11, white(180), false));
    auto *swatch = new QPushButton;
    swatch->setObjectName(QStringLiteral("ScreenColorSwatch"));
    swatch->setFixedSize(28, 18);
    swatch->setCursor(Qt::PointingHandCursor);
    // The colour is stored per output, so the key "abc" gives "screen/abcColor". An output that
    // has no stored colour starts black.
    const QString colourKey = QStringLiteral("screen/%1Color").arg(key);
    setSwatchColor(swatch, QColor(QSettings().value(colourKey, QStringLiteral("#000000")).toString()));
    connect(swatch, &QPushButton::clicked, this,
            [this, colourKey, swatch] { pickScreenColor(colourKey, swatch); });
    colourRow->addWidget(swatch);
    cardLayout->addLayout(colourRow);

    destinationButton = new QToolButton;
    destinationButton->setObjectName(QStringLiteral("DestinationButton"));
    destinationButton->setPopupMode(QToolButton::InstantPopup);
    destinationButton->setFont(uiFont(14));
    destinationButton->setCursor(Qt::PointingHandCursor);
    destinationButton->setMinimumWidth(240);
    // The display's label is only the starting point. NDI and Spout outputs are found by name and
    // not by monitor, so for them the text is replaced with one that quotes the output name.
    QString text = displayLabel(display);
    if (listed && listed->kind == OutputKind::ndi)
        text = tr("NDI — “%1” on the network").arg(listed->name);
    else if (listed && listed->kind == OutputKind::spout)
        text = tr("Spout — “%1” on this PC").arg(listed->name);
    destinationButton->setText(text);
    // A listed output that is in use gets a live picture on the button. A placeholder, or a key
    // outside the model, gets a plain text button with wide padding and no refresh connections.
    if (listed && listed->kind != OutputKind::placeholder) {
        destinationButton->setIconSize(QSize(236, 96));
        // The picture is the picker: its label says where the output goes and that a click
        // chooses it.
        destinationButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        destinationButton->setFont(uiFont(11));
        // The card grows by the label's line, the picture keeps its size.
        card->setFixedHeight(140 + QFontMetrics(destinationButton->font()).height() + 4);
        destinationButton->setToolTip(displayLabel(nullptr));
        destinationButton->setStyleSheet(
                QStringLiteral("QToolButton{background:#000;color:white;border:none;"
                               "border-radius:4px;padding:2px;}"
                               "QToolButton::menu-indicator{image:none;}"));
        const QString screenId = looks->screenModel().screenIdForOutput(listed->id);
        // The refresh handler needs the button it was built for. The member is reassigned when the
        // card is built again, so capturing only the dialog and reading the member later could
        // paint another output's picture on the new button.
        QToolButton *button = destinationButton;
        const auto refresh = [this, button, screenId] {
            refreshOutputPreview(engine, button, screenId);
        };
        // The signals below fire only on later changes, so the first picture has to be drawn here.
        refresh();
        // The button is the context object of these connections, so Qt drops them when the button
        // is destroyed and the handler cannot run with a dead pointer. Slide, theme and look
        // changes each trigger a redraw because each can alter the picture.
        connect(&engine->live(), &LiveModel::liveChanged, button, refresh);
        connect(engine, &RevozoruvEngine::themeChanged, button, refresh);
        for (auto signal : {&LookModel::activeLookChanged, &LookModel::looksChanged})
            connect(looks, signal, button, refresh);
    } else {
        destinationButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        destinationButton->setStyleSheet(
                QStringLiteral("QToolButton{background:#1A1A1A;color:white;border:none;"
                               "border-radius:4px;padding:22px 40px;}"
                               "QToolButton::menu-indicator{image:none;}"));
    }

    // The button is the menu's parent, so the menu goes away with it on a rebuild. setMenu()
    // further down does not transfer ownership by itself.
    auto *menu = new QMenu(destinationButton);
    menu->setObjectName(QStringLiteral("DestinationMenu"));
    menu->addAction(tr("Not in use — nothing opens"), this,
                    [this] { chooseDestination(OutputKind::placeholder, QString()); });
    // A window and a monitor share the kind hdmi; what tells them apart is the display name, which
    // is empty for a window.
    menu->addAction(tr("Windowed — a window on this PC"), this,
                    [this] { chooseDestination(OutputKind::hdmi, QString()); });
    // Spout and NDI are offered only where they can run. An output already set to one of them
    // still shows its text on the button, even if its entry is absent from the menu.
    if (isOutputKindAvailable(int(OutputKind::spout))) {
        menu->addSeparator();
        QAction *spout = menu->addAction(tr("Spout — share with apps on this PC"), this, [this] {
            chooseDestination(OutputKind::spout, QString());
        });
        spout->setCheckable(true);
        spout->setChecked(listed && listed->kind == OutputKind::spout);
    }
    if (ndiRuntimeAvailable()) {
        menu->addSeparator();
        QAction *ndi = menu->addAction(tr("NDI — send over the network"), this,
                                       [this] { chooseDestination(OutputKind::ndi, QString()); });
        ndi->setCheckable(true);
        ndi->setChecked(listed && listed->kind == OutputKind::ndi);
    }
    menu->addSeparator();
    for (QScreen *screen : QGuiApplication::screens()) {
        // The handler keeps the screen's name, not its pointer, because a monitor can be unplugged
        // while the menu exists and Qt then deletes its QScreen.
        const QString name = screen->name();
        QAction *entry = menu->addAction(displayLabel(screen), this, [this, name] {
            chooseDestination(OutputKind::hdmi, name);
        });
        entry->setCheckable(true);
        // The comparison is by pointer, so with no display assigned no monitor entry is ticked.
        entry->setChecked(screen == display);
    }
    destinationButton->setMenu(menu);
    cardLayout->addWidget(destinationButton, 0, Qt::AlignCenter);
    layout->addWidget(card);
}

// Applies a menu choice to the current output. A name is passed only for monitors, so picking a
// window, NDI, Spout or nothing overwrites the stored display with an empty string. Both the
// setting and the kind are written before screensChanged goes out, so that listeners read the new
// pair, and the panes are rebuilt last from the finished state.
void ScreenSetupDialog::chooseDestination(OutputKind kind, const QString &displayName)
{
    const QString key = currentOutputKey();
    QSettings().setValue(QStringLiteral("screen/%1Display").arg(key), displayName);
    looks->screenModel().setOutputKind(key, kind);
    looks->saveScreens();
    emit looks->screensChanged();
    rebuildLeftPane();
    rebuildDetail();
}

// Opens the colour dialog on the stored colour and saves the result under the given key. The
// dialog is modal, so the call returns only once the user has decided.
void ScreenSetupDialog::pickScreenColor(const QString &key, QWidget *swatch)
{
    const QColor current(QSettings().value(key, QStringLiteral("#000000")).toString());
    const QColor chosen = QColorDialog::getColor(current, this, tr("Screen Color"));
    // Cancelling yields an invalid colour; returning here leaves the setting and the swatch as
    // they were.
    if (!chosen.isValid())
        return;
    // HexRgb stores six digits without alpha, such as "#c8102e". The value has to be in the
    // settings before the bus announces the change, since a listener may read it at once.
    QSettings().setValue(key, chosen.name(QColor::HexRgb));
    setSwatchColor(swatch, chosen);
    emit OutputBus::instance()->changed(currentOutputKey());
}

// Common path for edits to one field of the selected output. The output is looked up afresh on
// every call, because a list index or pointer from build time may no longer fit; if the key is not
// in the model, nothing is changed, saved or announced. It rebuilds neither pane itself, so the
// control that triggered it is not replaced by this method.
void ScreenSetupDialog::changeListedOutput(const std::function<void(Output &)> &change)
{
    ScreenModel &model = looks->screenModel();
    const auto index = model.outputIndex(currentOutputKey());
    if (!index)
        return;
    change(model.outputs[*index]);
    looks->saveScreens();
    emit looks->screensChanged();
}

// Adds the transparency choice and the audio switch. The starting values come from the passed
// output, but changes go through changeListedOutput(), so the reference is not needed after the
// method returns.
void ScreenSetupDialog::addNdiSection(QVBoxLayout *layout, const Output &listed)
{
    layout->addWidget(setupMonoLabel(tr("TRANSPARENCY"), 10, 2, 140));
    layout->addWidget(uiLabel(tr("An ordinary feed draws on black, which a switcher cannot key. "
                                 "Sent with transparency, whatever this screen's Look does not "
                                 "draw comes through clear, so the switcher lays it over camera."),
                              11, white(140), true));
    auto *alpha = new QComboBox;
    alpha->setObjectName(QStringLiteral("AlphaMode"));
    alpha->setMaximumWidth(280);
    // The item data carries the meaning: -1 stands for an output without an alpha mode, while 0
    // and 1 are cast straight to AlphaMode. The numbers must therefore stay equal to that enum's
    // values.
    alpha->addItem(tr("Off — draw on black"), -1);
    alpha->addItem(tr("Straight"), 0);
    alpha->addItem(tr("Premultiplied"), 1);
    const int current = listed.alphaMode ? int(*listed.alphaMode) : -1;
    // findData() gives -1 for a mode that is not in the list, and the maximum turns that into
    // entry 0, which is Off.
    alpha->setCurrentIndex(std::max(0, alpha->findData(current)));
    layout->addWidget(alpha);
    QLabel *warning = uiLabel(tr("Most NDI receivers expect Straight. Choose Premultiplied only if "
                                 "yours asks for it — soft edges will key too dark otherwise."),
                              11, QColor(230, 180, 80), true);
    warning->setObjectName(QStringLiteral("PremultipliedWarning"));
    warning->setVisible(current == 1);
    layout->addWidget(warning);
    // Connected after the starting index is set, so opening the page does not save the model or
    // announce a change. The same order is kept for the audio switch below.
    connect(alpha, &QComboBox::currentIndexChanged, this, [this, alpha, warning](int) {
        const int mode = alpha->currentData().toInt();
        changeListedOutput([mode](Output &output) {
            // A negative mode clears the optional instead of storing a number, so Off is recorded
            // as no alpha mode at all.
            output.alphaMode = mode < 0 ? std::nullopt : std::optional<AlphaMode>(AlphaMode(mode));
        });
        warning->setVisible(mode == 1);
    });

    auto *audioRow = new QWidget;
    audioRow->setMaximumWidth(420);
    auto *audioLayout = new QHBoxLayout(audioRow);
    audioLayout->setContentsMargins(0, 0, 0, 0);
    audioLayout->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(uiLabel(tr("Send audio"), 12, white(230), false));
    texts->addWidget(uiLabel(tr("Carries the program sound with this screen — QIV’s sound and the "
                                "stream input, as the Stream panel mixes them."),
                             10, white(120), true));
    audioLayout->addLayout(texts, 1);
    auto *sendAudio = new QivSwitch;
    sendAudio->setObjectName(QStringLiteral("SendAudio"));
    sendAudio->setChecked(listed.sendsAudio);
    sendAudio->setAccessibleName(tr("Send audio"));
    connect(sendAudio, &QivSwitch::toggled, this, [this](bool on) {
        changeListedOutput([on](Output &output) { output.sendsAudio = on; });
    });
    audioLayout->addWidget(sendAudio, 0, Qt::AlignTop);
    layout->addWidget(audioRow);
}

// Adds the layout picker for stage outputs. The role is taken from the screen that holds the
// output, not from the selected role, and nothing is added when the output has no screen or its
// screen is not a stage screen.
void ScreenSetupDialog::addStageLayoutRow(QVBoxLayout *layout, const Output *listed)
{
    const auto role = screenRoleForOutput(looks->screenModel().screens, currentOutputKey());
    if (!role || *role != int(ScreenRole::stage))
        return;
    auto *row = new QHBoxLayout;
    row->addWidget(uiLabel(tr("Stage Layout"), 11, white(180), false));
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("StageLayoutPicker"));
    // The empty id means following the live layout, and it has to remain entry 0 because the
    // selection below falls back to that index.
    combo->addItem(tr("Follow the live layout"), QString());
    for (const StageLayout &stageLayout : looks->stageLayouts())
        combo->addItem(QIcon(), stageLayout.name, stageLayout.id);
    const int found = listed ? combo->findData(listed->stageDisplayLayoutID) : -1;
    // Only an index above 0 is a layout of its own. With two layouts the second sits at index 2
    // and is selected there; an id whose layout has been deleted gives -1 and shows the first
    // entry. The stored id stays untouched until the user picks something.
    combo->setCurrentIndex(listed && !listed->stageDisplayLayoutID.isEmpty() && found > 0 ? found : 0);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int) {
        const QString id = combo->currentData().toString();
        changeListedOutput([id](Output &output) { output.stageDisplayLayoutID = id; });
    });
    row->addWidget(combo, 1);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(setupMonoLabel(
            tr("Leave this following the live layout unless this screen needs its own."), 10, 0,
            110));
}

// Adds the row of tab buttons and the stack of pages they switch. A button's id is its position in
// the names list and is used directly as the page index, so both lists need the same order and
// length. Stage Theme comes last in each and depends on the same flag, which keeps the other
// indexes equal for both roles.
void ScreenSetupDialog::addSubTabs(QVBoxLayout *layout)
{
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(0);
    QStringList names{tr("Hardware"), tr("Color"), tr("Corner Pin"), tr("Layers")};
    const bool stage = selectedRole == stageRoleKey();
    if (stage)
        names << tr("Stage Theme");
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    QFont font = uiFont(11);
    for (int i = 0; i < names.size(); ++i) {
        auto *tab = new QToolButton;
        tab->setObjectName(QStringLiteral("SegBtn"));
        tab->setText(names.at(i));
        tab->setCheckable(true);
        tab->setFont(font);
        tab->setCursor(Qt::PointingHandCursor);
        group->addButton(tab, i);
        pillLayout->addWidget(tab);
    }
    pillLayout->addStretch();
    layout->addWidget(pill);

    detailTabs = new QStackedWidget;
    detailTabs->setObjectName(QStringLiteral("DetailTabs"));
    detailTabs->addWidget(buildSubTabHardware());
    detailTabs->addWidget(buildSubTabColor());
    detailTabs->addWidget(buildSubTabCornerPin());
    detailTabs->addWidget(buildSubTabLayers());
    if (stage)
        detailTabs->addWidget(buildStageThemePage());
    layout->addWidget(detailTabs);
    // The first page became current while the stack was being filled, before the handler below was
    // connected, so the first fit is made by hand.
    fitDetailTabsToCurrentPage();
    // A rebuild points detailTabs at a new stack. The handler compares it with the stack it was
    // made for, so a signal from an older stack does not resize the new one.
    QStackedWidget *tabs = detailTabs;
    connect(tabs, &QStackedWidget::currentChanged, this, [this, tabs] {
        if (tabs == detailTabs)
            fitDetailTabsToCurrentPage();
    });
    // Switching tabs emits this signal twice, once for the button that goes off and once for the
    // one that comes on. Only the second may choose the page.
    connect(group, &QButtonGroup::idToggled, tabs, [tabs](int id, bool checked) {
        if (checked)
            tabs->setCurrentIndex(id);
    });
    group->button(0)->setChecked(true);
}

// A stacked widget normally asks for the size of its largest page. Pages with the Ignored policy
// count as zero in that calculation, so only the current page sets the height: a hidden page 600
// high leaves no gap below a visible one of 200. It must run again after each page change.
void ScreenSetupDialog::fitDetailTabsToCurrentPage()
{
    if (!detailTabs)
        return;
    for (int i = 0; i < detailTabs->count(); ++i)
        detailTabs->widget(i)->setSizePolicy(
                QSizePolicy::Preferred,
                i == detailTabs->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    detailTabs->adjustSize();
}

// Builds the page that gives a stage output its own theme. The picker and the preview below it
// start from the stored stageThemeID, and an empty id means the output uses the audience's theme.
QWidget *ScreenSetupDialog::buildStageThemePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("StageThemePage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(setupMonoLabel(tr("STAGE THEME"), 10, 1, 140));
    layout->addWidget(uiLabel(tr("Override the theme for this stage output. Useful when the speaker "
                                 "confidence monitor needs larger text, simplified layout, or a "
                                 "different colour scheme than the audience."),
                              11, white(150), true));
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("StageThemePicker"));
    combo->setMaximumWidth(280);
    combo->addItem(tr("Same as Audience"), QString());
    for (const Theme &theme : engine->themeModel().themes())
        combo->addItem(QIcon(), theme.name, theme.id);
    const Output *output = looks->screenModel().findOutput(currentOutputKey());
    const QString current = output ? output->stageThemeID : QString();
    const int found = current.isEmpty() ? 0 : combo->findData(current);
    // An id that matches no theme gives -1 and is shown as entry 0, just like an empty one.
    combo->setCurrentIndex(found > 0 ? found : 0);
    layout->addWidget(combo);

    auto *preview = new QWidget;
    preview->setObjectName(QStringLiteral("StageThemePreview"));
    auto *previewLayout = new QHBoxLayout(preview);
    previewLayout->setContentsMargins(0, 4, 0, 0);
    previewLayout->setSpacing(8);
    auto *swatch = new QLabel;
    swatch->setFixedSize(36, 24);
    previewLayout->addWidget(swatch);
    QLabel *caption = uiLabel(QString(), 12, white(220), false);
    caption->setObjectName(QStringLiteral("StageThemeCaption"));
    previewLayout->addWidget(caption);
    previewLayout->addStretch();
    layout->addWidget(preview);
    // Shared by the first display and by later picks. It searches the themes by id on each call
    // and hides the whole preview row when there is no match, as with the empty id of the first
    // entry.
    const auto updatePreview = [this, preview, swatch, caption](const QString &id) {
        const Theme *found = nullptr;
        for (const Theme &theme : engine->themeModel().themes()) {
            if (theme.id == id)
                found = &theme; // the last match wins
        }
        preview->setVisible(found != nullptr);
        if (!found)
            return;
        setSwatchColor(swatch, found->background);
        caption->setText(found->name);
    };
    // The picker is not connected yet at this point, so the preview for the stored theme needs its
    // own call.
    updatePreview(current);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, updatePreview](int) {
        const QString id = combo->currentData().toString();
        changeListedOutput([id](Output &output) { output.stageThemeID = id; });
        updatePreview(id);
    });
    layout->addStretch();
    return page;
}

// Adds the two fullscreen buttons. Button ids carry the choice: 0 is borderless and 1 is native
// fullscreen.
void ScreenSetupDialog::addDisplayMode(QVBoxLayout *layout)
{
    layout->addWidget(setupMonoLabel(tr("DISPLAY MODE"), 9, 1, 140));
    auto *row = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const QFont font = isRightToLeftUiLanguage() ? uiFont(11) : monoFont(11, 1.5);
    // QT_TR_NOOP only marks the strings for translation; the lookup happens in the tr() call in
    // the loop. Both are needed for the labels to be translated.
    const char *names[] = {QT_TR_NOOP("Borderless Fill"), QT_TR_NOOP("True Fullscreen")};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setProperty("displayMode", i);
        button->setText(tr(names[i]));
        button->setCheckable(true);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(uiLabel(tr("Recommended for multi-display rigs."), 11, white(140), false));
    const bool native = loadScreenOutput(currentOutputKey()).fullscreenMode
            == FullscreenMode::nativeFullscreen;
    // Any stored mode other than native fullscreen shows as borderless. The button is checked
    // before the connection is made, so showing the current mode does not write it back.
    group->button(native ? 1 : 0)->setChecked(true);
    // Going from borderless to native emits (0, false) and then (1, true), or the reverse order;
    // the early return makes sure that only the button coming on is stored.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        applyToCurrentOutput([id](Output &output) {
            output.fullscreenMode = id == 1 ? FullscreenMode::nativeFullscreen
                                            : FullscreenMode::borderlessFullscreen;
        });
    });
}

// Removes an output after recording what is needed to put it back. All lookups by id have to come
// before removeOutput(), because afterwards the model no longer knows the output, its screen or
// its assignment.
void ScreenSetupDialog::removeOutputWithUndo(const QString &outputId, const QString &name)
{
    ScreenModel &model = looks->screenModel();
    SetupUndo change;
    change.kind = SetupUndo::Kind::outputRemoved;
    // The output is copied by value, since the pointer refers into the list that is about to
    // change.
    if (const Output *output = model.findOutput(outputId))
        change.output = *output;
    change.screenId = model.screenIdForOutput(outputId);
    change.mode = firstAssignmentMode(model, outputId);
    // An output that belongs to no screen is recorded with role 0, the audience.
    change.role = screenRoleForOutput(model.screens, outputId).value_or(0);
    // The assigned display lives in the settings and not in the output itself, so it is saved
    // separately for the undo.
    change.display = QSettings().value(QStringLiteral("screen/%1Display").arg(outputId)).toString();
    change.message = tr("Removed “%1”").arg(name);
    change.removed = model.removeOutput(outputId);
    looks->saveScreens();
    emit looks->screensChanged();
    // The removed id must not stay selected. The first remaining output takes over, or the
    // selection is left empty if none remain, and this has to be settled before the panes are
    // rebuilt because they read it.
    selectedOutputId.clear();
    if (!model.outputs.isEmpty())
        selectedOutputId = model.outputs.first().id;
    showUndo(change);
    rebuildLeftPane();
    rebuildDetail();
}

} // namespace qiv
