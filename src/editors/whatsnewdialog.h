#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

namespace qiv {

// One release note: an icon, a title and a short text in a colour.
struct WhatsNewItem
{
    QString icon;
    QString title;
    QString text;
    QColor colour;
};

// The notes of a version; a version without its own list gets one generic item.
QList<WhatsNewItem> whatsNewItems(const QString &version);
// True when `version` is set and differs from the one last shown.
bool whatsNewPending(const QString &lastShown, const QString &version);

// The release notes of the running version.
class WhatsNewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WhatsNewDialog(QWidget *parent);
};

} // namespace qiv
