/*
 * Builds a modal dialog with two tabs over one sermon outline: a page to edit it by hand and a
 * page that asks the assistant for a draft. The editor is loaded from the engine's presentation
 * and its changes go straight back through setSermonNotes, so there is no save step. A draft
 * travels from generate() to the read-only result box and reaches the outline only through
 * appendToOutline(). m_busy marks a request under way and, through updateGenerateEnabled(), keeps
 * a second one from starting. With a null engine nothing is loaded or stored.
 */
#include "detection/ui/preachingmanagerdialog.h"
#include "detection/ui/toolsdialogframe.h"

#include "assistant/sermonoutlineassistant.h"
#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// The returned layout has no parent yet; it becomes owned when the caller adds it to the page's
// layout.
QVBoxLayout *captionedField(const QString &caption, QLineEdit *field)
{
    auto *group = new QVBoxLayout;
    group->setSpacing(4);
    group->addWidget(monoLabel(caption, 9, 1.5, kAccent));
    group->addWidget(field);
    return group;
}

QString editorStyle(bool border)
{
    return border ? QStringLiteral("QPlainTextEdit{background:%1;color:white;border:1px solid "
                                   "%2;border-radius:4px;padding:8px;}")
                            .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"))
                  : QStringLiteral("QPlainTextEdit{background:%1;color:white;border:none;"
                                   "border-radius:4px;padding:8px;}")
                            .arg(QStringLiteral("#1a1a1a"));
}

} // namespace

// Signals are connected after the outline is loaded, so loading does not write the notes back to
// the engine. The first tab is checked only after the tab signal is connected, so that the page
// follows it.
PreachingManagerDialog::PreachingManagerDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_assistant(new SermonOutlineAssistant(this))
{
    QVBoxLayout *root = toolsDialogRoot(this, tr("Preaching Manager"));
    setFixedSize(720, 540);
    setModal(true);

    QHBoxLayout *header = toolsDialogHeader(QStringLiteral("text.book.closed"), 15,
                                            tr("PREACHING MANAGER"), 11, QStringLiteral("tools"));
    header->setContentsMargins(12, 12, 12, 12);
    header->addStretch();
    root->addLayout(header);

    auto *tabBar = new QHBoxLayout;
    tabBar->setContentsMargins(0, 0, 0, 0);
    tabBar->setSpacing(0);
    m_tabs = new QButtonGroup(this);
    m_tabs->setExclusive(true);
    const QString tabTexts[] = {tr("OUTLINE"), tr("AI ASSIST")};
    // The button ids double as page indexes, so the tabs must stay in the order in which the pages
    // are added to m_pages.
    for (int id = 0; id < 2; ++id) {
        auto *tab = new QToolButton;
        tab->setObjectName(QStringLiteral("WorkspaceTab"));
        tab->setText(tabTexts[id]);
        tab->setCheckable(true);
        tab->setFont(monoFont(10, 1.5));
        tab->setCursor(Qt::PointingHandCursor);
        m_tabs->addButton(tab, id);
        tabBar->addWidget(tab);
    }
    tabBar->addStretch();
    root->addLayout(tabBar);

    m_pages = new QStackedWidget;
    auto *outlinePage = new QWidget;
    auto *outlineColumn = new QVBoxLayout(outlinePage);
    outlineColumn->setContentsMargins(16, 16, 16, 16);
    outlineColumn->setSpacing(12);
    outlineColumn->addWidget(toolsDialogLabel(
            tr("Outline, scripture references, key points. Saved to the presentation file."), 11,
            white(140), true));
    m_outline = new QPlainTextEdit;
    m_outline->setObjectName(QStringLiteral("preachingOutline"));
    m_outline->setFont(uiFont(13));
    m_outline->setStyleSheet(editorStyle(true));
    m_outline->setPlainText(m_engine ? m_engine->runningOrder().presentation().sermonNotes : QString());
    outlineColumn->addWidget(m_outline, 1);
    m_pages->addWidget(outlinePage);

    auto *assistPage = new QWidget;
    auto *assistColumn = new QVBoxLayout(assistPage);
    assistColumn->setContentsMargins(16, 16, 16, 16);
    assistColumn->setSpacing(12);
    assistColumn->addWidget(toolsDialogLabel(tr("Anthropic-assisted outline expansion. Sends only "
                                                "what you type below; nothing else."),
                                             11, white(140), true));
    m_scripture = new QLineEdit;
    m_scripture->setObjectName(QStringLiteral("preachingScripture"));
    m_scripture->setPlaceholderText(tr("e.g. Hebrews 11:1-3"));
    assistColumn->addLayout(captionedField(tr("SCRIPTURE / TEXT"), m_scripture));
    m_angle = new QLineEdit;
    m_angle->setObjectName(QStringLiteral("preachingAngle"));
    m_angle->setPlaceholderText(tr("e.g. faith as confidence"));
    assistColumn->addLayout(captionedField(tr("ANGLE / THEME"), m_angle));
    auto *actions = new QHBoxLayout;
    m_generate = primaryButton(tr("Generate"));
    m_generate->setObjectName(QStringLiteral("preachingGenerate"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a line edit
    // could press this one and send a request.
    m_generate->setAutoDefault(false);
    actions->addWidget(m_generate);
    m_busyBar = new QProgressBar;
    m_busyBar->setRange(0, 0);
    m_busyBar->setTextVisible(false);
    m_busyBar->setFixedSize(60, 6);
    m_busyBar->hide();
    actions->addWidget(m_busyBar, 0, Qt::AlignVCenter);
    actions->addStretch();
    assistColumn->addLayout(actions);
    m_error = toolsDialogLabel(QString(), 10, QColor(0xff, 0x3b, 0x30), true);
    m_error->setObjectName(QStringLiteral("preachingError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->hide();
    assistColumn->addWidget(m_error);
    m_result = new QPlainTextEdit;
    m_result->setObjectName(QStringLiteral("preachingResult"));
    m_result->setReadOnly(true);
    m_result->setFont(uiFont(12));
    m_result->setStyleSheet(editorStyle(false));
    m_result->hide();
    assistColumn->addWidget(m_result, 1);
    m_append = new QPushButton(tr("Append to outline"));
    m_append->setObjectName(QStringLiteral("preachingAppend"));
    m_append->setCursor(Qt::PointingHandCursor);
    m_append->setAutoDefault(false);
    m_append->hide();
    assistColumn->addWidget(m_append, 0, Qt::AlignLeft);
    // While the result box is hidden this spacer takes the free height and holds the fields at the
    // top. Once the box is shown, its stretch of 1 wins over the 0 here.
    assistColumn->addStretch(0);
    m_pages->addWidget(assistPage);
    root->addWidget(m_pages, 1);

    root->addLayout(toolsDialogCloseFooter(this, tr("Close")));

    connect(m_outline, &QPlainTextEdit::textChanged, this, [this] {
        if (m_engine)
            m_engine->runningOrder().setSermonNotes(m_outline->toPlainText());
    });
    connect(m_generate, &QPushButton::clicked, this, &PreachingManagerDialog::generate);
    connect(m_append, &QPushButton::clicked, this, &PreachingManagerDialog::appendToOutline);
    // Switching tabs toggles two buttons, the old one off and the new one on; only the one going
    // on may set the page.
    connect(m_tabs, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_pages->setCurrentIndex(id);
    });
    // Only the scripture is required, so the angle field has no such connection and may stay
    // empty.
    connect(m_scripture, &QLineEdit::textChanged, this,
            &PreachingManagerDialog::updateGenerateEnabled);

    m_tabs->button(0)->setChecked(true);
    updateGenerateEnabled();
}

// Must be called after m_busy changes, since the button does not follow the flag by itself. A
// scripture of only spaces counts as empty.
void PreachingManagerDialog::updateGenerateEnabled()
{
    m_generate->setEnabled(!m_busy && !m_scripture->text().trimmed().isEmpty());
}

// Clears the last error and draft, enters the busy state and hands the assistant both fields with
// a callback. The callback leaves the busy state first, then shows either the draft or the error
// message.
void PreachingManagerDialog::generate()
{
    // The method is public, so it can be reached without a click. The button's state stands for
    // both conditions: a filled scripture and no request under way.
    if (!m_generate->isEnabled())
        return;
    m_error->clear();
    m_error->hide();
    m_result->clear();
    m_result->hide();
    m_append->hide();
    m_busy = true;
    m_busyBar->show();
    updateGenerateEnabled();
    // If the dialog is deleted before the answer comes, this guarded pointer turns null and the
    // callback does nothing.
    const QPointer<PreachingManagerDialog> self(this);
    m_assistant->generate(m_scripture->text(), m_angle->text(),
                          [self](SermonOutlineAssistant::Result result) {
                              if (!self)
                                  return;
                              self->m_busy = false;
                              self->m_busyBar->hide();
                              self->updateGenerateEnabled();
                              if (result.outline) {
                                  self->m_result->setPlainText(*result.outline);
                                  // An empty draft shows neither the box nor the Append button,
                                  // and no error either.
                                  const bool any = !result.outline->isEmpty();
                                  self->m_result->setVisible(any);
                                  self->m_append->setVisible(any);
                              } else {
                                  self->m_error->setText(result.message);
                                  self->m_error->show();
                              }
                          });
}

// Joins the draft to the outline with one blank line between them: "A" and "B" become "A", an
// empty line, "B". An empty outline takes the draft alone, without a leading gap.
void PreachingManagerDialog::appendToOutline()
{
    const QString answer = m_result->toPlainText();
    if (answer.isEmpty())
        return;
    QString text = m_outline->toPlainText();
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += answer;
    // Replaces the whole document, which also resets the editor's undo history. The textChanged
    // handler runs from here and stores the text; the call below stores the same value.
    m_outline->setPlainText(text);
    if (m_engine)
        m_engine->runningOrder().setSermonNotes(text);
}

} // namespace qiv
