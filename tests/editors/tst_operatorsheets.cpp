/*
 * Checks what two operator dialogs show, reading them only through their child widgets. For the
 * inspector it moves the sliders and compares the value labels; for the experimental sheet it
 * compares fixed texts and the state of the toggles. Sliders and labels are matched by position,
 * so the order in which findChildren returns them matters.
 */
#include "editors/backgroundinspectordialog.h"
#include "editors/experimentalfeaturesdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace qiv;

namespace {

QList<QSlider *> sliders(QDialog &dialog)
{
    return dialog.findChildren<QSlider *>(QStringLiteral("inspectorSlider"));
}

QList<QLabel *> values(QDialog &dialog)
{
    return dialog.findChildren<QLabel *>(QStringLiteral("inspectorValue"));
}

QStringList texts(const QList<QLabel *> &labels)
{
    QStringList found;
    for (QLabel *label : labels)
        found.append(label->text());
    return found;
}

} // namespace

class TstOperatorSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inspectorLabels_data();
    void inspectorLabels();
    void inspectorReset();
    void experimentalSheet();
};

void TstOperatorSheets::inspectorLabels_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("labels");
    // One position goes to all the sliders, and each maps it onto its own range: 1000 reads 2.00×,
    // +50%, 100% or 40pt depending on the slider.
    QTest::newRow("lowest") << 0
                            << QStringList({u"0.50×"_qs, u"-50%"_qs, u"-50%"_qs, u"0%"_qs,
                                            u"0pt"_qs, u"0%"_qs});
    QTest::newRow("highest") << 1000
                             << QStringList({u"2.00×"_qs, u"+50%"_qs, u"+50%"_qs, u"100%"_qs,
                                             u"40pt"_qs, u"100%"_qs});
}

void TstOperatorSheets::inspectorLabels()
{
    QFETCH(int, position);
    QFETCH(QStringList, labels);
    BackgroundInspectorDialog dialog(nullptr);
    // Checked before any slider moves, so the labels must be right from construction and not only
    // after a change.
    QCOMPARE(texts(values(dialog)),
             QStringList({u"1.00×"_qs, u"+0%"_qs, u"+0%"_qs, u"100%"_qs, u"0pt"_qs, u"0%"_qs}));
    for (QSlider *slider : sliders(dialog))
        slider->setValue(position);
    QCOMPARE(texts(values(dialog)), labels);
}

void TstOperatorSheets::inspectorReset()
{
    BackgroundInspectorDialog dialog(nullptr);
    const QList<QToolButton *> modes = dialog.findChildren<QToolButton *>(u"SegBtn"_qs);
    QCOMPARE(modes.size(), 5);
    QVERIFY(modes.at(1)->isChecked());
    // Moves the mode off its initial choice, index 1, so the last check can tell that reset leaves
    // the mode alone.
    modes.at(3)->click();
    for (QSlider *slider : sliders(dialog))
        slider->setValue(1000);
    dialog.findChild<QPushButton *>(u"inspectorReset"_qs)->click();
    QList<int> positions;
    for (QSlider *slider : sliders(dialog))
        positions.append(slider->value());
    // On a straight scale from 0.50× to 2.00×, position 333 of 1000 gives 0.9995, which shows as
    // 1.00×. The two 500s are the middle of -50% to +50%, hence +0%.
    QCOMPARE(positions, QList<int>({333, 500, 500, 1000, 0, 0}));
    QCOMPARE(texts(values(dialog)),
             QStringList({u"1.00×"_qs, u"+0%"_qs, u"+0%"_qs, u"100%"_qs, u"0pt"_qs, u"0%"_qs}));
    QVERIFY(modes.at(3)->isChecked());
}

void TstOperatorSheets::experimentalSheet()
{
    ExperimentalFeaturesDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), u"Experimental Features"_qs);
    const QStringList shown = texts(dialog.findChildren<QLabel *>());
    for (const QString &text :
         {u"NDI Receive (Beta)"_qs, u"Enable NDI Receive"_qs,
          u"NDI SDK not linked — toggle has no effect yet"_qs, u"Speaker Diarization (Beta)"_qs,
          u"Enable Speaker Diarization"_qs, u"No model installed — using silence-gap detection"_qs,
          u"No diarization model found. Using silence-gap detection (alternate speakers on "
          u"pauses > 1.5 s). Drop a diarization model into the app folder to enable full "
          u"diarization."_qs}) {
        // The list lookup matches a label's entire text, so a partial match doesn't pass; the
        // failing text is printed.
        QVERIFY2(shown.contains(text), qPrintable(text));
    }
    const QList<QCheckBox *> toggles = dialog.findChildren<QCheckBox *>();
    QCOMPARE(toggles.size(), 2);
    for (QCheckBox *toggle : toggles) {
        QVERIFY(!toggle->isChecked());
        // Disabled as well as unchecked, so a click cannot turn the feature on.
        QVERIFY(!toggle->isEnabled());
    }
    // Shown as plain text: "> 1.5 s" must not be read as markup.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());
}

QTEST_MAIN(TstOperatorSheets)
#include "tst_operatorsheets.moc"
