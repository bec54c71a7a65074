#include "stream/panel/sectionwidgets.h"

#include "model/labelcase.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace qiv {

QLabel *sectionTextLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap)
{
    return uiLabel(text, pixelSize, colour, wordWrap);
}

QLabel *sectionMonoLabel(const QString &text, int pixelSize, const QColor &colour,
                         qreal letterSpacing)
{
    return monoLabel(text, pixelSize, letterSpacing, colour);
}

QLabel *sectionTitleLabel(const QString &text)
{
    QLabel *label = sectionMonoLabel(upperCaseLabel(text), 12, QColor(0x8a, 0x8a, 0x8f), 1.5);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

QPushButton *sectionButton(const QString &text, const QColor &colour)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setAutoDefault(false);
    button->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:4px;"
                           "padding:6px 10px;}QPushButton:checked{background:%2;}"
                           "QPushButton:disabled{color:rgba(255,255,255,0.35);}")
                    .arg(colour.isValid() ? colour.name(QColor::HexArgb)
                                          : QStringLiteral("#FF1A1A1A"),
                         QStringLiteral("#FFC8102E")));
    return button;
}

void styleSectionCombo(QComboBox *combo)
{
    combo->setFont(uiFont(12));
    combo->setCursor(Qt::PointingHandCursor);
    combo->setStyleSheet(
            QStringLiteral("QComboBox{background:%1;color:white;border:1px solid %2;"
                           "border-radius:4px;padding:6px 8px;}"
                           "QComboBox:disabled{color:rgba(255,255,255,0.35);}"
                           "QComboBox::drop-down{border:none;} QComboBox QAbstractItemView{"
                           "background:%1;color:white;selection-background-color:%3;}")
                    .arg(QStringLiteral("#FF1A1A1A"), QStringLiteral("#FF2A2A2A"),
                         QStringLiteral("#FFC8102E")));
}

QPushButton *sectionLinkButton(const QString &text, const QColor &colour)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setFont(uiFont(12));
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;"
                                         "text-align:left;}QPushButton:disabled{"
                                         "color:rgba(255,255,255,0.25);}")
                                  .arg(colour.name(QColor::HexArgb)));
    return button;
}

QivSwitch *sectionSwitch(const QString &text)
{
    auto *toggle = new QivSwitch(text);
    toggle->setFont(uiFont(12));
    toggle->setStyleSheet(QStringLiteral("QCheckBox{color:white;}"));
    return toggle;
}

void discardLayoutItems(QLayout *layout)
{
    clearLayout(layout);
}

QString delaySecondsText(int seconds)
{
    if (seconds <= 0)
        return QCoreApplication::translate("StreamReliabilitySection", "Off");
    return QCoreApplication::translate("StreamReliabilitySection", "%1 s").arg(seconds);
}

} // namespace qiv
