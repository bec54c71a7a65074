#pragma once

#include "setup/venues/venuecapture.h"
#include "setup/venues/venueprofile.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

namespace qiv {

class StageLayoutEditor;
class VenueStore;

// The venue manager: captures the running setup as a venue, shows what each venue holds,
// renames, deletes, sets its detection language and switches to it. It never writes
// settings itself: the opener fills in the hooks.
class VenuesDialog : public QDialog
{
    Q_OBJECT

public:
    VenuesDialog(VenueStore &store, QWidget *parent);
    explicit VenuesDialog(QWidget *parent);

    void refresh();
    void rebuildList();

    // "just now", "%1 min ago", "%1 hr ago", else the short local date.
    static QString relativeTimeText(const QDateTime &then, const QDateTime &now);

    std::function<VenueSnapshot()> captureSnapshot;
    std::function<void(const VenueProfile &)> applyProfile;
    std::function<bool(const VenueProfile &)> profileMatchesScreens;
    // Asks before a venue (and its room model) is deleted; by default a question box.
    std::function<bool(const VenueProfile &)> confirmRemoval;

    QString selectedId() const { return m_selectedId; }
    StageLayoutEditor *roomEditor() const { return m_editor; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void createFromField();
    void selectCurrentItem();
    void commitRename();
    void deleteSelected();
    void stopUsing();
    void switchToSelected();
    void setLanguage(const QString &language);
    // Copies the editor's room model into the stored venue of the same id.
    void storeRoomModel(const VenueProfile &edited);
    void buildHeader(const VenueProfile &profile);
    void buildDetail(const VenueProfile &profile);

    VenueStore &m_store;
    QString m_selectedId;
    QString m_renamingId;
    QListWidget *m_list = nullptr;
    QLineEdit *m_nameField = nullptr;
    QToolButton *m_addButton = nullptr;
    QPointer<QLineEdit> m_renameField;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_countLabel = nullptr;
    QHBoxLayout *m_headerRow = nullptr;
    QVBoxLayout *m_detail = nullptr;
    QPushButton *m_switchButton = nullptr;
    StageLayoutEditor *m_editor = nullptr;
};

} // namespace qiv
