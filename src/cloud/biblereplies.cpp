#include "cloud/biblereplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace qiv {

namespace {

QJsonObject objectOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

QList<BibleListEntry> parseBibleList(const QByteArray &body)
{
    QList<BibleListEntry> entries;
    const QJsonArray data = objectOf(body).value(QLatin1String("data")).toArray();
    for (const QJsonValue &value : data) {
        const QJsonObject item = value.toObject();
        const QString id = item.value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        QString abbreviation = item.value(QLatin1String("abbreviation")).toString();
        if (abbreviation.isEmpty())
            abbreviation = item.value(QLatin1String("abbreviationLocal")).toString();
        if (abbreviation.isEmpty())
            abbreviation = id;
        QString name = item.value(QLatin1String("name")).toString();
        if (name.isEmpty())
            name = item.value(QLatin1String("nameLocal")).toString();
        if (name.isEmpty())
            name = abbreviation;
        const QString language = item.value(QLatin1String("language"))
                                         .toObject()
                                         .value(QLatin1String("id"))
                                         .toString()
                                         .toLower();
        entries.append({id, abbreviation.toLower(), name,
                        item.value(QLatin1String("copyright")).toString(), language});
    }
    return entries;
}

QStringList parsePassageContent(const QByteArray &body)
{
    const QString text = objectOf(body)
                                 .value(QLatin1String("data"))
                                 .toObject()
                                 .value(QLatin1String("content"))
                                 .toString()
                                 .trimmed();
    return text.isEmpty() ? QStringList() : splitNumberedVerses(text);
}

QStringList parseEsvPassages(const QByteArray &body)
{
    const QJsonArray passages = objectOf(body).value(QLatin1String("passages")).toArray();
    if (passages.isEmpty())
        return {};
    const QString text = passages.first().toString().trimmed();
    return text.isEmpty() ? QStringList() : splitNumberedVerses(text);
}

QStringList splitNumberedVerses(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("\\[(\\d+)\\]"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        matches.append(it.next());
    if (matches.isEmpty())
        return {text};
    QStringList verses;
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const qsizetype start = matches.at(i).capturedEnd();
        const qsizetype end = i + 1 < matches.size() ? matches.at(i + 1).capturedStart() : text.size();
        const QString verse = text.mid(start, end - start).trimmed();
        if (!verse.isEmpty())
            verses.append(verse);
    }
    return verses;
}

} // namespace qiv
