/*
 * Shows the release notes for the running version and tells callers whether a version's notes are
 * still due. The constructor reads the version once, asks whatsNewItems for its entries, and turns
 * each entry into a row through itemRow, stacked in a scroll area between a header and a footer.
 * Everything is built during construction and no entry is kept afterwards. whatsNewPending only
 * compares two strings, and nothing here records that the notes were shown, so the caller has to
 * keep the last shown version itself.
 */
#include "editors/whatsnewdialog.h"

#include "model/programversion.h"
#include "render/renderfonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The accent also colours the header caption, the faded header icon and the single general entry.
// The other three colours serve only the entries of the long list. All four are opaque; itemRow
// makes the pale badge fill from them.
const QColor kAccent(0xc8, 0x10, 0x2e);
const QColor kBlue(0x40, 0x99, 0xff);
const QColor kGreen(0x40, 0xcc, 0x66);
const QColor kOrange(0xff, 0x9f, 0x40);

// The list is built anew on each call, so its texts come out in the language installed at that
// moment; a static list would keep the language of its first use. The function checks no version:
// whatsNewItems returns it for whatever programVersion() reports, so these entries always stand
// for the running version. The strings use the dialog's tr() because a free function has no
// translation context of its own.
QList<WhatsNewItem> itemsOf300()
{
    // Title and text arrive already translated, since the translation tools collect only literals
    // written directly inside tr(). The icon name is a plain identifier and stays untranslated.
    const auto item = [](const char *icon, const QColor &colour, const QString &title,
                         const QString &text) {
        // The fields are filled by position: icon, title, text, colour. Title and text have the
        // same type, so swapping them would still compile. The colour comes second in the helper's
        // arguments but last here. fromLatin1 suits the icon names, which are plain ASCII, while
        // the texts hold characters such as dashes and curly quotes and must not go through it.
        return WhatsNewItem{QString::fromLatin1(icon), title, text, colour};
    };
    // The order here is the order on screen. Each text is several literals that the compiler
    // joins, so every piece but the last needs its closing space or two words run together. In the
    // entry about streaming to several places the count is passed to tr() as 4: %n becomes "4" and
    // a translation can choose the matching plural form. Other numbers, such as the 21 languages,
    // are part of the source text, so changing one also changes the key under which its
    // translations are found. Icon names may repeat, so they can't identify an entry.
    return {
            item("doc.text.viewfinder", kAccent, WhatsNewDialog::tr("QIV Follows Any Script"),
                 WhatsNewDialog::tr("Slides, the stage teleprompter and theatre surtitles now "
                                    "move as the speaker talks, read from your speaker notes or a "
                                    "script. Turn it on with Output › Follow Slides by Voice.")),
            item("sparkles", kBlue, WhatsNewDialog::tr("Ask QIV Drafts Your Slides"),
                 WhatsNewDialog::tr("Describe the slides you need, or paste your notes or an "
                                    "outline, and Ask QIV drafts them with AI. You check the "
                                    "draft and insert it into your plan: nothing goes live from "
                                    "Ask QIV, and it never writes lyrics or Bible verses from "
                                    "memory.")),
            item("rectangle.3.group", kBlue, WhatsNewDialog::tr("Five Ways to Use QIV"),
                 WhatsNewDialog::tr("Church, Events, Education, Stage or Broadcast: QIV uses your "
                                    "words and starts from your kind of layout. Each show "
                                    "remembers its own. Change it any time with Use QIV for, in "
                                    "the File menu.")),
            item("person.2.wave.2", kGreen, WhatsNewDialog::tr("Speaker Tools"),
                 WhatsNewDialog::tr("Notes on any slide (PowerPoint notes come in with the deck), "
                                    "a presenter view with now, next and your timer, and clicker "
                                    "keys that just work.")),
            item("text.bubble", kBlue, WhatsNewDialog::tr("Live Captions"),
                 WhatsNewDialog::tr("What the speaker says, as a caption band: on the room's "
                                    "screens, only on the stream and recording, or both. Songs "
                                    "are not captioned.")),
            item("bolt", kOrange, WhatsNewDialog::tr("Cues in Your Notes and a Broadcast Rundown"),
                 WhatsNewDialog::tr("Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] "
                                    "in the notes and QIV fires it as the speaker reaches it. Put "
                                    "a marker a short phrase early: a cut lands 1–3 seconds after "
                                    "the word. Give each rundown item a planned length, and on "
                                    "air the run bar shows how the show is running and when "
                                    "you'll finish.")),
            item("rectangle.stack", kGreen, WhatsNewDialog::tr("Scenes Remember the Stage"),
                 WhatsNewDialog::tr("A scene now also remembers the stage layout, and it can "
                                    "start the stream: the screens switch first, then QIV always "
                                    "asks “Go live now?” before going live. Right-click a scene "
                                    "to choose its stage layout and what it does with the "
                                    "stream.")),
            item("dot.radiowaves.left.and.right", kAccent,
                 WhatsNewDialog::tr("Stream to Several Places — and Keep Up"),
                 WhatsNewDialog::tr("One picture to YouTube, Facebook and more, up to %n places "
                                    "at once. If one platform can't keep up it goes red and "
                                    "catches up, and the others are untouched. Even with one "
                                    "destination, a slow upload no longer leaves your stream "
                                    "further and further behind. Stream health shows it at a "
                                    "glance.",
                                    nullptr, 4)),
            item("slider.horizontal.3", kBlue, WhatsNewDialog::tr("A New Stream Panel"),
                 WhatsNewDialog::tr("Output › Stream… now has everything in seven pages: "
                                    "destinations, sound, video, recording, captions and "
                                    "chapters, extra outputs, and the schedule. Starting soon, Be "
                                    "right back and Thank you for watching go up on the stream in "
                                    "one click, and a cue, a scene or the schedule can start the "
                                    "stream.")),
            item("music.note.list", kOrange, WhatsNewDialog::tr("Match Sung Words to the Sound"),
                 WhatsNewDialog::tr("QIV now also listens for the sound of each song's own "
                                    "lyrics, not just the words it hears, which helps when a "
                                    "choir or a loud band makes the words unclear. With Follow "
                                    "the song's structure, slides follow the song's order (verse, "
                                    "chorus, bridge), so the right repeat of a chorus goes up. "
                                    "Both are on in Detection Settings.")),
            item("waveform", kGreen, WhatsNewDialog::tr("QIV Tells You What It Hears"),
                 WhatsNewDialog::tr("The LISTENING pill says whether the input is good, mostly "
                                    "music, too quiet, too loud or silent — and what to do about "
                                    "it, such as feeding QIV the desk's vocal send.")),
            item("display.2", kOrange, WhatsNewDialog::tr("Stays Awake While Listening"),
                 WhatsNewDialog::tr("QIV now keeps the computer and its screens awake while it is "
                                    "listening, so a service with nobody at the desk keeps "
                                    "following. A new switch in the General settings keeps the "
                                    "computer awake whenever QIV is open. Keep a laptop plugged "
                                    "in with its lid open: a closed lid still puts it to "
                                    "sleep.")),
            item("record.circle", kAccent, WhatsNewDialog::tr("Sermon Recording"),
                 WhatsNewDialog::tr("REC records the sermon, or just its words, and Past "
                                    "Recordings saves the transcript and captions. AI Notes turns "
                                    "a recording into sermon notes.")),
            item("tray.and.arrow.down", kGreen, WhatsNewDialog::tr("Planning Center on Windows"),
                 WhatsNewDialog::tr("File › Import › Planning Center… brings a plan's order of "
                                    "service in from Planning Center as cues, with song lyrics "
                                    "where Planning Center has them, as on the Mac.")),
            item("speaker.wave.3", kBlue, WhatsNewDialog::tr("Room Zones and Venues"),
                 WhatsNewDialog::tr("Play the service on speakers in another part of the "
                                    "building, like an overflow room or the foyer. Each zone has "
                                    "its own level, its own tone (bass, middle, treble and low "
                                    "cut), and is lined up in time with the main speakers. A "
                                    "venue saves which displays, speakers and zones a room uses, "
                                    "so you switch rooms in one click, and venues copy between a "
                                    "Mac and a PC. Open Output › Venues…")),
            item("headphones", kBlue, WhatsNewDialog::tr("Spatial Audio in Headphones"),
                 WhatsNewDialog::tr("A separate mix for headphones: the service sounds as if it "
                                    "comes from two speakers in front of you, and each "
                                    "translation language sits in its own place, left or right, "
                                    "so it's easy to follow two languages at once. The speakers, "
                                    "the stage monitor and the transmitters aren't affected. Turn "
                                    "it on in Output › Screen Setup… › Audio.")),
            item("square.grid.2x2", kBlue, WhatsNewDialog::tr("See Every Screen at Once"),
                 WhatsNewDialog::tr("Output › All Screens shows what every screen is sending, "
                                    "side by side, and the PROGRAM menu lets you watch any one of "
                                    "them. A screen set to Not in use reads “not connected”, so "
                                    "you can set screens up before they are plugged in. Watching "
                                    "never changes what is live or streamed.")),
            item("books.vertical", kGreen, WhatsNewDialog::tr("One Library for All Your Computers"),
                 WhatsNewDialog::tr("Every computer of your church keeps the same songs, themes, "
                                    "saved services and venues: add a song on the office "
                                    "computer and it's on the front-of-house computer too. Turn "
                                    "it on in the Shared Library settings. Pictures and videos "
                                    "aren't shared yet.")),
            item("rectangle.on.rectangle", kOrange,
                 WhatsNewDialog::tr("Your Own Presentations, and Decks in One Place"),
                 WhatsNewDialog::tr("Make a presentation with speaker notes with File › New "
                                    "Presentation…, and keep it in the Library. A PowerPoint, "
                                    "Keynote or PDF deck now always comes into the Library as one "
                                    "presentation that looks like the original, with its "
                                    "PowerPoint speaker notes. On Windows, PowerPoint draws the "
                                    "slides when it is installed.")),
            item("square.grid.2x2", kBlue, WhatsNewDialog::tr("A Tools Menu and Clear Keys"),
                 WhatsNewDialog::tr("Suggest Setlist, Preaching Manager, Reading Plans, Reference "
                                    "Scanner, Translation Overlay and Stock Media are together in "
                                    "the new Tools menu. F2 clears the text, F3 the media, F4 the "
                                    "lower third and F5 everything; on a Mac laptop, hold fn.")),
            item("book.closed", kGreen, WhatsNewDialog::tr("Show a Verse in One Click"),
                 WhatsNewDialog::tr("A verse QIV heard or suggests now has one Show button that "
                                    "puts it on the screens, with no separate preview step.")),
            item("antenna.radiowaves.left.and.right", kAccent,
                 WhatsNewDialog::tr("Stream Like a Broadcaster"),
                 WhatsNewDialog::tr("The Stream panel adds a vertical 9:16 stream and a clean "
                                    "feed, ISO and split recordings, a broadcast delay and a test "
                                    "mode, loudness and microphone clean-up, captions on the "
                                    "stream and YouTube chapters. The stream can also run at 60 "
                                    "frames a second.")),
            item("rectangle.split.3x1", kBlue, WhatsNewDialog::tr("Slide Layouts in Ask QIV"),
                 WhatsNewDialog::tr("Each slide can have its own layout: a title, points, a "
                                    "quote, a picture beside the words, or a full picture.")),
            item("text.book.closed", kGreen, WhatsNewDialog::tr("Smarter Bible Listening"),
                 WhatsNewDialog::tr("QIV recognises a verse read aloud even when the preacher "
                                    "doesn't say where it is. With Let the preacher move the "
                                    "reading on, “next verse” and “go back a verse” move the "
                                    "reading. With a licensed Bible on screen, QIV listens with a "
                                    "built-in Bible in the same language and shows the verse in "
                                    "your licensed translation.")),
            item("list.bullet", kOrange,
                 WhatsNewDialog::tr("Detection Settings a Volunteer Can't Break"),
                 WhatsNewDialog::tr("Presets marked Recommended, a note on the safe range for "
                                    "each setting, and Restore recommended settings to put "
                                    "everything back.")),
            item("eye", kBlue, WhatsNewDialog::tr("FOLLOW, SUGGEST and HOLD, Easy to Read"),
                 WhatsNewDialog::tr("The control is bigger and easier to read in a dark room, "
                                    "with an icon for each mode, a solid fill on the one that's "
                                    "on, and a keyboard shortcut for each.")),
            item("eye.slash", kOrange, WhatsNewDialog::tr("The Look Says When It Hides Something"),
                 WhatsNewDialog::tr("If you put up a lower third, a message or media that the "
                                    "Look hides on every audience screen, QIV says so. Show "
                                    "anyway brings it back.")),
            item("text.book.closed", kBlue, WhatsNewDialog::tr("Help Is Built In"),
                 WhatsNewDialog::tr("QIV Vavozarar Help, in the Help menu, explains running a "
                                    "service, detection, streaming and more, in all 21 "
                                    "languages. Open it with ⌘? on a Mac or F1 on Windows, or "
                                    "with the “?” buttons around QIV.")),
            item("globe", kGreen, WhatsNewDialog::tr("21 Languages"),
                 WhatsNewDialog::tr("QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, "
                                    "Indonesian, Filipino, Chinese (Traditional), Romanian, "
                                    "Ukrainian, Italian, Dutch and Japanese are new in 3.0, with "
                                    "Help in every one. Pick one under Language in the General "
                                    "settings; each is listed in its own name.")),
            item("plus.circle", kGreen, WhatsNewDialog::tr("Also New"),
                 WhatsNewDialog::tr("Learned Transcriptions now sits in Detection Settings. You "
                                    "can delete several themes at once, and the Open Source "
                                    "Licenses screen lists the software QIV is built on.")),
    };
}

// Returns a row without a parent; the layout it is added to gives it one, and with that an owner.
// The labels inside are also made without parents and come under the row through its layout.
QWidget *itemRow(const WhatsNewItem &item)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->setAlignment(Qt::AlignTop);
    auto *badge = new QLabel;
    // With the icon asked for at size 20 and centred in a 44 square, 12 is left free on each side.
    badge->setFixedSize(44, 44);
    badge->setAlignment(Qt::AlignCenter);
    // Works on a copy, so the icon below is still drawn in the full colour. An alpha of 38 out of
    // 255 gives a fill of about 15 percent in the same hue.
    QColor tint = item.colour;
    tint.setAlpha(38);
    // HexArgb writes the alpha first, as Qt style sheets read eight-digit colours: the accent at
    // alpha 38 becomes #26c8102e. The plain name() would leave the alpha out and give a solid
    // badge, on which the icon of the same colour could not be seen.
    badge->setStyleSheet(QStringLiteral("background:%1;border-radius:10px;")
                                 .arg(tint.name(QColor::HexArgb)));
    badge->setPixmap(iconPixmap(item.icon, item.colour, 20));
    // Top alignment keeps the badge beside the title when the text wraps over many lines; centred,
    // it would slide down with the height of the row.
    layout->addWidget(badge, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(toolsDialogLabel(item.title, 14, Qt::white, true));
    // White at alpha 166, about 65 percent, sets the text back behind its fully white title.
    column->addWidget(toolsDialogLabel(item.text, 12, QColor(255, 255, 255, 166), true));
    // The stretch of 1 gives the texts all the width the badge leaves.
    layout->addLayout(column, 1);
    return row;
}

} // namespace

// Both branches return at least one entry, so a caller never gets an empty list. The dialog passes
// programVersion() itself and therefore gets the long list; the general entry is for callers
// asking about some other version.
QList<WhatsNewItem> whatsNewItems(const QString &version)
{
    if (version == programVersion())
        return itemsOf300();
    // The title is built without tr(), so it reads the same in every language apart from the
    // version put in for %1. Only the sentence below it is translated.
    return {WhatsNewItem{QStringLiteral("sparkles"), QStringLiteral("QIV Vavozarar %1").arg(version),
                         WhatsNewDialog::tr("Performance improvements, bug fixes, and refinements "
                                            "to keep your services running smoothly."),
                         kAccent}};
}

// Tells whether the notes for a version are still to be shown, given the version they were last
// shown for. It stores nothing, so it keeps returning true until the caller passes the new version
// as the last shown one.
bool whatsNewPending(const QString &lastShown, const QString &version)
{
    // This tests for difference, not for a newer number: after "3.0", both "3.1" and "2.9" count
    // as pending, and so does "3.0.0", since whole strings are compared. An empty lastShown, as on
    // a first run, is pending for any real version. An empty version is never pending, even when
    // lastShown holds something.
    return !version.isEmpty() && lastShown != version;
}

WhatsNewDialog::WhatsNewDialog(QWidget *parent) : QDialog(parent)
{
    // Read once, so the heading and the list of entries are sure to speak of the same version.
    const QString version = programVersion();
    setWindowTitle(tr("What's New"));
    setFixedSize(500, 560);
    // The QDialog selector keeps this background on the window itself. The header and footer
    // sheets have no selector, so their colour also reaches the child widgets that set no
    // background of their own.
    setStyleSheet(QStringLiteral("QDialog{background:#080808;}"));

    auto *layout = new QVBoxLayout(this);
    // Without margins or spacing the header and footer bands reach the window's edges and touch
    // the scroll area. Each part brings its own inner margins instead.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setStyleSheet(QStringLiteral("background:#141414;"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 24, 24, 24);
    headerLayout->setSpacing(12);
    // This layout belongs to no widget while the two labels are added, so they have no parent yet.
    // Adding it to the header's layout gives them the header as parent; without that step they
    // would not show in the dialog.
    auto *headings = new QVBoxLayout;
    headings->setSpacing(4);
    headings->addWidget(monoLabel(tr("WHAT'S NEW"), 11, 2, kAccent));
    auto *versionLabel = new QLabel(tr("Version %1").arg(version));
    versionLabel->setFont(uiFontSemibold(26));
    versionLabel->setStyleSheet(QStringLiteral("color:white;"));
    headings->addWidget(versionLabel);
    headerLayout->addLayout(headings);
    // The stretch takes the spare width, which holds the headings at the left and pushes the icon
    // to the right edge.
    headerLayout->addStretch();
    auto *sparkle = new QLabel;
    // A copy is needed because kAccent is constant and shared. Alpha 178 out of 255 is about 70
    // percent.
    QColor faded = kAccent;
    faded.setAlpha(178);
    sparkle->setPixmap(iconPixmap(QStringLiteral("sparkles"), faded, 32));
    headerLayout->addWidget(sparkle, 0, Qt::AlignTop);
    layout->addWidget(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the list follow the width of the viewport, so long texts wrap to it and the reader
    // scrolls downwards. Without this the list would keep the size of its own hint.
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(24, 24, 24, 24);
    listLayout->setSpacing(16);
    // The returned list is a temporary that lives until the loop ends, so the reference to each
    // entry stays valid while its row is built.
    for (const WhatsNewItem &item : whatsNewItems(version))
        listLayout->addWidget(itemRow(item));
    // Takes up any height left over, so a short list stays at the top with even gaps instead of
    // spreading over the area.
    listLayout->addStretch();
    // Called once the layout and all rows are in place, so the scroll area receives a finished
    // widget. It also takes ownership of the list.
    scroll->setWidget(list);
    // Only the scroll area has a stretch factor, so it gets the height that the header and footer
    // leave of the fixed 560. A longer list therefore scrolls and never pushes the button out of
    // the window.
    layout->addWidget(scroll, 1);

    auto *footer = new QWidget(this);
    footer->setStyleSheet(QStringLiteral("background:#141414;"));
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    // Coming before the button, the stretch pushes it to the right.
    footerLayout->addStretch();
    QPushButton *gotIt = primaryButton(tr("Got it"));
    footerLayout->addWidget(gotIt);
    layout->addWidget(footer);
    // The button ends the dialog as accepted, while Escape or the window's close button ends it as
    // rejected. Neither path stores anything here, so a caller that wants to treat both as "seen"
    // can do so without looking at the result.
    connect(gotIt, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qiv
