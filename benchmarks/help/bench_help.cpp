#include "help/helplibrary.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each English word as two characters of a script written without spaces, the same word
// always the same way: Han for Chinese, Han and kana for Japanese.
QString standIn(const QString &word, bool japanese)
{
    const size_t h = qHash(word.toLower());
    const char16_t first = char16_t(0x4E00 + h % 20000);
    const char16_t second = japanese ? char16_t(0x3041 + (h >> 16) % 86)
                                     : char16_t(0x4E00 + (h >> 16) % 20000);
    return QString(QChar(first)) + QChar(second);
}

// A page with its texts replaced word by word: front-matter ids, link targets, code spans
// and fences stay, spaces between the stand-in words go, as in Chinese and Japanese.
QString translatedPage(const QString &text, bool japanese)
{
    static const QRegularExpression keep(QStringLiteral("\\(help:[^)]*\\)|`[^`]*`|[A-Za-z]+"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("id:")) || line.startsWith(QLatin1String("related:"))
            || line.trimmed().startsWith(QLatin1String(":::")) || line == QLatin1String("---"))
            continue;
        qsizetype from = 0;
        if (line.startsWith(QLatin1String("title:")) || line.startsWith(QLatin1String("summary:"))
            || line.startsWith(QLatin1String("keywords:")))
            from = line.indexOf(u':') + 1;
        QString out = line.left(from);
        qsizetype at = from;
        bool lastWord = false;
        for (auto it = keep.globalMatch(line, from); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString between = line.mid(at, m.capturedStart() - at);
            const bool word = m.captured().front().isLetter();
            if (word && lastWord && between == QLatin1String(" "))
                between.clear();
            out += between + (word ? standIn(m.captured(), japanese) : m.captured());
            lastWord = word;
            at = m.capturedEnd();
        }
        line = out + line.mid(at);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// The built-in help of a language when its folder is there, else a stand-in folder of the
// same size written from the English pages.
class HelpRoot
{
public:
    explicit HelpRoot(const QString &language)
    {
        if (language == QLatin1String("en")
            || QFile::exists(QStringLiteral(":/help/") + language + QStringLiteral("/_toc.json")))
            return;
        m_dir = std::make_unique<QTemporaryDir>();
        const bool japanese = language == QLatin1String("ja");
        for (const QString &folder : {QStringLiteral("en"), language})
            QDir(m_dir->path()).mkpath(folder);
        for (const QString &name : QDir(QStringLiteral(":/help/en")).entryList(QDir::Files)) {
            const QString english = readResource(QStringLiteral(":/help/en/") + name);
            write(QStringLiteral("en/") + name, english);
            write(language + u'/' + name, name.endsWith(QLatin1String(".md"))
                                                  ? translatedPage(english, japanese)
                                                  : english);
        }
    }
    QString path() const { return m_dir ? m_dir->path() : QStringLiteral(":/help"); }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir->path() + u'/' + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A run of characters of the stand-in body, as a reader would type it.
QString queryFrom(const qiv::HelpLibrary &library)
{
    const qiv::HelpPage *page = library.page(QStringLiteral("stream-panel"));
    return page ? page->title.left(4) : QStringLiteral("stream");
}

} // namespace

// Opening the help window: the library of the language read, the window built and the first
// page shown.
static void openHelpWindow(benchmark::State &state, const char *language)
{
    const QString code = QString::fromLatin1(language);
    const HelpRoot root(code);
    for (auto _ : state) {
        auto window = std::make_unique<qiv::HelpWindow>(
                qiv::loadHelpLibrary(root.path(), code, true), nullptr);
        window->resize(900, 640);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->listedPageIds());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(openHelpWindow, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHelpWindow, ja, "ja")->Unit(benchmark::kMillisecond);

// Loading happens once per help window; it must not delay the window.
static void loadBuiltInLibrary(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qiv::loadBuiltInHelp(QStringLiteral("en")));
}
BENCHMARK(loadBuiltInLibrary)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: the whole library searched and the tree
// rebuilt from the results.
static void searchKeystroke(benchmark::State &state)
{
    qiv::HelpWindow window(qiv::loadBuiltInHelp(QStringLiteral("en")), nullptr);
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("helpSearch"));
    const QStringList queries{QStringLiteral("strea"), QStringLiteral("stream")};
    int i = 0;
    for (auto _ : state)
        field->setText(queries.at(++i % 2));
    benchmark::DoNotOptimize(window.listedPageIds());
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

static void searchOnly(benchmark::State &state)
{
    const qiv::HelpLibrary library = qiv::loadBuiltInHelp(QStringLiteral("en"));
    for (auto _ : state)
        benchmark::DoNotOptimize(library.search(QStringLiteral("stream key")));
}
BENCHMARK(searchOnly)->Unit(benchmark::kMillisecond);

// A search in Chinese over every page: a run of characters of one title.
static void searchChinese(benchmark::State &state)
{
    const HelpRoot root(QStringLiteral("zh-Hans"));
    const qiv::HelpLibrary library = qiv::loadHelpLibrary(root.path(), QStringLiteral("zh-Hans"), true);
    const QString query = queryFrom(library);
    if (library.search(query).isEmpty())
        state.SkipWithError("the query finds nothing");
    for (auto _ : state)
        benchmark::DoNotOptimize(library.search(query));
    state.SetLabel(QStringLiteral("%1 pages").arg(library.pages.size()).toStdString());
}
BENCHMARK(searchChinese)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
