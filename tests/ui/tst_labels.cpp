/*
 * Checks the helpers that make labels, fonts, hairlines, buttons and shortcut texts, partly by
 * their properties and partly by the pixels they give. initTestCase() registers the fonts and sets
 * English first, because the other tests expect that state; monoFontSpacing() changes the language
 * and puts it back. The font tests draw a letter twice and compare the ink, while the widget tests
 * show a host window first, so that layout and style sheets have taken effect before anything is
 * measured.
 */
#include "resources/builtinfonts.h"
#include "platform/uilanguage.h"
#include "support/temphome.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/menushortcuts.h"

#include <QFrame>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace qiv;

class TestLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsArePlainText_data();
    void labelsArePlainText();
    void translucentTextAndOpaqueFill();
    void monoFontSpacing_data();
    void monoFontSpacing();
    void toneMarksSitOnTheirLetter_data();
    void toneMarksSitOnTheirLetter();
    void hookedLettersAreNotTheirPlainOnes_data();
    void hookedLettersAreNotTheirPlainOnes();
    void hairlinesFollowTheirCell();
    void buttons();
    void styleSheetSetOnlyWhenItChanges();
    void shortcutsReadInTheirOwnOrder_data();
    void shortcutsReadInTheirOwnOrder();
    void rightToLeftMenusMarkTheirShortcuts();

private:
    // Built together with the test object, so it is in place before initTestCase() runs and lasts
    // until the last test is over.
    test::TempHome m_home;
};

void TestLabels::initTestCase()
{
    // Has to come before any test makes a font: the tests compare against the families "Geist" and
    // "Geist Mono".
    registerBuiltInFonts();
    setUiLanguageSetting(QStringLiteral("en"));
}

void TestLabels::labelsArePlainText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("wrap");
    // The colour is red at alpha 128, written as #AARRGGBB, so 128 appears as hex 80.
    QTest::newRow("uiLabel") << 0 << "color:#80ff0000;background:transparent;" << true;
    QTest::newRow("monoLabel") << 1 << "color:#80ff0000;background:transparent;" << false;
    QTest::newRow("toolsDialogLabel") << 2 << "color:#80ff0000;" << true;
}

void TestLabels::labelsArePlainText()
{
    QFETCH(int, kind);
    QFETCH(QString, style);
    QFETCH(bool, wrap);
    // Tags and an ampersand that a QLabel left to detect the format itself would take for rich
    // text, hiding the tags.
    const QString heard = QStringLiteral("<b>Amazing</b> & <i>grace</i>");
    const QColor colour(255, 0, 0, 128);
    // The kind column picks the helper. monoLabel() is given no wrap argument, and its row expects
    // word wrap to be off.
    std::unique_ptr<QLabel> label(kind == 0   ? uiLabel(heard, 14, colour, true)
                                  : kind == 1 ? monoLabel(heard, 14, 1.5, colour)
                                              : toolsDialogLabel(heard, 14, colour, true));
    // The helpers return a label without a parent, so the caller owns it until a layout or parent
    // takes it over; here the unique_ptr deletes it.
    QVERIFY(!label->parent());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), heard);
    QCOMPARE(label->styleSheet(), style);
    QCOMPARE(label->wordWrap(), wrap);
    QCOMPARE(label->font().pixelSize(), 14);
    QCOMPARE(label->font().family(),
             kind == 1 ? QStringLiteral("Geist Mono") : QStringLiteral("Geist"));
}

// The same half-transparent white is given to a label and to a filled button. The label must keep
// the alpha in its text, while the button must drop it and paint a solid fill.
void TestLabels::translucentTextAndOpaqueFill()
{
    const QColor half(255, 255, 255, 128);
    QWidget host;
    host.setStyleSheet(QStringLiteral("background:black;"));
    auto *layout = new QVBoxLayout(&host);
    QLabel *label = uiLabel(QStringLiteral("HHHH"), 40, half, false);
    QPushButton *button = filledButton(QStringLiteral("Go"), half);
    layout->addWidget(label);
    layout->addWidget(button);
    host.resize(300, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(button->styleSheet().contains(QStringLiteral("background:#ffffff;")));

    // The style sheet reaches the palette only when the widget is polished, so this has to precede
    // reading the colour.
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText).alpha(), 128);
    const QImage labelImage = label->grab().toImage();
    // The brightest pixel is one that a stroke covers fully; at 40 px the strokes of "H" are wide
    // enough to have some. Alpha 128 over black gives about 128, inside 100 to 160, while opaque
    // white would give 255.
    int brightest = 0;
    for (int y = 0; y < labelImage.height(); ++y)
        for (int x = 0; x < labelImage.width(); ++x)
            brightest = std::max(brightest, qGray(labelImage.pixel(x, y)));
    // White at half alpha over black.
    QVERIFY2(brightest > 100 && brightest < 160, qPrintable(QString::number(brightest)));

    const QImage buttonImage = button->grab().toImage();
    // Four pixels in from the left edge at half height, where the fill shows and the centred
    // caption does not reach.
    const QRgb middle = buttonImage.pixel(4, buttonImage.height() / 2);
    QVERIFY2(qGray(middle) > 240, qPrintable(QString::number(qGray(middle))));
}

void TestLabels::monoFontSpacing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("en") << "en" << false;
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("fa") << "fa" << true;
    QTest::newRow("ur") << "ur" << true;
}

// For Arabic, Persian and Urdu monoFont() gives the sans-serif family and ignores the spacing,
// since letter spacing would pull joined letters apart. Other languages keep Geist Mono and the
// spacing asked for.
void TestLabels::monoFontSpacing()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    setUiLanguageSetting(language);
    const QFont plain = monoFont(12);
    const QFont spaced = monoFont(12, 1.5);
    // Made while the row's language is set, so that the label's font follows the same rule as the
    // two plain fonts.
    std::unique_ptr<QLabel> label(monoLabel(QStringLiteral("LIVE"), 12, 1.5, Qt::white));
    // Put back before the first comparison: a failing QCOMPARE leaves the function at once, and
    // the row's language would then stay set for the tests that follow.
    setUiLanguageSetting(QStringLiteral("en"));

    for (const QFont &font : {plain, spaced, label->font()}) {
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.family(),
                 rightToLeft ? QStringLiteral("Geist") : QStringLiteral("Geist Mono"));
        QCOMPARE(font.styleHint(), rightToLeft ? QFont::SansSerif : QFont::Monospace);
    }
    // Without a spacing argument the font must be left at Qt's defaults, not set to an absolute
    // spacing of zero.
    QCOMPARE(plain.letterSpacingType(), QFont().letterSpacingType());
    QCOMPARE(plain.letterSpacing(), QFont().letterSpacing());
    if (rightToLeft) {
        QCOMPARE(spaced.letterSpacing(), QFont().letterSpacing());
        QCOMPARE(label->font().letterSpacing(), QFont().letterSpacing());
    } else {
        QCOMPARE(spaced.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(spaced.letterSpacing(), 1.5);
        QCOMPARE(label->font().letterSpacing(), 1.5);
    }
}

namespace {

// The ink of `text` drawn black on white with `font`, and the bounds of its dark pixels.
struct Ink
{
    QImage image;
    QRect bounds;
};

// Draws with the baseline at (40, 80), which leaves room to the left and above for marks that
// stray. As the origin is fixed, two results can be compared pixel by pixel. If nothing is drawn,
// the bounds stay empty.
Ink inkOf(const QString &text, const QFont &font)
{
    Ink ink{QImage(160, 120, QImage::Format_RGB32), {}};
    ink.image.fill(Qt::white);
    QPainter painter(&ink.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(40, 80), text);
    // Drawing is finished before the pixels are read back.
    painter.end();
    for (int y = 0; y < ink.image.height(); ++y) {
        for (int x = 0; x < ink.image.width(); ++x) {
            // Pixels lighter than 160 are the faint edges of anti-aliasing and do not count as
            // ink. The first dark pixel replaces the null rectangle, and later ones widen it.
            if (qGray(ink.image.pixel(x, y)) < 160)
                ink.bounds |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

void TestLabels::toneMarksSitOnTheirLetter_data()
{
    // Yoruba's tone marks over a letter with a dot below, as upper-cased captions and
    // lower-case texts show them: no precomposed letter exists, so the font places the
    // combining mark itself.
    QTest::addColumn<QFont>("font");
    // Each "marked" text is its "bare" one plus one combining mark, so both drawings have the same
    // base letter and differ only by the mark.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("bare");
    const QString capitalGrave = QStringLiteral("\u1EB8\u0300");
    const QString capital = QStringLiteral("\u1EB8");
    // The weight is set on a copy of the font; the row with the regular weight calls monoFont()
    // afresh.
    QFont semiBold = monoFont(10, 1.0);
    semiBold.setWeight(QFont::DemiBold);
    QFont bold = uiFont(13);
    bold.setWeight(QFont::Bold);
    QTest::newRow("caption, Geist Mono 10 spaced") << monoFont(10, 1.0) << capitalGrave << capital;
    QTest::newRow("caption, Geist Mono 10 semi-bold") << semiBold << capitalGrave << capital;
    QTest::newRow("caption, Geist Mono 28") << monoFont(28) << capitalGrave << capital;
    QTest::newRow("heading, Geist 13 bold") << bold << capitalGrave << capital;
    QTest::newRow("heading, Geist 28") << uiFont(28) << capitalGrave << capital;
    QTest::newRow("text, Geist 14 grave") << uiFont(14) << QStringLiteral("\u1EB9\u0300")
                                         << QStringLiteral("\u1EB9");
    QTest::newRow("text, Geist 14 acute") << uiFont(14) << QStringLiteral("\u1ECD\u0301")
                                         << QStringLiteral("\u1ECD");
    QTest::newRow("caption, Geist Mono 10 acute") << monoFont(10, 1.0)
                                                 << QStringLiteral("\u1ECC\u0301")
                                                 << QStringLiteral("\u1ECC");
}

void TestLabels::toneMarksSitOnTheirLetter()
{
    QFETCH(QFont, font);
    QFETCH(QString, marked);
    QFETCH(QString, bare);
    // Done before the drawing, so that both texts are drawn with the fallbacks chosen for Yoruba.
    addInterfaceFontFallbacks(QStringLiteral("yo"));
    const Ink letter = inkOf(bare, font);
    const Ink withMark = inkOf(marked, font);
    // With no ink the loop below would have no rows to look at, and the failure would wrongly
    // blame the mark.
    QVERIFY(!letter.bounds.isEmpty());

    // Ink above the bare letter, over its own columns (a mark placed beside the letter, or
    // left at the height of a lower-case one inside a capital, does not count).
    int above = 0;
    // Stops one row short of the letter's top, so a mark drawn inside the capital adds nothing to
    // the count.
    for (int y = 0; y < letter.bounds.top(); ++y) {
        for (int x = letter.bounds.left(); x <= letter.bounds.right(); ++x) {
            if (qGray(withMark.image.pixel(x, y)) < 160)
                ++above;
        }
    }
    QVERIFY2(above > 0, qPrintable(QStringLiteral("no mark above %1 in %2 %3px")
                                           .arg(bare, font.family())
                                           .arg(font.pixelSize())));
    // One pixel is allowed on either side for anti-aliasing. With the letter starting at column
    // 41, a mark starting at 40 passes and one starting at 39 fails. This also catches a mark that
    // is partly above the letter and partly beside it.
    QVERIFY2(letter.bounds.left() - withMark.bounds.left() <= 1
                     && withMark.bounds.right() - letter.bounds.right() <= 1,
             "the mark sticks out beside its letter");
}

void TestLabels::hookedLettersAreNotTheirPlainOnes_data()
{
    // Hausa's hooked letters are not in the program's fonts, so a fallback draws them; one
    // that draws Ƙ as K turns "Ƙara" into "Kara".
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("hooked");
    QTest::addColumn<QString>("plain");
    // Four fonts times four letters give sixteen rows, each pairing a hooked letter with the plain
    // one it could be mistaken for.
    for (const auto &[name, font] :
         {std::pair{"Geist Mono 10 spaced", monoFont(10, 1.0)}, std::pair{"Geist 11", uiFont(11)},
          std::pair{"Geist 14", uiFont(14)},
          std::pair{"Geist 28", uiFont(28)}}) {
        QTest::addRow("Ƙ, %s", name) << font << QStringLiteral("\u0198") << QStringLiteral("K");
        QTest::addRow("ƙ, %s", name) << font << QStringLiteral("\u0199") << QStringLiteral("k");
        QTest::addRow("ɓ, %s", name) << font << QStringLiteral("\u0253") << QStringLiteral("b");
        QTest::addRow("ɗ, %s", name) << font << QStringLiteral("\u0257") << QStringLiteral("d");
    }
}

// Finds the font that really draws the hooked letter, draws that glyph and the plain letter's
// glyph from the same font, and counts the pixels that differ. With a single font for both, a
// difference comes from the glyph shapes and not from a change of typeface.
void TestLabels::hookedLettersAreNotTheirPlainOnes()
{
    QFETCH(QFont, font);
    QFETCH(QString, hooked);
    QFETCH(QString, plain);
    addInterfaceFontFallbacks(QStringLiteral("ha"));

    // The font that draws the hooked letter, and the plain letter's glyph in that same font:
    // the two must not draw alike.
    QTextLayout layout(hooked, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A single letter must come from a single font; with more runs, looking at the first alone
    // would miss part of it.
    QCOMPARE(runs.size(), 1);
    const QRawFont drawing = runs.first().rawFont();
    // Looks in this raw font only, without fallback. Glyph index 0 stands for a missing character,
    // and a comparison with that placeholder would say nothing about the plain letter.
    const QList<quint32> plainGlyph = drawing.glyphIndexesForString(plain);
    QCOMPARE(plainGlyph.size(), 1);
    QVERIFY(plainGlyph.first() != 0);
    // Draws by glyph index, so no shaping or font choice comes in between, and always at the same
    // point, so the two images line up.
    const auto inkOfGlyph = [&](quint32 glyph) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QGlyphRun run;
        run.setRawFont(drawing);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(40, 80)});
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(), run);
        return image;
    };
    const QImage hookedInk = inkOfGlyph(runs.first().glyphIndexes().first());
    const QImage plainInk = inkOfGlyph(plainGlyph.first());
    int changed = 0, ink = 0;
    for (int y = 0; y < plainInk.height(); ++y) {
        for (int x = 0; x < plainInk.width(); ++x) {
            // Each comparison adds 0 or 1. A pixel counts as changed only when the greys differ by
            // more than 96, which leaves out slight differences in edge smoothing.
            ink += qGray(plainInk.pixel(x, y)) < 160;
            changed += qAbs(qGray(hookedInk.pixel(x, y)) - qGray(plainInk.pixel(x, y))) > 96;
        }
    }
    // The hook is a few pixels at caption size: at least one in twenty of the letter's.
    QVERIFY2(changed >= 2 && changed * 20 >= ink,
             qPrintable(QStringLiteral("%1 is drawn as %2 by %3 (%4 of %5 pixels differ)")
                                .arg(hooked, plain, drawing.familyName())
                                .arg(changed)
                                .arg(ink)));
}

void TestLabels::hairlinesFollowTheirCell()
{
    QWidget host;
    auto *row = new QHBoxLayout(&host);
    // Without margins the cell sizes follow directly from the host's 200 by 80.
    row->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    QFrame *across = hairline(true);
    QFrame *down = hairline(false);
    column->addWidget(across);
    // The stretch takes the spare height, so the horizontal line must stay one pixel high at the
    // top of its column.
    column->addStretch();
    row->addLayout(column, 1);
    row->addWidget(down);
    host.resize(200, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(across->frameShape(), QFrame::NoFrame);
    QCOMPARE(across->height(), 1);
    // The column gets all the width except the layout's spacing and the one-pixel vertical line; a
    // spacing of 6, for example, leaves 193.
    QCOMPARE(across->width(), 200 - row->spacing() - 1);
    QCOMPARE(down->width(), 1);
    QCOMPARE(down->height(), 80);
    QCOMPARE(down->styleSheet(), QStringLiteral("background:#2a2a2a;"));
}

void TestLabels::buttons()
{
    // The buttons come without a parent, as the loop below checks, so these pointers own them.
    std::unique_ptr<QPushButton> outline(outlineButton(QStringLiteral("Cancel")));
    std::unique_ptr<QPushButton> filled(filledButton(QStringLiteral("Save"), QColor(34, 197, 94)));
    std::unique_ptr<QPushButton> primary(primaryButton(QStringLiteral("Done")));
    for (QPushButton *button : {outline.get(), filled.get(), primary.get()}) {
        QVERIFY(!button->parent());
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    QVERIFY(outline->styleSheet().contains(QStringLiteral("border:1px solid #2a2a2a;")));
    // The colour 34, 197, 94 is 22, c5, 5e in hex.
    QVERIFY(filled->styleSheet().startsWith(QStringLiteral("QPushButton{background:#22c55e;")));
    // The sheet selects QPushButton#Primary, so it applies only while the button keeps this object
    // name.
    QCOMPARE(primary->objectName(), QStringLiteral("Primary"));
    QVERIFY(primary->styleSheet().startsWith(
            QStringLiteral("QPushButton#Primary{background:#c8102e;")));

    // Disabled: the filled button turns to 10 % white whatever its colour.
    QWidget host;
    host.setStyleSheet(QStringLiteral("background:black;"));
    auto *layout = new QVBoxLayout(&host);
    QPushButton *red = filledButton(QStringLiteral("Delete"), QColor(239, 68, 68));
    red->setEnabled(false);
    layout->addWidget(red);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = host.grab().toImage();
    // The image is that of the host, so the point starts from the button's place in the host. Four
    // pixels in, it lies on the fill and clear of the caption.
    const QPoint edge = red->geometry().topLeft() + QPoint(4, red->height() / 2);
    const QColor inside = image.pixelColor(edge);
    // A tenth of white over black is about 25, inside the limits. Equal red and green rule out the
    // button's own colour, whose parts are 239 and 68.
    QVERIFY2(inside.red() == inside.green() && inside.red() > 10 && inside.red() < 40,
             qPrintable(inside.name(QColor::HexArgb)));
}

// A look refreshed with the sheet it has already costs no restyle of the widget.
void TestLabels::styleSheetSetOnlyWhenItChanges()
{
    // Counts the style changes the label receives. Returning false passes each event on, so the
    // label still restyles itself.
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::StyleChange;
            return false;
        }
    } changes;
    QWidget parent;
    auto *label = new QLabel(QStringLiteral("IDLE"), &parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Installed only after the window is shown, so style changes sent while the label was being
    // set up are not counted.
    label->installEventFilter(&changes);
    const QString grey = QStringLiteral("color:#80ffffff;background:transparent;");
    setStyleSheetWhenChanged(label, grey);
    const int once = changes.count;
    // Qt may send more than one event for one sheet, so the number is noted and not fixed. It must
    // be above zero, or the equality below would hold even with a filter that saw nothing.
    QVERIFY(once > 0);
    setStyleSheetWhenChanged(label, grey);
    setStyleSheetWhenChanged(label, grey);
    QCOMPARE(changes.count, once);
    setStyleSheetWhenChanged(label, QStringLiteral("color:#ff22c55e;background:transparent;"));
    QVERIFY(changes.count > once);
    QCOMPARE(label->styleSheet(), QStringLiteral("color:#ff22c55e;background:transparent;"));
}

void TestLabels::shortcutsReadInTheirOwnOrder_data()
{
    QTest::addColumn<QString>("keys");
    // Each row ends in punctuation, which has no direction of its own and so follows the direction
    // of the paragraph.
    QTest::newRow("comma") << "Ctrl+,";
    QTest::newRow("question mark") << "Ctrl+?";
    QTest::newRow("three keys") << "Ctrl+Shift+,";
}

// In a right-to-left label "Ctrl+," is shown as ",+Ctrl" unless marked: its first key
// must stay left of its last character.
void TestLabels::shortcutsReadInTheirOwnOrder()
{
    QFETCH(QString, keys);
    // Lays the text out in a right-to-left paragraph and returns the x position of the cursor
    // before the character at the index. The line is 1000 wide, so these short texts never wrap.
    const auto xOf = [](const QString &text, qsizetype index) {
        QTextLayout layout(text, QFont());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000);
        layout.endLayout();
        return line.cursorToX(int(index));
    };
    // Unmarked, the punctuation moves to the far end: the fault the helper is for.
    QVERIFY(xOf(keys, 0) > xOf(keys, keys.size() - 1));
    const QString shown = shortcutLabel(keys);
    // U+200E is the invisible left-to-right mark. With the marks taken out, the label must be
    // exactly the original keys.
    QCOMPARE(QString(shown).remove(QChar(0x200E)), keys);
    // The indexes skip one mark at each end: "Ctrl+," has 6 characters and its label 8, so the
    // first key is at 1 and the last character at 6.
    QVERIFY(xOf(shown, 1) < xOf(shown, shown.size() - 2));
    QCOMPARE(shortcutLabel(QString()), QString());
}

// An Arabic menu opens with its entries' shortcuts marked to read "Ctrl+,"; a menu left to
// right keeps Qt's own text, and the entry's name comes back without the shortcut.
void TestLabels::rightToLeftMenusMarkTheirShortcuts()
{
    MenuShortcutOrder order;
    // Installed on the application, the filter sees the events of both menus, so the left-to-right
    // one shows that it leaves such menus alone.
    qApp->installEventFilter(&order);
    QMenu arabic;
    arabic.setLayoutDirection(Qt::RightToLeft);
    QAction *preferences = arabic.addAction(QStringLiteral("التفضيلات…"));
    preferences->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    QAction *plain = arabic.addAction(QStringLiteral("خروج"));
    QMenu english;
    QAction *quit = english.addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // popup() returns at once, where exec() would block the test until the menu closed.
    arabic.popup(QPoint(10, 10));
    english.popup(QPoint(300, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&arabic));
    qApp->removeEventFilter(&order);
    // QMenu shows what follows a tab in an action's text in the shortcut column, so the marked
    // text takes the place of the one Qt would write there.
    QCOMPARE(preferences->text(), QStringLiteral("التفضيلات…\t") + shortcutLabel(QStringLiteral("Ctrl+,")));
    QCOMPARE(withoutShortcutText(preferences->text()), QStringLiteral("التفضيلات…"));
    // An entry without a shortcut gets neither a tab nor any marks.
    QCOMPARE(plain->text(), QStringLiteral("خروج"));
    QCOMPARE(quit->text(), QStringLiteral("Quit"));
}

// The tests use widgets and qApp, so they need the full application object that this macro
// creates.
QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
