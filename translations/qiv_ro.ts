<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Afișează parola</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>S-a păstrat doar primul diapozitiv.</numerusform>
            <numerusform>S-au păstrat doar primele %n diapozitive.</numerusform>
            <numerusform>S-au păstrat doar primele %n de diapozitive.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puncte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagine la stânga</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anunț</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Versuri</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Secțiune</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declarație</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Colectă</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Cifre</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redă</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Niciun model de detectare ales — alegeți unul în Setări de detectare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Modelul de detectare nu a putut fi încărcat: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Pe ecran: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scriptură</translation>
    </message>
    <message>
        <source>now</source>
        <translation>acum</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>acum %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>acum %1 min</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sigur</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>probabil</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>nesigur</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Cântare · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Potrivire: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Banca de cântări</translation>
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
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Coș media: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>„%1” nu are playlisturi media de preluat</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>serviciul %1: %2 noi, %3 deja în bibliotecă</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>serviciile %1: %2 noi, %3 deja în bibliotecă</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 lipsă</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Nimic din „%1” nu a putut fi găsit — face trimitere la %2, dar niciunul dintre fișierele lor nu a fost găsit.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Nu s-a găsit nimic de importat în %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 în %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 media lipsă, marcate pentru reconectare</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importat</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 a ajuns în bibliotecă, nu în desfășurător</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — încă nepreluat: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n prezentare</numerusform>
            <numerusform>%n prezentări</numerusform>
            <numerusform>%n de prezentări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n cântare</numerusform>
            <numerusform>%n cântări</numerusform>
            <numerusform>%n de cântări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist în desfășurător</numerusform>
            <numerusform>%n playlisturi în desfășurător</numerusform>
            <numerusform>%n de playlisturi în desfășurător</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n temă</numerusform>
            <numerusform>%n teme</numerusform>
            <numerusform>%n de teme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n fișier media</numerusform>
            <numerusform>%n fișiere media</numerusform>
            <numerusform>%n de fișiere media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist media</numerusform>
            <numerusform>%n playlisturi media</numerusform>
            <numerusform>%n de playlisturi media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dosar</numerusform>
            <numerusform>%n dosare</numerusform>
            <numerusform>%n de dosare</numerusform>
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
        <translation>Discul înregistrărilor este plin. Înregistrarea se va opri.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Spațiu pentru aproximativ %1 min de înregistrare pe acest disc.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Spațiu pentru aproximativ %1 h de înregistrare pe acest disc.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Spațiu pentru mai puțin de 1 min de înregistrare pe acest disc.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Discul înregistrărilor este plin. Faceți loc sau alegeți alt dosar înainte de înregistrare.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Reconectate %1 din %2 fișiere lipsă.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Nicio media lipsă de reconectat.</translation>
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
        <translation>Animație</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapozitive</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Pe dispozitiv (model englez integrat)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Modelul integrat înțelege doar engleză: recunoașterea pe acest computer în această limbă are nevoie de un model Whisper. Descărcați-l mai jos sau puneți „%1” în dosarul „models” (Ajutor › Arată dosarul modelelor Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Nu s-a găsit manifestul playlistului — se aștepta un fișier `data` în .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Arhiva .proPlaylist nu a putut fi deschisă: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Arhiva .proPlaylist nu a putut fi deschisă: nu este un fișier zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Arhiva .proPlaylist nu a putut fi deschisă: nu conține nimic lizibil.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>„%1” nu este un fișier de playlist ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Arhiva .proPlaylist nu a putut fi deschisă: nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Arhiva .proPlaylist nu a putut fi deschisă: nu s-a putut crea un dosar temporar.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>dosar</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>playlist inteligent</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (fișier lipsă)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 lipsă, marcate pentru reconectare</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — încă nepreluat: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist media</numerusform>
            <numerusform>%n playlisturi media</numerusform>
            <numerusform>%n de playlisturi media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dosar</numerusform>
            <numerusform>%n dosare</numerusform>
            <numerusform>%n de dosare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n playlist inteligent</numerusform>
            <numerusform>%n playlisturi inteligente</numerusform>
            <numerusform>%n de playlisturi inteligente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n fișier media</numerusform>
            <numerusform>%n fișiere media</numerusform>
            <numerusform>%n de fișiere media</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dosar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Acest model știe doar engleză — treceți la Base — Multilingv (sau descărcați un model multilingv mai mare) pentru limba aleasă.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Pentru această limbă se folosește Large v3 Turbo, indiferent de PC: Base nu o poate transcrie util, iar o transcriere lentă e mai bună decât una greșită.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Acest PC a rămas în urmă cu Large v3 Turbo în timpul unui serviciu, așa că QIV a trecut la modelul mai rapid. Puteți alege în continuare Turbo mai sus.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV folosește Large v3 Turbo pe acest PC: pe coruri înregistrate a găsit cântarea corectă mult mai des decât Base și este cel mai precis model pentru fiecare limbă. Dacă rămâne în urmă în timpul unui serviciu, QIV trece singur la Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV folosește Base pe acest PC: Large v3 Turbo are nevoie de cel puțin %1 GB de memorie și %2 fire de procesor ca să țină pasul cu un serviciu live. Puteți alege în continuare Turbo mai sus.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 este prea mare pentru import (peste 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>citit ca Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Această limbă are nevoie de Large v3 Turbo, care nu este încă pe acest computer: descărcați-l mai jos.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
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
        <translation>Intră live</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Încheie stream-ul</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Pornește înregistrarea</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Elementul „%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macrocomanda „%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Telecomanda de pe telefon</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Telecomanda de pe telefon (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Programarea (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Un tablou</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Acum în stream. Faceți clic ca să-l scoateți.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Puneți asta în stream. Sunetul continuă.</translation>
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
        <translation>ÎNTÂRZIERE %1 s</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertical 9:16</translation>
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
        <translation>Destinații</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Subtitrări &amp; capitole</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Ieșiri suplimentare</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Programare &amp; control</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Stream și înregistrare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Declanșator</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Redenumește…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Aranjare scenă</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Lasă neschimbat</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Stream și înregistrare…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Șterge tabloul</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Tablou nou</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Capturează starea actuală a ieșirilor (element, look, negru, benzi) ca un tablou pe care îl puteți relansa mai târziu.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturează</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Tabloul %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Redenumește tabloul</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Numele tabloului</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Bitrate coborât la %1 — rețeaua ei nu duce mai mult. Urcă din nou singur.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Culoare hex</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (niciun model încărcat)</translation>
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
        <translation>Mesaje primite</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 can.</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>intrare implicită</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Toate intrările, mixate împreună</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Intrarea %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Intrările %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Intrările %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Intrarea e bună — QIV aude vocile.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Mai ales muzică — QIV va pierde cuvinte.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Prea încet ca QIV să audă bine cuvintele.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Prea tare — intrarea distorsionează.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Niciun sunet nu ajunge la QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Se verifică intrarea…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Dați-i lui QIV un send doar cu voci de la mixer, în loc de un microfon de sală sau mixul complet.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Măriți câștigul de intrare pe interfață sau nivelul send-ului pe mixer.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Coborâți send-ul de pe mixer sau câștigul interfeței până când vârfurile rămân sub scala maximă.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Verificați dispozitivul de intrare de mai sus, cablul și că send-ul de pe mixer e deschis.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>vârf %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>bandă vocală %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>muzică %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Sală liniștită</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Voci încete, sală mică. Aude vorbirea mai slabă.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Majoritatea bisericilor. Un început bun.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Formație puternică</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Formație completă, sală zgomotoasă. Ignoră mai mult zgomotul sălii.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Așteaptă să fie sigur. Mai puține cântări greșite, schimbă mai încet.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Echilibrat</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Recomandat pentru majoritatea serviciilor.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Schimbă mai devreme. Poate alege mai des o cântare greșită.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Pragul de liniște e peste plafonul de ocolire, așa că QIV sare aproape tot. Alegeți o presetare ca să reparați.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Pragul de liniște e ridicat: vocile încete s-ar putea să nu fie auzite.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Pragul de liniște e foarte jos: zgomotul sălii poate fi transcris ca vorbe.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Plafonul de ocolire e ridicat: cântatul poate fi sărit ca muzică.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Plafonul de ocolire e foarte jos: instrumentele pot fi transcrise ca vorbe.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Așa e foarte strict: cântările s-ar putea să nu fie niciodată confirmate. Se recomandă Echilibrat.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Așa e foarte permisiv: poate fi luată o cântare greșită. Se recomandă Echilibrat.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Versuri</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Numele secțiunii</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Textul versetului</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referință</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Referință și traducere</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitlu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puncte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribuire</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corp</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Când</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legendă</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Text personalizat…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 pag.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>LIPSĂ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>SE REDĂ</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>FUNDAL</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>faceți clic pentru import</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Traducere activă:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Traduceri disponibile:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Traduceri online (cu licență)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Fișierele de traducere proprii nu pot fi adăugate. Distribuirea majorității traducerilor ține de licențe, așa că QIV include Biblii din domeniul public și le oferă pe cele cu licență prin Descarcă traduceri.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Descarcă traduceri…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Capitole descărcate</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Șterge capitolele descărcate…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Pe acest computer nu sunt salvate capitole din Biblii online.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Ștergeți capitolele descărcate?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Deschide Setări de detectare…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>implicit</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 can. · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIV</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Configurarea audio detaliată se află în Detectare → Setări de detectare…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Dispozitiv de intrare pentru transcriere</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Caută din nou dispozitivele audio</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Alegeți microfonul sau interfața pe care QIV o ascultă în timpul transcrierii. Cea implicită (intrarea sistemului) are o stea.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nu s-au găsit dispozitive de intrare audio.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Felul în care detectarea ascultă și recunoaște cântările se setează în Detectare › Setări de detectare….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Mixer video ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Control Blackmagic ATEM prin UDP. Legați macrocomenzi / intrări de elemente pentru comutare dintr-un clic.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Activează ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Cu aceasta pornită, Editează elementul primește un rând MIXER VIDEO: dați unui element un număr de intrare și ATEM taie pe ea în clipa în care elementul devine live. Declanșarea macrocomenzilor nu e oferită — comanda ei nu a fost confirmată niciodată pe hardware real, iar un element care dă negru în timpul unui serviciu e mai rău decât unul care nu face nimic.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testează conexiunea</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Conectat</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Niciun răspuns</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Implicită sistemului</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Se aplică la repornirea QIV Vavozarar. Este separată de limba vorbită din Setări de detectare.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Ține acest computer treaz cât timp QIV e deschis</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV ține deja treze computerul și ecranele cât ascultă sau afișează ceva pe un ecran. Porniți asta ca să-l țină treaz cât timp QIV e deschis. Țineți un laptop în priză și cu capacul deschis.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Pornește detectarea la lansare</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Începe să asculte la scurt timp după deschiderea QIV. Oprit: QIV ascultă doar după ce apăsați PORNEȘTE.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Trimite date de utilizare către QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Aceeași alegere ca Detectare › Trimite date de utilizare.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Include titlurile cântărilor în datele trimise</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Opțional și oprit până îl porniți. Ne arată cu ce cântări are probleme detectarea.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Folosește QIV pentru</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Setează cuvintele pe care le folosește QIV (un serviciu, un eveniment, o lecție, un spectacol, un episod), dacă recunoașterea vocală se așteaptă la vocabular de închinare și o aranjare de pornire.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Afișează fila Biblie</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Subtitrări live</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Pe ecrane</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Doar stream și înregistrare</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Ecrane și stream</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Afișează ce spune vorbitorul într-o bandă de subtitrare: pe ecranele din sală, în stream, în înregistrare și în fluxurile video, sau în ambele. Cântările nu sunt subtitrate.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Gestionează media automat</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Copiază media importate în aplicație, ca nimic să nu se strice când fișierul original e mutat, șters sau se află pe un disc deconectat. Oprit = folosește căile fișierelor originale.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Numărul licenței CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>de ex. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Afișat mic în colțul diapozitivelor cu versuri proiectate, cum cere licența CCLI. Lăsați gol ca să nu apară nimic. Cântările au și propriul număr CCLI, un câmp separat al cântării.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Exportă utilizarea cântărilor (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Fiecare cântare care a fost live, după dată, cu numărul ei CCLI — pentru raportul de utilizare CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scurtături</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Scurtăturile sunt afișate lângă intrările lor din bara de meniu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Preluate din meniuri, deci mereu la fel.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Nicio scurtătură atribuită.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Versiunea actuală:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Caută actualizări…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Căi de căutare pentru media lipsă</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adaugă dosar…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Adaugă dosar de căutare</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Reconectează media lipsă</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Dosare căutate după numele fișierului pentru a reconecta media dispărute. Nu e nevoie dacă Gestionează media automat e pornit.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Utilizarea cântărilor</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Nicio utilizare a cântărilor înregistrată încă.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>%1 nu a putut fi scris: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Trimite ieșirea pentru public ca flux NDI în rețeaua locală.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Aflați mai multe despre NDI® la %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime NDI pregătit</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NEINSTALAT</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Instalează runtime NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Interfețe locale (pentru tablete de operare la distanță)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>O aplicație de operare la distanță poate ajunge la panou la una dintre aceste adrese.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Acest cont are deja o bibliotecă partajată</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Folosiți biblioteca partajată: cântările, temele și serviciile salvate de pe acest computer sunt copiate în Documente › QIV Vavozarar, apoi înlocuite cu cele partajate. Locațiile lui rămân și sunt adăugate în biblioteca partajată.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Adăugați-le pe ale mele: elementele acestui computer sunt adăugate. Unde amândouă au același element, câștigă editarea mai nouă, iar cealaltă rămâne ca și copie.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Folosește biblioteca partajată</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Adaugă-le pe ale mele</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Biblioteca partajată e goală</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Partajează biblioteca acestui computer</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>nimic din ea nu a putut fi citit</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NEATRIBUIT</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ATRIBUIT</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DEZACTIVAT</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predică</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferință</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Pornește/oprește detectarea cântărilor și a Scripturii</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIV</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>ASCULTĂ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>FĂRĂ CUVINTE</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Sunetul ajunge la QIV, dar de 15 secunde nu a venit niciun cuvânt. E în regulă în timpul unei piese instrumentale; altfel verificați dispozitivul de intrare și câștigul microfonului. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>SE ÎNCARCĂ MODELUL</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Acest PC nu a ținut pasul cu modelul vocal mare, așa că QIV trece la cel mai rapid (Base). Ascultarea continuă. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV își încarcă modelul vocal — detectarea începe când e gata. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>RĂMÂNE ÎN URMĂ</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Acest PC nu ține pasul cu modelul vocal și sare peste sunet. Alegeți modelul mai rapid (Base) în Setări de detectare. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODEL EȘUAT</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Modelul vocal nu s-a încărcat, așa că nu se transcrie nimic. Deschideți Setări de detectare și alegeți alt model, sau reporniți QIV. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFON PIERDUT</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Microfonul de detectare s-a pierdut. Verificați cablul sau interfața, apoi faceți clic pentru a încerca din nou.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MICROFON INTEGRAT</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Intrarea aleasă pentru detectare nu e conectată, așa că QIV ascultă printr-o altă intrare (de obicei microfonul PC-ului). Reconectați-o sau alegeți o intrare în Setări de detectare. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Potrivire cântare %1% — sigur înseamnă că depășește cântarea următoare cu ÎNCREDEREA MINIMĂ (%2x), destul cât s-o ducă live.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Potrivire element rostit %1% — sigur înseamnă că atinge ÎNCREDEREA MINIMĂ (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>FĂRĂ MICROFON</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Nu s-a putut deschide niciun microfon pentru comenzile vocale. Verificați că unul e conectat și ales în Setări de detectare.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERATOR</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Microfonul operatorului — comenzi vocale. Faceți clic pentru pornire.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Microfonul operatorului pornește…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Microfonul operatorului activ — spuneți „next”, „blank”, „show John 3:16”. Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>niciun ecran</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>negru</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>NICIO LOCAȚIE</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Alegeți o locație (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Locație: %1 — faceți clic pentru schimbare (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK neinstalat. Faceți clic pentru instrucțiunile de instalare.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI pregătit — setați destinația unui ecran pe NDI în Configurare ecrane.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n ecran în rețea.</numerusform>
            <numerusform>%n ecrane în rețea.</numerusform>
            <numerusform>%n de ecrane în rețea.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Porniți o destinație cu URL de server și cheie de stream.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>serverul a refuzat conexiunea — verificați adresa și portul serverului</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>niciun răspuns de la adresă — verificați adresa serverului și că serverul funcționează</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>numele serverului nu a fost găsit — verificați adresa serverului</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>serverul a refuzat ID-ul stream-ului — verificați ID-ul stream-ului</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>serverul a refuzat cheia sau numele stream-ului — verificați cheia</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>destinația nu acceptă acest codec — dați-i o ieșire H.264 proprie</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>fraza de acces SRT e greșită — trebuie să fie aceeași cu a receptorului</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>conexiunea cu serverul s-a întrerupt</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>nu s-a putut conecta — verificați adresa SRT, ID-ul stream-ului și fraza de acces</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>nu s-a putut conecta — verificați URL-ul serverului și cheia de stream</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (rezervă)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Test local (nimic nu iese de pe acest PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Necesită aproximativ %1 Mb/s upload</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>ultimul test: %1 disponibili</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Upload-ul internetului nu poate duce acest stream. Coborâți bitrate-ul sau transmiteți către mai puține destinații odată.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexiune pierdută</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Nu ține pasul</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Nu transmite</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Upload lent</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Pierde cadre</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Lățime de bandă mică</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconectat</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Nimic nu ajunge la server. Verificați conexiunea la internet; QIV continuă să încerce.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Acest PC nu produce cadrele destul de repede; internetul nu e de vină. Închideți alte aplicații.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Acest PC nu produce cadrele destul de repede; internetul nu e de vină. Închideți alte aplicații sau transmiteți la 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Trimite %1 din %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Se măsoară…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Cadre pierdute: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Reconectări: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Reconectare %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Se reconectează…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Căzut din %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Următoarea încercare în %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Se încearcă acum</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(încercarea %1 din %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Bitrate coborât</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Nu e în acest stream</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Necesită un server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Necesită o cheie</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Folosit în modul test</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pregătit</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>MUT</translation>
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
        <translation>PORNIT</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OPRIT</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Caută actualizări la pornirea QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>La 8 secunde după fiecare pornire, QIV întreabă serverul de actualizări dacă există o versiune mai nouă. Nu se trimite nimic despre dumneavoastră sau serviciile dumneavoastră.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Nu se aude nimic: intrarea implicită a sistemului trimite doar liniște. Verificați cablul și că send-ul de pe mixer e deschis sau alegeți altă intrare în Setări de detectare.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Nu se aude nimic: intrarea „%1” trimite doar liniște. Verificați cablul și că send-ul de pe mixer e deschis sau alegeți altă intrare în Setări de detectare.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>FĂRĂ SUNET</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV folosește runtime-ul NDI (libndi) din NDI SDK gratuit. Descărcați NDI SDK pentru Linux de la %1, instalați-l, apoi închideți și reporniți QIV — insigna NDI din bara de sus se aprinde când runtime-ul este găsit.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Ștergeți „%1” din bibliotecă?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Ștergeți %n element din bibliotecă?</numerusform>
            <numerusform>Ștergeți %n elemente din bibliotecă?</numerusform>
            <numerusform>Ștergeți %n de elemente din bibliotecă?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Ștergeți „%1” din serviciu?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Ștergeți %n element din serviciu?</numerusform>
            <numerusform>Ștergeți %n elemente din serviciu?</numerusform>
            <numerusform>Ștergeți %n de elemente din serviciu?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Ștergeți „%1” din coșul media?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Ștergeți %n element din coșul media?</numerusform>
            <numerusform>Ștergeți %n elemente din coșul media?</numerusform>
            <numerusform>Ștergeți %n de elemente din coșul media?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>De la intrarea „%1” nu vine nimic. QIV nu aude nimic până revine; OPREȘTE încheie ascultarea.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>De la intrarea „%1” nu vine nimic. Verificați cablul sau interfața, apoi faceți clic pentru a încerca din nou.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>fișierul nu a putut fi redeschis</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>nimic din fișier nu a putut fi păstrat</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>fișierul nu a putut fi tăiat la ultimul fragment întreg</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Transmit: %1 din %n ecran NDI.</numerusform>
            <numerusform>Transmit: %1 din %n ecrane NDI.</numerusform>
            <numerusform>Transmit: %1 din %n de ecrane NDI.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>„%1” conține mai mult decât poate avea o temă (%2 aranjamente, %3 obiecte în total), așa că nu a fost importat.</translation>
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
        <translation>Anunț</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Cântare</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scriptură</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predică</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Rugăciune</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Colectă</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronometru</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Editează elementul</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adaugă element</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Editează pe loc titlul, tipul și diapozitivele acestui element.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Creează un element nou la sfârșitul desfășurătorului.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITLU</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Fără titlu</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>TIP DE CONȚINUT</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>DIAPOZITIVE (OPȚIONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Un diapozitiv pentru fiecare bloc separat de un rând gol. Rândurile dintr-un bloc devin rânduri ale diapozitivului. Lăsați gol ca titlul să fie singurul diapozitiv.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REFERINȚĂ</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Ioan 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TRADUCERE</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>VDC</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSETE</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Un verset pe rând (sau separate de rânduri goale pentru mai multe diapozitive).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Avansează automat după</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURATĂ PLANIFICATĂ</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Cronometrează acest element în desfășurător</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Bara de desfășurare arată timpul acestui element față de ea cât e în emisie.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>MIXER VIDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Taie ATEM pe intrarea</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Se declanșează când acest element devine live — în același moment cu sunetul lui.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Salvează elementul</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Toate ecranele</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOZITIVUL %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scriptură</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Imagine</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(gol)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Aranjamente</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARANJAMENTE</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ARANJAMENTE SALVATE</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SECȚIUNI  (ATINGEȚI PENTRU A ADĂUGA)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ORDINE  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Numele aranjamentului (de ex. Versiune scurtă)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Salvează aranjamentul</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Atingeți secțiunile din stânga ca să construiți ordinea. Repetările sunt permise.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(lipsă)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Cântarea ale cărei aranjamente le editați</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Întreabă QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Diapozitive dintr-o cerere. De aici nu devine nimic live.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Ce să creeze QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Descrieți diapozitivele: la ce folosesc, câte, ce trebuie să spună.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Încercați un exemplu</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Lipiți notițe sau versuri (opțional)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Dintr-o fotografie sau o scanare…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Citește cuvintele dintr-o fotografie a unui buletin, a unei foi cu cântări sau a unor notițe scrise de mână, pe acest PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Adaugă un fișier…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Adaugă cuvintele unui fișier PowerPoint, Word, PDF sau text, citit pe acest PC. Puteți și trage un fișier pe casetă.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Notițe de predică, o schiță sau cuvintele unei cântări. QIV nu scrie niciodată versuri sau versete biblice din memorie.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Fotografiile și fișierele sunt citite pe acest PC. Cererea și textul lipit ajung la Anthropic prin serviciul QIV doar când apăsați Creează diapozitive. Versuri în diapozitive (fără AI) nu părăsește niciodată acest PC.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV vă scrie diapozitivele…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>De obicei durează sub un minut.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Salvează și în biblioteca de cântări</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Cântarea ajunge și în biblioteca de cântări, gata pentru data viitoare.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Salvează și în bibliotecă</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Diapozitivele ajung și în bibliotecă, la Prezentări, gata pentru data viitoare.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Versuri în diapozitive (fără AI) funcționează în continuare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Păstrează doar tema</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Se inserează…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Inserează în desfășurător</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Versuri în diapozitive (fără AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Împarte versurile lipite în diapozitive pe acest PC, ca la Cântare nouă. Funcționează offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Creează diapozitive</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotografii (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF sau text (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Alegeți o fotografie sau o scanare</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Alegeți un fișier PowerPoint, Word, PDF sau text</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Schimbați-l… (de ex. mai îngroșat, mai puține cuvinte pe diapozitiv)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Schimbă</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Acest diapozitiv</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aranjare</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Afișează aceleași cuvinte în altă aranjare, fără AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Refaceți-l… (opțional: spuneți cum)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Reface acest diapozitiv</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Creează o versiune nouă doar pentru acest diapozitiv; celelalte rămân cum sunt.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ciorna dumneavoastră</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapozitiv</numerusform>
            <numerusform>%n diapozitive</numerusform>
            <numerusform>%n de diapozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Look nou: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema actuală</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV modifică ciorna…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Această ciornă e doar un look, fără diapozitive. Păstrați tema sau schimbați cererea.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Diapozitivul %1 · notițe pentru vorbitor</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Nicio notiță pentru vorbitor pe acest diapozitiv.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Afișat pe %n diapozitiv</numerusform>
            <numerusform>Afișat pe %n diapozitive</numerusform>
            <numerusform>Afișat pe %n de diapozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Fundalul temei</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Se reface…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Încă nu s-au găsit imagini stock. Puteți adăuga propria imagine după inserare.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Imaginile stock au nevoie de o cheie Pixabay (Preferințe). Puteți adăuga propria imagine după inserare.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+încă %n diapozitiv</numerusform>
            <numerusform>+încă %n diapozitive</numerusform>
            <numerusform>+încă %n de diapozitive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Tema „%1” a fost adăugată în bibliotecă.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>„%1” adăugat în desfășurător și în bibliotecă. Nimic nu e live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>„%1” adăugat în desfășurător. Nimic nu e live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>„%1” adăugat în desfășurător și în biblioteca de cântări. Nimic nu e live.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Anulează (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>„%1” a fost scos din nou.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>S-a adăugat prima parte din %1 (e lung).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>S-au adăugat cuvintele din %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV nu poate citi %1. Încercați o fotografie sau un fișier PowerPoint, Word, PDF sau text.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV nu poate citi %1. Încercați un fișier PowerPoint, Word, PDF sau text.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>În %1 nu sunt cuvinte pe care QIV să le poată citi.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV nu a putut deschide %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anunțuri</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Șase diapozitive cu anunțuri pentru duminica tinerilor, 2 nov., ora 16, sala B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Diapozitive de predică din notițele mele</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Diapozitive de predică din notițele mele: un titlu, punctele principale, textele biblice și un citat de încheiere, cu notițe pentru vorbitor</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Versuri în diapozitive</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Transformă aceste versuri în diapozitive, 2 rânduri pe diapozitiv</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Un look nou</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Un look cald de toamnă cu titluri mari cu serife</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordinea de zi</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>O ordine de zi pentru adunarea membrilor: bun venit, rapoarte, rugăciune și încheiere</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapozitive</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Cântare</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Un look</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Look nou din cererea mea</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema actuală</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV nu a putut reface acel diapozitiv, așa că a rămas cum era.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>În casetă nu sunt versuri din care să se facă diapozitive.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>„%1” a cerut mixerului să taie, dar ATEM nu e conectat.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Căști</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>sunetul elementului</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>fișierul media nu a fost găsit</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>traducere: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>niciun dispozitiv de ieșire atribuit</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>dispozitivul nu acceptă acest format audio</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>dispozitivul nu a putut fi deschis</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>dispozitiv neconectat</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>dispozitivul cade mereu</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Sală (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor de scenă</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / căști</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>nimic pe ecran</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, diapozitivul %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Înapoi la %1. QIV nu va mai lua „%2” timp de 3 minute.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Înapoi la %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Anulează (Ctrl+Z) — înapoi la %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV nu va mai lua „%1” timp de 3 minute.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Decalaj X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Decalaj Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitate</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Estompare</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacitatea suprapunerii</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector de fundal</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPECTOR DE FUNDAL</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Încadrează</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Întinde</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Umple</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Umple estompat</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mozaic</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Încadrarea stabilește cum ajung pixelii sursei pe suprafață.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformare</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Suprapunere de culoare</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Salvează ca implicite</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>declară mai multe versete sau capitole decât are orice Biblie</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>nu este o traducere a Bibliei pe care acest program o poate citi</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Tastatură: ← → versetul următor · ↑ ↓ un rând · Alt+↑ Alt+↓ capitol</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Ioan 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Căutați referință sau cuvinte cheie…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Capitolul %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Versetul %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Verset:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referință:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-clic adaugă un verset, Shift-clic un șir de versete. Dublu clic pe un verset ales pentru a le afișa pe toate.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișează</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Adaugă în desfășurător</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Versetele %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Vechiul Testament</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Noul Testament</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Toate versetele</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSETELE %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Nu există în această traducere</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numere</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Fără numere</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Afișat</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ascuns</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Afișează pasajul live</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Adaugă pasajul în desfășurător</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Previzualizare (alege)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Studiază %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Afișează numerele versetelor</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Afișează referința</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Afișează traducerea</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Diapozitiv nou la fiecare verset</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Împarte versetele lungi</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Lungimea diapozitivelor</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Scurtă</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lungă</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Poziția referinței</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Pasaj — fiecare diapozitiv</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Pasaj — ultimul diapozitiv</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Fără referință</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recente:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Versete pe care predicatorul pare să le parafrazeze. Afișează duce unul live.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>GOLEȘTE</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Respinge toate sugestiile</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Detectat: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VERSETE SUGERATE (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>AUZIT ÎN %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Se afișează %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Se afișează %1 — %2 nu s-a putut încărca</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Niciun rezultat</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Caută traduceri</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALATE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Descarcă traduceri…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Despre traducerile Bibliei</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Compară traduceri</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Golește comparația</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>COMPARAȚIE — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>AFIȘEAZĂ LIVE</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (comparație)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n rezultat</numerusform>
            <numerusform>%n rezultate</numerusform>
            <numerusform>%n de rezultate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERSET</numerusform>
            <numerusform>%1   —   %n VERSETE</numerusform>
            <numerusform>%1   —   %n DE VERSETE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n verset selectat</numerusform>
            <numerusform>%n versete selectate</numerusform>
            <numerusform>%n de versete selectate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Capitole</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Copiază capitolele YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Încă rulează — mai multe capitole pe măsură ce elementele devin live</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube are nevoie de cel puțin trei capitole de zece secunde sau mai mult</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Toate scurtăturile sunt active când panoul de operare are focusul.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigare</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Diapozitivul următor</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Diapozitivul anterior</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Diapozitivul următor (butonul înainte al unei telecomenzi)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Diapozitivul anterior (butonul înapoi al unei telecomenzi)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  sau  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Negru da/nu (butonul ecran negru al unei telecomenzi)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Deschide Configurare ecrane</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Golește textul sau adu-l înapoi</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Golește media de fundal și video live, sau adu-le înapoi</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Golește burtiera sau adu-o înapoi</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Golește toate straturile sau adu-le pe toate înapoi</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>URMĂREȘTE — detectarea schimbă ecranele</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SUGEREAZĂ — detectarea doar oferă ce a auzit</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Pune detectarea pe pauză (încă ascultă; ecranele sunt ale dumneavoastră)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ecran rapid</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Afișează textul tastat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Deschide Ajutorul</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Afișează acest rezumat</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Semnal curat</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Doar cuvintele și grafica, cu transparență — fără fundal, media sau cameră — ca sursă separată lângă programul complet.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Adaugă semnal curat (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Adaugă semnal curat (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Semnale curate: %1. Schimbați-le în Configurare ecrane.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Mai puține coloane</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Coloane grilă</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Mai multe coloane</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n col.</numerusform>
            <numerusform>%n col.</numerusform>
            <numerusform>%n col.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>cântare</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Scriptură</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>anunț</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>predică</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizat</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>prezentare</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>rugăciune</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>colectă</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>cronometru</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Căutați elemente, bibliotecă, look-uri, tablouri…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Niciun rezultat</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Întreabă QIV — creează diapozitive dintr-o cerere</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACȚIUNE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENT</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTECĂ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scenă</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Cântare</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Look-uri</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Desfășurător</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>SPAȚIU DE LUCRU</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>LOOK</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Desfășurătorul serviciului</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>DESFĂȘURĂTOR</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predică</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferință</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>ARANJARE</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>burtieră</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n rezultat</numerusform>
            <numerusform>%n rezultate</numerusform>
            <numerusform>%n de rezultate</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>navigare</translation>
    </message>
    <message>
        <source>select</source>
        <translation>alegere</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>închidere</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Editează cântarea</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Cântare nouă</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>EDITEAZĂ CÂNTAREA</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>CÂNTARE NOUĂ</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvat în bibliotecă</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Titlul cântării</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artist / autor (opțional)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Versuri — rând gol între secțiuni; rândurile &quot;Refren&quot; / &quot;Strofa 2&quot; sunt recunoscute.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SECȚIUNI (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Tastați versurile ca să previzualizați secțiunile.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Salvează cântarea</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Adaugă cântarea</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SECȚIUNI (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Cântare modificată în altă parte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; a fost modificată în altă parte cât această fereastră era deschisă, așa că nu a fost salvată. Copiați versurile, închideți fereastra și editați din nou cântarea.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Lansează burtiera</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Editează burtiera…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editează elementul…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Editează notița…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Adaugă notiță…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Șterge notița</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Aranjament</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Aranjament nou…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Gestionează aranjamentele…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Editează temporizarea învățată…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Învață temporizarea…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Uită temporizarea învățată</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Atribuie desfășurătorului</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Afișează titlul Neatribuite</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Șterge elementul</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Notița operatorului</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Notiță pentru &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Redenumește desfășurătorul…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Redenumește desfășurătorul</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Numele desfășurătorului</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Șterge desfășurătorul</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Redenumește…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Redenumește titlul</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Titlu (lăsați gol pentru numele obișnuit)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Elimină titlul</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Desfășurător nou de serviciu</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Element nou…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Burtieră nouă…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Adaugă burtieră</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(fără titlu)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 SELECTATE</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Cât a durat acest element, față de durata planificată</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Durata planificată în desfășurător</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENT</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Toate elementele</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Neatribuite</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adaugă element</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (trageți elemente aici ca să le adăugați în acest desfășurător)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Șterge acest element</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>INTRĂ ÎN EMISIE</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Du live desfășurătorul serviciului de la început (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUZĂ</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Pauză / reluare — suspendă avansarea automată (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>URMĂTORUL</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>ÎNCHEIE SERVICIUL</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Golește ieșirea live, înapoi la starea dinaintea serviciului (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Timpul de până acum al acestui element, față de durata planificată</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Emisia față de plan: elementele care au durat mai mult sau mai puțin, și acesta după ce își depășește durata planificată</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Când se termină emisia dacă fiecare element rămas merge după plan</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Programează…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Programează o intrare automată în emisie</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ANT.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ACUM</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>DESFĂȘURĂTOR</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>URMEAZĂ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RELUARE</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(gol)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Încă nu sunt elemente în desfășurătorul serviciului</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 planificat</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Sfârșitul desfășurătorului</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>NEGRU</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIV</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Încă nimic live</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Faceți clic pe un element din bara laterală ca să intrați live, trageți unul din spațiul Bibliotecă sau folosiți &quot;Adaugă element&quot; din josul coloanei ca să creați unul.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Pornește playlistul media</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>LA TIMP</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>DEPĂȘIT CU %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>URMĂTORUL ÎN %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>SE TERMINĂ %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>SCURS %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Pornire automată în %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Anulează pornirea automată programată</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Programează emisia</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>PROGRAMEAZĂ PORNIREA AUTOMATĂ</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Pornește la</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Desfășurătorul actual</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Desfășurător</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest desfășurător al serviciului la ora aleasă.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Setează pornirea automată</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elemente</numerusform>
            <numerusform>%n de elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n element · avans automat %1</numerusform>
            <numerusform>%n elemente · avans automat %1</numerusform>
            <numerusform>%n de elemente · avans automat %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Pentru a importa fișiere %1 e nevoie de LibreOffice. Instalați-l de la https://www.libreoffice.org/download/, apoi importați din nou.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint nu a putut converti această prezentare.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice nu a produs un PDF pentru această prezentare.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>LibreOffice nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice a durat prea mult să convertească prezentarea.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>PDF-ul nu a putut fi deschis pentru afișare.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Documentul nu are pagini.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Nu s-a afișat nicio pagină.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fișier negăsit: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Dosarul de ieșire nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Importul prezentării a fost anulat.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Lipsește programul care desenează paginile, qiv-deck-pages, așa că nu se poate importa nicio prezentare.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Desenarea paginilor prezentării a durat mai mult de %n secundă, așa că a fost oprită.</numerusform>
            <numerusform>Desenarea paginilor prezentării a durat mai mult de %n secunde, așa că a fost oprită.</numerusform>
            <numerusform>Desenarea paginilor prezentării a durat mai mult de %n de secunde, așa că a fost oprită.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Prezentarea are %1 pagini, iar o prezentare poate avea cel mult %2, așa că nu a fost importată.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>acum</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>acum %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>acum %1 min</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Modul de detectare</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>URMĂREȘTE</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SUGEREAZĂ</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUZĂ</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Urmărește — detectarea duce live cântări și versete și urmărește diapozitivele.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Sugerează — detectarea continuă să asculte și oferă ce a auzit; nu schimbă niciodată ecranele.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Pauză — detectarea continuă să asculte, dar nu schimbă niciodată ecranele. Ctrl+Shift+H pornește sau oprește pauza.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Microfonul de detectare s-a pierdut — QIV nu aude nimic până revine</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 nu e conectat — se ascultă pe intrarea implicită până revine</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Intrare necunoscută</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Setări de detectare</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Alegeți motorul de recunoaștere vocală și cum să asculte cântările și Scriptura.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Comenzile vocale ale operatorului</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Afișează notificarea comenzii</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Afișează scurt comenzile recunoscute în josul panoului, ca să confirmați ce s-a auzit. Opriți-o când sunteți sigur.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Porniți sau opriți microfonul operatorului din pictograma microfon din bara de instrumente. Vocabular acceptat: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navigare vocală prin versete</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Lasă predicatorul să mute lectura</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Cât o lectură e live, „versetul următor” sau „înapoi un verset” o mută. Citarea pasajului — „versetul spune…” — nu.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Doar când Scriptura e deja pe ecran, doar în acel pasaj și cel mult un pas la câteva secunde. Operatorul poate interveni oricând.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identificare online a cântărilor</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Caută online cântările necunoscute</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Când o cântare nu e în desfășurător sau în bibliotecă, cere unui serviciu online s-o numească după versurile cântate. Trimite o transcriere scurtă de pe computer.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Dă doar numele cântării — niciodată versurile. O cântare care e deja în bibliotecă e adăugată în desfășurător; orice altceva e trimis la SongSelect, unde o importați sub licența CCLI. Nimic nu devine live de la sine.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Scriptură rostită</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Trimite un verset auzit direct în Program</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>O referință care e deja în desfășurător sare mereu la acel element — ați pus-o acolo, deci e menită să fie afișată. Aceasta merge mai departe: un verset FĂRĂ element e creat și dus live pe loc. Oprit implicit, pentru că majoritatea operatorilor vor să-l vadă înainte de adunare.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Demo e pornit: detectarea aude fraze de exemplu, nu microfonul, și doar sugerează. Opriți-l în Demo / depanare.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (pe dispozitiv)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Schimbarea motorului repornește ascultarea. QIV întreabă înainte.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Ascultă cu: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Engleză (implicit)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automat (multilingv)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper detectează singur limba vorbită în fiecare segment. Puțin mai lent, dar util pentru serviciile bilingve.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcrieri învățate…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Învățați detectarea cântărilor un rând pe care îl aude mereu greșit</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnosticarea detectării</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Jurnalizează detectarea</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Scrie într-un fișier jurnal fiecare segment de transcriere auzit + referințele extrase, pentru reglarea preciziei. Opriți după captură — crește în timp.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Arată</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licențe open source</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Restabilește setările recomandate</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Nivel de ascultare: Normal. Recunoașterea cântărilor: Echilibrat, așteptând cântarea următoare din desfășurător. Detectarea activității vocale pornită. Model vocal: Automat.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Intrare audio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Această intrare nu e conectată. QIV ascultă intrarea implicită a sistemului până revine.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Alegeți microfonul, interfața audio sau loopback-ul (de ex. BlackHole) pe care QIV să-l asculte. Schimbarea repornește detectarea pe noua intrare.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Ascultă</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Intrările ascultate de detectare</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Această intrare nu are toate canalele alese, așa că QIV le ascultă pe toate.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Detectarea aude doar aceste intrări, mixate împreună. Alegeți-le pe cele cu vocile; lăsați formația deoparte.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Cât din ce aude QIV se află în registrul vocal (aproximativ 80 Hz până la 4 kHz), față de basul și cinelele formației.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Cel mai bun pentru cântări: un send doar cu voci de la mixer — solistul și microfoanele corului, fără formație — pe o intrare proprie. Apoi alegeți mai sus doar acele intrări.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Implicită sistemului</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Intrare necunoscută</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neconectat)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Alegeți intrările</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Intrarea %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Porniți ascultarea ca să verificați ce aude QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Voci clare</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Formația mai tare decât vocile — folosiți un send doar cu voci</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Model de detectare</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automat (recomandat)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV alege: Large v3 Turbo dacă acest PC ține pasul, altfel Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilingv</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 de limbi · cel mai precis, cel mai bun pentru cântări · cere un PC rapid</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilingv</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 de limbi · rapid pe orice PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Aplică acum (ascultarea se oprește ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Alegeți fișierul…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>RULEAZĂ</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>URMĂTOAREA PORNIRE</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Se folosește un model inclus.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Se folosește modelul englez integrat.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Transcrierea pe dispozitiv are nevoie de un model.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Sau continuați să ascultați: noul model se încarcă la următoarea pornire.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Modelul se încarcă atunci când începeți să ascultați.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Alegeți un model de detectare</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Model Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Reporniți ascultarea?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Ascultarea se oprește aproximativ 10 secunde cât QIV comută. Ce se cântă sau se spune între timp se pierde.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Repornește ascultarea</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Banca de cântări — identificare acustică</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Faceți amprenta înregistrărilor VOASTRE ca QIV să recunoască o cântare după sunet — ideal când puneți un original sau o piesă de studio. Sunetul nu părăsește niciodată acest computer; se păstrează doar o amprentă compactă, nu înregistrarea.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Identifică cântările după sunet</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Când rulează o înregistrare din bancă, QIV duce acea cântare live și — dacă are temporizare învățată — o urmărește.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Adaugă înregistrări…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Arată dosarul</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Înregistrările sunt recunoscute imediat ce sunt adăugate. Identificarea acustică rulează doar cât banca are înregistrări: recunoaște exact acele înregistrări, niciodată un cor care cântă live. Nu se încarcă nimic; e propriul sunet, analizat pe această mașină.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Încă nu sunt înregistrări. Cântările sunt în continuare identificate după cuvintele cântate; adăugarea de înregistrări aici adaugă și identificarea după sunet.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Înregistrări de analizat</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Fișierul băncii de cântări nu a putut fi scris în %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Unele înregistrări nu au putut fi citite</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Banca de cântări nu a fost salvată</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomandat</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Valorile proprii (setate la Avansat). Alegeți o presetare ca să reveniți.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>PERSONALIZAT</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Nivel de ascultare</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Avansat — praguri de activitate vocală</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Detectarea activității vocale</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Sare segmentele de liniște ca să economisească procesorul și să evite halucinațiile.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Pragul de liniște</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Plafonul de ocolire</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Detectarea activității vocale sare segmentele sub pragul de liniște și transcrie mereu segmentele peste plafonul de ocolire. Pragul rămâne mereu sub plafon. Modificați doar dacă vocile încete dispar sau apar halucinații pe piesele instrumentale.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Valoarea proprie (setată cu glisorul de mai jos). Alegeți o presetare ca să reveniți.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Încrederea minimă</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>O potrivire de cântare sub această valoare e ignorată. Măriți-o dacă e aleasă cântarea greșită; micșorați-o dacă cântările reale nu sunt detectate.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Așteaptă cântarea următoare din desfășurător</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Majoritatea serviciilor merg în ordine: cântarea de după cea curentă e găsită puțin mai repede. Celelalte cântări din desfășurător nu se schimbă.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Urmărește structura cântării</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Diapozitivele urmează ordinea cântării (strofă, refren, punte), pe lângă cuvintele auzite: apare repetarea corectă a refrenului și mai puține diapozitive sar din greșeală. Oprit: diapozitivele urmează doar cuvintele.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Potrivește cuvintele cântate cu sunetul</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV ascultă și sunetul versurilor proprii fiecărei cântări, nu doar cuvintele pe care le aude: cântările sunt găsite mai repede, iar diapozitivele țin mai bine pasul când cuvintele ajung neclar. Folosește puțin mai mult procesorul grafic al PC-ului.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Indisponibil în acest QIV: modelul lui de sunet nu e instalat.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Recunoașterea cântărilor</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV învață din corecturile dumneavoastră: afișarea altei cântări decât cea luată sau oferită, anularea uneia dintre alegerile lui sau acceptarea unei sugestii. Fiecare lot nou e întâi reluat pe serviciile recente și păstrat doar dacă detectarea nu se înrăutățește. Totul rămâne pe acest computer, ca text. Nu se încarcă nimic.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Resetează ce a învățat QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ce a învățat QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Lecții în uz: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Așteaptă verificarea: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Resetați ce a învățat QIV?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV uită fiecare lecție și serviciile salvate pentru verificarea lor. Detectarea cântărilor revine la ce știa la instalare.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / depanare</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Fraze de exemplu (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Trimite detectării exemple fixe precum „John 3:16” și „Psalm 23” în locul microfonului, pentru o demonstrație sau când nu există microfon.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Cât e pornit, detectarea doar sugerează (SUGEREAZĂ) și indicatorul arată DEMO. Se oprește la repornirea QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Restabiliți setările recomandate?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Cât de zgomotoasă e sala decide ce sunet ascultă QIV. Reglaj fin la Avansat.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Detectarea activității vocale e oprită (Avansat), așa că fiecare segment e transcris.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Amprentă creată pentru %n înregistrare.</numerusform>
            <numerusform>Amprente create pentru %n înregistrări.</numerusform>
            <numerusform>Amprente create pentru %n de înregistrări.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Implicit. Ascultă pe acest computer: offline, gratuit și privat. Cu un model Whisper înțelege multe limbi; fără el, modelul integrat înțelege doar engleză și se descurcă mai slab cu vocile reale.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Streaming în cloud prin modelul nova-3 al Deepgram. Întârziere mai mică decât pe dispozitiv; are nevoie de internet și de un cont QIV conectat, fără cheie proprie.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Transcrierea în cloud trece prin serviciul cloud QIV: are nevoie de internet și de un cont QIV conectat, fără cheie proprie.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Încă nu există un model Whisper pe acest computer: descărcați unul mai sus sau alegeți un fișier de model.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Modelele Whisper au nevoie de un procesor cu AVX2, pe care acest computer nu îl are: QIV ascultă cu modelul englez integrat.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Se descarcă %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 înțelege vocile reale mult mai bine decât modelul englez integrat. Descărcați-l (%2) în %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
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
        <translation>modelul englez integrat</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Următoarea pornire: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Rulează acum: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>DETECTAREA SUGEREAZĂ</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Sugestii înlocuite de aceasta — duceți una live de aici.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>AFIȘEAZĂ LIVE Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Du live (Alt+Enter, de la tastatură sau de la o telecomandă setată pe ea).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Respinge (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Detectarea sugerează %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Afișează live: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 mai devreme</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(gol)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Alegeți media de fundal</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITARE</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adaugă element</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n diapozitiv</numerusform>
            <numerusform>%1 · %n diapozitive</numerusform>
            <numerusform>%1 · %n de diapozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Alegeți un element de editat</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Editare este spațiul de creație. Faceți clic pe un element din stânga ca să-i vedeți sau să-i rescrieți diapozitivele; poziția live nu e deranjată niciodată.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Redistribuie…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor de versuri pe loc, cu diapozitive pe secțiune.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Grila diapozitivelor…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Vedere completă în grilă — faceți clic pe un diapozitiv ca să-l duceți live.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editează elementul…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Editează titlul, tipul și diapozitivele acestui element.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>SARI</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>PREA LUNG</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Prea lung pentru o burtieră. Clic dreapta → Împarte în două.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Aranjare: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Fundal pus în spatele cuvintelor diapozitivului.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Diapozitivul arată acum media aleasă.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Culoarea etichetei</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Editează diapozitivul…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Împarte în două</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Activează (afișează live)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Dezactivează (sari live)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aranjare</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Aplică tema (acest element)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Tranziție (acest element)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Implicit (fondu)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Tăietură (instant)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Fondu — rapid</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Fondu — normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Fondu — lent</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Media de fundal…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Scalare</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Golește fundalul</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (nu e în această temă)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Funcții experimentale</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Recepție NDI (beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Activează recepția NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK nelegat — comutatorul nu are încă efect</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Necesită NewTek NDI SDK. Când e legat, QIV găsește singur sursele NDI și le trimite pe stratul de fundal.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Identificarea vorbitorilor (beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Activează identificarea vorbitorilor</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Niciun model instalat — detectare după pauze</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Nu s-a găsit niciun model pentru identificarea vorbitorilor. Se detectează după pauze (schimbare de vorbitor la pauze &gt; 1,5 s). Puneți un model în dosarul aplicației pentru identificarea completă.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>nu sunt versuri în el</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>„%1” în bibliotecă</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>nu s-au găsit cântări</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>serviciul „%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>„%1” în desfășurător</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>această prezentare nu a putut fi citită</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>acest fișier nu a putut fi citit</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Manager de descărcări extra</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Toate pachetele</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descărcate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Descarcă tot</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PACHET</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STARE</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Biblii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Nedescărcat</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modele de detectare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Se descarcă…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Nu se poate scrie în %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Doar engleză · rapid pe orice computer</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Multe limbi · rapid pe orice computer</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Multe limbi · cel mai precis · cere un computer rapid</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Multe limbi · cel mai mic, cel mai puțin precis</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Nu este destul spațiu liber pentru %1: are nevoie de %2, iar pe unitate sunt libere %3.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Unitatea este plină: %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Conexiunea s-a întrerupt înainte de terminarea descărcării.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Descărcarea %1 era deteriorată, așa că a fost ștearsă. Încercați din nou.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Serverul a încetat să trimită %1, așa că descărcarea a fost abandonată.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Serverul a trimis din %1 mai mult decât a anunțat, așa că descărcarea a fost oprită.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Serverul a trimis %1 comprimat (%2), ceea ce nu s-a cerut, așa că nu a fost instalat.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 nu a fost instalat: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>înregistrează deja</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>fișierul nu a putut fi pregătit</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>encoderul nu s-a deschis</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>nu s-a putut scrie în %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>fișierul nu a putut fi început</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>în această versiune nu s-a deschis niciun encoder %1</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>pregătirea video a eșuat</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>niciun encoder AAC în această versiune</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>encoderul AAC nu s-a deschis</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>nicio imagine nu a ajuns la recorder</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>fișierul nu a putut fi finalizat (e plin discul?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Umple</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ajutor QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Caută în Ajutor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Nicio pagină nu se potrivește cu „%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Alegeți un subiect din stânga sau căutați.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Această pagină nu există încă în limba dumneavoastră, așa că e afișată în engleză.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Înrudite</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Tot nu merge?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Contactați asistența QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Revenim imediat</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Încheiat</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Începem în curând</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Vă mulțumim că ați urmărit</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ECRAN PIERDUT</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>REATRIBUIE</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 deconectat — Ctrl+Shift+, pentru a reatribui</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+încă %n) deconectate — Ctrl+Shift+, pentru a reatribui</numerusform>
            <numerusform>%1 (+încă %n) deconectate — Ctrl+Shift+, pentru a reatribui</numerusform>
            <numerusform>%1 (+încă %n) deconectate — Ctrl+Shift+, pentru a reatribui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Înregistrarea ISO a %1 nu a pornit: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>niciun recorder</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>O înregistrare ISO nu a putut fi finalizată: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>PUBLIC</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCENĂ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · principal</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Importabile</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Fișiere QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Asistent de import</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>ASISTENT DE IMPORT</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Trageți fișiere aici sau folosiți „Adaugă fișiere…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Adaugă fișiere…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Adaugă dosar ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Preia dintr-o dată toate prezentările dintr-un dosar, inclusiv o bibliotecă ProRevozoruv întreagă.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Elemente găsite — faceți clic pe Importă pentru a continua.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Adăugați fișiere de importat</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Alegeți un dosar ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nimic găsit</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Nicio prezentare ProRevozoruv în
%1

Prezentările sunt fișiere .pro sau .pro7. Dacă acesta e un dosar principal ProRevozoruv, ele se află la Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Dosar adăugat</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Nimic de importat.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 sărit — QIV nu poate importa acest tip de fișier</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 sărit — nicio bibliotecă disponibilă</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice nu e instalat — %1 importat doar ca text. Instalați LibreOffice de la https://www.libreoffice.org/download/ ca să obțineți diapozitivele reale.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 importat (biblioteca media)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 sărit — nu sunt versuri în el</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>A fost găsită %n prezentare.</numerusform>
            <numerusform>Au fost găsite %n prezentări.</numerusform>
            <numerusform>Au fost găsite %n de prezentări.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n dintre ele era deja în listă.</numerusform>
            <numerusform>%n dintre ele erau deja în listă.</numerusform>
            <numerusform>%n dintre ele erau deja în listă.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Se importă…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Se importă %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Import anulat: restul cozii nu a fost importat.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>o cântare</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>o prezentare în bibliotecă</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>un desfășurător cu elementele lui</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>o temă</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>toată biblioteca: cântări, media, teme și desfășurătoare</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>toată biblioteca ProRevozoruv: cântări, media și desfășurătoare</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>un element din biblioteca media</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>omis — QIV nu poate importa acest tip de fișier</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>omis — nicio bibliotecă disponibilă</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGINE</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NECUNOSCUT</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TEXT SIMPLU</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PREZENTARE</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBLIE XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>DOSAR PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>TEMĂ PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n fișier în coadă</numerusform>
            <numerusform>%n fișiere în coadă</numerusform>
            <numerusform>%n de fișiere în coadă</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>omis — nu e un fișier text</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n cântare</numerusform>
            <numerusform>%n cântări</numerusform>
            <numerusform>%n de cântări</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SURSĂ</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PREVIZUALIZARE</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>REZUMAT</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 importat → %2 (%3, %4) — bibliotecă</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n secțiune</numerusform>
            <numerusform>%n secțiuni</numerusform>
            <numerusform>%n de secțiuni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n rând</numerusform>
            <numerusform>%n rânduri</numerusform>
            <numerusform>%n de rânduri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Imagine pentru public</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor de scenă pentru vorbitor</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Grafică pentru stream</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitar</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / traducere</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Se așteaptă un moment liniștit ca să nu întrerupă un serviciu live. Faceți clic ca să-l deschideți acum.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>TUR</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUTĂȚI</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>CONFIDENȚIALITATE</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>FOLOSIȚI QIV PENTRU</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Look-ul „%1” ascunde media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Look-ul „%1” ascunde burtierele.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Look-ul „%1” ascunde mesajele.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Media sunt golite (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Afișează oricum</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Acest media nu poate fi redat, așa că publicul nu îl vede: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Învață temporizarea</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>ÎNVAȚĂ TEMPORIZAREA</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Anulează (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refă (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Șterge clipul</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>spațiu marchează diapozitivul următor · trageți pentru mutare · marginea dreaptă scurtează · ⌫ șterge · Ctrl+Z anulează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n diapozitiv</numerusform>
            <numerusform>%1 / %n diapozitive</numerusform>
            <numerusform>%1 / %n de diapozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Toate plasate</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Marchează diapozitivul %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>URMĂTORUL</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>cap de redare %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>porniți detectarea (identificare acustică pornită) și redați înregistrarea</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Transcrieri învățate</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRANSCRIERI ÎNVĂȚATE</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>CAPTUREAZĂ O CORECTURĂ</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Alegeți un element…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Secțiune</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ce a auzit Whisper, cuvânt cu cuvânt…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturează</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Încă nicio corectură. Capturați una mai sus ca să învățați detectarea.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Golește tot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Încredere: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapozitivul %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Capturat. Detectarea îl folosește de la următoarea pornire a ascultării.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Necapturat: acest diapozitiv are deja un rând cu aceste cuvinte.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(element lipsă)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n intrare</numerusform>
            <numerusform>%n intrări</numerusform>
            <numerusform>%n de intrări</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTECĂ</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Cântare sau prezentare nouă</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Cântare nouă…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Prezentare nouă…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Căutați titlu sau versuri...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Cântări</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Prezentări</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Niciun rezultat.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Încă nu sunt cântări în bibliotecă.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Încă nu sunt prezentări în bibliotecă.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Încă nimic în bibliotecă.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Previzualizare cântare</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Închide previzualizarea</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adaugă în desfășurător</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Editează cântarea…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Învață temporizarea…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Elimină din bibliotecă</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Editează prezentarea…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Eliminați &quot;%1&quot; din bibliotecă? Elementele aflate deja în desfășurător își păstrează versurile.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Eliminați %n cântare din bibliotecă? Elementele aflate deja în desfășurător își păstrează versurile.</numerusform>
            <numerusform>Eliminați %n cântări din bibliotecă? Elementele aflate deja în desfășurător își păstrează versurile.</numerusform>
            <numerusform>Eliminați %n de cântări din bibliotecă? Elementele aflate deja în desfășurător își păstrează versurile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Elimină %n cântare din bibliotecă</numerusform>
            <numerusform>Elimină %n cântări din bibliotecă</numerusform>
            <numerusform>Elimină %n de cântări din bibliotecă</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adaugă în desfășurător</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NESALVAT</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAUREAZĂ COPIA DE SIGURANȚĂ</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>ARATĂ FIȘIERUL</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>ARATĂ COPIILE DE SIGURANȚĂ</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>ÎNCEPE DE LA ZERO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTECA PUSĂ DEOPARTE — SALVAREA E OPRITĂ</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>RESTAURATĂ — REPORNIȚI PENTRU ÎNCĂRCARE</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Ultima copie de siguranță e din nou la locul ei. Reporniți QIV când sunteți gata s-o încărcați; până atunci salvarea rămâne oprită ca nimic de pe ecran să n-o suprascrie.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>MODIFICĂRILE NU SE SALVEAZĂ</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Copia de siguranță a bibliotecii nu a putut fi scrisă. Verificați spațiul liber din dosarul copiilor de siguranță.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Nu s-a găsit nicio copie de siguranță lizibilă. Folosiți Arată copiile de siguranță ca să alegeți un fișier manual.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, așa că biblioteca a fost pusă deoparte, nu ștearsă.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, așa că biblioteca nu a fost ștearsă, ci mutată deoparte în %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>JURNALUL BIBLIOTECII PĂSTRAT DEOPARTE</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n modificare este păstrată în memorie și se salvează imediat ce biblioteca poate fi scrisă; dacă închideți programul înainte, se pierde.</numerusform>
            <numerusform>%1 — %n modificări sunt păstrate în memorie și se salvează imediat ce biblioteca poate fi scrisă; dacă închideți programul înainte, se pierd.</numerusform>
            <numerusform>%1 — %n de modificări sunt păstrate în memorie și se salvează imediat ce biblioteca poate fi scrisă; dacă închideți programul înainte, se pierd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Nivelul microfonului</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Niciun sunet nu ajunge la QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Nivelul microfonului %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Ieșire QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Diapozitiv</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Recuzită</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mesaje</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anunțuri</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mască</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Intrare video</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de look-uri</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK-URI</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Look nou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Editează look-ul</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>ACUM PE ECRAN</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Fiecare ecran poate avea propria temă și propriile straturi vizibile în acest look.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Salvează păstrează modificările. Ecranele se schimbă când apăsați Du live.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Scoate de pe ecrane</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Scoate acest look de pe ecrane. Revin la tema aplicată.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Salvează acest look și pune-l acum pe ecrane.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITATE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Numele look-ului</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>TOATE ECRANELE</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(pe ecran)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>SETĂRI PE ECRAN</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Șterge look-ul</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Ștergeți „%1”? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Fiecare ecran își urmează propria setare de mai jos.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Fiecare ecran folosește această temă, orice ar spune elementul. Un ecran cu temă proprie mai jos are totuși prioritate.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Niciun ecran definit în această prezentare)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Dă-i un ecran propriu</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Mută această ieșire pe un ecran propriu, ca acest look să-i poată da altă temă și alte straturi.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Aceste ieșiri arată aceeași imagine. Ca să tratați una altfel, dați-i un ecran propriu.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(fără înlocuire)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Stratul %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>STRAT</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITATE</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>AMESTEC</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANZIȚIE</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Faceți clic ca să alegeți. Dublu clic sau Du live ca să-l puneți pe ecrane.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Scoate de pe ecrane</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Scoate acest look de pe ecrane. Revin la tema aplicată.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEME</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Editează temele</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK-URI</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Editează look-urile</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Șterge tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selectate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Ștergeți această temă? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Șterge temele</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Niciun look creat. Un look este o atribuire de teme pe ecran, cu nume — de exemplu ecranul pentru public la închinare pe o temă caldă, în timp ce ecranul de scenă arată o listă de elemente cu contrast ridicat.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n ecran</numerusform>
            <numerusform>%n ecrane</numerusform>
            <numerusform>%n de ecrane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Șterge %n temă</numerusform>
            <numerusform>Șterge %n teme</numerusform>
            <numerusform>Șterge %n de teme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Ștergeți %n temă? Acțiunea nu poate fi anulată.</numerusform>
            <numerusform>Ștergeți %n teme? Acțiunea nu poate fi anulată.</numerusform>
            <numerusform>Ștergeți %n de teme? Acțiunea nu poate fi anulată.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Burtieră</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BURTIERĂ</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITLU</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SUBTITLU (opțional)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>DESIGN</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Implicit temei (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ascunde automat</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALINIERE</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGINEA DE JOS</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACITATEA FUNDALULUI</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>MĂRIMEA TITLULUI</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>MĂRIMEA SUBTITLULUI</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>CULOAREA TEXTULUI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Culoare de accent</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Culoarea textului</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Burtiere</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>BURTIERE</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Burtieră nouă</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Încă nu sunt burtiere</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Atingeți + ca să creați una — de ex. numele și rolul vorbitorului.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Creează burtieră</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(fără titlu)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>se ascunde după %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Deja în desfășurător</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adaugă în desfășurător</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>ASCUNDE</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>LANSEAZĂ</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Restrânge / extinde tava media</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Căutați media…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Arată doar favoritele</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ADAUGĂ</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Mărimea miniaturilor</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 în total</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLISTURI</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Playlist nou, dosar sau playlist inteligent</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferate</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recente</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Niciun dosar ales</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Rulează singur mai departe</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Trageți fișiere aici sau faceți clic pe Adaugă fișiere.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>„%1” e gol</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Dosarele conțin playlisturi, nu media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Alegeți un playlist din el sau adăugați unul cu clic dreapta.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Dosarul acestui playlist inteligent nu poate fi găsit</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Acest dosar nu conține media</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Faceți clic dreapta pe playlist ca să alegeți un dosar.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Fișier media negăsit: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Acum pe ecran</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Rulează ca fundal</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Rulează — faceți clic din nou pentru oprire</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Nu puteți adăuga fișiere într-un playlist inteligent</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Un playlist inteligent arată ce se află în dosarul lui. Puneți fișierele în acel dosar sau alegeți alt playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Adaugă media în bibliotecă</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Scoate de la favorite</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferat</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Arată în managerul de fișiere</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Scalare</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Încadrează pe ecran</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Umple ecranul</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Întinde pe tot ecranul</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Scară + estompare</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>În buclă</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Redă o dată</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Implicit (în buclă)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Implicit (o dată)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Etichetă de culoare</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Roșu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Galben</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Albastru</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mov</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adaugă în playlist</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(niciun playlist)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Playlist nou…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Elimină din playlist</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strat</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Prim-plan</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Trimite în fundal</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Golește fundalul</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Când se termină video</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Păstrează ultimul cadru</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Negru după ultimul cadru</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Golește după ultimul cadru</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Estompare la negru</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Golește cu estompare</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Elimină din bibliotecă</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Găsește fișierul lipsă</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Alte fișiere lipsă au fost găsite și în %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Playlist nou</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Dosar nou de playlisturi</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Playlist inteligent nou…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Dosar fără titlu</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Playlist inteligent nou</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Ștergeți „%1” și tot ce conține?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Comportamentul playlistului inteligent</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Deschide locația fișierului</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Schimbă dosarul…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Schimbă dosarul</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Redare continuă</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Oprit — așteaptă-mă</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>În ordine</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Amestecat</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Reîncepe după ultimul</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Afișează fiecare imagine timp de</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secunde</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Pornește redarea</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Oprește redarea</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mută în</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Nivelul de sus</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Încă nu există videoclipuri</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Încă nu există motion-uri</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Încă nu există audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Încă nu există diapozitive</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Încă nu există fotografii</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n fișier reconectat</numerusform>
            <numerusform>%n fișiere reconectate</numerusform>
            <numerusform>%n de fișiere reconectate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Se vor șterge și %n playlist sau dosar din interior. Fișierele media rămân în bibliotecă.</numerusform>
            <numerusform>Se vor șterge și %n playlisturi și dosare din interior. Fișierele media rămân în bibliotecă.</numerusform>
            <numerusform>Se vor șterge și %n de playlisturi și dosare din interior. Fișierele media rămân în bibliotecă.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Curățarea microfonului</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Vorbire</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Cânt</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Presetare microfon</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Arată setările detaliate</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Trece-sus</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frecvența trece-sus</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Suprimarea zgomotului</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ușoară</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Puternică</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Pragul gate-ului</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Joase (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Medii (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Înalte (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Doar pe intrare, înainte să intre în sunetul QIV. Suprimarea zgomotului adaugă 10 ms, pe care QIV le scade din decalajul de sincronizare.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Ascunde setările detaliate</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filtru de bubuit</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Reducerea zgomotului</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate deschis</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate închis</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Predică</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Prezentare</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Curs</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Scenariu</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Încheie serviciul</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Încheie evenimentul</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Încheie lecția</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Încheie spectacolul</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Încheie episodul</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Pauză / reluare serviciu</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Pauză / reluare eveniment</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Pauză / reluare lecție</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Pauză / reluare spectacol</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Pauză / reluare episod</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(sfârșitul serviciului)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(sfârșitul evenimentului)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(sfârșitul lecției)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(sfârșitul spectacolului)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(sfârșitul episodului)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Sfârșitul desfășurătorului serviciului</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Sfârșitul desfășurătorului evenimentului</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Sfârșitul planului lecției</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Sfârșitul desfășurătorului</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Sfârșitul rundown-ului</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>DESFĂȘURĂTOR NOU DE SERVICIU</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>DESFĂȘURĂTOR NOU DE EVENIMENT</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>PLAN NOU DE LECȚIE</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>DESFĂȘURĂTOR NOU</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>RUNDOWN NOU</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>de ex. Serviciul de duminică</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>de ex. Conferința anuală</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>de ex. Biologie 101 — Săptămâna 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>de ex. Premiera</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>de ex. Episodul 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Etichetă opțională (de ex. Predică)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Etichetă opțională (de ex. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Etichetă opțională (de ex. Curs)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Etichetă opțională (de ex. Actul I)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Etichetă opțională (de ex. Interviu)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>de ex. Pastor John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>de ex. Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>de ex. Dna Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>de ex. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>de ex. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>de ex. Pastor principal, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>de ex. Director general, Northwind SRL</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>de ex. Profesoară de științe, Școala Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>de ex. Interpretată de Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>de ex. Fondator, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Adaugă și la serviciul curent</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Adaugă și la evenimentul curent</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Adaugă și la lecția curentă</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Adaugă și la spectacolul curent</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Adaugă și la episodul curent</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Du live desfășurătorul serviciului de la început și avansează automat</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Du live desfășurătorul evenimentului de la început și avansează automat</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Du live planul lecției de la început și avansează automat</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Du live desfășurătorul de la început și avansează automat</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Du live rundown-ul de la început și avansează automat</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest desfășurător al serviciului la ora aleasă.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest desfășurător de eveniment la ora aleasă.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest plan de lecție la ora aleasă.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest desfășurător la ora aleasă.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV va duce automat în emisie acest rundown la ora aleasă.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Biserică</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educație</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Scenă (teatru)</translation>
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
        <translation>Runtime-ul NDI nu a fost găsit — instalați NDI, apoi redeschideți QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Emițătorul NDI nu a putut fi creat.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Emițătorul NDI nu s-a oprit curat; a fost lăsat să ruleze ca să se evite o cădere.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Pastor principal</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Bine ai venit acasă</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Serviciul de duminică · ora 10</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Iubește-L pe Dumnezeu</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Iubește oamenii</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Slujește orașul</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Fă tot binele pe care-l poți, prin toate mijloacele pe care le ai.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Rămâi după serviciu la masă și părtășie.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Duminică · ora 16 · Sala B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Mulțumim că slujești</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Strofa 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Ce har măreț, ce sunet dulce</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>ce m-a salvat pe mine</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Eram pierdut, dar m-a găsit</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Fiindcă atât de mult a iubit Dumnezeu lumea, că a dat pe singurul Lui Fiu…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Bun venit în QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV vă conduce serviciul — cântări, Scriptură și predică — pe ecranele pentru public și pentru scenă și poate URMĂRI singur ascultând. Acest tur scurt prezintă zonele principale ale panoului. Îl puteți redeschide oricând din Ajutor → Tur de bun venit.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Apăsați oricând Ctrl+K ca să deschideți paleta de comenzi.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Bibliotecă &amp; desfășurătorul serviciului</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Coloana din stânga este BIBLIOTECA de cântări și Scriptură. Trageți un element — sau faceți clic pe + — ca să-l adăugați în DESFĂȘURĂTOR (ordinea dumneavoastră, de sus în jos). Creați o cântare nouă lipind versurile (Fișier → Cântare nouă); QIV o împarte singur în Strofă / Refren / Punte.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Clic dreapta pe o cântare din bibliotecă ca s-o editați, sau importați ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Intrarea live</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Un clic pe un element sau pe o miniatură de diapozitiv îl duce imediat LIVE la public. Monitorul mare PROGRAM din dreapta arată exact ce vede adunarea. Folosiți GOLEȘTE / NEGRU ca să scoateți un ecran și PUB / SCN ca să porniți fiecare ieșire.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Monitorul program, semnalul NDI și înregistrarea reflectă toate tema pentru public — ce vedeți e ce văd ei.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Urmărire automată cu AI</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Apăsați ASCULTĂ ca să porniți detectarea. QIV transcrie microfonul și urmărește: potrivește VERSURILE cântate cu cântările dumneavoastră, avansează diapozitivele și detectează referințele biblice imediat ce sunt rostite. Ascultă pe acest computer cu modelul englez integrat sau cu un model Whisper pus în dosarul models; Setările de detectare numesc motorul și oferă Deepgram (cloud).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Modul Automat se ocupă de cântări și Scriptură; treceți pe CÂNTARE sau BIBLIE ca să vă concentrați pe una.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Identificarea acustică a cântării + temporizare prin atingere</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>În Setări de detectare → Banca de cântări, adăugați propriile înregistrări ca QIV să recunoască o cântare după sunet (excelent pentru originale și piese de studio). Ca diapozitivele să urmeze precis una dintre ele, clic dreapta pe cântare → Învață temporizarea, redați înregistrarea și atingeți o dată la fiecare diapozitiv — apoi se urmărește singură la redare.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Formația cântă live? Urmărirea versurilor se ocupă automat — nu e nevoie de temporizare.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scriptură</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Rostiți o referință („Ioan 3:16”) și apare; spuneți „versetul 10, versetul 11” și avansează în capitol. Fila BIBLIE are căutare, pasaje și mai multe traduceri.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Preferințe → auto-program lasă referințele sigure să apară fără atingere de confirmare.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Teme &amp; look-uri</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Stilizați ieșirea pentru public în TEMĂ / LOOK-URI — fonturi, culori, fundaluri, aliniere — pe tip de conținut (versuri sau Scriptură). Un element poate avea propria temă. Clic dreapta pe monitorul program ca să alegeți un fundal neutru doar pentru monitorul dumneavoastră.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Look-urile schimbă o scenă vizuală întreagă (temă + straturi) dintr-un clic.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Înregistrare &amp; notițe de predică cu AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REC înregistrează predica: cuvintele, un marcaj de capitol pentru fiecare element și sunetul ca WAV de la microfonul de ascultare (REC pornește ascultarea dacă e oprită). Clic dreapta pe REC pentru „Doar transcriere” dacă nu aveți nevoie de sunet. După aceea, Înregistrări anterioare poate exporta transcrierea (TXT/SRT) și poate genera NOTIȚE DE PREDICĂ cu AI — tema, versetele cheie din Scriptură, punctele principale și rezumatul — salvate ca fișier text.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Transcrierea e capturată de fiecare dată când detectarea rulează în timpul unei înregistrări.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Ieșiri, NDI &amp; streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>În Configurare ecrane, asociați ecranele fizice cu ieșirile (public / scenă). QIV poate trimite programul prin NDI către OBS/vMix, îl poate înregistra sau transmite prin RTMP și poate lua cameră / DeckLink SDI / NDI ca intrare video. Descărcați modele și pachete de Biblii opționale din Descărcare extra.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Nu aveți al doilea monitor? Dezactivați o ieșire și QIV o previzualizează intern, ca să puteți repeta.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sari</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licențe open source</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar include următoarele programe de la terți.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Din această copie QIV Vavozarar lipsesc notele de licență — reinstalați programul pentru a le restaura.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Comenzile vocale au nevoie de Whisper pe dispozitiv, pe care această versiune nu-l include.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Comenzile vocale au nevoie de un model Whisper. Alegeți unul în Setări de detectare.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Modelul comenzilor vocale nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Nu s-a putut deschide niciun microfon pentru comenzile vocale. Verificați că unul e conectat și ales în Setări de detectare.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Auzit:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>neconectat</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Urmăriți ce transmite orice ecran. Urmărirea nu schimbă niciodată ce e live sau în stream.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>CRONOMETRE</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESAJE</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROCOMENZI</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>BENZI</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENT</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>AFIȘEAZĂ</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRU</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>GOLEȘTE</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Nu mai afișa nimic — golește diapozitivul, media, negrul și ecranul rapid.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>AFIȘEAZĂ</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>La diapozitivul următor (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>GOLEȘTE ȚINTELE</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>STRATURI</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Ascunde textul diapozitivului pe ieșirile țintă. Faceți clic din nou ca să-l aduceți înapoi.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Golește stratul media/video pe ieșirile țintă. Faceți clic din nou ca să-l aduceți înapoi.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>BRT</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Ascunde burtiera. Faceți clic din nou ca s-o aduceți înapoi.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>GOLEȘTE TOT</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Golește toate straturile de conținut odată (diapozitiv, media, video, burtieră, mesaje). Atingeți din nou ca să le aduceți înapoi.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RESTABILEȘTE</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>IEȘIRI</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Dezactivează complet fiecare ieșire %1 (îi închide fereastra). Diferit de GOLEȘTE/NEGRU, care doar golesc banda.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Alegeți un element de cântare ca să editați prezentarea versurilor.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>VERSURI</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITEZĂ</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Rânduri pe secundă. 0 îl lasă pe automat (condus de recunoaștere).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Salvează starea actuală</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Capturează poziția + look-ul + negrul + benzile ca grup nou de tablouri</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Numele tabloului</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Niciun grup de tablouri definit. Folosiți „Salvează starea actuală” ca să capturați poziția live, look-ul, negrul și benzile într-un grup nou de tablouri.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>RUTARE</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Transmite pe fiecare ieșire (public + scenă)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Doar ecranul de scenă — operator → vorbitor</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Doar public — text derulant/anunț pe proiector</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Tastați un mesaj pentru ecranul rapid…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Salvează mesajul actual ca presetare</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Numele presetării</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Ecranul rapid e live</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PRESETĂRI</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Șterge presetarea</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTE</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>GOLEȘTE TOT</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIV</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(gol)</translation>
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
        <translation>CRONOMETRUL VORBITORULUI</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Oprește cronometrul</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>PORNEȘTE CRONOMETRUL VORBITORULUI</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATĂ</translation>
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
        <translation>PORNEȘTE</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>AFIȘAREA CRONOMETRULUI</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TIMP EXPIRAT</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>TIMP EXPIRAT</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>RUTARE %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ELEMENTUL CURENT — AVANSARE AUTOMATĂ ÎN</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ELEMENTUL CURENT — doar avansare manuală</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Niciun element live</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Niciun element cu avansare automată. Setați-o în editorul elementului (secunde de &quot;Avansare automată&quot; pe element).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ELEMENTE CU AVANSARE AUTOMATĂ</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIERE</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIȚE</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RE-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSCRIERE INACTIVĂ</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Porniți detectarea ca să vedeți transcrierea live</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Schița predicii, referințe biblice, puncte cheie…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Carnețelul operatorului — mementouri înainte de serviciu, ajustări ale elementelor, notițe de sunet…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFON PIERDUT</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSCRIERE LIVE</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Microfonul de detectare a dispărut. QIV nu aude nimic până revine; OPREȘTE încheie ascultarea.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ascultă…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Redare / pauză (Spațiu)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Trageți ca să derulați video live</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volumul ieșirii — faceți clic ca să-l setați. Arată volumul, nu nivelul semnalului.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Redă acest video în buclă</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Mut / sunet</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PORNIT</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Încă nu sunt zone. Deschideți Locații (Ctrl+Shift+V), inițializați un model al sălii, adăugați o zonă, apoi treceți la această locație.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Pe diapozitive</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Derulare</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>FĂRĂ SUNET</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Declanșează %n acțiune</numerusform>
            <numerusform>Declanșează %n acțiuni</numerusform>
            <numerusform>Declanșează %n de acțiuni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zonă</numerusform>
            <numerusform>%n zone</numerusform>
            <numerusform>%n de zone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Înregistrări anterioare</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>ÎNREGISTRĂRI ANTERIOARE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Încă nu sunt înregistrări.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Apăsați butonul REC din bara de instrumente ca să porniți una.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Fără transcriere — rulați detectarea în timpul înregistrării ca s-o capturați.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n capitol</numerusform>
            <numerusform>%n capitole</numerusform>
            <numerusform>%n de capitole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n rând de transcriere</numerusform>
            <numerusform>%n rânduri de transcriere</numerusform>
            <numerusform>%n de rânduri de transcriere</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Arată sunetul în managerul de fișiere</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Doar transcriere — fără fișier audio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Subtitrări</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Exportă marcajele de capitol ca SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Niciun marcaj de capitol — subtitrările ar fi goale.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Exportă întreaga transcriere vorbită ca TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Se scrie…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Notițe AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Generează cu AI notițe de predică structurate din transcriere, salvate ca .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Exportă subtitrările înregistrării</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Subtitrări SubRip (*.srt);;Subtitrări WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Subtitrări salvate</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>%1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Fișierele de transcriere nu au putut fi scrise.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transcriere salvată</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Înregistrarea nu are transcriere capturată. Rulați detectarea în timpul înregistrării ca s-o capturați.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Conectați-vă la contul QIV ca să creați notițe de predică cu AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Înregistrarea e prea scurtă pentru notițe.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Deconectați-vă și conectați-vă din nou ca să reîmprospătați contul QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Notițele de predică nu au putut fi create. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Ceva din această înregistrare arăta ca o instrucțiune pentru AI, așa că serviciul QIV a refuzat-o. Dacă era vorbire obișnuită, spuneți-i asistenței QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Serviciul QIV nu poate crea notițe acum. Încercați din nou peste puțin timp.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>NOTIȚE DE PREDICĂ — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Generate de QIV din transcrierea înregistrată.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Notițele de predică nu au putut fi salvate: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Notițe de predică salvate</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Media stock</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Căutați sau alegeți o categorie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Adăugat în biblioteca media: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Se caută…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Niciun rezultat.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Nu se poate crea %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Nu se poate scrie %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Se descarcă…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MEDIA STOCK · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Media stoc necesită o cheie API Pixabay. Adăugați-o ca %1 (sau în variabila de mediu QIV_PIXABAY_KEY) — obțineți o cheie gratuită la %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n rezultat — faceți clic pentru a adăuga în biblioteca media.</numerusform>
            <numerusform>%n rezultate — faceți clic pentru a adăuga în biblioteca media.</numerusform>
            <numerusform>%n de rezultate — faceți clic pentru a adăuga în biblioteca media.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Import din Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Preia desfășurătorul unui plan ca elemente. Doar citire — nimic nu e scris înapoi în Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectat la Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectează</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Conectează Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Conectați-vă la Planning Center în browser, apoi reveniți în QIV. Se păstrează doar un token de acces revocabil.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>FOLOSIȚI ÎN SCHIMB UN TOKEN DE ACCES PERSONAL</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>ID aplicație</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Folosește tokenul</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Generați un token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviciu</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Desfășurător</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Importă planul</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Alegeți…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Se încarcă planurile…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Se importă…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Se așteaptă browserul…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>ID-ul aplicației și secretul nu au putut fi păstrate pe acest computer.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n tip de serviciu</numerusform>
            <numerusform>%n tipuri de serviciu</numerusform>
            <numerusform>%n de tipuri de serviciu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n planuri</numerusform>
            <numerusform>%n de planuri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n element importat ca plan nou.</numerusform>
            <numerusform>%n elemente importate ca plan nou.</numerusform>
            <numerusform>%n de elemente importate ca plan nou.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Fișierul .pptx nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Nu s-au găsit diapozitive în .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Diapozitivul %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Manager de predici</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>MANAGER DE PREDICI</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>SCHIȚĂ</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AJUTOR AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Schiță, referințe biblice, puncte cheie. Salvate în fișierul prezentării.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Dezvoltarea schiței cu ajutorul Anthropic. Trimite doar ce tastați mai jos, nimic altceva.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>de ex. Evrei 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>SCRIPTURĂ / TEXT</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>de ex. credința ca încredere</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>UNGHI / TEMĂ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generează</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Adaugă la schiță</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n capitol din Biblii online e salvat pe acest computer (%1).</numerusform>
            <numerusform>%n capitole din Biblii online sunt salvate pe acest computer (%1).</numerusform>
            <numerusform>%n de capitole din Biblii online sunt salvate pe acest computer (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Aceasta șterge %n capitol (%1) salvat din Biblii online precum NIV sau ESV. Bibliile venite cu QIV sau descărcate de dumneavoastră rămân. Un capitol șters se descarcă din nou la următoarea deschidere.</numerusform>
            <numerusform>Aceasta șterge %n capitole (%1) salvate din Biblii online precum NIV sau ESV. Bibliile venite cu QIV sau descărcate de dumneavoastră rămân. Un capitol șters se descarcă din nou la următoarea deschidere.</numerusform>
            <numerusform>Aceasta șterge %n de capitole (%1) salvate din Biblii online precum NIV sau ESV. Bibliile venite cu QIV sau descărcate de dumneavoastră rămân. Un capitol șters se descarcă din nou la următoarea deschidere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Bibliotecă partajată</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Fiecare computer își păstrează propriile ecrane și dispozitive audio pentru o locație. Imaginile și videoclipurile nu sunt încă partajate: rămân pe fiecare computer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sincronizează biblioteca acestui computer</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizează acum</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Nu sincronizează niciodată în timpul unui serviciu: așteaptă să se încheie serviciul.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERINȚE</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scurtături</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANSAT</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Arată opțiunile avansate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Editează prezentarea</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Prezentare nouă</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>EDITEAZĂ PREZENTAREA</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>PREZENTARE NOUĂ</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Actualizează biblioteca + elementele plasate</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvat în bibliotecă</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Titlul prezentării</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Adaugă diapozitiv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Adaugă prezentarea</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Elimină diapozitivul</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Acest diapozitiv e o imagine. Imaginea rămâne cum e; puteți adăuga notițe pentru vorbitor.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Cuvinte pe ecran</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTIȚE PENTRU VORBITOR</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOZITIVUL %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Text curat</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Bandă plină</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Estompare în degrade</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Linii paralele</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Ridicare și dezvăluire</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Cuvânt cu cuvânt</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Ștergere de accent</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Linii care se întind</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Apariție treptată</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Ridicare</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Cădere în cadru</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Glisare din stânga</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Glisare din dreapta</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Ștergere spre dreapta</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Ștergere spre stânga</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Ștergere în sus</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Ștergere în jos</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Ivire în sus</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Ivire în jos</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Ivire spre dreapta</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Creștere din centru</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Intrare în focus</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Dispariție treptată</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Cădere din cadru</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Ridicare din cadru</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Glisare spre stânga</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Glisare spre dreapta</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Scufundare în jos</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Scufundare în sus</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Scufundare spre stânga</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Dispariție în estompare</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Filă de referință</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Card cu citat</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Bandă lată</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Filă care cade</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Mașină de scris</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Panglică desfășurată</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Întâi referința</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Bară clasică</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Bandă pe toată lățimea</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Etichetă cu nume</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Card centrat</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Bară cu ștergere</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Trasare de linie</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Bară împărțită</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Panou de sticlă</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Text cinetic</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Etichetă biblică</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Cont social</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Bandă de știri</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 nu a putut fi citit ca text.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Nu e un document ProRevozoruv 6 pe care QIV să-l poată citi.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 nu a putut fi deschis</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Acel .proPlaylist nu conține date de playlist.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Nu e un playlist ProRevozoruv (ilizibil).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Nu e un playlist ProRevozoruv (fără rădăcină).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Nu e o temă ProRevozoruv (ilizibilă).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Niciun element de text în acea temă.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Înregistrarea nu a pornit: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>niciun recorder</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Înregistrarea nu a putut fi finalizată: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Înregistrare oprită: discul înregistrărilor este plin.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Înregistrare oprită: discul înregistrărilor nu a mai acceptat date.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Înregistrare oprită: discul înregistrărilor este plin. Fișierul e salvat până la %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Înregistrare oprită: discul înregistrărilor nu a mai acceptat date. Fișierul e salvat până la %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Înregistrare oprită: discul înregistrărilor este plin. Nimic din ea nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Înregistrare oprită: discul înregistrărilor nu a mai acceptat date. Nimic din ea nu a putut fi salvat.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigran</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / FILIGRAN</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Afișează pe ieșire</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nicio imagine aleasă</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Alegeți imaginea…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Sus stânga</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Sus dreapta</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Jos stânga</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Jos dreapta</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitate</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Alegeți imaginea logoului</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>„%1” importat în desfășurător</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>„%1” importat în bibliotecă</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>„%1” nu are cântări pe care QIV să le poată citi</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Tema „%1” importată</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Importate %1 · %2 · %3 din %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Serviciul curent</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Desfășurătorul din momentul copiei de siguranță</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Copie de siguranță pentru %1 · %2 · %3 în Documente › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Copie de siguranță pentru %1 · %2 · %3 · %4 în Documente › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 nu a putut fi scris</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>%1 nu a putut fi scris</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Nu s-a putut crea un dosar intermediar</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>o traducere cu licență</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — traducere cu licență; text neexportat. Deschideți acest element în QIV Vavozarar ca să afișați textul.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Serviciul „%1” a fost importat · %n cântare</numerusform>
            <numerusform>Serviciul „%1” a fost importat · %n cântări</numerusform>
            <numerusform>Serviciul „%1” a fost importat · %n de cântări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n cântare</numerusform>
            <numerusform>%n cântări</numerusform>
            <numerusform>%n de cântări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n temă</numerusform>
            <numerusform>%n teme</numerusform>
            <numerusform>%n de teme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n serviciu</numerusform>
            <numerusform>%n servicii</numerusform>
            <numerusform>%n de servicii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n prezentare</numerusform>
            <numerusform>%n prezentări</numerusform>
            <numerusform>%n de prezentări</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Ecran rapid</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>ECRAN RAPID</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Text de trimis</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rutare</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scenă</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTE</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Tastați un mesaj mai sus ca să începeți lista de recente.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Golește ecranul</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Trimite la public</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Trimite pe scenă</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Trimite pe toate ecranele</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Planuri de citire</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>PLANURI DE CITIRE</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Biblia într-un an</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Psalmi &amp; Proverbe (30 de zile)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>AZI · ZIUA %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Adăugat ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Adaugă element</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Salvează în</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Alegeți…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Folosește implicitul</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Dosarul ales nu poate fi accesat (e conectat discul?). Înregistrările merg în dosarul implicit până revine.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Împarte fișierele</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Niciodată</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>După mărime</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>După durată</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>O înregistrare lungă e salvată în mai multe fișiere, unul după altul, fără să se piardă nimic între ele.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Înregistrează și fiecare ecran (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Folosește acest dosar</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Încă nu sunt ecrane configurate.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Înregistrări QIV (implicit)</translation>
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
            <numerusform>Se înregistrează %n ecran, într-un fișier propriu.</numerusform>
            <numerusform>Se înregistrează %n ecrane, fiecare în fișierul lui.</numerusform>
            <numerusform>Se înregistrează %n de ecrane, fiecare în fișierul lui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n fișier de ecran salvat.</numerusform>
            <numerusform>%n fișiere de ecran salvate.</numerusform>
            <numerusform>%n de fișiere de ecran salvate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Pornește și se oprește odată cu Înregistrează programul. Fiecare fișier începe pe același cadru.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Ultima înregistrare a fost salvată ca %n fișier.</numerusform>
            <numerusform>Ultima înregistrare a fost salvată ca %n fișiere.</numerusform>
            <numerusform>Ultima înregistrare a fost salvată ca %n de fișiere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>pistele audio separate nu s-au deschis</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>fișierul cu capitole nu a putut fi pus la locul lui</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>fișierul nu a putut fi redeschis pentru capitole</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>fișierul nu a putut fi citit pentru capitole</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>fișierul cu capitole nu a putut fi pregătit</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>fluxurile nu au putut fi copiate</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>fișierul cu capitole nu a putut fi scris</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>fișierul cu capitole nu a putut fi început</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>fișierul cu capitole nu a putut fi finalizat</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>părțile înregistrării nu se potrivesc</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Piste audio separate</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Pista 1 mixul programului, pista 2 doar microfonul, pista 3 doar sunetul QIV — pentru editare ulterioară. Playerele redau pista 1. Înregistrările marchează un capitol la fiecare element.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Trageți aici o imagine a buletinului sau alegeți un fișier.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner de referințe</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Alegeți imaginea…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Lipiți text în schimb</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Lipiți sau tastați textul buletinului — referințele sunt detectate pe măsură ce editați.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n REFERINȚĂ DETECTATĂ</numerusform>
            <numerusform>%n REFERINȚE DETECTATE</numerusform>
            <numerusform>%n DE REFERINȚE DETECTATE</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Alegeți alta…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Alegeți imaginea</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Imaginea nu a putut fi citită.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Se scanează…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Acest computer nu poate citi text din imagini: nu e instalată nicio limbă de recunoaștere a textului. Instalați datele de limbă Tesseract (pachetul tesseract-ocr-eng sau cel pentru limba dumneavoastră) sau lipiți mai jos textul buletinului.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Adaugă ca element de Scriptură</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>SCANNER DE REFERINȚE</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TEXT RECUNOSCUT</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Redistribuie</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>REDISTRIBUIE</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(niciun element live)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Adaugă secțiune</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Modificările se salvează pe măsură ce tastați.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Numele secțiunii</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Șterge această secțiune</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Fiecare telefon care așteaptă apare în Preferințe › Rețea.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>TELECOMANDĂ DE PE TELEFON</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Până nu răspundeți, nu poate face nimic.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuză</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permite</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Permiteți ca „%1” să controleze QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 în plus</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Telecomandă de pe telefon</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Lasă telefoanele să se conecteze (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Oprit închide conexiunea fiecărui telefon.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Aprobă automat telefoanele noi</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Atunci orice telefon din această rețea ar putea controla QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Un telefon e recunoscut după adresa de rețea — dacă primește una nouă, întreabă din nou.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Așteaptă aprobarea</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuză</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permite</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Telefoane aprobate</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Încă niciun telefon aprobat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Refuzate în această sesiune</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Burtieră — statică</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Burtieră — animată</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vedere Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ACUM</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Ecranul pentru public e negru.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>URMĂTORUL</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTIȚE PENTRU VORBITOR</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Urmărește prin voce</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Avansează diapozitivele pe măsură ce vă parcurgeți notițele cu voce tare. Porniți întâi ascultarea.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Mărimea notițelor</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Notițe mai mici</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Notițe mai mari</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Nimic pe ecran</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapozitivul %1 din %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Nicio notiță pentru acest diapozitiv.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>CAUTĂ</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>URMĂREȘTE</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>ÎN AFARA SCENARIULUI</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Niciun cronometru pornit</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>DEPĂȘIT CU %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>URMĂTORUL ÎN %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>serverul a refuzat stream-ul — verificați cheia de stream</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>serverul WHIP a refuzat stream-ul sau conexiunea WebRTC a eșuat — verificați adresa și tokenul</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>serverul a refuzat stream-ul</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg din această versiune nu are SRT (trebuie recompilat cu libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg din această versiune nu are WHIP (trebuie recompilat cu muxerul WHIP)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>stream-ul nu a putut fi pregătit</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>pregătirea video a eșuat</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>pregătirea audio a eșuat</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>reconectarea a renunțat</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>pe acest PC nu s-a deschis niciun encoder %1 (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destinația %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>destinația nu acceptă acest codec — RTMP duce aici doar H.264; dați acestei destinații o ieșire H.264 proprie</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>acest PC nu și-a putut porni encoderul — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg din această versiune nu are encoder Opus pentru WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Intrați live acum?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Tabloul „%1” s-a schimbat. Intrarea live folosește destinațiile și setările panoului Stream.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Aranjare scenă</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° la stânga</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° la dreapta</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Alegeți mai întâi căștile în rândul Căști.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Căștile nu sunt conectate — conectați-le sau alegeți-le din nou în rândul Căști.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Ieșirile căștilor sunt ocupate de %1 — mutați-l pe altă ieșire.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Căștile nu sunt încă rutate — alegeți întâi dispozitivul lor și ieșiri libere.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Căști</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Sală</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor de scenă</translation>
    </message>
    <message>
        <source>default</source>
        <translation>implicit</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Configurare ecrane</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Atribuiți fiecare ieșire unui ecran fizic sau lăsați-o neatribuită ca să ruleze în fereastră.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identifică: ecrane</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Afișează un număr pe fiecare ecran conectat.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identifică: ieșiri</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Afișează rolul fiecărei ieșiri atribuite pe ecranul ei.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Faceți clic ca să alegeți unde merge acest ecran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · principal</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  AVANSAT — RANDARE · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Ieșirea %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Ce ieșiri ale dispozitivului folosește acest semnal</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Pereche stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Ton de test</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Redă un ton de 2 secunde la 1 kHz doar pe aceste ieșiri, ca să auziți unde merg.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Acea ieșire nu e încă rutată — alegeți întâi un dispozitiv și ieșiri libere.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Voce de test</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>RUTAREA IEȘIRILOR</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Audio spațial</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Ascultați serviciul în căști ca și cum ați fi în sală. Difuzoarele nu sunt afectate.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Dispozitivul atribuit nu e conectat</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Implicită sistemului</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Difuzoarele pentru adunare — sunetul media și video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Monitor de scenă / semnal IEM. Același element, dispozitiv propriu.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Unde rulează mixul spațial</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCERI</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Niciun dispozitiv</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>În căști:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Alegeți unde se aude această limbă în căști</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Redă un sunet scurt în căști din direcția indicată de glisor. Mișcați glisorul cât timp sună.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Elimină %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Cod de limbă (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Adaugă limbă</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Folosiți un cod de limbă: litere, cifre și „-”, cel mult 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 e deja în listă.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Doar rutare — QIV nu înregistrează microfonul unui interpret.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scenă</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>În fereastră — niciun ecran atribuit</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Elimină această ieșire</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Culoarea ecranului</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — „%1” în rețea</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — „%1” pe acest PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Nefolosit — nu se deschide nimic</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>În fereastră — o fereastră pe acest PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — partajează cu aplicațiile de pe acest PC</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — trimite în rețea</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARENȚĂ</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Un semnal obișnuit desenează pe negru, pe care un mixer nu-l poate decupa. Trimis cu transparență, tot ce nu desenează look-ul acestui ecran trece transparent, iar mixerul îl pune peste cameră.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Oprit — desenează pe negru</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Directă</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premultiplicată</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Majoritatea receptoarelor NDI așteaptă Directă. Alegeți Premultiplicată doar dacă receptorul o cere — altfel marginile moi ies prea întunecate.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Trimite sunet</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Duce sunetul programului cu acest ecran — sunetul QIV și intrarea stream-ului, așa cum le mixează panoul Stream.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Urmărește aranjarea live</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Lăsați-l să urmărească aranjarea live, dacă ecranul nu are nevoie de una proprie.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Corecție de colțuri</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema scenei</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA SCENEI</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Înlocuiți tema pentru această ieșire de scenă. Util când monitorul vorbitorului are nevoie de text mai mare, aranjare mai simplă sau alte culori decât publicul.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>La fel ca publicul</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MOD DE AFIȘARE</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Recomandat pentru sisteme cu mai multe ecrane.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>„%1” eliminat</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Imagini de test…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Afișează o imagine de test pe ecranul atribuit ieșirii alese.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Redenumește…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Adaugă la rolul %1: un ecran nou cu conținut propriu sau altă destinație pentru ecranul pe care îl aveți deja.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Ecran nou — straturi și temă proprii</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Altă ieșire — același conținut, a doua destinație</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Pornește sau oprește fiecare ieșire „%1”</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Fiecare ieșire „%1” pornită</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Fiecare ieșire „%1” oprită</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>În fereastră</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>RAPORT DE ASPECT</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simplu</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Simplu: această ieșire arată imaginea întreagă.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Oglindă</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Oglindă: această ieșire arată aceeași imagine ca celelalte.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Grupat</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Grupat: această ieșire arată o felie din imagine. Alegeți mai jos care.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>scenă</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>public</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Alegeți un al doilea ecran %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Niciun alt ecran nu e conectat.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Mai puține / mai devreme</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Mai multe / mai târziu</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>FELIE</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Felia %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>ORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Decalaj X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Decalaj Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Îmbinarea marginilor</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Îmbinarea marginilor de %1% înmoaie limitele interioare.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Tăietură netă la limitele feliilor.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Configurați la fel celelalte ecrane ale grupului.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Împărțit cu ecranele oglindă (vechea setare de perete): acest ecran e felia 1 din %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Apăsați Grupat ca să setați aici felia acestui ecran; ecranele lui oglindă arată atunci imaginea întreagă. Ca să împărțiți pe mai multe ecrane, adăugați-le cu + → Altă ieșire și setați-le pe fiecare pe Grupat.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axă</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Nerutat</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Dispozitivul sălii</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(lipsă — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: dispozitivul lui audio nu e conectat — mut.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: ieșirile %2 nu există pe acel dispozitiv (are %3) — mut.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: acele ieșiri sunt deja folosite de %2 — mut.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: prea multe zone sau limbi — nerutat.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Fiecare zonă redă doar pe ieșirile ei, întârziată ca să fie aliniată cu difuzoarele principale. O zonă fără ieșiri e mută.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Căști: oprit — alegeți căștile în acel rând ca să auziți audio spațial.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RANDARE</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Desenează fără placa video</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Mai lent, dar repară o ieșire neagră, ruptă sau care pâlpâie pe un calculator al cărui driver video nu e de încredere. Se aplică după repornirea QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>SDK-ul NDI nu este instalat. Rulați pasul de instalare NDI, apoi reporniți QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Orice ecran poate fi un semnal NDI: selectați-l în stânga, faceți clic pe caseta lui de destinație și alegeți NDI. Este trimis sub numele acelui ecran, inclusiv ecranele de scenă.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Sursă overlay cu transparență</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Doar burtiere și logo, pe fundal transparent, pentru vMix, OBS, ATEM sau TriCaster. Apare ca „%1”.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>AJUSTĂRI DE CULOARE</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturație</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Readuce luminozitatea, saturația și contrastul la valorile neutre.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Corecție trapezoidală din colțuri</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Trageți cele patru mânere din colțuri pentru a corecta deformarea trapezoidală a imaginii proiectate. Țineți apăsat ⇧ în timp ce trageți pentru reglaj fin.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VIZIBILITATEA STRATURILOR</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Ascunde straturi pe această ieșire fără a atinge restul lanțului video. Exemplu pentru ecranul de scenă: ascundeți media și Biblia ca operatorul să vadă versurile curat pe fundal negru, în timp ce ecranul pentru public arată scena completă.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Fotografii / bucle animate / videoclipuri. Ascundeți-le pe ieșirile de scenă ca notițele să rămână clare.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mesaje</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Mesaje suprapuse (rute de mesaje V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Recuzită</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Burtiere, referințe biblice, titluri de predică.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Text biblic. Ascundeți-l pe scenă dacă versetul vine printr-un prompter separat.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anunțuri</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Diapozitive cu anunțuri care avansează singure.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Program ca fundal</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Când e activat, diapozitivul ieșirii pentru public apare în spatele aspectului de scenă, ca muzicienii să vadă ce e live fără să se întoarcă.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Niciun ecran pentru public.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Niciun ecran de scenă.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Secțiunea %1 din %2 pe axa verticală.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Secțiunea %1 din %2 pe axa orizontală.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Umplere fără margini</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Ecran complet adevărat</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n felie</numerusform>
            <numerusform>%n felii</numerusform>
            <numerusform>%n de felii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n felie — acest ecran este felia 1 din %n. Ordinea urmează lista de ecrane.</numerusform>
            <numerusform>%n felii — acest ecran este felia 1 din %n. Ordinea urmează lista de ecrane.</numerusform>
            <numerusform>%n de felii — acest ecran este felia 1 din %n. Ordinea urmează lista de ecrane.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Studiu biblic</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(textul versetului indisponibil)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Referințe încrucișate din Treasury of Scripture Knowledge prin OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>STUDIU</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCERI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>REFERINȚE ÎNCRUCIȘATE  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Afișează %1 live</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Nicio referință încrucișată pentru acest verset.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Referințele încrucișate nu sunt disponibile în această versiune.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Nu există în această traducere</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Strofă</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Strofă %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Refren</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Refren %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Punte</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Punte %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Pre-refren</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pre-refren %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Post-refren</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Post-refren %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Refren</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Refren %1</translation>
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
        <translation>Interludiu</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Interludiu %1</translation>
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
        <translation>Final</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Final %1</translation>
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
        <translation>Deconectați-vă și conectați-vă din nou ca să reîmprospătați contul QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Schița nu a putut fi creată. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Serviciul QIV nu poate crea schița acum. Încercați din nou peste puțin timp.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Dosarul înregistrărilor nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Fișierul audio nu a putut fi creat.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>fișierul audio %1 nu a putut fi scris complet.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>fișierul de sesiune %1.json nu a putut fi scris.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Înregistrare salvată — vedeți Înregistrări anterioare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Înregistrarea nu a putut fi salvată: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predică</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Înregistrarea nu a putut porni: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Pornește o înregistrare doar a transcrierii. Clic dreapta pentru opțiuni.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Pornește înregistrarea predicii. Clic dreapta pentru opțiuni.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Se înregistrează predica — faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Se înregistrează transcrierea — faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Doar transcriere (fără sunet)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Înregistrări anterioare…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Sugerează cântări</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SUGEREAZĂ CÂNTĂRI</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>TEMĂ</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Din transcrierea recentă</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerează</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Textul biblic al predicii, o temă sau câteva cuvinte cheie. QIV le caută în titlurile, etichetele și versurile cântărilor.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SUGESTII</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Încă nicio sugestie — tastați o temă și atingeți Sugerează.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adăugat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n sugestie</numerusform>
            <numerusform>%n sugestii</numerusform>
            <numerusform>%n de sugestii</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Biblioteca nu a putut fi copiată de siguranță, așa că nu s-a înlocuit nimic. Sincronizarea bibliotecii partajate rămâne oprită.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline — se va sincroniza la conectare</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Așteaptă să se încheie serviciul</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Se sincronizează…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizat acum %1 min</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizat chiar acum</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Prea mare pentru partajare: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 modificare păstrată ca și copie</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (copie %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Sincronizarea bibliotecii s-a încheiat. Primite: %1 · Trimise: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Sincronizarea bibliotecii s-a încheiat. Totul era deja la zi.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n modificare păstrată ca și copie</numerusform>
            <numerusform>%n modificări păstrate ca și copii</numerusform>
            <numerusform>%n de modificări păstrate ca și copii</numerusform>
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
        <translation>Încă nu există bancă de cântări — adăugați înregistrarea în Setări de detectare și porniți detectarea, iar cronologia va urmări piesa pe măsură ce rulează.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Mesaje primite — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>PORNEȘTE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>CÂNTARE</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBLIE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Se pregătește modelul vocal…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV își încarcă modelul vocal ca detectarea să fie gata când începeți să ascultați.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCENĂ</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITARE</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK-URI</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>DESFĂȘURĂTOR</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>ÎNTREABĂ QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITOARE</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Burtiere</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Înregistrează programul rulează. Faceți clic ca să deschideți panoul Stream.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Detectare: PAUZĂ — încă ascultă, ecranele sunt ale dumneavoastră</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Detectare: SUGEREAZĂ — va oferi doar ce aude</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Detectare: URMĂREȘTE — va schimba din nou ecranele</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>OPREȘTE</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Întreabă QIV — creează diapozitive, o cântare sau un look nou dintr-o cerere</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Sunteți offline. Versuri în diapozitive (fără AI) funcționează în continuare; restul din Întreabă QIV are nevoie de internet.</translation>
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
        <translation>„%1” nu a putut fi redat — fișierul audio lipsește sau nu poate fi citit.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Dispozitivul audio al sălii nu e conectat — sunetul merge pe ieșirea implicită a acestui PC.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Niciun dispozitiv de ieșire a sunetului — video și audio rulează fără sunet. Sunetul revine singur când se conectează un dispozitiv.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Importă scenariu de supratitrare</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Scenarii de supratitrare (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Acel fișier nu a putut fi citit.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Nu s-au găsit supratitrări în acel fișier.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Porniți Ieșire → Urmărește diapozitivele prin voce ca să urmăriți actorii.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice nu e instalat, așa că %1 nu poate fi afișat. Instalați-l de la libreoffice.org, apoi importați din nou fișierul.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 nu a putut fi afișat. Fișierul poate fi deteriorat sau protejat prin parolă.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>„%1” e în bibliotecă ca prezentare.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice nu e instalat — %1 importat doar ca text. Instalați-l de la libreoffice.org ca să obțineți diapozitivele reale.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 e în bibliotecă — adăugat în desfășurător, nu dus live.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Sună a %1. Nu e în bibliotecă — importați-o din SongSelect sub licența CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 e live.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Detectarea în cloud nu poate fi accesată. QIV detectează pe acest computer și încearcă din nou cloudul la următoarea deschidere.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Acest PC a rămas în urmă cu Large v3 Turbo, așa că QIV a trecut la modelul mai rapid.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Microfonul de detectare a revenit — ascultă din nou</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Faceți clic pentru oprire.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Încrederea detectării</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Biblioteca are deja toate imnurile din pachet.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Serviciu nou</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Element nou…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Cântare nouă…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Prezentare nouă…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Întreabă QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fișier…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Imnuri din domeniul public</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Scenariu de supratitrare…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Prezentare…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Serviciul curent ca playlist QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Copie de siguranță a bibliotecii în Documente</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Arată dosarul QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Folosește QIV pentru</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Descărcare extra…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferințe…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Închide programul</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Paleta de comenzi</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Ecran rapid…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Configurare ecrane…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Locații…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Teme…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Aranjare scenă…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapozitivul următor</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Diapozitivul anterior</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Negru da/nu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Golește ecranul rapid</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Golește textul</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Golește media</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Golește burtiera</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Golește tot</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vedere Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Urmărește diapozitivele prin voce</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Anulează inserarea din Întreabă QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Anulează tabloul</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Stream…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Instr&amp;umente</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Sugerează cântări…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Manager de predici…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Planuri de citire…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Scanner de referințe…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Suprapunere de traducere…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Media stock…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Spațiu de lucru</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scenă</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Cântare</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Look-uri</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Desfășurător</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Arată/ascunde tava media</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Arată/ascunde panoul din dreapta</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Arată/ascunde banda tablourilor</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Pornește/oprește ecranul pentru public</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Pornește/oprește ecranul de scenă</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Pornește / oprește serverul telecomenzii</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / filigran…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Detectare</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Ascultare da/nu</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Pune detectarea pe pauză</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Detectarea urmărește live</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Detectarea doar sugerează</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Anulează mutarea automată</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Afișează live sugestia detectării</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Setări de detectare…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Automat (cântări + Scriptură)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Doar cântări</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Doar Biblie</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Trimite date de utilizare</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…inclusiv titlurile cântărilor</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcrieri învățate…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Edi&amp;toare</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de look-uri</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Redistribuie</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Aranjamente</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector de fundal</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de scenă</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Studiu biblic</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Înregistrări anterioare…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ajutor QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Arată dosarul modelelor Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Caută actualizări…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Noutăți</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tur de bun venit</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Funcții experimentale…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Adăugați întâi un element de cântare ca să construiți un aranjament.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Intră în emisie</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 nu e disponibil în această versiune.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Ieșire închisă</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Ieșire (în oglindă — 1 ecran)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Ieșire pe ecran extern</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Ecranul de scenă închis</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Ecranul de scenă afișat</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Transmisie NDI pornită</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Telecomandă: %1  ·  %n dispozitiv</numerusform>
            <numerusform>Telecomandă: %1  ·  %n dispozitive</numerusform>
            <numerusform>Telecomandă: %1  ·  %n de dispozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 așteaptă aprobarea</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Telecomandă oprită</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Telecomandă: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Telecomandă: nu s-a putut folosi :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>TABLOU</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Anulează ultimul tablou (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADAUGĂ</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Capturează starea actuală a ieșirilor (element, look, negru, benzi) ca tablou.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Serviciu nou început.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Exportă prezentarea</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Prezentare QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Exportul a eșuat: %1 nu a putut fi scris</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n element exportat în %1</numerusform>
            <numerusform>%n elemente exportate în %1</numerusform>
            <numerusform>%n de elemente exportate în %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Desfășurătorul e gol — adăugați cântări înainte de export.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exportă serviciul</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Playlist QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Serviciul nu a putut fi exportat: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Serviciul a fost exportat în %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Copie de siguranță a bibliotecii făcută</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Arată în managerul de fișiere</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>NICIO LOCAȚIE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIV</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Pornește/oprește detectarea cântărilor și a Scripturii</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERATOR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Stream live</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream oprit</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Stream-ul se reconectează — încercarea %1 din %2, din nou în %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>EȘUAT</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>O înregistrare a fost întreruptă la ultima închidere a QIV: %1 e salvată până la %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>O înregistrare a fost întreruptă la ultima închidere a QIV și nimic din %1 nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișează</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>SE SALVEAZĂ ÎNREGISTRAREA</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAM</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Locațiile nu au putut fi salvate în %1. Modificările se păstrează până se închide QIV; verificați permisiunile și spațiul liber ale dosarului.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Faceți clic ca să-l vedeți în panoul Stream.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n acțiune — clic dreapta pentru redenumire sau ștergere</numerusform>
            <numerusform>%n acțiuni — clic dreapta pentru redenumire sau ștergere</numerusform>
            <numerusform>%n de acțiuni — clic dreapta pentru redenumire sau ștergere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Goliți desfășurătorul și începeți un serviciu nou?

%n element va fi eliminat. Cântările din biblioteca dumneavoastră nu sunt afectate.</numerusform>
            <numerusform>Goliți desfășurătorul și începeți un serviciu nou?

%n elemente vor fi eliminate. Cântările din biblioteca dumneavoastră nu sunt afectate.</numerusform>
            <numerusform>Goliți desfășurătorul și începeți un serviciu nou?

%n de elemente vor fi eliminate. Cântările din biblioteca dumneavoastră nu sunt afectate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor de teme</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Aranjare scenă</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigran</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Suprapunere de traducere</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Planuri de citire</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner de referințe</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Media stock</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REC OPRIT</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modificări nesalvate</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n modificare nu a putut fi scrisă în bibliotecă și se pierde dacă QIV Vavozarar se închide acum: %1.</numerusform>
            <numerusform>%n modificări nu au putut fi scrise în bibliotecă și se pierd dacă QIV Vavozarar se închide acum: %1.</numerusform>
            <numerusform>%n de modificări nu au putut fi scrise în bibliotecă și se pierd dacă QIV Vavozarar se închide acum: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Închide și pierde-le</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Nu închide</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n supratitrare importată.</numerusform>
            <numerusform>%n supratitrări importate.</numerusform>
            <numerusform>%n de supratitrări importate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n imn din domeniul public a fost adăugat în bibliotecă.</numerusform>
            <numerusform>%n imnuri din domeniul public au fost adăugate în bibliotecă.</numerusform>
            <numerusform>%n de imnuri din domeniul public au fost adăugate în bibliotecă.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Editează diapozitivul</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Acest diapozitiv e o imagine. Imaginea rămâne cum e; puteți adăuga notițe pentru vorbitor.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>În această fereastră se pot edita doar diapozitive cu text.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Numele secțiunii (opțional)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>de ex. Strofa 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTIȚE PENTRU VORBITOR</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Doar dumneavoastră le vedeți — în vederea prezentatorului, niciodată pe ecranul pentru public.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Grila diapozitivelor</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapozitivul %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Faceți clic pe un diapozitiv ca să-l duceți live.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapozitiv</numerusform>
            <numerusform>%n diapozitive</numerusform>
            <numerusform>%n de diapozitive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puncte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagine la stânga</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anunț</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Versuri</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Secțiune</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declarație</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Colectă</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Cifre</translation>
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
        <translation>IMAGINE</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Acel fișier nu mai există.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Acel fișier nu a putut fi decodat.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV nu a putut identifica formatul audio al acestui fișier.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Sunetul acestui fișier e într-un format pe care această versiune nu-l suportă.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Decodarea a durat prea mult și a fost oprită.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Acel fișier nu conține sunet pe care QIV să-l poată citi.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Doar o parte din sunet a fost citită, prea puțin pentru o amprentă sigură.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Acea înregistrare e prea scurtă sau prea încetă pentru o amprentă.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Banca de cântări este plină: poate păstra cel mult %n înregistrare. Eliminați una ca să adăugați alta.</numerusform>
            <numerusform>Banca de cântări este plină: poate păstra cel mult %n înregistrări. Eliminați una ca să adăugați alta.</numerusform>
            <numerusform>Banca de cântări este plină: poate păstra cel mult %n de înregistrări. Eliminați una ca să adăugați alta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>nu sunt versuri în el</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>CÂNTARE AUZITĂ</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Caută pe SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Respinge</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Ultimul diapozitiv</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Primul și ultimul</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Fiecare diapozitiv</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Primul diapozitiv</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Du live acest diapozitiv (adaugă cântarea în desfășurător)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapozitiv</numerusform>
            <numerusform>%n diapozitive</numerusform>
            <numerusform>%n de diapozitive</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichete:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numere</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secțiuni</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Ce arată legenda fiecărei miniaturi de diapozitiv</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Numele secțiunilor</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Doar numere</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Mențiune:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Ce diapozitive arată mențiunea CCLI a cântării (titlu, autori, ©, număr CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Adaugă în desfășurător</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Alegeți o cântare din bibliotecă</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Faceți clic pe o cântare din bara laterală stângă ca să-i previzualizați aici diapozitivele, apoi pe Adaugă în desfășurător.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Adaugă banner cu nume…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Elimină bannerul de aici</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Schimbă tabloul…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Încă nu sunt tablouri salvate.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Rândurile din [paranteze drepte] sunt instrucțiuni și nu apar niciodată pe ecran.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>BANNERE SALVATE</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Încă nu sunt bannere salvate.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>BANNER NOU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titlu (opțional)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserează</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>sala vorbește. diapozitivele urmează.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Isus i-a zis: „Eu sunt calea, adevărul și viața. Nimeni nu vine la Tatăl decât prin Mine.”</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Ioan 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Se pornește…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de scenă</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR DE SCENĂ</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Text</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Live</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Formă</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Imagine</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>ARANJĂRI</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Aranjare nouă — alegeți un șablon sau începeți de la zero</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Nouă din șablon</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Aranjare goală</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Faceți clic pe o aranjare ca s-o editați. Modificările se salvează pe parcurs; Du live o pune pe scenă.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTOR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Aranjare nouă</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Șterge %1 aranjări</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Această aranjare controlează acum ecranul de scenă.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Trimite această aranjare pe ecranul de scenă live.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Alegeți video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Alegeți imaginea</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Diapozitivul curent</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapozitivul următor</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronometru</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Ceasul sistemului</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Numele prezentării</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Încredere AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Mesaj de scenă</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Notița operatorului</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Numărul de diapozitive</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Poziția în playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Scriptură — referință</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Scriptură — traducere</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Scriptură — textul versetului</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Scriptura următoare — referință</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Scriptura următoare — textul versetului</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Alegeți un câmp de editat</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TEXT LIVE</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBIECT</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — derulează cât vorbește vorbitorul</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Oglindește pentru sticla teleprompterului</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Culoarea de umplere</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>UMPLERE</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SURSĂ</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Alegeți fișierul…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Alegeți %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Culoarea textului</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>CULOARE</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINIERE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Text în sus sau în jos</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Text în sus</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Text în jos</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Text în jos ține versetele lungi în casetă în loc să le taie.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Scalare</translation>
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
        <translation>OPACITATE</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>CADRU (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Șterge câmpul</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Ecran de scenă QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapozitivul %1 din %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Elementul %1 din %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Diapozitivul curent</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Elementul următor</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Titlul elementului</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ceas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de scenă</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Anulează (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refă (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Afișează live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>ARANJĂRI</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBIECTE</translation>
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
        <translation>Alegeți un obiect de editat sau adăugați unul din bara laterală.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>CULOARE</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Culoarea obiectului</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZIȚIE</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Șterge obiectul</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Bună seara tuturor și mulțumim că ați venit în seara aceasta.

Prima noastră vorbitoare a studiat douăzeci de ani fundul adânc al oceanului.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>ARANJARE SCENĂ</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Inițializează modelul sălii</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Adaugă zonă</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Adaugă difuzor</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Elimină zona</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Numele zonei</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Întârziere</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Readuce toate reglajele de ton la plat</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Tăiere joase</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medii</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Niciun model al sălii — faceți clic pe Inițializează ca să începeți.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zonă</numerusform>
            <numerusform>%n zone</numerusform>
            <numerusform>%n de zone</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Poziția ascultătorului — trageți pentru a o muta</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Difuzorul %1 din %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCENĂ</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>SPATE</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>URMĂTORUL</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCENĂ</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ACUM</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Serviciul de duminică</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(notița operatorului)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Diapozitivul 1 din 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Cântarea 1 din 2</translation>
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
        <translation>🖼 Imagine</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Niciun element live</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Alegeți un element din bara laterală sau cântați — detectarea automată va sări aici.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>URMĂTORUL</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serverul nu a răspuns la timp.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Serverul a răspuns HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Nicio cheie API Pixabay configurată.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Răspunsul căutării a fost prea mare.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Serviciul de media stock a trimis un răspuns care nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL de descărcare gol.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Se descarcă doar adrese https.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Nu se poate scrie %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Descărcarea s-a încheiat prea devreme.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fundaluri</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Închinare</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natură</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstract</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Fișierul de blocare al bibliotecii nu a putut fi creat; modificările nu se salvează.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>O altă copie QIV Vavozarar folosește această bibliotecă; modificările făcute aici nu se salvează.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>A fost restaurată o copie de rezervă; modificările nu se salvează până la repornirea QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Biblioteca nu este deschisă; modificările nu se salvează.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Biblioteca este pusă deoparte; modificările nu se salvează.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Jurnalul bibliotecii era deteriorat, așa că ultimele salvări din el nu au putut fi citite; o copie a lui este păstrată în %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Jurnalul bibliotecii era deteriorat, așa că ultimele salvări din el (pentru %1) nu au putut fi citite; o copie a lui este păstrată în %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Discul pe care se află biblioteca este plin (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Fișierul bibliotecii nu poate fi scris (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>În dosarul bibliotecii %1 nu se poate scrie, așa că modificările nu sunt salvate.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>desfășurătorul</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>planurile</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>biblioteca media</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>temele</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>look-urile</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>aranjamentele scenei</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>ecranele și ieșirile</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>burtierele</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>grupurile de tablouri</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>notițele</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>alte setări</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Ultimele salvări dinainte ca QIV Vavozarar să se oprească nu au ajuns în bibliotecă: %1 nu sunt în ea așa cum au fost salvate ultima dată. O copie a jurnalului care le conținea este păstrată în %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Indexul jurnalului bibliotecii %1 nu mai poate fi scris, așa că ultima modificare așteaptă să fie salvată; biblioteca merge mai departe fără acel fișier.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Modificările nu au putut fi scrise în bibliotecă (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Sunetul stream-ului</translation>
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
        <translation>Rata de eșantionare</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s la 48 kHz se potrivește pentru YouTube și Facebook; 160–320 kb/s pentru servicii cu multă muzică. Se aplică de la următoarea intrare live.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, ambele părți)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Ce iese</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Sunetul QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Nivelul sunetului QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Videoclipuri, numărători inverse și elemente audio — ce redă QIV în sală.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Intrare</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nivelul intrării</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Microfon, interfață audio, mixer sau loopback (monitorizarea unei ieșiri) mixat în stream. Implicit, intrarea sistemului.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Decalaj de sincronizare</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Decalaj de sincronizare în milisecunde</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Aliniază sunetul cu imaginea. Peste zero întârzie sunetul (o cameră care întârzie); sub zero îl aduce mai devreme.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Nicio intrare — doar sunetul QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Intrarea implicită a sistemului</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Mut — faceți clic pentru sunet</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Pornește sunetul stream-ului</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Oprește sunetul stream-ului</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Această intrare e un loopback al dispozitivului pe care redă QIV, deci duce deja sunetul QIV. Sunetul QIV e scos din mix ca să se evite ecoul.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>O intrare loopback duce adesea deja sunetul QIV. Dacă stream-ul îl aude de două ori, opriți sunetul QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Această intrare e pe același dispozitiv pe care redă QIV. Dacă prinde ieșirea QIV, opriți sunetul QIV ca să evitați ecoul.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 s din sunetul intrării s-au pierdut: vine în blocuri mai mari decât poate ține QIV.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>„%1” nu este conectat. Sunetul programului nu are intrare până revine.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>„%1” nu este conectat. Până revine se folosește intrarea implicită a sistemului, „%2”.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Subtitrări</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>În stream</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Subtitrări în stream</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Arse în imagine</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Subtitrări închise</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Subtitrările live nu sunt setate să ajungă în stream. Porniți-le în Preferințe › Subtitrări live („Doar stream și înregistrare” sau „Ecrane și stream”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Trimise ca subtitrări închise CEA-608 în video: spectatorii le pornesc cu butonul CC. Pe YouTube, setați subtitrările pe „Embedded 608/708” în Live Control Room. Doar limbi cu alfabet latin.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Stream-ul nu are subtitrări; ecranele le arată în continuare dacă Preferințele spun așa.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Desenate în imagine: le vede fiecare spectator, și la fel înregistrarea și fluxurile video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Capitole</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Fiecare element care devine live în timpul stream-ului devine un capitol. După stream, copiați-le în descrierea videoclipului YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 în %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Acum</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 vrea: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Nu se întâmplă nimic până alegeți.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>ultimul stream încă se încheie.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Nicio destinație de stream setată.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Această versiune nu are encoder de streaming (QIV_WITH_FFMPEG e oprit).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Acest PC nu a ținut pasul cu AV1 software (SVT-AV1) la %1p și %2 fps. Alegeți din nou rezoluția în panoul Stream ca să verificați, transmiteți la %3p sau alegeți encoderul unei plăci grafice.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Acest PC nu a ținut pasul cu %1p la %2 fps. Alegeți din nou rezoluția în panoul Stream ca să verificați sau transmiteți la 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Destinația stream-ului nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Stream-ul nu a putut porni. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Pompa stream-ului nu s-a oprit curat; a fost lăsată să ruleze ca să se evite o cădere.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Conexiunea stream-ului s-a pierdut — se reconectează…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>reconectarea a renunțat</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Dispozitivul de captură nu a putut fi deschis: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Reconectarea stream-ului a renunțat după %n încercare.</numerusform>
            <numerusform>Reconectarea stream-ului a renunțat după %n încercări.</numerusform>
            <numerusform>Reconectarea stream-ului a renunțat după %n de încercări.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Intrarea de sunet „%1” nu este conectată — sunetul programului nu are intrare până revine.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Intrarea de sunet „%1” nu este conectată — sunetul programului folosește intrarea implicită a sistemului, „%2”, până revine.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Intrarea de sunet „%1” este din nou în sunetul programului.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>O adresă SRT are nevoie de gazdă și port, de exemplu srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>O frază de acces SRT are între 10 și 79 de caractere.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL de rezervă</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Folosește</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Completați serverul de rezervă al acestei platforme. Folosește aceeași cheie de stream.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Cheia de stream a fost scoasă din adresă: QIV adaugă singur cheia la serverul de rezervă.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Treci pe el dacă serverul principal cade</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Trimite la ambele deodată</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Destinație de test (cheie nelistată sau privată)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Modul test transmite doar către destinațiile de test; Intră live niciodată.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL-ul serverului de rezervă</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Modul redundant al platformei: două conexiuni, dublu upload. Redă conexiunea principală și comută singură.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Aceeași cheie de stream. QIV trece pe rezervă când serverul principal nu poate fi accesat și rămâne acolo cât timp funcționează.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Aceasta nu este o adresă de server, așa că nu a fost păstrată: un server de rezervă începe cu rtmp:// sau rtmps:// și numele lui. Cheia de stream se pune în câmpul pentru cheie.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Ieșire pentru această destinație</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Dați acestei destinații propria mărime, bitrate sau codec — Facebook la 1080p lângă YouTube în 4K. O ieșire diferită e a doua codare.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>La fel ca stream-ul</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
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
        <translation>Folosește setările stream-ului</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ECRANE DE AȘTEPTARE</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Numărătoare inversă</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Fără numărătoare inversă</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Și în sală</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Afișați-l și pe ecranele pentru public, nu doar în stream.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Cuvintele dumneavoastră (opțional)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Textul ecranului de așteptare</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Scoate</translation>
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
        <translation>−16 (podcasturi, Apple)</translation>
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
        <translation>Termen scurt</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integrat</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nivelare</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Țintă</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Ținta de loudness</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · podcasturi, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · broadcast (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Resetează măsurarea loudness</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Nivelează automat la țintă</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Aduce încet nivelul general al stream-ului spre țintă — niciodată în mijlocul unei fraze sau al unei cântări — cu un limitator care ține vârfurile sub −1 dBTP. Loudness-ul integrat se numără de la intrarea live.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · țintă %1</translation>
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
        <translation>Mod test: o repetiție. Doar destinațiile de test (sau nimeni) primesc acest stream.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Spectatorii văd totul la atâtea secunde după ce se întâmplă.</translation>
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
        <translation>Spectatorii văd totul la atâtea secunde după ce se întâmplă.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Mod test: o repetiție. Doar destinațiile de test (sau nimeni) primesc acest stream.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Intră live</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Închide (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Șterge acest mesaj aici și în fereastra principală.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Secțiunile stream-ului</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ECRANE DE AȘTEPTARE</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Latență mică (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Pentru platformele sub o secundă: adăugați pe pagina Destinații o destinație cu adresă https://. Cheia ei e tokenul bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Adaugă destinație</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Transmiteți către mai multe destinații deodată. QIV codează imaginea o dată; fiecare destinație are nevoie de partea ei din upload.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Transmite către %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — folosit doar în modul test</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>PE REZERVĂ</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>REZERVĂ PREGĂTITĂ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editează %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Opriți stream-ul ca să schimbați o destinație.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Schimbă serverul, cheia, rezerva și ieșirea acestei destinații.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Server de rezervă: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Elimină această destinație</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL-ul serverului</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID stream (opțional)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>ID stream</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token bearer (opțional)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>cheia de stream</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Cheia de stream</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Frază de acces (opțional)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frază de acces</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latență</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latența SRT în milisecunde</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Taie acum (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Oprește fiecare destinație, inclusiv stream-ul vertical.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Oprește stream-ul</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Intră live (test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Pornește transmisia către fiecare destinație pornită.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Se încheie în %1 s: imaginile întârziate încă ies.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Acest PC produce aproximativ %1 din cele %2 cadre pe secundă. Poate duce sigur %3p la %4 fps — comutați?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Treci la %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Stream-ul continuă la %1 fps fără deconectare. Nu se schimbă nimic până nu faceți clic.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Presetare</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Seturi salvate de destinații și setări, precum „Duminică YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Nicio presetare</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Salvează ca presetare…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Actualizează „%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Redenumește presetarea…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Șterge presetarea…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salvează ca presetare</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>O presetare păstrează destinațiile, rezoluția, rata de cadre, bitrate-ul și setările video. Cheile de stream rămân sigilate pe acest PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Redenumește presetarea</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Numele presetării</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Ștergeți presetarea „%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Destinațiile din panoul Stream rămân cum sunt.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Fișiere mai mici decât H.264 la aceeași imagine. Programele de editare mai vechi s-ar putea să nu le deschidă.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Pentru editare. Mare: până la aproximativ 65 GB pe oră la 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Înregistrează cuvintele, burtierele și logoul pe transparență, fără cameră, pentru suprapunere peste propriile imagini. Mare: până la aproximativ 150 GB pe oră la 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Înregistrarea programului</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Ca stream-ul (%1)</translation>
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
        <translation>REZOLUȚIE</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>RATĂ DE CADRE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Arată în managerul de fișiere</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Această versiune nu are encoder de înregistrare, așa că Înregistrează programul nu e disponibil.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Înregistrează programul nu e disponibil aici.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Înregistrează programul</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Se finalizează fișierul…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvat: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Stream-ul arată</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Intrare video</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Arată camera ca strat de program</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Niciuna (doar diapozitiv)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Imaginea stream-ului</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Rată de cadre</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizat…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate personalizat în kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Cameră oprită</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Doar diapozitiv — nicio cameră aleasă</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Se pornește camera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Versurile și versetele ies ca burtiere.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Versurile și versetele ies pe tot ecranul. Porniți burtierele într-o temă și dați acestui ecran acea temă ca să transmiteți look-ul de broadcast.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Până la %n destinație deodată</numerusform>
            <numerusform>Până la %n destinații deodată</numerusform>
            <numerusform>Până la %n de destinații deodată</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Reîncearcă acum</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Reîncearcă %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Reconectează acum această destinație, fără să aștepți următoarea încercare.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ÎNTÂRZIERE %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>NU E ÎN EMISIE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>SE CONECTEAZĂ…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>LIVE · %1 DIN %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 DIN %2 LIVE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>SE RECONECTEAZĂ</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>NU TRANSMITE</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 nu e în emisie</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 în emisie</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Următorul: %1 la %2 (%3, săptămânal)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Următorul: %1 la %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg din această versiune nu are SRT (trebuie recompilat cu libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Testează conexiunea</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Un test scurt cu serverul fiecărei destinații înainte de intrarea live: verifică dacă serverul acceptă cheia de stream (sau fraza de acces SRT) și măsoară upload-ul. Nu se trimite nicio imagine.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Oprește testul</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Se testează %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Fiabilitate</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Întârzierea transmisiei</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Încheie imediat</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>La oprire</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Taie acum</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Încheie stream-ul acum. Ultimele secunde din întârziere nu mai ajung în emisie.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Mod test (repetiție)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Doar local</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Nimic nu iese de pe acest PC: stream-ul e produs, întârziat și măsurat și nu merge nicăieri.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>O întârziere nouă se aplică de la următoarea intrare live: schimbarea ei în emisie ar sări sau ar repeta secunde pentru fiecare spectator.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Spectatorii văd totul cu atâtea secunde mai târziu, ca o greșeală să poată fi prinsă înainte de emisie. Platformele adaugă propria întârziere.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>În emisie cu %1 s întârziere.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Se încheie în %1 s: imaginile întârziate încă ies.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Trimite ultimele %1 s, apoi încheie</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Intră live nu transmite niciodată către o destinație marcată ca test.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Intră live rulează aici tot stream-ul (encoder, întârziere, stare) și nu-l trimite nicăieri.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Intră live transmite doar către: %1. Destinațiile publice nu sunt deschise niciodată.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>PROGRAMARE</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Când vine ora, un banner numără invers 10 secunde cu Anulează. Intră live folosește destinațiile și setările de mai sus. QIV trebuie să fie deschis.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Când</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce se întâmplă</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>În fiecare săptămână</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Adaugă la programare</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Nimic programat.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>în fiecare săptămână</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Elimină din programare</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 acceptă cel mult %2. Coborâți bitrate-ul, altfel stream-ul poate fi refuzat.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 recomandă aproximativ %2 pentru %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 din %2 live</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Se reconectează</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Nu transmite</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAM ȘI ÎNREGISTRARE</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Pornește sau oprește stream-ul sau înregistrarea când acest element devine live.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Intră live (întreabă înainte)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Întreabă-mă înainte</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Se declanșează când această macrocomandă e executată, cu setările de stream salvate.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Când acest element devine live, un banner întreabă înainte să se întâmple ceva.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Se întâmplă imediat ce acest element devine live. Intră live folosește destinațiile și setările panoului Stream.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Verifică din nou</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Închideți întâi alte aplicații, apoi verificați din nou.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansat</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Setări video avansate</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Controlul bitrate-ului</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Cadru cheie la fiecare</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Intervalul cadrelor cheie în secunde</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>Cadre B</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>Cadrele B dau puțin mai multă imagine pentru bitrate și adaugă câteva cadre de întârziere. Baseline nu are.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate dinamic</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Când rețeaua unei destinații nu ține pasul, QIV îi coboară bitrate-ul pas cu pas și îl ridică din nou când poate — o imagine mai moale în loc de una înghețată.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Resetează la implicit</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC dă aceeași imagine cu aproximativ o treime mai puțin bitrate. YouTube îl acceptă (Enhanced RTMP); Facebook și Twitch nu — dați-le o ieșire H.264 proprie.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 produs de procesor (SVT-AV1). YouTube îl acceptă prin Enhanced RTMP; majoritatea celorlalte platforme nu.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 are nevoie de o placă grafică NVIDIA RTX 40, AMD RX 7000 sau Intel Arc ori mai nouă — sau de Software (SVT-AV1) la Avansat, pe un procesor puternic. YouTube îl acceptă prin Enhanced RTMP; majoritatea celorlalte platforme nu.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Toate platformele acceptă H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 produce AV1 pe procesor, în mod timp real. 1080p la 60 fps și 1440p au nevoie de un procesor puternic: QIV verifică dacă acest PC ține pasul înainte să le transmită. Viteză lasă cel mai mult loc pentru restul QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Encoderul software folosește procesorul în locul plăcii grafice — mai lent, iar 4K s-ar putea să nu țină pasul.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automat încearcă întâi encoderul procesorului, apoi pe cel al plăcii grafice. Viteză lasă mai mult loc pentru restul QIV; Calitate investește mai mult în fiecare cadru.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Se încearcă doar acest encoder. Dacă acest PC nu îl are, stream-ul nu pornește.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 transmite profilul Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 transmite live la bitrate constant: modul lui cu latență mică nu are bitrate variabil.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Platformele cer bitrate constant. Bitrate-ul variabil economisește upload la imaginile statice, dar poate face spectatorii să aștepte încărcarea.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Platformele cer un cadru cheie la fiecare 2 secunde.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Se verifică dacă acest PC poate produce %1 la %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Acest PC nu a putut porni o codare %1, așa că stream-ul rămâne la %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Acest PC a produs doar %1 din cele %2 cadre pe secundă la %3, așa că stream-ul rămâne la %4. Încercați 30 fps sau închideți alte aplicații și verificați din nou.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Acest PC ține pasul cu %1 la %2 fps (a produs %3 cadre pe secundă).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Cu această alegere nu s-a deschis niciun encoder %1 pe acest PC — alegeți alt encoder sau codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Acest PC va folosi %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) transportă H.264, așa că această destinație primește propria codare H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube acceptă %1 prin Enhanced RTMP; cu aproximativ o treime mai puțin bitrate dă aceeași imagine.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 acceptă până la 1080p. Dați acestei destinații o ieșire 1080p proprie, altfel stream-ul poate fi refuzat.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 acceptă doar H.264. Dați acestei destinații o ieșire H.264 proprie.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 prin RTMP are nevoie de un server care acceptă Enhanced RTMP. Încercați-l înainte de serviciu.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Puține receptoare SRT acceptă AV1. Dați acestei destinații o ieșire H.264 sau HEVC proprie, dacă receptorul dvs. nu îl acceptă.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (procesor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Software (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Echilibrat</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variabil (VBR)</translation>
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
        <translation>Ajutați la îmbunătățirea detectării</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV poate trimite date de utilizare ca să vedem cât de bine funcționează cu adevărat urmărirea automată — dacă ajunge pe diapozitivul corect, cât de repede reacționează și cum se descurcă pe hardware ca al dumneavoastră. E singurul mod de a deosebi Whisper pe dispozitiv de detectarea în cloud în servicii reale.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Nu se trimit niciodată: sunet, transcrieri, versuri, textul diapozitivelor, fișierele dumneavoastră sau orice despre biserică ori membrii ei.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Se trimit: ce motor a rulat, cât de des detectarea a avut dreptate, versiunea aplicației și a sistemului și codurile de eroare.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Include și titlurile cântărilor</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Opțional. Ne ajută să aflăm cu ce cântări are probleme detectarea.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Puteți schimba asta oricând din meniul Detectare.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nu, mulțumesc</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Trimite date de utilizare</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Separat, QIV cere serverului de actualizări o versiune mai nouă la 8 secunde după fiecare pornire; opriți asta din Preferințe › Actualizări.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editor de teme</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Arată/ascunde riglele</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Arată/ascunde ghidajele de centru și de treimi</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Redă în buclă animația de intrare, menținere și ieșire</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Anulează (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refă (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Salvează aceste modificări fără să schimbe tema live.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Temă nouă</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEME</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Temă nouă de burtieră</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>TEME DE BURTIERĂ</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Adaugă șablon de diapozitiv</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>DIAPOZITIVE</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBIECTE</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Readuce aranjarea acestei teme la cea implicită integrată</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ORDINE Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ADAUGĂ OBIECT</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activă</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Această temă controlează deja ieșirea pentru public.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Activează</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Trimite această temă pe ieșirea live pentru public.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Temă nouă %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Temă nouă de burtieră</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Ștergeți „%1”? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Șterge temele</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Temă eliminată</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Tema pe care o editați a fost ștearsă din fereastra principală. Se afișează în schimb tema activă — modificările nesalvate ale temei șterse nu au fost păstrate.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Redenumește obiectul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Burtieră — implicită acestei teme</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Burtieră</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Versuri</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblie</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statică</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animată</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Compară %1 traduceri</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Compară 2 traduceri</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Compară 3 traduceri</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Compară 4 traduceri</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aranjare</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Burtieră</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Folosește pentru %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Resetează aranjarea</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Înlocuiți obiectele din șablonul „%1” cu aranjarea integrată?

Închide nu anulează asta — folosiți Anulează dacă vă răzgândiți.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Păstrat: %1. O temă păstrează cel puțin un design.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Păstrat: %1. Fiecare temă își păstrează designurile Versuri, Biblie și Comparație.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Aceste designuri de diapozitiv rămân</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Ștergeți „%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Ștergeți %1 designuri de diapozitiv?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Șterge designurile de diapozitiv</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Comparație %1 — verset</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Comparație %1 — traducere</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importă fonturi</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Fonturi (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>FUNDAL</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Grad.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Nu se pictează nimic în spatele obiectelor — pentru burtiere și key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE LA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>CULOARE</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Culoarea fundalului</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Capătul gradientului</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>UNGHI</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MEDIA DE FUNDAL</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Alegeți…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Alegeți imaginea de fundal</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ÎNCADRARE</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Umple</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Încadrează</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Întinde</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ÎNTUNECARE</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Alegeți un obiect ca să-l editați sau adăugați unul mai jos.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>VERSURI &amp; SCRIPTURĂ</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINIERE</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGINE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANOU</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Culoare de accent</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Culoarea textului</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Comună tuturor designurilor Versuri, Biblie și Comparație din această temă.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BURTIERĂ</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Plasează după alinierea și marginea acestei teme</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Plasează după alinierea și marginea fiecărei burtiere</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Pornit: designul se mută la stânga, în centru sau la dreapta și stă la marginea cerută de fiecare burtieră. Oprit: rămâne exact unde e desenat aici.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Șterge obiectul</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PORNIT</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OPRIT</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>VIZIBIL</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOCARE</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONȚINUT</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Text fix</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Importă un fișier de font (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tăiat</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Mărimea de pornire — scalarea o potrivește casetei</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Mărimea fontului</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Toate majuscule</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Majuscule/minuscule</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Culoarea textului</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Mereu mărimea de mai sus. Textul lung iese din casetă.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Umple caseta: cât de mare încape, mai mare sau mai mic decât mărimea fontului.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Niciodată mai mic decât mărimea fontului; crește în spațiul liber.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Niciodată mai mare decât mărimea fontului; se micșorează doar când textul ar depăși.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Text în sus sau în jos</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Text în sus</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Text în jos</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Scalare</translation>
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
        <translation>Limite de mărime</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Un cuvânt pe rând</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Un caracter pe rând</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Elimină trecerile la rând nou</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Înlocuiește trecerile la rând nou</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Transformarea rândurilor</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Înlocuiește cu</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Aliniere orizontală</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Aliniere verticală</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>RÂND</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LITERĂ</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Umbră</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitate</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Unghi</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Decalaj</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Estompare</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGINE</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Un fișier ales</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Imaginea diapozitivului</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Fiecare diapozitiv își arată aici propria imagine.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Nicio imagine aleasă</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Alegeți imaginea…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Alegeți imaginea</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITATE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZIȚIE</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniază la stânga</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centrează orizontal</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniază la dreapta</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Aliniază sus</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centrează vertical</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aliniază jos</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Î</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>ROTIRE</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>APARIȚIE (INTRARE)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Apariție treptată</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Glisare în sus</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Glisare în jos</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Glisare la stânga</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Glisare la dreapta</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Zoom de intrare</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATĂ</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ÎNTÂRZIERE</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>URMĂREȘTE</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Urmează culorile proprii ale fiecărei burtiere sau fixează una aici</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Text (estompat)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panou</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Culoare fixă</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORMĂ</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>UMPLERE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Drept.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rotund</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pastilă</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Potrivește la text</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Crește și scade odată cu textul, ca un nume lung să nu depășească niciodată bara</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>LATURI</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>SUS/JOS</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>BANDĂ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>GROSIME</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Proiectat (păstrează)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniar</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Accelerare</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Încetinire</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Accelerare și încetinire</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Oprire lină</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Depășire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>CURBĂ</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MIȘCARE</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>INTRARE</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Întreg</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litere</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Cuvinte</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Estompare</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Ridicare</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Cădere</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ETAPIZARE</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SCARĂ</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Acest obiect</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Grafica întreagă</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>LA URMĂTORUL</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Oricare</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Cuvintele mai lungi se micșorează ca să încapă în atâtea rânduri înainte să depășească</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>RÂNDURI MAX.</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Apăsați Redă ca să vedeți toată burtiera.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Încă nu sunt obiecte</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Dublu clic pentru redenumire</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Adu în față</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Trimite în spate</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ascunde</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișează</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Ștergeți %n temă? Acțiunea nu poate fi anulată.</numerusform>
            <numerusform>Ștergeți %n teme? Acțiunea nu poate fi anulată.</numerusform>
            <numerusform>Ștergeți %n de teme? Acțiunea nu poate fi anulată.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Folosit pentru versuri</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Folosit pentru Biblie</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n obiect</numerusform>
            <numerusform>%n obiecte</numerusform>
            <numerusform>%n de obiecte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Întunecat implicit</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Roșu intens</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Alb minimalist</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Suprapunere de traducere</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>SUPRAPUNERE DE TRADUCERE</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LIMBĂ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chineză</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabă</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZIȚIE</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Burtieră</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translucid</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Doar text</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PREVIZUALIZARE</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișează</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Recomandat: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Deschide pagina de descărcare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Se caută actualizări…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Aveți versiunea %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 e disponibil</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Aveți versiunea %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar e la zi</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Versiunea %1 e cea mai nouă.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Nu s-au putut căuta actualizări: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 e disponibil.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Data trecută upload-ul a dus doar aproximativ %1; acesta are nevoie de aproximativ %2. Coborâți bitrate-ul sau transmiteți către mai puține destinații.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Upload-ul a dus până acum cel mult %1; acesta are nevoie de aproximativ %2. Încercați înainte de serviciu.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Servicii, cântări de închinare și citiri biblice. QIV urmărește cântările și predicatorul.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conferințe, prezentări și gale. Prezentările vorbitorilor, burtiere pentru invitați și subtitrări live.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Lecții și cursuri. Diapozitivele vă urmează cât predați, cu notițe doar pentru dumneavoastră.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Teatru și spectacole. Supratitrări și elemente după actori.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streamuri, podcasturi și emisiuni live. Un teleprompter pentru prezentator, subtitrări în stream și starea stream-ului.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Pentru ce veți folosi QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV gestionează acum și evenimente, lecții, teatru și emisiuni. Sunteți configurat pentru biserică; nu se schimbă nimic dacă nu alegeți altceva.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV își potrivește cuvintele, aranjarea de pornire și felul în care ascultă cu ce faceți. Puteți schimba asta oricând.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Salvat cu acest spectacol. Se poate schimba oricând din Fișier → Folosește QIV pentru.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Fișierul locațiilor nu a putut fi citit. A fost păstrat ca %1; QIV pornește fără locații.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Fișierul locațiilor %1 nu a putut fi citit și nici pus deoparte. Modificările locațiilor nu vor fi salvate.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Detectare automată</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Șterge locația</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Ștergeți locația „%1”? Modelul sălii și zonele ei sunt șterse odată cu ea.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Locații</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LOCAȚII</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Numele locației noi…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Creează o locație din configurarea actuală a ecranelor și ieșirilor</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Alegeți o locație</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Sau tastați un nume în stânga ca să capturați configurarea actuală a ecranelor și ieșirilor ca profil nou de locație.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Treci la această locație</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>chiar acum</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>acum %1 min</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>acum %1 h</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIV</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profil</numerusform>
            <numerusform>%n profiluri</numerusform>
            <numerusform>%n de profiluri</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Încă nu sunt locații.
Folosiți câmpul de mai sus ca să capturați
configurarea actuală.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Nu mai folosi această locație</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Păstrează locația, dar nu o mai folosește: QIV nu o mai configurează la deschidere. Ecranele rămân cum sunt; zonele locației sunt oprite.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATE</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Folosită ultima dată</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>IEȘIRI</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>ecranul %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Nicio atribuire de ecran capturată.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Creată pe un Mac: trecerea la această locație lasă ecranele acestui PC cum sunt.</translation>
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
        <translation>Pornit — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPȚIUNI METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Folosit doar pe un Mac; păstrat cu locația pentru el.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DETECTARE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LIMBĂ</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Folosește setarea generală</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automat (multilingv)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Redenumește locația</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Există deja o locație numită „%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Limba locației diferă de cea generală</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Această locație preferă %1. Limba generală actuală de detectare este %2. Aplicați setarea locației?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Aplică locația</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Păstrează generala</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Clic pentru previzualizare · dublu clic pentru live</translation>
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
        <translation>Trageți ca să alegeți ce parte a camerei arată imaginea verticală.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Poziția decupării verticale</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Cameră oprită</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertical 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels și TikTok: camera decupată pe portret și cuvintele rearanjate, mai mari, departe de butoanele aplicațiilor.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Trimite verticalul către</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate vertical</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Bitrate-ul propriu al stream-ului vertical. Automat se potrivește mărimii portret și ratei de cadre.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Înregistrează-l cu Înregistrează programul</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Oprește verticalul</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Adăugați întâi o destinație mai jos.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automat (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 la %3 fps iese la %4 — propriul bitrate, nu cei %5 ai stream-ului principal.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Vertical: live către %1 din %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV urmărește orice scenariu</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Diapozitivele, teleprompterul de scenă și supratitrările de teatru avansează acum cât vorbește vorbitorul, citite din notițele pentru vorbitor sau dintr-un scenariu. Porniți-l din Ieșire › Urmărește diapozitivele prin voce.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Întreabă QIV vă schițează diapozitivele</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Descrieți diapozitivele de care aveți nevoie sau lipiți notițele ori o schiță, iar Întreabă QIV le schițează cu AI. Verificați ciorna și o inserați în desfășurător: din Întreabă QIV nu devine nimic live și nu scrie niciodată versuri sau versete biblice din memorie.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Cinci moduri de a folosi QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Biserică, Evenimente, Educație, Scenă sau Broadcast: QIV folosește cuvintele dumneavoastră și pornește de la tipul dumneavoastră de aranjare. Fiecare spectacol o ține minte pe a lui. Se poate schimba oricând cu Folosește QIV pentru, din meniul Fișier.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Instrumente pentru vorbitor</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Notițe pe orice diapozitiv (notițele PowerPoint vin odată cu prezentarea), o vedere pentru prezentator cu acum, urmează și cronometrul dumneavoastră, și butoane de telecomandă care pur și simplu funcționează.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Subtitrări live</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ce spune vorbitorul, într-o bandă de subtitrare: pe ecranele din sală, doar în stream și înregistrare sau în ambele. Cântările nu sunt subtitrate.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Elemente în notițe și un rundown de broadcast</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Scrieți [LT: Nume, Titlu], [SCENE: Welcome] sau [ATEM: cam 2] în notițe și QIV îl declanșează când vorbitorul ajunge acolo. Puneți un marcaj cu o frază scurtă mai devreme: o tăietură cade la 1–3 secunde după cuvânt. Dați fiecărui element din rundown o durată planificată, iar în emisie bara de desfășurare arată cum merge emisia și când veți termina.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Tablourile țin minte ecranul de scenă</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Un tablou ține minte acum și aranjarea scenei și poate porni stream-ul: întâi se schimbă ecranele, apoi QIV întreabă mereu „Intrați live acum?” înainte de a intra live. Clic dreapta pe un tablou ca să-i alegeți aranjarea scenei și ce face cu stream-ul.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Transmiteți către mai multe destinații — și țineți pasul</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Un panou Stream nou</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Ieșire › Stream… are acum totul în șapte pagini: destinații, sunet, video, înregistrare, subtitrări și capitole, ieșiri suplimentare și programare. Începem în curând, Revenim imediat și Vă mulțumim că ați urmărit ajung în stream dintr-un clic, iar un element, un tablou sau programarea pot porni stream-ul.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Potrivește cuvintele cântate cu sunetul</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV ascultă acum și sunetul versurilor proprii fiecărei cântări, nu doar cuvintele pe care le aude, ceea ce ajută când un cor sau o formație puternică face cuvintele neclare. Cu Urmărește structura cântării, diapozitivele urmează ordinea cântării (strofă, refren, punte), ca să apară repetarea corectă a refrenului. Ambele sunt pornite în Setări de detectare.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV vă spune ce aude</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Indicatorul ASCULTĂ spune dacă intrarea e bună, mai ales muzică, prea încet, prea tare sau tăcută — și ce e de făcut, de exemplu să-i dați lui QIV send-ul de voci de la mixer.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Rămâne treaz cât ascultă</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV ține acum treze computerul și ecranele cât ascultă, ca un serviciu fără nimeni la pupitru să fie urmărit în continuare. Un comutator nou în setările General ține computerul treaz cât timp QIV e deschis. Țineți un laptop în priză și cu capacul deschis: un capac închis îl adoarme oricum.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Înregistrarea predicii</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REC înregistrează predica, sau doar cuvintele ei, iar Înregistrări anterioare salvează transcrierea și subtitrările. Notițe AI transformă o înregistrare în notițe de predică.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center pe Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Fișier › Import › Planning Center… aduce desfășurătorul unui plan din Planning Center ca elemente, cu versurile cântărilor unde Planning Center le are, ca pe Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zone de sală și locații</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Redați serviciul pe difuzoare din altă parte a clădirii, cum ar fi o sală suplimentară sau holul. Fiecare zonă are propriul nivel, propriul ton (bas, medii, înalte și tăiere joase) și e aliniată în timp cu difuzoarele principale. O locație salvează ce ecrane, difuzoare și zone folosește o sală, ca să schimbați sala dintr-un clic, iar locațiile se pot copia între Mac și PC. Deschideți Ieșire › Locații…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Audio spațial în căști</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Un mix separat pentru căști: serviciul sună ca și cum ar veni din două difuzoare din fața dumneavoastră, iar fiecare limbă de traducere are locul ei, la stânga sau la dreapta, așa că e ușor să urmăriți două limbi deodată. Difuzoarele, monitorul de scenă și emițătoarele nu sunt afectate. Porniți-l din Ieșire › Configurare ecrane… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Vedeți toate ecranele deodată</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Ieșire › Toate ecranele arată alăturat ce transmite fiecare ecran, iar meniul PROGRAM vă lasă să urmăriți oricare dintre ele. Un ecran setat pe Nefolosit arată „neconectat”, ca să puteți configura ecranele înainte să le conectați. Urmărirea nu schimbă niciodată ce e live sau în stream.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>O bibliotecă pentru toate computerele</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Fiecare computer al bisericii are aceleași cântări, teme, servicii salvate și locații: adăugați o cântare pe computerul din birou și apare și pe cel din sală. Porniți-o din setările Bibliotecă partajată. Imaginile și videoclipurile nu sunt încă partajate.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Propriile prezentări, toate într-un singur loc</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Creați o prezentare cu notițe pentru vorbitor din Fișier › Prezentare nouă… și păstrați-o în bibliotecă. O prezentare PowerPoint, Keynote sau PDF intră acum mereu în bibliotecă ca o singură prezentare care arată ca originalul, cu notițele ei din PowerPoint. Pe Windows, PowerPoint desenează diapozitivele dacă e instalat.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Un meniu Instrumente și taste de golire</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Sugerează cântări, Manager de predici, Planuri de citire, Scanner de referințe, Suprapunere de traducere și Media stock sunt împreună în noul meniu Instrumente. F2 golește textul, F3 media, F4 burtiera și F5 totul; pe un laptop Mac, țineți apăsat fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Afișați un verset dintr-un clic</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Un verset pe care QIV l-a auzit sau îl sugerează are acum un singur buton Afișează care îl pune pe ecrane, fără un pas separat de previzualizare.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Transmiteți ca un post de televiziune</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Panoul Stream adaugă un stream vertical 9:16 și un semnal curat, înregistrări ISO și împărțite, o întârziere de transmisie și un mod test, loudness și curățarea microfonului, subtitrări în stream și capitole YouTube. Stream-ul poate rula și la 60 de cadre pe secundă.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Aranjări de diapozitive în Întreabă QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Fiecare diapozitiv poate avea propria aranjare: un titlu, puncte, un citat, o imagine lângă cuvinte sau o imagine întreagă.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Ascultare mai inteligentă a Bibliei</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV recunoaște un verset citit cu voce tare chiar când predicatorul nu spune unde se află. Cu Lasă predicatorul să mute lectura pornit, „versetul următor” și „înapoi un verset” mută lectura. Cu o Biblie cu licență pe ecran, QIV ascultă cu o Biblie integrată în aceeași limbă și arată versetul în traducerea cu licență.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Setări de detectare pe care un voluntar nu le poate strica</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Presetări marcate Recomandat, o notă despre intervalul sigur al fiecărei setări și Restabilește setările recomandate ca să puneți totul la loc.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>URMĂREȘTE, SUGEREAZĂ și PAUZĂ, ușor de citit</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Controlul e mai mare și mai ușor de citit într-o sală întunecată, cu o pictogramă pentru fiecare mod, o umplere plină pe cel activ și o scurtătură de tastatură pentru fiecare.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Look-ul spune când ascunde ceva</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Dacă puneți o burtieră, un mesaj sau media pe care look-ul le ascunde pe fiecare ecran pentru public, QIV vă spune. Afișează oricum le aduce înapoi.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Ajutorul e integrat</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Ajutorul QIV Vavozarar, din meniul Ajutor, explică cum se conduce un serviciu, detectarea, streamingul și altele, în toate cele 21 de limbi. Deschideți-l cu ⌘? pe Mac sau F1 pe Windows, ori cu butoanele „?” din QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 de limbi</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV vorbește acum 21 de limbi: yoruba, igbo, hausa, swahili, indoneziana, filipineza, chineza (tradițională), româna, ucraineana, italiana, neerlandeza și japoneza sunt noi în 3.0, fiecare cu Ajutor. Alegeți una la Limbă în setările General; fiecare apare cu propriul nume.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Tot nou</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Transcrieri învățate se află acum în Setări de detectare. Puteți șterge mai multe teme deodată, iar ecranul Licențe open source enumeră programele pe care e construit QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Îmbunătățiri de performanță, remedieri de erori și finisaje ca serviciile să meargă fără probleme.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Noutăți</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUTĂȚI</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Am înțeles</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>O singură imagine către YouTube, Facebook și altele, până la %n destinație deodată. Dacă o platformă nu ține pasul, devine roșie și recuperează, iar celelalte nu sunt afectate. Chiar și cu o singură destinație, un upload lent nu mai lasă stream-ul să rămână tot mai în urmă. Starea stream-ului se vede dintr-o privire.</numerusform>
            <numerusform>O singură imagine către YouTube, Facebook și altele, până la %n destinații deodată. Dacă o platformă nu ține pasul, devine roșie și recuperează, iar celelalte nu sunt afectate. Chiar și cu o singură destinație, un upload lent nu mai lasă stream-ul să rămână tot mai în urmă. Starea stream-ului se vede dintr-o privire.</numerusform>
            <numerusform>O singură imagine către YouTube, Facebook și altele, până la %n de destinații deodată. Dacă o platformă nu ține pasul, devine roșie și recuperează, iar celelalte nu sunt afectate. Chiar și cu o singură destinație, un upload lent nu mai lasă stream-ul să rămână tot mai în urmă. Starea stream-ului se vede dintr-o privire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: încă se schimbă după un minut — sărit</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Nu am scris niciun vers. Lipiți cuvintele sau alegeți cântarea din bibliotecă ori din SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Un diapozitiv a cerut o aranjare pe care QIV nu o are („%1”), așa că folosește Puncte.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Un diapozitiv a cerut o aranjare pe care QIV nu o are („%1”), așa că folosește Titlu.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Un diapozitiv avea mai mult de 4 puncte, așa că restul a trecut pe diapozitivul următor.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Un diapozitiv Cifre avea mai mult de 3 numere, așa că restul a trecut pe diapozitivul următor.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Culoarea de accent se vedea greu pe fundal, așa că QIV a schimbat-o din %1 în %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Culoarea textului se citea greu pe fundal, așa că QIV a schimbat-o din %1 în %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Fontul „%1” nu e pe acest PC, așa că QIV a folosit %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV nu a putut citi culoarea „%1”, așa că a folosit-o pe a lui.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV nu a găsit %1 în Biblia dumneavoastră. Diapozitivul arată doar referința.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Un citat din %1 e acum un diapozitiv biblic, cu cuvintele din Biblia dumneavoastră.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 e lung, așa că diapozitivul arată primele 8 versete.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Sunteți offline. Întreabă QIV are nevoie de internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Întreabă QIV a durat prea mult să răspundă. Verificați conexiunea și încercați din nou.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Conectați-vă la QIV ca să folosiți Întreabă QIV sau adăugați propria cheie Anthropic în Preferințe.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Ați folosit deocamdată toate cererile pentru Întreabă QIV. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Serviciul QIV a refuzat această cerere. Încercați din nou peste puțin timp.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Cod %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Verificarea de siguranță a QIV a oprit această cerere. Reformulați-o sau eliminați textul lipit care dă instrucțiuni.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Această versiune de QIV are nevoie de o actualizare pentru Întreabă QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Întreabă QIV nu e disponibil acum.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Întreabă QIV nu poate ajuta cu această cerere. Încercați s-o formulați altfel.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Întreabă QIV a trimis înapoi ceva ce nu a putut folosi, chiar și după a doua încercare. Încercați din nou sau reformulați cererea.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapozitive cu versuri omise: %n. Cuvintele lor nu sunt în versurile lipite de dumneavoastră.</numerusform>
            <numerusform>Diapozitive cu versuri omise: %n. Cuvintele lor nu sunt în versurile lipite de dumneavoastră.</numerusform>
            <numerusform>Diapozitive cu versuri omise: %n. Cuvintele lor nu sunt în versurile lipite de dumneavoastră.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapozitive omise: %n. O ciornă de cântare conține doar titlul și versurile lipite de dumneavoastră.</numerusform>
            <numerusform>Diapozitive omise: %n. O ciornă de cântare conține doar titlul și versurile lipite de dumneavoastră.</numerusform>
            <numerusform>Diapozitive omise: %n. O ciornă de cântare conține doar titlul și versurile lipite de dumneavoastră.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Texte scurtate ca să încapă pe ecran: %n.</numerusform>
            <numerusform>Texte scurtate ca să încapă pe ecran: %n.</numerusform>
            <numerusform>Texte scurtate ca să încapă pe ecran: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Diapozitive goale omise: %n.</numerusform>
            <numerusform>Diapozitive goale omise: %n.</numerusform>
            <numerusform>Diapozitive goale omise: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Tăietură directă</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Estompare</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Diapozitiv în sus</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Diapozitiv în jos</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOATE</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>SCN</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PUB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Ridicare</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Glisare</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Intrare în focus</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Cuvânt cu cuvânt</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Mașină de scris</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Nu a putut fi citit ca ChordPro / text</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 importat din SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Nu sunt versuri în el</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Importat ca cântare</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n diapozitiv importat ca text</numerusform>
            <numerusform>%n diapozitive importate ca text</numerusform>
            <numerusform>%n de diapozitive importate ca text</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 nu a putut fi afișat. Fișierul poate fi deteriorat sau protejat prin parolă.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Conversia cu LibreOffice a eșuat</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice nu e instalat (descărcați-l de la https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Importat ca element ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Nu sunt versuri în această prezentare</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>„%1” importat</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Importat ca element ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n rând de acorduri sau tabulatură omis)</numerusform>
            <numerusform>%1 (%n rânduri de acorduri și tabulatură omise)</numerusform>
            <numerusform>%1 (%n de rânduri de acorduri și tabulatură omise)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n rând de acorduri omis)</numerusform>
            <numerusform>%1 (%n rânduri de acorduri omise)</numerusform>
            <numerusform>%1 (%n de rânduri de acorduri omise)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n rând de tabulatură omis)</numerusform>
            <numerusform>%1 (%n rânduri de tabulatură omise)</numerusform>
            <numerusform>%1 (%n de rânduri de tabulatură omise)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 nu este un fișier obișnuit (un pipe, un dispozitiv sau un socket), așa că nu a fost citit.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulat</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refuzat: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n pagină importată ca „%1”</numerusform>
            <numerusform>%n pagini importate ca „%1”</numerusform>
            <numerusform>%n de pagini importate ca „%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 nu este un fișier text (conține date binare), așa că nu a fost importat.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 nu a fost importat: are un rând de %L2 caractere, iar nicio cântare nu are un rând mai lung de %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 nu a fost importat: „%2” ar fi o singură cântare cu peste %L3 secțiuni sau %L4 rânduri, iar nicio cântare nu e atât de lungă. Dacă fișierul conține multe cântări, începeți-o pe fiecare cu {title:} sau {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Importate %1 din %n cântare, apoi anulat</numerusform>
            <numerusform>Importate %1 din %n cântări, apoi anulat</numerusform>
            <numerusform>Importate %1 din %n de cântări, apoi anulat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n cântare importată în bibliotecă</numerusform>
            <numerusform>%n cântări importate în bibliotecă</numerusform>
            <numerusform>%n de cântări importate în bibliotecă</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Această conectare nu a pornit din acest QIV, așa că a fost ignorată. Faceți din nou clic pe Conectează Planning Center.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center nu a trimis nicio conectare. Încercați din nou.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Conectarea nu a putut fi păstrată pe acest computer, așa că nu a fost salvată. Verificați că QIV își poate scrie setările, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectat la Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Răspunsul Planning Center nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Conectați Planning Center sau introduceți un ID de aplicație și un secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center nu a acceptat conectarea. Conectați-vă din nou.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Cererea către Planning Center a eșuat (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center nu poate fi accesat. Verificați conexiunea la internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Răspunsul Planning Center listează peste %n element pentru un plan; nu a fost importat.</numerusform>
            <numerusform>Răspunsul Planning Center listează peste %n elemente pentru un plan; nu a fost importat.</numerusform>
            <numerusform>Răspunsul Planning Center listează peste %n de elemente pentru un plan; nu a fost importat.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Nu e un document ProRevozoruv 7 pe care QIV să-l poată citi.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Nu s-au găsit versuri — fiecare diapozitiv din acest document e gol (o prezentare doar cu media sau un șablon gol).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Cântare ProRevozoruv importată</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1 nu a putut fi citit.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Mijlocul setului</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intim</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>se potrivește cu %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>potrivit pentru %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>limba se potrivește</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>refuzat</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>conexiunea s-a închis</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>adresa nu poate fi rezolvată</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>niciun răspuns</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL-ul serverului nu e valid</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>a trecut prea puțin ca să se poată măsura</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, a ținut %2 Mb/s (stream-ul are nevoie de %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s disponibili (stream-ul are nevoie de %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: la limită, %2 Mb/s disponibili, iar stream-ul are nevoie de %3. Coborâți bitrate-ul ca să aveți rezervă.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: insuficient, %2 Mb/s disponibili, iar stream-ul are nevoie de %3. Coborâți bitrate-ul sau transmiteți către mai puține destinații.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: server accesibil (%2 ms); upload nemăsurat</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: server accesibil; upload nemăsurat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: serverul nu poate fi accesat (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>stream-ul de test s-a oprit</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>nimic măsurat</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>o lungime depășește sfârșitul mesajului</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>valorile sunt imbricate prea adânc</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>conține o valoare de tip necunoscut 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>înaintea lui au venit peste 1 MB</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>setează dimensiunea chunk-ului la %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>răspunsul la %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>răspunsul la createStream nu conține un ID de stream utilizabil</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: server accesibil (%2 ms), dar răspunsul lui a fost respins: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ce a trimis serverul nu este RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>conexiunea s-a închis</translation>
    </message>
</context>
</TS>
