// The inspector column of the theme editor: the background view, the
// lower-third design view and the object view, and the OBJECTS list above it.

#include "editors/theme/themeeditordialog.h"

#include "editors/theme/inspectorrows.h"
#include "editors/theme/objectcanvaswidget.h"
#include "model/colortext.h"
#include "model/contentpresets.h"
#include "model/motionpresets.h"
#include "model/texttransitions.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/theme.h"
#include "ui/wheelguard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace qiv {

using namespace inspector;

namespace {

const QColor accent(0xc8, 0x10, 0x2e);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QString kindName(int kind)
{
    return kind == 1   ? ThemeEditorDialog::tr("Shape")
           : kind == 2 ? ThemeEditorDialog::tr("Image")
                       : ThemeEditorDialog::tr("Text");
}

QHBoxLayout *captionedBox(const QString &caption, QWidget *box)
{
    auto *row = new QHBoxLayout;
    row->addWidget(rowCaption(caption, true));
    row->addWidget(box, 1);
    return row;
}

QWidget *separator()
{
    return hairline(true);
}

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

double oneDecimal(double value)
{
    return std::round(value * 10) / 10;
}

} // namespace

// --- Free helpers --------------------------------------------------------------------------

void setCanvasBackground(ObjectCanvasWidget &canvas, BackgroundMode mode, const QColor &endColor,
                         double angle, const QString &imagePath, BackgroundFit fit, double dim)
{
    EditorBackground values{canvas.backgroundColor, mode, endColor, angle, imagePath, fit, dim};
    values.applyTo(canvas);
    canvas.update();
}

bool containsContentPlaceholder(const QString &text)
{
    return text.contains(u"{{lyrics"_s) || text.contains(u"{{verse"_s)
            || text.contains(u"{{scripture"_s);
}

TextScaling effectiveScaling(const CanvasObject &object)
{
    if (object.scaling)
        return *object.scaling;
    TextScaling scaling;
    scaling.mode = containsContentPlaceholder(object.text) ? TextScalingMode::down
                                                           : TextScalingMode::none;
    scaling.minFontSize = 18;
    scaling.maxFontSize = 400;
    return scaling;
}

QList<QPair<QString, QString>> contentCatalogue(bool lowerThird, const QString &content)
{
    using Entry = QPair<QString, QString>;
    const auto tr = [](const char *text) { return QCoreApplication::translate("qiv", text); };
    QList<Entry> entries;
    const auto compare = [&](int last) {
        for (int i = 1; i <= last; ++i) {
            entries.append({ThemeEditorDialog::tr("Compare %1 — verse").arg(i),
                            u"{{verse:%1}}"_s.arg(i)});
            entries.append({ThemeEditorDialog::tr("Compare %1 — translation").arg(i),
                            u"{{translation:%1}}"_s.arg(i)});
        }
    };
    if (lowerThird && content == u"lyrics"_s) {
        entries = {{tr("Lyrics"), u"{{lyrics}}"_s}, {tr("Section label"), u"{{section}}"_s}};
    } else if (lowerThird && content == u"scripture"_s) {
        entries = {{tr("Verse text"), u"{{verse}}"_s},
                   {tr("Reference"), u"{{reference}}"_s},
                   {tr("Translation"), u"{{translation}}"_s},
                   {tr("Reference and translation"), u"{{reference}}  {{translation}}"_s}};
        compare(4);
    } else if (lowerThird) {
        entries = {{tr("Title"), u"{{title}}"_s}, {tr("Subtitle"), u"{{subtitle}}"_s}};
    } else {
        entries = {{tr("Lyrics"), u"{{lyrics}}"_s},
                   {tr("Verse text"), u"{{verse}}"_s},
                   {tr("Reference"), u"{{reference}}"_s},
                   {tr("Translation"), u"{{translation}}"_s},
                   {tr("Section label"), u"{{section}}"_s}};
        compare(3);
        entries += QList<Entry>{{tr("Title"), u"{{title}}"_s},
                                {tr("Subtitle"), u"{{subtitle}}"_s},
                                {tr("Points"), u"{{points}}"_s},
                                {tr("Quote"), u"{{quote}}"_s},
                                {tr("Attribution"), u"{{attribution}}"_s},
                                {tr("Body"), u"{{body}}"_s},
                                {tr("When"), u"{{when}}"_s},
                                {tr("Caption"), u"{{caption}}"_s}};
    }
    entries.append({tr("Custom text…"), QString()});
    return entries;
}

int shadowAngle(QPointF offset)
{
    if (offset.x() == 0 && offset.y() == 0)
        return 315;
    double degrees = std::atan2(-offset.y(), offset.x()) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    return roundHalfAway(degrees) % 360;
}

int shadowDistance(QPointF offset)
{
    return roundHalfAway(std::hypot(offset.x(), offset.y()));
}

QPointF shadowOffsetFor(int angle, double distance)
{
    const double radians = angle * std::numbers::pi / 180;
    return {oneDecimal(std::cos(radians) * distance), oneDecimal(-std::sin(radians) * distance)};
}

// --- Fonts ---------------------------------------------------------------------------------

void ThemeEditorDialog::importFonts(int index, QFontComboBox *fontBox)
{
    const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Import Fonts"), QString(), tr("Fonts (*.ttf *.otf *.ttc *.otc)"));
    QString family;
    for (const QString &file : files) {
        const QStringList families = installUserFont(file);
        if (family.isEmpty() && !families.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        return;
    objectForEdit(index).fontFamily = family;
    if (fontBox) {
        const QSignalBlocker blocker(fontBox);
        fontBox->setCurrentFont(QFont(family));
    }
    commitEdit();
}

// --- Rebuild -------------------------------------------------------------------------------

bool ThemeEditorDialog::isLowerThirdDesign() const
{
    return m_currentDesign >= 0 && m_currentDesign < m_workingTheme.slides.size()
            && m_workingTheme.slides.at(m_currentDesign).role == u"lowerThird"_s;
}

void ThemeEditorDialog::commitEdit()
{
    m_canvas->update();
    Q_EMIT m_canvas->committed();
}

void ThemeEditorDialog::rebuildInspector()
{
    clearLayout(m_inspectorLayout);
    const int index = m_canvas->selectedIndex();
    if (m_canvas->objectAt(index)) {
        buildObjectView(index);
    } else if (isLowerThirdDesign()) {
        buildLowerThirdDesignView();
    } else {
        buildBackgroundView();
        return;
    }
    WheelGuard::install(this);
    adjustInspectorWidth();
}

void ThemeEditorDialog::adjustInspectorWidth()
{
    if (!m_inspectorScroll || !m_inspectorPanel)
        return;
    int width = m_inspectorPanel->minimumSizeHint().width();
    if (width < 361)
        width = 360;
    if (width == m_inspectorPanel->maximumWidth())
        return;
    m_inspectorPanel->setMinimumWidth(width);
    m_inspectorPanel->setMaximumWidth(width);
    m_inspectorScroll->setFixedWidth(width + 16);
    if (m_rightColumn)
        m_rightColumn->setFixedWidth(width + 16);
}

// --- Background view -----------------------------------------------------------------------

void ThemeEditorDialog::buildBackgroundView()
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    layout->addWidget(sectionHeader(tr("BACKGROUND")));
    const EditorBackground current = EditorBackground::of(*m_canvas);
    layout->addLayout(segmentedRow(
            parent, tr("MODE"), {tr("Solid"), tr("Grad."), tr("Image"), tr("Alpha")},
            static_cast<int>(current.mode), [this](int mode) {
                const EditorBackground b = EditorBackground::of(*m_canvas);
                setCanvasBackground(*m_canvas, static_cast<BackgroundMode>(mode), b.endColor,
                                    b.angle, b.imagePath, b.fit, b.dim);
                Q_EMIT m_canvas->committed();
                rebuildInspector();
            }));
    if (current.mode == BackgroundMode::transparent) {
        layout->addWidget(note(tr("Nothing is painted behind the objects — for lower thirds and "
                                  "key/fill.")));
    } else {
        const bool gradient = current.mode == BackgroundMode::gradient;
        layout->addLayout(colorRow(parent, gradient ? tr("FROM") : tr("COLOR"), current.color,
                                   tr("Background Color"), false, [this](const QColor &colour) {
                                       m_canvas->backgroundColor = colour;
                                       commitEdit();
                                   }));
        if (gradient) {
            layout->addLayout(colorRow(parent, tr("TO"), current.endColor, tr("Gradient End"),
                                       false, [this](const QColor &colour) {
                                           editBackground([&](BackgroundEdit &b) {
                                               b.endColor = colour;
                                           });
                                           Q_EMIT m_canvas->committed();
                                       }));
            layout->addLayout(sliderRow(
                    parent, tr("ANGLE"), current.angle, 0, 360, 1, 0,
                    [this](double angle) {
                        editBackground([&](BackgroundEdit &b) { b.angle = angle; });
                    },
                    [this] { Q_EMIT m_canvas->committed(); }));
        }
        if (current.mode == BackgroundMode::image) {
            layout->addWidget(subHeader(tr("BACKGROUND MEDIA")));
            layout->addWidget(note(current.imagePath.isEmpty()
                                           ? tr("None")
                                           : QFileInfo(current.imagePath).fileName()));
            auto *choose = new QPushButton(tr("Choose…"), parent);
            choose->setCursor(Qt::PointingHandCursor);
            connect(choose, &QPushButton::clicked, this, [this] {
                const QString path = QFileDialog::getOpenFileName(
                        this, tr("Choose background image"), QString(),
                        tr("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
                if (path.isEmpty())
                    return;
                editBackground([&](BackgroundEdit &b) { b.imagePath = path; });
                Q_EMIT m_canvas->committed();
                rebuildInspector();
            });
            layout->addWidget(choose);
            layout->addLayout(segmentedRow(
                    parent, tr("FIT"), {tr("Fill"), tr("Fit"), tr("Stretch")},
                    static_cast<int>(current.fit), [this](int fit) {
                        editBackground([&](BackgroundEdit &b) {
                            b.fit = static_cast<BackgroundFit>(fit);
                        });
                        Q_EMIT m_canvas->committed();
                    }));
            layout->addLayout(sliderRow(
                    parent, tr("DIM"), current.dim, 0, 1, 0.05, 2,
                    [this](double dim) {
                        editBackground([&](BackgroundEdit &b) { b.dim = dim; });
                    },
                    [this] { Q_EMIT m_canvas->committed(); }));
        }
    }
    layout->addWidget(hint(tr("Select an object to edit it, or add one below.")));
}

// --- Lower-third design view ---------------------------------------------------------------

void ThemeEditorDialog::editContentLowerThirds(
        const std::function<void(ContentLowerThirdSettings &)> &change)
{
    ContentLowerThirdSettings settings
            = m_workingTheme.contentLowerThirds.value_or(ContentLowerThirdSettings());
    change(settings);
    m_workingTheme.contentLowerThirds = settings;
    const QString content = m_currentDesign >= 0 && m_currentDesign < m_workingTheme.slides.size()
            ? m_workingTheme.slides.at(m_currentDesign).lowerThirdContent
            : QString();
    m_canvas->setLowerThirdContent(content, m_workingTheme.contentLowerThirds);
}

void ThemeEditorDialog::buildLowerThirdDesignView()
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const ThemeLayout &design = m_workingTheme.slides.at(m_currentDesign);
    const bool content = !design.lowerThirdContent.isEmpty();
    if (content) {
        const ContentLowerThirdSettings settings
                = m_workingTheme.contentLowerThirds.value_or(ContentLowerThirdSettings());
        layout->addWidget(sectionHeader(tr("LYRICS & SCRIPTURE")));
        layout->addLayout(segmentedRow(
                parent, tr("ALIGN"), {tr("Left"), tr("Centre"), tr("Right")},
                static_cast<int>(settings.horizontalAlignment), [this](int alignment) {
                    editContentLowerThirds([&](ContentLowerThirdSettings &s) {
                        s.horizontalAlignment = static_cast<TextAlignment>(alignment);
                    });
                }));
        layout->addLayout(sliderRow(
                parent, tr("MARGIN"), settings.bottomOffsetFraction, 0, 0.25, 0.005, 3,
                [this](double value) {
                    editContentLowerThirds(
                            [&](ContentLowerThirdSettings &s) { s.bottomOffsetFraction = value; });
                },
                [] {}));
        layout->addLayout(sliderRow(
                parent, tr("PANEL"), settings.backgroundOpacity, 0, 1, 0.05, 2,
                [this](double value) {
                    editContentLowerThirds(
                            [&](ContentLowerThirdSettings &s) { s.backgroundOpacity = value; });
                },
                [] {}));
        layout->addLayout(colorRow(parent, tr("ACCENT"),
                                   colorFromHex(settings.accentHex, QColor(200, 16, 46)),
                                   tr("Accent colour"), false, [this](const QColor &colour) {
                                       editContentLowerThirds([&](ContentLowerThirdSettings &s) {
                                           s.accentHex = colour.name(QColor::HexRgb).toLower();
                                       });
                                   }));
        layout->addLayout(colorRow(parent, tr("TEXT"),
                                   colorFromHex(settings.textColorHex, Qt::white),
                                   tr("Text colour"), false, [this](const QColor &colour) {
                                       editContentLowerThirds([&](ContentLowerThirdSettings &s) {
                                           s.textColorHex = colour.name(QColor::HexRgb).toLower();
                                       });
                                   }));
        QLabel *shared = note(tr("Shared by every lyric, Bible and Compare design in this theme."));
        shared->setWordWrap(true);
        layout->addWidget(shared);
    }
    layout->addWidget(sectionHeader(tr("LOWER THIRD")));
    auto *place = new QCheckBox(content ? tr("Place by this theme's alignment and margin")
                                        : tr("Place by each lower third's alignment and margin"),
                                parent);
    place->setObjectName(u"AutoPlaceBox"_s);
    place->setChecked(design.autoPlace);
    connect(place, &QCheckBox::toggled, this, [this](bool on) {
        if (m_currentDesign >= 0 && m_currentDesign < m_workingTheme.slides.size())
            m_workingTheme.slides[m_currentDesign].autoPlace = on;
    });
    layout->addWidget(place);
    QLabel *explain = note(tr("On: the design moves to the left, centre or right and sits at the "
                              "margin each lower third asks for. Off: it stays exactly where it "
                              "is drawn here."));
    explain->setWordWrap(true);
    layout->addWidget(explain);
}

// --- Object view ---------------------------------------------------------------------------

void ThemeEditorDialog::buildObjectView(int index)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    const bool lowerThird = isLowerThirdDesign();

    auto *header = new QHBoxLayout;
    QLabel *name = monoLabel(object.label.isEmpty() ? kindName(object.kind) : object.label, 12, 0,
                             white(235));
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(u"ObjectName"_s);
    header->addWidget(name, 1);
    QToolButton *trash = iconButton(u"trash"_s, tr("Delete object"), parent);
    connect(trash, &QToolButton::clicked, this, [this] {
        m_canvas->deleteSelected();
        rebuildObjectList();
        rebuildInspector();
    });
    header->addWidget(trash);
    layout->addLayout(header);

    auto *toggles = new QHBoxLayout;
    const auto addToggle = [&](const QString &caption, bool on,
                               const std::function<void(CanvasObject &, bool)> &write) {
        toggles->addWidget(monoLabel(caption, 9, 1, white(140)));
        auto *button = new QToolButton(parent);
        button->setObjectName(caption + u"Toggle"_s);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setChecked(on);
        button->setText(on ? tr("ON") : tr("OFF"));
        connect(button, &QToolButton::toggled, this, [this, button, index, write](bool state) {
            button->setText(state ? tr("ON") : tr("OFF"));
            write(objectForEdit(index), state);
            commitEdit();
            rebuildObjectList();
        });
        toggles->addWidget(button);
        toggles->addSpacing(12);
    };
    addToggle(tr("VISIBLE"), object.visible, [](CanvasObject &o, bool on) { o.visible = on; });
    addToggle(tr("LOCK"), object.locked, [](CanvasObject &o, bool on) { o.locked = on; });
    toggles->addStretch(1);
    layout->addLayout(toggles);

    if (object.kind == 0)
        addTextSection(index, lowerThird);
    else if (object.kind == 2)
        addImageSection(index);
    addPlacementSection(index);
    if (object.kind == 1)
        addShapeSection(index, lowerThird);
    if (lowerThird)
        addMotionSection(index);
    else
        addBuildSection(index);

    auto *remove = new QPushButton(tr("Delete object"), parent);
    remove->setObjectName(u"DeleteObjectButton"_s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(
            u"color:%1;background:transparent;border:1px solid %1;border-radius:4px;padding:4px;"_s
                    .arg(accent.name()));
    connect(remove, &QPushButton::clicked, this, [this] { m_canvas->deleteSelected(); });
    layout->addWidget(remove);
}

void ThemeEditorDialog::addTextSection(int index, bool lowerThird)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    const QString content = m_workingTheme.slides.value(m_currentDesign).lowerThirdContent;

    // CONTENT
    layout->addWidget(subHeader(tr("CONTENT")));
    const QList<QPair<QString, QString>> catalogue = contentCatalogue(lowerThird, content);
    auto *contentBox = new QComboBox(parent);
    contentBox->setObjectName(u"ContentBox"_s);
    int current = catalogue.size() - 1;
    for (int i = 0; i < catalogue.size(); ++i) {
        contentBox->addItem(catalogue.at(i).first, catalogue.at(i).second);
        if (!catalogue.at(i).second.isEmpty() && catalogue.at(i).second == object.text)
            current = i;
    }
    contentBox->setCurrentIndex(current);
    auto *fixed = new QLineEdit(object.text, parent);
    fixed->setObjectName(u"FixedTextEdit"_s);
    fixed->setPlaceholderText(tr("Fixed text"));
    fixed->setEnabled(catalogue.at(current).second.isEmpty());
    connect(contentBox, &QComboBox::activated, this, [this, index, contentBox, fixed](int item) {
        const QString placeholder = contentBox->itemData(item).toString();
        fixed->setEnabled(placeholder.isEmpty());
        CanvasObject &o = objectForEdit(index);
        const bool before = containsContentPlaceholder(o.text);
        if (!placeholder.isEmpty()) {
            o.text = placeholder;
            const QSignalBlocker blocker(fixed);
            fixed->setText(placeholder);
        }
        const bool rebuild = !o.scaling && before != containsContentPlaceholder(o.text);
        commitEdit();
        rebuildObjectList();
        if (rebuild)
            rebuildInspector();
    });
    connect(fixed, &QLineEdit::textEdited, this, [this, index](const QString &text) {
        objectForEdit(index).text = text;
        m_canvas->update();
    });
    connect(fixed, &QLineEdit::editingFinished, this, [this] {
        Q_EMIT m_canvas->committed();
        rebuildObjectList();
    });
    layout->addWidget(contentBox);
    layout->addWidget(fixed);

    // TEXT
    layout->addWidget(separator());
    layout->addWidget(sectionHeader(tr("TEXT")));
    auto *fontRow = new QHBoxLayout;
    auto *fontBox = new QFontComboBox(parent);
    fontBox->setObjectName(u"FontBox"_s);
    fontBox->setEditable(false);
    if (!object.fontFamily.isEmpty())
        fontBox->setCurrentFont(QFont(object.fontFamily));
    connect(fontBox, &QFontComboBox::activated, this, [this, index, fontBox] {
        objectForEdit(index).fontFamily = fontBox->currentFont().family();
        commitEdit();
    });
    fontRow->addWidget(fontBox, 1);
    QToolButton *import
            = iconButton(u"plus.circle"_s, tr("Import a font file (.ttf / .otf / .ttc)"), parent);
    connect(import, &QToolButton::clicked, this,
            [this, index, fontBox] { importFonts(index, fontBox); });
    fontRow->addWidget(import);
    layout->addLayout(fontRow);

    auto *styleRow = new QHBoxLayout;
    styleRow->setSpacing(2);
    const auto addStyleToggle = [&](const QString &face, const QString &toolTip, bool on,
                                    const std::function<void(QFont &)> &fontFunction,
                                    const std::function<void(CanvasObject &, bool)> &write) {
        auto *button = new QToolButton(parent);
        button->setObjectName(u"Style"_s + face);
        button->setText(face);
        button->setToolTip(toolTip);
        button->setCheckable(true);
        button->setChecked(on);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedWidth(28);
        QFont font = uiFont(13);
        fontFunction(font);
        button->setFont(font);
        connect(button, &QToolButton::toggled, this, [this, index, write](bool state) {
            write(objectForEdit(index), state);
            commitEdit();
        });
        styleRow->addWidget(button);
    };
    addStyleToggle(u"B"_s, tr("Bold"), object.bold, [](QFont &f) { f.setWeight(QFont::Bold); },
                   [](CanvasObject &o, bool on) { o.bold = on; });
    addStyleToggle(u"I"_s, tr("Italic"), object.italic, [](QFont &f) { f.setItalic(true); },
                   [](CanvasObject &o, bool on) { o.italic = on; });
    addStyleToggle(u"U"_s, tr("Underline"), object.underline,
                   [](QFont &f) { f.setUnderline(true); },
                   [](CanvasObject &o, bool on) { o.underline = on; });
    addStyleToggle(u"S"_s, tr("Strikethrough"), object.strikethrough,
                   [](QFont &f) { f.setStrikeOut(true); },
                   [](CanvasObject &o, bool on) { o.strikethrough = on; });
    styleRow->addStretch(1);
    const TextScaling scaling = effectiveScaling(object);
    QWidget *size = numberField(parent, roundHalfAway(object.fontSize), 6, 600, 1, tr("pt"),
                                QString(), [this, index](int value) {
                                    objectForEdit(index).fontSize = value;
                                    commitEdit();
                                });
    size->setObjectName(u"FontSizeField"_s);
    size->setToolTip(scaling.mode != TextScalingMode::none
                             ? tr("Starting size — Scaling adjusts it to the box")
                             : tr("Font size"));
    styleRow->addWidget(size);
    layout->addLayout(styleRow);

    auto *caps = new QComboBox(parent);
    caps->setObjectName(u"CapsBox"_s);
    caps->addItems({tr("None"), tr("All Caps")});
    caps->setCurrentIndex(object.allCaps ? 1 : 0);
    connect(caps, &QComboBox::activated, this, [this, index](int item) {
        objectForEdit(index).allCaps = item == 1;
        commitEdit();
    });
    layout->addLayout(inspectorRow(tr("Capitalization"), caps));

    if (lowerThird) {
        addFollowColorRow(object.colorToken, [this, index](const QString &token) {
            objectForEdit(index).colorToken = token;
        });
    }
    if (!lowerThird || object.colorToken.isEmpty()) {
        layout->addLayout(inspectorRow(
                tr("Text Color"),
                colorField(parent, object.color, tr("Text Color"), [this, index](const QColor &c) {
                    objectForEdit(index).color = c;
                    commitEdit();
                })));
    }

    if (!lowerThird) {
        layout->addWidget(separator());
        static const char *const toolTips[] = {
                QT_TR_NOOP("Always the font size above. Long text runs past the box."),
                QT_TR_NOOP("Fills the box: as large as fits, bigger or smaller than the font "
                           "size."),
                QT_TR_NOOP("Never smaller than the font size; grows into empty space."),
                QT_TR_NOOP("Never larger than the font size; shrinks only when the text would "
                           "overflow."),
        };
        auto *mode = new QComboBox(parent);
        mode->setObjectName(u"ScalingBox"_s);
        mode->addItems({tr("None"), tr("Text up or down"), tr("Text up"), tr("Text down")});
        mode->setCurrentIndex(static_cast<int>(scaling.mode));
        mode->setToolTip(tr(toolTips[static_cast<int>(scaling.mode)]));
        connect(mode, &QComboBox::activated, this, [this, index](int item) {
            CanvasObject &o = objectForEdit(index);
            const TextScaling before = effectiveScaling(o);
            TextScaling own;
            own.mode = static_cast<TextScalingMode>(item);
            own.minFontSize = std::max(1.0, before.minFontSize);
            own.maxFontSize = std::max(own.minFontSize, before.maxFontSize);
            o.scaling = own;
            commitEdit();
            rebuildInspector();
        });
        layout->addLayout(inspectorRow(tr("Scaling"), mode));

        if (scaling.mode != TextScalingMode::none) {
            auto *limits = new QWidget(parent);
            auto *row = new QHBoxLayout(limits);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(6);
            QWidget *minimum = numberField(
                    limits, roundHalfAway(scaling.minFontSize), 1, 600, 1, QString(), tr("Min"),
                    [this, index](int m) {
                        CanvasObject &o = objectForEdit(index);
                        TextScaling s = effectiveScaling(o);
                        s.minFontSize = std::max(1, m);
                        s.maxFontSize = std::max(s.minFontSize, s.maxFontSize);
                        o.scaling = s;
                        commitEdit();
                    });
            minimum->setObjectName(u"MinSizeField"_s);
            QWidget *maximum = numberField(
                    limits, roundHalfAway(scaling.maxFontSize), 1, 1000, 1, QString(), tr("Max"),
                    [this, index](int m) {
                        CanvasObject &o = objectForEdit(index);
                        TextScaling s = effectiveScaling(o);
                        s.minFontSize = std::max(1.0, std::min<double>(m, s.minFontSize));
                        s.maxFontSize = std::max<double>(s.minFontSize, m);
                        o.scaling = s;
                        commitEdit();
                    });
            maximum->setObjectName(u"MaxSizeField"_s);
            row->addWidget(minimum);
            row->addWidget(maximum);
            row->addStretch(1);
            layout->addLayout(inspectorRow(tr("Size limits"), limits));
        }

        auto *transform = new QComboBox(parent);
        transform->setObjectName(u"LineTransformBox"_s);
        transform->addItems({tr("None"), tr("One word per line"), tr("One character per line"),
                             tr("Remove line returns"), tr("Replace line returns")});
        transform->setCurrentIndex(static_cast<int>(object.lineTransform));
        connect(transform, &QComboBox::activated, this, [this, index](int item) {
            objectForEdit(index).lineTransform = static_cast<LineTransform>(item);
            commitEdit();
            rebuildInspector();
        });
        layout->addLayout(inspectorRow(tr("Line Transform"), transform));
        if (object.lineTransform == LineTransform::replaceLineReturns) {
            auto *replacement = new QLineEdit(object.lineReplacement, parent);
            replacement->setObjectName(u"ReplacementEdit"_s);
            replacement->setFont(monoFont(12));
            connect(replacement, &QLineEdit::textEdited, this, [this, index](const QString &t) {
                objectForEdit(index).lineReplacement = t;
                m_canvas->update();
            });
            connect(replacement, &QLineEdit::editingFinished, this,
                    [this] { Q_EMIT m_canvas->committed(); });
            layout->addLayout(inspectorRow(tr("Replace with"), replacement));
        }
    }

    addTextLayoutRows(index);
}

// Alignment, spacing, stroke and shadow of a text object.
void ThemeEditorDialog::addTextLayoutRows(int index)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    layout->addWidget(separator());
    auto *alignRow = new QHBoxLayout;
    alignRow->addWidget(segmentedPill(parent, {u"◧"_s, u"◫"_s, u"◨"_s},
                                      static_cast<int>(object.alignment),
                                      tr("Horizontal alignment"), [this, index](int value) {
                                          objectForEdit(index).alignment
                                                  = value == 0   ? TextAlignment::leading
                                                    : value == 2 ? TextAlignment::trailing
                                                                 : TextAlignment::center;
                                          commitEdit();
                                      }));
    alignRow->addWidget(segmentedPill(parent, {u"⤒"_s, u"↕"_s, u"⤓"_s},
                                      static_cast<int>(object.vAlign), tr("Vertical alignment"),
                                      [this, index](int value) {
                                          objectForEdit(index).vAlign
                                                  = value == 0   ? VerticalAlignment::top
                                                    : value == 2 ? VerticalAlignment::bottom
                                                                 : VerticalAlignment::middle;
                                          commitEdit();
                                      }));
    layout->addLayout(alignRow);
    const auto commit = [this] { Q_EMIT m_canvas->committed(); };
    layout->addLayout(sliderRow(
            parent, tr("LINE"), object.lineSpacing, -20, 60, 1, 0,
            [this, index](double v) {
                objectForEdit(index).lineSpacing = v;
                m_canvas->update();
            },
            commit));
    layout->addLayout(sliderRow(
            parent, tr("LETTER"), object.letterSpacing, -10, 40, 1, 0,
            [this, index](double v) {
                objectForEdit(index).letterSpacing = v;
                m_canvas->update();
            },
            commit));

    // Stroke
    layout->addWidget(separator());
    auto *strokeRow = new QHBoxLayout;
    auto *stroke = new QCheckBox(tr("Stroke"), parent);
    stroke->setObjectName(u"StrokeBox"_s);
    stroke->setFont(uiFont(12));
    stroke->setChecked(object.strokeWidth > 0);
    connect(stroke, &QCheckBox::toggled, this, [this, index](bool on) {
        CanvasObject &o = objectForEdit(index);
        if (on) {
            o.strokeWidth = 2;
            o.strokeColor = QColor(0, 0, 0);
        } else {
            o.strokeWidth = 0;
        }
        commitEdit();
        rebuildInspector();
    });
    strokeRow->addWidget(stroke);
    strokeRow->addStretch(1);
    if (object.strokeWidth > 0) {
        QWidget *width = numberField(parent, roundHalfAway(object.strokeWidth), 0, 40, 1, tr("pt"),
                                     QString(), [this, index](int value) {
                                         objectForEdit(index).strokeWidth = value;
                                         commitEdit();
                                     });
        width->setObjectName(u"StrokeWidthField"_s);
        strokeRow->addWidget(width);
        strokeRow->addWidget(colorSwatchButton(parent, object.strokeColor, tr("Stroke"),
                                               [this, index](const QColor &c) {
                                                   objectForEdit(index).strokeColor = c;
                                                   commitEdit();
                                               }));
    }
    layout->addLayout(strokeRow);

    // Shadow
    layout->addWidget(separator());
    auto *shadowRow = new QHBoxLayout;
    auto *shadow = new QCheckBox(tr("Shadow"), parent);
    shadow->setObjectName(u"ShadowBox"_s);
    shadow->setFont(uiFont(12));
    shadow->setChecked(object.shadowColor.alpha() > 0);
    connect(shadow, &QCheckBox::toggled, this, [this, index](bool on) {
        CanvasObject &o = objectForEdit(index);
        if (on) {
            o.shadowColor = QColor(0, 0, 0);
            o.shadowRadius = 12;
            o.shadowOffset = QPointF(0, 2);
        } else {
            o.shadowColor.setAlpha(0);
        }
        commitEdit();
        rebuildInspector();
    });
    shadowRow->addWidget(shadow);
    shadowRow->addStretch(1);
    layout->addLayout(shadowRow);
    if (object.shadowColor.alpha() > 0) {
        QWidget *opacity = numberField(
                parent, roundHalfAway(object.shadowColor.alphaF() * 100), 0, 100, 5, tr("%"),
                tr("Opacity"), [this, index](int value) {
                    CanvasObject &o = objectForEdit(index);
                    o.shadowColor.setAlpha(roundHalfAway(std::clamp(value, 0, 100) / 100.0 * 255));
                    commitEdit();
                });
        opacity->setObjectName(u"ShadowOpacityField"_s);
        shadowRow->addWidget(opacity);
        QColor opaque = object.shadowColor;
        opaque.setAlpha(255);
        shadowRow->addWidget(colorSwatchButton(parent, opaque, tr("Shadow"),
                                               [this, index](const QColor &c) {
                                                   CanvasObject &o = objectForEdit(index);
                                                   const int alpha = o.shadowColor.alpha();
                                                   o.shadowColor = c;
                                                   o.shadowColor.setAlpha(alpha);
                                                   commitEdit();
                                               }));
        auto *second = new QHBoxLayout;
        second->setSpacing(6);
        QWidget *angle = numberField(parent, shadowAngle(object.shadowOffset), 0, 359, 15,
                                     tr("°"), tr("Angle"), [this, index](int a) {
                                         CanvasObject &o = objectForEdit(index);
                                         const double d = std::max(
                                                 1.0, std::hypot(o.shadowOffset.x(),
                                                                 o.shadowOffset.y()));
                                         o.shadowOffset = shadowOffsetFor(a, d);
                                         commitEdit();
                                     });
        angle->setObjectName(u"ShadowAngleField"_s);
        QWidget *offset = numberField(parent, shadowDistance(object.shadowOffset), 0, 100, 1,
                                      QString(), tr("Offset"), [this, index](int value) {
                                          CanvasObject &o = objectForEdit(index);
                                          o.shadowOffset = shadowOffsetFor(
                                                  shadowAngle(o.shadowOffset), value);
                                          commitEdit();
                                      });
        offset->setObjectName(u"ShadowOffsetField"_s);
        QWidget *blur = numberField(parent, roundHalfAway(object.shadowRadius), 0, 60, 1,
                                    QString(), tr("Blur"), [this, index](int value) {
                                        objectForEdit(index).shadowRadius = value;
                                        commitEdit();
                                    });
        blur->setObjectName(u"ShadowBlurField"_s);
        second->addWidget(angle);
        second->addWidget(offset);
        second->addWidget(blur);
        layout->addLayout(second);
    }
}

void ThemeEditorDialog::addImageSection(int index)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    const bool slidePicture = object.imagePath == u"{{image}}"_s;
    layout->addWidget(subHeader(tr("IMAGE")));
    auto *source = new QComboBox(parent);
    source->setObjectName(u"ImageSourcePicker"_s);
    source->addItems({tr("A chosen file"), tr("The slide's picture")});
    source->setCurrentIndex(slidePicture ? 1 : 0);
    connect(source, &QComboBox::activated, this, [this, index](int item) {
        objectForEdit(index).imagePath = item == 1 ? u"{{image}}"_s : QString();
        commitEdit();
        // The box that fired belongs to the view being replaced.
        QTimer::singleShot(0, this, [self = QPointer(this)] {
            if (self)
                self->rebuildInspector();
        });
    });
    layout->addWidget(source);
    if (slidePicture) {
        QLabel *label = uiLabel(tr("Each slide shows its own picture here."), 11,
                                QColor(255, 255, 255, 140), true);
        label->setStyleSheet(u"color:rgba(255,255,255,0.55);background:transparent;"_s);
        layout->addWidget(label);
        return;
    }
    QLabel *file = monoLabel(object.imagePath.isEmpty() ? tr("No image chosen")
                                                        : QFileInfo(object.imagePath).fileName(),
                             9, 0, white(110));
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);
    auto *choose = new QPushButton(tr("Choose image…"), parent);
    choose->setCursor(Qt::PointingHandCursor);
    connect(choose, &QPushButton::clicked, this, [this, index, file] {
        const QString path = QFileDialog::getOpenFileName(
                this, tr("Choose image"), QString(),
                tr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
        if (path.isEmpty())
            return;
        objectForEdit(index).imagePath = path;
        file->setText(QFileInfo(path).fileName());
        commitEdit();
    });
    layout->addWidget(choose);
}

void ThemeEditorDialog::addPlacementSection(int index)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    const auto commit = [this] { Q_EMIT m_canvas->committed(); };

    layout->addLayout(sliderRow(
            parent, tr("OPACITY"), object.opacity, 0, 1, 0.05, 2,
            [this, index](double v) {
                objectForEdit(index).opacity = v;
                m_canvas->update();
            },
            commit));

    auto *zRow = new QHBoxLayout;
    zRow->addWidget(rowCaption(tr("Z-ORDER"), true));
    auto *z = new QSpinBox(parent);
    z->setObjectName(u"ZOrderBox"_s);
    z->setRange(-99, 99);
    z->setValue(object.zIndex);
    connect(z, &QSpinBox::valueChanged, this, [this, index](int value) {
        objectForEdit(index).zIndex = value;
        m_canvas->update();
    });
    connect(z, &QSpinBox::editingFinished, this, [this] {
        Q_EMIT m_canvas->committed();
        rebuildObjectList();
    });
    zRow->addWidget(z, 1);
    const auto restack = [&](const QString &text, bool front) {
        auto *button = new QToolButton(parent);
        button->setObjectName(text + u"Button"_s);
        button->setText(text);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, index, z, front] {
            const int value = front ? m_canvas->maxZIndex() + 1 : m_canvas->minZIndex() - 1;
            objectForEdit(index).zIndex = value;
            {
                const QSignalBlocker blocker(z);
                z->setValue(value);
            }
            commitEdit();
            rebuildObjectList();
        });
        zRow->addWidget(button);
    };
    restack(tr("Back"), false);
    restack(tr("Front"), true);
    layout->addLayout(zRow);

    layout->addWidget(sectionHeader(tr("POSITION")));
    auto *alignRow = new QHBoxLayout;
    alignRow->addWidget(rowCaption(tr("ALIGN"), true));
    alignRow->addStretch(1);
    const auto alignButton = [&](const QString &face, const QString &toolTip,
                                 const std::function<void(QRectF &)> &place) {
        auto *button = new QToolButton(parent);
        button->setText(face);
        button->setToolTip(toolTip);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, index, place] {
            place(objectForEdit(index).rect);
            commitEdit();
            rebuildInspector();
        });
        alignRow->addWidget(button);
    };
    alignButton(u"⇤"_s, tr("Align left"), [](QRectF &r) { r.moveLeft(0); });
    alignButton(u"↔"_s, tr("Centre horizontally"),
                [](QRectF &r) { r.moveLeft((1 - r.width()) / 2); });
    alignButton(u"⇥"_s, tr("Align right"), [](QRectF &r) { r.moveLeft(1 - r.width()); });
    alignButton(u"⇧"_s, tr("Align top"), [](QRectF &r) { r.moveTop(0); });
    alignButton(u"↕"_s, tr("Centre vertically"),
                [](QRectF &r) { r.moveTop((1 - r.height()) / 2); });
    alignButton(u"⇩"_s, tr("Align bottom"), [](QRectF &r) { r.moveTop(1 - r.height()); });
    layout->addLayout(alignRow);

    const auto rectRow = [&](const QString &caption, double value, double minimum,
                             const std::function<void(QRectF &, double)> &write) {
        layout->addLayout(sliderRow(
                parent, caption, value, minimum, 1, 0.005, 3,
                [this, index, write](double v) {
                    write(objectForEdit(index).rect, v);
                    m_canvas->update();
                },
                [this] { Q_EMIT m_canvas->committed(); }));
    };
    rectRow(tr("X"), object.rect.x(), 0, [](QRectF &r, double v) { r.moveLeft(v); });
    rectRow(tr("Y"), object.rect.y(), 0, [](QRectF &r, double v) { r.moveTop(v); });
    rectRow(tr("W"), object.rect.width(), 0.02, [](QRectF &r, double v) { r.setWidth(v); });
    rectRow(tr("H"), object.rect.height(), 0.02, [](QRectF &r, double v) { r.setHeight(v); });
    layout->addLayout(sliderRow(
            parent, tr("ROTATE"), object.rotation, -180, 180, 1, 0,
            [this, index](double v) {
                objectForEdit(index).rotation = v;
                m_canvas->update();
            },
            commit));
}

void ThemeEditorDialog::addBuildSection(int index)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    layout->addWidget(sectionHeader(tr("BUILD (ENTRANCE)")));
    auto *style = new QComboBox(parent);
    style->setObjectName(u"BuildStyleBox"_s);
    style->addItems({tr("None"), tr("Fade in"), tr("Slide up"), tr("Slide down"), tr("Slide left"),
                     tr("Slide right"), tr("Scale in")});
    style->setCurrentIndex(static_cast<int>(object.buildStyle));
    connect(style, &QComboBox::activated, this, [this, index](int item) {
        objectForEdit(index).buildStyle = static_cast<BuildStyle>(item);
        Q_EMIT m_canvas->committed();
        rebuildInspector();
    });
    layout->addLayout(captionedBox(tr("STYLE"), style));
    if (object.buildStyle == BuildStyle::none)
        return;
    const auto commit = [this] { Q_EMIT m_canvas->committed(); };
    layout->addLayout(sliderRow(
            parent, tr("DURATION"), object.buildDurationMs, 100, 3000, 50, 0,
            [this, index](double v) { objectForEdit(index).buildDurationMs = static_cast<int>(v); },
            commit));
    layout->addLayout(sliderRow(
            parent, tr("DELAY"), object.buildDelayMs, 0, 3000, 50, 0,
            [this, index](double v) { objectForEdit(index).buildDelayMs = static_cast<int>(v); },
            commit));
}

// --- Colour tokens and shapes --------------------------------------------------------------

void ThemeEditorDialog::addFollowColorRow(const QString &token,
                                          const std::function<void(const QString &)> &onToken)
{
    auto *row = new QHBoxLayout;
    row->addWidget(monoLabel(tr("FOLLOW"), 9, 1, white(140)));
    auto *box = new QComboBox(m_inspectorPanel);
    box->setObjectName(u"FollowBox"_s);
    box->setToolTip(tr("Follow each lower third's own colours, or fix one here"));
    const QList<QPair<QString, QString>> items{{tr("Accent"), u"{{accent}}"_s},
                                               {tr("Text"), u"{{text}}"_s},
                                               {tr("Text (dim)"), u"{{textDim}}"_s},
                                               {tr("Panel"), u"{{panel}}"_s},
                                               {tr("Fixed colour"), QString()}};
    int current = items.size() - 1;
    for (int i = 0; i < items.size(); ++i) {
        box->addItem(items.at(i).first, items.at(i).second);
        if (i < 4 && items.at(i).second == token && current == items.size() - 1)
            current = i;
    }
    box->setCurrentIndex(current);
    connect(box, &QComboBox::activated, this, [this, box, onToken](int item) {
        onToken(box->itemData(item).toString());
        commitEdit();
        rebuildInspector();
    });
    row->addWidget(box, 1);
    m_inspectorLayout->addLayout(row);
}

void ThemeEditorDialog::addShapeSection(int index, bool lowerThirdDesign)
{
    const CanvasObject *found = m_canvas->objectAt(index);
    if (!found)
        return;
    const CanvasObject object = *found;
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    layout->addWidget(sectionHeader(tr("SHAPE")));
    if (lowerThirdDesign) {
        addFollowColorRow(object.fillToken, [this, index](const QString &token) {
            if (CanvasObject *o = m_canvas->objectAt(index))
                o->fillToken = token;
        });
    }
    if (!lowerThirdDesign || object.fillToken.isEmpty()) {
        layout->addLayout(colorRow(parent, tr("FILL"), object.color,
                                   QCoreApplication::translate("qiv::FillColour", "Fill"), true,
                                   [this, index](const QColor &colour) {
                                       if (CanvasObject *o = m_canvas->objectAt(index)) {
                                           o->color = colour;
                                           commitEdit();
                                       }
                                   }));
    }
    if (!lowerThirdDesign)
        return;

    static const QStringList paths{u"rect"_s, u"rounded"_s, u"capsule"_s, u"ellipse"_s};
    layout->addLayout(segmentedRow(parent, tr("KIND"),
                                   {tr("Rect"), tr("Round"), tr("Pill"), tr("Oval")},
                                   std::max<int>(0, paths.indexOf(object.shapePath)),
                                   [this, index](int kind) {
                                       if (CanvasObject *o = m_canvas->objectAt(index)) {
                                           o->shapePath = paths.at(kind);
                                           commitEdit();
                                       }
                                   }));
    auto *sizeToText = new QCheckBox(tr("Size to text"), parent);
    sizeToText->setObjectName(u"SizeToTextBox"_s);
    sizeToText->setToolTip(
            tr("Grow and shrink with the text, so a long name never overflows its bar"));
    sizeToText->setChecked(object.fit.has_value());
    connect(sizeToText, &QCheckBox::toggled, this, [this, index](bool on) {
        CanvasObject *o = m_canvas->objectAt(index);
        if (!o)
            return;
        if (on) {
            ObjectFit fit;
            for (const CanvasObject &other : m_canvas->objects())
                if (other.kind == 0)
                    fit.targets.append(other.id);
            fit.padding = {12, 24, 12, 24};
            o->fit = fit;
        } else {
            o->fit.reset();
        }
        commitEdit();
        rebuildInspector();
    });
    layout->addWidget(sizeToText);
    if (!object.fit)
        return;
    const auto editFit = [this, index](const std::function<void(ObjectFit &)> &change) {
        CanvasObject *o = m_canvas->objectAt(index);
        if (!o || !o->fit)
            return;
        change(*o->fit);
        m_canvas->update();
    };
    const auto commit = [this] { Q_EMIT m_canvas->committed(); };
    layout->addLayout(sliderRow(
            parent, tr("SIDES"), object.fit->padding.leading, -40, 80, 1, 0,
            [editFit](double v) {
                editFit([v](ObjectFit &f) { f.padding.leading = f.padding.trailing = v; });
            },
            commit));
    layout->addLayout(sliderRow(
            parent, tr("TOP/BOT"), object.fit->padding.top, -40, 80, 1, 0,
            [editFit](double v) {
                editFit([v](ObjectFit &f) { f.padding.top = f.padding.bottom = v; });
            },
            commit));
    layout->addLayout(segmentedRow(parent, tr("STRIP"),
                                   {tr("None"), tr("Top"), tr("Bottom"), tr("Left"), tr("Right")},
                                   static_cast<int>(object.fit->pin), [this, index](int pin) {
                                       CanvasObject *o = m_canvas->objectAt(index);
                                       if (!o || !o->fit)
                                           return;
                                       o->fit->pin = static_cast<ObjectFit::Pin>(pin);
                                       if (pin != 0 && o->fit->thickness <= 0)
                                           o->fit->thickness = 6;
                                       commitEdit();
                                       rebuildInspector();
                                   }));
    if (object.fit->pin != ObjectFit::Pin::none) {
        layout->addLayout(sliderRow(
                parent, tr("THICK"), object.fit->thickness, 1, 40, 1, 0,
                [editFit](double v) { editFit([v](ObjectFit &f) { f.thickness = v; }); },
                commit));
    }
}

// --- Motion --------------------------------------------------------------------------------

void ThemeEditorDialog::addMotionPresetRows(int index, const QString &title, bool entrance)
{
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const CanvasObject object = *m_canvas->objectAt(index);
    const ObjectMotion motion = object.motion.value_or(ObjectMotion());
    const std::optional<KeyframeMotion> current = entrance ? motion.in : motion.out;

    auto *box = new QComboBox(parent);
    box->setObjectName(title + u"PresetBox"_s);
    box->addItem(tr("None"), QString());
    int selected = 0;
    const auto &presets = entrance ? entrancePresetNames() : exitPresetNames();
    for (const auto &[id, name] : presets) {
        box->addItem(builtinPresetName(name), id);
        if (current && selected == 0 && current->preset == id)
            selected = box->count() - 1;
    }
    if (current && selected == 0) {
        box->addItem(tr("Designed (keep)"), u"__keep__"_s);
        selected = box->count() - 1;
    }
    box->setCurrentIndex(selected);
    connect(box, &QComboBox::activated, this, [this, index, box, entrance](int item) {
        const QString id = box->itemData(item).toString();
        if (id == u"__keep__"_s)
            return;
        editMotion(index, [&](ObjectMotion &m) {
            std::optional<KeyframeMotion> &target = entrance ? m.in : m.out;
            const double duration = target ? std::max(0.0, target->endTime() - target->startTime())
                                           : (entrance ? 0.45 : 0.3);
            const double delay = target ? target->startTime() : 0;
            if (id.isEmpty())
                target.reset();
            else if (entrance)
                target = entrancePreset(id, duration, delay);
            else
                target = exitPreset(id, duration, delay, Easing{0.42, 0, 1, 1});
        });
        commitEdit();
        rebuildInspector();
    });
    layout->addLayout(captionedBox(title, box));
    if (!current)
        return;

    const double start = current->startTime();
    const double duration = std::max(0.0, current->endTime() - start);
    const auto retime = [this, index, entrance](const std::function<KeyframeMotion(const KeyframeMotion &)> &f) {
        editMotion(index, [&](ObjectMotion &m) {
            std::optional<KeyframeMotion> &target = entrance ? m.in : m.out;
            if (target)
                target = f(*target);
        });
        m_canvas->update();
    };
    const auto commit = [this] { Q_EMIT m_canvas->committed(); };
    layout->addLayout(sliderRow(
            parent, tr("DURATION"), duration, 0.1, 2.5, 0.05, 2,
            [retime](double d) {
                retime([d](const KeyframeMotion &k) { return k.retimed(k.startTime(), d); });
            },
            commit));
    layout->addLayout(sliderRow(
            parent, tr("DELAY"), start, 0, 2.5, 0.05, 2,
            [retime](double s) {
                retime([s](const KeyframeMotion &k) {
                    return k.retimed(s, std::max(0.0, k.endTime() - k.startTime()));
                });
            },
            commit));

    static const QList<QPair<const char *, QString>> easings{
            {QT_TR_NOOP("Linear"), u"linear"_s},
            {QT_TR_NOOP("Ease in"), u"easeIn"_s},
            {QT_TR_NOOP("Ease out"), u"easeOut"_s},
            {QT_TR_NOOP("Ease in and out"), u"easeInOut"_s},
            {QT_TR_NOOP("Smooth stop"), u"expoOut"_s},
            {QT_TR_NOOP("Overshoot"), u"backOut"_s}};
    auto *easing = new QComboBox(parent);
    easing->setObjectName(title + u"EasingBox"_s);
    const QString name = easingName(KeyframeMotion::primaryEasing(*current));
    int easingIndex = -1;
    for (const auto &[text, key] : easings) {
        easing->addItem(tr(text), key);
        if (key == name && easingIndex < 0)
            easingIndex = easing->count() - 1;
    }
    if (easingIndex < 0) {
        easing->addItem(tr("Custom"), QString());
        easingIndex = easing->count() - 1;
    }
    easing->setCurrentIndex(easingIndex);
    connect(easing, &QComboBox::activated, this, [this, index, easing, entrance](int item) {
        const std::optional<Easing> curve = namedEasing(easing->itemData(item).toString());
        if (!curve)
            return;
        editMotion(index, [&](ObjectMotion &m) {
            std::optional<KeyframeMotion> &target = entrance ? m.in : m.out;
            if (target)
                target = KeyframeMotion::withEasing(*target, *curve);
        });
        commitEdit();
    });
    layout->addLayout(captionedBox(tr("EASING"), easing));
}

void ThemeEditorDialog::addMotionSection(int index)
{
    const CanvasObject *found = m_canvas->objectAt(index);
    if (!found)
        return;
    const CanvasObject object = *found;
    QVBoxLayout *layout = m_inspectorLayout;
    QWidget *parent = m_inspectorPanel;
    const ObjectMotion motion = object.motion.value_or(ObjectMotion());
    layout->addWidget(sectionHeader(tr("MOTION")));
    addMotionPresetRows(index, tr("IN"), true);
    addMotionPresetRows(index, tr("OUT"), false);

    if (object.kind == 0) {
        const int unit = !motion.text ? 0 : motion.text->unit == TextAnimation::Unit::word ? 2 : 1;
        layout->addLayout(segmentedRow(
                parent, tr("TEXT"), {tr("Whole"), tr("Letters"), tr("Words")}, unit,
                [this, index](int choice) {
                    editMotion(index, [&](ObjectMotion &m) {
                        if (choice == 0) {
                            m.text.reset();
                            return;
                        }
                        const auto unit = choice == 2 ? TextAnimation::Unit::word
                                                      : TextAnimation::Unit::character;
                        if (m.text) {
                            m.text->unit = unit;
                            return;
                        }
                        TextAnimation animation;
                        animation.unit = unit;
                        animation.style = TextAnimation::Style::rise;
                        animation.duration = 0.4;
                        animation.stagger = choice == 2 ? 0.08 : 0.03;
                        animation.delay = 0;
                        animation.easing = Easing{0, 0, 0.58, 1};
                        m.text = animation;
                    });
                    commitEdit();
                    rebuildInspector();
                }));
        if (motion.text) {
            layout->addLayout(segmentedRow(
                    parent, tr("STYLE"), {tr("Fade"), tr("Rise"), tr("Drop"), tr("Scale"), tr("Blur")},
                    static_cast<int>(motion.text->style), [this, index](int style) {
                        editMotion(index, [&](ObjectMotion &m) {
                            if (m.text)
                                m.text->style = static_cast<TextAnimation::Style>(style);
                        });
                        commitEdit();
                        rebuildInspector();
                    }));
            layout->addLayout(sliderRow(
                    parent, tr("STAGGER"), motion.text->stagger, 0.005, 0.3, 0.005, 3,
                    [this, index](double v) {
                        editMotion(index, [&](ObjectMotion &m) {
                            if (m.text)
                                m.text->stagger = v;
                        });
                        m_canvas->update();
                    },
                    [this] { Q_EMIT m_canvas->committed(); }));
        }
    }

    layout->addLayout(segmentedRow(
            parent, tr("SCALE"), {tr("This object"), tr("Whole graphic")},
            object.motion && object.motion->origin == ObjectMotion::Origin::group ? 1 : 0,
            [this, index](int choice) {
                editMotion(index, [&](ObjectMotion &m) {
                    m.origin = choice == 1 ? ObjectMotion::Origin::group
                                           : ObjectMotion::Origin::object;
                });
                commitEdit();
            }));

    const bool content = !m_workingTheme.slides.value(m_currentDesign).lowerThirdContent.isEmpty();
    if (object.kind == 0 && content) {
        auto *next = new QComboBox(parent);
        next->setObjectName(u"OnNextBox"_s);
        const std::optional<TextTransition> currentTransition = textTransitionOf(motion.change);
        int selected = -1;
        for (TextTransition transition : allTextTransitions()) {
            next->addItem(QCoreApplication::translate(
                                  "qiv::domain", textTransitionName(transition).toUtf8().constData()),
                          textTransitionKey(transition));
            if (currentTransition == transition)
                selected = next->count() - 1;
        }
        if (selected < 0) {
            next->addItem(tr("Custom"), QString());
            selected = next->count() - 1;
        }
        next->setCurrentIndex(selected);
        connect(next, &QComboBox::activated, this, [this, index, next](int item) {
            const QString key = next->itemData(item).toString();
            for (TextTransition transition : allTextTransitions()) {
                if (textTransitionKey(transition) == key) {
                    editMotion(index, [&](ObjectMotion &m) {
                        m.change = textTransitionMotion(transition);
                    });
                }
            }
            commitEdit();
            rebuildInspector();
        });
        layout->addLayout(captionedBox(tr("ON NEXT"), next));

        auto *lines = new QSpinBox(parent);
        lines->setObjectName(u"MaxLinesBox"_s);
        lines->setRange(0, 6);
        lines->setSpecialValueText(tr("Any"));
        lines->setToolTip(tr("Longer words shrink to fit this many lines before they spill over"));
        lines->setValue(object.textFit ? object.textFit->maxLines : 0);
        connect(lines, &QSpinBox::valueChanged, this, [this, index](int value) {
            CanvasObject *o = m_canvas->objectAt(index);
            if (!o)
                return;
            if (value > 0) {
                TextFit fit = o->textFit.value_or(TextFit{value, 0.72});
                fit.maxLines = value;
                o->textFit = fit;
            } else {
                o->textFit.reset();
            }
            commitEdit();
        });
        layout->addLayout(captionedBox(tr("MAX LINES"), lines));
    }
    QLabel *play = monoLabel(tr("Press Play to watch the whole lower third."), 9, 0, white(110));
    play->setWordWrap(true);
    layout->addWidget(play);
}

// --- Object list ---------------------------------------------------------------------------

void ThemeEditorDialog::rebuildObjectList()
{
    clearLayout(m_objectListLayout);
    const QList<CanvasObject> &objects = m_canvas->objects();
    if (objects.isEmpty()) {
        m_objectSelection.clear();
        m_objectListLayout->addWidget(monoLabel(tr("No objects yet"), 9, 0, white(90)));
        return;
    }
    QList<int> order;
    for (int i = 0; i < objects.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return objects.at(a).zIndex > objects.at(b).zIndex;
    });
    QStringList ids;
    for (const CanvasObject &object : objects)
        ids.append(object.id);
    m_objectSelection.retain(ids);

    const QString selectedStyle = u"background:%1;border-radius:4px;border:1px solid %2;"_s.arg(
            QColor(0xc8, 0x10, 0x2e, 90).name(QColor::HexArgb), accent.name());
    const QString currentStyle = u"background:%1;border-radius:4px;"_s.arg(
            QColor(0xc8, 0x10, 0x2e, 60).name(QColor::HexArgb));
    QWidget *parent = m_objectListLayout->parentWidget();
    for (int i : std::as_const(order)) {
        const CanvasObject &object = objects.at(i);
        auto *row = new QWidget(parent);
        row->setObjectName(u"ObjectRow"_s);
        row->setCursor(Qt::PointingHandCursor);
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(m_objectSelection.contains(object.id) ? selectedStyle
                           : i == m_canvas->selectedIndex()     ? currentStyle
                                                                : u"background:transparent;"_s);
        row->setProperty("qivObjectIndex", i);
        row->installEventFilter(this);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 4, 8, 4);
        rowLayout->setSpacing(8);
        rowLayout->addWidget(monoLabel(object.kind == 1   ? u"▢"_s
                                       : object.kind == 2 ? u"▣"_s
                                                          : u"Aa"_s,
                                       9, 0, white(120), row));
        QString name = object.label;
        if (name.isEmpty()) {
            name = object.kind == 0 ? object.text.left(20) : kindName(object.kind);
            if (name.isEmpty())
                name = kindName(0);
        }
        QLabel *nameLabel = monoLabel(name, 10, 0, white(object.visible ? 220 : 90), row);
        nameLabel->setTextFormat(Qt::PlainText);
        nameLabel->setToolTip(tr("Double-click to rename"));
        nameLabel->setProperty("qivRenameIndex", i);
        nameLabel->installEventFilter(this);
        rowLayout->addWidget(nameLabel, 1);
        const auto rowButton = [&](const QString &iconName, const QString &toolTip,
                                   const std::function<void(CanvasObject &)> &change,
                                   bool rebuild) {
            QToolButton *button = iconButton(iconName, toolTip, row);
            connect(button, &QToolButton::clicked, this, [this, i, change, rebuild] {
                CanvasObject *o = m_canvas->objectAt(i);
                if (!o)
                    return;
                change(*o);
                commitEdit();
                rebuildObjectList();
                if (rebuild)
                    rebuildInspector();
            });
            rowLayout->addWidget(button);
        };
        rowButton(u"chevron.up"_s, tr("Bring forward"),
                  [this](CanvasObject &o) { o.zIndex = m_canvas->maxZIndex() + 1; }, false);
        rowButton(u"chevron.down"_s, tr("Send backward"),
                  [this](CanvasObject &o) { o.zIndex = m_canvas->minZIndex() - 1; }, false);
        rowButton(object.visible ? u"eye"_s : u"eye.slash"_s,
                  object.visible ? tr("Hide") : tr("Show"),
                  [](CanvasObject &o) { o.visible = !o.visible; }, true);
        m_objectListLayout->addWidget(row);
    }
}

} // namespace qiv
