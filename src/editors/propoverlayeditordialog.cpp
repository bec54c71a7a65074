/*
 * Builds the logo settings dialog from the stored settings and writes them back whenever a control
 * changes. The widgets hold the working state, apart from the image path, which lives in
 * m_imagePath because no control can carry it. saveLogoSettings gathers all of these into a fresh
 * settings object, stores it as JSON and then signals the bus. Fractions such as 0.15 are shown on
 * the sliders as whole percents. The controls are filled before their signals are connected, so
 * opening the dialog writes nothing.
 */
#include "editors/propoverlayeditordialog.h"

#include "outputs/logooverlaysettings.h"
#include "outputs/overlaybus.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

// Holds the one chooser shared by all instances of the dialog. It starts as an empty
// std::function, which chooseImage takes as the cue to open the file dialog.
PropOverlayEditorDialog::ImageChooser &imageChooser()
{
    static PropOverlayEditorDialog::ImageChooser chooser;
    return chooser;
}

int percent(double fraction)
{
    return int(std::lround(fraction * 100.0));
}

} // namespace

// Passing an empty function brings back the file dialog.
void PropOverlayEditorDialog::setImageChooser(ImageChooser chooser)
{
    imageChooser() = std::move(chooser);
}

PropOverlayEditorDialog::PropOverlayEditorDialog(QWidget *parent) : QDialog(parent)
{
    const LogoOverlaySettings settings = LogoOverlaySettings::load();
    m_imagePath = settings.imagePath;

    setWindowTitle(tr("Logo / Watermark"));
    setMinimumSize(460, 460);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(monoLabel(tr("LOGO / WATERMARK"), 13, 2, kAccent));
    header->addStretch();
    m_show = new QCheckBox(tr("Show on output"));
    m_show->setObjectName(QStringLiteral("logoShow"));
    m_show->setChecked(settings.enabled);
    header->addWidget(m_show);
    main->addLayout(header);

    auto *picture = new QHBoxLayout;
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("logoPreview"));
    m_preview->setFixedSize(84, 84);
    m_preview->setStyleSheet(QStringLiteral("background:black;border-radius:6px;"));
    m_preview->setAlignment(Qt::AlignCenter);
    picture->addWidget(m_preview);
    auto *fileColumn = new QVBoxLayout;
    m_fileLabel = toolsDialogLabel(tr("No image selected"), 12, QColor(255, 255, 255, 204), false);
    m_fileLabel->setObjectName(QStringLiteral("logoFileLabel"));
    fileColumn->addWidget(m_fileLabel);
    auto *choose = new QPushButton(tr("Choose Image…"));
    choose->setObjectName(QStringLiteral("logoChooseImage"));
    fileColumn->addWidget(choose, 0, Qt::AlignLeft);
    fileColumn->addStretch();
    picture->addLayout(fileColumn, 1);
    main->addLayout(picture);
    main->addWidget(hairline(true));

    auto *position = new QHBoxLayout;
    QLabel *positionLabel = toolsDialogLabel(tr("Position"), 12, QColor(255, 255, 255, 180), false);
    positionLabel->setFixedWidth(80);
    position->addWidget(positionLabel);
    m_corner = new QComboBox;
    m_corner->setObjectName(QStringLiteral("logoCorner"));
    // The item order is the stored format: the index of the chosen entry is saved as the corner
    // number, so reordering or inserting entries would change the meaning of saved settings.
    m_corner->addItems({tr("Top Left"), tr("Top Right"), tr("Bottom Left"), tr("Bottom Right"),
                        tr("Center")});
    // A stored corner outside 0 to 4 has no entry in the list, so bottom right is selected
    // instead.
    m_corner->setCurrentIndex(settings.corner >= 0 && settings.corner <= 4
                                      ? settings.corner
                                      : int(LogoOverlaySettings::bottomRight));
    position->addWidget(m_corner);
    position->addStretch();
    main->addLayout(position);

    // A stored value outside the slider's range is shown at the nearest end: a width fraction of
    // 0.5 becomes 50 and is held at 40. The stored value stays 0.5 until some control changes, and
    // then 0.4 is written.
    m_size = addSliderRow(tr("Size"), 4, 40, percent(settings.widthFraction));
    m_size->setObjectName(QStringLiteral("logoSize"));
    m_opacity = addSliderRow(tr("Opacity"), 10, 100, percent(settings.opacity));
    m_opacity->setObjectName(QStringLiteral("logoOpacity"));
    m_margin = addSliderRow(tr("Margin"), 0, 15, percent(settings.marginFraction));
    m_margin->setObjectName(QStringLiteral("logoMargin"));
    main->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *doneButton = primaryButton(tr("Done"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(doneButton);
    main->addLayout(bottom);

    refreshPreview();

    // Connected only after the initial values are in place; earlier, each setChecked or setValue
    // could trigger a save while other controls were still null.
    connect(m_show, &QCheckBox::toggled, this, &PropOverlayEditorDialog::saveLogoSettings);
    connect(m_corner, &QComboBox::currentIndexChanged, this,
            &PropOverlayEditorDialog::saveLogoSettings);
    for (QSlider *slider : {m_size, m_opacity, m_margin})
        connect(slider, &QSlider::valueChanged, this, &PropOverlayEditorDialog::saveLogoSettings);
    connect(choose, &QPushButton::clicked, this, &PropOverlayEditorDialog::chooseImage);
}

// Appends to the dialog's own layout, so the order of calls is the order on screen. The
// constructor must have installed its QVBoxLayout first, as the cast relies on that type.
QSlider *PropOverlayEditorDialog::addSliderRow(const QString &label, int minimum, int maximum,
                                               int value)
{
    auto *row = new QHBoxLayout;
    QLabel *name = toolsDialogLabel(label, 12, QColor(255, 255, 255, 180), false);
    name->setFixedWidth(80);
    row->addWidget(name);
    auto *slider = new QSlider(Qt::Horizontal);
    // The range has to come before the value: a new slider ends at 99, so an opacity of 100 set
    // first would be cut to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    row->addWidget(slider, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    return slider;
}

void PropOverlayEditorDialog::refreshPreview()
{
    QImageReader reader(m_imagePath);
    // Applies the orientation stored in the picture's metadata, so a photo taken sideways shows
    // upright.
    reader.setAutoTransform(true);
    const QImage image = m_imagePath.isEmpty() ? QImage() : reader.read();
    if (!image.isNull()) {
        m_preview->setPixmap(QPixmap::fromImage(image).scaled(84, 84, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
        m_fileLabel->setText(QFileInfo(m_imagePath).fileName());
    } else {
        // Reached for an empty path and also for a file that can't be decoded; m_imagePath itself
        // is left as it is.
        m_preview->setPixmap(
                iconPixmap(QStringLiteral("photo.stack"), QColor(255, 255, 255, 90), 28));
        m_fileLabel->setText(tr("No image selected"));
    }
}

void PropOverlayEditorDialog::saveLogoSettings()
{
    LogoOverlaySettings settings;
    settings.enabled = m_show->isChecked();
    settings.imagePath = m_imagePath;
    settings.corner = std::clamp(m_corner->currentIndex(), 0, 4);
    // Dividing by 100.0 keeps the fraction, so 15 gives 0.15; an integer division would give 0.
    settings.widthFraction = m_size->value() / 100.0;
    settings.opacity = m_opacity->value() / 100.0;
    settings.marginFraction = m_margin->value() / 100.0;
    QSettings().setValue(QStringLiteral("overlay/logo"),
                         QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact));
    // Sent after the value is stored, so a listener that reloads the settings in response reads
    // the new ones.
    Q_EMIT OverlayBus::instance()->changed();
}

void PropOverlayEditorDialog::chooseImage()
{
    const QString path = imageChooser()
                                 ? imageChooser()(this)
                                 : QFileDialog::getOpenFileName(
                                           this, tr("Choose Logo Image"), QString(),
                                           tr("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    // Cancelling leaves the current picture and the stored settings alone.
    if (path.isEmpty())
        return;
    m_imagePath = path;
    refreshPreview();
    // Choosing a picture also switches the logo on. Ticking the box saves through its toggled
    // signal, but a box already ticked emits nothing, so that case has to save directly.
    if (m_show->isChecked())
        saveLogoSettings();
    else
        m_show->setChecked(true);
}

} // namespace qiv
