#pragma once

// The library's lower thirds: list, fire and hide, add to the plan, delete,
// and the form for a new or an existing one on a second page.

#include "engine/lowerthird.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QStackedWidget;
class QWidget;

namespace qiv {

class LowerThirdForm;
class LowerThirdModel;
class RevozoruvEngine;

class LowerThirdsDialog : public QDialog
{
    Q_OBJECT
public:
    LowerThirdsDialog(RevozoruvEngine *engine, QWidget *parent);

    // The form for the lower third at that index, or for a new one when out of range.
    void openEditor(int index);
    // The form for the first lower third with the id; nothing when there is none.
    void editLowerThird(const QString &id);

    LowerThirdForm *form() const;
    QStackedWidget *pages() const { return m_pages; }

private:
    void reloadFromEngine();
    void rebuildList();
    void closeEditor();
    void saveForm();

    // Saving and deleting go through the engine, which keeps the plan's cues in line.
    RevozoruvEngine *m_engine = nullptr;
    LowerThirdModel *m_model = nullptr; // the engine's, with it
    QStackedWidget *m_pages = nullptr;
    QPointer<LowerThirdForm> m_form;
    QList<LowerThird> m_lowerThirds;
    QString m_onAirId;
    QWidget *m_listContent = nullptr;
};

// Opens the one lower thirds window, or brings the open one forward.
LowerThirdsDialog *openLowerThirdsDialog(RevozoruvEngine *engine, QWidget *parent);

} // namespace qiv
