#pragma once

// Spoken operator commands: one transcript line in, at most one command out, from a fixed
// ordered table of phrases and patterns.

#include <QList>
#include <QMetaType>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

struct VoiceCommand
{
    enum Kind : qint32 {
        NextSlide = 0,
        PreviousSlide = 1,
        BlackScreen = 2,
        ClearBlack = 3,
        ClearAll = 4,
        GoLive = 5,
        StartDetection = 6,
        StopDetection = 7,
        NextVerse = 8,
        PreviousVerse = 9,
        JumpToSection = 10,
        ShowReference = 11,
        StartTimer = 12,
        StopTimer = 13,
        GoTo = 14,
        ClearAudience = 15,
        ClearStage = 16,
    };

    Kind kind = NextSlide;
    QString argument;
    double seconds = 0;
    double confidence = 0;
    QString heard;

    bool operator==(const VoiceCommand &) const = default;
};

// The toast's short English text ("next slide", "show john 3:16", "start timer (300s)").
QString describeVoiceCommand(const VoiceCommand &command);

class VoiceCommandEngine
{
public:
    using Groups = QList<std::optional<QString>>;

    struct Pattern
    {
        bool isRegex = false;
        QString text;
        VoiceCommand::Kind kind = VoiceCommand::NextSlide;
        QRegularExpression regex;
        std::function<std::optional<VoiceCommand>(const Groups &)> parser;
        double confidence = 0.95;
    };

    explicit VoiceCommandEngine(double minConfidence);

    std::optional<VoiceCommand> recognise(const QString &heard) const;

private:
    void installDefaultPatterns();
    std::optional<VoiceCommand> match(const Pattern &pattern, const QString &text) const;
    std::optional<VoiceCommand> longestContainingPhrase(const VoiceCommand &phrase,
                                                        const QString &text) const;

    QList<Pattern> m_patterns;
    double m_minConfidence = 0.5;
};

// Whether needle occurs where no letter or digit stands just before it.
bool occursAtWordStart(const QString &haystack, const QString &needle);
// "start timer 5" as 300 s, "start a timer for 30 seconds" as 30 s.
std::optional<VoiceCommand> parseTimerCommand(const VoiceCommandEngine::Groups &groups);

} // namespace qiv

Q_DECLARE_METATYPE(qiv::VoiceCommand)
