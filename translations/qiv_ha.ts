<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha_NG">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Nuna kalmar sirri</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ɓoye kalmar sirri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>An ajiye silaid na farko %n kawai.</numerusform>
            <numerusform>An ajiye silaid na farko %n kawai.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Batutuwa</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zance</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Hoto a hagu</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Hoto cikakke</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Kalmomin waƙa</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sashe</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Furuci</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Barka da zuwa</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Bayarwa</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Alƙaluma</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Dakata</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Tsaya</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Kunna</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Ba a zaɓi samfurin ganewa ba — zaɓi ɗaya a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Ba a iya loda samfurin ganewa ba: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>A kan allo: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Nassi</translation>
    </message>
    <message>
        <source>now</source>
        <translation>yanzu</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>daƙiƙa %1 da suka wuce</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>minti %1 da suka wuce</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>tabbatacce</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>hasashe</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>ba tabbatacce ba</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Waƙa · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>An daidaita: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Bankin waƙoƙi</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Kwandon kafofi: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” ba shi da jerin kafofin da za a kawo</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>ibada %1: sabo %2, %3 sun riga a Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>ibadu %1: sabo %2, %3 sun riga a Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 sun ɓace</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Ba a iya gano komai a “%1” ba — yana nuni zuwa %2 amma ba a sami ko ɗaya daga fayilolinsu ba.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Ba a sami abin shigowa a %1 ba.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>Kafofi %1 sun ɓace, an yi musu alama don sake haɗawa</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>An shigo da %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 sun tafi Ma&apos;ajiya, ba tsarin abubuwa ba</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ba a kawo su ba tukuna: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Gabatarwa %n</numerusform>
            <numerusform>Gabatarwa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Waƙa %n</numerusform>
            <numerusform>Waƙoƙi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>Jerin kunnawa %n zuwa tsarin abubuwa</numerusform>
            <numerusform>Jerin kunnawa %n zuwa tsarin abubuwa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Jigo %n</numerusform>
            <numerusform>Jigogi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Fayil ɗin kafofi %n</numerusform>
            <numerusform>Fayilolin kafofi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Jerin kafofi %n</numerusform>
            <numerusform>Jerin kafofi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
            <numerusform>Foldoji %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation>Faifan naɗi ya cika. Naɗi zai tsaya.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Akwai wuri na kusan minti %1 na naɗi a wannan faifai.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Akwai wuri na kusan awa %1 na naɗi a wannan faifai.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Akwai wuri na ƙasa da minti 1 na naɗi a wannan faifai.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Faifan naɗi ya cika. Share wuri ko zaɓi wata babban fayil kafin naɗi.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>An sake haɗa %1 daga cikin fayiloli %2 da suka ɓace.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Babu kafofi da suka ɓace da za a sake haɗawa.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motsi</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Silaid</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Hoto</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>A na&apos;urar (samfurin Turanci na ciki)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Samfurin na ciki yana jin Turanci kawai: ganewa a na&apos;urar da wannan harshe na buƙatar samfurin Whisper. Sauke shi a ƙasa, ko saka &quot;%1&quot; a babban fayil na &quot;models&quot; (Taimako › Nuna babban fayil na samfurin Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Ba a sami bayanin jerin kunnawa ba — ana tsammanin fayil `data` cikin .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Ba a iya buɗe ma&apos;ajiyar .proPlaylist ba: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Ba a iya buɗe ma&apos;ajiyar .proPlaylist ba: ba fayil zip ba ne.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Ba a iya buɗe ma&apos;ajiyar .proPlaylist ba: babu abin karantawa a ciki.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” ba fayil ɗin jerin kunnawa na ProRevozoruv ba ne.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Ba a iya buɗe rumbun .proPlaylist ba: ba fayil na yau da kullum ba ne.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Ba a iya buɗe rumbun .proPlaylist ba: ba a iya ƙirƙirar folda na wucin gadi ba.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>babban fayil</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>jerin kunnawa</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>jerin kunnawa mai wayo</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (fayil ya ɓace)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 sun ɓace, an yi musu alama don sake haɗawa</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ba a kawo su ba tukuna: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Jerin kafofi %n</numerusform>
            <numerusform>Jerin kafofi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
            <numerusform>Foldoji %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>Jerin kunnawa mai wayo %n</numerusform>
            <numerusform>Jerin kunnawa masu wayo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Fayil ɗin kafofi %n</numerusform>
            <numerusform>Fayilolin kafofi %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Foldar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Wannan samfurin na Turanci ne kawai — koma Base — Multilingual (ko sauke babban samfurin harsuna da yawa) don harshen da ka zaɓa.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Ana amfani da Large v3 Turbo don wannan harshe, komai kwamfutar: Base ba zai iya rubuta shi da amfani ba, kuma rubutu a hankali ya fi wanda ba daidai ba.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Wannan kwamfuta ta kasa bin Large v3 Turbo yayin ibada, don haka QIV ya mayar da ita zuwa samfurin da ya fi sauri. Har yanzu kana iya zaɓar Turbo a sama.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV yana amfani da Large v3 Turbo a wannan kwamfuta: a naɗin mawaƙa ya sami waƙar da ta dace fiye da Base sosai, kuma shi ne samfurin da ya fi daidaito a kowane harshe. Idan ya kasa bi yayin ibada, QIV zai koma Base da kansa.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV yana amfani da Base a wannan kwamfuta: Large v3 Turbo na buƙatar aƙalla GB %1 na ƙwaƙwalwa da zaren sarrafawa %2 don bin ibada kai tsaye. Har yanzu kana iya zaɓar Turbo a sama.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 ya yi girma da yawa don shigowa (fiye da 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>an karanta a matsayin Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Wannan harshe yana buƙatar Large v3 Turbo, wanda babu shi a wannan kwamfuta tukuna: sauke shi a ƙasa.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Tafi kai tsaye</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Kawo ƙarshen watsawa</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Fara naɗi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Tsayar da naɗi</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Abu “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Sarrafawa da waya</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Sarrafawa da waya (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Jadawali (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Wani fage</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Yana kan watsawa yanzu. Danna don cire shi.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Sanya wannan a watsawa. Sauti zai ci gaba.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>GWAJI</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>JINKIRI daƙ. %1</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>A tsaye 9:16</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation>Wuraren tura</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Naɗi</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Rubutun magana &amp; babi</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Ƙarin fitarwa</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Jadawali &amp; sarrafawa</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>daƙ. %1</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Watsawa da naɗi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kunna</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Sake suna…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Tsarin dandamali</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Bar shi yadda yake</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Watsawa da naɗi…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Share fage</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Sabon fage</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Yana ɗaukar yanayin fitarwa na yanzu (abu, kama, duhu, hanyoyi) a matsayin fage da za ka iya sake kunnawa daga baya.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ɗauka</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Fage %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Sake sunan fage</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Sunan fage</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Sake suna</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>An rage bitrate zuwa %1 — hanyar sadarwarsa ba ta iya ɗaukar fiye da haka. Zai sake hawa da kansa.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Launin hex</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (ba a loda samfuri ba)</translation>
    </message>
    <message>
        <source>Whisper: %1</source>
        <translation>Whisper: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceWatcher</name>
    <message>
        <source>Inbox</source>
        <translation>Akwatin saƙo</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — tashoshi %2</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>shigarwa ta asali</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Duk shigarwa, a haɗe</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Shigarwa %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Shigarwa %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Shigarwa %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Shigarwa tana da kyau — QIV yana jin muryoyi.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Yawanci kiɗa ne — QIV zai rasa wasu kalmomi.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Ya yi shiru sosai, QIV ba ya jin kalmomi da kyau.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Ya yi ƙara sosai — shigarwa tana ɓarkewa.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Babu sauti da ke isa QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Ana duba shigarwa…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Ba QIV tura muryoyi kawai daga teburin sauti, maimakon makirufon ɗaki ko cikakken haɗi.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Ƙara ƙarfin shigarwa a na&apos;urar sauti, ko matakin tura a teburi.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Rage tura na teburi ko ƙarfin na&apos;urar har ƙololuwa su kasance ƙasa da iyaka.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Duba na&apos;urar shigarwa a sama, waya, da cewa an ɗaga tura na teburi.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>ƙololuwa %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>zangon murya %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>kiɗa %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Ɗaki mai shiru</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Muryoyi masu laushi, ƙaramin ɗaki. Yana jin magana mai ƙaranci.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Na al&apos;ada</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Yawancin coci-coci. Farawa mai kyau.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Ƙungiyar kiɗa mai ƙara</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Cikakkiyar ƙungiya, ɗaki mai ƙara. Yana watsi da ƙarin hayaniyar ɗaki.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Mai hankali</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Yana jira ya tabbata. Ƙarancin waƙoƙin kuskure, sauyawa a hankali.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Daidaitacce</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>An ba da shawara ga yawancin ibadu.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Mai sauri</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Yana sauyawa da wuri. Zai iya zaɓar waƙar kuskure sau da yawa.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Matakin shiru ya fi rufin tsallakewa, don haka QIV yana tsallake kusan komai. Zaɓi saiti don gyarawa.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Matakin shiru ya yi sama: ba za a ji muryoyi masu laushi ba.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Matakin shiru ya yi ƙasa sosai: za a iya rubuta hayaniyar ɗaki a matsayin kalmomi.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Rufin tsallakewa ya yi sama: za a iya tsallake waƙa a matsayin kiɗa.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Rufin tsallakewa ya yi ƙasa sosai: za a iya rubuta kayan kiɗa a matsayin kalmomi.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Wannan ya yi tsauri sosai: ba za a iya tabbatar da waƙoƙi ba. An ba da shawarar Daidaitacce.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Wannan ya yi sako-sako sosai: za a iya ɗaukar waƙar kuskure. An ba da shawarar Daidaitacce.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Kalmomin waƙa</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Sunan sashe</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Rubutun aya</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Nassi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Fassara</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Nassi da fassara</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Ƙaramin take</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Batutuwa</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zance</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Marubuci</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Jiki</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Yaushe</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Taken hoto</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Rubutu na musamman…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>shafi %1</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>YA ƁACE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>YANA KUNNA</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>BANGO</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>danna don shigowa</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Fassara mai aiki:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Fassarori da ake da su:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Fassarori ta yanar gizo (masu lasisi)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Ba a iya loda fayilolin fassara na musamman ba. Rarraba yawancin fassarori batun lasisi ne, don haka QIV yana zuwa da Littafi Mai Tsarki na jama&apos;a kuma yana ba da masu lasisi ta Sauke fassarori.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Sauke fassarori…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Surori da aka sauke</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Share surori da aka sauke…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Babu surori daga Littafi Mai Tsarki na yanar gizo da aka ajiye a wannan kwamfuta.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>A share surori da aka sauke?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Buɗe Saitunan Ganewa…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>na asali</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>tashoshi %1 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>MAI AIKI</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Cikakken saitin sauti yana a Ganewa → Saitunan Ganewa…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Na&apos;urar shigarwa don rubutawa</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Sake nemo na&apos;urorin sauti</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Zaɓi makirufo ko na&apos;urar da QIV zai saurara yayin rubutawa. Na asali (shigarwar tsarin) yana da tauraro.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Ba a sami na&apos;urorin shigar da sauti ba.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ganewa</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Yadda ganewa ke saurare da gano waƙoƙi ana saita shi a Ganewa › Saitunan Ganewa….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Mai sauya ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Sarrafa Blackmagic ATEM ta UDP. Haɗa macro / shigarwa da abubuwa don sauyawa da danna ɗaya.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Kunna ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Idan an kunna wannan, Gyara Abu zai sami layin MAI SAUYA BIDIYO: ba abu lambar shigarwa kuma ATEM zai yanke zuwa gare ta lokacin da abun ya tafi kai tsaye. Ba a ba da kunna macro ba — ba a taɓa tabbatar da umarninsa a kan na&apos;ura ta gaske ba, kuma abu da ya kawo baƙin allo yayin ibada ya fi muni da wanda bai yi komai ba.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Mai masauki</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Gwada haɗi</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ An haɗa</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Babu amsa</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ana haɗawa…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gaba ɗaya</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Harshe</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Na tsarin</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>gwaji</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Zai fara aiki idan QIV Vavozarar ya sake farawa. Wannan ya bambanta da harshen magana a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Kiyaye wannan kwamfuta a farke yayin da QIV ke buɗe</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV ya riga ya kiyaye kwamfuta da allonta a farke yayin da yake saurare ko nuna wani abu a allo. Kunna wannan don kiyaye ta a farke kowane lokaci QIV ke buɗe. Ka bar kwamfutar tafi-da-gidanka a jone da wuta kuma murfinta a buɗe.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Fara ganewa da kansa yayin buɗewa</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Yana fara saurare jim kaɗan bayan QIV ya buɗe. A kashe: QIV yana saurare ne kawai idan ka danna FARA.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Raba bayanan amfani da QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Zaɓi ɗaya da Ganewa › Raba bayanan amfani.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Haɗa sunayen waƙoƙi a bayanan da aka raba</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Na zaɓi ne, kuma a kashe sai ka kunna. Yana ba mu damar ganin waƙoƙin da ganewa ke fama da su.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Yi amfani da QIV don</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Yana saita kalmomin da QIV ke amfani da su (ibada, taron, darasi, nuni, kashi), ko gane magana zai sa ran kalmomin ibada, da tsarin farawa.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Nuna shafin Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Rubutun magana kai tsaye</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>A kan allo</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Watsawa da naɗi kawai</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Allo da watsawa</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Yana nuna abin da mai magana ke faɗi a matsayin layin rubutu: a allon ɗaki, a watsawa, naɗi da fitar bidiyo, ko duka. Ba a rubuta waƙoƙi.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Sarrafa kafofi da kansa</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Yana kwafin kafofin da aka shigo da su cikin manhaja don kada nuni ya lalace idan an motsa fayil na asali, an share shi, ko yana kan faifan da aka cire. A kashe = nuni ga hanyoyin fayil na asali.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Lambar lasisin CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>misali 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Ana buga shi ƙanƙane a kusurwar silaid na kalmomin waƙa, kamar yadda lasisin CCLI ya buƙata. Bar shi fanko don kada a nuna komai. Waƙoƙi ma suna da nasu lambar CCLI, wanda filin waƙa ne daban.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Fitar da amfanin waƙoƙi (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Kowace waƙa da ta tafi kai tsaye, bisa kwanan wata, tare da lambar waƙarta ta CCLI — don rahoton amfanin CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Gajerun hanyoyi</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Ana lissafa gajerun hanyoyi kusa da abubuwansu a mashayar menu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>An ɗauko daga menu, don haka koyaushe suna daidai da su.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Ba a ɗaura gajerun hanyoyi ba.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Sabuntawa</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Sigar yanzu:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Duba sabuntawa…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Hanyoyin neman kafofin da suka ɓace</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ƙara babban fayil…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Ƙara babban fayil na nema</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Sake haɗa kafofin da suka ɓace</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Manyan fayiloli da ake bincika da sunan fayil don sake haɗa kafofin da suka ɓace. Ba a buƙata idan Sarrafa kafofi da kansa yana kunne.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Amfanin waƙoƙi</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Ba a rubuta amfanin waƙa ba tukuna.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Ba a iya rubuta %1 ba: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Tura fitarwar jama&apos;a a matsayin rafin NDI ta hanyar sadarwa ta gida.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Ƙara koyo game da NDI® a %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI a shirye</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>BA A SHIGAR DA NDI SDK BA</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Shigar da NDI runtime…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hanyar sadarwa</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Hanyoyin sadarwa na gida (don kwamfutar hannu ta mai sarrafawa daga nesa)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kwafi</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Manhajar mai sarrafawa daga nesa za ta iya isa dashboard a ɗaya daga cikin waɗannan adiresoshin.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Wannan asusu ya riga yana da ma&apos;ajiya ta tarayya</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Yi amfani da ma&apos;ajiya ta tarayya: waƙoƙi, jigogi da ibadun da aka ajiye na wannan kwamfuta ana ajiye kwafinsu a Documents › QIV Vavozarar, sannan a maye gurbinsu da na tarayya. Ana kiyaye wuraren ta kuma a ƙara su zuwa ma&apos;ajiya ta tarayya.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Ƙara nawa: ana ƙara abubuwan wannan kwamfuta. Inda duka biyu suke da abu ɗaya, gyaran baya-bayan nan ne ke cin nasara kuma ana ajiye ɗayan a matsayin kwafi.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Yi amfani da ma&apos;ajiya ta tarayya</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Ƙara nawa</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Ma&apos;ajiya ta tarayya babu komai</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Raba ma&apos;ajiyar wannan kwamfuta</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>ba a iya karanta komai a ciki ba</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>BA A SANYA BA</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>AN SANYA</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>A KASHE</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Wa&apos;azi</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Taron ƙasa</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Watsawa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Kunna/kashe ganewar waƙa da nassi</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BA AIKI</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>YANA SAURARE</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>GWAJI</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>BABU KALMOMI</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Sauti yana isa QIV, amma babu kalmomi da suka zo tsawon daƙiƙa 15. Lafiya yayin kiɗa kawai; in ba haka ba duba na&apos;urar shigarwa da ƙarfin makirufo. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>ANA LODA SAMFURI</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Wannan kwamfuta ta kasa bin babban samfurin magana, don haka QIV yana sauyawa zuwa mai sauri (Base). Saurare yana ci gaba. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV yana loda samfurin magana — ganewa zai fara idan ya shirya. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>YANA BAYA</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Wannan kwamfuta ba ta iya bin samfurin magana kuma tana tsallake sauti. Zaɓi samfuri mai sauri (Base) a Saitunan Ganewa. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>SAMFURI YA GAZA</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Samfurin magana ya kasa lodawa, don haka ba a rubuta komai. Buɗe Saitunan Ganewa ka zaɓi wani samfuri, ko sake kunna QIV. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MAKIRUFO YA ƁACE</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Makirufon ganewa ya ɓace. Duba waya ko na&apos;ura, sannan danna don sake gwadawa.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MAKIRUFON CIKI</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Shigarwar da aka zaɓa don ganewa ba a haɗa ta ba, don haka QIV yana saurare ta wata shigarwa (yawanci makirufon kwamfutar). Sake haɗa ta ko zaɓi shigarwa a Saitunan Ganewa. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Daidaiton waƙa %1% — tabbatacce yana nufin tana gaba da waƙa ta gaba da MAFI ƘARANCIN AMINCEWA naka (%2x), wanda ya isa a tura ta kai tsaye.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Daidaiton umarnin magana %1% — tabbatacce yana nufin ya wuce MAFI ƘARANCIN AMINCEWA naka (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>BABU MAKIRUFO</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Ba a iya buɗe makirufo don umarnin murya ba. Tabbatar an haɗa ɗaya kuma an zaɓe shi a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MAKIRUFON MAI SARRAFAWA</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Makirufon mai sarrafawa — umarnin murya. Danna don farawa.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Makirufon mai sarrafawa yana farawa…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Makirufon mai sarrafawa yana aiki — faɗi &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Danna don tsayawa.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>a kashe</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>babu allo</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>an duhunta</translation>
    </message>
    <message>
        <source>live</source>
        <translation>kai tsaye</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>BABU WURI</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Zaɓi wuri (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Wuri: %1 — danna don sauyawa (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>Ba a shigar da NDI SDK ba. Danna don ganin yadda ake shigarwa.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI a shirye — saita wurin tura na allo zuwa NDI a Saitin Allo.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>Allo %n a kan hanyar sadarwa.</numerusform>
            <numerusform>Alluna %n a kan hanyar sadarwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Kunna wurin tura mai adireshin sabar da maɓallin watsawa.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>sabar ta ƙi haɗin — duba adireshin sabar da port</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>babu amsa daga adireshin — duba adireshin sabar kuma cewa sabar tana aiki</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>ba a sami sunan sabar ba — duba adireshin sabar</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>sabar ta ƙi Stream ID — duba Stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>sabar ta ƙi maɓallin watsawa ko sunan watsawa — duba maɓallin</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>wurin tura ba ya karɓar wannan codec — ba shi nasa fitarwar H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>kalmar sirrin SRT ba daidai ba ce — dole ta yi daidai da ta mai karɓa</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>haɗi da sabar ya katse</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>ba a iya haɗawa ba — duba adireshin SRT, Stream ID da kalmar sirri</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>ba a iya haɗawa ba — duba URL na sabar da maɓallin watsawa</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (madadi)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Gwaji na gida (babu abin da ke barin wannan kwamfuta)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Yana buƙatar kusan %1 Mb/s na lodawa</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>gwaji na ƙarshe: %1 akwai</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Lodawar intanet ɗinka ba za ta iya ɗaukar wannan watsawa ba. Rage bitrate, ko watsa zuwa wurare kaɗan a lokaci ɗaya.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Haɗi ya katse</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Ba ya iya bi</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Ba ya turawa</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Lodawa a hankali</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Yana zubar da firam</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Ƙarancin hanya</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>An sake haɗawa</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Babu abin da ke isa sabar. Duba haɗin intanet; QIV yana ci gaba da gwadawa.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Wannan kwamfuta ba ta yin firam da sauri sosai; ba intanet ne dalili ba. Rufe sauran manhajoji.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Wannan kwamfuta ba ta yin firam da sauri sosai; ba intanet ne dalili ba. Rufe sauran manhajoji, ko watsa a 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Ana tura %1 na %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Ana aunawa…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Firam da aka zubar: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Sake haɗawa: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Kai tsaye</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Lafiya</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Ana sake haɗawa %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Ana sake haɗawa…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ya gaza</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>daƙ. %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>minti %1</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>A kashe tun %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Gwaji na gaba cikin daƙiƙa %1</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Ana gwadawa yanzu</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(gwaji %1 na %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>An rage bitrate</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ba a haɗa ba</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Ba a wannan watsawa ba</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Yana buƙatar sabar</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Yana buƙatar maɓalli</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Ana amfani a yanayin Gwaji</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>A shirye</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>AN RUFE SAUTI</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NAƊI</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>KUNNE</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>GWAJI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>A KASHE</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Duba sabuntawa lokacin da QIV ya fara</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Daƙiƙa 8 bayan kowace farawa QIV yana tambayar sabar sabuntawa ko akwai sabuwar siga. Ba a tura komai game da kai ko ibadunka.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ba a jin komai: shigarwar asali ta tsarin tana aika shiru kawai. Duba waya da cewa an ɗaga tura na teburi, ko zaɓi wata shigarwa a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ba a jin komai: shigarwar &quot;%1&quot; tana aika shiru kawai. Duba waya da cewa an ɗaga tura na teburi, ko zaɓi wata shigarwa a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>BABU SAUTI</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Danna don tsayawa.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV na amfani da NDI runtime (libndi) na NDI SDK kyauta. Sauke NDI SDK na Linux daga %1, shigar da shi, sannan ka rufe QIV ka sake buɗe shi — alamar NDI a sandar sama za ta haskaka da zarar an sami runtime ɗin.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>A share “%1” daga Ma&apos;ajiya?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>A share abu %n daga Ma&apos;ajiya?</numerusform>
            <numerusform>A share abubuwa %n daga Ma&apos;ajiya?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>A share “%1” daga ibada?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>A share abu %n daga ibada?</numerusform>
            <numerusform>A share abubuwa %n daga ibada?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>A share “%1” daga kwandon kafofi?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>A share abu %n daga kwandon kafofi?</numerusform>
            <numerusform>A share abubuwa %n daga kwandon kafofi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Babu abin da ke zuwa daga shigarwar &quot;%1&quot;. QIV ba ya jin komai har sai ta dawo; TSAYA yana kawo ƙarshen saurare.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Babu abin da ke zuwa daga shigarwar &quot;%1&quot;. Duba waya ko na&apos;ura, sannan danna don sake gwadawa.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>ba a iya sake buɗe fayil ɗin ba</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>ba a iya riƙe komai na fayil ɗin ba</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>ba a iya yanke fayil ɗin a cikakken guntunsa na ƙarshe ba</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 cikin allo %n na NDI yana aikawa.</numerusform>
            <numerusform>%1 cikin alluna %n na NDI suna aikawa.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” na ɗauke da abin da ya fi yadda jigo zai iya ɗauka (tsare-tsare %2, abubuwa %3 gaba ɗaya), don haka ba a shigo da shi ba.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Waƙa</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Nassi</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Wa&apos;azi</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Addu&apos;a</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Baiko</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Agogon lokaci</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Gyara abu</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ƙara abu</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Yana gyara take, iri da silaid na wannan abu a wurinsa.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Yana ƙirƙirar sabon abu a ƙarshen tsarin ibada.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TAKE</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ba take</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>IRI</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>IRIN ABUN CIKI</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Rubutu</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SILAID (NA ZAƁI)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Silaid ɗaya ga kowane rukuni da layi mara komai ya raba. Layukan rukuni sun zama layukan silaid. Bar fanko don amfani da take a matsayin silaid ɗaya.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>NASSI</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Yohanna 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>FASSARA</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>AYOYI</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Aya ɗaya a kowane layi (ko raba da layi mara komai don silaid da yawa).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Ci gaba da kansa bayan</translation>
    </message>
    <message>
        <source> s</source>
        <translation> daƙ.</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>TSAWON DA AKA TSARA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Auna lokacin wannan abu a jadawali</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Mashayar tafiya tana nuna lokacin wannan abu idan aka kwatanta da shi yayin da ake kai tsaye.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>MAI SAUYA BIDIYO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Yanke ATEM zuwa shigarwa</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Yana aiki lokacin da wannan abu ya tafi kai tsaye — a lokaci ɗaya da sautinsa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Ajiye abu</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Duk allo</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>SILAID %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Nassi</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Bidiyo</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Hoto</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(babu komai)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Tsare-tsare</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>TSARE-TSARE</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>TSARE-TSAREN DA AKA AJIYE</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SASSA  (DANNA DON ƘARAWA)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>JERI  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Sunan tsari (misali Gajeren sigar)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Ajiye tsari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Danna sassa a hagu don gina jeri. Ana iya maimaitawa.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(ya ɓace)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sabunta</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Waƙar da kake gyara tsare-tsarenta</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Tambayi QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Silaid daga buƙata. Babu abin da ke tafiya kai tsaye daga nan.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Me QIV zai yi?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Bayyana silaid: don me suke, guda nawa, da abin da dole su faɗa.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Gwada ɗaya</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Liƙa bayanai ko kalmomin waƙa (na zaɓi)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Daga hoto ko sikan…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Yana karanta kalmomi a hoton takardar sanarwa, takardar waƙa ko rubutun hannu, a wannan kwamfuta.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Ƙara fayil…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Yana ƙara kalmomin fayil na PowerPoint, Word, PDF ko rubutu, da aka karanta a wannan kwamfuta. Kana iya jefa fayil a akwatin ma.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Bayanan wa&apos;azi, jigon magana, ko kalmomin waƙa. QIV ba ya taɓa rubuta kalmomin waƙa ko ayoyin Littafi Mai Tsarki daga ƙwaƙwalwa.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Jigo</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Ana karanta hotuna da fayiloli a wannan kwamfuta. Buƙatarka da rubutun da ka liƙa suna zuwa Anthropic ta sabis ɗin QIV ne kawai idan ka danna Yi silaid. Kalmomi zuwa silaid (ba AI) ba ya taɓa barin wannan kwamfuta.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV yana rubuta silaid ɗinka…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Yawanci ba ya kai minti ɗaya.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Ajiye a Ma&apos;ajiyar Waƙoƙi ma</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Waƙar za ta shiga Ma&apos;ajiyar Waƙoƙinka ma, a shirye don lokaci na gaba.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Ajiye a Ma&apos;ajiya ma</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Silaid za su shiga Ma&apos;ajiyarka ma, ƙarƙashin Gabatarwa, a shirye don lokaci na gaba.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Kalmomi zuwa silaid (ba AI) har yanzu yana aiki.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Ajiye jigo kawai</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Ana sakawa…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Saka a tsari</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Kalmomi zuwa silaid (ba AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Yana raba kalmomin da aka liƙa zuwa silaid a wannan kwamfuta, kamar yadda Sabuwar Waƙa ke yi. Yana aiki ba tare da intanet ba.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Yi silaid</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Hotuna (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF ko rubutu (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Zaɓi hoto ko sikan</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Zaɓi fayil na PowerPoint, Word, PDF ko rubutu</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Canza shi… (misali ƙara kauri, ƙarancin kalmomi a silaid)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Canza</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Wannan silaid</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Yana nuna kalmomi iri ɗaya a wani tsari, ba tare da AI ba.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Sake yin shi… (na zaɓi: faɗi yadda)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Sake yin wannan silaid</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Yana yin sabon sigar wannan silaid kawai; sauran silaid suna nan yadda suke.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Daftarinka</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Silaid %n</numerusform>
            <numerusform>Silaid %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Sabuwar kama: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Jigo na yanzu</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV yana canza daftarin…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Wannan daftari kama ce kawai, babu silaid. Ajiye jigon, ko canza buƙatar.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Silaid %1 · bayanan mai magana</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Babu bayanan mai magana a wannan silaid.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Ana nuna shi a silaid %n</numerusform>
            <numerusform>Ana nuna shi a silaid %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Bangon jigo</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Ana sake yi…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Ba a sami hotunan ajiya ba tukuna. Kana iya ƙara naka hoton bayan sakawa.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Hotunan ajiya suna buƙatar maɓallin Pixabay (Saituna). Kana iya ƙara naka hoton bayan sakawa.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+ƙarin silaid %n</numerusform>
            <numerusform>+ƙarin silaid %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>An ƙara jigo “%1” zuwa ma&apos;ajiyarka.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>An ƙara “%1” zuwa tsari da Ma&apos;ajiya. Babu abin da ke kai tsaye.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>An ƙara “%1” zuwa tsari. Babu abin da ke kai tsaye.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>An ƙara “%1” zuwa tsari da Ma&apos;ajiyar Waƙoƙi. Babu abin da ke kai tsaye.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Mayar (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>An sake cire “%1”.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>An ƙara kashin farko na %1 (yana da tsawo).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>An ƙara kalmomin %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV ba zai iya karanta %1 ba. Gwada hoto, PowerPoint, Word, PDF ko fayil na rubutu.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV ba zai iya karanta %1 ba. Gwada PowerPoint, Word, PDF ko fayil na rubutu.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Babu kalmomin da QIV zai iya karantawa a %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV bai iya buɗe %1 ba.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Silaid shida na sanarwa don Lahadin Matasa, 2 ga Nuwamba, ƙarfe 4 na yamma, zaure B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Silaid na wa&apos;azi daga bayanaina</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Silaid na wa&apos;azi daga bayanaina: take, manyan batutuwa, nassosi da zance na ƙarshe, tare da bayanan mai magana</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Kalmomi zuwa silaid</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Mayar da waɗannan kalmomin waƙa zuwa silaid, layi 2 a kowane silaid</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Sabuwar kama</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Kamar kaka mai ɗumi da manyan taken serif</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ajandar taro</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Ajanda don taron membobi: barka da zuwa, rahotanni, addu&apos;a da rufewa</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Silaid</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Waƙa</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Kama</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Sabuwar kama daga buƙatata</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Jigo na yanzu</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV bai iya sake yin wannan silaid ba, don haka yana nan yadda yake.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Babu kalmomin waƙa a akwatin da za a yi silaid daga gare su.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” ya nemi mai sauya ya yanke, amma ATEM ba a haɗa shi ba.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Belun kunne</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>sautin abu</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>ba a sami fayil na kafa ba</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>fassara: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>ba a sanya na&apos;urar fitarwa ba</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>na&apos;urar ba ta goyon bayan wannan tsarin sauti</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>ba a iya buɗe na&apos;urar ba</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>ba a haɗa na&apos;urar ba</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>na&apos;urar tana ci gaba da gazawa</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Sautin ɗaki (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Lasifikar dandamali</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Kunnuwa biyu / belun kunne</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>babu komai a allo</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, silaid %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>An koma %1. QIV ba zai sake ɗaukar “%2” ba na minti 3.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>An koma %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Mayar (Ctrl+Z) — koma %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV ba zai sake ɗaukar “%1” ba na minti 3.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Matsar X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Matsar Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Rashin haske</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Dusashewa</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Rashin hasken lulluɓi</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Mai duba bango</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>MAI DUBA BANGO</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dace</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Miƙa</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Cika</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Cika da dusashewa</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tayal</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Dace yana tantance yadda pikisel na tushe ke shiga zane.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Sauyawa</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Kama</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Lulluɓin launi</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Ajiye na asali</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>yana cewa yana da ayoyi ko surori fiye da kowane Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>ba fassarar Littafi Mai Tsarki ba ce da wannan shiri zai iya karantawa</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Allon madannai: ← → aya ta gaba · ↑ ↓ layi ɗaya · Alt+↑ Alt+↓ sura</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Yohanna 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Nemi nassi ko kalmomi…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Kwatanta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Zaɓuɓɓuka</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Sura %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Aya %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Aya:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Nassi:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-danna yana ƙara aya, Shift-danna yana ƙara jerin ayoyi. Danna sau biyu a ayar da aka zaɓa don nuna su duka.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Nuna</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Ƙara zuwa tsari</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Ayoyi %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Tsohon Alkawari</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Sabon Alkawari</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Duk ayoyi</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   AYOYI %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Babu a wannan fassara</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Ana lodawa…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Lambobi</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Babu lambobi</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Ana nunawa</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>A ɓoye</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Nuna nassi kai tsaye</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Ƙara nassi zuwa tsari</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Samfoti (zaɓi)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Yi nazarin %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Nuna lambobin ayoyi</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Nuna nassi</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Nuna fassara</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Sabon silaid a sabuwar aya</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Raba dogayen ayoyi</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Tsawon silaid</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Gajere</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Matsakaici</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Dogo</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Wurin nassi</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Nassi — kowane silaid</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Nassi — silaid na ƙarshe</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Babu nassi</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Na baya-bayan nan:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Ayoyin da mai wa&apos;azi ke ganin yana faɗa da nasa kalmomi. Nuna yana tura ɗaya kai tsaye.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>SHARE</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Watsar da duk shawarwari</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>An gano: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>AYOYIN DA AKA BA DA SHAWARA (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>AN JI A %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Ana nuna %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Ana nuna %1 — %2 bai loda ba</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Babu daidai</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Nemi fassarori</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>AN SHIGAR</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>YANAR GIZO</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Sauke fassarori…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Game da fassarorin Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Kwatanta fassarori</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Share kwatancen</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>KWATANTA — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>TURA KAI TSAYE</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (kwatanta)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Sakamako %n</numerusform>
            <numerusform>Sakamako %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   AYA %n</numerusform>
            <numerusform>%1   —   AYOYI %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>An zaɓi aya %n</numerusform>
            <numerusform>An zaɓi ayoyi %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Babi</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Kwafi babin YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>An kwafa</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Har yanzu yana gudana — ƙarin babi yayin da abubuwa ke tafiya kai tsaye</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube yana buƙatar aƙalla babi uku na daƙiƙa goma ko fiye</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Gajerun hanyoyin madannai</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Duk ɗauri suna aiki idan allon mai sarrafawa yana da hankali.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Kewayawa</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Silaid na gaba</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Silaid na baya</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Silaid na gaba (maɓallin gaba na clicker)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Silaid na baya (maɓallin baya na clicker)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Fitarwa</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  ko  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Kunna/kashe duhu (maɓallin baƙin allo na clicker)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Buɗe Saitin Allo</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Share kalmomi, ko dawo da su</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Share kafofin bango da bidiyo kai tsaye, ko dawo da su</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Share rubutun ƙasa, ko dawo da shi</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Share kowane layer, ko dawo da su duka</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ganewa</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>BI — ganewa yana canza allo</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SHAWARA — ganewa yana ba da shawarar abin da ya ji kawai</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Tsayar da ganewa (har yanzu yana saurare; allo naka ne)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Allo mai sauri</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Nuna rubutun da aka buga</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fayil</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Buɗe Taimako</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Nuna wannan takardar taimako</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Fitarwa mai tsabta</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Kalmomi da hotuna kawai, da haske-ta-ciki — babu bango, kafofi ko kyamara — a matsayin tushe na kansa kusa da cikakken shirin.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Ƙara fitarwa mai tsabta (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Ƙara fitarwa mai tsabta (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Fitarwa masu tsabta: %1. Canza ɗaya a Saitin Allo.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Ƙarancin ginshiƙai</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Ginshiƙan grid</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Ƙarin ginshiƙai</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>Ginshiƙi %n</numerusform>
            <numerusform>Ginshiƙai %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>waƙa</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>nassi</translation>
    </message>
    <message>
        <source>media</source>
        <translation>kafofi</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>sanarwa</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>wa&apos;azi</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>na musamman</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>gabatarwa</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>addu&apos;a</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>baiko</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>agogon lokaci</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Nemi abubuwa, ma&apos;ajiya, kamanni, fage…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Babu daidai</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Tambayi QIV — yi silaid daga buƙata</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AIKI</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ABU</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>MA&apos;AJIYA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Dandamali</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Waƙa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Gyara</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Kamanni</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Tsarin abubuwa</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>WURIN AIKI</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Kama</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>KAMA</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Tsarin ibada</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>TSARI</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gaba ɗaya</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Wa&apos;azi</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Taron ƙasa</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Watsawa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>SHIMFIƊA</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>rubutun ƙasa</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Sakamako %n</numerusform>
            <numerusform>Sakamako %n</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>kewaya</translation>
    </message>
    <message>
        <source>select</source>
        <translation>zaɓa</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>rufe</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Gyara waƙa</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Sabuwar waƙa</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>GYARA WAƘA</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>SABUWAR WAƘA</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>An ajiye a Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Sunan waƙa</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Mawaƙi / marubuci (na zaɓi)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Kalmomi — layi mara komai tsakanin sassa; ana gane layukan &quot;Amshi&quot; / &quot;Baiti 2&quot;.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liƙa</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SASSA (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Rubuta kalmomi don ganin samfotin sassa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Ajiye waƙa</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Ƙara waƙa</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SASSA (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>An canza waƙar a wani wuri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>An canza &quot;%1&quot; a wani wuri yayin da wannan taga take buɗe, don haka ba a ajiye ta ba. Kwafi kalmominka, rufe wannan taga ka sake gyara waƙar.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Kunna rubutun ƙasa</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Gyara rubutun ƙasa…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Gyara abu…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kwafa</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Gyara bayani…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Ƙara bayani…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Share bayani</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Na asali</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Sabon tsari…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Sarrafa tsare-tsare…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Gyara lokacin da aka koya…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Koyi lokaci…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Manta lokacin da aka koya</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Sanya a tsari</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Nuna taken Ba a sanya ba</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Matsar sama</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Matsar ƙasa</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Share abu</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Bayanin mai sarrafawa</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Bayani don &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Sake sunan tsari…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Sake sunan tsari</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Sunan tsari</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Share tsari</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Sake suna…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Sake sunan kanun</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Kanun (bar fanko don suna na yau da kullum)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Cire kanun</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Sabon tsarin ibada</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Sabon abu…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Sabon rubutun ƙasa…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Ƙara rubutun ƙasa</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ba take)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>AN ZAƁI %1</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Tsawon lokacin da wannan abu ya ɗauka, idan aka kwatanta da tsawon da aka tsara</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Tsawon da aka tsara a jadawali</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ABU</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Duk abubuwa</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ba a sanya ba</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ƙara abu</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (ja abubuwa nan don ƙarawa zuwa wannan tsari)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Share wannan abu</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>TAFI KAI TSAYE</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Tura tsarin ibada kai tsaye daga farko (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TSAYA</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Tsaya / ci gaba — yana dakatar da ci gaba da kansa (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA GABA</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>KAMMALA IBADA</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Share fitarwa kai tsaye, koma kafin ibada (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Lokacin wannan abu zuwa yanzu, idan aka kwatanta da tsawon da aka tsara</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Shirin idan aka kwatanta da tsarinsa: abubuwan da suka wuce ko suka gaza, da wannan idan ya wuce tsawon da aka tsara</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Lokacin da shirin zai ƙare idan duk sauran abubuwa sun tafi yadda aka tsara</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Jadawali…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Tsara farawar kai tsaye ta atomatik</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>NA BAYA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>YANZU</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>TSARIN IBADA</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>NA GABA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>CI GABA</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(duhu)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Babu abubuwa a tsarin ibada tukuna</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>an tsara %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Ƙarshen tsari</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>AN DUHUNTA</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BA AIKI</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Babu abin da ke kai tsaye tukuna</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Danna abu a gefe don tura shi kai tsaye, jefa ɗaya daga wurin aikin Ma&apos;ajiya, ko yi amfani da &quot;Ƙara abu&quot; a ƙasan gefe don ƙirƙirar ɗaya.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Fara jerin kafofi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>A KAN LOKACI</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>YA WUCE DA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NA GABA CIKIN %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>ZAI ƘARE %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>YA WUCE %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Farawa ta atomatik cikin %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Soke farawa ta atomatik da aka tsara</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Tsara tafiya kai tsaye</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>TSARA FARAWA TA ATOMATIK</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Fara a</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Tsari na yanzu</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan tsarin ibada kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Saita farawa ta atomatik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>Abu %n</numerusform>
            <numerusform>Abubuwa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>Abu %n · ci gaba kai tsaye %1</numerusform>
            <numerusform>Abubuwa %n · ci gaba kai tsaye %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Ana buƙatar LibreOffice don shigo da fayilolin %1. Shigar da shi daga https://www.libreoffice.org/download/, sannan sake shigowa.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint bai iya canza wannan gabatarwa ba.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice bai samar da PDF don wannan gabatarwa ba.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Ba a iya kunna LibreOffice ba.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>Lokacin LibreOffice ya ƙare yayin canza gabatarwar.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Ba a iya buɗe PDF don zana shi ba.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Takardar ba ta da shafuka.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Ba a zana shafi ko ɗaya ba.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Ba a sami fayil ba: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Ba a iya ƙirƙirar babban fayil na fitarwa ba.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>An soke shigo da gabatarwar.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Babu shirin zana shafuka qiv-deck-pages, don haka ba za a iya shigo da kowace gabatarwa ba.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Zana shafukan gabatarwar ya ɗauki fiye da daƙiƙa %n, don haka an dakatar da shi.</numerusform>
            <numerusform>Zana shafukan gabatarwar ya ɗauki fiye da daƙiƙa %n, don haka an dakatar da shi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Gabatarwar tana da shafuka %1, kuma gabatarwa ba za ta wuce shafuka %2 ba, don haka ba a shigo da ita ba.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>yanzu</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>daƙiƙa %1 da suka wuce</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>minti %1 da suka wuce</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Yanayin ganewa</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>BI</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SHAWARA</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TSAYA</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Bi — ganewa yana tura waƙoƙi da ayoyi kai tsaye kuma yana bin silaid.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Shawara — ganewa yana ci gaba da saurare yana ba da shawarar abin da ya ji; ba ya taɓa canza allo.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Tsaya — ganewa yana ci gaba da saurare amma ba ya taɓa canza allo. Ctrl+Shift+H yana kunna/kashe Tsaya.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Makirufon ganewa ya ɓace — QIV ba ya jin komai har sai ya dawo</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 ba a haɗa shi ba — ana saurare a shigarwar asali har sai ya dawo</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Shigarwa da ba a sani ba</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Saitunan Ganewa</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Zaɓi injin gane magana da yadda zai saurari waƙoƙi da nassi.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Inji</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Umarnin murya na mai sarrafawa</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Nuna saƙon umarni</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Yana haska umarnin da aka gane a ƙasan dashboard don ka tabbatar da abin da aka ji. Kashe shi idan ka amince.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Kunna/kashe makirufon mai sarrafawa ta alamar makirufo mai da&apos;ira a mashayar kayan aiki. Kalmomin da ake goyon baya: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / da sauransu.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Kewayawa ayoyi da murya</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Bari mai wa&apos;azi ya motsa karatun</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Yayin da karatu ke kai tsaye, &quot;aya ta gaba&quot; ko &quot;koma aya ɗaya&quot; yana motsa shi. Faɗin nassin — &quot;ayar ta ce…&quot; — ba ya motsa shi.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Sai lokacin da nassi ke kan allo kawai, a cikin wannan nassi kawai, kuma motsi ɗaya kawai cikin &apos;yan daƙiƙoƙi. Mai sarrafawa koyaushe yana iya sokewa.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Gane waƙa ta yanar gizo</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Nemi waƙoƙin da ba a sani ba ta yanar gizo</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Idan waƙa ba ta cikin tsarinka ko Ma&apos;ajiya, a tambayi mai bayarwa ta yanar gizo ya faɗi sunanta daga kalmomin da ake rerawa. Yana tura ɗan gajeren rubutu daga injinka.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Yana faɗin sunan waƙar kawai — ba kalmominta ba. Waƙar da ke cikin Ma&apos;ajiyarka ana ƙara ta zuwa tsarinka; sauran ana nuna su zuwa SongSelect, inda kake shigo da su ƙarƙashin lasisin CCLI naka. Babu abin da ke tafiya kai tsaye da kansa.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Nassin da aka faɗa</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Tura ayar da aka ji kai tsaye zuwa Shiri</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Nassin da ke cikin tsarin ibadarka koyaushe yana tsallakawa zuwa abunsa — kai ka sanya shi, don haka ana son a nuna shi. Wannan yana ƙara mataki: ayar da BA ta da abu ana gina ta kuma a tura ta kai tsaye nan take. A kashe ta asali, saboda yawancin masu sarrafawa suna so su gan ta kafin jama&apos;a.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Gwaji yana kunne: ganewa yana jin jimlolin misali, ba makirufo ba, kuma yana ba da shawara kawai. Kashe shi a Gwaji / gyara matsala.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (a na&apos;ura)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (gajimare)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Canza inji yana sake fara saurare. QIV zai fara tambaya.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Ana saurare da: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Harshe</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Turanci (na asali)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Atomatik (harsuna da yawa)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper yana gane harshen da ake magana da kansa a kowane guntu. Ya ɗan yi a hankali amma yana da amfani ga ibadun harsuna biyu.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Rubuce-rubucen da aka koya…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Koyar da ganewar waƙa layin da yake ci gaba da jin sa ba daidai ba</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Binciken ganewa</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Rubuta bin sawun ganewa</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Yana rubuta kowane guntun rubutu da aka ji + nassosin da ya fitar zuwa fayil na log, don daidaita inganci. Kashe bayan ɗauka — yana girma da lokaci.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Nuna</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Lasisin buɗaɗɗen tushe</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Mayar da saitunan da aka ba da shawara</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Matakin saurare: Na al&apos;ada. Daidaita waƙoƙi: Daidaitacce, ana sa ran waƙa ta gaba a tsari. Gane aikin murya a kunne. Samfurin magana: Atomatik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Shigar da sauti</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Ba a haɗa wannan shigarwa ba. QIV yana sauraron asalin tsarin har sai ta dawo.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Zaɓi makirufo, na&apos;urar sauti, ko loopback (misali BlackHole) da QIV zai saurara. Canza wannan yana sake fara ganewa a sabuwar shigarwa.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Saurari</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Shigarwar da ganewa ke saurara</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Wannan shigarwa ba ta da duk tashoshin da aka zaɓa, don haka QIV yana sauraron su duka.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Ganewa yana jin waɗannan shigarwa kawai, a haɗe. Zaɓi waɗanda ke ɗauke da muryoyi; bar ƙungiyar kiɗa waje.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Nawa daga abin da QIV ke ji yake cikin zangon murya (kusan 80 Hz zuwa 4 kHz), idan aka kwatanta da bass da kuge na ƙungiyar kiɗa.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Mafi kyau ga waƙoƙi: tura muryoyi kawai daga teburin sauti — makirufon jagora da mawaƙa, babu ƙungiyar kiɗa — zuwa shigarwarta. Sannan zaɓi waɗannan shigarwa kawai a sama.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Na tsarin</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Shigarwa da ba a sani ba</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ba a haɗa ba)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Zaɓi shigarwa</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Shigarwa %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Fara saurare don duba abin da QIV ke ji.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Muryoyi sun fito fili</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Ƙungiyar kiɗa ta fi muryoyi ƙara — yi amfani da tura muryoyi kawai</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Samfurin ganewa</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Atomatik (an ba da shawara)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV yana zaɓa: Large v3 Turbo inda wannan kwamfuta ke iya bi, in ba haka ba Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — harsuna da yawa</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>harsuna 30 · mafi daidaito, mafi kyau ga waƙoƙi · yana buƙatar kwamfuta mai sauri</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — harsuna da yawa</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>harsuna 30 · mai sauri a kowace kwamfuta</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Aiwatar yanzu (saurare zai tsaya ~10 daƙ.)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Zaɓi fayil…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>YANA GUDANA</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>FARAWA TA GABA</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Ana amfani da samfurin da ke ciki.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Ana amfani da samfurin Turanci na ciki.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Rubutawa a na&apos;ura na buƙatar samfuri.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Ko ci gaba da saurare: sabon samfurin zai loda a lokaci na gaba da ka fara.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Samfurin zai loda idan ka fara saurare.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Zaɓi samfurin ganewa</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Samfurin Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>A sake fara saurare?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Saurare zai tsaya kusan daƙiƙa 10 yayin da QIV ke sauyawa. Duk abin da aka rera ko aka faɗa a lokacin zai ɓace.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Sake fara saurare</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Bankin waƙoƙi — Gane sauti</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Ɗauki alamar yatsan naɗinka NA KANKA don QIV ya gane waƙa ta sautinta — mafi kyau idan kana kunna waƙa ta asali ko ta studio. Sautin ba ya taɓa barin wannan kwamfuta; ƙaramar alamar yatsa kawai ake ajiyewa, ba naɗin kansa ba.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Gane waƙoƙi ta sauti</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Idan naɗi daga bankin yana kunne, QIV yana tura waccan waƙa kai tsaye kuma — idan ya koyi lokaci — yana bin ta.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Ƙara naɗe-naɗe…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Nuna babban fayil</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Ana jin naɗe-naɗe da zarar an ƙara su. Gane sauti yana aiki ne kawai idan bankin yana da naɗe-naɗe: yana daidaita waɗannan naɗe-naɗe daidai, ba mawaƙa da ke rerawa kai tsaye ba. Babu abin da ake lodawa; wannan sautinka ne, an ɗauki alamar yatsansa a wannan na&apos;ura.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Babu naɗe-naɗe tukuna. Ana gane waƙoƙi daga kalmomin da ake rerawa; ƙara naɗe-naɗe nan yana ƙara gane ta sauti ma.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Naɗe-naɗen da za a ɗauki alamar yatsansu</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Sauti (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Ba a iya rubuta fayil ɗin Bankin waƙoƙi a %1 ba.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Ba a iya karanta wasu naɗe-naɗe ba</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Ba a ajiye Bankin waƙoƙi ba</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>An ba da shawara</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Ƙimominka (an saita a Ci gaba). Zaɓi saiti don komawa.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>NA MUSAMMAN</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Matakin saurare</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Ci gaba — iyakokin aikin murya</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Gane aikin murya</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Tsallake guntun shiru don adana CPU da guje wa ruɗi.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Matakin shiru</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Rufin tsallakewa</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Gane aikin murya yana tsallake guntuwa ƙasa da matakin shiru kuma yana tilasta rubuta guntuwa sama da rufin tsallakewa. Matakin koyaushe yana ƙasa da rufin. Canza shi kawai idan kana ganin katsewa a muryoyi masu laushi ko ruɗi a kiɗa kawai.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Ƙimarka (an saita da mai zamewa a ƙasa). Zaɓi saiti don komawa.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Mafi ƙarancin amincewa</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Ana watsi da daidaiton waƙa ƙasa da wannan. Ɗaga shi idan ana zaɓar waƙar kuskure; rage shi idan ba a gane waƙoƙi na gaske ba.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Sa ran waƙa ta gaba a tsari</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Yawancin ibadu suna tafiya bisa tsari: waƙar da ke bayan ta yanzu ana samun ta da ɗan wuri. Sauran waƙoƙi a tsarin ba su canza ba.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Bi tsarin waƙa</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Silaid suna bin tsarin waƙa (baiti, amshi, mahaɗi) tare da kalmomin da aka ji: maimaicin amshi da ya dace ne ke hawa kuma ƙarancin silaid ke tsalle bisa kuskure. A kashe: silaid suna bin kalmomi kawai.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Daidaita kalmomin da aka rera da sauti</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV yana sauraron sautin kalmomin kowace waƙa ma, ba kalmomin da yake ji kawai ba: ana samun waƙoƙi da wuri kuma silaid suna bi da kyau idan kalmomi ba su fito fili ba. Yana amfani da ɗan ƙarin na&apos;urar zane ta kwamfuta.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Babu a wannan kwafin QIV: ba a shigar da samfurin sautinsa ba.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Daidaita waƙoƙi</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV yana koyo daga gyaranka: sanya waƙa dabam da wadda ya ɗauka ko ya ba da shawara, mayar da ɗaya daga abin da ya ɗauka, ko ɗaukar shawara. Kowane sabon rukuni ana fara sake kunna shi a ibadunka na baya-bayan nan kuma ana ajiye shi ne kawai idan ganewa bai yi muni ba. Komai yana zama a wannan kwamfuta, a matsayin rubutu. Babu abin da ake lodawa.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Sake saita abin da QIV ya koya</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Abin da QIV ya koya</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Darussa da ake amfani da su: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Ana jiran binciken sake kunnawa: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>A sake saita abin da QIV ya koya?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV zai manta kowane darasi da ibadun da ya ajiye don duba su. Ganewar waƙa zai koma abin da ya sani lokacin da aka shigar da shi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Gwaji / gyara matsala</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Jimlolin misali (gwaji)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Yana ba ganewa misalai kafaffu kamar “Yohanna 3:16” da “Zabura 23” maimakon makirufo, don nuni ko idan babu makirufo.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Yayin da yake kunne, ganewa yana ba da shawara kawai (SHAWARA) kuma alamar tana karanta GWAJI. Yana kashe idan QIV ya sake farawa.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>A mayar da saitunan da aka ba da shawara?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Mayar</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Yadda ɗakin ke da ƙara yana yanke sautin da QIV ke saurara. Daidaita a Ci gaba.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Gane aikin murya a kashe yake (Ci gaba), don haka ana rubuta kowane guntu.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>An ɗauki zanen yatsa na naɗi %n.</numerusform>
            <numerusform>An ɗauki zanen yatsa na naɗe-naɗe %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Na asali. Yana saurare a wannan kwamfuta: ba tare da intanet ba, kyauta kuma a sirri. Da samfurin Whisper yana jin harsuna da yawa; ba tare da shi ba, samfurinsa na ciki yana jin Turanci kawai kuma ba ya jin muryoyi na gaske sosai.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Watsawa ta gajimare ta hanyar samfurin nova-3 na Deepgram. Jinkiri ya fi ƙasa da na na&apos;urar; yana buƙatar intanet da asusun QIV da aka shiga, ba maɓallinka na kanka ba.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Rubutun magana ta gajimare yana gudana ta sabis na gajimare na QIV: yana buƙatar intanet da asusun QIV da aka shiga, ba kuma maɓallinka na kanka ba.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Babu samfurin Whisper a wannan kwamfuta tukuna: sauke ɗaya a sama, ko zaɓi fayil na samfuri.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Samfurin Whisper suna buƙatar processor mai AVX2, wanda wannan kwamfuta ba ta da shi: QIV yana saurare da samfurinsa na Turanci na ciki.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Ana sauke %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 yana jin muryoyi na gaske fiye da samfurin Turanci na ciki sosai. Sauke shi (%2) zuwa %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Sauke</translation>
    </message>
    <message>
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>the built-in English model</source>
        <translation>samfurin Turanci na ciki</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Farawa ta gaba: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Yana aiki yanzu: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>GANEWA YANA BA DA SHAWARA</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Shawarwarin da wannan ya maye gurbinsu — tura ɗaya kai tsaye daga nan.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>NUNA KAI TSAYE Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Tura shi kai tsaye (Alt+Enter, daga madannai ko clicker da aka ɗaura da shi).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Watsar (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Ganewa yana ba da shawarar %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Nuna kai tsaye: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 da suka wuce</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bidiyo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(duhu)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Zaɓi kafofin bango</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Kafofi (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>GYARA</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ƙara abu</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · silaid %n</numerusform>
            <numerusform>%1 · silaid %n</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Zaɓi abu don gyarawa</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Gyara shi ne wurin shiryawa. Danna kowane abu a hagu don dubawa ko sake rubuta silaid ɗinsa; ba a taɓa taɓa abin da ke kai tsaye ba.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Sake rarrabawa…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editan kalmomi a wurinsu, tare da silaid na kowane sashe.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Grid na silaid…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Cikakken grid na silaid — danna silaid don tura shi kai tsaye.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Gyara abu…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Gyara take, iri da silaid na wannan abu.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>TSALLAKE</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>YA YI TSAWO</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Ya yi tsawo ga rubutun ƙasa. Danna dama → Raba gida biyu.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Tsari: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>An saita bango bayan kalmomin silaid.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Silaid yanzu yana nuna kafar da aka zaɓa.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Launin lakabi</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Gyara silaid…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Raba gida biyu</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Kunna (nuna kai tsaye)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Kashe (tsallake kai tsaye)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Aiwatar da jigo (wannan abu)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Sauyawa (wannan abu)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Na asali (shuɗewa)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Yanke (nan take)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Shuɗewa — da sauri</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Shuɗewa — na al&apos;ada</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Shuɗewa — a hankali</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Kafofin bango…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Girmamawa</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Share bango</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Atomatik</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (ba a wannan jigo ba)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Siffofin gwaji</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Karɓar NDI (Gwaji)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Kunna karɓar NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>Ba a haɗa NDI SDK ba — maɓallin ba shi da tasiri tukuna</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Yana buƙatar NewTek NDI SDK. Idan an haɗa shi, QIV zai gano tushen NDI da kansa kuma ya tura su zuwa layer na bango.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Rarrabe masu magana (Gwaji)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Kunna rarrabe masu magana</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Ba a shigar da samfuri ba — ana amfani da gane tazarar shiru</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Ba a sami samfurin rarrabe masu magana ba. Ana amfani da gane tazarar shiru (sauya mai magana a dakatawa &gt; 1.5 daƙ.). Jefa samfurin rarrabe masu magana a babban fayil na manhaja don kunna cikakken rarrabewa.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>babu kalmomin waƙa a ciki</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” a Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>ba a sami waƙoƙi ba</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>ibada “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” a tsarin ibada</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>ba a iya karanta wannan gabatarwa ba</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>ba a iya karanta wannan fayil ba</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Manajan Ƙarin Saukewa</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Duk fakitoci</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>An sauke</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Sauke duka</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>FAKITI</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>MATSAYI</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Sauke</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ya gaza</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Ba a sauke ba</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Samfuran Ganewa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Ana saukewa…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Ba a iya rubutawa zuwa %1 ba</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Turanci kawai · mai sauri a kowace kwamfuta</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Harsuna da yawa · mai sauri a kowace kwamfuta</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Harsuna da yawa · mafi daidaito · yana buƙatar kwamfuta mai sauri</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Harsuna da yawa · mafi ƙanƙanta, mafi ƙarancin daidaito</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Babu isasshen sarari don %1: yana buƙatar %2, kuma faifai yana da %3 kawai a sarari.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Faifai ya cika: ba a iya rubuta %1 ba.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Haɗin ya yanke kafin saukewar ta ƙare.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Saukewar %1 ta lalace, don haka an goge ta. Sake gwadawa.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Sabar ta daina aika %1, don haka an yi watsi da saukewar.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Sabar ta aika abin da ya fi yadda ta sanar na %1, don haka an dakatar da saukewar.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Sabar ta aika %1 a matse (%2), abin da ba a nema ba, don haka ba a saka shi ba.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>Ba a saka %1 ba: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>ana naɗi tuni</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>ba a iya shirya fayil ɗin ba</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>encoder bai buɗe ba</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>ba a iya rubutawa zuwa %1 ba</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>ba a iya fara fayil ɗin ba</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>babu encoder na %1 da ya buɗe a wannan sigar</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>shirya bidiyo ya gaza</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>babu encoder na AAC a wannan sigar</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>encoder na AAC bai buɗe ba</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>babu hoton da ya isa mai naɗi</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>ba a iya kammala fayil ɗin ba (faifai ya cika?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Cika</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Taimakon QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Nemi a Taimako</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Babu shafukan da suka dace da “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Zaɓi batu a hagu, ko nema.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Wannan shafi bai kasance a harshenka ba tukuna, don haka ana nuna shi da Turanci.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Masu alaƙa</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Har yanzu akwai matsala?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Tuntuɓi tallafin QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Za mu dawo yanzu</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>An ƙare</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Za a fara nan ba da daɗewa ba</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Mun gode da kallo</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ALLO YA ƁACE</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>SAKE SANYAWA</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 ya yanke — Ctrl+Shift+, don sake sanyawa</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+ƙarin %n) sun yanke — Ctrl+Shift+, don sake sanyawa</numerusform>
            <numerusform>%1 (+ƙarin %n) sun yanke — Ctrl+Shift+, don sake sanyawa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Naɗin ISO na %1 bai fara ba: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>babu mai naɗi</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Ba a iya kammala naɗin ISO ba: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>JAMA&apos;A</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>DANDAMALI</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>FITARWA</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · na farko</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Za a iya shigo da su</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Fayilolin QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Duk fayiloli</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Mai taimakon shigowa</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>MAI TAIMAKON SHIGOWA</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Jefa fayiloli nan, ko yi amfani da “Ƙara fayiloli…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Ƙara fayiloli…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Ƙara babban fayil na ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Ɗauki kowace gabatarwa ƙarƙashin babban fayil, har da cikakkiyar ma&apos;ajiyar ProRevozoruv, a lokaci ɗaya.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Abubuwan da aka gano — danna Shigo don ci gaba.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na gaba</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Shigo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Ƙara fayilolin shigowa</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Zaɓi babban fayil na ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ba a sami komai ba</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Babu gabatarwar ProRevozoruv ƙarƙashin
%1

Gabatarwa fayilolin .pro ko .pro7 ne. Idan wannan babban fayil ɗin gida ne na ProRevozoruv, suna ƙarƙashin Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>An ƙara babban fayil</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Babu abin shigowa.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• An tsallake %1 — QIV ba zai iya shigo da irin wannan fayil ba</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• An tsallake %1 — babu ma&apos;ajiya</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>Ba a shigar da LibreOffice ba — an shigo da %1 a matsayin rubutu kawai. Shigar da LibreOffice daga https://www.libreoffice.org/download/ don samun ainihin silaid.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ An shigo da %1 (Ma&apos;ajiyar kafofi)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• An tsallake %1 — babu kalmomin waƙa a ciki</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>An sami gabatarwa %n.</numerusform>
            <numerusform>An sami gabatarwa %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n daga cikinsu ya riga ya kasance a jerin.</numerusform>
            <numerusform>%n daga cikinsu sun riga sun kasance a jerin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Ana shigowa…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Ana shigo da %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>An soke shigowa: ba a shigo da sauran layin jira ba.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>waƙa</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>gabatarwa a cikin ma&apos;ajiya</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>tsari tare da abubuwansa</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>jigo</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>dukan ma&apos;ajiya: waƙoƙi, kafofi, jigogi da tsare-tsare</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>dukan ma&apos;ajiyar ProRevozoruv: waƙoƙi, kafofi da tsare-tsare</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>abu na ma&apos;ajiyar kafofi</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>an tsallake — QIV ba zai iya shigo da irin wannan fayil ba</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>an tsallake — babu ma&apos;ajiya</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>HOTO</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>BIDIYO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>BA A SANI BA</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>RUBUTU KAWAI</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>GABATARWA</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>LITTAFI MAI TSARKI XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>FOLDAN PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>JIGON PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>Fayil %n na jiran layi</numerusform>
            <numerusform>Fayiloli %n na jiran layi</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>an tsallake — ba fayil ɗin rubutu ba ne</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>waƙa %n</numerusform>
            <numerusform>waƙoƙi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>TUSHE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>SAMFOTI</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>SHIGOWA</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>TAƘAITAWA</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ An shigo da %1 → %2 (%3, %4) — Ma&apos;ajiya</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>Sashe %n</numerusform>
            <numerusform>Sassa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>Layi %n</numerusform>
            <numerusform>Layuka %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Hoton jama&apos;a</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Allon dandamali</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Hoton watsawa</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Kayan aiki</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Sauti / Fassara</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Ana jiran lokacin shiru don kada ya katse ibada kai tsaye. Danna don buɗe shi yanzu.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ZAGAYE</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ABIN DA KE SABO</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>ZAƁIN SIRRI</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>YI AMFANI DA QIV DON</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Kamar “%1” tana ɓoye kafofi.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Kamar “%1” tana ɓoye rubutun ƙasa.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Kamar “%1” tana ɓoye saƙonni.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>An share kafofi (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>KAFOFI</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Nuna duk da haka</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Ba za a iya kunna waɗannan kafofin ba, don haka jama&apos;a ba sa ganinsu: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Koyi lokaci</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>KOYI LOKACI</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Mayar (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Maimaita (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Share guntu</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>sarari yana yi wa silaid na gaba alama · ja don motsawa · gefen dama yana yanke · ⌫ yana sharewa · Ctrl+Z mayarwa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / silaid %n</numerusform>
            <numerusform>%1 / silaid %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/daƙ.</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>An sanya duka</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Yi wa silaid %1 alama</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA GABA</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>wurin kunnawa %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>fara ganewa (gane sauti a kunne) ka kunna naɗin</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Rubuce-rubucen da aka koya</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>RUBUCE-RUBUCEN DA AKA KOYA</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>ƊAUKI GYARA</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Zaɓi abu…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sashe</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Abin da Whisper ya ji, kalma da kalma…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ɗauka</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Babu gyare-gyare tukuna. Ɗauki ɗaya a sama don koyar da ganewa.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Share duka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Amincewa: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Silaid %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>An ɗauka. Ganewa zai yi amfani da shi daga lokaci na gaba da ya fara saurare.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Ba a ɗauka ba: wannan silaid ya riga yana da layi mai waɗannan kalmomi.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(abu ya ɓace)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>Shigarwa %n</numerusform>
            <numerusform>Shigarwa %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>MA&apos;AJIYA</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Sabuwar waƙa ko gabatarwa</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Sabuwar waƙa…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Sabuwar gabatarwa…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Nemi take ko kalmomi...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Duka</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Waƙoƙi</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Gabatarwa</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Babu daidai.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Babu waƙoƙi a ma&apos;ajiya tukuna.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Babu gabatarwa a ma&apos;ajiya tukuna.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Babu komai a ma&apos;ajiya tukuna.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Samfotin waƙa</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Rufe samfoti</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ƙara zuwa tsarin abubuwa</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Gyara waƙa…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Koyi lokaci…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Cire daga Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Gyara gabatarwa…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>A cire &quot;%1&quot; daga ma&apos;ajiya? Abubuwan da ke cikin tsari za su ci gaba da kalmominsu.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>A cire waƙa %n daga ma&apos;ajiya? Abubuwan da ke cikin tsari za su riƙe kalmominsu.</numerusform>
            <numerusform>A cire waƙoƙi %n daga ma&apos;ajiya? Abubuwan da ke cikin tsari za su riƙe kalmominsu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Cire waƙa %n daga Ma&apos;ajiya</numerusform>
            <numerusform>Cire waƙoƙi %n daga Ma&apos;ajiya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ƙara zuwa tsarin abubuwa</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>BA A AJIYE BA</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>MAYAR DA MADADI</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>NUNA FAYIL</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>NUNA MADADAI</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>FARA SABO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>AN AJIYE MA&apos;AJIYA A GEFE — AN DAKATAR DA ADANAWA</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>AN MAYAR — SAKE FARAWA DON LODAWA</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Madadi na ƙarshe ya dawo wurinsa. Sake kunna QIV idan ka shirya loda shi; adanawa yana dakatarwa har zuwa lokacin don kada abin da ke kan allo ya rubuta a kansa.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>BA A ADANA CANJE-CANJE</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Ba a iya rubuta madadin ma&apos;ajiya ba. Duba sarari a babban fayil na madadai.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Ba a sami madadin da za a iya karantawa ba. Yi amfani da Nuna Madadai don zaɓar fayil da hannu.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, don haka an ajiye ma&apos;ajiya a gefe, ba a share ta ba.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, don haka an matsar da ma&apos;ajiya zuwa %2, ba a share ta ba.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>AN AJIYE RAJISTAR MA&apos;AJIYA A GEFE</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — ana riƙe canji %n a ƙwaƙwalwa, za a ajiye shi da zarar an iya rubutu a ma&apos;ajiya; idan ka fita kafin nan, zai ɓace.</numerusform>
            <numerusform>%1 — ana riƙe canje-canje %n a ƙwaƙwalwa, za a ajiye su da zarar an iya rubutu a ma&apos;ajiya; idan ka fita kafin nan, za su ɓace.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Matakin makirufo</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Babu sauti da ke isa QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Matakin makirufo %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Fitarwar QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Bango</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Silaid</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Kafofi</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Kayan ado</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Saƙonni</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Abin rufe fuska</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Shigar da bidiyo</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editan kama</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>KAMANNI</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Sabuwar kama</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Gyara kama</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>A KAN ALLO YANZU</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Kowane allo zai iya samun nasa jigo da layer da ake gani ƙarƙashin wannan kama.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Ajiye yana kiyaye canje-canjenka. Allo suna canzawa idan ka danna Tura kai tsaye.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Cire daga allo</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Cire wannan kama daga allo. Za su koma jigon da aka aiwatar.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Ajiye wannan kama ka sanya ta a allo yanzu.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>SHAIDA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Sunan kama</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>DUK ALLO</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Jigo</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(na kowane allo)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>SAITUNAN KOWANE ALLO</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Share kama</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>A share “%1”? Ba za a iya mayarwa ba.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Kowane allo yana bin nasa saitin a ƙasa.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Kowane allo yana amfani da wannan jigo, komai abin da abu ya ce. Allo mai nasa jigo a ƙasa har yanzu shi ne ke cin nasara.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Babu allo da aka ayyana a wannan gabatarwa)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Maye gurbi</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Ba shi nasa allo</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Matsar da wannan fitarwa zuwa allo na kansa, don wannan kama ta iya ba shi jigo da layer dabam.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Waɗannan fitarwa suna nuna hoto ɗaya. Don bi da ɗaya dabam, ba shi nasa allo.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(babu maye gurbi)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>RASHIN HASKE</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>HAƊAWA</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>SAUYAWA</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Danna don zaɓa. Danna sau biyu ko Tura kai tsaye don sanya shi a allo.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Cire daga allo</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Cire wannan kama daga allo. Za su koma jigon da aka aiwatar.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>JIGOGI</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Gyara jigogi</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>KAMANNI</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Gyara kamanni</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Share jigo</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>An zaɓi %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>A share wannan jigo? Ba za a iya mayarwa ba.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Share jigogi</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Babu kamanni da aka ƙirƙira. Kama sanya jigo ne mai suna ga kowane allo — misali, allon jama&apos;a na Yabo a kan jigo mai ɗumi yayin da allon dandamali ke nuna jerin abubuwa mai bambanci sosai.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>Allo %n</numerusform>
            <numerusform>Allo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Share jigo %n</numerusform>
            <numerusform>Share jigogi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>A share jigo %n? Ba za a iya mayar da wannan ba.</numerusform>
            <numerusform>A share jigogi %n? Ba za a iya mayar da wannan ba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>RUBUTUN ƘASA</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TAKE</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>ƘARAMIN TAKE (na zaɓi)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>ZANE</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Na asali na jigo (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ɓoye da kansa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Hagu</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>JERAWA</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>GEFEN ƘASA</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>RASHIN HASKEN BANGO</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>GIRMAN TAKE</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>GIRMAN ƘARAMIN TAKE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>LAUNIN HASKAKAWA</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>LAUNIN RUBUTU</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Launin haskakawa</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Launin rubutu</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>RUBUTUN ƘASA</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Sabon rubutun ƙasa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Babu rubutun ƙasa tukuna</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Danna + don ƙirƙirar ɗaya — misali sunan mai magana da matsayinsa.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Ƙirƙiri rubutun ƙasa</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ba take)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>yana ɓoyewa bayan daƙiƙa %1</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Ya riga a tsarin abubuwa</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ƙara zuwa tsarin abubuwa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Gyara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>ƁOYE</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>KUNNA</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Naɗe / buɗe tiren kafofi</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>KAFOFI</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Nemi kafofi…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Nuna waɗanda aka fi so kawai</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ƘARA</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Girman ƙaramin hoto</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Jimla %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>JERIN KUNNAWA</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Sabon jerin kunnawa, babban fayil ko jerin kunnawa mai wayo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Duka</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Waɗanda aka fi so</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Na baya-bayan nan</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Ba a zaɓi babban fayil ba</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Yana kunna har ƙarshe da kansa</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Jefa fayiloli nan, ko danna Ƙara.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” babu komai</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Manyan fayiloli suna riƙe jerin kunnawa, ba kafofi ba</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Zaɓi jerin kunnawa a ciki, ko danna dama don ƙara ɗaya.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Ba a iya samun babban fayil na wannan jerin kunnawa mai wayo ba</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Babu kafofi a wannan babban fayil</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Danna dama a jerin kunnawa don zaɓar babban fayil.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Ba a sami fayil na kafa ba: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>A kan allo yanzu</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Yana kunne a matsayin bango</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Yana kunne — sake danna don tsayawa</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Ba za ka iya ƙara fayiloli zuwa jerin kunnawa mai wayo ba</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Jerin kunnawa mai wayo yana nuna duk abin da ke babban fayil ɗinsa. Sanya fayilolin a wannan babban fayil, ko zaɓi wani jerin kunnawa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buɗe babban fayil</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Ƙara kafofi zuwa ma&apos;ajiya</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Duk fayiloli (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Cire daga waɗanda aka fi so</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ƙara zuwa waɗanda aka fi so</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Nuna a mai sarrafa fayiloli</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Girmamawa</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Girmama don dacewa</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Girmama don cikawa</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Miƙa don cikawa</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Girmama + dusashewa</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Maimaita</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Kunna sau ɗaya</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Na asali (maimaita)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Na asali (sau ɗaya)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Alamar launi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Rawaya</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Kore</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Shuɗi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Shunayya</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ƙara zuwa jerin kunnawa</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(babu jerin kunnawa)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Sabon jerin kunnawa…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Cire daga jerin kunnawa</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bango</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Gaba</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Tura zuwa bango</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Share bango</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Idan bidiyo ya ƙare</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Riƙe firam na ƙarshe</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Baƙi bayan firam na ƙarshe</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Share bayan firam na ƙarshe</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Shuɗe zuwa baƙi</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Share da shuɗewa</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Cire daga ma&apos;ajiya</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Nemo fayil da ya ɓace</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>An kuma sami wasu fayilolin da suka ɓace a %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Sabon jerin kunnawa</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Sabon babban fayil na jerin kunnawa</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Sabon jerin kunnawa mai wayo…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Babban fayil mara suna</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Jerin kunnawa</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Sabon jerin kunnawa mai wayo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>A share “%1” da duk abin da ke ciki?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Sake suna</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Halin jerin kunnawa mai wayo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Buɗe wurin fayil</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Canza babban fayil…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Canza babban fayil</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Kunna har ƙarshe</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>A kashe — jira ni</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Bisa jeri</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Gauraye</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Sake farawa bayan na ƙarshe</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Nuna kowane hoto na</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>daƙiƙa %1</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Fara kunnawa</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Daina kunnawa</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Matsar zuwa</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Mataki na sama</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Babu bidiyo tukuna</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Babu motion tukuna</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Babu sauti tukuna</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Babu silaid tukuna</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Babu hotuna tukuna</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>An sake haɗa fayil %n</numerusform>
            <numerusform>An sake haɗa fayiloli %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Za a kuma share jerin kunnawa ko folda %n da ke ciki. Kafofin za su ci gaba da zama a ma&apos;ajiya.</numerusform>
            <numerusform>Za a kuma share jerin kunnawa da foldoji %n da ke ciki. Kafofin za su ci gaba da zama a ma&apos;ajiya.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Tsabtace makirufo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Magana</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Rera waƙa</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Saitin makirufo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Nuna cikakkun saituna</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Mitar high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Rage hayaniya</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Kaɗan</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mai ƙarfi</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Ƙofar hayaniya</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Iyakar ƙofa</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Ƙasa (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Tsakiya (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Sama (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>A shigarwa kawai, kafin ta shiga sautin QIV. Rage hayaniya yana ƙara ms 10, wanda QIV ke cirewa daga daidaita lokaci.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Ɓoye cikakkun saituna</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Matatar ƙarar ƙasa</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Rage hayaniya</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Ƙofa</translation>
    </message>
    <message>
        <source>On</source>
        <translation>A kunne</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Ƙofa a buɗe</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Ƙofa a rufe</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Wa&apos;azi</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Magana</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lacca</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Rubutun wasa</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Sashe</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Kammala ibada</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Kammala taro</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Kammala darasi</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Kammala nuni</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Kammala kashi</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Tsaya / ci gaba da ibada</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Tsaya / ci gaba da taro</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Tsaya / ci gaba da darasi</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Tsaya / ci gaba da nuni</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Tsaya / ci gaba da kashi</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(ƙarshen ibada)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(ƙarshen taro)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(ƙarshen darasi)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(ƙarshen nuni)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(ƙarshen kashi)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Ƙarshen tsarin ibada</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Ƙarshen tsarin taro</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Ƙarshen tsarin darasi</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Ƙarshen jerin wasa</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Ƙarshen jadawalin shiri</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>SABON TSARIN IBADA</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>SABON TSARIN TARO</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>SABON TSARIN DARASI</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>SABON JERIN WASA</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>SABON JADAWALIN SHIRI</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>misali Ibadar Lahadi</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>misali Taron Shekara</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>misali Biology 101 — Mako 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>misali Daren Buɗewa</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>misali Kashi na 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Lakabi na zaɓi (misali Wa&apos;azi)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Lakabi na zaɓi (misali Babban jawabi)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Lakabi na zaɓi (misali Lacca)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Lakabi na zaɓi (misali Fage na ɗaya)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Lakabi na zaɓi (misali Hira)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>misali Fasto Yohanna Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>misali Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>misali Malama Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>misali Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>misali Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>misali Babban Fasto, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>misali Shugaban Kamfani, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>misali Malamin Kimiyya, Makarantar Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>misali Maria Lindqvist ce ke taka rawar</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>misali Wanda ya kafa, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Ƙara zuwa ibadar yanzu ma</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Ƙara zuwa taron yanzu ma</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Ƙara zuwa darasin yanzu ma</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Ƙara zuwa nunin yanzu ma</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Ƙara zuwa kashin yanzu ma</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Tura tsarin ibada kai tsaye daga farko kuma ci gaba da kansa</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Tura tsarin taro kai tsaye daga farko kuma ci gaba da kansa</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Tura tsarin darasi kai tsaye daga farko kuma ci gaba da kansa</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Tura jerin wasa kai tsaye daga farko kuma ci gaba da kansa</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Tura jadawalin shiri kai tsaye daga farko kuma ci gaba da kansa</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan tsarin ibada kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan tsarin taro kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan tsarin darasi kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan jerin wasa kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV zai tura wannan jadawalin shiri kai tsaye da kansa a lokacin da aka zaɓa.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Coci</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Taruka</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Ilimi</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Dandamali (wasan kwaikwayo)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Watsa labarai</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Ba a sami NDI runtime ba — shigar da NDI, sannan sake buɗe QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Ba a iya ƙirƙirar mai tura NDI ba.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Mai tura NDI bai tsaya da kyau ba; an bar shi yana aiki don guje wa faɗuwa.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Rubutu</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Siffa</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Yusufu Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Babban Fasto</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Barka da dawowa gida</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Ibadar Lahadi · ƙarfe 10 na safe</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Ƙaunaci Allah</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Ƙaunaci mutane</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Bauta wa birni</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Yi dukan alherin da za ka iya, ta dukan hanyoyin da za ka iya.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Ku kasance tare da mu bayan ibada don abinci da abokai.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Lahadi · ƙarfe 4 na yamma · Zaure B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Mun gode da hidimarku</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Baiti 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Alherin Allah mai girma ne</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Da ya ceci mai zunubi kamar ni</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Na ɓata dā, yanzu an same ni</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Gama Allah ya yi ƙaunar duniya har ya ba da makaɗaicin Ɗansa…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Barka da zuwa QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV yana gudanar da ibadarka — waƙoƙi, nassi, da wa&apos;azi — a allon jama&apos;a da na dandamali, kuma yana iya BI da kansa ta hanyar saurare. Wannan ɗan gajeren zagaye yana nuna manyan sassan dashboard. Kana iya sake buɗe shi kowane lokaci daga Taimako → Zagayen maraba.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Danna Ctrl+K kowane lokaci don buɗe allon umarni.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Ma&apos;ajiya &amp; tsarin ibada</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Gefen hagu shi ne MA&apos;AJIYA ta waƙoƙi da nassi. Ja abu — ko danna + — don ƙara shi zuwa TSARIN ABUBUWA (jadawalinka, daga sama zuwa ƙasa). Yi sabuwar waƙa ta liƙa kalmomi (Fayil → Sabuwar waƙa); QIV zai raba ta zuwa Baiti / Amshi / Mahaɗi da kansa.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Danna dama a waƙar ma&apos;ajiya don Gyara ta, ko Shigo da ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Tafiya kai tsaye</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Danna abu ko tayal na silaid sau ɗaya don tura shi KAI TSAYE ga jama&apos;a nan take. Babban allon SHIRI a dama yana nuna daidai abin da jama&apos;a ke gani. Yi amfani da SHARE / BAƘI don yanke allo, da JAMA&apos;A / DANDAMALI don kunna kowace fitarwa.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Allon shiri, rafin NDI da naɗi duk suna bin jigon jama&apos;a — abin da kake gani shi ne abin da suke gani.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Bi ta atomatik da AI</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Danna YANA SAURARE don fara ganewa. QIV yana rubuta makirufo kuma yana bi: yana daidaita KALMOMIN da ake rerawa da waƙoƙinka kuma yana ci gaba da silaid, kuma yana gano nassosin Littafi Mai Tsarki da zarar an faɗe su. Yana saurare a wannan kwamfuta da samfurin Turanci na ciki, ko da samfurin Whisper da aka sanya a babban fayil na models; Saitunan Ganewa suna faɗin injin kuma suna ba da Deepgram (gajimare).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Yanayin Atomatik yana sarrafa waƙoƙi da nassi duka; sauya zuwa WAƘA ko LITTAFI don mai da hankali ga ɗaya.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Gane waƙa ta sauti + koyo ta taɓawa</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>A Saitunan Ganewa → Bankin waƙoƙi, ƙara naɗinka don QIV ya gane waƙa ta sauti (mai kyau ga waƙoƙi na asali da na studio). Don silaid su bi naɗi daidai, danna dama a waƙar → Koyi lokaci, kunna naɗin, ka taɓa sau ɗaya a kowane silaid — sannan zai bi da kansa idan ana kunnawa.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Ƙungiyar kiɗa tana rerawa kai tsaye? Bin kalmomi yana sarrafa hakan da kansa — ba a buƙatar lokaci.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Nassi</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Faɗi nassi (&quot;Yohanna 3:16&quot;) kuma zai nuna; faɗi &quot;aya 10, aya 11&quot; kuma zai ci gaba a cikin surar. Shafin LITTAFI yana da nema, nassosi da fassarori da yawa.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Saituna → shiri ta atomatik yana barin nassosi masu tabbas su nuna ba tare da taɓa tabbatarwa ba.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Jigogi &amp; kamanni</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Tsara fitarwar jama&apos;a a JIGO / KAMANNI — rubutu, launuka, bango, jerawa — ga kowane irin abun ciki (kalmomin waƙa ko nassi). Abu zai iya ɗaukar nasa jigo. Danna dama a allon shiri don zaɓar bango mara launi don allonka kawai.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Kamanni suna barin ka sauya dukan fage (jigo + layer) da danna ɗaya.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Naɗi &amp; bayanan wa&apos;azi na AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>NAƊI yana ɗaukar wa&apos;azin: kalmomi, alamar babi ga kowane abu, da sauti a matsayin WAV daga makirufon saurare (NAƊI yana fara saurare idan a kashe yake). Danna dama a NAƊI don &apos;Rubutu kawai&apos; idan ba ka buƙatar sauti. Daga baya, Naɗe-naɗen baya za su iya fitar da rubutun (TXT/SRT) kuma su samar da BAYANAN WA&apos;AZI NA AI — jigo, manyan nassosi, manyan batutuwa da taƙaitawa — an ajiye a matsayin fayil na rubutu.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Ana ɗaukar rubutun duk lokacin da ganewa ke aiki yayin naɗi.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Fitarwa, NDI &amp; watsawa</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>A Saitin Allo, haɗa allon zahiri da fitarwa (jama&apos;a / dandamali). QIV zai iya tura shirin a matsayin NDI zuwa OBS/vMix, naɗa ko watsa shi ta RTMP, kuma ya ɗauki kyamara / DeckLink SDI / NDI a matsayin shigar da bidiyo. Sauke samfurori na zaɓi da fakitin Littafi Mai Tsarki daga Ƙarin Saukewa.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Babu allo na biyu? Kashe fitarwa kuma QIV zai nuna samfotinta a ciki don ka iya yin atisaye.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Tsallake</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na gaba</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Lasisin buɗaɗɗen tushe</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar ya ƙunshi waɗannan manhajojin wasu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Sanarwar lasisi ba sa cikin wannan kwafin QIV Vavozarar — sake girka shi don dawo da su.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Umarnin murya na buƙatar Whisper a na&apos;ura, wanda wannan sigar ba ta ƙunsa ba.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Umarnin murya na buƙatar samfurin Whisper. Zaɓi ɗaya a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Ba a iya loda samfurin umarnin murya ba.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Ba a iya buɗe makirufo don umarnin murya ba. Tabbatar an haɗa ɗaya kuma an zaɓe shi a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>An ji:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>ba a haɗa ba</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Kalli abin da kowane allo ke turawa. Kallo ba ya taɓa canza abin da ke kai tsaye ko ake watsawa.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>AGOGON LOKACI</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>SAƘONNI</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>HANYOYI</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>YANKUNA</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ABU</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>NUNA</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>BAƘI</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>FITARWA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>SHARE</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Daina nuna kowane abun ciki — yana share silaid, kafofi, duhu, da allo mai sauri.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>NUNA</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Ci gaba zuwa silaid na gaba (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>MAƘASUDIN SHAREWA</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Ɓoye rubutun silaid a fitarwar da aka nufa. Sake danna don mayarwa.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>KAFOFI</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Share layer na kafofi/bidiyo a fitarwar da aka nufa. Sake danna don mayarwa.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>RƘ</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Ɓoye rubutun ƙasa. Sake danna don dawo da shi.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>SHARE DUKA</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Share duk layer na abun ciki lokaci ɗaya (silaid, kafofi, bidiyo, rubutun ƙasa, saƙonni). Sake taɓa don mayarwa.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>MAYAR</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>FITARWA</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Kashe kowace fitarwar %1 gaba ɗaya (yana rufe tagarta). Ya bambanta da SHARE/BAƘI waɗanda kawai suke duhunta hanyar.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Zaɓi abun waƙa don gyara gabatar da kalmomi.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>KALMOMIN WAƘA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GUDU</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Layuka a daƙiƙa. 0 yana barin shi a atomatik (bisa daidaitawa).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Ajiye yanayin yanzu</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Ɗauki wurin + kama + duhu + yanayin hanyoyi a matsayin sabon rukunin fage</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Sunan fage</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Babu rukunin fage da aka ayyana. Yi amfani da “Ajiye yanayin yanzu” don ɗaukar wurin kai tsaye, kama, duhu, da yanayin hanyoyi zuwa sabon rukunin fage.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>HANYA</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Watsa zuwa kowace fitarwa (jama&apos;a + dandamali)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Allon dandamali kawai — mai sarrafawa → mai magana</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Jama&apos;a kawai — labarai/sanarwa a na&apos;urar haska hoto</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Rubuta saƙon allo mai sauri…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Ajiye saƙon yanzu a matsayin saiti</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Sunan saiti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Allo mai sauri yana kai tsaye</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>SAITUNA</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Share saiti</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>NA BAYA-BAYAN NAN</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>SHARE DUKA</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BA AIKI</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(babu komai)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>SHIRI</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Shiri</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>AGOGON MAI MAGANA</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Tsayar da agogo</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>FARA AGOGON MAI MAGANA</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TSAWON LOKACI</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>d</translation>
    </message>
    <message>
        <source>START</source>
        <translation>FARA</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>NUNIN AGOGO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>LOKACI YA ƘARE</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>LOKACI YA ƘARE</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>HANYA %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ABU NA YANZU — YANA CI GABA DA KANSA CIKIN</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ABU NA YANZU — ci gaba da hannu kawai</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Babu abu a kai tsaye</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Babu abubuwa masu ci gaba da kansu. Ƙara ɗaya a editan abu (daƙiƙoƙin &quot;Ci gaba da kansa&quot; na kowane abu).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ABUBUWA MASU CI GABA DA KANSU</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>RUBUTU</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>BAYANAI</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>SAKE GANE</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>RUBUTU BA YA AIKI</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Fara ganewa don ganin rubutu kai tsaye</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Jigon wa&apos;azi, nassosi, manyan batutuwa…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Allon rubutun mai sarrafawa — tunatarwa kafin ibada, gyaran abubuwa, bayanan sauti…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MAKIRUFO YA ƁACE</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>RUBUTU KAI TSAYE</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Makirufon ganewa ya tafi. QIV ba ya jin komai har sai ya dawo; TSAYA yana kawo ƙarshen saurare.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ana saurare…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Kunna / dakata (Space)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Ja don gudu a cikin bidiyo kai tsaye</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Ƙarar fitarwa — danna don saitawa. Wannan yana nuna ƙara, ba matakin sigina ba.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Maimaita wannan bidiyo</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Rufe / buɗe sauti</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>RUFE SAUTI</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>KUNNE</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>matakin %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Babu yankuna tukuna. Buɗe Wurare (Ctrl+Shift+V), Ƙirƙiri samfurin ɗaki, Ƙara yanki, sannan Sauya zuwa wannan wuri.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Silaid-silaid</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Gungurawa</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>BABU SAUTI</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Kunna aiki %n</numerusform>
            <numerusform>Kunna ayyuka %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Yanki %n</numerusform>
            <numerusform>Yankuna %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Naɗe-naɗen baya</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>NAƊE-NAƊEN BAYA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Babu naɗe-naɗe tukuna.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Danna maɓallin NAƊI a mashayar kayan aiki don fara ɗaya.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Babu rubutu — kunna ganewa yayin naɗi don ɗaukar shi.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>Babi %n</numerusform>
            <numerusform>Babi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>Layin rubutu %n</numerusform>
            <numerusform>Layukan rubutu %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Nuna sautin a mai sarrafa fayiloli</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Rubutu kawai — babu fayil na sauti.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Rubutun magana</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Fitar da alamomin babi a matsayin SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Babu alamomin babi — rubutun magana zai kasance babu komai.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Rubutu</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Fitar da cikakken rubutun magana a matsayin TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Ana rubutawa…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Bayanan AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Samar da bayanan wa&apos;azi masu tsari daga rubutun da AI, an ajiye a matsayin .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Fitar da rubutun magana na naɗi</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Rubutun magana SubRip (*.srt);;Rubutun magana WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>An ajiye rubutun magana</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Ba a iya rubuta %1 ba.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Ba a iya rubuta fayilolin rubutu ba.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>An ajiye rubutu</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Naɗin ba shi da rubutun da aka ɗauka. Kunna ganewa yayin naɗi don ɗaukar shi.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Shiga asusunka na QIV don yin bayanan wa&apos;azi na AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Naɗin ya yi gajere sosai don yin bayanai daga gare shi.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Fita ka sake shiga don sabunta asusunka na QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Ba a iya yin bayanan wa&apos;azi ba. Duba haɗin intanet ka sake gwadawa.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Wani abu a wannan naɗi ya yi kama da umarni ga AI, don haka sabis ɗin QIV ya ƙi shi. Idan magana ce ta yau da kullum, da fatan za a gaya wa tallafin QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Sabis ɗin QIV bai iya yin bayanai yanzu ba. Sake gwadawa nan ba da daɗewa ba.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>BAYANAN WA&apos;AZI — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>QIV ne ya samar daga rubutun da aka naɗa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Ba a iya ajiye bayanan wa&apos;azi ba: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>An ajiye bayanan wa&apos;azi</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Kafofin ajiya</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Hotuna</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Bidiyoyi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Nema ko zaɓi rukuni.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>An ƙara zuwa ma&apos;ajiyar kafofi: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ana nema…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Babu sakamako.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Ba a iya ƙirƙirar %1 ba</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Ba a iya rubuta %1 ba</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Ana saukewa…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>KAFOFIN AJIYA · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Kafofin stock na buƙatar maɓallin API na Pixabay. Ƙara shi a matsayin %1 (ko a canjin muhalli QIV_PIXABAY_KEY) — sami maɓalli kyauta a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>Sakamako %n — danna don ƙara shi zuwa ma&apos;ajiyar kafofi.</numerusform>
            <numerusform>Sakamako %n — danna ɗaya don ƙara shi zuwa ma&apos;ajiyar kafofi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Shigo daga Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Ja tsarin ibada na tsari a matsayin abubuwa. Karantawa kawai — babu abin da ake rubutawa zuwa Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>An haɗa da Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Cire haɗi</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Haɗa Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Shiga da Planning Center a mai bincikenka, sannan koma QIV. Babu abin da ake ajiyewa sai alamar shiga da za a iya soke wa.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>YI AMFANI DA ALAMAR SHIGA TA KANKA</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Yi amfani da alama</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Samar da alama →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Ibada</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Shigo da tsari</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ana haɗawa…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Zaɓi…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Ana loda tsare-tsare…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Ana shigowa…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Ana jiran mai bincike…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>Ba a iya ajiye App ID da Secret a wannan kwamfuta ba.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>Nau&apos;in ibada %n</numerusform>
            <numerusform>Nau&apos;o&apos;in ibada %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>Tsari %n</numerusform>
            <numerusform>Tsare-tsare %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>An shigo da abu %n a matsayin sabon tsari.</numerusform>
            <numerusform>An shigo da abubuwa %n a matsayin sabon tsari.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Ba a iya buɗe .pptx ba.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Ba a sami silaid a .pptx ba.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Silaid %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Manajan wa&apos;azi</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>MANAJAN WA&apos;AZI</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>JIGON MAGANA</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>TAIMAKON AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Jigon magana, nassosi, manyan batutuwa. An ajiye a fayil na gabatarwa.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Faɗaɗa jigon magana da taimakon Anthropic. Yana tura abin da ka rubuta a ƙasa kawai; ba wani abu ba.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>misali Ibraniyawa 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>NASSI / RUBUTU</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>misali bangaskiya a matsayin tabbaci</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>KUSURWA / JIGO</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Samar</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Ƙara zuwa jigon magana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>Sura %n daga Littafi Mai Tsarki na yanar gizo an ajiye a wannan kwamfuta (%1).</numerusform>
            <numerusform>Surori %n daga Littafi Mai Tsarki na yanar gizo an ajiye a wannan kwamfuta (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Wannan yana share sura %n (%1) da aka ajiye daga Littafi Mai Tsarki na yanar gizo kamar NIV ko ESV. Littafi Mai Tsarki da suka zo da QIV ko ka sauke za su zauna. Sura da aka share za ta sake sauka idan ka buɗe ta.</numerusform>
            <numerusform>Wannan yana share surori %n (%1) da aka ajiye daga Littafi Mai Tsarki na yanar gizo kamar NIV ko ESV. Littafi Mai Tsarki da suka zo da QIV ko ka sauke za su zauna. Sura da aka share za ta sake sauka idan ka buɗe ta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Ma&apos;ajiya ta tarayya</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Kowace kwamfuta tana kiyaye nata allo da na&apos;urorin sauti ga wuri. Hotuna da bidiyoyi ba a raba su tukuna: suna zama a kowace kwamfuta.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Daidaita ma&apos;ajiyar wannan kwamfuta</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Daidaita yanzu</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Ba ya taɓa daidaitawa yayin ibada: yana jira har ibada ta ƙare.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Zaɓuɓɓuka</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>ZAƁUƁƁUKA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gaba ɗaya</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Gajerun hanyoyi</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>CI GABA</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ganewa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hanyar sadarwa</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Sabuntawa</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Nuna na ci gaba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Gyara gabatarwa</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Sabuwar gabatarwa</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>GYARA GABATARWA</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>SABUWAR GABATARWA</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Yana sabunta Ma&apos;ajiya + abubuwan da aka sanya</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>An ajiye a Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Taken gabatarwa</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Ƙara silaid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Ajiye canje-canje</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Ƙara gabatarwa</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Matsar sama</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Matsar ƙasa</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Cire silaid</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Wannan silaid hoto ne. Hotonsa zai zauna yadda yake; kana iya ƙara bayanan mai magana.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Kalmomi a allo</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>BAYANAN MAI MAGANA</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>SILAID %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Rubutu Mai Tsabta</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Ɗamara Cikakkiya</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Dusashewa a Hankali</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Layuka Masu Layi Ɗaya</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Tashi da Bayyana</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Kalma bayan kalma</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Goge mai Launi</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Layuka Masu Miƙewa</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Bayyana a hankali</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Tashi</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Faɗo ciki</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Zamewa daga hagu</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Zamewa daga dama</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Goge zuwa dama</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Goge zuwa hagu</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Goge zuwa sama</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Goge zuwa ƙasa</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Ɓullo zuwa sama</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Ɓullo zuwa ƙasa</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Ɓullo zuwa dama</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Fito farat</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Girma daga tsakiya</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Daga dusashewa zuwa haske</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ɓacewa a hankali</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Faɗi waje</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Tashi waje</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Zamewa zuwa hagu</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Zamewa zuwa dama</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Nutse zuwa ƙasa</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Nutse zuwa sama</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Nutse zuwa hagu</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Ƙanƙancewa</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Dusashe waje</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Shafin Nassi</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Katin Magana</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Ɗamara Mai Faɗi</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mai Sauƙi</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Shafin da ke Faɗowa</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Injin rubutu</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Kintinkiri Mai Buɗewa</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Nassi da Farko</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Sanda ta Gargajiya</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Ɗamara Mai Cikakken Faɗi</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Alamar Suna</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Kati a Tsakiya</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Sanda Mai Gogewa</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Zana Layi</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Sanda Rababbiya</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Allon Gilashi</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Rubutu Mai Motsi</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Alamar Nassi</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Sunan Kafofin Sada Zumunta</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Rubutu Mai Gudu</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Ba a iya karanta %1 a matsayin rubutu ba.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Ba takardar ProRevozoruv 6 da QIV zai iya karantawa ba ce.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Ba a iya buɗe %1 ba</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Wannan .proPlaylist ba shi da bayanan jerin kunnawa a ciki.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Ba jerin kunnawa na ProRevozoruv ba ne (ba a iya karantawa).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Ba jerin kunnawa na ProRevozoruv ba ne (babu tushe).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Ba a iya buɗe %1 ba</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Ba jigon ProRevozoruv ba ne (ba a iya karantawa).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Babu abubuwan rubutu a wannan jigo.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Fara</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Naɗi bai fara ba: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>babu mai naɗi</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Ba a iya kammala naɗin ba: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya cika.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya daina karɓar rubutu.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya cika. An ajiye fayil ɗin har zuwa %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya daina karɓar rubutu. An ajiye fayil ɗin har zuwa %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya cika. Ba a iya ajiye ko kaɗan daga ciki ba.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Naɗi ya tsaya: faifan naɗi ya daina karɓar rubutu. Ba a iya ajiye ko kaɗan daga ciki ba.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Tambari / Alamar ruwa</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>TAMBARI / ALAMAR RUWA</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Nuna a fitarwa</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ba a zaɓi hoto ba</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Zaɓi hoto…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Wuri</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Sama hagu</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Sama dama</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Ƙasa hagu</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Ƙasa dama</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Rashin haske</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Gefe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Zaɓi hoton tambari</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Hotuna (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>An shigo da “%1” zuwa tsarin ibada</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>An shigo da “%1” zuwa Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” ba shi da waƙoƙin da QIV zai iya karantawa</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>An shigo da jigo “%1”</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>An shigo da %1 · %2 · %3 daga %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Ibadar yanzu</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Tsarin ibada a lokacin madadi</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>An ajiye madadin %1 · %2 · %3 zuwa Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>An ajiye madadin %1 · %2 · %3 · %4 zuwa Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — ba a iya rubuta %2 ba</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Ba a iya rubuta %1 ba</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Ba a iya ƙirƙirar babban fayil na shiryawa ba</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>fassara mai lasisi</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — fassara mai lasisi; ba a fitar da rubutu ba. Buɗe wannan abu a QIV Vavozarar don nuna rubutun.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>An shigo da ibadar “%1” · waƙa %n</numerusform>
            <numerusform>An shigo da ibadar “%1” · waƙoƙi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Waƙa %n</numerusform>
            <numerusform>Waƙoƙi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Jigo %n</numerusform>
            <numerusform>Jigogi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>Ibada %n</numerusform>
            <numerusform>Ibadu %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Gabatarwa %n</numerusform>
            <numerusform>Gabatarwa %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Allo mai sauri</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>ALLO MAI SAURI</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Rubutun turawa</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Hanya</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Jama&apos;a</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Dandamali</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Duka</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>NA BAYA-BAYAN NAN</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Rubuta saƙo a sama don fara jerin na baya-bayan nan.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Share allo</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Tura zuwa jama&apos;a</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Tura zuwa dandamali</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Tura zuwa dukkan alluna</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Tsare-tsaren karatu</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>TSARE-TSAREN KARATU</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Littafi Mai Tsarki a shekara</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Zabura &amp; Karin Magana (kwana 30)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>YAU · RANA %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>An ƙara ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Ƙara abu</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Ajiye a</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Zaɓi…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Yi amfani da na asali</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Ba a iya isa babban fayil da aka zaɓa ba (an haɗa faifai?). Naɗe-naɗe suna zuwa babban fayil na asali har sai ya dawo.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Raba fayiloli</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ba taɓa</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Bisa girma</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Bisa tsawo</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Ana ajiye dogon naɗi a matsayin fayiloli da yawa, ɗaya bayan ɗaya, ba tare da asarar komai a tsakaninsu ba.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Naɗa kowane allo ma (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Yi amfani da wannan babban fayil</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Ba a saita allo ba tukuna.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>mai haske-ta-ciki</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (na asali)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>minti %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Ana naɗa allo %n, kowanne zuwa nasa fayil.</numerusform>
            <numerusform>Ana naɗa allo %n, kowanne zuwa nasa fayil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>An ajiye fayil na allo %n.</numerusform>
            <numerusform>An ajiye fayilolin allo %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Yana farawa da tsayawa tare da Naɗa Shiri. Kowane fayil yana farawa a firam ɗaya.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>An ajiye naɗi na ƙarshe a matsayin fayil %n.</numerusform>
            <numerusform>An ajiye naɗi na ƙarshe a matsayin fayiloli %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>waƙoƙin sauti dabam-dabam ba su buɗe ba</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>ba a iya sanya fayil mai babi a wurinsa ba</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>ba a iya sake buɗe fayil don babi ba</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>ba a iya karanta fayil don babi ba</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>ba a iya shirya fayil mai babi ba</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>ba a iya kwafin rafuka ba</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>ba a iya rubuta fayil mai babi ba</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>ba a iya fara fayil mai babi ba</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>ba a iya kammala fayil mai babi ba</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>sassan naɗin ba su dace da juna ba</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Waƙoƙin sauti dabam-dabam</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Waƙa 1 haɗin shiri, waƙa 2 makirufo kaɗai, waƙa 3 sautin QIV kaɗai — don gyarawa daga baya. Masu kunnawa suna kunna waƙa 1. Naɗe-naɗe suna yin alamar babi a kowane abu.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Jefa hoton takardar sanarwa nan ko zaɓi fayil.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Mai binciken nassosi</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Zaɓi hoto…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Liƙa rubutu maimakon haka</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Liƙa ko rubuta rubutun takardar sanarwa — ana gano nassosi yayin da kake gyarawa.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>AN GANO NASSI %n</numerusform>
            <numerusform>AN GANO NASSOSI %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Zaɓi wani…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Zaɓi hoto</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Hotuna (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Ba a iya karanta hoton ba.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Ana bincika…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Wannan kwamfuta ba za ta iya karanta rubutu daga hotuna ba: ba a shigar da harshen gane rubutu ba. Shigar da bayanan harshen Tesseract (fakitin tesseract-ocr-eng, ko na harshenka), ko liƙa rubutun takardar sanarwa a ƙasa.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Ƙara a matsayin abun nassi</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>MAI BINCIKEN NASSOSI</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>RUBUTUN DA AKA GANE</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Sake rarrabawa</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>SAKE RARRABAWA</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(babu abu a kai tsaye)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Ƙara sashe</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Ana ajiye canje-canje yayin da kake rubutu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Sunan sashe</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Share wannan sashe</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Kowace waya da ke jira tana cikin jerin Zaɓuɓɓuka › Hanyar sadarwa.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>SARRAFAWA DA WAYA</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Har sai ka amsa, ba za ta iya yin komai ba.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ƙi</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Yarda</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>A bar ‘%1’ ta sarrafa QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+ƙarin %1</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Sarrafawa da waya</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Bar wayoyi su haɗa (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>A kashe yana rufe haɗin kowace waya.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Amince da sababbin wayoyi da kansa</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Sannan kowace waya a wannan hanyar sadarwa za ta iya sarrafa QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Ana gane waya ta adireshin sadarwarta — idan ta sami sabo, za ta sake tambaya.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Ana jiran amincewa</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ƙi</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Yarda</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Wayoyin da aka amince</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Babu wayoyin da aka amince tukuna.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>An ƙi a wannan zama</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Rubutun ƙasa — Tsayayye</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Rubutun ƙasa — Mai motsi</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Duban Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>YANZU</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Allon jama&apos;a baƙi ne.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA GABA</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>BAYANAN MAI MAGANA</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Na baya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na gaba</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Bi ta murya</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Ci gaba da silaid yayin da kake magana bisa bayananka. Fara saurare tukuna.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Girman bayanai</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Ƙananan bayanai</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Manyan bayanai</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Babu komai a allo</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Silaid %1 na %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Babu bayanai ga wannan silaid.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>ANA NEMA</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>ANA BI</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>BA A RUBUTU BA</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Babu agogon da ke aiki</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>YA WUCE DA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NA GABA CIKIN %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>sabar ta ƙi watsawar — duba maɓallin watsawa</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>sabar WHIP ta ƙi watsawar ko haɗin WebRTC ya gaza — duba adireshin da alamar</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>sabar ta ƙi watsawar</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg na wannan sigar ba shi da SRT (yana buƙatar sake gina shi da libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg na wannan sigar ba shi da WHIP (yana buƙatar sake gina shi da whip muxer)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>ba a iya shirya watsawar ba</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>shirya bidiyo ya gaza</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>shirya sauti ya gaza</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sake haɗawa ya daina</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>babu encoder na %1 da ya buɗe a wannan kwamfuta (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Wurin tura %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>wurin tura ba ya karɓar wannan codec — RTMP a nan yana ɗaukar H.264 kawai; ba wannan wurin tura nasa fitarwar H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>wannan kwamfuta ba ta iya fara encoder ɗinta ba — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg na wannan sigar ba shi da encoder na Opus don WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>A tafi kai tsaye yanzu?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Fage “%1” ya sauya. Tafiya kai tsaye tana amfani da wuraren tura da saitunan allon Watsawa.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ba yanzu ba</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Tsarin dandamali</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Hagu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° hagu</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° dama</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Zaɓi belun kunnenka a layin Belun kunne tukuna.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Ba a haɗa belun kunne ba — haɗa su, ko sake zaɓar su a layin Belun kunne.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>%1 ya ɗauki fitarwar belun kunne — matsar da shi zuwa wata fitarwa.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Ba a haɗa hanyar belun kunne ba tukuna — zaɓi na&apos;urarsu da fitarwa marasa aiki tukuna.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Belun kunne</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Sautin ɗaki</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Lasifikar dandamali</translation>
    </message>
    <message>
        <source>default</source>
        <translation>na asali</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Saitin Allo</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Sanya kowace fitarwa ga allo na zahiri, ko bar ta ba tare da sanyawa ba don ta yi aiki a taga.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Gane: Allo</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Haska lamba a kowane allo da aka haɗa.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Gane: Fitarwa</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Haska matsayin kowace fitarwa da aka sanya a allonta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Danna don zaɓar inda wannan allo zai tafi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · na farko</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  CI GABA — ZANE · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Fita %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Waɗanne fitarwar na&apos;urar wannan rafi ke amfani da su</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Ma&apos;aurata stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Sautin gwaji</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Yana kunna sautin 1 kHz na daƙiƙa 2 a waɗannan fitarwa kawai, don ka ji inda suke tafiya.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Ba a haɗa hanyar wannan fitarwa ba tukuna — zaɓi na&apos;ura da fitarwa marasa aiki tukuna.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Tsaya</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Muryar gwaji</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>HANYOYIN FITARWA</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Sautin sarari</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Ji ibadar a belun kunne kamar kana cikin ɗakin. Lasifika ba su shafu ba.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Ba a haɗa na&apos;urar da aka sanya ba</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Na tsarin</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Lasifikar jama&apos;a — sautin kafofi da bidiyo.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Lasifikar dandamali / IEM. Abu ɗaya, na&apos;urarsa.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Inda haɗin sarari ke kunnawa</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>FASSAROLI</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Babu na&apos;ura</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>A belun kunne:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Zaɓi inda wannan harshe ke sauti a belun kunne</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Yana kunna ɗan gajeren sauti a belun kunne daga inda mai zamewa ke nuni. Motsa mai zamewa yayin da yake kunnawa.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Cire %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Lambar harshe (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Ƙara harshe</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Yi amfani da lambar harshe: haruffa, lambobi da “-”, aƙalla 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 ya riga a jerin.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Hanya kawai — QIV ba ya naɗa makirufon mai fassara.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Dandamali</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Jama&apos;a</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>A taga — ba a sanya allo ba</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Cire wannan fitarwa</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Launin allo</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” a hanyar sadarwa</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” a wannan kwamfuta</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Ba a amfani — babu abin da ke buɗewa</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>A taga — taga a wannan kwamfuta</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — raba da manhajoji a wannan kwamfuta</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — tura ta hanyar sadarwa</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>HASKE-TA-CIKI</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Rafi na yau da kullum yana zane a kan baƙi, wanda mai sauya ba zai iya yanke shi ba. Idan an tura da haske-ta-ciki, duk abin da Kamar wannan allo ba ta zana ba yana fitowa fili, don haka mai sauya yana ɗora shi a kan kyamara.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>A kashe — zane a kan baƙi</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Madaidaici</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premultiplied</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Yawancin masu karɓar NDI suna sa ran Madaidaici. Zaɓi Premultiplied kawai idan naka ya nema — in ba haka ba gefuna masu laushi za su yi duhu sosai.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Tura sauti</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Yana ɗaukar sautin shiri tare da wannan allo — sautin QIV da shigarwar watsawa, kamar yadda allon Watsawa ke haɗa su.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Bi tsarin kai tsaye</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Bar wannan yana bin tsarin kai tsaye sai dai idan wannan allo yana buƙatar nasa.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Na&apos;ura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Launi</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Gyaran kusurwa</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Jigon dandamali</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>JIGON DANDAMALI</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Maye gurbin jigo ga wannan fitarwar dandamali. Yana da amfani idan allon mai magana yana buƙatar babban rubutu, tsari mai sauƙi, ko launuka dabam da na jama&apos;a.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Kamar na jama&apos;a</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>YANAYIN NUNI</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>An ba da shawara ga tsarin allo da yawa.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>An cire “%1”</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Zanen gwaji…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Yana haska zanen gwaji a allon da aka sanya wa fitarwar da aka zaɓa.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Sake suna…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Ƙara zuwa matsayin %1: sabon allo mai nasa abun ciki, ko wani wurin tura ga allon da kake da shi.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Sabon allo — nasa layer da jigo</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Wata fitarwa — abun ciki ɗaya, wurin tura na biyu</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Kunna ko kashe kowace fitarwar %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>An kunna kowace fitarwar %1</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>An kashe kowace fitarwar %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>FITARWA</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>A taga</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>GWARGWADON FAƊI DA TSAWO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Mayar</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Ɗaya</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Ɗaya: wannan fitarwa tana nuna dukan hoton.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Madubi</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Madubi: wannan fitarwa tana nuna hoto ɗaya da sauran.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Rukuni</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Rukuni: wannan fitarwa tana nuna yanki ɗaya na hoton. Saita wane yanki a ƙasa.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>dandamali</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>jama&apos;a</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Zaɓi allon %1 na biyu.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Babu wani allo da aka haɗa.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Ƙasa / da wuri</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Ƙari / daga baya</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>YANKIN RABUWA</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Yanki %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>A KWANCE</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>A TSAYE</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Matsar X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Matsar Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Haɗa gefuna</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Haɗa gefuna %1% yana laushin iyakoki na ciki.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Yanke kai tsaye a iyakokin yankuna.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Saita sauran allon rukunin haka.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>An raba da allon madubinsa (tsohon saitin bango): wannan allo shi ne yanki 1 na %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Danna Rukuni don saita yankin wannan allo a nan; allon madubinsa za su nuna dukan hoton. Don raba a allo da yawa, ƙara su ta + → Wata fitarwa ka saita kowanne zuwa Rukuni.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Layi</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Ba a haɗa hanya ba</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Na&apos;urar sautin ɗaki</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(ya ɓace — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: ba a haɗa na&apos;urar sautinsa ba — shiru.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: fitarwa %2 ba su cikin wannan na&apos;ura (tana da %3) — shiru.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: %2 ya riga yana amfani da waɗannan fitarwa — shiru.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: yankuna ko harsuna sun yi yawa — ba a haɗa hanya ba.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>YANKUNA</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Kowane yanki yana kunnawa a nasa fitarwa kawai, da jinkiri don daidaita da manyan lasifika. Yanki ba tare da fitarwa ba shiru yake.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Belun kunne: A kashe — zaɓi belun kunnenka a wannan layi don jin Sautin sarari.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>MAI ZANA HOTO</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Zana ba tare da katin hoto ba</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Ya fi jinkiri, amma yana gyara fitarwa mai baƙi, mai yagewa ko mai ƙyalƙyali a na&apos;urar da ba za a amince da direban hotonta ba. Zai fara aiki idan aka sake kunna QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>Ba a girka NDI SDK ba. Gudanar da matakin girka NDI, sannan sake buɗe QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Kowane allo zai iya zama tushen NDI: zaɓe shi a hagu, danna akwatin wurin tura shi, sannan zaɓi NDI. Ana tura shi da sunan wannan allon, har da allunan dandamali.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Tushen rufi mai bayyanannen bango</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Rubutun ƙasa da tambari kaɗai, a kan bango mai bayyanawa, don vMix, OBS, ATEM ko TriCaster. Yana bayyana a matsayin &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>GYARAN LAUNI</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Haske</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zurfin launi</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Bambanci</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Mayar da haske, zurfin launi da bambanci zuwa asalinsu.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Gyaran karkacewa ta kusurwoyi</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Ja maƙallan kusurwoyi huɗu don gyara karkacewar hoton da ake haskawa. Riƙe ⇧ yayin ja don gyara a hankali.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>GANIN LAYER</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Ɓoye layer a wannan fitarwa ba tare da taɓa sauran bidiyon ba. Misali don allon dandamali: ɓoye kafofi da Littafi Mai Tsarki don mai aiki ya ga kalmomin waƙa a fili a kan baƙin bango, yayin da allon jama&apos;a ke nuna dukan fage.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Kafofi</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Hotuna / madaukai masu motsi / bidiyo. Ɓoye su a fitarwar dandamali don bayanan kula su kasance a fili.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Saƙonni</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Saƙonnin da ke kan hoto (hanyoyin saƙo na V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Kayan ado</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Rubutun ƙasa, nassosin Littafi Mai Tsarki, katunan taken wa&apos;azi.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Rubutun Littafi Mai Tsarki. Ɓoye shi a dandamali idan ana nuna ayar ta wani na&apos;urar karatu daban.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Silaid ɗin sanarwa masu tafiya da kansu.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Shirin a matsayin bango</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Idan an kunna, silaid ɗin fitarwar jama&apos;a yana bayyana a bayan tsarin dandamali don mawaƙa su ga abin da ke kai tsaye ba tare da sun juya ba.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Babu allon jama&apos;a.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Babu allon dandamali.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>BINCIKE</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Yanki %1 cikin %2 a tsaye.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Yanki %1 cikin %2 a kwance.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Cikawa Ba Iyaka</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Cikakken Allo na Gaske</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>Yanki %n</numerusform>
            <numerusform>Yankuna %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>Yanki %n — wannan allo shi ne yanki 1 na %n. Yadda aka jera su yana bin jerin alluna.</numerusform>
            <numerusform>Yankuna %n — wannan allo shi ne yanki 1 na %n. Yadda aka jera su yana bin jerin alluna.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Nazarin nassi</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(babu rubutun aya)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Nassosi masu alaƙa daga Treasury of Scripture Knowledge ta OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>NAZARI</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Kwatanta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>FASSAROLI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>YANAR GIZO</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>NASSOSI MASU ALAƘA  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Nuna %1 kai tsaye</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Babu nassosi masu alaƙa ga wannan aya.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Babu bayanan nassosi masu alaƙa a wannan sigar.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Babu a wannan fassara</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Ana lodawa…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Baiti</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Baiti %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Amshi</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Amshi %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Mahaɗi</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Mahaɗi %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Kafin amshi</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Kafin amshi %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Bayan amshi</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Bayan amshi %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Maimaici</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Maimaici %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ƙari</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Ƙari %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Kiɗan tsaka</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Kiɗan tsaka %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Buɗewa</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Buɗewa %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Rufewa</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Rufewa %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Ƙarshe</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Ƙarshe %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>Coda %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Kiɗa</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Kiɗa %1</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>Hook %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Fita ka sake shiga don sabunta asusunka na QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Ba a iya yin jigon magana ba. Duba haɗin intanet ka sake gwadawa.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Sabis ɗin QIV bai iya yin jigon magana yanzu ba. Sake gwadawa nan ba da daɗewa ba.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Ba a iya ƙirƙirar babban fayil na naɗe-naɗe ba.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Ba a iya ƙirƙirar fayil na sauti ba.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>ba a iya rubuta fayil na sauti %1 gaba ɗaya ba.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>ba a iya rubuta fayil na zama %1.json ba.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>An ajiye naɗi — duba Naɗe-naɗen baya.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Ba a iya ajiye naɗin ba: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Wa&apos;azi</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Ba a iya fara naɗi ba: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NAƊI</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Fara naɗin rubutu kawai. Danna dama don zaɓuɓɓuka.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Fara naɗin wa&apos;azi. Danna dama don zaɓuɓɓuka.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Ana naɗa wa&apos;azi — danna don tsayawa.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Ana naɗa rubutu — danna don tsayawa.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Rubutu kawai (babu sauti)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Naɗe-naɗen baya…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Ba da shawarar jerin waƙoƙi</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>BA DA SHAWARAR JERIN WAƘOƘI</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>TAƘAITACCE</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Daga rubutu na baya-bayan nan</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Ba da shawara</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Nassin wa&apos;azi, jigo ko &apos;yan kalmomi. QIV yana neman su a sunayen waƙoƙinka, alamomi da kalmomi.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SHAWARWARI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Babu shawarwari tukuna — rubuta taƙaitacce ka danna Ba da shawara.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>An ƙara</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ƙara</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>Shawara %n</numerusform>
            <numerusform>Shawarwari %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Ba a iya ajiye madadin ma&apos;ajiya ba, don haka ba a maye gurbin komai ba. Daidaita ma&apos;ajiya ta tarayya zai zauna a kashe.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Babu intanet — zai daidaita idan an haɗa</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Ana jira har ibada ta ƙare</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Ana daidaitawa…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>An daidaita minti %1 da suka wuce</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>An daidaita yanzu-yanzu</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Ya yi girma da yawa don rabawa: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>An ajiye canji %1 a matsayin kwafi</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (kwafi %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>An gama daidaita ma&apos;ajiya. An kawo: %1 · An tura: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>An gama daidaita ma&apos;ajiya. Komai ya riga ya dace.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>An ajiye canji %n a matsayin kwafi</numerusform>
            <numerusform>An ajiye canje-canje %n a matsayin kwafe-kwafe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>QIV Vavozarar</source>
        <translation>QIV Vavozarar</translation>
    </message>
    <message>
        <source>No Song Bank yet — add the recording in Detection Settings and start detection, and the timeline will follow the track as it plays.</source>
        <translation>Babu Bankin waƙoƙi tukuna — ƙara naɗin a Saitunan Ganewa ka fara ganewa, kuma jadawalin lokaci zai bi waƙar yayin da take kunnawa.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Akwatin saƙo — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>FARA</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>ATOMATIK</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>WAƘA</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>LITTAFI</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Ana shirya samfurin magana…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV yana loda samfurin magana don ganewa ya shirya idan ka fara saurare.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>DANDAMALI</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>GYARA</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>KAMANNI</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>TSARI</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>TAMBAYI QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>MASU GYARA</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Naɗa Shiri yana gudana. Danna don buɗe allon watsawa.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Ganewa: TSAYA — har yanzu yana saurare, allo naka ne</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Ganewa: SHAWARA — zai ba da shawarar abin da ya ji kawai</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Ganewa: BI — zai sake canza allo</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>TSAYA</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Tambayi QIV — yi silaid, waƙa ko sabuwar kama daga buƙata</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Ba ka da intanet. Kalmomi zuwa silaid (ba AI) har yanzu yana aiki; duk sauran abubuwa a Tambayi QIV suna buƙatar intanet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>WATSAWA</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Sauti — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Ba a iya kunna “%1” ba — fayil na sauti ya ɓace ko ba a iya karanta shi ba.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Ba a haɗa na&apos;urar sautin ɗaki ba — sauti yana kunnawa a fitarwar asali ta wannan kwamfuta.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Babu na&apos;urar fitar da sauti — bidiyoyi da sauti suna kunnawa ba tare da ƙara ba. Sauti zai dawo da kansa idan an haɗa na&apos;ura.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Shigo da rubutun fassarar wasa</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Rubutun fassarar wasa (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Ba a iya karanta wannan fayil ba.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Ba a sami fassarar wasa a wannan fayil ba.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Kunna Fitarwa → Bi silaid ta murya don bin &apos;yan wasa.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>Ba a shigar da LibreOffice ba, don haka ba za a iya zana %1 ba. Shigar da shi daga libreoffice.org, sannan sake shigo da fayil.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Ba a iya zana %1 ba. Fayil ɗin na iya lalacewa ko yana da kalmar sirri.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” yana cikin Ma&apos;ajiya a matsayin gabatarwa.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>Ba a shigar da LibreOffice ba — an shigo da %1 a matsayin rubutu kawai. Shigar da shi daga libreoffice.org don samun ainihin silaid.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 tana cikin Ma&apos;ajiyarka — an ƙara ta zuwa tsari, ba a tura ta kai tsaye ba.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Yana kama da %1. Ba ta cikin Ma&apos;ajiyarka — shigo da ita daga SongSelect ƙarƙashin lasisin CCLI naka.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 yana kai tsaye.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Ba a iya isa ganewa ta gajimare ba. QIV yana ganewa a wannan kwamfuta kuma zai sake gwada gajimare lokaci na gaba da ya buɗe.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Wannan kwamfuta ta kasa bin Large v3 Turbo, don haka QIV ya sauya zuwa samfuri mai sauri.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Makirufon ganewa ya dawo — ana sake saurare</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Danna don tsayawa.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Inji: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Amincewar ganewa</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Ma&apos;ajiyarka ta riga tana da kowace waƙar yabo a fakitin.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fayil</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Sabuwar ibada</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Sabon abu…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Sabuwar waƙa…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Sabuwar gabatarwa…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Tambayi QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Shigo</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fayil…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Waƙoƙin yabo na jama&apos;a</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Rubutun fassarar wasa…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Fitar</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Gabatarwa…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Ibadar yanzu a matsayin jerin kunnawa na QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Ajiye madadin Ma&apos;ajiya zuwa Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Nuna babban fayil na QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Yi amfani da QIV don</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Ƙarin saukewa…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Zaɓuɓɓuka…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Gyara</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Mayar</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Maimaita</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Yanke</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kwafi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liƙa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi duka</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Duba</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Allon umarni</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Allo mai sauri…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>F&amp;itarwa</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Saitin Allo…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Wurare…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Jigogi…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Tsarin dandamali…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Silaid na gaba</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Silaid na baya</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Kunna/kashe duhu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Share allo mai sauri</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Share rubutu</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Share kafofi</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Share rubutun ƙasa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Share duka</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Duban Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Bi silaid ta murya</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Mayar da sakawar Tambayi QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Mayar da fage</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Watsawa…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Kayan aiki</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Ba da shawarar jerin waƙoƙi…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Manajan wa&apos;azi…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Tsare-tsaren karatu…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Mai binciken nassosi…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Lulluɓin fassara…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Kafofin ajiya…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Wurin aiki</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Dandamali</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Waƙa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Gyara</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Kamanni</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Tsarin abubuwa</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Nuna/ɓoye tiren kafofi</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Nuna/ɓoye allon dama</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Nuna/ɓoye layin fage</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Nuna/ɓoye allon jama&apos;a</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Nuna/ɓoye allon dandamali</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Fara / tsayar da sabar sarrafawa daga nesa</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Tambari / Alamar ruwa…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>Ga&amp;newa</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Kunna/kashe saurare</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Tsayar da ganewa</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Ganewa yana bin kai tsaye</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Ganewa yana ba da shawara kawai</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Mayar da motsi na atomatik</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Nuna shawarar ganewa kai tsaye</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Saitunan Ganewa…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Atomatik (waƙoƙi + nassi)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Waƙoƙi kawai</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Littafi Mai Tsarki kawai</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Raba bayanan amfani</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…har da sunayen waƙoƙi</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Rubuce-rubucen da aka koya…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>&amp;Masu gyara</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editan kama</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Sake rarrabawa</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Tsare-tsare</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Mai duba bango</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editan dandamali</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Nazarin nassi</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Naɗe-naɗen baya…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Taimako</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Taimakon QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Gajerun hanyoyin madannai</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Nuna babban fayil na samfurin Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Duba sabuntawa…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Abin da ke sabo</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Zagayen maraba</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Siffofin gwaji…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Ƙara abun waƙa tukuna don gina tsari.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Tafi kai tsaye</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 babu shi a wannan sigar.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>An rufe fitarwa</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Fitarwa (madubi — allo 1)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Fitarwa a allon waje</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>An rufe allon dandamali</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Ana nuna allon dandamali</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>An fara watsa NDI</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Sarrafawa daga nesa: %1  ·  na&apos;ura %n</numerusform>
            <numerusform>Sarrafawa daga nesa: %1  ·  na&apos;urori %n</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 suna jiran amincewa</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Sarrafawa daga nesa ya tsaya</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Sarrafawa daga nesa: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Sarrafawa daga nesa: ba a iya ɗaura :7001 ba</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>FAGE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>MAYAR</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Mayar da fage na ƙarshe (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ƘARA</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Ɗauki yanayin fitarwa na yanzu (abu, kama, duhu, hanyoyi) a matsayin fage.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>An fara sabuwar ibada.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Fitar da gabatarwa</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Gabatarwar QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Fitarwa ta gaza: ba a iya rubuta %1 ba</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>An fitar da abu %n zuwa %1</numerusform>
            <numerusform>An fitar da abubuwa %n zuwa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Tsarin ibada babu komai — ƙara waƙoƙi kafin fitar da shi.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Fitar da ibada</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Jerin kunnawa na QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Ba a iya fitar da ibadar ba: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>An fitar da ibadar zuwa %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>An ajiye madadin ma&apos;ajiya</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Nuna a mai sarrafa fayiloli</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>BABU WURI</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BA AIKI</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Kunna/kashe ganewar waƙa da nassi</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MAKIRUFON MAI SARRAFAWA</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NAƊI</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Ana watsawa kai tsaye</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Watsawa ta tsaya</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Watsawa tana sake haɗawa — gwaji %1 na %2, sake gwadawa cikin daƙiƙa %3</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>YA GAZA</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>An katse naɗi lokacin da QIV ya rufe a baya: an ajiye %1 har zuwa %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>An katse naɗi lokacin da QIV ya rufe a baya kuma ba a iya ajiye komai na %1 ba.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Nuna</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>ANA AJIYE NAƊI</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>NAƊA SHIRI</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Ba a iya ajiye wuraren zuwa %1 ba. Ana kiyaye canje-canjenka har QIV ya rufe; duba izinin babban fayil da sarari.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Danna don ganin sa a allon watsawa.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>Aiki %n — danna dama don sake suna ko sharewa</numerusform>
            <numerusform>Ayyuka %n — danna dama don sake suna ko sharewa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>A share tsarin ibada a fara sabuwar ibada?

Za a cire abu %n. Waƙoƙin da ke ma&apos;ajiyarka ba za su shafu ba.</numerusform>
            <numerusform>A share tsarin ibada a fara sabuwar ibada?

Za a cire abubuwa %n. Waƙoƙin da ke ma&apos;ajiyarka ba za su shafu ba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editan jigo</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Tsarin dandamali</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Tambari / Alamar ruwa</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Lulluɓin fassara</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Tsare-tsaren karatu</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Mai binciken nassosi</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Kafofin ajiya</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>NAƊI YA TSAYA</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 da ƙarin %n</numerusform>
            <numerusform>%1 da ƙarin %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Canje-canjen da Ba a Ajiye Ba</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>Ba a iya rubuta canji %n a ma&apos;ajiya ba, kuma zai ɓace idan ka fita daga QIV Vavozarar yanzu: %1.</numerusform>
            <numerusform>Ba a iya rubuta canje-canje %n a ma&apos;ajiya ba, kuma za su ɓace idan ka fita daga QIV Vavozarar yanzu: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Fita, a Rasa Su</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Kada a Fita</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>An shigo da fassarar wasa %n.</numerusform>
            <numerusform>An shigo da fassarar wasa %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>An ƙara waƙar yabo ta jama&apos;a %n zuwa Ma&apos;ajiyarka.</numerusform>
            <numerusform>An ƙara waƙoƙin yabo na jama&apos;a %n zuwa Ma&apos;ajiyarka.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Gyara silaid</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Wannan silaid hoto ne. Hotonsa zai zauna yadda yake; kana iya ƙara bayanan mai magana.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Silaid na rubutu kawai ake iya gyarawa daga wannan akwati.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Sunan sashe (na zaɓi)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>misali Baiti 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Layuka</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>BAYANAN MAI MAGANA</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Kai kaɗai kake ganin waɗannan — a duban mai gabatarwa, ba a allon jama&apos;a ba.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Grid na silaid</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Silaid %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Danna silaid don tura shi kai tsaye.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Silaid %n</numerusform>
            <numerusform>Silaid %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Batutuwa</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zance</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Hoto a hagu</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Hoto cikakke</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Sanarwa</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Kalmomin waƙa</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sashe</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Furuci</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Barka da zuwa</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Bayarwa</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Alƙaluma</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ BIDIYO</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>HOTO</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Wannan fayil ba ya nan kuma.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Ba a iya karanta wannan fayil ba.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV bai iya gane tsarin sautin wannan fayil ba.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Sautin wannan fayil yana cikin tsarin da wannan sigar ba ta sarrafawa.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Karantawa ya ɗauki lokaci mai tsawo kuma an tsayar da shi.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Wannan fayil ba shi da sautin da QIV zai iya karantawa.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 An karanta wani sashe na sautin kawai, wanda bai isa a ɗauki alamar yatsa da aminci ba.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Wannan naɗi ya yi gajere ko shiru sosai don ɗaukar alamar yatsa.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Bankin waƙoƙi ya cika: yana iya ɗaukar naɗi %n kawai. Cire ɗaya don ƙara wani.</numerusform>
            <numerusform>Bankin waƙoƙi ya cika: yana iya ɗaukar naɗe-naɗe %n kawai. Cire ɗaya don ƙara wani.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>babu kalmomin waƙa a ciki</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>AN JI WAƘA</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Nemo a SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Watsar</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Silaid na ƙarshe</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Na farko da na ƙarshe</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Kowane silaid</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Silaid na farko</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Tura wannan silaid kai tsaye (yana ƙara waƙar zuwa tsari)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Silaid %n</numerusform>
            <numerusform>Silaid %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Lakabobi:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Lambobi</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sassa</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Abin da taken kowane tayal na silaid ke nunawa</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Sunayen sassa</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Lambobi kawai</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Yabo:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Waɗanne silaid ke nuna yabon CCLI na waƙar (take, marubuta, ©, lambar CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Ƙara zuwa tsari</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Zaɓi waƙa daga Ma&apos;ajiya</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Danna waƙa a gefen hagu don ganin samfotin silaid ɗinta a nan, sannan Ƙara zuwa tsari.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Ƙara tutar suna…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Cire tuta a nan</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Sauya fage…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Babu fage da aka ajiye tukuna.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Layuka a [maƙallan murabba&apos;i] umarni ne kuma ba sa nuna a allo.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>TUTOCIN DA AKA AJIYE</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Babu tutoci da aka ajiye tukuna.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>SABUWAR TUTA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Take (na zaɓi)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Saka</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>ɗaki yana magana. silaid suna bi.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Yesu ya ce masa, Ni ne hanya, da gaskiya, da rai; ba mai zuwa wurin Uba sai ta wurina.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Yohanna 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Ana farawa…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sigar %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editan dandamali</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITAN DANDAMALI</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Rubutu</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Kai tsaye</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Siffa</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Hoto</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Bidiyo</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>SHIMFIƊU</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Sabuwar shimfiɗa — zaɓi saiti ko fara fanko</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Sabo daga saiti</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Shimfiɗa fanko</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Danna shimfiɗa don gyara ta. Ana ajiye canje-canje yayin da kake tafiya; Tura kai tsaye yana sanya ta a dandamali.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>MAI DUBAWA</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Kwafin %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Sabuwar shimfiɗa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Sake suna</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kwafa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Share shimfiɗu %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Kai tsaye</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Wannan shimfiɗa ce ke tafiyar da allon dandamali yanzu.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Tura wannan shimfiɗa zuwa allon dandamali kai tsaye.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Zaɓi bidiyo</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Zaɓi hoto</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Bidiyo (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Hotuna (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Silaid na yanzu</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Silaid na gaba</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Agogon lokaci</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Agogon tsarin</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Sunan gabatarwa</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Amincewar AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Saƙon dandamali</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Bayanin mai sarrafawa</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Adadin silaid</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Wuri a jerin kunnawa</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Nassi — Wuri</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Nassi — Fassara</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Nassi — Rubutun aya</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Nassi na gaba — Wuri</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Nassi na gaba — Rubutun aya</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Zaɓi gurbi don gyarawa</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>RUBUTU KAI TSAYE</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>RUBUTU</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>ABU</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — yana gungurawa yayin da mai magana ke magana</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Madubi don gilashin teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Launin cikawa</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>CIKAWA</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>TUSHE</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Zaɓi fayil…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Zaɓi %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Launin rubutu</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>LAUNI</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Mai kauri</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>JERAWA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Rubutu sama ko ƙasa</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Rubutu sama</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Rubutu ƙasa</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Rubutu ƙasa yana kiyaye dogayen ayoyi a cikin akwati maimakon yanke su.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Girmamawa</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mafi ƙanƙanta</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Mafi girma</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>RASHIN HASKE</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>FIRAM (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Share gurbi</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Allon dandamali na QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Silaid %1 na %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Abu %1 na %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Silaid na yanzu</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Abu na gaba</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Taken abu</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Rubutu</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Siffa</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editan dandamali</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Mayar (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Maimaita (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tura kai tsaye</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>SHIMFIƊU</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Na asali</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ABUBUWA</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>MAI DUBAWA</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Kai tsaye ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Zaɓi abu don gyarawa, ko ƙara ɗaya daga gefe.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>RUBUTU</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>LAUNI</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Launin abu</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>WURI</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Share abu</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Barka da yamma gaba ɗaya, kuma mun gode da zuwanku a daren nan.

Mai magana na farko ya shafe shekaru ashirin yana nazarin zurfin teku.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>TSARIN DANDAMALI</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Ƙirƙiri samfurin ɗaki</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Ƙara yanki</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Ƙara lasifika</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Cire yanki</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Sunan yanki</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Mataki</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Jinkiri</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Da hannu</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Sautin murya</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Daidai</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Mayar da kowane maɓallin sauti zuwa daidai</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Yanke ƙasa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Mita</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Yanki %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Babu samfurin ɗaki — danna Ƙirƙiri don farawa.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>atomatik %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Yanki %n</numerusform>
            <numerusform>Yankuna %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Matsayin mai saurare — ja don matsar da shi</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Lasifika %1 a %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>DANDAMALI</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>BAYA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>NA GABA</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>DANDAMALI</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>YANZU</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Ibadar Lahadi</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(bayanin mai sarrafawa)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Silaid 1 na 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Waƙa 1 na 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Bidiyo</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Hoto</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Babu abu a kai tsaye</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Zaɓi abu daga gefe, ko rera — gane ta atomatik zai tsallaka nan.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA GABA</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Sabar ba ta amsa a kan lokaci ba.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Sabar ta amsa HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Ba a saita maɓallin Pixabay API ba.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Amsar nema ta yi girma da yawa.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Sabis ɗin kafofin ajiya ya aiko da amsar da ba a iya karantawa ba.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL na saukewa babu komai.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Adiresoshin https kawai ake saukewa.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Ba a iya rubuta %1 ba</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Saukewa ta ƙare da wuri.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Bayan fage</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Yabo</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Halitta</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Zane-zane</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Ba a iya ƙirƙirar fayil ɗin kulle na ma&apos;ajiya ba; ba a ajiye canje-canje.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Wani kwafin QIV Vavozarar yana amfani da wannan ma&apos;ajiya; ba a ajiye canje-canjen da aka yi a nan.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>An dawo da ajiyar baya; ba za a ajiye canje-canje ba sai an sake kunna QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Ma&apos;ajiya ba a buɗe take ba; ba a ajiye canje-canje.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>An ajiye ma&apos;ajiya a gefe; ba a ajiye canje-canje.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 da ƙarin %n</numerusform>
            <numerusform>%1 da ƙarin %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Rajistar ma&apos;ajiya ta lalace, don haka ba a iya sake karanta ajiyar ƙarshe da ke cikinta ba; an ajiye kwafinta a %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Rajistar ma&apos;ajiya ta lalace, don haka ba a iya sake karanta ajiyar ƙarshe da ke cikinta (ta %1) ba; an ajiye kwafinta a %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Faifan da ke ɗauke da ma&apos;ajiya ya cika (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Ba za a iya rubuta fayil ɗin ma&apos;ajiya ba (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Ba za a iya rubutawa a babban fayil na ma&apos;ajiya %1 ba, don haka ba a ajiye canje-canje.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>tsarin ibada</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>tsare-tsare</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>ma&apos;ajiyar kafofi</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>jigogi</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>kamanni</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>tsarin dandamali</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>alluna da fitarwa</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>rubutun ƙasa</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>rukunonin fage</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>bayanai</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>wasu saituna</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Ajiyar ƙarshe kafin QIV Vavozarar ya tsaya ba ta kai ma&apos;ajiya ba: %1 ba su cikinta yadda aka ajiye su na ƙarshe. An ajiye kwafin rajistar da ke ɗauke da su a %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Ba za a iya sake rubutawa a jerin rajistar ma&apos;ajiya %1 ba, don haka canjin ƙarshe yana jiran a ajiye shi; ma&apos;ajiya tana ci gaba ba tare da wannan fayil ɗin ba.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Ba a iya rubuta canje-canje a ma&apos;ajiya ba (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Sautin watsawa</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Bitrate na AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Ƙimar samfur</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s a 48 kHz ya dace da YouTube da Facebook; 160–320 kb/s don ibadu masu kiɗa da yawa. Yana aiki daga Tafi kai tsaye na gaba.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, gefe biyu)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Abin da ke fita</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Sautin QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Matakin sautin QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Bidiyoyi, ƙidaya da abubuwan sauti — abin da QIV ke kunnawa ga ɗaki.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Shigarwa</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Matakin shigarwa</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Tashoshi</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Makirufo, na&apos;urar sauti, mahaɗi, ko loopback (sauraron fitarwa) da aka haɗa cikin watsawa. Na asali shi ne shigarwar tsarin.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Daidaita lokaci</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Daidaita lokaci a millisecond</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Yana daidaita sauti da hoto. Sama da sifili yana jinkirta sauti (kyamara da ke jinkiri); ƙasa da sifili yana kawo shi da wuri.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Babu shigarwa — sautin QIV kawai</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Shigarwar asali ta tsarin</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>An rufe sauti — danna don buɗewa</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Buɗe sautin watsawa</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Rufe sautin watsawa</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Wannan shigarwa loopback ce ta na&apos;urar da QIV ke kunnawa, don haka ta riga tana ɗauke da sautin QIV. An bar sautin QIV daga haɗin don guje wa amsa-kuwwa.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Shigarwar loopback sau da yawa tana ɗauke da sautin QIV tuni. Idan watsawa tana jin sa sau biyu, kashe sautin QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Wannan shigarwa tana kan na&apos;ura ɗaya da QIV ke kunnawa. Idan ta ɗauki fitarwar QIV, kashe sautin QIV don guje wa amsa-kuwwa.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>An zubar da daƙiƙa %1 na sautin shigarwa: yana zuwa a rukunonin da suka fi abin da QIV zai iya riƙewa.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>Ba a haɗa “%1” ba. Sautin shiri ba shi da shigarwa har sai ya dawo.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>Ba a haɗa “%1” ba. Ana amfani da shigarwar asali ta tsarin, “%2”, har sai ya dawo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Rubutun magana</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>A watsawa</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Rubutun magana a watsawa</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>An ƙone a ciki</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Rubutun magana na ɓoye</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Ba a saita rubutun magana kai tsaye don isa watsawa ba. Kunna su a Saituna › Rubutun magana kai tsaye (“Watsawa da naɗi kawai” ko “Allo da watsawa”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Ana tura su a matsayin rubutun magana na ɓoye CEA-608 cikin bidiyo: masu kallo suna kunna su da maɓallin CC. A YouTube, saita Closed captions zuwa “Embedded 608/708” a Live Control Room. Harsuna masu haruffan Latin kawai.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Watsawa ba ta ɗauke da rubutun magana; allo suna nuna su idan Saituna sun ce haka.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>An zana su cikin hoto: kowane mai kallo yana ganin su, haka ma naɗi da fitar bidiyo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Babi</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Kowane abu da ya tafi kai tsaye yayin watsawa ya zama babi. Bayan watsawa, kwafe su zuwa bayanin bidiyon YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 cikin daƙiƙa %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Yanzu</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 yana so: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Babu abin da zai faru har sai ka zaɓa.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ba yanzu ba</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>watsawa ta ƙarshe tana ƙarewa tukuna.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Ba a saita wurin tura watsawa ba.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Wannan sigar ba ta da encoder na watsawa (QIV_WITH_FFMPEG a kashe).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Wannan kwamfuta ta kasa bin AV1 na manhaja (SVT-AV1) a %1p da %2 fps. Sake zaɓar ƙuduri a allon Watsawa don dubawa, watsa a %3p, ko zaɓi encoder na katin zane.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Wannan kwamfuta ta kasa bin %1p a %2 fps. Sake zaɓar ƙuduri a allon Watsawa don dubawa, ko watsa a 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Ba a iya buɗe wurin tura watsawa ba.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Ba a iya fara watsawa ba. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Famfon watsawa bai tsaya da kyau ba; an bar shi yana aiki don guje wa faɗuwa.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Haɗin watsawa ya katse — ana sake haɗawa…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sake haɗawa ya daina</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Ba a iya buɗe na&apos;urar ɗaukar hoto ba: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>An daina sake haɗa watsawa bayan gwaji %n.</numerusform>
            <numerusform>An daina sake haɗa watsawa bayan gwaje-gwaje %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Ba a haɗa shigarwar sauti “%1” ba — sautin shiri ba shi da shigarwa har sai ta dawo.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Ba a haɗa shigarwar sauti “%1” ba — sautin shiri yana amfani da shigarwar asali ta tsarin, “%2”, har sai ta dawo.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Shigarwar sauti “%1” ta dawo cikin sautin shiri.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Adireshin SRT yana buƙatar mai masauki da port, misali srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Kalmar sirrin SRT haruffa 10 zuwa 79 ce.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL na madadi</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Yi amfani</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Cika sabar madadi ta wannan dandali. Tana ɗaukar maɓallin watsawa ɗaya.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>An cire maɓallin watsawa daga adireshin: QIV yana ƙara maɓallin ga sabar madadi da kansa.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Sauya zuwa gare ta idan babbar sabar ta gaza</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Tura zuwa duka biyu lokaci ɗaya</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Wurin tura na gwaji (maɓalli na sirri ko ba a lissafa ba)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Yanayin gwaji yana watsa zuwa wuraren tura na gwaji kawai; Tafi kai tsaye ba ya taɓa yi.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL na sabar madadi</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Yanayin madadi na dandali: haɗi biyu, lodawa ninki biyu. Yana kunna babban kuma yana sauyawa da kansa.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Maɓallin watsawa ɗaya. QIV yana matsawa zuwa madadi idan ba a iya isa babbar sabar ba, kuma yana zama a can muddin tana aiki.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Wannan ba adireshin sabar ba ne, don haka ba a ajiye shi ba: sabar madadi tana farawa da rtmp:// ko rtmps:// da sunanta. Maɓallin watsawa yana shiga filin maɓalli.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Fitarwa</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Fitarwa don wannan wurin tura</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Ba wannan wurin tura nasa girma, bitrate ko codec — Facebook a 1080p kusa da YouTube a 4K. Fitarwa dabam encode na biyu ne.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Kamar watsawa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Yi amfani da saitunan watsawa</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>A tsaye</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ALLON JIRA</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Ƙidaya</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Babu ƙidaya</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>minti %1</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>A ɗaki ma</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Nuna shi a allon jama&apos;a ma, ba a watsawa kawai ba.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Kalmominka (na zaɓi)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Kalmomin allon jira</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Cire</translation>
    </message>
</context>
<context>
    <name>qiv::StreamLoudnessSection</name>
    <message>
        <source>−14 (YouTube, Facebook)</source>
        <translation>−14 (YouTube, Facebook)</translation>
    </message>
    <message>
        <source>−16 (podcasts, Apple)</source>
        <translation>−16 (podcasts, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Ƙara</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Gajeren lokaci</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Gaba ɗaya</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Ƙololuwa ta gaske</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Daidaitawa</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Maƙasudi</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Maƙasudin ƙara</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · podcasts, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · watsa labarai (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Sake saita karatun ƙara</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Daidaita matakin zuwa maƙasudi da kansa</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Yana kai matakin watsawa gaba ɗaya a hankali zuwa maƙasudi — ba a tsakiyar jimla ko waƙa ba — tare da limiter da ke kiyaye ƙololuwa ƙasa da −1 dBTP. Ƙara gaba ɗaya tana ƙidaya daga Tafi kai tsaye.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · maƙasudi %1</translation>
    </message>
    <message>
        <source>%1 dBTP</source>
        <translation>%1 dBTP</translation>
    </message>
</context>
<context>
    <name>qiv::StreamModeBadge</name>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Yanayin gwaji: atisaye. Wuraren tura na gwaji kawai (ko babu) ke karɓar wannan watsawa.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Masu kallo suna ganin komai bayan waɗannan daƙiƙoƙi.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Watsawa</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>WATSAWA</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Masu kallo suna ganin komai bayan waɗannan daƙiƙoƙi.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>GWAJI</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Yanayin gwaji: atisaye. Wuraren tura na gwaji kawai (ko babu) ke karɓar wannan watsawa.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Tafi kai tsaye</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Rufe (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Share wannan saƙo nan da a babbar taga.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Sassan watsawa</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ALLON JIRA</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Ƙarancin jinkiri (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Don dandamalin ƙasa da daƙiƙa: ƙara wurin tura mai adireshin https:// a shafin Wuraren tura. Maɓallinsa shi ne bearer token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Ƙara wurin tura</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Watsa zuwa wurare da yawa lokaci ɗaya. QIV yana encode hoton sau ɗaya; kowane wurin tura yana buƙatar nasa kaso na lodawarka.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Watsa zuwa %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — a yanayin Gwaji kawai</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>A KAN MADADI</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>MADADI A SHIRYE</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Gyara</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Gyara %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Tsayar da watsawa don canza wurin tura.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Canza sabar, maɓalli, madadi da fitarwar wannan wurin tura.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Sabar madadi: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Cire wannan wurin tura</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL na sabar</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (na zaɓi)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer token (na zaɓi)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>maɓallin watsawa</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Maɓallin watsawa</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Kalmar sirri (na zaɓi)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Kalmar sirri</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Jinkiri</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Jinkirin SRT a millisecond</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Yanke yanzu (daƙ. %1)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Tsayar da kowane wurin tura, har da watsawa a tsaye.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Tsayar da watsawa</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Tafi kai tsaye (gwaji)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Fara watsawa zuwa kowane wurin tura da ke kunne.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Yana ƙarewa cikin daƙiƙa %1: hotunan da aka jinkirta suna fita tukuna.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Wannan kwamfuta tana yin kusan %1 daga cikin firam %2 a daƙiƙa. Za ta iya %3p a %4 fps da aminci — a sauya?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Sauya zuwa %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Watsawa za ta ci gaba a %1 fps ba tare da katsewa ba. Babu abin da zai canza sai ka danna.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Saiti</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Rukunonin wuraren tura da saituna da aka ajiye, kamar “Lahadi YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Babu saiti</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Ajiye a matsayin saiti…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Sabunta “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Sake sunan saiti…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Share saiti…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Ajiye a matsayin saiti</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Saiti yana kiyaye wuraren tura, ƙuduri, ƙimar firam, bitrate da saitunan bidiyo. Maɓallan watsawa suna zama a rufe a wannan kwamfuta.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Sake sunan saiti</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Sunan saiti</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>A share saiti “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Wuraren tura a allon Watsawa suna zama yadda suke.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Fayiloli ƙanana fiye da H.264 da hoto iri ɗaya. Tsofaffin editoci ba za su iya buɗe su ba.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Don gyarawa. Babba: har zuwa kusan GB 65 a awa a 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Yana naɗa kalmomi, rubutun ƙasa da tambari a kan haske-ta-ciki, ba tare da kyamara ba, don ɗorawa a kan naka bidiyo. Babba: har zuwa kusan GB 150 a awa a 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Naɗin shiri</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Kamar watsawa (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (haske-ta-ciki)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>ƘUDURI</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>ƘIMAR FIRAM</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>TSARI</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Nuna a mai sarrafa fayiloli</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Wannan sigar ba ta da encoder na naɗi, don haka Naɗa Shiri babu shi.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Naɗa Shiri babu shi a nan.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Tsayar da naɗi</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Naɗa Shiri</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Ana kammala fayil…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>An ajiye: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Watsawa tana nuna</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Shigar da bidiyo</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Nuna kyamara a matsayin layer na shiri</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kyamara</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Babu (silaid kawai)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Hoton watsawa</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ƙuduri</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Ƙimar firam</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Na musamman…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate na musamman a kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kyamara a kashe</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Silaid kawai — ba a zaɓi kyamara ba</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Ana fara kyamara…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Kalmomin waƙa da ayoyi suna fita a matsayin rubutun ƙasa.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Kalmomin waƙa da ayoyi suna fita a cikakken allo. Kunna rubutun ƙasa a jigo ka ba wannan allo wannan jigo don watsa kamar watsa labarai.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Har zuwa wuri %n lokaci ɗaya</numerusform>
            <numerusform>Har zuwa wurare %n lokaci ɗaya</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Sake gwadawa yanzu</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Sake gwada %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Sake haɗawa da wannan wurin tura yanzu, ba tare da jiran gwaji na gaba ba.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>JINKIRI daƙ. %1</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>BA A KAI TSAYE BA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>ANA HAƊAWA…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>KAI TSAYE · %1 NA %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 NA %2 KAI TSAYE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>ANA SAKE HAƊAWA</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>BA YA TURAWA</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 ba a kai tsaye ba</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 kai tsaye</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Na gaba: %1 a %2 (%3, kowane mako)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Na gaba: %1 a %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg na wannan sigar ba shi da SRT (yana buƙatar sake gina shi da libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Gwada haɗin</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Ɗan gajeren gwaji zuwa sabar kowane wurin tura kafin tafiya kai tsaye: yana duba cewa sabar tana karɓar maɓallin watsawa (ko kalmar sirrin SRT) kuma yana auna lodawa. Ba a tura hoto.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Tsayar da gwajin</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Ana gwada %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Aminci</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>GWAJI</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Jinkirin watsawa</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Ƙare nan take</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Idan ka tsaya</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Yanke yanzu</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Ƙare watsawa yanzu. Daƙiƙoƙin ƙarshe a jinkirin ba za su fita ba.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Yanayin gwaji (atisaye)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Na gida kawai</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Babu abin da ke barin wannan kwamfuta: ana yin watsawar, a jinkirta ta, a auna ta, kuma ba ta zuwa ko&apos;ina.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Sabon jinkiri yana aiki daga Tafi kai tsaye na gaba: canza shi yayin kai tsaye zai tsallake ko maimaita daƙiƙoƙi ga kowane mai kallo.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Masu kallo suna ganin komai bayan waɗannan daƙiƙoƙi, don a iya kama kuskure kafin ya fita. Dandamali suna ƙara nasu jinkiri a kai.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Kai tsaye da jinkirin daƙiƙa %1.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Yana ƙarewa cikin daƙiƙa %1: hotunan da aka jinkirta suna fita tukuna.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Tura daƙiƙa %1 na ƙarshe, sannan ƙare</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Tafi kai tsaye ba ya taɓa watsa zuwa wurin tura da aka yi masa alamar gwaji.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Tafi kai tsaye yana gudanar da dukan watsawa a nan (encoder, jinkiri, lafiya) kuma ba ya tura ta ko&apos;ina.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Tafi kai tsaye yana watsa zuwa: %1 kawai. Ba a taɓa buɗe wuraren tura na jama&apos;a ba.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>JADAWALI</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Idan lokaci ya yi, tuta tana ƙidaya daƙiƙa 10 tare da Soke. Tafi kai tsaye yana amfani da wuraren tura da saitunan da ke sama. Dole QIV ya kasance a buɗe.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Yaushe</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Abin da zai faru</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Kowane mako</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Ƙara zuwa jadawali</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Babu abin da aka tsara.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>kowane mako</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Cire daga jadawali</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 yana karɓar %2 a mafi yawa. Rage bitrate, in ba haka ba za a iya ƙin watsawar.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 yana ba da shawarar kusan %2 don %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Ana haɗawa…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 na %2 kai tsaye</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Ana sake haɗawa</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Ba ya turawa</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>WATSAWA DA NAƊI</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Fara ko tsayar da watsawa ko naɗi idan wannan abu ya tafi kai tsaye.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Tafi kai tsaye (yana tambaya tukuna)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Tambaye ni tukuna</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Yana aiki idan aka kunna wannan macro, da saitunan watsawa da aka ajiye.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Idan wannan abu ya tafi kai tsaye tuta za ta tambaya kafin wani abu ya faru.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Yana faruwa da zarar wannan abu ya tafi kai tsaye. Tafi kai tsaye yana amfani da wuraren tura da saitunan allon Watsawa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Sake dubawa</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Rufe sauran manhajoji tukuna, sannan sake dubawa.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ci gaba</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Saitunan bidiyo na ci gaba</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Inganci</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Sarrafa ƙima</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe kowane</translation>
    </message>
    <message>
        <source> s</source>
        <translation> daƙ.</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Tazarar keyframe a daƙiƙoƙi</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frames suna ba da ɗan ƙarin hoto ga bitrate kuma suna ƙara jinkirin &apos;yan firam. Baseline ba shi da su.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate mai sauyawa da kansa</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Idan hanyar sadarwar wurin tura ba ta iya bi, QIV yana rage bitrate ɗinsa mataki-mataki kuma yana sake ɗaga shi idan ta iya — hoto mai laushi maimakon wanda ya daskare.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Mayar zuwa na asali</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC yana ba da hoto iri ɗaya da kusan kashi ɗaya bisa uku ƙasa na bitrate. YouTube yana karɓa (Enhanced RTMP); Facebook da Twitch ba sa karɓa — ba su nasu fitarwar H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 da processor ke yi (SVT-AV1). YouTube yana karɓa ta Enhanced RTMP; yawancin sauran dandamali ba sa karɓa.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 yana buƙatar katin zane na NVIDIA RTX 40, AMD RX 7000 ko Intel Arc ko sabo — ko Manhaja (SVT-AV1) a Ci gaba, a processor mai ƙarfi. YouTube yana karɓa ta Enhanced RTMP; yawancin sauran dandamali ba sa karɓa.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Kowane dandali yana karɓar H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 yana yin AV1 a processor, a yanayinsa na lokaci na gaske. 1080p a 60 fps da 1440p suna buƙatar processor mai ƙarfi: QIV yana duba cewa wannan kwamfuta za ta iya bi kafin ya watsa su. Gudu yana barin mafi yawan sarari ga sauran QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Encoder na manhaja yana amfani da processor maimakon katin zane — a hankali, kuma 4K ba zai iya bi ba.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Atomatik yana fara gwada encoder na processor, sannan na katin zane. Gudu yana barin ƙarin sarari ga sauran QIV; Inganci yana kashe ƙari a kowane firam.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Ana gwada wannan encoder kawai. Idan wannan kwamfuta ba ta da shi, watsawa ba za ta fara ba.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 yana watsa Main profile.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 yana watsa bitrate tsayayye kai tsaye: yanayinsa na ƙarancin jinkiri ba shi da bitrate mai canzawa.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Dandamali suna neman bitrate tsayayye. Bitrate mai canzawa yana adana lodawa a hotuna masu tsayawa amma zai iya sa masu kallo su jira.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Dandamali suna neman keyframe kowane daƙiƙa 2.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Ana duba cewa wannan kwamfuta za ta iya yin %1 a %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Wannan kwamfuta ba ta iya fara encode na %1 ba, don haka watsawa tana zama a %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Wannan kwamfuta ta yi %1 kawai daga cikin firam %2 a daƙiƙa a %3, don haka watsawa tana zama a %4. Gwada 30 fps, ko rufe sauran manhajoji ka sake dubawa.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Wannan kwamfuta tana bin %1 a %2 fps (ta yi firam %3 a daƙiƙa).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Babu encoder na %1 da ya buɗe a wannan kwamfuta da wannan zaɓi — zaɓi wani encoder ko codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Wannan kwamfuta za ta yi amfani da %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) yana ɗaukar H.264, don haka wannan wurin tura yana samun nasa encode na H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube yana karɓar %1 ta Enhanced RTMP; kusan kashi ɗaya bisa uku ƙasa na bitrate yana ba da hoto iri ɗaya.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 yana karɓa har zuwa 1080p. Ba wannan wurin tura nasa fitarwar 1080p, in ba haka ba za a iya ƙin watsawar.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 yana karɓar H.264 kawai. Ba wannan wurin tura nasa fitarwar H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 ta RTMP yana buƙatar sabar da ke karɓar Enhanced RTMP. Gwada shi kafin ibada.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Masu karɓar SRT kaɗan ne ke karɓar AV1. Ba wannan wurin tura nasa fitarwar H.264 ko HEVC, sai dai idan naka yana karɓa.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Manhaja (processor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Atomatik</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Manhaja (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Gudu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Inganci</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Daidaitacce</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Mai canzawa (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Tsayayye (CBR)</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation>Taimaka inganta ganewa</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV zai iya tura bayanan amfani don mu ga yadda bi ta atomatik ke aiki da gaske — ko yana sauka a silaid da ya dace, yadda yake amsawa da sauri, da yadda yake jurewa a na&apos;ura kamar taka. Ita ce kawai hanyar da za mu bambanta Whisper a na&apos;ura da ganewa ta gajimare a ibadu na gaske.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Ba a taɓa turawa: sauti, rubutu, kalmomin waƙa, rubutun silaid, fayilolinka, ko wani abu game da cocinka ko membobinta.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Ana turawa: wane inji ya yi aiki, sau nawa ganewa ya yi daidai, sigar manhaja da tsarin, da lambobin kuskure.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Haɗa sunayen waƙoƙi ma</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Na zaɓi. Yana taimaka mana mu san waƙoƙin da ganewa ke fama da su.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Kana iya canza wannan kowane lokaci a menu na Ganewa.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>A&apos;a, na gode</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Raba bayanan amfani</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Daban, QIV yana tambayar sabar sabuntawa game da sabuwar siga daƙiƙa 8 bayan kowace farawa; kashe hakan a Zaɓuɓɓuka › Sabuntawa.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editan jigo</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Nuna/ɓoye ma&apos;auni</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Nuna/ɓoye layukan tsakiya + kashi uku</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Kunna motsin shiga, riƙewa da fita a maimaici</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Mayar (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Maimaita (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Ajiye waɗannan canje-canje ba tare da canza jigon da ke kai tsaye ba.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Sabon jigo</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>JIGOGI</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Sabon jigon rubutun ƙasa</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>JIGOGIN RUBUTUN ƘASA</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Ƙara samfurin silaid</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>SILAID</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ABUBUWA</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Mayar da tsarin wannan jigo zuwa na asali na ciki</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>JERIN LAYER</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ƘARA ABU</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Rubutu</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Siffa</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hoto</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Mai aiki</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Wannan jigo ya riga yana tafiyar da fitarwar jama&apos;a.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Sanya mai aiki</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Tura wannan jigo zuwa fitarwar jama&apos;a kai tsaye.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Sabon jigo %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Sabon jigon rubutun ƙasa</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>A share “%1”? Ba za a iya mayarwa ba.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Share jigogi</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>An cire jigo</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>An share jigon da kake gyarawa daga babbar taga. Ana nuna jigo mai aiki maimakon haka — ba a ajiye canje-canjenka da ba a ajiye ba na jigon da aka share ba.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Rubutu</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Sake sunan abu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Rubutun ƙasa — na asali na wannan jigo</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Kalmomin waƙa</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Littafi Mai Tsarki</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tsayayye</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Mai motsi</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Kwatanta fassarori %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Fanko</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Kwatanta fassarori 2</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Kwatanta fassarori 3</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Kwatanta fassarori 4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tsari</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Sake suna</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kwafa</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Yi amfani don %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Sake saita tsari</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>A maye gurbin abubuwan da ke samfurin “%1” da tsarin ciki?

Ba za a iya mayar da wannan da Rufe ba — yi amfani da Mayar idan ka canza ra&apos;ayi.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>An kiyaye: %1. Jigo yana kiyaye aƙalla zane ɗaya.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>An kiyaye: %1. Kowane jigo yana kiyaye zanen Kalmomin waƙa, Littafi da Kwatanta.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Waɗannan zanen silaid suna zama</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>A share “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>A share zanen silaid %1?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Share zanen silaid</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Kwatanta %1 — aya</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Kwatanta %1 — fassara</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Shigo da haruffa</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Haruffa (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>BANGO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>YANAYI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Launi ɗaya</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Gauraye</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Ba a zana komai a bayan abubuwa — don rubutun ƙasa da key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DAGA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>LAUNI</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Launin bango</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ZUWA</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Ƙarshen gauraye</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>KUSURWA</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>KAFOFIN BANGO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Zaɓi…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Zaɓi hoton bango</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Hotuna (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>DACE</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Cika</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dace</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Miƙa</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DUSASHE</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Zaɓi abu don gyara shi, ko ƙara ɗaya a ƙasa.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>KALMOMIN WAƘA &amp; NASSI</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>JERAWA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Hagu</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>GEFE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>ALLO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>LAUNIN HASKAKAWA</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Launin haskakawa</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>RUBUTU</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Launin rubutu</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Kowane zanen Kalmomin waƙa, Littafi da Kwatanta a wannan jigo yana raba shi.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>RUBUTUN ƘASA</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Sanya bisa jerawa da gefen wannan jigo</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Sanya bisa jerawa da gefen kowane rubutun ƙasa</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>A kunne: zane yana matsawa hagu, tsakiya ko dama kuma yana zama a gefen da kowane rubutun ƙasa ya nema. A kashe: yana zama daidai inda aka zana shi a nan.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Share abu</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>KUNNE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>A KASHE</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>ANA GANI</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>KULLE</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>ABUN CIKI</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Rubutu kafaffe</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Shigo da fayil na harafi (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Mai kauri</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Mai karkata</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Layi a ƙasa</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Layi a tsakiya</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Girman farko — Girmamawa tana daidaita shi ga akwati</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Girman harafi</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Duk manyan haruffa</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Girman haruffa</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Launin rubutu</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Koyaushe girman harafi a sama. Dogon rubutu yana wuce akwati.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Yana cika akwati: mafi girma da zai dace, ya fi ko ya gaza girman harafi.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Ba ya taɓa gaza girman harafi; yana girma cikin fili.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Ba ya taɓa wuce girman harafi; yana raguwa ne kawai idan rubutu zai zube.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Rubutu sama ko ƙasa</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Rubutu sama</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Rubutu ƙasa</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Girmamawa</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mafi ƙanƙanta</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Mafi girma</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Iyakokin girma</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Kalma ɗaya a kowane layi</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Harafi ɗaya a kowane layi</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Cire sabbin layuka</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Maye gurbin sabbin layuka</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Sauya layuka</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Maye gurbi da</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Jerawa a kwance</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Jerawa a tsaye</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LAYI</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>HARAFI</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Iyaka</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Inuwa</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Rashin haske</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kusurwa</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Matsawa</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Dusashewa</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>HOTO</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Fayil da aka zaɓa</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Hoton silaid</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Kowane silaid yana nuna nasa hoto a nan.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Ba a zaɓi hoto ba</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Zaɓi hoto…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Zaɓi hoto</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Hotuna (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>RASHIN HASKE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Gaba</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>WURI</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Jera hagu</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Tsakiya a kwance</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jera dama</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Jera sama</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Tsakiya a tsaye</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Jera ƙasa</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>JUYAWA</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>GINA (SHIGOWA)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Bayyana a hankali</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Zamewa sama</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Zamewa ƙasa</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Zamewa hagu</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Zamewa dama</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Girma zuwa ciki</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>SALO</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TSAWON LOKACI</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>JINKIRI</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>BI</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Bi launukan kowane rubutun ƙasa, ko kafa ɗaya a nan</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Haskakawa</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Rubutu (dusashe)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Allo</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Launi kafaffe</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>SIFFA</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>CIKAWA</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>IRI</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Murabba&apos;i</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Zagaye</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Kwaya</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ƙwai</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Girma bisa rubutu</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Girma da raguwa tare da rubutu, don dogon suna kada ya taɓa wuce mashayarsa</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>GEFUNA</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>SAMA/ƘASA</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>ZIRI</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sama</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ƙasa</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>KAURI</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Kamar yadda aka zana (kiyaye)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Madaidaici</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Sauƙi a farko</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Sauƙi a ƙarshe</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Sauƙi a farko da ƙarshe</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Tsayawa a hankali</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Wucewa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>SAUƘAƘAWA</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOTSI</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>SHIGA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>FITA</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Gaba ɗaya</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Haruffa</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Kalmomi</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Shuɗewa</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Tashi</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Faɗuwa</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>BI-DA-BI</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>GIRMA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Wannan abu</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Dukan hoton</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>A NA GABA</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Kowane</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Dogayen kalmomi suna raguwa don dacewa a waɗannan layuka kafin su zube</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MAFI YAWAN LAYUKA</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Danna Kunna don kallon dukan rubutun ƙasa.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Babu abubuwa tukuna</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Danna sau biyu don sake suna</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Kawo gaba</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Mayar baya</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ɓoye</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Nuna</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>A share jigo %n? Ba za a iya mayar da wannan ba.</numerusform>
            <numerusform>A share jigogi %n? Ba za a iya mayar da wannan ba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Don Waƙoƙi</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Don Littafi Mai Tsarki</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>Abu %n</numerusform>
            <numerusform>Abubuwa %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Duhu na asali</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Ja mai ƙarfi</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Fari mai sauƙi</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Sauke</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ba yanzu ba</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Lulluɓin fassara</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>LULLUƁIN FASSARA</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>RUBUTU</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>HARSHE</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Turanci</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Sifaniyanci</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Faransanci</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jamusanci</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Fotugalanci</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koriyanci</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Sinanci</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Larabci</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>WURI</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sama</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tsakiya</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ƙasa</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>SALO</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Rubutun ƙasa</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Mai ɗan haske</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Rubutu kawai</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>SAMFOTI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Nuna</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>An ba da shawara: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Duba sabuntawa</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buɗe shafin saukewa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ana duba sabuntawa…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Kana da sigar %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 yana nan</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Kana da sigar %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar ya dace da zamani</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Sigar %1 ita ce mafi sabo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Ba a iya duba sabuntawa ba: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 yana nan.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Cikakkun bayanai</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>A karo na ƙarshe lodawarka ta fitar da kusan %1 kawai; wannan yana buƙatar kusan %2. Rage bitrate, ko watsa zuwa wurare kaɗan.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Lodawarka ta ɗauki har zuwa %1 zuwa yanzu; wannan yana buƙatar kusan %2. Gwada shi kafin ibada.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Ibadu, waƙoƙin yabo da karatun Littafi Mai Tsarki. QIV yana bin waƙoƙi da mai wa&apos;azi.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Taruka, jawabai da bayar da kyaututtuka. Gabatarwar masu magana, rubutun ƙasa na baƙi da rubutun magana kai tsaye.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Darussa da laccoci. Silaid ɗinka suna bin ka yayin da kake koyarwa, tare da bayanai gare ka kaɗai.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Wasan kwaikwayo da nuni. Fassarar wasa da abubuwan da ke bin &apos;yan wasa.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Watsawa, podcasts da nuni kai tsaye. Teleprompter na mai gabatarwa, rubutun magana a watsawa da lafiyar watsawa.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Me za ka yi amfani da QIV don shi?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV yanzu yana gudanar da taruka, darussa, wasan kwaikwayo da watsa labarai ma. An saita ka don coci; babu abin da zai canza sai ka zaɓi wani abu.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV yana saita kalmominsa, tsarin farawarsa da yadda yake saurare don dacewa da abin da kake yi. Kana iya canza wannan kowane lokaci.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>An ajiye tare da wannan nuni. Canza shi kowane lokaci daga Fayil → Yi amfani da QIV don.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Ci gaba</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Ba a iya karanta fayil ɗin wurare ba. An ajiye shi a matsayin %1; QIV yana farawa ba tare da wurare ba.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Ba a iya karanta fayil ɗin wurare %1 ba, kuma ba a iya ajiye shi a gefe ba. Ba za a ajiye canje-canjen wurare ba.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Gane da kansa</translation>
    </message>
    <message>
        <source>On</source>
        <translation>A kunne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Share wuri</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>A share wuri “%1”? Samfurin ɗakinsa da yankunansa za a share su tare da shi.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Wurare</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>WURARE</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Sunan sabon wuri…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Ƙirƙiri wuri daga saitin allo + fitarwa na yanzu</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Zaɓi wuri</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Ko rubuta suna a hagu don ɗaukar saitin allo + fitarwa na yanzu a matsayin sabon bayanin wuri.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Sauya zuwa wannan wuri</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>yanzu-yanzu</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>minti %1 da suka wuce</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>awa %1 da suka wuce</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>MAI AIKI</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>Bayani %n</numerusform>
            <numerusform>Bayanai %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Babu wurare tukuna.
Yi amfani da filin da ke sama don ɗaukar
saitin yanzu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Daina amfani da wannan wuri</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Yana kiyaye wurin amma yana daina amfani da shi: QIV ba zai ƙara saita shi lokacin da ya buɗe ba. Allonka suna zama yadda suke; ana kashe yankunan wurin.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Sake suna</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>BAYANAN BAYANI</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>An ƙirƙira</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>An yi amfani na ƙarshe</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>FITARWA</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>allo %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Ba a ɗauki sanya allo ba.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>An yi shi a Mac: sauyawa zuwa wannan wuri yana barin allon wannan kwamfuta yadda suke.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>WATSA LABARAI</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>A kunne — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>MAƁALLAN METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bango</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Shuɗewa</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Ana amfani a Mac kawai; an ajiye tare da wurin saboda shi.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>GANEWA</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>HARSHE</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Yi amfani da saitin gaba ɗaya</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Atomatik (harsuna da yawa)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Sake sunan wuri</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Akwai wuri mai suna “%1” tuni.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Harshen wuri ya bambanta da na gaba ɗaya</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Wannan wuri ya fi son %1. Harshen ganewa na gaba ɗaya na yanzu shi ne %2. A aiwatar da saitin wuri?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Aiwatar da na wuri</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Kiyaye na gaba ɗaya</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Danna don samfoti · danna sau biyu don tafi kai tsaye</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>KAI TSAYE</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Ja don zaɓar wane sashe na kyamara hoton a tsaye ke nunawa.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Wurin yanke a tsaye</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kyamara a kashe</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>A tsaye 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels da TikTok: an yanke kyamara zuwa a tsaye kuma an sake shimfiɗa kalmomi, mafi girma, nesa da maɓallan manhajojin.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Tura a tsaye zuwa</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate na a tsaye</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Bitrate na watsawa a tsaye na kansa. Atomatik ya dace da girman a tsaye da ƙimar firam.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Naɗa shi da Naɗa Shiri</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Tsayar da a tsaye</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Ƙara wurin tura a ƙasa tukuna.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Atomatik (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 a %3 fps yana fita a %4 — nasa, ba %5 na babbar watsawa ba.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>A tsaye: kai tsaye zuwa %1 na %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV yana bin kowane rubutu</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Silaid, teleprompter na dandamali da fassarar wasan kwaikwayo yanzu suna motsawa yayin da mai magana ke magana, ana karantawa daga bayanan mai magana ko rubutun wasa. Kunna shi da Fitarwa › Bi silaid ta murya.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Tambayi QIV yana rubuta daftarin silaid ɗinka</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Bayyana silaid da kake buƙata, ko liƙa bayananka ko jigon magana, kuma Tambayi QIV zai rubuta daftarinsu da AI. Kana duba daftarin kuma ka saka shi a tsarinka: babu abin da ke tafiya kai tsaye daga Tambayi QIV, kuma ba ya taɓa rubuta kalmomin waƙa ko ayoyin Littafi Mai Tsarki daga ƙwaƙwalwa.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Hanyoyi biyar na amfani da QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Coci, Taruka, Ilimi, Dandamali ko Watsa labarai: QIV yana amfani da kalmominka kuma yana farawa daga irin tsarinka. Kowane nuni yana tuna nasa. Canza shi kowane lokaci da Yi amfani da QIV don, a menu na Fayil.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Kayan aikin mai magana</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Bayanai a kowane silaid (bayanan PowerPoint suna zuwa tare da gabatarwa), duban mai gabatarwa da yanzu, na gaba da agogonka, da maɓallan clicker da ke aiki kawai.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Rubutun magana kai tsaye</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Abin da mai magana ke faɗi, a matsayin layin rubutun magana: a allon ɗaki, a watsawa da naɗi kawai, ko duka. Ba a rubuta waƙoƙi.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Umarni a bayananka da jadawalin watsa labarai</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Rubuta [LT: Name, Title], [SCENE: Welcome] ko [ATEM: cam 2] a bayanai kuma QIV zai aiwatar da shi lokacin da mai magana ya kai gare shi. Sanya alama ɗan gajeren jimla da wuri: yanke yana sauka daƙiƙa 1–3 bayan kalmar. Ba kowane abu a jadawali tsawon da aka tsara, kuma a kai tsaye mashayar tafiya tana nuna yadda shirin ke tafiya da lokacin da za ka gama.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Fage suna tuna dandamali</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Fage yanzu yana tuna tsarin dandamali ma, kuma zai iya fara watsawa: allo suna sauyawa da farko, sannan QIV koyaushe yana tambaya “A tafi kai tsaye yanzu?” kafin tafiya kai tsaye. Danna dama a fage don zaɓar tsarin dandamalinsa da abin da yake yi da watsawa.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Watsa zuwa wurare da yawa — kuma ka ci gaba</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Sabon allon watsawa</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Fitarwa › Watsawa… yanzu yana da komai a shafuka bakwai: wuraren tura, sauti, bidiyo, naɗi, rubutun magana da babi, ƙarin fitarwa, da jadawali. Za a fara nan ba da daɗewa ba, Za mu dawo yanzu da Mun gode da kallo suna hawa a watsawa da danna ɗaya, kuma abu, fage ko jadawali zai iya fara watsawa.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Daidaita kalmomin da aka rera da sauti</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV yanzu yana sauraron sautin kalmomin kowace waƙa ma, ba kalmomin da yake ji kawai ba, wanda ke taimakawa idan mawaƙa ko ƙungiyar kiɗa mai ƙara ta sa kalmomi ba su fito fili ba. Da Bi tsarin waƙa, silaid suna bin tsarin waƙar (baiti, amshi, mahaɗi), don haka maimaicin amshi da ya dace ne ke hawa. Duka suna kunne a Saitunan Ganewa.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV yana gaya maka abin da yake ji</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Alamar YANA SAURARE tana faɗin ko shigarwa tana da kyau, yawanci kiɗa ce, ta yi shiru sosai, ta yi ƙara sosai ko babu sauti — da abin da za a yi, kamar ba QIV tura muryoyi daga teburi.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Yana zama a farke yayin saurare</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV yanzu yana kiyaye kwamfuta da allonta a farke yayin da yake saurare, don ibada ba tare da kowa a teburi ba ta ci gaba da bi. Sabon maɓalli a saitunan Gaba ɗaya yana kiyaye kwamfuta a farke kowane lokaci QIV ke buɗe. Ka bar kwamfutar tafi-da-gidanka a jone da murfinta a buɗe: murfi a rufe har yanzu yana sa ta barci.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Naɗin wa&apos;azi</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>NAƊI yana naɗa wa&apos;azi, ko kalmominsa kawai, kuma Naɗe-naɗen baya suna ajiye rubutu da rubutun magana. Bayanan AI suna mayar da naɗi zuwa bayanan wa&apos;azi.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center a Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Fayil › Shigo › Planning Center… yana kawo tsarin ibada na tsari daga Planning Center a matsayin abubuwa, tare da kalmomin waƙa inda Planning Center ke da su, kamar a Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Yankunan ɗaki da wurare</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Kunna ibada a lasifika a wani sashe na gini, kamar ɗakin ƙari ko farfajiya. Kowane yanki yana da nasa mataki, nasa sauti (bass, tsakiya, treble da yanke ƙasa), kuma an daidaita shi a lokaci da manyan lasifika. Wuri yana ajiye waɗanne allo, lasifika da yankuna ɗaki ke amfani da su, don ka sauya ɗaki da danna ɗaya, kuma wurare suna kwafuwa tsakanin Mac da PC. Buɗe Fitarwa › Wurare…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Sautin sarari a belun kunne</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Haɗi dabam don belun kunne: ibadar tana sauti kamar tana fitowa daga lasifika biyu a gabanka, kuma kowane harshen fassara yana zaune a nasa wuri, hagu ko dama, don yana da sauƙi a bi harsuna biyu lokaci ɗaya. Lasifika, lasifikar dandamali da masu watsawa ba su shafu ba. Kunna shi a Fitarwa › Saitin Allo… › Sauti.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Ga kowane allo lokaci ɗaya</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Fitarwa › Duk allo yana nuna abin da kowane allo ke turawa, gefe da gefe, kuma menu na SHIRI yana barin ka kalli kowannensu. Allo da aka saita zuwa Ba a amfani yana karanta “ba a haɗa ba”, don ka iya saita allo kafin a haɗa su. Kallo ba ya taɓa canza abin da ke kai tsaye ko ake watsawa.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Ma&apos;ajiya ɗaya ga dukan kwamfutocinka</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Kowace kwamfuta ta cocinka tana kiyaye waƙoƙi, jigogi, ibadun da aka ajiye da wurare iri ɗaya: ƙara waƙa a kwamfutar ofis kuma za ta kasance a kwamfutar sautin ɗaki ma. Kunna shi a saitunan Ma&apos;ajiya ta tarayya. Hotuna da bidiyoyi ba a raba su tukuna.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Gabatarwarka, da gabatarwa a wuri ɗaya</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Yi gabatarwa da bayanan mai magana da Fayil › Sabuwar gabatarwa…, ka ajiye ta a Ma&apos;ajiya. Gabatarwar PowerPoint, Keynote ko PDF yanzu koyaushe tana shiga Ma&apos;ajiya a matsayin gabatarwa ɗaya da ke kama da ta asali, tare da bayanan mai magana na PowerPoint. A Windows, PowerPoint yana zana silaid idan an shigar da shi.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Menu na Kayan aiki da maɓallan sharewa</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Ba da shawarar jerin waƙoƙi, Manajan wa&apos;azi, Tsare-tsaren karatu, Mai binciken nassosi, Lulluɓin fassara da Kafofin ajiya suna tare a sabon menu na Kayan aiki. F2 yana share rubutu, F3 kafofi, F4 rubutun ƙasa da F5 komai; a kwamfutar tafi-da-gidanka ta Mac, riƙe fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Nuna aya da danna ɗaya</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Ayar da QIV ya ji ko ya ba da shawara yanzu tana da maɓallin Nuna ɗaya da ke sanya ta a allo, ba tare da matakin samfoti dabam ba.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Watsa kamar mai watsa labarai</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Allon watsawa yana ƙara watsawa a tsaye 9:16 da fitarwa mai tsabta, naɗin ISO da na rarrabe, jinkirin watsawa da yanayin gwaji, ƙara da tsabtace makirufo, rubutun magana a watsawa da babin YouTube. Watsawa kuma za ta iya gudana a firam 60 a daƙiƙa.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Tsarin silaid a Tambayi QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Kowane silaid zai iya samun nasa tsari: take, batutuwa, zance, hoto kusa da kalmomi, ko cikakken hoto.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Sauraron Littafi Mai Tsarki mafi wayo</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV yana gane ayar da aka karanta da ƙarfi ko da mai wa&apos;azi bai faɗi inda take ba. Da Bari mai wa&apos;azi ya motsa karatun a kunne, “aya ta gaba” da “koma aya ɗaya” suna motsa karatun. Da Littafi Mai Tsarki mai lasisi a allo, QIV yana saurare da Littafi Mai Tsarki na ciki a harshe ɗaya kuma yana nuna ayar a fassararka mai lasisi.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Saitunan Ganewa da mai sa kai ba zai iya lalatawa ba</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Saituna masu alamar An ba da shawara, bayani game da iyakar tsaro ga kowane saiti, da Mayar da saitunan da aka ba da shawara don dawo da komai.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>BI, SHAWARA da TSAYA, masu sauƙin karantawa</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Maɓallin ya fi girma kuma ya fi sauƙin karantawa a ɗaki mai duhu, da alama ga kowane yanayi, cikakken launi a wanda ke kunne, da gajeriyar hanyar madannai ga kowannensu.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Kama tana faɗi idan tana ɓoye wani abu</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Idan ka sanya rubutun ƙasa, saƙo ko kafofi da Kama ke ɓoyewa a kowane allon jama&apos;a, QIV zai faɗi haka. Nuna duk da haka yana dawo da shi.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Taimako yana ciki</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Taimakon QIV Vavozarar, a menu na Taimako, yana bayyana gudanar da ibada, ganewa, watsawa da ƙari, a dukan harsuna 21. Buɗe shi da ⌘? a Mac ko F1 a Windows, ko da maɓallan “?” a kewayen QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>Harsuna 21</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV yanzu yana magana da harsuna 21: Yarbanci, Igbo, Hausa, Swahili, Indonesiyanci, Filipino, Sinanci (Na gargajiya), Romaniyanci, Ukraniyanci, Italiyanci, Holanci da Japananci sababbi ne a 3.0, tare da Taimako a kowannensu. Zaɓi ɗaya ƙarƙashin Harshe a saitunan Gaba ɗaya; kowanne an lissafa shi da sunansa.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Sababbi kuma</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Rubuce-rubucen da aka koya yanzu suna cikin Saitunan Ganewa. Kana iya share jigogi da yawa lokaci ɗaya, kuma allon Lasisin buɗaɗɗen tushe yana lissafa manhajojin da aka gina QIV a kansu.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Ingantaccen aiki, gyaran kurakurai, da ƙananan gyare-gyare don ibadunka su tafi lafiya.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Abin da ke sabo</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ABIN DA KE SABO</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sigar %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Na gane</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Hoto ɗaya zuwa YouTube, Facebook da sauransu, har zuwa wuri %n lokaci ɗaya. Idan wani dandamali ya kasa bi, zai koma ja sannan ya cim ma, sauran kuma ba za su shafu ba. Ko da wurin tura ɗaya ne, jinkirin lodawa ba zai ƙara bar watsawarka tana ƙara komawa baya ba. Lafiyar watsawa tana nuna hakan a kallo ɗaya.</numerusform>
            <numerusform>Hoto ɗaya zuwa YouTube, Facebook da sauransu, har zuwa wurare %n lokaci ɗaya. Idan wani dandamali ya kasa bi, zai koma ja sannan ya cim ma, sauran kuma ba za su shafu ba. Ko da wurin tura ɗaya ne, jinkirin lodawa ba zai ƙara bar watsawarka tana ƙara komawa baya ba. Lafiyar watsawa tana nuna hakan a kallo ɗaya.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: har yanzu yana canzawa bayan minti ɗaya — an tsallake</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Ban rubuta kowane kalmomin waƙa ba. Liƙa kalmomin, ko zaɓi waƙar daga ma&apos;ajiyarka ko SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Silaid ya nemi tsari da QIV ba shi da shi (“%1”), don haka yana amfani da Batutuwa.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Silaid ya nemi tsari da QIV ba shi da shi (“%1”), don haka yana amfani da Take.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Silaid yana da batutuwa fiye da 4, don haka sauran sun matsa zuwa silaid na gaba.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Silaid na Alƙaluma yana da lambobi fiye da 3, don haka sauran sun matsa zuwa silaid na gaba.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Launin haskakawa yana da wuyar gani a kan bango, don haka QIV ya canza shi daga %1 zuwa %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Launin rubutu yana da wuyar karantawa a kan bango, don haka QIV ya canza shi daga %1 zuwa %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Harafi “%1” ba ya kan wannan kwamfuta, don haka QIV ya yi amfani da %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV bai iya karanta launi “%1” ba, don haka ya yi amfani da nasa.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV bai iya samun %1 a Littafi Mai Tsarkinka ba. Silaid yana nuna nassi kawai.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Zance daga %1 yanzu silaid na Littafi Mai Tsarki ne, da kalmomi daga Littafi Mai Tsarkinka.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 yana da tsawo, don haka silaid yana nuna ayoyinsa 8 na farko.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Ba ka da intanet. Tambayi QIV yana buƙatar intanet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Tambayi QIV ya ɗauki lokaci mai tsawo kafin ya amsa. Duba haɗinka ka sake gwadawa.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Shiga QIV don amfani da Tambayi QIV, ko ƙara naka maɓallin Anthropic a Saituna.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Ka yi amfani da duk buƙatun Tambayi QIV na yanzu. Sake gwadawa daga baya.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Sabis ɗin QIV ya ƙi wannan buƙata. Sake gwadawa nan ba da daɗewa ba.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Lamba %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Binciken tsaro na QIV ya tsayar da wannan buƙata. Sake faɗa ta wata hanya ko cire rubutun da aka liƙa da ke ba da umarni.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Wannan sigar QIV tana buƙatar sabuntawa don Tambayi QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Tambayi QIV ba ya nan yanzu.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Tambayi QIV ba zai iya taimakawa da wannan buƙata ba. Gwada faɗa ta wata hanya.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Tambayi QIV ya dawo da abin da bai iya amfani da shi ba, ko bayan gwaji na biyu. Sake gwadawa, ko sake faɗa buƙatarka.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>An bar silaid na kalmomin waƙa: %n. Kalmominsu ba sa cikin kalmomin waƙar da ka liƙa.</numerusform>
            <numerusform>An bar silaid na kalmomin waƙa: %n. Kalmominsu ba sa cikin kalmomin waƙar da ka liƙa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>An bar silaid: %n. Daftarin waƙa yana ɗauke da takensa da kalmomin waƙar da ka liƙa kawai.</numerusform>
            <numerusform>An bar silaid: %n. Daftarin waƙa yana ɗauke da takensa da kalmomin waƙar da ka liƙa kawai.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>An gajarta rubutu don ya dace da allo: %n.</numerusform>
            <numerusform>An gajarta rubutu don ya dace da allo: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>An bar silaid marasa komai: %n.</numerusform>
            <numerusform>An bar silaid marasa komai: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Sauyawa kai tsaye</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Shuɗewa</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Shuɗewa</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Silaid sama</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Silaid ƙasa</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>DUKA</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>DAND</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>JAM</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Tashi</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Zamewa</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Daga dusashewa zuwa haske</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Kalma bayan kalma</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Injin rubutu</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Ba a iya fassara shi a matsayin ChordPro / rubutu ba</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>An shigo da %1 daga SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Babu kalmomin waƙa a ciki</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>An shigo da shi a matsayin waƙa</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>An shigo da silaid %n a matsayin rubutu</numerusform>
            <numerusform>An shigo da silaid %n a matsayin rubutu</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Ba a iya zana %1 ba. Fayil ɗin na iya lalacewa ko yana da kalmar sirri.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Canzawar LibreOffice ta gaza</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>Ba a shigar da LibreOffice ba (sauke daga https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>An shigo da shi a matsayin abun ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Babu rubutun kalmomin waƙa a wannan gabatarwa</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>An shigo da “%1”</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>An shigo da shi a matsayin abun ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (an bar layin kord da tablature %n)</numerusform>
            <numerusform>%1 (an bar layukan kord da tablature %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (an bar layin kord %n)</numerusform>
            <numerusform>%1 (an bar layukan kord %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (an bar layin tablature %n)</numerusform>
            <numerusform>%1 (an bar layukan tablature %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 ba fayil na yau da kullum ba ne (bututu, na&apos;ura ko soket), don haka ba a karanta shi ba.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>An soke</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>An ƙi: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>An shigo da shafi %n a matsayin “%1”</numerusform>
            <numerusform>An shigo da shafuka %n a matsayin “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 ba fayil ɗin rubutu ba ne (yana ɗauke da bayanan binary), don haka ba a shigo da shi ba.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>Ba a shigo da %1 ba: tana da layi mai haruffa %L2, kuma babu waƙar da ke da layin da ya wuce %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>Ba a shigo da %1 ba: “%2” zai zama waƙa ɗaya mai sassa fiye da %L3 ko layuka fiye da %L4, kuma babu waƙar da ta kai tsawon haka. Idan fayil ɗin yana da waƙoƙi da yawa, fara kowace da {title:} ko {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>An shigo da %1 cikin waƙa %n, sannan aka soke</numerusform>
            <numerusform>An shigo da %1 cikin waƙoƙi %n, sannan aka soke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>An shigo da waƙa %n cikin ma&apos;ajiya</numerusform>
            <numerusform>An shigo da waƙoƙi %n cikin ma&apos;ajiya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Wannan shigar ba daga wannan kwafin QIV ta fara ba, don haka an yi watsi da ita. Danna Haɗa Planning Center kuma.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center bai aiko da shiga ba. Sake gwadawa.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Ba a iya ajiye shigar a wannan kwamfuta ba, don haka ba a adana ta ba. Tabbatar QIV zai iya rubuta saitunansa, sannan sake gwadawa.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>An haɗa da Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Ba a iya karanta amsar Planning Center ba.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Haɗa Planning Center, ko shigar da App ID da Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center bai karɓi shigar ba. Sake haɗawa.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Buƙatar Planning Center ta gaza (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Ba a iya isa Planning Center ba. Duba haɗin intanet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Amsar Planning Center ta lissafa fiye da abu %n don tsari ɗaya; ba a shigo da shi ba.</numerusform>
            <numerusform>Amsar Planning Center ta lissafa fiye da abubuwa %n don tsari ɗaya; ba a shigo da shi ba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Ba takardar ProRevozoruv 7 da QIV zai iya karantawa ba ce.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Ba a sami rubutun kalmomin waƙa ba — kowane silaid a wannan takarda babu komai (gabatarwar kafofi kawai ko samfuri fanko).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>An shigo da waƙar ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Ba a iya karanta %1 ba.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Buɗewa</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Tsakiyar jeri</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Na kusanci</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Amsawa</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>ya dace da %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>ya yi daidai da %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>harshe ya dace</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>an ƙi</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>haɗin ya rufe</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>adireshin ba ya warware</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>babu amsa</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL na sabar ba daidai ba ne</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>kaɗan ya wuce don aunawa</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: lafiya, ya riƙe %2 Mb/s (watsawa na buƙatar %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: lafiya, %2 Mb/s akwai (watsawa na buƙatar %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: da ƙyar, %2 Mb/s akwai kuma watsawa na buƙatar %3. Rage bitrate don samun sarari.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: bai isa ba, %2 Mb/s akwai kuma watsawa na buƙatar %3. Rage bitrate ko watsa zuwa wurare kaɗan.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: ana iya isa sabar (%2 ms); ba a auna lodawa ba</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: ana iya isa sabar; ba a auna lodawa ba</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: ba a iya isa sabar ba (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>watsawar gwaji ta tsaya</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>ba a auna komai ba</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>wani tsawo ya wuce ƙarshen saƙonsa</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>ƙimominsa sun shiga cikin juna da zurfi sosai</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>yana ɗauke da ƙima mai nau&apos;in da ba a sani ba 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>fiye da 1 MB ya zo kafin shi</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>yana saita girman chunk zuwa %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>ba a iya karanta amsar %1 ba: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>amsar createStream ba ta da stream id da za a iya amfani da shi</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: ana iya isa sabar (%2 ms), amma an ƙi amsarta: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>abin da sabar ta aika ba RTMP ba ne</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>haɗin ya rufe</translation>
    </message>
</context>
</TS>
