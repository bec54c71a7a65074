/*
 * Builds a fixed-size tour window from a constant list of pages and lets the user step through it.
 * Each list entry is turned into a widget on a stack, and one dot per entry is put in the footer,
 * so page, dot and list positions always match. The stack's current index is the only record of
 * where the user is. The Back and Next handlers change that index and then call refresh, which
 * redraws the dots and buttons from it. Skip, and Next on the last page, close the dialog.
 */
#include "editors/onboardingdialog.h"

#include "render/renderfonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The same red is written as rgba(200,16,46,...) in the badge style and as #c8102e in refresh, so
// a change of accent has to be made in all three places.
const QColor kAccent(0xc8, 0x10, 0x2e);

// Builds one page from top to bottom: icon and title, body text, then a shaded tip. The widget is
// returned without a parent, so the caller must hand it to an owner; the constructor does so by
// adding it to the stack.
QWidget *pageWidget(const TourPage &page)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    auto *badge = new QLabel;
    // A radius of 16 on a 32 by 32 square makes the badge a circle. Change the two together.
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("background:rgba(200,16,46,0.15);border-radius:16px;"));
    badge->setPixmap(iconPixmap(page.icon, kAccent, 18));
    header->addWidget(badge);
    auto *title = new QLabel;
    // Set to plain text so that a title is never taken for markup, whatever characters a
    // translation contains.
    title->setTextFormat(Qt::PlainText);
    title->setText(page.title);
    title->setWordWrap(true);
    title->setFont(uiFontSemibold(20));
    title->setStyleSheet(QStringLiteral("color:white;"));
    // The stretch of 1 gives the title the width left beside the badge, which is what it wraps in.
    header->addWidget(title, 1);
    layout->addLayout(header);

    layout->addWidget(toolsDialogLabel(page.body, 13, QColor(255, 255, 255, 217), true));

    auto *tipBox = new QWidget;
    tipBox->setStyleSheet(QStringLiteral("background:rgba(26,26,26,0.4);border-radius:6px;"));
    auto *tipLayout = new QHBoxLayout(tipBox);
    tipLayout->setContentsMargins(12, 8, 12, 8);
    tipLayout->setSpacing(8);
    auto *bulb = new QLabel;
    bulb->setPixmap(iconPixmap(QStringLiteral("lightbulb"), QColor(245, 158, 11), 13));
    // Aligned to the top so that the bulb stays beside the first line when the tip wraps onto
    // several.
    tipLayout->addWidget(bulb, 0, Qt::AlignTop);
    QLabel *tip = monoLabel(page.tip, 11, 0, QColor(255, 255, 255, 166));
    tip->setWordWrap(true);
    tipLayout->addWidget(tip, 1);
    layout->addWidget(tipBox);
    // Takes up the spare height, so that short and long pages both start at the top edge.
    layout->addStretch();
    return widget;
}

} // namespace

// The returned reference stays valid until the program ends, so callers may loop over it without
// copying. Nothing else stores the number of pages: an entry added here gets its page and its dot
// from the constructor's loops.
const QList<TourPage> &tourPages()
{
    // The lambda runs on the first call only. The translator must be installed before that,
    // because a language change afterwards leaves these strings as they are. The strings go
    // through OnboardingDialog::tr because a free function has no tr of its own, and this keeps
    // them in the dialog's translation context. The icon names are lookup keys for iconPixmap and
    // are not translated.
    static const QList<TourPage> pages = [] {
        return QList<TourPage>{
                {QStringLiteral("sparkles.tv"), OnboardingDialog::tr("Welcome to QIV Vavozarar"),
                 OnboardingDialog::tr("QIV runs your service — songs, scripture, and sermon — on the audience "
                          "and stage screens, and can FOLLOW along on its own by listening. This "
                          "quick tour covers the dashboard's main areas. You can reopen it any "
                          "time from Help → Welcome Tour."),
                 OnboardingDialog::tr("Press Ctrl+K any time to open the command palette.")},
                {QStringLiteral("books.vertical"), OnboardingDialog::tr("Library & service plan"),
                 OnboardingDialog::tr("The left rail is your LIBRARY of songs and scripture. Drag an item — "
                          "or click the + — to add it to the CUE PLAN (your run sheet, top to "
                          "bottom). Make a new song with paste-the-lyrics (File → New Song); QIV "
                          "auto-splits it into Verse / Chorus / Bridge."),
                 OnboardingDialog::tr("Right-click a library song to Edit it, or Import ChordPro / "
                          "ProRevozoruv / CCLI / QIV V1.")},
                {QStringLiteral("play.rectangle.fill"), OnboardingDialog::tr("Going live"),
                 OnboardingDialog::tr("Single-click a cue or a slide tile to take it LIVE to the audience "
                          "instantly. The big PROGRAM monitor on the right shows exactly what the "
                          "congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to "
                          "enable each output."),
                 OnboardingDialog::tr("The program monitor, NDI feed and recording all mirror the audience "
                          "theme — what you see is what they get.")},
                {QStringLiteral("waveform.badge.magnifyingglass"), OnboardingDialog::tr("AI auto-follow"),
                 OnboardingDialog::tr("Press LISTENING to start detection. QIV transcribes the mic and follows "
                          "along: it matches sung LYRICS to your songs and advances slides, and "
                          "detects Bible references the moment they're spoken. It listens on this "
                          "computer with the built-in English model, or with a Whisper model "
                          "placed in the models folder; Detection settings name the engine and "
                          "offer Deepgram (cloud)."),
                 OnboardingDialog::tr("Auto mode handles both songs and scripture; switch to SONG or BIBLE to "
                          "focus one.")},
                {QStringLiteral("music.note.list"), OnboardingDialog::tr("Acoustic song ID + tap-to-learn"),
                 OnboardingDialog::tr("In Detection settings → Song Bank, add your own recordings so QIV "
                          "recognizes a song by sound (great for original and studio tracks). To "
                          "make slides follow one precisely, right-click the song → Learn Timing, "
                          "play the recording, and tap once at each slide — it then follows "
                          "itself on playback."),
                 OnboardingDialog::tr("Live band singing? Lyric-following handles that automatically — no "
                          "timing needed.")},
                {QStringLiteral("book.closed"), OnboardingDialog::tr("Scripture"),
                 OnboardingDialog::tr("Say a reference (\"John 3:16\") and it displays; say \"verse 10, verse "
                          "11\" and it advances within the chapter. The BIBLE tab has search, "
                          "passages and multiple translations."),
                 OnboardingDialog::tr("Settings → auto-program lets confident references display without a "
                          "confirm tap.")},
                {QStringLiteral("paintpalette"), OnboardingDialog::tr("Themes & looks"),
                 OnboardingDialog::tr("Style the audience output in THEME / LOOKS — fonts, colors, "
                          "backgrounds, alignment — per content type (lyrics vs scripture). A cue "
                          "can carry its own theme. Right-click the program monitor to pick a "
                          "neutral backdrop just for your monitor."),
                 OnboardingDialog::tr("Looks let you switch a whole visual scene (theme + layers) with one "
                          "click.")},
                {QStringLiteral("mic.badge.plus"), OnboardingDialog::tr("Record & AI sermon notes"),
                 OnboardingDialog::tr("REC captures the sermon: the words, a chapter mark for each cue, and "
                          "the audio as a WAV from the listening microphone (REC starts listening "
                          "if it's off). Right-click REC for 'Transcript only' if you don't need "
                          "the audio. Afterwards, Past Recordings can export the transcript "
                          "(TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main "
                          "points and summary — saved as a text file."),
                 OnboardingDialog::tr("The transcript is captured whenever detection is running during a "
                          "recording.")},
                {QStringLiteral("rectangle.on.rectangle"), OnboardingDialog::tr("Outputs, NDI & streaming"),
                 OnboardingDialog::tr("In Screen Setup, map physical displays to outputs (audience / stage). "
                          "QIV can send the program as NDI to OBS/vMix, record or stream it via "
                          "RTMP, and take camera / DeckLink SDI / NDI as a video input. Download "
                          "optional models and Bible packs from Extras Download."),
                 OnboardingDialog::tr("No second monitor? Disable an output and QIV previews it internally so "
                          "you can rehearse.")},
        };
    }();
    return pages;
}

// Creates the stack, the dots and both paging buttons before the first refresh, which uses all of
// them without checking for null.
OnboardingDialog::OnboardingDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Welcome to QIV Vavozarar"));
    setFixedSize(520, 360);
    setStyleSheet(QStringLiteral("QDialog{background:#080808;}"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Pages are added in list order, so a stack index is also an index into tourPages.
    m_stack = new QStackedWidget(this);
    for (const TourPage &page : tourPages())
        m_stack->addWidget(pageWidget(page));
    layout->addWidget(m_stack, 1);
    layout->addWidget(hairline(true));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    auto *dots = new QHBoxLayout;
    dots->setSpacing(6);
    // Dots get only their size here; their colour comes from refresh. They are appended in page
    // order, so m_dots.at(i) belongs to page i.
    for (qsizetype i = 0; i < tourPages().size(); ++i) {
        auto *dot = new QLabel(this);
        dot->setFixedSize(8, 8);
        dots->addWidget(dot);
        m_dots.append(dot);
    }
    footer->addLayout(dots);
    // The stretch keeps the buttons at the right edge, so Next does not move when Back is hidden.
    footer->addStretch();
    auto *skip = new QPushButton(tr("Skip"), this);
    skip->setFlat(true);
    skip->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,140);border:none;background:transparent;"));
    footer->addWidget(skip);
    m_back = new QPushButton(tr("Back"), this);
    m_back->setCursor(Qt::PointingHandCursor);
    footer->addWidget(m_back);
    // Created without a parent; the dialog becomes its parent when the footer is added to the main
    // layout below.
    m_next = primaryButton(tr("Next"));
    footer->addWidget(m_next);
    layout->addLayout(footer);

    // Skip ends with the same accepted result as Done, so a caller can't tell from the result
    // whether the tour was read to the end.
    connect(skip, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_back, &QPushButton::clicked, this, [this] {
        // Back is hidden on the first page; the test also keeps the index from going below 0.
        if (m_stack->currentIndex() > 0) {
            m_stack->setCurrentIndex(m_stack->currentIndex() - 1);
            refresh();
        }
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        // With nine pages the indexes run from 0 to 8: a click on 0 to 7 moves on, and a click on
        // 8 closes the dialog.
        if (m_stack->currentIndex() < m_stack->count() - 1) {
            m_stack->setCurrentIndex(m_stack->currentIndex() + 1);
            refresh();
        } else {
            accept();
        }
    });
    // Gives the dots their first colours and hides Back for page 0.
    refresh();
}

// Brings the footer in line with the stack's current page. It isn't connected to the stack's own
// change signal, so code that changes the page must call it afterwards.
void OnboardingDialog::refresh()
{
    const int current = m_stack->currentIndex();
    const int last = m_stack->count() - 1;
    // A radius of 4 on an 8 by 8 label gives a round dot. The eight-digit colour starts with the
    // alpha: 2e is 46 of 255, so the other pages get a white of about 18 percent.
    for (int i = 0; i < m_dots.size(); ++i)
        m_dots.at(i)->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;")
                                            .arg(i == current ? QStringLiteral("#c8102e")
                                                              : QStringLiteral("#2effffff")));
    m_back->setVisible(current > 0);
    // The label follows the same last-page condition that makes the click handler close the
    // dialog; keep the two in step.
    m_next->setText(current == last ? tr("Done") : tr("Next"));
}

} // namespace qiv
