#pragma once

// The phone approval cards as the operator sees them. Header only: the support library
// itself does not link Qt Widgets.

#include <QLabel>
#include <QLayout>
#include <QString>
#include <QWidget>

namespace qiv::test {

// Where the phone's card is among the approval cards a banner shows, top to bottom; -1 when
// it has none. The card names the phone by its address, alone or after its name.
inline int cardPosition(const QWidget &banner, const QString &id)
{
    int shown = 0;
    for (int i = 0; banner.layout() && i < banner.layout()->count(); ++i) {
        const QWidget *card = banner.layout()->itemAt(i)->widget();
        if (!card || card->isHidden() || card->objectName() != QLatin1String("RemoteApprovalCard"))
            continue;
        const auto *question = card->findChild<QLabel *>(QStringLiteral("RemoteApprovalQuestion"));
        const QString text = question ? question->text() : QString();
        if (text.contains(QStringLiteral("(%1)").arg(id)) || text.contains(QStringLiteral("‘%1’").arg(id)))
            return shown;
        ++shown;
    }
    return -1;
}

} // namespace qiv::test
