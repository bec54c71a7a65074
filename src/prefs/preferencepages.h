#pragma once

#include <QList>
#include <QPair>
#include <QHostAddress>
#include <QString>
#include <QStringList>

class QMainWindow;
class QVBoxLayout;
class QWidget;

namespace qiv {

class PreferencesDialog;
class RevozoruvEngine;

// The page builders of the preferences dialog; each appends its rows.
void buildGeneral(QVBoxLayout *layout, RevozoruvEngine *engine);
void buildAudio(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildBible(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildAtem(QVBoxLayout *layout, PreferencesDialog *dialog);
void buildHotkeys(QVBoxLayout *layout, QMainWindow *mainWindow);
void buildDetection(QVBoxLayout *layout);
void buildNetwork(QVBoxLayout *layout);
void buildNdi(QVBoxLayout *layout);
void buildUpdates(QVBoxLayout *layout);
// The General page's missing-media section and its song usage export.
QWidget *buildMediaRelinkSection(RevozoruvEngine *engine);
void refillSearchFolders(QWidget *list);
void exportSongUsageCsv(QWidget *button);
// Writes the usage report; false with a reason when the file cannot be written.
bool writeSongUsageCsv(const QString &path, const QString &csv, QString *error);

// Where "Test connection" sends its hello: the placeholder address for an
// empty host, 9910 for an empty port, 0 for a port that is not a number.
struct AtemTarget
{
    QString host;
    quint16 port = 0;
};
AtemTarget atemTestTarget(const QString &hostField, const QString &portField);

// The shortcut rows of one top-level menu: label and key text.
struct HotkeySection
{
    QString title;
    QList<QPair<QString, QString>> rows;
};
// Menus with at least one shortcut, one level of submenus deep.
QList<HotkeySection> collectHotkeys(QMainWindow *window);

// The IPv4 addresses of the interfaces that are up, running and not loopback,
// in order, once each; from a list of interface records so it can be checked.
struct InterfaceRecord
{
    bool up = false;
    bool running = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};
QStringList localInterfaceAddresses(const QList<InterfaceRecord> &interfaces);
QStringList localInterfaceAddresses();

// The Shared Library page builds its own scroll area: it refills its rows.
QWidget *buildSharedLibraryPage(PreferencesDialog *dialog);

} // namespace qiv
