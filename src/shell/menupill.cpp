#include "shell/menupill.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace qiv {

void setupMenuPill(QToolButton *button, const QString &iconName, const QString &text)
{
    button->setText(QString());
    button->setStyleSheet(QStringLiteral("QToolButton#MenuPill{padding:0;}"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    auto *iconLabel = new QLabel(button);
    iconLabel->setObjectName(QStringLiteral("MenuPillIcon"));
    QLabel *textLabel = monoLabel(text, 10, 1, QColor(255, 255, 255, 217), button);
    textLabel->setObjectName(QStringLiteral("MenuPillText"));
    auto *chevron = new QLabel(button);
    chevron->setPixmap(iconPixmap(QStringLiteral("chevron.down"), QColor(255, 255, 255, 128), 9));
    for (QLabel *label : {iconLabel, textLabel, chevron}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label);
    }
    setMenuPill(button, iconName, text);
}

void setMenuPill(QToolButton *button, const QString &iconName, const QString &text)
{
    if (auto *iconLabel = button->findChild<QLabel *>(QStringLiteral("MenuPillIcon")))
        iconLabel->setPixmap(iconPixmap(iconName, QColor(255, 255, 255, 217), 11));
    if (auto *textLabel = button->findChild<QLabel *>(QStringLiteral("MenuPillText"))) {
        textLabel->setText(text);
        if (textLabel->isHidden())
            button->setToolTip(text);
    }
    if (QLayout *row = button->layout()) {
        row->invalidate();
        row->activate();
        button->setFixedWidth(row->sizeHint().width());
    }
}

void setMenuPillCompact(QToolButton *button, bool compact)
{
    auto *textLabel = button->findChild<QLabel *>(QStringLiteral("MenuPillText"));
    if (!textLabel || textLabel->isHidden() == compact)
        return;
    textLabel->setHidden(compact);
    button->setToolTip(compact ? textLabel->text() : QString());
    if (QLayout *row = button->layout()) {
        row->invalidate();
        row->activate();
        button->setFixedWidth(row->sizeHint().width());
    }
}

} // namespace qiv
