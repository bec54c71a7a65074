// Feeds hostile text to the surtitle script reader: the first byte picks the format (CSV,
// TSV or paragraphs), the rest is the script. Every line it gives has its spoken text on
// one line and a speaker only when one is named, the cue has one slide per line, and on
// short inputs the shown text equals the rule's plain reading (find the first "[" and the
// first "]" after it, remove them and what lies between, start again).
#include "import/scriptimport.h"

#include "support/fuzzhome.h"

#include <cstdlib>

using namespace qiv;

namespace {

QString plainShownTextOf(QString text)
{
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('['));
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            break;
        text.remove(open, close - open + 1);
    }
    QStringList kept;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 1) {
            const QString before = line.left(colon);
            bool letter = false;
            for (const QChar c : before)
                letter = letter || c.isLetter();
            if (letter && before.size() <= 24 && before == before.toUpper())
                line = line.mid(colon + 1).trimmed();
        }
        if (!line.isEmpty())
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto format = ScriptFormat(data[0] % 3);
    const QString text = QString::fromUtf8(fuzz::bytesOf(data + 1, size - 1));

    const QList<ScriptLine> lines = parseScript(text, format);
    for (const ScriptLine &line : lines) {
        if (line.spoken.contains(QLatin1Char('\n')))
            std::abort();
        if (line.speaker && line.speaker->isEmpty())
            std::abort();
    }
    const Cue cue = scriptCue(lines, QStringLiteral("Script"));
    if (cue.slides.size() != lines.size())
        std::abort();

    if (text.size() <= 4096 && shownTextOf(text) != plainShownTextOf(text))
        std::abort();
    return 0;
}
