// The Hardware, Color, Corner Pin and Layers pages under the detail page's tabs.

#include "setup/screens/screensetupdialog.h"

#include "audio/outputbus.h"
#include "model/labelcase.h"
#include "outputs/cornerpineditor.h"
#include "outputs/screenoutputsettings.h"
#include "setup/screens/screensetuphelpers.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

// Hands back a button with no parent and no handler. The page that adds it to its layout takes
// ownership and connects its own idea of what Reset means.
QPushButton *resetButton()
{
    auto *reset = new QPushButton(QCoreApplication::translate("qiv::ScreenSetupDialog", "Reset"));
    reset->setObjectName(QStringLiteral("ResetButton"));
    reset->setIcon(icon(QStringLiteral("arrow.counterclockwise"), white(180), 12));
    reset->setCursor(Qt::PointingHandCursor);
    return reset;
}

// Passing the page to the constructor installs the layout on it at once, so widgets added later
// become children of the page and are deleted with it.
QVBoxLayout *pageLayout(QWidget *page, int spacing)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// Read, change, write back, announce: the setters on these pages go through here, except the
// mirror switch on the Layers page. The output is loaded afresh on each call, so a change to one
// field keeps what other controls stored since the page was built. The callback runs
// synchronously, before the save, and may therefore hold references to locals.
void ScreenSetupDialog::applyToCurrentOutput(const std::function<void(Output &)> &change)
{
    const QString key = currentOutputKey();
    Output output = loadScreenOutput(key);
    change(output);
    saveScreenOutput(key, output);
    // Sent after the save, so a listener that reloads the output under this key reads the new
    // values.
    emit OutputBus::instance()->changed(key);
}

// The label serves twice: upper-cased for the caption, and unchanged as the "infoLabel" property
// on the value, which lets a value be found by its row.
void ScreenSetupDialog::addInfoRow(QVBoxLayout *layout, const QString &label, const QString &value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    QLabel *caption = setupMonoLabel(upperCaseLabel(label), 9, 1.5, 102);
    caption->setFixedWidth(90);
    // The caption column is fixed at 90 pixels so that values line up from row to row; a longer
    // translation has to be cut to fit.
    elideToWidth(caption);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(caption);
    QLabel *text = uiLabel(value, 12, white(217), false);
    text->setObjectName(QStringLiteral("InfoValue"));
    text->setProperty("infoLabel", label);
    row->addWidget(text);
    row->addStretch();
    layout->addLayout(row);
}

// Reads the display once while building and connects to no signal, so the text stays as it was
// until the page is built again. A null display means a windowed output: the first row says so and
// the other two show a dash.
QWidget *ScreenSetupDialog::buildSubTabHardware()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("HardwarePage"));
    QVBoxLayout *layout = pageLayout(page, 6);
    const QScreen *display = currentDisplayScreen();
    addInfoRow(layout, tr("OUTPUT"),
               display ? (display->name().isEmpty() ? tr("Display") : display->name())
                       : tr("Windowed"));
    addInfoRow(layout, tr("SIZE"),
               display ? QStringLiteral("%1 × %2")
                                 .arg(display->size().width())
                                 .arg(display->size().height())
                       : QStringLiteral("—"));
    addInfoRow(layout, tr("ASPECT RATIO"),
               display ? aspectRatioText(display->size()) : QStringLiteral("—"));
    layout->addStretch();
    return page;
}

// Starts the sliders from the stored adjustments, or from a default ColorAdjustments when the
// output has none. Sliders hold whole hundredths: a stored brightness of -0.25 becomes -25, and a
// saturation of 1.0 becomes 100.
QWidget *ScreenSetupDialog::buildSubTabColor()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ColorPage"));
    QVBoxLayout *layout = pageLayout(page, 8);
    layout->addWidget(setupMonoLabel(tr("COLOR ADJUSTMENTS"), 9, 0, 140));
    const ColorAdjustments stored
            = loadScreenOutput(currentOutputKey()).colorAdjustments.value_or(ColorAdjustments());
    // Rounded, not truncated: 0.29 * 100 comes out just below 29 in floating point, and a plain
    // cast to int would show 28. The index passed here also selects the field that addColorSlider
    // writes, so 0, 1 and 2 must stay brightness, saturation and contrast.
    addColorSlider(layout, 0, tr("Brightness"), -100, 100,
                   int(std::lround(stored.brightness * 100)));
    addColorSlider(layout, 1, tr("Saturation"), 0, 200, int(std::lround(stored.saturation * 100)));
    addColorSlider(layout, 2, tr("Contrast"), 0, 200, int(std::lround(stored.contrast * 100)));
    QPushButton *reset = resetButton();
    // Copied after the three calls above have filled colorSliders. The handler keeps these
    // pointers, so it goes on addressing this page's sliders even if the member array is later
    // filled again.
    QSlider *const sliders[3] = {colorSliders[0], colorSliders[1], colorSliders[2]};
    connect(reset, &QPushButton::clicked, this, [this, sliders] {
        // A slider that moves here fires its own valueChanged handler, which saves that one field.
        // One that already stands at its neutral value fires nothing.
        sliders[0]->setValue(0);
        sliders[1]->setValue(100);
        sliders[2]->setValue(100);
        // Clears the stored value outright, which also covers the case where no slider moved and
        // so no handler ran.
        applyToCurrentOutput([](Output &output) { output.colorAdjustments.reset(); });
    });
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addWidget(uiLabel(tr("Reset brightness, saturation, and contrast to identity."), 10,
                              white(120), false));
    layout->addStretch();
    return page;
}

// Builds one slider and wires it to one field of the adjustments. The index must be 0 to 2, since
// it addresses the three-entry field table in the handler as well as colorSliders.
void ScreenSetupDialog::addColorSlider(QVBoxLayout *layout, int index, const QString &label,
                                       int minimum, int maximum, int value)
{
    auto *row = new QHBoxLayout;
    row->addWidget(setupMonoLabel(label, 9, 0, 180));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("ColorSlider%1").arg(index));
    slider->setRange(minimum, maximum);
    // Range first, since setValue clamps to it, and both before the connect below, so that showing
    // a stored value does not write it back.
    slider->setValue(value);
    colorSliders[index] = slider;
    connect(slider, &QSlider::valueChanged, this, [this, index](int v) {
        applyToCurrentOutput([index, v](Output &output) {
            // Begins with the stored adjustments so the other two fields survive; the defaults
            // stand in when nothing is stored yet.
            ColorAdjustments values = output.colorAdjustments.value_or(ColorAdjustments());
            // Pointers into the local copy, in the same order as the slider indexes. With index 1
            // and v 150, saturation becomes 1.5 and the rest stays.
            double *fields[3] = {&values.brightness, &values.saturation, &values.contrast};
            *fields[index] = v / 100.0;
            // Neutral settings are stored as no value at all. Exact comparison works for a field
            // just set, because 0 / 100.0 is exactly 0 and 100 / 100.0 exactly 1.
            if (values.brightness == 0 && values.saturation == 1 && values.contrast == 1)
                output.colorAdjustments.reset();
            else
                output.colorAdjustments = values;
        });
    });
    row->addWidget(slider, 1);
    layout->addLayout(row);
}

// Shows the stored pin, or a default one, in the editor and saves each pin the editor reports.
// Unlike the color page, nothing here compares a reported pin with the neutral one; the optional
// is emptied by Reset.
QWidget *ScreenSetupDialog::buildSubTabCornerPin()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("CornerPinPage"));
    QVBoxLayout *layout = pageLayout(page, 8);
    layout->addWidget(uiLabel(tr("Corner-pin keystone correction"), 12, white(230), false));
    QLabel *explanation = setupMonoLabel(
            tr("Drag the four corner handles to keystone-correct the projected image. "
               "Hold ⇧ while dragging for fine adjustment."),
            10, 0, 140, true);
    layout->addWidget(explanation);
    auto *editor = new CornerPinEditor;
    editor->setObjectName(QStringLiteral("CornerPinEditor"));
    // Set before the connect below, so loading the stored pin cannot save it again.
    editor->setPin(loadScreenOutput(currentOutputKey()).cornerPin.value_or(CornerPin()));
    connect(editor, &CornerPinEditor::pinChanged, this, [this](const CornerPin &pin) {
        applyToCurrentOutput([pin](Output &output) { output.cornerPin = pin; });
    });
    layout->addWidget(editor, 1);
    QPushButton *reset = resetButton();
    connect(reset, &QPushButton::clicked, this, [this, editor] {
        // The editor is put back first and the stored pin cleared second. In this order the output
        // ends without a pin even if setPin reports the change through pinChanged.
        editor->setPin(CornerPin());
        applyToCurrentOutput([](Output &output) { output.cornerPin.reset(); });
    });
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// The output stores the layers that are hidden, while the switches show those that are visible, so
// the sense is turned round both on loading and on saving. An output with no stored list shows all
// its layers.
QWidget *ScreenSetupDialog::buildSubTabLayers()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("LayersPage"));
    QVBoxLayout *layout = pageLayout(page, 8);
    layout->addWidget(setupMonoLabel(tr("LAYER VISIBILITY"), 10, 0, 140));
    layout->addWidget(
            uiLabel(tr("Hide compositor layers on this output without touching the rest of "
                       "the video tree. Stage display use case: hide media + bible so the "
                       "operator sees clean lyrics over a black backdrop while the audience "
                       "screen renders the full scene."),
                    11, white(150), true));
    // QT_TR_NOOP marks the strings for translation but leaves them in English; tr() translates
    // them where they are displayed. The English text is still needed below to form the stored
    // key.
    const struct
    {
        const char *text;
        const char *description;
    } layers[] = {
            {QT_TR_NOOP("Media"),
             QT_TR_NOOP("Photos / motion loops / videos. Hide on stage outputs to keep operator "
                        "notes uncluttered.")},
            {QT_TR_NOOP("Messages"), QT_TR_NOOP("Inline message overlays (V1 message routes).")},
            {QT_TR_NOOP("Props"),
             QT_TR_NOOP("Lower-thirds, scripture references, sermon title cards.")},
            {QT_TR_NOOP("Bible"),
             QT_TR_NOOP(
                     "Scripture text. Hide on stage if the verse is delivered through a separate "
                     "prompter.")},
            {QT_TR_NOOP("Announcements"),
             QT_TR_NOOP("Rolling announcement slides on auto-advance.")}};
    const QStringList hidden = loadScreenOutput(currentOutputKey()).hiddenLayers.value_or(QStringList());
    QFont switchFont(QStringLiteral("Geist"));
    switchFont.setPixelSize(12);
    for (const auto &layer : layers) {
        const QString text = QLatin1String(layer.text);
        // The key comes from the untranslated name, such as "media" or "bible", so stored lists
        // keep their meaning when the interface language changes. Renaming an entry in the table
        // would orphan keys already saved.
        const QString key = text.toLower();
        auto *toggle = new QivSwitch(tr(layer.text));
        toggle->setObjectName(QStringLiteral("LayerSwitch-%1").arg(key));
        toggle->setFont(switchFont);
        // Done before the connect, so building the page does not write to the output.
        toggle->setChecked(!hidden.contains(key));
        connect(toggle, &QivSwitch::toggled, this, [this, key](bool on) {
            applyToCurrentOutput([key, on](Output &output) {
                QStringList list = output.hiddenLayers.value_or(QStringList());
                // Removing before appending keeps at most one copy of the key. From "media,
                // bible", switching Media on leaves "bible"; switching it off again gives "bible,
                // media".
                list.removeAll(key);
                if (!on)
                    list.append(key);
                // A list with nothing hidden is dropped, so the output returns to having no stored
                // value.
                if (list.isEmpty())
                    output.hiddenLayers.reset();
                else
                    output.hiddenLayers = list;
            });
        });
        layout->addWidget(toggle);
        layout->addWidget(uiLabel(tr(layer.description), 10, white(110), true));
    }
    // Offered for the stage role alone. The switch loads, saves and announces under
    // stageRoleKey(), not under currentOutputKey(), so it does not go through
    // applyToCurrentOutput.
    if (selectedRole == stageRoleKey()) {
        layout->addSpacing(12);
        auto *mirror = new QivSwitch(tr("Mirror program as backdrop"));
        mirror->setObjectName(QStringLiteral("MirrorProgram"));
        mirror->setFont(uiFont(13));
        mirror->setChecked(loadScreenOutput(stageRoleKey()).mirrorProgram.value_or(false));
        connect(mirror, &QivSwitch::toggled, this, [](bool on) {
            Output stage = loadScreenOutput(stageRoleKey());
            stage.mirrorProgram = on;
            saveScreenOutput(stageRoleKey(), stage);
            emit OutputBus::instance()->changed(stageRoleKey());
        });
        layout->addWidget(mirror);
        layout->addWidget(
                uiLabel(tr("When on, the audience output's slide renders behind the stage "
                           "layout so musicians can see what's live without turning around."),
                        10, white(120), true));
    }
    layout->addStretch();
    return page;
}

} // namespace qiv
