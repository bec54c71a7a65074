/*
 * Edits one cue's slides as a column of label-and-text blocks and writes them back through the
 * engine. The constructor copies the cue's id, title and kind and makes one block per slide;
 * typing, adding or deleting then starts a single-shot timer that ends in saveSections(). That
 * method finds the cue again by id, rebuilds its slide list from the blocks in column order and
 * hands the result to replaceCue(). Closing the dialog while the timer still runs saves first, so
 * the last words typed are kept.
 */
#include "editors/refloweditordialog.h"

#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

// One block of the column: the slide it came from (none for an added section) and
// whether the operator changed its label or lines.
class SectionBlock : public QWidget
{
public:
    // Both editors belong to the block through its layout, so deleting the block deletes them too.
    QLineEdit *label = nullptr;
    QPlainTextEdit *text = nullptr;
    // A copy, not a pointer: the slide passed to addBlock() lives in the engine's cue, which later
    // saves replace.
    std::optional<Slide> slide;
    bool edited = false;
};

} // namespace

ReflowEditorDialog::ReflowEditorDialog(RevozoruvEngine *engine, QWidget *parent,
                                       const QString &cueId)
    : QDialog(parent), m_engine(engine)
{
    // Used during construction only; later work goes by m_cueId, because the engine may replace or
    // drop the cue while the dialog is open. A given id that isn't found is treated like having no
    // live cue: the column opens empty and m_cueId stays empty.
    const Cue *cue = nullptr;
    if (m_engine)
        cue = cueId.isEmpty() ? m_engine->live().liveCue() : m_engine->runningOrder().find(cueId);
    if (cue) {
        m_cueId = cue->id;
        m_cueTitle = cue->title;
        m_cueKind = cue->kind;
    } else {
        // A placeholder that is not written anywhere, since saveSections() returns early on an
        // empty m_cueId.
        m_cueKind = CueKind(0);
    }

    setWindowTitle(tr("Reflow"));
    setFixedSize(640, 480);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));

    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    // Each start() restarts the count. Keystrokes at 0, 200 and 300 ms therefore give one save, at
    // 700 ms.
    m_saveTimer->setInterval(400);
    connect(m_saveTimer, &QTimer::timeout, this, &ReflowEditorDialog::saveSections);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(monoLabel(tr("REFLOW"), 12, 2, kAccent));
    QLabel *title = toolsDialogLabel(
            QStringLiteral("\u00b7 %1").arg(cue ? m_cueTitle : tr("(no live cue)")), 12,
            QColor(255, 255, 255, 166), false);
    title->setObjectName(QStringLiteral("reflowTitle"));
    header->addWidget(title);
    header->addStretch();
    auto *add = new QPushButton(tr("Add section"));
    add->setObjectName(QStringLiteral("reflowAddSection"));
    connect(add, &QPushButton::clicked, this, [this] {
        addSectionBlock(QString(), QString());
        // Setting up a block doesn't start the timer, so it is started here; the blank section is
        // saved even if nothing is typed into it.
        m_saveTimer->start();
    });
    header->addWidget(add);
    main->addLayout(header);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content widget fill the viewport's width and grow as blocks are added.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("reflowColumn"));
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(8);
    scroll->setWidget(content);
    main->addWidget(scroll, 1);

    auto *footer = new QHBoxLayout;
    footer->addWidget(monoLabel(tr("Changes save as you type."), 9, 1, QColor(255, 255, 255, 115)));
    footer->addStretch();
    QPushButton *doneButton = primaryButton(tr("Done"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(doneButton);
    main->addLayout(footer);

    if (cue) {
        // The blocks go in before the stretch; addBlock() handles both states of the column.
        for (const Slide &slide : cue->slides)
            addBlock(slide.sectionLabel, slide.lines.join(QLatin1Char('\n')), &slide);
    }
    // Takes up the spare height, so that a few blocks stay packed at the top instead of spreading
    // out.
    m_column->addStretch();
}

void ReflowEditorDialog::addSectionBlock(const QString &label, const QString &text)
{
    addBlock(label, text, nullptr);
}

// Builds a block and places it last among the blocks. A null slide marks an added section, which
// saveSections() turns into a new slide; otherwise the block remembers which slide it edits.
QWidget *ReflowEditorDialog::addBlock(const QString &label, const QString &text,
                                      const Slide *slide)
{
    auto *block = new SectionBlock;
    if (slide)
        block->slide = *slide;
    block->setObjectName(QStringLiteral("reflowBlock"));
    // A plain QWidget subclass doesn't paint its style sheet background without this attribute.
    block->setAttribute(Qt::WA_StyledBackground);
    block->setStyleSheet(
            QStringLiteral("background:%1;border-radius:6px;").arg(QStringLiteral("#1a1a1a")));
    auto *box = new QVBoxLayout(block);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(4);

    auto *row = new QHBoxLayout;
    block->label = new QLineEdit(label);
    block->label->setPlaceholderText(tr("Section label"));
    block->label->setFont(monoFont(10, 1.5));
    row->addWidget(block->label, 1);
    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("reflowDeleteBlock"));
    remove->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 115), 13));
    remove->setToolTip(tr("Delete this section"));
    row->addWidget(remove);
    box->addLayout(row);

    block->text = new QPlainTextEdit;
    block->text->setPlainText(text);
    block->text->setMinimumHeight(80);
    block->text->setMaximumHeight(220);
    block->text->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                       .arg(QStringLiteral("#080808")));
    box->addWidget(block->text);

    // In front of the trailing stretch, once the column has it.
    const int count = m_column->count();
    // A stretch item has no widget, which tells it from a block. With three blocks and the
    // stretch, count is 4 and the new block goes in at index 3; while the constructor is still
    // filling the column, it goes at the end.
    const bool hasStretch = count > 0 && !m_column->itemAt(count - 1)->widget();
    m_column->insertWidget(hasStretch ? count - 1 : count, block);

    // Connected after the label and text are filled in, so loading a slide neither marks it edited
    // nor starts a save.
    const auto changed = [this, block] {
        block->edited = true;
        m_saveTimer->start();
    };
    connect(block->label, &QLineEdit::textChanged, this, changed);
    connect(block->text, &QPlainTextEdit::textChanged, this, changed);
    connect(remove, &QToolButton::clicked, this, [this, block] {
        // Out of the column at once, so a save that runs before the deletion skips it.
        m_column->removeWidget(block);
        block->hide();
        // Deferred because the click comes from a button inside this very block.
        block->deleteLater();
        m_saveTimer->start();
    });
    return block;
}

// Done, Escape and the window's close button all end here, so this one place covers a pending
// save. It runs before the base class hides the dialog.
void ReflowEditorDialog::done(int result)
{
    if (m_saveTimer->isActive()) {
        m_saveTimer->stop();
        saveSections();
    }
    QDialog::done(result);
}

void ReflowEditorDialog::saveSections()
{
    if (m_cueId.isEmpty() || !m_engine)
        return;
    const Cue *held = m_engine->runningOrder().find(m_cueId);
    if (!held)
        return;
    // Working on a copy keeps the cue's other fields as the engine has them now. Title and kind go
    // back to what they were when the dialog opened.
    Cue copy = *held;
    copy.title = m_cueTitle;
    copy.kind = m_cueKind;
    const QList<Slide> current = copy.slides;
    copy.slides.clear();
    for (int i = 0; i < m_column->count(); ++i) {
        // The stretch yields a null widget, and the cast passes that on as null. SectionBlock has
        // no Q_OBJECT macro, so qobject_cast would not do here.
        auto *block = dynamic_cast<SectionBlock *>(m_column->itemAt(i)->widget());
        if (!block)
            continue;
        // An empty editor gives one empty line, not an empty list, so a cleared block still keeps
        // its slide.
        const QStringList lines = block->text->toPlainText().split(QLatin1Char('\n'));
        if (!block->slide) {
            copy.slides.append(Slide::fromLines(lines, block->label->text()));
            continue;
        }
        // The slide as the engine holds it now, so a change made elsewhere to its notes,
        // media or layout survives; the dialog's copy when it has left the cue.
        Slide slide = *block->slide;
        for (const Slide &held : current) {
            if (held.id == slide.id) {
                slide = held;
                break;
            }
        }
        // Untouched blocks keep the engine's label and lines. A change to either field writes both
        // from the block.
        if (block->edited) {
            slide.sectionLabel = block->label->text();
            slide.lines = lines;
        }
        copy.slides.append(slide);
    }
    // When every block has been deleted, the cue gets one slide showing its title, so it isn't
    // left without slides.
    if (copy.slides.isEmpty())
        copy.slides.append(Slide::fromLines({m_cueTitle}, QString()));
    m_engine->replaceCue(copy);
}

} // namespace qiv
