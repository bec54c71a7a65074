#pragma once

// A destination card's backup server, backup mode and test switch; every change goes out
// through the card's edit hook at once.

#include "stream/core/streamdestinations.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qiv {

class StreamDestinationExtras : public QWidget
{
    Q_OBJECT
public:
    using Change = std::function<void(StreamDestinationEntry &)>;
    using Edit = std::function<void(const Change &)>;

    StreamDestinationExtras(const StreamDestinationEntry &entry, Edit edit,
                            QWidget *parent = nullptr);
    ~StreamDestinationExtras() override;

    // The main server address changed: the suggested backup follows it.
    void setMainUrl(const QString &url);

private:
    void setBackupModeVisible(bool visible);
    void refreshSuggestion();
    void onBackupEdited(const QString &text, bool finished);

    Edit m_edit;
    QLineEdit *m_backup = nullptr;
    QComboBox *m_mode = nullptr;
    QLabel *m_modeHint = nullptr;
    QLabel *m_keyNote = nullptr;
    QLabel *m_refused = nullptr;
    QPushButton *m_use = nullptr;
    QString m_suggestion;
    QString m_mainUrl;
};

} // namespace qiv
