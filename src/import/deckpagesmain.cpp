// qiv-deck-pages: renders the pages of a PDF into PNG files for the deck import, in a process
// of its own. A file that sets the PDF library looping for ever (a page tree that lists itself)
// or crashing ends only this process, which the program ends after its time.
//
//     qiv-deck-pages <pdf> <output folder> <most pages>
//
// Prints "pages <count>" once the file is open, then "page <n>" for each page written; exits
// with 0 when done, 2 when the file does not open as a PDF, 3 (after the count) when it has
// more pages than allowed.

#include "import/deckpages.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPdfDocument>

#include <cstdio>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qiv-deck-pages <pdf> <output folder> <most pages>\n");
        return 1;
    }
    alarm(qiv::DeckRasterizer::pageRendererLifetimeSeconds);
    // No screen is needed, nor any window system to reach.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString pdf = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const int mostPages = QByteArray(argv[3]).toInt();
    QPdfDocument document(nullptr);
    if (document.load(pdf) != QPdfDocument::Error::None)
        return 2;
    const int pageCount = document.pageCount();
    std::printf("pages %d\n", pageCount);
    std::fflush(stdout);
    if (pageCount > mostPages)
        return 3;
    for (int page = 0; page < pageCount; ++page) {
        const QImage image
                = document.render(page, qiv::DeckRasterizer::pageImageSize(document.pagePointSize(page)));
        if (image.isNull())
            continue;
        const QString file = folder.absoluteFilePath(qiv::DeckRasterizer::pageFileName(page + 1));
        if (!image.save(file, "PNG"))
            continue;
        std::printf("page %d\n", page + 1);
        std::fflush(stdout);
    }
    return 0;
}
