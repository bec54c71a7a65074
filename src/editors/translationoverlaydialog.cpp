/*
 * Edits the one stored translation band record, kept in QSettings as compact JSON. The constructor
 * loads that record into the widgets, which alone hold the edits while the dialog is open; the
 * preview follows the text box only, not the position or style. Show and Clear each change the
 * stored value first, then emit changed() on the shared bus, then accept, while Cancel leaves both
 * storage and bus untouched.
 */
#include "editors/translationoverlaydialog.h"

#include "help/helpwindow.h"
#include "outputs/overlaybus.h"
#include "outputs/translationoverlaysettings.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

const QString kKey = u"overlay/translation"_s;
// The order has to match the language names added to the combo box, since the box index picks the
// code: index 4 is Portuguese and "pt". A new language needs an entry in both lists and a higher
// upper limit in applyOverlay.
const QStringList kCodes{u"en"_s, u"es"_s, u"fr"_s, u"de"_s, u"pt"_s, u"ko"_s, u"zh"_s, u"ar"_s};

// Position as shown: Top, Center, Bottom.
int positionButton(int position)
{
    // Any value other than top or center lands on 2, so an unknown stored position shows as
    // Bottom. applyOverlay holds the reverse mapping.
    return position == TranslationOverlaySettings::top      ? 0
           : position == TranslationOverlaySettings::center ? 1
                                                            : 2;
}

} // namespace

QButtonGroup *makeSegmentedControl(QObject *owner, QBoxLayout *layout, const QStringList &labels,
                                   int initial)
{
    auto *pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The group belongs to the owner, the buttons to the pill, whose parent comes from the layout
    // it is added to.
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = new QToolButton(pill);
        button->setObjectName(u"SegBtn"_s);
        button->setText(labels.at(i));
        button->setCheckable(true);
        group->addButton(button, i);
        row->addWidget(button);
    }
    // button() returns null for an id outside the labels; nothing then starts checked and
    // checkedId() gives -1.
    if (QAbstractButton *checked = group->button(initial))
        checked->setChecked(true);
    layout->addWidget(pill);
    return group;
}

QLabel *accentSectionLabel(const QString &text)
{
    return monoLabel(text, 9, 1.5, QColor(0xC8, 0x10, 0x2E));
}

TranslationOverlayDialog::TranslationOverlayDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Translation Overlay"));
    setFixedSize(520, 540);
    setStyleSheet(u"TranslationOverlayDialog{background:#080808;}"_s);

    const QByteArray stored = QSettings().value(kKey).toByteArray();
    // A missing value gives default settings; text that is not valid JSON parses to an empty
    // object, which fromJson then receives.
    const TranslationOverlaySettings record = stored.isEmpty()
            ? TranslationOverlaySettings()
            : TranslationOverlaySettings::fromJson(QJsonDocument::fromJson(stored).object());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(monoLabel(tr("TRANSLATION OVERLAY"), 12, 2, Qt::white));
    header->addWidget(makeHelpButton(u"tools"_s, 16), 0, Qt::AlignVCenter);
    header->addStretch();
    column->addLayout(header);

    column->addWidget(accentSectionLabel(tr("TEXT")));
    m_text = new QPlainTextEdit(record.text, this);
    m_text->setObjectName(u"translationText"_s);
    m_text->setMinimumHeight(80);
    m_text->setStyleSheet(u"background:%1;color:white;border-radius:4px;"_s.arg(u"#1A1A1A"_s));
    column->addWidget(m_text);

    column->addWidget(accentSectionLabel(tr("LANGUAGE")));
    m_language = new QComboBox(this);
    m_language->addItems({tr("English"), tr("Spanish"), tr("French"), tr("German"), tr("Portuguese"),
                          tr("Korean"), tr("Chinese"), tr("Arabic")});
    // indexOf gives -1 for an unknown code, raised here to 0, so English is selected.
    m_language->setCurrentIndex(std::max(0, int(kCodes.indexOf(record.languageCode))));
    column->addWidget(m_language);

    column->addWidget(accentSectionLabel(tr("POSITION")));
    m_position = makeSegmentedControl(this, column, {tr("Top"), tr("Center"), tr("Bottom")},
                                      positionButton(record.position));
    column->addWidget(accentSectionLabel(tr("STYLE")));
    // The stored number serves directly as the button id, so anything outside 0 to 2 falls back to
    // the first style rather than leaving no button checked.
    const int style = record.style >= 0 && record.style <= 2 ? record.style : 0;
    m_style = makeSegmentedControl(this, column, {tr("Lower-third"), tr("Translucent"), tr("Text only")},
                                   style);

    column->addWidget(accentSectionLabel(tr("PREVIEW")));
    m_preview = new QLabel(record.text, this);
    m_preview->setObjectName(u"translationPreview"_s);
    // Typed HTML shows as written instead of being rendered.
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setFixedHeight(120);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    m_preview->setFont(uiFont(15));
    m_preview->setStyleSheet(u"background:black;border-radius:4px;color:white;"_s);
    column->addWidget(m_preview);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(tr("Clear"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    QPushButton *show = primaryButton(tr("Show"));
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(show);
    column->addLayout(buttons);

    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_preview->setText(m_text->toPlainText()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TranslationOverlayDialog::clearOverlay);
    connect(show, &QPushButton::clicked, this, &TranslationOverlayDialog::applyOverlay);
    m_text->setFocus();
}

void TranslationOverlayDialog::applyOverlay()
{
    TranslationOverlaySettings record;
    // Text made only of spaces or line breaks becomes empty here and takes the removal branch
    // below, so Show then has the same effect as Clear.
    record.text = m_text->toPlainText().trimmed();
    // An index of -1, meaning no selection, is clamped to 0, which keeps at() inside the eight
    // codes.
    record.languageCode = kCodes.at(std::clamp(m_language->currentIndex(), 0, 7));
    const int position = m_position->checkedId();
    record.position = position == 0   ? TranslationOverlaySettings::top
                      : position == 1 ? TranslationOverlaySettings::center
                                      : TranslationOverlaySettings::bottom;
    const int style = m_style->checkedId();
    record.style = style == 0   ? TranslationOverlaySettings::lowerThird
                   : style == 1 ? TranslationOverlaySettings::translucent
                                : TranslationOverlaySettings::textOnly;
    QSettings settings;
    if (record.text.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, QJsonDocument(TranslationOverlaySettings::toJson(record))
                                        .toJson(QJsonDocument::Compact));
    // QSettings objects in one process share their values at once, so a slot that reads the key
    // during this signal gets the new state.
    emit OverlayBus::instance()->changed();
    accept();
}

void TranslationOverlayDialog::clearOverlay()
{
    QSettings().remove(kKey);
    emit OverlayBus::instance()->changed();
    accept();
}

} // namespace qiv
