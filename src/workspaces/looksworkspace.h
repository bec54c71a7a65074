#pragma once

#include "ui/tileselection.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QGridLayout;
class QMenu;
class QLabel;
class QPushButton;
class QToolButton;

namespace qiv {

class LookModel;
class RevozoruvEngine;
class ThemeModel;

// Calls a function on a left-button double click of the object it watches and consumes
// that event; everything else passes on.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(std::function<void()> callback, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_callback;
};

// The centre page that chooses what the screens look like: theme tiles (multi-select, make
// live, delete) and look tiles (pick one, make it live or take it off).
class LooksWorkspace : public QWidget
{
    Q_OBJECT

public:
    LooksWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuildThemes();
    void rebuildLooks();
    void makeThemeLive(const QString &id);
    // Asks first; the engine keeps its last theme.
    void deleteThemes(const QStringList &ids);
    void makeLookLive(const QString &id);
    void takeLookOff();

    // The right-click menus of a tile, built from the state at the call.
    QMenu *buildThemeMenu(const QString &themeId, QWidget *parent);
    QMenu *buildLookMenu(const QString &lookId, QWidget *parent);

    // Replaces the Yes/No question before deleting (tests); empty asks with a message box.
    using Confirm = std::function<bool(const QString &text)>;
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    const TileSelection &themeSelection() const { return m_themeSelection; }
    QString pickedLookId() const { return m_pickedLookId; }
    QWidget *themePickBar() const { return m_themePickBar; }
    QWidget *lookPickBar() const { return m_lookPickBar; }
    QGridLayout *themeGrid() const { return m_themeGrid; }
    QGridLayout *lookGrid() const { return m_lookGrid; }
    QLabel *themeCount() const { return m_themeCount; }
    QLabel *lookCount() const { return m_lookCount; }
    QLabel *looksNote() const { return m_looksNote; }
    QPushButton *editThemesButton() const { return m_editThemes; }
    QPushButton *editLooksButton() const { return m_editLooks; }

private:
    QToolButton *buildThemeTile(const QString &id, const QString &name, const QString &background,
                                const QString &text, bool selected, bool live);
    QToolButton *buildLookTile(const QString &id, const QString &name, int screens, bool picked,
                               bool live);
    void rebuildThemePickBar();
    void rebuildLookPickBar();
    QStringList themeIds() const;

    RevozoruvEngine *m_engine = nullptr;
    LookModel &m_looks;
    ThemeModel &m_themes;
    QGridLayout *m_themeGrid = nullptr;
    TileSelection m_themeSelection;
    QLabel *m_themeCount = nullptr;
    QWidget *m_themePickBar = nullptr;
    QWidget *m_lookPickBar = nullptr;
    QString m_pickedLookId;
    QGridLayout *m_lookGrid = nullptr;
    QLabel *m_lookCount = nullptr;
    QLabel *m_looksNote = nullptr;
    QPushButton *m_editThemes = nullptr;
    QPushButton *m_editLooks = nullptr;
    Confirm m_confirm;
};

} // namespace qiv
