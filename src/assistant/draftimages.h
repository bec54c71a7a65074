#pragma once

// Stock pictures for drafts: the searches a draft asks for, their candidates
// from the stock library, the small previews of the review screen and the
// full-size pictures saved when a draft is inserted.

#include "assistant/draft.h"
#include "model/clock.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;

namespace qiv::askqiv {

struct RgbF;

// One search to run.
struct ImageQuery
{
    QString query;
    Art art = Art::Photo;
    QString colour; // a stock colour word, or empty
    bool operator==(const ImageQuery &) const = default;
};

// One picture offered to the operator.
struct ImageCandidate
{
    QString id; // "pixabay-" and the stock id
    QString previewUrl;
    QString fullUrl;
    int width = 0;
    int height = 0;
    QString credit;
    bool operator==(const ImageCandidate &) const = default;
};

using ImageCandidates = QHash<QString, QList<ImageCandidate>>;

// Completions are called at most once, on the GUI thread; an empty list fails.
class ImageSearching
{
public:
    virtual ~ImageSearching() = default;
    virtual void search(const ImageQuery &query, int count,
                        std::function<void(QList<ImageCandidate>)> done) = 0;
};

// An empty path in a completion means failure.
class ImageFetching
{
public:
    virtual ~ImageFetching() = default;
    virtual void fetchPreview(const ImageCandidate &candidate, std::function<void(QString)> done) = 0;
    virtual void save(const ImageCandidate &candidate, const QString &folder,
                      std::function<void(QString)> done) = 0;
};

namespace images {

// The distinct searches of a draft: slide queries in order, the background's last.
QList<ImageQuery> queries(const Draft &draft);
QStringList queryTexts(const Draft &draft);
// The stock library's colour word for a colour, or empty (greys, near-black, near-white).
QString colourWord(RgbF colour);
// Runs every search at once; done gets all results together, exactly once.
void candidates(const Draft &draft, ImageSearching *searching, int count,
                std::function<void(ImageCandidates)> done);

// Letters, digits, "-" and "_" of a stock id; anything else becomes "_".
QString safeFileStem(const QString &text);
// The URL path's suffix when it is 1 to 5 letters or digits, else "jpg".
QString safeSuffix(const QString &url);

} // namespace images

class StockImageSearcher : public QObject, public ImageSearching
{
    Q_OBJECT
public:
    explicit StockImageSearcher(QObject *parent = nullptr);

    void search(const ImageQuery &query, int count,
                std::function<void(QList<ImageCandidate>)> done) override;

    static bool hasKey();
};

class StockImageFetcher : public QObject, public ImageFetching
{
    Q_OBJECT
public:
    explicit StockImageFetcher(QObject *parent = nullptr);

    // Answers at once from the preview folder when the preview is there.
    void fetchPreview(const ImageCandidate &candidate, std::function<void(QString)> done) override;
    // Never replaces a file of another picture: a taken name gets the id in front.
    void save(const ImageCandidate &candidate, const QString &folder,
              std::function<void(QString)> done) override;

    // Cache folder + "/AskQIV/previews".
    static QString previewFolder();

    QNetworkAccessManager *network;
    // A preview transfer that stalls this long fails; tests shorten it.
    int previewTimeoutMs = 30000;
    // A save without an outcome after this long on clock fails.
    int saveTimeoutMs = 120000;
    Clock *clock = &Clock::system();
};

// Where inserted pictures are saved: the application data folder + "/QIV/stock".
QString stockFolder();

} // namespace qiv::askqiv
