// Moving the Bible workspace without the pickers: typed references, the
// keyword search and the arrow keys.

#include "workspaces/bibleworkspace.h"

#include "bible/liveversestepping.h"
#include "engine/revozoruvengine.h"
#include "scripture/contextreference.h"
#include "scripture/referencescan.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>

namespace qiv {

namespace {

// Number-only forms for the current book, tried in this order.
struct NumberForm
{
    QRegularExpression pattern;
    // With 3 and 16 as sample numbers: ChapterRange is "3:16-18", VerseRange is "16-18" in the
    // current chapter, ChapterVerse is "3:16" or "3 16", and ChapterOnly is "3".
    enum Kind { ChapterRange, VerseRange, ChapterVerse, ChapterOnly } kind;
};

const QList<NumberForm> &numberForms()
{
    // Built once, on first use. ChapterRange must stay ahead of ChapterVerse, whose pattern is not
    // tied to the end of the text and would read "3:16-18" as 3:16.
    static const QList<NumberForm> forms{
            {QRegularExpression(QStringLiteral(
                     "^\\s*(\\d{1,3})\\s*[:\\s]\\s*(\\d{1,3})\\s*[-–]\\s*(\\d{1,3})\\b")),
             NumberForm::ChapterRange},
            {QRegularExpression(QStringLiteral("^\\s*(\\d{1,3})\\s*[-–]\\s*(\\d{1,3})\\s*$")),
             NumberForm::VerseRange},
            {QRegularExpression(QStringLiteral("^\\s*(\\d{1,3})\\s*[:\\s]\\s*(\\d{1,3})\\b")),
             NumberForm::ChapterVerse},
            {QRegularExpression(QStringLiteral("^\\s*(\\d{1,3})\\s*$")), NumberForm::ChapterOnly},
    };
    return forms;
}

constexpr int searchLimit = 200;
constexpr int searchPreviewLength = 52;

} // namespace

QString searchResultLine(const BibleSearchHit &hit)
{
    // A text of 60 characters is cut to 52 and gets the ellipsis; one of exactly 52 stays whole.
    QString preview = hit.text.left(searchPreviewLength);
    if (hit.text.size() > searchPreviewLength)
        preview += QStringLiteral("…");
    return QStringLiteral("%1  —  %2").arg(hit.reference, preview);
}

// Three outcomes: nullopt when the text holds no reference, false when its book is not in the
// library, and true when the workspace moved. The two callers treat false differently.
std::optional<bool> BibleWorkspace::goToWrittenReference(const QString &text)
{
    const QList<BibleReference> found = parseWrittenReferences(text);
    if (found.isEmpty())
        return std::nullopt;
    // If the text holds several references, the first one decides.
    const BibleReference &reference = found.first();
    const auto book = std::find_if(m_bible.books.cbegin(), m_bible.books.cend(),
                                   [&](const BibleBook &b) {
                                       return b.name.compare(reference.book, Qt::CaseInsensitive)
                                              == 0;
                                   });
    if (book == m_bible.books.cend())
        return false;
    // Uses the library's spelling of the name, as the comparison above ignores case.
    setBook(book->name);
    // A reference without a chapter, given as 0, opens chapter 1.
    setChapter(std::max(reference.chapter, 1));
    if (!reference.verse)
        selectWholeChapter();
    else if (reference.endVerse)
        setVerseRange(*reference.verse, *reference.endVerse);
    else
        setVerse(*reference.verse);
    return true;
}

void BibleWorkspace::selectWholeChapter()
{
    // A chapter whose verses are not known yet (an online chapter still loading) starts at
    // its first verse.
    const int count = m_bible.verseCount(m_book, m_chapter);
    if (count > 1)
        setVerseRange(1, count);
    else
        setVerse(1);
}

void BibleWorkspace::goToTypedReference()
{
    const QString text = m_referenceBox->text().trimmed();
    if (text.isEmpty())
        return;
    // Holds the flag true while the calls below run and restores the old value on every way out.
    const QScopedValueRollback typed(m_goingToTypedReference, true);
    // Stops on false as well, so a reference to a book the library lacks is not read again as bare
    // numbers.
    if (goToWrittenReference(text).has_value())
        return;
    if (m_book.isEmpty())
        return;
    for (const NumberForm &form : numberForms()) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch())
            continue;
        const int a = match.captured(1).toInt();
        // ChapterOnly has no second group; the capture is then empty, toInt gives 0, and that case
        // does not use it.
        const int b = match.captured(2).toInt();
        switch (form.kind) {
        case NumberForm::ChapterRange:
            // The chapter is set before its verses. "3:16-18" gives a = 3, b = 16 and 18 from the
            // third group.
            setChapter(a);
            setVerseRange(b, match.captured(3).toInt());
            break;
        case NumberForm::VerseRange:
            setVerseRange(a, b);
            break;
        case NumberForm::ChapterVerse:
            setChapter(a);
            setVerse(b);
            break;
        case NumberForm::ChapterOnly:
            setChapter(a);
            selectWholeChapter();
            break;
        }
        return;
    }
    if (const auto spoken = parseSpokenVerse(text))
        setVerse(spoken->first);
}

void BibleWorkspace::searchVerses()
{
    // A reference typed here goes to that passage; anything else is looked up in the text.
    const std::optional<bool> reference = goToWrittenReference(m_searchBox->text().trimmed());
    // Stops on true only. A reference to an unknown book falls through to the text search.
    if (reference && *reference)
        return;
    const QList<BibleSearchHit> results = m_bible.search(m_searchBox->text(), searchLimit);
    QMenu menu(m_searchBox);
    if (results.isEmpty()) {
        menu.addAction(tr("No matches"))->setEnabled(false);
    } else {
        menu.addAction(tr("%n result(s)", nullptr, int(results.size())))
                ->setEnabled(false);
        menu.addSeparator();
        for (const BibleSearchHit &hit : results) {
            // Each entry keeps its own copy of the hit and moves the selection without sending
            // anything live.
            menu.addAction(searchResultLine(hit), this, [this, hit] {
                setBook(hit.book);
                setChapter(hit.chapter);
                setVerse(hit.verse);
            });
        }
    }
    // exec blocks until the menu closes, so the menu can live on the stack. It opens at the lower
    // left corner of the search box.
    menu.exec(m_searchBox->mapToGlobal(m_searchBox->rect().bottomLeft()));
}

void BibleWorkspace::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        stepVerse(-1);
        break;
    case Qt::Key_Right:
        stepVerse(1);
        break;
    case Qt::Key_Up:
        alt ? stepChapter(-1) : stepRow(-1);
        break;
    case Qt::Key_Down:
        alt ? stepChapter(1) : stepRow(1);
        break;
    default:
        // Other keys go to the base class, and the return skips accept() so that its decision
        // about the event stands.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BibleWorkspace::stepVerse(int delta)
{
    if (m_book.isEmpty() || delta == 0)
        return;
    // Counts from the first selected verse, even when a range is selected: stepping right from 4-6
    // goes to 5.
    int target = m_firstVerse + delta;
    if (delta > 0) {
        const int n = m_bible.verseCount(m_book, m_chapter);
        // A count of 0 sets no upper limit. With 36 verses, a step from 36 gives 37 and opens
        // verse 1 of the next chapter; in the last chapter it stays at 36.
        if (n > 0 && target > n) {
            target = n;
            if (m_chapter < m_bible.chapterCount(m_book)) {
                setChapter(m_chapter + 1);
                target = 1;
            }
        }
    } else if (target <= 0) {
        if (m_chapter >= 2) {
            setChapter(m_chapter - 1);
            // Read after setChapter, so it is the count of the previous chapter and the step lands
            // on its last verse, or on 1 if the count is 0.
            target = std::max(m_bible.verseCount(m_book, m_chapter), 1);
        } else {
            target = 1;
        }
    }
    setVerse(target);
}

void BibleWorkspace::stepRow(int delta)
{
    if (delta == 0)
        return;
    // The live verses get the key first. When they take it, the selection here is left alone.
    if (m_engine
        && jumpLiveVerses(delta, m_columns, *m_engine, m_bible,
                          scriptureSlideOptionsFromSettings()))
        return;
    const int n = m_bible.verseCount(m_book, m_chapter);
    if (m_book.isEmpty() || n <= 0)
        return;
    // With the selection outside the chapter there is no row to count from, so down starts at the
    // first verse and up at the last.
    if (m_firstVerse < 1 || m_firstVerse > n) {
        m_pickedVerses.clear();
        setVerse(delta < 0 ? n : 1);
        return;
    }
    // Down counts from the end of the range and up from its start. With three columns and 4-5
    // selected, down goes to 8 and up to 1.
    const int base = delta > 0 ? std::min(m_lastVerse, n) : m_firstVerse;
    const int target = base + delta * std::max(m_columns, 1);
    // A step past either end does nothing, so the picked verses are kept too.
    if (target < 1 || target > n)
        return;
    m_pickedVerses.clear();
    updatePickBar();
    setVerse(target);
}

void BibleWorkspace::stepChapter(int delta)
{
    if (m_book.isEmpty())
        return;
    // The inner max keeps the upper bound at 1 or more; std::clamp is undefined when the upper
    // bound is below the lower.
    const int target = std::clamp(m_chapter + delta, 1, std::max(m_bible.chapterCount(m_book), 1));
    // At the first or last chapter the selected verse stays, instead of jumping to verse 1.
    if (target == m_chapter)
        return;
    setChapter(target);
    setVerse(1);
}

} // namespace qiv
