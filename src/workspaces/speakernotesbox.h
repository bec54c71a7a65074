#pragma once

#include "engine/lowerthird.h"
#include "model/scenegroup.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace qiv {

// "[LT: name]" or "[LT: name, title]" for a typed banner: brackets and commas dropped from
// the name, brackets from the title; empty when nothing of the name is left.
QString nameBannerInstruction(const QString &name, const QString &title);
// The instruction of a saved lower third: "[LT: title]" when the title holds a comma or
// there is no subtitle, else "[LT: title, subtitle]" (brackets dropped from both).
QString savedBannerInstruction(const QString &title, const QString &subtitle);
// "[SCENE: name]" with the brackets dropped from the name.
QString sceneInstruction(const QString &sceneName);

// The editor of one slide's speaker notes, with buttons that write instruction lines
// (name banners, banner off, scene switches) where the operator put the cursor.
class SpeakerNotesBox : public QWidget
{
    Q_OBJECT

public:
    SpeakerNotesBox(const QList<LowerThird> &lowerThirds, const QList<SceneGroup> &sceneGroups,
                    QWidget *parent = nullptr);

    void setNotes(const QString &text);
    // Untrimmed.
    QString notes() const;
    // Inserts the line on a line of its own at the cursor (the end until the operator
    // placed it), as one undo step.
    void insertInstruction(const QString &line);

    QPlainTextEdit *editor() const { return m_editor; }
    bool cursorPlaced() const { return m_cursorPlaced; }
    // The popup of saved and new banners under "Add name banner…".
    QWidget *showBannerPopup();

private:
    QPlainTextEdit *m_editor = nullptr;
    QPushButton *m_addBanner = nullptr;
    QList<LowerThird> m_lowerThirds;
    bool m_cursorPlaced = false;
};

} // namespace qiv
