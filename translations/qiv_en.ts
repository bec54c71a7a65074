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
    <name>EngineMigration</name>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentation</numerusform>
            <numerusform>%n presentations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n song</numerusform>
            <numerusform>%n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist into the cue plan</numerusform>
            <numerusform>%n playlists into the cue plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n theme</numerusform>
            <numerusform>%n themes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n media file</numerusform>
            <numerusform>%n media files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n media playlist</numerusform>
            <numerusform>%n media playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n media playlist</numerusform>
            <numerusform>%n media playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n smart playlist</numerusform>
            <numerusform>%n smart playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n media file</numerusform>
            <numerusform>%n media files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n screen on the network.</numerusform>
            <numerusform>%n screens on the network.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Delete %n item from the Library?</numerusform>
            <numerusform>Delete %n items from the Library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Delete %n item from the service?</numerusform>
            <numerusform>Delete %n items from the service?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Delete %n item from the media bin?</numerusform>
            <numerusform>Delete %n items from the media bin?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 of %n NDI screen is sending.</numerusform>
            <numerusform>%1 of %n NDI screens are sending.</numerusform>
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
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n more slide</numerusform>
            <numerusform>+%n more slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERSE</numerusform>
            <numerusform>%1   —   %n VERSES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n verse selected</numerusform>
            <numerusform>%n verses selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n col</numerusform>
            <numerusform>%n cols</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n item · %1 auto-advance</numerusform>
            <numerusform>%n items · %1 auto-advance</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Rendering the deck&apos;s pages took longer than %n second, so it was stopped.</numerusform>
            <numerusform>Rendering the deck&apos;s pages took longer than %n seconds, so it was stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n recording fingerprinted.</numerusform>
            <numerusform>%n recordings fingerprinted.</numerusform>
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
    <name>qiv::HotPlugBanner</name>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</numerusform>
            <numerusform>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Found %n presentation.</numerusform>
            <numerusform>Found %n presentations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n of them was already on the list.</numerusform>
            <numerusform>%n of them were already on the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n file queued</numerusform>
            <numerusform>%n files queued</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n song</numerusform>
            <numerusform>%n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n section</numerusform>
            <numerusform>%n sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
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
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Remove %n song from the library? Cues already in the plan keep their words.</numerusform>
            <numerusform>Remove %n songs from the library? Cues already in the plan keep their words.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Remove %n song from Library</numerusform>
            <numerusform>Remove %n songs from Library</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n change kept in memory, saved as soon as the library can be written; quitting before then loses them.</numerusform>
            <numerusform>%1 — %n changes kept in memory, saved as soon as the library can be written; quitting before then loses them.</numerusform>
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
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Delete %n theme</numerusform>
            <numerusform>Delete %n themes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Delete %n theme? This cannot be undone.</numerusform>
            <numerusform>Delete %n themes? This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Reconnected %n file</numerusform>
            <numerusform>Reconnected %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n playlist or folder inside it will be deleted too. The media stays in the library.</numerusform>
            <numerusform>%n playlists and folders inside it will be deleted too. The media stays in the library.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Trigger %n action</numerusform>
            <numerusform>Trigger %n actions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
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
    <name>qiv::PixabayBrowserDialog</name>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n result — click to add to the media library.</numerusform>
            <numerusform>%n results — click to add to the media library.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n service type</numerusform>
            <numerusform>%n service types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>Imported %n item as a new plan.</numerusform>
            <numerusform>Imported %n items as a new plan.</numerusform>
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
    <name>qiv::QivDocumentIO</name>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Imported service “%1” · %n song</numerusform>
            <numerusform>Imported service “%1” · %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n song</numerusform>
            <numerusform>%n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n theme</numerusform>
            <numerusform>%n themes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n service</numerusform>
            <numerusform>%n services</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentation</numerusform>
            <numerusform>%n presentations</numerusform>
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
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>The last recording was saved as %n file.</numerusform>
            <numerusform>The last recording was saved as %n files.</numerusform>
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
    <name>qiv::ScreenSetupDialog</name>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n slice</numerusform>
            <numerusform>%n slices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n slice — this display is slice 1 of %n. Order follows the screen list.</numerusform>
            <numerusform>%n slices — this display is slice 1 of %n. Order follows the screen list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n suggestion</numerusform>
            <numerusform>%n suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n change kept as a copy</numerusform>
            <numerusform>%n changes kept as copies</numerusform>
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
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n action — right-click to rename or delete</numerusform>
            <numerusform>%n actions — right-click to rename or delete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Clear the running order and start a new service?

%n cue will be removed. Songs in your library are not affected.</numerusform>
            <numerusform>Clear the running order and start a new service?

%n cues will be removed. Songs in your library are not affected.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n change could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</numerusform>
            <numerusform>%n changes could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Imported %n surtitle.</numerusform>
            <numerusform>Imported %n surtitles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>Added %n public-domain hymn to your Library.</numerusform>
            <numerusform>Added %n public-domain hymns to your Library.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>The Song Bank is full: it holds at most %n recording. Remove one to add another.</numerusform>
            <numerusform>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</numerusform>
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
    <name>qiv::StageLayoutEditor</name>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Stream reconnect gave up after %n attempt.</numerusform>
            <numerusform>Stream reconnect gave up after %n attempts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Up to %n place at once</numerusform>
            <numerusform>Up to %n places at once</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Delete %n theme? This cannot be undone.</numerusform>
            <numerusform>Delete %n themes? This cannot be undone.</numerusform>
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
    <name>qiv::WhatsNewDialog</name>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>One picture to YouTube, Facebook and more, up to %n place at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</numerusform>
            <numerusform>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Lyric slide left out: %n. Its words aren&apos;t in the lyrics you pasted.</numerusform>
            <numerusform>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Slide left out: %n. A song draft holds only its title and the lyrics you pasted.</numerusform>
            <numerusform>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Text shortened to fit the screen: %n.</numerusform>
            <numerusform>Text shortened to fit the screen: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Empty slide left out: %n.</numerusform>
            <numerusform>Empty slides left out: %n.</numerusform>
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
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>Imported %n page as “%1”</numerusform>
            <numerusform>Imported %n pages as “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Imported %1 of %n song, then cancelled</numerusform>
            <numerusform>Imported %1 of %n songs, then cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>Imported %n song into the library</numerusform>
            <numerusform>Imported %n songs into the library</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Planning Center&apos;s answer lists more than %n item for one plan; it was not imported.</numerusform>
            <numerusform>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</numerusform>
        </translation>
    </message>
</context>
</TS>
