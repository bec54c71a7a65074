// The Audio tab: the spatial switch, the role rows, the translation feeds with their headphone
// azimuths and test signals. Every edit goes to the router, is mirrored into the active venue
// and ends with a rebuild of the whole tab.

#include "setup/screens/screensetupdialog.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "setup/screens/audiotabtexts.h"
#include "setup/screens/audiotabwidgets.h"
#include "setup/screens/screensetuphelpers.h"
#include "setup/venues/venuecapture.h"
#include "setup/venues/venuestore.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QActionGroup>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

// Builds the Audio tab from the router's current state and wires its controls so that an edit
// changes the router first and the tab is then built again from it. The widgets therefore keep
// almost no state of their own, and handlers capture roles, languages and device ids by value
// instead of pointing at rows that are about to go. Azimuth sliders are the exception: they drive
// the engine live while moving and store their value later, through a settle timer, on release, or
// when the tab is rebuilt or the dialog ends. Pending values must be committed before the sliders
// are thrown away, which is why both the rebuild and the closing path begin with that step.
constexpr auto kLanguageProperty = "qivAzimuthLanguage";

// Passes the router as it stands now, so it has to be called after the router has been changed.
// The language argument is filled in only when a translation was removed.
void syncVenue(const QString &removedLanguage = QString())
{
    VenueStore::instance().syncActiveAudioRouting(*AudioRouter::instance(), removedLanguage);
}

QLabel *titleLabel(const QString &text)
{
    return uiLabel(text, 13, white(230), false);
}

QLabel *descriptionLabel(const QString &text)
{
    return setupMonoLabel(text, 10, 0, 120, true);
}

QVBoxLayout *titleColumn(const QString &title, const QString &description)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(titleLabel(title));
    column->addWidget(descriptionLabel(description));
    return column;
}

// A role whose assigned device is gone gets amber text in place of white.
QString roleButtonStyle(bool missing)
{
    return QStringLiteral("QToolButton{background:#1A1A1A;color:%1;border:none;border-radius:4px;"
                          "padding:8px 12px;text-align:left;}"
                          "QToolButton::menu-indicator{image:none;}")
            .arg(missing ? QStringLiteral("#F3B761") : QStringLiteral("white"));
}

// The menu belongs to the button and goes with it on a rebuild. Callers fill it through menu();
// the button itself has no parent until a layout takes it.
QToolButton *menuButton(int minimumWidth)
{
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(minimumWidth);
    button->setMenu(new QMenu(button));
    return button;
}

} // namespace

QString audioPickerStyle()
{
    return QStringLiteral("QToolButton{background:#1A1A1A;color:white;border:none;border-radius:4px;"
                          "padding:6px 10px;text-align:left;}"
                          "QToolButton::menu-indicator{image:none;}");
}

// Offers stereo pairs and single channels of one device, with the current range ticked. A choice
// is only reported through onPick; the button does not change its own text, because the callers in
// this tab rebuild it with the new range.
QToolButton *makeChannelPicker(const AudioRoutingSnapshot &snapshot, const QString &deviceId,
                               AudioChannelRange current,
                               std::function<void(const AudioChannelRange &)> onPick)
{
    // The list reaches at least to the end of the current range, even if the device reports fewer
    // channels. With 2 reported channels and a current range of first 4, count 2, six are offered,
    // so the range in use still appears.
    const int offered = std::max(deviceChannelCount(snapshot, deviceId), current.first + current.count);
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("ChannelPicker"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(ScreenSetupDialog::tr("Out %1").arg(channelRangeText(current)));
    button->setToolTip(ScreenSetupDialog::tr("Which outputs of the device this feed uses"));
    button->setStyleSheet(audioPickerStyle());
    auto *menu = new QMenu(button);
    const auto add = [&](const AudioChannelRange &range, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(current == range);
        // Captures copies, since the menu is used long after this function and its references have
        // gone.
        QObject::connect(action, &QAction::triggered, button, [onPick, range] { onPick(range); });
    };
    menu->addSection(ScreenSetupDialog::tr("Stereo pair"));
    // Pairs start at even channel indexes. With 6 channels, first runs 0, 2, 4; with 3 only 0, so
    // no pair runs past the end. The lower bound of 1 keeps the first pair on offer for a mono
    // device.
    for (int first = 0; first < std::max(offered - 1, 1); first += 2)
        add(AudioChannelRange{first, 2}, channelRangeText(AudioChannelRange{first, 2}));
    menu->addSection(ScreenSetupDialog::tr("Mono"));
    // Ranges count from 0 but the labels from 1: index 0 is shown as "1".
    for (int i = 0; i < offered; ++i)
        add(AudioChannelRange{i, 1}, QString::number(i + 1));
    button->setMenu(menu);
    return button;
}

// Makes a button that plays the tone on the bus with this key. The key is also kept as a property
// on the button.
QPushButton *makeTestToneButton(const QString &busKey)
{
    auto *button = new QPushButton(ScreenSetupDialog::tr("Test tone"));
    button->setObjectName(QStringLiteral("TestTone"));
    button->setProperty("qivBus", busKey);
    button->setIcon(icon(QStringLiteral("waveform"), white(200), 11));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(ScreenSetupDialog::tr(
            "Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go."));
    // Checked once, when the button is made; the rebuild after a routing edit makes a new button
    // and asks again.
    button->setEnabled(AudioEngine::instance()->canTestBus(busKey));
    QObject::connect(button, &QPushButton::clicked, button, [button, busKey] {
        // The engine can still refuse at the moment of the click, so the result is checked here as
        // well.
        if (!AudioEngine::instance()->playTestToneOnBus(busKey))
            QMessageBox::warning(button->window(), ScreenSetupDialog::tr("Test tone"),
                                 ScreenSetupDialog::tr("That output isn’t routed yet — pick a "
                                                       "device and free outputs first."),
                                 QMessageBox::Ok);
    });
    return button;
}

// Derives text and icon from the language the engine says it is playing, not from the button's
// last state. Calling it on every test voice button therefore leaves "Stop" only on the one whose
// language matches.
void updateTestVoiceButton(QAbstractButton *button, const QString &language)
{
    const bool playing = AudioEngine::instance()->testVoiceLanguage() == language;
    button->setText(playing ? ScreenSetupDialog::tr("Stop") : ScreenSetupDialog::tr("Test voice"));
    button->setIcon(icon(playing ? QStringLiteral("stop.fill") : QStringLiteral("waveform"),
                         white(200), 11));
}

// Does nothing while there is no audio page or its layout is not a vertical box, so callers need
// not check whether the tab exists yet.
void ScreenSetupDialog::rebuildAudioTab()
{
    if (auto *layout = qobject_cast<QVBoxLayout *>(audioPage ? audioPage->layout() : nullptr))
        buildAudioTab(layout);
}

// Finds the sliders by object name and takes an active settle timer as the sign of a value not yet
// stored. Renaming the slider or giving the timer another parent would make this skip it without
// notice.
void ScreenSetupDialog::commitPendingAzimuths()
{
    if (!audioPage)
        return;
    for (QSlider *slider : audioPage->findChildren<QSlider *>(QStringLiteral("AzimuthSlider"))) {
        auto *timer = slider->findChild<QTimer *>();
        if (!timer || !timer->isActive())
            continue;
        // Stopped before the commit so the timeout cannot store the value a second time. Replaced
        // sliders stay children of the page until they are deleted, and a later call passes over
        // them because their timers no longer run.
        timer->stop();
        commitTranslationAzimuth(slider->property(kLanguageProperty).toString(), slider->value());
    }
}

// Accepting, rejecting and closing a QDialog all come through here, so a change made less than 400
// ms before is still stored. The commit comes first, while the dialog and its sliders are still in
// use.
void ScreenSetupDialog::done(int result)
{
    commitPendingAzimuths();
    QDialog::done(result);
}

// Stores the angle in the router and in the active venue, each only if it differs there. The two
// are compared separately, so a router that already holds 30 does not keep a venue with another
// angle from being updated.
void ScreenSetupDialog::commitTranslationAzimuth(const QString &language, int degrees)
{
    AudioRouter *router = AudioRouter::instance();
    if (router->azimuth(language) != degrees)
        router->setAzimuth(language, degrees);
    VenueStore &store = VenueStore::instance();
    const VenueProfile *active = store.activeProfile();
    if (!active)
        return;
    const auto it = active->translationAzimuths.constFind(language);
    // An unchanged angle ends here, so it neither saves the profile nor moves its last-used time.
    if (it != active->translationAzimuths.cend() && *it == degrees)
        return;
    // The store hands out a pointer to a const profile, so the edit is made on a copy and given
    // back through updateProfile.
    VenueProfile copy = *active;
    copy.translationAzimuths.insert(language, degrees);
    copy.lastUsedAt = QDateTime::currentDateTimeUtc();
    store.updateProfile(copy);
}

void ScreenSetupDialog::buildAudioTab(QVBoxLayout *layout)
{
    // A slider still waiting for its commit goes with this build: commit it first.
    commitPendingAzimuths();
    // Empties the layout. Rows are widgets that own their inner layouts, so deleting the widget
    // clears the whole row; a bare layout added here directly would leave its widgets behind.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deletion is deferred because a rebuild is often started by a signal from a widget
            // inside this tab, which must outlive its own handler. Hiding keeps the old row from
            // showing beside the new ones until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    AudioRouter *router = AudioRouter::instance();
    AudioEngine *engine = AudioEngine::instance();
    // Taken after the pending azimuths are committed and shared by the role rows, translation rows
    // and zones, so they all describe the same plan.
    const AudioRoutingSnapshot snapshot = AudioEngine::routingSnapshot();

    layout->addWidget(setupMonoLabel(tr("OUTPUT ROUTING"), 11, 2, 128));

    auto *spatialRow = new QWidget;
    auto *spatialLayout = new QHBoxLayout(spatialRow);
    spatialLayout->setContentsMargins(0, 0, 0, 0);
    spatialLayout->setSpacing(12);
    spatialLayout->addLayout(titleColumn(tr("Spatial Audio"),
                                         tr("Hear the service in headphones as if you were in "
                                            "the room. The speakers aren't affected.")),
                             1);
    auto *spatial = new QivSwitch;
    spatial->setObjectName(QStringLiteral("SpatialSwitch"));
    // Set before the connection, otherwise building the tab with spatial audio on would count as
    // an edit and start another rebuild.
    spatial->setChecked(router->spatialEnabled());
    connect(spatial, &QivSwitch::toggled, this, [this](bool on) {
        // With spatial audio off the rebuilt tab has no azimuth rows and so no Stop button, so a
        // playing test voice is ended first.
        if (!on)
            AudioEngine::instance()->stopTestVoice();
        AudioRouter::instance()->setSpatialEnabled(on);
        syncVenue();
        rebuildAudioTab();
    });
    spatialLayout->addWidget(spatial);
    layout->addWidget(spatialRow);

    // Called only within this build, so it may capture by reference; the handlers it connects
    // outlive it and capture by value. The offWhenUnassigned flag decides whether an empty device
    // reads as "Off" or "System default", and an empty title falls back to the role's own label.
    const auto addRoleRow = [&](AudioRouter::Role role, const QString &description,
                                bool offWhenUnassigned, const QString &title) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("RoleRow"));
        row->setProperty("qivRole", int(role));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(12);
        rowLayout->addLayout(
                titleColumn(title.isEmpty() ? AudioRouter::roleLabel(role) : title, description), 1);

        const QAudioDevice device = router->outputDevice(role);
        const bool missing = router->isRoleDeviceMissing(role);
        QToolButton *button = menuButton(240);
        button->setObjectName(QStringLiteral("RoleDevice"));
        // A missing device is tested first, so a role whose assigned device is unplugged is never
        // shown as "Off" or "System default".
        button->setText(missing              ? tr("Assigned device not connected")
                        : device.isNull() && offWhenUnassigned ? tr("Off")
                        : device.isNull()                      ? tr("System default")
                                                               : device.description());
        button->setStyleSheet(roleButtonStyle(missing));
        QMenu *menu = button->menu();
        const auto pick = [this, role](const QByteArray &id) {
            AudioRouter::instance()->setDeviceForRole(role, id);
            syncVenue();
            rebuildAudioTab();
        };
        // An empty id clears the assignment. The same value stands behind both wordings.
        menu->addAction(offWhenUnassigned ? tr("Off") : tr("System default"), button,
                        [pick] { pick(QByteArray()); });
        menu->addSeparator();
        for (const QAudioDevice &output : router->audioOutputDevices()) {
            const QByteArray id = output.id();
            menu->addAction(output.description(), button, [pick, id] { pick(id); });
        }
        rowLayout->addWidget(button);

        const QByteArray stored = router->deviceIdForRole(role);
        // Front of house always gets a channel picker and test tone, since without an assignment
        // it plays on the system default. The other two roles have no output when unassigned, so
        // their rows end with the device button.
        if (role == AudioRouter::frontOfHouse || !stored.isEmpty()) {
            // The front of house id may be stored empty, so its channel count is looked up with
            // the device id from the snapshot. The other roles get here only with a stored id.
            const QString pickerDevice = role == AudioRouter::frontOfHouse
                                                 ? snapshot.fohDeviceId
                                                 : QString::fromUtf8(stored);
            rowLayout->addWidget(makeChannelPicker(
                    snapshot, pickerDevice, router->channels(role),
                    [this, role](const AudioChannelRange &range) {
                        AudioRouter::instance()->setChannels(role, range);
                        syncVenue();
                        rebuildAudioTab();
                    }));
            // The headphones bus goes by a different key from the role's id, so it needs its own
            // case.
            rowLayout->addWidget(makeTestToneButton(role == AudioRouter::binauralHeadphones
                                                            ? binauralRoleName()
                                                            : AudioRouter::roleId(role)));
        }
        layout->addWidget(row);
    };
    addRoleRow(AudioRouter::frontOfHouse, tr("Congregation speakers — media and video audio."),
               false, QString());
    addRoleRow(AudioRouter::stageMonitor, tr("Stage wedge / IEM feed. The same cue, its own device."),
               true, QString());
    addRoleRow(AudioRouter::binauralHeadphones, tr("Where the spatial mix plays"), true,
               tr("Headphones"));

    layout->addSpacing(16);
    layout->addWidget(setupMonoLabel(tr("TRANSLATIONS"), 11, 2, 128));

    // A local copy, ordered by language code: "es" comes before "fr" whatever the order in which
    // they were added.
    const QMap<QString, QByteArray> routes = router->translationRoutes();
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        const QString lang = it.key();
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("TranslationRow"));
        row->setProperty("qivLanguage", lang);
        auto *rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(4);
        auto *first = new QHBoxLayout;
        first->setSpacing(8);
        rowLayout->addLayout(first);
        QLabel *code = uiLabel(lang.toUpper(), 12, white(220), false);
        code->setFixedWidth(38);
        first->addWidget(code);

        const QAudioDevice device = router->translationDevice(lang);
        QToolButton *deviceButton = menuButton(200);
        deviceButton->setObjectName(QStringLiteral("TranslationDevice"));
        const QString full = device.isNull() ? tr("No device") : device.description();
        // Long names are cut at 260 pixels, and the tooltip keeps the full one.
        deviceButton->setText(deviceButton->fontMetrics().elidedText(full, Qt::ElideRight, 260));
        deviceButton->setToolTip(plainTextToolTip(full));
        deviceButton->setStyleSheet(audioPickerStyle());
        deviceButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        for (const QAudioDevice &output : router->audioOutputDevices()) {
            const QByteArray id = output.id();
            deviceButton->menu()->addAction(output.description(), deviceButton, [this, lang, id] {
                AudioRouter::instance()->setTranslationDevice(lang, id);
                syncVenue();
                rebuildAudioTab();
            });
        }
        first->addWidget(deviceButton, 1);
        // With no device the id is empty, and the picker still lists at least the channels in the
        // current range.
        first->addWidget(makeChannelPicker(snapshot, QString::fromUtf8(device.id()),
                                           router->translationChannels(lang),
                                           [this, lang](const AudioChannelRange &range) {
                                               AudioRouter::instance()->setTranslationChannels(lang, range);
                                               syncVenue();
                                               rebuildAudioTab();
                                           }));
        // Translation buses are keyed by prefix and code, for example "tr:es".
        first->addWidget(makeTestToneButton(QStringLiteral("tr:") + lang));

        // The angle matters only in the headphone mix, so this second line exists only while
        // spatial audio is on.
        if (router->spatialEnabled()) {
            auto *second = new QHBoxLayout;
            second->setSpacing(8);
            // 46 is the 38 pixel code label plus the 8 pixel spacing of the line above, which
            // starts this line under the device button.
            second->setContentsMargins(46, 0, 0, 0);
            auto *mark = new QLabel;
            mark->setPixmap(iconPixmap(QStringLiteral("headphones"), white(140), 11));
            mark->setStyleSheet(QStringLiteral("background:transparent;"));
            second->addWidget(mark);
            second->addWidget(setupMonoLabel(tr("In the headphones:"), 9, 0, 140));
            auto *slider = new QSlider(Qt::Horizontal);
            slider->setObjectName(QStringLiteral("AzimuthSlider"));
            // Lets commitPendingAzimuths tell which language a slider found by name belongs to.
            slider->setProperty(kLanguageProperty, lang);
            slider->setRange(-90, 90);
            // The slider works in whole degrees, so 29.6 becomes 30. It is set before valueChanged
            // is connected, so building the row does not start the settle timer.
            slider->setValue(int(std::lround(engine->azimuthForLanguage(lang))));
            slider->setFixedWidth(130);
            slider->setToolTip(tr("Choose where this language sounds in the headphones"));
            second->addWidget(slider);
            QLabel *where = setupMonoLabel(azimuthText(slider->value()), 9, 0, 140);
            where->setObjectName(QStringLiteral("AzimuthText"));
            where->setFixedWidth(60);
            where->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            second->addWidget(where);
            // Must be a child of the slider: commitPendingAzimuths looks for it there, and it is
            // destroyed together with the slider.
            auto *settle = new QTimer(slider);
            settle->setSingleShot(true);
            settle->setInterval(400);
            connect(slider, &QSlider::valueChanged, this, [slider, settle, where, lang](int value) {
                // The engine follows each step at once so the move can be heard; router and venue
                // wait for the commit.
                AudioEngine::instance()->setLanguageAzimuth(lang, value);
                where->setText(azimuthText(value));
                // During a drag the release does the commit. Keys and the wheel give no release,
                // so each step restarts the 400 ms: steps at 0, 200 and 300 ms lead to one commit
                // at about 700 ms, with the last value.
                if (!slider->isSliderDown())
                    settle->start();
            });
            connect(slider, &QSlider::sliderReleased, this, [this, slider, settle, lang] {
                // A timer left running from a key or wheel step just before the drag would
                // otherwise commit again.
                settle->stop();
                commitTranslationAzimuth(lang, slider->value());
            });
            connect(settle, &QTimer::timeout, this,
                    [this, slider, lang] { commitTranslationAzimuth(lang, slider->value()); });

            auto *voice = new QPushButton;
            voice->setObjectName(QStringLiteral("TestVoice"));
            voice->setCursor(Qt::PointingHandCursor);
            voice->setToolTip(tr("Plays a short sound in the headphones from where the slider "
                                 "points. Move the slider while it plays."));
            updateTestVoiceButton(voice, lang);
            // The button is the context object, so the connection ends when a rebuild deletes it.
            connect(engine, &AudioEngine::testVoiceChanged, voice,
                    [voice, lang] { updateTestVoiceButton(voice, lang); });
            // Works as a toggle on what the engine is playing now. It leaves the button's text
            // alone; that changes through testVoiceChanged.
            connect(voice, &QPushButton::clicked, this, [this, lang] {
                AudioEngine *e = AudioEngine::instance();
                if (e->testVoiceLanguage() == lang) {
                    e->stopTestVoice();
                    return;
                }
                if (!e->startTestVoice(lang))
                    QMessageBox::warning(this, tr("Test voice"), headphoneTestProblem(),
                                         QMessageBox::Ok);
            });
            second->addWidget(voice);
            second->addStretch();
            rowLayout->addLayout(second);
        }

        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("RemoveLanguage"));
        remove->setIcon(icon(QStringLiteral("xmark"), white(150), 10));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(tr("Remove %1").arg(lang.toUpper()));
        remove->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
        connect(remove, &QToolButton::clicked, this, [this, lang] {
            AudioRouter::instance()->removeTranslation(lang);
            // The router no longer lists the language at this point, so its code is passed on
            // explicitly.
            syncVenue(lang);
            rebuildAudioTab();
        });
        first->addWidget(remove);
        layout->addWidget(row);
    }

    auto *addRow = new QWidget;
    auto *addColumn = new QVBoxLayout(addRow);
    addColumn->setContentsMargins(0, 0, 0, 0);
    addColumn->setSpacing(4);
    auto *addLine = new QHBoxLayout;
    addLine->setContentsMargins(0, 0, 0, 0);
    addLine->setSpacing(8);
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("LanguageField"));
    field->setPlaceholderText(tr("Language code (es, fr, yo…)"));
    field->setMaximumWidth(200);
    addLine->addWidget(field);
    auto *add = new QPushButton(tr("Add language"));
    add->setObjectName(QStringLiteral("AddLanguage"));
    add->setCursor(Qt::PointingHandCursor);
    addLine->addWidget(add);
    addLine->addStretch();
    addColumn->addLayout(addLine);
    QLabel *problem = setupMonoLabel(QString(), 10, 0, 170, true);
    problem->setObjectName(QStringLiteral("LanguageProblem"));
    problem->hide();
    addColumn->addWidget(problem);
    const auto addLanguage = [this, field, problem] {
        // Normalised before the checks, so " ES " is treated as "es" and is recognised as a
        // duplicate of it.
        const QString code = field->text().trimmed().toLower();
        if (code.isEmpty())
            return;
        // The code becomes part of settings keys; a listed one keeps its device.
        if (!isLanguageTag(code)) {
            problem->setText(tr("Use a language code: letters, digits and “-”, at most 16."));
            problem->show();
            return;
        }
        if (AudioRouter::instance()->translationRoutes().contains(code)) {
            problem->setText(tr("%1 is already listed.").arg(code.toUpper()));
            problem->show();
            return;
        }
        // Listed with an empty device id; the device is chosen afterwards in the new row. The
        // rebuild also replaces the input field and the problem label, which clears both.
        AudioRouter::instance()->setTranslationDevice(code, QByteArray());
        rebuildAudioTab();
    };
    connect(add, &QPushButton::clicked, this, addLanguage);
    connect(field, &QLineEdit::returnPressed, this, addLanguage);
    layout->addWidget(addRow);

    layout->addWidget(setupMonoLabel(
            tr("Routing only — QIV does not record an interpreter's microphone."), 10, 0,
            110, true));

    // Comes after the loop that emptied the layout and uses the same snapshot, so the zones are
    // rebuilt together with the rows above them.
    buildZonesSection(layout, snapshot);
    // Takes up the spare height so the rows stay together at the top. It is a plain layout item
    // without a widget, which the emptying loop just deletes.
    layout->addStretch();
}

} // namespace qiv
