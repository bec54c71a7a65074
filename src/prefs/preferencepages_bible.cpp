#include "model/labelcase.h"
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "bible/biblecache.h"
#include "bible/bibleservice.h"
#include "editors/extrasdownloaddialog.h"
#include "remote/bibleversions.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

constexpr int kChipRowWidth = 560;

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

void runDownloadDialog(QWidget *parent)
{
    auto *download = new ExtrasDownloadDialog(parent);
    download->setAttribute(Qt::WA_DeleteOnClose);
    download->exec();
}

void chipClicked(const QPointer<PreferencesDialog> &dialog, const QString &id, bool installed)
{
    if (!dialog)
        return;
    if (installed) {
        if (dialog->selectTranslationHook())
            dialog->selectTranslationHook()(id);
        else if (BibleService *bible = dialog->bible())
            bible->setTranslation(id);
    } else {
        runDownloadDialog(dialog);
        if (dialog && dialog->translationsChangedHook())
            dialog->translationsChangedHook()();
    }
    if (!dialog)
        return;
    // The clicked chip belongs to the grid the refresh rebuilds.
    QTimer::singleShot(0, dialog.data(), [dialog] {
        if (dialog && dialog->refreshBibleGrid())
            dialog->refreshBibleGrid()();
    });
}

QToolButton *makeChip(PreferencesDialog *dialog, const BuiltInBibleVersion &version, bool installed, bool active)
{
    auto *chip = new QToolButton;
    chip->setObjectName(QStringLiteral("BibleChip_") + version.id);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setText(version.id.toUpper());
    chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    chip->setLayoutDirection(Qt::RightToLeft);
    chip->setFont(monoFont(10, 1.5));
    chip->setIcon(installed ? icon(QStringLiteral("checkmark.circle.fill"), QColor(255, 255, 255, 217), 11)
                            : icon(QStringLiteral("arrow.down.circle"), QColor(255, 255, 255, 128), 11));
    chip->setCheckable(true);
    chip->setChecked(active);
    chip->setProperty("installed", installed);
    chip->setToolTip(installed ? version.name : version.name + QStringLiteral(" — ") + tr("click to import"));
    chip->setStyleSheet(QStringLiteral("QToolButton{color:white;background:%1;border:none;border-radius:4px;"
                                       "padding:5px 10px;}QToolButton:checked{background:%2;}")
                            .arg(installed ? QStringLiteral("#1a1a1a") : QStringLiteral("rgba(0,0,0,0.25)"),
                                 QStringLiteral("#C8102E")));
    QPointer<PreferencesDialog> guard(dialog);
    const QString id = version.id;
    QObject::connect(chip, &QToolButton::clicked, chip, [guard, id, installed] {
        // A chip's checked state follows the active translation, never the click.
        chipClicked(guard, id, installed);
    });
    return chip;
}

void refillGrid(PreferencesDialog *dialog, QVBoxLayout *grid, QLabel *activeCode)
{
    BibleService *bible = dialog->bible();
    if (activeCode)
        activeCode->setText(bible ? bible->currentTranslation.toUpper() : QString());
    while (QLayoutItem *item = grid->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    QSet<QString> installed;
    if (bible) {
        for (const TranslationInfo &entry : bible->catalogue) {
            if (!entry.online)
                installed.insert(entry.id.toLower());
        }
    }
    const QString active = bible ? bible->currentTranslation.toLower() : QString();

    for (const BuiltInBibleLanguage &language : builtInBibleVersions()) {
        auto *group = new QWidget;
        auto *v = new QVBoxLayout(group);
        v->setContentsMargins(0, 2, 0, 2);
        v->setSpacing(4);
        auto *name = new QLabel(upperCaseLabel(language.name));
        name->setFont(monoFont(9, 1.5));
        name->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);"));
        v->addWidget(name);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(6);
        v->addLayout(rows);
        QHBoxLayout *row = nullptr;
        int x = 0;
        for (const BuiltInBibleVersion &version : language.versions) {
            const bool isInstalled = installed.contains(version.id.toLower());
            QToolButton *chip = makeChip(dialog, version, isInstalled, version.id.toLower() == active);
            const int w = chip->sizeHint().width();
            if (row && x > 0 && x + 6 + w > kChipRowWidth) {
                row->addStretch();
                row = nullptr;
                x = 0;
            }
            if (!row) {
                row = new QHBoxLayout;
                row->setSpacing(6);
                rows->addLayout(row);
            }
            row->addWidget(chip);
            x += w + (x > 0 ? 6 : 0);
        }
        if (row)
            row->addStretch();
        grid->addWidget(group);
    }
}

} // namespace

void buildBible(QVBoxLayout *layout, PreferencesDialog *dialog)
{
    layout->addWidget(prefSectionTitle(tr("Bible")));
    auto *activeRow = new QHBoxLayout;
    activeRow->setSpacing(8);
    auto *activeLabel = new QLabel(tr("Active translation:"));
    activeLabel->setFont(uiFont(12));
    activeLabel->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.7);"));
    activeRow->addWidget(activeLabel);
    auto *activeCode = new QLabel;
    activeCode->setObjectName(QStringLiteral("BibleActiveCode"));
    activeCode->setFont(monoFont(11, 1.5));
    activeCode->setStyleSheet(QStringLiteral("color:%1;").arg(QStringLiteral("#C8102E")));
    activeRow->addWidget(activeCode);
    activeRow->addStretch();
    layout->addLayout(activeRow);
    auto *available = new QLabel(tr("Available translations:"));
    available->setFont(uiFont(11));
    available->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.55);"));
    layout->addWidget(available);
    auto *gridWidget = new QWidget;
    gridWidget->setObjectName(QStringLiteral("BibleTranslationGrid"));
    auto *grid = new QVBoxLayout(gridWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    layout->addWidget(gridWidget);

    QPointer<QLabel> codeGuard(activeCode);
    QPointer<QWidget> gridGuard(gridWidget);
    dialog->refreshBibleGrid() = [dialog, grid, codeGuard, gridGuard] {
        if (gridGuard)
            refillGrid(dialog, grid, codeGuard);
    };
    dialog->refreshBibleGrid()();

    layout->addWidget(prefDivider());
    layout->addWidget(prefRowLabel(tr("Online (licensed) translations")));
    layout->addWidget(prefNote(
        tr("Custom translation files cannot be sideloaded. Redistributing most translations is a licensing "
           "matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.")));
    auto *downloadRow = new QHBoxLayout;
    auto *download = new QPushButton(tr("Download translations…"));
    download->setObjectName(QStringLiteral("Primary"));
    QPointer<PreferencesDialog> guard(dialog);
    QObject::connect(download, &QPushButton::clicked, download, [download, guard] {
        runDownloadDialog(download->window());
        if (!guard)
            return;
        if (guard->translationsChangedHook())
            guard->translationsChangedHook()();
        if (guard->refreshBibleGrid())
            guard->refreshBibleGrid()();
    });
    downloadRow->addWidget(download);
    downloadRow->addStretch();
    layout->addLayout(downloadRow);

    layout->addWidget(prefDivider());
    layout->addWidget(prefRowLabel(tr("Downloaded chapters")));
    QLabel *cacheLine = prefNote(QString());
    cacheLine->setObjectName(QStringLiteral("BibleCacheLine"));
    layout->addWidget(cacheLine);
    auto *deleteRow = new QHBoxLayout;
    auto *remove = new QPushButton(tr("Delete downloaded chapters…"));
    remove->setObjectName(QStringLiteral("deleteDownloadedChapters"));
    deleteRow->addWidget(remove);
    deleteRow->addStretch();
    layout->addLayout(deleteRow);

    const auto updateLine = [cacheLine, remove] {
        const BibleCacheUsage usage = bibleCacheUsage();
        cacheLine->setText(usage.files > 0
                               ? QCoreApplication::translate(
                                       "qiv::PreferencesDialog",
                                       "%n chapter(s) from online Bibles are saved on this computer (%1).",
                                       nullptr, int(usage.files))
                                     .arg(sizeText(usage.bytes))
                               : tr("No chapters from online Bibles are saved on this computer."));
        remove->setEnabled(usage.files > 0);
    };
    QObject::connect(remove, &QPushButton::clicked, remove, [remove, guard, updateLine] {
        const BibleCacheUsage usage = bibleCacheUsage();
        QMessageBox box(QMessageBox::Warning, tr("Delete downloaded chapters?"),
                        QCoreApplication::translate(
                                "qiv::PreferencesDialog",
                                "This deletes the %n chapter(s) (%1) saved from online Bibles such "
                                "as NIV or ESV. Bibles that came with QIV or that you downloaded "
                                "stay. A deleted chapter downloads again the next time you open it.",
                                nullptr, int(usage.files))
                            .arg(sizeText(usage.bytes)),
                        QMessageBox::NoButton, remove->window());
        QPushButton *confirm = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(confirm);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() != confirm)
            return;
        if (guard && guard->bible()) {
            guard->bible()->clearOnlineCache();
        } else {
            BibleService temporary;
            temporary.clearOnlineCache();
        }
        updateLine();
    });
    updateLine();
}

} // namespace qiv
