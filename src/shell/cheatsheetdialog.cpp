/*
 * Builds a dark, read-only sheet of key names and their effects, entirely in the constructor. The
 * header comes first, then one captioned card per group of bindings, made by section() from a list
 * of Binding values and added to the dialog's column. The keys are plain text: nothing here
 * registers a shortcut or looks one up, so a binding changed elsewhere must be changed here too.
 * Widgets start without a parent and get their owner when their layout is attached.
 */
#include "shell/cheatsheetdialog.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// One row of a card; both texts arrive translated and ready to show.
struct Binding
{
    QString key;
    QString description;
};

// Returns a block without a parent, so the caller has to add it to a layout to give it an owner.
// Rows keep the order of the list; an empty list would still give a caption above a bare card.
QWidget *section(const QString &title, const QList<Binding> &bindings)
{
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLabel *caption = plainLabel(upperCaseLabel(title), monoFont(11, 2),
                                 QStringLiteral("color:%1;").arg(QColor(200, 16, 46).name()));
    caption->setObjectName(QStringLiteral("cheatSheetCaption"));
    layout->addWidget(caption);

    auto *card = new QWidget;
    // With no selector the rule reaches the card's children too, so the key labels below set a
    // background of their own.
    card->setStyleSheet(
            QStringLiteral("background:%1;border-radius:8px;").arg(QColor(26, 26, 26).name()));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(4);
    for (const Binding &binding : bindings) {
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        rowLayout->addWidget(plainLabel(binding.description, uiFont(13),
                                        QStringLiteral("color:rgba(255,255,255,0.85);")));
        // The stretch takes the spare width, which holds description and key at opposite edges of
        // the card.
        rowLayout->addStretch();
        rowLayout->addWidget(plainLabel(
                binding.key, monoFont(12),
                QStringLiteral("color:white;background:%1;border-radius:4px;padding:3px 8px;")
                        .arg(QColor(31, 31, 31).name())));
        cardLayout->addWidget(row);
    }
    layout->addWidget(card);
    return block;
}

} // namespace

CheatSheetDialog::CheatSheetDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Shortcuts"));
    // Also the floor for the resize at the end: a size hint of 400 by 700 opens at 460 by 700.
    setMinimumSize(460, 480);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QColor(15, 15, 15).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    auto *headings = new QVBoxLayout;
    headings->setSpacing(2);
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    // Asks for a sans-serif substitute where Geist is not installed.
    titleFont.setStyleHint(QFont::SansSerif);
    headings->addWidget(plainLabel(tr("Keyboard Shortcuts"), titleFont,
                                   QStringLiteral("color:white;")));
    headings->addWidget(plainLabel(tr("All bindings active when the operator panel is focused."),
                                   uiFont(12), QStringLiteral("color:rgba(255,255,255,0.55);")));
    header->addLayout(headings);
    header->addStretch();
    auto *close = new QToolButton;
    close->setText(QStringLiteral("✕"));
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral(
            "border:none;color:rgba(255,255,255,0.5);font-size:18px;background:transparent;"));
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);
    // The cross ends the dialog as accepted, while Escape goes through QDialog's own reject.
    connect(close, &QToolButton::clicked, this, &QDialog::accept);

    // The arrows are outside ASCII, hence fromUtf8. Names made of words use tr() instead and skip
    // shortcutLabel.
    const auto key = [](const char *text) { return shortcutLabel(QString::fromUtf8(text)); };
    layout->addWidget(section(tr("Navigation"),
                              {{key("→"), tr("Next slide")},
                               {key("←"), tr("Previous slide")},
                               {tr("Page Down"), tr("Next slide (a clicker's forward button)")},
                               {tr("Page Up"), tr("Previous slide (a clicker's back button)")}}));
    layout->addWidget(section(
            tr("Output"),
            {{tr("B  or  ."), tr("Toggle blank (a clicker's black-screen button)")},
             {key("Ctrl+Shift+,"), tr("Open Screen Setup")},
             {key("F2"), tr("Clear the words, or bring them back")},
             {key("F3"), tr("Clear the background media and live video, or bring them back")},
             {key("F4"), tr("Clear the lower third, or bring it back")},
             {key("F5"), tr("Clear every layer, or bring them all back")}}));
    layout->addWidget(section(
            tr("Detection"),
            {{key("Ctrl+Shift+F"), tr("FOLLOW — detection changes the screens")},
             {key("Ctrl+Shift+S"), tr("SUGGEST — detection only offers what it heard")},
             {key("Ctrl+Shift+H"), tr("Hold detection (still listening; the screens are yours)")}}));
    layout->addWidget(
            section(tr("Quick Screen"), {{key("Ctrl+Enter"), tr("Display the typed text")}}));
    layout->addWidget(section(tr("File"), {{key("F1"), tr("Open Help")},
                                           {key("Ctrl+?"), tr("Show this cheat sheet")}}));
    // Height beyond what the cards need collects here instead of spreading between them.
    layout->addStretch();
    // A first show would otherwise cap the height and squeeze the cards.
    resize(sizeHint().expandedTo(minimumSize()));
}

CheatSheetDialog::~CheatSheetDialog() = default;

} // namespace qiv
