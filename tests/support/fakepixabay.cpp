#include "support/fakepixabay.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace qiv::test {

FakePixabay::FakePixabay(FakeHttpServer &fake) : m_fake(fake)
{
    m_fake.route("GET", "/api/", [this](const RecordedRequest &request) { return answer(request); });
    m_fake.setFallback([this](const RecordedRequest &request) {
        if (!request.path.startsWith("/img/"))
            return FakeResponse::empty(404);
        if (m_pictureSet)
            return m_picture;
        FakeResponse response;
        response.headers = {{"Content-Type", "image/png"}};
        response.body = png();
        return response;
    });
}

void FakePixabay::setHits(const QString &query, const QList<PixabayHit> &hits, const QString &colour)
{
    m_hits.insert(query + QLatin1Char('|') + colour, hits);
}

QByteArray FakePixabay::png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

FakeResponse FakePixabay::answer(const RecordedRequest &request) const
{
    if (m_searchStatus != 200)
        return FakeResponse::json(R"({"error":"refused"})", m_searchStatus);
    const QUrlQuery query(QString::fromUtf8(request.query));
    const QString q = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    const QString colour = query.queryItemValue(QStringLiteral("colors"), QUrl::FullyDecoded);
    QJsonArray hits;
    for (const PixabayHit &hit : m_hits.value(q + QLatin1Char('|') + colour)) {
        QJsonObject object{{"id", hit.id}, {"user", hit.user}, {"imageWidth", 1920}, {"imageHeight", 1080}};
        if (hit.preview)
            object.insert(QStringLiteral("previewURL"), QString(m_fake.origin() + QStringLiteral("/img/p%1.png").arg(hit.id)));
        if (hit.full)
            object.insert(QStringLiteral("largeImageURL"),
                          QString(m_fake.origin() + QStringLiteral("/img/")
                                  + (hit.fullName.isEmpty() ? QStringLiteral("%1.png").arg(hit.id) : hit.fullName)));
        hits.append(object);
    }
    return FakeResponse::json(QJsonDocument(QJsonObject{{"total", hits.size()}, {"hits", hits}})
                                      .toJson(QJsonDocument::Compact));
}

} // namespace qiv::test
