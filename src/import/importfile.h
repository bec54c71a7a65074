#pragma once

// Reading an outside file whole, the way every import reader does: only
// regular files (a FIFO, socket or device named like a song never blocks the
// reader) and nothing over maxImportFileBytes; and decoding its text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qiv {

inline constexpr qint64 maxImportFileBytes = 64 * 1024 * 1024;

enum class ImportFileRead { Ok, Unreadable, TooLarge };

// The whole content of a regular file of at most maxImportFileBytes.
ImportFileRead readImportFile(const QString &path, QByteArray *bytes);

// "%1 is too large to import (over 64 MiB)." with the file name.
QString importFileTooLargeMessage(const QString &path);

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct ImportText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of an outside file: a byte order mark (UTF-8, UTF-16 LE or BE) decides
// and is dropped; without one, bytes whose zeros crowd every second place are UTF-16
// (little or big endian by the place) when they decode as such, else UTF-8 when they
// are valid UTF-8, else Windows-1252 (what Windows programs write as "ANSI").
ImportText decodeImportText(QByteArrayView bytes);

// A decoded text that no text file holds: a NUL among its first 8000 characters, or
// control characters (other than tab, line and page breaks) in more than one in a hundred.
bool looksLikeBinary(QStringView text);

// The message with " (read as Windows-1252)" added (before a closing full stop)
// when the text had to be read that way; else the message unchanged.
QString withEncodingNote(const QString &message, TextEncoding encoding);

} // namespace qiv
