#pragma once

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class QScreen;
class QWidget;

namespace qiv {

// Where an output window goes when it is placed without an explicit screen.
struct DisplayChoice
{
    enum Kind {
        display, // on the named display
        operatorWindow, // a window over the operator's (primary) display
        missing, // the assigned display is not connected
    };
    Kind kind = operatorWindow;
    QString name;

    friend bool operator==(const DisplayChoice &, const DisplayChoice &) = default;
};

// The display for an output: the assigned one when it is connected, missing when it is not.
// Without an assignment, the first connected display that is not the primary one and is not
// taken (named in another output's setting, or showing another output); with none left, a
// window over the operator's display, so that an unassigned output never covers another.
DisplayChoice chooseOutputDisplay(const QStringList &connected, const QString &primary,
                                  const QString &assigned, const QSet<QString> &taken);

// chooseOutputDisplay over the connected displays, the primary one being the operator's.
DisplayChoice chooseConnectedDisplay(const QString &assigned, const QSet<QString> &taken);

// The connected display of that name, null when there is none.
QScreen *connectedDisplay(const QString &name);

// Where an output window without a display of its own opens on the operator's display (its
// available area): beside the operator's window and the other such windows, never over them,
// at 16:9 in the largest free stretch. With no operator's window there and no other window,
// the area less 80 px on every side; where nothing is free, a small window in the bottom
// right corner.
QRect operatorScreenRect(const QRect &available, const QRect &operatorWindow,
                         const QList<QRect> &others);

// operatorScreenRect for window on the primary display: the operator's window is the shown
// window of its parent, the others the shown output windows placed there before.
QRect operatorScreenGeometry(QWidget *window);
// The window is placed on a display of its own: it no longer stands on the operator's.
void leaveOperatorScreen(QWidget *window);

// Shows an output window that has no display of its own on the operator's display without
// covering the operator's window: it opens minimised, and one the operator has brought up and
// left as a normal window stays as it is (leaving full screen when it had a display before).
void showOnOperatorScreen(QWidget *window);

// The displays named by the "screen/<id>Display" settings of every output but baseId.
QSet<QString> displaysAssignedToOthers(const QString &baseId);

// The displays on which output windows are shown, so that an unassigned output keeps off them.
// Each window claims the display it is placed on and gives it back when hidden or gone.
// A display an unassigned window picked for itself is marked as chosen: the audience output
// may still take it (the shell then places the other window again).
class DisplayClaims
{
public:
    static void claim(const QWidget *window, const QString &display, bool chosen);
    static void release(const QWidget *window);
    // The displays claimed by windows other than window; chosen ones only when asked.
    static QSet<QString> claimedByOthers(const QWidget *window, bool withChosen);
};

} // namespace qiv
