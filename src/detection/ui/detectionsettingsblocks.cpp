#include "detection/ui/detectionsettingsblocks.h"

#include "shell/fonts.h"
#include "shell/icons.h"
#include "shell/labels.h"
#include "shell/qivswitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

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
    QLabel *label = uiLabel(text.toUpper(), 11, white(153), false);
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
    toggle->setChecked(QSettings().value(key, fallback).toBool());
    QObject::connect(toggle, &QivSwitch::toggled, toggle,
                     [key](bool on) { QSettings().setValue(key, on); });
    row->addWidget(toggle, 0, Qt::AlignTop);
    if (made)
        *made = toggle;
    return row;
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
