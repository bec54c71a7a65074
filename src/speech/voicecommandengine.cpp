#include "speech/voicecommandengine.h"

#include "scripture/referencescan.h"

namespace qiv {

namespace {

QString group(const VoiceCommandEngine::Groups &groups, int index)
{
    return index < groups.size() && groups.at(index) ? *groups.at(index) : QString();
}

bool isStrippable(QChar c)
{
    return c.isSpace() || c.isPunct();
}

QString parseShowReference(const QString &text, const BibleReference &reference)
{
    static const QRegularExpression spoken(
            QStringLiteral("^([1-3]? ?[a-z]+) (\\d+)(?:[: ](\\d+))?"));
    static const QRegularExpression language(QStringLiteral("(?:^|\\s)((?:in|en) \\S+)$"));
    QString result;
    const QRegularExpressionMatch m = spoken.match(text);
    if (m.hasMatch()) {
        result = m.captured(1) + QLatin1Char(' ') + m.captured(2);
        if (m.capturedStart(3) >= 0)
            result += QLatin1Char(':') + m.captured(3);
    } else {
        result = reference.toString().toLower();
    }
    const QRegularExpressionMatch tail = language.match(text);
    if (tail.hasMatch())
        result += QLatin1Char(' ') + tail.captured(1);
    return result;
}

std::optional<VoiceCommand> showReferenceParser(const VoiceCommandEngine::Groups &groups)
{
    QString rest = group(groups, 1);
    qsizetype start = 0;
    qsizetype end = rest.size();
    while (start < end && isStrippable(rest.at(start)))
        ++start;
    while (end > start && isStrippable(rest.at(end - 1)))
        --end;
    rest = rest.mid(start, end - start);
    if (rest.isEmpty())
        return std::nullopt;
    const QList<BibleReference> references = parseBibleReferences(rest);
    if (references.isEmpty())
        return std::nullopt;
    VoiceCommand command;
    command.kind = VoiceCommand::ShowReference;
    command.argument = parseShowReference(rest, references.first());
    return command;
}

std::optional<VoiceCommand> sectionParser(const VoiceCommandEngine::Groups &groups)
{
    const QString name = group(groups, 1).trimmed();
    const QString number = group(groups, 2).trimmed();
    VoiceCommand command;
    command.kind = VoiceCommand::JumpToSection;
    command.argument = number.isEmpty() ? name : name + QLatin1Char(' ') + number;
    return command;
}

std::optional<VoiceCommand> bookChapterVerseParser(const VoiceCommandEngine::Groups &groups)
{
    const QString verse = group(groups, 3);
    QString text = group(groups, 1).trimmed() + QLatin1Char(' ') + group(groups, 2);
    if (!verse.isEmpty())
        text += QLatin1Char(':') + verse;
    text = text.trimmed();
    const QString language = group(groups, 4);
    if (!language.isEmpty())
        text += QLatin1Char(' ') + language;
    VoiceCommand command;
    command.kind = VoiceCommand::ShowReference;
    command.argument = text;
    return command;
}

std::optional<VoiceCommand> goToParser(const VoiceCommandEngine::Groups &groups)
{
    const QString target = group(groups, 1).trimmed();
    if (target.isEmpty())
        return std::nullopt;
    VoiceCommand command;
    command.kind = VoiceCommand::GoTo;
    command.argument = target;
    return command;
}

} // namespace

QString describeVoiceCommand(const VoiceCommand &command)
{
    switch (command.kind) {
    case VoiceCommand::NextSlide: return QStringLiteral("next slide");
    case VoiceCommand::PreviousSlide: return QStringLiteral("previous slide");
    case VoiceCommand::BlackScreen: return QStringLiteral("black screen");
    case VoiceCommand::ClearBlack: return QStringLiteral("clear black");
    case VoiceCommand::ClearAll: return QStringLiteral("clear all");
    case VoiceCommand::GoLive: return QStringLiteral("go live");
    case VoiceCommand::StartDetection: return QStringLiteral("start detection");
    case VoiceCommand::StopDetection: return QStringLiteral("stop detection");
    case VoiceCommand::NextVerse: return QStringLiteral("next verse");
    case VoiceCommand::PreviousVerse: return QStringLiteral("previous verse");
    case VoiceCommand::JumpToSection: return QStringLiteral("jump to %1").arg(command.argument);
    case VoiceCommand::ShowReference: return QStringLiteral("show %1").arg(command.argument);
    case VoiceCommand::StartTimer:
        return QStringLiteral("start timer (%1s)").arg(qint64(command.seconds));
    case VoiceCommand::StopTimer: return QStringLiteral("stop timer");
    case VoiceCommand::GoTo: return QStringLiteral("go to %1").arg(command.argument);
    case VoiceCommand::ClearAudience: return QStringLiteral("clear audience");
    case VoiceCommand::ClearStage: return QStringLiteral("clear stage");
    }
    return QString();
}

bool occursAtWordStart(const QString &haystack, const QString &needle)
{
    if (needle.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = haystack.indexOf(needle, from, Qt::CaseSensitive);
        if (at < 0)
            return false;
        if (at == 0 || !haystack.at(at - 1).isLetterOrNumber())
            return true;
        from = at + 1;
    }
}

std::optional<VoiceCommand> parseTimerCommand(const VoiceCommandEngine::Groups &groups)
{
    const QString digits = group(groups, 1);
    const double number = digits.isEmpty() ? 0 : digits.toDouble();
    const QString unit = groups.size() > 2 && groups.at(2) ? *groups.at(2)
                                                           : QStringLiteral("minutes");
    VoiceCommand command;
    command.kind = VoiceCommand::StartTimer;
    command.seconds = unit.startsWith(QLatin1String("second")) ? number : number * 60;
    return command;
}

VoiceCommandEngine::VoiceCommandEngine(double minConfidence)
    : m_minConfidence(minConfidence)
{
    installDefaultPatterns();
}

void VoiceCommandEngine::installDefaultPatterns()
{
    const auto phrase = [this](const char *text, VoiceCommand::Kind kind) {
        Pattern entry;
        entry.text = QString::fromUtf8(text);
        entry.kind = kind;
        m_patterns.append(entry);
    };
    const auto pattern = [this](const char *source, double confidence, auto parser) {
        Pattern entry;
        entry.isRegex = true;
        entry.text = QString::fromUtf8(source);
        entry.regex = QRegularExpression(entry.text, QRegularExpression::CaseInsensitiveOption);
        entry.parser = parser;
        entry.confidence = confidence;
        m_patterns.append(entry);
    };
    using K = VoiceCommand;
    phrase("next verse", K::NextVerse);
    phrase("previous verse", K::PreviousVerse);
    phrase("next slide", K::NextSlide);
    phrase("previous slide", K::PreviousSlide);
    phrase("next", K::NextSlide);
    phrase("previous", K::PreviousSlide);
    phrase("back", K::PreviousSlide);
    phrase("clear", K::ClearAll);
    phrase("blank", K::BlackScreen);
    phrase("black", K::BlackScreen);
    pattern("\\bshow\\s+(.+)$", 0.8, showReferenceParser);
    phrase("show", K::ClearBlack);
    phrase("show screen", K::ClearBlack);
    phrase("unblank", K::ClearBlack);
    phrase("un-blank", K::ClearBlack);
    phrase("un blank", K::ClearBlack);
    phrase("go live", K::GoLive);
    phrase("start detection", K::StartDetection);
    phrase("stop detection", K::StopDetection);
    phrase("start listening", K::StartDetection);
    phrase("stop listening", K::StopDetection);
    pattern("go to (verse|chorus|bridge|intro|outro|pre[\\s-]?chorus|tag|interlude|refrain)"
            "( ?\\d?)?",
            0.85, sectionParser);
    pattern("(?:show|display) ([1-3]? ?[a-z]+) (\\d+)(?:[: ](\\d+))?(?:.*\\s((?:in|en) \\S+)$)?",
            0.8, bookChapterVerseParser);
    pattern("start (?:a )?timer (?:for )?(\\d+)(?: (minute|minutes|second|seconds))?", 0.85,
            parseTimerCommand);
    phrase("stop timer", K::StopTimer);
    phrase("end timer", K::StopTimer);
    phrase("clear audience", K::ClearAudience);
    phrase("clear the audience", K::ClearAudience);
    phrase("clear screen", K::ClearAll);
    phrase("clear stage", K::ClearStage);
    phrase("clear the stage", K::ClearStage);
    pattern("^go to (.+)$", 0.7, goToParser);
}

std::optional<VoiceCommand> VoiceCommandEngine::match(const Pattern &pattern,
                                                      const QString &text) const
{
    if (!pattern.isRegex) {
        if (!occursAtWordStart(text, pattern.text))
            return std::nullopt;
        VoiceCommand command;
        command.kind = pattern.kind;
        command.confidence = pattern.confidence;
        command.heard = pattern.text;
        return command;
    }
    const QRegularExpressionMatch m = pattern.regex.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Groups groups;
    for (int i = 0; i <= pattern.regex.captureCount(); ++i) {
        if (m.capturedStart(i) < 0)
            groups.append(std::nullopt);
        else
            groups.append(m.captured(i));
    }
    std::optional<VoiceCommand> command = pattern.parser ? pattern.parser(groups) : std::nullopt;
    if (command) {
        command->confidence = pattern.confidence;
        command->heard = m.captured(0);
    }
    return command;
}

std::optional<VoiceCommand> VoiceCommandEngine::longestContainingPhrase(
        const VoiceCommand &phrase, const QString &text) const
{
    std::optional<VoiceCommand> candidate;
    for (const Pattern &entry : m_patterns) {
        if (entry.isRegex)
            continue;
        const qsizetype floor = candidate ? candidate->heard.size() : phrase.heard.size();
        if (entry.text.size() <= floor || !occursAtWordStart(entry.text, phrase.heard))
            continue;
        const std::optional<VoiceCommand> longer = match(entry, text);
        if (longer && longer->confidence >= m_minConfidence)
            candidate = longer;
    }
    return candidate;
}

std::optional<VoiceCommand> VoiceCommandEngine::recognise(const QString &heard) const
{
    const QString text = heard.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const Pattern &entry : m_patterns) {
        const std::optional<VoiceCommand> command = match(entry, text);
        if (!command || command->confidence < m_minConfidence)
            continue;
        if (entry.isRegex)
            return command;
        if (const auto longer = longestContainingPhrase(*command, text))
            return longer;
        return command;
    }
    return std::nullopt;
}

} // namespace qiv
