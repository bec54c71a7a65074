/*
 * Shows the chapters that a chosen reading plan sets for one day and turns a chapter into a
 * scripture cue on request. readingPlanPassages() works out the chapters from the plan index and
 * the day by arithmetic alone. The dialog rebuilds its rows from that list when the picker
 * changes, and a row's button reads the verses from the dialog's BibleService and appends the cue
 * to the engine's running order. The dialog keeps no members of its own: its state lives in the
 * widgets and in the lambdas' captures.
 */
#include "detection/ui/readingplansdialog.h"
#include "detection/ui/toolsdialogframe.h"

#include "bible/bibleservice.h"
#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "model/cue.h"
#include "ui/clearlayout.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QLabel *iconLabel(int size)
{
    auto *icon = new QLabel;
    icon->setPixmap(iconPixmap(QStringLiteral("book.closed"), kAccent, size));
    return icon;
}

} // namespace

// The day counts from 1 and must not be lower, because n indexes the book table. The case numbers
// must match the order of the picker's items in ReadingPlansDialog; another index, such as -1 for
// no selection, gives an empty list.
QList<ReadingPlanPassage> readingPlanPassages(int plan, int day)
{
    const int n = day - 1;
    switch (plan) {
    case 0: {
        static const char *const books[] = {"Genesis", "Exodus",  "Leviticus", "Numbers",
                                            "Deuteronomy", "Joshua", "Judges", "Ruth",
                                            "1 Samuel", "2 Samuel"};
        // The book changes daily and the chapter goes up after each round of ten books. Day 12
        // gives n = 11, so books[1] and 11 / 10 + 1: Exodus 2.
        return {{QString::fromLatin1(books[n % 10]), n / 10 + 1}};
    }
    case 1:
        // The two books wrap separately. Day 51 gives n = 50: Genesis is back at 1, while Matthew
        // is at 50 % 28 + 1 = 23.
        return {{QStringLiteral("Genesis"), n % 50 + 1}, {QStringLiteral("Matthew"), n % 28 + 1}};
    case 2:
        // Wraps in the same way: on day 32, n = 31 gives Psalms 32 and Proverbs 1.
        return {{QStringLiteral("Psalms"), n % 150 + 1}, {QStringLiteral("Proverbs"), n % 31 + 1}};
    default:
        return {};
    }
}

ReadingPlansDialog::ReadingPlansDialog(RevozoruvEngine *engine, QWidget *parent, QDate today)
    : QDialog(parent)
{
    QVBoxLayout *root = toolsDialogRoot(this, tr("Reading Plans"));
    setFixedSize(640, 480);
    setModal(true);

    // Its own library with the default translation; it goes with the dialog.
    const auto bible = std::make_shared<BibleService>();
    const int day = today.dayOfYear();

    QHBoxLayout *header = toolsDialogHeader(QStringLiteral("book.closed"), 15,
                                            tr("READING PLANS"), 13, QStringLiteral("tools"));
    header->setContentsMargins(12, 12, 12, 8);
    header->addStretch();
    auto *picker = new QComboBox;
    picker->setObjectName(QStringLiteral("readingPlanPicker"));
    picker->setFixedWidth(220);
    picker->addItems({tr("Bible in a Year"), tr("Tandem"), tr("Psalms & Proverbs (30-day)")});
    header->addWidget(picker);
    auto *close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(close);
    root->addLayout(header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 12);
    body->setSpacing(8);
    QLabel *dayLine = monoLabel(tr("TODAY · DAY %1").arg(day), 10, 1.5, white(140));
    dayLine->setObjectName(QStringLiteral("readingPlanDay"));
    body->addWidget(dayLine);
    auto *readings = new QVBoxLayout;
    readings->setSpacing(8);
    body->addLayout(readings);
    body->addStretch();
    root->addLayout(body, 1);

    // Missing verses are read as nothing, never as the operator's placeholder text.
    const auto addReadingCue = [engine, bible](const ReadingPlanPassage &passage,
                                               const QString &name, QPushButton *button) {
        QStringList verses;
        // Verses are numbered from 1. With a count of 0 the loop does not run and the cue is still
        // added, with its title but no verses.
        const int count = bible->verseCount(passage.book, passage.chapter);
        for (int verse = 1; verse <= count; ++verse) {
            const QString text = bible->verseTextIn(bible->currentTranslation, passage.book,
                                                    passage.chapter, verse);
            if (!text.isEmpty())
                verses.append(text);
        }
        Cue cue;
        cue.title = name;
        cue.kind = CueKind::scripture;
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = name;
        slide.translation = bible->translationName();
        slide.verses = verses;
        cue.slides = {slide};
        if (engine)
            engine->runningOrder().append(cue);
        // Blocks a second click on this row. The mark belongs to the button only, so changing the
        // plan builds fresh rows whose chapters can be added again.
        button->setText(tr("Added ✓"));
        button->setEnabled(false);
    };

    const auto rebuildReadings = [this, readings, picker, day, addReadingCue] {
        clearLayout(readings);
        for (const ReadingPlanPassage &passage : readingPlanPassages(picker->currentIndex(), day)) {
            const QString name = tr("%1 %2").arg(passage.book).arg(passage.chapter);
            auto *row = new QHBoxLayout;
            row->addWidget(iconLabel(12));
            QLabel *label = toolsDialogLabel(name, 13, white(230), false);
            label->setTextFormat(Qt::PlainText);
            label->setObjectName(QStringLiteral("readingName"));
            row->addWidget(label);
            row->addStretch();
            auto *add = new QPushButton(tr("Add cue"));
            add->setObjectName(QStringLiteral("readingAddCue"));
            add->setCursor(Qt::PointingHandCursor);
            // The passage and name are copied into the lambda because the loop variables are gone
            // by the time of a click.
            connect(add, &QPushButton::clicked, this,
                    [addReadingCue, passage, name, add] { addReadingCue(passage, name, add); });
            row->addWidget(add);
            readings->addLayout(row);
        }
    };
    // Connected after the items were added, so the picker's first selection does not trigger it;
    // the direct call below builds the first rows.
    connect(picker, &QComboBox::currentIndexChanged, this, rebuildReadings);
    rebuildReadings();
}

} // namespace qiv
