#pragma once

#include "help/helplibrary.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

namespace qiv {

// The page "Contact QIV support" leads to.
inline constexpr char helpSupportUrl[] = "https://qivvavozarar.app/support";

// The single help window: a searchable table of contents on the left and the
// chosen page, rendered from Markdown, on the right.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows the single window over the active modal dialog (or `from`'s window)
    // and goes to the page when one is named.
    static HelpWindow *open(QWidget *from, const QString &pageId);

    HelpWindow(HelpLibrary library, QWidget *parent);
    ~HelpWindow() override;

    void rebuildTree();
    void showCurrentPage();
    void styleDocument();
    void goBack();
    void openLink(const QUrl &url);
    QStringList listedPageIds() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void goToPage(const QString &id);
    bool handleEscape();

    HelpLibrary library;
    QString currentPageId;
    QStringList backHistory;
    QLineEdit *searchField = nullptr;
    QTreeWidget *tree = nullptr;
    QTextBrowser *browser = nullptr;
    QToolButton *backButton = nullptr;
    bool populating = false;
};

// A parentless circular "?" button that opens the help at `pageId` over the
// window it sits in.
QToolButton *makeHelpButton(const QString &pageId, int size);

// The page id of a "help:" link, else empty.
QString helpLinkTarget(const QString &url);

} // namespace qiv
