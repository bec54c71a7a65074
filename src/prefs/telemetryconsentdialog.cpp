/*
 * Lays out the consent question and stores the answer. The two buttons are the only places that
 * write: each sets the song title choice first, then the consent, and then closes the dialog. The
 * switch for titles is read only when the user agrees to share, so moving it has no effect by
 * itself.
 */
#include "prefs/telemetryconsentdialog.h"

#include "telemetry/telemetry.h"
#include "ui/icons.h"
#include "ui/qivswitch.h"

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QColor kAccent(0xC8, 0x10, 0x2E);

// Sizes are in pixels, not points. The style hint makes Qt look for another sans serif font where
// Geist isn't installed.
QFont geist(int pixelSize)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Makes a white label whose alpha, from 0 to 255, sets how strongly it stands out.
QLabel *textLine(const QString &text, int pixelSize, int alpha, bool wrap)
{
    auto *label = new QLabel(text);
    label->setFont(geist(pixelSize));
    label->setWordWrap(wrap);
    // HexArgb keeps the alpha in the colour name: 217 becomes #d9ffffff, while the default format
    // would drop it and give plain white. The transparent background matters inside the panel,
    // whose style sheet has no selector and so applies to its child labels too.
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                 .arg(QColor(255, 255, 255, alpha).name(QColor::HexArgb)));
    return label;
}

} // namespace

TelemetryConsentDialog::TelemetryConsentDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Help improve detection"));
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QColor(0x0F, 0x0F, 0x0F).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(iconPixmap(QStringLiteral("chart.bar.doc.horizontal"), kAccent, 16));
    header->addWidget(icon);
    auto *title = new QLabel(tr("Help improve detection"));
    QFont titleFont = geist(20);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    header->addWidget(title);
    header->addStretch();
    layout->addLayout(header);

    layout->addWidget(textLine(
            tr("QIV can send usage data so we can see how well auto-follow actually works — "
               "whether it lands on the right slide, how fast it reacts, and how it copes on "
               "hardware like yours. It's the only way we can tell on-device Whisper apart from "
               "cloud detection in real services."),
            13, 217, true));

    auto *panel = new QWidget;
    // Tells Qt to paint this bare widget's background from its style sheet, which gives the panel
    // its darker box.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;")
                                 .arg(QColor(0x1A, 0x1A, 0x1A).name()));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 8, 12, 8);
    panelLayout->setSpacing(4);
    panelLayout->addWidget(textLine(tr("Never sent: audio, transcripts, lyrics, slide text, your "
                                       "files, or anything about your church or members."),
                                    11, 166, true));
    panelLayout->addWidget(textLine(tr("Sent: which engine ran, how often detection was right, "
                                       "app and system version, and error codes."),
                                    11, 166, true));
    layout->addWidget(panel);

    auto *titlesRow = new QHBoxLayout;
    auto *titlesText = new QVBoxLayout;
    titlesText->setSpacing(2);
    titlesText->addWidget(textLine(tr("Also include song titles"), 12, 230, false));
    titlesText->addWidget(
            textLine(tr("Optional. Helps us learn which songs detection struggles with."), 10,
                     128, true));
    titlesRow->addLayout(titlesText, 1);
    m_titles = new QivSwitch;
    m_titles->setObjectName(QStringLiteral("telemetryTitlesSwitch"));
    // Off at the start, so agreeing to share usage data doesn't include song titles unless the
    // user adds them.
    m_titles->setChecked(false);
    titlesRow->addWidget(m_titles, 0, Qt::AlignVCenter);
    layout->addLayout(titlesRow);

    layout->addStretch();
    layout->addWidget(
            textLine(tr("You can change this any time in the Detection menu."), 10, 115, true));
    // The update check is not covered by this choice: say so where the choice is made.
    layout->addWidget(textLine(tr("Separately, QIV asks the update server for a newer version "
                                  "8 seconds after every start; turn that off in Preferences › "
                                  "Updates."),
                               10, 115, true));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *decline = new QPushButton(tr("No thanks"));
    decline->setObjectName(QStringLiteral("telemetryDeclineButton"));
    auto *share = new QPushButton(tr("Share usage data"));
    share->setObjectName(QStringLiteral("telemetryShareButton"));
    // Enter presses this button. Escape rejects the dialog and runs neither handler below.
    share->setDefault(true);
    buttons->addWidget(decline);
    buttons->addWidget(share);
    // The last row has to be in place before the size is taken, because heightForWidth measures
    // what the layout holds at that moment. The width is fixed at 520 and the height is at least
    // 430: a layout needing 400 gets 430, one needing 470 gets 470.
    layout->addLayout(buttons);

    // Taller where the language's lines need it (Arabic script sets taller lines).
    setFixedSize(520, std::max(430, layout->heightForWidth(520)));

    // Titles are set to false whatever the switch shows, so a refusal leaves no permission for
    // titles behind.
    connect(decline, &QPushButton::clicked, this, [this] {
        Telemetry::setIncludesTitles(false);
        Telemetry::instance().setConsent(Telemetry::Denied);
        accept();
    });
    // The title choice is written before the consent, so it is already in place at the moment
    // consent becomes Granted. Swapping the two would leave a short time in which an older title
    // choice applies.
    connect(share, &QPushButton::clicked, this, [this] {
        Telemetry::setIncludesTitles(m_titles->isChecked());
        Telemetry::instance().setConsent(Telemetry::Granted);
        accept();
    });
}

} // namespace qiv
