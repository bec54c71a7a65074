/*
 * Follows a speaker through the live cue's slides. Session::hear turns the slides into a script
 * with one line per slide, feeds each transcript line to the follower, goes live with the slide
 * the follower reaches and then fires the markers it reports. teleprompterView reads the same
 * script and follower, or a preview script when they do not match what is live. m_syncedSlide ties
 * the two sides together: it holds the slide the follower was last aligned with, so a difference
 * from the live slide means someone else moved it.
 */
#include "detection/lyrics/followsession.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <algorithm>

namespace qiv::follow {

namespace {

const QString kEnabledKey = QStringLiteral("v3/followByVoice");

// Songs and scripture are left out, so hear() and teleprompterView() treat them like no cue at
// all.
bool isFollowedKind(const Cue &cue)
{
    return cue.kind != CueKind::song && cue.kind != CueKind::scripture;
}

// Decomposed, without marks, case-folded: "Élodie" and "elodie" compare equal.
QString foldKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark())
            kept.append(c);
    }
    return kept.toCaseFolded();
}

int firstWordOfSlide(const Script &script, int slide)
{
    if (script.lines.isEmpty())
        return 0;
    // The clamp covers a slide index beyond the script's lines, which then maps to the last line.
    return script.lines.at(std::clamp<qsizetype>(slide, 0, script.lines.size() - 1)).firstWord;
}

} // namespace

bool followByVoiceEnabled()
{
    return QSettings().value(kEnabledKey, false).toBool();
}

QString slideAnchorText(const QList<Slide> &slides)
{
    QStringList texts;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const Slide &slide = slides.at(i);
        QString text = slide.notes.trimmed();
        if (text.isEmpty()) {
            if (slide.kind == SlideKind::text)
                text = slide.lines.join(QLatin1Char(' '));
            else if (slide.kind == SlideKind::scripture)
                text = slide.verses.join(QLatin1Char(' '));
        }
        // A line break inside the notes could start a new paragraph and shift all later slides, so
        // breaks become spaces.
        text = text.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        // An empty slide still needs a paragraph to keep the numbering; the second slide becomes
        // "[slide 2]".
        if (text.isEmpty())
            text = QStringLiteral("[slide %1]").arg(i + 1);
        texts.append(text);
    }
    return texts.join(QStringLiteral("\n\n"));
}

// The last word must be the number and the words before it the keyword: "Cam 3" gives input 3, a
// bare "5" gives input 5, "macro 0" gives macro 0, while "cam 0" and "fade 2" give nothing.
std::optional<AtemDirective> parseDirective(const QString &value)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QStringList parts = value.toLower().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    const QString last = parts.takeLast();
    // toInt() would also accept a sign, so only plain digits pass; its own result still catches
    // numbers too large for int.
    if (!std::all_of(last.cbegin(), last.cend(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    bool ok = false;
    const int number = last.toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QString keyword = parts.join(QLatin1Char(' '));
    static const QStringList inputWords{QStringLiteral("input"), QStringLiteral("in"),
                                        QStringLiteral("cam"),   QStringLiteral("camera"),
                                        QStringLiteral("cut"),   QStringLiteral("source")};
    if (keyword.isEmpty() || inputWords.contains(keyword)) {
        if (number > 0)
            return AtemDirective{number, -1};
        return std::nullopt;
    }
    if (keyword == QLatin1String("macro"))
        return AtemDirective{0, number};
    return std::nullopt;
}

Session::Session() : m_startTime(QDateTime::currentDateTimeUtc()) {}

Session &session()
{
    static Session followSession;
    return followSession;
}

void Session::setEnabled(bool on)
{
    QSettings().setValue(kEnabledKey, on);
    if (!on)
        reset();
}

// Drops the following state only. The switcher callback and the preview script stay, and without a
// follower the next hear() builds everything anew.
void Session::reset()
{
    m_follower.reset();
    m_script.reset();
    m_cueId.clear();
    m_syncedSlide.reset();
    m_lastState.reset();
}

// The follower's times are seconds on this one scale, so hear() and teleprompterView() must both
// convert through here.
double Session::secondsSinceStart(const QDateTime &t) const
{
    return double(m_startTime.msecsTo(t)) / 1000.0;
}

bool Session::hear(const QString &text, RevozoruvEngine *engine, double lineSeconds,
                   const QDateTime &heardAt)
{
    const Cue *cue = engine && followByVoiceEnabled() ? engine->live().liveCue() : nullptr;
    const QList<Slide> slides
            = cue && isFollowedKind(*cue) ? LiveModel::slidesForCue(*cue) : QList<Slide>();
    // A single slide without notes offers nothing to follow. No engine, the setting being off or
    // an unfollowed cue also end here, through the empty list.
    if (slides.isEmpty() || (slides.size() == 1 && slides.first().notes.trimmed().isEmpty())) {
        reset();
        return false;
    }

    const int live = std::max(engine->live().slideIndex(), 0);
    const double t = secondsSinceStart(heardAt);
    if (!m_follower || cue->id != m_cueId || slides.size() != m_slideCount) {
        // The follower refers to the script, so it goes first.
        m_follower.reset();
        m_script = std::make_shared<const Script>(buildScript(slideAnchorText(slides)));
        m_follower = std::make_unique<ScriptFollower>(*m_script);
        m_cueId = cue->id;
        m_slideCount = int(slides.size());
        m_syncedSlide.reset();
    }
    // An empty optional differs from any index, so a fresh script is always aligned. The position
    // names the last word read: a slide that starts at word 12 sets it to 11.
    if (m_syncedSlide != live) {
        m_follower->reposition(firstWordOfSlide(*m_script, live) - 1, t);
        m_syncedSlide = live;
    }

    const ScriptFollower::Update update = m_follower->hear(text, true, t - lineSeconds, t);
    m_lastState = update.state;

    // The word after the position chooses the slide, so the next slide can come up once the last
    // word of the current one is read.
    const int line = m_script->lineOfWord(update.position + 1);
    if (update.moved && line != live && line < m_slideCount) {
        // Recorded before going live, so that the next heard line does not take this move for a
        // manual one and reposition the follower.
        m_syncedSlide = line;
        const QList<Cue> &cues = engine->runningOrder().cues();
        // goLive() takes a row, not an id, so the cue's current place in the running order is
        // looked up.
        const auto found = std::find_if(cues.cbegin(), cues.cend(),
                                        [this](const Cue &c) { return c.id == m_cueId; });
        if (found != cues.cend())
            engine->live().goLive(int(found - cues.cbegin()), line);
    }
    for (const CueMarker &marker : update.fired)
        fireCueMarker(marker, engine);
    return true;
}

// Marker names match in exact case, and unknown names do nothing.
void Session::fireCueMarker(const CueMarker &marker, RevozoruvEngine *engine)
{
    if (!engine)
        return;
    const QString value = marker.value.trimmed();
    if (marker.name == QLatin1String("LT")) {
        LowerThirdModel &lowerThirds = engine->lowerThirdModel();
        const QString lower = value.toLower();
        if (lower == QLatin1String("off") || lower == QLatin1String("clear")
            || lower == QLatin1String("hide")) {
            lowerThirds.hide();
            return;
        }
        const QList<LowerThird> &library = lowerThirds.lowerThirds();
        // The whole value is tried as a title first, so a title that itself contains a comma is
        // found before the value is split.
        const QString key = foldKey(value);
        for (const LowerThird &lt : library) {
            if (foldKey(lt.title) == key) {
                lowerThirds.show(lt.id);
                return;
            }
        }
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        const QString name = (comma < 0 ? value : value.left(comma)).trimmed();
        if (name.isEmpty())
            return;
        // An existing title wins, and the subtitle in the marker is then not used.
        for (const LowerThird &lt : library) {
            if (lt.title.compare(name, Qt::CaseInsensitive) == 0) {
                lowerThirds.show(lt.id);
                return;
            }
        }
        // "Welcome, Main hall" becomes title "Welcome" and subtitle "Main hall". It is saved
        // before it is shown, because show() receives only the id.
        LowerThird made;
        made.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        made.title = name;
        made.subtitle = comma < 0 ? QString() : value.mid(comma + 1).trimmed();
        engine->saveLowerThird(made);
        lowerThirds.show(made.id);
    } else if (marker.name == QLatin1String("SCENE")) {
        for (const SceneGroup &group : engine->scenes().groups()) {
            if (group.name.compare(value, Qt::CaseInsensitive) == 0) {
                const QString id = group.id;
                engine->recallSceneGroup(id);
                return;
            }
        }
    } else if (marker.name == QLatin1String("ATEM")) {
        const std::optional<AtemDirective> directive = parseDirective(value);
        if (!directive || !m_switcherCut)
            return;
        QString label;
        // The label is the text of the slide's script line, cut to 40 characters, so the operator
        // can see where the cut came from.
        if (m_script && marker.lineIndex >= 0 && marker.lineIndex < m_script->lines.size())
            label = m_script->lines.at(marker.lineIndex).text;
        if (label.isEmpty())
            label = QStringLiteral("A cue marker");
        m_switcherCut(*directive, label.left(40));
    }
}

std::optional<TeleprompterView> Session::teleprompterView(const RevozoruvEngine *engine,
                                                          const QDateTime &now)
{
    const Cue *cue = engine ? engine->live().liveCue() : nullptr;
    if (!cue || !isFollowedKind(*cue))
        return std::nullopt;
    const QList<Slide> slides = LiveModel::slidesForCue(*cue);
    if (slides.isEmpty())
        return std::nullopt;
    const int live = engine->live().slideIndex();
    // The follower's position counts only while it belongs to this cue and slide. After a manual
    // slide change the preview below takes over until hear() aligns the follower again.
    if (m_follower && m_cueId == cue->id && m_slideCount == slides.size() && m_lastState
        && m_syncedSlide == live)
        return TeleprompterView{m_script, m_follower->displayPosition(secondsSinceStart(now)),
                                true};

    const QString text = slideAnchorText(slides);
    // Parsed again only when the text changes. Views share ownership, so a script handed out
    // earlier outlives its replacement here.
    if (!m_previewScript || text != m_previewText) {
        m_previewText = text;
        m_previewScript = std::make_shared<const Script>(buildScript(text));
    }
    if (m_previewScript->lines.isEmpty())
        return std::nullopt;
    // One before the slide's first word, so on the first slide, starting at word 0, the position
    // is -1: nothing read yet.
    return TeleprompterView{m_previewScript,
                            double(firstWordOfSlide(*m_previewScript, std::max(live, 0)) - 1),
                            false};
}

} // namespace qiv::follow
