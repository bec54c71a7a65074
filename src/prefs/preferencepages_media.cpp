/*
 * Builds the section that lists folders searched for missing media, and exports the song usage log
 * as CSV. The stored list behind mediaSearchPaths() is the single source for the rows: adding or
 * removing a folder changes that list first and then rebuilds the rows from it. Relinking reads
 * the same list at the moment of the click. The export runs in a fixed order of reading the log,
 * asking for a file and writing it, and a cancelled file dialog ends it without a message.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "engine/revozoruvengine.h"
#include "import/songusagelog.h"
#include "importers/mediarelink.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

} // namespace

// Rebuilds all rows from the stored folders instead of patching single ones, so the display cannot
// drift from the list. The widget must already have its layout.
void refillSearchFolders(QWidget *list)
{
    QLayout *layout = list->layout();
    clearLayout(layout);
    for (const QString &path : mediaSearchPaths()) {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        auto *label = new QLabel(path);
        label->setObjectName(QStringLiteral("RelinkFolder"));
        label->setFont(monoFont(10));
        label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.8);"));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(label, 1);
        auto *remove = new QToolButton;
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(icon(QStringLiteral("minus.circle.fill"), QColor(255, 255, 255, 153), 12));
        remove->setToolTip(tr("Remove"));
        QPointer<QWidget> guard(list);
        // The path is captured by copy, since the loop's reference is gone by the time of the
        // click. With folders A, B and C, removing B updates the stored list at once, and the
        // refill then runs from the event loop and shows A and C. The guard covers the list being
        // destroyed in between.
        QObject::connect(remove, &QToolButton::clicked, list, [guard, path] {
            removeMediaSearchPath(path);
            // The clicked button belongs to a row the refill deletes.
            QTimer::singleShot(0, guard.data(), [guard] {
                if (guard)
                    refillSearchFolders(guard);
            });
        });
        h->addWidget(remove);
        layout->addWidget(row);
    }
}

// Returns the section without a parent; the caller has to add it to a layout or otherwise take
// ownership. A null engine leaves out the relink button only.
QWidget *buildMediaRelinkSection(RevozoruvEngine *engine)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("RelinkMedia"));
    auto *v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    v->addWidget(prefRowLabel(tr("Missing media search paths")));
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("RelinkFolders"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(4);
    v->addWidget(list);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *add = new QPushButton(tr("Add folder…"));
    add->setObjectName(QStringLiteral("RelinkAddFolder"));
    add->setCursor(Qt::PointingHandCursor);
    // The refill can run directly here because the Add button sits outside the list, so it is not
    // among the widgets being deleted. A cancelled dialog returns an empty path and changes
    // nothing.
    QObject::connect(add, &QPushButton::clicked, list, [add, list] {
        const QString folder = QFileDialog::getExistingDirectory(add->window(), tr("Add Search Folder"),
                                                                 QString(), QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return;
        addMediaSearchPath(folder);
        refillSearchFolders(list);
    });
    buttons->addWidget(add);
    auto *result = prefHint(QString());
    result->setObjectName(QStringLiteral("RelinkResult"));
    // Stays hidden until the first relink has a summary to show, so no blank line appears above
    // the hint.
    result->hide();
    if (engine) {
        auto *relink = new QPushButton(tr("Relink Missing Media"));
        relink->setObjectName(QStringLiteral("RelinkMissingMedia"));
        relink->setCursor(Qt::PointingHandCursor);
        // The page does not own the engine, which may be destroyed first; the guard then turns the
        // click into a no-op. Folders added since the page was built are included, because the
        // paths are read on each click.
        QPointer<RevozoruvEngine> guard(engine);
        QObject::connect(relink, &QPushButton::clicked, result, [guard, result] {
            if (!guard)
                return;
            result->setText(relinkSummary(relinkMissingMedia(*guard, mediaSearchPaths())));
            result->show();
        });
        buttons->addWidget(relink);
    }
    buttons->addStretch();
    v->addLayout(buttons);
    v->addWidget(result);
    v->addWidget(prefHint(tr("Folders scanned by filename to reconnect media that's gone missing. "
                             "Not needed if Manage Media Automatically is on.")));
    // Has to come after the list was given its layout, which the refill uses without checking.
    refillSearchFolders(list);
    return section;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed export
// leaves an existing file as it was. The result of write needs no check of its own, because commit
// fails after a write error. The error text is set on failure only, and the pointer may be null.
bool writeSongUsageCsv(const QString &path, const QString &csv, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(csv.toUtf8());
        if (file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

void exportSongUsageCsv(QWidget *button)
{
    QWidget *parent = button ? button->window() : nullptr;
    // The log is read before the file dialog opens, so the user is not asked for a name when there
    // is nothing to export.
    const QList<SongUse> uses = SongUsageLog::read(SongUsageLog::instance().path());
    if (uses.isEmpty()) {
        QMessageBox::information(parent, tr("Song usage"), tr("No song usage recorded yet."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(parent, tr("Export song usage (CSV)…"),
                                                      QStringLiteral("QIV song usage.csv"), tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    // Only failure is reported. Path and error go into one arg call, so a "%2" within the path is
    // not replaced by the error text.
    if (!writeSongUsageCsv(path, SongUsageLog::csvReport(uses), &error))
        QMessageBox::warning(parent, tr("Song usage"),
                             tr("Couldn't write %1: %2").arg(path, error));
}

} // namespace qiv
