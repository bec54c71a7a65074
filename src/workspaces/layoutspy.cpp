/*
 * Builds one text record about a widget in memory and appends it to the log in a single write at
 * the end. The record starts with the widget's own size, then goes outward to its parent and
 * grandparent, then through the items of the parent's layout, and last through the parent's child
 * widgets. Between calls it keeps just the switch read from the environment.
 */
#include "workspaces/layoutspy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>

namespace qiv {

namespace {

QString n(qint64 value)
{
    return QString::number(value);
}

} // namespace

void logLayoutSpy(QWidget *widget)
{
    // Read once: setting the variable later in the run has no effect.
    static const bool enabled = qEnvironmentVariableIsSet("QIV_LAYOUT_SPY");
    // Tested before any path or file work, so calls in a run without the switch cost next to
    // nothing.
    if (!enabled || !widget)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QFile file(QDir(folder).filePath(QStringLiteral("layout-spy.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;

    QString record = QDateTime::currentDateTime().toString(Qt::ISODate);
    const int w = widget->width();
    const int h = widget->height();
    record += QStringLiteral("  board ") + n(w) + QStringLiteral("x") + n(h);
    // A height below 1 gives 0.000 instead of a division by zero; 1920 by 1080 gives 1.778.
    record += QStringLiteral("  ratio ") + QString::number(h < 1 ? 0.0 : double(w) / h, 'f', 3);

    QWidget *parent = widget->parentWidget();
    if (!parent) {
        // The -1 values mark what cannot be measured without a parent, so the record keeps the
        // same leading fields.
        record += QStringLiteral("  tile h -1 hint -1  panelW -1");
    } else {
        QWidget *grand = parent->parentWidget();
        record += QStringLiteral("  tile h ") + n(parent->height()) + QStringLiteral(" hint ")
                  + n(parent->sizeHint().height()) + QStringLiteral("  panelW ")
                  + n(grand ? grand->width() : -1);
        if (QLayout *layout = parent->layout()) {
            record += QStringLiteral("  [layout hintW ") + n(layout->totalSizeHint().width())
                      + QStringLiteral(" hintH ") + n(layout->totalSizeHint().height())
                      + QStringLiteral(" min ") + n(layout->totalMinimumSize().height())
                      + QStringLiteral(" items ") + n(layout->count()) + QStringLiteral("]");
            // Lists what the layout manages, spacers included. A nested layout is named but its
            // own items are not entered.
            for (int i = 0; i < layout->count(); ++i) {
                QLayoutItem *item = layout->itemAt(i);
                QString kind;
                if (QWidget *child = item->widget())
                    kind = QString::fromLatin1(child->metaObject()->className());
                else if (item->layout())
                    kind = QStringLiteral("sub-layout");
                else
                    kind = QStringLiteral("spacer");
                // The number after "exp" is the Qt orientation flags: 0 for none, 1 for
                // horizontal, 2 for vertical, 3 for both.
                record += QStringLiteral("  <") + kind + QStringLiteral(" W")
                          + n(item->sizeHint().width()) + QStringLiteral(" minW")
                          + n(item->minimumSize().width()) + QStringLiteral(" h")
                          + n(item->sizeHint().height()) + QStringLiteral(" min")
                          + n(item->minimumSize().height()) + QStringLiteral(" max")
                          + n(item->maximumSize().height()) + QStringLiteral(" exp")
                          + n(int(item->expandingDirections())) + QStringLiteral(">");
            }
        }
        // Goes over the direct child widgets, the measured widget among them, and so also finds
        // those the layout does not manage. Here the height is the one actually given, to be held
        // against the hints.
        for (QObject *object : parent->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child)
                continue;
            // isVisible() is also false while an ancestor is hidden, so the mark does not prove
            // that the child itself was hidden.
            record += QStringLiteral("  | ") + QString::fromLatin1(child->metaObject()->className())
                      + (child->isVisible() ? QString() : QStringLiteral("(hidden)"))
                      + QStringLiteral(" y") + n(child->y()) + QStringLiteral(" h")
                      + n(child->height()) + QStringLiteral(" hint") + n(child->sizeHint().height())
                      + QStringLiteral(" min") + n(child->minimumSizeHint().height());
            if (auto *label = qobject_cast<QLabel *>(child)) {
                const QPixmap pixmap = label->pixmap();
                record += QStringLiteral(" wrap") + n(label->wordWrap() ? 1 : 0)
                          + QStringLiteral(" pix") + n(pixmap.isNull() ? 0 : pixmap.height())
                          + QStringLiteral(" text'") + label->text().left(18) + QStringLiteral("'");
            }
        }
    }
    record += QStringLiteral("\n\n");
    // The temporary stream flushes when it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << record;
}

} // namespace qiv
