/*
 * Builds and runs the dialog for one lower third, plus the preview widget it shows and two helpers
 * for design names and font sizes. The form works on its own copy of the record: edits land in the
 * widgets, syncFromControls copies them into m_record, and the preview then redraws from it.
 * Picked colours are the exception and go straight into m_record. A title or subtitle size stays
 * unset until its slider is moved, so the chosen design decides it until then. The caller reads
 * record() once the dialog is accepted.
 */
#include "editors/lowerthirdform.h"

#include "engine/screenmodel.h"
#include "model/contentpresets.h"
#include "outputs/overlaycompositor.h"
#include "render/animatedobjects.h"
#include "render/lowerthirdlayout.h"
#include "render/lowerthirdpresets.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/usagemode.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

const QColor kAccent(0xC8, 0x10, 0x2E);
// Drawn in place of a blank title by previewRecord and not written to m_record.
const QString kTitlePreview = u"Title Preview"_s;

// Last-resort slider positions, used when the record has no size and its design has no text object
// with the matching token.
struct StyleSizes
{
    int title;
    int subtitle;
};

// There is no default label, so a compiler can warn when a new style is not handled. classicBar
// and values outside the listed styles end at the shared 36 and 16.
StyleSizes styleSizes(LowerThirdStyle style)
{
    switch (style) {
    case LowerThirdStyle::fullWidthBand: return {34, 15};
    case LowerThirdStyle::nameBug: return {22, 12};
    case LowerThirdStyle::centeredCard: return {40, 18};
    case LowerThirdStyle::classicBar: break;
    }
    return {36, 16};
}

QLabel *sectionLabel(const QString &text)
{
    return monoLabel(text, 9, 1.5, QColor(255, 255, 255, 128));
}

// A stored colour that does not parse shows the default; the text itself is kept.
QColor swatchColour(const QString &stored, const QColor &fallback)
{
    if (stored.isEmpty())
        return fallback;
    const QColor parsed = parseHexColor(stored);
    return parsed.isValid() ? parsed : fallback;
}

// name() gives #rrggbb, so any alpha in the colour is dropped.
void styleSwatch(QToolButton *swatch, const QColor &colour)
{
    swatch->setStyleSheet(u"background:%1;border:1px solid #2A2A2A;"_s.arg(colour.name()));
}

// A stored fraction on a slider of `steps` per unit, to the nearest step.
int toSteps(double fraction, int steps)
{
    // Rounding matters because products can fall just short of a whole step: 0.29 * 100 is
    // 28.999... in a double, which a plain cast would turn into 28 instead of 29.
    return int(std::lround(fraction * steps));
}

} // namespace

QString lowerThirdDesignName(const ThemeLayout &layout)
{
    // The id prefix decides, not the name: a layout from the theme whose id began with "preset."
    // would also go through builtinPresetName.
    return layout.id.startsWith(u"preset."_s)
            ? builtinPresetName(layout.name)
            : layout.name;
}

// The token is matched with its braces, which is why "{{title}}" does not match a text holding
// just "{{subtitle}}". The size is cut to a whole number, so 22.8 gives 22.
int designFontSize(const QList<ThemeLayout> &layouts, const LowerThird &record,
                   const QString &token, int fallback)
{
    const ThemeLayout layout = resolveLowerThirdLayout(record, layouts);
    for (const ThemeObject &object : layout.objects) {
        if (object.kind == ThemeObjectKind::text && object.text.contains(token))
            return int(object.fontSize);
    }
    return fallback;
}

// The compositor is a child widget laid over the full area and owned by this one. paintEvent draws
// the ground beneath it, and resizeEvent keeps the two the same size.
LowerThirdPreview::LowerThirdPreview(QWidget *parent)
    : QWidget(parent)
    , m_compositor(new OverlayCompositor(this))
{
    setMinimumSize(320, 180);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts consult heightForWidth when the policy carries this flag, which lets them keep the
    // 16:9 shape.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Lets mouse events pass through the overlay to this widget.
    m_compositor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_compositor->setGeometry(rect());
}

// Does not redraw anything. Call it before setLowerThird, which resolves the design against the
// stored layouts.
void LowerThirdPreview::setLayouts(const QList<ThemeLayout> &layouts)
{
    m_layouts = layouts;
}

void LowerThirdPreview::setLowerThird(const LowerThird &lowerThird)
{
    m_lowerThird = lowerThird;
    m_compositor->previewLowerThird(lowerThirdThemeObjects(lowerThird, m_layouts), 1.8);
}

void LowerThirdPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_compositor->setGeometry(rect());
}

void LowerThirdPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(rect().topLeft(), rect().bottomRight());
    ground.setColorAt(0, QColor(0x2A, 0x2D, 0x34));
    ground.setColorAt(1, QColor(0x0E, 0x0F, 0x12));
    painter.fillRect(rect(), ground);
    QPen guide(QColor(255, 255, 255, int(255 * 0.11)), 1, Qt::DashLine);
    painter.setPen(guide);
    // The dashed guide sits at nine tenths of the height: 226.8 in the form's 252 pixel high
    // preview.
    const double y = height() * 0.9;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
    painter.setPen(QPen(QColor(255, 255, 255, int(255 * 0.16)), 1));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws the right and bottom edges just outside the given rectangle, so it is
    // shrunk by one to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Works in a fixed order: complete the record, build each control from it, connect the signals,
// then sync once. Connecting earlier would let the initial setValue calls run handlers while later
// controls are still null, and would mark the font sizes as chosen by the user.
LowerThirdForm::LowerThirdForm(const LowerThird &record, QWidget *parent,
                               const QList<ThemeLayout> &layouts)
    : QDialog(parent)
    , m_record(record)
    , m_layouts(layouts)
{
    // A new record arrives without an id and gets one here, so the one handed back on save has its
    // identity already.
    if (m_record.id.isEmpty())
        m_record.id = newId();
    // Remember whether the sizes were stored explicitly. While a flag is false the slider merely
    // displays the design's size and the record's value stays empty.
    m_titleSizeSet = m_record.titleFontSize.has_value();
    m_subtitleSizeSet = m_record.subtitleFontSize.has_value();

    setWindowTitle(tr("Lower Third"));
    setMinimumWidth(480);
    setStyleSheet(u"LowerThirdForm{background:#080808;}"_s);
    // A child widget does not paint its palette background by default, and this dialog can be
    // embedded as a plain page, so the fill is asked for here.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x08, 0x08, 0x08));
    setPalette(pal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 16);
    outer->setSpacing(8);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the viewport's width, which matters as the horizontal scroll
    // bar is switched off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(560);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    auto *inner = new QWidget;
    inner->setObjectName(u"ltFormInner"_s);
    inner->setStyleSheet(u"QWidget#ltFormInner{background:transparent;}"_s);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    scroll->setWidget(inner);
    outer->addWidget(scroll);

    column->addWidget(monoLabel(tr("LOWER THIRD"), 12, 2, kAccent));

    m_preview = new LowerThirdPreview(inner);
    // 448 is the form's minimum width of 480 less the two 16 pixel margins, and 448 * 9 / 16 gives
    // 252.
    m_preview->setFixedSize(448, 252);
    // Must come before the first syncFromControls, which is what first sends a record to the
    // preview.
    m_preview->setLayouts(m_layouts);
    column->addWidget(m_preview);
    column->addSpacing(8);

    column->addWidget(sectionLabel(tr("TITLE")));
    m_title = new QLineEdit(m_record.title, inner);
    m_title->setObjectName(u"ltTitle"_s);
    m_title->setFont(uiFont(13));
    m_title->setPlaceholderText(ModeVocabulary::term(ModeVocabulary::SpeakerNameExample));
    column->addWidget(m_title);

    column->addWidget(sectionLabel(tr("SUBTITLE (optional)")));
    m_subtitle = new QLineEdit(m_record.subtitle, inner);
    m_subtitle->setObjectName(u"ltSubtitle"_s);
    m_subtitle->setFont(uiFont(12));
    m_subtitle->setPlaceholderText(ModeVocabulary::term(ModeVocabulary::SpeakerTitleExample));
    column->addWidget(m_subtitle);

    // Design choices: the theme default, the theme's lower-third layouts, the presets.
    column->addWidget(sectionLabel(tr("DESIGN")));
    // Resolve a copy with no template id, so the label names the theme's own default even when
    // this record has picked another design.
    LowerThird undesigned = m_record;
    undesigned.templateID.clear();
    m_choices.append({QString(),
                      tr("Theme default (%1)")
                              .arg(lowerThirdDesignName(resolveLowerThirdLayout(undesigned, m_layouts))),
                      QString()});
    // A theme's layouts serve other roles as well; just those meant for lower thirds are offered.
    for (const ThemeLayout &layout : m_layouts) {
        if (layout.role == u"lowerThird"_s)
            m_choices.append({layout.id, layout.name, layout.id});
    }
    for (const ThemeLayout &preset : builtinLowerThirdPresets())
        m_choices.append({preset.id, lowerThirdDesignName(preset), preset.id});

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    m_designs = new QButtonGroup(this);
    m_designs->setExclusive(true);
    for (int i = 0; i < m_choices.size(); ++i) {
        const DesignChoice &choice = m_choices.at(i);
        auto *button = new QToolButton(inner);
        button->setObjectName(u"designChoice:"_s + choice.key);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(96, 54));
        button->setText(choice.label);
        button->setToolTip(choice.label);
        QFont font(u"Geist"_s);
        font.setPixelSize(10);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // syncFromControls and refreshDesignThumbnails read the design back from this property, so
        // the button carries its own template id and needs no lookup in m_choices.
        button->setProperty("templateID", choice.templateID);
        button->setStyleSheet(
                u"QToolButton{color:rgba(255,255,255,0.65);background:transparent;border:1px solid %1;"
                "border-radius:4px;padding:3px;}QToolButton:checked{color:white;border:2px solid %2;}"_s
                        .arg(u"#2A2A2A"_s, u"#C8102E"_s));
        // A stored id that matches no choice leaves every button unchecked, and syncFromControls
        // then keeps that id as it is.
        if (choice.templateID == m_record.templateID)
            button->setChecked(true);
        m_designs->addButton(button, i);
        // Four to a row: choice 5 lands in row 1, column 1, counting from zero.
        grid->addWidget(button, i / 4, i % 4);
    }
    column->addLayout(grid);

    auto *hideRow = new QHBoxLayout;
    m_autoHide = new QCheckBox(tr("Hide automatically"), inner);
    m_autoHideSeconds = new QSpinBox(inner);
    // The range has to be set before the value, because a spin box starts at 0 to 99 and would
    // clamp a stored 110 to 99.
    m_autoHideSeconds->setRange(2, 120);
    m_autoHideSeconds->setSuffix(u" s"_s);
    m_autoHide->setChecked(m_record.autoHideSeconds.has_value());
    // Fractions are cut, so 7.9 shows as 7, and the range then lifts anything below 2 to 2.
    // Without a stored time the box offers 8 while staying disabled.
    m_autoHideSeconds->setValue(m_record.autoHideSeconds ? int(std::trunc(*m_record.autoHideSeconds)) : 8);
    m_autoHideSeconds->setEnabled(m_autoHide->isChecked());
    hideRow->addWidget(m_autoHide);
    hideRow->addWidget(m_autoHideSeconds);
    hideRow->addStretch();
    column->addLayout(hideRow);

    // Puts two labelled controls side by side at equal width and appends the row to the column.
    auto halfRow = [&](QLabel *leftLabel, QWidget *left, QLabel *rightLabel, QWidget *right) {
        auto *row = new QHBoxLayout;
        auto *l = new QVBoxLayout;
        l->addWidget(leftLabel);
        l->addWidget(left);
        auto *r = new QVBoxLayout;
        r->addWidget(rightLabel);
        r->addWidget(right);
        row->addLayout(l, 1);
        row->addLayout(r, 1);
        column->addLayout(row);
    };

    m_alignment = new QComboBox(inner);
    // The item's index is the stored alignment value, so the order of these entries must not
    // change. A stored value outside 0 to 2 shows as Left.
    m_alignment->addItems({tr("Left"), tr("Center"), tr("Right")});
    const int align = m_record.horizontalAlignment;
    m_alignment->setCurrentIndex(align >= 0 && align <= 2 ? align : 0);
    m_bottomMargin = new QSlider(Qt::Horizontal, inner);
    m_bottomMargin->setObjectName(u"ltBottomMargin"_s);
    // One step is a thousandth, so the slider spans 0 to 0.25: a stored 0.085 sits at 85 and is
    // read back as 85 / 1000.0.
    m_bottomMargin->setRange(0, 250);
    m_bottomMargin->setValue(toSteps(m_record.bottomOffsetFraction, 1000));
    halfRow(sectionLabel(tr("ALIGNMENT")), m_alignment, sectionLabel(tr("BOTTOM MARGIN")), m_bottomMargin);

    column->addWidget(sectionLabel(tr("BACKGROUND OPACITY")));
    m_opacity = new QSlider(Qt::Horizontal, inner);
    m_opacity->setObjectName(u"ltOpacity"_s);
    m_opacity->setRange(0, 100);
    m_opacity->setValue(toSteps(m_record.backgroundOpacity, 100));
    column->addWidget(m_opacity);

    const StyleSizes defaults = styleSizes(m_record.style);
    m_titleSize = new QSlider(Qt::Horizontal, inner);
    m_titleSize->setObjectName(u"ltTitleSize"_s);
    m_titleSize->setRange(12, 72);
    // The record's own size comes first, then the size in its design, then the style's default.
    // For a nameBug record with no size and no matching text object this gives 22. The slider
    // clamps the result to its range.
    m_titleSize->setValue(m_record.titleFontSize
                                  ? int(*m_record.titleFontSize)
                                  : designFontSize(m_layouts, m_record, u"{{title}}"_s, defaults.title));
    m_subtitleSize = new QSlider(Qt::Horizontal, inner);
    m_subtitleSize->setObjectName(u"ltSubtitleSize"_s);
    m_subtitleSize->setRange(8, 48);
    m_subtitleSize->setValue(m_record.subtitleFontSize
                                     ? int(*m_record.subtitleFontSize)
                                     : designFontSize(m_layouts, m_record, u"{{subtitle}}"_s,
                                                      defaults.subtitle));
    halfRow(sectionLabel(tr("TITLE SIZE")), m_titleSize, sectionLabel(tr("SUBTITLE SIZE")), m_subtitleSize);

    auto *colours = new QHBoxLayout;
    // The swatches hold no state of their own. The colour lives in m_record, which is why
    // syncFromControls does not read these buttons.
    m_accent = new QToolButton(inner);
    m_accent->setObjectName(u"ltAccent"_s);
    m_accent->setFixedSize(64, 18);
    m_accent->setCursor(Qt::PointingHandCursor);
    styleSwatch(m_accent, swatchColour(m_record.accentHex, kAccent));
    m_textColor = new QToolButton(inner);
    m_textColor->setObjectName(u"ltTextColor"_s);
    m_textColor->setFixedSize(64, 18);
    m_textColor->setCursor(Qt::PointingHandCursor);
    styleSwatch(m_textColor, swatchColour(m_record.textColorHex, Qt::white));
    colours->addWidget(sectionLabel(tr("ACCENT")));
    colours->addWidget(m_accent);
    colours->addSpacing(16);
    colours->addWidget(sectionLabel(tr("TEXT COLOR")));
    colours->addWidget(m_textColor);
    colours->addStretch();
    column->addLayout(colours);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    // These buttons sit in the outer layout, outside the scroll area, so they stay in view while
    // the fields scroll.
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setCursor(Qt::PointingHandCursor);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(u"Primary"_s);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setStyleSheet(u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:6px;"
                          "padding:6px 16px;}"_s.arg(u"#C8102E"_s));
    m_save->setEnabled(!m_record.title.isEmpty());
    buttons->addWidget(cancel);
    buttons->addWidget(m_save);
    outer->addLayout(buttons);

    // For changes that also show in the design thumbnails. It renders one image per design on each
    // call, whereas the handlers that call syncFromControls alone update just the large preview.
    auto syncAndThumbs = [this] {
        syncFromControls();
        refreshDesignThumbnails();
    };
    // textEdited fires for the user's typing and not for setText. A title of nothing but spaces
    // counts as blank and disables Save.
    connect(m_title, &QLineEdit::textEdited, this, [this, syncAndThumbs](const QString &text) {
        m_save->setEnabled(!text.trimmed().isEmpty());
        syncAndThumbs();
    });
    connect(m_subtitle, &QLineEdit::textEdited, this, syncAndThumbs);
    connect(m_bottomMargin, &QSlider::valueChanged, this, syncAndThumbs);
    connect(m_opacity, &QSlider::valueChanged, this, syncAndThumbs);
    connect(m_alignment, &QComboBox::currentIndexChanged, this, [this] { syncFromControls(); });
    connect(m_autoHideSeconds, &QSpinBox::valueChanged, this, [this] { syncFromControls(); });
    // Any value change reported here makes the size explicit, so code that moves the slider itself
    // has to block its signals, as applyDesignChoice does.
    connect(m_titleSize, &QSlider::valueChanged, this, [this] {
        m_titleSizeSet = true;
        syncFromControls();
    });
    connect(m_subtitleSize, &QSlider::valueChanged, this, [this] {
        m_subtitleSizeSet = true;
        syncFromControls();
    });
    // Unchecking clears the stored time, but the spin box keeps its number, so checking the box
    // again restores it.
    connect(m_autoHide, &QCheckBox::toggled, this, [this](bool on) {
        m_autoHideSeconds->setEnabled(on);
        syncFromControls();
    });
    connect(m_designs, &QButtonGroup::idClicked, this, [this] { applyDesignChoice(); });
    connect(m_accent, &QToolButton::clicked, this, &LowerThirdForm::pickAccentColor);
    connect(m_textColor, &QToolButton::clicked, this, &LowerThirdForm::pickTextColor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The sync comes first because whoever handles accepted reads record() at once.
    connect(m_save, &QPushButton::clicked, this, [this] {
        syncFromControls();
        accept();
    });

    // Nothing has reached the preview or the thumbnails yet, since the controls were filled before
    // their signals were connected.
    syncFromControls();
    refreshDesignThumbnails();
    m_title->setFocus();
}

// Works on a copy, so the text used for a blank title shows in the preview and thumbnails while
// the record keeps what the user typed.
LowerThird LowerThirdForm::previewRecord() const
{
    LowerThird copy = m_record;
    if (copy.title.trimmed().isEmpty())
        copy.title = kTitlePreview;
    return copy;
}

// The one path from the widgets to the record. It leaves the id and both colours alone and ends by
// restarting the preview with the new values.
void LowerThirdForm::syncFromControls()
{
    m_record.title = m_title->text();
    m_record.subtitle = m_subtitle->text();
    // With no design checked, the stored template id is left as it was.
    if (QAbstractButton *checked = m_designs->checkedButton())
        m_record.templateID = checked->property("templateID").toString();
    m_record.horizontalAlignment = m_alignment->currentIndex();
    m_record.bottomOffsetFraction = m_bottomMargin->value() / 1000.0;
    m_record.backgroundOpacity = m_opacity->value() / 100.0;
    // An empty value means the design decides the size, so the slider's position is not stored
    // until the user has moved it.
    m_record.titleFontSize = m_titleSizeSet ? std::optional<double>(m_titleSize->value()) : std::nullopt;
    m_record.subtitleFontSize =
            m_subtitleSizeSet ? std::optional<double>(m_subtitleSize->value()) : std::nullopt;
    m_record.autoHideSeconds = m_autoHide->isChecked()
            ? std::optional<double>(m_autoHideSeconds->value())
            : std::nullopt;
    m_preview->setLowerThird(previewRecord());
}

// Moves the size sliders the user has not touched to the sizes of the newly picked design. The
// thumbnails need no refresh, as each shows its own design whichever one is checked.
void LowerThirdForm::applyDesignChoice()
{
    // Must run first: designFontSize looks up the design through m_record.templateID, which still
    // names the previous choice until this call.
    syncFromControls();
    // Without the blockers setValue would emit valueChanged, the handler would mark the size as
    // chosen by the user, and later designs could no longer set it.
    const QSignalBlocker blockTitle(m_titleSize);
    const QSignalBlocker blockSubtitle(m_subtitleSize);
    // The slider's current value is the fallback, so a design with no matching text leaves it in
    // place. A slider at 36 moves to 22 when the design's title is 22.
    if (!m_titleSizeSet)
        m_titleSize->setValue(designFontSize(m_layouts, m_record, u"{{title}}"_s, m_titleSize->value()));
    if (!m_subtitleSizeSet)
        m_subtitleSize->setValue(
                designFontSize(m_layouts, m_record, u"{{subtitle}}"_s, m_subtitleSize->value()));
}

// Renders the current record once per design, changing the template id alone, so every thumbnail
// shows the user's own text, colours and margins.
void LowerThirdForm::refreshDesignThumbnails()
{
    const LowerThird base = previewRecord();
    for (QAbstractButton *button : m_designs->buttons()) {
        LowerThird copy = base;
        copy.templateID = button->property("templateID").toString();
        const QImage image =
                renderGroupStill(lowerThirdThemeObjects(copy, m_layouts), QSize(96, 54), 2.0);
        button->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

// Blocks in a modal colour dialog that opens on the colour the swatch shows.
void LowerThirdForm::pickAccentColor()
{
    const QColor picked = QColorDialog::getColor(swatchColour(m_record.accentHex, kAccent), this,
                                                 tr("Accent Color"));
    // Cancelling returns an invalid colour, and the stored text then stays untouched, even one
    // that does not parse.
    if (!picked.isValid())
        return;
    // Stored before the sync, because syncFromControls passes m_record on to the preview and does
    // not fetch colours itself.
    m_record.accentHex = picked.name();
    styleSwatch(m_accent, picked);
    syncFromControls();
    refreshDesignThumbnails();
}

// Same course as pickAccentColor, with white as the colour shown when none is stored or it does
// not parse.
void LowerThirdForm::pickTextColor()
{
    const QColor picked = QColorDialog::getColor(swatchColour(m_record.textColorHex, Qt::white),
                                                 this, tr("Text Color"));
    if (!picked.isValid())
        return;
    m_record.textColorHex = picked.name();
    styleSwatch(m_textColor, picked);
    syncFromControls();
    refreshDesignThumbnails();
}

} // namespace qiv
