// Stream presets against the real sealed store and settings: names, the stored form without
// secrets, and the panel's preset menu saving, applying, updating, renaming and deleting.

#include "stream/panel/streampaneldialog.h"
#include "stream/panel/streampresets.h"

#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace qiv;

namespace {

// Drives presets through the real settings and the sealed store, then reads both back, so a check
// covers what was written and not just what the panel shows. Each test starts from a new fixture
// and controller with the "stream" settings cleared. Prompts are modal and block the call that
// opens them, so a test queues its reply with answer or onModal before calling the panel.
// panelPresetFlow is one continuous story: each step builds on the preset, list and keys left by
// the step before, so its steps can't be reordered.
StreamPreset named(const QString &id, const QString &name)
{
    StreamPreset preset;
    preset.id = id;
    preset.name = name;
    return preset;
}

StreamDestinationEntry destination(const QString &id, const QString &key)
{
    StreamDestinationEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("YouTube");
    entry.url = QStringLiteral("rtmp://a.rtmp.youtube.com/live2");
    entry.key = key;
    return entry;
}

// Must be called before the code that opens the dialog: the timer fires inside the dialog's own
// event loop, while the caller is blocked. It asks again every 10 ms until a modal widget is
// there, then runs act once.
void onModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(10, [act] { onModal(act); });
            return;
        }
        act(modal);
    });
}

// Queues a reply for the next text prompt. A failed QVERIFY here leaves only the lambda; the test
// is marked as failed but its body goes on.
void answer(const QString &text)
{
    onModal([text](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        input->setTextValue(text);
        input->accept();
    });
}

// The raw stored bytes, not the parsed presets, so that a key written anywhere in them would be
// found.
QString storedPresets()
{
    return QString::fromUtf8(QSettings().value(QStringLiteral("stream/presets")).toByteArray());
}

} // namespace

class TestStreamPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        // Removing "stream" also removes the keys below it, such as stream/presets. It has to come
        // before the controller is built. vertical/bitrateKbps lies outside this group and is not
        // touched here.
        QSettings().remove(QStringLiteral("stream"));
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
    }
    void cleanup()
    {
        // The controller was built on the fixture's engine, so it goes first.
        m_stream.reset();
        m_fixture.reset();
    }

    void uniqueName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("excludeId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free, trimmed") << "  Midweek " << "" << "Midweek";
        // "Sunday" clashes with "sunday", and the next try, "Sunday 2", is taken by preset b, so
        // the result is "Sunday 3".
        QTest::newRow("clash without case") << " Sunday " << "" << "Sunday 3";
        // With b excluded only "sunday" is left to compare with, so the name is free and keeps its
        // capitals. This is the case of a preset renamed to its own name.
        QTest::newRow("own name does not clash") << "SUNDAY 2" << "b" << "SUNDAY 2";
        // The number is added to the whole name and not counted up: "sunday 2" becomes "sunday 2
        // 2", not "sunday 3".
        QTest::newRow("clash with another") << "sunday 2" << "a" << "sunday 2 2";
    }
    void uniqueName()
    {
        QFETCH(QString, name);
        QFETCH(QString, excludeId);
        QFETCH(QString, expected);
        const QList<StreamPreset> presets{named("a", "sunday"), named("b", "Sunday 2")};
        QCOMPARE(uniquePresetName(name, presets, excludeId), expected);
    }

    // The stored form holds no key; reading takes the sealed ones; odd values read safely.
    void storedForm()
    {
        StreamSecretStore &store = streamSecretStore();
        StreamPreset preset = named(QStringLiteral("p1"), QStringLiteral("Sunday"));
        preset.destinations = {destination(QStringLiteral("d-stored"), QStringLiteral("sk-111"))};
        preset.encoding = makeStreamSettings(1080, 60, 7000, StreamVideoSettings());
        // Above what reading accepts: it comes back as 50000 below.
        preset.encoding.verticalBitrateKbps = 90000;
        // Seals the key under the destination's id. The presets hold only the id, so reading them
        // back needs this entry to find the key.
        saveStreamDestinations(preset.destinations, store);
        saveStreamPresets({preset, StreamPreset()}, store);
        QVERIFY(!storedPresets().contains(QStringLiteral("sk-111")));
        // The id shows that the destination was written at all; without it the check for the
        // missing key would also pass on an empty value.
        QVERIFY(storedPresets().contains(QStringLiteral("d-stored")));

        QList<StreamPreset> read = loadStreamPresets(store);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).destinations.at(0).key, QStringLiteral("sk-111"));
        QCOMPARE(read.at(0).encoding.height, 1080);
        QCOMPARE(read.at(0).encoding.fps, 60);
        QCOMPARE(read.at(0).encoding.verticalBitrateKbps, 50000);

        // The first entry is no object and still counts as a preset, with default values. In the
        // second, height 999 falls back to 720, 24 fps to 30, and the missing bitrate becomes
        // 2500.
        QSettings().setValue(QStringLiteral("stream/presets"), QByteArray("[7, {\"name\":\"x\","
                                                                          "\"encoding\":{\"height\":"
                                                                          "999,\"fps\":24}}]"));
        read = loadStreamPresets(store);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).name, QString());
        QCOMPARE(read.at(0).encoding.height, 720);
        QCOMPARE(read.at(1).encoding.height, 720);
        QCOMPARE(read.at(1).encoding.fps, 30);
        QCOMPARE(read.at(1).encoding.bitrateKbps, 2500);
        QSettings().setValue(QStringLiteral("stream/presets"), QByteArray("{\"not\":\"a list\"}"));
        QVERIFY(loadStreamPresets(store).isEmpty());
    }

    // Save, apply (with the key sealed now), update, rename and delete through the menu.
    void panelPresetFlow()
    {
        StreamSecretStore &store = streamSecretStore();
        const QString id = QStringLiteral("dest-flow");
        saveStreamDestinations({destination(id, QStringLiteral("old-key"))}, store);
        saveStreamSettings(makeStreamSettings(1080, 30, 4500, StreamVideoSettings()));

        StreamPanelDialog panel(m_stream.get(), nullptr);
        auto *button = panel.findChild<QToolButton *>(QStringLiteral("StreamPreset"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("No preset  ▾"));

        answer(QStringLiteral("  Sunday & Friends "));
        panel.saveAsPreset();
        QCOMPARE(panel.presets.size(), 1);
        // A copy, so the id and the first name stay at hand when the panel's own list changes
        // later.
        const StreamPreset saved = panel.presets.first();
        QCOMPARE(saved.name, QStringLiteral("Sunday & Friends"));
        QCOMPARE(currentPresetId(), saved.id);
        // Qt takes a single "&" in a button text as a shortcut mark; doubled, it is shown as one.
        QCOMPARE(button->text(), QStringLiteral("Sunday && Friends  ▾"));
        QVERIFY(!storedPresets().contains(QStringLiteral("old-key")));

        // The menu: the preset checked, "&" doubled, the current preset's operations.
        auto *menu = panel.findChild<QMenu *>(QStringLiteral("StreamPresetMenu"));
        // Called directly because the menu is never popped up here.
        panel.fillPresetMenu();
        QStringList entries;
        for (QAction *action : menu->actions())
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(entries, (QStringList{"Sunday && Friends", "-", "Save as preset…",
                                       "Update “Sunday && Friends”", "Rename preset…",
                                       "Delete preset…"}));
        QVERIFY(menu->actions().first()->isChecked());

        // The key changed since the presets were read, and other settings: applying keeps
        // the key sealed now and puts the preset's settings back.
        saveStreamDestinations({destination(id, QStringLiteral("new-key")),
                                destination(QStringLiteral("other"), QStringLiteral("k2"))},
                               store);
        // Differs from the preset in height, frame rate and bitrate, so each of the three checks
        // after applying proves that a value was put back.
        saveStreamSettings(makeStreamSettings(720, 60, 2500, StreamVideoSettings()));
        menu->actions().first()->trigger();
        QList<StreamDestinationEntry> now = loadStreamDestinations(store);
        // Applying replaces the list and doesn't merge: "other" is gone.
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first().id, id);
        QCOMPARE(now.first().key, QStringLiteral("new-key"));
        const StreamSettings applied = loadStreamSettings();
        QCOMPARE(applied.height, 1080);
        QCOMPARE(applied.fps, 30);
        QCOMPARE(applied.bitrateKbps, 4500);
        QVERIFY(!QSettings().contains(QStringLiteral("vertical/bitrateKbps")));

        // Update stores the list and settings as they are now.
        saveStreamSettings(makeStreamSettings(720, 30, 3333, StreamVideoSettings()));
        // The id stays the same; only the content is replaced, here seen by the bitrate going from
        // 4500 to 3333.
        panel.updatePreset(saved.id);
        QCOMPARE(loadStreamPresets(store).first().encoding.bitrateKbps, 3333);

        // Rename: blank changes nothing; another name is stored.
        answer(QStringLiteral("   "));
        panel.renamePreset(saved.id, saved.name);
        QCOMPARE(panel.presets.first().name, saved.name);
        answer(QStringLiteral("Midweek"));
        panel.renamePreset(saved.id, saved.name);
        QCOMPARE(loadStreamPresets(store).first().name, QStringLiteral("Midweek"));
        QCOMPARE(button->text(), QStringLiteral("Midweek  ▾"));

        // Delete: the destinations stay; a key only the preset held is pruned.
        saveStreamDestinations({destination(QStringLiteral("later"), QStringLiteral("k3"))}, store);
        // "dest-flow" has left the destination list, but the preset still refers to it, so saving
        // the list must not drop its key.
        QCOMPARE(store.get(QStringLiteral("stream.key.") + id), QStringLiteral("new-key"));
        onModal([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QVERIFY(box->text().startsWith(QStringLiteral("Delete the preset “Midweek”?\n\n")));
            box->button(QMessageBox::Yes)->click();
        });
        panel.deletePreset(saved.id, QStringLiteral("Midweek"));
        QVERIFY(panel.presets.isEmpty());
        QCOMPARE(currentPresetId(), QString());
        QCOMPARE(button->text(), QStringLiteral("No preset  ▾"));
        // With the preset gone nothing refers to "dest-flow", so its key goes too, while "later"
        // is still in the list and keeps k3.
        QCOMPARE(store.get(QStringLiteral("stream.key.") + id), QString());
        QCOMPARE(loadStreamDestinations(store).first().key, QStringLiteral("k3"));
    }

    // A preset without destinations leaves one new, empty, switched-on destination; a
    // vertical bitrate is written.
    void applyEmptyPreset()
    {
        StreamPanelDialog panel(m_stream.get(), nullptr);
        StreamPreset preset = named(QStringLiteral("empty"), QStringLiteral("Empty"));
        preset.encoding = makeStreamSettings(720, 30, 1234, StreamVideoSettings());
        preset.encoding.verticalBitrateKbps = 3000;
        // Applied directly, without being in the panel's list; its id still becomes the current
        // one.
        panel.applyPreset(preset);
        const QList<StreamDestinationEntry> now = loadStreamDestinations(streamSecretStore());
        QCOMPARE(now.size(), 1);
        QVERIFY(now.first().enabled);
        QVERIFY(now.first().url.isEmpty());
        // Keys are sealed under the destination's id, so even an empty destination needs one.
        QVERIFY(!now.first().id.isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("vertical/bitrateKbps")).toInt(), 3000);
        QCOMPARE(loadStreamSettings().bitrateKbps, 1234);
        QCOMPARE(currentPresetId(), QStringLiteral("empty"));
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

// Provides the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStreamPresets)
#include "tst_streampresets.moc"
