/*
 * Builds the General preferences page by appending rows, top to bottom, to a layout the caller
 * supplies. Choices are applied as they are made: handlers write to QSettings or call the shared
 * object in charge, such as KeepAwake, Telemetry, UsageModeChoice or LiveCaptions, and there is no
 * Apply step. A control's stored value is loaded before its handler is connected, so opening the
 * page does not count as a user's change. The media relink section and the song usage export come
 * from other builders declared for these pages.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "outputs/overlaybus.h"
#include "platform/keepawake.h"
#include "platform/uilanguage.h"
#include "speech/livecaptions.h"
#include "telemetry/telemetry.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"
#include "ui/usagemode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace qiv {

namespace {

// These builders are free functions with no QObject::tr of their own, so the lookup names the
// context "qiv" directly. Where no translation is found, Qt returns the source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// A row of a caption on the left and a combo box of fixed width on the right.
QComboBox *labelledCombo(QVBoxLayout *layout, const QString &rowName, const QString &comboName,
                         const QString &caption, int width)
{
    // The row starts without a parent. Adding it to the page layout hands it to the widget that
    // owns that layout, and the label and combo box go with it.
    auto *row = new QWidget;
    row->setObjectName(rowName);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption);
    label->setFont(uiFont(13));
    label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.9);"));
    h->addWidget(label);
    h->addStretch();
    // The combo box is returned empty. The caller has to add its items before calling selectData,
    // which looks for a match among the items already present.
    auto *combo = new QComboBox;
    combo->setObjectName(comboName);
    combo->setFixedWidth(width);
    h->addWidget(combo);
    layout->addWidget(row);
    return combo;
}

// Selects the item whose data, not visible text, equals the value. findData gives -1 for a value
// that is not in the list, and that is turned into 0, so the first item doubles as the default. A
// stored captions value of "foo", for example, would select "off".
void selectData(QComboBox *combo, const QString &value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

// The engine is not used here; it is only passed on to the media relink section, which also
// accepts null.
void buildGeneral(QVBoxLayout *layout, RevozoruvEngine *engine)
{
    layout->addWidget(prefSectionTitle(tr("General")));

    // Interface language.
    layout->addWidget(prefRowLabel(tr("Language")));
    auto *language = new QComboBox;
    language->setObjectName(QStringLiteral("PrefLanguage"));
    // This entry has to stay first, since selectData falls back to index 0 when the stored code
    // matches no listed language.
    language->addItem(tr("System default"), QString());
    for (const UiLanguage &entry : supportedUiLanguages()) {
        // Both values go into one arg call, so a percent sign in the language name is not taken
        // for a placeholder. A beta language named Foo is listed as "Foo (beta)".
        const QString text = entry.beta ? QStringLiteral("%1 (%2)").arg(entry.nativeName, tr("beta"))
                                        : entry.nativeName;
        language->addItem(text, entry.code);
    }
    // Selecting before the connect below keeps the restored choice from being written straight
    // back as if the user had picked it.
    selectData(language, uiLanguageSetting());
    // The combo box is also the context object of the connection, which ends when the box is
    // destroyed, so the captured pointer cannot outlive it.
    QObject::connect(language, &QComboBox::currentIndexChanged, language, [language](int index) {
        setUiLanguageSetting(language->itemData(index).toString());
    });
    layout->addWidget(language);
    layout->addWidget(prefHint(
        tr("Takes effect when QIV Vavozarar restarts. This is separate from the speech language in "
           "Detection Settings.")));

    // The handler below passes the switch to KeepAwake under the reason name "alwaysOn". It runs
    // on toggles only; building the page with the switch already on does not call setReason.
    QAbstractButton *keepAwake =
        prefSwitch(tr("Keep this computer awake while QIV is open"), QStringLiteral("keepAwakeWhileOpen"), false);
    keepAwake->setObjectName(QStringLiteral("PrefKeepAwake"));
    QObject::connect(keepAwake, &QAbstractButton::toggled, keepAwake,
                     [](bool on) { KeepAwake::shared().setReason(QStringLiteral("alwaysOn"), on); });
    layout->addWidget(keepAwake);
    layout->addWidget(prefNote(
        tr("QIV already keeps the computer and its screens awake while it is listening or showing "
           "something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop "
           "plugged in with its lid open.")));

    layout->addWidget(prefSwitch(tr("Auto-start detection on launch"), QStringLiteral("autoStartDetection"), false));
    layout->addWidget(prefNote(
        tr("Starts listening shortly after QIV opens. Off: QIV listens only once you press START.")));

    // Usage data: the same consent the consent dialog asks for.
    auto *consent = new QivSwitch(tr("Share usage data with QIV"));
    consent->setObjectName(QStringLiteral("TelemetryConsentSwitch"));
    consent->setFont(uiFont(12));
    // Anything other than Granted is shown as off. The handler is connected afterwards, so merely
    // opening the page records no answer.
    consent->setChecked(Telemetry::consent() == Telemetry::Granted);
    QObject::connect(consent, &QAbstractButton::toggled, consent, [](bool on) {
        Telemetry::instance().setConsent(on ? Telemetry::Granted : Telemetry::Denied);
    });
    layout->addWidget(consent);
    layout->addWidget(prefHint(tr("The same choice as Detection › Share usage data.")));

    // This switch is stored separately from the consent above; toggling one does not change the
    // other here.
    auto *titles = new QivSwitch(tr("Include song titles in shared data"));
    titles->setObjectName(QStringLiteral("TelemetryTitlesSwitch"));
    titles->setFont(uiFont(12));
    titles->setChecked(Telemetry::includesTitles());
    QObject::connect(titles, &QAbstractButton::toggled, titles,
                     [](bool on) { Telemetry::setIncludesTitles(on); });
    layout->addWidget(titles);
    layout->addWidget(prefHint(
        tr("Optional, and off unless you turn it on. Lets us see which songs detection struggles with.")));

    // Usage mode and the Bible tab.
    QComboBox *mode = labelledCombo(layout, QStringLiteral("V3ModeRow"), QStringLiteral("V3UsageMode"),
                                    tr("Use QIV for"), 180);
    // The item data is the mode's key rather than its displayed name, so the stored choice can be
    // found again whatever language or vocabulary the names appear in.
    for (UsageMode entry : allUsageModes())
        mode->addItem(ModeVocabulary::modeName(entry), usageModeKey(entry));
    // With nothing stored, "church" is looked up; a stored key that matches no mode selects the
    // first entry.
    selectData(mode, QSettings().value(usageModeSettingKey(), QStringLiteral("church")).toString());
    layout->addWidget(prefHint(
        tr("Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech "
           "recognition expects worship vocabulary, and a starting layout.")));
    auto *showBible = new QivSwitch(tr("Show the Bible tab"));
    showBible->setObjectName(QStringLiteral("V3ShowBible"));
    showBible->setFont(uiFont(12));
    showBible->setChecked(QSettings().value(showBibleSettingKey(), false).toBool());
    QObject::connect(showBible, &QAbstractButton::toggled, showBible,
                     [](bool on) { QSettings().setValue(showBibleSettingKey(), on); });
    layout->addWidget(showBible);
    // Hides the Bible switch in "church" mode and shows it in the others. Only visibility changes:
    // the stored setting keeps its value, so it is still there when the user moves to another mode
    // and back. The literal has to match the key that usageModeKey gives for that mode.
    const auto syncShowBible = [mode, showBible] {
        showBible->setVisible(mode->currentData().toString() != QLatin1String("church"));
    };
    // The first call is needed because the mode was selected before its handler existed. It comes
    // after addWidget because setVisible(true) on a widget without a parent would open it as a
    // separate window.
    syncShowBible();
    QObject::connect(mode, &QComboBox::currentIndexChanged, mode, [mode, syncShowBible] {
        UsageModeChoice::instance().choose(parseUsageMode(mode->currentData().toString()));
        syncShowBible();
    });

    // Live captions.
    QComboBox *captions = labelledCombo(layout, QStringLiteral("V3CaptionsRow"), QStringLiteral("V3Captions"),
                                        tr("Live captions"), 220);
    // The row order is part of the contract: the handler below casts the row index to
    // CaptionTarget, so these entries must follow the order of that enum. Picking "Stream and
    // recording only" passes index 2. The strings serve only to find the stored choice when the
    // page is built.
    captions->addItem(tr("Off"), QStringLiteral("off"));
    captions->addItem(tr("On the screens"), QStringLiteral("screens"));
    captions->addItem(tr("Stream and recording only"), QStringLiteral("stream"));
    captions->addItem(tr("Screens and stream"), QStringLiteral("both"));
    selectData(captions, QSettings().value(QStringLiteral("v3/captions"), QStringLiteral("off")).toString());
    QObject::connect(captions, &QComboBox::currentIndexChanged, captions, [](int index) {
        // The instance may be null, so it is checked before the new target is passed on.
        if (LiveCaptions *live = LiveCaptions::instance())
            live->setTarget(static_cast<CaptionTarget>(index));
    });
    layout->addWidget(prefHint(
        tr("Shows what the speaker is saying as a caption band: on the room's screens, on the stream, "
           "recording and video feeds, or both. Songs are not captioned.")));

    // Media management.
    layout->addWidget(prefSwitch(tr("Manage media automatically"), QStringLiteral("manageMedia"), true));
    layout->addWidget(prefHint(
        tr("Copies imported media into the app so shows don't break when the original file is moved, "
           "deleted, or on a drive that has been unplugged. Off = reference the original file paths.")));
    // With a null engine this section still lists the search folders but leaves out the relink
    // button.
    layout->addWidget(buildMediaRelinkSection(engine));
    layout->addWidget(prefDivider());

    // CCLI licence and the usage report.
    layout->addWidget(prefRowLabel(tr("CCLI license number")));
    QLineEdit *ccli = prefLineEdit(tr("e.g. 1234567"), QStringLiteral("ccli"));
    ccli->setObjectName(QStringLiteral("PrefCcli"));
    // textEdited fires for the user's own edits and not for setText, so filling the field from
    // code does not announce a change. Each edit emits changed() on the overlay bus, if there is
    // one, without waiting for Enter or loss of focus.
    QObject::connect(ccli, &QLineEdit::textEdited, ccli, [] {
        if (OverlayBus *bus = OverlayBus::instance())
            Q_EMIT bus->changed();
    });
    layout->addWidget(ccli);
    layout->addWidget(prefHint(
        tr("Printed small in the corner of projected lyric slides, which the CCLI licence requires. "
           "Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate "
           "field on the song.")));
    auto *exportUsage = new QPushButton(tr("Export song usage (CSV)…"));
    exportUsage->setObjectName(QStringLiteral("ExportSongUsage"));
    exportUsage->setCursor(Qt::PointingHandCursor);
    // The button passes itself so that the export's dialogs can use its window as their parent.
    QObject::connect(exportUsage, &QPushButton::clicked, exportUsage,
                     [exportUsage] { exportSongUsageCsv(exportUsage); });
    layout->addWidget(exportUsage, 0, Qt::AlignLeft);
    layout->addWidget(prefHint(
        tr("Every song that went live, by date, with its CCLI song number — for your CCLI usage report.")));
}

} // namespace qiv
