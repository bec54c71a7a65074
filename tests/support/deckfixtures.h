#pragma once

// Presentation decks made at test time: PDFs drawn with QPdfWriter, and small PowerPoint
// and OpenDocument packages zipped from XML written here.

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace qiv::test::decks {

// A PDF with one page per size (in points), each page showing its number.
bool makePdf(const QString &path, const QList<QSizeF> &pagesInPoints);

// One slide of a .pptx: its text paragraphs, an optional picture and its notes.
struct PptxSlide
{
    QStringList paragraphs;
    bool withPicture = false;
    QString notes;
};

// A .pptx whose presentation lists the slide files in `order` (1-based slide numbers);
// an empty order writes no presentation part.
bool makePptx(const QString &path, const QList<PptxSlide> &slides, const QList<int> &order = {});

// An OpenDocument presentation with one text slide per entry.
bool makeOdp(const QString &path, const QStringList &slideTexts);

} // namespace qiv::test::decks
