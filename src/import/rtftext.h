#pragma once

// Plain text out of the RTF that ProRevozoruv stores for slides and text elements.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qiv::prorevozoruv {

// The non-empty, trimmed text lines of an RTF document; never fails (plain
// text comes out as one line).
QStringList rtfToLines(const QByteArray &rtf);
// Bytes of a run of \'hh escapes: UTF-8 when a run of two or more is valid
// UTF-8, else each byte as Windows-1252.
QString decodeRtfBytes(const QByteArray &bytes);
// Removes U+200B, U+200C, U+200D and U+FEFF; returns how many were removed.
int stripZeroWidth(QString &text);

} // namespace qiv::prorevozoruv
