// The collapsed section under the columns: software rendering and the overlay NDI source.

#include "setup/screens/screensetupdialog.h"

#include "audio/outputbus.h"
#include "outputs/ndiruntime.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

// Builds the collapsed section with two switches that are kept in application settings, not per
// output. Each switch takes its state from QSettings while it is built and writes its key back
// when toggled; the overlay switch also announces the change on the output bus. The disclosure
// button at the top shows or hides the body and, on opening, makes the dialog taller if its
// contents need it. The section is returned without a parent, so the caller has to place it in a
// layout or widget that will own it.
QWidget *ScreenSetupDialog::buildAdvancedSection()
{
    const QColor text(255, 255, 255, 140);
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("AdvancedSection"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->setSpacing(8);

    auto *disclosure = new QToolButton;
    disclosure->setObjectName(QStringLiteral("AdvancedDisclosure"));
    disclosure->setCheckable(true);
    disclosure->setCursor(Qt::PointingHandCursor);
    disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure->setArrowType(Qt::RightArrow);
    disclosure->setText(tr("  ADVANCED — RENDERER · NDI"));
    disclosure->setFont(monoFont(10, 1.5));
    disclosure->setStyleSheet(QStringLiteral(
            "QToolButton{color:rgba(255,255,255,0.55);background:transparent;border:none;}"));
    layout->addWidget(disclosure);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("AdvancedBody"));
    // Hidden to match the unchecked button and its right arrow. The toggled signal fires only on a
    // change, so these three must agree from the start.
    body->hide();
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 4, 0, 0);
    bodyLayout->setSpacing(8);
    bodyLayout->addWidget(monoLabel(tr("RENDERER"), 11, 0, QColor(255, 255, 255, 128)));
    auto *software = new QivSwitch(tr("Draw without the graphics card"));
    software->setObjectName(QStringLiteral("SoftwareRendering"));
    software->setFont(uiFont(13));
    // Set before the connection below, so showing the stored value does not write it back.
    software->setChecked(QSettings().value(QStringLiteral("render/software"), false).toBool());
    connect(software, &QivSwitch::toggled, this,
            [](bool on) { QSettings().setValue(QStringLiteral("render/software"), on); });
    bodyLayout->addWidget(software);
    bodyLayout->addWidget(
            uiLabel(tr("Slower, and it fixes an output that is black, torn or flickering on a "
                       "machine whose graphics driver cannot be trusted. Takes effect when "
                       "QIV Vavozarar restarts."),
                    11, text, true));

    bodyLayout->addWidget(monoLabel(QStringLiteral("NDI"), 11, 0, QColor(255, 255, 255, 128)));
    // Asked once per build. The answer picks both explanations and decides whether the overlay
    // switch can be used.
    const bool ndi = ndiRuntimeAvailable();
    const QString missing
            = tr("NDI SDK not installed. Run the NDI install step, then relaunch QIV.");
    QLabel *ndiText
            = uiLabel(ndi ? tr("Any screen can be an NDI feed: select it on the left, click its "
                               "destination box, and choose NDI. It is sent under that screen's "
                               "name, stage screens included.")
                          : missing,
                      11, text, true);
    ndiText->setObjectName(QStringLiteral("NdiText"));
    bodyLayout->addWidget(ndiText);
    auto *overlays = new QivSwitch(tr("Overlay source with transparency"));
    overlays->setObjectName(QStringLiteral("OverlaySource"));
    overlays->setFont(uiFont(13));
    overlays->setEnabled(ndi);
    // Without the runtime the switch shows off even when the stored value is true. The stored
    // value survives, because the handler that writes it is connected only afterwards.
    overlays->setChecked(
            ndi && QSettings().value(QStringLiteral("stream/ndiOverlaysEnabled"), false).toBool());
    connect(overlays, &QivSwitch::toggled, this, [](bool on) {
        QSettings().setValue(QStringLiteral("stream/ndiOverlaysEnabled"), on);
        // Sent after the setting is written, so a listener that reads the key gets the new value.
        emit OutputBus::instance()->changed(QStringLiteral("ndiOverlays"));
    });
    bodyLayout->addWidget(overlays);
    // Read at build time, so a later change of the name shows here only after the section is built
    // again. With nothing stored the text names "QIV Vavozarar Overlays".
    const QString ndiName
            = QSettings().value(QStringLiteral("stream/ndiName"), QStringLiteral("QIV Vavozarar"))
                      .toString();
    QLabel *overlayText
            = uiLabel(ndi ? tr("Lower thirds and logo only, on a transparent background, for "
                               "vMix, OBS, ATEM or TriCaster. Appears as \"%1\".")
                                      .arg(ndiName + QStringLiteral(" Overlays"))
                          : missing,
                      11, text, true);
    overlayText->setObjectName(QStringLiteral("OverlayText"));
    // The name comes from settings, so characters such as < must appear as typed and not be taken
    // as markup.
    overlayText->setTextFormat(Qt::PlainText);
    bodyLayout->addWidget(overlayText);
    layout->addWidget(body);

    connect(disclosure, &QToolButton::toggled, this, [this, disclosure, body](bool open) {
        body->setVisible(open);
        disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // Runs after the body is made visible, because a hidden body does not count towards the
        // minimum size. The "this->" matters: the plain name layout is the section's local
        // variable here, not the dialog's layout.
        if (open && this->layout()) {
            const int needed = this->layout()->totalMinimumSize().height();
            // Only ever grows: a dialog 600 high that needs 720 becomes 720, one 800 high stays.
            // Closing the section does not shrink it again.
            if (needed > height())
                resize(width(), needed);
        }
    });
    return section;
}

} // namespace qiv
