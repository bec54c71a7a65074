// The documents folder, the backup into it and the packages it writes.

#include "engine/documentimport.h"
#include "engine/documentsbackup.h"
#include "engine/revozoruvengine.h"
#include "model/cuedocumentjson.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/documentwriters.h"
#include "store/licensedverses.h"
#include "store/qivdocuments.h"
#include "store/qivpackage.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/tempdocuments.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::TempDocuments;

namespace {

// The only line is made from the title, so entries with the same title also have the same words. A
// test that must tell them apart replaces the lines, as sameTitlesGetDistinctNames() does.
LibraryEntry song(const QString &title, CueKind kind = CueKind::song)
{
    LibraryEntry entry;
    entry.title = title;
    entry.kind = kind;
    SongSection section;
    section.label = QStringLiteral("V1");
    section.lines = {title + QStringLiteral(" line")};
    entry.sections.append(section);
    return entry;
}

// The verse is a marker that tests search for in written files. An empty translation exercises the
// wording used when there is no name to show.
Slide licensedSlide(const QString &translation)
{
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.translation = translation;
    slide.isLicensed = true;
    slide.verses = {QStringLiteral("SECRET VERSE TEXT")};
    return slide;
}

// A file that can't be opened gives the same empty result as an empty file. Before asserting that
// some text is absent, check that the result isn't empty, or a missing file would pass.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a package, by its path inside the package.
QMap<QString, QByteArray> packageFiles(const QString &path)
{
    // The extracted folder is deleted at the end only if extractPackage set this flag; otherwise
    // it is left alone. A package that can't be extracted yields an empty map.
    bool temporary = false;
    const auto folder = extractPackage(path, &temporary);
    QMap<QString, QByteArray> files;
    if (!folder)
        return files;
    const QDir dir(*folder);
    // The lambda calls itself, which is why it is a std::function and not auto. Keys are joined
    // with "/" on every platform: inside "Songs", a file a.qivsong becomes "Songs/a.qivsong".
    // Hidden files are not listed, since the filter lacks QDir::Hidden.
    std::function<void(const QString &)> walk = [&](const QString &sub) {
        const QDir d(dir.filePath(sub));
        for (const QFileInfo &info :
             d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString rel
                    = sub.isEmpty() ? info.fileName() : sub + QLatin1Char('/') + info.fileName();
            if (info.isDir())
                walk(rel);
            else
                files.insert(rel, readAll(info.filePath()));
        }
    };
    walk({});
    // The contents are already in memory by now, so removing the folder doesn't affect the map.
    if (temporary)
        QDir(*folder).removeRecursively();
    return files;
}

} // namespace

// Tests that run a backup create their own EngineFixture and TempDocuments, so counts and file
// names start from a known state and don't depend on the order of the tests.
class TestDocumentsBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots. The summaries compared below depend on plural
    // forms such as "1 song" and "0 songs".
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void folderTreeAndMarker();
    void recognisesDocumentsFolders();
    void summary();
    void failedWriteIsCounted();
    void sameTitlesGetDistinctNames();
    void licensedVersesStayOut();
    void notesBecomeHeaders();
    void atomicWriteKeepsTheOldFile();
    void roundTrip();
    void importMessages();
    void themePackageBounds_data();
    void themePackageBounds();
    void packageItemsStayInside_data();
    void packageItemsStayInside();
    void mediaReusedOnlyWithTheSameContent();
};

void TestDocumentsBackup::folderTreeAndMarker()
{
    EngineFixture f;
    TempDocuments docs;
    // documentsRootPath() only names the folder; documentsFolder() is the call that creates it
    // with its subfolders and marker. The check that the root doesn't exist in between keeps the
    // two apart.
    QCOMPARE(documentsRootPath(), docs.root());
    QVERIFY(!QFileInfo::exists(docs.root()));
    QCOMPARE(documentsFolder(), docs.root());
    for (DocumentsSubfolder kind : allDocumentsSubfolders)
        QVERIFY2(QFileInfo(documentsSubfolderPath(kind, docs.root())).isDir(),
                 qPrintable(documentsSubfolderName(kind)));
    // A number that is no known subfolder gives an empty name.
    QVERIFY(documentsSubfolderName(DocumentsSubfolder(7)).isEmpty());
    const QString marker = QDir(docs.root()).filePath(QStringLiteral(".qivvavozarar"));
    QCOMPARE(readAll(marker), QByteArray("QIV Vavozarar documents folder\n"));
    // A marker the user changed stays; a missing one comes back.
    QFile::remove(marker);
    QFile changed(marker);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write("mine");
    // Closing flushes the new contents to disk before documentsFolder() looks at the marker again.
    changed.close();
    documentsFolder();
    QCOMPARE(readAll(marker), QByteArray("mine"));
    QFile::remove(marker);
    documentsFolder();
    // The standard marker text is 30 characters and a newline, so 31 bytes show that the default
    // was written again and not "mine".
    QCOMPARE(readAll(marker).size(), 31);
}

void TestDocumentsBackup::recognisesDocumentsFolders()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QFile file(root.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Neither a plain file nor a folder holding just an unrelated file is taken for a documents
    // folder.
    QVERIFY(!isDocumentsFolder(file.fileName()));
    QVERIFY(!isDocumentsFolder(dir.path()));

    root.mkpath(QStringLiteral("a"));
    QFile marker(root.filePath(QStringLiteral("a/.qivvavozarar")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The marker here is empty, so its presence is enough and its contents don't matter.
    QVERIFY(isDocumentsFolder(root.filePath(QStringLiteral("a"))));

    root.mkpath(QStringLiteral("b/Libraries/Default"));
    QFile other(root.filePath(QStringLiteral("b/Libraries/Default/notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // Without a marker, the Libraries/Default tree alone is not enough; it takes a song file in
    // it. The upper-case extension below shows that the match ignores case.
    QVERIFY(!isDocumentsFolder(root.filePath(QStringLiteral("b"))));
    QFile songFile(root.filePath(QStringLiteral("b/Libraries/Default/Song.QIVSONG")));
    QVERIFY(songFile.open(QIODevice::WriteOnly));
    songFile.close();
    QVERIFY(isDocumentsFolder(root.filePath(QStringLiteral("b"))));
}

void TestDocumentsBackup::summary()
{
    EngineFixture f;
    TempDocuments docs;
    // The number of themes comes from the model, so the expected text holds however many themes a
    // new engine starts with.
    const int themes = int(f->themeModel().themes().size());
    const QString themesText
            = themes == 1 ? QStringLiteral("1 theme") : QStringLiteral("%1 themes").arg(themes);
    // The running order is still empty here and isn't counted as a service, hence "0 services".
    // Once it has a cue, it adds one to the saved services.
    QCOMPARE(QivDocumentIO::backupToDocuments(*f.engine()),
             QStringLiteral("Backed up 0 songs · %1 · 0 services to Documents › QIV Vavozarar")
                     .arg(themesText));

    const LibraryEntry amazing = f->songLibrary().add(song(QStringLiteral("Amazing Grace")));
    f->addSongToPlan(amazing.id);
    f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Sunday"), {f->runningOrder().cues().first().id});
    // The saved service and the running order.
    QCOMPARE(QivDocumentIO::backupToDocuments(*f.engine()),
             QStringLiteral("Backed up 1 song · %1 · 2 services to Documents › QIV Vavozarar")
                     .arg(themesText));

    // A custom entry is counted as a presentation and not as a song, though its file lands in the
    // same library folder. The presentation part is left out of the summary while there are none,
    // unlike "0 songs".
    f->songLibrary().add(song(QStringLiteral("Welcome"), CueKind::custom));
    QCOMPARE(QivDocumentIO::backupToDocuments(*f.engine()),
             QStringLiteral("Backed up 1 song · 1 presentation · %1 · 2 services to Documents › "
                            "QIV Vavozarar")
                     .arg(themesText));

    const QDir root(docs.root());
    QVERIFY(QFileInfo::exists(
            root.filePath(QStringLiteral("Libraries/Default/Amazing Grace.qivsong"))));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("Libraries/Default/Welcome.qivsong"))));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("Playlists/Sunday.qivPlaylist"))));
    QVERIFY(QFileInfo::exists(
            root.filePath(QStringLiteral("Playlists/Current Service.qivPlaylist"))));
    // Theme names can hold characters that don't suit a file name, so the expected path goes
    // through safeFileName.
    for (const Theme &theme : f->themeModel().themes())
        QVERIFY(QFileInfo::exists(root.filePath(
                QStringLiteral("Themes/") + safeFileName(theme.name, QStringLiteral("qivTheme")))));

    const auto song = readSongDocument(
            readAll(root.filePath(QStringLiteral("Libraries/Default/Amazing Grace.qivsong"))), {});
    QVERIFY(song);
    // A song document can carry a library entry or a cue. The library backup writes the entry and
    // leaves the cue unset; importMessages() shows how the two are imported differently.
    QVERIFY(song->entry);
    QVERIFY(!song->cue);
    QCOMPARE(song->generator, QStringLiteral("QIV Vavozarar 3.0.0"));

    // A playlist package describes its items in data.json and carries the song files under Songs/.
    // Each item's path is relative to the package, so the file it names must be among the
    // extracted ones.
    const auto files
            = packageFiles(root.filePath(QStringLiteral("Playlists/Current Service.qivPlaylist")));
    const auto playlist = readPlaylistDocument(files.value(QStringLiteral("data.json")), {});
    QVERIFY(playlist);
    QCOMPARE(playlist->id, QStringLiteral("current-service"));
    QCOMPARE(playlist->description, QStringLiteral("The running order at backup time"));
    QCOMPARE(playlist->items.size(), 1);
    QCOMPARE(playlist->items[0].file, QStringLiteral("Songs/Amazing Grace.qivsong"));
    QVERIFY(files.contains(QStringLiteral("Songs/Amazing Grace.qivsong")));
}

void TestDocumentsBackup::failedWriteIsCounted()
{
    EngineFixture f;
    TempDocuments docs;
    f->songLibrary().add(song(QStringLiteral("Amazing Grace")));
    // A folder where the song file belongs makes its write fail.
    QVERIFY(QDir().mkpath(documentsSubfolderPath(documentsLibraryFolder, documentsFolder())
                          + QStringLiteral("/Amazing Grace.qivsong")));
    const QString summary = QivDocumentIO::backupToDocuments(*f.engine());
    // The library holds one song, yet the summary says 0: a failed write is left out of the song
    // count and reported at the end instead.
    QVERIFY2(summary.startsWith(QStringLiteral("Backed up 0 songs · ")), qPrintable(summary));
    QVERIFY2(summary.endsWith(
                     QStringLiteral(" to Documents › QIV Vavozarar — 1 couldn't be written")),
             qPrintable(summary));
}

void TestDocumentsBackup::sameTitlesGetDistinctNames()
{
    EngineFixture f;
    TempDocuments docs;
    // The three songs collide once case is ignored, but their lines differ, so the test can tell
    // which song went into which file.
    LibraryEntry first = song(QStringLiteral("Holy"));
    LibraryEntry second = song(QStringLiteral("Holy"));
    second.sections[0].lines = {QStringLiteral("second")};
    LibraryEntry third = song(QStringLiteral("HOLY"));
    third.sections[0].lines = {QStringLiteral("third")};
    f->songLibrary().add(first);
    f->songLibrary().add(second);
    f->songLibrary().add(third);
    Theme a;
    a.name = QStringLiteral("Same");
    Theme b = a;
    // The copy also took over a's id. It needs its own, so that upsert sees two themes that merely
    // share a name.
    b.id = QStringLiteral("other-theme");
    f->themeModel().upsert(a);
    f->themeModel().upsert(b);
    // "/" and ":" both become "-" in file names, so two different service names end up as the same
    // "Morning-Evening" and need a number to stay apart.
    f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Morning/Evening"), {});
    f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Morning:Evening"), {});

    // The second run must write over its own files under the same names. If it avoided files
    // already on disk, it would leave extra copies such as "Holy 4.qivsong".
    for (int run = 0; run < 2; ++run) {
        const QString summary = QivDocumentIO::backupToDocuments(*f.engine());
        QVERIFY2(summary.startsWith(QStringLiteral("Backed up 3 songs · ")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral(" · 2 services ")), qPrintable(summary));
        const QDir library(documentsSubfolderPath(documentsLibraryFolder, docs.root()));
        // Case-insensitive file systems would take "HOLY" for "Holy".
        const QStringList names = library.entryList(QDir::Files);
        // Numbers follow the order of adding and each title keeps its own case, so the third song
        // is "HOLY 3". The outer parentheses keep the macro from splitting the braced list at its
        // commas.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
                 (QSet<QString>{QStringLiteral("Holy.qivsong"), QStringLiteral("Holy 2.qivsong"),
                                QStringLiteral("HOLY 3.qivsong")}));
        // Checks that the numbered file holds the second song's words and not another copy of the
        // first.
        const auto secondDoc
                = readSongDocument(readAll(library.filePath(QStringLiteral("Holy 2.qivsong"))), {});
        QVERIFY(secondDoc && secondDoc->entry);
        QVERIFY(QJsonDocument(*secondDoc->entry).toJson().contains("second"));
        const QDir themes(documentsSubfolderPath(documentsThemesFolder, docs.root()));
        QVERIFY(themes.exists(QStringLiteral("Same.qivTheme")));
        QVERIFY(themes.exists(QStringLiteral("Same 2.qivTheme")));
        const QDir playlists(documentsSubfolderPath(documentsPlaylistsFolder, docs.root()));
        // The numbered name comes first because a space sorts before a dot.
        QCOMPARE(playlists.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Morning-Evening 2.qivPlaylist"),
                              QStringLiteral("Morning-Evening.qivPlaylist")}));
    }
}

void TestDocumentsBackup::licensedVersesStayOut()
{
    // The verses give way to a single bracketed notice naming the translation. With no name, the
    // notice says "a licensed translation" in its place.
    const QList<Slide> filtered
            = withoutLicensedVerses({licensedSlide(QStringLiteral("NIV")), licensedSlide({})});
    QCOMPARE(filtered[0].verses.size(), 1);
    QVERIFY(filtered[0].verses[0].startsWith(
            QStringLiteral("[NIV — licensed translation; text not exported.")));
    QVERIFY(filtered[0].verses[0].endsWith(QLatin1Char(']')));
    QVERIFY(filtered[1].verses[0].startsWith(
            QStringLiteral("[a licensed translation — licensed translation; text not exported.")));
    // The isLicensed flag decides, not the translation's name: with the flag off, the verses pass
    // through unchanged.
    Slide open = licensedSlide(QStringLiteral("KJV"));
    open.isLicensed = false;
    QCOMPARE(withoutLicensedVerses({open})[0].verses, open.verses);

    EngineFixture f;
    TempDocuments docs;
    // Verses can leave by two routes, as a library entry in its own file and as a cue inside the
    // running order's package. The test puts the marker text on both.
    LibraryEntry presentation = song(QStringLiteral("Readings"), CueKind::custom);
    presentation.slides = {licensedSlide(QStringLiteral("NIV"))};
    presentation = f->songLibrary().add(presentation);
    Cue cue;
    cue.title = QStringLiteral("Reading cue");
    cue.kind = CueKind::custom;
    cue.slides = {licensedSlide(QStringLiteral("NIV"))};
    f->runningOrder().append(cue);
    QivDocumentIO::backupToDocuments(*f.engine());

    const QDir root(docs.root());
    const QByteArray entryFile
            = readAll(root.filePath(QStringLiteral("Libraries/Default/Readings.qivsong")));
    // Needed because readAll() returns nothing for a missing file, which would satisfy the check
    // that the secret text is absent.
    QVERIFY(!entryFile.isEmpty());
    QVERIFY(!entryFile.contains("SECRET VERSE TEXT"));
    QVERIFY(entryFile.contains("licensed translation"));
    const auto files
            = packageFiles(root.filePath(QStringLiteral("Playlists/Current Service.qivPlaylist")));
    QVERIFY(!files.isEmpty());
    // Goes through each extracted file, data.json included, since the text could slip out there as
    // well as in a song file.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(!it.value().contains("SECRET VERSE TEXT"), qPrintable(it.key()));
}

void TestDocumentsBackup::notesBecomeHeaders()
{
    EngineFixture f;
    QStringList ids;
    // A header is written when a note isn't empty and differs from the last one that wasn't. The
    // notes A, empty, A, B therefore give headers A and B only: the empty note neither adds a
    // header nor resets the current one, so the second A adds nothing.
    for (const QString &note :
         {QStringLiteral("A"), QString(), QStringLiteral("A"), QStringLiteral("B")}) {
        Cue cue;
        cue.title = QStringLiteral("Same");
        cue.kind = CueKind::custom;
        cue.operatorNote = note;
        ids.append(f->runningOrder().append(cue));
    }
    // An id that matches no cue is skipped; the package is still written and the call succeeds.
    ids.append(QStringLiteral("no-such-cue"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.qivPlaylist"));
    QVERIFY(QivDocumentIO::writeRunningOrderPackage(QStringLiteral("X"), QStringLiteral("st-1"), {},
                                                    ids, *f.engine(), path, nullptr));
    const auto files = packageFiles(path);
    const auto playlist = readPlaylistDocument(files.value(QStringLiteral("data.json")), {});
    QVERIFY(playlist);
    // Flattens the items to strings, with "H:" before a header's name and the file path for the
    // rest, so that one comparison checks both order and kind.
    QStringList shape;
    for (const PlaylistItem &item : playlist->items)
        shape.append(item.isHeader ? QStringLiteral("H:") + item.name : item.file);
    QCOMPARE(shape, (QStringList{QStringLiteral("H:A"), QStringLiteral("Songs/Same.qivsong"),
                                 QStringLiteral("Songs/Same 2.qivsong"),
                                 QStringLiteral("Songs/Same 3.qivsong"), QStringLiteral("H:B"),
                                 QStringLiteral("Songs/Same 4.qivsong")}));
    // Four songs and data.json; headers exist only as items in data.json and add no file.
    QCOMPARE(files.size(), 5);
}

void TestDocumentsBackup::atomicWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // Starts with a known text to show that a successful write leaves the error string alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(QivDocumentIO::writeFileAtomically(path, "one", &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(readAll(path), QByteArray("one"));
    // A folder in the file's place.
    const QString blocked = dir.filePath(QStringLiteral("blocked.qivsong"));
    QVERIFY(QDir().mkpath(blocked));
    QVERIFY(!QivDocumentIO::writeFileAtomically(blocked, "two", &error));
    // The message gives only the file name, not the folder it is in.
    QCOMPARE(error, QStringLiteral("Couldn't write blocked.qivsong"));
    // A staging folder that cannot be made.
    QVERIFY(!QivDocumentIO::writeThemePackage(
            Theme{}, dir.filePath(QStringLiteral("blocked.qivsong")), &error));
}

void TestDocumentsBackup::roundTrip()
{
    QTemporaryDir keep;
    // The backup is moved here because the first TempDocuments lives only until the inner block
    // ends. Both keep and the copied library list are declared outside that block so that they
    // outlast it.
    const QString copy = keep.filePath(QStringLiteral("QIV Vavozarar"));
    QList<LibraryEntry> library;
    QString themeId;
    {
        EngineFixture f;
        TempDocuments docs;
        const LibraryEntry amazing = f->songLibrary().add(song(QStringLiteral("Amazing Grace")));
        LibraryEntry welcome = song(QStringLiteral("Welcome"), CueKind::custom);
        welcome.slides = {Slide::fromLines({QStringLiteral("Welcome all")}, QStringLiteral("One"))};
        f->songLibrary().add(welcome);
        Theme theme;
        theme.name = QStringLiteral("Evening blue");
        f->themeModel().upsert(theme);
        themeId = theme.id;
        f->addSongToPlan(amazing.id);
        // The cue made from a library song is addressed by the song's own id, so amazing.id serves
        // for both the note and the saved service.
        f->runningOrder().setCueOperatorNote(amazing.id, QStringLiteral("Opening"));
        f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Sunday"), {amazing.id});
        QivDocumentIO::backupToDocuments(*f.engine());
        library = f->songLibrary().songs();
        QVERIFY(QDir().rename(docs.root(), copy));
    }
    // A second engine with its own documents folder shows that what arrives comes from the copied
    // files and not from memory.
    EngineFixture g;
    TempDocuments docs;
    const QString summary = QivDocumentIO::importHome(copy, *g.engine());
    // Import counts the presentation among the songs, so one song and one presentation read "2
    // songs", where the backup summary lists them apart. The two services are "Sunday" and the
    // running order.
    QCOMPARE(summary, QStringLiteral("Imported 2 songs · %1 themes · 2 services from QIV Vavozarar")
                              .arg(g->themeModel().themes().size()));
    QCOMPARE(g->songLibrary().songs().size(), library.size());
    for (const LibraryEntry &entry : library) {
        // Entries are looked up by id, so ids have to survive the trip through the files. Songs
        // are then compared by their sections and presentations by their slides.
        const LibraryEntry *imported = g->songLibrary().find(entry.id);
        QVERIFY2(imported, qPrintable(entry.title));
        QCOMPARE(imported->title, entry.title);
        QCOMPARE(imported->kind, entry.kind);
        if (entry.kind == CueKind::song) {
            QCOMPARE(imported->sections.size(), entry.sections.size());
            QCOMPARE(imported->sections.first().lines, entry.sections.first().lines);
        } else {
            QCOMPARE(imported->slides.size(), entry.slides.size());
            QCOMPARE(imported->slides.first().lines, entry.slides.first().lines);
        }
    }
    QVERIFY(std::any_of(g->themeModel().themes().cbegin(), g->themeModel().themes().cend(),
                        [&](const Theme &t) { return t.id == themeId; }));
    // The running order returns as live cues with their notes, while "Sunday" comes back as a
    // saved service.
    QCOMPARE(g->runningOrder().cues().size(), 1);
    QCOMPARE(g->runningOrder().cues().first().operatorNote, QStringLiteral("Opening"));
    const auto &services = g->runningOrder().presentation().serviceTemplates;
    QVERIFY(std::any_of(services.cbegin(), services.cend(), [](const ServiceTemplate &s) {
        return s.name == QStringLiteral("Sunday");
    }));
    // Importing the same folder again adds nothing.
    QivDocumentIO::importHome(copy, *g.engine());
    QCOMPARE(g->songLibrary().songs().size(), library.size());
    QCOMPARE(g->runningOrder().cues().size(), 1);
}

void TestDocumentsBackup::importMessages()
{
    EngineFixture f;
    TempDocuments docs;
    QTemporaryDir dir;
    SongDocument presentation;
    presentation.generator = QivDocumentIO::generatorString();
    LibraryEntry entry = song(QStringLiteral("Notices"), CueKind::custom);
    entry.slides = {Slide::fromLines({QStringLiteral("Tea after")}, QStringLiteral("One"))};
    presentation.entry = libraryEntryToDocumentJson(entry);
    const QString file = dir.filePath(QStringLiteral("n.qivsong"));
    QVERIFY(QivDocumentIO::writeFileAtomically(file, writeSongDocument(presentation), nullptr));
    QString message;
    SongImportResult result;
    QVERIFY(QivDocumentIO::importSong(file, *f.engine(), &message, &result));
    QCOMPARE(message, QStringLiteral("Imported “Notices” to the Library"));
    // The imported entry keeps the id stored in the document instead of getting a new one.
    QCOMPARE(result.entryId, entry.id);

    // This document holds only a cue, and the cue has no slides. Import refuses it and names the
    // file in the message, as opposed to the title used on success.
    SongDocument bare;
    Cue cue;
    cue.title = QStringLiteral("Welcome");
    cue.kind = CueKind::custom;
    bare.cue = cueToDocumentJson(cue, {});
    QVERIFY(QivDocumentIO::writeFileAtomically(file, writeSongDocument(bare), nullptr));
    QVERIFY(!QivDocumentIO::importSong(file, *f.engine(), &message, &result));
    QCOMPARE(message, QStringLiteral("“n.qivsong” isn't a QIV file."));

    cue.slides = {Slide::fromLines({QStringLiteral("Hello")}, QStringLiteral("One"))};
    // The document holds JSON made from the cue at that moment, so adding slides to the cue has no
    // effect on it until it is converted again.
    bare.cue = cueToDocumentJson(cue, {});
    QVERIFY(QivDocumentIO::writeFileAtomically(file, writeSongDocument(bare), nullptr));
    QVERIFY(QivDocumentIO::importSong(file, *f.engine(), &message, &result));
    QCOMPARE(message, QStringLiteral("Imported “Welcome” to the running order"));
    QVERIFY(QivDocumentIO::importSong(file, *f.engine(), &message, &result));
    // The second import also reports success, but the cue isn't added twice.
    QCOMPARE(f->runningOrder().cues().size(), 1);
}

// What a theme package may hold is bounded: one of half a million objects took gigabytes to
// take in. A church's theme goes in; one past the layouts or objects any theme has is refused
// whole, and nothing of it lands in the library.
void TestDocumentsBackup::themePackageBounds_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("objectsEach");
    QTest::addColumn<bool>("imported");
    // The object limit applies to the whole theme, not to each layout. Here 4 × 6 gives 24; the
    // next row's 5 × 1000 gives exactly 5000 and still passes, while 5001 in a single layout
    // fails. The last row has no objects at all, so only its 501 layouts can be the cause.
    QTest::newRow("a church's theme") << 4 << 6 << true;
    QTest::newRow("as many objects as may be") << 5 << 1000 << true;
    QTest::newRow("one object more") << 1 << 5001 << false;
    QTest::newRow("one layout more") << 501 << 0 << false;
}

void TestDocumentsBackup::themePackageBounds()
{
    QFETCH(int, layouts);
    QFETCH(int, objectsEach);
    QFETCH(bool, imported);
    EngineFixture f;
    QTemporaryDir dir;
    Theme theme;
    theme.name = QStringLiteral("Large");
    for (int l = 0; l < layouts; ++l) {
        ThemeLayout layout;
        layout.name = QStringLiteral("Layout %1").arg(l);
        for (int o = 0; o < objectsEach; ++o) {
            ThemeObject object;
            object.kind = ThemeObjectKind::text;
            object.text = QStringLiteral("Line %1").arg(o);
            layout.objects.append(object);
        }
        theme.slides.append(layout);
    }
    const QString file = dir.filePath(QStringLiteral("Large.qivtheme"));
    QString error;
    // Writing has to succeed even for the oversized rows: the limits are applied on import, and
    // the test needs such a file to import.
    QVERIFY2(QivDocumentIO::writeThemePackage(theme, file, &error), qPrintable(error));
    const qsizetype before = f->themeModel().themes().size();
    QString message;
    QString themeId;
    QCOMPARE(QivDocumentIO::importTheme(file, *f.engine(), &message, &themeId), imported);
    // An accepted theme adds exactly one to the model and a refused one adds none, whatever number
    // the engine began with.
    QCOMPARE(f->themeModel().themes().size(), before + (imported ? 1 : 0));
    if (imported) {
        QCOMPARE(message, QStringLiteral("Imported theme “Large”"));
    } else {
        QCOMPARE(message, QStringLiteral("“Large.qivtheme” holds more than a theme may (500 "
                                         "layouts, 5000 objects in all), so it was not imported."));
        QVERIFY(themeId.isEmpty());
    }
}

void TestDocumentsBackup::packageItemsStayInside_data()
{
    // An empty message marks an item that must resolve; any other text is the exact error
    // expected.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("parent") << QStringLiteral("../../x.qivsong")
                            << QStringLiteral("“../../x.qivsong” points outside the package");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd")
                              << QStringLiteral("“/etc/passwd” points outside the package");
    // The path itself stays inside the package, but the file there is a symbolic link to
    // /dev/null, so the item is judged by where the link leads.
    QTest::newRow("link to a device")
            << QStringLiteral("Songs/null.qivsong")
            << QStringLiteral("“Songs/null.qivsong” points outside the package");
    QTest::newRow("folder") << QStringLiteral("Songs")
                            << QStringLiteral("“Songs” is not a regular file");
    // A "." step in the path is harmless and must not be mistaken for leaving the package.
    QTest::newRow("fine") << QStringLiteral("Songs/./ok.qivsong") << QString();
}

void TestDocumentsBackup::packageItemsStayInside()
{
    QFETCH(QString, item);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("pkg/Songs")));
    // The file can stay empty, since resolving looks at where the item is and what kind it is, not
    // at its contents.
    QFile ok(root.filePath(QStringLiteral("pkg/Songs/ok.qivsong")));
    QVERIFY(ok.open(QIODevice::WriteOnly));
    ok.close();
    QVERIFY(QFile::link(QStringLiteral("/dev/null"),
                        root.filePath(QStringLiteral("pkg/Songs/null.qivsong"))));
    QString error;
    const QString found = resolvePackageFile(root.filePath(QStringLiteral("pkg")), item, &error);
    if (message.isEmpty()) {
        // Only the name is compared, so the test doesn't depend on how the returned path spells
        // the temporary folder.
        QCOMPARE(QFileInfo(found).fileName(), QStringLiteral("ok.qivsong"));
    } else {
        QVERIFY(found.isEmpty());
        QCOMPARE(error, message);
    }
}

void TestDocumentsBackup::mediaReusedOnlyWithTheSameContent()
{
    EngineFixture f;
    TempDocuments docs;
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a/photo.jpg"));
    const QString b = dir.filePath(QStringLiteral("b/photo.jpg"));
    QDir().mkpath(QFileInfo(a).path());
    QDir().mkpath(QFileInfo(b).path());
    // The two files share both name and length, so neither is enough to tell them apart; only the
    // bytes differ.
    QVERIFY(QivDocumentIO::writeFileAtomically(a, "AAAA", nullptr));
    QVERIFY(QivDocumentIO::writeFileAtomically(b, "BBBB", nullptr));
    const QString first = importMediaIntoDocuments(a);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("photo.jpg"));
    // Importing the same file again returns the path of the existing copy instead of making
    // another.
    QCOMPARE(importMediaIntoDocuments(a), first);
    const QString second = importMediaIntoDocuments(b);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("photo 2.jpg"));
    QCOMPARE(readAll(second), QByteArray("BBBB"));
    // Read after the second import, to show that b took a new name and didn't overwrite the copy
    // of a.
    QCOMPARE(readAll(first), QByteArray("AAAA"));
}

// These tests open no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestDocumentsBackup)
#include "tst_documentsbackup.moc"
