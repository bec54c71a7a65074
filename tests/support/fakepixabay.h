#pragma once

// Pixabay's picture search and its picture files as a route set on a
// FakeHttpServer: hits scripted per search text (and colour), each hit's
// preview and full picture served as small PNGs under "/img/".

#include "support/fakehttpserver.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qiv::test {

struct PixabayHit
{
    int id = 0;
    bool preview = true; // "previewURL" present
    bool full = true; // "largeImageURL" present
    QString fullName; // the full picture's file name; "<id>.png" when empty
    QString user = QStringLiteral("maker");
};

class FakePixabay
{
public:
    // Answers "/api/" and "/img/..." on the fake.
    explicit FakePixabay(FakeHttpServer &fake);

    // The hits of a search text; with a colour only when "colors" equals it.
    void setHits(const QString &query, const QList<PixabayHit> &hits, const QString &colour = QString());
    // Searches answered with this HTTP status instead.
    void failSearches(int status) { m_searchStatus = status; }
    // Picture files answered with this response instead (silent, cut, refused...).
    void setPictureResponse(const FakeResponse &response) { m_picture = response; m_pictureSet = true; }

    static QByteArray png(int width = 16, int height = 9);

private:
    FakeResponse answer(const RecordedRequest &request) const;

    FakeHttpServer &m_fake;
    QHash<QString, QList<PixabayHit>> m_hits; // "query|colour"
    int m_searchStatus = 200;
    FakeResponse m_picture;
    bool m_pictureSet = false;
};

} // namespace qiv::test
