#include "editors/backgroundinspectordialog.h"

#include "editors/quickscreensdialog.h"
#include "model/labelcase.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

struct SliderRowSpec
{
    const char *name;
    double minimum;
    double maximum;
    double start;
    const char *format;
    double multiplier;
};

const SliderRowSpec kRows[] = {
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Scale"), 0.5, 2, 1, "%.2f×", 1},
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Offset X"), -0.5, 0.5, 0, "%+.0f%%",
         100},
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Offset Y"), -0.5, 0.5, 0, "%+.0f%%",
         100},
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Opacity"), 0, 1, 1, "%.0f%%", 100},
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Blur"), 0, 40, 0, "%.0fpt", 1},
        {QT_TRANSLATE_NOOP("qiv::BackgroundInspectorDialog", "Overlay opacity"), 0, 1, 0, "%.0f%%",
         100},
};

// The slider positions "Reset" restores, in the order of kRows.
constexpr int kResetPositions[] = {333, 500, 500, 1000, 0, 0};

QVBoxLayout *addSection(QVBoxLayout *content, const QString &title)
{
    auto *box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(monoLabel(upperCaseLabel(title), 9, 1.5, QColor(255, 255, 255, 140)));
    content->addLayout(box);
    return box;
}

QSlider *addSliderRow(QVBoxLayout *section, const SliderRowSpec &spec)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel *name = uiLabel(BackgroundInspectorDialog::tr(spec.name), 10,
                           QColor(255, 255, 255, 153), false);
    name->setFixedWidth(70);
    row->addWidget(name);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("inspectorSlider"));
    slider->setRange(0, 1000);
    row->addWidget(slider, 1);
    QLabel *value = monoLabel(QString(), 9, 0, QColor(255, 255, 255, 178));
    value->setObjectName(QStringLiteral("inspectorValue"));
    value->setFixedWidth(64);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    section->addLayout(row);

    const auto show = [value, spec](int position) {
        const double shown
                = (spec.minimum + (spec.maximum - spec.minimum) * position / 1000.0) * spec.multiplier;
        value->setText(QString::asprintf(spec.format, shown));
    };
    slider->setValue(int((spec.start - spec.minimum) / (spec.maximum - spec.minimum) * 1000));
    show(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, value, show);
    return slider;
}

} // namespace

BackgroundInspectorDialog::BackgroundInspectorDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Background Inspector"));
    setMinimumSize(520, 640);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    QHBoxLayout *header = sheetHeader(this, QStringLiteral("photo.on.rectangle.angled"), 14,
                                      tr("BACKGROUND INSPECTOR"));
    main->addLayout(header);
    main->addWidget(hairline(true));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contentWidget = new QWidget;
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 20, 20, 20);
    content->setSpacing(18);

    QVBoxLayout *fit = addSection(content, tr("Fit"));
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(0);
    auto *modes = new QButtonGroup(this);
    modes->setExclusive(true);
    const QString modeNames[] = {tr("Stretch"), tr("Fill"), tr("Blurfill"), tr("Fit"), tr("Tile")};
    for (int i = 0; i < 5; ++i) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(modeNames[i]);
        button->setCheckable(true);
        button->setChecked(i == 1);
        modes->addButton(button, i);
        pillRow->addWidget(button);
    }
    fit->addWidget(pill, 0, Qt::AlignLeft);
    fit->addWidget(uiLabel(tr("Fit governs how the source pixels map onto the canvas."), 10,
                           QColor(255, 255, 255, 128), true));
    content->addWidget(hairline(true));

    QList<QSlider *> sliders;
    QVBoxLayout *transform = addSection(content, tr("Transform"));
    for (int i = 0; i < 3; ++i)
        sliders.append(addSliderRow(transform, kRows[i]));
    content->addWidget(hairline(true));
    QVBoxLayout *look = addSection(content, tr("Look"));
    for (int i = 3; i < 5; ++i)
        sliders.append(addSliderRow(look, kRows[i]));
    content->addWidget(hairline(true));
    QVBoxLayout *overlay = addSection(content, tr("Color overlay"));
    auto *hexRow = new QHBoxLayout;
    hexRow->setSpacing(8);
    QLabel *hexLabel = uiLabel(tr("Hex"), 10, QColor(255, 255, 255, 153), false);
    hexLabel->setFixedWidth(70);
    hexRow->addWidget(hexLabel);
    auto *hex = new QLineEdit;
    hex->setPlaceholderText(QStringLiteral("#000000"));
    hex->setFixedWidth(120);
    hexRow->addWidget(hex);
    hexRow->addStretch();
    overlay->addLayout(hexRow);
    sliders.append(addSliderRow(overlay, kRows[5]));
    content->addStretch();
    scroll->setWidget(contentWidget);
    main->addWidget(scroll, 1);
    main->addWidget(hairline(true));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    QPushButton *reset = secondaryButton(tr("Reset"));
    reset->setObjectName(QStringLiteral("inspectorReset"));
    footer->addWidget(reset);
    footer->addStretch();
    QPushButton *save = accentButton(tr("Save defaults"));
    footer->addWidget(save);
    main->addLayout(footer);

    connect(reset, &QPushButton::clicked, this, [sliders] {
        for (int i = 0; i < sliders.size(); ++i)
            sliders.at(i)->setValue(kResetPositions[i]);
    });
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qiv
