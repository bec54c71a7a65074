#pragma once

// Presentation decks made at test time: PDFs drawn with QPdfWriter, and small PowerPoint
// and OpenDocument packages zipped from XML written here.

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace qiv::test::decks {

// A PDF with one page per size (in points), each page showing its number.
bool makePdf(const QString &path, const QList<QSizeF> &pagesInPoints);

// The bytes of a PDF of the given objects as written (object 1 the catalogue), with its
// cross-reference table: for files no PDF writer makes (a page tree that lists itself).
QByteArray pdfOfObjects(const QList<QByteArray> &objects);
// A PDF whose page tree lists itself: the PDF library loops for ever opening it.
QByteArray selfListingPdf();

// One slide of a .pptx: its text paragraphs, an optional picture and its notes.
struct PptxSlide
{
    QStringList paragraphs;
    bool withPicture = false;
    QString notes;
    QString paragraphsXml = {}; // written as it stands in place of paragraphs when set
};

// A .pptx whose presentation lists the slide files in `order` (1-based slide numbers);
// an empty order writes no presentation part.
bool makePptx(const QString &path, const QList<PptxSlide> &slides, const QList<int> &order = {});

// A .pptx laid out as PowerPoint writes it (namespaces, content types, package
// relationships, slide size), which LibreOffice opens too; slides in their order,
// text and notes only.
bool makeOfficePptx(const QString &path, const QList<PptxSlide> &slides);

// An OpenDocument presentation with one text slide per entry.
bool makeOdp(const QString &path, const QStringList &slideTexts);

// Hides every deck converter (LibreOffice on the PATH or through QIV_SOFFICE) for the
// life of the object.
class HiddenConverters
{
public:
    HiddenConverters();
    ~HiddenConverters();
    HiddenConverters(const HiddenConverters &) = delete;
    HiddenConverters &operator=(const HiddenConverters &) = delete;

private:
    QByteArray m_path;
    QByteArray m_soffice;
};

} // namespace qiv::test::decks
