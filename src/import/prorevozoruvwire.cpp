/*
 * Decodes Protocol Buffers wire data without a schema. detail::readField turns the bytes at a
 * position into one field, and forEachField runs it twice over a message: isWellFormed first
 * proves that the whole message decodes, then the visitor is handed the fields. The lookups are
 * visitors on that walk, apart from firstBytes, which searches a list already parsed. A message
 * broken near its end therefore yields nothing rather than its leading fields. Visitors see views
 * into the message, so whatever goes back to a caller is copied first.
 */
#include "import/prorevozoruvwire.h"

#include <cmath>
#include <cstring>

namespace qiv::prorevozoruv {
namespace {

// Seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. On failure *out is
// untouched, but *pos may already have moved.
bool readVarint(QByteArrayView bytes, qsizetype *pos, quint64 *out)
{
    quint64 result = 0;
    for (int i = 0; i < 10; ++i) {
        if (*pos >= bytes.size())
            return false;
        const quint8 byte = quint8(bytes[*pos]);
        ++*pos;
        result |= quint64(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) {
            *out = result;
            return true;
        }
    }
    return false; // the tenth byte still had its high bit set
}

// Starts at the highest byte and shifts down to the lowest, so the result doesn't depend on the
// host's byte order. The caller must have checked that sizeof(T) bytes remain at pos.
template<typename T>
T readLittleEndian(QByteArrayView bytes, qsizetype pos)
{
    T value = 0;
    for (qsizetype i = qsizetype(sizeof(T)) - 1; i >= 0; --i)
        value = T(value << 8) | T(quint8(bytes[pos + i]));
    return value;
}

QByteArray toBytes(QByteArrayView view)
{
    return QByteArray(view.data(), view.size());
}

bool startsWithRtf(QByteArrayView bytes)
{
    return bytes.size() > 5 && std::memcmp(bytes.data(), "{\\rtf", 5) == 0;
}

// A field's bytes may be a nested message or plain data, and the wire format doesn't tell which.
// Each one that isn't RTF is tried as a message; if it doesn't decode, forEachField visits nothing
// and the branch adds nothing. With limit 0 only the fields of the outermost message are looked
// at.
void collectRtf(QByteArrayView message, int depth, int limit, QList<QByteArray> &out)
{
    if (depth > limit)
        return;
    forEachField(message, [&](const WireFieldView &field) {
        if (field.kind != WireKind::Bytes || field.bytes.size() <= 5)
            return true;
        if (startsWithRtf(field.bytes))
            out.append(toBytes(field.bytes));
        else
            collectRtf(field.bytes, depth + 1, limit, out);
        return true;
    });
}

// Maps 0.0 to 1.0 onto 0 to 255 with rounding, so 0.5 becomes 127.5 and then 128.
int colourComponent(float value)
{
    if (!(value >= 0.0f)) // below zero or not a number
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    return int(std::round(double(value) * 255.0));
}

} // namespace

namespace detail {

bool readField(QByteArrayView message, qsizetype *pos, WireFieldView *field)
{
    quint64 key = 0;
    if (!readVarint(message, pos, &key))
        return false;
    // The low three bits of the key are the wire type, the rest the field number: 0x12 is field 2,
    // type 2. Zero is refused below, as is a number that turns negative in 32 bits.
    const qint32 number = qint32(quint32(key >> 3));
    if (number <= 0)
        return false;
    *field = WireFieldView();
    // The reset before this clears what the previous field left, since callers reuse one
    // WireFieldView for the whole walk.
    field->number = number;
    const qsizetype remaining = message.size() - *pos;
    switch (key & 7) {
    case 0:
        field->kind = WireKind::Varint;
        return readVarint(message, pos, &field->value);
    case 1:
        if (remaining < 8)
            return false;
        field->kind = WireKind::Fixed64;
        field->value = readLittleEndian<quint64>(message, *pos);
        *pos += 8;
        return true;
    case 2: {
        quint64 length = 0;
        if (!readVarint(message, pos, &length))
            return false;
        // Measured again because the length itself moved *pos. Comparing unsigned, before the cast
        // to qsizetype, keeps a huge length from turning negative and passing.
        if (length > quint64(message.size() - *pos))
            return false;
        field->kind = WireKind::Bytes;
        field->bytes = message.sliced(*pos, qsizetype(length));
        *pos += qsizetype(length);
        return true;
    }
    case 5:
        if (remaining < 4)
            return false;
        field->kind = WireKind::Fixed32;
        field->fixed32 = readLittleEndian<quint32>(message, *pos);
        *pos += 4;
        return true;
    default:
        return false; // groups (3, 4) and the unused types 6 and 7
    }
}

} // namespace detail

// The loop ends because each successful readField consumes at least two bytes, a key and a value
// or length.
bool isWellFormed(QByteArrayView message)
{
    qsizetype pos = 0;
    WireFieldView field;
    while (pos < message.size()) {
        if (!detail::readField(message, &pos, &field))
            return false;
    }
    return true;
}

std::optional<QList<WireField>> parseMessage(const QByteArray &bytes)
{
    QList<WireField> fields;
    const bool ok = forEachField(bytes, [&fields](const WireFieldView &view) {
        WireField field;
        field.number = view.number;
        field.kind = view.kind;
        field.value = view.value;
        field.fixed32 = view.fixed32;
        // The copy lets the returned list outlive the input bytes.
        if (view.kind == WireKind::Bytes)
            field.bytes = toBytes(view.bytes);
        fields.append(std::move(field));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return fields;
}

std::optional<QByteArray> firstBytes(const QList<WireField> &fields, int number)
{
    for (const WireField &field : fields) {
        if (field.number == number && field.kind == WireKind::Bytes)
            return field.bytes;
    }
    return std::nullopt;
}

QString stringField(const QByteArray &message, int number)
{
    QString text;
    forEachField(message, [&](const WireFieldView &field) {
        // Empty fields are passed over here, so a later one with text can still be found;
        // firstBytes stops at an empty one.
        if (field.number != number || field.kind != WireKind::Bytes || field.bytes.isEmpty())
            return true;
        text = QString::fromUtf8(field.bytes);
        return false;
    });
    return text;
}

QList<QByteArray> bytesFields(const QByteArray &message, int number)
{
    QList<QByteArray> out;
    forEachField(message, [&](const WireFieldView &field) {
        if (field.number == number && field.kind == WireKind::Bytes)
            out.append(toBytes(field.bytes));
        return true;
    });
    return out;
}

QList<QByteArray> findRtfBlobs(const QByteArray &message, int depthLimit)
{
    QList<QByteArray> out;
    collectRtf(message, 0, depthLimit, out);
    return out;
}

QString colorHex(const QByteArray &message)
{
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    bool any = false;
    const bool ok = forEachField(message, [&](const WireFieldView &field) {
        if (field.kind != WireKind::Fixed32 || field.number < 1 || field.number > 4)
            return true;
        // Alpha counts as a colour field but its value is not used. A channel that is absent stays
        // 0, and one that is repeated takes its last value.
        any = true;
        if (field.number <= 3) {
            float value;
            std::memcpy(&value, &field.fixed32, sizeof value);
            rgb[field.number - 1] = value;
        }
        return true;
    });
    if (!ok || !any)
        return {};
    const int r = colourComponent(rgb[0]);
    const int g = colourComponent(rgb[1]);
    const int b = colourComponent(rgb[2]);
    // Tested after rounding, so channels too faint to reach 1 of 255 count as black too. Otherwise
    // 1.0, 0.5 and 0.0 give "#FF8000".
    if (r == 0 && g == 0 && b == 0)
        return {};
    return QStringLiteral("#%1%2%3")
            .arg(r, 2, 16, QLatin1Char('0'))
            .arg(g, 2, 16, QLatin1Char('0'))
            .arg(b, 2, 16, QLatin1Char('0'))
            .toUpper();
}

} // namespace qiv::prorevozoruv
