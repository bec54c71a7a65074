/*
 * Shows help pages in one reusable window and moves between them. A static pointer holds the
 * window, so opening help again reuses it under the parent that fits and goes to the asked page.
 * The value of currentPageId decides what is on show: tree rows, links, Return in the search field
 * and Back change it and then call showCurrentPage, which builds Markdown from the library's page,
 * styles the resulting document and selects the matching row. Typing in the search field rebuilds
 * the tree but leaves the page alone. While code fills the tree, the populating flag mutes its
 * selection handler.
 */
#include "help/helpwindow.h"

#include "model/labelcase.h"
#include "platform/uilanguage.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

// Item data role that ties a tree row to its page. Group headings and the "no match" row never set
// it, so reading it there gives an empty string, which the readers take as "not a page".
constexpr int PageIdRole = Qt::UserRole + 1;
const QColor linkColour(0xff, 0x8c, 0x2a);

QPointer<HelpWindow> &singleWindow()
{
    // QPointer turns null by itself when the window is deleted, whether by its close or along with
    // its parent, so open() can test it without any clean-up code.
    static QPointer<HelpWindow> window;
    return window;
}

QFont groupRowFont()
{
    QFont font;
    // Extra letter spacing would pull apart scripts whose letters join, such as Arabic, so only
    // the left-to-right branch sets it.
    if (isRightToLeftUiLanguage()) {
        font.setFamily(QStringLiteral("Geist"));
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(QStringLiteral("Geist Mono"));
        font.setStyleHint(QFont::Monospace);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    }
    font.setPixelSize(10);
    return font;
}

// Qt lays the columns of a table out from the left whatever the direction: a right-to-left
// page gets its table rows with the cells in reverse, so that the first column stands on the
// right.
QString mirroredTables(const QString &markdown)
{
    QStringList lines = markdown.split(u'\n');
    for (QString &line : lines) {
        const QString row = line.trimmed();
        // The size check matters for a lone "|", which both starts and ends with a pipe but has no
        // inside to cut out. Lines that are not closed by pipes on both ends pass through
        // untouched.
        if (row.size() < 2 || !row.startsWith(u'|') || !row.endsWith(u'|'))
            continue;
        // "| a | b |" loses its outer pipes, splits into " a " and " b ", and comes back as "| b |
        // a |". The dashes row under the heading is reversed too, so each column keeps its own
        // alignment.
        QStringList cells = row.mid(1, row.size() - 2).split(u'|');
        std::reverse(cells.begin(), cells.end());
        line = u'|' + cells.join(u'|') + u'|';
    }
    return lines.join(u'\n');
}

// Centres the window on the screen of its parent (or the primary one) and keeps all of it,
// title bar included, inside that screen's free area, smaller than its usual size if need be.
void placeOnScreen(QWidget *window, QWidget *parent)
{
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Room for the window system's frame around the window.
    const QRect area = screen->availableGeometry().adjusted(16, 48, -16, -16);
    // The minimum size is applied last and so wins over the screen. With 1024x600 free, the area
    // is 992x536 and a 900x640 window becomes 900x536.
    const QSize size = window->size().boundedTo(area.size()).expandedTo(window->minimumSize());
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    // Matters when the minimum size is larger than the area: centring would then push the top or
    // left edge outside. Pinning those two edges keeps the title bar within reach and lets the
    // overflow go to the bottom and right.
    frame.moveTop(std::max(frame.top(), area.top()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    window->setGeometry(frame);
}

} // namespace

HelpWindow *HelpWindow::open(QWidget *from, const QString &pageId)
{
    // A modal dialog blocks input to windows that are not its children, so help must belong to the
    // active one to be usable. The caller's window is the choice only when no dialog is active.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent && from)
        parent = from->window();

    // A reference, so that the assignment below stores the new window in the static pointer.
    QPointer<HelpWindow> &window = singleWindow();
    if (window && window->parentWidget() != parent) {
        // Setting a new parent hides a window and can lose its position, hence the saved geometry;
        // the show() at the end brings it back.
        const QRect geometry = window->geometry();
        window->setParent(parent, Qt::Window);
        window->setGeometry(geometry);
    }
    if (!window) {
        const QString language = systemUiLanguage(uiLanguageSetting());
        window = new HelpWindow(loadBuiltInHelp(language), parent);
        // Closing deletes the window, so the next call builds a new one and loads the library
        // again in the language set by then.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(900, 640);
        placeOnScreen(window, parent);
    }
    // An empty id leaves a reused window on the page it was showing.
    if (!pageId.isEmpty())
        window->goToPage(pageId);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(HelpLibrary lib, QWidget *parent)
    : QWidget(parent, Qt::Window), library(std::move(lib))
{
    setObjectName(QStringLiteral("qivHelpWindow"));
    setWindowTitle(tr("QIV Vavozarar Help"));
    setMinimumSize(640, 440);
    setStyleSheet(QStringLiteral(
            "#qivHelpWindow{background:#0f0f0f;}"
            "QLineEdit{background:#1f1f1f;color:white;border:1px solid #2a2a2a;"
            "border-radius:6px;padding:6px 8px;}"
            "QTreeWidget{background:#141414;color:rgba(255,255,255,0.85);border:none;}"
            "QTreeWidget::item{padding:4px 2px;}"
            "QTreeWidget::item:selected{background:#222222;color:white;}"
            "QTextBrowser{background:#0f0f0f;color:rgba(255,255,255,0.9);border:none;}"
            "QToolButton{color:rgba(255,255,255,0.6);border:none;}"));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The splitter holds two panes: search field and tree first, Back button and page second.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(splitter);

    // Layout margins do not turn with the layout direction: the outer side keeps its 10 px.
    const bool rtl = isRightToLeft();
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(rtl ? 0 : 10, 10, rtl ? 10 : 0, 10);
    leftLayout->setSpacing(8);
    searchField = new QLineEdit(left);
    searchField->setObjectName(QStringLiteral("helpSearch"));
    searchField->setPlaceholderText(tr("Search Help"));
    searchField->setClearButtonEnabled(true);
    searchField->setFont(uiFont(13));
    searchField->installEventFilter(this);
    leftLayout->addWidget(searchField);
    tree = new QTreeWidget(left);
    tree->setObjectName(QStringLiteral("helpTree"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIndentation(10);
    tree->setFont(uiFont(13));
    leftLayout->addWidget(tree, 1);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(rtl ? 10 : 0, 10, rtl ? 0 : 10, 10);
    rightLayout->setSpacing(4);
    backButton = new QToolButton(right);
    backButton->setObjectName(QStringLiteral("helpBack"));
    backButton->setText(QStringLiteral("\u2039 ") + tr("Back"));
    backButton->setFont(uiFont(12));
    backButton->setCursor(Qt::PointingHandCursor);
    backButton->setVisible(false);
    rightLayout->addWidget(backButton, 0, Qt::AlignLeft);
    browser = new QTextBrowser(right);
    browser->setObjectName(QStringLiteral("helpPage"));
    // The browser must not follow links itself, as it would try to load a "help:" address as a
    // document. Clicks arrive through anchorClicked and openLink decides.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setFont(uiFont(14));
    browser->document()->setDocumentMargin(18);
    QPalette palette = browser->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Link, linkColour);
        palette.setColor(group, QPalette::LinkVisited, linkColour);
    }
    browser->setPalette(palette);
    rightLayout->addWidget(browser, 1);

    splitter->addWidget(left);
    splitter->addWidget(right);
    // The two widths add up to the 900 pixels that open() gives the window. With the stretch
    // factors below, extra width goes to the page and the tree keeps its own.
    splitter->setSizes({260, 640});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);

    connect(searchField, &QLineEdit::textChanged, this, &HelpWindow::rebuildTree);
    // Return opens the first page listed: the best match during a search, or the first page of the
    // contents when the field is empty.
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        const QStringList ids = listedPageIds();
        if (!ids.isEmpty())
            goToPage(ids.first());
    });
    // Reacts to mouse and keyboard selection alike. Changes made while populating is set are
    // ignored, group headings have no id, and a listed id without a page is passed over, so the
    // current page stays.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (populating || !item)
            return;
        const QString id = item->data(0, PageIdRole).toString();
        if (!id.isEmpty() && library.page(id) && id != currentPageId) {
            currentPageId = id;
            showCurrentPage();
        }
    });
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(backButton, &QToolButton::clicked, this, &HelpWindow::goBack);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        searchField->setFocus();
        searchField->selectAll();
    });
    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto *backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, this, &HelpWindow::goBack);

    // The tree is filled before the first page is shown, because showCurrentPage looks for that
    // page's row to select it.
    rebuildTree();
    const QList<HelpPage> ordered = library.pagesInTocOrder();
    if (!ordered.isEmpty()) {
        // The first page is set directly, with nothing before it to go back to. An empty library
        // still calls showCurrentPage, which then shows its prompt text.
        const QString first = ordered.first().id;
        if (library.page(first) && first != currentPageId) {
            currentPageId = first;
            showCurrentPage();
        }
    } else {
        showCurrentPage();
    }
}

HelpWindow::~HelpWindow() = default;

// Unknown ids and the page already on show are ignored, so neither adds a history entry. From page
// "a" to "b", the history becomes ["a"] and Back returns there.
void HelpWindow::goToPage(const QString &id)
{
    if (!library.page(id) || id == currentPageId)
        return;
    if (!currentPageId.isEmpty())
        backHistory.append(currentPageId);
    currentPageId = id;
    showCurrentPage();
}

// Fills the tree from the trimmed search text: grouped contents when it is empty or only spaces,
// otherwise a flat list in the library's order of results. Runs on every change of the text and
// does not change the current page, which may have no row among the results.
void HelpWindow::rebuildTree()
{
    populating = true;
    tree->clear();
    const QString text = searchField->text().trimmed();
    if (text.isEmpty()) {
        const QFont groupFont = groupRowFont();
        for (const HelpTocGroup &group : std::as_const(library.groups)) {
            auto *groupRow = new QTreeWidgetItem(tree, {upperCaseLabel(group.title)});
            // Enabled but not selectable, since a heading stands for no page.
            groupRow->setFlags(Qt::ItemIsEnabled);
            groupRow->setForeground(0, QColor(0xc8, 0x10, 0x2e));
            groupRow->setFont(0, groupFont);
            for (const QString &id : group.pages) {
                const HelpPage *page = library.page(id);
                // An id in the contents without a loaded page shows as the bare id; selecting it
                // does nothing.
                auto *row = new QTreeWidgetItem(groupRow, {page ? page->title : id});
                row->setData(0, PageIdRole, id);
            }
            groupRow->setExpanded(true);
        }
    } else {
        const QList<HelpPage> results = library.search(text);
        for (const HelpPage &page : results) {
            auto *row = new QTreeWidgetItem(tree, {page.title});
            row->setData(0, PageIdRole, page.id);
            row->setToolTip(0, page.summary);
        }
        if (results.isEmpty()) {
            // This row has no flags and no page id, so it can't be chosen and Return finds nothing
            // to open.
            auto *none = new QTreeWidgetItem(tree, {tr("No pages match “%1”.").arg(text)});
            none->setFlags(Qt::NoItemFlags);
        }
    }
    // Clearing the tree lost the selection, so the current page's row is selected again if listed.
    // The check for an empty current id keeps headings, whose id is also empty, from matching.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, PageIdRole).toString() == currentPageId && !currentPageId.isEmpty())
            tree->setCurrentItem(*it);
    }
    populating = false;
}

// Renders currentPageId; callers set it, and the history, beforehand. The search text and the rows
// of the tree stay as they are, only the selected row may change.
void HelpWindow::showCurrentPage()
{
    backButton->setVisible(!backHistory.isEmpty());
    const HelpPage *page = library.page(currentPageId);
    if (!page) {
        browser->setMarkdown(tr("Choose a topic on the left, or search."));
        return;
    }
    QString markdown = QStringLiteral("# ") + page->title + QStringLiteral("\n\n");
    if (!page->summary.isEmpty())
        markdown += u'*' + page->summary + QStringLiteral("*\n\n");
    // With the library in "de" and a page read from "en", the reader gets this note. An English
    // library never shows it.
    if (page->language != library.language && library.language != QLatin1String("en"))
        markdown += QStringLiteral("> ")
                    + tr("This page isn’t in your language yet, so it’s shown in English.")
                    + QStringLiteral("\n\n");
    // The page's own language counts here, not the window's: an English fallback page in a
    // right-to-left interface keeps its column order.
    markdown += (isRightToLeftUiLanguage(page->language, QLocale::system())
                         ? mirroredTables(page->body)
                         : page->body)
                + QStringLiteral("\n\n");
    QStringList related;
    // Related ids without a page are dropped, so no dead link appears. The others become lines
    // such as "- [Title](help:id)", which openLink resolves.
    for (const QString &id : page->related) {
        if (const HelpPage *other = library.page(id))
            related.append(QStringLiteral("- [%1](help:%2)").arg(other->title, id));
    }
    if (!related.isEmpty())
        markdown += QStringLiteral("### ") + tr("Related") + QStringLiteral("\n\n")
                    + related.join(u'\n') + QStringLiteral("\n\n");
    // The blank line left by the parts above is needed: directly under a paragraph, Markdown reads
    // "---" as the mark of a heading, not as a rule.
    markdown += QStringLiteral("---\n\n") + tr("Still stuck?") + QStringLiteral(" [")
                + tr("Contact QIV support") + QStringLiteral("](")
                + QLatin1String(helpSupportUrl) + QStringLiteral(")\n");

    browser->document()->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Set before styleDocument, which copies this margin to right-to-left tables.
    browser->document()->setDocumentMargin(18);
    styleDocument();
    browser->moveCursor(QTextCursor::Start);

    populating = true;
    // A page reached by a link or Back needs its row selected here. If the page is listed in
    // several groups, the last one ends up selected.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, PageIdRole).toString() == currentPageId)
            tree->setCurrentItem(*it);
    }
    populating = false;
}

// Adds what the Markdown import does not give: reading direction, spacing and link colour. It
// works on the document just loaded, so it must run after each setMarkdown.
void HelpWindow::styleDocument()
{
    QTextDocument *document = browser->document();
    // A page of a right-to-left language reads from the right throughout, its tables too;
    // left alone, each line would take the direction of its first letter.
    const HelpPage *page = library.page(currentPageId);
    const bool rightToLeft = page && isRightToLeftUiLanguage(page->language, QLocale::system());
    QTextCursor cursor(document);
    // One edit block groups all the format changes, so the document is not laid out again after
    // each of them.
    cursor.beginEditBlock();
    if (rightToLeft) {
        for (QTextFrame *frame : document->rootFrame()->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                QTextTableFormat format = table->format();
                format.setLayoutDirection(Qt::RightToLeft);
                format.setAlignment(Qt::AlignRight);
                // Aligned right, a table would stand in the document margin.
                format.setRightMargin(document->documentMargin());
                table->setFormat(format);
            }
        }
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Starts from the block's existing format, so heading levels and other properties from the
        // import survive when it is written back.
        QTextBlockFormat format = block.blockFormat();
        if (rightToLeft)
            format.setLayoutDirection(Qt::RightToLeft);
        const int level = format.headingLevel();
        if (level >= 2) {
            format.setTopMargin(16);
            format.setBottomMargin(6);
        } else if (level == 1) {
            format.setBottomMargin(4);
        } else if (block.textList()) {
            format.setBottomMargin(4);
        } else {
            format.setBottomMargin(10);
        }
        QTextCursor blockCursor(block);
        blockCursor.setBlockFormat(format);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isAnchor())
                continue;
            QTextCursor fragmentCursor(document);
            // Selects exactly the link's text. Merging changes the foreground alone; setting a
            // whole new character format would drop the link's address.
            fragmentCursor.setPosition(fragment.position());
            fragmentCursor.setPosition(fragment.position() + fragment.length(),
                                       QTextCursor::KeepAnchor);
            QTextCharFormat colour;
            colour.setForeground(linkColour);
            fragmentCursor.mergeCharFormat(colour);
        }
    }
    cursor.endEditBlock();
}

// Takes the latest entry off the history and does not store the page being left, so there is no
// way forward again.
void HelpWindow::goBack()
{
    if (backHistory.isEmpty())
        return;
    currentPageId = backHistory.takeLast();
    showCurrentPage();
}

// "help:" links stay in this window, and "https" addresses go to the system's browser. Any other
// scheme, or "help:" with no id, does nothing.
void HelpWindow::openLink(const QUrl &url)
{
    const QString target = helpLinkTarget(url.toString());
    if (!target.isEmpty()) {
        goToPage(target);
        return;
    }
    if (url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

// Ids in the order of the tree from top to bottom, whether it shows the contents or search
// results.
QStringList HelpWindow::listedPageIds() const
{
    QStringList ids;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString id = (*it)->data(0, PageIdRole).toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

// The first Escape clears a search, which rebuilds the full contents through textChanged; with the
// field empty it closes the window. The result is true in both cases so that the event filter can
// pass it on as "handled".
bool HelpWindow::handleEscape()
{
    if (!searchField->text().isEmpty())
        searchField->clear();
    else
        close();
    return true;
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == searchField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down) {
            tree->setFocus();
            return true;
        }
        // Consuming the key matters: if it went on to keyPressEvent after the search was cleared,
        // the same press would close the window.
        if (key->key() == Qt::Key_Escape)
            return handleEscape();
    }
    return QWidget::eventFilter(watched, event);
}

// Catches Escape when the focus is outside the search field and the focused widget left the key
// unused.
void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        handleEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

QToolButton *makeHelpButton(const QString &pageId, int size)
{
    auto *button = new QToolButton;
    button->setText(QStringLiteral("?"));
    button->setFixedSize(size, size);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(HelpWindow::tr("Help"));
    button->setAccessibleName(HelpWindow::tr("Help"));
    button->setObjectName(QStringLiteral("qivHelpButton"));
    // The "?" shrinks with the button but not below 9: size 20 gives 13, size 14 gives 9. The
    // corner radius of half the size makes the circle.
    QFont font = uiFont(std::max(size - 7, 9));
    font.setWeight(QFont::Bold);
    button->setFont(font);
    button->setStyleSheet(
            QStringLiteral("QToolButton#qivHelpButton{color:rgba(255,255,255,0.6);"
                           "border:1px solid rgba(255,255,255,0.35);border-radius:%1px;"
                           "padding:0;background:transparent;}"
                           "QToolButton#qivHelpButton:hover{color:white;"
                           "border-color:rgba(255,255,255,0.7);}")
                    .arg(size / 2));
    // The window is looked up at the click, because the button has no parent yet when it is made.
    QObject::connect(button, &QToolButton::clicked, button,
                     [button, pageId] { HelpWindow::open(button->window(), pageId); });
    return button;
}

QString helpLinkTarget(const QString &url)
{
    const QLatin1String scheme("help:");
    return url.startsWith(scheme) ? url.mid(scheme.size()) : QString();
}

} // namespace qiv
