#pragma once

// The words of a file the operator adds to the slide assistant, read on this
// computer: PowerPoint, Word, PDF, text, or a picture when a text recogniser
// is installed.

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace qiv::askqivinputs {

enum class ReadError : int { None = 0, Unsupported = 1, NoText = 2, Unreadable = 3 };

struct Reading
{
    QString text; // normalised; empty unless error is None
    bool truncated = false; // cut to maxTextLength
    ReadError error = ReadError::None;
};

// One line a text recogniser found; a larger top is lower on the page.
struct RecognizedLine
{
    QString text;
    double top = 0;
    double height = 0;
};

using TextRecognizer = std::function<QList<RecognizedLine>(const QImage &)>;

inline constexpr int maxTextLength = 30000;

Reading read(const QString &path);

// The process-wide recogniser; empty (pictures unreadable) until something installs one.
TextRecognizer &textRecognizer();
bool canRecogniseText();

// Name filters of "Add a file…" and "From a photo or scan…".
QString fileFilter();
QString pictureFilter();
bool isPictureSuffix(const QString &suffix);

// Lines top to bottom; an empty line where the gap exceeds the taller line.
QString joinRecognizedLines(QList<RecognizedLine> lines);
// Line ends unified, lines trimmed, blank runs made one, the ends cut; NoText when empty.
Reading normalised(const QString &text);

} // namespace qiv::askqivinputs
