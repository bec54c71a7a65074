#include "detection/ui/detectionsettingsblocks.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QString argb(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

} // namespace

QLabel *sectionHeader(const QString &text)
{
    QLabel *label = uiLabel(upperCaseLabel(text), 11, white(153), false);
    QFont font = uiFont(11);
    font.setWeight(QFont::DemiBold);
    if (!isRightToLeftUiLanguage())
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    label->setFont(font);
    return label;
}

QWidget *settingsCard()
{
    auto *card = new QWidget;
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;")
                                .arg(detectioncolours::card.name()));
    return card;
}

QLabel *noteLabel(const QString &text)
{
    return uiLabel(text, 11, white(153), true);
}

QWidget *detectionNote(const QString &text, const QString &iconName, const QColor &colour,
                       bool tinted)
{
    auto *note = new QWidget;
    note->setObjectName(QStringLiteral("DetectionNote"));
    note->setAttribute(Qt::WA_StyledBackground);
    if (tinted) {
        QColor faint = colour;
        faint.setAlphaF(0.1);
        note->setStyleSheet(
                QStringLiteral("#DetectionNote{background:%1;border-radius:4px;}").arg(argb(faint)));
    } else {
        note->setStyleSheet(QStringLiteral("#DetectionNote{background:transparent;}"));
    }
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(6);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(iconName, colour, 12));
    glyph->setStyleSheet(QStringLiteral("background:transparent;"));
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addWidget(uiLabel(text, 11, tinted ? colour : white(191), true), 1);
    return note;
}

QPixmap radioDot(bool on)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(on ? detectioncolours::accent : white(153), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(detectioncolours::accent);
        painter.drawEllipse(QRectF(5, 5, 6, 6));
    }
    return pixmap;
}

void styleDetectionCombo(QComboBox *combo)
{
    combo->setCursor(Qt::PointingHandCursor);
    combo->setFont(uiFont(13));
    auto *view = new QListView(combo);
    view->setStyleSheet(
            QStringLiteral("QListView{background:%1;color:white;border:1px solid %2;outline:0;"
                           "padding:4px;}QListView::item{padding:6px 10px;border-radius:4px;"
                           "min-height:20px;}QListView::item:selected{background:%3;color:white;}"
                           "QListView::item:hover{background:rgba(255,255,255,0.06);}")
                    .arg(detectioncolours::card.name(), detectioncolours::rule.name(),
                         detectioncolours::accent.name()));
    combo->setView(view);
    combo->setStyleSheet(
            QStringLiteral("QComboBox{background:%1;border:1px solid %2;border-radius:4px;"
                           "padding:7px 12px;color:white;}QComboBox:hover{border:1px solid "
                           "rgba(200,16,46,0.6);}QComboBox::drop-down{border:none;width:26px;"
                           "subcontrol-origin:padding;subcontrol-position:center right;}"
                           "QComboBox QAbstractItemView{background:%3;color:white;border:1px solid "
                           "%2;selection-background-color:%4;selection-color:white;outline:none;}")
                    .arg(detectioncolours::footer.name(), detectioncolours::rule.name(),
                         detectioncolours::card.name(), detectioncolours::accent.name()));
}

namespace {

class RowHeight : public QObject
{
public:
    RowHeight(QPushButton *row, int minimumHeight)
        : QObject(row)
        , m_minimum(minimumHeight)
    {
        row->setMinimumHeight(minimumHeight);
        row->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            auto *row = static_cast<QWidget *>(watched);
            if (QLayout *layout = row->layout(); layout && layout->hasHeightForWidth()) {
                const int wanted = std::max(m_minimum, layout->heightForWidth(row->width()));
                if (wanted != row->minimumHeight())
                    row->setMinimumHeight(wanted);
            }
        }
        return false;
    }

private:
    int m_minimum;
};

} // namespace

void growWithText(QPushButton *row, int minimumHeight)
{
    new RowHeight(row, minimumHeight);
}

QLabel *tagLabel(const QString &text, const QColor &colour)
{
    auto *tag = new QLabel(text);
    tag->setTextFormat(Qt::PlainText);
    QFont font = uiFont(10);
    font.setWeight(QFont::DemiBold);
    if (!isRightToLeftUiLanguage())
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    tag->setFont(font);
    QColor border = colour;
    border.setAlphaF(colour.alphaF() * 0.6);
    tag->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:1px solid %2;"
                                      "border-radius:8px;padding:1px 6px;")
                               .arg(argb(colour), argb(border)));
    return tag;
}

QHBoxLayout *switchRow(const QString &title, const QString &description, const QString &key,
                       bool fallback, QivSwitch **made)
{
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(uiLabel(title, 13, Qt::white, false));
    texts->addWidget(noteLabel(description));
    row->addLayout(texts, 1);
    auto *toggle = new QivSwitch;
    toggle->setAccessibleName(title);
    if (!key.isEmpty()) {
        toggle->setChecked(QSettings().value(key, fallback).toBool());
        QObject::connect(toggle, &QivSwitch::toggled, toggle,
                         [key](bool on) { QSettings().setValue(key, on); });
    }
    row->addWidget(toggle, 0, Qt::AlignTop);
    if (made)
        *made = toggle;
    return row;
}

QPushButton *presetCard(const QString &objectName, const QString &title,
                        const QString &description, bool recommended, const QString &badgeText)
{
    auto *card = new QPushButton;
    card->setCheckable(true);
    card->setCursor(Qt::PointingHandCursor);
    card->setObjectName(objectName);
    card->setAccessibleName(title);
    card->setAccessibleDescription(description);
    card->setFocusPolicy(Qt::StrongFocus);
    card->setAutoDefault(false);
    card->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %2;"
                                       "border-radius:4px;text-align:left;}QPushButton:checked{"
                                       "background:%3;border:1.5px solid %4;}QPushButton:disabled{"
                                       "background:%1;}")
                                .arg(detectioncolours::footer.name(), detectioncolours::rule.name(),
                                     QColor(34, 34, 34).name(), detectioncolours::accent.name()));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(3);
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    auto *dot = new QLabel;
    dot->setObjectName(QStringLiteral("presetDot"));
    dot->setPixmap(radioDot(false));
    dot->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    top->addWidget(dot);
    QLabel *titleLabel = uiLabel(title, 13, Qt::white, false);
    titleLabel->setObjectName(QStringLiteral("presetTitle"));
    top->addWidget(titleLabel, 1);
    layout->addLayout(top);
    QLabel *descriptionLabel = uiLabel(description, 11, white(153), true);
    descriptionLabel->setStyleSheet(descriptionLabel->styleSheet() + QStringLiteral("border:none;"));
    layout->addWidget(descriptionLabel);
    if (recommended) {
        auto *badge = new QLabel(badgeText);
        badge->setObjectName(QStringLiteral("presetRecommended"));
        QFont font = uiFont(10);
        font.setWeight(QFont::DemiBold);
        badge->setFont(font);
        badge->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:none;")
                                     .arg(detectioncolours::green.name()));
        layout->addWidget(badge);
    }
    layout->addStretch();
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->setMinimumHeight(84);
    QObject::connect(card, &QPushButton::toggled, card,
                     [card](bool checked) { showPresetCardState(card, checked); });
    return card;
}

void showPresetCardState(QPushButton *card, bool checked)
{
    if (auto *dot = card->findChild<QLabel *>(QStringLiteral("presetDot")))
        dot->setPixmap(radioDot(checked));
    if (auto *title = card->findChild<QLabel *>(QStringLiteral("presetTitle"))) {
        QFont font = uiFont(13);
        font.setWeight(checked ? QFont::DemiBold : QFont::Normal);
        title->setFont(font);
    }
}

QWidget *tagNoteRow(const QString &objectName, const QString &text, const QString &tag)
{
    auto *row = new QWidget;
    row->setObjectName(objectName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(tagLabel(tag, detectioncolours::amber));
    layout->addWidget(uiLabel(text, 11, white(153), true), 1);
    return row;
}

QToolButton *disclosureButton(const QString &text)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setCheckable(true);
    button->setChecked(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setArrowType(Qt::RightArrow);
    QFont font = uiFont(12);
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral(
            "QToolButton{border:none;background:transparent;color:rgba(255,255,255,179);}"));
    return button;
}

void bindDisclosure(QToolButton *disclosure, QWidget *body)
{
    QObject::connect(disclosure, &QToolButton::toggled, body, [disclosure, body](bool open) {
        body->setVisible(open);
        disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
}

bool askConfirmation(QWidget *parent, const QString &question, const QString &explanation,
                     const QString &acceptLabel)
{
    QMessageBox box(QMessageBox::Question, question, question, QMessageBox::NoButton, parent);
    box.setInformativeText(explanation);
    QPushButton *accept = box.addButton(acceptLabel, QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("qiv::DetectionSettingsDialog", "Cancel"),
                  QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.exec();
    return box.clickedButton() == accept;
}

} // namespace qiv
