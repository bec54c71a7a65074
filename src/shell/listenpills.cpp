#include "shell/listenpills.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

const QColor kGreen(0x22, 0xC5, 0x5E);
const QColor kAmber(0xF5, 0x9E, 0x0B);
const QColor kRed(0xEF, 0x44, 0x44);
const QColor kBrandRed(0xC8, 0x10, 0x2E);

} // namespace

QString fadedColour(const QColor &colour, double opacity)
{
    QColor faded = colour;
    faded.setAlphaF(std::clamp(colour.alphaF() * opacity, 0.0, 1.0));
    return faded.name(QColor::HexArgb);
}

QString silentInputText(const QString &inputName)
{
    return inputName.isEmpty()
                   ? tr("Nothing is being heard: the system's default input sends only silence. "
                        "Check the cable and that the desk send is up, or choose another input in "
                        "Detection Settings.")
                   : tr("Nothing is being heard: the input \"%1\" sends only silence. Check the "
                        "cable and that the desk send is up, or choose another input in Detection "
                        "Settings.")
                             .arg(inputName);
}

QString lostInputText(const QString &inputName)
{
    if (inputName.isEmpty())
        return QString();
    return tr("Nothing is coming from the input \"%1\". QIV hears nothing until it is back; "
              "STOP ends listening.")
            .arg(inputName);
}

ListenPillLook listenPillLook(ListenState state, bool listening, bool recentModelSwitch,
                              const QString &inputName)
{
    const QString toggle = tr("Toggle song/scripture detection");
    ListenPillLook look;
    switch (state) {
    case ListenState::idle:
        look = {tr("IDLE"), QColor(255, 255, 255, 128), toggle, {}};
        break;
    case ListenState::listening:
        look = {tr("LISTENING"), kGreen, toggle, {}};
        break;
    case ListenState::demo:
        look = {tr("DEMO"), kGreen, toggle, {}};
        break;
    case ListenState::noWords:
        look = {tr("NO WORDS"), kAmber,
                tr("Sound is reaching QIV, but no words have come through for 15 seconds. Fine "
                   "during an instrumental; otherwise check the input device and the mic gain. "
                   "Click to stop."),
                {}};
        break;
    case ListenState::loadingModel:
        look = {tr("LOADING MODEL"), kAmber,
                recentModelSwitch
                        ? tr("This PC couldn't keep up with the large speech model, so QIV is "
                             "switching to the faster one (Base). Listening carries on. Click to "
                             "stop.")
                        : tr("QIV is loading its speech model — detection starts when it is "
                             "ready. Click to stop."),
                {}};
        break;
    case ListenState::fallingBehind:
        look = {tr("FALLING BEHIND"), kAmber,
                tr("This PC can't keep up with the speech model and is skipping audio. Choose "
                   "the faster model (Base) in Detection Settings. Click to stop."),
                {}};
        break;
    case ListenState::modelFailed:
        look = {tr("MODEL FAILED"), kRed,
                tr("The speech model failed to load, so nothing is being transcribed. Open "
                   "Detection Settings and choose another model, or restart QIV. Click to stop."),
                {}};
        break;
    case ListenState::micLost:
        look = {tr("MIC LOST"), kRed,
                inputName.isEmpty()
                        ? tr("The detection microphone was lost. Check the cable or interface, "
                             "then click to try again.")
                        : tr("Nothing is coming from the input \"%1\". Check the cable or "
                             "interface, then click to try again.")
                                  .arg(inputName),
                {}};
        break;
    case ListenState::builtInMic:
        look = {tr("BUILT-IN MIC"), kAmber,
                tr("The input chosen for detection isn't connected, so QIV is listening through "
                   "another input (usually the PC's own mic). Reconnect it or choose an input in "
                   "Detection Settings. Click to stop."),
                {}};
        break;
    case ListenState::silentInput:
        look = {tr("NO SOUND"), kRed,
                silentInputText(inputName) + QLatin1Char(' ') + tr("Click to stop."), {}};
        break;
    }
    look.iconName = state == ListenState::micLost ? QStringLiteral("mic.slash.fill")
                    : listening                    ? QStringLiteral("waveform")
                                                   : QStringLiteral("waveform.slash");
    return look;
}

MatcherPillLook matcherPillLook(MatchCertainty level, bool song, double confidence,
                                double voteRatio, double minimum)
{
    MatcherPillLook look;
    look.percent = int(std::round(std::min(confidence, 1.0) * 100.0));
    const char *context = "DetectionController";
    switch (level) {
    case MatchCertainty::sure:
        look.word = QCoreApplication::translate(context, "sure");
        look.colour = kGreen;
        break;
    case MatchCertainty::guessing:
        look.word = QCoreApplication::translate(context, "guessing");
        look.colour = kAmber;
        break;
    default:
        look.word = QCoreApplication::translate(context, "unsure");
        look.colour = QColor(255, 255, 255, 140);
        break;
    }
    look.iconName = song ? QStringLiteral("music.note") : QStringLiteral("text.bubble");
    look.background
            = QStringLiteral("#MatcherPill{background:%1;border-radius:9px;}")
                      .arg(level == MatchCertainty::unsure ? QStringLiteral("#ff1a1a1a")
                                                           : fadedColour(look.colour, 0.15));
    look.toolTip = song ? tr("Song match %1% — sure means it leads the next song by your MIN "
                             "MATCH CONFIDENCE (%2x), enough to take it live.")
                                  .arg(look.percent)
                                  .arg(QString::number(voteRatio, 'f', 1))
                        : tr("Spoken cue match %1% — sure means it clears your MIN MATCH "
                             "CONFIDENCE (%2%).")
                                  .arg(look.percent)
                                  .arg(int(std::round(minimum * 100.0)));
    return look;
}

OperatorMicPillLook operatorMicPillLook(bool active, bool starting, int failure)
{
    if (!active && failure == 3)
        return {tr("NO MIC"), kAmber, QString(),
                tr("No microphone could be opened for voice commands. Check that one is connected "
                   "and chosen in Detection Settings.")};
    if (!active)
        return {tr("OP MIC"), QColor(255, 255, 255, 115), QString(),
                tr("Operator mic — voice commands. Click to start.")};
    const QString style = QStringLiteral("#OpMicPill{background:%1;border-radius:9px;}")
                                  .arg(fadedColour(kBrandRed, 0.15));
    if (starting)
        return {tr("OP MIC"), kBrandRed, style, tr("Operator mic starting…")};
    return {tr("OP MIC"), kBrandRed, style,
            tr("Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.")};
}

} // namespace qiv
