/*
 * Turns a draft into stock picture searches, gathers their results, and downloads previews and
 * full pictures. queries is the single source of what to search; candidates runs each query
 * through an ImageSearching and hands over the results in one map keyed by query text.
 * StockImageSearcher and StockImageFetcher do the network work and answer through callbacks,
 * mostly later from the event loop. Each search and each save uses its own StockMediaClient, and a
 * shared settled flag lets only the first outcome through.
 */
#include "assistant/draftimages.h"

#include "assistant/draftcolour.h"
#include "media/stock/stockmediaclient.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace qiv::askqiv {

namespace {

// Prefers the background's own colour word, then "white" for a very light one. A very dark
// background without a word gives none. A mid grey such as #808080, or text that does not parse,
// falls through to the accent.
QString backgroundColourWord(const DraftTheme &theme)
{
    if (const auto background = parseHexColour(theme.background)) {
        const QString word = images::colourWord(*background);
        if (!word.isEmpty())
            return word;
        const double lightness = toHsl(*background).lightness;
        if (lightness >= 0.85)
            return QStringLiteral("white");
        if (lightness < 0.2)
            return {};
    }
    if (const auto accent = parseHexColour(theme.accent))
        return images::colourWord(*accent);
    return {};
}

// Explicit ASCII ranges, because QChar's own letter test also accepts letters of other scripts.
bool isSafeNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// A name taken from a URL is used only when it is one plain segment.
bool isPlainFileName(const QString &name)
{
    // Separators fail the character test below. The dot is allowed there for the suffix, so the
    // ban on a leading dot is what refuses "..".
    if (name.isEmpty() || name.size() > 120 || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name) {
        if (!isSafeNameChar(c) && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

} // namespace

namespace images {

QList<ImageQuery> queries(const Draft &draft)
{
    QStringList texts;
    for (const Draft::Slide &slide : draft.slides) {
        if (slide.imageQuery)
            texts.append(*slide.imageQuery);
    }
    const std::optional<QString> background
            = draft.theme ? draft.theme->backgroundImageQuery : std::nullopt;
    // Added after the slides, so that on a duplicate the slide's entry and position win.
    if (background)
        texts.append(*background);

    QList<ImageQuery> result;
    QSet<QString> seen;
    for (const QString &text : std::as_const(texts)) {
        // Compares without regard to case but keeps the first spelling, which also becomes the key
        // in the results of candidates.
        const QString key = text.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        ImageQuery query{text, draft.art, {}};
        // A set background implies that draft.theme is set, so the dereference holds. A slide
        // query spelled exactly like the background's shares its entry and gets the colour as
        // well.
        if (background && text == *background)
            query.colour = backgroundColourWord(*draft.theme);
        result.append(query);
    }
    return result;
}

// Gives the keys of the candidates map in draft order, which the hash itself does not keep.
QStringList queryTexts(const Draft &draft)
{
    QStringList texts;
    for (const ImageQuery &query : queries(draft))
        texts.append(query.query);
    return texts;
}

QString colourWord(RgbF colour)
{
    const Hsl hsl = toHsl(colour);
    if (hsl.saturation < 0.3 || hsl.lightness < 0.12 || hsl.lightness > 0.9)
        return {};
    const double hue = hsl.hue;
    // Tested before red and orange because its hues overlap both. #8B4513 has hue 25 and lightness
    // 0.31 and is brown; at lightness 0.5 the same hue is orange.
    if (hue >= 10 && hue < 45 && hsl.lightness < 0.35)
        return QStringLiteral("brown");
    // Red lies on both sides of 0 degrees, hence the "or"; pink at the end is left with 290 to
    // 345.
    if (hue < 15 || hue >= 345)
        return QStringLiteral("red");
    if (hue < 45)
        return QStringLiteral("orange");
    if (hue < 70)
        return QStringLiteral("yellow");
    if (hue < 160)
        return QStringLiteral("green");
    if (hue < 195)
        return QStringLiteral("turquoise");
    if (hue < 255)
        return QStringLiteral("blue");
    if (hue < 290)
        return QStringLiteral("lilac");
    return QStringLiteral("pink");
}

// Starts all searches and counts down as they answer. A search that fails with an empty list still
// gets its key in the map. done waits for the last answer, so a search that never answers holds it
// back; a draft without queries is answered before this returns.
void candidates(const Draft &draft, ImageSearching *searching, int count,
                std::function<void(ImageCandidates)> done)
{
    const QList<ImageQuery> all = queries(draft);
    if (all.isEmpty()) {
        done({});
        return;
    }
    struct State
    {
        qsizetype open = 0;
        ImageCandidates found;
        std::function<void(ImageCandidates)> done;
    };
    auto state = std::make_shared<State>();
    // Set to the full number before the first search starts, since a search may answer inside the
    // call and would otherwise bring the count to zero too early.
    state->open = all.size();
    state->done = std::move(done);
    for (const ImageQuery &query : all) {
        searching->search(query, count, [state, text = query.query](QList<ImageCandidate> list) {
            state->found.insert(text, list);
            if (--state->open == 0 && state->done) {
                // Moved out and cleared before the call, so nothing that runs inside finish can
                // trigger it again.
                auto finish = std::move(state->done);
                state->done = nullptr;
                finish(state->found);
            }
        });
    }
}

// Replaces character by character, so the length stays: "a/b c" becomes "a_b_c". Empty text gives
// "_", which keeps a file name from starting with its suffix dot.
QString safeFileStem(const QString &text)
{
    QString stem;
    stem.reserve(text.size());
    for (QChar c : text)
        stem.append(isSafeNameChar(c) ? c : QLatin1Char('_'));
    return stem.isEmpty() ? QStringLiteral("_") : stem;
}

QString safeSuffix(const QString &url)
{
    // Going through the URL's path drops a query string: "/a/b.png?x=1" gives "png".
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    if (suffix.isEmpty() || suffix.size() > 5)
        return QStringLiteral("jpg");
    for (QChar c : suffix) {
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            return QStringLiteral("jpg");
    }
    return suffix;
}

} // namespace images

// ---- Searcher ----

StockImageSearcher::StockImageSearcher(QObject *parent) : QObject(parent) {}

bool StockImageSearcher::hasKey()
{
    StockMediaClient client(nullptr);
    return !client.apiKey().isEmpty();
}

void StockImageSearcher::search(const ImageQuery &query, int count,
                                std::function<void(QList<ImageCandidate>)> done)
{
    // The client belongs to this object until an outcome arrives. It is then released with
    // deleteLater, because the handlers run inside the client's own signal.
    auto *client = new StockMediaClient(this);
    auto settled = std::make_shared<bool>(false);
    connect(client, &StockMediaClient::results, this,
            [this, client, settled, query, count, done](const QList<StockAsset> &assets) {
                if (*settled)
                    return;
                *settled = true;
                client->deleteLater();
                // A colour can narrow the search to nothing, so it is repeated once without one.
                // The repeat has an empty colour and cannot come back here.
                if (assets.isEmpty() && !query.colour.isEmpty()) {
                    search(ImageQuery{query.query, query.art, {}}, count, done);
                    return;
                }
                QList<ImageCandidate> found;
                for (const StockAsset &asset : assets) {
                    if (found.size() >= count)
                        break;
                    if (asset.previewUrl.isEmpty() || asset.downloadUrl.isEmpty())
                        continue;
                    found.append(ImageCandidate{QStringLiteral("pixabay-") + asset.id, asset.previewUrl,
                                                asset.downloadUrl, asset.width, asset.height, asset.user});
                }
                done(found);
            });
    connect(client, &StockMediaClient::failed, this, [client, settled, done](const QString &) {
        if (*settled)
            return;
        *settled = true;
        client->deleteLater();
        done({});
    });
    // Called after both connections, so an outcome reported inside the call is not missed. At
    // least 3 results are requested even for a smaller count; the loop above cuts them back and
    // passes over assets without both URLs.
    client->search(query.query, StockKind::picture, std::max(count, 3), artName(query.art), query.colour);
}

// ---- Fetcher ----

StockImageFetcher::StockImageFetcher(QObject *parent)
    : QObject(parent), network(new QNetworkAccessManager(this))
{
}

QString StockImageFetcher::previewFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/AskQIV/previews");
}

// The picture's id names the cache file, so a second request is answered from disk, before this
// returns and without network use.
void StockImageFetcher::fetchPreview(const ImageCandidate &candidate, std::function<void(QString)> done)
{
    const QString folder = previewFolder();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + images::safeFileStem(candidate.id) + QLatin1Char('.')
        + images::safeSuffix(candidate.previewUrl);
    if (QFileInfo::exists(path)) {
        done(path);
        return;
    }
    QNetworkRequest request{QUrl(candidate.previewUrl)};
    // Aborts a stalled transfer, which then arrives below as an error and gives an empty path.
    request.setTransferTimeout(previewTimeoutMs);
    QNetworkReply *reply = network->get(request);
    // With this as context, done is not called once the fetcher is destroyed.
    connect(reply, &QNetworkReply::finished, this, [reply, path, done] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done({});
            return;
        }
        // Through a save file: a cut transfer never leaves a file that later reads as cached.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(reply->readAll()) < 0 || !file.commit()) {
            done({});
            return;
        }
        done(path);
    });
}

// Chooses a file name, then lets download, failure and timer race; the first to settle decides the
// result, and the other two are ignored.
void StockImageFetcher::save(const ImageCandidate &candidate, const QString &folder,
                             std::function<void(QString)> done)
{
    QDir().mkpath(folder);
    const QString stem = images::safeFileStem(candidate.id);
    QString name = QUrl(candidate.fullUrl).fileName();
    if (!isPlainFileName(name)) {
        // Takes the prefix off before the name puts it back, so "pixabay-123" gives
        // "pixabay-123.jpg" and not a doubled prefix.
        QString bare = stem;
        if (bare.startsWith(QLatin1String("pixabay-")))
            bare.remove(0, 8);
        name = QStringLiteral("pixabay-%1.jpg").arg(bare);
    }
    QString path = folder + QLatin1Char('/') + name;
    // With "sea.jpg" taken, picture 123 goes to "pixabay-123-sea.jpg". A name that already starts
    // with the stem keeps its path.
    if (QFileInfo::exists(path) && !name.startsWith(stem))
        path = folder + QLatin1Char('/') + stem + QLatin1Char('-') + name;

    auto *client = new StockMediaClient(this);
    auto settled = std::make_shared<bool>(false);
    auto timeout = std::make_shared<Clock::TimerId>(0);
    // Takes a copy of the clock pointer, so the timer is cancelled on the clock that started it.
    // The timer id is shared because it is known only after this lambda exists.
    const auto settle = [clock = clock, client, settled, timeout, done](const QString &result) {
        if (*settled)
            return;
        *settled = true;
        clock->cancelTimer(*timeout);
        client->deleteLater();
        done(result);
    };
    connect(client, &StockMediaClient::downloaded, this, settle);
    connect(client, &StockMediaClient::failed, this, [settle](const QString &) { settle({}); });
    *timeout = clock->startTimer(saveTimeoutMs, false,
                                 [fetcher = QPointer<StockImageFetcher>(this), settle] {
                                     // The timer is not tied to the fetcher's lifetime, but client
                                     // is its child and dies with it. Without this test a late
                                     // timeout would touch a deleted client.
                                     if (fetcher)
                                         settle({});
                                 });
    // Comes last, so that an immediate failure finds the handlers connected and a timer to cancel.
    client->download(candidate.fullUrl, path);
}

QString stockFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QIV/stock");
}

} // namespace qiv::askqiv
