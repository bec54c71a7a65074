/*
 * Turns a file the operator picked into plain text. read() chooses a reader by file suffix, and
 * each reader gathers raw text from its format and passes it through normalised(), which tidies
 * it, limits its length and reports when nothing is left. Failures come back as a Reading with its
 * error set. Pictures depend on one process-wide recogniser, which has to be installed through
 * textRecognizer() before they can be read or offered in the file filter.
 */
#include "assistant/askqivinputs.h"

#include "import/powerpointimporter.h"
#include "store/zipextractor.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace qiv::askqivinputs {

namespace {

Reading failure(ReadError error)
{
    Reading reading;
    reading.error = error;
    return reading;
}

Reading readPicture(const QString &path)
{
    // Checked before the file is opened, because the recogniser further down is called without
    // another test.
    if (!canRecogniseText())
        return failure(ReadError::Unsupported);
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken sideways reaches the recogniser
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return failure(ReadError::Unreadable);
    return normalised(joinRecognizedLines(textRecognizer()(image)));
}

Reading readPdf(const QString &path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return failure(ReadError::Unreadable);
    QStringList pages;
    for (int page = 0; page < document.pageCount(); ++page) {
        // Takes only text stored in the PDF; nothing is recognised from page images. A scan
        // without a text layer therefore loads well but ends as NoText, not Unreadable.
        const QString text = document.getAllText(page).text();
        if (!text.trimmed().isEmpty())
            pages.append(text);
    }
    return normalised(pages.join(QLatin1String("\n\n")));
}

Reading readPptx(const QString &path)
{
    QString error;
    const QList<DeckPage> slides = PowerPointImporter::importPptx(path, &error);
    // An empty deck with no message is not a failure here; it falls through and becomes NoText.
    // Where slides did come back, any message is dropped.
    if (slides.isEmpty() && !error.isEmpty())
        return failure(ReadError::Unreadable);
    QStringList parts;
    for (const DeckPage &slide : slides) {
        QStringList lines;
        for (const QString &line : slide.lines) {
            if (!line.trimmed().isEmpty())
                lines.append(line);
        }
        // Speaker notes follow the slide's own lines in the same block, so a slide that has only
        // notes still adds text.
        if (!slide.notes.trimmed().isEmpty())
            lines.append(slide.notes.trimmed());
        if (!lines.isEmpty())
            parts.append(lines.join(QLatin1Char('\n')));
    }
    return normalised(parts.join(QLatin1String("\n\n")));
}

Reading readDocx(const QString &path)
{
    // The unpacked files live only as long as this object. The file below is declared later, so it
    // is closed before the folder is removed.
    QTemporaryDir folder;
    // The size limit is the one used for presentations and stops a small archive from unpacking
    // without bound.
    if (!folder.isValid() || !extractZip(path, folder.path(), nullptr, PowerPointImporter::maxUnpackedPptxBytes))
        return failure(ReadError::Unreadable);
    QFile file(folder.filePath(QStringLiteral("word/document.xml")));
    if (!file.open(QIODevice::ReadOnly))
        return failure(ReadError::Unreadable);
    QXmlStreamReader xml(&file);
    QStringList paragraphs;
    QString paragraph;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // name() leaves out the namespace prefix, so w:p is seen as "p" and w:t as "t". Text
            // outside a paragraph is passed over.
            const QStringView name = xml.name();
            if (name == QLatin1String("p")) {
                inParagraph = true;
                paragraph.clear();
            } else if (inParagraph && name == QLatin1String("t")) {
                // Reads up to and including the closing tag, so the loop goes on after the text
                // run. A paragraph split into several runs is joined without gaps.
                paragraph += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inParagraph && (name == QLatin1String("br") || name == QLatin1String("cr"))) {
                paragraph += QLatin1Char('\n');
            } else if (inParagraph && name == QLatin1String("tab")) {
                paragraph += QLatin1Char('\t');
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("p")) {
            // Empty paragraphs are kept too; normalised() later turns a run of them into one blank
            // line.
            if (inParagraph)
                paragraphs.append(paragraph);
            inParagraph = false;
        }
    }
    return normalised(paragraphs.join(QLatin1Char('\n')));
}

Reading readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ReadError::Unreadable);
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence makes the whole file be decoded again as Latin-1, which accepts any
    // byte. For example, byte E9 followed by a space isn't valid UTF-8 but reads as é.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return normalised(text);
}

} // namespace

Reading normalised(const QString &input)
{
    QString text = input;
    // Pairs have to go first: replacing the lone carriage return before them would turn each
    // Windows line end into two breaks and add blank lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList kept;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty())
            kept.append(line);
        else if (!kept.isEmpty() && !kept.last().isEmpty())
            kept.append(QString());
    }
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    Reading reading;
    reading.text = kept.join(QLatin1Char('\n'));
    if (reading.text.isEmpty())
        return failure(ReadError::NoText);
    // The limit applies to the tidied text, so dropped whitespace doesn't use it up. It counts
    // UTF-16 units, and truncated tells the caller that the end was cut.
    if (reading.text.size() > maxTextLength) {
        reading.text.truncate(maxTextLength);
        reading.truncated = true;
    }
    return reading;
}

QString joinRecognizedLines(QList<RecognizedLine> lines)
{
    // Orders lines from top to bottom. The stable sort keeps the recogniser's order for lines with
    // the same top, and the by-value parameter leaves the caller's list unchanged.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RecognizedLine &a, const RecognizedLine &b) { return a.top < b.top; });
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            const RecognizedLine &previous = lines.at(i - 1);
            // A gap larger than the taller of the two lines starts a new block. With heights of 20
            // and the first top at 0, a second top of 30 leaves a gap of 10 and gives one break,
            // while 50 leaves 30 and gives a blank line.
            const double gap = lines.at(i).top - (previous.top + previous.height);
            text += gap > std::max(previous.height, lines.at(i).height) ? QLatin1String("\n\n")
                                                                         : QLatin1String("\n");
        }
        text += lines.at(i).text;
    }
    return text;
}

Reading read(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts, in lower case: "Song.v2.PDF" gives "pdf". A name
    // without a dot gives an empty suffix and ends as Unsupported.
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (isPictureSuffix(suffix))
        return readPicture(path);
    if (suffix == QLatin1String("pdf"))
        return readPdf(path);
    if (suffix == QLatin1String("pptx"))
        return readPptx(path);
    if (suffix == QLatin1String("docx"))
        return readDocx(path);
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("text") || suffix == QLatin1String("md"))
        return readText(path);
    return failure(ReadError::Unsupported);
}

// Returns a reference to the single stored recogniser, so assigning to the result installs it for
// the whole process. It starts out empty.
TextRecognizer &textRecognizer()
{
    static TextRecognizer recognizer;
    return recognizer;
}

bool canRecogniseText()
{
    return bool(textRecognizer());
}

QString pictureFilter()
{
    return QStringLiteral("*.png *.jpg *.jpeg *.heic *.tif *.tiff *.bmp *.webp");
}

QString fileFilter()
{
    QString filter = QStringLiteral("*.pptx *.docx *.pdf *.txt *.md");
    // Asked anew on each call, so a filter built before the recogniser is installed lacks the
    // picture types.
    if (canRecogniseText())
        filter += QLatin1Char(' ') + pictureFilter();
    return filter;
}

// Expects lower case without the dot, as read() passes it; "JPG" or ".jpg" would not match.
bool isPictureSuffix(const QString &suffix)
{
    static const QStringList suffixes{
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("heic"),
        QStringLiteral("heif"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("bmp"),
        QStringLiteral("gif"), QStringLiteral("webp")};
    return suffixes.contains(suffix);
}

} // namespace qiv::askqivinputs
