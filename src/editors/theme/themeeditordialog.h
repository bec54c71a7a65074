#pragma once

// The theme editor: one window that edits a private working copy of one
// theme (its background, its designs and their positioned objects) and writes
// it to the engine only on Save or Make Active.

#include "editors/theme/canvasobject.h"
#include "model/theme.h"
#include "ui/tileselection.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QFontComboBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class ObjectCanvasWidget;
class RevozoruvEngine;
class ThemeModel;

// The background of the edited theme as the canvas shows it.
struct EditorBackground
{
    QColor color{8, 8, 8};
    BackgroundMode mode = BackgroundMode::solid;
    QColor endColor{0, 0, 0};
    double angle = 90;
    QString imagePath;
    BackgroundFit fit = BackgroundFit::fill;
    double dim = 0;

    bool operator==(const EditorBackground &) const = default;

    static EditorBackground of(const Theme &theme);
    static EditorBackground of(const ObjectCanvasWidget &canvas);
    void writeTo(Theme &theme) const;
    // Also drops the canvas's decoded picture, so the next paint reads it again.
    void applyTo(ObjectCanvasWidget &canvas) const;
};

// One undo step of the design on show: its objects and the whole background.
struct EditorSnapshot
{
    QList<CanvasObject> objects;
    EditorBackground background;
};

// A design deletion that Undo can take back.
struct DeletedDesignsRecord
{
    QList<ThemeLayout> layouts;
    QStringList seededLayouts;
    int selectedRow = -1;
    QStringList idsAfter;
};

struct DesignDeletionPlan
{
    Theme theme;
    QStringList deletedIds;
    QStringList keptIds;
};

class ThemeEditorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int historyLimit = 100;
    static constexpr int deletedDesignsLimit = 20;

    ThemeEditorDialog(RevozoruvEngine *engine, QWidget *parent);
    ~ThemeEditorDialog() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- State ------------------------------------------------------------------------
    ObjectCanvasWidget *canvas() const { return m_canvas; }
    const Theme &workingTheme() const { return m_workingTheme; }
    QString editedThemeId() const { return m_editedThemeId; }
    int currentDesign() const { return m_currentDesign; }
    const QList<EditorSnapshot> &history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }
    const QList<DeletedDesignsRecord> &deletedDesigns() const { return m_deletedDesigns; }
    int deleteTarget() const { return m_deleteTarget; }
    void setDeleteTarget(int target) { m_deleteTarget = target; }
    bool newThemePending() const { return m_newThemePending; }
    TileSelection &objectSelection() { return m_objectSelection; }
    QMenu *designMenu() const { return m_designMenu; }

    // --- Theme and designs --------------------------------------------------------------
    void loadTheme(const Theme &theme);
    void selectDesign(int index);
    void flushCanvasToDesign();
    // The working theme with the canvas's background, as Save writes it.
    Theme composeTheme();
    void recordHistory();
    void undo();
    void redo();
    void save();
    void makeActive();
    void newTheme();
    void newLowerThirdTheme();
    void deleteThemes();
    void rebuildThemeLists();

    // --- Inspector services ---------------------------------------------------------------
    // The canvas object at the index, or a scratch object reset to the default text.
    CanvasObject &objectForEdit(int index);
    void editMotion(int index, const std::function<void(ObjectMotion &)> &change);
    using BackgroundEdit = EditorBackground;
    void editBackground(const std::function<void(BackgroundEdit &)> &edit);
    void importFonts(int index, QFontComboBox *fontBox);
    void rebuildObjectList();
    void rebuildInspector();
    // Lets `change` edit the theme's lyric and scripture lower-third settings
    // (the defaults when it has none) and shows the result; records no step.
    void editContentLowerThirds(const std::function<void(ContentLowerThirdSettings &)> &change);
    void addShapeSection(int index, bool lowerThirdDesign);
    void addMotionSection(int index);
    bool isLowerThirdDesign() const;
    QVBoxLayout *inspectorLayout() const { return m_inspectorLayout; }
    QVBoxLayout *objectListLayout() const { return m_objectListLayout; }

    // --- Design list (themeeditordialog_designs.cpp) ----------------------------------
    void rebuildDesignList();
    void refreshDesignTooltips();
    void rebuildDesignMenu();
    void addDesign(const QString &key);
    void addTemplateDesign(const QString &kind);
    void addLowerThirdDesign(const ThemeLayout &templateLayout);
    void addCompareLowerThirdDesign(int count);
    void addLowerThirdPresetDesign(const QString &presetId);
    void showDesignMenu(const QPoint &position);
    void duplicateDesign(int row);
    void useDesignFor(int row);
    void commitDesignName(QListWidgetItem *item);
    void resetDesignToBuiltIn();
    void deleteDesigns(int row = -1);
    bool undoDesignDeletion();
    static DesignDeletionPlan planDesignDeletion(const Theme &theme, const QStringList &ids);
    static QString keptDesignsMessage(const DesignDeletionPlan &plan);
    static bool isLowerThirdTheme(const Theme &theme);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    QWidget *buildLeftColumn();
    QWidget *buildRightColumn();
    void selectThemeRow(QListWidget *list, QListWidget *otherList, int row);
    void updateActiveButton(bool active);
    void applySnapshot(const EditorSnapshot &snapshot);
    void onDeleteKey();
    void showDesign(int index); // rebuilds the list, then selects
    void buildBackgroundView();
    void buildLowerThirdDesignView();
    void buildObjectView(int index);
    void addTextSection(int index, bool lowerThird);
    void addTextLayoutRows(int index);
    void addImageSection(int index);
    void addPlacementSection(int index);
    void addBuildSection(int index);
    void addFollowColorRow(const QString &token, const std::function<void(const QString &)> &onToken);
    void addMotionPresetRows(int index, const QString &title, bool entrance);
    void adjustInspectorWidth();
    void commitEdit(); // repaint and one history step
    QString roleDescription(int index) const;

    RevozoruvEngine *m_engine = nullptr;
    ThemeModel *m_themes = nullptr;
    ObjectCanvasWidget *m_canvas = nullptr;
    Theme m_workingTheme;
    QString m_editedThemeId;
    int m_currentDesign = -1;
    QList<EditorSnapshot> m_history;
    int m_historyIndex = -1;
    QList<DeletedDesignsRecord> m_deletedDesigns;
    TileSelection m_objectSelection;
    int m_deleteTarget = 0;
    bool m_newThemePending = false;
    bool m_suppressRemovedNotice = false;

    QListWidget *m_themesList = nullptr;
    QListWidget *m_lowerThirdThemesList = nullptr;
    QListWidget *m_slidesList = nullptr;
    QMenu *m_designMenu = nullptr;
    QVBoxLayout *m_objectListLayout = nullptr;
    QVBoxLayout *m_inspectorLayout = nullptr;
    QWidget *m_inspectorScroll = nullptr;
    QWidget *m_inspectorPanel = nullptr;
    QWidget *m_rightColumn = nullptr;
    QPushButton *m_activeButton = nullptr;
};

// Writes every background member but the colour, drops the decoded picture
// and repaints.
void setCanvasBackground(ObjectCanvasWidget &canvas, BackgroundMode mode, const QColor &endColor,
                         double angle, const QString &imagePath, BackgroundFit fit, double dim);

// A text object's scaling: its own, or "down" for content placeholders.
TextScaling effectiveScaling(const CanvasObject &object);
bool containsContentPlaceholder(const QString &text);
// (caption, placeholder) entries of the CONTENT box for a design.
QList<QPair<QString, QString>> contentCatalogue(bool lowerThird, const QString &content);
// The shadow's direction in whole degrees (315 without an offset) and its length.
int shadowAngle(QPointF offset);
int shadowDistance(QPointF offset);
QPointF shadowOffsetFor(int angle, double distance);

// Opens the one theme editor window, or brings the open one forward.
QWidget *openThemeEditor(RevozoruvEngine *engine, QWidget *parent);

} // namespace qiv
