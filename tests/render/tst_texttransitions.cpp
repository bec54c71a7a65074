#include "presetdescription.h"

#include "model/texttransitions.h"

#include <QtTest>

using namespace qiv;
using namespace qiv::test;

namespace {

QString describeChange(const std::optional<ContentChangeMotion> &change)
{
    if (!change)
        return QStringLiteral("none");
    QStringList parts;
    if (change->out)
        parts << QStringLiteral("out ") + change->out->preset + u'[' + describeTracks(*change->out)
                         + u']';
    if (change->in)
        parts << QStringLiteral("in ") + change->in->preset + u'[' + describeTracks(*change->in)
                         + u']';
    if (change->text)
        parts << QStringLiteral("text ") + describeTextAnimation(*change->text);
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestTextTransitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
    void outsideTheSeven();
    void recognisesStoredMotions();
    void editedMotionMatchesNothing();
    void defaultChange();
};

void TestTextTransitions::table_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("motion");

    QTest::newRow("crossfade") << 0 << "crossfade"
                               << "Crossfade"
                               << "none";
    QTest::newRow("rise") << 1 << "rise"
                          << "Rise"
                          << "out lift[opacity 1>0 0-0.18 easeIn; offsetY 0>-0.01 0-0.18 easeIn] | "
                             "in rise[opacity "
                             "0>1 0.1-0.38 easeOut; offsetY 0.01>0 0.1-0.5 expoOut]";
    QTest::newRow("slide") << 2 << "slide"
                           << "Slide"
                           << "out fade[opacity 1>0 0-0.15 easeIn] | in slide[opacity 0>1 0.1-0.35 "
                              "easeOut; offsetX "
                              "-0.01>0 0.1-0.5 expoOut]";
    QTest::newRow("focus") << 3 << "focus"
                           << "Blur into focus"
                           << "out defocus[opacity 1>0 0-0.18 easeIn; blur 0>10 0-0.18 easeIn] | "
                              "in focus[opacity 0>1 "
                              "0.08-0.38 easeOut; blur 12>0 0.08-0.43 expoOut]";
    QTest::newRow("wordByWord")
            << 4 << "wordByWord"
            << "Word by word"
            << "out fade[opacity 1>0 0-0.15 easeIn] | text word rise 0.35/0.05/0.1 expoOut";
    QTest::newRow("typewriter")
            << 5 << "typewriter"
            << "Typewriter"
            << "out fade[opacity 1>0 0-0.15 easeIn] | text character fade 0.1/0.01/0.15 linear";
    QTest::newRow("cut") << 6 << "cut"
                         << "Cut"
                         << "out cut[opacity 0@0]";
}

void TestTextTransitions::table()
{
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, motion);
    const auto transition = TextTransition(value);
    QCOMPARE(allTextTransitions().at(value), transition);
    QCOMPARE(textTransitionKey(transition), key);
    QCOMPARE(textTransitionName(transition), name);
    QCOMPARE(describeChange(textTransitionMotion(transition)), motion);
    QCOMPARE(textTransitionOf(textTransitionMotion(transition)), std::optional(transition));
}

void TestTextTransitions::outsideTheSeven()
{
    QCOMPARE(allTextTransitions().size(), 7);
    QVERIFY(textTransitionKey(TextTransition(7)).isEmpty());
    QVERIFY(textTransitionName(TextTransition(-1)).isEmpty());
    QVERIFY(!textTransitionMotion(TextTransition(9)));
    QVERIFY(riseChangeMotion() == *textTransitionMotion(TextTransition::rise));
    // Exact values behind the rounded descriptions.
    QCOMPARE(riseChangeMotion().in->tracks.at(1).keyframes.at(0).value, 0.014);
    QCOMPARE(textTransitionMotion(TextTransition::typewriter)->text->stagger, 0.009);
}

void TestTextTransitions::recognisesStoredMotions()
{
    // A change motion read back from a stored theme object is still recognised,
    // whatever its preset names became.
    for (TextTransition transition : allTextTransitions()) {
        ObjectMotion motion;
        motion.change = textTransitionMotion(transition);
        ObjectMotion stored = ObjectMotion::fromJson(ObjectMotion::toJson(motion));
        if (stored.change && stored.change->out)
            stored.change->out->preset = QStringLiteral("renamed");
        QCOMPARE(textTransitionOf(stored.change), std::optional(transition));
    }
    QCOMPARE(textTransitionOf(std::nullopt), std::optional(TextTransition::crossfade));
    QCOMPARE(textTransitionOf(ContentChangeMotion{}), std::optional(TextTransition::crossfade));
}

void TestTextTransitions::editedMotionMatchesNothing()
{
    ContentChangeMotion edited = riseChangeMotion();
    edited.in->tracks[0].keyframes[0].time = 0.12;
    QCOMPARE(textTransitionOf(edited), std::nullopt);

    ContentChangeMotion eased = *textTransitionMotion(TextTransition::slide);
    eased.in->tracks[1].keyframes[1].easing = Easing{0.16, 1, 0.3, 0.99};
    QCOMPARE(textTransitionOf(eased), std::nullopt);

    ContentChangeMotion slower = *textTransitionMotion(TextTransition::wordByWord);
    slower.text->stagger = 0.06;
    QCOMPARE(textTransitionOf(slower), std::nullopt);

    ContentChangeMotion withoutText = *textTransitionMotion(TextTransition::typewriter);
    withoutText.text.reset();
    QCOMPARE(textTransitionOf(withoutText), std::nullopt);
}

void TestTextTransitions::defaultChange()
{
    QCOMPARE(
            describeChange(defaultContentChangeMotion()),
            QStringLiteral(
                    "out fade[opacity 1>0 0-0.16 easeIn] | in fade[opacity 0>1 0.08-0.3 easeOut]"));
    // With cut the old text is gone from the first frame and the new one has no entrance.
    const ContentChangeMotion cut = *textTransitionMotion(TextTransition::cut);
    QVERIFY(!cut.in && !cut.text);
    QCOMPARE(cut.out->tracks.size(), 1);
    QCOMPARE(cut.out->tracks.at(0).keyframes.size(), 1);
    QCOMPARE(cut.out->tracks.at(0).keyframes.at(0).value, 0.0);
}

QTEST_GUILESS_MAIN(TestTextTransitions)
#include "tst_texttransitions.moc"
