/*
 * Turns the usage mode, one of five, into what depends on it: a stored key, wording, layout
 * choices and start values. The mode is kept as a short text in QSettings, written by
 * UsageModeChoice::choose or adoptLibraryUsageMode and read again on each currentUsageMode call,
 * so no copy can go stale. The enum values serve as indexes into kKeys, the mode names and the
 * columns of kTerms, so these tables must keep the same order. A stored text that is not
 * recognised reads as Church.
 */
#include "ui/usagemode.h"

#include "model/biblefeatures.h"

#include <QCoreApplication>
#include <QSettings>

namespace qiv {

namespace {

// These texts are saved in the settings, so with a changed spelling an existing choice would read
// as Church. A further mode needs its entry at the index of its enum value, and a wider range in
// column.
const char *const kKeys[] = {"church", "events", "education", "stage", "broadcast"};

int column(UsageMode mode)
{
    const int m = static_cast<int>(mode);
    // Keeps the index inside the five-column tables: 3 stays 3, while 7 and -1 both give 0, the
    // church column.
    return m >= 1 && m <= 4 ? m : 0;
}

bool settingIsTrue(const QVariant &value)
{
    // A settings store may hand a bool back as text, so the comparison is on text; a real bool
    // converts to "true" as well. "TRUE" and "1" count as true, while "yes", "2" and a missing
    // value do not.
    return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || value.toString() == QLatin1String("1");
}

// Source texts of the 13 terms, one row per term, one column per mode.
const char *const kTerms[13][5] = {
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Sermon"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Talk"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Lecture"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Script"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Segment")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End Service"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End Event"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End Lesson"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End Show"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End Episode")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Hold / Resume Service"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Hold / Resume Event"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Hold / Resume Lesson"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Hold / Resume Show"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Hold / Resume Episode")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "(end of service)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "(end of event)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "(end of lesson)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "(end of show)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "(end of episode)")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End of the service plan"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End of the event plan"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End of the lesson plan"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End of the running order"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "End of the rundown")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "NEW SERVICE PLAN"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "NEW EVENT PLAN"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "NEW LESSON PLAN"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "NEW RUNNING ORDER"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "NEW RUNDOWN")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Sunday Service"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Annual Conference"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Biology 101 — Week 3"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Opening Night"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Episode 12")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Optional label (e.g. Sermon)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Optional label (e.g. Keynote)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Optional label (e.g. Lecture)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Optional label (e.g. Act One)"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Optional label (e.g. Interview)")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Pastor John Mensah"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Dr. Ada Okafor"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Ms. Clara Jensen"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Lady Macbeth"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Samuel Adeyemi")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Senior Pastor, Grace Chapel"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Chief Executive, Northwind Ltd"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Science Teacher, Hillside School"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Played by Maria Lindqvist"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "e.g. Founder, Brightwave Studio")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Also add to current service"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Also add to current event"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Also add to current lesson"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Also add to current show"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Also add to current episode")},
        {QT_TRANSLATE_NOOP(
                 "qiv::ModeVocabulary",
                 "Take the order of service live from the top and auto-advance through it"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "Take the event plan live from the top and auto-advance through it"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "Take the lesson plan live from the top and auto-advance through it"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "Take the running order live from the top and auto-advance through it"),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "Take the rundown live from the top and auto-advance through it")},
        {QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "QIV will take this order of service On Air automatically at the chosen "
                           "time."),
         QT_TRANSLATE_NOOP(
                 "qiv::ModeVocabulary",
                 "QIV will take this event plan On Air automatically at the chosen time."),
         QT_TRANSLATE_NOOP(
                 "qiv::ModeVocabulary",
                 "QIV will take this lesson plan On Air automatically at the chosen time."),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "QIV will take this running order On Air automatically at the chosen "
                           "time."),
         QT_TRANSLATE_NOOP("qiv::ModeVocabulary",
                           "QIV will take this rundown On Air automatically at the chosen time.")},
};

} // namespace

QList<UsageMode> allUsageModes()
{
    // parseUsageMode searches only this list, so a mode left out here could be stored but not read
    // back.
    return {UsageMode::Church, UsageMode::Events, UsageMode::Education, UsageMode::Stage,
            UsageMode::Broadcast};
}

QString usageModeKey(UsageMode mode)
{
    return QString::fromLatin1(kKeys[column(mode)]);
}

UsageMode parseUsageMode(const QString &text)
{
    for (UsageMode mode : allUsageModes()) {
        // The match is exact: "stage" gives Stage, while "Stage" or an empty text falls through to
        // Church. The index is not checked by column here, so allUsageModes must hold only values
        // that kKeys covers.
        if (text == QLatin1String(kKeys[static_cast<int>(mode)]))
            return mode;
    }
    return UsageMode::Church;
}

QString usageModeSettingKey()
{
    return QStringLiteral("v3/usageMode");
}

QString showBibleSettingKey()
{
    return QStringLiteral("v3/showBible");
}

UsageMode currentUsageMode()
{
    // A setting that was never written reads as an empty text and so gives Church.
    return parseUsageMode(QSettings().value(usageModeSettingKey()).toString());
}

bool bibleWorkspaceShown()
{
    return bibleFeaturesShown();
}

QStringList availableDetectionTargets()
{
    QStringList targets{QStringLiteral("auto"), QStringLiteral("song")};
    // "auto" and "song" are offered in every case; "bible" follows only while the Bible workspace
    // is shown.
    if (bibleWorkspaceShown())
        targets << QStringLiteral("bible");
    return targets;
}

QString effectiveDetectionTarget(const QString &requested)
{
    // With the Bible workspace hidden, even a request for "auto" becomes "song". Otherwise the
    // request is returned as it came, without a check against the available targets.
    return bibleWorkspaceShown() ? requested : QStringLiteral("song");
}

QString defaultLayoutPreset(UsageMode mode)
{
    switch (mode) {
    case UsageMode::Events:
        return QStringLiteral("Conference");
    case UsageMode::Education:
    case UsageMode::Stage:
        return QStringLiteral("General");
    case UsageMode::Broadcast:
        return QStringLiteral("Stream");
    // Church leaves the switch for "Sermon" below, and a value outside the enum ends there too.
    case UsageMode::Church:
        break;
    }
    return QStringLiteral("Sermon");
}

bool modeShowsLowerThirdsButton(UsageMode mode)
{
    return mode == UsageMode::Events || mode == UsageMode::Broadcast;
}

UsageModeStartLayout usageModeStartLayout(UsageMode mode)
{
    switch (mode) {
    case UsageMode::Events:
        return {QStringLiteral("stage"), 0, -1, false};
    case UsageMode::Education:
        return {QStringLiteral("edit"), -1, 2, false};
    case UsageMode::Stage:
        return {QStringLiteral("cuePlan"), 5, -1, true};
    case UsageMode::Broadcast:
        return {QString(), 2, 0, false};
    case UsageMode::Church:
        break;
    }
    // Church, like a value outside the enum, gets the struct's own default values.
    return {};
}

void adoptLibraryUsageMode(const QString &libraryMode)
{
    // Only a known key is stored; an unknown text leaves the current mode in place instead of
    // turning it into Church. The "v3/usageModeChosen" marker is not touched and no signal is
    // sent, so usageModeChoicePending answers as before.
    for (const char *key : kKeys) {
        if (libraryMode == QLatin1String(key)) {
            QSettings().setValue(usageModeSettingKey(), libraryMode);
            return;
        }
    }
}

bool usageModeChoicePending()
{
    // The default of false keeps the choice pending until choose has set the marker.
    return !settingIsTrue(QSettings().value(QStringLiteral("v3/usageModeChosen"), false));
}

QString ModeVocabulary::modeName(UsageMode mode)
{
    // QT_TRANSLATE_NOOP only marks the strings for the translation tools. The lookup happens in tr
    // on each call, so the name follows the translators installed at that moment.
    static const char *const names[] = {
            QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Church"),
            QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Events"),
            QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Education"),
            QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Stage (theatre)"),
            QT_TRANSLATE_NOOP("qiv::ModeVocabulary", "Broadcast"),
    };
    return tr(names[column(mode)]);
}

QString ModeVocabulary::term(Term term)
{
    // Reads the settings on each call; the other overload spares that when the mode is already at
    // hand.
    return ModeVocabulary::term(term, currentUsageMode());
}

QString ModeVocabulary::term(Term term, UsageMode mode)
{
    const int row = static_cast<int>(term);
    // The 13 must match the number of rows in kTerms; a term of 13 or -1 gives a null string
    // instead of an access outside the table. A mode out of range falls back to the church column
    // instead. Row 0 with Education, column 2, gives "Lecture".
    if (row < 0 || row >= 13)
        return QString();
    return tr(kTerms[row][column(mode)]);
}

UsageModeChoice &UsageModeChoice::instance()
{
    // Created on first use and then shared, so receivers connect to the same object that choose
    // emits from.
    static UsageModeChoice choice;
    return choice;
}

void UsageModeChoice::choose(UsageMode mode)
{
    QSettings settings;
    settings.setValue(usageModeSettingKey(), usageModeKey(mode));
    settings.setValue(QStringLiteral("v3/usageModeChosen"), true);
    // Both values are stored and flushed before the signal goes out, so a receiver that calls
    // currentUsageMode or usageModeChoicePending gets the new state.
    settings.sync();
    // The signal is sent even when the mode is the one already stored, so receivers must cope with
    // a repeat.
    Q_EMIT chosen(usageModeKey(mode));
}

} // namespace qiv
