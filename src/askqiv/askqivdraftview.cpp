// Page 2 of the Ask QIV window: the draft with its thumbnails, warnings,
// the selected slide's notes and pictures, and the rows to change it.

#include "assistant/draftlayouts.h"
#include "askqiv/askqivdialog.h"
#include "askqiv/askqivpanelmodel.h"
#include "askqiv/askqivparts.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/slidethumbwidget.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qiv {

using namespace askqivui;

namespace {

void passClicksThrough(QWidget *root)
{
    for (QWidget *child : root->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString panelStyle(const QString &name, bool border)
{
    if (border)
        return QStringLiteral("QWidget#%1{background:%2;border:1px solid %3;border-radius:%4px;}")
                .arg(name, QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"))
                .arg(8);
    return QStringLiteral("QWidget#%1{background:%2;border-radius:%3px;}").arg(name, QStringLiteral("#1a1a1a")).arg(8);
}

QWidget *panel(const QString &name, bool border)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(panelStyle(name, border));
    return widget;
}

ClickFrame *pictureTile(bool selected, const QString &captionText, std::function<void()> onClick, QWidget *content,
                        QWidget *parent)
{
    auto *tile = new ClickFrame(parent);
    tile->setObjectName(QStringLiteral("AskQIVPictureTile"));
    tile->setProperty("askqivSelected", selected);
    tile->setToolTip(captionText);
    tile->setCursor(Qt::PointingHandCursor);
    tile->onClick = std::move(onClick);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *box = new QFrame(tile);
    box->setObjectName(QStringLiteral("AskQIVPictureBox"));
    box->setFixedSize(96, 54);
    const int b = selected ? 2 : 1;
    box->setStyleSheet(QStringLiteral("QFrame#AskQIVPictureBox{background:%1;border:%2px solid %3;border-radius:%4px;}")
                               .arg(QStringLiteral("#1f1f1f"))
                               .arg(b)
                               .arg(selected ? QStringLiteral("#c8102e") : QStringLiteral("#2a2a2a"))
                               .arg(4));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(b, b, b, b);
    boxLayout->addWidget(content, 0, Qt::AlignCenter);
    column->addWidget(box);
    const QString elided = QFontMetrics(uiFont(11)).elidedText(captionText, Qt::ElideRight, 96);
    QLabel *label = textLabel(elided, uiFont(11), white(55), false, tile);
    label->setFixedWidth(96);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    passClicksThrough(tile);
    return tile;
}

} // namespace

QWidget *AskQIVDialog::buildDraftPage()
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    draftContent = new QWidget;
    draftContent->setStyleSheet(QStringLiteral("background:transparent;"));
    draftLayout = new QVBoxLayout(draftContent);
    draftLayout->setContentsMargins(24, 24, 24, 24);
    draftLayout->setSpacing(16);

    changeRow = new QWidget(draftContent);
    changeRow->setObjectName(QStringLiteral("AskQIVChangeRow"));
    changeRow->setAttribute(Qt::WA_StyledBackground);
    changeRow->setStyleSheet(panelStyle(QStringLiteral("AskQIVChangeRow"), true));
    auto *changeLayout = new QHBoxLayout(changeRow);
    changeLayout->setContentsMargins(12, 8, 12, 8);
    changeLayout->setSpacing(8);
    changeLayout->addWidget(iconLabel(QStringLiteral("sparkles"), QColor(255, 255, 255, 153), 13));
    revisionField = new QLineEdit;
    revisionField->setObjectName(QStringLiteral("AskQIVRevision"));
    revisionField->setPlaceholderText(tr("Change it… (e.g. make it bolder, fewer words a slide)"));
    revisionField->setFont(uiFont(13));
    revisionField->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;border:none;color:white;padding:0;}"));
    QPalette palette = revisionField->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 89));
    revisionField->setPalette(palette);
    changeLayout->addWidget(revisionField, 1);
    changeButton = new QPushButton(tr("Change"));
    changeButton->setObjectName(QStringLiteral("AskQIVChange"));
    changeButton->setFont(uiFont(13));
    changeButton->setCursor(Qt::PointingHandCursor);
    changeButton->setAutoDefault(false);
    changeLayout->addWidget(changeButton);
    connect(revisionField, &QLineEdit::textChanged, this, [this](const QString &text) {
        model->changeText = text;
        changeButton->setEnabled(model->canChange());
    });
    auto *revisionReturn = new ReturnKeyFilter(revisionField);
    revisionReturn->onReturn = [this] { model->change(); };
    revisionField->installEventFilter(revisionReturn);
    connect(changeButton, &QPushButton::clicked, this, [this] { model->change(); });
    changeRow->hide();

    slideTools = new QWidget(draftContent);
    slideTools->setObjectName(QStringLiteral("AskQIVSlideTools"));
    slideTools->setAttribute(Qt::WA_StyledBackground);
    slideTools->setStyleSheet(panelStyle(QStringLiteral("AskQIVSlideTools"), true));
    auto *toolsColumn = new QVBoxLayout(slideTools);
    toolsColumn->setContentsMargins(16, 12, 16, 12);
    toolsColumn->setSpacing(8);
    toolsColumn->addWidget(caption(tr("This slide")));
    auto *toolsRow = new QHBoxLayout;
    toolsRow->setContentsMargins(0, 0, 0, 0);
    toolsRow->setSpacing(8);
    toolsRow->addWidget(textLabel(tr("Layout"), uiFont(13), white(85)));
    layoutBox = new QComboBox;
    layoutBox->setObjectName(QStringLiteral("AskQIVLayoutBox"));
    layoutBox->setFont(uiFont(13));
    layoutBox->setToolTip(tr("Shows the same words in another layout, without AI."));
    toolsRow->addWidget(layoutBox);
    redoField = new QLineEdit;
    redoField->setObjectName(QStringLiteral("AskQIVRedoField"));
    redoField->setPlaceholderText(tr("Redo it… (optional: say how)"));
    redoField->setFont(uiFont(12));
    toolsRow->addWidget(redoField, 1);
    redoButton = new QPushButton(tr("Redo this slide"));
    redoButton->setObjectName(QStringLiteral("AskQIVRedo"));
    redoButton->setFont(uiFont(13));
    redoButton->setIcon(icon(QStringLiteral("arrow.clockwise"), Qt::white, 13));
    redoButton->setCursor(Qt::PointingHandCursor);
    redoButton->setAutoDefault(false);
    redoButton->setToolTip(tr("Makes a fresh version of this slide only; the other slides stay as they are."));
    toolsRow->addWidget(redoButton);
    toolsColumn->addLayout(toolsRow);
    connect(layoutBox, &QComboBox::activated, this, [this](int index) {
        const QVariant data = layoutBox->itemData(index);
        if (data.isValid())
            model->setSlideLayout(data.toInt());
    });
    connect(redoField, &QLineEdit::textChanged, this, [this](const QString &text) { model->redoText = text; });
    auto *redoReturn = new ReturnKeyFilter(redoField);
    redoReturn->onReturn = [this] { model->redoSlide(); };
    redoField->installEventFilter(redoReturn);
    connect(redoButton, &QPushButton::clicked, this, [this] { model->redoSlide(); });
    slideTools->hide();

    scroll->setWidget(draftContent);
    return scroll;
}

void AskQIVDialog::rebuildDraft()
{
    draftLayout->removeWidget(changeRow);
    draftLayout->removeWidget(slideTools);
    slideTools->hide();
    clearLayout(draftLayout);

    const askqiv::Draft &draft = *model->draft;
    const QList<QList<Slide>> pieces = model->previewPieces();
    QList<Slide> slides;
    for (const QList<Slide> &piece : pieces)
        slides.append(piece);
    const std::optional<Theme> theme = model->previewTheme();

    // Title row.
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    const QString title = draft.title && !draft.title->isEmpty() ? *draft.title : tr("Your draft");
    QLabel *titleLabel = textLabel(QFontMetrics(semibold(18)).elidedText(title, Qt::ElideRight, 420), semibold(18),
                                   QStringLiteral("white"));
    titleLabel->setObjectName(QStringLiteral("AskQIVDraftTitle"));
    titleRow->addWidget(titleLabel, 0, Qt::AlignBaseline);
    QLabel *count = textLabel(tr("%n slide(s)", nullptr, int(slides.size())), monoFont(11), white(55));
    count->setObjectName(QStringLiteral("AskQIVSlideCount"));
    titleRow->addWidget(count, 0, Qt::AlignBaseline);
    titleRow->addStretch(1);
    QLabel *lookLabel;
    if (model->wantsNewTheme() && draft.theme) {
        titleRow->addWidget(iconLabel(QStringLiteral("paintbrush"), QColor(255, 255, 255, 204), 11));
        lookLabel = textLabel(tr("New look: %1").arg(draft.theme->name), uiFont(12), white(80));
    } else {
        titleRow->addWidget(iconLabel(QStringLiteral("paintbrush"), QColor(255, 255, 255, 153), 11));
        lookLabel = textLabel(tr("Current theme"), uiFont(12), white(60));
    }
    lookLabel->setObjectName(QStringLiteral("AskQIVLookLabel"));
    titleRow->addWidget(lookLabel);
    draftLayout->addLayout(titleRow);

    if (model->revising) {
        auto *working = new QHBoxLayout;
        working->setSpacing(8);
        working->addWidget(new Spinner(14, draftContent));
        working->addWidget(textLabel(tr("QIV is changing the draft…"), uiFont(12), white(80)));
        working->addStretch(1);
        draftLayout->addLayout(working);
    }

    const QStringList notices = model->noticeTexts();
    if (!notices.isEmpty()) {
        auto *warnings = new QWidget;
        warnings->setObjectName(QStringLiteral("AskQIVWarnings"));
        warnings->setAttribute(Qt::WA_StyledBackground);
        warnings->setStyleSheet(
                QStringLiteral("QWidget#AskQIVWarnings{background:%1;border:1px solid %2;border-radius:%3px;}")
                        .arg(argbText(QColor::fromRgbF(245 / 255.0, 158 / 255.0, 11 / 255.0, 0.1)),
                             argbText(QColor::fromRgbF(245 / 255.0, 158 / 255.0, 11 / 255.0, 0.35)))
                        .arg(8));
        auto *column = new QVBoxLayout(warnings);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(6);
        for (const QString &text : notices) {
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            row->addWidget(iconLabel(QStringLiteral("exclamationmark.triangle.fill"), QColor(0xf5, 0x9e, 0x0b), 11),
                           0, Qt::AlignTop);
            QLabel *label = textLabel(text, uiFont(12), white(90), true);
            label->setObjectName(QStringLiteral("AskQIVWarning"));
            row->addWidget(label, 1);
            column->addLayout(row);
        }
        draftLayout->addWidget(warnings);
    }

    if (!slides.isEmpty()) {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        for (int i = 0; i < slides.size(); ++i) {
            const int extra = i < pieces.size() && pieces.at(i).size() >= 2 ? int(pieces.at(i).size()) - 1 : 0;
            grid->addWidget(thumbnail(slides.at(i), theme, i, extra), i / 4, i % 4);
        }
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, 1);
        draftLayout->addLayout(grid);
    } else {
        draftLayout->addWidget(textLabel(
                tr("This draft is a look only, with no slides. Keep the theme, or change the request."), uiFont(13),
                white(70), true));
    }

    const std::optional<QString> backgroundKey = model->themePictureKey();
    if (const std::optional<askqiv::Draft::Slide> selected = model->selectedSlide()) {
        QWidget *detail = panel(QStringLiteral("AskQIVDetail"), true);
        auto *column = new QVBoxLayout(detail);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        column->addWidget(caption(tr("Slide %1 · speaker notes").arg(model->selectedIndex + 1)));
        const bool hasNotes = selected->notes && !selected->notes->isEmpty();
        QLabel *notes = textLabel(hasNotes ? *selected->notes : tr("No speaker notes on this slide."), uiFont(13),
                                  hasNotes ? white(90) : white(50), true);
        notes->setObjectName(QStringLiteral("AskQIVNotes"));
        notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(notes);
        if (model->selectedIndex < pieces.size()) {
            const QList<Slide> &piece = pieces.at(model->selectedIndex);
            const QString joined = AskQIVPanelModel::piecesLabel(piece);
            if (!joined.isEmpty()) {
                column->addWidget(caption(tr("Shown over %n slide(s)", nullptr, int(piece.size()))));
                QLabel *references = textLabel(joined, uiFont(13), white(90), true);
                references->setObjectName(QStringLiteral("AskQIVPieces"));
                references->setTextInteractionFlags(Qt::TextSelectableByMouse);
                column->addWidget(references);
            }
        }
        if (selected->imageQuery)
            column->addWidget(picturePicker(tr("Picture"), *selected->imageQuery));
        if (backgroundKey)
            column->addWidget(picturePicker(tr("Theme background"), *backgroundKey));
        draftLayout->addWidget(detail);

        const QList<askqiv::Layout> choices = model->layoutChoices();
        {
            const QSignalBlocker blocker(layoutBox);
            layoutBox->clear();
            for (askqiv::Layout layout : choices) {
                layoutBox->addItem(askqiv::layoutDisplayName(layout), int(layout));
                if (layout == selected->layout)
                    layoutBox->setCurrentIndex(layoutBox->count() - 1);
            }
        }
        layoutBox->setVisible(!choices.isEmpty());
        layoutBox->setEnabled(!model->busy);
        if (redoField->text() != model->redoText) {
            const QSignalBlocker blocker(redoField);
            redoField->setText(model->redoText);
        }
        redoButton->setEnabled(model->canRedoSlide());
        redoButton->setText(model->redoing ? tr("Redoing…") : tr("Redo this slide"));
        draftLayout->addWidget(slideTools);
        slideTools->show();
    } else if (backgroundKey) {
        QWidget *detail = panel(QStringLiteral("AskQIVDetail"), false);
        auto *column = new QVBoxLayout(detail);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(picturePicker(tr("Theme background"), *backgroundKey));
        draftLayout->addWidget(detail);
    }

    if (!model->error.isEmpty())
        draftLayout->addWidget(errorBanner(model->error));
    draftLayout->addWidget(changeRow);
    changeRow->show();
    draftLayout->addStretch(1);
}

QWidget *AskQIVDialog::thumbnail(const Slide &slide, const std::optional<Theme> &theme, int index, int extra)
{
    const bool selected = model->hasSelection && model->selectedIndex == index;
    const askqiv::Draft::Slide *draftSlide
            = model->draft && index < model->draft->slides.size() ? &model->draft->slides.at(index) : nullptr;

    // Built inside its final parent, so every piece is styled once.
    auto *frame = new ClickFrame(draftContent);
    frame->setObjectName(QStringLiteral("AskQIVThumb"));
    frame->setProperty("askqivSelected", selected);
    frame->setStyleSheet(QStringLiteral("QFrame#AskQIVThumb{background:transparent;border:none;}"));
    frame->setCursor(Qt::PointingHandCursor);
    frame->onClick = [this, index] {
        model->selectedIndex = index;
        model->hasSelection = true;
        Q_EMIT model->changed();
    };
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *picture = new QFrame(frame);
    picture->setObjectName(QStringLiteral("AskQIVThumbFrame"));
    const int b = selected ? 2 : 1;
    picture->setStyleSheet(QStringLiteral("QFrame#AskQIVThumbFrame{border:%1px solid %2;border-radius:%3px;"
                                          "background:black;}")
                                   .arg(b)
                                   .arg(selected ? QStringLiteral("#c8102e") : QStringLiteral("#2a2a2a"))
                                   .arg(4));
    auto *pictureLayout = new QVBoxLayout(picture);
    pictureLayout->setContentsMargins(b, b, b, b);
    auto *thumb = new SlideThumbWidget(slide, theme ? *theme : ThemeModel::builtinThemes().first(),
                                       picture);
    thumb->setCornerRadius(4);
    pictureLayout->addWidget(thumb);
    column->addWidget(picture);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    column->addLayout(row);
    const QFont mono = monoFont(11);
    QFont number = mono;
    number.setWeight(QFont::Weight(600));
    row->addWidget(textLabel(QString::number(index + 1), number, QStringLiteral("white"), false, frame));
    if (draftSlide)
        row->addWidget(textLabel(askqiv::layoutDisplayName(draftSlide->layout), mono, white(55), false, frame));
    row->addStretch(1);
    if (extra > 0) {
        QFont badgeFont = monoFont(10);
        badgeFont.setWeight(QFont::Weight(600));
        QLabel *more = textLabel(tr("+%n more slide(s)", nullptr, int(extra)), badgeFont,
                                 QStringLiteral("white"), false, frame);
        more->setObjectName(QStringLiteral("AskQIVMoreSlides"));
        more->setStyleSheet(more->styleSheet()
                            + QStringLiteral("background:%1;border-radius:7px;padding:1px 6px;")
                                      .arg(argbText(QColor::fromRgbF(0xc8 / 255.0, 0x10 / 255.0, 0x2e / 255.0, 0.8))));
        row->addWidget(more);
    }
    if (draftSlide && draftSlide->notes && !draftSlide->notes->isEmpty())
        row->addWidget(iconLabel(QStringLiteral("text.bubble"), QColor(255, 255, 255, 128), 11, frame));
    if (draftSlide && draftSlide->imageQuery)
        row->addWidget(iconLabel(QStringLiteral("photo"), QColor(255, 255, 255, 128), 11, frame));
    passClicksThrough(frame);
    return frame;
}

QWidget *AskQIVDialog::picturePicker(const QString &label, const QString &query)
{
    const QList<askqiv::ImageCandidate> found = model->candidates.value(query);
    const QString pickedId = model->picks.contains(query) ? model->picks.value(query).id : QString();

    auto *picker = new QWidget;
    picker->setObjectName(QStringLiteral("AskQIVPicturePicker"));
    picker->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *column = new QVBoxLayout(picker);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(caption(label));
    header->addWidget(textLabel(QStringLiteral("“%1”").arg(query), uiFont(11), white(50)));
    header->addStretch(1);
    column->addLayout(header);

    if (found.isEmpty()) {
        column->addWidget(textLabel(
                model->searcher ? tr("No stock pictures found yet. You can add your own picture after inserting.")
                                : tr("Stock pictures need a Pixabay key (Settings). You can add your own picture "
                                     "after inserting."),
                uiFont(11), white(50), true));
        return picker;
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(pictureTile(pickedId.isEmpty(), tr("None"), [this, query] { model->setPick(std::nullopt, query); },
                               iconLabel(QStringLiteral("nosign"), QColor(255, 255, 255, 128), 14), picker));
    for (int i = 0; i < std::min<qsizetype>(found.size(), 6); ++i) {
        const askqiv::ImageCandidate candidate = found.at(i);
        QWidget *content = nullptr;
        const QString file = model->previews.value(candidate.id);
        QPixmap pixmap;
        if (!file.isEmpty() && pixmap.load(file)) {
            auto *image = new QLabel;
            image->setFixedSize(92, 50);
            image->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
            image->setPixmap(pixmap.scaled(92, 50, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                     .copy(0, 0, 92, 50));
            content = image;
        } else {
            content = new Spinner(14, nullptr);
        }
        row->addWidget(pictureTile(candidate.id == pickedId, candidate.credit,
                                   [this, candidate, query] { model->setPick(candidate, query); }, content,
                                   picker));
    }
    row->addStretch(1);
    column->addLayout(row);
    return picker;
}

} // namespace qiv
