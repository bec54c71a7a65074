#pragma once

#include "model/theme.h"

#include <QList>
#include <QObject>
#include <QString>

namespace qiv {

class Store;

// The theme library and the active theme: the built-in themes under the ones the store keeps
// ("themes", "activeThemeId"), built-ins the user removed kept away ("removedBuiltinThemes"),
// and the two lower-third themes seeded once ("lowerThirdThemesSeeded") and rebuilt only while
// they are as the program built them ("builtinLowerThirdThemeBuilds"). Which theme a screen
// shows is the engine's. GUI thread.
class ThemeModel : public QObject
{
    Q_OBJECT

public:
    // Starts with the built-in themes, the first one active.
    explicit ThemeModel(Store &store, QObject *parent = nullptr);

    static QList<Theme> builtinThemes();

    const QList<Theme> &themes() const { return m_themes; }
    const Theme &activeTheme() const { return m_activeTheme; }
    // The first theme with that id; the active theme for an empty or unknown id.
    const Theme &themeById(const QString &id) const;

    // Construction steps, in this order around the rest of the engine's loading: the stored
    // themes over the built-in ones (stored copies win), removed built-ins dropped, the stored
    // active theme (else the first); then the lower-third themes seeded under the names given
    // and rebuilt while untouched; then the template upgrades, in memory only.
    void load();
    void seedLowerThirdThemes(const QString &staticName, const QString &animatedName);
    void upgradeOnLoad();

    // Writes the list and the active id.
    void save();
    // Replaces (or appends) the theme; a built-in put back is no longer remembered as removed.
    // Announces themesChanged, then activeThemeChanged when it is the active one.
    void upsert(const Theme &theme);
    // Replaces (or appends) the theme and makes it the active one; announces themesChanged,
    // then activeThemeChanged.
    void makeActive(const Theme &theme);
    // Keeps at least one theme; a removed built-in stays removed, a removed active theme
    // hands over to the first one.
    void remove(const QString &id);
    // Makes the theme with that id active and stores the id; false for an unknown id.
    // Announces nothing, so that the engine can first take the look off.
    bool setActive(const QString &id);
    void announceActiveChange() { Q_EMIT activeThemeChanged(); }
    // Appends the theme and saves; announces nothing, so that the engine announces once its
    // whole insertion is in.
    void add(const Theme &theme);
    void announceListChange() { Q_EMIT themesChanged(); }
    // Takes back a theme add() filed: removes the first with the id, saves and announces
    // themesChanged; nothing for an unknown id.
    void discard(const QString &id);

Q_SIGNALS:
    void themesChanged();
    void activeThemeChanged();

private:
    void dropRemovedBuiltins();
    void refreshActiveFromList();

    Store &m_store;
    QList<Theme> m_themes;
    Theme m_activeTheme;
};

} // namespace qiv
