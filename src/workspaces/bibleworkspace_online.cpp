// The Bible workspace's translations: the translation and compare menus, the
// online translations (discovery and the current one's chapters) and the
// compare view with its GO LIVE.

#include "workspaces/bibleworkspace.h"
#include "workspaces/versetile.h"

#include "bible/onlinechapterfetch.h"
#include "bible/scriptureslides.h"
#include "cloud/gatewayclient.h"
#include "editors/extrasdownloaddialog.h"
#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "model/cue.h"
#include "model/ids.h"
#include "model/labelcase.h"
#include "ui/fonts.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/translationlistpopup.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace qiv {

namespace {

const QLatin1String kRed("#c8102e");

// Names one chapter of one translation: "abc", "John" and 3 give "abc|John|3". Both sets of
// running fetches use it to avoid asking twice.
QString chapterFetchKey(const QString &id, const QString &book, int chapter)
{
    return QStringLiteral("%1|%2|%3").arg(id, book).arg(chapter);
}

// Gives 0 in a right-to-left layout and the value itself otherwise. Extra letter spacing pulls
// apart joined scripts such as Arabic.
qreal spacing(qreal value)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? 0 : value;
}

bool showVerseNumbers()
{
    // Numbers are on when nothing is stored. The value is compared as text because some QSettings
    // formats, such as INI, return a stored bool as a string; anything but "true" or "1" counts as
    // off.
    const QVariant value = QSettings().value(QStringLiteral("bible/showVerseNumbers"));
    if (!value.isValid())
        return true;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

} // namespace

QMenu *BibleWorkspace::translationMenu() const
{
    // Null until the picker exists, so callers have to check.
    return m_translationPicker ? m_translationPicker->menu() : nullptr;
}

QMenu *BibleWorkspace::compareMenu() const
{
    return m_compareButton ? m_compareButton->menu() : nullptr;
}

// --- menus ---

void BibleWorkspace::rebuildTranslationMenu()
{
    retireMenu(m_translationPicker->menu());
    auto *menu = new QMenu(m_translationPicker);
    // The callbacks below hold this guarded pointer, which turns null if the workspace is
    // destroyed before they run.
    const QPointer<BibleWorkspace> self(this);
    addTranslationListPopup(
            menu, m_bible.catalogue, tr("Search translations"), tr("INSTALLED"), tr("ONLINE"),
            tr("No matches"),
            [self](const QString &id) { return self && id == self->m_bible.currentTranslation; },
            [self](const QString &id) {
                // The switch rebuilds this very menu, so it waits until the menu closed.
                if (!self)
                    return;
                // With the workspace as context, the call is dropped if it is destroyed first, so
                // the inner lambda uses self without a check.
                QTimer::singleShot(0, self, [self, id] {
                    // A choice by hand cancels a translation still being waited for; otherwise a
                    // later rescan could switch away from it.
                    self->m_pendingTranslation.clear();
                    self->switchTranslation(id);
                });
            },
            true);

    QString note;
    for (const TranslationInfo &info : std::as_const(m_bible.catalogue)) {
        // Picks the attribution of the current translation. It is empty after trimming if there is
        // none, and the menu then gets no note.
        if (info.id == m_bible.currentTranslation)
            note = info.attribution.trimmed();
    }
    if (!note.isEmpty()) {
        menu->addSeparator();
        auto *label = new QLabel(note);
        // The attribution comes from the catalogue and is shown literally, with no markup
        // interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFixedWidth(320);
        label->setFont(monoFont(9, 0));
        label->setStyleSheet(
                QStringLiteral("color:rgba(255,255,255,0.5);padding:4px 12px;background:transparent;"));
        // The action takes ownership of the label and belongs to the menu, so both go when the
        // menu does.
        auto *action = new QWidgetAction(menu);
        action->setDefaultWidget(label);
        menu->addAction(action);
    }
    menu->addSeparator();
    QAction *download = menu->addAction(tr("Download translations…"));
    download->setObjectName(QStringLiteral("bibleDownloadTranslations"));
    connect(download, &QAction::triggered, this, [this] {
        ExtrasDownloadDialog dialog(this);
        dialog.exec();
        // exec returns once the dialog is closed. The rescan runs whatever its result, and does
        // nothing more if no new translation turned up.
        rescanTranslations();
    });
    QAction *about = menu->addAction(tr("About Bible translations"));
    about->setObjectName(QStringLiteral("bibleAboutTranslations"));
    connect(about, &QAction::triggered, this,
            [this] { HelpWindow::open(this, QStringLiteral("bible-translations")); });
    m_translationPicker->setMenu(menu);
    m_translationPicker->setText(m_bible.translationName());
}

void BibleWorkspace::rebuildCompareMenu()
{
    // The compare button may not exist, and rescans and discovery answers call this regardless.
    if (!m_compareButton)
        return;
    retireMenu(m_compareButton->menu());
    auto *menu = new QMenu(m_compareButton);
    menu->addSection(tr("Compare translations"));
    QList<TranslationInfo> others;
    for (const TranslationInfo &info : std::as_const(m_bible.catalogue)) {
        // The current translation is left out, as the compare view puts it first by itself.
        if (info.id != m_bible.currentTranslation)
            others.append(info);
    }
    const QPointer<BibleWorkspace> self(this);
    addTranslationListPopup(
            menu, others, tr("Search translations"), tr("INSTALLED"), tr("ONLINE"),
            tr("No matches"),
            [self](const QString &id) { return self && self->m_compareTranslations.contains(id); },
            [self](const QString &id) {
                // Runs at once, with no timer as in the translation menu, because toggling a
                // comparison does not rebuild this menu.
                if (self)
                    self->toggleCompareTranslation(id);
            },
            false);
    menu->addSeparator();
    menu->addAction(tr("Clear comparison"), this, &BibleWorkspace::clearComparison);
    m_compareButton->setMenu(menu);
}

void BibleWorkspace::rescanTranslations()
{
    // Without new translations the menus are kept, and a pending translation can't have become
    // available here.
    if (!m_bible.discoverNewTranslations())
        return;
    rebuildTranslationMenu();
    rebuildCompareMenu();
    applyPendingTranslation();
}

void BibleWorkspace::applyPendingTranslation()
{
    if (m_pendingTranslation.isEmpty())
        return;
    for (const TranslationInfo &info : std::as_const(m_bible.catalogue)) {
        if (info.id == m_pendingTranslation) {
            // Copied and cleared before the switch, so if the switch leads back here, the empty
            // check at the top ends it.
            const QString id = m_pendingTranslation;
            m_pendingTranslation.clear();
            switchTranslation(id);
            // Leaves the loop straight after the switch instead of going on through the catalogue.
            return;
        }
    }
}

bool BibleWorkspace::useTranslation(const QString &id)
{
    // The comparison is exact and uses the lower-case form, so "ABC" finds the catalogue id "abc".
    const QString wanted = id.toLower();
    for (const TranslationInfo &info : std::as_const(m_bible.catalogue)) {
        if (info.id == wanted) {
            m_pendingTranslation.clear();
            switchTranslation(wanted);
            // Being in the catalogue is not enough: the result is true only if the switch took
            // effect.
            return m_bible.currentTranslation == wanted;
        }
    }
    return false;
}

void BibleWorkspace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Has to come before the loop, which scrolls to a finished tile.
    finishTiles();
    // Tiles made out of sight could not be scrolled to: the selected verse is brought into view.
    for (VerseTile *tile : std::as_const(m_tiles)) {
        if (tile->state() == 1) {
            ensureTileVisible(tile);
            break;
        }
    }
    rescanTranslations();
    // Asks for the online list on showing until an answer has listed translations, and not while a
    // request is running.
    if (!m_licensedListed && !m_discoveryRunning)
        refreshOnlineTranslations();
}

// --- online translations ---

void BibleWorkspace::refreshOnlineTranslations()
{
    // Numbers each request, so that onOnlineDiscovery can tell the newest answer from older ones.
    const int generation = ++m_discoveryGeneration;
    m_discoveryRunning = true;
    const QPointer<BibleWorkspace> self(this);
    licensedbibles::discover(*GatewayClient::instance(), QString(),
                             [self, generation](const licensedbibles::Discovery &answer) {
                                 if (self)
                                     self->onOnlineDiscovery(answer, generation);
                             });
}

void BibleWorkspace::onOnlineDiscovery(const licensedbibles::Discovery &answer, int generation)
{
    // With requests 1 and 2 under way, answer 1 is dropped here. It returns before the running
    // flag is cleared, because request 2 is still out.
    if (generation != m_discoveryGeneration)
        return;
    m_discoveryRunning = false;
    // A failed list does not undo one that listed Bibles.
    if (!answer.listed && m_licensedListed)
        return;
    m_licensedListed = answer.listed;
    // Must come before the check of the compared translations, which looks them up in the
    // catalogue.
    m_bible.setOnlineTranslations(answer.translations);
    // A compared online translation that is no longer offered leaves the view.
    const qsizetype compared = m_compareTranslations.size();
    // The predicate returns true for an id missing from the catalogue, and removeIf then drops it.
    // Installed translations are in the catalogue too and stay.
    m_compareTranslations.removeIf([this](const QString &id) {
        for (const TranslationInfo &info : std::as_const(m_bible.catalogue)) {
            if (info.id == id)
                return false;
        }
        return true;
    });
    // A changed size means something was removed. If that emptied the list, the compare view
    // closes.
    if (compared != m_compareTranslations.size()) {
        m_compareMode = !m_compareTranslations.isEmpty();
        m_compareContainer->setVisible(m_compareMode);
    }
    rebuildTranslationMenu();
    rebuildCompareMenu();
    applyPendingTranslation();
}

void BibleWorkspace::ensureOnlineChapter(const QString &book, int chapter)
{
    if (book.isEmpty() || !m_bible.needsOnlineChapter(book, chapter))
        return;
    const QString id = m_bible.currentTranslation;
    const QString key = chapterFetchKey(id, book, chapter);
    // A fetch for this chapter is already under way; its callback will refresh the view.
    if (m_chapterFetches.contains(key))
        return;
    // Entered before the fetch starts, because a cached chapter can be answered within the call.
    // Entered afterwards, the key would stay behind and block later fetches of this chapter.
    m_chapterFetches.insert(key);
    // The workspace owns the library, so it is the fetch's context.
    fetchOnlineChapter(&m_bible, id, book, chapter, this, [this, key, id, book, chapter] {
        // Removed even if the user has moved on, so that the chapter can be asked for again.
        m_chapterFetches.remove(key);
        // An answer for a translation, book or chapter no longer on view must not rebuild the menu
        // or the tiles.
        if (m_bible.currentTranslation != id || m_book != book || m_chapter != chapter)
            return;
        rebuildVerseMenu();
        refreshView();
    });
    // Shows "Loading…" at once, or the chapter when the fetch found it in the cache.
    if (m_chapterFetches.contains(key))
        refreshView();
}

void BibleWorkspace::fetchChapterFor(BibleService *library, const QString &translation,
                                     const QString &book, int chapter, QObject *context,
                                     std::function<void()> done)
{
    // The reply writes into the library, so it must not outlive it.
    if (library == &m_bible)
        context = this;
    // For any other library the caller's context is used, and it must not outlive that library.
    fetchOnlineChapter(library, translation, book, chapter, context, std::move(done));
}

// --- compare view ---

void BibleWorkspace::toggleCompareTranslation(const QString &id)
{
    // Remembered before the removal, as afterwards the list no longer tells. A newly added
    // translation goes last, so the cards follow the order of choice.
    const bool was = m_compareTranslations.contains(id);
    m_compareTranslations.removeAll(id);
    if (!was)
        m_compareTranslations.append(id);
    // Compare mode is on exactly while the list has entries, so unticking the last one hides the
    // view.
    m_compareMode = !m_compareTranslations.isEmpty();
    m_compareContainer->setVisible(m_compareMode);
    rebuildCompare();
}

void BibleWorkspace::clearComparison()
{
    m_compareTranslations.clear();
    m_compareMode = false;
    m_compareContainer->hide();
    // The old menu was built with the former choices, so a new one is made that shows none ticked.
    rebuildCompareMenu();
}

void BibleWorkspace::rebuildCompare()
{
    if (!m_compareContainer || m_book.isEmpty())
        return;
    // The cast is unchecked and depends on the container having been given a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(m_compareContainer->layout());
    clearLayout(layout);
    // Compares one verse: with 16-18 selected, that is 16.
    const int verse = m_firstVerse;
    const QString reference = verseReference(m_book, m_chapter, verse);

    auto *header = new QWidget;
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(2, 0, 2, 2);
    auto *title = plainLabel(
            tr("COMPARE — %1 %2:%3").arg(upperCaseLabel(m_book)).arg(m_chapter).arg(verse),
            monoFont(10, spacing(1.5)),
            QStringLiteral("color:rgba(255,255,255,0.75);background:transparent;"));
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    auto *goLive = new QPushButton(tr("GO LIVE"));
    goLive->setObjectName(QStringLiteral("CompareGoLive"));
    goLive->setCursor(Qt::PointingHandCursor);
    goLive->setFont(monoFont(9, spacing(1)));
    goLive->setStyleSheet(QStringLiteral(
            "QPushButton#CompareGoLive{background:%1;color:white;border:none;border-radius:9px;"
            "padding:3px 10px;}QPushButton#CompareGoLive:hover{background:%2;}")
                                  .arg(kRed, QLatin1String("#e8183a")));
    connect(goLive, &QPushButton::clicked, this, &BibleWorkspace::goLiveCompare);
    headerLayout->addWidget(goLive);
    layout->addWidget(header);

    // The current translation comes first, then the others in the order they were chosen.
    QStringList shown{m_bible.currentTranslation};
    shown += m_compareTranslations;
    const QString book = m_book;
    const int chapter = m_chapter;
    for (const QString &id : std::as_const(shown)) {
        const bool online = m_bible.onlineIds.contains(id);
        // Fetches missing chapters for the other online translations. The current one is skipped
        // here, as ensureOnlineChapter handles its chapters.
        if (id != m_bible.currentTranslation && online && !m_bible.hasChapter(id, book, chapter)) {
            const QString key = chapterFetchKey(id, book, chapter);
            // The view may be rebuilt several times while an answer is on its way; the key keeps
            // each rebuild from asking again.
            if (!m_compareFetches.contains(key)) {
                m_compareFetches.insert(key);
                fetchOnlineChapter(&m_bible, id, book, chapter, this, [this, key, book, chapter] {
                    m_compareFetches.remove(key);
                    // Rebuilds only if the view is still comparing this chapter. The verse may
                    // have changed meanwhile, and the rebuild then uses the new one.
                    if (m_compareMode && m_book == book && m_chapter == chapter)
                        rebuildCompare();
                });
            }
        }

        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("CenterStage"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(
                QStringLiteral("#CenterStage{background:%1;border:1px solid %2;border-radius:6px;}")
                        .arg(QLatin1String("#1a1a1a"), QLatin1String("#2a2a2a")));
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(12, 8, 12, 8);
        cardLayout->setSpacing(2);
        // A translation without a display name is shown by its id in capitals, "abc" as "ABC".
        const QString name = m_bible.displayNames.value(id);
        cardLayout->addWidget(plainLabel(
                QStringLiteral("%1  ·  %2").arg(reference, name.isEmpty() ? id.toUpper() : name),
                monoFont(9, spacing(1)),
                QStringLiteral("color:%1;background:transparent;").arg(kRed)));
        const QString text = m_bible.verseTextIn(id, book, chapter, verse);
        QString shownText = text;
        // "Loading…" appears only for an online translation whose chapter is not marked
        // unavailable. An installed one has nothing more to wait for, so missing text is final.
        if (text.isEmpty())
            shownText = !online || m_bible.isChapterUnavailable(id, book, chapter)
                                ? tr("Not in this translation")
                                : tr("Loading…");
        // Verse text from the gateway or a file is never read as markup.
        auto *label = plainLabel(shownText, uiFont(14),
                                 QStringLiteral("color:%1;background:transparent;")
                                         .arg(text.isEmpty()
                                                      ? QStringLiteral("rgba(255,255,255,0.45)")
                                                      : QStringLiteral("white")));
        label->setWordWrap(true);
        // Keeps the translation's id with the label, whose own text holds just the verse or a
        // notice.
        label->setProperty("qivCompareCode", id);
        cardLayout->addWidget(label);
        layout->addWidget(card);
    }
    layout->addStretch();
}

void BibleWorkspace::goLiveCompare()
{
    if (m_book.isEmpty() || !m_compareMode || !m_engine)
        return;
    const int verse = m_firstVerse;
    const bool numbers = showVerseNumbers();
    // ids and lines are filled together, so entry n of one belongs to entry n of the other.
    QStringList ids;
    QStringList lines;
    bool licensed = false;
    QStringList shown{m_bible.currentTranslation};
    shown += m_compareTranslations;
    for (const QString &id : std::as_const(shown)) {
        const QString text = m_bible.verseTextIn(id, m_book, m_chapter, verse);
        // Translations without this verse, including chapters still loading, are left off the
        // slide, so no notice text goes live.
        if (text.isEmpty())
            continue;
        ids.append(id.toUpper());
        lines.append(numbers ? QStringLiteral("%1. %2").arg(verse).arg(text) : text);
        // One online translation is enough to mark the whole slide as licensed. Those skipped
        // above do not count.
        licensed = licensed || m_bible.onlineIds.contains(id);
    }
    // With no text in any translation, nothing is sent and the running order stays unchanged.
    if (ids.isEmpty())
        return;
    Slide slide;
    slide.id = newId();
    slide.kind = SlideKind::scripture;
    slide.reference = verseReference(m_book, m_chapter, verse);
    // Ids "abc" and "xyz" become "ABC · XYZ", in the same order as the verse lines.
    slide.translation = ids.join(QStringLiteral(" · "));
    slide.verses = lines;
    slide.isLicensed = licensed;
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::scripture;
    cue.title = tr("%1 (compare)").arg(slide.reference);
    cue.slides = {slide};
    // An equivalent comparison already in the running order is used again; otherwise the new cue
    // is appended and its index is the last one.
    int index = m_engine->runningOrder().findEquivalent(cue);
    if (index < 0) {
        m_engine->runningOrder().append(cue);
        index = int(m_engine->runningOrder().cues().size()) - 1;
    }
    // Unlike takeVerses, this has no choice of just queueing: the comparison goes live whether the
    // cue was found or added.
    m_engine->live().goLive(index, 0);
}

} // namespace qiv
