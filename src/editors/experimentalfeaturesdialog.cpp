#include "editors/experimentalfeaturesdialog.h"

#include "render/renderfonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

struct FeatureCard
{
    QString icon;
    QString title;
    QString toggle;
    QString status;
    QColor statusColour;
    QString description;
};

QWidget *featureCard(const FeatureCard &card)
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("experimentalCard"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(
            QStringLiteral("background:%1;border-radius:8px;").arg(QStringLiteral("#1a1a1a")));
    auto *box = new QVBoxLayout(widget);
    box->setContentsMargins(12, 12, 12, 12);
    box->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(card.icon, kAccent, 14));
    titleRow->addWidget(glyph);
    titleRow->addWidget(uiLabel(card.title, 13, Qt::white, false));
    titleRow->addStretch();
    box->addLayout(titleRow);

    auto *toggleRow = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(uiLabel(card.toggle, 13, QColor(255, 255, 255, 217), false));
    texts->addWidget(uiLabel(card.status, 11, card.statusColour, true));
    toggleRow->addLayout(texts, 1);
    auto *check = new QCheckBox;
    check->setChecked(false);
    check->setEnabled(false);
    toggleRow->addWidget(check, 0, Qt::AlignTop);
    auto *dot = new QWidget;
    dot->setAttribute(Qt::WA_StyledBackground);
    dot->setFixedSize(8, 8);
    dot->setStyleSheet(QStringLiteral("background:rgba(255,255,255,102);border-radius:4px;"));
    toggleRow->addWidget(dot, 0, Qt::AlignVCenter);
    box->addLayout(toggleRow);

    box->addWidget(uiLabel(card.description, 11, QColor(255, 255, 255, 128), true));
    return widget;
}

} // namespace

ExperimentalFeaturesDialog::ExperimentalFeaturesDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Experimental Features"));
    setFixedSize(520, 400);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(16);

    auto *heading = new QLabel(tr("Experimental Features"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(uiFontSemibold(22));
    heading->setStyleSheet(QStringLiteral("color:white;"));
    main->addWidget(heading);

    main->addWidget(featureCard(
            {QStringLiteral("video.badge.plus"), tr("NDI Receive (Beta)"), tr("Enable NDI Receive"),
             tr("NDI SDK not linked — toggle has no effect yet"), QColor(255, 159, 64),
             tr("Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources "
                "automatically and route them into the background layer.")}));
    main->addWidget(featureCard(
            {QStringLiteral("person.2.wave.2"), tr("Speaker Diarization (Beta)"),
             tr("Enable Speaker Diarization"),
             tr("No model installed — using silence-gap detection"), QColor(255, 255, 255, 140),
             tr("No diarization model found. Using silence-gap detection (alternate speakers on "
                "pauses > 1.5 s). Drop a diarization model into the app folder to enable full "
                "diarization.")}));
    main->addStretch();
}

} // namespace qiv
