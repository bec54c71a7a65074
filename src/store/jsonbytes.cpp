/*
 * Converts between JSON bytes and Qt values by way of QJsonDocument, whose top level is an object
 * or an array.
 */
#include "store/jsonbytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace qiv {

std::optional<QJsonValue> parseJsonValue(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Empty input fails here too, so it gives nothing rather than an empty object.
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

QByteArray toJsonBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray jsonValueToBytes(const QJsonValue &value, bool compact)
{
    // QJsonDocument has no constructor from QJsonValue, so the value must first be unpacked as one
    // kind or the other.
    const QJsonDocument document
            = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
}

} // namespace qiv
