/*
 * Maps the stored English preset names to an icon and a translated display name. The stored name
 * is the key for both lookups, so translated text must not be saved in its place.
 */
#include "shell/layoutpresets.h"

#include "ui/usagemode.h"

#include <QCoreApplication>

namespace qiv {

QStringList layoutPresetNames()
{
    return {QStringLiteral("General"), QStringLiteral("Sermon"), QStringLiteral("Conference"),
            QStringLiteral("Stream"), QStringLiteral("Custom")};
}

QString presetIconName(const QString &preset)
{
    const auto is = [&](const char *name) {
        return preset.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("Sermon"))
        return QStringLiteral("text.bubble");
    if (is("Conference"))
        return QStringLiteral("person.2.wave.2");
    if (is("Stream"))
        return QStringLiteral("dot.radiowaves.left.and.right");
    if (is("Custom"))
        return QStringLiteral("rectangle");
    // General and any unknown name share this icon.
    return QStringLiteral("rectangle.3.group");
}

QString presetDisplayName(const QString &preset)
{
    if (preset == QLatin1String("Sermon"))
        return ModeVocabulary::term(ModeVocabulary::SegmentName);
    // The macro only marks the names for translation; the lookup happens on each call, so the
    // result follows the translator installed at that time.
    static const char *const names[]
            = {QT_TRANSLATE_NOOP("qiv", "General"), QT_TRANSLATE_NOOP("qiv", "Sermon"),
               QT_TRANSLATE_NOOP("qiv", "Conference"), QT_TRANSLATE_NOOP("qiv", "Stream"),
               QT_TRANSLATE_NOOP("qiv", "Custom")};
    for (const char *name : names) {
        if (preset.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("qiv", name);
    }
    // An unknown name is shown as it was passed in.
    return preset;
}

} // namespace qiv
