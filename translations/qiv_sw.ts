<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw_TZ">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Onyesha nenosiri</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ficha nenosiri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Slaidi %n ya kwanza tu ndiyo iliyobaki.</numerusform>
            <numerusform>Slaidi %n za kwanza tu ndizo zilizobaki.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nukuu</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Picha kushoto</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Picha nzima</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Tangazo</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Maneno ya wimbo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sehemu</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Tamko</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Karibu</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Sadaka</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Takwimu</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Sitisha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Simamisha</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Cheza</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Hakuna modeli ya utambuzi iliyochaguliwa — chagua moja katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Imeshindwa kupakia modeli ya utambuzi: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Skrinini: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Maandiko</translation>
    </message>
    <message>
        <source>now</source>
        <translation>sasa</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>sekunde %1 zilizopita</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>dakika %1 zilizopita</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>uhakika</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>makisio</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>bila uhakika</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Wimbo · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Ulinganifu: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Benki ya Nyimbo</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>dk %1</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>s %1</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Kapu la media: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” haina orodha za media za kuleta</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>ibada %1: %2 mpya, %3 tayari ziko Maktabani</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>ibada %1: %2 mpya, %3 tayari ziko Maktabani</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 hazipo</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Hakuna kitu katika “%1” kilichoweza kupatikana — kinarejelea %2 lakini hakuna faili yake iliyopatikana.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Hakuna kinachoweza kuingizwa katika %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 katika %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>media %1 hazipo, zimewekewa alama ya Unganisha Upya</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Imeingizwa: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 zimeenda Maktabani, si kwenye ratiba</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — bado hazijaletwa: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Wasilisho %n</numerusform>
            <numerusform>Mawasilisho %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Wimbo %n</numerusform>
            <numerusform>Nyimbo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>Orodha %n kwenye ratiba</numerusform>
            <numerusform>Orodha %n kwenye ratiba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Mandhari %n</numerusform>
            <numerusform>Mandhari %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Faili %n ya media</numerusform>
            <numerusform>Faili %n za media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Orodha %n ya media</numerusform>
            <numerusform>Orodha %n za media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
            <numerusform>Folda %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation>GB %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>MB %1</translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation>Diski ya rekodi imejaa. Kurekodi kutasimama.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Nafasi ya takriban dakika %1 za kurekodi kwenye diski hii.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Nafasi ya takriban saa %1 za kurekodi kwenye diski hii.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Nafasi ya chini ya dakika 1 ya kurekodi kwenye diski hii.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Diski ya rekodi imejaa. Futa nafasi au chagua folda nyingine kabla ya kurekodi.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Faili %1 kati ya %2 zilizokosekana zimeunganishwa upya.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Hakuna media iliyokosekana ya kuunganisha upya.</translation>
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
        <translation>Mwendo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slaidi</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Picha</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Kwenye kifaa (modeli ya Kiingereza iliyojengwa ndani)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Modeli iliyojengwa ndani inasikia Kiingereza tu: utambuzi kwenye kompyuta hii kwa lugha hii unahitaji modeli ya Whisper. Ipakue hapa chini, au weka &quot;%1&quot; kwenye folda ya &quot;models&quot; (Msaada › Onyesha Folda ya Modeli za Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Hakuna orodha ya maudhui ya playlist — faili `data` ilitarajiwa ndani ya .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Imeshindwa kufungua kumbukumbu ya .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Imeshindwa kufungua kumbukumbu ya .proPlaylist: si faili ya zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Imeshindwa kufungua kumbukumbu ya .proPlaylist: hakuna kinachosomeka ndani yake.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” si faili ya orodha ya ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Imeshindwa kufungua kumbukumbu ya .proPlaylist: si faili ya kawaida.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Imeshindwa kufungua kumbukumbu ya .proPlaylist: folda ya muda haikuweza kuundwa.</translation>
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
        <translation>orodha</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>orodha janja</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (faili haipo)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 hazipo, zimewekewa alama ya Unganisha Upya</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — bado hazijaletwa: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>Orodha %n ya media</numerusform>
            <numerusform>Orodha %n za media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>Folda %n</numerusform>
            <numerusform>Folda %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>Orodha janja %n</numerusform>
            <numerusform>Orodha janja %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>Faili %n ya media</numerusform>
            <numerusform>Faili %n za media</numerusform>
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
        <translation>Modeli hii ni ya Kiingereza tu — badilisha kwenda Base — Multilingual (au pakua modeli kubwa zaidi ya lugha nyingi) kwa lugha uliyochagua.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Large v3 Turbo hutumika kwa lugha hii, kompyuta yoyote ile: Base haiwezi kuinakili vizuri, na nakala ya polepole ni bora kuliko iliyokosewa.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Kompyuta hii ilichelewa na Large v3 Turbo wakati wa ibada, kwa hiyo QIV iliihamishia kwenye modeli ya haraka zaidi. Bado unaweza kuchagua Turbo hapo juu.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV inatumia Large v3 Turbo kwenye kompyuta hii: kwa kwaya zilizorekodiwa ilipata wimbo sahihi mara nyingi zaidi kuliko Base, na ndiyo modeli sahihi zaidi kwa kila lugha. Ikichelewa wakati wa ibada, QIV hubadili kwenda Base yenyewe.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV inatumia Base kwenye kompyuta hii: Large v3 Turbo inahitaji angalau GB %1 za kumbukumbu na nyuzi %2 za prosesa ili kwenda sambamba na ibada hewani. Bado unaweza kuchagua Turbo hapo juu.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 ni kubwa mno kuingizwa (zaidi ya MiB 64).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>imesomwa kama Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Lugha hii inahitaji Large v3 Turbo, ambayo bado haipo kwenye kompyuta hii: ipakue hapa chini.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Picha</translation>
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
        <translation>Nenda hewani</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Maliza mtiririko</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Anza kurekodi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Simamisha kurekodi</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Hatua “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Rimoti ya simu</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Rimoti ya simu (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Ratiba (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Onyesho</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Iko kwenye mtiririko sasa. Bofya ili kuiondoa.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Weka hiki kwenye mtiririko. Sauti inaendelea.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>JARIBIO</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>UCHELEWESHAJI s %1</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Wima 9:16</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>fps %1</translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation>Vituo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kurekodi</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Manukuu &amp; sura</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Towe za ziada</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Ratiba &amp; udhibiti</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>s %1</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Mtiririko na kurekodi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kichochezi</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Badilisha jina…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Mpangilio wa Jukwaa</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Acha bila kubadilisha</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Mtiririko na kurekodi…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Futa Onyesho</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Onyesho Jipya</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Inanasa hali ya sasa ya towe (hatua, mwonekano, skrini nyeusi, njia) kama onyesho unaloweza kulianzisha tena baadaye.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Nasa</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Onyesho %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Badilisha Jina la Onyesho</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Jina la onyesho</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Kasi ya biti imeshushwa hadi %1 — mtandao wake hauwezi zaidi. Itapanda tena yenyewe.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Rangi ya hex</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (hakuna modeli iliyopakiwa)</translation>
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
        <translation>Kikasha</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — chaneli %2</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>ingizo chaguo-msingi</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Maingizo yote, yamechanganywa</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingizo %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Maingizo %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Maingizo %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Ingizo ni zuri — QIV inasikia sauti za watu.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Ni muziki zaidi — QIV itakosa maneno.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Ni kimya mno kwa QIV kusikia maneno vizuri.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Ni kwa sauti kubwa mno — ingizo linapotoshwa.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Hakuna sauti inayofika kwa QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Inakagua ingizo…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Ipe QIV mlisho wa sauti za waimbaji tu kutoka kwenye meza ya sauti badala ya maikrofoni ya ukumbi au mchanganyiko mzima.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Ongeza gain ya ingizo kwenye interface, au kiwango cha mlisho kwenye meza.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Punguza mlisho wa meza au gain ya interface hadi vilele vibaki chini ya kiwango kamili.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Kagua kifaa cha ingizo hapo juu, kebo, na kwamba mlisho wa meza umefunguliwa.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>kilele dBFS %1</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>bendi ya sauti %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>muziki %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Ukumbi tulivu</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Sauti za chini, ukumbi mdogo. Husikia usemi wa chini zaidi.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Kawaida</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Makanisa mengi. Mwanzo mzuri.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Bendi yenye sauti kubwa</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Bendi kamili, ukumbi wenye kelele. Hupuuza kelele zaidi za ukumbi.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Kwa tahadhari</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Husubiri hadi iwe na uhakika. Nyimbo chache zisizo sahihi, hubadili polepole.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Uwiano</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Inapendekezwa kwa ibada nyingi.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Kwa haraka</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Hubadili mapema. Huenda ikachagua wimbo usio sahihi mara nyingi zaidi.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Kiwango cha ukimya kiko juu ya kiwango cha kupita, kwa hiyo QIV inaruka karibu kila kitu. Chagua kiolezo ili kurekebisha.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Kiwango cha ukimya kiko juu: sauti za chini huenda zisisikike.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Kiwango cha ukimya kiko chini sana: kelele za ukumbi zinaweza kunakiliwa kama maneno.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Kiwango cha kupita kiko juu: uimbaji unaweza kurukwa kama muziki.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Kiwango cha kupita kiko chini sana: ala za muziki zinaweza kunakiliwa kama maneno.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Hii ni kali sana: nyimbo huenda zisithibitishwe kamwe. Uwiano unapendekezwa.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Hii ni legevu sana: wimbo usio sahihi unaweza kuchukuliwa. Uwiano unapendekezwa.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Maneno ya wimbo</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Lebo ya sehemu</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Maandishi ya mstari</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Rejea</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tafsiri</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Rejea na tafsiri</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Kichwa kidogo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nukuu</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Chanzo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Mwili</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Lini</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Maandishi maalum…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>uk %1</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>HAIPO</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>INACHEZA</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>USULI</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>bofya ili kuingiza</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Tafsiri inayotumika:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Tafsiri zinazopatikana:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Tafsiri za mtandaoni (zenye leseni)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Faili za tafsiri zako mwenyewe haziwezi kupakiwa. Kusambaza tena tafsiri nyingi ni suala la leseni, kwa hiyo QIV inakuja na Biblia za umma na inatoa zenye leseni kupitia Pakua tafsiri.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Pakua tafsiri…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Sura zilizopakuliwa</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Futa sura zilizopakuliwa…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Hakuna sura za Biblia za mtandaoni zilizohifadhiwa kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Futa sura zilizopakuliwa?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Fungua Mipangilio ya Utambuzi…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>chaguo-msingi</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>chaneli %1 · Hz %2</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>INATUMIKA</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Mipangilio ya kina ya sauti iko katika Utambuzi → Mipangilio ya Utambuzi…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Kifaa cha ingizo cha unukuzi</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Tafuta vifaa vya sauti upya</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Chagua maikrofoni au interface ambayo QIV inapaswa kusikiliza wakati wa unukuzi. Chaguo-msingi (ingizo la mfumo) lina nyota.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Hakuna kifaa cha kuingiza sauti kilichopatikana.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Utambuzi</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Jinsi utambuzi unavyosikiliza na kulinganisha nyimbo huwekwa katika Utambuzi › Mipangilio ya Utambuzi….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Swichi ya ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Udhibiti wa Blackmagic ATEM kupitia UDP. Unganisha macro / maingizo na hatua kwa kubadili matangazo kwa mbofyo mmoja.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Washa ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Hii ikiwashwa, Hariri Hatua inapata safu ya SWICHI YA VIDEO: ipe hatua namba ya ingizo na ATEM itakata kwenda huko pale hatua hiyo inapoenda hewani. Kuanzisha macro hakutolewi — amri yake haijawahi kuthibitishwa kwenye vifaa halisi, na hatua inayoweka skrini nyeusi wakati wa ibada ni mbaya kuliko isiyofanya chochote.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Seva</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Jaribu muunganisho</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Imeunganishwa</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Hakuna jibu</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Inaunganisha…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Chaguo-msingi la mfumo</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Itatumika QIV Vavozarar itakapoanzishwa upya. Hii ni tofauti na lugha ya usemi katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Weka kompyuta hii macho wakati QIV iko wazi</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV tayari huweka kompyuta na skrini zake macho inaposikiliza au kuonyesha kitu kwenye skrini. Washa hii ili ibaki macho wakati wowote QIV iko wazi. Acha kompyuta ndogo kwenye chaji na mfuniko wazi.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Anza utambuzi QIV inapofunguka</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Huanza kusikiliza muda mfupi baada ya QIV kufunguka. Imezimwa: QIV husikiliza tu ukibonyeza ANZA.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Shiriki data ya matumizi na QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Chaguo lilelile kama Utambuzi › Shiriki data ya matumizi.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Jumuisha majina ya nyimbo katika data inayoshirikiwa</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Si lazima, na imezimwa hadi uiwashe. Hutusaidia kuona nyimbo ambazo utambuzi unazitatiza.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Tumia QIV kwa</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Huweka maneno ambayo QIV hutumia (ibada, tukio, somo, onyesho, kipindi), kama utambuzi wa usemi utarajie msamiati wa ibada, na mpangilio wa kuanzia.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Onyesha kichupo cha Biblia</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Manukuu ya moja kwa moja</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Kwenye skrini</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Mtiririko na kurekodi tu</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Skrini na mtiririko</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Huonyesha anachosema mzungumzaji kama ukanda wa manukuu: kwenye skrini za ukumbi, kwenye mtiririko, rekodi na milisho ya video, au vyote. Nyimbo hazipewi manukuu.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Simamia media kiotomatiki</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Hunakili media iliyoingizwa ndani ya programu ili maonyesho yasiharibike faili asili inapohamishwa, kufutwa, au ikiwa kwenye diski iliyochomolewa. Imezimwa = tumia njia za faili asili.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Namba ya leseni ya CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>k.m. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Huchapishwa kwa herufi ndogo kwenye kona ya slaidi za maneno ya nyimbo zinazoonyeshwa, kama leseni ya CCLI inavyotaka. Acha wazi ili kutoonyesha chochote. Nyimbo pia zina namba zao za CCLI, ambazo ni sehemu tofauti kwenye wimbo.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Hamisha matumizi ya nyimbo (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Kila wimbo uliokwenda hewani, kwa tarehe, pamoja na namba yake ya wimbo ya CCLI — kwa ripoti yako ya matumizi ya CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Vitufe vya mkato</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Njia za mkato zimeorodheshwa kando ya vipengee vyake kwenye upau wa menyu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Zimechukuliwa kutoka kwenye menyu, kwa hiyo zinalingana nazo kila wakati.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Hakuna njia za mkato zilizowekwa.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Masasisho</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Toleo la sasa:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Angalia Masasisho…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Njia za kutafuta media zilizokosekana</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ongeza folda…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Ongeza Folda ya Kutafuta</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Unganisha Upya Media Zilizokosekana</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Folda zinazochunguzwa kwa jina la faili ili kuunganisha tena media zilizopotea. Haihitajiki ikiwa Simamia media kiotomatiki imewashwa.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Matumizi ya nyimbo</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Bado hakuna matumizi ya nyimbo yaliyorekodiwa.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Imeshindwa kuandika %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Tuma towe la hadhira kama mtiririko wa NDI kwenye mtandao wa ndani.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Jifunze zaidi kuhusu NDI® kwenye %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime ya NDI iko tayari</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK HAIJASAKINISHWA</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Sakinisha runtime ya NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mtandao</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Violesura vya ndani (kwa tableti za mwendeshaji wa mbali)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Programu ya mwendeshaji wa mbali inaweza kufikia dashibodi kupitia mojawapo ya anwani hizi.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Akaunti hii tayari ina maktaba ya pamoja</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Tumia maktaba ya pamoja: nyimbo, mandhari na ibada zilizohifadhiwa za kompyuta hii zinahifadhiwa nakala kwenye Documents › QIV Vavozarar, kisha zinabadilishwa na zile za pamoja. Kumbi zake zinabaki na kuongezwa kwenye maktaba ya pamoja.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Ongeza zangu: vitu vya kompyuta hii vinaongezwa. Pale zote mbili zina kitu kimoja, uhariri mpya zaidi unashinda na mwingine unahifadhiwa kama nakala.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Tumia maktaba ya pamoja</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Ongeza zangu</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Maktaba ya pamoja ni tupu</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Shiriki maktaba ya kompyuta hii</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>hakuna kilichoweza kusomwa ndani yake</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>HAIJAPANGWA</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>IMEPANGWA</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>IMEZIMWA</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Mahubiri</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Kongamano</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Mtiririko</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Washa/zima utambuzi wa nyimbo na Maandiko</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>TULIVU</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>INASIKILIZA</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>HAKUNA MANENO</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Sauti inafika kwa QIV, lakini hakuna maneno yaliyopatikana kwa sekunde 15. Ni sawa wakati wa ala tu; vinginevyo kagua kifaa cha ingizo na gain ya maikrofoni. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>INAPAKIA MODELI</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Kompyuta hii haikuweza kwenda sambamba na modeli kubwa ya usemi, kwa hiyo QIV inahamia ile ya haraka (Base). Kusikiliza kunaendelea. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV inapakia modeli yake ya usemi — utambuzi utaanza ikiwa tayari. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>INACHELEWA</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Kompyuta hii haiwezi kwenda sambamba na modeli ya usemi na inaruka sauti. Chagua modeli ya haraka (Base) katika Mipangilio ya Utambuzi. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODELI IMESHINDWA</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Modeli ya usemi imeshindwa kupakia, kwa hiyo hakuna kinachonakiliwa. Fungua Mipangilio ya Utambuzi uchague modeli nyingine, au anzisha QIV upya. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MAIKI IMEPOTEA</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Maikrofoni ya utambuzi imepotea. Kagua kebo au interface, kisha bofya ili kujaribu tena.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MAIKI YA NDANI</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Ingizo lililochaguliwa kwa utambuzi halijaunganishwa, kwa hiyo QIV inasikiliza kupitia ingizo jingine (kwa kawaida maikrofoni ya kompyuta yenyewe). Liunganishe tena au chagua ingizo katika Mipangilio ya Utambuzi. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Ulinganifu wa wimbo %1% — uhakika maana yake unaongoza wimbo unaofuata kwa UHAKIKA WA CHINI WA ULINGANIFU wako (%2x), kutosha kuuweka hewani.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Ulinganifu wa hatua iliyotamkwa %1% — uhakika maana yake unavuka UHAKIKA WA CHINI WA ULINGANIFU wako (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>HAKUNA MAIKI</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Hakuna maikrofoni iliyoweza kufunguliwa kwa amri za sauti. Hakikisha moja imeunganishwa na kuchaguliwa katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MAIKI YA MWENDESHAJI</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Maikrofoni ya mwendeshaji — amri za sauti. Bofya ili kuanza.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Inaanzisha maikrofoni ya mwendeshaji…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Maikrofoni ya mwendeshaji inatumika — sema &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>imezimwa</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>hakuna skrini</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>skrini nyeusi</translation>
    </message>
    <message>
        <source>live</source>
        <translation>hewani</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>HAKUNA UKUMBI</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Chagua ukumbi (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Ukumbi: %1 — bofya ili kubadili (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK haijasakinishwa. Bofya ili kuona maelekezo ya usakinishaji.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI iko tayari — weka kituo cha skrini kuwa NDI katika Usanidi wa Skrini.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>Skrini %n kwenye mtandao.</numerusform>
            <numerusform>Skrini %n kwenye mtandao.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Washa kituo chenye URL ya seva na ufunguo wa mtiririko.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>seva imekataa muunganisho — kagua anwani na port ya seva</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>hakuna jibu kutoka kwenye anwani — kagua anwani ya seva na kwamba seva inafanya kazi</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>jina la seva halikupatikana — kagua anwani ya seva</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>seva imekataa stream ID — kagua stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>seva imekataa ufunguo au jina la mtiririko — kagua ufunguo</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>kituo hakikubali codec hii — kipe towe lake la H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>nenosiri la SRT si sahihi — lazima lilingane na la mpokeaji</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>muunganisho na seva umekatika</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>imeshindwa kuunganisha — kagua anwani ya SRT, stream ID na nenosiri</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>imeshindwa kuunganisha — kagua URL ya seva na ufunguo wa mtiririko</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (akiba)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Jaribio la ndani (hakuna kinachotoka kwenye kompyuta hii)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Inahitaji takriban Mb/s %1 za kupakia</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>jaribio la mwisho: %1 zinapatikana</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Kasi yako ya kupakia mtandaoni haiwezi kubeba mtiririko huu. Punguza kasi ya biti, au tiririsha kwenda sehemu chache kwa wakati mmoja.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Muunganisho umepotea</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Haiwezi kwenda sambamba</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Haitumi</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Kupakia polepole</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Fremu zinadondoka</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Kipimo data kidogo</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Imeunganishwa tena</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Hakuna kinachofika kwenye seva. Kagua muunganisho wa intaneti; QIV inaendelea kujaribu.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Kompyuta hii haitengenezi fremu kwa kasi ya kutosha; intaneti si chanzo. Funga programu nyingine.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Kompyuta hii haitengenezi fremu kwa kasi ya kutosha; intaneti si chanzo. Funga programu nyingine, au tiririsha kwa 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Inatuma %1 kati ya %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Inapima…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Fremu zilizodondoka: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Miunganisho upya: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Hewani</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Salama</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Inaunganisha upya %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Inaunganisha upya…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Imeshindwa</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>s %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>dk %1</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Imekatika tangu %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Jaribio lijalo baada ya s %1</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Inajaribu sasa</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(jaribio %1 kati ya %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Kasi ya biti imeshushwa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Haijaunganishwa</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Haimo kwenye mtiririko huu</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Inahitaji seva</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Inahitaji ufunguo</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Hutumika katika hali ya Jaribio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Tayari</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>KIMYA</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REKODI</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WASHA</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>JARIBIO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ZIMA</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Angalia masasisho QIV inapoanza</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Sekunde 8 baada ya kila kuanza, QIV huuliza seva ya masasisho kama kuna toleo jipya zaidi. Hakuna kinachotumwa kuhusu wewe au ibada zako.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Hakuna kinachosikika: ingizo chaguo-msingi la mfumo linatuma ukimya tu. Kagua kebo na kwamba mlisho wa meza umefunguliwa, au chagua ingizo lingine katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Hakuna kinachosikika: ingizo &quot;%1&quot; linatuma ukimya tu. Kagua kebo na kwamba mlisho wa meza umefunguliwa, au chagua ingizo lingine katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>HAKUNA SAUTI</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV inatumia runtime ya NDI (libndi) ya NDI SDK ya bure. Pakua NDI SDK ya Linux kutoka %1, isakinishe, kisha funga na ufungue QIV upya — beji ya NDI kwenye upau wa juu itawaka runtime ikipatikana.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Ufute “%1” kwenye Maktaba?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Ufute kipengee %n kwenye Maktaba?</numerusform>
            <numerusform>Ufute vipengee %n kwenye Maktaba?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Ufute “%1” kwenye ibada?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Ufute kipengee %n kwenye ibada?</numerusform>
            <numerusform>Ufute vipengee %n kwenye ibada?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Ufute “%1” kwenye kapu la media?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Ufute kipengee %n kwenye kapu la media?</numerusform>
            <numerusform>Ufute vipengee %n kwenye kapu la media?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Hakuna kinachofika kutoka ingizo &quot;%1&quot;. QIV haisikii chochote hadi lirudi; SIMAMISHA humaliza kusikiliza.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Hakuna kinachofika kutoka ingizo &quot;%1&quot;. Kagua kebo au interface, kisha bofya ili kujaribu tena.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>faili haikuweza kufunguliwa tena</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>hakuna sehemu ya faili iliyoweza kubakizwa</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>faili haikuweza kukatwa kwenye kipande kizima cha mwisho</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Skrini %1 kati ya %n ya NDI inatuma.</numerusform>
            <numerusform>Skrini %1 kati ya %n za NDI zinatuma.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” kina zaidi ya kile mandhari inaweza kuwa nacho (mipangilio %2, vitu %3 kwa jumla), kwa hiyo haikuingizwa.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>Mb/s %1</translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation>Tangazo</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Wimbo</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Maandiko</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Mahubiri</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Maombi</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Sadaka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Kipima muda</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Hariri Hatua</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ongeza Hatua</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Huhariri papo hapo kichwa, aina na slaidi za hatua hii.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Huunda hatua mpya mwishoni mwa mpangilio wa ibada.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>KICHWA</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bila kichwa</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>AINA</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>AINA YA MAUDHUI</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SLAIDI (SI LAZIMA)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Slaidi moja kwa kila kipande kilichotenganishwa na mstari mtupu. Mistari ndani ya kipande inakuwa mistari ya slaidi. Acha wazi ili kutumia kichwa kama slaidi moja.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REJEA</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Yohana 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TAFSIRI</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>SUV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>MISTARI</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Mstari mmoja kwa kila safu (au tenganisha kwa mstari mtupu kwa slaidi kadhaa).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Songa mbele kiotomatiki baada ya</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>MUDA ULIOPANGWA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Pima muda wa kipengee hiki kwenye ratiba</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Upau wa muda unaonyesha muda wa kipengee hiki ukilinganisha nao kikiwa hewani.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>SWICHI YA VIDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Kata ATEM kwenda ingizo</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Hufanyika hatua hii inapoenda hewani — wakati uleule na sauti yake.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Hifadhi Hatua</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Skrini Zote</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>SLAIDI %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Maandiko</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Picha</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(tupu)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Mipangilio ya wimbo</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>MIPANGILIO YA WIMBO</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>MIPANGILIO ILIYOHIFADHIWA</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SEHEMU  (GUSA ILI KUONGEZA)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>MPANGILIO  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Jina la mpangilio (k.m. Toleo Fupi)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Hifadhi Mpangilio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Gusa sehemu zilizo kushoto ili kujenga mpangilio. Marudio yanaruhusiwa.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(haipo)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sasisha</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Wimbo ambao unahariri mipangilio yake</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Uliza QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Slaidi kutoka kwa ombi. Hakuna kinachoenda hewani kutoka hapa.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>QIV itengeneze nini?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Eleza slaidi: ni za nini, ngapi, na chochote ambacho lazima zisema.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Jaribu mfano</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Bandika maelezo au maneno ya wimbo (si lazima)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Kutoka kwenye picha au skani…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Husoma maneno kwenye picha ya tangazo la kanisa, karatasi ya nyimbo au maandishi ya mkono, kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Ongeza faili…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Huongeza maneno ya faili ya PowerPoint, Word, PDF au maandishi, yanayosomwa kwenye kompyuta hii. Unaweza pia kudondosha faili kwenye kisanduku.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Maelezo ya mahubiri, muhtasari, au maneno ya wimbo. QIV kamwe haiandiki maneno ya nyimbo au mistari ya Biblia kutoka kumbukumbu.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Mandhari</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Picha na faili husomwa kwenye kompyuta hii. Ombi lako na maandishi uliyobandika huenda kwa Anthropic kupitia huduma ya QIV pale tu unapobonyeza Tengeneza slaidi. Maneno kuwa slaidi (bila AI) kamwe hayatoki kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV inaandika slaidi zako…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Kwa kawaida huchukua chini ya dakika moja.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Hifadhi pia kwenye Maktaba ya Nyimbo</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Wimbo unaingia pia kwenye Maktaba yako ya Nyimbo, tayari kwa wakati ujao.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Hifadhi pia kwenye Maktaba</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Slaidi zinaingia pia kwenye Maktaba yako, chini ya Mawasilisho, tayari kwa wakati ujao.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Maneno kuwa slaidi (bila AI) bado inafanya kazi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tupa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Weka mandhari tu</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Inaingiza…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Ingiza kwenye mpango</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Maneno kuwa slaidi (bila AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Hugawa maneno yaliyobandikwa kuwa slaidi kwenye kompyuta hii, kama Wimbo Mpya unavyofanya. Inafanya kazi bila mtandao.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Tengeneza slaidi</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Picha (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF au maandishi (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Chagua picha au skani</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Chagua faili ya PowerPoint, Word, PDF au maandishi</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Ibadilishe… (k.m. ifanye iwe na nguvu zaidi, maneno machache kwa slaidi)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Badilisha</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Slaidi hii</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Huonyesha maneno yaleyale kwa mpangilio mwingine, bila AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Ifanye upya… (si lazima: sema jinsi)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Fanya upya slaidi hii</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Hutengeneza toleo jipya la slaidi hii tu; slaidi nyingine zinabaki kama zilivyo.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Rasimu yako</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaidi %n</numerusform>
            <numerusform>Slaidi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Mwonekano mpya: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Mandhari ya sasa</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV inabadilisha rasimu…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Rasimu hii ni mwonekano tu, bila slaidi. Weka mandhari, au badilisha ombi.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Slaidi %1 · maelezo ya mzungumzaji</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Hakuna maelezo ya mzungumzaji kwenye slaidi hii.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Inaonyeshwa kwenye slaidi %n</numerusform>
            <numerusform>Inaonyeshwa kwenye slaidi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Usuli wa mandhari</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Inafanya upya…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Bado hakuna picha za hifadhi zilizopatikana. Unaweza kuongeza picha yako mwenyewe baada ya kuingiza.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Picha za hifadhi zinahitaji ufunguo wa Pixabay (Mipangilio). Unaweza kuongeza picha yako mwenyewe baada ya kuingiza.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+slaidi %n zaidi</numerusform>
            <numerusform>+slaidi %n zaidi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Mandhari “%1” yameongezwa kwenye maktaba yako.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1” imeongezwa kwenye mpango na Maktaba. Hakuna kilicho hewani.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1” imeongezwa kwenye mpango. Hakuna kilicho hewani.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1” imeongezwa kwenye mpango na Maktaba ya Nyimbo. Hakuna kilicho hewani.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Tendua (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1” imeondolewa tena.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Sehemu ya kwanza ya %1 imeongezwa (ni ndefu).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Maneno ya %1 yameongezwa.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV haiwezi kusoma %1. Jaribu picha, au faili ya PowerPoint, Word, PDF au maandishi.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV haiwezi kusoma %1. Jaribu faili ya PowerPoint, Word, PDF au maandishi.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Hakuna maneno ambayo QIV inaweza kusoma katika %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV haikuweza kufungua %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Matangazo</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Slaidi sita za matangazo kwa Jumapili ya Vijana, 2 Nov, saa 10 jioni, ukumbi B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Slaidi za mahubiri kutoka kwenye maelezo yangu</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Slaidi za mahubiri kutoka kwenye maelezo yangu: kichwa, hoja kuu, Maandiko na nukuu ya kufunga, pamoja na maelezo ya mzungumzaji</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Maneno kuwa slaidi</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Geuza maneno haya ya wimbo kuwa slaidi, mistari 2 kwa slaidi</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Mwonekano mpya</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Mwonekano wa joto wa majira ya kupukutika yenye vichwa vikubwa vya serif</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ajenda ya mkutano</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Ajenda ya mkutano wa washirika: karibu, taarifa, maombi na kufunga</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slaidi</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Wimbo</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Mwonekano</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Mwonekano mpya kutoka kwa ombi langu</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Mandhari ya sasa</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV haikuweza kufanya upya slaidi hiyo, kwa hiyo imebaki kama ilivyokuwa.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Hakuna maneno ya wimbo kwenye kisanduku ya kutengeneza slaidi.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” iliiomba swichi ikate, lakini ATEM haijaunganishwa.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Vipokea sauti</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>sauti ya hatua</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>faili ya media haikupatikana</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>tafsiri: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>hakuna kifaa cha towe kilichopangwa</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>kifaa hakitumii muundo huu wa sauti</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>kifaa hakikuweza kufunguliwa</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>kifaa hakijaunganishwa</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>kifaa kinaendelea kushindwa</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Spika za ukumbi (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monita ya jukwaa</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / vipokea sauti</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>hakuna kitu skrinini</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, slaidi %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Umerudi kwa %1. QIV haitachukua “%2” tena kwa dakika 3.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Umerudi kwa %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Tendua (Ctrl+Z) — rudi kwa %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV haitachukua “%1” tena kwa dakika 3.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Sogeza X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Sogeza Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uangavu</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ukungu</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Uangavu wa tabaka la rangi</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Mkaguzi wa Usuli</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>MKAGUZI WA USULI</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Tosheleza</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nyoosha</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Jaza</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Jaza kwa ukungu</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Vigae</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Tosheleza huamua jinsi pikseli za chanzo zinavyowekwa kwenye turubai.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Badilisha umbo</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Mwonekano</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Tabaka la rangi</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Hifadhi kama chaguo-msingi</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>inadai mistari au sura zaidi kuliko Biblia yoyote</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>si tafsiri ya Biblia ambayo programu hii inaweza kusoma</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Kibodi: ← → mstari unaofuata · ↑ ↓ safu moja · Alt+↑ Alt+↓ sura</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Yohana 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Tafuta rejea au maneno muhimu…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Linganisha</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Chaguo</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Sura %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Mstari %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Mstari:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Rejea:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+bofya huongeza mstari, Shift+bofya huongeza mfululizo wa mistari. Bofya mara mbili mstari uliochaguliwa ili kuonyesha yote.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Onyesha</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Ongeza kwenye mpango</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Mistari %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Agano la Kale</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Agano Jipya</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Mistari yote</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   MISTARI %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Haimo katika tafsiri hii</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Inapakia…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Namba</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Bila namba</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Inaonyeshwa</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Imefichwa</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Onyesha Kifungu Hewani</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Ongeza Kifungu kwenye Mpango</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Hakiki (chagua)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Jifunze %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Onyesha namba za mistari</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Onyesha rejea</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Onyesha tafsiri</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Slaidi mpya kila mstari</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Gawa mistari mirefu</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Urefu wa slaidi</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Fupi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Wastani</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Ndefu</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Mahali pa rejea</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Kifungu — kila slaidi</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Kifungu — slaidi ya mwisho</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Bila rejea</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Za karibuni:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Mistari ambayo mhubiri anaonekana kuifafanua. Onyesha huweka mmoja hewani.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ONDOA</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Ondoa mapendekezo yote</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Imetambuliwa: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>MISTARI INAYOPENDEKEZWA (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>IMESIKIKA KATIKA %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Inaonyesha %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Inaonyesha %1 — %2 haikupakia</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Hakuna zinazolingana</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Tafuta tafsiri</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>ZILIZOSAKINISHWA</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>MTANDAONI</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Pakua tafsiri…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Kuhusu tafsiri za Biblia</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Linganisha tafsiri</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Ondoa ulinganisho</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>LINGANISHA — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>WEKA HEWANI</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (linganisha)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Tokeo %n</numerusform>
            <numerusform>Matokeo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   MSTARI %n</numerusform>
            <numerusform>%1   —   MISTARI %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>Mstari %n umechaguliwa</numerusform>
            <numerusform>Mistari %n imechaguliwa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Sura</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Nakili sura za YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Imenakiliwa</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Bado inaendelea — sura zaidi kadiri hatua zinavyoenda hewani</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube inahitaji angalau sura tatu za sekunde kumi au zaidi</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Njia za Mkato za Kibodi</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Vifungo vyote hufanya kazi paneli ya mwendeshaji ikiwa imelengwa.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Uelekezaji</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Slaidi inayofuata</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Slaidi iliyotangulia</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Slaidi inayofuata (kitufe cha mbele cha kibofya)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Slaidi iliyotangulia (kitufe cha nyuma cha kibofya)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Towe</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  au  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Washa/zima skrini nyeusi (kitufe cha skrini nyeusi cha kibofya)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Fungua Usanidi wa Skrini</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Ondoa maneno, au yarudishe</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Ondoa media ya usuli na video hai, au zirudishe</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Ondoa lower third, au uirudishe</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Ondoa kila tabaka, au yarudishe yote</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Utambuzi</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>FUATA — utambuzi hubadilisha skrini</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>PENDEKEZA — utambuzi hutoa tu kile ulichosikia</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Shikilia utambuzi (bado unasikiliza; skrini ni zako)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Skrini ya Haraka</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Onyesha maandishi yaliyoandikwa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Fungua Msaada</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Onyesha karatasi hii ya muhtasari</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Mlisho safi</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Maneno na michoro tu, yenye uwazi — bila usuli, media wala kamera — kama chanzo chake kando ya programu kamili.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Ongeza mlisho safi (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Ongeza mlisho safi (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Milisho safi: %1. Badilisha mmoja katika Usanidi wa Skrini.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Safu chache</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Safu za gridi</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Safu zaidi</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>Safu %n</numerusform>
            <numerusform>Safu %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>wimbo</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Maandiko</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>tangazo</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>mahubiri</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>maalum</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>wasilisho</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>maombi</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>sadaka</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>kipima muda</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Tafuta hatua, maktaba, mionekano, maonyesho…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Hakuna zinazolingana</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Uliza QIV — tengeneza slaidi kutoka kwa ombi</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>KITENDO</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>HATUA</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>MAKTABA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Jukwaa</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Wimbo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Mionekano</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ratiba</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ENEO LA KAZI</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Mwonekano</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>MWONEKANO</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Mpango wa Ibada</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>MPANGO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Mahubiri</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Kongamano</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Mtiririko</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>MPANGILIO</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>lower third</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>Tokeo %n</numerusform>
            <numerusform>Matokeo %n</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>sogeza</translation>
    </message>
    <message>
        <source>select</source>
        <translation>chagua</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>funga</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Hariri Wimbo</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Wimbo Mpya</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>HARIRI WIMBO</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>WIMBO MPYA</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Imehifadhiwa Maktabani</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Jina la wimbo</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Msanii / mtunzi (si lazima)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Maneno — mstari mtupu kati ya sehemu; mistari &quot;Chorus&quot; / &quot;Verse 2&quot; hutambuliwa.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SEHEMU (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Andika maneno ya wimbo ili kuhakiki sehemu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Hifadhi Wimbo</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Ongeza Wimbo</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SEHEMU (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Wimbo umebadilishwa mahali pengine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; ilibadilishwa mahali pengine dirisha hili likiwa wazi, kwa hiyo haikuhifadhiwa. Nakili maneno yako, funga dirisha hili na uhariri wimbo tena.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Anzisha Lower Third</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Hariri Lower Third…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Weka Hewani</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Hariri Hatua…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nakili mara mbili</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Hariri Dokezo…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Ongeza Dokezo…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Ondoa Dokezo</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Mpangilio wa wimbo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Chaguo-msingi</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Mpangilio Mpya…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Simamia Mipangilio…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Hariri Muda Uliojifunzwa…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Jifunza Muda…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Sahau Muda Uliojifunzwa</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Weka kwenye Mpango</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Onyesha Kichwa cha Zisizopangwa</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sogeza Juu</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sogeza Chini</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Futa Hatua</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Dokezo la Mwendeshaji</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Dokezo la &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Badilisha Jina la Mpango…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Badilisha Jina la Mpango</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Jina la mpango</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Futa Mpango</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Badilisha jina…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Badilisha Jina la Kichwa</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Kichwa (acha wazi kwa jina la kawaida)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Ondoa Kichwa</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Mpango Mpya wa Ibada</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Hatua Mpya…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Lower Third Mpya…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Ongeza Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(bila kichwa)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 ZIMECHAGULIWA</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Muda ambao kipengee hiki kilichukua, ukilinganisha na muda uliopangwa</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Muda uliopangwa kwenye ratiba</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>HATUA</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Hatua Zote</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Zisizopangwa</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ongeza Hatua</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (buruta hatua hapa ili kuziongeza kwenye mpango huu)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Futa hatua hii</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>ANZA HEWANI</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Weka mpangilio wa ibada hewani kuanzia mwanzo (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>SHIKILIA</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Shikilia / endelea — husimamisha kusonga kiotomatiki (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>INAYOFUATA</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>MALIZA IBADA</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Ondoa towe la hewani, rudi kabla ya ibada (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Muda wa kipengee hiki hadi sasa, ukilinganisha na muda uliopangwa</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Kipindi ukilinganisha na mpango wake: vipengee vilivyozidi au kupungua, na hiki kikipita muda wake uliopangwa</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Kipindi kitaisha lini ikiwa kila kipengee kilichobaki kitaenda kama kilivyopangwa</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Ratibu…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Ratibu kuanza hewani kiotomatiki</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ILIYOPITA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SASA</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>RATIBA</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>KINACHOFUATA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>ENDELEA</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(tupu)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Bado hakuna vipengee kwenye mpangilio wa ibada</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 kilichopangwa</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Mwisho wa mpango</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>SKRINI NYEUSI</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>TULIVU</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Bado hakuna kilicho hewani</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Bofya hatua kwenye upau wa kando ili kuiweka hewani, dondosha moja kutoka eneo la Maktaba, au tumia &quot;Ongeza Hatua&quot; chini ya upau ili kuunda moja.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Anza Orodha ya Media</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>KWA WAKATI</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>IMEZIDI KWA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>INAYOFUATA BAADA YA %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>INAISHA %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>IMEPITA %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Kuanza kiotomatiki baada ya %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Ghairi kuanza kiotomatiki kulikoratibiwa</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Ratibu Hewani</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>RATIBU KUANZA KIOTOMATIKI</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Anza saa</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Mpangilio wa sasa</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Mpango</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV itaweka mpangilio huu wa ibada hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Weka Kuanza Kiotomatiki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>Kipengee %n</numerusform>
            <numerusform>Vipengee %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>Kipengee %n · kusonga kiotomatiki %1</numerusform>
            <numerusform>Vipengee %n · kusonga kiotomatiki %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>LibreOffice inahitajika ili kuingiza faili za %1. Isakinishe kutoka https://www.libreoffice.org/download/, kisha ingiza tena.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint haikuweza kugeuza wasilisho hili.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice haikutoa PDF kwa wasilisho hili.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Imeshindwa kuanzisha LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice imechukua muda mrefu mno kugeuza wasilisho.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Imeshindwa kufungua PDF kwa uchoraji.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Hati haina kurasa.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Hakuna kurasa zilizochorwa.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Faili haikupatikana: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Imeshindwa kuunda folda ya towe.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Uingizaji wa wasilisho umeghairiwa.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Kichoraji cha kurasa qiv-deck-pages hakipo, kwa hiyo hakuna wasilisho linaloweza kuingizwa.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Kuchora kurasa za wasilisho kulichukua zaidi ya sekunde %n, kwa hiyo kulisimamishwa.</numerusform>
            <numerusform>Kuchora kurasa za wasilisho kulichukua zaidi ya sekunde %n, kwa hiyo kulisimamishwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Wasilisho lina kurasa %1, na wasilisho linaweza kuwa na kurasa zisizozidi %2, kwa hiyo halikuingizwa.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>sasa</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>sekunde %1 zilizopita</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>dakika %1 zilizopita</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Hali ya utambuzi</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>FUATA</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>PENDEKEZA</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>SHIKILIA</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Fuata — utambuzi huweka nyimbo na mistari hewani na hufuata slaidi.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Pendekeza — utambuzi huendelea kusikiliza na hutoa kile ulichosikia; kamwe haubadilishi skrini.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Shikilia — utambuzi huendelea kusikiliza lakini kamwe haubadilishi skrini. Ctrl+Shift+H huwasha/kuzima Shikilia.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Maikrofoni ya utambuzi imepotea — QIV haisikii chochote hadi irudi</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 haijaunganishwa — inasikiliza kwenye ingizo chaguo-msingi hadi irudi</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ingizo lisilojulikana</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Mipangilio ya Utambuzi</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Chagua injini ya utambuzi wa usemi na jinsi inavyopaswa kusikiliza nyimbo na Maandiko.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Injini</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Amri za Sauti za Mwendeshaji</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Onyesha taarifa ya amri</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Huonyesha kwa muda mfupi amri zilizotambuliwa chini ya dashibodi ili uthibitishe kilichosikika. Zima ukishakuwa na uhakika.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Washa/zima maikrofoni ya mwendeshaji kupitia ikoni ya duara la maikrofoni kwenye upau wa zana. Msamiati unaotumika (Kiingereza): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / n.k.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Kusogeza Mistari kwa Sauti</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Mruhusu mhubiri asogeze usomaji</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Usomaji ukiwa hewani, &quot;mstari unaofuata&quot; au &quot;rudi mstari mmoja&quot; huusogeza. Kunukuu kifungu — &quot;mstari unasema…&quot; — hakuusogezi.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Pale tu Maandiko yakiwa tayari skrinini, ndani ya kifungu hicho tu, na si zaidi ya msogeo mmoja kila sekunde chache. Mwendeshaji anaweza kuingilia kati wakati wowote.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Kutambua Wimbo Mtandaoni</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Tafuta mtandaoni nyimbo zisizojulikana</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Wimbo usipokuwa kwenye mpango wako au Maktaba, muulize mtoa huduma wa mtandaoni autambue kutokana na maneno yanayoimbwa. Hutuma nakala fupi nje ya kompyuta yako.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Hutaja jina la wimbo tu — kamwe si maneno yake. Wimbo ulio tayari Maktabani huongezwa kwenye mpango wako; mwingine wowote huelekezwa kwa SongSelect, unakoweza kuuingiza chini ya leseni yako ya CCLI. Hakuna kinachoenda hewani chenyewe.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Maandiko Yaliyotamkwa</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Tuma mstari uliosikika moja kwa moja kwa Programu</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Rejea iliyo tayari kwenye mpangilio wako daima huruka kwenye hatua hiyo — wewe uliiweka pale, kwa hiyo inakusudiwa kuonyeshwa. Hii inaenda hatua zaidi: mstari USIO na hatua hujengwa na kuwekwa hewani papo hapo. Imezimwa kwa chaguo-msingi, kwa sababu waendeshaji wengi wanataka kuuona kabla ya kusanyiko.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Demo imewashwa: utambuzi husikia misemo ya mfano, si maikrofoni, na hupendekeza tu. Izime katika Demo / utatuzi.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (kwenye kifaa)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (wingu)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Kubadilisha injini huanzisha upya kusikiliza. QIV huuliza kwanza.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Inasikiliza kwa: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Kiingereza (chaguo-msingi)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Otomatiki (lugha nyingi)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper hutambua lugha inayozungumzwa katika kila kipande. Polepole kidogo lakini ni muhimu kwa ibada za lugha mbili.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Unukuzi Uliojifunzwa…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Fundisha utambuzi wa nyimbo mstari ambao unaendelea kuusikia vibaya</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Uchunguzi wa Utambuzi</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Rekodi kumbukumbu ya utambuzi</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Huandika kila kipande cha nakala kilichosikika + rejea ilizozitambua kwenye faili ya kumbukumbu, kwa kurekebisha usahihi. Zima baada ya kunasa — inaongezeka kwa muda.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Onyesha</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Leseni za Programu Huria</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Rudisha mipangilio inayopendekezwa</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Kiwango cha kusikiliza: Kawaida. Ulinganishaji wa nyimbo: Uwiano, ukitarajia wimbo unaofuata kwenye mpango. Utambuzi wa shughuli ya sauti umewashwa. Modeli ya usemi: Otomatiki.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Ingizo la Sauti</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Ingizo hili halijaunganishwa. QIV inasikiliza chaguo-msingi la mfumo hadi lirudi.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Chagua maikrofoni, interface ya sauti, au loopback (k.m. BlackHole) ambayo QIV inapaswa kusikiliza. Kubadilisha hii huanzisha upya utambuzi kwenye ingizo jipya.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Sikiliza</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Maingizo ambayo utambuzi unasikiliza</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Ingizo hili halina chaneli zote zilizochaguliwa, kwa hiyo QIV inasikiliza zote.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Utambuzi unasikia maingizo haya tu, yamechanganywa. Chagua yale yanayobeba sauti za watu; acha bendi nje.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Kiasi gani cha kile QIV inachosikia kiko katika masafa ya sauti ya mtu (takriban Hz 80 hadi kHz 4), ukilinganisha na besi na matoazi ya bendi.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Bora kwa nyimbo: mlisho wa sauti za waimbaji tu kutoka kwenye meza ya sauti — maikrofoni za kiongozi na kwaya, bila bendi — kwenye ingizo lake. Kisha chagua maingizo hayo tu hapo juu.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Chaguo-msingi la mfumo</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ingizo lisilojulikana</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (haijaunganishwa)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Chagua maingizo</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingizo %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Anza kusikiliza ili kukagua QIV inachosikia.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Sauti ziko wazi</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Bendi iko juu kuliko sauti — tumia mlisho wa sauti tu</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Modeli ya utambuzi</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Otomatiki (inapendekezwa)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV huchagua: Large v3 Turbo pale kompyuta hii inapoweza, vinginevyo Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Lugha nyingi</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>Lugha 30 · sahihi zaidi, bora kwa nyimbo · inahitaji kompyuta ya kasi</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Lugha nyingi</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>Lugha 30 · ya kasi kwenye kompyuta yoyote</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Tumia sasa (kusikiliza kunasimama ~s 10)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Chagua faili…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>INAENDESHWA</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>KUANZA KUJAO</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Inatumia modeli iliyojumuishwa.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Inatumia modeli ya Kiingereza iliyojengwa ndani.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Unukuzi kwenye kifaa unahitaji modeli.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Au endelea kusikiliza: modeli mpya itapakia utakapoanza tena.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Modeli hupakia unapoanza kusikiliza.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Chagua modeli ya utambuzi</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Modeli ya Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Anzisha kusikiliza upya?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Kusikiliza kunasimama kwa takriban sekunde 10 QIV inapobadili. Chochote kinachoimbwa au kusemwa wakati huo kinakosekana.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Anzisha kusikiliza upya</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Benki ya Nyimbo — Utambuzi wa Sauti</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Chukua alama za vidole za rekodi ZAKO MWENYEWE ili QIV itambue wimbo kwa sauti — inafaa unapocheza wimbo halisi au wa studio. Sauti kamwe haitoki kwenye kompyuta hii; alama ndogo tu ndiyo huhifadhiwa, si rekodi yenyewe.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Tambua nyimbo kwa sauti</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Rekodi iliyo kwenye benki ikicheza, QIV huuweka wimbo huo hewani na — ikiwa imejifunza muda — huufuata.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Ongeza rekodi…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Onyesha folda</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Rekodi husikika mara zinapoongezwa. Utambuzi wa sauti hufanya kazi pale benki ina rekodi tu: hulinganisha rekodi hizo hasa, kamwe si kwaya inayoimba hewani. Hakuna kinachopakiwa; ni sauti yako mwenyewe, imechukuliwa alama kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Bado hakuna rekodi. Nyimbo bado hutambuliwa kwa maneno yanayoimbwa; kuongeza rekodi hapa kunaongeza utambuzi kwa sauti.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Rekodi za kuchukua alama</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Sauti (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Faili ya Benki ya Nyimbo haikuweza kuandikwa katika %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Baadhi ya rekodi hazikuweza kusomwa</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Benki ya Nyimbo haikuhifadhiwa</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Inapendekezwa</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Thamani zako mwenyewe (zimewekwa chini ya Kina). Chagua kiolezo ili kurudi.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>MAALUM</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Kiwango cha kusikiliza</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Kina — viwango vya shughuli ya sauti</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Utambuzi wa shughuli ya sauti</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Ruka vipande vya ukimya ili kuokoa CPU na kuepuka maneno ya kubuni.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Kiwango cha ukimya</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Kiwango cha kupita</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Utambuzi wa shughuli ya sauti huruka vipande vilivyo chini ya kiwango cha ukimya na hulazimisha kunakili vilivyo juu ya kiwango cha kupita. Kiwango cha ukimya daima hukaa chini ya kiwango cha kupita. Rekebisha tu ikiwa sauti za chini zinapotea au maneno ya kubuni yanaonekana wakati wa ala.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Thamani yako mwenyewe (imewekwa kwa kitelezi hapa chini). Chagua kiolezo ili kurudi.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Uhakika wa chini wa ulinganifu</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Ulinganifu wa wimbo ulio chini ya hiki hupuuzwa. Ongeza ikiwa wimbo usio sahihi unachaguliwa; punguza ikiwa nyimbo halisi hazitambuliwi.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Tarajia wimbo unaofuata kwenye mpango</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Ibada nyingi huenda kwa mpangilio: wimbo unaofuata ule ulio juu hupatikana mapema kidogo. Nyimbo nyingine kwenye mpango hazibadiliki.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Fuata muundo wa wimbo</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Slaidi hufuata mpangilio wa wimbo (ubeti, kiitikio, daraja) pamoja na maneno yaliyosikika: marudio sahihi ya kiitikio ndiyo huonyeshwa na slaidi chache huruka kimakosa. Imezimwa: slaidi hufuata maneno peke yake.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Linganisha maneno yaliyoimbwa na sauti</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV pia husikiliza sauti ya maneno ya kila wimbo, si tu maneno inayoyasikia: nyimbo hupatikana mapema na slaidi huenda sambamba vizuri zaidi maneno yasiposikika wazi. Hutumia kidogo zaidi prosesa ya michoro ya kompyuta.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Haipatikani katika nakala hii ya QIV: modeli yake ya sauti haijasakinishwa.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Ulinganishaji wa nyimbo</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV hujifunza kutokana na masahihisho yako: kuweka wimbo tofauti na ule iliouchukua au kuupendekeza, kurudisha mojawapo ya chaguo zake, au kukubali pendekezo. Kila kundi jipya hujaribiwa kwanza kwenye ibada zako za karibuni na huhifadhiwa tu ikiwa utambuzi haujadhoofika. Kila kitu hubaki kwenye kompyuta hii, kama maandishi. Hakuna kinachopakiwa.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Weka upya kile QIV ilichojifunza</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Kile QIV ilichojifunza</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Mafunzo yanayotumika: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Yanasubiri jaribio la marudio: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Weka upya kile QIV ilichojifunza?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV husahau kila funzo na ibada ilizohifadhi ili kuyakagua. Utambuzi wa nyimbo hurudi kwa kile ulichojua ulipoasakinishwa.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / utatuzi</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Misemo ya mfano (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Hulisha mifano isiyobadilika kama “John 3:16” na “Psalm 23” kwenye utambuzi badala ya maikrofoni, kwa demo au pale hakuna maikrofoni.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Ikiwa imewashwa, utambuzi hupendekeza tu (PENDEKEZA) na kiashiria husoma DEMO. Huzima QIV inapoanzishwa upya.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Rudisha mipangilio inayopendekezwa?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rudisha</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Jinsi ukumbi ulivyo na kelele huamua sauti ipi QIV inasikiliza. Rekebisha zaidi chini ya Kina.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Utambuzi wa shughuli ya sauti umezimwa (Kina), kwa hiyo kila kipande kinanakiliwa.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Alama ya kidole imetengenezwa kwa rekodi %n.</numerusform>
            <numerusform>Alama za vidole zimetengenezwa kwa rekodi %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Chaguo-msingi. Husikiliza kwenye kompyuta hii: nje ya mtandao, bila malipo na kwa faragha. Ikiwa na modeli ya Whisper husikia lugha nyingi; bila modeli hiyo, modeli yake iliyojengwa ndani husikia Kiingereza tu na haisikii vizuri sauti halisi.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Utiririshaji kwenda wingu kupitia modeli ya nova-3 ya Deepgram. Huchelewa kidogo kuliko kwenye kifaa; inahitaji intaneti na akaunti ya QIV uliyoingia, bila ufunguo wako mwenyewe.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Unukuzi wa wingu hupitia huduma ya wingu ya QIV: unahitaji intaneti na akaunti ya QIV uliyoingia, bila ufunguo wako mwenyewe.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Bado hakuna modeli ya Whisper kwenye kompyuta hii: pakua moja hapo juu, au chagua faili ya modeli.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Modeli za Whisper zinahitaji prosesa yenye AVX2, ambayo kompyuta hii haina: QIV husikiliza kwa modeli yake ya Kiingereza iliyojengwa ndani.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Inapakua %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 husikia sauti halisi vizuri zaidi kuliko modeli ya Kiingereza iliyojengwa ndani. Ipakue (%2) kwenye %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pakua</translation>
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
        <translation>modeli ya Kiingereza iliyojengwa ndani</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Kuanza kujao: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Inaendeshwa sasa: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>UTAMBUZI UNAPENDEKEZA</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Mapendekezo ambayo hili limechukua nafasi yake — weka moja hewani kutoka hapa.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>ONYESHA HEWANI Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Weka hewani (Alt+Enter, kutoka kwenye kibodi au kibofya kilichopangiwa).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Ondoa (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Utambuzi unapendekeza %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Onyesha hewani: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 iliyopita</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(tupu)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Chagua media ya usuli</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>HARIRI</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ongeza Hatua</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · slaidi %n</numerusform>
            <numerusform>%1 · slaidi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Chagua hatua ya kuhariri</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Hariri ni eneo la kutunga. Bofya hatua yoyote kushoto ili kukagua au kuandika upya slaidi zake; kishale cha hewani hakiguswi kamwe.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Panga upya…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Kihariri cha maneno ya wimbo papo hapo chenye slaidi kwa kila sehemu.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Gridi ya Slaidi…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Mwonekano kamili wa gridi ya slaidi — bofya slaidi ili kuiweka hewani.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Hariri Hatua…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Hariri kichwa, aina na slaidi za hatua hii.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>RUKA</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>NDEFU MNO</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Ndefu mno kwa lower third. Bofya kulia → Gawa Mara Mbili.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Mpangilio: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Usuli umewekwa nyuma ya maneno ya slaidi.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Slaidi sasa inaonyesha media iliyochaguliwa.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Rangi ya Lebo</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Hariri Slaidi…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Gawa Mara Mbili</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Wezesha (onyesha hewani)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Zima (ruka hewani)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Tumia Mandhari (hatua hii)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Mpito (hatua hii)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Chaguo-msingi (kufifisha)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Kata (papo hapo)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Kufifisha — Haraka</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Kufifisha — Kawaida</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Kufifisha — Polepole</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Media ya Usuli…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Kupima ukubwa</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Ondoa Usuli</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatiki</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (haimo katika mandhari haya)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Vipengele vya Majaribio</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Kupokea NDI (Beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Wezesha Kupokea NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK haijaunganishwa — swichi bado haina athari</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Inahitaji NewTek NDI SDK. Ikiunganishwa, QIV itagundua vyanzo vya NDI kiotomatiki na kuvipeleka kwenye tabaka la usuli.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Kutenganisha Wazungumzaji (Beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Wezesha Kutenganisha Wazungumzaji</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Hakuna modeli iliyosakinishwa — inatumia utambuzi wa mapengo ya ukimya</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Hakuna modeli ya kutenganisha wazungumzaji iliyopatikana. Inatumia utambuzi wa mapengo ya ukimya (hubadili mzungumzaji kwenye kituo &gt; s 1.5). Weka modeli ya kutenganisha wazungumzaji kwenye folda ya programu ili kuwezesha utenganishaji kamili.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>hakuna maneno ya wimbo ndani yake</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” Maktabani</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>hakuna nyimbo zilizopatikana</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>ibada “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” kwenye mpangilio</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>wasilisho hili halikuweza kusomwa</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>faili hii haikuweza kusomwa</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Kidhibiti cha Vipakuliwa vya Ziada</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Vifurushi Vyote</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Vilivyopakuliwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Pakua Vyote</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>KIFURUSHI</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>HALI</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pakua</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Imeshindwa</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Hakijapakuliwa</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modeli za Utambuzi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Inapakua…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Haiwezi kuandika kwenye %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Kiingereza tu · ya kasi kwenye kompyuta yoyote</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Lugha nyingi · ya kasi kwenye kompyuta yoyote</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Lugha nyingi · sahihi kuliko zote · inahitaji kompyuta ya kasi</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Lugha nyingi · ndogo kuliko zote, sahihi kidogo kuliko zote</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Hakuna nafasi ya kutosha kwa %1: inahitaji %2, na diski ina %3 wazi.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Diski imejaa: %1 haikuweza kuandikwa.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Muunganisho ulikatika kabla upakuaji haujaisha.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Upakuaji wa %1 uliharibika, kwa hiyo ulifutwa. Jaribu tena.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Seva iliacha kutuma %1, kwa hiyo upakuaji uliachwa.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Seva ilituma zaidi ya ilivyotangaza kwa %1, kwa hiyo upakuaji ulisimamishwa.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Seva ilituma %1 kikiwa kimebanwa (%2), jambo ambalo halikuombwa, kwa hiyo hakikusakinishwa.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 hakikusakinishwa: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>tayari inarekodi</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>faili haikuweza kuandaliwa</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>encoder haikufunguka</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>haikuweza kuandika kwenye %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>faili haikuweza kuanzishwa</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>hakuna encoder ya %1 iliyofunguka katika toleo hili</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>usanidi wa video umeshindwa</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>hakuna encoder ya AAC katika toleo hili</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>encoder ya AAC haikufunguka</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>hakuna picha iliyofika kwenye kirekodi</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>faili haikuweza kumalizwa (je, diski imejaa?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Jaza</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Msaada wa QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Tafuta katika Msaada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Hakuna kurasa zinazolingana na “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Chagua mada upande wa kushoto, au tafuta.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Ukurasa huu bado haupo kwa lugha yako, kwa hiyo unaonyeshwa kwa Kiingereza.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Zinazohusiana</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Bado umekwama?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Wasiliana na msaada wa QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Tunarudi sasa hivi</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Imeisha</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Tunaanza hivi punde</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Asante kwa kutazama</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>SKRINI IMEPOTEA</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>PANGA UPYA</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 imekatika — Ctrl+Shift+, kukabidhi upya</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n zaidi) zimekatika — Ctrl+Shift+, kukabidhi upya</numerusform>
            <numerusform>%1 (+%n zaidi) zimekatika — Ctrl+Shift+, kukabidhi upya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Rekodi ya ISO ya %1 haikuanza: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>hakuna kirekodi</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Rekodi ya ISO haikuweza kumalizwa: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>HADHIRA</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>JUKWAA</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>TOWE</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · kuu</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Zinazoweza kuingizwa</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Faili za QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Faili zote</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Msaidizi wa Kuingiza</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>MSAIDIZI WA KUINGIZA</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Dondosha faili hapa, au tumia “Ongeza faili…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Ongeza faili…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Ongeza folda ya ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Chukua kila wasilisho lililo ndani ya folda, pamoja na maktaba nzima ya ProRevozoruv, kwa mara moja.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Vitu vilivyotambuliwa — bofya Ingiza ili kuendelea.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ifuatayo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ingiza</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Ongeza faili za kuingiza</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Chagua folda ya ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Hakuna kilichopatikana</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Hakuna mawasilisho ya ProRevozoruv ndani ya
%1

Mawasilisho ni faili za .pro au .pro7. Ikiwa hii ni folda ya nyumbani ya ProRevozoruv, yamo chini ya Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Folda imeongezwa</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Hakuna cha kuingiza.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 imerukwa — QIV haiwezi kuingiza aina hii ya faili</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 imerukwa — hakuna maktaba inayopatikana</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice haijasakinishwa — %1 imeingizwa kama maandishi tu. Sakinisha LibreOffice kutoka https://www.libreoffice.org/download/ ili kupata slaidi halisi.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 imeingizwa (maktaba ya Media)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 imerukwa — hakuna maneno ya wimbo ndani yake</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Wasilisho %n limepatikana.</numerusform>
            <numerusform>Mawasilisho %n yamepatikana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n kati yake lilikuwa tayari kwenye orodha.</numerusform>
            <numerusform>%n kati yake yalikuwa tayari kwenye orodha.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Inaingiza…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Inaingiza %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Uingizaji umeghairiwa: sehemu iliyobaki ya foleni haikuingizwa.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>wimbo</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>wasilisho katika maktaba</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>mpango pamoja na hatua zake</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>mandhari</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>maktaba yote: nyimbo, media, mandhari na mipango</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>maktaba yote ya ProRevozoruv: nyimbo, media na mipango</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>kipengee cha maktaba ya media</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>imerukwa — QIV haiwezi kuingiza aina hii ya faili</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>imerukwa — hakuna maktaba inayopatikana</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>PICHA</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>HAIJULIKANI</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>MAANDISHI MATUPU</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>WASILISHO</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBLIA XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>FOLDA YA PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>MANDHARI YA PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>Faili %n kwenye foleni</numerusform>
            <numerusform>Faili %n kwenye foleni</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>imerukwa — si faili ya maandishi</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>wimbo %n</numerusform>
            <numerusform>nyimbo %n</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>CHANZO</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>HAKIKI</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>INGIZA</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>MUHTASARI</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 imeingizwa → %2 (%3, %4) — Maktaba</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>Sehemu %n</numerusform>
            <numerusform>Sehemu %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>Mstari %n</numerusform>
            <numerusform>Mistari %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Picha za Hadhira</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monita ya Jukwaa</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Mchoro wa Mtiririko</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Huduma</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Sauti / Tafsiri</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Inasubiri wakati tulivu ili isikatize ibada iliyo hewani. Bofya ili kuifungua sasa.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ZIARA</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>KILICHO KIPYA</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>CHAGUO LA FARAGHA</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>TUMIA QIV KWA</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Mwonekano “%1” unaficha media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Mwonekano “%1” unaficha lower third.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Mwonekano “%1” unaficha jumbe.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Media imeondolewa (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Onyesha hata hivyo</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Media hii haiwezi kuchezwa, kwa hiyo hadhira haiioni: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Jifunze Muda</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>JIFUNZE MUDA</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Tendua (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rudia (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Futa kipande</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>nafasi huweka alama ya slaidi inayofuata · buruta ili kusogeza · ukingo wa kulia hukata · ⌫ hufuta · Ctrl+Z tendua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / slaidi %n</numerusform>
            <numerusform>%1 / slaidi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>px/s %1</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Zote zimewekwa</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Weka Alama Slaidi %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>INAYOFUATA</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>kichwa cha kucheza %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>anza utambuzi (utambuzi wa sauti umewashwa) na ucheze rekodi</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Unukuzi Uliojifunzwa</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>UNUKUZI ULIOJIFUNZWA</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>NASA MASAHIHISHO</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Chagua hatua…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sehemu</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Alichosikia Whisper, neno kwa neno…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Nasa</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Bado hakuna masahihisho. Nasa moja hapo juu ili kufundisha utambuzi.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ondoa Yote</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Uhakika: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slaidi %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Limenaswa. Utambuzi utalitumia kuanzia wakati ujao unapoanza kusikiliza.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Halikunaswa: slaidi hii tayari ina mstari wenye maneno haya.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(hatua haipo)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>Ingizo %n</numerusform>
            <numerusform>Maingizo %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>MAKTABA</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Wimbo au wasilisho jipya</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Wimbo Mpya…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Wasilisho Jipya…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Tafuta jina au maneno...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Nyimbo</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Mawasilisho</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Hakuna zinazolingana.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Bado hakuna nyimbo kwenye maktaba.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Bado hakuna mawasilisho kwenye maktaba.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Bado hakuna kitu kwenye maktaba.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Hakiki Wimbo</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Funga uhakiki</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ongeza kwenye Ratiba</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Hariri Wimbo…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Jifunza Muda…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Ondoa kutoka Maktaba</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Hariri Wasilisho…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Ondoa &quot;%1&quot; kutoka maktaba? Hatua zilizo tayari kwenye mpango zinabaki na maneno yake.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Uondoe wimbo %n kwenye maktaba? Hatua zilizo tayari kwenye mpango zinabaki na maneno yake.</numerusform>
            <numerusform>Uondoe nyimbo %n kwenye maktaba? Hatua zilizo tayari kwenye mpango zinabaki na maneno yake.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Ondoa wimbo %n kutoka Maktaba</numerusform>
            <numerusform>Ondoa nyimbo %n kutoka Maktaba</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ongeza kwenye Ratiba</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>HAIJAHIFADHIWA</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RUDISHA NAKALA</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>ONYESHA FAILI</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>ONYESHA NAKALA</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>ANZA UPYA</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>MAKTABA IMEWEKWA KANDO — KUHIFADHI KUMESIMAMA</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>IMERUDISHWA — ANZISHA UPYA ILI KUPAKIA</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Nakala ya hivi karibuni imerudi mahali pake. Anzisha QIV upya ukiwa tayari kuipakia; kuhifadhi kunabaki kumesimama hadi wakati huo ili kisichoonekana skrinini kisiiandike juu.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>MABADILIKO HAYAHIFADHIWI</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Nakala ya maktaba haikuweza kuandikwa. Kagua nafasi iliyo wazi kwenye folda ya nakala.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Hakuna nakala inayosomeka iliyopatikana. Tumia Onyesha Nakala ili kuchagua faili kwa mkono.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, kwa hiyo maktaba imewekwa kando, haijafutwa.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, kwa hiyo maktaba haijafutwa, imewekwa kando katika %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>DAFTARI LA MAKTABA LIMEWEKWA KANDO</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — badiliko %n limewekwa kwenye kumbukumbu ya kompyuta na litahifadhiwa mara maktaba itakapoweza kuandikwa; ukifunga programu kabla ya hapo, litapotea.</numerusform>
            <numerusform>%1 — mabadiliko %n yamewekwa kwenye kumbukumbu ya kompyuta na yatahifadhiwa mara maktaba itakapoweza kuandikwa; ukifunga programu kabla ya hapo, yatapotea.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Kiwango cha maikrofoni</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Hakuna sauti inayofika kwa QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Kiwango cha maikrofoni %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Towe la QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Usuli</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Slaidi</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Vifaa</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Jumbe</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Matangazo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Kinyago</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ingizo la Video</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Kihariri cha Mwonekano</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MIONEKANO</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Mwonekano Mpya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Hariri Mwonekano</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>SKRININI SASA</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Kila skrini inaweza kuwa na mandhari yake na matabaka yanayoonekana chini ya Mwonekano huu.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Hifadhi huweka mabadiliko yako. Skrini hubadilika unapobonyeza Weka Hewani.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Ondoa kwenye Skrini</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Ondoa Mwonekano huu kwenye skrini. Zinarudi kwenye mandhari yaliyotumika.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Weka Hewani</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Hifadhi Mwonekano huu na uuweke kwenye skrini sasa.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>UTAMBULISHO</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Jina la mwonekano</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>SKRINI ZOTE</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Mandhari</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(kwa kila skrini)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>MIPANGILIO YA KILA SKRINI</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Futa Mwonekano</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Futa “%1”? Hili haliwezi kutenduliwa.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Kila skrini hufuata mpangilio wake hapa chini.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Kila skrini hutumia mandhari haya, hatua iseme nini. Skrini yenye mandhari yake hapa chini bado inashinda.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Hakuna skrini zilizobainishwa katika wasilisho hili)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Batilisha</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Ipe skrini yake</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Hamisha towe hili kwenye skrini yake peke yake, ili Mwonekano huu uweze kulipa mandhari na matabaka tofauti.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Towe hizi zinaonyesha picha ileile. Ili kushughulikia moja kwa njia tofauti, ipe skrini yake.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(hakuna ubatilishaji)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Matabaka</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Tabaka la %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>TABAKA</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>UANGAVU</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>UCHANGANYAJI</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>MPITO</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Bofya ili kuchagua. Bofya mara mbili au Weka Hewani ili kuuweka kwenye skrini.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Weka Hewani</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Ondoa kwenye Skrini</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Ondoa Mwonekano huu kwenye skrini. Zinarudi kwenye mandhari yaliyotumika.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>MANDHARI</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Hariri Mandhari</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MIONEKANO</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Hariri Mionekano</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Futa mandhari</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 zimechaguliwa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Futa mandhari haya? Hili haliwezi kutenduliwa.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Futa mandhari</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Hakuna Mionekano iliyotungwa. Mwonekano ni mgawo wa mandhari kwa kila skrini wenye jina — kwa mfano, skrini ya hadhira ya Sifa kwenye mandhari ya joto huku skrini ya jukwaa ikionyesha orodha ya hatua yenye utofautishaji mkubwa.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>Skrini %n</numerusform>
            <numerusform>Skrini %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Futa mandhari %n</numerusform>
            <numerusform>Futa mandhari %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Ufute mandhari %n? Hili haliwezi kutenduliwa.</numerusform>
            <numerusform>Ufute mandhari %n? Hili haliwezi kutenduliwa.</numerusform>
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
        <translation>KICHWA</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>KICHWA KIDOGO (si lazima)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>MUUNDO</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Chaguo-msingi la mandhari (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ficha kiotomatiki</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Katikati</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>MPANGILIO WA MSTARI</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>UKINGO WA CHINI</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>UANGAVU WA USULI</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>UKUBWA WA KICHWA</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>UKUBWA WA KICHWA KIDOGO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>RANGI YA MSISITIZO</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>RANGI YA MAANDISHI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Rangi ya Msisitizo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Rangi ya Maandishi</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>LOWER THIRD</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Lower third mpya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Bado hakuna lower third</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Gusa + ili kuunda moja — k.m. jina na cheo cha mzungumzaji.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Unda Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(bila kichwa)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>inajificha baada ya s %1</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Tayari iko kwenye Ratiba</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ongeza kwenye Ratiba</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>FICHA</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ANZISHA</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Kunja / kunjua trei ya media</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Tafuta media…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Onyesha vipendwa tu</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ONGEZA</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Ukubwa wa vijipicha</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Jumla %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>ORODHA</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Orodha mpya, folda au orodha janja</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Vipendwa</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Za karibuni</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Hakuna folda iliyochaguliwa</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Inacheza yote yenyewe</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Dondosha faili hapa, au bofya Ongeza Faili.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” ni tupu</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Folda huwa na orodha, si media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Chagua orodha iliyo ndani yake, au bofya kulia ili kuongeza moja.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Folda ya orodha janja hii haipatikani</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Folda hii haina media</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Bofya kulia orodha ili kuchagua folda.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Faili ya media haikupatikana: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Skrinini sasa</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Inacheza kama usuli</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Inacheza — bofya tena ili kusimamisha</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Huwezi kuongeza faili kwenye orodha janja</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Orodha janja huonyesha chochote kilicho kwenye folda yake. Weka faili kwenye folda hiyo, au chagua orodha nyingine.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Fungua Folda</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Ongeza media kwenye maktaba</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Ondoa kwenye vipendwa</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Kipendwa</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Onyesha kwenye Kidhibiti Faili</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Kupima ukubwa</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Pima ili Itoshe</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Pima ili Ijaze</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Nyoosha ili Ijaze</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Pima + Ukungu</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Rudia</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Cheza mara moja</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Chaguo-msingi (rudia)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Chaguo-msingi (cheza mara moja)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Lebo ya Rangi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Nyekundu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Njano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Kijani</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bluu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Zambarau</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ongeza kwenye Orodha</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(hakuna orodha)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Orodha Mpya…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Ondoa kwenye Orodha</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Tabaka</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Usuli</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Peleka kwenye Usuli</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Tuma Hewani</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Ondoa Usuli</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Video Ikiisha</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Shikilia Fremu ya Mwisho</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Nyeusi Baada ya Fremu ya Mwisho</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Ondoa Baada ya Fremu ya Mwisho</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Fifia hadi Nyeusi</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Fifia na Uondoe</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Ondoa kutoka maktaba</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Tafuta Faili Iliyokosekana</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Faili nyingine zilizokosekana pia zimepatikana katika %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Orodha Mpya</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Folda Mpya ya Orodha</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Orodha Janja Mpya…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Folda Isiyo na Jina</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Orodha</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Orodha Janja Mpya</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Futa “%1” na kila kitu kilichomo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Tabia ya Orodha Janja</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Fungua Mahali pa Faili</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Badilisha Folda…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Badilisha Folda</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Cheza Mfululizo</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Imezimwa — nisubiri</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Kwa Mpangilio</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Changanya</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Anza Tena Baada ya ya Mwisho</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Onyesha Kila Picha Kwa</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>Sekunde %1</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Anza Kucheza</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Acha Kucheza</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Hamisha hadi</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Ngazi ya Juu</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Bado hakuna video</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Bado hakuna motion</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Bado hakuna sauti</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Bado hakuna slaidi</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Bado hakuna picha</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Faili %n imeunganishwa upya</numerusform>
            <numerusform>Faili %n zimeunganishwa upya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Orodha au folda %n iliyo ndani yake itafutwa pia. Media zinabaki kwenye maktaba.</numerusform>
            <numerusform>Orodha na folda %n zilizo ndani yake zitafutwa pia. Media zinabaki kwenye maktaba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Kusafisha maikrofoni</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Usemi</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Uimbaji</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Kiolezo cha maikrofoni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Onyesha mipangilio ya kina</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Masafa ya high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Kuzuia kelele</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Kidogo</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Kwa nguvu</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Kiwango cha gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Chini (Hz 120)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Kati (kHz 1)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Juu (kHz 8)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kibanaji</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Kwenye ingizo tu, kabla halijaungana na sauti ya QIV. Kuzuia kelele kunaongeza ms 10, ambazo QIV huziondoa kwenye urekebishaji wa ulinganifu.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Ficha mipangilio ya kina</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Kichujio cha mvumo wa chini</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Kupunguza kelele</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Imewashwa</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>Hz %1</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate iko wazi</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate imefungwa</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Mahubiri</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Hotuba</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Mhadhara</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Hati</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Kipengele</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Maliza Ibada</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Maliza Tukio</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Maliza Somo</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Maliza Onyesho</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Maliza Kipindi</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Shikilia / Endelea na Ibada</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Shikilia / Endelea na Tukio</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Shikilia / Endelea na Somo</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Shikilia / Endelea na Onyesho</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Shikilia / Endelea na Kipindi</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(mwisho wa ibada)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(mwisho wa tukio)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(mwisho wa somo)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(mwisho wa onyesho)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(mwisho wa kipindi)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Mwisho wa mpango wa ibada</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Mwisho wa mpango wa tukio</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Mwisho wa mpango wa somo</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Mwisho wa mpangilio wa onyesho</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Mwisho wa ratiba ya kipindi</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>MPANGO MPYA WA IBADA</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>MPANGO MPYA WA TUKIO</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>MPANGO MPYA WA SOMO</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>MPANGILIO MPYA WA ONYESHO</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>RATIBA MPYA YA KIPINDI</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>k.m. Ibada ya Jumapili</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>k.m. Kongamano la Mwaka</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>k.m. Biolojia 101 — Wiki 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>k.m. Usiku wa Ufunguzi</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>k.m. Kipindi cha 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Lebo ya hiari (k.m. Mahubiri)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Lebo ya hiari (k.m. Hotuba Kuu)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Lebo ya hiari (k.m. Mhadhara)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Lebo ya hiari (k.m. Sehemu ya Kwanza)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Lebo ya hiari (k.m. Mahojiano)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>k.m. Mchungaji John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>k.m. Dkt. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>k.m. Bi. Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>k.m. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>k.m. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>k.m. Mchungaji Kiongozi, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>k.m. Mtendaji Mkuu, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>k.m. Mwalimu wa Sayansi, Shule ya Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>k.m. Anachezwa na Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>k.m. Mwanzilishi, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Ongeza pia kwenye ibada ya sasa</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Ongeza pia kwenye tukio la sasa</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Ongeza pia kwenye somo la sasa</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Ongeza pia kwenye onyesho la sasa</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Ongeza pia kwenye kipindi cha sasa</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Weka mpangilio wa ibada hewani kuanzia mwanzo na usonge kiotomatiki hadi mwisho</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Weka mpango wa tukio hewani kuanzia mwanzo na usonge kiotomatiki hadi mwisho</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Weka mpango wa somo hewani kuanzia mwanzo na usonge kiotomatiki hadi mwisho</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Weka mpangilio wa onyesho hewani kuanzia mwanzo na usonge kiotomatiki hadi mwisho</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Weka ratiba ya kipindi hewani kuanzia mwanzo na usonge kiotomatiki hadi mwisho</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV itaweka mpangilio huu wa ibada hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV itaweka mpango huu wa tukio hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV itaweka mpango huu wa somo hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV itaweka mpangilio huu wa onyesho hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV itaweka ratiba hii ya kipindi hewani kiotomatiki wakati uliochaguliwa.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kanisa</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Matukio</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Elimu</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Jukwaa (maigizo)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Matangazo</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Runtime ya NDI haikupatikana — sakinisha NDI, kisha fungua QIV tena.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Kitumaji cha NDI hakikuweza kuundwa.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Kitumaji cha NDI hakikusimama vizuri; kimeachwa kikiendelea ili kuepuka kuanguka.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Umbo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Mchungaji Kiongozi</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Karibu Nyumbani</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Ibada ya Jumapili · saa 4 asubuhi</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Mpende Mungu</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Wapende watu</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Utumikie mji</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Fanya mema yote unayoweza, kwa njia zote unazoweza.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Ungana nasi baada ya ibada kwa chakula na ushirika.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Jumapili · saa 10 jioni · Ukumbi B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Asante kwa kutumika</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Ubeti 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Neema ya ajabu, sauti tamu</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Iliyoniokoa mimi mnyonge</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Nilipotea, sasa nimepatikana</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Kwa maana jinsi hii Mungu aliupenda ulimwengu, hata akamtoa Mwanawe pekee…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Karibu QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV huendesha ibada yako — nyimbo, Maandiko na mahubiri — kwenye skrini za hadhira na jukwaa, na inaweza KUFUATA yenyewe kwa kusikiliza. Ziara hii fupi inaonyesha maeneo makuu ya dashibodi. Unaweza kuifungua tena wakati wowote kutoka Msaada → Ziara ya Karibu.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Bonyeza Ctrl+K wakati wowote ili kufungua kisanduku cha amri.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Maktaba &amp; mpango wa ibada</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Upau wa kushoto ni MAKTABA yako ya nyimbo na Maandiko. Buruta kipengee — au bofya + — ili kukiongeza kwenye RATIBA (ratiba yako, juu hadi chini). Tengeneza wimbo mpya kwa kubandika maneno (Faili → Wimbo Mpya); QIV huugawa yenyewe kuwa Ubeti / Kiitikio / Daraja.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Bofya kulia wimbo wa maktaba ili kuuhariri, au ingiza ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Kwenda hewani</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Bofya mara moja hatua au kigae cha slaidi ili kuiweka HEWANI kwa hadhira papo hapo. Monita kubwa ya PROGRAMU upande wa kulia inaonyesha hasa kile kusanyiko linachoona. Tumia ONDOA / NYEUSI kukata skrini, na HAD / JUK kuwezesha kila towe.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Monita ya programu, mlisho wa NDI na rekodi vyote vinaakisi mandhari ya hadhira — unachokiona ndicho wanachokipata.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Ufuatiliaji wa AI</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Bonyeza INASIKILIZA ili kuanza utambuzi. QIV hunakili maikrofoni na kufuata: hulinganisha MANENO yanayoimbwa na nyimbo zako na kusogeza slaidi, na hutambua rejea za Biblia pale zinapotamkwa. Husikiliza kwenye kompyuta hii kwa modeli ya Kiingereza iliyojengwa ndani, au kwa modeli ya Whisper iliyowekwa kwenye folda ya models; Mipangilio ya Utambuzi hutaja injini na kutoa Deepgram (wingu).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Hali ya Otomatiki hushughulikia nyimbo na Maandiko; badili kwenda WIMBO au BIBLIA ili kulenga kimoja.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Utambuzi wa wimbo kwa sauti + gusa ili kujifunza</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Katika Mipangilio ya Utambuzi → Benki ya Nyimbo, ongeza rekodi zako ili QIV itambue wimbo kwa sauti (nzuri kwa nyimbo halisi na za studio). Ili slaidi ziufuate kwa usahihi, bofya kulia wimbo → Jifunze Muda, cheza rekodi, na ugonge mara moja kwa kila slaidi — kisha utajifuata wenyewe ukichezwa.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Bendi inaimba hewani? Ufuatiliaji wa maneno hushughulikia hilo kiotomatiki — muda hauhitajiki.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Maandiko</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Sema rejea (&quot;Yohana 3:16&quot;) nayo itaonyeshwa; sema &quot;mstari wa 10, mstari wa 11&quot; na itasonga ndani ya sura. Kichupo cha BIBLIA kina utafutaji, vifungu na tafsiri kadhaa.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Mipangilio → programu otomatiki huruhusu rejea zenye uhakika kuonyeshwa bila kugusa kuthibitisha.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Mandhari &amp; mionekano</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Pamba towe la hadhira katika MANDHARI / MIONEKANO — fonti, rangi, usuli, mpangilio — kwa kila aina ya maudhui (maneno ya wimbo au Maandiko). Hatua inaweza kuwa na mandhari yake. Bofya kulia monita ya programu ili kuchagua usuli usioegemea kwa ajili ya monita yako tu.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Mionekano hukuruhusu kubadili onyesho zima la picha (mandhari + matabaka) kwa mbofyo mmoja.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Rekodi &amp; maelezo ya mahubiri ya AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REKODI hunasa mahubiri: maneno, alama ya sura kwa kila hatua, na sauti kama WAV kutoka kwenye maikrofoni ya kusikiliza (REKODI huanza kusikiliza ikiwa imezimwa). Bofya kulia REKODI kwa &apos;Nakala tu&apos; ikiwa huhitaji sauti. Baadaye, Rekodi Zilizopita zinaweza kuhamisha nakala (TXT/SRT) na kutengeneza MAELEZO YA MAHUBIRI ya AI — mada, Maandiko makuu, hoja kuu na muhtasari — yakihifadhiwa kama faili ya maandishi.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Nakala hunaswa wakati wowote utambuzi unaendelea wakati wa kurekodi.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Towe, NDI &amp; mtiririko</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Katika Usanidi wa Skrini, unganisha skrini halisi na towe (hadhira / jukwaa). QIV inaweza kutuma programu kama NDI kwa OBS/vMix, kuirekodi au kuitiririsha kupitia RTMP, na kupokea kamera / DeckLink SDI / NDI kama ingizo la video. Pakua modeli za hiari na vifurushi vya Biblia kutoka Vipakuliwa vya Ziada.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Huna monita ya pili? Zima towe moja na QIV itaihakiki ndani ili uweze kufanya mazoezi.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ruka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ifuatayo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Leseni za Programu Huria</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar inajumuisha programu zifuatazo za wahusika wengine.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Ilani za leseni hazipo katika nakala hii ya QIV Vavozarar — isakinishe upya ili kuzirejesha.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Amri za sauti zinahitaji Whisper kwenye kifaa, ambayo toleo hili halina.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Amri za sauti zinahitaji modeli ya Whisper. Chagua moja katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Modeli ya amri za sauti haikuweza kupakiwa.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Hakuna maikrofoni iliyoweza kufunguliwa kwa amri za sauti. Hakikisha moja imeunganishwa na kuchaguliwa katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Imesikika:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>haijaunganishwa</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Tazama kile skrini yoyote inachotuma. Kutazama hakubadilishi kamwe kilicho hewani au kinachotiririshwa.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>VIPIMA MUDA</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>JUMBE</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>NJIA</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>KANDA</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>HATUA</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ONYESHA</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NYEUSI</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>TOWE</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ONDOA</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Acha kuonyesha maudhui yoyote — huondoa slaidi, media, skrini nyeusi na skrini ya haraka.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>ONYESHA</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Songa kwenye slaidi inayofuata (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>ONDOA KWENYE VITUO</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>MATABAKA</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>MAA</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Ficha maandishi ya slaidi kwenye towe lengwa. Bofya tena ili kurudisha.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Ondoa tabaka la media/video kwenye towe lengwa. Bofya tena ili kurudisha.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Ficha lower third. Bofya tena ili kuirudisha.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>ONDOA ZOTE</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Ondoa matabaka yote ya maudhui kwa mara moja (slaidi, media, video, lower third, jumbe). Gusa tena ili kurudisha.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RUDISHA</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>TOWE</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Zima kabisa kila towe la %1 (hufunga dirisha lake). Ni tofauti na ONDOA/NYEUSI ambayo hufanya njia kuwa tupu tu.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Chagua hatua ya wimbo ili kuhariri jinsi maneno yanavyoonyeshwa.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>MANENO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>KASI</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Mistari kwa sekunde. 0 huiacha kwenye otomatiki (inayoongozwa na kilinganishi).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Hifadhi hali ya sasa</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Nasa kishale + mwonekano + skrini nyeusi + hali ya njia kama kundi jipya la maonyesho</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Jina la onyesho</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Hakuna makundi ya maonyesho. Tumia “Hifadhi hali ya sasa” ili kunasa kishale cha hewani, mwonekano, skrini nyeusi na hali ya njia kwenye kundi jipya la maonyesho.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>NJIA YA KUPELEKA</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Tangaza kwenye kila towe (hadhira + jukwaa)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Skrini ya jukwaa tu — njia ya mwendeshaji → mzungumzaji</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Hadhira tu — tangazo linalopita kwenye projekta</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Andika ujumbe wa skrini ya haraka…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Hifadhi ujumbe wa sasa kama kiolezo</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Jina la kiolezo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Skrini ya Haraka iko hewani</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>VIOLEZO</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Futa kiolezo</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>ZA KARIBUNI</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>ONDOA ZOTE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>TULIVU</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(tupu)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMU</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programu</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>KIPIMA MUDA CHA MZUNGUMZAJI</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Simamisha Kipima Muda</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>ANZISHA KIPIMA MUDA CHA MZUNGUMZAJI</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>MUDA</translation>
    </message>
    <message>
        <source>m</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ANZA</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>ONYESHO LA KIPIMA MUDA</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>MUDA UMEKWISHA</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>MUDA UMEKWISHA</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>NJIA %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>HATUA YA SASA — INASONGA KIOTOMATIKI BAADA YA</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>HATUA YA SASA — kusonga kwa mkono tu</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Hakuna hatua hewani</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Hakuna hatua zenye kusonga kiotomatiki. Ongeza moja kwenye kihariri cha hatua (sekunde za &quot;Songa Kiotomatiki&quot; kwa kila hatua).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>HATUA ZINAZOSONGA KIOTOMATIKI</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>NAKALA</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>MAELEZO</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RE-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>NAKALA TULIVU</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Anza utambuzi ili kuona unukuzi wa moja kwa moja</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Muhtasari wa mahubiri, rejea za Maandiko, hoja kuu…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Daftari la mwendeshaji — vikumbusho vya kabla ya ibada, marekebisho ya hatua, maelezo ya sauti…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MAIKI IMEPOTEA</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>NAKALA HEWANI</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Maikrofoni ya utambuzi haipo. QIV haisikii chochote hadi irudi; SIMAMISHA humaliza kusikiliza.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Inasikiliza…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Cheza / sitisha (Nafasi)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Buruta ili kusogeza video iliyo hewani</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Sauti ya towe — bofya ili kuweka. Hii inaonyesha ukubwa wa sauti, si kiwango cha mawimbi.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Rudia video hii</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Nyamazisha / rudisha sauti</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>dB %1</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>KIMYA</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WASHA</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Kiwango cha %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Bado hakuna kanda. Fungua Kumbi (Ctrl+Shift+V), Anzisha modeli ya ukumbi, Ongeza Kanda, kisha Badili kwenda ukumbi huu.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Slaidi kwa slaidi</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Kusogeza</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>HAKUNA SAUTI</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Endesha kitendo %n</numerusform>
            <numerusform>Endesha vitendo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Eneo %n</numerusform>
            <numerusform>Maeneo %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Rekodi Zilizopita</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>REKODI ZILIZOPITA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Bado hakuna rekodi.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Bonyeza kitufe cha REKODI kwenye upau wa zana ili kuanza moja.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Hakuna nakala — endesha utambuzi wakati wa kurekodi ili kuinasa.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>Sura %n</numerusform>
            <numerusform>Sura %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>Mstari %n wa nakala</numerusform>
            <numerusform>Mistari %n ya nakala</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Onyesha sauti kwenye kidhibiti faili</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Nakala tu — hakuna faili ya sauti.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Manukuu</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Hamisha alama za sura kama SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Hakuna alama za sura — manukuu yangekuwa tupu.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Nakala</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Hamisha nakala yote iliyotamkwa kama TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Inaandika…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Maelezo ya AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Tengeneza kwa AI maelezo ya mahubiri yaliyopangwa kutoka kwenye nakala, yakihifadhiwa kama .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Hamisha Manukuu ya Rekodi</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Manukuu ya SubRip (*.srt);;Manukuu ya WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Manukuu yamehifadhiwa</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Imeshindwa kuandika %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Faili za nakala hazikuweza kuandikwa.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Nakala imehifadhiwa</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Rekodi haina nakala iliyonaswa. Endesha utambuzi wakati wa kurekodi ili kuinasa.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Ingia kwenye akaunti yako ya QIV ili kutengeneza maelezo ya mahubiri ya AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Rekodi ni fupi mno kutengenezewa maelezo.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Toka na uingie tena ili kuonyesha upya akaunti yako ya QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Maelezo ya mahubiri hayakuweza kutengenezwa. Kagua muunganisho wako wa intaneti na ujaribu tena.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Kitu katika rekodi hii kilionekana kama maagizo kwa AI, kwa hiyo huduma ya QIV ilikikataa. Ikiwa yalikuwa maongezi ya kawaida, tafadhali waambie msaada wa QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Huduma ya QIV haikuweza kutengeneza maelezo sasa hivi. Jaribu tena baada ya muda mfupi.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>MAELEZO YA MAHUBIRI — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Yametengenezwa na QIV kutoka kwenye nakala iliyorekodiwa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Maelezo ya mahubiri hayakuweza kuhifadhiwa: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Maelezo ya mahubiri yamehifadhiwa</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Media za Hifadhi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Tafuta au chagua kundi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Imeongezwa kwenye maktaba ya media: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Inatafuta…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Hakuna matokeo.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Haiwezi kuunda %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Haiwezi kuandika %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Inapakua…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MEDIA ZA HIFADHI · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Media ya stock inahitaji ufunguo wa API wa Pixabay. Uongeze kama %1 (au kigeu cha mazingira QIV_PIXABAY_KEY) — pata ufunguo wa bure kwenye %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>Tokeo %n — bofya ili kuongeza kwenye maktaba ya media.</numerusform>
            <numerusform>Matokeo %n — bofya ili kuongeza kwenye maktaba ya media.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Ingiza kutoka Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Leta mpangilio wa ibada wa mpango kama hatua. Kusoma tu — hakuna kinachoandikwa tena kwenye Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Imeunganishwa na Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Tenganisha</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Unganisha Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Ingia kwa Planning Center kwenye kivinjari chako, kisha urudi kwa QIV. Hakuna kinachohifadhiwa isipokuwa tokeni ya ufikiaji inayoweza kubatilishwa.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>TUMIA TOKENI YA UFIKIAJI BINAFSI BADALA YAKE</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Siri</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Tumia Tokeni</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Tengeneza tokeni →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Ibada</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Mpango</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Ingiza Mpango</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Inaunganisha…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chagua…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Inapakia mipango…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Inaingiza…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Inasubiri kivinjari…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID na Siri hazikuweza kuhifadhiwa kwenye kompyuta hii.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>Aina %n ya ibada</numerusform>
            <numerusform>Aina %n za ibada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>Mpango %n</numerusform>
            <numerusform>Mipango %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>Kipengee %n kimeingizwa kama mpango mpya.</numerusform>
            <numerusform>Vipengee %n vimeingizwa kama mpango mpya.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Imeshindwa kufungua .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Hakuna slaidi zilizopatikana kwenye .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Slaidi %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Msimamizi wa Mahubiri</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>MSIMAMIZI WA MAHUBIRI</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>MUHTASARI</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>MSAADA WA AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Muhtasari, rejea za Maandiko, hoja kuu. Huhifadhiwa kwenye faili ya wasilisho.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Upanuzi wa muhtasari kwa msaada wa Anthropic. Hutuma tu unachoandika hapa chini; hakuna kingine.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>k.m. Waebrania 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>MAANDIKO / MAANDISHI</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>k.m. imani kama uhakika</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>MTAZAMO / MADA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tengeneza</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Ongeza kwenye muhtasari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>Sura %n ya Biblia za mtandaoni imehifadhiwa kwenye kompyuta hii (%1).</numerusform>
            <numerusform>Sura %n za Biblia za mtandaoni zimehifadhiwa kwenye kompyuta hii (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Hii inafuta sura %n (%1) iliyohifadhiwa kutoka kwa Biblia za mtandaoni kama NIV au ESV. Biblia zilizokuja na QIV au ulizopakua zinabaki. Sura iliyofutwa inapakuliwa tena wakati ujao unapoifungua.</numerusform>
            <numerusform>Hii inafuta sura %n (%1) zilizohifadhiwa kutoka kwa Biblia za mtandaoni kama NIV au ESV. Biblia zilizokuja na QIV au ulizopakua zinabaki. Sura iliyofutwa inapakuliwa tena wakati ujao unapoifungua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Maktaba ya Pamoja</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Kila kompyuta huweka skrini na vifaa vyake vya sauti kwa ukumbi. Picha na video bado hazishirikiwi: zinabaki kwenye kila kompyuta.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sawazisha maktaba ya kompyuta hii</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sawazisha sasa</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Haisawazishi kamwe wakati wa ibada: husubiri hadi ibada iishe.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Mapendeleo</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>MAPENDELEO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Vitufe vya mkato</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>KINA</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Utambuzi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mtandao</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Masasisho</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Onyesha ya kina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Hariri Wasilisho</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Wasilisho Jipya</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>HARIRI WASILISHO</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>WASILISHO JIPYA</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Husasisha Maktaba + hatua zilizowekwa</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Imehifadhiwa Maktabani</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Kichwa cha wasilisho</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Ongeza Slaidi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Hifadhi Mabadiliko</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Ongeza Wasilisho</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sogeza juu</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sogeza chini</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Ondoa slaidi</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slaidi hii ni picha. Picha yake inabaki kama ilivyo; unaweza kuongeza maelezo ya mzungumzaji.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Maneno skrinini</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>MAELEZO YA MZUNGUMZAJI</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>SLAIDI %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Maandishi Safi</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Ukanda Imara</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Kufifia kwa Upinde</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Mistari Sambamba</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Panda na Funua</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Neno kwa neno</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Kufuta kwa Rangi</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Mistari Inayorefuka</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fifia kuingia</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Angukia ndani</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Teleza kutoka kushoto</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Teleza kutoka kulia</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Futa kwenda kulia</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Futa kwenda kushoto</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Futa kwenda juu</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Futa kwenda chini</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Ibuka kwenda juu</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Ibuka kwenda chini</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Ibuka kwenda kulia</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Chomoza</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Kua kutoka katikati</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Kutoka ukungu hadi wazi</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fifia kutoka</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Angukia nje</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Panda nje</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Teleza kwenda kushoto</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Teleza kwenda kulia</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Zama kwenda chini</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Zama kwenda juu</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Zama kwenda kushoto</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Punguka</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Fifia kwa ukungu</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Kichupo cha Rejeo</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Kadi ya Nukuu</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Ukanda Mpana</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Rahisi</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Kichupo Kinachoshuka</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Taipureta</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Utepe Unaofunguka</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Rejeo Kwanza</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Upau wa Kawaida</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Ukanda wa Upana Wote</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Kibandiko cha Jina</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Kadi ya Katikati</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Upau wa Kufuta</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Chora Mstari</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Upau Uliogawanyika</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Paneli ya Kioo</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Maandishi Yanayosonga</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Lebo ya Andiko</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Jina la Mitandao</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Utepe wa Habari</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Imeshindwa kusoma %1 kama maandishi.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Si hati ya ProRevozoruv 6 ambayo QIV inaweza kusoma.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Imeshindwa kufungua %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>.proPlaylist hiyo haina data ya orodha ndani yake.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Si orodha ya ProRevozoruv (haisomeki).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Si orodha ya ProRevozoruv (hakuna mzizi).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Imeshindwa kufungua %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Si mandhari ya ProRevozoruv (haisomeki).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Hakuna vipengele vya maandishi katika mandhari hayo.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Anza</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Kurekodi hakukuanza: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>hakuna kirekodi</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Rekodi haikuweza kumalizwa: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi imejaa.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi haikupokea data zaidi.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi imejaa. Faili imehifadhiwa hadi %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi haikupokea data zaidi. Faili imehifadhiwa hadi %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi imejaa. Hakuna sehemu yake iliyoweza kuhifadhiwa.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Kurekodi kumesimama: diski ya rekodi haikupokea data zaidi. Hakuna sehemu yake iliyoweza kuhifadhiwa.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Nembo / Alama Fiche</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>NEMBO / ALAMA FICHE</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Onyesha kwenye towe</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Hakuna picha iliyochaguliwa</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Chagua Picha…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Mahali</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Juu Kushoto</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Juu Kulia</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Chini Kushoto</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Chini Kulia</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Katikati</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uangavu</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Ukingo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Chagua Picha ya Nembo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1” imeingizwa kwenye mpangilio</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1” imeingizwa Maktabani</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” haina nyimbo ambazo QIV inaweza kusoma</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Mandhari “%1” yameingizwa</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 zimeingizwa kutoka %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Ibada ya Sasa</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Mpangilio wakati wa kuhifadhi nakala</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Nakala ya %1 · %2 · %3 imehifadhiwa kwenye Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Nakala ya %1 · %2 · %3 · %4 imehifadhiwa kwenye Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 haikuweza kuandikwa</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Imeshindwa kuandika %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Imeshindwa kuunda folda ya maandalizi</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>tafsiri yenye leseni</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — tafsiri yenye leseni; maandishi hayakuhamishwa. Fungua kipengee hiki katika QIV Vavozarar ili kuonyesha maandishi.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Ibada “%1” imeingizwa · wimbo %n</numerusform>
            <numerusform>Ibada “%1” imeingizwa · nyimbo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>Wimbo %n</numerusform>
            <numerusform>Nyimbo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>Mandhari %n</numerusform>
            <numerusform>Mandhari %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>Ibada %n</numerusform>
            <numerusform>Ibada %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>Wasilisho %n</numerusform>
            <numerusform>Mawasilisho %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Skrini ya Haraka</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>SKRINI YA HARAKA</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Maandishi ya kutuma</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Njia</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Hadhira</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Jukwaa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>ZA KARIBUNI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Andika ujumbe hapo juu ili kuanza orodha ya karibuni.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Ondoa skrini</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Tuma kwa hadhira</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Tuma kwa jukwaa</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Tuma kwa skrini zote</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Mipango ya Kusoma</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>MIPANGO YA KUSOMA</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Biblia kwa Mwaka Mmoja</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Sambamba</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Zaburi &amp; Mithali (siku 30)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>LEO · SIKU %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Imeongezwa ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Ongeza hatua</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Hifadhi kwenye</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chagua…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Tumia Chaguo-msingi</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Folda iliyochaguliwa haifikiki (je, diski imechomekwa?). Rekodi zinaenda kwenye folda chaguo-msingi hadi irudi.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Gawa faili</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Kamwe</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Kwa ukubwa</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Kwa urefu</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Rekodi ndefu huhifadhiwa kama faili kadhaa, moja baada ya nyingine, bila chochote kupotea katikati.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Rekodi pia kila skrini (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Tumia Folda Hii</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Bado hakuna skrini zilizosanidiwa.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>uwazi</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Rekodi za QIV (chaguo-msingi)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>GB %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>dk %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Inarekodi skrini %n, kila moja kwenye faili yake.</numerusform>
            <numerusform>Inarekodi skrini %n, kila moja kwenye faili yake.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Faili %n ya skrini imehifadhiwa.</numerusform>
            <numerusform>Faili %n za skrini zimehifadhiwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Huanza na kusimama pamoja na Rekodi Programu. Kila faili huanza kwenye fremu ileile.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Rekodi ya mwisho imehifadhiwa kama faili %n.</numerusform>
            <numerusform>Rekodi ya mwisho imehifadhiwa kama faili %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>nyimbo tofauti za sauti hazikufunguka</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>faili yenye sura haikuweza kuwekwa mahali pake</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>faili haikuweza kufunguliwa tena kwa sura</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>faili haikuweza kusomwa kwa sura</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>faili yenye sura haikuweza kuandaliwa</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>mitiririko haikuweza kunakiliwa</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>faili yenye sura haikuweza kuandikwa</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>faili yenye sura haikuweza kuanzishwa</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>faili yenye sura haikuweza kumalizwa</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>sehemu za rekodi hazilingani</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Nyimbo tofauti za sauti</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Wimbo 1 mchanganyiko wa programu, wimbo 2 maikrofoni peke yake, wimbo 3 sauti ya QIV peke yake — kwa kuhariri baadaye. Vichezaji hucheza wimbo 1. Rekodi huweka alama ya sura kwa kila hatua.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Dondosha picha ya tangazo la kanisa hapa au chagua faili.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Kichanganuzi cha Rejea</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Chagua picha…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Bandika maandishi badala yake</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Bandika au andika maandishi ya tangazo — rejea hutambuliwa unapohariri.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>REJEA %n IMETAMBULIWA</numerusform>
            <numerusform>REJEA %n ZIMETAMBULIWA</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Chagua nyingine…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Picha haikuweza kusomwa.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Inachanganua…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Kompyuta hii haiwezi kusoma maandishi kutoka kwenye picha: hakuna lugha ya utambuzi wa maandishi iliyosakinishwa. Sakinisha data ya lugha ya Tesseract (kifurushi tesseract-ocr-eng, au kile cha lugha yako), au bandika maandishi ya tangazo hapa chini.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Ongeza kama hatua ya Maandiko</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>KICHANGANUZI CHA REJEA</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>MAANDISHI YALIYOTAMBULIWA</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Panga upya</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>PANGA UPYA</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(hakuna hatua hewani)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Ongeza sehemu</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Mabadiliko huhifadhiwa unapoandika.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Lebo ya sehemu</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Futa sehemu hii</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Kila simu inayosubiri imeorodheshwa katika Mapendeleo › Mtandao.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>RIMOTI YA SIMU</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Hadi utakapojibu, haiwezi kufanya chochote.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Kataa</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Ruhusu</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Ruhusu ‘%1’ idhibiti QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 zaidi</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Rimoti ya simu</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Ruhusu simu ziunganishwe (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Kuzima hufunga muunganisho wa kila simu.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Idhinisha simu mpya kiotomatiki</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Hapo simu yoyote kwenye mtandao huu ingeweza kudhibiti QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Simu hutambuliwa kwa anwani yake ya mtandao — ikipata mpya, inauliza tena.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Zinasubiri idhini</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Kataa</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Ruhusu</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Simu zilizoidhinishwa</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Bado hakuna simu zilizoidhinishwa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Zilizokataliwa kipindi hiki</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Lower Third — Tuli</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Lower Third — Inayosonga</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Mwonekano wa Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SASA</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Skrini ya hadhira ni nyeusi.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>INAYOFUATA</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>MAELEZO YA MZUNGUMZAJI</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Iliyotangulia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ifuatayo</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Fuata kwa sauti</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Husogeza slaidi unapozungumza ukifuata maelezo yako. Anza kusikiliza kwanza.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Ukubwa wa maelezo</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Maelezo madogo zaidi</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Maelezo makubwa zaidi</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Hakuna kitu skrinini</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slaidi %1 kati ya %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Hakuna maelezo ya slaidi hii.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>INATAFUTA</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>INAFUATA</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>NJE YA HATI</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Hakuna kipima muda kinachoendelea</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>IMEZIDI KWA %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>INAYOFUATA BAADA YA %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>seva imekataa mtiririko — kagua ufunguo wa mtiririko</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>seva ya WHIP imekataa mtiririko au muunganisho wa WebRTC umeshindwa — kagua anwani na tokeni</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>seva imekataa mtiririko</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg ya toleo hili haina SRT (inahitaji kujengwa upya na libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg ya toleo hili haina WHIP (inahitaji kujengwa upya na muxer ya whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>mtiririko haukuweza kuandaliwa</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>usanidi wa video umeshindwa</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>usanidi wa sauti umeshindwa</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>kuunganisha upya kumekata tamaa</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>hakuna encoder ya %1 iliyofunguka kwenye kompyuta hii (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Kituo %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>kituo hakikubali codec hii — RTMP hapa hubeba H.264 tu; kipe kituo hiki towe lake la H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>kompyuta hii haikuweza kuanzisha encoder yake — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg ya toleo hili haina encoder ya Opus kwa WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Kwenda hewani sasa?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Onyesho “%1” limebadilika. Kwenda hewani hutumia vituo na mipangilio ya paneli ya Mtiririko.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Si sasa</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Mpangilio wa Jukwaa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Katikati</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° kushoto</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° kulia</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Chagua vipokea sauti vyako kwanza kwenye safu ya Vipokea sauti.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Vipokea sauti havijaunganishwa — vichomeke, au vichague tena kwenye safu ya Vipokea sauti.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Towe za vipokea sauti zinatumiwa na %1 — ihamishe kwenye towe jingine.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Vipokea sauti bado havijapangiwa njia — chagua kifaa chake na towe zilizo wazi kwanza.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Vipokea sauti</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Spika za ukumbi</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monita ya jukwaa</translation>
    </message>
    <message>
        <source>default</source>
        <translation>chaguo-msingi</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Usanidi wa Skrini</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Panga kila towe kwenye skrini halisi, au acha bila kupangwa ili iendeshwe kwenye dirisha.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Tambua: Skrini</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Onyesha namba kwa muda kwenye kila skrini iliyounganishwa.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Tambua: Towe</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Onyesha kwa muda kazi ya kila towe lililopangwa kwenye skrini yake.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Bofya ili kuchagua skrini hii inaenda wapi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · kuu</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  KINA — KICHORAJI · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Towe %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Towe zipi za kifaa mlisho huu unatumia</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Jozi ya stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Sauti ya jaribio</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Hucheza sauti ya kHz 1 kwa sekunde 2 kwenye towe hizi tu, ili usikie zinaenda wapi.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Towe hilo bado halijapangiwa njia — chagua kifaa na towe zilizo wazi kwanza.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Simamisha</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Sauti ya mtu ya jaribio</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>NJIA ZA TOWE</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Sauti ya Anga</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Sikia ibada kwenye vipokea sauti kana kwamba uko ukumbini. Spika haziathiriwi.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Kifaa kilichopangwa hakijaunganishwa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Chaguo-msingi la mfumo</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Spika za kusanyiko — sauti ya media na video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Monita ya jukwaa / mlisho wa IEM. Hatua ileile, kifaa chake.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Mchanganyiko wa anga unachezwa wapi</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TAFSIRI</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Hakuna kifaa</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Kwenye vipokea sauti:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Chagua lugha hii inasikika wapi kwenye vipokea sauti</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Hucheza sauti fupi kwenye vipokea sauti kutoka pale kitelezi kinapoelekeza. Sogeza kitelezi inapocheza.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Ondoa %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Msimbo wa lugha (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Ongeza lugha</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Tumia msimbo wa lugha: herufi, tarakimu na “-”, zisizozidi 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 tayari imeorodheshwa.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Kupanga njia tu — QIV hairekodi maikrofoni ya mkalimani.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Jukwaa</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Hadhira</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Kwenye dirisha — hakuna skrini iliyopangwa</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Ondoa towe hili</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Rangi ya Skrini</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” kwenye mtandao</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” kwenye kompyuta hii</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Haitumiki — hakuna kinachofunguka</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Kwenye dirisha — dirisha kwenye kompyuta hii</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — shiriki na programu kwenye kompyuta hii</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — tuma kupitia mtandao</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>UWAZI</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Mlisho wa kawaida huchorwa juu ya nyeusi, ambayo swichi haiwezi kukata. Ukitumwa na uwazi, chochote ambacho Mwonekano wa skrini hii haukichori hupita wazi, kwa hiyo swichi huuweka juu ya kamera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Imezimwa — chora juu ya nyeusi</translation>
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
        <translation>Vipokeaji vingi vya NDI hutarajia Straight. Chagua Premultiplied tu ikiwa chako kinaiomba — vinginevyo kingo laini zitakatwa zikiwa nyeusi mno.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Tuma sauti</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Hubeba sauti ya programu pamoja na skrini hii — sauti ya QIV na ingizo la mtiririko, kama paneli ya Mtiririko inavyozichanganya.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Fuata mpangilio ulio hewani</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Acha hii ikifuata mpangilio ulio hewani isipokuwa skrini hii inahitaji wake.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Vifaa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rangi</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Corner Pin</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Matabaka</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Mandhari ya Jukwaa</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>MANDHARI YA JUKWAA</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Batilisha mandhari kwa towe hili la jukwaa. Ni muhimu monita ya mzungumzaji inapohitaji maandishi makubwa zaidi, mpangilio rahisi, au rangi tofauti na za hadhira.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Sawa na Hadhira</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>HALI YA SKRINI</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Inapendekezwa kwa mifumo yenye skrini nyingi.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” imeondolewa</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Ruwaza za Jaribio…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Huonyesha ruwaza ya jaribio kwenye skrini iliyopangiwa towe lililochaguliwa.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Badilisha jina…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Ongeza kwenye kazi ya %1: skrini mpya yenye maudhui yake, au kituo kingine cha skrini uliyo nayo tayari.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Skrini mpya — matabaka na mandhari yake</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Towe jingine — maudhui yaleyale, kituo cha pili</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Washa au zima kila towe la %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Kila towe la %1 limewashwa</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Kila towe la %1 limezimwa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>TOWE</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Kwenye dirisha</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>UWIANO WA PANDE</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Tendua</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Moja</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Moja: towe hili linaonyesha picha nzima.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Kioo</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Kioo: towe hili linaonyesha picha ileile kama mengine.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Kikundi</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Kikundi: towe hili linaonyesha kipande kimoja cha picha. Weka kipande kipi hapa chini.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>jukwaa</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>hadhira</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Chagua skrini ya pili ya %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Hakuna skrini nyingine iliyounganishwa.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Chache / mapema</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Zaidi / baadaye</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>KIPANDE</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Kipande %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>MLALO</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>WIMA</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Sogeza X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Sogeza Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Kuchanganya kingo</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Kuchanganya kingo %1% hulainisha mipaka ya ndani.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Mkato mkali kwenye mipaka ya vipande.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Sanidi skrini nyingine za kikundi kwa njia hiyo hiyo.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Imegawanywa na skrini zake za kioo (mpangilio wa ukuta wa zamani): skrini hii ni kipande 1 kati ya %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Bonyeza Kikundi ili kuweka kipande cha skrini hii hapa; skrini zake za kioo kisha zinaonyesha picha nzima. Ili kugawa kwenye skrini zaidi, ziongeze kwa + → Towe jingine na uweke kila moja kuwa Kikundi.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Mhimili</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Haijapangiwa njia</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Kifaa cha spika za ukumbi</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(haipo — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: kifaa chake cha sauti hakijaunganishwa — kimya.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: towe %2 hazipo kwenye kifaa hicho (kina %3) — kimya.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: towe hizo tayari zinatumiwa na %2 — kimya.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: kanda au lugha nyingi mno — haijapangiwa njia.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>KANDA</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Kila kanda hucheza kwenye towe zake tu, ikicheleweshwa ili ilingane na spika kuu. Kanda isiyo na towe ni kimya.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Vipokea sauti: Vimezimwa — chagua vipokea sauti vyako kwenye safu hiyo ili kusikia Sauti ya Anga.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>KICHORAJI</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Chora bila kadi ya michoro</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Polepole zaidi, lakini hurekebisha towe jeusi, lililochanika au linalomulika kwenye kompyuta ambayo kiendeshi chake cha michoro hakiaminiki. Hufanya kazi QIV Vavozarar ikianzishwa upya.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK haijasakinishwa. Endesha hatua ya kusakinisha NDI, kisha fungua QIV tena.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Skrini yoyote inaweza kuwa chanzo cha NDI: ichague upande wa kushoto, bofya kisanduku chake cha mahali pa kwenda, na uchague NDI. Hutumwa kwa jina la skrini hiyo, pamoja na skrini za jukwaa.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Chanzo cha tabaka la juu chenye uwazi</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Lower third na nembo pekee, kwenye usuli unaoonyesha, kwa vMix, OBS, ATEM au TriCaster. Huonekana kama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>MAREKEBISHO YA RANGI</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Mwangaza</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Ukolezi</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Utofautishaji</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Rudisha mwangaza, ukolezi na utofautishaji kwenye thamani za awali.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Marekebisho ya pembe za picha (keystone)</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Buruta vishikio vinne vya pembe ili kurekebisha upindaji wa picha inayoonyeshwa. Shikilia ⇧ huku ukiburuta kwa marekebisho madogo.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>MWONEKANO WA MATABAKA</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Ficha matabaka kwenye towe hili bila kugusa sehemu nyingine ya video. Mfano wa skrini ya jukwaa: ficha media na Biblia ili mwendeshaji aone maneno ya nyimbo safi juu ya usuli mweusi, huku skrini ya hadhira ikionyesha tukio zima.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Picha / mizunguko ya mwendo / video. Zifiche kwenye towe za jukwaa ili maelezo yabaki wazi.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Jumbe</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Jumbe zinazoonekana juu ya picha (njia za jumbe za V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Vifaa</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Lower third, rejea za Maandiko, kadi za kichwa cha mahubiri.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Maandiko. Yafiche jukwaani ikiwa mstari unaonyeshwa kupitia kisomeshi tofauti.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Matangazo</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Slaidi za matangazo zinazosonga zenyewe.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programu kama usuli</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Ikiwashwa, slaidi ya towe la hadhira huonekana nyuma ya mpangilio wa jukwaa ili wanamuziki waone kilicho hewani bila kugeuka.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Hakuna skrini za hadhira.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Hakuna skrini za jukwaa.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>UCHUNGUZI</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Kipande %1 kati ya %2 kwenye mhimili wima.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Kipande %1 kati ya %2 kwenye mhimili mlalo.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Jaza Bila Ukingo</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Skrini Nzima Halisi</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>Kipande %n</numerusform>
            <numerusform>Vipande %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>Kipande %n — skrini hii ni kipande 1 kati ya %n. Mpangilio unafuata orodha ya skrini.</numerusform>
            <numerusform>Vipande %n — skrini hii ni kipande 1 kati ya %n. Mpangilio unafuata orodha ya skrini.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Kujifunza Maandiko</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(maandishi ya mstari hayapatikani)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Marejeo mtambuka kutoka Treasury of Scripture Knowledge kupitia OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>KUJIFUNZA</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Linganisha</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TAFSIRI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>MTANDAONI</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>MAREJEO MTAMBUKA  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Weka %1 hewani</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Hakuna marejeo mtambuka ya mstari huu.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Data ya marejeo mtambuka haipatikani katika toleo hili.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Haimo katika tafsiri hii</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Inapakia…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Ubeti</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Ubeti %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Kiitikio</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Kiitikio %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Daraja</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Daraja %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Kabla ya kiitikio</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Kabla ya kiitikio %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Baada ya kiitikio</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Baada ya kiitikio %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Kibwagizo</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Kibwagizo %1</translation>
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
        <translation>Kipindi cha ala</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Kipindi cha ala %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Utangulizi</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Utangulizi %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Hitimisho</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Hitimisho %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Mwisho</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Mwisho %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Koda</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>Koda %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Ala tu</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Ala tu %1</translation>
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
        <translation>Toka na uingie tena ili kuonyesha upya akaunti yako ya QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Muhtasari haukuweza kutengenezwa. Kagua muunganisho wako wa intaneti na ujaribu tena.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Huduma ya QIV haikuweza kutengeneza muhtasari sasa hivi. Jaribu tena baada ya muda mfupi.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Folda ya rekodi haikuweza kuundwa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Faili ya sauti haikuweza kuundwa.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>faili ya sauti %1 haikuweza kuandikwa kikamilifu.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>faili ya kipindi %1.json haikuweza kuandikwa.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Rekodi imehifadhiwa — tazama Rekodi Zilizopita.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Rekodi haikuweza kuhifadhiwa: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Mahubiri</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Kurekodi hakukuweza kuanza: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REKODI</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Anza kurekodi nakala tu. Bofya kulia kwa chaguo.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Anza kurekodi mahubiri. Bofya kulia kwa chaguo.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Inarekodi mahubiri — bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Inarekodi nakala — bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Nakala tu (bila sauti)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Rekodi Zilizopita…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Pendekeza Orodha ya Nyimbo</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>PENDEKEZA ORODHA YA NYIMBO</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>MAELEZO MAFUPI</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Kutoka kwenye nakala ya karibuni</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Pendekeza</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Maandiko ya mahubiri, mada au maneno machache muhimu. QIV huyatafuta katika majina, lebo na maneno ya nyimbo zako.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>MAPENDEKEZO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Bado hakuna mapendekezo — andika maelezo mafupi na ugonge Pendekeza.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Imeongezwa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>Pendekezo %n</numerusform>
            <numerusform>Mapendekezo %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Nakala ya maktaba haikuweza kuhifadhiwa, kwa hiyo hakuna kilichobadilishwa. Usawazishaji wa maktaba ya pamoja unabaki umezimwa.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Nje ya mtandao — itasawazisha ikiunganishwa</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Inasubiri ibada iishe</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Inasawazisha…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Imesawazishwa dakika %1 zilizopita</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Imesawazishwa sasa hivi</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Kubwa mno kushirikiwa: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>Badiliko %1 limehifadhiwa kama nakala</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (nakala ya %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Usawazishaji wa maktaba umekamilika. Vilivyoletwa: %1 · Vilivyotumwa: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Usawazishaji wa maktaba umekamilika. Kila kitu kilikuwa tayari kipya.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>Badiliko %n limehifadhiwa kama nakala</numerusform>
            <numerusform>Mabadiliko %n yamehifadhiwa kama nakala</numerusform>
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
        <translation>Bado hakuna Benki ya Nyimbo — ongeza rekodi katika Mipangilio ya Utambuzi na uanze utambuzi, na mstari wa muda utafuata wimbo unapocheza.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Kikasha — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ANZA</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>WIMBO</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBLIA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Inaandaa modeli ya usemi…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV inapakia modeli yake ya usemi ili utambuzi uwe tayari unapoanza kusikiliza.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>JUKWAA</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>HARIRI</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>MIONEKANO</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>RATIBA</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>ULIZA QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>VIHARIRI</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Rekodi Programu inaendelea. Bofya ili kufungua paneli ya mtiririko.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Utambuzi: SHIKILIA — bado unasikiliza, skrini ni zako</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Utambuzi: PENDEKEZA — utatoa tu kile unachosikia</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Utambuzi: FUATA — utabadilisha skrini tena</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>SIMAMISHA</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Uliza QIV — tengeneza slaidi, wimbo au mwonekano mpya kutoka kwa ombi</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Uko nje ya mtandao. Maneno kuwa slaidi (bila AI) bado inafanya kazi; kila kitu kingine katika Uliza QIV kinahitaji intaneti.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>MTIRIRIKO</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Sauti — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Imeshindwa kucheza “%1” — faili ya sauti haipo au haisomeki.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Kifaa cha sauti cha spika za ukumbi hakijaunganishwa — sauti inacheza kwenye towe chaguo-msingi la kompyuta hii.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Hakuna kifaa cha towe la sauti — video na sauti zinacheza bila sauti. Sauti hurudi yenyewe kifaa kikiunganishwa.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Ingiza Hati ya Manukuu ya Jukwaa</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Hati za manukuu ya jukwaa (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Faili hiyo haikuweza kusomwa.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Hakuna manukuu ya jukwaa yaliyopatikana katika faili hiyo.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Washa Towe → Fuata Slaidi kwa Sauti ili kufuata waigizaji.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice haijasakinishwa, kwa hiyo %1 haiwezi kuchorwa. Isakinishe kutoka libreoffice.org, kisha ingiza faili tena.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Imeshindwa kuchora %1. Faili huenda imeharibika au ina nenosiri.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” iko Maktabani kama wasilisho.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice haijasakinishwa — %1 imeingizwa kama maandishi tu. Isakinishe kutoka libreoffice.org ili kupata slaidi halisi.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 iko Maktabani mwako — imeongezwa kwenye mpango, haikuwekwa hewani.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Inasikika kama %1. Haimo Maktabani mwako — uingize kutoka SongSelect chini ya leseni yako ya CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 iko hewani.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Utambuzi wa wingu haufikiki. QIV inatambua kwenye kompyuta hii na itajaribu wingu tena itakapofunguliwa.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Kompyuta hii ilichelewa na Large v3 Turbo, kwa hiyo QIV imebadili kwenda modeli ya haraka zaidi.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Maikrofoni ya utambuzi imerudi — inasikiliza tena</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Bofya ili kusimamisha.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Injini: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Uhakika wa utambuzi</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Maktaba yako tayari ina kila wimbo wa kale ulio kwenye kifurushi.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faili</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Ibada Mpya</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Hatua Mpya…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Wimbo Mpya…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Wasilisho Jipya…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Uliza QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ingiza</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Faili…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Nyimbo za Kale za Umma</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Hati ya Manukuu ya Jukwaa…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Hamisha</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Wasilisho…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Ibada ya Sasa kama Orodha ya QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Hifadhi Nakala ya Maktaba kwenye Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Onyesha Folda ya QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Tumia QIV kwa</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Vipakuliwa vya Ziada…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Mapendeleo…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ondoka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Hariri</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Tendua</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rudia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tazama</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Kisanduku cha Amri</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Skrini ya Haraka…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>T&amp;owe</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Usanidi wa Skrini…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Kumbi…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Mandhari…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Mpangilio wa Jukwaa…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slaidi Inayofuata</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Slaidi Iliyotangulia</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Washa/Zima Skrini Nyeusi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Ondoa Skrini ya Haraka</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Ondoa Maandishi</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Ondoa Media</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Ondoa Lower Third</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ondoa Yote</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Mwonekano wa Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Fuata Slaidi kwa Sauti</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Tendua Uingizaji wa Uliza QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Tendua Onyesho</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Mtiririko…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Zana</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Pendekeza Orodha ya Nyimbo…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Msimamizi wa Mahubiri…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Mipango ya Kusoma…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Kichanganuzi cha Rejea…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Tafsiri Juu ya Skrini…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Media za Hifadhi…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Eneo la Kazi</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Jukwaa</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Wimbo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Mionekano</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ratiba</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Onyesha/Ficha Trei ya Media</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Onyesha/Ficha Paneli ya Kulia</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Onyesha/Ficha Ukanda wa Maonyesho</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Onyesha/Ficha Skrini ya Hadhira</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Onyesha/Ficha Skrini ya Jukwaa</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Anza / Simamisha Seva ya Rimoti</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Nembo / Alama Fiche…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Utambuzi</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Washa/Zima Kusikiliza</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Shikilia Utambuzi</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Utambuzi Unafuata Hewani</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Utambuzi Unapendekeza Tu</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Tendua Msogeo wa Kiotomatiki</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Onyesha Pendekezo la Utambuzi Hewani</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Mipangilio ya Utambuzi…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Otomatiki (nyimbo + Maandiko)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Nyimbo Tu</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Biblia Tu</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Shiriki data ya matumizi</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…pamoja na majina ya nyimbo</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Unukuzi Uliojifunzwa…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>&amp;Vihariri</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Kihariri cha Mwonekano</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Panga upya</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Mipangilio ya wimbo</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Mkaguzi wa Usuli</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Kihariri cha Jukwaa</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Kujifunza Maandiko</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Rekodi Zilizopita…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Msaada</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Msaada wa QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Njia za Mkato za Kibodi</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Onyesha Folda ya Modeli za Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Angalia Masasisho…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Kilicho Kipya</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Ziara ya Karibu</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Vipengele vya Majaribio…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Ongeza hatua ya wimbo kwanza ili kujenga mpangilio wa wimbo.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Anza Hewani</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 haipatikani katika toleo hili.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Towe limefungwa</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Towe (kioo — skrini 1)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Towe kwenye skrini ya nje</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Skrini ya jukwaa imefungwa</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Skrini ya jukwaa inaonyeshwa</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Matangazo ya NDI yameanza</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Rimoti: %1  ·  kifaa %n</numerusform>
            <numerusform>Rimoti: %1  ·  vifaa %n</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 zinasubiri idhini</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Rimoti imesimama</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Rimoti: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Rimoti: imeshindwa kutumia :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ONYESHO</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>TENDUA</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Tendua onyesho la mwisho (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ONGEZA</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Nasa hali ya sasa ya towe (hatua, mwonekano, skrini nyeusi, njia) kama onyesho.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Ibada mpya imeanza.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Hamisha Wasilisho</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Wasilisho la QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Kuhamisha kumeshindwa: %1 haikuweza kuandikwa</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Hatua %n imehamishwa kwenda %1</numerusform>
            <numerusform>Hatua %n zimehamishwa kwenda %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Mpangilio ni tupu — ongeza nyimbo kabla ya kuuhamisha.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Hamisha Ibada</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Orodha ya QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Ibada haikuweza kuhamishwa: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Ibada imehamishwa kwenda %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Nakala ya maktaba imehifadhiwa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Onyesha kwenye Kidhibiti Faili</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>HAKUNA UKUMBI</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>TULIVU</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Washa/zima utambuzi wa nyimbo na Maandiko</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MAIKI YA MWENDESHAJI</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REKODI</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Inatiririsha hewani</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Mtiririko umesimama</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Mtiririko unaunganisha upya — jaribio %1 kati ya %2, inajaribu tena baada ya s %3</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>IMESHINDWA</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Rekodi ilikatizwa QIV ilipofungwa mara ya mwisho: %1 imehifadhiwa hadi %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Rekodi ilikatizwa QIV ilipofungwa mara ya mwisho na hakuna sehemu ya %1 iliyoweza kuhifadhiwa.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Onyesha</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>INAHIFADHI REKODI</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REKODI PROGRAMU</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Kumbi hazikuweza kuhifadhiwa kwenye %1. Mabadiliko yako yanabaki hadi QIV ifungwe; kagua ruhusa na nafasi ya folda.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Bofya ili kuiona kwenye paneli ya mtiririko.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>Kitendo %n — bofya kulia kubadilisha jina au kufuta</numerusform>
            <numerusform>Vitendo %n — bofya kulia kubadilisha jina au kufuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Futa mpangilio na uanze ibada mpya?

Hatua %n itaondolewa. Nyimbo zilizo kwenye maktaba yako haziathiriwi.</numerusform>
            <numerusform>Futa mpangilio na uanze ibada mpya?

Hatua %n zitaondolewa. Nyimbo zilizo kwenye maktaba yako haziathiriwi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Kihariri cha Mandhari</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Mpangilio wa Jukwaa</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Nembo / Alama Fiche</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Tafsiri Juu ya Skrini</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Mipango ya Kusoma</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Kichanganuzi cha Rejea</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Media za Hifadhi</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REKODI IMESIMAMA</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 na %n zaidi</numerusform>
            <numerusform>%1 na %n zaidi</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Mabadiliko Hayajahifadhiwa</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>Badiliko %n halikuweza kuandikwa kwenye maktaba na litapotea QIV Vavozarar ikifungwa sasa: %1.</numerusform>
            <numerusform>Mabadiliko %n hayakuweza kuandikwa kwenye maktaba na yatapotea QIV Vavozarar ikifungwa sasa: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Ondoka na Uyapoteze</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Endelea Kufanya Kazi</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Manukuu ya jukwaa %n yameingizwa.</numerusform>
            <numerusform>Manukuu ya jukwaa %n yameingizwa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>Wimbo wa kale %n usio na hakimiliki umeongezwa kwenye Maktaba yako.</numerusform>
            <numerusform>Nyimbo za kale %n zisizo na hakimiliki zimeongezwa kwenye Maktaba yako.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Hariri Slaidi</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slaidi hii ni picha. Picha yake inabaki kama ilivyo; unaweza kuongeza maelezo ya mzungumzaji.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Slaidi za maandishi tu ndizo zinazoweza kuhaririwa kutoka kwenye kisanduku hiki.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Lebo ya sehemu (si lazima)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>k.m. Ubeti 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Mistari</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>MAELEZO YA MZUNGUMZAJI</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Ni wewe tu unayeona haya — katika mwonekano wa mwasilishaji, kamwe si kwenye skrini ya hadhira.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Gridi ya Slaidi</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slaidi %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Bofya slaidi ili kuiweka hewani.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaidi %n</numerusform>
            <numerusform>Slaidi %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Nukuu</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Picha kushoto</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Picha nzima</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Tangazo</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Maneno ya wimbo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sehemu</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Tamko</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Karibu</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Sadaka</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Takwimu</translation>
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
        <translation>PICHA</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Faili hiyo haipo tena.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Faili hiyo haikuweza kusimbuliwa.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV haikuweza kutambua muundo wa sauti wa faili hii.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Sauti ya faili hii iko katika muundo ambao toleo hili haliushughulikii.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Kusimbua kulichukua muda mrefu mno na kukasimamishwa.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Faili hiyo haina sauti ambayo QIV inaweza kusoma.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Sehemu tu ya sauti ilisomwa, ambayo haitoshi kuchukua alama kwa uhakika.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Rekodi hiyo ni fupi mno au ina sauti ndogo mno kuchukuliwa alama.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Benki ya Nyimbo imejaa: inaweza kushika rekodi %n tu. Ondoa moja ili kuongeza nyingine.</numerusform>
            <numerusform>Benki ya Nyimbo imejaa: inaweza kushika rekodi %n tu. Ondoa moja ili kuongeza nyingine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>hakuna maneno ya wimbo ndani yake</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>WIMBO UMESIKIKA</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Tafuta kwenye SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ondoa</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Slaidi ya mwisho</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Ya kwanza na ya mwisho</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Kila slaidi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Slaidi ya kwanza</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Weka slaidi hii hewani (huongeza wimbo kwenye mpango)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>Slaidi %n</numerusform>
            <numerusform>Slaidi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Lebo:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Namba</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sehemu</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Maelezo ya kila kigae cha slaidi yanaonyesha nini</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Majina ya sehemu</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Namba tu</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Haki:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Slaidi zipi zinaonyesha haki za CCLI za wimbo (jina, watunzi, ©, namba ya CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Ongeza kwenye Mpango</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Chagua wimbo kutoka Maktaba</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Bofya wimbo kwenye upau wa kando wa kushoto ili kuhakiki slaidi zake hapa, kisha Ongeza kwenye Mpango.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Ongeza bango la jina…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Ondoa bango hapa</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Badili onyesho…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Bado hakuna maonyesho yaliyohifadhiwa.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Mistari iliyo ndani ya [mabano ya mraba] ni maagizo na kamwe haionyeshwi skrinini.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>MABANGO YALIYOHIFADHIWA</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Bado hakuna mabango yaliyohifadhiwa.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>BANGO JIPYA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Kichwa (si lazima)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ingiza</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>ukumbi unazungumza. slaidi zinafuata.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Yesu akamwambia, Mimi ndimi njia, na kweli, na uzima; mtu haji kwa Baba, ila kwa njia ya mimi.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Yohana 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Inaanza…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Toleo %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Kihariri cha Jukwaa</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>KIHARIRI CHA JUKWAA</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Maandishi</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Hewani</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Umbo</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Picha</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Weka Hewani</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>MIPANGILIO</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Mpangilio mpya — chagua kiolezo au anza tupu</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Mpya kutoka kiolezo</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Mpangilio Tupu</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Bofya mpangilio ili kuuhariri. Mabadiliko huhifadhiwa unapoendelea; Weka Hewani huuweka jukwaani.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>MKAGUZI</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Nakala ya %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Mpangilio Mpya</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nakili mara mbili</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Futa Mipangilio %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Hewani</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Mpangilio huu ndio unaoendesha skrini ya jukwaa sasa.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Tuma mpangilio huu kwenye skrini ya jukwaa iliyo hewani.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Chagua video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Slaidi ya Sasa</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slaidi Inayofuata</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Kipima muda</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Saa ya Mfumo</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Jina la Wasilisho</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Uhakika wa AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Ujumbe wa Jukwaa</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Dokezo la Mwendeshaji</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Idadi ya Slaidi</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Nafasi kwenye Orodha</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Maandiko — Rejea</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Maandiko — Tafsiri</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Maandiko — Maandishi ya Mstari</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Maandiko Yanayofuata — Rejea</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Maandiko Yanayofuata — Maandishi ya Mstari</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Chagua nafasi ya kuhariri</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>MAANDISHI HAI</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>MAANDISHI</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>KITU</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — husogea mzungumzaji anapozungumza</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Geuza kama kioo kwa kioo cha teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Rangi ya Kujaza</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>KUJAZA</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>CHANZO</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Chagua faili…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Chagua %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Rangi ya Maandishi</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>RANGI</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Nzito</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>PANGA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Maandishi juu au chini</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Maandishi juu</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Maandishi chini</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Maandishi chini huweka mistari mirefu ndani ya kisanduku badala ya kuikata.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Kupima ukubwa</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>UANGAVU</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>FREMU (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Futa nafasi</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Skrini ya Jukwaa ya QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slaidi %1 kati ya %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Hatua %1 kati ya %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Slaidi ya Sasa</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Hatua Inayofuata</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Kichwa cha Hatua</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Umbo</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Kihariri cha Jukwaa</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Tendua (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rudia (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Weka Hewani</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>MIPANGILIO</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Chaguo-msingi</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>VITU</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>MKAGUZI</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Hewani ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Chagua kitu cha kuhariri, au ongeza kimoja kutoka upau wa kando.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>MAANDISHI</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>RANGI</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Rangi ya Kitu</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>MAHALI</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Futa kitu</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Habari za jioni nyote, na asanteni kwa kuja usiku huu.

Mzungumzaji wetu wa kwanza ametumia miaka ishirini kuchunguza sakafu ya bahari kuu.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>MPANGILIO WA JUKWAA</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Anzisha modeli ya ukumbi</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Ongeza kanda</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Ongeza spika</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Ondoa kanda</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Jina la kanda</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Kiwango</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ucheleweshaji</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kwa mkono</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toni</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bapa</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Rudisha vidhibiti vyote vya toni kuwa bapa</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Kata chini</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Besi</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Kati</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Masafa</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Trebo</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Kanda %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Hakuna modeli ya ukumbi — bofya Anzisha ili kuanza.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>otomatiki ms %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>Eneo %n</numerusform>
            <numerusform>Maeneo %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Mahali pa msikilizaji — buruta ili kuhamisha</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Spika %1 katika %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>JUKWAA</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>NYUMA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>INAYOFUATA</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>JUKWAA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SASA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Ibada ya Jumapili</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(dokezo la mwendeshaji)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Slaidi 1 kati ya 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Wimbo 1 kati ya 2</translation>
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
        <translation>🖼 Picha</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Hakuna hatua hewani</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Chagua hatua kutoka upau wa kando, au imba — utambuzi otomatiki utaruka hapa.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>INAYOFUATA</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Seva haikujibu kwa wakati.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Seva ilijibu HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Hakuna ufunguo wa API wa Pixabay uliowekwa.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Jibu la utafutaji lilikuwa kubwa mno.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Huduma ya media za hifadhi ilituma jibu lisiloweza kusomwa.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL ya kupakua ni tupu.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Anwani za https tu ndizo hupakuliwa.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Haiwezi kuandika %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Upakuaji uliisha mapema.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Mandharinyuma</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Sifa</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Mazingira</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Dhahania</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Faili ya kufunga maktaba haikuweza kuundwa; mabadiliko hayahifadhiwi.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Nakala nyingine ya QIV Vavozarar inatumia maktaba hii; mabadiliko yaliyofanywa hapa hayahifadhiwi.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Nakala rudufu imerejeshwa; mabadiliko hayatahifadhiwa hadi QIV Vavozarar ianzishwe upya.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Maktaba haijafunguliwa; mabadiliko hayahifadhiwi.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Maktaba imewekwa kando; mabadiliko hayahifadhiwi.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 na %n zaidi</numerusform>
            <numerusform>%1 na %n zaidi</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Daftari la maktaba liliharibika, kwa hiyo vilivyohifadhiwa mwisho ndani yake havikuweza kusomwa tena; nakala yake imewekwa katika %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Daftari la maktaba liliharibika, kwa hiyo vilivyohifadhiwa mwisho ndani yake (vya %1) havikuweza kusomwa tena; nakala yake imewekwa katika %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Diski iliyo na maktaba imejaa (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Faili ya maktaba haiwezi kuandikwa (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Folda ya maktaba %1 haiwezi kuandikiwa, kwa hiyo mabadiliko hayahifadhiwi.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>mpangilio wa ibada</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>mipango</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>maktaba ya media</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>mandhari</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>mionekano</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>mipangilio ya jukwaa</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>skrini na towe</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>lower third</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>vikundi vya maonyesho</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>madokezo</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>mipangilio mingine</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Vilivyohifadhiwa mwisho kabla QIV Vavozarar haijasimama havikufika kwenye maktaba: %1 haviko ndani yake kama vilivyohifadhiwa mwisho. Nakala ya daftari lililovishikilia imewekwa katika %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Faharasa ya daftari la maktaba %1 haiwezi kuandikiwa tena, kwa hiyo badiliko la mwisho linasubiri kuhifadhiwa; maktaba inaendelea bila faili hilo.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Mabadiliko hayakuweza kuandikwa kwenye maktaba (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Sauti ya mtiririko</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Kasi ya biti ya AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>kb/s %1</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Kiwango cha sampuli</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>kHz %1</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>kb/s 128 kwa kHz 48 inafaa YouTube na Facebook; kb/s 160–320 kwa ibada zenye muziki mwingi. Inatumika kuanzia Kwenda Hewani kujako.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>dB %1</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, pande zote mbili)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Kinachotoka</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Sauti ya QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Kiwango cha sauti ya QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Video, hesabu za kurudi nyuma na sauti za hatua — kile QIV inachocheza ukumbini.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingizo</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Kiwango cha ingizo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaneli</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Maikrofoni, interface ya sauti, mixer, au loopback (monita ya towe) iliyochanganywa kwenye mtiririko. Chaguo-msingi ni ingizo la mfumo.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Urekebishaji wa ulinganifu</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Urekebishaji wa ulinganifu kwa milisekunde</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Hulinganisha sauti na picha. Juu ya sifuri huchelewesha sauti (kamera inayochelewa); chini ya sifuri huileta mapema.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Towe</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Hakuna ingizo — sauti ya QIV tu</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Ingizo chaguo-msingi la mfumo</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Kimya — bofya ili kurudisha sauti</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Rudisha sauti ya mtiririko</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Nyamazisha sauti ya mtiririko</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Ingizo hili ni loopback ya kifaa ambacho QIV inachezea, kwa hiyo tayari linabeba sauti ya QIV. Sauti ya QIV imeachwa nje ya mchanganyiko ili kuepuka mwangwi.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Ingizo la loopback mara nyingi tayari hubeba sauti ya QIV. Mtiririko ukiisikia mara mbili, zima sauti ya QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Ingizo hili liko kwenye kifaa kilekile ambacho QIV inachezea. Likinasa towe la QIV, zima sauti ya QIV ili kuepuka mwangwi.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Sekunde %1 za sauti ya ingizo zimetupwa: inafika kwa vipande vikubwa kuliko QIV inavyoweza kushika.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1” haijaunganishwa. Sauti ya programu haina ingizo hadi itakaporudi.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1” haijaunganishwa. Ingizo chaguo-msingi la mfumo, “%2”, linatumika hadi itakaporudi.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Manukuu</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Kwenye mtiririko</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Manukuu kwenye mtiririko</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Ndani ya picha</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Manukuu ya kuchagua (CC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Manukuu ya moja kwa moja hayajawekwa kufika kwenye mtiririko. Yawashe katika Mipangilio › Manukuu ya moja kwa moja (“Mtiririko na kurekodi tu” au “Skrini na mtiririko”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Hutumwa kama manukuu ya CEA-608 ndani ya video: watazamaji huyawasha kwa kitufe cha CC. Kwenye YouTube, weka Closed captions kuwa “Embedded 608/708” katika Live Control Room. Lugha za herufi za Kilatini tu.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Mtiririko haubebi manukuu; skrini bado zinayaonyesha ikiwa Mipangilio inasema hivyo.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Yanachorwa ndani ya picha: kila mtazamaji anayaona, pamoja na rekodi na milisho ya video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Sura</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Kila hatua inayoenda hewani wakati wa kutiririsha inakuwa sura. Baada ya mtiririko, zinakili kwenye maelezo ya video ya YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 baada ya s %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sasa</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 inataka: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Hakuna kinachotokea hadi uchague.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Si sasa</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>mtiririko uliopita bado unamalizika.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Hakuna kituo cha mtiririko kilichowekwa.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Toleo hili halina encoder ya kutiririsha (QIV_WITH_FFMPEG imezimwa).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Kompyuta hii haijaweza kwenda sambamba na AV1 ya programu (SVT-AV1) kwa %1p na fps %2. Chagua azimio tena kwenye paneli ya Mtiririko ili kulikagua, tiririsha kwa %3p, au chagua encoder ya kadi ya michoro.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Kompyuta hii haijaweza kwenda sambamba na %1p kwa fps %2. Chagua azimio tena kwenye paneli ya Mtiririko ili kulikagua, au tiririsha kwa 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Kituo cha mtiririko hakikuweza kufunguliwa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Mtiririko haukuweza kuanza. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Pampu ya mtiririko haikusimama vizuri; imeachwa ikiendelea ili kuepuka kuanguka.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Muunganisho wa mtiririko umepotea — inaunganisha upya…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>kuunganisha upya kumekata tamaa</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Kifaa cha kunasa hakikuweza kufunguliwa: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Kuunganisha upya mtiririko kumeachwa baada ya jaribio %n.</numerusform>
            <numerusform>Kuunganisha upya mtiririko kumeachwa baada ya majaribio %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Ingizo la sauti “%1” halijaunganishwa — sauti ya programu haina ingizo hadi litakaporudi.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Ingizo la sauti “%1” halijaunganishwa — sauti ya programu inatumia ingizo chaguo-msingi la mfumo, “%2”, hadi litakaporudi.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Ingizo la sauti “%1” limerudi kwenye sauti ya programu.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Anwani ya SRT inahitaji seva na port, kwa mfano srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Nenosiri la SRT lina herufi 10 hadi 79.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL ya akiba</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Tumia</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Jaza seva ya akiba ya jukwaa hili. Inatumia ufunguo uleule wa mtiririko.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Ufunguo wa mtiririko umetolewa kwenye anwani: QIV inaongeza ufunguo kwenye seva ya akiba yenyewe.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Badili kwenda hiyo seva kuu ikishindwa</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Tuma kwa zote mbili kwa wakati mmoja</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Kituo cha jaribio (ufunguo usioorodheshwa au wa faragha)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Hali ya jaribio hutiririsha kwenye vituo vya jaribio tu; Kwenda Hewani kamwe haifanyi hivyo.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL ya seva ya akiba</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Hali ya ziada ya jukwaa: miunganisho miwili, kupakia mara mbili. Linacheza ule mkuu na linabadili lenyewe.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Ufunguo uleule wa mtiririko. QIV huhamia kwenye akiba pale seva kuu haifikiki, na hubaki pale ikifanya kazi.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Hiyo si anwani ya seva, kwa hiyo haikuhifadhiwa: seva ya akiba huanza na rtmp:// au rtmps:// na jina lake. Ufunguo wa mtiririko huwekwa kwenye sehemu ya ufunguo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Towe</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Towe la kituo hiki</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Kipe kituo hiki ukubwa, kasi ya biti au codec yake — Facebook kwa 1080p kando ya YouTube kwa 4K. Towe tofauti ni usimbaji wa pili.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Sawa na mtiririko</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Kasi ya biti</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Tumia mipangilio ya mtiririko</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Wima</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>SKRINI ZA KUSUBIRI</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Hesabu ya kurudi nyuma</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Hakuna hesabu ya kurudi nyuma</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>dk %1</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Pia ukumbini</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Ionyeshe pia kwenye skrini za hadhira, si kwenye mtiririko tu.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Maneno yako mwenyewe (si lazima)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Maneno ya skrini ya kusubiri</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ondoa</translation>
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
        <translation>−16 (podikasti, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Ukubwa wa sauti</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Muda mfupi</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Kilele halisi</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Kusawazisha kiwango</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Lengo</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Lengo la ukubwa wa sauti</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · podikasti, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · matangazo (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Weka upya kipimo cha ukubwa wa sauti</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Sawazisha kiotomatiki kwenye lengo</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Husogeza polepole kiwango cha jumla cha mtiririko kuelekea lengo — kamwe si katikati ya sentensi au wimbo — kwa kidhibiti kinachoweka vilele chini ya −1 dBTP. Ukubwa wa jumla huhesabiwa kuanzia Kwenda Hewani.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · lengo %1</translation>
    </message>
    <message>
        <source>%1 dBTP</source>
        <translation>dBTP %1</translation>
    </message>
</context>
<context>
    <name>qiv::StreamModeBadge</name>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Hali ya jaribio: mazoezi. Vituo vya jaribio tu (au hakuna) vinapokea mtiririko huu.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Watazamaji huona kila kitu sekunde hizi baada ya kutokea.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Mtiririko</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>MTIRIRIKO</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Watazamaji huona kila kitu sekunde hizi baada ya kutokea.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>JARIBIO</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Hali ya jaribio: mazoezi. Vituo vya jaribio tu (au hakuna) vinapokea mtiririko huu.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Nenda hewani</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Funga (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Ondoa ujumbe huu hapa na kwenye dirisha kuu.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Sehemu za mtiririko</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>SKRINI ZA KUSUBIRI</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Ucheleweshaji mdogo (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Kwa majukwaa ya chini ya sekunde moja: ongeza kituo chenye anwani ya https:// kwenye ukurasa wa Vituo. Ufunguo wake ni tokeni ya bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Ongeza kituo</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Tiririsha kwenda sehemu kadhaa kwa wakati mmoja. QIV husimba picha mara moja; kila kituo kinahitaji sehemu yake ya upakiaji wako.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Tiririsha kwenda %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — hutumika katika hali ya Jaribio tu</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>KWENYE AKIBA</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>AKIBA IKO TAYARI</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Hariri %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Simamisha mtiririko ili kubadilisha kituo.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Badilisha seva, ufunguo, akiba na towe la kituo hiki.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Seva ya akiba: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Ondoa kituo hiki</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL ya seva</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (si lazima)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Tokeni ya bearer (si lazima)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Tokeni ya bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>ufunguo wa mtiririko</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Ufunguo wa Mtiririko</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Nenosiri (si lazima)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Nenosiri</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Ucheleweshaji</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Ucheleweshaji wa SRT kwa milisekunde</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Kata sasa (s %1)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Simamisha kila kituo, pamoja na mtiririko wima.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Simamisha mtiririko</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Nenda hewani (jaribio)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Anza kutiririsha kwenda kila kituo kilichowashwa.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Inaisha baada ya s %1: picha zilizocheleweshwa bado zinatoka.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Kompyuta hii inatengeneza takriban %1 kati ya fremu %2 kwa sekunde. Inaweza %3p kwa fps %4 kwa uhakika — ubadili?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Badili kwenda fps %1</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Mtiririko unaendelea kwa fps %1 bila kukatika. Hakuna kinachobadilika usipobofya.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Kiolezo</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Seti zilizohifadhiwa za vituo na mipangilio, kama “YouTube + Facebook ya Jumapili”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Hakuna kiolezo</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Hifadhi kama kiolezo…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Sasisha “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Badilisha jina la kiolezo…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Futa kiolezo…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Hifadhi kama kiolezo</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Kiolezo huhifadhi vituo, azimio, kasi ya fremu, kasi ya biti na mipangilio ya video. Funguo za mtiririko zinabaki zimefungwa kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Badilisha jina la kiolezo</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Jina la kiolezo</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Futa kiolezo “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Vituo vilivyo kwenye paneli ya Mtiririko vinabaki kama vilivyo.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Faili ndogo kuliko H.264 kwa picha ileile. Vihariri vya zamani huenda visizifungue.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Kwa kuhariri. Kubwa: hadi takriban GB 65 kwa saa kwa 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Hurekodi maneno, lower third na nembo juu ya uwazi, bila kamera, ili kuviweka juu ya picha zako mwenyewe. Kubwa: hadi takriban GB 150 kwa saa kwa 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Rekodi ya Programu</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Sawa na mtiririko (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>fps %1</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (uwazi)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>AZIMIO</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>KASI YA FREMU</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>MUUNDO</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Onyesha kwenye Kidhibiti Faili</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Toleo hili halina encoder ya kurekodi, kwa hiyo Rekodi Programu haipatikani.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Rekodi Programu haipatikani hapa.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Simamisha Kurekodi</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Rekodi Programu</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Inamaliza faili…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Imehifadhiwa: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Mtiririko unaonyesha</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ingizo la Video</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Onyesha kamera kama tabaka la programu</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Hakuna (slaidi tu)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Picha ya mtiririko</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Azimio</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kasi ya fremu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Kasi ya biti</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Maalum…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Kasi ya biti maalum kwa kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>KASI YA BITI</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera imezimwa</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Slaidi tu — hakuna kamera iliyochaguliwa</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Inaanzisha kamera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Maneno ya nyimbo na mistari hutoka kama lower third.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Maneno ya nyimbo na mistari hutoka kwa skrini nzima. Washa lower third katika mandhari na uipe skrini hii mandhari hayo ili kutiririsha kwa mwonekano wa matangazo.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Hadi sehemu %n kwa wakati mmoja</numerusform>
            <numerusform>Hadi sehemu %n kwa wakati mmoja</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Jaribu tena sasa</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Jaribu tena %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Unganisha tena na kituo hiki sasa, bila kusubiri jaribio linalofuata.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>UCHELEWESHAJI s %1</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>NJE YA HEWA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>INAUNGANISHA…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>HEWANI · %1 KATI YA %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 KATI YA %2 HEWANI</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>INAUNGANISHA UPYA</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>HAITUMI</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 nje ya hewa</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 hewani</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Ijayo: %1 saa %2 (%3, kila wiki)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Ijayo: %1 saa %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg ya toleo hili haina SRT (inahitaji kujengwa upya na libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Jaribu muunganisho</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Jaribio fupi kwa seva ya kila kituo kabla ya kwenda hewani: hukagua kwamba seva inakubali ufunguo wa mtiririko (au nenosiri la SRT) na hupima upakiaji. Hakuna picha inayotumwa.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Simamisha jaribio</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Inajaribu %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Uaminifu</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>JARIBIO</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Ucheleweshaji wa matangazo</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Maliza mara moja</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Unaposimamisha</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Kata sasa</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Maliza mtiririko sasa. Sekunde za mwisho zilizo kwenye ucheleweshaji hazitaenda hewani.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Hali ya jaribio (mazoezi)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Ndani tu</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Hakuna kinachotoka kwenye kompyuta hii: mtiririko unatengenezwa, unacheleweshwa na kupimwa, na hauendi popote.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Ucheleweshaji mpya unatumika kuanzia Kwenda Hewani kujako: kuubadilisha ukiwa hewani kungeruka au kurudia sekunde kwa kila mtazamaji.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Watazamaji huona kila kitu kwa kuchelewa sekunde hizi, ili kosa lipatikane kabla halijaenda hewani. Majukwaa huongeza ucheleweshaji wao juu yake.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Hewani na ucheleweshaji wa s %1.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Inaisha baada ya s %1: picha zilizocheleweshwa bado zinatoka.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Tuma s %1 za mwisho, kisha maliza</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Kwenda Hewani kamwe haitiririshi kwenda kituo kilichowekwa alama ya jaribio.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Kwenda Hewani huendesha mtiririko mzima hapa (encoder, ucheleweshaji, afya) na hauutumi popote.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Kwenda Hewani hutiririsha kwenda: %1 tu. Vituo vya umma havifunguliwi kamwe.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>RATIBA</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Wakati ukifika, bango huhesabu sekunde 10 kurudi nyuma likiwa na Ghairi. Kwenda Hewani hutumia vituo na mipangilio iliyo hapo juu. QIV lazima iwe wazi.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Lini</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Kinachotokea</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Kila wiki</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Ongeza kwenye ratiba</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Hakuna kilichoratibiwa.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>kila wiki</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Ondoa kwenye ratiba</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 hukubali hadi %2 tu. Punguza kasi ya biti, la sivyo mtiririko unaweza kukataliwa.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 hupendekeza takriban %2 kwa %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Inaunganisha…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 kati ya %2 hewani</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Inaunganisha upya</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Haitumi</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>MTIRIRIKO NA KUREKODI</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Anza au simamisha mtiririko au kurekodi hatua hii inapoenda hewani.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Nenda hewani (inauliza kwanza)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Niulize kwanza</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Hufanyika macro hii inapoanzishwa, kwa mipangilio ya mtiririko iliyohifadhiwa.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Hatua hii inapoenda hewani bango huuliza kabla ya chochote kutokea.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Hufanyika mara hatua hii inapoenda hewani. Kwenda Hewani hutumia vituo na mipangilio ya paneli ya Mtiririko.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Kagua tena</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Funga programu nyingine kwanza, kisha kagua tena.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Kina</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Mipangilio ya kina ya video</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ubora</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Wasifu</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Udhibiti wa kasi</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Fremu kuu kila</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Muda kati ya fremu kuu kwa sekunde</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frames hutoa picha zaidi kidogo kwa kasi ya biti na huongeza ucheleweshaji wa fremu chache. Baseline haina.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Kasi ya biti inayobadilika</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Mtandao wa kituo usipoweza kwenda sambamba, QIV hupunguza kasi yake ya biti hatua kwa hatua na kuiongeza tena ikiweza — picha laini zaidi badala ya iliyoganda.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rudisha chaguo-msingi</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC hutoa picha ileile kwa takriban theluthi moja chini ya kasi ya biti. YouTube inaikubali (Enhanced RTMP); Facebook na Twitch haziikubali — zipe towe lao la H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 inayotengenezwa na prosesa (SVT-AV1). YouTube inaikubali kupitia Enhanced RTMP; majukwaa mengine mengi hayaikubali.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 inahitaji kadi ya michoro ya NVIDIA RTX 40, AMD RX 7000 au Intel Arc au mpya zaidi — au Programu (SVT-AV1) chini ya Kina, kwenye prosesa yenye nguvu. YouTube inaikubali kupitia Enhanced RTMP; majukwaa mengine mengi hayaikubali.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Kila jukwaa linakubali H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 hutengeneza AV1 kwenye prosesa, katika hali yake ya wakati halisi. 1080p kwa fps 60 na 1440p zinahitaji prosesa yenye nguvu: QIV hukagua kama kompyuta hii inaweza kabla ya kuzitiririsha. Kasi huacha nafasi zaidi kwa sehemu nyingine za QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Encoder ya programu hutumia prosesa badala ya kadi ya michoro — polepole zaidi, na 4K huenda isiende sambamba.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Otomatiki hujaribu kwanza encoder ya prosesa, kisha ya kadi ya michoro. Kasi huacha nafasi zaidi kwa sehemu nyingine za QIV; Ubora hutumia zaidi kwenye kila fremu.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Encoder hii tu ndiyo inajaribiwa. Kompyuta hii isipokuwa nayo, mtiririko hautaanza.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 hutiririsha kwa wasifu wa Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 hutiririsha hewani kwa kasi ya biti isiyobadilika: hali yake ya ucheleweshaji mdogo haina kasi inayobadilika.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Majukwaa huomba kasi ya biti isiyobadilika. Kasi inayobadilika huokoa upakiaji kwa picha zisizosonga lakini huenda ikawafanya watazamaji wasubiri.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Majukwaa huomba fremu kuu kila sekunde 2.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Inakagua kama kompyuta hii inaweza kutengeneza %1 kwa fps %2…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Kompyuta hii haikuweza kuanza usimbaji wa %1, kwa hiyo mtiririko unabaki kwa %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Kompyuta hii ilitengeneza %1 tu kati ya fremu %2 kwa sekunde kwa %3, kwa hiyo mtiririko unabaki kwa %4. Jaribu fps 30, au funga programu nyingine na ukague tena.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Kompyuta hii inaweza kwenda sambamba na %1 kwa fps %2 (ilitengeneza fremu %3 kwa sekunde).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Hakuna encoder ya %1 iliyofunguka kwenye kompyuta hii kwa chaguo hili — chagua encoder au codec nyingine.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Kompyuta hii itatumia %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) hubeba H.264, kwa hiyo kituo hiki kinapata usimbaji wake wa H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube hukubali %1 kupitia Enhanced RTMP; takriban theluthi moja chini ya kasi ya biti hutoa picha ileile.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 hukubali hadi 1080p. Kipe kituo hiki towe lake la 1080p, la sivyo mtiririko unaweza kukataliwa.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 hukubali H.264 tu. Kipe kituo hiki towe lake la H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 kupitia RTMP inahitaji seva inayokubali Enhanced RTMP. Ijaribu kabla ya ibada.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Vipokeaji vichache vya SRT hukubali AV1. Kipe kituo hiki towe lake la H.264 au HEVC, isipokuwa chako kinaikubali.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Programu (prosesa)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatiki</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Programu (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kasi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ubora</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Uwiano</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Inayobadilika (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Isiyobadilika (CBR)</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>Mb/s %1</translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation>Saidia kuboresha utambuzi</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV inaweza kutuma data ya matumizi ili tuone jinsi ufuatiliaji wa kiotomatiki unavyofanya kazi kweli — kama unafika kwenye slaidi sahihi, unajibu kwa haraka kiasi gani, na unavyofanya kwenye vifaa kama vyako. Ndiyo njia pekee ya kutofautisha Whisper kwenye kifaa na utambuzi wa wingu katika ibada halisi.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Havitumwi kamwe: sauti, nakala, maneno ya nyimbo, maandishi ya slaidi, faili zako, au chochote kuhusu kanisa lako au washirika.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Vinavyotumwa: injini iliyotumika, mara ngapi utambuzi ulikuwa sahihi, toleo la programu na mfumo, na misimbo ya hitilafu.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Jumuisha pia majina ya nyimbo</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Si lazima. Hutusaidia kujua nyimbo ambazo utambuzi unazitatiza.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Unaweza kubadilisha hili wakati wowote kwenye menyu ya Utambuzi.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Hapana, asante</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Shiriki data ya matumizi</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Kando na hilo, QIV huuliza seva ya masasisho kuhusu toleo jipya zaidi sekunde 8 baada ya kila kuanza; zima hilo katika Mapendeleo › Masasisho.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Kihariri cha Mandhari</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Onyesha/ficha rula</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Onyesha/ficha miongozo ya katikati + theluthi</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Cheza kwa kurudia uhuishaji wa kuingia, kusimama na kutoka</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Tendua (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rudia (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Hifadhi mabadiliko haya bila kubadilisha mandhari yaliyo hewani.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Mandhari mapya</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>MANDHARI</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Mandhari mapya ya lower third</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>MANDHARI YA LOWER THIRD</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Ongeza kiolezo cha slaidi</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>SLAIDI</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>VITU</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Rudisha mpangilio wa mandhari haya kwenye chaguo-msingi la ndani</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>MPANGILIO WA Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ONGEZA KITU</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Maandishi</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Umbo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Yanayotumika</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Mandhari haya tayari yanaendesha towe la hadhira.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Fanya Yatumike</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Tuma mandhari haya kwenye towe la hadhira lililo hewani.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Mandhari Mapya %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Mandhari Mapya ya Lower Third</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Futa “%1”? Hili haliwezi kutenduliwa.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Futa mandhari</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Mandhari yameondolewa</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Mandhari uliyokuwa ukihariri yamefutwa kutoka dirisha kuu. Sasa yanaonyeshwa mandhari yanayotumika — mabadiliko yako ambayo hayakuhifadhiwa kwenye mandhari yaliyofutwa hayakuhifadhiwa.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Badilisha jina la kitu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Lower third — chaguo-msingi la mandhari haya</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Maneno ya wimbo</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tuli</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Inayosonga</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Linganisha Tafsiri %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Tupu</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Linganisha Tafsiri 2</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Linganisha Tafsiri 3</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Linganisha Tafsiri 4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nakili mara mbili</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Tumia kwa %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Weka upya mpangilio</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Badilisha vitu katika kiolezo “%1” na mpangilio wa ndani?

Hili haliwezi kutenduliwa kwa Funga — tumia Tendua ukibadili nia.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Imebaki: %1. Mandhari huweka angalau muundo mmoja.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Imebaki: %1. Kila mandhari huweka miundo yake ya Maneno, Biblia na Linganisha.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Miundo hii ya slaidi inabaki</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Futa “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Futa miundo %1 ya slaidi?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Futa miundo ya slaidi</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Linganisha %1 — mstari</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Linganisha %1 — tafsiri</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Ingiza Fonti</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Fonti (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>USULI</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>HALI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Rangi moja</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Mteremko</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Hakuna kinachopakwa nyuma ya vitu — kwa lower third na key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>KUTOKA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>RANGI</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Rangi ya Usuli</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>HADI</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Mwisho wa Mteremko</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>PEMBE</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MEDIA YA USULI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chagua…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Chagua picha ya usuli</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>TOSHELEZA</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Jaza</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Tosheleza</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nyoosha</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>FIFISHA</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Chagua kitu ili kukihariri, au ongeza kimoja hapa chini.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>MANENO &amp; MAANDIKO</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>PANGA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Katikati</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>UKINGO</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANELI</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>RANGI YA MSISITIZO</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Rangi ya msisitizo</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>MAANDISHI</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Rangi ya maandishi</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Inashirikiwa na kila muundo wa maneno, Biblia na Linganisha katika mandhari haya.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>LOWER THIRD</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Weka kulingana na mpangilio na ukingo wa mandhari haya</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Weka kulingana na mpangilio na ukingo wa kila lower third</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Imewashwa: muundo husogea kushoto, katikati au kulia na kukaa kwenye ukingo ambao kila lower third inaomba. Imezimwa: unabaki hasa pale ulipochorwa hapa.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Futa kitu</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WASHA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ZIMA</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>INAONEKANA</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>FUNGA</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>MAUDHUI</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Maandishi yasiyobadilika</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Ingiza faili ya fonti (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Nzito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Mlalo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Pigia mstari</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Kata mstari</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Ukubwa wa kuanzia — Kupima ukubwa huurekebisha kwenye kisanduku</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Ukubwa wa fonti</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Herufi Kubwa Zote</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Herufi kubwa</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Rangi ya Maandishi</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Daima ukubwa wa fonti ulio juu. Maandishi marefu hupita kisanduku.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Hujaza kisanduku: kubwa kadiri inavyotosha, kubwa au ndogo kuliko ukubwa wa fonti.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Kamwe si ndogo kuliko ukubwa wa fonti; hukua kwenye nafasi tupu.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Kamwe si kubwa kuliko ukubwa wa fonti; hupungua tu maandishi yakitaka kufurika.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Maandishi juu au chini</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Maandishi juu</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Maandishi chini</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Kupima ukubwa</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Mipaka ya ukubwa</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Neno moja kwa kila mstari</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Herufi moja kwa kila mstari</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Ondoa mivunjo ya mistari</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Badilisha mivunjo ya mistari</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Badilisha Mistari</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Badilisha kwa</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Mpangilio wa mlalo</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Mpangilio wa wima</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>MSTARI</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>HERUFI</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Mstari wa nje</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Kivuli</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uangavu</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Msogeo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ukungu</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>PICHA</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Faili iliyochaguliwa</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Picha ya slaidi</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Kila slaidi huonyesha picha yake hapa.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Hakuna picha iliyochaguliwa</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Chagua picha…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>UANGAVU</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>MAHALI</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Panga kushoto</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Weka katikati kwa mlalo</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Panga kulia</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Panga juu</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Weka katikati kwa wima</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Panga chini</translation>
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
        <translation>U</translation>
    </message>
    <message>
        <source>H</source>
        <translation>K</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>ZUNGUSHA</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>KUJENGA (KUINGIA)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fifia kuingia</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Teleza juu</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Teleza chini</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Teleza kushoto</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Teleza kulia</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Kua kuingia</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>MTINDO</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>MUDA</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>UCHELEWESHAJI</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>FUATA</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Fuata rangi za kila lower third, au weka moja hapa</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Msisitizo</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Maandishi (hafifu)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Rangi isiyobadilika</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>UMBO</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>KUJAZA</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>AINA</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Mstatili</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Mviringo</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Kidonge</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Yai</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Linganisha na maandishi</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Kua na kupungua pamoja na maandishi, ili jina refu lisivuke upau wake</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>PANDE</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>JUU/CHINI</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>UKANDA</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>UNENE</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Kama ilivyoundwa (weka)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Mstari</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Anza polepole</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Maliza polepole</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Anza na maliza polepole</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Simama laini</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Pita kiasi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>ULAINI</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MWENDO</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>KUINGIA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>KUTOKA</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Kizima</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Herufi</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Maneno</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fifia</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Shuka</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>KWA ZAMU</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>UKUBWA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Kitu hiki</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Mchoro mzima</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>KWA INAYOFUATA</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Yoyote</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Maneno marefu hupungua ili yatoshe mistari hii kabla ya kufurika</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MISTARI MINGI ZAIDI</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Bonyeza Cheza ili kutazama lower third nzima.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Bado hakuna vitu</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Bofya mara mbili ili kubadilisha jina</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Leta mbele</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Peleka nyuma</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Onyesha</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Ufute mandhari %n? Hili haliwezi kutenduliwa.</numerusform>
            <numerusform>Ufute mandhari %n? Hili haliwezi kutenduliwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Inatumika kwa Maneno ya Nyimbo</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Inatumika kwa Biblia</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>Kitu %n</numerusform>
            <numerusform>Vitu %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Giza la Msingi</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Nyekundu Iliyokolea</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Nyeupe Rahisi</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pakua</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Si sasa</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Tafsiri Juu ya Skrini</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>TAFSIRI JUU YA SKRINI</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>MAANDISHI</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LUGHA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Kiingereza</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Kihispania</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Kifaransa</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Kijerumani</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Kireno</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Kikorea</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kichina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Kiarabu</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>MAHALI</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Katikati</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>MTINDO</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Nusu-uwazi</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Maandishi tu</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>HAKIKI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Onyesha</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Inapendekezwa: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Angalia Masasisho</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Fungua Ukurasa wa Kupakua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Inaangalia masasisho…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Una toleo %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 inapatikana</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Una toleo %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar ni ya kisasa</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Toleo %1 ndilo jipya zaidi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Imeshindwa kuangalia masasisho: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 inapatikana.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Maelezo</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Mara ya mwisho upakiaji wako ulitoa takriban %1 tu; hii inahitaji takriban %2. Punguza kasi ya biti, au tiririsha kwenda sehemu chache.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Upakiaji wako umebeba hadi %1 kufikia sasa; hii inahitaji takriban %2. Ijaribu kabla ya ibada.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Ibada, nyimbo za sifa na usomaji wa Biblia. QIV hufuata nyimbo na mhubiri.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Makongamano, hotuba na tuzo. Slaidi za wazungumzaji, lower third za wageni na manukuu ya moja kwa moja.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Masomo na mihadhara. Slaidi zako zinakufuata unapofundisha, zikiwa na maelezo yako peke yako.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Maigizo na maonyesho. Manukuu na hatua zinazofuata waigizaji.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Mitiririko, podikasti na vipindi hewani. Teleprompter ya mtangazaji, manukuu kwenye mtiririko na afya ya mtiririko.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Utatumia QIV kwa ajili ya nini?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV sasa pia huendesha matukio, masomo, maigizo na matangazo. Umesanidiwa kwa kanisa; hakuna kinachobadilika usipochagua kingine.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV huweka maneno yake, mpangilio wa kuanzia na jinsi inavyosikiliza kulingana na unachofanya. Unaweza kubadilisha hili wakati wowote.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Imehifadhiwa pamoja na onyesho hili. Ibadilishe wakati wowote kutoka Faili → Tumia QIV kwa.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Faili ya kumbi haikuweza kusomwa. Imewekwa kama %1; QIV inaanza bila kumbi.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Faili ya kumbi %1 haikuweza kusomwa, wala kuwekwa kando. Mabadiliko ya kumbi hayatahifadhiwa.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Tambua kiotomatiki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Imewashwa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Futa ukumbi</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Futa ukumbi “%1”? Modeli yake ya ukumbi na kanda zake zitafutwa pamoja nao.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Kumbi</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>KUMBI</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Jina la ukumbi mpya…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Unda ukumbi kutoka usanidi wa sasa wa skrini + towe</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Chagua ukumbi</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Au andika jina upande wa kushoto ili kunasa usanidi wa sasa wa skrini + towe kama wasifu mpya wa ukumbi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Badili kwenda ukumbi huu</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>sasa hivi</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>dakika %1 zilizopita</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>saa %1 zilizopita</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>INATUMIKA</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>Wasifu %n</numerusform>
            <numerusform>Wasifu %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Bado hakuna kumbi.
Tumia sehemu iliyo juu kunasa
usanidi wa sasa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Acha kutumia ukumbi huu</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Huweka ukumbi lakini huacha kuutumia: QIV haiusanidi tena inapofunguka. Skrini zako zinabaki kama zilivyo; kanda za ukumbi zinazimwa.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATA</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Umeundwa</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ulitumika mwisho</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>TOWE</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>skrini %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Hakuna mgawo wa skrini ulionaswa.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Umeundwa kwenye Mac: kubadili kwenda ukumbi huu huacha skrini za kompyuta hii kama zilivyo.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>MATANGAZO</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Imewashwa — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>SWICHI ZA METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Usuli</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Kufifisha</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Hutumika kwenye Mac tu; huhifadhiwa pamoja na ukumbi kwa ajili yake.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>UTAMBUZI</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LUGHA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Tumia mpangilio wa jumla</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Otomatiki (lugha nyingi)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Badilisha jina la ukumbi</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Tayari kuna ukumbi unaoitwa “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Lugha ya ukumbi ni tofauti na ya jumla</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Ukumbi huu unapendelea %1. Lugha yako ya sasa ya utambuzi wa jumla ni %2. Tumia mpangilio wa ukumbi?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Tumia wa ukumbi</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Baki na wa jumla</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Bofya ili kuhakiki · bofya mara mbili ili kuweka hewani</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>HEWANI</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Buruta ili kuchagua sehemu ipi ya kamera picha wima inaonyesha.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Mahali pa ukataji wima</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera imezimwa</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Wima 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels na TikTok: kamera imekatwa kuwa wima na maneno yamepangwa upya, makubwa zaidi, mbali na vitufe vya programu.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Tuma wima kwenda</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Kasi ya biti ya wima</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Kasi ya biti ya mtiririko wima yenyewe. Otomatiki inafaa ukubwa wa wima na kasi ya fremu.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Irekodi kwa Rekodi Programu</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Simamisha Wima</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Ongeza kituo hapa chini kwanza.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Otomatiki (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 kwa fps %3 inatoka kwa %4 — yake yenyewe, si %5 ya mtiririko mkuu.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Wima: hewani kwenye %1 kati ya %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV Inafuata Hati Yoyote</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Slaidi, teleprompter ya jukwaa na manukuu ya maigizo sasa husogea mzungumzaji anapozungumza, zikisomwa kutoka kwenye maelezo yako ya mzungumzaji au hati. Iwashe kwa Towe › Fuata Slaidi kwa Sauti.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Uliza QIV Inaandaa Rasimu ya Slaidi Zako</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Eleza slaidi unazohitaji, au bandika maelezo yako au muhtasari, na Uliza QIV itaandaa rasimu kwa AI. Unakagua rasimu na kuiingiza kwenye mpango wako: hakuna kinachoenda hewani kutoka Uliza QIV, na kamwe haiandiki maneno ya nyimbo au mistari ya Biblia kutoka kumbukumbu.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Njia Tano za Kutumia QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Kanisa, Matukio, Elimu, Jukwaa au Matangazo: QIV hutumia maneno yako na huanza na aina yako ya mpangilio. Kila onyesho hukumbuka lake. Libadilishe wakati wowote kwa Tumia QIV kwa, kwenye menyu ya Faili.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Zana za Mzungumzaji</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Maelezo kwenye slaidi yoyote (maelezo ya PowerPoint huja na wasilisho), mwonekano wa mwasilishaji wenye ya sasa, inayofuata na kipima muda chako, na vitufe vya kibofya vinavyofanya kazi tu.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Manukuu ya Moja kwa Moja</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Anachosema mzungumzaji, kama ukanda wa manukuu: kwenye skrini za ukumbi, kwenye mtiririko na rekodi tu, au vyote. Nyimbo hazipewi manukuu.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Hatua Katika Maelezo Yako na Ratiba ya Matangazo</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Andika [LT: Jina, Cheo], [SCENE: Karibu] au [ATEM: cam 2] katika maelezo na QIV huianzisha mzungumzaji anapofika hapo. Weka alama kifungu kifupi mapema: mkato hutua sekunde 1–3 baada ya neno. Kipe kila kipengee cha ratiba muda uliopangwa, na ukiwa hewani upau wa muda unaonyesha jinsi kipindi kinavyoenda na utakapomaliza.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Maonyesho Yanakumbuka Jukwaa</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Onyesho sasa pia hukumbuka mpangilio wa jukwaa, na linaweza kuanzisha mtiririko: skrini hubadilika kwanza, kisha QIV daima huuliza “Kwenda hewani sasa?” kabla ya kwenda hewani. Bofya kulia onyesho ili kuchagua mpangilio wake wa jukwaa na linachofanya na mtiririko.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Tiririsha Kwenda Sehemu Kadhaa — na Uende Sambamba</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Paneli Mpya ya Mtiririko</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Towe › Mtiririko… sasa ina kila kitu katika kurasa saba: vituo, sauti, video, kurekodi, manukuu na sura, towe za ziada, na ratiba. Tunaanza hivi punde, Tunarudi sasa hivi na Asante kwa kutazama huwekwa kwenye mtiririko kwa mbofyo mmoja, na hatua, onyesho au ratiba inaweza kuanzisha mtiririko.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Linganisha Maneno Yaliyoimbwa na Sauti</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV sasa pia husikiliza sauti ya maneno ya kila wimbo, si tu maneno inayoyasikia, jambo linalosaidia kwaya au bendi yenye sauti kubwa inapofanya maneno yasisikike wazi. Kwa Fuata muundo wa wimbo, slaidi hufuata mpangilio wa wimbo (ubeti, kiitikio, daraja), kwa hiyo marudio sahihi ya kiitikio ndiyo huonyeshwa. Vyote viwili vimewashwa katika Mipangilio ya Utambuzi.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV Inakuambia Inachosikia</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Kiashiria cha INASIKILIZA kinasema kama ingizo ni zuri, ni muziki zaidi, ni kimya mno, ni kwa sauti kubwa mno au ni kimya kabisa — na cha kufanya, kama kuipa QIV mlisho wa sauti za waimbaji kutoka kwenye meza.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Hubaki Macho Inaposikiliza</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV sasa huweka kompyuta na skrini zake macho inaposikiliza, kwa hiyo ibada isiyo na mtu mezani inaendelea kufuatwa. Swichi mpya katika mipangilio ya Jumla huweka kompyuta macho wakati wowote QIV iko wazi. Acha kompyuta ndogo kwenye chaji na mfuniko wazi: mfuniko uliofungwa bado huilaza.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Kurekodi Mahubiri</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REKODI hurekodi mahubiri, au maneno yake tu, na Rekodi Zilizopita huhifadhi nakala na manukuu. Maelezo ya AI hugeuza rekodi kuwa maelezo ya mahubiri.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center kwenye Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Faili › Ingiza › Planning Center… huleta mpangilio wa ibada wa mpango kutoka Planning Center kama hatua, pamoja na maneno ya nyimbo pale Planning Center inayo, kama ilivyo kwenye Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Kanda za Ukumbi na Kumbi</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Cheza ibada kwenye spika za sehemu nyingine ya jengo, kama chumba cha ziada au ukumbi wa kuingilia. Kila kanda ina kiwango chake, toni yake (besi, kati, trebo na kata chini), na imelinganishwa kwa muda na spika kuu. Ukumbi huhifadhi skrini, spika na kanda ambazo chumba kinatumia, ili ubadili vyumba kwa mbofyo mmoja, na kumbi zinanakiliwa kati ya Mac na PC. Fungua Towe › Kumbi…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Sauti ya Anga kwenye Vipokea Sauti</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Mchanganyiko tofauti kwa vipokea sauti: ibada inasikika kana kwamba inatoka kwenye spika mbili mbele yako, na kila lugha ya tafsiri inakaa mahali pake, kushoto au kulia, ili iwe rahisi kufuata lugha mbili kwa wakati mmoja. Spika, monita ya jukwaa na visambazaji haviathiriwi. Iwashe katika Towe › Usanidi wa Skrini… › Sauti.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Ona Kila Skrini kwa Wakati Mmoja</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Towe › Skrini Zote huonyesha kile kila skrini inachotuma, kando kwa kando, na menyu ya PROGRAMU hukuruhusu kutazama yoyote kati yake. Skrini iliyowekwa Haitumiki husoma “haijaunganishwa”, ili uweze kusanidi skrini kabla hazijachomekwa. Kutazama hakubadilishi kamwe kilicho hewani au kinachotiririshwa.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Maktaba Moja kwa Kompyuta Zako Zote</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Kila kompyuta ya kanisa lako huweka nyimbo, mandhari, ibada zilizohifadhiwa na kumbi zilezile: ongeza wimbo kwenye kompyuta ya ofisini na uko pia kwenye kompyuta ya meza ya sauti. Iwashe katika mipangilio ya Maktaba ya Pamoja. Picha na video bado hazishirikiwi.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Mawasilisho Yako Mwenyewe, Yote Mahali Pamoja</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Tengeneza wasilisho lenye maelezo ya mzungumzaji kwa Faili › Wasilisho Jipya…, na uliweke Maktabani. Wasilisho la PowerPoint, Keynote au PDF sasa daima huingia Maktabani kama wasilisho moja linalofanana na la asili, pamoja na maelezo yake ya mzungumzaji ya PowerPoint. Kwenye Windows, PowerPoint huchora slaidi ikiwa imesakinishwa.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Menyu ya Zana na Vitufe vya Kuondoa</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Pendekeza Orodha ya Nyimbo, Msimamizi wa Mahubiri, Mipango ya Kusoma, Kichanganuzi cha Rejea, Tafsiri Juu ya Skrini na Media za Hifadhi sasa ziko pamoja kwenye menyu mpya ya Zana. F2 huondoa maandishi, F3 media, F4 lower third na F5 kila kitu; kwenye kompyuta ndogo ya Mac, shikilia fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Onyesha Mstari kwa Mbofyo Mmoja</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Mstari ambao QIV iliusikia au inaupendekeza sasa una kitufe kimoja cha Onyesha kinachouweka kwenye skrini, bila hatua tofauti ya kuhakiki.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Tiririsha Kama Kituo cha Matangazo</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Paneli ya Mtiririko inaongeza mtiririko wima wa 9:16 na mlisho safi, rekodi za ISO na zilizogawanywa, ucheleweshaji wa matangazo na hali ya jaribio, ukubwa wa sauti na kusafisha maikrofoni, manukuu kwenye mtiririko na sura za YouTube. Mtiririko pia unaweza kwenda kwa fremu 60 kwa sekunde.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Mipangilio ya Slaidi katika Uliza QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Kila slaidi inaweza kuwa na mpangilio wake: kichwa, hoja, nukuu, picha kando ya maneno, au picha nzima.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Usikilizaji Bora wa Biblia</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV hutambua mstari unaosomwa kwa sauti hata mhubiri asiposema uko wapi. Mruhusu mhubiri asogeze usomaji ikiwa imewashwa, “mstari unaofuata” na “rudi mstari mmoja” husogeza usomaji. Biblia yenye leseni ikiwa skrinini, QIV husikiliza kwa Biblia ya ndani ya lugha ileile na huonyesha mstari katika tafsiri yako yenye leseni.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Mipangilio ya Utambuzi Ambayo Mtumishi wa Kujitolea Hawezi Kuharibu</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Violezo vilivyowekwa alama Inapendekezwa, dokezo kuhusu masafa salama ya kila mpangilio, na Rudisha mipangilio inayopendekezwa ili kurudisha kila kitu.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>FUATA, PENDEKEZA na SHIKILIA, Rahisi Kusoma</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Kidhibiti ni kikubwa zaidi na rahisi kusoma katika ukumbi wenye giza, kina ikoni kwa kila hali, rangi kamili kwenye ile iliyowashwa, na njia ya mkato ya kibodi kwa kila moja.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Mwonekano Unasema Unapoficha Kitu</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Ukiweka lower third, ujumbe au media ambayo Mwonekano unaficha kwenye kila skrini ya hadhira, QIV inakuambia. Onyesha hata hivyo hukirudisha.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Msaada Umejengwa Ndani</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Msaada wa QIV Vavozarar, kwenye menyu ya Msaada, unaeleza kuendesha ibada, utambuzi, kutiririsha na zaidi, kwa lugha zote 21. Uufungue kwa ⌘? kwenye Mac au F1 kwenye Windows, au kwa vitufe vya “?” vilivyo kote QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>Lugha 21</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV sasa inazungumza lugha 21: Kiyoruba, Kiigbo, Kihausa, Kiswahili, Kiindonesia, Kifilipino, Kichina (cha Jadi), Kiromania, Kiukreni, Kiitaliano, Kiholanzi na Kijapani ni mpya katika 3.0, pamoja na Msaada katika kila moja. Chagua moja chini ya Lugha katika mipangilio ya Jumla; kila moja imeorodheshwa kwa jina lake yenyewe.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Pia Mpya</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Unukuzi Uliojifunzwa sasa uko katika Mipangilio ya Utambuzi. Unaweza kufuta mandhari kadhaa kwa wakati mmoja, na skrini ya Leseni za Programu Huria inaorodhesha programu ambazo QIV imejengwa juu yake.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Maboresho ya utendaji, marekebisho ya hitilafu, na maboresho madogo ili ibada zako ziende vizuri.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Kilicho Kipya</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>KILICHO KIPYA</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Toleo %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Nimeelewa</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Picha moja kwenda YouTube, Facebook na kwingineko, hadi sehemu %n kwa wakati mmoja. Huduma moja isipoweza kwenda sambamba, inakuwa nyekundu na kujiweka sawa, na nyingine haziguswi. Hata ukiwa na kituo kimoja, upakiaji wa polepole hauachi tena mtiririko wako ukizidi kubaki nyuma. Afya ya mtiririko inaonyesha hali kwa mtazamo mmoja.</numerusform>
            <numerusform>Picha moja kwenda YouTube, Facebook na kwingineko, hadi sehemu %n kwa wakati mmoja. Huduma moja isipoweza kwenda sambamba, inakuwa nyekundu na kujiweka sawa, na nyingine haziguswi. Hata ukiwa na kituo kimoja, upakiaji wa polepole hauachi tena mtiririko wako ukizidi kubaki nyuma. Afya ya mtiririko inaonyesha hali kwa mtazamo mmoja.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: bado inabadilika baada ya dakika moja — imerukwa</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Sikuandika maneno yoyote ya wimbo. Bandika maneno, au chagua wimbo kutoka maktaba yako au SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Slaidi iliomba mpangilio ambao QIV haina (“%1”), kwa hiyo inatumia Hoja.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Slaidi iliomba mpangilio ambao QIV haina (“%1”), kwa hiyo inatumia Kichwa.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Slaidi ilikuwa na hoja zaidi ya 4, kwa hiyo zilizobaki zimehamia slaidi inayofuata.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Slaidi ya Takwimu ilikuwa na namba zaidi ya 3, kwa hiyo zilizobaki zimehamia slaidi inayofuata.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Rangi ya msisitizo ilikuwa vigumu kuonekana kwenye usuli, kwa hiyo QIV imeibadilisha kutoka %1 kwenda %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Rangi ya maandishi ilikuwa vigumu kusomeka kwenye usuli, kwa hiyo QIV imeibadilisha kutoka %1 kwenda %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Fonti “%1” haipo kwenye kompyuta hii, kwa hiyo QIV imetumia %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV haikuweza kusoma rangi “%1”, kwa hiyo imetumia yake.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV haikuweza kupata %1 katika Biblia yako. Slaidi inaonyesha rejea tu.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Nukuu kutoka %1 sasa ni slaidi ya Biblia, yenye maneno kutoka Biblia yako.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 ni ndefu, kwa hiyo slaidi inaonyesha mistari yake 8 ya kwanza.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Uko nje ya mtandao. Uliza QIV inahitaji intaneti.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Uliza QIV ilichukua muda mrefu mno kujibu. Kagua muunganisho wako na ujaribu tena.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Ingia kwenye QIV ili kutumia Uliza QIV, au ongeza ufunguo wako wa Anthropic katika Mipangilio.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Umetumia maombi yako yote ya Uliza QIV kwa sasa. Jaribu tena baadaye.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Huduma ya QIV imekataa ombi hili. Jaribu tena baada ya muda mfupi.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Msimbo %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Ukaguzi wa usalama wa QIV umesimamisha ombi hili. Liandike upya au ondoa maandishi yaliyobandikwa yanayotoa maagizo.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Toleo hili la QIV linahitaji kusasishwa kwa Uliza QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Uliza QIV haipatikani sasa hivi.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Uliza QIV haiwezi kusaidia ombi hili. Jaribu kuliandika kwa njia nyingine.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Uliza QIV ilirudisha kitu ambacho haikuweza kutumia, hata baada ya jaribio la pili. Jaribu tena, au andika upya ombi lako.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Slaidi za maneno ya wimbo zilizoachwa: %n. Maneno yake hayamo kwenye maneno uliyobandika.</numerusform>
            <numerusform>Slaidi za maneno ya wimbo zilizoachwa: %n. Maneno yake hayamo kwenye maneno uliyobandika.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Slaidi zilizoachwa: %n. Rasimu ya wimbo ina kichwa chake na maneno uliyobandika tu.</numerusform>
            <numerusform>Slaidi zilizoachwa: %n. Rasimu ya wimbo ina kichwa chake na maneno uliyobandika tu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Maandishi yaliyofupishwa ili yatoshee skrini: %n.</numerusform>
            <numerusform>Maandishi yaliyofupishwa ili yatoshee skrini: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Slaidi tupu zilizoachwa: %n.</numerusform>
            <numerusform>Slaidi tupu zilizoachwa: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Mkato wa moja kwa moja</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fifia</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Kufifisha</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Slaidi Juu</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Slaidi Chini</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ZOTE</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>JUK</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>HAD</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Teleza</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Kutoka ukungu hadi wazi</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Neno kwa neno</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Taipureta</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Haikuweza kusomwa kama ChordPro / maandishi</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 imeingizwa kutoka SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Hakuna maneno ya wimbo ndani yake</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Imeingizwa kama wimbo</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Slaidi %n imeingizwa kama maandishi</numerusform>
            <numerusform>Slaidi %n zimeingizwa kama maandishi</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Imeshindwa kuchora %1. Faili huenda imeharibika au ina nenosiri.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Ugeuzaji wa LibreOffice umeshindwa</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice haijasakinishwa (pakua kutoka https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Imeingizwa kama hatua ya ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Hakuna maandishi ya maneno ya wimbo katika wasilisho hili</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” imeingizwa</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Imeingizwa kama hatua ya ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (mstari %n wa kodi na tablature umeachwa)</numerusform>
            <numerusform>%1 (mistari %n ya kodi na tablature imeachwa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (mstari %n wa kodi umeachwa)</numerusform>
            <numerusform>%1 (mistari %n ya kodi imeachwa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (mstari %n wa tablature umeachwa)</numerusform>
            <numerusform>%1 (mistari %n ya tablature imeachwa)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 si faili ya kawaida (bomba, kifaa au soketi), kwa hiyo haikusomwa.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Imeghairiwa</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Imekataliwa: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>Ukurasa %n umeingizwa kama “%1”</numerusform>
            <numerusform>Kurasa %n zimeingizwa kama “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 si faili ya maandishi (ina data ya binary), kwa hiyo haikuingizwa.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 haikuingizwa: ina mstari wa herufi %L2, na hakuna wimbo wenye mstari wa zaidi ya herufi %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 haikuingizwa: “%2” ingekuwa wimbo mmoja wenye zaidi ya sehemu %L3 au mistari %L4, na hakuna wimbo mrefu hivyo. Ikiwa faili ina nyimbo nyingi, anza kila wimbo kwa {title:} au {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Wimbo %1 kati ya %n umeingizwa, kisha uingizaji ukaghairiwa</numerusform>
            <numerusform>Nyimbo %1 kati ya %n zimeingizwa, kisha uingizaji ukaghairiwa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>Wimbo %n umeingizwa kwenye maktaba</numerusform>
            <numerusform>Nyimbo %n zimeingizwa kwenye maktaba</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Kuingia huku hakukuanzia kwenye nakala hii ya QIV, kwa hiyo kumepuuzwa. Bofya Unganisha Planning Center tena.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center haikutuma kuingia. Jaribu tena.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Kuingia hakukuweza kuhifadhiwa kwenye kompyuta hii. Hakikisha QIV inaweza kuandika mipangilio yake, kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Imeunganishwa na Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Jibu la Planning Center halikuweza kusomwa.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Unganisha Planning Center, au weka App ID na Siri.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center haikukubali kuingia. Unganisha tena.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Ombi kwa Planning Center limeshindwa (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center haifikiki. Kagua muunganisho wa intaneti.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Jibu la Planning Center linaorodhesha zaidi ya kipengee %n kwa mpango mmoja; halikuingizwa.</numerusform>
            <numerusform>Jibu la Planning Center linaorodhesha zaidi ya vipengee %n kwa mpango mmoja; halikuingizwa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Si hati ya ProRevozoruv 7 ambayo QIV inaweza kusoma.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Hakuna maandishi ya maneno ya wimbo yaliyopatikana — kila slaidi katika hati hii ni tupu (wasilisho la media tu au kiolezo tupu).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Wimbo wa ProRevozoruv Umeingizwa</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Imeshindwa kusoma %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Wa kufungua</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Katikati ya nyimbo</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Wa utulivu</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Wa kuitikia</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>inalingana na %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>inafaa %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>lugha inalingana</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>imekataliwa</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>muunganisho umefungwa</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>anwani haipatikani</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>hakuna jibu</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL ya seva si sahihi</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>kidogo mno kilipita ili kupima</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: sawa, ilishikilia Mb/s %2 (mtiririko unahitaji %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: sawa, Mb/s %2 zinapatikana (mtiririko unahitaji %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: finyu, Mb/s %2 zinapatikana na mtiririko unahitaji %3. Punguza kasi ya biti upate nafasi.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: haitoshi, Mb/s %2 zinapatikana na mtiririko unahitaji %3. Punguza kasi ya biti au tiririsha kwenda sehemu chache.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: seva inafikika (ms %2); upakiaji haukupimwa</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: seva inafikika; upakiaji haukupimwa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: seva haifikiki (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>mtiririko wa jaribio umesimama</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>hakuna kilichopimwa</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>urefu fulani unapita mwisho wa ujumbe wake</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>thamani zake zimepachikwa ndani kwa kina mno</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>ina thamani ya aina isiyojulikana 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>zaidi ya MB 1 zilikuja kabla yake</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>inaweka ukubwa wa chunk kuwa %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>jibu la %1 haliwezi kusomwa: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>jibu la createStream halina kitambulisho cha stream kinachofaa</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: seva inafikika (ms %2), lakini jibu lake limekataliwa: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>kilichotumwa na seva si RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>muunganisho umefungwa</translation>
    </message>
</context>
</TS>
