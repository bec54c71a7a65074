#pragma once

#include <QString>

namespace qiv {

// How a deck was filed in the library.
enum class DeckImportOutcome : int { pageImages = 0, textOnly = 1, failed = 2 };

// What importing a deck into the library gave.
struct DeckImportResult
{
    DeckImportOutcome outcome = DeckImportOutcome::failed;
    QString id; // library entry id; empty when failed
    QString title;
    int slideCount = 0;
    QString error;
    // Why the program's own reader refused the package (an entry outside it, a bomb), and
    // the deck failed; or, with the deck imported, why it left out the text of some slides
    // (kept in their places). Empty when it refused nothing.
    QString readerRefusal;
    // The conversion was cancelled, or refused for its pages or the time it took (error says
    // which): nothing was filed.
    bool cancelled = false;
    bool refused = false;
};

} // namespace qiv
