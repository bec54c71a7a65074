// The interface in its languages, started the way the program starts: the translators of the
// chosen language from the "translations" folder beside the program, texts of every folder
// and counted texts as the language's file translates them, Qt's texts, the Noto font of the
// language for the letters the interface font lacks, and a walk through the main
// window and its dialogs that fails on a text cut off, a letter the font cannot draw, a text
// left in English that the language's file translates, or a mirrored slide.

#include "editors/createsongdialog.h"
#include "editors/usagemodepickerdialog.h"
#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "engine/stagelayout.h"
#include "engine/thememodel.h"
#include "model/contentpresets.h"
#include "model/slide.h"
#include "model/theme.h"
#include "outputs/liveoutputwindow.h"
#include "platform/uilanguage.h"
#include "render/sliderenderer.h"
#include "resources/builtinfonts.h"
#include "setup/stage/stagelayoutpresets.h"
#include "shell/commandpalette.h"
#include "shell/shellwindow.h"
#include "shell/startup.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cuerowdelegate.h"
#include "workspaces/cueplanview.h"
#include "support/temphome.h"
#include "ui/fonts.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <functional>

using namespace qiv;

namespace {

// Lets every layout the last change asked for run, however loaded the machine: one pass can
// ask for another (the media tray hides its tab names when narrow), and a fixed wait can end
// between them with a row still at its old width.
void settleLayouts()
{
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(50);
}

// One language's file: the finished translations by (context, source); a counted text has
// its forms joined by '\n' under a source that starts with "#".
struct LanguageFile
{
    QHash<QPair<QString, QString>, QStringList> translations;
    // Finished translations by source alone, for texts shown in English.
    QHash<QString, QString> bySource;
    // The interface's own texts as this language shows them (the sources for English).
    QSet<QString> shownTexts;
};

const LanguageFile &languageFile(const QString &code)
{
    static QHash<QString, LanguageFile> files;
    auto found = files.find(code);
    if (found != files.end())
        return *found;
    LanguageFile file;
    QFile ts(QStringLiteral(QIV_TS_DIR "/qiv_") + code + QStringLiteral(".ts"));
    if (ts.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&ts);
        QString context, source, text;
        QStringList forms;
        bool finished = false;
        bool inTranslation = false;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    source.clear();
                    forms.clear();
                    finished = false;
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    inTranslation = true;
                    text.clear();
                } else if (name == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                }
            } else if (xml.isCharacters() && inTranslation) {
                text += xml.text();
            } else if (xml.isEndElement() && name == QLatin1String("translation")) {
                inTranslation = false;
                if (forms.isEmpty() && !text.isEmpty())
                    forms << text;
            } else if (xml.isEndElement() && name == QLatin1String("message")) {
                const bool filled = !forms.isEmpty()
                                    && std::all_of(forms.begin(), forms.end(),
                                                   [](const QString &f) { return !f.isEmpty(); });
                if (finished && filled) {
                    file.translations.insert({context, source}, forms);
                    if (forms.size() == 1)
                        file.bySource.insert(source, forms.first());
                    for (const QString &form : std::as_const(forms))
                        file.shownTexts.insert(QString(form).remove(QLatin1Char('&')).toLower());
                }
                file.shownTexts.insert(QString(source).remove(QLatin1Char('&')).toLower());
            }
        }
    }
    return *files.insert(code, file);
}

// Starts the interface in `code` as the program does: the setting, then the start-up's
// translators (from the "translations" folder beside this test, as beside the program).
QString startIn(const QString &code)
{
    setUiLanguageSetting(code);
    return installInterfaceLanguage();
}

// Qt's form index of a count in ru, ar and ja (the order of the numerus forms in a .ts).
int pluralForm(const QString &code, int n)
{
    if (code == QLatin1String("ru")) {
        if (n % 10 == 1 && n % 100 != 11)
            return 0;
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            return 1;
        return 2;
    }
    if (code == QLatin1String("ar")) {
        if (n <= 2)
            return n;
        if (n % 100 >= 3 && n % 100 <= 10)
            return 3;
        if (n % 100 > 2)
            return 4;
        return 5;
    }
    return 0;
}

// A text the interface itself shows in `code`, whole or as the part after a pill's dot.
bool interfaceText(const QString &text, const QString &code)
{
    QString key = text.toLower();
    if (key.startsWith(QStringLiteral("● ")))
        key = key.mid(2).section(QStringLiteral("  "), 0, 0);
    return languageFile(code).shownTexts.contains(key)
           || languageFile(QStringLiteral("de")).shownTexts.contains(key);
}

bool elided(const QString &text)
{
    return text.contains(QChar(0x2026));
}

// Letters of `text` that `font` and its fallbacks have no glyph for.
QString missingLetters(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::any_of(glyphs.begin(), glyphs.end(), [](quint32 g) { return g == 0; }))
            missing += run.rawFont().familyName() + QLatin1Char(' ');
    }
    return missing;
}

QString describe(const QWidget *widget)
{
    QString path;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        path.prepend(QLatin1String(w->metaObject()->className()) + QLatin1Char('#')
                     + w->objectName() + QLatin1Char('/'));
        if (w->isWindow())
            break;
    }
    return path;
}

// Lists of the church's own names (looks, theme objects): data, never translated.
bool holdsNames(const QWidget *widget)
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name == QLatin1String("ObjectRow") || name == QLatin1String("ObjectName")
            || name == QLatin1String("LookList"))
            return true;
    }
    return false;
}

// Reaches QTabBar's option for a tab, as its style sees it.
struct TabBarOptions : QTabBar
{
    using QTabBar::initStyleOption;
};

// The faults of one visible window: a text wider than its widget, a letter no font draws, a
// text in English that the language's file translates.
QStringList walkWindow(QWidget *window, const QString &code)
{
    QStringList faults;
    const LanguageFile &file = languageFile(code);
    const auto look = [&](QWidget *widget, const QString &text, bool fits) {
        if (text.trimmed().isEmpty())
            return;
        const QString shown = QString(text).remove(QLatin1Char('&'));
        if (!fits && !(elided(shown) && !widget->toolTip().isEmpty()))
            faults << QStringLiteral("cut off: %1 \"%2\" (%3 px)")
                              .arg(describe(widget), shown)
                              .arg(widget->width());
        // In English nothing is shortened; in every language no button, tab or pill shortens
        // a text of the interface's own (the church's names may be).
        const QString whole = QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
        const bool shortened = shown.endsWith(QChar(0x2026)) && whole.size() > shown.size()
                               && whole.startsWith(shown.chopped(1));
        const bool control = qobject_cast<QAbstractButton *>(widget)
                             || qobject_cast<QAbstractButton *>(widget->parentWidget())
                             || widget->objectName().endsWith(QLatin1String("Pill"));
        if (shortened
            && (code == QLatin1String("en") || (control && interfaceText(whole, code))))
            faults << QStringLiteral("shortened: %1 \"%2\" (%3 px)")
                              .arg(describe(widget), whole)
                              .arg(widget->width());
        const QString missing = missingLetters(shown, widget->font());
        if (!missing.isEmpty())
            faults << QStringLiteral("no glyphs in %1: %2 \"%3\"")
                              .arg(missing, describe(widget), shown);
        const auto english = file.bySource.constFind(text);
        if (english != file.bySource.constEnd() && *english != text && !holdsNames(widget))
            faults << QStringLiteral("in English: %1 \"%2\" (translated \"%3\")")
                              .arg(describe(widget), text, *english);
    };
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A text squeezed to nothing is cut off too.
        if (!widget->isVisible() || widget->height() <= 1)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            const int room = label->contentsRect().width() - 2 * std::max(0, label->indent());
            const QFontMetrics metrics(label->font());
            bool fits = true;
            if (label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height() + 2;
            else
                for (const QString &line : label->text().split(QLatin1Char('\n')))
                    fits = fits && metrics.horizontalAdvance(line) <= room + 1;
            look(label, label->text(), fits);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                   button && button->text().isEmpty() && button->icon().isNull()
                   && button->findChildren<QLabel *>().isEmpty()) {
            // Elided to nothing: only its tooltip still names it.
            const QString whole = QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText();
            if (!whole.isEmpty() && interfaceText(whole, code))
                faults << QStringLiteral("cut off to nothing: %1 \"%2\" (%3 px)")
                                  .arg(describe(button), whole)
                                  .arg(button->width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // The letters and an icon beside them within the button, its padding aside.
            const QString shown = button->text().remove(QLatin1Char('&'));
            int needed = button->fontMetrics().horizontalAdvance(shown);
            auto *tool = qobject_cast<QToolButton *>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                continue; // its text is not shown
            const bool beside = tool ? tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon
                                     : !button->icon().isNull();
            if (beside && !button->icon().isNull())
                needed += button->iconSize().width() + 4;
            // A tool button the layout squeezed below what its style asks for (padding
            // included) clips its text; one given its size on purpose is measured as above.
            const bool roomy = !tool || button->minimumWidth() > 0
                               || button->width() >= button->minimumSizeHint().width();
            look(button, button->text(), needed <= button->width() && roomy);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // The room the style gives a tab's text: an elided tab is cut off too.
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i);
                const int needed = tabs->fontMetrics().horizontalAdvance(QString(text).remove('&'));
                QStyleOptionTab option;
                static_cast<TabBarOptions *>(tabs)->initStyleOption(&option, i);
                const QRect room = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabs);
                look(tabs, text, room.width() + 1 >= needed);
            }
        }
        // A label or button drawn past its parent's edge (a pill's text outside its pill).
        auto *parent = widget->parentWidget();
        if ((qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) && parent
            && !widget->isWindow() && !qobject_cast<QAbstractScrollArea *>(parent->parentWidget())
            && !parent->rect().contains(widget->geometry()))
            faults << QStringLiteral("overflows its parent: %1 (%2 in %3 px)")
                              .arg(describe(widget))
                              .arg(widget->geometry().right() + 1)
                              .arg(parent->width());
    }
    return faults;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void textsTranslated_data();
    void textsTranslated();
    void countedTexts_data();
    void countedTexts();
    void qtTexts_data();
    void qtTexts();
    void qtDialogsWhereQtHasNoCatalogue_data();
    void qtDialogsWhereQtHasNoCatalogue();
    void hanShapesFollowTheLanguage_data();
    void hanShapesFollowTheLanguage();
    void walk_data();
    void walk();
    void arabicMirrorsTheWindowNotTheSlides();
    void namesOthersReadStayEnglish_data();
    void namesOthersReadStayEnglish();
    void editorsPillRunsItsTwins_data();
    void editorsPillRunsItsTwins();
    void builtInLabelsFollowTheLanguage_data();
    void builtInLabelsFollowTheLanguage();
    void newSongLyricsKeepToTheirEdge_data();
    void arabicLettersFitTheirLines();
    void liveBadgeHoldsItsWord_data();
    void liveBadgeHoldsItsWord();
    void newSongLyricsKeepToTheirEdge();

private:
    test::TempHome m_home;
};

void TestLanguages::initTestCase()
{
    m_home.keepServicesLocal();
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    QVERIFY2(QFile::exists(translationsFolder() + QStringLiteral("/qiv_de.qm")),
             qPrintable(translationsFolder()));
}

void TestLanguages::cleanup()
{
    startIn(QStringLiteral("en"));
}

void TestLanguages::textsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // One text of each folder that has any, several under the contexts of free functions.
    const QList<std::array<const char *, 3>> texts{
            {"askqiv", "qiv::AskQIVDialog", "Redo it… (optional: say how)"},
            {"assistant", "qiv::askqiv", "Ask QIV isn't available right now."},
            {"audio", "qiv::AudioEngine", "no output device assigned"},
            {"cloud", "qiv::ExtrasManager", "Cannot write to %1"},
            {"detection", "qiv", "Most churches. A good start."},
            {"editors", "qiv", "Reference and translation"},
            {"engine", "qiv::QivDocumentIO", "The running order at backup time"},
            {"help", "qiv::OpenSourceLicensesDialog", "Open Source Licenses"},
            {"import", "qiv::pco::AuthHub", "Connected to Planning Center"},
            {"importers", "qiv::ImportWizardDialog", "Choose a ProRevozoruv folder"},
            {"media", "qiv::MediaTray", "Playing — click again to stop"},
            {"model", "qiv::SlideLayoutNames", "Quote"},
            {"outputs", "qiv::NdiSender", "NDI sender could not be created."},
            {"prefs", "qiv", "Delete downloaded chapters…"},
            {"recording", "qiv", "nothing in it could be read"},
            {"remote", "qiv::RemotePhonesPanel", "Approve new phones automatically"},
            {"render", "qiv::SlideRenderer", "IMAGE"},
            {"setup", "qiv::ScreenSetupDialog", "Screen Setup"},
            {"sharedlibrary", "qiv::SharedLibrarySync", "Waiting until the service ends"},
            {"shell", "qiv::LayerNoticeWatch", "Show anyway"},
            {"speech", "WhisperCppTranscriber", "Whisper (no model loaded)"},
            {"store", "qiv::QivDocumentIO", "Couldn't create a staging folder"},
            {"stream", "qiv", "Local test (nothing leaves this PC)"},
            {"ui", "qiv::ModeVocabulary", "Optional label (e.g. Sermon)"},
            {"workspaces", "qiv::LibraryList", "No songs in the library yet."},
            // Sentences that were glued from parts, now whole, and a built-in preset's name.
            {"shell whole", "qiv::HotPlugBanner", "%1 disconnected — Ctrl+Shift+, to reassign"},
            {"ui whole", "qiv", "Delete “%1” from the media bin?"},
            {"setup whole", "qiv::ScreenSetupDialog", "No stage screens."},
            {"model presets", "qiv::PresetNames", "Word by Word"},
    };
    for (const UiLanguage &language : supportedUiLanguages()) {
        if (language.code == QLatin1String("en"))
            continue;
        for (const auto &text : texts)
            QTest::addRow("%s %s", qPrintable(language.code), text[0])
                    << language.code << QString::fromUtf8(text[1]) << QString::fromUtf8(text[2]);
    }
}

void TestLanguages::textsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QCOMPARE(startIn(language), language);
    const QStringList expected = languageFile(language).translations.value({context, source});
    QVERIFY2(!expected.isEmpty(),
             qPrintable(QStringLiteral("qiv_%1.ts has no finished translation").arg(language)));
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()),
             expected.first());
}

void TestLanguages::countedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    const QList<std::pair<const char *, const char *>> texts{
            {"qiv::SongWorkspace", "%n slide(s)"},
            {"qiv::PastRecordingsDialog", "%n chapter(s)"},
            {"qiv::VenuesDialog", "%n profile(s)"},
    };
    const QList<std::pair<const char *, QList<int>>> counts{
            {"ru", {1, 3, 5, 11, 21, 22}},
            {"ar", {0, 1, 2, 3, 11, 100}},
            {"ja", {1, 2, 10}},
    };
    for (const auto &[language, numbers] : counts) {
        for (const auto &[context, source] : texts) {
            for (int n : numbers)
                QTest::addRow("%s %s %d", language, source, n)
                        << QString::fromLatin1(language) << QString::fromLatin1(context)
                        << QString::fromLatin1(source) << n;
        }
    }
}

// The language's own plural forms, chosen by Qt's rule for the count.
void TestLanguages::countedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    startIn(language);
    const QStringList forms = languageFile(language).translations.value({context, source});
    const int wanted = language == QLatin1String("ar")   ? 6
                       : language == QLatin1String("ru") ? 3
                                                         : 1;
    QVERIFY2(forms.size() == wanted,
             qPrintable(QStringLiteral("qiv_%1.ts: %2 finished forms, %3 wanted")
                                .arg(language)
                                .arg(forms.size())
                                .arg(wanted)));
    QString expected = forms.at(pluralForm(language, count));
    expected.replace(QLatin1String("%n"), QString::number(count));
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                         nullptr, count),
             expected);
}

void TestLanguages::qtTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("save");
    QTest::addRow("de") << "de" << QStringLiteral("Speichern");
    QTest::addRow("pt is Brazilian") << "pt" << QStringLiteral("Salvar");
    QTest::addRow("zh-Hans") << "zh-Hans" << QStringLiteral("保存");
    QTest::addRow("zh-Hant in its own script") << "zh-Hant" << QStringLiteral("儲存");
    QTest::addRow("ja") << "ja" << QStringLiteral("保存");
    // Qt ships no catalogue of Filipino: the program's own, never another language's.
    QTest::addRow("fil") << "fil" << QStringLiteral("I-save");
}

// Qt's standard buttons from the catalogues copied beside the program.
void TestLanguages::qtTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, save);
    startIn(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), save);
    QDialogButtonBox box(QDialogButtonBox::Save);
    QCOMPARE(box.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
             QString(save).remove(QLatin1Char('&')));
}

void TestLanguages::qtDialogsWhereQtHasNoCatalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("open");
    QTest::addRow("yo") << "yo" << "Bẹ́ẹ̀ ni" << "Fagilé" << "Wò nínú:" << "Orúkọ fáìlì:" << "Ṣí i";
    QTest::addRow("ha") << "ha" << "I" << "Soke" << "Duba cikin:" << "Sunan fayil:" << "Buɗe";
    QTest::addRow("sw") << "sw" << "Ndiyo" << "Ghairi" << "Tafuta ndani ya:" << "Jina la faili:"
                        << "Fungua";
    QTest::addRow("fil") << "fil" << "Oo" << "Kanselahin" << "Tumingin sa:" << "Pangalan ng file:"
                         << "Buksan";
    QTest::addRow("id") << "id" << "Ya" << "Batal" << "Cari di:" << "Nama berkas:" << "Buka";
    QTest::addRow("ig") << "ig" << "Ee" << "Kagbuo" << "Lee n'ime:" << "Aha faịlụ:" << "Mepee";
    QTest::addRow("ro") << "ro" << "Da" << "Anulează" << "Caută în:" << "Nume fișier:" << "Deschide";
}

// The languages Debian's Qt has no catalogue for get the program's own translation of Qt's
// texts: a real message box's buttons and the labels of Qt's own file dialog.
void TestLanguages::qtDialogsWhereQtHasNoCatalogue()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    QFETCH(QString, fileName);
    QFETCH(QString, open);
    QCOMPARE(startIn(language), language);
    const auto shown = [](const QString &text) { return QString(text).remove(QLatin1Char('&')); };

    QMessageBox box(QMessageBox::Question, QStringLiteral("QIV"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    QCOMPARE(shown(box.button(QMessageBox::Yes)->text()), yes);
    QCOMPARE(shown(box.button(QMessageBox::Cancel)->text()), cancel);
    QVERIFY(shown(box.button(QMessageBox::No)->text()) != QLatin1String("No"));
    box.close();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto labelled = [&](const QString &text) {
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
            return label->isVisible() && shown(label->text()) == text;
        });
    };
    QVERIFY2(labelled(lookIn), qPrintable(lookIn));
    QVERIFY2(labelled(fileName), qPrintable(fileName));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Open)->text()), open);
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Cancel)->text()), cancel);
    dialog.close();
}

void TestLanguages::hanShapesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addRow("ja") << "ja" << QStringLiteral("礼拝") << QStringLiteral("Noto Sans CJK JP");
    QTest::addRow("ko") << "ko" << QStringLiteral("예배") << QStringLiteral("Noto Sans CJK KR");
    QTest::addRow("zh-Hans") << "zh-Hans" << QStringLiteral("礼拜")
                             << QStringLiteral("Noto Sans CJK SC");
    QTest::addRow("zh-Hant") << "zh-Hant" << QStringLiteral("禮拜")
                             << QStringLiteral("Noto Sans CJK TC");
    QTest::addRow("ar") << "ar" << QStringLiteral("العبادة") << QStringLiteral("Noto Sans Arabic");
}

// Letters the interface font lacks come from the Noto font of the language, not from boxes.
void TestLanguages::hanShapesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, family);
    startIn(language);
    applyTheme(*qApp);
    // The program sets the fallbacks once, before its first text; a size of each row's own
    // stands in for that fresh start (Qt keeps the fonts it has laid out with).
    static int row = 0;
    QTextLayout layout(text, uiFont(20 + row++));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        QCOMPARE(run.rawFont().familyName(), family);
        const QList<quint32> glyphs = run.glyphIndexes();
        QVERIFY(std::none_of(glyphs.begin(), glyphs.end(), [](quint32 g) { return g == 0; }));
    }
}

void TestLanguages::walk_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "de", "fr", "pt", "ru", "uk", "ja", "ar", "zh-Hant", "yo", "ha",
                             "sw", "es", "it", "id", "fil", "ig", "ko", "nl", "ro", "zh-Hans"})
        QTest::addRow("%s", code) << QString::fromLatin1(code);
}

// The main window at its default size, then at its smallest with the stream and recording
// pills showing, and the dialogs an operator opens most, in the language: every visible
// label, button and tab holds its whole text within its parent (a name of the church's own
// may elide with a tooltip), every letter has a glyph, and no text the language's file
// translates shows in English.
void TestLanguages::walk()
{
    QFETCH(QString, language);
    startIn(language);
    applyTheme(*qApp);
    // Walked at its default size first and then made narrow, as an operator does.
    auto window = std::make_unique<ShellWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    settleLayouts();
    QStringList faults = walkWindow(window.get(), language);
    window->resize(window->minimumSize());
    // On air and recording, as the pills read then.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("qiv::ShellWindow", text);
    };
    auto *stream = window->findChild<QLabel *>(QStringLiteral("StreamHealthPill"));
    auto *recording = window->findChild<QLabel *>(QStringLiteral("ProgramRecPill"));
    QVERIFY(stream && recording);
    stream->setText(QStringLiteral("● %1  %2").arg(tr("STREAM"), QStringLiteral("4.5 Mb/s")));
    stream->show();
    recording->setText(QStringLiteral("● %1  %2").arg(tr("REC PROGRAM"), QStringLiteral("01:02:03")));
    recording->show();
    settleLayouts();
    QCOMPARE(window->width(), window->minimumWidth());

    faults += walkWindow(window.get(), language);

    const auto walkDialog = [&](const char *action) {
        auto *entry = window->findChild<QAction *>(QString::fromLatin1(action));
        if (!entry) {
            faults << QStringLiteral("no menu entry %1").arg(QLatin1String(action));
            return;
        }
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget *> before(tops.begin(), tops.end());
        QStringList found;
        // A modal dialog runs its own loop: it is walked and closed from inside it.
        const auto check = [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && !before.contains(top) && top->isWindow()
                    && !qobject_cast<QMenu *>(top)) {
                    found << QLatin1String(top->metaObject()->className());
                    faults += walkWindow(top, language);
                    top->close();
                }
            }
        };
        QTimer poll;
        poll.setInterval(100);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (found.isEmpty())
                check();
        });
        poll.start();
        entry->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty(), 10000);
        poll.stop();
        QCoreApplication::processEvents();
    };
    for (const char *action : {"filePreferencesAction", "ScreenSetupAction", "outputStreamAction",
                               "detectionSettingsAction", "lookEditorAction",
                               "editorsStageEditorAction", "outputThemesAction"})
        walkDialog(action);
    {
        // The usage sheet of the first start.
        UsageModePickerDialog usage(false, window.get());
        usage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&usage));
        faults += walkWindow(&usage, language);
    }

    for (const QString &fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not show right (listed above)")
                                .arg(faults.size())));
}

void TestLanguages::arabicMirrorsTheWindowNotTheSlides()
{
    // Lyrics set to the leading edge: the left edge of the slide in any interface.
    Theme theme;
    theme.textAlign = TextAlignment::leading;
    ThemeObject words;
    words.alignment = TextAlignment::leading;
    theme.objects = {words};
    Slide slide;
    slide.lines = {QStringLiteral("Amazing grace, how sweet the sound")};
    startIn(QStringLiteral("en"));
    const QImage english = SlideRenderer::renderPreviewImage(slide, theme);

    QCOMPARE(startIn(QStringLiteral("ar")), QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ShellWindow window;
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.menuBar()->layoutDirection(), Qt::RightToLeft);
    LiveOutputWindow output(window.engine(), nullptr, QStringLiteral("audience"));
    QCOMPARE(output.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(SlideRenderer::renderPreviewImage(slide, theme), english);
    // A preview painted by a widget of the mirrored window, scaled to its tile.
    const auto scaled = [&](Qt::LayoutDirection direction) {
        QImage image(960, 540, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        painter.scale(0.5, 0.5);
        SlideRenderer::paint(painter, slide, theme, true, -1);
        return image;
    };
    QCOMPARE(scaled(Qt::RightToLeft), scaled(Qt::LeftToRight));
}

void TestLanguages::namesOthersReadStayEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"de", "ja", "ar"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A clean feed's name is what its NDI sender announces to vMix or OBS, and a built-in
// preset is stored and found by its English name: both stay English in every language, and
// only the pickers show a preset's name in the language.
void TestLanguages::namesOthersReadStayEnglish()
{
    QFETCH(QString, language);
    QCOMPARE(startIn(language), language);
    test::EngineFixture fixture;
    StreamController stream(fixture.engine());
    StreamExtras *extras = StreamExtras::of(&stream);
    QVERIFY(!extras->addCleanFeed(OutputKind::ndi).isEmpty());
    QVERIFY(!extras->addCleanFeed(OutputKind::ndi).isEmpty());
    QCOMPARE(extras->cleanFeedNames(), QStringList({"QIV Clean Feed", "QIV Clean Feed 2"}));

    const QList<ThemeLayout> lyrics = lyricsContentPresets();
    const auto wordByWord = std::find_if(lyrics.begin(), lyrics.end(), [](const ThemeLayout &l) {
        return l.id.endsWith(QLatin1String("lyrics.wordByWord"));
    });
    QVERIFY(wordByWord != lyrics.end());
    QCOMPARE(wordByWord->name, QStringLiteral("Word by Word"));
    const QStringList shown = languageFile(language).translations.value(
            {QStringLiteral("qiv::PresetNames"), QStringLiteral("Word by Word")});
    QVERIFY2(!shown.isEmpty(),
             qPrintable(QStringLiteral("qiv_%1.ts has no finished translation").arg(language)));
    QCOMPARE(builtinPresetName(wordByWord->name), shown.first());
}

void TestLanguages::editorsPillRunsItsTwins_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("dialog");
    for (const char *code : {"en", "de"}) {
        const QString language = QString::fromLatin1(code);
        QTest::addRow("%s: logo", code) << language << "Logo / Watermark"
                                        << "workspaceLogoWatermarkAction"
                                        << "qiv::PropOverlayEditorDialog";
        QTest::addRow("%s: reading plans", code) << language << "Reading Plans"
                                                 << "toolsReadingPlansAction"
                                                 << "qiv::ReadingPlansDialog";
        QTest::addRow("%s: reference scanner", code)
                << language << "Reference Scanner" << "toolsReferenceScannerAction"
                << "qiv::ReferenceScannerDialog";
        QTest::addRow("%s: stock media", code) << language << "Stock Media"
                                               << "toolsStockMediaAction"
                                               << "qiv::PixabayBrowserDialog";
    }
}

// Each entry of the tabs bar's EDITORS menu is labelled in the interface language and opens
// what its twin of the menu bar opens, whatever that twin is called in the language.
void TestLanguages::editorsPillRunsItsTwins()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QString, twin);
    QFETCH(QString, dialog);
    QCOMPARE(startIn(language), language);
    ShellWindow window;
    auto *entry = window.findChild<QAction *>(QStringLiteral("editorsPill_") + twin);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QCoreApplication::translate("qiv::ShellWindow", qPrintable(label)));
    auto *menuEntry = window.menuBar()->findChild<QAction *>(twin);
    QVERIFY(menuEntry);
    if (language != QLatin1String("en"))
        QVERIFY2(!menuEntry->text().startsWith(label), qPrintable(menuEntry->text()));
    QString opened;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened = QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    entry->trigger();
    QCOMPARE(opened, dialog);
}

void TestLanguages::builtInLabelsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"ru", "uk", "fr", "ar", "zh-Hans", "nl"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The stage layouts' labels, the palette's footer and the built-in themes' names are written in
// the interface language.
void TestLanguages::builtInLabelsFollowTheLanguage()
{
    QFETCH(QString, language);
    QCOMPARE(startIn(language), language);
    const auto translated = [&](const char *context, const char *source) {
        const QStringList found = languageFile(language).translations.value(
                {QString::fromLatin1(context), QString::fromLatin1(source)});
        return found.isEmpty() ? QString() : found.first();
    };
    const auto textOf = [](const StageLayout &layout, const QString &id) {
        for (const StageObject &object : layout.objects) {
            if (object.id == id)
                return object.text;
        }
        return QString();
    };
    const QString next = translated("qiv::StageLayoutPresets", "NEXT");
    QVERIFY(!next.isEmpty() && next != u"NEXT");
    QCOMPARE(textOf(defaultStageLayout(), QStringLiteral("next-label")), next);
    const QList<StageLayout> presets = builtInStageLayoutPresets();
    QCOMPARE(textOf(presets.first(), QStringLiteral("next-label")), next);
    QCOMPARE(textOf(presets.first(), QStringLiteral("now-label")), translated("qiv::StageLayoutPresets", "NOW"));

    test::EngineFixture fixture;
    CommandPalette palette(fixture.engine(), {}, {}, nullptr);
    QStringList captions;
    for (const QLabel *label : palette.findChildren<QLabel *>())
        captions << label->text();
    for (const char *hint : {"navigate", "select", "dismiss"}) {
        const QString text = translated("qiv::CommandPalette", hint);
        QVERIFY2(!text.isEmpty() && captions.contains(text), hint);
        QVERIFY(!captions.contains(QString::fromLatin1(hint)));
    }
    QCOMPARE(ThemeModel::builtinThemes().first().name,
             translated("qiv::ThemeModel", "Default Dark"));
    QCOMPARE(bitrateText(4500), translated("qiv::StreamVideoSettings", "%1 Mb/s")
                                        .arg(QLocale().toString(4.5, 'f', 1)));
}

void TestLanguages::newSongLyricsKeepToTheirEdge_data()
{
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<bool>("right");
    QTest::newRow("Arabic lyrics") << QStringLiteral("المقطع 1\nأنت أمين يا رب\nإلى الأبد") << true;
    QTest::newRow("English lyrics") << QStringLiteral("Verse 1\nHoly, holy, holy") << false;
}

// In the Arabic interface the New Song lyrics box keeps Arabic lyrics to the right edge and
// English ones to the left.
void TestLanguages::newSongLyricsKeepToTheirEdge()
{
    QFETCH(QString, lyrics);
    QFETCH(bool, right);
    QCOMPARE(startIn(QStringLiteral("ar")), QStringLiteral("ar"));
    test::EngineFixture fixture;
    CreateSongDialog dialog(fixture.engine(), nullptr, QString());
    dialog.resize(900, 600);
    auto *box = dialog.findChild<QPlainTextEdit *>(QStringLiteral("NewSongLyrics"));
    QVERIFY(box);
    box->setPlainText(lyrics);
    const QImage image = box->viewport()->grab().toImage();
    int left = image.width(), rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 160) { // the white letters on the dark box
                left = std::min(left, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    QVERIFY(rightmost > 0);
    if (right)
        QVERIFY2(left > image.width() / 2, qPrintable(QString::number(left)));
    else
        QVERIFY2(rightmost < image.width() / 2, qPrintable(QString::number(rightmost)));
}

// In Arabic the New Song title field's line is as tall as the Arabic letters laid out in it:
// the hamza above an alef is not cut off at the top.
void TestLanguages::arabicLettersFitTheirLines()
{
    QCOMPARE(startIn(QStringLiteral("ar")), QStringLiteral("ar"));
    QVERIFY(registerBuiltInFonts().contains(QStringLiteral("Geist")));
    addInterfaceFontFallbacks(QStringLiteral("ar"));
    test::EngineFixture fixture;
    CreateSongDialog dialog(fixture.engine(), nullptr, QString());
    const QFont font = dialog.findChild<QLineEdit *>(QStringLiteral("NewSongTitle"))->font();
    QTextLayout layout(QStringLiteral("أنت أمين"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QVERIFY2(line.ascent() <= QFontMetricsF(font).ascent() + 0.5,
             qPrintable(QStringLiteral("the letters rise %1, the field's line %2")
                                .arg(line.ascent()).arg(QFontMetricsF(font).ascent())));
}

void TestLanguages::liveBadgeHoldsItsWord_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"ar", "en", "ru"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The LIVE badge of the cue row holds its word: no white letter below or beside the pill.
void TestLanguages::liveBadgeHoldsItsWord()
{
    QFETCH(QString, language);
    QCOMPARE(startIn(language), language);
    QVERIFY(registerBuiltInFonts().contains(QStringLiteral("Geist")));
    addInterfaceFontFallbacks(language);
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
    fixture->live().goLive(0, 0);
    CuePlanSidebar sidebar(fixture.engine());
    sidebar.resize(320, 600);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    const CuePlanModel *model = sidebar.cueModel();
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->item(i).kind == CuePlanItem::Kind::cue)
            row = i;
    }
    QVERIFY(row >= 0);
    const QRect rect = sidebar.cueView()->visualRect(model->index(row));
    const CueRowParts parts = CueRowDelegate::rowParts(rect, model->item(row).state,
                                                       sidebar.cueView()->layoutDirection());
    const QImage picture = sidebar.cueView()->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // White letters in the badge's column, from the row's top to its bottom.
    int inside = 0, outside = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = parts.badge.left(); x <= parts.badge.right(); ++x) {
            const QColor c = picture.pixelColor(int(x * ratio), int(y * ratio));
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                ++(parts.badge.contains(x, y) ? inside : outside);
        }
    }
    QVERIFY(inside > 10);
    QCOMPARE(outside, 0);
    QVERIFY2(parts.badge.top() >= rect.top() && parts.badge.bottom() <= rect.bottom(),
             qPrintable(QStringLiteral("badge %1..%2 in row %3..%4")
                                .arg(parts.badge.top()).arg(parts.badge.bottom())
                                .arg(rect.top()).arg(rect.bottom())));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
