#include "remote/remoteaccessstore.h"
#include "support/offscreenscreens.h"
#include "support/phoneclient.h"
#include "support/temphome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace qiv;

namespace {

const QString AppId = QStringLiteral("org.orrelby.QIVVavozarar");

// Runs a command to its end; its output when it failed.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr,
         const QString &workingDir = {}, int timeoutMs = 600000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << text;
    return ok;
}

// Asks again until it holds or the time is up, by the clock (each try may itself wait).
bool holdsWithin(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

} // namespace

// The program installed into a prefix as `cmake --install` puts it, and the Debian package
// CPack makes of the same install.
class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedProgramFindsItsFolders();
    void debianPackage();

private:
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(run(QStringLiteral(QIV_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(QIV_BUILD_DIR),
                 QStringLiteral("--prefix"), m_prefix.path()}));
}

void TestInstall::installedProgramFindsItsFolders()
{
    const QDir prefix(m_prefix.path());
    const QString programDir = prefix.filePath(QStringLiteral(QIV_PROGRAM_DIR));

    // What the desktop reads.
    const QString desktop = prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(AppId));
    QString output;
    QVERIFY2(run(QStringLiteral("desktop-file-validate"), {desktop}, &output), qPrintable(output));
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
    QVERIFY(run(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 prefix.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId))}));
    for (const QString &icon :
         {QStringLiteral("scalable/apps/%1.svg"), QStringLiteral("48x48/apps/%1.png"),
          QStringLiteral("256x256/apps/%1.png")}) {
        const QString path = prefix.filePath(QStringLiteral("share/icons/hicolor/") + icon.arg(AppId));
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    }
    QVERIFY(QImage(prefix.filePath(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(AppId)))
                    .size()
            == QSize(48, 48));

    // The file types: the shared MIME database built from the installed package file knows the
    // program's documents by their names.
    QVERIFY(run(QStringLiteral("update-mime-database"), {prefix.filePath(QStringLiteral("share/mime"))}));
    QFile globs(prefix.filePath(QStringLiteral("share/mime/globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    const QByteArray globText = globs.readAll();
    QVERIFY(globText.contains("application/x-qiv-song:*.qivsong"));
    QVERIFY(globText.contains("application/x-qiv-playlist:*.qivplaylist"));
    QVERIFY(globText.contains("application/x-qiv-theme:*.qivtheme"));

    // The launcher names the program in its own folder, beside what it reads.
    const QFileInfo launcher(prefix.filePath(QStringLiteral("bin/qiv-vavozarar")));
    QVERIFY(launcher.isSymLink());
    QCOMPARE(launcher.canonicalFilePath(),
             QFileInfo(programDir + QStringLiteral("/qiv-vavozarar")).canonicalFilePath());
    QVERIFY(QFileInfo::exists(programDir + QStringLiteral("/translations/qiv_de.qm")));
    QVERIFY(!QDir(programDir + QStringLiteral("/Bible")).entryList({QStringLiteral("*.json")}).isEmpty());

    // The installed program, started from bin/ in German, with a phone already approved and two
    // screens, so that the audience output opens on the second.
    test::TempHome home;
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    RemoteAccessStore().approve(QStringLiteral("127.0.0.1"), QString());
    QSettings().setValue(QStringLiteral("prefs/language"), QStringLiteral("de"));
    QSettings().sync();
    QVERIFY(test::useOffscreenScreens({{QStringLiteral("a-laptop"), QRect(0, 0, 1440, 900)},
                                        {QStringLiteral("b-projector"), QRect(1440, 0, 1920, 1080)}}));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QIV_NO_SPLASH"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QIV_NO_LAUNCH_SHEETS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QIV_WINDOW_SPY"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(launcher.filePath(), {});
    QVERIFY(program.waitForStarted());
    const auto stop = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished();
    });

    // A verse from the installed Bible folder, looked up by the phone.
    std::unique_ptr<test::PhoneClient> phone;
    QVERIFY2(holdsWithin(
                     [&] {
                         phone = std::make_unique<test::PhoneClient>(
                                 QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
                         return QTest::qWaitFor(
                                 [&] { return phone->count(QStringLiteral("cues")) > 0; }, 2000);
                     },
                     90000),
             qPrintable(QString::fromLocal8Bit(program.readAll())));
    const QJsonObject search{{QStringLiteral("type"), QStringLiteral("search")},
                             {QStringLiteral("scope"), QStringLiteral("bible")},
                             {QStringLiteral("query"), QStringLiteral("John 3:16")}};
    QString verse;
    QVERIFY2(holdsWithin(
            [&] {
                phone->exchange(search);
                const QJsonArray results = phone->last(QStringLiteral("searchResults"))
                                                   .value(QStringLiteral("results"))
                                                   .toArray();
                verse = results.isEmpty() ? QString()
                                          : results.first().toObject().value(QStringLiteral("subtitle")).toString();
                return verse.startsWith(QLatin1String("For God so loved the world"));
            },
            30000), qPrintable(verse));

    // A text from the installed translations: the audience window's title in German.
    QFile spy(home.dataDir() + QStringLiteral("/Orrelby/QIV Vavozarar/windows-diag.log"));
    QString shown;
    QVERIFY2(holdsWithin(
                     [&] {
                         if (spy.isOpen() || spy.open(QIODevice::ReadOnly))
                             shown += QString::fromUtf8(spy.readAll());
                         return shown.contains(QLatin1String("title=QIV-Ausgabe"));
                     },
                     30000),
             qPrintable(shown));

    // An installed program writes no desktop entry of its own: the installed one answers.
    QVERIFY(!QFileInfo::exists(home.dataDir() + QStringLiteral("/applications/qiv-vavozarar.desktop")));
}

void TestInstall::debianPackage()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QString output;
    QVERIFY2(run(QStringLiteral(QIV_CPACK),
                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path()},
                 &output, QStringLiteral(QIV_BUILD_DIR)),
             qPrintable(output));
    const QStringList packages = QDir(out.path()).entryList({QStringLiteral("*.deb")});
    QCOMPARE(packages.size(), 1);
    const QString deb = out.filePath(packages.first());

    QString control;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb}, &control));
    QVERIFY2(control.contains(QLatin1String("Package: qiv-vavozarar\n")), qPrintable(control));
    QVERIFY(control.contains(QLatin1String("Version: " QIV_VERSION)));
    QVERIFY(control.contains(QLatin1String("Architecture: amd64")));
    const QString depends = control.section(QLatin1String("Depends: "), 1).section(u'\n', 0, 0);
    // Read off what the program links, and what it loads without linking.
    for (const char *package : {"libqt6widgets6", "libavcodec59", "libsodium23", "libpocketsphinx3",
                                "libqt6sql6-sqlite", "pocketsphinx-en-us", "fonts-noto-cjk"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends + u' ' + QLatin1String(package)));
    for (const char *buildOnly : {"-dev", "cmake", "g++", "ninja", "qt6-tools", "libbenchmark"})
        QVERIFY2(!depends.contains(QLatin1String(buildOnly)), qPrintable(depends + u' ' + QLatin1String(buildOnly)));

    QString contents;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb}, &contents));
    const QString programDir = QStringLiteral("./usr/" QIV_PROGRAM_DIR "/");
    const QStringList expected{
          QString(programDir + QStringLiteral("qiv-vavozarar")),
          QString(programDir + QStringLiteral("translations/qiv_de.qm")),
          QStringLiteral("./usr/bin/qiv-vavozarar -> ../" QIV_PROGRAM_DIR "/qiv-vavozarar"),
          QStringLiteral("./usr/share/applications/%1.desktop").arg(AppId),
          QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
          QStringLiteral("./usr/share/mime/packages/%1.xml").arg(AppId),
          QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(AppId)};
    for (const QString &path : expected)
        QVERIFY2(contents.contains(path), qPrintable(path));
    QVERIFY(contents.contains(programDir + QStringLiteral("Bible/")));
    // Everything lies under /usr, and nothing of the build or of whisper.cpp's own install.
    for (const QString &line : contents.split(u'\n', Qt::SkipEmptyParts)) {
        const QString path = line.section(u' ', -1);
        const QString name = line.contains(QLatin1String(" -> ")) ? line.section(QLatin1String(" -> "), 0, 0).section(u' ', -1) : path;
        QVERIFY2(name == QLatin1String("./") || name.startsWith(QLatin1String("./usr/")), qPrintable(line));
        QVERIFY2(!name.contains(QLatin1String("/include/")) && !name.endsWith(QLatin1String(".a")),
                 qPrintable(line));
    }
    // Removing the package touches no one's library: it has no maintainer scripts.
    QString info;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb}, &info));
    for (const char *script : {"preinst", "postinst", "prerm", "postrm"})
        QVERIFY2(!info.contains(QLatin1String(script)), qPrintable(info));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
