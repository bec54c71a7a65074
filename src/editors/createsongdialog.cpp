#include "editors/createsongdialog.h"

#include "assistant/songsections.h"
#include "engine/revozoruvengine.h"
#include "model/sectionlabels.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/usagemode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace qiv {

QString songSectionPreview(const QString &lyrics, int *sectionCount)
{
    const QList<SongSection> sections = lyricsToSections(lyrics, nullptr);
    if (sectionCount)
        *sectionCount = int(sections.size());
    QStringList lines;
    for (const SongSection &section : sections) {
        QString first = section.lines.isEmpty() ? QString() : section.lines.first().trimmed();
        if (first.size() > 28)
            first = first.left(28) + QChar(0x2026);
        lines.append(QStringLiteral("%1  %2").arg(shownSectionLabel(section.label), first));
    }
    return lines.join(u'\n');
}

CreateSongDialog::CreateSongDialog(RevozoruvEngine *engine, QWidget *parent, const QString &songId)
    : QDialog(parent)
{
    const LibraryEntry *existing
            = engine && !songId.isEmpty() ? engine->songLibrary().find(songId) : nullptr;
    const bool editing = existing != nullptr;
    // The revision read now guards the save: a song changed elsewhere while
    // the dialog was open is not overwritten.
    const qint32 openedRevision = editing ? existing->rev : 0;

    setWindowTitle(editing ? tr("Edit Song") : tr("New Song"));
    setFixedSize(840, 580);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("music.note.list"), QColor(0xC8, 0x10, 0x2E), 15));
    header->addWidget(glyph);
    header->addWidget(monoLabel(editing ? tr("EDIT SONG") : tr("NEW SONG"), 13, 2, Qt::white));
    header->addStretch();
    header->addWidget(monoLabel(tr("Saved to Library"), 10, 0, QColor(255, 255, 255, 140)));
    layout->addLayout(header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(12);
    auto *left = new QVBoxLayout;
    auto *title = new QLineEdit;
    title->setObjectName(QStringLiteral("NewSongTitle"));
    title->setPlaceholderText(tr("Song title"));
    QFont titleFont = uiFont(16);
    titleFont.setWeight(QFont::DemiBold);
    // Right to left the Arabic face leads: the field's line is then as tall as its letters and
    // the hamza above an alef is not cut off at the top (Geist's line is shorter).
    if (layoutDirection() == Qt::RightToLeft)
        titleFont.setFamilies({QStringLiteral("Noto Sans Arabic"), QStringLiteral("Geist")});
    title->setFont(titleFont);
    left->addWidget(title);
    auto *artist = new QLineEdit;
    artist->setObjectName(QStringLiteral("NewSongArtist"));
    artist->setPlaceholderText(tr("Artist / author (optional)"));
    left->addWidget(artist);
    auto *hintRow = new QHBoxLayout;
    hintRow->setSpacing(8);
    hintRow->addWidget(toolsDialogLabel(tr("Lyrics — blank line between sections; \"Chorus\" / "
                                           "\"Verse 2\" lines are detected."),
                                        11, QColor(255, 255, 255, 140), true),
                       1);
    auto *paste = new QPushButton(tr("Paste"));
    paste->setObjectName(QStringLiteral("NewSongPaste"));
    paste->setIcon(icon(QStringLiteral("doc.on.clipboard"), QColor(255, 255, 255, 204), 12));
    paste->setCursor(Qt::PointingHandCursor);
    paste->setAutoDefault(false);
    paste->setFont(uiFont(11));
    hintRow->addWidget(paste, 0, Qt::AlignTop);
    left->addLayout(hintRow);
    auto *lyrics = new QPlainTextEdit;
    lyrics->setObjectName(QStringLiteral("NewSongLyrics"));
    lyrics->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                  .arg(QStringLiteral("#1a1a1a")));
    // The lyrics keep to the edge their letters start from (Arabic lyrics to the right), an
    // empty box to the interface's leading edge; the box aligns its lines as one.
    const auto alignLyrics = [lyrics] {
        const QString text = lyrics->toPlainText();
        const bool rightToLeft = text.trimmed().isEmpty()
                                         ? lyrics->layoutDirection() == Qt::RightToLeft
                                         : text.isRightToLeft();
        QTextOption option = lyrics->document()->defaultTextOption();
        const Qt::Alignment wanted
                = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
        if (option.alignment() == wanted)
            return;
        option.setAlignment(wanted);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        lyrics->document()->setDefaultTextOption(option);
    };
    alignLyrics();
    connect(lyrics, &QPlainTextEdit::textChanged, this, alignLyrics);
    left->addWidget(lyrics, 1);
    body->addLayout(left, 1);

    auto *rightHost = new QWidget;
    rightHost->setFixedWidth(260);
    auto *right = new QVBoxLayout(rightHost);
    right->setContentsMargins(0, 0, 0, 0);
    QLabel *count = monoLabel(tr("SECTIONS (0)"), 10, 1.5, QColor(255, 255, 255, 140));
    count->setObjectName(QStringLiteral("NewSongSectionCount"));
    right->addWidget(count);
    auto *preview = new QLabel(tr("Type lyrics to preview sections."));
    preview->setObjectName(QStringLiteral("NewSongPreview"));
    preview->setTextFormat(Qt::PlainText);
    preview->setFont(uiFont(11));
    preview->setWordWrap(true);
    preview->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    preview->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    right->addWidget(preview, 1);
    body->addWidget(rightHost);
    layout->addLayout(body, 1);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 12);
    auto *alsoAdd = new QCheckBox(ModeVocabulary::term(ModeVocabulary::AddToCurrentPlan));
    alsoAdd->setObjectName(QStringLiteral("NewSongAlsoAdd"));
    alsoAdd->setFont(uiFont(12));
    footer->addWidget(alsoAdd);
    footer->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    QPushButton *save = primaryButton(editing ? tr("Save Song") : tr("Add Song"));
    footer->addWidget(save);
    layout->addLayout(footer);

    connect(lyrics, &QPlainTextEdit::textChanged, this, [lyrics, count, preview] {
        int sections = 0;
        const QString text = songSectionPreview(lyrics->toPlainText(), &sections);
        count->setText(tr("SECTIONS (%1)").arg(sections));
        if (sections == 0) {
            preview->setText(tr("Type lyrics to preview sections."));
            preview->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
        } else {
            preview->setText(text);
            preview->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.75);"));
        }
    });
    connect(paste, &QPushButton::clicked, this, [lyrics] {
        const QString text = QApplication::clipboard()->text();
        if (!text.isEmpty())
            lyrics->setPlainText(text);
    });

    if (editing) {
        title->setText(existing->title);
        artist->setText(existing->artist);
        lyrics->setPlainText(songLyricsText(*existing));
        alsoAdd->hide();
    }

    connect(save, &QPushButton::clicked, this, [=, this] {
        if (!engine) {
            accept();
            return;
        }
        LibraryEntry entry;
        entry.title = title->text();
        entry.artist = artist->text();
        if (!editing) {
            entry.sections = lyricsToSections(lyrics->toPlainText(), nullptr);
            const LibraryEntry stored = engine->songLibrary().add(entry);
            if (alsoAdd->isChecked())
                engine->addSongToPlan(stored.id);
            accept();
            return;
        }

        const LibraryEntry *song = engine->songLibrary().find(songId);
        if (!song) {
            accept(); // removed meanwhile: nothing to save into
            return;
        }
        // Colours and notes the operator gave a label before stay with it.
        QHash<QString, QString> colours;
        QHash<QString, QString> notes;
        for (const SongSection &section : song->sections) {
            if (!section.labelColor.isEmpty() && !colours.contains(section.label))
                colours.insert(section.label, section.labelColor);
            if (!section.notes.isEmpty() && !notes.contains(section.label))
                notes.insert(section.label, section.notes);
        }
        entry.sections = lyricsToSections(lyrics->toPlainText(), &colours);
        for (SongSection &section : entry.sections)
            section.notes = notes.value(section.label);
        entry.id = songId;
        LibraryEntry stored;
        if (!engine->patchSong(songId, openedRevision, entry, stored)) {
            QMessageBox::warning(
                    this, tr("Song changed elsewhere"),
                    tr("\"%1\" was changed elsewhere while this window was open, so it was not "
                       "saved. Copy your lyrics, close this window and edit the song again.")
                            .arg(song->title));
            return;
        }
        accept();
    });
}

} // namespace qiv
