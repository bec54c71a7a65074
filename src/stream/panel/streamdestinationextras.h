#pragma once

// A destination card's backup server, backup mode and test switch; every change goes out
// through the card's edit hook at once.

#include "stream/core/streamdestinations.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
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

private:
    void setBackupModeVisible(bool visible);

    Edit m_edit;
    QComboBox *m_mode = nullptr;
    QLabel *m_modeHint = nullptr;
    QPushButton *m_use = nullptr;
};

} // namespace qiv
