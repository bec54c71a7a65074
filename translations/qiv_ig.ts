<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig_NG">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Gosi okwuntughe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Zoo okwuntughe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Naanị slaịd %n mbụ ka edobere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Isiokwu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Isi ihe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nhota</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Foto n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Foto zuru ezu</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Okwu abụ</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Nkebi</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Nkwupụta</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Nnabata</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Onyinye</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Ọnụọgụgụ</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Kwụsịtụ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Kwụsị</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Kpọọ</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Ahọrọghị ụdị nchọpụta — họrọ otu na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Enweghị ike ibunye ụdị nchọpụta: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Na ihuenyo: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ugbu a</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>sekọnd %1 gara aga</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>nkeji %1 gara aga</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>o doro anya</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>ikekwe</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>o doghị anya</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Abụ · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Nhata: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Ụlọ akụ abụ</translation>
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
        <translation>Igbe midia: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” enweghị ndepụta midia a ga-ebubata</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>ofufe %1: ọhụrụ %2, %3 adịlarị n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>ofufe %1: ọhụrụ %2, %3 adịlarị n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 efuola</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Ọ dịghị ihe dị na “%1” a chọtara — ọ na-ezo aka na %2 mana a chọtaghị faịlụ ọ bụla n&apos;ime ha.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Achọtaghị ihe a ga-ebubata na %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>Midia %1 efuola, akara ha maka ijikọ ọzọ</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Ebubatala %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 gara n&apos;Ọbá akwụkwọ, ọ bụghị n&apos;atụmatụ nkebi</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ebubataghị ya ugbu a: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Ngosi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Abụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>Ndepụta %n banye n&apos;atụmatụ nkebi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Ụdị %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Faịlụ midia %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Ndepụta midia %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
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
        <translation>Draịvụ ndekọ ejupụtala. Ndekọ ga-akwụsị.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Ohere maka ihe dị ka nkeji %1 nke ndekọ na draịvụ a.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Ohere maka ihe dị ka awa %1 nke ndekọ na draịvụ a.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Ohere maka ihe na-erughị nkeji 1 nke ndekọ na draịvụ a.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Draịvụ ndekọ ejupụtala. Mee ka ohere dị ma ọ bụ họrọ folda ọzọ tupu ndekọ.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Ejikọrọla ọzọ %1 n&apos;ime faịlụ %2 furu efu.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Ọ dịghị midia furu efu a ga-ejikọ ọzọ.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mmegharị</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ụda</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slaịd</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Na ngwaọrụ (ụdị Bekee dị n&apos;ime)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Ụdị dị n&apos;ime na-anụ naanị Bekee: nchọpụta na ngwaọrụ n&apos;asụsụ a chọrọ ụdị Whisper. Budata ya n&apos;okpuru, ma ọ bụ tinye &quot;%1&quot; na folda &quot;models&quot; (Enyemaka › Gosi folda ụdị Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Achọtaghị nkọwa ndepụta — a tụrụ anya faịlụ `data` n&apos;ime .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Enweghị ike imepe ebe nchekwa .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Enweghị ike imepe ebe nchekwa .proPlaylist: ọ bụghị faịlụ zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Enweghị ike imepe ebe nchekwa .proPlaylist: ọ dịghị ihe a ga-agụ n&apos;ime ya.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” abụghị faịlụ ndepụta ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Enweghị ike imeghe ebe nchekwa .proPlaylist: ọ bụghị faịlụ nkịtị.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Enweghị ike imeghe ebe nchekwa .proPlaylist: enweghị ike ịmepụta folda nwa oge.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>folda</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>ndepụta</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>ndepụta amamihe</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (faịlụ efuola)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 efuola, akara ha maka ijikọ ọzọ</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ebubataghị ya ugbu a: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Ndepụta midia %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>Ndepụta amamihe %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Faịlụ midia %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Ụdị a bụ naanị maka Bekee — gbanwee gaa na Base — Multilingual (ma ọ bụ budata ụdị asụsụ dị iche iche buru ibu) maka asụsụ ị họrọ.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>A na-eji Large v3 Turbo maka asụsụ a, kọmputa ọ bụla: Base enweghị ike ide ya nke ọma, ederede nwayọọ ka mma karịa nke na-ezighị ezi.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Kọmputa a enweghị ike iso Large v3 Turbo n&apos;oge ofufe, ya mere QIV gbanwere ya gaa n&apos;ụdị ngwa ngwa. Ị ka nwere ike ịhọrọ Turbo n&apos;elu.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV na-eji Large v3 Turbo na kọmputa a: na ndekọ ndị ukwe ọ chọtara abụ ziri ezi karịa Base nke ukwuu, ọ bụkwa ụdị kachasị ziri ezi maka asụsụ ọ bụla. Ọ bụrụ na ọ daa n&apos;azụ n&apos;oge ofufe, QIV ga-agbanwe gaa na Base n&apos;onwe ya.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV na-eji Base na kọmputa a: Large v3 Turbo chọrọ opekata mpe GB %1 nke ebe nchekwa na eri nhazi %2 iji soro ofufe ozugbo. Ị ka nwere ike ịhọrọ Turbo n&apos;elu.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 buru oke ibu ibubata (karịrị 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>agụrụ ya dị ka Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Asụsụ a chọrọ Large v3 Turbo, nke na-adịbeghị na kọmputa a: budata ya n&apos;okpuru.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Mechie mgbasa</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Malite ndekọ</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kwụsị ndekọ</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Nkebi “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Njikwa ekwentị</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Njikwa ekwentị (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Usoro oge (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Otu ọnọdụ</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Ọ nọ na mgbasa ugbu a. Pịa ka iwepu ya.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Tinye nke a na mgbasa. Ụda ga-aga n&apos;ihu.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>NNWALE</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>NLAỊGHACHI sek. %1</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Kwụ ọtọ 9:16</translation>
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
        <translation>Ebe mgbasa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ụda</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ndekọ</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Ederede okwu &amp; isi</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Mpụta ndị ọzọ</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Usoro oge &amp; njikwa</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>sek. %1</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Mgbasa na ndekọ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Malite</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Gụgharịa aha…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Hapụ ya otu ahụ</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Mgbasa na ndekọ…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Hichapụ ọnọdụ</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Ọnọdụ ọhụrụ</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Na-ejide ọnọdụ mpụta ugbu a (nkebi, ọdịdị, ọchịchịrị, ụzọ) dị ka ọnọdụ ị nwere ike ịmalite ọzọ mgbe e mesịrị.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Jide</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Ọnọdụ %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Gụgharịa aha ọnọdụ</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Aha ọnọdụ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gụgharịa aha</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Ebelatala bitrate ruo %1 — netwọk ya enweghị ike iburu karịa. Ọ ga-alọghachi elu n&apos;onwe ya.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Agba hex</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (ebunyeghị ụdị)</translation>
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
        <translation>Igbe ozi</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — ọwa %2</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>ntinye ndabara</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Ntinye niile, agwakọtara ọnụ</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ntinye %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Ntinye %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Ntinye %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Ntinye dị mma — QIV na-anụ olu.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Ọ bụ egwu ka ukwuu — QIV ga-atụfu okwu.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Ọ dị jụụ nke ukwuu maka QIV ịnụ okwu nke ọma.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Ụda dị oke elu — ntinye na-agbagọ.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Ọ dịghị ụda na-eru QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Na-enyocha ntinye…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Nye QIV ụda naanị olu site na tebụl ụda kama igwe okwu ụlọ ma ọ bụ ngwakọta niile.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Bulie ike ntinye na ngwaọrụ ụda, ma ọ bụ ọkwa nziga na tebụl.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Belata nziga tebụl ma ọ bụ ike ngwaọrụ ruo mgbe ọnụ ọgụgụ kachasị elu nọ n&apos;okpuru oke.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Lelee ngwaọrụ ntinye dị n&apos;elu, eriri, na na e buliri nziga tebụl.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>kachasị %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>mpaghara olu %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>egwu %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Ụlọ dị jụụ</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Olu dị nro, obere ụlọ. Na-anụ okwu dị nro karịa.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Nkịtị</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Ọtụtụ ụka. Mmalite dị mma.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Otu egwu na-eme mkpọtụ</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Otu egwu zuru ezu, ụlọ mkpọtụ. Na-eleghara mkpọtụ ụlọ anya karịa.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Nlezianya</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Na-eche ka o jide n&apos;aka. Abụ ezighi ezi dị ole na ole, na-agbanwe nwayọọ.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>A tụrụ aro ya maka ọtụtụ ofufe.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Ngwa ngwa</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Na-agbanwe ngwa ngwa. Nwere ike ịhọrọ abụ na-ezighị ezi ugboro ugboro.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Oke jụụ dị elu karịa elu mgbafe, ya mere QIV na-awụfe ihe fọrọ nke nta ka ọ bụrụ ihe niile. Họrọ ntọala edoziri edozi iji dozie ya.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Oke jụụ dị elu: a ga-anụghị olu dị nro.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Oke jụụ dị ala nke ukwuu: a nwere ike ide mkpọtụ ụlọ dị ka okwu.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Elu mgbafe dị elu: a nwere ike ịwụfe abụ dị ka egwu.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Elu mgbafe dị ala nke ukwuu: a nwere ike ide ngwa egwu dị ka okwu.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Nke a siri ike nke ukwuu: a ga-ekwenyeghị abụ ọ bụla. A tụrụ aro Nhazi nha.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Nke a dị nro nke ukwuu: a nwere ike iwere abụ na-ezighị ezi. A tụrụ aro Nhazi nha.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Okwu abụ</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Aha nkebi</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Ederede amaokwu</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Ntụaka</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Nsụgharị</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Ntụaka na nsụgharị</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Isiokwu</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Obere isiokwu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Isi ihe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nhota</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Onye dere ya</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Ahụ</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Mgbe</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Nkọwa foto</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Ederede nke gị…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>ibe %1</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>EFUOLA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>NA-AKPỌ</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>AZỤ</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>pịa ka ibubata</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Nsụgharị na-arụ ọrụ:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Nsụgharị dịnụ:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Nsụgharị n&apos;ịntanetị (nwere ikike)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Enweghị ike itinye faịlụ nsụgharị nke onwe. Ikesa ọtụtụ nsụgharị bụ okwu ikike, ya mere QIV na-abịa na Baịbụl nke ọha ma na-enye ndị nwere ikike site na Budata nsụgharị.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Budata nsụgharị…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Isi ebudatara</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Hichapụ isi ebudatara…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Ọ dịghị isi sitere na Baịbụl ịntanetị echekwara na kọmputa a.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Hichapụ isi ebudatara?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Mepee Ntọala Nchọpụta…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ndabara</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>ọwa %1 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>NA-ARỤ ỌRỤ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ụda</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Nhazi ụda zuru ezu dị na Nchọpụta → Ntọala Nchọpụta…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Ngwaọrụ ntinye maka ide okwu</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Chọgharịa ngwaọrụ ụda</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Họrọ igwe okwu ma ọ bụ ngwaọrụ QIV kwesịrị ige ntị n&apos;oge ide okwu. Ndabara (ntinye sistemụ) nwere kpakpando.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Achọtaghị ngwaọrụ ntinye ụda.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Nchọpụta</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Otú nchọpụta si ege ntị ma chọta abụ ka a na-edozi na Nchọpụta › Ntọala Nchọpụta….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Ngbanwe ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Njikwa Blackmagic ATEM site na UDP. Jikọọ macro / ntinye na nkebi maka ịgbanwe mgbasa n&apos;otu pịa.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Gbanye ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Mgbe nke a gbanyere, Dezie Nkebi ga-enweta ahịrị NGBANWE VIDIO: nye nkebi nọmba ntinye, ATEM ga-ebipụ gaa na ya mgbe nkebi ahụ gara ozugbo. A naghị enye ịmalite macro — e nwapụtabeghị iwu ya na ngwaọrụ n&apos;ezie, nkebi nke na-eweta ihuenyo ojii n&apos;oge ofufe ka njọ karịa nke na-emeghị ihe ọ bụla.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Onye nnabata</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Nwalee njikọ</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Ejikọrọla</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Enweghị nzaghachi</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Na-ejikọ…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Izugbe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Asụsụ</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Ndabara sistemụ</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>nnwale</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Ọ ga-amalite ọrụ mgbe QIV Vavozarar malitere ọzọ. Nke a dị iche na asụsụ okwu na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Mee ka kọmputa a mụrụ anya mgbe QIV mepere</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV na-eme ka kọmputa na ihuenyo ya mụrụ anya mgbe ọ na-ege ntị ma ọ bụ na-egosi ihe na ihuenyo. Gbanye nke a ka ọ mụrụ anya mgbe ọ bụla QIV mepere. Debe laptọọpụ ejikọrọ na ọkụ na mkpuchi ya meghere.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Malite nchọpụta n&apos;onwe ya mgbe a mepere</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Na-amalite ige ntị obere oge mgbe QIV mepere. Gbanyụọ: QIV na-ege ntị naanị mgbe ị pịara MALITE.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Kesaa data ojiji na QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Otu nhọrọ ahụ dị ka Nchọpụta › Kesaa data ojiji.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Tinye aha abụ na data ekesara</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Nhọrọ, ọ na-agbanyụ ma ọ bụrụ na ị gbanyeghị ya. Ọ na-enyere anyị aka ịhụ abụ ndị nchọpụta na-esiri ike.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Jiri QIV maka</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Na-edozi okwu QIV na-eji (ofufe, mmemme, nkuzi, ihe ngosi, usoro), ma nchọpụta okwu ọ ga-atụ anya okwu ofufe, na nhazi mmalite.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Gosi taabụ Baịbụl</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Ederede okwu ozugbo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Na ihuenyo</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Naanị mgbasa na ndekọ</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Ihuenyo na mgbasa</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Na-egosi ihe onye na-ekwu okwu na-ekwu dị ka ahịrị ederede: na ihuenyo ụlọ, na mgbasa, ndekọ na vidio, ma ọ bụ ha abụọ. A naghị ede abụ.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Jikwaa midia n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Na-detuo midia ebubatara n&apos;ime ngwa ka ihe ngosi ghara imebi mgbe a kpaliri faịlụ mbụ, hichapụ ya, ma ọ bụ ọ nọ na draịvụ a wepụrụ. Gbanyụọ = zoo aka n&apos;ụzọ faịlụ mbụ.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Nọmba ikike CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>d.m. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>A na-ebipụta ya obere n&apos;akụkụ slaịd okwu abụ, dị ka ikike CCLI chọrọ. Hapụ ya efu ka ọ ghara igosi ihe ọ bụla. Abụ nwekwara nọmba CCLI nke ha, nke bụ ebe dị iche n&apos;abụ.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Bupụ ojiji abụ (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Abụ ọ bụla gara ozugbo, site n&apos;ụbọchị, ya na nọmba abụ CCLI ya — maka akụkọ ojiji CCLI gị.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Igodo mkpirisi</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>A na-edepụta mkpirisi n&apos;akụkụ ihe ha na mmanya menu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>E si na menu wepụta ya, ya mere ọ na-adaba na ha mgbe niile.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Ọ dịghị mkpirisi ejikọrọ.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mmelite</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Ụdị ugbu a:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Lelee mmelite…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Ụzọ ịchọ midia furu efu</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Tinye folda…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Tinye folda ọchụchọ</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Jikọọ midia furu efu ọzọ</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Folda a na-enyocha site n&apos;aha faịlụ iji jikọọ midia furu efu ọzọ. Achọghị ya ma ọ bụrụ na Jikwaa midia n&apos;onwe ya gbanyere.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Ojiji abụ</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>E dekọbeghị ojiji abụ ọ bụla.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Enweghị ike ide %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Zipụ mpụta ọgbakọ dị ka iyi NDI n&apos;elu netwọk mpaghara.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Mụtakwuo banyere NDI® na %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI dị njikere</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>ETINYEGHỊ NDI SDK</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Tinye NDI runtime…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwọk</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Njikọ mpaghara (maka tablet onye njikwa dị anya)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Detuo</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Ngwa onye njikwa dị anya nwere ike iru dashboard n&apos;otu n&apos;ime adreesị ndị a.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Akaụntụ a nweelarị ọbá akwụkwọ nkekọrịta</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Jiri ọbá akwụkwọ nkekọrịta: a na-edekọ abụ, ụdị na ofufe echekwara nke kọmputa a na Documents › QIV Vavozarar, wee jiri nke nkekọrịta dochie ha. A na-edobe ebe ya ma tinye ha n&apos;ọbá akwụkwọ nkekọrịta.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Tinye nke m na ya: a na-agbakwunye ihe kọmputa a. Ebe ha abụọ nwere otu ihe, mgbanwe kachasị ọhụrụ na-emeri, a na-edebe nke ọzọ dị ka mbipụta.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Jiri ọbá akwụkwọ nkekọrịta</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Tinye nke m na ya</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Ọbá akwụkwọ nkekọrịta tọgbọrọ chakoo</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Kesaa ọbá akwụkwọ kọmputa a</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>enweghị ike ịgụ ihe ọ bụla n&apos;ime ya</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>E KENYEGHỊ</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>E KENYERE</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>GBANYỤRỤ</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Okwuchukwu</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Nnọkọ</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Mgbasa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke gị</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Gbanye/gbanyụọ nchọpụta abụ na Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>NA-EZU IKE</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>NA-EGE NTỊ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>NGOSI</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>ENWEGHỊ OKWU</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Ụda na-eru QIV, mana okwu ọ bụla abịabeghị ruo sekọnd 15. Ọ dị mma n&apos;oge egwu naanị; ma ọ bụghị ya, lelee ngwaọrụ ntinye na ike igwe okwu. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>NA-EBUNYE ỤDỊ</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Kọmputa a enweghị ike iso ụdị okwu buru ibu, ya mere QIV na-agbanwe gaa na nke ngwa ngwa (Base). Ige ntị na-aga n&apos;ihu. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV na-ebunye ụdị okwu ya — nchọpụta ga-amalite mgbe ọ dị njikere. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>NA-ADA N&apos;AZỤ</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Kọmputa a enweghị ike iso ụdị okwu ma na-awụfe ụda. Họrọ ụdị ngwa ngwa (Base) na Ntọala Nchọpụta. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>ỤDỊ DARA</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Ụdị okwu enweghị ike ibunye, ya mere ọ dịghị ihe a na-ede. Mepee Ntọala Nchọpụta ma họrọ ụdị ọzọ, ma ọ bụ malitegharịa QIV. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>IGWE OKWU EFUOLA</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Igwe okwu nchọpụta efuola. Lelee eriri ma ọ bụ ngwaọrụ, wee pịa ka ịnwa ọzọ.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>IGWE OKWU DỊ N&apos;IME</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Ntinye a họọrọ maka nchọpụta ejikọghị, ya mere QIV na-ege ntị site na ntinye ọzọ (na-abụkarị igwe okwu kọmputa). Jikọọ ya ọzọ ma ọ bụ họrọ ntinye na Ntọala Nchọpụta. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Nhata abụ %1% — o doro anya pụtara na ọ na-ebu abụ na-esote ụzọ site na OBERE NTỤKWASỊ OBI NHATA gị (%2x), nke zuru iji zipụ ya ozugbo.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Nhata iwu ekwuru %1% — o doro anya pụtara na ọ gafere OBERE NTỤKWASỊ OBI NHATA gị (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>ENWEGHỊ IGWE OKWU</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Enweghị ike imepe igwe okwu maka iwu olu. Lelee na ejikọrọ otu ma họrọ ya na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>IGWE OKWU ONYE NJIKWA</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Igwe okwu onye njikwa — iwu olu. Pịa ka ịmalite.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Igwe okwu onye njikwa na-amalite…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Igwe okwu onye njikwa na-arụ ọrụ — kwuo &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>gbanyụrụ</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>enweghị ihuenyo</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>gbara ọchịchịrị</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ozugbo</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>ENWEGHỊ EBE</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Họrọ ebe (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Ebe: %1 — pịa ka ịgbanwe (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>Etinyeghị NDI SDK. Pịa ka ịhụ ntụziaka ntinye.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI dị njikere — debe ebe ihuenyo na-aga ka ọ bụrụ NDI na Nhazi Ihuenyo.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>Ihuenyo %n nọ na netwọk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Gbanye ebe mgbasa nwere URL sava na igodo mgbasa.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>sava jụrụ njikọ — lelee adreesị sava na port</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>enweghị nzaghachi site na adreesị — lelee adreesị sava na na sava na-arụ ọrụ</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>achọtaghị aha sava — lelee adreesị sava</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>sava jụrụ Stream ID — lelee Stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>sava jụrụ igodo mgbasa ma ọ bụ aha mgbasa — lelee igodo</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>ebe mgbasa anaghị anabata codec a — nye ya mpụta H.264 nke ya</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>okwuntughe SRT ezighị ezi — ọ ga-adaba na nke onye nnata</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>njikọ na sava kwụsịrị</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>enweghị ike ijikọ — lelee adreesị SRT, Stream ID na okwuntughe</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>enweghị ike ijikọ — lelee URL sava na igodo mgbasa</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (nkwado)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Nnwale mpaghara (ọ dịghị ihe na-apụ na kọmputa a)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Chọrọ ihe dị ka %1 Mb/s nke mbugo</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>nnwale ikpeazụ: %1 dị</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Mbugo ịntanetị gị enweghị ike iburu mgbasa a. Belata bitrate, ma ọ bụ gbasaa n&apos;ebe ole na ole n&apos;otu oge.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Njikọ kwụsịrị</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Enweghị ike iso</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Anaghị ezipụ</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Mbugo nwayọọ</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Na-atụfu fremu</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Ụzọ dị warara</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Ejikọrọla ọzọ</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Ọ dịghị ihe na-eru sava. Lelee njikọ ịntanetị; QIV na-anwa mgbe niile.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Kọmputa a anaghị eme fremu ngwa ngwa zuru ezu; ọ bụghị ịntanetị kpatara ya. Mechie ngwa ndị ọzọ.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Kọmputa a anaghị eme fremu ngwa ngwa zuru ezu; ọ bụghị ịntanetị kpatara ya. Mechie ngwa ndị ọzọ, ma ọ bụ gbasaa na 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Na-ezipụ %1 n&apos;ime %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Na-atụ…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Fremu tụfuru: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Njikọ ọzọ: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ozugbo</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Ahụ ike</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Na-ejikọ ọzọ %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Na-ejikọ ọzọ…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>sek. %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>nkeji %1</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Dara kemgbe %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Nnwale ọzọ n&apos;ime sekọnd %1</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Na-anwa ugbu a</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(nnwale %1 n&apos;ime %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Ebelatala bitrate</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ejikọghị</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Ọ nọghị na mgbasa a</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Chọrọ sava</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Chọrọ igodo</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>A na-eji ya n&apos;ọnọdụ Nnwale</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Dị njikere</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>MECHIRI ỤDA</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NDEKỌ</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>GBANYERE</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>NNWALE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>GBANYỤRỤ</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Lelee mmelite mgbe QIV malitere</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Sekọnd 8 mgbe ọ bụla ọ malitere QIV na-ajụ sava mmelite ma ụdị ọhụrụ dị. Ọ dịghị ihe gbasara gị ma ọ bụ ofufe gị a na-ezipụ.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ọ dịghị ihe a na-anụ: ntinye ndabara sistemụ na-ezite naanị ịgbachi nkịtị. Lelee eriri na na e buliri nziga tebụl, ma ọ bụ họrọ ntinye ọzọ na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ọ dịghị ihe a na-anụ: ntinye &quot;%1&quot; na-ezite naanị ịgbachi nkịtị. Lelee eriri na na e buliri nziga tebụl, ma ọ bụ họrọ ntinye ọzọ na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>ENWEGHỊ ỤDA</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV na-eji NDI runtime (libndi) nke NDI SDK n&apos;efu. Budata NDI SDK maka Linux site na %1, wụnye ya, wee mechie QIV ma malitegharịa ya — akara NDI dị n&apos;ogwe elu ga-enwu ozugbo a chọtara runtime ahụ.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Hichapụ “%1” n&apos;ọbá akwụkwọ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Hichapụ ihe %n n&apos;ọbá akwụkwọ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Hichapụ “%1” n&apos;ofufe?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Hichapụ ihe %n n&apos;ofufe?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Hichapụ “%1” n&apos;igbe midia?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Hichapụ ihe %n n&apos;igbe midia?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Ọ dịghị ihe na-abịa site na ntinye &quot;%1&quot;. QIV anaghị anụ ihe ọ bụla ruo mgbe ọ lọghachiri; KWỤSỊ na-akwụsị ige ntị.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Ọ dịghị ihe na-abịa site na ntinye &quot;%1&quot;. Lelee eriri ma ọ bụ ngwaọrụ, wee pịa ka ịnwa ọzọ.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>enweghị ike imeghe faịlụ ahụ ọzọ</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>enweghị ike idobe ihe ọ bụla n&apos;ime faịlụ ahụ</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>enweghị ike ịkpụ faịlụ ahụ na mpekere zuru ezu ikpeazụ ya</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 n&apos;ime ihuenyo NDI %n na-ezipụ.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” nwere ihe karịrị ihe ụdị nwere ike inwe (nhazi %2, ihe %3 n&apos;ozuzu), ya mere ebubataghị ya.</translation>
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
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Abụ</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Okwuchukwu</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Ekpere</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Onyinye</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Oge gụọ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke gị</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Dezie nkebi</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tinye nkebi</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Na-edezi aha, ụdị na slaịd nkebi a n&apos;ebe ọ nọ.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Na-eke nkebi ọhụrụ na njedebe usoro ofufe.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>AHA</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Enweghị aha</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>ỤDỊ ỌDỊNAYA</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ederede</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SLAỊD (NHỌRỌ)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Otu slaịd maka ngọngọ ọ bụla ahịrị efu kewara. Ahịrị dị n&apos;ime ngọngọ na-aghọ ahịrị slaịd. Hapụ ya efu ka ị jiri aha dị ka otu slaịd.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>NTỤAKA</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Jọn 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>NSỤGHARỊ</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>AMAOKWU</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Otu amaokwu n&apos;ahịrị ọ bụla (ma ọ bụ kewaa site n&apos;ahịrị efu maka ọtụtụ slaịd).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Gaa n&apos;ihu n&apos;onwe ya mgbe</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>OGOLOGO EZUBERE</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Gụọ oge ihe a na usoro oge</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Mmanya ịga n&apos;ihu na-egosi oge ihe a tụnyere ya mgbe ọ nọ ozugbo.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>NGBANWE VIDIO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Bipụ ATEM gaa na ntinye</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Na-amalite mgbe nkebi a gara ozugbo — n&apos;otu oge ahụ ụda ya na-amalite.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Chekwaa nkebi</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Ihuenyo niile</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>SLAỊD %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vidio</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(efu)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Nhazi abụ</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>NHAZI ABỤ</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>NHAZI ABỤ ECHEKWARA</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>NKEBI  (PỊA KA ITINYE)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>USORO  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Aha nhazi (d.m. Ụdị dị mkpụmkpụ)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Chekwaa nhazi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Pịa nkebi n&apos;aka ekpe iji wuo usoro. A na-anabata ikwughachi.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(efuola)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Melite</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Abụ ị na-edezi nhazi abụ ya</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Jụọ QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Slaịd site na arịrịọ. Ọ dịghị ihe na-aga ozugbo site ebe a.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Gịnị ka QIV ga-eme?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Kọwaa slaịd: ihe ha bụ maka ya, ole ha dị, ihe ọ bụla ha ga-ekwu.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Nwaa otu</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Mado ndetu ma ọ bụ okwu abụ (nhọrọ)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Site na foto ma ọ bụ nyocha…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Na-agụ okwu dị na foto akwụkwọ ọkwa, mpempe okwu abụ ma ọ bụ ndetu e ji aka dee, na kọmputa a.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Tinye faịlụ…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Na-agbakwunye okwu faịlụ PowerPoint, Word, PDF ma ọ bụ ederede, agụrụ na kọmputa a. Ị nwekwara ike ịdobe faịlụ n&apos;igbe ahụ.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Ndetu okwuchukwu, nhazi isi, ma ọ bụ okwu abụ. QIV anaghị ede okwu abụ ma ọ bụ amaokwu Baịbụl site na ncheta.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>A na-agụ foto na faịlụ na kọmputa a. Arịrịọ gị na ederede ị madoro na-aga Anthropic site na ọrụ QIV naanị mgbe ị pịara Mee slaịd. Okwu abụ gaa na slaịd (enweghị AI) anaghị ahapụ kọmputa a.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV na-ede slaịd gị…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Nke a na-ewekarị ihe na-erughị otu nkeji.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Chekwaakwa n&apos;ọbá akwụkwọ abụ</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Abụ ahụ na-abanyekwa n&apos;ọbá akwụkwọ abụ gị, dị njikere maka oge ọzọ.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Chekwaakwa n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Slaịd ahụ na-abanyekwa n&apos;Ọbá akwụkwọ gị, n&apos;okpuru Ngosipụta, dị njikere maka oge ọzọ.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Okwu abụ gaa na slaịd (enweghị AI) ka na-arụ ọrụ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tụfuo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Debe naanị ụdị</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Na-etinye…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Tinye n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Okwu abụ gaa na slaịd (enweghị AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Na-ekewa okwu abụ a madoro ka ọ bụrụ slaịd na kọmputa a, dị ka Abụ Ọhụrụ na-eme. Ọ na-arụ ọrụ na-enweghị ịntanetị.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Mee slaịd</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF ma ọ bụ ederede (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Họrọ foto ma ọ bụ nyocha</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Họrọ faịlụ PowerPoint, Word, PDF ma ọ bụ ederede</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Gbanwee ya… (d.m. mee ya ka ọ sie ike, okwu ole na ole n&apos;otu slaịd)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Gbanwee</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Slaịd a</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Nhazi</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Na-egosi otu okwu ahụ na nhazi ọzọ, na-enweghị AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Megharịa ya… (nhọrọ: kwuo otú)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Megharịa slaịd a</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Na-eme ụdị ọhụrụ nke slaịd a naanị; slaịd ndị ọzọ na-anọ otú ha dị.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ihe ndepụta gị</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaịd %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Ọdịdị ọhụrụ: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Ụdị ugbu a</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV na-agbanwe ihe ndepụta…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Ihe ndepụta a bụ naanị ọdịdị, enweghị slaịd. Debe ụdị ahụ, ma ọ bụ gbanwee arịrịọ ahụ.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Slaịd %1 · ndetu onye okwu</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Enweghị ndetu onye okwu na slaịd a.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>E gosiri ya na slaịd %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Azụ ụdị</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Na-emegharị…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Achọtabeghị foto ngwaahịa. Ị nwere ike itinye foto nke gị mgbe itinyechara.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Foto ngwaahịa chọrọ igodo Pixabay (Ntọala). Ị nwere ike itinye foto nke gị mgbe itinyechara.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+slaịd %n ọzọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Etinyela ụdị “%1” n&apos;ọbá akwụkwọ gị.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>Etinyela “%1” n&apos;atụmatụ na Ọbá akwụkwọ. Ọ dịghị ihe nọ ozugbo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>Etinyela “%1” n&apos;atụmatụ. Ọ dịghị ihe nọ ozugbo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>Etinyela “%1” n&apos;atụmatụ na ọbá akwụkwọ abụ. Ọ dịghị ihe nọ ozugbo.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Weghachi (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>Ewepụla “%1” ọzọ.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Etinyela akụkụ mbụ nke %1 (ọ dị ogologo).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Etinyela okwu nke %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV enweghị ike ịgụ %1. Nwaa foto, PowerPoint, Word, PDF ma ọ bụ faịlụ ederede.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV enweghị ike ịgụ %1. Nwaa PowerPoint, Word, PDF ma ọ bụ faịlụ ederede.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Ọ dịghị okwu QIV nwere ike ịgụ na %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV enweghị ike imepe %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Slaịd ọkwa isii maka Sọnde Ndị ntorobịa, 2 Nov, elekere 4 ehihie, ụlọ B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Slaịd okwuchukwu site na ndetu m</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Slaịd okwuchukwu site na ndetu m: isiokwu, isi ihe, amaokwu Akwụkwọ Nsọ na nhota mmechi, ya na ndetu onye okwu</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Okwu abụ gaa na slaịd</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Mee okwu abụ ndị a ka ha bụrụ slaịd, ahịrị 2 n&apos;otu slaịd</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Ọdịdị ọhụrụ</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Ọdịdị oge mgbụsị akwụkwọ dị ọkụ nwere isiokwu serif buru ibu</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Usoro nzukọ</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Usoro maka nzukọ ndị otu: nnabata, akụkọ, ekpere na mmechi</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slaịd</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Abụ</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Ọdịdị ọhụrụ site n&apos;arịrịọ m</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Ụdị ugbu a</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV enweghị ike imegharị slaịd ahụ, ya mere ọ ka dị otú ọ dị.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Ọ dịghị okwu abụ n&apos;igbe a ga-eji mee slaịd.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” rịọrọ ngbanwe ka ọ bipụ, mana ATEM ejikọghị.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Ekweisi</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>ụda nkebi</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>achọtaghị faịlụ midia</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>nsụgharị: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>e kenyeghị ngwaọrụ mpụta</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>ngwaọrụ anaghị akwado ụdị ụda a</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>enweghị ike imepe ngwaọrụ</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>ejikọghị ngwaọrụ</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>ngwaọrụ na-ada mgbe niile</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Ụda ụlọ (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Igwe okwu ikpo okwu</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Ntị abụọ / ekweisi</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>ọ dịghị ihe na ihuenyo</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, slaịd %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Alọghachila na %1. QIV agaghị ewere “%2” ọzọ ruo nkeji 3.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Alọghachila na %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Weghachi (Ctrl+Z) — laghachi na %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV agaghị ewere “%1” ọzọ ruo nkeji 3.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Mbughari X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Mbughari Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Ịdị ọkụ</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ịgbarụ</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Ịdị ọkụ mkpuchi</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Onye nyocha azụ</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>ONYE NYOCHA AZỤ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dabaa</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Gbatịa</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Jupụta</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Jupụta na ịgbarụ</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Taịlụ</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Dabaa na-ekpebi otú pikselụ isi iyi si adaba n&apos;elu kanvas.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Mgbanwe</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Mkpuchi agba</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Chekwaa ndabara</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>ọ na-ekwu na o nwere amaokwu ma ọ bụ isi karịrị Baịbụl ọ bụla</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>ọ bụghị ntụgharị Baịbụl nke mmemme a nwere ike ịgụ</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Kiibọọdụ: ← → amaokwu na-esote · ↑ ↓ otu ahịrị · Alt+↑ Alt+↓ isi</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Jọn 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Chọọ ntụaka ma ọ bụ okwu…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Tụnyere</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nhọrọ</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Isi %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Amaokwu %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Amaokwu:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Ntụaka:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-pịa na-agbakwunye amaokwu, Shift-pịa na-agbakwunye usoro amaokwu. Pịa ugboro abụọ n&apos;amaokwu a họọrọ iji gosi ha niile.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Gosi</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Tinye n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Amaokwu %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Agba Ochie</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Agba Ọhụrụ</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Amaokwu niile</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   AMAOKWU %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Ọ nọghị na nsụgharị a</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Na-ebunye…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nọmba</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Enweghị nọmba</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>E gosiri</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Zoro ezo</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Gosi akụkụ ozugbo</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Tinye akụkụ n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Nlele (họrọ)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Mụọ %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Gosi nọmba amaokwu</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Gosi ntụaka</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Gosi nsụgharị</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Slaịd ọhụrụ n&apos;amaokwu ọhụrụ</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Kewaa amaokwu dị ogologo</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Ogologo slaịd</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Mkpụmkpụ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Ogologo</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Ebe ntụaka</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Akụkụ — slaịd ọ bụla</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Akụkụ — slaịd ikpeazụ</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Enweghị ntụaka</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Nke ọhụrụ:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Amaokwu onye nkwusa yiri ka ọ na-ekwu n&apos;okwu nke ya. Gosi na-ezipụ otu ozugbo.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>HICHAPỤ</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Wepụ atụmatụ niile</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Achọpụtara: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>AMAOKWU A TỤRỤ ARỊA (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>A NỤRỤ N&apos;IME %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Na-egosi %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Na-egosi %1 — %2 enweghị ike ibunye</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Enweghị nhata</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Chọọ nsụgharị</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>ETINYERE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>N&apos;ỊNTANETỊ</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Budata nsụgharị…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Banyere nsụgharị Baịbụl</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Tụnyere nsụgharị</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Hichapụ ntụnyere</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>NTỤNYERE — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>GAA OZUGBO</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (ntụnyere)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Nsonaazụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   AMAOKWU %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>Ahọrọla amaokwu %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Detuo isi YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Edetuola</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ọ ka na-aga — isi ndị ọzọ ka nkebi na-aga ozugbo</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube chọrọ opekata mpe isi atọ nke sekọnd iri ma ọ bụ karịa</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Mkpirisi kiibọọdụ</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Mkpirisi niile na-arụ ọrụ mgbe panel onye njikwa nwere nlebara anya.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Njegharị</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Slaịd na-esote</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Slaịd gara aga</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Slaịd na-esote (bọtịnụ n&apos;ihu nke clicker)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Slaịd gara aga (bọtịnụ azụ nke clicker)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Mpụta</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  ma ọ bụ  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Gbanye/gbanyụọ ọchịchịrị (bọtịnụ ihuenyo ojii nke clicker)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Mepee Nhazi Ihuenyo</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Hichapụ okwu, ma ọ bụ weghachi ha</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Hichapụ midia azụ na vidio ozugbo, ma ọ bụ weghachi ha</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Hichapụ ederede ala, ma ọ bụ weghachi ya</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Hichapụ oyi akwa niile, ma ọ bụ weghachi ha niile</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Nchọpụta</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SOCHIE — nchọpụta na-agbanwe ihuenyo</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>TỤỌ ARỊA — nchọpụta na-atụ aro naanị ihe ọ nụrụ</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Jide nchọpụta (ọ ka na-ege ntị; ihuenyo bụ nke gị)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ihuenyo ngwa ngwa</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Gosi ederede e dere</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faịlụ</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Mepee Enyemaka</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Gosi mpempe ntụaka a</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Mpụta dị ọcha</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Naanị okwu na eserese, ya na nghọta — enweghị azụ, midia ma ọ bụ igwefoto — dị ka isi iyi nke ya n&apos;akụkụ mmemme zuru ezu.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Tinye mpụta dị ọcha (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Tinye mpụta dị ọcha (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Mpụta dị ọcha: %1. Gbanwee otu na Nhazi Ihuenyo.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Kọlụm ole na ole</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Kọlụm grid</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Kọlụm ndị ọzọ</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>Kọlụm %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>abụ</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>akwụkwọ nsọ</translation>
    </message>
    <message>
        <source>media</source>
        <translation>midia</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>ọkwa</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>okwuchukwu</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>nke gị</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>ngosipụta</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>ekpere</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>onyinye</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>oge gụọ</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Chọọ nkebi, ọbá akwụkwọ, ọdịdị, ọnọdụ…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Enweghị nhata</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Jụọ QIV — mee slaịd site n&apos;arịrịọ</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>OMUME</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>NKEBI</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>ỌBÁ AKWỤKWỌ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ikpo okwu</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Abụ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Dezie</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>EBE ỌRỤ</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ỌDỊDỊ</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Atụmatụ ofufe</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>ATỤMATỤ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Izugbe</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Okwuchukwu</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Nnọkọ</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Mgbasa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke gị</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>NHAZI</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>ederede ala</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Nsonaazụ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>gagharịa</translation>
    </message>
    <message>
        <source>select</source>
        <translation>họrọ</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>mechie</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Dezie abụ</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Abụ ọhụrụ</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>DEZIE ABỤ</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>ABỤ ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Echekwara n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Aha abụ</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Onye ọbụ abụ / onye dere ya (nhọrọ)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Okwu abụ — ahịrị efu n&apos;etiti nkebi; a na-achọpụta ahịrị &quot;Nkwughachi&quot; / &quot;Ngalaba 2&quot;.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Mado</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>NKEBI (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Dee okwu abụ ka ị lelee akụkụ ya.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Chekwaa abụ</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Tinye abụ</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>NKEBI (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>A gbanwere abụ n&apos;ebe ọzọ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>A gbanwere &quot;%1&quot; n&apos;ebe ọzọ mgbe windo a mepere, ya mere echekwaghị ya. Detuo okwu abụ gị, mechie windo a ma dezie abụ ahụ ọzọ.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Zipụ ederede ala</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Dezie ederede ala…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Dezie nkebi…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Mee oyiri</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Dezie ndetu…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Tinye ndetu…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Hichapụ ndetu</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Nhazi abụ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Ndabara</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Nhazi abụ ọhụrụ…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Jikwaa nhazi abụ…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Dezie oge a mụtara…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Mụta oge…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Chefuo oge a mụtara</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Kenye n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Gosi isiokwu E kenyeghị</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Bugo elu</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bugo ala</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Hichapụ nkebi</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Ndetu onye njikwa</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Ndetu maka &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Gụgharịa aha atụmatụ…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Gụgharịa aha atụmatụ</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Aha atụmatụ</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Hichapụ atụmatụ</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Gụgharịa aha…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Gụgharịa aha isiokwu</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Isiokwu (hapụ ya efu maka aha a na-ejikarị)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Wepụ isiokwu</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Atụmatụ ofufe ọhụrụ</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nkebi ọhụrụ…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Ederede ala ọhụrụ…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Tinye ederede ala</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(enweghị aha)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>A HỌỌRỌ %1</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Ogologo oge ihe a were, tụnyere ogologo ezubere ya</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Ogologo ezubere na usoro oge</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>NKEBI</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Nkebi niile</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>E kenyeghị</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tinye nkebi</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (dọkpụrụ nkebi ebe a ka itinye ha n&apos;atụmatụ a)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Hichapụ nkebi a</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>GAA OZUGBO</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Zipụ usoro ofufe ozugbo site na mmalite (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>JIDE</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Jide / gaa n&apos;ihu — na-akwụsịtụ ịga n&apos;ihu n&apos;onwe ya (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA-ESOTE</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>KWỤSỊ OFUFE</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Hichapụ mpụta ozugbo, laghachi tupu ofufe (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Oge ihe a ruo ugbu a, tụnyere ogologo ezubere ya</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Ihe ngosi tụnyere atụmatụ ya: ihe gafere ma ọ bụ ruru n&apos;oge, na nke a mgbe ọ gafere ogologo ezubere ya</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Mgbe ihe ngosi ga-agwụ ma ọ bụrụ na ihe niile fọdụrụ gara dị ka atụmatụ</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Usoro oge…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Hazie mmalite ozugbo n&apos;onwe ya</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>GARA AGA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>UGBU A</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>USORO OFUFE</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>NA-ESOTE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>GAA N&apos;IHU</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(ọchịchịrị)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Ọ dịbeghị ihe n&apos;usoro ofufe</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>ezubere %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Njedebe atụmatụ</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>GBARA ỌCHỊCHỊRỊ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>NA-EZU IKE</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Ọ dịbeghị ihe nọ ozugbo</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Pịa nkebi n&apos;akụkụ ka ọ gaa ozugbo, dọpụta otu site n&apos;ebe ọrụ Ọbá akwụkwọ, ma ọ bụ jiri &quot;Tinye nkebi&quot; n&apos;okpuru ka ike otu.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Malite ndepụta midia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>N&apos;OGE</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>GAFERE SITE NA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NA-ESOTE N&apos;IME %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>NA-AGWỤ %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>GAFERE %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Mmalite n&apos;onwe ya n&apos;ime %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Kagbuo mmalite n&apos;onwe ya ahaziri</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Hazie ịga ozugbo</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>HAZIE MMALITE N&apos;ONWE YA</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Malite na</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Usoro ugbu a</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Atụmatụ</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ usoro ofufe a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Debe mmalite n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>Ihe %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>Ihe %n · na-aga n&apos;onwe ya %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>A chọrọ LibreOffice iji bubata faịlụ %1. Tinye ya site na https://www.libreoffice.org/download/, wee bubata ọzọ.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint enweghị ike ịgbanwe ngosipụta a.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice emepụtaghị PDF maka ngosipụta a.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Enweghị ike ịmalite LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>Oge LibreOffice gwụrụ mgbe ọ na-agbanwe ngosipụta ahụ.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Enweghị ike imepe PDF maka ise ya.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Akwụkwọ ahụ enweghị ibe.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>E seghị ibe ọ bụla.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Achọtaghị faịlụ: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Enweghị ike ike folda mpụta.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Akagbuola mbubata ngosipụta ahụ.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Mmemme na-ese ibe qiv-deck-pages adịghị, ya mere enweghị ike ibubata ngosipụta ọ bụla.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Ise ibe ngosipụta ahụ were ihe karịrị sekọnd %n, ya mere akwụsịrị ya.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Ngosipụta ahụ nwere ibe %1, ma ngosipụta nwere ike inwe naanị ibe %2, ya mere ebubataghị ya.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>ugbu a</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>sekọnd %1 gara aga</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>nkeji %1 gara aga</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Ọnọdụ nchọpụta</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SOCHIE</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>TỤỌ ARỊA</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>JIDE</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Sochie — nchọpụta na-ezipụ abụ na amaokwu ozugbo ma na-eso slaịd.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Tụọ arịa — nchọpụta na-aga n&apos;ihu ige ntị ma na-atụ aro ihe ọ nụrụ; ọ naghị agbanwe ihuenyo.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Jide — nchọpụta na-aga n&apos;ihu ige ntị mana ọ naghị agbanwe ihuenyo. Ctrl+Shift+H na-agbanye/agbanyụ Jide.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Igwe okwu nchọpụta efuola — QIV anaghị anụ ihe ọ bụla ruo mgbe ọ lọghachiri</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 ejikọghị — na-ege ntị na ntinye ndabara ruo mgbe ọ lọghachiri</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ntinye amaghị</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Ntọala Nchọpụta</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Họrọ igwe nchọpụta okwu na otú ọ ga-esi ege ntị maka abụ na Akwụkwọ Nsọ.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Igwe</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Iwu olu onye njikwa</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Gosi ozi iwu</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Na-egosipụta iwu a chọpụtara n&apos;okpuru dashboard ka i kwenye ihe a nụrụ. Gbanyụọ ya mgbe obi siri gị ike.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Gbanye/gbanyụọ igwe okwu onye njikwa site n&apos;akara igwe okwu gburugburu na mmanya ngwaọrụ. Okwu a na-akwado: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / wdg.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Njegharị amaokwu site n&apos;olu</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Hapụ onye nkwusa ka ọ kpalie ọgụgụ</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Mgbe ọgụgụ nọ ozugbo, &quot;next verse&quot; ma ọ bụ &quot;go back a verse&quot; na-akpali ya. Ịhota akụkụ ahụ — &quot;amaokwu ahụ kwuru…&quot; — anaghị akpali ya.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Naanị mgbe Akwụkwọ Nsọ nọlarị na ihuenyo, naanị n&apos;ime akụkụ ahụ, na naanị otu mkpali n&apos;ime sekọnd ole na ole. Onye njikwa nwere ike ịkagbu mgbe niile.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Nchọpụta abụ n&apos;ịntanetị</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Chọọ abụ amaghị n&apos;ịntanetị</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Mgbe abụ anọghị n&apos;atụmatụ gị ma ọ bụ Ọbá akwụkwọ, jụọ onye na-enye ọrụ n&apos;ịntanetị ka ọ kpọọ aha ya site n&apos;okwu a na-abụ. Ọ na-ezipụ obere ederede site na kọmputa gị.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Ọ na-akpọ aha abụ naanị — ọ bụghị okwu ya. Abụ dịlarị n&apos;Ọbá akwụkwọ gị ka a na-etinye n&apos;atụmatụ gị; ihe ọ bụla ọzọ ka a na-ezo aka na SongSelect, ebe ị na-ebubata ya n&apos;okpuru ikike CCLI gị. Ọ dịghị ihe na-aga ozugbo n&apos;onwe ya.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Akwụkwọ Nsọ ekwuru</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Zipụ amaokwu a nụrụ ozugbo na Mmemme</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Ntụaka dịlarị n&apos;usoro ofufe gị na-awụli mgbe niile gaa na nkebi ya — ị tinyere ya ebe ahụ, ya mere a chọrọ ka e gosi ya. Nke a na-agakwu n&apos;ihu: amaokwu ENWEGHỊ nkebi ka a na-ewu ma zipụ ozugbo. Ọ gbanyụrụ na ndabara, n&apos;ihi na ọtụtụ ndị njikwa chọrọ ịhụ ya tupu ọgbakọ ahụ ya.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Ngosi gbanyere: nchọpụta na-anụ ahịrịokwu ihe atụ, ọ bụghị igwe okwu, ma na-atụ aro naanị. Gbanyụọ ya n&apos;okpuru Ngosi / idozi nsogbu.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (na ngwaọrụ)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (igwe ojii)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Ịgbanwe igwe na-amalitegharị ige ntị. QIV ga-ebu ụzọ jụọ.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Na-ege ntị site na: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Asụsụ</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Bekee (ndabara)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Akpaaka (ọtụtụ asụsụ)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper na-achọpụta asụsụ a na-asụ n&apos;akụkụ ọ bụla n&apos;onwe ya. Ọ dị nwayọọ ntakịrị mana ọ bara uru maka ofufe asụsụ abụọ.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Ederede a mụtara…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Kuzie nchọpụta abụ ahịrị ọ na-anụhie mgbe niile</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Nyocha nchọpụta</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Dekọọ nzọ ụkwụ nchọpụta</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Na-ede akụkụ ederede ọ bụla a nụrụ + ntụaka ọ chọpụtara na faịlụ log, maka imezi izi ezi. Gbanyụọ ya mgbe ijidechara — ọ na-eto ka oge na-aga.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Gosi</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Ikike mmemme mepere emepe</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Weghachi ntọala a tụrụ aro</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Ọkwa ige ntị: Nkịtị. Nhata abụ: Nhazi nha, na-atụ anya abụ na-esote n&apos;atụmatụ. Nchọpụta olu gbanyere. Ụdị okwu: Akpaaka.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Ntinye ụda</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Ntinye a ejikọghị. QIV na-ege ntị na ndabara sistemụ ruo mgbe ọ lọghachiri.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Họrọ igwe okwu, ngwaọrụ ụda, ma ọ bụ loopback (d.m. BlackHole) QIV kwesịrị ige ntị. Ịgbanwe nke a na-amalitegharị nchọpụta na ntinye ọhụrụ.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Gee ntị na</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Ntinye nchọpụta na-ege ntị</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Ntinye a enweghị ọwa niile a họọrọ, ya mere QIV na-ege ntị n&apos;ha niile.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Nchọpụta na-anụ naanị ntinye ndị a, agwakọtara ọnụ. Họrọ ndị na-ebu olu; hapụ otu egwu.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Ole n&apos;ime ihe QIV na-anụ dị na mpaghara olu (ihe dị ka 80 Hz ruo 4 kHz), tụnyere bass na cymbal nke otu egwu.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Kachasị mma maka abụ: ụda naanị olu site na tebụl ụda — igwe okwu onye ndu na ndị ukwe, enweghị otu egwu — na ntinye nke ya. Wee họrọ naanị ntinye ndị ahụ n&apos;elu.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Ndabara sistemụ</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ntinye amaghị</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ejikọghị)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Họrọ ntinye</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ntinye %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Malite ige ntị ka ịlele ihe QIV na-anụ.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Olu doro anya</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Otu egwu dị elu karịa olu — jiri ụda naanị olu</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Ụdị nchọpụta</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Akpaaka (a tụrụ aro)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV na-ahọrọ: Large v3 Turbo ebe kọmputa a nwere ike iso, Base ma ọ bụghị ya</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — ọtụtụ asụsụ</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>asụsụ 30 · kachasị ziri ezi, kachasị mma maka abụ · chọrọ kọmputa ngwa ngwa</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — ọtụtụ asụsụ</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>asụsụ 30 · ngwa ngwa na kọmputa ọ bụla</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Tinye ugbu a (ige ntị na-akwụsịtụ ~10 sek.)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Họrọ faịlụ…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>NA-ARỤ ỌRỤ</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>MMALITE NA-ESOTE</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Na-eji ụdị etinyere.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Na-eji ụdị Bekee dị n&apos;ime.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Ide okwu na ngwaọrụ chọrọ ụdị.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Ma ọ bụ gaa n&apos;ihu ige ntị: ụdị ọhụrụ ga-ebunye oge ọzọ ị malitere.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Ụdị ahụ ga-ebunye mgbe ị malitere ige ntị.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Họrọ ụdị nchọpụta</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Ụdị Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Malitegharịa ige ntị?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Ige ntị na-akwụsị ihe dị ka sekọnd 10 mgbe QIV na-agbanwe. Ihe ọ bụla a bụrụ ma ọ bụ kwuo n&apos;oge ahụ ga-efu.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Malitegharịa ige ntị</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Ụlọ akụ abụ — Nchọpụta ụda</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Were akara mkpịsị aka nke ndekọ NKE GỊ ka QIV mata abụ site n&apos;ụda ya — ọ kachasị mma mgbe ị na-akpọ egwu mbụ ma ọ bụ nke studio. Ụda ahụ anaghị ahapụ kọmputa a; ọ bụ naanị obere akara mkpịsị aka ka a na-echekwa, ọ bụghị ndekọ ahụ n&apos;onwe ya.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Mata abụ site n&apos;ụda</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Mgbe ndekọ dị n&apos;ụlọ akụ na-akpọ, QIV na-ezipụ abụ ahụ ozugbo ma — ọ bụrụ na ọ mụtara oge — na-eso ya.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Tinye ndekọ…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Gosi folda</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>A na-anụ ndekọ ozugbo e tinyere ha. Nchọpụta ụda na-arụ ọrụ naanị mgbe ụlọ akụ nwere ndekọ: ọ na-adaba ndekọ ndị ahụ kpọmkwem, ọ bụghị ndị ukwe na-abụ ozugbo. Ọ dịghị ihe a na-ebugo; nke a bụ ụda gị, e were akara mkpịsị aka ya na kọmputa a.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Enweghị ndekọ ugbu a. A ka na-amata abụ site n&apos;okwu a na-abụ; itinye ndekọ ebe a na-agbakwunye nchọpụta site n&apos;ụda.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Ndekọ a ga-ewere akara mkpịsị aka ha</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Ụda (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Enweghị ike ide faịlụ Ụlọ akụ abụ na %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Enweghị ike ịgụ ụfọdụ ndekọ</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Echekwaghị Ụlọ akụ abụ</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>A tụrụ aro</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Uru nke gị (edoziri n&apos;okpuru Elu). Họrọ ntọala edoziri edozi ka ịlaghachi.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>NKE GỊ</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Ọkwa ige ntị</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Elu — oke nchọpụta olu</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Nchọpụta olu</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Wụfee akụkụ jụụ iji chekwaa CPU ma zere ihe efu.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Oke jụụ</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Elu mgbafe</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Nchọpụta olu na-awụfe akụkụ dị n&apos;okpuru oke jụụ ma na-amanye ide akụkụ dị n&apos;elu elu mgbafe. Oke ahụ na-anọ n&apos;okpuru elu mgbe niile. Gbanwee ya naanị ma ọ bụrụ na ị na-ahụ nkwụsị na olu dị nro ma ọ bụ ihe efu n&apos;egwu naanị.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Uru nke gị (edoziri site na slider dị n&apos;okpuru). Họrọ ntọala edoziri edozi ka ịlaghachi.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Obere ntụkwasị obi nhata</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>A na-eleghara nhata abụ n&apos;okpuru nke a anya. Bulie ya ma ọ bụrụ na a na-ahọrọ abụ na-ezighị ezi; belata ya ma ọ bụrụ na a naghị achọpụta abụ n&apos;ezie.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Tụọ anya abụ na-esote n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Ọtụtụ ofufe na-aga n&apos;usoro: a na-achọta abụ na-eso nke dị ugbu a ngwa ngwa ntakịrị. Abụ ndị ọzọ n&apos;atụmatụ anaghị agbanwe.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Soro nhazi abụ</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Slaịd na-eso usoro abụ (ngalaba, nkwughachi, njikọ) tinyere okwu a nụrụ: ikwughachi nkwughachi ziri ezi na-apụta ma slaịd ole na ole na-awụli n&apos;ezighị ezi. Gbanyụọ: slaịd na-eso naanị okwu.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Dabaa okwu a bụrụ na ụda</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV na-egekwa ntị n&apos;ụda okwu abụ ọ bụla, ọ bụghị naanị okwu ọ na-anụ: a na-achọta abụ ngwa ngwa ma slaịd na-eso nke ọma mgbe okwu adịghị ụda nke ọma. Ọ na-eji ntakịrị ihe nhazi eserese kọmputa.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Ọ dịghị na mbipụta QIV a: etinyeghị ụdị ụda ya.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Nhata abụ</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV na-amụta site na mmezi gị: ịtinye abụ dị iche na nke o weere ma ọ bụ tụọ aro, iweghachi otu n&apos;ime ihe o weere, ma ọ bụ iwere atụmatụ. A na-ebu ụzọ kpọghachi ngwakọta ọhụrụ ọ bụla na ofufe gị na nso nso a ma debe ya naanị ma ọ bụrụ na nchọpụta akaghị njọ. Ihe niile na-anọ na kọmputa a, dị ka ederede. Ọ dịghị ihe a na-ebugo.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Tọgharịa ihe QIV mụtara</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ihe QIV mụtara</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Ihe mmụta a na-eji: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Na-eche nyocha nkpọghachi: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Tọgharịa ihe QIV mụtara?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV ga-echefu ihe mmụta ọ bụla na ofufe o chekwara iji nyochaa ha. Nchọpụta abụ ga-alaghachi n&apos;ihe ọ maara mgbe e tinyere ya.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Ngosi / idozi nsogbu</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Ahịrịokwu ihe atụ (ngosi)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Na-enye nchọpụta ihe atụ a kapịrị ọnụ dị ka “Jọn 3:16” na “Abụ Ọma 23” kama igwe okwu, maka ngosi ma ọ bụ mgbe enweghị igwe okwu.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Mgbe ọ gbanyere, nchọpụta na-atụ aro naanị (TỤỌ ARỊA) ma akara ahụ na-agụ NGOSI. Ọ na-agbanyụ mgbe QIV malitegharịrị.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Weghachi ntọala a tụrụ aro?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Weghachi</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Otú ụlọ ahụ si eme mkpọtụ na-ekpebi ụda QIV na-ege ntị. Mezie ya n&apos;okpuru Elu.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Nchọpụta olu gbanyụrụ (Elu), ya mere a na-ede akụkụ ọ bụla.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>E mere akara mkpịsị aka maka ndekọ %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Ndabara. Na-ege ntị na kọmputa a: na-enweghị ịntanetị, n&apos;efu ma na nzuzo. Ya na ụdị Whisper, ọ na-anụ ọtụtụ asụsụ; na-enweghị ya, ụdị ya dị n&apos;ime na-anụ naanị Bekee ma anaghị anụ ezigbo olu nke ọma.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Mgbasa igwe ojii site na ụdị nova-3 nke Deepgram. Igbu oge dị ala karịa na ngwaọrụ; ọ chọrọ ịntanetị na akaụntụ QIV e banyere, ọ bụghị igodo nke gị.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Ederede igwe ojii na-agafe na ọrụ igwe ojii QIV: ọ chọrọ ịntanetị na akaụntụ QIV e banyere, ọ chọghịkwa igodo nke gị.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Ọ nweghị ụdị Whisper na kọmputa a ugbu a: budata otu n&apos;elu, ma ọ bụ họrọ faịlụ ụdị.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Ụdị Whisper chọrọ processor nwere AVX2, nke kọmputa a na-enweghị: QIV na-eji ụdị Bekee ya dị n&apos;ime ege ntị.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Na-ebudata %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 na-anụ ezigbo olu nke ọma karịa ụdị Bekee dị n&apos;ime. Budata ya (%2) n&apos;ime %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Budata</translation>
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
        <translation>ụdị Bekee dị n&apos;ime</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Mmalite ọzọ: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Na-arụ ọrụ ugbu a: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>NCHỌPỤTA NA-ATỤ ARỊA</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Atụmatụ nke a dochiri — zipụ otu ozugbo site ebe a.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>GOSI OZUGBO Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Zipụ ya ozugbo (Alt+Enter, site na kiibọọdụ ma ọ bụ clicker ejikọrọ na ya).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Wepụ (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Nchọpụta na-atụ aro %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Gosi ozugbo: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 gara aga</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(ọchịchịrị)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Họrọ midia azụ</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Midia (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>DEZIE</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tinye nkebi</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · slaịd %n</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Họrọ nkebi ị ga-edezi</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Dezie bụ ebe nkwadebe. Pịa nkebi ọ bụla n&apos;aka ekpe iji nyochaa ma ọ bụ dezie slaịd ya; a naghị emetụ ihe nọ ozugbo aka.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Kewaghachi…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Onye ndezi okwu abụ n&apos;ebe ọ nọ, nwere slaịd maka nkebi ọ bụla.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Grid slaịd…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Grid slaịd zuru ezu — pịa slaịd ka ọ gaa ozugbo.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Dezie nkebi…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Dezie aha, ụdị na slaịd nkebi a.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>WỤFEE</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>OGOLOGO NKE UKWUU</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Ọ dị ogologo nke ukwuu maka ederede ala. Pịa aka nri → Kewaa abụọ.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Nhazi: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Edobere azụ n&apos;azụ okwu slaịd.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Slaịd ahụ na-egosi midia a họọrọ ugbu a.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Agba akara</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Dezie slaịd…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Kewaa abụọ</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Gbanye (gosi ozugbo)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Gbanyụọ (wụfee ozugbo)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Nhazi</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Tinye ụdị (nkebi a)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Mgbanwe (nkebi a)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Ndabara (crossfade)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Bipụ (ozugbo)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Crossfade — Ngwa ngwa</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Crossfade — Nkịtị</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Crossfade — Nwayọọ</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Midia azụ…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Hichapụ azụ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Akpaaka</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (ọ nọghị n&apos;ụdị a)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Njirimara nnwale</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Nnata NDI (Nnwale)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Gbanye Nnata NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>Ejikọghị NDI SDK — mgbanwe enweghị mmetụta ugbu a</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Chọrọ NewTek NDI SDK. Mgbe ejikọrọ ya, QIV ga-achọpụta isi iyi NDI n&apos;onwe ya ma zipụ ha na oyi akwa azụ.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Nkewa ndị na-ekwu okwu (Nnwale)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Gbanye Nkewa ndị na-ekwu okwu</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Etinyeghị ụdị — na-eji nchọpụta oghere jụụ</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Achọtaghị ụdị nkewa. Na-eji nchọpụta oghere jụụ (ndị na-ekwu okwu na-agbanwe n&apos;ezumike &gt; 1.5 sek.). Tinye ụdị nkewa na folda ngwa iji gbanye nkewa zuru ezu.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>enweghị okwu abụ n&apos;ime ya</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>achọtaghị abụ</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>ofufe “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” n&apos;usoro ofufe</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>enweghị ike ịgụ ngosipụta a</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>enweghị ike ịgụ faịlụ a</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Onye njikwa nbudata ndị ọzọ</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Ngwugwu niile</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ebudatara</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Budata niile</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>NGWUGWU</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Budata</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Ebudataghị</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Ụdị Nchọpụta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Na-ebudata…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Enweghị ike ide na %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Naanị Bekee · ọsọ ọsọ na kọmputa ọ bụla</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Ọtụtụ asụsụ · ọsọ ọsọ na kọmputa ọ bụla</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Ọtụtụ asụsụ · nke kacha ziri ezi · chọrọ kọmputa na-agba ọsọ</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Ọtụtụ asụsụ · nke kacha nta, nke kacha ghara izi ezi</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Ohere efu ezughị maka %1: ọ chọrọ %2, draịvụ nwere naanị %3 efu.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Draịvụ ejupụtala: enweghị ike ide %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Njikọ ahụ kwụsịrị tupu nbudata ahụ agwụ.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Nbudata %1 mebiri emebi, ya mere e hichapụrụ ya. Nwaa ọzọ.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Sava ahụ kwụsịrị iziga %1, ya mere a hapụrụ nbudata ahụ.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Sava ahụ zitere karịa ihe o kwuru maka %1, ya mere akwụsịrị nbudata ahụ.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Sava ahụ zitere %1 n&apos;ụdị apịakọtara (%2), nke a na-arịọghị, ya mere etinyeghị ya.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>Etinyeghị %1: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>ndekọ na-aga</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>enweghị ike ịhazi faịlụ ahụ</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>encoder emepeghị</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>enweghị ike ide na %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>enweghị ike ịmalite faịlụ ahụ</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>encoder %1 emepeghị na mbipụta a</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>nhazi vidio dara</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>enweghị encoder AAC na mbipụta a</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>encoder AAC emepeghị</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>ọ dịghị foto ruru onye ndekọ</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>enweghị ike imecha faịlụ ahụ (draịvụ ejupụtala?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Jupụta</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Enyemaka QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Chọọ n&apos;Enyemaka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Ọ dịghị ibe dabara na “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Họrọ isiokwu n&apos;aka ekpe, ma ọ bụ chọọ.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Ibe a adịbeghị n&apos;asụsụ gị, ya mere e gosiri ya na Bekee.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Metụtara</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Ọ ka na-esiri gị ike?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Kpọtụrụ nkwado QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Anyị ga-alọta ozugbo</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Agwụla</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Ọ ga-amalite n&apos;oge na-adịghị anya</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Daalụ maka ilele</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>IHUENYO EFUOLA</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>KENYEGHARỊA</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ihuenyo</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 akwụsịla njikọ — Ctrl+Shift+, iji kenye ọzọ</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n ọzọ) akwụsịla njikọ — Ctrl+Shift+, iji kenye ọzọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Ndekọ ISO nke %1 amaliteghị: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>enweghị onye ndekọ</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Enweghị ike imecha ndekọ ISO: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>ỌGBAKỌ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>IKPO OKWU</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ihuenyo</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>MPỤTA</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · isi</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Ndị enwere ike ibubata</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Faịlụ QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Faịlụ niile</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Ọkachamara mbubata</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>ỌKACHAMARA MBUBATA</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Dobe faịlụ ebe a, ma ọ bụ jiri “Tinye faịlụ…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Tinye faịlụ…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Tinye folda ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Were ngosipụta niile n&apos;okpuru folda, gụnyere ọbá akwụkwọ ProRevozoruv zuru ezu, n&apos;otu oge.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Ihe achọpụtara — pịa Bubata ka ịga n&apos;ihu.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na-esote</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Bubata</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Tinye faịlụ a ga-ebubata</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Họrọ folda ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Achọtaghị ihe ọ bụla</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Enweghị ngosipụta ProRevozoruv n&apos;okpuru
%1

Ngosipụta bụ faịlụ .pro ma ọ bụ .pro7. Ọ bụrụ na nke a bụ folda ụlọ ProRevozoruv, ha nọ n&apos;okpuru Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Etinyela folda</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Ọ dịghị ihe a ga-ebubata.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• Awụfere %1 — QIV enweghị ike ibubata ụdị faịlụ a</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• Awụfere %1 — enweghị ọbá akwụkwọ dị</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>Etinyeghị LibreOffice — ebubatara %1 dị ka naanị ederede. Tinye LibreOffice site na https://www.libreoffice.org/download/ ka ị nweta slaịd n&apos;ezie.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ Ebubatara %1 (Ọbá midia)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• Awụfere %1 — enweghị okwu abụ n&apos;ime ya</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>A chọtara ngosi %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n n&apos;ime ha adịlarị na ndepụta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Na-ebubata…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Na-ebubata %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Akagbuola mbubata: ebubataghị ndị fọdụrụ n&apos;ahịrị nchere.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>otu abụ</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>ngosi n&apos;ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>atụmatụ na nkebi ya</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>otu ụdị</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>ọbá akwụkwọ niile: abụ, midia, ụdị na atụmatụ</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>ọbá akwụkwọ ProRevozoruv niile: abụ, midia na atụmatụ</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>otu ihe n&apos;ọbá midia</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>a wụfere ya — QIV enweghị ike ibubata ụdị faịlụ a</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>a wụfere ya — enweghị ọbá akwụkwọ dị</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>AMAGHỊ</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>EDEREDE NKỊTỊ</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>NGOSI</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BAỊBỤL XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>FOLDA PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>ỤDỊ PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>Faịlụ %n na-eche n&apos;usoro</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>a wụfere ya — ọ bụghị faịlụ ederede</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>abụ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ISI IYI</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>NLELE</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>MBUBATA</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>NCHỊKỌTA</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ Ebubatara %1 → %2 (%3, %4) — Ọbá akwụkwọ</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>Nkebi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>Ahịrị %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Ihe ngosi ọgbakọ</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Ihuenyo ikpo okwu</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Eserese mgbasa</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Ngwa enyemaka</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Ụda / Nsụgharị</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Na-eche oge dị jụụ ka ọ ghara ịkwụsị ofufe na-aga ozugbo. Pịa ka imepe ya ugbu a.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>NLEGHARỊ</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>IHE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>NHỌRỌ NZUZO</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>JIRI QIV MAKA</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Ọdịdị “%1” na-ezo midia.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Ọdịdị “%1” na-ezo ederede ala.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Ọdịdị “%1” na-ezo ozi.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Ehichapụla midia (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MIDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Gosi ya n&apos;agbanyeghị</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Enweghị ike ịkpọ midia a, ya mere ọgbakọ anaghị ahụ ya: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Mụta oge</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>MỤTA OGE</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Weghachi (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Megharịa (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Hichapụ klip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>oghere na-aka akara slaịd na-esote · dọkpụrụ ka ịkpali · nsọtụ aka nri na-ebipụ · ⌫ na-ehichapụ · Ctrl+Z weghachi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / slaịd %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/sek.</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Edobere ha niile</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Kaa akara Slaịd %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA-ESOTE</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>ebe nkpọ %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>malite nchọpụta (nchọpụta ụda gbanyere) ma kpọọ ndekọ ahụ</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Ederede a mụtara</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>EDEREDE A MỤTARA</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>JIDE MMEZI</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Họrọ nkebi…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Nkebi</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ihe Whisper nụrụ, okwu n&apos;okwu…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Jide</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Enweghị mmezi ugbu a. Jide otu n&apos;elu iji kuzie nchọpụta.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hichapụ niile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Ntụkwasị obi: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slaịd %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Ejidere. Nchọpụta ga-eji ya site n&apos;oge ọzọ ọ malitere ige ntị.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Ejideghị: slaịd a nweelarị ahịrị nwere okwu ndị a.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(nkebi efuola)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>Ndenye %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>ỌBÁ AKWỤKWỌ</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Abụ ma ọ bụ ngosipụta ọhụrụ</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Abụ ọhụrụ…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Ngosipụta ọhụrụ…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Chọọ aha ma ọ bụ okwu abụ...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Niile</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Abụ</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Ngosipụta</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Enweghị nhata.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Enweghị abụ n&apos;ọbá akwụkwọ ugbu a.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Enweghị ngosipụta n&apos;ọbá akwụkwọ ugbu a.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Ọ dịbeghị ihe n&apos;ọbá akwụkwọ.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Lelee abụ</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Mechie nlele</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tinye n&apos;Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Dezie abụ…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Mụta oge…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Wepụ n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Dezie ngosipụta…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Wepụ &quot;%1&quot; n&apos;ọbá akwụkwọ? Nkebi dịlarị n&apos;atụmatụ ga-edobe okwu ha.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Wepụ abụ %n n&apos;ọbá akwụkwọ? Nkebi ndị dị n&apos;atụmatụ ga-edebe okwu ha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Wepụ abụ %n n&apos;Ọbá akwụkwọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tinye n&apos;Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>ECHEKWAGHỊ</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>WEGHACHI NDEKỌ NCHEKWA</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>GOSI FAỊLỤ</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>GOSI NDEKỌ NCHEKWA</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>MALITE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>EDOBERE ỌBÁ AKWỤKWỌ N&apos;AKỤKỤ — NCHEKWA KWỤSỊRỊ</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>EWEGHACHILA — MALITEGHARỊA KA IBUNYE</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Ndekọ nchekwa ikpeazụ alọghachila n&apos;ebe ya. Malitegharịa QIV mgbe ị dị njikere ibunye ya; nchekwa na-akwụsị ruo mgbe ahụ ka ihe ọ bụla na ihuenyo ghara ide n&apos;elu ya.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>A NAGHỊ ECHEKWA MGBANWE</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Enweghị ike ide ndekọ nchekwa ọbá akwụkwọ. Lelee ohere efu na folda ndekọ nchekwa.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Achọtaghị ndekọ nchekwa a ga-agụ. Jiri Gosi ndekọ nchekwa họrọ faịlụ n&apos;aka.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, ya mere edobere ọbá akwụkwọ n&apos;akụkụ, ehichapụghị ya.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, ya mere ebugara ọbá akwụkwọ na %2, ehichapụghị ya.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>EDOBERE NDEKỌ MGBANWE ỌBÁ AKWỤKWỌ N&apos;AKỤKỤ</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — a na-edobe mgbanwe %n na ebe nchekwa kọmputa, a ga-echekwa ha ozugbo enwere ike ide n&apos;ọbá akwụkwọ; ọ bụrụ na ị pụọ tupu mgbe ahụ, ha ga-efu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Ọkwa igwe okwu</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Ọ dịghị ụda na-eru QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Ọkwa igwe okwu %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Mpụta QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Slaịd</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Midia</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Ihe nchọ mma</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Ozi</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Nkpuchi</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ntinye vidio</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Onye ndezi ọdịdị</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ỌDỊDỊ</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Ọdịdị ọhụrụ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Dezie ọdịdị</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>NA IHUENYO UGBU A</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Ihuenyo ọ bụla nwere ike inwe ụdị na oyi akwa ya a na-ahụ n&apos;okpuru Ọdịdị a.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Chekwaa na-edobe mgbanwe gị. Ihuenyo na-agbanwe mgbe ị pịara Gaa ozugbo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Wepụ n&apos;ihuenyo</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Wepụ Ọdịdị a n&apos;ihuenyo. Ha ga-alaghachi n&apos;ụdị etinyere.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Chekwaa Ọdịdị a ma tinye ya n&apos;ihuenyo ugbu a.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>NJIRIMARA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Aha ọdịdị</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>IHUENYO NIILE</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(maka ihuenyo ọ bụla)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>NTỌALA IHUENYO Ọ BỤLA</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Hichapụ ọdịdị</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Hichapụ “%1”? Enweghị ike iweghachi nke a.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Ihuenyo ọ bụla na-eso ntọala nke ya dị n&apos;okpuru.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Ihuenyo ọ bụla na-eji ụdị a, n&apos;agbanyeghị ihe nkebi kwuru. Ihuenyo nwere ụdị nke ya n&apos;okpuru ka na-emeri.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Enweghị ihuenyo akọwapụtara na ngosipụta a)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Ngbanwe</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Nye ya ihuenyo nke ya</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Bugaa mpụta a n&apos;ihuenyo nke ya, ka Ọdịdị a nwee ike inye ya ụdị na oyi akwa dị iche.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Mpụta ndị a na-egosi otu foto. Iji mee otu dị iche, nye ya ihuenyo nke ya.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(enweghị ngbanwe)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Oyi akwa</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Oyi akwa %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>OYI AKWA</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ỊDỊ ỌKỤ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>NGWAKỌTA</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>MGBANWE</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Pịa ka ịhọrọ. Pịa ugboro abụọ ma ọ bụ Gaa ozugbo ka itinye ya n&apos;ihuenyo.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Wepụ n&apos;ihuenyo</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Wepụ Ọdịdị a n&apos;ihuenyo. Ha ga-alaghachi n&apos;ụdị etinyere.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Dezie ụdị</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ỌDỊDỊ</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Dezie ọdịdị</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Hichapụ ụdị</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>A họọrọ %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Hichapụ ụdị a? Enweghị ike iweghachi nke a.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Hichapụ ụdị</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Enweghị Ọdịdị e kere. Ọdịdị bụ nkenye ụdị nwere aha maka ihuenyo ọ bụla — dịka, ihuenyo ọgbakọ n&apos;oge otuto n&apos;ụdị dị ọkụ ebe ihuenyo ikpo okwu na-egosi ndepụta nkebi doro anya.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>Ihuenyo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Hichapụ ụdị %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Hichapụ ụdị %n? A pụghị ịmegharị nke a.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>EDEREDE ALA</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>AHA</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>OBERE ISIOKWU (nhọrọ)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>IMEWE</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Ndabara ụdị (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Zoo n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Aka ekpe</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aka nri</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>NHAZI AHỊRỊ</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>OGHERE ALA</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>ỊDỊ ỌKỤ AZỤ</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>NHA ISIOKWU</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>NHA OBERE ISIOKWU</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AGBA NGOSIPỤTA</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>AGBA EDEREDE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Agba ngosipụta</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Agba ederede</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>EDEREDE ALA</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Ederede ala ọhụrụ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Enweghị ederede ala ugbu a</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Pịa + ka ike otu — dịka aha na ọrụ onye na-ekwu okwu.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Mepụta ederede ala</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(enweghị aha)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>na-ezo mgbe sekọnd %1 gachara</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Ọ nọlarị n&apos;Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tinye n&apos;Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Dezie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>ZOO</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ZIPỤ</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Mechie / gbasaa tray midia</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MIDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Chọọ midia…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Gosi naanị ndị kachasị amasị</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>TINYE FAỊLỤ</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Nha obere foto</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Ngụkọta %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>NDEPỤTA</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Ndepụta, folda ma ọ bụ ndepụta amamihe ọhụrụ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Niile</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ndị kachasị amasị</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Nke ọhụrụ</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Ahọrọghị folda</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Na-akpọ ruo ọgwụgwụ n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Dobe faịlụ ebe a, ma ọ bụ pịa Tinye faịlụ.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” tọgbọrọ chakoo</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Folda na-ejide ndepụta, ọ bụghị midia</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Họrọ ndepụta dị n&apos;ime ya, ma ọ bụ pịa aka nri ka itinye otu.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Achọtaghị folda ndepụta amamihe a</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Folda a enweghị midia n&apos;ime ya</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Pịa ndepụta ahụ aka nri ka ịhọrọ folda.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Achọtaghị faịlụ midia: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Na ihuenyo ugbu a</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Na-akpọ dị ka azụ</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Na-akpọ — pịa ọzọ ka ịkwụsị</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Ị nweghị ike itinye faịlụ na ndepụta amamihe</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Ndepụta amamihe na-egosi ihe ọ bụla dị na folda ya. Tinye faịlụ ndị ahụ na folda ahụ, ma ọ bụ họrọ ndepụta ọzọ.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mepee folda</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Tinye midia n&apos;ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faịlụ niile (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Wepụ na ndị kachasị amasị</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Tinye na ndị kachasị amasị</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Gosi na onye njikwa faịlụ</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Nha dabara</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Nha jupụtara</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Gbatịa ka ọ jupụta</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Nha + ịgbarụ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Kwughachi</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Kpọọ otu ugboro</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Ndabara (kwughachi)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Ndabara (otu ugboro)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Akara agba</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Uhie</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Odo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Akwụkwọ ndụ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Acha anụnụ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Odo odo</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Tinye na ndepụta</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(enweghị ndepụta)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Ndepụta ọhụrụ…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Wepụ na ndepụta</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Oyi akwa</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>N&apos;ihu</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Zipụ n&apos;azụ</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Zipụ ozugbo</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Hichapụ azụ</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Mgbe vidio gwụrụ</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Jide fremu ikpeazụ</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Ojii mgbe fremu ikpeazụ gachara</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Hichapụ mgbe fremu ikpeazụ gachara</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Jiri nwayọọ gaa ojii</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Jiri nwayọọ hichapụ</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Wepụ n&apos;ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Chọta faịlụ furu efu</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Achọtakwara faịlụ ndị ọzọ furu efu na %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Ndepụta ọhụrụ</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Folda ndepụta ọhụrụ</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Ndepụta amamihe ọhụrụ…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Folda enweghị aha</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Ndepụta</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Ndepụta amamihe ọhụrụ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Hichapụ “%1” na ihe niile dị n&apos;ime ya?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gụgharịa aha</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Omume ndepụta amamihe</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Mepee ebe faịlụ dị</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Gbanwee folda…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Gbanwee folda</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Kpọọ ruo ọgwụgwụ</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Gbanyụọ — chere m</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>N&apos;usoro</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Gwakọta</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Malite ọzọ mgbe nke ikpeazụ gachara</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Gosi foto ọ bụla maka</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>sekọnd %1</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Malite ịkpọ</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Kwụsị ịkpọ</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Bugaa na</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Ọkwa kachasị elu</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Enweghị vidio ọ bụla ugbu a</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Enweghị motion ọ bụla ugbu a</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Enweghị ụda ọ bụla ugbu a</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Enweghị slaịd ọ bụla ugbu a</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Enweghị foto ọ bụla ugbu a</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Ejikọrọla faịlụ %n ọzọ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>A ga-ehichapụkwa ndepụta na folda %n dị n&apos;ime ya. Midia ahụ ga-anọgide n&apos;ọbá akwụkwọ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Ihicha igwe okwu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Okwu</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Ịbụ abụ</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Ntọala igwe okwu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke gị</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Gosi ntọala zuru ezu</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Ugboro high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Mbelata mkpọtụ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Nke nta</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Nke siri ike</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Ọnụ ụzọ mkpọtụ</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Oke ọnụ ụzọ</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Ala (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Etiti (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Elu (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Na ntinye naanị, tupu ọ banye n&apos;ụda QIV. Mbelata mkpọtụ na-agbakwunye ms 10, nke QIV na-ewepụ na ndozi oge.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Zoo ntọala zuru ezu</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Nzacha mkpọtụ ala</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Mbelata mkpọtụ</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Ọnụ ụzọ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Gbanyere</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Ọnụ ụzọ meghere</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Ọnụ ụzọ mechiri</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Okwuchukwu</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Okwu</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Nkuzi</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Edemede</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Akụkụ</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Kwụsị ofufe</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Kwụsị mmemme</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Kwụsị nkuzi</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Kwụsị ihe ngosi</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Kwụsị usoro</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Jide / gaa n&apos;ihu ofufe</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Jide / gaa n&apos;ihu mmemme</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Jide / gaa n&apos;ihu nkuzi</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Jide / gaa n&apos;ihu ihe ngosi</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Jide / gaa n&apos;ihu usoro</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(njedebe ofufe)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(njedebe mmemme)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(njedebe nkuzi)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(njedebe ihe ngosi)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(njedebe usoro)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Njedebe atụmatụ ofufe</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Njedebe atụmatụ mmemme</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Njedebe atụmatụ nkuzi</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Njedebe usoro egwuregwu</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Njedebe usoro mgbasa</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>ATỤMATỤ OFUFE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>ATỤMATỤ MMEMME ỌHỤRỤ</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>ATỤMATỤ NKUZI ỌHỤRỤ</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>USORO EGWUREGWU ỌHỤRỤ</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>USORO MGBASA ỌHỤRỤ</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>d.m. Ofufe Sọnde</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>d.m. Nnọkọ Afọ</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>d.m. Bayoloji 101 — Izu 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>d.m. Abalị Mmeghe</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>d.m. Usoro 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Akara nhọrọ (d.m. Okwuchukwu)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Akara nhọrọ (d.m. Isi okwu)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Akara nhọrọ (d.m. Nkuzi)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Akara nhọrọ (d.m. Akụkụ Mbụ)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Akara nhọrọ (d.m. Ajụjụ ọnụ)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>d.m. Pastọ Jọn Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>d.m. Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>d.m. Oriakụ Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>d.m. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>d.m. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>d.m. Pastọ Ukwu, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>d.m. Onye isi, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>d.m. Onye nkuzi sayensị, Hillside School</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>d.m. Maria Lindqvist na-eme ya</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>d.m. Onye guzobere, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Tinyekwa n&apos;ofufe ugbu a</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Tinyekwa na mmemme ugbu a</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Tinyekwa na nkuzi ugbu a</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Tinyekwa n&apos;ihe ngosi ugbu a</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Tinyekwa n&apos;usoro ugbu a</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Zipụ usoro ofufe ozugbo site na mmalite ma gaa n&apos;ihu n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Zipụ atụmatụ mmemme ozugbo site na mmalite ma gaa n&apos;ihu n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Zipụ atụmatụ nkuzi ozugbo site na mmalite ma gaa n&apos;ihu n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Zipụ usoro egwuregwu ozugbo site na mmalite ma gaa n&apos;ihu n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Zipụ usoro mgbasa ozugbo site na mmalite ma gaa n&apos;ihu n&apos;onwe ya</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ usoro ofufe a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ atụmatụ mmemme a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ atụmatụ nkuzi a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ usoro egwuregwu a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV ga-ezipụ usoro mgbasa a ozugbo n&apos;onwe ya n&apos;oge a họọrọ.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Ụka</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Mmemme</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Mmụta</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Ikpo okwu (ejije)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Mgbasa ozi</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Achọtaghị NDI runtime — tinye NDI, wee mepee QIV ọzọ.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Enweghị ike ike onye nziga NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Onye nziga NDI akwụsịghị nke ọma; a hapụrụ ya ka ọ na-arụ ọrụ iji zere ọdịda.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Ederede</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Chinedu Eze</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Pastọ Ukwu</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Nnọọ n&apos;ụlọ</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Ofufe Sọnde · elekere 10 ụtụtụ</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Hụ Chineke n&apos;anya</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Hụ mmadụ n&apos;anya</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Jeere obodo ozi</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Mee ihe ọma niile ị nwere ike, n&apos;ụzọ niile ị nwere ike.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Soro anyị mgbe ofufe gachara maka nri na ndị enyi.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Sọnde · elekere 4 ehihie · Ụlọ B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Daalụ maka ije ozi</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Ngalaba 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Amara dị ịtụnanya, lee ụtọ olu ya</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Nke zọpụtara onye ajọ omume dị ka m</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>M furu efu mgbe ahụ, ma ugbu a achọtala m</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>N&apos;ihi na Chineke hụrụ ụwa n&apos;anya nke ukwuu, na o nyere Ọkpara ọ mụrụ naanị ya…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Nnọọ na QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV na-agba ofufe gị — abụ, Akwụkwọ Nsọ, na okwuchukwu — na ihuenyo ọgbakọ na ikpo okwu, ma nwee ike SOCHIE n&apos;onwe ya site n&apos;ige ntị. Nlegharị a dị mkpụmkpụ na-egosi akụkụ ndị bụ isi nke dashboard. Ị nwere ike imepe ya ọzọ mgbe ọ bụla site na Enyemaka → Nlegharị nnabata.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Pịa Ctrl+K mgbe ọ bụla iji mepee palette iwu.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Ọbá akwụkwọ &amp; atụmatụ ofufe</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Akụkụ aka ekpe bụ ỌBÁ AKWỤKWỌ gị nke abụ na Akwụkwọ Nsọ. Dọkpụrụ ihe — ma ọ bụ pịa + — iji tinye ya n&apos;ATỤMATỤ NKEBI (usoro ọrụ gị, site n&apos;elu ruo ala). Mee abụ ọhụrụ site n&apos;ịmado okwu abụ (Faịlụ → Abụ ọhụrụ); QIV ga-ekewa ya n&apos;onwe ya ka ọ bụrụ Ngalaba / Nkwughachi / Njikọ.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Pịa abụ ọbá akwụkwọ aka nri iji Dezie ya, ma ọ bụ Bubata ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Ịga ozugbo</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Otu pịa na nkebi ma ọ bụ taịlụ slaịd na-ezipụ ya OZUGBO nye ọgbakọ ozugbo. Nnukwu ihuenyo MMEMME n&apos;aka nri na-egosi kpọmkwem ihe ọgbakọ na-ahụ. Jiri HICHAPỤ / OJII iji bipụ ihuenyo, na ỌGBAKỌ / IKPO OKWU iji gbanye mpụta ọ bụla.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Ihuenyo mmemme, iyi NDI na ndekọ niile na-eso ụdị ọgbakọ — ihe ị na-ahụ bụ ihe ha na-enweta.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Nsochi AI n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Pịa NA-EGE NTỊ iji malite nchọpụta. QIV na-ede ihe igwe okwu nụrụ ma na-eso: ọ na-adaba OKWU ABỤ a na-abụ na abụ gị ma na-aga n&apos;ihu na slaịd, ma na-achọpụta ntụaka Baịbụl ozugbo e kwuru ha. Ọ na-ege ntị na kọmputa a site n&apos;ụdị Bekee dị n&apos;ime, ma ọ bụ ụdị Whisper e tinyere na folda models; Ntọala Nchọpụta na-akpọ aha igwe ma na-enye Deepgram (igwe ojii).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Ọnọdụ Akpaaka na-ejikwa abụ na Akwụkwọ Nsọ; gbanwee gaa na ABỤ ma ọ bụ BAỊBỤL iji lekwasị anya n&apos;otu.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Nchọpụta abụ site n&apos;ụda + mmụta site na mmetụ</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Na Ntọala Nchọpụta → Ụlọ akụ abụ, tinye ndekọ nke gị ka QIV mata abụ site n&apos;ụda (ọ dị mma maka egwu mbụ na nke studio). Iji mee ka slaịd soro otu ndekọ kpọmkwem, pịa abụ ahụ aka nri → Mụta oge, kpọọ ndekọ ahụ, ma metụ otu ugboro na slaịd ọ bụla — ọ ga-eso onwe ya mgbe a na-akpọ ya.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Otu egwu na-abụ ozugbo? Nsochi okwu abụ na-ejikwa nke ahụ n&apos;onwe ya — achọghị oge.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Kwuo ntụaka (&quot;Jọn 3:16&quot;) ọ ga-egosi; kwuo &quot;amaokwu 10, amaokwu 11&quot; ọ ga-aga n&apos;ihu n&apos;ime isi ahụ. Taabụ BAỊBỤL nwere ọchụchọ, akụkụ na ọtụtụ nsụgharị.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Ntọala → mmemme akpaaka na-ekwe ka ntụaka doro anya gosi na-enweghị mmetụ nkwenye.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Ụdị &amp; ọdịdị</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Hazie mpụta ọgbakọ na ỤDỊ / ỌDỊDỊ — mkpụrụedemede, agba, azụ, nhazi ahịrị — maka ụdị ọdịnaya ọ bụla (okwu abụ ma ọ bụ Akwụkwọ Nsọ). Nkebi nwere ike ibu ụdị nke ya. Pịa ihuenyo mmemme aka nri iji họrọ azụ na-anọpụ iche maka ihuenyo gị naanị.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Ọdịdị na-ekwe ka ị gbanwee ọnọdụ zuru ezu (ụdị + oyi akwa) n&apos;otu pịa.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Ndekọ &amp; ndetu okwuchukwu AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>NDEKỌ na-ejide okwuchukwu: okwu, akara isi maka nkebi ọ bụla, na ụda dị ka WAV site n&apos;igwe okwu ige ntị (NDEKỌ na-amalite ige ntị ma ọ bụrụ na ọ gbanyụrụ). Pịa NDEKỌ aka nri maka &apos;Naanị ederede&apos; ma ọ bụrụ na ịchọghị ụda. Mgbe e mesịrị, Ndekọ gara aga nwere ike ibupụ ederede (TXT/SRT) ma mepụta NDETU OKWUCHUKWU AI — isiokwu, amaokwu Baịbụl ndị bụ isi, isi ihe na nchịkọta — echekwara dị ka faịlụ ederede.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>A na-ejide ederede mgbe ọ bụla nchọpụta na-arụ ọrụ n&apos;oge ndekọ.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Mpụta, NDI &amp; mgbasa</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Na Nhazi Ihuenyo, jikọọ ihuenyo anụ ahụ na mpụta (ọgbakọ / ikpo okwu). QIV nwere ike izipu mmemme dị ka NDI gaa OBS/vMix, dekọọ ma ọ bụ gbasaa ya site na RTMP, ma were igwefoto / DeckLink SDI / NDI dị ka ntinye vidio. Budata ụdị nhọrọ na ngwugwu Baịbụl site na Nbudata ndị ọzọ.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Enweghị ihuenyo nke abụọ? Gbanyụọ mpụta ma QIV ga-egosi nlele ya n&apos;ime ka ị nwee ike ime nnwale.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Wụfee</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na-esote</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Ikike mmemme mepere emepe</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar gụnyere ngwanrọ ndị ọzọ ndị a.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Ọkwa ikikere adịghị na mbipụta QIV Vavozarar a — wụnye ya ọzọ iji weghachi ha.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Iwu olu chọrọ Whisper na ngwaọrụ, nke mbipụta a na-agụnyeghị.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Iwu olu chọrọ ụdị Whisper. Họrọ otu na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Enweghị ike ibunye ụdị iwu olu.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Enweghị ike imepe igwe okwu maka iwu olu. Lelee na ejikọrọ otu ma họrọ ya na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>A nụrụ:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>ejikọghị</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Lelee ihe ihuenyo ọ bụla na-ezipụ. Ilele anaghị agbanwe ihe nọ ozugbo ma ọ bụ a na-agbasa.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>OGE GỤỌ</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>OZI</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>ỤZỌ</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>MPAGHARA</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>NKEBI</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>GOSI</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>OJII</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>MPỤTA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>HICHAPỤ</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Kwụsị igosi ọdịnaya ọ bụla — na-ehichapụ slaịd, midia, ọchịchịrị, na ihuenyo ngwa ngwa.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>GOSI</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Gaa na slaịd na-esote (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>EBE A GA-EHICHAPỤ</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>OYI AKWA</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>EDE</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Zoo ederede slaịd na mpụta a họọrọ. Pịa ọzọ ka iweghachi.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MIDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Hichapụ oyi akwa midia/vidio na mpụta a họọrọ. Pịa ọzọ ka iweghachi.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>EA</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Zoo ederede ala. Pịa ọzọ ka iweghachi ya.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>HICHAPỤ NIILE</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Hichapụ oyi akwa ọdịnaya niile n&apos;otu oge (slaịd, midia, vidio, ederede ala, ozi). Metụ ọzọ ka iweghachi.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>WEGHACHI</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>MPỤTA</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Gbanyụọ mpụta %1 niile kpamkpam (na-emechi windo ya). Ọ dị iche na HICHAPỤ/OJII nke na-eme ka ụzọ gbaa ọchịchịrị naanị.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Họrọ nkebi abụ iji dezie ngosi okwu abụ.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>OKWU ABỤ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>ỌSỌ</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Ahịrị kwa sekọnd. 0 na-ahapụ ya n&apos;akpaaka (site na nhata).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Chekwaa ọnọdụ ugbu a</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Jide ebe + ọdịdị + ọchịchịrị + ọnọdụ ụzọ dị ka otu ọnọdụ ọhụrụ</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Aha ọnọdụ</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Enweghị otu ọnọdụ akọwapụtara. Jiri “Chekwaa ọnọdụ ugbu a” jide ebe ozugbo, ọdịdị, ọchịchịrị, na ọnọdụ ụzọ n&apos;otu ọnọdụ ọhụrụ.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ỤZỌ</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Gbasaa na mpụta niile (ọgbakọ + ikpo okwu)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Naanị ihuenyo ikpo okwu — onye njikwa → onye na-ekwu okwu</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Naanị ọgbakọ — ozi/ọkwa na projektọ</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Dee ozi ihuenyo ngwa ngwa…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Chekwaa ozi ugbu a dị ka ntọala edoziri edozi</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Aha ntọala</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Ihuenyo ngwa ngwa nọ ozugbo</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>NTỌALA EDOZIRI EDOZI</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Hichapụ ntọala</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>NKE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>HICHAPỤ NIILE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>NA-EZU IKE</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(efu)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>MMEMME</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Mmemme</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>OGE ONYE OKWU</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Kwụsị oge gụọ</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>MALITE OGE ONYE OKWU</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>OGOLOGO OGE</translation>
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
        <translation>MALITE</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>NGOSI OGE GỤỌ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>OGE EZUOLA</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>OGE EZUOLA</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ỤZỌ %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>NKEBI UGBU A — NA-AGA N&apos;IHU N&apos;IME</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>NKEBI UGBU A — naanị n&apos;aka</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Enweghị nkebi nọ ozugbo</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Enweghị nkebi nwere ịga n&apos;ihu n&apos;onwe ya. Tinye otu n&apos;onye ndezi nkebi (sekọnd &quot;Ịga n&apos;ihu n&apos;onwe ya&quot; nke nkebi ọ bụla).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>NKEBI NA-AGA N&apos;IHU N&apos;ONWE HA</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>EDEREDE</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NDETU</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>CHỌPỤTA ỌZỌ</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>EDEREDE NA-EZU IKE</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Malite nchọpụta ka ịhụ ederede ozugbo</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Nhazi okwuchukwu, ntụaka Akwụkwọ Nsọ, isi ihe…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Akwụkwọ onye njikwa — ncheta tupu ofufe, mmezi nkebi, ndetu ụda…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>IGWE OKWU EFUOLA</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>EDEREDE OZUGBO</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Igwe okwu nchọpụta apụọla. QIV anaghị anụ ihe ọ bụla ruo mgbe ọ lọghachiri; KWỤSỊ na-akwụsị ige ntị.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Na-ege ntị…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Kpọọ / kwụsịtụ (Space)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Dọkpụrụ ka ịgagharị na vidio ozugbo</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Olu mpụta — pịa ka idozi. Nke a na-egosi olu, ọ bụghị ọkwa akara.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Kwughachi vidio a</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Mechie / mepee ụda</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MECHIE ỤDA</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>GBANYERE</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>ọkwa %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Enweghị mpaghara ugbu a. Mepee Ebe (Ctrl+Shift+V), Malite ụdị ụlọ, Tinye mpaghara, wee gbanwee gaa n&apos;ebe a.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Slaịd n&apos;otu n&apos;otu</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Mpịgharị</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>ENWEGHỊ ỤDA</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Kpalite omume %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Mpaghara %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Ndekọ gara aga</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>NDEKỌ GARA AGA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Enweghị ndekọ ugbu a.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Pịa bọtịnụ NDEKỌ na mmanya ngwaọrụ ka ịmalite otu.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Enweghị ederede — gbanye nchọpụta n&apos;oge ndekọ iji jide ya.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>Isi %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>Ahịrị ederede %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Gosi ụda na onye njikwa faịlụ</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Naanị ederede — enweghị faịlụ ụda.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Ederede okwu</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Bupụ akara isi dị ka SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Enweghị akara isi — ederede okwu ga-abụ efu.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Ederede</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Bupụ ederede okwu zuru ezu dị ka TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Na-ede…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Ndetu AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Mepụta ndetu okwuchukwu ahaziri ahazi site n&apos;ederede na AI, echekwara dị ka .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Bupụ ederede okwu ndekọ</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Ederede okwu SubRip (*.srt);;Ederede okwu WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Echekwara ederede okwu</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Enweghị ike ide %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Enweghị ike ide faịlụ ederede.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Echekwara ederede</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Ndekọ ahụ enweghị ederede ejidere. Gbanye nchọpụta n&apos;oge ndekọ iji jide ya.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Banye n&apos;akaụntụ QIV gị ka ị mee ndetu okwuchukwu AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Ndekọ ahụ dị mkpụmkpụ nke ukwuu ime ndetu site na ya.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Pụọ ma banye ọzọ iji melite akaụntụ QIV gị.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Enweghị ike ime ndetu okwuchukwu. Lelee njikọ ịntanetị gị ma nwaa ọzọ.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Ihe dị na ndekọ a yiri ntụziaka nye AI, ya mere ọrụ QIV jụrụ ya. Ọ bụrụ na ọ bụ okwu nkịtị, biko gwa nkwado QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Ọrụ QIV enweghị ike ime ndetu ugbu a. Nwaa ọzọ n&apos;oge na-adịghị anya.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>NDETU OKWUCHUKWU — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>QIV mepụtara ya site n&apos;ederede e dekọrọ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Enweghị ike ichekwa ndetu okwuchukwu: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Echekwara ndetu okwuchukwu</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Midia ngwaahịa</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chọọ</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Chọọ ma ọ bụ họrọ otu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Etinyela n&apos;ọbá midia: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Na-achọ…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Enweghị nsonaazụ.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Enweghị ike ike %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Enweghị ike ide %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Na-ebudata…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MIDIA NGWAAHỊA · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Midia stock chọrọ igodo API nke Pixabay. Tinye ya dịka %1 (ma ọ bụ na mgbanwe gburugburu QIV_PIXABAY_KEY) — nweta igodo n&apos;efu na %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>Nsonaazụ %n — pịa otu iji tinye ya n&apos;ọbá midia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Bubata site na Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Wepụta usoro ofufe nke atụmatụ dị ka nkebi. Naanị ịgụ — ọ dịghị ihe a na-edeghachi na Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Ejikọrọla na Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kwụpụ njikọ</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Jikọọ Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Banye na Planning Center na ihe nchọgharị gị, wee laghachi na QIV. Ọ dịghị ihe a na-echekwa ma e wezụga token nnweta a pụrụ ịkagbu.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>JIRI TOKEN NNWETA NKE ONWE KAMA</translation>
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
        <translation>Jiri token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Mepụta token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Ofufe</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Atụmatụ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Bubata atụmatụ</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Na-ejikọ…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Họrọ…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Na-ebunye atụmatụ…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Na-ebubata…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Na-eche ihe nchọgharị…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>Enweghị ike idebe App ID na Secret na kọmputa a.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>Ụdị ofufe %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>Atụmatụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>E bubatara ihe %n dịka atụmatụ ọhụrụ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Enweghị ike imepe .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Achọtaghị slaịd na .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Slaịd %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Onye njikwa okwuchukwu</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>ONYE NJIKWA OKWUCHUKWU</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>NHAZI ISI</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ENYEMAKA AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Nhazi isi, ntụaka Akwụkwọ Nsọ, isi ihe. Echekwara na faịlụ ngosipụta.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Mgbasawanye nhazi isi site n&apos;enyemaka Anthropic. Ọ na-ezipụ naanị ihe ị dere n&apos;okpuru; ọ dịghị ihe ọzọ.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>d.m. Ndị Hibru 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>AKWỤKWỌ NSỌ / EDEREDE</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>d.m. okwukwe dị ka ntụkwasị obi</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>AKỤKỤ / ISIOKWU</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Mepụta</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Tinye na nhazi isi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>Isi %n site na Baịbụl ịntanetị echekwara na kọmputa a (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Nke a na-ehichapụ isi %n (%1) echekwara site na Baịbụl ịntanetị dị ka NIV ma ọ bụ ESV. Baịbụl bịara na QIV ma ọ bụ ndị ị budatara ga-anọ. Isi e hichapụrụ ga-ebudata ọzọ mgbe ọzọ ị mepere ya.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Ọbá akwụkwọ nkekọrịta</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Kọmputa ọ bụla na-edobe ihuenyo na ngwaọrụ ụda nke ya maka ebe. Foto na vidio anaghị ekekọrịta ugbu a: ha na-anọ na kọmputa ọ bụla.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Mekọrịta ọbá akwụkwọ kọmputa a</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Mekọrịta ugbu a</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Ọ naghị emekọrịta n&apos;oge ofufe: ọ na-eche ruo mgbe ofufe gwụrụ.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Mmasị</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>MMASỊ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Izugbe</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ụda</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Igodo mkpirisi</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ELU</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Nchọpụta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwọk</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mmelite</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Gosi nke elu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Dezie ngosipụta</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Ngosipụta ọhụrụ</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>DEZIE NGOSIPỤTA</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NGOSIPỤTA ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Na-emelite Ọbá akwụkwọ + nkebi edobere</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Echekwara n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Aha ngosipụta</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Tinye slaịd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Chekwaa mgbanwe</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Tinye ngosipụta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Bugo elu</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bugo ala</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Wepụ slaịd</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slaịd a bụ foto. Foto ya ga-anọ otú ọ dị; ị nwere ike itinye ndetu onye okwu.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Okwu na ihuenyo</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NDETU ONYE OKWU</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>SLAỊD %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Ederede Dị Ọcha</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Eriri Siri Ike</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Nkwụsị Nwayọọ</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Ahịrị Ndị Yiri Onwe Ha</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Bilie &amp; Kpughee</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Okwu n&apos;okwu</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Nhicha Agba</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Ahịrị Na-agbatị</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Pụta nwayọọ</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Bilie</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Daa baa</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Sụọ site n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Sụọ site n&apos;aka nri</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Hichaa gaa n&apos;aka nri</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Hichaa gaa n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Hichaa gaa n&apos;elu</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Hichaa gaa n&apos;ala</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Pụta gaa n&apos;elu</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Pụta gaa n&apos;ala</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Pụta gaa n&apos;aka nri</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pụta ngwa ngwa</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Too site n&apos;etiti</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Site na nzuzo gaa na nkọwa</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Funahụ nwayọọ</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Daa pụọ</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Bilie pụọ</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Sụọ gaa n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Sụọ gaa n&apos;aka nri</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Mikpuo gaa n&apos;ala</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Mikpuo gaa n&apos;elu</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Mikpuo gaa n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Belata</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Gbaa nzuzo pụọ</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Taabụ Ntụaka</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Kaadị Nkwupụta</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Eriri Sara Mbara</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Dị Mfe</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Taabụ Na-ada</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Igwe nkụ akwụkwọ</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Rịbọn Na-emepe</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Ntụaka Mbụ</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Ogwe Ochie</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Eriri Zuru Obosara</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Akara Aha</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Kaadị n&apos;Etiti</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Ogwe Nhicha</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Sepụta Ahịrị</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Ogwe Kewara Ekewa</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Mpempe Iko</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Ederede Na-emegharị</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Akara Akụkụ Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Aha Mgbasa Ozi</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ederede Na-agba Ọsọ</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Enweghị ike ịgụ %1 dị ka ederede.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Ọ bụghị akwụkwọ ProRevozoruv 6 QIV nwere ike ịgụ.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Enweghị ike imepe %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>.proPlaylist ahụ enweghị data ndepụta n&apos;ime ya.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Ọ bụghị ndepụta ProRevozoruv (a pụghị ịgụ).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Ọ bụghị ndepụta ProRevozoruv (enweghị mgbọrọgwụ).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Enweghị ike imepe %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Ọ bụghị ụdị ProRevozoruv (a pụghị ịgụ).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Enweghị ihe ederede n&apos;ụdị ahụ.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Malite</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Ndekọ amaliteghị: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>enweghị onye ndekọ</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Enweghị ike imecha ndekọ: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ ejupụtala.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ anaghịzi ekwe ka e dee ihe na ya.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ ejupụtala. Echekwara faịlụ ahụ ruo %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ anaghịzi ekwe ka e dee ihe na ya. Echekwara faịlụ ahụ ruo %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ ejupụtala. Enweghị ike ichekwa ihe ọ bụla n&apos;ime ya.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Ndekọ kwụsịrị: draịvụ ndekọ anaghịzi ekwe ka e dee ihe na ya. Enweghị ike ichekwa ihe ọ bụla n&apos;ime ya.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Akara / Akara mmiri</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>AKARA / AKARA MMIRI</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Gosi na mpụta</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ahọrọghị foto</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Họrọ foto…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Ọnọdụ</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Elu aka ekpe</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Elu aka nri</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Ala aka ekpe</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Ala aka nri</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Ịdị ọkụ</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Oghere</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Họrọ foto akara</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Foto (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>Ebubatara “%1” n&apos;usoro ofufe</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>Ebubatara “%1” n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” enweghị abụ QIV nwere ike ịgụ</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Ebubatara ụdị “%1”</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Ebubatara %1 · %2 · %3 site na %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Ofufe ugbu a</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Usoro ofufe n&apos;oge ndekọ nchekwa</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Edekọrọ %1 · %2 · %3 na Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Edekọrọ %1 · %2 · %3 · %4 na Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — enweghị ike ide %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Enweghị ike ide %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Enweghị ike ike folda nkwadebe</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>nsụgharị nwere ikike</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — nsụgharị nwere ikike; ebupụghị ederede. Mepee ihe a na QIV Vavozarar iji gosi ederede ahụ.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>E bubatara ofufe “%1” · abụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Abụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Ụdị %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>Ofufe %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Ngosi %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ihuenyo ngwa ngwa</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>IHUENYO NGWA NGWA</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Ederede a ga-ezipụ</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ụzọ</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Ọgbakọ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ikpo okwu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Niile</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>NKE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Dee ozi n&apos;elu iji malite shelf nke ọhụrụ.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Hichapụ ihuenyo</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Zipụ nye ọgbakọ</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Zipụ na ikpo okwu</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Zipụ na ihuenyo niile</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Atụmatụ ọgụgụ</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>ATỤMATỤ ỌGỤGỤ</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Baịbụl n&apos;otu afọ</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Ọnụ</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Abụ Ọma &amp; Ilu (ụbọchị 30)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>TAA · ỤBỌCHỊ %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Etinyela ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Tinye nkebi</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Chekwaa na</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Họrọ…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Jiri ndabara</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Enweghị ike iru folda a họọrọ (draịvụ ejikọrọ?). Ndekọ na-aga na folda ndabara ruo mgbe ọ lọghachiri.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Kewaa faịlụ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ọ dịghị mgbe</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Site na nha</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Site n&apos;ogologo</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>A na-echekwa ndekọ ogologo dị ka ọtụtụ faịlụ, otu n&apos;azụ nke ọzọ, na-enweghị ihe furu efu n&apos;etiti ha.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Dekọkwaa ihuenyo ọ bụla (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Jiri folda a</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Ahazibeghị ihuenyo.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>nghọta</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (ndabara)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>nkeji %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Na-edekọ ihuenyo %n, nke ọ bụla na faịlụ nke ya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Echekwara faịlụ ihuenyo %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Na-amalite ma na-akwụsị ya na Dekọọ Mmemme. Faịlụ ọ bụla na-amalite n&apos;otu fremu.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>E chekwara ndekọ ikpeazụ dị ka faịlụ %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>egwu ụda dị iche iche emepeghị</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>enweghị ike idobe faịlụ nwere isi n&apos;ebe ya</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>enweghị ike imepe faịlụ ọzọ maka isi</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>enweghị ike ịgụ faịlụ maka isi</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>enweghị ike ịhazi faịlụ nwere isi</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>enweghị ike idetuo iyi</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>enweghị ike ide faịlụ nwere isi</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>enweghị ike ịmalite faịlụ nwere isi</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>enweghị ike imecha faịlụ nwere isi</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>akụkụ ndekọ ahụ adabaghị</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Egwu ụda dị iche iche</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Egwu 1 ngwakọta mmemme, egwu 2 naanị igwe okwu, egwu 3 naanị ụda QIV — maka ndezi mgbe e mesịrị. Ihe ọkpụkpọ na-akpọ egwu 1. Ndekọ na-aka akara isi na nkebi ọ bụla.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Dobe foto akwụkwọ ọkwa ebe a ma ọ bụ họrọ faịlụ.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Onye nyocha ntụaka</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Họrọ foto…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Mado ederede kama</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Mado ma ọ bụ dee ederede akwụkwọ ọkwa — a na-achọpụta ntụaka ka ị na-edezi.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>ACHỌPỤTARA NTỤAKA %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Họrọ nke ọzọ…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Họrọ foto</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Foto (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Enweghị ike ịgụ foto ahụ.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Na-enyocha…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Kọmputa a enweghị ike ịgụ ederede site na foto: etinyeghị asụsụ nchọpụta ederede. Tinye data asụsụ Tesseract (ngwugwu tesseract-ocr-eng, ma ọ bụ nke asụsụ gị), ma ọ bụ mado ederede akwụkwọ ọkwa n&apos;okpuru.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Tinye dị ka nkebi Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>ONYE NYOCHA NTỤAKA</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>EDEREDE A MATARA</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Kewaghachi</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>KEWAGHACHI</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(enweghị nkebi nọ ozugbo)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Tinye nkebi</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>A na-echekwa mgbanwe ka ị na-ede.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Aha nkebi</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Hichapụ nkebi a</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Ekwentị ọ bụla na-eche dị na ndepụta na Mmasị › Netwọk.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>NJIKWA EKWENTỊ</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Ruo mgbe ị zara, ọ nweghị ike ime ihe ọ bụla.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Jụ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Kwe</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Kwe ka ‘%1’ jikwaa QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 ọzọ</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Njikwa ekwentị</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Kwe ka ekwentị jikọọ (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Gbanyụọ na-emechi njikọ ekwentị ọ bụla.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Kwado ekwentị ọhụrụ n&apos;onwe ya</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Mgbe ahụ ekwentị ọ bụla na netwọk a nwere ike ijikwa QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>A na-amata ekwentị site n&apos;adreesị netwọk ya — ọ bụrụ na o nwetara nke ọhụrụ, ọ ga-ajụ ọzọ.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Na-eche nkwado</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Jụ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Kwe</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Ekwentị akwadoro</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Enweghị ekwentị akwadoro ugbu a.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>A jụrụ n&apos;oge a</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Ederede ala — Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Ederede ala — Na-emegharị</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Nlele Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>UGBU A</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Ihuenyo ọgbakọ gbara ojii.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA-ESOTE</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NDETU ONYE OKWU</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Gara aga</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Na-esote</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Soro olu</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Gaa n&apos;ihu na slaịd ka ị na-ekwu okwu site na ndetu gị. Buru ụzọ malite ige ntị.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Nha ndetu</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Ndetu dị obere</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Ndetu buru ibu</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Ọ dịghị ihe na ihuenyo</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slaịd %1 n&apos;ime %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Enweghị ndetu maka slaịd a.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>NA-ACHỌ</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>NA-ESO</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>N&apos;AKWỤKWỌ ỌZỌ</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Enweghị oge gụọ na-arụ ọrụ</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>GAFERE SITE NA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NA-ESOTE N&apos;IME %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>sava jụrụ mgbasa — lelee igodo mgbasa</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>sava WHIP jụrụ mgbasa ma ọ bụ njikọ WebRTC dara — lelee adreesị na token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>sava jụrụ mgbasa</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg nke mbipụta a enweghị SRT (ọ chọrọ iwughachi ya na libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg nke mbipụta a enweghị WHIP (ọ chọrọ iwughachi ya na whip muxer)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>enweghị ike ịhazi mgbasa</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>nhazi vidio dara</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>nhazi ụda dara</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>njikọ ọzọ kwụsịrị</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>encoder %1 emepeghị na kọmputa a (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Ebe mgbasa %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>ebe mgbasa anaghị anabata codec a — RTMP ebe a na-ebu naanị H.264; nye ebe mgbasa a mpụta H.264 nke ya</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>kọmputa a enweghị ike ịmalite encoder ya — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg nke mbipụta a enweghị encoder Opus maka WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Gaa ozugbo ugbu a?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Ọnọdụ “%1” agbanweela. Ịga ozugbo na-eji ebe mgbasa na ntọala nke panel Mgbasa.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ọ bụghị ugbu a</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Aka ekpe</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aka nri</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° aka ekpe</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° aka nri</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Buru ụzọ họrọ ekweisi gị n&apos;ahịrị Ekweisi.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Ejikọghị ekweisi — jikọọ ha, ma ọ bụ họrọ ha ọzọ n&apos;ahịrị Ekweisi.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>%1 ewerela mpụta ekweisi — bugaa ya na mpụta ọzọ.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Ahazibeghị ụzọ ekweisi — buru ụzọ họrọ ngwaọrụ ha na mpụta efu.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Ekweisi</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Ụda ụlọ</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Igwe okwu ikpo okwu</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ndabara</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Nhazi Ihuenyo</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Kenye mpụta ọ bụla ihuenyo anụ ahụ, ma ọ bụ hapụ ya na-enweghị nkenye ka ọ rụọ ọrụ na windo.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Mata: Ihuenyo</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Gosipụta nọmba na ihuenyo ọ bụla ejikọrọ.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Mata: Mpụta</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Gosipụta ọrụ mpụta ọ bụla e kenyere na ihuenyo ya.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Pịa ka ịhọrọ ebe ihuenyo a na-aga</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ihuenyo</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · isi</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ELU — ONYE ISE · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Mpụta %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Mpụta ngwaọrụ iyi a na-eji</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Ụzọ stereo abụọ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Ụda nnwale</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Na-akpọ ụda 1 kHz nke sekọnd 2 na mpụta ndị a naanị, ka ị nụ ebe ha na-aga.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Ahazibeghị ụzọ mpụta ahụ — buru ụzọ họrọ ngwaọrụ na mpụta efu.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Kwụsị</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Olu nnwale</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>ỤZỌ MPỤTA</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Ụda oghere</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Nụ ofufe ahụ n&apos;ekweisi dị ka ị nọ n&apos;ime ụlọ. Emetụtaghị igwe okwu.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Ejikọghị ngwaọrụ e kenyere</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Ndabara sistemụ</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Igwe okwu ọgbakọ — ụda midia na vidio.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Igwe okwu ikpo okwu / IEM. Otu nkebi ahụ, ngwaọrụ nke ya.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Ebe ngwakọta oghere na-akpọ</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>NSỤGHARỊ</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Enweghị ngwaọrụ</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>N&apos;ekweisi:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Họrọ ebe asụsụ a na-ada n&apos;ekweisi</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Na-akpọ obere ụda n&apos;ekweisi site n&apos;ebe slider na-atụ. Kpalie slider mgbe ọ na-akpọ.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Wepụ %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Koodu asụsụ (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Tinye asụsụ</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Jiri koodu asụsụ: mkpụrụedemede, ọnụọgụgụ na “-”, opekata mpe 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 dịlarị na ndepụta.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Naanị ụzọ — QIV anaghị edekọ igwe okwu onye ntụgharị.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ikpo okwu</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Ọgbakọ</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Na windo — e kenyeghị ihuenyo</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Wepụ mpụta a</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Agba ihuenyo</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” na netwọk</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” na kọmputa a</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>A naghị eji ya — ọ dịghị ihe na-emepe</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Na windo — windo na kọmputa a</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — kesaa na ngwa dị na kọmputa a</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — zipụ n&apos;elu netwọk</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>NGHỌTA</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Iyi nkịtị na-ese n&apos;elu ojii, nke ngbanwe enweghị ike ịkpụpụ. Mgbe e ji nghọta zipụ ya, ihe ọ bụla Ọdịdị ihuenyo a na-adịghị ese na-agafe, ka ngbanwe tinye ya n&apos;elu igwefoto.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Gbanyụọ — see n&apos;elu ojii</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premultiplied</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Ọtụtụ ndị nnata NDI na-atụ anya Kwụ ọtọ. Họrọ Premultiplied naanị ma ọ bụrụ na nke gị chọrọ ya — ma ọ bụghị ya, nsọtụ dị nro ga-agba ọchịchịrị nke ukwuu.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Zipụ ụda</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Na-ebu ụda mmemme ya na ihuenyo a — ụda QIV na ntinye mgbasa, dị ka panel Mgbasa si agwakọta ha.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Soro nhazi ozugbo</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Hapụ nke a ka ọ na-eso nhazi ozugbo ma ọ bụrụ na ihuenyo a achọghị nke ya.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Ngwaike</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Agba</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Mmezi akụkụ</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Oyi akwa</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Ụdị ikpo okwu</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>ỤDỊ IKPO OKWU</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Gbanwee ụdị maka mpụta ikpo okwu a. Ọ bara uru mgbe ihuenyo onye na-ekwu okwu chọrọ ederede buru ibu, nhazi dị mfe, ma ọ bụ agba dị iche na nke ọgbakọ.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Dị ka Ọgbakọ</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>ỌNỌDỤ NGOSI</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>A tụrụ aro ya maka ọtụtụ ihuenyo.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Ewepụla “%1”</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Usoro nnwale…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Na-egosipụta usoro nnwale na ihuenyo e kenyere mpụta a họọrọ.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Gụgharịa aha…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Tinye n&apos;ọrụ %1: ihuenyo ọhụrụ nwere ọdịnaya nke ya, ma ọ bụ ebe mgbasa ọzọ maka ihuenyo ị nweelarị.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Ihuenyo ọhụrụ — oyi akwa na ụdị nke ya</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Mpụta ọzọ — otu ọdịnaya, ebe nke abụọ</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Gbanye ma ọ bụ gbanyụọ mpụta %1 niile</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Agbanyela mpụta %1 niile</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Agbanyụla mpụta %1 niile</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>MPỤTA</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Na windo</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>OKE OBOSARA NA OGOLOGO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Weghachi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Otu</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Otu: mpụta a na-egosi foto niile.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Enyo</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Enyo: mpụta a na-egosi otu foto ahụ dị ka ndị ọzọ.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Otu otu</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Otu otu: mpụta a na-egosi otu akụkụ nke foto. Debe akụkụ nke ọ bụ n&apos;okpuru.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>ikpo okwu</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>ọgbakọ</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Họrọ ihuenyo %1 nke abụọ.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Ọ dịghị ihuenyo ọzọ ejikọrọ.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Ole na ole / n&apos;oge</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Ọtụtụ / mgbe e mesịrị</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>AKỤKỤ NKEWA</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Akụkụ %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>N&apos;OGOLOGO</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>KWỤ ỌTỌ</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Kpalie X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Kpalie Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Ngwakọta nsọtụ</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Ngwakọta nsọtụ %1% na-eme ka oke dị n&apos;ime dị nro.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Nbipụ siri ike n&apos;oke akụkụ.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Hazie ihuenyo ndị ọzọ nke otu ahụ n&apos;otu ụzọ ahụ.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Kewara ya na ihuenyo enyo ya (ntọala mgbidi ochie): ihuenyo a bụ akụkụ 1 n&apos;ime %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Pịa Otu otu ka ịhazi akụkụ ihuenyo a ebe a; ihuenyo enyo ya ga-egosi foto niile. Iji kewaa n&apos;ọtụtụ ihuenyo, tinye ha site na + → Mpụta ọzọ ma debe nke ọ bụla na Otu otu.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ahịrị</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Ahazighị ụzọ</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Ngwaọrụ ụda ụlọ</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(efuola — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: ejikọghị ngwaọrụ ụda ya — jụụ.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: mpụta %2 adịghị na ngwaọrụ ahụ (o nwere %3) — jụụ.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: %2 na-eji mpụta ndị ahụ — jụụ.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: mpaghara ma ọ bụ asụsụ karịrị akarị — ahazighị ụzọ.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>MPAGHARA</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Mpaghara ọ bụla na-akpọ naanị na mpụta nke ya, e gbuola oge ya ka ọ dakọọ na igwe okwu ndị bụ isi. Mpaghara enweghị mpụta na-agbachi nkịtị.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Ekweisi: Gbanyụrụ — họrọ ekweisi gị n&apos;ahịrị ahụ ka ịnụ Ụda oghere.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ihuenyo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ụda</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>ONYE ESE ONYONYO</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>See na-ejighị kaadị eserese</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Ọ dị nwayọ karịa, mana ọ na-edozi mpụta gbara ọchịchịrị, dọwara adọwa ma ọ bụ na-amụmụ ọkụ na kọmputa nke a na-apụghị ịtụkwasị onye ọkwọ eserese ya obi. Ọ na-arụ ọrụ mgbe QIV Vavozarar malitere ọzọ.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>Awụnyeghị NDI SDK. Mee nzọụkwụ nwụnye NDI, wee malite QIV ọzọ.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Ihuenyo ọ bụla nwere ike ịbụ isi NDI: họrọ ya n&apos;aka ekpe, pịa igbe ebe ọ na-aga, wee họrọ NDI. A na-eziga ya n&apos;aha ihuenyo ahụ, gụnyere ihuenyo ikpo okwu.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Isi mkpuchi nwere nghọta</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Naanị ederede ala na akara, n&apos;azụ nwere nghọta, maka vMix, OBS, ATEM ma ọ bụ TriCaster. Ọ na-apụta dị ka &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>NGBANWE AGBA</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Nchapụta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Ịdị omimi agba</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Ọdịiche</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Weghachi nchapụta, ịdị omimi agba na ọdịiche na ntọala mbụ ha.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Mgbazi akụkụ site na nkuku</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Dọrọ njide nkuku anọ iji mezie onyonyo a na-egosipụta ka ọ kwụ ọtọ. Jide ⇧ mgbe ị na-adọrọ maka mgbazi nke ọma.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>OYI AKWA A NA-AHỤ</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Zoo oyi akwa na mpụta a n&apos;emetụghị ihe ndị ọzọ nke vidiyo. Ọmụmaatụ ihuenyo ikpo okwu: zoo midia na Baịbụl ka onye na-arụ ọrụ hụ okwu abụ doro anya n&apos;azụ ojii, ebe ihuenyo ọgbakọ na-egosi ọnọdụ niile.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Midia</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Foto / ihe na-emegharị emegharị / vidiyo. Zoo ha na mpụta ikpo okwu ka ndetu dị ọcha.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Ozi</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Ozi dị n&apos;elu onyonyo (ụzọ ozi V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Ihe nchọ mma</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Ederede ala, ntụaka Akwụkwọ Nsọ, kaadị aha okwuchukwu.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Ederede Akwụkwọ Nsọ. Zoo ya n&apos;ikpo okwu ma ọ bụrụ na amaokwu na-aga site na ngwa ngụ ọzọ.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Slaịd ọkwa na-aga n&apos;onwe ha.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Mmemme dị ka azụ</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Mgbe ọ gbanyere, slaịd nke mpụta ọgbakọ na-apụta n&apos;azụ nhazi ikpo okwu ka ndị egwu hụ ihe na-aga ozugbo n&apos;atụgharịghị isi.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Enweghị ihuenyo ọgbakọ.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Enweghị ihuenyo ikpo okwu.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>NYOCHA</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Mpekere %1 n&apos;ime %2 n&apos;ogologo axis kwụ ọtọ.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Mpekere %1 n&apos;ime %2 n&apos;ogologo axis dina ala.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Mejupụta na-enweghị oke</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Ezigbo ihuenyo zuru ezu</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>Akụkụ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>Akụkụ %n — ihuenyo a bụ akụkụ 1 n&apos;ime %n. Usoro ha na-eso ndepụta ihuenyo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Ọmụmụ Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(ederede amaokwu adịghị)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Ntụaka ndị ọzọ site na Treasury of Scripture Knowledge site na OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ỌMỤMỤ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Tụnyere</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ihuenyo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>NSỤGHARỊ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>N&apos;ỊNTANETỊ</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>NTỤAKA NDỊ ỌZỌ  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Gosi %1 ozugbo</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Enweghị ntụaka ndị ọzọ maka amaokwu a.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Data ntụaka ndị ọzọ adịghị na mbipụta a.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Ọ nọghị na nsụgharị a</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Na-ebunye…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Ngalaba</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Ngalaba %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Nkwughachi</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Nkwughachi %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Njikọ</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Njikọ %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Tupu nkwughachi</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Tupu nkwughachi %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Mgbe nkwughachi</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Mgbe nkwughachi %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Nkwughachi</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Nkwughachi %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Mgbakwunye</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Mgbakwunye %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Egwu etiti</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Egwu etiti %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Mmalite</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Mmalite %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Mmechi</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Mmechi %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Njedebe</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Njedebe %1</translation>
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
        <translation>Egwu ngwa</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Egwu ngwa %1</translation>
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
        <translation>Pụọ ma banye ọzọ iji melite akaụntụ QIV gị.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Enweghị ike ime nhazi isi. Lelee njikọ ịntanetị gị ma nwaa ọzọ.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Ọrụ QIV enweghị ike ime nhazi isi ugbu a. Nwaa ọzọ n&apos;oge na-adịghị anya.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Enweghị ike ike folda ndekọ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Enweghị ike ike faịlụ ụda.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>enweghị ike ide faịlụ ụda %1 kpamkpam.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>enweghị ike ide faịlụ oge %1.json.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Echekwara ndekọ — lee Ndekọ gara aga.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Enweghị ike ichekwa ndekọ: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Okwuchukwu</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Enweghị ike ịmalite ndekọ: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NDEKỌ</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Malite ndekọ naanị ederede. Pịa aka nri maka nhọrọ.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Malite ndekọ okwuchukwu. Pịa aka nri maka nhọrọ.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Na-edekọ okwuchukwu — pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Na-edekọ ederede — pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Naanị ederede (enweghị ụda)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Ndekọ gara aga…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Tụọ aro usoro abụ</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>TỤỌ ARỌ USORO ABỤ</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>NCHỊKỌTA</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Site n&apos;ederede nso nso a</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Tụọ aro</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Akwụkwọ Nsọ okwuchukwu, isiokwu ma ọ bụ okwu ole na ole. QIV na-achọ ha n&apos;aha, mkpado na okwu abụ gị.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>ATỤMATỤ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Enweghị atụmatụ ugbu a — dee nchịkọta ma metụ Tụọ aro.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Etinyela</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tinye</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>Aro %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Enweghị ike idekọ ọbá akwụkwọ, ya mere a dochighị ihe ọ bụla. Mmekọrịta ọbá akwụkwọ nkekọrịta ka gbanyụrụ.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Enweghị ịntanetị — ọ ga-emekọrịta mgbe ejikọrọ</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Na-eche ruo mgbe ofufe gwụrụ</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Na-emekọrịta…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Emekọrịtara nkeji %1 gara aga</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Emekọrịtara ugbu a</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Ọ buru oke ibu ikekọrịta: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>Edobere mgbanwe %1 dị ka mbipụta</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (mbipụta %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Mmekọrịta ọbá akwụkwọ agwụla. Ewebatara: %1 · Ezipụrụ: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Mmekọrịta ọbá akwụkwọ agwụla. Ihe niile dịlarị ọhụrụ.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>Edobere mgbanwe %n dị ka mbipụta</numerusform>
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
        <translation>Enweghị Ụlọ akụ abụ ugbu a — tinye ndekọ na Ntọala Nchọpụta ma malite nchọpụta, usoro oge ga-eso egwu ka ọ na-akpọ.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Igbe ozi — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>MALITE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AKPAAKA</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>ABỤ</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BAỊBỤL</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Na-akwadebe ụdị okwu…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV na-ebunye ụdị okwu ya ka nchọpụta dị njikere mgbe ị malitere ige ntị.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>IKPO OKWU</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>DEZIE</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ỌDỊDỊ</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ATỤMATỤ NKEBI</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>JỤỌ QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>NDỊ NHAZI</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Dekọọ Mmemme na-arụ ọrụ. Pịa ka imepe panel mgbasa.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Nchọpụta: JIDE — ọ ka na-ege ntị, ihuenyo bụ nke gị</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Nchọpụta: TỤỌ ARỊA — ọ ga-atụ aro naanị ihe ọ nụrụ</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Nchọpụta: SOCHIE — ọ ga-agbanwe ihuenyo ọzọ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>KWỤSỊ</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Jụọ QIV — mee slaịd, abụ ma ọ bụ ọdịdị ọhụrụ site n&apos;arịrịọ</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Ị nọghị n&apos;ịntanetị. Okwu abụ gaa na slaịd (enweghị AI) ka na-arụ ọrụ; ihe ndị ọzọ niile na Jụọ QIV chọrọ ịntanetị.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>MGBASA</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Ụda — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Enweghị ike ịkpọ “%1” — faịlụ ụda efuola ma ọ bụ a pụghị ịgụ ya.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Ejikọghị ngwaọrụ ụda ụlọ — ụda na-akpọ na mpụta ndabara nke kọmputa a.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Enweghị ngwaọrụ mpụta ụda — vidio na ụda na-akpọ na-enweghị ụda. Ụda ga-alọghachi n&apos;onwe ya mgbe e jikọrọ ngwaọrụ.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Bubata edemede ntụgharị ejije</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Edemede ntụgharị ejije (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Enweghị ike ịgụ faịlụ ahụ.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Achọtaghị ntụgharị ejije na faịlụ ahụ.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Gbanye Mpụta → Soro slaịd site n&apos;olu ka i soro ndị na-eme ejije.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>Etinyeghị LibreOffice, ya mere enweghị ike ise %1. Tinye ya site na libreoffice.org, wee bubata faịlụ ahụ ọzọ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Enweghị ike ise %1. Faịlụ ahụ nwere ike imebi ma ọ bụ nwee okwuntughe.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” dị n&apos;Ọbá akwụkwọ dị ka ngosipụta.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>Etinyeghị LibreOffice — ebubatara %1 dị ka naanị ederede. Tinye ya site na libreoffice.org ka ị nweta slaịd n&apos;ezie.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 dị n&apos;Ọbá akwụkwọ gị — etinyere ya n&apos;atụmatụ, e zipụghị ya ozugbo.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Ọ dị ka %1. Ọ nọghị n&apos;Ọbá akwụkwọ gị — bubata ya site na SongSelect n&apos;okpuru ikike CCLI gị.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 nọ ozugbo.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Enweghị ike iru nchọpụta igwe ojii. QIV na-achọpụta na kọmputa a ma ga-anwa igwe ojii ọzọ oge ọzọ o mepere.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Kọmputa a enweghị ike iso Large v3 Turbo, ya mere QIV gbanwere gaa n&apos;ụdị ngwa ngwa.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Igwe okwu nchọpụta alọghachila — na-ege ntị ọzọ</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Pịa ka ịkwụsị.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Igwe: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Ntụkwasị obi nchọpụta</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Ọbá akwụkwọ gị nweelarị ukwe ọ bụla dị na ngwugwu ahụ.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faịlụ</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Ofufe ọhụrụ</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nkebi ọhụrụ…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Abụ ọhụrụ…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Ngosipụta ọhụrụ…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Jụọ QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Bubata</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Faịlụ…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Ukwe ọha</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Edemede ntụgharị ejije…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Bupụ</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Ngosipụta…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Ofufe ugbu a dị ka ndepụta QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Dekọọ Ọbá akwụkwọ na Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Gosi folda QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Jiri QIV maka</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Nbudata ndị ọzọ…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Mmasị…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Pụọ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Dezie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Weghachi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Megharịa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Bipụ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Detuo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Mado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ niile</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Lelee</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Palette iwu</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Ihuenyo ngwa ngwa…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Mpụta</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Nhazi Ihuenyo…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Ebe…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Ụdị…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Nhazi ikpo okwu…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slaịd na-esote</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Slaịd gara aga</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Gbanye/gbanyụọ ọchịchịrị</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Hichapụ ihuenyo ngwa ngwa</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Hichapụ ederede</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Hichapụ midia</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Hichapụ ederede ala</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hichapụ niile</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Nlele Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Soro slaịd site n&apos;olu</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Weghachi ntinye Jụọ QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Weghachi ọnọdụ</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Mgbasa…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ngwaọrụ</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Tụọ aro usoro abụ…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Onye njikwa okwuchukwu…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Atụmatụ ọgụgụ…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Onye nyocha ntụaka…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Mkpuchi nsụgharị…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Midia ngwaahịa…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Ebe ọrụ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ikpo okwu</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Abụ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Dezie</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Atụmatụ nkebi</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Gosi/zoo tray midia</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Gosi/zoo panel aka nri</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Gosi/zoo ahịrị ọnọdụ</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Gosi/zoo ihuenyo ọgbakọ</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Gosi/zoo ihuenyo ikpo okwu</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Malite / kwụsị sava njikwa dị anya</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Akara / Akara mmiri…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>N&amp;chọpụta</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Gbanye/gbanyụọ ige ntị</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Jide nchọpụta</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Nchọpụta na-eso ozugbo</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Nchọpụta na-atụ aro naanị</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Weghachi mkpali akpaaka</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Gosi atụmatụ nchọpụta ozugbo</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Ntọala Nchọpụta…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Akpaaka (abụ + Akwụkwọ Nsọ)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Naanị abụ</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Naanị Baịbụl</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Kesaa data ojiji</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…gụnyere aha abụ</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Ederede a mụtara…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Ndị n&amp;hazi</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Onye ndezi ọdịdị</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Kewaghachi</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Nhazi abụ</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Onye nyocha azụ</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Onye nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Ọmụmụ Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Ndekọ gara aga…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Enyem&amp;aka</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Enyemaka QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Mkpirisi kiibọọdụ</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Gosi folda ụdị Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Lelee mmelite…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ihe ọhụrụ</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Nlegharị nnabata</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Njirimara nnwale…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Buru ụzọ tinye nkebi abụ iji wuo nhazi abụ.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 adịghị na mbipụta a.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Emechiri mpụta</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Mpụta (enyo — ihuenyo 1)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Mpụta na ihuenyo mpụga</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Emechiri ihuenyo ikpo okwu</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>E gosiri ihuenyo ikpo okwu</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Mgbasa NDI amalitela</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Njikwa dị anya: %1  ·  ngwaọrụ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 na-eche nkwado</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Njikwa dị anya kwụsịrị</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Njikwa dị anya: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Njikwa dị anya: enweghị ike ijikọ :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>WEGHACHI</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Weghachi ọnọdụ ikpeazụ (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>TINYE</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Jide ọnọdụ mpụta ugbu a (nkebi, ọdịdị, ọchịchịrị, ụzọ) dị ka ọnọdụ.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Ofufe ọhụrụ amalitela.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Bupụ ngosipụta</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Ngosipụta QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Mbupụ dara: enweghị ike ide %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Ebupụrụ nkebi %n na %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Usoro ofufe tọgbọrọ chakoo — tinye abụ tupu ibupụ ya.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Bupụ ofufe</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Ndepụta QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Enweghị ike ibupụ ofufe: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Ebupụrụ ofufe na %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Edekọrọ ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Gosi na onye njikwa faịlụ</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>ENWEGHỊ EBE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>NA-EZU IKE</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Gbanye/gbanyụọ nchọpụta abụ na Akwụkwọ Nsọ</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>IGWE OKWU ONYE NJIKWA</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NDEKỌ</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Na-agbasa ozugbo</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Mgbasa kwụsịrị</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Mgbasa na-ejikọ ọzọ — nnwale %1 n&apos;ime %2, ọ ga-anwa ọzọ n&apos;ime sekọnd %3</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>DARA</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Ndekọ kwụsịrị mgbe QIV mechiri ikpeazụ: echekwara %1 ruo %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Ndekọ kwụsịrị mgbe QIV mechiri ikpeazụ, ọ dịghịkwa ihe nke %1 a pụrụ ichekwa.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Gosi</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>NA-ECHEKWA NDEKỌ</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>NDEKỌ MMEMME</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Enweghị ike ichekwa ebe na %1. A na-edobe mgbanwe gị ruo mgbe QIV mechiri; lelee ikike folda ahụ na oghere.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Pịa ka ịhụ ya na panel mgbasa.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>Omume %n — pịa aka nri iji gụgharịa aha ma ọ bụ hichapụ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Kpochapụ usoro ofufe ma malite ofufe ọhụrụ?

A ga-ewepụ nkebi %n. Abụ ndị dị n&apos;ọbá akwụkwọ gị agaghị emetụta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Onye ndezi ụdị</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Akara / Akara mmiri</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Mkpuchi nsụgharị</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Atụmatụ ọgụgụ</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Onye nyocha ntụaka</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Midia ngwaahịa</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>NDEKỌ KWỤSỊRỊ</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 na %n ndị ọzọ</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Mgbanwe Echekwaghị</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>Enweghị ike ide mgbanwe %n n&apos;ọbá akwụkwọ, ha ga-efu ma ọ bụrụ na ị pụọ na QIV Vavozarar ugbu a: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Pụọ ma Tufuo Ha</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Apụla</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Ebubatara ntụgharị ejije %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>Etinyela ukwe ọha %n n&apos;Ọbá akwụkwọ gị.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Dezie slaịd</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slaịd a bụ foto. Foto ya ga-anọ otú ọ dị; ị nwere ike itinye ndetu onye okwu.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Naanị slaịd ederede ka a pụrụ idezi site na windo a.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Aha nkebi (nhọrọ)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>d.m. Ngalaba 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Ahịrị</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NDETU ONYE OKWU</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Naanị gị na-ahụ ndị a — na nlele onye ngosi, ọ bụghị na ihuenyo ọgbakọ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Grid slaịd</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slaịd %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Pịa slaịd ka ọ gaa ozugbo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaịd %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Isiokwu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Isi ihe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nhota</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Foto n&apos;aka ekpe</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Foto zuru ezu</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Okwu abụ</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Nkebi</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Nkwupụta</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Nnabata</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Onyinye</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Ọnụọgụgụ</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ VIDIO</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>FOTO</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Faịlụ ahụ anọghịzi ebe ahụ.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Enweghị ike ịghọta faịlụ ahụ.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV enweghị ike ịmata ụdị ụda faịlụ a.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Ụda faịlụ a dị n&apos;ụdị mbipụta a na-adịghị ejikwa.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Ịghọta ya were oge dị ogologo nke ukwuu, a kwụsịrị ya.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Faịlụ ahụ enweghị ụda QIV nwere ike ịgụ.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Ọ bụ naanị akụkụ nke ụda ka agụrụ, nke na-ezughị iji were akara mkpịsị aka nke ọma.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Ndekọ ahụ dị mkpụmkpụ ma ọ bụ jụụ nke ukwuu iji were akara mkpịsị aka ya.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Ụlọ akụ abụ ejupụtala: ọ na-ejide naanị ndekọ %n. Wepụ otu iji tinye ọzọ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>enweghị okwu abụ n&apos;ime ya</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>A NỤRỤ ABỤ</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Chọta na SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wepụ</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Slaịd ikpeazụ</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Nke mbụ na nke ikpeazụ</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Slaịd ọ bụla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Slaịd mbụ</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Zipụ slaịd a ozugbo (na-etinye abụ ahụ n&apos;atụmatụ)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaịd %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Akara:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nọmba</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Nkebi</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Ihe nkọwa taịlụ slaịd ọ bụla na-egosi</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Aha nkebi</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Naanị nọmba</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Otuto:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Slaịd ndị na-egosi otuto CCLI abụ ahụ (aha, ndị dere ya, ©, nọmba CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Tinye n&apos;atụmatụ</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Họrọ abụ site n&apos;Ọbá akwụkwọ</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Pịa abụ n&apos;akụkụ aka ekpe ka ị lelee slaịd ya ebe a, wee Tinye n&apos;atụmatụ.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Tinye ọkọlọtọ aha…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Wepụ ọkọlọtọ ebe a</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Gbanwee ọnọdụ…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Enweghị ọnọdụ echekwara ugbu a.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Ahịrị dị n&apos;ime [mkpọchi anọ] bụ ntụziaka, ha anaghị egosi na ihuenyo.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>ỌKỌLỌTỌ ECHEKWARA</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Enweghị ọkọlọtọ echekwara ugbu a.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>ỌKỌLỌTỌ ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Aha (nhọrọ)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Tinye</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>ụlọ na-ekwu okwu. slaịd na-eso.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jisọs sịrị ya: Mụ onwe m bụ ụzọ ahụ, na eziokwu ahụ, na ndụ ahụ: ọ dịghị onye na-abịakwute Nna m ma ọ bụghị site na m.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Jọn 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Na-amalite…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ụdị %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Onye nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>ONYE NHAZI IKPO OKWU</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Ederede</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Ozugbo</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Ọdịdị</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Foto</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Vidio</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>NHAZI</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Nhazi ọhụrụ — họrọ ntọala edoziri edozi ma ọ bụ malite efu</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Ọhụrụ site na ntọala</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Nhazi efu</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Pịa nhazi ka idezi ya. A na-echekwa mgbanwe ka ị na-aga; Gaa ozugbo na-etinye ya n&apos;ikpo okwu.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ONYE NYOCHA</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Mbipụta %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nhazi ọhụrụ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gụgharịa aha</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Mee oyiri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Hichapụ nhazi %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ozugbo</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Nhazi a na-achịkwa ihuenyo ikpo okwu ugbu a.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Zipụ nhazi a na ihuenyo ikpo okwu ozugbo.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Họrọ vidio</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Họrọ foto</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Vidio (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Foto (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Slaịd ugbu a</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slaịd na-esote</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Oge gụọ</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Elekere sistemụ</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Aha ngosipụta</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Ntụkwasị obi AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Ozi ikpo okwu</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Ndetu onye njikwa</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Ọnụọgụ slaịd</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Ọnọdụ na ndepụta</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Akwụkwọ Nsọ — Ntụaka</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Akwụkwọ Nsọ — Nsụgharị</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Akwụkwọ Nsọ — Ederede amaokwu</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Akwụkwọ Nsọ na-esote — Ntụaka</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Akwụkwọ Nsọ na-esote — Ederede amaokwu</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Họrọ oghere ị ga-edezi</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>EDEREDE OZUGBO</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>EDEREDE</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>IHE</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — na-agagharị ka onye okwu na-ekwu okwu</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Enyo maka iko teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Agba njupụta</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>NJUPỤTA</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ISI IYI</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Họrọ faịlụ…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Họrọ %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Agba ederede</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>AGBA</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gbara agba</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>NHAZI AHỊRỊ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Ederede elu ma ọ bụ ala</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Ederede elu</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Ederede ala na-edobe amaokwu ogologo n&apos;ime igbe kama ibipụ ha.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Obere</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Ukwu</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ỊDỊ ỌKỤ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>FREMU (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Hichapụ oghere</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Ihuenyo Ikpo Okwu QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slaịd %1 n&apos;ime %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Nkebi %1 n&apos;ime %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Slaịd ugbu a</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Nkebi na-esote</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Aha nkebi</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Elekere</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ederede</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Onye nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Weghachi (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Megharịa (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>NHAZI</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Ndabara</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>IHE</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ONYE NYOCHA</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Ozugbo ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Họrọ ihe ị ga-edezi, ma ọ bụ tinye otu site n&apos;akụkụ.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>EDEREDE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>AGBA</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Agba ihe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Hichapụ ihe</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Mgbede ọma unu niile, daalụ maka ịbịa n&apos;abalị a.

Onye okwu mbụ anyị etinyela afọ iri abụọ n&apos;ịmụ ala oke osimiri.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>NHAZI IKPO OKWU</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Malite ụdị ụlọ</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Tinye mpaghara</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Tinye igwe okwu</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Wepụ mpaghara</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Aha mpaghara</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Igbu oge</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>N&apos;aka</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ụda olu</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Ọkwa nha</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Weghachi njikwa ụda niile n&apos;ọkwa nha</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Bipụ ala</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Ugboro</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Mpaghara %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Enweghị ụdị ụlọ — pịa Malite ka ịmalite.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>akpaaka %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Mpaghara %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Ọnọdụ onye na-ege ntị — dọrọ iji bugharịa ya</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Igwe okwu %1 na %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>IKPO OKWU</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>AZỤ</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>NA-ESOTE</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>IKPO OKWU</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>UGBU A</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Ofufe Sọnde</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(ndetu onye njikwa)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Slaịd 1 n&apos;ime 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Abụ 1 n&apos;ime 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vidio</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Foto</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Enweghị nkebi nọ ozugbo</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Họrọ nkebi site n&apos;akụkụ, ma ọ bụ bụọ abụ — nchọpụta akpaaka ga-awụli ebe a.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NA-ESOTE</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Sava azaghị n&apos;oge.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Sava zara HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Edobeghị igodo Pixabay API.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Azịza ọchụchọ buru oke ibu.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Ọrụ midia ngwaahịa zitere azịza a na-apụghị ịgụ.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL nbudata efu.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Naanị adreesị https ka a na-ebudata.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Enweghị ike ide %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Nbudata kwụsịrị n&apos;oge.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Ihe ndabere</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Otuto</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Okike</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Ihe nkọwa</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Enweghị ike ịmepụta faịlụ mkpọchi ọbá akwụkwọ; a naghị echekwa mgbanwe.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Mbipụta QIV Vavozarar ọzọ na-eji ọbá akwụkwọ a; a naghị echekwa mgbanwe e mere ebe a.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Eweghachiri ndabere; a gaghị echekwa mgbanwe ruo mgbe QIV Vavozarar malitere ọzọ.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Ọbá akwụkwọ emepeghị; a naghị echekwa mgbanwe.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Etinyela ọbá akwụkwọ n&apos;akụkụ; a naghị echekwa mgbanwe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 na %n ndị ọzọ</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Ndekọ mgbanwe ọbá akwụkwọ mebiri, ya mere enweghị ike ịgụghachi nchekwa ikpeazụ dị n&apos;ime ya; e debere mbipụta ya na %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Ndekọ mgbanwe ọbá akwụkwọ mebiri, ya mere enweghị ike ịgụghachi nchekwa ikpeazụ dị n&apos;ime ya (nke %1); e debere mbipụta ya na %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Draịvụ nwere ọbá akwụkwọ ejupụtala (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Enweghị ike ide faịlụ ọbá akwụkwọ (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Enweghị ike ide ihe na folda ọbá akwụkwọ %1, ya mere anaghị echekwa mgbanwe.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>usoro ofufe</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>atụmatụ</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>ọbá akwụkwọ midia</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>ụdị</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>ọdịdị</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>nhazi ikpo okwu</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>ihuenyo na mpụta</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>ederede ala</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>otu ọnọdụ</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>ndetu</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>ntọala ndị ọzọ</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Nchekwa ikpeazụ tupu QIV Vavozarar akwụsị erughị n&apos;ọbá akwụkwọ: %1 anọghị n&apos;ime ya dịka e chekwara ha n&apos;ikpeazụ. E debere mbipụta ndekọ mgbanwe nke nwere ha na %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Enweghị ike ide ihe ọzọ na ndepụta ndekọ mgbanwe ọbá akwụkwọ %1, ya mere mgbanwe ikpeazụ na-eche ka echekwaa ya; ọbá akwụkwọ na-aga n&apos;ihu na-enweghị faịlụ ahụ.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Enweghị ike ide mgbanwe na ọbá akwụkwọ (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Ụda mgbasa</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Bitrate AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Ọnụego nlele</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s na 48 kHz dabara YouTube na Facebook; 160–320 kb/s maka ofufe nwere ọtụtụ egwu. Ọ na-arụ ọrụ site na Gaa ozugbo na-esote.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, akụkụ abụọ)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Ihe na-apụ</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Ụda QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Ọkwa ụda QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Vidio, ọgụgụ azụ na nkebi ụda — ihe QIV na-akpọ n&apos;ụlọ.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ntinye</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Ọkwa ntinye</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Ọwa</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Igwe okwu, ngwaọrụ ụda, mixer, ma ọ bụ loopback (nlele mpụta) agwakọtara na mgbasa. Ndabara bụ ntinye sistemụ.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Ndozi oge</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Ndozi oge na millisecond</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Na-eme ka ụda dakọọ na foto. N&apos;elu efu na-egbu oge ụda (igwefoto na-abịa n&apos;azụ); n&apos;okpuru efu na-ewebata ya n&apos;oge.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Mpụta</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Enweghị ntinye — naanị ụda QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Ntinye ndabara sistemụ</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Mechiri ụda — pịa ka imepe</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Mepee ụda mgbasa</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Mechie ụda mgbasa</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Ntinye a bụ loopback nke ngwaọrụ QIV na-akpọ, ya mere o buru ụda QIV. E wepụrụ ụda QIV na ngwakọta iji zere ụda nlọghachi.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Ntinye loopback na-ebukarị ụda QIV. Ọ bụrụ na mgbasa na-anụ ya ugboro abụọ, gbanyụọ ụda QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Ntinye a dị n&apos;otu ngwaọrụ ahụ QIV na-akpọ. Ọ bụrụ na ọ na-anụ mpụta QIV, gbanyụọ ụda QIV iji zere ụda nlọghachi.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Atụfuru sekọnd %1 nke ụda ntinye: ọ na-abịa n&apos;ngọngọ karịrị ihe QIV nwere ike ijide.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>Ejikọghị “%1”. Ụda mmemme enweghị ntinye ruo mgbe ọ laghachiri.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>Ejikọghị “%1”. A na-eji ntinye ndabara sistemụ, “%2”, ruo mgbe ọ laghachiri.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Ederede okwu</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Na mgbasa</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Ederede okwu na mgbasa</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Etinyere n&apos;ime</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Ederede okwu mechiri emechi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Edobeghị ederede okwu ozugbo ka o ruo mgbasa. Gbanye ha na Ntọala › Ederede okwu ozugbo (“Naanị mgbasa na ndekọ” ma ọ bụ “Ihuenyo na mgbasa”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>A na-ezipụ ya dị ka ederede okwu mechiri emechi CEA-608 n&apos;ime vidio: ndị na-ekiri na-agbanye ya site na bọtịnụ CC. Na YouTube, debe Closed captions na “Embedded 608/708” na Live Control Room. Naanị asụsụ mkpụrụedemede Latin.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Mgbasa anaghị ebu ederede okwu; ihuenyo ka na-egosi ha ma ọ bụrụ na Ntọala kwuru otu ahụ.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Esere n&apos;ime foto: onye ọ bụla na-ekiri na-ahụ ha, ndekọ na vidio na-ahụkwa ha.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Nkebi ọ bụla gara ozugbo n&apos;oge mgbasa na-aghọ isi. Mgbe mgbasa gachara, detuo ha na nkọwa vidio YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 n&apos;ime sekọnd %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ugbu a</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 chọrọ: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Ọ dịghị ihe ga-eme ruo mgbe ị họọrọ.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ọ bụghị ugbu a</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>mgbasa ikpeazụ ka na-agwụ.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Edobeghị ebe mgbasa.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Mbipụta a enweghị encoder mgbasa (QIV_WITH_FFMPEG gbanyụrụ).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Kọmputa a enweghị ike iso AV1 ngwanrọ (SVT-AV1) na %1p na %2 fps. Họrọ mkpebi ọzọ na panel Mgbasa iji lelee ya, gbasaa na %3p, ma ọ bụ họrọ encoder kaadị eserese.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Kọmputa a enweghị ike iso %1p na %2 fps. Họrọ mkpebi ọzọ na panel Mgbasa iji lelee ya, ma ọ bụ gbasaa na 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Enweghị ike imepe ebe mgbasa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Enweghị ike ịmalite mgbasa. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Pampụ mgbasa akwụsịghị nke ọma; a hapụrụ ya ka ọ na-arụ ọrụ iji zere ọdịda.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Njikọ mgbasa kwụsịrị — na-ejikọ ọzọ…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>njikọ ọzọ kwụsịrị</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Enweghị ike imepe ngwaọrụ njide: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Njikọ ọzọ nke mgbasa kwụsịrị mgbe nnwale %n gasịrị.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Ejikọghị ntinye ụda “%1” — ụda mmemme enweghị ntinye ruo mgbe ọ laghachiri.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Ejikọghị ntinye ụda “%1” — ụda mmemme na-eji ntinye ndabara sistemụ, “%2”, ruo mgbe ọ laghachiri.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Ntinye ụda “%1” alaghachila n’ụda mmemme.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Adreesị SRT chọrọ onye nnabata na port, dịka srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Okwuntughe SRT bụ mkpụrụedemede 10 ruo 79.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL nkwado</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Jiri</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Dejupụta sava nkwado nke ikpo a. Ọ na-ewere otu igodo mgbasa ahụ.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>E wepụrụ igodo mgbasa n&apos;adreesị: QIV na-agbakwunye igodo na sava nkwado n&apos;onwe ya.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Gbanwee gaa na ya ma ọ bụrụ na isi sava dara</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Zipụ na ha abụọ n&apos;otu oge</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Ebe mgbasa nnwale (igodo nzuzo ma ọ bụ nke edepụtaghị)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Ọnọdụ nnwale na-agbasa naanị n&apos;ebe nnwale; Gaa ozugbo anaghị eme ya.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL sava nkwado</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Ọnọdụ nkwado nke ikpo: njikọ abụọ, mbugo okpukpu abụọ. Ọ na-akpọ isi ya ma na-agbanwe n&apos;onwe ya.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Otu igodo mgbasa ahụ. QIV na-aga na nkwado mgbe enweghị ike iru isi sava, ma na-anọ ebe ahụ ka ọ na-arụ ọrụ.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Nke ahụ abụghị adreesị sava, ya mere e debeghị ya: sava nkwado na-amalite na rtmp:// ma ọ bụ rtmps:// na aha ya. Igodo mgbasa na-aba n&apos;ohere igodo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Mpụta</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Mpụta maka ebe mgbasa a</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Nye ebe mgbasa a nha, bitrate ma ọ bụ codec nke ya — Facebook na 1080p n&apos;akụkụ YouTube na 4K. Mpụta dị iche bụ encode nke abụọ.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Dị ka mgbasa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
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
        <translation>Jiri ntọala mgbasa</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Kwụ ọtọ</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>IHUENYO NCHERE</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Ọgụgụ azụ</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Enweghị ọgụgụ azụ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>nkeji %1</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>N&apos;ụlọ kwa</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Gosi ya na ihuenyo ọgbakọ kwa, ọ bụghị naanị na mgbasa.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Okwu nke gị (nhọrọ)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Okwu ihuenyo nchere</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Wepụ</translation>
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
        <translation>Ụda dara ụda</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Oge dị mkpụmkpụ</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Ngụkọta</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Kachasị n&apos;ezie</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nhazi ọkwa</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ebumnuche</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Ebumnuche ụda</translation>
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
        <translation>−23 LUFS · mgbasa ozi (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Tọgharịa ọgụgụ ụda</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Hazie ọkwa n&apos;onwe ya ruo ebumnuche</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Na-eji nwayọọ ebuga ọkwa mgbasa niile n&apos;ebumnuche — ọ bụghị n&apos;etiti ahịrịokwu ma ọ bụ abụ — ya na limiter na-edobe kachasị n&apos;okpuru −1 dBTP. Ngụkọta ụda na-agụ site na Gaa ozugbo.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · ebumnuche %1</translation>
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
        <translation>Ọnọdụ nnwale: omume. Naanị ebe nnwale (ma ọ bụ ọ dịghị ebe) na-anata mgbasa a.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Ndị na-ekiri na-ahụ ihe niile mgbe sekọnd ndị a gachara.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Mgbasa</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>MGBASA</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Ndị na-ekiri na-ahụ ihe niile mgbe sekọnd ndị a gachara.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>NNWALE</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Ọnọdụ nnwale: omume. Naanị ebe nnwale (ma ọ bụ ọ dịghị ebe) na-anata mgbasa a.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Gaa ozugbo</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Mechie (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Hichapụ ozi a ebe a na na windo isi.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Akụkụ mgbasa</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>IHUENYO NCHERE</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Igbu oge dị ala (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Maka ikpo na-erughị otu sekọnd: tinye ebe mgbasa nwere adreesị https:// na ibe Ebe mgbasa. Igodo ya bụ bearer token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Tinye ebe mgbasa</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Gbasaa n&apos;ọtụtụ ebe n&apos;otu oge. QIV na-encode foto otu ugboro; ebe mgbasa ọ bụla chọrọ òkè nke ya nke mbugo gị.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Gbasaa na %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — naanị n&apos;ọnọdụ Nnwale</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>NA NKWADO</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>NKWADO DỊ NJIKERE</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Dezie</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Dezie %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Kwụsị mgbasa iji gbanwee ebe mgbasa.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Gbanwee sava, igodo, nkwado na mpụta nke ebe mgbasa a.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Sava nkwado: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Wepụ ebe mgbasa a</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL sava</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (nhọrọ)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer token (nhọrọ)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>igodo mgbasa</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Igodo mgbasa</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Okwuntughe (nhọrọ)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Okwuntughe</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Igbu oge</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Igbu oge SRT na millisecond</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Bipụ ugbu a (sek. %1)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Kwụsị ebe mgbasa ọ bụla, gụnyere mgbasa kwụ ọtọ.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Kwụsị mgbasa</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Gaa ozugbo (nnwale)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Malite mgbasa n&apos;ebe mgbasa ọ bụla gbanyere.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Ọ na-agwụ n&apos;ime sekọnd %1: foto e gbuoro oge ka na-apụ.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Kọmputa a na-eme ihe dị ka %1 n&apos;ime fremu %2 kwa sekọnd. O nwere ike ime %3p na %4 fps nke ọma — gbanwee?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Gbanwee gaa na %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Mgbasa ga-aga n&apos;ihu na %1 fps na-enweghị nkwụsị. Ọ dịghị ihe ga-agbanwe ma ọ bụrụ na ị pịaghị.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ntọala edoziri edozi</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Ebe mgbasa na ntọala echekwara, dịka “Sọnde YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Enweghị ntọala edoziri edozi</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Chekwaa dị ka ntọala…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Melite “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Gụgharịa aha ntọala…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Hichapụ ntọala…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Chekwaa dị ka ntọala</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Ntọala na-edobe ebe mgbasa, mkpebi, ọnụego fremu, bitrate na ntọala vidio. Igodo mgbasa na-anọ n&apos;akpọchiri na kọmputa a.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Gụgharịa aha ntọala</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Aha ntọala</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Hichapụ ntọala “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Ebe mgbasa dị na panel Mgbasa ga-anọ otú ha dị.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Faịlụ pere mpe karịa H.264 na otu foto ahụ. Ndị ndezi ochie nwere ike ọ gaghị emepe ha.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Maka ndezi. Buru ibu: ruo ihe dị ka GB 65 kwa awa na 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Na-edekọ okwu, ederede ala na akara n&apos;elu nghọta, na-enweghị igwefoto, iji tinye n&apos;elu vidio nke gị. Buru ibu: ruo ihe dị ka GB 150 kwa awa na 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Ndekọ mmemme</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Dị ka mgbasa (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (nghọta)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>MKPEBI</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>ỌNỤEGO FREMU</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>ỤDỊ FAỊLỤ</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Gosi na onye njikwa faịlụ</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Mbipụta a enweghị encoder ndekọ, ya mere Dekọọ Mmemme adịghị.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Dekọọ Mmemme adịghị ebe a.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kwụsị ndekọ</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Dekọọ Mmemme</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Na-emecha faịlụ…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Echekwara: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Mgbasa na-egosi</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ntinye vidio</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Gosi igwefoto dị ka oyi akwa mmemme</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Igwefoto</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Ọ dịghị (naanị slaịd)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Foto mgbasa</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Mkpebi</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Ọnụego fremu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Nke gị…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate nke gị na kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Igwefoto gbanyụrụ</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Naanị slaịd — ahọrọghị igwefoto</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Na-amalite igwefoto…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Okwu abụ na amaokwu na-apụ dị ka ederede ala.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Okwu abụ na amaokwu na-apụ n&apos;ihuenyo zuru ezu. Gbanye ederede ala n&apos;ụdị ma nye ihuenyo a ụdị ahụ iji gbasaa ọdịdị mgbasa ozi.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Ruo ebe %n n&apos;otu oge</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Nwaa ọzọ ugbu a</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Nwaa %1 ọzọ</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Jikọọ ebe mgbasa a ọzọ ugbu a, na-echeghị nnwale ọzọ.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>NLAỊGHACHI sek. %1</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>Ọ NỌGHỊ OZUGBO</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>NA-EJIKỌ…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>OZUGBO · %1 N&apos;IME %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 N&apos;IME %2 NỌ OZUGBO</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>NA-EJIKỌ ỌZỌ</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>ANAGHỊ EZIPỤ</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 anọghị ozugbo</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 nọ ozugbo</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Na-esote: %1 na %2 (%3, kwa izu)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Na-esote: %1 na %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg nke mbipụta a enweghị SRT (ọ chọrọ iwughachi ya na libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Nwalee njikọ</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Obere nnwale na sava ebe mgbasa ọ bụla tupu ịga ozugbo: ọ na-elele na sava na-anabata igodo mgbasa (ma ọ bụ okwuntughe SRT) ma tụọ mbugo. A naghị ezipụ foto.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Kwụsị nnwale</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Na-anwale %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Ntụkwasị obi</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>NNWALE</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Igbu oge mgbasa</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Kwụsị ozugbo</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Mgbe ị kwụsịrị</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Bipụ ugbu a</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Kwụsị mgbasa ugbu a. Sekọnd ikpeazụ dị n&apos;igbu oge agaghị apụ.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Ọnọdụ nnwale (omume)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Naanị mpaghara</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Ọ dịghị ihe na-apụ na kọmputa a: a na-eme mgbasa ahụ, gbuo ya oge, tụọ ya, ọ dịghị ebe ọ na-aga.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Igbu oge ọhụrụ na-arụ ọrụ site na Gaa ozugbo na-esote: ịgbanwe ya mgbe ọ nọ ozugbo ga-awụfe ma ọ bụ kwughachi sekọnd maka onye ọ bụla na-ekiri.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Ndị na-ekiri na-ahụ ihe niile sekọnd ndị a n&apos;azụ, ka e nwee ike ijide mmejọ tupu ọ pụọ. Ikpo na-agbakwunye igbu oge nke ha n&apos;elu.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Ozugbo na igbu oge sekọnd %1.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Ọ na-agwụ n&apos;ime sekọnd %1: foto e gbuoro oge ka na-apụ.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Zipụ sekọnd %1 ikpeazụ, wee kwụsị</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Gaa ozugbo anaghị agbasa n&apos;ebe mgbasa a kara akara dị ka nnwale.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Gaa ozugbo na-arụ mgbasa niile ebe a (encoder, igbu oge, ahụ ike) ma ọ dịghị ebe ọ na-ezipụ ya.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Gaa ozugbo na-agbasa naanị na: %1. A naghị emepe ebe mgbasa ọha.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>USORO OGE</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Mgbe oge ruru, ọkọlọtọ na-agụ sekọnd 10 azụ ya na Kagbuo. Gaa ozugbo na-eji ebe mgbasa na ntọala dị n&apos;elu. QIV ga-emeghe.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Mgbe</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ihe na-eme</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Kwa izu</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Tinye n&apos;usoro oge</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Ọ dịghị ihe ahaziri.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>kwa izu</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Wepụ n&apos;usoro oge</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 na-anabata naanị ruo %2. Belata bitrate, ma ọ bụghị ya a pụrụ ịjụ mgbasa.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 na-atụ aro ihe dị ka %2 maka %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Na-ejikọ…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 n&apos;ime %2 nọ ozugbo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Na-ejikọ ọzọ</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Anaghị ezipụ</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>MGBASA NA NDEKỌ</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Malite ma ọ bụ kwụsị mgbasa ma ọ bụ ndekọ mgbe nkebi a gara ozugbo.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Gaa ozugbo (na-ebu ụzọ jụọ)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Buru ụzọ jụọ m</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Na-amalite mgbe a malitere macro a, ya na ntọala mgbasa echekwara.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Mgbe nkebi a gara ozugbo, ọkọlọtọ na-ajụ tupu ihe ọ bụla emee.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Ọ na-eme ozugbo nkebi a gara ozugbo. Gaa ozugbo na-eji ebe mgbasa na ntọala nke panel Mgbasa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Lelee ọzọ</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Buru ụzọ mechie ngwa ndị ọzọ, wee lelee ọzọ.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Elu</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Ntọala vidio elu</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ogo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Njikwa ọnụego</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe kwa</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Oge n&apos;etiti keyframe na sekọnd</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frames na-enye foto ka mma ntakịrị maka bitrate ma na-agbakwunye igbu oge fremu ole na ole. Baseline enweghị ha.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate na-agbanwe agbanwe</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Mgbe netwọk ebe mgbasa enweghị ike iso, QIV na-ebelata bitrate ya nke nta nke nta ma bulie ya ọzọ mgbe o nwere ike — foto dị nro kama nke kpọnwụrụ.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Tọgharịa na ndabara</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC na-enye otu foto ahụ na ihe dị ka otu ụzọ n&apos;ụzọ atọ bitrate pere mpe. YouTube na-anabata ya (Enhanced RTMP); Facebook na Twitch anaghị — nye ha mpụta H.264 nke ha.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 nke processor mere (SVT-AV1). YouTube na-anabata ya site na Enhanced RTMP; ọtụtụ ikpo ndị ọzọ anaghị.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 chọrọ kaadị eserese NVIDIA RTX 40, AMD RX 7000 ma ọ bụ Intel Arc ma ọ bụ nke ọhụrụ karịa — ma ọ bụ Ngwanrọ (SVT-AV1) n&apos;okpuru Elu, na processor siri ike. YouTube na-anabata ya site na Enhanced RTMP; ọtụtụ ikpo ndị ọzọ anaghị.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Ikpo ọ bụla na-anabata H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 na-eme AV1 na processor, n&apos;ọnọdụ oge n&apos;ezie ya. 1080p na 60 fps na 1440p chọrọ processor siri ike: QIV na-elele na kọmputa a nwere ike iso tupu ọ gbasaa ha. Ọsọ na-ahapụ ohere kachasị maka ndị ọzọ nke QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Encoder ngwanrọ na-eji processor kama kaadị eserese — ọ dị nwayọọ, 4K nwere ike ọ gaghị eso.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Akpaaka na-ebu ụzọ nwaa encoder processor, wee nwaa nke kaadị eserese. Ọsọ na-ahapụ ohere karịa maka ndị ọzọ nke QIV; Ogo na-etinye karịa na fremu ọ bụla.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Naanị encoder a ka a na-anwa. Ọ bụrụ na kọmputa a enweghị ya, mgbasa agaghị amalite.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 na-agbasa Main profile.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 na-agbasa bitrate na-adịgide adịgide ozugbo: ọnọdụ igbu oge dị ala ya enweghị bitrate na-agbanwe agbanwe.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Ikpo na-arịọ bitrate na-adịgide adịgide. Bitrate na-agbanwe agbanwe na-echekwa mbugo na foto kwụ otu ebe mana ọ nwere ike ime ka ndị na-ekiri chere.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Ikpo na-arịọ keyframe kwa sekọnd 2.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Na-elele na kọmputa a nwere ike ime %1 na %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Kọmputa a enweghị ike ịmalite encode %1, ya mere mgbasa na-anọ na %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Kọmputa a mere naanị %1 n&apos;ime fremu %2 kwa sekọnd na %3, ya mere mgbasa na-anọ na %4. Nwaa 30 fps, ma ọ bụ mechie ngwa ndị ọzọ ma lelee ọzọ.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Kọmputa a na-eso %1 na %2 fps (o mere fremu %3 kwa sekọnd).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Encoder %1 emepeghị na kọmputa a na nhọrọ a — họrọ encoder ma ọ bụ codec ọzọ.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Kọmputa a ga-eji %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) na-ebu H.264, ya mere ebe mgbasa a na-enweta encode H.264 nke ya.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube na-anabata %1 site na Enhanced RTMP; ihe dị ka otu ụzọ n&apos;ụzọ atọ bitrate pere mpe na-enye otu foto ahụ.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 na-anabata ruo 1080p. Nye ebe mgbasa a mpụta 1080p nke ya, ma ọ bụghị ya a pụrụ ịjụ mgbasa.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 na-anabata naanị H.264. Nye ebe mgbasa a mpụta H.264 nke ya.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 site na RTMP chọrọ sava na-anabata Enhanced RTMP. Nwalee ya tupu ofufe.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Ọ bụ naanị ndị nnata SRT ole na ole na-anabata AV1. Nye ebe mgbasa a mpụta H.264 ma ọ bụ HEVC nke ya, belụsọ na nke gị na-anabata ya.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Ngwanrọ (processor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Akpaaka</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Ngwanrọ (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ọsọ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ogo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Na-agbanwe agbanwe (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Na-adịgide adịgide (CBR)</translation>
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
        <translation>Nyere aka melite nchọpụta</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV nwere ike izipu data ojiji ka anyị hụ otú nsochi akpaaka si arụ ọrụ n&apos;ezie — ma ọ na-adaba na slaịd ziri ezi, otú o si emeghachi ngwa ngwa, na otú o si anagide ngwaike dị ka nke gị. Ọ bụ naanị ụzọ anyị ga-esi mata ọdịiche dị n&apos;etiti Whisper na ngwaọrụ na nchọpụta igwe ojii n&apos;ofufe n&apos;ezie.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>A naghị ezipụ: ụda, ederede, okwu abụ, ederede slaịd, faịlụ gị, ma ọ bụ ihe ọ bụla gbasara ụka gị ma ọ bụ ndị otu ya.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>A na-ezipụ: igwe nke rụrụ ọrụ, ugboro ole nchọpụta ziri ezi, ụdị ngwa na sistemụ, na koodu njehie.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Tinyekwa aha abụ</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Nhọrọ. Ọ na-enyere anyị aka ịmata abụ ndị nchọpụta na-esiri ike.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Ị nwere ike ịgbanwe nke a mgbe ọ bụla na menu Nchọpụta.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Mba, daalụ</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Kesaa data ojiji</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>N&apos;akụkụ nke ọzọ, QIV na-ajụ sava mmelite maka ụdị ọhụrụ sekọnd 8 mgbe ọ bụla ọ malitere; gbanyụọ nke ahụ na Mmasị › Mmelite.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Onye ndezi ụdị</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Gosi/zoo rula</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Gosi/zoo ntụziaka etiti + otu ụzọ n&apos;ụzọ atọ</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Kpọọ mmegharị mbata, njide na mpụta ugboro ugboro</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Weghachi (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Megharịa (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Chekwaa mgbanwe ndị a na-agbanweghị ụdị nọ ozugbo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Ụdị ọhụrụ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Ụdị ederede ala ọhụrụ</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>ỤDỊ EDEREDE ALA</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Tinye ndebiri slaịd</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>SLAỊD</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>IHE</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Tọgharịa nhazi ụdị a na ndabara dị n&apos;ime</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>USORO OYI AKWA</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>TINYE IHE</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Ederede</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Ọdịdị</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Na-arụ ọrụ</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Ụdị a na-achịkwalarị mpụta ọgbakọ.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Mee ka ọ rụọ ọrụ</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Zipụ ụdị a na mpụta ọgbakọ ozugbo.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Ụdị ọhụrụ %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Ụdị ederede ala ọhụrụ</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Hichapụ “%1”? Enweghị ike iweghachi nke a.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Hichapụ ụdị</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Ewepụla ụdị</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>E hichapụrụ ụdị ị na-edezi na windo isi. A na-egosi ụdị na-arụ ọrụ kama — echekwaghị mgbanwe gị na ụdị e hichapụrụ.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ederede</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Gụgharịa aha ihe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Ederede ala — ndabara ụdị a</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Okwu abụ</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Baịbụl</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Na-emegharị</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Tụnyere nsụgharị %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Isiokwu</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Efu</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Tụnyere nsụgharị 2</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Tụnyere nsụgharị 3</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Tụnyere nsụgharị 4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Nhazi</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gụgharịa aha</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Mee oyiri</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Jiri maka %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Tọgharịa nhazi</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Dochie ihe dị na ndebiri “%1” na nhazi dị n&apos;ime?

Enweghị ike iweghachi nke a site na Mechie — jiri Weghachi ma ọ bụrụ na ị gbanwere obi.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Edobere: %1. Ụdị na-edobe opekata mpe otu imewe.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Edobere: %1. Ụdị ọ bụla na-edobe imewe Okwu abụ, Baịbụl na Ntụnyere ya.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Imewe slaịd ndị a na-anọ</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Hichapụ “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Hichapụ imewe slaịd %1?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Hichapụ imewe slaịd</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Tụnyere %1 — amaokwu</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Tụnyere %1 — nsụgharị</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Bubata mkpụrụedemede</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Mkpụrụedemede (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>AZỤ</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Otu agba</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Ngbanwe</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>A naghị ese ihe ọ bụla n&apos;azụ ihe — maka ederede ala na key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>SITE NA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>AGBA</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Agba azụ</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>RUO</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Njedebe ngbanwe agba</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>AKỤKỤ</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MIDIA AZỤ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Họrọ…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Họrọ foto azụ</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Foto (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>DABAA</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Jupụta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dabaa</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Gbatịa</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>MEE KA Ọ GBAA ỌCHỊCHỊRỊ</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Họrọ ihe ka idezi ya, ma ọ bụ tinye otu n&apos;okpuru.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>OKWU ABỤ &amp; AKWỤKWỌ NSỌ</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>NHAZI AHỊRỊ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Aka ekpe</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aka nri</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>OGHERE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AGBA NGOSIPỤTA</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Agba ngosipụta</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>EDEREDE</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Agba ederede</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Imewe Okwu abụ, Baịbụl na Ntụnyere niile dị n&apos;ụdị a na-ekekọrịta ya.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>EDEREDE ALA</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Dobe ya site na nhazi ahịrị na oghere ụdị a</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Dobe ya site na nhazi ahịrị na oghere ederede ala ọ bụla</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Gbanyere: imewe na-aga aka ekpe, etiti ma ọ bụ aka nri ma nọrọ n&apos;oghere ederede ala ọ bụla chọrọ. Gbanyụrụ: ọ na-anọ kpọmkwem ebe e sere ya ebe a.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Hichapụ ihe</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>GBANYERE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>GBANYỤRỤ</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>A NA-AHỤ</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>MKPỌCHI</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>ỌDỊNAYA</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Ederede a kapịrị ọnụ</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Bubata faịlụ mkpụrụedemede (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gbara agba</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Ahịrị n&apos;okpuru</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Ahịrị n&apos;etiti</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Nha mmalite — Nhazi nha na-edozi ya n&apos;igbe</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Nha mkpụrụedemede</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Mkpụrụedemede ukwu niile</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Ụdị mkpụrụedemede</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Agba ederede</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Mgbe niile nha mkpụrụedemede dị n&apos;elu. Ederede ogologo na-agafe igbe.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Na-ejupụta igbe: ka o si buo ibu ka o dabara, karịa ma ọ bụ pere mpe karịa nha mkpụrụedemede.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Ọ naghị adị obere karịa nha mkpụrụedemede; ọ na-eto n&apos;oghere efu.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Ọ naghị ebu ibu karịa nha mkpụrụedemede; ọ na-ebelata naanị mgbe ederede ga-agafe.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Ederede elu ma ọ bụ ala</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Ederede elu</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Nhazi nha</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Obere</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Ukwu</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Oke nha</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Otu okwu n&apos;ahịrị ọ bụla</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Otu mkpụrụedemede n&apos;ahịrị ọ bụla</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Wepụ nkwụsị ahịrị</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Dochie nkwụsị ahịrị</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Mgbanwe ahịrị</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Dochie ya na</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Nhazi n&apos;ogologo</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Nhazi kwụ ọtọ</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>AHỊRỊ</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>MKPỤRỤEDEMEDE</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Akara gburugburu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Onyinyo</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Ịdị ọkụ</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Akụkụ</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Mbughari</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ịgbarụ</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Faịlụ a họọrọ</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Foto slaịd</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Slaịd ọ bụla na-egosi foto nke ya ebe a.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Ahọrọghị foto</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Họrọ foto…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Họrọ foto</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Foto (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ỊDỊ ỌKỤ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>N&apos;ihu</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Dobe aka ekpe</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Etiti n&apos;ogologo</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Dobe aka nri</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Dobe n&apos;elu</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Etiti kwụ ọtọ</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Dobe n&apos;ala</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>H</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>TỤGHARỊA</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>WUO (MBATA)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Pụta nwayọọ</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Sụọ elu</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Sụọ ala</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Sụọ aka ekpe</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Sụọ aka nri</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Bụọ ibu n&apos;ime</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>OGOLOGO OGE</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>IGBU OGE</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SOCHIE</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Soro agba ederede ala ọ bụla, ma ọ bụ kpebie otu ebe a</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Ngosipụta</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Ederede (dị nro)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Agba a kapịrị ọnụ</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>ỌDỊDỊ</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>NJUPỤTA</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Akụkụ anọ</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Gburugburu</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Ọdịdị ọgwụ</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ọdịdị akwa</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Nha site n&apos;ederede</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Na-eto ma na-ebelata ya na ederede, ka aha ogologo ghara ịgafe mmanya ya</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>AKỤKỤ</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ELU/ALA</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>AHỊRỊ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Elu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>ỌKPỤRỤKPỤ</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Dị ka e mere ya (debe)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Kwụ otu</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Nwayọọ na mmalite</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Nwayọọ na njedebe</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Nwayọọ na mmalite na njedebe</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Nkwụsị dị nro</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Gafere ma lọghachi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke gị</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>NWAYỌỌ</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MMEGHARỊ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>BATA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>PỤỌ</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Niile</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Mkpụrụedemede</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Okwu</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Nwayọọ apụ</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Bilie</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Daa</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>OTU N&apos;OTU</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>NHA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Ihe a</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Eserese niile</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>NA NKE NA-ESOTE</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Nke ọ bụla</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Okwu ogologo na-ebelata ka ha dabara n&apos;ahịrị ndị a tupu ha agafee</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>AHỊRỊ KACHASỊ</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Pịa Kpọọ ka ikiri ederede ala niile.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Enweghị ihe ugbu a</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Pịa ugboro abụọ ka ịgụgharị aha</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Weta n&apos;ihu</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Zipụ n&apos;azụ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Zoo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Gosi</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Hichapụ ụdị %n? A pụghị ịmegharị nke a.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Maka Okwu Abụ</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Maka Baịbụl</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>Ihe %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Ọchịchịrị ndabara</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Uhie siri ike</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Ọcha dị mfe</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Budata</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ọ bụghị ugbu a</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Mkpuchi nsụgharị</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>MKPUCHI NSỤGHARỊ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>EDEREDE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ASỤSỤ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Bekee</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Asụsụ Spanish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Asụsụ French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Asụsụ German</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Asụsụ Portuguese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Asụsụ Korea</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Asụsụ China</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Asụsụ Arabic</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ỌNỌDỤ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Elu</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Etiti</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ỤDỊ</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Ederede ala</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Ọkara nghọta</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Naanị ederede</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>NLELE</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Gosi</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>A tụrụ aro: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Lelee mmelite</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mepee ibe nbudata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Na-elele mmelite…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>I nwere ụdị %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 dị</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
I nwere ụdị %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar dị ọhụrụ</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Ụdị %1 bụ nke kachasị ọhụrụ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Enweghị ike ilele mmelite: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 dị.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Nkọwa</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Oge ikpeazụ mbugo gị zipụrụ naanị ihe dị ka %1; nke a chọrọ ihe dị ka %2. Belata bitrate, ma ọ bụ gbasaa n&apos;ebe ole na ole.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Mbugo gị eburula ruo %1 ugbu a; nke a chọrọ ihe dị ka %2. Nwaa ya tupu ofufe.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Ofufe, abụ otuto na ọgụgụ Baịbụl. QIV na-eso abụ na onye nkwusa.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Nnọkọ, okwu na onyinye nsọpụrụ. Ngosipụta ndị okwu, ederede ala ndị ọbịa na ederede okwu ozugbo.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Nkuzi na nkuzi mahadum. Slaịd gị na-eso gị ka ị na-akụzi, ya na ndetu maka gị naanị.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Ejije na ihe ngosi. Ntụgharị ejije na nkebi na-eso ndị na-eme ejije.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Mgbasa, podcasts na ihe ngosi ozugbo. Teleprompter onye ndu, ederede okwu na mgbasa na ahụ ike mgbasa.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Gịnị ka ị ga-eji QIV mee?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV na-agba mmemme, nkuzi, ejije na mgbasa ozi ugbu a. E hazirila gị maka ụka; ọ dịghị ihe ga-agbanwe ma ọ bụrụ na ị họrọghị ihe ọzọ.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV na-edozi okwu ya, nhazi mmalite ya na otú o si ege ntị ka ọ dabara n&apos;ihe ị na-eme. Ị nwere ike ịgbanwe nke a mgbe ọ bụla.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Echekwara ya na ihe ngosi a. Gbanwee ya mgbe ọ bụla site na Faịlụ → Jiri QIV maka.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Gaa n&apos;ihu</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Enweghị ike ịgụ faịlụ ebe. E debere ya dị ka %1; QIV na-amalite na-enweghị ebe.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Enweghị ike ịgụ faịlụ ebe %1, enweghịkwa ike ibuga ya n&apos;akụkụ. A gaghị echekwa mgbanwe ebe.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Chọpụta n&apos;onwe ya</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Gbanyere</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Hichapụ ebe</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Hichapụ ebe “%1”? A ga-ehichapụ ụdị ụlọ ya na mpaghara ya na ya.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Ebe</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>EBE</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Aha ebe ọhụrụ…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Mepụta ebe site na nhazi ihuenyo + mpụta ugbu a</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Họrọ ebe</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Ma ọ bụ dee aha n&apos;aka ekpe iji jide nhazi ihuenyo + mpụta ugbu a dị ka profaịlụ ebe ọhụrụ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Gbanwee gaa n&apos;ebe a</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ugbu a</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>nkeji %1 gara aga</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>awa %1 gara aga</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>NA-ARỤ ỌRỤ</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>Profaịlụ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Enweghị ebe ugbu a.
Jiri ebe dị n&apos;elu jide
nhazi ugbu a.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Kwụsị iji ebe a</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Ọ na-edobe ebe ahụ mana ọ kwụsịrị iji ya: QIV anaghịzi ahazi ya mgbe o mepere. Ihuenyo gị na-anọ otú ha dị; a na-agbanyụ mpaghara ebe ahụ.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gụgharịa aha</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>DATA NKỌWA</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Emere</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ojiji ikpeazụ</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>MPỤTA</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>ihuenyo %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Ejideghị nkenye ihuenyo.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Gbanyụrụ</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>E mere ya na Mac: ịgbanwe gaa n&apos;ebe a na-ahapụ ihuenyo kọmputa a otú ha dị.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>MGBASA OZI</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Gbanyere — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>MGBANWE METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>A na-eji ya naanị na Mac; e debere ya na ebe ahụ maka ya.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>NCHỌPỤTA</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ASỤSỤ</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Jiri ntọala izugbe</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Akpaaka (ọtụtụ asụsụ)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Gụgharịa aha ebe</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>E nweelarị ebe a na-akpọ “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Asụsụ ebe dị iche na nke izugbe</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Ebe a na-ahọrọ %1. Asụsụ nchọpụta izugbe gị ugbu a bụ %2. Tinye ntọala ebe?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Tinye nke ebe</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Debe nke izugbe</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Pịa ka ilele · pịa ugboro abụọ ka ọ gaa ozugbo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>OZUGBO</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Dọkpụrụ ka ịhọrọ akụkụ igwefoto foto kwụ ọtọ na-egosi.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Ọnọdụ mbipụ kwụ ọtọ</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Igwefoto gbanyụrụ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Kwụ ọtọ 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels na TikTok: e bipụrụ igwefoto ka ọ kwụ ọtọ, e hazighachi okwu, buru ibu, pụọ na bọtịnụ ngwa ndị ahụ.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Zipụ kwụ ọtọ na</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate kwụ ọtọ</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Bitrate nke mgbasa kwụ ọtọ n&apos;onwe ya. Akpaaka dabara nha kwụ ọtọ na ọnụego fremu.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Dekọọ ya site na Dekọọ Mmemme</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Kwụsị kwụ ọtọ</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Buru ụzọ tinye ebe mgbasa n&apos;okpuru.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Akpaaka (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 na %3 fps na-apụ na %4 — nke ya, ọ bụghị %5 nke isi mgbasa.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Kwụ ọtọ: ozugbo na %1 n&apos;ime %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV na-eso edemede ọ bụla</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Slaịd, teleprompter ikpo okwu na ntụgharị ejije na-aga ugbu a ka onye okwu na-ekwu okwu, a gụrụ ya site na ndetu onye okwu ma ọ bụ edemede. Gbanye ya site na Mpụta › Soro slaịd site n&apos;olu.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Jụọ QIV na-ede ihe ndepụta slaịd gị</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Kọwaa slaịd ị chọrọ, ma ọ bụ mado ndetu gị ma ọ bụ nhazi isi, Jụọ QIV ga-eji AI dee ha. Ị na-enyocha ihe ndepụta ahụ ma tinye ya n&apos;atụmatụ gị: ọ dịghị ihe na-aga ozugbo site na Jụọ QIV, ọ naghị edekwa okwu abụ ma ọ bụ amaokwu Baịbụl site na ncheta.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Ụzọ ise iji QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Ụka, Mmemme, Mmụta, Ikpo okwu ma ọ bụ Mgbasa ozi: QIV na-eji okwu gị ma malite site n&apos;ụdị nhazi gị. Ihe ngosi ọ bụla na-echeta nke ya. Gbanwee ya mgbe ọ bụla site na Jiri QIV maka, na menu Faịlụ.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Ngwaọrụ onye okwu</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Ndetu na slaịd ọ bụla (ndetu PowerPoint na-abịa ya na ngosipụta), nlele onye ngosi nwere ugbu a, na-esote na oge gị, na igodo clicker na-arụ ọrụ.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Ederede okwu ozugbo</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ihe onye okwu na-ekwu, dị ka ahịrị ederede okwu: na ihuenyo ụlọ, naanị na mgbasa na ndekọ, ma ọ bụ ha abụọ. A naghị ede abụ.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Iwu n&apos;ime ndetu gị na usoro mgbasa ozi</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Dee [LT: Name, Title], [SCENE: Welcome] ma ọ bụ [ATEM: cam 2] na ndetu, QIV ga-eme ya mgbe onye okwu ruru ya. Tinye akara obere ahịrịokwu n&apos;ihu: nbipụ na-adị sekọnd 1–3 mgbe okwu ahụ gachara. Nye ihe ọ bụla n&apos;usoro ogologo ezubere, mgbe ọ nọ ozugbo mmanya ịga n&apos;ihu na-egosi otú ihe ngosi si aga na mgbe ị ga-emecha.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Ọnọdụ na-echeta ikpo okwu</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Ọnọdụ na-echetakwa nhazi ikpo okwu ugbu a, ma nwee ike ịmalite mgbasa: ihuenyo na-ebu ụzọ gbanwee, wee QIV na-ajụ mgbe niile “Gaa ozugbo ugbu a?” tupu ọ gaa ozugbo. Pịa ọnọdụ aka nri iji họrọ nhazi ikpo okwu ya na ihe ọ na-eme na mgbasa.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Gbasaa n&apos;ọtụtụ ebe — ma soro</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Panel mgbasa ọhụrụ</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Mpụta › Mgbasa… nwere ihe niile ugbu a n&apos;ibe asaa: ebe mgbasa, ụda, vidio, ndekọ, ederede okwu na isi, mpụta ndị ọzọ, na usoro oge. Ọ ga-amalite n&apos;oge na-adịghị anya, Anyị ga-alọta ozugbo na Daalụ maka ilele na-apụta na mgbasa n&apos;otu pịa, nkebi, ọnọdụ ma ọ bụ usoro oge nwere ike ịmalite mgbasa.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Dabaa okwu a bụrụ na ụda</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV na-egekwa ntị n&apos;ụda okwu abụ ọ bụla ugbu a, ọ bụghị naanị okwu ọ na-anụ, nke na-enyere aka mgbe ndị ukwe ma ọ bụ otu egwu na-eme mkpọtụ na-eme ka okwu ghara ịdị ụda. Na Soro nhazi abụ, slaịd na-eso usoro abụ (ngalaba, nkwughachi, njikọ), ya mere nkwughachi ziri ezi na-apụta. Ha abụọ gbanyere na Ntọala Nchọpụta.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV na-agwa gị ihe ọ na-anụ</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Akara NA-EGE NTỊ na-ekwu ma ntinye dị mma, ọ bụ egwu ka ukwuu, ọ dị jụụ nke ukwuu, ọ dị elu nke ukwuu ma ọ bụ ọ dị jụụ — na ihe a ga-eme, dịka inye QIV ụda olu site na tebụl.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Ọ na-amụ anya mgbe ọ na-ege ntị</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV na-eme ka kọmputa na ihuenyo ya mụrụ anya ugbu a mgbe ọ na-ege ntị, ya mere ofufe na-enweghị onye nọ na tebụl na-aga n&apos;ihu na-eso. Mgbanwe ọhụrụ na ntọala Izugbe na-eme ka kọmputa mụrụ anya mgbe ọ bụla QIV mepere. Debe laptọọpụ ejikọrọ na ọkụ na mkpuchi ya meghere: mkpuchi mechiri emechi ka na-eme ka ọ hie ụra.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Ndekọ okwuchukwu</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>NDEKỌ na-edekọ okwuchukwu, ma ọ bụ naanị okwu ya, Ndekọ gara aga na-echekwa ederede na ederede okwu. Ndetu AI na-eme ndekọ ka ọ bụrụ ndetu okwuchukwu.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center na Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Faịlụ › Bubata › Planning Center… na-eweta usoro ofufe nke atụmatụ site na Planning Center dị ka nkebi, ya na okwu abụ ebe Planning Center nwere ha, dị ka na Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Mpaghara ụlọ na Ebe</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Kpọọ ofufe na igwe okwu n&apos;akụkụ ọzọ nke ụlọ, dịka ụlọ mgbakwunye ma ọ bụ ọnụ ụzọ. Mpaghara ọ bụla nwere ọkwa nke ya, ụda olu nke ya (bass, etiti, treble na bipụ ala), ma dakọọ n&apos;oge na igwe okwu ndị bụ isi. Ebe na-echekwa ihuenyo, igwe okwu na mpaghara ụlọ na-eji, ka ị gbanwee ụlọ n&apos;otu pịa, ebe na-adetuo n&apos;etiti Mac na PC. Mepee Mpụta › Ebe…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Ụda oghere n&apos;ekweisi</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Ngwakọta dị iche maka ekweisi: ofufe na-ada ka ọ si n&apos;igwe okwu abụọ dị n&apos;ihu gị, asụsụ nsụgharị ọ bụla nọkwa n&apos;ebe nke ya, aka ekpe ma ọ bụ aka nri, ya mere ọ dị mfe iso asụsụ abụọ n&apos;otu oge. Emetụtaghị igwe okwu, igwe okwu ikpo okwu na ndị na-ebufe. Gbanye ya na Mpụta › Nhazi Ihuenyo… › Ụda.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Hụ ihuenyo niile n&apos;otu oge</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Mpụta › Ihuenyo niile na-egosi ihe ihuenyo ọ bụla na-ezipụ, n&apos;akụkụ n&apos;akụkụ, menu MMEMME na-ekwe ka ị kiri nke ọ bụla n&apos;ime ha. Ihuenyo edobere na A naghị eji ya na-agụ “ejikọghị”, ka ị nwee ike ịhazi ihuenyo tupu e jikọọ ha. Ilele anaghị agbanwe ihe nọ ozugbo ma ọ bụ a na-agbasa.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Otu Ọbá akwụkwọ maka kọmputa gị niile</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Kọmputa ọ bụla nke ụka gị na-edobe otu abụ, ụdị, ofufe echekwara na ebe: tinye abụ na kọmputa ọfịs, ọ ga-adịkwa na kọmputa ụda ụlọ. Gbanye ya na ntọala Ọbá akwụkwọ nkekọrịta. Foto na vidio anaghị ekekọrịta ugbu a.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Ngosipụta nke gị, na ngosipụta n&apos;otu ebe</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Mee ngosipụta nwere ndetu onye okwu site na Faịlụ › Ngosipụta ọhụrụ…, ma debe ya n&apos;Ọbá akwụkwọ. Ngosipụta PowerPoint, Keynote ma ọ bụ PDF na-abanye n&apos;Ọbá akwụkwọ mgbe niile dị ka otu ngosipụta yiri nke mbụ, ya na ndetu onye okwu PowerPoint ya. Na Windows, PowerPoint na-ese slaịd mgbe etinyere ya.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Menu Ngwaọrụ na igodo nhichapụ</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Tụọ aro usoro abụ, Onye njikwa okwuchukwu, Atụmatụ ọgụgụ, Onye nyocha ntụaka, Mkpuchi nsụgharị na Midia ngwaahịa nọ ọnụ ugbu a na menu Ngwaọrụ ọhụrụ. F2 na-ehichapụ ederede, F3 midia, F4 ederede ala na F5 ihe niile; na laptọọpụ Mac, jide fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Gosi amaokwu n&apos;otu pịa</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Amaokwu QIV nụrụ ma ọ bụ tụrụ aro nwere otu bọtịnụ Gosi ugbu a nke na-etinye ya na ihuenyo, na-enweghị nzọụkwụ nlele dị iche.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Gbasaa dị ka ụlọ ọrụ mgbasa ozi</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Panel mgbasa na-agbakwunye mgbasa kwụ ọtọ 9:16 na mpụta dị ọcha, ndekọ ISO na nkewa, igbu oge mgbasa na ọnọdụ nnwale, ụda na ihicha igwe okwu, ederede okwu na mgbasa na isi YouTube. Mgbasa nwekwara ike ịga na fremu 60 kwa sekọnd.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Nhazi slaịd na Jụọ QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Slaịd ọ bụla nwere ike inwe nhazi nke ya: isiokwu, isi ihe, nhota, foto n&apos;akụkụ okwu, ma ọ bụ foto zuru ezu.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Ige ntị Baịbụl nke ka amamihe</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV na-amata amaokwu a gụrụ n&apos;olu dara ụda ọbụna mgbe onye nkwusa ekwughị ebe ọ dị. Mgbe Hapụ onye nkwusa ka ọ kpalie ọgụgụ gbanyere, “next verse” na “go back a verse” na-akpali ọgụgụ. Na Baịbụl nwere ikike na ihuenyo, QIV na-ege ntị site na Baịbụl dị n&apos;ime n&apos;otu asụsụ ahụ ma gosi amaokwu ahụ na nsụgharị nwere ikike gị.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Ntọala Nchọpụta onye ọrụ afọ ofufo na-apụghị imebi</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Ntọala edoziri edozi akara A tụrụ aro, ndetu banyere oke nchekwa maka ntọala ọ bụla, na Weghachi ntọala a tụrụ aro iji weghachi ihe niile.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SOCHIE, TỤỌ ARỊA na JIDE, dị mfe ịgụ</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Njikwa ahụ buru ibu ma dị mfe ịgụ n&apos;ụlọ gbara ọchịchịrị, nwere akara maka ọnọdụ ọ bụla, agba zuru ezu na nke gbanyere, na mkpirisi kiibọọdụ maka nke ọ bụla.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Ọdịdị na-ekwu mgbe ọ na-ezo ihe</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Ọ bụrụ na i tinye ederede ala, ozi ma ọ bụ midia nke Ọdịdị na-ezo na ihuenyo ọgbakọ niile, QIV ga-ekwu ya. Gosi ya n&apos;agbanyeghị na-eweghachi ya.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Enyemaka dị n&apos;ime</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Enyemaka QIV Vavozarar, na menu Enyemaka, na-akọwa ịgba ofufe, nchọpụta, mgbasa na ndị ọzọ, n&apos;asụsụ 21 niile. Mepee ya site na ⌘? na Mac ma ọ bụ F1 na Windows, ma ọ bụ site na bọtịnụ “?” gburugburu QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>Asụsụ 21</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV na-asụ asụsụ 21 ugbu a: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Ọdịnala), Romanian, Ukrainian, Italian, Dutch na Japanese bụ ndị ọhụrụ na 3.0, ya na Enyemaka na nke ọ bụla. Họrọ otu n&apos;okpuru Asụsụ na ntọala Izugbe; e depụtara nke ọ bụla n&apos;aha nke ya.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Ihe ọhụrụ ọzọ</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Ederede a mụtara nọ ugbu a na Ntọala Nchọpụta. Ị nwere ike ihichapụ ọtụtụ ụdị n&apos;otu oge, ihuenyo Ikike mmemme mepere emepe na-edepụta ngwanrọ e ji wuo QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Mmezi arụmọrụ, mmezi ahụhụ, na nhazi ka ofufe gị gaa nke ọma.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ihe ọhụrụ</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>IHE ỌHỤRỤ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ụdị %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Aghọtala m</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Otu foto gaa YouTube, Facebook na ndị ọzọ, ruo ebe %n n&apos;otu oge. Ọ bụrụ na otu ikpo enweghị ike iso, ọ na-acha uhie uhie wee jide ọsọ, ndị ọzọ anaghị emetụta. Ọbụna na otu ebe mgbasa, mbugo nwayọ agaghịzi eme ka mgbasa gị na-anọ n&apos;azụ karịa karịa. Ahụ ike mgbasa na-egosi ya n&apos;otu nlele.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: ọ ka na-agbanwe mgbe otu nkeji gachara — awụfere ya</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Edeghị m okwu abụ ọ bụla. Mado okwu ahụ, ma ọ bụ họrọ abụ ahụ site n&apos;ọbá akwụkwọ gị ma ọ bụ SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Slaịd rịọrọ nhazi QIV na-enweghị (“%1”), ya mere ọ na-eji Isi ihe.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Slaịd rịọrọ nhazi QIV na-enweghị (“%1”), ya mere ọ na-eji Isiokwu.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Slaịd nwere karịa isi ihe 4, ya mere ndị fọdụrụ gara slaịd na-esote.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Slaịd Ọnụọgụgụ nwere karịa ọnụọgụgụ 3, ya mere ndị fọdụrụ gara slaịd na-esote.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Agba ngosipụta siri ike ịhụ n&apos;azụ, ya mere QIV gbanwere ya site na %1 gaa %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Agba ederede siri ike ịgụ n&apos;azụ, ya mere QIV gbanwere ya site na %1 gaa %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Mkpụrụedemede “%1” anọghị na kọmputa a, ya mere QIV jiri %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV enweghị ike ịgụ agba “%1”, ya mere o jiri nke ya.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV enweghị ike ịchọta %1 na Baịbụl gị. Slaịd ahụ na-egosi naanị ntụaka.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Nhota sitere na %1 bụ slaịd Baịbụl ugbu a, ya na okwu sitere na Baịbụl gị.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 dị ogologo, ya mere slaịd ahụ na-egosi amaokwu 8 mbụ ya.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Ị nọghị n&apos;ịntanetị. Jụọ QIV chọrọ ịntanetị.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Jụọ QIV were oge dị ogologo nke ukwuu ịza. Lelee njikọ gị ma nwaa ọzọ.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Banye na QIV iji jiri Jụọ QIV, ma ọ bụ tinye igodo Anthropic nke gị na Ntọala.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Ị jiri arịrịọ Jụọ QIV gị niile ugbu a. Nwaa ọzọ ma emechaa.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Ọrụ QIV jụrụ arịrịọ a. Nwaa ọzọ n&apos;oge na-adịghị anya.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Koodu %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Nyocha nchekwa QIV kwụsịrị arịrịọ a. Degharịa ya ma ọ bụ wepụ ederede a madoro nke na-enye ntụziaka.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Ụdị QIV a chọrọ mmelite maka Jụọ QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Jụọ QIV adịghị ugbu a.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Jụọ QIV enweghị ike inye aka n&apos;arịrịọ a. Nwaa ide ya n&apos;ụzọ ọzọ.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Jụọ QIV zitere ihe ọ na-apụghị iji, ọbụna mgbe nnwale nke abụọ gachara. Nwaa ọzọ, ma ọ bụ degharịa arịrịọ gị.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Slaịd okwu abụ a hapụrụ: %n. Okwu ha adịghị n&apos;okwu abụ ị madoro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Slaịd a hapụrụ: %n. Ihe ndepụta abụ nwere naanị aha ya na okwu abụ ị madoro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Ederede e mere ka ọ dị mkpụmkpụ ka o kwe n&apos;ihuenyo: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Slaịd efu a hapụrụ: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Mgbanwe ozugbo</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Nwayọọ apụ</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Slaịd elu</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Slaịd ala</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>NIILE</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>IKP</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>ỌGB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Bilie</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Mmịfe</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Site na nzuzo gaa na nkọwa</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Okwu n&apos;okwu</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Igwe nkụ akwụkwọ</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Enweghị ike ịghọta ya dị ka ChordPro / ederede</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>Ebubatara %1 site na SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Enweghị okwu abụ n&apos;ime ya</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Ebubatara dị ka abụ</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Ebubatara slaịd %n dị ka ederede</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Enweghị ike ise %1. Faịlụ ahụ nwere ike imebi ma ọ bụ nwee okwuntughe.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Ngbanwe LibreOffice dara</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>Etinyeghị LibreOffice (budata site na https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Ebubatara dị ka nkebi ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Enweghị ederede okwu abụ na ngosipụta a</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>Ebubatara “%1”</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Ebubatara dị ka nkebi ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (a hapụrụ ahịrị chord na tablature %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (a hapụrụ ahịrị chord %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (a hapụrụ ahịrị tablature %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 abụghị faịlụ nkịtị (ọkpọkọ, ngwaọrụ ma ọ bụ soket), ya mere agụghị ya.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Akagbuola</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Ajụrụ: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>E bubatara peeji %n dịka “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 abụghị faịlụ ederede (o nwere data binary), ya mere e bubataghị ya.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>E bubataghị %1: o nwere ahịrị nwere mkpụrụedemede %L2, ọ dịghịkwa abụ nwere ahịrị karịrị %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>E bubataghị %1: “%2” ga-abụ otu abụ nwere ihe karịrị akụkụ %L3 ma ọ bụ ahịrị %L4, ọ dịghịkwa abụ dị ogologo otu ahụ. Ọ bụrụ na faịlụ ahụ nwere ọtụtụ abụ, malite nke ọ bụla na {title:} ma ọ bụ {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Ebubatara %1 n&apos;ime abụ %n, wee kagbuo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>Ebubatara abụ %n n&apos;ọbá akwụkwọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Mbanye a esiteghị na mbipụta QIV a, ya mere a leghaara ya anya. Pịa Jikọọ Planning Center ọzọ.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center ezighị mbanye. Nwaa ọzọ.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Enweghị ike idebe mbanye ahụ na kọmputa a, ya mere echekwaghị ya. Lelee na QIV nwere ike ide ntọala ya, wee nwaa ọzọ.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Ejikọrọla na Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Enweghị ike ịgụ azịza Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Jikọọ Planning Center, ma ọ bụ tinye App ID na Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center anabataghị mbanye. Jikọọ ọzọ.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Arịrịọ Planning Center dara (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Enweghị ike iru Planning Center. Lelee njikọ ịntanetị.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Azịza Planning Center depụtara ihe karịrị %n maka otu atụmatụ; e bubataghị ya.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Ọ bụghị akwụkwọ ProRevozoruv 7 QIV nwere ike ịgụ.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Achọtaghị ederede okwu abụ — slaịd ọ bụla dị n&apos;akwụkwọ a tọgbọrọ chakoo (ngosipụta naanị midia ma ọ bụ ndebiri efu).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Ebubatara abụ ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Enweghị ike ịgụ %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Mmeghe</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Etiti usoro</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Nke nso</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Nzaghachi</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>dabara na %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>kwekọrọ na %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>asụsụ dabara</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>a jụrụ</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>njikọ mechiri</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>adreesị anaghị achọpụta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>enweghị nzaghachi</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL sava ezighị ezi</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>ihe gafere dị ntakịrị nke ukwuu ịtụ</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ọ dị mma, jidere %2 Mb/s (mgbasa chọrọ %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ọ dị mma, %2 Mb/s dị (mgbasa chọrọ %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: ọ dị warara, %2 Mb/s dị ma mgbasa chọrọ %3. Belata bitrate maka ohere.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: ọ zughị, %2 Mb/s dị ma mgbasa chọrọ %3. Belata bitrate ma ọ bụ gbasaa n&apos;ebe ole na ole.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: a na-eru sava (%2 ms); a tụghị mbugo</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: a na-eru sava; a tụghị mbugo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: enweghị ike iru sava (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>mgbasa nnwale kwụsịrị</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>a tụghị ihe ọ bụla</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>otu ogologo gafere njedebe ozi ya</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>uru ya dị n&apos;ime ibe ha miri emi nke ukwuu</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>o nwere uru nke ụdị a na-amaghị 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>ihe karịrị 1 MB bịara tupu ya</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>ọ na-edozi nha chunk ka ọ bụrụ %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>enweghị ike ịgụ azịza nye %1: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>azịza nye createStream enweghị stream id a pụrụ iji</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: sava ruru (%2 ms), mana a jụrụ azịza ya: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ihe sava ahụ zitere abụghị RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>njikọ mechiri</translation>
    </message>
</context>
</TS>
