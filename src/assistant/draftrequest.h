#pragma once

// The body of one draft request to the Messages API: the model, the system
// prompt with its fixed instructions, the operator's pasted text and current
// draft as untrusted data, and how the model must hand the draft over.

#include "assistant/draft.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::askqiv {

// What the operator asked of one draft job.
struct Request
{
    QString prompt;
    QString pasted; // notes or lyrics, text read from added files included
    Mode mode = Mode::Deck;
    std::optional<Draft> current; // the draft on screen, when asking for a change
    QStringList fonts; // families the theme may name
    QString fallbackFont = QStringLiteral("Helvetica Neue"); // in place of a theme font not in fonts
    QString language = QStringLiteral("en"); // reply language code
    QString draftId; // sent on the gateway road; the service makes one when empty
};

// How the model hands the draft over.
enum class OutputMode : int {
    Format = 0, // structured output with the schema as a json_schema format
    Tool = 1, // one call of the draft tool
    PromptSchema = 2, // bare JSON text, the schema quoted in the system prompt
};

// Compact UTF-8 JSON.
QByteArray buildDraftRequest(const Request &request, const QString &model, OutputMode outputMode,
                             const QString &retryNote);
QString draftSystemPrompt(const Request &request, OutputMode outputMode, const QString &retryNote);
QString draftUserContent(const Request &request);
// English name of a reply language; a code naming no language is returned as is.
QString replyLanguageName(const QString &code);
// Families trimmed, blank ones and repeats (any letter case) dropped, order kept.
QStringList fontList(const QStringList &fonts);

} // namespace qiv::askqiv
