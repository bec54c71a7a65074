#pragma once

// Turns a presentation deck or a PDF into one PNG per page. PDFs are rendered with Qt Pdf;
// other decks are converted to PDF first by LibreOffice ("soffice --headless", run with an
// argument list and a time-out). PowerPoint automation does not exist on this platform,
// so its route always reports itself unavailable.

#include "import/deckpages.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace qiv::DeckRasterizer {

inline constexpr int converterStartTimeoutMs = 15000;
inline constexpr int converterFinishTimeoutMs = 120000;
// A deck of more pages is refused whole: no service shows them, and rendering them would take
// many minutes.
inline constexpr int maxDeckPages = 1000;
// The page renderer (a process of its own) has this long to open a PDF, and this long in all.
inline constexpr int pdfOpenTimeoutMs = 15000;
inline constexpr int pdfRenderTimeoutMs = 120000;

// What may end a conversion early, and how it ended beyond its pages and message.
struct Run
{
    const std::atomic_bool *stop = nullptr; // turns true: end now
    bool cancelled = false; // it was ended so
    bool refused = false; // too many pages or too long; the message says which
};

// Page image paths in page order inside outputFolder ("page-001.png", …); empty on
// failure with the reason in error. Blocks the calling thread while a converter runs.
QStringList rasterize(const QString &path, const QString &outputFolder, QString *error = nullptr,
                      Run *run = nullptr);
// The same on a worker thread ("qiv-deck"); the calling thread keeps handling timers and
// painting (but not user input) until it is done. keepGoing, when given, is asked every 50 ms
// on the calling thread (where it may serve user input: a Cancel); once it says no, or once the
// application quits, the conversion ends at once as cancelled.
QStringList rasterizeResponsively(const QString &path, const QString &outputFolder,
                                  QString *error = nullptr,
                                  const std::function<bool()> &keepGoing = {}, Run *run = nullptr);
// Renders in the page renderer "qiv-deck-pages", a process of its own that is ended when it
// takes longer than it may: a file that hangs or crashes the PDF library never reaches the
// program.
QStringList renderPdfPages(const QString &pdfPath, const QString &outputFolder,
                           QString *error = nullptr, Run *run = nullptr,
                           int openTimeoutMs = pdfOpenTimeoutMs,
                           int renderTimeoutMs = pdfRenderTimeoutMs);
// Converts with the given LibreOffice executable into outputFolder and renders the PDF.
QStringList convertWithLibreOffice(const QString &soffice, const QString &path,
                                   const QString &outputFolder, QString *error = nullptr,
                                   int startTimeoutMs = converterStartTimeoutMs,
                                   int finishTimeoutMs = converterFinishTimeoutMs,
                                   Run *run = nullptr);
// The page renderer: "qiv-deck-pages" beside the program, else where the build made it;
// empty when there is none.
QString pageRendererProgram();
QStringList convertWithPowerPoint(const QString &path, const QString &outputFolder,
                                  QString *error = nullptr);
QStringList powerShellArguments();

QString findSoffice();
bool libreOfficeAvailable();
bool powerPointAvailable();

bool isDeckSuffix(const QString &suffix);
bool isPowerPointSuffix(const QString &suffix);
bool isDeckFile(const QString &path);
bool needsConversion(const QString &path);
bool canRasterize(const QString &path);
bool converterMissing(const QString &path);

} // namespace qiv::DeckRasterizer
