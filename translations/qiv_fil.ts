<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil_PH">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Ipakita ang password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Itago ang password</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Ang unang %n slide lang ang naitabi.</numerusform>
            <numerusform>Ang unang %n slide lang ang naitabi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Mga punto</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Sipi</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Larawan sa kaliwa</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Buong larawan</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anunsyo</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liriko</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seksyon</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pahayag</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Pagbati</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Pagbibigay</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Mga bilang</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>I-pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Itigil</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>I-play</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Walang napiling detection model — pumili sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Hindi ma-load ang detection model: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Nasa screen: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Kasulatan</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ngayon</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 seg ang nakalipas</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min ang nakalipas</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sigurado</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>malamang</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>hindi sigurado</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Kanta · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Tugma: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Imbakan ng Kanta</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 seg</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Lalagyan ng media: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>Walang media playlist ang “%1” na madadala</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>pagsamba %1: %2 bago, %3 nasa Aklatan na</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>mga pagsamba %1: %2 bago, %3 nasa Aklatan na</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 nawawala</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Walang maayos sa “%1” — tumutukoy ito sa %2 pero wala ni isa sa mga file nito ang nakita.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Walang ma-import sa %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 sa %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 nawawalang media, minarkahan para sa I-relink</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Na-import: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — napunta sa Aklatan ang %2, hindi sa plano</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — hindi pa nadadala: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentation</numerusform>
            <numerusform>%n presentation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n kanta</numerusform>
            <numerusform>%n kanta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist papunta sa plano</numerusform>
            <numerusform>%n playlist papunta sa plano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n media file</numerusform>
            <numerusform>%n media file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n media playlist</numerusform>
            <numerusform>%n media playlist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folder</numerusform>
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
        <translation>Puno na ang drive ng mga recording. Titigil ang pagre-record.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>May puwang para sa mga %1 min na recording sa drive na ito.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>May puwang para sa mga %1 oras na recording sa drive na ito.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>May puwang para sa wala pang 1 min na recording sa drive na ito.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Puno na ang drive ng mga recording. Magbakante ng espasyo o pumili ng ibang folder bago mag-record.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Na-relink ang %1 sa %2 nawawalang file.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Walang nawawalang media na ire-relink.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Galaw</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Mga slide</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Litrato</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Sa device (built-in na English model)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>English lang ang naririnig ng built-in na model: para makilala ang wikang ito sa device, kailangan ng Whisper model. I-download ito sa ibaba, o ilagay ang &quot;%1&quot; sa folder na &quot;models&quot; (Tulong › Ipakita ang Folder ng Whisper Model).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Walang nakitang manifest ng playlist — dapat may file na `data` sa loob ng .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Hindi mabuksan ang .proPlaylist archive: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Hindi mabuksan ang .proPlaylist archive: hindi ito zip file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Hindi mabuksan ang .proPlaylist archive: walang mababasa sa loob nito.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>Hindi playlist file ng ProRevozoruv ang “%1”.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Hindi mabuksan ang .proPlaylist archive: hindi ito karaniwang file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Hindi mabuksan ang .proPlaylist archive: hindi makagawa ng pansamantalang folder.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>smart playlist</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (nawawalang file)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 nawawala, minarkahan para sa I-relink</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — hindi pa nadadala: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n media playlist</numerusform>
            <numerusform>%n media playlist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n smart playlist</numerusform>
            <numerusform>%n smart playlist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n media file</numerusform>
            <numerusform>%n media file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Ingles lang ang model na ito — lumipat sa Base — Multilingual (o mag-download ng mas malaking multilingual model) para sa wikang pinili mo.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Large v3 Turbo ang ginagamit para sa wikang ito, anuman ang PC: hindi ito maayos na maisusulat ng Base, at mas mabuti ang mabagal na transcript kaysa maling transcript.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Nahuli ang PC na ito sa Large v3 Turbo habang may pagsamba, kaya inilipat ito ng QIV sa mas mabilis na model. Puwede mo pa ring piliin ang Turbo sa itaas.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>Large v3 Turbo ang gamit ng QIV sa PC na ito: sa mga na-record na koro, mas madalas nitong nahanap ang tamang kanta kaysa Base, at ito ang pinakatumpak na model sa bawat wika. Kapag nahuli ito habang may pagsamba, kusang lilipat ang QIV sa Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>Base ang gamit ng QIV sa PC na ito: kailangan ng Large v3 Turbo ng hindi bababa sa %1 GB na memory at %2 processor thread para makasabay sa live na pagsamba. Puwede mo pa ring piliin ang Turbo sa itaas.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>Masyadong malaki ang %1 para i-import (lampas 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>binasa bilang Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Kailangan ng wikang ito ang Large v3 Turbo, na wala pa sa computer na ito: i-download ito sa ibaba.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Go live</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Tapusin ang stream</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Simulan ang recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Itigil ang recording</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Item “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Ang phone remote</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Ang phone remote (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Ang iskedyul (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Isang eksena</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Nasa stream ngayon. I-click para alisin.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Ilagay ito sa stream. Tuloy ang tunog.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>DELAY %1 seg</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Patayo 9:16</translation>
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
        <translation>Mga destinasyon</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Tunog</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Pagre-record</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Caption &amp; kabanata</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Karagdagang output</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Iskedyul &amp; kontrol</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 seg</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Stream at recording</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Palitan ang pangalan…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout ng Entablado</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Huwag baguhin</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Stream at recording…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Burahin ang Eksena</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Bagong Eksena</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Kinukuha ang kasalukuyang estado ng output (item, hitsura, blangko, lane) bilang eksenang puwede mong patakbuhin ulit mamaya.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kunin</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Eksena %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Palitan ang Pangalan ng Eksena</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Pangalan ng eksena</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Ibinaba ang bitrate sa %1 — hindi na kaya ng network nito. Kusa itong tataas ulit.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Hex na kulay</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (walang naka-load na model)</translation>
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
        <translation>Inbox</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 ch</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>default na input</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Lahat ng input, pinagsama</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Input %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Maayos ang input — naririnig ng QIV ang mga boses.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Halos musika — may mga salitang hindi maririnig ng QIV.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Masyadong mahina para marinig nang maayos ng QIV ang mga salita.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Masyadong malakas — nadi-distort ang input.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Walang tunog na umaabot sa QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Sinusuri ang input…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Bigyan ang QIV ng send na boses lang mula sa sound desk sa halip na mic ng silid o buong mix.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Lakasan ang input gain sa interface, o ang send level sa desk.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Hinaan ang send ng desk o ang gain ng interface hanggang manatili ang mga peak sa ilalim ng full scale.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Suriin ang input device sa itaas, ang kable, at kung nakataas ang send ng desk.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>peak %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>voice band %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>musika %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Tahimik na silid</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Mahinang boses, maliit na silid. Nakakarinig ng mas mahinang salita.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Karamihan ng simbahan. Magandang simula.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Malakas na banda</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Buong banda, maingay na silid. Mas maraming ingay ng silid ang hindi pinapansin.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Maingat</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Naghihintay hanggang sigurado. Mas kaunting maling kanta, mas mabagal lumipat.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanse</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Inirerekomenda para sa karamihan ng pagsamba.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Mabilis</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Mas maagang lumipat. Maaaring mas madalas pumili ng maling kanta.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Mas mataas ang silence floor kaysa sa bypass ceiling, kaya halos lahat ay nilalaktawan ng QIV. Pumili ng preset para maayos ito.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Mataas ang silence floor: baka hindi marinig ang mahihinang boses.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Napakababa ng silence floor: baka maisulat bilang salita ang ingay ng silid.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Mataas ang bypass ceiling: baka malaktawan ang pagkanta bilang musika.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Napakababa ng bypass ceiling: baka maisulat bilang salita ang mga instrumento.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Napakahigpit nito: baka hindi kailanman makumpirma ang mga kanta. Inirerekomenda ang Balanse.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Napakaluwag nito: baka makuha ang maling kanta. Inirerekomenda ang Balanse.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liriko</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Label ng seksyon</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Teksto ng talata</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reperensya</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Reperensya at salin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Mga punto</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Sipi</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Pagkilala</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Katawan</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kailan</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Sariling teksto…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 pah</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>NAWAWALA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>NAGPE-PLAY</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>i-click para i-import</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Aktibong salin:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Mga available na salin:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Mga online na salin (may lisensya)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Hindi puwedeng mag-sideload ng sariling file ng salin. Usapin ng lisensya ang muling pamamahagi ng karamihan ng salin, kaya may kasamang public-domain na Bibliya ang QIV at iniaalok ang mga may lisensya sa I-download ang mga salin.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>I-download ang mga salin…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Mga na-download na kabanata</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Burahin ang mga na-download na kabanata…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Walang kabanata mula sa online na Bibliya na naka-save sa computer na ito.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Burahin ang mga na-download na kabanata?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Buksan ang Mga Setting ng Pagtukoy…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 ch · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIBO</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Nasa Pagtukoy → Mga Setting ng Pagtukoy… ang detalyadong setting ng audio</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Input device para sa transcription</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>I-scan ulit ang mga audio device</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Piliin ang mic o interface na pakikinggan ng QIV habang nagta-transcribe. May bituin ang default (input ng system).</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Walang nakitang audio input device.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Pagtukoy</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Itinatakda sa Pagtukoy › Mga Setting ng Pagtukoy… kung paano nakikinig at tumutugma ng kanta ang pagtukoy.</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM Switcher</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Kontrol sa Blackmagic ATEM gamit ang UDP. Ikabit ang mga macro / input sa mga item para sa isang-click na paglipat sa broadcast.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>I-enable ang ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Kapag naka-on ito, may row na VIDEO SWITCHER ang I-edit ang Item: bigyan ang item ng numero ng input at lilipat ang ATEM doon sa sandaling mag-live ang item. Hindi iniaalok ang pag-trigger ng macro — hindi pa nakukumpirma ang command nito sa totoong hardware, at mas masama ang item na nagpapaitim ng screen habang may pagsamba kaysa item na walang ginagawa.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Subukan ang koneksyon</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Nakakonekta</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Walang sagot</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Kumokonekta…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Default ng system</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Magkakabisa kapag nag-restart ang QIV Vavozarar. Hiwalay ito sa wika ng pananalita sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Panatilihing gising ang computer na ito habang bukas ang QIV</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>Pinapanatili nang gising ng QIV ang computer at mga screen nito habang nakikinig ito o may ipinapakita sa screen. I-on ito para manatiling gising tuwing bukas ang QIV. Panatilihing nakasaksak ang laptop at nakabukas ang takip.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Awtomatikong simulan ang pagtukoy pagbukas</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Nagsisimulang makinig ilang sandali pagbukas ng QIV. Naka-off: nakikinig lang ang QIV kapag pinindot mo ang SIMULAN.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Ibahagi ang usage data sa QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Kapareho ng Pagtukoy › Ibahagi ang usage data.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Isama ang mga pamagat ng kanta sa ibinabahaging data</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Opsyonal, at naka-off maliban kung i-on mo. Nakikita namin kung aling mga kanta ang nahihirapan ang pagtukoy.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Gamitin ang QIV para sa</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Itinatakda ang mga salitang gamit ng QIV (pagsamba, event, aralin, palabas, episode), kung inaasahan ng speech recognition ang bokabularyo ng pagsamba, at ang panimulang layout.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Ipakita ang tab na Bibliya</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Live na caption</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Sa mga screen</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Stream at recording lang</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Mga screen at stream</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Ipinapakita ang sinasabi ng nagsasalita bilang caption band: sa mga screen ng silid, sa stream, recording at video feed, o pareho. Walang caption ang mga kanta.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Awtomatikong pamahalaan ang media</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Kinokopya ang na-import na media sa app para hindi masira ang palabas kapag inilipat, binura, o nasa na-unplug na drive ang orihinal na file. Naka-off = gamitin ang orihinal na path ng file.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Numero ng lisensya ng CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>hal. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Inililimbag nang maliit sa sulok ng mga naka-project na slide ng liriko, gaya ng hinihingi ng lisensya ng CCLI. Iwanang blangko para walang ipakita. May sariling numero ng CCLI din ang mga kanta, na hiwalay na field sa kanta.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>I-export ang paggamit ng kanta (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Bawat kantang nag-live, ayon sa petsa, kasama ang CCLI song number nito — para sa iyong CCLI usage report.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Mga hotkey</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Nakalista ang mga shortcut sa tabi ng mga item nito sa menu bar.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Kinuha mula sa mga menu, kaya laging tugma sa mga ito.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Walang nakatakdang shortcut.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mga update</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Kasalukuyang bersyon:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Tingnan ang Mga Update…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alisin</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Mga path ng paghahanap ng nawawalang media</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Magdagdag ng folder…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Magdagdag ng Folder na Hahanapan</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>I-relink ang Nawawalang Media</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Mga folder na ini-scan ayon sa pangalan ng file para maikonekta ulit ang media na nawala. Hindi kailangan kung naka-on ang Awtomatikong pamahalaan ang media.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Paggamit ng kanta</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Wala pang naitalang paggamit ng kanta.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Hindi maisulat ang %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Ipadala ang output ng audience bilang NDI stream sa lokal na network.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Alamin pa ang tungkol sa NDI® sa %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Handa na ang NDI runtime</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>HINDI NAKA-INSTALL ANG NDI SDK</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>I-install ang NDI runtime…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Mga lokal na interface (para sa tablet ng remote na operator)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Maaabot ng remote-operator app ang dashboard sa isa sa mga address na ito.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>May shared na aklatan na ang account na ito</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Gamitin ang shared na aklatan: ang mga kanta, tema at naka-save na pagsamba ng computer na ito ay iba-back up sa Documents › QIV Vavozarar, saka papalitan ng mga shared. Pananatilihin ang mga lugar nito at idaragdag sa shared na aklatan.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Idagdag ang akin: idaragdag ang mga item ng computer na ito. Kapag pareho silang may parehong item, ang mas bagong edit ang masusunod at itatabi ang isa bilang kopya.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Gamitin ang shared na aklatan</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Idagdag ang akin</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Walang laman ang shared na aklatan</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Ibahagi ang aklatan ng computer na ito</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>walang mabasa sa laman nito</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>HINDI NAKATALAGA</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>NAKATALAGA</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>NAKA-DISABLE</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermon</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Kumperensya</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sarili</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>I-on/i-off ang pagtukoy ng kanta at Kasulatan</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>NAKIKINIG</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>WALANG SALITA</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>May tunog na umaabot sa QIV, pero walang salitang lumabas sa loob ng 15 segundo. Ayos lang kung instrumental; kung hindi, suriin ang input device at mic gain. I-click para itigil.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>NILO-LOAD ANG MODEL</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Hindi nakasabay ang PC na ito sa malaking speech model, kaya lumilipat ang QIV sa mas mabilis (Base). Tuloy ang pakikinig. I-click para itigil.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>Nilo-load ng QIV ang speech model nito — magsisimula ang pagtukoy kapag handa na. I-click para itigil.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>NAHUHULI</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Hindi makasabay ang PC na ito sa speech model at may nilalaktawang audio. Piliin ang mas mabilis na model (Base) sa Mga Setting ng Pagtukoy. I-click para itigil.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>NABIGO ANG MODEL</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Hindi na-load ang speech model, kaya walang naisusulat. Buksan ang Mga Setting ng Pagtukoy at pumili ng ibang model, o i-restart ang QIV. I-click para itigil.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>NAWALA ANG MIC</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Nawala ang mic ng pagtukoy. Suriin ang kable o interface, saka i-click para subukan ulit.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>BUILT-IN NA MIC</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Hindi nakakonekta ang input na pinili para sa pagtukoy, kaya nakikinig ang QIV sa ibang input (karaniwan ang sariling mic ng PC). Ikonekta ulit ito o pumili ng input sa Mga Setting ng Pagtukoy. I-click para itigil.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Tugma ng kanta %1% — ang sigurado ay nangangahulugang lamang ito sa susunod na kanta nang ayon sa iyong MIN MATCH CONFIDENCE (%2x), sapat para i-live.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Tugma ng binigkas na hudyat %1% — ang sigurado ay nangangahulugang lampas ito sa iyong MIN MATCH CONFIDENCE (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>WALANG MIC</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Walang mabuksang mic para sa mga voice command. Tiyaking may nakakonekta at napili sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>OP MIC</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Mic ng operator — mga voice command. I-click para simulan.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Sinisimulan ang mic ng operator…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Aktibo ang mic ng operator — sabihin ang &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. I-click para itigil.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>naka-disable</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>walang display</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>blangko</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>WALANG LUGAR</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Pumili ng lugar (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Lugar: %1 — i-click para lumipat (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>Hindi naka-install ang NDI SDK. I-click para makita ang mga tagubilin sa pag-install.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>Handa ang NDI — itakda sa NDI ang destinasyon ng isang screen sa Pag-setup ng Screen.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n screen sa network.</numerusform>
            <numerusform>%n screen sa network.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Mag-on ng destinasyong may server URL at stream key.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>tinanggihan ng server ang koneksyon — suriin ang address at port ng server</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>walang sagot mula sa address — suriin ang address ng server at kung tumatakbo ito</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>hindi nakita ang pangalan ng server — suriin ang address ng server</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>tinanggihan ng server ang stream ID — suriin ang stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>tinanggihan ng server ang stream key o pangalan ng stream — suriin ang key</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>hindi tinatanggap ng destinasyon ang codec na ito — bigyan ito ng sariling H.264 output</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>mali ang SRT passphrase — dapat itong kapareho ng sa receiver</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>naputol ang koneksyon sa server</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>hindi makakonekta — suriin ang SRT address, stream ID at passphrase</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>hindi makakonekta — suriin ang server URL at stream key</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (backup)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Lokal na test (walang lalabas sa PC na ito)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Kailangan ng mga %1 Mb/s na upload</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>huling test: %1 ang available</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Hindi kaya ng iyong internet upload ang stream na ito. Ibaba ang bitrate, o mag-stream sa mas kaunting lugar nang sabay.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Nawala ang koneksyon</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Hindi makasabay</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Hindi nagpapadala</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Mabagal na upload</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Nawawalan ng frame</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Mababang bandwidth</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Nakakonekta ulit</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Walang umaabot sa server. Suriin ang koneksyon sa internet; patuloy na sumusubok ang QIV.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Hindi sapat ang bilis ng PC na ito sa paggawa ng frame; hindi internet ang dahilan. Isara ang ibang app.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Hindi sapat ang bilis ng PC na ito sa paggawa ng frame; hindi internet ang dahilan. Isara ang ibang app, o mag-stream sa 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Ipinapadala ang %1 sa %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Sinusukat…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Nawalang frame: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Muling pagkonekta: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Maayos</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Kumokonekta ulit %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Kumokonekta ulit…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nabigo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Putol mula %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Susunod na subok sa loob ng %1 seg</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Sinusubukan ngayon</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(subok %1 sa %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Ibinaba ang bitrate</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Hindi nakakonekta</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Wala sa stream na ito</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Kailangan ng server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Kailangan ng key</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Ginagamit sa Test mode</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Handa</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>NAKA-MUTE</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Tingnan ang mga update pagsimula ng QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 segundo pagkatapos ng bawat pagsisimula, tinatanong ng QIV sa update server kung may mas bagong bersyon. Walang ipinapadalang tungkol sa iyo o sa iyong mga pagsamba.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Walang naririnig: puro katahimikan lang ang ipinapadala ng default na input ng system. Suriin ang kable at kung nakataas ang send ng desk, o pumili ng ibang input sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Walang naririnig: puro katahimikan lang ang ipinapadala ng input na &quot;%1&quot;. Suriin ang kable at kung nakataas ang send ng desk, o pumili ng ibang input sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>WALANG TUNOG</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>I-click para itigil.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>Ginagamit ng QIV ang NDI runtime (libndi) ng libreng NDI SDK. I-download ang NDI SDK para sa Linux mula sa %1, i-install ito, saka isara at buksan muli ang QIV — sisindi ang NDI badge sa itaas na bar kapag nahanap na ang runtime.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Burahin ang “%1” sa Aklatan?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Burahin ang %n item sa Aklatan?</numerusform>
            <numerusform>Burahin ang %n item sa Aklatan?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Burahin ang “%1” sa pagsamba?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Burahin ang %n item sa pagsamba?</numerusform>
            <numerusform>Burahin ang %n item sa pagsamba?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Burahin ang “%1” sa lalagyan ng media?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Burahin ang %n item sa lalagyan ng media?</numerusform>
            <numerusform>Burahin ang %n item sa lalagyan ng media?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Walang dumarating mula sa input na &quot;%1&quot;. Walang naririnig ang QIV hangga&apos;t hindi ito bumabalik; tinatapos ng STOP ang pakikinig.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Walang dumarating mula sa input na &quot;%1&quot;. Suriin ang kable o interface, saka i-click para subukan ulit.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>hindi mabuksan ulit ang file</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>walang bahagi ng file ang naitabi</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>hindi maputol ang file sa huling buong fragment nito</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 sa %n NDI screen ang nagpapadala.</numerusform>
            <numerusform>%1 sa %n NDI screen ang nagpapadala.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>Mas marami ang laman ng “%1” kaysa sa puwede sa isang tema (%2 layout, %3 object sa kabuuan), kaya hindi ito na-import.</translation>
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
        <translation>Anunsyo</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Kasulatan</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermon</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Panalangin</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Handog</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sarili</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>I-edit ang Item</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Magdagdag ng Item</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Ine-edit dito mismo ang pamagat, uri, at mga slide ng item na ito.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Gumagawa ng bagong item sa dulo ng ayos ng pagsamba.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>PAMAGAT</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Walang pamagat</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>URI NG NILALAMAN</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksto</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>MGA SLIDE (OPSYONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Isang slide bawat bloke na pinaghihiwalay ng blangkong linya. Nagiging linya ng slide ang mga linya sa loob ng bloke. Iwanang blangko para gamitin ang pamagat bilang iisang slide.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REPERENSYA</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Juan 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>SALIN</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>ADB</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>MGA TALATA</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Isang talata bawat linya (o paghiwalayin ng blangkong linya para sa maraming slide).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Awtomatikong umusad pagkalipas ng</translation>
    </message>
    <message>
        <source> s</source>
        <translation> seg</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>PLANONG HABA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Orasan ang item na ito sa rundown</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Ipinapakita ng run bar ang oras ng item na ito laban dito habang nasa ere.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>VIDEO SWITCHER</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Ilipat ang ATEM sa input</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Tumatakbo kapag nag-live ang item na ito — kasabay ng audio nito.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>I-save ang Item</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Lahat ng Screen</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>SLIDE %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Kasulatan</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Larawan</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(walang laman)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Mga arrangement</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>MGA ARRANGEMENT</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>MGA NAKA-SAVE NA ARRANGEMENT</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>MGA SEKSYON  (I-TAP PARA IDAGDAG)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>AYOS  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Pangalan ng arrangement (hal. Maikling Bersyon)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>I-save ang Arrangement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>I-tap ang mga seksyon sa kaliwa para buuin ang ayos. Puwede ang pag-uulit.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(nawawala)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>I-update</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Ang kanta na ang mga arrangement ay ine-edit mo</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Tanungin ang QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Mga slide mula sa isang prompt. Walang nag-la-live mula rito.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Ano ang dapat gawin ng QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Ilarawan ang mga slide: para saan, ilan, anumang dapat nilang sabihin.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Subukan ang isa</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>I-paste ang mga tala o liriko (opsyonal)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Mula sa litrato o scan…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Binabasa ang mga salita sa litrato ng bulletin, lyric sheet o sulat-kamay na tala, sa PC na ito.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Magdagdag ng file…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Idinaragdag ang mga salita ng PowerPoint, Word, PDF o text file, na binasa sa PC na ito. Puwede ka ring mag-drop ng file sa kahon.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Mga tala sa sermon, balangkas, o liriko ng kanta. Hindi kailanman sumusulat ang QIV ng liriko o talata ng Bibliya mula sa memorya.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Binabasa sa PC na ito ang mga litrato at file. Ipinapadala lang sa Anthropic sa pamamagitan ng serbisyo ng QIV ang iyong prompt at ang na-paste na teksto kapag pinindot mo ang Gumawa ng slide. Hindi kailanman umaalis sa PC na ito ang Liriko sa slide (walang AI).</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>Isinusulat ng QIV ang iyong mga slide…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Karaniwang wala pang isang minuto ito.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>I-save din sa Aklatan ng Kanta</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Mapupunta rin ang kanta sa iyong Aklatan ng Kanta, handa para sa susunod.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>I-save din sa Aklatan</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Mapupunta rin ang mga slide sa iyong Aklatan, sa ilalim ng Mga Presentation, handa para sa susunod.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Gumagana pa rin ang Liriko sa slide (walang AI).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Itapon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Tema lang ang itabi</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Isinisingit…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Isingit sa plano</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Liriko sa slide (walang AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Hinahati sa mga slide ang na-paste na liriko sa PC na ito, gaya ng ginagawa ng Bagong Kanta. Gumagana offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Gumawa ng slide</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Mga litrato (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF o teksto (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Pumili ng litrato o scan</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Pumili ng PowerPoint, Word, PDF o text file</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Baguhin ito… (hal. gawing mas matapang, mas kaunting salita bawat slide)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Baguhin</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Ang slide na ito</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Ipinapakita ang parehong salita sa ibang layout, walang AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Gawin ulit… (opsyonal: sabihin kung paano)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Gawin ulit ang slide na ito</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Gumagawa ng bagong bersyon ng slide na ito lang; walang babaguhin sa ibang slide.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ang iyong draft</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Bagong hitsura: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Kasalukuyang tema</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>Binabago ng QIV ang draft…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Hitsura lang ang draft na ito, walang slide. Itabi ang tema, o baguhin ang hiling.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Slide %1 · tala ng tagapagsalita</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Walang tala ng tagapagsalita sa slide na ito.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Ipinapakita sa %n slide</numerusform>
            <numerusform>Ipinapakita sa %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Background ng tema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Ginagawa ulit…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Wala pang nakitang stock na larawan. Puwede kang magdagdag ng sariling larawan pagkatapos isingit.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Kailangan ng Pixabay key ang mga stock na larawan (Mga Setting). Puwede kang magdagdag ng sariling larawan pagkatapos isingit.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n pang slide</numerusform>
            <numerusform>+%n pang slide</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Idinagdag ang temang “%1” sa iyong aklatan.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>Idinagdag ang “%1” sa plano at sa Aklatan. Walang naka-live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>Idinagdag ang “%1” sa plano. Walang naka-live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>Idinagdag ang “%1” sa plano at sa Aklatan ng Kanta. Walang naka-live.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>I-undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>Inalis ulit ang “%1”.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Idinagdag ang unang bahagi ng %1 (mahaba ito).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Idinagdag ang mga salita ng %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>Hindi mabasa ng QIV ang %1. Subukan ang litrato, PowerPoint, Word, PDF o text file.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>Hindi mabasa ng QIV ang %1. Subukan ang PowerPoint, Word, PDF o text file.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Walang salitang mababasa ng QIV sa %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>Hindi mabuksan ng QIV ang %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mga anunsyo</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Anim na slide ng anunsyo para sa Youth Sunday, Nob 2, 4 pm, hall B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Mga slide ng sermon mula sa aking mga tala</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Mga slide ng sermon mula sa aking mga tala: pamagat, mga pangunahing punto, mga talata ng Kasulatan at pangwakas na sipi, may tala ng tagapagsalita</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Liriko sa slide</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Gawing slide ang liriko na ito, 2 linya bawat slide</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Bagong hitsura</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Mainit na hitsurang pang-taglagas na may malalaking serif na pamagat</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda ng pulong</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Agenda para sa pulong ng mga miyembro: pagbati, mga ulat, panalangin at pagtatapos</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Mga slide</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Isang hitsura</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Bagong hitsura mula sa aking prompt</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Kasalukuyang tema</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>Hindi magawa ulit ng QIV ang slide na iyon, kaya nanatili ito.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Walang liriko sa kahon na gagawing slide.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>Hiniling ng “%1” sa switcher na mag-cut, pero hindi nakakonekta ang ATEM.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>audio ng item</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>hindi nakita ang media asset</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>salin: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>walang nakatalagang output device</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>hindi sinusuportahan ng device ang audio format na ito</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>hindi mabuksan ang device</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>hindi nakakonekta ang device</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>paulit-ulit na nabibigo ang device</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Front-of-house (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor sa entablado</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / headphones</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>walang nasa screen</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, slide %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Bumalik sa %1. Hindi kukunin ulit ng QIV ang “%2” sa loob ng 3 minuto.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Bumalik sa %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>I-undo (Ctrl+Z) — bumalik sa %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>Hindi kukunin ulit ng QIV ang “%1” sa loob ng 3 minuto.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacity ng overlay</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector ng Background</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPECTOR NG BACKGROUND</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ikasya</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Banatin</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Punuin</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Punuin nang malabo</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Itinatakda ng Ikasya kung paano inilalapat ang mga pixel ng source sa canvas.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Hitsura</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Kulay na overlay</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>I-save bilang default</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>mas maraming talata o kabanata ang sinasabi nito kaysa sa alinmang Bibliya</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>hindi ito salin ng Bibliya na kayang basahin ng program na ito</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Keyboard: ← → susunod na talata · ↑ ↓ isang row · Alt+↑ Alt+↓ kabanata</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Juan 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Maghanap ng reperensya o keyword…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Ikumpara</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga opsyon</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Kabanata %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Talata %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Talata:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Reperensya:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-click para magdagdag ng talata, Shift-click para magdagdag ng sunod-sunod na talata. I-double click ang napiling talata para ipakita lahat.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ipakita</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Idagdag sa plano</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Mga talata %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Lumang Tipan</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Bagong Tipan</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Lahat ng talata</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   TALATA %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Wala sa salin na ito</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Nilo-load…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Mga numero</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Walang numero</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Nakikita</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nakatago</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Ipakita nang Live ang Sipi</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Idagdag ang Sipi sa Plano</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Preview (piliin)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Pag-aralan ang %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Ipakita ang numero ng talata</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Ipakita ang reperensya</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Ipakita ang salin</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Bagong slide sa bawat talata</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Hatiin ang mahahabang talata</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Haba ng slide</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Maikli</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Katamtaman</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Mahaba</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Lugar ng reperensya</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Sipi — bawat slide</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Sipi — huling slide</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Walang reperensya</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Kamakailan:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Mga talatang mukhang pinaparapreyso ng mangangaral. Inilalagay ng Ipakita ang isa sa live.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>I-CLEAR</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Isara ang lahat ng mungkahi</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Natukoy: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>MGA IMINUMUNGKAHING TALATA (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>NARINIG SA %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Ipinapakita ang %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Ipinapakita ang %1 — hindi na-load ang %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Walang tugma</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Maghanap ng salin</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>NAKA-INSTALL</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>I-download ang mga salin…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Tungkol sa mga salin ng Bibliya</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Ikumpara ang mga salin</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>I-clear ang paghahambing</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>IKUMPARA — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>I-LIVE</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (ikumpara)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resulta</numerusform>
            <numerusform>%n resulta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n TALATA</numerusform>
            <numerusform>%1   —   %n TALATA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n talata ang napili</numerusform>
            <numerusform>%n talata ang napili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Mga kabanata</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Kopyahin ang mga YouTube chapter</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Nakopya</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Tumatakbo pa — may darating pang kabanata habang nag-la-live ang mga item</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>Kailangan ng YouTube ng hindi bababa sa tatlong kabanata na tig-sampung segundo o higit pa</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Mga Keyboard Shortcut</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Aktibo ang lahat ng binding kapag naka-focus ang panel ng operator.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Pag-navigate</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Susunod na slide</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Nakaraang slide</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Susunod na slide (forward button ng clicker)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Nakaraang slide (back button ng clicker)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  o  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>I-toggle ang blangko (black-screen button ng clicker)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Buksan ang Pag-setup ng Screen</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>I-clear ang mga salita, o ibalik</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>I-clear ang background media at live na video, o ibalik</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>I-clear ang lower third, o ibalik</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>I-clear ang bawat layer, o ibalik lahat</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Pagtukoy</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SUNDAN — binabago ng pagtukoy ang mga screen</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>MUNGKAHI — iniaalok lang ng pagtukoy ang narinig nito</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>I-hold ang pagtukoy (nakikinig pa rin; sa iyo ang mga screen)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Mabilisang Screen</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Ipakita ang tinipang teksto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Buksan ang Tulong</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Ipakita ang cheat sheet na ito</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Clean feed</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Mga salita at graphics lang, may transparency — walang background, media o camera — bilang sariling source sa tabi ng buong programa.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Magdagdag ng clean feed (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Magdagdag ng clean feed (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Mga clean feed: %1. Baguhin ang isa sa Pag-setup ng Screen.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Bawasan ang kolum</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Mga kolum ng grid</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Dagdagan ang kolum</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n col</numerusform>
            <numerusform>%n col</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>kanta</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Kasulatan</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>anunsyo</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>sermon</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>sarili</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>presentation</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>panalangin</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>handog</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Maghanap ng item, aklatan, hitsura, eksena…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Walang tugma</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Tanungin ang QIV — gumawa ng slide mula sa prompt</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKSYON</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>AKLATAN</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Entablado</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Mga hitsura</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>WORKSPACE</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Hitsura</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>HITSURA</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Plano ng Pagsamba</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermon</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Kumperensya</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sarili</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>lower third</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resulta</numerusform>
            <numerusform>%n resulta</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>lumipat</translation>
    </message>
    <message>
        <source>select</source>
        <translation>piliin</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>isara</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>I-edit ang Kanta</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Bagong Kanta</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>I-EDIT ANG KANTA</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>BAGONG KANTA</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Na-save sa Aklatan</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Pamagat ng kanta</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artist / may-akda (opsyonal)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Liriko — blangkong linya sa pagitan ng mga seksyon; natutukoy ang mga linyang &quot;Chorus&quot; / &quot;Verse 2&quot;.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>MGA SEKSYON (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Mag-type ng liriko para makita ang preview ng mga seksyon.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>I-save ang Kanta</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Idagdag ang Kanta</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>MGA SEKSYON (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Binago ang kanta sa ibang lugar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>Binago ang &quot;%1&quot; sa ibang lugar habang bukas ang window na ito, kaya hindi ito na-save. Kopyahin ang iyong liriko, isara ang window na ito at i-edit ulit ang kanta.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Patakbuhin ang Lower Third</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>I-edit ang Lower Third…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>I-live</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>I-edit ang Item…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doblehin</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>I-edit ang Tala…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Magdagdag ng Tala…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>I-clear ang Tala</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Bagong Arrangement…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Pamahalaan ang mga Arrangement…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>I-edit ang Natutunang Timing…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Matutunan ang Timing…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Kalimutan ang Natutunang Timing</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Italaga sa Plano</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Ipakita ang Heading na Hindi Nakatalaga</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Iakyat</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Ibaba</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Burahin ang Item</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Tala ng Operator</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Tala para sa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Palitan ang Pangalan ng Plano…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Palitan ang Pangalan ng Plano</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Pangalan ng plano</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Burahin ang Plano</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Palitan ang pangalan…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Palitan ang Pangalan ng Heading</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Heading (iwanang blangko para sa karaniwang pangalan)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Alisin ang Heading</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Bagong Plano ng Pagsamba</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Bagong Item…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Bagong Lower Third…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Magdagdag ng Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(walang pamagat)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 ANG NAPILI</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Gaano katagal tumakbo ang item na ito, laban sa planong haba nito</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Planong haba sa rundown</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Lahat ng Item</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Hindi nakatalaga</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Magdagdag ng Item</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (i-drag dito ang mga item para idagdag sa planong ito)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Burahin ang item na ito</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>MAG-ON AIR</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>I-live ang ayos ng pagsamba mula sa simula (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Hold / ituloy — pinahihinto ang awtomatikong pag-usad (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUSUNOD</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>TAPUSIN ANG PAGSAMBA</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>I-clear ang live na output, bumalik sa bago ang pagsamba (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Oras ng item na ito sa ngayon, laban sa planong haba nito</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Ang palabas laban sa plano nito: mga item na lumampas o kulang, at ang isang ito kapag lumampas na sa planong haba nito</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Kailan matatapos ang palabas kung tatakbo ayon sa plano ang bawat natitirang item</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Iskedyul…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Mag-iskedyul ng awtomatikong pag-On Air</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>NAKARAAN</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NGAYON</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>AYOS NG PAGSAMBA</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>SUSUNOD</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>ITULOY</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(blangko)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Wala pang item sa ayos ng pagsamba</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 ang plano</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Dulo ng plano</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>BLANGKO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Wala pang naka-live</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>I-click ang isang item sa sidebar para i-live, mag-drop ng isa mula sa workspace ng Aklatan, o gamitin ang &quot;Magdagdag ng Item&quot; sa ibaba ng rail para gumawa ng isa.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Simulan ang Media Playlist</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>NASA ORAS</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>LUMAMPAS NG %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SUSUNOD SA %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>MATATAPOS %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>LUMIPAS %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Awtomatikong magsisimula sa %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Kanselahin ang nakaiskedyul na awtomatikong pagsisimula</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Iskedyul ng On Air</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>ISKEDYUL NG AWTOMATIKONG PAGSISIMULA</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Magsimula sa</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Kasalukuyang ayos</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang ayos ng pagsambang ito sa piniling oras.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Itakda ang Auto-start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n item</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n item · auto-advance %1</numerusform>
            <numerusform>%n item · auto-advance %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Kailangan ang LibreOffice para mag-import ng %1 file. I-install ito mula sa https://www.libreoffice.org/download/, saka mag-import ulit.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>Hindi ma-convert ng PowerPoint ang deck na ito.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>Hindi gumawa ang LibreOffice ng PDF para sa deck na ito.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Hindi mailunsad ang LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>Naubusan ng oras ang LibreOffice sa pag-convert ng deck.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Hindi mabuksan ang PDF para i-render.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Walang pahina ang dokumento.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Walang na-render na pahina.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Hindi nakita ang file: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Hindi makagawa ng output folder.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Kinansela ang pag-import ng deck.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Wala ang page renderer na qiv-deck-pages, kaya walang deck na mai-import.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Mahigit %n segundo ang inabot ng pag-render ng mga pahina ng deck, kaya itinigil ito.</numerusform>
            <numerusform>Mahigit %n segundo ang inabot ng pag-render ng mga pahina ng deck, kaya itinigil ito.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>May %1 pahina ang deck, at hanggang %2 lang ang puwede sa isang deck, kaya hindi ito na-import.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>ngayon</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 seg ang nakalipas</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min ang nakalipas</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Mode ng pagtukoy</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SUNDAN</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>MUNGKAHI</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Sundan — inilalagay ng pagtukoy sa live ang mga kanta at talata at sinusundan ang mga slide.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Mungkahi — patuloy na nakikinig ang pagtukoy at iniaalok ang narinig nito; hindi nito kailanman binabago ang mga screen.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Hold — patuloy na nakikinig ang pagtukoy pero hindi kailanman binabago ang mga screen. Ctrl+Shift+H para i-toggle ang Hold.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Nawala ang mic ng pagtukoy — walang naririnig ang QIV hangga&apos;t hindi ito bumabalik</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>Hindi nakakonekta ang %1 — nakikinig sa default na input hanggang bumalik ito</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Hindi kilalang input</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Mga Setting ng Pagtukoy</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Piliin ang speech-recognition backend at kung paano ito makikinig sa mga kanta at Kasulatan.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Mga Voice Command ng Operator</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Ipakita ang toast ng command</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Ipinapakita sandali ang mga nakilalang command sa ibaba ng dashboard para makumpirma mo ang narinig. I-off kapag kampante ka na.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>I-toggle ang mic ng operator gamit ang icon na bilog na mic sa toolbar. Suportadong bokabularyo (Ingles): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / atbp.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Pag-navigate ng Talata sa Pananalita</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Hayaang ang mangangaral ang mag-usad ng pagbasa</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Habang naka-live ang pagbasa, inuusad ito ng &quot;susunod na talata&quot; o &quot;balik isang talata&quot;. Hindi ito inuusad ng pagsipi sa sipi — &quot;sabi ng talata…&quot;.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Kapag nasa screen na ang Kasulatan lang, sa loob lang ng siping iyon, at hindi hihigit sa isang galaw bawat ilang segundo. Laging puwedeng mamagitan ang operator.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Online na Pagkilala sa Kanta</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Hanapin online ang mga hindi kilalang kanta</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Kapag wala ang kanta sa iyong plano o Aklatan, ipakilala ito sa isang online provider mula sa liriko na kinakanta. Nagpapadala ng maikling transcript palabas ng iyong makina.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Pangalan lang ng kanta ang ibinibigay — hindi kailanman ang liriko nito. Ang kantang nasa Aklatan mo na ay idinaragdag sa iyong plano; ang iba ay itinuturo sa SongSelect, kung saan mo ito ii-import sa ilalim ng iyong lisensya ng CCLI. Walang kusang nag-la-live.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Binigkas na Kasulatan</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Ipadala nang diretso sa Program ang narinig na talata</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Ang reperensyang nasa ayos ng pagsamba mo na ay laging tatalon sa item na iyon — ikaw ang naglagay doon, kaya para talaga itong ipakita. Isang hakbang pa ito: ang talatang WALANG item ay bubuuin at ila-live agad. Naka-off bilang default, dahil gusto ng karamihan ng operator na makita muna ito bago ang kongregasyon.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Naka-on ang demo: mga halimbawang parirala ang naririnig ng pagtukoy, hindi ang mic, at nagmumungkahi lang ito. I-off ito sa Demo / pag-troubleshoot.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (sa device)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Nire-restart ang pakikinig kapag pinalitan ang backend. Magtatanong muna ang QIV.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Nakikinig gamit ang: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Ingles (default)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingual)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Kusang tinutukoy ng Whisper ang binibigkas na wika sa bawat chunk. Medyo mas mabagal pero kapaki-pakinabang sa pagsambang dalawang wika.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Mga Natutunang Transcription…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Turuan ang pagtukoy ng kanta ng linyang paulit-ulit nitong mali ang dinig</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnostics ng Pagtukoy</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>I-log ang trace ng pagtukoy</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Isinusulat sa isang log file ang bawat narinig na chunk ng transcript + ang mga reperensyang nabasa nito, para maiayos ang katumpakan. I-off pagkatapos kumuha — lumalaki ito sa paglipas ng panahon.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Ipakita</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Mga Open Source na Lisensya</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Ibalik ang mga inirerekomendang setting</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Antas ng pakikinig: Normal. Pagtutugma ng kanta: Balanse, inaasahan ang susunod na kanta sa plano. Naka-on ang voice-activity detection. Speech model: Awtomatiko.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Hindi nakakonekta ang input na ito. Nakikinig ang QIV sa default ng system hanggang bumalik ito.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Piliin ang mic, audio interface, o loopback (hal. BlackHole) na pakikinggan ng QIV. Nire-restart ang pagtukoy sa bagong input kapag binago ito.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Makinig sa</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Mga input na pinakikinggan ng pagtukoy</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Wala sa input na ito ang lahat ng napiling channel, kaya pinakikinggan ng QIV ang lahat.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Ang mga input na ito lang ang naririnig ng pagtukoy, pinagsama. Piliin ang mga may dalang boses; huwag isama ang banda.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Gaano karami sa naririnig ng QIV ang nasa saklaw ng boses (mga 80 Hz hanggang 4 kHz), laban sa bass at cymbal ng banda.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Pinakamainam para sa mga kanta: isang send na boses lang mula sa sound desk — ang mic ng lead at koro, walang banda — sa sariling input. Saka piliin lang ang mga input na iyon sa itaas.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Default ng system</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Hindi kilalang input</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (hindi nakakonekta)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Pumili ng input</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Magsimulang makinig para masuri ang naririnig ng QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Malinaw ang boses</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Mas malakas ang banda kaysa boses — gumamit ng send na boses lang</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Detection model</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Awtomatiko (inirerekomenda)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>Pipili ang QIV: Large v3 Turbo kung kaya ng PC na ito, kung hindi ay Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilingual</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 wika · pinakatumpak, pinakamainam sa kanta · kailangan ng mabilis na PC</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilingual</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 wika · mabilis sa anumang PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Ilapat ngayon (hihinto ang pakikinig nang ~10 seg)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pumili ng file…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>TUMATAKBO</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>SUSUNOD NA SIMULA</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Gumagamit ng kasamang model.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Gumagamit ng built-in na English model.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Kailangan ng model ang transcription sa device.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>O magpatuloy sa pakikinig: ilo-load ang bagong model sa susunod mong pagsisimula.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Nilo-load ang model kapag nagsimula kang makinig.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Pumili ng detection model</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML model (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>I-restart ang pakikinig?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Hihinto ang pakikinig nang mga 10 segundo habang lumilipat ang QIV. Hindi maririnig ang anumang kakantahin o sasabihin sa panahong iyon.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>I-restart ang pakikinig</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Imbakan ng Kanta — Acoustic ID</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Kunan ng fingerprint ang SARILI MONG mga recording para makilala ng QIV ang kanta sa tunog — mainam kapag nagpapatugtog ka ng orihinal o studio track. Hindi kailanman umaalis sa computer na ito ang audio; maliit na fingerprint lang ang itinatabi, hindi ang recording mismo.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Kilalanin ang mga kanta sa tunog</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Kapag tumutugtog ang isang recording mula sa bank, ila-live ng QIV ang kantang iyon at — kung may natutunang timing — susundan ito.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Magdagdag ng recording…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alisin</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Ipakita ang folder</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Naririnig ang mga recording sa sandaling maidagdag. Tumatakbo lang ang Acoustic ID habang may recording ang bank: tinutugma nito ang mismong mga recording na iyon, hindi kailanman ang korong kumakanta nang live. Walang ina-upload; sarili mong audio ito, kinunan ng fingerprint sa makinang ito.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Wala pang recording. Nakikilala pa rin ang mga kanta mula sa mga salitang kinakanta; ang pagdagdag ng recording dito ay nagdaragdag ng pagkilala sa tunog.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Mga recording na kukunan ng fingerprint</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Hindi maisulat ang file ng Imbakan ng Kanta sa %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>May mga recording na hindi mabasa</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Hindi na-save ang Imbakan ng Kanta</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Inirerekomenda</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Sarili mong mga value (itinakda sa Advanced). Pumili ng preset para bumalik.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>SARILI</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Antas ng pakikinig</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Advanced — mga threshold ng voice-activity</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Voice-activity detection</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Laktawan ang mga tahimik na chunk para makatipid sa CPU at maiwasan ang hallucination.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Silence floor</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Bypass ceiling</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Nilalaktawan ng voice-activity detection ang mga chunk na mas mababa sa silence floor at pilit na isinusulat ang mga lampas sa bypass ceiling. Laging mas mababa ang floor kaysa ceiling. Baguhin lang kung nawawala ang mahihinang boses o may hallucination sa instrumental.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Sarili mong value (itinakda gamit ang slider sa ibaba). Pumili ng preset para bumalik.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Pinakamababang kumpiyansa ng tugma</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Hindi papansinin ang tugma ng kantang mas mababa rito. Itaas kung maling kanta ang napipili; ibaba kung hindi natutukoy ang totoong kanta.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Asahan ang susunod na kanta sa plano</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Karamihan ng pagsamba ay sunod-sunod: mas maagang nahahanap ang kantang kasunod ng kasalukuyan. Walang pagbabago sa ibang kanta sa plano.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Sundan ang estruktura ng kanta</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Sinusundan ng mga slide ang ayos ng kanta (saknong, koro, bridge) at ang mga narinig na salita: ang tamang ulit ng koro ang lalabas at mas kaunting slide ang tatalon nang mali. Naka-off: mga salita lang ang sinusundan ng mga slide.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Itugma ang kinakantang salita sa tunog</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>Pinakikinggan din ng QIV ang tunog ng liriko ng bawat kanta, hindi lang ang mga salitang naririnig nito: mas maagang nahahanap ang mga kanta at mas nakakasabay ang mga slide kapag malabo ang mga salita. Gumagamit ng kaunti pang graphics processor ng PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Hindi available sa kopyang ito ng QIV: hindi naka-install ang sound model nito.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Pagtutugma ng kanta</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>Natututo ang QIV mula sa iyong mga pagtatama: paglalagay ng ibang kanta kaysa sa kinuha o inalok nito, pagbawi sa isa sa mga kinuha nito, o pagtanggap ng mungkahi. Bawat bagong batch ay sinusubukan muna sa iyong mga kamakailang pagsamba at itinatabi lang kung hindi lumala ang pagtukoy. Nananatili lahat sa computer na ito, bilang teksto. Walang ina-upload.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>I-reset ang natutunan ng QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ang natutunan ng QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Mga aral na ginagamit: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Naghihintay ng replay check: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>I-reset ang natutunan ng QIV?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>Kakalimutan ng QIV ang bawat aral at ang mga pagsambang itinabi nito para suriin ang mga ito. Babalik ang pagtukoy ng kanta sa alam nito noong na-install.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / pag-troubleshoot</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Mga halimbawang parirala (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Nagpapasok ng mga nakapirming halimbawa gaya ng “John 3:16” at “Psalm 23” sa pagtukoy sa halip na ang mic, para sa demo o kapag walang mic.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Habang naka-on ito, nagmumungkahi lang ang pagtukoy (MUNGKAHI) at DEMO ang nakasulat sa pill. Mag-o-off ito kapag nag-restart ang QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Ibalik ang mga inirerekomendang setting?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ibalik</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Ang lakas ng silid ang nagpapasya kung aling tunog ang pakikinggan ng QIV. I-fine-tune sa Advanced.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Naka-off ang voice-activity detection (Advanced), kaya isinusulat ang bawat chunk.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Na-fingerprint ang %n recording.</numerusform>
            <numerusform>Na-fingerprint ang %n recording.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Default. Nakikinig sa computer na ito: offline, libre at pribado. Kapag may Whisper model, marami itong naririnig na wika; kapag wala, English lang ang naririnig ng built-in na model nito at mas mahina ito sa totoong boses.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Cloud streaming gamit ang nova-3 model ng Deepgram. Mas mababa ang latency kaysa sa device; kailangan ng internet at naka-sign in na QIV account, hindi ng sarili mong key.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Dumadaan ang cloud transcription sa QIV cloud service: kailangan nito ng internet at naka-sign in na QIV account, at hindi ng sarili mong key.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Wala pang Whisper model sa computer na ito: mag-download ng isa sa itaas, o pumili ng model file.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Kailangan ng Whisper model ang processor na may AVX2, na wala sa computer na ito: nakikinig ang QIV gamit ang built-in na English model nito.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Dina-download ang %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>Mas mahusay na naririnig ng %1 ang totoong boses kaysa sa built-in na English model. I-download ito (%2) sa %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>I-download</translation>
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
        <translation>ang built-in na English model</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Sa susunod na pagbukas: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Gamit ngayon: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>MUNGKAHI NG PAGTUKOY</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Mga mungkahing pinalitan nito — i-live ang isa mula rito.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>IPAKITA NANG LIVE Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>I-live ito (Alt+Enter, mula sa keyboard o clicker na naka-map dito).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Isara (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Iminumungkahi ng pagtukoy ang %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Ipakita nang live: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 kanina</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(blangko)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Pumili ng background media</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>I-EDIT</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Magdagdag ng Item</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n slide</numerusform>
            <numerusform>%1 · %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Pumili ng item na ie-edit</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Ang Edit ang lugar ng paggawa. I-click ang anumang item sa kaliwa para suriin o isulat ulit ang mga slide nito; hindi kailanman nagagalaw ang live cursor.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>I-reflow…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor ng liriko sa mismong lugar, may slide bawat seksyon.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Slide Grid…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Buong view ng slide grid — i-click ang slide para i-live.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>I-edit ang Item…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>I-edit ang pamagat, uri, at mga slide ng item na ito.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>LAKTAWAN</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>MASYADONG MAHABA</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Masyadong mahaba para sa lower third. Right-click → Hatiin sa Dalawa.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Inilagay ang background sa likod ng mga salita ng slide.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Ipinapakita na ng slide ang napiling media.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Kulay ng Label</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>I-edit ang Slide…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Hatiin sa Dalawa</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>I-enable (ipakita sa live)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>I-disable (laktawan sa live)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Ilapat ang Tema (item na ito)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transition (item na ito)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Default (crossfade)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Cut (agad)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Crossfade — Mabilis</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Crossfade — Normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Crossfade — Mabagal</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Background Media…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Pag-scale</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>I-clear ang Background</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Awtomatiko</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (wala sa temang ito)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Mga Experimental na Feature</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI Receive (Beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>I-enable ang NDI Receive</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>Hindi naka-link ang NDI SDK — wala pang epekto ang toggle</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Kailangan ang NewTek NDI SDK. Kapag naka-link, awtomatikong hahanapin ng QIV ang mga NDI source at ipapasa sa background layer.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Speaker Diarization (Beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>I-enable ang Speaker Diarization</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Walang naka-install na model — gumagamit ng silence-gap detection</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Walang nakitang diarization model. Gumagamit ng silence-gap detection (nagpapalit ng tagapagsalita sa mga pause na &gt; 1.5 seg). Maglagay ng diarization model sa folder ng app para ma-enable ang buong diarization.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>walang liriko rito</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” sa Aklatan</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>walang nakitang kanta</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>pagsambang “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” sa ayos ng pagsamba</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>hindi mabasa ang deck na ito</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>hindi mabasa ang file na ito</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Download Manager ng Mga Extra</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Lahat ng Package</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Na-download</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Laki</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>I-download Lahat</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PACKAGE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>LAKI</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Mga Bibliya</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>I-download</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nabigo</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Hindi pa na-download</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Mga Detection Model</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Nagda-download…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Hindi makasulat sa %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>English lang · mabilis sa kahit anong computer</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Maraming wika · mabilis sa kahit anong computer</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Maraming wika · pinakatumpak · kailangan ng mabilis na computer</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Maraming wika · pinakamaliit, pinakamababa ang katumpakan</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Kulang ang libreng espasyo para sa %1: kailangan nito ng %2, at %3 lang ang libre sa drive.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Puno na ang drive: hindi maisulat ang %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Naputol ang koneksyon bago natapos ang download.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Sira ang na-download na %1, kaya binura ito. Subukan ulit.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Tumigil ang server sa pagpapadala ng %1, kaya itinigil na ang download.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Nagpadala ang server ng higit sa inanunsyo nito para sa %1, kaya itinigil ang download.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Ipinadala ng server ang %1 nang naka-compress (%2), na hindi hiniling, kaya hindi ito na-install.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>Hindi na-install ang %1: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>nagre-record na</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>hindi ma-set up ang file</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>hindi nabuksan ang encoder</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>hindi makasulat sa %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>hindi masimulan ang file</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>walang nabuksang %1 encoder sa build na ito</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>nabigo ang pag-setup ng video</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>walang AAC encoder sa build na ito</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>hindi nabuksan ang AAC encoder</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>walang larawang umabot sa recorder</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>hindi matapos ang file (puno ba ang disk?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Punuin</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Tulong sa QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Maghanap sa Tulong</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Walang pahinang tugma sa “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Pumili ng paksa sa kaliwa, o maghanap.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Wala pa sa iyong wika ang pahinang ito, kaya sa Ingles ito ipinapakita.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Kaugnay</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>May problema pa rin?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Makipag-ugnayan sa QIV support</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Tulong</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Babalik agad</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Tapos na</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Magsisimula na</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Salamat sa panonood</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>NAWALA ANG DISPLAY</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>ITALAGA ULIT</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>Nadiskonekta ang %1 — Ctrl+Shift+, para i-reassign</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>Nadiskonekta ang %1 (+%n pa) — Ctrl+Shift+, para i-reassign</numerusform>
            <numerusform>Nadiskonekta ang %1 (+%n pa) — Ctrl+Shift+, para i-reassign</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Hindi nagsimula ang ISO recording ng %1: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>walang recorder</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Hindi matapos ang isang ISO recording: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>AUDIENCE</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ENTABLADO</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · pangunahin</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Maaaring i-import</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Mga QIV file</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Lahat ng file</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Import Wizard</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>IMPORT WIZARD</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>I-drop dito ang mga file, o gamitin ang “Magdagdag ng file…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Magdagdag ng file…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Magdagdag ng folder ng ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Kunin nang minsanan ang bawat presentation sa isang folder, kasama ang buong aklatan ng ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Mga natukoy na item — i-click ang I-import para magpatuloy.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Susunod</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>I-import</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Magdagdag ng mga file na ii-import</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Pumili ng folder ng ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Walang nakita</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Walang presentation ng ProRevozoruv sa ilalim ng
%1

Ang mga presentation ay .pro o .pro7 na file. Kung home folder ito ng ProRevozoruv, nasa Libraries ang mga ito.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Naidagdag ang folder</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Walang ii-import.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• Nilaktawan ang %1 — hindi kayang i-import ng QIV ang ganitong file</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• Nilaktawan ang %1 — walang available na aklatan</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>Hindi naka-install ang LibreOffice — na-import ang %1 bilang teksto lang. I-install ang LibreOffice mula sa https://www.libreoffice.org/download/ para makuha ang totoong mga slide.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ Na-import ang %1 (aklatan ng media)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• Nilaktawan ang %1 — walang liriko rito</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>May nakitang %n presentation.</numerusform>
            <numerusform>May nakitang %n presentation.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n sa mga ito ay nasa listahan na.</numerusform>
            <numerusform>%n sa mga ito ay nasa listahan na.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Nag-i-import…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Ini-import ang %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Kinansela ang pag-import: hindi na-import ang natitira sa pila.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>isang kanta</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>isang presentasyon sa aklatan</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>isang plano kasama ang mga item nito</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>isang tema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>ang buong aklatan: mga kanta, media, tema at plano</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>ang buong aklatan ng ProRevozoruv: mga kanta, media at plano</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>isang item ng aklatan ng media</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>nilaktawan — hindi kayang i-import ng QIV ang ganitong uri ng file</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>nilaktawan — walang available na aklatan</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>LARAWAN</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>HINDI ALAM</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>PLAIN TEXT</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRESENTATION</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBLIYA XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV FOLDER</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV TEMA</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n file ang nakapila</numerusform>
            <numerusform>%n file ang nakapila</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>nilaktawan — hindi text file</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n kanta</numerusform>
            <numerusform>%n kanta</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PREVIEW</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>BUOD</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ Na-import ang %1 → %2 (%3, %4) — Aklatan</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n seksyon</numerusform>
            <numerusform>%n seksyon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n linya</numerusform>
            <numerusform>%n linya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visual para sa Audience</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor sa Entablado</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Graphic para sa Stream</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utility</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / Salin</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Naghihintay ng tahimik na sandali para hindi maantala ang live na pagsamba. I-click para buksan ito ngayon.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ANO ANG BAGO</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>PILI SA PRIVACY</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>GAMITIN ANG QIV PARA SA</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Itinatago ng hitsurang “%1” ang media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Itinatago ng hitsurang “%1” ang mga lower third.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Itinatago ng hitsurang “%1” ang mga mensahe.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Naka-clear ang media (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Ipakita pa rin</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Hindi ma-play ang media na ito, kaya hindi ito nakikita ng audience: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Matutunan ang Timing</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>MATUTUNAN ANG TIMING</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>I-undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>I-redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Burahin ang clip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>space para markahan ang susunod na slide · i-drag para ilipat · tinatabas ng kanang gilid · ⌫ binubura · Ctrl+Z undo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n slide</numerusform>
            <numerusform>%1 / %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Nailagay lahat</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Markahan ang Slide %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUSUNOD</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>playhead %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>simulan ang pagtukoy (naka-on ang acoustic ID) at i-play ang recording</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Mga Natutunang Transcription</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>MGA NATUTUNANG TRANSCRIPTION</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>KUMUHA NG PAGTATAMA</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Pumili ng item…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seksyon</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ang narinig ng Whisper, salita por salita…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kunin</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Wala pang pagtatama. Kumuha ng isa sa itaas para turuan ang pagtukoy.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>I-clear Lahat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Kumpiyansa: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Nakuha. Gagamitin ito ng pagtukoy mula sa susunod nitong pakikinig.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Hindi nakuha: may linya na sa slide na ito na may ganitong mga salita.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(nawawalang item)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entry</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>AKLATAN</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Bagong kanta o presentation</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Bagong Kanta…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Bagong Presentation…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Hanapin ang pamagat o liriko...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Mga kanta</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Mga presentation</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Walang tugma.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Wala pang kanta sa aklatan.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Wala pang presentation sa aklatan.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Wala pang laman ang aklatan.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>I-preview ang Kanta</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Isara ang preview</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Idagdag sa Plano</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>I-edit ang Kanta…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Matutunan ang Timing…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Alisin sa Aklatan</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>I-edit ang Presentation…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Alisin ang &quot;%1&quot; sa aklatan? Mananatili ang mga salita ng mga item na nasa plano na.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Alisin ang %n kanta sa aklatan? Mananatili ang lyrics ng mga item na nasa plano na.</numerusform>
            <numerusform>Alisin ang %n kanta sa aklatan? Mananatili ang lyrics ng mga item na nasa plano na.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Alisin ang %n kanta sa Aklatan</numerusform>
            <numerusform>Alisin ang %n kanta sa Aklatan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Idagdag sa Plano</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>HINDI NA-SAVE</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>IBALIK ANG BACKUP</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>IPAKITA ANG FILE</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>IPAKITA ANG MGA BACKUP</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>MAGSIMULA NG BAGO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>ITINABI ANG AKLATAN — NAKAHINTO ANG PAG-SAVE</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>NAIBALIK — I-RESTART PARA I-LOAD</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Nakabalik na sa lugar nito ang pinakabagong backup. I-restart ang QIV kapag handa ka nang i-load ito; nakahinto ang pag-save hanggang doon para walang nasa screen na makapatong dito.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>HINDI NASE-SAVE ANG MGA PAGBABAGO</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Hindi maisulat ang backup ng aklatan. Suriin ang bakanteng espasyo sa backups folder.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Walang nakitang mababasang backup. Gamitin ang Ipakita ang mga Backup para pumili ng file nang mano-mano.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, kaya itinabi ang aklatan, hindi binura.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, kaya inilipat ang aklatan sa %2, hindi binura.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>ITINABI ANG JOURNAL NG AKLATAN</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n pagbabago ang nakatabi sa memory at ise-save kapag maisusulat na ang aklatan; mawawala ito kapag umalis ka bago noon.</numerusform>
            <numerusform>%1 — %n pagbabago ang nakatabi sa memory at ise-save kapag maisusulat na ang aklatan; mawawala ang mga ito kapag umalis ka bago noon.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Antas ng mic</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Walang tunog na umaabot sa QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Antas ng mic %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Output ng QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Props</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mga mensahe</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mga anunsyo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor ng Hitsura</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MGA HITSURA</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Bagong Hitsura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>I-edit ang Hitsura</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>NASA SCREEN NGAYON</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Bawat screen ay puwedeng magkaroon ng sariling tema at nakikitang layer sa Hitsurang ito.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Itinatabi ng I-save ang iyong mga pagbabago. Magbabago ang mga screen kapag pinindot mo ang I-live.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Alisin sa mga Screen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Alisin ang Hitsurang ito sa mga screen. Babalik ang mga ito sa nakalapat na tema.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>I-live</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>I-save ang Hitsurang ito at ilagay sa mga screen ngayon.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>PAGKAKAKILANLAN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Pangalan ng hitsura</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>LAHAT NG SCREEN</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(bawat screen)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>SETTING BAWAT SCREEN</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Burahin ang Hitsura</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Burahin ang “%1”? Hindi na ito maa-undo.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Sinusunod ng bawat screen ang sarili nitong setting sa ibaba.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Ginagamit ng bawat screen ang temang ito, anuman ang sabihin ng item. Masusunod pa rin ang screen na may sariling tema sa ibaba.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Walang screen na itinakda sa presentation na ito)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>I-override</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Bigyan ng sariling screen</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Ilipat ang output na ito sa sarili nitong screen, para mabigyan ito ng Hitsurang ito ng ibang tema at layer.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Pareho ang larawang ipinapakita ng mga output na ito. Para maiba ang isa, bigyan ito ng sariling screen.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(walang override)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Mga layer</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Layer na %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITY</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>BLEND</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSITION</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>I-click para pumili. I-double click o I-live para ilagay sa mga screen.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>I-live</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Alisin sa mga Screen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Alisin ang Hitsurang ito sa mga screen. Babalik ang mga ito sa nakalapat na tema.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>MGA TEMA</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>I-edit ang mga Tema</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MGA HITSURA</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>I-edit ang mga Hitsura</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Burahin ang tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ang napili</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Burahin ang temang ito? Hindi na ito maa-undo.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Burahin ang mga tema</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Walang ginawang Hitsura. Ang Hitsura ay pinangalanang pagtatalaga ng tema bawat screen — halimbawa, mainit na tema sa audience screen ng Pagsamba habang high-contrast na listahan ng item sa screen sa entablado.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n screen</numerusform>
            <numerusform>%n screen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Burahin ang %n tema</numerusform>
            <numerusform>Burahin ang %n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Burahin ang %n tema? Hindi na ito maibabalik.</numerusform>
            <numerusform>Burahin ang %n tema? Hindi na ito maibabalik.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>LOWER THIRD</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>PAMAGAT</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SUBTITLE (opsyonal)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>DISENYO</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Default ng tema (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Awtomatikong itago</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kaliwa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Gitna</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALIGNMENT</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGIN SA IBABA</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACITY NG BACKGROUND</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>LAKI NG PAMAGAT</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>LAKI NG SUBTITLE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>KULAY NG TEKSTO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Kulay ng Accent</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kulay ng Teksto</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Mga Lower Third</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>MGA LOWER THIRD</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Bagong lower third</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Wala pang lower third</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>I-tap ang + para gumawa — hal. pangalan at tungkulin ng tagapagsalita.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Gumawa ng Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(walang pamagat)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>nagtatago pagkalipas ng %1 seg</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Nasa Plano na</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Idagdag sa Plano</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>ITAGO</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>PATAKBUHIN</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>I-collapse / i-expand ang media tray</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Maghanap ng media…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Ipakita lang ang mga paborito</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>MAGDAGDAG</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Laki ng thumbnail</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 lahat</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>MGA PLAYLIST</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Bagong playlist, folder o smart playlist</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Mga paborito</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Kamakailan</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Walang napiling folder</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Kusang tumutugtog hanggang dulo</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>I-drop dito ang mga file, o i-click ang Magdagdag.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>Walang laman ang “%1”</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Playlist ang laman ng mga folder, hindi media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Pumili ng playlist sa loob nito, o mag-right click para magdagdag.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Hindi mahanap ang folder ng smart playlist na ito</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Walang media sa folder na ito</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Mag-right click sa playlist para pumili ng folder.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Hindi nakita ang media file: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Nasa screen ngayon</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Tumutugtog bilang background</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Tumutugtog — i-click ulit para itigil</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Hindi ka puwedeng magdagdag ng file sa smart playlist</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Ipinapakita ng smart playlist ang anumang nasa folder nito. Ilagay ang mga file sa folder na iyon, o pumili ng ibang playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buksan ang Folder</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Magdagdag ng media sa aklatan</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Lahat ng file (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Alisin sa paborito</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Paborito</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Ipakita sa File Manager</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Pag-scale</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>I-scale para Magkasya</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>I-scale para Mapuno</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Banatin para Mapuno</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Scale + Blur</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ulitin</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>I-play nang isang beses</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Default (ulitin)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Default (isang beses)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Tag ng Kulay</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Pula</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Dilaw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Berde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Asul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Idagdag sa Playlist</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(walang playlist)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Bagong Playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Alisin sa Playlist</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Ipadala sa Background</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Ipadala sa Live</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>I-clear ang Background</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Kapag Natapos ang Video</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Manatili sa Huling Frame</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Itim Pagkatapos ng Huling Frame</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>I-clear Pagkatapos ng Huling Frame</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Fade sa Itim</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>I-clear nang may fade</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Alisin sa aklatan</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Hanapin ang Nawawalang File</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>May iba pang nawawalang file na nakita sa %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Bagong Playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Bagong Folder ng Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Bagong Smart Playlist…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Folder na Walang Pamagat</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Bagong Smart Playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Burahin ang “%1” at lahat ng laman nito?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Gawi ng Smart Playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Buksan ang Lokasyon ng File</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Palitan ang Folder…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Palitan ang Folder</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Tuloy-tuloy na Pag-play</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Naka-off — hintayin ako</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Sunod-sunod</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Magsimula Ulit Pagkatapos ng Huli</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Ipakita ang Bawat Larawan Nang</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Simulang I-play</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Itigil ang Pag-play</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Ilipat sa</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Pinakaitaas na Antas</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Wala pang video</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Wala pang motion</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Wala pang audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Wala pang slide</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Wala pang larawan</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Naikonekta ulit ang %n file</numerusform>
            <numerusform>Naikonekta ulit ang %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Mabubura rin ang %n playlist at folder sa loob nito. Mananatili ang media sa aklatan.</numerusform>
            <numerusform>Mabubura rin ang %n playlist at folder sa loob nito. Mananatili ang media sa aklatan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Paglilinis ng mic</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Pananalita</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Pagkanta</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Preset ng mic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sarili</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Ipakita ang detalyadong setting</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frequency ng high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Noise suppression</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Magaan</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Malakas</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Threshold ng gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Low (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Mid (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>High (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Sa input lang, bago ito sumama sa tunog ng QIV. Nagdaragdag ng 10 ms ang noise suppression, na ibinabawas ng QIV sa sync offset.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Itago ang detalyadong setting</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filter ng mababang ugong</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Pagbabawas ng ingay</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Naka-on</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Bukas ang gate</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Sarado ang gate</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Sermon</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lektyur</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Tapusin ang Pagsamba</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Tapusin ang Event</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Tapusin ang Aralin</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Tapusin ang Palabas</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Tapusin ang Episode</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Hold / Ituloy ang Pagsamba</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Hold / Ituloy ang Event</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Hold / Ituloy ang Aralin</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Hold / Ituloy ang Palabas</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Hold / Ituloy ang Episode</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(dulo ng pagsamba)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(dulo ng event)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(dulo ng aralin)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(dulo ng palabas)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(dulo ng episode)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Dulo ng plano ng pagsamba</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Dulo ng plano ng event</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Dulo ng plano ng aralin</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Dulo ng running order</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Dulo ng rundown</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>BAGONG PLANO NG PAGSAMBA</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>BAGONG PLANO NG EVENT</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>BAGONG PLANO NG ARALIN</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>BAGONG RUNNING ORDER</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>BAGONG RUNDOWN</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>hal. Pagsamba sa Linggo</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>hal. Taunang Kumperensya</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>hal. Biology 101 — Linggo 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>hal. Unang Gabi</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>hal. Episode 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Opsyonal na label (hal. Sermon)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Opsyonal na label (hal. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Opsyonal na label (hal. Lektyur)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Opsyonal na label (hal. Unang Yugto)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Opsyonal na label (hal. Panayam)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>hal. Pastor John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>hal. Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>hal. Gng. Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>hal. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>hal. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>hal. Senior Pastor, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>hal. Chief Executive, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>hal. Guro sa Agham, Hillside School</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>hal. Ginampanan ni Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>hal. Founder, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Idagdag din sa kasalukuyang pagsamba</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Idagdag din sa kasalukuyang event</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Idagdag din sa kasalukuyang aralin</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Idagdag din sa kasalukuyang palabas</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Idagdag din sa kasalukuyang episode</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>I-live ang ayos ng pagsamba mula sa simula at awtomatikong umusad hanggang dulo</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>I-live ang plano ng event mula sa simula at awtomatikong umusad hanggang dulo</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>I-live ang plano ng aralin mula sa simula at awtomatikong umusad hanggang dulo</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>I-live ang running order mula sa simula at awtomatikong umusad hanggang dulo</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>I-live ang rundown mula sa simula at awtomatikong umusad hanggang dulo</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang ayos ng pagsambang ito sa piniling oras.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang planong ito ng event sa piniling oras.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang planong ito ng aralin sa piniling oras.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang running order na ito sa piniling oras.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>Awtomatikong ilalagay ng QIV sa ere ang rundown na ito sa piniling oras.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Simbahan</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Mga event</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukasyon</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Entablado (teatro)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Hindi nakita ang NDI runtime — i-install ang NDI, saka buksan ulit ang QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Hindi makagawa ng NDI sender.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Hindi maayos na huminto ang NDI sender; iniwang tumatakbo para maiwasan ang crash.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Teksto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Hugis</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Senior Pastor</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Maligayang Pagbabalik</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Pagsamba sa Linggo · 10 am</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Mahalin ang Diyos</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Mahalin ang kapwa</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Paglingkuran ang lungsod</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Gawin ang lahat ng mabuting kaya mo, sa lahat ng paraang kaya mo.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Samahan kami pagkatapos ng pagsamba para sa pagkain at kuwentuhan.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Linggo · 4 pm · Hall B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Salamat sa paglilingkod</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Saknong 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Kamangha-manghang biyaya, kay tamis ng tunog</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Na nagligtas sa isang tulad ko</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Dati akong nawala, ngayo&apos;y natagpuan</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Sapagkat gayon na lamang ang pag-ibig ng Diyos sa sanlibutan, kaya&apos;t ibinigay niya ang kanyang kaisa-isang Anak…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Maligayang pagdating sa QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>Pinapatakbo ng QIV ang iyong pagsamba — mga kanta, Kasulatan, at sermon — sa mga screen ng audience at entablado, at kaya nitong SUMUNOD nang kusa sa pakikinig. Ipinapakita ng maikling tour na ito ang mga pangunahing bahagi ng dashboard. Puwede mo itong buksan ulit kahit kailan mula sa Tulong → Welcome Tour.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Pindutin ang Ctrl+K kahit kailan para buksan ang command palette.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Aklatan &amp; plano ng pagsamba</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Ang kaliwang rail ang iyong AKLATAN ng mga kanta at Kasulatan. I-drag ang item — o i-click ang + — para idagdag sa PLANO (ang iyong run sheet, mula itaas pababa). Gumawa ng bagong kanta sa pag-paste ng liriko (File → Bagong Kanta); kusa itong hinahati ng QIV sa Saknong / Koro / Bridge.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Mag-right click sa isang kanta sa aklatan para i-edit ito, o mag-import ng ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Pag-live</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Isang click sa item o slide tile para ILIVE ito agad sa audience. Ipinapakita ng malaking PROGRAM monitor sa kanan kung ano mismo ang nakikita ng kongregasyon. Gamitin ang I-CLEAR / ITIM para putulin ang screen, at AUD / STG para i-enable ang bawat output.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Sinasalamin ng program monitor, NDI feed at recording ang tema ng audience — kung ano ang nakikita mo, iyon ang nakikita nila.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI auto-follow</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Pindutin ang NAKIKINIG para simulan ang pagtukoy. Isinusulat ng QIV ang naririnig ng mic at sumusunod: itinutugma nito ang kinakantang LIRIKO sa iyong mga kanta at inuusad ang mga slide, at natutukoy ang mga reperensya sa Bibliya sa sandaling banggitin. Nakikinig ito sa computer na ito gamit ang built-in na English model, o gamit ang Whisper model na inilagay sa folder na models; nakasaad sa Mga Setting ng Pagtukoy ang engine at iniaalok ang Deepgram (cloud).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Hinahawakan ng Auto mode ang mga kanta at Kasulatan; lumipat sa KANTA o BIBLIYA para tumutok sa isa.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Acoustic ID ng kanta + tap-to-learn</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Sa Mga Setting ng Pagtukoy → Imbakan ng Kanta, idagdag ang sarili mong recording para makilala ng QIV ang kanta sa tunog (mainam sa orihinal at studio track). Para eksaktong sumunod ang mga slide sa isa, mag-right click sa kanta → Matutunan ang Timing, i-play ang recording, at mag-tap nang isang beses sa bawat slide — kusa na itong susunod kapag pinatugtog.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Live na kumakanta ang banda? Kusang hinahawakan iyon ng lyric-following — walang kailangang timing.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Kasulatan</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Magsabi ng reperensya (&quot;Juan 3:16&quot;) at lalabas ito; sabihin ang &quot;talata 10, talata 11&quot; at uusad ito sa loob ng kabanata. May paghahanap, sipi at maraming salin ang tab na BIBLIYA.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Hinahayaan ng Mga Setting → auto-program na lumabas ang mga siguradong reperensya nang walang confirm tap.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Mga tema &amp; hitsura</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>I-style ang output ng audience sa TEMA / MGA HITSURA — font, kulay, background, alignment — bawat uri ng nilalaman (liriko o Kasulatan). Puwedeng may sariling tema ang isang item. Mag-right click sa program monitor para pumili ng neutral na backdrop para lang sa iyong monitor.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Sa mga hitsura, mapapalitan mo ang buong visual na eksena (tema + layer) sa isang click.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Record &amp; AI na tala ng sermon</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>Kinukuha ng REC ang sermon: ang mga salita, chapter mark sa bawat item, at ang audio bilang WAV mula sa mic na nakikinig (sinisimulan ng REC ang pakikinig kung naka-off). Mag-right click sa REC para sa &apos;Transcript lang&apos; kung hindi mo kailangan ang audio. Pagkatapos, kayang i-export ng Mga Nakaraang Recording ang transcript (TXT/SRT) at gumawa ng AI NA TALA NG SERMON — tema, pangunahing talata ng Kasulatan, pangunahing punto at buod — na naka-save bilang text file.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Nakukuha ang transcript tuwing tumatakbo ang pagtukoy habang nagre-record.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Mga output, NDI &amp; streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Sa Pag-setup ng Screen, itapat ang mga pisikal na display sa mga output (audience / entablado). Kayang ipadala ng QIV ang programa bilang NDI sa OBS/vMix, i-record o i-stream ito sa RTMP, at tumanggap ng camera / DeckLink SDI / NDI bilang video input. Mag-download ng opsyonal na model at pakete ng Bibliya sa Extras Download.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Walang pangalawang monitor? I-disable ang isang output at ipi-preview ito ng QIV sa loob para makapag-ensayo ka.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Laktawan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Susunod</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Mga Open Source na Lisensya</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>Kasama sa QIV Vavozarar ang sumusunod na third-party na software.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Wala ang mga abiso ng lisensya sa kopyang ito ng QIV Vavozarar — i-install itong muli para maibalik ang mga ito.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Kailangan ng voice command ang Whisper sa device, na wala sa build na ito.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Kailangan ng voice command ang Whisper model. Pumili sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Hindi ma-load ang voice-command model.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Walang mabuksang mic para sa mga voice command. Tiyaking may nakakonekta at napili sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Narinig:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>hindi nakakonekta</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Tingnan ang ipinapadala ng anumang screen. Hindi kailanman binabago ng panonood ang naka-live o naka-stream.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>MGA TIMER</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MGA MENSAHE</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MGA MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>MGA LANE</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>MGA ZONE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>IPAKITA</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>ITIM</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>I-CLEAR</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Itigil ang pagpapakita ng anumang nilalaman — kini-clear ang slide, media, blangko, at mabilisang screen.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>IPAKITA</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Umusad sa susunod na slide (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>I-CLEAR ANG TARGET</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>MGA LAYER</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Itago ang teksto ng slide sa target na output. I-click ulit para ibalik.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>I-clear ang media/video layer sa target na output. I-click ulit para ibalik.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Itago ang lower third. I-click ulit para ibalik.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>CLR LAHAT</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>I-clear nang sabay ang lahat ng content layer (slide, media, video, lower third, mensahe). I-tap ulit para ibalik.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>IBALIK</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>MGA OUTPUT</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Tuluyang i-disable ang bawat %1 output (isinasara ang window nito). Iba ito sa I-CLEAR/ITIM na nagbablangko lang ng lane.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Pumili ng item ng kanta para i-edit ang pagpapakita ng liriko.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LIRIKO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>BILIS</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Linya bawat segundo. Iniiwan ng 0 sa auto (pinapatakbo ng matcher).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>I-save ang kasalukuyang estado</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Kunin ang cursor + hitsura + blangko + estado ng lane bilang bagong grupo ng eksena</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Pangalan ng eksena</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Walang nakatakdang grupo ng eksena. Gamitin ang “I-save ang kasalukuyang estado” para kunin ang live cursor, hitsura, blangko, at estado ng lane sa isang bagong grupo ng eksena.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>I-broadcast sa bawat output (audience + entablado)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Display sa entablado lang — channel ng operator → tagapagsalita</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Audience lang — ticker/anunsyo sa projector</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Mag-type ng mensahe sa mabilisang screen…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>I-save ang kasalukuyang mensahe bilang preset</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Pangalan ng preset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Naka-live ang Mabilisang Screen</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>MGA PRESET</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Burahin ang preset</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>KAMAKAILAN</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>I-CLEAR LAHAT</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(walang laman)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>TIMER NG TAGAPAGSALITA</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Itigil ang Timer</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>SIMULAN ANG TIMER NG TAGAPAGSALITA</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TAGAL</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>START</source>
        <translation>SIMULAN</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>DISPLAY NG TIMER</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>LAKI</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TAPOS NA ANG ORAS</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>UBOS NA ANG ORAS</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>RUTA %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>KASALUKUYANG ITEM — AWTOMATIKONG UUSAD SA</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>KASALUKUYANG ITEM — mano-manong pag-usad lang</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Walang naka-live na item</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Walang item na may auto-advance. Magdagdag sa item editor (segundo ng &quot;Auto Advance&quot; bawat item).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>MGA ITEM NA AUTO-ADVANCE</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIPT</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>MGA TALA</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RE-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>IDLE ANG TRANSCRIPT</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Simulan ang pagtukoy para makita ang live na transcription</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Balangkas ng sermon, reperensya sa Kasulatan, pangunahing punto…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Scratchpad ng operator — paalala bago ang pagsamba, pag-aayos ng item, tala sa audio…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>NAWALA ANG MIC</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>LIVE ANG TRANSCRIPT</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Wala na ang mic ng pagtukoy. Walang naririnig ang QIV hangga&apos;t hindi ito bumabalik; tinatapos ng STOP ang pakikinig.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Nakikinig…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>I-play / i-pause (Space)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>I-drag para i-scrub ang live na video</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volume ng output — i-click para itakda. Volume ang ipinapakita nito, hindi antas ng signal.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Ulitin ang video na ito</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>I-mute / i-unmute</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Antas ng %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Wala pang zone. Buksan ang Mga Lugar (Ctrl+Shift+V), Simulan ang room model, Magdagdag ng Zone, saka Lumipat sa lugar na ito.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Bawat slide</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Pag-scroll</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>WALANG TUNOG</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Patakbuhin ang %n aksyon</numerusform>
            <numerusform>Patakbuhin ang %n aksyon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Mga Nakaraang Recording</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>MGA NAKARAANG RECORDING</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Wala pang recording.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Pindutin ang REC button sa toolbar para magsimula.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Walang transcript — patakbuhin ang pagtukoy habang nagre-record para makuha ito.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n kabanata</numerusform>
            <numerusform>%n kabanata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n linya ng transcript</numerusform>
            <numerusform>%n linya ng transcript</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Ipakita ang audio sa file manager</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Transcript lang — walang audio file.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Mga caption</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>I-export ang mga chapter marker bilang SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Walang chapter marker — walang laman ang caption.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>I-export ang buong binigkas na transcript bilang TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Isinusulat…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI Notes</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Gumawa gamit ang AI ng maayos na tala ng sermon mula sa transcript, naka-save bilang .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>I-export ang Caption ng Recording</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip caption (*.srt);;WebVTT caption (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Na-save ang mga caption</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Hindi maisulat ang %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Hindi maisulat ang mga transcript file.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Na-save ang transcript</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Walang nakuhang transcript ang recording. Patakbuhin ang pagtukoy habang nagre-record para makuha ito.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Mag-sign in sa iyong QIV account para gumawa ng AI na tala ng sermon.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Masyadong maikli ang recording para gawan ng tala.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Mag-sign out at mag-sign in ulit para i-refresh ang iyong QIV account.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Hindi makagawa ng tala ng sermon. Suriin ang koneksyon sa internet at subukan ulit.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>May bahagi ng recording na ito na mukhang utos sa AI, kaya tinanggihan ito ng serbisyo ng QIV. Kung karaniwang pananalita lang iyon, pakisabi sa QIV support.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Hindi makagawa ng tala ang serbisyo ng QIV ngayon. Subukan ulit mamaya.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>TALA NG SERMON — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Ginawa ng QIV mula sa na-record na transcript.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Hindi ma-save ang tala ng sermon: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Na-save ang tala ng sermon</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Stock Media</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Mga larawan</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Mga video</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Maghanap o pumili ng kategorya.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Idinagdag sa aklatan ng media: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Naghahanap…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Walang resulta.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Hindi magawa ang %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Hindi maisulat ang %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Nagda-download…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>STOCK MEDIA · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Kailangan ng stock media ang Pixabay API key. Idagdag ito bilang %1 (o sa env var na QIV_PIXABAY_KEY) — kumuha ng libreng key sa %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n resulta — i-click para idagdag sa aklatan ng media.</numerusform>
            <numerusform>%n resulta — i-click para idagdag sa aklatan ng media.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Mag-import mula sa Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Kunin ang ayos ng pagsamba ng isang plano bilang mga item. Read-only — walang isinusulat pabalik sa Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Nakakonekta sa Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Idiskonekta</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Ikonekta ang Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Mag-sign in sa Planning Center sa iyong browser, saka bumalik sa QIV. Maaaring bawiing access token lang ang itinatabi.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>GUMAMIT NG PERSONAL ACCESS TOKEN SA HALIP</translation>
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
        <translation>Gamitin ang Token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Gumawa ng token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Pagsamba</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>I-import ang Plano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Kumokonekta…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pumili…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Nilo-load ang mga plano…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Nag-i-import…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Hinihintay ang browser…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>Hindi maitabi sa computer na ito ang App ID at Secret.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n uri ng pagsamba</numerusform>
            <numerusform>%n uri ng pagsamba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plano</numerusform>
            <numerusform>%n plano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>Na-import ang %n item bilang bagong plano.</numerusform>
            <numerusform>Na-import ang %n item bilang bagong plano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Hindi mabuksan ang .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Walang nakitang slide sa .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Slide %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Preaching Manager</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>PREACHING MANAGER</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>BALANGKAS</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI ASSIST</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Balangkas, reperensya sa Kasulatan, pangunahing punto. Naka-save sa file ng presentation.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Pagpapalawak ng balangkas sa tulong ng Anthropic. Ang tinipa mo lang sa ibaba ang ipinapadala; wala nang iba.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>hal. Hebreo 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>KASULATAN / TEKSTO</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>hal. pananampalataya bilang katiyakan</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ANGGULO / TEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gumawa</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Idugtong sa balangkas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n kabanata mula sa online na Bibliya ang naka-save sa computer na ito (%1).</numerusform>
            <numerusform>%n kabanata mula sa online na Bibliya ang naka-save sa computer na ito (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Buburahin nito ang %n kabanata (%1) na na-save mula sa online na Bibliya gaya ng NIV o ESV. Mananatili ang mga Bibliyang kasama ng QIV o na-download mo. Muling mada-download ang binurang kabanata sa susunod mong pagbukas dito.</numerusform>
            <numerusform>Buburahin nito ang %n kabanata (%1) na na-save mula sa online na Bibliya gaya ng NIV o ESV. Mananatili ang mga Bibliyang kasama ng QIV o na-download mo. Muling mada-download ang binurang kabanata sa susunod mong pagbukas dito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Shared na Aklatan</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Bawat computer ay may sariling screen at audio device para sa isang lugar. Hindi pa ibinabahagi ang mga larawan at video: nananatili ang mga ito sa bawat computer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>I-sync ang aklatan ng computer na ito</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>I-sync ngayon</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Hindi kailanman nagsi-sync habang may pagsamba: hinihintay nitong matapos ang pagsamba.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Mga Kagustuhan</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>MGA KAGUSTUHAN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Mga hotkey</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ADVANCED</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Pagtukoy</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mga update</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Ipakita ang advanced</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>I-edit ang Presentation</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Bagong Presentation</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>I-EDIT ANG PRESENTATION</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>BAGONG PRESENTATION</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Ina-update ang Aklatan + mga nakalagay na item</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Na-save sa Aklatan</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Pamagat ng presentation</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Magdagdag ng Slide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>I-save ang mga Pagbabago</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Idagdag ang Presentation</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Iakyat</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Ibaba</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Alisin ang slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Larawan ang slide na ito. Mananatili ang larawan nito; puwede kang magdagdag ng tala ng tagapagsalita.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Mga salita sa screen</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>TALA NG TAGAPAGSALITA</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>SLIDE %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Malinis na Teksto</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Buong Banda</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Gradient na Fade</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Magkaagapay na Linya</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Angat at Lantad</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Bawat salita</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Accent na Wipe</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Linyang Humahaba</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Angat</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Bagsak papasok</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Dausdos mula kaliwa</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Dausdos mula kanan</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Wipe pakanan</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Wipe pakaliwa</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Wipe pataas</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Wipe pababa</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Lumitaw pataas</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Lumitaw pababa</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Lumitaw pakanan</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Lumaki mula gitna</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Mula malabo hanggang malinaw</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Bagsak palabas</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Angat palabas</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Dausdos pakaliwa</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Dausdos pakanan</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Lumubog pababa</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Lumubog pataas</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Lumubog pakaliwa</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Lumiit</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Lumabo palabas</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Tab ng Reference</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Quote Card</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Malapad na Banda</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Bumabagsak na Tab</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Makinilya</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Bumubukas na Ribbon</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Reference Muna</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Klasikong Bar</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Bandang Buong Lapad</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Name Tag</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Card sa Gitna</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Wipe Bar</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Guhit ng Linya</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Hating Bar</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Salaming Panel</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Kinetic na Teksto</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Tag ng Kasulatan</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Social Handle</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Hindi mabasa ang %1 bilang teksto.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Hindi ito dokumento ng ProRevozoruv 6 na mababasa ng QIV.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Hindi mabuksan ang %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Walang playlist data sa loob ng .proPlaylist na iyon.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Hindi ito playlist ng ProRevozoruv (hindi mabasa).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Hindi ito playlist ng ProRevozoruv (walang root).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Hindi mabuksan ang %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Hindi ito tema ng ProRevozoruv (hindi mabasa).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Walang text element sa temang iyon.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Simulan</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Hindi nagsimula ang pagre-record: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>walang recorder</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Hindi matapos ang recording: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Huminto ang recording: puno na ang drive ng mga recording.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Huminto ang recording: hindi na makasulat sa drive ng mga recording.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Huminto ang recording: puno na ang drive ng mga recording. Naka-save ang file hanggang %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Huminto ang recording: hindi na makasulat sa drive ng mga recording. Naka-save ang file hanggang %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Huminto ang recording: puno na ang drive ng mga recording. Walang bahagi nito ang na-save.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Huminto ang recording: hindi na makasulat sa drive ng mga recording. Walang bahagi nito ang na-save.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Watermark</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / WATERMARK</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Ipakita sa output</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Walang napiling larawan</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Pumili ng Larawan…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Kaliwa sa Itaas</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Kanan sa Itaas</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Kaliwa sa Ibaba</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Kanan sa Ibaba</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Gitna</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Laki</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Pumili ng Larawan ng Logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>Na-import ang “%1” sa ayos ng pagsamba</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>Na-import ang “%1” sa Aklatan</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>Walang kantang mababasa ng QIV sa “%1”</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Na-import ang temang “%1”</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Na-import ang %1 · %2 · %3 mula sa %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Kasalukuyang Pagsamba</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Ang ayos ng pagsamba noong nag-backup</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Na-back up ang %1 · %2 · %3 sa Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Na-back up ang %1 · %2 · %3 · %4 sa Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — hindi maisulat ang %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Hindi maisulat ang %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Hindi makagawa ng staging folder</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>isang salin na may lisensya</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — salin na may lisensya; hindi na-export ang teksto. Buksan ang item na ito sa QIV Vavozarar para ipakita ang teksto.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Na-import ang pagsambang “%1” · %n kanta</numerusform>
            <numerusform>Na-import ang pagsambang “%1” · %n kanta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n kanta</numerusform>
            <numerusform>%n kanta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n pagsamba</numerusform>
            <numerusform>%n pagsamba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentation</numerusform>
            <numerusform>%n presentation</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Mabilisang Screen</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>MABILISANG SCREEN</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Tekstong ipapadala</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audience</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Entablado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>KAMAKAILAN</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Mag-type ng mensahe sa itaas para simulan ang listahan ng kamakailan.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>I-clear ang screen</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Ipadala sa audience</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Ipadala sa entablado</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Ipadala sa lahat ng screen</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Mga Plano sa Pagbasa</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>MGA PLANO SA PAGBASA</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Bibliya sa Isang Taon</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Magkasabay</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Mga Awit &amp; Kawikaan (30 araw)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>NGAYON · ARAW %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Naidagdag ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Magdagdag ng item</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>I-save sa</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pumili…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Gamitin ang Default</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Hindi maabot ang napiling folder (nakasaksak ba ang drive?). Sa default na folder mapupunta ang mga recording hanggang bumalik ito.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Hatiin ang mga file</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hindi kailanman</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Ayon sa laki</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Ayon sa haba</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Ang mahabang recording ay sine-save bilang ilang file, sunod-sunod, nang walang nawawala sa pagitan.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>I-record din ang bawat screen (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Gamitin ang Folder na Ito</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Wala pang naka-set up na screen.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (default)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Nire-record ang %n screen, bawat isa sa sariling file.</numerusform>
            <numerusform>Nire-record ang %n screen, bawat isa sa sariling file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Na-save ang %n screen file.</numerusform>
            <numerusform>Na-save ang %n screen file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Nagsisimula at humihinto kasabay ng Record Program. Nagsisimula ang bawat file sa parehong frame.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Na-save ang huling recording bilang %n file.</numerusform>
            <numerusform>Na-save ang huling recording bilang %n file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>hindi nabuksan ang hiwalay na audio track</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>hindi mailagay sa lugar ang file na may kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>hindi mabuksan ulit ang file para sa mga kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>hindi mabasa ang file para sa mga kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>hindi ma-set up ang file na may kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>hindi makopya ang mga stream</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>hindi maisulat ang file na may kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>hindi masimulan ang file na may kabanata</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>hindi matapos ang file na may kabanata</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>hindi magkatugma ang mga bahagi ng recording</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Hiwalay na audio track</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Track 1 ang program mix, track 2 ang mic lang, track 3 ang tunog ng QIV lang — para sa pag-edit pagkatapos. Track 1 ang pinapatugtog ng mga player. May chapter mark sa bawat item ang mga recording.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>I-drop dito ang larawan ng bulletin o pumili ng file.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Reference Scanner</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Pumili ng larawan…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>I-paste na lang ang teksto</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>I-paste o i-type ang teksto ng bulletin — natutukoy ang mga reperensya habang nag-e-edit ka.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n REPERENSYA ANG NATUKOY</numerusform>
            <numerusform>%n REPERENSYA ANG NATUKOY</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Pumili ng iba…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Pumili ng larawan</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Hindi mabasa ang larawan.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Ini-scan…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Hindi kayang magbasa ng teksto mula sa larawan ng computer na ito: walang naka-install na wika ng text recognition. I-install ang Tesseract language data (ang package na tesseract-ocr-eng, o ang para sa iyong wika), o i-paste sa ibaba ang teksto ng bulletin.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Idagdag bilang item ng Kasulatan</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>REFERENCE SCANNER</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>NAKILALANG TEKSTO</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>I-reflow</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>I-REFLOW</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(walang live na item)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Magdagdag ng seksyon</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Nase-save ang mga pagbabago habang nagta-type ka.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Label ng seksyon</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Burahin ang seksyong ito</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Nakalista sa Mga Kagustuhan › Network ang bawat teleponong naghihintay.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>PHONE REMOTE</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Hangga&apos;t hindi ka sumasagot, wala itong magagawa.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Tanggihan</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Payagan</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Payagan ang ‘%1’ na kontrolin ang QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 pa</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Phone remote</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Payagang kumonekta ang mga telepono (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Isinasara ng Off ang koneksyon ng bawat telepono.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Awtomatikong aprubahan ang mga bagong telepono</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Makokontrol na ng kahit anong telepono sa network na ito ang QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Nakikilala ang telepono sa network address nito — kapag nakakuha ito ng bago, magtatanong ulit ito.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Naghihintay ng pag-apruba</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Tanggihan</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Payagan</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Mga naaprubahang telepono</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Wala pang naaprubahang telepono.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alisin</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Tinanggihan sa session na ito</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Lower Third — Static</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Lower Third — Animated</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar View</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NGAYON</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Itim ang audience screen.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUSUNOD</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>TALA NG TAGAPAGSALITA</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Nakaraan</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Susunod</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Sumunod sa boses</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Inuusad ang mga slide habang nagsasalita ka ayon sa iyong mga tala. Magsimulang makinig muna.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Laki ng tala</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Mas maliit na tala</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Mas malaking tala</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Walang nasa screen</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 ng %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Walang tala para sa slide na ito.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>NAGHAHANAP</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>SUMUSUNOD</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>LABAS SA SCRIPT</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Walang tumatakbong timer</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>LUMAMPAS NG %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SUSUNOD SA %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>tinanggihan ng server ang stream — suriin ang stream key</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>tinanggihan ng WHIP server ang stream o nabigo ang WebRTC connection — suriin ang address at token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>tinanggihan ng server ang stream</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>walang SRT ang FFmpeg ng build na ito (kailangan itong i-rebuild gamit ang libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>walang WHIP ang FFmpeg ng build na ito (kailangan itong i-rebuild gamit ang whip muxer)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>hindi ma-set up ang stream</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>nabigo ang pag-setup ng video</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>nabigo ang pag-setup ng audio</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sumuko na ang muling pagkonekta</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>walang nabuksang %1 encoder sa PC na ito (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destinasyon %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>hindi tinatanggap ng destinasyon ang codec na ito — H.264 lang ang dala ng RTMP dito; bigyan ang destinasyong ito ng sariling H.264 output</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>hindi masimulan ng PC na ito ang encoder nito — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>walang Opus encoder para sa WHIP ang FFmpeg ng build na ito</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Mag-live na ngayon?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Lumipat na ang eksenang “%1”. Gagamitin ng pag-live ang mga destinasyon at setting ng Stream panel.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Hindi ngayon</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Layout ng Entablado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kaliwa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Gitna</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° pakaliwa</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° pakanan</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Piliin muna ang iyong headphones sa row na Headphones.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Hindi nakakonekta ang headphones — isaksak ito, o piliin ulit sa row na Headphones.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Ginagamit ng %1 ang mga output ng headphones — ilipat ito sa ibang output.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Wala pang ruta ang headphones — piliin muna ang device nito at mga bakanteng output.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Front-of-house</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor sa entablado</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Pag-setup ng Screen</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Italaga ang bawat output sa isang pisikal na display, o iwanang hindi nakatalaga para tumakbo sa window.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Kilalanin: Mga Screen</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Magpakita ng numero sa bawat nakakonektang display.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Kilalanin: Mga Output</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Ipakita ang papel ng bawat nakatalagang output sa display nito.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>I-click para piliin kung saan mapupunta ang screen na ito</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · pangunahin</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ADVANCED — RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Out %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Aling mga output ng device ang gamit ng feed na ito</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Stereo pair</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Test tone</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Nagpapatugtog ng 2-segundong 1 kHz na tono sa mga output na ito lang, para marinig mo kung saan sila papunta.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Wala pang ruta ang output na iyon — pumili muna ng device at bakanteng output.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Itigil</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Test voice</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>PAGRUTA NG OUTPUT</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Spatial Audio</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Pakinggan ang pagsamba sa headphones na para kang nasa silid. Hindi apektado ang mga speaker.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Hindi nakakonekta ang nakatalagang device</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Default ng system</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Mga speaker ng kongregasyon — audio ng media at video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Wedge sa entablado / IEM feed. Parehong item, sariling device.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Kung saan tumutugtog ang spatial mix</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>MGA SALIN</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Walang device</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Sa headphones:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Piliin kung saan maririnig ang wikang ito sa headphones</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Nagpapatugtog ng maikling tunog sa headphones mula sa tinuturo ng slider. Igalaw ang slider habang tumutugtog.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Alisin ang %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Code ng wika (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Magdagdag ng wika</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Gumamit ng code ng wika: mga titik, numero at “-”, hanggang 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>Nakalista na ang %1.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Pagruta lang — hindi nire-record ng QIV ang mic ng interpreter.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Entablado</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audience</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Naka-window — walang nakatalagang display</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Alisin ang output na ito</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Kulay ng Screen</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” sa network</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” sa PC na ito</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Hindi ginagamit — walang nabubuksan</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Naka-window — isang window sa PC na ito</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — ibahagi sa mga app sa PC na ito</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — ipadala sa network</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARENCY</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Iginuguhit sa itim ang karaniwang feed, na hindi kayang i-key ng switcher. Kapag ipinadala nang may transparency, tatagos ang anumang hindi iginuguhit ng Hitsura ng screen na ito, kaya maipapatong ito ng switcher sa camera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Naka-off — iguhit sa itim</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premultiplied</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Straight ang inaasahan ng karamihan ng NDI receiver. Piliin lang ang Premultiplied kung hinihingi ito ng sa iyo — kung hindi, masyadong madidilim ang malalambot na gilid kapag na-key.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Magpadala ng audio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Dala ang tunog ng program kasama ng screen na ito — ang tunog ng QIV at ang input ng stream, ayon sa pag-mix ng Stream panel.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Sundan ang live na layout</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Hayaang sumusunod ito sa live na layout maliban kung kailangan ng screen na ito ng sarili.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kulay</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Corner Pin</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Mga layer</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema ng Entablado</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA NG ENTABLADO</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>I-override ang tema para sa output sa entablado na ito. Kapaki-pakinabang kapag kailangan ng confidence monitor ng tagapagsalita ng mas malaking teksto, mas simpleng layout, o ibang kulay kaysa sa audience.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Kapareho ng Audience</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>DISPLAY MODE</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Inirerekomenda para sa setup na maraming display.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Inalis ang “%1”</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Mga Test Pattern…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Magpakita ng test pattern sa display na nakatalaga sa napiling output.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Palitan ang pangalan…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Idagdag sa papel na %1: bagong screen na may sariling nilalaman, o ibang destinasyon para sa screen na mayroon ka na.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Bagong screen — sariling layer at tema</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Ibang output — parehong nilalaman, pangalawang destinasyon</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>I-on o i-off ang bawat %1 output</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Na-on ang bawat %1 output</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Na-off ang bawat %1 output</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Naka-window</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>LAKI</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>ASPECT RATIO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>I-undo</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Iisa</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Iisa: ipinapakita ng output na ito ang buong larawan.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Mirror: parehong larawan ng iba ang ipinapakita ng output na ito.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Grupo: isang hiwa ng larawan ang ipinapakita ng output na ito. Itakda sa ibaba kung aling hiwa.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>entablado</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>audience</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Pumili ng pangalawang %1 display.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Walang ibang display na nakakonekta.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Mas kaunti / mas maaga</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Mas marami / mas huli</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>HIWA</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Hiwa %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>PAHALANG</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>PATAYO</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Pan X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Pan Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Edge blend</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Pinalalambot ng edge blend na %1% ang panloob na hangganan.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Hard-cut sa hangganan ng mga hiwa.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Ayusin sa parehong paraan ang ibang display ng grupo.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Hinati kasama ng mga mirror display nito (ang lumang wall setting): ang display na ito ang hiwa 1 ng %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Pindutin ang Grupo para itakda rito ang hiwa ng display na ito; ipapakita na ng mga mirror display nito ang buong larawan. Para hatiin sa mas maraming display, idagdag sila gamit ang + → Ibang output at itakda ang bawat isa sa Grupo.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Walang ruta</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Ang front-of-house device</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(nawawala — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: hindi nakakonekta ang audio device nito — tahimik.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: walang output %2 sa device na iyon (may %3 ito) — tahimik.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: ginagamit na ng %2 ang mga output na iyon — tahimik.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: sobrang daming zone o wika — walang ruta.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>MGA ZONE</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Tumutugtog lang ang bawat zone sa sarili nitong output, naka-delay para tumapat sa pangunahing speaker. Tahimik ang zone na walang output.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Headphones: Off — piliin ang iyong headphones sa row na iyon para marinig ang Spatial Audio.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDERER</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Gumuhit nang walang graphics card</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Mas mabagal, pero inaayos nito ang output na itim, punit o kumukutitap sa makinang hindi maaasahan ang graphics driver. Magkakabisa ito kapag ni-restart ang QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>Hindi naka-install ang NDI SDK. Patakbuhin ang hakbang ng pag-install ng NDI, pagkatapos ay buksan muli ang QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Puwedeng maging NDI feed ang anumang screen: piliin ito sa kaliwa, i-click ang kahon ng destinasyon nito, at piliin ang NDI. Ipinapadala ito sa pangalan ng screen na iyon, kasama ang mga display sa entablado.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Overlay source na may transparency</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Mga lower third at logo lang, sa transparent na background, para sa vMix, OBS, ATEM o TriCaster. Lumalabas bilang &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>PAG-AAYOS NG KULAY</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Liwanag</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Ibalik sa orihinal ang liwanag, saturation at contrast.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Corner-pin na keystone correction</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>I-drag ang apat na hawakan sa mga sulok para itama ang keystone ng naka-project na larawan. Pindutin nang matagal ang ⇧ habang nagda-drag para sa pinong pag-aayos.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>PAGKAKITA NG MGA LAYER</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Itago ang mga layer sa output na ito nang hindi ginagalaw ang iba pang bahagi ng video. Halimbawa sa display sa entablado: itago ang media at Bibliya para malinis na lyrics sa itim na background ang makita ng operator, habang buong eksena ang ipinapakita ng screen ng kongregasyon.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Mga larawan / motion loop / video. Itago sa mga output sa entablado para manatiling malinis ang mga tala.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mga mensahe</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Mga mensaheng naka-overlay (V1 message routes).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Props</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Mga lower third, reference ng Kasulatan, title card ng sermon.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Teksto ng Kasulatan. Itago sa entablado kung sa hiwalay na prompter ipinapakita ang talata.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mga anunsyo</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Mga slide ng anunsyo na kusang umuusad.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Program bilang background</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Kapag naka-on, lumalabas ang slide ng output ng kongregasyon sa likod ng layout ng entablado para makita ng mga musikero kung ano ang live nang hindi lumilingon.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Walang audience screen.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Walang screen sa entablado.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Hiwa %1 ng %2 sa patayong axis.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Hiwa %1 ng %2 sa pahalang na axis.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Punuin nang Walang Border</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Tunay na Fullscreen</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n hiwa</numerusform>
            <numerusform>%n hiwa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n hiwa — ang display na ito ang hiwa 1 ng %n. Sumusunod ang ayos sa listahan ng screen.</numerusform>
            <numerusform>%n hiwa — ang display na ito ang hiwa 1 ng %n. Sumusunod ang ayos sa listahan ng screen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Pag-aaral ng Kasulatan</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(hindi available ang teksto ng talata)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Cross-reference mula sa Treasury of Scripture Knowledge sa pamamagitan ng OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>PAG-AARAL</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Ikumpara</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>MGA SALIN</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>MGA CROSS-REFERENCE  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>I-live ang %1</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Walang cross-reference para sa talatang ito.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Walang cross-reference data sa build na ito.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Wala sa salin na ito</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Nilo-load…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Saknong</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Saknong %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Koro</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Koro %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Bridge %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Pre-Koro</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pre-Koro %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Post-Koro</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Post-Koro %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Refrain</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Refrain %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Interlude</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Interlude %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Intro %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Outro %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Wakas</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Wakas %1</translation>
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
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Instrumental %1</translation>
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
        <translation>Mag-sign out at mag-sign in ulit para i-refresh ang iyong QIV account.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Hindi makagawa ng balangkas. Suriin ang koneksyon sa internet at subukan ulit.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Hindi makagawa ng balangkas ang serbisyo ng QIV ngayon. Subukan ulit mamaya.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Hindi makagawa ng folder ng mga recording.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Hindi makagawa ng audio file.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>hindi maisulat nang buo ang audio file na %1.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>hindi maisulat ang session file na %1.json.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Na-save ang recording — tingnan sa Mga Nakaraang Recording.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Hindi ma-save ang recording: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermon</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Hindi masimulan ang pagre-record: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Simulan ang recording na transcript lang. Right-click para sa mga opsyon.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Simulan ang recording ng sermon. Right-click para sa mga opsyon.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Nire-record ang sermon — i-click para itigil.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Nire-record ang transcript — i-click para itigil.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Transcript lang (walang audio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Mga Nakaraang Recording…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Magmungkahi ng Setlist</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>MAGMUNGKAHI NG SETLIST</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>BRIEF</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Mula sa kamakailang transcript</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Magmungkahi</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Kasulatan ng sermon, tema o ilang keyword. Hahanapin ito ng QIV sa mga pamagat, tag at liriko ng iyong mga kanta.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>MGA MUNGKAHI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Wala pang mungkahi — mag-type ng brief at i-tap ang Magmungkahi.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Naidagdag</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n mungkahi</numerusform>
            <numerusform>%n mungkahi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Hindi ma-back up ang aklatan, kaya walang pinalitan. Mananatiling naka-off ang pag-sync ng shared na aklatan.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline — magsi-sync kapag nakakonekta</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Hinihintay matapos ang pagsamba</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Nagsi-sync…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Na-sync %1 min ang nakalipas</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Kaka-sync lang</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Masyadong malaki para ibahagi: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 pagbabago ang itinabi bilang kopya</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (kopya ng %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Tapos ang pag-sync ng aklatan. Natanggap: %1 · Naipadala: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Tapos ang pag-sync ng aklatan. Updated na ang lahat.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n pagbabago ang itinabi bilang kopya</numerusform>
            <numerusform>%n pagbabago ang itinabi bilang kopya</numerusform>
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
        <translation>Wala pang Imbakan ng Kanta — idagdag ang recording sa Mga Setting ng Pagtukoy at simulan ang pagtukoy, at susundan ng timeline ang track habang tumutugtog.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Inbox — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>SIMULAN</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>KANTA</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBLIYA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Inihahanda ang speech model…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>Nilo-load ng QIV ang speech model nito para handa ang pagtukoy pagsimula mong makinig.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ENTABLADO</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>I-EDIT</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MGA HITSURA</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>TANUNGIN ANG QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>MGA EDITOR</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Mga Lower Third</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Tumatakbo ang Record Program. I-click para buksan ang stream panel.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Pagtukoy: HOLD — nakikinig pa rin, sa iyo ang mga screen</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Pagtukoy: MUNGKAHI — iaalok lang nito ang naririnig</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Pagtukoy: SUNDAN — babaguhin ulit nito ang mga screen</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Tanungin ang QIV — gumawa ng slide, kanta o bagong hitsura mula sa prompt</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Offline ka. Gumagana pa rin ang Liriko sa slide (walang AI); kailangan ng internet ang lahat ng iba pa sa Tanungin ang QIV.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAM</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Audio — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Hindi ma-play ang “%1” — nawawala o hindi mabasa ang audio file.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Hindi nakakonekta ang front-of-house audio device — sa default na output ng PC na ito tumutugtog ang tunog.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Walang sound output device — walang tunog ang mga video at audio. Kusang babalik ang tunog kapag may nakakonektang device.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>I-import ang Surtitle Script</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Mga surtitle script (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Hindi mabasa ang file na iyon.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Walang nakitang surtitle sa file na iyon.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>I-on ang Output → Sundan ang Slide sa Boses para sundan ang mga aktor.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>Hindi naka-install ang LibreOffice, kaya hindi mare-render ang %1. I-install ito mula sa libreoffice.org, saka i-import ulit ang file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Hindi ma-render ang %1. Maaaring sira o may password ang file.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>Nasa Aklatan ang “%1” bilang presentation.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>Hindi naka-install ang LibreOffice — na-import ang %1 bilang teksto lang. I-install ito mula sa libreoffice.org para makuha ang totoong mga slide.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>Nasa Aklatan mo ang %1 — idinagdag sa plano, hindi ini-live.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Parang %1 ito. Wala ito sa iyong Aklatan — i-import ito mula sa SongSelect sa ilalim ng iyong lisensya ng CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>Naka-live ang %1.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Hindi maabot ang cloud detection. Sa computer na ito nagtutukoy ang QIV at susubukan ulit ang cloud sa susunod na pagbukas.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Nahuli ang PC na ito sa Large v3 Turbo, kaya lumipat ang QIV sa mas mabilis na model.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Bumalik na ang mic ng pagtukoy — nakikinig ulit</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>I-click para itigil.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Kumpiyansa ng pagtukoy</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Nasa Aklatan mo na ang bawat himno sa pack.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Bagong Pagsamba</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Bagong Item…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Bagong Kanta…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Bagong Presentation…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Tanungin ang QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>I-import</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>File…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Mga Public-Domain na Himno</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Surtitle Script…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>I-export</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Presentation…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Kasalukuyang Pagsamba bilang QIV Playlist…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>I-back Up ang Aklatan sa Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Ipakita ang Folder ng QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Gamitin ang QIV para sa</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Extras Download…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Mga Kagustuhan…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Umalis</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>I-undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>I-redo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>I-cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Piliin Lahat</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tingnan</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Command Palette</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Mabilisang Screen…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Pag-setup ng Screen…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Mga Lugar…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Mga Tema…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Layout ng Entablado…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Susunod na Slide</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Nakaraang Slide</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>I-toggle ang Blangko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>I-clear ang Mabilisang Screen</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>I-clear ang Teksto</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>I-clear ang Media</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>I-clear ang Lower Third</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>I-clear Lahat</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar View</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Sundan ang Slide sa Boses</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>I-undo ang Insert ng Tanungin ang QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>I-undo ang Eksena</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Stream…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Kasangkapan</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Magmungkahi ng Setlist…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Preaching Manager…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Mga Plano sa Pagbasa…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Reference Scanner…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Translation Overlay…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Stock Media…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Workspace</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Entablado</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Mga hitsura</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>I-toggle ang Media Tray</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>I-toggle ang Kanang Panel</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>I-toggle ang Hanay ng Eksena</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>I-toggle ang Audience Screen</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>I-toggle ang Screen sa Entablado</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Simulan / Itigil ang Remote Server</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / Watermark…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Pagtukoy</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>I-toggle ang Pakikinig</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>I-hold ang Pagtukoy</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Sumusunod sa Live ang Pagtukoy</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Nagmumungkahi Lang ang Pagtukoy</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>I-undo ang Awtomatikong Paglipat</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Ipakita nang Live ang Mungkahi ng Pagtukoy</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Mga Setting ng Pagtukoy…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Auto (kanta + Kasulatan)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Kanta Lang</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Bibliya Lang</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Ibahagi ang usage data</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…kasama ang mga pamagat ng kanta</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Mga Natutunang Transcription…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Mga E&amp;ditor</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor ng Hitsura</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>I-reflow</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Mga arrangement</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector ng Background</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor ng Entablado</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Pag-aaral ng Kasulatan</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Mga Nakaraang Recording…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Tu&amp;long</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Tulong sa QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Mga Keyboard Shortcut</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Ipakita ang Folder ng Whisper Model</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Tingnan ang Mga Update…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ano ang Bago</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Welcome Tour</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Mga Experimental na Feature…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Magdagdag muna ng item ng kanta para makabuo ng arrangement.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Mag-On Air</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>Hindi available ang %1 sa build na ito.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Sarado ang output</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Output (naka-mirror — 1 screen)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Output sa external na display</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Sarado ang display sa entablado</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Ipinapakita ang display sa entablado</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Nagsimula ang NDI broadcast</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Remote: %1  ·  %n device</numerusform>
            <numerusform>Remote: %1  ·  %n device</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 naghihintay ng pag-apruba</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Huminto ang remote</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Remote: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Remote: hindi ma-bind ang :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>EKSENA</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>I-UNDO</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>I-undo ang huling eksena (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>IDAGDAG</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Kunin ang kasalukuyang estado ng output (item, hitsura, blangko, lane) bilang eksena.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Nagsimula ang bagong pagsamba.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>I-export ang Presentation</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV Presentation (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Nabigo ang pag-export: hindi maisulat ang %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Na-export ang %n item sa %1</numerusform>
            <numerusform>Na-export ang %n item sa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Walang laman ang ayos ng pagsamba — magdagdag ng kanta bago ito i-export.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>I-export ang Pagsamba</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV Playlist (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Hindi ma-export ang pagsamba: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Na-export ang pagsamba sa %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Na-back up ang aklatan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Ipakita sa File Manager</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>WALANG LUGAR</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>I-on/i-off ang pagtukoy ng kanta at Kasulatan</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>OP MIC</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Nag-i-stream nang live</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Huminto ang stream</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Kumokonekta ulit ang stream — subok %1 ng %2, susubok ulit sa %3 seg</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NABIGO</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Naputol ang isang recording noong huling nagsara ang QIV: naka-save ang %1 hanggang %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Naputol ang isang recording noong huling nagsara ang QIV at walang na-save sa %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ipakita</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>SINE-SAVE ANG RECORDING</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAM</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Hindi ma-save ang mga lugar sa %1. Mananatili ang iyong mga pagbabago hanggang magsara ang QIV; suriin ang permiso at espasyo ng folder.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>I-click para makita ito sa stream panel.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n aksyon — i-right-click para palitan ang pangalan o burahin</numerusform>
            <numerusform>%n aksyon — i-right-click para palitan ang pangalan o burahin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>I-clear ang ayos ng pagsamba at magsimula ng bagong pagsamba?

Aalisin ang %n item. Hindi maaapektuhan ang mga kanta sa iyong aklatan.</numerusform>
            <numerusform>I-clear ang ayos ng pagsamba at magsimula ng bagong pagsamba?

Aalisin ang %n item. Hindi maaapektuhan ang mga kanta sa iyong aklatan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor ng Tema</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout ng Entablado</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Watermark</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Translation Overlay</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Mga Plano sa Pagbasa</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Reference Scanner</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Stock Media</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>HUMINTO ANG REC</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 at %n pa</numerusform>
            <numerusform>%1 at %n pa</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Mga Pagbabagong Hindi Na-save</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>Hindi maisulat sa aklatan ang %n pagbabago at mawawala ito kapag umalis ka ngayon sa QIV Vavozarar: %1.</numerusform>
            <numerusform>Hindi maisulat sa aklatan ang %n pagbabago at mawawala ang mga ito kapag umalis ka ngayon sa QIV Vavozarar: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Umalis at Itapon ang mga Ito</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Huwag Umalis</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Na-import ang %n surtitle.</numerusform>
            <numerusform>Na-import ang %n surtitle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>Naidagdag ang %n public-domain na himno sa iyong Aklatan.</numerusform>
            <numerusform>Naidagdag ang %n public-domain na himno sa iyong Aklatan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>I-edit ang Slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Larawan ang slide na ito. Mananatili ang larawan nito; puwede kang magdagdag ng tala ng tagapagsalita.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Mga text slide lang ang mae-edit mula sa dialog na ito.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Label ng seksyon (opsyonal)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>hal. Saknong 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Mga linya</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>TALA NG TAGAPAGSALITA</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Ikaw lang ang nakakakita nito — sa presenter view, hindi kailanman sa audience screen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Slide Grid</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>I-click ang slide para i-live.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Mga punto</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Sipi</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Larawan sa kaliwa</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Buong larawan</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anunsyo</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liriko</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seksyon</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pahayag</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Pagbati</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Pagbibigay</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Mga bilang</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ VIDEO</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>LARAWAN</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Wala na roon ang file na iyon.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Hindi ma-decode ang file na iyon.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>Hindi matukoy ng QIV ang audio format ng file na ito.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Nasa format na hindi kaya ng build na ito ang audio ng file.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Masyadong natagalan ang pag-decode kaya itinigil.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Walang audio na mababasa ng QIV sa file na iyon.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Bahagi lang ng audio ang nabasa, na hindi sapat para sa maaasahang fingerprint.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Masyadong maikli o mahina ang recording na iyon para kunan ng fingerprint.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Puno na ang Imbakan ng Kanta: hanggang %n recording lang ang kaya nito. Mag-alis ng isa para makapagdagdag ng iba.</numerusform>
            <numerusform>Puno na ang Imbakan ng Kanta: hanggang %n recording lang ang kaya nito. Mag-alis ng isa para makapagdagdag ng iba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>walang liriko rito</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>NARINIG NA KANTA</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Hanapin sa SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Huling slide</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Una at huli</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Bawat slide</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Unang slide</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>I-live ang slide na ito (idinaragdag ang kanta sa plano)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Mga label:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Mga numero</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Mga seksyon</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Ano ang ipinapakita ng caption ng bawat slide tile</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Pangalan ng seksyon</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Numero lang</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Credit:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Aling mga slide ang nagpapakita ng CCLI credit ng kanta (pamagat, manunulat, ©, numero ng CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Idagdag sa Plano</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Pumili ng kanta mula sa Aklatan</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>I-click ang isang kanta sa kaliwang sidebar para i-preview dito ang mga slide nito, saka Idagdag sa Plano.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Magdagdag ng name banner…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Alisin ang banner dito</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Lumipat ng eksena…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Wala pang naka-save na eksena.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Mga tagubilin ang mga linyang nasa [square brackets] at hindi kailanman lumalabas sa screen.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>MGA NAKA-SAVE NA BANNER</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Wala pang naka-save na banner.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>BAGONG BANNER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Pamagat (opsyonal)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Isingit</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>nagsasalita ang silid. sumusunod ang mga slide.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Sinabi sa kanya ni Jesus, “Ako ang daan, ang katotohanan, at ang buhay. Walang makakapunta sa Ama kundi sa pamamagitan ko.”</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Juan 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Nagsisimula…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Bersyon %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor ng Entablado</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR NG ENTABLADO</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Teksto</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Live</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Hugis</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Larawan</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>I-live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>MGA LAYOUT</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Bagong layout — pumili ng preset o magsimula sa blangko</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Bago mula sa preset</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Blangkong Layout</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>I-click ang layout para i-edit. Nase-save ang mga pagbabago habang gumagawa ka; inilalagay ito ng I-live sa entablado.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTOR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Kopya ng %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Bagong Layout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doblehin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Burahin ang %1 Layout</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Ang layout na ito ang kasalukuyang gamit ng display sa entablado.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Ipadala ang layout na ito sa live na display sa entablado.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Pumili ng video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Pumili ng larawan</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Kasalukuyang Slide</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Susunod na Slide</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Orasan ng System</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Pangalan ng Presentation</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Kumpiyansa ng AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Mensahe sa Entablado</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Tala ng Operator</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Bilang ng Slide</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Posisyon sa Playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Kasulatan — Reperensya</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Kasulatan — Salin</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Kasulatan — Teksto ng Talata</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Susunod na Kasulatan — Reperensya</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Susunod na Kasulatan — Teksto ng Talata</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Pumili ng slot na ie-edit</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>LIVE NA TEKSTO</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKSTO</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJECT</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — umiikot habang nagsasalita ang tagapagsalita</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>I-mirror para sa salamin ng teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Kulay ng Fill</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>FILL</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pumili ng file…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Pumili ng %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>LAKI</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kulay ng Teksto</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KULAY</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALIGN</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Teksto pataas o pababa</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Teksto pataas</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Teksto pababa</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Pinananatili ng Teksto pababa ang mahahabang talata sa loob ng kahon sa halip na putulin.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Pag-scale</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITY</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>FRAME (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Burahin ang slot</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Display sa Entablado ng QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 ng %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Item %1 ng %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Kasalukuyang Slide</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Susunod na Item</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Pamagat ng Item</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orasan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Hugis</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor ng Entablado</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>I-undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>I-redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>I-live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>MGA LAYOUT</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>MGA OBJECT</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTOR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Live ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Pumili ng object na ie-edit, o magdagdag mula sa sidebar.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKSTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>LAKI</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KULAY</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Kulay ng Object</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISYON</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Burahin ang object</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Magandang gabi sa inyong lahat, at salamat sa pagdalo ngayong gabi.

Dalawampung taon nang pinag-aaralan ng una nating tagapagsalita ang sahig ng malalim na karagatan.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>LAYOUT NG ENTABLADO</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Simulan ang room model</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Magdagdag ng zone</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Magdagdag ng speaker</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Alisin ang zone</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Pangalan ng zone</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Antas</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Mano-mano</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Ibalik sa flat ang lahat ng tone control</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Low cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Walang room model — i-click ang Simulan para magsimula.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zone</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Posisyon ng nakikinig — i-drag para ilipat</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Speaker %1 sa %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ENTABLADO</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>LIKOD</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>SUSUNOD</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ENTABLADO</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NGAYON</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Pagsamba sa Linggo</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(tala ng operator)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Slide 1 ng 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Kanta 1 ng 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Larawan</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Walang naka-live na item</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Pumili ng item sa sidebar, o kumanta — tatalon dito ang auto-detection.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUSUNOD</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Hindi sumagot sa oras ang server.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Sumagot ang server ng HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Walang naka-configure na Pixabay API key.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Masyadong malaki ang sagot sa paghahanap.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Nagpadala ang stock media service ng sagot na hindi mabasa.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>Walang laman ang download URL.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Mga https address lang ang dina-download.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Hindi maisulat ang %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Maagang natapos ang download.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Mga background</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Papuri</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Kalikasan</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrak</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Hindi magawa ang lock file ng aklatan; hindi sine-save ang mga pagbabago.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Ginagamit ng isa pang kopya ng QIV Vavozarar ang aklatang ito; hindi sine-save ang mga pagbabago rito.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>May ibinalik na backup; hindi sine-save ang mga pagbabago hangga&apos;t hindi nire-restart ang QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Hindi bukas ang aklatan; hindi sine-save ang mga pagbabago.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Isinantabi ang aklatan; hindi sine-save ang mga pagbabago.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 at %n pa</numerusform>
            <numerusform>%1 at %n pa</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Nasira ang journal ng aklatan, kaya hindi na mabasa ang mga huling save na laman nito; may kopya nito sa %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Nasira ang journal ng aklatan, kaya hindi na mabasa ang mga huling save na laman nito (ng %1); may kopya nito sa %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Puno na ang disk na kinalalagyan ng aklatan (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Hindi maisulat ang file ng aklatan (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Hindi masulatan ang folder ng aklatan na %1, kaya hindi nase-save ang mga pagbabago.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>ang ayos ng pagsamba</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>ang mga plano</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>ang aklatan ng media</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>ang mga tema</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>ang mga hitsura</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>ang mga layout ng entablado</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>ang mga screen at output</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>ang mga lower third</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>ang mga grupo ng eksena</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>ang mga tala</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>iba pang setting</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Hindi umabot sa aklatan ang mga huling save bago tumigil ang QIV Vavozarar: wala roon ang %1 ayon sa huling pagka-save ng mga ito. May kopya ng journal na naglalaman ng mga ito sa %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Hindi na masulatan ang index ng journal ng aklatan na %1, kaya naghihintay pang ma-save ang huling pagbabago; tuloy ang aklatan nang wala ang file na iyon.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Hindi maisulat sa aklatan ang mga pagbabago (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Audio ng stream</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC bitrate</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>Bagay ang 128 kb/s sa 48 kHz para sa YouTube at Facebook; 160–320 kb/s para sa pagsambang maraming musika. Magkakabisa mula sa susunod na Go Live.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, parehong panig)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Ang lumalabas</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Tunog ng QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Antas ng tunog ng QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Mga video, countdown at audio item — ang pinapatugtog ng QIV sa silid.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Antas ng input</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Mga channel</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Mic, audio interface, mixer, o loopback (monitor ng isang output) na hinahalo sa stream. Default ang input ng system.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Sync offset</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Sync offset sa milliseconds</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Itinatapat ang tunog sa larawan. Inaantala ng lampas sa zero ang tunog (camera na nahuhuli); pinapaaga ito ng mas mababa sa zero.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Walang input — tunog lang ng QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Default na input ng system</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Naka-mute — i-click para i-unmute</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>I-unmute ang tunog ng stream</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>I-mute ang tunog ng stream</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Loopback ang input na ito ng device na pinagpapatugtugan ng QIV, kaya dala na nito ang tunog ng QIV. Hindi isinama sa mix ang tunog ng QIV para maiwasan ang echo.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Kadalasang dala na ng loopback input ang tunog ng QIV. Kung dalawang beses itong naririnig ng stream, i-off ang tunog ng QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Nasa parehong device na pinagpapatugtugan ng QIV ang input na ito. Kung nasasagap nito ang output ng QIV, i-off ang tunog ng QIV para maiwasan ang echo.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Itinapon ang %1 seg ng tunog ng input: dumarating ito nang mas malaking bloke kaysa kayang hawakan ng QIV.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>Hindi nakakonekta ang “%1”. Walang input ang tunog ng program hangga’t hindi ito bumabalik.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>Hindi nakakonekta ang “%1”. Ang default na input ng system, “%2”, ang gagamitin hangga’t hindi ito bumabalik.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Mga caption</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Sa stream</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Caption sa stream</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Naka-burn in</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Closed caption</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Hindi nakatakdang umabot sa stream ang live na caption. I-on ito sa Mga Setting › Live na caption (“Stream at recording lang” o “Mga screen at stream”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Ipinapadala bilang CEA-608 closed caption sa loob ng video: ino-on ito ng mga manonood gamit ang CC button. Sa YouTube, itakda ang Closed captions sa “Embedded 608/708” sa Live Control Room. Mga wikang gumagamit ng Latin na titik lang.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Walang caption ang stream; ipinapakita pa rin ito ng mga screen kung sinasabi ng Mga Setting.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Iginuguhit sa larawan: nakikita ito ng bawat manonood, pati ng recording at mga video feed.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Mga kabanata</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Bawat item na nag-live habang nag-i-stream ay nagiging kabanata. Pagkatapos ng stream, kopyahin ang mga ito sa description ng YouTube video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 sa %2 seg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ngayon</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>Gusto ng %1 na: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Walang mangyayari hangga&apos;t hindi ka pumipili.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Hindi ngayon</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>tinatapos pa ang huling stream.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Walang nakatakdang destinasyon ng stream.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Walang streaming encoder ang build na ito (naka-off ang QIV_WITH_FFMPEG).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Hindi nakasabay ang PC na ito sa software AV1 (SVT-AV1) sa %1p at %2 fps. Piliin ulit ang resolution sa Stream panel para masuri ito, mag-stream sa %3p, o pumili ng encoder ng graphics card.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Hindi nakasabay ang PC na ito sa %1p sa %2 fps. Piliin ulit ang resolution sa Stream panel para masuri ito, o mag-stream sa 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Hindi mabuksan ang destinasyon ng stream.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Hindi masimulan ang stream. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Hindi maayos na huminto ang stream pump; iniwang tumatakbo para maiwasan ang crash.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Nawala ang koneksyon ng stream — kumokonekta ulit…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sumuko na ang muling pagkonekta</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Hindi mabuksan ang capture device: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Itinigil ang muling pagkonekta ng stream pagkatapos ng %n pagsubok.</numerusform>
            <numerusform>Itinigil ang muling pagkonekta ng stream pagkatapos ng %n pagsubok.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Hindi nakakonekta ang sound input na “%1” — walang input ang tunog ng program hangga’t hindi ito bumabalik.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Hindi nakakonekta ang sound input na “%1” — ang default na input ng system, “%2”, ang gamit ng tunog ng program hangga’t hindi ito bumabalik.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Nakabalik na sa tunog ng program ang sound input na “%1”.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Kailangan ng SRT address ng host at port, halimbawa srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>10 hanggang 79 na character ang SRT passphrase.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>Backup URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gamitin</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Ilagay ang backup server ng platform na ito. Parehong stream key ang gamit nito.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Inalis ang stream key sa address: ang QIV mismo ang magdaragdag ng key sa backup server.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Lumipat dito kapag nabigo ang pangunahing server</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Ipadala sa dalawa nang sabay</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Test na destinasyon (unlisted o pribadong key)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Sa mga test na destinasyon lang nag-i-stream ang test mode; hindi kailanman ang Go Live.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL ng backup server</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Ang redundant mode ng platform: dalawang koneksyon, dobleng upload. Pinapatugtog nito ang pangunahin at kusang lumilipat.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Parehong stream key. Lilipat ang QIV sa backup kapag hindi maabot ang pangunahing server, at mananatili roon habang gumagana.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Hindi iyan address ng server, kaya hindi ito itinago: ang backup server ay nagsisimula sa rtmp:// o rtmps:// at sa pangalan nito. Sa field ng key ilalagay ang stream key.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Output para sa destinasyong ito</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Bigyan ang destinasyong ito ng sariling laki, bitrate o codec — Facebook sa 1080p katabi ng YouTube sa 4K. Pangalawang encode ang ibang output.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Kapareho ng stream</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Laki</translation>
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
        <translation>Gamitin ang setting ng stream</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Patayo</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>MGA HOLDING SCREEN</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Walang countdown</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Pati sa silid</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Ipakita rin sa mga audience screen, hindi lang sa stream.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Sarili mong salita (opsyonal)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Salita ng holding screen</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Alisin</translation>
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
        <translation>−16 (podcast, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Short-term</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integrated</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Target na loudness</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · podcast, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · broadcast (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>I-reset ang loudness reading</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Awtomatikong i-level sa target</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Dahan-dahang inilalapit sa target ang kabuuang antas ng stream — hindi kailanman sa gitna ng pangungusap o kanta — may limiter na pinananatili ang mga peak sa ilalim ng −1 dBTP. Binibilang ang integrated loudness mula sa Go Live.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · target %1</translation>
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
        <translation>Test mode: ensayo. Mga test na destinasyon lang (o wala) ang tatanggap ng stream na ito.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Makikita ng mga manonood ang lahat ilang segundong ito pagkatapos mangyari.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAM</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Makikita ng mga manonood ang lahat ilang segundong ito pagkatapos mangyari.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Test mode: ensayo. Mga test na destinasyon lang (o wala) ang tatanggap ng stream na ito.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Go live</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Isara (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>I-clear ang mensaheng ito dito at sa pangunahing window.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Mga seksyon ng stream</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>MGA HOLDING SCREEN</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Mababang latency (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Para sa mga platform na wala pang isang segundo: magdagdag ng destinasyong may https:// na address sa pahina ng Mga destinasyon. Ang key nito ang bearer token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Magdagdag ng destinasyon</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Mag-stream sa ilang lugar nang sabay. Minsan lang ine-encode ng QIV ang larawan; kailangan ng bawat destinasyon ang sariling bahagi ng iyong upload.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Mag-stream sa %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — sa Test mode lang ginagamit</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>NASA BACKUP</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>HANDA ANG BACKUP</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>I-edit ang %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Itigil ang stream para baguhin ang destinasyon.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Baguhin ang server, key, backup at output ng destinasyong ito.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Backup server: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Alisin ang destinasyong ito</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (opsyonal)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer token (opsyonal)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>stream key</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Stream Key</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Passphrase (opsyonal)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT latency sa milliseconds</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>I-cut ngayon (%1 seg)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Itigil ang bawat destinasyon, kasama ang patayong stream.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Itigil ang stream</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Go live (test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Magsimulang mag-stream sa bawat naka-on na destinasyon.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Matatapos sa %1 seg: lumalabas pa ang mga naantalang larawan.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Gumagawa ang PC na ito ng mga %1 sa %2 frame bawat segundo. Maaasahan nitong kaya ang %3p sa %4 fps — lumipat?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Lumipat sa %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Tuloy ang stream sa %1 fps nang hindi napuputol. Walang magbabago maliban kung mag-click ka.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Mga naka-save na set ng destinasyon at setting, gaya ng “Sunday YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Walang preset</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>I-save bilang preset…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>I-update ang “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Palitan ang pangalan ng preset…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Burahin ang preset…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>I-save bilang preset</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Itinatabi ng preset ang mga destinasyon, resolution, frame rate, bitrate at setting ng video. Nananatiling selyado sa PC na ito ang mga stream key.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Palitan ang pangalan ng preset</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Pangalan ng preset</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Burahin ang preset na “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Mananatili ang mga destinasyon sa Stream panel.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Mas maliit na file kaysa H.264 sa parehong larawan. Baka hindi ito mabuksan ng lumang editor.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Para sa pag-edit. Malaki: hanggang mga 65 GB bawat oras sa 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Nire-record ang mga salita, lower third at logo sa transparency, walang camera, para i-key sa sarili mong footage. Malaki: hanggang mga 150 GB bawat oras sa 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Program Recording</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Itugma sa stream (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (transparent)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RESOLUTION</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>FRAME RATE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Ipakita sa File Manager</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Walang recording encoder ang build na ito, kaya hindi available ang Record Program.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Hindi available dito ang Record Program.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Itigil ang Pagre-record</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Record Program</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Tinatapos ang file…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Na-save: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Ipinapakita ng stream</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Ipakita ang camera bilang program layer</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Wala (slide lang)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Ang larawan ng stream</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Sarili…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Sariling bitrate sa kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Naka-off ang camera</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Slide lang — walang napiling camera</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Sinisimulan ang camera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Lumalabas bilang lower third ang liriko at talata.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Lumalabas nang full screen ang liriko at talata. I-on ang lower third sa isang tema at ibigay ang temang iyon sa screen na ito para i-stream ang broadcast look.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Hanggang %n lugar nang sabay</numerusform>
            <numerusform>Hanggang %n lugar nang sabay</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Subukan ulit ngayon</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Subukan ulit ang %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Kumonekta ulit sa destinasyong ito ngayon, nang hindi hinihintay ang susunod na pagsubok.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>DELAY %1 seg</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>OFF AIR</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>KUMOKONEKTA…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>LIVE · %1 NG %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 NG %2 LIVE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>KUMOKONEKTA ULIT</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>HINDI NAGPAPADALA</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 off air</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 on air</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Susunod: %1 sa %2 (%3, lingguhan)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Susunod: %1 sa %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>walang SRT ang FFmpeg ng build na ito (kailangan itong i-rebuild gamit ang libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Subukan ang koneksyon</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Maikling test sa server ng bawat destinasyon bago mag-live: sinusuri kung tinatanggap ng server ang stream key (o ang SRT passphrase) at sinusukat ang upload. Walang larawang ipinapadala.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Itigil ang test</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Sinusubukan ang %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Pagiging maaasahan</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Broadcast delay</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Tapusin agad</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Kapag itinigil mo</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>I-cut ngayon</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Tapusin na ngayon ang stream. Hindi na mapapalabas ang huling segundo sa delay.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Test mode (ensayo)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Lokal lang</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Walang lalabas sa PC na ito: ginagawa, inaantala at sinusukat ang stream, at hindi ipinapadala kahit saan.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Magkakabisa ang bagong delay mula sa susunod na Go Live: ang pagbago nito habang on air ay lalaktaw o uulit ng segundo para sa bawat manonood.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Nakikita ng mga manonood ang lahat nang ganito karaming segundong huli, para mahuli ang pagkakamali bago ito mapalabas. Nagdaragdag pa ang mga platform ng sarili nilang delay.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>On air na may %1 seg na delay.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Matatapos sa %1 seg: lumalabas pa ang mga naantalang larawan.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Ipadala ang huling %1 seg, saka tapusin</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Hindi kailanman nag-i-stream ang Go Live sa destinasyong minarkahang test.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Dito pinapatakbo ng Go Live ang buong stream (encoder, delay, kalusugan) at hindi ito ipinapadala kahit saan.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Sa mga ito lang nag-i-stream ang Go Live: %1. Hindi kailanman binubuksan ang mga pampublikong destinasyon.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>ISKEDYUL</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Pagsapit ng oras, magbibilang ang banner nang 10 segundo na may Kanselahin. Ginagamit ng Go Live ang mga destinasyon at setting sa itaas. Dapat nakabukas ang QIV.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kailan</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ano ang mangyayari</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Bawat linggo</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Idagdag sa iskedyul</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Walang nakaiskedyul.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>bawat linggo</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Alisin sa iskedyul</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>Hanggang %2 lang ang tinatanggap ng %1. Ibaba ang bitrate, o baka tanggihan ang stream.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>Mga %2 ang mungkahi ng %1 para sa %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Kumokonekta…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 ng %2 live</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Kumokonekta ulit</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Hindi nagpapadala</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAM AT RECORDING</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Simulan o itigil ang stream o recording kapag nag-live ang item na ito.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Go live (magtatanong muna)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Tanungin muna ako</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Tumatakbo kapag na-trigger ang macro na ito, gamit ang naka-save na setting ng stream.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Kapag nag-live ang item na ito, magtatanong ang isang banner bago may mangyari.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Nangyayari sa sandaling mag-live ang item na ito. Ginagamit ng Go Live ang mga destinasyon at setting ng Stream panel.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Suriin ulit</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Isara muna ang ibang app, saka suriin ulit.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Advanced na setting ng video</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalidad</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Rate control</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe bawat</translation>
    </message>
    <message>
        <source> s</source>
        <translation> seg</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Keyframe interval sa segundo</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>Nagbibigay ang B-frames ng kaunti pang larawan sa bitrate at nagdaragdag ng ilang frame na delay. Wala nito ang Baseline.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Dynamic bitrate</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Kapag hindi makasabay ang network ng isang destinasyon, ibinababa ng QIV ang bitrate nito nang paunti-unti at itinataas ulit kapag kaya na — mas malabong larawan sa halip na nakatigil.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ibalik sa default</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>Parehong larawan ang bigay ng HEVC sa halos ikatlong bahaging mas mababang bitrate. Tinatanggap ito ng YouTube (Enhanced RTMP); hindi ng Facebook at Twitch — bigyan sila ng sariling H.264 output.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 na gawa ng processor (SVT-AV1). Tinatanggap ito ng YouTube sa Enhanced RTMP; hindi ng karamihan ng ibang platform.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>Kailangan ng AV1 ang graphics card na NVIDIA RTX 40, AMD RX 7000 o Intel Arc o mas bago — o Software (SVT-AV1) sa Advanced, sa malakas na processor. Tinatanggap ito ng YouTube sa Enhanced RTMP; hindi ng karamihan ng ibang platform.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Tinatanggap ng bawat platform ang H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>Gumagawa ang SVT-AV1 ng AV1 sa processor, sa real-time mode nito. Kailangan ng malakas na processor ang 1080p sa 60 fps at 1440p: sinusuri ng QIV kung kaya ito ng PC na ito bago i-stream. Ang Bilis ang nag-iiwan ng pinakamaraming puwang para sa ibang bahagi ng QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Processor ang gamit ng software encoder sa halip na graphics card — mas mabagal, at baka hindi makasabay ang 4K.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Sinusubukan muna ng Awtomatiko ang encoder ng processor, saka ang sa graphics card. Mas maraming puwang ang iniiwan ng Bilis para sa ibang bahagi ng QIV; mas marami ang ginugugol ng Kalidad sa bawat frame.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Ang encoder na ito lang ang susubukan. Kung wala nito ang PC na ito, hindi magsisimula ang stream.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>Main profile ang ini-stream ng %1.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>Constant bitrate ang live stream ng SVT-AV1: walang variable bitrate ang low-delay mode nito.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Constant bitrate ang hinihingi ng mga platform. Nakakatipid ng upload ang variable bitrate sa mga hindi gumagalaw na larawan pero baka mag-buffer sa mga manonood.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Keyframe bawat 2 segundo ang hinihingi ng mga platform.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Sinusuri kung kaya ng PC na ito ang %1 sa %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Hindi masimulan ng PC na ito ang %1 encode, kaya mananatili ang stream sa %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>%1 lang sa %2 frame bawat segundo ang nagawa ng PC na ito sa %3, kaya mananatili ang stream sa %4. Subukan ang 30 fps, o isara ang ibang app at suriin ulit.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Nakakasabay ang PC na ito sa %1 sa %2 fps (nakagawa ito ng %3 frame bawat segundo).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Walang nabuksang %1 encoder sa PC na ito sa piniling ito — pumili ng ibang encoder o codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Gagamitin ng PC na ito ang %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>H.264 ang dala ng WebRTC (WHIP), kaya may sariling H.264 encode ang destinasyong ito.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>Tinatanggap ng YouTube ang %1 sa Enhanced RTMP; parehong larawan ang bigay ng halos ikatlong bahaging mas mababang bitrate.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>Hanggang 1080p lang ang tinatanggap ng %1. Bigyan ang destinasyong ito ng sariling 1080p output, o baka tanggihan ang stream.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>H.264 lang ang tinatanggap ng %1. Bigyan ang destinasyong ito ng sariling H.264 output.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>Kailangan ng %1 sa RTMP ang server na tumatanggap ng Enhanced RTMP. Subukan ito bago ang pagsamba.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Kaunti lang ang SRT receiver na tumatanggap ng AV1. Bigyan ang destinasyong ito ng sariling H.264 o HEVC output, maliban kung tinatanggap ito ng sa iyo.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (processor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Awtomatiko</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Software (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Bilis</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalidad</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanse</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variable (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Constant (CBR)</translation>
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
        <translation>Tumulong na pagandahin ang pagtukoy</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>Kayang magpadala ng QIV ng usage data para makita namin kung gaano talaga kahusay ang auto-follow — kung tumatama ito sa tamang slide, gaano kabilis tumugon, at paano ito sa hardware na tulad ng sa iyo. Ito lang ang paraan para mapaghiwalay namin ang Whisper sa device at ang cloud detection sa totoong pagsamba.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Hindi kailanman ipinapadala: audio, transcript, liriko, teksto ng slide, iyong mga file, o anumang tungkol sa iyong simbahan o mga miyembro.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Ipinapadala: kung aling engine ang tumakbo, gaano kadalas tama ang pagtukoy, bersyon ng app at system, at mga error code.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Isama rin ang mga pamagat ng kanta</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Opsyonal. Nakakatulong para malaman kung aling kanta ang nahihirapan ang pagtukoy.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Puwede mo itong baguhin kahit kailan sa menu na Pagtukoy.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Huwag na lang</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Ibahagi ang usage data</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Hiwalay dito, tinatanong ng QIV sa update server kung may mas bagong bersyon 8 segundo pagkatapos ng bawat pagsisimula; i-off iyon sa Mga Kagustuhan › Mga update.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editor ng Tema</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>I-toggle ang ruler</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>I-toggle ang gabay sa gitna + thirds</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>I-play nang paulit-ulit ang animation ng pasok, hold at labas</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>I-undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>I-redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>I-save ang mga pagbabagong ito nang hindi binabago kung aling tema ang naka-live.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Bagong tema</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>MGA TEMA</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Bagong tema ng lower third</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>MGA TEMA NG LOWER THIRD</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Magdagdag ng slide template</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>MGA SLIDE</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>MGA OBJECT</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Ibalik ang layout ng temang ito sa built-in na default</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>Z-ORDER</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>MAGDAGDAG NG OBJECT</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Teksto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Hugis</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktibo</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Ang temang ito na ang gamit ng output ng audience.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Gawing Aktibo</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Ipadala ang temang ito sa live na output ng audience.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Bagong Tema %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Bagong Tema ng Lower Third</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Burahin ang “%1”? Hindi na ito maa-undo.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Burahin ang mga tema</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Inalis ang tema</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Binura mula sa pangunahing window ang temang ine-edit mo. Ang aktibong tema ang ipinapakita sa halip — hindi na-save ang mga hindi naka-save na pagbabago sa binurang tema.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksto</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Palitan ang pangalan ng object</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Lower third — default ng temang ito</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liriko</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibliya</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animated</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Ikumpara ang %1 Salin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blangko</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Ikumpara ang 2 Salin</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Ikumpara ang 3 Salin</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Ikumpara ang 4 na Salin</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doblehin</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Gamitin para sa %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>I-reset ang layout</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Palitan ng built-in na layout ang mga object sa template na “%1”?

Hindi ito maa-undo ng Isara — gamitin ang I-undo kung magbago ang isip mo.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Itinabi: %1. Pinananatili ng tema ang hindi bababa sa isang disenyo.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Itinabi: %1. Pinananatili ng bawat tema ang mga disenyo nitong Liriko, Bibliya at Ikumpara.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Mananatili ang mga disenyong ito ng slide</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Burahin ang “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Burahin ang %1 disenyo ng slide?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Burahin ang mga disenyo ng slide</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Ikumpara ang %1 — talata</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Ikumpara ang %1 — salin</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Mag-import ng Font</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Mga font (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>BACKGROUND</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Grad.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Walang ipinipinta sa likod ng mga object — para sa lower third at key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>MULA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KULAY</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kulay ng Background</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>HANGGANG</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Dulo ng Gradient</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGGULO</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>BACKGROUND MEDIA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pumili…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Pumili ng larawan para sa background</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Punuin</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ikasya</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Banatin</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Pumili ng object para i-edit, o magdagdag sa ibaba.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LIRIKO &amp; KASULATAN</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALIGN</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kaliwa</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Gitna</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGIN</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Kulay ng accent</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKSTO</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kulay ng teksto</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Pinagsasaluhan ng bawat disenyo ng liriko, Bibliya at Ikumpara sa temang ito.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>LOWER THIRD</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Ilagay ayon sa alignment at margin ng temang ito</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Ilagay ayon sa alignment at margin ng bawat lower third</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>On: lumilipat ang disenyo sa kaliwa, gitna o kanan at pumupuwesto sa margin na hinihingi ng bawat lower third. Off: nananatili ito kung saan mismo ito iginuhit dito.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Burahin ang object</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>NAKIKITA</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>I-LOCK</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>NILALAMAN</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Nakapirming teksto</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Mag-import ng font file (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Panimulang laki — inaayos ito ng Pag-scale sa kahon</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Laki ng font</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>All Caps</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Capitalization</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kulay ng Teksto</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Laging ang laki ng font sa itaas. Lumalampas sa kahon ang mahabang teksto.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Pinupuno ang kahon: kasinlaki ng kakasya, mas malaki o mas maliit sa laki ng font.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Hindi kailanman mas maliit sa laki ng font; lumalaki sa bakanteng espasyo.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Hindi kailanman mas malaki sa laki ng font; lumiliit lang kapag aapaw ang teksto.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Teksto pataas o pababa</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Teksto pataas</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Teksto pababa</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Pag-scale</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Limitasyon ng laki</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Isang salita bawat linya</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Isang character bawat linya</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Alisin ang line return</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Palitan ang line return</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Line Transform</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Palitan ng</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Pahalang na alignment</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Patayong alignment</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINYA</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>TITIK</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Anino</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Anggulo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>LARAWAN</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Isang napiling file</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Ang larawan ng slide</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Ipinapakita rito ng bawat slide ang sarili nitong larawan.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Walang napiling larawan</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Pumili ng larawan…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Pumili ng larawan</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Harap</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISYON</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>I-align sa kaliwa</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Igitna nang pahalang</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>I-align sa kanan</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>I-align sa itaas</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Igitna nang patayo</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>I-align sa ibaba</translation>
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
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>IKOT</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>BUILD (PASOK)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Slide pataas</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Slide pababa</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Slide pakaliwa</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Slide pakanan</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Scale in</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TAGAL</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>DELAY</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SUNDAN</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Sundan ang sariling kulay ng bawat lower third, o itakda ang isa rito</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Teksto (malamlam)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Nakapirming kulay</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>HUGIS</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>FILL</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Bilog</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pill</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Iakma sa teksto</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Lumaki at lumiit kasabay ng teksto, para hindi kailanman umapaw sa bar nito ang mahabang pangalan</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>GILID</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ITAAS/IBABA</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>STRIP</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Itaas</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ibaba</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>KAPAL</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Ayon sa disenyo (panatilihin)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Ease in</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Ease out</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Ease in at out</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Malambot na hinto</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Overshoot</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sarili</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>EASING</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>GALAW</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>PASOK</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>LABAS</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Buo</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Mga titik</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mga salita</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Angat</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Bagsak</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>STAGGER</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Ang object na ito</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Buong graphic</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>SA SUSUNOD</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Kahit ano</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Lumiliit ang mas mahahabang salita para magkasya sa ganitong bilang ng linya bago umapaw</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MAX NA LINYA</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Pindutin ang I-play para panoorin ang buong lower third.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Wala pang object</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>I-double click para palitan ang pangalan</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Iharap</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Iurong</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Itago</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ipakita</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Burahin ang %n tema? Hindi na ito maibabalik.</numerusform>
            <numerusform>Burahin ang %n tema? Hindi na ito maibabalik.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Ginagamit sa Lyrics</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Ginagamit sa Bibliya</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n object</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Default na Madilim</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Matapang na Pula</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Simpleng Puti</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>I-download</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Hindi ngayon</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Translation Overlay</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>TRANSLATION OVERLAY</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKSTO</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>WIKA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Ingles</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Pranses</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Aleman</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuges</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tsino</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISYON</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Itaas</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Gitna</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ibaba</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translucent</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Teksto lang</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PREVIEW</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ipakita</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Inirerekomenda: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Tingnan ang Mga Update</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buksan ang Download Page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Tinitingnan ang mga update…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Bersyon %1 ang nasa iyo.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>Available na ang QIV Vavozarar %1</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Bersyon %2 ang nasa iyo.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>Updated ang QIV Vavozarar</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Ang bersyon %1 ang pinakabago.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Hindi matingnan ang mga update: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>Available na ang QIV Vavozarar %1.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Mga detalye</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Noong nakaraan, mga %1 lang ang nailabas ng iyong upload; kailangan nito ng mga %2. Ibaba ang bitrate, o mag-stream sa mas kaunting lugar.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Hanggang %1 na ang kinaya ng iyong upload; kailangan nito ng mga %2. Subukan ito bago ang pagsamba.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Mga pagsamba, kanta ng papuri at pagbasa ng Bibliya. Sinusundan ng QIV ang mga kanta at ang mangangaral.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Mga kumperensya, talk at awarding. Deck ng tagapagsalita, lower third ng panauhin at live na caption.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Mga aralin at lektyur. Sinusundan ka ng iyong mga slide habang nagtuturo, may tala para sa iyo lang.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Mga dula at palabas. Surtitle at mga hudyat na sumusunod sa mga aktor.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Mga stream, podcast at live na palabas. Teleprompter ng host, caption sa stream at kalusugan ng stream.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Para saan mo gagamitin ang QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Pinapatakbo na rin ng QIV ang mga event, aralin, teatro at broadcast. Naka-set up ka para sa simbahan; walang magbabago maliban kung pumili ka ng iba.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>Itinatakda ng QIV ang mga salita nito, panimulang layout at paraan ng pakikinig ayon sa ginagawa mo. Puwede mo itong baguhin kahit kailan.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Naka-save kasama ng palabas na ito. Baguhin kahit kailan mula sa File → Gamitin ang QIV para sa.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Magpatuloy</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Hindi mabasa ang file ng mga lugar. Itinabi ito bilang %1; magsisimula ang QIV nang walang lugar.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Hindi mabasa ang file ng mga lugar na %1, at hindi rin maitabi. Hindi mase-save ang mga pagbabago sa lugar.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Awtomatikong tukuyin</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Naka-on</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Burahin ang lugar</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Burahin ang lugar na “%1”? Kasamang mabubura ang room model at mga zone nito.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Mga Lugar</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>MGA LUGAR</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Pangalan ng bagong lugar…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Gumawa ng lugar mula sa kasalukuyang config ng screen + output</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Pumili ng lugar</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>O mag-type ng pangalan sa kaliwa para kunin ang kasalukuyang config ng screen + output bilang bagong profile ng lugar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Lumipat sa lugar na ito</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>kani-kanina lang</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min ang nakalipas</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 oras ang nakalipas</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIBO</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profile</numerusform>
            <numerusform>%n profile</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Wala pang lugar.
Gamitin ang field sa itaas para kunin
ang kasalukuyang setup.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Itigil ang paggamit sa lugar na ito</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Itinatabi ang lugar pero hindi na ginagamit: hindi na ito ise-set up ng QIV pagbukas. Mananatili ang iyong mga screen; io-off ang mga zone ng lugar.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATA</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ginawa</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Huling ginamit</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>MGA OUTPUT</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>display %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Walang nakuhang pagtatalaga ng display.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Naka-disable</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Ginawa sa Mac: hindi babaguhin ang mga screen ng PC na ito kapag lumipat sa lugar na ito.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>BROADCAST</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>On — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL TOGGLES</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Sa Mac lang ginagamit; itinatabi kasama ng lugar para roon.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>PAGTUKOY</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>WIKA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Gamitin ang global na setting</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingual)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Palitan ang pangalan ng lugar</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>May lugar nang nagngangalang “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Iba ang wika ng lugar sa global</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Mas gusto ng lugar na ito ang %1. %2 ang kasalukuyang global na wika ng pagtukoy. Ilapat ang setting ng lugar?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Ilapat ang sa lugar</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Panatilihin ang global</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>I-click para i-preview · i-double click para i-live</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>I-drag para piliin kung aling bahagi ng camera ang ipinapakita ng patayong larawan.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posisyon ng patayong crop</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Naka-off ang camera</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Patayo 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels at TikTok: naka-crop nang patayo ang camera at muling inayos ang mga salita, mas malaki, malayo sa mga button ng app.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Ipadala ang patayo sa</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate ng patayo</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Sariling bitrate ng patayong stream. Bagay ang Awtomatiko sa patayong laki at frame rate.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>I-record ito gamit ang Record Program</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Itigil ang Patayo</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Magdagdag muna ng destinasyon sa ibaba.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Awtomatiko (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>Lumalabas ang %1×%2 sa %3 fps sa %4 — sarili nito, hindi ang %5 ng pangunahing stream.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Patayo: live sa %1 ng %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>Sinusundan ng QIV ang Kahit Anong Script</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Umuusad na ang mga slide, teleprompter sa entablado at surtitle ng teatro habang nagsasalita ang tagapagsalita, binabasa mula sa iyong tala ng tagapagsalita o script. I-on ito gamit ang Output › Sundan ang Slide sa Boses.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Dina-draft ng Tanungin ang QIV ang Iyong mga Slide</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Ilarawan ang mga slide na kailangan mo, o i-paste ang iyong tala o balangkas, at ida-draft ito ng Tanungin ang QIV gamit ang AI. Susuriin mo ang draft at isisingit sa iyong plano: walang nag-la-live mula sa Tanungin ang QIV, at hindi ito kailanman sumusulat ng liriko o talata ng Bibliya mula sa memorya.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Limang Paraan ng Paggamit ng QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Simbahan, Mga event, Edukasyon, Entablado o Broadcast: ginagamit ng QIV ang iyong mga salita at nagsisimula sa uri ng layout mo. Naaalala ng bawat palabas ang sarili nito. Baguhin ito kahit kailan gamit ang Gamitin ang QIV para sa, sa menu na File.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Mga Tool ng Tagapagsalita</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Mga tala sa anumang slide (kasama ng deck ang mga tala ng PowerPoint), presenter view na may ngayon, susunod at ang iyong timer, at mga clicker key na basta gumagana.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Live na Caption</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ang sinasabi ng tagapagsalita, bilang caption band: sa mga screen ng silid, sa stream at recording lang, o pareho. Walang caption ang mga kanta.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Mga Marka sa Iyong Tala at Broadcast Rundown</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Isulat ang [LT: Pangalan, Tungkulin], [SCENE: Pagbati] o [ATEM: cam 2] sa mga tala at patatakbuhin ito ng QIV pagdating doon ng tagapagsalita. Maglagay ng marker nang isang maikling parirala bago: dumarating ang cut 1–3 segundo pagkatapos ng salita. Bigyan ang bawat item ng rundown ng planong haba, at habang on air ipinapakita ng run bar ang takbo ng palabas at kung kailan ka matatapos.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Naaalala ng mga Eksena ang Entablado</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Naaalala na rin ng eksena ang layout ng entablado, at kaya nitong simulan ang stream: unang lumilipat ang mga screen, saka laging nagtatanong ang QIV ng “Mag-live na ngayon?” bago mag-live. Mag-right click sa eksena para piliin ang layout ng entablado nito at kung ano ang gagawin nito sa stream.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Mag-stream sa Ilang Lugar — at Makasabay</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Bagong Stream Panel</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Nasa pitong pahina na ang lahat sa Output › Stream…: mga destinasyon, tunog, video, recording, caption at kabanata, karagdagang output, at iskedyul. Lumalabas sa stream sa isang click ang Magsisimula na, Babalik agad at Salamat sa panonood, at kayang simulan ng item, eksena o iskedyul ang stream.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Itugma ang Kinakantang Salita sa Tunog</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>Pinakikinggan na rin ng QIV ang tunog ng liriko ng bawat kanta, hindi lang ang mga salitang naririnig nito, na nakakatulong kapag pinalalabo ng koro o malakas na banda ang mga salita. Sa Sundan ang estruktura ng kanta, sinusundan ng mga slide ang ayos ng kanta (saknong, koro, bridge), kaya ang tamang ulit ng koro ang lalabas. Parehong naka-on ang mga ito sa Mga Setting ng Pagtukoy.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>Sinasabi ng QIV ang Naririnig Nito</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Sinasabi ng pill na NAKIKINIG kung maayos ang input, halos musika, masyadong mahina, masyadong malakas o tahimik — at kung ano ang gagawin, gaya ng pagbigay sa QIV ng vocal send ng desk.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Gising Habang Nakikinig</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>Pinananatili nang gising ng QIV ang computer at mga screen nito habang nakikinig, kaya patuloy na sinusundan ang pagsamba kahit walang tao sa desk. May bagong switch sa Pangkalahatang setting na nagpapanatiling gising sa computer tuwing bukas ang QIV. Panatilihing nakasaksak ang laptop at nakabukas ang takip: pinatutulog pa rin ito ng saradong takip.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Pagre-record ng Sermon</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>Nire-record ng REC ang sermon, o ang mga salita lang nito, at sine-save ng Mga Nakaraang Recording ang transcript at caption. Ginagawang tala ng sermon ng AI Notes ang isang recording.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center sa Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Kinukuha ng File › I-import › Planning Center… ang ayos ng pagsamba ng isang plano mula sa Planning Center bilang mga item, kasama ang liriko ng kanta kung mayroon ang Planning Center, gaya sa Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Mga Zone ng Silid at Lugar</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Patugtugin ang pagsamba sa mga speaker sa ibang bahagi ng gusali, gaya ng overflow room o foyer. May sariling antas, sariling tono (bass, middle, treble at low cut) ang bawat zone, at nakatapat ito sa oras ng pangunahing speaker. Itinatabi ng lugar kung aling display, speaker at zone ang gamit ng isang silid, kaya lumilipat ka ng silid sa isang click, at nakokopya ang mga lugar sa pagitan ng Mac at PC. Buksan ang Output › Mga Lugar…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Spatial Audio sa Headphones</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Hiwalay na mix para sa headphones: parang galing sa dalawang speaker sa harap mo ang tunog ng pagsamba, at may sariling puwesto ang bawat wika ng salin, kaliwa o kanan, kaya madaling sundan ang dalawang wika nang sabay. Hindi apektado ang mga speaker, monitor sa entablado at transmitter. I-on ito sa Output › Pag-setup ng Screen… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Tingnan ang Bawat Screen Nang Sabay</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Ipinapakita ng Output › Lahat ng Screen ang ipinapadala ng bawat screen, magkakatabi, at hinahayaan ka ng menu na PROGRAM na panoorin ang alinman sa kanila. “hindi nakakonekta” ang nakasulat sa screen na nakatakda sa Hindi ginagamit, kaya maise-set up mo ang mga screen bago isaksak. Hindi kailanman binabago ng panonood ang naka-live o naka-stream.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Iisang Aklatan para sa Lahat ng Iyong Computer</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Pareho ang mga kanta, tema, naka-save na pagsamba at lugar sa bawat computer ng iyong simbahan: magdagdag ng kanta sa computer sa opisina at nasa front-of-house computer na rin ito. I-on ito sa setting ng Shared na Aklatan. Hindi pa ibinabahagi ang mga larawan at video.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Sariling Presentation, at Lahat ng Deck sa Isang Lugar</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Gumawa ng presentation na may tala ng tagapagsalita gamit ang File › Bagong Presentation…, at itabi ito sa Aklatan. Pumapasok na lagi sa Aklatan ang PowerPoint, Keynote o PDF deck bilang iisang presentation na kamukha ng orihinal, kasama ang mga tala nito mula sa PowerPoint. Sa Windows, PowerPoint ang gumuguhit ng mga slide kapag naka-install ito.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Menu ng Kasangkapan at mga Clear Key</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Magkakasama na sa bagong menu na Kasangkapan ang Magmungkahi ng Setlist, Preaching Manager, Mga Plano sa Pagbasa, Reference Scanner, Translation Overlay at Stock Media. Kini-clear ng F2 ang teksto, ng F3 ang media, ng F4 ang lower third at ng F5 ang lahat; sa Mac laptop, pindutin nang matagal ang fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Ipakita ang Talata sa Isang Click</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>May iisang Ipakita button na ang talatang narinig o iminungkahi ng QIV na naglalagay nito sa mga screen, walang hiwalay na hakbang sa preview.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Mag-stream na Parang Broadcaster</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Nagdaragdag ang Stream panel ng patayong 9:16 stream at clean feed, ISO at split recording, broadcast delay at test mode, loudness at paglilinis ng mic, caption sa stream at YouTube chapters. Kaya na ring tumakbo ng stream sa 60 frame bawat segundo.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Mga Layout ng Slide sa Tanungin ang QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Puwedeng may sariling layout ang bawat slide: pamagat, mga punto, sipi, larawan sa tabi ng mga salita, o buong larawan.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Mas Matalinong Pakikinig sa Bibliya</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>Nakikilala ng QIV ang talatang binabasa nang malakas kahit hindi sabihin ng mangangaral kung saan ito. Kapag naka-on ang Hayaang ang mangangaral ang mag-usad ng pagbasa, inuusad ng “susunod na talata” at “balik isang talata” ang pagbasa. Kapag may Bibliyang may lisensya sa screen, nakikinig ang QIV gamit ang built-in na Bibliya sa parehong wika at ipinapakita ang talata sa iyong salin na may lisensya.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Mga Setting ng Pagtukoy na Hindi Masisira ng Boluntaryo</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Mga preset na may markang Inirerekomenda, tala sa ligtas na saklaw ng bawat setting, at Ibalik ang mga inirerekomendang setting para maibalik lahat.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SUNDAN, MUNGKAHI at HOLD, Madaling Basahin</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Mas malaki at mas madaling basahin ang kontrol sa madilim na silid, may icon sa bawat mode, solid na kulay sa naka-on, at keyboard shortcut para sa bawat isa.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Sinasabi ng Hitsura Kapag May Itinatago Ito</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Kung maglalagay ka ng lower third, mensahe o media na itinatago ng Hitsura sa bawat audience screen, sasabihin ito ng QIV. Ibinabalik ito ng Ipakita pa rin.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Kasama na ang Tulong</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Ipinaliliwanag ng Tulong sa QIV Vavozarar, sa menu na Tulong, ang pagpapatakbo ng pagsamba, pagtukoy, streaming at iba pa, sa lahat ng 21 wika. Buksan ito gamit ang ⌘? sa Mac o F1 sa Windows, o gamit ang mga button na “?” sa QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 Wika</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>21 wika na ang sinasalita ng QIV: bago sa 3.0 ang Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch at Japanese, may Tulong sa bawat isa. Pumili sa Wika sa Pangkalahatang setting; nakalista ang bawat isa sa sarili nitong pangalan.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Bago Rin</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Nasa Mga Setting ng Pagtukoy na ang Mga Natutunang Transcription. Puwede mo nang burahin ang ilang tema nang sabay, at inililista ng screen na Mga Open Source na Lisensya ang software na pinagbatayan ng QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Pagpapabuti ng performance, pag-aayos ng bug, at pagpipino para tuloy-tuloy ang takbo ng iyong pagsamba.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ano ang Bago</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ANO ANG BAGO</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Bersyon %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Sige</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Isang larawan sa YouTube, Facebook at iba pa, hanggang %n lugar nang sabay. Kapag hindi makasabay ang isang platform, nagiging pula ito at humahabol, at hindi naaapektuhan ang iba. Kahit iisa lang ang destinasyon, hindi na palayo nang palayo ang pagkahuli ng iyong stream dahil sa mabagal na upload. Makikita ito agad sa kalusugan ng stream.</numerusform>
            <numerusform>Isang larawan sa YouTube, Facebook at iba pa, hanggang %n lugar nang sabay. Kapag hindi makasabay ang isang platform, nagiging pula ito at humahabol, at hindi naaapektuhan ang iba. Kahit iisa lang ang destinasyon, hindi na palayo nang palayo ang pagkahuli ng iyong stream dahil sa mabagal na upload. Makikita ito agad sa kalusugan ng stream.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: nagbabago pa rin pagkalipas ng isang minuto — nilaktawan</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Wala akong isinulat na liriko. I-paste ang mga salita, o piliin ang kanta mula sa iyong aklatan o SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Humingi ang isang slide ng layout na wala sa QIV (“%1”), kaya Mga punto ang gamit nito.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Humingi ang isang slide ng layout na wala sa QIV (“%1”), kaya Pamagat ang gamit nito.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Higit sa 4 na punto ang isang slide, kaya inilipat ang natitira sa susunod na slide.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Higit sa 3 numero ang isang slide ng Mga bilang, kaya inilipat ang natitira sa susunod na slide.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Mahirap makita ang accent na kulay sa background, kaya pinalitan ito ng QIV mula %1 sa %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Mahirap basahin ang kulay ng teksto sa background, kaya pinalitan ito ng QIV mula %1 sa %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Wala sa PC na ito ang font na “%1”, kaya %2 ang ginamit ng QIV.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>Hindi mabasa ng QIV ang kulay na “%1”, kaya sarili nitong kulay ang ginamit.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>Hindi mahanap ng QIV ang %1 sa iyong Bibliya. Reperensya lang ang ipinapakita ng slide.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Bible slide na ang sipi mula sa %1, gamit ang mga salita mula sa iyong Bibliya.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>Mahaba ang %1, kaya ang unang 8 talata nito ang ipinapakita ng slide.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Offline ka. Kailangan ng internet ang Tanungin ang QIV.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Masyadong natagalan sumagot ang Tanungin ang QIV. Suriin ang iyong koneksyon at subukan ulit.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Mag-sign in sa QIV para gamitin ang Tanungin ang QIV, o idagdag ang sarili mong Anthropic key sa Mga Setting.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Nagamit mo na ang lahat ng iyong Tanungin ang QIV na request sa ngayon. Subukan ulit mamaya.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Tinanggihan ng serbisyo ng QIV ang request na ito. Subukan ulit mamaya.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Code %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Pinahinto ng safety check ng QIV ang request na ito. Iba ang pagkakasabi, o alisin ang na-paste na tekstong nagbibigay ng utos.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Kailangang i-update ang bersyong ito ng QIV para sa Tanungin ang QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Hindi available ngayon ang Tanungin ang QIV.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Hindi makakatulong ang Tanungin ang QIV sa request na ito. Subukang iba ang pagkakasabi.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>May ibinalik ang Tanungin ang QIV na hindi nito magamit, kahit sa pangalawang subok. Subukan ulit, o iba ang pagkakasabi ng iyong request.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Hindi isinama ang mga slide ng liriko: %n. Wala ang mga salita nila sa liriko na in-paste mo.</numerusform>
            <numerusform>Hindi isinama ang mga slide ng liriko: %n. Wala ang mga salita nila sa liriko na in-paste mo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Hindi isinama ang mga slide: %n. Ang pamagat nito at ang liriko na in-paste mo lang ang laman ng draft ng kanta.</numerusform>
            <numerusform>Hindi isinama ang mga slide: %n. Ang pamagat nito at ang liriko na in-paste mo lang ang laman ng draft ng kanta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Pinaikli ang teksto para magkasya sa screen: %n.</numerusform>
            <numerusform>Pinaikli ang teksto para magkasya sa screen: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Hindi isinama ang mga slide na walang laman: %n.</numerusform>
            <numerusform>Hindi isinama ang mga slide na walang laman: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Biglang palit</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Slide Pataas</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Slide Pababa</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>LAHAT</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>STG</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>AUD</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Angat</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dausdos</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Mula malabo hanggang malinaw</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Bawat salita</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Makinilya</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Hindi mabasa bilang ChordPro / teksto</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>Na-import ang %1 mula sa SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Walang liriko rito</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Na-import bilang kanta</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Na-import ang %n slide bilang teksto</numerusform>
            <numerusform>Na-import ang %n slide bilang teksto</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Hindi ma-render ang %1. Maaaring sira o may password ang file.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Nabigo ang conversion ng LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>Hindi naka-install ang LibreOffice (i-download mula sa https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Na-import bilang item ng ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Walang teksto ng liriko sa presentation na ito</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>Na-import ang “%1”</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Na-import bilang item ng ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linya ng chord at tablature ang hindi isinama)</numerusform>
            <numerusform>%1 (%n linya ng chord at tablature ang hindi isinama)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linya ng chord ang hindi isinama)</numerusform>
            <numerusform>%1 (%n linya ng chord ang hindi isinama)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linya ng tablature ang hindi isinama)</numerusform>
            <numerusform>%1 (%n linya ng tablature ang hindi isinama)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>Hindi karaniwang file ang %1 (pipe, device o socket), kaya hindi ito binasa.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kinansela</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Tinanggihan: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>Na-import ang %n pahina bilang “%1”</numerusform>
            <numerusform>Na-import ang %n pahina bilang “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>Hindi text file ang %1 (may binary data ito), kaya hindi ito na-import.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>Hindi na-import ang %1: may linya itong may %L2 character, at walang kantang may linyang lampas sa %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>Hindi na-import ang %1: magiging iisang kanta ang “%2” na may higit sa %L3 bahagi o %L4 linya, at walang kantang ganoon kahaba. Kung maraming kanta ang file, simulan ang bawat isa sa {title:} o {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Na-import ang %1 sa %n kanta, saka kinansela</numerusform>
            <numerusform>Na-import ang %1 sa %n kanta, saka kinansela</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>Na-import sa aklatan ang %n kanta</numerusform>
            <numerusform>Na-import sa aklatan ang %n kanta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Hindi nagsimula sa kopyang ito ng QIV ang pag-sign in na ito, kaya hindi ito pinansin. I-click ulit ang Ikonekta ang Planning Center.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Hindi nagpadala ng sign-in ang Planning Center. Subukan ulit.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Hindi maitabi sa computer na ito ang sign-in, kaya hindi ito na-save. Tiyaking kayang isulat ng QIV ang mga setting nito, saka subukan ulit.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Nakakonekta sa Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Hindi mabasa ang sagot ng Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Ikonekta ang Planning Center, o maglagay ng App ID at Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Hindi tinanggap ng Planning Center ang sign-in. Kumonekta ulit.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Nabigo ang request sa Planning Center (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Hindi maabot ang Planning Center. Suriin ang koneksyon sa internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Mahigit %n item para sa isang plano ang nasa sagot ng Planning Center; hindi ito na-import.</numerusform>
            <numerusform>Mahigit %n item para sa isang plano ang nasa sagot ng Planning Center; hindi ito na-import.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Hindi ito dokumento ng ProRevozoruv 7 na mababasa ng QIV.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Walang nakitang teksto ng liriko — walang laman ang bawat slide sa dokumentong ito (presentation na media lang o blangkong template).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Na-import na Kanta ng ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Hindi mabasa ang %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Pambungad</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Gitna ng set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Malapit sa puso</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Tugon</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>tugma sa %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>bagay sa %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>tugma ang wika</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>tinanggihan</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>nagsara ang koneksyon</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>hindi ma-resolve ang address</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>walang sagot</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>hindi valid ang server URL</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>masyadong kaunti ang nakalusot para masukat</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, nakapagpanatili ng %2 Mb/s (kailangan ng stream ang %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s ang available (kailangan ng stream ang %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: sakto lang, %2 Mb/s ang available at kailangan ng stream ang %3. Ibaba ang bitrate para may palugit.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: kulang, %2 Mb/s ang available at kailangan ng stream ang %3. Ibaba ang bitrate o mag-stream sa mas kaunting lugar.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: naaabot ang server (%2 ms); hindi nasukat ang upload</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: naaabot ang server; hindi nasukat ang upload</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: hindi maabot ang server (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>huminto ang test stream</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>walang nasukat</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>may haba na lumalampas sa dulo ng mensahe nito</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>masyadong malalim ang pagkakapatong-patong ng mga value nito</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>may value ito na hindi kilala ang uri, 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>mahigit 1 MB ang dumating bago ito</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>itinatakda nito ang chunk size sa %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>hindi mabasa ang sagot sa %1: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>walang magagamit na stream id ang sagot sa createStream</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: naaabot ang server (%2 ms), pero tinanggihan ang sagot nito: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>hindi RTMP ang ipinadala ng server</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>nagsara ang koneksyon</translation>
    </message>
</context>
</TS>
