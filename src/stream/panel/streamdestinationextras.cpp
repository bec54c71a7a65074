#include "stream/panel/streamdestinationextras.h"

#include "stream/core/streamtargets.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qiv {

StreamDestinationExtras::StreamDestinationExtras(const StreamDestinationEntry &entry, Edit edit,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_edit(std::move(edit))
{
    setObjectName(QStringLiteral("StreamDestinationExtras"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    if (!entry.isSrt()) {
        auto *backup = new QLineEdit(entry.backupURL);
        backup->setFont(uiFont(12));
        backup->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:1px "
                                             "solid %2;border-radius:4px;padding:7px 8px;}")
                                      .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
        backup->setObjectName(QStringLiteral("DestinationBackupUrl"));
        backup->setAccessibleName(tr("Backup URL"));
        const std::optional<QString> suggestion = knownBackupIngest(entry.url);
        if (suggestion) {
            backup->setPlaceholderText(*suggestion);
            m_use = sectionButton(tr("Use"));
            m_use->setObjectName(QStringLiteral("DestinationBackupUse"));
            m_use->setToolTip(tr("Fill in this platform's backup server. It takes the same "
                                 "stream key."));
            m_use->setVisible(entry.backupURL.trimmed().isEmpty());
            auto *row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            row->addWidget(backup, 1);
            row->addWidget(m_use);
            column->addLayout(row);
            const QString suggested = *suggestion;
            connect(m_use, &QPushButton::clicked, this, [this, backup, suggested] {
                backup->setText(suggested);
                m_edit([suggested](StreamDestinationEntry &e) { e.backupURL = suggested; });
                setBackupModeVisible(true);
                m_use->hide();
            });
        } else {
            backup->setPlaceholderText(tr("Backup server URL"));
            column->addWidget(backup);
        }
        connect(backup, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_edit([text](StreamDestinationEntry &e) { e.backupURL = text; });
            const bool empty = text.trimmed().isEmpty();
            setBackupModeVisible(!empty);
            if (m_use)
                m_use->setVisible(empty);
        });

        m_mode = new QComboBox;
        styleSectionCombo(m_mode);
        m_mode->setObjectName(QStringLiteral("DestinationBackupMode"));
        m_mode->addItem(tr("Switch to it if the main server fails"),
                        backupModeKey(StreamBackupMode::failover));
        m_mode->addItem(tr("Send to both at once"), backupModeKey(StreamBackupMode::both));
        m_mode->setCurrentIndex(entry.backupMode == StreamBackupMode::both ? 1 : 0);
        connect(m_mode, &QComboBox::currentIndexChanged, this, [this] {
            const bool both = m_mode->currentData().toString()
                    == backupModeKey(StreamBackupMode::both);
            m_edit([both](StreamDestinationEntry &e) {
                e.backupMode = both ? StreamBackupMode::both : StreamBackupMode::failover;
            });
            setBackupModeVisible(true);
        });
        column->addWidget(m_mode);
        m_modeHint = sectionTextLabel(QString(), 10, QColor(255, 255, 255, 115), true);
        m_modeHint->setObjectName(QStringLiteral("DestinationBackupHint"));
        column->addWidget(m_modeHint);
        setBackupModeVisible(!entry.backupURL.trimmed().isEmpty());
    }

    auto *test = new QivSwitch(tr("Test destination (unlisted or private key)"));
    test->setObjectName(QStringLiteral("DestinationIsTest"));
    test->setFont(uiFont(11));
    test->setStyleSheet(QStringLiteral("QCheckBox{color:rgba(255,255,255,0.8);}"));
    test->setChecked(entry.isTest);
    test->setToolTip(tr("Test mode streams only to test destinations; Go Live never does."));
    connect(test, &QivSwitch::toggled, this, [this](bool on) {
        m_edit([on](StreamDestinationEntry &e) { e.isTest = on; });
    });
    column->addWidget(test);
}

StreamDestinationExtras::~StreamDestinationExtras() = default;

void StreamDestinationExtras::setBackupModeVisible(bool visible)
{
    if (!m_mode)
        return;
    m_mode->setVisible(visible);
    m_modeHint->setVisible(visible);
    if (m_mode->currentData().toString() == backupModeKey(StreamBackupMode::both))
        m_modeHint->setText(tr("The platform's redundant mode: two connections, twice the "
                               "upload. It plays the main one and switches by itself."));
    else
        m_modeHint->setText(tr("Same stream key. QIV moves to the backup when the main server "
                               "can't be reached, and stays there while it works."));
}

} // namespace qiv
