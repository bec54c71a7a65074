#pragma once

// Searches the Pixabay stock library and downloads its pictures and videos. No
// widgets: the stock picture browser and the slide assistant each make their own.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace qiv {

enum class StockKind : int { picture = 0, video = 1 };

// One search hit.
struct StockAsset
{
    int kind = int(StockKind::picture);
    QString previewUrl;
    QString downloadUrl; // never empty in a result list
    QString tags;
    QString id;
    QString user;
    int width = 0;
    int height = 0;
};

// A browser category: its label and the words it searches for.
using StockCategory = QPair<QString, QString>;

class StockMediaClient : public QObject
{
    Q_OBJECT
public:
    explicit StockMediaClient(QObject *parent);
    ~StockMediaClient() override;

    // "stock/pixabayKey" (sealed), else QIV_PIXABAY_KEY; empty when neither is set.
    QString apiKey() const;

    static const QList<StockCategory> &categories();
    // A category's label in the interface language.
    static QString categoryLabel(const StockCategory &category);

    // Answers with results or failed.
    void search(const QString &query, StockKind kind, int perPage, const QString &imageType,
                const QString &colours);
    // Streams the file to path (the folder must exist) and answers with downloaded or
    // failed; a failed download leaves whatever stood at path untouched.
    void download(const QString &url, const QString &path);
    // Calls back with the decoded picture, in the context of context (or the client when
    // null); nothing at all when the fetch fails or the body is no picture.
    void fetchThumbnail(const QString &url, QObject *context, std::function<void(const QPixmap &)> callback);

    static QUrl searchUrl(const QString &key, const QString &query, StockKind kind, int perPage,
                          const QString &imageType, const QString &colours);
    // The hits that can be downloaded; *ok is false, and the list empty, when a number in
    // the answer does not fit.
    static QList<StockAsset> parseResults(const QJsonObject &object, StockKind kind,
                                          bool *ok = nullptr);

    // A request that receives nothing for this long fails.
    int inactivityTimeoutMs = 30000;
    // Search and preview answers larger than this are aborted.
    static constexpr qint64 maxAnswerBytes = 32 * 1024 * 1024;

Q_SIGNALS:
    void results(const QList<StockAsset> &assets);
    void failed(const QString &reason);
    void downloaded(const QString &path);

private:
    QNetworkReply *get(const QUrl &url);
    // Aborts the reply once it has announced or received more than maxAnswerBytes.
    void limitAnswerSize(QNetworkReply *reply);

    QNetworkAccessManager *m_network;
};

} // namespace qiv
