// The "Detection model" section of the detection settings dialog and its restart question.

#include "detection/ui/detectionsettingsdialog.h"
#include "speech/transcriberfactory.h"

#include "cloud/extrasmanager.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/ui/detectionsettingsblocks.h"
#include "speech/machinecapacity.h"
#include "speech/speechmodels.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// The path when that file exists, else empty.
QString existingPath(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

// Compares absolute paths, so a relative path matches its full form. Symbolic links are not
// followed: a link and its target count as different files.
bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// Lays out the card from top to bottom: model rows, download offer, status, apply row and file
// path. Most labels start empty; refreshModelNote and refreshModelRows fill in the note, the
// download row, the ticks and the model line at the end, once the widgets they touch exist.
QWidget *DetectionSettingsDialog::buildModelSection()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("detectionModelSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionHeader(tr("Detection model")));
    QWidget *card = settingsCard();
    // Has to be set before the first addModelRow, which adds its button to this layout.
    m_modelCard = new QVBoxLayout(card);
    m_modelCard->setContentsMargins(12, 12, 12, 12);
    m_modelCard->setSpacing(6);
    layout->addWidget(card);

    // The empty path marks the automatic row. clickModelRow, refreshModelRows and
    // refreshModelStatus all tell it from the file rows by that alone.
    addModelRow(tr("Automatic (recommended)"),
                tr("QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise"), QString());
    // addModelRow appends to m_modelRows, so last() is the row just added.
    m_modelRows.last().button->setObjectName(QStringLiteral("autoModelRow"));
    const struct
    {
        const char *file;
        QString title;
        QString description;
    } files[] = {
        {kTurboModelFile, tr("Large v3 Turbo — Multilingual"),
         tr("30 languages · most accurate, best for songs · needs a fast PC")},
        {kBaseModelFile, tr("Base — Multilingual"), tr("30 languages · fast on any PC")},
    };
    // A file that resolveModelFile can't find gets no row, so the rows on offer depend on which
    // models are present when the section is built.
    for (const auto &file : files) {
        const QString path = resolveModelFile(QString::fromLatin1(file.file), m_folders);
        if (!path.isEmpty())
            addModelRow(file.title, file.description, path);
    }

    m_modelNote = noteLabel(QString());
    m_modelNote->setObjectName(QStringLiteral("modelNote"));
    m_modelCard->addWidget(m_modelNote);

    auto *downloadRow = new QHBoxLayout;
    downloadRow->setSpacing(8);
    m_downloadNote = noteLabel(QString());
    m_downloadNote->setObjectName(QStringLiteral("modelDownloadNote"));
    downloadRow->addWidget(m_downloadNote, 1);
    m_downloadButton = new QPushButton;
    m_downloadButton->setObjectName(QStringLiteral("modelDownloadButton"));
    m_downloadButton->setCursor(Qt::PointingHandCursor);
    // Push buttons in a dialog are auto-default, so Enter could press this one and start a
    // download; the other buttons of this section switch it off too.
    m_downloadButton->setAutoDefault(false);
    connect(m_downloadButton, &QPushButton::clicked, this,
            &DetectionSettingsDialog::clickModelDownload);
    downloadRow->addWidget(m_downloadButton, 0, Qt::AlignTop);
    m_modelCard->addLayout(downloadRow);
    m_downloadBar = new QProgressBar;
    m_downloadBar->setObjectName(QStringLiteral("modelDownloadProgress"));
    // Matches the progress handler in clickModelDownload, which turns a fraction into a
    // percentage.
    m_downloadBar->setRange(0, 100);
    m_downloadBar->setTextVisible(false);
    m_downloadBar->setFixedHeight(4);
    m_downloadBar->hide();
    m_modelCard->addWidget(m_downloadBar);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(detectioncolours::rule.name()));
    m_modelCard->addWidget(line);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    auto *cpu = new QLabel;
    cpu->setPixmap(iconPixmap(QStringLiteral("cpu"), white(153), 12));
    cpu->setStyleSheet(QStringLiteral("background:transparent;"));
    statusRow->addWidget(cpu);
    m_statusLine = uiLabel(QString(), 12, white(217), true);
    m_statusLine->setObjectName(QStringLiteral("modelStatusLine"));
    statusRow->addWidget(m_statusLine, 1);
    m_modelCard->addLayout(statusRow);

    auto *applyRow = new QHBoxLayout;
    applyRow->setSpacing(8);
    m_applyNow = new QPushButton(tr("Apply now (listening pauses ~10 s)"));
    m_applyNow->setObjectName(QStringLiteral("applyModelNow"));
    m_applyNow->setIcon(icon(QStringLiteral("arrow.clockwise"), Qt::white, 12));
    m_applyNow->setCursor(Qt::PointingHandCursor);
    m_applyNow->setFont(uiFont(12));
    m_applyNow->setAutoDefault(false);
    m_applyNow->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                             "border-radius:6px;padding:4px 10px;}")
                                      .arg(detectioncolours::accent.name()));
    connect(m_applyNow, &QPushButton::clicked, this, &DetectionSettingsDialog::applyModelNow);
    applyRow->addWidget(m_applyNow);
    m_applyNote = noteLabel(QString());
    m_applyNote->setObjectName(QStringLiteral("modelApplyNote"));
    applyRow->addWidget(m_applyNote, 1);
    m_modelCard->addLayout(applyRow);

    m_modelLine = uiLabel(QString(), 12, white(153), true);
    m_modelLine->setObjectName(QStringLiteral("modelLine"));
    m_modelCard->addWidget(m_modelLine);

    auto *pathRow = new QHBoxLayout;
    m_pathLabel = monoLabel(QString(), 10, 0, white(153));
    m_pathLabel->setObjectName(QStringLiteral("modelPathLabel"));
    pathRow->addWidget(m_pathLabel, 1);
    auto *choose = new QPushButton(tr("Choose file…"));
    choose->setObjectName(QStringLiteral("chooseModelFile"));
    choose->setCursor(Qt::PointingHandCursor);
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &DetectionSettingsDialog::chooseModelFile);
    pathRow->addWidget(choose);
    m_modelCard->addLayout(pathRow);

    refreshModelNote();
    refreshModelRows();
    return section;
}

// Builds one selectable row as a checkable button with its own layout inside. The visible texts
// are child labels, so the title is also set as the accessible name. The button, path and both
// tags are kept in m_modelRows, where the refresh methods find them.
void DetectionSettingsDialog::addModelRow(const QString &title, const QString &description,
                                          const QString &path)
{
    auto *button = new QPushButton;
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(title);
    growWithText(button, 46);
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral(
            "QPushButton{border:1px solid transparent;background:transparent;text-align:left;"
            "padding:6px 8px;border-radius:6px;}QPushButton:hover{background:rgba(255,255,255,"
            "0.04);}QPushButton:checked{background:rgba(200,16,46,0.14);border:1px solid "
            "rgba(200,16,46,0.6);}"));
    auto *inner = new QHBoxLayout(button);
    inner->setContentsMargins(8, 6, 8, 6);
    inner->setSpacing(8);
    auto *dot = new QLabel;
    // refreshModelRows finds the dot by this object name, so both places must use the same one.
    dot->setObjectName(QStringLiteral("mdot"));
    inner->addWidget(dot, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(uiLabel(title, 13, Qt::white, false));
    texts->addWidget(uiLabel(description, 11, white(153), true));
    inner->addLayout(texts, 1);
    QLabel *running = tagLabel(tr("RUNNING"), detectioncolours::green);
    running->setObjectName(QStringLiteral("runningTag"));
    QLabel *nextStart = tagLabel(tr("NEXT START"), white(191));
    nextStart->setObjectName(QStringLiteral("nextStartTag"));
    // Both tags start hidden; refreshModelStatus decides which of them shows.
    running->hide();
    nextStart->hide();
    inner->addWidget(running, 0, Qt::AlignVCenter);
    inner->addWidget(nextStart, 0, Qt::AlignVCenter);
    m_modelRows.append({button, path, running, nextStart});
    // Captures a copy of the path, as the parameter is only a reference and the click comes long
    // after this method has returned.
    connect(button, &QPushButton::clicked, this, [this, path] { clickModelRow(path); });
    m_modelCard->addWidget(button);
}

// Stores the choice first and refreshes afterwards, because the refresh methods read it back from
// the settings. It asks for no restart itself; that is left to applyModelNow.
void DetectionSettingsDialog::clickModelRow(const QString &path)
{
    if (path.isEmpty())
        useAutomaticModel(m_folders);
    else
        setOperatorModel(path);
    // Also corrects the button's own toggle: clicking the row that is already ticked unchecks it,
    // and this sets it back.
    refreshModelRows();
    refreshModelNote();
    refreshModelStatus();
    refreshTuning();
}

// Sets the ticks from the stored model path and from whether the operator chose it, then words the
// model line and the path below it. At most the ticks change here, never the stored choice.
void DetectionSettingsDialog::refreshModelRows()
{
    // Comes before the guard, so the engine line is refreshed even when the model section has not
    // been built.
    refreshEngineLine();
    if (!m_modelLine)
        return;
    QSettings settings;
    const QString path = settings.value(QStringLiteral("detection/modelPath")).toString();
    const bool exists = !existingPath(path).isEmpty();
    const bool operatorChose = modelChosenByOperator();
    bool included = false;
    for (const ModelRow &row : std::as_const(m_modelRows)) {
        // A stored path whose file is gone matches no row, so a deleted model is not shown as
        // chosen.
        const bool storedFile = !row.path.isEmpty() && exists && samePath(row.path, path);
        // Tracked apart from the tick: in automatic mode the stored file can match a row while the
        // automatic row is the one ticked.
        included = included || storedFile;
        // The automatic row is ticked when the operator has not chosen, a file row when the
        // operator chose that very file. With a chosen file outside the list, such as custom.bin,
        // no row is ticked.
        const bool checked = (row.path.isEmpty() && !operatorChose) || (operatorChose && storedFile);
        row.button->setChecked(checked);
        if (auto *dot = row.button->findChild<QLabel *>(QStringLiteral("mdot")))
            dot->setPixmap(radioDot(checked));
    }
    if (exists) {
        const QString name = QFileInfo(path).fileName();
        const QString language = settings.value(QStringLiteral("detection/language")).toString();
        // ".en." in the file name is taken as the mark of an English-only model. With x.en.bin,
        // the language "de" brings up the warning, while "en", "en-GB" or no stored language does
        // not.
        if (name.contains(QLatin1String(".en.")) && !language.isEmpty()
            && !language.startsWith(QLatin1String("en")))
            m_modelLine->setText(QObject::tr(
                    "This model is English-only — switch to Base — Multilingual (or download a "
                    "larger multilingual model) for the language you chose."));
        else
            m_modelLine->setText(included ? tr("Using an included model.") : name);
        m_pathLabel->setText(path);
        // The full path is of use only for a file that is not one of the rows.
        m_pathLabel->setVisible(!included);
    } else if (!onDeviceUsesWhisper()
               && onDeviceLanguageNote(
                          settings.value(QStringLiteral("detection/language")).toString())
                          .isEmpty()) {
        // Reached only without a stored model file, when on-device listening does not use Whisper
        // and there is no note for the language; in the remaining case a Whisper model is still
        // needed.
        m_modelLine->setText(tr("Using the built-in English model."));
        m_pathLabel->setVisible(false);
    } else {
        m_modelLine->setText(tr("No Whisper model on this computer yet: download one above, or "
                                "choose a model file."));
        m_pathLabel->setText(tr("On-device transcription needs a model."));
        m_pathLabel->setVisible(true);
    }
}

// Words the note from the language, whether the Turbo file is missing, the stored "too slow" mark
// and whether this PC keeps up. It ends with the download row, so a change that affects the advice
// also updates the offer.
void DetectionSettingsDialog::refreshModelNote()
{
    if (!m_modelNote)
        return;
    QSettings settings;
    const QString text = modelNoteText(
            settings.value(QStringLiteral("detection/language")).toString(),
            resolveModelFile(QLatin1String(kTurboModelFile), m_folders).isEmpty(),
            settings.value(QStringLiteral("detection/turboTooSlow"), false).toBool(),
            pcKeepsUpWithTurbo());
    m_modelNote->setText(text);
    m_modelNote->setVisible(!text.isEmpty());
    refreshModelDownload();
}

// Works out which package to offer and puts the row into one of its states: hidden, no AVX2,
// downloading, failed or on offer. m_downloadId carries the result to clickModelDownload, which
// installs or cancels exactly that package.
void DetectionSettingsDialog::refreshModelDownload()
{
    if (!m_downloadNote)
        return;
    // While a download runs, m_downloadId must not be worked out again: a change of language could
    // point it at another package, and Cancel would then miss the running one.
    const bool running = m_extras && m_extras->isInstalling(m_downloadId);
    if (!running) {
        m_downloadId.clear();
        const QString language = QSettings().value(QStringLiteral("detection/language")).toString();
        const QString file = recommendedModelDownload(language, m_folders);
        // Looks for the package whose first file is the recommended one. Without a recommendation
        // or a match the id stays empty, and nothing is offered.
        for (const ExtrasPackage &package : builtInModelPackages()) {
            if (!file.isEmpty() && package.files.first().path == file)
                m_downloadId = package.id;
        }
    }
    // Looked up by id in a second pass, since a running download skips the search above but still
    // needs its name and size. The package is copied because the loop variable ends with the loop.
    std::optional<ExtrasPackage> package;
    for (const ExtrasPackage &candidate : builtInModelPackages()) {
        if (candidate.id == m_downloadId)
            package = candidate;
    }
    const bool offer = package.has_value() && machineCapacity().hasAvx2;
    // With an error but no package the row stays visible, so the reason for a failed download is
    // not lost.
    if (!package && m_downloadError.isEmpty()) {
        m_downloadNote->hide();
        m_downloadButton->hide();
        m_downloadBar->hide();
        return;
    }
    m_downloadNote->show();
    // Tested ahead of the other texts, because without AVX2 no download is offered, whatever
    // package was found.
    if (!machineCapacity().hasAvx2) {
        m_downloadNote->setText(tr("Whisper models need a processor with AVX2, which this "
                                   "computer does not have: QIV listens with its built-in "
                                   "English model."));
    } else if (running) {
        // m_downloadId is only ever set from the built-in packages, so a running download has its
        // package here.
        m_downloadNote->setText(tr("Downloading %1 (%2)…").arg(package->name, package->sizeText()));
    } else if (!m_downloadError.isEmpty() && !package) {
        m_downloadNote->setText(m_downloadError);
    } else {
        // The package is set at this point: having none was dealt with by the early return or,
        // with an error, by the branch above.
        QString text = tr("%1 hears real voices far better than the built-in English model. "
                          "Download it (%2) into %3.")
                               .arg(package->name, package->sizeText(),
                                    QDir::toNativeSeparators(ExtrasManager::extrasFolder()
                                                             + QLatin1Char('/') + package->id));
        // Keeps the last failure above the offer, so the reason and the way to retry are seen
        // together.
        if (!m_downloadError.isEmpty())
            text = m_downloadError + QLatin1Char('\n') + text;
        m_downloadNote->setText(text);
    }
    m_downloadButton->setVisible(offer);
    m_downloadButton->setText(running ? tr("Cancel") : tr("Download"));
    m_downloadBar->setVisible(running);
}

// One button does both jobs: it cancels while its package is installing and starts the download
// otherwise, in step with the caption set by refreshModelDownload.
void DetectionSettingsDialog::clickModelDownload()
{
    if (m_extras && m_extras->isInstalling(m_downloadId)) {
        m_extras->cancel(m_downloadId);
        return;
    }
    if (m_downloadId.isEmpty())
        return;
    // Created on the first download and then reused, so the signals are connected just once and a
    // handler does not run twice. The dialog is its parent, so the two go together.
    if (!m_extras) {
        m_extras = new ExtrasManager(this);
        connect(m_extras, &ExtrasManager::progress, this, [this](const QString &, double fraction) {
            // The cast cuts off decimals: 0.426 shows as 42.
            m_downloadBar->setValue(int(fraction * 100));
        });
        connect(m_extras, &ExtrasManager::finished, this,
                [this](const QString &, bool ok, const QString &error) {
                    // Success clears the error and failure keeps its text for
                    // refreshModelDownload. The new model is adopted before the refreshes, so they
                    // show the state after adoption.
                    m_downloadError = ok ? QString() : error;
                    if (ok)
                        adoptNewModel(m_controller, m_folders);
                    refreshModelNote();
                    refreshModelRows();
                    refreshModelStatus();
                });
    }
    // A new attempt drops the old error and progress. install comes before the refresh because the
    // refresh asks isInstalling whether to show "Cancel" and the bar.
    m_downloadError.clear();
    m_downloadBar->setValue(0);
    m_extras->install(m_downloadId);
    refreshModelDownload();
}

// Compares the model in use with the stored one and shows the difference in the status line, the
// row tags and the apply row. It should run after each step that can change either side.
void DetectionSettingsDialog::refreshModelStatus()
{
    if (!m_statusLine)
        return;
    // Empty when not listening, so no row is then tagged as running.
    const QString running = m_controller && m_controller->isListening()
            ? m_controller->runningModelPath()
            : QString();
    // A stored path whose file no longer exists counts as no next model.
    const QString next
            = existingPath(QSettings().value(QStringLiteral("detection/modelPath")).toString());
    m_statusLine->setText(modelStatusText(running, next));
    for (const ModelRow &row : std::as_const(m_modelRows)) {
        // The automatic row has no file of its own to compare, so its tags stay hidden.
        if (row.path.isEmpty())
            continue;
        const bool isRunning = !running.isEmpty() && samePath(running, row.path);
        row.running->setVisible(isRunning);
        // Running wins over next start. With Base running and Turbo stored, Base shows RUNNING and
        // Turbo NEXT START; with Base as both, only RUNNING shows.
        row.nextStart->setVisible(!next.isEmpty() && samePath(next, row.path) && !isRunning);
    }
    // A restart is worth offering only when both models are known and differ.
    const bool pending = !running.isEmpty() && !next.isEmpty() && !samePath(running, next);
    m_applyNow->setVisible(pending);
    QString note;
    if (pending)
        note = tr("Or keep listening: the new model loads the next time you start.");
    else if (running.isEmpty())
        note = tr("The model loads when you start listening.");
    // The note stays empty, and hidden, when a model is running and there is no other one to
    // switch to.
    m_applyNote->setText(note);
    m_applyNote->setVisible(!note.isEmpty());
}

// The reload and the status refresh both sit in the lambda, so declining the question leaves the
// running model and the display alone.
void DetectionSettingsDialog::applyModelNow()
{
    askRestartListening([this] {
        if (m_controller)
            m_controller->reloadBackend();
        refreshModelStatus();
    });
}

// Takes a model file from anywhere on disk as the operator's choice. Cancelling the file dialog
// gives an empty path and changes nothing.
void DetectionSettingsDialog::chooseModelFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose a detection model"),
                                                      QString(),
                                                      tr("Whisper GGML model (*.bin)"));
    if (path.isEmpty())
        return;
    // Stored before the refreshes, which read the path back from the settings.
    setOperatorModel(path);
    refreshModelRows();
    refreshModelStatus();
    refreshTuning();
}

// Gate for changes that interrupt listening, shared by chooseInput and applyModelNow. The question
// appears only while listening; otherwise apply runs straight away. Returns false if the user
// declined, in which case apply was not called.
bool DetectionSettingsDialog::askRestartListening(const std::function<void()> &apply)
{
    if (m_controller && m_controller->isListening()
        && !askConfirmation(this, tr("Restart listening?"),
                            tr("Listening stops for about 10 seconds while QIV switches over. "
                               "Anything sung or said meanwhile is missed."),
                            tr("Restart listening"))) {
        return false;
    }
    // Runs before this method returns, so a caller can refresh right after it and see the new
    // state, as chooseInput does.
    apply();
    return true;
}

} // namespace qiv
