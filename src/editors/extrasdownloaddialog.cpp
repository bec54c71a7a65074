#include "editors/extrasdownloaddialog.h"

#include "bible/translationfile.h"
#include "cloud/extrasmanager.h"
#include "model/labelcase.h"
#include "ui/clearlayout.h"
#include "ui/labels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kAccent(200, 16, 46);
const QColor kDownloaded(34, 197, 94);
const QColor kFailed(245, 158, 11);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QFrame *separator(const QString &style, const QString &objectName = {})
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(style);
    if (!objectName.isEmpty())
        line->setObjectName(objectName);
    return line;
}

void setStatus(QLabel *label, const QString &text, const QColor &colour)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(colour.name(QColor::HexArgb)));
}

} // namespace

ExtrasDownloadDialog::ExtrasDownloadDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Extras Download Manager"));
    setMinimumSize(790, 520);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    header->addStretch();
    header->addWidget(toolsDialogLabel(tr("Extras Download Manager"), 14, kWhite, false));
    header->addStretch();
    auto *close = new QToolButton;
    close->setText(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("extrasClose"));
    close->setStyleSheet(QStringLiteral(
            "border:none;background:transparent;color:rgba(255,255,255,0.5);font-size:16px;"));
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    header->addWidget(close);
    root->addLayout(header);

    auto *summary = new QWidget;
    summary->setObjectName(QStringLiteral("RightPanel"));
    auto *summaryRow = new QHBoxLayout(summary);
    summaryRow->setContentsMargins(12, 8, 12, 8);
    summaryRow->setSpacing(16);
    const auto counter = [&](const QString &caption, const char *objectName) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        QLabel *value = toolsDialogLabel(QStringLiteral("0"), 15, kWhite, false);
        value->setObjectName(QString::fromLatin1(objectName));
        column->addWidget(value);
        column->addWidget(monoLabel(upperCaseLabel(caption), 8, 1, white(110)));
        summaryRow->addLayout(column);
        return value;
    };
    m_allValue = counter(tr("All Packages"), "extrasAllPackages");
    m_downloadedValue = counter(tr("Downloaded"), "extrasDownloaded");
    m_sizeValue = counter(tr("Size"), "extrasSize");
    summaryRow->addStretch();
    QPushButton *downloadAllButton = primaryButton(tr("Download All"));
    summaryRow->addWidget(downloadAllButton);
    root->addWidget(summary);

    root->addWidget(separator(QStringLiteral("background:#2a2a2a;")));

    auto *columns = new QWidget;
    columns->setStyleSheet(QStringLiteral("background:rgba(26,26,26,0.4);"));
    auto *columnRow = new QHBoxLayout(columns);
    columnRow->setContentsMargins(16, 6, 16, 6);
    columnRow->setSpacing(8);
    const auto column = [&](const QString &text, int width) {
        QLabel *label = monoLabel(text, 9, 1, white(102));
        if (width > 0)
            label->setFixedWidth(width);
        columnRow->addWidget(label, width > 0 ? 0 : 1);
    };
    column(tr("PACKAGE"), 0);
    column(tr("SIZE"), 80);
    column(tr("STATUS"), 130);
    column(QString(), 80);
    root->addWidget(columns);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("RightPanel"));
    m_list = new QVBoxLayout(listWidget);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    scroll->setWidget(listWidget);
    root->addWidget(scroll, 1);

    m_manager = new ExtrasManager(this);
    // A Bible from the server is installed only where the Bible reader takes it.
    m_manager->setFileCheck([](const QString &category, const QString &path) {
        return category.compare(QLatin1String("Bible"), Qt::CaseInsensitive) == 0
                       ? translationFileRefusal(path)
                       : QString();
    });
    rebuildList();
    connect(m_manager, &ExtrasManager::stateChanged, this, &ExtrasDownloadDialog::rebuildList);
    connect(m_manager, &ExtrasManager::progress, this, &ExtrasDownloadDialog::onProgress);
    connect(m_manager, &ExtrasManager::finished, this, &ExtrasDownloadDialog::onFinished);
    connect(downloadAllButton, &QPushButton::clicked, this, &ExtrasDownloadDialog::downloadAll);
    m_manager->refreshManifest();
}

void ExtrasDownloadDialog::rebuildList()
{
    clearLayout(m_list);
    m_rows.clear();
    int installedCount = 0;
    qint64 installedBytes = 0;
    for (const QString &category : m_manager->categories()) {
        const QString heading
                = category.compare(QLatin1String("Bible"), Qt::CaseInsensitive) == 0 ? tr("Bibles")
                  : category == QLatin1String("Detection Models") ? tr("Detection Models")
                                                                  : category;
        QLabel *label = monoLabel(upperCaseLabel(heading), 10, 1.5, kAccent);
        label->setObjectName(QStringLiteral("extrasHeading"));
        label->setContentsMargins(16, 12, 16, 4);
        m_list->addWidget(label);
        for (const ExtrasPackage &package : m_manager->packages()) {
            if (package.category != category)
                continue;
            const bool installed = m_manager->isInstalled(package);
            if (installed) {
                ++installedCount;
                installedBytes += package.sizeBytes;
            }
            m_list->addWidget(buildRow(package, installed));
            m_list->addWidget(separator(QStringLiteral("background:rgba(42,42,42,0.5);")));
        }
    }
    m_list->addStretch();

    m_allValue->setText(QString::number(m_manager->packages().size()));
    m_downloadedValue->setText(QString::number(installedCount));
    ExtrasPackage total;
    total.sizeBytes = installedBytes;
    m_sizeValue->setText(total.sizeText());
}

QWidget *ExtrasDownloadDialog::buildRow(const ExtrasPackage &package, bool installed)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("extrasRow:") + package.id);
    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(16, 8, 16, 8);
    rowLayout->setSpacing(4);

    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(toolsDialogLabel(package.name, 13, kWhite, false));
    texts->addWidget(monoLabel(package.summary, 9, 0, white(102)));
    line->addLayout(texts, 1);
    QLabel *size = monoLabel(package.sizeText(), 11, 0, white(153));
    size->setFixedWidth(80);
    line->addWidget(size);
    QLabel *status = toolsDialogLabel(QString(), 11, white(153), false);
    status->setObjectName(QStringLiteral("extrasStatus"));
    status->setFixedWidth(130);
    line->addWidget(status);
    const bool installing = m_manager->isInstalling(package.id);
    auto *button = new QPushButton(installing  ? tr("Cancel")
                                   : installed ? tr("Delete")
                                               : tr("Download"));
    button->setObjectName(QStringLiteral("extrasAction"));
    button->setFixedWidth(96);
    button->setCursor(Qt::PointingHandCursor);
    line->addWidget(button);
    rowLayout->addLayout(line);

    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("extrasProgress"));
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    bar->setVisible(installing);
    rowLayout->addWidget(bar);

    if (installing) {
        setStatus(status, tr("Downloading…"), white(153));
    } else if (installed) {
        setStatus(status, tr("Downloaded"), kDownloaded);
    } else if (m_failures.contains(package.id)) {
        setStatus(status, tr("Failed"), kFailed);
        status->setToolTip(plainTextToolTip(m_failures.value(package.id)));
    } else {
        setStatus(status, tr("Not downloaded"), white(102));
    }

    const QString id = package.id;
    connect(button, &QPushButton::clicked, this, [this, id] { onRowClicked(id); });
    m_rows.insert(id, {status, button, bar});
    return row;
}

void ExtrasDownloadDialog::onRowClicked(const QString &packageId)
{
    const std::optional<ExtrasPackage> package = m_manager->package(packageId);
    if (!package)
        return;
    if (m_manager->isInstalling(packageId)) {
        m_manager->cancel(packageId);
        return;
    }
    if (m_manager->isInstalled(*package)) {
        m_manager->remove(packageId);
        return;
    }
    m_failures.remove(packageId);
    const Row row = m_rows.value(packageId);
    m_manager->install(packageId);
    if (!m_manager->isInstalling(packageId))
        return;
    if (row.button)
        row.button->setText(tr("Cancel"));
    if (row.status)
        setStatus(row.status, tr("Downloading…"), white(153));
    if (row.bar) {
        row.bar->setValue(0);
        row.bar->show();
    }
}

void ExtrasDownloadDialog::onProgress(const QString &packageId, double fraction)
{
    const Row row = m_rows.value(packageId);
    if (row.bar)
        row.bar->setValue(int(fraction * 100));
    if (row.status)
        row.status->setText(QLocale().toString(int(fraction * 100)) + QStringLiteral(" %"));
}

void ExtrasDownloadDialog::onFinished(const QString &packageId, bool ok, const QString &error)
{
    const Row row = m_rows.value(packageId);
    if (row.bar)
        row.bar->hide();
    // Without an error the download was cancelled.
    if (ok || error.isEmpty()) {
        m_failures.remove(packageId);
        return;
    }
    m_failures.insert(packageId, error);
    if (row.status) {
        setStatus(row.status, tr("Failed"), kFailed);
        row.status->setToolTip(plainTextToolTip(error));
    }
}

void ExtrasDownloadDialog::downloadAll()
{
    const QList<ExtrasPackage> packages = m_manager->packages();
    for (const ExtrasPackage &package : packages) {
        if (!m_manager->isInstalled(package))
            m_manager->install(package.id);
    }
}

} // namespace qiv
