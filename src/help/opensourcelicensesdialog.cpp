/*
 * Shows the licence notices from a text file in a read-only dialog with a find bar. The
 * constructor builds the widgets, loads the text once and connects the keys; the find bar starts
 * hidden. Typing, Enter in the field and the next and previous shortcuts all end in find(), which
 * moves the selection in the text view and colours the field by the result. The event filter on
 * the field and the view decides what Enter and Escape do, ahead of the dialog's own handling.
 */
#include "help/opensourcelicensesdialog.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Each call replaces the field's whole style sheet, so both variants repeat the shared border and
// padding. Red text and a red border mean that nothing was found.
QString findFieldStyle(bool found)
{
    return found ? QStringLiteral("QLineEdit{background:#080808;color:white;border:1px solid "
                                  "#2a2a2a;border-radius:6px;padding:3px 6px;}")
                 : QStringLiteral("QLineEdit{background:#080808;color:#ef4444;border:1px solid "
                                  "#ef4444;border-radius:6px;padding:3px 6px;}");
}

} // namespace

OpenSourceLicensesDialog::OpenSourceLicensesDialog(QWidget *parent, const QString &noticesPath)
    : QDialog(parent)
{
    setWindowTitle(tr("Open Source Licenses"));
    setMinimumSize(640, 540);
    resize(720, 620);
    setStyleSheet(QStringLiteral("QDialog{background:#0f0f0f;}"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    headerLayout->setSpacing(4);
    auto *title = new QLabel(tr("Open Source Licenses"), header);
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setStyleHint(QFont::SansSerif);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    headerLayout->addWidget(title);
    auto *intro = new QLabel(tr("QIV Vavozarar includes the following third-party software."),
                             header);
    intro->setFont(uiFont(12));
    intro->setWordWrap(true);
    intro->setStyleSheet(QStringLiteral("color:rgba(255,255,255,140);background:transparent;"));
    headerLayout->addWidget(intro);
    layout->addWidget(header);

    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:#2a2a2a;"));
    layout->addWidget(rule);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 24, 24, 24);
    auto *panel = new QFrame(body);
    panel->setObjectName(QStringLiteral("licensesPanel"));
    panel->setStyleSheet(
            QStringLiteral("QFrame#licensesPanel{background:#1a1a1a;border-radius:8px;}"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->setSpacing(8);

    m_findBar = new QWidget(panel);
    auto *findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    m_findField = new QLineEdit(m_findBar);
    m_findField->setObjectName(QStringLiteral("licensesFind"));
    m_findField->setFont(uiFont(12));
    m_findField->setClearButtonEnabled(true);
    m_findField->addAction(icon(QStringLiteral("magnifyingglass"), QColor(255, 255, 255, 140), 14),
                           QLineEdit::LeadingPosition);
    findLayout->addWidget(m_findField);
    // Stays hidden until showFind is called. The field exists from the start, because the
    // shortcuts read its text even while the bar is hidden.
    m_findBar->hide();
    panelLayout->addWidget(m_findBar);

    m_view = new QPlainTextEdit(panel);
    m_view->setObjectName(QStringLiteral("licensesText"));
    m_view->setReadOnly(true);
    // Keyboard selection gives the view a text cursor that can be moved and searched from. The
    // zero cursor width below keeps that cursor from showing in text that can't be edited.
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont viewFont;
    if (isRightToLeftUiLanguage()) {
        viewFont.setFamily(QStringLiteral("Geist"));
        viewFont.setStyleHint(QFont::SansSerif);
    } else {
        viewFont.setFamily(QStringLiteral("Geist Mono"));
        viewFont.setStyleHint(QFont::Monospace);
    }
    viewFont.setPixelSize(11);
    m_view->setFont(viewFont);
    m_view->setCursorWidth(0);
    // The style sheet repeats the highlight: polishing replaces the palette's.
    m_view->setStyleSheet(QStringLiteral(
            "QPlainTextEdit{background:transparent;color:rgba(255,255,255,204);border:none;"
            "selection-background-color:rgba(200,16,46,170);selection-color:white;}"));
    QPalette palette = m_view->palette();
    // The inactive group is set too, so a selection keeps its colour when another window is in
    // front.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0xc8, 0x10, 0x2e, 170));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_view->setPalette(palette);
    m_view->document()->setDocumentMargin(4);
    panelLayout->addWidget(m_view, 1);
    bodyLayout->addWidget(panel);
    // The body takes all spare height; header, rule and footer keep theirs.
    layout->addWidget(body, 1);

    auto *footer = new QWidget(this);
    footer->setStyleSheet(QStringLiteral("background:#080808;"));
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->addStretch();
    m_done = new QPushButton(tr("Done"), footer);
    m_done->setObjectName(QStringLiteral("licensesDone"));
    m_done->setCursor(Qt::PointingHandCursor);
    m_done->setFont(uiFont(13));
    m_done->setStyleSheet(QStringLiteral("QPushButton{background:#C8102E;color:white;border:none;"
                                         "border-radius:6px;padding:6px 16px;}"));
    m_done->setDefault(true);
    m_done->setAutoDefault(true);
    footerLayout->addWidget(m_done);
    layout->addWidget(footer);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    // The file is read whole, as UTF-8. If it can't be opened, the message takes the place of the
    // notices and the dialog works as usual.
    QFile notices(noticesPath);
    if (notices.open(QIODevice::ReadOnly))
        m_view->setPlainText(QString::fromUtf8(notices.readAll()));
    else
        m_view->setPlainText(tr("The licence notices are missing from this copy of "
                                "QIV Vavozarar — reinstall it to restore them."));

    auto *findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &OpenSourceLicensesDialog::showFind);
    auto *nextKey = new QShortcut(QKeySequence::FindNext, this);
    // Repeats the last search even with the find bar hidden. With an empty field, find() leaves
    // the text view alone.
    connect(nextKey, &QShortcut::activated, this, [this] { find(m_findField->text(), false); });
    auto *previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this,
            [this] { find(m_findField->text(), true); });
    connect(m_findField, &QLineEdit::textEdited, this, [this](const QString &text) {
        QTextCursor cursor = m_view->textCursor();
        // Drops the selection and searches again from its start, so a longer text can match in
        // place. If "lic" is selected at 40 to 43, adding "e" searches from 40 and can still
        // select "lice" there; from 43 it would jump to a later match.
        cursor.setPosition(cursor.selectionStart());
        m_view->setTextCursor(cursor);
        find(text, false);
    });

    // Installed once both widgets exist, since the filter compares the watched object with them.
    m_findField->installEventFilter(this);
    m_view->installEventFilter(this);
    // The text has the focus at first, so the arrow and page keys act on it at once.
    m_view->setFocus();
}

// Selects the next or previous match, starting from the view's cursor and ignoring case. An empty
// text searches nothing and returns false, but gets the normal style, as it is no failed search.
bool OpenSourceLicensesDialog::find(const QString &text, bool backward)
{
    bool found = false;
    if (!text.isEmpty()) {
        const QTextDocument::FindFlags flags =
                backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        found = m_view->find(text, flags);
        if (!found) {
            // Wraps around once: a forward search that reaches the end starts again from the top,
            // a backward one from the bottom. If the text occurs nowhere, the old selection is
            // gone and the cursor stays at that end.
            m_view->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
            found = m_view->find(text, flags);
        }
        if (found)
            m_view->ensureCursorVisible();
    }
    m_findField->setStyleSheet(findFieldStyle(found || text.isEmpty()));
    return found;
}

void OpenSourceLicensesDialog::showFind()
{
    // Asks whether the bar itself was hidden, which does not depend on the dialog being on screen.
    if (m_findBar->isHidden()) {
        m_findBar->show();
        // With empty text this only sets the field's normal style, which it lacks before its first
        // use, and clears a red one left from an earlier search.
        find(QString(), false);
    }
    m_findField->setFocus();
    // The earlier search text is kept but selected, so typing replaces it.
    m_findField->selectAll();
}

bool OpenSourceLicensesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == m_findField) {
            if (enter) {
                // Shift with Enter steps backward. The key is consumed here, or it would reach the
                // dialog and press the default Done button.
                find(m_findField->text(), key->modifiers() & Qt::ShiftModifier);
                return true;
            }
            // The first Escape only puts the find bar away; passed on, it would close the dialog.
            if (key->key() == Qt::Key_Escape) {
                m_findBar->hide();
                m_view->setFocus();
                return true;
            }
        } else if (watched == m_view && enter
                   && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_done->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qiv
