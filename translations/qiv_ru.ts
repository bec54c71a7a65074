<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 playlist into the cue plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 playlists into the cue plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a whisper model. Place &quot;%1&quot; in the &quot;models&quot; folder and choose it below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 smart playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 smart playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 media files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall QIV to get it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkspaceWatcher</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV song usage.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 NDI screens are sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n screen(s) on the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1” from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 items from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KJV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 more slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All verses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   —   %2 VERSES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 verses selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Меньше столбцов</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Столбцы сетки</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Больше столбцов</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1 стлб.</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 стлб.</translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowerThird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item · %2 auto-advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items · %2 auto-advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default. Real microphone transcription via the bundled Whisper model. Works offline out of the box — free and private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; the connection is managed by QIV — no key needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud transcription is ready — managed by QIV, no key needed. Lower latency than on-device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic Whisper vocabulary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No detection model found. Reinstall QIV, or choose a model file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 recording fingerprinted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recordings fingerprinted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - ISO %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3 sections, %4 lines) — Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 songs from Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Props</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 themes? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1s yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the media bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnected %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love God</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger %1 action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger %1 actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (or the QIV_PIXABAY_KEY env var) — get a free key at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results — click to add to the media library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 service type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 service types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 item as a new plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 items as a new plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not built on Windows yet — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported service “%1” · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last recording was saved as %1 files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More / later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the %3 axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Props</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changes kept as copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>QIV Vavozarar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Song Bank yet — add the recording in Detection Settings and start detection, and the timeline will follow the track as it plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 surtitles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 public-domain hymns to your Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 action — right-click to rename or delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 actions — right-click to rename or delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the running order and start a new service?

%1 cue will be removed. Songs in your library are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the running order and start a new service?

%1 cues will be removed. Songs in your library are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to dismiss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Song Bank is full: it holds at most %1 recordings. Remove one to add another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First and last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream reconnect gave up after %1 attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Clean Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Clean Feed %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamLoudnessSection</name>
    <message>
        <source>−14 (YouTube, Facebook)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−16 (podcasts, Apple)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dBTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamModeBadge</name>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 places at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stream key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 themes? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EASING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One picture to YouTube, Facebook and more, up to %1 places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyric slides left out: %1. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides left out: %1. A song draft holds only its title and the lyrics you pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text shortened to fit the screen: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty slides left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported 1 page as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 pages as “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center&apos;s answer lists more than %1 items for one plan; it was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::RtmpMessageReader</name>
    <message>
        <source>the server sent nothing we understand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
