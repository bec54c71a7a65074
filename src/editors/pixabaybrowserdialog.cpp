/*
 * Searches a stock media service, shows the hits as a grid of clickable tiles, and downloads a
 * clicked one into the application's data folder. A category chip or the search field starts
 * runSearch; the client answers later by signal, and showResults replaces the grid. A click on a
 * tile goes to downloadAsset, and only when the client reports the file as downloaded is it added
 * to the engine's media model. Progress, results and errors share one status label, so the latest
 * message replaces the one before.
 */
#include "editors/pixabaybrowserdialog.h"

#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "model/labelcase.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);
// Three tiles and two gaps of 8 take 664 of the 696 pixels between the side margins, which leaves
// 32 for the grid's own margins and a scroll bar.
const QSize kTileSize(216, 122);
// Four pixels smaller than the tile in both directions, which leaves 2 on each side for the
// border.
const QSize kPictureSize(212, 118);
constexpr int kPerPage = 20;

QString noKeyText()
{
    return PixabayBrowserDialog::tr("Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY "
                                    "env var) — get a free key at %2.")
        .arg(QStringLiteral("\"stock/pixabayKey\""), QStringLiteral("https://pixabay.com/api/docs/"));
}

} // namespace

// Only works out the path; downloadAsset creates the folder when it is first needed.
QString PixabayBrowserDialog::downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/QIV/stock");
}

QString PixabayBrowserDialog::downloadFileName(const QString &url)
{
    // The path is cut while still encoded, so an encoded slash can't act as a separator:
    // "/get/a%2Fb.jpg" gives "a%2Fb.jpg", then "a/b.jpg" once decoded, and the loop below makes it
    // "a_b.jpg". Taking only the path also leaves out any query.
    const QString encodedPath = QUrl(url).path(QUrl::FullyEncoded);
    QString name = QUrl::fromPercentEncoding(
            encodedPath.mid(encodedPath.lastIndexOf(u'/') + 1).toUtf8());
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    }
    // A URL whose path ends in a slash has an empty last segment and lands here. The fixed seed 0
    // keeps the hash from depending on the per-process seed, so a URL isn't given a new name at
    // each start.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("pixabay-%1").arg(qHash(url, 0), 0, 16);
    return name;
}

// The client is a child of the dialog and exists before the body runs, which asks it for the key
// and the categories. The engine is only borrowed and must outlive the dialog.
PixabayBrowserDialog::PixabayBrowserDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_client(new StockMediaClient(this))
{
    setWindowTitle(tr("Stock Media"));
    setFixedSize(720, 540);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 8);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("photo.stack"), kAccent, 15));
    headerRow->addWidget(glyph);
    headerRow->addWidget(monoLabel(tr("STOCK MEDIA · PIXABAY"), 13, 2, Qt::white));
    headerRow->addWidget(makeHelpButton(QStringLiteral("tools"), 16), 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(0);
    m_kind = new QButtonGroup(this);
    m_kind->setExclusive(true);
    const QString kinds[] = {tr("Images"), tr("Videos")};
    for (int id = 0; id < 2; ++id) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(kinds[id]);
        button->setCheckable(true);
        button->setChecked(id == 0);
        // The ids carry meaning: runSearch takes 1 as videos and anything else as pictures.
        // Switching the kind starts no search by itself; it applies to the next one.
        m_kind->addButton(button, id);
        pillRow->addWidget(button);
    }
    headerRow->addWidget(pill);
    column->addWidget(header);

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 0, 12, 8);
    searchRow->setSpacing(6);
    for (const StockCategory &category : StockMediaClient::categories()) {
        auto *chip = new QToolButton;
        chip->setObjectName(QStringLiteral("SegBtn"));
        chip->setText(upperCaseLabel(StockMediaClient::categoryLabel(category)));
        chip->setCursor(Qt::PointingHandCursor);
        // The search words are copied into the handler, because the loop's reference is gone by
        // the time of a click. They are separate from the label on the chip.
        connect(chip, &QToolButton::clicked, this,
                [this, words = category.second] { runSearch(words); });
        searchRow->addWidget(chip);
    }
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("StockSearch"));
    m_search->setPlaceholderText(tr("Search"));
    connect(m_search, &QLineEdit::returnPressed, this, [this] { runSearch(m_search->text()); });
    searchRow->addWidget(m_search, 1);
    column->addLayout(searchRow);

    auto *results = new QVBoxLayout;
    results->setContentsMargins(12, 0, 12, 12);
    m_status = uiLabel(m_client->apiKey().isEmpty() ? noKeyText() : tr("Search or pick a category."),
                       12, QColor(255, 255, 255, 102), true);
    m_status->setObjectName(QStringLiteral("StockStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    results->addWidget(m_status);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *grid = new QWidget;
    m_grid = new QGridLayout(grid);
    m_grid->setSpacing(8);
    scroll->setWidget(grid);
    results->addWidget(scroll, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    results->addLayout(bottom);
    column->addLayout(results, 1);

    connect(m_client, &StockMediaClient::failed, this,
            [this](const QString &message) { m_status->setText(tr("Pixabay: %1").arg(message)); });
    // The library learns of the file here and not at the click, so a failed download adds nothing.
    connect(m_client, &StockMediaClient::downloaded, this, [this](const QString &path) {
        m_engine->mediaModel().addFiles({path});
        m_status->setText(tr("Added to media library: %1").arg(QFileInfo(path).fileName()));
    });
    connect(m_client, &StockMediaClient::results, this, &PixabayBrowserDialog::showResults);
}

// Without a key it returns silently, which leaves the constructor's hint about the key on show. A
// query of spaces alone is ignored too.
void PixabayBrowserDialog::runSearch(const QString &query)
{
    if (m_client->apiKey().isEmpty() || query.trimmed().isEmpty())
        return;
    // Set before the call, so that an answer replaces this text and not the other way round. The
    // old tiles stay clickable until new results arrive.
    m_status->setText(tr("Searching…"));
    m_client->search(query, m_kind->checkedId() == 1 ? StockKind::video : StockKind::picture,
                     kPerPage, QString(), QString());
}

void PixabayBrowserDialog::showResults(const QList<StockAsset> &hits)
{
    // Each result list replaces the last one; without this the new tiles would be laid over the
    // old ones in the same cells.
    clearLayout(m_grid);
    m_status->setText(hits.isEmpty() ? tr("No results.")
                                     : tr("%n results — click to add to the media library.",
                                          nullptr, int(hits.size())));
    for (int index = 0; index < hits.size(); ++index) {
        const StockAsset &hit = hits[index];
        auto *tile = new QToolButton;
        tile->setObjectName(QStringLiteral("StockTile"));
        tile->setFixedSize(kTileSize);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setIconSize(kPictureSize);
        tile->setToolTip(plainTextToolTip(hit.tags));
        tile->setStyleSheet(QStringLiteral("QToolButton{background:#0D0D0D;border:1px solid %1;"
                                           "border-radius:4px;}")
                                    .arg(QStringLiteral("#2a2a2a")));
        // Fills rows of three from the left: index 7 goes to row 2, column 1, both counted from 0.
        m_grid->addWidget(tile, index / 3, index % 3);
        // The callback holds the tile as a bare pointer, so it must not run once clearLayout has
        // removed the tile. Scaling by expanding covers the whole icon area: a 640 by 360 preview
        // becomes 212 by 119, not a smaller picture with empty edges.
        m_client->fetchThumbnail(hit.previewUrl, tile, [tile](const QPixmap &picture) {
            tile->setIcon(QIcon(picture.scaled(kPictureSize, Qt::KeepAspectRatioByExpanding,
                                               Qt::SmoothTransformation)));
        });
        // The hit is captured by value, as the list it refers to need not last until the click.
        connect(tile, &QToolButton::clicked, this, [this, hit] { downloadAsset(hit); });
    }
}

void PixabayBrowserDialog::downloadAsset(const StockAsset &hit)
{
    const QString folder = downloadFolder();
    // mkpath also succeeds when the folder is already there, so this stops only when it can't be
    // made.
    if (!QDir().mkpath(folder)) {
        m_status->setText(tr("Pixabay: %1").arg(tr("Can't create %1").arg(folder)));
        return;
    }
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(downloadFileName(hit.downloadUrl)));
    // The name is a single segment; the check keeps any later change from leaving the folder.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath())) {
        m_status->setText(tr("Pixabay: %1").arg(tr("Can't write %1").arg(path)));
        return;
    }
    // The outcome arrives through the client's downloaded or failed signal, which then replaces
    // this text.
    m_status->setText(tr("Downloading…"));
    m_client->download(hit.downloadUrl, path);
}

} // namespace qiv
