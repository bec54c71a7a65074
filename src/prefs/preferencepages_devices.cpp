#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "detection/controller/detectioncontroller.h"
#include "outputs/atemswitcher.h"
#include "speech/detectioninput.h"
#include "speech/systemdefaultinput.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

const QString kAudioInputKey = QStringLiteral("detection/audioInputId");

QPushButton *detectionSettingsButton()
{
    auto *open = new QPushButton(tr("Open Detection Settings…"));
    open->setObjectName(QStringLiteral("Primary"));
    QObject::connect(open, &QPushButton::clicked, open, [open] { triggerDetectionSettingsAction(open); });
    return open;
}

QFont faceFont(const QString &family, int pixelSize, bool mono)
{
    QFont font(isRightToLeftUiLanguage() ? QStringLiteral("Geist") : family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(mono && !isRightToLeftUiLanguage() ? QFont::Monospace : QFont::SansSerif);
    return font;
}

QWidget *audioInputRow(const QAudioDevice &device, bool isDefault, bool selected)
{
    auto *row = new QToolButton;
    row->setObjectName(QStringLiteral("AudioInRow"));
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setStyleSheet(QStringLiteral("QToolButton#AudioInRow{border:none;border-radius:4px;background:%1;}")
                           .arg(selected ? QStringLiteral("rgba(200,16,46,0.12)") : QStringLiteral("#1a1a1a")));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(8, 5, 8, 5);
    h->setSpacing(8);
    auto *mic = new QLabel;
    mic->setPixmap(iconPixmap(QStringLiteral("mic.fill"),
                              selected ? QColor(0xC8, 0x10, 0x2E) : QColor(255, 255, 255, 140), 12));
    h->addWidget(mic);
    auto *block = new QVBoxLayout;
    block->setSpacing(1);
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    auto *name = new QLabel(device.description());
    name->setObjectName(QStringLiteral("AudioInName"));
    QFont nameFont(QStringLiteral("Geist"));
    nameFont.setPixelSize(11);
    nameFont.setStyleHint(QFont::SansSerif);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
    line->addWidget(name);
    if (isDefault) {
        auto *tag = new QLabel(tr("default"));
        tag->setObjectName(QStringLiteral("AudioInDefault"));
        tag->setFont(faceFont(QStringLiteral("Geist Mono"), 8, true));
        tag->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.45);background:transparent;"));
        line->addWidget(tag);
    }
    line->addStretch();
    block->addLayout(line);
    auto *detail = new QLabel(tr("%1 ch · %2 Hz")
                                  .arg(deviceChannelCount(device))
                                  .arg(device.preferredFormat().sampleRate()));
    detail->setObjectName(QStringLiteral("AudioInDetail"));
    detail->setFont(faceFont(QStringLiteral("Geist Mono"), 9, true));
    detail->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);background:transparent;"));
    block->addWidget(detail);
    h->addLayout(block, 1);
    if (selected) {
        auto *badge = new QLabel(tr("ACTIVE"));
        badge->setObjectName(QStringLiteral("AudioInActive"));
        badge->setFont(monoFont(9, 1.5));
        badge->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(QStringLiteral("#C8102E")));
        h->addWidget(badge);
    }
    row->setMinimumHeight(h->sizeHint().height());
    return row;
}

} // namespace

void buildAudio(QVBoxLayout *layout, PreferencesDialog *dialog)
{
    layout->addWidget(prefSectionTitle(tr("Audio")));
    layout->addWidget(prefNote(tr("Detailed audio configuration lives in Detection → Detection Settings…")));
    layout->addWidget(detectionSettingsButton(), 0, Qt::AlignLeft);
    layout->addWidget(prefDivider());

    auto *header = new QHBoxLayout;
    header->addWidget(prefRowLabel(tr("Transcription input device")));
    header->addStretch();
    auto *rescan = new QToolButton;
    rescan->setObjectName(QStringLiteral("AudioInRescan"));
    rescan->setCursor(Qt::PointingHandCursor);
    rescan->setIcon(icon(QStringLiteral("arrow.clockwise"), QColor(255, 255, 255, 170), 12));
    rescan->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    rescan->setToolTip(tr("Re-scan audio devices"));
    header->addWidget(rescan);
    layout->addLayout(header);

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("AudioInList"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(4);
    layout->addWidget(list);
    layout->addWidget(prefHint(
        tr("Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.")));

    // The list refills itself after a selection, so the function refers to itself.
    auto refresh = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weak = refresh;
    QPointer<PreferencesDialog> guard(dialog);
    *refresh = [list, listLayout, weak, guard] {
        clearLayout(listLayout);
        QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        const QByteArray defaultId = systemDefaultAudioInput().id();
        std::stable_sort(inputs.begin(), inputs.end(), [&defaultId](const QAudioDevice &a, const QAudioDevice &b) {
            const bool aDefault = a.id() == defaultId;
            const bool bDefault = b.id() == defaultId;
            if (aDefault != bDefault)
                return aDefault;
            return a.description().compare(b.description(), Qt::CaseInsensitive) < 0;
        });
        if (inputs.isEmpty()) {
            listLayout->addWidget(prefNote(tr("No audio input devices found.")));
            return;
        }
        const QString stored = QSettings().value(kAudioInputKey).toString();
        for (const QAudioDevice &device : inputs) {
            const QString idText = QString::fromUtf8(device.id());
            const bool isDefault = device.id() == defaultId;
            const bool selected = stored.isEmpty() ? isDefault : idText == stored;
            QWidget *row = audioInputRow(device, isDefault, selected);
            QObject::connect(static_cast<QToolButton *>(row), &QToolButton::clicked, list,
                             [idText, weak, guard] {
                                 QSettings().setValue(kAudioInputKey, idText);
                                 if (!guard)
                                     return;
                                 if (DetectionController *detection = guard->detection())
                                     detection->reloadBackend();
                                 QTimer::singleShot(0, guard.data(), [weak] {
                                     if (auto again = weak.lock())
                                         (*again)();
                                 });
                             });
            listLayout->addWidget(row);
        }
        list->adjustSize();
    };
    QObject::connect(rescan, &QToolButton::clicked, list, [refresh] { (*refresh)(); });
    (*refresh)();
}

void buildDetection(QVBoxLayout *layout)
{
    layout->addWidget(prefSectionTitle(tr("Detection")));
    layout->addWidget(prefNote(tr("How detection listens and matches songs is set in Detection › Detection Settings….")));
    layout->addWidget(detectionSettingsButton(), 0, Qt::AlignLeft);
}

AtemTarget atemTestTarget(const QString &hostField, const QString &portField)
{
    AtemTarget target;
    target.host = hostField.isEmpty() ? QStringLiteral("192.168.1.100") : hostField;
    if (portField.isEmpty()) {
        target.port = 9910;
    } else {
        bool ok = false;
        const ushort port = portField.toUShort(&ok, 10);
        target.port = ok ? port : 0;
    }
    return target;
}

void buildAtem(QVBoxLayout *layout, PreferencesDialog *dialog)
{
    layout->addWidget(prefSectionTitle(tr("ATEM Switcher")));
    layout->addWidget(prefNote(
        tr("Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.")));
    layout->addWidget(prefSwitch(tr("Enable ATEM"), QStringLiteral("atemEnabled"), false));
    layout->addWidget(prefNote(
        tr("With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts "
           "to it the moment that cue goes live. Macro triggering is not offered — its command has never "
           "been confirmed against real hardware, and a cue that fires a blank during a service is worse "
           "than one that does nothing.")));
    layout->addWidget(prefRowLabel(tr("Host")));
    QLineEdit *host = prefLineEdit(QStringLiteral("192.168.1.100"), QStringLiteral("atemHost"));
    host->setObjectName(QStringLiteral("AtemHost"));
    layout->addWidget(host);
    layout->addWidget(prefRowLabel(tr("Port")));
    QLineEdit *port = prefLineEdit(QStringLiteral("9910"), QStringLiteral("atemPort"));
    port->setObjectName(QStringLiteral("AtemPort"));
    layout->addWidget(port);

    auto *row = new QHBoxLayout;
    auto *test = new QPushButton(tr("Test connection"));
    test->setObjectName(QStringLiteral("AtemTest"));
    row->addWidget(test, 0, Qt::AlignLeft);
    QLabel *status = prefNote(QString());
    status->setObjectName(QStringLiteral("AtemStatus"));
    row->addWidget(status, 1);
    layout->addLayout(row);

    QPointer<PreferencesDialog> guard(dialog);
    QObject::connect(test, &QPushButton::clicked, status, [guard, host, port, status] {
        if (!guard)
            return;
        const AtemTarget target = atemTestTarget(host->text(), port->text());
        AtemClient *&client = guard->switcherTestClient();
        if (!client) {
            client = new AtemClient(guard);
            // Connected only once the switcher answered.
            client->setReplyTimeoutMs(2000);
            QObject::connect(client, &AtemClient::statusChanged, status, [status](AtemClient::Status s) {
                status->setText(s == AtemClient::Connected ? tr("✓ Connected")
                                : s == AtemClient::Failed  ? tr("✗ No response")
                                                           : tr("Connecting…"));
            });
        }
        status->setText(tr("Connecting…"));
        client->connectToSwitcher(target.host, target.port);
    });
}

} // namespace qiv
