#pragma once

// Searches the Pixabay stock library and downloads its pictures. No widgets:
// the media tray's browser and the slide assistant each make their own.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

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

class StockMediaClient : public QObject
{
    Q_OBJECT
public:
    explicit StockMediaClient(QObject *parent);

    // "stock/pixabayKey" (sealed), else QIV_PIXABAY_KEY; empty when neither is set.
    QString apiKey() const;

    // Answers with results or failed.
    void search(const QString &query, StockKind kind, int perPage, const QString &imageType,
                const QString &colours);
    // Answers with downloaded or failed; the folder must exist.
    void download(const QString &url, const QString &path);

    static QUrl searchUrl(const QString &key, const QString &query, StockKind kind, int perPage,
                          const QString &imageType, const QString &colours);
    static QList<StockAsset> parseResults(const QJsonObject &object, StockKind kind);

Q_SIGNALS:
    void results(const QList<StockAsset> &assets);
    void failed(const QString &reason);
    void downloaded(const QString &path);

private:
    QNetworkAccessManager *m_network;
};

} // namespace qiv
