<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Only the first slide was kept.</numerusform>
            <numerusform>Only the first %n slides were kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Shown over %n slide</numerusform>
            <numerusform>Shown over %n slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n slide</numerusform>
            <numerusform>%1 · %n slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message numerus="yes">
        <source>Found %n presentation(s); </source>
        <translation>
            <numerusform>Found %n presentation; </numerusform>
            <numerusform>Found %n presentations; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them already on the list.</source>
        <translation>
            <numerusform>%n of them was already on the list.</numerusform>
            <numerusform>%n of them were already on the list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n slide</numerusform>
            <numerusform>%1 / %n slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n screen</numerusform>
            <numerusform>%n screens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n chapter</numerusform>
            <numerusform>%n chapters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n transcript line</numerusform>
            <numerusform>%n transcript lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n chapter from online Bibles is saved on this computer (%1).</numerusform>
            <numerusform>%n chapters from online Bibles are saved on this computer (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>This deletes the %n chapter (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</numerusform>
            <numerusform>This deletes the %n chapters (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Recording %n screen, each to its own file.</numerusform>
            <numerusform>Recording %n screens, each to its own file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Saved %n screen file.</numerusform>
            <numerusform>Saved %n screen files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n REF DETECTED</numerusform>
            <numerusform>%n REFS DETECTED</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Remote: %1  ·  %n device</numerusform>
            <numerusform>Remote: %1  ·  %n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Exported %n cue to %1</numerusform>
            <numerusform>Exported %n cues to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n screen on the network.</numerusform>
            <numerusform>%n screens on the network.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profile</numerusform>
            <numerusform>%n profiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Imported %n slide as text</numerusform>
            <numerusform>Imported %n slides as text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n chord line left out)</numerusform>
            <numerusform>%1 (%n chord lines left out)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n chord and tablature line left out)</numerusform>
            <numerusform>%1 (%n chord and tablature lines left out)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n tablature line left out)</numerusform>
            <numerusform>%1 (%n tablature lines left out)</numerusform>
        </translation>
    </message>
</context>
</TS>
