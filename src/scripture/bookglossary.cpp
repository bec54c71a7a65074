#include "scripture/bookglossary.h"

#include "scripture/spokentext.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

namespace qiv {

namespace {

// One book per line: canonical name, names, short forms, separated by tabs; several names or
// short forms by " | "; "#" starts a comment line.
void readBooks(const QString &path, LanguageBookNames &into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 2)
            continue;
        const QString book = cells.at(0).trimmed();
        const auto add = [&](QHash<QString, QString> &map, const QString &cell) {
            for (const QString &form : cell.split(QLatin1Char('|'))) {
                const QString key = glossaryBookKey(form.trimmed());
                if (key.isEmpty() || map.contains(key))
                    continue;
                map.insert(key, book);
                if (&map == &into.names)
                    into.spelled.insert(key, form.trimmed().toLower());
            }
        };
        add(into.names, cells.at(1));
        if (cells.size() > 2)
            add(into.shortForms, cells.at(2));
    }
}

} // namespace

QString glossaryBookKey(const QString &name)
{
    QString text = name;
    text.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x02BC), QLatin1Char('\''));
    return normalizeSpokenReference(text);
}

const QMap<QString, LanguageBookNames> &glossaryBookNames()
{
    static const QMap<QString, LanguageBookNames> languages = [] {
        QMap<QString, LanguageBookNames> built;
        const QString folder = QStringLiteral(":/scripture/books");
        const QStringList files
                = QDir(folder).entryList({QStringLiteral("*.books.tsv")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString code = file.left(file.indexOf(QLatin1Char('.')));
            readBooks(folder + QLatin1Char('/') + file, built[code]);
        }
        return built;
    }();
    return languages;
}

QString spelledBookIn(const QString &language, const QString &key, const QString &lowerText)
{
    const auto own = glossaryBookNames().constFind(language);
    if (own == glossaryBookNames().cend())
        return {};
    const QString name = own->names.value(key);
    const QString form = own->shortForms.value(key);
    if (name.isEmpty() || form.isEmpty() || name == form)
        return {};
    return lowerText.contains(own->spelled.value(key)) ? name : form;
}

QString interfaceBookLanguage()
{
    const QLocale locale;
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh-Hant")
                                                                : QStringLiteral("zh-Hans");
    return QLocale::languageToCode(locale.language());
}

} // namespace qiv
