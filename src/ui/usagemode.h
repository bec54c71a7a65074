#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qiv {

// The five usage modes; the number is also the column of the vocabulary.
enum class UsageMode { Church = 0, Events = 1, Education = 2, Stage = 3, Broadcast = 4 };

// Where a usage mode starts: the centre workspace, the output panel's tool
// page and lower tab (-1 for none) and the scenes strip.
struct UsageModeStartLayout
{
    QString workspace;
    int outputPage = -1;
    int outputButton = -1;
    bool showScenesStrip = false;
};

QList<UsageMode> allUsageModes();
QString usageModeKey(UsageMode mode);
UsageMode parseUsageMode(const QString &text);
QString usageModeSettingKey();
QString showBibleSettingKey();
UsageMode currentUsageMode();
bool bibleWorkspaceShown();
QStringList availableDetectionTargets();
QString effectiveDetectionTarget(const QString &requested);
QString defaultLayoutPreset(UsageMode mode);
bool modeShowsLowerThirdsButton(UsageMode mode);
UsageModeStartLayout usageModeStartLayout(UsageMode mode);
// The mode kept with the library becomes the setting when it is a known key.
void adoptLibraryUsageMode(const QString &libraryMode);
bool usageModeChoicePending();

// The interface words that change with the usage mode.
class ModeVocabulary
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ModeVocabulary)
public:
    enum Term {
        SegmentName,
        EndPlan,
        HoldResume,
        EndMarker,
        EndOfPlan,
        NewPlanHeader,
        PlanNameExample,
        SegmentLabelExample,
        SpeakerNameExample,
        SpeakerTitleExample,
        AddToCurrentPlan,
        RunFromTopTip,
        ScheduledOnAirNote,
    };

    static QString modeName(UsageMode mode);
    static QString term(Term term);
    // The term for a given mode, not the current one.
    static QString term(Term term, UsageMode mode);
};

// Announces the operator's choice of a usage mode, process-wide.
class UsageModeChoice : public QObject
{
    Q_OBJECT
public:
    static UsageModeChoice &instance();
    void choose(UsageMode mode);

Q_SIGNALS:
    void chosen(const QString &key);

private:
    UsageModeChoice() = default;
};

} // namespace qiv
