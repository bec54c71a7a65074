/*
 * Builds a notes editor with a row of buttons, and the text of the bracketed instruction lines
 * those buttons write. Three free functions clean their input and format a line, and each button
 * handler passes such a line to insertInstruction, which splices it into the editor's text. The
 * banner popup is built anew for each click and ends in that same call. Where a line lands depends
 * on m_cursorPlaced, which the editor's cursor signal and insertInstruction set and setNotes
 * resets.
 */
#include "workspaces/speakernotesbox.h"

#include "ui/fonts.h"
#include "workspaces/panelhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Trims after the brackets are gone, so spaces that stood inside them go too: "[ Host ]" becomes
// "Host".
QString withoutBrackets(QString text)
{
    text.remove(QLatin1Char('['));
    text.remove(QLatin1Char(']'));
    return text.trimmed();
}

QPushButton *notesActionButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // Inside a dialog an auto-default button could be pressed by Enter meant for another field.
    button->setAutoDefault(false);
    button->setFont(uiFont(11));
    return button;
}

QLabel *notesHintLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(10));
    label->setWordWrap(true);
    label->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.45);background:transparent;"));
    return label;
}

QLabel *notesSectionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(monoFont(9, 1.5));
    label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);background:transparent;"));
    return label;
}


} // namespace

// The comma written here parts name from title, so the name may hold none while the title may keep
// its own: "Guest, One" with "[Lead] Host" gives "[LT: Guest One, Lead Host]".
QString nameBannerInstruction(const QString &name, const QString &title)
{
    QString cleanName = withoutBrackets(name);
    cleanName.remove(QLatin1Char(','));
    // Dropping a comma can bare a space at the end: "Guest ," is now "Guest ".
    cleanName = cleanName.trimmed();
    if (cleanName.isEmpty())
        return {};
    const QString cleanTitle = withoutBrackets(title);
    if (cleanTitle.isEmpty())
        return QStringLiteral("[LT: %1]").arg(cleanName);
    // Both values go through one arg() call, so a "%2" typed in the name stays as text and is not
    // filled in with the title.
    return QStringLiteral("[LT: %1, %2]").arg(cleanName, cleanTitle);
}

// A comma in the title outranks the subtitle, which is then left out: "Songs, Old" with "Part 1"
// gives "[LT: Songs, Old]".
QString savedBannerInstruction(const QString &title, const QString &subtitle)
{
    const QString cleanTitle = withoutBrackets(title);
    const QString cleanSubtitle = withoutBrackets(subtitle);
    if (cleanTitle.contains(QLatin1Char(',')) || cleanSubtitle.isEmpty())
        return QStringLiteral("[LT: %1]").arg(cleanTitle);
    return QStringLiteral("[LT: %1, %2]").arg(cleanTitle, cleanSubtitle);
}

QString sceneInstruction(const QString &sceneName)
{
    return QStringLiteral("[SCENE: %1]").arg(withoutBrackets(sceneName));
}

SpeakerNotesBox::SpeakerNotesBox(const QList<LowerThird> &lowerThirds,
                                 const QList<SceneGroup> &sceneGroups, QWidget *parent)
    : QWidget(parent), m_lowerThirds(lowerThirds)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("SlideNotes"));
    m_editor->setFont(uiFont(13));
    m_editor->setMinimumHeight(90);
    m_editor->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                    .arg(QStringLiteral("#1a1a1a")));
    // Only moves made while the editor has focus count as the operator's; a move made by code in
    // an unfocused editor leaves the flag alone.
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (m_editor->hasFocus())
            m_cursorPlaced = true;
    });
    layout->addWidget(m_editor);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    m_addBanner = notesActionButton(tr("Add name banner…"), QStringLiteral("NotesAddBanner"));
    connect(m_addBanner, &QPushButton::clicked, this, [this] { showBannerPopup(); });
    row->addWidget(m_addBanner);
    QPushButton *remove
            = notesActionButton(tr("Remove banner here"), QStringLiteral("NotesRemoveBanner"));
    connect(remove, &QPushButton::clicked, this,
            [this] { insertInstruction(QStringLiteral("[LT: off]")); });
    row->addWidget(remove);
    QPushButton *scene = notesActionButton(tr("Switch scene…"), QStringLiteral("NotesSwitchScene"));
    auto *sceneMenu = new QMenu(scene);
    // The scene groups are not kept as a member, so the menu holds the scenes known at
    // construction. Each action captures its finished line by value, made from the raw name and
    // not from the menu's label.
    for (const SceneGroup &group : sceneGroups) {
        const QString line = sceneInstruction(group.name);
        sceneMenu->addAction(menuText(group.name), this, [this, line] { insertInstruction(line); });
    }
    if (sceneGroups.isEmpty())
        sceneMenu->addAction(tr("No saved scenes yet."))->setEnabled(false);
    scene->setMenu(sceneMenu);
    row->addWidget(scene);
    row->addStretch();
    layout->addLayout(row);

    layout->addWidget(
            notesHintLabel(tr("Lines in [square brackets] are instructions and never show on "
                              "screen.")));
}

// The flag is cleared after the text is set, because replacing the text in a focused editor can
// move the cursor and set it again. The next instruction then goes to the end of the new notes.
void SpeakerNotesBox::setNotes(const QString &text)
{
    m_editor->setPlainText(text);
    m_cursorPlaced = false;
}

QString SpeakerNotesBox::notes() const
{
    return m_editor->toPlainText();
}

// Works out the whole new text first, then swaps it in. With "Hello" and no placed cursor, "[LT:
// off]" goes in at 5 as "\n[LT: off]\n", and the cursor ends at 5 + 11 = 16, on the empty line
// below.
void SpeakerNotesBox::insertInstruction(const QString &line)
{
    if (line.isEmpty())
        return;
    const QString text = m_editor->toPlainText();
    const qsizetype position = std::clamp<qsizetype>(
            m_cursorPlaced ? m_editor->textCursor().position() : text.size(), 0, text.size());
    const QString before = text.left(position);
    const QString after = text.mid(position);
    QString piece = line;
    if (!before.isEmpty() && !before.endsWith(QLatin1Char('\n')))
        piece.prepend(QLatin1Char('\n'));
    // A newline that already follows is reused: in "A\nB" with the cursor at 1, only the leading
    // newline is added and no blank line appears.
    if (after.isEmpty() || !after.startsWith(QLatin1Char('\n')))
        piece.append(QLatin1Char('\n'));
    const QString next = before + piece + after;

    // Editing through a cursor keeps the undo history, which setPlainText would clear.
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(next);
    cursor.endEditBlock();

    QTextCursor placed = m_editor->textCursor();
    placed.setPosition(int(std::min<qsizetype>(position + piece.size(), next.size())));
    m_editor->setTextCursor(placed);
    // Set by hand, since the cursor signal is ignored while a button has the focus. A second
    // instruction then follows the first.
    m_cursorPlaced = true;
    m_editor->setFocus();
}

// The popup deletes itself on closing, so the returned pointer must not be kept beyond that.
QWidget *SpeakerNotesBox::showBannerPopup()
{
    auto *popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("NotesBannerPopup"));
    // The rule names the popup's own id because QLabel is also a QFrame: a plain QFrame rule would
    // draw the border around each label inside.
    popup->setStyleSheet(
            QStringLiteral("QFrame#NotesBannerPopup{background:%1;border:1px solid %2;"
                           "border-radius:6px;}")
                    .arg(QStringLiteral("#0f0f0f"), QStringLiteral("#2a2a2a")));
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);

    layout->addWidget(notesSectionLabel(tr("SAVED BANNERS")));
    for (const LowerThird &banner : std::as_const(m_lowerThirds)) {
        const QString text = banner.subtitle.trimmed().isEmpty()
                                     ? banner.title
                                     : QStringLiteral("%1 — %2").arg(banner.title, banner.subtitle);
        QPushButton *button = notesActionButton(menuText(text), QStringLiteral("NotesSavedBanner"));
        button->setStyleSheet(QStringLiteral("text-align:left;"));
        // The button shows the title and subtitle as saved, while the inserted line is the cleaned
        // form and may lack the subtitle.
        const QString line = savedBannerInstruction(banner.title, banner.subtitle);
        connect(button, &QPushButton::clicked, popup, [this, popup, line] {
            insertInstruction(line);
            popup->close();
        });
        layout->addWidget(button);
    }
    if (m_lowerThirds.isEmpty())
        layout->addWidget(notesHintLabel(tr("No saved banners yet.")));

    layout->addSpacing(4);
    layout->addWidget(notesSectionLabel(tr("NEW BANNER")));
    auto *name = new QLineEdit;
    name->setObjectName(QStringLiteral("NotesBannerName"));
    name->setPlaceholderText(tr("Name"));
    layout->addWidget(name);
    auto *title = new QLineEdit;
    title->setObjectName(QStringLiteral("NotesBannerTitle"));
    title->setPlaceholderText(tr("Title (optional)"));
    layout->addWidget(title);
    QPushButton *insert = notesActionButton(tr("Insert"), QStringLiteral("NotesBannerInsert"));
    insert->setEnabled(false);
    auto *insertRow = new QHBoxLayout;
    insertRow->addStretch();
    insertRow->addWidget(insert);
    layout->addLayout(insertRow);

    connect(name, &QLineEdit::textChanged, insert,
            [insert](const QString &text) { insert->setEnabled(!text.trimmed().isEmpty()); });
    // Shared by the button and Return in either field. Return works even while the button is
    // disabled, and a name such as "[,]" enables the button yet cleans to nothing, so the empty
    // line is checked here and the popup stays open.
    const auto commit = [this, popup, name, title] {
        const QString line = nameBannerInstruction(name->text(), title->text());
        if (line.isEmpty())
            return;
        insertInstruction(line);
        popup->close();
    };
    connect(insert, &QPushButton::clicked, popup, commit);
    connect(name, &QLineEdit::returnPressed, popup, commit);
    connect(title, &QLineEdit::returnPressed, popup, commit);

    popup->setMinimumWidth(280);
    // Sized before it is shown, then placed in screen coordinates because a popup is a window of
    // its own, 2 pixels below the button.
    popup->adjustSize();
    popup->move(m_addBanner->mapToGlobal(QPoint(0, m_addBanner->height() + 2)));
    popup->show();
    name->setFocus();
    return popup;
}

} // namespace qiv
