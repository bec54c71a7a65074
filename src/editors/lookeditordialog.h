#pragma once

// The looks of the show: per screen a theme, the visible layers and how each layer is
// mixed and changed, plus an optional theme for every screen. Edits a working copy of
// the look list; a look reaches the library on Save, Make Live, Close, when another
// look is picked and when a new one is started, and the screens only on Make Live.

#include "engine/look.h"
#include "model/looklayers.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace qiv {

class LookModel;
class QivSwitch;
class RevozoruvEngine;
class ThemeModel;

// The controls of one screen's card; the widgets belong to the card.
struct ScreenCardControls
{
    QString screenId;
    QivSwitch *overrideSwitch = nullptr;
    QWidget *body = nullptr;
    QComboBox *theme = nullptr;
    QComboBox *stageLayout = nullptr; // stage screens only
    QHash<LayerKind, QToolButton *> chips;
    QWidget *layerGrid = nullptr;
    QHash<LayerKind, QSlider *> opacity;
    QHash<LayerKind, QComboBox *> blend;
    QHash<LayerKind, QComboBox *> transition;
    QHash<LayerKind, QLabel *> percent;
    // "Give it its own screen", by output id (screens with several outputs only).
    QHash<QString, QPushButton *> ownScreenButtons;
};

class LookEditorDialog : public QDialog
{
    Q_OBJECT
public:
    LookEditorDialog(RevozoruvEngine *engine, QWidget *parent);
    ~LookEditorDialog() override;

    // The six layers offered, in the order shown.
    static QList<LayerKind> offeredLayers();

    void newLook();
    // Asks first; the edits of the deleted look are not kept.
    void deleteCurrentLook();
    void saveCurrentLook();
    void commitEditorToLook();
    void loadCurrentLook();
    void rebuildLookList();
    void rebuildScreenCards();
    void updateGlobalThemeHint();
    void giveOutputOwnScreen(const QString &outputId, const QString &screenId);

    const QList<Look> &workingLooks() const { return m_looks; }
    int currentIndex() const { return m_current; }
    bool isNewLook() const { return m_isNew; }
    const QList<ScreenCardControls> &cardControls() const { return m_cards; }

private:
    bool hasCurrent() const { return m_current >= 0 && m_current < m_looks.size(); }
    void pickRow(int row);
    void save();
    void makeLive();
    void takeOffScreens();
    void closeSaving();
    ScreenCardControls buildCard(const Screen &screen, QVBoxLayout *into);

    RevozoruvEngine *m_engine = nullptr;
    LookModel *m_lookModel = nullptr;
    ThemeModel *m_themeModel = nullptr;
    QList<Look> m_looks;
    int m_current = -1;
    bool m_isNew = false;

    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_globalTheme = nullptr;
    QLabel *m_globalHint = nullptr;
    QLabel *m_liveBadge = nullptr;
    QPushButton *m_makeLive = nullptr;
    QPushButton *m_takeOff = nullptr;
    QPushButton *m_delete = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_saveNote = nullptr;
    QWidget *m_cardsHost = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QList<ScreenCardControls> m_cards;
};

} // namespace qiv
