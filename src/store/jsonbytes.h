#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace qiv {

// The top-level object or array of a JSON text, or nothing when it does not parse.
std::optional<QJsonValue> parseJsonValue(const QByteArray &bytes);

// The object as indented JSON text.
QByteArray toJsonBytes(const QJsonObject &object);

// An array as an array document, anything else as an object document (a value
// that is not an object becomes an empty object), indented or compact.
QByteArray jsonValueToBytes(const QJsonValue &value, bool compact);

} // namespace qiv
