/*
 * Builds the backup server and test controls of a destination card and writes each change through
 * the edit hook it was given, keeping no entry of its own. Text typed into the backup field is
 * classified, stripped of a stream key and then either stored or cleared from the entry. The
 * result decides whether the backup mode, the notes and the Use button show. Changes to the
 * visibility of what lies around the field go through whenFocusLeaves, so they may come later than
 * the edit that caused them.
 */
#include "stream/panel/streamdestinationextras.h"

#include "stream/core/streamtargets.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace qiv {

// An SRT entry gets only the test switch. All the backup members then stay null, which is why the
// methods that can be reached from outside check for them.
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
        m_mainUrl = entry.url;
        // The field shows the address without the key, even if the stored one contains it. Nothing
        // is written back here; the entry keeps its text until the next edit.
        m_backup = new QLineEdit(backupUrlWithoutKey(entry.backupURL, entry.key));
        QLineEdit *backup = m_backup;
        backup->setFont(uiFont(12));
        backup->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:1px "
                                             "solid %2;border-radius:4px;padding:7px 8px;}")
                                      .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
        backup->setObjectName(QStringLiteral("DestinationBackupUrl"));
        backup->setAccessibleName(tr("Backup URL"));
        m_use = sectionButton(tr("Use"));
        m_use->setObjectName(QStringLiteral("DestinationBackupUse"));
        m_use->setToolTip(tr("Fill in this platform's backup server. It takes the same "
                             "stream key."));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(backup, 1);
        row->addWidget(m_use);
        column->addLayout(row);
        // setText doesn't emit textEdited, so onBackupEdited doesn't run for a filled-in
        // suggestion. Storing the address, showing the mode and hiding the button are therefore
        // done here by hand.
        connect(m_use, &QPushButton::clicked, this, [this, backup] {
            const QString suggested = m_suggestion;
            if (suggested.isEmpty())
                return;
            backup->setText(suggested);
            m_edit([suggested](StreamDestinationEntry &e) { e.backupURL = suggested; });
            setBackupModeVisible(true);
            m_use->hide();
        });
        m_keyNote = sectionTextLabel(tr("The stream key was taken out of the address: QIV adds "
                                        "the key to the backup server itself."),
                                     10, QColor(255, 255, 255, 115), true);
        m_keyNote->setObjectName(QStringLiteral("DestinationBackupKeyNote"));
        // A difference from the stored address means that the stripping changed something, so the
        // note explains why the field differs.
        m_keyNote->setVisible(backup->text() != entry.backupURL);
        column->addWidget(m_keyNote);
        refreshSuggestion();
        m_refused = sectionTextLabel(tr("That is not a server address, so it was not kept: a "
                                        "backup server starts with rtmp:// or rtmps:// and its "
                                        "name. A stream key goes in the key field."),
                                     10, QColor(0xf5, 0xa5, 0x24), true);
        m_refused->setObjectName(QStringLiteral("DestinationBackupRefused"));
        m_refused->hide();
        column->addWidget(m_refused);
        // textEdited reports typing and not setText or clear, so the corrections made in
        // onBackupEdited don't call it again. The flag tells typing, where half an address is
        // fine, from a finished entry, where it is not.
        connect(backup, &QLineEdit::textEdited, this,
                [this](const QString &text) { onBackupEdited(text, false); });
        connect(backup, &QLineEdit::editingFinished, this,
                [this, backup] { onBackupEdited(backup->text(), true); });

        m_mode = new QComboBox;
        styleSectionCombo(m_mode);
        m_mode->setObjectName(QStringLiteral("DestinationBackupMode"));
        m_mode->addItem(tr("Switch to it if the main server fails"),
                        backupModeKey(StreamBackupMode::failover));
        m_mode->addItem(tr("Send to both at once"), backupModeKey(StreamBackupMode::both));
        // Set before the signal is connected, so building the card sends out no edit. Each mode
        // other than both shows as the first item.
        m_mode->setCurrentIndex(entry.backupMode == StreamBackupMode::both ? 1 : 0);
        // The closing call is there for the hint, whose text depends on the mode just chosen.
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
    // Also set before its signal is connected, so that showing the stored state is not taken for a
    // change.
    test->setChecked(entry.isTest);
    test->setToolTip(tr("Test mode streams only to test destinations; Go Live never does."));
    connect(test, &QivSwitch::toggled, this, [this](bool on) {
        m_edit([on](StreamDestinationEntry &e) { e.isTest = on; });
    });
    column->addWidget(test);
}

StreamDestinationExtras::~StreamDestinationExtras() = default;

// Handles both typing and the end of editing. An unfinished address is tolerated while typing,
// with no message and nothing stored; the same text counts as refused once editing ends. A text
// classed as refused is turned down at the first keystroke that makes it so.
void StreamDestinationExtras::onBackupEdited(const QString &text, bool finished)
{
    // Only an address is stored: a key typed here by mistake never reaches the plain settings.
    const BackupUrlCheck check = checkBackupUrl(text);
    const bool refused = check == BackupUrlCheck::refused
            || (finished && check == BackupUrlCheck::unfinished);
    QString stored;
    if (check == BackupUrlCheck::address) {
        stored = text;
        // The stripped address comes back through the captured reference, because the key is known
        // only inside the entry. This relies on the hook running the change before it returns: the
        // comparisons below read the result.
        m_edit([&stored](StreamDestinationEntry &e) {
            // A key pasted with the address never stays in it.
            stored = backupUrlWithoutKey(stored, e.key);
            e.backupURL = stored;
        });
    } else {
        // Runs for unfinished text too, so changing a stored address into half an address removes
        // it from the entry until the text is an address again.
        m_edit([](StreamDestinationEntry &e) { e.backupURL.clear(); });
    }
    if (refused) {
        // When editing ends later, the field is empty and that call is not a refusal, so it leaves
        // the message standing.
        m_backup->clear();
        stored.clear();
        // The line under the field may have to wait for the focus to leave, so whoever is still
        // typing gets the same text at once as a tooltip.
        if (m_backup->hasFocus())
            QToolTip::showText(m_backup->mapToGlobal(QPoint(0, m_backup->height())),
                               m_refused->text(), m_backup);
    } else if (check == BackupUrlCheck::address && stored != text) {
        m_backup->setText(stored);
    }
    // Copied to locals because the lambda may run after this method has returned.
    QLabel *keyNote = m_keyNote;
    QLabel *refusedLine = m_refused;
    const bool keyTaken = check == BackupUrlCheck::address && stored != text;
    // A refused key goes from the field at once; the message may wait for the focus to leave,
    // and stays until something is typed that can be an address.
    if (check != BackupUrlCheck::empty || refused)
        whenFocusLeaves(destinationCardOf(this), m_refused,
                        [refusedLine, keyNote, refused, keyTaken] {
                            refusedLine->setVisible(refused);
                            // Only ever turned on here: later edits without a key don't hide the
                            // note again.
                            if (keyTaken)
                                keyNote->show();
                        });
    // Goes by what was stored, not by what the field shows, so the mode stays hidden during an
    // unfinished address.
    setBackupModeVisible(!stored.trimmed().isEmpty());
    refreshSuggestion();
}

void StreamDestinationExtras::setMainUrl(const QString &url)
{
    m_mainUrl = url;
    refreshSuggestion();
}

void StreamDestinationExtras::refreshSuggestion()
{
    if (!m_backup)
        return;
    const std::optional<QString> suggestion = knownBackupIngest(m_mainUrl);
    // Kept for the Use button, which reads it when clicked and so offers the server matching the
    // latest main address. Empty means there is nothing to offer.
    m_suggestion = suggestion.value_or(QString());
    // Only a platform with a known backup server gets a suggestion; others a plain prompt.
    m_backup->setPlaceholderText(suggestion ? *suggestion : tr("Backup server URL"));
    QPushButton *use = m_use;
    // The button is offered only for an empty field, so it can't replace an address that someone
    // typed.
    const bool shown = suggestion.has_value() && m_backup->text().trimmed().isEmpty();
    whenFocusLeaves(destinationCardOf(this), use, [use, shown] { use->setVisible(shown); });
}

void StreamDestinationExtras::setBackupModeVisible(bool visible)
{
    if (!m_mode)
        return;
    // Chosen now from the selected mode and carried into the lambda by value, so a delayed update
    // shows the text that belonged to this call.
    const QString hint = m_mode->currentData().toString()
                    == backupModeKey(StreamBackupMode::both)
            ? tr("The platform's redundant mode: two connections, twice the upload. It plays "
                 "the main one and switches by itself.")
            : tr("Same stream key. QIV moves to the backup when the main server can't be "
                 "reached, and stays there while it works.");
    QComboBox *mode = m_mode;
    QLabel *modeHint = m_modeHint;
    whenFocusLeaves(destinationCardOf(this), m_mode, [mode, modeHint, visible, hint] {
        mode->setVisible(visible);
        modeHint->setVisible(visible);
        modeHint->setText(hint);
    });
}

} // namespace qiv
