#pragma once

// The check of a reply: turns the payload the model handed over into the
// checked draft, enforcing every rule of a draft and noting what it changed.

#include "assistant/draft.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::askqiv {

// What the check reads of the job.
struct CheckContext
{
    Mode mode = Mode::Deck; // a revise without a current draft is deck
    QString pasted;
    QStringList fonts;
    QString fallbackFont = QStringLiteral("Helvetica Neue");
    std::optional<Draft> current;
};

struct CheckResult
{
    std::optional<Draft> draft;
    QString reason; // why there is no draft
};

CheckResult checkDraft(const DraftPayload &payload, const CheckContext &context);

struct DraftFixer;
DraftTheme checkDraftTheme(DraftTheme theme, const QStringList &fonts, const QString &fallbackFont,
                           DraftFixer &fixer);

} // namespace qiv::askqiv
