<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo_NG">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Fi ọ̀rọ̀ aṣínà hàn</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Fi ọ̀rọ̀ aṣínà pamọ́</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Sílàìdì %n àkọ́kọ́ nìkan ni a fi sílẹ̀.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Àkọlé</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Àwọn kókó</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Àyọlò</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Àwòrán lápá òsì</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Àwòrán kíkún</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ìkéde</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Ọ̀rọ̀ orin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Apá</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Gbólóhùn</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Káàbọ̀</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ọrẹ</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Àwọn ìṣirò</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Dá dúró díẹ̀</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dúró</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ṣe é</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>A kò yan àwòṣe ìdámọ̀ kankan — yan ọ̀kan nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>A kò lè gbé àwòṣe ìdámọ̀ wọlé: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Lórí ojú-iboju: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ní báyìí</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>ní ìṣẹ́jú-àáyá %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>ní ìṣẹ́jú %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>dájú</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>àfojúdá</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>kò dájú</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Orin · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Ìbámu: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Àpò Orin</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1ìṣ</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1àá</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Àpò mídíà: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” kò ní àkójọ mídíà kankan láti gbé wọlé</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>ìsìn %1: %2 tuntun, %3 ti wà nínú Àkójọ tẹ́lẹ̀</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>àwọn ìsìn %1: %2 tuntun, %3 ti wà nínú Àkójọ tẹ́lẹ̀</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 ló sọnù</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>A kò rí nǹkan kan nínú “%1” — ó tọ́ka sí %2 ṣùgbọ́n a kò rí ìkankan nínú fáìlì wọn.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>A kò rí nǹkan tí a lè gbé wọlé nínú %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 nínú %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>mídíà %1 ló sọnù, a ti sàmì sí wọn fún Ìsopọ̀ Tuntun</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>A ti gbé %1 wọlé</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 lọ sínú Àkójọ, kì í ṣe ètò ìgbésẹ̀</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — a kò tíì gbé wọnyí wá: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>ìgbékalẹ̀ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>orin %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>àkójọ orin %n sínú ètò ìgbésẹ̀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>àkòrí %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>fáìlì mídíà %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>àkójọ mídíà %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>fódà %n</numerusform>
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
        <translation>Àyè ìgbàsílẹ̀ ti kún. Ìgbàsílẹ̀ yóò dúró.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Àyè wà fún ìgbàsílẹ̀ tó tó ìṣẹ́jú %1 lórí àyè yìí.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Àyè wà fún ìgbàsílẹ̀ tó tó wákàtí %1 lórí àyè yìí.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Àyè tó kù fún ìgbàsílẹ̀ kò tó ìṣẹ́jú 1 lórí àyè yìí.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Àyè ìgbàsílẹ̀ ti kún. Ṣe àyè díẹ̀ tàbí yan fódà mìíràn kí o tó gbàsílẹ̀.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>A ti tún %1 so pọ̀ nínú fáìlì %2 tó sọnù.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Kò sí mídíà tó sọnù láti tún so pọ̀.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ìṣípòpadà</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Àwọn sílàìdì</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fọ́tò</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Lórí kọ̀ǹpútà yìí (àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Àwòṣe tí a kọ́ sínú rẹ̀ ń gbọ́ Gẹ̀ẹ́sì nìkan: ìdámọ̀ èdè yìí lórí kọ̀ǹpútà yìí nílò àwòṣe Whisper. Ṣe ìgbàsílẹ̀ rẹ̀ nísàlẹ̀, tàbí fi &quot;%1&quot; sínú fódà &quot;models&quot; (Ìrànlọ́wọ́ › Fi Fódà Àwòṣe Whisper Hàn).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>A kò rí àkọsílẹ̀ àkójọ orin — fáìlì `data` yẹ kó wà nínú .proPlaylist náà.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>A kò lè ṣí àpò .proPlaylist náà: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>A kò lè ṣí àpò .proPlaylist náà: kì í ṣe fáìlì zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>A kò lè ṣí àpò .proPlaylist náà: kò sí nǹkan tí a lè kà nínú rẹ̀.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” kì í ṣe fáìlì àkójọ orin ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>A kò lè ṣí àpamọ́ .proPlaylist: kì í ṣe fáìlì lásán.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>A kò lè ṣí àpamọ́ .proPlaylist: a kò lè ṣe fódà onígbà díẹ̀.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>fódà</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>àkójọ orin</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>àkójọ ọlọ́gbọ́n</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (fáìlì ti sọnù)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 ló sọnù, a ti sàmì sí wọn fún Ìsopọ̀ Tuntun</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — a kò tíì gbé wọnyí wá: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>àkójọ mídíà %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>fódà %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>àkójọ ọlọ́gbọ́n %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>fáìlì mídíà %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Fódà</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Gẹ̀ẹ́sì nìkan ni àwòṣe yìí mọ̀ — yí padà sí Base — Multilingual (tàbí ṣe ìgbàsílẹ̀ àwòṣe onírúurú èdè tó tóbi jù) fún èdè tí o yàn.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Large v3 Turbo la ń lò fún èdè yìí, irú kọ̀ǹpútà yòówù kó jẹ́: Base kò lè kọ ọ́ sílẹ̀ dáadáa, àkọsílẹ̀ tó lọ́ra sì dára ju èyí tí kò tọ́ lọ.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé Large v3 Turbo nígbà ìsìn kan, nítorí náà QIV yí i padà sí àwòṣe tó yára jù. O ṣì lè yan Turbo lókè.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV ń lo Large v3 Turbo lórí kọ̀ǹpútà yìí: lórí ohùn ẹgbẹ́ akọrin tí a gbà sílẹ̀, ó rí orin tó tọ́ ní ọ̀pọ̀ ìgbà ju Base lọ, òun sì ni àwòṣe tó péye jù fún gbogbo èdè. Bí kò bá lè tẹ̀lé nígbà ìsìn, QIV yóò yí padà sí Base fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV ń lo Base lórí kọ̀ǹpútà yìí: Large v3 Turbo nílò ó kéré tán %1 GB ìrántí àti okùn ìṣiṣẹ́ %2 láti tẹ̀lé ìsìn tó ń lọ lọ́wọ́. O ṣì lè yan Turbo lókè.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 tóbi jù láti gbé wọlé (ó ju 64 MiB lọ).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>a kà á bí Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Èdè yìí nílò Large v3 Turbo, tí kò tíì sí lórí kọ̀ǹpútà yìí: ṣe ìgbàsílẹ̀ rẹ̀ nísàlẹ̀.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Bẹ̀rẹ̀ ìgbéjáde</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Parí ìgbéjáde</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Bẹ̀rẹ̀ ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Dá ìgbàsílẹ̀ dúró</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Ìgbésẹ̀ “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Ìdarí fóònù</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Ìdarí fóònù (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Ètò àkókò (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Ìran kan</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Ó wà lórí ìgbéjáde báyìí. Tẹ̀ ẹ́ láti yọ ọ́ kúrò.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Fi èyí sórí ìgbéjáde. Ohùn yóò máa bá a lọ.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>ÌDÁNWÒ</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>ÌDÁDÚRÓ %1 àá</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Ìnàró 9:16</translation>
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
        <translation>Àwọn ibi ìgbéjáde</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Àkọlé ọ̀rọ̀ &amp; àwọn orí</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Àwọn ìjáde míì</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Àkókò &amp; ìdarí</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 àá</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Ìgbéjáde àti ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Ṣokùnfà</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Tún orúkọ rẹ̀ ṣe…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Ètò Ìpele</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Fi sílẹ̀ bí ó ti wà</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Ìgbéjáde àti ìgbàsílẹ̀…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Pa Ìran rẹ́</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Ìran Tuntun</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Ó gba ipò ìjáde lọ́wọ́lọ́wọ́ (ìgbésẹ̀, ìrísí, dúdú, àwọn ọ̀nà) sílẹ̀ bí ìran tí o lè tún lò lẹ́yìn náà.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Gbà á</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Ìran %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Tún orúkọ Ìran ṣe</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Orúkọ ìran</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tún orúkọ ṣe</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>A ti dín bitrate kù sí %1 — nẹ́tíwọ̀ọ̀kì rẹ̀ kò lè gbé jù bẹ́ẹ̀ lọ. Yóò padà sókè fúnra rẹ̀.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Àwọ̀ hex</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (kò sí àwòṣe tí a gbé wọlé)</translation>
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
        <translation>Àpótí ìránṣẹ́</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — ọ̀nà %2</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>ohun ìgbọ́ àìyípadà</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Gbogbo ohun ìgbọ́, pọ̀ papọ̀</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ohun ìgbọ́ %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Àwọn ohun ìgbọ́ %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Àwọn ohun ìgbọ́ %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Ohùn tó ń wọlé dára — QIV ń gbọ́ àwọn ohùn.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Orin ló pọ̀ jù — QIV yóò pàdánù àwọn ọ̀rọ̀.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Ó rọlẹ̀ jù fún QIV láti gbọ́ àwọn ọ̀rọ̀ dáadáa.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Ó pariwo jù — ohùn tó ń wọlé ti ń bàjẹ́.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Kò sí ohùn kankan tó ń dé ọ̀dọ̀ QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>À ń yẹ ohùn tó ń wọlé wò…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Fún QIV ní ohùn akọrin nìkan láti inú ẹ̀rọ ìdàpọ̀ ohùn dípò máíkì inú gbọ̀ngàn tàbí gbogbo ohùn pọ̀.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Gbé gain ohùn ìgbọ́ sókè lórí interface, tàbí ìpele ìfiránṣẹ́ lórí ẹ̀rọ ìdàpọ̀.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Rẹ ìfiránṣẹ́ ẹ̀rọ ìdàpọ̀ tàbí gain interface sílẹ̀ títí àwọn òkè ohùn yóò fi wà nísàlẹ̀ òpin.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Yẹ ẹ̀rọ ohùn ìgbọ́ lókè wò, okùn náà, àti pé ìfiránṣẹ́ ẹ̀rọ ìdàpọ̀ wà lókè.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>òkè %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>agbègbè ohùn %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>orin %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Gbọ̀ngàn tó dákẹ́</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Ohùn jẹ́jẹ́, gbọ̀ngàn kékeré. Ó ń gbọ́ ọ̀rọ̀ tó rọlẹ̀ jù.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Déédé</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Ọ̀pọ̀ ìjọ. Ìbẹ̀rẹ̀ tó dára.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Ẹgbẹ́ olórin tó pariwo</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Ẹgbẹ́ olórin kíkún, gbọ̀ngàn aláriwo. Ó ń ṣàìfiyèsí ariwo gbọ̀ngàn jù.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Ìṣọ́ra</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Ó ń dúró láti ríi dájú. Orin àṣìṣe díẹ̀, ó ń lọ́ra láti yí padà.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ìwọ̀ntúnwọ̀nsì</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>A dábàá rẹ̀ fún ọ̀pọ̀ ìsìn.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Ìtara</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Ó ń yí padà kíákíá. Ó lè máa yan orin tí kò tọ́ léraléra.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Ìpele ìdákẹ́jẹ́ ga ju òrùlé ìfojúfò lọ, nítorí náà QIV ń fo fẹ́rẹ̀ẹ́ ohun gbogbo. Yan ètò tí a ti ṣètò sílẹ̀ láti tún un ṣe.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Ìpele ìdákẹ́jẹ́ ga: QIV lè má gbọ́ àwọn ohùn jẹ́jẹ́.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Ìpele ìdákẹ́jẹ́ kéré gan-an: ariwo gbọ̀ngàn lè di ọ̀rọ̀ nínú àkọsílẹ̀.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Òrùlé ìfojúfò ga: a lè fo orin kọjá bí ẹni pé ohun èlò orin ni.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Òrùlé ìfojúfò kéré gan-an: ohun èlò orin lè di ọ̀rọ̀ nínú àkọsílẹ̀.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Èyí le jù: a lè má fìdí orin múlẹ̀ láé. A dábàá Ìwọ̀ntúnwọ̀nsì.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Èyí tú jù: a lè yan orin tí kò tọ́. A dábàá Ìwọ̀ntúnwọ̀nsì.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Ọ̀rọ̀ orin</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Orúkọ apá</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Ọ̀rọ̀ ẹsẹ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Ìtumọ̀</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Ìtọ́kasí àti ìtumọ̀</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Àkọlé</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Àkọlé kékeré</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Àwọn kókó</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Àyọlò</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Orísun</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Ọ̀rọ̀ àkọ́kọ́</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ìgbà</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Àkọlé àlàyé</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Ọ̀rọ̀ tìrẹ…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>ojú-ìwé %1</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>Ó SỌNÙ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>Ó Ń ṢE</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>ÌPÌLẸ̀</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>tẹ̀ ẹ́ láti gbé wọlé</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Ìtumọ̀ tó ń ṣiṣẹ́:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Àwọn ìtumọ̀ tó wà:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Àwọn ìtumọ̀ orí ayélujára (tí a ní ìwé àṣẹ fún)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>A kò lè fi fáìlì ìtumọ̀ tìrẹ kún un. Pínpín ọ̀pọ̀ ìtumọ̀ jẹ́ ọ̀ràn ìwé àṣẹ, nítorí náà QIV ń wá pẹ̀lú àwọn Bíbélì tí kò ní ẹ̀tọ́ olóhun, ó sì ń pèsè àwọn tí a ní ìwé àṣẹ fún nípasẹ̀ Ṣe ìgbàsílẹ̀ àwọn ìtumọ̀.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Ṣe ìgbàsílẹ̀ àwọn ìtumọ̀…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Àwọn orí tí a ti ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Pa àwọn orí tí a ti ṣe ìgbàsílẹ̀ rẹ́…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Kò sí orí kankan láti inú Bíbélì orí ayélujára tí a fi pamọ́ sórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Ṣé kí a pa àwọn orí tí a ti ṣe ìgbàsílẹ̀ rẹ́?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Ṣí Ìṣètò Ìdámọ̀…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>àìyípadà</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>ọ̀nà %1 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>Ó Ń ṢIṢẸ́</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Ìṣètò ohùn kíkún wà nínú Ìdámọ̀ → Ìṣètò Ìdámọ̀…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Ẹ̀rọ ohùn ìgbọ́ fún àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Tún wá àwọn ẹ̀rọ ohùn</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Yan máíkì tàbí interface tí QIV yóò máa gbọ́ nígbà àkọsílẹ̀. Àìyípadà (ohùn ìgbọ́ ètò) ní ìràwọ̀.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>A kò rí ẹ̀rọ ohùn ìgbọ́ kankan.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ìdámọ̀</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Bí ìdámọ̀ ṣe ń gbọ́ tí ó sì ń bá orin mu ni a ṣètò nínú Ìdámọ̀ › Ìṣètò Ìdámọ̀….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM Switcher</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Ìdarí Blackmagic ATEM nípasẹ̀ UDP. So macro / ohun ìgbọ́ mọ́ àwọn ìgbésẹ̀ láti yí àwòrán padà pẹ̀lú títẹ̀ ẹ̀ẹ̀kan.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Tan ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Tí èyí bá tàn, Ṣàtúnṣe Ìgbésẹ̀ yóò ní ìlà ẸRỌ ÌYÍPADÀ FÍDÍÒ: fún ìgbésẹ̀ ní nọ́ńbà ohun ìgbọ́, ATEM yóò sì gé sí i ní ìṣẹ́jú tí ìgbésẹ̀ náà bá lọ ní tààràtà. A kò pèsè ìṣokùnfà macro — a kò tíì fìdí àṣẹ rẹ̀ múlẹ̀ lórí ẹ̀rọ gidi rí, ìgbésẹ̀ tó bá sì mú ojú-iboju dúdú wá nígbà ìsìn burú ju èyí tí kò ṣe nǹkan kan lọ.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Olùgbàlejò</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Dán ìsopọ̀ wò</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ A ti so pọ̀</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Kò sí ìdáhùn</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>À ń so pọ̀…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gbogbogbò</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Èdè</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Àìyípadà ètò</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Yóò ṣiṣẹ́ nígbà tí QIV Vavozarar bá tún bẹ̀rẹ̀. Èyí yàtọ̀ sí èdè ọ̀rọ̀ sísọ nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Má jẹ́ kí kọ̀ǹpútà yìí sùn nígbà tí QIV bá ṣí</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV ti ń jẹ́ kí kọ̀ǹpútà àti àwọn ojú-iboju rẹ̀ wà lójúfò nígbà tó bá ń gbọ́ tàbí tó ń fi nǹkan hàn lórí ojú-iboju. Tan èyí láti jẹ́ kó wà lójúfò nígbàkúùgbà tí QIV bá ṣí. Jẹ́ kí kọ̀ǹpútà alágbèéká wà lórí iná, kí ìbòrí rẹ̀ sì ṣí.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Bẹ̀rẹ̀ ìdámọ̀ fúnra rẹ̀ nígbà ìṣísílẹ̀</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Ó ń bẹ̀rẹ̀ sí gbọ́ ní kété tí QIV bá ṣí. Pa: QIV yóò gbọ́ nígbà tí o bá tẹ BẸ̀RẸ̀ nìkan.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Pín dátà ìlò pẹ̀lú QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Ààyò kan náà bíi Ìdámọ̀ › Pín dátà ìlò.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Fi àkọlé orin kún dátà tí a pín</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Àṣàyàn ni, ó sì wà ní pípa àyàfi tí o bá tàn án. Ó ń jẹ́ ká rí àwọn orin tí ìdámọ̀ ń ṣòro fún.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Lo QIV fún</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Ó ń ṣètò àwọn ọ̀rọ̀ tí QIV ń lò (ìsìn, ayẹyẹ, ẹ̀kọ́, eré, ìṣẹ̀lẹ̀), bóyá ìdámọ̀ ọ̀rọ̀ yóò retí ọ̀rọ̀ ìjọsìn, àti ètò ìbẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Fi táàbù Bíbélì hàn</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Àkọlé ọ̀rọ̀ ní tààràtà</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Lórí àwọn ojú-iboju</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Ìgbéjáde àti ìgbàsílẹ̀ nìkan</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Ojú-iboju àti ìgbéjáde</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Ó ń fi ohun tí olùsọ̀rọ̀ ń sọ hàn bí ìlà àkọlé ọ̀rọ̀: lórí àwọn ojú-iboju gbọ̀ngàn, lórí ìgbéjáde, ìgbàsílẹ̀ àti fídíò, tàbí méjèèjì. A kì í kọ àkọlé ọ̀rọ̀ fún àwọn orin.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Ṣàkóso mídíà fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Ó ń ṣẹ̀dà mídíà tí a gbé wọlé sínú áàpù náà kí àwọn ìfihàn má bàa bàjẹ́ tí fáìlì àkọ́kọ́ bá yí ibi padà, tí a bá pa á rẹ́, tàbí tí ó wà lórí àyè tí a ti yọ. Pa = tọ́ka sí ipa ọ̀nà fáìlì àkọ́kọ́.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Nọ́ńbà ìwé àṣẹ CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>àpẹẹrẹ 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>A ń tẹ̀ ẹ́ kékeré sí igun àwọn sílàìdì ọ̀rọ̀ orin tí a ń fi hàn, gẹ́gẹ́ bí ìwé àṣẹ CCLI ti béèrè. Fi í sílẹ̀ lófìfo láti má fi nǹkan kan hàn. Àwọn orin náà ní nọ́ńbà CCLI tiwọn, èyí tó jẹ́ àyè mìíràn lórí orin náà.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Gbé ìlò orin jáde (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Gbogbo orin tí a fi hàn, ní ìtẹ̀léra ọjọ́, pẹ̀lú nọ́ńbà orin CCLI rẹ̀ — fún ìròyìn ìlò CCLI rẹ.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Àwọn bọ́tìnnì kíákíá</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>A to àwọn bọ́tìnnì kíákíá sí ẹ̀gbẹ́ àwọn ohun wọn nínú ọ̀pá àkójọ.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>A mú un láti inú àwọn àkójọ, nítorí náà ó máa ń bá wọn mu nígbà gbogbo.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Kò sí bọ́tìnnì kíákíá kankan tí a so mọ́ nǹkan.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Àwọn àtúnṣe</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Ẹ̀dà lọ́wọ́lọ́wọ́:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Wá àwọn àtúnṣe…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ ọ́ kúrò</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Ibi ìwá mídíà tó sọnù</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Fi fódà kún un…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Fi Fódà Ìwá Kún un</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Tún Mídíà Tó Sọnù So Pọ̀</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Àwọn fódà tí a ń wá nípasẹ̀ orúkọ fáìlì láti tún mídíà tó sọnù so pọ̀. Kò pọn dandan tí Ṣàkóso Mídíà Fúnra Rẹ̀ bá tàn.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Ìlò orin</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>A kò tíì kọ ìlò orin kankan sílẹ̀.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>A kò lè kọ sí %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Fi ìjáde ìjọ ránṣẹ́ bí ìṣàn NDI lórí nẹ́tíwọ̀ọ̀kì àdúgbò.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Kọ́ síi nípa NDI® ní %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI runtime ti ṣetán</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>A KÒ TÍÌ FI NDI SDK SÍ I</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Fi NDI runtime sí i…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nẹ́tíwọ̀ọ̀kì</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Àwọn interface àdúgbò (fún tábúlẹ́ẹ̀tì olùdarí látọ̀ọ̀nà)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣẹ̀dà</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Áàpù olùdarí látọ̀ọ̀nà lè dé pánẹ́ẹ̀lì ìdarí ní ọ̀kan nínú àwọn àdírẹ́sì wọ̀nyí.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Àkáǹtì yìí ti ní àkójọ àjọpín</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Lo àkójọ àjọpín: a ó ṣe ẹ̀dà àfipamọ́ àwọn orin, àkòrí àti ìsìn tí a fi pamọ́ lórí kọ̀ǹpútà yìí sí Documents › QIV Vavozarar, lẹ́yìn náà a ó fi àwọn tí a pín rọ́pò wọn. A ó pa àwọn gbọ̀ngàn rẹ̀ mọ́, a ó sì fi wọ́n kún àkójọ àjọpín.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Fi tèmi kún un: a ó fi àwọn nǹkan kọ̀ǹpútà yìí kún un. Níbi tí àwọn méjèèjì bá ní nǹkan kan náà, àtúnṣe tuntun ló borí, a ó sì pa èkejì mọ́ bí ẹ̀dà.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Lo àkójọ àjọpín</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Fi tèmi kún un</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Àkójọ àjọpín ṣófo</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Pín àkójọ kọ̀ǹpútà yìí</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>a kò lè ka nǹkan kan nínú rẹ̀</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>A KÒ YÀN ÁN</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>A TI YÀN ÁN</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>A TI PA Á</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Ìwàásù</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Àpérò</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Ìgbéjáde</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tìrẹ</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Tan/pa ìdámọ̀ orin/Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>Ó DÚRÓ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>Ó Ń GBỌ́</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>ÀPẸẸRẸ</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>KÒ SÍ Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Ohùn ń dé ọ̀dọ̀ QIV, ṣùgbọ́n kò sí ọ̀rọ̀ kankan tó jáde fún ìṣẹ́jú-àáyá 15. Kò burú nígbà orin ohun èlò; bí bẹ́ẹ̀ kọ́, yẹ ẹ̀rọ ohùn ìgbọ́ àti gain máíkì wò. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>À Ń GBÉ ÀWÒṢE WỌLÉ</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé àwòṣe ọ̀rọ̀ ńlá náà, nítorí náà QIV ń yí padà sí èyí tó yára jù (Base). Ìgbọ́ ń bá a lọ. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV ń gbé àwòṣe ọ̀rọ̀ rẹ̀ wọlé — ìdámọ̀ yóò bẹ̀rẹ̀ nígbà tó bá ṣetán. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>Ó Ń KẸ́YÌN</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé àwòṣe ọ̀rọ̀ náà, ó sì ń fo ohùn kọjá. Yan àwòṣe tó yára jù (Base) nínú Ìṣètò Ìdámọ̀. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>ÀWÒṢE KÙNÀ</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>A kò lè gbé àwòṣe ọ̀rọ̀ náà wọlé, nítorí náà a kò kọ nǹkan kan sílẹ̀. Ṣí Ìṣètò Ìdámọ̀ kí o sì yan àwòṣe mìíràn, tàbí tún QIV bẹ̀rẹ̀. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MÁÍKÌ SỌNÙ</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Máíkì ìdámọ̀ ti sọnù. Yẹ okùn tàbí interface wò, lẹ́yìn náà tẹ̀ ẹ́ láti gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MÁÍKÌ INÚ Ẹ̀RỌ</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Ohun ìgbọ́ tí a yàn fún ìdámọ̀ kò so pọ̀, nítorí náà QIV ń gbọ́ láti inú ohun ìgbọ́ mìíràn (máíkì inú kọ̀ǹpútà ni ó sábà máa ń jẹ́). Tún un so pọ̀ tàbí yan ohun ìgbọ́ kan nínú Ìṣètò Ìdámọ̀. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Ìbámu orin %1% — dájú túmọ̀ sí pé ó ṣíwájú orin tó kàn pẹ̀lú ÌGBẸ́KẸ̀LÉ ÌBÁMU TÓ KÉRÉ JÙ (%2x) rẹ, èyí tó tó láti fi í hàn.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Ìbámu ìgbésẹ̀ tí a sọ %1% — dájú túmọ̀ sí pé ó kọjá ÌGBẸ́KẸ̀LÉ ÌBÁMU TÓ KÉRÉ JÙ (%2%) rẹ.</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>KÒ SÍ MÁÍKÌ</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>A kò lè ṣí máíkì kankan fún àṣẹ ohùn. Ríi dájú pé ọ̀kan so pọ̀, tí a sì yàn án nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MÁÍKÌ OLÙDARÍ</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Máíkì olùdarí — àṣẹ ohùn. Tẹ̀ ẹ́ láti bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Máíkì olùdarí ń bẹ̀rẹ̀…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Máíkì olùdarí ń ṣiṣẹ́ — sọ &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>a ti pa á</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>kò sí ojú-iboju</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>ó ti dúdú</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ní tààràtà</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>KÒ SÍ GBỌ̀NGÀN</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Yan gbọ̀ngàn kan (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Gbọ̀ngàn: %1 — tẹ̀ ẹ́ láti yí i padà (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>A kò tíì fi NDI SDK sí i. Tẹ̀ ẹ́ láti rí ìtọ́ni ìfisí.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI ti ṣetán — ṣètò ibi tí ojú-iboju kan ń lọ sí NDI nínú Ìṣètò Ojú-iboju.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>ojú-iboju %n wà lórí nẹ́tíwọ̀ọ̀kì.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Tan ibi ìgbéjáde kan tí ó ní URL server àti kọ́kọ́rọ́ ìgbéjáde.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>server kọ ìsopọ̀ náà — yẹ àdírẹ́sì server àti port wò</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>kò sí ìdáhùn láti àdírẹ́sì náà — yẹ àdírẹ́sì server wò, àti pé server ń ṣiṣẹ́</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>a kò rí orúkọ server náà — yẹ àdírẹ́sì server wò</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>server kọ ID ìgbéjáde náà — yẹ ID ìgbéjáde wò</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>server kọ kọ́kọ́rọ́ ìgbéjáde tàbí orúkọ ìgbéjáde — yẹ kọ́kọ́rọ́ náà wò</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>ibi ìgbéjáde náà kò gba codec yìí — fún un ní ìjáde H.264 tirẹ̀</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>ọ̀rọ̀ aṣínà SRT kò tọ́ — ó gbọ́dọ̀ bá ti olùgbà mu</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>ìsopọ̀ sí server ti já</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>a kò lè so pọ̀ — yẹ àdírẹ́sì SRT, ID ìgbéjáde àti ọ̀rọ̀ aṣínà wò</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>a kò lè so pọ̀ — yẹ URL server àti kọ́kọ́rọ́ ìgbéjáde wò</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (àfipamọ́)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Ìdánwò àdúgbò (kò sí nǹkan tó kúrò lórí kọ̀ǹpútà yìí)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Ó nílò ìgbéjáde tó tó %1 Mb/s</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>ìdánwò tó kẹ́yìn: %1 wà</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Ìgbéjáde íńtánẹ́ẹ̀tì rẹ kò lè gbé ìgbéjáde yìí. Dín bitrate kù, tàbí gbé e jáde sí ibi díẹ̀ lẹ́ẹ̀kan náà.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Ìsopọ̀ ti já</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Kò lè tẹ̀lé</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Kò fi ránṣẹ́</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Ìgbéjáde lọ́ra</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Ó ń pàdánù férémù</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Ìbú nẹ́tíwọ̀ọ̀kì kéré</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>A ti tún so pọ̀</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Kò sí nǹkan tó ń dé server. Yẹ ìsopọ̀ íńtánẹ́ẹ̀tì wò; QIV ń gbìyànjú lọ.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Kọ̀ǹpútà yìí kò ṣe férémù kíákíá tó; kì í ṣe íńtánẹ́ẹ̀tì ló fà á. Pa àwọn áàpù mìíràn dé.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Kọ̀ǹpútà yìí kò ṣe férémù kíákíá tó; kì í ṣe íńtánẹ́ẹ̀tì ló fà á. Pa àwọn áàpù mìíràn dé, tàbí gbé e jáde ní 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>À ń fi %1 nínú %2 ránṣẹ́</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>À ń wọ̀n ọ́n…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Férémù tó sọnù: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Ìtúnsopọ̀: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ní tààràtà</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Ó dára</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>À ń tún so pọ̀ %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>À ń tún so pọ̀…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ó kùnà</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 àá</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>ìṣẹ́jú %1</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Ó ti já láti %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Ìgbìyànjú tó kàn ní ìṣẹ́jú-àáyá %1</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>À ń gbìyànjú báyìí</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(ìgbìyànjú %1 nínú %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>A ti dín bitrate kù</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Kò so pọ̀</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Kò sí nínú ìgbéjáde yìí</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Ó nílò server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Ó nílò kọ́kọ́rọ́</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>A ń lò ó ní ìpò Ìdánwò</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ó ti ṣetán</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>Ó DÁKẸ́</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GBÀ SÍLẸ̀</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>TÀN</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ÌDÁNWÒ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Wá àwọn àtúnṣe nígbà tí QIV bá bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Ní ìṣẹ́jú-àáyá 8 lẹ́yìn ìbẹ̀rẹ̀ kọ̀ọ̀kan, QIV ń béèrè lọ́wọ́ server àtúnṣe bóyá ẹ̀dà tuntun wà. A kò fi nǹkan kan nípa rẹ tàbí àwọn ìsìn rẹ ránṣẹ́.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Kò sí ohun tí a ń gbọ́: ohun ìgbọ́ àìyípadà ètò ń fi ìdákẹ́jẹ́ nìkan ránṣẹ́. Yẹ okùn náà wò àti pé ìfiránṣẹ́ ẹ̀rọ ìdàpọ̀ wà lókè, tàbí yan ohun ìgbọ́ mìíràn nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Kò sí ohun tí a ń gbọ́: ohun ìgbọ́ &quot;%1&quot; ń fi ìdákẹ́jẹ́ nìkan ránṣẹ́. Yẹ okùn náà wò àti pé ìfiránṣẹ́ ẹ̀rọ ìdàpọ̀ wà lókè, tàbí yan ohun ìgbọ́ mìíràn nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>KÒ SÍ OHÙN</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV ń lo NDI runtime (libndi) láti inú NDI SDK ọ̀fẹ́. Ṣe ìgbàsílẹ̀ NDI SDK fún Linux láti %1, fi sórí ẹ̀rọ, lẹ́yìn náà pa QIV kí o sì tún ṣí i — àmì NDI ní ọ̀pá òkè yóò tàn ní kété tí a bá rí runtime náà.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Pa “%1” rẹ́ kúrò nínú Àkójọ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Pa nǹkan %n rẹ́ kúrò nínú Àkójọ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Pa “%1” rẹ́ kúrò nínú ìsìn?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Pa nǹkan %n rẹ́ kúrò nínú ìsìn?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Pa “%1” rẹ́ kúrò nínú àpò mídíà?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Pa nǹkan %n rẹ́ kúrò nínú àpò mídíà?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Kò sí nǹkan tí ń wá láti ohun ìgbọ́ &quot;%1&quot;. QIV kò gbọ́ nǹkan kan títí yóò fi padà; DÚRÓ ń parí ìgbọ́.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Kò sí nǹkan tí ń wá láti ohun ìgbọ́ &quot;%1&quot;. Yẹ okùn tàbí interface wò, lẹ́yìn náà tẹ̀ ẹ́ láti gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>a kò lè tún fáìlì náà ṣí</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>a kò lè pa nǹkan kan mọ́ nínú fáìlì náà</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>a kò lè gé fáìlì náà ní apá odindi rẹ̀ tó kẹ́yìn</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Ojú-iboju NDI %1 nínú %n ló ń fi àwòrán ránṣẹ́.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” ní ohun tó ju ohun tí àkòrí kan lè ní lọ (ìlànà ìfilélẹ̀ %2, ohun %3 lápapọ̀), nítorí náà a kò gbé e wọlé.</translation>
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
        <translation>Ìkéde</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Orin</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Ìwàásù</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Àdúrà</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Ọrẹ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Aago ìṣirò</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tìrẹ</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Ṣàtúnṣe Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Fi Ìgbésẹ̀ Kún un</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Ó ń ṣàtúnṣe àkọlé, irú àti sílàìdì ìgbésẹ̀ yìí níbẹ̀.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Ó ń ṣẹ̀dá ìgbésẹ̀ tuntun ní òpin ètò ìsìn.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>ÀKỌLÉ</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Kò ní àkọlé</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>IRÚ</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>IRÚ ÀKÓÓNÚ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SÍLÀÌDÌ (ÀṢÀYÀN)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Sílàìdì kan fún ìpínrọ̀ kọ̀ọ̀kan tí ìlà òfìfo yà sọ́tọ̀. Àwọn ìlà inú ìpínrọ̀ yóò di ìlà sílàìdì. Fi í sílẹ̀ lófìfo láti lo àkọlé bí sílàìdì kan ṣoṣo.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>ÌTỌ́KASÍ</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Jòhánù 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ÌTUMỌ̀</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>ÀWỌN ẸSẸ</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Ẹsẹ kan ní ìlà kọ̀ọ̀kan (tàbí ya wọ́n sọ́tọ̀ pẹ̀lú ìlà òfìfo fún ọ̀pọ̀ sílàìdì).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Lọ síwájú fúnra rẹ̀ lẹ́yìn</translation>
    </message>
    <message>
        <source> s</source>
        <translation> àá</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>GÍGÙN TÍ A ṢÈTÒ</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Ka àkókò nǹkan yìí nínú ètò ìtẹ̀léra</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Ọ̀pá ìlọsíwájú yóò fi àkókò nǹkan yìí hàn ní ìfiwé pẹ̀lú rẹ̀ nígbà ìgbéjáde.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>Ẹ̀RỌ ÌYÍPADÀ FÍDÍÒ</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Gé ATEM sí ohun ìgbọ́</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Ó ń ṣiṣẹ́ nígbà tí ìgbésẹ̀ yìí bá lọ ní tààràtà — ní àkókò kan náà pẹ̀lú ohùn rẹ̀.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Fi Ìgbésẹ̀ Pamọ́</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Gbogbo Ojú-iboju</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>SÍLÀÌDÌ %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Fídíò</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Àwòrán</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(òfìfo)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Ìtò orin</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ÌTÒ ORIN</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ÌTÒ ORIN TÍ A FI PAMỌ́</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>ÀWỌN APÁ  (TẸ̀ LÁTI FI KÚN UN)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ÌTẸ̀LÉRA  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Orúkọ ìtò orin (àpẹẹrẹ Ẹ̀dà Kúkúrú)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Fi Ìtò Orin Pamọ́</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Tẹ àwọn apá lápá òsì láti to ìtẹ̀léra. A gbà àtúnsọ.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(ó sọnù)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ṣàtúnṣe</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Orin tí o ń ṣàtúnṣe ìtò rẹ̀</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Béèrè lọ́wọ́ QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Sílàìdì láti inú ìbéèrè. Kò sí nǹkan tí yóò lọ ní tààràtà láti ibí.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Kí ni kí QIV ṣe?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Ṣàlàyé àwọn sílàìdì náà: ohun tí wọ́n wà fún, iye wọn, àti ohunkóhun tí wọ́n gbọ́dọ̀ sọ.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Gbìyànjú ọ̀kan</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Lẹ àkọsílẹ̀ tàbí ọ̀rọ̀ orin síbí (àṣàyàn)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Láti inú fọ́tò tàbí ìwé tí a yà…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Ó ń ka ọ̀rọ̀ inú fọ́tò ìwé ìsìn, ìwé ọ̀rọ̀ orin tàbí àkọsílẹ̀ ọwọ́, lórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Fi fáìlì kún un…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Ó ń fi ọ̀rọ̀ inú fáìlì PowerPoint, Word, PDF tàbí ọ̀rọ̀ kún un, tí a kà lórí kọ̀ǹpútà yìí. O tún lè ju fáìlì sínú àpótí náà.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Àkọsílẹ̀ ìwàásù, àkópọ̀, tàbí ọ̀rọ̀ orin kan. QIV kì í kọ ọ̀rọ̀ orin tàbí ẹsẹ Bíbélì láti inú ìrántí.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Àkòrí</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>A ń ka àwọn fọ́tò àti fáìlì lórí kọ̀ǹpútà yìí. Ìbéèrè rẹ àti ọ̀rọ̀ tí o lẹ̀ máa lọ sí Anthropic nípasẹ̀ iṣẹ́ QIV nígbà tí o bá tẹ Ṣe sílàìdì nìkan. Ọ̀rọ̀ orin sí sílàìdì (láìsí AI) kì í kúrò lórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV ń kọ àwọn sílàìdì rẹ…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Èyí sábà máa ń gba ìṣẹ́jú kan tàbí kéré sí i.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Fi pamọ́ sínú Àkójọ Orin pẹ̀lú</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Orin náà yóò lọ sínú Àkójọ Orin rẹ pẹ̀lú, ó ti ṣetán fún ìgbà míì.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Fi pamọ́ sínú Àkójọ pẹ̀lú</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Àwọn sílàìdì náà yóò lọ sínú Àkójọ rẹ pẹ̀lú, lábẹ́ Ìgbékalẹ̀, wọ́n ti ṣetán fún ìgbà míì.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Ọ̀rọ̀ orin sí sílàìdì (láìsí AI) ṣì ń ṣiṣẹ́.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jù ú sílẹ̀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Pa àkòrí nìkan mọ́</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>À ń fi í sí i…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Fi sínú ètò</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Ọ̀rọ̀ orin sí sílàìdì (láìsí AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Ó ń pín ọ̀rọ̀ orin tí o lẹ̀ sí sílàìdì lórí kọ̀ǹpútà yìí, bí Orin Tuntun ti ń ṣe. Ó ń ṣiṣẹ́ láìsí íńtánẹ́ẹ̀tì.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Ṣe sílàìdì</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Àwọn fọ́tò (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF tàbí ọ̀rọ̀ (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Yan fọ́tò tàbí ìwé tí a yà</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Yan fáìlì PowerPoint, Word, PDF tàbí ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Yí i padà… (àpẹẹrẹ jẹ́ kó nípọn sí i, ọ̀rọ̀ díẹ̀ sí i lórí sílàìdì kọ̀ọ̀kan)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Yí i padà</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Sílàìdì yìí</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Ìfilélẹ̀</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Ó ń fi ọ̀rọ̀ kan náà hàn ní ìfilélẹ̀ mìíràn, láìsí AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Tún un ṣe… (àṣàyàn: sọ bí o ṣe fẹ́ ẹ)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Tún sílàìdì yìí ṣe</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Ó ń ṣe ẹ̀dà tuntun sílàìdì yìí nìkan; àwọn sílàìdì mìíràn yóò wà bí wọ́n ti wà.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Àkọ̀pamọ́ rẹ</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>sílàìdì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Ìrísí tuntun: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Àkòrí lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV ń yí àkọ̀pamọ́ náà padà…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Àkọ̀pamọ́ yìí jẹ́ ìrísí nìkan, kò ní sílàìdì. Pa àkòrí náà mọ́, tàbí yí ìbéèrè náà padà.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Sílàìdì %1 · àkọsílẹ̀ olùsọ̀rọ̀</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Kò sí àkọsílẹ̀ olùsọ̀rọ̀ lórí sílàìdì yìí.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>A fi hàn lórí sílàìdì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Ìpìlẹ̀ àkòrí</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>À ń tún un ṣe…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>A kò tíì rí àwòrán ìtajà kankan. O lè fi àwòrán tìrẹ kún un lẹ́yìn tí o bá fi í sí i.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Àwòrán ìtajà nílò kọ́kọ́rọ́ Pixabay (Ìṣètò). O lè fi àwòrán tìrẹ kún un lẹ́yìn tí o bá fi í sí i.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+sílàìdì %n sí i</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>A ti fi àkòrí “%1” kún Àkójọ rẹ.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>A ti fi “%1” kún ètò àti Àkójọ. Kò sí nǹkan tó wà ní tààràtà.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>A ti fi “%1” kún ètò. Kò sí nǹkan tó wà ní tààràtà.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>A ti fi “%1” kún ètò àti Àkójọ Orin. Kò sí nǹkan tó wà ní tààràtà.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ṣẹ́ ẹ padà (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>A ti mú “%1” kúrò padà.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>A fi apá àkọ́kọ́ %1 kún un (ó gùn).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>A fi ọ̀rọ̀ inú %1 kún un.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kò lè ka %1. Gbìyànjú fọ́tò, PowerPoint, Word, PDF tàbí fáìlì ọ̀rọ̀.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kò lè ka %1. Gbìyànjú PowerPoint, Word, PDF tàbí fáìlì ọ̀rọ̀.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Kò sí ọ̀rọ̀ tí QIV lè kà nínú %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV kò lè ṣí %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Àwọn ìkéde</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Sílàìdì ìkéde mẹ́fà fún Ọjọ́ Ìsinmi Àwọn Ọ̀dọ́, 2 Nov, agogo 4 ọ̀sán, gbọ̀ngàn B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Sílàìdì ìwàásù láti inú àkọsílẹ̀ mi</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Sílàìdì ìwàásù láti inú àkọsílẹ̀ mi: àkọlé kan, àwọn kókó pàtàkì, àwọn ẹsẹ Ìwé Mímọ́ àti àyọlò ìparí, pẹ̀lú àkọsílẹ̀ olùsọ̀rọ̀</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Ọ̀rọ̀ orin sí sílàìdì</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Sọ ọ̀rọ̀ orin wọ̀nyí di sílàìdì, ìlà 2 lórí sílàìdì kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Ìrísí tuntun</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Ìrísí ìgbà ìkórè tó lọ́wọ́rọ́ pẹ̀lú àkọlé serif ńlá</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ètò ìpàdé</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Ètò ìpàdé àwọn ọmọ ìjọ: káàbọ̀, ìròyìn, àdúrà àti ìparí</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Àwọn sílàìdì</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Orin</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Ìrísí kan</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Ìrísí tuntun láti inú ìbéèrè mi</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Àkòrí lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV kò lè tún sílàìdì yẹn ṣe, nítorí náà ó wà bí ó ti wà.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Kò sí ọ̀rọ̀ orin nínú àpótí láti ṣe sílàìdì.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” ní kí ẹ̀rọ ìyípadà gé, ṣùgbọ́n ATEM kò so pọ̀.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Agbékọ́rí</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>ohùn ìgbésẹ̀</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>a kò rí mídíà náà</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>ìtumọ̀: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>a kò yan ẹ̀rọ ìjáde kankan</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>ẹ̀rọ náà kò gba irú ohùn yìí</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>a kò lè ṣí ẹ̀rọ náà</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>ẹ̀rọ náà kò so pọ̀</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>ẹ̀rọ náà ń kùnà léraléra</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Agbóhùnsáfẹ́fẹ́ gbọ̀ngàn (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Agbóhùn ìpele</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / agbékọ́rí</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>kò sí nǹkan lórí ojú-iboju</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, sílàìdì %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>A ti padà sí %1. QIV kò ní tún mú “%2” fún ìṣẹ́jú 3.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>A ti padà sí %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Ṣẹ́ ẹ padà (Ctrl+Z) — padà sí %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV kò ní tún mú “%1” fún ìṣẹ́jú 3.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Ìyípò X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Ìyípò Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Àìríkọjá</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ìfọ́jú</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Àìríkọjá ìbòlẹ̀</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Olùyẹ̀wò Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>OLÙYẸ̀WÒ ÌPÌLẸ̀</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Bá a mu</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nà án</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Kún un</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Kún un pẹ̀lú ìfọ́jú</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tò ó bí alẹ́</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Bá a mu ló ń pinnu bí àwọn píksẹ́lì orísun ṣe wà lórí kanfasi.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Ìyípadà</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Ìrísí</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Àwọ̀ ìbòlẹ̀</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Fi àìyípadà pamọ́</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>ó sọ pé òun ní ẹsẹ tàbí orí tó ju ti Bíbélì èyíkéyìí lọ</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>kì í ṣe ìtumọ̀ Bíbélì tí ètò yìí lè kà</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Kọ́kọ́rọ́: ← → ẹsẹ tó kàn · ↑ ↓ ìlà kan · Alt+↑ Alt+↓ orí</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Jòhánù 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Wá ìtọ́kasí tàbí ọ̀rọ̀ pàtàkì…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Fi wé</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Àwọn àṣàyàn</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Orí %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Ẹsẹ %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Ẹsẹ:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Ìtọ́kasí:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-tẹ láti fi ẹsẹ kan kún un, Shift-tẹ láti fi ọ̀wọ́ ẹsẹ kún un. Tẹ ẹsẹ tí o yàn lẹ́ẹ̀mejì láti fi gbogbo wọn hàn.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Fi hàn</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Fi sínú ètò</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Ẹsẹ %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Májẹ̀mú Láéláé</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Májẹ̀mú Tuntun</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Gbogbo ẹsẹ</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   ẸSẸ %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Kò sí nínú ìtumọ̀ yìí</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>À ń gbé e wọlé…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nọ́ńbà</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Kò sí nọ́ńbà</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>A fi hàn</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>A fi pamọ́</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Fi Àyọkà Hàn ní Tààràtà</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Fi Àyọkà Sínú Ètò</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Àwòtẹ́lẹ̀ (yíyàn)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Kẹ́kọ̀ọ́ %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Fi nọ́ńbà ẹsẹ hàn</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Fi ìtọ́kasí hàn</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Fi ìtumọ̀ hàn</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Sílàìdì tuntun fún ẹsẹ tuntun</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Pín àwọn ẹsẹ gígùn</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Gígùn sílàìdì</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kúkúrú</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Gígùn</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Ibi tí ìtọ́kasí wà</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Àyọkà — sílàìdì kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Àyọkà — sílàìdì tó kẹ́yìn</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Kò sí ìtọ́kasí</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Láìpẹ́:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Àwọn ẹsẹ tí oníwàásù dà bí ẹni pé ó ń sọ ní ọ̀nà mìíràn. Fi hàn yóò gbé ọ̀kan jáde.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>PA Á RẸ́</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Pa gbogbo àbá tì</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>A dá a mọ̀: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>ÀWỌN ẸSẸ TÍ A DÁBÀÁ (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>A GBỌ́ Ọ NÍ %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>À ń fi %1 hàn</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>À ń fi %1 hàn — a kò lè gbé %2 wọlé</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Kò sí èyí tó bá a mu</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Wá àwọn ìtumọ̀</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>TÍ A FI SÍ I</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ORÍ AYÉLUJÁRA</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Ṣe ìgbàsílẹ̀ àwọn ìtumọ̀…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Nípa àwọn ìtumọ̀ Bíbélì</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Fi àwọn ìtumọ̀ wé ara wọn</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Pa ìfiwéra rẹ́</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>ÌFIWÉRA — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>FI HÀN</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (ìfiwéra)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>èsì %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   ẸSẸ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>A ti yan ẹsẹ %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Àwọn orí</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Ṣẹ̀dà àwọn orí YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>A ti ṣẹ̀dà rẹ̀</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ó ṣì ń lọ — àwọn orí míì yóò wá bí àwọn ìgbésẹ̀ ṣe ń lọ ní tààràtà</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube nílò ó kéré tán orí mẹ́ta tí ọ̀kọ̀ọ̀kan gùn tó ìṣẹ́jú-àáyá mẹ́wàá tàbí jù bẹ́ẹ̀ lọ</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Àwọn Bọ́tìnnì Kíákíá</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Gbogbo àwọn bọ́tìnnì ń ṣiṣẹ́ nígbà tí pánẹ́ẹ̀lì olùdarí bá wà ní ojú.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Ìrìnkiri</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Sílàìdì tó kàn</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Sílàìdì tó ṣáájú</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Sílàìdì tó kàn (bọ́tìnnì síwájú ti ẹ̀rọ ìtẹ̀)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Sílàìdì tó ṣáájú (bọ́tìnnì sẹ́yìn ti ẹ̀rọ ìtẹ̀)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ìjáde</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  tàbí  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Yí dúdú padà (bọ́tìnnì ojú-iboju dúdú ti ẹ̀rọ ìtẹ̀)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Ṣí Ìṣètò Ojú-iboju</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Pa àwọn ọ̀rọ̀ rẹ́, tàbí mú wọn padà</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Pa mídíà ìpìlẹ̀ àti fídíò ní tààràtà rẹ́, tàbí mú wọn padà</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Pa àkọlé ìsàlẹ̀ rẹ́, tàbí mú un padà</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Pa gbogbo ìpele rẹ́, tàbí mú gbogbo wọn padà</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ìdámọ̀</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>TẸ̀LÉ — ìdámọ̀ ń yí àwọn ojú-iboju padà</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>DÁBÀÁ — ìdámọ̀ ń fi ohun tó gbọ́ lọ̀ nìkan</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Dá ìdámọ̀ dúró (ó ṣì ń gbọ́; ọwọ́ rẹ ni àwọn ojú-iboju wà)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ojú-iboju Kíákíá</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Fi ọ̀rọ̀ tí a tẹ̀ hàn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fáìlì</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Ṣí Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Fi ìwé àkọsílẹ̀ kíákíá yìí hàn</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Ìjáde mímọ́</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Ọ̀rọ̀ àti àwòrán nìkan, pẹ̀lú ìríkọjá — láìsí ìpìlẹ̀, mídíà tàbí kámẹ́rà — bí orísun tirẹ̀ lẹ́gbẹ̀ẹ́ ìfihàn kíkún.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Fi ìjáde mímọ́ kún un (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Fi ìjáde mímọ́ kún un (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Àwọn ìjáde mímọ́: %1. Yí ọ̀kan padà nínú Ìṣètò Ojú-iboju.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Òpó díẹ̀ sí i</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Àwọn òpó àtẹ</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Òpó púpọ̀ sí i</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>ọ̀wọ̀n %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>orin</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>media</source>
        <translation>mídíà</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>ìkéde</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>ìwàásù</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>tìrẹ</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>àdúrà</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>ọrẹ</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>aago ìṣirò</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Wá àwọn ìgbésẹ̀, àkójọ, ìrísí, ìran…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Kò sí èyí tó bá a mu</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Béèrè lọ́wọ́ QIV — ṣe sílàìdì láti inú ìbéèrè</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ÌṢE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÌGBÉSẸ̀</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>ÀKÓJỌ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Orin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ṣàtúnṣe</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Àwọn Ìrísí</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>IBI IṢẸ́</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Ìrísí</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ÌRÍSÍ</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Ètò Ìsìn</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>ÈTÒ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gbogbogbò</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Ìwàásù</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Àpérò</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Ìgbéjáde</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tìrẹ</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>ÌFILÉLẸ̀</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>àkọlé ìsàlẹ̀</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>èsì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>rìn kiri</translation>
    </message>
    <message>
        <source>select</source>
        <translation>yàn</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>pa dé</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Ṣàtúnṣe Orin</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Orin Tuntun</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>ṢÀTÚNṢE ORIN</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>ORIN TUNTUN</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>A ti fi pamọ́ sínú Àkójọ</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Àkọlé orin</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Olórin / olùkọ̀wé (àṣàyàn)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Ọ̀rọ̀ orin — ìlà òfìfo láàárín àwọn apá; a máa ń dá àwọn ìlà &quot;Chorus&quot; / &quot;Verse 2&quot; mọ̀.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>ÀWỌN APÁ (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Tẹ ọ̀rọ̀ orin láti rí àwòtẹ́lẹ̀ àwọn apá.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Fi Orin Pamọ́</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Fi Orin Kún un</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>ÀWỌN APÁ (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>A ti yí orin padà níbòmíràn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>A ti yí &quot;%1&quot; padà níbòmíràn nígbà tí fèrèsé yìí ṣí, nítorí náà a kò fi í pamọ́. Ṣẹ̀dà ọ̀rọ̀ orin rẹ, pa fèrèsé yìí dé, kí o sì tún orin náà ṣàtúnṣe.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Gbé Àkọlé Ìsàlẹ̀ Jáde</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Ṣàtúnṣe Àkọlé Ìsàlẹ̀…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Ṣàtúnṣe Ìgbésẹ̀…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Ṣe ẹ̀dà rẹ̀</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Ṣàtúnṣe Àkọsílẹ̀…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Fi Àkọsílẹ̀ Kún un…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Pa Àkọsílẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Ìtò orin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Àìyípadà</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Ìtò Orin Tuntun…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Ṣàkóso Ìtò Orin…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Ṣàtúnṣe Àkókò Tí A Kọ́…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Kọ́ Àkókò…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Gbàgbé Àkókò Tí A Kọ́</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Fi sínú Ètò</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Fi Àkọlé Àwọn Tí A Kò Yàn Hàn</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Gbé e Sókè</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Gbé e Sísàlẹ̀</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Pa Ìgbésẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Àkọsílẹ̀ Olùdarí</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Àkọsílẹ̀ fún &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Tún Orúkọ Ètò Ṣe…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Tún Orúkọ Ètò Ṣe</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Orúkọ ètò</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Pa Ètò Rẹ́</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Tún orúkọ rẹ̀ ṣe…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Tún Orúkọ Àkọlé Ṣe</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Àkọlé (fi sílẹ̀ lófìfo fún orúkọ àtìgbàdégbà)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Yọ Àkọlé Kúrò</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Ètò Ìsìn Tuntun</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Ìgbésẹ̀ Tuntun…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Àkọlé Ìsàlẹ̀ Tuntun…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Fi Àkọlé Ìsàlẹ̀ Kún un</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(kò ní àkọlé)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>A YAN %1</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Bí nǹkan yìí ṣe pẹ́ tó, ní ìfiwé pẹ̀lú gígùn tí a ṣètò</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Gígùn tí a ṣètò nínú ètò ìtẹ̀léra</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÌGBÉSẸ̀</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Gbogbo Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>A kò yàn án</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Fi Ìgbésẹ̀ Kún un</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (fa àwọn ìgbésẹ̀ wá síbí láti fi wọ́n kún ètò yìí)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Pa ìgbésẹ̀ yìí rẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>BẸ̀RẸ̀ ÌGBÉJÁDE</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Gbé ètò ìsìn jáde ní tààràtà láti òkè (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>DÚRÓ</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Dúró / tẹ̀síwájú — ó ń dá ìlọsíwájú aládàáṣe dúró (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>TÓ KÀN</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>PARÍ ÌSÌN</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Pa ìjáde tààràtà rẹ́, padà sí ṣáájú ìsìn (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Àkókò nǹkan yìí títí di báyìí, ní ìfiwé pẹ̀lú gígùn tí a ṣètò</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Ìfihàn ní ìfiwé pẹ̀lú ètò rẹ̀: àwọn nǹkan tó kọjá tàbí tí kò tó àkókò, àti èyí nígbà tí ó bá kọjá gígùn tí a ṣètò</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Ìgbà tí ìfihàn yóò parí bí gbogbo nǹkan tó kù bá lọ bí a ti ṣètò</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Ṣètò àkókò…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Ṣètò àkókò ìbẹ̀rẹ̀ ìgbéjáde aládàáṣe</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ṢÁÁJÚ</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>BÁYÌÍ</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ÌWÉ ÈTÒ</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>Ó KÀN</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>TẸ̀SÍWÁJÚ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(dúdú)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Kò tíì sí nǹkan kan nínú ètò ìsìn</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 tí a ṣètò</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Òpin ètò</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>Ó TI DÚDÚ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>Ó DÚRÓ</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Kò tíì sí nǹkan tó wà ní tààràtà</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Tẹ ìgbésẹ̀ kan ní ẹ̀gbẹ́ láti fi í hàn, fa ọ̀kan wá láti ibi iṣẹ́ Àkójọ, tàbí lo &quot;Fi Ìgbésẹ̀ Kún un&quot; nísàlẹ̀ láti ṣẹ̀dá ọ̀kan.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Bẹ̀rẹ̀ Àkójọ Mídíà</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>NÍ ÀKÓKÒ</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>Ó KỌJÁ NÍ %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>Ó KÀN NÍ %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>YÓÒ PARÍ %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>Ó TI LỌ %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Yóò bẹ̀rẹ̀ fúnra rẹ̀ ní %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Fagilé ìbẹ̀rẹ̀ aládàáṣe tí a ṣètò</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Ṣètò Ìgbéjáde</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>ṢÈTÒ ÌBẸ̀RẸ̀ ALÁDÀÁṢE</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Bẹ̀rẹ̀ ní</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Ìtẹ̀léra lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ètò</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ètò ìsìn yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Ṣètò Ìbẹ̀rẹ̀ Aládàáṣe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>nǹkan %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>nǹkan %n · ìtẹ̀síwájú aládàáṣe %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>A nílò LibreOffice láti gbé fáìlì %1 wọlé. Fi í sí i láti https://www.libreoffice.org/download/, lẹ́yìn náà tún un gbé wọlé.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint kò lè yí ìgbékalẹ̀ yìí padà.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice kò ṣe PDF fún ìgbékalẹ̀ yìí.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>A kò lè ṣí LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>Àkókò tán fún LibreOffice láti yí ìgbékalẹ̀ náà padà.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>A kò lè ṣí PDF náà láti yà á.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Ìwé náà kò ní ojú-ìwé kankan.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>A kò yà ojú-ìwé kankan.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>A kò rí fáìlì náà: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>A kò lè ṣẹ̀dá fódà ìjáde.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>A ti fagilé gbígbé ìgbékalẹ̀ náà wọlé.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Ètò tí ń ya àwọn ojú-ìwé, qiv-deck-pages, kò sí, nítorí náà a kò lè gbé ìgbékalẹ̀ kankan wọlé.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Yíya àwọn ojú-ìwé ìgbékalẹ̀ náà gba ju ìṣẹ́jú-àáyá %n lọ, nítorí náà a dá a dúró.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Ìgbékalẹ̀ náà ní ojú-ìwé %1, ìgbékalẹ̀ kan kò sì lè ju ojú-ìwé %2 lọ, nítorí náà a kò gbé e wọlé.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>ní báyìí</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>ní ìṣẹ́jú-àáyá %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>ní ìṣẹ́jú %1 sẹ́yìn</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Ìpò ìdámọ̀</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>TẸ̀LÉ</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>DÁBÀÁ</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>DÚRÓ</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Tẹ̀lé — ìdámọ̀ ń fi àwọn orin àti ẹsẹ hàn, ó sì ń tẹ̀lé àwọn sílàìdì.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Dábàá — ìdámọ̀ ń gbọ́ lọ, ó sì ń fi ohun tó gbọ́ lọ̀; kì í yí àwọn ojú-iboju padà.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Dúró — ìdámọ̀ ń gbọ́ lọ ṣùgbọ́n kì í yí àwọn ojú-iboju padà. Ctrl+Shift+H ń yí Dúró padà.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Máíkì ìdámọ̀ ti sọnù — QIV kò gbọ́ nǹkan kan títí yóò fi padà</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 kò so pọ̀ — à ń gbọ́ láti ohun ìgbọ́ àìyípadà títí yóò fi padà</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ohun ìgbọ́ tí a kò mọ̀</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Ìṣètò Ìdámọ̀</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Yan ẹ̀rọ ìdámọ̀ ọ̀rọ̀ àti bí yóò ṣe máa gbọ́ fún àwọn orin àti Ìwé Mímọ́.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Ẹ̀rọ</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Àṣẹ Ohùn Olùdarí</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Fi ìkìlọ̀ àṣẹ hàn</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Ó ń fi àwọn àṣẹ tí a dá mọ̀ hàn fún ìgbà díẹ̀ nísàlẹ̀ pánẹ́ẹ̀lì ìdarí kí o lè rí ohun tí a gbọ́. Pa á nígbà tí ọkàn rẹ bá balẹ̀.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Yí máíkì olùdarí padà nípasẹ̀ àmì máíkì-inú-òrùka lórí ọ̀pá irinṣẹ́. Àwọn ọ̀rọ̀ tí a gbà: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / àti bẹ́ẹ̀ bẹ́ẹ̀ lọ.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Ìrìnkiri Ẹsẹ Nípa Ohùn</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Jẹ́ kí oníwàásù gbé ìwé kíkà síwájú</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Nígbà tí ìwé kíkà bá wà ní tààràtà, &quot;next verse&quot; tàbí &quot;go back a verse&quot; yóò gbé e. Ìtọ́kasí ẹsẹ náà — &quot;the verse says…&quot; — kò ní gbé e.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Nígbà tí Ìwé Mímọ́ bá ti wà lórí ojú-iboju nìkan, nínú àyọkà yẹn nìkan, àti ìgbésẹ̀ kan ní ìṣẹ́jú-àáyá díẹ̀. Olùdarí lè borí rẹ̀ nígbàkúùgbà.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Ìdámọ̀ Orin Lórí Ayélujára</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Wá àwọn orin tí a kò mọ̀ lórí ayélujára</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Nígbà tí orin kan kò bá sí nínú ètò tàbí Àkójọ rẹ, béèrè lọ́wọ́ olùpèsè orí ayélujára láti dárúkọ rẹ̀ láti inú ọ̀rọ̀ orin tí à ń kọ. Ó ń fi àkọsílẹ̀ kúkúrú ránṣẹ́ kúrò lórí kọ̀ǹpútà rẹ.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Ó ń dárúkọ orin nìkan — kì í ṣe ọ̀rọ̀ orin rẹ̀. A ó fi orin tó ti wà nínú Àkójọ rẹ kún ètò rẹ; a ó tọ́ka àwọn mìíràn sí SongSelect, níbi tí o ti lè gbé e wọlé lábẹ́ ìwé àṣẹ CCLI rẹ. Kò sí nǹkan tó máa lọ ní tààràtà fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Ìwé Mímọ́ Tí A Sọ</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Fi ẹsẹ tí a gbọ́ ránṣẹ́ tààràtà sí Ìfihàn</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Ìtọ́kasí tó ti wà nínú ìtẹ̀léra rẹ máa ń fò sí ìgbésẹ̀ yẹn nígbà gbogbo — ìwọ lo fi í síbẹ̀, nítorí náà ó yẹ kí a fi í hàn. Èyí ń lọ síwájú sí i: ẹsẹ tí KÒ ní ìgbésẹ̀ ni a ó ṣẹ̀dá tí a ó sì gbé jáde lẹ́sẹ̀kẹsẹ̀. Ó wà ní pípa ní àìyípadà, nítorí ọ̀pọ̀ olùdarí fẹ́ rí i ṣáájú ìjọ.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Àpẹẹrẹ ti tàn: ìdámọ̀ ń gbọ́ gbólóhùn àpẹẹrẹ, kì í ṣe máíkì, ó sì ń dábàá nìkan. Pa á lábẹ́ Àpẹẹrẹ / ìyanjú ìṣòro.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (lórí ẹ̀rọ)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (ìkùukùu)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Yíyí ẹ̀rọ padà yóò tún ìgbọ́ bẹ̀rẹ̀. QIV yóò béèrè lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>À ń gbọ́ pẹ̀lú: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Ìkùukùu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Èdè</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Gẹ̀ẹ́sì (àìyípadà)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Aládàáṣe (onírúurú èdè)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper ń dá èdè tí a ń sọ mọ̀ fúnra rẹ̀ ní apá kọ̀ọ̀kan. Ó lọ́ra díẹ̀ ṣùgbọ́n ó wúlò fún ìsìn onédè-méjì.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Àwọn Àkọsílẹ̀ Tí A Kọ́…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Kọ́ ìdámọ̀ orin ní ìlà kan tó máa ń ṣì gbọ́</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Àyẹ̀wò Ìdámọ̀</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Kọ ìtọpa ìdámọ̀ sílẹ̀</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Ó ń kọ gbogbo apá àkọsílẹ̀ tí a gbọ́ + àwọn ìtọ́kasí tí ó rí nínú rẹ̀ sínú fáìlì àkọsílẹ̀, láti mú ìpéye dára sí i. Pa á lẹ́yìn tí o bá ti gbà á — ó ń tóbi sí i bí àkókò ti ń lọ.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Fi hàn</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Àwọn Ìwé Àṣẹ Orísun Ṣíṣí</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Dá ìṣètò tí a dábàá padà</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Ìpele ìgbọ́: Déédé. Ìbámu orin: Ìwọ̀ntúnwọ̀nsì, ó ń retí orin tó kàn nínú ètò. Ìdámọ̀ ohùn: tàn. Àwòṣe ọ̀rọ̀: Aládàáṣe.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Ohun Ìgbọ́ Ohùn</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Ohun ìgbọ́ yìí kò so pọ̀. QIV ń gbọ́ àìyípadà ètò títí yóò fi padà.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Yan máíkì, interface ohùn, tàbí loopback (àpẹẹrẹ BlackHole) tí QIV yóò máa gbọ́. Yíyí èyí padà yóò tún ìdámọ̀ bẹ̀rẹ̀ lórí ohun ìgbọ́ tuntun.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Gbọ́</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Àwọn ohun ìgbọ́ tí ìdámọ̀ ń gbọ́</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Ohun ìgbọ́ yìí kò ní gbogbo ọ̀nà tí a yàn, nítorí náà QIV ń gbọ́ gbogbo wọn.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Ìdámọ̀ ń gbọ́ àwọn ohun ìgbọ́ wọ̀nyí nìkan, pọ̀ papọ̀. Yan àwọn tó gbé ohùn ènìyàn; fi ẹgbẹ́ olórin sílẹ̀.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Iye ohun tí QIV ń gbọ́ tó wà nínú agbègbè ohùn ènìyàn (nǹkan bí 80 Hz sí 4 kHz), ní ìfiwé pẹ̀lú bass àti sinbali ẹgbẹ́ olórin.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Ó dára jù fún orin: ohùn akọrin nìkan láti ẹ̀rọ ìdàpọ̀ ohùn — máíkì olórí akọrin àti ẹgbẹ́ akọrin, láìsí ẹgbẹ́ olórin — sínú ohun ìgbọ́ tirẹ̀. Lẹ́yìn náà yan àwọn ohun ìgbọ́ yẹn nìkan lókè.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Àìyípadà ètò</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ohun ìgbọ́ tí a kò mọ̀</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (kò so pọ̀)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Yan àwọn ohun ìgbọ́</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ohun ìgbọ́ %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Bẹ̀rẹ̀ sí gbọ́ láti mọ ohun tí QIV ń gbọ́.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Ohùn ṣe kedere</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Ẹgbẹ́ olórin pariwo ju ohùn lọ — lo ohùn akọrin nìkan</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Àwòṣe ìdámọ̀</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Aládàáṣe (a dábàá rẹ̀)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV ń yàn: Large v3 Turbo níbi tí kọ̀ǹpútà yìí bá lè tẹ̀lé, Base bí bẹ́ẹ̀ kọ́</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Onírúurú èdè</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>èdè 30 · ó péye jù, ó dára jù fún orin · ó nílò kọ̀ǹpútà tó yára</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Onírúurú èdè</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>èdè 30 · ó yára lórí kọ̀ǹpútà èyíkéyìí</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Lò ó báyìí (ìgbọ́ yóò dúró ~ìṣẹ́jú-àáyá 10)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Yan fáìlì…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>Ó Ń ṢIṢẸ́</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>ÌBẸ̀RẸ̀ TÓ KÀN</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>À ń lo àwòṣe tó wá pẹ̀lú rẹ̀.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>À ń lo àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Àkọsílẹ̀ lórí ẹ̀rọ nílò àwòṣe.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Tàbí máa gbọ́ lọ: àwòṣe tuntun yóò wọlé nígbà tí o bá tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Àwòṣe náà yóò wọlé nígbà tí o bá bẹ̀rẹ̀ sí gbọ́.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Yan àwòṣe ìdámọ̀</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Àwòṣe Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Ṣé kí a tún ìgbọ́ bẹ̀rẹ̀?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Ìgbọ́ yóò dúró fún nǹkan bí ìṣẹ́jú-àáyá 10 nígbà tí QIV bá ń yí padà. Ohunkóhun tí a bá kọ tàbí sọ nígbà yẹn yóò sọnù.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Tún ìgbọ́ bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Àpò Orin — Ìdámọ̀ Nípa Ohùn</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Ṣe àmì ìdánimọ̀ fún àwọn ìgbàsílẹ̀ TÌRẸ kí QIV lè dá orin mọ̀ nípa ohùn rẹ̀ — ó dára jù nígbà tí o bá ń ṣe orin àtilẹ̀wá tàbí ti ilé-iṣẹ́ ìgbàsílẹ̀. Ohùn náà kì í kúrò lórí kọ̀ǹpútà yìí; àmì ìdánimọ̀ kékeré nìkan ni a ń pa mọ́, kì í ṣe ìgbàsílẹ̀ náà fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Dá àwọn orin mọ̀ nípa ohùn</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Nígbà tí ìgbàsílẹ̀ kan nínú àpò náà bá ń dún, QIV yóò fi orin yẹn hàn — bí ó bá sì ti kọ́ àkókò rẹ̀ — yóò tẹ̀lé e.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Fi àwọn ìgbàsílẹ̀ kún un…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ ọ́ kúrò</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Fi fódà hàn</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>A ń gbọ́ àwọn ìgbàsílẹ̀ ní kété tí a bá fi wọ́n kún un. Ìdámọ̀ nípa ohùn ń ṣiṣẹ́ nígbà tí àpò bá ní ìgbàsílẹ̀ nìkan: ó ń bá àwọn ìgbàsílẹ̀ yẹn gan-an mu, kì í ṣe ẹgbẹ́ akọrin tó ń kọrin ní tààràtà. A kò gbé nǹkan kan sókè; ohùn tìrẹ ni èyí, tí a ṣe àmì ìdánimọ̀ rẹ̀ lórí ẹ̀rọ yìí.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Kò tíì sí ìgbàsílẹ̀ kankan. A ṣì ń dá àwọn orin mọ̀ láti inú àwọn ọ̀rọ̀ tí a ń kọ; fífi ìgbàsílẹ̀ kún un níbí yóò fi ìdámọ̀ nípa ohùn kún un pẹ̀lú.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Àwọn ìgbàsílẹ̀ láti ṣe àmì ìdánimọ̀ fún</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Ohùn (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>A kò lè kọ fáìlì Àpò Orin sínú %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>A kò lè ka àwọn ìgbàsílẹ̀ kan</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>A kò fi Àpò Orin pamọ́</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>A dábàá rẹ̀</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Àwọn iye tìrẹ (tí a ṣètò lábẹ́ Ìlọsíwájú). Yan ètò tí a ti ṣètò sílẹ̀ láti padà.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>TÌRẸ</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Ìpele ìgbọ́</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Ìlọsíwájú — ààlà ìdámọ̀ ohùn</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Ìdámọ̀ ohùn</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Fo àwọn apá ìdákẹ́jẹ́ kọjá láti fi CPU pamọ́ àti láti yẹra fún ọ̀rọ̀ àròsọ.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Ìpele ìdákẹ́jẹ́</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Òrùlé ìfojúfò</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Ìdámọ̀ ohùn ń fo àwọn apá tó wà nísàlẹ̀ ìpele ìdákẹ́jẹ́ kọjá, ó sì ń fi agbára kọ àwọn apá tó wà lókè òrùlé ìfojúfò sílẹ̀. Ìpele náà máa ń wà nísàlẹ̀ òrùlé nígbà gbogbo. Ṣàtúnṣe rẹ̀ nìkan tí ohùn jẹ́jẹ́ bá ń já tàbí tí ọ̀rọ̀ àròsọ bá ń jáde nígbà orin ohun èlò.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Iye tìrẹ (tí a ṣètò pẹ̀lú ìfàsẹ́yìn nísàlẹ̀). Yan ètò tí a ti ṣètò sílẹ̀ láti padà.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Ìgbẹ́kẹ̀lé ìbámu tó kéré jù</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>A kò ní ka ìbámu orin tó kéré sí èyí sí. Gbé e sókè bí a bá ń yan orin tí kò tọ́; rẹ̀ ẹ́ sílẹ̀ bí a kò bá dá àwọn orin gidi mọ̀.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Retí orin tó kàn nínú ètò</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Ọ̀pọ̀ ìsìn ló ń lọ ní ìtẹ̀léra: a ó tètè rí orin tó tẹ̀lé èyí tó wà lọ́wọ́. Àwọn orin mìíràn nínú ètò kò yí padà.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Tẹ̀lé ìgbékalẹ̀ orin</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Àwọn sílàìdì ń tẹ̀lé ìtẹ̀léra orin (ẹsẹ, ègbè, afárá) pẹ̀lú àwọn ọ̀rọ̀ tí a gbọ́: àtúnsọ ègbè tó tọ́ ló máa jáde, àwọn sílàìdì díẹ̀ ló sì máa fò ní àṣìṣe. Pa: àwọn sílàìdì ń tẹ̀lé àwọn ọ̀rọ̀ nìkan.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Bá àwọn ọ̀rọ̀ tí a kọ mu pẹ̀lú ohùn</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV tún ń fetí sí ohùn ọ̀rọ̀ orin kọ̀ọ̀kan, kì í ṣe àwọn ọ̀rọ̀ tó gbọ́ nìkan: a ń tètè rí àwọn orin, àwọn sílàìdì sì ń tẹ̀lé dáadáa nígbà tí ọ̀rọ̀ kò bá ṣe kedere. Ó ń lo ẹ̀rọ ìṣàfihàn àwòrán kọ̀ǹpútà díẹ̀ sí i.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Kò sí nínú ẹ̀dà QIV yìí: a kò fi àwòṣe ohùn rẹ̀ sí i.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Ìbámu orin</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV ń kọ́ láti inú àwọn àtúnṣe rẹ: fífi orin mìíràn hàn yàtọ̀ sí èyí tí ó mú tàbí dábàá, mímú ọ̀kan nínú àwọn tí ó mú kúrò, tàbí gbígba àbá kan. A ń tún ẹ̀kọ́ tuntun kọ̀ọ̀kan ṣe lórí àwọn ìsìn rẹ láìpẹ́ yìí lákọ̀ọ́kọ́, a sì ń pa á mọ́ nìkan bí ìdámọ̀ kò bá burú sí i. Ohun gbogbo wà lórí kọ̀ǹpútà yìí, bí ọ̀rọ̀. A kò gbé nǹkan kan sókè.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Pa ohun tí QIV kọ́ rẹ́</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ohun tí QIV kọ́</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Àwọn ẹ̀kọ́ tí à ń lò: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Ó ń dúró de àyẹ̀wò àtúnṣe: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Ṣé kí a pa ohun tí QIV kọ́ rẹ́?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV yóò gbàgbé gbogbo ẹ̀kọ́ àti àwọn ìsìn tí ó fi pamọ́ láti yẹ̀ wọ́n wò. Ìdámọ̀ orin yóò padà sí ohun tí ó mọ̀ nígbà tí a fi í sí i.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Àpẹẹrẹ / ìyanjú ìṣòro</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Gbólóhùn àpẹẹrẹ (àpẹẹrẹ)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Ó ń fi àpẹẹrẹ tí kò yí padà bíi “John 3:16” àti “Psalm 23” sínú ìdámọ̀ dípò máíkì, fún àpẹẹrẹ tàbí nígbà tí kò bá sí máíkì.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Nígbà tí ó bá tàn, ìdámọ̀ ń dábàá nìkan (DÁBÀÁ), àmì náà sì ń kà ÀPẸẸRẸ. Ó máa ń pa nígbà tí QIV bá tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Ṣé kí a dá ìṣètò tí a dábàá padà?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Bí gbọ̀ngàn ṣe pariwo tó ló ń pinnu ohùn tí QIV ń gbọ́. Ṣàtúnṣe rẹ̀ lábẹ́ Ìlọsíwájú.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Ìdámọ̀ ohùn ti pa (Ìlọsíwájú), nítorí náà a ń kọ gbogbo apá sílẹ̀.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>A ti ṣe àmì ìdánimọ̀ fún ìgbàsílẹ̀ %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Àìyípadà. Ó ń gbọ́ lórí kọ̀ǹpútà yìí: láìsí íńtánẹ́ẹ̀tì, lọ́fẹ̀ẹ́, ó sì jẹ́ àṣírí. Pẹ̀lú àwòṣe Whisper, ó ń gbọ́ ọ̀pọ̀ èdè; láìsí rẹ̀, àwòṣe tí a kọ́ sínú rẹ̀ ń gbọ́ Gẹ̀ẹ́sì nìkan, kò sì gbọ́ ohùn gidi dáadáa.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Àkọsílẹ̀ ní ìkùukùu bí a ṣe ń sọ̀rọ̀, nípasẹ̀ àwòṣe nova-3 ti Deepgram. Ìdádúró kéré ju ti orí ẹ̀rọ lọ; ó nílò íńtánẹ́ẹ̀tì àti àkáǹtì QIV tí o ti wọlé sí, kò nílò kọ́kọ́rọ́ tìrẹ.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Àkọsílẹ̀ ní ìkùukùu ń lọ nípasẹ̀ iṣẹ́ ìkùukùu QIV: ó nílò íńtánẹ́ẹ̀tì àti àkáǹtì QIV tí o ti wọlé sí, kò sì nílò kọ́kọ́rọ́ tìrẹ.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Kò tíì sí àwòṣe Whisper lórí kọ̀ǹpútà yìí: ṣe ìgbàsílẹ̀ ọ̀kan lókè, tàbí yan fáìlì àwòṣe.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Àwọn àwòṣe Whisper nílò ẹ̀rọ ìṣiṣẹ́ (processor) tó ní AVX2, èyí tí kọ̀ǹpútà yìí kò ní: QIV ń gbọ́ pẹ̀lú àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>À ń ṣe ìgbàsílẹ̀ %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 ń gbọ́ ohùn gidi dáadáa ju àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀ lọ. Ṣe ìgbàsílẹ̀ rẹ̀ (%2) sínú %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ṣe ìgbàsílẹ̀</translation>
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
        <translation>àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Ìbẹ̀rẹ̀ tó kàn: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Ó ń ṣiṣẹ́ báyìí: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>ÌDÁMỌ̀ DÁBÀÁ</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Àwọn àbá tí èyí rọ́pò — fi ọ̀kan hàn láti ibí.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>FI HÀN Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Fi í hàn (Alt+Enter, láti inú kọ́kọ́rọ́ tàbí ẹ̀rọ ìtẹ̀ tí a so mọ́ ọn).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Pa á tì (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Ìdámọ̀ dábàá %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Fi hàn: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 sẹ́yìn</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Fídíò</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(dúdú)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Yan mídíà ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Mídíà (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ṢÀTÚNṢE</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Fi Ìgbésẹ̀ Kún un</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · sílàìdì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Yan ìgbésẹ̀ kan láti ṣàtúnṣe</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Ṣàtúnṣe ni ibi ìṣẹ̀dá. Tẹ ìgbésẹ̀ èyíkéyìí lápá òsì láti yẹ̀ wò tàbí tún àwọn sílàìdì rẹ̀ kọ; kò sí ohun tó máa dí ohun tó wà ní tààràtà lọ́wọ́.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Tún un tò…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Olóòtú ọ̀rọ̀ orin níbẹ̀ pẹ̀lú sílàìdì fún apá kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Àtẹ Sílàìdì…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Ìwòye àtẹ sílàìdì kíkún — tẹ sílàìdì kan láti fi í hàn.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Ṣàtúnṣe Ìgbésẹ̀…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Ṣàtúnṣe àkọlé, irú àti sílàìdì ìgbésẹ̀ yìí.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>FÒ Ó</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>Ó GÙN JÙ</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Ó gùn jù fún àkọlé ìsàlẹ̀. Tẹ ọ̀tún → Pín sí Méjì.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Ìfilélẹ̀: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>A ti ṣètò ìpìlẹ̀ sí ẹ̀yìn àwọn ọ̀rọ̀ sílàìdì.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Sílàìdì náà ń fi mídíà tí a yàn hàn báyìí.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Àwọ̀ Orúkọ</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Ṣàtúnṣe Sílàìdì…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Pín sí Méjì</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Tàn án (fi hàn ní tààràtà)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Pa á (fò ó ní tààràtà)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Ìfilélẹ̀</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Lo Àkòrí (ìgbésẹ̀ yìí)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Ìyípadà (ìgbésẹ̀ yìí)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Àìyípadà (ìparẹ́ àdàpọ̀)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Gé (lẹ́sẹ̀kẹsẹ̀)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Ìparẹ́ àdàpọ̀ — Kíákíá</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Ìparẹ́ àdàpọ̀ — Déédé</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Ìparẹ́ àdàpọ̀ — Díẹ̀díẹ̀</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Mídíà Ìpìlẹ̀…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Pa Ìpìlẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aládàáṣe</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (kò sí nínú àkòrí yìí)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Àwọn Ohun Ìdánwò</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Gbígba NDI (Beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Tan Gbígba NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK kò so pọ̀ — títàn án kò ní ipa kankan báyìí</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Ó nílò NewTek NDI SDK. Nígbà tí a bá so ó pọ̀, QIV yóò rí àwọn orísun NDI fúnra rẹ̀, yóò sì darí wọn sínú ìpele ìpìlẹ̀.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Ìyàsọ́tọ̀ Olùsọ̀rọ̀ (Beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Tan Ìyàsọ́tọ̀ Olùsọ̀rọ̀</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>A kò fi àwòṣe sí i — à ń lo ìdámọ̀ àlàfo ìdákẹ́jẹ́</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>A kò rí àwòṣe ìyàsọ́tọ̀ olùsọ̀rọ̀. À ń lo ìdámọ̀ àlàfo ìdákẹ́jẹ́ (olùsọ̀rọ̀ yí padà nígbà ìdádúró &gt; ìṣẹ́jú-àáyá 1.5). Ju àwòṣe ìyàsọ́tọ̀ olùsọ̀rọ̀ sínú fódà áàpù láti tan ìyàsọ́tọ̀ kíkún.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>kò sí ọ̀rọ̀ orin nínú rẹ̀</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” nínú Àkójọ</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>a kò rí orin kankan</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>ìsìn “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” nínú ìtẹ̀léra</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>a kò lè ka ìgbékalẹ̀ yìí</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>a kò lè ka fáìlì yìí</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Olùṣàkóso Ìgbàsílẹ̀ Àfikún</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Gbogbo Àpò</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Tí a ti ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìtóbi</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Ṣe Ìgbàsílẹ̀ Gbogbo Rẹ̀</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>ÀPÒ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ÌTÓBI</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>IPÒ</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Àwọn Bíbélì</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ó kùnà</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>A kò tíì ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Àwọn Àwòṣe Ìdámọ̀</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>À ń ṣe ìgbàsílẹ̀…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>A kò lè kọ sí %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Gẹ̀ẹ́sì nìkan · ó yára lórí kọ̀ǹpútà èyíkéyìí</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Ọ̀pọ̀ èdè · ó yára lórí kọ̀ǹpútà èyíkéyìí</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Ọ̀pọ̀ èdè · ó péye jù lọ · ó nílò kọ̀ǹpútà tó yára</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Ọ̀pọ̀ èdè · ó kéré jù lọ, ó sì péye díẹ̀ jù lọ</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Àyè kò tó fún %1: ó nílò %2, àyè %3 nìkan ló sì ṣẹ́kù lórí dísíìkì.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Dísíìkì ti kún: a kò lè kọ %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Ìsopọ̀ já kí ìgbàsílẹ̀ tó parí.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Ìgbàsílẹ̀ %1 bàjẹ́, nítorí náà a pa á rẹ́. Gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Sáfà náà dúró láti máa fi %1 ránṣẹ́, nítorí náà a pa ìgbàsílẹ̀ náà tì.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Sáfà náà fi ohun tó ju èyí tó kéde lọ ránṣẹ́ fún %1, nítorí náà a dá ìgbàsílẹ̀ náà dúró.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Sáfà náà fi %1 ránṣẹ́ ní fífún pọ̀ (%2), èyí tí a kò béèrè, nítorí náà a kò fi í sí i.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>A kò fi %1 sí i: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>ó ti ń gbà sílẹ̀ tẹ́lẹ̀</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>a kò lè ṣètò fáìlì náà</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>ẹ̀rọ ìyípadà kò ṣí</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>a kò lè kọ sí %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>a kò lè bẹ̀rẹ̀ fáìlì náà</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>kò sí ẹ̀rọ ìyípadà %1 tó ṣí nínú ẹ̀dà yìí</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>ìṣètò fídíò kùnà</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>kò sí ẹ̀rọ ìyípadà AAC nínú ẹ̀dà yìí</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>ẹ̀rọ ìyípadà AAC kò ṣí</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>kò sí àwòrán tó dé ọ̀dọ̀ olùgbàsílẹ̀</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>a kò lè parí fáìlì náà (ṣé àyè ti kún ni?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Kún un</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ìrànlọ́wọ́ QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Wá nínú Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Kò sí ojú-ìwé tó bá “%1” mu.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Yan kókó ọ̀rọ̀ kan lápá òsì, tàbí wá a.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>A kò tíì túmọ̀ ojú-ìwé yìí sí èdè rẹ, nítorí náà a fi í hàn ní Gẹ̀ẹ́sì.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Èyí tó jọra</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Ṣé ó ṣì ń ṣòro?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Kàn sí ìrànlọ́wọ́ QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>A ń bọ̀ láìpẹ́</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Yóò bẹ̀rẹ̀ láìpẹ́</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>A dúpẹ́ pé ẹ wò ó</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>OJÚ-IBOJU SỌNÙ</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>TÚN UN YÀN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Pa á tì</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ojú-iboju</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 ti já — Ctrl+Shift+, láti tún yàn án</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n mìíràn) ti já — Ctrl+Shift+, láti tún yàn wọ́n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Ìgbàsílẹ̀ ISO ti %1 kò bẹ̀rẹ̀: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>kò sí olùgbàsílẹ̀</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>A kò lè parí ìgbàsílẹ̀ ISO kan: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>ÌJỌ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ÌPELE</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ojú-iboju</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ÌJÁDE</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · àkọ́kọ́</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Èyí tí a lè gbé wọlé</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Fáìlì QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Gbogbo fáìlì</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Olùrànlọ́wọ́ Ìgbéwọlé</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>OLÙRÀNLỌ́WỌ́ ÌGBÉWỌLÉ</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Ju àwọn fáìlì síbí, tàbí lo “Fi àwọn fáìlì kún un…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Fi àwọn fáìlì kún un…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Fi fódà ProRevozoruv kún un…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Mú gbogbo ìgbékalẹ̀ tó wà lábẹ́ fódà kan, títí kan gbogbo àkójọ ProRevozoruv, lẹ́ẹ̀kan ṣoṣo.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Àwọn nǹkan tí a rí — tẹ Gbé wọlé láti tẹ̀síwájú.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tó kàn</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Gbé wọlé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Fi àwọn fáìlì kún un láti gbé wọlé</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Yan fódà ProRevozoruv kan</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>A kò rí nǹkan kan</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Kò sí ìgbékalẹ̀ ProRevozoruv lábẹ́
%1

Àwọn ìgbékalẹ̀ jẹ́ fáìlì .pro tàbí .pro7. Bí èyí bá jẹ́ fódà ilé ProRevozoruv, wọ́n wà lábẹ́ Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>A ti fi fódà kún un</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Kò sí nǹkan láti gbé wọlé.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• A fo %1 — QIV kò lè gbé irú fáìlì yìí wọlé</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• A fo %1 — kò sí àkójọ kankan</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>A kò fi LibreOffice sí i — a gbé %1 wọlé bí ọ̀rọ̀ nìkan. Fi LibreOffice sí i láti https://www.libreoffice.org/download/ láti rí àwọn sílàìdì gidi.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ A ti gbé %1 wọlé (Àkójọ mídíà)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• A fo %1 — kò sí ọ̀rọ̀ orin nínú rẹ̀</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>A rí ìgbékalẹ̀ %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n nínú wọn ti wà nínú àkọsílẹ̀ tẹ́lẹ̀.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>À ń gbé e wọlé…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>A ń gbé %1 wọlé…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>A fagilé gbígbé wọlé: a kò gbé ìyókù ìlà ìdúró wọlé.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>orin kan</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>ìgbékalẹ̀ kan nínú Àkójọ</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>ètò kan pẹ̀lú àwọn ìgbésẹ̀ rẹ̀</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>àkòrí kan</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>gbogbo Àkójọ: àwọn orin, mídíà, àkòrí àti ètò</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>gbogbo Àkójọ ProRevozoruv: àwọn orin, mídíà àti ètò</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>ohun kan nínú Àkójọ mídíà</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>a fò ó — QIV kò lè gbé irú fáìlì yìí wọlé</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>a fò ó — kò sí Àkójọ kankan</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ÀWÒRÁN</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>FÍDÍÒ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>A KÒ MỌ̀</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>ỌRỌ̀ LÁSÁN</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>ÌGBÉKALẸ̀</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BÍBÉLÌ XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>FÓDÀ PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>ÀKÒRÍ PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>fáìlì %n ń dúró lórí ìlà</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>a fò ó — kì í ṣe fáìlì ọ̀rọ̀</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>orin %n</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORÍSUN</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ÀWÒTẸ́LẸ̀</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>GBÉ WỌLÉ</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ÀKÓPỌ̀</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ A ti gbé %1 wọlé → %2 (%3, %4) — Àkójọ</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>apá %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>ìlà %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Àwòrán fún Ìjọ</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Ojú-iboju Ìpele</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Àwòrán Ìgbéjáde</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Ohun èlò</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Ohùn / Ìtumọ̀</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>À ń dúró de àkókò ìdákẹ́jẹ́ kí ó má bàa dí ìsìn tó ń lọ lọ́wọ́. Tẹ̀ ẹ́ láti ṣí i báyìí.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ÌRÌN ÌFIHÀN</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>OHUN TUNTUN</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>ÀṢÀYÀN ÀṢÍRÍ</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>LO QIV FÚN</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Ìrísí “%1” ń fi mídíà pamọ́.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Ìrísí “%1” ń fi àkọlé ìsàlẹ̀ pamọ́.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Ìrísí “%1” ń fi àwọn ìránṣẹ́ pamọ́.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>A ti pa mídíà rẹ́ (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDÍÀ</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Fi hàn bẹ́ẹ̀ náà</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>A kò lè ṣe mídíà yìí, nítorí náà ìjọ kò rí i: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Kọ́ Àkókò</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>KỌ́ ÀKÓKÒ</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ṣẹ́ ẹ padà (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ṣe é padà (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Pa àgékù rẹ́</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>àyè ń sàmì sí sílàìdì tó kàn · fà á láti gbé e · etí ọ̀tún ń gé e · ⌫ ń pa á rẹ́ · Ctrl+Z ń ṣẹ́ ẹ padà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / sílàìdì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>A ti gbé gbogbo rẹ̀ kalẹ̀</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Sàmì sí Sílàìdì %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>TÓ KÀN</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>ibi tí ó ń dún dé %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>bẹ̀rẹ̀ ìdámọ̀ (ìdámọ̀ nípa ohùn tàn) kí o sì ṣe ìgbàsílẹ̀ náà</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Àwọn Àkọsílẹ̀ Tí A Kọ́</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>ÀWỌN ÀKỌSÍLẸ̀ TÍ A KỌ́</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>GBA ÀTÚNṢE KAN SÍLẸ̀</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Yan ìgbésẹ̀ kan…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Apá</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ohun tí Whisper gbọ́, bí ó ti rí gan-an…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Gbà á</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Kò tíì sí àtúnṣe kankan. Gba ọ̀kan sílẹ̀ lókè láti kọ́ ìdámọ̀.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Pa Gbogbo Rẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Ìgbẹ́kẹ̀lé: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Sílàìdì %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>A ti gbà á sílẹ̀. Ìdámọ̀ yóò lò ó láti ìgbà tó kàn tí ó bá bẹ̀rẹ̀ sí gbọ́.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>A kò gbà á sílẹ̀: sílàìdì yìí ti ní ìlà tí ó ní àwọn ọ̀rọ̀ wọ̀nyí.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(ìgbésẹ̀ ti sọnù)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>àkọsílẹ̀ %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>ÀKÓJỌ</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Orin tuntun tàbí ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Orin Tuntun…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Ìgbékalẹ̀ Tuntun…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Wá àkọlé tàbí ọ̀rọ̀ orin...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gbogbo</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Àwọn orin</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Àwọn ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Kò sí èyí tó bá a mu.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Kò tíì sí orin nínú àkójọ.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Kò tíì sí ìgbékalẹ̀ nínú àkójọ.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Kò tíì sí nǹkan nínú àkójọ.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Àwòtẹ́lẹ̀ Orin</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Pa àwòtẹ́lẹ̀ dé</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Fi sínú Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Ṣàtúnṣe Orin…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Kọ́ Àkókò…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Yọ kúrò nínú Àkójọ</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Ṣàtúnṣe Ìgbékalẹ̀…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Ṣé kí a yọ &quot;%1&quot; kúrò nínú àkójọ? Àwọn ìgbésẹ̀ tó ti wà nínú ètò yóò pa ọ̀rọ̀ wọn mọ́.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Yọ orin %n kúrò nínú àkójọ? Àwọn ìgbésẹ̀ tí ó ti wà nínú ètò yóò pa ọ̀rọ̀ wọn mọ́.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Yọ orin %n kúrò nínú Àkójọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Fi sínú Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>A KÒ FI PAMỌ́</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>DÁ ÀFIPAMỌ́ PADÀ</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>FI FÁÌLÌ HÀN</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>FI ÀWỌN ÀFIPAMỌ́ HÀN</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>BẸ̀RẸ̀ TUNTUN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Pa á tì</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>A TI GBÉ ÀKÓJỌ SÍ Ẹ̀GBẸ́ — ÌFIPAMỌ́ TI DÚRÓ</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>A TI DÁ A PADÀ — TÚN UN BẸ̀RẸ̀ LÁTI GBÉ E WỌLÉ</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Àfipamọ́ tó kẹ́yìn ti padà sí àyè rẹ̀. Tún QIV bẹ̀rẹ̀ nígbà tí o bá ṣetán láti gbé e wọlé; ìfipamọ́ yóò dúró títí di ìgbà náà kí ohun tó wà lójú-iboju má bàa kọ lé e lórí.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>A KÒ FI ÀWỌN ÀYÍPADÀ PAMỌ́</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>A kò lè kọ àfipamọ́ àkójọ. Yẹ àyè tó ṣófo nínú fódà àfipamọ́ wò.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>A kò rí àfipamọ́ tí a lè kà. Lo Fi Àwọn Àfipamọ́ Hàn láti yan fáìlì kan fúnra rẹ.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, nítorí náà a gbé Àkójọ sí ẹ̀gbẹ́, a kò pa á rẹ́.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, nítorí náà a kò pa Àkójọ rẹ́, a gbé e sí ẹ̀gbẹ́ ní %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>A TI GBÉ ÌWÉ ÌRÁNTÍ ÀKÓJỌ SÍ Ẹ̀GBẸ́</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — àyípadà %n wà nínú ìrántí kọ̀ǹpútà, a ó fi pamọ́ ní kété tí a bá lè kọ sínú Àkójọ; tí o bá jáde ṣáájú ìgbà náà, wọn yóò sọnù.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Ìpele máíkì</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Kò sí ohùn kankan tó ń dé ọ̀dọ̀ QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Ìpele máíkì %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Ìjáde QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Sílàìdì</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídíà</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Àwọn ohun ọ̀ṣọ́</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Àwọn ìránṣẹ́</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Àwọn ìkéde</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Ìbòjú</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ohun Ìgbọ́ Fídíò</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Olóòtú Ìrísí</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ÀWỌN ÌRÍSÍ</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Ìrísí Tuntun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Ṣàtúnṣe Ìrísí</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>LÓRÍ OJÚ-IBOJU BÁYÌÍ</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Ojú-iboju kọ̀ọ̀kan lè ní àkòrí àti ìpele tí a ń rí tirẹ̀ lábẹ́ Ìrísí yìí.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Fi pamọ́ ń pa àwọn àyípadà rẹ mọ́. Àwọn ojú-iboju yóò yí padà nígbà tí o bá tẹ Fi Hàn.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Yọ Kúrò Lórí Ojú-iboju</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Yọ Ìrísí yìí kúrò lórí àwọn ojú-iboju. Wọn yóò padà sí àkòrí tí a ń lò.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Fi Ìrísí yìí pamọ́ kí o sì fi í sórí àwọn ojú-iboju báyìí.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ÌDÁNIMỌ̀</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Orúkọ ìrísí</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>GBOGBO OJÚ-IBOJU</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Àkòrí</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(fún ojú-iboju kọ̀ọ̀kan)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>ÌṢÈTÒ OJÚ-IBOJU KỌ̀Ọ̀KAN</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Pa Ìrísí Rẹ́</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Ṣé kí a pa “%1” rẹ́? A kò lè ṣẹ́ èyí padà.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Ojú-iboju kọ̀ọ̀kan ń tẹ̀lé ìṣètò tirẹ̀ nísàlẹ̀.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Gbogbo ojú-iboju ló ń lo àkòrí yìí, ohun yòówù kí ìgbésẹ̀ sọ. Ojú-iboju tí ó ní àkòrí tirẹ̀ nísàlẹ̀ ṣì ń borí.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(A kò ṣàlàyé ojú-iboju kankan nínú ìgbékalẹ̀ yìí)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Borí</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Fún un ní ojú-iboju tirẹ̀</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Gbé ìjáde yìí lọ sí ojú-iboju tirẹ̀, kí Ìrísí yìí lè fún un ní àkòrí àti ìpele mìíràn.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Àwọn ìjáde wọ̀nyí ń fi àwòrán kan náà hàn. Láti ṣe ọ̀kan lọ́nà mìíràn, fún un ní ojú-iboju tirẹ̀.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(kò sí ìborí)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Àwọn ìpele</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>ìpele %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>ÌPELE</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ÀÌRÍKỌJÁ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>ÌDÀPỌ̀</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>ÌYÍPADÀ</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Tẹ̀ ẹ́ láti yàn. Tẹ̀ ẹ́ lẹ́ẹ̀mejì tàbí Fi Hàn láti fi í sórí àwọn ojú-iboju.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Yọ Kúrò Lórí Ojú-iboju</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Yọ Ìrísí yìí kúrò lórí àwọn ojú-iboju. Wọn yóò padà sí àkòrí tí a ń lò.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ÀWỌN ÀKÒRÍ</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Ṣàtúnṣe Àwọn Àkòrí</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ÀWỌN ÌRÍSÍ</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Ṣàtúnṣe Àwọn Ìrísí</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Pa àkòrí rẹ́</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>A yan %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Ṣé kí a pa àkòrí yìí rẹ́? A kò lè ṣẹ́ èyí padà.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Pa àwọn àkòrí rẹ́</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>A kò tíì ṣe Ìrísí kankan. Ìrísí jẹ́ ìyànsípò àkòrí fún ojú-iboju kọ̀ọ̀kan tí ó ní orúkọ — fún àpẹẹrẹ, ojú-iboju ìjọ nígbà Ìjọsìn lórí àkòrí tó lọ́wọ́rọ́ nígbà tí ojú-iboju ìpele ń fi àkójọ ìgbésẹ̀ tí ó ṣe kedere hàn.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>ojú-iboju %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Pa àkòrí %n rẹ́</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Pa àkòrí %n rẹ́? A kò lè dá èyí padà.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Àkọlé Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>ÀKỌLÉ ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>ÀKỌLÉ</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>ÀKỌLÉ KÉKERÉ (àṣàyàn)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>ÌṢẸ̀DÁ</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Àìyípadà àkòrí (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Fi í pamọ́ fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Òsì</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Ọ̀tún</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ÌTÒLẸ́SẸẸSẸ</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>ÀLÀFO ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>ÀÌRÍKỌJÁ ÌPÌLẸ̀</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>ÌTÓBI ÀKỌLÉ</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>ÌTÓBI ÀKỌLÉ KÉKERÉ</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ÀWỌ̀ ÀFIHÀN</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>ÀWỌ̀ Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Àwọ̀ Àfihàn</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Àwọ̀ Ọ̀rọ̀</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Àwọn Àkọlé Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>ÀWỌN ÀKỌLÉ ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Àkọlé ìsàlẹ̀ tuntun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Kò tíì sí àkọlé ìsàlẹ̀ kankan</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Tẹ + láti ṣẹ̀dá ọ̀kan — àpẹẹrẹ orúkọ àti ipò olùsọ̀rọ̀.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Ṣẹ̀dá Àkọlé Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(kò ní àkọlé)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>yóò pamọ́ lẹ́yìn ìṣẹ́jú-àáyá %1</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Ó ti wà nínú Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Fi sínú Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ṣàtúnṣe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>FI PAMỌ́</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>GBÉ JÁDE</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Ká / ṣí àpótí mídíà</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDÍÀ</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Wá mídíà…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Fi àwọn àyànfẹ́ nìkan hàn</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>FI KÚN UN</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Ìtóbi àwòrán kékeré</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 lápapọ̀</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>ÀWỌN ÀKÓJỌ ORIN</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Àkójọ tuntun, fódà tàbí àkójọ ọlọ́gbọ́n</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gbogbo</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Àwọn àyànfẹ́</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Àwọn tí a lò láìpẹ́</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>A kò yan fódà kankan</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Ó ń dún lọ fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Ju àwọn fáìlì síbí, tàbí tẹ Fi Fáìlì Kún un.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” ṣófo</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Àwọn fódà ní àkójọ nínú, kì í ṣe mídíà</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Yan àkójọ kan nínú rẹ̀, tàbí tẹ ọ̀tún láti fi ọ̀kan kún un.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>A kò rí fódà àkójọ ọlọ́gbọ́n yìí</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Fódà yìí kò ní mídíà kankan nínú</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Tẹ ọ̀tún lórí àkójọ náà láti yan fódà kan.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>A kò rí fáìlì mídíà náà: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Lórí ojú-iboju báyìí</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Ó ń dún bí ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Ó ń dún — tẹ̀ ẹ́ lẹ́ẹ̀kan sí i láti dá a dúró</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>O kò lè fi fáìlì kún àkójọ ọlọ́gbọ́n</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Àkójọ ọlọ́gbọ́n ń fi ohunkóhun tó wà nínú fódà rẹ̀ hàn. Fi àwọn fáìlì sínú fódà yẹn, tàbí yan àkójọ mìíràn.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ṣí Fódà</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Fi mídíà kún àkójọ</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gbogbo fáìlì (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Yọ kúrò nínú àyànfẹ́</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Àyànfẹ́</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Fi hàn nínú Olùṣàkóso Fáìlì</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Ìwọ̀n láti Bá a Mu</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Ìwọ̀n láti Kún un</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Nà án láti Kún un</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Ìwọ̀n + Ìfọ́jú</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Tún ṣe léraléra</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Ṣe é lẹ́ẹ̀kan</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Àìyípadà (léraléra)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Àìyípadà (lẹ́ẹ̀kan)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Àmì Àwọ̀</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Pupa</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Òféèfé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Ewé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Búlúù</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Elése àlùkò</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Fi sínú Àkójọ</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(kò sí àkójọ kankan)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Àkójọ Tuntun…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Yọ kúrò nínú Àkójọ</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Iwájú</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Rán an sí Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Pa Ìpìlẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Nígbà Tí Fídíò Bá Parí</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Dúró Sí Férémù Tó Kẹ́yìn</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Dúdú Lẹ́yìn Férémù Tó Kẹ́yìn</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Pa Á Rẹ́ Lẹ́yìn Férémù Tó Kẹ́yìn</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Rọra Di Dúdú</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Rọra Parẹ́</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Yọ kúrò nínú àkójọ</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Wá Fáìlì Tó Sọnù</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>A tún rí àwọn fáìlì mìíràn tó sọnù nínú %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Àkójọ Tuntun</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Fódà Àkójọ Tuntun</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Àkójọ Ọlọ́gbọ́n Tuntun…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Fódà Tí Kò Ní Orúkọ</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Àkójọ</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Àkójọ Ọlọ́gbọ́n Tuntun</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Ṣé kí a pa “%1” àti gbogbo ohun tó wà nínú rẹ̀ rẹ́?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tún orúkọ ṣe</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Ìhùwàsí Àkójọ Ọlọ́gbọ́n</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ṣí Ibi Tí Fáìlì Wà</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Yí Fódà Padà…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Yí Fódà Padà</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Máa Dún Lọ</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Pa — dúró dè mí</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Ní Ìtẹ̀léra</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Dà á pọ̀</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Tún Bẹ̀rẹ̀ Lẹ́yìn Èyí Tó Kẹ́yìn</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Fi Àwòrán Kọ̀ọ̀kan Hàn Fún</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>ìṣẹ́jú-àáyá %1</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Bẹ̀rẹ̀ Sí Dún</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Dá Dídún Dúró</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Gbé e lọ sí</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Ìpele Òkè</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Kò sí fídíò síbẹ̀</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Kò sí motion síbẹ̀</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Kò sí ohùn síbẹ̀</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Kò sí sílàìdì síbẹ̀</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Kò sí fọ́tò síbẹ̀</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>A ti tún fáìlì %n so pọ̀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>A ó pa àkójọ mídíà àti fódà %n tó wà nínú rẹ̀ rẹ́ pẹ̀lú. Mídíà náà yóò ṣì wà nínú àkójọ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Ìfọ̀mọ́ máíkì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Ọ̀rọ̀ sísọ</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Orin kíkọ</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Ètò máíkì</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tìrẹ</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Fi ìṣètò kíkún hàn</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Ìgbohùngbòhùn high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Ìdínkù ariwo</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Fẹ́ẹ́rẹ́</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Líle</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Ẹnu-ọ̀nà ariwo</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Ààlà ẹnu-ọ̀nà</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Ìsàlẹ̀ (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Àárín (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Òkè (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Lórí ohun ìgbọ́ yìí nìkan, kí ó tó dara pọ̀ mọ́ ohùn QIV. Ìdínkù ariwo ń fi 10 ms kún un, èyí tí QIV ń yọ kúrò nínú ìyàtọ̀ ìbáṣepọ̀.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Fi ìṣètò kíkún pamọ́</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Àlẹ̀mọ́ ariwo ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Ìdínkù ariwo</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Ẹnu-ọ̀nà</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Tàn</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Ẹnu-ọ̀nà ṣí</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Ẹnu-ọ̀nà tì</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Ìwàásù</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Ìdánilẹ́kọ̀ọ́</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Ìwé eré</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Apá</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Parí Ìsìn</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Parí Ayẹyẹ</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Parí Ẹ̀kọ́</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Parí Eré</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Parí Ìṣẹ̀lẹ̀</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Dúró / Tẹ̀síwájú Ìsìn</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Dúró / Tẹ̀síwájú Ayẹyẹ</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Dúró / Tẹ̀síwájú Ẹ̀kọ́</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Dúró / Tẹ̀síwájú Eré</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Dúró / Tẹ̀síwájú Ìṣẹ̀lẹ̀</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(òpin ìsìn)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(òpin ayẹyẹ)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(òpin ẹ̀kọ́)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(òpin eré)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(òpin ìṣẹ̀lẹ̀)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Òpin ètò ìsìn</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Òpin ètò ayẹyẹ</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Òpin ètò ẹ̀kọ́</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Òpin ìtẹ̀léra</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Òpin ètò ìgbéjáde</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>ÈTÒ ÌSÌN TUNTUN</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>ÈTÒ AYẸYẸ TUNTUN</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>ÈTÒ Ẹ̀KỌ́ TUNTUN</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>ÌTẸ̀LÉRA TUNTUN</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>ÈTÒ ÌGBÉJÁDE TUNTUN</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>àpẹẹrẹ Ìsìn Ọjọ́ Àìkú</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>àpẹẹrẹ Àpérò Ọdọọdún</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>àpẹẹrẹ Biology 101 — Ọ̀sẹ̀ 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>àpẹẹrẹ Alẹ́ Àkọ́kọ́</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>àpẹẹrẹ Ìṣẹ̀lẹ̀ 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Orúkọ àṣàyàn (àpẹẹrẹ Ìwàásù)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Orúkọ àṣàyàn (àpẹẹrẹ Ọ̀rọ̀ Pàtàkì)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Orúkọ àṣàyàn (àpẹẹrẹ Ìdánilẹ́kọ̀ọ́)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Orúkọ àṣàyàn (àpẹẹrẹ Ìṣe Kìíní)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Orúkọ àṣàyàn (àpẹẹrẹ Ìfọ̀rọ̀wánilẹ́nuwò)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>àpẹẹrẹ Pásítọ̀ John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>àpẹẹrẹ Dókítà Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>àpẹẹrẹ Arábìnrin Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>àpẹẹrẹ Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>àpẹẹrẹ Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>àpẹẹrẹ Olórí Pásítọ̀, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>àpẹẹrẹ Olórí Aláṣẹ, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>àpẹẹrẹ Olùkọ́ Sáyẹ́ǹsì, Hillside School</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>àpẹẹrẹ Maria Lindqvist ló ṣe é</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>àpẹẹrẹ Olùdásílẹ̀, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Fi kún ìsìn lọ́wọ́lọ́wọ́ pẹ̀lú</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Fi kún ayẹyẹ lọ́wọ́lọ́wọ́ pẹ̀lú</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Fi kún ẹ̀kọ́ lọ́wọ́lọ́wọ́ pẹ̀lú</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Fi kún eré lọ́wọ́lọ́wọ́ pẹ̀lú</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Fi kún ìṣẹ̀lẹ̀ lọ́wọ́lọ́wọ́ pẹ̀lú</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Gbé ètò ìsìn jáde ní tààràtà láti òkè kí o sì máa lọ síwájú fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Gbé ètò ayẹyẹ jáde ní tààràtà láti òkè kí o sì máa lọ síwájú fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Gbé ètò ẹ̀kọ́ jáde ní tààràtà láti òkè kí o sì máa lọ síwájú fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Gbé ìtẹ̀léra jáde ní tààràtà láti òkè kí o sì máa lọ síwájú fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Gbé ètò ìgbéjáde jáde ní tààràtà láti òkè kí o sì máa lọ síwájú fúnra rẹ̀</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ètò ìsìn yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ètò ayẹyẹ yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ètò ẹ̀kọ́ yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ìtẹ̀léra yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV yóò gbé ètò ìgbéjáde yìí jáde fúnra rẹ̀ ní àkókò tí o yàn.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Ìjọ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Àwọn ayẹyẹ</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Ẹ̀kọ́</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Ìpele (eré oníṣe)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Ìgbóhùnsáfẹ́fẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>A kò rí NDI runtime — fi NDI sí i, lẹ́yìn náà tún QIV ṣí.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>A kò lè ṣẹ̀dá olùfiránṣẹ́ NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Olùfiránṣẹ́ NDI kò dúró dáadáa; a fi í sílẹ̀ kó máa ṣiṣẹ́ láti yẹra fún jàǹbá.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Àpẹrẹ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Olórí Pásítọ̀</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Káàbọ̀ Sílé</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Ìsìn Ọjọ́ Àìkú · agogo 10 òwúrọ̀</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Fẹ́ràn Ọlọ́run</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Fẹ́ràn ènìyàn</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Sin ìlú</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Ṣe gbogbo rere tí o lè ṣe, ní gbogbo ọ̀nà tí o lè ṣe é.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Ẹ dara pọ̀ mọ́ wa lẹ́yìn ìsìn fún oúnjẹ àti ìrẹ́pọ̀.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Ọjọ́ Àìkú · agogo 4 ọ̀sán · Gbọ̀ngàn B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>A dúpẹ́ fún iṣẹ́ ìsìn yín</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Ẹsẹ 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Oore-ọ̀fẹ́ ìyanu, ohùn náà ti dùn tó</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Tí ó gba ẹlẹ́ṣẹ̀ bí èmi là</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Mo ti sọnù rí, ṣùgbọ́n a ti rí mi báyìí</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Nítorí Ọlọ́run fẹ́ aráyé tó bẹ́ẹ̀ gẹ́ẹ́, tí ó fi Ọmọ bíbí rẹ̀ kan ṣoṣo fúnni…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Káàbọ̀ sí QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV ń darí ìsìn rẹ — orin, Ìwé Mímọ́ àti ìwàásù — lórí ojú-iboju ìjọ àti ti ìpele, ó sì lè TẸ̀LÉ e fúnra rẹ̀ nípa gbígbọ́. Ìrìn ìfihàn kúkúrú yìí ń ṣàlàyé àwọn apá pàtàkì pánẹ́ẹ̀lì ìdarí. O lè tún un ṣí nígbàkúùgbà láti Ìrànlọ́wọ́ → Ìrìn Ìfihàn Káàbọ̀.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Tẹ Ctrl+K nígbàkúùgbà láti ṣí àkójọ àṣẹ.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Àkójọ &amp; ètò ìsìn</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Ọ̀pá òsì ni ÀKÓJỌ orin àti Ìwé Mímọ́ rẹ. Fa nǹkan kan — tàbí tẹ + — láti fi í kún ÈTÒ ÌGBÉSẸ̀ (ìwé ètò rẹ, láti òkè dé ìsàlẹ̀). Ṣe orin tuntun nípa lílẹ ọ̀rọ̀ orin (Fáìlì → Orin Tuntun); QIV yóò pín in sí Ẹsẹ / Ègbè / Afárá fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Tẹ ọ̀tún lórí orin inú àkójọ láti Ṣàtúnṣe rẹ̀, tàbí Gbé ChordPro / ProRevozoruv / CCLI / QIV V1 wọlé.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Fífi hàn</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Tẹ ìgbésẹ̀ tàbí àwòrán sílàìdì lẹ́ẹ̀kan láti fi í hàn NÍ TÀÀRÀTÀ fún ìjọ lẹ́sẹ̀kẹsẹ̀. Ojú-iboju ÌFIHÀN ńlá lápá ọ̀tún ń fi ohun tí ìjọ ń rí hàn gan-an. Lo PA Á RẸ́ / DÚDÚ láti gé ojú-iboju kan, àti ÌJỌ / ÌPELE láti tan ìjáde kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Ojú-iboju ìfihàn, ìjáde NDI àti ìgbàsílẹ̀ ń tẹ̀lé àkòrí ìjọ — ohun tí o rí ni ohun tí wọ́n ń rí.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Ìtẹ̀lé aládàáṣe AI</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Tẹ Ó Ń GBỌ́ láti bẹ̀rẹ̀ ìdámọ̀. QIV ń kọ ohun tí máíkì gbọ́ sílẹ̀, ó sì ń tẹ̀lé e: ó ń bá Ọ̀RỌ̀ ORIN tí a kọ mu pẹ̀lú àwọn orin rẹ, ó ń gbé sílàìdì síwájú, ó sì ń dá ìtọ́kasí Bíbélì mọ̀ ní kété tí a bá sọ ọ́. Ó ń gbọ́ lórí kọ̀ǹpútà yìí pẹ̀lú àwòṣe Gẹ̀ẹ́sì tí a kọ́ sínú rẹ̀, tàbí pẹ̀lú àwòṣe Whisper tí a fi sínú fódà models; Ìṣètò ìdámọ̀ ń dárúkọ ẹ̀rọ náà, ó sì ń pèsè Deepgram (ìkùukùu).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Ìpò aládàáṣe ń ṣiṣẹ́ fún orin àti Ìwé Mímọ́; yí padà sí ORIN tàbí BÍBÉLÌ láti gbájú mọ́ ọ̀kan.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Ìdámọ̀ orin nípa ohùn + tẹ̀ láti kọ́</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Nínú Ìṣètò ìdámọ̀ → Àpò Orin, fi àwọn ìgbàsílẹ̀ tìrẹ kún un kí QIV lè dá orin mọ̀ nípa ohùn (ó dára fún orin àtilẹ̀wá àti ti ilé-iṣẹ́ ìgbàsílẹ̀). Láti jẹ́ kí sílàìdì tẹ̀lé ọ̀kan ní pàtó, tẹ ọ̀tún lórí orin náà → Kọ́ Àkókò, ṣe ìgbàsílẹ̀ náà, kí o sì tẹ̀ lẹ́ẹ̀kan ní sílàìdì kọ̀ọ̀kan — lẹ́yìn náà yóò tẹ̀lé ara rẹ̀ nígbà tí ó bá ń dún.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Ẹgbẹ́ olórin ń kọrin ní tààràtà? Ìtẹ̀lé ọ̀rọ̀ orin ń bójú tó o fúnra rẹ̀ — kò nílò àkókò.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Sọ ìtọ́kasí kan (&quot;John 3:16&quot;) yóò sì fi í hàn; sọ &quot;verse 10, verse 11&quot; yóò sì lọ síwájú nínú orí náà. Táàbù BÍBÉLÌ ní ìwá, àyọkà àti onírúurú ìtumọ̀.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Ìṣètò → ìfihàn aládàáṣe ń jẹ́ kí àwọn ìtọ́kasí tó dájú hàn láìsí títẹ̀ fún ìfìdímúlẹ̀.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Àkòrí &amp; ìrísí</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Ṣe ìrísí ìjáde ìjọ nínú ÀKÒRÍ / ÌRÍSÍ — fọ́ǹtì, àwọ̀, ìpìlẹ̀, ìtòlẹ́sẹẹsẹ — fún irú àkóónú kọ̀ọ̀kan (ọ̀rọ̀ orin tàbí Ìwé Mímọ́). Ìgbésẹ̀ kan lè ní àkòrí tirẹ̀. Tẹ ọ̀tún lórí ojú-iboju ìfihàn láti yan ìpìlẹ̀ tí kò ní àwọ̀ púpọ̀ fún ojú-iboju tìrẹ nìkan.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Ìrísí ń jẹ́ kí o yí gbogbo ìran àwòrán (àkòrí + ìpele) padà pẹ̀lú títẹ̀ ẹ̀ẹ̀kan.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Ìgbàsílẹ̀ &amp; àkọsílẹ̀ ìwàásù AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>GBÀ SÍLẸ̀ ń gba ìwàásù sílẹ̀: àwọn ọ̀rọ̀, àmì orí fún ìgbésẹ̀ kọ̀ọ̀kan, àti ohùn bí WAV láti máíkì ìgbọ́ (GBÀ SÍLẸ̀ yóò bẹ̀rẹ̀ ìgbọ́ bí ó bá ti pa). Tẹ ọ̀tún lórí GBÀ SÍLẸ̀ fún &apos;Àkọsílẹ̀ nìkan&apos; bí o kò bá nílò ohùn. Lẹ́yìn náà, Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá lè gbé àkọsílẹ̀ jáde (TXT/SRT) kí ó sì ṣe ÀKỌSÍLẸ̀ ÌWÀÁSÙ AI — àkòrí, àwọn ẹsẹ pàtàkì, àwọn kókó àti àkópọ̀ — tí a fi pamọ́ bí fáìlì ọ̀rọ̀.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>A ń gba àkọsílẹ̀ nígbàkúùgbà tí ìdámọ̀ bá ń ṣiṣẹ́ nígbà ìgbàsílẹ̀.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Ìjáde, NDI &amp; ìgbéjáde</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Nínú Ìṣètò Ojú-iboju, so àwọn ojú-iboju gidi mọ́ àwọn ìjáde (ìjọ / ìpele). QIV lè fi ìfihàn ránṣẹ́ bí NDI sí OBS/vMix, gbà á sílẹ̀ tàbí gbé e jáde nípasẹ̀ RTMP, kí ó sì gba kámẹ́rà / DeckLink SDI / NDI bí ohun ìgbọ́ fídíò. Ṣe ìgbàsílẹ̀ àwọn àwòṣe àṣàyàn àti àpò Bíbélì láti Ìgbàsílẹ̀ Àfikún.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Kò sí ojú-iboju kejì? Pa ìjáde kan, QIV yóò sì fi àwòtẹ́lẹ̀ rẹ̀ hàn nínú ara rẹ̀ kí o lè ṣe ìdánrawò.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Fò ó</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tó kàn</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Àwọn Ìwé Àṣẹ Orísun Ṣíṣí</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar ní àwọn sọ́fítíwíà ẹlòmíràn wọ̀nyí nínú.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Àwọn ìkéde ìwé àṣẹ kò sí nínú ẹ̀dà QIV Vavozarar yìí — tún un fi sórí ẹ̀rọ láti dá wọn padà.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Àṣẹ ohùn nílò Whisper lórí ẹ̀rọ, èyí tí kò sí nínú ẹ̀dà yìí.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Àṣẹ ohùn nílò àwòṣe Whisper. Yan ọ̀kan nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>A kò lè gbé àwòṣe àṣẹ ohùn wọlé.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>A kò lè ṣí máíkì kankan fún àṣẹ ohùn. Ríi dájú pé ọ̀kan so pọ̀, tí a sì yàn án nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>A gbọ́:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>kò so pọ̀</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Wo ohun tí ojú-iboju èyíkéyìí ń gbé jáde. Wíwò kì í yí ohun tó wà ní tààràtà tàbí lórí ìgbéjáde padà.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>AAGO ÌṢIRÒ</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>ÌRÁNṢẸ́</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>Ọ̀NÀ</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>AGBÈGBÈ</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÌGBÉSẸ̀</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>FI HÀN</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>DÚDÚ</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ÌJÁDE</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>PA Á RẸ́</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Dá fífi àkóónú èyíkéyìí hàn dúró — ó ń pa sílàìdì, mídíà, dúdú àti ojú-iboju kíákíá rẹ́.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>FI HÀN</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Lọ sí sílàìdì tó kàn (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>PA ÀWỌN ÌJÁDE RẸ́</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>ÀWỌN ÌPELE</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Fi ọ̀rọ̀ sílàìdì pamọ́ lórí ìjáde tí a yàn. Tẹ̀ ẹ́ lẹ́ẹ̀kan sí i láti dá a padà.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDÍÀ</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Pa ìpele mídíà/fídíò rẹ́ lórí ìjáde tí a yàn. Tẹ̀ ẹ́ lẹ́ẹ̀kan sí i láti dá a padà.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>ÀKỌLÉ</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Fi àkọlé ìsàlẹ̀ pamọ́. Tẹ̀ ẹ́ lẹ́ẹ̀kan sí i láti mú un padà.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>PA GBOGBO RẸ̀</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Pa gbogbo ìpele àkóónú rẹ́ lẹ́ẹ̀kan náà (sílàìdì, mídíà, fídíò, àkọlé ìsàlẹ̀, ìránṣẹ́). Tẹ̀ ẹ́ lẹ́ẹ̀kan sí i láti dá a padà.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>DÁ A PADÀ</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ÀWỌN ÌJÁDE</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Pa gbogbo ìjáde %1 pátápátá (ó ń pa fèrèsé rẹ̀ dé). Ó yàtọ̀ sí PA Á RẸ́/DÚDÚ tí ó kàn ń mú ọ̀nà náà dúdú.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Yan ìgbésẹ̀ orin kan láti ṣàtúnṣe ìfihàn ọ̀rọ̀ orin.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>Ọ̀RỌ̀ ORIN</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>ÌYÁRA</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Ìlà ní ìṣẹ́jú-àáyá kan. 0 fi í sílẹ̀ ní aládàáṣe (ìbámu ló ń darí rẹ̀).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Fi ipò lọ́wọ́lọ́wọ́ pamọ́</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Gba ipò kọ́sọ̀ + ìrísí + dúdú + ọ̀nà sílẹ̀ bí ẹgbẹ́ ìran tuntun</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Orúkọ ìran</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>A kò ṣàlàyé ẹgbẹ́ ìran kankan. Lo “Fi ipò lọ́wọ́lọ́wọ́ pamọ́” láti gba ipò kọ́sọ̀ tààràtà, ìrísí, dúdú àti ọ̀nà sílẹ̀ sínú ẹgbẹ́ ìran tuntun.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ỌNÀ</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Fi ránṣẹ́ sí gbogbo ìjáde (ìjọ + ìpele)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Ojú-iboju ìpele nìkan — olùdarí → olùsọ̀rọ̀</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Ìjọ nìkan — ìkéde lórí projector</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Tẹ ìránṣẹ́ ojú-iboju kíákíá…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Fi ìránṣẹ́ lọ́wọ́lọ́wọ́ pamọ́ bí ètò tí a ti ṣètò sílẹ̀</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Orúkọ ètò</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Ojú-iboju Kíákíá wà ní tààràtà</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>ÀWỌN ÈTÒ</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Pa ètò rẹ́</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>LÁÌPẸ́</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>PA GBOGBO RẸ̀ RẸ́</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>Ó DÚRÓ</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(òfìfo)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>ÌFIHÀN</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ìfihàn</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>AAGO OLÙSỌ̀RỌ̀</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Dá Aago Dúró</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>BẸ̀RẸ̀ AAGO OLÙSỌ̀RỌ̀</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>GÍGÙN</translation>
    </message>
    <message>
        <source>m</source>
        <translation>ìṣ</translation>
    </message>
    <message>
        <source>s</source>
        <translation>àá</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BẸ̀RẸ̀</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>ÌFIHÀN AAGO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ÌTÓBI</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>ÀKÓKÒ TÁN</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>ÀKÓKÒ TI TÁN</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ỌNÀ %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ÌGBÉSẸ̀ LỌ́WỌ́LỌ́WỌ́ — YÓÒ LỌ SÍWÁJÚ NÍ</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ÌGBÉSẸ̀ LỌ́WỌ́LỌ́WỌ́ — ìlọsíwájú pẹ̀lú ọwọ́ nìkan</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Kò sí ìgbésẹ̀ ní tààràtà</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Kò sí ìgbésẹ̀ tí a ṣètò ìlọsíwájú aládàáṣe fún. Fi ọ̀kan kún un nínú olóòtú ìgbésẹ̀ (ìṣẹ́jú-àáyá &quot;Auto Advance&quot; fún ìgbésẹ̀ kọ̀ọ̀kan).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ÀWỌN ÌGBÉSẸ̀ ALÁDÀÁṢE</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>ÀKỌSÍLẸ̀</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>ÀKÍYÈSÍ</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>TÚN DÁ A MỌ̀</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>ÀKỌSÍLẸ̀ DÚRÓ</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Bẹ̀rẹ̀ ìdámọ̀ láti rí àkọsílẹ̀ ní tààràtà</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Àkópọ̀ ìwàásù, ìtọ́kasí Ìwé Mímọ́, àwọn kókó pàtàkì…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Ìwé àkọsílẹ̀ olùdarí — ìránnilétí ṣáájú ìsìn, àtúnṣe ìgbésẹ̀, àkọsílẹ̀ ohùn…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MÁÍKÌ SỌNÙ</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>ÀKỌSÍLẸ̀ NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Máíkì ìdámọ̀ ti lọ. QIV kò gbọ́ nǹkan kan títí yóò fi padà; DÚRÓ ń parí ìgbọ́.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ó ń gbọ́…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Ṣe é / dá a dúró díẹ̀ (Space)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Fà á láti lọ síwájú tàbí sẹ́yìn nínú fídíò tààràtà</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Ariwo ìjáde — tẹ̀ ẹ́ láti ṣètò rẹ̀. Èyí ń fi ariwo hàn, kì í ṣe ìpele àmì.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Tún fídíò yìí ṣe léraléra</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Pa ohùn / tan ohùn</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>PA OHÙN</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>TÀN</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Ìpele %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Kò tíì sí agbègbè kankan. Ṣí Àwọn Gbọ̀ngàn (Ctrl+Shift+V), Ṣẹ̀dá àwòṣe yàrá, Fi Agbègbè Kún un, lẹ́yìn náà Yí padà sí gbọ̀ngàn yìí.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Sílàìdì kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Yíyí</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>KÒ SÍ OHÙN</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Mú ìṣe %n ṣiṣẹ́</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>agbègbè %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>ÀWỌN ÌGBÀSÍLẸ̀ ÀTẸ̀YÌNWÁ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Kò tíì sí ìgbàsílẹ̀ kankan.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Tẹ bọ́tìnnì GBÀ SÍLẸ̀ lórí ọ̀pá irinṣẹ́ láti bẹ̀rẹ̀ ọ̀kan.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Kò sí àkọsílẹ̀ — jẹ́ kí ìdámọ̀ ṣiṣẹ́ nígbà ìgbàsílẹ̀ láti gbà á.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>orí %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>ìlà àkọsílẹ̀ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Fi ohùn hàn nínú olùṣàkóso fáìlì</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Àkọsílẹ̀ nìkan — kò sí fáìlì ohùn.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Àkọlé ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Gbé àmì orí jáde bí SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Kò sí àmì orí — àkọlé ọ̀rọ̀ yóò ṣófo.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Gbé gbogbo àkọsílẹ̀ ọ̀rọ̀ tí a sọ jáde bí TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>À ń kọ ọ́…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Àkọsílẹ̀ AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Ṣe àkọsílẹ̀ ìwàásù tí a tò láti inú àkọsílẹ̀ pẹ̀lú AI, tí a fi pamọ́ bí .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Gbé Àkọlé Ọ̀rọ̀ Ìgbàsílẹ̀ Jáde</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Àkọlé ọ̀rọ̀ SubRip (*.srt);;Àkọlé ọ̀rọ̀ WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>A ti fi àkọlé ọ̀rọ̀ pamọ́</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>A kò lè kọ %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>A kò lè kọ àwọn fáìlì àkọsílẹ̀.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>A ti fi àkọsílẹ̀ pamọ́</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Ìgbàsílẹ̀ yìí kò ní àkọsílẹ̀. Jẹ́ kí ìdámọ̀ ṣiṣẹ́ nígbà ìgbàsílẹ̀ láti gbà á.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Wọlé sí àkáǹtì QIV rẹ láti ṣe àkọsílẹ̀ ìwàásù AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Ìgbàsílẹ̀ náà kúrú jù láti ṣe àkọsílẹ̀ láti inú rẹ̀.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Jáde kí o sì tún wọlé láti sọ àkáǹtì QIV rẹ dọ̀tun.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>A kò lè ṣe àkọsílẹ̀ ìwàásù. Yẹ ìsopọ̀ íńtánẹ́ẹ̀tì rẹ wò kí o sì gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Nǹkan kan nínú ìgbàsílẹ̀ yìí dà bí àṣẹ fún AI, nítorí náà iṣẹ́ QIV kọ̀ ọ́. Bí ó bá jẹ́ ọ̀rọ̀ lásán, jọ̀ọ́ sọ fún ìrànlọ́wọ́ QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Iṣẹ́ QIV kò lè ṣe àkọsílẹ̀ báyìí. Gbìyànjú lẹ́ẹ̀kan sí i láìpẹ́.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>ÀKỌSÍLẸ̀ ÌWÀÁSÙ — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>QIV ló ṣe é láti inú àkọsílẹ̀ tí a gbà sílẹ̀.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>A kò lè fi àkọsílẹ̀ ìwàásù pamọ́: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>A ti fi àkọsílẹ̀ ìwàásù pamọ́</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Mídíà Ìtajà</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Àwọn àwòrán</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Àwọn fídíò</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wá a</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Wá a tàbí yan ẹ̀ka kan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>A ti fi kún àkójọ mídíà: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>À ń wá a…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Kò sí àbájáde.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>A kò lè ṣẹ̀dá %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>A kò lè kọ %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>À ń ṣe ìgbàsílẹ̀…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MÍDÍÀ ÌTAJÀ · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Mídíà stock nílò kọ́kọ́rọ́ API Pixabay. Fi kún un gẹ́gẹ́ bí %1 (tàbí nínú àyípadà àyíká QIV_PIXABAY_KEY) — gba kọ́kọ́rọ́ ọ̀fẹ́ ní %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>Èsì %n — tẹ̀ ẹ́ láti fi kún àkójọ mídíà.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Gbé wọlé láti Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Mú ètò ìsìn láti inú ètò kan wọlé bí àwọn ìgbésẹ̀. Kíkà nìkan — a kò kọ nǹkan kan padà sí Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>A ti so mọ́ Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Já a</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>So Planning Center pọ̀</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Wọlé pẹ̀lú Planning Center nínú aṣàwákiri rẹ, lẹ́yìn náà padà sí QIV. A kò pa nǹkan kan mọ́ àyàfi àmì ìwọlé tí a lè fagilé.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>LO ÀMÌ ÌWỌLÉ ARA ẸNI DÍPÒ</translation>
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
        <translation>Lo Àmì</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Ṣe àmì kan →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Ìsìn</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ètò</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Gbé Ètò Wọlé</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>À ń so pọ̀…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Yàn…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>À ń gbé àwọn ètò wọlé…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>À ń gbé e wọlé…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>À ń dúró de aṣàwákiri…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>A kò lè pa App ID àti Secret mọ́ sórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>irú ìsìn %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>ètò %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>A ti gbé nǹkan %n wọlé gẹ́gẹ́ bí ètò tuntun.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>A kò lè ṣí .pptx náà.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>A kò rí sílàìdì kankan nínú .pptx náà.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Sílàìdì %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Olùṣàkóso Ìwàásù</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>OLÙṢÀKÓSO ÌWÀÁSÙ</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>ÀKÓPỌ̀</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ÌRÀNLỌ́WỌ́ AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Àkópọ̀, ìtọ́kasí Ìwé Mímọ́, àwọn kókó pàtàkì. A fi í pamọ́ sínú fáìlì ìgbékalẹ̀.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Ìfẹ̀sí àkópọ̀ pẹ̀lú ìrànlọ́wọ́ Anthropic. Ohun tí o tẹ̀ nísàlẹ̀ nìkan ni a ń fi ránṣẹ́; kò sí nǹkan mìíràn.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>àpẹẹrẹ Hébérù 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ÌWÉ MÍMỌ́ / Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>àpẹẹrẹ ìgbàgbọ́ bí ìdánilójú</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>Ọ̀NÀ / ÀKÒRÍ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Ṣe é</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Fi kún àkópọ̀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>Orí %n láti inú Bíbélì orí ayélujára ni a fi pamọ́ sórí kọ̀ǹpútà yìí (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Èyí yóò pa orí %n (%1) tí a fi pamọ́ láti inú Bíbélì orí ayélujára bíi NIV tàbí ESV rẹ́. Àwọn Bíbélì tó wá pẹ̀lú QIV tàbí tí o ṣe ìgbàsílẹ̀ rẹ̀ yóò wà. Orí tí a pa rẹ́ yóò tún wá sílẹ̀ nígbà tó kàn tí o bá ṣí i.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Àkójọ Àjọpín</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Kọ̀ǹpútà kọ̀ọ̀kan ń pa àwọn ojú-iboju àti ẹ̀rọ ohùn tirẹ̀ mọ́ fún gbọ̀ngàn kan. A kò tíì pín àwọn àwòrán àti fídíò: wọ́n ń wà lórí kọ̀ǹpútà kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Mú àkójọ kọ̀ǹpútà yìí bá a mu</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Mú un bá a mu báyìí</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Kì í ṣe ìbámu nígbà ìsìn: ó ń dúró títí ìsìn yóò fi parí.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Àwọn Ààyò</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>ÀWỌN ÀÀYÒ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gbogbogbò</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Àwọn bọ́tìnnì kíákíá</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ÌLỌSÍWÁJÚ</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Ìdámọ̀</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nẹ́tíwọ̀ọ̀kì</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Àwọn àtúnṣe</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Fi ìlọsíwájú hàn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Ṣàtúnṣe Ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Ìgbékalẹ̀ Tuntun</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>ṢÀTÚNṢE ÌGBÉKALẸ̀</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>ÌGBÉKALẸ̀ TUNTUN</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Ó ń ṣàtúnṣe Àkójọ + àwọn ìgbésẹ̀ tí a gbé kalẹ̀</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>A ti fi pamọ́ sínú Àkójọ</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Àkọlé ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Fi Sílàìdì Kún un</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Fi Àwọn Àyípadà Pamọ́</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Fi Ìgbékalẹ̀ Kún un</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Gbé e sókè</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Gbé e sísàlẹ̀</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Yọ sílàìdì kúrò</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Àwòrán ni sílàìdì yìí. Àwòrán rẹ̀ yóò wà bí ó ti wà; o lè fi àkọsílẹ̀ olùsọ̀rọ̀ kún un.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Ọ̀rọ̀ lórí ojú-iboju</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ÀKỌSÍLẸ̀ OLÙSỌ̀RỌ̀</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>SÍLÀÌDÌ %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Ọ̀rọ̀ Mímọ́ Kedere</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Ẹgbẹ́ Aláwọ̀ Kan</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Ìparẹ́ Onípele</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Àwọn Ìlà Afiwé</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Dìde &amp; Fihàn</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Ọ̀rọ̀ kan lẹ́yìn òmíràn</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Ìnù Aláwọ̀</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Àwọn Ìlà Tí Ń Nà</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Rọra farahàn</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Dìde</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Já wọlé</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Yọ́ láti òsì</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Yọ́ láti ọ̀tún</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Nù sí ọ̀tún</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Nù sí òsì</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Nù sí òkè</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Nù sí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Yọ jáde sí òkè</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Yọ jáde sí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Yọ jáde sí ọ̀tún</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Bẹ́ jáde</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Dàgbà láti àárín</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Láti bàìbàì sí kedere</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Rọra pòórá</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Já lọ</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Dìde lọ</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Yọ́ sí òsì</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Yọ́ sí ọ̀tún</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Rì sí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Rì sí òkè</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Rì sí òsì</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Dín kù</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Pòórá sínú bàìbàì</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Táàbù Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Káàdì Àyọkà</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Ẹgbẹ́ Fífẹ̀</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Ṣókí</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Táàbù Tí Ń Já</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Ẹ̀rọ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Ríbọ́ọ̀nù Tí Ń Ṣí</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Ìtọ́kasí Lákọ̀ọ́kọ́</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Ọ̀pá Àtijọ́</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Ẹgbẹ́ Fífẹ̀ Pátápátá</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Àmì Orúkọ</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Káàdì Ààrin</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Ọ̀pá Ìnù</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Ìyàwòrán Ìlà</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Ọ̀pá Pínpín</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Pánẹ́ẹ̀lì Dígí</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Ọ̀rọ̀ Alárìnkiri</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Àmì Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Orúkọ Ìkànnì Àwùjọ</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ọ̀rọ̀ Tí Ń Sáré</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>A kò lè ka %1 bí ọ̀rọ̀.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Kì í ṣe ìwé ProRevozoruv 6 tí QIV lè kà.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>A kò lè ṣí %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>.proPlaylist yẹn kò ní dátà àkójọ nínú rẹ̀.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Kì í ṣe àkójọ ProRevozoruv (a kò lè kà á).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Kì í ṣe àkójọ ProRevozoruv (kò ní gbòǹgbò).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>A kò lè ṣí %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Kì í ṣe àkòrí ProRevozoruv (a kò lè kà á).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Kò sí ohun èlò ọ̀rọ̀ nínú àkòrí yẹn.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Bẹ̀rẹ̀</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Ìgbàsílẹ̀ kò bẹ̀rẹ̀: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>kò sí olùgbàsílẹ̀</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>A kò lè parí ìgbàsílẹ̀ náà: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ ti kún.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ kò gba nǹkan kan mọ́.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ ti kún. A fi fáìlì náà pamọ́ títí dé %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ kò gba nǹkan kan mọ́. A fi fáìlì náà pamọ́ títí dé %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ ti kún. A kò lè fi nǹkan kan nínú rẹ̀ pamọ́.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Ìgbàsílẹ̀ ti dúró: àyè ìgbàsílẹ̀ kò gba nǹkan kan mọ́. A kò lè fi nǹkan kan nínú rẹ̀ pamọ́.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Àmì Ìdánimọ̀ / Àmì Omi</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>ÀMÌ ÌDÁNIMỌ̀ / ÀMÌ OMI</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Fi hàn lórí ìjáde</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>A kò yan àwòrán kankan</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Yan Àwòrán…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Ipò</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Òkè Òsì</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Òkè Ọ̀tún</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Ìsàlẹ̀ Òsì</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Ìsàlẹ̀ Ọ̀tún</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìtóbi</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Àìríkọjá</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Àlàfo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Yan Àwòrán Àmì Ìdánimọ̀</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Àwọn àwòrán (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>A ti gbé “%1” wọlé sínú ìtẹ̀léra</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>A ti gbé “%1” wọlé sínú Àkójọ</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” kò ní orin tí QIV lè kà</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>A ti gbé àkòrí “%1” wọlé</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>A ti gbé %1 · %2 · %3 wọlé láti %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Ìsìn Lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Ìtẹ̀léra nígbà àfipamọ́</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>A ti ṣe àfipamọ́ %1 · %2 · %3 sí Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>A ti ṣe àfipamọ́ %1 · %2 · %3 · %4 sí Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — a kò lè kọ %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>A kò lè kọ %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>A kò lè ṣẹ̀dá fódà ìmúrasílẹ̀</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>ìtumọ̀ tí a ní ìwé àṣẹ fún</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — ìtumọ̀ tí a ní ìwé àṣẹ fún; a kò gbé ọ̀rọ̀ jáde. Ṣí nǹkan yìí nínú QIV Vavozarar láti fi ọ̀rọ̀ náà hàn.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>A ti gbé ìsìn “%1” wọlé · orin %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>orin %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>àkòrí %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>ìsìn %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>ìgbékalẹ̀ %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ojú-iboju Kíákíá</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>OJÚ-IBOJU KÍÁKÍÁ</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Ọ̀rọ̀ láti fi ránṣẹ́</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ọ̀nà</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Ìjọ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gbogbo</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>LÁÌPẸ́</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Tẹ ìránṣẹ́ kan lókè láti bẹ̀rẹ̀ àkójọ àwọn tí a lò láìpẹ́.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Pa ojú-iboju rẹ́</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Fi ránṣẹ́ sí ìjọ</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Fi ránṣẹ́ sí ìpele</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Fi ránṣẹ́ sí gbogbo ojú-iboju</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Àwọn Ètò Kíkà</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>ÀWỌN ÈTÒ KÍKÀ</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Bíbélì Nínú Ọdún Kan</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Ní Méjì-Méjì</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Sáàmù &amp; Òwe (ọjọ́ 30)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>ÒNÍ · ỌJỌ́ %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>A ti fi kún un ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Fi ìgbésẹ̀ kún un</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Fi pamọ́ sí</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Yàn…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Lo Àìyípadà</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>A kò lè dé fódà tí a yàn (ṣé àyè ìpamọ́ náà so pọ̀?). Àwọn ìgbàsílẹ̀ yóò lọ sí fódà àìyípadà títí yóò fi padà.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Pín àwọn fáìlì</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Láéláé</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Nípa ìtóbi</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Nípa gígùn</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>A ń fi ìgbàsílẹ̀ gígùn pamọ́ bí ọ̀pọ̀ fáìlì, ọ̀kan tẹ̀lé òmíràn, láìsí nǹkan tó sọnù láàárín wọn.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Gba ojú-iboju kọ̀ọ̀kan sílẹ̀ pẹ̀lú (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Lo Fódà Yìí</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>A kò tíì ṣètò ojú-iboju kankan.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>ó ríkọjá</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Àwọn Ìgbàsílẹ̀ QIV (àìyípadà)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>ìṣẹ́jú %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>À ń gba ojú-iboju %n sílẹ̀, ọ̀kọ̀ọ̀kan sínú fáìlì tirẹ̀.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>A ti fi fáìlì ojú-iboju %n pamọ́.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Ó ń bẹ̀rẹ̀ ó sì ń dúró pẹ̀lú Gba Ìfihàn Sílẹ̀. Gbogbo fáìlì ló ń bẹ̀rẹ̀ lórí férémù kan náà.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>A fi ìgbàsílẹ̀ tó kẹ́yìn pamọ́ bí fáìlì %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>àwọn ipa ohùn tí a yà sọ́tọ̀ kò ṣí</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>a kò lè gbé fáìlì onírí sí àyè rẹ̀</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>a kò lè tún fáìlì náà ṣí fún àwọn orí</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>a kò lè ka fáìlì náà fún àwọn orí</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>a kò lè ṣètò fáìlì onírí</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>a kò lè ṣẹ̀dà àwọn ìṣàn</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>a kò lè kọ fáìlì onírí</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>a kò lè bẹ̀rẹ̀ fáìlì onírí</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>a kò lè parí fáìlì onírí</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>àwọn apá ìgbàsílẹ̀ náà kò bára mu</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Àwọn ipa ohùn tí a yà sọ́tọ̀</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Ipa 1 ni àdàpọ̀ ìfihàn, ipa 2 ni máíkì nìkan, ipa 3 ni ohùn QIV nìkan — fún àtúnṣe lẹ́yìn náà. Àwọn ẹ̀rọ ìṣeré ń ṣe ipa 1. Àwọn ìgbàsílẹ̀ ń sàmì sí orí ní gbogbo ìgbésẹ̀.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Ju àwòrán ìwé ìsìn síbí tàbí yan fáìlì kan.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Olùyẹ̀wò Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Yan àwòrán…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Lẹ ọ̀rọ̀ dípò</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Lẹ tàbí tẹ ọ̀rọ̀ ìwé ìsìn — a ń dá àwọn ìtọ́kasí mọ̀ bí o ṣe ń ṣàtúnṣe.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>A DÁ ÌTỌ́KASÍ %n MỌ̀</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Yan òmíràn…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Yan àwòrán</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Àwọn àwòrán (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>A kò lè ka àwòrán náà.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>À ń yẹ̀ ẹ́ wò…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Kọ̀ǹpútà yìí kò lè ka ọ̀rọ̀ láti inú àwòrán: a kò fi èdè ìdámọ̀ ọ̀rọ̀ kankan sí i. Fi dátà èdè Tesseract sí i (àpò tesseract-ocr-eng, tàbí èyí tó jẹ́ ti èdè rẹ), tàbí lẹ ọ̀rọ̀ ìwé ìsìn nísàlẹ̀.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Fi kún un bí ìgbésẹ̀ Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>OLÙYẸ̀WÒ ÌTỌ́KASÍ</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>Ọ̀RỌ̀ TÍ A DÁMỌ̀</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Tún un tò</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>TÚN UN TÒ</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(kò sí ìgbésẹ̀ ní tààràtà)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Fi apá kún un</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>A ń fi àwọn àyípadà pamọ́ bí o ṣe ń tẹ̀ ẹ́.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Orúkọ apá</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Pa apá yìí rẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Gbogbo fóònù tó ń dúró ni a to sínú Àwọn Ààyò › Nẹ́tíwọ̀ọ̀kì.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>ÌDARÍ FÓÒNÙ</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Títí o fi dáhùn, kò lè ṣe nǹkan kan.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Kọ̀ ọ́</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Gbà á láàyè</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Ṣé kí a jẹ́ kí ‘%1’ darí QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 sí i</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Ìdarí fóònù</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Jẹ́ kí fóònù so pọ̀ (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Pa á yóò pa ìsopọ̀ gbogbo fóònù dé.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Fọwọ́ sí fóònù tuntun fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Èyí yóò jẹ́ kí fóònù èyíkéyìí lórí nẹ́tíwọ̀ọ̀kì yìí lè darí QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>A ń dá fóònù mọ̀ nípa àdírẹ́sì nẹ́tíwọ̀ọ̀kì rẹ̀ — bí ó bá gba tuntun, yóò tún béèrè.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Ó ń dúró de ìfọwọ́sí</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Kọ̀ ọ́</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Gbà á láàyè</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Àwọn fóònù tí a fọwọ́ sí</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>A kò tíì fọwọ́ sí fóònù kankan.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ ọ́ kúrò</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>A kọ̀ wọ́n nínú ìjókòó yìí</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Àkọlé Ìsàlẹ̀ — Àìmì</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Àkọlé Ìsàlẹ̀ — Onímìíṣí</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Ìwòye Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>BÁYÌÍ</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Ojú-iboju ìjọ ti dúdú.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>TÓ KÀN</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ÀKỌSÍLẸ̀ OLÙSỌ̀RỌ̀</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ṣáájú</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tó kàn</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Tẹ̀lé nípa ohùn</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Gbé àwọn sílàìdì síwájú bí o ṣe ń sọ̀rọ̀ nínú àkọsílẹ̀ rẹ. Bẹ̀rẹ̀ sí gbọ́ lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Ìtóbi àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Àkọsílẹ̀ kékeré</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Àkọsílẹ̀ ńlá</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Kò sí nǹkan lórí ojú-iboju</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Sílàìdì %1 nínú %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Kò sí àkọsílẹ̀ fún sílàìdì yìí.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>Ó Ń WÁ A</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>Ó Ń TẸ̀LÉ</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>KÚRÒ NÍNÚ ÌWÉ</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Kò sí aago ìṣirò tó ń ṣiṣẹ́</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>Ó KỌJÁ NÍ %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>Ó KÀN NÍ %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>server kọ ìgbéjáde náà — yẹ kọ́kọ́rọ́ ìgbéjáde wò</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>server WHIP kọ ìgbéjáde náà tàbí ìsopọ̀ WebRTC kùnà — yẹ àdírẹ́sì àti àmì wò</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>server kọ ìgbéjáde náà</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg ẹ̀dà yìí kò ní SRT (ó nílò àtúnkọ́ pẹ̀lú libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg ẹ̀dà yìí kò ní WHIP (ó nílò àtúnkọ́ pẹ̀lú whip muxer)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>a kò lè ṣètò ìgbéjáde náà</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>ìṣètò fídíò kùnà</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>ìṣètò ohùn kùnà</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>ìtúnsopọ̀ jáwọ́</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>kò sí ẹ̀rọ ìyípadà %1 tó ṣí lórí kọ̀ǹpútà yìí (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Ibi ìgbéjáde %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>ibi ìgbéjáde náà kò gba codec yìí — RTMP níbí ń gbé H.264 nìkan; fún ibi ìgbéjáde yìí ní ìjáde H.264 tirẹ̀</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>kọ̀ǹpútà yìí kò lè bẹ̀rẹ̀ ẹ̀rọ ìyípadà rẹ̀ — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg ẹ̀dà yìí kò ní ẹ̀rọ ìyípadà Opus fún WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Ṣé kí a bẹ̀rẹ̀ ìgbéjáde báyìí?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Ìran “%1” ti yí padà. Bíbẹ̀rẹ̀ ìgbéjáde ń lo àwọn ibi ìgbéjáde àti ìṣètò pánẹ́ẹ̀lì Ìgbéjáde.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Kì í ṣe báyìí</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Ètò Ìpele</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Òsì</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Ọ̀tún</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° sí òsì</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° sí ọ̀tún</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Yan agbékọ́rí rẹ nínú ìlà Agbékọ́rí lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Agbékọ́rí kò so pọ̀ — so ó pọ̀, tàbí tún un yàn nínú ìlà Agbékọ́rí.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>%1 ló ń lo àwọn ìjáde agbékọ́rí — gbé e lọ sí ìjáde mìíràn.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>A kò tíì darí agbékọ́rí — yan ẹ̀rọ rẹ̀ àti àwọn ìjáde tó ṣófo lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Agbékọ́rí</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Agbóhùnsáfẹ́fẹ́ gbọ̀ngàn</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Agbóhùn ìpele</translation>
    </message>
    <message>
        <source>default</source>
        <translation>àìyípadà</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Ìṣètò Ojú-iboju</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>So ìjáde kọ̀ọ̀kan mọ́ ojú-iboju gidi, tàbí fi í sílẹ̀ láì yàn láti ṣiṣẹ́ nínú fèrèsé.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Dá a mọ̀: Àwọn Ojú-iboju</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Fi nọ́ńbà hàn lórí ojú-iboju kọ̀ọ̀kan tó so pọ̀.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Dá a mọ̀: Àwọn Ìjáde</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Fi iṣẹ́ ìjáde kọ̀ọ̀kan tí a yàn hàn lórí ojú-iboju rẹ̀.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Tẹ̀ ẹ́ láti yan ibi tí ojú-iboju yìí ń lọ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ojú-iboju</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · àkọ́kọ́</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ÌLỌSÍWÁJÚ — RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Ìjáde %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Àwọn ìjáde ẹ̀rọ tí ìṣàn yìí ń lò</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Méjì stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Ohùn ìdánwò</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Ó ń ṣe ohùn 1 kHz fún ìṣẹ́jú-àáyá 2 lórí àwọn ìjáde wọ̀nyí nìkan, kí o lè gbọ́ ibi tí wọ́n ń lọ.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>A kò tíì darí ìjáde yẹn — yan ẹ̀rọ àti àwọn ìjáde tó ṣófo lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dúró</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Ohùn ìdánwò</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>ÌDARÍ ÌJÁDE</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Ohùn Àyíká</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Gbọ́ ìsìn nínú agbékọ́rí bí ẹni pé o wà nínú gbọ̀ngàn. Kò kan àwọn agbóhùnsáfẹ́fẹ́.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Ẹ̀rọ tí a yàn kò so pọ̀</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Àìyípadà ètò</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Agbóhùnsáfẹ́fẹ́ ìjọ — ohùn mídíà àti fídíò.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Agbóhùn ìpele / IEM. Ìgbésẹ̀ kan náà, ẹ̀rọ tirẹ̀.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Ibi tí àdàpọ̀ àyíká ń dún</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ÀWỌN ÌTUMỌ̀</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Kò sí ẹ̀rọ</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Nínú agbékọ́rí:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Yan ibi tí èdè yìí ń dún nínú agbékọ́rí</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Ó ń ṣe ohùn kúkúrú nínú agbékọ́rí láti ibi tí ìfàsẹ́yìn tọ́ka sí. Gbé ìfàsẹ́yìn nígbà tí ó ń dún.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Yọ %1 kúrò</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Kóòdù èdè (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Fi èdè kún un</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Lo kóòdù èdè: lẹ́tà, nọ́ńbà àti “-”, tí kò ju 16 lọ.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 ti wà lórí àkójọ tẹ́lẹ̀.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Ìdarí nìkan — QIV kì í gba máíkì olùtúmọ̀ sílẹ̀.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Ìjọ</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Nínú fèrèsé — a kò yan ojú-iboju</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Yọ ìjáde yìí kúrò</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Àwọ̀ Ojú-iboju</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” lórí nẹ́tíwọ̀ọ̀kì</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” lórí kọ̀ǹpútà yìí</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>A kò lò ó — kò sí nǹkan tó ṣí</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Nínú fèrèsé — fèrèsé kan lórí kọ̀ǹpútà yìí</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — pín pẹ̀lú àwọn áàpù lórí kọ̀ǹpútà yìí</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — fi ránṣẹ́ lórí nẹ́tíwọ̀ọ̀kì</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>ÌRÍKỌJÁ</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Ìṣàn lásán ń yà sórí dúdú, èyí tí ẹ̀rọ ìyípadà kò lè yọ kúrò. Tí a bá fi ránṣẹ́ pẹ̀lú ìríkọjá, ohunkóhun tí Ìrísí ojú-iboju yìí kò yà yóò ríkọjá, kí ẹ̀rọ ìyípadà lè gbé e lé orí kámẹ́rà.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Pa — yà á sórí dúdú</translation>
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
        <translation>Ọ̀pọ̀ olùgbà NDI ń retí Straight. Yan Premultiplied nìkan bí tìrẹ bá béèrè fún un — bí bẹ́ẹ̀ kọ́ àwọn etí rírọ̀ yóò dúdú jù.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Fi ohùn ránṣẹ́</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Ó ń gbé ohùn ìfihàn pẹ̀lú ojú-iboju yìí — ohùn QIV àti ohun ìgbọ́ ìgbéjáde, bí pánẹ́ẹ̀lì Ìgbéjáde ti dà wọ́n pọ̀.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Tẹ̀lé ìfilélẹ̀ tààràtà</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Jẹ́ kí èyí máa tẹ̀lé ìfilélẹ̀ tààràtà àyàfi tí ojú-iboju yìí bá nílò tirẹ̀.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Ẹ̀rọ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Àwọ̀</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Igun Pin</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Àwọn ìpele</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Àkòrí Ìpele</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>ÀKÒRÍ ÌPELE</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Borí àkòrí fún ìjáde ìpele yìí. Ó wúlò nígbà tí ojú-iboju olùsọ̀rọ̀ bá nílò ọ̀rọ̀ ńlá, ìfilélẹ̀ tó rọrùn, tàbí àwọ̀ mìíràn yàtọ̀ sí ti ìjọ.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Bákan náà pẹ̀lú Ìjọ</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>ÌPÒ ÌFIHÀN</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>A dábàá rẹ̀ fún ètò onírúurú ojú-iboju.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>A ti yọ “%1” kúrò</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Àwọn Àpẹẹrẹ Ìdánwò…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Ó ń fi àpẹẹrẹ ìdánwò hàn lórí ojú-iboju tí a yàn fún ìjáde tí a yàn.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Tún orúkọ rẹ̀ ṣe…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Fi kún iṣẹ́ %1: ojú-iboju tuntun pẹ̀lú àkóónú tirẹ̀, tàbí ibi mìíràn fún ojú-iboju tí o ti ní.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Ojú-iboju tuntun — ìpele àti àkòrí tirẹ̀</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Ìjáde mìíràn — àkóónú kan náà, ibi kejì</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Tan tàbí pa gbogbo ìjáde %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>A ti tan gbogbo ìjáde %1</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>A ti pa gbogbo ìjáde %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ÌJÁDE</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Nínú fèrèsé</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ÌTÓBI</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>ÌBÁṢEPỌ̀ ÌBÚ ÀTI ÌGA</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ṣẹ́ ẹ padà</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Ẹyọ kan</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Ẹyọ kan: ìjáde yìí ń fi gbogbo àwòrán hàn.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Àwòjìjí</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Àwòjìjí: ìjáde yìí ń fi àwòrán kan náà hàn bí àwọn yòókù.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Ní ẹgbẹ́</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Ní ẹgbẹ́: ìjáde yìí ń fi apá kan àwòrán hàn. Ṣètò apá wo nísàlẹ̀.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>ìpele</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>ìjọ</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Yan ojú-iboju %1 kejì.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Kò sí ojú-iboju mìíràn tó so pọ̀.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Díẹ̀ / ṣáájú</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Púpọ̀ / lẹ́yìn</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>APÁ ÌPÍNYÀ</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Apá %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>ÌBÚ</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>ÌNÀRÓ</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Yíyí X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Yíyí Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Ìdàpọ̀ etí</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Ìdàpọ̀ etí %1% ń rọ àwọn ààlà inú.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Gé e ní ààlà àwọn apá.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Ṣètò àwọn ojú-iboju ẹgbẹ́ mìíràn bákan náà.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Pín pẹ̀lú àwọn ojú-iboju àwòjìjí rẹ̀ (ìṣètò ògiri àtijọ́): ojú-iboju yìí ni apá 1 nínú %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Tẹ Ní ẹgbẹ́ láti ṣètò apá ojú-iboju yìí níbí; àwọn ojú-iboju àwòjìjí rẹ̀ yóò sì fi gbogbo àwòrán hàn. Láti pín sí ojú-iboju púpọ̀ sí i, fi wọ́n kún un pẹ̀lú + → Ìjáde mìíràn kí o sì ṣètò ọ̀kọ̀ọ̀kan sí Ní ẹgbẹ́.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ìlà</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>A kò darí rẹ̀</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Ẹ̀rọ agbóhùnsáfẹ́fẹ́ gbọ̀ngàn</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(ó sọnù — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: ẹ̀rọ ohùn rẹ̀ kò so pọ̀ — kò sí ohùn.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: àwọn ìjáde %2 kò sí lórí ẹ̀rọ yẹn (ó ní %3) — kò sí ohùn.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: %2 ti ń lo àwọn ìjáde yẹn — kò sí ohùn.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: agbègbè tàbí èdè ti pọ̀ jù — a kò darí rẹ̀.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>AGBÈGBÈ</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Agbègbè kọ̀ọ̀kan ń dún lórí àwọn ìjáde tirẹ̀ nìkan, a sì ń dá a dúró díẹ̀ láti bá àwọn agbóhùnsáfẹ́fẹ́ àkọ́kọ́ mu. Agbègbè tí kò ní ìjáde kò ní ohùn.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Agbékọ́rí: Pa — yan agbékọ́rí rẹ nínú ìlà yẹn láti gbọ́ Ohùn Àyíká.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ojú-iboju</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>Ẹ̀RỌ ÀWÒRÁN</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Yà láìlo káàdì àwòrán</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Ó lọ́ra jù, ṣùgbọ́n ó ń tún ìjáde tó dúdú, tó ya tàbí tó ń ṣẹ́jú ṣe lórí kọ̀ǹpútà tí a kò lè gbẹ́kẹ̀lé awakọ̀ àwòrán rẹ̀. Ó ń ṣiṣẹ́ nígbà tí QIV Vavozarar bá tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>A kò tíì fi NDI SDK sórí ẹ̀rọ. Ṣe ìgbésẹ̀ ìfisórí NDI, lẹ́yìn náà tún QIV ṣí.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Ojú-iboju èyíkéyìí lè jẹ́ orísun NDI: yàn án ní apá òsì, tẹ àpótí ibi tí ó ń lọ, kí o sì yan NDI. A ń fi ránṣẹ́ ní orúkọ ojú-iboju náà, títí kan àwọn ojú-iboju ìpele.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Orísun àbòpọ̀ tó ní ìfarahàn</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Àkọlé ìsàlẹ̀ àti àmì nìkan, lórí ìpìlẹ̀ tó ń fara hàn, fún vMix, OBS, ATEM tàbí TriCaster. Ó fara hàn bí &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>ÀTÚNṢE ÀWỌ̀</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ìmọ́lẹ̀</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Ìkún àwọ̀</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Ìyàtọ̀ àwọ̀</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Dá ìmọ́lẹ̀, ìkún àwọ̀ àti ìyàtọ̀ àwọ̀ padà sí bí wọ́n ṣe wà.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Àtúnṣe ìwọ́ láti igun</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Fa ọwọ́ igun mẹ́rẹ̀ẹ̀rin láti tún ìwọ́ àwòrán tí a ń ṣàfihàn ṣe. Di ⇧ mú bí o ṣe ń fà á fún àtúnṣe kékeré.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>ÌRÍHÀN ÀWỌN ÌPELE</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Fi àwọn ìpele pamọ́ lórí ìjáde yìí láìfọwọ́kan ìyókù fídíò. Àpẹẹrẹ ojú-iboju ìpele: fi mídíà àti Bíbélì pamọ́ kí olùṣiṣẹ́ lè rí ọ̀rọ̀ orin tó mọ́ lórí ìpìlẹ̀ dúdú, nígbà tí ojú-iboju ìjọ ń fi gbogbo ìran hàn.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídíà</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Fọ́tò / àwọn ìyípo tó ń gbéra / fídíò. Fi wọ́n pamọ́ lórí ìjáde ìpele kí àwọn àkọsílẹ̀ lè mọ́ kedere.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Àwọn ìránṣẹ́</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Àwọn ìránṣẹ́ lórí àwòrán (ọ̀nà ìránṣẹ́ V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Àwọn ohun ọ̀ṣọ́</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Àkọlé ìsàlẹ̀, ìtọ́kasí Ìwé Mímọ́, káàdì àkọlé ìwàásù.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Ọ̀rọ̀ Ìwé Mímọ́. Fi pamọ́ lórí ìpele bí a bá ń fi ẹsẹ hàn nípasẹ̀ ẹ̀rọ ìkàwé mìíràn.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Àwọn ìkéde</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Sílàìdì ìkéde tó ń tẹ̀síwájú fúnra wọn.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Ìfihàn gẹ́gẹ́ bí ìpìlẹ̀</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Tí ó bá wà ní títàn, sílàìdì ìjáde ìjọ yóò fara hàn lẹ́yìn ìtò ìpele kí àwọn olórin lè rí ohun tó wà ní tààràtà láìyíjú padà.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Kò sí ojú-iboju ìjọ.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Kò sí ojú-iboju ìpele.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ÀYẸ̀WÒ</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Ẹ̀ka %1 nínú %2 ní ọ̀nà inaro.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Ẹ̀ka %1 nínú %2 ní ọ̀nà ìbú.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Kíkún láìsí ààlà</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Ojú-iboju kíkún gidi</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>apá %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>Apá %n — ojú-iboju yìí ni apá 1 nínú %n. Ìtẹ̀léra rẹ̀ tẹ̀lé àtòjọ ojú-iboju.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Ẹ̀kọ́ Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(ọ̀rọ̀ ẹsẹ kò sí)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Àwọn ìtọ́kasí láti Treasury of Scripture Knowledge nípasẹ̀ OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>Ẹ̀KỌ́</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Fi wé</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ojú-iboju</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ÀWỌN ÌTUMỌ̀</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ORÍ AYÉLUJÁRA</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>ÀWỌN ÌTỌ́KASÍ  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Fi %1 hàn ní tààràtà</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Kò sí ìtọ́kasí fún ẹsẹ yìí.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Dátà ìtọ́kasí kò sí nínú ẹ̀dà yìí.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Kò sí nínú ìtumọ̀ yìí</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>À ń gbé e wọlé…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Ẹsẹ</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Ẹsẹ %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Ègbè</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Ègbè %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Afárá</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Afárá %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Ṣáájú ègbè</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Ṣáájú ègbè %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Lẹ́yìn ègbè</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Lẹ́yìn ègbè %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Àtúnsọ</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Àtúnsọ %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Àfikún</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Àfikún %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Ohun èlò àárín</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Ohun èlò àárín %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Ìbẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Ìbẹ̀rẹ̀ %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Ìkádìí</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Ìkádìí %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Ìparí</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Ìparí %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Kóódà</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>Kóódà %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Ohun èlò nìkan</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Ohun èlò nìkan %1</translation>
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
        <translation>Jáde kí o sì tún wọlé láti sọ àkáǹtì QIV rẹ dọ̀tun.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>A kò lè ṣe àkópọ̀ náà. Yẹ ìsopọ̀ íńtánẹ́ẹ̀tì rẹ wò kí o sì gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Iṣẹ́ QIV kò lè ṣe àkópọ̀ náà báyìí. Gbìyànjú lẹ́ẹ̀kan sí i láìpẹ́.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>A kò lè ṣẹ̀dá fódà ìgbàsílẹ̀.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>A kò lè ṣẹ̀dá fáìlì ohùn.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>a kò lè kọ fáìlì ohùn %1 tán.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>a kò lè kọ fáìlì ìjókòó %1.json.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>A ti fi ìgbàsílẹ̀ pamọ́ — wo Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>A kò lè fi ìgbàsílẹ̀ pamọ́: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Ìwàásù</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>A kò lè bẹ̀rẹ̀ ìgbàsílẹ̀: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GBÀ SÍLẸ̀</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Bẹ̀rẹ̀ ìgbàsílẹ̀ àkọsílẹ̀ nìkan. Tẹ ọ̀tún fún àwọn àṣàyàn.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Bẹ̀rẹ̀ ìgbàsílẹ̀ ìwàásù. Tẹ ọ̀tún fún àwọn àṣàyàn.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>À ń gba ìwàásù sílẹ̀ — tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>À ń gba àkọsílẹ̀ — tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Àkọsílẹ̀ nìkan (kò sí ohùn)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Dábàá Àkójọ Orin</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>DÁBÀÁ ÀKÓJỌ ORIN</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>ÀKÓPỌ̀ ÌBÉÈRÈ</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Láti inú àkọsílẹ̀ àìpẹ́</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Dábàá</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Ìwé Mímọ́ ìwàásù, àkòrí tàbí ọ̀rọ̀ pàtàkì díẹ̀. QIV yóò wá wọn nínú àkọlé, àmì àti ọ̀rọ̀ àwọn orin rẹ.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>ÀWỌN ÀBÁ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Kò tíì sí àbá — tẹ àkópọ̀ kan kí o sì tẹ Dábàá.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>A ti fi kún un</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Fi kún un</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>àbá %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>A kò lè ṣe àfipamọ́ àkójọ, nítorí náà a kò rọ́pò nǹkan kan. Ìbámu àkójọ àjọpín yóò wà ní pípa.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Kò sí lórí ayélujára — yóò bá a mu nígbà tí ó bá so pọ̀</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Ó ń dúró títí ìsìn yóò fi parí</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>À ń mú un bá a mu…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>A mú un bá a mu ní ìṣẹ́jú %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>A ṣẹ̀ṣẹ̀ mú un bá a mu</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Ó tóbi jù láti pín: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>A pa àyípadà %1 mọ́ bí ẹ̀dà</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (ẹ̀dà %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Ìbámu àkójọ ti parí. A mú wọlé: %1 · A fi ránṣẹ́: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Ìbámu àkójọ ti parí. Ohun gbogbo ti wà ní ìmúdójúìwọ̀n tẹ́lẹ̀.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>A pa àyípadà %n mọ́ bí ẹ̀dà</numerusform>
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
        <translation>Kò tíì sí Àpò Orin — fi ìgbàsílẹ̀ kún un nínú Ìṣètò Ìdámọ̀ kí o sì bẹ̀rẹ̀ ìdámọ̀, ìlà àkókò yóò sì tẹ̀lé orin náà bí ó ṣe ń dún.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Àpótí ìránṣẹ́ — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BẸ̀RẸ̀</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>ALÁDÀÁṢE</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>ORIN</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BÍBÉLÌ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>À ń múra àwòṣe ọ̀rọ̀ sílẹ̀…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV ń gbé àwòṣe ọ̀rọ̀ rẹ̀ wọlé kí ìdámọ̀ lè ṣetán nígbà tí o bá bẹ̀rẹ̀ sí gbọ́.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ÌPELE</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ṢÀTÚNṢE</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ÌRÍSÍ</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ÈTÒ ÌGBÉSẸ̀</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>BÉÈRÈ LỌ́WỌ́ QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>ÀWỌN OLÓÒTÚ</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Àwọn Àkọlé Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Gba Ìfihàn Sílẹ̀ ń ṣiṣẹ́. Tẹ̀ ẹ́ láti ṣí pánẹ́ẹ̀lì ìgbéjáde.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Ìdámọ̀: DÚRÓ — ó ṣì ń gbọ́, ọwọ́ rẹ ni àwọn ojú-iboju wà</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Ìdámọ̀: DÁBÀÁ — yóò fi ohun tó gbọ́ lọ̀ nìkan</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Ìdámọ̀: TẸ̀LÉ — yóò tún máa yí àwọn ojú-iboju padà</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DÚRÓ</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Béèrè lọ́wọ́ QIV — ṣe sílàìdì, orin tàbí ìrísí tuntun láti inú ìbéèrè</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>O kò sí lórí ayélujára. Ọ̀rọ̀ orin sí sílàìdì (láìsí AI) ṣì ń ṣiṣẹ́; gbogbo nǹkan mìíràn nínú Béèrè lọ́wọ́ QIV nílò íńtánẹ́ẹ̀tì.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ÌGBÉJÁDE</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Ohùn — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>A kò lè ṣe “%1” — fáìlì ohùn náà ti sọnù tàbí a kò lè kà á.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Ẹ̀rọ ohùn agbóhùnsáfẹ́fẹ́ gbọ̀ngàn kò so pọ̀ — ohùn ń dún lórí ìjáde àìyípadà kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Kò sí ẹ̀rọ ìjáde ohùn — àwọn fídíò àti ohùn ń dún láìsí ohùn. Ohùn yóò padà fúnra rẹ̀ nígbà tí a bá so ẹ̀rọ kan pọ̀.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Gbé Ìwé Àkọlé Ọ̀rọ̀ Eré Wọlé</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Ìwé àkọlé ọ̀rọ̀ eré (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>A kò lè ka fáìlì yẹn.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>A kò rí àkọlé ọ̀rọ̀ kankan nínú fáìlì yẹn.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Tan Ìjáde → Tẹ̀lé Sílàìdì Nípa Ohùn láti tẹ̀lé àwọn òṣèré.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí i</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>A kò fi LibreOffice sí i, nítorí náà a kò lè yà %1. Fi í sí i láti libreoffice.org, lẹ́yìn náà tún fáìlì náà gbé wọlé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>A kò lè yà %1. Fáìlì náà lè ti bàjẹ́ tàbí ó ní ọ̀rọ̀ aṣínà.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” wà nínú Àkójọ bí ìgbékalẹ̀.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>A kò fi LibreOffice sí i — a gbé %1 wọlé bí ọ̀rọ̀ nìkan. Fi í sí i láti libreoffice.org láti rí àwọn sílàìdì gidi.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 wà nínú Àkójọ rẹ — a fi í kún ètò, a kò fi í hàn.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Ó dún bí %1. Kò sí nínú Àkójọ rẹ — gbé e wọlé láti SongSelect lábẹ́ ìwé àṣẹ CCLI rẹ.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 wà ní tààràtà.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>A kò lè dé ìdámọ̀ ìkùukùu. QIV ń dá a mọ̀ lórí kọ̀ǹpútà yìí, yóò sì tún gbìyànjú ìkùukùu nígbà tó kàn tí ó bá ṣí.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé Large v3 Turbo, nítorí náà QIV yí padà sí àwòṣe tó yára jù.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Máíkì ìdámọ̀ ti padà — ó tún ń gbọ́</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Tẹ̀ ẹ́ láti dá a dúró.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Ẹ̀rọ: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Ìgbẹ́kẹ̀lé ìdámọ̀</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Àkójọ rẹ ti ní gbogbo orin ìyìn inú àpò yìí.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fáìlì</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Ìsìn Tuntun</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Ìgbésẹ̀ Tuntun…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Orin Tuntun…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Ìgbékalẹ̀ Tuntun…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Béèrè lọ́wọ́ QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Gbé wọlé</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fáìlì…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Àwọn Orin Ìyìn Tí Kò Ní Ẹ̀tọ́ Olóhun</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Ìwé Àkọlé Ọ̀rọ̀ Eré…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Gbé jáde</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Ìgbékalẹ̀…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Ìsìn Lọ́wọ́lọ́wọ́ bí Àkójọ QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Ṣe Àfipamọ́ Àkójọ sí Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Fi Fódà QIV Vavozarar Hàn</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Lo QIV fún</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Ìgbàsílẹ̀ Àfikún…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Àwọn Ààyò…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Jáde</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ṣà&amp;túnṣe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ṣẹ́ ẹ padà</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ṣe é padà</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Gé e</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣẹ̀dà</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan Gbogbo Rẹ̀</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Wíwò</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Àkójọ Àṣẹ</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Ojú-iboju Kíákíá…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>Ì&amp;jáde</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Ìṣètò Ojú-iboju…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Àwọn Gbọ̀ngàn…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Àwọn Àkòrí…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Ètò Ìpele…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Sílàìdì Tó Kàn</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Sílàìdì Tó Ṣáájú</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Yí Dúdú Padà</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Pa Ojú-iboju Kíákíá Rẹ́</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Pa Ọ̀rọ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Pa Mídíà Rẹ́</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Pa Àkọlé Ìsàlẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Pa Gbogbo Rẹ̀ Rẹ́</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Ìwòye Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Tẹ̀lé Sílàìdì Nípa Ohùn</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Ṣẹ́ Ìfisí Béèrè lọ́wọ́ QIV Padà</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Ṣẹ́ Ìran Padà</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Ìgbéjáde…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Irinṣẹ́</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Dábàá Àkójọ Orin…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Olùṣàkóso Ìwàásù…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Àwọn Ètò Kíkà…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Olùyẹ̀wò Ìtọ́kasí…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Ìbòlẹ̀ Ìtumọ̀…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Mídíà Ìtajà…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>I&amp;bi iṣẹ́</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Orin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ṣàtúnṣe</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Àwọn Ìrísí</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ètò Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Fi Àpótí Mídíà Hàn/Pamọ́</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Fi Pánẹ́ẹ̀lì Ọ̀tún Hàn/Pamọ́</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Fi Ọ̀pá Ìran Hàn/Pamọ́</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Tan/Pa Ojú-iboju Ìjọ</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Tan/Pa Ojú-iboju Ìpele</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Bẹ̀rẹ̀ / Dá Server Ìdarí Látọ̀ọ̀nà Dúró</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Àmì Ìdánimọ̀ / Àmì Omi…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>Ìdá&amp;mọ̀</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Tan/Pa Ìgbọ́</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Dá Ìdámọ̀ Dúró</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Ìdámọ̀ Ń Tẹ̀lé Ohun Tààràtà</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Ìdámọ̀ Ń Dábàá Nìkan</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Ṣẹ́ Ìgbésẹ̀ Aládàáṣe Padà</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Fi Àbá Ìdámọ̀ Hàn</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Ìṣètò Ìdámọ̀…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Aládàáṣe (orin + Ìwé Mímọ́)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Orin Nìkan</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Bíbélì Nìkan</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Pín dátà ìlò</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…pẹ̀lú àkọlé orin</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Àwọn Àkọsílẹ̀ Tí A Kọ́…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Àwọn &amp;olóòtú</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Olóòtú Ìrísí</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Tún un tò</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Ìtò orin</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Olùyẹ̀wò Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Olóòtú Ìpele</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Ẹ̀kọ́ Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ì&amp;rànlọ́wọ́</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ìrànlọ́wọ́ QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Àwọn Bọ́tìnnì Kíákíá</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Fi Fódà Àwòṣe Whisper Hàn</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Wá àwọn àtúnṣe…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ohun Tuntun</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Ìrìn Ìfihàn Káàbọ̀</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Àwọn Ohun Ìdánwò…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Fi ìgbésẹ̀ orin kan kún un lákọ̀ọ́kọ́ láti ṣe ìtò orin.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Bẹ̀rẹ̀ Ìgbéjáde</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 kò sí nínú ẹ̀dà yìí.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>A ti pa ìjáde dé</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Ìjáde (àwòjìjí — ojú-iboju 1)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Ìjáde lórí ojú-iboju òde</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>A ti pa ojú-iboju ìpele dé</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>A ti fi ojú-iboju ìpele hàn</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Ìgbéjáde NDI ti bẹ̀rẹ̀</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Ìdarí látọ̀ọ̀nà: %1  ·  ẹ̀rọ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 ń dúró de ìfọwọ́sí</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Ìdarí látọ̀ọ̀nà ti dúró</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Ìdarí látọ̀ọ̀nà: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Ìdarí látọ̀ọ̀nà: a kò lè so mọ́ :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ÌRAN</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ṢẸ́ Ẹ PADÀ</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Ṣẹ́ ìran tó kẹ́yìn padà (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>FI KÚN UN</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Gba ipò ìjáde lọ́wọ́lọ́wọ́ (ìgbésẹ̀, ìrísí, dúdú, ọ̀nà) sílẹ̀ bí ìran.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Ìsìn tuntun ti bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Gbé Ìgbékalẹ̀ Jáde</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Ìgbékalẹ̀ QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Ìgbéjáde kùnà: a kò lè kọ %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>A ti gbé ìgbésẹ̀ %n jáde sí %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Ìtẹ̀léra ṣófo — fi àwọn orin kún un ṣáájú kí o tó gbé e jáde.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Gbé Ìsìn Jáde</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Àkójọ QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>A kò lè gbé ìsìn náà jáde: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>A ti gbé ìsìn náà jáde sí %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>A ti ṣe àfipamọ́ àkójọ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Fi hàn nínú Olùṣàkóso Fáìlì</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>KÒ SÍ GBỌ̀NGÀN</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>Ó DÚRÓ</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Tan/pa ìdámọ̀ orin/Ìwé Mímọ́</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MÁÍKÌ OLÙDARÍ</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GBÀ SÍLẸ̀</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Ìgbéjáde ń lọ ní tààràtà</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Ìgbéjáde ti dúró</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Ìgbéjáde ń tún so pọ̀ — ìgbìyànjú %1 nínú %2, yóò tún gbìyànjú ní %3s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>Ó KÙNÀ</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Ìgbàsílẹ̀ kan dá dúró ní àìpé nígbà tí QIV pa dé kẹ́yìn: a fi %1 pamọ́ títí dé %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Ìgbàsílẹ̀ kan dá dúró ní àìpé nígbà tí QIV pa dé kẹ́yìn, a kò sì lè fi nǹkan kan nínú %1 pamọ́.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Fi hàn</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>À Ń FI ÌGBÀSÍLẸ̀ PAMỌ́</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>GBA ÌFIHÀN SÍLẸ̀</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>A kò lè fi àwọn gbọ̀ngàn pamọ́ sí %1. A ó pa àwọn àyípadà rẹ mọ́ títí QIV yóò fi pa dé; yẹ àṣẹ àti àyè fódà náà wò.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Tẹ̀ ẹ́ láti rí i nínú pánẹ́ẹ̀lì ìgbéjáde.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>ìṣe %n — tẹ ọ̀tún láti yí orúkọ padà tàbí pa á rẹ́</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Pa ìtẹ̀léra rẹ́ kí o sì bẹ̀rẹ̀ ìsìn tuntun?

A ó yọ ìgbésẹ̀ %n kúrò. Àwọn orin inú àkójọ rẹ kò ní yí padà.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Olóòtú Àkòrí</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Ètò Ìpele</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Àmì Ìdánimọ̀ / Àmì Omi</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Ìbòlẹ̀ Ìtumọ̀</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Àwọn Ètò Kíkà</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Olùyẹ̀wò Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Mídíà Ìtajà</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>ÌGBÀSÍLẸ̀ TI DÚRÓ</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 àti %n mìíràn</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Àwọn Àyípadà Tí A Kò Fi Pamọ́</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>A kò lè kọ àyípadà %n sínú Àkójọ, wọn yóò sì sọnù tí QIV Vavozarar bá jáde nísinsìnyí: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Jáde Kí O sì Pàdánù Wọn</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Máa Bá Iṣẹ́ Lọ</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>A ti gbé àkọlé ọ̀rọ̀ %n wọlé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>A ti fi orin ìyìn %n tí kò ní ẹ̀tọ́ olóhun kún Àkójọ rẹ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Ṣàtúnṣe Sílàìdì</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Àwòrán ni sílàìdì yìí. Àwòrán rẹ̀ yóò wà bí ó ti wà; o lè fi àkọsílẹ̀ olùsọ̀rọ̀ kún un.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Àwọn sílàìdì ọ̀rọ̀ nìkan ni a lè ṣàtúnṣe láti inú àpótí yìí.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Orúkọ apá (àṣàyàn)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>àpẹẹrẹ Ẹsẹ 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Àwọn ìlà</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ÀKỌSÍLẸ̀ OLÙSỌ̀RỌ̀</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Ìwọ nìkan ló ń rí wọn — nínú ìwòye olùsọ̀rọ̀, kì í ṣe lórí ojú-iboju ìjọ láéláé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Àtẹ Sílàìdì</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Sílàìdì %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Tẹ sílàìdì kan láti fi í hàn.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>sílàìdì %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Àkọlé</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Àwọn kókó</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Àyọlò</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Àwòrán lápá òsì</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Àwòrán kíkún</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ìkéde</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Ọ̀rọ̀ orin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Apá</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Gbólóhùn</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Káàbọ̀</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ọrẹ</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Àwọn ìṣirò</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ FÍDÍÒ</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ÀWÒRÁN</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Fáìlì yẹn kò sí níbẹ̀ mọ́.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>A kò lè túmọ̀ fáìlì yẹn.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV kò lè dá irú ohùn fáìlì yìí mọ̀.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Ohùn fáìlì yìí wà ní irú tí ẹ̀dà yìí kò lè ṣe.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Ìtúmọ̀ gba àkókò jù, a sì dá a dúró.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Fáìlì yẹn kò ní ohùn tí QIV lè kà.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Apá kan ohùn nìkan ni a kà, èyí tí kò tó láti ṣe àmì ìdánimọ̀ tó ṣeé gbẹ́kẹ̀lé.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Ìgbàsílẹ̀ yẹn kúrú jù tàbí ó rọlẹ̀ jù láti ṣe àmì ìdánimọ̀.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Àpò Orin ti kún: ó lè gba ìgbàsílẹ̀ %n ní pọ̀ jù lọ. Yọ ọ̀kan kúrò kí o tó fi òmíràn kún un.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>kò sí ọ̀rọ̀ orin nínú rẹ̀</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>A GBỌ́ ORIN</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Wá a lórí SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Pa á tì</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Sílàìdì tó kẹ́yìn</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Àkọ́kọ́ àti èyí tó kẹ́yìn</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Gbogbo sílàìdì</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Sílàìdì àkọ́kọ́</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Fi sílàìdì yìí hàn (ó ń fi orin náà kún ètò)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>sílàìdì %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Àwọn orúkọ:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nọ́ńbà</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Àwọn apá</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Ohun tí àkọlé àwòrán sílàìdì kọ̀ọ̀kan ń fi hàn</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Orúkọ àwọn apá</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Nọ́ńbà nìkan</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Orísun:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Àwọn sílàìdì tó ń fi orísun CCLI orin hàn (àkọlé, àwọn olùkọ̀wé, ©, nọ́ńbà CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Fi sínú Ètò</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Yan orin kan láti inú Àkójọ</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Tẹ orin kan ní ẹ̀gbẹ́ òsì láti rí àwòtẹ́lẹ̀ àwọn sílàìdì rẹ̀ níbí, lẹ́yìn náà Fi sínú Ètò.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Fi àsíá orúkọ kún un…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Yọ àsíá kúrò níbí</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Yí ìran padà…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Kò tíì sí ìran tí a fi pamọ́.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Àwọn ìlà inú [àkámọ́ onígun] jẹ́ ìtọ́ni, wọn kì í sì í hàn lórí ojú-iboju láéláé.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>ÀWỌN ÀSÍÁ TÍ A FI PAMỌ́</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Kò tíì sí àsíá tí a fi pamọ́.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>ÀSÍÁ TUNTUN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Àkọlé (àṣàyàn)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Fi í sí i</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>gbọ̀ngàn ń sọ̀rọ̀. àwọn sílàìdì ń tẹ̀lé.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jésù wí fún un pé, “Èmi ni ọ̀nà, àti òtítọ́, àti ìyè: kò sí ẹni tí ó lè wá sọ́dọ̀ Baba, bí kò ṣe nípasẹ̀ mi.”</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Jòhánù 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Ó ń bẹ̀rẹ̀…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ẹ̀dà %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Olóòtú Ìpele</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>OLÓÒTÚ ÌPELE</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Tààràtà</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Àpẹrẹ</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Àwòrán</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Fídíò</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>ÀWỌN ÌFILÉLẸ̀</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Ìfilélẹ̀ tuntun — yan ètò tí a ti ṣètò sílẹ̀ tàbí bẹ̀rẹ̀ lófìfo</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Tuntun láti ètò tí a ti ṣètò sílẹ̀</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Ìfilélẹ̀ Òfìfo</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Tẹ ìfilélẹ̀ kan láti ṣàtúnṣe rẹ̀. A ń fi àwọn àyípadà pamọ́ bí o ṣe ń lọ; Fi Hàn ń gbé e sórí ìpele.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>OLÙYẸ̀WÒ</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Ẹ̀dà %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Ìfilélẹ̀ Tuntun</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tún orúkọ ṣe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Ṣe ẹ̀dà rẹ̀</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Pa Ìfilélẹ̀ %1 Rẹ́</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ní tààràtà</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Ìfilélẹ̀ yìí ló ń darí ojú-iboju ìpele báyìí.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Gbé ìfilélẹ̀ yìí sórí ojú-iboju ìpele tààràtà.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Yan fídíò</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Yan àwòrán</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Fídíò (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Àwọn àwòrán (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Sílàìdì Lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Sílàìdì Tó Kàn</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Aago ìṣirò</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Aago Ètò</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Orúkọ Ìgbékalẹ̀</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Ìgbẹ́kẹ̀lé AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Ìránṣẹ́ Ìpele</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Àkọsílẹ̀ Olùdarí</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Iye Sílàìdì</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Ipò Nínú Àkójọ</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Ìwé Mímọ́ — Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Ìwé Mímọ́ — Ìtumọ̀</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Ìwé Mímọ́ — Ọ̀rọ̀ Ẹsẹ</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Ìwé Mímọ́ Tó Kàn — Ìtọ́kasí</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Ìwé Mímọ́ Tó Kàn — Ọ̀rọ̀ Ẹsẹ</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Yan àyè kan láti ṣàtúnṣe</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>Ọ̀RỌ̀ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>NǸKAN</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Ẹ̀rọ ìkàwé olùsọ̀rọ̀ — ó ń yí bí olùsọ̀rọ̀ ṣe ń sọ̀rọ̀</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Yí i padà fún gíláàsì ẹ̀rọ ìkàwé</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Àwọ̀ Ìkúnlẹ̀</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ÌKÚNLẸ̀</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORÍSUN</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Yan fáìlì…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Yan %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ÌTÓBI</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Àwọ̀ Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ÀWỌ̀</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Nípọn</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ÌTÒLẸ́SẸẸSẸ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Ọ̀rọ̀ sókè tàbí sílẹ̀</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Ọ̀rọ̀ sókè</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Ọ̀rọ̀ sílẹ̀</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Ọ̀rọ̀ sílẹ̀ ń pa àwọn ẹsẹ gígùn mọ́ inú àpótí dípò kí ó gé wọn kúrò.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Kékeré jù</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Ńlá jù</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ÀÌRÍKỌJÁ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>FÉRÉMÙ (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Pa àyè rẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Ojú-iboju Ìpele QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Sílàìdì %1 nínú %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Ìgbésẹ̀ %1 nínú %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Sílàìdì Lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Ìgbésẹ̀ Tó Kàn</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Àkọlé Ìgbésẹ̀</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Aago</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Àpẹrẹ</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Olóòtú Ìpele</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ṣẹ́ ẹ padà (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ṣe é padà (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Fi Hàn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>ÀWỌN ÌFILÉLẸ̀</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Àìyípadà</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ÀWỌN NǸKAN</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>OLÙYẸ̀WÒ</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Tààràtà ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Yan nǹkan kan láti ṣàtúnṣe, tàbí fi ọ̀kan kún un láti ẹ̀gbẹ́.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ÌTÓBI</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ÀWỌ̀</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Àwọ̀ Nǹkan</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>IPÒ</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Pa nǹkan rẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Ẹ káalẹ́ gbogbo yín, ẹ sì ṣé tí ẹ wá lálẹ́ òní.

Olùsọ̀rọ̀ àkọ́kọ́ wa ti lo ogún ọdún láti kẹ́kọ̀ọ́ nípa ìsàlẹ̀ òkun jíjìn.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>ÈTÒ ÌPELE</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Ṣẹ̀dá àwòṣe yàrá</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Fi agbègbè kún un</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Fi agbóhùnsáfẹ́fẹ́ kún un</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Yọ agbègbè kúrò</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Orúkọ agbègbè</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ìpele</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ìdádúró</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Pẹ̀lú ọwọ́</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ohùn</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Pẹrẹsẹ</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Dá gbogbo ìdarí ohùn padà sí pẹrẹsẹ</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Gé ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Ìgbohùngbòhùn</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Agbègbè %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Kò sí àwòṣe yàrá — tẹ Ṣẹ̀dá láti bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>aládàáṣe %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>agbègbè %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Ipò olùgbọ́ — fà á láti gbé e sí ibòmíràn</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Agbóhùnsáfẹ́fẹ́ %1 nínú %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ÌPELE</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>Ẹ̀YÌN</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>TÓ KÀN</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ÌPELE</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>BÁYÌÍ</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Ìsìn Ọjọ́ Àìkú</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(àkọsílẹ̀ olùdarí)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Sílàìdì 1 nínú 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Orin 1 nínú 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Fídíò</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Àwòrán</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Kò sí ìgbésẹ̀ ní tààràtà</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Yan ìgbésẹ̀ kan láti ẹ̀gbẹ́, tàbí kọrin — ìdámọ̀ aládàáṣe yóò fò wá síbí.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>TÓ KÀN</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server kò dáhùn ní àkókò.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Server dáhùn HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>A kò ṣètò kọ́kọ́rọ́ API Pixabay kankan.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Ìdáhùn ìwá tóbi jù.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Iṣẹ́ mídíà ìtajà fi ìdáhùn tí a kò lè kà ránṣẹ́.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL ìgbàsílẹ̀ ṣófo.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Àwọn àdírẹ́sì https nìkan ni a ń ṣe ìgbàsílẹ̀.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>A kò lè kọ %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Ìgbàsílẹ̀ parí láìpé.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Àwọn ẹ̀yìn</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Ìjọsìn</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Ìṣẹ̀dá</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Àwòrán àìrí</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>A kò lè ṣẹ̀dá fáìlì títì Àkójọ; a kò fi àwọn àyípadà pamọ́.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Ẹ̀dà QIV Vavozarar mìíràn ń lo Àkójọ yìí; a kò ní fi àwọn àyípadà tí a ṣe níbí pamọ́.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>A ti dá ẹ̀dà ìpamọ́ padà; a kò ní fi àwọn àyípadà pamọ́ títí QIV Vavozarar yóò fi tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Àkójọ kò ṣí; a kò fi àwọn àyípadà pamọ́.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>A ti fi Àkójọ sí apá kan; a kò fi àwọn àyípadà pamọ́.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 àti %n mìíràn</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Ìwé ìrántí Àkójọ bàjẹ́, nítorí náà a kò lè ka àwọn ìfipamọ́ tó kẹ́yìn tó wà nínú rẹ̀ padà; ẹ̀dà rẹ̀ wà ní %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Ìwé ìrántí Àkójọ bàjẹ́, nítorí náà a kò lè ka àwọn ìfipamọ́ tó kẹ́yìn tó wà nínú rẹ̀ (ti %1) padà; ẹ̀dà rẹ̀ wà ní %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Dísíìkì tí Àkójọ wà lórí rẹ̀ ti kún (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>A kò lè kọ sínú fáìlì Àkójọ (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>A kò lè kọ sínú fódà àkójọ %1, nítorí náà a kò fi àwọn àyípadà pamọ́.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>ètò ìsìn</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>àwọn ètò</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>àkójọ mídíà</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>àwọn àkòrí</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>àwọn ìrísí</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>àwọn ìlànà ìpele</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>àwọn ojú-iboju àti ìjáde</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>àwọn àkọlé ìsàlẹ̀</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>àwọn ẹgbẹ́ ìran</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>àwọn àkọsílẹ̀</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>àwọn ètò mìíràn</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Àwọn ìfipamọ́ tó kẹ́yìn kí QIV Vavozarar tó dúró kò dé Àkójọ: %1 kò sí nínú rẹ̀ bí a ṣe fi wọ́n pamọ́ kẹ́yìn. Ẹ̀dà ìwé ìrántí tó ní wọn wà ní %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>A kò lè kọ sínú atọ́ka ìwé ìrántí Àkójọ %1 mọ́, nítorí náà àyípadà tó kẹ́yìn ń dúró de ìfipamọ́; Àkójọ ń bá iṣẹ́ lọ láìsí fáìlì náà.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>A kò lè kọ àwọn àyípadà sínú Àkójọ (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Ohùn ìgbéjáde</translation>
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
        <translation>Ìwọ̀n àpẹẹrẹ</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s ní 48 kHz bá YouTube àti Facebook mu; 160–320 kb/s fún ìsìn tí orin pọ̀ nínú rẹ̀. Yóò ṣiṣẹ́ láti Bẹ̀rẹ̀ Ìgbéjáde tó kàn.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, ẹ̀gbẹ́ méjèèjì)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Ohun tó ń jáde</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Ohùn QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Ìpele ohùn QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Fídíò, ìkàsẹ̀yìn àti àwọn ìgbésẹ̀ ohùn — ohun tí QIV ń ṣe fún gbọ̀ngàn.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ohun ìgbọ́</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Ìpele ohun ìgbọ́</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Àwọn ọ̀nà</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Máíkì, interface ohùn, ẹ̀rọ ìdàpọ̀, tàbí loopback (ìgbọ́ ìjáde kan) tí a dà pọ̀ mọ́ ìgbéjáde. Àìyípadà rẹ̀ ni ohun ìgbọ́ ètò.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Ìyàtọ̀ ìbáṣepọ̀</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Ìyàtọ̀ ìbáṣepọ̀ ní ìṣẹ́jú-ẹgbẹ̀rún</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Ó ń mú ohùn bá àwòrán mu. Lókè òdo ń dá ohùn dúró (kámẹ́rà tó ń pẹ́); nísàlẹ̀ òdo ń mú un wá ṣáájú.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ìjáde</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Kò sí ohun ìgbọ́ — ohùn QIV nìkan</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Ohun ìgbọ́ àìyípadà ètò</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Ó dákẹ́ — tẹ̀ ẹ́ láti tan ohùn</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Tan ohùn ìgbéjáde</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Pa ohùn ìgbéjáde</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Ohun ìgbọ́ yìí jẹ́ loopback ẹ̀rọ tí QIV ń ṣe ohùn láti inú rẹ̀, nítorí náà ó ti gbé ohùn QIV tẹ́lẹ̀. A fi ohùn QIV sílẹ̀ kúrò nínú àdàpọ̀ láti yẹra fún gbohùngbohùn.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Ohun ìgbọ́ loopback sábà máa ń gbé ohùn QIV tẹ́lẹ̀. Bí ìgbéjáde bá gbọ́ ọ lẹ́ẹ̀mejì, pa ohùn QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Ohun ìgbọ́ yìí wà lórí ẹ̀rọ kan náà tí QIV ń ṣe ohùn láti inú rẹ̀. Bí ó bá ń gbé ìjáde QIV, pa ohùn QIV láti yẹra fún gbohùngbohùn.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Ohùn ohun ìgbọ́ ìṣẹ́jú-àáyá %1 sọnù: ó ń dé ní àwọn ìdìpọ̀ tó tóbi ju èyí tí QIV lè gbà lọ.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1” kò so mọ́. Ohùn ìfihàn kò ní ohun ìgbọ́ títí yóò fi padà dé.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1” kò so mọ́. A ń lo ohun ìgbọ́ àìyípadà ètò, “%2”, títí yóò fi padà dé.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Àkọlé ọ̀rọ̀</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Lórí ìgbéjáde</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Àkọlé ọ̀rọ̀ lórí ìgbéjáde</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Tí a kọ sínú àwòrán</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Àkọlé ọ̀rọ̀ tí a lè tàn</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>A kò ṣètò àkọlé ọ̀rọ̀ tààràtà láti dé ìgbéjáde. Tan wọ́n nínú Ìṣètò › Àkọlé ọ̀rọ̀ ní tààràtà (“Ìgbéjáde àti ìgbàsílẹ̀ nìkan” tàbí “Ojú-iboju àti ìgbéjáde”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>A ń fi í ránṣẹ́ bí àkọlé ọ̀rọ̀ CEA-608 nínú fídíò: àwọn olùwòran ń tan án pẹ̀lú bọ́tìnnì CC. Lórí YouTube, ṣètò Closed captions sí “Embedded 608/708” nínú Live Control Room. Àwọn èdè tí ó ń lo lẹ́tà Látìn nìkan.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Ìgbéjáde kò gbé àkọlé ọ̀rọ̀; àwọn ojú-iboju ṣì ń fi wọ́n hàn bí Ìṣètò bá sọ bẹ́ẹ̀.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>A yà á sínú àwòrán: gbogbo olùwòran ló ń rí i, bẹ́ẹ̀ náà ni ìgbàsílẹ̀ àti ìṣàn fídíò.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Àwọn orí</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Gbogbo ìgbésẹ̀ tó bá lọ ní tààràtà nígbà ìgbéjáde ló ń di orí kan. Lẹ́yìn ìgbéjáde, ṣẹ̀dà wọn sínú àpèjúwe fídíò YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 ní ìṣẹ́jú-àáyá %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Báyìí</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 fẹ́: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Kò sí nǹkan tí yóò ṣẹlẹ̀ títí o fi yàn.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Kì í ṣe báyìí</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>ìgbéjáde tó kẹ́yìn ṣì ń parí lọ́wọ́.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>A kò ṣètò ibi ìgbéjáde kankan.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Ẹ̀dà yìí kò ní ẹ̀rọ ìyípadà ìgbéjáde (QIV_WITH_FFMPEG ti pa).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé AV1 sọ́fítíwíà (SVT-AV1) ní %1p àti %2 fps. Tún yan ìpéye àwòrán nínú pánẹ́ẹ̀lì Ìgbéjáde láti yẹ̀ ẹ́ wò, gbé e jáde ní %3p, tàbí yan ẹ̀rọ ìyípadà káàdì àwòrán.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Kọ̀ǹpútà yìí kò lè tẹ̀lé %1p ní %2 fps. Tún yan ìpéye àwòrán nínú pánẹ́ẹ̀lì Ìgbéjáde láti yẹ̀ ẹ́ wò, tàbí gbé e jáde ní 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>A kò lè ṣí ibi ìgbéjáde náà.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>A kò lè bẹ̀rẹ̀ ìgbéjáde. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Ẹ̀rọ ìgbéjáde kò dúró dáadáa; a fi í sílẹ̀ kó máa ṣiṣẹ́ láti yẹra fún jàǹbá.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Ìsopọ̀ ìgbéjáde ti já — à ń tún so pọ̀…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>ìtúnsopọ̀ jáwọ́</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>A kò lè ṣí ẹ̀rọ ìgbàwòrán: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Ìtúnsopọ̀ ìgbéjáde dáwọ́ dúró lẹ́yìn ìgbìyànjú %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Ohun ìgbọ́ ohùn “%1” kò so mọ́ — ohùn ìfihàn kò ní ohun ìgbọ́ títí yóò fi padà dé.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Ohun ìgbọ́ ohùn “%1” kò so mọ́ — ohùn ìfihàn ń lo ohun ìgbọ́ àìyípadà ètò, “%2”, títí yóò fi padà dé.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Ohun ìgbọ́ ohùn “%1” ti padà sínú ohùn ìfihàn.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Àdírẹ́sì SRT nílò olùgbàlejò àti port, fún àpẹẹrẹ srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Ọ̀rọ̀ aṣínà SRT jẹ́ lẹ́tà 10 sí 79.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL àfipamọ́</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Lò ó</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Kọ server àfipamọ́ pèpéle yìí. Ó ń lo kọ́kọ́rọ́ ìgbéjáde kan náà.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>A yọ kọ́kọ́rọ́ ìgbéjáde kúrò nínú àdírẹ́sì: QIV yóò fi kọ́kọ́rọ́ náà kún server àfipamọ́ fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Yí padà sí i bí server àkọ́kọ́ bá kùnà</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Fi ránṣẹ́ sí méjèèjì lẹ́ẹ̀kan náà</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Ibi ìgbéjáde ìdánwò (kọ́kọ́rọ́ àìkàsí tàbí àṣírí)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Ìpò ìdánwò ń gbé jáde sí àwọn ibi ìdánwò nìkan; Bẹ̀rẹ̀ Ìgbéjáde kì í ṣe bẹ́ẹ̀ láéláé.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL server àfipamọ́</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Ìpò àfikún pèpéle: ìsopọ̀ méjì, ìgbéjáde ìlọ́po méjì. Ó ń ṣe ti àkọ́kọ́, ó sì ń yí padà fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Kọ́kọ́rọ́ ìgbéjáde kan náà. QIV yóò lọ sí àfipamọ́ nígbà tí a kò bá lè dé server àkọ́kọ́, yóò sì dúró síbẹ̀ nígbà tí ó bá ń ṣiṣẹ́.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Ìyẹn kì í ṣe àdírẹ́sì server, nítorí náà a kò pa á mọ́: server àfipamọ́ máa ń bẹ̀rẹ̀ pẹ̀lú rtmp:// tàbí rtmps:// àti orúkọ rẹ̀. Kọ́kọ́rọ́ ìgbéjáde ni a ń kọ sínú àyè kọ́kọ́rọ́.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Ìjáde</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Ìjáde fún ibi ìgbéjáde yìí</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Fún ibi ìgbéjáde yìí ní ìtóbi, bitrate tàbí codec tirẹ̀ — Facebook ní 1080p lẹ́gbẹ̀ẹ́ YouTube ní 4K. Ìjáde mìíràn jẹ́ ìyípadà kejì.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Bákan náà pẹ̀lú ìgbéjáde</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìtóbi</translation>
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
        <translation>Lo ìṣètò ìgbéjáde</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Ìnàró</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>OJÚ-IBOJU ÌDÚRÓ</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Ìkàsẹ̀yìn</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Kò sí ìkàsẹ̀yìn</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>ìṣẹ́jú %1</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Nínú gbọ̀ngàn pẹ̀lú</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Fi í hàn lórí ojú-iboju ìjọ pẹ̀lú, kì í ṣe lórí ìgbéjáde nìkan.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Ọ̀rọ̀ tìrẹ (àṣàyàn)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Ọ̀rọ̀ ojú-iboju ìdúró</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Yọ ọ́ kúrò</translation>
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
        <translation>Ariwo</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Ìgbà kúkúrú</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Àpapọ̀</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Òkè gidi</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Ìṣètò ìpele</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Àfojúsùn</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Àfojúsùn ariwo</translation>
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
        <translation>−23 LUFS · ìgbóhùnsáfẹ́fẹ́ (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Tún ìwọ̀n ariwo bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Ṣètò ìpele sí àfojúsùn fúnra rẹ̀</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Ó ń rọra mú ìpele gbogbo ìgbéjáde lọ sí àfojúsùn — kì í ṣe láàárín gbólóhùn tàbí orin — pẹ̀lú ìdíwọ̀n tí ó ń pa àwọn òkè mọ́ nísàlẹ̀ −1 dBTP. Ariwo àpapọ̀ ń kà láti Bẹ̀rẹ̀ Ìgbéjáde.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · àfojúsùn %1</translation>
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
        <translation>Ìpò ìdánwò: ìdánrawò ni. Àwọn ibi ìdánwò nìkan (tàbí kò sí ibì kankan) ló ń gba ìgbéjáde yìí.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Àwọn olùwòran ń rí ohun gbogbo lẹ́yìn ìṣẹ́jú-àáyá yìí tí ó bá ṣẹlẹ̀.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Ìgbéjáde</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ÌGBÉJÁDE</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Àwọn olùwòran ń rí ohun gbogbo lẹ́yìn ìṣẹ́jú-àáyá yìí tí ó bá ṣẹlẹ̀.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ÌDÁNWÒ</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Ìpò ìdánwò: ìdánrawò ni. Àwọn ibi ìdánwò nìkan (tàbí kò sí ibì kankan) ló ń gba ìgbéjáde yìí.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Bẹ̀rẹ̀ ìgbéjáde</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Pa á dé (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Pa á tì</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Pa ìránṣẹ́ yìí rẹ́ níbí àti nínú fèrèsé àkọ́kọ́.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Àwọn apá ìgbéjáde</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>OJÚ-IBOJU ÌDÚRÓ</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Ìdádúró kékeré (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Fún àwọn pèpéle ìṣẹ́jú-àáyá-kan-kù: fi ibi ìgbéjáde kan tí ó ní àdírẹ́sì https:// kún un lórí ojú-ìwé Àwọn ibi ìgbéjáde. Kọ́kọ́rọ́ rẹ̀ ni àmì bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Fi ibi ìgbéjáde kún un</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Gbé e jáde sí ọ̀pọ̀ ibi lẹ́ẹ̀kan náà. QIV ń yí àwòrán padà lẹ́ẹ̀kan; ibi kọ̀ọ̀kan nílò ìpín tirẹ̀ nínú ìgbéjáde íńtánẹ́ẹ̀tì rẹ.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Gbé e jáde sí %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — a ń lò ó ní ìpò Ìdánwò nìkan</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>LÓRÍ ÀFIPAMỌ́</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>ÀFIPAMỌ́ TI ṢETÁN</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ṣàtúnṣe</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Ṣàtúnṣe %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Dá ìgbéjáde dúró láti yí ibi ìgbéjáde padà.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Yí server, kọ́kọ́rọ́, àfipamọ́ àti ìjáde ibi ìgbéjáde yìí padà.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Server àfipamọ́: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Yọ ibi ìgbéjáde yìí kúrò</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL server</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID ìgbéjáde (àṣàyàn)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>ID ìgbéjáde</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Àmì bearer (àṣàyàn)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Àmì bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>kọ́kọ́rọ́ ìgbéjáde</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Kọ́kọ́rọ́ Ìgbéjáde</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Ọ̀rọ̀ aṣínà (àṣàyàn)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Ọ̀rọ̀ aṣínà</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Ìdádúró</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Ìdádúró SRT ní ìṣẹ́jú-ẹgbẹ̀rún</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Gé e báyìí (%1 àá)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Dá gbogbo ibi ìgbéjáde dúró, títí kan ìgbéjáde ìnàró.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Dá ìgbéjáde dúró</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Bẹ̀rẹ̀ ìgbéjáde (ìdánwò)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Bẹ̀rẹ̀ ìgbéjáde sí gbogbo ibi ìgbéjáde tó tàn.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Yóò parí ní ìṣẹ́jú-àáyá %1: àwọn àwòrán tí a dá dúró ṣì ń jáde.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Kọ̀ǹpútà yìí ń ṣe nǹkan bí %1 nínú férémù %2 ní ìṣẹ́jú-àáyá kan. Ó lè ṣe %3p ní %4 fps dáadáa — ṣé kí a yí i padà?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Yí padà sí %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Ìgbéjáde yóò máa bá a lọ ní %1 fps láìjá. Kò sí nǹkan tí yóò yí padà àyàfi tí o bá tẹ̀ ẹ́.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ètò tí a ti ṣètò sílẹ̀</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Àkójọ ibi ìgbéjáde àti ìṣètò tí a fi pamọ́, bíi “YouTube + Facebook Ọjọ́ Àìkú”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Kò sí ètò</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Fi pamọ́ bí ètò…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Ṣàtúnṣe “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Tún orúkọ ètò ṣe…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Pa ètò rẹ́…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Fi pamọ́ bí ètò</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Ètò tí a ti ṣètò sílẹ̀ ń pa àwọn ibi ìgbéjáde, ìpéye àwòrán, ìwọ̀n férémù, bitrate àti ìṣètò fídíò mọ́. Àwọn kọ́kọ́rọ́ ìgbéjáde ń wà ní títì pa lórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Tún orúkọ ètò ṣe</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Orúkọ ètò</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Ṣé kí a pa ètò “%1” rẹ́?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Àwọn ibi ìgbéjáde nínú pánẹ́ẹ̀lì Ìgbéjáde yóò wà bí wọ́n ti wà.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Fáìlì kéré ju H.264 lọ ní àwòrán kan náà. Àwọn olóòtú àtijọ́ lè má ṣí wọn.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Fún àtúnṣe. Ó tóbi: títí dé nǹkan bí 65 GB ní wákàtí kan ní 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Ó ń gba àwọn ọ̀rọ̀, àkọlé ìsàlẹ̀ àti àmì ìdánimọ̀ sílẹ̀ lórí ìríkọjá, láìsí kámẹ́rà, láti gbé e lé orí fídíò tìrẹ. Ó tóbi: títí dé nǹkan bí 150 GB ní wákàtí kan ní 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Ìgbàsílẹ̀ Ìfihàn</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Bá ìgbéjáde mu (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (ìríkọjá)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>ÌPÉYE ÀWÒRÁN</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>ÌWỌ̀N FÉRÉMÙ</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>IRÚ</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Fi hàn nínú Olùṣàkóso Fáìlì</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Ẹ̀dà yìí kò ní ẹ̀rọ ìyípadà ìgbàsílẹ̀, nítorí náà Gba Ìfihàn Sílẹ̀ kò sí.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Gba Ìfihàn Sílẹ̀ kò sí níbí.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Dá Ìgbàsílẹ̀ Dúró</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Gba Ìfihàn Sílẹ̀</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>À ń parí fáìlì náà…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>A ti fi pamọ́: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Ìgbéjáde ń fi hàn</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ohun Ìgbọ́ Fídíò</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Fi kámẹ́rà hàn bí ìpele ìfihàn</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kámẹ́rà</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Kò sí (sílàìdì nìkan)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Àwòrán ìgbéjáde</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ìpéye àwòrán</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Ìwọ̀n férémù</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tìrẹ…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate tìrẹ ní kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kámẹ́rà ti pa</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Sílàìdì nìkan — a kò yan kámẹ́rà kankan</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kámẹ́rà ń bẹ̀rẹ̀…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Ọ̀rọ̀ orin àti ẹsẹ ń jáde bí àkọlé ìsàlẹ̀.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Ọ̀rọ̀ orin àti ẹsẹ ń jáde ní ojú-iboju kíkún. Tan àkọlé ìsàlẹ̀ nínú àkòrí kan kí o sì fún ojú-iboju yìí ní àkòrí yẹn láti fi ìrísí ìgbóhùnsáfẹ́fẹ́ sínú ìgbéjáde.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Títí dé ibi %n lẹ́ẹ̀kan náà</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Gbìyànjú lẹ́ẹ̀kan sí i báyìí</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Gbìyànjú %1 lẹ́ẹ̀kan sí i</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Tún so mọ́ ibi ìgbéjáde yìí báyìí, láì dúró de ìgbìyànjú tó kàn.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ÌDÁDÚRÓ %1 àá</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>KÒ SÍ LÓRÍ AFẸ́FẸ́</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>À Ń SO PỌ̀…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>NÍ TÀÀRÀTÀ · %1 NÍNÚ %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 NÍNÚ %2 NÍ TÀÀRÀTÀ</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>À Ń TÚN SO PỌ̀</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>KÒ FI RÁNṢẸ́</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 kò sí lórí afẹ́fẹ́</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 wà lórí afẹ́fẹ́</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Tó kàn: %1 ní %2 (%3, lọ́sọ̀ọ̀sẹ̀)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Tó kàn: %1 ní %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg ẹ̀dà yìí kò ní SRT (ó nílò àtúnkọ́ pẹ̀lú libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Dán ìsopọ̀ wò</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Ìdánwò kúkúrú sí server ibi ìgbéjáde kọ̀ọ̀kan ṣáájú bíbẹ̀rẹ̀ ìgbéjáde: ó ń yẹ̀ wò bóyá server gba kọ́kọ́rọ́ ìgbéjáde (tàbí ọ̀rọ̀ aṣínà SRT), ó sì ń wọn ìgbéjáde íńtánẹ́ẹ̀tì. A kò fi àwòrán ránṣẹ́.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Dá ìdánwò dúró</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>À ń dán %1 wò…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Ìgbẹ́kẹ̀lé</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ÌDÁNWÒ</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Ìdádúró ìgbóhùnsáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Parí lẹ́sẹ̀kẹsẹ̀</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Nígbà tí o bá dá a dúró</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Gé e báyìí</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Parí ìgbéjáde báyìí. Ìṣẹ́jú-àáyá tó kẹ́yìn nínú ìdádúró kò ní jáde láéláé.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Ìpò ìdánwò (ìdánrawò)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Àdúgbò nìkan</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Kò sí nǹkan tó kúrò lórí kọ̀ǹpútà yìí: a ń ṣe ìgbéjáde, a ń dá a dúró, a sì ń wọ̀n ọ́n, kò sì lọ sí ibì kankan.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Ìdádúró tuntun yóò ṣiṣẹ́ láti Bẹ̀rẹ̀ Ìgbéjáde tó kàn: yíyí i padà lórí afẹ́fẹ́ yóò fo tàbí tún ìṣẹ́jú-àáyá ṣe fún gbogbo olùwòran.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Àwọn olùwòran ń rí ohun gbogbo ní ìṣẹ́jú-àáyá yìí lẹ́yìn, kí a lè mú àṣìṣe ṣáájú kí ó tó jáde. Àwọn pèpéle ń fi ìdádúró tiwọn kún un.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Lórí afẹ́fẹ́ pẹ̀lú ìdádúró %1 àá.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Yóò parí ní ìṣẹ́jú-àáyá %1: àwọn àwòrán tí a dá dúró ṣì ń jáde.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Fi %1 àá tó kẹ́yìn ránṣẹ́, lẹ́yìn náà parí</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Bẹ̀rẹ̀ Ìgbéjáde kì í gbé jáde sí ibi tí a sàmì sí bí ìdánwò láéláé.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Bẹ̀rẹ̀ Ìgbéjáde ń ṣe gbogbo ìgbéjáde níbí (ẹ̀rọ ìyípadà, ìdádúró, ìlera) kò sì fi í ránṣẹ́ sí ibì kankan.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Bẹ̀rẹ̀ Ìgbéjáde ń gbé jáde sí: %1 nìkan. A kì í ṣí àwọn ibi ìgbéjáde gbangba láéláé.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>ÀKÓKÒ</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Nígbà tí àkókò bá tó, àsíá kan yóò ka ìṣẹ́jú-àáyá 10 sẹ́yìn pẹ̀lú Fagilé. Bẹ̀rẹ̀ Ìgbéjáde ń lo àwọn ibi ìgbéjáde àti ìṣètò lókè. QIV gbọ́dọ̀ wà ní ṣíṣí.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ìgbà</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ohun tí yóò ṣẹlẹ̀</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Lọ́sọ̀ọ̀sẹ̀</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Fi kún àkókò</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Kò sí nǹkan tí a ṣètò àkókò fún.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>lọ́sọ̀ọ̀sẹ̀</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Yọ kúrò nínú àkókò</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 ń gba %2 ní jùlọ. Dín bitrate kù, bí bẹ́ẹ̀ kọ́ wọ́n lè kọ ìgbéjáde náà.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 dábàá nǹkan bí %2 fún %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>À ń so pọ̀…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 nínú %2 ní tààràtà</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>À ń tún so pọ̀</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Kò fi ránṣẹ́</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>ÌGBÉJÁDE ÀTI ÌGBÀSÍLẸ̀</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Bẹ̀rẹ̀ tàbí dá ìgbéjáde tàbí ìgbàsílẹ̀ dúró nígbà tí ìgbésẹ̀ yìí bá lọ ní tààràtà.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Bẹ̀rẹ̀ ìgbéjáde (yóò béèrè lákọ̀ọ́kọ́)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Béèrè lọ́wọ́ mi lákọ̀ọ́kọ́</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Ó ń ṣiṣẹ́ nígbà tí a bá ṣokùnfà macro yìí, pẹ̀lú ìṣètò ìgbéjáde tí a fi pamọ́.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Nígbà tí ìgbésẹ̀ yìí bá lọ ní tààràtà, àsíá kan yóò béèrè kí nǹkan kankan tó ṣẹlẹ̀.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Ó ń ṣẹlẹ̀ ní kété tí ìgbésẹ̀ yìí bá jáde. Bẹ̀rẹ̀ Ìgbéjáde ń lo àwọn ibi ìgbéjáde àti ìṣètò pánẹ́ẹ̀lì Ìgbéjáde.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Tún un yẹ̀ wò</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Pa àwọn áàpù mìíràn dé lákọ̀ọ́kọ́, lẹ́yìn náà tún un yẹ̀ wò.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ìlọsíwájú</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Ìṣètò fídíò ìlọsíwájú</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Ẹ̀rọ ìyípadà</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Dídára</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Ìdarí ìwọ̀n</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe ní gbogbo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> àá</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Àlàfo keyframe ní ìṣẹ́jú-àáyá</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frames ń fún àwòrán ní dídára díẹ̀ sí i fún bitrate, wọ́n sì ń fi férémù díẹ̀ ìdádúró kún un. Baseline kò ní.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate alàyípadà</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Nígbà tí nẹ́tíwọ̀ọ̀kì ibi ìgbéjáde kan kò bá lè tẹ̀lé, QIV yóò dín bitrate rẹ̀ kù ní ìgbésẹ̀-ìgbésẹ̀, yóò sì tún gbé e sókè nígbà tí ó bá lè ṣe é — àwòrán tí kò mọ́ dáadáa dípò èyí tí ó dúró gbagidi.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Dá àìyípadà padà</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC ń fún ní àwòrán kan náà pẹ̀lú bitrate tí ó fi nǹkan bí ìdá mẹ́ta kéré sí i. YouTube gbà á (Enhanced RTMP); Facebook àti Twitch kò gbà á — fún wọn ní ìjáde H.264 tiwọn.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 tí processor ṣe (SVT-AV1). YouTube gbà á lórí Enhanced RTMP; ọ̀pọ̀ pèpéle mìíràn kò gbà á.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 nílò káàdì àwòrán NVIDIA RTX 40, AMD RX 7000 tàbí Intel Arc tàbí tuntun jù — tàbí Sọ́fítíwíà (SVT-AV1) lábẹ́ Ìlọsíwájú, lórí processor alágbára. YouTube gbà á lórí Enhanced RTMP; ọ̀pọ̀ pèpéle mìíràn kò gbà á.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Gbogbo pèpéle ló ń gba H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 ń ṣe AV1 lórí processor, ní ìpò àkókò gidi rẹ̀. 1080p ní 60 fps àti 1440p nílò processor alágbára: QIV ń yẹ̀ wò bóyá kọ̀ǹpútà yìí lè tẹ̀lé ṣáájú kí ó tó gbé wọn jáde. Ìyára ń fi àyè púpọ̀ jù sílẹ̀ fún ìyókù QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Ẹ̀rọ ìyípadà sọ́fítíwíà ń lo processor dípò káàdì àwòrán — ó lọ́ra, 4K sì lè má tẹ̀lé.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Aládàáṣe ń gbìyànjú ẹ̀rọ ìyípadà processor lákọ̀ọ́kọ́, lẹ́yìn náà ti káàdì àwòrán. Ìyára ń fi àyè púpọ̀ sílẹ̀ fún ìyókù QIV; Dídára ń ná púpọ̀ sí i lórí férémù kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Ẹ̀rọ ìyípadà yìí nìkan ni a ó gbìyànjú. Bí kọ̀ǹpútà yìí kò bá ní i, ìgbéjáde kò ní bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 ń lo profile Main fún ìgbéjáde.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 ń lo bitrate tí kò yí padà fún ìgbéjáde ní tààràtà: ìpò ìdádúró-kékeré rẹ̀ kò ní bitrate alàyípadà.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Àwọn pèpéle ń béèrè fún bitrate tí kò yí padà. Bitrate alàyípadà ń fi ìgbéjáde pamọ́ lórí àwòrán tí kò mì, ṣùgbọ́n ó lè dúró fún àwọn olùwòran.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Àwọn pèpéle ń béèrè fún keyframe ní gbogbo ìṣẹ́jú-àáyá 2.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>À ń yẹ̀ wò bóyá kọ̀ǹpútà yìí lè ṣe %1 ní %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Kọ̀ǹpútà yìí kò lè bẹ̀rẹ̀ ìyípadà %1, nítorí náà ìgbéjáde wà ní %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Kọ̀ǹpútà yìí ṣe %1 nìkan nínú férémù %2 ní ìṣẹ́jú-àáyá kan ní %3, nítorí náà ìgbéjáde wà ní %4. Gbìyànjú 30 fps, tàbí pa àwọn áàpù mìíràn dé kí o sì tún un yẹ̀ wò.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Kọ̀ǹpútà yìí lè tẹ̀lé %1 ní %2 fps (ó ṣe férémù %3 ní ìṣẹ́jú-àáyá kan).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Kò sí ẹ̀rọ ìyípadà %1 tó ṣí lórí kọ̀ǹpútà yìí pẹ̀lú àṣàyàn yìí — yan ẹ̀rọ ìyípadà tàbí codec mìíràn.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Kọ̀ǹpútà yìí yóò lo %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) ń gbé H.264, nítorí náà ibi ìgbéjáde yìí ní ìyípadà H.264 tirẹ̀.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube ń gba %1 lórí Enhanced RTMP; bitrate tí ó fi nǹkan bí ìdá mẹ́ta kéré sí i ń fún ní àwòrán kan náà.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 ń gba títí dé 1080p. Fún ibi ìgbéjáde yìí ní ìjáde 1080p tirẹ̀, bí bẹ́ẹ̀ kọ́ wọ́n lè kọ ìgbéjáde náà.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 ń gba H.264 nìkan. Fún ibi ìgbéjáde yìí ní ìjáde H.264 tirẹ̀.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 lórí RTMP nílò server tí ó ń gba Enhanced RTMP. Dán an wò ṣáájú ìsìn.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Olùgbà SRT díẹ̀ ló ń gba AV1. Fún ibi ìgbéjáde yìí ní ìjáde H.264 tàbí HEVC tirẹ̀, àyàfi bí tìrẹ bá ń gbà á.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Sọ́fítíwíà (processor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aládàáṣe</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Sọ́fítíwíà (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ìyára</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Dídára</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ìwọ̀ntúnwọ̀nsì</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Oníyípadà (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Aláìyípadà (CBR)</translation>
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
        <translation>Ran ìdámọ̀ lọ́wọ́ láti dára sí i</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV lè fi dátà ìlò ránṣẹ́ kí a lè rí bí ìtẹ̀lé aládàáṣe ṣe ń ṣiṣẹ́ dáadáa tó — bóyá ó ń dé sílàìdì tó tọ́, bí ó ṣe ń yára tó, àti bí ó ṣe ń ṣe lórí ẹ̀rọ bíi tìrẹ. Òun nìkan ni ọ̀nà tí a lè fi mọ ìyàtọ̀ láàárín Whisper lórí ẹ̀rọ àti ìdámọ̀ ìkùukùu nínú ìsìn gidi.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>A kì í fi ránṣẹ́ láéláé: ohùn, àkọsílẹ̀, ọ̀rọ̀ orin, ọ̀rọ̀ sílàìdì, àwọn fáìlì rẹ, tàbí ohunkóhun nípa ìjọ rẹ tàbí àwọn ọmọ ìjọ.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>A ń fi ránṣẹ́: ẹ̀rọ tí ó ṣiṣẹ́, bí ìdámọ̀ ṣe tọ̀nà sí ní ìgbà mélòó, ẹ̀dà áàpù àti ètò, àti kóòdù àṣìṣe.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Fi àkọlé orin kún un pẹ̀lú</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Àṣàyàn. Ó ń ràn wá lọ́wọ́ láti mọ àwọn orin tí ìdámọ̀ ń ṣòro fún.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>O lè yí èyí padà nígbàkúùgbà nínú àkójọ Ìdámọ̀.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Rárá, ẹ ṣé</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Pín dátà ìlò</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Lọ́tọ̀, QIV ń béèrè ẹ̀dà tuntun lọ́wọ́ server àtúnṣe ní ìṣẹ́jú-àáyá 8 lẹ́yìn ìbẹ̀rẹ̀ kọ̀ọ̀kan; pa á nínú Àwọn Ààyò › Àwọn àtúnṣe.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Olóòtú Àkòrí</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Fi àwọn ìwọ̀n hàn/pamọ́</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Fi ìlà àárín + ìdá mẹ́ta hàn/pamọ́</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Ṣe ìmìíṣí ìwọlé, ìdúró àti ìjáde léraléra</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ṣẹ́ ẹ padà (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ṣe é padà (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Fi àwọn àyípadà wọ̀nyí pamọ́ láìyí àkòrí tó wà ní tààràtà padà.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Àkòrí tuntun</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ÀWỌN ÀKÒRÍ</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Àkòrí àkọlé ìsàlẹ̀ tuntun</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>ÀWỌN ÀKÒRÍ ÀKỌLÉ ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Fi àwòṣe sílàìdì kún un</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>ÀWỌN SÍLÀÌDÌ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ÀWỌN NǸKAN</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Dá ìfilélẹ̀ àkòrí yìí padà sí àìyípadà tí a kọ́ sínú rẹ̀</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ÌTẸ̀LÉRA ÌPELE</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>FI NǸKAN KÚN UN</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Àpẹrẹ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Àwòrán</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ó ń ṣiṣẹ́</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Àkòrí yìí ti ń darí ìjáde ìjọ tẹ́lẹ̀.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Jẹ́ Kí Ó Ṣiṣẹ́</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Gbé àkòrí yìí sórí ìjáde ìjọ tààràtà.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Àkòrí Tuntun %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Àkòrí Àkọlé Ìsàlẹ̀ Tuntun</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Ṣé kí a pa “%1” rẹ́? A kò lè ṣẹ́ èyí padà.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Pa àwọn àkòrí rẹ́</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>A ti yọ àkòrí kúrò</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>A pa àkòrí tí ò ń ṣàtúnṣe rẹ́ láti fèrèsé àkọ́kọ́. A ń fi àkòrí tó ń ṣiṣẹ́ hàn dípò — a kò fi àwọn àyípadà rẹ tí o kò fi pamọ́ sí àkòrí tí a pa rẹ́ pamọ́.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Tún orúkọ nǹkan ṣe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Àkọlé ìsàlẹ̀ — àìyípadà àkòrí yìí</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Àkọlé ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Ọ̀rọ̀ orin</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíbélì</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Àìmì</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Onímìíṣí</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Fi Ìtumọ̀ %1 Wé Ara Wọn</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Àkọlé</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Òfìfo</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Fi Ìtumọ̀ 2 Wé Ara Wọn</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Fi Ìtumọ̀ 3 Wé Ara Wọn</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Fi Ìtumọ̀ 4 Wé Ara Wọn</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Ìfilélẹ̀</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Àkọlé Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tún orúkọ ṣe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Ṣe ẹ̀dà rẹ̀</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Lò ó fún %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Dá ìfilélẹ̀ padà</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Ṣé kí a fi ìfilélẹ̀ tí a kọ́ sínú rẹ̀ rọ́pò àwọn nǹkan inú àwòṣe “%1”?

A kò lè ṣẹ́ èyí padà pẹ̀lú Pa á dé — lo Ṣẹ́ ẹ padà bí o bá yí ọkàn padà.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>A pa á mọ́: %1. Àkòrí kan ń pa ó kéré tán ìṣẹ̀dá kan mọ́.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>A pa á mọ́: %1. Gbogbo àkòrí ló ń pa ìṣẹ̀dá Ọ̀rọ̀ orin, Bíbélì àti Ìfiwéra rẹ̀ mọ́.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Àwọn ìṣẹ̀dá sílàìdì wọ̀nyí yóò wà</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Ṣé kí a pa “%1” rẹ́?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Ṣé kí a pa ìṣẹ̀dá sílàìdì %1 rẹ́?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Pa àwọn ìṣẹ̀dá sílàìdì rẹ́</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Ìfiwéra %1 — ẹsẹ</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Ìfiwéra %1 — ìtumọ̀</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Gbé Àwọn Fọ́ǹtì Wọlé</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Àwọn fọ́ǹtì (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>ÌPÌLẸ̀</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>ÌPÒ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Àwọ̀ kan</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Ìdàpọ̀</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>A kò ya nǹkan kan sí ẹ̀yìn àwọn nǹkan — fún àkọlé ìsàlẹ̀ àti key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>LÁTI</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ÀWỌ̀</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Àwọ̀ Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Òpin Ìdàpọ̀ Àwọ̀</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>IGUN</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MÍDÍÀ ÌPÌLẸ̀</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Yàn…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Yan àwòrán ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Àwọn àwòrán (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>BÁ A MU</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Kún un</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Bá a mu</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nà án</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ÌṢÓKÙNKÙN</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Yan nǹkan kan láti ṣàtúnṣe rẹ̀, tàbí fi ọ̀kan kún un nísàlẹ̀.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>Ọ̀RỌ̀ ORIN &amp; ÌWÉ MÍMỌ́</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ÌTÒLẸ́SẸẸSẸ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Òsì</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Ọ̀tún</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>ÀLÀFO</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PÁNẸ́Ẹ̀LÌ</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ÀWỌ̀ ÀFIHÀN</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Àwọ̀ àfihàn</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Àwọ̀ ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Gbogbo ìṣẹ̀dá ọ̀rọ̀ orin, Bíbélì àti Ìfiwéra nínú àkòrí yìí ló ń pín in.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>ÀKỌLÉ ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Gbé e kalẹ̀ nípa ìtòlẹ́sẹẹsẹ àti àlàfo àkòrí yìí</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Gbé e kalẹ̀ nípa ìtòlẹ́sẹẹsẹ àti àlàfo àkọlé ìsàlẹ̀ kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Tàn: ìṣẹ̀dá náà yóò lọ sí òsì, àárín tàbí ọ̀tún, yóò sì jókòó sí àlàfo tí àkọlé ìsàlẹ̀ kọ̀ọ̀kan béèrè. Pa: yóò wà gan-an níbi tí a yà á sí níbí.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Pa nǹkan rẹ́</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>TÀN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>TÍ A Ń RÍ</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>TÌ Í</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>ÀKÓÓNÚ</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Ọ̀rọ̀ tí kò yí padà</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Gbé fáìlì fọ́ǹtì wọlé (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Nípọn</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dàbùú</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Fà ìlà nísàlẹ̀</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Fà ìlà kọjá</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Ìtóbi ìbẹ̀rẹ̀ — Ìwọ̀n ń mú un bá àpótí mu</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Ìtóbi fọ́ǹtì</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Gbogbo Lẹ́tà Ńlá</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Lẹ́tà ńlá</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Àwọ̀ Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Ìtóbi fọ́ǹtì lókè nígbà gbogbo. Ọ̀rọ̀ gígùn yóò kọjá àpótí.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Ó ń kún àpótí: bí ó ti lè tóbi tó, tóbi tàbí kéré ju ìtóbi fọ́ǹtì lọ.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Kò kéré ju ìtóbi fọ́ǹtì lọ láéláé; ó ń tóbi sí àyè tó ṣófo.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Kò tóbi ju ìtóbi fọ́ǹtì lọ láéláé; ó ń kéré nìkan nígbà tí ọ̀rọ̀ bá fẹ́ kọjá.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Ọ̀rọ̀ sókè tàbí sílẹ̀</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Ọ̀rọ̀ sókè</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Ọ̀rọ̀ sílẹ̀</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Kékeré jù</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Ńlá jù</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Ààlà ìtóbi</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Ọ̀rọ̀ kan ní ìlà kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Lẹ́tà kan ní ìlà kọ̀ọ̀kan</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Yọ ìpadàbọ̀ ìlà kúrò</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Rọ́pò ìpadàbọ̀ ìlà</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Ìyípadà Ìlà</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Rọ́pò pẹ̀lú</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Ìtòlẹ́sẹẹsẹ ìbú</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Ìtòlẹ́sẹẹsẹ ìnàró</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>ÌLÀ</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LẸ́TÀ</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Ìlà etí</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Òjìji</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Àìríkọjá</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Igun</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ìyípò</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Ìfọ́jú</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ÀWÒRÁN</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Fáìlì tí a yàn</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Àwòrán sílàìdì</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Sílàìdì kọ̀ọ̀kan ń fi àwòrán tirẹ̀ hàn níbí.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>A kò yan àwòrán kankan</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Yan àwòrán…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Yan àwòrán</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Àwọn àwòrán (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>ÀÌRÍKỌJÁ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Iwájú</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>IPÒ</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Tò ó sí òsì</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Àárín ní ìbú</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Tò ó sí ọ̀tún</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Tò ó sí òkè</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Àárín ní ìnàró</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Tò ó sí ìsàlẹ̀</translation>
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
        <translation>YÍ I PO</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>ÌKỌ́ (ÌWỌLÉ)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Rọra farahàn</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Yọ̀ sókè</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Yọ̀ sílẹ̀</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Yọ̀ sí òsì</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Yọ̀ sí ọ̀tún</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Tóbi wọlé</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ÀṢÀ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>GÍGÙN</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ÌDÁDÚRÓ</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>TẸ̀LÉ</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Tẹ̀lé àwọ̀ àkọlé ìsàlẹ̀ kọ̀ọ̀kan, tàbí fi ọ̀kan múlẹ̀ níbí</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Àfihàn</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Ọ̀rọ̀ (fẹ́ẹ́rẹ́)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pánẹ́ẹ̀lì</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Àwọ̀ tí kò yí padà</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>ÀPẸRẸ</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ÌKÚNLẸ̀</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>IRÚ</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Onígun</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Róbótó</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Bí òògùn</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Bí ẹyin</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Bá ọ̀rọ̀ mu</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Ó ń tóbi tí ó sì ń kéré pẹ̀lú ọ̀rọ̀, kí orúkọ gígùn má bàa kọjá ọ̀pá rẹ̀ láéláé</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>Ẹ̀GBẸ́</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ÒKÈ/ÌSÀLẸ̀</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>ÌLÀ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Òkè</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>NÍPỌN</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Bí a ti ṣẹ̀dá rẹ̀ (pa á mọ́)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Títọ́</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Rọra wọlé</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Rọra jáde</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Rọra wọlé àti jáde</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Dúró jẹ́jẹ́</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Kọjá díẹ̀</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tìrẹ</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>ÌRỌRÙN</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>ÌṢÍPÒPADÀ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>WỌLÉ</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>JÁDE</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lẹ́tà</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Ìparẹ́</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Dìde</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Já sílẹ̀</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ÌTẸ̀LÉRA</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>ÌWỌ̀N</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Nǹkan yìí</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Gbogbo àwòrán</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>NÍ ÈYÍ TÓ KÀN</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Èyíkéyìí</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Àwọn ọ̀rọ̀ gígùn ń kéré láti bá iye ìlà yìí mu kí wọ́n tó kọjá</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>ÌLÀ TÓ PỌ̀ JÙ</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Tẹ Ṣe é láti wo gbogbo àkọlé ìsàlẹ̀.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Kò tíì sí nǹkan kankan</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Tẹ̀ ẹ́ lẹ́ẹ̀mejì láti tún orúkọ ṣe</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Mú wá síwájú</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Rán sẹ́yìn</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Fi hàn</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Pa àkòrí %n rẹ́? A kò lè dá èyí padà.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Fún Orin</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Fún Bíbélì</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>nǹkan %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Dúdú àkọ́kọ́</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Pupa tó lágbára</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Funfun rírọrùn</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Pa á tì</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Kì í ṣe báyìí</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Ìbòlẹ̀ Ìtumọ̀</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>ÌBÒLẸ̀ ÌTUMỌ̀</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>Ọ̀RỌ̀</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ÈDÈ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Gẹ̀ẹ́sì</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Sípáníṣì</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Faransé</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jámánì</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Pọtogí</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Kòríà</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Ṣáínà</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Lárúbáwá</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>IPÒ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Òkè</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ÀṢÀ</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Àkọlé ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Tí ó ríkọjá díẹ̀</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Ọ̀rọ̀ nìkan</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ÀWÒTẸ́LẸ̀</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Fi hàn</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>A dábàá: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Wá Àwọn Àtúnṣe</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ṣí Ojú-ìwé Ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>À ń wá àwọn àtúnṣe…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Ẹ̀dà %1 ni o ní.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 ti wà</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Ẹ̀dà %2 ni o ní.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar ti wà ní ìmúdójúìwọ̀n</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Ẹ̀dà %1 ni ẹ̀dà tuntun jù.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>A kò lè wá àwọn àtúnṣe: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 ti wà.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Àlàyé</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Ní ìgbà tó kẹ́yìn, ìgbéjáde íńtánẹ́ẹ̀tì rẹ gbé nǹkan bí %1 nìkan jáde; èyí nílò nǹkan bí %2. Dín bitrate kù, tàbí gbé e jáde sí ibi díẹ̀.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Ìgbéjáde íńtánẹ́ẹ̀tì rẹ ti gbé títí dé %1 títí di báyìí; èyí nílò nǹkan bí %2. Gbìyànjú rẹ̀ ṣáájú ìsìn.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Ìsìn, orin ìjọsìn àti kíka Bíbélì. QIV ń tẹ̀lé àwọn orin àti oníwàásù.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Àpérò, ọ̀rọ̀ sísọ àti ìfúnni ní ẹ̀bùn. Ìgbékalẹ̀ olùsọ̀rọ̀, àkọlé ìsàlẹ̀ àlejò àti àkọlé ọ̀rọ̀ ní tààràtà.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Ẹ̀kọ́ àti ìdánilẹ́kọ̀ọ́. Àwọn sílàìdì rẹ ń tẹ̀lé ọ bí o ṣe ń kọ́ni, pẹ̀lú àkọsílẹ̀ fún ìwọ nìkan.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Eré àti ìfihàn. Àkọlé ọ̀rọ̀ eré àti àwọn ìgbésẹ̀ tí ń tẹ̀lé àwọn òṣèré.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Ìgbéjáde, podcast àti ìfihàn tààràtà. Ẹ̀rọ ìkàwé olùgbàlejò, àkọlé ọ̀rọ̀ lórí ìgbéjáde àti ìlera ìgbéjáde.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Kí ni ìwọ yóò lo QIV fún?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV ti ń darí ayẹyẹ, ẹ̀kọ́, eré oníṣe àti ìgbóhùnsáfẹ́fẹ́ pẹ̀lú báyìí. A ti ṣètò rẹ̀ fún ìjọ; kò sí nǹkan tí yóò yí padà àyàfi tí o bá yan nǹkan mìíràn.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV ń ṣètò àwọn ọ̀rọ̀ rẹ̀, ìfilélẹ̀ ìbẹ̀rẹ̀ rẹ̀ àti bí ó ṣe ń gbọ́ láti bá ohun tí o ń ṣe mu. O lè yí èyí padà nígbàkúùgbà.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>A fi í pamọ́ pẹ̀lú ìfihàn yìí. Yí i padà nígbàkúùgbà láti Fáìlì → Lo QIV fún.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tẹ̀síwájú</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>A kò lè ka fáìlì àwọn gbọ̀ngàn. A pa á mọ́ bí %1; QIV ń bẹ̀rẹ̀ láìsí gbọ̀ngàn.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>A kò lè ka fáìlì àwọn gbọ̀ngàn %1, a kò sì lè gbé e sí ẹ̀gbẹ́. A kò ní fi àwọn àyípadà gbọ̀ngàn pamọ́.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Dá a mọ̀ fúnra rẹ̀</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Tàn</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Pa gbọ̀ngàn rẹ́</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Ṣé kí a pa gbọ̀ngàn “%1” rẹ́? A ó pa àwòṣe yàrá àti àwọn agbègbè rẹ̀ rẹ́ pẹ̀lú rẹ̀.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Àwọn Gbọ̀ngàn</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>ÀWỌN GBỌ̀NGÀN</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Orúkọ gbọ̀ngàn tuntun…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Ṣẹ̀dá gbọ̀ngàn láti inú ìṣètò ojú-iboju + ìjáde lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Yan gbọ̀ngàn kan</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Tàbí tẹ orúkọ kan lápá òsì láti gba ìṣètò ojú-iboju + ìjáde lọ́wọ́lọ́wọ́ sílẹ̀ bí gbọ̀ngàn tuntun.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Yí padà sí gbọ̀ngàn yìí</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ní báyìí</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>ní ìṣẹ́jú %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>ní wákàtí %1 sẹ́yìn</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>Ó Ń ṢIṢẸ́</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>ìṣètò %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Kò tíì sí gbọ̀ngàn kankan.
Lo àyè lókè láti gba
ìṣètò lọ́wọ́lọ́wọ́ sílẹ̀.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Dá lílo gbọ̀ngàn yìí dúró</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Ó ń pa gbọ̀ngàn náà mọ́ ṣùgbọ́n kò ní lò ó mọ́: QIV kò ní ṣètò rẹ̀ mọ́ nígbà tí ó bá ṣí. Àwọn ojú-iboju rẹ yóò wà bí wọ́n ti wà; a ó pa àwọn agbègbè gbọ̀ngàn náà.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tún orúkọ ṣe</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>ÀLÀYÉ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ìgbà tí a ṣẹ̀dá rẹ̀</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ìgbà tí a lò ó kẹ́yìn</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ÀWỌN ÌJÁDE</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>ojú-iboju %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>A kò gba ìyànsípò ojú-iboju kankan sílẹ̀.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>A ti pa á</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>A ṣe é lórí Mac: yíyí padà sí gbọ̀ngàn yìí yóò fi àwọn ojú-iboju kọ̀ǹpútà yìí sílẹ̀ bí wọ́n ti wà.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ÌGBÓHÙNSÁFẸ́FẸ́</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Tàn — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>ÀWỌN ÌYÍPADÀ METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Ìparẹ́ àdàpọ̀</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>A ń lò ó lórí Mac nìkan; a pa á mọ́ pẹ̀lú gbọ̀ngàn fún un.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>ÌDÁMỌ̀</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ÈDÈ</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Lo ìṣètò gbogbogbò</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Aládàáṣe (onírúurú èdè)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Tún orúkọ gbọ̀ngàn ṣe</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Gbọ̀ngàn kan tí a ń pè ní “%1” ti wà tẹ́lẹ̀.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Èdè gbọ̀ngàn yàtọ̀ sí ti gbogbogbò</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Gbọ̀ngàn yìí fẹ́ràn %1. Èdè ìdámọ̀ gbogbogbò rẹ lọ́wọ́lọ́wọ́ ni %2. Ṣé kí a lo ìṣètò gbọ̀ngàn?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Lo ti gbọ̀ngàn</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Pa ti gbogbogbò mọ́</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Tẹ̀ ẹ́ fún àwòtẹ́lẹ̀ · tẹ̀ ẹ́ lẹ́ẹ̀mejì láti fi í hàn</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NÍ TÀÀRÀTÀ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Fà á láti yan apá kámẹ́rà tí àwòrán ìnàró ń fi hàn.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Ipò gígé ìnàró</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kámẹ́rà ti pa</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Ìnàró 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels àti TikTok: a gé kámẹ́rà sí ìnàró, a sì tún àwọn ọ̀rọ̀ tò, wọ́n tóbi sí i, kúrò lọ́dọ̀ bọ́tìnnì àwọn áàpù.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Fi ìnàró ránṣẹ́ sí</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate ìnàró</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Bitrate tí ó jẹ́ ti ìgbéjáde ìnàró. Aládàáṣe bá ìtóbi ìnàró àti ìwọ̀n férémù mu.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Gbà á sílẹ̀ pẹ̀lú Gba Ìfihàn Sílẹ̀</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Dá Ìnàró Dúró</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Fi ibi ìgbéjáde kan kún un nísàlẹ̀ lákọ̀ọ́kọ́.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Aládàáṣe (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 ní %3 fps ń jáde ní %4 — tirẹ̀, kì í ṣe %5 ti ìgbéjáde àkọ́kọ́.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Ìnàró: ní tààràtà sí %1 nínú %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV Ń Tẹ̀lé Ìwé Èyíkéyìí</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Àwọn sílàìdì, ẹ̀rọ ìkàwé ìpele àti àkọlé ọ̀rọ̀ eré ti ń lọ báyìí bí olùsọ̀rọ̀ ṣe ń sọ̀rọ̀, tí a kà láti inú àkọsílẹ̀ olùsọ̀rọ̀ tàbí ìwé eré. Tan án pẹ̀lú Ìjáde › Tẹ̀lé Sílàìdì Nípa Ohùn.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Béèrè lọ́wọ́ QIV Ń Kọ Àwọn Sílàìdì Rẹ Sílẹ̀</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Ṣàlàyé àwọn sílàìdì tí o nílò, tàbí lẹ àkọsílẹ̀ tàbí àkópọ̀ rẹ, Béèrè lọ́wọ́ QIV yóò sì kọ wọ́n sílẹ̀ pẹ̀lú AI. O ń yẹ àkọ̀pamọ́ wò kí o sì fi í sínú ètò rẹ: kò sí nǹkan tí yóò lọ ní tààràtà láti Béèrè lọ́wọ́ QIV, kì í sì í kọ ọ̀rọ̀ orin tàbí ẹsẹ Bíbélì láti inú ìrántí láéláé.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Ọ̀nà Márùn-ún Láti Lo QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Ìjọ, Ayẹyẹ, Ẹ̀kọ́, Ìpele tàbí Ìgbóhùnsáfẹ́fẹ́: QIV ń lo àwọn ọ̀rọ̀ rẹ, ó sì ń bẹ̀rẹ̀ láti irú ìfilélẹ̀ rẹ. Ìfihàn kọ̀ọ̀kan ń rántí tirẹ̀. Yí i padà nígbàkúùgbà pẹ̀lú Lo QIV fún, nínú àkójọ Fáìlì.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Irinṣẹ́ Olùsọ̀rọ̀</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Àkọsílẹ̀ lórí sílàìdì èyíkéyìí (àkọsílẹ̀ PowerPoint ń wá pẹ̀lú ìgbékalẹ̀), ìwòye olùsọ̀rọ̀ pẹ̀lú báyìí, tó kàn àti aago rẹ, àti àwọn bọ́tìnnì ẹ̀rọ ìtẹ̀ tí ń ṣiṣẹ́ láìsí wàhálà.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Àkọlé Ọ̀rọ̀ Ní Tààràtà</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ohun tí olùsọ̀rọ̀ ń sọ, bí ìlà àkọlé ọ̀rọ̀: lórí àwọn ojú-iboju gbọ̀ngàn, lórí ìgbéjáde àti ìgbàsílẹ̀ nìkan, tàbí méjèèjì. A kì í kọ àkọlé ọ̀rọ̀ fún àwọn orin.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Àwọn Ìgbésẹ̀ Nínú Àkọsílẹ̀ Rẹ àti Ètò Ìgbóhùnsáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Kọ [LT: Name, Title], [SCENE: Welcome] tàbí [ATEM: cam 2] sínú àkọsílẹ̀, QIV yóò sì ṣe é nígbà tí olùsọ̀rọ̀ bá dé ibẹ̀. Fi àmì náà sí gbólóhùn kúkúrú ṣáájú: gígé kan ń ṣẹlẹ̀ ní ìṣẹ́jú-àáyá 1–3 lẹ́yìn ọ̀rọ̀ náà. Fún nǹkan kọ̀ọ̀kan nínú ètò ní gígùn tí a ṣètò, lórí afẹ́fẹ́ ọ̀pá ìlọsíwájú yóò sì fi bí ìfihàn ṣe ń lọ àti ìgbà tí ìwọ yóò parí hàn.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Àwọn Ìran Ń Rántí Ìpele</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Ìran kan ń rántí ètò ìpele báyìí pẹ̀lú, ó sì lè bẹ̀rẹ̀ ìgbéjáde: àwọn ojú-iboju ń yí padà lákọ̀ọ́kọ́, lẹ́yìn náà QIV máa ń béèrè “Ṣé kí a bẹ̀rẹ̀ ìgbéjáde báyìí?” nígbà gbogbo kí ó tó bẹ̀rẹ̀. Tẹ ọ̀tún lórí ìran kan láti yan ètò ìpele rẹ̀ àti ohun tí ó ń ṣe pẹ̀lú ìgbéjáde.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Gbé Jáde sí Ọ̀pọ̀ Ibi — Kí O sì Tẹ̀lé</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Pánẹ́ẹ̀lì Ìgbéjáde Tuntun</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Ìjáde › Ìgbéjáde… ní ohun gbogbo báyìí ní ojú-ìwé méje: àwọn ibi ìgbéjáde, ohùn, fídíò, ìgbàsílẹ̀, àkọlé ọ̀rọ̀ àti orí, àwọn ìjáde míì, àti àkókò. Yóò bẹ̀rẹ̀ láìpẹ́, A ń bọ̀ láìpẹ́ àti A dúpẹ́ pé ẹ wò ó ń lọ sórí ìgbéjáde pẹ̀lú títẹ̀ ẹ̀ẹ̀kan, ìgbésẹ̀, ìran tàbí àkókò sì lè bẹ̀rẹ̀ ìgbéjáde.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Bá Àwọn Ọ̀rọ̀ Tí A Kọ Mu Pẹ̀lú Ohùn</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV tún ń fetí sí ohùn ọ̀rọ̀ orin kọ̀ọ̀kan báyìí, kì í ṣe àwọn ọ̀rọ̀ tí ó gbọ́ nìkan, èyí tí ó ń ṣèrànwọ́ nígbà tí ẹgbẹ́ akọrin tàbí ẹgbẹ́ olórin aláriwo bá mú kí ọ̀rọ̀ má ṣe kedere. Pẹ̀lú Tẹ̀lé ìgbékalẹ̀ orin, àwọn sílàìdì ń tẹ̀lé ìtẹ̀léra orin (ẹsẹ, ègbè, afárá), nítorí náà àtúnsọ ègbè tó tọ́ ló máa jáde. Àwọn méjèèjì wà ní títàn nínú Ìṣètò Ìdámọ̀.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV Ń Sọ Ohun Tí Ó Ń Gbọ́ Fún Ọ</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Àmì Ó Ń GBỌ́ ń sọ bóyá ohùn tó ń wọlé dára, orin ló pọ̀ jù, ó rọlẹ̀ jù, ó pariwo jù tàbí ó dákẹ́ — àti ohun tí o lè ṣe nípa rẹ̀, bíi fífún QIV ní ohùn akọrin láti ẹ̀rọ ìdàpọ̀.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Ó Ń Wà Lójúfò Nígbà Tí Ó Ń Gbọ́</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV ń jẹ́ kí kọ̀ǹpútà àti àwọn ojú-iboju rẹ̀ wà lójúfò báyìí nígbà tí ó ń gbọ́, nítorí náà ìsìn tí kò sí ẹnikẹ́ni níbi ìdarí yóò máa tẹ̀lé e lọ. Ìyípadà tuntun nínú ìṣètò Gbogbogbò ń jẹ́ kí kọ̀ǹpútà wà lójúfò nígbàkúùgbà tí QIV bá ṣí. Jẹ́ kí kọ̀ǹpútà alágbèéká wà lórí iná, kí ìbòrí rẹ̀ sì ṣí: ìbòrí tí a tì ṣì ń mú un sùn.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Ìgbàsílẹ̀ Ìwàásù</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>GBÀ SÍLẸ̀ ń gba ìwàásù sílẹ̀, tàbí àwọn ọ̀rọ̀ rẹ̀ nìkan, Àwọn Ìgbàsílẹ̀ Àtẹ̀yìnwá sì ń fi àkọsílẹ̀ àti àkọlé ọ̀rọ̀ pamọ́. Àkọsílẹ̀ AI ń sọ ìgbàsílẹ̀ di àkọsílẹ̀ ìwàásù.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center lórí Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Fáìlì › Gbé wọlé › Planning Center… ń mú ètò ìsìn ti ètò kan wọlé láti Planning Center bí àwọn ìgbésẹ̀, pẹ̀lú ọ̀rọ̀ orin níbi tí Planning Center bá ní wọn, bí ó ti rí lórí Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Agbègbè Yàrá àti Àwọn Gbọ̀ngàn</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Ṣe ìsìn lórí agbóhùnsáfẹ́fẹ́ ní apá mìíràn ilé, bíi yàrá àfikún tàbí ibi àbáwọlé. Agbègbè kọ̀ọ̀kan ní ìpele tirẹ̀, ohùn tirẹ̀ (bass, àárín, treble àti gé ìsàlẹ̀), a sì mú un bá àwọn agbóhùnsáfẹ́fẹ́ àkọ́kọ́ mu ní àkókò. Gbọ̀ngàn kan ń pa àwọn ojú-iboju, agbóhùnsáfẹ́fẹ́ àti agbègbè tí yàrá kan ń lò mọ́, kí o lè yí yàrá padà pẹ̀lú títẹ̀ ẹ̀ẹ̀kan, àwọn gbọ̀ngàn sì ń ṣẹ̀dà láàárín Mac àti PC. Ṣí Ìjáde › Àwọn Gbọ̀ngàn…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Ohùn Àyíká Nínú Agbékọ́rí</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Àdàpọ̀ tí ó yàtọ̀ fún agbékọ́rí: ìsìn ń dún bí ẹni pé ó ń wá láti agbóhùnsáfẹ́fẹ́ méjì níwájú rẹ, èdè ìtumọ̀ kọ̀ọ̀kan sì wà ní ibi tirẹ̀, òsì tàbí ọ̀tún, kí ó lè rọrùn láti tẹ̀lé èdè méjì lẹ́ẹ̀kan náà. Àwọn agbóhùnsáfẹ́fẹ́, agbóhùn ìpele àti ẹ̀rọ ìfiránṣẹ́ kò yí padà. Tan án nínú Ìjáde › Ìṣètò Ojú-iboju… › Ohùn.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Wo Gbogbo Ojú-iboju Lẹ́ẹ̀kan Náà</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Ìjáde › Gbogbo Ojú-iboju ń fi ohun tí ojú-iboju kọ̀ọ̀kan ń gbé jáde hàn, lẹ́gbẹ̀ẹ́ ara wọn, àkójọ ÌFIHÀN sì ń jẹ́ kí o wo èyíkéyìí nínú wọn. Ojú-iboju tí a ṣètò sí A kò lò ó ń kà “kò so pọ̀”, kí o lè ṣètò àwọn ojú-iboju kí o tó so wọ́n pọ̀. Wíwò kì í yí ohun tó wà ní tààràtà tàbí lórí ìgbéjáde padà.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Àkójọ Kan Fún Gbogbo Kọ̀ǹpútà Rẹ</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Gbogbo kọ̀ǹpútà ìjọ rẹ ló ń pa àwọn orin, àkòrí, ìsìn tí a fi pamọ́ àti gbọ̀ngàn kan náà mọ́: fi orin kan kún un lórí kọ̀ǹpútà ọ́fíìsì, yóò sì wà lórí kọ̀ǹpútà ìdarí ohùn pẹ̀lú. Tan án nínú ìṣètò Àkójọ Àjọpín. A kò tíì pín àwọn àwòrán àti fídíò.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Àwọn Ìgbékalẹ̀ Tìrẹ, àti Ìgbékalẹ̀ ní Ibì Kan</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Ṣe ìgbékalẹ̀ pẹ̀lú àkọsílẹ̀ olùsọ̀rọ̀ pẹ̀lú Fáìlì › Ìgbékalẹ̀ Tuntun…, kí o sì pa á mọ́ sínú Àkójọ. Ìgbékalẹ̀ PowerPoint, Keynote tàbí PDF ń wọ inú Àkójọ báyìí nígbà gbogbo bí ìgbékalẹ̀ kan tí ó dà bí ti àkọ́kọ́, pẹ̀lú àkọsílẹ̀ olùsọ̀rọ̀ PowerPoint rẹ̀. Lórí Windows, PowerPoint ló ń ya àwọn sílàìdì nígbà tí a bá fi í sí i.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Àkójọ Irinṣẹ́ àti Bọ́tìnnì Ìparẹ́</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Dábàá Àkójọ Orin, Olùṣàkóso Ìwàásù, Àwọn Ètò Kíkà, Olùyẹ̀wò Ìtọ́kasí, Ìbòlẹ̀ Ìtumọ̀ àti Mídíà Ìtajà wà papọ̀ nínú àkójọ Irinṣẹ́ tuntun. F2 ń pa ọ̀rọ̀ rẹ́, F3 mídíà, F4 àkọlé ìsàlẹ̀ àti F5 ohun gbogbo; lórí kọ̀ǹpútà alágbèéká Mac, di fn mú.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Fi Ẹsẹ Hàn Pẹ̀lú Títẹ̀ Ẹ̀ẹ̀kan</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Ẹsẹ tí QIV gbọ́ tàbí tí ó dábàá ní bọ́tìnnì Fi hàn kan báyìí tí ó ń gbé e sórí àwọn ojú-iboju, láìsí ìgbésẹ̀ àwòtẹ́lẹ̀ mìíràn.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Gbé Jáde Bí Olùgbóhùnsáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Pánẹ́ẹ̀lì Ìgbéjáde ń fi ìgbéjáde ìnàró 9:16 àti ìjáde mímọ́ kún un, ìgbàsílẹ̀ ISO àti ìgbàsílẹ̀ pínpín, ìdádúró ìgbóhùnsáfẹ́fẹ́ àti ìpò ìdánwò, ariwo àti ìfọ̀mọ́ máíkì, àkọlé ọ̀rọ̀ lórí ìgbéjáde àti orí YouTube. Ìgbéjáde tún lè ṣiṣẹ́ ní férémù 60 ní ìṣẹ́jú-àáyá kan.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Ìfilélẹ̀ Sílàìdì Nínú Béèrè lọ́wọ́ QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Sílàìdì kọ̀ọ̀kan lè ní ìfilélẹ̀ tirẹ̀: àkọlé, àwọn kókó, àyọlò, àwòrán lẹ́gbẹ̀ẹ́ ọ̀rọ̀, tàbí àwòrán kíkún.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Ìgbọ́ Bíbélì Tó Gbọ́n Jù</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV ń dá ẹsẹ tí a kà sókè mọ̀ kódà nígbà tí oníwàásù kò sọ ibi tí ó wà. Pẹ̀lú Jẹ́ kí oníwàásù gbé ìwé kíkà síwájú ní títàn, “next verse” àti “go back a verse” ń gbé ìwé kíkà. Pẹ̀lú Bíbélì tí a ní ìwé àṣẹ fún lórí ojú-iboju, QIV ń gbọ́ pẹ̀lú Bíbélì tí a kọ́ sínú rẹ̀ ní èdè kan náà, ó sì ń fi ẹsẹ hàn nínú ìtumọ̀ tí o ní ìwé àṣẹ fún.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Ìṣètò Ìdámọ̀ Tí Olùyọ̀ǹda Kò Lè Bàjẹ́</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Àwọn ètò tí a sàmì sí A dábàá rẹ̀, àkọsílẹ̀ nípa ààlà àìléwu fún ìṣètò kọ̀ọ̀kan, àti Dá ìṣètò tí a dábàá padà láti dá ohun gbogbo padà.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>TẸ̀LÉ, DÁBÀÁ àti DÚRÓ, Tí Ó Rọrùn Láti Kà</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Ìdarí náà tóbi sí i ó sì rọrùn láti kà nínú yàrá tó ṣókùnkùn, pẹ̀lú àmì fún ìpò kọ̀ọ̀kan, àwọ̀ kíkún lórí èyí tó tàn, àti bọ́tìnnì kíákíá fún ọ̀kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Ìrísí Ń Sọ Nígbà Tí Ó Bá Fi Nǹkan Pamọ́</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Bí o bá gbé àkọlé ìsàlẹ̀, ìránṣẹ́ tàbí mídíà kan jáde tí Ìrísí ń fi pamọ́ lórí gbogbo ojú-iboju ìjọ, QIV yóò sọ bẹ́ẹ̀. Fi hàn bẹ́ẹ̀ náà yóò mú un padà.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Ìrànlọ́wọ́ Wà Nínú Rẹ̀</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Ìrànlọ́wọ́ QIV Vavozarar, nínú àkójọ Ìrànlọ́wọ́, ń ṣàlàyé bí a ṣe ń darí ìsìn, ìdámọ̀, ìgbéjáde àti àwọn mìíràn, ní gbogbo èdè 21. Ṣí i pẹ̀lú ⌘? lórí Mac tàbí F1 lórí Windows, tàbí pẹ̀lú àwọn bọ́tìnnì “?” káàkiri QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>Èdè 21</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV ń sọ èdè 21 báyìí: Yorùbá, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch àti Japanese jẹ́ tuntun nínú 3.0, pẹ̀lú Ìrànlọ́wọ́ nínú ọ̀kọ̀ọ̀kan. Yan ọ̀kan lábẹ́ Èdè nínú ìṣètò Gbogbogbò; a to ọ̀kọ̀ọ̀kan ní orúkọ tirẹ̀.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Àwọn Tuntun Míì</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Àwọn Àkọsílẹ̀ Tí A Kọ́ wà nínú Ìṣètò Ìdámọ̀ báyìí. O lè pa ọ̀pọ̀ àkòrí rẹ́ lẹ́ẹ̀kan náà, ojú-iboju Àwọn Ìwé Àṣẹ Orísun Ṣíṣí sì ń to sọ́fítíwíà tí a fi kọ́ QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Ìmúdára iṣẹ́, àtúnṣe àṣìṣe, àti ìmúdára láti jẹ́ kí àwọn ìsìn rẹ máa lọ dáadáa.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Ohun Tuntun</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>OHUN TUNTUN</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ẹ̀dà %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ó yé mi</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Àwòrán kan sí YouTube, Facebook àti àwọn mìíràn, títí dé ibi %n lẹ́ẹ̀kan náà. Bí pèpéle kan kò bá lè tẹ̀lé, yóò di pupa, yóò sì tún bá a mu, àwọn yòókù kò sì ní ní ìṣòro. Kódà pẹ̀lú ibi ìgbéjáde kan ṣoṣo, ìgbéjáde íńtánẹ́ẹ̀tì tó lọ́ra kò tún ní mú kí ìgbéjáde rẹ máa lọ sẹ́yìn sí i. Ìlera ìgbéjáde ń fi hàn ní ìwòfìrí kan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: ó ṣì ń yí padà lẹ́yìn ìṣẹ́jú kan — a fò ó</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>N kò kọ ọ̀rọ̀ orin kankan. Lẹ àwọn ọ̀rọ̀ náà, tàbí yan orin náà láti inú àkójọ rẹ tàbí SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Sílàìdì kan béèrè fún ìfilélẹ̀ tí QIV kò ní (“%1”), nítorí náà ó ń lo Àwọn kókó.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Sílàìdì kan béèrè fún ìfilélẹ̀ tí QIV kò ní (“%1”), nítorí náà ó ń lo Àkọlé.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Sílàìdì kan ní ju kókó 4 lọ, nítorí náà àwọn yòókù lọ sí sílàìdì tó kàn.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Sílàìdì Àwọn ìṣirò kan ní ju nọ́ńbà 3 lọ, nítorí náà àwọn yòókù lọ sí sílàìdì tó kàn.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Àwọ̀ àfihàn ṣòro láti rí lórí ìpìlẹ̀, nítorí náà QIV yí i padà láti %1 sí %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Àwọ̀ ọ̀rọ̀ ṣòro láti kà lórí ìpìlẹ̀, nítorí náà QIV yí i padà láti %1 sí %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Fọ́ǹtì “%1” kò sí lórí kọ̀ǹpútà yìí, nítorí náà QIV lo %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV kò lè ka àwọ̀ “%1”, nítorí náà ó lo tirẹ̀.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV kò rí %1 nínú Bíbélì rẹ. Sílàìdì náà ń fi ìtọ́kasí nìkan hàn.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Àyọlò láti %1 ti di sílàìdì Bíbélì báyìí, pẹ̀lú àwọn ọ̀rọ̀ láti inú Bíbélì rẹ.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 gùn, nítorí náà sílàìdì náà ń fi ẹsẹ 8 àkọ́kọ́ rẹ̀ hàn.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>O kò sí lórí ayélujára. Béèrè lọ́wọ́ QIV nílò íńtánẹ́ẹ̀tì.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Béèrè lọ́wọ́ QIV pẹ́ jù láti dáhùn. Yẹ ìsopọ̀ rẹ wò kí o sì gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Wọlé sí QIV láti lo Béèrè lọ́wọ́ QIV, tàbí fi kọ́kọ́rọ́ Anthropic tìrẹ kún un nínú Ìṣètò.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>O ti lo gbogbo ìbéèrè Béèrè lọ́wọ́ QIV rẹ fún báyìí. Gbìyànjú lẹ́ẹ̀kan sí i lẹ́yìn náà.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Iṣẹ́ QIV kọ ìbéèrè yìí. Gbìyànjú lẹ́ẹ̀kan sí i láìpẹ́.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Kóòdù %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Àyẹ̀wò àìléwu QIV dá ìbéèrè yìí dúró. Sọ ọ́ ní ọ̀nà mìíràn tàbí yọ ọ̀rọ̀ tí o lẹ̀ tí ó ń fúnni ní àṣẹ kúrò.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Ẹ̀dà QIV yìí nílò àtúnṣe fún Béèrè lọ́wọ́ QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Béèrè lọ́wọ́ QIV kò sí báyìí.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Béèrè lọ́wọ́ QIV kò lè ṣèrànwọ́ pẹ̀lú ìbéèrè yìí. Gbìyànjú láti sọ ọ́ ní ọ̀nà mìíràn.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Béèrè lọ́wọ́ QIV dá ohun tí kò lè lò padà, kódà lẹ́yìn ìgbìyànjú kejì. Gbìyànjú lẹ́ẹ̀kan sí i, tàbí tún ìbéèrè rẹ sọ.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Sílàìdì ọ̀rọ̀ orin tí a fi sílẹ̀: %n. Ọ̀rọ̀ wọn kò sí nínú ọ̀rọ̀ orin tí o lẹ̀.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Sílàìdì tí a fi sílẹ̀: %n. Àkọ̀pamọ́ orin kan ní àkọlé rẹ̀ àti ọ̀rọ̀ orin tí o lẹ̀ nìkan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Ọ̀rọ̀ tí a gé kúrú kí ó lè bá ojú-iboju mu: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Sílàìdì òfo tí a fi sílẹ̀: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Ìyípadà lójijì</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Ìparẹ́</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Ìparẹ́ àdàpọ̀</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Yọ̀ Sókè</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Yọ̀ Sílẹ̀</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>GBOGBO</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>ÌPL</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>ÌJỌ</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Dìde</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Yíyọ̀</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Láti bàìbàì sí kedere</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Ọ̀rọ̀ kan lẹ́yìn òmíràn</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Ẹ̀rọ ìtẹ̀wé</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>A kò lè kà á bí ChordPro / ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>A ti gbé %1 wọlé láti SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Kò sí ọ̀rọ̀ orin nínú rẹ̀</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>A ti gbé e wọlé bí orin</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>A ti gbé sílàìdì %n wọlé bí ọ̀rọ̀</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>A kò lè yà %1. Fáìlì náà lè ti bàjẹ́ tàbí ó ní ọ̀rọ̀ aṣínà.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Ìyípadà LibreOffice kùnà</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>A kò fi LibreOffice sí i (ṣe ìgbàsílẹ̀ láti https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>A ti gbé e wọlé bí ìgbésẹ̀ ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Kò sí ọ̀rọ̀ orin nínú ìgbékalẹ̀ yìí</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>A ti gbé “%1” wọlé</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>A ti gbé e wọlé bí ìgbésẹ̀ ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (a fi ìlà kọ́ọ̀dù àti tablature %n sílẹ̀)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (a fi ìlà kọ́ọ̀dù %n sílẹ̀)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (a fi ìlà tablature %n sílẹ̀)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 kì í ṣe fáìlì lásán (páìpù, ẹ̀rọ tàbí sọ́kẹ́ẹ̀tì), nítorí náà a kò kà á.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>A ti fagilé</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>A kọ̀ ọ́: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>A ti gbé ojú-ìwé %n wọlé gẹ́gẹ́ bí “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 kì í ṣe fáìlì ọ̀rọ̀ (dátà binary ló wà nínú rẹ̀), nítorí náà a kò gbé e wọlé.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>A kò gbé %1 wọlé: ìlà kan nínú rẹ̀ ní lẹ́tà %L2, kò sì sí orin tí ìlà rẹ̀ ju lẹ́tà %L3 lọ.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>A kò gbé %1 wọlé: “%2” yóò di orin kan ṣoṣo tó ju apá %L3 tàbí ìlà %L4 lọ, kò sì sí orin tó gùn tó bẹ́ẹ̀. Bí fáìlì náà bá ní ọ̀pọ̀ orin, bẹ̀rẹ̀ ọ̀kọ̀ọ̀kan pẹ̀lú {title:} tàbí {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>A gbé %1 nínú orin %n wọlé, lẹ́yìn náà a fagilé e</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>A gbé orin %n wọlé sínú Àkójọ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Ìwọlé yìí kò bẹ̀rẹ̀ láti QIV yìí, nítorí náà a kò kà á sí. Tẹ “So Planning Center pọ̀” lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center kò fi ìwọlé ránṣẹ́. Gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>A kò lè pa ìwọlé mọ́ sórí kọ̀ǹpútà yìí, nítorí náà a kò fi í pamọ́. Ríi dájú pé QIV lè kọ ìṣètò rẹ̀, lẹ́yìn náà gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>A ti so mọ́ Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>A kò lè ka ìdáhùn Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>So Planning Center pọ̀, tàbí tẹ App ID àti Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center kò gba ìwọlé náà. Tún un so pọ̀.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Ìbéèrè Planning Center kùnà (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>A kò lè dé Planning Center. Yẹ ìsopọ̀ íńtánẹ́ẹ̀tì wò.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Ìdáhùn Planning Center ní ju nǹkan %n lọ fún ètò kan; a kò gbé e wọlé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Kì í ṣe ìwé ProRevozoruv 7 tí QIV lè kà.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>A kò rí ọ̀rọ̀ orin kankan — gbogbo sílàìdì inú ìwé yìí ṣófo (ìgbékalẹ̀ mídíà nìkan tàbí àwòṣe òfìfo).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>A ti gbé Orin ProRevozoruv wọlé</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>A kò lè ka %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Ìbẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Àárín</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Jẹ́jẹ́</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Ìdáhùn</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>ó bá %1 mu</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>ó yẹ %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>èdè bá a mu</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>a kọ̀ ọ́</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>ìsopọ̀ ti pa dé</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>a kò rí àdírẹ́sì náà</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>kò sí ìdáhùn</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL server kò tọ́</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>ohun tó kọjá kéré jù láti wọ̀n</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ó dáa, ó gbé %2 Mb/s (ìgbéjáde nílò %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ó dáa, %2 Mb/s wà (ìgbéjáde nílò %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: ó há, %2 Mb/s wà, ìgbéjáde sì nílò %3. Dín bitrate kù fún àyè díẹ̀.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: kò tó, %2 Mb/s wà, ìgbéjáde sì nílò %3. Dín bitrate kù tàbí gbé e jáde sí ibi díẹ̀.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: a lè dé server (%2 ms); a kò wọn ìgbéjáde</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: a lè dé server; a kò wọn ìgbéjáde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: a kò lè dé server (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>ìgbéjáde ìdánwò ti dúró</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>a kò wọn nǹkan kan</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>gígùn kan kọjá òpin ìránṣẹ́ rẹ̀</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>àwọn iye rẹ̀ wọnú ara wọn jù</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>ó ní iye kan tí a kò mọ irú rẹ̀ (0x%1)</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>ohun tó ju 1 MB lọ ló dé ṣáájú rẹ̀</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>ó ṣètò ìwọ̀n chunk sí %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>a kò lè ka ìdáhùn sí %1: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>ìdáhùn sí createStream kò ní ID stream tó ṣeé lò</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: a lè dé server (%2 ms), ṣùgbọ́n a kọ ìdáhùn rẹ̀: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ohun tí sáfà náà fi ránṣẹ́ kì í ṣe RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>ìsopọ̀ ti pa dé</translation>
    </message>
</context>
</TS>
