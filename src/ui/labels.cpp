/*
 * Builds the labels, rules and buttons the interface shares, each with its style sheet set at
 * creation. Labels go through styledLabel and buttons through pointingButton, so the plain text
 * format and the hand cursor are each set in one place. Apart from labels given a parent, the
 * widgets come back without one and belong to the caller until a layout or parent takes them. Two
 * text helpers prepare shortcuts and tooltips for display.
 */
#include "ui/labels.h"

#include "ui/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qiv {

namespace {

const QColor kRuleColour(42, 42, 42);
// The same red as #C8102E, which the menu style in menuopaque.cpp writes out for its selected
// entry.
const QColor kAccent(200, 16, 46);

QLabel *styledLabel(const QString &text, const QFont &font, const QString &style, bool wordWrap,
                    QWidget *parent = nullptr)
{
    auto *label = new QLabel(parent);
    // Keeps QLabel from guessing the format from the text: "<b>x</b>" shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(wordWrap);
    label->setStyleSheet(style);
    return label;
}

QPushButton *pointingButton(const QString &text, const QString &style)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

QLabel *plainLabel(const QString &text, const QFont &font, const QString &style)
{
    return styledLabel(text, font, style, false);
}

QLabel *uiLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap)
{
    // HexArgb carries the alpha into the style sheet: white at alpha 128 becomes #80ffffff.
    return styledLabel(
            text, uiFont(pixelSize),
            QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb)),
            wordWrap);
}

QLabel *monoLabel(const QString &text, int pixelSize, qreal letterSpacing, const QColor &colour,
                  QWidget *parent)
{
    return styledLabel(
            text, monoFont(pixelSize, letterSpacing),
            QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb)),
            false, parent);
}

QLabel *toolsDialogLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap)
{
    return styledLabel(text, uiFont(pixelSize),
                      QStringLiteral("color:%1;").arg(colour.name(QColor::HexArgb)), wordWrap);
}

void setStyleSheetWhenChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

QString shortcutLabel(const QString &keys)
{
    // Empty stays empty instead of becoming two invisible marks, so a caller can still test for
    // it.
    if (keys.isEmpty())
        return keys;
    // Left-to-right marks on both sides give the neutral "+" and punctuation a strong
    // neighbour on each side.
    const QChar mark(0x200E);
    return mark + keys + mark;
}

QString plainTextToolTip(const QString &text)
{
    // An empty text has to stay empty: wrapped in a paragraph, it would no longer count as no
    // tooltip.
    if (text.isEmpty())
        return text;
    // The paragraph tag makes Qt take the tooltip as rich text, the escaping turns "<" into "&lt;"
    // so that it shows literally, and pre-wrap keeps line breaks and runs of spaces that HTML
    // would collapse.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

QFrame *hairline(bool horizontal)
{
    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::NoFrame);
    // Only the thickness is fixed; the length is left to the layout.
    if (horizontal)
        rule->setFixedHeight(1);
    else
        rule->setFixedWidth(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(kRuleColour.name(QColor::HexRgb)));
    return rule;
}

QPushButton *outlineButton(const QString &text)
{
    return pointingButton(
            text,
            QStringLiteral("QPushButton{background:transparent;color:white;border:1px solid %1;"
                           "border-radius:6px;padding:5px 12px;}"
                           "QPushButton:disabled{color:rgba(255,255,255,0.3);}")
                    .arg(kRuleColour.name(QColor::HexRgb)));
}

QPushButton *filledButton(const QString &text, const QColor &background)
{
    // The disabled rule replaces the caller's background as well, so disabled buttons look alike
    // whatever their colour.
    return pointingButton(text,
                          QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                         "border-radius:6px;padding:5px 12px;}"
                                         "QPushButton:disabled{background:rgba(255,255,255,0.10);"
                                         "color:rgba(255,255,255,0.35);}")
                                  .arg(background.name(QColor::HexRgb)));
}

QPushButton *primaryButton(const QString &text)
{
    // The selector matches the object name set below, so a renamed button loses this look.
    QPushButton *button = pointingButton(
            text, QStringLiteral("QPushButton#Primary{background:%1;color:white;border:none;"
                                 "border-radius:6px;padding:6px 14px;}")
                          .arg(kAccent.name(QColor::HexRgb)));
    button->setObjectName(QStringLiteral("Primary"));
    return button;
}

} // namespace qiv
