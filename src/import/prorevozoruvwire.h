#pragma once

// Schema-less reading of Protocol Buffers messages: a message decodes into its
// numbered fields in stream order, and the readers of ProRevozoruv files look
// fields up by number, descending into nested messages where they expect them.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace qiv::prorevozoruv {

// What a decoded field holds (wire types 0, 1, 5 and 2).
enum class WireKind : int { Varint = 0, Fixed64 = 1, Fixed32 = 2, Bytes = 3 };

struct WireField
{
    qint32 number = 0;
    WireKind kind = WireKind::Varint;
    quint64 value = 0; // Varint and Fixed64
    quint32 fixed32 = 0; // Fixed32: the bits of an IEEE-754 single
    QByteArray bytes; // Bytes: a string, a nested message or raw data
};

// The fields in stream order; nothing when the stream is malformed (an empty
// input is an empty message).
std::optional<QList<WireField>> parseMessage(const QByteArray &bytes);

// The content of the first Bytes field with that number (it may be empty).
std::optional<QByteArray> firstBytes(const QList<WireField> &fields, int number);
// The first non-empty Bytes field with that number, as UTF-8; empty for a
// malformed message.
QString stringField(const QByteArray &message, int number);
// Every Bytes field with that number, in stream order; empty for a malformed message.
QList<QByteArray> bytesFields(const QByteArray &message, int number);
// Every RTF document ("{\rtf…") in the message tree, depth first in document
// order, visiting nested messages down to depthLimit.
QList<QByteArray> findRtfBlobs(const QByteArray &message, int depthLimit);
// "#RRGGBB" of a colour message (floats red 1, green 2, blue 3, alpha 4);
// empty for a malformed message, no colour field, or black.
QString colorHex(const QByteArray &message);

// Lower-level walking without building field lists. A field's `bytes` in the
// callback is a view into the message; it lives as long as the message does.
struct WireFieldView
{
    qint32 number = 0;
    WireKind kind = WireKind::Varint;
    quint64 value = 0;
    quint32 fixed32 = 0;
    QByteArrayView bytes;
};

// True when the whole message decodes.
bool isWellFormed(QByteArrayView message);

// Calls visit(field) for each field in stream order, after checking that the
// whole message decodes; visit returns false to stop. False when malformed.
template<typename Visit>
bool forEachField(QByteArrayView message, Visit &&visit);

namespace detail {
// Decodes the field at *pos and moves *pos past it; false when malformed.
bool readField(QByteArrayView message, qsizetype *pos, WireFieldView *field);
} // namespace detail

template<typename Visit>
bool forEachField(QByteArrayView message, Visit &&visit)
{
    if (!isWellFormed(message))
        return false;
    qsizetype pos = 0;
    WireFieldView field;
    while (pos < message.size()) {
        detail::readField(message, &pos, &field);
        if (!visit(field))
            break;
    }
    return true;
}

} // namespace qiv::prorevozoruv
