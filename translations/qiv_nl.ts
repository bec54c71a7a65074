<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Alleen de eerste dia is behouden.</numerusform>
            <numerusform>Alleen de eerste %n dia&apos;s zijn behouden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Beeld links</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Beeld volledig</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtekst</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Deel</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Stelling</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Collecte</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Cijfers</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Geen detectiemodel gekozen — kies er een in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Detectiemodel kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Op het scherm: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bijbeltekst</translation>
    </message>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 s geleden</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min geleden</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>zeker</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>gok</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>onzeker</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Lied · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Herkend: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Liedbank</translation>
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
        <translation>Mediabak: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” heeft geen mediaplaylists om over te nemen</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>dienst %1: %2 nieuw, %3 al in de bibliotheek</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>diensten %1: %2 nieuw, %3 al in de bibliotheek</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 ontbreken</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Niets in “%1” kon worden gevonden — het verwijst naar %2, maar geen van die bestanden is gevonden.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Niets importeerbaars gevonden in %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 ontbrekende media, gemarkeerd om opnieuw te koppelen</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 geïmporteerd</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 ging naar de bibliotheek, niet naar het draaiboek</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — nog niet overgenomen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentatie</numerusform>
            <numerusform>%n presentaties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n lied</numerusform>
            <numerusform>%n liederen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist in het draaiboek</numerusform>
            <numerusform>%n playlists in het draaiboek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n thema</numerusform>
            <numerusform>%n thema&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n mediabestand</numerusform>
            <numerusform>%n mediabestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n mediaplaylist</numerusform>
            <numerusform>%n mediaplaylists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n map</numerusform>
            <numerusform>%n mappen</numerusform>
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
        <translation>De opnameschijf is vol. De opname stopt.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Ruimte voor ongeveer %1 min opname op deze schijf.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Ruimte voor ongeveer %1 uur opname op deze schijf.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Ruimte voor minder dan 1 min opname op deze schijf.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>De opnameschijf is vol. Maak ruimte vrij of kies een andere map voordat je opneemt.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>%1 van %2 ontbrekende bestanden opnieuw gekoppeld.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Geen ontbrekende media om opnieuw te koppelen.</translation>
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
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Dia&apos;s</translation>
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
        <translation>Op het apparaat (ingebouwd Engels model)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Het ingebouwde model verstaat alleen Engels: voor herkenning op deze computer in deze taal is een Whisper-model nodig. Download het hieronder, of zet ‘%1’ in de map ‘models’ (Help › Map met Whisper-modellen tonen).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Geen playlistmanifest gevonden — verwacht werd een bestand `data` in de .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Het .proPlaylist-archief kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Het .proPlaylist-archief kon niet worden geopend: het is geen zipbestand.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Het .proPlaylist-archief kon niet worden geopend: er staat niets leesbaars in.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” is geen ProRevozoruv-playlistbestand.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Kan het .proPlaylist-archief niet openen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Kan het .proPlaylist-archief niet openen: er kon geen tijdelijke map worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>map</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>slimme playlist</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (bestand ontbreekt)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 ontbreken, gemarkeerd om opnieuw te koppelen</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — nog niet overgenomen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n mediaplaylist</numerusform>
            <numerusform>%n mediaplaylists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n map</numerusform>
            <numerusform>%n mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n slimme playlist</numerusform>
            <numerusform>%n slimme playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n mediabestand</numerusform>
            <numerusform>%n mediabestanden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Dit model kent alleen Engels — kies Base — Meertalig (of download een groter meertalig model) voor de gekozen taal.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Voor deze taal wordt altijd Large v3 Turbo gebruikt, op elke pc: Base kan haar niet bruikbaar uitschrijven, en een traag transcript is beter dan een fout.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Deze pc liep tijdens een dienst achter met Large v3 Turbo, dus QIV is overgestapt op het snellere model. Je kunt Turbo hierboven nog steeds kiezen.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV gebruikt op deze pc Large v3 Turbo: bij opgenomen koren vond het veel vaker het juiste lied dan Base, en het is voor elke taal het nauwkeurigste model. Loopt het tijdens een dienst achter, dan schakelt QIV zelf over op Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV gebruikt op deze pc Base: Large v3 Turbo heeft minstens %1 GB geheugen en %2 processorthreads nodig om een live dienst bij te houden. Je kunt Turbo hierboven nog steeds kiezen.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 is te groot om te importeren (meer dan 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>gelezen als Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Deze taal heeft Large v3 Turbo nodig, en dat staat nog niet op deze computer: download het hieronder.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Live gaan</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Stream beëindigen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Onderdeel “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>De telefoonbediening</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>De telefoonbediening (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>De planning (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Een scène</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Nu op de stream. Klik om het eraf te halen.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Zet dit op de stream. Het geluid loopt door.</translation>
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
        <translation>VERTRAGING %1 s</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Staand 9:16</translation>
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
        <translation>Bestemmingen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Ondertitels &amp; hoofdstukken</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Extra uitvoer</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Planning &amp; bediening</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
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
        <translation>Stream en opname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Podiumindeling</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Ongewijzigd laten</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Stream en opname…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Scène verwijderen</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nieuwe scène</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Legt de huidige uitvoerstatus (onderdeel, look, zwart, banen) vast als scène die je later opnieuw kunt starten.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Naam scène wijzigen</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Naam scène</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Bitrate verlaagd naar %1 — het netwerk van deze bestemming kan niet meer aan. Hij gaat vanzelf weer omhoog.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Hexkleur</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (geen model geladen)</translation>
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
        <translation>Postvak</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 kan.</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>standaardingang</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Alle ingangen, samen gemengd</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingang %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Ingangen %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Ingangen %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>De ingang is goed — QIV hoort de stemmen.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Vooral muziek — QIV zal woorden missen.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Te zacht voor QIV om de woorden goed te horen.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Te hard — de ingang vervormt.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Er komt geen geluid bij QIV aan.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Ingang controleren…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Geef QIV een zang-only send van de mengtafel in plaats van een zaalmicrofoon of de volledige mix.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Verhoog de ingangsversterking op de interface, of het sendniveau op de tafel.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Zet de send op de tafel of de versterking op de interface lager tot de pieken onder full scale blijven.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Controleer hierboven het invoerapparaat, de kabel, en of de send op de tafel open staat.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>piek %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>stembereik %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>muziek %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Stille zaal</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Zachte stemmen, kleine zaal. Hoort zachtere spraak.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>De meeste kerken. Een goed begin.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Luide band</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Volle band, luide zaal. Negeert meer zaalgeluid.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Voorzichtig</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Wacht tot het zeker is. Minder verkeerde liederen, wisselt trager.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Aanbevolen voor de meeste diensten.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Wisselt eerder. Kiest vaker een verkeerd lied.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>De stiltedrempel ligt boven het doorlaatplafond, dus QIV slaat bijna alles over. Kies een voorinstelling om dit op te lossen.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>De stiltedrempel is hoog: zachte stemmen worden misschien niet gehoord.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>De stiltedrempel is erg laag: zaalgeluid kan als woorden worden uitgeschreven.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Het doorlaatplafond is hoog: zang kan als muziek worden overgeslagen.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Het doorlaatplafond is erg laag: instrumenten kunnen als woorden worden uitgeschreven.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Dit is erg streng: liederen worden misschien nooit bevestigd. Gebalanceerd wordt aanbevolen.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Dit is erg los: er kan een verkeerd lied worden gekozen. Gebalanceerd wordt aanbevolen.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtekst</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Naam van het deel</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Verstekst</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Tekstverwijzing</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Tekstverwijzing en vertaling</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Ondertitel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bijschrift</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Eigen tekst…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 p.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>ONTBREEKT</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>SPEELT</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>AG</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>klik om te importeren</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Actieve vertaling:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Beschikbare vertalingen:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Online (gelicentieerde) vertalingen</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Eigen vertaalbestanden kunnen niet worden toegevoegd. Het verspreiden van de meeste vertalingen is een licentiekwestie, dus QIV levert bijbels uit het publieke domein mee en biedt gelicentieerde aan via Vertalingen downloaden.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Vertalingen downloaden…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Gedownloade hoofdstukken</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Gedownloade hoofdstukken verwijderen…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Er zijn geen hoofdstukken uit online bijbels op deze computer opgeslagen.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Gedownloade hoofdstukken verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Detectie-instellingen openen…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 kan. · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIEF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>De uitgebreide audio-instellingen staan onder Detectie → Detectie-instellingen…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Invoerapparaat voor uitschrijven</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Audioapparaten opnieuw zoeken</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Kies de microfoon of interface waar QIV tijdens het uitschrijven naar moet luisteren. De standaard (systeemingang) heeft een ster.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Geen audio-invoerapparaten gevonden.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectie</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Hoe detectie luistert en liederen herkent, stel je in onder Detectie › Detectie-instellingen….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM-switcher</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Blackmagic ATEM-bediening via UDP. Koppel macro&apos;s / ingangen aan onderdelen om met één klik te schakelen.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>ATEM inschakelen</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Staat dit aan, dan krijgt Onderdeel bewerken een rij VIDEOSWITCHER: geef een onderdeel een ingangsnummer en de ATEM schakelt erheen zodra dat onderdeel live gaat. Macro&apos;s starten wordt niet aangeboden — dat commando is nooit op echte hardware bevestigd, en een onderdeel dat tijdens een dienst zwart geeft is erger dan een onderdeel dat niets doet.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Verbonden</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Geen antwoord</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>bèta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Werkt na het herstarten van QIV Vavozarar. Dit staat los van de spreektaal in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Deze computer wakker houden zolang QIV open is</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV houdt de computer en zijn schermen al wakker terwijl het luistert of iets op een scherm toont. Zet dit aan om hem wakker te houden zolang QIV open is. Houd een laptop aan de stroom met de klep open.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Detectie automatisch starten bij openen</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Begint kort na het openen van QIV te luisteren. Uit: QIV luistert pas als je op START drukt.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Gebruiksgegevens delen met QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Dezelfde keuze als Detectie › Gebruiksgegevens delen.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Liedtitels meesturen in gedeelde gegevens</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Optioneel, en uit tenzij je het aanzet. Laat ons zien met welke liederen detectie moeite heeft.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV gebruiken voor</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Bepaalt de woorden die QIV gebruikt (een dienst, een evenement, een les, een show, een aflevering), of spraakherkenning woorden uit de eredienst verwacht, en een beginindeling.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Tabblad Bijbel tonen</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Live ondertiteling</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Op de schermen</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Alleen stream en opname</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Schermen en stream</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Toont wat de spreker zegt als ondertitelbalk: op de schermen in de zaal, op de stream, opname en videofeeds, of allebei. Liederen worden niet ondertiteld.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Media automatisch beheren</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Kopieert geïmporteerde media naar het programma, zodat niets kapotgaat als het originele bestand wordt verplaatst, verwijderd of op een losgekoppelde schijf staat. Uit = naar de originele bestandspaden verwijzen.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI-licentienummer</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>bijv. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Klein in de hoek van geprojecteerde liedtekstdia&apos;s getoond, zoals de CCLI-licentie vereist. Laat leeg om niets te tonen. Liederen hebben ook hun eigen CCLI-nummer, een apart veld bij het lied.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Liedgebruik exporteren (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Elk lied dat live ging, op datum, met zijn CCLI-liednummer — voor je CCLI-gebruiksrapport.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Sneltoetsen staan naast hun items in de menubalk.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Overgenomen uit de menu&apos;s, dus altijd gelijk.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Er zijn geen sneltoetsen toegewezen.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Huidige versie:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Zoekpaden voor ontbrekende media</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Map toevoegen…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Zoekmap toevoegen</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Ontbrekende media opnieuw koppelen</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Mappen die op bestandsnaam worden doorzocht om verdwenen media opnieuw te koppelen. Niet nodig als Media automatisch beheren aan staat.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Liedgebruik</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Nog geen liedgebruik vastgelegd.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>De publieksuitvoer als NDI-stream over het lokale netwerk sturen.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Meer over NDI® op %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI-runtime gereed</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NIET GEÏNSTALLEERD</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>NDI-runtime installeren…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Lokale interfaces (voor tablets op afstand)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Een app voor bediening op afstand bereikt het dashboard op een van deze adressen.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Dit account heeft al een gedeelde bibliotheek</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>De gedeelde bibliotheek gebruiken: de liederen, thema&apos;s en opgeslagen diensten van deze computer worden bewaard in Documenten › QIV Vavozarar en daarna vervangen door de gedeelde. De locaties blijven en worden aan de gedeelde bibliotheek toegevoegd.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>De mijne toevoegen: de items van deze computer worden toegevoegd. Staat hetzelfde item op beide, dan wint de nieuwste bewerking en blijft de andere als kopie.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>De gedeelde bibliotheek gebruiken</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>De mijne toevoegen</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>De gedeelde bibliotheek is leeg</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>De bibliotheek van deze computer delen</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>er was niets in te lezen</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NIET TOEGEWEZEN</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>TOEGEWEZEN</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>UITGESCHAKELD</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Preek</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Lied-/bijbeldetectie aan/uit</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIEF</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>LUISTERT</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>GEEN WOORDEN</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Er komt geluid bij QIV aan, maar al 15 seconden geen woorden. Prima tijdens een instrumentaal stuk; anders invoerapparaat en microfoonversterking controleren. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>MODEL LADEN</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Deze pc kon het grote spraakmodel niet bijhouden, dus QIV schakelt over op het snellere (Base). Het luisteren gaat door. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV laadt zijn spraakmodel — detectie begint als het klaar is. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>LOOPT ACHTER</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Deze pc kan het spraakmodel niet bijhouden en slaat geluid over. Kies het snellere model (Base) in Detectie-instellingen. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODEL MISLUKT</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Het spraakmodel kon niet worden geladen, dus er wordt niets uitgeschreven. Open Detectie-instellingen en kies een ander model, of herstart QIV. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFOON WEG</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>De detectiemicrofoon is weg. Controleer de kabel of interface en klik om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>INGEBOUWDE MIC</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>De ingang die voor detectie is gekozen is niet aangesloten, dus QIV luistert via een andere ingang (meestal de microfoon van de pc). Sluit hem weer aan of kies een ingang in Detectie-instellingen. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Liedovereenkomst %1% — zeker betekent dat het het volgende lied voor is met je MINIMALE ZEKERHEID (%2x), genoeg om het live te zetten.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Gesproken cue-overeenkomst %1% — zeker betekent dat hij je MINIMALE ZEKERHEID (%2%) haalt.</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>GEEN MIC</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Er kon geen microfoon worden geopend voor spraakopdrachten. Controleer of er een is aangesloten en gekozen in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>BED.-MIC</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Bedienersmicrofoon — spraakopdrachten. Klik om te starten.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Bedienersmicrofoon start…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Bedienersmicrofoon actief — zeg &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Klik om te stoppen.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>geen scherm</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>GEEN LOCATIE</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Kies een locatie (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Locatie: %1 — klik om te wisselen (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK niet geïnstalleerd. Klik voor de installatie-instructies.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI gereed — stel in Scherminstellingen de bestemming van een scherm in op NDI.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n scherm op het netwerk.</numerusform>
            <numerusform>%n schermen op het netwerk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Zet een bestemming aan met een server-URL en streamsleutel.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>de server weigerde de verbinding — controleer serveradres en poort</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>geen antwoord van het adres — controleer het serveradres en of de server draait</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>de servernaam is niet gevonden — controleer het serveradres</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>de server weigerde de stream-ID — controleer de stream-ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>de server weigerde de streamsleutel of de streamnaam — controleer de sleutel</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>de bestemming accepteert deze codec niet — geef haar een eigen H.264-uitvoer</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>de SRT-wachtzin is onjuist — hij moet gelijk zijn aan die van de ontvanger</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>de verbinding met de server is verbroken</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>kon niet verbinden — controleer SRT-adres, stream-ID en wachtzin</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>kon niet verbinden — controleer server-URL en streamsleutel</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (reserve)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Lokale test (niets verlaat deze pc)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Heeft ongeveer %1 Mb/s upload nodig</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>laatste test: %1 beschikbaar</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Je internetupload kan deze stream niet aan. Verlaag de bitrate of stream naar minder plaatsen tegelijk.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbinding verloren</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Kan het niet bijhouden</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Zendt niet</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Trage upload</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Verliest frames</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Weinig bandbreedte</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Opnieuw verbonden</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Er komt niets bij de server aan. Controleer de internetverbinding; QIV blijft het proberen.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Deze pc maakt de beelden niet snel genoeg; het internet is niet de oorzaak. Sluit andere apps.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Deze pc maakt de beelden niet snel genoeg; het internet is niet de oorzaak. Sluit andere apps, of stream in 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Zendt %1 van %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Meten…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Verloren frames: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Herverbindingen: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Gezond</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Opnieuw verbinden %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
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
        <translation>Weg sinds %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Volgende poging over %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Nu proberen</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(poging %1 van %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Bitrate verlaagd</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Niet in deze stream</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Heeft een server nodig</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Heeft een sleutel nodig</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Gebruikt in testmodus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>GEDEMPT</translation>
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
        <translation>AAN</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Controleren op updates als QIV start</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 seconden na elke start vraagt QIV de updateserver of er een nieuwere versie is. Er wordt niets over jou of je diensten verstuurd.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Er komt niets binnen: de standaard systeemingang geeft alleen stilte. Controleer de kabel en of de send op de tafel open staat, of kies een andere ingang in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Er komt niets binnen: de ingang ‘%1’ geeft alleen stilte. Controleer de kabel en of de send op de tafel open staat, of kies een andere ingang in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>GEEN GELUID</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klik om te stoppen.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV gebruikt de NDI-runtime (libndi) uit de gratis NDI SDK. Download de NDI SDK voor Linux van %1, installeer hem en sluit QIV af en start het opnieuw — de NDI-badge in de bovenbalk licht op zodra de runtime is gevonden.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>‘%1’ uit de bibliotheek verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>%n item uit de bibliotheek verwijderen?</numerusform>
            <numerusform>%n items uit de bibliotheek verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>‘%1’ uit de dienst verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>%n item uit de dienst verwijderen?</numerusform>
            <numerusform>%n items uit de dienst verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>‘%1’ uit de mediabak verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>%n item uit de mediabak verwijderen?</numerusform>
            <numerusform>%n items uit de mediabak verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Van de ingang ‘%1’ komt niets binnen. QIV hoort niets tot hij terug is; STOP beëindigt het luisteren.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Van de ingang ‘%1’ komt niets binnen. Controleer de kabel of interface en klik om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>het bestand kon niet opnieuw worden geopend</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>er kon niets van het bestand worden bewaard</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>het bestand kon niet worden afgekapt na het laatste volledige fragment</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Aan het verzenden: %1 van %n NDI-scherm.</numerusform>
            <numerusform>Aan het verzenden: %1 van %n NDI-schermen.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” bevat meer dan een thema mag bevatten (%2 indelingen, %3 objecten in totaal), dus het is niet geïmporteerd.</translation>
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
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bijbeltekst</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Preek</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Gebed</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Collecte</translation>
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
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Onderdeel bewerken</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Onderdeel toevoegen</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Bewerkt titel, soort en dia&apos;s van dit onderdeel ter plekke.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Maakt een nieuw onderdeel aan het eind van het draaiboek.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>SOORT</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>INHOUDSTYPE</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>DIA&apos;S (OPTIONEEL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Eén dia per blok, gescheiden door lege regels. Regels in een blok worden dia-regels. Laat leeg om de titel als enkele dia te gebruiken.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>TEKSTVERWIJZING</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Johannes 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>VERTALING</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>NBV21</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERZEN</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Eén vers per regel (of gescheiden door lege regels voor meerdere dia&apos;s).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Automatisch door na</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>GEPLANDE DUUR</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Dit onderdeel in het draaiboek timen</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>De voortgangsbalk toont de tijd van dit onderdeel ertegen terwijl het in de uitzending is.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>VIDEOSWITCHER</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>ATEM schakelen naar ingang</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Gaat af als dit onderdeel live gaat — op hetzelfde moment als zijn geluid.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Onderdeel opslaan</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Alle schermen</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>DIA %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bijbeltekst</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Afbeelding</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangementen</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARRANGEMENTEN</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>OPGESLAGEN ARRANGEMENTEN</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>ONDERDELEN  (TIK OM TOE TE VOEGEN)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>VOLGORDE  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Naam arrangement (bijv. Korte versie)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Arrangement opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Tik links op delen om de volgorde op te bouwen. Herhalingen zijn toegestaan.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(ontbreekt)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Het lied waarvan je de arrangementen bewerkt</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Vraag QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Dia&apos;s uit een opdracht. Van hieruit gaat niets live.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Wat moet QIV maken?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Beschrijf de dia&apos;s: waarvoor, hoeveel, wat erop moet staan.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Probeer er een</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Plak aantekeningen of liedtekst (optioneel)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Van een foto of scan…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Leest de woorden op een foto van een kerkblad, een liedblad of handgeschreven aantekeningen, op deze pc.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Bestand toevoegen…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Voegt de woorden van een PowerPoint-, Word-, PDF- of tekstbestand toe, gelezen op deze pc. Je kunt ook een bestand op het vak slepen.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Preekaantekeningen, een schema of de woorden van een lied. QIV schrijft nooit liedteksten of bijbelverzen uit het hoofd.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Foto&apos;s en bestanden worden op deze pc gelezen. Je opdracht en geplakte tekst gaan alleen via de dienst van QIV naar Anthropic als je op Dia&apos;s maken drukt. Liedtekst naar dia&apos;s (geen AI) verlaat deze pc nooit.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV schrijft je dia&apos;s…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Dit duurt meestal minder dan een minuut.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Ook opslaan in de liederenbibliotheek</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Het lied komt ook in je liederenbibliotheek, klaar voor de volgende keer.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Ook opslaan in de bibliotheek</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>De dia&apos;s komen ook in je bibliotheek, onder Presentaties, klaar voor de volgende keer.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Liedtekst naar dia&apos;s (geen AI) werkt nog steeds.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Alleen thema houden</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Invoegen…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>In draaiboek invoegen</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Liedtekst naar dia&apos;s (geen AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Verdeelt de geplakte liedtekst op deze pc in dia&apos;s, zoals Nieuw lied doet. Werkt offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Dia&apos;s maken</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto&apos;s (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF of tekst (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Kies een foto of scan</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Kies een PowerPoint-, Word-, PDF- of tekstbestand</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Wijzig het… (bijv. vetter, minder woorden per dia)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Deze dia</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Toont dezelfde woorden in een andere indeling, zonder AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Opnieuw maken… (optioneel: zeg hoe)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Deze dia opnieuw maken</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Maakt alleen van deze dia een nieuwe versie; de andere dia&apos;s blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Je concept</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dia&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Nieuwe look: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Huidig thema</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV past het concept aan…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Dit concept is alleen een look, zonder dia&apos;s. Houd het thema, of wijzig de opdracht.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Dia %1 · sprekersnotities</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Geen sprekersnotities bij deze dia.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Getoond over %n dia</numerusform>
            <numerusform>Getoond over %n dia&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Achtergrond van thema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Opnieuw maken…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Nog geen stockafbeeldingen gevonden. Na het invoegen kun je een eigen afbeelding toevoegen.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Stockafbeeldingen hebben een Pixabay-sleutel nodig (Instellingen). Na het invoegen kun je een eigen afbeelding toevoegen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n dia meer</numerusform>
            <numerusform>+%n dia&apos;s meer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Het thema “%1” is aan je bibliotheek toegevoegd.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1” toegevoegd aan het draaiboek en de bibliotheek. Niets is live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1” toegevoegd aan het draaiboek. Niets is live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1” toegevoegd aan het draaiboek en de liederenbibliotheek. Niets is live.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1” weer verwijderd.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Het eerste deel van %1 toegevoegd (het is lang).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>De woorden van %1 toegevoegd.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kan %1 niet lezen. Probeer een foto of een PowerPoint-, Word-, PDF- of tekstbestand.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kan %1 niet lezen. Probeer een PowerPoint-, Word-, PDF- of tekstbestand.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Er staan geen woorden in %1 die QIV kan lezen.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV kon %1 niet openen.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mededelingen</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Zes mededelingsdia&apos;s voor de jeugdzondag, 2 nov., 16.00 uur, zaal B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Preekdia&apos;s uit mijn aantekeningen</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Preekdia&apos;s uit mijn aantekeningen: een titel, de hoofdpunten, de bijbelteksten en een slotcitaat, met sprekersnotities</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Liedtekst naar dia&apos;s</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Maak van deze liedtekst dia&apos;s, 2 regels per dia</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Een nieuwe look</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Een warme herfstlook met grote schreeftitels</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda vergadering</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Een agenda voor de gemeentevergadering: welkom, verslagen, gebed en afsluiting</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Dia&apos;s</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Een look</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Nieuwe look uit mijn opdracht</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Huidig thema</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV kon die dia niet opnieuw maken, dus hij is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Er staat geen liedtekst in het vak om dia&apos;s van te maken.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” vroeg de switcher om te schakelen, maar de ATEM is niet verbonden.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Koptelefoon</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>cue-geluid</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>mediabestand niet gevonden</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>vertaling: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>geen uitvoerapparaat toegewezen</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>het apparaat ondersteunt dit audioformaat niet</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>het apparaat kon niet worden geopend</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>apparaat niet aangesloten</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>het apparaat blijft uitvallen</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Zaal (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Podiummonitor</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binauraal / koptelefoon</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>niets op het scherm</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, dia %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Terug naar %1. QIV neemt “%2” 3 minuten lang niet opnieuw.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Terug naar %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Ongedaan maken (Ctrl+Z) — terug naar %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV neemt “%1” 3 minuten lang niet opnieuw.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Verschuiving X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Verschuiving Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Dekking van overlay</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Achtergrondinspecteur</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>ACHTERGRONDINSPECTEUR</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Vervaagd vullen</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Passen bepaalt hoe de bronpixels op het canvas komen.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformatie</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Kleuroverlay</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Standaard opslaan</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>het noemt meer verzen of hoofdstukken dan enige bijbel heeft</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>het is geen bijbelvertaling die dit programma kan lezen</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Toetsenbord: ← → volgend vers · ↑ ↓ één rij · Alt+↑ Alt+↓ hoofdstuk</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Johannes 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Zoek tekstverwijzing of trefwoorden…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Hoofdstuk %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Vers %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Vers:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Tekstverwijzing:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-klik voegt een vers toe, Shift-klik een reeks verzen. Dubbelklik op een gekozen vers om ze allemaal te tonen.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Verzen %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Oude Testament</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Nieuwe Testament</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Alle verzen</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERZEN %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Niet in deze vertaling</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Geen nummers</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Getoond</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Gedeelte live tonen</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Gedeelte aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Voorbeeld (kiezen)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>%1 %2:%3 bestuderen…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Versnummers tonen</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Tekstverwijzing tonen</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Vertaling tonen</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Nieuwe dia bij nieuw vers</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Lange verzen splitsen</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Dialengte</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Plaats van verwijzing</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Gedeelte — elke dia</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Gedeelte — laatste dia</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Geen verwijzing</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recent:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Verzen die de voorganger lijkt te parafraseren. Tonen zet er een live.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Alle voorstellen wegdoen</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Gedetecteerd: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VOORGESTELDE VERZEN (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>GEHOORD IN %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Toont %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Toont %1 — %2 kon niet laden</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Vertalingen zoeken</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>GEÏNSTALLEERD</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Vertalingen downloaden…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Over bijbelvertalingen</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Vertalingen vergelijken</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Vergelijking wissen</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>VERGELIJKEN — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>LIVE ZETTEN</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (vergelijking)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultaat</numerusform>
            <numerusform>%n resultaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERS</numerusform>
            <numerusform>%1   —   %n VERZEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n vers geselecteerd</numerusform>
            <numerusform>%n verzen geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>YouTube-hoofdstukken kopiëren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Loopt nog — meer hoofdstukken als onderdelen live gaan</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube heeft minstens drie hoofdstukken van tien seconden of langer nodig</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Alle toetsen werken als het bedieningspaneel de focus heeft.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Volgende dia</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Vorige dia</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Volgende dia (vooruitknop van een presenter)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Vorige dia (terugknop van een presenter)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  of  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Zwart aan/uit (zwartknop van een presenter)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Scherminstellingen openen</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>De tekst wissen of terughalen</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>De achtergrondmedia en live video wissen of terughalen</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>De naambalk wissen of terughalen</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Alle lagen wissen of allemaal terughalen</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectie</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>VOLGEN — detectie verandert de schermen</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>VOORSTELLEN — detectie biedt alleen aan wat ze hoorde</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Detectie vasthouden (luistert nog; de schermen zijn van jou)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Snelscherm</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>De getypte tekst tonen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Help openen</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Dit overzicht tonen</translation>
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
        <translation>Alleen de woorden en graphics, met transparantie — geen achtergrond, media of camera — als eigen bron naast het volledige programma.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Clean feed toevoegen (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Clean feed toevoegen (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Clean feeds: %1. Wijzig er een in Scherminstellingen.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Minder kolommen</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Rasterkolommen</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Meer kolommen</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n kol.</numerusform>
            <numerusform>%n kol.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>lied</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>bijbeltekst</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>mededeling</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>preek</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigen</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>presentatie</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>gebed</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>collecte</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Zoek onderdelen, bibliotheek, looks, scènes…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Vraag QIV — dia&apos;s maken uit een opdracht</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTIE</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ONDERDEEL</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEEK</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Draaiboek</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>WERKRUIMTE</translation>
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
        <translation>Dienstdraaiboek</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>DRAAIBOEK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Preek</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>INDELING</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>naambalk</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultaat</numerusform>
            <numerusform>%n resultaten</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>navigeren</translation>
    </message>
    <message>
        <source>select</source>
        <translation>kiezen</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>sluiten</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Lied bewerken</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Nieuw lied</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>LIED BEWERKEN</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NIEUW LIED</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Opgeslagen in bibliotheek</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Liedtitel</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artiest / auteur (optioneel)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Liedtekst — lege regel tussen delen; regels als &quot;Refrein&quot; / &quot;Couplet 2&quot; worden herkend.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>ONDERDELEN (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Typ een liedtekst voor een voorbeeld van de delen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Lied opslaan</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Lied toevoegen</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>ONDERDELEN (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Lied elders gewijzigd</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; is elders gewijzigd terwijl dit venster open was, en is dus niet opgeslagen. Kopieer je liedtekst, sluit dit venster en bewerk het lied opnieuw.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Naambalk tonen</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Naambalk bewerken…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Onderdeel bewerken…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Notitie bewerken…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Notitie toevoegen…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Notitie wissen</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Nieuw arrangement…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Arrangementen beheren…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Geleerde timing bewerken…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Timing leren…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Geleerde timing vergeten</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Aan draaiboek toewijzen</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Kop Niet toegewezen tonen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Onderdeel verwijderen</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Notitie voor bediener</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Notitie voor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Naam draaiboek wijzigen…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Naam draaiboek wijzigen</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Naam draaiboek</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Draaiboek verwijderen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Naam kop wijzigen</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Kop (laat leeg voor de gewone naam)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Kop verwijderen</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Nieuw dienstdraaiboek</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nieuw onderdeel…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Nieuwe naambalk…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Naambalk toevoegen</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 GEKOZEN</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Hoe lang dit onderdeel liep, tegenover de geplande duur</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Geplande duur in het draaiboek</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ONDERDEEL</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Alle onderdelen</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Onderdeel toevoegen</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (sleep onderdelen hierheen om ze aan dit draaiboek toe te voegen)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Dit onderdeel verwijderen</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>UITZENDING STARTEN</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Het draaiboek van bovenaf live zetten (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>VASTHOUDEN</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Vasthouden / hervatten — zet automatisch doorgaan stil (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>VOLGENDE</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>DIENST BEËINDIGEN</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>De live uitvoer wissen, terug naar vóór de dienst (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>De tijd van dit onderdeel tot nu, tegenover de geplande duur</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>De uitzending tegenover het plan: onderdelen die uitliepen of korter duurden, en dit onderdeel zodra het zijn geplande duur voorbij is</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Wanneer de uitzending eindigt als alle resterende onderdelen volgens plan lopen</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Plannen…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Een automatische start van de uitzending plannen</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>VORIGE</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NU</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>DRAAIBOEK</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>HIERNA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>HERVATTEN</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Nog geen onderdelen in het draaiboek</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 gepland</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Einde van het draaiboek</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>ZWART</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIEF</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Nog niets live</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Klik op een onderdeel in de zijbalk om live te gaan, sleep er een in vanuit de bibliotheek, of gebruik &quot;Onderdeel toevoegen&quot; onderaan de balk om er een te maken.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Mediaplaylist starten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>OP TIJD</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 TE LANG</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>VOLGENDE OVER %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>EINDE %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>VERSTREKEN %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Automatische start over %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Geplande automatische start annuleren</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Uitzending plannen</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>AUTOMATISCHE START PLANNEN</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Starten om</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Huidig draaiboek</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Draaiboek</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV zet dit draaiboek op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Automatische start instellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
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
            <numerusform>%n item · %1 automatisch door</numerusform>
            <numerusform>%n items · %1 automatisch door</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>LibreOffice is nodig om %1-bestanden te importeren. Installeer het via https://www.libreoffice.org/download/ en importeer opnieuw.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint kon deze presentatie niet omzetten.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice heeft voor deze presentatie geen PDF gemaakt.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>LibreOffice kon niet worden gestart.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice deed er te lang over om de presentatie om te zetten.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>De PDF kon niet worden geopend om te tonen.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Het document heeft geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Geen pagina&apos;s getoond.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>De uitvoermap kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Het importeren van de presentatie is geannuleerd.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>De paginaweergave qiv-deck-pages ontbreekt, dus er kan geen presentatie worden geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Het weergeven van de pagina’s van de presentatie duurde langer dan %n seconde, dus het is gestopt.</numerusform>
            <numerusform>Het weergeven van de pagina’s van de presentatie duurde langer dan %n seconden, dus het is gestopt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>De presentatie heeft %1 pagina’s en een presentatie mag er hoogstens %2 hebben, dus ze is niet geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 s geleden</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min geleden</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Detectiemodus</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>VOLGEN</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>VOORSTELLEN</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>VASTHOUDEN</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Volgen — detectie zet liederen en verzen live en volgt de dia&apos;s.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Voorstellen — detectie blijft luisteren en biedt aan wat ze hoorde; ze verandert nooit de schermen.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Vasthouden — detectie blijft luisteren maar verandert nooit de schermen. Ctrl+Shift+H zet Vasthouden aan/uit.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Detectiemicrofoon verloren — QIV hoort niets tot hij terug is</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 is niet aangesloten — luistert op de standaardingang tot hij terug is</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Onbekende ingang</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Detectie-instellingen</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Kies de spraakherkenningsbackend en hoe die moet luisteren naar liederen en bijbelteksten.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Spraakopdrachten van de bediener</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Opdrachtmelding tonen</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Toont herkende opdrachten kort onderaan het dashboard, zodat je kunt zien wat er gehoord is. Zet uit zodra je er zeker van bent.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Zet de bedienersmicrofoon aan/uit met het microfoonpictogram in de werkbalk. Ondersteunde woorden: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / enz.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Gesproken versnavigatie</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>De voorganger de lezing laten verplaatsen</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Terwijl een lezing live is, verplaatsen &quot;volgend vers&quot; of &quot;een vers terug&quot; haar. Het gedeelte citeren — &quot;het vers zegt…&quot; — doet dat niet.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Alleen als er al een bijbeltekst op het scherm staat, alleen binnen dat gedeelte, en hooguit één stap per paar seconden. De bediener kan altijd ingrijpen.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Online liedherkenning</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Onbekende liederen online opzoeken</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Staat een lied niet in je draaiboek of bibliotheek, dan vraagt QIV een onlinedienst het te benoemen aan de gezongen tekst. Stuurt een kort transcript van je computer.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Noemt alleen het lied — nooit de tekst. Een lied dat al in je bibliotheek staat, komt in je draaiboek; al het andere wordt naar SongSelect verwezen, waar je het importeert onder je CCLI-licentie. Niets gaat vanzelf live.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Gesproken bijbelteksten</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Een gehoord vers direct naar Programma sturen</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Een tekstverwijzing die al in je draaiboek staat, springt altijd naar dat onderdeel — jij zette het daar, dus het is bedoeld om te tonen. Dit gaat een stap verder: een vers ZONDER onderdeel wordt ter plekke gemaakt en live gezet. Standaard uit, omdat de meeste bedieners het willen zien voordat de gemeente het ziet.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Demo staat aan: detectie hoort voorbeeldzinnen, niet de microfoon, en doet alleen voorstellen. Zet het uit onder Demo / probleemoplossing.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (op het apparaat)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Een andere backend start het luisteren opnieuw. QIV vraagt het eerst.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Luistert met: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Engels (standaard)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automatisch (meertalig)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper herkent per stukje zelf de gesproken taal. Iets trager, maar handig voor tweetalige diensten.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Geleerde transcripties…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Liedherkenning een regel leren die ze steeds verkeerd hoort</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Detectiediagnose</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Detectielogboek schrijven</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Schrijft elk gehoord transcriptstukje + de verwijzingen die eruit gelezen zijn naar een logbestand, om de nauwkeurigheid af te stellen. Zet uit na het vastleggen — het bestand groeit.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Opensourcelicenties</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Aanbevolen instellingen herstellen</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Luisterniveau: Normaal. Liedherkenning: Gebalanceerd, verwacht het volgende lied in het draaiboek. Stemactiviteitsdetectie aan. Spraakmodel: Automatisch.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Audio-ingang</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Deze ingang is niet aangesloten. QIV luistert naar de systeemstandaard tot hij terug is.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Kies de microfoon, audio-interface of loopback (bijv. BlackHole) waar QIV naar moet luisteren. Wijzigen start de detectie opnieuw op de nieuwe ingang.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Luisteren naar</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Ingangen waar detectie naar luistert</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Deze ingang heeft niet alle gekozen kanalen, dus QIV luistert naar alle.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Detectie hoort alleen deze ingangen, samen gemengd. Kies die met de stemmen; laat de band weg.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Hoeveel van wat QIV hoort in het stembereik ligt (ongeveer 80 Hz tot 4 kHz), tegenover de bas en bekkens van de band.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Het beste voor liederen: een zang-only send van de mengtafel — lead- en koormicrofoons, zonder band — op een eigen ingang. Kies dan hierboven alleen die ingangen.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Onbekende ingang</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niet aangesloten)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Ingangen kiezen</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingang %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Begin met luisteren om te controleren wat QIV hoort.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Stemmen duidelijk</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Band luider dan stemmen — gebruik een zang-only send</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Detectiemodel</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (aanbevolen)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV kiest: Large v3 Turbo als deze pc het bijhoudt, anders Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Meertalig</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 talen · het nauwkeurigst, het best voor liederen · vraagt een snelle pc</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Meertalig</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 talen · snel op elke pc</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Nu toepassen (luisteren pauzeert ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>LOOPT</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>VOLGENDE START</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Een meegeleverd model wordt gebruikt.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Het ingebouwde Engelse model wordt gebruikt.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Transcriptie op het apparaat heeft een model nodig.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Of blijf luisteren: het nieuwe model laadt de volgende keer dat je start.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Het model laadt als je begint met luisteren.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Kies een detectiemodel</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML-model (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Luisteren herstarten?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Het luisteren stopt ongeveer 10 seconden terwijl QIV overschakelt. Wat er intussen gezongen of gezegd wordt, wordt gemist.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Luisteren herstarten</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Liedbank — Akoestische herkenning</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Maak vingerafdrukken van je EIGEN opnamen zodat QIV een lied aan het geluid herkent — ideaal als je een origineel of studionummer afspeelt. Het geluid verlaat deze computer nooit; alleen een compacte vingerafdruk wordt bewaard, niet de opname zelf.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Liederen aan het geluid herkennen</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Speelt er een opname uit de bank, dan zet QIV dat lied live en — als het een geleerde timing heeft — volgt het.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Opnamen toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Map tonen</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Opnamen worden herkend zodra ze zijn toegevoegd. Akoestische herkenning werkt alleen zolang de bank opnamen bevat: ze herkent precies die opnamen, nooit een koor dat live zingt. Er wordt niets geüpload; het is je eigen geluid, op deze computer vastgelegd.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Nog geen opnamen. Liederen worden nog steeds herkend aan de woorden die gezongen worden; opnamen hier voegen herkenning aan het geluid toe.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Opnamen om vast te leggen</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Het liedbankbestand kon niet worden geschreven in %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Sommige opnamen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Liedbank niet opgeslagen</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Je eigen waarden (ingesteld onder Geavanceerd). Kies een voorinstelling om terug te gaan.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>EIGEN</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Luisterniveau</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Geavanceerd — drempels voor stemactiviteit</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Stemactiviteitsdetectie</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Stille stukjes overslaan om CPU te sparen en hallucinaties te voorkomen.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Stiltedrempel</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Doorlaatplafond</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Stemactiviteitsdetectie slaat stukjes onder de stiltedrempel over en schrijft stukjes boven het doorlaatplafond altijd uit. De drempel blijft altijd onder het plafond. Alleen aanpassen als zachte stemmen wegvallen of bij instrumentale muziek hallucinaties ontstaan.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Je eigen waarde (ingesteld met de schuif hieronder). Kies een voorinstelling om terug te gaan.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Minimale zekerheid</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Een liedovereenkomst daaronder wordt genegeerd. Verhoog als het verkeerde lied wordt gekozen; verlaag als echte liederen niet worden herkend.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Het volgende lied in het draaiboek verwachten</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>De meeste diensten lopen op volgorde: het lied na het huidige wordt iets eerder gevonden. Andere liederen in het draaiboek blijven gelijk.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>De opbouw van het lied volgen</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Dia&apos;s volgen de volgorde van het lied (couplet, refrein, bridge) en de gehoorde woorden: de juiste herhaling van een refrein komt op en er springen minder dia&apos;s per ongeluk. Uit: dia&apos;s volgen alleen de woorden.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Gezongen woorden aan het geluid koppelen</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV luistert ook naar de klank van de eigen tekst van elk lied, niet alleen naar de woorden die het hoort: liederen worden eerder gevonden en dia&apos;s lopen beter mee als de woorden onduidelijk binnenkomen. Gebruikt iets meer van de grafische processor van de pc.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Niet beschikbaar in deze QIV: het geluidsmodel is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Liedherkenning</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV leert van je correcties: een ander lied tonen dan het nam of aanbood, een van zijn keuzes terugdraaien, of een voorstel overnemen. Elke nieuwe reeks wordt eerst afgespeeld op je recente diensten en alleen bewaard als detectie niet slechter wordt. Alles blijft op deze computer, als tekst. Er wordt niets geüpload.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Wat QIV leerde terugzetten</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Wat QIV leerde</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Lessen in gebruik: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Wachten op de controle: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Wat QIV leerde terugzetten?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV vergeet elke les en de diensten die het bewaarde om ze te controleren. Liedherkenning gaat terug naar wat het kende bij de installatie.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / probleemoplossing</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Voorbeeldzinnen (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Stuurt vaste voorbeelden zoals “John 3:16” en “Psalm 23” naar detectie in plaats van de microfoon, voor een demo of als er geen microfoon is.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Zolang het aan staat, doet detectie alleen voorstellen (VOORSTELLEN) en toont het label DEMO. Het gaat uit als QIV herstart.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Aanbevolen instellingen herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Hoe luid de zaal is, bepaalt naar welk geluid QIV luistert. Fijnafstemming onder Geavanceerd.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Stemactiviteitsdetectie staat uit (Geavanceerd), dus elk stukje wordt uitgeschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Vingerafdruk gemaakt van %n opname.</numerusform>
            <numerusform>Vingerafdruk gemaakt van %n opnamen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Standaard. Luistert op deze computer: offline, gratis en privé. Met een Whisper-model verstaat het veel talen; zonder verstaat het ingebouwde model alleen Engels, en echte stemmen minder goed.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Cloudstreaming via het nova-3-model van Deepgram. Minder vertraging dan op het apparaat; heeft internet en een aangemeld QIV-account nodig, geen eigen sleutel.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Cloudtranscriptie loopt via de clouddienst van QIV: daarvoor zijn internet en een aangemeld QIV-account nodig, geen eigen sleutel.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Nog geen Whisper-model op deze computer: download er hierboven een, of kies een modelbestand.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper-modellen hebben een processor met AVX2 nodig, en die heeft deze computer niet: QIV luistert met het ingebouwde Engelse model.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>%1 downloaden (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 verstaat echte stemmen veel beter dan het ingebouwde Engelse model. Download het (%2) naar %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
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
        <translation>het ingebouwde Engelse model</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Volgende start: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Loopt nu: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>DETECTIE STELT VOOR</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Voorstellen die deze verving — zet er hier een live.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>LIVE TONEN Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Live zetten (Alt+Enter, vanaf een toetsenbord of een presenter die erop is ingesteld).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Wegdoen (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Detectie stelt %1 voor</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Live tonen: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 eerder</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Achtergrondmedia kiezen</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEWERKEN</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Onderdeel toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n dia</numerusform>
            <numerusform>%1 · %n dia&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Kies een onderdeel om te bewerken</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Bewerken is de plek om te ontwerpen. Klik links op een onderdeel om de dia&apos;s te bekijken of te herschrijven; de live positie wordt nooit verstoord.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Herverdelen…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Liedteksteditor ter plekke, met dia&apos;s per deel.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Diaraster…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Volledig diaraster — klik op een dia om hem live te zetten.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Onderdeel bewerken…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Titel, soort en dia&apos;s van dit onderdeel bewerken.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>OVERSLAAN</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>TE LANG</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Te lang voor een naambalk. Rechtsklik → In tweeën splitsen.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Indeling: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Achtergrond achter de woorden van de dia gezet.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>De dia toont nu de gekozen media.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Labelkleur</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Dia bewerken…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>In tweeën splitsen</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Inschakelen (live tonen)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Uitschakelen (live overslaan)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Thema toepassen (dit onderdeel)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Overgang (dit onderdeel)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Standaard (overvloeien)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Harde overgang (direct)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Overvloeien — snel</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Overvloeien — normaal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Overvloeien — langzaam</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Achtergrondmedia…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Achtergrond wissen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (niet in dit thema)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Experimentele functies</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI ontvangen (bèta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>NDI ontvangen inschakelen</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK niet gekoppeld — de schakelaar doet nog niets</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Vereist de NewTek NDI SDK. Als die gekoppeld is, vindt QIV NDI-bronnen zelf en zet ze op de achtergrondlaag.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Sprekerherkenning (bèta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Sprekerherkenning inschakelen</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Geen model geïnstalleerd — herkenning via stiltes</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Geen model voor sprekerherkenning gevonden. Herkenning via stiltes (wisselende sprekers bij pauzes &gt; 1,5 s). Zet een model in de programmamap om volledige sprekerherkenning te gebruiken.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>er staat geen liedtekst in</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” in de bibliotheek</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>geen liederen gevonden</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>dienst “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” in het draaiboek</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>deze presentatie was niet leesbaar</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>dit bestand was niet leesbaar</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Downloadbeheer voor extra&apos;s</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Alle pakketten</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alles downloaden</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAKKET</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GROOTTE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Bijbels</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Niet gedownload</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Detectiemodellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloaden…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Alleen Engels · snel op elke computer</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Veel talen · snel op elke computer</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Veel talen · het nauwkeurigst · vraagt een snelle computer</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Veel talen · het kleinst, het minst nauwkeurig</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Niet genoeg vrije ruimte voor %1: er is %2 nodig en de schijf heeft %3 vrij.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>De schijf is vol: %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>De verbinding viel weg voordat de download klaar was.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>De download van %1 was beschadigd en is verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>De server is gestopt met het versturen van %1, dus de download is opgegeven.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>De server stuurde meer van %1 dan aangekondigd, dus de download is gestopt.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>De server stuurde %1 gecomprimeerd (%2), wat niet gevraagd was, dus het is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 is niet geïnstalleerd: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>neemt al op</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>het bestand kon niet worden voorbereid</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>de encoder ging niet open</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>kon niet schrijven naar %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>het bestand kon niet worden gestart</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>in deze versie ging geen %1-encoder open</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>video voorbereiden mislukt</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>geen AAC-encoder in deze versie</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>de AAC-encoder ging niet open</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>er kwam geen beeld bij de recorder aan</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>het bestand kon niet worden afgerond (is de schijf vol?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar Help</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Help doorzoeken</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Geen pagina&apos;s gevonden voor “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Kies links een onderwerp, of zoek.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Deze pagina is nog niet in jouw taal, dus hij wordt in het Engels getoond.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Verwant</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Kom je er niet uit?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Contact opnemen met QIV-support</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Zo terug</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>We beginnen zo</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Bedankt voor het kijken</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>SCHERM VERLOREN</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>OPNIEUW TOEWIJZEN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wegdoen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 losgekoppeld — Ctrl+Shift+, om opnieuw toe te wijzen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n andere) losgekoppeld — Ctrl+Shift+, om opnieuw toe te wijzen</numerusform>
            <numerusform>%1 (+%n andere) losgekoppeld — Ctrl+Shift+, om opnieuw toe te wijzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>ISO-opname van %1 is niet gestart: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>geen recorder</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Een ISO-opname kon niet worden afgerond: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>PUBLIEK</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PODIUM</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · primair</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Importeerbaar</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Importeerhulp</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>IMPORTEERHULP</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Sleep bestanden hierheen, of gebruik “Bestanden toevoegen…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Bestanden toevoegen…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>ProRevozoruv-map toevoegen…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Alle presentaties onder een map in één keer overnemen, ook een hele ProRevozoruv-bibliotheek.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Gevonden items — klik op Importeren om door te gaan.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Bestanden toevoegen om te importeren</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Kies een ProRevozoruv-map</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Geen ProRevozoruv-presentaties onder
%1

Presentaties zijn .pro- of .pro7-bestanden. Is dit een ProRevozoruv-thuismap, dan staan ze onder Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Map toegevoegd</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Niets te importeren.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 overgeslagen — QIV kan dit soort bestand niet importeren</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 overgeslagen — geen bibliotheek beschikbaar</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice is niet geïnstalleerd — %1 alleen als tekst geïmporteerd. Installeer LibreOffice via https://www.libreoffice.org/download/ om de echte dia&apos;s te krijgen.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 geïmporteerd (mediabibliotheek)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 overgeslagen — er staat geen liedtekst in</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>%n presentatie gevonden.</numerusform>
            <numerusform>%n presentaties gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n daarvan stond al in de lijst.</numerusform>
            <numerusform>%n daarvan stonden al in de lijst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 importeren…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Importeren geannuleerd: de rest van de wachtrij is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>een lied</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>een presentatie in de bibliotheek</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>een draaiboek met zijn onderdelen</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>een thema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>de hele bibliotheek: liederen, media, thema&apos;s en draaiboeken</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>de hele ProRevozoruv-bibliotheek: liederen, media en draaiboeken</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>een item van de mediabibliotheek</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>overgeslagen — QIV kan dit soort bestand niet importeren</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>overgeslagen — geen bibliotheek beschikbaar</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>AFBEELDING</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>PLATTE TEKST</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRESENTATIE</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIJBEL-XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV-MAP</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV-THEMA</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n bestand in de wachtrij</numerusform>
            <numerusform>%n bestanden in de wachtrij</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>overgeslagen — geen tekstbestand</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n lied</numerusform>
            <numerusform>%n liederen</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>BRON</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VOORBEELD</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTEREN</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>OVERZICHT</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 geïmporteerd → %2 (%3, %4) — bibliotheek</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n deel</numerusform>
            <numerusform>%n delen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n regel</numerusform>
            <numerusform>%n regels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Publieksbeeld</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Podiumvoorbeeld</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Streamgraphic</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Hulpmiddel</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / vertaling</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Wacht op een rustig moment om een live dienst niet te storen. Klik om het nu te openen.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>RONDLEIDING</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NIEUW</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>PRIVACYKEUZE</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV GEBRUIKEN VOOR</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>De look “%1” verbergt media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>De look “%1” verbergt naambalken.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>De look “%1” verbergt berichten.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Media is gewist (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Toch tonen</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Deze media kunnen niet worden afgespeeld, dus het publiek ziet ze niet: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Timing leren</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>TIMING LEREN</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Opnieuw (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Clip verwijderen</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>spatie markeert de volgende dia · slepen om te verplaatsen · rechterrand kort in · ⌫ verwijdert · Ctrl+Z ongedaan maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n dia</numerusform>
            <numerusform>%1 / %n dia&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Alles geplaatst</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Dia %1 markeren</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>VOLGENDE</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>afspeelpositie %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>detectie starten (akoestische herkenning aan) en de opname afspelen</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Geleerde transcripties</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>GELEERDE TRANSCRIPTIES</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>EEN CORRECTIE VASTLEGGEN</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Kies een onderdeel…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Deel</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Wat Whisper hoorde, letterlijk…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Nog geen correcties. Leg er hierboven een vast om detectie te leren.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Zekerheid: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Vastgelegd. Detectie gebruikt het vanaf de volgende keer dat ze begint te luisteren.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Niet vastgelegd: deze dia heeft al een regel met deze woorden.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(onderdeel ontbreekt)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEEK</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Nieuw lied of nieuwe presentatie</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nieuw lied…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nieuwe presentatie…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Zoek titel of liedtekst...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Liederen</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentaties</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Geen resultaten.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Nog geen liederen in de bibliotheek.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Nog geen presentaties in de bibliotheek.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Nog niets in de bibliotheek.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Voorbeeld lied</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Voorbeeld sluiten</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Lied bewerken…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Timing leren…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Uit bibliotheek verwijderen</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Presentatie bewerken…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>&quot;%1&quot; uit de bibliotheek verwijderen? Onderdelen die al in het draaiboek staan, houden hun tekst.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>%n lied uit de bibliotheek verwijderen? Onderdelen die al in het draaiboek staan, houden hun tekst.</numerusform>
            <numerusform>%n liederen uit de bibliotheek verwijderen? Onderdelen die al in het draaiboek staan, houden hun tekst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>%n lied uit bibliotheek verwijderen</numerusform>
            <numerusform>%n liederen uit bibliotheek verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NIET OPGESLAGEN</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>BACK-UP TERUGZETTEN</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>BESTAND TONEN</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>BACK-UPS TONEN</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>OPNIEUW BEGINNEN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wegdoen</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTHEEK OPZIJGEZET — OPSLAAN GEPAUZEERD</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>TERUGGEZET — HERSTART OM TE LADEN</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>De laatste back-up staat weer op zijn plaats. Herstart QIV als je klaar bent om hem te laden; tot dan blijft opslaan gepauzeerd zodat niets op het scherm hem overschrijft.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>WIJZIGINGEN WORDEN NIET OPGESLAGEN</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>De back-up van de bibliotheek kon niet worden geschreven. Controleer de vrije ruimte in de back-upmap.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Geen leesbare back-up gevonden. Gebruik Back-ups tonen om zelf een bestand te kiezen.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, dus de bibliotheek is opzijgezet, niet verwijderd.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, dus de bibliotheek is niet verwijderd maar opzijgezet in %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>BIBLIOTHEEKJOURNAAL APART BEWAARD</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n wijziging wordt in het geheugen bewaard en opgeslagen zodra er weer naar de bibliotheek kan worden geschreven; als je eerder afsluit, gaat die verloren.</numerusform>
            <numerusform>%1 — %n wijzigingen worden in het geheugen bewaard en opgeslagen zodra er weer naar de bibliotheek kan worden geschreven; als je eerder afsluit, gaan ze verloren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Microfoonniveau</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Er komt geen geluid bij QIV aan.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Microfoonniveau %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV-uitvoer</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Rekwisieten</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mededelingen</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Video-ingang</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Look-editor</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Nieuwe look</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Look bewerken</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>NU OP HET SCHERM</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Elk scherm: een eigen thema en zichtbare lagen onder deze look.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Opslaan bewaart je wijzigingen. De schermen veranderen als je op Live zetten drukt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Van de schermen halen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Haal deze look van de schermen. Ze gaan terug naar het thema dat is toegepast.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Deze look opslaan en nu op de schermen zetten.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITEIT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Naam look</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>ALLE SCHERMEN</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(per scherm)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>INSTELLINGEN PER SCHERM</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Look verwijderen</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>“%1” verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Elk scherm volgt zijn eigen instelling hieronder.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Elk scherm gebruikt dit thema, wat het onderdeel ook zegt. Een scherm met een eigen thema hieronder gaat toch voor.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Geen schermen vastgelegd in deze presentatie)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Een eigen scherm geven</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Zet deze uitvoer op een eigen scherm, zodat deze look er een ander thema en andere lagen aan kan geven.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Deze uitvoeren tonen hetzelfde beeld. Om er een anders te behandelen, geef je hem een eigen scherm.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(niet overschreven)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Laag %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LAAG</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>DEKKING</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>MENGEN</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>OVERGANG</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Klik om te kiezen. Dubbelklik of Live zetten om hem op de schermen te zetten.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Van de schermen halen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Haal deze look van de schermen. Ze gaan terug naar het thema dat is toegepast.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>THEMA&apos;S</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Thema&apos;s bewerken</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Looks bewerken</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Thema verwijderen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 gekozen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Dit thema verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Thema&apos;s verwijderen</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Geen looks gemaakt. Een look is een benoemde themakeuze per scherm — bijvoorbeeld het publieksscherm bij de aanbidding in een warm thema, terwijl het podiumscherm een lijst van onderdelen met hoog contrast toont.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n scherm</numerusform>
            <numerusform>%n schermen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>%n thema verwijderen</numerusform>
            <numerusform>%n thema&apos;s verwijderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n thema verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>%n thema&apos;s verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Naambalk</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>NAAMBALK</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>ONDERTITEL (optioneel)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>ONTWERP</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Themastandaard (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>UITLIJNING</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>ONDERMARGE</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>DEKKING ACHTERGROND</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>TITELGROOTTE</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>ONDERTITELGROOTTE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>TEKSTKLEUR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Accentkleur</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Naambalken</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>NAAMBALKEN</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Nieuwe naambalk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Nog geen naambalken</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Tik op + om er een te maken — bijv. naam en functie van de spreker.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Naambalk maken</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>verbergt na %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Al in draaiboek</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>VERBERGEN</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>TONEN</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Mediabalk in-/uitklappen</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Media zoeken…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Alleen favorieten tonen</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>TOEVOEGEN</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Miniatuurgrootte</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 totaal</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLISTS</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Nieuwe playlist, map of slimme playlist</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Geen map gekozen</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Speelt zelf door</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Sleep bestanden hierheen, of klik op Bestanden toevoegen.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” is leeg</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Mappen bevatten playlists, geen media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Kies een playlist erin, of voeg er met rechtsklik een toe.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>De map van deze slimme playlist is niet te vinden</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Deze map bevat geen media</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Rechtsklik op de playlist om een map te kiezen.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediabestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Nu op het scherm</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Speelt als achtergrond</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Speelt — klik nogmaals om te stoppen</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Je kunt geen bestanden aan een slimme playlist toevoegen</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Een slimme playlist toont wat in zijn map staat. Zet de bestanden in die map, of kies een andere playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Media aan de bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Geen favoriet meer</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Passend schalen</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Vullend schalen</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Uitrekken tot vullend</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Schalen + vervagen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Eén keer afspelen</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Standaard (herhalen)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Standaard (één keer)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Kleurlabel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aan playlist toevoegen</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(geen playlists)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Nieuwe playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Uit playlist verwijderen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Voorgrond</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Achtergrond wissen</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Als de video eindigt</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Laatste beeld vasthouden</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Zwart na laatste beeld</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Wissen na laatste beeld</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Vervagen naar zwart</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Wissen met vervagen</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Uit bibliotheek verwijderen</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Ontbrekend bestand zoeken</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Andere ontbrekende bestanden zijn ook in %1 gevonden.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nieuwe playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Nieuwe playlistmap</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Nieuwe slimme playlist…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Naamloze map</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Nieuwe slimme playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>“%1” en alles erin verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Gedrag van slimme playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Map wijzigen…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Doorspelen</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Uit — op mij wachten</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Na de laatste opnieuw beginnen</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Elke afbeelding tonen gedurende</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verplaatsen naar</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Hoofdniveau</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Nog geen video&apos;s</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Nog geen motions</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Nog geen audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Nog geen dia&apos;s</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Nog geen foto&apos;s</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n bestand opnieuw gekoppeld</numerusform>
            <numerusform>%n bestanden opnieuw gekoppeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n playlist of map erin wordt ook verwijderd. De media blijven in de bibliotheek.</numerusform>
            <numerusform>%n playlists en mappen erin worden ook verwijderd. De media blijven in de bibliotheek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Microfoon opschonen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Zang</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Microfoonvoorinstelling</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Uitgebreide instellingen tonen</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Hoogdoorlaat</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Hoogdoorlaatfrequentie</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Gatedrempel</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Laag (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Midden (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Hoog (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Alleen op de ingang, voordat die bij het geluid van QIV komt. Ruisonderdrukking voegt 10 ms toe, die QIV van de sync-verschuiving afhaalt.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Uitgebreide instellingen verbergen</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Rommelfilter</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Ruisvermindering</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate open</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate dicht</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Preek</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Lezing</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>College</translation>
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
        <translation>Dienst beëindigen</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Evenement beëindigen</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Les beëindigen</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Show beëindigen</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Aflevering beëindigen</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Dienst vasthouden / hervatten</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Evenement vasthouden / hervatten</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Les vasthouden / hervatten</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Show vasthouden / hervatten</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Aflevering vasthouden / hervatten</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(einde van de dienst)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(einde van het evenement)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(einde van de les)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(einde van de show)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(einde van de aflevering)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Einde van het dienstdraaiboek</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Einde van het evenementdraaiboek</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Einde van het lesplan</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Einde van het draaiboek</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Einde van de rundown</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NIEUW DIENSTDRAAIBOEK</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NIEUW EVENEMENTDRAAIBOEK</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NIEUW LESPLAN</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NIEUW DRAAIBOEK</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NIEUWE RUNDOWN</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>bijv. Zondagse dienst</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>bijv. Jaarcongres</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>bijv. Biologie 101 — week 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>bijv. Première</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>bijv. Aflevering 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Optioneel label (bijv. Preek)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Optioneel label (bijv. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Optioneel label (bijv. College)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Optioneel label (bijv. Eerste bedrijf)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Optioneel label (bijv. Interview)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>bijv. ds. John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>bijv. dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>bijv. mevr. Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>bijv. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>bijv. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>bijv. Voorganger, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>bijv. Directeur, Northwind bv</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>bijv. Docent biologie, Hillside School</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>bijv. Gespeeld door Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>bijv. Oprichter, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Ook aan de huidige dienst toevoegen</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Ook aan het huidige evenement toevoegen</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Ook aan de huidige les toevoegen</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Ook aan de huidige show toevoegen</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Ook aan de huidige aflevering toevoegen</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Het draaiboek van bovenaf live zetten en automatisch doorlopen</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Het evenementdraaiboek van bovenaf live zetten en automatisch doorlopen</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Het lesplan van bovenaf live zetten en automatisch doorlopen</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Het draaiboek van bovenaf live zetten en automatisch doorlopen</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>De rundown van bovenaf live zetten en automatisch doorlopen</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV zet dit draaiboek op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV zet dit evenementdraaiboek op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV zet dit lesplan op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV zet dit draaiboek op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV zet deze rundown op de gekozen tijd automatisch in de uitzending.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kerk</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Evenementen</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Podium (theater)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Uitzending</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>NDI-runtime niet gevonden — installeer NDI en start QIV opnieuw.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>NDI-zender kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI-zender stopte niet netjes; blijft lopen om een crash te voorkomen.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Voorganger</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Welkom thuis</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Zondagse dienst · 10.00 uur</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>God liefhebben</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Mensen liefhebben</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>De stad dienen</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Doe al het goede dat je kunt, met alle middelen die je hebt.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Blijf na de dienst voor eten en ontmoeting.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Zondag · 16.00 uur · zaal B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Bedankt voor het dienen</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Couplet 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>O grote genade, hoe zoet de klank</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>die mij, verloren mens, redde</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Ik was verloren, maar ben gevonden</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Want God had de wereld zo lief dat hij zijn enige Zoon heeft gegeven…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Welkom bij QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV leidt je dienst — liederen, bijbelteksten en preek — op de publieks- en podiumschermen, en kan zelf VOLGEN door te luisteren. Deze korte rondleiding toont de belangrijkste delen van het dashboard. Je kunt hem altijd weer openen via Help → Rondleiding.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Druk op elk moment op Ctrl+K om het opdrachtenpalet te openen.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Bibliotheek &amp; draaiboek van de dienst</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>De linkerbalk is je BIBLIOTHEEK met liederen en bijbelteksten. Sleep een item — of klik op + — om het aan het DRAAIBOEK toe te voegen (je volgorde, van boven naar beneden). Maak een nieuw lied door de tekst te plakken (Bestand → Nieuw lied); QIV verdeelt het zelf in Couplet / Refrein / Bridge.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Rechtsklik op een lied in de bibliotheek om het te bewerken, of importeer ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Live gaan</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Eén klik op een onderdeel of een dia-tegel zet het direct LIVE voor het publiek. De grote PROGRAMMA-monitor rechts toont precies wat de gemeente ziet. Gebruik WISSEN / ZWART om een scherm leeg te maken, en PUB / POD om elke uitvoer aan te zetten.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>De programmamonitor, de NDI-feed en de opname volgen allemaal het publieksthema — wat je ziet, zien zij.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI volgt mee</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Druk op LUISTERT om detectie te starten. QIV schrijft de microfoon uit en volgt mee: het koppelt gezongen LIEDTEKSTEN aan je liederen en zet dia&apos;s door, en herkent bijbelverwijzingen zodra ze worden uitgesproken. Het luistert op deze computer met het ingebouwde Engelse model, of met een Whisper-model in de map models; Detectie-instellingen noemen de engine en bieden Deepgram (cloud) aan.</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>De automatische modus doet liederen en bijbelteksten; kies LIED of BIJBEL om je op één te richten.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Akoestische liedherkenning + timing leren</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Voeg in Detectie-instellingen → Liedbank je eigen opnamen toe zodat QIV een lied aan het geluid herkent (ideaal voor originele en studionummers). Om dia&apos;s er precies bij te laten lopen: rechtsklik op het lied → Timing leren, speel de opname af en tik bij elke dia één keer — daarna volgt het zichzelf bij het afspelen.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Zingt de band live? Het meevolgen van de tekst regelt dat zelf — geen timing nodig.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bijbeltekst</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Noem een tekstverwijzing (&quot;Johannes 3:16&quot;) en hij verschijnt; zeg &quot;vers 10, vers 11&quot; en het gaat verder in het hoofdstuk. Het tabblad BIJBEL heeft zoeken, gedeelten en meerdere vertalingen.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Instellingen → auto-programma laat zekere verwijzingen verschijnen zonder bevestigingstik.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Thema&apos;s &amp; looks</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Vorm de publieksuitvoer in THEMA / LOOKS — lettertypen, kleuren, achtergronden, uitlijning — per inhoudstype (liedtekst of bijbeltekst). Een onderdeel kan een eigen thema hebben. Rechtsklik op de programmamonitor om alleen voor je eigen monitor een neutrale achtergrond te kiezen.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Met looks wissel je een hele scène (thema + lagen) met één klik.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Opname &amp; AI-preekaantekeningen</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REC neemt de preek op: de woorden, een hoofdstukmarkering voor elk onderdeel, en het geluid als WAV van de luistermicrofoon (REC start het luisteren als dat uit staat). Rechtsklik op REC voor &apos;Alleen transcript&apos; als je het geluid niet nodig hebt. Daarna kan Eerdere opnamen het transcript exporteren (TXT/SRT) en AI-PREEKAANTEKENINGEN maken — thema, belangrijkste bijbelteksten, hoofdpunten en samenvatting — opgeslagen als tekstbestand.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Het transcript wordt vastgelegd zolang detectie tijdens een opname loopt.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Uitvoer, NDI &amp; streamen</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Koppel in Scherminstellingen fysieke schermen aan uitvoeren (publiek / podium). QIV kan het programma als NDI naar OBS/vMix sturen, het opnemen of via RTMP streamen, en camera / DeckLink SDI / NDI als video-ingang gebruiken. Download optionele modellen en bijbelpakketten via Extra&apos;s downloaden.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Geen tweede monitor? Schakel een uitvoer uit en QIV toont hem intern als voorbeeld, zodat je kunt oefenen.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Opensourcelicenties</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar bevat de volgende software van derden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>De licentievermeldingen ontbreken in deze kopie van QIV Vavozarar — installeer het opnieuw om ze terug te zetten.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Spraakopdrachten hebben Whisper op het apparaat nodig, dat niet in deze versie zit.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Spraakopdrachten hebben een Whisper-model nodig. Kies er een in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Het model voor spraakopdrachten kon niet worden geladen.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Er kon geen microfoon worden geopend voor spraakopdrachten. Controleer of er een is aangesloten en gekozen in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Gehoord:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>niet verbonden</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Bekijk wat een scherm uitzendt. Kijken verandert nooit wat live is of gestreamd wordt.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TIMERS</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>BERICHTEN</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO&apos;S</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>BANEN</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ONDERDEEL</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>TONEN</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>ZWART</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Niets meer tonen — wist dia, media, zwart en snelscherm.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>TONEN</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Naar volgende dia (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>DOELEN WISSEN</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>LAGEN</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>De diatekst op de doeluitvoer(en) verbergen. Klik nogmaals om terug te halen.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>De media-/videolaag op de doeluitvoer(en) wissen. Klik nogmaals om terug te halen.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>NB</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>De naambalk verbergen. Klik nogmaals om hem terug te halen.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>ALLES WEG</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Alle inhoudslagen tegelijk wissen (dia, media, video, naambalk, berichten). Tik nogmaals om terug te halen.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>TERUG</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Elke %1-uitvoer hard uitschakelen (sluit het venster). Anders dan WISSEN/ZWART, die alleen de baan leegmaken.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Kies een liedonderdeel in het draaiboek om de weergave van de tekst te bewerken.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LIEDTEKST</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SNELHEID</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Regels per seconde. 0 laat het automatisch (door de herkenning gestuurd).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Huidige toestand opslaan</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Positie + look + zwart + banen vastleggen als nieuwe scènegroep</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Naam scène</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Geen scènegroepen vastgelegd. Gebruik “Huidige toestand opslaan” om de live positie, look, zwart en banen vast te leggen in een nieuwe scènegroep.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ROUTE</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Naar elke uitvoer sturen (publiek + podium)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Alleen podiumscherm — bediener → spreker</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Alleen publiek — lichtkrant/mededeling op de beamer</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Typ een snelschermbericht…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Huidig bericht als voorinstelling opslaan</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Naam voorinstelling</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Snelscherm is live</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>VOORINSTELLINGEN</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Voorinstelling verwijderen</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENT</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>ALLES WISSEN</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIEF</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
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
        <translation>SPREKERSTIMER</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Timer stoppen</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>SPREKERSTIMER STARTEN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DUUR</translation>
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
        <translation>START</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>TIMERWEERGAVE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GROOTTE</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TIJD OM</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>TIJD OM</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ROUTE %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>HUIDIG ONDERDEEL — AUTOMATISCH DOOR OVER</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>HUIDIG ONDERDEEL — alleen handmatig door</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Geen onderdeel live</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Geen onderdelen met automatisch doorgaan. Stel het in bij Onderdeel bewerken (seconden voor &quot;Automatisch door&quot; per onderdeel).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ONDERDELEN MET AUTOMATISCH DOORGAAN</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIPT</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTITIES</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>HERKEN</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSCRIPT INACTIEF</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Start detectie om de live transcriptie te zien</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Preekschema, bijbelverwijzingen, kernpunten…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Kladblok van de bediener — herinneringen vóór de dienst, aanpassingen aan onderdelen, geluidsnotities…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFOON WEG</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSCRIPT LIVE</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>De detectiemicrofoon is weg. QIV hoort niets tot hij terug is; STOP beëindigt het luisteren.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Luistert…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Afspelen / pauzeren (spatie)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Sleep om door de live video te spoelen</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Uitvoervolume — klik om in te stellen. Dit toont het volume, niet het signaalniveau.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Deze video herhalen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Dempen / geluid aan</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>DEMPEN</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Nog geen zones. Open Locaties (Ctrl+Shift+V), maak een zaalmodel, voeg een zone toe en wissel dan naar deze locatie.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Per dia</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scrollend</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>GEEN GELUID</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>%n actie starten</numerusform>
            <numerusform>%n acties starten</numerusform>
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
    <message>
        <source>Past Recordings</source>
        <translation>Eerdere opnamen</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>EERDERE OPNAMEN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Nog geen opnamen.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Druk op de REC-knop in de werkbalk om er een te starten.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Geen transcript — laat detectie lopen tijdens de opname om het vast te leggen.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n hoofdstuk</numerusform>
            <numerusform>%n hoofdstukken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n transcriptregel</numerusform>
            <numerusform>%n transcriptregels</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Het geluid tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Alleen transcript — geen audiobestand.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Ondertitels</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Hoofdstukmarkeringen exporteren als SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Geen hoofdstukmarkeringen — de ondertitels zouden leeg zijn.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Het volledige gesproken transcript exporteren als TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Schrijven…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI-notities</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Met AI gestructureerde preekaantekeningen maken uit het transcript, opgeslagen als .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Ondertitels van opname exporteren</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip-ondertitels (*.srt);;WebVTT-ondertitels (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Ondertitels opgeslagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>De transcriptbestanden konden niet worden geschreven.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transcript opgeslagen</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>De opname heeft geen vastgelegd transcript. Laat detectie lopen tijdens de opname om het vast te leggen.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Meld je aan bij je QIV-account om AI-preekaantekeningen te maken.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>De opname is te kort om aantekeningen van te maken.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Meld je af en weer aan om je QIV-account te vernieuwen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Preekaantekeningen konden niet worden gemaakt. Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Iets in deze opname leek op een opdracht aan de AI, dus de QIV-dienst heeft het geweigerd. Was het gewone spraak, laat het dan aan QIV-support weten.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>De QIV-dienst kan nu geen aantekeningen maken. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>PREEKAANTEKENINGEN — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Door QIV gemaakt uit het opgenomen transcript.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Preekaantekeningen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Preekaantekeningen opgeslagen</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Stockmedia</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Zoek of kies een categorie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Aan mediabibliotheek toegevoegd: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Geen resultaten.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Kan %1 niet maken</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>STOCKMEDIA · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Stockmedia hebben een Pixabay-API-sleutel nodig. Voeg die toe als %1 (of in de omgevingsvariabele QIV_PIXABAY_KEY) — een gratis sleutel krijg je op %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n resultaat — klik om toe te voegen aan de mediabibliotheek.</numerusform>
            <numerusform>%n resultaten — klik om toe te voegen aan de mediabibliotheek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Importeren uit Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Het draaiboek van een plan als onderdelen binnenhalen. Alleen lezen — er wordt niets naar Planning Center teruggeschreven.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Gekoppeld met Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Planning Center koppelen</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Meld je in je browser aan bij Planning Center en ga dan terug naar QIV. Er wordt alleen een intrekbaar toegangstoken bewaard.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>IN PLAATS DAARVAN EEN PERSOONLIJK TOEGANGSTOKEN GEBRUIKEN</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App-ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Token gebruiken</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Een token maken →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Draaiboek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Plan importeren</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Plannen laden…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Wachten op de browser…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>De App-ID en het geheim konden niet op deze computer worden bewaard.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n diensttype</numerusform>
            <numerusform>%n diensttypen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plannen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n item geïmporteerd als nieuw plan.</numerusform>
            <numerusform>%n items geïmporteerd als nieuw plan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>De .pptx kon niet worden geopend.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Geen dia&apos;s gevonden in de .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Dia %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Preekbeheer</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>PREEKBEHEER</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>SCHEMA</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI-HULP</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Schema, bijbelverwijzingen, kernpunten. Opgeslagen in het presentatiebestand.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Uitwerking van het schema met hulp van Anthropic. Stuurt alleen wat je hieronder typt; verder niets.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>bijv. Hebreeën 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>BIJBELTEKST / TEKST</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>bijv. geloof als vertrouwen</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>INVALSHOEK / THEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Aan schema toevoegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n hoofdstuk uit online bijbels is op deze computer opgeslagen (%1).</numerusform>
            <numerusform>%n hoofdstukken uit online bijbels zijn op deze computer opgeslagen (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Dit verwijdert het %n hoofdstuk (%1) dat is opgeslagen uit online bijbels zoals NIV of ESV. Bijbels die met QIV meekwamen of die je hebt gedownload, blijven. Een verwijderd hoofdstuk wordt opnieuw gedownload als je het weer opent.</numerusform>
            <numerusform>Dit verwijdert de %n hoofdstukken (%1) die zijn opgeslagen uit online bijbels zoals NIV of ESV. Bijbels die met QIV meekwamen of die je hebt gedownload, blijven. Een verwijderd hoofdstuk wordt opnieuw gedownload als je het weer opent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Gedeelde bibliotheek</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Elke computer houdt voor een locatie zijn eigen schermen en audioapparaten. Afbeeldingen en video&apos;s worden nog niet gedeeld: ze blijven op elke computer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>De bibliotheek van deze computer synchroniseren</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Er wordt nooit gesynchroniseerd tijdens een dienst: het wacht tot de dienst eindigt.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>VOORKEUREN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>GEAVANCEERD</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detectie</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Geavanceerd tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Presentatie bewerken</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Nieuwe presentatie</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>PRESENTATIE BEWERKEN</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NIEUWE PRESENTATIE</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Werkt bibliotheek + geplaatste onderdelen bij</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Opgeslagen in bibliotheek</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Titel presentatie</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Dia toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Presentatie toevoegen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Dia verwijderen</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Deze dia is een afbeelding. De afbeelding blijft zoals ze is; je kunt sprekersnotities toevoegen.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Woorden op het scherm</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPREKERSNOTITIES</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>DIA %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Strakke tekst</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Effen band</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Verloopvervaging</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Parallelle lijnen</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Opkomen en onthullen</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Woord voor woord</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Accentveeg</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Lijnen trekken uit</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Opkomen</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Invallen</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Van links schuiven</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Van rechts schuiven</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Veeg naar rechts</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Veeg naar links</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Veeg omhoog</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Veeg omlaag</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Opduiken omhoog</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Opduiken omlaag</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Opduiken naar rechts</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Groeien vanuit midden</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Scherpstellen</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Wegvallen</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Wegstijgen</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Wegzakken omlaag</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Wegzakken omhoog</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Wegzakken naar links</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Krimpen</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Uitvervagen</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Tekstverwijzingstab</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Citaatkaart</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Brede band</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimaal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Vallende tab</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Typemachine</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Lint ontvouwen</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Verwijzing eerst</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Klassieke balk</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Band over volle breedte</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Naamlabel</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Gecentreerde kaart</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Veegbalk</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Lijn tekenen</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Gesplitste balk</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Glaspaneel</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Kinetische tekst</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Bijbeltekstlabel</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Social-media-naam</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Nieuwsbalk</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 kon niet als tekst worden gelezen.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Geen ProRevozoruv 6-document dat QIV kan lezen.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Kon %1 niet openen</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Die .proPlaylist bevat geen playlistgegevens.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Geen ProRevozoruv-playlist (onleesbaar).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Geen ProRevozoruv-playlist (geen hoofdelement).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Kon %1 niet openen</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Geen ProRevozoruv-thema (onleesbaar).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Geen tekstelementen in dat thema.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>De opname is niet gestart: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>geen recorder</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>De opname kon niet worden afgerond: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Opname gestopt: de opnameschijf is vol.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Opname gestopt: er kon niet meer naar de opnameschijf worden geschreven.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Opname gestopt: de opnameschijf is vol. Het bestand is bewaard tot %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Opname gestopt: er kon niet meer naar de opnameschijf worden geschreven. Het bestand is bewaard tot %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Opname gestopt: de opnameschijf is vol. Er kon niets van worden bewaard.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Opname gestopt: er kon niet meer naar de opnameschijf worden geschreven. Er kon niets van worden bewaard.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / watermerk</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / WATERMERK</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Op uitvoer tonen</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Geen afbeelding gekozen</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Logoafbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1” geïmporteerd in het draaiboek</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1” geïmporteerd in de bibliotheek</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” heeft geen liederen die QIV kan lezen</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Thema “%1” geïmporteerd</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 geïmporteerd uit %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Huidige dienst</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Het draaiboek op het moment van de back-up</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Back-up van %1 · %2 · %3 gemaakt in Documenten › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Back-up van %1 · %2 · %3 · %4 gemaakt in Documenten › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>%1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Kon geen tijdelijke map maken</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>een gelicentieerde vertaling</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — gelicentieerde vertaling; tekst niet geëxporteerd. Open dit item in QIV Vavozarar om de tekst te tonen.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Dienst ‘%1’ geïmporteerd · %n lied</numerusform>
            <numerusform>Dienst ‘%1’ geïmporteerd · %n liederen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n lied</numerusform>
            <numerusform>%n liederen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n thema</numerusform>
            <numerusform>%n thema&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n dienst</numerusform>
            <numerusform>%n diensten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentatie</numerusform>
            <numerusform>%n presentaties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Snelscherm</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>SNELSCHERM</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Te tonen tekst</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Publiek</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENT</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Typ hierboven een bericht om een lijst met recente te beginnen.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Scherm wissen</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Naar publiek sturen</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Naar podium sturen</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Naar alle schermen sturen</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Leesroosters</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>LEESROOSTERS</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Bijbel in een jaar</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Psalmen &amp; Spreuken (30 dagen)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>VANDAAG · DAG %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Toegevoegd ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Onderdeel toevoegen</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standaard gebruiken</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>De gekozen map is niet bereikbaar (is de schijf aangesloten?). Opnamen gaan naar de standaardmap tot hij terug is.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Bestanden splitsen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Op lengte</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Een lange opname wordt als meerdere bestanden na elkaar opgeslagen, zonder dat er iets tussen verloren gaat.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Ook elk scherm opnemen (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Deze map gebruiken</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Nog geen schermen ingesteld.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparant</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV-opnamen (standaard)</translation>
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
            <numerusform>%n scherm wordt opgenomen, naar een eigen bestand.</numerusform>
            <numerusform>%n schermen worden opgenomen, elk naar een eigen bestand.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n schermbestand opgeslagen.</numerusform>
            <numerusform>%n schermbestanden opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Start en stopt met Programma opnemen. Elk bestand begint op hetzelfde beeld.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>De laatste opname is opgeslagen als %n bestand.</numerusform>
            <numerusform>De laatste opname is opgeslagen als %n bestanden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>de aparte audiosporen gingen niet open</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>het bestand met hoofdstukken kon niet op zijn plaats worden gezet</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>het bestand kon niet opnieuw worden geopend voor hoofdstukken</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>het bestand kon niet worden gelezen voor hoofdstukken</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>het bestand met hoofdstukken kon niet worden voorbereid</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>de streams konden niet worden gekopieerd</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>het bestand met hoofdstukken kon niet worden geschreven</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>het bestand met hoofdstukken kon niet worden gestart</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>het bestand met hoofdstukken kon niet worden afgerond</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>de delen van de opname passen niet bij elkaar</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Aparte audiosporen</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Spoor 1 de programmamix, spoor 2 alleen de microfoon, spoor 3 alleen het geluid van QIV — om achteraf te bewerken. Spelers spelen spoor 1. Opnamen zetten bij elk onderdeel een hoofdstuk.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Sleep hier een afbeelding van het kerkblad heen of kies een bestand.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Verwijzingsscanner</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>In plaats daarvan tekst plakken</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Plak of typ de tekst van het kerkblad — verwijzingen worden herkend terwijl je bewerkt.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n VERWIJZING GEVONDEN</numerusform>
            <numerusform>%n VERWIJZINGEN GEVONDEN</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Andere kiezen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>De afbeelding kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Deze computer kan geen tekst uit afbeeldingen lezen: er is geen taal voor tekstherkenning geïnstalleerd. Installeer de Tesseract-taalgegevens (het pakket tesseract-ocr-eng, of dat voor jouw taal), of plak de tekst van het kerkblad hieronder.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Toevoegen als bijbeltekstonderdeel</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>VERWIJZINGSSCANNER</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>HERKENDE TEKST</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Herverdelen</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>HERVERDELEN</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(geen live onderdeel)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Deel toevoegen</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Wijzigingen worden opgeslagen terwijl je typt.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Naam van het deel</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Dit deel verwijderen</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Elke telefoon die wacht, staat in Voorkeuren › Netwerk.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>TELEFOONBEDIENING</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Tot je antwoordt, kan hij niets doen.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>‘%1’ toestaan QIV te bedienen?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Telefoonbediening</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Telefoons laten verbinden (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Uit verbreekt de verbinding van elke telefoon.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Nieuwe telefoons automatisch toestaan</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Elke telefoon op dit netwerk zou QIV dan kunnen bedienen.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Een telefoon wordt herkend aan zijn netwerkadres — krijgt hij een nieuw adres, dan vraagt hij het opnieuw.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Wacht op toestemming</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Toegestane telefoons</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Nog geen telefoons toegestaan.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Deze sessie geweigerd</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Naambalk — statisch</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Naambalk — geanimeerd</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar-weergave</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NU</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Het publieksscherm is zwart.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>VOLGENDE</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPREKERSNOTITIES</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Volgen met stem</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>De dia&apos;s doorzetten terwijl je je aantekeningen doorspreekt. Begin eerst met luisteren.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Grootte notities</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Kleinere notities</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Grotere notities</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Niets op het scherm</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Dia %1 van %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Geen notities bij deze dia.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>ZOEKT</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>VOLGT</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>BUITEN SCRIPT</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Geen timer actief</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 TE LANG</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>VOLGENDE OVER %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>de server weigerde de stream — controleer de streamsleutel</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>de WHIP-server weigerde de stream of de WebRTC-verbinding mislukte — controleer adres en token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>de server weigerde de stream</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>de FFmpeg van deze versie heeft geen SRT (hij moet opnieuw worden gebouwd met libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>de FFmpeg van deze versie heeft geen WHIP (hij moet opnieuw worden gebouwd met de WHIP-muxer)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>de stream kon niet worden voorbereid</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>video voorbereiden mislukt</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>audio voorbereiden mislukt</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>opnieuw verbinden opgegeven</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>op deze pc ging geen %1-encoder open (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Bestemming %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>de bestemming accepteert deze codec niet — RTMP draagt hier alleen H.264; geef deze bestemming een eigen H.264-uitvoer</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>deze pc kon zijn encoder niet starten — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>de FFmpeg van deze versie heeft geen Opus-encoder voor WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Nu live gaan?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Scène “%1” is gewisseld. Live gaan gebruikt de bestemmingen en instellingen van het streampaneel.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Podiumindeling</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° links</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° rechts</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Kies eerst je koptelefoon in de rij Koptelefoon.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>De koptelefoon is niet aangesloten — sluit hem aan, of kies hem opnieuw in de rij Koptelefoon.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>De uitgangen van de koptelefoon zijn bezet door %1 — zet dat op een andere uitgang.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>De koptelefoon is nog niet gerouteerd — kies eerst het apparaat en vrije uitgangen.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Koptelefoon</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Zaal</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Podiummonitor</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Scherminstellingen</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Wijs elke uitvoer toe aan een fysiek scherm, of laat hem niet toegewezen om in een venster te draaien.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identificeren: schermen</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Een nummer tonen op elk aangesloten scherm.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identificeren: uitvoer</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>De rol van elke toegewezen uitvoer op zijn scherm tonen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Klik om te kiezen waar dit scherm heen gaat</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · primair</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  GEAVANCEERD — RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Uit %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Welke uitgangen van het apparaat deze feed gebruikt</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Stereopaar</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Testtoon</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Speelt alleen op deze uitgangen een toon van 2 seconden op 1 kHz, zodat je hoort waar ze heen gaan.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Die uitgang is nog niet gerouteerd — kies eerst een apparaat en vrije uitgangen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Teststem</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>UITGANGSROUTERING</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Ruimtelijk geluid</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Hoor de dienst in de koptelefoon alsof je in de zaal zit. De luidsprekers merken er niets van.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Toegewezen apparaat niet aangesloten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Luidsprekers voor de gemeente — geluid van media en video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Podiummonitor / IEM-feed. Hetzelfde onderdeel, een eigen apparaat.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Waar de ruimtelijke mix speelt</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>VERTALINGEN</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Geen apparaat</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>In de koptelefoon:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Kies waar deze taal in de koptelefoon klinkt</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Speelt een kort geluid in de koptelefoon vanuit de richting van de schuif. Beweeg de schuif terwijl het speelt.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Taalcode (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Taal toevoegen</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Gebruik een taalcode: letters, cijfers en “-”, hooguit 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 staat al in de lijst.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Alleen routering — QIV neemt de microfoon van een tolk niet op.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Publiek</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>In venster — geen scherm toegewezen</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Deze uitvoer verwijderen</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Schermkleur</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” op het netwerk</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” op deze pc</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Niet in gebruik — er opent niets</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>In venster — een venster op deze pc</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — delen met apps op deze pc</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — over het netwerk sturen</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARANTIE</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Een gewone feed tekent op zwart, wat een switcher niet kan keyen. Met transparantie gestuurd komt alles wat de look van dit scherm niet tekent doorzichtig door, zodat de switcher het over de camera legt.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Uit — op zwart tekenen</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Recht</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Voorvermenigvuldigd</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>De meeste NDI-ontvangers verwachten Recht. Kies Voorvermenigvuldigd alleen als de jouwe erom vraagt — anders worden zachte randen te donker gekeyd.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Geluid meesturen</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Stuurt het programmageluid mee met dit scherm — het geluid van QIV en de streamingang, zoals het streampaneel ze mengt.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>De live indeling volgen</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Laat dit de live indeling volgen, tenzij dit scherm een eigen nodig heeft.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Hoekpunten</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Podiumthema</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>PODIUMTHEMA</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Het thema voor deze podiumuitvoer overschrijven. Handig als de monitor van de spreker grotere tekst, een eenvoudiger indeling of andere kleuren nodig heeft dan het publiek.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Zelfde als publiek</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>WEERGAVEMODUS</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Aanbevolen bij opstellingen met meerdere schermen.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” verwijderd</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Testbeelden…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Toont een testbeeld op het scherm van de gekozen uitvoer.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Toevoegen aan de rol %1: een nieuw scherm met eigen inhoud, of een extra bestemming voor het scherm dat je al hebt.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Nieuw scherm — eigen lagen en thema</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Extra uitvoer — zelfde inhoud, tweede bestemming</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Elke uitvoer “%1” aan- of uitzetten</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Elke uitvoer “%1” aangezet</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Elke uitvoer “%1” uitgezet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>In venster</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GROOTTE</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>BEELDVERHOUDING</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Enkel: deze uitvoer toont het hele beeld.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Spiegelen: deze uitvoer toont hetzelfde beeld als de andere.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Gegroepeerd</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Gegroepeerd: deze uitvoer toont één deel van het beeld. Stel hieronder in welk deel.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>podium</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>publiek</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Kies een tweede scherm voor %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Er is geen ander scherm aangesloten.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Minder / eerder</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Meer / later</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>DEEL</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Deel %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAAL</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Verschuiving X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Verschuiving Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Randovergang</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Randovergang %1% maakt de binnengrenzen zachter.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Harde grens tussen de delen.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Stel de andere schermen van de groep op dezelfde manier in.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Gesplitst met zijn spiegelschermen (de oudere wandinstelling): dit scherm is deel 1 van %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Druk op Gegroepeerd om hier het deel van dit scherm in te stellen; zijn spiegelschermen tonen dan het hele beeld. Om over meer schermen te splitsen, voeg je ze toe met + → Extra uitvoer en zet je elk op Gegroepeerd.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Niet gerouteerd</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Het zaalapparaat</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(ontbreekt — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: het audioapparaat is niet aangesloten — stil.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: uitgangen %2 bestaan niet op dat apparaat (het heeft er %3) — stil.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: die uitgangen worden al gebruikt door %2 — stil.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: te veel zones of talen — niet gerouteerd.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Elke zone speelt alleen op haar eigen uitgangen, vertraagd om gelijk te lopen met de hoofdluidsprekers. Een zone zonder uitgangen is stil.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Koptelefoon: uit — kies je koptelefoon in die rij om ruimtelijk geluid te horen.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>WEERGAVE</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Tekenen zonder de videokaart</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Trager, maar verhelpt een uitvoer die zwart is, scheurt of flikkert op een computer waarvan de videodriver niet betrouwbaar is. Werkt na het herstarten van QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK niet geïnstalleerd. Voer de NDI-installatiestap uit en start QIV opnieuw.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Elk scherm kan een NDI-signaal zijn: selecteer het links, klik op het bestemmingsvak en kies NDI. Het wordt verzonden onder de naam van dat scherm, podiumschermen inbegrepen.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Overlaybron met transparantie</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Alleen naambalken en logo, op een transparante achtergrond, voor vMix, OBS, ATEM of TriCaster. Verschijnt als ‘%1’.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>KLEURAANPASSINGEN</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Helderheid, verzadiging en contrast terugzetten op de neutrale waarden.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Trapeziumcorrectie via de hoeken</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Sleep de vier hoekgrepen om de trapeziumvervorming van het geprojecteerde beeld te corrigeren. Houd ⇧ ingedrukt tijdens het slepen voor fijnafstelling.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>ZICHTBAARHEID VAN LAGEN</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Verbergt lagen op deze uitvoer zonder de rest van de videoketen te wijzigen. Voorbeeld podiumscherm: verberg media en bijbel zodat de bediener schone liedteksten op zwart ziet, terwijl het publieksscherm de hele scène toont.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Foto&apos;s / bewegende loops / video&apos;s. Verberg ze op podiumuitvoer zodat de notities overzichtelijk blijven.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Ingevoegde berichten (berichtroutes V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Rekwisieten</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Naambalken, tekstverwijzingen, titelkaarten van de preek.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Bijbeltekst. Verberg op het podium als het vers via een aparte prompter komt.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Mededelingen</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Mededelingsdia&apos;s die automatisch doorlopen.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programma als achtergrond</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Indien aan, ligt de dia van de publieksuitvoer achter de podiumindeling, zodat muzikanten zien wat live is zonder zich om te draaien.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Geen publieksschermen.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Geen podiumschermen.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Deel %1 van %2 langs de verticale as.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Deel %1 van %2 langs de horizontale as.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Randloos vullen</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Echt volledig scherm</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n deel</numerusform>
            <numerusform>%n delen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n deel — dit scherm is deel 1 van %n. De volgorde volgt de schermenlijst.</numerusform>
            <numerusform>%n delen — dit scherm is deel 1 van %n. De volgorde volgt de schermenlijst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Bijbelstudie</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(verstekst niet beschikbaar)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Kruisverwijzingen uit de Treasury of Scripture Knowledge via OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>STUDIE</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>VERTALINGEN</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>KRUISVERWIJZINGEN  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>%1 live tonen</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Geen kruisverwijzingen bij dit vers.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Kruisverwijzingen zijn niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Niet in deze vertaling</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Couplet</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Couplet %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Refrein</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Refrein %1</translation>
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
        <translation>Pre-refrein</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pre-refrein %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Post-refrein</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Post-refrein %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Keerregel</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Keerregel %1</translation>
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
        <translation>Tussenspel</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Tussenspel %1</translation>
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
        <translation>Slot</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Slot %1</translation>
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
        <translation>Instrumentaal</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Instrumentaal %1</translation>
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
        <translation>Meld je af en weer aan om je QIV-account te vernieuwen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Het schema kon niet worden gemaakt. Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>De QIV-dienst kan het schema nu niet maken. Probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>De opnamemap kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Het audiobestand kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>het audiobestand %1 kon niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>het sessiebestand %1.json kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Opname opgeslagen — zie Eerdere opnamen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>De opname kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Preek</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>De opname kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Opname van alleen het transcript starten. Rechtsklik voor opties.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Preekopname starten. Rechtsklik voor opties.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Preek wordt opgenomen — klik om te stoppen.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Transcript wordt opgenomen — klik om te stoppen.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Alleen transcript (geen geluid)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Eerdere opnamen…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Liederen voorstellen</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>LIEDEREN VOORSTELLEN</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>OMSCHRIJVING</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Uit recent transcript</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Voorstellen</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Bijbeltekst van de preek, een thema of een paar trefwoorden. QIV zoekt ze in de titels, tags en teksten van je liederen.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>VOORSTELLEN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Nog geen voorstellen — typ een omschrijving en tik op Voorstellen.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n suggestie</numerusform>
            <numerusform>%n suggesties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>De bibliotheek kon niet worden geback-upt, dus er is niets vervangen. Synchronisatie van de gedeelde bibliotheek blijft uit.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline — synchroniseert zodra er verbinding is</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Wacht tot de dienst eindigt</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchroniseren…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 min geleden gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Zojuist gesynchroniseerd</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Te groot om te delen: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 wijziging bewaard als kopie</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (kopie %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Synchronisatie van de bibliotheek klaar. Binnengehaald: %1 · Verstuurd: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Synchronisatie van de bibliotheek klaar. Alles was al bijgewerkt.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n wijziging bewaard als kopie</numerusform>
            <numerusform>%n wijzigingen bewaard als kopieën</numerusform>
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
        <translation>Nog geen liedbank — voeg de opname toe in Detectie-instellingen en start detectie, dan volgt de tijdlijn het nummer terwijl het speelt.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Postvak — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>LIED</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIJBEL</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Spraakmodel voorbereiden…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV laadt zijn spraakmodel zodat detectie klaar is als je begint met luisteren.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PODIUM</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEWERKEN</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>DRAAIBOEK</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>VRAAG QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITORS</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Naambalken</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Programma opnemen loopt. Klik om het streampaneel te openen.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Detectie: VASTHOUDEN — luistert nog, de schermen zijn van jou</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Detectie: VOORSTELLEN — ze biedt alleen aan wat ze hoort</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Detectie: VOLGEN — ze verandert de schermen weer</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Vraag QIV — dia&apos;s, een lied of een nieuwe look maken uit een opdracht</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Je bent offline. Liedtekst naar dia&apos;s (geen AI) werkt nog; al het andere in Vraag QIV heeft internet nodig.</translation>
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
        <translation>“%1” kon niet worden afgespeeld — het audiobestand ontbreekt of is onleesbaar.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Het zaalaudioapparaat is niet aangesloten — het geluid speelt op de standaarduitgang van deze pc.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Geen geluidsuitvoerapparaat — video&apos;s en audio spelen zonder geluid. Het geluid komt vanzelf terug als er een apparaat wordt aangesloten.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Boventitelscript importeren</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Boventitelscripts (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Dat bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Geen boventitels gevonden in dat bestand.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Zet Uitvoer → Dia&apos;s volgen met stem aan om de acteurs te volgen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice is niet geïnstalleerd, dus %1 kan niet worden getoond. Installeer het via libreoffice.org en importeer het bestand opnieuw.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 kon niet worden getoond. Het bestand is misschien beschadigd of met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” staat in de bibliotheek als presentatie.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice is niet geïnstalleerd — %1 alleen als tekst geïmporteerd. Installeer het via libreoffice.org om de echte dia&apos;s te krijgen.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 staat in je bibliotheek — toegevoegd aan het draaiboek, niet live gezet.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Klinkt als %1. Het staat niet in je bibliotheek — importeer het uit SongSelect onder je CCLI-licentie.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 is live.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Clouddetectie is niet bereikbaar. QIV detecteert op deze computer en probeert de cloud opnieuw als het de volgende keer opent.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Deze pc liep achter met Large v3 Turbo, dus QIV is overgestapt op het snellere model.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Detectiemicrofoon terug — luistert weer</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klik om te stoppen.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Detectiezekerheid</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Je bibliotheek heeft al elk gezang uit het pakket.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Nieuwe dienst</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nieuw onderdeel…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nieuw lied…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nieuwe presentatie…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Vraag QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Bestand…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Gezangen uit het publieke domein</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Boventitelscript…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Presentatie…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Huidige dienst als QIV-playlist…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Back-up van bibliotheek naar Documenten</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>QIV Vavozarar-map tonen</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV gebruiken voor</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Extra&apos;s downloaden…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Opdrachtenpalet</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Snelscherm…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Uitvoer</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Scherminstellingen…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Locaties…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Thema&apos;s…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Podiumindeling…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Volgende dia</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Vorige dia</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Zwart aan/uit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Snelscherm wissen</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Tekst wissen</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Media wissen</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Naambalk wissen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar-weergave</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Dia&apos;s volgen met stem</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Invoegen uit Vraag QIV ongedaan maken</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Scène ongedaan maken</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Stream…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Liederen voorstellen…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Preekbeheer…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Leesroosters…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Verwijzingsscanner…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Vertalingsoverlay…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Stockmedia…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Werk&amp;ruimte</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Draaiboek</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Mediabalk aan/uit</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Rechterpaneel aan/uit</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Scènestrook aan/uit</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Publieksscherm aan/uit</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Podiumscherm aan/uit</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Server voor bediening op afstand starten / stoppen</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / watermerk…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Detectie</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Luisteren aan/uit</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Detectie vasthouden</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Detectie volgt live</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Detectie stelt alleen voor</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Automatische stap ongedaan maken</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Voorstel van detectie live tonen</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Detectie-instellingen…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Automatisch (liederen + bijbelteksten)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Alleen liederen</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Alleen Bijbel</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Gebruiksgegevens delen</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…inclusief liedtitels</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Geleerde transcripties…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>&amp;Editors</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Look-editor</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Herverdelen</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangementen</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Achtergrondinspecteur</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Podiumeditor</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Bijbelstudie</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Eerdere opnamen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar Help</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Map met Whisper-modellen tonen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Rondleiding</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Experimentele functies…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Voeg eerst een lied als onderdeel toe om een arrangement op te bouwen.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Uitzending starten</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Uitvoer gesloten</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Uitvoer (gespiegeld — 1 scherm)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Uitvoer op extern scherm</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Podiumscherm gesloten</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Podiumscherm getoond</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI-uitzending gestart</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Op afstand: %1  ·  %n apparaat</numerusform>
            <numerusform>Op afstand: %1  ·  %n apparaten</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 wachten op toestemming</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Bediening op afstand gestopt</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Op afstand: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Op afstand: kon :7001 niet openen</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>SCÈNE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>TERUG</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Laatste scène ongedaan maken (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NIEUW</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>De huidige uitvoerstatus (onderdeel, look, zwart, banen) vastleggen als scène.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Nieuwe dienst begonnen.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Presentatie exporteren</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV-presentatie (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Exporteren mislukt: kon %1 niet schrijven</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n onderdeel geëxporteerd naar %1</numerusform>
            <numerusform>%n onderdelen geëxporteerd naar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Het draaiboek is leeg — voeg liederen toe voordat je het exporteert.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Dienst exporteren</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV-playlist (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>De dienst kon niet worden geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>De dienst is geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Back-up van bibliotheek gemaakt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>GEEN LOCATIE</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIEF</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Lied-/bijbeldetectie aan/uit</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>BED.-MIC</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Live aan het streamen</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream gestopt</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Stream verbindt opnieuw — poging %1 van %2, opnieuw over %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>MISLUKT</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Een opname werd afgebroken toen QIV de vorige keer sloot: %1 is bewaard tot %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Een opname werd afgebroken toen QIV de vorige keer sloot en van %1 kon niets worden bewaard.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>OPNAME OPSLAAN</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAMMA</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>De locaties konden niet worden opgeslagen in %1. Je wijzigingen blijven bewaard tot QIV sluit; controleer de rechten en vrije ruimte van de map.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Klik om het in het streampaneel te zien.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n actie — rechtsklik om te hernoemen of te verwijderen</numerusform>
            <numerusform>%n acties — rechtsklik om te hernoemen of te verwijderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Draaiboek leegmaken en een nieuwe dienst beginnen?

%n onderdeel wordt verwijderd. Liederen in je bibliotheek blijven ongemoeid.</numerusform>
            <numerusform>Draaiboek leegmaken en een nieuwe dienst beginnen?

%n onderdelen worden verwijderd. Liederen in je bibliotheek blijven ongemoeid.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Thema-editor</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Podiumindeling</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / watermerk</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Vertalingsoverlay</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Leesroosters</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Verwijzingsscanner</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Stockmedia</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REC GESTOPT</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n wijziging kon niet in de bibliotheek worden opgeslagen en gaat verloren als QIV Vavozarar nu afsluit: %1.</numerusform>
            <numerusform>%n wijzigingen konden niet in de bibliotheek worden opgeslagen en gaan verloren als QIV Vavozarar nu afsluit: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Afsluiten en kwijtraken</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Niet afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n boventitel geïmporteerd.</numerusform>
            <numerusform>%n boventitels geïmporteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n gezang uit het publieke domein aan je bibliotheek toegevoegd.</numerusform>
            <numerusform>%n gezangen uit het publieke domein aan je bibliotheek toegevoegd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Dia bewerken</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Deze dia is een afbeelding. De afbeelding blijft zoals ze is; je kunt sprekersnotities toevoegen.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Alleen tekstdia&apos;s kunnen in dit venster worden bewerkt.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Naam van het deel (optioneel)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>bijv. Couplet 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPREKERSNOTITIES</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Alleen jij ziet deze — in de presentatorweergave, nooit op het publieksscherm.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Diaraster</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Klik op een dia om hem live te zetten.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dia&apos;s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Beeld links</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Beeld volledig</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtekst</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Deel</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Stelling</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Collecte</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Cijfers</translation>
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
        <translation>AFBEELDING</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Dat bestand is er niet meer.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Dat bestand kon niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV kon het audioformaat van dit bestand niet bepalen.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Het geluid van dit bestand is in een formaat dat deze versie niet aankan.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Decoderen duurde te lang en is gestopt.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Dat bestand bevat geen geluid dat QIV kan lezen.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Slechts een deel van het geluid is gelezen, te weinig voor een betrouwbare vingerafdruk.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Die opname is te kort of te zacht voor een vingerafdruk.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>De liedbank is vol: er past hoogstens %n opname in. Verwijder er een om een andere toe te voegen.</numerusform>
            <numerusform>De liedbank is vol: er passen hoogstens %n opnamen in. Verwijder er een om een andere toe te voegen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>er staat geen liedtekst in</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>LIED GEHOORD</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Zoeken op SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wegdoen</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Laatste dia</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Eerste en laatste</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Elke dia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Eerste dia</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Deze dia live zetten (voegt het lied aan het draaiboek toe)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dia&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Wat het bijschrift van elke dia-tegel toont</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Namen van de delen</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Alleen nummers</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Vermelding:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Welke dia&apos;s de CCLI-vermelding van het lied tonen (titel, schrijvers, ©, CCLI-nummer)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Aan draaiboek toevoegen</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Kies een lied uit de bibliotheek</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Klik op een lied in de linkerzijbalk voor een voorbeeld van de dia&apos;s hier, en dan op Aan draaiboek toevoegen.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Naambanner toevoegen…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Banner hier verwijderen</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Scène wisselen…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Nog geen opgeslagen scènes.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Regels tussen [vierkante haken] zijn aanwijzingen en komen nooit op het scherm.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>OPGESLAGEN BANNERS</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Nog geen opgeslagen banners.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NIEUWE BANNER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optioneel)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>de zaal spreekt. de dia&apos;s volgen.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jezus zei: ‘Ik ben de weg, de waarheid en het leven. Niemand komt bij de Vader dan door mij.’</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Johannes 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starten…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Podiumeditor</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>PODIUMEDITOR</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Tekst</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Live</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Vorm</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Afbeelding</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>INDELINGEN</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Nieuwe indeling — kies een voorinstelling of begin leeg</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Nieuw uit voorinstelling</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Lege indeling</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Klik op een indeling om hem te bewerken. Wijzigingen worden meteen opgeslagen; Live zetten zet hem op het podium.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTEUR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 kopie</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nieuwe indeling</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>%1 indelingen verwijderen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Deze indeling stuurt nu het podiumscherm.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Deze indeling naar het live podiumscherm sturen.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Video kiezen</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Huidige dia</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Volgende dia</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Systeemklok</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Naam presentatie</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>AI-zekerheid</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Podiumbericht</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Notitie voor bediener</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Aantal dia&apos;s</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Positie in playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Bijbeltekst — verwijzing</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Bijbeltekst — vertaling</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Bijbeltekst — verstekst</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Volgende bijbeltekst — verwijzing</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Volgende bijbeltekst — verstekst</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Kies een vak om te bewerken</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>LIVE TEKST</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJECT</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — scrolt terwijl de spreker praat</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Spiegelen voor teleprompterglas</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>VULLING</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>BRON</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GROOTTE</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KLEUR</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>UITLIJNEN</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Tekst omhoog of omlaag</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Tekst omhoog</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Tekst omlaag</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Tekst omlaag houdt lange verzen binnen het vak in plaats van ze af te kappen.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schalen</translation>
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
        <translation>DEKKING</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>KADER (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Vak verwijderen</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV-podiumscherm</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Dia %1 van %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Onderdeel %1 van %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Huidige dia</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Volgend onderdeel</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Titel van het onderdeel</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Podiumeditor</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Opnieuw (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live zetten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>INDELINGEN</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJECTEN</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTEUR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Live ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Kies een object om te bewerken, of voeg er een toe vanuit de zijbalk.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GROOTTE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KLEUR</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Objectkleur</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITIE</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Object verwijderen</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Goedenavond allemaal, en bedankt dat jullie er vanavond zijn.

Onze eerste spreker heeft twintig jaar de diepe oceaanbodem bestudeerd.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>PODIUMINDELING</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Zaalmodel maken</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Zone toevoegen</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Luidspreker toevoegen</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone verwijderen</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Naam zone</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Klank</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Alle klankregelaars terug naar vlak</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Low cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Geen zaalmodel — klik op Maken om te beginnen.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Luisterpositie — sleep om te verplaatsen</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Luidspreker %1 in %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PODIUM</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>ACHTERKANT</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>VOLGENDE</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PODIUM</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>NU</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Zondagse dienst</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(notitie voor bediener)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Dia 1 van 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Lied 1 van 2</translation>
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
        <translation>🖼 Afbeelding</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Geen onderdeel live</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Kies een onderdeel in de zijbalk, of zing — automatische detectie springt hierheen.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>VOLGENDE</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>De server antwoordde HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Geen Pixabay-API-sleutel ingesteld.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Het zoekantwoord was te groot.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>De stockmediadienst stuurde een antwoord dat niet te lezen was.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>Lege download-URL.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Alleen https-adressen worden gedownload.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>De download stopte voortijdig.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Achtergronden</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Aanbidding</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natuur</translation>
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
        <translation>Het vergrendelingsbestand van de bibliotheek kon niet worden gemaakt; wijzigingen worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Een andere kopie van QIV Vavozarar gebruikt deze bibliotheek; wijzigingen hier worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Er is een back-up teruggezet; wijzigingen worden pas opgeslagen nadat QIV Vavozarar opnieuw is gestart.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>De bibliotheek is niet geopend; wijzigingen worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>De bibliotheek is opzijgezet; wijzigingen worden niet opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Het journaal van de bibliotheek was beschadigd, dus de laatste wijzigingen die erin stonden konden niet worden teruggelezen; een kopie ervan staat in %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Het journaal van de bibliotheek was beschadigd, dus de laatste wijzigingen die erin stonden (van %1) konden niet worden teruggelezen; een kopie ervan staat in %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>De schijf met de bibliotheek is vol (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Het bibliotheekbestand kan niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>In de map van de bibliotheek %1 kan niet worden geschreven, dus wijzigingen worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>het draaiboek</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>de plannen</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>de mediabibliotheek</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>de thema’s</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>de looks</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>de podiumindelingen</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>de schermen en uitgangen</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>de naambalken</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>de scènegroepen</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>de notities</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>andere instellingen</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>De laatste wijzigingen voordat QIV Vavozarar stopte, hebben de bibliotheek niet bereikt: %1 staan er niet in zoals ze het laatst zijn opgeslagen. Een kopie van het journaal waarin ze stonden, staat in %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>In de index van het journaal van de bibliotheek %1 kan niet meer worden geschreven, dus de laatste wijziging wacht om te worden opgeslagen; de bibliotheek gaat verder zonder dat bestand.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Wijzigingen konden niet naar de bibliotheek worden geschreven (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Streamgeluid</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC-bitrate</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s bij 48 kHz past bij YouTube en Facebook; 160–320 kb/s voor diensten met veel muziek. Geldt vanaf de volgende keer Live gaan.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, beide kanten)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Wat eruit gaat</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Geluid van QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Niveau geluid van QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Video&apos;s, aftellers en audiocues — wat QIV in de zaal afspeelt.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Ingangsniveau</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Microfoon, audio-interface, mengtafel of loopback (een monitor van een uitgang) in de stream gemengd. Standaard de systeemingang.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Sync-verschuiving</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Sync-verschuiving in milliseconden</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Brengt het geluid gelijk met het beeld. Boven nul vertraagt het geluid (een camera die achterloopt); onder nul brengt het eerder.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Geen ingang — alleen geluid van QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Standaard systeemingang</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Gedempt — klik om geluid aan te zetten</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Streamgeluid aanzetten</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Streamgeluid dempen</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Deze ingang is een loopback van het apparaat waarop QIV afspeelt, dus hij bevat het geluid van QIV al. Het geluid van QIV blijft uit de mix om echo te voorkomen.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Een loopback-ingang bevat vaak al het geluid van QIV. Hoort de stream het dubbel, zet dan het geluid van QIV uit.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Deze ingang zit op hetzelfde apparaat waarop QIV afspeelt. Vangt hij de uitvoer van QIV op, zet dan het geluid van QIV uit om echo te voorkomen.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 s geluid van de ingang is weggevallen: het komt in blokken die groter zijn dan QIV kan vasthouden.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>‘%1’ is niet aangesloten. Het programmageluid heeft geen ingang tot hij terug is.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>‘%1’ is niet aangesloten. Tot hij terug is, wordt de standaard systeemingang ‘%2’ gebruikt.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Ondertitels</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Op de stream</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Ondertitels op de stream</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Ingebrand</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Ondertiteling (CC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Live ondertiteling is niet ingesteld om de stream te bereiken. Zet het aan in Instellingen › Live ondertiteling (“Alleen stream en opname” of “Schermen en stream”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Verstuurd als CEA-608 closed captions in de video: kijkers zetten ze aan met de CC-knop. Stel op YouTube in Live Control Room de ondertiteling in op “Embedded 608/708”. Alleen talen in Latijns schrift.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>De stream heeft geen ondertitels; de schermen tonen ze nog als de instellingen dat zeggen.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>In het beeld getekend: elke kijker ziet ze, en ook de opname en videofeeds.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Elk onderdeel dat tijdens het streamen live gaat, wordt een hoofdstuk. Kopieer ze na de stream naar de beschrijving van de YouTube-video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 over %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 wil: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Er gebeurt niets tot je kiest.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>de vorige stream eindigt nog.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Geen streambestemming ingesteld.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Deze versie heeft geen streamencoder (QIV_WITH_FFMPEG staat uit).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Deze pc heeft software-AV1 (SVT-AV1) op %1p en %2 fps niet bijgehouden. Kies de resolutie opnieuw in het streampaneel om het te controleren, stream op %3p, of kies de encoder van een videokaart.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Deze pc heeft %1p op %2 fps niet bijgehouden. Kies de resolutie opnieuw in het streampaneel om het te controleren, of stream op 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>De streambestemming kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>De stream kon niet starten. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>De streampomp stopte niet netjes; blijft lopen om een crash te voorkomen.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Streamverbinding verloren — opnieuw verbinden…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>opnieuw verbinden opgegeven</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Opnameapparaat kon niet worden geopend: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Opnieuw verbinden van de stream opgegeven na %n poging.</numerusform>
            <numerusform>Opnieuw verbinden van de stream opgegeven na %n pogingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>De geluidsingang ‘%1’ is niet aangesloten — het programmageluid heeft geen ingang tot hij terug is.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>De geluidsingang ‘%1’ is niet aangesloten — het programmageluid gebruikt de standaard systeemingang ‘%2’ tot hij terug is.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>De geluidsingang ‘%1’ is terug in het programmageluid.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Een SRT-adres heeft een host en een poort nodig, bijvoorbeeld srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Een SRT-wachtzin is 10 tot 79 tekens.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>Reserve-URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Vul de reserveserver van dit platform in. Die gebruikt dezelfde streamsleutel.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>De streamsleutel is uit het adres gehaald: QIV voegt de sleutel zelf toe aan de reserveserver.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Overschakelen als de hoofdserver uitvalt</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Naar beide tegelijk sturen</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Testbestemming (niet-openbare of privésleutel)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Testmodus streamt alleen naar testbestemmingen; Live gaan nooit.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL van reserveserver</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>De redundante modus van het platform: twee verbindingen, dubbele upload. Het speelt de hoofdverbinding en schakelt zelf over.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Zelfde streamsleutel. QIV gaat naar de reserve als de hoofdserver onbereikbaar is, en blijft daar zolang die werkt.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Dat is geen serveradres, dus het is niet bewaard: een reserveserver begint met rtmp:// of rtmps:// en zijn naam. De streamsleutel hoort in het sleutelveld.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Uitvoer voor deze bestemming</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Geef deze bestemming een eigen grootte, bitrate of codec — Facebook op 1080p naast YouTube in 4K. Een andere uitvoer is een tweede codering.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Zelfde als de stream</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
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
        <translation>Instellingen van de stream gebruiken</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Staand</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>WACHTSCHERMEN</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Geen afteller</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Ook in de zaal</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Ook op de publieksschermen tonen, niet alleen op de stream.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Eigen woorden (optioneel)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Tekst van wachtscherm</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Weghalen</translation>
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
        <translation>Luidheid</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Kortetermijn</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Geïntegreerd</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nivelleren</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Luidheidsdoel</translation>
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
        <translation>−23 LUFS · omroep (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Luidheidsmeting resetten</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Automatisch naar het doel nivelleren</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Brengt het totale niveau van de stream langzaam naar het doel — nooit midden in een zin of lied — met een limiter die pieken onder −1 dBTP houdt. Geïntegreerde luidheid telt vanaf Live gaan.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · doel %1</translation>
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
        <translation>Testmodus: een repetitie. Alleen testbestemmingen (of niemand) ontvangen deze stream.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Kijkers zien alles zoveel seconden nadat het gebeurt.</translation>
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
        <translation>Kijkers zien alles zoveel seconden nadat het gebeurt.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Testmodus: een repetitie. Alleen testbestemmingen (of niemand) ontvangen deze stream.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Live gaan</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Wegdoen</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Dit bericht hier en in het hoofdvenster wissen.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Streamrubrieken</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>WACHTSCHERMEN</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Lage vertraging (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Voor platforms onder een seconde: voeg op de pagina Bestemmingen een bestemming toe met een https://-adres. De sleutel is het bearer-token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Bestemming toevoegen</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Naar meerdere plaatsen tegelijk streamen. QIV codeert het beeld één keer; elke bestemming heeft een eigen deel van je upload nodig.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Streamen naar %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — alleen gebruikt in testmodus</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>OP RESERVE</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>RESERVE GEREED</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Stop de stream om een bestemming te wijzigen.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Server, sleutel, reserve en uitvoer van deze bestemming wijzigen.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Reserveserver: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Deze bestemming verwijderen</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream-ID (optioneel)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer-token (optioneel)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer-token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>streamsleutel</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Wachtzin (optioneel)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Wachtzin</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT-vertraging in milliseconden</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Nu afbreken (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Elke bestemming stoppen, ook de staande stream.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Stream stoppen</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Live gaan (test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Naar elke bestemming die aan staat streamen.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Eindigt over %1 s: de vertraagde beelden gaan nog de deur uit.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Deze pc maakt ongeveer %1 van de %2 beelden per seconde. Hij kan %3p op %4 fps betrouwbaar aan — overschakelen?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Overschakelen naar %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>De stream gaat zonder onderbreking door op %1 fps. Er verandert niets tenzij je klikt.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Opgeslagen sets van bestemmingen en instellingen, zoals “Zondag YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Geen voorinstelling</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Opslaan als voorinstelling…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>“%1” bijwerken</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Naam voorinstelling wijzigen…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Voorinstelling verwijderen…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Opslaan als voorinstelling</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Een voorinstelling bewaart de bestemmingen, resolutie, beeldsnelheid, bitrate en video-instellingen. Streamsleutels blijven versleuteld op deze pc.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Naam voorinstelling wijzigen</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Naam voorinstelling</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>De voorinstelling “%1” verwijderen?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>De bestemmingen in het streampaneel blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Kleinere bestanden dan H.264 bij hetzelfde beeld. Oudere editors openen ze misschien niet.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Voor montage. Groot: tot ongeveer 65 GB per uur op 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Neemt de woorden, naambalken en het logo op transparantie op, zonder de camera, om over je eigen beelden te keyen. Groot: tot ongeveer 150 GB per uur op 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Programma-opname</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Zelfde als stream (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (transparant)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RESOLUTIE</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>BEELDSNELHEID</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Deze versie heeft geen opname-encoder, dus Programma opnemen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Programma opnemen is hier niet beschikbaar.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Programma opnemen</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Bestand afronden…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Stream toont</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Video-ingang</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Camera als programmalaag tonen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Geen (alleen dia)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Het beeld van de stream</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Beeldsnelheid</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigen…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Eigen bitrate in kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Camera uit</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Alleen dia — geen camera gekozen</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Camera starten…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Liedteksten en verzen gaan eruit als naambalken.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Liedteksten en verzen gaan schermvullend eruit. Zet naambalken aan in een thema en geef dit scherm dat thema om de uitzendlook te streamen.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Tot %n plaats tegelijk</numerusform>
            <numerusform>Tot %n plaatsen tegelijk</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Nu opnieuw proberen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 opnieuw proberen</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Nu opnieuw verbinden met deze bestemming, zonder op de volgende poging te wachten.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>VERTRAGING %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>NIET IN DE UITZENDING</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>VERBINDEN…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>LIVE · %1 VAN %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 VAN %2 LIVE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>OPNIEUW VERBINDEN</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>ZENDT NIET</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 niet in de uitzending</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 in de uitzending</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Volgende: %1 om %2 (%3, wekelijks)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Volgende: %1 om %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>de FFmpeg van deze versie heeft geen SRT (hij moet opnieuw worden gebouwd met libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>De verbinding testen</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Een korte test met de server van elke bestemming voordat je live gaat: hij controleert of de server de streamsleutel (of de SRT-wachtzin) aanneemt en meet de upload. Er wordt geen beeld verstuurd.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>De test stoppen</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>%1 testen…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Betrouwbaarheid</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Uitzendvertraging</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Direct beëindigen</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Als je stopt</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Nu afbreken</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>De stream nu beëindigen. De laatste seconden in de vertraging worden nooit uitgezonden.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Testmodus (repetitie)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Alleen lokaal</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Niets verlaat deze pc: de stream wordt gemaakt, vertraagd en gemeten, en gaat nergens heen.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Een nieuwe vertraging geldt vanaf de volgende keer Live gaan: wijzigen tijdens de uitzending zou voor elke kijker seconden overslaan of herhalen.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Kijkers zien alles zoveel seconden later, zodat een fout kan worden opgevangen voordat hij wordt uitgezonden. Platforms voegen daar hun eigen vertraging aan toe.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>In de uitzending met %1 s vertraging.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Eindigt over %1 s: de vertraagde beelden gaan nog de deur uit.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>De laatste %1 s versturen en dan beëindigen</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Live gaan streamt nooit naar een bestemming die als test is gemarkeerd.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Live gaan draait de hele stream hier (encoder, vertraging, gezondheid) en stuurt hem nergens heen.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Live gaan streamt alleen naar: %1. Openbare bestemmingen worden nooit geopend.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>PLANNING</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Als het zover is, telt een banner 10 seconden af met Annuleren. Live gaan gebruikt de bestemmingen en instellingen hierboven. QIV moet open zijn.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Wat er gebeurt</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Aan planning toevoegen</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Niets gepland.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>elke week</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Uit de planning verwijderen</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 neemt hoogstens %2 aan. Verlaag de bitrate, anders kan de stream geweigerd worden.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 raadt ongeveer %2 aan voor %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 van %2 live</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Zendt niet</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAM EN OPNAME</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>De stream of de opname starten of stoppen als dit onderdeel live gaat.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Live gaan (vraagt eerst)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Eerst vragen</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Gaat af als deze macro wordt gestart, met de opgeslagen streaminstellingen.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Als dit onderdeel live gaat, vraagt een banner het eerst voordat er iets gebeurt.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Gebeurt zodra dit onderdeel live gaat. Live gaan gebruikt de bestemmingen en instellingen van het streampaneel.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Sluit eerst andere apps en controleer dan opnieuw.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Geavanceerde video-instellingen</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Bitratebeheer</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe elke</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Keyframe-interval in seconden</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frames geven iets meer beeld voor de bitrate en voegen een paar beelden vertraging toe. Baseline heeft er geen.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Dynamische bitrate</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Als het netwerk van een bestemming het niet bijhoudt, verlaagt QIV de bitrate stap voor stap en verhoogt hem weer zodra het kan — een zachter beeld in plaats van een bevroren beeld.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC geeft hetzelfde beeld met ongeveer een derde minder bitrate. YouTube neemt het aan (Enhanced RTMP); Facebook en Twitch niet — geef die een eigen H.264-uitvoer.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 gemaakt door de processor (SVT-AV1). YouTube neemt het aan via Enhanced RTMP; de meeste andere platforms niet.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 vraagt een NVIDIA RTX 40, AMD RX 7000 of Intel Arc videokaart of nieuwer — of Software (SVT-AV1) onder Geavanceerd, op een sterke processor. YouTube neemt het aan via Enhanced RTMP; de meeste andere platforms niet.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Elk platform neemt H.264 aan.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 maakt AV1 op de processor, in de realtimemodus. 1080p op 60 fps en 1440p vragen een sterke processor: QIV controleert of deze pc het bijhoudt voordat het ze streamt. Snelheid laat de meeste ruimte voor de rest van QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>De software-encoder gebruikt de processor in plaats van de videokaart — trager, en 4K houdt het misschien niet bij.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automatisch probeert eerst de encoder van de processor, dan die van de videokaart. Snelheid laat meer ruimte voor de rest van QIV; Kwaliteit besteedt meer aan elk beeld.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Alleen deze encoder wordt geprobeerd. Heeft deze pc hem niet, dan start de stream niet.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 streamt het Main-profiel.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 streamt live met constante bitrate: de modus met lage vertraging heeft geen variabele bitrate.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Platforms vragen om constante bitrate. Variabele bitrate spaart upload bij stilstaande beelden, maar kan bij kijkers bufferen.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Platforms vragen om een keyframe elke 2 seconden.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Controleren of deze pc %1 op %2 fps kan maken…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Deze pc kon geen %1-codering starten, dus de stream blijft op %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Deze pc maakte maar %1 van de %2 beelden per seconde op %3, dus de stream blijft op %4. Probeer 30 fps, of sluit andere apps en controleer opnieuw.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Deze pc houdt %1 op %2 fps bij (hij maakte %3 beelden per seconde).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Met deze keuze ging op deze pc geen %1-encoder open — kies een andere encoder of codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Deze pc gebruikt %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) draagt H.264, dus deze bestemming krijgt een eigen H.264-codering.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube neemt %1 aan via Enhanced RTMP; ongeveer een derde minder bitrate geeft hetzelfde beeld.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 neemt tot 1080p aan. Geef deze bestemming een eigen 1080p-uitvoer, anders kan de stream geweigerd worden.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 neemt alleen H.264 aan. Geef deze bestemming een eigen H.264-uitvoer.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 via RTMP vraagt een server die Enhanced RTMP aanneemt. Probeer het vóór de dienst.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Weinig SRT-ontvangers nemen AV1 aan. Geef deze bestemming een eigen H.264- of HEVC-uitvoer, tenzij de jouwe het aankan.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (processor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Software (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variabel (VBR)</translation>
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
        <translation>Help detectie verbeteren</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV kan gebruiksgegevens sturen zodat we zien hoe goed automatisch meevolgen echt werkt — of het op de juiste dia uitkomt, hoe snel het reageert en hoe het omgaat met hardware zoals de jouwe. Alleen zo kunnen we Whisper op het apparaat en clouddetectie in echte diensten onderscheiden.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Nooit verstuurd: geluid, transcripten, liedteksten, diatekst, je bestanden, of iets over je kerk of leden.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Verstuurd: welke engine draaide, hoe vaak detectie goed zat, app- en systeemversie, en foutcodes.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Ook liedtitels meesturen</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Optioneel. Helpt ons te leren met welke liederen detectie moeite heeft.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Je kunt dit altijd wijzigen in het menu Detectie.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Gebruiksgegevens delen</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Daarnaast vraagt QIV 8 seconden na elke start de updateserver om een nieuwere versie; zet dat uit in Voorkeuren › Updates.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Thema-editor</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Linialen aan/uit</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Hulplijnen midden + derden aan/uit</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>De in-, vasthoud- en uitanimatie herhaald afspelen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Opnieuw (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Deze wijzigingen opslaan zonder te veranderen welk thema live is.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Nieuw thema</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>THEMA&apos;S</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Nieuw naambalkthema</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>NAAMBALKTHEMA&apos;S</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Diasjabloon toevoegen</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>DIA&apos;S</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJECTEN</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>De indeling van dit thema terugzetten naar de ingebouwde standaard</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>STAPELVOLGORDE</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>OBJECT TOEVOEGEN</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Tekst</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Dit thema stuurt al de publieksuitvoer.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Actief maken</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Dit thema naar de live publieksuitvoer sturen.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Nieuw thema %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Nieuw naambalkthema</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>“%1” verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Thema&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Thema verwijderd</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Het thema dat je bewerkte, is in het hoofdvenster verwijderd. In plaats daarvan wordt het actieve thema getoond — je niet-opgeslagen wijzigingen aan het verwijderde thema zijn niet bewaard.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Naam object wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Naambalk — standaard van dit thema</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Naambalk</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtekst</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bijbel</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Geanimeerd</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>%1 vertalingen vergelijken</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>2 vertalingen vergelijken</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>3 vertalingen vergelijken</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>4 vertalingen vergelijken</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Naambalk</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Gebruiken voor %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Indeling terugzetten</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>De objecten in het sjabloon “%1” vervangen door de ingebouwde indeling?

Dit kan niet ongedaan worden gemaakt met Sluiten — gebruik Ongedaan maken als je van gedachten verandert.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Behouden: %1. Een thema houdt minstens één ontwerp.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Behouden: %1. Elk thema houdt zijn ontwerpen voor liedtekst, Bijbel en vergelijken.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Deze dia-ontwerpen blijven</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>“%1” verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>%1 dia-ontwerpen verwijderen?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Dia-ontwerpen verwijderen</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Vergelijken %1 — vers</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Vergelijken %1 — vertaling</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Lettertypen importeren</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Lettertypen (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>ACHTERGROND</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Effen</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Er wordt niets achter de objecten geschilderd — voor naambalken en key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VAN</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>KLEUR</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>NAAR</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Einde verloop</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>HOEK</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>ACHTERGRONDMEDIA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Achtergrondafbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>PASSEN</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIMMEN</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Kies een object om het te bewerken, of voeg er hieronder een toe.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LIEDTEKST &amp; BIJBELTEKST</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>UITLIJNEN</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANEEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Accentkleur</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Gedeeld door elk ontwerp voor liedtekst, Bijbel en vergelijken in dit thema.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>NAAMBALK</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Plaatsen volgens de uitlijning en marge van dit thema</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Plaatsen volgens de uitlijning en marge van elke naambalk</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Aan: het ontwerp schuift naar links, midden of rechts en staat op de marge die elke naambalk vraagt. Uit: het blijft precies waar het hier getekend is.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Object verwijderen</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>ZICHTBAAR</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>VERGRENDELEN</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>INHOUD</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Vaste tekst</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Een lettertypebestand importeren (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Begingrootte — Schalen past het aan het vak aan</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Hoofdlettergebruik</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Altijd de tekengrootte hierboven. Lange tekst loopt buiten het vak.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Vult het vak: zo groot als past, groter of kleiner dan de tekengrootte.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Nooit kleiner dan de tekengrootte; groeit in lege ruimte.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Nooit groter dan de tekengrootte; krimpt alleen als de tekst zou overlopen.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Tekst omhoog of omlaag</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Tekst omhoog</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Tekst omlaag</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schalen</translation>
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
        <translation>Groottegrenzen</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Eén woord per regel</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Eén teken per regel</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Regeleinden verwijderen</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Regeleinden vervangen</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Regels omzetten</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Vervangen door</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Horizontale uitlijning</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Verticale uitlijning</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>REGEL</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LETTER</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Omlijning</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>AFBEELDING</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Een gekozen bestand</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>De afbeelding van de dia</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Elke dia toont hier zijn eigen afbeelding.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Geen afbeelding gekozen</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>DEKKING</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITIE</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Onder uitlijnen</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>DRAAIEN</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>OPBOUW (BINNENKOMST)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Omhoog schuiven</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Omlaag schuiven</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIJL</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DUUR</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>VERTRAGING</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>VOLGEN</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>De eigen kleuren van elke naambalk volgen, of hier één vastzetten</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Tekst (gedimd)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Vaste kleur</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>VORM</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>VULLING</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>SOORT</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovaal</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Aan tekst aanpassen</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Groeien en krimpen met de tekst, zodat een lange naam nooit buiten zijn balk loopt</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>ZIJKANTEN</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>BOVEN/ONDER</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>STROOK</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>DIKTE</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Ontworpen (behouden)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineair</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Versnellen</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Vertragen</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Versnellen en vertragen</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Zachte stop</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Doorschieten</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>VERLOOP</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>BEWEGING</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Geheel</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Opkomen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Vallen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>SPREIDING</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SCHAAL</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Dit object</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Hele graphic</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>BIJ VOLGENDE</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Elke</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Langere woorden krimpen om in zoveel regels te passen voordat ze overlopen</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MAX. REGELS</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Druk op Afspelen om de hele naambalk te zien.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Nog geen objecten</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Dubbelklik om de naam te wijzigen</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n thema verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>%n thema&apos;s verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Gebruikt voor liedteksten</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Gebruikt voor de Bijbel</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objecten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Standaard donker</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Krachtig rood</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Minimaal wit</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Wegdoen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Vertalingsoverlay</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>VERTALINGSOVERLAY</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITIE</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIJL</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Naambalk</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Doorschijnend</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Alleen tekst</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VOORBEELD</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Aanbevolen: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Je hebt versie %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 is beschikbaar</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Je hebt versie %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar is bijgewerkt</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Versie %1 is de nieuwste versie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Kon niet controleren op updates: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>De vorige keer kwam je upload maar tot ongeveer %1; dit vraagt ongeveer %2. Verlaag de bitrate, of stream naar minder plaatsen.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Je upload heeft tot nu toe tot %1 gehaald; dit vraagt ongeveer %2. Probeer het vóór de dienst.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Diensten, aanbiddingsliederen en bijbellezingen. QIV volgt de liederen en de voorganger.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conferenties, lezingen en prijsuitreikingen. Presentaties van sprekers, naambalken voor gasten en live ondertiteling.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Lessen en colleges. Je dia&apos;s volgen je terwijl je lesgeeft, met notities alleen voor jou.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Toneelstukken en shows. Boventitels en cues die de acteurs volgen.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streams, podcasts en liveshows. Een teleprompter voor de presentator, ondertitels op de stream en streamgezondheid.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Waarvoor ga je QIV gebruiken?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV draait nu ook evenementen, lessen, theater en uitzendingen. Je bent ingesteld voor een kerk; er verandert niets tenzij je iets anders kiest.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV stemt zijn woorden, beginindeling en manier van luisteren af op wat je doet. Je kunt dit altijd wijzigen.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Opgeslagen bij deze show. Altijd te wijzigen via Bestand → QIV gebruiken voor.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Het locatiebestand kon niet worden gelezen. Het is bewaard als %1; QIV start zonder locaties.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Het locatiebestand %1 kon niet worden gelezen en niet opzij worden gezet. Wijzigingen aan locaties worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch herkennen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Locatie verwijderen</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>De locatie “%1” verwijderen? Het zaalmodel en de zones worden mee verwijderd.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LOCATIES</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Naam nieuwe locatie…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Locatie maken uit de huidige scherm- en uitvoerinstellingen</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Kies een locatie</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Of typ links een naam om de huidige scherm- en uitvoerinstellingen vast te leggen als nieuw locatieprofiel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Naar deze locatie wisselen</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>zojuist</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min geleden</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIEF</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profiel</numerusform>
            <numerusform>%n profielen</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Nog geen locaties.
Gebruik het veld hierboven om
de huidige opstelling vast te leggen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Deze locatie niet meer gebruiken</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Houdt de locatie maar gebruikt haar niet meer: QIV stelt haar niet meer in bij het openen. Je schermen blijven zoals ze zijn; de zones van de locatie gaan uit.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METAGEGEVENS</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>scherm %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Geen schermtoewijzingen vastgelegd.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Gemaakt op een Mac: wisselen naar deze locatie laat de schermen van deze pc zoals ze zijn.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>UITZENDING</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Aan — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL-SCHAKELAARS</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Alleen gebruikt op een Mac; voor die Mac bij de locatie bewaard.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DETECTIE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Algemene instelling gebruiken</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automatisch (meertalig)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Naam locatie wijzigen</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Er is al een locatie met de naam “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Taal van de locatie wijkt af van de algemene</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Deze locatie geeft de voorkeur aan %1. Je huidige algemene detectietaal is %2. Instelling van de locatie toepassen?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Locatie toepassen</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Algemeen houden</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Klik voor voorbeeld · dubbelklik om live te gaan</translation>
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
        <translation>Sleep om te kiezen welk deel van de camera het staande beeld toont.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Positie staande uitsnede</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Camera uit</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Staand 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels en TikTok: de camera staand uitgesneden en de woorden opnieuw geplaatst, groter, vrij van de knoppen van de apps.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Staand sturen naar</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Staande bitrate</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>De eigen bitrate van de staande stream. Automatisch past bij het staande formaat en de beeldsnelheid.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Opnemen met Programma opnemen</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Staand stoppen</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Voeg eerst hieronder een bestemming toe.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 op %3 fps gaat eruit op %4 — een eigen bitrate, niet de %5 van de hoofdstream.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Staand: live naar %1 van %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV volgt elk script</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Dia&apos;s, de teleprompter op het podium en boventitels in het theater bewegen nu mee terwijl de spreker praat, gelezen uit je sprekersnotities of een script. Zet het aan met Uitvoer › Dia&apos;s volgen met stem.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Vraag QIV maakt een concept van je dia&apos;s</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Beschrijf de dia&apos;s die je nodig hebt, of plak je aantekeningen of een schema, en Vraag QIV maakt er met AI een concept van. Jij controleert het concept en voegt het in je draaiboek in: vanuit Vraag QIV gaat niets live, en het schrijft nooit liedteksten of bijbelverzen uit het hoofd.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Vijf manieren om QIV te gebruiken</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Kerk, Evenementen, Onderwijs, Podium of Uitzending: QIV gebruikt jouw woorden en begint met jouw soort indeling. Elke show onthoudt zijn eigen keuze. Altijd te wijzigen met QIV gebruiken voor, in het menu Bestand.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Hulpmiddelen voor sprekers</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Notities bij elke dia (PowerPoint-notities komen mee met de presentatie), een presentatorweergave met nu, volgende en je timer, en presenterknoppen die gewoon werken.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Live ondertiteling</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Wat de spreker zegt, als ondertitelbalk: op de schermen in de zaal, alleen op de stream en opname, of allebei. Liederen worden niet ondertiteld.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Cues in je notities en een uitzend-rundown</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Schrijf [LT: Naam, Titel], [SCENE: Welcome] of [ATEM: cam 2] in de notities en QIV voert het uit zodra de spreker daar is. Zet een markering een korte zin eerder: een overgang valt 1–3 seconden na het woord. Geef elk onderdeel van de rundown een geplande duur, en tijdens de uitzending toont de voortgangsbalk hoe de show loopt en wanneer je klaar bent.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Scènes onthouden het podium</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Een scène onthoudt nu ook de podiumindeling en kan de stream starten: eerst wisselen de schermen, daarna vraagt QIV altijd “Nu live gaan?” voordat het live gaat. Rechtsklik op een scène om de podiumindeling te kiezen en wat ze met de stream doet.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Naar meerdere plaatsen streamen — en bijblijven</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Een nieuw streampaneel</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Uitvoer › Stream… heeft nu alles op zeven pagina&apos;s: bestemmingen, geluid, video, opname, ondertitels en hoofdstukken, extra uitvoer en de planning. We beginnen zo, Zo terug en Bedankt voor het kijken gaan met één klik op de stream, en een onderdeel, een scène of de planning kan de stream starten.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Gezongen woorden aan het geluid koppelen</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV luistert nu ook naar de klank van de eigen tekst van elk lied, niet alleen naar de woorden die het hoort. Dat helpt als een koor of een luide band de woorden onduidelijk maakt. Met De opbouw van het lied volgen volgen dia&apos;s de volgorde van het lied (couplet, refrein, bridge), zodat de juiste herhaling van een refrein opkomt. Beide staan aan in Detectie-instellingen.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV vertelt wat het hoort</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Het label LUISTERT zegt of de ingang goed is, vooral muziek, te zacht, te hard of stil — en wat je eraan kunt doen, zoals QIV de zangsend van de tafel geven.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Blijft wakker tijdens het luisteren</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV houdt de computer en zijn schermen nu wakker terwijl het luistert, zodat een dienst zonder iemand aan de tafel blijft volgen. Een nieuwe schakelaar in de algemene instellingen houdt de computer wakker zolang QIV open is. Houd een laptop aan de stroom met de klep open: een gesloten klep laat hem toch slapen.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Preekopname</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REC neemt de preek op, of alleen de woorden, en Eerdere opnamen bewaart het transcript en de ondertitels. AI-notities maakt van een opname preekaantekeningen.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center op Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Bestand › Importeren › Planning Center… haalt het draaiboek van een plan als onderdelen uit Planning Center, met liedteksten waar Planning Center die heeft, net als op de Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zaalzones en locaties</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Speel de dienst af op luidsprekers in een ander deel van het gebouw, zoals een overloopzaal of de hal. Elke zone heeft een eigen niveau, een eigen klank (bas, midden, hoog en low cut) en loopt in de tijd gelijk met de hoofdluidsprekers. Een locatie bewaart welke schermen, luidsprekers en zones een zaal gebruikt, zodat je met één klik van zaal wisselt, en locaties zijn tussen Mac en pc te kopiëren. Open Uitvoer › Locaties…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Ruimtelijk geluid in de koptelefoon</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Een aparte mix voor koptelefoons: de dienst klinkt alsof hij uit twee luidsprekers voor je komt, en elke vertaaltaal heeft een eigen plek, links of rechts, zodat je makkelijk twee talen tegelijk volgt. De luidsprekers, de podiummonitor en de zenders merken er niets van. Zet het aan in Uitvoer › Scherminstellingen… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Alle schermen tegelijk zien</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Uitvoer › Alle schermen toont naast elkaar wat elk scherm uitzendt, en met het menu PROGRAMMA kun je er elk afzonderlijk bekijken. Een scherm op Niet in gebruik toont “niet verbonden”, zodat je schermen kunt instellen voordat ze zijn aangesloten. Kijken verandert nooit wat live is of gestreamd wordt.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Eén bibliotheek voor al je computers</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Elke computer van je kerk heeft dezelfde liederen, thema&apos;s, opgeslagen diensten en locaties: voeg op de kantoorcomputer een lied toe en het staat ook op de computer in de zaal. Zet het aan in de instellingen van de gedeelde bibliotheek. Afbeeldingen en video&apos;s worden nog niet gedeeld.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Je eigen presentaties, en alle presentaties op één plek</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Maak met Bestand › Nieuwe presentatie… een presentatie met sprekersnotities en bewaar haar in de bibliotheek. Een PowerPoint-, Keynote- of PDF-presentatie komt nu altijd als één presentatie in de bibliotheek die er uitziet als het origineel, met de sprekersnotities uit PowerPoint. Op Windows tekent PowerPoint de dia&apos;s als het geïnstalleerd is.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Een menu Extra en wistoetsen</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Liederen voorstellen, Preekbeheer, Leesroosters, Verwijzingsscanner, Vertalingsoverlay en Stockmedia staan nu samen in het nieuwe menu Extra. F2 wist de tekst, F3 de media, F4 de naambalk en F5 alles; houd op een Mac-laptop fn ingedrukt.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Een vers tonen met één klik</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Een vers dat QIV hoorde of voorstelt, heeft nu één knop Tonen die het op de schermen zet, zonder aparte voorbeeldstap.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Streamen als een omroep</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Het streampaneel heeft nu een staande 9:16-stream en een clean feed, ISO- en gesplitste opnamen, een uitzendvertraging en een testmodus, luidheid en microfoon opschonen, ondertitels op de stream en YouTube-hoofdstukken. De stream kan ook op 60 beelden per seconde draaien.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Dia-indelingen in Vraag QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Elke dia kan een eigen indeling hebben: een titel, punten, een citaat, een afbeelding naast de woorden, of een volledige afbeelding.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Slimmer luisteren naar de Bijbel</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV herkent een voorgelezen vers ook als de voorganger niet zegt waar het staat. Met De voorganger de lezing laten verplaatsen aan verplaatsen “volgend vers” en “een vers terug” de lezing. Staat er een gelicentieerde bijbel op het scherm, dan luistert QIV met een ingebouwde bijbel in dezelfde taal en toont het vers in je gelicentieerde vertaling.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Detectie-instellingen die een vrijwilliger niet kan breken</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Voorinstellingen gemarkeerd als Aanbevolen, een opmerking over het veilige bereik van elke instelling, en Aanbevolen instellingen herstellen om alles terug te zetten.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>VOLGEN, VOORSTELLEN en VASTHOUDEN, goed leesbaar</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>De knop is groter en beter leesbaar in een donkere zaal, met een pictogram voor elke modus, een volle vulling voor de actieve en een sneltoets voor elk.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>De look zegt het als hij iets verbergt</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Zet je een naambalk, een bericht of media op die de look op elk publieksscherm verbergt, dan zegt QIV dat. Toch tonen haalt het terug.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Help zit erin</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>QIV Vavozarar Help, in het menu Help, legt uit hoe je een dienst leidt, detectie, streamen en meer, in alle 21 talen. Open het met ⌘? op een Mac of F1 op Windows, of met de “?”-knoppen in QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 talen</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV spreekt nu 21 talen: Yoruba, Igbo, Hausa, Swahili, Indonesisch, Filipijns, Chinees (traditioneel), Roemeens, Oekraïens, Italiaans, Nederlands en Japans zijn nieuw in 3.0, elk met Help. Kies er een onder Taal in de algemene instellingen; elke taal staat er in haar eigen naam.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Ook nieuw</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Geleerde transcripties staan nu in Detectie-instellingen. Je kunt meerdere thema&apos;s tegelijk verwijderen, en het scherm Opensourcelicenties noemt de software waarop QIV is gebouwd.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Betere prestaties, opgeloste fouten en verfijningen om je diensten soepel te laten lopen.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NIEUW</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Eén beeld naar YouTube, Facebook en meer, tot %n plaats tegelijk. Als een platform het niet bijhoudt, wordt het rood en haalt het in, en de andere merken er niets van. Zelfs met één bestemming loopt je stream door een trage upload niet meer steeds verder achter. Streamgezondheid laat het in één oogopslag zien.</numerusform>
            <numerusform>Eén beeld naar YouTube, Facebook en meer, tot %n plaatsen tegelijk. Als een platform het niet bijhoudt, wordt het rood en haalt het in, en de andere merken er niets van. Zelfs met één bestemming loopt je stream door een trage upload niet meer steeds verder achter. Streamgezondheid laat het in één oogopslag zien.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: na een minuut nog steeds aan het veranderen — overgeslagen</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Ik heb geen liedtekst geschreven. Plak de woorden, of kies het lied uit je bibliotheek of SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Een dia vroeg om een indeling die QIV niet heeft (“%1”), dus hij gebruikt Punten.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Een dia vroeg om een indeling die QIV niet heeft (“%1”), dus hij gebruikt Titel.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Een dia had meer dan 4 punten, dus de rest is naar de volgende dia gegaan.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Een cijferdia had meer dan 3 getallen, dus de rest is naar de volgende dia gegaan.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>De accentkleur was slecht te zien op de achtergrond, dus QIV heeft hem gewijzigd van %1 naar %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>De tekstkleur was slecht te lezen op de achtergrond, dus QIV heeft hem gewijzigd van %1 naar %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Het lettertype “%1” staat niet op deze pc, dus QIV gebruikte %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV kon de kleur “%1” niet lezen, dus het gebruikte een eigen kleur.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV kon %1 niet vinden in je bijbel. De dia toont alleen de verwijzing.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Een citaat uit %1 is nu een bijbeldia, met de woorden uit je bijbel.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 is lang, dus de dia toont de eerste 8 verzen.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Je bent offline. Vraag QIV heeft internet nodig.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Vraag QIV deed er te lang over. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Meld je aan bij QIV om Vraag QIV te gebruiken, of voeg je eigen Anthropic-sleutel toe in Instellingen.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Je hebt al je verzoeken voor Vraag QIV voorlopig gebruikt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>De QIV-dienst heeft dit verzoek afgewezen. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Code %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>De veiligheidscontrole van QIV heeft dit verzoek tegengehouden. Formuleer het anders of verwijder geplakte tekst die opdrachten geeft.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Deze versie van QIV heeft een update nodig voor Vraag QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Vraag QIV is nu niet beschikbaar.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Vraag QIV kan niet helpen met dit verzoek. Probeer het anders te verwoorden.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Vraag QIV stuurde iets terug dat het niet kon gebruiken, ook na een tweede poging. Probeer het opnieuw, of verwoord je verzoek anders.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Dia&apos;s met liedtekst weggelaten: %n. Hun woorden staan niet in de liedtekst die je hebt geplakt.</numerusform>
            <numerusform>Dia&apos;s met liedtekst weggelaten: %n. Hun woorden staan niet in de liedtekst die je hebt geplakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Dia&apos;s weggelaten: %n. Een liedconcept bevat alleen de titel en de liedtekst die je hebt geplakt.</numerusform>
            <numerusform>Dia&apos;s weggelaten: %n. Een liedconcept bevat alleen de titel en de liedtekst die je hebt geplakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Tekst ingekort om op het scherm te passen: %n.</numerusform>
            <numerusform>Tekst ingekort om op het scherm te passen: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Lege dia&apos;s weggelaten: %n.</numerusform>
            <numerusform>Lege dia&apos;s weggelaten: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Harde overgang</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Dia omhoog</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Dia omlaag</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>POD</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PUB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Opkomen</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schuiven</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Scherpstellen</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Woord voor woord</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Typemachine</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Kon niet worden gelezen als ChordPro / tekst</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 geïmporteerd uit SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Er staat geen liedtekst in</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Geïmporteerd als lied</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n dia geïmporteerd als tekst</numerusform>
            <numerusform>%n dia&apos;s geïmporteerd als tekst</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 kon niet worden getoond. Het bestand is misschien beschadigd of met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Omzetten met LibreOffice mislukt</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice niet geïnstalleerd (download via https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Geïmporteerd als ProRevozoruv-onderdeel</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Geen liedtekst in deze presentatie</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” geïmporteerd</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Geïmporteerd als ProRevozoruv 6-onderdeel</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n akkoord- of tabulatuurregel weggelaten)</numerusform>
            <numerusform>%1 (%n akkoord- en tabulatuurregels weggelaten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n akkoordregel weggelaten)</numerusform>
            <numerusform>%1 (%n akkoordregels weggelaten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n tabulatuurregel weggelaten)</numerusform>
            <numerusform>%1 (%n tabulatuurregels weggelaten)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 is geen gewoon bestand (een pipe, een apparaat of een socket) en is daarom niet gelezen.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n pagina geïmporteerd als ‘%1’</numerusform>
            <numerusform>%n pagina&apos;s geïmporteerd als ‘%1’</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 is geen tekstbestand (het bevat binaire gegevens) en is daarom niet geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 is niet geïmporteerd: er staat een regel van %L2 tekens in, en geen lied heeft een regel van meer dan %L3 tekens.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 is niet geïmporteerd: ‘%2’ zou één lied worden van meer dan %L3 delen of %L4 regels, en zo lang is geen lied. Staan er veel liederen in het bestand, begin dan elk lied met {title:} of {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 van %n lied geïmporteerd, daarna geannuleerd</numerusform>
            <numerusform>%1 van %n liederen geïmporteerd, daarna geannuleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n lied in de bibliotheek geïmporteerd</numerusform>
            <numerusform>%n liederen in de bibliotheek geïmporteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Deze aanmelding is niet vanuit deze QIV gestart en is daarom genegeerd. Klik opnieuw op Planning Center koppelen.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center heeft geen aanmelding gestuurd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>De aanmelding kon niet op deze computer worden bewaard en is dus niet opgeslagen. Controleer of QIV zijn instellingen kan schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Gekoppeld met Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Het antwoord van Planning Center kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Koppel Planning Center, of vul een App-ID en geheim in.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center accepteerde de aanmelding niet. Koppel opnieuw.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Verzoek aan Planning Center mislukt (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center is niet bereikbaar. Controleer de internetverbinding.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Het antwoord van Planning Center bevat meer dan %n item voor één plan; het is niet geïmporteerd.</numerusform>
            <numerusform>Het antwoord van Planning Center bevat meer dan %n items voor één plan; het is niet geïmporteerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Geen ProRevozoruv 7-document dat QIV kan lezen.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Geen liedtekst gevonden — elke dia in dit document is leeg (een presentatie met alleen media of een leeg sjabloon).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>ProRevozoruv-lied geïmporteerd</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1 kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Midden van de set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intiem</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reactie</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>past bij %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>geschikt voor %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>taal past</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>de verbinding werd gesloten</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>het adres is niet te herleiden</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>de server-URL is ongeldig</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>te weinig kwam door om te meten</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, hield %2 Mb/s vast (de stream heeft %3 nodig)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s beschikbaar (de stream heeft %3 nodig)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: krap, %2 Mb/s beschikbaar en de stream heeft %3 nodig. Verlaag de bitrate voor wat ruimte.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: niet genoeg, %2 Mb/s beschikbaar en de stream heeft %3 nodig. Verlaag de bitrate of stream naar minder plaatsen.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: server bereikbaar (%2 ms); upload niet gemeten</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: server bereikbaar; upload niet gemeten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: server niet bereikbaar (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>de teststream is gestopt</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>niets gemeten</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>een lengte loopt voorbij het einde van het bericht</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>de waarden zijn te diep genest</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>het bevat een waarde van onbekend type 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>er kwam eerst meer dan 1 MB binnen</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>het zet de chunkgrootte op %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>het antwoord op %1 is niet te lezen: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>het antwoord op createStream bevat geen bruikbare stream-ID</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: server bereikbaar (%2 ms), maar het antwoord is geweigerd: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>wat de server stuurde is geen RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>de verbinding werd gesloten</translation>
    </message>
</context>
</TS>
