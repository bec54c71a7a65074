#pragma once

// Turns a presentation deck or a PDF into one PNG per page. PDFs are rendered with Qt Pdf;
// other decks are converted to PDF first by LibreOffice ("soffice --headless", run with an
// argument list and a time-out). PowerPoint automation does not exist on this platform,
// so its route always reports itself unavailable.

#include <QString>
#include <QStringList>

namespace qiv::DeckRasterizer {

inline constexpr int converterStartTimeoutMs = 15000;
inline constexpr int converterFinishTimeoutMs = 120000;

// Page image paths in page order inside outputFolder ("page-001.png", …); empty on
// failure with the reason in error. Blocks the calling thread while a converter runs.
QStringList rasterize(const QString &path, const QString &outputFolder, QString *error = nullptr);
// The same on a worker thread ("qiv-deck"); the calling thread keeps handling timers and
// painting (but not user input) until it is done.
QStringList rasterizeResponsively(const QString &path, const QString &outputFolder,
                                  QString *error = nullptr);
QStringList renderPdfPages(const QString &pdfPath, const QString &outputFolder,
                           QString *error = nullptr);
// Converts with the given LibreOffice executable into outputFolder and renders the PDF.
QStringList convertWithLibreOffice(const QString &soffice, const QString &path,
                                   const QString &outputFolder, QString *error = nullptr,
                                   int startTimeoutMs = converterStartTimeoutMs,
                                   int finishTimeoutMs = converterFinishTimeoutMs);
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
