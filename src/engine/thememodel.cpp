#include "engine/thememodel.h"

#include "model/constants.h"
#include "model/lowerthirdthemes.h"
#include "model/themestorejson.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace qiv {

namespace {

// Ids of built-in themes the user removed, so that they stay removed.
const QString removedBuiltinThemesKey = QStringLiteral("removedBuiltinThemes");
// Fingerprints of the lower-third themes as the program last built them, by id.
const QString lowerThirdBuildsKey = QStringLiteral("builtinLowerThirdThemeBuilds");

bool isBuiltinThemeId(const QString &id)
{
    static const QStringList ids{QStringLiteral("default-dark"), QStringLiteral("bold-red"),
                                 QStringLiteral("minimal-white"), lowerThirdStaticThemeId,
                                 lowerThirdAnimatedThemeId};
    return ids.contains(id);
}

QStringList storedIdList(Store &store, const QString &key)
{
    QStringList ids;
    const QString text = store.getJson(key);
    if (text.isEmpty())
        return ids;
    for (const QJsonValue &value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        if (value.isString())
            ids.append(value.toString());
    }
    return ids;
}

void putIdList(Store &store, const QString &key, const QStringList &ids)
{
    store.putJson(
            key,
            QString::fromUtf8(
                    QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact)));
}

QJsonObject storedObject(Store &store, const QString &key)
{
    const QString text = store.getJson(key);
    return text.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(text.toUtf8()).object();
}

void putObject(Store &store, const QString &key, const QJsonObject &object)
{
    store.putJson(key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QString fingerprint(const Theme &theme)
{
    const QByteArray json = QJsonDocument(themeToJson(theme)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha1).toHex());
}

Theme builtinTheme(const QString &id, const QString &name, QColor background, QColor text,
                   QColor accent, double lineSize, double labelSize, TextAlignment align,
                   double spacing, QColor translation, double verseSize, double referenceSize,
                   double translationSize)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    theme.background = background;
    theme.textColor = text;
    theme.sectionLabelColor = accent;
    theme.lineFontSize = lineSize;
    theme.sectionLabelFontSize = labelSize;
    theme.textAlign = align;
    theme.lineSpacing = spacing;
    theme.verseColor = text;
    theme.referenceColor = accent;
    theme.translationColor = translation;
    theme.verseFontSize = verseSize;
    theme.referenceFontSize = referenceSize;
    theme.translationFontSize = translationSize;
    theme.scriptureAlign = align;
    return theme;
}

} // namespace

ThemeModel::ThemeModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_themes(builtinThemes())
    , m_activeTheme(m_themes.first())
{ }

QList<Theme> ThemeModel::builtinThemes()
{
    return {
            builtinTheme(QStringLiteral("default-dark"), tr("Default Dark"),
                         QColor(8, 8, 8), QColor(255, 255, 255), QColor(200, 16, 46), 96, 22,
                         TextAlignment::center, 24, QColor(136, 136, 136), 80, 64, 24),
            builtinTheme(QStringLiteral("bold-red"), tr("Bold Red"),
                         QColor(200, 16, 46), QColor(255, 255, 255), QColor(255, 184, 192), 110, 24,
                         TextAlignment::leading, 28, QColor(255, 255, 255), 90, 64, 22),
            builtinTheme(QStringLiteral("minimal-white"), tr("Minimal White"),
                         QColor(250, 250, 250), QColor(10, 10, 10), QColor(155, 11, 34), 92, 20,
                         TextAlignment::center, 20, QColor(102, 102, 102), 76, 56, 22),
    };
}

const Theme &ThemeModel::themeById(const QString &id) const
{
    if (!id.isEmpty()) {
        for (const Theme &theme : m_themes) {
            if (theme.id == id)
                return theme;
        }
    }
    return m_activeTheme;
}

void ThemeModel::load()
{
    for (const Theme &stored : m_store.loadThemes()) {
        auto it = std::find_if(m_themes.begin(), m_themes.end(),
                               [&](const Theme &t) { return t.id == stored.id; });
        if (it != m_themes.end())
            *it = stored;
        else
            m_themes.append(stored);
    }
    dropRemovedBuiltins();
    // A stored copy of the first built-in theme wins over the built-in one.
    m_activeTheme = m_themes.first();
    const QString activeId = m_store.loadActiveThemeId();
    if (!activeId.isEmpty()) {
        for (const Theme &theme : std::as_const(m_themes)) {
            if (theme.id == activeId) {
                m_activeTheme = theme;
                break;
            }
        }
    }
}

void ThemeModel::save()
{
    m_store.saveThemes(m_themes);
    m_store.saveActiveThemeId(m_activeTheme.id);
}

void ThemeModel::refreshActiveFromList()
{
    for (const Theme &theme : std::as_const(m_themes)) {
        if (theme.id == m_activeTheme.id) {
            m_activeTheme = theme;
            return;
        }
    }
}

void ThemeModel::upsert(const Theme &theme)
{
    QStringList removed = storedIdList(m_store, removedBuiltinThemesKey);
    if (removed.removeAll(theme.id) > 0)
        putIdList(m_store, removedBuiltinThemesKey, removed);
    auto it = std::find_if(m_themes.begin(), m_themes.end(),
                           [&](const Theme &t) { return t.id == theme.id; });
    if (it == m_themes.end()) {
        m_themes.append(theme);
        save();
        Q_EMIT themesChanged();
        return;
    }
    *it = theme;
    const bool active = m_activeTheme.id == theme.id;
    if (active)
        m_activeTheme = theme;
    save();
    Q_EMIT themesChanged();
    if (active)
        Q_EMIT activeThemeChanged();
}

void ThemeModel::makeActive(const Theme &theme)
{
    auto it = std::find_if(m_themes.begin(), m_themes.end(),
                           [&](const Theme &t) { return t.id == theme.id; });
    if (it == m_themes.end())
        m_themes.append(theme);
    else
        *it = theme;
    m_activeTheme = theme;
    save();
    Q_EMIT themesChanged();
    Q_EMIT activeThemeChanged();
}

void ThemeModel::remove(const QString &id)
{
    if (m_themes.size() < 2)
        return;
    auto it = std::find_if(m_themes.begin(), m_themes.end(),
                           [&](const Theme &t) { return t.id == id; });
    if (it == m_themes.end())
        return;
    m_themes.erase(it);
    // A built-in theme the user removed must not come back with the next start.
    if (isBuiltinThemeId(id)) {
        QStringList removed = storedIdList(m_store, removedBuiltinThemesKey);
        if (!removed.contains(id)) {
            removed.append(id);
            putIdList(m_store, removedBuiltinThemesKey, removed);
        }
    }
    const bool activeChanged = m_activeTheme.id == id;
    if (activeChanged) {
        m_activeTheme = m_themes.first();
        m_store.saveActiveThemeId(m_activeTheme.id);
    }
    save();
    Q_EMIT themesChanged();
    if (activeChanged)
        Q_EMIT activeThemeChanged();
}

bool ThemeModel::setActive(const QString &id)
{
    auto it = std::find_if(m_themes.cbegin(), m_themes.cend(),
                           [&](const Theme &t) { return t.id == id; });
    if (it == m_themes.cend())
        return false;
    m_activeTheme = *it;
    m_store.saveActiveThemeId(m_activeTheme.id);
    return true;
}

void ThemeModel::add(const Theme &theme)
{
    m_themes.append(theme);
    save();
}

void ThemeModel::discard(const QString &id)
{
    const auto it = std::find_if(m_themes.cbegin(), m_themes.cend(),
                                 [&](const Theme &t) { return t.id == id; });
    if (it == m_themes.cend())
        return;
    m_themes.erase(it);
    save();
    Q_EMIT themesChanged();
}

void ThemeModel::dropRemovedBuiltins()
{
    const QStringList removed = storedIdList(m_store, removedBuiltinThemesKey);
    for (const QString &id : removed) {
        if (!isBuiltinThemeId(id) || m_themes.size() < 2)
            continue;
        m_themes.removeIf([&](const Theme &t) { return t.id == id; });
    }
}

// The two lower-third themes are rebuilt from the current template only while they are
// as the program made them: a copy whose content lower thirds are switched on, or that
// the user changed after it was built (its fingerprint differs), stays as it is. A copy
// from before content lower thirds existed, and without a fingerprint, is upgraded.
void ThemeModel::seedLowerThirdThemes(const QString &staticName, const QString &animatedName)
{
    QJsonObject builds = storedObject(m_store, lowerThirdBuildsKey);
    const auto record = [&](const Theme &theme) { builds.insert(theme.id, fingerprint(theme)); };

    bool rebuilt = false;
    for (Theme &theme : m_themes) {
        if (theme.id != lowerThirdStaticThemeId && theme.id != lowerThirdAnimatedThemeId)
            continue;
        if (theme.contentLowerThirds && theme.contentLowerThirds->enabled)
            continue;
        const QString built = builds.value(theme.id).toString();
        const bool untouched = built.isEmpty() ? !theme.contentLowerThirds.has_value()
                                               : built == fingerprint(theme);
        if (!untouched)
            continue;
        theme = builtinLowerThirdTheme(theme.id, theme.name, theme.id == lowerThirdAnimatedThemeId);
        record(theme);
        rebuilt = true;
    }
    if (rebuilt) {
        refreshActiveFromList();
        save();
        putObject(m_store, lowerThirdBuildsKey, builds);
        Q_EMIT themesChanged();
    }

    if (!m_store.isOpen() || m_store.getJson(lowerThirdThemesSeededKey) == QLatin1String("true"))
        return;
    const QStringList removed = storedIdList(m_store, removedBuiltinThemesKey);
    bool added = false;
    for (const Theme &theme : missingBuiltinLowerThirdThemes(m_themes, staticName, animatedName)) {
        if (removed.contains(theme.id))
            continue;
        m_themes.append(theme);
        record(theme);
        added = true;
    }
    if (added) {
        save();
        putObject(m_store, lowerThirdBuildsKey, builds);
        Q_EMIT themesChanged();
    }
    m_store.putJson(lowerThirdThemesSeededKey, QStringLiteral("true"));
}

// In memory only: the upgraded themes reach the Store with the next save of the list.
void ThemeModel::upgradeOnLoad()
{
    bool changed = false;
    for (Theme &theme : m_themes)
        changed = theme.ensureTemplateLayouts() || changed;
    for (Theme &theme : m_themes)
        changed = theme.upgradeBuiltInSectionLabels() || changed;
    if (changed)
        refreshActiveFromList();
}

} // namespace qiv
