/*
 * Checks how ShellWindow spreads the audience and stage pictures over three offscreen displays,
 * either as full copies or as slices of one wall. Each test stores its screen settings first,
 * shows the window, waits for the audience window and then calls applyWallRouting(), so the
 * routing has run by the time it is checked. The results are read from mirrorWindows() and from
 * the wallSlice() of each window's grade effect. Every test gets a new temporary home with the
 * audience on DISPLAY2, so no setting carries over to the next.
 */
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagedisplaywindow.h"
#include "shell/shellwindow.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

// mirrorWindows() holds audience and stage mirrors in one list, so n counts only the windows of
// the audience's type. The result is null when there are n or fewer of them.
LiveOutputWindow *audienceMirror(const ShellWindow &window, int n)
{
    QList<LiveOutputWindow *> mirrors;
    for (QWidget *w : window.mirrorWindows())
        if (auto *live = qobject_cast<LiveOutputWindow *>(w))
            mirrors << live;
    return n < mirrors.size() ? mirrors.at(n) : nullptr;
}

// Counts by type as well, which leaves stage mirrors out; compare with mirrorWindows().size() to
// find those.
int liveMirrorCount(const ShellWindow &window)
{
    int n = 0;
    for (QWidget *w : window.mirrorWindows())
        n += qobject_cast<LiveOutputWindow *>(w) ? 1 : 0;
    return n;
}

} // namespace

class TestWalls : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    // QSettings objects made without arguments take their location from these names, so they must
    // be set before init() stores its first value.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void init()
    {
        // The home comes first, so that the settings written below land in it.
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings settings;
        settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
        settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
    }

    // Runs after the test function has returned, so its windows are already destroyed when the
    // home goes.
    void cleanup() { m_home.reset(); }

    // Repeats and the audience's own display drop out of the mirror list.
    void mirrorsDropRepeats()
    {
        // DISPLAY2 already shows the audience and DISPLAY3 is listed twice, so three entries leave
        // one mirror, numbered 0.
        QSettings().setValue(QStringLiteral("screen/audienceMirrors"),
                             QStringList{"DISPLAY2", "DISPLAY3", "DISPLAY3"});
        ShellWindow window;
        window.show();
        QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
        window.applyWallRouting();
        QCOMPARE(liveMirrorCount(window), 1);
        LiveOutputWindow *mirror = audienceMirror(window, 0);
        QCOMPARE(mirror->outputId(), QStringLiteral("audience-mirror-0"));
        QTRY_COMPARE(mirror->screen()->name(), QStringLiteral("DISPLAY3"));
        QVERIFY(!mirror->gradeEffect()->wallSlice()); // a copy: the whole picture
        QVERIFY(!window.audienceIsWall());
    }

    // A missing wall display keeps its panel number; the blend reaches the panels unchanged.
    void wallWithMissingDisplay()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("screen/audienceMode"), QStringLiteral("wall"));
        // The audience window is panel 0, GONE would be panel 1 and DISPLAY3 is panel 2. The count
        // stays 3 with only two windows open, so each display keeps the part of the picture meant
        // for its place.
        settings.setValue(QStringLiteral("screen/audienceMirrors"),
                          QStringList{"GONE", "DISPLAY3"});
        settings.setValue(QStringLiteral("screen/audienceWallBlend"), 0.8);
        settings.setValue(QStringLiteral("screen/audienceWallAxis"), 1);
        ShellWindow window;
        window.show();
        QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
        window.applyWallRouting();
        QVERIFY(window.audienceIsWall());
        const std::optional<SplitSlice> own = window.audienceWindow()->gradeEffect()->wallSlice();
        QVERIFY(own);
        QCOMPARE(own->index, 0);
        QCOMPARE(own->count, 3);
        QCOMPARE(own->axis, 1);
        QCOMPARE(own->edgeBlend, 0.8);
        QCOMPARE(liveMirrorCount(window), 1);
        LiveOutputWindow *mirror = audienceMirror(window, 0);
        // The id follows the position in the mirror list, where DISPLAY3 is at 1. The panel index
        // is one higher, because the audience window takes panel 0.
        QCOMPARE(mirror->outputId(), QStringLiteral("audience-mirror-1"));
        QCOMPARE(mirror->gradeEffect()->wallSlice()->index, 2);
        QCOMPARE(mirror->gradeEffect()->wallSlice()->count, 3);

        // Leaving wall mode re-routes at the next sync: the panels become copies.
        settings.setValue(QStringLiteral("screen/audienceMode"), QStringLiteral("mirror"));
        // applyWallRouting() isn't called here: the sync has to notice the changed mode by itself.
        window.syncOutputWindows();
        QVERIFY(!window.audienceIsWall());
        QVERIFY(!audienceMirror(window, 0)->gradeEffect()->wallSlice());
    }

    // A wall without mirror displays falls back to the audience's own stored slice.
    void wallWithoutMirrorsUsesStoredSlice()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("screen/audienceMode"), QStringLiteral("wall"));
        // The first two values come back as panel index 1 of 2.
        settings.setValue(QStringLiteral("screen/audienceSlice"), QVariantList{1, 2, 0});
        ShellWindow window;
        window.show();
        QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
        window.applyWallRouting();
        // The stored mode is still "wall", yet this reports false, since there is no second panel
        // to share the picture with.
        QVERIFY(!window.audienceIsWall());
        const std::optional<SplitSlice> own = window.audienceWindow()->gradeEffect()->wallSlice();
        QVERIFY(own);
        QCOMPARE(own->index, 1);
        QCOMPARE(own->count, 2);
        QCOMPARE(liveMirrorCount(window), 0);
    }

    // Switching the audience off closes its mirrors; the stage's mirrors wait for its window.
    void closingAndStageMirrors()
    {
        QSettings settings;
        // Both lists name DISPLAY3. Repeats are dropped within a list but not between the two, so
        // each output gets its own mirror there.
        settings.setValue(QStringLiteral("screen/audienceMirrors"), QStringList{"DISPLAY3"});
        settings.setValue(QStringLiteral("screen/stageMirrors"), QStringList{"DISPLAY3"});
        ShellWindow window;
        window.show();
        QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
        // The toggle only flips the state, so it is called just when the stage is on; the test
        // then starts with it off in either case.
        if (window.stageOutputOn())
            window.toggleStageOutput();
        QVERIFY(!window.stageWindow() || !window.stageWindow()->isVisible());
        window.applyWallRouting();
        QCOMPARE(liveMirrorCount(window), 1);
        QCOMPARE(window.mirrorWindows().size(), 1); // no stage mirror
        window.toggleStageOutput();
        QTRY_VERIFY(window.stageWindow() && window.stageWindow()->isVisible());
        window.applyWallRouting();
        QCOMPARE(window.mirrorWindows().size(), 2);
        // Stage mirrors are listed after the audience's, so the last entry is the stage's.
        QVERIFY(qobject_cast<StageDisplayWindow *>(window.mirrorWindows().last()));
        // A guarded pointer, because the window is about to be deleted: it turns null at that
        // moment and can still be tested.
        QPointer<LiveOutputWindow> mirror = audienceMirror(window, 0);

        window.toggleAudienceOutput();
        QVERIFY(!window.audienceWindow()->isVisible());
        window.applyWallRouting();
        QCOMPARE(liveMirrorCount(window), 0);
        // The mirror leaves the list at once, but its deletion may need a turn of the event loop,
        // hence the wait.
        QTRY_VERIFY(!mirror);
    }
};

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which sets up its screens when constructed; this is why
    // main() is written out by hand. The three displays stand side by side, each starting 1920
    // pixels after the last.
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY3"), QRect(3840, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestWalls test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_walls.moc"
