// Scripture cues from the workspace's verses, and the Options menu whose
// "bible/" settings decide what a scripture slide shows.

#include "workspaces/bibleworkspace.h"

#include "bible/scriptureslides.h"
#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "model/ids.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include <algorithm>

namespace qiv {

namespace {

bool boolSetting(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

int slideLength(const QSettings &settings)
{
    const int length = settings.value(QStringLiteral("bible/splitLength"), 160).toInt();
    return length == 110 || length == 240 ? length : 160;
}

// One checkable action bound to "bible/" + name; `changed` runs after the value is stored.
QAction *addSettingToggle(QMenu *menu, const QString &text, const QString &name, bool defaultValue,
                          const std::function<void(bool)> &changed)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(boolSetting(QSettings(), QStringLiteral("bible/") + name, defaultValue));
    QObject::connect(action, &QAction::toggled, menu, [name, changed](bool on) {
        QSettings().setValue(QStringLiteral("bible/") + name, on);
        if (changed)
            changed(on);
    });
    return action;
}

} // namespace

QString BibleWorkspace::passageReference(const QList<int> &verses) const
{
    QList<int> sorted = verses;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return QStringLiteral("%1 %2:%3").arg(m_book).arg(m_chapter).arg(verseRangeLabel(sorted));
}

QList<Slide> BibleWorkspace::buildScriptureSlides(const QList<int> &verses, bool asOnePassage) const
{
    if (m_book.isEmpty() || verses.isEmpty())
        return {};
    const int n = m_bible.verseCount(m_book, m_chapter);
    // The audience never sees the "not available" placeholder: a verse the
    // translation lacks is dropped like one beyond the chapter.
    BibleService &bible = const_cast<BibleService &>(m_bible);
    QList<int> valid;
    QStringList texts;
    for (const int v : verses) {
        if (v < 1 || (n > 0 && v > n))
            continue;
        const QString text = bible.verseTextIn(m_bible.currentTranslation, m_book, m_chapter, v);
        if (text.isEmpty())
            continue;
        valid.append(v);
        texts.append(text);
    }
    if (valid.isEmpty())
        return {};

    QSettings settings;
    const bool showNumbers = boolSetting(settings, QStringLiteral("bible/showVerseNumbers"), true);
    const bool showReference = boolSetting(settings, QStringLiteral("bible/showReference"), true);
    const bool showTranslation
            = boolSetting(settings, QStringLiteral("bible/showTranslation"), true);
    const bool breakOnVerse = boolSetting(settings, QStringLiteral("bible/breakOnVerse"), true);
    const bool split = boolSetting(settings, QStringLiteral("bible/splitLongVerses"), false);
    const int length = slideLength(settings);
    const QString mode
            = settings.value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                      .toString();
    const QString translation = showTranslation ? m_bible.translationName() : QString();
    const QString passage = passageReference(valid);
    const bool licensed = m_bible.onlineIds.contains(m_bible.currentTranslation);

    const auto makeSlide = [&](const QString &reference, const QStringList &shown) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = reference;
        slide.translation = translation;
        slide.verses = shown;
        slide.isLicensed = licensed;
        return slide;
    };

    QList<Slide> slides;
    if (breakOnVerse && !asOnePassage) {
        const qsizetype m = valid.size();
        for (qsizetype i = 0; i < m; ++i) {
            const int v = valid.at(i);
            QString reference;
            if (showReference) {
                if (mode == QLatin1String("each"))
                    reference = verseReference(m_book, m_chapter, v);
                else if (mode == QLatin1String("last") && i == m - 1)
                    reference = passage;
            }
            const QString line = verseSlideText(v, texts.at(i), showNumbers);
            const QStringList pieces = split ? splitTextAtSpaces(line, length) : QStringList{line};
            for (const QString &piece : pieces)
                slides.append(makeSlide(reference, {piece}));
        }
    } else {
        const QString reference
                = showReference && mode != QLatin1String("none") ? passage : QString();
        QStringList lines;
        for (qsizetype i = 0; i < valid.size(); ++i)
            lines.append(verseSlideText(valid.at(i), texts.at(i), showNumbers));
        if (split) {
            for (const QString &piece : splitTextAtSpaces(lines.join(u' '), length))
                slides.append(makeSlide(reference, {piece}));
        } else {
            slides.append(makeSlide(reference, lines));
        }
    }
    return splitScriptureSlides(slides, parseReferenceMode(mode, showReference), passage,
                                [] { return newId(); });
}

void BibleWorkspace::takeSelection(bool goLive)
{
    QList<int> verses;
    for (int v = m_firstVerse; v <= m_lastVerse; ++v)
        verses.append(v);
    takeVerses(verses, goLive, false);
}

void BibleWorkspace::takeVerses(const QList<int> &verses, bool goLive, bool asOnePassage)
{
    if (m_book.isEmpty() || !m_engine)
        return;
    const QList<Slide> slides = buildScriptureSlides(verses, asOnePassage);
    if (slides.isEmpty())
        return;
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::scripture;
    cue.title = passageReference(verses);
    cue.slides = slides;
    const int found = m_engine->findEquivalentCue(cue);
    if (found < 0) {
        m_engine->appendCue(cue);
        if (goLive)
            m_engine->goLive(int(m_engine->cues().size()) - 1, 0);
    } else if (goLive) {
        m_engine->goLive(found, 0);
    }
}

void BibleWorkspace::buildOptionsMenu(QToolButton *optionsButton)
{
    auto *menu = new QMenu(optionsButton);
    m_optionsMenu = menu;
    const auto refresh = [this](bool) { refreshView(); };
    addSettingToggle(menu, tr("Show verse numbers"), QStringLiteral("showVerseNumbers"), true,
                     refresh);
    addSettingToggle(menu, tr("Show reference"), QStringLiteral("showReference"), true, refresh);
    addSettingToggle(menu, tr("Show translation"), QStringLiteral("showTranslation"), true,
                     refresh);
    addSettingToggle(menu, tr("Break on new verse"), QStringLiteral("breakOnVerse"), true, refresh);
    QAction *splitToggle
            = addSettingToggle(menu, tr("Split long verses"), QStringLiteral("splitLongVerses"),
                               false, [this](bool on) {
                                   m_slideLengthMenu->menuAction()->setVisible(on);
                                   refreshView();
                               });

    m_slideLengthMenu = menu->addMenu(tr("Slide length"));
    auto *lengths = new QActionGroup(m_slideLengthMenu);
    const int current = slideLength(QSettings());
    const std::pair<QString, int> choices[]
            = {{tr("Short"), 110}, {tr("Medium"), 160}, {tr("Long"), 240}};
    for (const auto &[text, value] : choices) {
        QAction *action = m_slideLengthMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(value == current);
        lengths->addAction(action);
        connect(action, &QAction::triggered, this, [this, value = value] {
            QSettings().setValue(QStringLiteral("bible/splitLength"), value);
            refreshView();
        });
    }
    m_slideLengthMenu->menuAction()->setVisible(splitToggle->isChecked());

    menu->addSeparator();
    menu->addSection(tr("Reference placement"));
    auto *modes = new QActionGroup(menu);
    const QString mode
            = QSettings()
                      .value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                      .toString();
    const std::pair<QString, QString> placements[]
            = {{tr("Passage — each slide"), QStringLiteral("each")},
               {tr("Passage — last slide"), QStringLiteral("last")},
               {tr("No reference"), QStringLiteral("none")}};
    for (const auto &[text, value] : placements) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(value == mode);
        modes->addAction(action);
        connect(action, &QAction::triggered, this, [this, value = value] {
            QSettings().setValue(QStringLiteral("bible/referenceMode"), value);
            refreshView();
        });
    }
    menu->addSeparator();
    optionsButton->setMenu(menu);
}

} // namespace qiv
