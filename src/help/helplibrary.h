#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// One group of the help's table of contents.
struct HelpTocGroup
{
    QString title;
    QStringList pages;
};

// One help page, read from its Markdown file.
struct HelpPage
{
    QString id;
    QString title;
    QString summary;
    QStringList keywords;
    QStringList related;
    QString body;     // Markdown, other platforms' blocks removed, trimmed
    QString language; // folder the file came from ("en" after a fallback)
};

// The help pages of one interface language, loaded once per help window.
struct HelpLibrary
{
    QList<HelpTocGroup> groups;
    QHash<QString, HelpPage> pages;
    QString language;

    // Null when no page has the id; valid while the library is unchanged.
    const HelpPage *page(const QString &id) const;
    QList<HelpPage> pagesInTocOrder() const;
    // Pages whose fields hold every term of the query, best first.
    QList<HelpPage> search(const QString &query) const;
};

// ":/help", the running language, Windows platform blocks.
HelpLibrary loadBuiltInHelp(const QString &language);
// Never fails: an unreadable English table gives an empty library.
HelpLibrary loadHelpLibrary(const QString &root, const QString &language, bool windowsPlatform);

QList<HelpTocGroup> parseHelpToc(const QByteArray &json);
std::optional<HelpPage> parseHelpPage(const QString &text, const QString &language,
                                      bool windowsPlatform);
// A comma-separated front-matter value, pieces trimmed, empty pieces dropped.
QStringList frontMatterList(const QMap<QString, QString> &fields, const QString &key);
// The body without fence lines and without other platforms' blocks.
QString helpPlatformBlocks(const QString &body, bool windowsPlatform);
} // namespace qiv

namespace qiv::help {

// NFKD, without non-spacing marks, case-folded. (The library list folds to
// form D with its own qiv::foldForSearch.)
QString foldForSearch(const QString &text);

} // namespace qiv::help
