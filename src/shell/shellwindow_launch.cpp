// The first-start sheets behind the launch prompt pill, and the outcome notices of deck
// imports, songs heard online and verse suggestions taken live.

#include "shell/shellwindow.h"

#include "bible/bibleservice.h"
#include "detection/ui/songsuggestionbanner.h"
#include "editors/onboardingdialog.h"
#include "editors/usagemodepickerdialog.h"
#include "editors/whatsnewdialog.h"
#include "model/programversion.h"
#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "outputs/liveoutputwindow.h"
#include "prefs/telemetryconsentdialog.h"
#include "shell/launchpromptpill.h"
#include "telemetry/telemetry.h"
#include "ui/toasthost.h"
#include "ui/usagemode.h"
#include "workspaces/bibleworkspace.h"

#include "detection/controller/detectioncontroller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QUuid>

namespace qiv {

// Creates the pill and queues the sheets that are due at this start. The pill gets three
// callbacks: one reports whether a service is under way, one whether a modal dialog is open, and
// one opens the chosen sheet through openLaunchSheet.
void ShellWindow::buildLaunchPrompts()
{
    m_launchPill = new LaunchPromptPill(
            [this] {
                // Read afresh at each call, as all of this can change while a sheet waits. An open
                // audience window alone doesn't count as showing: a cue must be live too, so a cue
                // index of -1 gives false.
                LaunchLiveness liveness;
                liveness.onAir = m_engine->serviceState() != ServiceState::idle;
                liveness.listening = m_detection && m_detection->isListening();
                liveness.showingLive = m_audienceWindow && m_audienceWindow->isVisible()
                                       && m_live->cueIndex() >= 0;
                return liveness;
            },
            [] { return QApplication::activeModalWidget() != nullptr; },
            [this](LaunchPrompt sheet) { openLaunchSheet(int(sheet)); });
    // Added before the environment check, so the pill exists even when no sheet is queued.
    statusBar()->addPermanentWidget(m_launchPill);
    // Set to any value, even an empty one, it keeps every sheet away.
    if (qEnvironmentVariableIsSet("QIV_NO_LAUNCH_SHEETS"))
        return;
    QSettings settings;
    if (usageModeChoicePending())
        m_launchPill->enqueue(LaunchPrompt::UsageModePick, 0, 2000);
    // The tour and the news exclude each other. Without seenOnboarding only the tour is queued;
    // with it, the news is queued if the stored version differs from the running one, which
    // includes no stored version.
    if (!settings.value(QStringLiteral("app/seenOnboarding"), false).toBool())
        m_launchPill->enqueue(LaunchPrompt::Tour, 1, 2000);
    else if (settings.value(QStringLiteral("app/whatsNewShownFor")).toString()
             != programVersion())
        m_launchPill->enqueue(LaunchPrompt::WhatsNew, 2, 2000);
    if (Telemetry::consent() == Telemetry::NotAsked)
        m_launchPill->enqueue(LaunchPrompt::PrivacyChoice, 3, 12000);
}

// The argument is the LaunchPrompt value cast to int, not the number given to enqueue: the usage
// mode sheet is queued with 0 but opens under case 3. Reordering that enum means changing these
// cases too. An unknown value opens nothing.
void ShellWindow::openLaunchSheet(int sheet)
{
    QSettings settings;
    switch (sheet) {
    case 0: {
        // Both settings are written before exec blocks, so the sheet counts as seen even if the
        // program ends while it is open. The tour also marks this version's news as shown, or the
        // next start would offer it.
        settings.setValue(QStringLiteral("app/seenOnboarding"), true);
        settings.setValue(QStringLiteral("app/whatsNewShownFor"), programVersion());
        auto *dialog = new OnboardingDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
        break;
    }
    case 1: {
        settings.setValue(QStringLiteral("app/whatsNewShownFor"), programVersion());
        auto *dialog = new WhatsNewDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
        break;
    }
    case 2:
        // Asked again because the choice may have been made elsewhere since the sheet was queued.
        // This dialog is on the stack, so it must not get WA_DeleteOnClose as the others do.
        if (Telemetry::consent() == Telemetry::NotAsked) {
            TelemetryConsentDialog dialog(this);
            dialog.exec();
        }
        break;
    case 3:
        if (usageModeChoicePending()) {
            // True when there is already a cue in the running order or a song in the library;
            // either one is enough.
            const bool existing
                    = !m_engine->runningOrder().cues().isEmpty() || !m_engine->songLibrary().songs().isEmpty();
            auto *dialog = new UsageModePickerDialog(existing, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->exec();
        }
        break;
    default:
        break;
    }
}

// Reports how a deck import ended. A failure gives one notice and stops; page images give the
// success toast; text only gives that toast and then a second notice saying why the slides are
// missing. The path serves only to find out whether the converter is missing.
void ShellWindow::onDeckFiled(const QString &name, DeckImportOutcome outcome, const QString &path)
{
    const bool needsLibreOffice = DeckRasterizer::converterMissing(path);
    if (outcome == DeckImportOutcome::failed) {
        if (needsLibreOffice)
            LibreOfficePrompt::offer(
                    this, m_toasts,
                    tr("LibreOffice isn't installed, so %1 can't be rendered. Install it from "
                       "libreoffice.org, then import the file again.")
                            .arg(name));
        else if (m_toasts)
            m_toasts->show(ToastHost::Kind::Error,
                           tr("Couldn't render %1. The file may be corrupt or password-protected.")
                                   .arg(name));
        return;
    }
    // Other outcomes are passed over without a notice, so a new DeckImportOutcome value stays
    // silent until it is handled here.
    if (outcome != DeckImportOutcome::pageImages && outcome != DeckImportOutcome::textOnly)
        return;
    if (m_toasts)
        m_toasts->show(ToastHost::Kind::Success,
                       tr("“%1” is in the Library as a presentation.").arg(name));
    if (outcome != DeckImportOutcome::textOnly)
        return;
    // Text only has two causes: no converter, which the operator can cure by installing it, or a
    // converter that failed. The second text is translated under the context "qiv::fileimport",
    // not this class's, so its catalogue entry must stand there.
    if (needsLibreOffice)
        LibreOfficePrompt::offer(this, m_toasts,
                                 tr("LibreOffice isn't installed — imported %1 as text only. "
                                    "Install it from libreoffice.org to get the real slides.")
                                         .arg(name));
    else if (m_toasts)
        m_toasts->show(ToastHost::Kind::Warning,
                       QCoreApplication::translate("qiv::fileimport",
                                                   "LibreOffice conversion failed"));
}

void ShellWindow::onSongHeardOnline(const QString &title, const QString &songSelectUrl)
{
    if (!m_songSuggestionBanner)
        return;
    // An empty URL is what marks the song as being in the library. It picks the wording here and
    // is also passed on to the banner.
    m_songSuggestionBanner->show(
            songSelectUrl.isEmpty()
                    ? tr("%1 is in your Library — added to the plan, not taken live.").arg(title)
                    : tr("Sounds like %1. It isn't in your Library — import it from SongSelect "
                         "under your CCLI licence.")
                              .arg(title),
            songSelectUrl);
}

// Builds a cue with one slide from the verse, appends it to the running order and takes it live.
// If the text is empty it returns before anything is changed.
void ShellWindow::takeVerseSuggestionLive(const QString &book, int chapter, int verse)
{
    BibleService &bible = *this->bible();
    // A verse the translation lacks is never put on the screen as a placeholder.
    const QString text = bible.verseTextIn(bible.currentTranslation, book, chapter, verse);
    if (text.isEmpty())
        return;
    const QString reference = QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse);
    Cue cue;
    // The random part, eight hex digits, gives each taking its own id, so the same verse taken
    // twice makes two cues that lookups by id can tell apart.
    cue.id = QStringLiteral("bible-%1")
                     .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
    cue.title = reference;
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    // The text is filled in last, so a percent sign with a digit inside it isn't taken for a place
    // marker. Verse 16 gives a line starting "16. ".
    slide.lines = {QStringLiteral("%1. %2").arg(verse).arg(text)};
    slide.reference = reference;
    slide.translation = bible.currentTranslation.toUpper();
    // A licensed online translation's verse stays out of exports.
    slide.isLicensed = bible.onlineIds.contains(bible.currentTranslation);
    cue.slides = {slide};
    m_engine->runningOrder().append(cue);
    // The index is worked out after the append: with 12 cues before, the size is now 13 and the
    // new cue is at 12. Its only slide is 0.
    m_live->goLive(int(m_engine->runningOrder().cues().size()) - 1, 0);
    statusBar()->showMessage(tr("%1 is live.").arg(reference), 4000);
}

} // namespace qiv
