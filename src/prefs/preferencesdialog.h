#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace qiv {

class AtemClient;
class BibleService;
class DetectionController;
class RevozoruvEngine;

// The preferences window: a navigation column and a stack of pages whose
// controls store their settings the moment they change; only "Close".
class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    // The first id of the ADVANCED group.
    static constexpr int firstAdvancedId = 6;

    PreferencesDialog(QWidget *parent, DetectionController *detection, BibleService *bible,
                      RevozoruvEngine *engine);
    ~PreferencesDialog() override;

    // Hooks into the Bible workspace: selecting a translation there, and
    // telling it that the installed or active translations changed.
    void setBibleHooks(std::function<bool(const QString &)> selectTranslation,
                       std::function<void()> translationsChanged);

    // Makes the phone remote panel of the Network page; without one the page
    // ends after the addresses.
    static void setRemotePhonesPanelFactory(std::function<QWidget *()> factory);
    static const std::function<QWidget *()> &remotePhonesPanelFactory();

    // Empties and refills the Shared Library page from the sync service's state.
    void rebuildSharedLibrary();
    QVBoxLayout *&sharedLibraryLayout() { return m_sharedLibraryLayout; }

    // Opens the Network page, where the phone remote's phones are listed.
    void showNetworkPage();

    QStackedWidget *pages() const { return m_stack; }
    QButtonGroup *navigation() const { return m_nav; }

    // What the pages use.
    DetectionController *detection() const { return m_detection; }
    BibleService *bible() const { return m_bible; }
    RevozoruvEngine *engine() const { return m_engine; }
    AtemClient *&switcherTestClient() { return m_atemClient; }
    const std::function<bool(const QString &)> &selectTranslationHook() const
    {
        return m_selectTranslationHook;
    }
    const std::function<void()> &translationsChangedHook() const
    {
        return m_translationsChangedHook;
    }
    std::function<void()> &refreshBibleGrid() { return m_refreshBibleGrid; }

private:
    using Builder = std::function<void(QVBoxLayout *)>;

    void addNavButton(const QString &iconName, const QString &title, QWidget *page);
    void setShowAdvanced(bool on);

    QStackedWidget *m_stack = nullptr;
    QButtonGroup *m_nav = nullptr;
    AtemClient *m_atemClient = nullptr;
    DetectionController *m_detection = nullptr;
    BibleService *m_bible = nullptr;
    RevozoruvEngine *m_engine = nullptr;
    QVBoxLayout *m_sharedLibraryLayout = nullptr;
    std::function<bool(const QString &)> m_selectTranslationHook;
    std::function<void()> m_translationsChangedHook;
    std::function<void()> m_refreshBibleGrid;

    QBoxLayout *m_navTarget = nullptr;
    QWidget *m_advancedGroup = nullptr;
    int m_nextId = 0;
    int m_networkId = -1;
};

// The page wrapper and row helpers every page is built from; the texts are
// translated already.
QScrollArea *prefScrollPage(const std::function<void(QVBoxLayout *)> &builder);
QLabel *prefSectionTitle(const QString &text);
QLabel *prefRowLabel(const QString &text);
QLabel *prefHint(const QString &text);
QLabel *prefNote(const QString &text);
QFrame *prefDivider();

// A switch bound to "prefs/<key>", stored on every toggle before any
// handler the caller connects runs.
QAbstractButton *prefSwitch(const QString &text, const QString &key, bool defaultValue);
// A line edit bound to "prefs/<key>"; every user edit stores the whole text.
QLineEdit *prefLineEdit(const QString &placeholder, const QString &key);

// Runs the main window's "Detection Settings…" action; nothing without one.
void triggerDetectionSettingsAction(QWidget *origin);
// Runs the main window's "Check for Updates…" entry; nothing without one.
void triggerCheckForUpdatesAction(QWidget *dialog);

} // namespace qiv
