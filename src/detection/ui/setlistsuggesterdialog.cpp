/*
 * Suggests songs from the library for a written brief and adds the chosen ones to the service. The
 * constructor fills the brief with the recent transcript and searches at once. suggest() reads the
 * brief, collects the library's songs, stores the matches in m_suggestions and calls
 * rebuildSuggestions(), which draws them grouped by position. An Add button passes its index in
 * m_suggestions to addSuggestedSong(), which finds the song in the library, adds it, records its
 * id in m_added and redraws the list. These two members are the shared state, and the rows are
 * rebuilt from them.
 */
#include "detection/ui/setlistsuggesterdialog.h"
#include "detection/ui/toolsdialogframe.h"
#include "model/labelcase.h"

#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Titles and reasons come from song data, so they are shown literally; plain text format keeps any
// markup in them from being rendered.
QLabel *plainLabel(const QString &text, int size, const QColor &colour, bool wrap)
{
    QLabel *label = toolsDialogLabel(text, size, colour, wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Auto-default is turned off so that Enter elsewhere in the dialog does not press one of these
// buttons. The button has no parent until a layout takes it in.
QPushButton *smallButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setFont(uiFont(11));
    return button;
}

// The transcript is taken as a copy of the text at opening time, so speech recognised later does
// not reach this dialog. The first suggest() must come last, since it writes to m_count and
// m_list.
SetlistSuggesterDialog::SetlistSuggesterDialog(RevozoruvEngine *engine,
                                               const QString &recentTranscript,
                                               const QString &language, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_recentTranscript(recentTranscript)
    , m_language(language)
{
    QVBoxLayout *root = toolsDialogRoot(this, tr("Suggest Setlist"));
    setFixedSize(640, 540);
    setModal(true);

    QHBoxLayout *header = toolsDialogHeader(QStringLiteral("sparkles"), 15, tr("SUGGEST SETLIST"),
                                            12, QStringLiteral("tools"));
    header->setContentsMargins(12, 12, 12, 12);
    header->addStretch();
    m_count = monoLabel(QString(), 10, 0, white(115));
    m_count->setObjectName(QStringLiteral("setlistCount"));
    header->addWidget(m_count);
    root->addLayout(header);
    root->addWidget(hairline(true));

    auto *scroll = new QScrollArea;
    // Lets the content widget follow the width of the scroll area and grow in height as suggestion
    // rows are added.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto *briefGroup = new QVBoxLayout;
    briefGroup->setSpacing(6);
    briefGroup->addWidget(monoLabel(tr("BRIEF"), 9, 1.5, kAccent));
    m_brief = new QPlainTextEdit;
    m_brief->setObjectName(QStringLiteral("setlistBrief"));
    m_brief->setFixedHeight(96);
    m_brief->setFont(uiFont(13));
    m_brief->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:white;border:1px "
                                          "solid %2;border-radius:4px;padding:8px;}")
                                   .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
    briefGroup->addWidget(m_brief);
    auto *buttons = new QHBoxLayout;
    QPushButton *fromTranscript = smallButton(tr("From recent transcript"));
    fromTranscript->setObjectName(QStringLiteral("setlistFromTranscript"));
    fromTranscript->setIcon(QIcon(iconPixmap(QStringLiteral("waveform"), white(200), 12)));
    fromTranscript->setEnabled(!m_recentTranscript.isEmpty());
    buttons->addWidget(fromTranscript);
    buttons->addStretch();
    m_suggest = primaryButton(tr("Suggest"));
    m_suggest->setObjectName(QStringLiteral("setlistSuggest"));
    m_suggest->setAutoDefault(false);
    buttons->addWidget(m_suggest);
    briefGroup->addLayout(buttons);
    briefGroup->addWidget(plainLabel(tr("Sermon scripture, a theme or a few keywords. QIV looks for "
                                        "them in your songs' titles, tags and lyrics."),
                                     10, white(115), true));
    column->addLayout(briefGroup);
    column->addWidget(hairline(true));

    auto *suggestionsGroup = new QVBoxLayout;
    suggestionsGroup->setSpacing(8);
    suggestionsGroup->addWidget(monoLabel(tr("SUGGESTIONS"), 9, 1.5, kAccent));
    auto *list = new QWidget;
    // Holds only the rows, in a widget of its own, so rebuildSuggestions() can empty it without
    // removing the "SUGGESTIONS" caption above it.
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(8);
    suggestionsGroup->addWidget(list);
    column->addLayout(suggestionsGroup);
    column->addStretch();
    scroll->setWidget(content);
    root->addWidget(scroll, 1);
    root->addWidget(hairline(true));

    root->addLayout(toolsDialogCloseFooter(this, tr("Close")));

    // The brief is replaced first because suggest() reads its text from the editor; anything typed
    // there is overwritten.
    connect(fromTranscript, &QPushButton::clicked, this, [this] {
        m_brief->setPlainText(m_recentTranscript);
        suggest();
    });
    connect(m_suggest, &QPushButton::clicked, this, [this] { suggest(); });
    connect(m_brief, &QPlainTextEdit::textChanged, this,
            [this] { m_suggest->setEnabled(!m_brief->toPlainText().trimmed().isEmpty()); });

    m_brief->setPlainText(m_recentTranscript);
    // Set directly so that the button's first state does not depend on whether filling the editor
    // fired textChanged.
    m_suggest->setEnabled(!m_recentTranscript.trimmed().isEmpty());
    suggest();
}

// Starts from an empty list, so an empty brief or a null engine clears the old suggestions instead
// of leaving them on screen. Entries of the library that are not of the song kind are left out
// before matching.
void SetlistSuggesterDialog::suggest()
{
    const QString brief = m_brief->toPlainText().trimmed();
    m_suggestions.clear();
    if (!brief.isEmpty() && m_engine) {
        QList<setlist::SongText> songs;
        for (const LibraryEntry &entry : m_engine->songLibrary().songs()) {
            if (entry.kind == CueKind::song)
                songs.append(setlist::songTextFrom(entry));
        }
        m_suggestions = setlist::suggest(brief, songs, 6, m_language);
    }
    rebuildSuggestions();
}

// Redraws everything from m_suggestions and m_added, so it must run after either of them changes.
// With no suggestions it shows a single hint line in place of the groups.
void SetlistSuggesterDialog::rebuildSuggestions()
{
    m_count->setText(tr("%n suggestion(s)", nullptr, int(m_suggestions.size())));
    clearLayout(m_list);
    if (m_suggestions.isEmpty()) {
        m_list->addWidget(plainLabel(tr("No suggestions yet — type a brief and tap Suggest."), 11,
                                     white(140), false));
        return;
    }
    // One pass over the suggestions for each position from 0 to 3, which keeps their order within
    // a group. Positions 0, 2, 0 give a first group with items 0 and 2 and a second group with
    // item 1. A value outside this range would be counted in m_count but not drawn.
    for (int position = 0; position <= 3; ++position) {
        QVBoxLayout *group = nullptr;
        for (int i = 0; i < m_suggestions.size(); ++i) {
            const setlist::Suggestion &suggestion = m_suggestions.at(i);
            if (static_cast<int>(suggestion.position) != position)
                continue;
            // The group and its heading are made at the first match, so a position without songs
            // leaves no empty heading.
            if (!group) {
                group = new QVBoxLayout;
                group->setSpacing(6);
                QLabel *heading = monoLabel(upperCaseLabel(setlist::positionName(position)), 9, 1,
                                            white(115));
                heading->setObjectName(QStringLiteral("setlistHeading"));
                group->addWidget(heading);
                m_list->addLayout(group);
            }
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            row->setContentsMargins(0, 4, 0, 4);
            auto *texts = new QVBoxLayout;
            texts->setSpacing(2);
            QLabel *title = plainLabel(suggestion.song.title, 13, Qt::white, false);
            title->setObjectName(QStringLiteral("setlistTitle"));
            texts->addWidget(title);
            QLabel *reason = plainLabel(suggestion.reason, 10, white(128), true);
            reason->setObjectName(QStringLiteral("setlistReason"));
            texts->addWidget(reason);
            row->addLayout(texts, 1);
            // Looked up by song id rather than by row, so a song already added stays marked when a
            // new brief suggests it again.
            const bool added = m_added.contains(suggestion.song.id);
            QPushButton *add = smallButton(added ? tr("Added") : tr("Add"));
            add->setObjectName(QStringLiteral("setlistAdd"));
            add->setEnabled(!added);
            // The captured index stays valid because suggest(), which replaces m_suggestions,
            // rebuilds the rows straight afterwards.
            connect(add, &QPushButton::clicked, this, [this, i] { addSuggestedSong(i); });
            row->addWidget(add, 0, Qt::AlignTop);
            group->addLayout(row);
        }
    }
}

// Goes from the suggestion's index to the song's id and from there to its index in the library,
// which is what addSongToService takes. If the song is no longer in the library nothing is added
// and the row stays as it was.
void SetlistSuggesterDialog::addSuggestedSong(int index)
{
    if (!m_engine || index < 0 || index >= m_suggestions.size())
        return;
    const QString id = m_suggestions.at(index).song.id;
    // Guards against adding a song twice from this dialog; songs that reached the service some
    // other way are not known here.
    if (m_added.contains(id))
        return;
    const QList<LibraryEntry> &library = m_engine->songLibrary().songs();
    for (int i = 0; i < library.size(); ++i) {
        if (library.at(i).id == id) {
            m_engine->addSongToService(i);
            m_added.insert(id);
            // The id has to be in m_added before this call, or the row would be drawn with an
            // active Add button again. The redraw also removes the button whose click is being
            // handled, so the method returns without touching the rows any further.
            rebuildSuggestions();
            return;
        }
    }
}

} // namespace qiv
