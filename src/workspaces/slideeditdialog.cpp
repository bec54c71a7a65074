/*
 * Edits one slide in a form without changing the slide itself. The constructor copies its values
 * into the widgets, Save and Cancel merely close the dialog with a result, and the caller then
 * reads the fields through the getters. The label and lines widgets are made for text slides
 * alone; their null pointers tell the getters that there is nothing to read.
 */
#include "workspaces/slideeditdialog.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "workspaces/speakernotesbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

QLabel *fieldCaption(const QString &text)
{
    auto *label = new QLabel(upperCaseLabel(text));
    label->setFont(monoFont(10, 2));
    label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);"));
    return label;
}

QLabel *wrappedNote(const QString &text, int pixelSize, const QString &style)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(uiFont(pixelSize));
    label->setStyleSheet(style);
    return label;
}

} // namespace

SlideEditDialog::SlideEditDialog(const Slide &slide, QWidget *parent,
                                 const QList<LowerThird> &lowerThirds,
                                 const QList<SceneGroup> &sceneGroups)
    : QDialog(parent), m_isPicture(slide.kind != SlideKind::text)
{
    setWindowTitle(tr("Edit Slide"));
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto *title = new QLabel(tr("Edit Slide"));
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:white;"));
    heading->addWidget(title);
    heading->addWidget(wrappedNote(
            m_isPicture ? tr("This slide is a picture. Its picture stays as it is; you can add "
                             "speaker notes.")
                        : tr("Only text slides are editable from this dialog."),
            12, QStringLiteral("color:rgba(255,255,255,0.55);")));
    layout->addLayout(heading);

    if (!m_isPicture) {
        layout->addWidget(fieldCaption(tr("Section label (optional)")));
        m_label = new QLineEdit(slide.sectionLabel);
        m_label->setPlaceholderText(tr("e.g. Verse 1"));
        layout->addWidget(m_label);
        layout->addWidget(fieldCaption(tr("Lines")));
        m_lines = new QPlainTextEdit;
        m_lines->setFont(uiFont(14));
        m_lines->setMinimumHeight(180);
        m_lines->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;")
                                       .arg(QStringLiteral("#1a1a1a")));
        // Joined with the same line feed that lines() splits at, so "A", an empty line and "B"
        // come back unchanged.
        m_lines->setPlainText(slide.lines.join(QLatin1Char('\n')));
        layout->addWidget(m_lines);
    }
    setMinimumSize(520, m_isPicture ? 380 : 600);

    layout->addWidget(fieldCaption(tr("SPEAKER NOTES")));
    m_notes = new SpeakerNotesBox(lowerThirds, sceneGroups);
    m_notes->setNotes(slide.notes);
    layout->addWidget(m_notes);
    layout->addWidget(wrappedNote(
            tr("Only you see these — in the presenter view, never on the audience screen."), 10,
            QStringLiteral("color:rgba(255,255,255,0.45);")));

    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setCursor(Qt::PointingHandCursor);
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // discard the edits.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    QPushButton *save = primaryButton(tr("Save"));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(save);
    layout->addLayout(buttons);
}

QStringList SlideEditDialog::lines() const
{
    if (!m_lines)
        return {};
    // An empty editor gives a list with one empty string, not an empty list.
    return m_lines->toPlainText().split(QLatin1Char('\n'));
}

QString SlideEditDialog::sectionLabel() const
{
    return m_label ? m_label->text().trimmed() : QString();
}

std::optional<QString> SlideEditDialog::notes() const
{
    // The constructor makes the notes box for every kind of slide, so a picture returns its notes
    // too.
    if (!m_notes)
        return std::nullopt;
    return m_notes->notes();
}

} // namespace qiv
