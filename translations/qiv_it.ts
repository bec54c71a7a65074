<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>È stata mantenuta solo la prima diapositiva.</numerusform>
            <numerusform>Sono state mantenute solo le prime %n diapositive.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Immagine a sinistra</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Affermazione</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Offerta</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Numeri</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Nessun modello di rilevamento scelto — scegline uno in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Impossibile caricare il modello di rilevamento: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Sullo schermo: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sicuro</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>probabile</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>incerto</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Canto · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Riconosciuto: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Archivio canti</translation>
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
        <translation>Raccoglitore media: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” non ha playlist media da importare</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>culto %1: %2 nuovi, %3 già in libreria</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>culti %1: %2 nuovi, %3 già in libreria</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 mancanti</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Niente in “%1” è stato trovato — rimanda a %2, ma nessuno dei loro file è stato trovato.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Niente di importabile trovato in %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 media mancanti, segnati da ricollegare</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importato</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 è finito in libreria, non nella scaletta</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — non ancora importato: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentazione</numerusform>
            <numerusform>%n presentazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n canto</numerusform>
            <numerusform>%n canti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist nella scaletta</numerusform>
            <numerusform>%n playlist nella scaletta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n file multimediale</numerusform>
            <numerusform>%n file multimediali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist multimediale</numerusform>
            <numerusform>%n playlist multimediali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n cartella</numerusform>
            <numerusform>%n cartelle</numerusform>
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
        <translation>Il disco delle registrazioni è pieno. La registrazione si fermerà.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Spazio per circa %1 min di registrazione su questo disco.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Spazio per circa %1 h di registrazione su questo disco.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Spazio per meno di 1 min di registrazione su questo disco.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Il disco delle registrazioni è pieno. Libera spazio o scegli un’altra cartella prima di registrare.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Ricollegati %1 di %2 file mancanti.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Nessun media mancante da ricollegare.</translation>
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
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositive</translation>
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
        <translation>Sul dispositivo (modello inglese integrato)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Il modello integrato capisce solo l’inglese: per riconoscere questa lingua sul dispositivo serve un modello Whisper. Scaricalo qui sotto, oppure metti &quot;%1&quot; nella cartella &quot;models&quot; (Aiuto › Mostra la cartella dei modelli Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Nessun manifesto della playlist trovato — era atteso un file `data` dentro il .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Impossibile aprire l’archivio .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Impossibile aprire l’archivio .proPlaylist: non è un file zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Impossibile aprire l’archivio .proPlaylist: non contiene nulla di leggibile.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” non è un file di playlist ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Impossibile aprire l’archivio .proPlaylist: non è un file normale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Impossibile aprire l’archivio .proPlaylist: non è stato possibile creare una cartella temporanea.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>playlist smart</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (file mancante)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 mancanti, segnati da ricollegare</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — non ancora importato: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist multimediale</numerusform>
            <numerusform>%n playlist multimediali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n cartella</numerusform>
            <numerusform>%n cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n playlist smart</numerusform>
            <numerusform>%n playlist smart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n file multimediale</numerusform>
            <numerusform>%n file multimediali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Questo modello conosce solo l’inglese — passa a Base — Multilingue (o scarica un modello multilingue più grande) per la lingua scelta.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Per questa lingua si usa Large v3 Turbo, qualunque sia il PC: Base non sa trascriverla in modo utile, e una trascrizione lenta è meglio di una sbagliata.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Durante un culto questo PC è rimasto indietro con Large v3 Turbo, quindi QIV è passato al modello più veloce. Puoi comunque scegliere Turbo qui sopra.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV usa Large v3 Turbo su questo PC: sui cori registrati ha trovato il canto giusto molto più spesso di Base, ed è il modello più preciso per ogni lingua. Se resta indietro durante un culto, QIV passa da solo a Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV usa Base su questo PC: Large v3 Turbo richiede almeno %1 GB di memoria e %2 thread del processore per stare al passo con un culto dal vivo. Puoi comunque scegliere Turbo qui sopra.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 è troppo grande da importare (oltre 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>letto come Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Questa lingua richiede Large v3 Turbo, che non è ancora su questo computer: scaricalo qui sotto.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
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
        <translation>Vai live</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Termina streaming</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Elemento “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Il telecomando da telefono</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Il telecomando da telefono (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>La programmazione (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Una scena</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>In streaming ora. Fai clic per toglierlo.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Manda questo in streaming. L’audio continua.</translation>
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
        <translation>RITARDO %1 s</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Verticale 9:16</translation>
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
        <translation>Destinazioni</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Sottotitoli &amp; capitoli</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Uscite aggiuntive</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Programmazione &amp; controllo</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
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
        <translation>Streaming e registrazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout del palco</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Lascia invariato</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Streaming e registrazione…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Elimina scena</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nuova scena</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Cattura lo stato attuale delle uscite (elemento, look, nero, corsie) come scena da richiamare in seguito.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Rinomina scena</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nome della scena</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Bitrate abbassato a %1 — la sua rete non regge di più. Risale da solo.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Colore esadecimale</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (nessun modello caricato)</translation>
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
        <translation>Posta in arrivo</translation>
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
        <translation>ingresso predefinito</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Tutti gli ingressi, mixati insieme</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingresso %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Ingressi %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Ingressi %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>L’ingresso è buono — QIV sente le voci.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Quasi solo musica — QIV perderà delle parole.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Troppo basso perché QIV senta bene le parole.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Troppo forte — l’ingresso distorce.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>A QIV non arriva alcun suono.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Controllo dell’ingresso…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Dai a QIV una mandata di sole voci dal mixer invece di un microfono ambientale o del mix completo.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Alza il guadagno d’ingresso sull’interfaccia, o il livello della mandata sul mixer.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Abbassa la mandata sul mixer o il guadagno dell’interfaccia finché i picchi restano sotto il fondo scala.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Controlla il dispositivo d’ingresso qui sopra, il cavo e che la mandata del mixer sia aperta.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>picco %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>banda vocale %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>musica %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Sala silenziosa</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Voci deboli, sala piccola. Sente il parlato più debole.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>La maggior parte delle chiese. Un buon inizio.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Band forte</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Band completa, sala rumorosa. Ignora più rumore ambientale.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Aspetta di essere sicuro. Meno canti sbagliati, cambia più lentamente.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Consigliato per la maggior parte dei culti.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Cambia prima. Può scegliere più spesso un canto sbagliato.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>La soglia di silenzio è sopra il tetto di bypass, quindi QIV salta quasi tutto. Scegli un preset per correggere.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>La soglia di silenzio è alta: le voci deboli potrebbero non essere sentite.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>La soglia di silenzio è molto bassa: il rumore della sala potrebbe essere trascritto come parole.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Il tetto di bypass è alto: il canto potrebbe essere saltato come musica.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Il tetto di bypass è molto basso: gli strumenti potrebbero essere trascritti come parole.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Così è molto severo: i canti potrebbero non essere mai confermati. Si consiglia Bilanciato.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Così è molto permissivo: potrebbe essere preso un canto sbagliato. Si consiglia Bilanciato.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Nome sezione</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Testo del versetto</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Riferimento e traduzione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribuzione</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Testo personalizzato…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 pag.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>MANCANTE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>IN RIPRODUZIONE</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>fai clic per importare</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Traduzione attiva:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Traduzioni disponibili:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Traduzioni online (con licenza)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Non si possono aggiungere file di traduzione propri. Distribuire la maggior parte delle traduzioni è una questione di licenze, quindi QIV include Bibbie di pubblico dominio e offre quelle con licenza tramite Scarica traduzioni.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Scarica traduzioni…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Capitoli scaricati</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Elimina capitoli scaricati…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Su questo computer non ci sono capitoli salvati da Bibbie online.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Eliminare i capitoli scaricati?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Apri Impostazioni di rilevamento…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 can. · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ATTIVO</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>La configurazione audio dettagliata si trova in Rilevamento → Impostazioni di rilevamento…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Dispositivo d’ingresso per la trascrizione</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Cerca di nuovo i dispositivi audio</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Scegli il microfono o l’interfaccia che QIV deve ascoltare durante la trascrizione. Il predefinito (ingresso di sistema) ha una stella.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nessun dispositivo d’ingresso audio trovato.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Come il rilevamento ascolta e riconosce i canti si imposta in Rilevamento › Impostazioni di rilevamento….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Mixer video ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Controllo Blackmagic ATEM via UDP. Collega macro / ingressi agli elementi per commutare con un clic.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Attiva ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Con questa opzione, Modifica elemento ottiene una riga MIXER VIDEO: dai a un elemento un numero d’ingresso e l’ATEM taglia su quell’ingresso appena l’elemento va live. L’avvio delle macro non è offerto — il suo comando non è mai stato verificato su hardware reale, e un elemento che manda il nero durante un culto è peggio di uno che non fa nulla.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Connesso</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Nessuna risposta</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Ha effetto al riavvio di QIV Vavozarar. È separata dalla lingua parlata in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Tieni sveglio questo computer mentre QIV è aperto</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV tiene già svegli il computer e i suoi schermi mentre ascolta o mostra qualcosa su uno schermo. Attiva questa opzione per tenerlo sveglio finché QIV è aperto. Tieni un portatile collegato alla corrente e aperto.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Avvia il rilevamento all’apertura</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Inizia ad ascoltare poco dopo l’apertura di QIV. Disattivato: QIV ascolta solo quando premi AVVIA.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Condividi dati d’uso con QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>La stessa scelta di Rilevamento › Condividi dati d’uso.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Includi i titoli dei canti nei dati condivisi</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Facoltativo, e disattivato finché non lo attivi. Ci mostra con quali canti il rilevamento fa fatica.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usa QIV per</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Imposta le parole che QIV usa (un culto, un evento, una lezione, uno spettacolo, un episodio), se il riconoscimento vocale si aspetta un lessico da culto, e un layout di partenza.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Mostra la scheda Bibbia</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Sottotitoli dal vivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Sugli schermi</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Solo streaming e registrazione</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Schermi e streaming</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Mostra ciò che dice chi parla in una fascia di sottotitoli: sugli schermi in sala, nello streaming, nella registrazione e nei flussi video, o in entrambi. I canti non vengono sottotitolati.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Gestisci i media automaticamente</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Copia i media importati nell’app, così nulla si rompe quando il file originale viene spostato, eliminato o si trova su un disco scollegato. Disattivato = usa i percorsi dei file originali.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Numero di licenza CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>es. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Stampato in piccolo nell’angolo delle diapositive dei testi proiettate, come richiede la licenza CCLI. Lascia vuoto per non mostrare nulla. Anche i canti hanno un proprio numero CCLI, in un campo a parte del canto.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Esporta uso dei canti (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Ogni canto andato live, per data, con il suo numero CCLI — per il tuo rapporto d’uso CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Le scorciatoie sono indicate accanto alle voci nella barra dei menu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Prese dai menu, quindi sempre coerenti.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Nessuna scorciatoia assegnata.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Versione attuale:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Percorsi di ricerca dei media mancanti</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Aggiungi cartella di ricerca</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Ricollega media mancanti</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Cartelle esaminate per nome file per ricollegare i media spariti. Non serve se Gestisci i media automaticamente è attivo.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Uso dei canti</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Nessun uso dei canti registrato finora.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Invia l’uscita pubblico come flusso NDI sulla rete locale.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Scopri di più su NDI® su %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime NDI pronto</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NON INSTALLATO</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Installa runtime NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Interfacce locali (per tablet di regia remota)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Un’app di regia remota può raggiungere la dashboard a uno di questi indirizzi.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Questo account ha già una libreria condivisa</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Usa la libreria condivisa: i canti, i temi e i culti salvati di questo computer vengono copiati in Documenti › QIV Vavozarar, poi sostituiti da quelli condivisi. Le sue sedi restano e vengono aggiunte alla libreria condivisa.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Aggiungi i miei: gli elementi di questo computer vengono aggiunti. Dove entrambi hanno lo stesso elemento, vince la modifica più recente e l’altra resta come copia.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Usa la libreria condivisa</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Aggiungi i miei</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>La libreria condivisa è vuota</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Condividi la libreria di questo computer</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>non c’era nulla di leggibile</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NON ASSEGNATO</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ASSEGNATO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DISATTIVATO</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predicazione</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Attiva/disattiva rilevamento di canti e Scritture</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INATTIVO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>IN ASCOLTO</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>NESSUNA PAROLA</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Il suono arriva a QIV, ma da 15 secondi non passa nessuna parola. Va bene durante uno strumentale; altrimenti controlla il dispositivo d’ingresso e il guadagno del microfono. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>CARICAMENTO MODELLO</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Questo PC non ha retto il modello vocale grande, quindi QIV passa a quello più veloce (Base). L’ascolto continua. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV sta caricando il modello vocale — il rilevamento parte quando è pronto. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>IN RITARDO</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Questo PC non regge il modello vocale e salta parti di audio. Scegli il modello più veloce (Base) in Impostazioni di rilevamento. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODELLO NON CARICATO</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Il modello vocale non si è caricato, quindi non viene trascritto nulla. Apri Impostazioni di rilevamento e scegli un altro modello, o riavvia QIV. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFONO PERSO</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Il microfono di rilevamento si è perso. Controlla il cavo o l’interfaccia, poi fai clic per riprovare.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MIC INTEGRATO</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>L’ingresso scelto per il rilevamento non è collegato, quindi QIV ascolta da un altro ingresso (di solito il microfono del PC). Ricollegalo o scegli un ingresso in Impostazioni di rilevamento. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Corrispondenza canto %1% — sicuro significa che supera il canto successivo della tua CONFIDENZA MINIMA (%2x), abbastanza per mandarlo live.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Corrispondenza elemento parlato %1% — sicuro significa che raggiunge la tua CONFIDENZA MINIMA (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>NESSUN MIC</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Non è stato possibile aprire un microfono per i comandi vocali. Controlla che ce ne sia uno collegato e scelto in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC REGIA</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Microfono di regia — comandi vocali. Fai clic per avviare.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Avvio del microfono di regia…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Microfono di regia attivo — di’ &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Fai clic per fermare.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>nessuno schermo</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>NESSUNA SEDE</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Scegli una sede (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Sede: %1 — fai clic per cambiare (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK non installato. Fai clic per le istruzioni d’installazione.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI pronto — imposta su NDI la destinazione di uno schermo in Configurazione schermi.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n schermo in rete.</numerusform>
            <numerusform>%n schermi in rete.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Attiva una destinazione con URL del server e chiave di streaming.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>il server ha rifiutato la connessione — controlla indirizzo e porta del server</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>nessuna risposta dall’indirizzo — controlla l’indirizzo del server e che il server sia attivo</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>il nome del server non è stato trovato — controlla l’indirizzo del server</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>il server ha rifiutato l’ID dello stream — controlla l’ID dello stream</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>il server ha rifiutato la chiave o il nome dello stream — controlla la chiave</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>la destinazione non accetta questo codec — dalle un’uscita H.264 tutta sua</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>la passphrase SRT è sbagliata — deve coincidere con quella del ricevitore</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>la connessione al server si è interrotta</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>impossibile connettersi — controlla indirizzo SRT, ID dello stream e passphrase</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>impossibile connettersi — controlla URL del server e chiave di streaming</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (riserva)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Test locale (niente esce da questo PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Richiede circa %1 Mb/s in upload</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>ultimo test: %1 disponibili</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Il tuo upload internet non regge questo streaming. Abbassa il bitrate, o trasmetti a meno destinazioni insieme.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Non sta al passo</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Non invia</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Upload lento</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Perde fotogrammi</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Banda scarsa</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Riconnesso</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Al server non arriva nulla. Controlla la connessione internet; QIV continua a provare.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Questo PC non produce i fotogrammi abbastanza in fretta; internet non c’entra. Chiudi le altre app.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Questo PC non produce i fotogrammi abbastanza in fretta; internet non c’entra. Chiudi le altre app, o trasmetti a 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Invia %1 di %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Misurazione…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Fotogrammi persi: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Riconnessioni: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Riconnessione %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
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
        <translation>Fuori servizio da %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Prossimo tentativo tra %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Tentativo in corso</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(tentativo %1 di %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Bitrate abbassato</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Non in questo streaming</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Serve un server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Serve una chiave</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Usato in modalità test</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>MUTO</translation>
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
        <translation>Controlla aggiornamenti all’avvio di QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 secondi dopo ogni avvio QIV chiede al server degli aggiornamenti se esiste una versione più recente. Non viene inviato nulla su di te o sui tuoi culti.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Non si sente nulla: l’ingresso di sistema predefinito manda solo silenzio. Controlla il cavo e che la mandata del mixer sia aperta, oppure scegli un altro ingresso in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Non si sente nulla: l’ingresso «%1» manda solo silenzio. Controlla il cavo e che la mandata del mixer sia aperta, oppure scegli un altro ingresso in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>NESSUN SUONO</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Fai clic per fermare.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV usa il runtime NDI (libndi) del NDI SDK gratuito. Scarica il NDI SDK per Linux da %1, installalo, poi chiudi e riavvia QIV: il badge NDI nella barra superiore si accende appena il runtime viene trovato.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Eliminare “%1” dalla libreria?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Eliminare %n elemento dalla libreria?</numerusform>
            <numerusform>Eliminare %n elementi dalla libreria?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Eliminare “%1” dal culto?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Eliminare %n elemento dal culto?</numerusform>
            <numerusform>Eliminare %n elementi dal culto?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Eliminare “%1” dal raccoglitore media?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Eliminare %n elemento dal raccoglitore media?</numerusform>
            <numerusform>Eliminare %n elementi dal raccoglitore media?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Dall’ingresso «%1» non arriva nulla. QIV non sente nulla finché non torna; STOP termina l’ascolto.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Dall’ingresso «%1» non arriva nulla. Controlla il cavo o l’interfaccia, poi fai clic per riprovare.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>impossibile riaprire il file</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>non è stato possibile conservare nulla del file</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>impossibile tagliare il file all’ultimo frammento completo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 di %n schermo NDI sta trasmettendo.</numerusform>
            <numerusform>%1 di %n schermi NDI stanno trasmettendo.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” contiene più di quanto un tema possa contenere (%2 layout, %3 oggetti in tutto), quindi non è stato importato.</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predicazione</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Preghiera</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Offerta</translation>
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
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Modifica elemento</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Modifica sul posto titolo, tipo e diapositive di questo elemento.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Crea un nuovo elemento alla fine della scaletta.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITOLO</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>TIPO DI CONTENUTO</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>DIAPOSITIVE (FACOLTATIVO)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Una diapositiva per blocco separato da una riga vuota. Le righe di un blocco diventano righe della diapositiva. Lascia vuoto per usare il titolo come unica diapositiva.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>RIFERIMENTO</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Giovanni 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TRADUZIONE</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>NR</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSETTI</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Un versetto per riga (o separati da una riga vuota per più diapositive).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Avanza da solo dopo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURATA PREVISTA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Cronometra questo elemento nella scaletta</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>La barra di avanzamento mostra il tempo di questo elemento rispetto ad essa mentre è in onda.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>MIXER VIDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Taglia l’ATEM sull’ingresso</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Scatta quando questo elemento va live — nello stesso momento del suo audio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Salva elemento</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Tutti gli schermi</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOSITIVA %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Immagine</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangiamenti</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARRANGIAMENTI</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ARRANGIAMENTI SALVATI</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SEZIONI  (TOCCA PER AGGIUNGERE)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ORDINE  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Nome dell’arrangiamento (es. Versione breve)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Salva arrangiamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Tocca le sezioni a sinistra per costruire l’ordine. Le ripetizioni sono ammesse.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(mancante)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Il canto di cui modifichi gli arrangiamenti</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Chiedi a QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Diapositive da una richiesta. Da qui non va nulla live.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Cosa deve creare QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Descrivi le diapositive: a cosa servono, quante, cosa devono dire.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Prova un esempio</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Incolla appunti o testi (facoltativo)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Da una foto o una scansione…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Legge le parole da una foto di un foglietto, di un foglio dei canti o di appunti scritti a mano, su questo PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Aggiungi un file…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Aggiunge le parole di un file PowerPoint, Word, PDF o di testo, letto su questo PC. Puoi anche trascinare un file nel riquadro.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Appunti della predicazione, una scaletta o le parole di un canto. QIV non scrive mai testi di canti o versetti biblici a memoria.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Foto e file vengono letti su questo PC. La tua richiesta e il testo incollato vanno ad Anthropic tramite il servizio di QIV solo quando premi Crea diapositive. Testo in diapositive (senza IA) non esce mai da questo PC.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV sta scrivendo le tue diapositive…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Di solito ci vuole meno di un minuto.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Salva anche nella libreria dei canti</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Il canto va anche nella tua libreria dei canti, pronto per la prossima volta.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Salva anche nella libreria</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Le diapositive vanno anche nella tua libreria, sotto Presentazioni, pronte per la prossima volta.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Testo in diapositive (senza IA) funziona ancora.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Tieni solo il tema</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Inserimento…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Inserisci nella scaletta</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Testo in diapositive (senza IA)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Divide il testo incollato in diapositive su questo PC, come fa Nuovo canto. Funziona offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Crea diapositive</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF o testo (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Scegli una foto o una scansione</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Scegli un file PowerPoint, Word, PDF o di testo</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Modificalo… (es. più marcato, meno parole per diapositiva)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Questa diapositiva</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Mostra le stesse parole in un altro layout, senza IA.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Rifallo… (facoltativo: di’ come)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Rifai questa diapositiva</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Crea una nuova versione solo di questa diapositiva; le altre restano come sono.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>La tua bozza</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositive</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Nuovo look: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema attuale</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV sta modificando la bozza…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Questa bozza è solo un look, senza diapositive. Tieni il tema, o modifica la richiesta.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Diapositiva %1 · note per chi parla</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Nessuna nota per chi parla su questa diapositiva.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Mostrato su %n diapositiva</numerusform>
            <numerusform>Mostrato su %n diapositive</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Sfondo del tema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Rifacimento…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Nessuna immagine stock trovata finora. Puoi aggiungere una tua immagine dopo l’inserimento.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Le immagini stock richiedono una chiave Pixabay (Preferenze). Puoi aggiungere una tua immagine dopo l’inserimento.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n altra diapositiva</numerusform>
            <numerusform>+%n altre diapositive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Tema “%1” aggiunto alla tua libreria.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1” aggiunto alla scaletta e alla libreria. Niente è live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1” aggiunto alla scaletta. Niente è live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1” aggiunto alla scaletta e alla libreria dei canti. Niente è live.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1” tolto di nuovo.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Aggiunta la prima parte di %1 (è lungo).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Aggiunte le parole di %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV non riesce a leggere %1. Prova una foto o un file PowerPoint, Word, PDF o di testo.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV non riesce a leggere %1. Prova un file PowerPoint, Word, PDF o di testo.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>In %1 non ci sono parole che QIV possa leggere.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV non è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Sei diapositive di avvisi per la domenica dei giovani, 2 nov., ore 16, sala B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Diapositive della predicazione dai miei appunti</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Diapositive della predicazione dai miei appunti: un titolo, i punti principali, i passi biblici e una citazione finale, con note per chi parla</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Testo in diapositive</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Trasforma questo testo in diapositive, 2 righe per diapositiva</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Un nuovo look</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Un look autunnale caldo con grandi titoli con grazie</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordine del giorno</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Un ordine del giorno per l’assemblea dei membri: benvenuto, relazioni, preghiera e chiusura</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Un look</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Nuovo look dalla mia richiesta</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema attuale</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV non è riuscito a rifare quella diapositiva, quindi è rimasta com’era.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Nel riquadro non c’è alcun testo da cui creare diapositive.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” ha chiesto al mixer di tagliare, ma l’ATEM non è connesso.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>audio dell’elemento</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>file multimediale non trovato</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>traduzione: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>nessun dispositivo di uscita assegnato</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>il dispositivo non supporta questo formato audio</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>impossibile aprire il dispositivo</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>dispositivo non collegato</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>il dispositivo continua a guastarsi</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Sala (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor palco</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaurale / cuffie</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>niente sullo schermo</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, diapositiva %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Tornato a %1. QIV non riprenderà “%2” per 3 minuti.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Tornato a %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Annulla (Ctrl+Z) — torna a %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV non riprenderà “%1” per 3 minuti.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Spostamento X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Spostamento Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacità sovrapposizione</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Ispettore sfondo</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>ISPETTORE SFONDO</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Riempi sfocato</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Affianca</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>L’adattamento decide come i pixel della sorgente finiscono sulla tela.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Sovrapposizione colore</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Salva come predefiniti</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>dichiara più versetti o capitoli di quanti ne abbia qualsiasi Bibbia</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>non è una traduzione della Bibbia che questo programma sappia leggere</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Tastiera: ← → versetto successivo · ↑ ↓ una riga · Alt+↑ Alt+↓ capitolo</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Giovanni 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Cerca riferimento o parole chiave…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Capitolo %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Versetto %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Versetto:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Riferimento:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-clic aggiunge un versetto, Maiusc-clic una serie di versetti. Doppio clic su un versetto scelto per mostrarli tutti.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Versetti %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Antico Testamento</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Nuovo Testamento</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Tutti i versetti</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSETTI %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Non presente in questa traduzione</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Senza numeri</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrato</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Mostra il passo live</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Aggiungi il passo alla scaletta</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Anteprima (scegli)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Studia %1 %2,%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Mostra i numeri dei versetti</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Mostra il riferimento</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Mostra la traduzione</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Nuova diapositiva a ogni versetto</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Dividi i versetti lunghi</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Lunghezza delle diapositive</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lunga</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Posizione del riferimento</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Passo — ogni diapositiva</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Passo — ultima diapositiva</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Nessun riferimento</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recenti:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Versetti che il predicatore sembra parafrasare. Mostra ne manda uno live.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Scarta tutti i suggerimenti</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Rilevato: %1 %2,%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VERSETTI SUGGERITI (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>SENTITO IN %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Mostra %1 — %2 non si è caricato</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Cerca traduzioni</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALLATE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Scarica traduzioni…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Informazioni sulle traduzioni della Bibbia</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Confronta traduzioni</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Cancella il confronto</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>CONFRONTO — %1 %2,%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>VAI LIVE</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (confronto)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERSETTO</numerusform>
            <numerusform>%1   —   %n VERSETTI</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n versetto selezionato</numerusform>
            <numerusform>%n versetti selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Copia capitoli YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ancora in corso — altri capitoli man mano che gli elementi vanno live</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube richiede almeno tre capitoli di dieci secondi o più</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Tutte le scorciatoie sono attive quando il pannello di regia ha il focus.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Diapositiva precedente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Diapositiva successiva (tasto avanti di un telecomando)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Diapositiva precedente (tasto indietro di un telecomando)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  o  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Nero sì/no (tasto schermo nero di un telecomando)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Apri Configurazione schermi</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Cancella il testo, o riportalo</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Cancella i media di sfondo e il video dal vivo, o riportali</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Cancella il sottopancia, o riportalo</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Cancella tutti i livelli, o riportali tutti</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SEGUI — il rilevamento cambia gli schermi</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SUGGERISCI — il rilevamento offre solo ciò che ha sentito</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Metti in pausa il rilevamento (ascolta ancora; gli schermi sono tuoi)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Schermo rapido</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Mostra il testo digitato</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Apri l’Aiuto</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Mostra questo promemoria</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Segnale pulito</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Solo parole e grafica, con trasparenza — senza sfondo, media o telecamera — come sorgente a sé accanto al programma completo.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Aggiungi segnale pulito (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Aggiungi segnale pulito (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Segnali puliti: %1. Modificali in Configurazione schermi.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Meno colonne</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Colonne della griglia</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Più colonne</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n col.</numerusform>
            <numerusform>%n col.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>canto</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>predicazione</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>presentazione</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>preghiera</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>offerta</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Cerca elementi, libreria, look, scene…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Chiedi a QIV — crea diapositive da una richiesta</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AZIONE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>LIBRERIA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>AREA DI LAVORO</translation>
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
        <translation>Scaletta del culto</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>SCALETTA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predicazione</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>sottopancia</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>sposta</translation>
    </message>
    <message>
        <source>select</source>
        <translation>scegli</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>chiudi</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Modifica canto</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Nuovo canto</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>MODIFICA CANTO</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NUOVO CANTO</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvato in libreria</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Titolo del canto</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artista / autore (facoltativo)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Testo — riga vuota tra le sezioni; le righe &quot;Ritornello&quot; / &quot;Strofa 2&quot; vengono riconosciute.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SEZIONI (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Scrivi il testo per vedere l’anteprima delle sezioni.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Salva canto</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Aggiungi canto</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SEZIONI (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Canto modificato altrove</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; è stato modificato altrove mentre questa finestra era aperta, quindi non è stato salvato. Copia il tuo testo, chiudi questa finestra e modifica di nuovo il canto.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Lancia sottopancia</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Modifica sottopancia…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Vai live</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Modifica elemento…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Modifica nota…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Aggiungi nota…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Cancella nota</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arrangiamento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Nuovo arrangiamento…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Gestisci arrangiamenti…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Modifica tempi appresi…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Impara i tempi…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Dimentica i tempi appresi</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Assegna alla scaletta</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Mostra l’intestazione Non assegnati</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota di regia</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Nota per &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Rinomina scaletta…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Rinomina scaletta</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Nome della scaletta</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Elimina scaletta</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Rinomina intestazione</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Intestazione (lascia vuoto per il nome abituale)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Rimuovi intestazione</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Nuova scaletta del culto</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nuovo elemento…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Nuovo sottopancia…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Aggiungi sottopancia</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 SELEZIONATI</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Quanto è durato questo elemento, rispetto alla durata prevista</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Durata prevista nella scaletta</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non assegnati</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (trascina qui gli elementi per aggiungerli a questa scaletta)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Elimina questo elemento</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>VAI IN ONDA</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Manda live la scaletta del culto dall’inizio (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Pausa / riprendi — sospende l’avanzamento automatico (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>FINE CULTO</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Cancella l’uscita live, torna a prima del culto (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Il tempo di questo elemento finora, rispetto alla durata prevista</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Lo spettacolo rispetto al piano: gli elementi durati di più o di meno, e questo appena supera la sua durata prevista</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Quando finirà lo spettacolo se ogni elemento restante rispetta il piano</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Programma…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Programma un avvio automatico in onda</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>PREC.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>SCALETTA</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>A SEGUIRE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RIPRENDI</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(vuota)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Ancora nessun elemento nella scaletta del culto</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 previsti</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Fine della scaletta</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>NERO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INATTIVO</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Ancora niente live</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Fai clic su un elemento nella barra laterale per andare live, trascinane uno dall’area Libreria, o usa &quot;Aggiungi elemento&quot; in fondo alla colonna per crearne uno.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Avvia playlist media</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>IN ORARIO</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>SFORA DI %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>PROSSIMO TRA %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>FINE %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>TRASCORSO %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Avvio automatico tra %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Annulla l’avvio automatico programmato</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Programma la messa in onda</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>PROGRAMMA AVVIO AUTOMATICO</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Avvia alle</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Scaletta attuale</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questa scaletta del culto automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Imposta avvio automatico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n elemento · avanzamento automatico %1</numerusform>
            <numerusform>%n elementi · avanzamento automatico %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Serve LibreOffice per importare i file %1. Installalo da https://www.libreoffice.org/download/, poi importa di nuovo.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint non è riuscito a convertire questa presentazione.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice non ha prodotto un PDF per questa presentazione.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Impossibile avviare LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice ha impiegato troppo tempo a convertire la presentazione.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Impossibile aprire il PDF per la visualizzazione.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Il documento non ha pagine.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Nessuna pagina visualizzata.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Impossibile creare la cartella di uscita.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>L’importazione della presentazione è stata annullata.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Manca il programma che disegna le pagine, qiv-deck-pages, quindi nessuna presentazione può essere importata.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Disegnare le pagine della presentazione ha richiesto più di %n secondo, quindi è stato interrotto.</numerusform>
            <numerusform>Disegnare le pagine della presentazione ha richiesto più di %n secondi, quindi è stato interrotto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>La presentazione ha %1 pagine e una presentazione può averne al massimo %2, quindi non è stata importata.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Modalità di rilevamento</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SEGUI</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SUGGERISCI</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Segui — il rilevamento manda live canti e versetti e segue le diapositive.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Suggerisci — il rilevamento continua ad ascoltare e offre ciò che ha sentito; non cambia mai gli schermi.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Pausa — il rilevamento continua ad ascoltare ma non cambia mai gli schermi. Ctrl+Shift+H attiva o disattiva la pausa.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Microfono di rilevamento perso — QIV non sente nulla finché non torna</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 non è collegato — ascolto sull’ingresso predefinito finché non torna</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ingresso sconosciuto</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Impostazioni di rilevamento</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Scegli il motore di riconoscimento vocale e come deve ascoltare canti e Scritture.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Comandi vocali della regia</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Mostra notifica del comando</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Mostra per un attimo i comandi riconosciuti in fondo alla dashboard, così puoi confermare cosa è stato sentito. Disattivala quando ti senti sicuro.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Attiva o disattiva il microfono di regia con l’icona del microfono nella barra degli strumenti. Lessico supportato: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / ecc.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navigazione vocale nei versetti</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Lascia che il predicatore faccia avanzare la lettura</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Mentre una lettura è live, &quot;versetto successivo&quot; o &quot;torna indietro di un versetto&quot; la spostano. Citare il passo — &quot;il versetto dice…&quot; — no.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Solo mentre un passo della Scrittura è già sullo schermo, solo dentro quel passo, e al massimo uno spostamento ogni pochi secondi. La regia può sempre intervenire.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identificazione dei canti online</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Cerca online i canti sconosciuti</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Quando un canto non è nella scaletta né in libreria, chiede a un servizio online di identificarlo dal testo cantato. Invia una breve trascrizione fuori dal tuo computer.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Dà solo il nome del canto — mai il testo. Un canto già in libreria viene aggiunto alla scaletta; tutto il resto rimanda a SongSelect, dove lo importi con la tua licenza CCLI. Niente va live da solo.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Scritture parlate</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Manda un versetto sentito direttamente al programma</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Un riferimento già in scaletta salta sempre a quell’elemento — l’hai messo tu, quindi è fatto per essere mostrato. Questa opzione va oltre: un versetto SENZA elemento viene creato e mandato live all’istante. Disattivata per impostazione predefinita, perché la maggior parte dei registi vuole vederlo prima dell’assemblea.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>La demo è attiva: il rilevamento sente frasi di esempio, non il microfono, e si limita a suggerire. Disattivala in Demo / risoluzione problemi.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (sul dispositivo)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Cambiare motore riavvia l’ascolto. QIV chiede prima.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Ascolto con: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Inglese (predefinito)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingue)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper rileva da solo la lingua parlata in ogni segmento. Un po’ più lento, ma utile per i culti bilingui.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Trascrizioni apprese…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Insegna al rilevamento dei canti una riga che sente sempre male</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnostica del rilevamento</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Registra la traccia del rilevamento</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Scrive in un file di log ogni segmento di trascrizione sentito + i riferimenti ricavati, per regolare la precisione. Disattivalo dopo la cattura — cresce nel tempo.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenze open source</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Ripristina le impostazioni consigliate</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Livello d’ascolto: Normale. Riconoscimento dei canti: Bilanciato, aspettandosi il canto successivo della scaletta. Rilevamento dell’attività vocale attivo. Modello vocale: Automatico.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Ingresso audio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Questo ingresso non è collegato. QIV ascolta il predefinito di sistema finché non torna.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Scegli il microfono, l’interfaccia audio o il loopback (es. BlackHole) che QIV deve ascoltare. Cambiarlo riavvia il rilevamento sul nuovo ingresso.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Ingressi ascoltati dal rilevamento</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Questo ingresso non ha tutti i canali scelti, quindi QIV li ascolta tutti.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Il rilevamento sente solo questi ingressi, mixati insieme. Scegli quelli che portano le voci; lascia fuori la band.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Quanto di ciò che QIV sente è nella gamma vocale (circa da 80 Hz a 4 kHz), rispetto a bassi e piatti della band.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Il meglio per i canti: una mandata di sole voci dal mixer — voce solista e microfoni del coro, senza band — su un ingresso a sé. Poi scegli qui sopra solo quegli ingressi.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Ingresso sconosciuto</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegato)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Scegli gli ingressi</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingresso %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Avvia l’ascolto per controllare cosa sente QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Voci chiare</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Band più forte delle voci — usa una mandata di sole voci</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Modello di rilevamento</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatico (consigliato)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV sceglie: Large v3 Turbo se questo PC regge, altrimenti Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilingue</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 lingue · il più preciso, il migliore per i canti · richiede un PC veloce</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilingue</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 lingue · veloce su qualsiasi PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Applica ora (l’ascolto si interrompe ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>IN CORSO</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>PROSSIMO AVVIO</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>In uso un modello incluso.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>In uso il modello inglese integrato.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>La trascrizione sul dispositivo richiede un modello.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Oppure continua ad ascoltare: il nuovo modello si carica al prossimo avvio.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Il modello si carica quando inizi ad ascoltare.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Scegli un modello di rilevamento</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Modello Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Riavviare l’ascolto?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>L’ascolto si ferma per circa 10 secondi mentre QIV cambia. Ciò che viene cantato o detto nel frattempo va perso.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Riavvia l’ascolto</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Archivio canti — Identificazione acustica</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Crea l’impronta delle TUE registrazioni perché QIV riconosca un canto dal suono — ideale quando suoni un originale o una traccia in studio. L’audio non lascia mai questo computer; si conserva solo un’impronta compatta, non la registrazione.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Identifica i canti dal suono</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Quando suona una registrazione dell’archivio, QIV manda live quel canto e — se ha tempi appresi — lo segue.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Aggiungi registrazioni…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Mostra cartella</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Le registrazioni vengono riconosciute appena aggiunte. L’identificazione acustica funziona solo finché l’archivio contiene registrazioni: riconosce esattamente quelle, mai un coro che canta dal vivo. Non viene caricato nulla; è il tuo audio, analizzato su questa macchina.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Ancora nessuna registrazione. I canti vengono comunque identificati dalle parole cantate; aggiungere registrazioni qui aggiunge l’identificazione dal suono.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Registrazioni da analizzare</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Impossibile scrivere il file dell’archivio canti in %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Alcune registrazioni non si sono potute leggere</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Archivio canti non salvato</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>I tuoi valori (impostati in Avanzate). Scegli un preset per tornare indietro.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Livello d’ascolto</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Avanzate — soglie di attività vocale</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Rilevamento dell’attività vocale</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Salta i segmenti di silenzio per risparmiare CPU ed evitare allucinazioni.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Soglia di silenzio</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Tetto di bypass</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Il rilevamento dell’attività vocale salta i segmenti sotto la soglia di silenzio e trascrive sempre quelli sopra il tetto di bypass. La soglia resta sempre sotto il tetto. Modifica solo se perdi le voci deboli o compaiono allucinazioni sugli strumentali.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Il tuo valore (impostato con il cursore qui sotto). Scegli un preset per tornare indietro.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Confidenza minima</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Una corrispondenza di canto sotto questo valore viene ignorata. Alzalo se viene scelto il canto sbagliato; abbassalo se i canti veri non vengono rilevati.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Aspettati il canto successivo della scaletta</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>La maggior parte dei culti segue l’ordine: il canto dopo quello in corso viene trovato un po’ prima. Gli altri canti della scaletta non cambiano.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Segui la struttura del canto</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Le diapositive seguono l’ordine del canto (strofa, ritornello, bridge) oltre alle parole sentite: compare la ripetizione giusta del ritornello e meno diapositive saltano per errore. Disattivato: le diapositive seguono solo le parole.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Abbina le parole cantate al suono</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV ascolta anche il suono del testo di ogni canto, non solo le parole che sente: i canti vengono trovati prima e le diapositive stanno meglio al passo quando le parole arrivano poco chiare. Usa un po’ di più il processore grafico del PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Non disponibile in questa copia di QIV: il suo modello sonoro non è installato.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Riconoscimento dei canti</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV impara dalle tue correzioni: mostrare un canto diverso da quello che ha preso o offerto, annullare una sua scelta, o accettare un suggerimento. Ogni nuovo gruppo viene prima riprovato sui tuoi culti recenti e tenuto solo se il rilevamento non peggiora. Tutto resta su questo computer, come testo. Non viene caricato nulla.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Azzera ciò che QIV ha imparato</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ciò che QIV ha imparato</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Lezioni in uso: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>In attesa della verifica: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Azzerare ciò che QIV ha imparato?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV dimentica ogni lezione e i culti salvati per verificarle. Il rilevamento dei canti torna a ciò che sapeva all’installazione.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / risoluzione problemi</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Frasi di esempio (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Invia al rilevamento esempi fissi come “John 3:16” e “Psalm 23” al posto del microfono, per una demo o quando non c’è un microfono.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Finché è attiva, il rilevamento suggerisce soltanto (SUGGERISCI) e l’indicatore mostra DEMO. Si disattiva al riavvio di QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Ripristinare le impostazioni consigliate?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Quanto è rumorosa la sala decide quale suono ascolta QIV. Regola con precisione in Avanzate.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Il rilevamento dell’attività vocale è disattivato (Avanzate), quindi ogni segmento viene trascritto.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Impronta creata per %n registrazione.</numerusform>
            <numerusform>Impronta creata per %n registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Predefinito. Ascolta su questo computer: offline, gratuito e riservato. Con un modello Whisper capisce molte lingue; senza, il suo modello integrato capisce solo l’inglese e segue peggio le voci reali.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Streaming nel cloud con il modello nova-3 di Deepgram. Latenza più bassa che sul dispositivo; richiede internet e un account QIV con accesso effettuato, senza una chiave tua.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>La trascrizione nel cloud passa dal servizio cloud di QIV: richiede internet e un account QIV con accesso effettuato, e nessuna chiave tua.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Ancora nessun modello Whisper su questo computer: scaricane uno qui sopra, oppure scegli un file di modello.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>I modelli Whisper richiedono un processore con AVX2, che questo computer non ha: QIV ascolta con il suo modello inglese integrato.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Download di %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 capisce le voci reali molto meglio del modello inglese integrato. Scaricalo (%2) in %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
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
        <translation>il modello inglese integrato</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Al prossimo avvio: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>In uso ora: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>IL RILEVAMENTO SUGGERISCE</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Suggerimenti sostituiti da questo — mandane uno live da qui.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>MOSTRA LIVE Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Manda live (Alt+Invio, dalla tastiera o da un telecomando associato).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Scarta (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Il rilevamento suggerisce %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Mostra live: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 prima</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(vuota)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Scegli i media di sfondo</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n diapositiva</numerusform>
            <numerusform>%1 · %n diapositive</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Scegli un elemento da modificare</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Modifica è l’area di creazione. Fai clic su un elemento a sinistra per esaminare o riscrivere le sue diapositive; la posizione live non viene mai disturbata.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Ridistribuisci…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor del testo sul posto, con diapositive per sezione.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Griglia diapositive…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Vista completa a griglia — fai clic su una diapositiva per mandarla live.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Modifica elemento…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Modifica titolo, tipo e diapositive di questo elemento.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>SALTA</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>TROPPO LUNGO</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Troppo lungo per un sottopancia. Clic destro → Dividi in due.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Sfondo messo dietro le parole della diapositiva.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>La diapositiva ora mostra i media scelti.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Colore etichetta</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Modifica diapositiva…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Dividi in due</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Attiva (mostra live)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Disattiva (salta live)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Applica tema (questo elemento)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transizione (questo elemento)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Predefinita (dissolvenza incrociata)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Stacco (istantaneo)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Dissolvenza incrociata — veloce</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Dissolvenza incrociata — normale</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Dissolvenza incrociata — lenta</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Media di sfondo…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Cancella sfondo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (non in questo tema)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Funzioni sperimentali</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Ricezione NDI (beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Attiva la ricezione NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK non collegato — l’interruttore per ora non ha effetto</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Richiede il NewTek NDI SDK. Una volta collegato, QIV trova da solo le sorgenti NDI e le manda sul livello di sfondo.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Riconoscimento dei parlanti (beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Attiva il riconoscimento dei parlanti</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Nessun modello installato — rilevamento tramite le pause</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Nessun modello per il riconoscimento dei parlanti trovato. Rilevamento tramite le pause (cambio di parlante a pause &gt; 1,5 s). Metti un modello nella cartella dell’app per il riconoscimento completo.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>nessun testo dentro</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” in libreria</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>nessun canto trovato</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>culto “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” nella scaletta</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>impossibile leggere questa presentazione</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>impossibile leggere questo file</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Gestione download extra</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Tutti i pacchetti</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Scarica tutto</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PACCHETTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Bibbie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Non scaricato</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modelli di rilevamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Solo inglese · veloce su qualsiasi computer</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Molte lingue · veloce su qualsiasi computer</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Molte lingue · il più preciso · richiede un computer veloce</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Molte lingue · il più piccolo, il meno preciso</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Spazio libero insufficiente per %1: servono %2 e sull’unità ne restano %3.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>L’unità è piena: impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>La connessione si è interrotta prima della fine del download.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Il download di %1 era danneggiato, quindi è stato eliminato. Riprova.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Il server ha smesso di inviare %1, quindi il download è stato abbandonato.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Il server ha inviato di %1 più di quanto annunciato, quindi il download è stato interrotto.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Il server ha inviato %1 compresso (%2), cosa non richiesta, quindi non è stato installato.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 non è stato installato: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>registrazione già in corso</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>impossibile preparare il file</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>l’encoder non si è aperto</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>impossibile avviare il file</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>in questa versione non si è aperto nessun encoder %1</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>preparazione del video non riuscita</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>nessun encoder AAC in questa versione</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>l’encoder AAC non si è aperto</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>nessuna immagine è arrivata al registratore</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>impossibile completare il file (il disco è pieno?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Aiuto di QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Cerca nell’Aiuto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Nessuna pagina corrisponde a “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Scegli un argomento a sinistra, o cerca.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Questa pagina non è ancora nella tua lingua, quindi è mostrata in inglese.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Correlati</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Ancora bloccato?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Contatta l’assistenza QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Torniamo subito</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Tra poco si comincia</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Grazie per averci seguito</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>SCHERMO PERSO</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>RIASSEGNA</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>Disconnessione di %1 — Ctrl+Shift+, per riassegnare</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>Disconnessione di %1 (e %n altro) — Ctrl+Shift+, per riassegnare</numerusform>
            <numerusform>Disconnessione di %1 (e altri %n) — Ctrl+Shift+, per riassegnare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>La registrazione ISO di %1 non è partita: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>nessun registratore</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Impossibile completare una registrazione ISO: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>PUBBLICO</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · principale</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Importabili</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>File QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Importazione guidata</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>IMPORTAZIONE GUIDATA</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Trascina qui i file, o usa “Aggiungi file…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Aggiungi cartella ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Importa in una volta tutte le presentazioni di una cartella, anche un’intera libreria ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Elementi trovati — fai clic su Importa per procedere.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Aggiungi file da importare</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Scegli una cartella ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Nessuna presentazione ProRevozoruv in
%1

Le presentazioni sono file .pro o .pro7. Se questa è una cartella home di ProRevozoruv, si trovano sotto Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Cartella aggiunta</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Niente da importare.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 saltato — QIV non può importare questo tipo di file</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 saltato — nessuna libreria disponibile</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice non è installato — %1 importato solo come testo. Installa LibreOffice da https://www.libreoffice.org/download/ per avere le vere diapositive.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 importato (libreria media)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 saltato — nessun testo dentro</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Trovata %n presentazione.</numerusform>
            <numerusform>Trovate %n presentazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n di queste era già nell’elenco.</numerusform>
            <numerusform>%n di queste erano già nell’elenco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importazione di %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Importazione annullata: il resto della coda non è stato importato.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>un canto</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>una presentazione nella libreria</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>una scaletta con i suoi elementi</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>un tema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>l&apos;intera libreria: canti, media, temi e scalette</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>l&apos;intera libreria di ProRevozoruv: canti, media e scalette</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>un elemento della libreria multimediale</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>saltato — QIV non può importare questo tipo di file</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>saltato — nessuna libreria disponibile</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMMAGINE</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TESTO SEMPLICE</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRESENTAZIONE</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBBIA XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>CARTELLA PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>TEMA PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n file in coda</numerusform>
            <numerusform>%n file in coda</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>saltato — non è un file di testo</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n canto</numerusform>
            <numerusform>%n canti</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SORGENTE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAZIONE</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RIEPILOGO</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 importato → %2 (%3, %4) — Libreria</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n sezione</numerusform>
            <numerusform>%n sezioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visuale pubblico</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor del palco</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Grafica streaming</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / traduzione</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>In attesa di un momento tranquillo per non interrompere un culto dal vivo. Fai clic per aprirlo ora.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVITÀ</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>SCELTA SULLA PRIVACY</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>USA QIV PER</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Il look “%1” nasconde i media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Il look “%1” nasconde i sottopancia.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Il look “%1” nasconde i messaggi.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>I media sono nascosti (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Mostra comunque</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Questo media non può essere riprodotto, quindi il pubblico non lo vede: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Impara i tempi</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>IMPARA I TEMPI</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ripeti (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Elimina clip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>spazio segna la diapositiva successiva · trascina per spostare · il bordo destro accorcia · ⌫ elimina · Ctrl+Z annulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n diapositiva</numerusform>
            <numerusform>%1 / %n diapositive</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Tutto posizionato</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Segna diapositiva %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>testina %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>avvia il rilevamento (identificazione acustica attiva) e riproduci la registrazione</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Trascrizioni apprese</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRASCRIZIONI APPRESE</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>CATTURA UNA CORREZIONE</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Scegli un elemento…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ciò che Whisper ha sentito, parola per parola…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Ancora nessuna correzione. Catturane una qui sopra per istruire il rilevamento.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Confidenza: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Catturata. Il rilevamento la usa dalla prossima volta che inizia ad ascoltare.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Non catturata: questa diapositiva ha già una riga con queste parole.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(elemento mancante)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>LIBRERIA</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Nuovo canto o presentazione</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nuovo canto…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nuova presentazione…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Cerca titolo o testo...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Canti</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Ancora nessun canto in libreria.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Ancora nessuna presentazione in libreria.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Ancora niente in libreria.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Anteprima canto</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Modifica canto…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Impara i tempi…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Modifica presentazione…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Rimuovere &quot;%1&quot; dalla libreria? Gli elementi già in scaletta mantengono il loro testo.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Rimuovere %n canto dalla libreria? Gli elementi già nella scaletta mantengono il loro testo.</numerusform>
            <numerusform>Rimuovere %n canti dalla libreria? Gli elementi già nella scaletta mantengono il loro testo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Rimuovi %n canto dalla libreria</numerusform>
            <numerusform>Rimuovi %n canti dalla libreria</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NON SALVATO</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RIPRISTINA BACKUP</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>MOSTRA FILE</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>MOSTRA BACKUP</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>RICOMINCIA DA ZERO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>LIBRERIA MESSA DA PARTE — SALVATAGGIO SOSPESO</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>RIPRISTINATA — RIAVVIA PER CARICARE</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>L’ultimo backup è di nuovo al suo posto. Riavvia QIV quando sei pronto a caricarlo; fino ad allora il salvataggio resta sospeso perché nulla sullo schermo lo sovrascriva.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>LE MODIFICHE NON VENGONO SALVATE</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Impossibile scrivere il backup della libreria. Controlla lo spazio libero nella cartella dei backup.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Nessun backup leggibile trovato. Usa Mostra backup per scegliere un file a mano.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, quindi la libreria è stata messa da parte, non eliminata.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, quindi la libreria è stata spostata in %2, non eliminata.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>REGISTRO DELLA LIBRERIA MESSO DA PARTE</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n modifica tenuta in memoria, salvata appena si potrà scrivere nella libreria; se esci prima, va persa.</numerusform>
            <numerusform>%1 — %n modifiche tenute in memoria, salvate appena si potrà scrivere nella libreria; se esci prima, vanno perse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Livello microfono</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>A QIV non arriva alcun suono.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Livello microfono %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Uscita QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Oggetti di scena</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ingresso video</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor dei look</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Nuovo look</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Modifica look</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>ORA SULLO SCHERMO</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Ogni schermo può avere un proprio tema e livelli visibili sotto questo look.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Salva conserva le modifiche. Gli schermi cambiano quando premi Manda live.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Togli dagli schermi</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Togli questo look dagli schermi. Tornano al tema applicato.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Manda live</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Salva questo look e mettilo ora sugli schermi.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÀ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Nome del look</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>TUTTI GLI SCHERMI</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(per schermo)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>IMPOSTAZIONI PER SCHERMO</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Elimina look</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Eliminare “%1”? Non si può annullare.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Ogni schermo segue la propria impostazione qui sotto.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Ogni schermo usa questo tema, qualunque cosa dica l’elemento. Uno schermo con un proprio tema qui sotto ha comunque la precedenza.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Nessuno schermo definito in questa presentazione)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Dagli uno schermo tutto suo</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Sposta questa uscita su uno schermo tutto suo, così questo look può darle un tema e livelli diversi.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Queste uscite mostrano la stessa immagine. Per trattarne una diversamente, dalle uno schermo tutto suo.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(nessuna sostituzione)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITÀ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>FUSIONE</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSIZIONE</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Fai clic per scegliere. Doppio clic o Manda live per metterlo sugli schermi.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Manda live</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Togli dagli schermi</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Togli questo look dagli schermi. Tornano al tema applicato.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMI</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Modifica temi</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Modifica look</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Elimina tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Eliminare questo tema? Non si può annullare.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Elimina temi</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Nessun look creato. Un look è un’assegnazione di temi per schermo con un nome — per esempio lo schermo del pubblico della lode su un tema caldo mentre lo schermo del palco mostra un elenco di elementi ad alto contrasto.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n schermo</numerusform>
            <numerusform>%n schermi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Elimina %n tema</numerusform>
            <numerusform>Elimina %n temi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Eliminare %n tema? L’operazione non si può annullare.</numerusform>
            <numerusform>Eliminare %n temi? L’operazione non si può annullare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>SOTTOPANCIA</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITOLO</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SOTTOTITOLO (facoltativo)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>DESIGN</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Predefinito del tema (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALLINEAMENTO</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGINE INFERIORE</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACITÀ SFONDO</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>DIMENSIONE TITOLO</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>DIMENSIONE SOTTOTITOLO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENTO</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>COLORE TESTO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Colore d’accento</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>SOTTOPANCIA</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Nuovo sottopancia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Ancora nessun sottopancia</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Tocca + per crearne uno — es. nome e ruolo di chi parla.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Crea sottopancia</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>si nasconde dopo %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Già in scaletta</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>NASCONDI</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>LANCIA</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Comprimi / espandi il vassoio media</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Cerca media…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Mostra solo i preferiti</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Dimensione miniature</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 in tutto</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLIST</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Nuova playlist, cartella o playlist smart</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Prosegue da sola</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Trascina qui i file, o fai clic su Aggiungi.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” è vuota</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Le cartelle contengono playlist, non media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Scegli una playlist al suo interno, o aggiungine una con il clic destro.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>La cartella di questa playlist smart non si trova</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Questa cartella non contiene media</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Fai clic destro sulla playlist per scegliere una cartella.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>File multimediale non trovato: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Ora sullo schermo</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>In riproduzione come sfondo</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>In riproduzione — fai di nuovo clic per fermare</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Non puoi aggiungere file a una playlist smart</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Una playlist smart mostra ciò che c’è nella sua cartella. Metti i file in quella cartella, o scegli un’altra playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Aggiungi media alla libreria</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Togli dai preferiti</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Riempi lo schermo</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Allunga per riempire</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Scala + sfocatura</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>In loop</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Predefinito (in loop)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Predefinito (una volta)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Etichetta colore</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(nessuna playlist)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Nuova playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Rimuovi dalla playlist</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Manda sullo sfondo</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Manda live</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Cancella sfondo</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Alla fine del video</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Ferma sull’ultimo fotogramma</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Nero dopo l’ultimo fotogramma</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Cancella dopo l’ultimo fotogramma</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Dissolvi al nero</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Cancella in dissolvenza</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Trova file mancante</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Altri file mancanti sono stati trovati anche in %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Nuova cartella di playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Nuova playlist smart…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Cartella senza titolo</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Nuova playlist smart</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Eliminare “%1” e tutto il suo contenuto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Comportamento della playlist smart</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri posizione del file</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambia cartella…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Riproduzione continua</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Disattivata — aspettami</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Ricomincia dopo l’ultimo</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Mostra ogni immagine per</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Ferma riproduzione</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Livello principale</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Ancora nessun video</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Ancora nessun motion</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Ancora nessun audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Ancora nessuna diapositiva</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Ancora nessuna foto</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n file ricollegato</numerusform>
            <numerusform>%n file ricollegati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Verrà eliminata anche %n playlist o cartella al suo interno. I media restano nella libreria.</numerusform>
            <numerusform>Verranno eliminate anche %n playlist e cartelle al suo interno. I media restano nella libreria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Pulizia del microfono</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parlato</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Preset del microfono</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Mostra impostazioni dettagliate</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Passa-alto</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frequenza del passa-alto</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Soppressione del rumore</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggera</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Soglia del gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Bassi (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Medi (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Alti (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressore</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Solo sull’ingresso, prima che si unisca all’audio di QIV. La soppressione del rumore aggiunge 10 ms, che QIV toglie dalla compensazione di sincronia.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Nascondi impostazioni dettagliate</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filtro antirombo</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate aperto</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate chiuso</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Predicazione</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione frontale</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Copione</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Termina culto</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Termina evento</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Termina lezione</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Termina spettacolo</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Termina episodio</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Pausa / riprendi culto</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Pausa / riprendi evento</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Pausa / riprendi lezione</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Pausa / riprendi spettacolo</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Pausa / riprendi episodio</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(fine del culto)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(fine dell’evento)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(fine della lezione)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(fine dello spettacolo)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(fine dell’episodio)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Fine della scaletta del culto</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Fine della scaletta dell’evento</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Fine del piano della lezione</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Fine della scaletta</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Fine del rundown</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NUOVA SCALETTA DEL CULTO</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NUOVA SCALETTA DELL’EVENTO</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NUOVO PIANO DELLA LEZIONE</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NUOVA SCALETTA</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NUOVO RUNDOWN</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>es. Culto domenicale</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>es. Conferenza annuale</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>es. Biologia 101 — Settimana 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>es. Prima serata</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>es. Episodio 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Etichetta facoltativa (es. Predicazione)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Etichetta facoltativa (es. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Etichetta facoltativa (es. Lezione frontale)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Etichetta facoltativa (es. Primo atto)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Etichetta facoltativa (es. Intervista)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>es. Pastore John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>es. Dott.ssa Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>es. Prof.ssa Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>es. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>es. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>es. Pastore, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>es. Amministratore delegato, Northwind S.p.A.</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>es. Insegnante di scienze, Scuola Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>es. Interpretata da Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>es. Fondatore, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Aggiungi anche al culto attuale</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Aggiungi anche all’evento attuale</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Aggiungi anche alla lezione attuale</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Aggiungi anche allo spettacolo attuale</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Aggiungi anche all’episodio attuale</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Manda live la scaletta del culto dall’inizio e avanza automaticamente</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Manda live la scaletta dell’evento dall’inizio e avanza automaticamente</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Manda live il piano della lezione dall’inizio e avanza automaticamente</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Manda live la scaletta dall’inizio e avanza automaticamente</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Manda live il rundown dall’inizio e avanza automaticamente</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questa scaletta del culto automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questa scaletta dell’evento automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questo piano della lezione automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questa scaletta automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV manderà in onda questo rundown automaticamente all’ora scelta.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Chiesa</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Palco (teatro)</translation>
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
        <translation>Runtime NDI non trovato — installa NDI, poi riapri QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Impossibile creare il trasmettitore NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Il trasmettitore NDI non si è fermato correttamente; lasciato attivo per evitare un arresto anomalo.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Pastore</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Bentornato a casa</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Culto domenicale · ore 10</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Amare Dio</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Amare le persone</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Servire la città</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Fai tutto il bene che puoi, con tutti i mezzi che puoi.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Resta con noi dopo il culto per cibo e amicizia.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Domenica · ore 16 · Sala B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Grazie per il tuo servizio</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Strofa 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Grazia immensa, dolce suon</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>che salvò un misero come me</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Ero perduto, or son trovato</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Perché Dio ha tanto amato il mondo, che ha dato il suo unigenito Figlio…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Benvenuto in QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV gestisce il tuo culto — canti, Scritture e predicazione — sugli schermi del pubblico e del palco, e può SEGUIRE da solo ascoltando. Questo breve tour mostra le aree principali della dashboard. Puoi riaprirlo in qualsiasi momento da Aiuto → Tour di benvenuto.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Premi Ctrl+K in qualsiasi momento per aprire la tavolozza dei comandi.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Libreria &amp; scaletta del culto</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>La colonna di sinistra è la tua LIBRERIA di canti e Scritture. Trascina un elemento — o fai clic su + — per aggiungerlo alla SCALETTA (il tuo ordine, dall’alto in basso). Crea un nuovo canto incollandone il testo (File → Nuovo canto); QIV lo divide da solo in Strofa / Ritornello / Bridge.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Clic destro su un canto della libreria per modificarlo, o importa ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Andare live</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Un clic su un elemento o su una miniatura di diapositiva lo manda subito LIVE al pubblico. Il grande monitor PROGRAMMA a destra mostra esattamente ciò che vede l’assemblea. Usa CANCELLA / NERO per togliere uno schermo, e PUB / PAL per attivare ogni uscita.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Il monitor programma, il flusso NDI e la registrazione rispecchiano tutti il tema del pubblico — ciò che vedi è ciò che vedono.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Inseguimento automatico con IA</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Premi IN ASCOLTO per avviare il rilevamento. QIV trascrive il microfono e segue: abbina i TESTI cantati ai tuoi canti e fa avanzare le diapositive, e rileva i riferimenti biblici appena vengono pronunciati. Ascolta su questo computer con il modello inglese integrato, o con un modello Whisper messo nella cartella models; le Impostazioni di rilevamento indicano il motore e offrono Deepgram (cloud).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>La modalità Auto gestisce canti e Scritture; passa a CANTO o BIBBIA per concentrarti su uno.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Riconoscimento dei canti + tempi a tocco</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>In Impostazioni di rilevamento → Archivio canti, aggiungi le tue registrazioni perché QIV riconosca un canto dal suono (ottimo per originali e tracce in studio). Per far seguire le diapositive con precisione, clic destro sul canto → Impara i tempi, riproduci la registrazione e tocca una volta a ogni diapositiva — poi si segue da solo in riproduzione.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>La band canta dal vivo? L’inseguimento del testo lo gestisce da solo — nessun tempo necessario.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Pronuncia un riferimento (&quot;Giovanni 3:16&quot;) e appare; di’ &quot;versetto 10, versetto 11&quot; e avanza nel capitolo. La scheda BIBBIA ha ricerca, passi e più traduzioni.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Preferenze → auto-programma lascia apparire i riferimenti sicuri senza tocco di conferma.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Temi &amp; look</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Dai stile all’uscita pubblico in TEMA / LOOK — caratteri, colori, sfondi, allineamento — per tipo di contenuto (testi o Scritture). Un elemento può avere un proprio tema. Clic destro sul monitor programma per scegliere uno sfondo neutro solo per il tuo monitor.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>I look cambiano un’intera scena visiva (tema + livelli) con un clic.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Registrazione &amp; appunti della predicazione con IA</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REC registra la predicazione: le parole, un segno di capitolo per ogni elemento e l’audio in WAV dal microfono d’ascolto (REC avvia l’ascolto se è spento). Clic destro su REC per &apos;Solo trascrizione&apos; se l’audio non ti serve. Dopo, Registrazioni passate può esportare la trascrizione (TXT/SRT) e generare APPUNTI DELLA PREDICAZIONE con IA — tema, passi biblici chiave, punti principali e riassunto — salvati in un file di testo.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>La trascrizione viene catturata ogni volta che il rilevamento è attivo durante una registrazione.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Uscite, NDI &amp; streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>In Configurazione schermi, associa gli schermi fisici alle uscite (pubblico / palco). QIV può inviare il programma in NDI a OBS/vMix, registrarlo o trasmetterlo via RTMP, e prendere telecamera / DeckLink SDI / NDI come ingresso video. Scarica modelli e pacchetti di Bibbie facoltativi da Download extra.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Niente secondo monitor? Disattiva un’uscita e QIV la mostra in anteprima interna, così puoi provare.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenze open source</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar include il seguente software di terze parti.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>In questa copia di QIV Vavozarar mancano le note di licenza: reinstallalo per ripristinarle.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>I comandi vocali richiedono Whisper sul dispositivo, che questa versione non include.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>I comandi vocali richiedono un modello Whisper. Scegline uno in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Impossibile caricare il modello dei comandi vocali.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Non è stato possibile aprire un microfono per i comandi vocali. Controlla che ce ne sia uno collegato e scelto in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Sentito:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>non connesso</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Guarda ciò che invia qualsiasi schermo. Guardare non cambia mai ciò che è live o in streaming.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TIMER</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGGI</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>CORSIE</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRA</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NERO</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Non mostrare più nulla — cancella diapositiva, media, nero e schermo rapido.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>MOSTRA</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Alla diapositiva successiva (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>CANCELLA DESTINAZIONI</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>LIVELLI</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Nascondi il testo della diapositiva sulle uscite di destinazione. Fai di nuovo clic per ripristinare.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Cancella il livello media/video sulle uscite di destinazione. Fai di nuovo clic per ripristinare.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Nascondi il sottopancia. Fai di nuovo clic per riportarlo.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>CANC. TUTTO</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Cancella tutti i livelli di contenuto insieme (diapositiva, media, video, sottopancia, messaggi). Tocca di nuovo per ripristinare.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Disattiva del tutto ogni uscita %1 (chiude la sua finestra). Diverso da CANCELLA/NERO che svuotano solo la corsia.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Scegli un elemento canto per modificare la presentazione del testo.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Righe al secondo. 0 lo lascia automatico (guidato dal riconoscimento).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Salva lo stato attuale</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Cattura posizione + look + nero + corsie come nuovo gruppo di scene</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nome della scena</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Nessun gruppo di scene definito. Usa “Salva lo stato attuale” per catturare posizione live, look, nero e corsie in un nuovo gruppo di scene.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>INSTRADAMENTO</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Trasmetti a ogni uscita (pubblico + palco)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Solo schermo palco — regia → chi parla</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Solo pubblico — testo scorrevole/avviso sul proiettore</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Scrivi un messaggio per lo schermo rapido…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Salva il messaggio attuale come preset</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome del preset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Lo schermo rapido è live</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTI</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>CANCELLA TUTTO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INATTIVO</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMMA</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>TIMER DI CHI PARLA</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Ferma timer</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>AVVIA TIMER DI CHI PARLA</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATA</translation>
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
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>VISUALIZZAZIONE TIMER</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TEMPO SCADUTO</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>TEMPO SCADUTO</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>INSTRADAMENTO %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ELEMENTO ATTUALE — AVANZA DA SOLO TRA</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ELEMENTO ATTUALE — solo avanzamento manuale</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Nessun elemento live</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Nessun elemento con avanzamento automatico. Impostalo nell’editor dell’elemento (secondi di &quot;Avanzamento automatico&quot; per elemento).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ELEMENTI CON AVANZAMENTO AUTOMATICO</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRASCRIZIONE</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RI-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRASCRIZIONE INATTIVA</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Avvia il rilevamento per vedere la trascrizione dal vivo</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Schema della predicazione, riferimenti biblici, punti chiave…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Blocco note della regia — promemoria prima del culto, ritocchi agli elementi, note audio…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFONO PERSO</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRASCRIZIONE LIVE</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Il microfono di rilevamento è sparito. QIV non sente nulla finché non torna; STOP termina l’ascolto.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Riproduci / pausa (Spazio)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Trascina per scorrere il video live</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volume di uscita — fai clic per regolarlo. Mostra il volume, non il livello del segnale.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Riproduci in loop questo video</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Muto / audio</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Ancora nessuna zona. Apri Sedi (Ctrl+Shift+V), inizializza un modello della sala, aggiungi una zona, poi passa a questa sede.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Per diapositiva</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>NESSUN SUONO</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Attiva %n azione</numerusform>
            <numerusform>Attiva %n azioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Registrazioni passate</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>REGISTRAZIONI PASSATE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Ancora nessuna registrazione.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Premi il pulsante REC nella barra degli strumenti per avviarne una.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Nessuna trascrizione — avvia il rilevamento durante la registrazione per catturarla.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n capitolo</numerusform>
            <numerusform>%n capitoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n riga di trascrizione</numerusform>
            <numerusform>%n righe di trascrizione</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Mostra l’audio nel file manager</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Solo trascrizione — nessun file audio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Esporta i segni di capitolo come SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Nessun segno di capitolo — i sottotitoli sarebbero vuoti.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Esporta l’intera trascrizione parlata come TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Scrittura…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Appunti IA</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Genera con l’IA appunti strutturati della predicazione dalla trascrizione, salvati come .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Esporta i sottotitoli della registrazione</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Sottotitoli SubRip (*.srt);;Sottotitoli WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Sottotitoli salvati</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Impossibile scrivere i file della trascrizione.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Trascrizione salvata</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>La registrazione non ha una trascrizione catturata. Avvia il rilevamento durante la registrazione per catturarla.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Accedi al tuo account QIV per creare appunti della predicazione con IA.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>La registrazione è troppo breve per ricavarne appunti.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Esci e accedi di nuovo per aggiornare il tuo account QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Impossibile creare gli appunti della predicazione. Controlla la connessione internet e riprova.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Qualcosa in questa registrazione sembrava un’istruzione per l’IA, quindi il servizio QIV l’ha rifiutata. Se era un parlato normale, segnalalo all’assistenza QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Il servizio QIV non può creare appunti in questo momento. Riprova tra poco.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>APPUNTI DELLA PREDICAZIONE — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Generati da QIV dalla trascrizione registrata.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Impossibile salvare gli appunti della predicazione: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Appunti della predicazione salvati</translation>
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
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Cerca o scegli una categoria.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Aggiunto alla libreria media: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MEDIA STOCK · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>I media di stock richiedono una chiave API di Pixabay. Aggiungila come %1 (o nella variabile d’ambiente QIV_PIXABAY_KEY): ottieni una chiave gratuita su %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n risultato — fai clic per aggiungerlo alla libreria media.</numerusform>
            <numerusform>%n risultati — fai clic su uno per aggiungerlo alla libreria media.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Importa da Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Importa la scaletta di un piano come elementi. Sola lettura — niente viene riscritto su Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Collegato a Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Collega Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Accedi a Planning Center nel browser, poi torna a QIV. Si conserva solo un token di accesso revocabile.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>USA INVECE UN TOKEN DI ACCESSO PERSONALE</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>ID app</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Segreto</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Usa token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Genera un token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Culto</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Importa piano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Caricamento dei piani…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>In attesa del browser…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>Non è stato possibile conservare ID app e segreto su questo computer.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n tipo di culto</numerusform>
            <numerusform>%n tipi di culto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n piano</numerusform>
            <numerusform>%n piani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n elemento importato come nuovo piano.</numerusform>
            <numerusform>%n elementi importati come nuovo piano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Impossibile aprire il .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Nessuna diapositiva trovata nel .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Diapositiva %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Gestione predicazione</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>GESTIONE PREDICAZIONE</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>SCHEMA</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AIUTO IA</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Schema, riferimenti biblici, punti chiave. Salvato nel file della presentazione.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Sviluppo dello schema con l’aiuto di Anthropic. Invia solo ciò che scrivi qui sotto, nient’altro.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>es. Ebrei 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>SCRITTURA / TESTO</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>es. la fede come certezza</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>PROSPETTIVA / TEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Aggiungi allo schema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n capitolo da Bibbie online è salvato su questo computer (%1).</numerusform>
            <numerusform>%n capitoli da Bibbie online sono salvati su questo computer (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Questo elimina il %n capitolo (%1) salvato da Bibbie online come NIV o ESV. Le Bibbie fornite con QIV o che hai scaricato restano. Un capitolo eliminato si scarica di nuovo la prossima volta che lo apri.</numerusform>
            <numerusform>Questo elimina i %n capitoli (%1) salvati da Bibbie online come NIV o ESV. Le Bibbie fornite con QIV o che hai scaricato restano. Un capitolo eliminato si scarica di nuovo la prossima volta che lo apri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Libreria condivisa</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Ogni computer mantiene i propri schermi e dispositivi audio per una sede. Immagini e video non sono ancora condivisi: restano su ciascun computer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sincronizza la libreria di questo computer</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Non sincronizza mai durante un culto: aspetta che il culto finisca.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENZE</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZATE</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Mostra avanzate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Modifica presentazione</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Nuova presentazione</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>MODIFICA PRESENTAZIONE</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NUOVA PRESENTAZIONE</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Aggiorna libreria + elementi inseriti</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvato in libreria</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Titolo della presentazione</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Aggiungi diapositiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Aggiungi presentazione</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Rimuovi diapositiva</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Questa diapositiva è un’immagine. L’immagine resta com’è; puoi aggiungere note per chi parla.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Parole sullo schermo</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTE PER CHI PARLA</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOSITIVA %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Testo pulito</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Banda piena</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Sfumatura graduale</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Linee parallele</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Salita e rivelazione</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Parola per parola</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Tendina d’accento</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Linee che si allungano</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Caduta in entrata</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Scorri da sinistra</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Scorri da destra</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Tendina a destra</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Tendina a sinistra</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Tendina in alto</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Tendina in basso</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Emergi verso l’alto</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Emergi verso il basso</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Emergi verso destra</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Ingrandisci dal centro</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Dissolvenza in uscita</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Caduta in uscita</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Salita in uscita</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Affonda verso il basso</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Affonda verso l’alto</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Affonda verso sinistra</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Sfocatura in uscita</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Linguetta riferimento</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Scheda citazione</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Banda larga</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Linguetta che cade</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Macchina da scrivere</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Nastro che si apre</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Prima il riferimento</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Barra classica</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Banda a tutta larghezza</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Targhetta nome</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Scheda centrata</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Barra a tendina</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Linea tracciata</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Barra divisa</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Pannello di vetro</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Testo cinetico</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Etichetta biblica</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Profilo social</translation>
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
        <translation>Impossibile leggere %1 come testo.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Non è un documento ProRevozoruv 6 che QIV sa leggere.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Quel .proPlaylist non contiene dati di playlist.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Non è una playlist ProRevozoruv (illeggibile).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Non è una playlist ProRevozoruv (nessuna radice).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Non è un tema ProRevozoruv (illeggibile).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Nessun elemento di testo in quel tema.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>La registrazione non è partita: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>nessun registratore</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Impossibile completare la registrazione: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni è pieno.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni non accetta più scritture.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni è pieno. Il file è salvato fino a %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni non accetta più scritture. Il file è salvato fino a %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni è pieno. Non è stato possibile salvarne nulla.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Registrazione interrotta: il disco delle registrazioni non accetta più scritture. Non è stato possibile salvarne nulla.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigrana</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / FILIGRANA</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Mostra sull’uscita</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nessuna immagine scelta</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Scegli l’immagine del logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1” importato nella scaletta</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1” importato in libreria</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” non ha canti che QIV sappia leggere</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Tema “%1” importato</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Importati %1 · %2 · %3 da %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Culto attuale</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>La scaletta al momento del backup</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Backup di %1 · %2 · %3 in Documenti › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Backup di %1 · %2 · %3 · %4 in Documenti › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — impossibile scrivere %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Impossibile creare una cartella temporanea</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>una traduzione con licenza</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — traduzione con licenza; testo non esportato. Apri questo elemento in QIV Vavozarar per mostrare il testo.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Culto “%1” importato · %n canto</numerusform>
            <numerusform>Culto “%1” importato · %n canti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n canto</numerusform>
            <numerusform>%n canti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n culto</numerusform>
            <numerusform>%n culti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentazione</numerusform>
            <numerusform>%n presentazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Schermo rapido</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>SCHERMO RAPIDO</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Testo da inviare</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Instradamento</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Scrivi un messaggio qui sopra per iniziare l’elenco dei recenti.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Cancella lo schermo</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Invia al pubblico</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Invia al palco</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Invia a tutti gli schermi</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Piani di lettura</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>PIANI DI LETTURA</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>La Bibbia in un anno</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Salmi &amp; Proverbi (30 giorni)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>OGGI · GIORNO %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Aggiunto ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Aggiungi elemento</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usa predefinita</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>La cartella scelta non è raggiungibile (il disco è collegato?). Le registrazioni vanno nella cartella predefinita finché non torna.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Dividi i file</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Per durata</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Una registrazione lunga viene salvata in più file, uno dopo l’altro, senza perdere nulla tra di essi.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Registra anche ogni schermo (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Ancora nessuno schermo configurato.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>trasparente</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Registrazioni QIV (predefinita)</translation>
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
            <numerusform>Registrazione di %n schermo, in un file tutto suo.</numerusform>
            <numerusform>Registrazione di %n schermi, ognuno in un file tutto suo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n file dello schermo salvato.</numerusform>
            <numerusform>%n file degli schermi salvati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Si avvia e si ferma con Registra programma. Ogni file inizia sullo stesso fotogramma.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>L’ultima registrazione è stata salvata in %n file.</numerusform>
            <numerusform>L’ultima registrazione è stata salvata in %n file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>le tracce audio separate non si sono aperte</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>impossibile mettere al suo posto il file con i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>impossibile riaprire il file per i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>impossibile leggere il file per i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>impossibile preparare il file con i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>impossibile copiare i flussi</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>impossibile scrivere il file con i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>impossibile avviare il file con i capitoli</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>impossibile completare il file con i capitoli</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>le parti della registrazione non corrispondono</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Tracce audio separate</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Traccia 1 il mix del programma, traccia 2 solo il microfono, traccia 3 solo l’audio di QIV — per il montaggio successivo. I lettori riproducono la traccia 1. Le registrazioni segnano un capitolo a ogni elemento.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Trascina qui un’immagine del foglietto o scegli un file.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner di riferimenti</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Incolla invece il testo</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Incolla o scrivi il testo del foglietto — i riferimenti vengono rilevati mentre modifichi.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n RIFERIMENTO RILEVATO</numerusform>
            <numerusform>%n RIFERIMENTI RILEVATI</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Scegli un’altra…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Impossibile leggere l’immagine.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scansione…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Questo computer non sa leggere il testo dalle immagini: non è installata alcuna lingua di riconoscimento del testo. Installa i dati di lingua di Tesseract (il pacchetto tesseract-ocr-eng, o quello della tua lingua), o incolla qui sotto il testo del foglietto.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Aggiungi come elemento di Scrittura</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>SCANNER DI RIFERIMENTI</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TESTO RICONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Ridistribuisci</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>RIDISTRIBUISCI</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(nessun elemento live)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Aggiungi sezione</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Le modifiche si salvano mentre scrivi.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Nome sezione</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Elimina questa sezione</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Ogni telefono in attesa è elencato in Preferenze › Rete.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>TELECOMANDO DA TELEFONO</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Finché non rispondi, non può fare nulla.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Consentire a ‘%1’ di controllare QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 altri</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Telecomando da telefono</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Lascia collegare i telefoni (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Disattivato chiude la connessione di ogni telefono.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Approva automaticamente i nuovi telefoni</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Qualsiasi telefono su questa rete potrebbe allora controllare QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Un telefono viene riconosciuto dal suo indirizzo di rete — se ne riceve uno nuovo, chiede di nuovo.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Telefoni approvati</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Ancora nessun telefono approvato.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Rifiutati in questa sessione</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Sottopancia — statico</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Sottopancia — animato</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vista Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Lo schermo del pubblico è nero.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTE PER CHI PARLA</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Segui con la voce</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Fa avanzare le diapositive mentre parli seguendo i tuoi appunti. Avvia prima l’ascolto.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Dimensione note</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Note più piccole</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Note più grandi</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Niente sullo schermo</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 di %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Nessuna nota per questa diapositiva.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>RICERCA</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>SEGUE</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>FUORI COPIONE</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Nessun timer attivo</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>SFORA DI %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>PROSSIMO TRA %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>il server ha rifiutato lo streaming — controlla la chiave di streaming</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>il server WHIP ha rifiutato lo streaming o la connessione WebRTC non è riuscita — controlla indirizzo e token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>il server ha rifiutato lo streaming</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>l’FFmpeg di questa versione non ha SRT (va ricompilato con libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>l’FFmpeg di questa versione non ha WHIP (va ricompilato con il muxer WHIP)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>impossibile preparare lo streaming</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>preparazione del video non riuscita</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>preparazione dell’audio non riuscita</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la riconnessione ha rinunciato</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>su questo PC non si è aperto nessun encoder %1 (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destinazione %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>la destinazione non accetta questo codec — qui RTMP trasporta solo H.264; dai a questa destinazione un’uscita H.264 tutta sua</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>questo PC non è riuscito ad avviare il suo encoder — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>l’FFmpeg di questa versione non ha un encoder Opus per WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Andare live adesso?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>La scena “%1” è cambiata. Andare live usa le destinazioni e le impostazioni del pannello Streaming.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Layout del palco</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° a sinistra</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° a destra</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Scegli prima le tue cuffie nella riga Cuffie.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Le cuffie non sono collegate — collegale, o sceglile di nuovo nella riga Cuffie.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Le uscite delle cuffie sono occupate da %1 — spostalo su un’altra uscita.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Le cuffie non sono ancora instradate — scegli prima il loro dispositivo e uscite libere.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor palco</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Configurazione schermi</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Assegna ogni uscita a uno schermo fisico, o lasciala non assegnata per mostrarla in una finestra.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identifica: schermi</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Mostra un numero su ogni schermo collegato.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identifica: uscite</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Mostra il ruolo di ogni uscita assegnata sul suo schermo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Fai clic per scegliere dove va questo schermo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · principale</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  AVANZATE — RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Uscita %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Quali uscite del dispositivo usa questo segnale</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Coppia stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Tono di prova</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Riproduce un tono di 2 secondi a 1 kHz solo su queste uscite, così senti dove vanno.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Quell’uscita non è ancora instradata — scegli prima un dispositivo e uscite libere.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Voce di prova</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>INSTRADAMENTO USCITE</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Audio spaziale</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Ascolta il culto in cuffia come se fossi in sala. Gli altoparlanti non ne risentono.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Dispositivo assegnato non collegato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Altoparlanti per l’assemblea — audio di media e video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Monitor palco / segnale IEM. Lo stesso elemento, un dispositivo suo.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Dove suona il mix spaziale</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUZIONI</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>In cuffia:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Scegli dove questa lingua suona in cuffia</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Riproduce un breve suono in cuffia dalla direzione indicata dal cursore. Sposta il cursore mentre suona.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Codice lingua (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Aggiungi lingua</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Usa un codice lingua: lettere, cifre e “-”, al massimo 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 è già in elenco.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Solo instradamento — QIV non registra il microfono di un interprete.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>In finestra — nessuno schermo assegnato</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Rimuovi questa uscita</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Colore dello schermo</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” in rete</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” su questo PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Non in uso — non si apre nulla</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>In finestra — una finestra su questo PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — condividi con le app di questo PC</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — invia in rete</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRASPARENZA</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Un segnale normale disegna sul nero, che un mixer non può scontornare. Inviato con trasparenza, tutto ciò che il look di questo schermo non disegna passa trasparente, e il mixer lo sovrappone alla telecamera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Disattivata — disegna sul nero</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premoltiplicata</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>La maggior parte dei ricevitori NDI si aspetta Diretta. Scegli Premoltiplicata solo se il tuo la richiede — altrimenti i bordi morbidi risultano troppo scuri.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Invia audio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Porta l’audio del programma con questo schermo — l’audio di QIV e l’ingresso dello streaming, come li mixa il pannello Streaming.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Segui il layout live</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Lascia che segua il layout live, a meno che questo schermo non ne abbia bisogno di uno suo.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Correzione angoli</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema del palco</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA DEL PALCO</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Sostituisci il tema per questa uscita palco. Utile quando il monitor di chi parla ha bisogno di testo più grande, un layout più semplice o colori diversi rispetto al pubblico.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Come il pubblico</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MODALITÀ DI VISUALIZZAZIONE</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Consigliato per impianti con più schermi.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” rimosso</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Schermate di prova…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Mostra una schermata di prova sullo schermo assegnato all’uscita scelta.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Aggiungi al ruolo %1: un nuovo schermo con contenuto proprio, o un’altra destinazione per lo schermo che hai già.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Nuovo schermo — livelli e tema propri</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Altra uscita — stesso contenuto, seconda destinazione</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Attiva o disattiva ogni uscita “%1”</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Ogni uscita “%1” attivata</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Ogni uscita “%1” disattivata</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>In finestra</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>PROPORZIONI</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Singolo: questa uscita mostra l’immagine intera.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Specchio: questa uscita mostra la stessa immagine delle altre.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Raggruppato</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Raggruppato: questa uscita mostra una porzione dell’immagine. Scegli quale qui sotto.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>palco</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>pubblico</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Scegli un secondo schermo %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Nessun altro schermo è collegato.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Meno / prima</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Più / dopo</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>PORZIONE</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Porzione %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>ORIZZONTALE</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICALE</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Spostamento X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Spostamento Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Fusione dei bordi</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>La fusione dei bordi al %1% ammorbidisce i confini interni.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Taglio netto ai confini delle porzioni.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Configura allo stesso modo gli altri schermi del gruppo.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Diviso con i suoi schermi specchio (la vecchia impostazione a parete): questo schermo è la porzione 1 di %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Premi Raggruppato per impostare qui la porzione di questo schermo; i suoi schermi specchio mostrano allora l’immagine intera. Per dividere su più schermi, aggiungili con + → Altra uscita e imposta ognuno su Raggruppato.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Non instradato</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Il dispositivo della sala</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(mancante — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: il suo dispositivo audio non è collegato — muto.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: le uscite %2 non esistono su quel dispositivo (ne ha %3) — muto.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: quelle uscite sono già usate da %2 — muto.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: troppe zone o lingue — non instradato.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Ogni zona suona solo sulle proprie uscite, ritardata per allinearsi agli altoparlanti principali. Una zona senza uscite è muta.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Cuffie: disattivate — scegli le tue cuffie in quella riga per sentire l’audio spaziale.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDERING</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Disegna senza la scheda grafica</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Più lento, ma risolve un’uscita nera, strappata o tremolante su un computer il cui driver grafico non è affidabile. Ha effetto al riavvio di QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>SDK NDI non installato. Esegui il passaggio di installazione di NDI, poi riavvia QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Qualsiasi schermo può diventare un segnale NDI: selezionalo a sinistra, fai clic sulla sua casella di destinazione e scegli NDI. Viene inviato con il nome di quello schermo, schermi del palco compresi.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Sorgente overlay con trasparenza</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Solo sottopancia e logo, su sfondo trasparente, per vMix, OBS, ATEM o TriCaster. Compare come “%1”.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>REGOLAZIONI COLORE</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Riporta luminosità, saturazione e contrasto ai valori neutri.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Correzione trapezoidale sugli angoli</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Trascina le quattro maniglie degli angoli per correggere la distorsione trapezoidale dell’immagine proiettata. Tieni premuto ⇧ mentre trascini per una regolazione fine.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VISIBILITÀ DEI LIVELLI</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Nasconde livelli su questa uscita senza toccare il resto della catena video. Esempio per lo schermo del palco: nascondi media e Bibbia così l’operatore vede testi puliti su sfondo nero, mentre lo schermo del pubblico mostra la scena completa.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Foto / loop animati / video. Nascondili sulle uscite del palco per tenere le note leggibili.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Messaggi in sovrimpressione (percorsi messaggi V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Oggetti di scena</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Sottopancia, riferimenti biblici, titoli della predicazione.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Testo biblico. Nascondilo sul palco se il versetto arriva tramite un gobbo separato.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Diapositive di avvisi che avanzano da sole.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programma come sfondo</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Se attivo, la diapositiva dell’uscita del pubblico compare dietro il layout del palco, così i musicisti vedono cosa è live senza girarsi.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Nessuno schermo per il pubblico.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Nessuno schermo del palco.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTICA</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Sezione %1 di %2 lungo l’asse verticale.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Sezione %1 di %2 lungo l’asse orizzontale.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Riempimento senza bordi</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Schermo intero vero</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n porzione</numerusform>
            <numerusform>%n porzioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n porzione — questo schermo è la porzione 1 di %n. L’ordine segue l’elenco degli schermi.</numerusform>
            <numerusform>%n porzioni — questo schermo è la porzione 1 di %n. L’ordine segue l’elenco degli schermi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Studio biblico</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(testo del versetto non disponibile)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Riferimenti incrociati dal Treasury of Scripture Knowledge tramite OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>STUDIO</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUZIONI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>RIFERIMENTI INCROCIATI  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Mostra %1 live</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Nessun riferimento incrociato per questo versetto.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>I riferimenti incrociati non sono disponibili in questa versione.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Non presente in questa traduzione</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Strofa</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Strofa %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Ritornello</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Ritornello %1</translation>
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
        <translation>Pre-ritornello</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pre-ritornello %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Post-ritornello</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Post-ritornello %1</translation>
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
        <translation>Interludio</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Interludio %1</translation>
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
        <translation>Chiusura</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Chiusura %1</translation>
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
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Strumentale %1</translation>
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
        <translation>Esci e accedi di nuovo per aggiornare il tuo account QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Impossibile creare lo schema. Controlla la connessione internet e riprova.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Il servizio QIV non può creare lo schema in questo momento. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Impossibile creare la cartella delle registrazioni.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Impossibile creare il file audio.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>il file audio %1 non è stato scritto per intero.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>il file di sessione %1.json non è stato scritto.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Registrazione salvata — vedi Registrazioni passate.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Impossibile salvare la registrazione: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predicazione</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Impossibile avviare la registrazione: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Avvia una registrazione della sola trascrizione. Clic destro per le opzioni.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Avvia la registrazione della predicazione. Clic destro per le opzioni.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Registrazione della predicazione — fai clic per fermare.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Registrazione della trascrizione — fai clic per fermare.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Solo trascrizione (senza audio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Registrazioni passate…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Suggerisci canti</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SUGGERISCI CANTI</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>TRACCIA</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Dalla trascrizione recente</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Passo biblico della predicazione, un tema o qualche parola chiave. QIV li cerca nei titoli, nei tag e nei testi dei tuoi canti.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SUGGERIMENTI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Ancora nessun suggerimento — scrivi una traccia e tocca Suggerisci.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n suggerimento</numerusform>
            <numerusform>%n suggerimenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Non è stato possibile fare il backup della libreria, quindi non è stato sostituito nulla. La sincronizzazione della libreria condivisa resta disattivata.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline — sincronizzerà appena connesso</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>In attesa della fine del culto</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizzato %1 min fa</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzato ora</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Troppo grande da condividere: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 modifica tenuta come copia</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (copia %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Sincronizzazione della libreria completata. Ricevuti: %1 · Inviati: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Sincronizzazione della libreria completata. Era già tutto aggiornato.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n modifica tenuta come copia</numerusform>
            <numerusform>%n modifiche tenute come copie</numerusform>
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
        <translation>Ancora nessun archivio canti — aggiungi la registrazione in Impostazioni di rilevamento e avvia il rilevamento, e la timeline seguirà la traccia mentre suona.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Posta in arrivo — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>CANTO</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBBIA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Preparazione del modello vocale…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV sta caricando il modello vocale perché il rilevamento sia pronto quando inizi ad ascoltare.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOK</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>SCALETTA</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>CHIEDI A QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITOR</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Registra programma è in corso. Fai clic per aprire il pannello Streaming.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Rilevamento: PAUSA — ascolta ancora, gli schermi sono tuoi</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Rilevamento: SUGGERISCI — offrirà solo ciò che sente</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Rilevamento: SEGUI — cambierà di nuovo gli schermi</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Chiedi a QIV — crea diapositive, un canto o un nuovo look da una richiesta</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Sei offline. Testo in diapositive (senza IA) funziona ancora; tutto il resto di Chiedi a QIV richiede internet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAMING</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Audio — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Impossibile riprodurre “%1” — il file audio manca o non si può leggere.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Il dispositivo audio della sala non è collegato — l’audio esce dall’uscita predefinita di questo PC.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Nessun dispositivo di uscita audio — video e audio vanno senza suono. Il suono torna da solo quando si collega un dispositivo.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Importa copione dei sopratitoli</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Copioni dei sopratitoli (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Impossibile leggere quel file.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Nessun sopratitolo trovato in quel file.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Attiva Uscita → Segui le diapositive con la voce per seguire gli attori.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice non è installato, quindi %1 non può essere visualizzato. Installalo da libreoffice.org, poi importa di nuovo il file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Impossibile visualizzare %1. Il file potrebbe essere danneggiato o protetto da password.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” è in libreria come presentazione.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice non è installato — %1 importato solo come testo. Installalo da libreoffice.org per avere le vere diapositive.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 è nella tua libreria — aggiunto alla scaletta, non mandato live.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Sembra %1. Non è nella tua libreria — importalo da SongSelect con la tua licenza CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 è live.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Il rilevamento cloud non è raggiungibile. QIV rileva su questo computer e riprova il cloud alla prossima apertura.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Questo PC è rimasto indietro con Large v3 Turbo, quindi QIV è passato al modello più veloce.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Microfono di rilevamento tornato — di nuovo in ascolto</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Fai clic per fermare.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motore: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Confidenza del rilevamento</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>La tua libreria ha già tutti gli inni del pacchetto.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Nuovo culto</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nuovo elemento…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nuovo canto…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nuova presentazione…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Chiedi a QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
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
        <translation>Inni di pubblico dominio</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Copione dei sopratitoli…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Presentazione…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Culto attuale come playlist QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Backup della libreria in Documenti</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Mostra la cartella di QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usa QIV per</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Download extra…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Tavolozza dei comandi</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Schermo rapido…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Uscita</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Configurazione schermi…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Sedi…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Temi…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Layout del palco…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Diapositiva precedente</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Nero sì/no</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Cancella schermo rapido</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Cancella testo</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Cancella media</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Cancella sottopancia</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vista Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Segui le diapositive con la voce</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Annulla inserimento di Chiedi a QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Annulla scena</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Streaming…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Suggerisci canti…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Gestione predicazione…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Piani di lettura…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Scanner di riferimenti…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Sovrapposizione traduzione…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Media stock…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Area di lavoro</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Mostra/nascondi vassoio media</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Mostra/nascondi pannello destro</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Mostra/nascondi striscia delle scene</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Attiva/disattiva schermo pubblico</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Attiva/disattiva schermo palco</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Avvia / ferma server del telecomando</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / filigrana…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Rilevamento</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Ascolto sì/no</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Metti in pausa il rilevamento</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Il rilevamento segue il live</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Il rilevamento solo suggerisce</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Annulla spostamento automatico</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Mostra live il suggerimento del rilevamento</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Impostazioni di rilevamento…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Auto (canti + Scritture)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Solo canti</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Solo Bibbia</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Condividi dati d’uso</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…inclusi i titoli dei canti</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Trascrizioni apprese…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor dei look</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Ridistribuisci</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangiamenti</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Ispettore sfondo</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor del palco</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Studio biblico</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Registrazioni passate…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Aiuto di QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Mostra la cartella dei modelli Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tour di benvenuto</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Funzioni sperimentali…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Aggiungi prima un elemento canto per costruire un arrangiamento.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Vai in onda</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Uscita chiusa</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Uscita (a specchio — 1 schermo)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Uscita su schermo esterno</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Schermo palco chiuso</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Schermo palco mostrato</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Trasmissione NDI avviata</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Telecomando: %1  ·  %n dispositivo</numerusform>
            <numerusform>Telecomando: %1  ·  %n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 in attesa di approvazione</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Telecomando fermato</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Telecomando: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Telecomando: impossibile usare :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>SCENA</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Annulla l’ultima scena (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Cattura lo stato attuale delle uscite (elemento, look, nero, corsie) come scena.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Nuovo culto iniziato.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Esporta presentazione</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Presentazione QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Esportazione non riuscita: impossibile scrivere %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n elemento esportato in %1</numerusform>
            <numerusform>%n elementi esportati in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>La scaletta è vuota — aggiungi dei canti prima di esportarla.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Esporta culto</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Playlist QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Impossibile esportare il culto: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Culto esportato in %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Backup della libreria eseguito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>NESSUNA SEDE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INATTIVO</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Attiva/disattiva rilevamento di canti e Scritture</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC REGIA</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Streaming live</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Streaming fermato</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Riconnessione dello streaming — tentativo %1 di %2, nuovo tentativo tra %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NON RIUSCITO</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Una registrazione si è interrotta all’ultima chiusura di QIV: %1 è salvata fino a %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Una registrazione si è interrotta all’ultima chiusura di QIV e non è stato possibile salvare nulla di %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>SALVATAGGIO REGISTRAZIONE</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAMMA</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Impossibile salvare le sedi in %1. Le modifiche restano finché QIV è aperto; controlla permessi e spazio libero della cartella.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Fai clic per vederlo nel pannello Streaming.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n azione — clic destro per rinominare o eliminare</numerusform>
            <numerusform>%n azioni — clic destro per rinominare o eliminare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Svuotare la scaletta e iniziare un nuovo culto?

Verrà rimosso %n elemento. I canti nella tua libreria non vengono toccati.</numerusform>
            <numerusform>Svuotare la scaletta e iniziare un nuovo culto?

Verranno rimossi %n elementi. I canti nella tua libreria non vengono toccati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor dei temi</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout del palco</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigrana</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Sovrapposizione traduzione</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Piani di lettura</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner di riferimenti</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Media stock</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REC INTERROTTA</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n modifica non è stata scritta nella libreria e andrà persa se esci ora da QIV Vavozarar: %1.</numerusform>
            <numerusform>%n modifiche non sono state scritte nella libreria e andranno perse se esci ora da QIV Vavozarar: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Esci e perdile</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Non uscire</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n sopratitolo importato.</numerusform>
            <numerusform>%n sopratitoli importati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n inno di pubblico dominio aggiunto alla tua libreria.</numerusform>
            <numerusform>%n inni di pubblico dominio aggiunti alla tua libreria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Modifica diapositiva</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Questa diapositiva è un’immagine. L’immagine resta com’è; puoi aggiungere note per chi parla.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>In questa finestra si possono modificare solo le diapositive di testo.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Nome sezione (facoltativo)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>es. Strofa 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTE PER CHI PARLA</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Le vedi solo tu — nella vista presentatore, mai sullo schermo del pubblico.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Griglia diapositive</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Fai clic su una diapositiva per mandarla live.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Immagine a sinistra</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Affermazione</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Offerta</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Numeri</translation>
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
        <translation>IMMAGINE</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Quel file non c’è più.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Impossibile decodificare quel file.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV non è riuscito a identificare il formato audio di questo file.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>L’audio di questo file è in un formato che questa versione non gestisce.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>La decodifica ha richiesto troppo tempo ed è stata fermata.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Quel file non contiene audio che QIV possa leggere.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 È stata letta solo una parte dell’audio, troppo poco per un’impronta affidabile.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Quella registrazione è troppo breve o troppo bassa per un’impronta.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>L’archivio canti è pieno: contiene al massimo %n registrazione. Rimuovine una per aggiungerne un’altra.</numerusform>
            <numerusform>L’archivio canti è pieno: contiene al massimo %n registrazioni. Rimuovine una per aggiungerne un’altra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>nessun testo dentro</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>CANTO SENTITO</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Cerca su SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Ultima diapositiva</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Prima e ultima</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Ogni diapositiva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Prima diapositiva</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Manda live questa diapositiva (aggiunge il canto alla scaletta)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositive</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichette:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Cosa mostra la didascalia di ogni miniatura di diapositiva</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Nomi delle sezioni</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Solo numeri</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Quali diapositive mostrano i crediti CCLI del canto (titolo, autori, ©, numero CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Scegli un canto dalla libreria</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Fai clic su un canto nella barra laterale sinistra per vederne qui l’anteprima delle diapositive, poi su Aggiungi alla scaletta.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Aggiungi banner col nome…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Rimuovi il banner qui</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Cambia scena…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Ancora nessuna scena salvata.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Le righe tra [parentesi quadre] sono istruzioni e non compaiono mai sullo schermo.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>BANNER SALVATI</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Ancora nessun banner salvato.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NUOVO BANNER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titolo (facoltativo)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>la sala parla. le diapositive seguono.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Gesù gli disse: «Io sono la via, la verità e la vita; nessuno viene al Padre se non per mezzo di me».</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Giovanni 14,6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor del palco</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR DEL PALCO</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Testo</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Live</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forma</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Immagine</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Manda live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Nuovo layout — scegli un modello o parti da zero</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Nuovo da modello</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Layout vuoto</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Fai clic su un layout per modificarlo. Le modifiche si salvano man mano; Manda live lo mette sul palco.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ISPETTORE</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copia</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nuovo layout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Elimina %1 layout</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Questo layout sta guidando lo schermo del palco.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Manda questo layout allo schermo del palco live.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Scegli video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Diapositiva attuale</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Orologio di sistema</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Nome della presentazione</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Confidenza IA</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Messaggio del palco</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota di regia</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Numero di diapositive</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Posizione nella playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Scrittura — riferimento</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Scrittura — traduzione</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Scrittura — testo del versetto</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Scrittura successiva — riferimento</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Scrittura successiva — testo del versetto</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Scegli uno spazio da modificare</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TESTO LIVE</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OGGETTO</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Gobbo — scorre mentre chi parla parla</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Specchia per il vetro del gobbo</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>RIEMPIMENTO</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SORGENTE</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Scegli %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALLINEA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Testo su o giù</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Testo su</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Testo giù</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Testo giù tiene i versetti lunghi dentro il riquadro invece di tagliarli.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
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
        <translation>OPACITÀ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>CORNICE (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Elimina spazio</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Schermo palco QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 di %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Elemento %1 di %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Diapositiva attuale</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Elemento successivo</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Titolo dell’elemento</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor del palco</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ripeti (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Manda live</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OGGETTI</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ISPETTORE</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Live ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Scegli un oggetto da modificare, o aggiungine uno dalla barra laterale.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Colore dell’oggetto</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIZIONE</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Elimina oggetto</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Buonasera a tutti, e grazie di essere venuti stasera.

La nostra prima relatrice ha passato vent’anni a studiare i fondali oceanici profondi.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>LAYOUT DEL PALCO</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Inizializza il modello della sala</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Aggiungi zona</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Aggiungi altoparlante</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Rimuovi zona</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nome della zona</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Riporta tutti i controlli di tono a piatto</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Taglio bassi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medi</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Nessun modello della sala — fai clic su Inizializza per cominciare.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zone</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Posizione dell’ascoltatore — trascina per spostarla</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Altoparlante %1 in %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>FONDO</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ORA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Culto domenicale</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(nota di regia)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Diapositiva 1 di 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Canto 1 di 2</translation>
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
        <translation>🖼 Immagine</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Nessun elemento live</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Scegli un elemento dalla barra laterale, o canta — il rilevamento automatico salterà qui.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Il server ha risposto HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Nessuna chiave API Pixabay configurata.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>La risposta della ricerca era troppo grande.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Il servizio di media stock ha inviato una risposta illeggibile.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL di download vuoto.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Si scaricano solo indirizzi https.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Il download si è interrotto prima del tempo.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Sfondi</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Lode</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Astratto</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Impossibile creare il file di blocco della libreria; le modifiche non vengono salvate.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Un’altra copia di QIV Vavozarar sta usando questa libreria; le modifiche fatte qui non vengono salvate.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>È stato ripristinato un backup; le modifiche non vengono salvate finché QIV Vavozarar non viene riavviato.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>La libreria non è aperta; le modifiche non vengono salvate.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>La libreria è stata messa da parte; le modifiche non vengono salvate.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Il registro della libreria era danneggiato, quindi non è stato possibile rileggere gli ultimi salvataggi che conteneva; una copia è conservata in %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Il registro della libreria era danneggiato, quindi non è stato possibile rileggere gli ultimi salvataggi che conteneva (di %1); una copia è conservata in %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Il disco che contiene la libreria è pieno (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Impossibile scrivere il file della libreria (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Non è possibile scrivere nella cartella della libreria %1, quindi le modifiche non vengono salvate.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>la scaletta</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>i piani</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>la libreria dei media</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>i temi</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>i look</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>i layout del palco</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>gli schermi e le uscite</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>i sottopancia</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>i gruppi di scene</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>le note</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>altre impostazioni</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Gli ultimi salvataggi prima che QIV Vavozarar si fermasse non hanno raggiunto la libreria: %1 non vi si trovano come sono stati salvati l’ultima volta. Una copia del registro che li conteneva è conservata in %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Non è più possibile scrivere l’indice del registro della libreria %1, quindi l’ultima modifica attende di essere salvata; la libreria continua senza quel file.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Non è stato possibile scrivere le modifiche nella libreria (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Audio dello streaming</translation>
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
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s a 48 kHz vanno bene per YouTube e Facebook; 160–320 kb/s per culti molto musicali. Vale dal prossimo Vai live.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, entrambi i lati)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Cosa esce</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Audio di QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Livello dell’audio di QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Video, conti alla rovescia ed elementi audio — ciò che QIV riproduce in sala.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Livello d’ingresso</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Microfono, interfaccia audio, mixer o loopback (l’ascolto di un’uscita) mixato nello streaming. Predefinito: l’ingresso di sistema.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Compensazione di sincronia</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Compensazione di sincronia in millisecondi</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Allinea l’audio all’immagine. Sopra zero ritarda l’audio (una telecamera in ritardo); sotto zero lo anticipa.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Nessun ingresso — solo audio di QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Ingresso di sistema predefinito</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Muto — fai clic per riattivare l’audio</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Riattiva l’audio dello streaming</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Silenzia l’audio dello streaming</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Questo ingresso è un loopback del dispositivo su cui suona QIV, quindi porta già l’audio di QIV. L’audio di QIV resta fuori dal mix per evitare un’eco.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Un ingresso loopback porta spesso già l’audio di QIV. Se lo streaming lo sente due volte, disattiva l’audio di QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Questo ingresso è sullo stesso dispositivo su cui suona QIV. Se capta l’uscita di QIV, disattiva l’audio di QIV per evitare un’eco.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Sono andati persi %1 s dell’audio dell’ingresso: arriva in blocchi più grandi di quanto QIV possa contenere.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1” non è collegato. L’audio del programma resta senza ingresso finché non torna.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1” non è collegato. Finché non torna si usa l’ingresso di sistema predefinito, “%2”.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Nello streaming</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Sottotitoli nello streaming</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Impressi</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Sottotitoli CC</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>I sottotitoli dal vivo non sono impostati per arrivare allo streaming. Attivali in Preferenze › Sottotitoli dal vivo (“Solo streaming e registrazione” o “Schermi e streaming”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Inviati come sottotitoli CEA-608 dentro il video: gli spettatori li attivano con il pulsante CC. Su YouTube, imposta i sottotitoli su “Embedded 608/708” nella Live Control Room. Solo lingue in alfabeto latino.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Lo streaming non porta sottotitoli; gli schermi li mostrano comunque se le Preferenze lo dicono.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Disegnati nell’immagine: li vede ogni spettatore, e anche la registrazione e i flussi video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Ogni elemento che va live durante lo streaming diventa un capitolo. Dopo lo streaming, copiali nella descrizione del video YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 tra %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 vuole: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Non succede nulla finché non scegli.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>l’ultimo streaming sta ancora terminando.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Nessuna destinazione di streaming impostata.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Questa versione non ha un encoder di streaming (QIV_WITH_FFMPEG è disattivato).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Questo PC non ha retto l’AV1 software (SVT-AV1) a %1p e %2 fps. Scegli di nuovo la risoluzione nel pannello Streaming per verificarlo, trasmetti a %3p, o scegli l’encoder di una scheda grafica.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Questo PC non ha retto %1p a %2 fps. Scegli di nuovo la risoluzione nel pannello Streaming per verificarlo, o trasmetti a 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Impossibile aprire la destinazione dello streaming.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Impossibile avviare lo streaming. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>La pompa dello streaming non si è fermata correttamente; lasciata attiva per evitare un arresto anomalo.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Connessione dello streaming persa — riconnessione…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la riconnessione ha rinunciato</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Impossibile aprire il dispositivo di acquisizione: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Riconnessione dello streaming abbandonata dopo %n tentativo.</numerusform>
            <numerusform>Riconnessione dello streaming abbandonata dopo %n tentativi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>L’ingresso audio “%1” non è collegato — l’audio del programma resta senza ingresso finché non torna.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>L’ingresso audio “%1” non è collegato — l’audio del programma usa l’ingresso di sistema predefinito, “%2”, finché non torna.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>L’ingresso audio “%1” è di nuovo nell’audio del programma.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Un indirizzo SRT richiede un host e una porta, per esempio srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Una passphrase SRT ha da 10 a 79 caratteri.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL di riserva</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Inserisci il server di riserva di questa piattaforma. Usa la stessa chiave di streaming.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>La chiave di streaming è stata tolta dall’indirizzo: QIV aggiunge da solo la chiave al server di riserva.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Passa alla riserva se il server principale cade</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Invia a entrambi insieme</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Destinazione di test (chiave non in elenco o privata)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>La modalità test trasmette solo alle destinazioni di test; Vai live mai.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL del server di riserva</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>La modalità ridondante della piattaforma: due connessioni, il doppio dell’upload. Riproduce la principale e cambia da sola.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Stessa chiave di streaming. QIV passa alla riserva quando il server principale non è raggiungibile, e ci resta finché funziona.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Questo non è un indirizzo di server, quindi non è stato tenuto: un server di riserva inizia con rtmp:// o rtmps:// e il suo nome. La chiave di streaming va nel campo della chiave.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Uscita per questa destinazione</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Dai a questa destinazione dimensione, bitrate o codec propri — Facebook a 1080p accanto a YouTube in 4K. Un’uscita diversa è una seconda codifica.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Come lo streaming</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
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
        <translation>Usa le impostazioni dello streaming</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>SCHERMATE DI ATTESA</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Nessun conto alla rovescia</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Anche in sala</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Mostralo anche sugli schermi del pubblico, non solo nello streaming.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Parole tue (facoltativo)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Testo della schermata di attesa</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Togli</translation>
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
        <translation>Breve termine</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integrata</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Obiettivo di loudness</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Azzera la misura di loudness</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Livella automaticamente all’obiettivo</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Porta lentamente il livello complessivo dello streaming verso l’obiettivo — mai a metà di una frase o di un canto — con un limiter che tiene i picchi sotto −1 dBTP. La loudness integrata conta da Vai live.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · obiettivo %1</translation>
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
        <translation>Modalità test: una prova. Solo le destinazioni di test (o nessuno) ricevono questo streaming.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Gli spettatori vedono tutto questi secondi dopo che accade.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAMING</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Gli spettatori vedono tutto questi secondi dopo che accade.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Modalità test: una prova. Solo le destinazioni di test (o nessuno) ricevono questo streaming.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Vai live</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Cancella questo messaggio qui e nella finestra principale.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Sezioni dello streaming</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>SCHERMATE DI ATTESA</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Bassa latenza (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Per le piattaforme sotto il secondo: aggiungi una destinazione con un indirizzo https:// nella pagina Destinazioni. La sua chiave è il token bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Aggiungi destinazione</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Trasmetti a più destinazioni insieme. QIV codifica l’immagine una volta; ogni destinazione richiede una sua parte del tuo upload.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Trasmetti a %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — usata solo in modalità test</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>SU RISERVA</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>RISERVA PRONTA</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Ferma lo streaming per modificare una destinazione.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Modifica server, chiave, riserva e uscita di questa destinazione.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Server di riserva: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Rimuovi questa destinazione</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID dello stream (facoltativo)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>ID dello stream</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token bearer (facoltativo)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>chiave di streaming</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Chiave di streaming</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Passphrase (facoltativa)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latenza SRT in millisecondi</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Taglia ora (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Ferma ogni destinazione, streaming verticale compreso.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Ferma streaming</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Vai live (test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Avvia lo streaming verso ogni destinazione attiva.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Termina tra %1 s: le immagini ritardate stanno ancora uscendo.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Questo PC produce circa %1 dei %2 fotogrammi al secondo. Regge in modo affidabile %3p a %4 fps — cambiare?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Passa a %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Lo streaming continua a %1 fps senza disconnettersi. Non cambia nulla finché non fai clic.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Insiemi salvati di destinazioni e impostazioni, come “Domenica YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Nessun preset</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Salva come preset…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Aggiorna “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Rinomina preset…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Elimina preset…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salva come preset</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Un preset conserva destinazioni, risoluzione, frequenza dei fotogrammi, bitrate e impostazioni video. Le chiavi di streaming restano sigillate su questo PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome del preset</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Eliminare il preset “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Le destinazioni nel pannello Streaming restano come sono.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>File più piccoli di H.264 a parità d’immagine. I programmi di montaggio più vecchi potrebbero non aprirli.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Per il montaggio. Grande: fino a circa 65 GB l’ora a 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Registra parole, sottopancia e logo su trasparenza, senza telecamera, da sovrapporre alle tue riprese. Grande: fino a circa 150 GB l’ora a 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Registrazione del programma</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Come lo streaming (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (trasparente)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RISOLUZIONE</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>FREQUENZA FOTOGRAMMI</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Questa versione non ha un encoder di registrazione, quindi Registra programma non è disponibile.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Registra programma qui non è disponibile.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Registra programma</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Completamento del file…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Lo streaming mostra</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Ingresso video</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Mostra la telecamera come livello del programma</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Nessuna (solo diapositiva)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>L’immagine dello streaming</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate personalizzato in kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Telecamera spenta</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Solo diapositiva — nessuna telecamera scelta</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Avvio della telecamera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Testi e versetti escono come sottopancia.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Testi e versetti escono a schermo intero. Attiva i sottopancia in un tema e dai a questo schermo quel tema per trasmettere il look broadcast.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Fino a %n destinazione insieme</numerusform>
            <numerusform>Fino a %n destinazioni insieme</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Riprova %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Ricollegati ora a questa destinazione, senza aspettare il prossimo tentativo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>RITARDO %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>NON IN ONDA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>CONNESSIONE…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>LIVE · %1 DI %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 DI %2 LIVE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>RICONNESSIONE</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>NON INVIA</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 non in onda</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 in onda</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Prossimo: %1 alle %2 (%3, ogni settimana)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Prossimo: %1 alle %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>l’FFmpeg di questa versione non ha SRT (va ricompilato con libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Prova la connessione</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Un breve test con il server di ogni destinazione prima di andare live: controlla che il server accetti la chiave di streaming (o la passphrase SRT) e misura l’upload. Non viene inviata alcuna immagine.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Ferma il test</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Test di %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Affidabilità</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Ritardo di trasmissione</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Termina subito</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Quando fermi</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Taglia ora</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Termina lo streaming adesso. Gli ultimi secondi nel ritardo non vanno mai in onda.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Modalità test (prova)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Solo locale</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Niente esce da questo PC: lo streaming viene prodotto, ritardato e misurato, e non va da nessuna parte.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Un nuovo ritardo vale dal prossimo Vai live: cambiarlo in onda salterebbe o ripeterebbe secondi per ogni spettatore.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Gli spettatori vedono tutto con questi secondi di ritardo, così un errore può essere fermato prima di andare in onda. Le piattaforme aggiungono il proprio ritardo.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>In onda con %1 s di ritardo.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Termina tra %1 s: le immagini ritardate stanno ancora uscendo.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Invia gli ultimi %1 s, poi termina</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Vai live non trasmette mai a una destinazione segnata come test.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Vai live esegue qui tutto lo streaming (encoder, ritardo, stato) e non lo invia da nessuna parte.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Vai live trasmette solo a: %1. Le destinazioni pubbliche non vengono mai aperte.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>PROGRAMMAZIONE</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Quando arriva l’ora, un banner fa il conto alla rovescia di 10 secondi con Annulla. Vai live usa le destinazioni e le impostazioni qui sopra. QIV deve essere aperto.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Cosa succede</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Aggiungi alla programmazione</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Niente in programma.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>ogni settimana</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Rimuovi dalla programmazione</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 accetta al massimo %2. Abbassa il bitrate, altrimenti lo streaming potrebbe essere rifiutato.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 consiglia circa %2 per %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 di %2 live</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Non invia</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAMING E REGISTRAZIONE</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Avvia o ferma lo streaming o la registrazione quando questo elemento va live.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Vai live (chiede prima)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Chiedimi prima</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Scatta quando questa macro viene eseguita, con le impostazioni di streaming salvate.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Quando questo elemento va live, un banner chiede prima che succeda qualcosa.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Succede appena questo elemento va live. Vai live usa le destinazioni e le impostazioni del pannello Streaming.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Chiudi prima le altre app, poi controlla di nuovo.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Impostazioni video avanzate</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Controllo del bitrate</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Fotogramma chiave ogni</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Intervallo dei fotogrammi chiave in secondi</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frame</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>I B-frame danno un po’ più d’immagine per il bitrate e aggiungono qualche fotogramma di ritardo. Baseline non ne ha.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate dinamico</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Quando la rete di una destinazione non regge, QIV ne abbassa il bitrate un passo alla volta e lo rialza appena può — un’immagine più morbida invece di una bloccata.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC dà la stessa immagine con circa un terzo di bitrate in meno. YouTube lo accetta (Enhanced RTMP); Facebook e Twitch no — dai loro un’uscita H.264 propria.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 prodotto dal processore (SVT-AV1). YouTube lo accetta via Enhanced RTMP; la maggior parte delle altre piattaforme no.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 richiede una scheda grafica NVIDIA RTX 40, AMD RX 7000 o Intel Arc o più recente — oppure Software (SVT-AV1) in Avanzate, su un processore potente. YouTube lo accetta via Enhanced RTMP; la maggior parte delle altre piattaforme no.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Tutte le piattaforme accettano H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 produce AV1 sul processore, in modalità tempo reale. 1080p a 60 fps e 1440p richiedono un processore potente: QIV verifica che questo PC regga prima di trasmetterli. Velocità lascia più margine al resto di QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>L’encoder software usa il processore invece della scheda grafica — più lento, e il 4K potrebbe non reggere.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automatico prova prima l’encoder del processore, poi quello della scheda grafica. Velocità lascia più margine al resto di QIV; Qualità dedica più risorse a ogni fotogramma.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Si prova solo questo encoder. Se questo PC non lo ha, lo streaming non parte.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 trasmette il profilo Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 trasmette live a bitrate costante: la sua modalità a bassa latenza non ha bitrate variabile.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Le piattaforme chiedono il bitrate costante. Il bitrate variabile risparmia upload sulle immagini ferme ma può far bufferizzare gli spettatori.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Le piattaforme chiedono un fotogramma chiave ogni 2 secondi.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Verifica che questo PC possa produrre %1 a %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Questo PC non è riuscito ad avviare una codifica %1, quindi lo streaming resta a %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Questo PC ha prodotto solo %1 dei %2 fotogrammi al secondo a %3, quindi lo streaming resta a %4. Prova 30 fps, o chiudi le altre app e controlla di nuovo.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Questo PC regge %1 a %2 fps (ha prodotto %3 fotogrammi al secondo).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Con questa scelta su questo PC non si è aperto nessun encoder %1 — scegli un altro encoder o codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Questo PC userà %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) trasporta H.264, quindi questa destinazione ha una codifica H.264 tutta sua.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube accetta %1 via Enhanced RTMP; con circa un terzo di bitrate in meno dà la stessa immagine.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 accetta fino a 1080p. Dai a questa destinazione un’uscita 1080p propria, altrimenti lo streaming potrebbe essere rifiutato.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 accetta solo H.264. Dai a questa destinazione un’uscita H.264 propria.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 via RTMP richiede un server che accetti Enhanced RTMP. Provalo prima del culto.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Pochi ricevitori SRT accettano AV1. Dai a questa destinazione un’uscita H.264 o HEVC propria, a meno che il tuo lo accetti.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (processore)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Software (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variabile (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Costante (CBR)</translation>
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
        <translation>Aiuta a migliorare il rilevamento</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV può inviare dati d’uso perché vediamo quanto bene funziona davvero l’inseguimento automatico — se arriva sulla diapositiva giusta, quanto è rapido a reagire e come si comporta su hardware come il tuo. È l’unico modo per distinguere Whisper sul dispositivo dal rilevamento cloud in culti reali.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Mai inviati: audio, trascrizioni, testi, testo delle diapositive, i tuoi file, o qualunque cosa sulla tua chiesa o sui suoi membri.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Inviati: quale motore era attivo, quanto spesso il rilevamento ha avuto ragione, versione dell’app e del sistema, e codici d’errore.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Includi anche i titoli dei canti</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Facoltativo. Ci aiuta a capire con quali canti il rilevamento fa fatica.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Puoi cambiarlo in qualsiasi momento nel menu Rilevamento.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Condividi dati d’uso</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>A parte questo, QIV chiede al server degli aggiornamenti una versione più recente 8 secondi dopo ogni avvio; disattivalo in Preferenze › Aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editor dei temi</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Mostra/nascondi righelli</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Mostra/nascondi guide del centro e dei terzi</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Riproduci in loop l’animazione di entrata, permanenza e uscita</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ripeti (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Salva queste modifiche senza cambiare il tema live.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Nuovo tema</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMI</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Nuovo tema per sottopancia</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>TEMI PER SOTTOPANCIA</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Aggiungi modello di diapositiva</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>DIAPOSITIVE</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OGGETTI</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Riporta il layout di questo tema a quello predefinito integrato</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ORDINE Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>AGGIUNGI OGGETTO</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Testo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Questo tema sta già guidando l’uscita pubblico.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Rendi attivo</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Manda questo tema all’uscita pubblico live.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Nuovo tema %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Nuovo tema per sottopancia</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Eliminare “%1”? Non si può annullare.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Elimina temi</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Tema rimosso</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Il tema che stavi modificando è stato eliminato dalla finestra principale. Al suo posto è mostrato il tema attivo — le modifiche non salvate al tema eliminato non sono state conservate.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Rinomina oggetto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Sottopancia — predefinito di questo tema</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibbia</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animato</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Confronta %1 traduzioni</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Confronta 2 traduzioni</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Confronta 3 traduzioni</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Confronta 4 traduzioni</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Usa per %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Ripristina layout</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Sostituire gli oggetti del modello “%1” con il layout integrato?

Chiudi non lo annulla — usa Annulla se cambi idea.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Tenuto: %1. Un tema tiene almeno un design.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Tenuto: %1. Ogni tema tiene i suoi design Testo, Bibbia e Confronto.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Questi design di diapositiva restano</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Eliminare %1 design di diapositiva?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Elimina design di diapositiva</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Confronto %1 — versetto</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Confronto %1 — traduzione</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importa caratteri</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Caratteri (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>SFONDO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Sfum.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Dietro gli oggetti non si dipinge nulla — per sottopancia e key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Fine sfumatura</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGOLO</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MEDIA DI SFONDO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Scegli l’immagine di sfondo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ADATTA</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ATTENUA</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Scegli un oggetto per modificarlo, o aggiungine uno qui sotto.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>TESTI &amp; SCRITTURE</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALLINEA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGINE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANNELLO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENTO</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Colore d’accento</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Condiviso da ogni design Testo, Bibbia e Confronto di questo tema.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>SOTTOPANCIA</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Posiziona secondo allineamento e margine di questo tema</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Posiziona secondo allineamento e margine di ogni sottopancia</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Attivo: il design va a sinistra, al centro o a destra e si mette al margine che ogni sottopancia chiede. Disattivo: resta esattamente dove è disegnato qui.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Elimina oggetto</translation>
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
        <translation>VISIBILE</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOCCA</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTENUTO</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Importa un file di carattere (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Dimensione iniziale — il ridimensionamento la adatta al riquadro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Tutto maiuscolo</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Sempre la dimensione qui sopra. Il testo lungo esce dal riquadro.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Riempie il riquadro: grande quanto ci sta, più grande o più piccolo della dimensione del carattere.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Mai più piccolo della dimensione del carattere; cresce nello spazio libero.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Mai più grande della dimensione del carattere; si riduce solo quando il testo traboccherebbe.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Testo su o giù</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Testo su</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Testo giù</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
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
        <translation>Limiti di dimensione</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Una parola per riga</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Un carattere per riga</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Rimuovi gli a capo</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Sostituisci gli a capo</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Trasformazione righe</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Allineamento orizzontale</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Allineamento verticale</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>RIGA</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LETTERA</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMMAGINE</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Un file scelto</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>L’immagine della diapositiva</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Ogni diapositiva mostra qui la propria immagine.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Nessuna immagine scelta</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITÀ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIZIONE</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Allinea in basso</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>RUOTA</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>COMPARSA (ENTRATA)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Scorri verso l’alto</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Scorri verso il basso</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Zoom in entrata</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STILE</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATA</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>RITARDO</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SEGUI</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Segui i colori di ogni sottopancia, o fissane uno qui</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accento</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Testo (attenuato)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Colore fisso</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>RIEMPIMENTO</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rett.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tondo</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pillola</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Adatta al testo</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Cresce e si riduce con il testo, così un nome lungo non esce mai dalla sua barra</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>LATI</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>SU/GIÙ</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>STRISCIA</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>SPESSORE</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Progettato (mantieni)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Rallenta</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Accelera e rallenta</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Arresto morbido</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Rimbalzo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>ANDAMENTO</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOVIMENTO</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ENTRATA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Caduta</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>SFALSAMENTO</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SCALA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Questo oggetto</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Grafica intera</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>AL SUCCESSIVO</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Le parole più lunghe si riducono per stare in questo numero di righe prima di traboccare</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>RIGHE MAX</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Premi Riproduci per vedere l’intero sottopancia.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Ancora nessun oggetto</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppio clic per rinominare</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Eliminare %n tema? L’operazione non si può annullare.</numerusform>
            <numerusform>Eliminare %n temi? L’operazione non si può annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Usato per i testi</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Usato per la Bibbia</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n oggetto</numerusform>
            <numerusform>%n oggetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Scuro predefinito</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Rosso deciso</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Bianco essenziale</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Sovrapposizione traduzione</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>SOVRAPPOSIZIONE TRADUZIONE</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIZIONE</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STILE</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Sottopancia</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Traslucido</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Solo testo</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Consigliato: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Controllo degli aggiornamenti…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Hai la versione %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>È disponibile QIV Vavozarar %1</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Hai la versione %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar è aggiornato</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La versione %1 è la più recente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Impossibile controllare gli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>È disponibile QIV Vavozarar %1.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>L’ultima volta il tuo upload è arrivato solo a circa %1; questo richiede circa %2. Abbassa il bitrate, o trasmetti a meno destinazioni.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Finora il tuo upload ha retto fino a %1; questo richiede circa %2. Provalo prima del culto.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Culti, canti di lode e letture bibliche. QIV segue i canti e il predicatore.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conferenze, interventi e premiazioni. Presentazioni dei relatori, sottopancia per gli ospiti e sottotitoli dal vivo.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Lezioni e corsi. Le tue diapositive ti seguono mentre insegni, con note solo per te.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Spettacoli teatrali e show. Sopratitoli ed elementi che seguono gli attori.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streaming, podcast e show dal vivo. Un gobbo per il conduttore, sottotitoli nello streaming e stato dello streaming.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Per cosa userai QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Ora QIV gestisce anche eventi, lezioni, teatro e trasmissioni. Sei configurato per una chiesa; non cambia nulla se non scegli altro.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV adatta le sue parole, il layout di partenza e il modo di ascoltare a ciò che fai. Puoi cambiarlo in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Salvato con questo spettacolo. Modificabile in qualsiasi momento da File → Usa QIV per.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Impossibile leggere il file delle sedi. È stato conservato come %1; QIV si avvia senza sedi.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Il file delle sedi %1 non si è potuto leggere né mettere da parte. Le modifiche alle sedi non verranno salvate.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Elimina sede</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Eliminare la sede “%1”? Il suo modello della sala e le sue zone vengono eliminati con essa.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Sedi</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>SEDI</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Nome della nuova sede…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Crea una sede dalla configurazione attuale di schermi e uscite</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Scegli una sede</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Oppure scrivi un nome a sinistra per salvare la configurazione attuale di schermi e uscite come nuovo profilo di sede.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Passa a questa sede</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ATTIVO</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profilo</numerusform>
            <numerusform>%n profili</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Ancora nessuna sede.
Usa il campo qui sopra per salvare
la configurazione attuale.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Smetti di usare questa sede</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Tiene la sede ma smette di usarla: QIV non la configura più all’apertura. I tuoi schermi restano come sono; le zone della sede vengono spente.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATI</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>schermo %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Nessuna assegnazione di schermi salvata.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Creata su un Mac: passare a questa sede lascia gli schermi di questo PC come sono.</translation>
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
        <translation>Attivo — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPZIONI METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolvenza incrociata</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Usato solo su un Mac; conservato con la sede per quel Mac.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>RILEVAMENTO</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Usa l’impostazione generale</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingue)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Rinomina sede</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Esiste già una sede chiamata “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>La lingua della sede è diversa da quella generale</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Questa sede preferisce %1. La tua lingua di rilevamento generale attuale è %2. Applicare l’impostazione della sede?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Applica sede</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Mantieni generale</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Clic per l’anteprima · doppio clic per andare live</translation>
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
        <translation>Trascina per scegliere quale parte della telecamera mostra l’immagine verticale.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posizione del ritaglio verticale</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Telecamera spenta</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Verticale 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels e TikTok: la telecamera ritagliata in verticale e le parole reimpaginate, più grandi, lontane dai pulsanti delle app.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Invia il verticale a</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate verticale</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Il bitrate proprio dello streaming verticale. Automatico si adatta al formato verticale e alla frequenza dei fotogrammi.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Registralo con Registra programma</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Ferma il verticale</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Aggiungi prima una destinazione qui sotto.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 a %3 fps esce a %4 — un bitrate proprio, non i %5 dello streaming principale.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Verticale: live verso %1 di %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV segue qualsiasi copione</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Diapositive, gobbo del palco e sopratitoli teatrali ora avanzano mentre chi parla parla, leggendo le tue note per chi parla o un copione. Attivalo con Uscita › Segui le diapositive con la voce.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Chiedi a QIV prepara le tue diapositive</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Descrivi le diapositive che ti servono, o incolla i tuoi appunti o uno schema, e Chiedi a QIV ne prepara una bozza con l’IA. Tu controlli la bozza e la inserisci nella scaletta: da Chiedi a QIV non va nulla live, e non scrive mai testi di canti o versetti biblici a memoria.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Cinque modi di usare QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Chiesa, Eventi, Istruzione, Palco o Broadcast: QIV usa le tue parole e parte dal tuo tipo di layout. Ogni spettacolo ricorda il suo. Modificabile in qualsiasi momento con Usa QIV per, nel menu File.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Strumenti per chi parla</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Note su ogni diapositiva (le note di PowerPoint arrivano con la presentazione), una vista presentatore con ora, dopo e il tuo timer, e tasti del telecomando che funzionano e basta.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Sottotitoli dal vivo</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ciò che dice chi parla, in una fascia di sottotitoli: sugli schermi della sala, solo nello streaming e nella registrazione, o in entrambi. I canti non vengono sottotitolati.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Elementi nelle tue note e un rundown da trasmissione</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Scrivi [LT: Nome, Titolo], [SCENE: Welcome] o [ATEM: cam 2] nelle note e QIV lo esegue quando chi parla ci arriva. Metti un segno una breve frase prima: uno stacco arriva 1–3 secondi dopo la parola. Dai a ogni voce del rundown una durata prevista, e in onda la barra di avanzamento mostra come va lo spettacolo e quando finirai.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Le scene ricordano il palco</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Una scena ora ricorda anche il layout del palco, e può avviare lo streaming: prima cambiano gli schermi, poi QIV chiede sempre “Andare live adesso?” prima di andare live. Clic destro su una scena per sceglierne il layout del palco e cosa fa con lo streaming.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Trasmetti a più destinazioni — e stai al passo</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Un nuovo pannello Streaming</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Uscita › Streaming… ora ha tutto in sette pagine: destinazioni, audio, video, registrazione, sottotitoli e capitoli, uscite aggiuntive e programmazione. Tra poco si comincia, Torniamo subito e Grazie per averci seguito vanno in streaming con un clic, e un elemento, una scena o la programmazione possono avviare lo streaming.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Abbina le parole cantate al suono</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>Ora QIV ascolta anche il suono del testo di ogni canto, non solo le parole che sente, e questo aiuta quando un coro o una band forte rende le parole poco chiare. Con Segui la struttura del canto, le diapositive seguono l’ordine del canto (strofa, ritornello, bridge), così compare la ripetizione giusta del ritornello. Entrambe sono attive in Impostazioni di rilevamento.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV ti dice cosa sente</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>L’indicatore IN ASCOLTO dice se l’ingresso è buono, quasi solo musica, troppo basso, troppo forte o muto — e cosa fare, per esempio dare a QIV la mandata voci del mixer.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Resta sveglio durante l’ascolto</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>Ora QIV tiene svegli il computer e i suoi schermi mentre ascolta, così un culto senza nessuno alla regia continua a seguire. Un nuovo interruttore nelle impostazioni Generale tiene sveglio il computer finché QIV è aperto. Tieni un portatile collegato alla corrente e aperto: un coperchio chiuso lo manda comunque in sospensione.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Registrazione della predicazione</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REC registra la predicazione, o solo le sue parole, e Registrazioni passate salva trascrizione e sottotitoli. Appunti IA trasforma una registrazione in appunti della predicazione.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center su Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>File › Importa › Planning Center… porta la scaletta di un piano da Planning Center come elementi, con i testi dei canti dove Planning Center li ha, come su Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zone della sala e sedi</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Riproduci il culto sugli altoparlanti di un’altra parte dell’edificio, come una sala aggiuntiva o l’atrio. Ogni zona ha un proprio livello, un proprio tono (bassi, medi, alti e taglio bassi), ed è allineata nel tempo con gli altoparlanti principali. Una sede salva quali schermi, altoparlanti e zone usa una sala, così cambi sala con un clic, e le sedi si copiano tra Mac e PC. Apri Uscita › Sedi…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Audio spaziale in cuffia</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Un mix separato per le cuffie: il culto suona come se arrivasse da due altoparlanti davanti a te, e ogni lingua di traduzione ha il suo posto, a sinistra o a destra, così è facile seguire due lingue insieme. Altoparlanti, monitor palco e trasmettitori non ne risentono. Attivalo in Uscita › Configurazione schermi… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Guarda tutti gli schermi insieme</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Uscita › Tutti gli schermi mostra affiancato ciò che invia ogni schermo, e il menu PROGRAMMA ti lascia guardarne uno qualsiasi. Uno schermo impostato su Non in uso mostra “non connesso”, così puoi configurare gli schermi prima di collegarli. Guardare non cambia mai ciò che è live o in streaming.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Una libreria per tutti i tuoi computer</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Ogni computer della tua chiesa ha gli stessi canti, temi, culti salvati e sedi: aggiungi un canto sul computer dell’ufficio ed è anche su quello della sala. Attivalo nelle impostazioni della Libreria condivisa. Immagini e video non sono ancora condivisi.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Le tue presentazioni, e tutte in un posto</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Crea una presentazione con note per chi parla con File › Nuova presentazione…, e tienila in libreria. Una presentazione PowerPoint, Keynote o PDF ora entra sempre in libreria come un’unica presentazione identica all’originale, con le note di PowerPoint. Su Windows, PowerPoint disegna le diapositive se è installato.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Un menu Strumenti e tasti per cancellare</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Suggerisci canti, Gestione predicazione, Piani di lettura, Scanner di riferimenti, Sovrapposizione traduzione e Media stock sono insieme nel nuovo menu Strumenti. F2 cancella il testo, F3 i media, F4 il sottopancia e F5 tutto; su un portatile Mac tieni premuto fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Mostra un versetto con un clic</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Un versetto che QIV ha sentito o suggerisce ora ha un solo pulsante Mostra che lo mette sugli schermi, senza un passaggio di anteprima separato.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Trasmetti come un broadcaster</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Il pannello Streaming aggiunge uno streaming verticale 9:16 e un segnale pulito, registrazioni ISO e divise, un ritardo di trasmissione e una modalità test, loudness e pulizia del microfono, sottotitoli nello streaming e capitoli YouTube. Lo streaming può anche andare a 60 fotogrammi al secondo.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Layout delle diapositive in Chiedi a QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Ogni diapositiva può avere il suo layout: un titolo, punti, una citazione, un’immagine accanto alle parole, o un’immagine intera.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Ascolto della Bibbia più intelligente</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV riconosce un versetto letto ad alta voce anche quando il predicatore non dice dove si trova. Con Lascia che il predicatore faccia avanzare la lettura, “versetto successivo” e “torna indietro di un versetto” spostano la lettura. Con una Bibbia con licenza sullo schermo, QIV ascolta con una Bibbia integrata nella stessa lingua e mostra il versetto nella tua traduzione con licenza.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Impostazioni di rilevamento che un volontario non può rompere</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Preset segnati come Consigliato, una nota sull’intervallo sicuro di ogni impostazione, e Ripristina le impostazioni consigliate per rimettere tutto a posto.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SEGUI, SUGGERISCI e PAUSA, facili da leggere</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Il controllo è più grande e più leggibile in una sala buia, con un’icona per ogni modalità, un riempimento pieno su quella attiva e una scorciatoia da tastiera per ciascuna.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Il look dice quando nasconde qualcosa</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Se mandi un sottopancia, un messaggio o dei media che il look nasconde su ogni schermo del pubblico, QIV te lo dice. Mostra comunque lo riporta.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>L’Aiuto è integrato</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>L’Aiuto di QIV Vavozarar, nel menu Aiuto, spiega come condurre un culto, il rilevamento, lo streaming e altro, in tutte le 21 lingue. Aprilo con ⌘? su Mac o F1 su Windows, o con i pulsanti “?” in QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 lingue</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV ora parla 21 lingue: yoruba, igbo, hausa, swahili, indonesiano, filippino, cinese (tradizionale), rumeno, ucraino, italiano, olandese e giapponese sono nuove nella 3.0, ognuna con l’Aiuto. Scegline una in Lingua nelle impostazioni Generale; ognuna è indicata con il proprio nome.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Anche nuovo</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Trascrizioni apprese ora si trova in Impostazioni di rilevamento. Puoi eliminare più temi insieme, e la schermata Licenze open source elenca il software su cui si basa QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Miglioramenti delle prestazioni, correzioni di bug e rifiniture perché i tuoi culti scorrano senza intoppi.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVITÀ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Un’unica immagine su YouTube, Facebook e altro, fino a %n destinazione insieme. Se una piattaforma non tiene il passo diventa rossa e recupera, e le altre non ne risentono. Anche con una sola destinazione, un upload lento non lascia più il tuo streaming sempre più indietro. Lo stato dello streaming lo mostra a colpo d’occhio.</numerusform>
            <numerusform>Un’unica immagine su YouTube, Facebook e altro, fino a %n destinazioni insieme. Se una piattaforma non tiene il passo diventa rossa e recupera, e le altre non ne risentono. Anche con una sola destinazione, un upload lento non lascia più il tuo streaming sempre più indietro. Lo stato dello streaming lo mostra a colpo d’occhio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: ancora in modifica dopo un minuto — saltato</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Non ho scritto alcun testo. Incolla le parole, o scegli il canto dalla tua libreria o da SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Una diapositiva chiedeva un layout che QIV non ha (“%1”), quindi usa Punti.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Una diapositiva chiedeva un layout che QIV non ha (“%1”), quindi usa Titolo.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Una diapositiva aveva più di 4 punti, quindi il resto è passato alla diapositiva successiva.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Una diapositiva Numeri aveva più di 3 numeri, quindi il resto è passato alla diapositiva successiva.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Il colore d’accento si vedeva male sullo sfondo, quindi QIV l’ha cambiato da %1 a %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Il colore del testo si leggeva male sullo sfondo, quindi QIV l’ha cambiato da %1 a %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Il carattere “%1” non è su questo PC, quindi QIV ha usato %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV non è riuscito a leggere il colore “%1”, quindi ha usato il suo.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV non ha trovato %1 nella tua Bibbia. La diapositiva mostra solo il riferimento.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Una citazione da %1 ora è una diapositiva biblica, con le parole della tua Bibbia.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 è lungo, quindi la diapositiva mostra i primi 8 versetti.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Sei offline. Chiedi a QIV richiede internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Chiedi a QIV ha impiegato troppo a rispondere. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Accedi a QIV per usare Chiedi a QIV, o aggiungi la tua chiave Anthropic nelle Preferenze.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Hai usato tutte le tue richieste a Chiedi a QIV per ora. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Il servizio QIV ha rifiutato questa richiesta. Riprova tra poco.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Codice %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Il controllo di sicurezza di QIV ha fermato questa richiesta. Riformulala o togli il testo incollato che dà istruzioni.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Questa versione di QIV va aggiornata per Chiedi a QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Chiedi a QIV non è disponibile al momento.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Chiedi a QIV non può aiutare con questa richiesta. Prova a formularla diversamente.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Chiedi a QIV ha restituito qualcosa di inutilizzabile, anche dopo un secondo tentativo. Riprova, o riformula la richiesta.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositive del testo escluse: %n. Le loro parole non sono nel testo che hai incollato.</numerusform>
            <numerusform>Diapositive del testo escluse: %n. Le loro parole non sono nel testo che hai incollato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositive escluse: %n. Una bozza di canto contiene solo il titolo e il testo che hai incollato.</numerusform>
            <numerusform>Diapositive escluse: %n. Una bozza di canto contiene solo il titolo e il testo che hai incollato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Testo accorciato per stare nello schermo: %n.</numerusform>
            <numerusform>Testo accorciato per stare nello schermo: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Diapositive vuote escluse: %n.</numerusform>
            <numerusform>Diapositive vuote escluse: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Stacco netto</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolvenza incrociata</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Diapositiva su</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Diapositiva giù</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PUB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Scorrimento laterale</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Parola per parola</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Macchina da scrivere</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Impossibile leggere come ChordPro / testo</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 importato da SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Nessun testo dentro</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Importato come canto</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n diapositiva importata come testo</numerusform>
            <numerusform>%n diapositive importate come testo</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Impossibile visualizzare %1. Il file potrebbe essere danneggiato o protetto da password.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Conversione con LibreOffice non riuscita</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice non installato (scaricalo da https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Importato come elemento ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Nessun testo in questa presentazione</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” importato</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Importato come elemento ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n riga di accordi o tablatura esclusa)</numerusform>
            <numerusform>%1 (%n righe di accordi e tablatura escluse)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n riga di accordi esclusa)</numerusform>
            <numerusform>%1 (%n righe di accordi escluse)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n riga di tablatura esclusa)</numerusform>
            <numerusform>%1 (%n righe di tablatura escluse)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 non è un file normale (una pipe, un dispositivo o un socket), quindi non è stato letto.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n pagina importata come “%1”</numerusform>
            <numerusform>%n pagine importate come “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 non è un file di testo (contiene dati binari), quindi non è stato importato.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 non è stato importato: ha una riga di %L2 caratteri, e nessun canto ha righe di oltre %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 non è stato importato: «%2» sarebbe un unico canto di oltre %L3 sezioni o %L4 righe, e nessun canto è così lungo. Se il file contiene molti canti, inizia ciascuno con {title:} o {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 di %n canto importato, poi annullato</numerusform>
            <numerusform>%1 di %n canti importati, poi annullato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n canto importato nella libreria</numerusform>
            <numerusform>%n canti importati nella libreria</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Questo accesso non è partito da questa copia di QIV, quindi è stato ignorato. Fai di nuovo clic su Collega Planning Center.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center non ha inviato un accesso. Riprova.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>L’accesso non può essere conservato su questo computer, quindi non è stato salvato. Controlla che QIV possa scrivere le sue impostazioni, poi riprova.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Collegato a Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Impossibile leggere la risposta di Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Collega Planning Center, o inserisci ID app e segreto.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center non ha accettato l’accesso. Collegati di nuovo.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Richiesta a Planning Center non riuscita (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Impossibile raggiungere Planning Center. Controlla la connessione internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>La risposta di Planning Center elenca più di %n elemento per un piano; non è stato importato.</numerusform>
            <numerusform>La risposta di Planning Center elenca più di %n elementi per un piano; non è stato importato.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Non è un documento ProRevozoruv 7 che QIV sa leggere.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Nessun testo trovato — ogni diapositiva di questo documento è vuota (una presentazione di soli media o un modello vuoto).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Canto ProRevozoruv importato</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Metà set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intimo</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>corrisponde a %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>adatto a %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>lingua corrispondente</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la connessione si è chiusa</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>l’indirizzo non si risolve</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>l’URL del server non è valido</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>è passato troppo poco per misurare</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, ha retto %2 Mb/s (lo streaming richiede %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s disponibili (lo streaming richiede %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: al limite, %2 Mb/s disponibili e lo streaming richiede %3. Abbassa il bitrate per avere margine.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: non basta, %2 Mb/s disponibili e lo streaming richiede %3. Abbassa il bitrate o trasmetti a meno destinazioni.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: server raggiungibile (%2 ms); upload non misurato</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: server raggiungibile; upload non misurato</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: server non raggiungibile (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>lo streaming di test si è fermato</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>niente misurato</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>una lunghezza va oltre la fine del suo messaggio</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>i suoi valori sono annidati troppo in profondità</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>contiene un valore di tipo sconosciuto 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>prima sono arrivati più di 1 MB</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>imposta la dimensione dei chunk a %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>la risposta a %1 non si può leggere: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>la risposta a createStream non contiene un ID di stream utilizzabile</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: server raggiungibile (%2 ms), ma la sua risposta è stata rifiutata: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ciò che il server ha inviato non è RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>la connessione si è chiusa</translation>
    </message>
</context>
</TS>
